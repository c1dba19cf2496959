// The standard and common controls as a user works them: their state and
// the notifications their parent hears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/CDC.h"
#include "win/CButton.h"
#include "win/CComboBox.h"
#include "win/CEdit.h"
#include "win/CImageList.h"
#include "win/CListBox.h"
#include "win/CListCtrl.h"
#include "win/CSpinButtonCtrl.h"
#include "win/CStatic.h"
#include "win/Screen.h"
#include "win/CTabCtrl.h"
#include "win/CToolTipCtrl.h"
#include "win/CTreeCtrl.h"
#include "win/Clipboard.h"
#include "win/Input.h"

namespace {

using win::test::Click;
using win::test::Key;
using win::test::Type;

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(100, 100, 600, 500), "Host", WS_VISIBLE));
    }
    void TearDown() override { win::test::Reset(); }

    // The parent: notes each notification as "id:code".
    struct CHost : CWnd {
        std::vector<std::string> heard;
        LRESULT answer = 0;  // to WM_NOTIFY
        UINT refuse = 0;     // a notify code answered with `answer`
        BOOL OnCommand(WPARAM w, LPARAM l) override {
            heard.push_back(std::to_string(LOWORD(w)) + ":" + std::to_string(HIWORD(w)));
            return CWnd::OnCommand(w, l);
        }
        BOOL OnNotify(WPARAM w, LPARAM l, LRESULT* result) override {
            const auto* n = reinterpret_cast<NMHDR*>(l);
            std::string note = std::to_string(n->idFrom) + ":" + Code(n->code);
            // A list view's notes also name the item, and a state change what changed.
            char cls[32] = {};
            GetClassName(n->hwndFrom, cls, sizeof cls);
            if (std::string(cls) == WC_LISTVIEW && n->code != NM_SETFOCUS && n->code != NM_KILLFOCUS) {
                const auto* lv = reinterpret_cast<const NMLISTVIEW*>(l);
                if (n->code == LVN_KEYDOWN)
                    note += ":" + std::to_string(reinterpret_cast<const NMLVKEYDOWN*>(l)->wVKey);
                else if (n->code != NM_RETURN)
                    note += ":" + std::to_string(n->code == LVN_COLUMNCLICK ? lv->iSubItem : lv->iItem);
                if (n->code == LVN_ITEMCHANGING || n->code == LVN_ITEMCHANGED) {
                    const UINT on = lv->uNewState & ~lv->uOldState, off = lv->uOldState & ~lv->uNewState;
                    if (on & LVIS_SELECTED) note += "+sel";
                    if (off & LVIS_SELECTED) note += "-sel";
                    if (on & LVIS_FOCUSED) note += "+foc";
                    if (off & LVIS_FOCUSED) note += "-foc";
                }
            }
            heard.push_back(note);
            if (n->code == TTN_NEEDTEXT) {
                auto* info = reinterpret_cast<NMTTDISPINFO*>(l);
                info->lpszText = "Hilfe zum Feld";
            }
            if (n->code == refuse) return *result = answer, TRUE;
            return CWnd::OnNotify(w, l, result);
        }
        static std::string Code(UINT code) {
            struct Name {
                UINT code;
                const char* name;
            };
            static const Name names[] = {
                {NM_CLICK, "click"},           {NM_DBLCLK, "dblclk"},           {NM_RCLICK, "rclick"},
                {TCN_SELCHANGING, "selchanging"}, {TCN_SELCHANGE, "selchange"},  {UDN_DELTAPOS, "deltapos"},
                {TVN_SELCHANGING, "tvselchanging"}, {TVN_SELCHANGED, "tvselchanged"},
                {TVN_ITEMEXPANDING, "expanding"}, {TVN_ITEMEXPANDED, "expanded"}, {TTN_NEEDTEXT, "needtext"},
                {TTN_SHOW, "show"},            {TTN_POP, "pop"},                {NM_SETFOCUS, "setfocus"},
                {NM_KILLFOCUS, "killfocus"},   {NM_RETURN, "return"},
                {LVN_ITEMCHANGING, "changing"}, {LVN_ITEMCHANGED, "changed"}, {LVN_ITEMACTIVATE, "activate"},
                {LVN_INSERTITEM, "insert"},    {LVN_DELETEITEM, "delete"},     {LVN_DELETEALLITEMS, "deleteall"},
                {LVN_COLUMNCLICK, "columnclick"}, {LVN_KEYDOWN, "keydown"},
            };
            for (const Name& n : names)
                if (n.code == code) return n.name;
            return std::to_string(static_cast<int>(code));
        }
        void Clear() { heard.clear(); }
    } host;

    // Whether the notes hold the one given.
    bool Heard(const std::string& note) const {
        return std::find(host.heard.begin(), host.heard.end(), note) != host.heard.end();
    }
};

std::string N(int id, int code) { return std::to_string(id) + ":" + std::to_string(code); }

void ClickAtScreen(CPoint p) {
    win::input::MouseMove(p);
    win::input::MouseButton(p, 0, true);
    win::input::MouseButton(p, 0, false);
    win::PumpMessages();
}

}  // namespace

