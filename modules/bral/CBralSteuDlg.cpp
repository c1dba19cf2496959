/*
 * Fills the page of control values: a grid of three output checks and a radio group for the design
 * code. A changed check is stored at once, while the code is stored when ExchangePage(TRUE) runs.
 * A code chosen on the page and a newly set document both lead to codeChanged, which updates the
 * picture, drops the input fingerprint and checks the materials. RefreshFromData shows and then
 * stores the page, and takes care that these steps run once and not twice.
 */
#include "bral/CBralSteuDlg.h"

#include "bral/BralText.h"
#include "dialogkit/CDlgAllg.h"
#include "lingora/lingora.h"
#include "win/CStatic.h"
#include "win/DialogBuilder.h"

namespace {

using C = CBralSteuDlg;

std::string translate(const char* german) { return BralTranslate("BralSteu", german); }

CDesignCodeChooser::Ids chooserIds() {
    // The page has one country: the German annex's picture.
    return {.group = C::kVorschrift, .buttons = {C::kCodeDin, C::kCodeEc2, C::kCodeSia, C::kCodeEc2Na},
            .country = C::kCountry,
            .pictures = {C::kPicDin, C::kPicEc2, C::kPicSia},
            .annexPictures = {C::kPicNaDe, C::kPicNaDe, C::kPicNaDe}};
}

// Template 6501. The pictures are drawn 60 x 40 pixels; their controls are
// sized to hold them whole.
void registerTemplate() {
    if (win::FindDialogTemplate(CBralSteuDlg::IDD)) return;
    win::DialogTemplate t = win::DialogBuilder::Page(390, 104).Build();
    // The group of buttons ends at 4 + 96 = 100. The picture beside it runs from 105 to 145, clear
    // of the next group at 181.
    CDesignCodeChooser::Layout at{.x = 4, .y = 5, .cx = 96, .cy = 95, .step = 11, .buttonCx = 80,
                                  .pictureX = 105, .pictureY = 10, .pictureCx = 40, .pictureCy = 25};
    CDesignCodeChooser::AddToTemplate(t, chooserIds(), at);
    t.items.insert(t.items.end(), {
        win::GroupBox("Ausgabesteuerung", IDC_STATIC, 181, 5, 85, 94),
        win::PushButton("Allgemeines", C::kAllgemeines, 187, 18, 74, 14, WS_TABSTOP | WS_GROUP),
        win::Control("", C::kGrid, "MFCGridCtrl", WS_TABSTOP, 271, 10, 110, 61),
    });
    win::RegisterDialogTemplate(AfxGetResourceHandle(), CBralSteuDlg::IDD, std::move(t));
}

}  // namespace

// --- the grid ---------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CBralSteuGrid01, CQVIGridCtrlBral)

CBralSteuGrid01::CBralSteuGrid01() { EnableHeaderStrip(TRUE); }

void CBralSteuGrid01::InitGrid() {
    Init(4, 2, 1, 0);
    // The title row is hidden because the header strip, enabled in the constructor, carries the
    // title. The checks therefore still start at row 1.
    SetRowVisible(0, FALSE);
    SetColumnTitle(0, translate("Ausgabedokument").c_str());
    SetColumnWidthPercent(0, 75);
    SetColumnWidthPercent(1, 25);
    SetCellText(1, 0, translate("2D Skizze ausgeben"));
    SetCellText(2, 0, translate("3D Skizze ausgeben"));
    SetCellText(3, 0, translate("Bewehrung ausgeben"));
    AdjustLayout();
}

void CBralSteuGrid01::InitRow(int row) {
    // The call for row 1 sets up all three check rows and locks the text column; calls for other
    // rows have nothing left to do.
    if (row != 1) return;
    for (int r = 1; r <= 3; ++r) SetCellType(r, 1, kCheck);
    SetColumnReadOnly(0, TRUE);
    AdjustLayout();
}

