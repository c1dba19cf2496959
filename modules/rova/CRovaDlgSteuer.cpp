#include "rova/CRovaDlgSteuer.h"

#include "dialogkit/CDlgAllg.h"
#include "lingora/lingora.h"
#include "rova/CRovaData.h"
#include "rova/CRovaDlgAusgabe.h"
#include "ui/CRovaExpoDlg.h"
#include "ui/DesignCodePictures.h"
#include "win/CButton.h"
#include "win/CComboBox.h"
#include "win/msgbox.h"

namespace {

std::string T(std::string_view german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_rova", "CRovaDlgSteuer", german);
}

void RegisterTemplate() {
    if (win::FindDialogTemplate(CRovaDlgSteuer::IDD)) return;
    RegisterDesignCodePictures();
    win::DialogTemplate t;
    t.caption = "";
    t.style = WS_CHILD | DS_CONTROL | DS_SETFONT;
    t.fontFace = "MS Sans Serif";
    t.fontPointSize = 8;
    t.cx = 360;
    t.cy = 200;
    using C = CRovaDlgSteuer;
    t.items = {
        win::GroupBox("Vorschrift", IDC_STATIC, 7, 7, 190, 82),
        win::AutoRadioButton("DIN 1045-1", C::kCodeDin, 14, 19, 90, 10, WS_GROUP | WS_TABSTOP),
        win::AutoRadioButton("DIN EN 1992", C::kCodeEc2, 14, 33, 90, 10),
        win::AutoRadioButton("SIA 262", C::kCodeSia, 14, 47, 90, 10),
        win::AutoRadioButton("DIN EN 1992 / NA", C::kCodeEc2Na, 14, 61, 90, 10),
        win::ComboBox(C::kCountry, 24, 73, 80, 60, CBS_DROPDOWNLIST | WS_TABSTOP | WS_GROUP),
        win::Picture(C::kBmpDin, C::kPicDin, 130, 19, 50, 50),
        win::Picture(C::kBmpEc2, C::kPicEc2, 130, 19, 50, 50),
        win::Picture(C::kBmpSia, C::kPicSia, 130, 19, 50, 50),
        win::Picture(C::kBmpNaF, C::kPicNaF, 130, 19, 50, 50),
        win::Picture(C::kBmpNaDe, C::kPicNaDe, 130, 19, 50, 50),
        win::GroupBox("Normsteuerwerte", IDC_STATIC, 7, 94, 190, 44),
        win::PushButton("Expositionsklassen", C::kExposure, 14, 106, 100, 14, WS_TABSTOP | WS_GROUP),
        win::AutoCheckBox("Nachweise nach DIN FB-102", C::kFb102, 14, 123, 170, 10),
        win::GroupBox("Nachweise werden geführt mit ", IDC_STATIC, 204, 7, 150, 82),
        win::AutoRadioButton("charakteristischen Schnittgrößen", C::kForcesCharacteristic, 211, 19, 140, 20,
                             BS_MULTILINE | WS_GROUP | WS_TABSTOP),
        win::AutoRadioButton("design Schnittgrößen gem. DIN 1045-1", C::kForcesDesign, 211, 42, 140, 20,
                             BS_MULTILINE),
        win::AutoRadioButton("design Schnittgrößen gem. DIN FB-102", C::kForcesFb102, 211, 65, 140, 20,
                             BS_MULTILINE),
        win::GroupBox("Ausgabesteuerung", IDC_STATIC, 204, 94, 150, 44),
        win::PushButton("Allgemeines", C::kGeneral, 211, 106, 60, 14, WS_TABSTOP | WS_GROUP),
        win::PushButton("Ausgabesteuerung", C::kOutput, 276, 106, 70, 14),
    };
    win::RegisterDialogTemplate(AfxGetResourceHandle(), CRovaDlgSteuer::IDD, std::move(t));
}

}  // namespace

IMPLEMENT_DYNAMIC(CRovaDlgSteuer, CDlgBase)

