// Printers: test printers with their paper, the anisotropic mapping on a
// page, print jobs written as PNG pages or one PDF, and the clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <variant>

#include "PictureFolder.h"
#include "TempDir.h"
#include "draw/CDC.h"
#include "draw/Clock.h"

namespace {

// Printers, print jobs and the clock live in draw::test outside any one test, so the fixture
// clears them on both sides of each test and every test starts from the single printer "Narrow".
class PrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        draw::test::ResetPrintJobs();
        draw::test::ResetPrinters();
        draw::test::AddPrinter("Narrow", 2000, 2828, 300, 2);
    }
    // Runs after a failed ASSERT too, so a clock that was set does not stay set for the next test
    // when the body returns early.
    void TearDown() override {
        draw::test::ResetPrintJobs();
        draw::test::ResetPrinters();
        draw::test::ResetClock();
    }
};

// The search resumes one character after each match, so overlapping matches count: "aa" is found
// twice in "aaa".
int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace

TEST_F(PrinterTest, AnAddedPrinterAnswersItsPaperResolutionAndColours) {
    CDC dc;
    ASSERT_TRUE(dc.CreateDC(nullptr, "Narrow", nullptr, nullptr));
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 2000);
    EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 2828);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 300);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 300);
    EXPECT_EQ(dc.GetDeviceCaps(NUMCOLORS), 2);
    EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
    // With the printer list emptied the name is no longer known, so a new CDC cannot be created
    // for it.
    draw::test::ResetPrinters();
    CDC gone;
    EXPECT_FALSE(gone.CreateDC(nullptr, "Narrow", nullptr, nullptr));
}

// A page of 1040 logical units across 2000 pixels: every unit is 2000/1040
// pixels, both ways when the window's height follows the paper's ratio.
TEST_F(PrinterTest, TheAnisotropicMappingScalesThePageOntoThePaper) {
    CDC dc;
    ASSERT_TRUE(dc.CreateDC(nullptr, "Narrow", nullptr, nullptr));
    ASSERT_GT(dc.StartDoc("mapping"), 0);
    ASSERT_GT(dc.StartPage(), 0);
    dc.SetMapMode(MM_ANISOTROPIC);
    const int pageHeight = 1040 * 2828 / 2000;  // 1470, MulDiv rounds to 1471
    dc.SetWindowExt(1040, pageHeight);
    dc.SetViewportExt(2000, 2828);
    // Device x is (x + 20) * 2000 / 1040, so logical 1020 falls on 2000, the right edge of the
    // paper.
    dc.SetWindowOrg(-20, 0);  // a left margin of 20 units
    POINT p[2] = {{0, 0}, {1020, pageHeight}};
    dc.LPtoDP(p, 2);
    EXPECT_EQ(p[0].x, 38);  // 20 * 2000 / 1040 = 38.5
    EXPECT_EQ(p[1].x, 2000);
    EXPECT_NEAR(p[1].y, 2828, 2);
    dc.MoveTo(0, 100);
    dc.LineTo(1020, 100);
    ASSERT_GT(dc.EndPage(), 0);
    ASSERT_GT(dc.EndDoc(), 0);
    const auto& page = draw::test::PrintJobs().back().pages.at(0);
    // MoveTo only sets the position; the one recorded item comes from LineTo.
    ASSERT_EQ(page.Items().size(), 1u);
    const auto& line = std::get<draw::Polyline>(page.Items()[0]);
    EXPECT_NEAR(line.points.front().x, 38.46, 0.5);
    EXPECT_NEAR(line.points.back().x, 2000, 0.5);
    EXPECT_NEAR(line.points.front().y, 100 * 2828.0 / pageHeight, 0.5);
}

