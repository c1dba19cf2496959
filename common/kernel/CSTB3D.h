#pragma once
// Section-design record: one concrete cross-section of polygonal shape with
// bars and tendons under N, My and Mz. Holds the groups of points, the material
// table of the stress-strain law, the current strain plane and the results of
// the last calculation (ultimate state, safety, reinforcement, strain state).

struct CMquer;

// Units inside the record: kN, kNm, kN/m², m, m², strains in per mille with
// compression negative. Point coordinates are handed over in cm.

// Signed shoelace area of the closed polygon (last point joined to the first)
// and its perimeter, both in the units of the coordinates.
double PolyFlaeche(int n, const double* y, const double* z, double& umfang);

// Part of the closed polygon where the value is not negative; crossings are
// interpolated linearly and get the value 0. The output holds at most 2n points.
int SchneideNullinie(const double* y, const double* z, const double* wert, double* yOut, double* zOut,
                     double* wertOut, int n);

// States kept per mode 1 to 4 (index mode - 1), so that the driver can combine
// the strain state of one mode with the ultimate state of another.
struct CSTB3DZustand {
    double m_N[4];
    double m_My[4];
    double m_Mz[4];
    double m_winkelM[4];     // direction of the moment vector (degrees)
    double m_winkelK[4];     // direction of the strain gradient (degrees)
    double m_wert[4];        // state value: angle, tangent stiffness or safety
    double m_nullinie[4];    // direction of the zero line (degrees)
    double m_y0[4];          // zero-line intercept on the y axis (m)
    double m_z0[4];          // zero-line intercept on the z axis (m)
    double m_eps1b[4];
    double m_eps2b[4];
    double m_eps2s[4];
    double m_azug[4];        // mode 2: tension-zone area of the concrete (m²)
    double m_aszug[4];       // mode 2: area of the tensioned non-concrete points (m²)
    double m_sigsmax[4];     // mode 2: largest non-concrete stress (kN/m²)
    double m_bwf[4];         // mode 4: reinforcement factor
    double m_mue[4];         // mode 4: reinforcement ratio (%)
};

struct CSTB3D {
    static constexpr int kMaxGruppen = 100;
    static constexpr int kMaxPunkte = 100;
    static constexpr int kMaxMaterial = 30;
    static constexpr int kMaxKern = 20;

    // Set-up: reset, materials, groups, section values.
    // index -1 reset, 1..30 store a material (seven values), -2 classify.
    int SetzeMaterial(int index, const double* wert = nullptr);
    // Adds a group of npkt points (y, z in cm; areas in m², first area below
    // -1e8 for a polygon). 1 when the points do not fit (told to the caller, system/CallerMessages.h).
    int SetzeGruppe(int iqgr, int npkt, int mat, int typ, const double* y_cm, const double* z_cm,
                    const double* flaeche, int bemgr);
    int SetzeKlasse(int ibeton, double bw_m);
    // Torsion box, steel index and shear switches from the section record.
    void SetzeKernquerschnitt(const CMquer& quer);
    void HoleGruppen(int* npunkte, int* index, int* typ) const;
    int HoleGruppe(int typ, int& erster, int slot) const;
    // Centroid (m), area (m²) and moments of inertia (m⁴) of the concrete groups.
    void Querschnittswerte(double& ys, double& zs, double& a, double& iy, double& iz) const;
    // A, Iy, Iz, min(Iy, Iz), E in kN/m²; fills the uncracked stiffnesses m_EIy, m_EIz.
    void Steifigkeiten(double* werte);
    void HoleSpannungen(double& sigcmax, double& sigcmin, double& azug) const;
    // Sum of the point areas of all non-concrete groups (m²).
    double SummeAs() const;
    // Point areas of the non-concrete groups: with a table, its values in the
    // order of those groups' points (m²); without, as_cm2 spread evenly over
    // each group's points. A group's area becomes the sum of its points.
    void SetzeAsStahl(double as_cm2, const double* flaechen = nullptr);
    static bool Positiv(double wert) { return wert > 0.0; }
    static int MatIndex(int k) { return 30 * k - 1; }
    double Mat(int k, int m) const { return m_mat[MatIndex(k) + m]; }

