/*
 * Fills calculation records with ready-made cross-sections for tests and turns a filled record
 * into a document. A position filler sets materials, dimensions, outline, edge bars and shear box
 * in turn, and ends in SetCollectives, which replaces earlier loads. The variants start from a
 * complete position and overwrite parts of it, so their own assignments must follow the base call.
 * Lengths are in cm, with z 0 at the bottom of the polygonal sections and negative upwards.
 * MakeDocument comes last, because it writes out what the record holds by then.
 */
#include "rovacalc/tests/RovaTestPositions.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "geometry/Angles.h"

namespace rova_test {
namespace {

void Materials(CRovaCalcData& d) {
    d.rec.ein.m_Norm = RovaCodeOf(1);
    d.rec.ein.m_BetonID = 4;
    d.rec.ein.m_BiegeStahlID = 1;
    d.rec.ein.m_SchubStahlID = 1;
    d.rec.ein.m_TabEingabe = 1;
    d.rec.ein.m_TabNachweis = 1;
}

// Replaces both dimension lists, so a filler calls it before anything that appends to them, as
// Round does. The names get one empty entry per value in masse; a circle passes none and ends with
// no names.
void Dimensions(CRovaCalcData& d, std::initializer_list<double> masse, std::initializer_list<double> linien) {
    d.rec.ein.m_MassLiniendaten.clear();
    for (double v : masse) d.rec.ein.m_MassLiniendaten.emplace_back(v);
    d.rec.ein.m_Liniendaten.clear();
    for (double v : linien) d.rec.ein.m_Liniendaten.emplace_back(v);
    d.rec.ein.m_Namen.assign(masse.size(), std::string());
}

// A box of wall thickness t inside the outline y1..y2, z1..z2 (kernel
// coordinates: z 0 at the bottom, negative upwards).
void Box(CRovaCalcData& d, double y1, double y2, double z1, double z2, double t) {
    // The corners lie on the centre line of the wall, t / 2 inside the outline. For 30 x 50 with t
    // = 9 that gives y = -10.5 and 10.5, z = -4.5 and -45.5. They run bottom left, top left, top
    // right, bottom right, the order of the outline points.
    d.rec.ein.m_SchubTeff = t;
    d.rec.ein.m_SchubPX = {y1 + t / 2, y1 + t / 2, y2 - t / 2, y2 - t / 2};
    d.rec.ein.m_SchubPY = {z1 - t / 2, z2 + t / 2, z2 + t / 2, z1 - t / 2};
    d.rec.ein.m_nSchubPunkte = 4;
    d.rec.ein.m_Schub = 1;
}

// Approximates the circle by a regular polygon of 20 sides around the origin, with a second one t
// / 2 further in as the centre line of the shear box.
void Round(CRovaCalcData& d, double diameter, double t) {
    const double r = diameter / 2;
    // Each side spans 18 degrees, so its length is 2 r sin(9°): a diameter of 50 gives 7.82.
    const double chord = 2 * r * std::sin(kPi / 20);
    std::vector<double> linien(20, chord);
    // Appended behind the diameters that Dimensions stored: a circle ends with 21 values, a ring
    // with 22. Calling Dimensions afterwards would drop the chords.
    d.rec.ein.m_Liniendaten.insert(d.rec.ein.m_Liniendaten.end(), linien.begin(), linien.end());
    d.rec.ein.m_SchubTeff = t;
    d.rec.ein.m_SchubPX.clear();
    d.rec.ein.m_SchubPY.clear();
    for (int j = 0; j < 20; ++j) {
        // Point 0 is (0, r), the lowest one as z is negative upwards; the negative angle then
        // leads towards negative y, so point 5 is (-r, 0).
        d.rec.ein.m_Punkte.push_back({r * std::sin(-j * kPi / 10), r * std::cos(-j * kPi / 10)});
        d.rec.ein.m_SchubPX.push_back((r - t / 2) * std::sin(-j * kPi / 10));
        d.rec.ein.m_SchubPY.push_back((r - t / 2) * std::cos(-j * kPi / 10));
    }
    d.rec.ein.m_nSchubPunkte = 20;
    d.rec.ein.m_Schub = 1;
    d.rec.ein.m_Rand.clear();
    for (int k = 0; k < 20; ++k) d.rec.ein.m_Rand.push_back(Edge(k, 1, 0, 5, 16, 2.01, 4.2, 0.0));
}

}  // namespace

// Keeps the collectives, the load rows and the count in step, replacing what an earlier call
// stored. Number n serves as row number, load case and collective at once, which ties each row to
// its own collective.
void SetCollectives(CRovaCalcData& d, const std::vector<CRovaCalcData::RovaLasten>& kollektive) {
    // Design values: every load row is a collective of its own.
    d.rec.ein.m_Belastungsart = 1;
    d.rec.ein.m_RovaLastdaten = kollektive;
    d.rec.ein.m_GridLastdaten.clear();
    for (const CRovaCalcData::RovaLasten& k : kollektive) {
        CRovaCalcData::GridLasten row;
        row.Nummer = k.Nummer;
        row.Lastfall = k.Nummer;
        row.Lastkollektiv = k.Nummer;
        row.Gruppe = k.Gruppe;
        row.Lasttext = k.Lasttext;
        const auto from = k.Werte();
        const auto to = row.Werte();
        // Both Werte() return pointers to the members, so this copies value by value and relies on
        // the two types listing them in the same order. The check switches stay with the
        // collective alone.
        for (std::size_t i = 0; i < from.size(); ++i) *to[i] = *from[i];
        d.rec.ein.m_GridLastdaten.push_back(row);
    }
    d.rec.ein.m_nKollektive = static_cast<int>(kollektive.size());
}

CRovaCalcData::RovaLasten Collective(int nummer, int gruppe, const std::string& text, const Werte& werte,
                                 const Schalter& schalter) {
    CRovaCalcData::RovaLasten k;
    k.Nummer = nummer;
    k.Gruppe = gruppe;
    k.Lasttext = text;
    const auto w = k.Werte();
    // Written through pointers to the members of k; the order of the array decides which member a
    // number reaches.
    for (std::size_t i = 0; i < w.size(); ++i) *w[i] = werte[i];
    const auto s = k.Schalter();
    for (std::size_t i = 0; i < s.size(); ++i) *s[i] = schalter[i];
    return k;
}

// The bar index has to fit the diameter, as nothing here compares them: the callers pass 2 for 10
// mm, 3 for 12 mm, 5 for 16 mm, 6 for 20 mm and 7 for 25 mm.
CRovaCalcData::QData::S_Rand Edge(int kante, int eigenschaft, int verteilung, int stabIndex, int durchmesser_mm,
                              double as_cm2, double c_cm, double abstand_cm, int modus) {
    CRovaCalcData::QData::S_Rand r;
    r.kante = kante;
    r.eigenschaft = eigenschaft;
    r.verteilung = verteilung;
    r.durchmesserIndex = stabIndex;
    r.durchmesser = durchmesser_mm;
    r.as = as_cm2;
    r.c = c_cm;
    r.abstand = abstand_cm;
    r.modus = modus;
    // As the dialog counts them: bars at the corners 2, spread bars as many
    // as their area holds bars of the diameter (DIN 488-2 Table 2 areas,
    // as the material database holds them), one otherwise.
    static const std::pair<int, double> kFlaechen[] = {{6, 0.283},  {8, 0.503},  {10, 0.785}, {12, 1.13},
                                                       {14, 1.54},  {16, 2.01},  {20, 3.14},  {25, 4.91},
                                                       {28, 6.16},  {32, 8.04},  {40, 12.57}};
    r.anzahl = verteilung == 3 ? 2 : 1;
    for (const auto& [dm, a1] : kFlaechen)
        if (verteilung == 4 && dm == durchmesser_mm) r.anzahl = std::max(1, static_cast<int>(std::lround(as_cm2 / a1)));
    return r;
}

void TwoActions(CRovaCalcData& d) {
    d.SetLoadCombinationOfCode();
    d.m_lkData.lastfaelle = {{1, 1}, {2, 2}};
    // Two fresh entries, so nothing of earlier actions survives; only the second one gets a group
    // index below.
    d.m_lkData.einwirkungen.assign(2, CLKData::LK_EinwType());
    d.m_lkData.einwirkungen[0].einw = 1;
    d.m_lkData.einwirkungen[1].einw = 2;
    d.m_lkData.einwirkungen[1].indexGruppe = d.m_lkData.einwirkungen[1].indexGruppeHHHH = 1;
    // Each action's load cases as forming the combinations writes them.
    d.m_lkData.einwirkungen[0].lastfaelle = "1 ";
    d.m_lkData.einwirkungen[1].lastfaelle = "2 ";
}

void Rectangle(CRovaCalcData& d, double b, double h) {
    Materials(d);
    d.rec.ein.m_Querschnitt = CRovaCalcData::kRechteck;
    // The dimensions are height before width, while the four lengths follow the outline from the
    // bottom left corner: left, top, right, bottom. Edges count from 0 in that order, which makes
    // 3 the bottom and 1 the top.
    Dimensions(d, {h, b}, {h, b, h, b});
    d.rec.ein.m_Punkte = {{-b / 2, 0}, {-b / 2, -h}, {b / 2, -h}, {b / 2, 0}};
    // c = 3.5 cm with a 20 mm bar: axis distance 4.5 cm.
    d.rec.ein.m_Rand = {Edge(3, 1, 4, 6, 20, 9.42, 3.5, 10.0), Edge(1, 2, 3, 3, 12, 2.26, 3.9, 0.0)};
    // The wall of 9 cm is twice the axis distance 4.5 cm, so the centre line of the box runs at
    // the height of the bars.
    Box(d, -b / 2, b / 2, 0, -h, 9.0);
    SetCollectives(d, {Collective(1, 0, "Volllast", {0, 0, 120, 5, 180, 0, 0, 0}, {1, 1, 1, 1, 1, 1})});
}

void TBeam(CRovaCalcData& d) {
    Materials(d);
    d.rec.ein.m_Querschnitt = CRovaCalcData::kPlattenbalken;
    // hpl, hvl, hs, bpl, bvl, bsl, bs, bsr, bvr, bpr, hvr, hpr
    Dimensions(d, {20, 0, 50, 35, 0, 0, 30, 0, 0, 35, 0, 20}, {50, 0, 35, 20, 100, 20, 35, 0, 50, 30});
    // The repeated points produce the zero edges of the missing haunches. They must stay, since
    // they keep the top at edge 4 and the bottom at edge 9.
    d.rec.ein.m_Punkte = {{-15, 0},  {-15, -50}, {-15, -50}, {-50, -50}, {-50, -70},
                          {50, -70}, {50, -50},  {15, -50},  {15, -50},  {15, 0}};
    d.rec.ein.m_Rand = {Edge(9, 1, 4, 7, 25, 19.63, 3.5, 6.8), Edge(4, 2, 4, 2, 10, 5.50, 3.0, 15.0)};
    Box(d, -15, 15, 0, -70, 9.0);
    SetCollectives(d, {
        Collective(1, 0, "1.35 g + 1.5 q", {0, 0, 230, 12, 420, 0, 0, 0}, {1, 1, 1, 0, 0, 0}),
        Collective(2, 3, "g + 0.5 q", {0, 0, 140, 6, 250, 0, 0, 0}, {0, 0, 0, 1, 1, 1}),
    });
}

void NarrowWebTBeam(CRovaCalcData& d) {
    TBeam(d);
    // Index 6 is bs, 3 and 9 are bpl and bpr in the list that TBeam stores, so TBeam has to run
    // first.
    d.rec.ein.m_MassLiniendaten[6] = 15.0;
    d.rec.ein.m_MassLiniendaten[3] = d.rec.ein.m_MassLiniendaten[9] = 42.5;
}

void SiaTorsionRectangle(CRovaCalcData& d, int divisor, double teff) {
    Rectangle(d, 30.0, 60.0);
    // Rectangle has just set code 1 through Materials, so the code is replaced only now.
    d.rec.ein.m_Norm = RovaCodeOf(2);
    d.rec.ein.m_SchubDm = divisor;
    d.rec.ein.m_SchubTeff = teff;
    d.rec.kept.m_SchubTheta = 1.0;
    // With teff = 10 the corners lie at y = -10 and 10, z = -5 and -55. The point count and the
    // shear flag remain those that Rectangle set through Box.
    const double m = 15.0 - teff / 2, t = teff / 2;
    d.rec.ein.m_SchubPX = {-m, -m, m, m};
    d.rec.ein.m_SchubPY = {-t, t - 60.0, t - 60.0, -t};
    SetCollectives(d, {Collective(1, 0, "Torsion", {0, 0, 20, 52, 150, 0, 0, 0}, {0, 1, 0, 0, 0, 0})});
}

void Circle(CRovaCalcData& d, double diameter) {
    Materials(d);
    d.rec.ein.m_Querschnitt = CRovaCalcData::kKreis;
    Dimensions(d, {}, {diameter});
    Round(d, diameter, 8.0);
    SetCollectives(d, {Collective(1, 0, "Stütze", {-800, 0, 40, 0, 90, 30, 0, 0}, {1, 0, 1, 0, 1, 1})});
}

void Ring(CRovaCalcData& d, double outer, double inner) {
    Materials(d);
    d.rec.ein.m_Querschnitt = CRovaCalcData::kKreisring;
    Dimensions(d, {}, {outer, inner});
    // The wall is that of the ring itself, which puts the centre line at the mean radius: 80
    // outside and 50 inside give t = 15 and a radius of 32.5.
    Round(d, outer, (outer - inner) / 2);
    SetCollectives(d, {Collective(1, 0, "Mast", {-500, 0, 30, 0, 150, 0, 0, 0}, {1, 0, 1, 0, 1, 0})});
}

void Plate(CRovaCalcData& d) {
    Materials(d);
    d.rec.ein.m_Querschnitt = CRovaCalcData::kPlatte;
    d.rec.ein.m_Flaebem = 1;
    Dimensions(d, {20, 100}, {20, 100, 20, 100});
    d.rec.ein.m_Punkte = {{-50, 0}, {-50, -20}, {50, -20}, {50, 0}};
    // Bars of 10 mm every 20 cm are five on the 100 cm strip: 5 x 0.785 = 3.93 cm².
    d.rec.ein.m_Rand = {Edge(3, 1, 4, 2, 10, 3.93, 3.0, 20.0), Edge(1, 2, 4, 2, 10, 3.93, 3.0, 20.0)};
    Box(d, -50, 50, 0, -20, 6.0);
    d.rec.ein.m_durch_unten_u = d.rec.ein.m_durch_unten_v = 3;  // 12 mm
    d.rec.ein.m_abst_unten_u = 15.0;
    // In plate mode the eight values start with vx, vy: "Feld" has shear 60 and 20 with moments
    // 45, 15 and 5, "Scheibe" has membrane forces -150, -50 and 10.
    SetCollectives(d, {
        Collective(1, 0, "Feld", {60, 20, 0, 0, 0, 45, 15, 5}, {0, 1, 1, 0, 0, 0}),
        Collective(2, 0, "Scheibe", {0, 0, -150, -50, 10, 25, 10, 0}, {0, 0, 1, 0, 0, 0}),
    });
}

// Returns the document open, so closing it is up to the caller; 0 means that saving failed.
QVDOMHANDLE MakeDocument(CRovaCalcData& d, const std::string& path) {
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    // The default name is stored in the data too, before WriteData, so that record and document
    // agree.
    if (d.m_moduleName.empty()) d.m_moduleName = "B1";
    QVDOM_SetString(root, "progname", "ROVA");
    QVDOM_SetString(root, "modulename", d.m_moduleName);
    QVDOM_SetString(root, "version", "7.10");
    d.m_hDoc = doc;
    d.WriteData(doc);
    if (!path.empty() && !QVDOM_SaveDocAs(doc, path)) {
        QVDOM_CloseDoc(doc);
        return 0;
    }
    return doc;
}

}  // namespace rova_test
