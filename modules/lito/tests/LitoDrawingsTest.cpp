// The six drawings of a watertight-concrete position on the two graph
// controls, read from the controls' call logs: load blocks stacked one
// level each, the ground pressure as one block of the unit height, the water
// marker only above 1 cm, the foils of the bearings, the bar row of the
// reinforcement sketch and what a half-entered position draws (nothing).
// Whole logs of every kind are golden, and each is kept as PNG and SVG.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "EmfPlayer.h"
#include "Golden.h"
#include "PictureFolder.h"
#include "draw/Pictures.h"
#include "graph2d/Control.h"
#include "graph3d/Control.h"
#include "graphics/CQuorvis2D.h"
#include "graphics/CQuorvis3D.h"
#include "lito/CLitoData.h"
#include "win/CWnd.h"

using kostra::testing::MatchesGolden;
using kostra::testing::PicturePath;

namespace {

using Calls = std::vector<std::string>;

// The two controls in a window, as the preview holds them.
class Views {
public:
    Views() {
        m_host.CreateWnd(nullptr, 0, CRect(0, 0, 900, 500), "", WS_VISIBLE);
        view2D.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 440, 400), &m_host, 1);
        view3D.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(450, 0, 890, 400), &m_host, 2);
    }
    void Clear() {
        view2D.GetControl()->Clear();
        view3D.GetControl()->Clear(TRUE, TRUE, TRUE);
        view2D.GetControl()->ClearCalls();
        view3D.GetControl()->ClearCalls();
    }
    const Calls& Calls2D() const { return view2D.GetControl()->Calls(); }
    const Calls& Calls3D() const { return view3D.GetControl()->Calls(); }
    void Keep(const std::string& name) {
        view2D.SetViewWindow(0, 0, 0, 0);
        view2D.Refresh();
        draw::WritePng(view2D.GetControl()->Render(), PicturePath(name + "_2d.png"));
        draw::WriteSvg(view2D.GetControl()->Render(), PicturePath(name + "_2d.svg"));
        view3D.Refresh();
        draw::WritePng(view3D.GetControl()->Render(), PicturePath(name + "_3d.png"));
        draw::WriteSvg(view3D.GetControl()->Render(), PicturePath(name + "_3d.svg"));
    }
    CQuorvis2D view2D;
    CQuorvis3D view3D;

private:
    CWnd m_host;
};

// A base slab 10 m long and 0.30 m thick on gravel, bars at 50 mm from the
// faces, no loads and no water.
void Slab(CLitoData& data) {
    data.Reset();
    data.UpdateColors();
    CRissBem& r = data.m_rissBem;
    r.ein.Bauteil = 0;
    r.ein.PlattenLaenge = 10.0;
    r.ein.PlattenDicke = 0.3;
    r.ein.LagerungID = 1;
    r.ein.LastTyp = 0;
    r.ein.Eigengewicht = 0;
    r.ein.LastG = 0.0;
    r.ein.LastP = 0.0;
    r.ein.Press = 0.0;
    r.ein.HoeheWasser = 0.0;
    r.ein.deckung = 50.0;
    r.ein.ZugArt = 0;
    r.erg.AsAbst = 20.0;
    r.erg.erfAs = 5.12;
    r.erg.vorhAs = 5.65;
}

// A wall 8 m long, 3 m high and 0.3 m thick on its slab.
void Wall(CLitoData& data) {
    Slab(data);
    CRissBem& r = data.m_rissBem;
    r.ein.Bauteil = 1;
    r.ein.WandLaenge = 8.0;
    r.ein.WandHoehe = 3.0;
    r.ein.WandDicke = 0.3;
}

int Count(const Calls& calls, const std::string& prefix) {
    int n = 0;
    for (const std::string& c : calls) n += c.rfind(prefix, 0) == 0;
    return n;
}

