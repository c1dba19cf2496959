// Boxes in order on the GTK screen: without a report viewer in the settings,
// the desktop's opener that takes seconds to find no program for the report
// is asked without holding the frame: the verdict is on the line at once, a
// click meanwhile does what it is meant to, and the box that says no program
// opens the report comes once the opener has decided. A landing that fails
// its fire check brings the verdict box.
#include <gtest/gtest.h>

#include <chrono>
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
    // An xdg-open that looks for seconds, finds nothing and ends with its
    // error (leaving a mark as it ends), first on the PATH; no viewer in the
    // settings.
    void slowOpenerFindingNothing() {
        fs::create_directories(m_dir.file("bin"));
        const std::string opener = m_dir.write(
            "bin/xdg-open", "#!/bin/sh\nsleep 2\necho \"no method available for opening $1\" >&2\ntouch '" +
                                m_dir.file("opener-done") + "'\nexit 3\n");
        fs::permissions(opener, fs::perms::owner_all);
        m_pathBefore = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("PATH", (m_dir.file("bin") + ":" + m_pathBefore).c_str(), 1);
        g_RegSettings.Lister.clear();
    }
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
    // looks, Vorschau clicked; then the box of the report answered.
    const auto boxes = answerBoxes(VK_RETURN, 2);
    bool clickedWhileWaiting = false;
    std::string lineWhenClicked;
    std::chrono::steady_clock::time_point answeredAt{};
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
    };
    // Half a second after the verdict box has gone, well within the
    // opener's two seconds.
    WhenReady(
        frame(), [&] { return boxes->size() == 1 && ActiveOtherThan(frame()) == nullptr; },
        [&] {
            answeredAt = std::chrono::steady_clock::now();
            WhenReady(
                frame(),
                [&] { return std::chrono::steady_clock::now() - answeredAt > std::chrono::milliseconds(500); },
                clickPreview);
        });
    press(CEditFrame::kCalculate);
    ASSERT_TRUE(PumpUntil([&] { return boxes->size() >= 2 && ActiveOtherThan(frame()) == nullptr; }, 20000))
        << boxes->size();
    Pump(300);
    EXPECT_TRUE(clickedWhileWaiting);
    EXPECT_TRUE(openerStillLooking);
    // While the opener looked, the line said the verdict.
    EXPECT_EQ(lineWhenClicked.rfind(pos + ": gerechnet - nicht erfüllt", 0), 0u) << lineWhenClicked;

    // The verdict first, the report's box after it, nothing between.
    const auto& log = win::test::MessageBoxLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].text.find("Achsabstand a = 30 mm"), std::string::npos) << log[0].text;
    EXPECT_EQ(log[1].text, "Kein Programm öffnet die Datei " + m_dir.file("podest_a30.rtf") +
                               " (weder die Einstellung \"Lister\" noch xdg-open nennt eines).");
    // The click meant for Vorschau was taken: the preview is hidden. The
    // frame is open, and the line keeps the verdict with the report's fate.
    ASSERT_TRUE(m_frame->m_hWnd && ::IsWindow(m_frame->m_hWnd));
    EXPECT_FALSE(m_frame->Preview()->IsWindowVisible());
    EXPECT_TRUE(::IsWindowEnabled(frame()));
    EXPECT_NE(m_frame->StatusLine().find("kein Programm öffnet die Ausgabe"), std::string::npos) << m_frame->StatusLine();
    keep(("boxes_in_order_after_" + screenName() + ".png").c_str());
}

// A position that holds: the line says "gerechnet" while the opener still
// looks for a program (it came 0.6 to 1.9 s late, after the opener), and
// the frame takes clicks meanwhile.
TEST_F(BoxesInOrder, TheVerdictIsOnTheLineBeforeTheOpenerHasDecided) {
    slowOpenerFindingNothing();
    const std::string pos =
        m_dir.write("podest.qvx", ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/stov/podest.qvx"));
    open(pos);
    win::test::ResetMessageBoxes();
    const auto boxes = answerBoxes(VK_RETURN, 2);
    press(CEditFrame::kCalculate);
    ASSERT_TRUE(PumpUntil([&] { return m_frame->StatusLine().rfind(pos + ": gerechnet", 0) == 0; }, 20000))
        << m_frame->StatusLine();
    EXPECT_FALSE(fs::exists(m_dir.file("opener-done")));
    EXPECT_TRUE(::IsWindowEnabled(frame()));
    keep(("verdict_before_opener_" + screenName() + ".png").c_str());
    // The opener's answer after it.
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(m_dir.file("opener-done")) && !boxes->empty() &&
                                       ActiveOtherThan(frame()) == nullptr; },
                          20000));
    Pump(300);
    ASSERT_FALSE(win::test::MessageBoxLog().empty());
    EXPECT_EQ(win::test::MessageBoxLog().back().text, "Kein Programm öffnet die Datei " + m_dir.file("podest.rtf") +
                                                          " (weder die Einstellung \"Lister\" noch xdg-open nennt eines).");
}
