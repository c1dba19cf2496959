// The design record's pictures: the sketch of the design section, and the
// strain and stress diagrams of its computed check drawn over the section
// the check stored in its graphics slot.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "kernel/CSPANNBETONBEMESSUNG.h"
#include "kernel/DrawAxis.h"
#include "kernel/DrawColors.h"
#include "kernel/KernelDraw.h"
#include "kernel/KernelHelpers.h"
#include "lingora/lingora.h"

namespace {

using Dia = CSPANNBETONBEMESSUNG::Diagramm;

// Type codes of the core's groups.
constexpr int kTypUmriss = -1;
constexpr int kTypAufbeton = -2;
constexpr int kTypLochGrenze = -10;  // holes: -11 and below
constexpr int kTypStab = 1;
constexpr int kTypSpannSV = 2;

// Radii of the dots (device units) and the corners of the 18-gon that
// marks an unbonded tendon without strands.
constexpr int kPunktRadius = 2;
// Device units between a corner of the outline and its number.
constexpr int kPunktAbstand = 3;
// A point number kept clear of bars and other numbers moves away from its
// corner in these steps, this far at most (device units).
constexpr int kWegSchritt = 2;
constexpr int kMaxWeg = 40;
constexpr int kSpannRadius = 4;
constexpr int kEckenSpannglied = 18;
constexpr double kSpannRadiusCm = 4.5;
// Labels: values below this in magnitude are not written.
constexpr double kMinWert = 0.1;
// Tendon numbers start here; label offsets of the two tendon marks.
constexpr int kErsteSpanngliedNummer = 201;
// Colour bands: above this range of whole stresses the step grows.
constexpr int kBaender = 20;
// Stresses beyond this (MN/m²) are no stresses of a section.
constexpr double kMaxSpannung = 1.0e6;

// A rounded device coordinate; values beyond the range of a picture land at its edge.
int Rnd(double v) { return RoundToInt(std::clamp(v, -1.0e8, 1.0e8)); }

std::string Translate(const char* german) {
    return LINGORA_Translate("QVI Ausgabe", "kostra_o_dravik", "GrafikQuer", german);
}

// Device points of n section points given as -y (u) and z.
std::vector<POINT> Punkte(const double* u, const double* z, int n, int x0, int y0, double s) {
    std::vector<POINT> p(static_cast<std::size_t>(std::max(0, n)));
    for (int i = 0; i < n; ++i) p[static_cast<std::size_t>(i)] = {x0 + Rnd(s * u[i]), y0 + Rnd(s * z[i])};
    return p;
}

bool Ueberlappen(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Whether the point lies inside the closed polygon (even-odd rule).
bool InPolygon(const std::vector<POINT>& polygon, POINT p) {
    bool inside = false;
    for (std::size_t i = 0, k = polygon.size() - 1; i < polygon.size(); k = i++) {
        const POINT& a = polygon[i];
        const POINT& b = polygon[k];
        if ((a.y > p.y) != (b.y > p.y) &&
            p.x < a.x + static_cast<double>(b.x - a.x) * (p.y - a.y) / static_cast<double>(b.y - a.y))
            inside = !inside;
    }
    return inside;
}

void Flaeche(HDC hdc, const std::vector<POINT>& p, COLORREF colour) {
    FillPolygon(hdc, p.data(), static_cast<int>(p.size()), colour);
}

COLORREF Blau(int c) { return RGB(c, c, 255); }
COLORREF Rot(int c) { return RGB(255, c, c); }
int Ton(int v) { return (std::abs(v) * 10) % 256; }

}  // namespace

void CSPANNBETONBEMESSUNG::Diagramm::Groesse(int n, int nPolygon) {
    const auto punkte = static_cast<std::size_t>(std::max(0, n));
    m_int.assign(punkte, 0);
    for (int r = 0; r < kZeilen; ++r) {
        const bool schnitt = r == kSchnittU || r == kSchnittZ;
        m_werte[r].assign(schnitt ? 2 * static_cast<std::size_t>(std::max(0, nPolygon)) : punkte, 0.0);
    }
}

int CSPANNBETONBEMESSUNG::HoleGruppeKopie(int typ, int& anzahl, int gruppe) const {
    anzahl = 0;
    if (gruppe < 0 || gruppe >= kMaxGruppen) return -1;
    anzahl = m_Nqgr[gruppe];
    if (m_Typgr[gruppe] != typ) return -1;
    return m_Indgr[gruppe] - 1;
}

int CSPANNBETONBEMESSUNG::SchneidePolygon(const double* y, const double* z, const double* w, double* yOut,
                                          double* zOut, int n) {
    if (n <= 1) return 0;
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const int p = i == 0 ? n - 1 : i - 1;
        if (w[p] * w[i] < 0.0) {
            const double t = w[p] / (w[p] - w[i]);
            yOut[m] = y[p] + (y[i] - y[p]) * t;
            zOut[m] = z[p] + (z[i] - z[p]) * t;
            ++m;
        }
        if (w[i] >= 0.0) {
            yOut[m] = y[i];
            zOut[m] = z[i];
            ++m;
        }
    }
    return m;
}

