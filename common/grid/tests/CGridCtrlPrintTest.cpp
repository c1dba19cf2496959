// Printing on test printers: the page geometry through the anisotropic
// mapping, page counts, fixed rows and columns on every page, screen-scale
// column pages, grid lines, header and footer, a cancelled dialog and a
// failing page. The pages are golden files; their PNGs are written for review.
#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

#include "GridTestSupport.h"
#include "Golden.h"
#include "PictureFolder.h"
#include "draw/Clock.h"
#include "draw/Pictures.h"
#include "helpers/SmallHelpers.h"

using gridtest::GridTest;

namespace {

// 2000 x 2828 pixels (A4 proportions) at 300 dots per inch, two colours.
constexpr const char* kPrinter = "Grid Test Printer";

class CPrintGrid : public gridtest::CTestGrid {
public:
    using CTestGrid::CTestGrid;
    int CharWidth() const { return m_printCharWidth; }
    int CharHeight() const { return m_printCharHeight; }
    int PageWidth() const { return m_printPageWidth; }
    int PageHeight() const { return m_printPageHeight; }
    int BodyHeight() const { return m_printPageBodyHeight; }
    int DeviceHeight() const { return m_printDeviceHeight; }
};

struct PrintWindow {
    gridtest::CRecordingParent parent;
    CPrintGrid grid;
    PrintWindow(int rows, int columns, int fixedRows, int fixedColumns, int rowHeight, int columnWidth)
        : grid(rows, columns, fixedRows, fixedColumns) {
        parent.CreateWnd(nullptr, 0, CRect(0, 0, 800, 600), "Bewehrung", WS_VISIBLE);
        grid.Create(CRect(0, 0, 700, 500), &parent, 100, WS_CHILD | WS_VISIBLE);
        for (int row = 0; row < rows; ++row) grid.SetRowHeight(row, rowHeight);
        for (int column = 0; column < columns; ++column) {
            grid.SetColumnWidth(column, columnWidth);
            for (int row = 0; row < rows; ++row)
                grid.SetTextAt(row, column, ("R" + std::to_string(row) + "C" + std::to_string(column)).c_str());
        }
    }
};

std::vector<std::string> Texts(const draw::Recording& page) {
    std::vector<std::string> texts;
    for (const auto& p : page.Items())
        if (const auto* t = std::get_if<draw::Text>(&p)) texts.push_back(t->text);
    return texts;
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Horizontal lines of a page: their device y.
std::vector<double> HorizontalLines(const draw::Recording& page) {
    std::vector<double> ys;
    for (const auto& p : page.Items())
        if (const auto* l = std::get_if<draw::Polyline>(&p))
            if (l->points.size() == 2 && l->points[0].y == l->points[1].y && l->points[0].x != l->points[1].x)
                ys.push_back(l->points[0].y);
    return ys;
}

class PrintTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        draw::test::AddPrinter(kPrinter, 2000, 2828, 300, 2);
        std::tm t{};
        t.tm_year = 2026 - 1900;
        t.tm_mon = 11;
        t.tm_mday = 14;
        t.tm_hour = 16;
        t.tm_min = 8;
        t.tm_sec = 55;
        t.tm_isdst = -1;
        draw::test::SetClock(t);
        RegisterResourceString(0xE000, "Kostra");
    }
    void TearDown() override {
        RegisterResourceString(0xE000, "");
        GridTest::TearDown();
    }
    const draw::PrintJob& Print(CGridCtrl& grid) {
        win::test::ScriptPrintDialog(IDOK, kPrinter);
        grid.PrintGrid();
        EXPECT_EQ(draw::test::PrintJobs().size(), 1u);
        return draw::test::PrintJobs().back();
    }
};

}  // namespace

