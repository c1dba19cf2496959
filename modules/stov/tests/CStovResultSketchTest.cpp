// The result sketches of the stairs on the result control's call log: the
// dispatch of every check code to its sketch, the entries of the bending,
// support-force and shear sketches, the landing pictogram, and what the
// sketches of the stairs examples (calculated by the stairs calculation)
// draw for every entry of their result trees.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "Golden.h"
#include "ResultTreeDump.h"
#include "CallLog.h"
#include "StovDialogs.h"
#include "draw/Recording.h"
#include "graph2d/Control.h"
#include "qvdom/qvdom.h"
#include "stovcalc/StovCalc.h"

using namespace stov_test;
using calllog::Calls;
using calllog::Contains;
using calllog::Joined;
using calllog::Named;
using calllog::Numbers;

namespace {

std::string Caption(const Calls& calls) {
    const Calls captions = Named(calls, "SetCaption");
    return captions.empty() ? "" : captions.back();
}

// How many texts containing the text were drawn.
int Count(const Calls& calls, const std::string& text) {
    int n = 0;
    for (const std::string& c : Named(calls, "DrawText"))
        if (c.find(text) != std::string::npos) ++n;
    return n;
}

// Lines of the landing's plan (left of the separating line at x = -45) drawn red and dashed: the section shown.
int RedPlanLines(const Calls& calls) {
    int n = 0;
    bool red = false;
    for (const std::string& c : calls) {
        if (c.rfind("SetPen(", 0) == 0) red = c.rfind("SetPen(0x4040C0, 1, ", 0) == 0;
        if (c.rfind("DrawLine(", 0) != 0 || !red) continue;
        const std::vector<double> v = Numbers(c);
        if (v[0] < -45 && v[2] < -45) ++n;
    }
    return n;
}

bool HasNoNumberFault(const Calls& calls) { return !Contains(calls, "nan") && !Contains(calls, "inf"); }

StovLaufResult Flight(const std::string& name) {
    StovLaufResult r;
    r.bezeichnung = name;
    r.feld_as1 = 3.0, r.feld_as2 = 1.0;
    r.einspannung_unten_as1 = 2.0, r.einspannung_unten_as2 = 4.0;
    r.einspannung_oben_as1 = 2.5, r.einspannung_oben_as2 = 4.5;
    r.unten_g = 12.0, r.unten_q = 8.0, r.oben_g = 10.0, r.oben_q = 6.0;
    r.schub_unten.asw = 1.2, r.schub_oben.asw = 0.8;
    for (StovRissResult& riss : r.risse) {
        riss.zwang_typ = "last";
        riss.zwang_asz = 2.0;
    }
    return r;
}

StovPodeResult Landing(const std::string& name, bool threeSided) {
    StovPodeResult r;
    r.bezeichnung = name;
    r.bMitOhneLauf = !threeSided;
    r.bPlatte = threeSided;
    r.mit_lauf_as1 = 3.0, r.mit_lauf_as2 = 1.0, r.ohne_lauf_as1 = 2.0, r.ohne_lauf_as2 = 0.5;
    r.mx_rand_as1 = 4.0, r.mx_rand_as2 = 1.0, r.mx_mitte_as1 = 3.5, r.my_mitte_as1 = 2.0;
    r.m1_drill_as1 = 1.0, r.m2_drill_as2 = 1.5;
    r.g_ohne = 5.0, r.q_ohne = 3.0, r.g_links_mit = 9.0, r.q_links_mit = 6.0;
    r.g_rechts_mit = 8.0, r.q_rechts_mit = 5.0;
    r.seitlich_g = 4.0, r.seitlich_q = 2.0, r.hinten_g = 7.0, r.hinten_q = 3.0;
    r.bSchubOhneLauf = !threeSided;
    r.schub_ohne_lauf.asw = 0.5, r.schub_links.asw = 1.1, r.schub_rechts.asw = 0.9;
    r.schub_seitlich.asw = 0.7, r.schub_hinten.asw = 1.3;
    for (StovRissResult& riss : r.risse) {
        riss.zwang_typ = "last";
        riss.zwang_asz = 2.0;
    }
    return r;
}

// A flight "L1" and a landing on two sides "P2" at index 0, a landing on
// three sides "P3" at index 1; landing input 3.0 x 1.4, flights 1.2 wide at 0.15.
struct Results : StovSketches {
    Results() {
        data().m_resultTree.m_laufResults.push_back(Flight("L1"));
        data().m_resultTree.m_podeResults.push_back(Landing("P2", false));
        data().m_resultTree.m_podeResults.push_back(Landing("P3", true));
        for (const char* name : {"P2", "P3"}) {
            CStovData::StovPode& p = AddPode(name);
            p.geom_laenge = 3.0;
            p.geom_breite = 1.4;
            p.geom_stov_breite = 1.2;
            p.geom_abst = 0.15;
        }
    }
    const calllog::Calls& Draw(int code) {
        ForgetCalls();
        data().DrawResultSketch(code);
        return CallsResult();
    }
};

constexpr int Code(int check, int index) { return (check << 16) + index; }

}  // namespace