TEST_F(PrinterTest, JobsAreWrittenAsPngPagesOrOnePdf) {
    kostra::testing::TempDir dir;
    CDC dc;
    ASSERT_TRUE(dc.CreateDC(nullptr, "Narrow", nullptr, nullptr));
    DOCINFO info;
    info.lpszDocName = "two pages";
    const std::string pdf = dir.file("job.pdf");
    // lpszOutput points into the string's own buffer, so pdf has to stay alive and unchanged while
    // info is used.
    info.lpszOutput = pdf.c_str();
    ASSERT_GT(dc.StartDoc(&info), 0);
    for (int page = 1; page <= 2; ++page) {
        ASSERT_GT(dc.StartPage(), 0);
        dc.TextOut(100, 100, "Page " + std::to_string(page));
        ASSERT_GT(dc.EndPage(), 0);
    }
    ASSERT_GT(dc.EndDoc(), 0);
    const std::string bytes = kostra::testing::ReadFileBytes(pdf);
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    // The character after "/Page" is part of the search so that the page tree's "/Type /Pages" is
    // not counted as a page.
    EXPECT_EQ(Count(bytes, "/Type /Page\n") + Count(bytes, "/Type /Page ") + Count(bytes, "/Type /Page>"), 2);
    const draw::PrintJob& job = draw::test::PrintJobs().back();
    EXPECT_EQ(job.caps.logPixelsX, 300);
    // the same job as PNG pages, for a person to look at
    const std::string png = kostra::testing::PicturePath("job.png");
    ASSERT_TRUE(draw::WritePrintJob(job, png));
    // Cuts off ".png"; the page number, counted from 1, goes between the stem and the extension.
    const std::string stem = png.substr(0, png.size() - 4);
    EXPECT_TRUE(std::filesystem::exists(stem + "-1.png"));
    EXPECT_TRUE(std::filesystem::exists(stem + "-2.png"));
    EXPECT_FALSE(std::filesystem::exists(stem + "-3.png"));
    // A job without pages fails, and so does a path whose folder does not exist.
    EXPECT_FALSE(draw::WritePrintJob(draw::PrintJob{}, dir.file("empty.pdf")));
    EXPECT_FALSE(draw::WritePrintJob(job, dir.file("no/such/folder/x.pdf")));
}

TEST_F(PrinterTest, AbortedJobsWriteNothing) {
    kostra::testing::TempDir dir;
    CDC dc;
    ASSERT_TRUE(dc.CreateDC(nullptr, "Narrow", nullptr, nullptr));
    DOCINFO info;
    const std::string pdf = dir.file("job.pdf");
    info.lpszOutput = pdf.c_str();
    ASSERT_GT(dc.StartDoc(&info), 0);
    ASSERT_GT(dc.StartPage(), 0);
    // Set while the page is open, so that StartDoc and StartPage succeed and EndPage is the call
    // that reports failure with a value of 0 or less.
    draw::test::FailNextPrintCall("EndPage");
    EXPECT_LE(dc.EndPage(), 0);
    dc.AbortDoc();
    // The aborted job stays in the list, marked as such, though no file appears under its output
    // name.
    EXPECT_TRUE(draw::test::PrintJobs().back().aborted);
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(PrinterTest, TheClockStandsWhereATestSetsIt) {
    std::tm t{};
    // tm_year counts from 1900 and tm_mon from 0, so 11 is December. tm_wday stays 0, a Sunday,
    // yet "Mon" is expected below: the weekday has to be worked out from the date.
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 14;
    t.tm_hour = 16;
    t.tm_min = 8;
    t.tm_sec = 55;
    t.tm_isdst = -1;
    draw::test::SetClock(t);
    EXPECT_EQ(draw::FormatLocalTime("%c"), "Mon Dec 14 16:08:55 2026");
    EXPECT_EQ(draw::LocalTime().tm_mday, 14);
    draw::test::ResetClock();
    // Only the year is compared, because the two readings of the running clock are taken at
    // different moments.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    EXPECT_EQ(draw::LocalTime().tm_year, local.tm_year);
}