// The arguments of a logged call, split at ", " (texts hold no comma here).
std::vector<std::string> Args(const std::string& call) {
    std::vector<std::string> args;
    const std::size_t open = call.find('('), close = call.rfind(')');
    std::string inner = call.substr(open + 1, close - open - 1);
    for (std::size_t at = 0;;) {
        const std::size_t comma = inner.find(", ", at);
        args.push_back(inner.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
        if (comma == std::string::npos) break;
        at = comma + 2;
    }
    return args;
}

double Num(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

// Every number of a logged call after its name, in order (hex colours skipped).
std::vector<double> Numbers(const std::string& call) {
    std::vector<double> out;
    const char* p = call.c_str() + call.find('(') + 1;
    while (*p) {
        if ((*p == '-' || *p == '.' || (*p >= '0' && *p <= '9')) && !(p[0] == '0' && p[1] == 'x')) {
            char* end = nullptr;
            const double v = std::strtod(p, &end);
            if (end != p) {
                out.push_back(v);
                p = end;
                continue;
            }
        }
        if (p[0] == '0' && p[1] == 'x') {
            p += 2;
            while (std::isxdigit(static_cast<unsigned char>(*p))) ++p;
            continue;
        }
        ++p;
    }
    return out;
}

std::vector<std::string> With(const Calls& calls, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& c : calls)
        if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
}

std::string Joined(const Calls& calls) {
    std::string s;
    for (const std::string& c : calls) s += c + "\n";
    return s;
}

// The slab with its self-weight (7.5 kN/m²), a permanent load of 4 and a
// variable one of 5 kN/m²: three load levels.
void SlabWithLoads(CLitoData& data) {
    Slab(data);
    data.m_rissBem.ein.Eigengewicht = 1;
    data.m_rissBem.ein.LastG = 4.0;
    data.m_rissBem.ein.LastP = 5.0;
}

}  // namespace

// The load blocks of the slab sketch, with R = 0.06 L = 0.6 m and the
// reference S the largest load: one block sits on the slab top at y = d;
// three blocks over the same interval stack at least 1.75 R = 1.05 m apart
// (a block of the full height R with its value 0.25 R above it, at least
// 0.5 R high: the next block stands clear of it); a ground pressure is one
// block of the unit height R (0.75 R |p| / S + 0.25 R with p = S). Each
// value is written once, at 8 points whatever the slab's length, 0.25 R
// above its block's left end.
TEST(LitoDrawings, SlabLoadBlocksStackOneLevelEach) {
    struct Case {
        const char* what;
        int lastTyp, eigengewicht;
        double g, p, press;
        std::vector<double> levels;  // y of the blocks (m)
        std::vector<double> heights;
        std::vector<std::string> labels;
    };
    // Self-weight of 0.30 m as the calculation takes it, unfactored with the
    // unit weight of C25/30 (25 kN/m³): 25 x 0.30 = 7.5 kN/m², the largest, so S = 7.5.
    const double S = 7.5, R = 0.6;
    const Case cases[] = {
        {"only LastP", 0, 0, 0.0, 5.0, 0.0, {0.3}, {0.75 * R + 0.25 * R}, {"5.0 kN/m² (P)"}},
        {"self-weight, LastG and LastP", 0, 1, 4.0, 5.0, 0.0, {0.3, 0.3 + 1.05, 0.3 + 2.1},  // at least
         {R, 4.0 * 0.75 * R / S + 0.25 * R, 5.0 * 0.75 * R / S + 0.25 * R},
         {"7.5 kN/m² (G)", "4.0 kN/m² (G)", "5.0 kN/m² (P)"}},
        {"ground pressure", 1, 1, 4.0, 5.0, 80.0, {0.3}, {R}, {"80.0 kN/m² (Sigma)"}},
        {"ground pressure below zero", 1, 0, 0.0, 0.0, -5.0, {}, {}, {}},
        {"no load", 0, 0, 0.0, 0.0, 0.0, {}, {}, {}},
    };
    Views v;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CLitoData data;
        Slab(data);
        CRissBem& r = data.m_rissBem;
        r.ein.LastTyp = c.lastTyp;
        r.ein.Eigengewicht = c.eigengewicht;
        r.ein.LastG = c.g;
        r.ein.LastP = c.p;
        r.ein.Press = c.press;
        v.Clear();
        data.DrawSlabSystem(&v.view2D, TRUE);
        const std::vector<std::string> blocks = With(v.Calls2D(), "DrawDimensionTwoTexts");
        const std::vector<std::string> values = With(v.Calls2D(), "DrawTextPt");
        ASSERT_EQ(blocks.size(), 2 * c.levels.size()) << Joined(v.Calls2D());
        ASSERT_EQ(values.size(), c.levels.size()) << Joined(v.Calls2D());
        double previous = 0;
        for (std::size_t i = 0; i < c.levels.size(); ++i) {
            const std::vector<std::string> fill = Args(blocks[2 * i]), outline = Args(blocks[2 * i + 1]);
            const double level = Num(fill[1]);
            if (i == 0)
                EXPECT_NEAR(level, c.levels[i], 1e-4);
            else
                EXPECT_GE(level, previous + (c.levels[i] - c.levels[i - 1]) - 1e-4) << i;
            previous = level;
            EXPECT_NEAR(Num(fill[3]), level, 1e-4) << i;
            EXPECT_NEAR(Num(fill[5]), -0.25 * R, 1e-6) << i;  // arrows point down at the slab
            EXPECT_NEAR(Num(fill[6]), c.heights[i], 1e-4) << i;
            EXPECT_EQ(fill[8], "\"\"");
            EXPECT_EQ(outline[8], "\"\"");
            const std::vector<std::string> value = Args(values[i]);
            EXPECT_NEAR(Num(value[0]), 0.0, 1e-9) << i;
            EXPECT_NEAR(Num(value[1]), level + c.heights[i] + 0.25 * R, 1e-4) << i;
            EXPECT_EQ(value[3], "8") << i;
            EXPECT_EQ(value[4], "\"" + c.labels[i] + "\"") << i;
        }
        // Without loads asked for, no block.
        v.Clear();
        data.DrawSlabSystem(&v.view2D, FALSE);
        EXPECT_EQ(Count(v.Calls2D(), "DrawDimensionTwoTexts"), 0);
    }
}

