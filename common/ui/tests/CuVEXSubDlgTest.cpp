// The calculation-document page, hosted by a plain dialog that plays the
// variable-definition page's part: it creates the page, sizes it, shows it
// when "buVEX" is on and exchanges its data.
#include "ui/editor/CuVEXSubDlg.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "EditorTestPage.h"
#include "TempDir.h"
#include "calcdoc/tests/CalcPage.h"
#include "frame/CRegSettings.h"
#include "helpers/CQVIParser.h"
#include "win/CMenu.h"
#include "win/CProgressCtrl.h"
#include "win/Clipboard.h"
#include "win/DialogBuilder.h"
#include "win/Input.h"
#include "win/msgbox.h"

using kostra::testing::CalcPage;

namespace {

// The position behind the page: its parser and the values it took over.
class Owner : public CuVEXOwner {
public:
    // The hook runs before the parser is handed out, which lets a test look at the windows in the
    // middle of a recalculation.
    CQVIParser& GetFormulaParser() override {
        if (onParser) onParser();
        return parser;
    }
    std::string GetPositionFileName() const override { return {}; }
    std::vector<ImportedValue> GetImportedValues() const override { return {}; }
    void AddImportedValue(QVDOMHANDLE) override {}
    void RefreshImportedValues() override { ++refreshed; }
    // Returns 0 for success, otherwise 1 with the reason in message. Each request is noted before
    // the lookup, so asked also holds the failed ones, while taken changes on success alone.
    int TakeOverValue(const std::string& varPath, const std::string& varName, std::string& message) override {
        asked.push_back(varPath + "=" + varName);
        const auto it = sources.find(varPath);
        if (it == sources.end()) {
            message = "Datei '" + varPath + "' nicht gefunden";
            return 1;
        }
        taken[varName] = it->second;
        return 0;
    }

    CQVIParser parser;
    int refreshed = 0;
    std::vector<std::string> asked;
    std::map<std::string, double> sources;  // what the source positions export
    std::map<std::string, double> taken;    // the variable table's imported values
    // Empty unless a test sets it, hence the check before the call.
    std::function<void()> onParser;
};

// Plays the variable-definition page: creates the page in its OnInitDialog,
// keeps it 5 pixels from the sides and the bottom and 1 from the top, shows
// it when "buVEX" is on, and takes the commands sent to the main window.
class Host : public CDialog {
public:
    CuVEXSubDlg page;
    std::vector<UINT> commands;

    // The page is a child of this dialog, so it is created once the base class has set the dialog
    // up. Without a stored "buVEX" the default 0 keeps it hidden. Layout is called here because
    // size messages that came before the page existed had nothing to place.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        page.Create(CuVEXSubDlg::IDD, this);
        int on = 0;
        g_RegSettings.GetRegInt("", "buVEX", on, 0);
        page.ShowWindow(on ? SW_SHOW : SW_HIDE);
        Layout();
        return TRUE;
    }
    void OnSize(UINT type, int cx, int cy) override {
        CDialog::OnSize(type, cx, cy);
        Layout();
    }
    void Layout() {
        // A size message can arrive while the dialog is being created, before the page has a
        // window.
        if (!page.m_hWnd) return;
        CRect r;
        GetClientRect(&r);
        // Width less 10 leaves 5 pixels on either side; height less 6 is the 1 pixel above plus
        // the 5 below.
        page.MoveWindow(5, 1, r.Width() - 10, r.Height() - 6);
    }
    // Links both directions, the page to its data and the data back to its page; the data has to
    // outlive the page's use of it.
    void SetData(CuVEXSubData& data) {
        page.data = &data;
        data.m_pPage = &page;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        // Noted first and then passed on, so recording does not change how the command is handled.
        commands.push_back(LOWORD(wParam));
        return CDialog::OnCommand(wParam, lParam);
    }
};

