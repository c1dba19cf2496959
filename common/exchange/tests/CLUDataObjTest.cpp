// The parts of one takeover definition that need no source position: support
// records, folder and value reading rules, directions, load values, and the
// mapping of source actions onto the destination's actions.
#include <gtest/gtest.h>

#include "TestDocument.h"
#include "exchange/CLUData.h"
#include "win/msgbox.h"

using exchange_testing::TestDocument;

namespace {

using Einw = CLKData::LK_EinwType;
using LastDef = CLUDataObj::LastDef;

Einw action(int einw, int kind, int category, int group = 0, int maxmin = 0) {
    Einw a;
    a.einw = einw;
    a.indexGruppe = kind == 3 ? 2 : kind;
    a.indexGruppeHHHH = kind;
    a.indexKategorie = category;
    a.alternativgruppe = group;
    a.maxmin = maxmin;
    a.desc = std::to_string(einw) + ": Einwirkung";
    return a;
}

LastDef record(int einw, int direction, double amax, double amin) {
    LastDef r;
    r.iEinw = einw;
    r.iRichtg = direction;
    r.Amax = amax;
    r.Amin = amin;
    return r;
}

// A definition between two program ids, with the destination's data.
struct Definition {
    explicit Definition(const char* source = "vrakh1", const char* dest = "vremh1") {
        dest_lk.SetNorm(CLKData::kEc);
        def.m_pOwner = &dest_lk;
        def.m_sProgModul = source;
        def.m_sProgModulDest = dest;
        def.m_iSourceKind = def.GetSourceKind();
    }
    CLKData dest_lk;
    CLUDataObj def;
};

TEST(CLUDataObj, SupportRecordBasics) {
    LastDef r;
    EXPECT_EQ(r.iRichtgM, -1);
    EXPECT_FALSE(r.HasValues());
    r.Mmin = -0.002;
    EXPECT_TRUE(r.HasValues());
    r.Amax = 4;
    r.Amin = 2;
    r.ScaleForces(0.0005);  // too small to be a width: nothing
    EXPECT_DOUBLE_EQ(r.Amax.GetValue(), 4);
    r.ScaleForces(2.5);
    EXPECT_DOUBLE_EQ(r.Amax.GetValue(), 10);
    EXPECT_DOUBLE_EQ(r.Amin.GetValue(), 5);
    EXPECT_DOUBLE_EQ(r.Mmin.GetValue(), -0.002);  // moments stay
    r.iEinw = 3;
    r.iLastTyp = kLinienlastMoment;
    r.iRichtg = 1;
    r.xa = 1.25;
    r.xl = 3;
    r.desc = "A";
    CLoad load;
    r.ToLoad(load);
    EXPECT_EQ(load.lc, 3);
    EXPECT_EQ(load.ltype, kLinienlastMoment);
    EXPECT_EQ(load.node, 1);
    EXPECT_EQ(load.direction, 1);
    EXPECT_DOUBLE_EQ(load.offset.GetValue(), 1.25);
    EXPECT_DOUBLE_EQ(load.length.GetValue(), 3);
    r.ClearValues();
    EXPECT_FALSE(r.HasValues());
    EXPECT_EQ(r.iEinw, 3);
}

TEST(CLUDataObj, RecognisesSourceModules) {
    struct Case {
        const char* id;
        int kind;
        bool hhhh;
    };
    const Case kCases[] = {
        {"olvub1", 1, false}, {"vrakh1", 1, false}, {"vrakb2", 1, false}, {"vraks3", 1, true},
        {"vremb3", 1, true},  {"truxb1", 1, false}, {"vraklw", 1, false}, {"vrakx1", 0, false},
        {"vraks5", 0, false}, {"wexob1", 2, true},  {"suqas1", 3, true},  {"rovab1", 0, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        CLUDataObj def;
        def.m_sProgModul = c.id;
        EXPECT_EQ(def.GetSourceKind(), c.kind);
        EXPECT_EQ(CLUDataObj::UsesHHHHMode(c.id), c.hhhh);
    }
    TestDocument doc("<root progname=\"VRAK  \" modulename=\"H1 \"/>");
    EXPECT_EQ(CLUDataObj::GetProgramId(doc.root()), "vrakh1");
}

TEST(CLUDataObj, ReadsTheActionOfAFolder) {
    struct Case {
        const char* source;
        const char* desc;
        int einw;  // starting from 9
    };
    const Case kCases[] = {
        {"vrakh1", "3: Schnee", 3},
        {"vrakh1", "Lastfall ExTrEmAl", 0},
        {"vrakh1", "ohne Nummer", 9},
        {"vrakh1", "0: nichts", 9},
        {"vraks3", "Einwirkung EW4", 4},
        {"vraks4", "Einwirkung 4", -1},
        {"wexob1", "3: Schnee", 9},  // no values are read from this source
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.source) + " " + c.desc);
        Definition d(c.source);
        d.def.m_curDef.iEinw = 9;
        TestDocument doc(std::string("<root><folder desc=\"") + c.desc + "\"/></root>");
        d.def.ReadFolderAction(QVDOM_FindFirstChild(doc.root(), "folder"));
        EXPECT_EQ(d.def.m_curDef.iEinw, c.einw);
    }
}

