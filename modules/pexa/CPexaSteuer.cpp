#include "pexa/CPexaSteuer.h"

#include "dialogkit/CDlgAllg.h"
#include "lingora/lingora.h"
#include "pexa/CAusgabeSteuerung.h"
#include "pexa/CPexaData.h"
#include "ui/DesignCodePictures.h"
#include "win/CComboBox.h"
#include "win/CStatic.h"
#include "win/msgbox.h"

IMPLEMENT_DYNAMIC(CPexaSteuer, CDialog)

namespace {

constexpr const char* kContext = "CPexaSteuer";

std::string translate(const char* german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_pexa", kContext, german);
}

void registerTemplate() {
    if (win::FindDialogTemplate(CPexaSteuer::IDD)) return;
    RegisterDesignCodePictures();
    using P = CPexaSteuer;
    win::DialogTemplate t;
    t.cx = 400;
    t.cy = 230;
    t.style = WS_CHILD | DS_CONTROL | DS_SETFONT;
    t.fontFace = "MS Sans Serif";
    t.items = {
        win::GroupBox("Norm", IDC_STATIC, 7, 7, 180, 92, WS_GROUP),
        win::AutoRadioButton("DIN 1045-1", P::kNormId, 15, 20, 160, 10, WS_GROUP | WS_TABSTOP),
        win::AutoRadioButton("DIN EN 1992", P::kNormEnId, 15, 34, 160, 10),
        win::AutoRadioButton("SIA 262", P::kNormSiaId, 15, 48, 160, 10),
        win::AutoRadioButton("DIN EN 1992 / NA", P::kNormNaId, 15, 62, 100, 10),
        win::ComboBox(P::kLandId, 25, 76, 110, 60, CBS_DROPDOWNLIST | WS_TABSTOP | WS_GROUP),
        win::GroupBox("Art der Durchstanzbewehrung", IDC_STATIC, 7, 104, 260, 78, WS_GROUP),
        win::AutoRadioButton("Erhöhung der Längsbewehrung bis mue-gr", P::kArtId, 15, 117, 240, 10,
                             WS_GROUP | WS_TABSTOP),
        win::AutoRadioButton("nur Schubbewehrung", P::kArtSchubId, 15, 131, 240, 10),
        win::AutoRadioButton("Erhöhung der Längsbewehrung bis mue-gr und Schubbewehrung", P::kArtBeidesId, 15, 145,
                             240, 10),
        win::AutoRadioButton("Dübelleisten", P::kArtDuebelId, 15, 159, 240, 10),
        win::LText("Schubaufbiegung unter:", P::kSaufLabelId, 275, 117, 90, 10, WS_GROUP),
        win::ComboBox(P::kSaufId, 275, 130, 60, 60),
        win::GroupBox("Plattentyp", IDC_STATIC, 7, 186, 180, 36, WS_GROUP),
        win::AutoRadioButton("Deckenplatte", P::kTypId, 15, 200, 75, 10, WS_GROUP | WS_TABSTOP),
        win::AutoRadioButton("Bodenplatte", P::kTypBodenId, 95, 200, 75, 10),
        win::Picture(kDesignCodeBmpDin, P::kBildDin, 200, 14, 40, 27, WS_GROUP),
        win::Picture(kDesignCodeBmpEc2, P::kBildEn, 200, 14, 40, 27),
        win::Picture(kDesignCodeBmpSia, P::kBildSia, 200, 14, 40, 27),
        win::Picture(kDesignCodeBmpNaDe, P::kBildNaDe, 200, 14, 40, 27),
        win::Picture(kDesignCodeBmpNaF, P::kBildNaAndere, 200, 14, 40, 27),
        win::PushButton("Allgemeines", P::kAllgemeinesId, 310, 10, 80, 14, WS_GROUP | WS_TABSTOP),
        win::PushButton("Ausgabesteuerung", P::kAusgabeId, 310, 28, 80, 14),
    };
    win::RegisterDialogTemplate(AfxGetResourceHandle(), CPexaSteuer::IDD, std::move(t));
}

CComboBox* combo(CWnd& page, int id) { return dynamic_cast<CComboBox*>(page.GetDlgItem(id)); }

}  // namespace

