// Load takeover between positions of one project: a roof ("Dach", OLVU B1),
// a beam ("Traeger", VRAK H1), a column ("Stuetze", VREM H1) and a wall
// ("Wand", TRUX B1) export the reactions of their supports; a destination
// position of one of these modules takes them over as loads.
//
// Every source exports the same reactions: support A with wind (actions 4, 5,
// one alternative group, x only), dead load 10/10, imposed 8/-3, snow 4/0
// with a moment 1.5/-0.5 (z) and an extremal record; support B an extremal
// record only; support C one action per direction (x 5/2, y 4/1, z 10/10).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "ScopedCurrentDir.h"
#include "ScopedEnv.h"
#include "TempDir.h"
#include "exchange/CLUData.h"
#include "basedata/CBaseData.h"
#include "frame/CProgDB.h"
#include "win/msgbox.h"
#include "winsys/paths.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::ScopedCurrentDir;
using kostra::testing::ScopedEnv;
using kostra::testing::TempDir;

namespace {

namespace fs = std::filesystem;

const std::string kFixtures = std::string(KOSTRA_TEST_DATA) + "/takeover";

std::vector<std::string> boxes() {
    std::vector<std::string> texts;
    for (const auto& b : win::test::MessageBoxLog()) texts.push_back(b.text);
    return texts;
}

// One "lu" element.
struct Lu {
    std::string position = "Traeger";
    std::string auflager = "Auflager A";
    int richtung = 0;
    int einwModus = 1;
    double faktor = 1.0;
    double e = 1.0;
    std::string extra;  // further attributes or children
    std::string children;

    std::string xml() const {
        std::ostringstream s;
        s << "<lu version=\"1\" position=\"" << position << "\" auflager=\"" << auflager
          << "\" progModul=\"\" einwModus=\"" << einwModus << "\" einwKatModus=\"0\" richtung=\"" << richtung
          << "\" xa=\"1.5\" xl=\"2\" e=\"" << e << "\" Faktor=\"" << faktor << "\" aktiv=\"1\" " << extra << ">" << children
          << "</lu>";
        return s.str();
    }
};

// The destination's own load combinations: EC with a permanent action.
const char kOwnActions[] =
    "<lastUeberlagerung modus=\"3\" lknorm=\"3\" version=\"2\" mitAlternativLasten=\"0\">"
    "<lastfaelle><lastfall lf=\"1\" einw=\"1\"/></lastfaelle><einwirkungen>"
    "<einwirkung einw=\"1\" lastfaelle=\"1 \" indexGruppe=\"0\" indexGruppeHHHH=\"0\" desc=\"1: ständig\"/>"
    "</einwirkungen></lastUeberlagerung>";

std::string destinationXml(const char* prog, const char* module, const std::vector<Lu>& definitions,
                           const std::string& own = kOwnActions) {
    std::string xml = std::string("<root progname=\"") + prog + "\" modulename=\"" + module +
                      "\" version=\"1.00\"><info norm=\"1\" lknorm=\"3\"/><input>" + own + "<lastUebernahme>";
    for (const Lu& lu : definitions) xml += lu.xml();
    return xml + "</lastUebernahme></input></root>";
}

// A destination position read as the frame reads one: load combinations,
// the code, the takeover list and its recalculation.
class Destination {
public:
    Destination(const TempDir& project, const std::string& xml, const std::string& name = "Ziel")
        : m_doc(QVDOM_OpenDoc(project.write(name + ".qvx", xml))) {
        lk.SetPositionDocument(&m_doc);
        Read();
    }
    ~Destination() { QVDOM_CloseDoc(m_doc); }
    void Read() {
        lk.ReadData(input());
        lk.SetNorm(CLKData::kEc);
        lu.ReadData(input());
        lu.SetOwner(&lk);
        lu.Recalculate();
    }
    void Write() {
        lk.WriteData(input());
        lu.WriteData(input());
    }
    QVDOMHANDLE input() const { return QVDOM_FindFirstChild(QVDOM_GetRootElement(m_doc), "input"); }
    QVDOMHANDLE doc() const { return m_doc; }
    const std::vector<CLoad>& loads(std::size_t definition = 0) const { return lu.m_list.at(definition).m_load; }

