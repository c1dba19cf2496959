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

    // Material factors for the concrete and the steel look-up and a third one;
    // DIN Fachbericht 102 switch; outline option (subdivision points); a
    // further integer that no task reads; crack row r (1 to 3, the crack
    // class becomes r - 1); accidental-situation switch. Returns 0.
    int SetzeParameter(double kBeton, double kStahl, double kDritter, int fb102, int umrissOption, int weiterer,
                       int rissZeile, int aussergew);

    // The tasks share their first ten arguments: design code, section type
    // (1 rectangle, 3 circle or ring), concrete grade index, steel index, bar
    // layout kind (0 four bars in two layers, 3 and above bars on a circle),
    // dimension block (cm: width or outer diameter, height or inner
    // diameter, and the bar offsets c and d), minimum-reinforcement switch,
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
    // of the design code passes. Out: edge code + 0.1, crack reinforcement of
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
    // (cm²) for the EC2 codes; out the shear results (cm²/m, kN, m).
    int BerechneSchub(int norm, int qtyp, int ibeton, int istahl, int stabart, const double* abm, int asmin,
                      int nlf, const double* lastfaelle, int& zustand, double* erg20, const double* quer);

    // Set-up of the section.
    // Copies the dimension block of types 1 and 3 (four values); 1 for other types.
    int Abmessungen(int qtyp, const double* abm, double* block) const;
    // Outline, holes and bars of the type; 1 when the type is not built here.
    int SetzeUmriss(int qtyp, int aufbeton, int unbenutzt, const double* block);
    // Bars of the layout kind for width a, height b and the offsets c, d
    // (cm); 1 for a layout kind that is not built here.
    int SetzeStaebe(double a, double b, double c, double d);
    // Resets the core and fills it with materials and groups; 1 when a
    // material or a group cannot be set.
    int SetzeMaterialien(int, int, int, int, int betonZugAus);
    // Appends a load case (six values). Returns 0.
    int NeuerLastfall(int art, const double* werte);
    // Torsion box of a rectangle (other types get none). Returns 0.
    int SetzeKernFlaeche(int qtyp, const double* abm);
    // Multiplies the bottom bars by max(1, fUnten), the others by
    // max(1, fSonst); 1 when the bars then exceed 10 % of the outline area.
    int ErhoeheLagen(double fUnten, double fSonst);
    // Bar areas of the bottom layer and of all other bars (cm²).
    void SummeLagen(double& unten, double& sonst) const;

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
    int Einrichten(int norm, int qtyp, int ibeton, int istahl, int stabart, const double* abm, int asmin, int nlf,
                   const double* lastfaelle, int& zustand, double* aus, int nAus, const double* quer, bool schub,
                   double* block);
    void Lastsatz(int* option);
    int Rissnachweis();
};

// The one front end of the process; every task builds its section afresh.
extern CFlaeBemQuerschnitt g_FlaeBemQuerschnitt;