    // Stress-strain law and section forces of a strain plane.
    int spareq(int mode, double winkel_grad, double x, double& n, double& my, double& mz);
    // Section forces of the current plane (as spareq in mode 2 with the value
    // 99) and their derivatives: tangente[r][c] = d(N, My, Mz)[r] /
    // d(m_eps0, m_ky, m_kz)[c] (kN per per mille, kN per per mille per m, ...).
    // The tensile peak stress of concrete is held at its value for the plane.
    int SpareqTangente(double& n, double& my, double& mz, double tangente[3][3]);
    // One area group or one point group with the law in m_matakt (set by spareq).
    void IntegriereFlaeche(double& n, double& my, double& mz, int mat, int erster, int letzter, int schalter);
    void IntegrierePunkte(double& n, double& my, double& mz, int mat, int erster, int letzter, double faktor);
    static void Voelligkeit(double& wert, double& schwerpunkt, double a, double n, int art);
    static int MaxProjektion(double& maximum, const double* y, const double* z, double a, double b, int erster,
                             int letzter);
    int Spannungen(double eps0, double eps2b);
    int sigeps(double eps0, double eps2b, double ky, double kz, double& aszug, double& sigmax);
    int SpannungenAnPunkten(const double* y, const double* z, double* sig_MN, int anzahl) const;
    static double Tausche(double& a, double& b);

    // Strain domains and the safety iteration.
    int dehn12(double x, int& schalter);
    int DehnungNachWinkel(double winkel, double x, double& n, double& my, double& mz);
    int Normiere(double& n, double& my, double& mz, double& phi1, double& phi2, double& laenge) const;
    int Abweichung(double winkel, double x, double phi1, double phi2, double& laenge, double& d1, double& d2,
                   double& abstand, double& n, double& my, double& mz);
    // DehnungNachWinkel in one pass with the derivatives of the forces by the
    // direction (radians) and the domain value: ableitung[r][0] = d(N, My,
    // Mz)[r] / d winkel, ableitung[r][1] = d(N, My, Mz)[r] / dx. The extreme
    // points stay those of the plane; the tangent is that of SpareqTangente.
    int DehnungNachWinkelTangente(double winkel, double x, double& n, double& my, double& mz,
                                  double ableitung[3][2]);
    // abbruch: 0 converged, 1 stopped after the step limit. A start value of
    // at most 33 starts there (with the angle alpha in the skew case); on
    // return m_sicherWinkel and m_sicherBereich hold the state reached.
    int Sicher(double alpha, double start, double& n, double& my, double& mz, double& sicherheit, int& abbruch);
    // The same iteration step by step as first built (derivatives by finite
    // differences); Sicher runs it while m_referenceIterations is set.
    int SicherReferenz(double alpha, double start, double& n, double& my, double& mz, double& sicherheit,
                       int& abbruch);
    // The damped Newton step of the safety iteration towards the direction
    // of the forces (deviations d1, d2 and their derivatives by the domain
    // value h and the angle), limited to the domain bounds and the interval
    // [hUnten, hOben] known to hold the state; both iterations take it.
    struct SicherSchritt {
        double dh;   // the full Newton step (its size decides convergence)
        double da;
        double dhb;  // the step taken
        double dab;
    };
    static SicherSchritt GedaempfterSchritt(bool schief, double d1, double d2, double d1h, double d1a, double d2h,
                                            double d2a, double abstand, double h, double hUnten, double hOben);
    static double Winkel(double a, double b);
    static double Vorzeichen(double a, double b);
    static double Wrap(double x);
    static double GammaDin1045(double eps);

    // Calculation entry, pre-design, reinforcement design.
    // Mode 1 section forces of a limit-strain state, 2 strain state under the
    // forces, 3 safety of the forces, 4 reinforcement design. 0 when done.
    int stbm3d(int mode, const int* option, const double* last);
    // Mode 2 with the strain-state iteration starting from the given plane
    // (eps0 per mille, ky, kz as m_eps0, m_ky, m_kz) instead of a uniform
    // -0.3 per mille: a law with a kink (cracked concrete that stays linear)
    // settles only from a plane near its state. 0 when done.
    int stbm3d(int mode, const int* option, const double* last, const double* startEbene);
    int Vorbemessung(double n, double my, double mz);
    // abbruch: 0 done, 1 no convergence, 2 even the largest ratio does not suffice.
    int BewIteration(double s, double& n, double& my, double& mz, double muemin, double muemax, double& mue,
                     double& sicherheit, int& abbruch);
    static int RegulaFalsi(int art, double& xFest, double& xAlt, double& xNeu, double& yFest, double& yAlt,
                           double yNeu, double ziel);
    void AsBewehrung(int& bild, double* as_cm2) const;
    void SetzeAsMin(int norm, double n);
    // The same with the minimum area given (cm²): m_minmue from it, the
    // minimum switch set, and the non-concrete point areas raised to it.
    void SetzeAsMin(double asmin_cm2);
    double AsErhoeheung(double faktor);
    // The reference point of the moments alone: the centre of the section
    // under a uniform compression, into m_ybez and m_zbez (m).
    void Referenzpunkt();
    // Scales the points and groups of the non-concrete groups so that their
    // areas sum to as_cm2; -1 (nothing changed) without such areas.
    int SetzeAS(double as_cm2);

