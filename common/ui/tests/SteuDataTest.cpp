/*
 * Checks how a SteuData record is read from and written to a child element of an in-memory
 * document, and what assignment and Reset do to it. ReadData and WriteData both get the parent
 * element and find their child by the record's element name. Two sets of defaults must be kept
 * apart: the values of a fresh or reset record, and those taken for attributes missing from an
 * existing element. The fixture makes a new document for each test, so no handle outlives its
 * test.
 */
#include "ui/SteuData.h"

#include <gtest/gtest.h>

namespace {

// A document with an empty "input" element; closed with the fixture.
class SteuDataDoc : public ::testing::Test {
protected:
    void SetUp() override {
        m_doc = QVDOM_CreateDoc("");
        m_input = QVDOM_AddChildElement(QVDOM_GetRootElement(m_doc), "input");
    }
    void TearDown() override { QVDOM_CloseDoc(m_doc); }
    // Searches anew on each call, so it stays correct after a test has deleted or rewritten the
    // element; 0 when there is none.
    QVDOMHANDLE steu() const { return QVDOM_FindFirstChild(m_input, "steu"); }
    QVDOMHANDLE m_doc = 0;
    QVDOMHANDLE m_input = 0;
};

}  // namespace

// An empty "steu" element reads the read defaults, which differ from the
// reset values for "bLastfall3", the socket hole, the strengthening and the
// result sketches.
TEST_F(SteuDataDoc, MissingAttributesTakeTheReadDefaults) {
    QVDOM_AddChildElement(m_input, "steu");
    SteuData s;
    EXPECT_EQ(s.koecherloch2d, 1);  // reset value
    EXPECT_EQ(s.bLastfall3, 0);
    EXPECT_EQ(s.skizzeresult_geom, 1);
    // Values unlike the defaults, to show that a missing attribute overwrites what the record held
    // instead of leaving it.
    s.berart = 7;
    s.ausgabesw = 1;
    s.perspektive3d = {1.0f, 2.0f};
    s.ReadData(m_input);
    EXPECT_EQ(s.berart, 0);
    EXPECT_EQ(s.lastfall, 0);
    EXPECT_EQ(s.bLastfall3, 1);
    EXPECT_EQ(s.koecherloch2d, 0);
    EXPECT_EQ(s.koecherloch3d, 0);
    EXPECT_EQ(s.querschnittsverst2d, 0);
    EXPECT_EQ(s.bemassung2d, 1);
    EXPECT_EQ(s.fundtransparent3d, 1);
    EXPECT_EQ(s.skizzeresult_geom, 0);
    EXPECT_EQ(s.skizzeresult_auflast, 0);
    EXPECT_EQ(s.ausgabesw, 0);
    EXPECT_DOUBLE_EQ(s.schriftgrad2d, 1.0);
    EXPECT_TRUE(s.perspektive3d.empty());
    // -1 means that no code is set; 0 is a code of its own.
    EXPECT_EQ(s.norm.beton, -1);
}

// Without a child element ReadData changes nothing: koecherloch2d keeps its reset value 1, where
// an empty element would have made it 0.
TEST_F(SteuDataDoc, NoElementLeavesTheRecordAlone) {
    SteuData s;
    s.berart = 3;
    s.ReadData(m_input);
    EXPECT_EQ(s.berart, 3);
    EXPECT_EQ(s.koecherloch2d, 1);
}

