// The corbel data and its position document: fixtures written key by key are
// read, written back and read again; the variant follows the module name;
// reset, copy, variables, materials and the way from a clicked dimension to
// its geometry cell.
#include "bral/CBralData.h"

#include <gtest/gtest.h>

#include <memory>

#include "BralTestPositions.h"
#include "basedata/tests/ForeignInput.h"
#include "RecordingMainDialog.h"
#include "frame/CRegSettings.h"
#include "graphics/CQuorvis2D.h"
#include "materials/CMateHandler.h"
#include "ui/CPlauCtrlV2.h"
#include "win/msgbox.h"

using namespace bral_test;

namespace {

std::unique_ptr<CBralData> readPosition(QVDOMHANDLE doc) {
    auto data = std::make_unique<CBralData>();
    data->m_hDoc = doc;
    data->ReadData(doc);
    return data;
}

class CBralDataDoc : public ::testing::Test {
protected:
    void SetUp() override { win::test::ResetMessageBoxes(); }
    void TearDown() override { g_RegSettings.defaultNorm = m_defaultNorm; }
    std::string m_defaultNorm = g_RegSettings.defaultNorm;
};

// Each attribute and formula of the fixture's element comes back in the
// written one, and nothing else.
void expectSameElement(QVDOMHANDLE fixture, QVDOMHANDLE written, const std::vector<std::string>& formulaKeys) {
    ASSERT_NE(written, 0);
    EXPECT_EQ(Attributes(written), Attributes(fixture));
    for (const std::string& key : formulaKeys) {
        SCOPED_TRACE(key);
        const QVDOMHANDLE f = Child(fixture, key);
        const QVDOMHANDLE w = Child(written, key);
        ASSERT_EQ(f != 0, w != 0);
        if (f) {
            EXPECT_EQ(QVDOM_GetString(w, "exp"), QVDOM_GetString(f, "exp"));
        }
    }
}

struct Variant {
    const char* name;
    Position (*make)();
    int mitkonsole, mitbalken;
};

const Variant kVariants[] = {{"Konsole", Konsole, 1, 0}, {"Balken", Balken, 0, 1}};

}  // namespace

TEST_F(CBralDataDoc, FixturesWriteBackEqualAfterReading) {
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.name);
        const Position p = v.make();
        Doc fixture(MakePosition(p));
        auto data = readPosition(fixture.handle);
        EXPECT_EQ(data->geom.mitkonsole, v.mitkonsole);
        EXPECT_EQ(data->geom.mitbalken, v.mitbalken);
        EXPECT_EQ(data->last.nameg, "Eigengewicht");
        EXPECT_EQ(data->last.nr, 1);
        EXPECT_EQ(data->bewe.vb, 1);
        EXPECT_EQ(data->mate.beton_balken, "C35/45");
        EXPECT_EQ(data->mate.betonstahl_konsole, "BSt 500 SA");
        EXPECT_EQ(data->steu.berart, 2);
        EXPECT_EQ(data->steu.bemassung2d, 0);

        Doc written(QVDOM_CreateDoc(""));
        data->WriteData(written.handle);
        const QVDOMHANDLE in = Input(fixture.handle);
        const QVDOMHANDLE out = Input(written.handle);
        expectSameElement(Child(in, "geom"), Child(out, "geom"), GeomNumberKeys());
        expectSameElement(Child(in, "last"), Child(out, "last"), LastNumberKeys());
        expectSameElement(Child(in, "bewe"), Child(out, "bewe"), BeweNumberKeys());
        for (const char* ref : {"beton_konsole", "beton_balken", "betonstahl_konsole", "betonstahl_balken"}) {
            SCOPED_TRACE(ref);
            for (const char* key : {"kategorie", "gruppe", "spez", "din"})
                EXPECT_EQ(QVDOM_GetString(Child(Child(out, "mate"), ref), key),
                          QVDOM_GetString(Child(Child(in, "mate"), ref), key));
            EXPECT_NE(Child(Child(Child(out, "mate"), ref), "objekt"), 0);
        }
        EXPECT_EQ(QVDOM_GetInt(Child(out, "steu"), "berart"), 2);
        EXPECT_DOUBLE_EQ(QVDOM_GetDouble(Child(out, "steu"), "schriftgrad2d"), 1.4);
        // The module writes no results and one of each element.
        EXPECT_EQ(Child(QVDOM_GetRootElement(written.handle), "result"), 0);
        for (const char* name : {"steu", "mate", "geom", "last", "bewe"}) EXPECT_EQ(Children(out, name).size(), 1u);
        EXPECT_TRUE(win::test::MessageBoxLog().empty());

        // Read again, the formulas and their values are the same.
        auto again = readPosition(written.handle);
        EXPECT_STREQ(again->geom.hoehea_k.GetText(), p.geom->formulas.count("hoehea_k") ? "40+20" : "0");
        EXPECT_DOUBLE_EQ(again->bewe.ashs.GetValue(), data->bewe.ashs.GetValue());
        EXPECT_DOUBLE_EQ(again->last.fvg.GetValue(), 200.0);
        EXPECT_EQ(again->geom.mitkonsole, v.mitkonsole);
        EXPECT_EQ(again->geom.mitbalken, v.mitbalken);
    }
}

