// The window layer as a person meets it on the GTK screen: message boxes
// that wait for an answer, drawing that reaches the screen at once, windows
// moved by their caption and sized by their frame (through the window
// manager, with the X server's real pointer), a modal dialog above its
// owner, the titles the window list shows, a drop list under its combo box
// after the dialog moved, dialogs placed on the real screen, and the faces
// of text (bold, italic, the symbol character set) as they are drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "SampleDialog.h"
#include "ScreenTest.h"
#include "win/CComboBox.h"
#include "win/CPaintDC.h"
#include "win/Input.h"
#include "win/msgbox.h"
#include "win_gtk/GtkBackend.h"

namespace {

using namespace kostra::screen;
using sample::CSampleDlg;

class GtkWindows : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        std::string why;
        if (!UseScreen(why)) GTEST_SKIP() << why;
        sample::RegisterTemplate();
    }
    void TearDown() override {
        win::test::Reset();
        win::SetBackend(nullptr);
    }
    // Tests that need a window manager skip where none runs.
    bool ManagerThere() {
        if (WindowManagerThere()) return true;
        return false;
    }
};

class CPlainWnd : public CWnd {
public:
    int sizes = 0;
    void OnSize(UINT type, int cx, int cy) override {
        ++sizes;
        CWnd::OnSize(type, cx, cy);
    }
    BOOL OnEraseBkgnd(CDC* dc) override {
        CRect r;
        GetClientRect(&r);
        dc->FillSolidRect(&r, RGB(255, 255, 255));
        return TRUE;
    }
};

// The screen pixel of a colour as Screenshot gives it (0x00RRGGBB).
std::uint32_t Pixel(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

POINT CentreOnScreen(CWnd& w) {
    CRect r;
    w.GetWindowRect(&r);
    return r.CenterPoint();
}

}  // namespace

// A box on the screen waits for the user; the key pressed decides, and the
// log says it was shown there.
TEST_F(GtkWindows, AMessageBoxWaitsForTheUsersAnswer) {
    struct Case {
        UINT type;
        UINT key;
        int answer;
    };
    const Case cases[] = {
        {MB_YESNOCANCEL | MB_ICONQUESTION, VK_RETURN, IDYES},
        {MB_YESNOCANCEL | MB_DEFBUTTON2, VK_RETURN, IDNO},
        {MB_YESNOCANCEL, VK_ESCAPE, IDCANCEL},
        {MB_YESNO, 'N', IDNO},       // the mnemonic of "&Nein"
        {MB_OK | MB_ICONEXCLAMATION, VK_ESCAPE, IDOK},  // a box with only OK answers OK
    };
    CPlainWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "Besitzer", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 600, 400),
                               nullptr, 0));
    ASSERT_TRUE(UntilDrawn(owner.m_hWnd));
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(run);
        win::test::ResetMessageBoxes();
        WhenReady(
            owner.m_hWnd, [&] { return ActiveOtherThan(owner.m_hWnd) && win::gtk::IsDrawn(ActiveOtherThan(owner.m_hWnd)); },
            [&] {
                const HWND box = ActiveOtherThan(owner.m_hWnd);
                if (run == 0) KeepPicture(Screenshot(box), "message_box.png");
                EXPECT_FALSE(owner.IsWindowEnabled());  // the owner waits with the box
                win::gtk::SimulateKey(box, c.key);
            });
        const int answer = ::MessageBox(owner.m_hWnd, "Änderungen speichern?", "rechteck.qvx", c.type);
        EXPECT_EQ(answer, c.answer);
        ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
        EXPECT_TRUE(win::test::MessageBoxLog().front().shown);
        EXPECT_EQ(win::test::MessageBoxLog().front().answer, c.answer);
        EXPECT_TRUE(owner.IsWindowEnabled());
        ++run;
    }
}

// Drawing through a client-area context outside a paint is on the screen
// at once, without waiting for the next paint of the window.
TEST_F(GtkWindows, DrawingThroughAClientContextReachesTheScreen) {
    CPlainWnd w;
    ASSERT_TRUE(w.CreateEx(0, nullptr, "Zeichnung", WS_POPUP | WS_BORDER | WS_VISIBLE, CRect(200, 200, 400, 350), nullptr, 0));
    ASSERT_TRUE(UntilDrawn(w.m_hWnd));
    const RECT box{20, 20, 80, 60};
    const RECT onScreen = InTopLevel(w.m_hWnd, box);
    ASSERT_EQ(PixelsNotLike(Screenshot(w.m_hWnd), onScreen, 0xFFFFFF), 0);
    {
        CClientDC dc(&w);
        dc.FillSolidRect(&box, RGB(200, 30, 30));
    }
    EXPECT_TRUE(PumpUntil([&] { return PixelsNotLike(Screenshot(w.m_hWnd), onScreen, Pixel(RGB(200, 30, 30))) == 0; }, 2000));
    KeepPicture(Screenshot(w.m_hWnd), "client_drawing.png");
}

