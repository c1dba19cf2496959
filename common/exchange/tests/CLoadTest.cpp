/*
 * Checks the load record and its list of load-case numbers by feeding small literal inputs and
 * comparing the results. The list cases run from text to numbers and back to text; the load cases
 * cut a load to a range along a member, ask for its start and end, and send it through a document
 * element and back. Positions are given as a node index plus an offset, so the node table passed
 * to a call decides where a load lies. The message box log is state shared by the whole process,
 * which is why a test that counts messages clears it first.
 */
#include "exchange/CLoad.h"

#include <gtest/gtest.h>

#include <climits>

#include "win/msgbox.h"

namespace {

// Commas at the two ends differ: "1," gives {1} with nothing after the comma, while ",2" gives {0,
// 2} because the empty part in front counts as 0.
TEST(LoadCaseList, ParsesCommaListsWithOrWithoutBlanks) {
    struct Case {
        const char* text;
        std::vector<std::int32_t> numbers;
        const char* formatted;
    };
    const Case kCases[] = {
        {"1, 2,3", {1, 2, 3}, "1,2,3"},
        {"3,5,7", {3, 5, 7}, "3,5,7"},
        {" 3 , 5 , 7 ", {3, 5, 7}, "3,5,7"},
        {"", {}, ""},
        {"   ", {}, ""},
        {"4,x,6", {4, 0, 6}, "4,0,6"},  // a part that is no number reads as 0
        {"1,", {1}, "1"},
        {",2", {0, 2}, "0,2"},
        {"-3", {-3}, "-3"},
        {"99999999999", {INT32_MAX}, "2147483647"},  // beyond 32 bits: the bound
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        LoadCaseList list;
        list.text = c.text;
        list.Parse();
        EXPECT_EQ(list.numbers, c.numbers);
        EXPECT_EQ(list.text, c.text);  // parsing leaves the text alone
        // Format rebuilds the text from the numbers, so blanks vanish and a part that was read as
        // 0 now shows as 0: "4,x,6" comes back as "4,0,6".
        list.Format();
        EXPECT_EQ(list.text, c.formatted);
    }
}

// Takes the two end positions and stores offset and length instead. With node 0 at 0.0 the offset
// equals the absolute position.
CLoad trapez(double from, double to, double v0, double v1) {
    CLoad load;
    load.ltype = kTrapezlast;
    load.node = 0;
    load.offset = from;
    load.length = to - from;
    load.val0 = v0;
    load.val1 = v1;
    return load;
}

TEST(CLoad, SplitsATrapezoidalLoadByLinearInterpolation) {
    // Trapezoid 0 … 4 m from 2 to 6 kN/m cut to 1 … 3 m: 2 + 4·1/4 = 3 and
    // 2 + 4·3/4 = 5.
    const std::vector<double> nodes = {0.0, 4.0};
    // The cut limits 1 and 3 are absolute positions along the member, not offsets from the load's
    // own node.
    const CLoad part = trapez(0, 4, 2, 6).Split(nodes, 1, 3);
    EXPECT_EQ(part.node, 0);
    EXPECT_NEAR(part.offset.GetValue(), 1.0, 1e-12);
    EXPECT_NEAR(part.length.GetValue(), 2.0, 1e-12);
    EXPECT_NEAR(part.val0.GetValue(), 3.0, 1e-12);
    EXPECT_NEAR(part.val1.GetValue(), 5.0, 1e-12);
}

TEST(CLoad, SplitKeepsWhatCannotBeSplit) {
    // The size check of 1 further down holds only if messages of earlier tests are gone.
    win::test::ResetMessageBoxes();
    const std::vector<double> nodes = {0.0, 2.0, 5.0};

    CLoad uniform;
    uniform.ltype = kGleichlast;
    uniform.node = 1;
    uniform.offset = 0.5;
    uniform.length = 2.0;
    uniform.val2 = 7;
    // The load covers 2 + 0.5 = 2.5 m to 4.5 m, so 3 to 4 m lies inside it. The piece is expressed
    // from node 0, which turns its offset into the absolute 3.0.
    const CLoad piece = uniform.Split(nodes, 3, 4);
    EXPECT_EQ(piece.node, 0);
    EXPECT_NEAR(piece.offset.GetValue(), 3.0, 1e-12);
    EXPECT_NEAR(piece.length.GetValue(), 1.0, 1e-12);
    EXPECT_NEAR(piece.val2.GetValue(), 7.0, 1e-12);

    // A point load cannot be split: the message, and the load as it was.
    CLoad point = uniform;
    point.ltype = kEinzellast;
    // Node 1 and offset 0.5 act as markers: a load that had been cut would come back with node 0
    // and offset 3.
    const CLoad same = point.Split(nodes, 3, 4);
    EXPECT_EQ(same.node, 1);
    EXPECT_NEAR(same.offset.GetValue(), 0.5, 1e-12);
    // This has to stop the test on failure, because the next line reads element 0 of the log.
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::test::MessageBoxLog()[0].text, "Cload::Split() Eigengewicht kann nicht aufgeteilt werden!");

    // A node the member does not have: the unchanged copy, no message.
    for (int node : {-1, 3, INT_MAX}) {
        CLoad stray = trapez(0, 4, 2, 6);
        stray.node = node;
        const CLoad copy = stray.Split(nodes, 1, 3);
        EXPECT_EQ(copy.node, node);
        // A cut at 1 m would have raised the first value to 3, as in the interpolation test, so 2
        // shows that nothing was computed.
        EXPECT_NEAR(copy.val0.GetValue(), 2.0, 1e-12);
    }
    // Types beyond the table: the copy without a message.
    CLoad unknown = uniform;
    unknown.ltype = 14;
    EXPECT_EQ(unknown.Split(nodes, 3, 4).node, 1);
    // Still the one message of the point load, so neither the stray nodes nor the unknown type
    // added another.
    EXPECT_EQ(win::test::MessageBoxLog().size(), 1u);
}