// The water level is marked only above 1 cm: the triangle, "BWS" and the
// height dimension from the slab top (2D, 3D and the wall).
TEST(LitoDrawings, WaterMarkerOnlyAboveOneCentimetre) {
    Views v;
    for (const double w : {0.0, 0.01, 0.02, 1.5}) {
        SCOPED_TRACE(w);
        const bool marked = w > 0.01;
        CLitoData data;
        Slab(data);
        data.m_rissBem.ein.HoeheWasser = w;
        v.Clear();
        data.DrawSlabSystem(&v.view2D, TRUE);
        data.DrawSlab3D(&v.view3D);
        EXPECT_EQ(Count(v.Calls2D(), "DrawText(") == 1, marked) << Joined(v.Calls2D());
        EXPECT_EQ(Count(v.Calls3D(), "DrawText("), marked ? 1 : 0) << Joined(v.Calls3D());
        // Length, thickness and, with water, its height.
        EXPECT_EQ(Count(v.Calls2D(), "DrawDimensionPt"), marked ? 3 : 2);
        if (marked) {
            const std::vector<std::string> bws = Args(With(v.Calls2D(), "DrawText(")[0]);
            EXPECT_NEAR(Num(bws[1]), w + 0.3 + 10.0 / 50 + 0.02, 1e-9);  // above the triangle on the level
        }
        Wall(data);
        data.m_rissBem.ein.HoeheWasser = w;
        v.Clear();
        data.DrawWallSystem(&v.view2D, FALSE);
        EXPECT_EQ(Count(v.Calls2D(), "DrawText(") == 1, marked);
    }
}

