#pragma once
// The kernel's description of one concrete cross-section: design code, type
// and dimensions or outline points, holes, materials, edge reinforcement and
// single bars, shear and torsion parameters, and the creep and shrinkage rows
// of its construction stages. A plain fixed-size record, copied by value.
#include <cstdio>
#include <string>

#include "frame/CRtfOutput.h"
#include "kernel/QuerWerte.h"

// Bounds of the record's arrays; every count in a record stays within them.
constexpr int kMquerWerte = 200;       // dimension values, or 100 outline points
constexpr int kMquerPunkte = 100;      // outline points of a general section
constexpr int kMquerReihen = 20;       // edge rows, single bars, torsion points, creep rows
constexpr int kMquerPolygonAusp = 10;  // points of a polygon hole
// Room the pen list of ZeichenUmriss needs: the closed outline and five closed holes.
constexpr int kZeichenMaxEintraege = 206;

struct CMquer {
    char name[24] = {};
    int norm = 0;            // design code (BemNorm)
    int qtyp = 0;            // 1 Rechteck ... 7 Kappe
    int neckp = 0;           // values in werte (types 1 to 5), or (y, z) pairs (types 6, 7)
    int ortbeton = 0;        // 1: an in-situ concrete stage exists
    int kappenseite = 0;     // type 7: non-zero builds the cap unmirrored
    int zwischenpunkte = 0;  // subdivision points in the outlines of types 1, 2 and 5
    int ibeton = 0;          // concrete grade index
    int iaufbeton = 0;       // concrete grade index of the topping; 0: none
    int istahl = 0;          // reinforcing-steel index
    double werte[kMquerWerte] = {};
    int nausp = 0;  // holes, at most 5
    int ausptyp[5] = {};  // 0 circle, 1 rectangle, 2 polygon, 3 polygon relative to an outline point
    int auspanz[5] = {};  // points of a polygon hole
    double auspwerte[5][20] = {};
    int nkant = 0;  // edge-reinforcement rows, at most 20
    int kantinfo = 0;
    int kstahl[20] = {};
    int kwert2[20] = {};
    int kgruppe[20] = {};  // 0 none, 1 bottom (A_S,u), 2 top (A_S,o)
    int kstab[20] = {};    // bar index in the DIN 488 list
    int kwert5[20] = {};
    int kwert6[20] = {};
    double ke[20] = {};   // bar spacing e (cm)
    double kas[20] = {};  // reinforcement area A_s (cm²)
    double kc0[20] = {};  // cover c_0 (cm)
    double kwert9[20] = {};
    double kwert10[20] = {};
    int nstab = 0;  // single bars, at most 20
    int stabi1[20] = {};
    int stabi2[20] = {};
    int stabi3[20] = {};
    double stab1[20] = {};
    double stab2[20] = {};
    double stab3[20] = {};
    double stab4[20] = {};
    double stab5[20] = {};
    int balken = 0;  // 1 beam section, 0 slab section
    int schub4 = 0;
    int schub9 = 0;
    int schub5 = 0;
    int schub6 = 0;
    double cottheta = 0.0;  // cot theta of the struts; 0: variable inclination
    double schub8 = 0.0;
    int ntors = 0;  // torsion box points, at most 20
    double ytors[20] = {};
    double ztors[20] = {};
    double teff = 0.0;  // wall thickness of the torsion box (cm)
    int nkriech = 0;    // creep and shrinkage rows, at most 20
    int zement = 0;     // 0 slow, 1 normal, 2 rapid hardening
    int rh[20] = {};    // relative humidity (%)
    double tks[20] = {};
    double dphi[20] = {};
    double deps[20] = {};
    double t0[20] = {};
    double ts[20] = {};
    int kriechmodell = 0;  // 0 "Heft 525", 1 "DIN Fb 102", 2 "DIN 1045-1"

    bool operator==(const CMquer&) const = default;

    // Resets dimensions, materials, holes, rows and parameters; keeps the
    // name, ortbeton, the hole point counts, hole values after the fourth,
    // the torsion points, schub9 and kriechmodell.
    void Loeschen();

    // Reads (mode 1) or writes (mode -1) the record in the kernel's text
    // format at the file's position. Returns 0; -1 when a read is refused
    // (truncated or garbled text, or a count beyond the arrays: a message is
    // shown and the record stays as it was) or a write is refused (a count
    // beyond the arrays: message, nothing written). anzUnten and anzOben
    // receive the number of edge rows of group 1 and 2 (both 1 for type 7);
    // without a file nothing happens.
    int Datei(FILE* f, int modus, int& anzUnten, int& anzOben);
    // Datei's reading, silent: a refusal returns -1 with its message in fehler.
    int ReadFromFile(FILE* f, std::string& fehler, int& anzUnten, int& anzOben);

    // Modulus E_cm of the concrete (MN/m²).
    double HoleEModul() const;

    // Sets the topping (grade, thickness d) of types 1, 2 and 5 and returns
    // the grade; other types: nothing, -1.
    int SetzeAufbeton(int grade, double d);

    // c_0 of the last top row (bdo) and bottom row (bdu); 0 when there is none.
    void HoleZeichnungsWerte2(double& bdo, double& bdu) const;

    // Absolute outline coordinates for dimension lines (types 1 and 2);
    // other types leave out untouched. -1 when the record's counts are refused.
    int HoleZeichnungsWerte(double* out5) const;

    // Mirrors a T-beam: swaps its dimension pairs and moves edge row 5 to 6.
    void SpiegelnPlattenbalken();

    // Gross section values of the outline (topping excluded) with its holes.
    // -1 with a message when the record's counts are refused.
    int Querschnittswerte(QuerWerteRec& rec, int zwischenpunkte) const;

    // A_0, perimeter u, sum s/t_eff, I_T of the torsion box and the two
    // partial areas of a T-beam or I-section. -1 with a message when refused.
    int TorsionsWerte(double* out6, int zwischenpunkte) const;

    // Pen list of the section: points and codes (1 new line, 2 new hole,
    // 0 continue; 1101, 1201, 2301, 2401 start the cap's devices), and the
    // companion values. The arrays need kZeichenMaxEintraege entries.
    // -1 with a message when the record's counts are refused.
    int ZeichenUmriss(int& anzahl, double* y, double* z, int* codes, double* begleit, int zwischenpunkte) const;

    // Empty when every count lies within the record's arrays, otherwise the
    // message that names the first offending count.
    std::string CheckCounts() const;

    // The record's description in the open report document: type, concrete
    // and its material values, corner coordinates, holes, shear parameters,
    // torsion box, edge reinforcement (rows of at least 0.001 cm²), creep and
    // shrinkage, gross section values (cm up to 100 cm², else m), topping;
    // for a cap (type 7) its road-safety devices and polygons instead of the
    // material, hole and section tables. 0; -1 when the library could not
    // end a table, or when the record's counts are refused (message shown,
    // nothing written).
    int BeschreibungRtf(CRtfOutput& out = CRtfOutput::Library()) const;
};

// One paragraph with the material values of a concrete (MN/m²): E-modulus,
// f_ck, f_cd, f_cm, f_ctm and the two fractiles. Returns 0.
int BetonKennwerteRtf(int ibeton, int norm, int fertigteil, int kriechmodell,
                      CRtfOutput& out = CRtfOutput::Library());
