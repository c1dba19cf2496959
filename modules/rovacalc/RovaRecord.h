#pragma once
// One cross-section position as the calculation reads it: kind and outline
// of the section, edge values and dimensions, materials, edge
// reinforcement, the hollow box for shear and torsion, loads and load
// collectives with their check switches, plate reinforcement, design
// situations, output switches and the check results. It reads and writes
// the module's part of the position document. It holds no window: the
// module's data object (rova/CRovaData.h) adds the links to its windows and
// the sketches of the section.
//
// The record (RovaRecord) is made of parts, each member in one: the input
// the position document holds (RovaInput, renewed by a reset;
// RovaKeptInput, which a reset leaves), the check results the calculation
// writes back (RovaResults) and what the pages and the preview show of it
// (RovaViewState). Every member starts at its initialiser; a reset assigns
// each renewed part a new one. The position object (CRovaCalcData) holds the
// record beside what the frame keeps of every position: the document, the
// load-combination data and the formula parser.
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "basedata/CBaseData.h"
#include "frame/InputFaults.h"
#include "helpers/CDouble.h"
#include "helpers/DesignCodes.h"
#include "helpers/FieldRange.h"
#include "materials/CExpositionsKlassen.h"

// Whether the code is one the module designs by: every code of the kernel
// but the older DIN 1045.
constexpr bool IsRovaCode(DesignCode code) { return IsKnown(code) && !IsDin1045(code); }

// The input of a position: what its document holds, the pages edit and the
// calculation reads, with the counts kept beside the loads and what reading
// the document found. A reset renews all of it.
struct RovaInput {
    // Section kinds ("Querschnitt").
    enum Querschnittsart {
        kRechteck = 0,
        kPlattenbalken = 1,
        kKreis = 2,
        kKreisring = 3,
        kDoppelT = 4,
        kAllgemein = 5,
        kPlatte = 6,
    };
    // One note per tab of the main dialog.
    static constexpr int kAnmerkungen = 6;

    struct CRovaPoint {
        double y = 0.0;
        double z = 0.0;
    };

    struct QData {
        // One edge reinforcement; stored byte for byte (96 bytes, little
        // endian) in the binary attribute "Rand".
        struct S_Rand {
            static constexpr std::size_t kBytes = 96;
            std::int32_t kante = 0;     // edge index: outline point i to i + 1
            double abstand = 0.0;       // bar spacing (cm)
            double as = 0.0;            // present reinforcement (cm²)
            double c = 0.0;             // edge distance (cm)
            double laenge = 0.0;        // edge length minus 2c (cm)
            double y1 = 0.0, z1 = 0.0;  // start point of the edge
            double y2 = 0.0, z2 = 0.0;  // end point of the edge
            std::int32_t durchmesserIndex = 0;  // position in the steel's bar list
            std::int32_t durchmesser = 0;       // bar diameter (mm; 6 for "variabel")
            std::int32_t anzahl = 0;            // number of bars
            std::int32_t eigenschaft = 0;  // 0 base, 1 belongs to As bottom, 2 to As top (1, 2 increased)
            std::int32_t verteilung = 0;   // 0 start, 1 middle, 2 end, 3 corner points, 4 spread
            std::int32_t modus = 0;        // 0 "Berechne As", 1 "Setze As"

            void ToBytes(unsigned char* out) const;
            static S_Rand FromBytes(const unsigned char* in);
        };
    };

    // One row of the load grid (for plates the plate forces).
    struct GridLasten {
        int Nummer = 0;
        int Lastfall = 0;
        int Lastkollektiv = 0;
        int Gruppe = 0;
        std::string Lasttext;
        CDouble N, Vy, Vz, Mt, My, Mz, myy, mxy;
        std::array<CDouble*, 8> Werte() { return {&N, &Vy, &Vz, &Mt, &My, &Mz, &myy, &mxy}; }
        std::array<const CDouble*, 8> Werte() const { return {&N, &Vy, &Vz, &Mt, &My, &Mz, &myy, &mxy}; }
    };

