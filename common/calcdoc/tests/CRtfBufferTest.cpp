#include "calcdoc/CRtfBuffer.h"

#include <gtest/gtest.h>

TEST(CRtfBuffer, HoldsADocumentAsOneNulTerminatedBlock) {
    CRtfBuffer b;
    EXPECT_EQ(b.GetText(), "");
    b.SetText("{\\rtf1 Text}");
    EXPECT_EQ(b.GetBlockCount(), 1);
    EXPECT_EQ(b.GetBlockSize(0), 13);  // the NUL counts
    b.AppendBlock("{\\rtf1 Mehr}", 12);
    EXPECT_EQ(b.GetBlockCount(), 2);
    b.Join();
    EXPECT_EQ(b.GetBlockCount(), 1);
    EXPECT_EQ(b.GetBlockSize(0), 25);
    EXPECT_EQ(b.GetText(), "{\\rtf1 Text}");  // read up to the first NUL
    EXPECT_EQ(b.GetBlock(3), nullptr);
    EXPECT_EQ(b.GetBlockSize(-1), 0);
    CRtfBuffer copy;
    copy.CopyFrom(b);
    EXPECT_EQ(copy.GetBlockSize(0), 25);
}

// An empty calculation document ("rtfData" empty or not decodable) is an
// empty block: an empty text, never a null pointer handed to the readers.
TEST(CRtfBuffer, AnEmptyBlockIsAnEmptyText) {
    CRtfBuffer b;
    b.AppendBlock(nullptr, 0);
    EXPECT_EQ(b.GetBlockCount(), 1);
    EXPECT_EQ(b.GetBlockSize(0), 0);
    ASSERT_NE(b.GetBlock(0), nullptr);
    EXPECT_STREQ(b.GetBlock(0), "");
    EXPECT_EQ(b.GetText(), "");
    b.AppendBlock("x", -1);
    EXPECT_EQ(b.GetText(), "");
    // Bytes without their closing zero are read to their end.
    CRtfBuffer open;
    open.AppendBlock("{\\rtf1 a}", 4);
    EXPECT_EQ(open.GetText(), "{\\rt");
}
