// The editor's dialogs on the GTK screen under a virtual X server: each is
// shown as the page shows it, a click or keys sent through the X server act
// on it as a user would, its picture is kept, and a click on one of its
// buttons closes it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "PictureFolder.h"
#include "TempDir.h"
#include "calcdoc/tests/CalcPage.h"
#include "draw/Pictures.h"
#include "frame/CRegSettings.h"
#include "graph2d/Control.h"
#include "qvdom/qvdom.h"
#include "ui/editor/CRtfTableRow.h"
#include "ui/editor/CuVEXDlgFormula.h"
#include "ui/editor/CuVEXDlgImportDoc.h"
#include "ui/editor/CuVEXDlgSearch.h"
#include "ui/editor/CuVEXDlgSettings.h"
#include "ui/editor/CuVEXGridDlg.h"
#include "ui/editor/CuVEXMatDlg.h"
#include "ui/editor/CuVEXSubDlg.h"
#include "win/Backend.h"
#include "win/DialogBuilder.h"
#include "win/Screen.h"
#include "win_gtk/GtkBackend.h"

using kostra::testing::PicturePath;

namespace {

constexpr UINT_PTR kLook = 78;
constexpr UINT kLookEvery = 20;
constexpr int kPatience = 300;  // looks before a run gives up (about six seconds)

// The centre of a control in window coordinates of its top-level window.
CPoint At(CWnd& top, CWnd& control) {
    CRect w, r;
    top.GetWindowRect(&w);
    control.GetWindowRect(&r);
    return CPoint(r.CenterPoint().x - w.left, r.CenterPoint().y - w.top);
}

void ClickOn(CWnd& top, int id) {
    CWnd* control = top.GetDlgItem(id);
    if (!control) return;
    const CPoint p = At(top, *control);
    win::gtk::SimulateClick(top.m_hWnd, p.x, p.y);
}

void Keys(CWnd& top, const std::vector<UINT>& keys) {
    for (UINT vk : keys) win::gtk::SimulateKey(top.m_hWnd, vk);
}

// Watches a window on the screen: once it is drawn, the user acts; a little
// later its picture is taken and the user closes it with a button.
class CWatcher : public CWnd {
public:
    std::function<CWnd*()> target;          // the window the user sees
    std::function<void(CWnd&)> act;         // what the user does first
    std::function<void(CWnd&)> close;       // how the user closes it
    std::function<void()> giveUp;           // ends the run when the screen never shows it
    std::vector<std::uint32_t> shot;
    int width = 0, height = 0;
    int looks = 0, actedAt = -1, closedAt = -1;

    void Start() {
        CreateWnd(nullptr, 0, CRect(0, 0, 1, 1), "watcher", 0);
        SetTimer(kLook, kLookEvery);
    }
    void OnTimer(UINT_PTR id) override {
        if (id != kLook) return CWnd::OnTimer(id);
        ++looks;
        CWnd* w = target();
        if (looks > kPatience) {
            KillTimer(kLook);
            if (giveUp) giveUp();
            return;
        }
        if (!w || !w->m_hWnd || !win::gtk::IsDrawn(w->m_hWnd)) return;
        if (actedAt < 0) {
            if (act) act(*w);
            actedAt = looks;
            return;
        }
        if (looks < actedAt + 15) return;  // the input arrives, the screen catches up
        if (shot.empty()) {
            shot = win::gtk::Screenshot(w->m_hWnd, width, height);
            return;
        }
        if (closedAt < 0) {
            close(*w);
            closedAt = looks;
        }
    }
};

class EditorDialogsScreen : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        win::test::Reset();
        g_RegSettings.SetRegString("uVEX", "qviMacroFile", dir.file("VBScriptQVI.bas"));
        g_RegSettings.SetRegString("uVEX", "userMacroFile", dir.file("VBScriptUSER.bas"));
        std::string error;
        win::Backend* gtk = win::LoadGtkBackend(error);
        ASSERT_NE(gtk, nullptr) << error;
        win::SetBackend(gtk);
    }
    void TearDown() override {
        win::SetBackend(nullptr);
        win::test::Reset();
    }
    // Runs the modal dialog on the screen with the watcher's acts; keeps the picture.
    INT_PTR Show(CDialog& dlg, const char* picture, std::function<void(CWnd&)> act, std::function<void(CWnd&)> close) {
        CWatcher watcher;
        watcher.target = [&]() -> CWnd* { return &dlg; };
        watcher.act = std::move(act);
        watcher.close = std::move(close);
        watcher.giveUp = [&] { dlg.EndDialog(IDABORT); };
        watcher.Start();
        const INT_PTR result = dlg.DoModal();
        watcher.DestroyWindow();
        EXPECT_FALSE(watcher.shot.empty()) << picture;
        Keep(watcher, picture);
        return result;
    }
    static void Keep(const CWatcher& w, const char* picture) {
        if (w.shot.empty()) return;
        draw::Recording p(w.width, w.height);
        p.Draw(draw::Bitmap{{0, 0, double(w.width), double(w.height)}, w.width, w.height, w.shot});
        draw::WritePng(p, PicturePath(picture));
    }

    kostra::testing::TempDir dir;
};

}  // namespace

