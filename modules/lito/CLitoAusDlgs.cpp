/*
 * Two modal dialogs let the user choose what the crack-width report prints, each as a check grid
 * built in code. The constructor registers the dialog template, OnInitDialog copies the record's
 * switches into members and gives the grid their addresses, and OnOK brings the grid's state back
 * into those members before it writes the record. Both dialogs share the helpers for template,
 * translation and grid layout. The grid works on the dialog's own members, so the record stays as
 * it was until OnOK runs.
 */
#include "lito/CLitoAusDlgs.h"

#include "lingora/lingora.h"
#include "lito/CLitoData.h"
#include "win/CButton.h"
#include "win/DialogBuilder.h"

IMPLEMENT_DYNAMIC(CLitoAusNum, CDialog)
IMPLEMENT_DYNAMIC(CLitoAusGraf, CDialog)

namespace {

// Builds the template once per id; a later dialog object with the same id finds it and returns.
// The caller has to match cy and gridHeight: with 157 and 122 the grid ends at 7 + 122 = 129 and
// the buttons start at 157 - 21 = 136, which leaves a gap of 7 units.
void Register(UINT id, const char* caption, int grid, int cy, int gridHeight) {
    if (win::FindDialogTemplate(id)) return;
    win::DialogBuilder::Modal(caption, 186, cy)
        .Controls({
            win::Control("", grid, "MFCGridCtrl", WS_TABSTOP | WS_GROUP, 7, 7, 172, gridHeight),
            win::DefPushButton("OK", IDOK, 30, cy - 21, 55, 14),
            win::PushButton("Abbrechen", IDCANCEL, 100, cy - 21, 55, 14),
        })
        .Register(id);
}

std::string T(const char* context, std::string_view german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_lito", context, german);
}

// Called after the last entry has been added, so that the widths and the final transfer to the
// screen cover the whole grid. The two column shares add up to 100 percent.
void LayOut(CSimpleGrid& grid) {
    grid.InitGrid();
    grid.SetColumnWidthPercent(0, 60);
    grid.SetColumnWidthPercent(1, 40);
    grid.AdjustLayout();
    grid.ExchangeData(FALSE);
}

}  // namespace

// --- numeric output --------------------------------------------------------------------------------------------

CLitoAusNum::CLitoAusNum(CLitoData* data, CWnd* parent) : CDialog(IDD, parent), m_pData(data) {
    Register(IDD, "Steuerung der numerischen Ausgabe", kGrid, 157, 122);
}

CLitoAusNum::~CLitoAusNum() = default;

void CLitoAusNum::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kGrid, m_grid);
}

BOOL CLitoAusNum::OnInitDialog() {
    CDialog::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_lito", "CLitoAusNum", m_hWnd);
    // Without a data object the dialog still opens, with every switch at 0, and OnOK then stores
    // nothing.
    if (m_pData) {
        const CRissBem& r = m_pData->m_rissBem;
        // The values here, the titles below and the targets in OnOK are matched by index alone.
        // Entries 0 to 3 go under the input heading and 4 to 7 under the results heading, so a new
        // switch needs the same place in all three lists, a larger m_switches and new loop limits.
        const int values[] = {r.aus.num_System, r.aus.num_Anforderung, r.aus.num_Mate,        r.aus.num_Last,
                              r.aus.num_As,     r.aus.num_GrenzD,      r.aus.num_Rissabstand, r.aus.num_wk};
        for (int i = 0; i < 8; ++i) m_switches[i] = values[i];
    }
    const char* titles[] = {"Systembeschreibung", "Anforderung", "Material", "Lasten",
                            "Bemessung", "Grenzdurchmesser", "Rissabstand", "Rissbreite"};
    m_grid.RemoveAllEntries();
    m_grid.AddHeaderEntry(T("CLitoAusNum", "Eingabeprotokoll"));
    for (int i = 0; i < 4; ++i) m_grid.AddCheckEntry(T("CLitoAusNum", titles[i]), &m_switches[i]);
    m_grid.AddHeaderEntry(T("CLitoAusNum", "Ergebnisprotokoll"));
    for (int i = 4; i < 8; ++i) m_grid.AddCheckEntry(T("CLitoAusNum", titles[i]), &m_switches[i]);
    LayOut(m_grid);
    UpdateData(FALSE);
    return TRUE;
}