// An edit edits: typing with the selection, Backspace, Home and Shift+End,
// undo, the clipboard, its limit; EN_CHANGE follows each change.
TEST_F(ControlsTest, AnEditEdits) {
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(10, 10, 200, 30), &host, 10));
    edit.SetFocus();
    Type("Stahlbeton");
    EXPECT_EQ(edit.GetWindowText(), "Stahlbeton");
    EXPECT_EQ(std::count(host.heard.begin(), host.heard.end(), N(10, EN_CHANGE)), 10);
    Key(VK_HOME);
    Key(VK_RIGHT, MK_SHIFT);
    Key(VK_RIGHT, MK_SHIFT);
    Key(VK_RIGHT, MK_SHIFT);
    Key(VK_RIGHT, MK_SHIFT);
    Key(VK_RIGHT, MK_SHIFT);
    Key('C', MK_CONTROL);
    std::string copied;
    ASSERT_TRUE(win::GetClipboardText(copied));
    EXPECT_EQ(copied, "Stahl");
    Key(VK_END);
    Type(" und ");
    Key('V', MK_CONTROL);
    EXPECT_EQ(edit.GetWindowText(), "Stahlbeton und Stahl");
    Key(VK_BACK);
    EXPECT_EQ(edit.GetWindowText(), "Stahlbeton und Stah");
    EXPECT_TRUE(edit.CanUndo());
    Key('Z', MK_CONTROL);
    EXPECT_EQ(edit.GetWindowText(), "Stahlbeton und Stahl");
    EXPECT_TRUE(edit.GetModify());

    edit.SetWindowText("");
    edit.LimitText(4);
    host.Clear();
    Type("Spannbeton");
    EXPECT_EQ(edit.GetWindowText(), "Span");
    EXPECT_TRUE(Heard(N(10, EN_MAXTEXT)));
    // Positions count the bytes of the text (UTF-8): an umlaut takes two.
    edit.LimitText(0);
    edit.SetWindowText("Maß");
    edit.SetSel(0, -1);
    int a = 0, b = 0;
    edit.GetSel(a, b);
    EXPECT_EQ(b, 4);
}

// A number edit takes digits only; a multi-line edit keeps its lines.
TEST_F(ControlsTest, NumberAndMultiLineEdits) {
    CEdit number, lines;
    ASSERT_TRUE(number.Create(WS_CHILD | WS_VISIBLE | ES_NUMBER, CRect(10, 10, 100, 30), &host, 11));
    ASSERT_TRUE(lines.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_WANTRETURN, CRect(10, 40, 200, 140), &host, 12));
    number.SetFocus();
    Type("1a2,5");
    EXPECT_EQ(number.GetWindowText(), "125");
    lines.SetFocus();
    Type("Zeile 1\nZeile 2");
    EXPECT_EQ(lines.GetLineCount(), 2);
    EXPECT_EQ(lines.GetLine(1), "Zeile 2");
    EXPECT_EQ(lines.LineIndex(1), 9);  // after "Zeile 1\r\n"
}

// A multi-line edit with its own scroll bars, longer and wider than it
// shows, scrolls by its bars (an arrow clicked: one line; the bar's range
// is its lines, its page the lines it shows), by the wheel (three lines a
// notch, sideways with Shift) and by EM_LINESCROLL, never beyond its last
// line or its widest line; the caret stays where it is in the text.
TEST_F(ControlsTest, AMultiLineEditScrollsByItsBarsAndTheWheel) {
    CEdit lines;
    ASSERT_TRUE(lines.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL |
                                 WS_VSCROLL | WS_HSCROLL,
                             CRect(10, 10, 210, 110), &host, 12));
    std::string text;
    for (int i = 1; i <= 20; ++i)
        text += "Zeile " + std::to_string(i) + (i == 7 ? " mit einem Text, der breiter ist als das Feld" : "") +
                (i < 20 ? "\r\n" : "");
    lines.SetWindowText(text.c_str());
    SCROLLINFO bar{};
    bar.cbSize = sizeof bar;
    bar.fMask = SIF_ALL;
    ASSERT_TRUE(lines.GetScrollInfo(SB_VERT, &bar));
    EXPECT_EQ(bar.nMin, 0);
    EXPECT_EQ(bar.nMax, 19);
    const int shown = static_cast<int>(bar.nPage);
    ASSERT_GT(shown, 1);
    ASSERT_LT(shown, 20);
    EXPECT_EQ(lines.SendMessage(EM_GETFIRSTVISIBLELINE), 0);

    // The down arrow at the bottom of the bar, right of the client area.
    CRect client;
    lines.GetClientRect(&client);
    CPoint arrow(client.right + GetSystemMetrics(SM_CXVSCROLL) / 2, client.bottom - 3);
    lines.ClientToScreen(&arrow);
    win::input::MouseMove(arrow);
    win::input::MouseButton(arrow, 0, true);
    win::input::MouseButton(arrow, 0, false);
    win::PumpMessages();
    EXPECT_EQ(lines.SendMessage(EM_GETFIRSTVISIBLELINE), 1);
    ASSERT_TRUE(lines.GetScrollInfo(SB_VERT, &bar));
    EXPECT_EQ(bar.nPos, 1);
    // What is drawn: the second line at the top.
    EXPECT_EQ(lines.PosFromChar(static_cast<UINT>(text.find("Zeile 2"))).y, 2);

    // The wheel: a notch towards the user scrolls three lines on, two notches
    // back to the top and no further.
    win::test::Wheel(lines.m_hWnd, -WHEEL_DELTA);
    EXPECT_EQ(lines.SendMessage(EM_GETFIRSTVISIBLELINE), 4);
    win::test::Wheel(lines.m_hWnd, 2 * WHEEL_DELTA);
    EXPECT_EQ(lines.SendMessage(EM_GETFIRSTVISIBLELINE), 0);
    // Never beyond the last line: the last page shows lines 20 - shown + 1 to 20.
    lines.SendMessage(EM_LINESCROLL, 0, 100);
    EXPECT_EQ(lines.SendMessage(EM_GETFIRSTVISIBLELINE), 20 - shown);
    EXPECT_EQ(lines.GetSel(), 0u);  // the caret where it was

    // Sideways: the long line's end comes into view, and no further than it.
    ASSERT_TRUE(lines.GetScrollInfo(SB_HORZ, &bar));
    EXPECT_EQ(bar.nPos, 0);
    EXPECT_GT(bar.nMax + 1, static_cast<int>(bar.nPage));
    win::test::Wheel(lines.m_hWnd, -WHEEL_DELTA);  // no effect on the columns
    const int x0 = lines.PosFromChar(static_cast<UINT>(text.find("Zeile 7"))).x;
    lines.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, static_cast<WORD>(-10 * WHEEL_DELTA)), 0);
    const int scrolled = x0 - lines.PosFromChar(static_cast<UINT>(text.find("Zeile 7"))).x;
    ASSERT_TRUE(lines.GetScrollInfo(SB_HORZ, &bar));
    EXPECT_GT(scrolled, 0);
    EXPECT_EQ(bar.nPos, scrolled);
    EXPECT_EQ(bar.nPos, bar.nMax + 1 - static_cast<int>(bar.nPage));
}

