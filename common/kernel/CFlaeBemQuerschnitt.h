#pragma once
// Section front end of the plate design at a node: turns a strip of the plate
// (a section type with its dimensions, two reinforcement layers given as areas
// and a layer record) into a section-design record and runs the bending
// design, the crack check with raised reinforcement, or the shear check on it.
#include <vector>

#include "kernel/CSTB3D.h"

class CFlaeBemQuerschnitt {
public:
    static constexpr int kMaxUmriss = 20;
    static constexpr int kMaxStaebe = 100;
    static constexpr int kMaxAusp = 5;
    // The section block of a task: As bottom and As top (cm²), then the layer
    // record: axis distance bottom and top (cm), bar diameter bottom and top
    // (cm), axis distance minus half the diameter bottom and top (cm), bar
    // spacing bottom and top (cm), bar direction bottom and top (degrees).
    static constexpr int kQuerWerte = 12;
    static constexpr int kRissWerte = 9;
    static constexpr int kSchubWerte = 20;
    // A beam (shear member kind not 0) gets the whole result block of the
    // beam routines: its out array must hold this many values.
    static constexpr int kSchubWerteBalken = 30;
    // Section types of the strip.
    static constexpr int kRechteck = 1, kPlattenbalken = 2, kKreis = 3, kDoppelT = 4, kPolygon = 5;
    // Largest dimension block: four values for the bars and the values of
    // the outline (a polygon's count and 20 point pairs).
    static constexpr int kBlockWerte = 4 + 1 + 2 * kMaxUmriss;

    // Material factors for the concrete and the steel look-up and a third one;
    // DIN Fachbericht 102 switch; outline option (subdivision points); a
    // further integer that no task reads; crack row r (1 to 3, the crack
    // class becomes r - 1); accidental-situation switch. Returns 0.
    int SetzeParameter(double kBeton, double kStahl, double kDritter, int fb102, int umrissOption, int weiterer,
                       int rissZeile, int aussergew);

    // The tasks share their first ten arguments: design code, section type
    // (1 rectangle, 2 T-beam, 3 circle or ring, 4 I-section, 5 polygon),
    // concrete grade index, steel index, bar layout kind (0 four bars in two
    // layers, 3 and above bars on a circle; 1 and 2 are refused with a
    // message), dimension block (cm; see Abmessungen), minimum-reinforcement
    // switch,
    // number of load cases, load cases (six values each: N in kN with
    // tension positive, three values, My in kNm positive when it stretches
    // the bottom face, Mz), out state. Only the first load case is used. All
    // return 0 when done and 1 when the set-up or the calculation failed; the
    // out values are then 0 and the state -2 unless said otherwise.

    // Bending design: areas (cm²) bottom, top and the two Mz sides; the state
    // is the reinforcement pattern (1 to 4) or -1 when both layers are
    // designed (compression only or tension with small eccentricity).
    int BerechneBiegung(int norm, int qtyp, int ibeton, int istahl, int stabart, const double* abm, int asmin,
                        int nlf, const double* lastfaelle, int& zustand, double* as4, const double* quer);
    // Crack check, raising the tensioned layer by 2 % a pass until the check
    // of the design code passes. The steel stresses of the cracked strip
    // follow the linear-elastic service law (EC2 7.1, 7.2; DIN 1045-1 11.1). Out: edge code + 0.1, crack reinforcement of
    // the first tension edge, its admissible spacing (mm), bottom
    // reinforcement (cm²), the bottom edge's steel stress (MN/m²), admissible
    // spacing (mm) and admissible diameter (mm) of the second pass, the first
    // edge's steel stress and admissible diameter. Fails (1, state -1) when
    // the reinforcement passes 10 % of the concrete area before the check
    // passes, and (1, state -2) for a design code without crack check.
    int BerechneRiss(int norm, int qtyp, int ibeton, int istahl, int stabart, const double* abm, int asmin,
                     int nlf, const double* lastfaelle, int& zustand, double* erg9, const double* quer);
    // Shear check of a slab strip (load case N, Vy, Vz, ...). On entry
    // erg20[10] and erg20[11] hold the bottom and top tension reinforcement
    // (cm²) for the EC2 codes; out the shear results (cm²/m, kN, m). With a
    // shear member kind other than 0 the section is a beam: the beam routine
    // of the code runs and its 30 results are copied (kSchubWerteBalken).
    int BerechneSchub(int norm, int qtyp, int ibeton, int istahl, int stabart, const double* abm, int asmin,
                      int nlf, const double* lastfaelle, int& zustand, double* erg20, const double* quer);

