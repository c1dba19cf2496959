/*
 * Checks the sketch messages, menus, highlighting, diagrams and picture files of the data objects
 * on a graph control in a host window. The tests call the drawing helpers and read the effect back
 * from the control's caption, menu items, recorded calls or scene. The two picture tests also
 * change the working folder, which belongs to the whole process, and put it back before they end.
 */
#include "dialogkit/CBaseDataGraphics.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TempDir.h"
#include "graph2d/Control.h"
#include "graphics/CQuorvis2D.h"
#include "win/CWnd.h"

namespace {

// The smallest data object that can be made: its input passes and drawing is only counted, so a
// test can tell whether saving a picture drew the sketch.
class CTestData : public CBaseData {
public:
    bool CheckInput(std::vector<std::string>&, int) override { return true; }
    void Draw2D(int) override { ++draws; }
    int draws = 0;
};

class CHost : public CWnd {};

// A 2D graph control in a host window.
class GraphFixture : public ::testing::Test {
protected:
    // The host comes first because the graph is created as its child. A failed assertion here
    // keeps the test body from running on a missing control.
    void SetUp() override {
        ASSERT_TRUE(m_host.CreateWnd(nullptr, 0, CRect(0, 0, 800, 600), "host", WS_VISIBLE));
        ASSERT_TRUE(m_graph.Create("", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &m_host, 100, nullptr));
    }
    const graph2d::Control& control() const { return *m_graph.GetControl(); }
    // Reduces the menu to text and id, so that one comparison covers the entries and their order;
    // ticks and the enabled state are checked apart from it.
    std::vector<std::pair<std::string, LONG>> menu() const {
        std::vector<std::pair<std::string, LONG>> items;
        for (const auto& m : control().MenuItems()) items.emplace_back(m.text, m.id);
        return items;
    }
    CHost m_host;
    CQuorvis2D m_graph;
};

}  // namespace

TEST_F(GraphFixture, CaptionsEndWithABlank) {
    ShowNoResultsMessage(&m_graph);
    EXPECT_EQ(control().GetCaption().text, " ");
    EXPECT_GE(control().RefreshCount(), 1);
    const auto& calls = control().Calls();
    bool shown = false;
    // Looks for the message inside the recorded calls, so the test does not depend on which call
    // carries it or on that call's other arguments.
    for (const std::string& c : calls) shown = shown || c.find("Es liegen keine Rechenergebnisse vor...") != std::string::npos;
    EXPECT_TRUE(shown);
    ShowCalculatingMessage(nullptr);  // nothing for no control
}

// The flags decide which entries appear, the settings which are ticked and what the size shows: a
// scale of 1.2 reads as 120%.
TEST_F(GraphFixture, SketchMenusFollowTheFlagsAndSettings) {
    SketchDisplaySettings settings;
    settings.fontScale2D = 1.2;
    settings.flags2D[30] = 1;
    settings.flags2D[100] = 1;
    settings.resultGraphics[1032] = 1;
    SketchOptionFlags flags;
    flags.flags[0] = flags.flags[1] = flags.flags[5] = TRUE;  // dimensions, font size, loads
    ResultOptionFlags results;
    results.flags[2] = TRUE;  // reinforcement graphic
    AppendResultOptions2D(&m_graph, settings, flags, results);
    const std::vector<std::pair<std::string, LONG>> expected = {
        {"Bemaßung zeichnen", 30},
        {"Schriftgröße (120%)\\(+) erhöhen", 40},
        {"Schriftgröße (120%)\\zurücksetzen", 50},
        {"Schriftgröße (120%)\\(-) verringern", 60},
        {"-------", 2048},
        {"Lasten einzeichnen", 100},
        {"Bewehrungsgrafik in Ergebnisdokument übernehmen", 1032},
    };
    EXPECT_EQ(menu(), expected);
    const auto& items = control().MenuItems();
    EXPECT_TRUE(items[0].checked);
    // Index 4 is the separator, which is listed as an item of its own and cannot be chosen.
    EXPECT_FALSE(items[4].enabled);
    EXPECT_TRUE(items[5].checked);
    EXPECT_TRUE(items[6].checked);
}