    // Strain state under given forces.
    // flag: 0 state found, 1 limit strains exceeded or no convergence.
    int DEHNZU(double& n, double& my, double& mz, double eps0, double ky, double kz, double& steifigkeit, int& flag);
    // The same step by step as first built: the safety check first, Jacobians
    // by finite differences; DEHNZU runs it while m_referenceIterations is set.
    int DEHNZUReferenz(double& n, double& my, double& mz, double eps0, double ky, double kz, double& steifigkeit,
                       int& flag);
    // The Newton iteration of both: 0 with the state and its stiffness, 1
    // when the limit strains are exceeded or the plane does not settle (the
    // forces of the plane reached are returned).
    int DehnzuNewton(double& n, double& my, double& mz, double eps0, double ky, double kz, double& steifigkeit);
    // Determinant of the 3 x 3 matrix in the first three columns of m with
    // column k (1 to 3) replaced by the fourth column; k = 0 gives the matrix's own.
    static double Unterdeterminante(int k, const double m[3][4]);

    // Results.
    int ErgebnisAusgabe(int mode, int art, double n, double my, double mz, double& s, double& p, double& q);
    int SpeichereZustand(int mode, double n, double my, double mz, double s, double p, double q);
    void Nullinie(double& b0, double& azug);
    // Trace rows, written only while the kernel's trace file is open: one
    // labelled row of up to three values (a value of 1e9 or above is left
    // out), the groups of the section, and the points of the non-concrete
    // groups with their strains and stresses.
    void Tabellenzeile(const char* text, double a = 1e9, double b = 1e9, double c = 1e9) const;
    void DruckeTest() const;
    void DruckeStahl() const;
    // Decimals for a value in a trace row: 4 below 1, else 5 minus the
    // integer part of log10, within 0 to 4.
    static int Nachkommastellen(double wert);

