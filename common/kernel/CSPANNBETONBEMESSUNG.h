#pragma once
// The design record of one check: the cross-section as the design sees it
// (outlines, holes, edge rows, single bars, reinforcement points, tendons,
// creep data), one load case, one check and its results, with the section
// core that does the numerical work. The calculation modules keep records
// in static storage and drive them through the call protocol below.
#include <algorithm>
#include <string>
#include <vector>

#include "draw/wingdi.h"
#include "frame/CRtfOutput.h"
#include "kernel/CSTB3D.h"

struct CMquer;

// Outcome of the computed check (m_ErgStatus). Every check run starts from
// cleared result slots; a failed check leaves them cleared.
enum NachweisStatus {
    kNachweisNichtGerechnet = -1,   // no check computed since the slots were cleared
    kNachweisErfuellt = 0,          // results in the slots
    kNachweisKernFehler = 1,        // the core run failed; the reinforcement could not be raised
    kNachweisBewehrungsgrenze = 2,  // the core run still failed at 10 % reinforcement
    kNachweisEingabeFehler = 3,     // the section could not be set up (message shown)
    kNachweisRissNichtErfuellt = 4, // stresses in the slots; the crack check is not satisfied
    kNachweisRissNichtGeprueft = 5, // stresses in the slots; no crack check was possible
    kNachweisSchubGrenze = 6,       // shear results in the slots; a shear limit is exceeded
    kNachweisRissOhneLage = 7,      // stresses in the slots; the tensioned edge has no layer to check
};

struct CSPANNBETONBEMESSUNG {
    static constexpr int kMaxUmriss = 20;
    static constexpr int kMaxAusp = 5;
    static constexpr int kAuspPunkte = 20;
    static constexpr int kMaxReihen = 20;
    static constexpr int kMaxSb = 100;
    static constexpr int kMaxStaehle = 28;
    static constexpr int kMaxKs = 20;
    static constexpr int kMaxSV = 5;
    static constexpr int kMaxNV = 15;
    static constexpr int kMaxStufen = 50;
    static constexpr int kMaxGruppen = 100;

    // Call protocol and results.
    // Factors of the concrete, steel and tendon look-ups (1.0 from the
    // module) and the accidental-situation switch of the core.
    int SetzeFaktoren(const double* faktoren, int modus);
    // Clears the check list; stores the four control values.
    int SetzeSteuerwerte(int a, int b, int c, int d);
    int LoescheLastfaelle();
    // kind and N, Vy, Vz (kN), T, My, Mz (kNm). The record holds one load
    // case: -1 for a further one (refused).
    int NeuerLastfall(int art, const double* kraefte);
    // i < 0: the number of check entries. Otherwise the entry's kind (1 to 7)
    // with its translated name, tag, load-case number and report group
    // (3, 2, 4, 3, 2, 2, 2 by kind); 0 for an entry that does not exist.
    int HoleNachweis(int i, std::string& name, int& tag, int& lastfall, int& gruppe) const;
    // The 30 results of check i + 1 (all 0 for a check the record does not hold).
    void HoleErgebnisse(int i, double* ergebnisse) const;
    // Hands a layer record (bottom and top axis position, bar diameter,
    // position minus half the diameter, spacing (cm), bar direction (degrees))
    // to a core.
    static void SetzeLagen(CSTB3D& kern, const double* lagen);

    // Section and reinforcement set-up.
    // The section from a section record. factor < 0 takes the outline only;
    // otherwise factor scales the edge rows and single bars (0 counts as 1)
    // and a non-zero kante_cm places the bottom and top rows at that edge.
    // -1 when the record does not fit the design record (message shown; the
    // check run then refuses to compute); else 0.
    int SetzeQuerAusCq(const CMquer& quer, double faktor, double kante_cm);
    int SetzeAusMquer(const CMquer& quer, double faktor, double kante_cm);
    int SetzeAussparungen(int anzahl, const int* typ, const int* punkte, const double* werte);
    int SetzeQuer(int typ, int aufbeton, int anzahl, const double* werte);
    int SetzeSchlaff(int nRand, const int* stahl, const int* nr, const int* gruppe, const int* dm, const int* fall,
                     const int* flag, const double* e, const double* as, const double* c0, const double* w4,
                     const double* w5, int nEinzel, const double* y, const double* z, const double* asEinzel,
                     const int* stahlEinzel, const int* gruppeEinzel, const int* i3, const double* w4Einzel,
                     const double* w5Einzel);
    // Places the reinforcement points; returns their number.
    int SetzeSchlaffUm(double faktor, double kante_cm);
    // 0; -1 without edge rows.
    int SetzeBewehrungslagen();

