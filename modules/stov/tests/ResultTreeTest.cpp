// The stairs result tree: entries, ids, paths, rows and value texts built from
// "result", checked against golden dumps of results the stairs calculation
// wrote, of hand-written results (for the branches the calculation never
// writes), and case by case.
#include "stov/StovResultTree.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Golden.h"
#include "ResultTreeDump.h"
#include "ScopedEnv.h"
#include "TempDir.h"
#include "frame/CalcOutcome.h"
#include "lingora/lingora.h"
#include "stovcalc/StovCalc.h"

using kostra::testing::MatchesGolden;
using stov_test::DumpResultTree;
using stov_test::TreeOf;
using stov_test::XmlDoc;

namespace {

// A document and its golden dump lie in the same test data directory and are told apart by their
// ending alone.
std::string dataFile(const std::string& name) { return std::string(KOSTRA_TEST_DATA) + "/" + name; }

// Collects the matches in tree order, comparing whole paths. The pointers lead into m_entries of
// the tree passed in, so they hold only while that tree lives and its entries are not rebuilt.
std::vector<const ResultEntry*> entriesAt(const StovResultTree& tree, const std::string& path) {
    std::vector<const ResultEntry*> found;
    for (const ResultEntry& e : tree.m_entries)
        if (e.path == path) found.push_back(&e);
    return found;
}

// The one entry at the path; fails the test when there is none or several.
const ResultEntry& entryAt(const StovResultTree& tree, const std::string& path) {
    // Static because the function returns a reference. The EXPECT below records a failure without
    // leaving, so a missing path still hands the caller an empty entry to compare instead of a
    // dangling one; with several matches the caller gets the first.
    static const ResultEntry none;
    const auto found = entriesAt(tree, path);
    EXPECT_EQ(found.size(), 1u) << path << "\n" << DumpResultTree(tree);
    return found.empty() ? none : *found.front();
}

// The first column of the rows, in order. at() throws on an empty row, which the test framework
// reports as a failure of that test.
std::vector<std::string> labels(const ResultEntry& e) {
    std::vector<std::string> out;
    for (const ResultRow& r : e.rows) out.push_back(r.at(0));
    return out;
}

// The second column, the text with its unit. It pairs with labels() by position, and a row holding
// a label alone makes at() throw.
std::vector<std::string> values(const ResultEntry& e) {
    std::vector<std::string> out;
    for (const ResultRow& r : e.rows) out.push_back(r.at(1));
    return out;
}

// Wraps the inner XML in a complete document with a single flight, so its ids carry index 0. Both
// texts go in unescaped and must already be valid XML; a name containing a quote would end the
// attribute.
std::string lauf(const std::string& inner, const std::string& name = "L1") {
    return "<root><result><lauf><laufgruppe bezeichnung=\"" + name + "\">" + inner +
           "</laufgruppe></lauf></result></root>";
}

// The counterpart for one landing with the fixed name P1, also at index 0: a support entry built
// from it has the id MakeResultId(0x22, 0, 0).
std::string podest(const std::string& inner) {
    return "<root><result><podest><podestgruppe bezeichnung=\"P1\">" + inner +
           "</podestgruppe></podest></result></root>";
}

// What the five shear rows of one support (four forces and the reinforcement) read when that
// support is missing from the result.
const std::vector<std::string> kNa5(5, "nicht verfügbar");

}  // namespace

// Two kinds of positions: the two examples of the stairs calculation with
// the "result" it wrote for them (calc_*: a two-flight staircase with a
// landing supported left and right, and a plate landing supported on three
// sides with fire checks), and hand-written results for the branches the
// calculation never writes.
TEST(ResultTree, MatchesGoldenDumpsOfCalculatedAndHandWrittenResults) {
    // Each name stands for a pair: name.qvx is read and name.tree.txt is the dump expected for it.
    for (const char* name : {"calc_treppenhaus", "calc_podest", "flight_full", "older_shear_names",
                             "both_landing_models", "missing_shear", "points_without_children"}) {
        SCOPED_TRACE(name);
        const XmlDoc doc = XmlDoc::FromFile(dataFile(std::string(name) + ".qvx"));
        // A document that does not open ends the whole test, so the names after it in the list are
        // not compared in that run.
        ASSERT_NE(doc.doc(), 0);
        StovResultTree tree;
        tree.ReadStovResults(doc.root());
        const std::string dump = DumpResultTree(tree);
        EXPECT_TRUE(MatchesGolden(dump, dataFile(std::string(name) + ".tree.txt")));
        // Read again into the same tree: rebuilt wholesale, the same dump.
        tree.ReadStovResults(doc.root());
        EXPECT_EQ(DumpResultTree(tree), dump);
    }
}