// Every check code of the two tables reaches its sketch, told by the title
// and a text only that sketch writes; fire codes, codes of no table and an
// index beyond the records draw no sketch but the note that there is none.
TEST(CStovDataResultSketch, EveryCheckCodeReachesItsSketch) {
    struct Case {
        int code;
        const char* title;  // nullptr: no sketch, the note instead
        const char* text;   // a text the sketch writes
    };
    const Case cases[] = {
        {Code(0x1000, 0), "L1 - Biegebewehrung Feld", "\"as1 = 3.00\""},
        {Code(0x1100, 0), "L1 - Biegebewehrung Feld", "\"as1 = 3.00\""},
        {Code(0x1101, 0), "L1 - Biegebewehrung Feld", "\"as1 = 3.00\""},
        {Code(0x1102, 0), "L1 - Biegebewehrung Einspannung (unten)", "\"as2 = 4.00\""},
        {Code(0x1103, 0), "L1 - Biegebewehrung Einspannung (oben)", "\"as2 = 4.50\""},
        {Code(0x1200, 0), "L1 - Auflager", "\"kN/m\""},
        {Code(0x1300, 0), "L1 - Schub am Auflager", "\"asw = 1.20\""},
        {Code(0x1400, 0), "L1 - Biegebewehrung Feld", "\"as risse = 2.00\""},
        {Code(0x1401, 0), "L1 - Biegebewehrung Feld", "\"as risse = 2.00\""},
        {Code(0x1402, 0), "L1 - Biegebewehrung Einspannung (unten)", "\"as risse = 2.00\""},
        {Code(0x1403, 0), "L1 - Biegebewehrung Einspannung (oben)", "\"as risse = 2.00\""},
        {Code(0x1500, 0), nullptr, nullptr},
        {Code(0x1501, 0), nullptr, nullptr},
        {Code(0x1104, 0), nullptr, nullptr},
        {Code(0x1201, 0), nullptr, nullptr},
        {Code(0x1101, 2), nullptr, nullptr},  // no flight 2 (nor landing)
        // The landing on two sides.
        {Code(0x2000, 0), "P2 - Biegebewehrung (mit Lauf)", "\"as1 = 3.00\""},
        {Code(0x2100, 0), "P2 - Biegebewehrung (mit Lauf)", "\"as1 = 3.00\""},
        {Code(0x2104, 0), "P2 - Biegebewehrung (mit Lauf)", "\"as1 = 3.00\""},
        {Code(0x2105, 0), "P2 - Biegebewehrung (ohne Lauf)", "\"as1 = 2.00\""},
        {Code(0x2200, 0), "P2 - Auflager", "\"mit Lauf\""},
        {Code(0x2204, 0), "P2 - Auflager", "\"mit Lauf\""},
        {Code(0x2205, 0), "P2 - Auflager", "\"mit Lauf\""},
        {Code(0x2300, 0), "P2 - Schub am Auflager", "\"rechts\""},
        {Code(0x2400, 0), "P2 - Biegebewehrung (mit Lauf)", "\"as risse = 2.00\""},
        {Code(0x2404, 0), "P2 - Biegebewehrung (mit Lauf)", "\"as risse = 2.00\""},
        {Code(0x2405, 0), "P2 - Biegebewehrung (ohne Lauf)", "\"as risse = 2.00\""},
        {Code(0x2106, 0), nullptr, nullptr},  // a plate's section of a landing on two sides
        {Code(0x2500, 0), nullptr, nullptr},
        {Code(0x2101, 0), nullptr, nullptr},
        // The landing on three sides.
        {Code(0x2000, 1), "P3 - Biegebewehrung (M.x Rand)", "\"as1 = 4.00\""},
        {Code(0x2100, 1), "P3 - Biegebewehrung (M.x Rand)", "\"as1 = 4.00\""},
        {Code(0x2106, 1), "P3 - Biegebewehrung (M.x Rand)", "\"as1 = 4.00\""},
        {Code(0x2107, 1), "P3 - Biegebewehrung (M.x Mitte)", "\"as1 = 3.50\""},
        {Code(0x2108, 1), "P3 - Biegebewehrung (M.y Mitte)", "\"as1 = 2.00\""},
        {Code(0x2109, 1), "P3 - Biegebewehrung (M.1 Drill)", "\"as1 = 1.00\""},
        {Code(0x210A, 1), "P3 - Biegebewehrung (M.2 Drill)", "\"as2 = 1.50\""},
        {Code(0x2200, 1), "P3 - Auflager", "\"hinten\""},
        {Code(0x2300, 1), "P3 - Schub am Auflager", "\"seitlich\""},
        {Code(0x2400, 1), "P3 - Biegebewehrung (M.x Rand)", "\"as risse = 2.00\""},
        {Code(0x2406, 1), "P3 - Biegebewehrung (M.x Rand)", "\"as risse = 2.00\""},
        {Code(0x240A, 1), "P3 - Biegebewehrung (M.2 Drill)", "\"as risse = 2.00\""},
        {Code(0x2104, 1), nullptr, nullptr},  // a strip's section of a plate
        {Code(0x2204, 1), nullptr, nullptr},
        {Code(0x2501, 1), nullptr, nullptr},
        {Code(0x2100, 2), nullptr, nullptr},  // no landing 2
        {-1, nullptr, nullptr},               // no selection
    };
    Results s;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.code);
        const Calls& calls = s.Draw(c.code);
        if (!c.title) {
            // No sketch of its own: the view is emptied with a note, so that
            // the sketch chosen before does not stand beside this choice.
            EXPECT_EQ(Caption(calls), "SetCaption(\"Für diese Auswahl gibt es keine Ergebnisskizze.\", 5, 15)");
            EXPECT_EQ(Named(calls, "Clear").size(), 1u);
            EXPECT_FALSE(Contains(calls, "as1"));
            continue;
        }
        EXPECT_EQ(Caption(calls), "SetCaption(\"" + std::string(c.title) + "\", 36, 25)");
        EXPECT_TRUE(Contains(calls, c.text));
        EXPECT_EQ(calls.front(), "SetViewFlag(1)");
        EXPECT_EQ(Named(calls, "Refresh").size(), 1u);
    }
    // Crack reinforcement only in the crack sketches.
    EXPECT_FALSE(Contains(s.Draw(Code(0x1101, 0)), "as risse"));
    // Without a result control nothing is drawn.
    s.data().m_pResultGraph = nullptr;
    EXPECT_TRUE(s.Draw(Code(0x1101, 0)).empty());
}