// Typed into "Suchtext", "Gesamter Text" clicked off (the direction comes
// back), "Suchen" clicked.
TEST_F(EditorDialogsScreen, SearchAndReplace) {
    CuVEXDlgSearch search;
    const INT_PTR r = Show(
        search, "gtk_editor_search.png",
        [](CWnd& d) {
            ClickOn(d, 11557);
            Keys(d, {'S', 'T', 'A', 'B'});
            ClickOn(d, 11562);
        },
        [](CWnd& d) { ClickOn(d, IDOK); });
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(search.searchText, "stab");
    EXPECT_EQ(search.wholeText, 0);

    CuVEXDlgReplace replace;
    replace.searchText = "alt";
    const INT_PTR r2 = Show(
        replace, "gtk_editor_replace.png",
        [](CWnd& d) {
            ClickOn(d, 11563);
            Keys(d, {'N', 'E', 'U'});
            ClickOn(d, 11565);
        },
        [](CWnd& d) { ClickOn(d, IDOK); });
    EXPECT_EQ(r2, IDOK);
    EXPECT_EQ(replace.replaceText, "neu");
    EXPECT_EQ(replace.replaceAll, 1);
}

// The error box clicked off: its two boxes grey out; OK.
TEST_F(EditorDialogsScreen, SettingsAndMacros) {
    CuVEXDlgSettings settings;
    settings.firstPage = 4;
    const INT_PTR r = Show(
        settings, "gtk_editor_settings.png", [](CWnd& d) { ClickOn(d, 1007); }, [](CWnd& d) { ClickOn(d, IDOK); });
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(settings.bGenErrors, 0);
    EXPECT_EQ(settings.firstPage, 4);

    CuVEXDlgVBS macros;
    macros.sharedMacroFile = dir.file("VBScriptQVI.bas");
    macros.userMacroFile = dir.file("VBScriptUSER.bas");
    const INT_PTR r2 = Show(
        macros, "gtk_editor_macros.png", [](CWnd& d) { ClickOn(d, 1010); }, [](CWnd& d) { ClickOn(d, IDCANCEL); });
    EXPECT_EQ(r2, IDCANCEL);
}

// A click on a column of the sketch selects it; "Einfügen".
TEST_F(EditorDialogsScreen, TheTableDialog) {
    CuVEXGridDlg dlg;
    std::string rtf;
    BuildTableRtf(3, 3, {2835, 2835, 1701}, {}, rtf);
    ParseTableRows(rtf, dlg.rows);
    const INT_PTR r = Show(
        dlg, "gtk_editor_table.png",
        [&](CWnd& d) {
            const draw::Point p = dlg.preview.GetControl()->View().ToScreen({7.5, 0.75});
            CRect w, c;
            d.GetWindowRect(&w);
            dlg.preview.GetWindowRect(&c);
            win::gtk::SimulateClick(d.m_hWnd, c.left - w.left + int(p.x), c.top - w.top + int(p.y));
        },
        [](CWnd& d) { ClickOn(d, IDOK); });
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(dlg.selectedObject, 2);  // the middle column
}

// The formula overview: a click on an "Export" box; OK. The input values: OK.
TEST_F(EditorDialogsScreen, FormulaOverviewAndInputValues) {
    std::vector<CuVEXRichEditCtrl::CFormula> formulas(2);
    formulas[0].kind = CuVEXRichEditCtrl::CFormula::kDefinition;
    formulas[0].variable = "l";
    formulas[0].expression = "6,00";
    formulas[0].result = "6.00";
    formulas[1].kind = CuVEXRichEditCtrl::CFormula::kDefinitionWithResult;
    formulas[1].variable = "M";
    formulas[1].expression = "q*l^2/8";
    formulas[1].result = "45.00";
    std::vector<CuVEXSubData::CVariableDef> exports, inputs = {{"Spannweite", "l", "m", 6}};
    CuVEXDlgFormula overview;
    overview.grid.formulas = &formulas;
    overview.grid.exportValues = &exports;
    overview.grid.inputValues = &inputs;
    const INT_PTR r = Show(
        overview, "gtk_editor_formulas.png",
        [&](CWnd& d) {
            // the middle of cell (2, 5): past five columns and two rows
            CuVEXDlgFormula& o = overview;
            int x = o.grid.GetColumnWidth(5) / 2, y = o.grid.GetRowHeight(2) / 2;
            for (int c = 0; c < 5; ++c) x += o.grid.GetColumnWidth(c);
            for (int r = 0; r < 2; ++r) y += o.grid.GetRowHeight(r);
            CRect w, g, client;
            d.GetWindowRect(&w);
            o.grid.GetWindowRect(&g);
            o.grid.GetClientRect(&client);
            o.grid.ClientToScreen(&client);
            win::gtk::SimulateClick(d.m_hWnd, client.left - w.left + x, client.top - w.top + y);
        },
        [](CWnd& d) { ClickOn(d, IDOK); });
    EXPECT_EQ(r, IDOK);
    ASSERT_EQ(exports.size(), 1u);
    EXPECT_EQ(exports[0].varName, "M");

    CuVEXDlgInputVal values;
    values.inputValues = &inputs;
    EXPECT_EQ(Show(values, "gtk_editor_input_values.png", [](CWnd&) {}, [](CWnd& d) { ClickOn(d, IDOK); }), IDOK);
    EXPECT_DOUBLE_EQ(inputs[0].val, 6.0);
}

