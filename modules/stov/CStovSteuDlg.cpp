#include "stov/CStovSteuDlg.h"

#include "dialogkit/CDlgAllg.h"
#include "dialogs/CDlgImportVal.h"
#include "helpers/DesignCodes.h"
#include "lingora/lingora.h"
#include "materials/MaterialReference.h"
#include "stov/CStovGebrDlg.h"
#include "stov/StovText.h"
#include "ui/DesignCodePictures.h"
#include "win/CStatic.h"

namespace {

// Template 8514: the codes with the country list and the pictures, then
// the three groups of buttons.
void registerTemplate() {
    if (win::FindDialogTemplate(CStovSteuDlg::IDD)) return;
    RegisterDesignCodePictures();
    win::DialogTemplate t;
    t.caption = "";
    t.style = WS_CHILD | DS_CONTROL | DS_SETFONT;
    t.fontFace = "MS Sans Serif";
    t.fontPointSize = 8;
    t.cx = 360;
    t.cy = 170;
    using C = CStovSteuDlg;
    t.items = {
        win::GroupBox("Vorschrift", C::kVorschrift, 7, 7, 200, 92),
        win::AutoRadioButton("DIN EN 1992", C::kCodeEc2, 14, 19, 100, 10, WS_GROUP | WS_TABSTOP),
        win::AutoRadioButton("DIN 1045 - 1", C::kCodeDin, 14, 32, 100, 10),
        win::AutoRadioButton("SIA 262", C::kCodeSia, 14, 45, 100, 10),
        win::AutoRadioButton("DIN EN 1992 /NA", C::kCodeEc2Na, 14, 58, 100, 10),
        win::ComboBox(C::kCountry, 24, 72, 90, 60, CBS_DROPDOWNLIST | WS_TABSTOP | WS_GROUP),
        win::Picture(kDesignCodeBmpDin, C::kPicDin, 140, 19, 50, 50),
        win::Picture(kDesignCodeBmpEc2, C::kPicEc2, 140, 19, 50, 50),
        win::Picture(kDesignCodeBmpSia, C::kPicSia, 140, 19, 50, 50),
        win::Picture(kDesignCodeBmpNaDe, C::kPicNaDe, 140, 19, 50, 50),
        win::Picture(kDesignCodeBmpNaF, C::kPicNaF, 140, 19, 50, 50),
        win::Picture(kDesignCodeBmpDin, C::kPicNaGb, 140, 19, 50, 50),
        win::GroupBox("Ausgabesteuerung", IDC_STATIC, 214, 7, 140, 30),
        win::PushButton("Allgemeines", C::kAllgemeines, 221, 18, 70, 14, WS_TABSTOP | WS_GROUP),
        win::GroupBox("Dauerhaftigkeit", C::kDauerhaftigkeit, 214, 40, 140, 30),
        win::PushButton("Rissesicherheit", C::kRissesicherheit, 221, 51, 70, 14),
        win::GroupBox("Lasten", IDC_STATIC, 214, 73, 140, 30),
        win::PushButton("Lastübernahme", C::kLastuebernahme, 221, 84, 70, 14),
    };
    win::RegisterDialogTemplate(AfxGetResourceHandle(), CStovSteuDlg::IDD, std::move(t));
}

}  // namespace

IMPLEMENT_DYNAMIC(CStovSteuDlg, CDlgBaseStov)

CStovSteuDlg::CStovSteuDlg(CWnd* parent) : CDlgBaseStov(IDD, parent) { registerTemplate(); }

BOOL CStovSteuDlg::OnInitDialog() {
    CDlgBaseStov::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_stov", "StovSteu", m_hWnd);
    return FALSE;
}

void CStovSteuDlg::DoDataExchange(CDataExchange* dx) {
    CDlgBaseStov::DoDataExchange(dx);
    if (m_pCountryKey) m_nCountry = m_countries.GetComboIndexByKey(*m_pCountryKey, -1);
    DDX_Radio(dx, kCodeEc2, m_nRadio);
    DDX_CBIndex(dx, kCountry, m_nCountry);
}