// A fire check has no sketch: the one shown before (the flight's shear)
// leaves the control, which says there is none, for the flight's and the
// landing's fire points alike.
TEST(CStovDataResultSketch, FireChecksReplaceThePreviousSketchWithANote) {
    Results s;
    s.data().DrawResultSketch(Code(0x1300, 0));
    EXPECT_GT(s.preview->m_pageResu.m_view.GetControl()->GetScene().Objects().size(), 0u);
    for (int code : {Code(0x1501, 0), Code(0x2504, 0)}) {
        SCOPED_TRACE(testing::Message() << std::hex << code);
        s.ForgetCalls();
        s.data().DrawResultSketch(code);
        EXPECT_TRUE(s.preview->m_pageResu.m_view.GetControl()->GetScene().Objects().empty());
        EXPECT_FALSE(Contains(s.CallsResult(), "L1 - Schub am Auflager"));
        EXPECT_EQ(Caption(s.CallsResult()), "SetCaption(\"Für diese Auswahl gibt es keine Ergebnisskizze.\", 5, 15)");
    }
}

// The crack reinforcement: beside as1 and as2 where they are not 0, or
// halved in both lists under restraint by hydration in any letter case.
// Values of 0 draw no entry; a scale of 0 draws the frame without bars.
TEST(CStovDataResultSketch, BendingEntries) {
    struct Case {
        double as1, as2;
        const char* typ;
        double asz;
        int as1Texts, as2Texts;
        const char* crackText;
        int crackTexts;
    };
    const Case cases[] = {
        {0, 0, "last", 2.0, 0, 0, "as risse", 0},              // nothing to crack beside
        {3.0, 0, "last", 2.0, 1, 0, "\"as risse = 2.00\"", 1},  // below only
        {3.0, 1.0, "Hydratation", 3.0, 1, 1, "\"as risse = 1.50\"", 2},
        {3.0, 1.0, "HYDRATATION", 3.0, 1, 1, "\"as risse = 1.50\"", 2},
        {3.0, 1.0, "zentrisch", 3.0, 1, 1, "\"as risse = 3.00\"", 2},
        // Hydration without as1 and as2: no scale, so frame and title without bars.
        {0, 0, "hydratation", 3.0, 0, 0, "as risse", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.as1 << " " << c.as2 << " " << c.typ);
        Results s;
        StovLaufResult& r = s.data().m_resultTree.m_laufResults[0];
        r.feld_as1 = c.as1;
        r.feld_as2 = c.as2;
        r.risse[StovLaufResult::kRissFeld].zwang_typ = c.typ;
        r.risse[StovLaufResult::kRissFeld].zwang_asz = c.asz;
        const Calls& calls = s.Draw(Code(0x1401, 0));
        EXPECT_EQ(Count(calls, "\"as1 = "), c.as1Texts);
        EXPECT_EQ(Count(calls, "\"as2 = "), c.as2Texts);
        EXPECT_EQ(Count(calls, c.crackText), c.crackTexts);
        EXPECT_TRUE(HasNoNumberFault(calls));
        // The frame: both captions, the strip and the title are always there.
        EXPECT_TRUE(Contains(calls, "\"oben\""));
        EXPECT_TRUE(Contains(calls, "\"unten\""));
        EXPECT_TRUE(Contains(calls, "DrawRectangle(0, -15, 150, -35)"));
        EXPECT_TRUE(Contains(calls, "L1 - Biegebewehrung Feld"));
    }
}

