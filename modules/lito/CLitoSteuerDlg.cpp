#include "lito/CLitoSteuerDlg.h"

#include <iterator>

#include "dialogkit/CDlgAllg.h"
#include "helpers/DesignCodes.h"
#include "lingora/lingora.h"
#include "lito/CLitoAusDlgs.h"
#include "lito/CLitoData.h"
#include "lito/CLitoSysGrids.h"
#include "ui/CRovaExpoDlg.h"
#include "ui/DesignCodePictures.h"
#include "win/CButton.h"
#include "win/CComboBox.h"
#include "win/CStatic.h"

IMPLEMENT_DYNAMIC(CLitoSteuerDlg, CDialog)

namespace {

// The design codes of the radio buttons 0 to 2.
constexpr DesignCode kChoiceCodes[] = {DesignCode::Din1045_1, DesignCode::Ec2, DesignCode::Sia262};

// The radio button of the record's code ("Norm", the kernel's number); -1,
// no button, for a code the page does not offer.
int ChoiceOfCode(DesignCode code) {
    for (int i = 0; i < static_cast<int>(std::size(kChoiceCodes)); ++i)
        if (kChoiceCodes[i] == code) return i;
    return -1;
}

void RegisterTemplate() {
    if (win::FindDialogTemplate(CLitoSteuerDlg::IDD)) return;
    RegisterDesignCodePictures();
    using C = CLitoSteuerDlg;
    win::DialogTemplate t;
    t.caption = "";
    t.style = WS_CHILD | DS_CONTROL | DS_SETFONT;
    t.fontFace = "MS Sans Serif";
    t.fontPointSize = 8;
    t.cx = 601;
    t.cy = 139;
    win::DialogItem ec2 = win::AutoRadioButton("DIN EN 1992", C::kCodeEc2, 14, 33, 90, 10);
    win::DialogItem sia = win::AutoRadioButton("SIA 262", C::kCodeSia, 14, 47, 90, 10);
    win::DialogItem na = win::AutoRadioButton("DIN EN 1992 / NA", C::kCodeEc2Na, 14, 61, 90, 10);
    win::DialogItem country = win::ComboBox(C::kCountry, 24, 73, 80, 60, CBS_DROPDOWNLIST | WS_TABSTOP | WS_GROUP);
    for (win::DialogItem* item : {&ec2, &sia, &na, &country}) item->style |= WS_DISABLED;
    t.items = {
        win::GroupBox("Vorschrift", IDC_STATIC, 7, 7, 190, 82),
        win::AutoRadioButton("DIN 1045-1", C::kCodeDin, 14, 19, 90, 10, WS_GROUP | WS_TABSTOP),
        ec2,
        sia,
        na,
        country,
        win::Picture(kDesignCodeBmpDin, C::kPicDin, 130, 19, 50, 50),
        win::Picture(kDesignCodeBmpEc2, C::kPicEc2, 130, 19, 50, 50),
        win::Picture(kDesignCodeBmpSia, C::kPicSia, 130, 19, 50, 50),
        win::GroupBox("Normsteuerwerte", IDC_STATIC, 204, 7, 190, 82),
        win::PushButton("Expositionsklassen", C::kExposure, 211, 19, 100, 14, WS_TABSTOP | WS_GROUP),
        win::AutoCheckBox("Mindestzwangsschnittgröße nach Norm berücksichtigen", C::kFmin, 211, 40, 170, 20,
                          BS_MULTILINE | WS_TABSTOP),
        win::GroupBox("Ausgabesteuerung", IDC_STATIC, 401, 7, 190, 82),
        win::PushButton("Allgemeines", C::kGeneral, 408, 19, 90, 14, WS_TABSTOP | WS_GROUP),
        win::PushButton("Numerischen Ausgabe", C::kNumeric, 408, 37, 90, 14),
        win::PushButton("Grafischen Ausgabe", C::kGraphic, 408, 55, 90, 14),
    };
    win::RegisterDialogTemplate(AfxGetResourceHandle(), C::IDD, std::move(t));
}

}  // namespace

CLitoSteuerDlg::CLitoSteuerDlg() : CDialog(IDD) { RegisterTemplate(); }

CLitoSteuerDlg::~CLitoSteuerDlg() = default;

void CLitoSteuerDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Radio(dx, kCodeDin, m_nCode);
    DDX_Check(dx, kFmin, m_bFmin);
}

BOOL CLitoSteuerDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(kCountry))) {
        list->ResetContent();
        list->AddString("Deutschland");
        list->SetCurSel(0);
    }
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_lito", "CLitoSteuerDlg", m_hWnd);
    return TRUE;
}

BOOL CLitoSteuerDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
            case kCodeDin:
            case kCodeEc2:
            case kCodeSia:
                // The code chosen anew is the one calculated.
                if (m_pData) m_pData->ChosenAnew(CLitoData::Stored::Norm);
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
        if (m_nCode >= 0 && m_nCode < static_cast<int>(std::size(kChoiceCodes))) {
            const int pictures[] = {kPicDin, kPicEc2, kPicSia};
            if (m_hWnd)
                for (int i = 0; i < 3; ++i)
                    if (CWnd* p = GetDlgItem(pictures[i])) p->ShowWindow(i == m_nCode ? SW_SHOW : SW_HIDE);
            const DesignCode before = m_pData->m_nNorm;
            m_pData->m_nNorm = kChoiceCodes[m_nCode];
            // Another code: the values the system page derives follow it.
            if (m_pData->m_nNorm != before) LitoDeriveAfterChange(*m_pData, true);
        }
        m_pData->m_rissBem.bFmin = m_bFmin;
    } else {
        m_nCode = ChoiceOfCode(m_pData->m_nNorm);
        m_bFmin = m_pData->m_rissBem.bFmin;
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
    CLitoExpoDlg dlg;
    dlg.AttachRecord(&m_pData->m_expositionsKlassen, m_pData->m_nNorm);
    // Other exposure classes: the nominal cover and the permissible crack width follow them.
    if (dlg.DoModal() == IDOK) LitoDeriveAfterChange(*m_pData, true);
}