// A multi-line edit puts the text after a tab at the next tab stop: every
// 32 dialog template units unless set, every n units for one stop, at the
// stops given for more, then every 32 beyond the last; units as the window
// holding the edit maps them. No tab character is drawn.
TEST_F(ControlsTest, AMultiLineEditExpandsTabsToItsStops) {
    CEdit lines;
    ASSERT_TRUE(lines.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOHSCROLL, CRect(10, 40, 490, 140), &host, 12));
    auto at = [&](int units) {
        CRect r(0, 0, units, 0);
        host.MapDialogRect(&r);
        return 2 + r.right;  // 2: the edit's margin
    };
    ASSERT_GT(at(32), 20);
    struct Case {
        const char* what;
        std::vector<int> stops;  // empty: none set
        const char* text;
        std::vector<int> units;  // where the characters after the tabs start
    };
    const std::vector<Case> cases = {
        {"default", {}, "a\tb\tc", {32, 64}},
        {"one stop", {20}, "a\t\tb", {40}},
        {"stops", {10, 50}, "a\tb\tc\td", {10, 50, 82}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.stops.empty()) ASSERT_TRUE(lines.SetTabStops(static_cast<int>(c.stops.size()), c.stops.data()));
        lines.SetWindowText(c.text);
        const std::string text = c.text;
        std::size_t i = 0;
        for (int units : c.units) {
            i = text.find('\t', i);
            while (text[i] == '\t') ++i;
            EXPECT_EQ(lines.PosFromChar(static_cast<UINT>(i)).x, at(units)) << i;
        }
        EXPECT_EQ(win::WindowPicture(lines.m_hWnd).Dump().find('\t'), std::string::npos);
    }
    // A one-line edit keeps its tabs as characters.
    CEdit single;
    ASSERT_TRUE(single.Create(WS_CHILD | WS_VISIBLE, CRect(10, 150, 490, 170), &host, 13));
    single.SetWindowText("a\tb");
    EXPECT_LT(single.PosFromChar(2).x, at(32));
}

// A drop-down list opens on a click, and a click on an entry chooses it:
// the parent hears the opening, the end of the choice, the closing and the
// new selection, in that order; the keyboard steps through it closed.
TEST_F(ControlsTest, AComboBoxListDropsAndChooses) {
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, CRect(10, 10, 150, 200), &host, 20));
    for (const char* s : {"B500A", "B500B", "S235"}) combo.AddString(s);
    combo.SetCurSel(0);
    host.Clear();
    Click(combo.m_hWnd, CPoint(70, 8));
    EXPECT_TRUE(combo.GetDroppedState());
    CRect list;
    combo.GetDroppedControlRect(&list);
    const int item = combo.GetItemHeight(0);
    ClickAtScreen(CPoint(list.left + 20, list.top + 2 * item + item / 2));
    EXPECT_FALSE(combo.GetDroppedState());
    EXPECT_EQ(combo.GetCurSel(), 2);
    EXPECT_EQ(combo.GetWindowText(), "S235");
    EXPECT_EQ(host.heard, (std::vector<std::string>{N(20, CBN_SETFOCUS), N(20, CBN_DROPDOWN), N(20, CBN_SELENDOK),
                                                    N(20, CBN_CLOSEUP), N(20, CBN_SELCHANGE)}));
    host.Clear();
    Key(VK_UP);
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(host.heard, (std::vector<std::string>{N(20, CBN_SELCHANGE)}));
    // Escape in an open list keeps the old choice.
    combo.ShowDropDown(TRUE);
    Key(VK_DOWN);
    Key(VK_ESCAPE);
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_TRUE(Heard(N(20, CBN_SELENDCANCEL)));
}