    CLKData lk;
    CLUData lu;

private:
    QVDOMHANDLE m_doc;
};

// "lc:component=value" of every load, in order; values rounded to 1e-6.
std::string describe(const std::vector<CLoad>& loads) {
    std::ostringstream s;
    for (const CLoad& l : loads) {
        s << l.lc << ":";
        for (int i = 0; i < 6; ++i) {
            const double v = l.Value(i).GetValue();
            if (std::fabs(v) > 1e-9) s << "v" << i << "=" << std::round(v * 1e6) / 1e6;
        }
        s << " ";
    }
    return s.str();
}

// "number kind/category/group/maxmin/luda" of every action.
std::string describe(const std::vector<CLKData::LK_EinwType>& actions) {
    std::ostringstream s;
    for (const auto& a : actions)
        s << a.einw << " " << a.indexGruppeHHHH << "/" << a.indexKategorie << "/" << a.alternativgruppe << "/"
          << a.maxmin << "/" << a.indexLuda << "; ";
    return s.str();
}

class Takeover : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The program records of the four modules and of the cross-section
        // module, read from their files (no libraries: installed as they are).
        const ScopedEnv root("KOSTRA_ROOT", kFixtures);
        const CProgDB records;
        POSITION pos = records.GetStartPosition();
        while (pos) {
            CProgInfo* info = nullptr;
            records.GetNextProgram(pos, info);
            if (info) g_ProgDB.AddProgram(info->shortProgName, info->shortModuleName, *info);
        }
    }
    void SetUp() override {
        win::test::ResetMessageBoxes();
        for (const char* name : {"Dach.qvx", "Traeger.qvx", "Stuetze.qvx", "Wand.qvx"})
            fs::copy_file(kFixtures + "/" + name, m_project.file(name));
    }

    TempDir m_project;
    ScopedCurrentDir m_inProject{m_project.path()};
};

TEST_F(Takeover, ActionModesMapActionsAndBuildLoads) {
    // Beam onto column, direction choice 0 (x, y, z kept), every value times
    // 1.5. Forces in z go to val2 with their moments about z (val5); the wind
    // group acts in x only and comes over as one load (val0).
    struct Case {
        int mode;
        const char* loads;
        const char* actions;
    };
    const Case kCases[] = {
        {1, "1:v2=15 2:v2=12 3:v5=2.25 3:v2=6 4:v0=4.5 ",
         "1 0/0/0/0/0; 2 1/0/0/0/1; 3 1/8/0/0/1; 4 1/11/1/0/1; 5 1/11/1/0/1; "},
        // Negative minima of the imposed load and the snow moment get
        // actions of their own, alternatives of their maxima (groups 2, 3).
        {2, "1:v2=15 2:v2=12 3:v2=-4.5 4:v5=2.25 4:v2=6 5:v5=-0.75 6:v0=4.5 7:v0=-1.5 ",
         "1 0/0/0/0/0; 2 1/0/2/0/1; 3 1/0/2/1/1; 4 1/8/3/0/1; 5 1/8/3/1/1; 6 1/11/1/0/1; 7 1/11/1/1/1; "
         "8 1/11/1/0/1; 9 1/11/1/1/1; "},
        // Minima always; a group the takeover gave a single action (the
        // column's own dead load) is dissolved again.
        {3, "1:v2=15 2:v2=12 3:v2=-4.5 4:v5=2.25 4:v2=6 5:v5=-0.75 6:v0=4.5 7:v0=-1.5 ",
         "1 0/0/0/0/0; 2 1/0/3/0/1; 3 1/0/3/1/1; 4 1/8/5/0/1; 5 1/8/5/1/1; 6 1/11/1/0/1; 7 1/11/1/1/1; "
         "8 1/11/1/0/1; 9 1/11/1/1/1; "},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.mode);
        Lu lu;
        lu.einwModus = c.mode;
        lu.faktor = 1.5;
        Destination dest(m_project, destinationXml("VREM", "H1", {lu}));
        EXPECT_EQ(describe(dest.loads()), c.loads);
        EXPECT_EQ(describe(dest.lk.einwirkungen), c.actions);
        for (const CLoad& l : dest.loads()) {
            EXPECT_EQ(l.ltype, kEinzellastMoment);
            EXPECT_NEAR(l.offset.GetValue(), 1.5, 1e-12);
            EXPECT_NEAR(l.length.GetValue(), 0.0, 1e-12);  // a point load has no length
        }
        EXPECT_EQ(dest.loads()[1].desc, "infolge Einw. 2: Kategorie A: Wohnflächen");
        EXPECT_EQ(dest.lk.einwirkungen[2].title, c.mode == 1 ? "3: Schnee, Orte bis NN + 1000 m" : "3: Kategorie A: Wohnflächen");
        EXPECT_TRUE(boxes().empty());
    }
}