    // One load collective to be checked: its values and check switches.
    // Beam mode: N, Vy, Vz (kN), Mt, My, Mz (kNm). Plate mode: vx, vy, nxx,
    // nyy, nxy (kN/m), mxx, myy, mxy (kNm/m) in the same eight places.
    struct RovaLasten {
        int Nummer = 0;
        int Gruppe = 0;
        std::string Lasttext;
        CDouble N, Vy, Vz, Mt, My, Mz, myy, mxy;
        int Nach_MN = 0, Nach_QT = 0, Nach_BEM = 0, Nach_ZI = 0, Nach_ZII = 0, Nach_RISS = 0;
        std::array<CDouble*, 8> Werte() { return {&N, &Vy, &Vz, &Mt, &My, &Mz, &myy, &mxy}; }
        std::array<const CDouble*, 8> Werte() const { return {&N, &Vy, &Vz, &Mt, &My, &Mz, &myy, &mxy}; }
        std::array<int*, 6> Schalter() { return {&Nach_MN, &Nach_QT, &Nach_BEM, &Nach_ZI, &Nach_ZII, &Nach_RISS}; }
        std::array<const int*, 6> Schalter() const {
            return {&Nach_MN, &Nach_QT, &Nach_BEM, &Nach_ZI, &Nach_ZII, &Nach_RISS};
        }
        void Reset() { *this = RovaLasten(); }
    };

    int m_BetonID = 3;
    int m_BiegeStahlID = 1;
    int m_SchubStahlID = 1;
    int m_Querschnitt = kRechteck;
    std::vector<CRovaPoint> m_Punkte;
    std::vector<CDouble> m_Liniendaten;
    std::vector<CDouble> m_MassLiniendaten;
    std::vector<std::string> m_Namen;  // "Name%d": open-dimension names
    std::vector<double> m_SchubPX, m_SchubPY;
    int m_SchubDm = 6;
    double m_SchubTeff = 0.0;
    int m_nSchubPunkte = 0;  // the number of "SchubPX"
    int m_SchubNachweisTyp = 0;
    int m_Schub = 0;
    std::vector<QData::S_Rand> m_Rand;
    std::vector<GridLasten> m_GridLastdaten;
    std::vector<RovaLasten> m_RovaLastdaten;
    // The output switches, the plate's mesh and the design situations: a
    // reset gives them their rows' values of a new record (RovaFields.h).
    int m_TabEingabe = 0, m_GrafQuer = 0, m_Berechnung = 0, m_TabNachweis = 0, m_GrafDehn = 0, m_GrafSpann = 0,
        m_Zusammenfassung = 0;
    int m_durch_unten_u = 0, m_durch_oben_u = 0, m_durch_unten_v = 0, m_durch_oben_v = 0;
    CDouble m_abst_unten_u, m_abst_oben_u, m_abst_unten_v, m_abst_oben_v;
    CDouble m_deck_unten_u, m_deck_oben_u, m_deck_unten_v, m_deck_oben_v;
    CDouble m_alfa_u, m_alfa_v;
    // The plate's mesh: 1 the minimum the design raises where a layer needs
    // more, 0 the reinforcement provided, checked as it stands.
    int m_PlatteBemessen = 0;
    int m_TragSV = 0, m_TragA = 0, m_staendig = 0, m_haeufig = 0, m_nichthaeufig = 0, m_selten = 0;
    // The design code ("Norm" of "system", stored in the module's own
    // numbering: the kernel's code less one, RovaNumberOf and RovaCodeOf).
    DesignCode m_Norm = DesignCode::Din1045_1;
    int m_Bildungsart = 2;
    int m_Belastungsart = 0;
    int m_wkid = 0;
    int m_Nachweis_FB102 = 0;
    int m_Flaebem = 0;
    std::vector<std::string> m_Formel;
    std::vector<std::string> m_Name;
    std::vector<int> m_Typ;
    std::vector<int> m_Aktiv;
    // "Anmerkung_0" to "Anmerkung_5", one per tab
    std::vector<std::string> m_Anmerkungen = std::vector<std::string>(kAnmerkungen);

    // Not stored: the number of collectives (read, or generated by the loads
    // page) and of distinct load cases (CountLoadCases).
    int m_nKollektive = 0;
    int m_nLastfaelle = 0;
    // What reading the document found damaged, each naming its element and
    // what disagrees ("; " between them): a binary attribute that is not a
    // whole number of records, hollow-box coordinates of unequal number, a
    // count naming attributes that are not there, load rows without their
    // collectives. The calculation refuses such a position.
    std::string m_Lesefehler;
    // The values the calculation needs that the document does not hold
    // (missing or blank); the input check refuses such a position.
    InputFaults m_readFaults;