TEST(CLUDataObj, NumbersTheFoldersOfAColumnWithConstructionStagesByKind) {
    // Folder 1 stays 1; 2 … 6 count the variable actions, 7 … 13 the
    // alternative ones, 14 is the accidental one.
    Definition d("vremb3");
    d.def.m_lkSource.einwirkungen = {action(1, 0, 0), action(2, 2, 0), action(5, 1, 0), action(6, 1, 0),
                                     action(8, 3, 0), action(9, 2, 0)};
    const std::pair<const char*, int> kCases[] = {{"1: G", 1},  {"2: Q", 5},  {"3: Q", 6},  {"4: Q", -1},
                                                  {"7: Q", 2},  {"8: Q", 9},  {"14: A", 8}, {"15: ?", -1}};
    for (const auto& [desc, einw] : kCases) {
        SCOPED_TRACE(desc);
        TestDocument doc(std::string("<root><folder desc=\"") + desc + "\"/></root>");
        d.def.ReadFolderAction(QVDOM_FindFirstChild(doc.root(), "folder"));
        EXPECT_EQ(d.def.m_curDef.iEinw, einw);
    }
}

TEST(CLUDataObj, ReadsValuesByUnitAndDescription) {
    Definition d;
    TestDocument doc("<root><folder>"
                     "<value desc=\"max Az\" unit=\"kN\" val=\"8\"/><value desc=\"MIN Az\" unit=\"kN\" val=\"-3\"/>"
                     "<value desc=\"Az (g)\" unit=\"kN\" val=\"2\"/><value desc=\"max (max-g)\" unit=\"kN\" val=\"6\"/>"
                     "<value desc=\"min My (min-g)\" unit=\"kNm\" val=\"-1\"/><value desc=\"\" unit=\"kN\" val=\"99\"/>"
                     "<value desc=\"max q\" unit=\"kN/m\" val=\"4\"/><notvalue desc=\"max\" val=\"77\"/>"
                     "</folder></root>");
    for (QVDOMHANDLE v = QVDOM_GetFirstChild(QVDOM_FindFirstChild(doc.root(), "folder")); v; v = QVDOM_GetNextChild(v))
        d.def.ReadValue(v);
    const LastDef& r = d.def.m_curDef;
    EXPECT_DOUBLE_EQ(r.Amax.GetValue(), 4);  // the later "max" wins
    EXPECT_DOUBLE_EQ(r.Amin.GetValue(), -3);
    EXPECT_DOUBLE_EQ(r.Ag.GetValue(), 2);
    EXPECT_DOUBLE_EQ(r.AmaxG.GetValue(), 6);
    EXPECT_DOUBLE_EQ(r.Mmin.GetValue(), -1);
    EXPECT_DOUBLE_EQ(r.MminG.GetValue(), -1);
    EXPECT_EQ(r.iLastTyp, kGleichlast);  // of the last unit read
}