// The height a combo box was made with is the height of its dropped list;
// a new font sets the field's height and leaves the list's alone, so a
// combo box of a template (made, then given the dialog's font) drops all
// its entries, not one line.
TEST_F(ControlsTest, ANewFontKeepsTheDroppedHeight) {
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, CRect(10, 10, 150, 170), &host, 21));
    for (const char* s : {"F 30-A", "F 60-A", "F 90-A", "F 120-A", "F 180-A"}) combo.AddString(s);
    for (int height : {-11, -20, -8}) {
        SCOPED_TRACE(height);
        CFont font;
        font.CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Shell Dlg");
        combo.SetFont(&font);
        CRect field, list;
        combo.GetWindowRect(&field);
        combo.GetDroppedControlRect(&list);
        EXPECT_LT(field.Height(), 160);
        EXPECT_EQ(list.top, field.bottom);
        // As many whole lines as the height made room for, at most the five entries.
        const int item = combo.GetItemHeight(0);
        const int lines = std::min(5, (160 - field.Height() - 2) / item);
        EXPECT_GE(lines, 3);
        EXPECT_EQ(list.Height(), lines * item + 2);
        combo.SetFont(nullptr);
    }
}

// List views and trees show their vertical scroll bar when their rows do
// not fit, whatever styles they were made with (unless told not to
// scroll), and hide it again when they fit.
TEST_F(ControlsTest, ListAndTreeViewsShowAScrollBarWhenTheirRowsDoNotFit) {
    struct Case {
        bool tree;
        DWORD style;
        int rows;
        bool bar;
    };
    const Case cases[] = {
        {false, LVS_REPORT, 3, false},  {false, LVS_REPORT, 40, true}, {false, LVS_REPORT | LVS_NOSCROLL, 40, false},
        {true, TVS_HASLINES, 3, false}, {true, TVS_HASLINES, 40, true}, {true, TVS_HASLINES | TVS_NOSCROLL, 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.tree ? "tree " : "list ") << c.rows);
        CListCtrl list;
        CTreeCtrl tree;
        CWnd* view = c.tree ? static_cast<CWnd*>(&tree) : static_cast<CWnd*>(&list);
        const CRect at(10, 10, 210, 160);
        if (c.tree) {
            ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | c.style, at, &host, 90));
            for (int i = 0; i < c.rows; ++i) tree.InsertItem(("Zeile " + std::to_string(i)).c_str());
        } else {
            ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | c.style, at, &host, 90));
            list.InsertColumn(0, "Größe", LVCFMT_LEFT, 150);
            for (int i = 0; i < c.rows; ++i) list.InsertItem(i, ("Zeile " + std::to_string(i)).c_str());
        }
        EXPECT_EQ((view->GetStyle() & WS_VSCROLL) != 0, c.bar);
        CRect window, client;
        view->GetWindowRect(&window);
        view->GetClientRect(&client);
        EXPECT_EQ(window.Width() - client.Width() - 2, c.bar ? GetSystemMetrics(SM_CXVSCROLL) : 0);
        if (c.bar) {
            // Emptied, the bar goes.
            if (c.tree)
                tree.DeleteAllItems();
            else
                list.DeleteAllItems();
            EXPECT_FALSE(view->GetStyle() & WS_VSCROLL);
        }
        view->DestroyWindow();
    }
}

// A drop-down combo box edits its text; typing tells the parent.
TEST_F(ControlsTest, AComboBoxWithAnEditTakesText) {
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(10, 10, 150, 200), &host, 21));
    combo.AddString("C25/30");
    combo.SetFocus();
    Type("C3");
    EXPECT_EQ(combo.GetWindowText(), "C3");
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    EXPECT_TRUE(Heard(N(21, CBN_EDITCHANGE)));
    EXPECT_EQ(combo.FindStringExact(-1, "c25/30"), 0);  // not case-sensitive
}

// A list box selects by click and arrow key and tells its parent when it
// notifies (LBS_NOTIFY); a double click is heard too.
TEST_F(ControlsTest, AListBoxSelects) {
    CListBox box;
    ASSERT_TRUE(box.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY, CRect(10, 10, 150, 110), &host, 30));
    for (const char* s : {"Stütze", "Wand", "Platte", "Balken"}) box.AddString(s);
    const int h = box.GetItemHeight(0);
    host.Clear();
    Click(box.m_hWnd, CPoint(20, h + h / 2));
    EXPECT_EQ(box.GetCurSel(), 1);
    Key(VK_DOWN);
    EXPECT_EQ(box.GetText(box.GetCurSel()), "Platte");
    win::test::DoubleClick(box.m_hWnd, CPoint(20, 3 * h + h / 2));
    EXPECT_EQ(box.GetCurSel(), 3);
    EXPECT_EQ(host.heard, (std::vector<std::string>{N(30, LBN_SETFOCUS), N(30, LBN_SELCHANGE), N(30, LBN_SELCHANGE),
                                                    N(30, LBN_SELCHANGE), N(30, LBN_DBLCLK)}));
}