// The database import: the arrow key moves through the tree; "Abbrechen".
TEST_F(EditorDialogsScreen, DatabaseImport) {
    CuVEXSubData data;
    data.m_lastPath = "Profile\\IPE";
    data.m_lastObject = "IPE 200";
    CuVEXMatDlg dlg;
    dlg.data = &data;
    const INT_PTR r = Show(
        dlg, "gtk_editor_database.png",
        [](CWnd& d) {
            ClickOn(d, CuVEXMatDlg::kTree);
            Keys(d, {VK_DOWN});
        },
        [](CWnd& d) { ClickOn(d, IDCANCEL); });
    EXPECT_EQ(r, IDCANCEL);
}

// The document import: a click on the position in the list shows its
// document in the preview; "Abbrechen".
TEST_F(EditorDialogsScreen, DocumentImportWithItsPreview) {
    const QVDOMHANDLE doc = QVDOM_CreateDoc(dir.file("Stuetze.qvx"));
    const QVDOMHANDLE uvex = QVDOM_AddChildElement(QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "input"), "uVEX");
    const std::string text = kostra::testing::CalcPage({"#\\b Stütze S1\\b0", "N = 250,00 [kN]", "A = 0,09 [m2]"});
    QVDOM_SetBinData(uvex, "rtfData", static_cast<long>(text.size() + 1), text.c_str(), 1);
    QVDOM_SaveDoc(doc);
    QVDOM_CloseDoc(doc);
    CuVEXDlgImportDoc dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "QV-KOSTRA Positionen|*.qvx||");
    dlg.m_ofn.lpstrInitialDir = dir.path();
    std::string previewed;
    const INT_PTR r = Show(
        dlg, "gtk_editor_import_document.png",
        [&](CWnd& d) {
            CWnd* list = d.GetDlgItem(CFileDialog::kFileList);
            CRect w, l;
            d.GetWindowRect(&w);
            list->GetWindowRect(&l);
            win::gtk::SimulateClick(d.m_hWnd, l.left - w.left + 20, l.top - w.top + 6);
        },
        [&](CWnd& d) {
            previewed = dlg.preview.GetWindowText();
            ClickOn(d, IDCANCEL);
        });
    EXPECT_EQ(r, IDCANCEL);
    EXPECT_NE(previewed.find("Stütze S1"), std::string::npos) << previewed;
}

// The special-character palette beside the page: a click on "a" inserts the alpha.
TEST_F(EditorDialogsScreen, TheSpecialCharacterPalette) {
    win::DialogBuilder("Variablen", 300, 150).Register(9153, nullptr);
    // the palette below the page, so that the page does not cover it
    g_RegSettings.SetRegInt("uVEX", "symbolDlgPosX", 100);
    g_RegSettings.SetRegInt("uVEX", "symbolDlgPosY", 700);
    struct CPageHost : CDialog {
        CPageHost() : CDialog(9153) {}
        CuVEXSubDlg page;
        BOOL OnInitDialog() override {
            CDialog::OnInitDialog();
            page.Create(CuVEXSubDlg::IDD, this);
            CRect r;
            GetClientRect(&r);
            page.MoveWindow(5, 1, r.Width() - 10, r.Height() - 6);
            page.ShowWindow(SW_SHOW);
            page.ShowSymbolDialog();
            return TRUE;
        }
    } host;
    CWatcher watcher;
    watcher.target = [&]() -> CWnd* { return host.page.symbolDialogCreated ? &host.page.symbolDialog : nullptr; };
    watcher.act = [](CWnd& palette) { ClickOn(palette, CuVEXDlgSymbol::kFirstButton); };
    std::string typed;
    watcher.close = [&](CWnd&) {
        typed = host.page.edit.GetWindowText();
        host.EndDialog(IDOK);
    };
    watcher.giveUp = [&] { host.EndDialog(IDABORT); };
    watcher.Start();
    EXPECT_EQ(host.DoModal(), IDOK);
    watcher.DestroyWindow();
    ASSERT_FALSE(watcher.shot.empty());
    EXPECT_NE(typed.find("α"), std::string::npos) << typed;  // the click came in
    Keep(watcher, "gtk_editor_symbols.png");
}
