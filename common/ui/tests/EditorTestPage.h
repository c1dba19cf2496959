#pragma once
// The calculation-document page as the editor's dialogs meet it: a host
// dialog plays the variable-definition page and an owner plays the
// position (its parser, its imported values, the value-takeover dialogs,
// writing its document).
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScopedEnv.h"
#include "TempDir.h"
#include "frame/CRegSettings.h"
#include "helpers/CQVIParser.h"
#include "registry/registry.h"
#include "ui/editor/CuVEXSubDlg.h"
#include "win/CMenu.h"
#include "win/DialogBuilder.h"
#include "win/Input.h"
#include "win/msgbox.h"

namespace kostra::testing {

class EditorOwner : public CuVEXOwner {
public:
    CQVIParser& GetFormulaParser() override { return parser; }
    std::string GetPositionFileName() const override { return {}; }
    std::vector<ImportedValue> GetImportedValues() const override { return imported; }
    void AddImportedValue(QVDOMHANDLE) override {}
    void RefreshImportedValues() override {}
    void UpdateOwnerVariables() override { ++variableUpdates; }
    void WriteOwnDocument() override { log.push_back("write"); }

    CQVIParser parser;
    std::vector<ImportedValue> imported;
    BOOL takeoverAnswer = FALSE;
    int takeoverRuns = 0;
    ImportedValue picked;
    int variableUpdates = 0;
    std::vector<std::string> log;
};

// The character format of the control's selection.
struct SelectionFormat {
    DWORD effects = 0;
    COLORREF colour = 0;
    std::string face;
    LONG height = 0;  // twips
};
inline SelectionFormat FormatOfSelection(CuVEXRichEditCtrl& edit) {
    SelectionFormat f;
    DWORD mask = 0;
    COLORREF back = 0;
    edit.GetCharFormat(mask, f.effects, f.colour, back, f.face, f.height, FALSE);
    return f;
}

// A settings folder of the test's own for as long as the object lives: the
// registry is read from it, so that what an earlier test stored (the zoom,
// a toolbar) is not there; afterwards the program's folder is read again.
class OwnSettings {
public:
    explicit OwnSettings(const TempDir& dir) : m_env(std::in_place, "KOSTRA_SETTINGS", dir.file("settings")) {
        registry::test::Reload();
    }
    ~OwnSettings() {
        m_env.reset();
        registry::test::Reload();
    }
    OwnSettings(const OwnSettings&) = delete;
    OwnSettings& operator=(const OwnSettings&) = delete;

private:
    std::optional<ScopedEnv> m_env;
};

// A clean window layer (scripts, message boxes, menus) and both macro files
// in the test's folder, as every editor-page test starts.
inline void PrepareEditorPage(const TempDir& dir) {
    win::test::Reset();
    win::test::ResetMessageBoxes();
    win::test::ResetMenus();
    g_RegSettings.SetRegString("uVEX", "qviMacroFile", dir.file("VBScriptQVI.bas"));
    g_RegSettings.SetRegString("uVEX", "userMacroFile", dir.file("VBScriptUSER.bas"));
}

class EditorHost : public CDialog {
public:
    CuVEXSubDlg page;
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        page.Create(CuVEXSubDlg::IDD, this);
        page.ShowWindow(SW_SHOW);
        CRect r;
        GetClientRect(&r);
        page.MoveWindow(5, 1, r.Width() - 10, r.Height() - 6);
        return TRUE;
    }
};

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        PrepareEditorPage(dir);
        for (const char* name : {"ltCmd", "ltHide"}) g_RegSettings.SetRegInt("uVEX", name, 0);
        data.m_pOwner = &owner;
    }
    void TearDown() override {
        if (host.m_hWnd) host.DestroyWindow();
        win::test::Reset();
    }
    // Opens the page with the document's text loaded (and recalculated).
    void Open(const std::string& rtf = {}) {
        host.CreateIndirect(
            win::DialogBuilder().Caption("Variablen").Style(WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_SETFONT).Build(),
            nullptr);
        host.MoveWindow(0, 0, 800, 500);
        page().data = &data;
        data.m_pPage = &page();
        // the two dialogs of the value takeover answer as the test says
        page().valueTakeoverDialog = [this](CWnd*) {
            ++owner.takeoverRuns;
            return owner.takeoverAnswer;
        };
        page().singleValueDialog = [this](CWnd*, std::string& name) {
            if (owner.picked.varName.empty()) return FALSE;
            owner.imported.push_back(owner.picked);
            name = owner.picked.varName;
            return TRUE;
        };
        if (!rtf.empty()) {
            data.m_rtf.SetText(rtf);
            page().ExchangeData(FALSE);
        }
        edit().SetFocus();
    }
    CuVEXSubDlg& page() { return host.page; }
    CuVEXRichEditCtrl& edit() { return host.page.edit; }
    std::string Text() { return edit().GetWindowText(); }
    // Selects the first occurrence of the text.
    // (Positions of the control count a paragraph end and a character as one.)
    void SelectText(const std::string& text) {
        const std::string all = Text();
        const std::size_t at = all.find(text);
        ASSERT_NE(at, std::string::npos) << all;
        auto position = [&](std::size_t bytes) {
            long n = 0;
            for (std::size_t i = 0; i < bytes; ++i) {
                const unsigned char c = static_cast<unsigned char>(all[i]);
                if ((c & 0xC0) == 0x80) continue;
                if (c == '\n' && i > 0 && all[i - 1] == '\r') continue;
                ++n;
            }
            return n;
        };
        edit().SetSelection(position(at), position(at + text.size()));
    }
    std::string Rtf() {
        CRtfBuffer rtf;
        edit().StreamOutRtf(rtf, FALSE);
        return rtf.GetText();
    }

    TempDir dir;
    EditorOwner owner;
    CuVEXSubData data;
    EditorHost host;
};

}  // namespace kostra::testing