    // The declaration of a formula number of the input (format, unit, range
    // and the value of a new position), from the row of its table; null
    // without one.
    static const FieldRange* DeclarationOf(CDouble RovaInput::*field);
    // The kernel's code of the position's design code.
    int KernelCode() const { return KernelCodeOf(m_Norm); }
    // The position's design code.
    DesignCode Code() const { return DesignCodeOfKernel(KernelCode()); }
};

// The input a reset leaves as it is: the centroid the 2D sketch sets, cot
// theta of the struts, the load-combination switch of the loads page and the
// exposure classes. Reading a document sets them from it.
struct RovaKeptInput {
    double m_xs = 0.0, m_ys = 0.0;
    double m_SchubTheta = 0.0;
    int m_LKManuell = 0;
    CExpositionsKlassen m_expositionsKlassen;
};

// What the calculation writes back: one result per check it ran, stored
// under the root's "result".
struct RovaResults {
    // One check result: the check number (100 x (collective + 1) + kind + 1)
    // and 62 values, each stored under its own name.
    struct RovaErg {
        static constexpr int kWerte = 62;
        int m_Nummer = 0;
        double m_Nu = 0, m_Myu = 0, m_Mzu = 0;
        double m_G1 = 0, m_G1r = 0, m_G1bwfk = 0, m_G1erfAs = 0;
        double m_G2 = 0, m_G2r = 0, m_G2bwfk = 0, m_G2erfAs = 0;
        double m_BruchSicherheit = 0;
        double m_Eps1b = 0, m_Eps2b = 0, m_Eps2s = 0;
        double m_MaxSigB = 0, m_MinSigB = 0, m_MaxSigS = 0, m_MinSigS = 0;
        double m_HebelZ = 0, m_HebelB0 = 0;
        double m_Schub_Alfa = 0, m_Schub_Fyd = 0, m_Schub_Asw = 0, m_Schub_Vrct = 0, m_Schub_Vrdc = 0,
               m_Schub_Vrdmax = 0;
        double m_Schub_asxl = 0, m_Schub_asxq = 0, m_Schub_asyl = 0, m_Schub_asyq = 0, m_Schub_qr = 0;
        double m_Schub_Aswb = 0, m_Schub_Aswl = 0, m_Schub_Trdmax = 0;
        double m_Schub_AsMinBuegel = 0, m_Schub_AsMinTorsionB = 0, m_Schub_AsMinTorsionL = 0;
        double m_Riss_MaxSigS = 0, m_Riss_D = 0, m_Riss_Act = 0, m_Riss_AsRand = 0, m_Riss_Asmin = 0,
               m_Riss_MinAbst = 0, m_Riss_Alfa = 0, m_Riss_Beta = 0, m_Riss_Fy = 0, m_Riss_Fct = 0;
        double m_Flae_asunten_u = 0, m_Flae_asoben_u = 0, m_Flae_asunten_v = 0, m_Flae_asoben_v = 0;
        double m_Flae_MI = 0, m_Flae_MII = 0, m_Flae_Malfa = 0, m_Flae_NI = 0, m_Flae_NII = 0, m_Flae_Nalfa = 0;
        double m_Flae_N_u = 0, m_Flae_M_u = 0, m_Flae_N_v = 0, m_Flae_M_v = 0;

        struct Feld {
            const char* name;
            double RovaErg::*wert;
        };
        // The 62 values in the order the document holds them.
        static const std::array<Feld, kWerte>& Felder();
    };

    std::vector<RovaErg> m_Nachweis;
};

// What the pages and the preview show of the position: the collective
// selected, whose loads the 3D sketch draws (-1 none), and the 2D sketch's
// interaction mode (0 normal, 2 edge picking).
struct RovaViewState {
    int m_nAktKollektiv = -1;
    int m_nInteraktion = 0;
};

// The record of a position, in its parts.
struct RovaRecord {
    RovaInput ein;
    RovaKeptInput kept;
    RovaResults erg;
    RovaViewState view;
};

class CRovaCalcData : public CBaseData {
public:
    // The record's types and section kinds, named through the position.
    using enum RovaInput::Querschnittsart;
    using Querschnittsart = RovaInput::Querschnittsart;
    using CRovaPoint = RovaInput::CRovaPoint;
    using QData = RovaInput::QData;
    using GridLasten = RovaInput::GridLasten;
    using RovaLasten = RovaInput::RovaLasten;
    using RovaErg = RovaResults::RovaErg;
    static constexpr int kAnmerkungen = RovaInput::kAnmerkungen;

