/*
 * Tables go out as RTF through BuildTableRtf and come back through ParseTableRows as rows holding
 * the definition, running cell boundaries, cell texts and offsets into the source string. The
 * round trip ends with ToRtf, which must reproduce the very characters a row was read from, and
 * broken input pins the reader's return values.
 */
#include "ui/editor/CRtfTableRow.h"

#include <gtest/gtest.h>

using Row = COleRichEditCtrl::CRtfTableRow;

TEST(BuildTableRtf, WritesRowsWithRunningBoundaries) {
    std::string rtf;
    // Widths turn into running right edges: 1000, 1000+2000 = 3000, 3000+500 = 3500. Five texts
    // for six cells leave the last one missing.
    BuildTableRtf(2, 3, {1000, 2000, 500}, {"a", "", "c", "d", "e"}, rtf);
    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1252{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}", 0), 0u);
    const std::string row = "\\trowd\\trgaph28\\trpaddl28\\trpaddr28\\trpaddfl3\\trpaddfr3\\cellx1000\\cellx3000\\cellx3500";
    // Texts 0 to 2 in the first row, 3 to 5 in the second; an empty or
    // missing text gives "\cell" without the leading space.
    EXPECT_NE(rtf.find(row + "\\pard\\intbl a\\cell\\cell c\\cell\\row" + row + "\\pard\\intbl d\\cell e\\cell\\cell\\row\\par}"),
              std::string::npos)
        << rtf;
    // Without columns the row frame is still written, with neither a boundary nor a cell between
    // its parts.
    BuildTableRtf(1, 0, {}, {}, rtf);
    EXPECT_NE(rtf.find("\\trpaddfr3\\pard\\intbl\\row\\par}"), std::string::npos) << rtf;
}

TEST(ParseTableRows, ReadsBackWhatWasBuilt) {
    std::string rtf;
    BuildTableRtf(2, 3, {1000, 2000, 500}, {"a", "", "\\cf2 x = 1", "d", "e", "f"}, rtf);
    std::vector<Row> rows;
    ASSERT_EQ(ParseTableRows(rtf, rows), 2);
    for (const Row& r : rows) {
        EXPECT_EQ(r.rowDef, "\\trgaph28\\trpaddl28\\trpaddr28\\trpaddfl3\\trpaddfr3");
        EXPECT_EQ(r.cellRight, (std::vector<int>{1000, 3000, 3500}));
        EXPECT_EQ(r.cellCount, 3);
        EXPECT_FALSE(r.deleted);
    }
    EXPECT_EQ(rows[0].cellTexts, (std::vector<std::string>{" a", "", " \\cf2 x = 1"}));
    EXPECT_EQ(rtf.substr(static_cast<std::size_t>(rows[1].start), 6), "\\trowd");
    // The end offset lies one past "\row", so end minus start is the row's length.
    EXPECT_EQ(rtf.substr(static_cast<std::size_t>(rows[1].end), 5), "\\par}");
    // Each row writes itself back as it was read.
    std::string back;
    EXPECT_TRUE(rows[0].ToRtf(back));
    EXPECT_EQ(back, rtf.substr(static_cast<std::size_t>(rows[0].start),
                               static_cast<std::size_t>(rows[0].end - rows[0].start)));
}

TEST(ParseTableRows, StopsAtNestedAndUnfinishedTables) {
    // One row is put in beforehand to show that the refusal with -1 also empties the list.
    std::vector<Row> rows(1);
    EXPECT_EQ(ParseTableRows("\\trowd\\cellx100\\pard\\intbl a\\nestcell\\cell\\row", rows), -1);
    EXPECT_TRUE(rows.empty());
    // The second row lacks its "\row": the first is returned alone.
    EXPECT_EQ(ParseTableRows("\\trowd\\cellx100\\pard\\intbl a\\cell\\row\\trowd\\cellx100\\pard\\intbl b\\cell", rows), 1);
    EXPECT_EQ(ParseTableRows("\\trowd\\cellx100\\pard\\intbl a", rows), 0);
    EXPECT_EQ(ParseTableRows("kein Text einer Tabelle", rows), 0);
}