TEST_F(SteuDataDoc, WritesAndReadsBackEveryField) {
    SteuData s;
    s.berart = 2;
    s.lastfall = 4;
    // Same as the reset value but not as the read default 1, so getting 0 back proves that the
    // attribute was written.
    s.bLastfall3 = 0;
    s.perspektive3d = {0.5f, -1.25f, 3.0f};
    s.bemassung3d = 0;
    s.hlasten2d = 0;
    s.schriftgrad2d = 1.3;
    s.schriftgrad3d = 0.7;
    s.skizze3d = 0;
    s.skizze2d_datei = "haus_*2D.emf";
    s.skizze3d_datei = "haus_*3D.bmp";
    s.grundwasser3d = 0;
    s.koecherloch2d = 0;
    s.ausgabesw = 1;
    s.skizzeresult_druck_zusatz = 0;
    s.norm.beton = 12;
    s.norm.grund = 3;
    s.WriteData(m_input);

    SteuData r;
    r.ReadData(m_input);
    EXPECT_EQ(r.berart, 2);
    EXPECT_EQ(r.lastfall, 4);
    EXPECT_EQ(r.bLastfall3, 0);
    EXPECT_EQ(r.perspektive3d, s.perspektive3d);
    EXPECT_EQ(r.bemassung3d, 0);
    EXPECT_EQ(r.hlasten2d, 0);
    EXPECT_DOUBLE_EQ(r.schriftgrad2d, 1.3);
    EXPECT_DOUBLE_EQ(r.schriftgrad3d, 0.7);
    EXPECT_EQ(r.skizze3d, 0);
    EXPECT_EQ(r.skizze2d_datei, "haus_*2D.emf");
    EXPECT_EQ(r.skizze3d_datei, "haus_*3D.bmp");
    EXPECT_EQ(r.grundwasser3d, 0);
    EXPECT_EQ(r.koecherloch2d, 0);
    // Never set above: the reset value 1 must have been written, since a missing attribute would
    // read as 0.
    EXPECT_EQ(r.koecherloch3d, 1);
    EXPECT_EQ(r.ausgabesw, 1);
    EXPECT_EQ(r.skizzeresult_druck_zusatz, 0);
    EXPECT_EQ(r.skizzeresult_norm, 1);
    EXPECT_EQ(r.norm.beton, 12);
    EXPECT_EQ(r.norm.grund, 3);
    EXPECT_EQ(r.norm.last, -1);

    // Writing again into the element found rewrites it: one "steu", one "norm".
    r.WriteData(m_input);
    EXPECT_EQ(QVDOM_FindNextChild(steu(), "steu"), 0);
    EXPECT_NE(QVDOM_FindFirstChild(steu(), "norm"), 0);
    EXPECT_EQ(QVDOM_FindNextChild(QVDOM_FindFirstChild(steu(), "norm"), "norm"), 0);
}

// The codes of "norm" are read from a document and written back, so saving a
// position keeps them; a record without codes writes no "norm".
TEST_F(SteuDataDoc, NormCodesReadFromADocumentAreWrittenBack) {
    const QVDOMHANDLE e = QVDOM_AddChildElement(m_input, "steu");
    const QVDOMHANDLE n = QVDOM_AddChildElement(e, "norm");
    QVDOM_SetInt(n, "last", 3);
    QVDOM_SetInt(n, "stahl", 0);
    SteuData s;
    s.ReadData(m_input);
    EXPECT_EQ(s.norm.last, 3);
    EXPECT_EQ(s.norm.stahl, 0);
    EXPECT_EQ(s.norm.holz, -1);

    // With the source element gone, the codes found afterwards can only come from the record.
    QVDOM_DeleteElement(e);
    s.WriteData(m_input);
    const QVDOMHANDLE written = QVDOM_FindFirstChild(steu(), "norm");
    ASSERT_NE(written, 0);
    EXPECT_EQ(QVDOM_GetInt(written, "last"), 3);
    EXPECT_EQ(QVDOM_GetInt(written, "stahl"), 0);
    EXPECT_EQ(QVDOM_GetInt(written, "holz"), -1);

    // The element still holds the "norm" written just before, so this also shows that a record
    // without codes removes an existing one.
    SteuData fresh;
    fresh.WriteData(m_input);
    EXPECT_EQ(QVDOM_FindFirstChild(steu(), "norm"), 0);
}