class EditorPage : public ::testing::Test {
protected:
    // The setting has to be stored before Open, because the host reads it while its dialog is
    // being initialised. Open itself is left to the tests, which may change settings or data
    // first.
    void SetUp() override {
        kostra::testing::PrepareEditorPage(dir);
        g_RegSettings.SetRegInt("", "buVEX", 1);
        data.m_pOwner = &owner;
    }
    void TearDown() override {
        // Not each test opens the shared host, so its window is checked before it is destroyed.
        if (host.m_hWnd) host.DestroyWindow();
        win::test::Reset();
    }
    // The data is attached after the page has been built, so opening loads no text; a test calls
    // ExchangeData(FALSE) for that. MoveWindow sends the size on to the page through the host's
    // OnSize.
    void Open(int width = 700, int height = 500) {
        host.CreateIndirect(
            win::DialogBuilder().Caption("Variablen").Style(WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_SETFONT).Build(),
            nullptr);
        host.MoveWindow(0, 0, width, height);
        host.SetData(data);
    }
    CuVEXSubDlg& page() { return host.page; }
    CuVEXRichEditCtrl& edit() { return host.page.edit; }
    // Takes the selected item if there is one, otherwise the box's own text, so a zoom that
    // matches no list entry can be read too.
    std::string ZoomText() {
        CComboBox& box = page().secondToolBar.zoomBox;
        return box.GetCurSel() >= 0 ? box.GetLBText(box.GetCurSel()) : box.GetWindowText();
    }

    // Declared before the settings, which are built from it: members are initialised in order of
    // declaration and destroyed in reverse.
    kostra::testing::TempDir dir;
    // Each test starts from settings of its own: a zoom another test stored is not read.
    kostra::testing::OwnSettings settings{dir};
    Owner owner;
    CuVEXSubData data;
    // Declared last and so destroyed first, while the data and the owner its page points to still
    // exist.
    Host host;
};

// The code points of a UTF-8 text.
std::wstring Wide(const std::string& utf8) {
    std::wstring out;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const std::size_t n = c < 0x80 ? 1 : c >= 0xE0 ? 3 : 2;
        wchar_t cp = n == 1 ? c : c & (0x3F >> n);
        for (std::size_t k = 1; k < n; ++k) cp = static_cast<wchar_t>((cp << 6) | (utf8[i + k] & 0x3F));
        out += cp;
        i += n;
    }
    return out;
}

}  // namespace

TEST_F(EditorPage, IsBuiltWithItsControlToolbarsAndHiddenHostButton) {
    Open();
    ASSERT_TRUE(page().m_hWnd);
    EXPECT_TRUE(page().IsWindowVisible());
    CWnd* button = page().GetDlgItem(CuVEXSubDlg::kHostButton);
    ASSERT_NE(button, nullptr);  // control 1000 exists
    EXPECT_EQ(button, &page().hostButton);
    EXPECT_FALSE(page().hostButton.IsWindowVisible());  // subPage is set
    EXPECT_EQ(page().subPage, 1);
    EXPECT_EQ(page().GetDlgItem(CuVEXSubDlg::kEditId), &edit());
    EXPECT_TRUE(edit().IsWindowVisible());
    EXPECT_NE(page().accelerators, nullptr);
    // Separators count as buttons here, including those that hold the place of the combo boxes.
    EXPECT_EQ(page().firstToolBar.GetToolBarCtrl().GetButtonCount(), 29);
    EXPECT_EQ(page().secondToolBar.GetToolBarCtrl().GetButtonCount(), 21);
    EXPECT_FALSE(page().secondToolBar.GetToolBarCtrl().IsButtonEnabled(40044));
    // GetButtonStyle takes a position in the bar, unlike IsButtonEnabled above, which takes a
    // command id. Masking leaves any other style bits out of the comparison.
    EXPECT_EQ(page().firstToolBar.GetButtonStyle(19) & TBBS_CHECKBOX, TBBS_CHECKBOX);
    EXPECT_EQ(page().secondToolBar.GetButtonStyle(5) & TBBS_CHECKBOX, TBBS_CHECKBOX);
    // the combo boxes sit on separators of their widths
    struct Box {
        CComboBox* box;
        UINT id;
        int width, items;
    };
    const Box boxes[] = {{&page().secondToolBar.styleBox, CuVEXSubDlg::kStyleBox, 90, 10},
                         {&page().secondToolBar.sizeBox, CuVEXSubDlg::kSizeBox, 40, 13},
                         {&page().secondToolBar.zoomBox, CuVEXSubDlg::kZoomBox, 90, 19}};
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.id);
        ASSERT_TRUE(b.box->m_hWnd);
        EXPECT_EQ(b.box->GetParent(), &page().secondToolBar);
        CRect item;
        // The separator carries the id of its combo box, so the id leads to the place reserved for
        // it.
        page().secondToolBar.GetItemRect(page().secondToolBar.CommandToIndex(b.id), &item);
        EXPECT_EQ(item.Width(), b.width);
        EXPECT_EQ(b.box->GetCount(), b.items);
    }
    EXPECT_EQ(page().secondToolBar.styleBox.GetLBText(9), "Überschrift 9");
    EXPECT_EQ(page().secondToolBar.sizeBox.GetLBText(12), "36");
    EXPECT_EQ(ZoomText(), "100 %");  // the default item 9
    // the control keeps 5 pixels to the sides and 50 at the top
    CRect client, control;
    page().GetClientRect(&client);
    edit().GetWindowRect(&control);
    // GetWindowRect gives screen coordinates; they are turned into the page's own before being
    // compared with its client area.
    page().ScreenToClient(&control);
    EXPECT_EQ(control.left, 5);
    EXPECT_EQ(control.top, 50);
    EXPECT_EQ(control.right, client.right - 5);
    EXPECT_EQ(control.bottom, client.bottom - 5);
}