void CBralSteuGrid01::ExchangeData(BOOL save) {
    if (!m_pData || !IsInitialised()) return;
    // Row r belongs to fields[r - 1], so row 3, "Bewehrung ausgeben", is bewe_aus, which lies
    // outside steu. The order has to match the texts set in InitGrid.
    int* const fields[] = {&m_pData->steu.skizze2d, &m_pData->steu.skizze3d, &m_pData->bewe.bewe_aus};
    if (save) {
        bool differs = false;
        // Both sides are reduced to set or not set: a stored 2 and a ticked cell count as equal
        // and cause no redraw.
        for (int r = 1; r <= 3; ++r)
            if ((GetCheck(r, 1) != 0) != (*fields[r - 1] != 0)) differs = true;
        if (differs) {
            for (int r = 1; r <= 3; ++r) *fields[r - 1] = GetCheck(r, 1) ? 1 : 0;
            m_pData->Redraw(0);
        }
    } else {
        for (int r = 1; r <= 3; ++r) SetCheck(r, 1, *fields[r - 1] ? 1 : 0);
    }
    InvalidateAll(TRUE);
}

// The changed cell's position isn't needed, since the exchange compares all three checks.
void CBralSteuGrid01::OnCheckChanged(int, int) { ExchangeData(TRUE); }

// --- the page ---------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CBralSteuDlg, CDlgBaseBral)

CBralSteuDlg::CBralSteuDlg(CWnd* parent)
    : CDlgBaseBral(IDD, parent),
      m_codes(chooserIds(), {DesignCode::Din1045_1, DesignCode::Ec2, DesignCode::Ec2De}) {
    registerTemplate();
}

void CBralSteuDlg::DoDataExchange(CDataExchange* dx) {
    CDlgBaseBral::DoDataExchange(dx);
    DDX_Control(dx, kGrid, m_grid);
    m_codes.DoDataExchange(dx);
}

BOOL CBralSteuDlg::OnInitDialog() {
    CDlgBaseBral::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_bral", "BralSteu", m_hWnd);
    AttachGrid(&m_grid, m_pData);
    m_codes.Attach(this, {translate("Deutschland")});
    // The page's only country has index 0. It is set before UpdateData carries it to the controls.
    m_codes.m_country = 0;
    UpdateData(FALSE);
    return FALSE;
}

BOOL CBralSteuDlg::ExchangePage(BOOL save) {
    if (!m_hWnd) return FALSE;
    m_grid.ExchangeData(save);
    if (!m_pData) return UpdateData(save);
    // A copy, because m_norm may be replaced below and is then compared with its former value.
    const DocumentCode before = m_pData->m_norm;
    // The choice has to be made before UpdateData(FALSE), which brings it to the buttons.
    if (!save) m_codes.Choose(m_pData->m_norm.Code());
    const BOOL result = UpdateData(save);
    // None chosen keeps the stored code.
    if (save && m_codes.Chosen() != DesignCode::Unknown) m_pData->m_norm = DocumentCode(m_codes.Chosen());
    if (save && !(m_pData->m_norm == before)) codeChanged();
    return result;
}

void CBralSteuDlg::ShowPictures() {
    // The selection is taken from the data again, so picture and stored code agree; without data
    // it is Unknown.
    m_codes.Choose(m_pData ? m_pData->m_norm.Code() : DesignCode::Unknown);
    m_codes.ShowChoice();
}

void CBralSteuDlg::codeChanged() {
    // The picture is updated even without data, whereas fingerprint and materials belong to the
    // data.
    ShowPictures();
    if (!m_pData) return;
    m_pData->InvalidateInputFingerprint();
    m_pData->ValidateMaterials();
}

void CBralSteuDlg::RefreshFromData() {
    if (!m_hWnd) return;
    ExchangePage(FALSE);
    // Taken between showing and storing, so the comparison below tells whether the store pass
    // itself changed the code. A code outside the four buttons selects none and stays stored; the
    // steps are then run from here.
    const DocumentCode before = m_pData ? m_pData->m_norm : DocumentCode();
    ExchangePage(TRUE);
    // A changed code has run the steps already.
    if (!m_pData || m_pData->m_norm == before) codeChanged();
}

BOOL CBralSteuDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kAllgemeines) {
        OnAllgemeines();
        return TRUE;
    }
    return CDlgBaseBral::OnCommand(wParam, lParam);
}

void CBralSteuDlg::OnAllgemeines() {
    if (!m_pData) return;
    CDlgAllg dlg;
    dlg.m_pData = m_pData;
    // The settings dialog is given the same data object, and its result isn't looked at: nothing
    // on this page depends on how it was closed.
    dlg.DoModal();
}