// Check boxes toggle, radio buttons of a group check one at a time, and
// each click is BN_CLICKED to the parent.
TEST_F(ControlsTest, ButtonsCheckAndClick) {
    CButton check, first, second;
    ASSERT_TRUE(check.Create("&Bewehrung", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(10, 10, 150, 30), &host, 40));
    ASSERT_TRUE(first.Create("eins", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | WS_GROUP, CRect(10, 40, 150, 60), &host, 41));
    ASSERT_TRUE(second.Create("zwei", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, CRect(10, 70, 150, 90), &host, 42));
    Click(check.m_hWnd, CPoint(5, 5));
    EXPECT_EQ(check.GetCheck(), BST_CHECKED);
    Key(VK_SPACE);  // the click gave it the focus
    EXPECT_EQ(check.GetCheck(), BST_UNCHECKED);
    Click(first.m_hWnd, CPoint(5, 5));
    Click(second.m_hWnd, CPoint(5, 5));
    EXPECT_EQ(first.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(second.GetCheck(), BST_CHECKED);
    EXPECT_EQ(host.GetCheckedRadioButton(41, 42), 42);
    host.CheckRadioButton(41, 42, 41);
    EXPECT_EQ(host.IsDlgButtonChecked(41), BST_CHECKED);
    EXPECT_EQ(host.IsDlgButtonChecked(42), BST_UNCHECKED);
    EXPECT_EQ(std::count(host.heard.begin(), host.heard.end(), N(40, BN_CLICKED)), 2);
    EXPECT_TRUE(Heard(N(42, BN_CLICKED)));
}

// A spin button steps its buddy's number within its range; the parent may
// refuse a step (UDN_DELTAPOS).
TEST_F(ControlsTest, ASpinStepsItsBuddyWithinTheRange) {
    CEdit buddy;
    ASSERT_TRUE(buddy.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 80, 30), &host, 50));
    CSpinButtonCtrl spin;
    ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_AUTOBUDDY,
                            CRect(0, 0, 16, 20), &host, 51));
    EXPECT_EQ(spin.GetBuddy(), &buddy);
    spin.SetRange32(0, 2);
    spin.SetPos32(1);
    EXPECT_EQ(buddy.GetWindowText(), "1");
    CRect r;
    spin.GetClientRect(&r);
    Click(spin.m_hWnd, CPoint(r.Width() / 2, 2));  // the upper half steps up
    Click(spin.m_hWnd, CPoint(r.Width() / 2, 2));  // already at the top
    EXPECT_EQ(spin.GetPos32(), 2);
    EXPECT_EQ(buddy.GetWindowText(), "2");
    host.refuse = UDN_DELTAPOS;
    host.answer = 1;
    Click(spin.m_hWnd, CPoint(r.Width() / 2, r.Height() - 2));
    EXPECT_EQ(spin.GetPos32(), 2);
    buddy.SetWindowText("x");
    BOOL error = FALSE;
    spin.GetPos32(&error);
    EXPECT_TRUE(error);
}

// A click on a tab asks the parent first (TCN_SELCHANGING, which may keep
// the page) and then tells it (TCN_SELCHANGE).
TEST_F(ControlsTest, TabsAskBeforeTheyChange) {
    CTabCtrl tabs;
    ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 400, 200), &host, 60));
    tabs.InsertItem(0, "Geometrie");
    tabs.InsertItem(1, "Lasten");
    EXPECT_EQ(tabs.GetCurSel(), 0);
    CRect second;
    ASSERT_TRUE(tabs.GetItemRect(1, &second));
    host.Clear();
    Click(tabs.m_hWnd, second.CenterPoint());
    EXPECT_EQ(tabs.GetCurSel(), 1);
    EXPECT_EQ(host.heard, (std::vector<std::string>{"60:selchanging", "60:selchange", "60:click"}));
    CRect first;
    tabs.GetItemRect(0, &first);
    host.refuse = TCN_SELCHANGING;
    host.answer = TRUE;
    Click(tabs.m_hWnd, first.CenterPoint());
    EXPECT_EQ(tabs.GetCurSel(), 1);
    CRect page(0, 0, 390, 190);
    tabs.AdjustRect(FALSE, &page);
    EXPECT_GT(page.top, 0);  // the page lies below the tabs
}

// A tree expands and selects by mouse and keyboard, asking its parent.
TEST_F(ControlsTest, ATreeExpandsAndSelects) {
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT,
                            CRect(10, 10, 300, 300), &host, 70));
    HTREEITEM storey = tree.InsertItem("Geschoss 1");
    HTREEITEM wall = tree.InsertItem("Wand W1", storey);
    tree.InsertItem("Wand W2", storey);
    EXPECT_EQ(tree.GetCount(), 3u);
    EXPECT_EQ(tree.GetChildItem(storey), wall);
    EXPECT_EQ(tree.GetParentItem(wall), storey);
    CRect r;
    ASSERT_TRUE(tree.GetItemRect(storey, &r, TRUE));
    host.Clear();
    Click(tree.m_hWnd, r.CenterPoint());
    EXPECT_EQ(tree.GetSelectedItem(), storey);
    Key(VK_RIGHT);  // opens it
    EXPECT_TRUE(tree.GetItemState(storey, TVIS_EXPANDED) & TVIS_EXPANDED);
    Key(VK_DOWN);
    EXPECT_EQ(tree.GetSelectedItem(), wall);
    EXPECT_EQ(host.heard, (std::vector<std::string>{"70:setfocus", "70:tvselchanging", "70:tvselchanged", "70:click",
                                                    "70:expanding", "70:expanded", "70:tvselchanging",
                                                    "70:tvselchanged"}));
    UINT flags = 0;
    ASSERT_TRUE(tree.GetItemRect(wall, &r, TRUE));
    EXPECT_EQ(tree.HitTest(r.CenterPoint(), &flags), wall);
    EXPECT_TRUE(flags & TVHT_ONITEMLABEL);
}