TEST_F(EditorPage, TheHostButtonSendsItsCommandToTheMainWindow) {
    Open();
    page().hostButton.Click();
    // The whole list is compared, so the click must reach the host as exactly one command, the
    // page's own and not the button's id.
    EXPECT_EQ(host.commands, std::vector<UINT>{CuVEXSubDlg::kHostCommand});
}

TEST_F(EditorPage, LoadsRecalculatesAndSaves) {
    // The results start as 0.00 and must be filled in by the load: l = 6,00 with a decimal comma
    // gives M = 2*6 = 12.00.
    data.m_rtf.SetText(CalcPage({"#Stütze", "l = 6,00 [m]", "M = 2*l = 0.00 [kNm]"}));
    Open();
    page().ExchangeData(FALSE);
    EXPECT_EQ(owner.refreshed, 1);
    EXPECT_NE(edit().GetWindowText().find("M = 2*l = 12.00 [kNm]"), std::string::npos) << edit().GetWindowText();
    std::vector<std::string> names, descriptions, units;
    std::vector<double> values;
    owner.parser.CollectVariables(names, descriptions, units, values);
    const auto m = std::find(names.begin(), names.end(), "M");
    // ASSERT, because the iterator is turned into an index for the values below.
    ASSERT_NE(m, names.end());
    EXPECT_DOUBLE_EQ(values[static_cast<std::size_t>(m - names.begin())], 12.0);
    // the formula lines keep the formula colour through the round
    edit().SetSelection(8, 9);
    // "Stütze" takes six positions and its break one, so the line of l begins at 7 and the
    // selected range lies inside it.
    EXPECT_EQ(kostra::testing::FormatOfSelection(edit()).colour, RGB(7, 13, 255));

    edit().SetSelection(0, 0);
    win::test::Type("Pos. 1 ");
    ASSERT_TRUE(page().ExchangeData(TRUE));
    // The saved text is RTF, where ü is written as the escape \'fc, so the search has to use that
    // form.
    EXPECT_NE(data.m_rtf.GetText().find("Pos. 1 St\\'fctze"), std::string::npos) << data.m_rtf.GetText();
    EXPECT_EQ(data.m_bIsEmpty, 0);
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
}

TEST_F(EditorPage, TheEmptyFlagCountsOnlyTheFinalMarkAsEmpty) {
    struct Case {
        const char* text;
        int empty;
    };
    // A lone "\r" makes a second paragraph, and that already counts as content although nothing is
    // visible.
    const Case cases[] = {{"", 1}, {"x", 0}, {"\r", 0}};
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        // Selects everything, so that each case replaces the text of the one before.
        edit().SetSel(0, -1);
        edit().ReplaceSel(c.text);
        edit().SetSelection(0, 0);
        page().ExchangeData(TRUE);
        EXPECT_EQ(data.m_bIsEmpty, c.empty);
        // Starting from -1 makes sure the zeros below were really delivered by GetSel.
        long a = -1, b = -1;
        edit().GetSel(a, b);
        EXPECT_EQ(a, 0);  // the selection is put back
        EXPECT_EQ(b, 0);
    }
}

