/*
 * Edits the seven output switches of a position in a modal dialog. CopyFrom fills the members
 * before the dialog opens, OnInitDialog puts them into the boxes, OK reads the boxes back, and
 * CopyTo hands the members to the data. In between, the click handlers keep one rule: the summary
 * goes together with result tables and without the two result graphics. Whichever box was clicked
 * last wins, and the others give way.
 */
#include "rova/CRovaDlgAusgabe.h"

#include "lingora/lingora.h"
#include "win/CButton.h"
#include "rova/CRovaData.h"
#include "win/DialogBuilder.h"

namespace {

// Called by each constructor but registers once. The long calculation label needs BS_MULTILINE and
// its height of 40 units to wrap inside the box.
void RegisterTemplate() {
    if (win::FindDialogTemplate(CRovaDlgAusgabe::IDD)) return;
    using C = CRovaDlgAusgabe;
    win::DialogBuilder::Modal("Ausgabesteuerung", 164, 241)
        .Controls({
            win::GroupBox("Eingabedaten", IDC_STATIC, 7, 7, 150, 42),
            win::AutoCheckBox("numerisch in Tabellen", C::kTabEingabe, 14, 19, 136, 10),
            win::AutoCheckBox("Grafik des Querschnitts", C::kGrafQuer, 14, 33, 136, 10),
            win::GroupBox("Berechnung", IDC_STATIC, 7, 54, 150, 58),
            win::AutoCheckBox("Zuerst aus allen Nachweisen die max. Bewehrung ermitteln und mit dieser dann nochmals "
                              "alle Nachweise führen",
                              C::kBerechnung, 14, 66, 136, 40, BS_MULTILINE | WS_TABSTOP),
            win::GroupBox("Ergebnisse", IDC_STATIC, 7, 117, 150, 96),
            win::AutoCheckBox("numerisch in Tabellen", C::kTabNachweis, 14, 129, 136, 10),
            win::AutoCheckBox("Grafik für Spannungsverlauf", C::kGrafSpann, 14, 145, 136, 10),
            win::AutoCheckBox("Grafik für Dehnungsverlauf", C::kGrafDehn, 14, 161, 136, 10),
            win::AutoCheckBox("nur numerische Zusammenfassung ", C::kZusammenfassung, 14, 177, 136, 10),
            win::DefPushButton("OK", IDOK, 20, 220, 55, 14),
            win::PushButton("Abbrechen", IDCANCEL, 89, 220, 55, 14),
        })
        .Register(CRovaDlgAusgabe::IDD);
}

}  // namespace

IMPLEMENT_DYNAMIC(CRovaDlgAusgabe, CDialog)

CRovaDlgAusgabe::CRovaDlgAusgabe(CWnd* parent) : CDialog(IDD, parent) { RegisterTemplate(); }

CRovaDlgAusgabe::~CRovaDlgAusgabe() = default;

void CRovaDlgAusgabe::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, kTabEingabe, m_TabEingabe);
    DDX_Check(dx, kGrafQuer, m_GrafQuer);
    DDX_Check(dx, kBerechnung, m_Berechnung);
    DDX_Check(dx, kTabNachweis, m_TabNachweis);
    DDX_Check(dx, kGrafSpann, m_GrafSpann);
    DDX_Check(dx, kGrafDehn, m_GrafDehn);
    DDX_Check(dx, kZusammenfassung, m_Zusammenfassung);
}

BOOL CRovaDlgAusgabe::OnInitDialog() {
    CDialog::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_rova", "CRovaDlgAusgabe", m_hWnd);
    // Shows what CopyFrom stored; the copy therefore has to be made before the dialog opens.
    UpdateData(FALSE);
    return TRUE;
}

BOOL CRovaDlgAusgabe::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The four result boxes have handlers because they depend on one another. The two input boxes
    // and the calculation box are independent: their clicks pass to the base class, and their
    // state is read at the next UpdateData(TRUE).
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
            case kGrafDehn: OnGrafDehn(); return TRUE;
            case kGrafSpann: OnGrafSpann(); return TRUE;
            case kTabNachweis: OnTabNachweis(); return TRUE;
            case kZusammenfassung: OnZusammenfassung(); return TRUE;
            default: break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CRovaDlgAusgabe::OnOK() {
    // A failed exchange keeps the dialog open, so the caller does not get IDOK with half-read
    // members.
    if (!UpdateData(TRUE)) return;
    CDialog::OnOK();
}

// Each graphics switch is the person's own: a graphic switched on ends the
// summary-only report, and leaves the other graphic as it was.
void CRovaDlgAusgabe::OnGrafDehn() {
    // All handlers here read every box first and write every box last. Without the first step the
    // final UpdateData(FALSE) would put the old member values back and undo the click.
    UpdateData(TRUE);
    if (m_GrafDehn) m_Zusammenfassung = 0;
    UpdateData(FALSE);
}

// Switching the graphic off leaves the summary as it is; just switching it on clears it.
void CRovaDlgAusgabe::OnGrafSpann() {
    UpdateData(TRUE);
    if (m_GrafSpann) m_Zusammenfassung = 0;
    UpdateData(FALSE);
}

// The summary needs the tables, so taking the tables away ends it. Ticking the tables changes no
// other box.
void CRovaDlgAusgabe::OnTabNachweis() {
    UpdateData(TRUE);
    if (!m_TabNachweis) m_Zusammenfassung = 0;
    UpdateData(FALSE);
}

void CRovaDlgAusgabe::OnZusammenfassung() {
    UpdateData(TRUE);
    // With tables 0 and both graphics 1, ticking the summary gives tables 1 and graphics 0 and 0.
    // Unticking it restores nothing: the other boxes stay as they are.
    if (m_Zusammenfassung) {
        m_TabNachweis = 1;
        m_GrafSpann = 0;
        m_GrafDehn = 0;
    }
    UpdateData(FALSE);
}

void CRovaDlgAusgabe::CopyFrom(const CRovaData& data) {
    m_TabEingabe = data.rec.ein.m_TabEingabe;
    m_GrafQuer = data.rec.ein.m_GrafQuer;
    m_Berechnung = data.rec.ein.m_Berechnung;
    m_TabNachweis = data.rec.ein.m_TabNachweis;
    m_GrafSpann = data.rec.ein.m_GrafSpann;
    m_GrafDehn = data.rec.ein.m_GrafDehn;
    m_Zusammenfassung = data.rec.ein.m_Zusammenfassung;
}

// Writes all seven switches without condition, so after a cancelled dialog it must not be called.
void CRovaDlgAusgabe::CopyTo(CRovaData& data) const {
    data.rec.ein.m_TabEingabe = m_TabEingabe;
    data.rec.ein.m_GrafQuer = m_GrafQuer;
    data.rec.ein.m_Berechnung = m_Berechnung;
    data.rec.ein.m_TabNachweis = m_TabNachweis;
    data.rec.ein.m_GrafSpann = m_GrafSpann;
    data.rec.ein.m_GrafDehn = m_GrafDehn;
    data.rec.ein.m_Zusammenfassung = m_Zusammenfassung;
}
