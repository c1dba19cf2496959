// Boxes in order on the GTK screen: without a report viewer in the settings,
// the desktop's opener that takes seconds to find no program for the report
// holds the frame closed to clicks until it has decided, so that the box that
// says so comes straight after the verdict box; a Schließen clicked meanwhile
// never reaches the frame. A landing that fails its fire check brings the
// verdict box.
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
    // error, first on the PATH; no viewer in the settings.
    void slowOpenerFindingNothing() {
        fs::create_directories(m_dir.file("bin"));
        const std::string opener = m_dir.write(
            "bin/xdg-open", "#!/bin/sh\nsleep 2\necho \"no method available for opening $1\" >&2\nexit 3\n");
        fs::permissions(opener, fs::perms::owner_all);
        m_pathBefore = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("PATH", (m_dir.file("bin") + ":" + m_pathBefore).c_str(), 1);
        g_RegSettings.Lister.clear();
    }
    std::string m_pathBefore;
};

}  // namespace

TEST_F(BoxesInOrder, NoProgramForTheReportIsSaidRightAfterTheVerdictAndClicksWait) {
    slowOpenerFindingNothing();
    std::string text = ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/stov/podest.qvx");
    const std::size_t at = text.find("quer_d=\"16.5\"");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 13, "quer_d=\"17\"");
    const std::string pos = m_dir.write("podest_a30.qvx", text);
    open(pos);
    win::test::ResetMessageBoxes();

    // The verdict box answered with Enter; then, while the opener still
    // looks, Schließen clicked as a person does who thinks all is done; then
    // the box of the report answered.
    const auto boxes = answerBoxes(VK_RETURN, 2);
    bool clickedWhileWaiting = false;
    std::chrono::steady_clock::time_point answeredAt{};
    const auto clickClose = [&] {
        CWnd* close = m_frame->GetDlgItem(CEditFrame::kClose);
        CRect r;
        close->GetClientRect(&r);
        const RECT screen = InTopLevel(close->m_hWnd, r);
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
                clickClose);
        });
    press(CEditFrame::kCalculate);
    ASSERT_TRUE(PumpUntil([&] { return boxes->size() >= 2 && ActiveOtherThan(frame()) == nullptr; }, 20000))
        << boxes->size();
    Pump(300);
    EXPECT_TRUE(clickedWhileWaiting);

    // The verdict first, the report's box right after it, nothing between.
    const auto& log = win::test::MessageBoxLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].text.find("Achsabstand a = 30 mm"), std::string::npos) << log[0].text;
    EXPECT_EQ(log[1].text, "Kein Programm öffnet die Datei " + m_dir.file("podest_a30.rtf") +
                               " (weder die Einstellung \"Lister\" noch xdg-open nennt eines).");
    // The click meant for Schließen reached nothing: the frame is open, its
    // windows take clicks again, and the line keeps the verdict.
    ASSERT_TRUE(m_frame->m_hWnd && ::IsWindow(m_frame->m_hWnd));
    EXPECT_TRUE(m_frame->IsWindowVisible());
    EXPECT_TRUE(::IsWindowEnabled(frame()));
    EXPECT_NE(m_frame->StatusLine().find("kein Programm öffnet die Ausgabe"), std::string::npos) << m_frame->StatusLine();
    keep(("boxes_in_order_after_" + screenName() + ".png").c_str());
}