TEST_F(EditorPage, TheZoomItemIsStoredAndReadBack) {
    struct Case {
        int stored;  // -1: none stored
        const char* shown;
    };
    const Case cases[] = {{-1, "100 %"}, {0, "Seitenbreite"}, {9, "100 %"}, {17, "150 %"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        if (c.stored < 0) g_RegSettings.SetRegString("uVEX", "iZoom", "");
        else g_RegSettings.SetRegInt("uVEX", "iZoom", c.stored);
        // The box takes up the stored item while the page is being created, so each case needs a
        // host of its own. It gets no data, which opening does not require.
        Host other;
        other.CreateIndirect(win::DialogBuilder().Style(WS_POPUP | WS_VISIBLE).Build(), nullptr);
        CComboBox& box = other.page.secondToolBar.zoomBox;
        EXPECT_EQ(box.GetLBText(box.GetCurSel()), c.shown);
        other.DestroyWindow();
    }
    Open();
    // Choosing the item in code sends no notification; it is ExchangeData(TRUE) that stores the
    // box's current index.
    page().secondToolBar.zoomBox.SetCurSel(13);
    page().ExchangeData(TRUE);
    // Neither the start value -1 nor the default 9 equals 13, so a missing setting cannot pass for
    // a stored one.
    int stored = -1;
    g_RegSettings.GetRegInt("uVEX", "iZoom", stored, 9);
    EXPECT_EQ(stored, 13);
}

TEST_F(EditorPage, PageWidthFollowsAResizeAndAPercentageDoesNot) {
    Open(700, 500);
    CComboBox& zoom = page().secondToolBar.zoomBox;
    zoom.SetCurSel(0);  // "Seitenbreite"
    // SetCurSel does not notify the parent, so the message a user's choice would cause is sent by
    // hand.
    page().SendMessage(WM_COMMAND, MAKEWPARAM(CuVEXSubDlg::kZoomBox, CBN_SELCHANGE), reinterpret_cast<LPARAM>(zoom.m_hWnd));
    RECT r;
    edit().GetRect(&r);
    const int wide = edit().GetZoomPercent();
    // Page width means the formatting rectangle against 650 pixels, cut to a whole percentage: a
    // width of 500 gives 500 / 650 * 100 = 76.
    EXPECT_EQ(wide, static_cast<int>((r.right - r.left) / 650.0 * 100));
    // The host's OnSize moves the page, which resizes its control; the zoom must follow without
    // another choice in the box.
    host.MoveWindow(0, 0, 500, 500);
    edit().GetRect(&r);
    EXPECT_EQ(edit().GetZoomPercent(), static_cast<int>((r.right - r.left) / 650.0 * 100));
    EXPECT_LT(edit().GetZoomPercent(), wide);

    zoom.SetCurSel(10);  // "105 %"
    page().SendMessage(WM_COMMAND, MAKEWPARAM(CuVEXSubDlg::kZoomBox, CBN_SELCHANGE), reinterpret_cast<LPARAM>(zoom.m_hWnd));
    EXPECT_EQ(edit().GetZoomPercent(), 105);
    // With a fixed percentage chosen the same chain of size messages must leave the zoom alone.
    host.MoveWindow(0, 0, 800, 600);
    EXPECT_EQ(edit().GetZoomPercent(), 105);
}

TEST_F(EditorPage, CtrlAndTheWheelZoomAndTheZoomBoxFollows) {
    Open();
    edit().SetFocus();
    win::input::Key(VK_CONTROL, true);
    // The key press has to be processed before the wheel turns, or the wheel would arrive without
    // Ctrl.
    win::PumpMessages();
    // 120 is one notch of the wheel, which here takes the zoom from 100 to 110.
    win::test::Wheel(edit().m_hWnd, 120);
    win::input::Key(VK_CONTROL, false);
    win::PumpMessages();
    EXPECT_EQ(edit().GetZoomPercent(), 110);
    EXPECT_EQ(ZoomText(), "110 %");
}

TEST_F(EditorPage, TheToolbarsFollowTheFormatOfTheSelection) {
    data.m_rtf.SetText(
        "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\ftech\\fcharset2 Symbol;}}{\\colortbl ;\\red7\\green13\\blue255;}"
        "\\pard\\f0\\fs20 normal {\\b fett} {\\i kursiv} {\\ul unter}\\par"
        "\\pard\\qc\\fs28 {\\super hoch}{\\sub tief} \\cf1 formel\\cf0  \\f1 a\\f0\\par"
        "\\pard\\s1\\qr\\fs20 rechts\\par"
        "\\pard\\qj{\\*\\pn\\pnlvlblt\\pnindent227\\pnstart1} block\\par}");
    Open();
    page().ExchangeData(FALSE);
    // An empty size and a -1 stand for a selection whose parts differ. For example 20 to 45
    // reaches from the first paragraph into the third: sizes 10, 14 and 10, three alignments, yet
    // numbering 0 because none of them has bullets.
    struct Case {
        long a, b;
        std::vector<UINT> checked;    // of the first toolbar and the second
        std::vector<UINT> unchecked;
        const char* size;
        int style, alignment, numbering;
    };
    // Positions count visible characters and one for each paragraph break: the first line fills 0
    // to 24, so "hoch" starts at 25 and "rechts" at 43. The blank before "block" is text of its
    // own at 50, hence 51. The order of the cases matters, since mixed bold leaves its button as
    // the previous selection set it.
    const Case cases[] = {
        {7, 11, {11503, 11506}, {11504, 11505, 11525, 40049, 11532}, "10", 0, 0, 0},      // "fett"
        {12, 18, {11504}, {11503}, "10", 0, 0, 0},                                         // "kursiv"
        {19, 23, {11505}, {11503}, "10", 0, 0, 0},                                         // "unter"
        {0, 11, {}, {11503}, "10", 0, 0, 0},                                               // mixed bold: no change
        {25, 29, {11527, 11507}, {11526, 11506}, "14", 0, 1, 0},                           // "hoch"
        {29, 33, {11526}, {11527}, "14", 0, 1, 0},                                         // "tief"
        {34, 40, {11525}, {40049}, "14", 0, 1, 0},                                         // "formel"
        {41, 42, {40049}, {11525}, "14", 0, 1, 0},                                         // the Symbol letter
        {25, 42, {}, {}, "14", 0, 1, 0},
        {43, 49, {11509}, {11507}, "10", 1, 2, 0},                                          // heading 1, right
        {51, 56, {11528, 11532}, {11509}, "10", 0, 3, 1},                                   // bullets, justified
        {20, 45, {}, {11506, 11507, 11509, 11528}, "", -1, -1, 0},                          // mixed paragraphs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ".." << c.b);
        edit().SetSelection(c.a, c.b);  // the selection change updates the state
        for (UINT id : c.checked) {
            // CommandToIndex is negative for an id the first bar lacks; the button is then looked
            // up in the second.
            CToolBarCtrl& bar = page().firstToolBar.CommandToIndex(id) >= 0 ? page().firstToolBar.GetToolBarCtrl()
                                                                             : page().secondToolBar.GetToolBarCtrl();
            EXPECT_TRUE(bar.IsButtonChecked(static_cast<int>(id))) << id;
        }
        for (UINT id : c.unchecked) {
            CToolBarCtrl& bar = page().firstToolBar.CommandToIndex(id) >= 0 ? page().firstToolBar.GetToolBarCtrl()
                                                                             : page().secondToolBar.GetToolBarCtrl();
            EXPECT_FALSE(bar.IsButtonChecked(static_cast<int>(id))) << id;
        }
        EXPECT_EQ(page().secondToolBar.sizeBox.GetWindowText(), c.size);
        EXPECT_EQ(page().styleIndex, c.style);
        EXPECT_EQ(page().secondToolBar.styleBox.GetCurSel(), c.style);
        EXPECT_EQ(page().alignment, c.alignment);
        EXPECT_EQ(page().numbering, c.numbering);
    }
}

TEST_F(EditorPage, IndentsAndLineSpacingAreReadIntoTheMembers) {
    Open();
    edit().SetSel(0, -1);
    edit().ReplaceSel("abc");
    edit().SetSelection(1, 1);
    edit().SetIndents(567, 227);
    edit().SetLineSpacing(2);
    // Called directly, because the indents and the spacing change here without the selection
    // moving.
    page().UpdateFormatState();
    EXPECT_EQ(page().startIndent, 567);
    EXPECT_EQ(page().hangingIndent, 227);
    EXPECT_EQ(page().lineSpacing, 2);
    edit().SetLineSpacing(0);
    page().UpdateFormatState();
    // Going back from 2 to 0 shows that the member is read anew and does not keep its last value.
    EXPECT_EQ(page().lineSpacing, 0);
}

TEST_F(EditorPage, TakeoverEntriesOfThreeFieldsNamedLtAreProcessed) {
    Open();
    // All three sources exist, so an entry left out below was skipped for its form and not for a
    // missing source.
    owner.sources = {{"P1\\A", 12.5}, {"P2\\B", 3.0}, {"P3\\C", 1.0}};
    // Taken are the first and the fourth, whatever the case of "LT". The others have two fields,
    // four fields or a different name, and are passed over without a message.
    page().ApplyTakeoverCommands({"lt|P1\\A|A", "LT|P2\\B", "LT|P3\\C|C|D", "Lt|P2\\B|B", "XY|P3\\C|C"});
    EXPECT_EQ(owner.asked, (std::vector<std::string>{"P1\\A=A", "P2\\B=B"}));
    EXPECT_EQ(owner.taken, (std::map<std::string, double>{{"A", 12.5}, {"B", 3.0}}));
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
}

TEST_F(EditorPage, FailedTakeoversChangeNothingAndAreToldInOneMessage) {
    Open();
    owner.sources = {{"P1\\A", 12.5}};
    // B has an old value so that the failed request could be seen to overwrite it.
    owner.taken = {{"B", 2.0}};
    // The failure comes first on purpose: A must still be taken over after it, and both reasons
    // must appear in the order of the entries.
    page().ApplyTakeoverCommands({"LT|P9\\B|B", "LT|P1\\A|A", "LT|P8\\C|C"});
    EXPECT_EQ(owner.taken, (std::map<std::string, double>{{"A", 12.5}, {"B", 2.0}}));  // B keeps its old value
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    const ShownMessageBox& box = win::test::MessageBoxLog()[0];
    EXPECT_EQ(box.text,
              "Folgende Werte konnten nicht übernommen werden:\nDatei 'P9\\B' nicht gefunden\nDatei 'P8\\C' nicht gefunden");
    EXPECT_EQ(box.caption, "QV-uVEX");
}

TEST_F(EditorPage, ARecalculationTakesOverTheValuesItsTextNames) {
    // The key has one backslash; the text below writes it doubled for RTF and doubled again for
    // C++.
    owner.sources = {{"Pos 2\\Auflager A", 42.0}};
    data.m_rtf.SetText(CalcPage({"#Auflager: $C_LT(\"Pos 2\\\\Auflager A\";\"A\")", "x = 1 = 0.00"}));
    Open();
    // Loading fills the control's command list and recalculates, and the recalculation passes the
    // list on to the owner; no test code calls the takeover itself.
    page().ExchangeData(FALSE);
    EXPECT_EQ(owner.taken, (std::map<std::string, double>{{"A", 42.0}}));
    EXPECT_EQ(edit().commands, std::vector<std::string>{"LT|Pos 2\\Auflager A|A"});
}

TEST_F(EditorPage, TheProgressDialogStepsThroughARecalculation) {
    data.m_rtf.SetText(CalcPage({"a = 1 = 0.00"}));
    Open();
    bool seen = false;
    owner.onParser = [&] {
        // while the formulas are evaluated: the progress box is up, its owner disabled
        CWnd* active = nullptr;
        // The progress box is a top-level window the test has no pointer to, so the windows beside
        // the host are walked and compared by caption.
        for (HWND h = ::GetWindow(host.m_hWnd, GW_HWNDFIRST); h; h = ::GetWindow(h, GW_HWNDNEXT))
            if (CWnd::FromHandle(h)->GetWindowText() == "Berechne aktuelles Dokument") active = CWnd::FromHandle(h);
        if (active) {
            // Without this flag the test would pass even if no box appeared, as the checks here
            // run only when one is found.
            seen = true;
            EXPECT_FALSE(host.IsWindowEnabled());
            CWnd* bar = active->GetDlgItem(11000);
            ASSERT_NE(bar, nullptr);
            EXPECT_EQ(bar->SendMessage(PBM_GETPOS), 2);  // started and the text read
        }
    };
    page().Recalculate();
    EXPECT_TRUE(seen);
    // Once the box is gone the host must accept input again and the caret be back in the text, so
    // that typing can go on.
    EXPECT_TRUE(host.IsWindowEnabled());
    EXPECT_EQ(::GetFocus(), edit().m_hWnd);
}

TEST_F(EditorPage, ARepastedTextIsPastedOnceAndRecalculated) {
    // the variable table copied itself in: the page pastes it in again once
    data.m_rtf.SetText(CalcPage({"#Variablen", "b = 0,30 [m]", "A = b*b = 0.00 [m2]"}));
    // Stands for a request by the variable table. The page has to clear it during the load, or a
    // later load would paste once more.
    data.m_bRepaste = true;
    Open();
    page().ExchangeData(FALSE);
    EXPECT_FALSE(data.m_bRepaste);
    // The complete text is compared, so a second paste would show as doubled lines. The area is
    // 0.30 * 0.30 = 0.09.
    EXPECT_EQ(edit().GetWindowText(), "Variablen\r\nb = 0.30 [m]\r\nA = b*b = 0.09 [m2]");
    std::string text;
    // The paste goes through the clipboard, which therefore still holds the document's text
    // afterwards.
    ASSERT_TRUE(win::GetClipboardText(text));
    EXPECT_EQ(text.substr(0, 9), "Variablen");
}

TEST_F(EditorPage, ARightClickOpensThePagesMenuNotTheControls) {
    Open();
    win::test::RightClick(edit().m_hWnd, CPoint(40, 20));
    ASSERT_EQ(win::test::MenuLog().size(), 1u);
    // The menu belongs to the page although the click hit the control, and the single log entry
    // rules out a second menu.
    EXPECT_EQ(win::test::MenuLog()[0].owner, page().m_hWnd);
    // The control begins 5 pixels from the left, so x = 3 hits the page's own margin.
    win::test::RightClick(page().m_hWnd, CPoint(3, 200));
    EXPECT_EQ(win::test::MenuLog().size(), 2u);
}

TEST_F(EditorPage, ToolTipsComeFromTheTextTable) {
    Open();
    struct Case {
        UINT id;
        bool byWindow;  // the tool named by its window
        const char* text;
    };
    const Case cases[] = {{11503, false, "[Strg-F] Markierung Fett"},
                          {40051, false, "Berechne aktuelles Dokument"},
                          {40044, false, "Dokument berechnen und Ergebnisdokument öffnen"},
                          {0, false, ""},
                          {4711, false, ""},
                          {CuVEXSubDlg::kZoomBox, true, "Ansicht zoomen"}};
    // Each case is asked in the narrow and the wide form of the notification, and both must give
    // the same text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        NMTTDISPINFO tip;
        tip.hdr.code = TTN_NEEDTEXTA;
        // The notification names its tool by command id or, with TTF_IDISHWND, by window handle;
        // for a combo box the page has to find the id from the handle.
        tip.hdr.idFrom = c.byWindow ? reinterpret_cast<UINT_PTR>(page().secondToolBar.zoomBox.m_hWnd) : c.id;
        tip.uFlags = c.byWindow ? TTF_IDISHWND : 0;
        LRESULT result = 1;
        // Ids without a text, such as 0 and 4711, count as handled too and give an empty tip.
        EXPECT_TRUE(page().OnNotify(0, reinterpret_cast<LPARAM>(&tip), &result));
        EXPECT_STREQ(tip.szText, c.text);
        NMTTDISPINFOW wide;
        wide.hdr.code = TTN_NEEDTEXTW;
        wide.hdr.idFrom = tip.hdr.idFrom;
        wide.uFlags = tip.uFlags;
        EXPECT_TRUE(page().OnNotify(0, reinterpret_cast<LPARAM>(&wide), &result));
        EXPECT_EQ(std::wstring(wide.szText), Wide(c.text));
    }
    // through the toolbar's own tool tip, as the mouse rests on a button
    CRect item;
    page().firstToolBar.GetItemRect(page().firstToolBar.CommandToIndex(11544), &item);
    win::test::MouseTo(page().firstToolBar.m_hWnd, item.CenterPoint());
    // Moves the test clock past the tool tip's delay instead of waiting for it.
    win::test::AdvanceClock(1000);
    CToolTipCtrl* tips = page().firstToolBar.GetToolBarCtrl().GetToolTips();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->ShownText(), "[F5] Dokument berechnen");
}