// Bearing 5 (two foils on lean concrete): two dashed foil lines 0.01 apart
// in 2D, a foil 0.02 thick in 3D; the other foil bearings have one line and
// a foil of 0.01; the sliding bearing shows its eleven rollers.
TEST(LitoDrawings, FoilsOfTheBearings) {
    struct Case {
        int bearing;
        int foilLines;    // dashed lines of the foil colour in 2D
        double foil;      // thickness of the 3D foil box (m); 0: none
        int rollers;      // circles in 2D and extruded rollers in 3D
    };
    const Case cases[] = {
        {0, 0, 0, 11}, {1, 0, 0, 0}, {2, 0, 0, 0}, {3, 1, 0.01, 0}, {4, 1, 0.01, 0},
        {5, 2, 0.02, 0}, {6, 1, 0.01, 0}, {7, 0, 0, 0},
    };
    Views v;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bearing);
        CLitoData data;
        Slab(data);
        data.m_rissBem.ein.LagerungID = c.bearing;
        v.Clear();
        data.DrawSlabSystem(&v.view2D, FALSE);
        data.DrawSlab3D(&v.view3D);
        const Calls& calls = v.Calls2D();
        // The lines drawn with the dashed foil pen, until the next pen.
        int foilLines = 0;
        std::vector<double> ys;
        bool foilPen = false;
        for (const std::string& call : calls) {
            if (call.rfind("SetPen(", 0) == 0) foilPen = call.rfind("SetPen(0x4040C0, 1,", 0) == 0;
            if (foilPen && call.rfind("DrawLine(", 0) == 0) {
                ++foilLines;
                ys.push_back(Numbers(call)[1]);
            }
        }
        EXPECT_EQ(foilLines, c.foilLines) << Joined(calls);
        if (c.foilLines == 2) EXPECT_NEAR(ys[1] - ys[0], 0.01, 1e-12);
        EXPECT_EQ(Count(calls, "DrawArc"), c.rollers);
        EXPECT_EQ(Count(v.Calls3D(), "ExtrudeProfile"), c.rollers);
        const std::vector<std::string> boxes = With(v.Calls3D(), "DrawBox");
        if (c.foil > 0) {
            ASSERT_EQ(boxes.size(), 3u) << Joined(v.Calls3D());  // slab, foil, lean concrete or sand
            const std::vector<double> foil = Numbers(boxes[1]);  // two corners, then the flags
            EXPECT_NEAR(foil[2], 0.3, 1e-6) << boxes[1];
            EXPECT_NEAR(foil[5] - foil[2], c.foil, 1e-6) << boxes[1];
        }
    }
}

// The reinforcement sketch of a slab in central tension: with "AsAbst" 20 cm
// bars at x = 0.05, 0.25, 0.45, 0.65 and 0.85 on both faces, four spacing
// dimensions without values and one over the row that says "4 × 0.200"; no
// bars, dimensions or text for a bar outside the list, a spacing of 0 or a
// negative spacing (whose row would never end).
TEST(LitoDrawings, ReinforcementBarsAndTheirRow) {
    struct Case {
        const char* what;
        double spacing;
        int diameterId;  // -1: the record's own
        int zugArt;
        std::vector<double> xs;
        int rows;
    };
    const Case cases[] = {
        {"spacing 20, central tension", 20, -1, 0, {0.05, 0.25, 0.45, 0.65, 0.85}, 2},
        {"spacing 20, bending tension below", 20, -1, 1, {0.05, 0.25, 0.45, 0.65, 0.85}, 1},
        {"spacing 30", 30, -1, 2, {0.05, 0.35, 0.65, 0.95}, 1},
        {"spacing 0", 0, -1, 0, {}, 0},
        {"negative spacing", -5, -1, 0, {}, 0},
        {"bar outside the list", 20, 99, 0, {}, 0},
    };
    Views v;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CLitoData data;
        Slab(data);
        CRissBem& r = data.m_rissBem;
        r.erg.AsAbst = c.spacing;
        r.ein.ZugArt = c.zugArt;
        if (c.diameterId >= 0) r.ein.DurchmesserID = c.diameterId;
        v.Clear();
        data.DrawSlabReinforcement(&v.view2D);
        const Calls& calls = v.Calls2D();
        EXPECT_EQ(calls.front(), "Clear()");
        EXPECT_EQ(calls.back(), "Refresh()");
        const std::vector<std::string> arcs = With(calls, "DrawArc");
        ASSERT_EQ(arcs.size(), c.xs.size() * static_cast<std::size_t>(c.rows)) << Joined(calls);
        for (std::size_t i = 0; i < c.xs.size(); ++i)
            EXPECT_NEAR(Num(Args(arcs[i * static_cast<std::size_t>(c.rows)])[0]), c.xs[i], 1e-9) << i;
        std::vector<std::string> chain;
        for (const std::string& d : With(calls, "DrawDimension("))
            if (Args(d)[9] == "3") chain.push_back(Args(d)[8]);
        const std::size_t gaps = c.xs.empty() ? 0 : c.xs.size() - 1;
        ASSERT_EQ(chain.size(), c.xs.empty() ? 0 : gaps + 1);
        for (std::size_t i = 0; i < gaps; ++i) EXPECT_EQ(chain[i], "\" \"") << i;  // logged in quotes
        if (!chain.empty())
            EXPECT_EQ(chain.back(), "\"" + std::to_string(gaps) + " × " + (c.spacing == 20 ? "0.200" : "0.300") + "\"");
        EXPECT_EQ(Count(calls, "DrawText("), c.xs.empty() ? 0 : 1);
    }
}