// The caption moves a dialog under the real pointer, the layer follows the
// window manager's place, and the combo box's list then drops right under
// the combo box with all its entries.
TEST_F(GtkWindows, ACaptionDragMovesADialogAndItsListDropsUnderTheCombo) {
    if (!ManagerThere()) GTEST_SKIP() << "no window manager";
    CSampleDlg dlg;
    ASSERT_TRUE(dlg.Create(sample::kTemplateId));
    dlg.ShowWindow(SW_SHOW);
    ASSERT_TRUE(UntilDrawn(dlg.m_hWnd));
    CRect before;
    dlg.GetWindowRect(&before);
    const POINT caption{before.left + 40, before.top + GetSystemMetrics(SM_CYCAPTION) / 2 + 3};
    ASSERT_TRUE(win::gtk::PointerDrag(caption, POINT{caption.x + 120, caption.y + 80}));
    CRect after;
    EXPECT_TRUE(PumpUntil([&] {
        dlg.GetWindowRect(&after);
        return after.TopLeft() != before.TopLeft();
    }));
    EXPECT_NEAR(after.left - before.left, 120, 2);
    EXPECT_NEAR(after.top - before.top, 80, 2);
    EXPECT_EQ(after.Size(), before.Size());
    EXPECT_EQ(CRect(win::gtk::ShownAt(dlg.m_hWnd)), after);  // the layer and the X server agree

    auto* combo = static_cast<CComboBox*>(dlg.GetDlgItem(sample::kConcrete));
    ASSERT_TRUE(win::gtk::PointerClick(CentreOnScreen(*combo)));
    ASSERT_TRUE(PumpUntil([&] { return combo->GetDroppedState() != FALSE; }));
    CRect field, list;
    combo->GetWindowRect(&field);
    combo->GetDroppedControlRect(&list);
    EXPECT_EQ(list.left, field.left);
    EXPECT_EQ(list.top, field.bottom);
    // The list is as high as its three entries, not one line.
    EXPECT_GE(list.Height(), 3 * combo->GetItemHeight(0));
    HWND listWindow = nullptr;
    PumpUntil([&] {
        listWindow = ::WindowFromPoint(POINT{list.left + 5, list.top + 5});
        return listWindow && listWindow != dlg.m_hWnd && win::gtk::IsDrawn(listWindow);
    });
    ASSERT_NE(listWindow, nullptr);
    EXPECT_EQ(CRect(win::gtk::ShownAt(listWindow)).TopLeft(), list.TopLeft());
    CRect both = after;
    both.UnionRect(&after, &list);
    KeepPicture(ScreenshotOfArea(both), "moved_dialog.png");
    KeepPicture(Screenshot(listWindow), "dropped_list.png");
    win::gtk::PointerClick(POINT{list.left + 5, list.bottom - 5});  // the last entry
    EXPECT_TRUE(PumpUntil([&] { return combo->GetDroppedState() == FALSE; }));
    EXPECT_EQ(combo->GetCurSel(), 2);
    dlg.DestroyWindow();
}

// The frame of a window the user may size sizes it; the window hears of it.
TEST_F(GtkWindows, AFrameDragSizesAWindow) {
    if (!ManagerThere()) GTEST_SKIP() << "no window manager";
    CPlainWnd w;
    ASSERT_TRUE(w.CreateEx(0, nullptr, "Rahmen", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(150, 150, 550, 450), nullptr, 0));
    ASSERT_TRUE(UntilDrawn(w.m_hWnd));
    CRect before;
    w.GetWindowRect(&before);
    const int sizes = w.sizes;
    EXPECT_EQ(CRect(win::gtk::ShownAt(w.m_hWnd)), before);  // the layer knows where the screen shows it
    ASSERT_EQ(w.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(before.right - 2, before.bottom - 2)), HTBOTTOMRIGHT);
    ASSERT_TRUE(win::gtk::PointerDrag(POINT{before.right - 2, before.bottom - 2}, POINT{before.right + 98, before.bottom + 58}));
    CRect after;
    EXPECT_TRUE(PumpUntil([&] {
        w.GetWindowRect(&after);
        return after.Size() != before.Size();
    }));
    EXPECT_EQ(after.TopLeft(), before.TopLeft());
    EXPECT_NEAR(after.Width() - before.Width(), 100, 2);
    EXPECT_NEAR(after.Height() - before.Height(), 60, 2);
    EXPECT_GT(w.sizes, sizes);
    EXPECT_TRUE(UntilDrawn(w.m_hWnd));
    KeepPicture(Screenshot(w.m_hWnd), "sized_window.png");
}