    // Check list and check run.
    int SetzeNachweise(int zeilen, const int* flags, int schritt, const int* tags);
    // Runs the check from cleared result slots. 0 when it succeeded
    // (m_ErgStatus kNachweisErfuellt, or no check listed); otherwise the
    // core's result code when the core failed, else -1. m_ErgStatus says why.
    int RechneNachweise();
    // Raise the bottom (group 1) and top (group 2) points by the factors
    // (at least 1). 1 when the reinforcement then exceeds 10 % of the main
    // part, -1 when no point could be raised, else 0.
    int ErhoeheRand(double faktorUnten, double faktorOben);
    // Raises the tension side the core reports by 2 %; the result of
    // ErhoeheRand, -1 for an edge answer it does not know.
    int ErhoeheBewehrung();
    int sucheErg(int tag, int c, int slot);
    int NachweisSpannungRiss(int c);
    int NachweisSchub(int c);

    // Creep, shrinkage, prestress, construction stages.
    int KriechenSchwinden(int j);
    // DIN 1045-1 with DAfStb Heft 525: creep coefficient and shrinkage strain
    // (1e-5); -1 when t is below 1 day (outputs not written).
    static int KriechSchwindNeu(int zement, double fcm, double h0_mm, int rh, double t, double t0, double ts,
                                double& phi, double& eps);
    // DIN 1045:1988 with the coefficient curves k_v, k_f, k_s.
    static int KriechSchwindAlt(int umgebung, int zement, double t0, double t, double faktor, double a_m2,
                                double u_m, double& phi, double& eps);
    static double BeiwertKf(int zement, double t, double def_cm);
    static double BeiwertKs(double t, double def_cm);
    static double BeiwertKv(double dt);
    int HoleKriechwerte(int j, double& phi, double& eps) const;
    int SetzeKriechwerte(int n, const double* phiF, const double* epsF, const double* phiA, const double* epsA);
    int SetzeSpannSV(int n, const int* mat, const int* tag, const int* anz, const double* y, const double* z,
                     const double* eps0, const double* w7);
    int SetzeSpannNV(int n, const int* mat, const int* tag, const double* anz, const double* y, const double* z,
                     const double* eps0, const double* epsBasis);
    int SetzeVordehnungNV(int i, double faktor);
    int SetzeBauzeiten(int einbau, int belag, int aufbeton, int nutzung);
    int BauStufen();
    void DruckeBauStufen() const;

    // Report fragments, into the document the caller has opened.
    // The material table (concrete and every steel in use), the tendon lines
    // and, once a check was computed, the legend of the reinforcement groups
    // and the table of the points the core used. 0; -1 when the library
    // could not end a table.
    int DruckeMaterialDefinition(CRtfOutput& out = CRtfOutput::Library()) const;
    // One paragraph with the required area of every marked reinforcement
    // point; nothing when no point is marked.
    void DruckeErfAs(CRtfOutput& out = CRtfOutput::Library()) const;