void CLitoAusNum::OnOK() {
    UpdateData(TRUE);
    // Has to come before the copy into the record, which would otherwise receive the switches as
    // they were when the dialog opened.
    m_grid.ExchangeData(TRUE);
    if (m_pData) {
        CRissBem& r = m_pData->m_rissBem;
        int* targets[] = {&r.aus.num_System, &r.aus.num_Anforderung, &r.aus.num_Mate,        &r.aus.num_Last,
                          &r.aus.num_As,     &r.aus.num_GrenzD,      &r.aus.num_Rissabstand, &r.aus.num_wk};
        for (int i = 0; i < 8; ++i) *targets[i] = m_switches[i];
    }
    EndDialog(IDOK);
}

// --- graphic output ---------------------------------------------------------------------------------------------

CLitoAusGraf::CLitoAusGraf(CLitoData* data, CWnd* parent) : CDialog(IDD, parent), m_pData(data) {
    Register(IDD, "Steuerung der grafischen Ausgabe", kGrid, 109, 74);
}

CLitoAusGraf::~CLitoAusGraf() = default;

void CLitoAusGraf::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kGrid, m_grid);
}

BOOL CLitoAusGraf::OnInitDialog() {
    CDialog::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_lito", "CLitoAusGraf", m_hWnd);
    if (m_pData) {
        const CRissBem& r = m_pData->m_rissBem;
        m_switches[0] = r.aus.graf_System;
        m_switches[1] = r.aus.graf_Lasten;
        m_switches[2] = r.aus.graf_ErgSkizze;
        m_bildBreite = r.aus.BildBreite;
        // The width can be a formula, so the copy is tied to the position's parser before the grid
        // shows it.
        m_bildBreite.m_parser = &m_pData->GetFormulaParser();
    }
    m_grid.RemoveAllEntries();
    m_grid.AddHeaderEntry(T("CLitoAusGraf", "Eingabeprotokoll"));
    m_grid.AddCheckEntry(T("CLitoAusGraf", "Systembeschreibung"), &m_switches[0]);
    m_grid.AddCheckEntry(T("CLitoAusGraf", "Lasten"), &m_switches[1]);
    m_grid.AddHeaderEntry(T("CLitoAusGraf", "Ergebnisprotokoll"));
    m_grid.AddCheckEntry(T("CLitoAusGraf", "Bewehrung"), &m_switches[2]);
    m_grid.AddCDoubleEntry(T("CLitoAusGraf", "globale Bildbreite"), &m_bildBreite, "%.1lf [cm]");
    LayOut(m_grid);
    UpdateData(FALSE);
    return TRUE;
}

void CLitoAusGraf::OnOK() {
    UpdateData(TRUE);
    m_grid.ExchangeData(TRUE);
    if (m_pData) {
        CRissBem& r = m_pData->m_rissBem;
        r.aus.graf_System = m_switches[0];
        r.aus.graf_Lasten = m_switches[1];
        r.aus.graf_ErgSkizze = m_switches[2];
        r.aus.BildBreite = m_bildBreite;
        r.aus.BildBreite.m_parser = &m_pData->GetFormulaParser();
        // Evaluated only after the parser is set. The limits themselves are kept: 0 and 16 stay,
        // while -1 or 16.5 is replaced by a plain 16, and a formula that gave such a value is
        // lost.
        const double width = r.aus.BildBreite.GetValue();
        if (width < 0 || width > 16) r.aus.BildBreite = CDouble(16.0, &m_pData->GetFormulaParser());
    }
    EndDialog(IDOK);
}