// A click on the disabled owner of a modal dialog leaves the dialog on top.
TEST_F(GtkWindows, AModalDialogStaysAboveItsDisabledOwner) {
    if (!ManagerThere()) GTEST_SKIP() << "no window manager";
    CPlainWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "Besitzer", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 900, 700),
                               nullptr, 0));
    ASSERT_TRUE(UntilDrawn(owner.m_hWnd));
    CSampleDlg dlg(&owner);
    std::vector<HWND> stack;
    HWND dialog = nullptr;
    bool ownerEnabled = true;
    WhenReady(
        owner.m_hWnd, [&] { return dlg.m_hWnd && win::gtk::IsDrawn(dlg.m_hWnd); },
        [&] {
            dialog = dlg.m_hWnd;
            ownerEnabled = owner.IsWindowEnabled() != FALSE;
            win::gtk::PointerClick(POINT{60, 100});  // on the owner, beside the dialog
            Pump(300);
            stack = win::gtk::StackingOrder();
            KeepPicture(Screenshot(owner.m_hWnd), "owner_under_modal.png");
            dlg.EndDialog(IDCANCEL);
        });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_FALSE(ownerEnabled);
    const auto ownerAt = std::find(stack.begin(), stack.end(), owner.m_hWnd);
    const auto dialogAt = std::find(stack.begin(), stack.end(), dialog);
    ASSERT_NE(ownerAt, stack.end());
    ASSERT_NE(dialogAt, stack.end());
    EXPECT_GT(dialogAt - stack.begin(), ownerAt - stack.begin());  // the stack runs from the bottom up
}

// The window manager lists a window under its title, from the start and
// after the title changed.
TEST_F(GtkWindows, TheWindowListShowsTheTitle) {
    if (!ManagerThere()) GTEST_SKIP() << "no window manager";
    CPlainWnd w;
    ASSERT_TRUE(w.CreateEx(0, nullptr, "rechteck.qvx - KOSTRATEST/TEST", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                           CRect(100, 100, 400, 300), nullptr, 0));
    ASSERT_TRUE(UntilDrawn(w.m_hWnd));
    EXPECT_TRUE(PumpUntil([&] { return win::gtk::ListedTitle(w.m_hWnd) == "rechteck.qvx - KOSTRATEST/TEST"; }));
    w.SetWindowText("Höhe ändern");
    EXPECT_TRUE(PumpUntil([&] { return win::gtk::ListedTitle(w.m_hWnd) == "Höhe ändern"; }));
}

// Dialogs are placed on the screen there is: centred on it, or on their
// owner, and always wholly on it, whatever its size and scale. The test
// runs on screens of several sizes and scales (see CMakeLists.txt).
TEST_F(GtkWindows, DialogsLieWhollyOnTheScreen) {
    RECT screen, work;
    ASSERT_TRUE(win::CurrentBackend().ScreenArea(screen, work));
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), screen.right - screen.left);
    const CRect workArea(work);

    CSampleDlg centred;
    ASSERT_TRUE(centred.Create(sample::kTemplateId));
    CRect r;
    centred.GetWindowRect(&r);
    EXPECT_NEAR(r.left - workArea.left, workArea.right - r.right, 1);
    EXPECT_NEAR(r.top - workArea.top, workArea.bottom - r.bottom, 1);

    // Owned by a window in the screen's lower right corner: on the screen all the same.
    CPlainWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "Ecke", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               CRect(workArea.right - 120, workArea.bottom - 90, workArea.right + 200, workArea.bottom + 150),
                               nullptr, 0));
    CSampleDlg owned(&owner);
    ASSERT_TRUE(owned.Create(sample::kTemplateId, &owner));
    for (CWnd* d : {static_cast<CWnd*>(&centred), static_cast<CWnd*>(&owned)}) {
        d->ShowWindow(SW_SHOW);
        ASSERT_TRUE(UntilDrawn(d->m_hWnd));
        d->GetWindowRect(&r);
        EXPECT_TRUE(workArea.PtInRect(r.TopLeft()) && r.right <= workArea.right && r.bottom <= workArea.bottom)
            << r.left << "," << r.top << " " << r.right << "," << r.bottom;
        const CRect shown(win::gtk::ShownAt(d->m_hWnd));
        EXPECT_GE(shown.left, screen.left);
        EXPECT_GE(shown.top, screen.top);
        EXPECT_LE(shown.right, screen.right);
        EXPECT_LE(shown.bottom, screen.bottom);
    }
    const Shot shot = Screenshot(centred.m_hWnd);
    EXPECT_EQ(shot.width, r.Width() * win::gtk::ScreenScale());
    KeepPicture(shot, "dialog_on_" + std::to_string(screen.right - screen.left) + "x" +
                          std::to_string(screen.bottom - screen.top) + "_scale_" +
                          std::to_string(win::gtk::ScreenScale()) + ".png");
}

