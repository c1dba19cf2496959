/*
 * Lets the user choose one exposure class per group in a two-column grid. OnInitDialog copies the
 * attached record into m_copy and ties each grid row to an int of that copy. OnOK brings the
 * grid's choices into the copy and from there into the record, so cancelling leaves the record
 * untouched. AttachRecord has to come before DoModal, because the design code decides whether a
 * dialog opens at all and which rows it gets.
 */
#include "ui/CRovaExpoDlg.h"

#include "lingora/lingora.h"
#include "win/DialogBuilder.h"
#include "win/msgbox.h"

namespace {

std::string T(std::string_view german) { return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "ExpoDlg", german); }

void RegisterTemplate() {
    // The constructor comes here for each dialog object; a template registered by an earlier one
    // is reused.
    if (win::FindDialogTemplate(CRovaExpoDlg::IDD)) return;
    win::DialogBuilder::Modal("Expositionsklassen", 380, 150)
        .Controls({
            win::Control("Expositionsklassen", CRovaExpoDlg::kGrid, "MFCGridCtrl", WS_TABSTOP, 7, 7, 366, 110),
            win::DefPushButton("Mindestwerte gemäß der ausgewählten Expositionsklassen übernehmen", IDOK, 7, 126, 280,
                               16),
            win::PushButton("Abbrechen", IDCANCEL, 293, 126, 80, 16),
        })
        .Register(CRovaExpoDlg::IDD);
}

}  // namespace

IMPLEMENT_DYNAMIC(CRovaExpoDlg, CDialog)
IMPLEMENT_DYNAMIC(CLitoExpoDlg, CRovaExpoDlg)

CRovaExpoDlg::CRovaExpoDlg(CWnd* parent) : CDialog(IDD, parent) { RegisterTemplate(); }

CRovaExpoDlg::~CRovaExpoDlg() = default;

std::vector<std::string> CRovaExpoDlg::GroupKeys(DesignCode code) {
    if (IsDin1045(code)) return {"1", "2", "3", "4", "5"};
    return {"x0", "xc", "xd", "xs", "xf", "xa", "xm"};
}

// Gives the int in k that belongs to a group, in the same order as GroupKeys: for the newer codes
// group 2 has the key "xd" and gives &k.XD. Past the last group the result is null; group must not
// be negative.
int* CRovaExpoDlg::Field(CExpositionsKlassen& k, DesignCode code, int group) {
    if (IsDin1045(code)) return group < 5 ? &k.reserved[group] : nullptr;
    int* fields[kGroups] = {&k.X0, &k.XC, &k.XD, &k.XS, &k.XF, &k.XA, &k.XM};
    return group < kGroups ? fields[group] : nullptr;
}

INT_PTR CRovaExpoDlg::DoModal() {
    // The older code has groups without captions or classes: a grid of empty
    // rows would offer nothing to choose and could only spoil the record.
    if (IsDin1045(m_code) || !IsKnown(m_code)) {
        AfxMessageBox(T("Für die Norm der Position gibt es keine Expositionsklassen."), MB_OK | MB_ICONINFORMATION);
        return IDCANCEL;
    }
    return CDialog::DoModal();
}

void CRovaExpoDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kGrid, m_grid);
}

BOOL CRovaExpoDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_common", "ExpoDlg", m_hWnd);
    // Without a record the grid works on the copy's own values, and OnOK then writes nothing back.
    if (m_pKlassen) m_copy = *m_pKlassen;
    const std::vector<std::string> keys = GroupKeys(m_code);
    m_grid.RemoveAllEntries();
    for (std::size_t g = 0; g < keys.size(); ++g) {
        m_copy.GetKlassenTexte(m_code, keys[g], m_lists[g]);
        for (std::string& text : m_lists[g]) text = T(text);
        m_captions[g] = m_copy.GetGruppenText(m_code, keys[g]);
        m_grid.AddDropListEntry(m_captions[g].empty() ? std::string() : T(m_captions[g]),
                                Field(m_copy, m_code, static_cast<int>(g)), m_lists[g]);
    }
    m_grid.InitGrid();
    m_grid.SetColumnWidthPercent(0, 50);
    m_grid.SetColumnWidthPercent(1, 50);
    m_grid.AdjustLayout();
    m_grid.ExchangeData(FALSE);
    UpdateData(FALSE);
    // FALSE tells the dialog manager not to set the default focus.
    return FALSE;
}

void CRovaExpoDlg::OnOK() {
    // Taken before ExchangeData(TRUE) overwrites m_copy: if a row held 2 and the grid answers -1
    // for it, the 2 is put back from here.
    CExpositionsKlassen before = m_copy;
    m_grid.ExchangeData(TRUE);
    UpdateData(TRUE);
    if (m_pKlassen) {
        for (int g = 0; g < static_cast<int>(GroupKeys(m_code).size()); ++g) {
            int* chosen = Field(m_copy, m_code, g);
            // An empty list has no position to choose: the stored one stays.
            if (*chosen < 0) *chosen = *Field(before, m_code, g);
            *Field(*m_pKlassen, m_code, g) = *chosen;
        }
        // Chosen here: a class the file held outside its list is replaced.
        m_pKlassen->ClearReadFault();
    }
    CDialog::OnOK();
}

void CRovaExpoDlg::OnCancel() { CDialog::OnCancel(); }