// The kind sits in the top byte, the point in the next one and the index in the low 16 bits: kind
// 0x14, point 3 and index 1 give 0x14030001. The test packs the three numbers and takes them apart
// again.
TEST(ResultTree, IdPacksKindPointAndIndex) {
    struct Case {
        int kind, point, index;
        std::uint32_t id;
    };
    // The last row has the highest index that fits into 16 bits, 65535 or 0xFFFF; it must leave
    // the point at 0.
    const Case cases[] = {
        {0x10, 0, 0, 0x10000000u},  {0x11, 0, 2, 0x11000002u}, {0x14, 3, 1, 0x14030001u},
        {0x25, 10, 7, 0x250A0007u}, {0x20, 0, 65535, 0x2000FFFFu},
    };
    for (const Case& c : cases) {
        const std::int32_t id = MakeResultId(c.kind, c.point, c.index);
        // Ids are signed, while the expected values are written as unsigned hex, hence the cast
        // before comparing.
        EXPECT_EQ(static_cast<std::uint32_t>(id), c.id);
        EXPECT_EQ(ResultIdKind(id), c.kind);
        EXPECT_EQ(ResultIdPoint(id), c.point);
        EXPECT_EQ(ResultIdIndex(id), c.index);
    }
}

TEST(ResultTree, AddEntryTakesTheTipOfTheLastEntryWhenItHasNone) {
    StovResultTree tree;
    ResultEntry e;
    e.path = "a";
    tree.AddEntry(e);  // the first entry has nothing to take
    EXPECT_EQ(tree.m_entries[0].tip, "");
    e.tip = "tip.rtf";
    // The row is there to show that an inherited tip brings nothing else along: the next entry
    // added has no rows of its own.
    e.rows = {MakeSTRVector("x", "1")};
    tree.AddEntry(e);
    // The same local entry is changed and added again. Clearing it must not reach the entry
    // already in the tree, which the row count of m_entries[1] checks below.
    e.tip.clear();
    e.rows.clear();
    tree.AddEntry(e);
    e.tip = "own.rtf";
    tree.AddEntry(e);
    ASSERT_EQ(tree.m_entries.size(), 4u);
    EXPECT_EQ(tree.m_entries[1].rows.size(), 1u);  // a copy with its rows
    EXPECT_EQ(tree.m_entries[2].tip, "tip.rtf");
    EXPECT_EQ(tree.m_entries[3].tip, "own.rtf");
    // The message and a flight record are filled first, since otherwise the check after Clear()
    // would hold for them without Clear() doing anything.
    tree.m_message = "note";
    tree.m_laufResults.emplace_back();
    tree.Clear();
    EXPECT_TRUE(tree.m_entries.empty() && tree.m_laufResults.empty() && tree.m_message.empty());
}

// One document and the check of the tree built from it; "what" names the case in a failure
// message. The check is a function of its own, so a failing ASSERT in it leaves that check only
// and the following cases still run.
struct TreeCase {
    const char* what;
    std::string xml;
    std::function<void(const StovResultTree&)> check;
};

