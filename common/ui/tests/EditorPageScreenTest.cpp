// The calculation-document page on the GTK screen under a virtual X server:
// hosted as the variable-definition page hosts it, it shows a recalculated
// document with a table; a click into the text and keys from the X server
// type into it as a user would, and the screen's picture is kept.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "PictureFolder.h"
#include "TempDir.h"
#include "calcdoc/tests/CalcPage.h"
#include "draw/Pictures.h"
#include "frame/CRegSettings.h"
#include "ui/editor/CRtfTableRow.h"
#include "ui/editor/CuVEXSubDlg.h"
#include "win/Backend.h"
#include "win/DialogBuilder.h"
#include "win/Screen.h"
#include "win_gtk/GtkBackend.h"

using kostra::testing::PicturePath;

namespace {

constexpr UINT_PTR kLook = 77;
constexpr UINT kLookEvery = 20;
constexpr int kPatience = 250;  // looks before the run gives up (about five seconds)

class Owner : public CuVEXOwner {
public:
    CQVIParser& GetFormulaParser() override { return parser; }
    std::string GetPositionFileName() const override { return {}; }
    std::vector<ImportedValue> GetImportedValues() const override { return {}; }
    void AddImportedValue(QVDOMHANDLE) override {}
    void RefreshImportedValues() override {}
    CQVIParser parser;
};

// The host page: the editor page fills it; once the screen has drawn it,
// the test clicks at the end of the text and types, then takes the picture.
class CHostDlg : public CDialog {
public:
    static constexpr UINT IDD = 9151;
    CHostDlg() : CDialog(IDD) {}
    CuVEXSubDlg page;
    CuVEXSubData* data = nullptr;
    std::vector<std::uint32_t> shot;
    int width = 0, height = 0;
    int looks = 0;
    int typedAt = -1;

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        page.Create(CuVEXSubDlg::IDD, this);
        page.data = data;
        data->m_pPage = &page;
        Layout();
        page.ShowWindow(SW_SHOW);
        page.ExchangeData(FALSE);
        SetTimer(kLook, kLookEvery);
        return TRUE;
    }
    void OnSize(UINT type, int cx, int cy) override {
        CDialog::OnSize(type, cx, cy);
        Layout();
    }
    void Layout() {
        if (!page.m_hWnd) return;
        CRect r;
        GetClientRect(&r);
        page.MoveWindow(5, 1, r.Width() - 10, r.Height() - 6);
    }
    void OnTimer(UINT_PTR id) override {
        if (id != kLook) return CDialog::OnTimer(id);
        if (++looks > kPatience) return EndDialog(IDABORT);
        if (!win::gtk::IsDrawn(m_hWnd)) return;
        CRect window;
        GetWindowRect(&window);
        if (typedAt < 0) {
            // a click at the end of the first line, then a word and Enter
            CRect text;
            page.edit.GetWindowRect(&text);
            win::gtk::SimulateClick(m_hWnd, text.left - window.left + 400, text.top - window.top + 12);
            for (UINT vk : {UINT('P'), UINT('O'), UINT('S'), UINT('1'), UINT(VK_RETURN)}) win::gtk::SimulateKey(m_hWnd, vk);
            typedAt = looks;
            return;
        }
        if (looks < typedAt + 15) return;  // let the keys arrive and the screen catch up
        shot = win::gtk::Screenshot(m_hWnd, width, height);
        if (shot.empty()) return;
        page.ExchangeData(TRUE);
        EndDialog(IDOK);
    }
};

}  // namespace

TEST(EditorPageScreen, ShowsTheDocumentAndTakesTypingFromTheScreen) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    win::test::Reset();
    kostra::testing::TempDir dir;
    g_RegSettings.SetRegString("uVEX", "qviMacroFile", dir.file("VBScriptQVI.bas"));
    g_RegSettings.SetRegString("uVEX", "userMacroFile", dir.file("VBScriptUSER.bas"));
    g_RegSettings.SetRegInt("uVEX", "iZoom", 9);
    std::string error;
    win::Backend* gtk = win::LoadGtkBackend(error);
    ASSERT_NE(gtk, nullptr) << error;
    win::SetBackend(gtk);

    Owner owner;
    CuVEXSubData data;
    data.m_pOwner = &owner;
    std::string table;
    BuildTableRtf(2, 3, {2835, 2835, 1701}, {"Bauteil", "Nachweis", "Ausnutzung", "St\\'fctze S1", "Knicken", "0,82"},
                  table);
    std::string page = kostra::testing::CalcPage({"#\\b Bemessung der St\\'fctze\\b0 ", "#Abmessungen:",
                                                   "b = 0,30 [m]", "h = 0,40 [m]", "A = b*h = 0.00 [m2]",
                                                   "#Durchmesser \\f1\\'c6\\f0  16 mm, Betonstahl B500"});
    // the table goes in after the last line
    page.insert(page.rfind('}'), table.substr(table.find("\\trowd"), table.rfind("\\row") + 4 - table.find("\\trowd")) +
                                     "\\pard\\par\r\n");
    data.m_rtf.SetText(page);

    win::DialogBuilder("Variablen", 420, 270).Register(CHostDlg::IDD, nullptr);
    CHostDlg host;
    host.data = &data;
    EXPECT_EQ(host.DoModal(), IDOK);
    ASSERT_FALSE(host.shot.empty());
    draw::Recording picture(host.width, host.height);
    picture.Draw(draw::Bitmap{{0, 0, double(host.width), double(host.height)}, host.width, host.height, host.shot});
    draw::WritePng(picture, PicturePath("gtk_editor_page.png"));

    const std::string text = data.m_rtf.GetText();
    EXPECT_NE(text.find("pos1"), std::string::npos) << text;  // what was typed came in
    EXPECT_NE(text.find("A = b*h = 0.12 [m2]"), std::string::npos);
    win::SetBackend(nullptr);
    win::test::Reset();
}