// Writing twice into the same document keeps one "input" with one of each
// element, and a changed value is the one stored.
TEST_F(CBralDataDoc, SavingTwiceReplacesTheInput) {
    Doc doc(MakePosition(Konsole()));
    auto data = readPosition(doc.handle);
    data->WriteData(doc.handle);
    data->geom.ausk_k = 42.5;
    data->WriteData(doc.handle);
    EXPECT_EQ(Children(QVDOM_GetRootElement(doc.handle), "input").size(), 1u);
    EXPECT_EQ(Children(Input(doc.handle), "geom").size(), 1u);
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(Child(Input(doc.handle), "geom"), "ausk_k"), 42.5);
}

// What "input" holds that neither the frame nor the module writes (an
// attribute and an element of another program, with what lies inside it)
// is saved as it was read, twice over; a key inside the module's own
// elements that it no longer writes is not.
TEST_F(CBralDataDoc, ASaveKeepsWhatInputHoldsBesideTheModule) {
    Doc doc(MakePosition(Konsole()));
    const QVDOMHANDLE input = Input(doc.handle);
    kostra::testing::AddForeignInput(input);
    QVDOM_SetString(Child(input, "geom"), "alt", "7");
    auto data = readPosition(doc.handle);
    for (int save = 1; save <= 2; ++save) {
        SCOPED_TRACE(save);
        data->WriteData(doc.handle);
        const QVDOMHANDLE written = Input(doc.handle);
        kostra::testing::ExpectForeignInputKept(written);
        EXPECT_FALSE(QVDOM_HasAttr(Child(written, "geom"), "alt"));
        for (const char* name : {"steu", "mate", "geom", "last", "bewe"}) EXPECT_EQ(Children(written, name).size(), 1u);
    }
}

// The variant comes from the module name alone, compared case-sensitively;
// the stored flags play no part.
TEST_F(CBralDataDoc, VariantFollowsTheModuleName) {
    struct Case {
        const char* module;
        int storedKonsole, storedBalken;
        int mitkonsole, mitbalken;
    };
    const Case cases[] = {
        {"B1", 0, 1, 1, 0}, {"B2", 1, 0, 0, 1}, {"B1", 1, 1, 1, 0}, {"b1", 1, 0, 0, 0},
        {"b2", 0, 1, 0, 0}, {"B3", 1, 1, 0, 0}, {"", 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.module << "' " << c.storedKonsole << c.storedBalken);
        Position p = Konsole();
        p.module = c.module;
        p.geom->ints = {{"mitkonsole", c.storedKonsole}, {"mitbalken", c.storedBalken}};
        Doc doc(MakePosition(p));
        auto data = readPosition(doc.handle);
        EXPECT_EQ(data->geom.mitkonsole, c.mitkonsole);
        EXPECT_EQ(data->geom.mitbalken, c.mitbalken);
        EXPECT_DOUBLE_EQ(data->geom.breite_s.GetValue(), 40.0);  // the rest is read all the same
    }
}