// The values of the reinforcement sketch stand clear of the strip and of
// every line, each on the side of its line away from the strip, at the sizes
// the sketch is seen at: the preview beside the dialog (about 240 pixels wide
// at 1280 x 1024, 440 at 1600 x 1000) and the report's picture (640 x 480).
// The values in points once kept their size while the room between line and
// strip shrank with the view: "1.00" stood on the strip's lower edge and the
// thickness 0.45 on its right one. Both tension zones print their one depth:
// the slab of 0.40 m with friction under bending has h_eff = min(2.0 d1,
// 0.5 (h - x)) = min(0.100, 0.095) m (x = 0.6 (0.40 - 0.05) = 0.21 m), "0.10"
// twice, where the upper zone's length measured from 0.40 - 0.095 printed
// "0.09". Each member's sketch is kept as a picture.
TEST(LitoDrawings, ReinforcementValuesStandClearOfTheStripAtEverySize) {
    using kostra::testing::Describe;
    using kostra::testing::LabelClashes;
    using kostra::testing::TextsOnLines;
    struct Member {
        const char* name;
        bool wall;
        double t;
        int zugArt;
        bool friction;
        const char* zone;  // the tension zones' depth as printed, or empty
    };
    const Member members[] = {{"slab_030_central", false, 0.30, 0, false, "0.13"},
                              {"slab_045_above", false, 0.45, 2, false, ""},
                              {"slab_045_below", false, 0.45, 1, false, ""},
                              {"slab_040_friction", false, 0.40, 2, true, "0.10"},
                              {"wall_030", true, 0.30, 0, false, "0.13"}};
    for (const CSize size : {CSize(240, 220), CSize(440, 400), CSize(640, 480)}) {
        for (const Member& m : members) {
            const std::string name = std::string(m.name) + "_" + std::to_string(size.cx) + "x" + std::to_string(size.cy);
            SCOPED_TRACE(name);
            Views v;
            v.view2D.MoveWindow(0, 0, size.cx, size.cy);
            CLitoData data;
            if (m.wall) {
                Wall(data);
                data.m_rissBem.ein.WandDicke = m.t;
            } else {
                Slab(data);
                data.m_rissBem.ein.PlattenDicke = m.t;
                data.m_rissBem.ein.ZugArt = m.zugArt;
                if (m.friction) data.m_rissBem.erg.Fnue = 50;
            }
            v.Clear();
            if (m.wall)
                data.DrawWallReinforcement(&v.view2D);
            else
                data.DrawSlabReinforcement(&v.view2D);
            const draw::Recording shown = v.view2D.GetControl()->Render();
            const std::string thickness = m.t == 0.30 ? "0.30" : m.t == 0.40 ? "0.40" : "0.45";
            if (*m.zone) {
                int zones = 0;
                for (const draw::Primitive& p : shown.Items())
                    if (const auto* t = std::get_if<draw::Text>(&p); t && t->text == m.zone) ++zones;
                EXPECT_EQ(zones, 2) << m.zone;
            }
            // Each value once, at least 10 pixels high.
            for (const std::string value : {std::string("1.00"), thickness, std::string("14 mm")}) {
                int found = 0;
                for (const draw::Primitive& p : shown.Items())
                    if (const auto* t = std::get_if<draw::Text>(&p); t && t->text == value) {
                        ++found;
                        const std::vector<draw::Point> c = draw::TextCorners(*t);
                        EXPECT_GE(std::hypot(c[3].x - c[0].x, c[3].y - c[0].y), 10.0) << value;
                    }
                EXPECT_EQ(found, 1) << value;
            }
            EXPECT_EQ(TextsOnLines(shown), std::vector<std::string>{});
            const draw::Box area{0, 0, static_cast<double>(size.cx), static_cast<double>(size.cy)};
            EXPECT_EQ(Describe(LabelClashes(shown, area)), "");
            draw::WritePng(shown, PicturePath(name + ".png"));
        }
    }
}