TEST_F(Takeover, ModeZeroTakesOverTheExtremalRecord) {
    Lu lu;
    lu.einwModus = 0;
    Destination dest(m_project, destinationXml("VREM", "H1", {lu}));
    EXPECT_EQ(describe(dest.loads()), "1:v2=10 2:v2=12 ");
    EXPECT_EQ(dest.loads()[0].desc, "extremal");
    EXPECT_EQ(describe(dest.lk.einwirkungen), "1 0/0/0/0/0; 2 1/0/0/0/1; ");

    // A destination with one action numbered 3: the variable part goes onto
    // the action made for it (4), not onto a load case 2 that has no action.
    const std::string own =
        "<lastUeberlagerung modus=\"3\" lknorm=\"3\" version=\"2\"><lastfaelle><lastfall lf=\"1\" einw=\"3\"/>"
        "</lastfaelle><einwirkungen><einwirkung einw=\"3\" indexGruppe=\"0\"/></einwirkungen></lastUeberlagerung>";
    lu.auflager = "Auflager B";
    Destination sparse(m_project, destinationXml("VREM", "H1", {lu}, own), "Ziel2");
    EXPECT_EQ(describe(sparse.loads()), "1:v2=5 4:v2=7 ");
    EXPECT_EQ(describe(sparse.lk.einwirkungen), "3 0/0/0/0/0; 4 1/0/0/0/1; ");
}

// The force part of the direction tables: per row x, y, z of the record the
// codes for R0 … R3 ("." keeps the direction, "-" reverses it).
struct PairCase {
    const char* source;
    const char* prog;
    const char* module;
    const char* rows[3];
    // Load type per direction choice, and the factor on the forces.
    int types[4];
    double scale;
};

const PairCase kPairs[] = {
    {"Dach", "VREM", "H1", {"+x +y -x -y", ". . . .", "+z +z +z +z"}, {10, 10, 10, 10}, 2.5},
    {"Dach", "TRUX", "B1", {"+x +y -x -y", ". . . .", "+z +z +z +z"}, {13, 13, 13, 13}, 1.0},
    {"Dach", "VRAK", "H1", {"+y -y . .", ". . . .", "+z +z +z +z"}, {13, 13, 13, 13}, 1.0},
    {"Traeger", "VREM", "H1", {"+x +y -x -y", "+y +x -y -x", "+z +z +z +z"}, {10, 10, 10, 10}, 1.0},
    {"Traeger", "TRUX", "B1", {"+x +y -x -y", "+y +x -y -x", "+z +z +z +z"}, {10, 10, 10, 10}, 1.0},
    {"Traeger", "VRAK", "H1", {"+x -y -x +y", "+y +x -y -x", "+z +z +z +z"}, {10, 10, 10, 10}, 1.0},
    {"Traeger", "OLVU", "B1", {". . . .", "+y -y . .", "+z +z +z +z"}, {10, 10, 10, 10}, 1.0},
    {"Stuetze", "VRAK", "H1", {"+x -y -x +y", "+y +x -y -x", "+z +z +z +z"}, {10, 10, 10, 10}, 1.0},
    {"Wand", "VRAK", "H1", {"+x -y -x +y", "+y +x -y -x", "+z +z +z +z"}, {13, 10, 13, 10}, 1.0},
    {"Stuetze", "OLVU", "B1", {"+y +y -y -y", "+y +y -y -y", "+x +x +x +x"}, {10, 10, 10, 10}, 1.0},
    {"Wand", "OLVU", "B1", {"+y +y -y -y", "+y +y -y -y", "+x +x +x +x"}, {13, 13, 13, 13}, 1.0},
    {"Stuetze", "TRUX", "B1", {"+x +y -x -y", "+y -x -y -x", "+z +z +z +z"}, {10, 10, 10, 10}, 1.0},
};

TEST_F(Takeover, DirectionsAndLoadTypesFollowTheModulePair) {
    // Support C in mode 1: x 5/2 (imposed), y 4/1 (snow), z 10/10 (dead
    // load). A reversed direction takes the larger of the reversed values:
    // 5/2 becomes -2/-5, so -2.
    for (const PairCase& p : kPairs) {
        for (int r = 0; r < 4; ++r) {
            SCOPED_TRACE(std::string(p.source) + " -> " + p.prog + " R" + std::to_string(r));
            Lu lu;
            lu.position = p.source;
            lu.auflager = "Auflager C";
            lu.richtung = r;
            const std::string name = std::string("Ziel_") + p.prog;
            Destination dest(m_project, destinationXml(p.prog, p.module, {lu}), name);
            const double maxOf[3] = {5, 4, 10}, minOf[3] = {2, 1, 10};
            std::map<int, std::pair<int, double>> expected;  // source action -> direction, force
            const int actionOf[3] = {2, 3, 1};
            for (int row = 0; row < 3; ++row) {
                std::istringstream codes(p.rows[row]);
                std::string code;
                for (int k = 0; k <= r; ++k) codes >> code;
                int dir = row;
                double force = maxOf[row];
                if (code != ".") {
                    dir = code[1] - 'x';
                    if (code[0] == '-') force = -minOf[row];
                }
                expected[actionOf[row]] = {dir, force * p.scale};
            }
            ASSERT_EQ(dest.loads().size(), 3u) << describe(dest.loads());
            const CLUDataObj& def = dest.lu.m_list[0];
            for (const CLoad& l : dest.loads()) {
                // The destination action a load sits on names its source action.
                int source = 0;
                for (int s = 1; s <= 3; ++s)
                    if (def.GetDestAction(s, 0) == l.lc) source = s;
                ASSERT_NE(source, 0) << l.lc;
                EXPECT_EQ(l.direction, expected[source].first) << source;
                EXPECT_NEAR(l.Value(l.direction).GetValue(), expected[source].second, 1e-9) << source;
                EXPECT_EQ(l.ltype, p.types[r]);
            }
        }
    }
}

