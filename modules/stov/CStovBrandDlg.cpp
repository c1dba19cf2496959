/*
 * Lets the user edit a private copy of the caller's fire record. OnInitDialog fills m_copy and
 * points the grid at it; OnApply reads the grid back and hands the copy on. Until then neither the
 * caller's record nor the position's lists are written. The caller sets m_pBrand and m_pData
 * before running the dialog.
 */
#include "stov/CStovBrandDlg.h"

#include "lingora/lingora.h"
#include "win/DialogBuilder.h"

namespace {

// Template 8535: the grid above, one pair of buttons beside "Abbrechen";
// the flight and the landing pair share their places, and OnInitDialog
// shows the pair of the record's kind.
void registerTemplate() {
    if (win::FindDialogTemplate(CStovBrandDlg::IDD)) return;
    win::DialogTemplate t = win::DialogBuilder::Modal("Brandschutz", 262, 106).Build();
    using C = CStovBrandDlg;
    t.items = {
        win::Control("", C::kGrid, "MFCGridCtrl", WS_TABSTOP, 7, 7, 248, 60),
        win::PushButton("Übernehmen; für diesen Lauf", C::kApplyThisFlight, 7, 72, 122, 14),
        win::PushButton("Übernehmen; für alle Läufe", C::kApplyAllFlights, 133, 72, 122, 14),
        win::PushButton("Übernehmen; für dieses Podest", C::kApplyThisLanding, 7, 72, 122, 14),
        win::PushButton("Übernehmen; für alle Podeste", C::kApplyAllLandings, 133, 72, 122, 14),
        win::DefPushButton("OK", IDOK, 148, 88, 50, 14),
        win::PushButton("Abbrechen", IDCANCEL, 205, 88, 50, 14),
    };
    for (win::DialogItem& item : t.items)
        if (item.id != C::kGrid && item.id != IDCANCEL) item.hidden = true;
    win::RegisterDialogTemplate(AfxGetResourceHandle(), CStovBrandDlg::IDD, std::move(t));
}

void show(CWnd& dlg, int id, bool visible) {
    if (CWnd* c = dlg.GetDlgItem(id)) c->ShowWindow(visible ? SW_SHOW : SW_HIDE);
}

}  // namespace

IMPLEMENT_DYNAMIC(CStovBrandDlg, CDlgBaseStov)

CStovBrandDlg::CStovBrandDlg(CWnd* parent) : CDlgBaseStov(IDD, parent) {
    registerTemplate();
    m_grid.EnableHeaderStrip(TRUE);
}

void CStovBrandDlg::DoDataExchange(CDataExchange* dx) {
    CDlgBaseStov::DoDataExchange(dx);
    DDX_Control(dx, kGrid, m_grid);
}

BOOL CStovBrandDlg::OnInitDialog() {
    CDlgBaseStov::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_stov", "StovBrand", m_hWnd);
    // Without a caller's record m_copy keeps its initial zeros, so kind 0 brings up the flight
    // buttons.
    if (m_pBrand) m_copy = *m_pBrand;
    // Set before the grid is attached: without a record its ExchangeData returns at once and
    // leaves the cells unfilled.
    m_grid.m_pBrand = &m_copy;
    AttachGrid(&m_grid, m_pData);
    show(*this, kApplyAllFlights, m_copy.kind == 0);
    show(*this, kApplyThisFlight, m_copy.kind == 0);
    show(*this, kApplyAllLandings, m_copy.kind == 1);
    show(*this, kApplyThisLanding, m_copy.kind == 1);
    return FALSE;
}

BOOL CStovBrandDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
            case kApplyThisFlight:
            case kApplyThisLanding: OnApply(FALSE); return TRUE;
            case kApplyAllFlights:
            case kApplyAllLandings: OnApply(TRUE); return TRUE;
            default: break;
        }
    }
    return CDlgBaseStov::OnCommand(wParam, lParam);
}

void CStovBrandDlg::OnApply(BOOL all) {
    // The grid writes into m_copy, so this has to come before the copy is handed on. If UpdateData
    // fails, the dialog stays open and the caller's record is untouched.
    m_grid.ExchangeData(TRUE);
    if (!UpdateData(TRUE)) return;
    if (m_pBrand) *m_pBrand = m_copy;
    // With kind 1 and three landings, all three take the same brand, ort and fwk, and the flights
    // stay as they are.
    if (all && m_pData) {
        if (m_copy.kind == 0)
            for (CStovData::StovLauf& lauf : m_pData->m_lauf) lauf.brand = m_copy;
        else if (m_copy.kind == 1)
            for (CStovData::StovPode& pode : m_pData->m_pode) pode.brand = m_copy;
    }
    // OnOK is overridden to do nothing, so the dialog is ended directly.
    EndDialog(IDOK);
}
