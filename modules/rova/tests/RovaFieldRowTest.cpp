// One field of the cross-section walked from its row to the report: the
// plate's bar spacing of the bottom layer in direction u ("abst_unten_u").
// Its row declares what the page cell shows and takes, what the input check
// refuses and under which name, and the unit the report prints it in; the
// value typed is the value the calculation reads and the report prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RecordingRtfOutput.h"
#include "TempDir.h"
#include "rova/CRovaData.h"
#include "rova/CRovaDlgPlatteGrid.h"
#include "rovacalc/RovaRecord.h"
#include "rovacalc/RovaEntry.h"
#include "rovacalc/RovaKernelInput.h"
#include "rovacalc/RovaFields.h"
#include "rovacalc/tests/RovaTestPositions.h"
#include "win/msgbox.h"
#include "frame/tests/ToldToCaller.h"

namespace {

using Lines = std::vector<std::string>;

Lines Split(const std::string& text) {
    Lines lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

// The spacing's plausible range is 1 to 100 cm (a plate's bars lie at least
// a centimetre and at most a metre apart); a new plate is reinforced at
// 20 cm. 12,5 typed with a decimal comma is 12.5 cm.
TEST(FieldRow, PlateBarSpacingFromItsRowToTheReportLine) {
    win::test::Reset();
    // The row.
    const FieldRange* row = RovaPlateFields().DeclarationOf(&RovaInput::m_abst_unten_u);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->key, "abst_unten_u");
    EXPECT_STREQ(row->unit, "cm");
    EXPECT_EQ(row->min, 1.0);
    EXPECT_EQ(row->max, 100.0);
    EXPECT_EQ(row->def, 20.0);

    // The page cell: the new plate's value in the row's format with its
    // unit; a value typed is stored, one beyond the range refused with the
    // row's bounds and unit and the stored value kept.
    CWnd page;
    ASSERT_TRUE(page.CreateWnd(nullptr, 0, CRect(0, 0, 600, 300), "System", WS_VISIBLE));
    CRovaData data;
    rova_test::Plate(data);
    CRovaDlgPlatteGrid grid;
    grid.m_pData = &data;
    ASSERT_TRUE(grid.Create(CRect(10, 10, 560, 150), &page, 22033, WS_CHILD | WS_VISIBLE | WS_TABSTOP));
    grid.InitGrid();
    EXPECT_EQ(grid.GetTextAt(0, 2), "20.00 [cm]");
    grid.OnEndEditCell(0, 2, "12,5");
    EXPECT_DOUBLE_EQ(data.rec.ein.m_abst_unten_u.GetValue(), 12.5);
    EXPECT_EQ(grid.GetTextAt(0, 2), "12.50 [cm]");
    EXPECT_TRUE(kostra::testing::ToldAndShown().empty());
    const std::string refusal = grid.CheckTypedValue(0, 2, "150");
    EXPECT_NE(refusal.find(": \"150\" liegt nicht zwischen 1 und 100 cm."), std::string::npos) << refusal;
    grid.OnEndEditCell(0, 2, "150");
    EXPECT_DOUBLE_EQ(data.rec.ein.m_abst_unten_u.GetValue(), 12.5);
    ASSERT_EQ(kostra::testing::ToldAndShown().size(), 1u);
    EXPECT_EQ(kostra::testing::ToldAndShown()[0], refusal);

    // The input check: a value beyond the range that came with a file is
    // refused by the row's label, completed with the layer.
    CRovaCalcData fromFile;
    rova_test::Plate(fromFile);
    fromFile.rec.ein.m_abst_unten_u = 150.0;
    const std::vector<std::string> messages = RovaRangeMessages(fromFile.rec.ein, fromFile.rec.kept);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Stababstand unten u = 150 cm liegt nicht zwischen 1 und 100 cm.");

    // The calculation reads the value stored from the page and prints it in
    // the reinforcement table, under the row's unit.
    kostra::testing::TempDir dir;
    const QVDOMHANDLE doc = rova_test::MakeDocument(data, dir.file("Decke.qvx"));
    CRovaCalcData read;
    read.ReadData(doc);
    EXPECT_DOUBLE_EQ(read.rec.ein.m_abst_unten_u.GetValue(), 12.5);
    RecordingRtfOutput log;
    EXPECT_EQ(RovaCalcFunc(doc, 1, &log), 1);
    QVDOM_CloseDoc(doc);
    const Lines lines = Split(log.Dump());
    const auto heading = std::find(lines.begin(), lines.end(), "18 Abstand");
    ASSERT_NE(heading, lines.end());
    // The unit row follows the five headings: "[-]", "[mm]", then the spacing's.
    const auto units = std::find(heading, lines.end(), "18 [-]");
    ASSERT_LT(std::distance(units, lines.end()), std::distance(lines.begin(), lines.end()));
    ASSERT_GT(std::distance(units, lines.end()), 2);
    EXPECT_EQ(*(units + 2), "18 [cm]");
    const auto layer = std::find(units, lines.end(), "18 as unten u");
    ASSERT_GT(std::distance(layer, lines.end()), 2);
    EXPECT_EQ(*(layer + 2), "17 @2 12.5");  // diameter, then the spacing
    win::test::Reset();
}
