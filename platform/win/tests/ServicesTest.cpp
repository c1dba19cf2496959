// The system's services as scripts answer them: popup menus, the
// clipboard, the print dialog and printing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "win/CMenu.h"
#include "win/CPrintDialog.h"
#include "win/Clipboard.h"
#include "win/CWnd.h"
#include "win/Ole.h"

namespace {

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override { win::test::Reset(); }
    void TearDown() override { win::test::Reset(); }
};

constexpr UINT kCopy = 100, kPaste = 101, kLarger = 110, kSmaller = 111, kGrid = 120;

// The context menu of a view: two commands, a separator, a submenu and a
// checked entry.
struct ContextMenu {
    CMenu menu, sizes;
    ContextMenu() {
        menu.CreatePopupMenu();
        sizes.CreatePopupMenu();
        sizes.AppendMenu(MF_STRING, kLarger, "(+) erhöhen");
        sizes.AppendMenu(MF_STRING, kSmaller, "(-) verringern");
        menu.AppendMenu(MF_STRING, kCopy, "&Kopieren\tStrg+C");
        menu.AppendMenu(MF_STRING, kPaste, "&Einfügen\tStrg+V");
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sizes.Detach()), "Schriftgröße (100%)");
        menu.AppendMenu(MF_STRING | MF_CHECKED, kGrid, "Gitter");
    }
};

// The view: carries out commands and says which are possible.
struct CView : CWnd {
    std::vector<UINT> done;
    bool canPaste = false;
    BOOL OnCmdMsg(UINT id, int code, void* extra, void* info) override {
        if (code == CN_UPDATE_COMMAND_UI && id == kPaste) {
            static_cast<CCmdUI*>(extra)->Enable(canPaste);
            return TRUE;
        }
        if (code == CN_COMMAND && id >= kCopy && id <= kGrid) {
            done.push_back(id);
            return TRUE;
        }
        return CWnd::OnCmdMsg(id, code, extra, info);
    }
};

}  // namespace

// A script chooses from a submenu by the path of texts; the command reaches
// the owner as WM_COMMAND. The owner's update handlers ran first: what it
// cannot do was grey when the menu showed.
TEST_F(ServicesTest, AMenuChoiceFromASubmenuReachesTheOwner) {
    CView view;
    ASSERT_TRUE(view.CreateWnd(nullptr, 0, CRect(0, 0, 300, 200), "", WS_VISIBLE));
    ContextMenu m;
    win::test::ScriptMenuChoice("Schriftgröße (100%)\\(+) erhöhen");
    EXPECT_TRUE(m.menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 50, 60, &view));
    win::PumpMessages();
    EXPECT_EQ(view.done, std::vector<UINT>{kLarger});
    ASSERT_EQ(win::test::MenuLog().size(), 1u);
    const win::test::TrackedMenu& shown = win::test::MenuLog()[0];
    EXPECT_EQ(shown.chosen, kLarger);
    EXPECT_EQ(CPoint(shown.at), CPoint(50, 60));
    ASSERT_EQ(shown.items.size(), 5u);
    EXPECT_EQ(shown.items[0].text, "&Kopieren\tStrg+C");
    EXPECT_TRUE(shown.items[1].flags & MF_GRAYED);  // nothing to paste
    EXPECT_TRUE(shown.items[2].flags & MF_SEPARATOR);
    EXPECT_EQ(shown.items[3].children.size(), 2u);
    EXPECT_TRUE(shown.items[4].flags & MF_CHECKED);
}

// A dismissed menu chooses nothing: 0 with TPM_RETURNCMD, no command; an
// unscripted menu is dismissed. A choice by id is answered directly.
TEST_F(ServicesTest, ADismissedMenuChoosesNothing) {
    CView view;
    ASSERT_TRUE(view.CreateWnd(nullptr, 0, CRect(0, 0, 300, 200), "", WS_VISIBLE));
    ContextMenu m;
    win::test::ScriptMenuDismiss();
    EXPECT_EQ(m.menu.TrackPopupMenu(TPM_RETURNCMD, 0, 0, &view), 0);
    EXPECT_EQ(m.menu.TrackPopupMenu(TPM_RETURNCMD, 0, 0, &view), 0);  // no script
    win::test::ScriptMenuChoice(kGrid);
    EXPECT_EQ(static_cast<UINT>(m.menu.TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY, 0, 0, &view)), kGrid);
    win::PumpMessages();
    EXPECT_TRUE(view.done.empty());  // TPM_RETURNCMD: the caller carries it out
    ASSERT_EQ(win::test::MenuLog().size(), 3u);
    EXPECT_TRUE(win::test::MenuLog()[0].scripted);
    EXPECT_FALSE(win::test::MenuLog()[1].scripted);
    // A grey entry cannot be chosen.
    win::test::ScriptMenuChoice(kPaste);
    EXPECT_EQ(m.menu.TrackPopupMenu(TPM_RETURNCMD, 0, 0, &view), 0);
}