// The landing's plan beside its bending sketch: "mit Lauf" only while b <=
// l / 3, "ohne Lauf" with the separating line beyond; the section shown in
// red and dashed; no plan for a landing without length and width.
TEST(CStovDataResultSketch, LandingPictogram) {
    struct Case {
        double l, b;
        int code;
        bool mit, ohne;
        int redMarkers;
    };
    const Case cases[] = {
        {3.0, 1.4, Code(0x2104, 0), true, true, 1},
        {3.0, 0.9, Code(0x2104, 0), true, false, 1},
        {3.0, 1.0, Code(0x2105, 0), true, false, 0},  // b = l / 3: no "ohne Lauf" to mark
        {0, 0, Code(0x2104, 0), false, false, 0},
        {3.0, 1.4, Code(0x2107, 1), false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.l << " x " << c.b << " " << std::hex << c.code);
        Results s;
        for (CStovData::StovPode& p : s.data().m_pode) {
            p.geom_laenge = c.l;
            p.geom_breite = c.b;
        }
        const Calls& calls = s.Draw(c.code);
        EXPECT_EQ(Contains(calls, "\"mit Lauf\""), c.mit);
        EXPECT_EQ(Contains(calls, "\"ohne Lauf\""), c.ohne);
        EXPECT_EQ(RedPlanLines(calls), c.redMarkers);
        EXPECT_TRUE(HasNoNumberFault(calls));
        EXPECT_TRUE(Contains(calls, "DrawLine(-45, -110, -45, 60)"));
    }
}

// The preview's result tab stores the main dialog's pages before it draws:
// a landing's width typed on the landings page decides its pictogram there
// (3.0 m long: 0.9 m <= l / 3 keeps "mit Lauf" alone, 1.4 m adds "ohne Lauf").
TEST(CStovDataResultSketch, LandingPictogramOnTheResultTabFollowsTheLandingsPage) {
    struct Case {
        const char* width;
        bool ohne;
    };
    for (const Case& c : {Case{"0.9", false}, Case{"1.4", true}}) {
        SCOPED_TRACE(c.width);
        Results s;
        s.Load(CStovData::kTabPode);
        TypeInCell(s.pode().m_grid05, 2, 1, c.width);
        s.preview->SelectTab(StovPreviewDialog::kTabResult, FALSE);
        ASSERT_EQ(s.preview->SelectedTab(), StovPreviewDialog::kTabResult);
        const Calls& calls = s.Draw(Code(0x2104, 0));
        EXPECT_TRUE(Contains(calls, "\"mit Lauf\""));
        EXPECT_EQ(Contains(calls, "\"ohne Lauf\""), c.ohne);
        EXPECT_DOUBLE_EQ(s.data().m_pode[0].geom_breite.GetValue(), std::stod(c.width));
    }
}