CPexaSteuer::CPexaSteuer(CWnd* parent) : CDialog(IDD, parent) { registerTemplate(); }

BOOL CPexaSteuer::OnInitDialog() {
    CDialog::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_pexa", kContext, m_hWnd);
    if (CComboBox* land = combo(*this, kLandId)) {
        for (const char* name : {"Deutschland", "Frankreich", "Großbritannien"}) land->AddString(translate(name).c_str());
    }
    if (CComboBox* sauf = combo(*this, kSaufId)) {
        for (const char* angle : {"45°", "60°", "90°"}) sauf->AddString(angle);
    }
    // The slab type comes with the document; the page shows it.
    EnableItem(kTypId, false);
    EnableItem(kTypBodenId, false);
    UpdatePage(FALSE);
    UpdateData(FALSE);
    UpdatePage(TRUE);
    return TRUE;
}

void CPexaSteuer::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Radio(dx, kNormId, m_norm);
    DDX_Radio(dx, kArtId, m_art);
    DDX_Radio(dx, kTypId, m_typ);
    DDX_CBIndex(dx, kLandId, m_land);
}

void CPexaSteuer::ShowItem(int id, bool visible) {
    if (CWnd* c = GetDlgItem(id)) c->ShowWindow(visible ? SW_SHOW : SW_HIDE);
}

void CPexaSteuer::EnableItem(int id, bool enabled) {
    if (CWnd* c = GetDlgItem(id)) c->EnableWindow(enabled ? TRUE : FALSE);
}

void CPexaSteuer::UpdatePage(BOOL save) {
    if (!m_pData) return;
    PexaCalcRecord& r = *m_pData->m_pRecord;
    if (save) {
        ShowItem(kBildNaDe, false);
        ShowItem(kBildNaAndere, false);
        EnableItem(kLandId, false);
        ShowItem(kBildDin, m_norm == kWahlDin1045_1);
        ShowItem(kBildEn, m_norm == kWahlEn);
        ShowItem(kBildSia, m_norm == kWahlSia);
        EnableItem(kArtDuebelId, m_norm == kWahlDin1045_1);
        switch (m_norm) {
            case kWahlDin1045_1: r.Norm = kPexaDin1045_1; break;
            case kWahlEn: r.Norm = kPexaEc2; break;
            case kWahlSia: r.Norm = kPexaSia262; break;
            case kWahlNa:
                EnableItem(kLandId, true);
                r.Norm = StoredDesignCode(KernelCodeOf(kPexaEc2De) + m_land);
                ShowItem(kBildNaDe, m_land == 0);
                ShowItem(kBildNaAndere, m_land != 0);
                break;
            default: break;  // a code without choice (DIN 1045) stays as stored
        }
        // Stud rails belong to DIN 1045-1 only.
        if (m_norm != kWahlDin1045_1 && m_norm >= 0 && m_art == kArtDuebel) m_art = kArtLaengs;
        // The values of the other kinds stay as stored: only a kind the person
        // chooses clears them (ClearValuesOfOtherKinds), so that opening and
        // looking at the page changes nothing.
        r.IbTyp = m_art;
        const bool bendUp = m_art == kArtSchub || m_art == kArtBeides;
        ShowItem(kSaufId, bendUp);
        ShowItem(kSaufLabelId, bendUp);
        if (bendUp)
            if (CComboBox* sauf = combo(*this, kSaufId)) sauf->SetCurSel(r.Sauf);
        // Only the two slab types the record knows are written.
        if (m_typ == 0 || m_typ == 1) {
            m_pData->m_Typ = m_typ;
            r.Typ = m_typ;
            if (m_typ == 0)
                for (CDouble& p : r.Pressung) p = 0.0;
        }
    } else {
        m_typ = m_pData->m_Typ;
        if (KernelCodeOf(r.Norm) < KernelCodeOf(kPexaEc2De)) {
            m_norm = KernelCodeOf(r.Norm) - 1;
        } else {
            m_norm = kWahlNa;
            m_land = KernelCodeOf(r.Norm) - KernelCodeOf(kPexaEc2De);
        }
        if (r.Norm != kPexaDin1045_1 && r.IbTyp == kArtDuebel) r.IbTyp = kArtLaengs;
        m_art = r.IbTyp;
        if ((m_art == kArtSchub || m_art == kArtBeides) && combo(*this, kSaufId)) combo(*this, kSaufId)->SetCurSel(r.Sauf);
    }
    m_pData->Draw2D(0);
    m_pData->Draw3D(0);
}

