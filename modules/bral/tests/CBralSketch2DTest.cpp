// The corbel's sketch record and 2D sketch: proportional filling by a table of
// hand-worked cases, the point construction, the side and front views on the
// 2D control's call log, picking the seventeen dimensions, the menu and the
// refresh by the preview's tab.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "BralDialogs.h"
#include "EmfPlayer.h"
#include "RecordingMainDialog.h"
#include "bral/CBralData.h"
#include "win/Screen.h"

using namespace bral_test;

namespace {

struct Geometry {
    const char* key;
    double value;
};

void enter(CBralData& data, const std::vector<Geometry>& values) {
    const std::map<std::string, CDouble CBralData::BralGeom::*> keys = {
        {"breite_s", &CBralData::BralGeom::breite_s}, {"dicke_s", &CBralData::BralGeom::dicke_s},
        {"delta_s", &CBralData::BralGeom::delta_s},   {"breite_l", &CBralData::BralGeom::breite_l},
        {"dicke_l", &CBralData::BralGeom::dicke_l},   {"hoehe_l", &CBralData::BralGeom::hoehe_l},
        {"hoehea_k", &CBralData::BralGeom::hoehea_k}, {"dicke_k", &CBralData::BralGeom::dicke_k},
        {"hoehev_k", &CBralData::BralGeom::hoehev_k}, {"ausk_k", &CBralData::BralGeom::ausk_k},
        {"a_k", &CBralData::BralGeom::a_k},           {"hoehe_t", &CBralData::BralGeom::hoehe_t},
        {"breite_b", &CBralData::BralGeom::breite_b}, {"a_b", &CBralData::BralGeom::a_b},
        {"hoehe_b", &CBralData::BralGeom::hoehe_b},   {"ausk_b", &CBralData::BralGeom::ausk_b},
        {"voute_b", &CBralData::BralGeom::voute_b},
    };
    for (const Geometry& g : values) data.geom.*keys.at(g.key) = g.value;
}

// The bodies drawn: polygons of four or more points, a polygon drawn again
// at once (outline over fill, hatch over fill) counted once.
std::vector<std::string> bodies(const std::vector<std::string>& calls) {
    std::vector<std::string> out;
    for (const std::string& c : Named(calls, "DrawPolygon"))
        if (Numbers(c)[0] >= 4 && (out.empty() || out.back() != c)) out.push_back(c);
    return out;
}

// The dimension calls whose label is the text.
std::vector<std::string> dimensionsLabelled(const std::vector<std::string>& calls, const std::string& label) {
    std::vector<std::string> out;
    for (const std::string& c : Named(calls, "DrawDimension"))
        if (Texts(c) == std::vector<std::string>{label}) out.push_back(c);
    return out;
}

}  // namespace

