/*
 * Lets the user choose the design code and the minimum restraint force, and opens the dialogs for
 * exposure classes and output settings. Values travel from the controls through m_codes and
 * m_bFmin to the data object: UpdateData covers the first step, ApplyCode the second. A change of
 * code or of exposure classes also recomputes the values derived from them. Each pass through
 * ApplyCode redraws both sketches.
 */
#include "lito/CLitoSteuerDlg.h"

#include "dialogkit/CDlgAllg.h"
#include "helpers/DesignCodes.h"
#include "lingora/lingora.h"
#include "lito/CLitoAusDlgs.h"
#include "lito/CLitoData.h"
#include "lito/CLitoSysGrids.h"
#include "ui/CRovaExpoDlg.h"
#include "win/CButton.h"
#include "win/CComboBox.h"
#include "win/CStatic.h"
#include "win/DialogBuilder.h"

IMPLEMENT_DYNAMIC(CLitoSteuerDlg, CDialog)

namespace {

using C = CLitoSteuerDlg;

// The page has no pictures of the annexes.
CDesignCodeChooser::Ids chooserIds() {
    return {.buttons = {C::kCodeDin, C::kCodeEc2, C::kCodeSia, C::kCodeEc2Na},
            .country = C::kCountry,
            .pictures = {C::kPicDin, C::kPicEc2, C::kPicSia}};
}

void RegisterTemplate() {
    if (win::FindDialogTemplate(CLitoSteuerDlg::IDD)) return;
    // Three groups side by side, narrow enough for the page beside the
    // preview on a screen 1280 pixels wide.
    win::DialogTemplate t = win::DialogBuilder::Page(534, 139).Build();
    // The chooser adds its own controls to the template under the same ids it is later constructed
    // with, so both take them from chooserIds.
    CDesignCodeChooser::AddToTemplate(t, chooserIds(), CDesignCodeChooser::Layout{});
    t.items.insert(t.items.end(), {
        win::GroupBox("Normsteuerwerte", IDC_STATIC, 204, 7, 166, 82),
        win::PushButton("Expositionsklassen", C::kExposure, 211, 19, 100, 14, WS_TABSTOP | WS_GROUP),
        win::AutoCheckBox("Mindestzwangsschnittgröße nach Norm berücksichtigen", C::kFmin, 211, 40, 152, 20,
                          BS_MULTILINE | WS_TABSTOP),
        win::GroupBox("Ausgabesteuerung", IDC_STATIC, 377, 7, 150, 82),
        win::PushButton("Allgemeines", C::kGeneral, 384, 19, 100, 14, WS_TABSTOP | WS_GROUP),
        win::PushButton("Numerischen Ausgabe", C::kNumeric, 384, 37, 100, 14),
        win::PushButton("Grafischen Ausgabe", C::kGraphic, 384, 55, 100, 14),
    });
    win::RegisterDialogTemplate(AfxGetResourceHandle(), C::IDD, std::move(t));
}

}  // namespace

// The template is registered in the body, after the base has received the id but before a window
// can be created from it.
CLitoSteuerDlg::CLitoSteuerDlg() : CDialog(IDD), m_codes(chooserIds(), {DesignCode::Din1045_1}) { RegisterTemplate(); }

CLitoSteuerDlg::~CLitoSteuerDlg() = default;

void CLitoSteuerDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    m_codes.DoDataExchange(dx);
    DDX_Check(dx, kFmin, m_bFmin);
}

BOOL CLitoSteuerDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_codes.Attach(this, {"Deutschland"});
    // "Deutschland" is the only entry given to the list, so index 0 selects it.
    if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(kCountry))) list->SetCurSel(0);
    m_codes.ShowChoice();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_lito", "CLitoSteuerDlg", m_hWnd);
    return TRUE;
}

BOOL CLitoSteuerDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
            case kCodeDin:
            case kCodeEc2:
            case kCodeSia:
            case kCodeEc2Na:
                // The code chosen anew is the one calculated.
                if (m_pData) m_pData->ChosenAnew(CLitoData::Stored::Norm);
                // The choice is reported to the data object first, before the exchange stores the
                // new code and derives values from it.
                ExchangeData(TRUE);
                return TRUE;
            case kFmin: ExchangeData(TRUE); return TRUE;
            case kGeneral: OnGeneral(); return TRUE;
            case kNumeric: OnNumericOutput(); return TRUE;
            case kGraphic: OnGraphicOutput(); return TRUE;
            case kExposure: OnExposureClasses(); return TRUE;
            default: break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

// Showing ends with a write-back as well. ApplyCode(FALSE) has just loaded the members from the
// data, so the final ApplyCode(TRUE) normally finds the code unchanged and derives nothing.
void CLitoSteuerDlg::ExchangeData(BOOL save) {
    if (!m_pData) return;
    if (save) {
        if (m_hWnd) UpdateData(TRUE);
    } else {
        ApplyCode(FALSE);
        if (m_hWnd) UpdateData(FALSE);
    }
    ApplyCode(TRUE);
}

void CLitoSteuerDlg::ApplyCode(BOOL apply) {
    if (!m_pData) return;
    if (apply) {
        // A code without a button stays as stored.
        if (const DesignCode chosen = m_codes.Chosen(); chosen != DesignCode::Unknown) {
            if (m_hWnd) m_codes.ShowChoice();
            // The old code is kept for comparison, so that merely showing the page or ticking
            // kFmin does not recompute derived values. Going from DIN to EC2 makes the two differ
            // and starts the derivation.
            const DesignCode before = m_pData->m_nNorm;
            m_pData->m_nNorm = chosen;
            // Another code: the values the system page derives follow it.
            if (m_pData->m_nNorm != before) LitoDeriveAfterChange(*m_pData, true);
        }
        // Stored even when no code is chosen, as the tick box does not depend on the code.
        m_pData->m_rissBem.ein.bFmin = m_bFmin;
    } else {
        m_codes.Choose(m_pData->m_nNorm);
        m_bFmin = m_pData->m_rissBem.ein.bFmin;
    }
    m_pData->Draw2D(FALSE);
    m_pData->Draw3D(TRUE);
}

void CLitoSteuerDlg::OnGeneral() {
    if (!m_pData) return;
    CDlgAllg dlg;
    dlg.m_pData = m_pData;
    dlg.DoModal();
}

void CLitoSteuerDlg::OnNumericOutput() {
    if (!m_pData) return;
    CLitoAusNum dlg(m_pData);
    dlg.DoModal();
}

void CLitoSteuerDlg::OnGraphicOutput() {
    if (!m_pData) return;
    CLitoAusGraf dlg(m_pData);
    dlg.DoModal();
}

void CLitoSteuerDlg::OnExposureClasses() {
    if (!m_pData) return;
    CLitoExpoDlg dlg(this);
    // The dialog is given the address of the data object's own record, together with the code now
    // in force, so the data object has to outlive the dialog.
    dlg.AttachRecord(&m_pData->m_expositionsKlassen, m_pData->m_nNorm);
    // Other exposure classes: the nominal cover and the permissible crack width follow them.
    if (dlg.DoModal() == IDOK) LitoDeriveAfterChange(*m_pData, true);
}
