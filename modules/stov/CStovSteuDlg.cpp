/*
 * Runs the page on which the design code and national annex of a position are chosen.
 * PrepareForDocument binds the page to the data and fills the country list; from then on
 * ExchangeControls carries the choice in both directions. A click on a code or a new country saves
 * first, then updates the picture from the data and checks the materials. The remaining buttons
 * open modal dialogs on the same data object.
 */
#include "stov/CStovSteuDlg.h"

#include "dialogkit/CDlgAllg.h"
#include "dialogs/CDlgImportVal.h"
#include "lingora/lingora.h"
#include "stov/CStovGebrDlg.h"
#include "stov/StovText.h"
#include "win/CStatic.h"
#include "win/DialogBuilder.h"

namespace {

using C = CStovSteuDlg;

CDesignCodeChooser::Ids chooserIds() {
    // The buttons do not follow the numeric order of their ids: kCodeDin (25544) stands before
    // kCodeEc2 (25543). The pictures are listed in the same order, DIN, EC2, SIA.
    return {.group = C::kVorschrift, .buttons = {C::kCodeDin, C::kCodeEc2, C::kCodeSia, C::kCodeEc2Na},
            .country = C::kCountry,
            .pictures = {C::kPicDin, C::kPicEc2, C::kPicSia},
            .annexPictures = {C::kPicNaDe, C::kPicNaF, C::kPicNaGb}};
}

// Template 8514: the codes with the country list and the pictures, then
// the three groups of buttons.
void registerTemplate() {
    if (win::FindDialogTemplate(CStovSteuDlg::IDD)) return;
    win::DialogTemplate t = win::DialogBuilder::Page(360, 170).Build();
    CDesignCodeChooser::Layout at{.cx = 200, .cy = 92, .step = 13, .buttonCx = 100, .pictureX = 140};
    CDesignCodeChooser::AddToTemplate(t, chooserIds(), at);
    t.items.insert(t.items.end(), {
        win::GroupBox("Ausgabesteuerung", IDC_STATIC, 214, 7, 140, 30),
        win::PushButton("Allgemeines", C::kAllgemeines, 221, 18, 70, 14, WS_TABSTOP | WS_GROUP),
        win::GroupBox("Dauerhaftigkeit", C::kDauerhaftigkeit, 214, 40, 140, 30),
        win::PushButton("Rissesicherheit", C::kRissesicherheit, 221, 51, 70, 14),
        win::GroupBox("Lasten", IDC_STATIC, 214, 73, 140, 30),
        win::PushButton("Lastübernahme", C::kLastuebernahme, 221, 84, 70, 14),
    });
    win::RegisterDialogTemplate(AfxGetResourceHandle(), CStovSteuDlg::IDD, std::move(t));
}

}  // namespace

IMPLEMENT_DYNAMIC(CStovSteuDlg, CDlgBaseStov)

CStovSteuDlg::CStovSteuDlg(CWnd* parent) : CDlgBaseStov(IDD, parent), m_codes(chooserIds()) { registerTemplate(); }

BOOL CStovSteuDlg::OnInitDialog() {
    CDlgBaseStov::OnInitDialog();
    m_codes.Attach(this, {});
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_stov", "StovSteu", m_hWnd);
    return FALSE;
}

void CStovSteuDlg::DoDataExchange(CDataExchange* dx) {
    CDlgBaseStov::DoDataExchange(dx);
    // Before a document is bound there is no key to look up. A stored country missing from the
    // list gives index -1, which ExchangeControls takes as no choice.
    if (m_pCountryKey) m_codes.m_country = m_countries.GetComboIndexByKey(*m_pCountryKey, -1);
    m_codes.DoDataExchange(dx);
}

BOOL CStovSteuDlg::ExchangeControls(BOOL save) {
    // The button is chosen before UpdateData, so that the exchange shows the code now stored.
    if (!save && m_pData) m_codes.Choose(m_pData->m_norm.Code());
    const BOOL result = UpdateData(save);
    // A country is written only when one is chosen: an unknown one stays.
    if (save && m_pCountryKey && m_codes.m_country >= 0)
        *m_pCountryKey = m_countries.GetKeyByComboIndex(m_codes.m_country, -1);
    // A code is written only when one is chosen: one the page does not offer stays.
    const DesignCode chosen = m_codes.ChosenButton();
    if (save && m_pData && chosen != DesignCode::Unknown) {
        // The code and its load-combination code are set together, and before SetLoadNorm, which
        // passes the latter on.
        m_pData->m_norm = DocumentCode(chosen);
        m_pData->m_lkNorm = LoadCombinationCodeOf(chosen);
        m_pData->SetLoadNorm();
    }
    // Tested on the data's code after any save, so choosing the annex enables the list at once and
    // leaving it disables the list again.
    if (CWnd* country = GetDlgItem(kCountry)) country->EnableWindow(m_pData && IsGermanAnnex(m_pData->m_norm.Code()));
    return result;
}

void CStovSteuDlg::ShowPictures() {
    // The data's code; for the annex the picture of the stored country.
    m_codes.Choose(m_pData ? m_pData->m_norm.Code() : DesignCode::Unknown);
    if (m_pData) m_codes.m_country = m_pData->m_countryCode;
    m_codes.ShowChoice();
}

void CStovSteuDlg::PrepareForDocument() {
    if (!m_pData) return;
    // The key must be bound and the list filled before ExchangeControls, whose exchange looks up
    // the combo index of the stored country.
    m_pCountryKey = &m_pData->m_countryCode;
    m_countries.Clear();
    m_countries.Add(0, StovTranslate("StovSteu", "Deutschland"));
    m_countries.FillComboBox(GetDlgItem(kCountry), -1);
    ExchangeControls(FALSE);
    ShowPictures();
    m_pData->Redraw(0);
}

void CStovSteuDlg::OnCodeChanged() {
    // The save comes first because ShowPictures and the material check work from the code in the
    // data, not from the buttons.
    ExchangeControls(TRUE);
    ShowPictures();
    if (!m_pData) return;
    m_pData->InvalidateInputFingerprint();
    m_pData->ValidateMaterials();
}

BOOL CStovSteuDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    // A new country takes the same path as a new code, because the picture depends on both.
    if (HIWORD(wParam) == CBN_SELCHANGE && id == kCountry) {
        OnCodeChanged();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED) {
        if (m_codes.IsButton(id)) {
            OnCodeChanged();
            return TRUE;
        }
        switch (id) {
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
    // The page's current choice goes into the data before the takeover dialog works on it.
    ExchangeControls(TRUE);
    CDlgImportVal dlg;
    dlg.data = m_pData;
    if (dlg.DoModal() != IDOK) return;
    if (StovMainDialog* main = m_pData->m_pMainDlg) {
        // The variable page is first shown from the data and then read back; the other way round,
        // its old contents would be written to the data first.
        main->UpdateVariablePage(FALSE);
        main->UpdateVariablePage(TRUE);
    }
    ExchangeControls(FALSE);
    // The flights and landings pages are shown anew only after the variables have been exchanged,
    // and the redraw comes last.
    if (StovMainDialog* main = m_pData->m_pMainDlg) {
        main->UpdateLaufPage(FALSE);
        main->UpdatePodePage(FALSE);
    }
    m_pData->Redraw(0);
}