// Support forces: the lower row of a landing on two sides only without forces
// without the flight, and the view fitted to it; no force at all draws the
// blocks without bars.
TEST(CStovDataResultSketch, SupportForces) {
    Results s;
    const Calls both = s.Draw(Code(0x2200, 0));
    EXPECT_TRUE(Contains(both, "DrawLine(-70, -82, 175, 50)"));
    EXPECT_EQ(Count(both, "\"kN/m\""), 4);
    EXPECT_TRUE(Contains(both, "\"ohne Lauf\""));
    EXPECT_TRUE(Contains(both, "\"9.00\""));  // g left with the flight, the largest

    StovPodeResult& r = s.data().m_resultTree.m_podeResults[0];
    r.g_ohne = r.q_ohne = 0;
    const Calls lower = s.Draw(Code(0x2200, 0));
    EXPECT_TRUE(Contains(lower, "DrawLine(-70, -82, 175, -25)"));
    EXPECT_EQ(Count(lower, "\"kN/m\""), 2);
    EXPECT_FALSE(Contains(lower, "\"ohne Lauf\""));

    r.g_links_mit = r.q_links_mit = r.g_rechts_mit = r.q_rechts_mit = 0;
    const Calls none = s.Draw(Code(0x2200, 0));
    EXPECT_TRUE(HasNoNumberFault(none));
    EXPECT_FALSE(Contains(none, "\"gk\""));
    EXPECT_TRUE(Contains(none, "P2 - Auflager"));

    // The flight: the lower and the upper support, one legend.
    const Calls flight = s.Draw(Code(0x1200, 0));
    EXPECT_EQ(Count(flight, "\"kN/m\""), 1);
    EXPECT_EQ(Count(flight, "\"gk\""), 2);
    EXPECT_TRUE(Contains(flight, "\"12.00\""));
}

// Shear: the landing on two sides shows the upper row only with shear
// without the flight; an area of 0 draws no entry.
TEST(CStovDataResultSketch, ShearAtTheSupports) {
    Results s;
    const Calls both = s.Draw(Code(0x2300, 0));
    EXPECT_EQ(Count(both, "\"asw = 0.50\""), 2);
    EXPECT_TRUE(Contains(both, "DrawText(30, 55, "));
    StovPodeResult& r = s.data().m_resultTree.m_podeResults[0];
    r.bSchubOhneLauf = false;
    const Calls lower = s.Draw(Code(0x2300, 0));
    EXPECT_EQ(Count(lower, "\"asw = 0.50\""), 0);
    EXPECT_TRUE(Contains(lower, "DrawLine(-90, -100, 265, -15)"));
    EXPECT_TRUE(Contains(lower, "DrawText(30, -20, "));

    s.data().m_resultTree.m_laufResults[0].schub_oben.asw = 0;
    const Calls flight = s.Draw(Code(0x1300, 0));
    EXPECT_EQ(Count(flight, "\"asw = "), 1);
    EXPECT_TRUE(Contains(flight, "\"unteres Auflager\""));
}