    // Section sketch and diagrams, drawn into a device context with the
    // primitives of KernelDraw.h. A section point (y, z) lands at
    // x = x0 + rnd(-y s), v = y0 + rnd(z s): y grows to the left, z downwards.
    // The sketch of the design section (outline with its point numbers,
    // holes, torsion core, reinforcement points, unbonded tendons, axes)
    // scaled into the rectangle with margin a. A section of fewer than two
    // outline points, or one without extent, draws nothing. Returns 0.
    int ZeichneQuerschnitt(HDC hdc, const RECT& rect, int a) const;
    // The strain diagram of check i + 1 (the record holds check 1): the
    // stored section, the tension zone shaded, every point's strain (mm/m).
    // The pointer is not used. grau: holes in grey 247 instead of white. 0.
    int GrafikDehnungen(HDC hdc, const RECT& rect, int i, const void* unbenutzt, int b, int grau);
    // The stress diagram of check i + 1: kind 1 colour bands by stress,
    // kind 2 the tension zone shaded; every point's stress (MN/m²). 0.
    int GrafikSpannungen(HDC hdc, const RECT& rect, int i, int art, int b, int grau);
    // The polygons and points of graphics slot `slot` scaled into the
    // rectangle with margin b; the origin and scale through x0, y0, s. 0;
    // -1 (nothing drawn) for a slot without polygon points or extent.
    int ZeichneQuerschnittGespeichert(HDC hdc, const RECT& rect, int slot, int b, int& x0, int& y0, double& s) const;
    // Fills the holes of the slot again (grey 247 when grau is set, else
    // white), dots the points of type 1 and above in grey and writes the
    // values of the n points that are at least 0.1 in magnitude: polygon
    // points (type below 1) with "%.2f", the others with "%.2f" ("%.0f" when
    // ganzzahlig is set). A value that several points share is written once;
    // a label goes beside its point (left of mitteX to the left, else to the
    // right), else on the other side, above or below it, where it overlaps
    // no other label and stays inside the work area's frame; a value with no
    // such place is left out. Labels take the work area's label height.
    void DiagrammBeschriftung(HDC hdc, int n, int x0, int y0, int mitteX, double s, const double* u, const double* z,
                              const double* wert, const int* typ, int slot, int ganzzahlig, int grau) const;
    // The part of the closed polygon (y, z) of n points where w >= 0, into
    // yOut and zOut (room for 2n points); returns its number of points, 0 for n <= 1.
    static int SchneidePolygon(const double* y, const double* z, const double* w, double* yOut, double* zOut, int n);
    // First point index (from 0) of group `gruppe` of the last set-up, or -1
    // when its type code is not typ (or the group does not exist); anzahl
    // receives its point count (0 for a group that does not exist).
    int HoleGruppeKopie(int typ, int& anzahl, int gruppe) const;

    // Materials and groups of the core.
    // The material law of a core run: the design law of the ultimate checks
    // (f_cd, f_yd), or the linear-elastic law of the service checks (E_cm,
    // E_s, gamma_M = 1.0; HoleBetonGebrauch, HoleStahlGebrauch).
    enum class Gesetz { Bemessung, Gebrauch };
    // Resets the core and defines its materials and groups. 0; -1 when the
    // core refuses a material or group, or a material has no service law
    // (message shown).
    int SetzeMaterialGruppen(int aufbeton, int b, int zeitpunkt, int nachweis, int zugAus,
                             Gesetz gesetz = Gesetz::Bemessung);

