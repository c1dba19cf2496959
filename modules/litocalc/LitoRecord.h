#pragma once
// The crack-width and minimum-reinforcement calculation of a watertight-concrete
// member after DIN 1045-1 11.2.2 and 11.2.4: a base slab restrained by
// friction on the subsoil, a yielding sub-base and hydration, or a wall cast
// on a hardened base slab. The record is made of its parts: the input and
// the report switches travel in a position as "Rissdaten", the results as
// "result", and the messages of the last run go to its caller.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "system/FormatText.h"
#include "helpers/CDouble.h"
#include "helpers/DesignCodes.h"
#include "helpers/FieldRange.h"
#include "qvdom/qvdom.h"

// What a position gives for the calculation: the keys of "Rissdaten" the
// calculation takes (and the copies of "system" it keeps), read from the
// document, written back to it and changed on the pages. A key with a row
// and a value of a new record (LitoFields.cpp) takes that value on Reset;
// the initialisers below hold for the rest.
struct RissEingabe {
    DesignCode Norm = DesignCode::Din1045_1;  // DIN 1045-1, EC2 or SIA 262:2003, stored as the kernel's number
    int BetonID = 3;        // concrete, index in the code's concrete list
    int AnfBetonID = 3;     // minimum concrete of the requirement class (report)
    int StahlID = 0;        // reinforcing steel, index in the code's steel list
    int Bauteil = 0;        // 0 base slab, else wall on a base slab
    int ZugArt = 0;         // 0 central tension, 1 bending tension below, 2 above
    int AnfKlasse = 0;      // requirement class 0..4 (report)
    CDouble HoeheWasser;    // design water level above the slab top, m
    CDouble PlattenDicke;   // slab thickness h, m
    CDouble PlattenLaenge;  // slab length L, m
    CDouble Reibung;        // friction coefficient µ
    int FestPunktID = 0;    // 0 no fixed point (friction length L/2), else one end (L)
    int LagerungID = 0;     // bedding 0..7 (report and drawings)
    int DurchmesserID = 4;  // bar, index in the bar list "DIN 488"
    CDouble cnom;           // nominal cover, mm (report)
    CDouble deckung;        // distance d1 of the bar axis from the surface, mm
    CDouble wk;             // design crack width, mm (0.1 to 0.4)
    CDouble zulwk;          // permissible crack width of the class, mm (report)
    int LastTyp = 0;        // 0 self weight and surcharges, else contact pressure
    int Eigengewicht = 1;   // 1 self weight counted
    CDouble LastG;          // permanent surcharge g, kN/m²
    CDouble LastP;          // variable surcharge p, kN/m²
    CDouble Press;          // contact pressure, kN/m²
    int kztid = 0;          // time factor: 0 early, 1 cracking in 3-5 days, 2 late, else given
    CDouble kzt;            // time factor of the effective tensile strength (0.1 at least)
    int bFmin = 1;          // 1: minimum restraint force considered
    int bUnterBoden = 0;    // 1: yielding sub-base considered
    CDouble PlattenBreite;  // slab width B, m
    int UnterBodenID = 0;   // soil 0..16 (report)
    int UnterBetonID = 3;   // blinding concrete, index in the code's concrete list
    CDouble UnterBodenEs;   // soil stiffness modulus Es, kN/m²
    CDouble UnterBetonHoehe;  // blinding concrete thickness hu, m
    CDouble UnterDeltaT;    // temperature difference of the sub-base case, K
    int ZementID = 0;       // cement 0 CEM I 32,5 R, 1 CEM III/A 42,5 N, 2 CEM III/A 32,5 N, 3 CEM III/B 32,5 N
    CDouble Zement;         // cement content, kg/m³
    CDouble WandDicke;      // wall thickness d, m
    CDouble WandLaenge;     // wall length L, m
    CDouble WandHoehe;      // wall height H, m
    CDouble TempPlatte;     // temperature of the slab, °C
    CDouble TempBeton;      // temperature of the fresh concrete, °C