void CPexaSteuer::ClearValuesOfOtherKinds() {
    if (!m_pData) return;
    PexaCalcRecord& r = *m_pData->m_pRecord;
    switch (r.IbTyp) {
        case kArtLaengs: r.Bdur = r.Bolbild = r.Sauf = 0; break;
        case kArtSchub:
        case kArtBeides: r.Bdur = r.Bolbild = 0; break;
        case kArtDuebel: r.Sauf = 0; break;
        default: break;
    }
}

void CPexaSteuer::OnCodeChanged() {
    const int kindBefore = m_pData ? m_pData->m_pRecord->IbTyp : -1;
    UpdateData(TRUE);
    UpdatePage(TRUE);
    if (m_pData && m_pData->m_pRecord->IbTyp != kindBefore) ClearValuesOfOtherKinds();
    UpdateData(FALSE);  // a kind the code does not offer shows as switched
    if (m_adaptLoadFactors) m_adaptLoadFactors();
}

void CPexaSteuer::OnLandChanged() {
    UpdateData(TRUE);
    if (m_land != 0) {
        AfxMessageBox(translate("Nationales Anwendungsdokument in Vorbereitung.\nLändercode wird auf Deutschland gesetzt."));
        m_land = 0;
        if (CComboBox* land = combo(*this, kLandId)) land->SetCurSel(0);
    }
    UpdateData(TRUE);
    UpdatePage(TRUE);
    if (m_adaptLoadFactors) m_adaptLoadFactors();
}

void CPexaSteuer::OnSaufChanged() {
    CComboBox* sauf = combo(*this, kSaufId);
    if (!sauf) return;
    int selection = sauf->GetCurSel();
    if (selection < 0) selection = 0;
    sauf->SetCurSel(selection);
    if (m_pData) m_pData->m_pRecord->Sauf = selection;
}

BOOL CPexaSteuer::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == BN_CLICKED) {
        switch (id) {
            case kNormId:
            case kNormEnId:
            case kNormSiaId:
            case kNormNaId: OnCodeChanged(); return TRUE;
            case kArtId:
            case kArtSchubId:
            case kArtBeidesId:
            case kArtDuebelId:
                // The person's choice of a kind: what it does not use is cleared.
                UpdateData(TRUE);
                UpdatePage(TRUE);
                ClearValuesOfOtherKinds();
                return TRUE;
            case kTypId:
            case kTypBodenId:
                UpdateData(TRUE);
                UpdatePage(TRUE);
                return TRUE;
            case kAllgemeinesId: {
                CDlgAllg dlg(this);
                dlg.m_pData = m_pData;
                dlg.DoModal();
                return TRUE;
            }
            case kAusgabeId: {
                if (!m_pData) return TRUE;
                CAusgabeSteuerung dlg(this);
                dlg.m_eingabe = m_pData->Ausgabe_Eingabe;
                dlg.m_ergebnis = m_pData->Ausgabe_Ergebnis;
                if (dlg.DoModal() == IDOK) {
                    m_pData->Ausgabe_Eingabe = dlg.m_eingabe;
                    m_pData->Ausgabe_Ergebnis = dlg.m_ergebnis;
                }
                return TRUE;
            }
            default: break;
        }
    } else if (code == CBN_SELCHANGE) {
        if (id == kLandId) {
            OnLandChanged();
            return TRUE;
        }
        if (id == kSaufId) {
            OnSaufChanged();
            return TRUE;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}