TEST_F(SteuDataDoc, PerspectiveNeedsMoreThanThreeBytes) {
    struct Case {
        long bytes;
        std::size_t entries;
    };
    // Only whole floats of four bytes count: 3 bytes give none, 10 bytes give two and the last two
    // bytes are dropped.
    const Case cases[] = {{0, 0}, {3, 0}, {4, 1}, {10, 2}, {16, 4}};
    const float values[4] = {1.5f, -2.0f, 0.25f, 8.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        // Each round needs a single element, as ReadData would otherwise meet the one from the
        // round before.
        QVDOM_DeleteAllElements(m_input, "steu");
        const QVDOMHANDLE e = QVDOM_AddChildElement(m_input, "steu");
        // For 0 bytes the attribute is not set at all, which covers the missing attribute as well.
        if (c.bytes > 0) QVDOM_SetBinData(e, "perspektive3d", c.bytes, values, 1);
        SteuData s;
        // An old entry that must be gone afterwards, even in the rounds that read nothing.
        s.perspektive3d = {9.0f};
        s.ReadData(m_input);
        ASSERT_EQ(s.perspektive3d.size(), c.entries);
        for (std::size_t i = 0; i < c.entries; ++i) EXPECT_EQ(s.perspektive3d[i], values[i]);
    }
}

TEST_F(SteuDataDoc, FontScaleOfZeroOrLessIsWrittenAsOne) {
    SteuData s;
    s.schriftgrad2d = 0;
    s.schriftgrad3d = -0.5;
    s.WriteData(m_input);
    // WriteData corrects the record itself as well as the element, so both agree after saving.
    EXPECT_DOUBLE_EQ(s.schriftgrad2d, 1.0);
    EXPECT_DOUBLE_EQ(s.schriftgrad3d, 1.0);
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(steu(), "schriftgrad2d"), 1.0);
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(steu(), "schriftgrad3d"), 1.0);
}

TEST_F(SteuDataDoc, ElementNameChoosesTheChild) {
    SteuData s;
    s.m_elementName = "steu_b";
    s.berart = 5;
    s.WriteData(m_input);
    // Nothing may appear under the default name when another one is set.
    EXPECT_EQ(steu(), 0);
    EXPECT_EQ(QVDOM_GetInt(QVDOM_FindFirstChild(m_input, "steu_b"), "berart"), 5);
}

// The perspective is removed when the record holds none, so a view reset by
// the user does not come back from an element that is written again.
TEST_F(SteuDataDoc, EmptyPerspectiveRemovesAStoredOne) {
    SteuData s;
    s.perspektive3d = {1.0f, 2.0f};
    s.WriteData(m_input);
    // Two floats of four bytes each.
    EXPECT_EQ(QVDOM_GetBinDataLength(steu(), "perspektive3d"), 8);
    s.perspektive3d.clear();
    s.WriteData(m_input);
    EXPECT_FALSE(QVDOM_HasAttr(steu(), "perspektive3d"));
}

// The element name says where a record is stored, not what it holds, so both assignment and Reset
// leave the target's own name alone. Code that copies a record to another element can therefore
// set the name before or after the assignment.
TEST(SteuData, AssignmentCopiesAllButTheElementName) {
    SteuData a;
    a.m_elementName = "quelle";
    a.berart = 1;
    a.perspektive3d = {1.0f, 2.0f, 3.0f};
    a.schriftgrad3d = 1.4;
    a.skizze2d_datei = "x_*2D.emf";
    a.skizzeresult_stand = 0;
    a.querschnittsverst3d = 0;
    a.norm.mauer = 9;
    SteuData b;
    b = a;
    EXPECT_EQ(b.m_elementName, "steu");
    EXPECT_EQ(b.berart, 1);
    EXPECT_EQ(b.perspektive3d, a.perspektive3d);
    EXPECT_DOUBLE_EQ(b.schriftgrad3d, 1.4);
    EXPECT_EQ(b.skizze2d_datei, "x_*2D.emf");
    EXPECT_EQ(b.skizzeresult_stand, 0);
    EXPECT_EQ(b.querschnittsverst3d, 0);
    EXPECT_EQ(b.norm.mauer, 9);

    b.m_elementName = "steu_b";
    b.Reset();
    EXPECT_EQ(b.m_elementName, "steu_b");
    EXPECT_EQ(b.berart, 0);
    EXPECT_TRUE(b.perspektive3d.empty());
    EXPECT_EQ(b.skizzeresult_stand, 1);
    EXPECT_EQ(b.norm.mauer, -1);
}