    // Check kinds of a collective, in the order of their switches.
    static constexpr int kNachweisArten = 6;
    // Load cases a collective formula may name (1 to 100), and its limits.
    static constexpr int kMaxLastfaelle = 100;
    static constexpr std::size_t kMaxFormelLaenge = 199;
    static constexpr std::size_t kMaxTokenLaenge = 11;

    CRovaCalcData();
    // Base behaviour, then every formula value binds to the position's
    // parser and the collectives of characteristic loads are formed afresh
    // (FormCollectives).
    void UpdateVariables() override;
    ~CRovaCalcData() override;
    void ReadResults(QVDOMHANDLE doc) override;
    void ReadData(QVDOMHANDLE doc) override;
    void WriteData(QVDOMHANDLE doc) override;
    // Base behaviour, then the input, the results and what the pages show as
    // in a new record (RovaKeptInput stays); the formula values stay bound to
    // the position's parser.
    void Reset() override;
    // What a new position starts with beyond the reset: the output
    // switches, safety and partial factors, materials and code the module
    // names as its defaults (the material database's default grades), and
    // loads given as design values, so that a load typed in is checked as it
    // stands.
    void SetNewPositionDefaults();
    // The kind a new position starts as: the first one the program record of
    // its module names ("B1" rectangle, "B2" circle, "B3" general section,
    // "B4" plate, in plate design mode); another module's name keeps the
    // rectangle.
    void StartAsKindOfModule();
    // What the frame checks before it calls the calculation, refusing the
    // position as it stands: a document read damaged (m_Lesefehler), a value
    // the calculation needs that the file does not hold (m_readFaults), every
    // value outside its range (RovaRangeMessages), a beam section without
    // edge bars whose checks take them, a section too small for its bars and
    // edge reinforcement the kernel would not lay as recorded
    // (RovaSectionBarsMessage); the rest is checked by the calculation itself.
    bool CheckInput(std::vector<std::string>& messages, int flag) override;
    // The refusal of a document read damaged, naming what was found; empty
    // when nothing was.
    std::string ReadFaultMessage() const;