TEST_F(GraphFixture, HighlightRestoresThePreviousObject) {
    CTestData d;
    d.HighlightGraphElement(&m_graph, 3, true, 0x00FF00);
    d.HighlightGraphElement(&m_graph, 5, false, 0x0000FF);
    EXPECT_EQ(d.m_nHighlightId, 5);
    const auto& calls = control().Calls();
    ASSERT_GE(calls.size(), 3u);
    // The second call gave object 3 back its colour (filled) before highlighting 5.
    EXPECT_EQ(calls[calls.size() - 2], "SetObjectStyle(3, 0x00FF00, 0, 0)");
    // The style recorded has 0x4040C0, not the 0x0000FF passed in: the colour passed is the
    // object's own, used later to restore it, as 0x00FF00 was for object 3.
    EXPECT_EQ(calls.back(), "SetObjectStyle(5, 0x4040C0, 1, 3)");
    d.HighlightGraphElement(&m_graph, 0, false, 0);  // only restores
    // Id 0 highlights nothing new and leaves the stored id at 5.
    EXPECT_EQ(d.m_nHighlightId, 5);
}

TEST_F(GraphFixture, DiagramOfAResultItemFillsPositiveAndNegativeParts) {
    CBaseData::CResult item;
    item.type = 0;
    item.title = "Moment";
    item.unit = "kNm";
    // The values change sign once, so the diagram must split into exactly one filled part on each
    // side of zero.
    item.data = {0, 10, 1, -10};
    item.ComputeRange();
    item.InsertZeroCrossings();
    DrawDiagram2D(&m_graph, item);
    int positive = 0, negative = 0;
    for (const graph2d::Object& o : control().GetScene().Objects()) {
        // Only polygons are counted, and the pen colour tells the positive part from the negative
        // one.
        if (o.kind != graph2d::Kind::Polygon) continue;
        if (o.pen.colour == 0xFFDAB5) ++positive;
        if (o.pen.colour == 0x5A5AFF) ++negative;
    }
    EXPECT_EQ(positive, 1);
    EXPECT_EQ(negative, 1);
    EXPECT_FLOAT_EQ(item.textHeight, 1.0f / 48.0f);
}

// The output document's whole name without its extension: "Pos.1.qvx"
// gives "Pos.12D.emf" (cut at the first point it was "Pos2D.emf", the
// picture of a position "Pos.qvx" beside it).
TEST_F(GraphFixture, PicturesAreNamedAfterTheOutputDocument) {
    kostra::testing::TempDir dir;
    CTestData d;
    d.m_hDoc = QVDOM_CreateDoc(dir.file("Pos.1.qvx"));
    // Without the flag there is no name and no drawing, so the count is still 0 before the call
    // that does save.
    EXPECT_EQ(d.Save2DPicture(&m_graph, 0), "");
    EXPECT_EQ(d.draws, 0);
    const std::string cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    EXPECT_EQ(d.Save2DPicture(&m_graph, 1), "Pos.12D.emf");
    EXPECT_EQ(d.draws, 1);
    EXPECT_TRUE(std::filesystem::exists(dir.file("Pos.12D.emf")));
    // Put back because later tests in the same process would otherwise start in this test's
    // folder. The expectations above do not end the test when they fail, so this line is still
    // reached.
    std::filesystem::current_path(cwd);
    QVDOM_CloseDoc(d.m_hDoc);
}

// The pictures lie beside the position, where its calculation document
// looks for them, whatever the working folder is.
TEST_F(GraphFixture, PicturesLieBesideThePosition) {
    // Document and working folder are kept apart here; in the test before they were the same
    // folder, which could not show which of the two decides the place.
    kostra::testing::TempDir dir, elsewhere;
    CTestData d;
    d.m_hDoc = QVDOM_CreateDoc(dir.file("Pos.1.qvx"));
    const std::string cwd = std::filesystem::current_path();
    std::filesystem::current_path(elsewhere.path());
    // The name comes back without a folder, although the file is written beside the document.
    EXPECT_EQ(d.Save2DPicture(&m_graph, 1), "Pos.12D.emf");
    std::filesystem::current_path(cwd);
    EXPECT_TRUE(std::filesystem::exists(dir.file("Pos.12D.emf")));
    EXPECT_FALSE(std::filesystem::exists(elsewhere.file("Pos.12D.emf")));
    QVDOM_CloseDoc(d.m_hDoc);
}