TEST(CLoad, ExtentFollowsTheLoadType) {
    // Node 1 at 2 m, offset 0.5 m, length 1.5 m, values 0.25 and 0.75.
    const std::vector<double> nodes = {0.0, 2.0};
    struct Case {
        int type;
        double start, end;
    };
    // Start is 2 + 0.5 = 2.5. Most loads with a length end at 2.5 + 1.5 = 4.0; the triangle adds
    // val0 (4.25) and the second trapezoid adds val0 and val1 (5.0). Point-like types end where
    // they start, and two types report 0 to 0.
    const Case kCases[] = {
        {kGleichlast, 2.5, 4.0},     {kTrapezlast, 2.5, 4.0},       {kDreieckslast, 2.5, 4.25},
        {kTrapezlast2, 2.5, 5.0},    {kTemperatur, 2.5, 4.0},       {kZwangsverformung, 2.5, 2.5},
        {kLinienmoment, 2.5, 4.0},   {kLinienmomentTrapez, 2.5, 4.0}, {kEinzellast, 2.5, 2.5},
        {kEinzelmoment, 2.5, 2.5},   {kEinzellastMoment, 2.5, 2.5}, {kEigengewicht, 0, 0},
        {kFlaechenlast, 0, 0},       {kLinienlastMoment, 2.5, 2.5},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.type);
        CLoad load;
        load.ltype = c.type;
        load.node = 1;
        load.offset = 0.5;
        load.length = 1.5;
        load.val0 = 0.25;
        load.val1 = 0.75;
        // Starting from -1 proves that the call itself wrote the zeros expected for some types.
        double start = -1, end = -1;
        EXPECT_TRUE(load.GetExtent(nodes, start, end));
        EXPECT_NEAR(start, c.start, 1e-12);
        EXPECT_NEAR(end, c.end, 1e-12);
    }
    CLoad outside;
    outside.node = 2;
    outside.offset = 1;
    double start = -1, end = -1;
    // Two nodes make index 2 invalid: the result is false, and both outputs are set to 0 rather
    // than left at -1.
    EXPECT_FALSE(outside.GetExtent(nodes, start, end));
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 0);
}

TEST(CLoad, WritesAndReadsTheLoadElement) {
    CLoad load;
    load.lc = 4;
    load.ltype = kLinienlastMoment;
    load.node = 1;
    load.direction = 2;
    load.bHasDirection = 0;
    load.offset = 0.5;
    load.length = 2.0;
    load.ey = 0.1;
    // Given as a formula, so the round trip must keep the expression and not just its result 0.2.
    load.ez = CDouble("0.5*0.4");
    load.val2 = -12.5;
    load.val4 = 3.25;
    // Only the text is set and nothing is parsed here; the numbers expected after reading come
    // from ReadData.
    load.lcList.text = "1, 2,3";
    load.desc = "infolge Einw. 3: Schnee";

    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    const QVDOMHANDLE e = QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "load");
    load.WriteData(e);
    EXPECT_EQ(QVDOM_GetString(e, "Telvo"), "1, 2,3");  // written as it stands

    std::vector<std::string> names;
    for (QVDOMHANDLE a = QVDOM_GetFirstAttrHandle(e); a; a = QVDOM_GetNextAttrHandle(a))
        names.push_back(QVDOM_GetAttrNameByHandle(a));
    // The order of the attributes is part of the expectation, so a field moved in the writing code
    // fails here even if it would still be read correctly.
    const std::vector<std::string> order = {"lc",     "Telvo", "desc", "ltype", "node", "direction",
                                            "bHasDirection", "offset", "length", "ey", "ez", "val0",
                                            "val1",   "val2",  "val3", "val4",  "val5"};
    EXPECT_EQ(names, order);

    CLoad back;
    back.ReadData(e);
    EXPECT_EQ(back.lc, 4);
    EXPECT_EQ(back.ltype, kLinienlastMoment);
    EXPECT_EQ(back.direction, 2);
    EXPECT_EQ(back.lcList.numbers, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(back.desc, load.desc);
    EXPECT_NEAR(back.val2.GetValue(), -12.5, 1e-12);
    EXPECT_NEAR(back.val4.GetValue(), 3.25, 1e-12);
    EXPECT_FALSE(back.ez.m_plain);
    EXPECT_NEAR(back.ez.GetValue(), 0.2, 1e-12);
    // The largest value by magnitude: |-12.5| beats 3.25, and the sign is dropped.
    EXPECT_NEAR(back.GetMaxAbsValue(), 12.5, 1e-12);
    QVDOM_CloseDoc(doc);
}

// Indices just outside the text tables, 14 for types and -1 for directions, give an empty string.
TEST(CLoad, NamesLoadTypesAndDirections) {
    EXPECT_EQ(GetLoadTypeText(0), "Gleichlast");
    EXPECT_EQ(GetLoadTypeText(12), "Flächenlast");
    EXPECT_EQ(GetLoadTypeText(13), "Linienlast/Moment");
    EXPECT_EQ(GetLoadTypeText(14), "");
    EXPECT_EQ(GetLoadDirectionText(1), "Y-Richtung");
    EXPECT_EQ(GetLoadDirectionText(-1), "");
}

}  // namespace