int CSPANNBETONBEMESSUNG::ZeichneQuerschnitt(HDC hdc, const RECT& r, int a) const {
    const int n = std::min(m_NeckF, kMaxUmriss);
    if (n < 2) return 0;
    double umin = 1e10, umax = -1e10, zmin = 1e10, zmax = -1e10;
    for (int j = 0; j < n; ++j) {
        umin = std::min(umin, -m_YquerF[j]), umax = std::max(umax, -m_YquerF[j]);
        zmin = std::min(zmin, m_ZquerF[j]), zmax = std::max(zmax, m_ZquerF[j]);
    }
    const double s = std::min((r.right - r.left - 2 * a) / (umax - umin), (r.bottom - r.top - 2 * a) / (zmax - zmin));
    if (!std::isfinite(s) || s <= 0.0) return 0;
    const int x0 = a + (r.right - r.left - 2 * a) / 2 - Rnd(s * (umin + umax) / 2);
    const int y0 = a + ((r.bottom - r.top - 2 * a) - Rnd(s * (zmax - zmin))) / 2 - Rnd(s * zmin);
    auto at = [&](double y, double z) { return POINT{x0 + Rnd(-y * s), y0 + Rnd(z * s)}; };
    auto polygon = [&](const double* y, const double* z, int count) {
        std::vector<POINT> p(static_cast<std::size_t>(std::max(0, count)));
        for (int j = 0; j < count; ++j) p[static_cast<std::size_t>(j)] = at(y[j], z[j]);
        return p;
    };

    // The axes lie in the margins: below and left of the area the section fills.
    DrawAxisWithTicks(hdc, r.left + a, r.top + a, r.right - a, r.bottom - a, x0, kAxisHorizontal, umin, umax, s, 1.0,
                      a, -1, nullptr, nullptr, 0);
    DrawAxisWithTicks(hdc, r.left + a, r.top + a, r.right - a, r.bottom - a, y0, kAxisVertical, zmin, zmax, s, 1.0, a,
                      -1, nullptr, nullptr, 0);

    const int mitteX = (r.right - a) / 2;
    Flaeche(hdc, polygon(m_YquerF, m_ZquerF, n), ColorGrey192);

    // The point numbers stand inside the outline, where the axes' values in
    // the margins never reach, clear of the bars, the tendons and one
    // another: in the corner's quadrant towards the middle of the section,
    // else in another the outline fills, moved away from the corner as far
    // as a free place needs.
    const std::vector<POINT> umriss = polygon(m_YquerF, m_ZquerF, n);
    std::vector<RECT> belegt;
    for (int i = 0; i < std::min(m_NSb, kMaxSb); ++i) {
        const POINT p = at(m_Sb_Y[i], m_Sb_Z[i]);
        belegt.push_back({p.x - kPunktRadius, p.y - kPunktRadius, p.x + kPunktRadius, p.y + kPunktRadius});
    }
    for (int i = 0; i < std::min(m_NSpNV, kMaxNV); ++i) {
        const POINT p = at(m_Nv_y[i], m_Nv_z[i]);
        const int radius = m_Nv_anz[i] != 0.0 ? kSpannRadius : std::max(kSpannRadius, Rnd(kSpannRadiusCm * s));
        belegt.push_back({p.x - radius, p.y - radius, p.x + radius, p.y + radius});
    }
    const POINT mitte = at(-(umin + umax) / 2, (zmin + zmax) / 2);
    for (int j = 0; j < n; ++j) {
        const POINT p = umriss[static_cast<std::size_t>(j)];
        const std::string text = std::to_string(j + 1);
        const int w = MeasureTextWidth(hdc, kLabelHeight, text);
        const int richtungX = p.x < mitte.x ? 1 : -1, richtungY = p.y < mitte.y ? 1 : -1;
        // The label's box in the quadrant (dx, dy), moved by `weg` along x or y.
        auto box = [&](int dx, int dy, int wegX, int wegY) {
            const int x = p.x + dx * (kPunktAbstand + wegX), y = p.y + dy * wegY;
            return RECT{dx > 0 ? x : x - w, dy > 0 ? y : y - kLabelHeight, dx > 0 ? x + w : x,
                        dy > 0 ? y + kLabelHeight : y};
        };
        auto innen = [&](const RECT& b) {
            for (const POINT& c : {POINT{b.left + 1, b.top + 1}, POINT{b.right - 1, b.top + 1},
                                   POINT{b.right - 1, b.bottom - 1}, POINT{b.left + 1, b.bottom - 1}})
                if (!InPolygon(umriss, c)) return false;
            return true;
        };
        auto frei = [&](const RECT& b) {
            return std::none_of(belegt.begin(), belegt.end(), [&](const RECT& r) { return Ueberlappen(r, b); });
        };
        RECT gewaehlt = box(richtungX, richtungY, 0, 0);
        bool gefunden = false, innenGefunden = false;
        for (int weg = 0; weg <= kMaxWeg && !gefunden; weg += kWegSchritt)
            for (const auto [fx, fy] : {std::pair{1, 1}, std::pair{1, -1}, std::pair{-1, 1}, std::pair{-1, -1}}) {
                const int dx = fx * richtungX, dy = fy * richtungY;
                for (const RECT& b : {box(dx, dy, 0, weg), box(dx, dy, weg, 0)}) {
                    if (!innen(b)) continue;
                    if (!innenGefunden) gewaehlt = b, innenGefunden = true;
                    if (frei(b)) {
                        gewaehlt = b, gefunden = true;
                        break;
                    }
                }
                if (gefunden) break;
            }
        belegt.push_back(gewaehlt);
        // Texts stand on their bottom line.
        DrawRotatedText(hdc, gewaehlt.left, gewaehlt.bottom, TA_LEFT, 0.0, kLabelHeight, text, ColorBlack);
    }
    for (int k = 0; k < std::min(m_Nausp, kMaxAusp); ++k)
        Flaeche(hdc, polygon(m_AuspY[k], m_AuspZ[k], std::clamp(m_AuspNpkt[k], 0, kAuspPunkte)), ColorWhite);
    if (std::fabs(m_KernT) > 0.0 && m_NKern > 2) {
        const std::vector<POINT> kern = polygon(m_KernY, m_KernZ, std::min(m_NKern, CSTB3D::kMaxKern));
        DrawPolyline(hdc, kern.data(), -static_cast<int>(kern.size()), ColorGrey128, kLineSolid);
    }
    for (int i = 0; i < std::min(m_NSb, kMaxSb); ++i) {
        const POINT p = at(m_Sb_Y[i], m_Sb_Z[i]);
        FillCircle(hdc, p.x, p.y, kPunktRadius, ColorRed);
    }
    for (int i = 0; i < std::min(m_NSpNV, kMaxNV); ++i) {
        const POINT p = at(m_Nv_y[i], m_Nv_z[i]);
        if (m_Nv_anz[i] != 0.0) {
            FillCircle(hdc, p.x, p.y, kSpannRadius, ColorGrey128);
            DrawNumberLabel(hdc, p.x, p.y, kErsteSpanngliedNummer + i, mitteX, 4);
        } else {
            const int radius = Rnd(kSpannRadiusCm * s);
            std::vector<POINT> ecken(kEckenSpannglied);
            for (int k = 0; k < kEckenSpannglied; ++k) {
                const double w = k * 3.1415927 / 9.0;
                ecken[static_cast<std::size_t>(k)] = {p.x + Rnd(radius * std::cos(w)), p.y + Rnd(radius * std::sin(w))};
            }
            Flaeche(hdc, ecken, ColorWhite);
            DrawNumberLabel(hdc, p.x, p.y, kErsteSpanngliedNummer + i, mitteX, 8);
        }
    }
    // The axis cross ends before the axes' values: the horizontal axis's
    // labels stand below the area, from its line (bottom + a - 3) up by the
    // long tick (2 (a / 4)) and a label's height; the vertical axis's left of it.
    const int ueberWerten = r.bottom - a + a - 3 - 2 * (a / 4) - kLabelHeight - 1;
    DrawLineEx(hdc, x0, y0, std::max(x0 - 2 * a, static_cast<int>(r.left) + a), y0, 2, ColorBlue, kLineSolid);
    DrawLineEx(hdc, x0, y0, x0, std::max(y0, std::min(y0 + 2 * a, ueberWerten)), 2, ColorBlue, kLineSolid);
    FillCircle(hdc, x0, y0, kSpannRadius, ColorBlue);
    return 0;
}