TEST(CLUDataObj, SplitsRecordsWithForceAndMoment) {
    Definition beam("vrakb1");  // a source whose moment records act in z
    LastDef both = record(2, 0, 5, 1);
    both.Mmax = 3;
    LastDef forceOnly = record(3, 1, 2, 2);
    LastDef momentOnly = record(4, 0, 0, 0);
    momentOnly.Mmin = -2;
    beam.def.m_lastDefs = {both, forceOnly, momentOnly};
    beam.def.SplitForceMoment();
    ASSERT_EQ(beam.def.m_lastDefs.size(), 4u);
    const auto& r = beam.def.m_lastDefs;
    EXPECT_DOUBLE_EQ(r[0].Amax.GetValue(), 0);
    EXPECT_DOUBLE_EQ(r[0].Mmax.GetValue(), 3);
    EXPECT_EQ(r[0].iRichtg, 2);
    EXPECT_EQ(r[1].iEinw, 3);
    EXPECT_EQ(r[2].iRichtg, 2);
    EXPECT_EQ(r[3].iEinw, 2);  // the force part, at the end, in its own direction
    EXPECT_EQ(r[3].iRichtg, 0);
    EXPECT_DOUBLE_EQ(r[3].Amax.GetValue(), 5);
    EXPECT_DOUBLE_EQ(r[3].Mmax.GetValue(), 0);
}

TEST(CLUDataObj, TurnsMomentsOnlyWithTheirForceAxis) {
    // Beam onto column, R3: x to -y with the moment to -y; y to -x with the
    // moment to -x; the moment is reversed only where the force lies on its axis.
    Definition d("vrakh1", "vremh1");
    d.def.m_iRichtung = 3;
    LastDef x = record(1, 0, 5, 2);
    x.Mmax = 3;
    x.Mmin = 1;
    d.def.MapDirection(x);
    EXPECT_EQ(x.iRichtg, 1);
    EXPECT_EQ(x.iRichtgM, 1);
    EXPECT_DOUBLE_EQ(x.Amax.GetValue(), -2);
    EXPECT_DOUBLE_EQ(x.Amin.GetValue(), -5);
    EXPECT_DOUBLE_EQ(x.Mmax.GetValue(), -1);
    EXPECT_DOUBLE_EQ(x.Mmin.GetValue(), -3);

    // Column onto beam, R1: x to -y but the moment to +x; y to +x with the
    // moment to -y, which is not the force's axis: the moment stays.
    Definition c("vremh1", "vrakh1");
    c.def.m_iRichtung = 1;
    LastDef y = record(1, 1, 5, 2);
    y.Mmax = 3;
    c.def.MapDirection(y);
    EXPECT_EQ(y.iRichtg, 0);
    EXPECT_EQ(y.iRichtgM, 1);
    EXPECT_DOUBLE_EQ(y.Amax.GetValue(), 5);
    EXPECT_DOUBLE_EQ(y.Mmax.GetValue(), 3);

    // A pair without rules changes nothing and has no texts.
    Definition none("wexob1", "vremh1");
    LastDef z = record(1, 0, 5, 2);
    none.def.MapDirection(z);
    EXPECT_EQ(z.iRichtg, 0);
    EXPECT_EQ(z.iRichtgM, -1);
    EXPECT_TRUE(none.def.m_directionTexts.empty());
}