TEST(ResultTree, BuildsTableOfResults) {
    const TreeCase cases[] = {
        {"no result: an empty tree", "<root><input/></root>",
         [](const StovResultTree& t) { EXPECT_TRUE(t.m_entries.empty()); }},
        {"lauf without members: the header alone", "<root><result><lauf/></result></root>",
         [](const StovResultTree& t) {
             ASSERT_EQ(t.m_entries.size(), 1u);
             const ResultEntry& h = t.m_entries[0];
             EXPECT_EQ(h.path, "Läufe");
             // The header has the kind of the flight entries, 0x10, with point and index 0. An id
             // alone therefore does not tell it from a flight at index 0.
             EXPECT_EQ(h.id, MakeResultId(0x10, 0, 0));
             EXPECT_EQ(h.icon, 519);
             EXPECT_TRUE(h.expanded);
             EXPECT_TRUE(h.rows.empty());
             EXPECT_TRUE(t.m_laufResults.empty());
         }},
        {"the third flight's ids",
         "<root><result><lauf><laufgruppe bezeichnung=\"A\"/><laufgruppe bezeichnung=\"B\"/>"
         "<laufgruppe bezeichnung=\"C\"><biegung><feld as1=\"1\"/></biegung></laufgruppe></lauf></result></root>",
         [](const StovResultTree& t) {
             // The index is the flight's zero-based place in the document, so the third has 2, and
             // the entries below it keep that index. Only kind and point change: 0x10000002 for
             // the flight, 0x11000002 for its bending group and 0x11010002 for the span.
             EXPECT_EQ(entryAt(t, "Läufe\\C").id, MakeResultId(0x10, 0, 2));
             EXPECT_EQ(entryAt(t, "Läufe\\C\\Biegebewehrung").id, MakeResultId(0x11, 0, 2));
             EXPECT_EQ(entryAt(t, "Läufe\\C\\Biegebewehrung\\Feld").id, MakeResultId(0x11, 1, 2));
             // Flights A and B have no content but get a record too, so a record's place matches
             // the index in the ids.
             EXPECT_EQ(t.m_laufResults.size(), 3u);
             EXPECT_EQ(t.m_laufResults[2].bezeichnung, "C");
         }},
        {"two decimals and the unit right after",
         lauf("<auflager><unten g=\"3.14159\" q=\"-0.005\"/><oben g=\"1e3\" q=\"2.675\"/></auflager>"
              "<brand><feld ausnutzungsgrad=\"0.5\"/></brand>"),
         [](const StovResultTree& t) {
             // Rounding works on the binary value: 2.675 is stored slightly below itself and gives
             // 2.67, while -0.005 is stored slightly beyond itself and gives -0.01. The exponent
             // form 1e3 is read as a number as well.
             EXPECT_EQ(values(entryAt(t, "Läufe\\L1\\Auflager")),
                       (std::vector<std::string>{"3.14 kN/m", "-0.01 kN/m", "1000.00 kN/m", "2.67 kN/m"}));
             EXPECT_EQ(values(entryAt(t, "Läufe\\L1\\Brandschutz")), (std::vector<std::string>{"0.50"}));
         }},
        {"a flight with only span bending: two bending entries",
         lauf("<biegung><feld as1=\"5\" as2=\"0\"/><einspannung_unten as1=\"0\" as2=\"0\"/>"
              "<einspannung_oben as1=\"0\" as2=\"0\"/></biegung>"),
         [](const StovResultTree& t) {
             // Both end supports have zero for as1 and as2 and get no entry. The span stays
             // because as1 is 5, and its zero as2 is still shown as a row.
             ASSERT_EQ(t.m_entries.size(), 4u);  // header, flight, group, span
             EXPECT_EQ(labels(t.m_entries[2]), (std::vector<std::string>{"As1 Feld", "As2 Feld"}));
             EXPECT_EQ(t.m_entries[3].path, "Läufe\\L1\\Biegebewehrung\\Feld");
             EXPECT_EQ(t.m_entries[3].icon, 520);
             EXPECT_FALSE(t.m_entries[3].expanded);
         }},
        {"a flight's shear without its upper support: five rows not available",
         lauf("<schub><unten ved=\"30\" vrd1=\"80\" vrd2=\"400\" vrd3=\"0\" asw=\"0\"/></schub>"),
         [](const StovResultTree& t) {
             // Five rows per support, the lower one first: 0 to 4 belong to "unten", 5 to 9 to
             // "oben". The missing support keeps its rows, so these positions do not shift.
             const std::vector<std::string> v = values(entryAt(t, "Läufe\\L1\\Schub am Auflager"));
             ASSERT_EQ(v.size(), 10u);
             EXPECT_EQ(v[0], "30.00 kN/m");
             EXPECT_EQ(v[4], "0.00 cm²/m");
             EXPECT_EQ(std::vector<std::string>(v.begin() + 5, v.end()), kNa5);
         }},
        {"a shear force missing under both names is not available",
         lauf("<schub><unten vrd1=\"80\" asw=\"1.5\"/><oben ved=\"20\" vrd1=\"80\" vrd3=\"0\" asw=\"0\"/></schub>"),
         [](const StovResultTree& t) {
             const std::vector<std::string> v = values(entryAt(t, "Läufe\\L1\\Schub am Auflager"));
             ASSERT_EQ(v.size(), 10u);
             // No "ved": all four forces are looked for under the older names.
             EXPECT_EQ(v[0], "nicht verfügbar");
             // The stored vrd1="80" is not shown: the missing "ved" decides for all four forces of
             // this support. The reinforcement is read independently of that and still appears.
             EXPECT_EQ(v[1], "nicht verfügbar");
             EXPECT_EQ(v[4], "1.50 cm²/m");
             EXPECT_EQ(v[7], "nicht verfügbar");  // "vrd2" of the upper support
             EXPECT_EQ(v[8], "0.00 kN/m");
             EXPECT_EQ(t.m_laufResults[0].schub_unten.ved, kSchubFehltLauf);  // the record keeps the default
         }},
        {"both landing models: two entries per kind with one id",
         podest("<biegung><mit_lauf as1=\"3\"/><mx_rand as1=\"1\"/></biegung>"
                "<auflager><mit_lauf g_links_mit=\"5\"/><hinten g=\"2\"/></auflager>"
                "<schub><ohne_lauf ved=\"1\"/><seitlich ved=\"2\"/></schub>"),
         [](const StovResultTree& t) {
             // Looked up with entriesAt because the path occurs twice on purpose; entryAt would
             // fail here. As path and id are both equal, only the order and the rows tell the two
             // entries apart.
             for (const char* piece : {"\\Biegebewehrung", "\\Auflager", "\\Schub am Auflager"}) {
                 const auto two = entriesAt(t, std::string("Podeste\\P1") + piece);
                 ASSERT_EQ(two.size(), 2u) << piece;
                 EXPECT_EQ(two[0]->id, two[1]->id);
                 EXPECT_NE(labels(*two[0]), labels(*two[1]));
             }
             const auto bending = entriesAt(t, "Podeste\\P1\\Biegebewehrung");
             // The entry for the landing with its flight comes before the plate's. Only as1 is
             // stored in either, yet the As2 row is there too.
             EXPECT_EQ(labels(*bending[0]), (std::vector<std::string>{"As1 mit Lauf", "As2 mit Lauf"}));
             EXPECT_EQ(labels(*bending[1]), (std::vector<std::string>{"As1 M.x Rand", "As2 M.x Rand"}));
         }},
        {"plate reactions only, with the other model set: a support entry without rows",
         podest("<biegung><mit_lauf as1=\"3\"/></biegung><auflager><seitlich g=\"2\"/></auflager>"),
         [](const StovResultTree& t) {
             // The bending result belongs to the model with the flight, while the only reaction
             // stored is one of the plate. The entry exists once, but none of its rows come from
             // that reaction.
             const ResultEntry& e = entryAt(t, "Podeste\\P1\\Auflager");
             EXPECT_TRUE(e.rows.empty());
             EXPECT_EQ(e.id, MakeResultId(0x22, 0, 0));
         }},
        {"a crack point with only a load part: its own entry, no group row",
         lauf("<risse><feld><last m_quasistaendig=\"1\" sigma_s=\"2\" ds1_stern=\"3\" ds1=\"4\"/></feld>"
              "<einspannung_oben><zwang typ=\"T\" asz=\"2.5\"/></einspannung_oben></risse>"),
         [](const StovResultTree& t) {
             const ResultEntry& group = entryAt(t, "Läufe\\L1\\Rissesicherheit");
             EXPECT_EQ(group.icon, 104);
             // The group's rows come from the restraint part ("zwang"). The span has only a load
             // part and is missing here, while the upper support shows its asz of 2.5.
             EXPECT_EQ(labels(group), (std::vector<std::string>{"Einsp. oben Bewehrung"}));
             EXPECT_EQ(values(group), (std::vector<std::string>{"2.50 cm²/m"}));
             const ResultEntry& feld = entryAt(t, "Läufe\\L1\\Rissesicherheit\\Feld");
             EXPECT_EQ(feld.id, MakeResultId(0x14, 1, 0));
             EXPECT_EQ(labels(feld), (std::vector<std::string>{"Last: M perm.", "Last: Stahlspannung",
                                                               "Last: Grenzdurchmesser",
                                                               "Last: modifizierter Grenzdurchm."}));
             EXPECT_EQ(values(feld), (std::vector<std::string>{"1.00 kNm", "2.00 N/mm²", "3.00 mm", "4.00 mm"}));
             // This point is absent from the document, unlike the span, so it gets neither a row
             // nor an entry.
             EXPECT_EQ(entriesAt(t, "Läufe\\L1\\Rissesicherheit\\Einspannung unten").size(), 0u);
         }},
        {"numbers missing from a present crack point are not available",
         lauf("<risse><feld><zwang typ=\"Biegezwang\" sigma_s=\"250\"/></feld></risse>"),
         [](const StovResultTree& t) {
             // The restraint part is present but lacks asz: the group row stays and says so,
             // instead of being dropped.
             EXPECT_EQ(values(entryAt(t, "Läufe\\L1\\Rissesicherheit")),
                       (std::vector<std::string>{"nicht verfügbar"}));
             // Type and steel stress are stored; the other three rows have no number behind them.
             EXPECT_EQ(values(entryAt(t, "Läufe\\L1\\Rissesicherheit\\Feld")),
                       (std::vector<std::string>{"Biegezwang", "250.00 N/mm²", "nicht verfügbar", "nicht verfügbar",
                                                 "nicht verfügbar"}));
         }},
        {"fire texts shown unchanged, missing numbers not available",
         lauf("<brand><feld ort=\"innen\" expo=\"XC1\" fwk=\"F 30-A\" mdfi=\"0\" t_crit=\"500\"/></brand>"),
         [](const StovResultTree& t) {
             const ResultEntry& e = entryAt(t, "Läufe\\L1\\Brandschutz\\Feld");
             EXPECT_EQ(labels(e), (std::vector<std::string>{"Innen-/Außenbauteil", "Expositionsklasse",
                                                            "Feuerwiderstandsklasse", "Brandfall-Bemessungsmoment",
                                                            "Ausnutzungsgrad", "Kritische Temperatur",
                                                            "Mindest-Bewehrungsabstand"}));
             // A stored zero is a value: mdfi="0" reads 0.00 kNm, while the missing utilisation
             // and bar distance are not available.
             EXPECT_EQ(values(e), (std::vector<std::string>{"innen", "XC1", "F 30-A", "0.00 kNm", "nicht verfügbar",
                                                            "500.00 °", "nicht verfügbar"}));
             EXPECT_EQ(values(entryAt(t, "Läufe\\L1\\Brandschutz")), (std::vector<std::string>{"nicht verfügbar"}));
         }},
        {"a landing's span fire point and a flight's plate point appear only as group rows",
         "<root><result><lauf><laufgruppe bezeichnung=\"L1\"><brand><mxr ausnutzungsgrad=\"0.1\"/>"
         "<mit_stov ausnutzungsgrad=\"0.2\"/></brand></laufgruppe></lauf><podest><podestgruppe bezeichnung=\"P1\">"
         "<brand><feld ausnutzungsgrad=\"0.3\"/><mit_stov ausnutzungsgrad=\"0.4\"/></brand></podestgruppe></podest>"
         "</result></root>",
         [](const StovResultTree& t) {
             // The "mit_stov" point in this flight leaves no row at all; the same element in the
             // landing below gives both a row and an entry.
             EXPECT_EQ(labels(entryAt(t, "Läufe\\L1\\Brandschutz")),
                       (std::vector<std::string>{"M.x Rand Ausnutzung"}));
             EXPECT_EQ(labels(entryAt(t, "Podeste\\P1\\Brandschutz")),
                       (std::vector<std::string>{"Feld Ausnutzung", "Mit Lauf Ausnutzung"}));
             EXPECT_EQ(entriesAt(t, "Läufe\\L1\\Brandschutz\\M.x Rand").size(), 0u);
             EXPECT_EQ(entriesAt(t, "Podeste\\P1\\Brandschutz\\Feld").size(), 0u);
             EXPECT_EQ(entryAt(t, "Podeste\\P1\\Brandschutz\\Mit Lauf").id, MakeResultId(0x25, 4, 0));
             EXPECT_EQ(t.m_entries.size(), 7u);  // two headers, two members, two groups, "Mit Lauf"
         }},
        {"names as stored: equal names give equal paths, a backslash adds a level",
         "<root><result><lauf><laufgruppe bezeichnung=\"A\"/><laufgruppe bezeichnung=\"A\"/>"
         "<laufgruppe bezeichnung=\"X\\Y\"/></lauf></result></root>",
         [](const StovResultTree& t) {
             // Equal names are neither merged nor numbered, so a path does not identify a member.
             EXPECT_EQ(entriesAt(t, "Läufe\\A").size(), 2u);
             // The name goes into the path unescaped and so reads as two levels, but the id still
             // counts one member: the third, index 2.
             EXPECT_EQ(entryAt(t, "Läufe\\X\\Y").id, MakeResultId(0x10, 0, 2));
         }},
    };
    for (const TreeCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.check(TreeOf(c.xml));
    }
}

