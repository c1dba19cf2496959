#pragma once
// The results of one flight and one landing as the outside stairs calculation
// writes them under "result" ("laufgruppe" and "podestgruppe"), read into plain
// records: numbers as the document holds them, presence flags, and not-zero
// flags that decide which parts the result tree shows.
#include <string>

#include "qvdom/qvdom.h"

// The value a shear number keeps when neither its name nor its older name is
// in the document: the tree shows such a value as not available.
constexpr double kSchubFehltLauf = -909928.0;
constexpr double kSchubFehltPode = -9932221.0;

// Shear check at one support: design shear force and the three resistances
// kN/m, shear reinforcement cm²/m.
struct StovSchubResult {
    // Reads "ved", "vrd1", "vrd2", "vrd3" (or, when "ved" is absent, the older
    // "vsd", "vrdct", "vrdmax", "vrdsy") with the default missing, and "asw".
    void Read(QVDOMHANDLE element, double missing);

    bool bVorhanden = false;  // the support's element was there
    double ved = 0, vrd1 = 0, vrd2 = 0, vrd3 = 0;
    double asw = 0;
};

// Crack check at one point: for load ("last") and for restraint ("zwang").
// Each number has a flag that says whether the document held it.
struct StovRissResult {
    // Fills the point from its element; without an element nothing changes
    // (the member reader resets the point before).
    void Read(QVDOMHANDLE element);
    void Reset() { *this = StovRissResult(); }

    bool bVorhanden = false;
    bool bLast = false;
    double last_m_quasistaendig = 0;  // kNm
    double last_sigma_s = 0;          // N/mm²
    double last_ds1_stern = 0;        // mm
    double last_ds1 = 0;              // mm
    bool bZwang = false;
    std::string zwang_typ;
    double zwang_sigma_s = 0;    // N/mm²
    double zwang_ds1_stern = 0;  // mm
    double zwang_ds1 = 0;        // mm
    double zwang_asz = 0;        // cm²

    bool has_last_m_quasistaendig = false, has_last_sigma_s = false, has_last_ds1_stern = false,
         has_last_ds1 = false;
    bool has_zwang_sigma_s = false, has_zwang_ds1_stern = false, has_zwang_ds1 = false, has_zwang_asz = false;
};

// Fire check at one point of a member.
struct StovBrandStelle {
    // Resets the point; with an element marks it present and reads it.
    void Read(QVDOMHANDLE element);
    void Reset() { *this = StovBrandStelle(); }

    bool bVorhanden = false;
    std::string ort;   // interior or exterior member, as stored
    std::string expo;  // exposure class, as stored
    std::string fwk;   // fire-resistance class, as stored
    double mdfi = 0;             // kNm
    double ausnutzungsgrad = 0;  // ratio
    double t_crit = 0;           // °
    double u_min = 0;            // cm

    bool has_mdfi = false, has_ausnutzungsgrad = false, has_t_crit = false, has_u_min = false;
};

// Fire results of one member: up to ten points, looked for under every member.
struct StovBrandResult {
    enum Stelle {
        kFeld = 0,
        kObenRechts,
        kUntenLinks,
        kOhneStov,
        kMitStov,
        kMxr,
        kMxm,
        kMym,
        kMdrill1,
        kMdrill2,
        kStellen
    };
    // Element names of the points, in the order above.
    static const char* const kNames[kStellen];

    // Resets the ten points; with an element ("brand") marks the results
    // present and reads each point from its child.
    void Read(QVDOMHANDLE element);
    void Reset() { *this = StovBrandResult(); }

    bool bVorhanden = false;
    StovBrandStelle stelle[kStellen];
};

// One flight ("laufgruppe"). Reinforcement cm²/m, reactions kN/m.
struct StovLaufResult {
    enum RissPunkt { kRissFeld = 0, kRissEinspannungUnten, kRissEinspannungOben, kRissPunkte };

    // Resets the record and fills it from the element.
    void Read(QVDOMHANDLE element);

    std::string bezeichnung;
    bool bBiegung = false;
    double feld_as1 = 0, feld_as2 = 0;
    bool bEinspannungUnten = false;
    double einspannung_unten_as1 = 0, einspannung_unten_as2 = 0;
    bool bEinspannungOben = false;
    double einspannung_oben_as1 = 0, einspannung_oben_as2 = 0;
    double as_min = 0;  // "duktilitaet": kept, not shown
    bool bAuflager = false;
    double unten_g = 0, unten_q = 0, oben_g = 0, oben_q = 0;
    bool bSchub = false;
    StovSchubResult schub_unten, schub_oben;
    bool bRisse = false;
    StovRissResult risse[kRissPunkte];
    StovBrandResult brand;
};

// One landing ("podestgruppe"), in up to two models: with and without the
// flight (supported left and right), and as a plate supported at the side
// and at the back. Reinforcement cm²/m, reactions kN/m.
struct StovPodeResult {
    enum RissPunkt {
        kRissOhneLauf = 0,
        kRissMitLauf,
        kRissMxRand,
        kRissMxMitte,
        kRissMyMitte,
        kRissM1Drill,
        kRissM2Drill,
        kRissPunkte
    };
    // Element names of the crack points, in the order above.
    static const char* const kRissNames[kRissPunkte];

    // Resets the record and fills it from the element.
    void Read(QVDOMHANDLE element);
    // Resets the seven crack points.
    void ResetRisse();

    std::string bezeichnung;
    bool bBiegung = false, bAuflager = false, bSchub = false;
    double as_min = 0;  // "duktilitaet": kept, not shown

    bool bMitOhneLauf = false;
    bool bOhneLauf = false;
    double ohne_lauf_as1 = 0, ohne_lauf_as2 = 0;
    bool bMitLauf = false;
    double mit_lauf_as1 = 0, mit_lauf_as2 = 0;
    bool bAuflagerOhneLauf = false;
    double g_ohne = 0, q_ohne = 0;
    bool bAuflagerMitLauf = false;
    double g_links_mit = 0, q_links_mit = 0, g_rechts_mit = 0, q_rechts_mit = 0;
    bool bSchubOhneLauf = false;
    StovSchubResult schub_ohne_lauf;
    bool bSchubLinksRechts = false;
    StovSchubResult schub_links, schub_rechts;

    bool bPlatte = false;
    bool bMxRand = false;
    double mx_rand_as1 = 0, mx_rand_as2 = 0;
    bool bMxMitte = false;
    double mx_mitte_as1 = 0, mx_mitte_as2 = 0;
    bool bMyMitte = false;
    double my_mitte_as1 = 0, my_mitte_as2 = 0;
    bool bM1Drill = false;
    double m1_drill_as1 = 0, m1_drill_as2 = 0;
    bool bM2Drill = false;
    double m2_drill_as1 = 0, m2_drill_as2 = 0;
    bool bAuflagerPlatte = false;
    double seitlich_g = 0, seitlich_q = 0, hinten_g = 0, hinten_q = 0;
    bool bSchubPlatte = false;
    StovSchubResult schub_seitlich, schub_hinten;

    bool bRisse = false;
    StovRissResult risse[kRissPunkte];
    StovBrandResult brand;

private:
    // The parts of Read, each for one element under the landing's group.
    void readBending(QVDOMHANDLE biegung);
    void readSupports(QVDOMHANDLE auflager);
    void readShear(QVDOMHANDLE schub);
};