// The stairs examples calculated and read back: every entry of their result
// trees draws the sketch of its member or, for fire checks, the note that
// there is none; the
// sketches change no data.
TEST(CStovDataResultSketch, TheExamplesResultTrees) {
    for (const char* name : {"treppenhaus", "podest"}) {
        SCOPED_TRACE(name);
        const QVDOMHANDLE doc = QVDOM_OpenDoc(std::string(KOSTRA_SOURCE_DIR) + "/examples/stov/" + name + ".qvx");
        ASSERT_NE(doc, 0);
        ASSERT_EQ(stovcalc::CalcPosition(doc, 0), 1);
        StovSketches s;
        ASSERT_NE(s.preview, nullptr);
        s.data().m_hDoc = doc;
        s.data().ReadData(doc);
        const StovResultTree& tree = s.data().m_resultTree;
        ASSERT_FALSE(tree.m_entries.empty());
        const std::string before = DumpResultTree(tree);
        int drawn = 0;
        for (const ResultEntry& e : tree.m_entries) {
            SCOPED_TRACE(e.path);
            s.ForgetCalls();
            s.data().DrawResultSketch(e.id);
            const Calls& calls = s.CallsResult();
            const int kind = ResultIdKind(e.id);
            if (kind == kKindLaufBrand || kind == kKindPodeBrand) {
                EXPECT_EQ(Caption(calls), "SetCaption(\"Für diese Auswahl gibt es keine Ergebnisskizze.\", 5, 15)");
                continue;
            }
            const int index = ResultIdIndex(e.id);
            const std::string member = kind < kKindPode ? tree.m_laufResults[static_cast<std::size_t>(index)].bezeichnung
                                                        : tree.m_podeResults[static_cast<std::size_t>(index)].bezeichnung;
            ASSERT_FALSE(calls.empty());
            EXPECT_EQ(Caption(calls).rfind("SetCaption(\"" + member + " - ", 0), 0u);
            EXPECT_TRUE(HasNoNumberFault(calls));
            ++drawn;
        }
        EXPECT_GT(drawn, 0);
        EXPECT_EQ(DumpResultTree(tree), before);
        QVDOM_CloseDoc(doc);
    }
}

// --- golden call logs and pictures -------------------------------------------------------

TEST(CStovDataResultSketch, OneSketchOfEachKindIsDrawnAndKept) {
    struct Case {
        const char* name;
        int code;
    };
    const Case cases[] = {
        {"flight_bending_cracks", Code(0x1401, 0)}, {"flight_supports", Code(0x1200, 0)},
        {"flight_shear", Code(0x1300, 0)},          {"landing2_bending", Code(0x2105, 0)},
        {"landing2_supports", Code(0x2200, 0)},     {"landing2_shear", Code(0x2300, 0)},
        {"landing3_bending", Code(0x2107, 1)},      {"landing3_supports", Code(0x2200, 1)},
        {"landing3_shear", Code(0x2300, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Results s;
        // The result page shown, so that the kept picture shows the sketch.
        s.preview->m_pageResu.ShowWindow(SW_SHOW);
        const std::string name = std::string("result_") + c.name;
        EXPECT_TRUE(kostra::testing::MatchesGolden(Joined(s.Draw(c.code)), KOSTRA_TEST_DATA "/" + name + "_calls.txt"));
        EXPECT_TRUE(KeepWindow(s.preview->m_pageResu.m_view, name));
    }
}

// The values of every result sketch at a readable size in the result view as
// the preview holds it (588 x 769): the landing's bending sketch with its
// plan and its two-sided shear sketch are over twice as wide as a flight's,
// and their texts came out under 9 pixels high (em); now at least 11, and
// no text of any sketch (values, scale ticks, units, captions, the plan's
// sections) under the 9 pixels of the flight's sketches, nor outside the view.
TEST(CStovDataResultSketch, TextsAtAReadableSize) {
    struct Case {
        int code;
        double smallest;  // pixels (em)
    };
    const Case cases[] = {{Code(0x1401, 0), 9}, {Code(0x1200, 0), 9},  {Code(0x1300, 0), 9}, {Code(0x2105, 0), 11},
                          {Code(0x2200, 0), 9}, {Code(0x2300, 0), 11}, {Code(0x2107, 1), 11}, {Code(0x2200, 1), 9},
                          {Code(0x2300, 1), 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Results s;
        s.preview->m_pageResu.ShowWindow(SW_SHOW);
        s.Draw(c.code);
        const draw::Recording shown = s.preview->m_pageResu.m_view.GetControl()->Render();
        ASSERT_GT(shown.Width(), 0);
        std::size_t texts = 0;
        for (const draw::Primitive& p : shown.Items()) {
            const auto* t = std::get_if<draw::Text>(&p);
            if (!t || t->text.find_first_not_of(' ') == std::string::npos) continue;
            ++texts;
            EXPECT_GE(t->font.size, c.smallest) << t->text << " in a view of " << shown.Width() << " x " << shown.Height();
            for (const draw::Point& corner : draw::TextCorners(*t)) {
                EXPECT_GE(corner.x, 0.0) << t->text;
                EXPECT_LE(corner.x, double(shown.Width())) << t->text;
            }
        }
        EXPECT_GT(texts, 3u);
    }
}