int CSPANNBETONBEMESSUNG::ZeichneQuerschnittGespeichert(HDC hdc, const RECT& r, int slot, int b, int& x0, int& y0,
                                                        double& s) const {
    x0 = y0 = 0;
    s = 0.0;
    if (slot != 0) return -1;  // the record has one slot
    const int gruppen = std::clamp(m_GrafikN, 0, kMaxGruppen);
    // The points of group g: from its first index (the core counts from 1).
    auto punkte = [&](int g, auto&& f) {
        for (int j = 0; j < m_GrafikNpkt[g]; ++j) {
            const int p = m_GrafikIndex[g] - 1 + j;
            if (p >= 0 && p < CSTB3D::kMaxPunkte) f(p);
        }
    };
    double umin = 1e10, umax = -1e10, zmin = 1e10, zmax = -1e10;
    int nPolygon = 0;
    for (int g = 0; g < gruppen; ++g) {
        if (m_GrafikTyp[g] >= 0) continue;
        punkte(g, [&](int p) {
            umin = std::min(umin, -m_GrafikY[p]), umax = std::max(umax, -m_GrafikY[p]);
            zmin = std::min(zmin, m_GrafikZ[p]), zmax = std::max(zmax, m_GrafikZ[p]);
            ++nPolygon;
        });
    }
    if (nPolygon < 2) return -1;
    const double skala = std::min((r.right - 2 * b - r.left) / (umax - umin), (r.bottom - 2 * b - r.top) / (zmax - zmin));
    if (!std::isfinite(skala) || skala <= 0.0) return -1;
    s = skala;
    x0 = r.left + b + (r.right - 2 * b - r.left) / 2 - Rnd(s * (umin + umax) / 2);
    y0 = b + ((r.bottom - 2 * b - r.top) - Rnd(s * (zmax - zmin))) / 2 - Rnd(s * zmin);

    for (int g = 0; g < gruppen; ++g) {
        const int typ = m_GrafikTyp[g];
        if (typ == 0 || m_GrafikIndex[g] <= 0) continue;
        if (typ < 0) {
            COLORREF farbe = 0;
            if (typ == kTypUmriss)
                farbe = RGB(192, 192, 192);
            else if (typ == kTypAufbeton)
                farbe = RGB(0, 155, 0);
            else if (typ < kTypLochGrenze)
                farbe = ColorGrey247;
            else
                continue;  // no polygon group of the core has such a code
            std::vector<POINT> flaeche;
            punkte(g, [&](int p) { flaeche.push_back({x0 + Rnd(-m_GrafikY[p] * s), y0 + Rnd(m_GrafikZ[p] * s)}); });
            Flaeche(hdc, flaeche, farbe);
        } else {
            const int radius = typ < kTypSpannSV ? kPunktRadius : kSpannRadius;
            punkte(g, [&](int p) {
                FillCircle(hdc, x0 + Rnd(-m_GrafikY[p] * s), y0 + Rnd(m_GrafikZ[p] * s), radius, RGB(128, 128, 128));
            });
        }
    }
    return 0;
}