TEST(CLUDataObj, PlacesForceAndMomentAmongTheSixValues) {
    struct Case {
        int type, direction, axis;
        double values[6];
    };
    const Case kCases[] = {
        {kGleichlast, 1, -1, {0, 7, 0, 0, 0, 0}},        {kLinienmoment, 2, -1, {0, 0, 0, 0, 0, 3}},
        {kLinienmoment, 2, 0, {0, 0, 0, 3, 0, 0}},       {kEinzellastMoment, 0, -1, {7, 0, 0, 0, 3, 0}},
        {kEinzellastMoment, 1, -1, {0, 7, 0, 3, 0, 0}},  {kLinienlastMoment, 2, -1, {0, 0, 7, 0, 0, 3}},
        {kEinzellastMoment, 0, 2, {7, 0, 0, 0, 0, 3}},   {kEinzellastMoment, 5, 1, {0, 0, 0, 0, 3, 0}},
        {kEinzellast, 0, -1, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.direction << " " << c.axis);
        double values[6];
        CLUDataObj::SetLoadValues(c.type, c.direction, c.axis, 7, 3, values);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(values[i], c.values[i]) << i;
    }
    CLoad load;
    load.lc = 1;
    load.val3 = 0.002;
    EXPECT_TRUE(CLUDataObj::IsValidLoad(load));
    load.val3 = 0.0009;
    EXPECT_FALSE(CLUDataObj::IsValidLoad(load));
    load.val3 = 5;
    for (auto spoil : {+[](CLoad& l) { l.lc = 0; }, +[](CLoad& l) { l.direction = 3; },
                       +[](CLoad& l) { l.ltype = 14; }}) {
        CLoad bad = load;
        spoil(bad);
        EXPECT_FALSE(CLUDataObj::IsValidLoad(bad));
    }
}

TEST(CLUDataObj, NewDestinationActionsAreNamedFromTheCode) {
    win::test::ResetMessageBoxes();
    Definition d;
    d.def.m_iIndex = 2;
    d.dest_lk.einwirkungen = {action(4, 0, 0)};
    EXPECT_EQ(d.def.CreateDestAction(3, 1, 8, 2, 1), 5);
    EXPECT_EQ(d.def.CreateDestAction(6, 3, 0, 0, 0), 6);
    EXPECT_EQ(d.def.CreateDestAction(7, 1, 99, 0, 0), 7);  // a category beyond the list: no text
    ASSERT_EQ(d.dest_lk.einwirkungen.size(), 4u);
    const Einw& snow = d.dest_lk.einwirkungen[1];
    EXPECT_EQ(snow.title, "5: Schnee, Orte bis NN + 1000 m");
    EXPECT_EQ(snow.desc, snow.title);
    EXPECT_EQ(snow.indexGruppe, 1);
    EXPECT_EQ(snow.indexKLED, 3);
    EXPECT_TRUE(snow.einwNichtAufteilen);
    EXPECT_EQ(snow.alternativgruppe, 2);
    EXPECT_EQ(snow.maxmin, 1);
    EXPECT_EQ(snow.indexLuda, 2);
    EXPECT_EQ(d.dest_lk.einwirkungen[2].title, "6: außergew. Kategorie A: Wohnflächen");
    EXPECT_EQ(d.dest_lk.einwirkungen[2].indexKLED, 4);
    EXPECT_EQ(d.dest_lk.einwirkungen[3].title, "");
    EXPECT_EQ(d.def.GetDestAction(3, 1), 5);
    EXPECT_EQ(d.def.GetDestAction(3, 0), 0);  // none
    EXPECT_EQ(d.def.GetDestAction(9, 0), -1);  // beyond the map
    EXPECT_EQ(d.def.m_createdGroups, std::vector<std::int32_t>{2});
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
}