    // The number of distinct load cases above 0 among the load rows.
    void CountLoadCases();
    // With design loads ("Belastungsart" not 0): row < 0 copies the last load
    // row into a new collective with the default checks of its design
    // situation (DefaultChecks); row >= 0 updates collective row from load
    // row row, keeping the check switches its design situation permits (none
    // left after a change between ultimate and serviceability states: the
    // new situation's defaults). The current collective follows.
    void UpdateCollectiveFromRow(int row);
    // The checks a collective of a design situation starts with: an ultimate
    // limit state ("Ed", "Ed A") is designed for its reinforcement
    // ("Bemessung"); the serviceability checks ask for limits the engineer
    // chooses and start off.
    static void DefaultChecks(RovaLasten& collective);
    // Builds the collective of generated combination index from every load
    // case its formula names and appends it; its index, or 0 after a message
    // (more than 100 load cases, or a formula ReadCollectiveFormula refuses
    // with the load cases of the rows, named by CollectiveRefusal; kept for
    // TakeMessages) with nothing appended.
    int AddCollective(int index);
    // ReadCollectiveFormula with the load cases of the rows; returns the
    // number of cases, or -1 after a message naming the formula (kept for
    // TakeMessages).
    int ParseCollectiveFormula(const std::string& formula, double* factors, int* loadCases);
    // What the position's own routines had to tell the user since the last
    // call (a collective refused, an element found twice on writing), in
    // order, taken: the calculation library opens no window, its caller shows
    // them (the module's data object in message boxes, the calculation
    // routine through its run).
    std::vector<std::string> TakeMessages();
    // Reads a collective's formula whole: "factor*(case+case...)" terms
    // joined by "+" ("1.35*(1+2)+1.5*(3+4)"), a "-" in place of a "+" or
    // before the first term making the factor that follows negative, a
    // decimal point or comma in a factor, blanks between the parts. Gives
    // each case named its factor and its number at the case's position (100
    // each) and returns the number of cases. Refused, -1 with the reason in
    // message naming the place (character count from 1) and the cleared
    // arrays: a text longer than 199 characters, a number longer than 11, any
    // character the form does not have there, a formula that ends early or
    // names nothing, a load case outside 1 to 100 or not a whole number, one
    // named twice, and, with existing, one that is not among them.
    static int ReadCollectiveFormula(const std::string& formula, double* factors, int* loadCases,
                                     std::string& message, const std::set<int>* existing = nullptr);
    // The refusal of collective index (as the list numbers it, LK[index])
    // with its formula and the reader's reason.
    static std::string CollectiveRefusal(int index, const std::string& formula, const std::string& why);
    // The load cases the load rows name.
    std::set<int> LoadCasesOfRows() const;
    // A collective of characteristic loads is derived data: each is formed
    // afresh from its combination formula (its text, as AddCollective took
    // it from "Formel") and the load rows, keeping number, group, text and
    // check switches. Runs whenever the rows or their values
    // change (UpdateVariables, the loads page) and at the start of every
    // calculation. Returns the first collective that cannot be formed (a
    // formula that cannot be read or names no load case) as a message; that
    // collective keeps its values. Design loads mirror their rows already:
    // nothing happens.
    std::string FormCollectives();
    // Characteristic loads whose load cases were given other actions after
    // the combinations were formed (the actions' lists of load cases as
    // forming wrote them): combinations the generator formed as they stand
    // ("LKManuell" 0) are formed anew with the actions as they are now, and
    // each collective from the new combination at its place in the list,
    // that combination being of its kind; true when they were. Nothing
    // changes otherwise (combinations edited by hand, a load case of no
    // action or of one not defined, a collective whose place now holds
    // another kind or none, a generation refused): the input check then
    // refuses the position naming the load case (RovaLoadCaseMessages).
    bool FollowLoadCaseActions();
    // The combinations the generator formed as the list of collectives to
    // choose from ("Formel", "Name", "Typ"), none chosen ("Aktiv" 0).
    void ListCombinations();
    // The kind code of a generated combination's kind text: "Ed" 1, "Ed,A" 2,
    // "Ed,perm" 3, "Ed,frequ" 4, "Ed,inf r" 5, "Ed,rare" 6, any other 0.
    static int CombinationType(const std::string& kind);
    // Removes the first collective with that number; returns -1.
    int RemoveCollective(int number);
    // The collective's eight values: the factored sums of the load rows of
    // each load case named (factors and cases as ReadCollectiveFormula gives them).
    void SumLoadCases(const double* factors, const int* loadCases, RovaLasten& k) const;
    // Hands the load-combination code and the design-situation switches to
    // the load-combination data.
    void SetLoadCombinationNorm(int code);
    // The same for the position's design code: DIN 1055-100 for DIN 1045-1
    // and the German annex, EC for EC2 and its other annexes, SIA 260 for
    // SIA 262; nothing for another code.
    void SetLoadCombinationOfCode();
    // The kernel's code of the position's design code.
    int KernelCode() const { return rec.ein.KernelCode(); }
    // The position's design code.
    DesignCode Code() const { return rec.ein.Code(); }

    static constexpr const char* kProgName = "ROVA";

    // The position's input, results and what the pages show.
    RovaRecord rec;

protected:
    std::vector<std::string> m_toTell;  // what TakeMessages hands on

private:
    // A beam section without edge bars whose checks take them, named by
    // "Rand" in "input\system"; empty otherwise.
    std::string missingEdgeBarsMessage() const;
    // The header names the code the module calculates with: the document's
    // number of m_Norm, an unknown one for a number that is none of the
    // module's codes.
    void adoptNorm();
    // The steps of ReadData, in its order; each says what it reads and
    // writes where it is defined.
    void readSystem(QVDOMHANDLE system, double version);
    void readOutlinePoints(QVDOMHANDLE system, double version);
    void readLineValues(QVDOMHANDLE system, double version);
    void readHollowBox(QVDOMHANDLE system);
    void readSectionNames(QVDOMHANDLE system);
    void noteSystemFaults(QVDOMHANDLE system, double version);
    void readLoads(QVDOMHANDLE last);
    void readOutputPlateAndSituations(QVDOMHANDLE input);
    void takeDefaultNorm();
    // The steps of WriteData, in its order; each says what it reads and
    // writes where it is defined.
    bool writeSystem(QVDOMHANDLE input);
    bool writeLoads(QVDOMHANDLE input);
    bool writeOutputPlateAndSituations(QVDOMHANDLE input);
    void writeResults(QVDOMHANDLE root);
    // Every formula value of the record to the position's parser.
    void bindFormulaNumbers();
};