CRovaDlgSteuer::CRovaDlgSteuer(CWnd* parent) : CDlgBase(IDD, parent) { RegisterTemplate(); }

CRovaDlgSteuer::~CRovaDlgSteuer() = default;

void CRovaDlgSteuer::AttachData(CBaseData* data) { m_pData = dynamic_cast<CRovaData*>(data); }

void CRovaDlgSteuer::DoDataExchange(CDataExchange* dx) {
    CDlgBase::DoDataExchange(dx);
    DDX_Radio(dx, kCodeDin, m_nCode);
    DDX_Check(dx, kFb102, m_bFb102);
    DDX_Radio(dx, kForcesCharacteristic, m_nForces);
    DDX_CBIndex(dx, kCountry, m_nCountry);
}

BOOL CRovaDlgSteuer::OnInitDialog() {
    CDlgBase::OnInitDialog();
    if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(kCountry))) {
        list->ResetContent();
        for (const char* country : {"Deutschland", "Frankreich", "Großbritannien"}) list->AddString(country);
    }
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_rova", "CRovaDlgSteuer", m_hWnd);
    UpdateControls(FALSE);
    UpdateData(FALSE);
    return TRUE;
}

BOOL CRovaDlgSteuer::PreTranslateMessage(MSG* msg) {
    if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) msg->wParam = VK_TAB;
    return CDlgBase::PreTranslateMessage(msg);
}

BOOL CRovaDlgSteuer::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == CBN_SELCHANGE && id == kCountry) {
        OnCountryChange();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (id) {
            case kCodeDin: OnCodeDin(); return TRUE;
            case kCodeEc2: OnCodeEc2(); return TRUE;
            case kCodeSia: OnCodeSia(); return TRUE;
            case kCodeEc2Na: OnCodeEc2Na(); return TRUE;
            case kFb102: OnFb102(); return TRUE;
            case kForcesCharacteristic:
            case kForcesDesign:
            case kForcesFb102: OnForces(); return TRUE;
            case kExposure: OnExposureClasses(); return TRUE;
            case kOutput: OnOutputControl(); return TRUE;
            case kGeneral: OnGeneral(); return TRUE;
            default: break;
        }
    }
    return CDlgBase::OnCommand(wParam, lParam);
}

void CRovaDlgSteuer::ShowCode(int code, int country) {
    if (!m_hWnd) return;
    auto show = [this](int id, bool visible) {
        if (CWnd* c = GetDlgItem(id)) c->ShowWindow(visible ? SW_SHOW : SW_HIDE);
    };
    show(kPicNaDe, code == kChoiceNa && country == 0);
    show(kPicNaF, code == kChoiceNa && country != 0);
    show(kPicDin, code == kChoiceDin1045_1);
    show(kPicEc2, code == kChoiceEc2);
    show(kPicSia, code == kChoiceSia262);
    show(kFb102, code == kChoiceDin1045_1);
    show(kForcesFb102, code == kChoiceDin1045_1);
    show(kExposure, code == kChoiceDin1045_1);
    const char* design[] = {"design Schnittgrößen gem. DIN 1045-1", "design Schnittgrößen gem. EC2",
                            "design Schnittgrößen gem. SIA 262", "design Schnittgrößen gem. EC2 NA"};
    if (code >= kChoiceDin1045_1 && code <= kChoiceNa)
        if (CWnd* c = GetDlgItem(kForcesDesign)) c->SetWindowText(T(design[code]).c_str());
    if (CWnd* c = GetDlgItem(kCountry)) c->EnableWindow(code == kChoiceNa);
}