TEST_F(CBralDataDoc, ResetLeavesEveryNumberZero) {
    Doc doc(MakePosition(Konsole()));
    auto data = readPosition(doc.handle);
    data->m_comment = "Halle 3";
    data->m_nCurResult = 0x10001;
    data->steu.skizzeresult_bewe = 0;
    data->steu.perspektive3d = {1.0f, 2.0f};
    data->result.konsole.bZugband = true;
    data->result.balken.typ = "Ausklinkung";
    data->Reset();

    auto zeroAndPlain = [&](const std::vector<CDouble*>& numbers, std::size_t count) {
        EXPECT_EQ(numbers.size(), count);
        for (const CDouble* n : numbers) {
            EXPECT_TRUE(n->m_plain);
            EXPECT_DOUBLE_EQ(n->GetValue(), 0.0);
        }
    };
    zeroAndPlain(data->geom.Numbers(), 27u);
    zeroAndPlain(data->last.Numbers(), 10u);
    zeroAndPlain(data->bewe.Numbers(), 12u);
    EXPECT_DOUBLE_EQ(data->last.gamg.GetValue(), 0.0);
    EXPECT_DOUBLE_EQ(data->last.gamq.GetValue(), 0.0);
    EXPECT_EQ(data->geom.mitkonsole, 0);
    EXPECT_EQ(data->geom.mitbalken, 0);
    EXPECT_TRUE(data->geom.bral_bez.empty());
    EXPECT_EQ(data->last.nr, 0);
    EXPECT_TRUE(data->last.snameq.empty());
    EXPECT_EQ(data->bewe.vb, 0);
    EXPECT_TRUE(data->mate.beton_konsole.empty());
    EXPECT_TRUE(data->mate.betonstahl_balken.empty());
    // The settings take their reset values.
    EXPECT_EQ(data->steu.berart, 0);
    EXPECT_EQ(data->steu.bemassung2d, 1);
    EXPECT_EQ(data->steu.skizzeresult_bewe, 1);
    EXPECT_EQ(data->steu.querschnittsverst3d, 1);
    EXPECT_DOUBLE_EQ(data->steu.schriftgrad2d, 1.0);
    EXPECT_TRUE(data->steu.perspektive3d.empty());
    EXPECT_EQ(data->steu.norm.beton, -1);
    EXPECT_FALSE(data->result.konsole.bZugband);
    EXPECT_TRUE(data->result.balken.typ.empty());
    // The frame's part.
    EXPECT_TRUE(data->m_comment.empty());
    EXPECT_EQ(data->m_norm.Number(), 0);
    EXPECT_EQ(data->m_nCurResult, -1);
    EXPECT_EQ(data->m_progName, "BRAL");
}

TEST_F(CBralDataDoc, WithoutInputReadingFailsAndEverythingStaysReset) {
    Position p = Konsole();
    p.withInput = false;
    Doc doc(MakePosition(p));
    CBralData data;
    data.geom.breite_s = 12;
    data.last.gamg = 1.35;
    data.m_hDoc = doc.handle;
    EXPECT_FALSE(data.ReadDocument(doc.handle));
    EXPECT_DOUBLE_EQ(data.geom.breite_s.GetValue(), 0.0);
    EXPECT_DOUBLE_EQ(data.last.gamg.GetValue(), 0.0);
    EXPECT_EQ(data.geom.mitkonsole, 0);  // the variant is not set either
    EXPECT_EQ(data.steu.koecherloch2d, 1);
    EXPECT_EQ(data.m_moduleName, "B1");  // the header is read
    EXPECT_EQ(data.m_norm.Number(), 1);

    Doc full(MakePosition(Konsole()));
    EXPECT_TRUE(data.ReadDocument(full.handle));
}

// Missing elements leave their records as reset; missing keys read as 0
// or as an empty text.
TEST_F(CBralDataDoc, MissingElementsAndKeysReadAsReset) {
    Position p = Konsole();
    p.last.reset();
    p.withSteu = false;
    p.mate.reset();
    p.geom->values.erase("hoehev_k");
    p.geom->texts.erase("bral_bez");
    p.bewe->ints.erase("vb");
    Doc doc(MakePosition(p));
    auto data = readPosition(doc.handle);
    for (const CDouble* n : data->last.Numbers()) EXPECT_DOUBLE_EQ(n->GetValue(), 0.0);
    EXPECT_TRUE(data->last.nameg.empty());
    EXPECT_DOUBLE_EQ(data->geom.hoehev_k.GetValue(), 0.0);
    EXPECT_TRUE(data->geom.bral_bez.empty());
    EXPECT_EQ(data->bewe.vb, 0);
    EXPECT_DOUBLE_EQ(data->bewe.duz.GetValue(), 12.0);
    EXPECT_EQ(data->steu.berart, 0);
    EXPECT_EQ(data->steu.bemassung2d, 1);
}

