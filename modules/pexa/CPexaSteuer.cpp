/*
 * Carries the design code, the kind of punching reinforcement and the slab type between the
 * controls and the record, in two stages. UpdateData moves values between the controls and the
 * members, UpdatePage between the members and the record. Storing therefore needs UpdateData(TRUE)
 * before UpdatePage(TRUE), and showing needs UpdatePage(FALSE) before UpdateData(FALSE). Command
 * handlers store in that order, and values a kind does not use are cleared once a choice on the
 * page has set the kind.
 */
#include "pexa/CPexaSteuer.h"

#include "dialogkit/CDlgAllg.h"
#include "lingora/lingora.h"
#include "pexa/CAusgabeSteuerung.h"
#include "pexa/CPexaData.h"
#include "win/CComboBox.h"
#include "win/CStatic.h"
#include "win/DialogBuilder.h"
#include "win/msgbox.h"

IMPLEMENT_DYNAMIC(CPexaSteuer, CDialog)

namespace {

constexpr const char* kContext = "CPexaSteuer";

std::string translate(const char* german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_pexa", kContext, german);
}

using P = CPexaSteuer;

// The second and third annex share one picture.
CDesignCodeChooser::Ids chooserIds() {
    return {.buttons = {P::kNormId, P::kNormEnId, P::kNormSiaId, P::kNormNaId},
            .country = P::kLandId,
            .pictures = {P::kBildDin, P::kBildEn, P::kBildSia},
            .annexPictures = {P::kBildNaDe, P::kBildNaAndere, P::kBildNaAndere}};
}

void registerTemplate() {
    if (win::FindDialogTemplate(CPexaSteuer::IDD)) return;
    win::DialogTemplate t = win::DialogBuilder::Page(400, 230).Build();
    CDesignCodeChooser::Layout at{.caption = "Norm", .cx = 180, .cy = 92, .buttonCx = 160,
                                  .pictureX = 200, .pictureY = 14, .pictureCx = 40, .pictureCy = 27};
    CDesignCodeChooser::AddToTemplate(t, chooserIds(), at);
    // DDX_Radio counts the buttons from kArtId to the next control with WS_GROUP: 0 more
    // longitudinal reinforcement, 1 shear reinforcement, 2 both, 3 stud rails. The number is
    // stored as the record's IbTyp, so these four must stay together and in this order. The slab
    // type is counted the same way, 0 for "Deckenplatte" and 1 for "Bodenplatte".
    t.items.insert(t.items.end(), {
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
        win::PushButton("Allgemeines", P::kAllgemeinesId, 310, 10, 80, 14, WS_GROUP | WS_TABSTOP),
        win::PushButton("Ausgabesteuerung", P::kAusgabeId, 310, 28, 80, 14),
    });
    win::RegisterDialogTemplate(AfxGetResourceHandle(), CPexaSteuer::IDD, std::move(t));
}

// Null when the control is missing or is no combo box; callers test for it.
CComboBox* combo(CWnd& page, int id) { return dynamic_cast<CComboBox*>(page.GetDlgItem(id)); }

}  // namespace

CPexaSteuer::CPexaSteuer(CWnd* parent) : CDialog(IDD, parent), m_codes(chooserIds()) { registerTemplate(); }

BOOL CPexaSteuer::OnInitDialog() {
    CDialog::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_pexa", kContext, m_hWnd);
    // Germany must stay first, because OnLandChanged falls back to index 0.
    m_codes.Attach(this, {translate("Deutschland"), translate("Frankreich"), translate("Großbritannien")});
    // The position in this list is what the record stores as Sauf: 0 is 45°, 1 is 60°, 2 is 90°.
    // The list is filled before UpdatePage selects an entry in it.
    if (CComboBox* sauf = combo(*this, kSaufId)) {
        for (const char* angle : {"45°", "60°", "90°"}) sauf->AddString(angle);
    }
    // The slab type comes with the document; the page shows it.
    EnableItem(kTypId, false);
    EnableItem(kTypBodenId, false);
    // Record to members, members to controls; the last call then writes back what was just read
    // and, on the way, sets which controls are enabled or visible.
    UpdatePage(FALSE);
    UpdateData(FALSE);
    UpdatePage(TRUE);
    return TRUE;
}

void CPexaSteuer::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    // The chooser exchanges its own controls. The bend-up angle is not exchanged here: UpdatePage
    // selects it and OnSaufChanged stores it.
    m_codes.DoDataExchange(dx);
    DDX_Radio(dx, kArtId, m_art);
    DDX_Radio(dx, kTypId, m_typ);
}

void CPexaSteuer::ShowItem(int id, bool visible) {
    if (CWnd* c = GetDlgItem(id)) c->ShowWindow(visible ? SW_SHOW : SW_HIDE);
}

void CPexaSteuer::EnableItem(int id, bool enabled) {
    if (CWnd* c = GetDlgItem(id)) c->EnableWindow(enabled ? TRUE : FALSE);
}