void CRovaDlgSteuer::UpdateControls(BOOL bSave) {
    if (!m_pData) return;
    if (!bSave) {
        const int norm = RovaNumberOf(m_pData->m_Norm);
        m_nCode = norm < kNormNa ? norm : kChoiceNa;
        m_nCountry = norm < kNormNa ? 0 : norm - kNormNa;
        m_nForces = m_pData->m_Belastungsart;
        m_bFb102 = m_pData->m_Nachweis_FB102;
        // The page shows what storing would show for the stored code.
        ShowCode(m_nCode, m_nCountry);
        return;
    }
    ShowCode(m_nCode, m_nCountry);
    m_pData->m_Norm = RovaCodeOf(m_nCode == kChoiceNa ? kNormNa + m_nCountry : m_nCode);
    if (m_nCode != kChoiceDin1045_1) m_bFb102 = 0;
    m_pData->m_Nachweis_FB102 = m_bFb102;
    m_pData->m_Belastungsart = m_nForces;
}

void CRovaDlgSteuer::ClearFb102() {
    UpdateData(TRUE);
    m_bFb102 = 0;
    if (m_nForces == 2) m_nForces = 0;
    UpdateData(FALSE);
}

void CRovaDlgSteuer::OnCodeDin() {
    UpdateData(TRUE);
    UpdateControls(TRUE);
}

void CRovaDlgSteuer::OnCodeEc2() {
    ClearFb102();
    UpdateData(TRUE);
    UpdateControls(TRUE);
}

void CRovaDlgSteuer::OnCodeSia() { OnCodeEc2(); }

void CRovaDlgSteuer::OnCodeEc2Na() { OnCodeEc2(); }

void CRovaDlgSteuer::OnFb102() {
    UpdateData(TRUE);
    if (m_bFb102 && m_nCode == kChoiceEc2) ClearFb102();
    UpdateData(TRUE);
    UpdateControls(TRUE);
}

void CRovaDlgSteuer::OnForces() {
    const int before = m_nForces;
    UpdateData(TRUE);
    if (m_nForces == before) return;
    // Loads given in one kind are no loads of the other: they go, but only
    // when the engineer agrees.
    if (AfxMessageBox(T("Achtung: Wenn Sie die Art der Schnittgrößen ändern werden alle Lastdaten gelöscht!"),
                      MB_OKCANCEL | MB_ICONWARNING) != IDOK) {
        m_nForces = before;
        UpdateData(FALSE);
        return;
    }
    UpdateControls(TRUE);
    EmptyLoads();
}

void CRovaDlgSteuer::EmptyLoads() {
    if (!m_pData) return;
    m_pData->m_GridLastdaten.clear();
    m_pData->m_RovaLastdaten.clear();
    m_pData->m_Formel.clear();
    m_pData->m_Name.clear();
    m_pData->m_Typ.clear();
    m_pData->m_Aktiv.clear();
    m_pData->m_nKollektive = 0;
    m_pData->m_lkData.results.clear();
    m_pData->m_nLastfaelle = 0;
    if (m_onLoadsEmptied) m_onLoadsEmptied();
}

void CRovaDlgSteuer::OnCountryChange() {
    UpdateData(TRUE);
    if (m_nCountry > 0) {
        AfxMessageBox(T("Nationales Anwendungsdokument in Vorbereitung.\nLändercode wird auf Deutschland gesetzt."),
                      MB_OK);
        m_nCountry = 0;
        UpdateData(FALSE);
    }
    UpdateData(TRUE);
    UpdateControls(TRUE);
}

void CRovaDlgSteuer::OnExposureClasses() {
    if (!m_pData) return;
    CRovaExpoDlg dlg(this);
    dlg.AttachRecord(&m_pData->m_expositionsKlassen, m_pData->Code());
    dlg.DoModal();
}

void CRovaDlgSteuer::OnOutputControl() {
    if (!m_pData) return;
    CRovaDlgAusgabe dlg(this);
    dlg.m_pData = m_pData;
    dlg.CopyFrom(*m_pData);
    if (dlg.DoModal() == IDOK) dlg.CopyTo(*m_pData);
}

void CRovaDlgSteuer::OnGeneral() {
    if (!m_pData) return;
    CDlgAllg dlg(this);
    dlg.m_pData = m_pData;
    dlg.DoModal();
}