// The result line of the reinforcement sketch says what the report says: a
// position that fails a check shows, in red above the result, the check that
// governs (reinforcement before crack width before clear spacing), never only
// "erf.As ≤ vorh. As" as if it held. The second case is a slab that needs
// 6.36 of its 6.42 cm²/m but cracks 0.23 mm wide where 0.20 mm are allowed.
TEST(LitoDrawings, ReinforcementSketchShowsTheGoverningFailedCheck) {
    struct Case {
        const char* what;
        double erfAs, vorhAs, wk, aLicht;
        std::vector<std::string> texts;  // the sketch's texts with "As" or "erfüllt", in drawing order
    };
    const Case cases[] = {
        {"every check holds", 6.36, 6.42, 0.18, 150, {"erf.As = 6.36 [cm²/m] ≤ vorh. As = 6.42 [cm²/m]"}},
        {"the crack width fails",
         6.36,
         6.42,
         0.23,
         150,
         {"erf.As = 6.36 [cm²/m] ≤ vorh. As = 6.42 [cm²/m]",
          "nicht erfüllt: wk = 0.23 mm > wk,zul = 0.20 mm"}},
        {"the reinforcement falls short and the crack width fails: the reinforcement governs",
         6.50,
         6.42,
         0.23,
         150,
         {"erf.As = 6.50 [cm²/m] > vorh. As = 6.42 [cm²/m]", "nicht erfüllt: erf.As > vorh. As"}},
        {"the bars do not fit",
         6.36,
         6.42,
         0.18,
         12,
         {"erf.As = 6.36 [cm²/m] ≤ vorh. As = 6.42 [cm²/m]",
          "nicht erfüllt: lichter Abstand a = 12 mm < min a = 20 mm"}},
    };
    Views v;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CLitoData data;
        Slab(data);
        CRissBem& r = data.m_rissBem;
        r.erg.erfAs = c.erfAs;
        r.erg.vorhAs = c.vorhAs;
        r.erg.vorhRiss = c.wk;
        r.ein.zulwk = 0.20;
        r.erg.aLicht = c.aLicht;
        r.erg.aLichtMin = 20;
        v.Clear();
        data.DrawSlabReinforcement(&v.view2D);
        std::vector<std::string> texts;
        for (const std::string& call : With(v.Calls2D(), "DrawText(")) {
            const std::size_t open = call.find('"'), close = call.rfind('"');
            const std::string text = call.substr(open + 1, close - open - 1);
            if (text.find("As") != std::string::npos || text.find("erfüllt") != std::string::npos)
                texts.push_back(text);
        }
        EXPECT_EQ(texts, c.texts) << Joined(v.Calls2D());
    }
}

// Geometry below a millimetre draws nothing: the system and 3D sketches
// leave the controls untouched, the reinforcement sketch only clears.
TEST(LitoDrawings, HalfEnteredGeometryDrawsNothing) {
    Views v;
    CLitoData data;
    Slab(data);
    data.m_rissBem.ein.PlattenLaenge = 0.0005;
    v.Clear();
    data.DrawSlabSystem(&v.view2D, TRUE);
    data.DrawSlab3D(&v.view3D);
    EXPECT_TRUE(v.Calls2D().empty()) << Joined(v.Calls2D());
    EXPECT_TRUE(v.Calls3D().empty());
    data.DrawSlabReinforcement(&v.view2D);
    EXPECT_EQ(v.Calls2D(), Calls{"Clear()"});
    Wall(data);
    data.m_rissBem.ein.WandHoehe = 0.0;
    v.Clear();
    data.DrawWallSystem(&v.view2D, FALSE);
    data.DrawWall3D(&v.view3D);
    EXPECT_TRUE(v.Calls2D().empty());
    EXPECT_TRUE(v.Calls3D().empty());
    data.DrawSlabSystem(nullptr, TRUE);  // no control: nothing
}

