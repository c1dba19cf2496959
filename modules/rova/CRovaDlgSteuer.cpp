/*
 * Lets the user pick the design code, the kind of internal forces and the FB-102 option, and opens
 * three further dialogs. OnCommand sends each click to a handler, which reads the controls into
 * the members with UpdateData(TRUE) and stores them in the record with UpdateControls(TRUE).
 * Loading runs the other way: UpdateControls(FALSE) fills the members, and UpdateData(FALSE) must
 * follow to bring them to the controls. A confirmed change of the kind of forces also empties the
 * loads.
 */
#include "rova/CRovaDlgSteuer.h"

#include "dialogkit/CDlgAllg.h"
#include "lingora/lingora.h"
#include "rova/CRovaData.h"
#include "rova/CRovaDlgAusgabe.h"
#include "ui/CRovaExpoDlg.h"
#include "win/CButton.h"
#include "win/CComboBox.h"
#include "win/DialogBuilder.h"
#include "win/msgbox.h"

namespace {

std::string T(std::string_view german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_rova", "CRovaDlgSteuer", german);
}

using C = CRovaDlgSteuer;

CDesignCodeChooser::Ids chooserIds() {
    // France and Great Britain share the picture in the French colours.
    return {.buttons = {C::kCodeDin, C::kCodeEc2, C::kCodeSia, C::kCodeEc2Na},
            .country = C::kCountry,
            .pictures = {C::kPicDin, C::kPicEc2, C::kPicSia},
            .annexPictures = {C::kPicNaDe, C::kPicNaF, C::kPicNaF}};
}

void RegisterTemplate() {
    // The constructor calls this for each page object; once the template is registered, the later
    // calls end here.
    if (win::FindDialogTemplate(CRovaDlgSteuer::IDD)) return;
    win::DialogTemplate t = win::DialogBuilder::Page(360, 200).Build();
    CDesignCodeChooser::AddToTemplate(t, chooserIds(), CDesignCodeChooser::Layout{});
    // The three radio buttons must stay in this order with WS_GROUP on the first one only:
    // DDX_Radio numbers them 0, 1, 2 from there, and m_nForces and the stored "Belastungsart" use
    // these numbers. The WS_GROUP of "Allgemeines" ends the group.
    t.items.insert(t.items.end(), {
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
    });
    win::RegisterDialogTemplate(AfxGetResourceHandle(), CRovaDlgSteuer::IDD, std::move(t));
}

}  // namespace

IMPLEMENT_DYNAMIC(CRovaDlgSteuer, CDlgBase)

CRovaDlgSteuer::CRovaDlgSteuer(CWnd* parent) : CDlgBase(IDD, parent), m_codes(chooserIds()) { RegisterTemplate(); }

CRovaDlgSteuer::~CRovaDlgSteuer() = default;

// Another type of object leaves m_pData null, and the methods that use the record then return or
// skip that step.
void CRovaDlgSteuer::AttachData(CBaseData* data) { m_pData = dynamic_cast<CRovaData*>(data); }

void CRovaDlgSteuer::DoDataExchange(CDataExchange* dx) {
    CDlgBase::DoDataExchange(dx);
    m_codes.DoDataExchange(dx);
    DDX_Check(dx, kFb102, m_bFb102);
    DDX_Radio(dx, kForcesCharacteristic, m_nForces);
}

BOOL CRovaDlgSteuer::OnInitDialog() {
    CDlgBase::OnInitDialog();
    m_codes.Attach(this, {"Deutschland", "Frankreich", "Großbritannien"});
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_rova", "CRovaDlgSteuer", m_hWnd);
    // The members have to be filled before UpdateData(FALSE), or the controls would show the
    // constructor's defaults instead of the record.
    UpdateControls(FALSE);
    UpdateData(FALSE);
    return TRUE;
}