// Text on the clipboard stays there after the window that put it there is
// gone, until the clipboard is emptied.
TEST_F(ServicesTest, ClipboardTextOutlivesItsOwner) {
    auto* owner = new CWnd;
    ASSERT_TRUE(owner->CreateWnd(nullptr, 0, CRect(0, 0, 10, 10), "", 0));
    ASSERT_TRUE(OpenClipboard(owner->m_hWnd));
    ASSERT_TRUE(EmptyClipboard());
    const std::string text = "Bemessung\tC30/37\r\n";
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    ASSERT_NE(SetClipboardData(CF_TEXT, block), nullptr);
    EXPECT_EQ(GlobalFree(block), block);  // the clipboard's now
    ASSERT_TRUE(CloseClipboard());
    EXPECT_EQ(GetClipboardOwner(), owner->m_hWnd);
    delete owner;

    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_EQ(GetClipboardOwner(), nullptr);
    ASSERT_TRUE(OpenClipboard(nullptr));
    HGLOBAL data = GetClipboardData(CF_TEXT);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::string(static_cast<const char*>(GlobalLock(data))), text);
    GlobalUnlock(data);
    EXPECT_TRUE(EmptyClipboard());
    CloseClipboard();
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_EQ(win::test::GlobalBlockCount(), 0);
    // Only one window has it open at a time.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_FALSE(win::SetClipboardText(nullptr, "x"));
    CloseClipboard();
}

// The print dialog as scripted: cancelled, nothing is printed; OK on the
// black-and-white printer gives its context, and the pages printed on it
// are kept.
TEST_F(ServicesTest, ThePrintDialogChoosesThePrinterOrCancels) {
    win::test::ScriptPrintDialog(IDCANCEL);
    {
        CPrintDialog dlg(FALSE);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(dlg.GetPrinterDC(), nullptr);
    }
    win::test::ScriptPrintDialog(IDOK, "Test Printer (black and white)");
    CPrintDialog dlg(FALSE, PD_ALLPAGES | PD_RETURNDC);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetDeviceName(), "Test Printer (black and white)");
    CDC printer;
    ASSERT_TRUE(printer.Attach(dlg.GetPrinterDC()));
    EXPECT_EQ(printer.GetDeviceCaps(LOGPIXELSX), 300);
    EXPECT_EQ(printer.GetDeviceCaps(NUMCOLORS), 2);
    ASSERT_GT(printer.StartDoc("Nachweis"), 0);
    for (int page = 1; page <= 2; ++page) {
        ASSERT_GT(printer.StartPage(), 0);
        printer.TextOut(100, 100, "Seite " + std::to_string(page));
        ASSERT_GT(printer.EndPage(), 0);
    }
    ASSERT_GT(printer.EndDoc(), 0);
    ::DeleteDC(printer.Detach());

    ASSERT_EQ(draw::test::PrintJobs().size(), 1u);
    const draw::PrintJob& job = draw::test::PrintJobs()[0];
    EXPECT_EQ(job.printer, "Test Printer (black and white)");
    EXPECT_EQ(job.document, "Nachweis");
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_NE(job.pages[1].Dump().find("\"Seite 2\""), std::string::npos);
    EXPECT_TRUE(job.ended);
    const auto& log = win::test::PrintDialogLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].answer, IDCANCEL);
    EXPECT_EQ(log[1].printer, "Test Printer (black and white)");
}

// A spooler that refuses a page: the job reports the failure and can be
// aborted.
TEST_F(ServicesTest, APrintJobThatFailsIsAborted) {
    CDC printer;
    ASSERT_TRUE(printer.CreateDC(nullptr, "Test Printer (colour)", nullptr, nullptr));
    ASSERT_GT(printer.StartDoc("Liste"), 0);
    draw::test::FailNextPrintCall("StartPage");
    EXPECT_LE(printer.StartPage(), 0);
    EXPECT_GT(printer.AbortDoc(), 0);
    ASSERT_EQ(draw::test::PrintJobs().size(), 1u);
    EXPECT_TRUE(draw::test::PrintJobs()[0].aborted);
    EXPECT_FALSE(draw::test::PrintJobs()[0].ended);
}

// OLE starts once per thread and stays started; a start the test makes
// fail fails once.
TEST_F(ServicesTest, OleStartsOnceAndCanBeMadeToFail) {
    EXPECT_FALSE(win::OleStarted());
    win::test::FailNextOleStart();
    EXPECT_FALSE(AfxOleInit());
    EXPECT_FALSE(win::OleStarted());
    EXPECT_TRUE(AfxOleInit());
    EXPECT_TRUE(win::OleStarted());
    win::test::FailNextOleStart();
    EXPECT_TRUE(AfxOleInit());  // already running
    win::test::Reset();
    EXPECT_FALSE(win::OleStarted());
}

// A drop target registers once per window, only with OLE running, and goes
// when its window goes.
TEST_F(ServicesTest, DropTargetsBelongToTheirWindow) {
    CWnd wnd;
    wnd.CreateWnd(nullptr, 0, CRect(0, 0, 100, 100), "", 0);
    COleDropTarget target;
    EXPECT_FALSE(target.Register(&wnd));  // OLE not started
    ASSERT_TRUE(AfxOleInit());
    EXPECT_TRUE(target.Register(&wnd));
    EXPECT_EQ(win::DropTargetOf(wnd.m_hWnd), &target);
    COleDropTarget other;
    EXPECT_FALSE(other.Register(&wnd));
    EXPECT_FALSE(target.Register(&wnd));
    target.Revoke();
    EXPECT_EQ(win::DropTargetOf(wnd.m_hWnd), nullptr);
    EXPECT_TRUE(other.Register(&wnd));
    const HWND gone = wnd.m_hWnd;
    wnd.DestroyWindow();
    EXPECT_EQ(win::DropTargetOf(gone), nullptr);
    EXPECT_EQ(other.GetRegisteredWindow(), nullptr);
}