// A window with tool tips switched on asks for the text of the control the
// mouse rests on, and shows it after the initial delay.
TEST_F(ControlsTest, ToolTipsAskForTheirTextWhenTheMouseRests) {
    CWnd field;
    ASSERT_TRUE(field.CreateWnd(&host, 80, CRect(10, 10, 110, 40), "", WS_CHILD | WS_VISIBLE));
    host.EnableToolTips();
    win::test::MouseTo(field.m_hWnd, CPoint(10, 10));
    const auto shown = [&] {
        for (HWND w = ::GetWindow(host.m_hWnd, GW_HWNDFIRST); w; w = ::GetWindow(w, GW_HWNDNEXT)) {
            char cls[32] = {};
            GetClassName(w, cls, sizeof cls);
            if (std::string(cls) == TOOLTIPS_CLASS && ::IsWindowVisible(w))
                return static_cast<CToolTipCtrl*>(CWnd::FromHandle(w))->ShownText();
        }
        return std::string();
    };
    EXPECT_EQ(shown(), "");
    win::test::AdvanceClock(600);
    EXPECT_EQ(shown(), "Hilfe zum Feld");
    EXPECT_TRUE(Heard(std::to_string(reinterpret_cast<std::uintptr_t>(field.m_hWnd)) + ":needtext") ||
                Heard("80:needtext"));
    win::test::Click(field.m_hWnd, CPoint(10, 10));  // a click takes it away
    EXPECT_EQ(shown(), "");
}

// An image list keeps images of one size and draws one where it is asked to.
TEST_F(ControlsTest, AnImageListDrawsItsImages) {
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 2, 2));
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    CBitmap strip;
    ASSERT_TRUE(strip.CreateCompatibleBitmap(&memory, 32, 16));
    CBitmap* old = memory.SelectObject(&strip);
    memory.FillSolidRect(0, 0, 16, 16, RGB(255, 0, 0));
    memory.FillSolidRect(16, 0, 16, 16, RGB(255, 0, 255));
    memory.FillSolidRect(20, 4, 8, 8, RGB(0, 0, 255));
    memory.SelectObject(old);
    EXPECT_EQ(images.Add(&strip, RGB(255, 0, 255)), 0);
    EXPECT_EQ(images.GetImageCount(), 2);
    IMAGEINFO info;
    ASSERT_TRUE(images.GetImageInfo(1, &info));
    EXPECT_EQ(CRect(info.rcImage).Width(), 16);

    CDC target;
    target.CreateCompatibleDC(nullptr);
    ASSERT_TRUE(images.Draw(&target, 1, CPoint(40, 50), ILD_TRANSPARENT));
    const std::string dump = target.GetRecording().Dump();
    EXPECT_NE(dump.find("bitmap [40.00,50.00,56.00,66.00] 16x16"), std::string::npos) << dump;
    EXPECT_NE(dump.find("transparent=#FF00FF"), std::string::npos);  // the mask colour lets through
}

namespace {

// A list view in report style with the columns and rows of a value list.
class ListViewTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS | WS_VSCROLL,
                                CRect(10, 10, 410, 150), &host, 71));
        EXPECT_EQ(list.InsertColumn(0, "Größe", LVCFMT_LEFT, 170), 0);
        EXPECT_EQ(list.InsertColumn(1, "Wert", LVCFMT_LEFT, 150), 1);
        const char* const rows[][2] = {{"As1 Feld", "5.24 cm²/m"}, {"As2 Feld", "1.13 cm²/m"},
                                       {"g unten", "14.31 kN/m"}, {"q unten", "8.75 kN/m"}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(list.InsertItem(i, rows[i][0], 3), i);
            EXPECT_TRUE(list.SetItemText(i, 1, rows[i][1]));
        }
        host.Clear();
    }
    // The client point at the centre of a row's cell in the column.
    CPoint Cell(int item, int column) {
        CRect r;
        EXPECT_TRUE(list.GetItemRect(item, &r, LVIR_BOUNDS));
        const int x = column == 0 ? 60 : 170 + 60;
        return CPoint(x, r.CenterPoint().y);
    }
    CListCtrl list;
};

}  // namespace

// Columns with their headings, widths and formats; items with their texts,
// images and data; sub-items follow their columns.
TEST_F(ListViewTest, ColumnsAndItemsHoldWhatTheyAreGiven) {
    EXPECT_EQ(list.GetColumnCount(), 2);
    EXPECT_EQ(list.GetColumnWidth(0), 170);
    char heading[32];
    LVCOLUMN c;
    c.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_SUBITEM;
    c.pszText = heading;
    c.cchTextMax = sizeof heading;
    ASSERT_TRUE(list.GetColumn(1, &c));
    EXPECT_STREQ(heading, "Wert");
    EXPECT_EQ(c.cx, 150);
    EXPECT_EQ(c.iSubItem, 1);
    EXPECT_EQ(list.InsertColumn(2, " ", LVCFMT_RIGHT, 40), 2);
    EXPECT_EQ(list.InsertColumn(5, "Einheit"), 3);  // past the end: appended, as wide as its heading
    EXPECT_GT(list.GetColumnWidth(3), 20);
    EXPECT_TRUE(list.DeleteColumn(3));
    EXPECT_FALSE(list.DeleteColumn(3));

    EXPECT_EQ(list.GetItemCount(), 4);
    EXPECT_EQ(list.GetItemText(2, 0), "g unten");
    EXPECT_EQ(list.GetItemText(2, 1), "14.31 kN/m");
    EXPECT_EQ(list.GetItemText(2, 2), "");  // a sub-item never set
    EXPECT_EQ(list.GetItemText(9, 0), "");  // no such item
    LVITEM it;
    it.mask = LVIF_IMAGE;
    it.iItem = 3;
    ASSERT_TRUE(list.GetItem(&it));
    EXPECT_EQ(it.iImage, 3);
    EXPECT_TRUE(list.SetItemData(3, 0x13000002));
    EXPECT_EQ(list.GetItemData(3), 0x13000002u);
    // An item inserted in the middle moves the later ones down; its
    // neighbours keep their sub-items.
    EXPECT_EQ(list.InsertItem(1, "neu"), 1);
    EXPECT_EQ(list.GetItemText(2, 1), "1.13 cm²/m");
    EXPECT_EQ(list.InsertItem(99, "hinten"), 5);
    EXPECT_EQ(host.heard, (std::vector<std::string>{"71:insert:1", "71:insert:5"}));
    // Deleting the first column leaves the sub-items where their columns are.
    EXPECT_TRUE(list.DeleteColumn(0));
    EXPECT_EQ(list.GetColumnCount(), 2);
    c.mask = LVCF_SUBITEM;
    ASSERT_TRUE(list.GetColumn(0, &c));
    EXPECT_EQ(c.iSubItem, 1);
}

