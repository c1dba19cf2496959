// Boxes in order on the GTK screen: without a report viewer in the settings,
// the desktop's opener that takes seconds to find no program for the report
// is asked without holding the frame: the verdict and where the report is
// are on the line at once, a click meanwhile does what it is meant to, and
// once the opener has decided that no program opens the report the line
// says so; no box comes up seconds after the click over what the person
// does by then (it came 3.7 to 6.5 s late). A landing that fails its fire
// check brings the verdict box, the only one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../CEditFrame.h"
#include "../Commands.h"
#include "../Edit.h"
#include "HostRun.h"
#include "ModuleEditOnScreen.h"
#include "ScreenTest.h"
#include "frame/CRegSettings.h"
#include "win/msgbox.h"
#include "win_gtk/GtkBackend.h"

namespace fs = std::filesystem;
using namespace kostra::screen;
using namespace host_test;
using host::CEditFrame;
using kostra::testing::ReadFileBytes;

namespace {

class BoxesInOrder : public ModuleEditOnScreen {
protected:
    void TearDown() override {
        if (!m_pathBefore.empty()) ::setenv("PATH", m_pathBefore.c_str(), 1);
        ModuleEditOnScreen::TearDown();
    }
    // An xdg-open that looks until the test lets it go (decide()), finds
    // nothing and ends with its error (leaving a mark as it ends), first on
    // the PATH; no viewer in the settings. No timing: what the frame does
    // while the opener looks is seen while it surely still looks.
    void slowOpenerFindingNothing() {
        fs::create_directories(m_dir.file("bin"));
        const std::string opener = m_dir.write(
            "bin/xdg-open", "#!/bin/sh\nn=0\nwhile [ ! -f '" + m_dir.file("go") +
                                "' ] && [ $n -lt 400 ]; do sleep 0.05; n=$((n+1)); done\n"
                                "echo \"no method available for opening $1\" >&2\ntouch '" +
                                m_dir.file("opener-done") + "'\nexit 3\n");
        fs::permissions(opener, fs::perms::owner_all);
        m_pathBefore = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("PATH", (m_dir.file("bin") + ":" + m_pathBefore).c_str(), 1);
        g_RegSettings.Lister.clear();
    }
    // Lets the opener decide.
    void decide() { m_dir.write("go", ""); }
    std::string m_pathBefore;
};

}  // namespace