// The 49 numbers of geometry, loads and reinforcement evaluate with the
// position's variables.
TEST_F(CBralDataDoc, FormulasEvaluateWithThePositionsParser) {
    Position p = Konsole();
    p.geom->formulas["dicke_k"] = "b";
    p.last->formulas["smq"] = "2*b";
    p.bewe->formulas["dhs"] = "b/3";
    Doc doc(MakePosition(p));
    auto data = readPosition(doc.handle);
    data->m_parser.SetVariable("b", "", "", 30.0);
    EXPECT_DOUBLE_EQ(data->geom.dicke_k.GetValue(), 30.0);
    EXPECT_DOUBLE_EQ(data->last.smq.GetValue(), 60.0);
    EXPECT_DOUBLE_EQ(data->bewe.dhs.GetValue(), 10.0);
    std::size_t bound = 0;
    for (CDouble* n : data->geom.Numbers()) bound += n->m_parser == &data->m_parser;
    for (CDouble* n : data->last.Numbers()) bound += n->m_parser == &data->m_parser;
    for (CDouble* n : data->bewe.Numbers()) bound += n->m_parser == &data->m_parser;
    EXPECT_EQ(bound, 49u);
}

// A copy evaluates with its own parser and outlives the original.
TEST_F(CBralDataDoc, CopyStandsOnItsOwn) {
    CBralData copy;
    RecordingMainDialog dialog;
    copy.SetMainDlg(&dialog);
    {
        Position p = Balken();
        p.geom->formulas["hs_b"] = "c";
        Doc doc(MakePosition(p));
        auto data = readPosition(doc.handle);
        data->m_parser.SetVariable("c", "", "", 4.5);
        data->m_comment = "Kommentar";
        data->result.balken.bAufhaengung = true;
        data->result.balken.aufhaengung.as = 2.5;
        copy = *data;
    }
    EXPECT_EQ(copy.m_comment, "Kommentar");
    EXPECT_EQ(copy.m_norm.Number(), 1);
    EXPECT_EQ(copy.geom.hs_b.m_parser, &copy.m_parser);
    EXPECT_DOUBLE_EQ(copy.geom.hs_b.GetValue(), 4.5);
    EXPECT_EQ(copy.geom.mitbalken, 1);
    EXPECT_EQ(copy.geom.balk_bez, "A1");
    EXPECT_EQ(copy.mate.beton_balken, "C35/45");
    EXPECT_EQ(copy.steu.berart, 2);
    EXPECT_DOUBLE_EQ(copy.bewe.ashs.GetValue(), 2.26);
    EXPECT_TRUE(copy.result.balken.bAufhaengung);
    EXPECT_DOUBLE_EQ(copy.result.balken.aufhaengung.as, 2.5);
    EXPECT_EQ(copy.m_pMainDlg, &dialog);  // the dialogs stay
}

// A grade the material database lacks for the position's code stays as
// the position names it, through reading and writing; the plausibility
// check refuses the corbel's by name and entry, and passes over the beam's,
// which a corbel does not take. (It was replaced by the first grade of the
// code, C12/15, and calculated.)
TEST_F(CBralDataDoc, UnknownGradesStayAsNamedAndAreRefusedByName) {
    Position p = Konsole();
    p.norm = 12;
    p.mate->betonKonsole = "C99/99";
    p.mate->stahlBalken = "S 123";
    p.mate->betonBalken = "C30/37";
    p.mate->stahlKonsole = "B500A";
    Doc doc(MakePosition(p));
    auto data = readPosition(doc.handle);
    EXPECT_EQ(data->mate.beton_konsole, "C99/99");
    EXPECT_EQ(data->mate.betonstahl_balken, "S 123");
    EXPECT_EQ(data->mate.beton_balken, "C30/37");
    EXPECT_EQ(data->mate.betonstahl_konsole, "B500A");

    CPlauCtrlV2 list;
    EXPECT_FALSE(data->CheckPlausibility(list, 0));
    std::vector<std::string> materials;
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.GetMessage(i).text.starts_with("Das Material")) materials.push_back(list.GetMessage(i).text);
    EXPECT_EQ(materials, std::vector<std::string>{"Das Material \"C99/99\" von \"input\\mate\\beton_konsole\" ist in "
                                                  "der Materialdatenbank unter Beton / Normalbeton / SIA 262:2003 "
                                                  "nicht vorhanden."});

    data->WriteData(doc.handle);
    auto back = readPosition(doc.handle);
    EXPECT_EQ(back->mate.beton_konsole, "C99/99");
    EXPECT_EQ(back->mate.betonstahl_balken, "S 123");
}