TEST(CLUDataObj, MaximaAndMinimaOfOneActionGoToDifferentActions) {
    // A source group acting in two components (x and z) is taken over action
    // by action. The destination already has two actions of that group, one
    // marked for minima: the maxima take the other one.
    Definition d;
    d.def.m_iEinwModus = 3;
    d.def.m_iEinwKatModus = 2;
    d.def.m_lkSource.einwirkungen = {action(1, 1, 11, 1), action(2, 1, 11, 1)};
    d.def.m_lastDefs = {record(1, 0, 3, -1), record(2, 2, 4, -2)};
    d.dest_lk.einwirkungen = {action(1, 0, 0), action(7, 1, 11, 1, 1), action(8, 1, 11, 1, 0)};
    d.def.ComputeGroupExtremes();
    EXPECT_FALSE(d.def.m_groupExtremal[1]);
    d.def.MapActions();
    EXPECT_EQ(d.def.GetDestAction(1, 0), 8);
    EXPECT_EQ(d.def.GetDestAction(1, 1), 7);
    // Source action 2 finds no free action of the group and gets two new ones.
    EXPECT_EQ(d.def.GetDestAction(2, 0), 9);
    EXPECT_EQ(d.def.GetDestAction(2, 1), 10);
    EXPECT_EQ(d.def.FindFreeGroupAction(1, 11, 1, 1, 0), -1);
}

TEST(CLUDataObj, ActionNumbersBeyondTheTablesAreLeftOut) {
    // A source action numbered 2000000000 would need a map of that size; a
    // destination action numbered at the top of the range leaves no number
    // for a new one.
    Definition d;
    d.def.m_iEinwModus = 1;
    d.def.m_lkSource.einwirkungen = {action(2000000000, 1, 0), action(3, 1, 8)};
    d.def.m_lastDefs = {record(2000000000, 2, 5, 1), record(3, 2, 4, 1)};
    d.dest_lk.einwirkungen = {action(1, 0, 0)};
    d.def.ComputeGroupExtremes();
    d.def.MapActions();
    for (const LastDef& r : d.def.m_lastDefs) d.def.BuildLoads(r);
    EXPECT_EQ(d.def.m_einwSrc2DestMax.size(), 4u);
    ASSERT_EQ(d.def.m_load.size(), 1u);
    EXPECT_EQ(d.def.m_load[0].lc, 2);

    d.dest_lk.einwirkungen = {action(INT32_MAX, 0, 0)};
    EXPECT_EQ(d.def.CreateDestAction(3, 1, 0, 0, 0), -1);
    EXPECT_EQ(d.dest_lk.einwirkungen.size(), 1u);
}

TEST(CLUDataObj, AnExtremalGroupsNewActionIsOfItsOwnKind) {
    // Group 2 (temperature, category 12) acts in x only and none of its
    // actions was mapped; the last source action is accidental.
    Definition d;
    d.def.m_iEinwModus = 1;
    d.def.m_lkSource.einwirkungen = {action(1, 0, 0), action(2, 1, 12, 2), action(3, 1, 12, 2), action(4, 3, 0)};
    d.def.m_lastDefs = {record(2, 0, 6, 0), record(3, 0, 0, -2)};
    d.def.ComputeGroupExtremes();
    ASSERT_TRUE(d.def.m_groupExtremal[2]);
    d.def.BuildExtremalLoads();
    ASSERT_EQ(d.dest_lk.einwirkungen.size(), 1u);
    const Einw& made = d.dest_lk.einwirkungen[0];
    EXPECT_EQ(made.indexGruppeHHHH, 1);
    EXPECT_EQ(made.indexKategorie, 12);
    EXPECT_EQ(made.alternativgruppe, 2);
    ASSERT_EQ(d.def.m_load.size(), 1u);
    EXPECT_EQ(d.def.m_load[0].lc, made.einw);
    EXPECT_DOUBLE_EQ(d.def.m_load[0].val0.GetValue(), 6);
    EXPECT_EQ(d.def.m_load[0].desc, "extremal");
    EXPECT_EQ(d.def.GetActionText(2), "infolge Einw. 2: Einwirkung");
    EXPECT_EQ(d.def.GetActionText(5), "");
}

}  // namespace
