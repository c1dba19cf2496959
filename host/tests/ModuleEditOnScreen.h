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
#include "win/CTreeCtrl.h"
#include "win/msgbox.h"
#include "win_gtk/GtkBackend.h"

namespace host_test {

// The program folder of the build.
inline std::string bin() { return std::filesystem::canonical(KOSTRA_BIN_DIR).string(); }

// The screen's size as picture names carry it ("1280x1024"), so that the
// pictures of both screens a person works with are kept side by side.
inline std::string screenName() {
    return std::to_string(::GetSystemMetrics(SM_CXSCREEN)) + "x" + std::to_string(::GetSystemMetrics(SM_CYSCREEN));
}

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
    // The line's first row: the outcome of the last calculation (the row
    // under it says where the report is).
    std::string outcomeRow() const {
        const std::string line = m_frame->StatusLine();
        return line.substr(0, line.find("\r\n"));
    }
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
    // An item of a cell's row menu chosen as a person chooses it: a right
    // click on the cell, then a click on the item the screen shows.
    void chooseInRowMenu(CGridCtrl& grid, int row, int column, const char* item) {
        CRect cell;
        ASSERT_TRUE(grid.GetCellBounds(row, column, &cell));
        const RECT at = kostra::screen::InTopLevel(grid.m_hWnd, cell);
        const int scale = win::gtk::ScreenScale();
        win::gtk::ChooseInNextMenu(item);
        ASSERT_TRUE(
            win::gtk::SimulateRightClick(frame(), (at.left + at.right) / 2 / scale, (at.top + at.bottom) / 2 / scale));
        kostra::screen::Pump(600);
    }
    // The tab control with the id below the main dialog; null without one.
    CTabCtrl* tabs(int id) const { return dynamic_cast<CTabCtrl*>(findBelow(m_frame->MainDialog(), id)); }
    // The tab of the main dialog's tab control (by its id) clicked, where it is not shown yet.
    void goToTab(int tabsId, int tab) {
        CTabCtrl* control = tabs(tabsId);
        ASSERT_NE(control, nullptr) << tabsId;
        if (control->GetCurSel() != tab) clickTab(control, tab);
        ASSERT_EQ(control->GetCurSel(), tab);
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
        return kostra::screen::AnswerBoxes(frame(), key, count);
    }

    // The keys of a text: digits, capitals and blanks as they are, a minus,
    // point or comma by their own keys (their codes are others' virtual
    // keys: Insert, Delete), small letters by their capitals.
    void typeText(const std::string& text) {
        for (char ch : text) {
            UINT key = static_cast<UINT>(static_cast<unsigned char>(ch));
            if (ch == '-') key = VK_OEM_MINUS;
            if (ch == '.') key = VK_OEM_PERIOD;
            if (ch == ',') key = VK_OEM_COMMA;
            if (ch >= 'a' && ch <= 'z') key = static_cast<UINT>(ch - 'a' + 'A');
            win::gtk::SimulateKey(frame(), key);
        }
    }
    // The boxes the next step brings up (up to three), each answered with
    // Enter once the screen shows it; how many were answered.
    std::shared_ptr<std::vector<HWND>> answerEveryBox() { return answerBoxes(); }
    // A grid cell typed anew as a person does: clicked, emptied, the text typed, Enter.
    void typeInto(CGridCtrl& grid, int row, int column, const std::string& text) {
        CRect cell;
        ASSERT_TRUE(grid.GetCellBounds(row, column, &cell)) << row << "/" << column;
        clickAt(grid.m_hWnd, cell);
        win::gtk::SimulateKey(frame(), VK_END);
        for (int i = 0; i < 12; ++i) win::gtk::SimulateKey(frame(), VK_BACK);
        typeText(text);
        win::gtk::SimulateKey(frame(), VK_RETURN);
        kostra::screen::Pump(200);
    }
    // The module's list of findings before a calculation, once it is on the
    // screen: the texts of its messages kept (and the list's picture, where
    // a name is given), then closed with Escape as a person who has read it
    // does.
    std::shared_ptr<std::vector<std::string>> readAndCloseTheList(const std::string& picture = "") {
        auto messages = std::make_shared<std::vector<std::string>>();
        kostra::screen::WhenReady(
            frame(), [this] { return kostra::screen::ActiveOtherThan(frame()) &&
                                     win::gtk::IsDrawn(kostra::screen::ActiveOtherThan(frame())); },
            [this, messages, picture] {
                const HWND list = kostra::screen::ActiveOtherThan(frame());
                if (auto* tree = dynamic_cast<CTreeCtrl*>(CWnd::FromHandle(list)->GetDlgItem(kCheckTree)))
                    *messages = treeTexts(*tree);
                if (!picture.empty()) kostra::screen::KeepPicture(kostra::screen::Screenshot(list), picture);
                win::gtk::SimulateKey(list, VK_ESCAPE);
            });
        return messages;
    }
    static constexpr int kCheckTree = 10098;  // the messages of the list of findings
    // The texts of every item of a tree, depth first.
    static std::vector<std::string> treeTexts(CTreeCtrl& tree) {
        std::vector<std::string> texts;
        std::vector<HTREEITEM> open{tree.GetRootItem()};
        while (!open.empty()) {
            HTREEITEM item = open.back();
            open.pop_back();
            for (; item; item = tree.GetNextSiblingItem(item)) {
                texts.push_back(tree.GetItemText(item));
                if (HTREEITEM child = tree.GetChildItem(item)) open.push_back(child);
            }
        }
        return texts;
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