    // Set-up of the section.
    // The dimension block of every type starts with the width the bars are
    // placed in (the web of a T-beam or I-section, the outer diameter of a
    // circle), the height (the inner diameter of a ring) and the bar offsets
    // c and d (cm); then types 2 and 4 give their flanges: T-beam [4] flange
    // width, [5] flange thickness (the flange on top); I-section [4] top
    // flange width, [5] its thickness, [6] bottom flange width, [7] its
    // thickness; a polygon [4] its point count (3 to 20) and [5...] the
    // (y, z) pairs of its outline, counter-clockwise. The out block (room for
    // kBlockWerte) gets the four bar values, then the outline values of the
    // type (the T-beam and I-section value tables of the outline routines,
    // the polygon's count and pairs). 1 for an unknown type or a block that
    // does not describe a section.
    int Abmessungen(int qtyp, const double* abm, double* block) const;
    // Outline, holes and bars of the type from an out block of Abmessungen;
    // 1 when the type is not known or its outline does not fit.
    int SetzeUmriss(int qtyp, int aufbeton, int unbenutzt, const double* block);
    // Bars of the layout kind for width a, height b and the offsets c, d
    // (cm); 1 for a layout kind without bar positions (1 and 2, with the
    // message "Die Stabanordnung %d wird nicht unterstützt.").
    int SetzeStaebe(double a, double b, double c, double d);
    // Resets the core and fills it with materials and groups; 1 when a
    // material or a group cannot be set. With gebrauch the materials follow
    // the linear-elastic law of the serviceability limit state (E_cm, E_s up
    // to f_yk, gamma_M = 1.0: HoleBetonGebrauch, HoleStahlGebrauch) instead
    // of the design law.
    int SetzeMaterialien(int, int, int, int, int betonZugAus, bool gebrauch = false);
    // Appends a load case (six values). Returns 0.
    int NeuerLastfall(int art, const double* werte);
    // Torsion box: the outline moved inwards by h = the smaller of width and
    // height (block values 0 and 1) / 12, wall thickness 2 h. Returns 0; a
    // section whose box would vanish gets none.
    int SetzeKernFlaeche(int qtyp, const double* abm);
    // Multiplies the bottom bars by max(1, fUnten), the others by
    // max(1, fSonst); 1 when the bars then exceed 10 % of the outline area.
    int ErhoeheLagen(double fUnten, double fSonst);
    // Bar areas of the bottom layer and of all other bars (cm²).
    void SummeLagen(double& unten, double& sonst) const;

    // Without a caller in the plate design.
    // Bending design as BerechneBiegung that also gives the ultimate section
    // forces N, My, Mz (kN, kNm) of the design.
    int BerechneBiegungKraefte(int norm, int qtyp, int ibeton, int istahl, int stabart, const double* abm, int asmin,
                               int nlf, const double* lastfaelle, int& zustand, double* as4, const double* quer,
                               double* kraefte3);
    // Merges the areas of two directions' bending designs (four areas and
    // the state each, as BerechneBiegung gives them) layer by layer: a
    // pattern 1 to 4 contributes its one area, a state -1 both layers; the
    // larger of the two directions is kept. Out: four areas (cm²).
    static void MergeDirections(const double* as1, int zustand1, const double* as2, int zustand2, double* aus4);
    // Required safety of the load record per design code: 0 for DIN 1045
    // (the variable global factor), 1.0 for the codes with partial factors,
    // -1 for a code the kernel does not know.
    static double SollSicherheit(int norm);
    // Multiplies the six values of every stored load case by the factor.
    void ScaleLoadCases(double faktor);
    // Empties the load list.
    void LoescheLastfaelle() { m_lastfaelle.clear(); }
    int Lastfaelle() const { return static_cast<int>(m_lastfaelle.size()); }
    // Shear member kind of the next shear task: 0 slab, 1 beam, 2 beam
    // without minimum shear reinforcement.
    void SetShearKind(int art) { m_ischub1 = art; }
    double Umrissflaeche() const { return m_aumriss; }    // m²
    double Umrissumfang() const { return m_uumriss; }     // m
    double Stabflaeche() const { return m_asgesamt; }     // m²
    int Staebe() const { return m_nstaebe; }
    const CSTB3D& Kern() const { return m_kern; }

    // The record.
    struct Lastfall {
        int art = 0;
        double werte[6] = {};
    };

    int m_Norm{};
    int m_aufbeton{};
    int m_istahl{};
    int m_stabart{};
    int m_fb102{};
    int m_umrissOption{};
    int m_iwk{};
    int m_qtyp{};
    int m_numriss{};
    int m_naufbeton{};
    double m_yumriss[kMaxUmriss]{};  // cm
    double m_zumriss[kMaxUmriss]{};
    double m_yaufbeton[kMaxUmriss]{};
    double m_zaufbeton[kMaxUmriss]{};
    int m_ibeton{};
    double m_aumriss{};  // m²
    double m_aaufbeton{};
    double m_uumriss{};  // m
    double m_uaufbeton{};
    double m_asgesamt{};  // m²
    double m_aso{};       // cm²
    double m_asu{};
    int m_ischub1{};
    int m_nausp{};
    int m_ausptyp[kMaxAusp]{};
    int m_auspanz[kMaxAusp]{};
    double m_auspwerte[kMaxAusp][20]{};
    int m_auspn[kMaxAusp]{};
    double m_auspy[kMaxAusp * 20]{};  // cm
    double m_auspz[kMaxAusp * 20]{};
    int m_nstaebe{};
    double m_stabas[kMaxStaebe]{};  // m²
    double m_staby[kMaxStaebe]{};   // cm
    double m_stabz[kMaxStaebe]{};
    std::vector<Lastfall> m_lastfaelle;
    double m_kBeton{};
    double m_kStahl{};
    double m_kDritter{};
    int m_weiterer{};
    int m_nlf{};
    double m_last[7]{};
    int m_bemgrSchalter{};
    CSTB3D m_kern{};

private:
    int SetUpTask(int norm, int qtyp, int ibeton, int istahl, int stabart, const double* abm, int asmin, int nlf,
                  const double* lastfaelle, int& zustand, double* aus, int nAus, const double* quer, bool schub,
                  double* block);
    void Lastsatz(int* option);
    int Rissnachweis();
    int SchubBalken(int& zustand, double* erg30);
};

// The one front end of the process; every task builds its section afresh.
extern CFlaeBemQuerschnitt g_FlaeBemQuerschnitt;