TEST(ResultTree, TranslatesLabelsAndPathPiecesAsWholeTexts) {
    kostra::testing::TempDir root;
    // Tab-separated columns, ending with the source text and its translation. Backslashes are
    // doubled in the table, and C++ doubles them once more, so four here stand for one in a path.
    root.write("lingora/en.txt",
               "QVI Eingabe\tkostra_i_stov\tStovData\tLäufe\tFlights\n"
               "QVI Eingabe\tkostra_i_stov\tStovData\tLäufe\\\\\tFlights\\\\\n"
               "QVI Eingabe\tkostra_i_stov\tStovData\t\\\\Biegebewehrung\\\\Feld\t\\\\Bending\\\\Span\n"
               "QVI Eingabe\tkostra_i_stov\tStovData\tAs1 Feld\tAs1 span\n"
               "QVI Eingabe\tkostra_i_stov\tStovData\tnicht verfügbar\tnot available\n"
               "QVI Eingabe\tkostra_i_stov\tStovData\tFeld\tSpan\n");
    kostra::testing::ScopedEnv env("KOSTRA_ROOT", root.path());
    lingora::SetLanguage("en");
    // The flight is called "Feld", a word the table translates to "Span", to show that a member's
    // name is left alone. The empty "schub" supplies rows without values.
    const StovResultTree t = TreeOf(lauf("<biegung><feld as1=\"2\"/></biegung><schub/>", "Feld"));
    // The language is global, so it is set back before the first ASSERT can leave the test; later
    // tests expect German texts. The tree keeps the texts it was built with, so the checks below
    // still see English ones.
    lingora::SetLanguage("de");
    ASSERT_GE(t.m_entries.size(), 5u);
    EXPECT_EQ(t.m_entries[0].path, "Flights");
    EXPECT_EQ(t.m_entries[1].path, "Flights\\Feld");  // the member's name is not translated
    // The table has no line for "\Biegebewehrung" by itself, so it stays German. The longer piece
    // "\Biegebewehrung\Feld" has its own line and is replaced as a whole, not word by word.
    EXPECT_EQ(t.m_entries[2].path, "Flights\\Feld\\Biegebewehrung");
    EXPECT_EQ(t.m_entries[3].path, "Flights\\Feld\\Bending\\Span");
    EXPECT_EQ(t.m_entries[3].rows.at(0), MakeSTRVector("As1 span", "2.00 cm²/m"));  // units stay
    // The fifth entry is the flight's shear, whose element is empty; the text for a missing value
    // is translated like a label.
    EXPECT_EQ(t.m_entries[4].rows.at(0).at(1), "not available");
}