TEST_F(Takeover, DirectionTextsNameThePair) {
    Lu lu;
    lu.position = "Dach";
    Destination dest(m_project, destinationXml("VREM", "H1", {lu}));
    std::vector<std::string> texts;
    dest.lu.m_list[0].GetDirectionTexts(texts);
    EXPECT_EQ(texts, (std::vector<std::string>{"Ah wirkt in x-Richtg der Stütze", "Ah wirkt in y-Richtg der Stütze",
                                               "Ah wirkt in negativer x-Richtg der Stütze",
                                               "Ah wirkt in negativer y-Richtg der Stütze"}));
    CLUDataObj& def = dest.lu.m_list[0];
    EXPECT_FALSE(def.IsRoofToBeam());
    def.m_sProgModulDest = "vrakh1";
    EXPECT_TRUE(def.IsRoofToBeam());
    EXPECT_FALSE(def.IsBeamToBeam());
}

TEST_F(Takeover, ReactionsAreScaledByTheWidth) {
    struct Case {
        const char* what;
        const char* source;
        const char* prog;
        const char* module;
        double e;
        std::string extra;
        double z;  // the dead load's force 10 as taken over
        int type;
    };
    const Case kCases[] = {
        // A roof's reaction per metre times the width e of its "quer" (2.5 m).
        {"roof onto column", "Dach", "VREM", "H1", 1, "", 25, 10},
        {"roof onto beam as line load", "Dach", "VRAK", "H1", 1, "", 10, 13},
        {"roof onto beam as point load", "Dach", "VRAK", "H1", 1, "einzelLast=\"1\"", 25, 10},
        {"width entered by hand", "Dach", "VREM", "H1", 4, "eModByUser=\"1\"", 40, 10},
        // A beam's reaction spread over e as a line load on another beam.
        {"beam onto beam as line load", "Traeger", "VRAK", "H1", 2.5, "eModByUser=\"1\" streckenLast=\"1\"", 4, 13},
        {"beam onto beam as point load", "Traeger", "VRAK", "H1", 2.5, "eModByUser=\"1\"", 10, 10},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Lu lu;
        lu.position = c.source;
        lu.auflager = "Auflager C";
        lu.e = c.e;
        lu.extra = c.extra;
        Destination dest(m_project, destinationXml(c.prog, c.module, {lu}));
        ASSERT_EQ(dest.loads().size(), 3u);
        const CLoad& deadLoad = dest.loads()[0];
        EXPECT_EQ(deadLoad.lc, 1);
        EXPECT_NEAR(deadLoad.val2.GetValue(), c.z, 1e-9);
        EXPECT_EQ(deadLoad.ltype, c.type);
        EXPECT_NEAR(deadLoad.length.GetValue(), c.type == 13 ? 2.0 : 0.0, 1e-12);
    }

    // A roof without "quer" "e" scales by 0: the scaling is skipped.
    std::string roof = ReadFileBytes(m_project.file("Dach.qvx"));
    roof.replace(roof.find("<quer e=\"2.5\"/>"), 15, "");
    m_project.write("Dach.qvx", roof);
    Lu lu;
    lu.position = "Dach";
    lu.auflager = "Auflager C";
    Destination dest(m_project, destinationXml("VREM", "H1", {lu}), "Ziel2");
    EXPECT_NEAR(dest.loads()[0].val2.GetValue(), 10, 1e-9);
}