    // The record.
    int m_Norm{};
    int m_Aufb{};
    int m_Steuer[4]{};
    int m_Qtyp{};
    int m_NeckF{};
    int m_NeckA{};
    double m_YquerF[kMaxUmriss]{}, m_ZquerF[kMaxUmriss]{};
    double m_YquerA[kMaxUmriss]{}, m_ZquerA[kMaxUmriss]{};
    int m_BetGuete[2]{};
    int m_KsUmgebung[2]{};
    int m_KsZement[2]{};
    double m_A[2]{};  // m²
    double m_U[2]{};  // m
    double m_fcm{};   // MN/m²
    int m_Nausp{};
    int m_AuspTyp[kMaxAusp]{};
    int m_AuspNein[kMaxAusp]{};
    int m_AuspNpkt[kMaxAusp]{};
    double m_AuspWerte[kMaxAusp][kAuspPunkte]{};
    double m_AuspY[kMaxAusp][kAuspPunkte]{}, m_AuspZ[kMaxAusp][kAuspPunkte]{};
    int m_NRand{};
    int m_RandStg[kMaxReihen]{};
    int m_RandNr[kMaxReihen]{};
    int m_RandGruppe[kMaxReihen]{};  // 0 none, 1 bottom, 2 top
    int m_RandDm[kMaxReihen]{};      // bar index
    int m_RandFall[kMaxReihen]{};    // placement case 0 to 4
    int m_RandFlag[kMaxReihen]{};
    double m_RandE[kMaxReihen]{};   // cm
    double m_RandAs[kMaxReihen]{};  // cm²
    double m_RandC0[kMaxReihen]{};  // cm
    double m_RandW4[kMaxReihen]{}, m_RandW5[kMaxReihen]{};
    int m_NEinzel{};
    int m_EinzelStg[kMaxReihen]{};
    int m_EinzelGruppe[kMaxReihen]{};
    int m_EinzelI3[kMaxReihen]{};
    double m_EinzelY[kMaxReihen]{}, m_EinzelZ[kMaxReihen]{};  // cm
    double m_EinzelAs[kMaxReihen]{};                         // cm²
    double m_EinzelW4[kMaxReihen]{}, m_EinzelW5[kMaxReihen]{};
    int m_NSb{};
    int m_Sb_Schlaff[kMaxSb]{};
    int m_Sb_Stg[kMaxSb]{};
    int m_Sb_Stsor[kMaxStaehle]{};
    int m_Sb_Stgru[kMaxSb]{};
    double m_Sb_A[kMaxSb]{};  // m²
    double m_Sb_Y[kMaxSb]{}, m_Sb_Z[kMaxSb]{};  // cm
    int m_StahlMat[kMaxStaehle]{};
    int m_NpktQuer{};
    int m_NKs{};
    int m_Zement{};
    int m_RH[kMaxKs]{};
    double m_tks[kMaxKs]{}, m_t0[kMaxKs]{}, m_ts[kMaxKs]{};  // days
    double m_PhiF[kMaxKs]{}, m_EpsF[kMaxKs]{};  // creep coefficient, shrinkage (1e-5)
    double m_PhiA[kMaxKs]{}, m_EpsA[kMaxKs]{};
    double m_KsZeit[kMaxKs + 1]{};
    double m_KsFaktor[kMaxKs]{};
    int m_NSpSV{};
    int m_SpSVMat[kMaxSV]{};
    int m_SpSVTag[kMaxSV]{};
    int m_SpSVAnz[kMaxSV]{};
    double m_SpSVY[kMaxSV]{}, m_SpSVZ[kMaxSV]{};
    double m_SpSVEps0[kMaxSV]{};
    double m_SpSVW7[kMaxSV]{};
    int m_NSpNV{};
    int m_SpNVMat[kMaxNV]{};
    int m_SpNVTag[kMaxNV]{};
    double m_Nv_anz[kMaxNV]{};
    double m_Nv_y[kMaxNV]{}, m_Nv_z[kMaxNV]{};
    double m_Nv_eps0[kMaxNV]{};
    double m_NvEpsBasis[kMaxNV]{};
    int m_TEinbau{}, m_TBelag{}, m_TAufbeton{}, m_TNutzung{};
    int m_StufeTag[kMaxStufen]{};
    int m_StufeCode[kMaxStufen]{};
    int m_StufeTmax{};
    int m_NStufen{};
    int m_StufeArt{};
    int m_NKern{};
    int m_KernZwang{}, m_KernIwk{}, m_KernStahl{}, m_KernSchub1{}, m_KernSchub2{};
    double m_KernY[CSTB3D::kMaxKern]{}, m_KernZ[CSTB3D::kMaxKern]{};
    double m_KernT{};
    double m_KernCotTheta{}, m_KernSchub8{};
    int m_NLf{};
    int m_LfArt[1]{};
    double m_Lf[1][6]{};
    int m_NNachw{};
    int m_Nachw[1][7]{};  // kind, tag, load-case number, four unused
    int m_Nqgr[kMaxGruppen]{}, m_Indgr[kMaxGruppen]{}, m_Typgr[kMaxGruppen]{};
    int m_ErgTag{};
    int m_ErgSlot{};
    double m_SigPkt[CSTB3D::kMaxPunkte]{};  // MN/m²
    double m_EpsPkt[CSTB3D::kMaxPunkte]{};  // per mille
    double m_Erg[30]{};
    double m_Bwf{};
    // Work area of the diagrams, sized to the points of the slot drawn: the
    // point types, and per point (kDia... rows) its value, a copy of it or its
    // distance to a band level, -y and z (m), the clipped polygon (room for
    // twice the polygon's points) and the strain.
    struct Diagramm {
        enum Zeile { kWert, kHilf, kU, kZ, kSchnittU, kSchnittZ, kDehnung, kZeilen };
        std::vector<int> m_int;
        std::vector<double> m_werte[kZeilen];
        // Room for n points of which nPolygon form the polygon.
        void Groesse(int n, int nPolygon);
        // The picture the labels stay inside (empty: no bound), the label
        // height (device units) and the boxes already taken (the title's).
        RECT m_rahmen{};
        int m_hoehe = 15;
        std::vector<RECT> m_belegt;
    } m_Dia;
    int m_NErg{};
    int m_SpModus{};
    short m_GrMark[kMaxGruppen]{};
    double m_Akt[9]{};
    double m_NvKraft{};
    double m_Klasse{};
    double m_SchubErg[30]{};
    double m_RissErg[10]{};
    double m_SigMaxMin[4]{};
    double m_SigNV[10]{};
    double m_NNVErg{};
    // From the core's state block after check 1: the tension-zone area of the
    // concrete and the area of the tensioned non-concrete points of the
    // strain state (mode 2, m²); read by no operation.
    double m_ZustW1{}, m_ZustW2{};
    double m_AsRiss[2][10]{};
    // The service law of the last set-up (MN/m²): the concrete modulus of the
    // main part with the creep coefficient it was reduced by, the modulus and
    // f_yk of the first steel in use; all 0 after a set-up with the design law.
    double m_GebrauchEc{}, m_GebrauchPhi{}, m_GebrauchEs{}, m_GebrauchFyk{};
    double m_FaktorBeton{}, m_FaktorStahl{}, m_FaktorSpann{};
    double m_Lagen[14]{};
    CSTB3D m_Kern;
    int m_GrafikN{};
    int m_GrafikNpkt[kMaxGruppen]{}, m_GrafikIndex[kMaxGruppen]{}, m_GrafikTyp[kMaxGruppen]{};
    double m_GrafikAs[CSTB3D::kMaxPunkte]{}, m_GrafikY[CSTB3D::kMaxPunkte]{}, m_GrafikZ[CSTB3D::kMaxPunkte]{};

