/*
 * Shows two check boxes and carries their states to and from m_eingabe and m_ergebnis through
 * DoDataExchange. The caller sets both members before opening the dialog, since OnInitDialog
 * copies them into the boxes.
 */
#include "pexa/CAusgabeSteuerung.h"

#include "lingora/lingora.h"
#include "win/DialogBuilder.h"

IMPLEMENT_DYNAMIC(CAusgabeSteuerung, CDialog)

namespace {

// Later constructions find the template under IDD and return at once, so it is registered a single
// time.
void registerTemplate() {
    if (win::FindDialogTemplate(CAusgabeSteuerung::IDD)) return;
    win::DialogBuilder::Modal("Ausgabesteuerung", 160, 74)
        .Controls({
            win::AutoCheckBox("Eingabedaten", CAusgabeSteuerung::kEingabedatenId, 10, 10, 140, 10,
                              WS_GROUP | WS_TABSTOP),
            win::AutoCheckBox("Ergebnisdaten", CAusgabeSteuerung::kErgebnisdatenId, 10, 26, 140, 10),
            win::DefPushButton("OK", IDOK, 20, 52, 55, 14, WS_GROUP | WS_TABSTOP),
            win::PushButton("Abbrechen", IDCANCEL, 85, 52, 55, 14),
        })
        .Register(CAusgabeSteuerung::IDD);
}

}  // namespace

CAusgabeSteuerung::CAusgabeSteuerung(CWnd* parent) : CDialog(IDD, parent) { registerTemplate(); }

BOOL CAusgabeSteuerung::OnInitDialog() {
    CDialog::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_pexa", "CAusgabeSteuerung", m_hWnd);
    UpdateData(FALSE);
    return TRUE;
}

void CAusgabeSteuerung::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, kEingabedatenId, m_eingabe);
    DDX_Check(dx, kErgebnisdatenId, m_ergebnis);
}

// The boxes are read before the dialog ends, so both members are current when the caller sees
// IDOK.
void CAusgabeSteuerung::OnOK() {
    UpdateData(TRUE);
    EndDialog(IDOK);
}
