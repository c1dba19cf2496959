#pragma once
// The checks of a corbel position's result as the corbel calculation writes
// them under "result" and the module reads them back: the corbel
// ("konsole") and the notched beam end ("balken"), each check group with a
// flag that says it was in the document, and the codes under which the
// result tree lists them. Forces kN, areas cm², bar counts, angles degrees,
// stresses MN/m². The result sketches draw from them.
#include <string>

// The codes of the result tree's entries; the result sketches draw the
// check whose code is selected.
enum BralResultCode : int {
    kResultKonsole = 0x10000,  // folder "Konsole"
    kResultKonsoleZugband = 0x10001,
    kResultKonsoleDruckstrebe = 0x10002,
    kResultKonsoleAuflager = 0x10003,
    kResultKonsoleBuegel = 0x10004,
    kResultBalken = 0x20000,  // folder "Balken"
    kResultBalkenZugband = 0x20001,
    kResultBalkenDruckstrebe = 0x20002,
    kResultBalkenBuegel = 0x20003,
    kResultBalkenAufhaengung = 0x20004,
};

// One tie: force, required area, bar count and provided area.
struct BralTie {
    double z = 0;    // kN
    double as = 0;   // cm², required
    int n = 0;       // bars of the chosen diameter
    double asv = 0;  // cm², provided
};

struct BralStrut {
    double neigung = 0;      // degrees
    double aufzunehmen = 0;  // kN, force to carry
    double aufnehmbar = 0;   // kN, force the strut can carry
    double ausnutzung = 0;   // aufzunehmen / aufnehmbar, 0 when nothing can be carried
    double im_balken = 0;    // kN, beam only
};

struct BralBearing {
    double vorh_sigma = 0;  // MN/m², under the bearing plate
    double zul_sigma = 0;   // MN/m²
    double ausnutzung = 0;  // vorh_sigma / zul_sigma, 0 when nothing is allowed
};

struct BralStirrups {
    int richtung = 0;  // 1 vertical, anything else horizontal
    double as_vertikal = 0;
    int n_vertikal = 0;
    double asv_vertikal = 0;
    double as_horizontal = 0;
    int n_horizontal = 0;
    double asv_horizontal = 0;
};

// The corbel's checks ("konsole").
struct BralKonsoleResult {
    std::string typ;
    bool bZugband = false;  // "zuggurt" or "zugband"
    bool bDruckstrebe = false;
    bool bAuflager = false;
    bool bBuegel = false;
    BralTie oben, unten, aufhaengung;  // the tension tie's three layers
    BralStrut druckstrebe;
    BralBearing auflager;
    BralStirrups buegel;
};

// The notched beam end's checks ("balken").
struct BralBalkenResult {
    std::string typ;
    bool bZugband = false;  // "zuggurt" or "zugband"
    bool bDruckstrebe = false;
    bool bBuegel = false;
    bool bAufhaengung = false;
    BralTie oben, unten, unten_balken;  // the tension chord's three layers
    BralStrut druckstrebe;
    BralStirrups buegel;
    BralTie aufhaengung;
};