TEST_F(Takeover, WritesAndReadsTheTakeoverElement) {
    Lu active;
    active.einwModus = 2;
    active.faktor = -2;
    Lu inactive;
    inactive.position = "Wand";
    inactive.extra = "einwMod=\"7\"";
    Destination dest(m_project, destinationXml("VRAK", "H1", {active, inactive}));
    CLUDataObj& second = dest.lu.m_list[1];
    second.m_bAktiv = false;
    second.m_einwSrc2DestMax = {0, 3, 5};
    dest.Write();

    const QVDOMHANDLE container = QVDOM_FindFirstChild(dest.input(), "lastUebernahme");
    ASSERT_TRUE(container);
    EXPECT_FALSE(QVDOM_FindNextChild(container, "lastUebernahme"));
    std::vector<QVDOMHANDLE> lus;
    for (QVDOMHANDLE e = QVDOM_FindFirstChild(container, "lu"); e; e = QVDOM_FindNextChild(e, "lu")) lus.push_back(e);
    ASSERT_EQ(lus.size(), 2u);
    std::vector<std::string> attributes;
    for (QVDOMHANDLE a = QVDOM_GetFirstAttrHandle(lus[0]); a; a = QVDOM_GetNextAttrHandle(a))
        attributes.push_back(QVDOM_GetAttrNameByHandle(a));
    EXPECT_EQ(attributes, (std::vector<std::string>{"version", "position", "auflager", "progModul", "einwModus",
                                                    "einwKatModus", "richtung", "xa", "xl", "e", "Faktor",
                                                    "eModByUser", "einzelLast", "streckenLast", "aktiv",
                                                    "einwMod"}));
    // Beam onto beam without line load: point loads, no length.
    int loads = 0;
    for (QVDOMHANDLE l = QVDOM_FindFirstChild(lus[0], "load"); l; l = QVDOM_FindNextChild(l, "load"), ++loads) {
        EXPECT_EQ(QVDOM_GetInt(l, "ltype"), 10);
        EXPECT_EQ(QVDOM_GetDouble(l, "length"), 0.0);
    }
    EXPECT_EQ(loads, static_cast<int>(dest.loads(0).size()));
    EXPECT_FALSE(QVDOM_FindFirstChild(lus[1], "load"));  // inactive: no loads
    const QVDOMHANDLE map = QVDOM_FindFirstChild(lus[1], "EinwSrc2DestMax");
    EXPECT_EQ(QVDOM_GetInt(map, "dataLength"), 3);
    EXPECT_EQ(QVDOM_GetBinDataLength(map, "data"), 12);
    EXPECT_FALSE(QVDOM_FindFirstChild(lus[1], "EinwSrc2DestMin"));

    CLUData back;
    back.ReadData(dest.input());
    ASSERT_EQ(back.m_list.size(), 2u);
    EXPECT_DOUBLE_EQ(back.m_list[0].m_dFaktor, -2);
    EXPECT_EQ(back.m_list[0].m_iEinwKatModus, 1);
    EXPECT_EQ(back.m_list[0].m_sProgModul, "vrakh1");
    EXPECT_EQ(back.m_list[0].m_einwSrc2DestMax, dest.lu.m_list[0].m_einwSrc2DestMax);
    EXPECT_EQ(back.m_list[0].m_einwSrc2DestMin, dest.lu.m_list[0].m_einwSrc2DestMin);
    EXPECT_EQ(describe(back.m_list[0].m_load), describe(dest.loads(0)));
    EXPECT_NEAR(back.m_list[0].m_xa.GetValue(), 1.5, 1e-12);
    EXPECT_FALSE(back.m_list[1].m_bAktiv);
    EXPECT_EQ(back.m_list[1].m_iEinwMod, 7);
    EXPECT_EQ(back.m_list[1].m_einwSrc2DestMax, (std::vector<std::int32_t>{0, 3, 5}));
    EXPECT_TRUE(back.m_list[1].m_load.empty());
    EXPECT_TRUE(boxes().empty());
}

TEST_F(Takeover, AnEmptyListLeavesTheElementAlone) {
    Destination dest(m_project, destinationXml("VRAK", "H1", {}));
    const QVDOMHANDLE before = QVDOM_FindFirstChild(dest.input(), "lastUebernahme");
    QVDOM_SetString(before, "marke", "bleibt");
    dest.lu.WriteData(dest.input());
    EXPECT_EQ(QVDOM_GetString(QVDOM_FindFirstChild(dest.input(), "lastUebernahme"), "marke"), "bleibt");
}

