#include "bral/CBralSteuDlg.h"

#include "bral/BralText.h"
#include "dialogkit/CDlgAllg.h"
#include "helpers/DesignCodes.h"
#include "lingora/lingora.h"
#include "materials/MaterialReference.h"
#include "ui/DesignCodePictures.h"
#include "win/CComboBox.h"
#include "win/CStatic.h"

namespace {

std::string translate(const char* german) { return BralTranslate("BralSteu", german); }

// The document's codes of the radio buttons 0 to 3.
constexpr NormCode kCodes[] = {kNormEc2, kNormDin1045_1, kNormSia262, kNormEc2De};

bool isPageCode(int norm) {
    for (int c : kCodes)
        if (c == norm) return true;
    return false;
}

// Template 6501. The pictures are drawn 60 x 40 pixels; their controls are
// sized to hold them whole.
void registerTemplate() {
    if (win::FindDialogTemplate(CBralSteuDlg::IDD)) return;
    RegisterDesignCodePictures();
    win::DialogTemplate t;
    t.caption = "";
    t.style = WS_CHILD | DS_CONTROL | DS_SETFONT;
    t.fontFace = "MS Sans Serif";
    t.fontPointSize = 8;
    t.cx = 390;
    t.cy = 104;
    using C = CBralSteuDlg;
    t.items = {
        win::GroupBox("Vorschrift", C::kVorschrift, 4, 5, 96, 95),
        win::AutoRadioButton("DIN EN 1992", C::kCodeEc2, 10, 42, 59, 10, WS_GROUP | WS_TABSTOP),
        win::AutoRadioButton("DIN 1045 - 1", C::kCodeDin, 10, 20, 57, 10),
        win::AutoRadioButton("SIA 262", C::kCodeSia, 10, 31, 55, 10),
        win::AutoRadioButton("DIN EN 1992 NA", C::kCodeEc2Na, 10, 53, 80, 10),
        win::ComboBox(C::kCountry, 20, 65, 70, 30, CBS_DROPDOWNLIST | WS_TABSTOP | WS_GROUP),
        win::Picture(kDesignCodeBmpDin, C::kPicDin, 105, 10, 40, 25),
        win::Picture(kDesignCodeBmpEc2, C::kPicEc2, 105, 10, 40, 25),
        win::Picture(kDesignCodeBmpSia, C::kPicSia, 105, 10, 40, 25),
        win::Picture(kDesignCodeBmpNaDe, C::kPicNaDe, 105, 10, 40, 25),
        win::GroupBox("Ausgabesteuerung", IDC_STATIC, 181, 5, 85, 94),
        win::PushButton("Allgemeines", C::kAllgemeines, 187, 18, 74, 14, WS_TABSTOP | WS_GROUP),
        win::Control("", C::kGrid, "MFCGridCtrl", WS_TABSTOP, 271, 10, 110, 61),
    };
    win::RegisterDialogTemplate(AfxGetResourceHandle(), CBralSteuDlg::IDD, std::move(t));
}

}  // namespace

// --- the grid ---------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CBralSteuGrid01, CQVIGridCtrlBral)

CBralSteuGrid01::CBralSteuGrid01() { EnableHeaderStrip(TRUE); }

void CBralSteuGrid01::InitGrid() {
    Init(4, 2, 1, 0);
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
    if (row != 1) return;
    for (int r = 1; r <= 3; ++r) SetCellType(r, 1, kCheck);
    SetColumnReadOnly(0, TRUE);
    AdjustLayout();
}

void CBralSteuGrid01::ExchangeData(BOOL save) {
    if (!m_pData || !IsInitialised()) return;
    int* const fields[] = {&m_pData->steu.skizze2d, &m_pData->steu.skizze3d, &m_pData->bewe.bewe_aus};
    if (save) {
        bool differs = false;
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

void CBralSteuGrid01::OnCheckChanged(int, int) { ExchangeData(TRUE); }

// --- the page ---------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CBralSteuDlg, CDlgBaseBral)

CBralSteuDlg::CBralSteuDlg(CWnd* parent) : CDlgBaseBral(IDD, parent) { registerTemplate(); }

void CBralSteuDlg::DoDataExchange(CDataExchange* dx) {
    CDlgBaseBral::DoDataExchange(dx);
    DDX_Control(dx, kGrid, m_grid);
    DDX_Radio(dx, kCodeEc2, m_nRadio);
}

BOOL CBralSteuDlg::OnInitDialog() {
    CDlgBaseBral::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_bral", "BralSteu", m_hWnd);
    AttachGrid(&m_grid, m_pData);
    if (auto* countries = dynamic_cast<CComboBox*>(GetDlgItem(kCountry))) {
        countries->ResetContent();
        countries->AddString(translate("Deutschland").c_str());
        countries->SetCurSel(0);
    }
    if (CWnd* sia = GetDlgItem(kCodeSia)) sia->EnableWindow(FALSE);
    return FALSE;
}

BOOL CBralSteuDlg::ExchangePage(BOOL save) {
    if (!m_hWnd) return FALSE;
    m_grid.ExchangeData(save);
    if (!m_pData) return UpdateData(save);
    const int before = m_pData->m_norm;
    const BOOL result = ExchangeRadioValue(save, &m_pData->m_norm, &m_nRadio, kCodes[0], kCodes[1], kCodes[2], kCodes[3]);
    if (!save && !isPageCode(m_pData->m_norm)) {
        m_nRadio = -1;
        UpdateData(FALSE);
    }
    if (save && m_pData->m_norm != before) codeChanged();
    return result;
}

void CBralSteuDlg::ShowPictures() {
    const int norm = m_pData ? m_pData->m_norm : -1;
    const struct {
        int id;
        int norm;
    } pictures[] = {{kPicDin, kNormDin1045_1}, {kPicEc2, kNormEc2}, {kPicSia, kNormSia262}, {kPicNaDe, kNormEc2De}};
    for (const auto& p : pictures)
        if (CWnd* picture = GetDlgItem(p.id)) picture->ShowWindow(p.norm == norm ? SW_SHOW : SW_HIDE);
}

void CBralSteuDlg::codeChanged() {
    ShowPictures();
    if (CWnd* country = GetDlgItem(kCountry)) country->EnableWindow(m_pData && HasNationalAnnex(DesignCodeOfNorm(m_pData->m_norm)));
    if (!m_pData) return;
    m_pData->InvalidateInputFingerprint();
    CBralData::BralMate& m = m_pData->mate;
    ValidateMaterialObjekt(m_pData->m_norm, "Beton", m.beton_konsole_gruppe, m.beton_konsole);
    ValidateMaterialObjekt(m_pData->m_norm, "Beton", m.beton_balken_gruppe, m.beton_balken);
    ValidateMaterialObjekt(m_pData->m_norm, "Stahl", "Betonstahl", m.betonstahl_konsole);
    ValidateMaterialObjekt(m_pData->m_norm, "Stahl", "Betonstahl", m.betonstahl_balken);
}

void CBralSteuDlg::RefreshFromData() {
    if (!m_hWnd) return;
    ExchangePage(FALSE);
    const int before = m_pData ? m_pData->m_norm : 0;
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
    dlg.DoModal();
}