    // Tension zone and crack checks.
    // Edge in tension after the last stress evaluation, from the outline (group
    // 1): 0 bottom (the side of larger z), 1 top, 2 both or neither.
    int HoleRand() const;
    // Stress (MN/m²) of the steel point farthest down: each point lower than
    // all before it may raise the result; 0 without steel.
    double StahlspannungRand() const;
    // Tension zone of a stress linear over z through sigRand (MN/m²) at the
    // edge (0: z = 0, 1: z = -m_zmax) and sigSchwer at the centroid: its area
    // azug (m², halved when no zero line crosses the concrete), its depth from
    // the edge (m) and f = |min(zero-line length, depth measure)| (m).
    void ZugzoneRand(int rand, double sigSchwer, double sigRand, double& f, double& azug, double& tiefe) const;
    // Smallest width (m) of the concrete across the shear (SchubQuerY), over
    // the levels from the resultant of the tensioned bars (the tension chord)
    // to the farthest point of the current plane's zero line; without
    // tensioned bars over the levels of the zero line. 0 when no zero line
    // crosses the concrete.
    double KleinsteBreiteZugzone() const;
    // Extent (m) of the concrete across the shear component the checks take
    // (SchubQuerY): across Vz the extent in y, across Vy the one in z. The
    // widest web a shear check may take, whatever the number of components.
    double BreiteQuerZurQuerkraft() const;
    // The component of the load record's shear that the beam checks take the
    // web across: true for Vy, false for Vz. Of the components that act, the
    // one with the larger shear per width of the section across it (Vz where
    // both are alike); Vz without any, and always for a slab strip (shear
    // kind 0), whose two components both cross its thickness.
    bool SchubQuerY() const;
    // Crack check of DIN 1045 into m_brissErg: 0 done, 1 no tension, -1 steel
    // stress above 0.8 beta_S, -2 steel stress outside the table.
    int RissTabelle(double maxsig, double minsig, double act);
    // Minimum crack reinforcement of DIN 1045-1 per bar diameter into m_asriss
    // (cm², elements 0 to 8 of both rows) for the axial force n (kN); 0 done,
    // -1 for a crack class without a table (the rows are then 0).
    int RissMindestbewehrung(double n);
    // Crack checks by limit diameter and bar spacing, one per design code:
    // 0 satisfied, -1 not (or a crack class without a table), kRissOhneLage
    // when a tensioned edge has no layer of bars (diameter and axis
    // distance) to check. maxsig is kept in m_brissErg, act is the
    // tension-zone area (m²); minsig is not used.
    static constexpr int kRissOhneLage = -3;
    int RissFb102(double maxsig, double minsig, double act);
    int RissFb102FB(double maxsig, double minsig, double act);
    int RissEC2(double maxsig, double minsig, double act);
    int RissEC2NADE(double maxsig, double minsig, double act);
    int RissEC2NA12(double maxsig, double minsig, double act);
    int RissEC2NA13(double maxsig, double minsig, double act);
    int RissSIA(double maxsig, double minsig, double act);
    // The limit diameter of the code's table (mm) at the steel stress sigma
    // (MN/m²) for the crack class the checks take (0 to 2: wk 0.2, 0.3, 0.4
    // mm), before the checks modify it for the tension zone: DIN 1045-1 Tab.
    // 20, EC2 Tab. 7.2N (also the French and British annexes), German annex
    // Tab. 7.2DE. 0 for a class or code without a table.
    static double GrenzdurchmesserTabelle(int norm, int klasse, double sigma);
    // Minimum crack reinforcement of the EC2 codes per bar diameter into
    // m_asriss for the axial force *n (kN); 0 done, -1 for a crack class
    // without a table (the rows are then 0).
    int AsRissTabelleEC2(const double* n);
    int AsRissTabelleEC2NADE(const double* n);
    int AsRissTabelleEC2NA12(const double* n);
    int AsRissTabelleEC2NA13(const double* n);

    // Tension zone and tensile force below a straight line.
    // out[0] the concrete area beyond the line z0 (m²), out[1] the tensile force
    // (MN) over the last partial section clipped.
    void ZugzoneTeilflaechen(int rand, double z0, double* out);
    // Force (MN) of the stresses of the first material over a polygon (m).
    double Zugkraft(const double* y, const double* z, const double* wert, int n) const;
    double Randfaserwert(int rand) const;
    int QuerschnittswerteOhneErgebnis() const;
    // Writes an error line to the kernel's log; 1 when written, 0 without a log.
    static int FehlerMelden(const char* text);

    // Shear and torsion.
    // DIN 1045: 0 done, -1 a limit exceeded or no neutral-axis width.
    int Schub1045();
    // Limit shear stresses of DIN 1045 (kN/m²) for member kind art (1 to 8).
    static int SchubGrenzen1045(int ibeton, int reduktion, int art, double h, double& tgr, double& t02,
                                double& t03);
    // Beams and slabs (per metre) after DIN 1045-1, EC2 and its annexes and
    // SIA 262, into m_schuberg; all return 0, except the slabs of DIN
    // 1045-1 and the German annex: -1 (nothing written) when the covers
    // leave them no lever arm.
    int Schub1045N();
    int Schub1045NPlatte();
    int SchubEC2();
    int SchubEC2Platte();
    int SchubEC2NADE();
    int SchubEC2NADEPlatte();
    int SchubEC2NA12();
    int SchubEC2NA12Platte();
    int SchubEC2NA13();
    int SchubEC2NA13Platte();
    int SchubSIA();
    int SchubSIAPlatte();
    // Longitudinal tension reinforcement for shear (m²): the tensioned bars
    // that the bending of the shear's component (SchubQuerY) pulls, the
    // plane's part in z for Vz (My), its part in y for Vy (Mz): the plane's
    // strain at the bar, the other coordinate taken at the centroid, is
    // tensile; a bar only the other moment component pulls is left out.
    // Without any tensioned bar those within a quarter of the depth from z =
    // 0. The argument is not used.
    double AslSchub(double moment) const;
    // The same bars as laid (m², m_pktasVerlegt); 0 where they are not known.
    double AslSchubVerlegt() const;
    // The width b_w the beam checks take (m_bw, m_bwArt): where a zero line
    // crosses the concrete, the web the caller gave or the smallest width
    // across the tension zone, whichever is smaller (EC2 6.2.1 (b_w), DIN
    // 1045-1 10.3), and never wider than the section across the shear
    // force; else the width stored, or 0.65 h with the edge data cleared
    // when none is stored.
    double SchubBreite();
    // What m_bwArt says of b_w.
    enum SchubBreiteArt {
        kBreiteGespeichert = 0,
        kBreiteSteg = 1,
        kBreiteZugzone = 2,
        kBreiteGeschaetzt = 3,
        kBreiteQuer = 4,  // the section's width across the shear force
    };