TEST_F(Takeover, StoredNumbersReadAsTheDocumentAllows) {
    struct Case {
        const char* attributes;
        double e, faktor;
        bool aktiv;
    };
    const Case kCases[] = {
        {"e=\"0\" Faktor=\"0.0005\" aktiv=\"1\"", 1.0, 1.0, true},
        {"e=\"2.5\" Faktor=\"-2\"", 2.5, -2.0, false},  // "aktiv" missing: inactive
        {"", 1.0, 1.0, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.attributes);
        const std::string xml = std::string("<root><input><lastUebernahme><lu position=\"Traeger\" ") + c.attributes +
                                "/></lastUebernahme></input></root>";
        const QVDOMHANDLE doc = QVDOM_OpenDoc(m_project.write("x.qvx", xml));
        CLUData list;
        list.ReadData(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"));
        ASSERT_EQ(list.m_list.size(), 1u);
        EXPECT_DOUBLE_EQ(list.m_list[0].m_e, c.e);
        EXPECT_DOUBLE_EQ(list.m_list[0].m_dFaktor, c.faktor);
        EXPECT_EQ(list.m_list[0].m_bAktiv, c.aktiv);
        QVDOM_CloseDoc(doc);
    }
}

TEST_F(Takeover, AFaultyMapIsReadAsFarAsItGoesAndTheDefinitionKept) {
    // "dataLength" 5 over 8 bytes: two whole entries are there. The
    // definition is not recalculated and keeps its loads on its actions.
    const std::int32_t entries[2] = {0, 7};
    const QVDOMHANDLE scratch = QVDOM_CreateDoc("");
    QVDOM_SetBinData(QVDOM_GetRootElement(scratch), "data", 8, entries, 1);
    const std::string xml = QVDOM_ToXml(scratch);
    QVDOM_CloseDoc(scratch);
    const std::size_t at = xml.find("data=\"");
    const std::string data = xml.substr(at, xml.find('"', at + 6) - at + 1);

    Lu lu;
    lu.children = "<EinwSrc2DestMax dataLength=\"5\" " + data + "/><load lc=\"7\" ltype=\"10\" direction=\"2\" val2=\"3\"/>";
    const std::string own =
        "<lastUeberlagerung modus=\"3\" lknorm=\"3\" version=\"2\"><einwirkungen>"
        "<einwirkung einw=\"1\" indexGruppe=\"0\"/><einwirkung einw=\"7\" indexGruppe=\"1\" indexGruppeHHHH=\"1\" "
        "indexLuda=\"1\"/></einwirkungen></lastUeberlagerung>";
    Destination dest(m_project, destinationXml("VREM", "H1", {lu}, own));
    EXPECT_EQ(dest.lu.m_list[0].m_einwSrc2DestMax, (std::vector<std::int32_t>{0, 7}));
    EXPECT_EQ(describe(dest.loads()), "7:v2=3 ");
    EXPECT_EQ(describe(dest.lk.einwirkungen), "1 0/0/0/0/0; 7 1/0/0/0/1; ");
    EXPECT_EQ(boxes(), std::vector<std::string>{
                           "Lastübernahme von Pos. Traeger, Auflager Auflager A: \"EinwSrc2DestMax\" nennt 5 Einträge, "
                           "enthält aber 8 Bytes\nDie Lasten dieser Definitionen bleiben, wie sie zuletzt übernommen "
                           "wurden."});
}

TEST_F(Takeover, ADefinitionThatCannotBeCalculatedKeepsItsActionsAndLoads) {
    // Definition 1 is calculated. Definitions 2 to 5 were calculated before
    // (their loads on actions 20 … 23, made by them); now their source is
    // gone, their support is gone, their name leaves the project, or they
    // name no support.
    Lu ok;
    ok.einwModus = 1;
    Lu gone;
    gone.position = "Abgerissen";
    gone.children = "<load lc=\"20\" ltype=\"10\" direction=\"2\" val2=\"1\"/>";
    Lu noSupport;
    noSupport.auflager = "Auflager Z";
    noSupport.children = "<load lc=\"21\" ltype=\"10\" direction=\"2\" val2=\"2\"/>";
    Lu outside;
    outside.position = "../Traeger";
    outside.children = "<load lc=\"22\" ltype=\"10\" direction=\"2\" val2=\"3\"/>";
    Lu unnamed;
    unnamed.auflager = "";
    unnamed.children = "<load lc=\"23\" ltype=\"10\" direction=\"2\" val2=\"4\"/>";
    std::string own =
        "<lastUeberlagerung modus=\"3\" lknorm=\"3\" version=\"2\"><einwirkungen>"
        "<einwirkung einw=\"1\" indexGruppe=\"0\"/>";
    for (int d = 2; d <= 5; ++d)
        own += "<einwirkung einw=\"" + std::to_string(18 + d) +
               "\" indexGruppe=\"1\" indexGruppeHHHH=\"1\" indexKategorie=\"5\" indexLuda=\"" + std::to_string(d) +
               "\"/>";
    own += "<einwirkung einw=\"30\" indexGruppe=\"1\" indexGruppeHHHH=\"1\" indexLuda=\"1\"/>";
    own += "</einwirkungen></lastUeberlagerung>";
    Destination dest(m_project, destinationXml("VREM", "H1", {ok, gone, noSupport, outside, unnamed}, own));

    // Action 30 of definition 1 is made anew, with the others of definition
    // 1, after the kept ones.
    std::vector<int> numbers;
    for (const auto& a : dest.lk.einwirkungen) numbers.push_back(a.einw);
    EXPECT_EQ(numbers, (std::vector<int>{1, 20, 21, 22, 23, 24, 25, 26, 27}));
    for (int d = 1; d <= 4; ++d) EXPECT_EQ(describe(dest.loads(static_cast<std::size_t>(d))),
                                           std::to_string(19 + d) + ":v2=" + std::to_string(d) + " ");
    EXPECT_EQ(dest.loads(0).size(), 5u);
    EXPECT_EQ(boxes(), std::vector<std::string>{
                           "Lastübernahme: Pos. Abgerissen kann nicht gelesen werden\n"
                           "Lastübernahme: Auflagerung Auflager Z wurde nicht in Pos. Traeger gefunden\n"
                           "Lastübernahme: Pos. ../Traeger liegt nicht im Projektordner\n"
                           "Lastübernahme 5: Position oder Auflager ist nicht angegeben\n"
                           "Die Lasten dieser Definitionen bleiben, wie sie zuletzt übernommen wurden."});

    // Written and read again: the same actions and loads, and the same one message.
    dest.Write();
    win::test::ResetMessageBoxes();
    const std::string firstLoads = describe(dest.loads(0));
    const std::string firstActions = describe(dest.lk.einwirkungen);
    dest.Read();
    EXPECT_EQ(describe(dest.loads(0)), firstLoads);
    EXPECT_EQ(describe(dest.lk.einwirkungen), firstActions);
    EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(Takeover, ASourceThatIsNoDocumentIsRefused) {
    m_project.write("Kaputt.qvx", "<root progname=\"VRAK\" modulename=\"H1\"><input></root>");
    Lu lu;
    lu.position = "Kaputt";
    lu.children = "<load lc=\"2\" ltype=\"10\" direction=\"2\" val2=\"1\"/>";
    Destination dest(m_project, destinationXml("VREM", "H1", {lu}));
    EXPECT_EQ(describe(dest.loads()), "2:v2=1 ");
    EXPECT_EQ(boxes(), std::vector<std::string>{"Lastübernahme: Pos. Kaputt kann nicht gelesen werden\nDie Lasten "
                                                "dieser Definitionen bleiben, wie sie zuletzt übernommen wurden."});
}

TEST_F(Takeover, ASourceWithoutActionsKeepsTheLoads) {
    std::string beam = ReadFileBytes(m_project.file("Traeger.qvx"));
    const std::size_t from = beam.find("<lastUeberlagerung");
    beam.erase(from, beam.find("</lastUeberlagerung>") + 20 - from);
    m_project.write("Traeger.qvx", beam);
    Lu lu;
    lu.children = "<load lc=\"4\" ltype=\"10\" direction=\"2\" val2=\"1\"/>";
    const std::string own =
        "<lastUeberlagerung modus=\"3\" lknorm=\"3\" version=\"2\"><einwirkungen><einwirkung einw=\"1\" "
        "indexGruppe=\"0\"/><einwirkung einw=\"4\" indexGruppe=\"1\" indexGruppeHHHH=\"1\" indexLuda=\"1\"/>"
        "</einwirkungen></lastUeberlagerung>";
    Destination dest(m_project, destinationXml("VREM", "H1", {lu}, own));
    EXPECT_EQ(describe(dest.loads()), "4:v2=1 ");
    EXPECT_EQ(dest.lk.einwirkungen.size(), 2u);
    EXPECT_EQ(boxes(), std::vector<std::string>{"LUData: Lasten von Pos. Traeger können nicht übernommen werden, da "
                                                "in Pos. Traeger keine Einwirkungen definiert sind"});
}

TEST_F(Takeover, TwoDefinitionsStampTheirActionsAndReadingAgainGivesTheSame) {
    // Through the frame: the position is read, saved and read again.
    class Column : public CBaseData {
    public:
        bool CheckInput(std::vector<std::string>&, int) override { return true; }
    };
    // The first definition makes actions for the beam's imposed load and
    // snow; the second puts its maxima onto them (same categories) and makes
    // actions of its own for the minima.
    Lu first;
    first.auflager = "Auflager C";
    Lu second;
    second.position = "Wand";
    second.auflager = "auflager c";  // a support is found without regard to case
    second.richtung = 1;
    second.einwModus = 3;
    const std::string path = m_project.write("Ziel.qvx", destinationXml("VREM", "H1", {first, second}));
    auto readAll = [&](Column& data, QVDOMHANDLE doc) {
        data.m_hDoc = doc;
        data.ReadData(doc);
    };
    std::string loadsOnce, actionsOnce;
    {
        const QVDOMHANDLE doc = QVDOM_OpenDoc(path);
        Column data;
        readAll(data, doc);
        ASSERT_EQ(data.m_luData.m_list.size(), 2u);
        std::set<int> ludas;
        for (const auto& a : data.m_lkData.einwirkungen) ludas.insert(a.indexLuda);
        EXPECT_EQ(ludas, (std::set<int>{0, 1, 2})) << describe(data.m_lkData.einwirkungen);
        loadsOnce = describe(data.m_luData.m_list[0].m_load) + "| " + describe(data.m_luData.m_list[1].m_load);
        actionsOnce = describe(data.m_lkData.einwirkungen);
        data.WriteData(doc);
        EXPECT_EQ(QVDOM_SaveDoc(doc), 1);
        QVDOM_CloseDoc(doc);
    }
    const QVDOMHANDLE doc = QVDOM_OpenDoc(path);
    Column data;
    readAll(data, doc);
    EXPECT_EQ(describe(data.m_luData.m_list[0].m_load) + "| " + describe(data.m_luData.m_list[1].m_load), loadsOnce);
    EXPECT_EQ(describe(data.m_lkData.einwirkungen), actionsOnce);
    // The wall's support C with R1: x onto y, y onto -x (1 reversed: -1), z kept.
    const std::string wall = describe(data.m_luData.m_list[1].m_load);
    for (const char* part : {"v1=5", "v1=2", "v0=-1", "v0=-4", "v2=10"})
        EXPECT_NE(wall.find(part), std::string::npos) << wall;
    QVDOM_CloseDoc(doc);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(Takeover, GroupsTheTakeoverCannotCountStayAsRead) {
    const std::string own =
        "<lastUeberlagerung modus=\"3\" lknorm=\"3\" version=\"2\"><einwirkungen>"
        "<einwirkung einw=\"1\" indexGruppe=\"0\"/>"
        "<einwirkung einw=\"2\" indexGruppe=\"1\" indexGruppeHHHH=\"1\" alternativgruppe=\"5\"/>"
        "<einwirkung einw=\"3\" indexGruppe=\"1\" indexGruppeHHHH=\"1\" alternativgruppe=\"250\"/>"
        "<einwirkung einw=\"4\" indexGruppe=\"1\" indexGruppeHHHH=\"1\" alternativgruppe=\"6\"/>"
        "<einwirkung einw=\"5\" indexGruppe=\"1\" indexGruppeHHHH=\"1\" alternativgruppe=\"6\"/>"
        "<einwirkung einw=\"6\" indexGruppe=\"1\" indexGruppeHHHH=\"1\" alternativgruppe=\"2000000000\"/>"
        "</einwirkungen></lastUeberlagerung>";
    Lu lu;
    lu.auflager = "Auflager B";
    Destination dest(m_project, destinationXml("VREM", "H1", {lu}, own));
    std::vector<int> groups;
    for (const auto& a : dest.lk.einwirkungen) groups.push_back(a.alternativgruppe);
    EXPECT_EQ(groups, (std::vector<int>{0, 0, 250, 6, 6, 2000000000}));
}

TEST_F(Takeover, DeveloperTracesGoToTheSettingsFolderNotTheProject) {
    TempDir settings;
    const ScopedEnv settingsFolder("KOSTRA_SETTINGS", settings.path());
    Lu lu;
    {
        const ScopedEnv user("USERNAME", "DEV");
        Destination dest(m_project, destinationXml("VREM", "H1", {lu}));
        dest.Read();
    }
    for (const auto& e : fs::directory_iterator(m_project.path()))
        EXPECT_EQ(e.path().extension(), ".qvx") << e.path();
    const std::string folder = LoadTakeoverTraceFolder();
    EXPECT_EQ(folder.rfind(settings.path(), 0), 0u);
    for (const char* name : {"LuData_1.log", "Lasten.log", "LastenGetrenntt.log"})
        EXPECT_TRUE(fs::exists(fs::path(folder) / name)) << name;
    const std::string trace = ReadFileBytes((fs::path(folder) / "LuData_1.log").string());
    EXPECT_EQ(trace.rfind("Calc() Anfang\n\nPosName=Traeger,  AuflName=Auflager A\n", 0), 0u);
    EXPECT_NE(trace.find("Calc() Ende"), std::string::npos);
    EXPECT_NE(ReadFileBytes((fs::path(folder) / "LastenGetrenntt.log").string()).find("Lasten angelesen und getrennt"),
              std::string::npos);

    // Without the developer switch nothing is written.
    fs::remove_all(folder);
    Destination dest(m_project, destinationXml("VREM", "H1", {lu}), "Ziel2");
    EXPECT_FALSE(fs::exists(fs::path(folder) / "LuData_1.log"));
}

TEST_F(Takeover, OffersEligibleSourcesAndTheirSupports) {
    m_project.write("Querschnitt.qvx", "<root progname=\"ROVA\" modulename=\"B1\" version=\"1.00\"><info/></root>");
    m_project.write("Fremd.qvx", "<root progname=\"XYZW\" modulename=\"A\" version=\"1.00\"><info/></root>");
    Destination dest(m_project, destinationXml("VRAK", "H1", {}));
    CLUDataObj def;
    def.m_pOwner = &dest.lk;
    std::vector<std::string> list;
    def.ListSourcePositions(list);
    EXPECT_EQ(list, (std::vector<std::string>{"Dach.qvx", "Fremd.qvx", "Stuetze.qvx", "Traeger.qvx", "Wand.qvx"}));
    CLUDataObj::ListSupports("Dach.qvx", list);
    EXPECT_EQ(list, (std::vector<std::string>{"Auflager A", "Auflager B", "Auflager C"}));
    CLUDataObj::ListSupports("Nirgends.qvx", list);
    EXPECT_TRUE(list.empty());
}

}  // namespace