// The page is the grid and the margins (4 characters each side) wide, its
// height in the paper's proportion, and the anisotropic mapping puts it on
// the whole paper. The bundled face measures "Arial" at 10 pixels as 6
// pixels a character (Arial's own would be 5), so a grid of 992 pixels gives
// the page width of 1040 that a 1000-pixel grid gets with 5-pixel characters.
TEST_F(PrintTest, ThePageIsTheGridWidthScaledToThePaper) {
    PrintWindow w(3, 8, 1, 0, 20, 124);
    const draw::PrintJob& job = Print(w.grid);
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_TRUE(job.ended);
    EXPECT_EQ(job.document, "Kostra");
    ASSERT_EQ(w.grid.CharWidth(), 6);
    EXPECT_EQ(w.grid.PageWidth(), 1040);
    EXPECT_EQ(w.grid.PageHeight(), 1471);  // MulDiv(1040, 2828, 2000)
    // the grid's left edge lies at 4 characters, its right edge at the paper's width less 4
    double left = 1e9, right = -1e9;
    for (const auto& p : job.pages[0].Items())
        if (const auto* l = std::get_if<draw::Polyline>(&p))
            for (const auto& pt : l->points) {
                left = std::min(left, pt.x);
                right = std::max(right, pt.x);
            }
    EXPECT_NEAR(left, 23 * 2000.0 / 1040, 1.0);   // the first column's left line, one left of the margin
    EXPECT_NEAR(right, 1016 * 2000.0 / 1040, 1.0);  // the header line, to the right margin
}

TEST_F(PrintTest, OneRowMoreThanFitsGivesASecondPage) {
    PrintWindow probe(2, 3, 1, 1, 20, 100);
    Print(probe.grid);
    const int fitting = probe.grid.BodyHeight() / 20;  // body rows that fit one page
    for (int extra : {0, 1}) {
        SCOPED_TRACE(extra);
        draw::test::ResetPrintJobs();
        PrintWindow w(1 + fitting + extra, 3, 1, 1, 20, 100);
        const draw::PrintJob& job = Print(w.grid);
        ASSERT_EQ(job.pages.size(), static_cast<std::size_t>(1 + extra));
        // the fixed row and the fixed column on every page
        for (std::size_t page = 0; page < job.pages.size(); ++page) {
            const auto texts = Texts(job.pages[page]);
            EXPECT_TRUE(Has(texts, "R0C0"));
            EXPECT_TRUE(Has(texts, "R0C2"));
            EXPECT_TRUE(Has(texts, "Page " + std::to_string(page + 1) + " of " + std::to_string(job.pages.size())));
            EXPECT_TRUE(Has(texts, "Mon Dec 14 16:08:55 2026"));
            EXPECT_TRUE(Has(texts, "Bewehrung"));  // the parent's text, centred
            EXPECT_TRUE(Has(texts, "Kostra"));     // the application title, right
        }
        if (extra) {
            const auto second = Texts(job.pages[1]);
            const std::string last = "R" + std::to_string(fitting + 1);
            EXPECT_TRUE(Has(second, last + "C0"));  // the fixed column beside the row
            EXPECT_TRUE(Has(second, last + "C1"));
            EXPECT_FALSE(Has(second, "R1C1"));
        }
    }
}

TEST_F(PrintTest, ScreenScalePrintingSplitsTheColumnsOverPages) {
    PrintWindow w(3, 7, 1, 1, 20, 150);
    w.grid.SetColumnWidth(0, 50);
    w.grid.SetScreenScalePrinting(TRUE);
    const draw::PrintJob& job = Print(w.grid);
    // the page: 2000 pixels at 300 dpi in screen pixels at three quarters
    EXPECT_EQ(w.grid.PageWidth(), 2000 * 96 / 300 * 3 / 4);
    ASSERT_EQ(job.pages.size(), 3u);  // columns 1-2, 3-4, 5-6
    const auto second = Texts(job.pages[1]);
    for (const char* text : {"R1C3", "R1C4", "R0C3", "R0C4", "R1C0", "R0C0"}) EXPECT_TRUE(Has(second, text)) << text;
    for (const char* text : {"R1C1", "R1C2", "R1C5"}) EXPECT_FALSE(Has(second, text)) << text;
}