TEST_F(EditorPage, KeysOfTheAcceleratorTableBecomeCommandsOfThePage) {
    // Notes the command ids before handing them to the page, so the commands still take effect;
    // the page break in the text depends on that.
    struct Recorder : CuVEXSubDlg {
        std::vector<UINT> seen;
        BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
            seen.push_back(LOWORD(wParam));
            return CuVEXSubDlg::OnCommand(wParam, lParam);
        }
    };
    CDialog frame;
    frame.CreateIndirect(win::DialogBuilder().Style(WS_POPUP | WS_VISIBLE).Build(), nullptr);
    Recorder page;
    ASSERT_TRUE(page.Create(CuVEXSubDlg::IDD, &frame));
    page.ShowWindow(SW_SHOW);
    // The keys go to the control, as when a user types, so the page must catch them before they
    // turn into characters.
    page.edit.SetFocus();
    win::test::Key(VK_F5);
    win::test::Key(VK_F5, MK_SHIFT);
    win::test::Key('S', win::test::kAlt);
    win::test::Key(VK_RETURN, MK_CONTROL);
    // (the size box reports the format it shows as commands of its own)
    page.seen.erase(std::remove(page.seen.begin(), page.seen.end(), UINT(CuVEXSubDlg::kSizeBox)), page.seen.end());
    // In order F5, Shift+F5, Alt+S and Ctrl+Enter; comparing the whole list also shows that no key
    // gives two commands.
    EXPECT_EQ(page.seen, (std::vector<UINT>{11544, 40052, 40051, 40001}));
    EXPECT_EQ(page.edit.GetWindowText(), "[Seitenumbruch]");  // only Ctrl+Enter's page break came in
    page.DestroyWindow();
    frame.DestroyWindow();
}