// Whole logs: the slab on each bearing with loads and water, the wall with
// water, both 3D scenes and both reinforcement sketches; each kept as a picture.
TEST(LitoDrawings, GoldenLogs) {
    Views v;
    std::string all;
    for (int bearing = 0; bearing <= 7; ++bearing) {
        CLitoData data;
        Slab(data);
        CRissBem& r = data.m_rissBem;
        r.ein.LagerungID = bearing;
        r.ein.Eigengewicht = 1;
        r.ein.LastG = 4.0;
        r.ein.LastP = 5.0;
        r.ein.HoeheWasser = 1.2;
        v.Clear();
        data.DrawSlabSystem(&v.view2D, TRUE);
        all += "== slab, bearing " + std::to_string(bearing) + "\n" + Joined(v.Calls2D());
        if (bearing == 5) {
            data.DrawSlab3D(&v.view3D);
            all += "== slab 3D, bearing 5\n" + Joined(v.Calls3D());
            v.Keep("slab_bearing5");
        }
    }
    CLitoData data;
    Wall(data);
    data.m_rissBem.ein.HoeheWasser = 1.2;
    v.Clear();
    data.DrawWallSystem(&v.view2D, FALSE);
    data.DrawWall3D(&v.view3D);
    all += "== wall\n" + Joined(v.Calls2D()) + "== wall 3D\n" + Joined(v.Calls3D());
    v.Keep("wall");
    Slab(data);
    v.Clear();
    data.DrawSlabReinforcement(&v.view2D);
    all += "== slab reinforcement\n" + Joined(v.Calls2D());
    v.Keep("slab_reinforcement");
    Wall(data);
    v.Clear();
    data.DrawWallReinforcement(&v.view2D);
    all += "== wall reinforcement\n" + Joined(v.Calls2D());
    v.Keep("wall_reinforcement");
    EXPECT_TRUE(MatchesGolden(all, std::string(KOSTRA_TEST_DATA) + "/drawings.calls.txt"));
}

// What a person reads in the kept pictures, at the size of the test's
// controls and at a wide, low control as the preview of a 1600 x 1000
// screen holds it: every label of the wall, the reinforcement sketches and
// the slab's loads whole inside the control, none on another, on a bar, on
// an arrowhead or crossed by a line (the wall's height, "BWS", the result
// line with both values, the spacing row's value among its ticks); the 3D
// load values all shown, apart, one at each level in the order of the levels.
TEST(LitoDrawings, LabelsReadableInTheView) {
    using kostra::testing::Describe;
    using kostra::testing::LabelClashes;
    using kostra::testing::TextsOnArrowheads;
    using kostra::testing::TextsOnLines;
    const auto check2D = [](CQuorvis2D& view, const char* what) {
        SCOPED_TRACE(what);
        view.SetViewWindow(0, 0, 0, 0);
        const draw::Recording shown = view.GetControl()->Render();
        const draw::Box area{0, 0, double(shown.Width()), double(shown.Height())};
        EXPECT_EQ(Describe(LabelClashes(shown, area)), "");
        EXPECT_EQ(TextsOnArrowheads(shown), std::vector<std::string>{});
        EXPECT_EQ(TextsOnLines(shown), std::vector<std::string>{});
    };
    for (const CSize size : {CSize(440, 400), CSize(760, 330)}) {
        SCOPED_TRACE(std::to_string(size.cx) + " x " + std::to_string(size.cy));
        Views v;
        v.view2D.MoveWindow(0, 0, size.cx, size.cy);
        v.view3D.MoveWindow(0, 0, size.cx, size.cy);
        CLitoData data;
        Wall(data);
        data.m_rissBem.ein.HoeheWasser = 1.2;
        v.Clear();
        data.DrawWallSystem(&v.view2D, FALSE);
        check2D(v.view2D, "wall");
        for (const int kind : {0, 1, 2}) {
            Slab(data);
            data.m_rissBem.ein.ZugArt = kind;
            v.Clear();
            data.DrawSlabReinforcement(&v.view2D);
            check2D(v.view2D, ("slab reinforcement, tension kind " + std::to_string(kind)).c_str());
        }
        // The failed check's line above the result.
        Slab(data);
        data.m_rissBem.erg.vorhRiss = 0.23;
        data.m_rissBem.ein.zulwk = 0.20;
        v.Clear();
        data.DrawSlabReinforcement(&v.view2D);
        check2D(v.view2D, "slab reinforcement, crack width failed");
        Wall(data);
        v.Clear();
        data.DrawWallReinforcement(&v.view2D);
        check2D(v.view2D, "wall reinforcement");

        SlabWithLoads(data);
        v.Clear();
        data.DrawSlab3D(&v.view3D);
        v.view3D.Refresh();
        const draw::Recording shown = v.view3D.GetControl()->Render();
        EXPECT_EQ(Describe(LabelClashes(shown, draw::Box{0, 0, double(shown.Width()), double(shown.Height())})), "");
        std::vector<double> levels;  // screen y of each load value, in drawing order
        for (const std::string label : {"7.5 kN/m² (G)", "4.0 kN/m² (G)", "5.0 kN/m² (P)"}) {
            int found = 0;
            for (const draw::Primitive& p : shown.Items())
                if (const auto* t = std::get_if<draw::Text>(&p); t && t->text == label) {
                    ++found;
                    levels.push_back(t->at.y);
                }
            EXPECT_EQ(found, 1) << label;
        }
        // One value at each level, in the order the blocks stack: each step
        // on the screen the same way.
        ASSERT_EQ(levels.size(), 3u);
        EXPECT_GT((levels[1] - levels[0]) * (levels[2] - levels[1]), 0.0)
            << levels[0] << " " << levels[1] << " " << levels[2];
    }
}