// Expected values worked by hand from the proportions (bxs 50, bys 34, dy 0,
// bxl 24, byl 10, hl 1, hc 50, byk 34, hv 30, lk 45, ac 25, hb 40, byb 30,
// aa 10, ha 20, la 20, lv 0; stda 50, stdb 5): an unset value is its
// proportion over the reference's proportion times the reference's value.
TEST(SketchDimensions, FillsUnsetValuesInProportion) {
    struct Case {
        const char* name;
        std::vector<Geometry> entered;
        double values[17];  // in entry order
        const char* labels[17];
        double stda, stdb, beamLift;
    };
    const Case cases[] = {
        {"nothing entered: the proportions themselves",
         {},
         {50, 34, 0, 24, 10, 1, 50, 34, 30, 45, 25, 40, 30, 10, 20, 20, 0},
         {"bxS", "byS", "dy", "bxL", "byL", "hL", "hc", "byK", "hv", "lk", "ac", "hB", "byB", "aA", "hA", "lA", "lV"},
         50, 5, 7.5},
        // lk 90 is twice its proportion 45: every unset value doubles; beamLift = max(1.5 x 10, 3 x 2).
        {"only lk 90",
         {{"ausk_k", 90}},
         {100, 68, 0, 48, 20, 2, 100, 68, 60, 90, 50, 80, 60, 20, 40, 40, 0},
         {"bxS", "byS", "dy", "bxL", "byL", "hL", "hc", "byK", "hv", "90.0", "ac", "hB", "byB", "aA", "hA", "lA", "lV"},
         100, 10, 15},
        // hc 60 is the first entry with a value: 1.2 times every proportion.
        {"only hc 60",
         {{"hoehea_k", 60}},
         {60, 40.8, 0, 28.8, 12, 1.2, 60, 40.8, 36, 54, 30, 48, 36, 12, 24, 24, 0},
         {"bxS", "byS", "dy", "bxL", "byL", "hL", "60.0", "byK", "hv", "lk", "ac", "hB", "byB", "aA", "hA", "lA", "lV"},
         60, 6, 9},
        // bxs 80 is the reference (the first with a value); stda the larger of 80 and 60, stdb a tenth.
        {"bxs 80 and hc 60",
         {{"breite_s", 80}, {"hoehea_k", 60}},
         {80, 54.4, 0, 38.4, 16, 1.6, 60, 54.4, 48, 72, 40, 64, 48, 16, 32, 32, 0},
         {"80.0", "byS", "dy", "bxL", "byL", "hL", "60.0", "byK", "hv", "lk", "ac", "hB", "byB", "aA", "hA", "lA", "lV"},
         80, 8, 12},
        // 0.04 rounds to "0.0" in the label but is drawn as entered.
        {"bxs 50 and dy 0.04",
         {{"breite_s", 50}, {"delta_s", 0.04}},
         {50, 34, 0.04, 24, 10, 1, 50, 34, 30, 45, 25, 40, 30, 10, 20, 20, 0},
         {"50.0", "byS", "0.0", "bxL", "byL", "hL", "hc", "byK", "hv", "lk", "ac", "hB", "byB", "aA", "hA", "lA", "lV"},
         50, 5, 7.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBralData data;
        for (const Geometry& g : c.entered) enter(data, {g});
        SketchDimensions dims;
        data.FillSketchDimensions(dims);
        for (std::size_t i = 0; i < 17; ++i) {
            SCOPED_TRACE(SketchDimensions::kEntries[i].name);
            EXPECT_NEAR(dims.Entry(i).value, c.values[i], 1e-9);
            EXPECT_EQ(dims.Entry(i).label, c.labels[i]);
        }
        EXPECT_NEAR(dims.stda, c.stda, 1e-9);
        EXPECT_NEAR(dims.stdb, c.stdb, 1e-9);
        EXPECT_NEAR(dims.beamLift, c.beamLift, 1e-9);
        EXPECT_EQ(dims.colours[0], 0x4040C0);
        EXPECT_EQ(dims.colours[10], 0x40C0C0);
    }
    // The default set's derived sizes: 0.33 x 50, 1.5 x 16.5, 1.25 x 16.5, 0.33 x 20.625.
    CBralData data;
    SketchDimensions dims;
    data.FillSketchDimensions(dims);
    EXPECT_NEAR(dims.viewGap, 125, 1e-9);
    EXPECT_NEAR(dims.dimOffset, 16.5, 1e-9);
    EXPECT_NEAR(dims.captionOffset, 24.75, 1e-9);
    EXPECT_NEAR(dims.arrowLength, 20.625, 1e-9);
    EXPECT_NEAR(dims.arrowHead, 6.80625, 1e-9);
}

// The default sketch worked by hand: H = 2 x 50 + 50 = 150, yB 50, yT 100,
// xC = 50 + 25; xN = 50 + 45 + 2.5, yN = 100 + 7.5, yTop = yN + 20, yBot =
// yTop - 40, xE = xN + 20 + 0 + 50; x0 = xE + 125, xL = x0 + (34 - 10) / 2,
// xB = x0 + 34 + 7.5; frame (min(-16.5, -5), min(-16.5, -33)) to
// (xB + 30 + 33, 2 x 24.75 + 150).
TEST(SketchDimensions, PointsOfTheDefaultSketch) {
    CBralData data;
    SketchDimensions dims;
    data.FillSketchDimensions(dims);
    SketchPointTable p;
    data.BuildSketchPoints(p, dims);
    const SketchPlaces s = SketchPlaces::Of(p, dims);
    const double expected[][2] = {{s.H, 150},    {s.yB, 50},    {s.yT, 100},    {s.xC, 75},  {s.xN, 97.5},
                                  {s.yN, 107.5}, {s.yTop, 127.5}, {s.yBot, 87.5}, {s.xE, 167.5}, {s.x0, 292.5},
                                  {s.xK, 292.5}, {s.xL, 304.5}, {s.xB, 334},    {s.d, 16.5}};
    for (const auto& e : expected) EXPECT_NEAR(e[0], e[1], 1e-9);
    EXPECT_NEAR(p[kFrameMin].x, -16.5, 1e-9);
    EXPECT_NEAR(p[kFrameMin].y, -33, 1e-9);
    EXPECT_NEAR(p[kFrameMax].x, 397, 1e-9);
    EXPECT_NEAR(p[kFrameMax].y, 199.5, 1e-9);
    // The beam's outline: notch face, top, cut end, bottom, haunch end (lv 0), notch corner.
    const double beam[6][2] = {{97.5, 107.5}, {97.5, 127.5}, {167.5, 127.5}, {167.5, 87.5}, {117.5, 87.5}, {117.5, 107.5}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(p[kSideBeam + i].x, beam[i][0], 1e-9);
        EXPECT_NEAR(p[kSideBeam + i].y, beam[i][1], 1e-9);
    }
    // With dy 5 the front view's corbel and plate move by 5; the section gap stays.
    data.geom.delta_s = 5.0;
    data.FillSketchDimensions(dims);
    data.BuildSketchPoints(p, dims);
    const SketchPlaces t = SketchPlaces::Of(p, dims);
    EXPECT_NEAR(t.xK, 297.5, 1e-9);
    EXPECT_NEAR(t.xL, 309.5, 1e-9);
    EXPECT_NEAR(t.xB, 297.5 + 34 + 7.5, 1e-9);
}

// The edge behind an offset corbel (dotted, line style 3) and the dy
// dimension appear only for dy above 0.
TEST(CBralSketch2D, HiddenEdgeAndOffsetDimensionOnlyForPositiveDy) {
    for (double dy : {-3.0, 0.0, 5.0}) {
        SCOPED_TRACE(dy);
        BralDialogs dlg;
        ASSERT_TRUE(dlg.Made());
        dlg.Data().geom.mitkonsole = 1;
        enter(dlg.Data(), {{"breite_s", 50}, {"delta_s", dy}});
        dlg.Data().Draw2D(0);
        const auto calls = dlg.Calls2D();
        int dotted = 0;
        for (std::size_t i = 0; i + 1 < calls.size(); ++i)
            if (calls[i] == "SetPen(0x000000, 3, 0, 1)" && calls[i + 1].rfind("DrawLine(", 0) == 0) {
                ++dotted;
                EXPECT_EQ(Numbers(calls[i + 1]), (std::vector<double>{50, 100, 50, 50}));  // (bxs, yT)-(bxs, yB)
            }
        const auto dyDimensions = dimensionsLabelled(calls, dy > 0 ? "5.0" : dy < 0 ? "-3.0" : "dy");
        if (dy > 0) {
            EXPECT_EQ(dotted, 1);
            ASSERT_EQ(dyDimensions.size(), 1u);
            // From (x0, H + 0.2 d) to (xK, H + 0.2 d): 292.5 and 297.5 at 150 + 3.3.
            const std::vector<double> n = Numbers(dyDimensions[0]);
            EXPECT_NEAR(n[0], 292.5, 1e-4);
            EXPECT_NEAR(n[1], 153.3, 1e-4);
            EXPECT_NEAR(n[2], 297.5, 1e-4);
        } else {
            EXPECT_EQ(dotted, 0);
            EXPECT_TRUE(dyDimensions.empty());
        }
    }
}

// The beam alone stands where it would beside the corbel (xN = 97.5 from the
// corbel's proportional sizes); the corbel's bodies and dimensions are not
// drawn; the title joins names with "/" only when both are drawn.
TEST(CBralSketch2D, MembersAndTitleFollowTheFlags) {
    struct Case {
        int konsole, balken;
        const char* bral_bez;
        const char* balk_bez;
        const char* title;
        int bodies;      // corbel: side column, corbel, plate; front column, lower band, face, plate;
                         // beam: side outline, the section's two bands
        int dimensions;  // the empty one, 12 of the corbel (dy 0), 7 of the beam (lv 0 has no length)
    };
    const Case cases[] = {
        {1, 0, "", "", " Konsole ", 7, 1 + 12},
        {0, 1, "", "", " Balken ", 3, 1 + 7},
        {1, 1, "", "", " Konsole / Balken ", 10, 1 + 12 + 7},
        {1, 1, "K1", "B7", " K1 / B7 ", 10, 1 + 12 + 7},
        {0, 0, "K1", "B7", "", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        BralDialogs dlg;
        ASSERT_TRUE(dlg.Made());
        dlg.Data().geom.mitkonsole = c.konsole;
        dlg.Data().geom.mitbalken = c.balken;
        dlg.Data().geom.bral_bez = c.bral_bez;
        dlg.Data().geom.balk_bez = c.balk_bez;
        const int refreshes = dlg.View2D().GetControl()->RefreshCount();
        dlg.Data().Draw2D(0);
        const auto calls = dlg.Calls2D();
        EXPECT_EQ(dlg.View2D().GetControl()->GetCaption().text, c.title);
        EXPECT_EQ(dlg.View2D().GetControl()->GetCaption().position, 36);
        EXPECT_EQ(dlg.View2D().GetControl()->GetCaption().size, 25);
        EXPECT_EQ(static_cast<int>(bodies(calls).size()), c.bodies);
        EXPECT_EQ(static_cast<int>(Named(calls, "DrawDimension").size()), c.dimensions);
        // The empty dimension at the drawn frame's corner comes first, before
        // any body: the points' frame (-16.5, -33) one offset (16.5) wider
        // for the numbers beside the outermost dimension lines.
        const auto dims = Named(calls, "DrawDimension");
        ASSERT_FALSE(dims.empty());
        EXPECT_EQ(Texts(dims[0]), std::vector<std::string>{" "});
        EXPECT_NEAR(Numbers(dims[0])[0], -33, 1e-4);
        EXPECT_NEAR(Numbers(dims[0])[1], -49.5, 1e-4);
        const bool captions = c.konsole || c.balken;
        // The two view captions and the axis symbols' four labels.
        EXPECT_EQ(Named(calls, "DrawText").size(), captions ? 6u : 0u);
        EXPECT_EQ(Named(calls, "DrawText").empty() || Texts(Named(calls, "DrawText")[0])[0] == "Seitenansicht (XZ-Ebene)",
                  true);
        if (c.balken && !c.konsole) {
            // The beam's first point is its notch face at (xN, yN).
            const std::vector<double> beam = Numbers(bodies(calls)[0]);
            EXPECT_EQ(beam[0], 6);
            EXPECT_NEAR(beam[1], 97.5, 1e-4);
            EXPECT_NEAR(beam[2], 107.5, 1e-4);
            EXPECT_TRUE(dimensionsLabelled(calls, "bxS").empty());
        }
        EXPECT_EQ(dlg.View2D().GetControl()->RefreshCount() - refreshes, 1);
    }
}

// What a person reads of the 2D sketch in the preview at 1280 x 1024 (its
// view 453 x 832 pixels) and at 1600 x 1000 (773 x 808): the corbel and the
// notched beam of the examples, and each member with nothing entered yet
// (drawn in proportion, labelled by symbols). Every dimension's number
// stands whole in the view, clear of every other text, of every line and
// edge (its own dimension line too) and of every arrowhead.
TEST(CBralSketch2D, DimensionNumbersStandClearOfLinesAndOneAnother) {
    struct Member {
        const char* name;
        int konsole, balken;
        std::vector<Geometry> geometry;
    };
    const Member members[] = {
        {"corbel of the examples",
         1,
         0,
         {{"breite_s", 40}, {"dicke_s", 40}, {"hoehea_k", 55}, {"hoehev_k", 35}, {"dicke_k", 40}, {"ausk_k", 40},
          {"dicke_l", 25}, {"breite_l", 20}, {"hoehe_l", 2}, {"a_k", 20}}},
        {"notched beam of the examples",
         0,
         1,
         {{"a_b", 12}, {"breite_b", 30}, {"hoehe_t", 80}, {"hoehe_b", 40}, {"ausk_b", 30}, {"voute_b", 10}}},
        {"corbel offset on its column", 1, 0, {{"breite_s", 40}, {"dicke_s", 30}, {"delta_s", 5}, {"dicke_k", 25}}},
        {"new corbel", 1, 0, {}},
        {"new notched beam", 0, 1, {}},
    };
    for (const CSize view : {CSize(453, 832), CSize(773, 808)}) {
        for (const Member& m : members) {
            SCOPED_TRACE(std::string(m.name) + " at " + std::to_string(view.cx) + " x " + std::to_string(view.cy));
            BralDialogs dlg;
            ASSERT_TRUE(dlg.Made());
            dlg.View2D().MoveWindow(0, 0, view.cx, view.cy);
            dlg.Data().geom.mitkonsole = m.konsole;
            dlg.Data().geom.mitbalken = m.balken;
            enter(dlg.Data(), m.geometry);
            dlg.Data().Draw2D(0);
            const draw::Recording& shown = dlg.View2D().GetControl()->Screen();
            const draw::Box area{0, 0, double(shown.Width()), double(shown.Height())};
            EXPECT_EQ(kostra::testing::Describe(kostra::testing::LabelClashes(shown, area)), "");
            EXPECT_EQ(kostra::testing::TextsOnLines(shown), std::vector<std::string>{});
            EXPECT_EQ(kostra::testing::TextsOnArrowheads(shown), std::vector<std::string>{});
        }
    }
}

// A click on each dimension's line reaches ShowInputItem with its item and
// brings the geometry cell of that item (the cells of the geometry page).
TEST(CBralSketch2D, EveryPickedDimensionReachesItsGeometryCell) {
    BralDialogs dlg;
    ASSERT_TRUE(dlg.Made());
    dlg.Data().geom.mitkonsole = 1;
    dlg.Data().geom.mitbalken = 1;
    enter(dlg.Data(), {{"delta_s", 8}, {"voute_b", 10}});
    dlg.Data().Draw2D(0);
    struct Cell {
        BralGrid grid;
        int row;
    };
    const std::map<int, Cell> cells = {
        {1, {BralGrid::Geom01, 1}},  {2, {BralGrid::Geom02, 5}},  {3, {BralGrid::Geom03, 1}},
        {4, {BralGrid::Geom02, 7}},  {5, {BralGrid::Geom02, 1}},  {6, {BralGrid::Geom02, 4}},
        {7, {BralGrid::Geom03, 3}},  {8, {BralGrid::Geom06, 3}},  {9, {BralGrid::Geom06, 4}},
        {10, {BralGrid::Geom06, 2}}, {11, {BralGrid::Geom05, 1}}, {12, {BralGrid::Geom01, 3}},
        {13, {BralGrid::Geom02, 2}}, {14, {BralGrid::Geom01, 2}}, {15, {BralGrid::Geom05, 2}},
        {16, {BralGrid::Geom06, 1}}, {17, {BralGrid::Geom03, 2}},
    };
    graph2d::Control* control = dlg.View2D().GetControl();
    std::map<int, int> picked;
    // A copy: the dialog's answer to a pick may draw the sketch anew.
    const std::vector<graph2d::Object> objects = control->GetScene().Objects();
    for (const graph2d::Object& o : objects) {
        if (o.kind != graph2d::Kind::Dimension || o.number == 0) continue;
        // The middle of the dimension line, which lies on its points.
        const graph2d::Point mid{(o.points[0].x + o.points[1].x) / 2 + o.offset.x,
                                 (o.points[0].y + o.points[1].y) / 2 + o.offset.y};
        const graph2d::Point px = control->View().ToScreen(mid);
        control->Click(CPoint(static_cast<LONG>(std::lround(px.x)), static_cast<LONG>(std::lround(px.y))));
        SCOPED_TRACE(o.number);
        const Cell& want = cells.at(static_cast<int>(o.number));
        EXPECT_EQ(dlg.dlg->GetCurrentTab(), CBralData::kTabGeom);
        const CCellID focus = dlg.dlg->Grid(want.grid)->GetFocusCell();  // the cell brought
        EXPECT_EQ(focus.row, want.row);
        EXPECT_EQ(focus.column, 2);
        ++picked[static_cast<int>(o.number)];
    }
    EXPECT_EQ(picked.size(), 17u);
    // A body is no input: a click on the column selects nothing.
    const int tab = dlg.dlg->GetCurrentTab();
    const CCellID focus = dlg.dlg->Grid(BralGrid::Geom01)->GetFocusCell();
    const graph2d::Point column = control->View().ToScreen({25, 20});
    control->Click(CPoint(static_cast<LONG>(column.x), static_cast<LONG>(column.y)));
    EXPECT_EQ(dlg.dlg->GetCurrentTab(), tab);
    EXPECT_EQ(dlg.dlg->Grid(BralGrid::Geom01)->GetFocusCell().row, focus.row);
}

// The context menu is made anew with every drawing: the font-size items (the
// factor in percent) and "Skizze in Ausgabedokument übernehmen", checked as
// "skizze2d" is; drawing again, also after the 3D sketch, never adds to it.
TEST(CBralSketch2D, MenuIsRebuiltNotGrownByRepeatedDrawing) {
    BralDialogs dlg;
    ASSERT_TRUE(dlg.Made());
    dlg.Data().geom.mitkonsole = 1;
    dlg.Data().steu.schriftgrad2d = 1.5;
    dlg.Data().steu.skizze2d = 0;
    dlg.Data().Draw2D(0);
    const std::vector<graph2d::MenuItem> first = dlg.View2D().GetControl()->MenuItems();
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(first[0].text, "Schriftgröße (150%)\\(+) erhöhen");
    EXPECT_EQ(first[0].id, 40);
    EXPECT_EQ(first[3].id, 2048);
    EXPECT_EQ(first[4].text, "Skizze in Ausgabedokument übernehmen");
    EXPECT_EQ(first[4].id, 150);
    EXPECT_FALSE(first[4].checked);
    dlg.Data().Draw2D(0);
    dlg.Data().Draw3D(0);
    dlg.Data().Redraw(0);
    dlg.Data().Redraw(0);
    ASSERT_EQ(dlg.View2D().GetControl()->MenuItems().size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(dlg.View2D().GetControl()->MenuItems()[i].id, first[i].id);
}

// The refresh draws what the selected tab shows, has the control-values page
// show its switches, and always invalidates the three controls with erasing;
// on "Vorschau Ausgabe" it only invalidates. Without a preview it does nothing.
TEST(CBralData, RedrawDrawsTheSelectedTabAndInvalidatesTheControls) {
    struct Case {
        int tab;
        bool drawn2D, drawn3D, drawnResult;
    };
    const Case cases[] = {{0, false, true, false}, {1, true, false, false}, {2, false, false, false},
                          {3, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        BralDialogs dlg;
        ASSERT_TRUE(dlg.Made());
        dlg.Data().geom.mitkonsole = 1;
        dlg.Data().m_nCurResult = kResultKonsoleZugband;
        RecordingMainDialog main;
        dlg.Data().SetMainDlg(&main);
        dlg.preview->m_tab.SetCurSel(c.tab);
        ASSERT_EQ(dlg.preview->SelectedTab(), c.tab);
        dlg.Forget();
        win::test::ClearPaintLogs();
        dlg.Data().Redraw(0);
        EXPECT_EQ(!Named(dlg.Calls2D(), "DrawPolygon").empty(), c.drawn2D);
        EXPECT_EQ(!Named(dlg.Calls3D(), "DrawPolygon").empty(), c.drawn3D);
        EXPECT_EQ(!dlg.CallsResult().empty(), c.drawnResult);
        if (!c.drawn3D) EXPECT_TRUE(dlg.Calls2D().empty() == !c.drawn2D);
        EXPECT_EQ(main.outputSwitchUpdates, 1);
        dlg.Data().SetMainDlg(dlg.dlg);
        for (CWnd* w : {static_cast<CWnd*>(&dlg.View2D()), static_cast<CWnd*>(&dlg.View3D()),
                        static_cast<CWnd*>(&dlg.Result())}) {
            bool invalidated = false;
            for (const win::test::Invalidation& i : win::test::Invalidations())
                invalidated = invalidated || (i.hwnd == w->m_hWnd && i.erase);
            EXPECT_TRUE(invalidated);
        }
    }
    BralDialogs dlg;
    ASSERT_TRUE(dlg.Made());
    RecordingMainDialog main;
    dlg.Data().SetMainDlg(&main);
    dlg.Data().SetPreviewDlg(nullptr);
    dlg.Forget();
    dlg.Data().Redraw(0);
    EXPECT_TRUE(dlg.Calls2D().empty());
    EXPECT_TRUE(dlg.Calls3D().empty());
    EXPECT_EQ(main.outputSwitchUpdates, 0);
    dlg.Data().SetMainDlg(dlg.dlg);
}

// Each drawing draws only into its own control: without the 2D control the
// 2D sketch draws nothing (the 3D control stays untouched), and the 3D sketch
// still draws, its texts sized by its own bodies: 4 % of their largest
// extent, the default column's 150 cm, is 6.
TEST(CBralSketch2D, EachSketchNeedsItsOwnControl) {
    BralDialogs dlg;
    ASSERT_TRUE(dlg.Made());
    dlg.Data().geom.mitkonsole = 1;
    dlg.Data().m_p2DGraph = nullptr;
    dlg.Forget();
    dlg.Data().Draw2D(0);
    EXPECT_TRUE(dlg.Calls2D().empty());
    EXPECT_TRUE(dlg.Calls3D().empty());
    EXPECT_TRUE(dlg.CallsResult().empty());
    dlg.Data().Draw3D(0);
    EXPECT_TRUE(dlg.Calls2D().empty());
    ASSERT_FALSE(dlg.Calls3D().empty());
    EXPECT_EQ(dlg.Calls3D()[0], "SetColor(0x000000, 1, \"Arial\", 16, 6)");
    dlg.Data().m_p3DGraph = nullptr;
    dlg.Forget();
    dlg.Data().Draw3D(0);
    dlg.Data().Redraw(0);
    EXPECT_TRUE(dlg.Calls3D().empty());
    EXPECT_TRUE(dlg.CallsResult().empty());
}