// A template takes the default code of the settings: DIN 1045-1, EC2,
// SIA 262 or EC2 with the German annex.
TEST_F(CBralDataDoc, TemplatesTakeTheDefaultCode) {
    struct Case {
        const char* defaultNorm;
        int isTemplate;
        int stored;
        int norm;
    };
    const Case cases[] = {{"DIN", 1, 0, 1}, {"EC", 1, 1, 0}, {"SIA", 1, 1, 12},
                          {"ECNA", 1, 1, 30}, {"SIA", 0, 1, 1}, {"XYZ", 1, 7, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.defaultNorm << " template " << c.isTemplate);
        g_RegSettings.defaultNorm = c.defaultNorm;
        Position p = Konsole();
        p.isTemplate = c.isTemplate;
        p.norm = c.stored;
        p.mate.reset();
        Doc doc(MakePosition(p));
        EXPECT_EQ(readPosition(doc.handle)->m_norm.Number(), c.norm);
    }
}

TEST(CBralData, ConstructionDefinesThePageAnnotations) {
    CBralData data;
    EXPECT_TRUE(data.m_bPlausibilityV2);
    ASSERT_EQ(data.m_annotations.size(), 6u);
    const char* names[] = {"resu", "bewe", "last", "geom", "steu", "var"};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(data.m_annotations[i].id, static_cast<int>(5 - i));
        EXPECT_EQ(data.m_annotations[i].attribute, names[i]);
        EXPECT_TRUE(data.m_annotations[i].value.empty());
    }
    EXPECT_EQ(data.m_pResultGraph, nullptr);
    EXPECT_EQ(data.m_p3DGraph, nullptr);
    EXPECT_EQ(data.m_p2DGraph, nullptr);
    EXPECT_EQ(data.m_pMainDlg, nullptr);
    EXPECT_EQ(data.m_pPreviewDlg, nullptr);
    std::vector<std::string> messages;
    EXPECT_TRUE(data.CheckInput(messages, 0));
    EXPECT_TRUE(messages.empty());
}

// A click on the dimension with item n highlights it and brings the main
// dialog to the geometry tab and the value cell where that dimension is
// entered; other items only highlight.
TEST(CBralData, ShowInputItemLeadsToTheGeometryCell) {
    struct Case {
        int item;
        BralGrid grid;
        int row;
    };
    const Case cases[] = {
        {1, BralGrid::Geom01, 1},  {2, BralGrid::Geom02, 5},  {3, BralGrid::Geom03, 1},  {4, BralGrid::Geom02, 7},
        {5, BralGrid::Geom02, 1},  {6, BralGrid::Geom02, 4},  {7, BralGrid::Geom03, 3},  {8, BralGrid::Geom06, 3},
        {9, BralGrid::Geom06, 4},  {10, BralGrid::Geom06, 2}, {11, BralGrid::Geom05, 1}, {12, BralGrid::Geom01, 3},
        {13, BralGrid::Geom02, 2}, {14, BralGrid::Geom01, 2}, {15, BralGrid::Geom05, 2}, {16, BralGrid::Geom06, 1},
        {17, BralGrid::Geom03, 2},
    };
    CBralData data;
    RecordingMainDialog dialog;
    data.SetMainDlg(&dialog);
    CQuorvis2D graph;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        dialog.Clear();
        data.ShowInputItem(&graph, c.item);
        EXPECT_EQ(dialog.tabs, std::vector<int>{CBralData::kTabGeom});
        ASSERT_EQ(dialog.cells.size(), 1u);
        EXPECT_EQ(dialog.cells[0], (RecordingMainDialog::Cell{c.grid, c.row, 2}));
        EXPECT_EQ(data.m_nHighlightId, c.item);
        EXPECT_EQ(data.m_highlightColor, 0xC04040u);
        EXPECT_FALSE(data.m_bHighlightFilled);
    }
    for (int item : {0, 18, 25}) {
        SCOPED_TRACE(item);
        dialog.Clear();
        data.ShowInputItem(&graph, item);
        EXPECT_TRUE(dialog.tabs.empty());
        EXPECT_TRUE(dialog.cells.empty());
    }
    EXPECT_EQ(data.m_nHighlightId, 25);  // 25 was highlighted; 0 only releases
    // The frame's pick slot leads the same way.
    dialog.Clear();
    CBaseData& base = data;
    base.DrawResultSketch(&graph, 16);
    ASSERT_EQ(dialog.cells.size(), 1u);
    EXPECT_EQ(dialog.cells[0].grid, BralGrid::Geom06);
    // Without a main dialog (or a graph control) nothing else happens.
    data.SetMainDlg(nullptr);
    data.ShowInputItem(nullptr, 3);
    EXPECT_EQ(data.m_nHighlightId, 16);
}