    // The declaration of the row of a number (CRissBem::DeclarationOf), by
    // which the pages' cells take format, unit and bounds; null for one
    // without a row.
    static const FieldRange* DeclarationOf(CDouble RissEingabe::*member);
};

// What the report shows of a position: its switches of the chapters and
// pictures and the pictures' width, stored in "Rissdaten" beside the input
// and no input of the calculation. A new record shows everything.
struct RissAusgabe {
    int num_System = 1;
    int num_Anforderung = 1;
    int num_Mate = 1;
    int num_Last = 1;
    int num_As = 1;
    int num_GrenzD = 1;
    int num_Rissabstand = 1;
    int num_wk = 1;
    int graf_System = 1;
    int graf_Lasten = 1;
    int graf_ErgSkizze = 1;
    CDouble BildBreite = 16.0;  // width of the report pictures, cm
};

// What the calculation finds, written to and read from "result"; 0 (and an
// empty sentence) where the last calculation found nothing.
struct RissErgebnis {
    double erfAs = 0;          // required reinforcement, cm²/m (wall: per face)
    double vorhAs = 0;         // provided reinforcement, cm²/m
    double AsAbst = 0;         // bar spacing, cm
    double zulDeltaEps = 0;    // lower bound of the strain difference
    double vorhDeltaEps = 0;   // strain difference used
    double zulRissAbst = 0;    // crack spacing from the steel stress, mm
    double vorhRissAbst = 0;   // crack spacing used, mm
    double vorhRiss = 0;       // crack width, mm
    double vorhSigmaS = 0;     // steel stress, N/mm²
    double dsStern = 0;        // limiting bar diameter, mm
    double Fnue = 0;           // friction force (wall: restraint force), kN/m
    double Fmin = 0;           // minimum restraint force (wall: restraint force), kN/m
    double Fcr = 0;            // cracking force (wall: restraint force), kN/m
    double Fs = 0;             // force carried by the reinforcement, kN/m
    double Funter = 0;         // restraint force from the yielding sub-base, kN/m
    double mzw = 0;            // restraint-moment term
    std::string SMinBewe;      // the sentence on the kind of reinforcement (slab)
    CDouble Acteff;            // effective tension area per metre, m²/m
    double DelatTbh = 0;       // temperature rise by hydration, K
    double Tbm = 0;            // mean member temperature, °C
    double DeltaTbwf = 0;      // effective temperature difference wall - slab, K
    double SigmaCt = 0;        // restraint stress, 10 kN/m²
    double SigmaCtd = 0;       // design restraint stress at a quarter of the height, 10 kN/m²
    double Qh = 0;             // heat of hydration, kJ/kg
    double kctd = 0;           // restraint factor by L/H
    double MinWandLaenge = 0;  // wall length below which no cracks are expected, m
    double aLicht = 0;         // clear spacing of the chosen bars at AsAbst, mm (0 without bars)
    double aLichtMin = 0;      // the smallest clear spacing the bars may have, mm (0 without bars)
    double kt = 0;             // factor of the duration of loading the crack width was found with (0 without bars)
};

// What the last calculation has to tell the person. The calculation shows
// no window: its caller tells them through the calculation's run (CalcRun::Tell).
struct RissMeldungen {
    std::string m_stopMessage;  // why the last calculation stopped (or the stored stop record); empty when it finished
    // In order: a note on a result (a steel stress beyond the
    // limiting-diameter table) and, when it stopped, its stop message last.
    std::vector<std::string> m_told;
};

// The record holds its parts side by side: the input (`ein`) the pages and
// the document fill, the report's switches (`aus`), the results (`erg`) the
// calculation writes and the messages of its last run (`meldungen`). The
// calculation's steps read the input as const and return their results.
class CRissBem {
public:
    RissEingabe ein;
    RissAusgabe aus;
    RissErgebnis erg;
    RissMeldungen meldungen;