namespace {

// Rows of text in the faces a person meets in the dialogs: regular, bold,
// italic, the symbol character set, and for comparison the Greek letters
// and the Latin ones it stands for in the regular face.
class CFacesWnd : public CPlainWnd {
public:
    static constexpr int kRowHeight = 32;
    struct Row {
        const char* text;
        int weight;
        BYTE italic;
        BYTE charSet;
    };
    static constexpr Row kRows[] = {
        {"Stahlbeton", FW_NORMAL, 0, ANSI_CHARSET},   {"Stahlbeton", FW_BOLD, 0, ANSI_CHARSET},
        {"Stahlbeton", FW_NORMAL, 1, ANSI_CHARSET},   {"abgdW", FW_NORMAL, 0, SYMBOL_CHARSET},
        {"\u03B1\u03B2\u03B3\u03B4\u03A9", FW_NORMAL, 0, ANSI_CHARSET}, {"abgdW", FW_NORMAL, 0, ANSI_CHARSET},
    };
    void OnPaint() override {
        CPaintDC dc(this);
        int y = 6;
        for (const Row& row : kRows) {
            CFont font;
            font.CreateFont(-20, 0, 0, 0, row.weight, row.italic, 0, 0, row.charSet, 0, 0, 0, 0, "Arial");
            CFont* old = dc.SelectObject(&font);
            dc.SetBkMode(TRANSPARENT);
            dc.TextOut(8, y, row.text);
            dc.SelectObject(old);
            y += kRowHeight;
        }
    }
    RECT RowRect(int row) const { return RECT{0, row * kRowHeight, 240, (row + 1) * kRowHeight}; }
};

// Pixels that differ clearly between two equally tall rows of one shot.
int RowsDiffer(const Shot& shot, const RECT& a, const RECT& b) {
    int n = 0;
    for (int y = 0; y < a.bottom - a.top; ++y)
        for (int x = 0; x < a.right - a.left; ++x) {
            const std::uint32_t p = shot.At(a.left + x, a.top + y), q = shot.At(b.left + x, b.top + y);
            for (int shift : {0, 8, 16})
                if (std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)) > 40) {
                    ++n;
                    break;
                }
        }
    return n;
}

}  // namespace

// The faces reach the screen as a person reads them: bold darker than
// regular, italic slanted away from it, and a font of the symbol character
// set showing the Greek letters its Latin codes stand for (a = alpha,
// b = beta, g = gamma, d = delta, W = Omega in the Symbol font's encoding).
TEST_F(GtkWindows, BoldItalicAndSymbolFacesShowOnTheScreen) {
    CFacesWnd w;
    ASSERT_TRUE(w.CreateEx(0, nullptr, "Schriften", WS_POPUP | WS_BORDER | WS_VISIBLE,
                           CRect(150, 150, 150 + 240, 150 + 6 * CFacesWnd::kRowHeight + 12), nullptr, 0));
    ASSERT_TRUE(UntilDrawn(w.m_hWnd));
    Pump(100);
    const Shot shot = Screenshot(w.m_hWnd);
    ASSERT_FALSE(shot.pixels.empty());
    KeepPicture(shot, "faces.png");
    RECT rows[6];
    for (int i = 0; i < 6; ++i) rows[i] = InTopLevel(w.m_hWnd, w.RowRect(i));
    const auto ink = [&](int row) { return PixelsNotLike(shot, rows[row], 0xFFFFFF); };
    ASSERT_GT(ink(0), 50);
    EXPECT_GT(ink(1), ink(0) * 115 / 100);                  // bold strokes are wider
    EXPECT_GT(RowsDiffer(shot, rows[2], rows[0]), ink(0) / 4);  // italic is not the regular face
    EXPECT_LT(RowsDiffer(shot, rows[3], rows[4]), ink(4) / 20);  // the symbol set shows the Greek letters
    EXPECT_GT(RowsDiffer(shot, rows[3], rows[5]), ink(5) / 4);   // and not the Latin ones
}