    // The record.
    int m_art{};
    int m_reserve{};
    int m_neu{};
    int m_nqgr{};
    int m_nmat{};
    int m_isdlgr[kMaxGruppen]{};
    int m_bnpgr[kMaxGruppen]{};
    int m_bindexr[kMaxGruppen]{};
    int m_btypgr[kMaxGruppen]{};
    int m_exbemgr[kMaxGruppen]{};
    int m_beton[kMaxGruppen]{};
    int m_flaech[kMaxGruppen]{};
    int m_bemgr[kMaxGruppen]{};
    double m_eps0{};
    double m_eps1b{};
    double m_eps2b{};
    double m_eps2s{};
    double m_ky{};
    double m_kz{};
    double m_abeton{};
    double m_epscu{};
    double m_epsc2{};
    double m_epssu{};
    double m_hoehe{};
    double m_ymax{};
    double m_zmax{};
    double m_matakt[5]{};
    double m_myn{};
    double m_mzn{};
    double m_nn{};
    double m_kopplung[2]{};
    double m_ybez{};
    double m_zbez{};
    double m_mat[6 * kMaxMaterial]{};
    double m_agr[kMaxGruppen]{};
    double m_pktas[kMaxPunkte]{};
    double m_ypkt[kMaxPunkte]{};
    double m_zpkt[kMaxPunkte]{};
    double m_sigpkt[kMaxPunkte]{};
    double m_epspkt[kMaxPunkte]{};
    double m_last[6]{};
    double m_resultante[7]{};
    int m_ibeton{};
    double m_minmue{};
    double m_maxmue{};
    int m_qtyp{};
    int m_bwbild{};
    int m_asmin{};
    int m_Norm{};
    int m_zwangart{};
    int m_iwk{};
    int m_fb102{};
    int m_druckbew{};
    int m_nkern{};
    double m_ykern[kMaxKern]{};
    double m_zkern[kMaxKern]{};
    int m_istahl{};
    int m_ischub1{};
    int m_ischub2{};
    double m_akern{};
    double m_tkern{};
    double m_ukern{};
    double m_ctgtheta{};
    double m_schub2{};
    double m_ebeton{};
    double m_schub3{};
    double m_aszug{};
    double m_bw{};
    // Web width the caller gave (m), kept apart from m_bw, which the shear
    // checks replace by the width of SchubBreite: the minimum stirrups are
    // formed over the web (EC2 9.2.2 (5), DIN 1045-1 13.2.3). 0 when no
    // caller gave one.
    double m_bwSteg{};
    // Which width the last shear check took as b_w (SchubBreiteArt).
    int m_bwArt{};
    // The minimum links of the last beam shear check as it formed them,
    // a_sw,min = rho_w,min b: the ratio rho_w,min and the width b (m); 0
    // where the check forms none.
    double m_rhowMin{};
    double m_bwMin{};
    // The bars as laid (m², by point; 0 where the caller does not know
    // them): the shear checks take A_sl as the larger of the design's area
    // and the bars laid of the same bars (AslSchubVerlegt).
    double m_pktasVerlegt[kMaxPunkte]{};
    double m_erfas{};
    double m_b0{};
    double m_azug{};
    double m_sigcmax{};
    double m_sigcmin{};
    double m_cu{}, m_co{};
    double m_alfu{}, m_alfo{};
    double m_sabst[2]{};
    double m_au{}, m_dsu{};
    double m_ao{}, m_dso{};
    int m_aussergew{};
    short m_grmark[kMaxGruppen]{};
    double m_erg[30]{};
    double m_schuberg[30]{};
    double m_brissErg[10]{};
    double m_asriss[2][10]{};
    CSTB3DZustand m_zustand{};
    double m_By{}, m_Bz{};
    double m_EIy{}, m_EIz{};
    double m_bwf{};
    // The last design's ratio came from the pre-design's minimum ratio
    // (percent of the concrete area), which carries the forces with the
    // safety ratio given: the ratio designed is the minimum divided by it,
    // an estimate above the least ratio that reaches the safety required.
    struct AusMindestgrad {
        bool gesetzt = false;
        double mueMin = 0.0;     // percent
        double verhaeltnis = 0.0;  // safety reached at mueMin over the safety required
    };
    AusMindestgrad m_ausMindestgrad{};