    // A new record: the input of a new position, no result, every report switch on.
    CRissBem();
    virtual ~CRissBem() = default;
    CRissBem(const CRissBem&) = default;
    CRissBem& operator=(const CRissBem&) = default;

    // Piecewise-linear lookup of x in the table (abscissae ascending or
    // descending), held at the end values outside it; 0 when no segment holds
    // x, which only an unsorted table allows.
    static double Interpolate(const double* values, const double* abscissae, int count, double x);

    // The base slab and the wall calculation on the record's inputs; the
    // inputs themselves are never changed. Results a run does not compute are
    // 0. Returns false when the calculation stopped on an input it cannot
    // take: m_stopMessage holds the message (also the last of m_told) and every
    // result is 0.
    bool CalcBaseSlab();
    bool CalcWall();

    // "Rissdaten": "kztid" and "kzt" are read only from documents of a version
    // above 1.1 (older ones keep the values held).
    void ReadInput(QVDOMHANDLE element, double version);
    void WriteInput(QVDOMHANDLE element);
    // The keys of "Rissdaten" that the calculation of this member takes and
    // the element does not hold (read as they were, after ReadInput): the
    // member and its tension, cover, crack width and bar, the time factor
    // (not from a document of version 1.1 or older, which keeps the
    // defaults), the slab's or the wall's dimensions, loads, bedding and
    // sub-base as its switches choose them. A cover, permissible crack width
    // or friction the data object derives when the document has none (but
    // the friction of an own bedding) is not taken from it. The code,
    // concrete and steel stand in "system" and are not asked here.
    std::vector<const char*> AbsentInput(QVDOMHANDLE element, double version) const;
    // True when a document of that version holds no time factor.
    static bool TimeFactorOfOlderFile(double version);
    // "result": every result key; "Acteff" as a plain number; a stop record
    // ("abbruch" with its "message") into m_stopMessage and back, so that a
    // stopped position written again stays stopped; the checks that do not
    // hold as "message".
    void ReadResult(QVDOMHANDLE element);
    void WriteResult(QVDOMHANDLE element);

    // Every part as in a new record; the formula numbers keep the parser
    // they evaluate with.
    void Reset();
    // Every result to 0, "SMinBewe" empty; what the run told stays, and the
    // effective tension area keeps its parser.
    void ClearResults();

    // The bar spacing for the required and the one bar's area (cm²): 100/n cm
    // for n bars per metre, taken down to a multiple of 0.5 cm; 0 for no bars.
    static double BarSpacing(double erfAs_cm2, double AsBar_cm2);

    // The largest aggregate the calculation assumes, mm: the coarsest grading
    // of structural concrete (DIN 1045-2, EN 12620), so that the bar spacing
    // is checked for any mix; the position has no input for it.
    static constexpr double kMaxAggregate_mm = 32;
    // The smallest clear spacing of parallel bars of diameter ds (mm),
    // EN 1992-1-1 8.2 (2) with k1 = 1 and k2 = 5 mm, DIN 1045-1 12.2 alike:
    // max(ds, d_g + 5 mm, 20 mm).
    static double MinClearSpacing_mm(double ds_mm);
    // The clause of that rule the code names: EN 1992-1-1 8.2 (2) under EC2,
    // DIN 1045-1 12.2 (the same rule) under DIN 1045-1, and under SIA 262,
    // whose positions are calculated by DIN 1045-1.
    static const char* BarSpacingClause(DesignCode norm);
    // The three checks of a design with bars, each true without bars
    // (nothing to place): the provided reinforcement covers the required
    // (to the hundredth of a cm²/m the report shows), the crack width stays
    // within the permissible, and the chosen bars fit at the spacing the
    // design needs.
    bool ReinforcementSuffices() const;
    bool CrackWidthHolds() const;
    bool BarsFit() const;
    // The same checks on the parts of a record.
    static bool ReinforcementSuffices(const RissErgebnis& erg);
    static bool CrackWidthHolds(const RissEingabe& in, const RissErgebnis& erg);
    static bool BarsFit(const RissErgebnis& erg);
    // The checks of the last calculation that do not hold, one plain text
    // each (demand, resistance, why): the reinforcement, the crack width and
    // the clear spacing of the bars; empty when every check holds or no bars
    // are needed.
    std::vector<std::string> UnsatisfiedChecks() const;

