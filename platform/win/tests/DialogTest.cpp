#include <gtest/gtest.h>

#include "PictureFolder.h"
#include "SampleDialog.h"
#include "win/CButton.h"
#include "win/CComboBox.h"
#include "win/CEdit.h"
#include "win/Input.h"
#include "win/Screen.h"
#include "win/msgbox.h"

namespace {

using namespace sample;
using kostra::testing::PicturePath;
using win::test::Click;
using win::test::Key;
using win::test::Type;

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        RegisterTemplate();
    }
    void TearDown() override { win::test::Reset(); }
};

std::string TextOf(CDialog& d, int id) { return d.GetDlgItem(id)->GetWindowText(); }

}  // namespace

// A user types, tabs, steps the spin with the arrow key, picks from the
// combo box with the keyboard and a radio button with the mouse, and
// presses OK; meanwhile the message posted in OnInitDialog and the timer
// ticks arrive. Data exchange then brings the values back.
TEST_F(DialogTest, ATemplateDialogTakesWhatAUserEntersAndHandsItBack) {
    CSampleDlg dlg;
    std::string shownName, shownCount;
    win::test::ScriptModal("CSampleDlg", [&](CDialog& d) {
        shownName = TextOf(d, kName);
        shownCount = TextOf(d, kCount);
        // The first control has the focus with its text selected: typing replaces it.
        EXPECT_EQ(GetFocus(), d.GetDlgItem(kName)->m_hWnd);
        Type("Wand ä");
        Key(VK_TAB);
        EXPECT_EQ(GetFocus(), d.GetDlgItem(kCount)->m_hWnd);
        Type("12");
        Key(VK_UP);  // the spin's buddy steps with the arrow keys
        EXPECT_EQ(TextOf(d, kCount), "13");
        Key(VK_TAB);
        EXPECT_EQ(GetFocus(), d.GetDlgItem(kConcrete)->m_hWnd);
        Key(VK_DOWN);
        EXPECT_EQ(TextOf(d, kConcrete), "C30/37");
        Click(d.m_hWnd, CentreOf(d, kFixed));
        win::test::AdvanceClock(250);  // the timer of 100 ms ticks twice
        Click(d.m_hWnd, CentreOf(d, IDOK));
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(shownName, "Stütze");
    EXPECT_EQ(shownCount, "3");
    EXPECT_EQ(dlg.m_name, "Wand ä");
    EXPECT_EQ(dlg.m_count, 13);
    EXPECT_EQ(dlg.m_concrete, 2);
    EXPECT_EQ(dlg.m_support, 1);
    EXPECT_EQ(dlg.m_pings, 1);
    EXPECT_EQ(dlg.m_ticks, 2);
    EXPECT_EQ(win::WindowCount(), 0);
}

TEST_F(DialogTest, EscapeCancelsAndKeepsTheValues) {
    CSampleDlg dlg;
    win::test::ScriptModal("CSampleDlg", [](CDialog&) {
        Type("Riegel");
        Key(VK_ESCAPE);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_name, "Stütze");
}

// A check that fails shows its message, leaves the dialog open with the
// control that failed focused and its text selected; Shift+Tab and Enter
// then work as in any dialog.
TEST_F(DialogTest, AFailedCheckKeepsTheDialogOpenAtTheControl) {
    win::test::ResetMessageBoxes();
    CSampleDlg dlg;
    win::test::ScriptModal("CSampleDlg", [&](CDialog& d) {
        Key(VK_TAB);
        Type("99");
        Key(VK_RETURN);  // Enter presses the default button
        EXPECT_TRUE(d.IsModalRunning());
        EXPECT_EQ(GetFocus(), d.GetDlgItem(kCount)->m_hWnd);
        int a = 0, b = 0;
        static_cast<CEdit*>(d.GetDlgItem(kCount))->GetSel(a, b);
        EXPECT_EQ(a, 0);
        EXPECT_EQ(b, 2);
        Type("7");
        Key(VK_TAB, MK_SHIFT);
        EXPECT_EQ(GetFocus(), d.GetDlgItem(kName)->m_hWnd);
        Key(VK_RETURN);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::test::MessageBoxLog()[0].text, "Geben Sie eine ganze Zahl zwischen 1 und 50 ein.");
    EXPECT_EQ(dlg.m_count, 7);
}

// A real number in a field is read as the documents read one: a decimal
// comma is the point, blanks around it are passed over; a text that only
// begins with a number, a hexadecimal one (strtod took "0x10" as 16), one
// beyond a double's range and an empty field are none: the check fails with
// its message and the member keeps its value.
TEST_F(DialogTest, ARealNumberIsReadAsTheDocumentsReadOne) {
    struct Page : CDialog {
        Page() : CDialog(kTemplateId) {}
        double value = 7.0;
        void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, kName, value); }
    };
    const struct {
        const char* typed;
        bool read;
        double value;
    } cases[] = {{"2,5", true, 2.5},    {" 3 ", true, 3.0},   {"-1.5e-3", true, -0.0015}, {"5abc", false, 7.0},
                 {"0x10", false, 7.0},  {"1e999", false, 7.0}, {"", false, 7.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Page page;
        ASSERT_TRUE(page.Create(kTemplateId));
        page.SetDlgItemText(kName, c.typed);
        win::test::ResetMessageBoxes();
        EXPECT_EQ(page.UpdateData(TRUE) != FALSE, c.read);
        EXPECT_EQ(page.value, c.value);
        if (!c.read) {
            ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
            EXPECT_EQ(win::test::MessageBoxLog()[0].text, "Geben Sie eine Zahl ein.");
        }
        page.DestroyWindow();
    }
}

// Mnemonics: Alt with a letter of a label goes to the control after it, and
// with a button's letter presses it.
TEST_F(DialogTest, AltWithALetterGoesToItsControl) {
    CSampleDlg dlg;
    win::test::ScriptModal("CSampleDlg", [&](CDialog& d) {
        Key('B', win::test::kAlt);
        EXPECT_EQ(GetFocus(), d.GetDlgItem(kConcrete)->m_hWnd);
        Key('E', win::test::kAlt);
        EXPECT_EQ(static_cast<CButton*>(d.GetDlgItem(kFixed))->GetCheck(), BST_CHECKED);
        EXPECT_EQ(static_cast<CButton*>(d.GetDlgItem(kHinged))->GetCheck(), BST_UNCHECKED);
        // Arrows move within the radio group and check as they go.
        Key(VK_LEFT);
        EXPECT_EQ(static_cast<CButton*>(d.GetDlgItem(kHinged))->GetCheck(), BST_CHECKED);
        d.EndDialog(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

// Faults of the earlier modal run: any result ends it, -1 included; the
// dialog is owned by the parent's window, not one of its children; posted
// messages arrive while it runs; OnInitDialog runs once, on WM_INITDIALOG.
TEST_F(DialogTest, ModalRunsEndWithAnyResultAndBelongToTheirOwner) {
    struct CCounting : CDialog {
        CCounting(CWnd* parent) : CDialog(0, parent) {}
        int inits = 0;
        HWND owner = nullptr;
        bool childOfParent = true;
        BOOL OnInitDialog() override {
            ++inits;
            return CDialog::OnInitDialog();
        }
    };
    CWnd host;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 400, 300), "Host", WS_VISIBLE));
    CCounting dlg(&host);
    win::test::ScriptModal("0", [&](CDialog& d) {
        auto& c = static_cast<CCounting&>(d);
        c.owner = d.GetOwner() ? d.GetOwner()->m_hWnd : nullptr;
        const auto kids = host.GetChildren();
        c.childOfParent = std::find(kids.begin(), kids.end(), &d) != kids.end();
        EXPECT_FALSE(host.IsWindowEnabled());  // the owner waits
        d.EndDialog(-1);
    });
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_EQ(dlg.inits, 1);
    EXPECT_EQ(dlg.owner, host.m_hWnd);
    EXPECT_FALSE(dlg.childOfParent);
    EXPECT_TRUE(host.IsWindowEnabled());
    ASSERT_EQ(win::test::ModalLog().size(), 1u);
    EXPECT_EQ(win::test::ModalLog()[0].result, -1);
}

// As in MFC, the last EndDialog of a run gives its result: a handler that
// ends with OK and a caller that then cancels leave the run cancelled, and
// the dialog stays a window until the run is over.
TEST_F(DialogTest, TheLastEndDialogOfARunGivesItsResult) {
    CSampleDlg dlg;
    bool stillAWindow = false;
    win::test::ScriptModal("CSampleDlg", [&](CDialog& d) {
        d.EndDialog(IDOK);
        d.EndDialog(IDCANCEL);
        stillAWindow = ::IsWindow(d.m_hWnd) != FALSE;
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(stillAWindow);
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}

// The headless picture of the dialog: the frame, its caption, the controls
// with their texts, written for a person to look at.
TEST_F(DialogTest, TheDialogComposesIntoOnePicture) {
    CSampleDlg dlg;
    draw::Recording picture;
    win::test::ScriptModal("CSampleDlg", [&](CDialog& d) {
        picture = win::WindowPicture(d.m_hWnd);
        EXPECT_TRUE(win::WriteWindowPng(d.m_hWnd, PicturePath("sample_dialog.png")));
        d.EndDialog(IDCANCEL);
    });
    dlg.DoModal();
    const std::string dump = picture.Dump();
    for (const char* text : {"\"Bauteil\"", "\"Stütze\"", "\"3\"", "\"C25/30\"", "\"OK\"", "\"Lagerung\"", "\"Name:\""})
        EXPECT_NE(dump.find(text), std::string::npos) << text;
    EXPECT_GT(picture.Width(), 200);
}

// The dialog-item calls read and write a control's text as numbers.
TEST_F(DialogTest, DialogItemNumbersAndTexts) {
    struct Case {
        const char* text;
        BOOL isSigned;
        UINT value;
        BOOL translated;
    };
    const Case cases[] = {
        {"42", TRUE, 42, TRUE},
        {" -7", TRUE, static_cast<UINT>(-7), TRUE},
        {"-7", FALSE, 0, FALSE},
        {"12abc", TRUE, 0, FALSE},
        {"", TRUE, 0, FALSE},
    };
    CSampleDlg dlg;
    ASSERT_TRUE(dlg.Create(kTemplateId));
    for (const Case& k : cases) {
        dlg.SetDlgItemText(kName, k.text);
        BOOL translated = !k.translated;
        EXPECT_EQ(dlg.GetDlgItemInt(kName, &translated, k.isSigned), k.value) << k.text;
        EXPECT_EQ(translated, k.translated) << k.text;
    }
    dlg.SetDlgItemInt(kName, static_cast<UINT>(-15));
    EXPECT_EQ(dlg.GetDlgItemText(kName), "-15");
    dlg.SetDlgItemInt(kName, 15u, FALSE);
    EXPECT_EQ(dlg.GetDlgItemText(kName), "15");
    // CheckDlgButton sets one button; CheckRadioButton clears the others.
    dlg.CheckDlgButton(kFixed, BST_CHECKED);
    EXPECT_EQ(dlg.GetCheckedRadioButton(kHinged, kFixed), kHinged);
    dlg.CheckRadioButton(kHinged, kFixed, kFixed);
    EXPECT_EQ(dlg.GetCheckedRadioButton(kHinged, kFixed), kFixed);
    dlg.DestroyWindow();
}