BOOL CRovaDlgSteuer::PreTranslateMessage(MSG* msg) {
    // The key is changed in the message itself before the base class sees it, so Enter does not
    // press the default button.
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

void CRovaDlgSteuer::ShowCode() {
    // Without a window there is nothing to show; UpdateControls can still load and store.
    if (!m_hWnd) return;
    m_codes.ShowChoice();
    auto show = [this](int id, bool visible) {
        if (CWnd* c = GetDlgItem(id)) c->ShowWindow(visible ? SW_SHOW : SW_HIDE);
    };
    const bool din = m_codes.ChosenButton() == DesignCode::Din1045_1;
    show(kFb102, din);
    show(kForcesFb102, din);
    show(kExposure, din);
    // In the order of the buttons.
    const char* design[] = {"design Schnittgrößen gem. DIN 1045-1", "design Schnittgrößen gem. EC2",
                            "design Schnittgrößen gem. SIA 262", "design Schnittgrößen gem. EC2 NA"};
    // Outside 0 to 3 there is no text to pick, so the radio button keeps the one it has. Button 2,
    // for example, gives the text for SIA 262.
    if (m_codes.m_button >= 0 && m_codes.m_button < 4)
        if (CWnd* c = GetDlgItem(kForcesDesign)) c->SetWindowText(T(design[m_codes.m_button]).c_str());
}

void CRovaDlgSteuer::UpdateControls(BOOL bSave) {
    if (!m_pData) return;
    if (!bSave) {
        m_codes.m_country = 0;
        m_codes.Choose(m_pData->rec.ein.m_Norm);
        m_nForces = m_pData->rec.ein.m_Belastungsart;
        m_bFb102 = m_pData->rec.ein.m_Nachweis_FB102;
        // The page shows what storing would show for the stored code.
        ShowCode();
        return;
    }
    ShowCode();
    // A code without a button (DIN 1045 of older positions) stays as stored.
    if (const DesignCode chosen = m_codes.Chosen(); chosen != DesignCode::Unknown) m_pData->rec.ein.m_Norm = chosen;
    // The FB-102 check exists only beside DIN 1045-1, so any other code stores 0, whatever the box
    // held.
    if (m_codes.ChosenButton() != DesignCode::Din1045_1) m_bFb102 = 0;
    m_pData->rec.ein.m_Nachweis_FB102 = m_bFb102;
    m_pData->rec.ein.m_Belastungsart = m_nForces;
}

// Reads the controls first, so that writing back changes only the FB-102 choices. Forces of kind 2
// (design by FB-102) become 0 (characteristic), because ShowCode hides that button for other
// codes; kinds 0 and 1 stay.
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

// One path serves the three codes, as UpdateData reads the chosen button from the controls and the
// handler need not know it.
void CRovaDlgSteuer::OnCodeSia() { OnCodeEc2(); }

void CRovaDlgSteuer::OnCodeEc2Na() { OnCodeEc2(); }

void CRovaDlgSteuer::OnFb102() {
    UpdateData(TRUE);
    if (m_bFb102 && m_codes.ChosenButton() == DesignCode::Ec2) ClearFb102();
    UpdateData(TRUE);
    UpdateControls(TRUE);
}

void CRovaDlgSteuer::OnForces() {
    // A click changes the control only; until UpdateData the member still holds the former kind. A
    // click on the second button with 0 stored gives before = 0 and m_nForces = 1.
    const int before = m_nForces;
    UpdateData(TRUE);
    if (m_nForces == before) return;
    // Loads given in one kind are no loads of the other: they go, but only
    // when the engineer agrees; Return keeps them. Without any nothing is
    // lost, and nothing is asked.
    const bool anyLoad = m_pData && (!m_pData->rec.ein.m_GridLastdaten.empty() ||
                                     !m_pData->rec.ein.m_RovaLastdaten.empty() || !m_pData->rec.ein.m_Formel.empty());
    if (anyLoad &&
        AfxMessageBox(T("Achtung: Wenn Sie die Art der Schnittgrößen ändern werden alle Lastdaten gelöscht!"),
                      MB_OKCANCEL | MB_ICONWARNING | MB_DEFBUTTON2) != IDOK) {
        // Both the member and the radio button go back; the record has not been touched yet.
        m_nForces = before;
        UpdateData(FALSE);
        return;
    }
    // The new kind is stored first, so that the callback at the end of EmptyLoads already finds it
    // in the record.
    UpdateControls(TRUE);
    EmptyLoads();
}

// The load lists, their counts and the results go together, so that no count outlives its list.
// The callback comes last because the grids it reloads must find the record already empty.
void CRovaDlgSteuer::EmptyLoads() {
    if (!m_pData) return;
    m_pData->rec.ein.m_GridLastdaten.clear();
    m_pData->rec.ein.m_RovaLastdaten.clear();
    m_pData->rec.ein.m_Formel.clear();
    m_pData->rec.ein.m_Name.clear();
    m_pData->rec.ein.m_Typ.clear();
    m_pData->rec.ein.m_Aktiv.clear();
    m_pData->rec.ein.m_nKollektive = 0;
    m_pData->m_lkData.results.clear();
    m_pData->rec.ein.m_nLastfaelle = 0;
    if (m_onLoadsEmptied) m_onLoadsEmptied();
}

void CRovaDlgSteuer::OnCountryChange() {
    UpdateData(TRUE);
    // Only country 0 gets past this point: 1 or 2 is reported, set back to 0 and shown so before
    // anything is stored.
    if (m_codes.m_country > 0) {
        AfxMessageBox(T("Nationales Anwendungsdokument in Vorbereitung.\nLändercode wird auf Deutschland gesetzt."),
                      MB_OK);
        m_codes.m_country = 0;
        UpdateData(FALSE);
    }
    UpdateData(TRUE);
    UpdateControls(TRUE);
}

void CRovaDlgSteuer::OnExposureClasses() {
    if (!m_pData) return;
    CRovaExpoDlg dlg(this);
    // The dialog is given the address of the record's own exposure classes, so nothing is copied
    // back here.
    dlg.AttachRecord(&m_pData->rec.kept.m_expositionsKlassen, m_pData->Code());
    dlg.DoModal();
}

void CRovaDlgSteuer::OnOutputControl() {
    if (!m_pData) return;
    CRovaDlgAusgabe dlg(this);
    dlg.m_pData = m_pData;
    dlg.CopyFrom(*m_pData);
    // The dialog works on its own values; they reach the record only on OK.
    if (dlg.DoModal() == IDOK) dlg.CopyTo(*m_pData);
}

void CRovaDlgSteuer::OnGeneral() {
    if (!m_pData) return;
    CDlgAllg dlg(this);
    dlg.m_pData = m_pData;
    dlg.DoModal();
}