    // The thickness factor k of the slab's minimum restraint force, h in m:
    // by DIN 1045-1 11.2.2 (5) (and so under the German annex) 0.8 up to 0.3
    // m, 0.5 from 0.8 m; by EN 1992-1-1 7.3.2 (2) with its recommended values
    // 1.0 up to 0.3 m, 0.65 from 0.8 m; linear between.
    static double ThicknessFactor(double h_m, DesignCode norm);
    // The factor kc of the stress distribution before cracking (DIN 1045-1
    // 11.2.2 (5), EN 1992-1-1 7.3.2 (2)): 1.0 for pure tension (ZugArt 0), 0.4
    // for bending of the rectangular slab.
    static double StressDistributionFactor(int zugArt);
    // The slab's minimum restraint force per face kc k f_ct,eff A_ct (kN/m)
    // with A_ct = h/2 per metre and face (DIN 1045-1 Gl. (127), EN 1992-1-1
    // (7.1)): under pure tension the whole section h, shared by both faces;
    // under bending the tension half. f_ct,eff in kN/m², h in m.
    static double MinimumRestraintForce(double kc, double k, double fcteff_kNm2, double h_m);
    // The share of sigma_s/E_s the mean strain difference never falls below,
    // whatever the duration of loading (DIN 1045-1 Gl. (137), EN 1992-1-1 (7.9)).
    static constexpr double kStrainBoundFactor = 0.6;

