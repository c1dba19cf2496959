// One field of the corbel walked from its row to the report: the permanent
// vertical load "fvg" (kN) between beam and corbel. The page's cell, the
// input check, the calculation's reading and the report's column all take
// the one row of the load record.
#include <gtest/gtest.h>

#include <string>

#include "BralDialogs.h"
#include "BralTestPositions.h"
#include "GridHand.h"
#include "TempDir.h"
#include "bralcalc/BralCalc.h"
#include "bralcalc/BralInput.h"
#include "ui/CPlauCtrlV2.h"

using namespace bral_test;
using gridhand::TypeInCell;
using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

TEST(FieldRow, CorbelPermanentVerticalLoadFromItsRowToTheReport) {
    ResetWindows reset;
    BralPagesDialogs host;
    ASSERT_TRUE(host.Made());
    TempDir dir;
    Doc doc(MakePosition(Konsole(), dir.file("Konsole.QVX")));
    ASSERT_NE(doc.handle, 0);
    host.Read(doc.handle);
    host.OpenLast();

    // The row: key, unit, print format and range in one place.
    const FieldRange* row = CBralData::BralLast::DeclarationOf(&CBralData::BralLast::fvg);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->element, "last");
    EXPECT_STREQ(row->key, "fvg");
    EXPECT_STREQ(row->unit, "kN");
    EXPECT_STREQ(row->format, "%.2lf kN");
    EXPECT_EQ(row->min, -1e5);
    EXPECT_EQ(row->max, 1e5);

    // The page's cell (grid 1, permanent load, vertical) shows the stored
    // 200 kN in the row's format, refuses what lies beyond the row's range
    // in its unit, and stores what is typed when the tab is left.
    CBralLastGrid& cell = host.last.m_grid1;
    EXPECT_EQ(cell.GetTextAt(1, 2), "200.00 kN");
    const std::string refused = cell.CheckTypedValue(1, 2, "100001");
    EXPECT_NE(refused.find("liegt nicht zwischen -100000 und 100000 kN."), std::string::npos) << refused;
    TypeInCell(cell, 1, 2, "250");
    host.LeaveLast();
    EXPECT_DOUBLE_EQ(host.data.last.fvg.GetValue(), 250.0);
    host.OpenLast();
    EXPECT_EQ(cell.GetTextAt(1, 2), "250.00 kN");

    // The input check: a value beyond the range that only a damaged file
    // brings is refused by the row's label in the row's unit, leading to
    // the cell it is entered in.
    host.data.last.fvg = 2e5;
    CPlauCtrlV2 list;
    EXPECT_FALSE(host.data.CheckPlausibility(list, 0));
    const std::string expected = std::string("LAST ") + row->label + " = 200000 kN liegt nicht zwischen -100000 und 100000 kN";
    bool found = false;
    for (int i = 0; i < list.GetCount(); ++i) {
        const CPlauCtrlV2::CMessage m = list.GetMessage(i);
        if (m.text != expected) continue;
        found = true;
        EXPECT_EQ(m.tab, CBralData::kTabLast);
        EXPECT_EQ(m.grid, &cell);
        EXPECT_EQ(m.row, 1);
        EXPECT_EQ(m.column, 2);
    }
    EXPECT_TRUE(found) << expected;
    host.data.last.fvg = 250.0;
    list.RemoveAll();
    EXPECT_TRUE(host.data.CheckPlausibility(list, 0)) << (list.GetCount() ? list.GetMessage(0).text : "");

    // The calculation reads the value the dialog stored through the same row.
    host.data.WriteData(doc.handle);
    EXPECT_DOUBLE_EQ(bralcalc::ReadInput(doc.handle).fvg, 250.0);

    // The report: the loads table's column in the row's unit, the value on
    // the permanent load's line, and the design load from it by hand:
    // FEd = 1.35 · 250 + 1.5 · 150 = 562.50 kN.
    ASSERT_EQ(bralcalc::Calculate(doc.handle, 1), 1);
    const std::string rtf = ReadFileBytes(dir.file("Konsole.rtf"));
    const std::size_t column = rtf.find("Fv [kN]");
    ASSERT_NE(column, std::string::npos);
    const std::size_t line = rtf.find("Eigengewicht", column);
    ASSERT_NE(line, std::string::npos);
    const std::size_t next = rtf.find("Verkehr", line);
    const std::size_t value = rtf.find("250.00", line);
    EXPECT_LT(value, next) << rtf.substr(line, next - line);
    EXPECT_NE(rtf.find("= 562.50 kN"), std::string::npos);
}
