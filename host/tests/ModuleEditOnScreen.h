#pragma once
// The fixture of the tests that run kostra edit with a module's dialog on
// the GTK screen, driven through the X server: the screen put in place
// (skipped without one), reports opened in a viewer that only notes what it
// was given, the frame opened on a position, clicks on its windows, cells
// typed into, and pictures of the frame kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../CEditFrame.h"
#include "../Edit.h"
#include "ScreenTest.h"
#include "TempDir.h"
#include "frame/CRegSettings.h"
#include "grid/CGridCtrl.h"
#include "win/CTabCtrl.h"
#include "win/msgbox.h"
#include "win_gtk/GtkBackend.h"

namespace host_test {

// The program folder of the build.
inline std::string bin() { return std::filesystem::canonical(KOSTRA_BIN_DIR).string(); }

// The first window below the given one (depth first) with the id.
inline CWnd* findBelow(CWnd* parent, int id) {
    for (HWND h = ::GetWindow(parent->m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        CWnd* child = CWnd::FromHandle(h);
        if (!child) continue;
        if (child->GetDlgCtrlID() == id) return child;
        if (CWnd* found = findBelow(child, id)) return found;
    }
    return nullptr;
}

// The first grid below the given window (depth first) with the id.
inline CGridCtrl* gridBelow(CWnd* parent, int id) {
    for (HWND h = ::GetWindow(parent->m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        CWnd* child = CWnd::FromHandle(h);
        if (!child) continue;
        if (auto* grid = dynamic_cast<CGridCtrl*>(child); grid && child->GetDlgCtrlID() == id) return grid;
        if (CGridCtrl* found = gridBelow(child, id)) return found;
    }
    return nullptr;
}

class ModuleEditOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        std::string why;
        if (!kostra::screen::UseScreen(why)) GTEST_SKIP() << why;
        m_opened = m_dir.file("opened.txt");
        const std::string lister = m_dir.write("lister.sh", "#!/bin/sh\necho \"$1\" >> '" + m_opened + "'\n");
        std::filesystem::permissions(lister, std::filesystem::perms::owner_all);
        m_listerBefore = g_RegSettings.Lister;
        g_RegSettings.Lister = lister;
    }
    void TearDown() override {
        m_frame.reset();
        g_RegSettings.Lister = m_listerBefore;
        win::test::Reset();
        win::SetBackend(nullptr);
    }
    // The position opened in the frame, once the screen shows it.
    void open(const std::string& path) {
        ASSERT_EQ(host::OpenForEditing(path, m_frame), host::kDone);
        ASSERT_TRUE(kostra::screen::UntilDrawn(frame()));
        kostra::screen::Pump(200);
    }
    HWND frame() const { return m_frame->m_hWnd; }
    // A click through the X server on the middle of a rectangle of a window's client area.
    void clickAt(HWND window, const RECT& client) {
        const RECT at = kostra::screen::InTopLevel(window, client);
        const int scale = win::gtk::ScreenScale();
        ASSERT_TRUE(
            win::gtk::SimulateClick(frame(), (at.left + at.right) / 2 / scale, (at.top + at.bottom) / 2 / scale));
        kostra::screen::Pump(150);
    }
    void clickTab(CTabCtrl* control, int tab) {
        CRect item;
        control->GetItemRect(tab, &item);
        clickAt(control->m_hWnd, item);
    }
    // A tab clicked: it is selected, and the screen, once drawn, is kept as the picture.
    void showTab(CTabCtrl* control, int tab, const std::string& picture) {
        clickTab(control, tab);
        EXPECT_EQ(control->GetCurSel(), tab);
        ASSERT_TRUE(kostra::screen::UntilDrawn(frame()));
        kostra::screen::Pump(200);
        const kostra::screen::Shot shot = kostra::screen::Screenshot(frame());
        ASSERT_FALSE(shot.pixels.empty());
        kostra::screen::KeepPicture(shot, picture);
    }
    // Presses a button of the tool strip; the box it brings up is answered
    // with the key once the screen shows it.
    void press(UINT button, UINT answer = 0) {
        using namespace kostra::screen;
        if (answer)
            WhenReady(
                frame(), [this] { return ActiveOtherThan(frame()) && win::gtk::IsDrawn(ActiveOtherThan(frame())); },
                [this, answer] { win::gtk::SimulateKey(ActiveOtherThan(frame()), answer); });
        CRect r;
        m_frame->GetDlgItem(button)->GetClientRect(&r);
        clickAt(m_frame->GetDlgItem(button)->m_hWnd, r);
        Pump(150);
    }

    // The boxes the next steps bring up (up to count, one after the other),
    // each answered with the key once the screen shows it; the boxes answered.
    std::shared_ptr<std::vector<HWND>> answerBoxes(UINT key = VK_RETURN, int count = 3) {
        using namespace kostra::screen;
        auto answered = std::make_shared<std::vector<HWND>>();
        for (int k = 0; k < count; ++k)
            WhenReady(
                frame(),
                [this, answered, k] {
                    const HWND box = ActiveOtherThan(frame());
                    return static_cast<int>(answered->size()) == k && box && win::gtk::IsDrawn(box) &&
                           std::find(answered->begin(), answered->end(), box) == answered->end();
                },
                [this, answered, key] {
                    const HWND box = ActiveOtherThan(frame());
                    answered->push_back(box);
                    win::gtk::SimulateKey(box, key);
                });
        return answered;
    }

    // A grid cell typed anew as a person does: clicked, emptied, the text typed, Enter.
    void typeInto(CGridCtrl& grid, int row, int column, const std::string& text) {
        CRect cell;
        ASSERT_TRUE(grid.GetCellBounds(row, column, &cell)) << row << "/" << column;
        clickAt(grid.m_hWnd, cell);
        win::gtk::SimulateKey(frame(), VK_END);
        for (int i = 0; i < 12; ++i) win::gtk::SimulateKey(frame(), VK_BACK);
        for (char c : text) win::gtk::SimulateKey(frame(), static_cast<UINT>(c));
        win::gtk::SimulateKey(frame(), VK_RETURN);
        kostra::screen::Pump(200);
    }
    // A picture of the frame, once the screen shows it, kept under the name.
    void keep(const char* name) {
        ASSERT_TRUE(kostra::screen::UntilDrawn(frame()));
        kostra::screen::Pump(200);
        const kostra::screen::Shot shot = kostra::screen::Screenshot(frame());
        ASSERT_FALSE(shot.pixels.empty());
        kostra::screen::KeepPicture(shot, name);
    }

    kostra::testing::TempDir m_dir;
    std::string m_opened, m_listerBefore;
    std::unique_ptr<host::CEditFrame> m_frame;
};

}  // namespace host_test