    // The rule of the crack spacing s_r,max by the design code: EN 1992-1-1
    // (7.11) for EC2 with its recommended values; for DIN 1045-1 its Gl.
    // (136), s_r,max = d_s/(3.6 rho) <= sigma_s d_s/(3.6 f_ct,eff), which the
    // German annex to EN 1992-1-1 takes for (7.11), and so for EC2 under that
    // annex; SIA 262 gives no calculation of the crack width, and its
    // positions are calculated by DIN 1045-1 with SIA 262's materials.
    enum class CrackSpacingRule { Din1045_1, En1992_1_1 };
    static CrackSpacingRule CrackSpacingRuleOf(DesignCode norm);
    // The constants of EN 1992-1-1 (7.11) with the recommended values: k1 =
    // 0.8 for bars of high bond, k3 = 3.4, k4 = 0.425 (7.3.4 (3)).
    static constexpr double kEnK1 = 0.8;
    static constexpr double kEnK3 = 3.4;
    static constexpr double kEnK4 = 0.425;
    // k2 of (7.11) for the distribution of the strain: 1.0 for pure tension
    // (the wall, the slab under central tension), 0.5 for bending.
    static double EnStrainDistributionFactor(bool pureTension);
    // s_r,max = k3 c + k1 k2 k4 d_s/rho_p,eff (EN 1992-1-1 (7.11)) in mm, with
    // the cover c of the bars and their diameter in mm.
    static double EnCrackSpacing_mm(double c_mm, double k2, double ds_mm, double rho);
    // The largest bar spacing (7.11) holds for, 5 (c + d_s/2) in mm (EN
    // 1992-1-1 7.3.4 (3)); the design places the bars at most so far apart.
    static double EnMaxBarSpacing_mm(double c_mm, double ds_mm);
    // What the area of one face under EN 1992-1-1 is found from: the force of
    // the face (kN/m) and its effective tension area (m²/m), kt, f_ct,eff,
    // E_s and the concrete's modulus of the modular ratio (kN/m²), the bar's
    // diameter and cover (m), k2 and the design crack width (m).
    struct EnDesign {
        double Fs = 0, Act = 0, kt = 0.4, fcteff = 0, Es = 0, EcAlpha = 0;
        double ds = 0, c = 0, k2 = 1.0, w = 0;
    };
    // The smallest area per metre of the face (m²/m) whose crack width
    // s_r,max (eps_sm - eps_cm) by (7.11), (7.8) and (7.9) stays at w, with
    // the strain difference never below 0.6 sigma_s/E_s: each of its two
    // expressions gives a quadratic in 1/A_s, and the larger root area holds
    // both. 0 for a force that is no tension.
    static double EnRequiredArea(const EnDesign& in);
    // The share of the restraint moment M (kNm/m) in the tension force of the
    // bars at d1 (m) from the face of a slab h (m) under the restraint force F
    // (kN/m): with the compression at the other face, F + dF = (M + F h/2) /
    // (h - d1), so dF = (|M| - (h/2 - d1) F) / (h - d1), in kN/m.
    static double BendingShare(double M_kNm, double F_kN, double h_m, double d1_m);
    // The effective tension zone per metre of a face. DIN 1045-1 11.2.2 (5),
    // Bild 53 (and so EC2 but with its recommended values): h_eff = factor *
    // d1 with the factor interpolated over h/d1 (for central tension 0, 2.5,
    // 5.0 over 0, 5, 30; for bending over 0, 10, 60, with half the thickness
    // for a slab without friction), at most the cap (central: h/2; bending:
    // (h - x)/2). EN 1992-1-1 with its recommended values (7.3.2 (3), 7.3.4
    // (2), Figure 7.1): h_c,ef = 2.5 (h - d) = 2.5 d1, at most h/2, under
    // bending also at most (h - x)/3. x = 0.6 (h - d1) in both. Lengths in m;
    // the area per metre is the depth in m²/m.
    struct TensionZone {
        double ratio = 0;   // the abscissa taken: h/d1 (or 0.5 h/d1)
        double factor = 0;  // h_eff / d1
        double heff = 0;    // m
        double cap = 0;     // m
        double depth = 0;   // min(heff, cap), m
    };
    static TensionZone EffectiveTensionZone(bool central, bool friction, double h_m, double d1_m, DesignCode norm);

    // The steps of the wall's hydration (DIN 1045-1 11.2.2, the tables of
    // RissTables.h): the reduction R_t of the adiabatic temperature rise by the
    // wall thickness d (m); the age at the temperature peak in days for the
    // cement (ZementID; other values are CEM I); the share of the final
    // modulus of elasticity reached at an age in hours.
    static double HeatReduction(double d_m);
    static double PeakAge_days(double d_m, int zementId);
    static double ModulusFactor(double age_h);
    // The heat capacity of fresh concrete, kJ/(m³K).
    static constexpr double kHeatCapacity = 2500;

    // The unit weight of the concrete BetonID of the code's list, kN/m³, as
    // the slab's self weight is calculated with; 0 outside the list.
    double ConcreteUnitWeight_kNm3() const;
    static double ConcreteUnitWeight_kNm3(const RissEingabe& in);

    // Whether the last slab calculation found friction on the subsoil (a
    // friction force of at least 0.001 kN/m before central tension halves it).
    bool SlabHasFriction() const;
    static bool SlabHasFriction(const RissEingabe& in, const RissErgebnis& erg);
    // The slab's restraint force before the minimum (kN/m): the friction force,
    // or the sub-base's where that is smaller, as the last calculation found them.
    double SlabRestraintForce() const;

    // The bedding whose friction is typed in ("Eigene Angabe"); the others give theirs.
    static constexpr int kOwnBedding = 7;