    // Outcome of the computed check (NachweisStatus) and the core's result
    // code of its last run.
    int m_ErgStatus{kNachweisNichtGerechnet};
    int m_ErgKern{};

    // The state a design check (kind 3) reached at its required
    // reinforcement, and the bounds a member in bending keeps there: the
    // tension steel yields (beyond x/d = eps_cu / (eps_cu + eps_yd) the
    // design tables call for compression reinforcement), and the
    // reinforcement stays within the code's A_s,max. A member whose axial
    // compression governs (a column) keeps its design as it is.
    struct Bemessungszustand {
        bool gerechnet = false;
        bool stuetze = false;
        double xd = 0.0;         // depth of the compression zone over the effective depth
        double epsCu = 0.0;      // ultimate strain of the concrete (per mille, negative)
        double epsS = 0.0;       // strain of the outermost tension bar (per mille)
        double epsYd = 0.0;      // its yield strain (per mille, positive)
        double asZug = 0.0;      // bars in tension, cm²
        double asDruck = 0.0;    // bars in compression, cm²
        double asMax = 0.0;      // the code's bound, cm²
        double asMaxAnteil = 0.0;  // the bound as a share of A_c
        bool asMaxSumme = false;   // the bound holds for the sum, else for each side
        // The tension steel reaches its yield strain.
        bool Fliesst() const { return stuetze || epsS >= epsYd; }
        // The reinforcement the bound compares.
        double AsGrenzwert() const { return asMaxSumme ? asZug + asDruck : std::max(asZug, asDruck); }
        bool InAsMax() const { return stuetze || asMax <= 0.0 || AsGrenzwert() <= asMax + 0.005; }
        bool Haelt() const { return !gerechnet || (Fliesst() && InAsMax()); }
        // x / d where the tension steel yields as the concrete reaches its
        // ultimate strain: eps_cu / (eps_cu + eps_yd), beyond which the
        // design tables call for compression reinforcement.
        double XdFliessgrenze() const { return -epsCu > 0.0 ? -epsCu / (-epsCu + epsYd) : 0.0; }
    };
    Bemessungszustand m_BemZustand;
    // Set by a section set-up that was refused; the check run then refuses.
    int m_QuerFehler{};
    // The material table prints the steel's own design limit strain, the one
    // the plate design at a node takes, instead of the section design's.
    bool m_StahlGrenzeDerPlatte{};
    // The steel the plate design at a node takes (-1: none): the material
    // table names it with the steels the reinforcement points use, also
    // where the plate has no such point.
    int m_StahlDerPlatte{-1};

private:
    void ClearResults();
    // m_BemZustand from the core's design state.
    void TakeDesignState();
    // A shear check without N, My and Mz: a moment of 0.001 kNm in the sense
    // of the shear force, so that its bending state has a direction; true
    // when it set one (the check then takes the ultimate state along it).
    bool OhneBiegungQuerkraftRichtung();
    void SetCoreLayers();
    bool UmrissAusPunkten(const double* y, const double* z, int n);
};
