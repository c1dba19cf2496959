/*
 * Supplies the placeholder pages with a dialog template built in code. The constructor registers
 * it under the page's id, so it is there before a window is made from it.
 */
#include "lito/LitoPages.h"

#include "lingora/lingora.h"

IMPLEMENT_DYNAMIC(CLitoPageShell, CDialog)

namespace {

constexpr int kFrameId = 1000;
constexpr int kNoteId = 1001;

void registerTemplate(UINT id, const char* title) {
    // The first registration of an id stays: a later page with the same id would show the first
    // one's title.
    if (win::FindDialogTemplate(id)) return;
    win::DialogTemplate t;
    t.cx = 640;
    t.cy = 150;
    t.style = WS_CHILD | DS_CONTROL | DS_SETFONT;
    t.fontFace = "MS Sans Serif";
    t.items = {
        win::GroupBox(title, kFrameId, 7, 7, 300, 40),
        win::LText("Diese Seite ist noch nicht ausgeführt.", kNoteId, 15, 22, 280, 10),
    };
    win::RegisterDialogTemplate(AfxGetResourceHandle(), id, std::move(t));
}

}  // namespace

CLitoPageShell::CLitoPageShell(UINT templateId, const char* title) : CDialog(templateId) {
    registerTemplate(templateId, title);
}

BOOL CLitoPageShell::OnInitDialog() {
    CDialog::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_lito", "CLitoDlg", m_hWnd);
    return TRUE;
}

void CLitoPageShell::ExchangeData(BOOL) {}