    // Every formula-capable number of the record: those of "Rissdaten" in
    // the order of its rows, then the effective tension area.
    std::vector<CDouble*> FormulaNumbers();

    // The bar diameter in mm at the start of the name of bar DurchmesserID of
    // the list "Bewehrung"/"Betonstahl"/"DIN 488"; 0 outside the list.
    int BarDiameter_mm() const;
    static int BarDiameter_mm(const RissEingabe& in);

    // Every index, dimension, load and temperature outside its range, one
    // message each (empty when all lie within); the module's input check
    // refuses such a position before anything is calculated.
    std::vector<std::string> RangeMessages() const;
    // The number stored under a key of "Rissdaten" (an integer, a formula
    // number's value); nothing for a key the record does not store.
    std::optional<double> StoredValue(std::string_view key) const;
    // The declaration of a key of "Rissdaten" (name, unit, range); null
    // for a key without one.
    static const FieldRange* DeclarationOf(std::string_view key);
    static const FieldRange* DeclarationOf(CDouble RissEingabe::*member);
    // Whether the calculation of this member (or its report) takes the key
    // of "Rissdaten": a slab under loads takes no contact pressure, a slab
    // without a yielding sub-base none of its values, a wall none of the
    // slab's; the copies of "system" and the report's switches are no input
    // of the calculation.
    bool Takes(std::string_view key) const;
    // The declarations of "Rissdaten" as the record's rows carry them, in
    // document order: the input check, the cells of the pages, the report's
    // units and the tests take key, label, unit, print format and bounds from them.
    static std::span<const FieldRange> Declarations();
    // Why the materials of the record cannot be used: an empty list (the
    // database's problem, or the level it lacks) or a value the calculation
    // takes or the report shows that is no positive number of the code
    // tables' range; empty when they can be used.
    std::string MaterialMessage(bool slab) const;
    // Each material the record names by its place in a list of the code
    // (concrete, steel, minimum concrete, bar, and the blinding concrete of
    // a yielding sub-base) that the list does not hold, named by its key and
    // the list's places; nothing without the code's lists.
    std::vector<std::string> MaterialIndexMessages(bool slab) const;
    // Why the bars of the member (the slab, or the wall) do not lie inside
    // its concrete: a bar axis d1 no farther from the face than half the
    // bar's diameter (the bar would stick out of it); layers at both faces
    // (the wall, the slab under central tension) that do not lie apart
    // within the thickness (2 d1 + ds); the one layer of a slab under bending
    // that does not lie inside it (d1 + ds/2, so that the effective depth h -
    // d1 is positive). Each names the dimension and the cover and bar that do
    // not fit. Empty when they lie inside, and where the thickness or d1 is
    // no positive number or the bar is none of its list (the input check
    // names those).
    std::string BarsOutsideMessage(bool slab) const;

private:
    // Material and bar values in kN and m (bar area in cm²).
    struct Materials {
        double gamma = 0;  // kN/m³
        double fctm = 0;   // kN/m²
        double Ec = 0;     // kN/m²
        double EcU = 0;    // blinding concrete, kN/m²
        double Es = 0;     // kN/m²
        double fyk = 0;    // kN/m²
        double ds = 0;     // m
        double AsBar = 0;  // cm²
    };
    // What the shared final steps need of the slab or the wall calculation.
    struct FinalInput {
        double Fs;        // kN/m
        double Act;       // tension area for the ratio, m²/m
        double kt;
        double fcteff;    // kN/m²
        double Es;        // kN/m²
        double EcAlpha;   // modulus for the modular ratio, kN/m²
        double ds;        // m
        double AsBar;     // cm²
        double wk_mm;
        CrackSpacingRule rule;
        double c;         // cover of the bars, m (EN 1992-1-1 (7.11))
        double k2;        // EN 1992-1-1 (7.11)
    };