TEST_F(EditorPage, TheSymbolDialogFollowsThePagesVisibility) {
    Open();
    // The dialog is created on first use, not together with the page.
    EXPECT_EQ(page().symbolDialogCreated, 0);
    page().ShowSymbolDialog();
    EXPECT_EQ(page().symbolDialogCreated, 1);
    EXPECT_TRUE(page().symbolDialog.IsWindowVisible());
    // Hiding the page takes the symbol dialog with it but must not count as closing it, since it
    // has to return with the page.
    page().ShowWindow(SW_HIDE);  // another tab
    EXPECT_FALSE(page().symbolDialog.IsWindowVisible());
    page().ShowWindow(SW_SHOW);
    EXPECT_TRUE(page().symbolDialog.IsWindowVisible());
    // closed by the user: switching back does not show it
    page().symbolDialog.ShowWindow(SW_HIDE);
    // Hidden window and cleared flag together play the user's closing; with the flag at 0 the page
    // must leave the dialog hidden when it is shown again.
    page().symbolDialogShown = 0;
    page().ShowWindow(SW_HIDE);
    page().ShowWindow(SW_SHOW);
    EXPECT_FALSE(page().symbolDialog.IsWindowVisible());
}

TEST_F(EditorPage, WithBuVexOffThePageStaysHidden) {
    // Overwrites the 1 stored by SetUp, and has to come before Open because the host reads the
    // setting only while it is being initialised.
    g_RegSettings.SetRegInt("", "buVEX", 0);
    Open();
    EXPECT_FALSE(page().IsWindowVisible());
}