    // Converged direction (radians) and strain-domain value of the last Sicher.
    double m_sicherWinkel{};
    double m_sicherBereich{99.0};
    // Set: Sicher, DEHNZU and the ratio iteration run step by step as first
    // built, for comparison in tests.
    bool m_referenceIterations{};
    // Integrations of a strain plane (spareq and its tangent) since set-up.
    long m_integrationen{};
    // FindNetConcrete's results and whether they hold for the groups set up.
    int m_nettoMat[kMaxPunkte]{};
    double m_nettoGewicht[kMaxPunkte]{};
    bool m_nettoGueltig{};

    // The law of one material under the current plane: strength f, tensile
    // peak stress ft, guarded peak strains e1 and et, pre-strain ev, exponent n.
    struct Gesetz {
        double f, ft, e1, ev, et, n;
        double Sigma(double eps) const;
        // d sigma / d eps (kN/m² per per mille); one-sided at the kinks.
        double Ableitung(double eps) const;
    };
    Gesetz GetLaw(int mat, double eps2b, bool ohneVordehnung) const;
    // The law of the group being integrated, from m_matakt and the exponent.
    Gesetz GesetzAusMatakt(int mat) const;

private:
    // Nodes and weights on [0, 1] along one segment of an edge.
    struct Regel {
        int anzahl;
        const double* x;
        const double* w;
    };
    static Regel PotenzRegel(double anfang, double ende, double spitze, double* x, double* w);
    // The integration of spareq, with the tangent (nine values, row-major)
    // when Tangente is set.
    struct Summen;
    template <bool Tangente>
    void IntegrateGroups(int schalter, double& n, double& my, double& mz, double* t);
    // Inlined into the loop over the groups, so that the sums stay in registers.
    template <bool Tangente>
    [[gnu::always_inline]] inline void IntegriereFlaecheT(Summen& s, const Gesetz& g, int erster, int letzter,
                                                          int schalter, double* t);
    // beton(mat) gives the law of a concrete material: a bar takes the place
    // of the concrete around it, whose stress there is taken off again (net
    // concrete area).
    template <bool Tangente, typename Beton>
    [[gnu::always_inline]] inline void IntegrierePunkteT(Summen& s, const Gesetz& g, int erster, int letzter,
                                                         double faktor, double* t, Beton&& beton);
    // The concrete around each point of the bar groups (type 1): its
    // material (0 none) and the winding number of that material's polygons
    // about the point (a point in a hole has none), worked out once after
    // each set-up.
    void FindNetConcrete();
    template <bool Tangente>
    void IntegrateSegment(Summen& s, const Gesetz& g, const Regel& regel, double vorzeichen, double ya, double za,
                          double ea, double ye, double ze, double ee, double faktor, double bezug, int schalter,
                          double* t);
    // Sicher without the step-by-step switch; without widerstaende it keeps
    // the normalising resistances of the previous call (the section changed
    // only by the factor of its designed groups).
    // The scaling of dehn12 to the domain value x, from the extremes in
    // m_eps1b, m_eps2b, m_eps2s, and the integration switch.
    void ScaleToDomain(double x, int& schalter);
    // genau, when given, tells whether the state reached lies on the ray of
    // the forces to rounding (else only within the stop criterion).
    int IterateSafety(double alpha, double start, double& n, double& my, double& mz, double& sicherheit,
                      int& abbruch, bool widerstaende, bool* genau = nullptr);
    double BewFaktor(double s, double mue) const;
    void RaiseToAsMin(double asmin_cm2);
};