namespace {

bool Leer(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

bool Innen(const RECT& box, const RECT& rahmen) {
    return Leer(rahmen) || (box.left >= rahmen.left && box.right <= rahmen.right && box.top >= rahmen.top &&
                            box.bottom <= rahmen.bottom);
}

// One value to write at a point of the drawing.
struct Beschriftung {
    std::string text;
    int x, v;
    bool links;
};

// The box of a label of width w and height h beside, above or below its
// point, by the place tried (0 the preferred side, 1 the other, 2 above,
// 3 below, 4 and 5 the preferred side a line higher or lower).
RECT LabelBox(const Beschriftung& b, int platz, int w, int h) {
    const int abstand = 4;
    bool links = b.links;
    int oben = b.v - h / 2;
    switch (platz) {
        case 1: links = !links; break;
        case 2: return RECT{b.x - w / 2, b.v - abstand - h, b.x - w / 2 + w, b.v - abstand};
        case 3: return RECT{b.x - w / 2, b.v + abstand, b.x - w / 2 + w, b.v + abstand + h};
        case 4: oben -= h; break;
        case 5: oben += h; break;
        default: break;
    }
    const int l = links ? b.x - abstand - w : b.x + abstand;
    return RECT{l, oben, l + w, oben + h};
}

}  // namespace

void CSPANNBETONBEMESSUNG::DiagrammBeschriftung(HDC hdc, int n, int x0, int y0, int mitteX, double s, const double* u,
                                                const double* z, const double* wert, const int* typ, int slot,
                                                int ganzzahlig, int grau) const {
    if (slot == 0) {
        for (int g = 0; g < std::clamp(m_GrafikN, 0, kMaxGruppen); ++g) {
            if (m_GrafikTyp[g] > kTypLochGrenze) continue;  // holes only
            std::vector<POINT> loch;
            for (int j = 0; j < m_GrafikNpkt[g]; ++j) {
                const int p = m_GrafikIndex[g] - 1 + j;
                if (p >= 0 && p < CSTB3D::kMaxPunkte)
                    loch.push_back({x0 + Rnd(s * -m_GrafikY[p]), y0 + Rnd(s * m_GrafikZ[p])});
            }
            Flaeche(hdc, loch, grau ? ColorGrey247 : ColorWhite);
        }
    }
    // The dots first, so that no label lies below one drawn later; no label
    // covers a dot.
    std::vector<Beschriftung> werte;
    std::vector<RECT> punkte;
    for (int i = 0; i < n; ++i) {
        const int x = x0 + Rnd(s * u[i]);
        const int v = y0 + Rnd(s * z[i]);
        if (typ[i] >= kTypStab) {
            const int radius = typ[i] < 3 ? kPunktRadius : kSpannRadius;
            FillCircle(hdc, x, v, radius, RGB(128, 128, 128));
            punkte.push_back({x - radius, v - radius, x + radius, v + radius});
        }
        if (std::fabs(wert[i]) < kMinWert) continue;
        char text[64];
        std::snprintf(text, sizeof text, typ[i] >= kTypStab && ganzzahlig ? "%.0f" : "%.2f", wert[i]);
        werte.push_back({text, x, v, x < mitteX});
    }

    // Each value once, at the first of its points (outermost first) where
    // its label finds a free place inside the frame.
    const int h = m_Dia.m_hoehe;
    std::vector<RECT> belegt = m_Dia.m_belegt;
    belegt.insert(belegt.end(), punkte.begin(), punkte.end());
    std::vector<bool> erledigt(werte.size(), false);
    for (std::size_t i = 0; i < werte.size(); ++i) {
        if (erledigt[i]) continue;
        std::vector<std::size_t> gleiche;
        for (std::size_t k = i; k < werte.size(); ++k)
            if (!erledigt[k] && werte[k].text == werte[i].text) {
                gleiche.push_back(k);
                erledigt[k] = true;
            }
        std::stable_sort(gleiche.begin(), gleiche.end(), [&](std::size_t a, std::size_t b) {
            return std::abs(werte[a].x - mitteX) > std::abs(werte[b].x - mitteX);
        });
        const int w = MeasureTextWidth(hdc, h, werte[i].text);
        bool gesetzt = false;
        for (std::size_t k = 0; k < gleiche.size() && !gesetzt; ++k) {
            const Beschriftung& b = werte[gleiche[k]];
            for (int platz = 0; platz < 6 && !gesetzt; ++platz) {
                const RECT box = LabelBox(b, platz, w, h);
                if (!Innen(box, m_Dia.m_rahmen)) continue;
                if (std::any_of(belegt.begin(), belegt.end(), [&](const RECT& r) { return Ueberlappen(r, box); }))
                    continue;
                DrawRotatedText(hdc, box.left, box.bottom, TA_LEFT | TA_BOTTOM, 0.0, h, b.text, ColorBlack);
                belegt.push_back(box);
                gesetzt = true;
            }
        }
    }
}

namespace {

// The points of the check's groups collected into the work area: first the
// polygon groups (outline and topping, no holes), then the point groups.
// Returns the number of polygon points; n receives the number of all points.
int SammlePunkte(const CSPANNBETONBEMESSUNG& rec, Dia& dia, const double* werte, int& n) {
    const int gruppen = std::clamp(rec.m_GrafikN, 0, CSPANNBETONBEMESSUNG::kMaxGruppen);
    auto gezeigt = [&](int g) { return rec.m_GrafikTyp[g] != 0 && rec.m_GrafikTyp[g] >= kTypLochGrenze; };
    // Each group's points as the record's copy of the core's groups places them.
    auto fuerPunkte = [&](bool polygon, auto&& f) {
        for (int g = 0; g < gruppen; ++g) {
            if (!gezeigt(g) || (rec.m_GrafikTyp[g] < 0) != polygon) continue;
            int anzahl = 0;
            const int erster = rec.HoleGruppeKopie(rec.m_GrafikTyp[g], anzahl, g);
            if (erster < 0) continue;
            for (int j = 0; j < anzahl; ++j)
                if (erster + j < CSTB3D::kMaxPunkte) f(erster + j, rec.m_GrafikTyp[g]);
        }
    };
    int nPolygon = 0;
    n = 0;
    fuerPunkte(true, [&](int, int) { ++nPolygon; });
    fuerPunkte(false, [&](int, int) { ++n; });
    n += nPolygon;
    dia.Groesse(n, nPolygon);
    int k = 0;
    auto ablegen = [&](int p, int typ) {
        const auto i = static_cast<std::size_t>(k++);
        dia.m_int[i] = typ;
        dia.m_werte[Dia::kWert][i] = werte[p];
        dia.m_werte[Dia::kU][i] = -rec.m_GrafikY[p];
        dia.m_werte[Dia::kZ][i] = rec.m_GrafikZ[p];
        dia.m_werte[Dia::kDehnung][i] = rec.m_EpsPkt[p];
    };
    fuerPunkte(true, ablegen);
    fuerPunkte(false, ablegen);
    return nPolygon;
}

// Cuts the polygon of the first nPolygon points to where the kHilf row is
// not negative and fills that part, when it has more than two points.
void FuelleSchnitt(HDC hdc, Dia& dia, int nPolygon, int x0, int y0, double s, COLORREF farbe) {
    const int m = CSPANNBETONBEMESSUNG::SchneidePolygon(
        dia.m_werte[Dia::kU].data(), dia.m_werte[Dia::kZ].data(), dia.m_werte[Dia::kHilf].data(),
        dia.m_werte[Dia::kSchnittU].data(), dia.m_werte[Dia::kSchnittZ].data(), nPolygon);
    if (m > 2)
        Flaeche(hdc, Punkte(dia.m_werte[Dia::kSchnittU].data(), dia.m_werte[Dia::kSchnittZ].data(), m, x0, y0, s),
                farbe);
}

// Labels scaled to the picture: a 22nd of its smaller side, between 8 and
// the library's label height.
int LabelHoehe(const RECT& r) {
    const int seite = std::min(r.right - r.left, r.bottom - r.top);
    return std::clamp(seite / 22, 8, kLabelHeight);
}

// The title in the top margin; the work area keeps the frame, the label
// height and the title's box for the labels.
void Titel(HDC hdc, const RECT& r, int b, const char* text, Dia& dia) {
    dia.m_rahmen = r;
    dia.m_hoehe = LabelHoehe(r);
    const std::string titel = Translate(text);
    const int unten = std::max(r.top + dia.m_hoehe, static_cast<int>(r.top) + b - 7);
    DrawRotatedText(hdc, r.left + b, unten, TA_LEFT, 0.0, dia.m_hoehe, titel, ColorBlack);
    dia.m_belegt = {RECT{r.left + b, unten - dia.m_hoehe, r.left + b + MeasureTextWidth(hdc, dia.m_hoehe, titel), unten}};
}

}  // namespace

int CSPANNBETONBEMESSUNG::GrafikDehnungen(HDC hdc, const RECT& r, int i, const void*, int b, int grau) {
    (void)i;  // the record holds the slot of check 1 only
    const int mitteX = r.left + (r.right - r.left) / 2;
    int x0 = 0, y0 = 0;
    double s = 0.0;
    if (ZeichneQuerschnittGespeichert(hdc, r, m_ErgSlot, b, x0, y0, s) != 0) return 0;
    Titel(hdc, r, b, "Dehnungen in mm/m", m_Dia);
    int n = 0;
    const int nPolygon = SammlePunkte(*this, m_Dia, m_EpsPkt, n);
    m_Dia.m_werte[Diagramm::kHilf] = m_Dia.m_werte[Diagramm::kWert];
    FuelleSchnitt(hdc, m_Dia, nPolygon, x0, y0, s, ColorGrey244);
    DiagrammBeschriftung(hdc, n, x0, y0, mitteX, s, m_Dia.m_werte[Diagramm::kU].data(),
                         m_Dia.m_werte[Diagramm::kZ].data(), m_Dia.m_werte[Diagramm::kWert].data(), m_Dia.m_int.data(),
                         m_ErgSlot, 0, grau);
    return 0;
}

int CSPANNBETONBEMESSUNG::GrafikSpannungen(HDC hdc, const RECT& r, int i, int art, int b, int grau) {
    (void)i;
    const int mitteX = r.left + (r.right - r.left) / 2;
    int x0 = 0, y0 = 0;
    double s = 0.0;
    if (ZeichneQuerschnittGespeichert(hdc, r, m_ErgSlot, b, x0, y0, s) != 0) return 0;
    Titel(hdc, r, b, "Spannungen in MN/m²", m_Dia);
    int n = 0;
    const int nPolygon = SammlePunkte(*this, m_Dia, m_SigPkt, n);
    std::vector<double>& wert = m_Dia.m_werte[Diagramm::kWert];
    std::vector<double>& hilf = m_Dia.m_werte[Diagramm::kHilf];
    const std::vector<double>& z = m_Dia.m_werte[Diagramm::kZ];

    if (art == 1 && nPolygon > 2) {
        double sigMax = -1e10, sigMin = 1e10, za = 0.0, zb = 0.0;
        for (int k = 0; k < nPolygon; ++k) {
            const auto j = static_cast<std::size_t>(k);
            if (wert[j] > sigMax) sigMax = wert[j], za = z[j];
            if (wert[j] < sigMin) sigMin = wert[j], zb = z[j];
        }
        const int o = static_cast<int>(std::clamp(sigMax, -kMaxSpannung, kMaxSpannung));
        const int t = static_cast<int>(std::clamp(sigMin, -kMaxSpannung, kMaxSpannung));
        const int schritt = o - t > kBaender ? (o - t) / kBaender : 1;
        if (o == t) za = sigMax >= 0.0 ? zb + 1.0 : zb - 1.0;
        auto band = [&](int stufe, bool vonUnten) {
            for (int k = 0; k < nPolygon; ++k) {
                const auto j = static_cast<std::size_t>(k);
                hilf[j] = vonUnten ? wert[j] - stufe : stufe - wert[j];
            }
        };
        const std::vector<POINT> ganz =
            Punkte(m_Dia.m_werte[Diagramm::kU].data(), z.data(), nPolygon, x0, y0, s);
        if (zb > za) {
            // The smallest stress lies lower: bands from the smallest stress up.
            const int c = (t + 19) * 10 < 0 ? 0 : ((t + 19) * 10) % 256;
            Flaeche(hdc, ganz, Rot(c));
            for (int stufe = t; stufe <= o; stufe += schritt) {
                band(stufe, true);
                FuelleSchnitt(hdc, m_Dia, nPolygon, x0, y0, s, stufe < 0 ? Rot(Ton(stufe + 20)) : Blau(Ton(20 - stufe)));
            }
        } else {
            Flaeche(hdc, ganz, Blau(Ton(19 - o)));
            for (int stufe = o; stufe >= t; stufe -= schritt) {
                band(stufe, false);
                FuelleSchnitt(hdc, m_Dia, nPolygon, x0, y0, s, stufe > 0 ? Blau(Ton(20 - stufe)) : Rot(Ton(stufe + 20)));
            }
        }
    } else if (art == 2) {
        hilf = m_Dia.m_werte[Diagramm::kDehnung];
        FuelleSchnitt(hdc, m_Dia, nPolygon, x0, y0, s, ColorGrey244);
    }
    DiagrammBeschriftung(hdc, n, x0, y0, mitteX, s, m_Dia.m_werte[Diagramm::kU].data(), z.data(), wert.data(),
                         m_Dia.m_int.data(), m_ErgSlot, 1, grau);
    return 0;
}