BOOL CStovSteuDlg::ExchangeControls(BOOL save) {
    UpdateData(save);
    // A country is written only when one is chosen: an unknown one stays.
    if (save && m_pCountryKey && m_nCountry >= 0) *m_pCountryKey = m_countries.GetKeyByComboIndex(m_nCountry, -1);
    BOOL result = TRUE;
    if (m_pData) {
        result = ExchangeRadioValue(save, &m_pData->m_lkNorm, &m_nRadio, 3, 0, 2, 3);
        ExchangeRadioValue(save, &m_pData->m_norm, &m_nRadio, kNormEc2, kNormDin1045_1, kNormSia262, kNormEc2De);
        if (save) m_pData->SetLoadNorm();
    }
    if (CWnd* country = GetDlgItem(kCountry)) country->EnableWindow(m_pData && HasNationalAnnex(DesignCodeOfNorm(m_pData->m_norm)));
    return result;
}

void CStovSteuDlg::ShowPictures() {
    const NormCode norm = m_pData ? m_pData->m_norm : kUnknownNormCode;
    const bool annex = HasNationalAnnex(DesignCodeOfNorm(norm));
    const int country = m_pData ? m_pData->m_countryCode : -1;
    const struct {
        int id;
        bool shown;
    } pictures[] = {
        {kPicDin, norm == kNormDin1045_1},
        {kPicEc2, norm == kNormEc2},
        {kPicSia, norm == kNormSia262},
        {kPicNaDe, annex && country == 0},
        {kPicNaF, annex && country == 1},
        {kPicNaGb, annex && country == 2},
    };
    for (const auto& p : pictures)
        if (CWnd* picture = GetDlgItem(p.id)) picture->ShowWindow(p.shown ? SW_SHOW : SW_HIDE);
}

void CStovSteuDlg::PrepareForDocument() {
    if (!m_pData) return;
    m_pCountryKey = &m_pData->m_countryCode;
    m_countries.Clear();
    m_countries.Add(0, StovTranslate("StovSteu", "Deutschland"));
    m_countries.FillComboBox(GetDlgItem(kCountry), -1);
    ExchangeControls(FALSE);
    ShowPictures();
    m_pData->Redraw(0);
}

void CStovSteuDlg::OnCodeChanged() {
    ExchangeControls(TRUE);
    ShowPictures();
    if (!m_pData) return;
    m_pData->InvalidateInputFingerprint();
    CStovData::StovMate& m = m_pData->m_mate;
    ValidateMaterialObjekt(m_pData->m_norm, "Beton", m.beton_lauf_gruppe, m.beton_lauf);
    ValidateMaterialObjekt(m_pData->m_norm, "Beton", m.beton_pode_gruppe, m.beton_pode);
    ValidateMaterialObjekt(m_pData->m_norm, "Stahl", "Betonstahl", m.betonstahl_lauf);
    ValidateMaterialObjekt(m_pData->m_norm, "Stahl", "Betonstahl", m.betonstahl_pode);
}

BOOL CStovSteuDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == CBN_SELCHANGE && id == kCountry) {
        OnCodeChanged();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (id) {
            case kCodeEc2:
            case kCodeDin:
            case kCodeSia:
            case kCodeEc2Na: OnCodeChanged(); return TRUE;
            case kAllgemeines: OnAllgemeines(); return TRUE;
            case kRissesicherheit: OnRissesicherheit(); return TRUE;
            case kLastuebernahme: OnLastuebernahme(); return TRUE;
            default: break;
        }
    }
    return CDlgBaseStov::OnCommand(wParam, lParam);
}

void CStovSteuDlg::OnAllgemeines() {
    if (!m_pData) return;
    CDlgAllg dlg;
    dlg.m_pData = m_pData;
    dlg.DoModal();
}

void CStovSteuDlg::OnRissesicherheit() {
    if (!m_pData) return;
    CStovGebrDlg dlg(this);
    dlg.m_pData = m_pData;
    dlg.DoModal();
}

void CStovSteuDlg::OnLastuebernahme() {
    if (!m_pData) return;
    ExchangeControls(TRUE);
    CDlgImportVal dlg;
    dlg.data = m_pData;
    if (dlg.DoModal() != IDOK) return;
    if (StovMainDialog* main = m_pData->m_pMainDlg) {
        main->UpdateVariablePage(FALSE);
        main->UpdateVariablePage(TRUE);
    }
    ExchangeControls(FALSE);
    if (StovMainDialog* main = m_pData->m_pMainDlg) {
        main->UpdateLaufPage(FALSE);
        main->UpdatePodePage(FALSE);
    }
    m_pData->Redraw(0);
}