// With TRUE the members go into the record, with FALSE the record into the members. The radio
// buttons are left to the caller's UpdateData, so a kind switched here shows only after
// UpdateData(FALSE). Both directions end by drawing the sketches.
void CPexaSteuer::UpdatePage(BOOL save) {
    if (!m_pData) return;
    PexaCalcRecord& r = *m_pData->m_pRecord;
    if (save) {
        m_codes.ShowChoice();
        const DesignCode chosen = m_codes.Chosen();
        EnableItem(kArtDuebelId, IsDin1045_1(chosen));
        // A code without choice (DIN 1045) stays as stored.
        if (chosen != DesignCode::Unknown) r.ein.Norm = chosen;
        // Stud rails belong to DIN 1045-1 only.
        if (chosen != DesignCode::Unknown && !IsDin1045_1(chosen) && m_art == kArtDuebel) m_art = kArtLaengs;
        // The values of the other kinds stay as stored: only a kind the person
        // chooses clears them (ClearValuesOfOtherKinds), so that opening and
        // looking at the page changes nothing.
        r.ein.IbTyp = m_art;
        const bool bendUp = m_art == kArtSchub || m_art == kArtBeides;
        ShowItem(kSaufId, bendUp);
        ShowItem(kSaufLabelId, bendUp);
        if (bendUp)
            if (CComboBox* sauf = combo(*this, kSaufId)) sauf->SetCurSel(r.ein.Sauf);
        // Only the two slab types the record knows are written.
        if (m_typ == 0 || m_typ == 1) {
            // DDX_Radio gives -1 when no button is checked, and then the stored type stays. The
            // type is held twice, in the data object and in the record, and both must be set
            // together. A type of 0 also clears the ground pressure of all load cases.
            m_pData->m_Typ = m_typ;
            r.ein.Typ = m_typ;
            if (m_typ == 0)
                for (CDouble& p : r.ein.Pressung) p = 0.0;
        }
    } else {
        m_typ = m_pData->m_Typ;
        // The template value of older builds shows as the annex of the country shown.
        if (r.ein.Norm == kPexaEcNaTemplate)
            m_codes.m_button = 3;
        else
            m_codes.Choose(r.ein.Norm);
        // Showing can change the record too: stud rails stored under a code other than DIN 1045-1
        // become kArtLaengs before the member takes the kind.
        if (r.ein.Norm != kPexaDin1045_1 && r.ein.IbTyp == kArtDuebel) r.ein.IbTyp = kArtLaengs;
        m_art = r.ein.IbTyp;
        if ((m_art == kArtSchub || m_art == kArtBeides) && combo(*this, kSaufId))
            combo(*this, kSaufId)->SetCurSel(r.ein.Sauf);
    }
    m_pData->Draw2D(0);
    m_pData->Draw3D(0);
}

// Goes by the kind in the record, so UpdatePage(TRUE) has to run first. For example, a stored
// angle of 90° (Sauf 2) becomes 0 when kArtLaengs is chosen, and going back to kArtSchub then
// shows 45°.
void CPexaSteuer::ClearValuesOfOtherKinds() {
    if (!m_pData) return;
    PexaCalcRecord& r = *m_pData->m_pRecord;
    switch (r.ein.IbTyp) {
        case kArtLaengs: r.ein.Bdur = r.ein.Bolbild = r.ein.Sauf = 0; break;
        case kArtSchub:
        case kArtBeides: r.ein.Bdur = r.ein.Bolbild = 0; break;
        case kArtDuebel: r.ein.Sauf = 0; break;
        default: break;
    }
}

void CPexaSteuer::OnCodeChanged() {
    // Read before UpdatePage, which may switch the kind. With stud rails stored, a change from DIN
    // 1045-1 to a Eurocode turns kArtDuebel into kArtLaengs, and the difference causes the stud
    // values to be cleared.
    const int kindBefore = m_pData ? m_pData->m_pRecord->ein.IbTyp : -1;
    UpdateData(TRUE);
    UpdatePage(TRUE);
    if (m_pData && m_pData->m_pRecord->ein.IbTyp != kindBefore) ClearValuesOfOtherKinds();
    UpdateData(FALSE);  // a kind the code does not offer shows as switched
    // Comes last, when the record already holds the new code.
    if (m_adaptLoadFactors) m_adaptLoadFactors();
}

void CPexaSteuer::OnLandChanged() {
    UpdateData(TRUE);
    // Any country but the first brings the message and is set back. Member and combo box are both
    // reset, because the UpdateData(TRUE) that follows reads the controls again and would
    // otherwise bring the refused country back.
    if (m_codes.m_country != 0) {
        AfxMessageBox(translate("Nationales Anwendungsdokument in Vorbereitung.\nLändercode wird auf Deutschland gesetzt."));
        m_codes.m_country = 0;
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
    // GetCurSel gives -1 without a selection; index 0 is taken instead, so the record gets no
    // negative index and the box shows what is stored.
    if (selection < 0) selection = 0;
    sauf->SetCurSel(selection);
    if (m_pData) m_pData->m_pRecord->ein.Sauf = selection;
}

BOOL CPexaSteuer::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == BN_CLICKED) {
        // The chooser knows its own buttons, so they are asked for before the ids of this page.
        if (m_codes.IsButton(id)) {
            OnCodeChanged();
            return TRUE;
        }
        switch (id) {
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
                // The dialog works on copies, so Cancel leaves the report settings as they were.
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