TEST_F(PrintTest, OnlyRowZeroGetsALineAlongItsTop) {
    PrintWindow w(4, 2, 0, 0, 20, 100);
    const draw::PrintJob& job = Print(w.grid);
    ASSERT_EQ(job.pages.size(), 1u);
    const double scale = static_cast<double>(w.grid.DeviceHeight()) / w.grid.PageHeight();
    const int bodyTop = (2 + 1) * w.grid.CharHeight();  // header lines and the gap
    const auto ys = HorizontalLines(job.pages[0]);
    auto hasLineAt = [&](int logicalY) {
        const double y = (bodyTop + logicalY) * scale;
        return std::any_of(ys.begin(), ys.end(), [y](double at) { return std::abs(at - y) < 0.5; });
    };
    EXPECT_TRUE(hasLineAt(0));    // top of row 0
    EXPECT_TRUE(hasLineAt(19));   // bottom of row 0
    EXPECT_FALSE(hasLineAt(20));  // top of row 1: no line of its own
    EXPECT_TRUE(hasLineAt(39));
}

TEST_F(PrintTest, CancelledOrFailingJobsPrintNothing) {
    PrintWindow w(3, 2, 1, 0, 20, 100);
    win::test::ScriptPrintDialog(IDCANCEL);
    w.grid.PrintGrid();
    EXPECT_TRUE(draw::test::PrintJobs().empty());
    win::test::ScriptPrintDialog(IDOK, kPrinter);
    draw::test::FailNextPrintCall("EndPage");
    w.grid.PrintGrid();
    ASSERT_EQ(draw::test::PrintJobs().size(), 1u);
    EXPECT_TRUE(draw::test::PrintJobs()[0].aborted);
    EXPECT_FALSE(draw::test::PrintJobs()[0].ended);
    EXPECT_TRUE(draw::test::PrintJobs()[0].pages.empty());
    // the caller's own dialog: its printer, no second question
    CPrintDialog dialog(FALSE);
    win::test::ScriptPrintDialog(IDOK, kPrinter);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    w.grid.PrintGrid(&dialog);
    EXPECT_EQ(draw::test::PrintJobs().size(), 2u);
    EXPECT_TRUE(draw::test::PrintJobs()[1].ended);
    EXPECT_EQ(win::test::PrintDialogLog().size(), 3u);
    ::DeleteDC(dialog.GetPrinterDC());
}

TEST_F(PrintTest, TheLayoutKeepsWhatIsNotNegative) {
    PrintWindow w(2, 2, 1, 0, 20, 100);
    int v[7];
    w.grid.GetPrintLayout(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6]);
    EXPECT_EQ(std::vector<int>(v, v + 7), (std::vector<int>{2, 2, 4, 4, 1, 1, 1}));
    w.grid.SetPrintLayout(3, -1, 0, 6, -1, 9, -1);
    w.grid.GetPrintLayout(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6]);
    EXPECT_EQ(std::vector<int>(v, v + 7), (std::vector<int>{3, 2, 0, 6, 1, 9, 1}));
}

TEST_F(PrintTest, PagesMatchTheirGoldenFiles) {
    PrintWindow w(30, 4, 1, 1, 40, 120);
    w.grid.SetScreenScalePrinting(TRUE);
    const draw::PrintJob& job = Print(w.grid);
    ASSERT_GE(job.pages.size(), 2u);
    EXPECT_TRUE(draw::WritePrintJob(job, kostra::testing::PicturePath("grid_print.png")));
    EXPECT_TRUE(draw::WritePrintJob(job, kostra::testing::PicturePath("grid_print.pdf")));
    for (std::size_t page = 0; page < 2; ++page)
        EXPECT_TRUE(kostra::testing::MatchesGolden(job.pages[page].Dump(), std::string(KOSTRA_TEST_DATA) + "/grid_print_page" +
                                                                               std::to_string(page + 1) + ".txt"));
}