TEST_F(BoxesInOrder, NoProgramForTheReportIsSaidAfterTheVerdictAndClicksAreTaken) {
    slowOpenerFindingNothing();
    std::string text = ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/stov/podest.qvx");
    const std::size_t at = text.find("quer_d=\"16.5\"");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 13, "quer_d=\"17\"");
    const std::string pos = m_dir.write("podest_a30.qvx", text);
    open(pos);
    ASSERT_NE(m_frame->Preview(), nullptr);
    ASSERT_TRUE(m_frame->Preview()->IsWindowVisible());
    win::test::ResetMessageBoxes();

    // The verdict box answered with Enter; then, while the opener still
    // looks, Vorschau clicked.
    const auto boxes = answerBoxes(VK_RETURN, 2);
    bool clickedWhileWaiting = false;
    std::string lineWhenClicked;
    bool openerStillLooking = false;
    const auto clickPreview = [&] {
        lineWhenClicked = m_frame->StatusLine();
        openerStillLooking = !fs::exists(m_dir.file("opener-done"));
        CWnd* preview = m_frame->GetDlgItem(CEditFrame::kPreview);
        CRect r;
        preview->GetClientRect(&r);
        const RECT screen = InTopLevel(preview->m_hWnd, r);
        const int scale = win::gtk::ScreenScale();
        clickedWhileWaiting = win::gtk::SimulateClick(frame(), (screen.left + screen.right) / 2 / scale,
                                                      (screen.top + screen.bottom) / 2 / scale);
        // Only now does the opener decide.
        decide();
    };
    // Once the verdict box has gone and the line has its two rows (the
    // opener cannot have decided yet: it waits for the click).
    WhenReady(frame(),
              [&] {
                  return boxes->size() == 1 && ActiveOtherThan(frame()) == nullptr &&
                         m_frame->StatusLine().find("\r\nAusgabe: ") != std::string::npos;
              },
              clickPreview);
    press(CEditFrame::kCalculate);
    const std::string report = m_dir.file("podest_a30.rtf");
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(m_dir.file("opener-done")) &&
                                       m_frame->StatusLine().find("kein Programm öffnet sie") != std::string::npos; },
                          20000))
        << m_frame->StatusLine();
    Pump(500);
    EXPECT_TRUE(clickedWhileWaiting);
    EXPECT_TRUE(openerStillLooking);
    // While the opener looked, the line said the verdict and where the report is.
    EXPECT_EQ(lineWhenClicked.rfind(pos + ": gerechnet - nicht erfüllt", 0), 0u) << lineWhenClicked;
    EXPECT_NE(lineWhenClicked.find("\r\nAusgabe: " + report), std::string::npos) << lineWhenClicked;

    // The verdict's box, and no other.
    const auto& log = win::test::MessageBoxLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].text.find("Achsabstand a = 30 mm"), std::string::npos) << log[0].text;
    // The click meant for Vorschau was taken: the preview is hidden. The
    // frame is open, and the line keeps the verdict with the report's fate.
    ASSERT_TRUE(m_frame->m_hWnd && ::IsWindow(m_frame->m_hWnd));
    EXPECT_FALSE(m_frame->Preview()->IsWindowVisible());
    EXPECT_TRUE(::IsWindowEnabled(frame()));
    EXPECT_EQ(m_frame->StatusLine().rfind(pos + ": gerechnet - nicht erfüllt", 0), 0u) << m_frame->StatusLine();
    EXPECT_NE(m_frame->StatusLine().find("\r\nAusgabe: " + report +
                                         " - kein Programm öffnet sie (weder die Einstellung \"Lister\" noch "
                                         "xdg-open nennt eines)"),
              std::string::npos)
        << m_frame->StatusLine();
    keep(("boxes_in_order_after_" + screenName() + ".png").c_str());
}

// A position that holds: the line says "gerechnet" and where the report is
// while the opener still looks for a program (it came 0.6 to 1.9 s late,
// after the opener), and the frame takes clicks meanwhile; that no program
// opens the report comes on the line after it, no box.
TEST_F(BoxesInOrder, TheVerdictIsOnTheLineBeforeTheOpenerHasDecided) {
    slowOpenerFindingNothing();
    const std::string pos =
        m_dir.write("podest.qvx", ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/stov/podest.qvx"));
    open(pos);
    win::test::ResetMessageBoxes();
    const auto boxes = answerBoxes(VK_RETURN, 2);
    press(CEditFrame::kCalculate);
    const std::string report = m_dir.file("podest.rtf");
    ASSERT_TRUE(PumpUntil([&] { return m_frame->StatusLine().rfind(pos + ": gerechnet", 0) == 0; }, 20000))
        << m_frame->StatusLine();
    EXPECT_FALSE(fs::exists(m_dir.file("opener-done")));
    EXPECT_NE(m_frame->StatusLine().find("\r\nAusgabe: " + report), std::string::npos) << m_frame->StatusLine();
    EXPECT_TRUE(::IsWindowEnabled(frame()));
    keep(("verdict_before_opener_" + screenName() + ".png").c_str());
    decide();
    // The opener's answer after it, on the line.
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(m_dir.file("opener-done")) &&
                                       m_frame->StatusLine().find("kein Programm öffnet sie") != std::string::npos; },
                          20000))
        << m_frame->StatusLine();
    Pump(500);
    EXPECT_TRUE(boxes->empty());
    EXPECT_TRUE(win::test::MessageBoxLog().empty()) << win::test::MessageBoxLog().front().text;
    keep(("opener_found_nothing_" + screenName() + ".png").c_str());
}