// The slab's loads in 3D are read in the preview beside the dialog, as
// narrow as 240 pixels at 1280 x 1024: each value at least 11 pixels high,
// along its level and, where the view is wide enough, crossed by no line; the
// slab stands upright (its bedding below it on the screen, the loads above).
TEST(LitoDrawings, SlabLoadsIn3DReadAtThePreviewsSize) {
    using kostra::testing::TextsOnLines;
    for (const CSize size : {CSize(240, 220), CSize(440, 400)}) {
        SCOPED_TRACE(std::to_string(size.cx) + " x " + std::to_string(size.cy));
        Views v;
        v.view3D.MoveWindow(0, 0, size.cx, size.cy);
        CLitoData data;
        SlabWithLoads(data);
        data.m_rissBem.ein.PlattenLaenge = 20.0;
        data.m_rissBem.ein.LagerungID = 1;  // gravel: a box below the slab
        v.Clear();
        data.DrawSlab3D(&v.view3D);
        v.view3D.Refresh();
        const draw::Recording shown = v.view3D.GetControl()->Render();
        int values = 0;
        for (const draw::Primitive& p : shown.Items())
            if (const auto* t = std::get_if<draw::Text>(&p); t && t->text.find("kN/m") != std::string::npos) {
                ++values;
                const std::vector<draw::Point> c = draw::TextCorners(*t);
                EXPECT_GE(std::hypot(c[3].x - c[0].x, c[3].y - c[0].y), 11.0) << t->text;
            }
        EXPECT_EQ(values, 3);
        // In the narrow view the levels of small loads lie closer than a
        // value is high; from the width of the preview at 1600 x 1000 on, no
        // line crosses a value.
        if (size.cx >= 400) EXPECT_EQ(TextsOnLines(shown), std::vector<std::string>{});
        // Upright: the slab (the first box, six faces) above its gravel
        // bedding (the second) on the screen, the loads' values above both.
        const graph3d::Projection view = v.view3D.GetControl()->View();
        const std::vector<graph3d::Face>& faces = v.view3D.GetControl()->GetScene().Faces();
        ASSERT_GE(faces.size(), 12u);
        const auto middle = [&](std::size_t first) {
            double y = 0;
            int n = 0;
            for (std::size_t k = first; k < first + 6; ++k)
                for (const graph3d::Vec3& p : faces[k].points) y += view.Project(p).y, ++n;
            return y / n;
        };
        EXPECT_LT(middle(0), middle(6));
        for (const draw::Primitive& p : shown.Items())
            if (const auto* t = std::get_if<draw::Text>(&p); t && t->text.find("kN/m") != std::string::npos)
                EXPECT_LT(t->at.y, middle(0)) << t->text;
    }
}