// A click selects and focuses one item and the parent hears each change
// before and after; a second click moves the selection; a click beside the
// items takes it away; the parent may refuse a change.
TEST_F(ListViewTest, AClickSelectsOneItemAndTheParentHearsOfIt) {
    Click(list.m_hWnd, Cell(1, 1));
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), 1);
    EXPECT_EQ(list.GetSelectedCount(), 1u);
    EXPECT_EQ(list.GetSelectionMark(), 1);
    EXPECT_EQ(host.heard, (std::vector<std::string>{"71:setfocus", "71:changing:1+sel+foc", "71:changed:1+sel+foc",
                                                    "71:click:1"}));
    host.Clear();
    Click(list.m_hWnd, Cell(3, 0));
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 3);
    EXPECT_EQ(list.GetNextItem(3, LVNI_SELECTED), -1);
    EXPECT_EQ(list.GetItemState(1, LVIS_SELECTED | LVIS_FOCUSED), 0u);
    // The new item is asked first; the old one loses the focus before the new one has it.
    EXPECT_EQ(host.heard, (std::vector<std::string>{"71:changing:1-sel", "71:changed:1-sel", "71:changing:3+sel+foc",
                                                    "71:changing:1-foc", "71:changed:1-foc",
                                                    "71:changed:3+sel+foc", "71:click:3"}));
    host.Clear();
    host.refuse = LVN_ITEMCHANGING;
    host.answer = TRUE;
    Click(list.m_hWnd, Cell(0, 0));
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 3);  // refused
    host.refuse = 0;
    Click(list.m_hWnd, CPoint(200, 130));  // below the last row
    EXPECT_EQ(list.GetSelectedCount(), 0u);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), 3);  // the focus stays
    EXPECT_TRUE(Heard("71:click:-1"));
}

// A double click selects and activates the item under the mouse; Enter
// activates the focused one.
TEST_F(ListViewTest, ADoubleClickActivatesTheItem) {
    win::test::DoubleClick(list.m_hWnd, Cell(2, 1));
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2);
    const std::vector<std::string> tail(host.heard.end() - 2, host.heard.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"71:dblclk:2", "71:activate:2"}));
    host.Clear();
    Key(VK_RETURN);
    EXPECT_EQ(host.heard, (std::vector<std::string>{"71:keydown:13", "71:return", "71:activate:2"}));
    LVHITTESTINFO info;
    info.pt = Cell(2, 1);
    EXPECT_EQ(list.SubItemHitTest(&info), 2);
    EXPECT_EQ(info.iSubItem, 1);
    EXPECT_TRUE(info.flags & LVHT_ONITEMLABEL);
}

// Keys move the selection; with LVS_SINGLESEL off, Control and Shift clicks
// select several items.
TEST_F(ListViewTest, KeysMoveTheSelectionAndModifiersSelectSeveral) {
    list.SetFocus();
    Key(VK_DOWN);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 0);
    Key(VK_DOWN);
    Key(VK_DOWN);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2);
    EXPECT_EQ(list.GetSelectedCount(), 1u);
    Key(VK_END);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED | LVNI_FOCUSED), 3);
    Key(VK_HOME);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 0);
    Click(list.m_hWnd, Cell(2, 0), MK_SHIFT);  // from the mark 0 to 2
    EXPECT_EQ(list.GetSelectedCount(), 3u);
    Click(list.m_hWnd, Cell(1, 0), MK_CONTROL);  // takes 1 out
    EXPECT_EQ(list.GetSelectedCount(), 2u);
    EXPECT_EQ(list.GetItemState(1, LVIS_SELECTED), 0u);
    EXPECT_EQ(list.GetItemState(1, LVIS_FOCUSED), LVIS_FOCUSED);
    EXPECT_TRUE(list.SetItemState(-1, 0, LVIS_SELECTED));
    EXPECT_EQ(list.GetSelectedCount(), 0u);

    // With LVS_SINGLESEL a program's selection also leaves one item selected.
    list.ModifyStyle(0, LVS_SINGLESEL);
    EXPECT_TRUE(list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED));
    EXPECT_TRUE(list.SetItemState(3, LVIS_SELECTED, LVIS_SELECTED));
    EXPECT_EQ(list.GetSelectedCount(), 1u);
    Click(list.m_hWnd, Cell(1, 0), MK_CONTROL);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
    EXPECT_EQ(list.GetSelectedCount(), 1u);
}