TEST(ResultTree, LeavesOutMembersAnIdCannotAddress) {
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    const QVDOMHANDLE lauf = QVDOM_AddChildElement(QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "result"), "lauf");
    // The loop runs up to and including the limit and so adds one flight too many. With the last
    // usable index at 0xFFFF, the extra one would need bit 16, where the point begins.
    for (int i = 0; i <= kMaxResultMembers; ++i) QVDOM_AddChildElement(lauf, "laufgruppe");
    StovResultTree tree;
    tree.ReadStovResults(QVDOM_GetRootElement(doc));
    // The document can be closed before the checks because the tree holds its own copies of what
    // it read.
    QVDOM_CloseDoc(doc);
    ASSERT_EQ(tree.m_laufResults.size(), static_cast<std::size_t>(kMaxResultMembers));
    // One more than the flights that were kept, for the header.
    ASSERT_EQ(tree.m_entries.size(), static_cast<std::size_t>(kMaxResultMembers) + 1);
    EXPECT_EQ(tree.m_entries.back().id, MakeResultId(0x10, 0, 0xFFFF));
}

// The stairwell example with flight L1's span reinforcement chosen at 2.50
// cm²/m, calculated: its span needs 3.50 cm²/m for bending and 2.64 cm²/m
// against restraint (the example's tree), so both its span checks fail, and
// every folder above them says so (the bending and crack folders, the
// flight, the header), while flight L2 keeps its ticks.
TEST(ResultTree, TheFoldersAboveAFailingCheckCarryItsMark) {
    const QVDOMHANDLE doc = QVDOM_OpenDoc(std::string(KOSTRA_SOURCE_DIR) + "/examples/stov/treppenhaus.qvx");
    ASSERT_NE(doc, 0);
    // The first flight of the input is L1, which is why its checks appear under "lauf/0" further
    // down.
    const QVDOMHANDLE l1 = QVDOM_FindFirstChild(
        QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "lauf"), "laufgruppe");
    ASSERT_NE(l1, 0);
    // Has to be set before the calculation, whose checks compare the chosen 2.50 with the required
    // 3.50 and 2.64.
    QVDOM_SetDouble(l1, "bewe_mitte_gew_as1", 2.5);
    // The answer is 1 although two checks fail: an unsatisfied check is a result, not a failed
    // calculation. The stored message is printed only when the answer differs.
    ASSERT_EQ(stovcalc::CalcPosition(doc, 0), 1)
        << QVDOM_GetString(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result"), "message");
    StovResultTree tree;
    tree.ReadStovResults(QVDOM_GetRootElement(doc));
    // Read while the document is still open; the node names are used after it is closed.
    const std::vector<UnsatisfiedCheck> stored = StoredUnsatisfiedChecks(QVDOM_GetRootElement(doc));
    QVDOM_CloseDoc(doc);
    std::vector<std::string> nodes;
    for (const UnsatisfiedCheck& c : stored) nodes.push_back(c.node);
    // Nodes are named by element and zero-based index, so "lauf/0/biegung/feld" is the entry
    // "Läufe\L1\Biegebewehrung\Feld". If other checks failed, the icons expected below would not
    // apply, hence the ASSERT.
    ASSERT_EQ(nodes, (std::vector<std::string>{"lauf/0/biegung/feld", "lauf/0/risse/feld"}))
        << DumpResultTree(tree);
    // The mark goes upwards only: L1's supports lie beside the failing checks and keep their tick.
    // The L2 rows show the usual icons, which differ between a folder, the crack group and a
    // single check.
    const struct {
        const char* path;
        int icon;
    } expected[] = {
        {"Läufe", kIconNotMet},
        {"Läufe\\L1", kIconNotMet},
        {"Läufe\\L1\\Biegebewehrung", kIconNotMet},
        {"Läufe\\L1\\Biegebewehrung\\Feld", kIconNotMet},
        {"Läufe\\L1\\Rissesicherheit", kIconNotMet},
        {"Läufe\\L1\\Rissesicherheit\\Feld", kIconNotMet},
        {"Läufe\\L1\\Auflager", kIconCheck},
        {"Läufe\\L2", kIconFolder},
        {"Läufe\\L2\\Biegebewehrung", kIconFolder},
        {"Läufe\\L2\\Rissesicherheit", kIconGroup},
        {"Läufe\\L2\\Rissesicherheit\\Feld", kIconCheck},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.path);
        EXPECT_EQ(entryAt(tree, e.path).icon, e.icon);
    }
}