    // Every key of "Rissdaten" whose row gives a value of a new record to
    // that value; the other members stay.
    void ResetInput();
    // The numbers of "result" in their order, each with its key.
    std::vector<std::pair<const char*, double>> ResultNumbers() const;
    bool CheckInput(bool slab);
    bool LookupMaterials(bool slab, Materials& m);
    // The area per metre of one face (m²/m) that holds the crack width by
    // EN 1992-1-1 and places the chosen bars at most 5 (c + d_s/2) apart.
    static double EnDesignArea(const EnDesign& in, double AsBar_cm2);
    bool FinalSteps(const FinalInput& in);

    // The steps of CalcBaseSlab and CalcWall, in kN and m: each reads the
    // input it is given, never the record, and returns its results, which
    // the calculation writes to the record; each says what it reads where
    // it is defined.
    struct SlabLoad {
        double q;   // ground pressure, kN/m²
        double kt;  // duration of loading
    };
    struct SlabRestraint {
        double F;         // restraint force before the minimum, kN/m
        double kt;        // duration of loading
        double Funter = 0;  // restraint force of the yielding sub-base, kN/m
    };
    struct SlabBarForces {
        double force = 0;     // of the bars of one face, kN/m
        double cracking = 0;  // that cracks the section, kN/m
        double kt = 0.4;      // duration of loading, as the force was found
        double Act = 0;       // effective tension area, m²/m
        double fcteff = 0;    // kN/m²
        double k = 0;         // thickness factor
        double kc = 0;        // stress distribution factor
        double minimum = 0;   // minimum restraint force, kN/m
        double mzw = 0;       // restraint moment of the yielding sub-base, kNm/m
        std::string sentence;  // which force carries the design
    };
    static SlabLoad SlabGroundLoad(const RissEingabe& in, double h_m, double gamma_kNm3);
    static SlabRestraint SlabSubBaseRestraint(const RissEingabe& in, SlabRestraint friction, double h_m,
                                              double EcEff_kNm2, double EcU_kNm2);
    static SlabBarForces SlabBarForce(const RissEingabe& in, SlabRestraint restraint, double h, double d1,
                                      bool friction, double fcteff);
    static double SlabRequiredArea(const RissEingabe& in, const SlabBarForces& s, const Materials& mat, double h,
                                   double d1, bool friction, CrackSpacingRule rule, double c, double EcAtAge);
    // The wall's hydration and restraint; its results are those of the record's names.
    struct WallRestraint {
        double Qh = 0, DelatTbh = 0, Tbm = 0, DeltaTbwf = 0;  // kJ/kg, K, °C, K
        double EcAtPeak = 0;                                  // modulus at the temperature peak, kN/m²
        double SigmaCt = 0, kctd = 0, SigmaCtd = 0;           // restraint stress, 10 kN/m²
        double F = 0;                                         // restraint force per metre of height, kN/m
    };
    static WallRestraint WallHydrationRestraint(const RissEingabe& in, double Ec_kNm2);
    static double CrackFreeWallLength(const RissEingabe& in, const WallRestraint& w, double fcteff);
    static double WallRequiredArea(const RissEingabe& in, const Materials& mat, const WallRestraint& wall, double Act,
                                   double fcteff, CrackSpacingRule rule, double c);
    bool CheckResultsFinite();
    // Keeps the translated message with its arguments to be told, clears the results
    // and returns false.
    bool Stop(std::string_view german, const std::vector<FormatArg>& args = {});
};

// Design-code level of the material lists for the record's code (the
// kernel's DIN 1045-1, EC2 or SIA 262: "DIN 1045-I", "EC2", "SIA 262:2003");
// empty for any other code.
std::string LitoMaterialNorm(DesignCode norm);

// A unit as the cells and the report write it, in brackets: "[kN/m²]", "[-]"
// without one; of a formula number of "Rissdaten" (LitoUnitOf), the unit its
// row declares.
std::string LitoBracketedUnit(std::string_view unit);
std::string LitoUnitOf(CDouble RissEingabe::*member);