// More rows than the view holds: the view scrolls to a row that is to be
// seen, rectangles follow the scrolling, the header click names its column.
TEST_F(ListViewTest, TheViewScrollsToWhatIsToBeSeen) {
    for (int i = 4; i < 40; ++i) list.InsertItem(i, ("Zeile " + std::to_string(i)).c_str());
    const int page = list.GetCountPerPage();
    EXPECT_GT(page, 2);
    EXPECT_LT(page, 40);
    EXPECT_EQ(list.GetTopIndex(), 0);
    EXPECT_TRUE(list.EnsureVisible(30, FALSE));
    EXPECT_EQ(list.GetTopIndex(), 30 - page + 1);
    CRect r;
    ASSERT_TRUE(list.GetItemRect(30, &r, LVIR_BOUNDS));
    EXPECT_EQ(list.HitTest(r.CenterPoint()), 30);
    EXPECT_EQ(r.Width(), 320);  // the two columns
    CRect label;
    ASSERT_TRUE(list.GetItemRect(30, &label, LVIR_LABEL));
    EXPECT_EQ(label.right, 170);
    Key(VK_HOME);  // the focus is elsewhere: nothing happens
    list.SetFocus();
    Key(VK_HOME);
    EXPECT_EQ(list.GetTopIndex(), 0);
    host.Clear();
    Click(list.m_hWnd, CPoint(200, 5));  // the header of the second column
    EXPECT_EQ(host.heard, (std::vector<std::string>{"71:columnclick:1"}));
    EXPECT_EQ(list.GetSelectedCount(), 1u);  // the header click leaves the selection

    host.Clear();
    EXPECT_TRUE(list.DeleteItem(39));
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_EQ(host.heard.front(), "71:delete:39");
    EXPECT_EQ(host.heard[1], "71:deleteall:-1");
    EXPECT_EQ(host.heard.size(), 2u + 39u);  // then each of the 39 items
    EXPECT_EQ(list.GetTopIndex(), 0);
    EXPECT_EQ(list.GetSelectionMark(), -1);
}

// A picture of a dialog template shows the bitmap resource its id names;
// hidden, shown and replaced by the program it keeps its place.
TEST_F(ControlsTest, APictureShowsItsBitmapResource) {
    win::RegisterBitmapResource(nullptr, 7544, win::BitmapResource{3, 2, std::vector<std::uint32_t>(6, 0xFF0000)});
    win::DialogTemplate t;
    t.items = {win::Picture(7544, 50, 5, 5, 20, 20), win::Picture(7999, 51, 30, 5, 20, 20)};
    t.items[1].hidden = true;
    CDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(t, &host));
    dlg.ShowWindow(SW_SHOW);
    auto* shown = dynamic_cast<CStatic*>(dlg.GetDlgItem(50));
    auto* missing = dynamic_cast<CStatic*>(dlg.GetDlgItem(51));
    ASSERT_TRUE(shown && missing);
    CBitmap* picture = CBitmap::FromHandle(shown->GetBitmap());
    ASSERT_TRUE(picture && picture->GetSafeHandle());
    EXPECT_EQ(picture->Width(), 3);
    EXPECT_EQ(picture->Pixels()[0] & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(missing->GetBitmap(), nullptr);  // no resource 7999: an empty picture
    EXPECT_FALSE(missing->IsWindowVisible());
    missing->ShowWindow(SW_SHOW);
    EXPECT_TRUE(missing->IsWindowVisible());
    CBitmap own;
    ASSERT_TRUE(own.CreateBitmap(4, 4, 1, 32, nullptr));
    EXPECT_EQ(missing->SetBitmap(own), nullptr);
    EXPECT_EQ(missing->GetBitmap(), static_cast<HBITMAP>(own));
    dlg.DestroyWindow();
}

// A check box with BS_MULTILINE wraps its text at word ends inside its
// height; without, the text stays one line. A push button breaks at "\n".
TEST_F(ControlsTest, AMultiLineCheckBoxWrapsItsText) {
    const char* text = "Zuerst aus allen Nachweisen die max. Bewehrung ermitteln";
    CButton wrapped, single;
    ASSERT_TRUE(wrapped.Create(text, WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX | BS_MULTILINE, CRect(10, 10, 130, 70),
                               &host, 60));
    ASSERT_TRUE(single.Create(text, WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(10, 80, 130, 100), &host, 61));
    const std::string many = win::WindowPicture(wrapped.m_hWnd).Dump();
    const std::string one = win::WindowPicture(single.m_hWnd).Dump();
    auto lines = [](const std::string& dump) {
        int n = 0;
        for (std::size_t at = dump.find("text \""); at != std::string::npos; at = dump.find("text \"", at + 1)) ++n;
        return n;
    };
    EXPECT_GE(lines(many), 2) << many;
    EXPECT_NE(many.find("\"Zuerst"), std::string::npos) << many;
    EXPECT_EQ(lines(one), 1) << one;
    // A push button breaks at its line feed.
    CButton push;
    ASSERT_TRUE(push.Create("Alle Kanten-\nbewehrungen löschen", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | BS_MULTILINE,
                            CRect(150, 10, 400, 50), &host, 62));
    const std::string pushed = win::WindowPicture(push.m_hWnd).Dump();
    EXPECT_EQ(lines(pushed), 2) << pushed;
    EXPECT_NE(pushed.find("\"bewehrungen"), std::string::npos) << pushed;
}
