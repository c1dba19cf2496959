// The two grids of the actions dialog: actions, and load cases with their action.
#include <algorithm>

#include "dialogs/CLKDlg.h"
#include "lingora/lingora.h"
#include "win/msgbox.h"

namespace {

std::string translate(const std::string& german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "LKDlg", german);
}

// Keeps the order and number of the texts, because a combo index is used as an index into the
// untranslated list too.
std::vector<std::string> translated(const std::vector<std::string>& texts) {
    std::vector<std::string> out;
    for (const std::string& t : texts) out.push_back(translate(t));
    return out;
}

std::vector<std::string> allAlternativgruppen() {
    std::vector<std::string> list{translate("keine")};
    // The number is part of the text that is looked up, so each of the nine groups is translated
    // as a whole. Index 0 is "keine" and index i is group i, which lets the combo index be stored
    // directly as alternativgruppe.
    for (int i = 1; i <= 9; ++i) list.push_back(translate("Alternativgruppe " + std::to_string(i)));
    return list;
}

// Columns of the action grid.
enum EinwColumn { kNumber = 1, kLastfaelle = 2, kGruppe = 3, kKategorie = 4, kKled = 5, kNichtAufteilen = 6,
                  // The order matters: loops run over the ranges from kKategorie to kAlternativ
                  // and from kGruppe to kKled. Column 0 is a fixed column of width 0, and
                  // kEinwColumns is the number of columns including it.
                  kAlternativ = 7, kBeiwerte = 8, kEinwColumns = 9 };

}  // namespace

// --- actions -------------------------------------------------------------------------------------------

CLKDlg::CLKEinwGrid::CLKEinwGrid() { alternativgruppen = allAlternativgruppen(); }

CLKDlg::CLKEinwGrid::~CLKEinwGrid() = default;

void CLKDlg::CLKEinwGrid::InitGrid() {
    Init(15, kEinwColumns, 1, 1);
    const int widths[kEinwColumns] = {0, 5, 10, 15, 15, 15, 22, 17, 15};
    const char* titles[kEinwColumns] = {"",    "Einw", "Lastfälle", "Lastgruppe", "Lastkategorie", "KLED",
                                        "Last nicht feldweise aufteilen", "Alternativgruppe", "Beiwerte"};
    for (int c = 0; c < kEinwColumns; ++c) {
        SetColumnWidthPercent(c, widths[c]);
        if (c > 0) SetCellTextCentered(0, c, translate(titles[c]).c_str());
    }
    if (pLKData) {
        SetColumnVisible(kLastfaelle, pLKData->einwAusLastfaellen, FALSE);
        SetColumnVisible(kKategorie, pLKData->mitKategorie, FALSE);
        SetColumnVisible(kKled, pLKData->mitKLED, FALSE);
        SetColumnVisible(kNichtAufteilen, pLKData->mitNichtAufteilen, FALSE);
        SetColumnVisible(kAlternativ, pLKData->mitAlternativGruppen, FALSE);
    }
    SetColumnVisible(kBeiwerte, FALSE, FALSE);
    // m_noGroups is set by InitRow while the rows are set up, so it can be tested only after Init.
    if (m_noGroups) ExchangeData(FALSE);  // no rows, and the message
    AdjustLayout();
}

void CLKDlg::CLKEinwGrid::InitRow(int row) {
    if (!pLKData) return;
    alternativgruppen = allAlternativgruppen();
    // One entry more than the number of groups, for "keine": 3 groups give 4 entries. The clamp
    // keeps the size between 1 and 10 whatever the data holds.
    alternativgruppen.resize(static_cast<std::size_t>(std::clamp(pLKData->anzAlternativgruppen, 0, 9) + 1));
    pLKData->GetLastGruppen(gruppen);
    // Without a group the rows cannot be set up; the grid then stays empty.
    m_noGroups = gruppen.empty();
    if (m_noGroups) return;
    // A new row starts with the categories of the first load group. OnComboSelChanged replaces
    // them once another group is chosen.
    pLKData->GetLastKategorien(gruppen.front(), kategorien);
    CLKData::GetKLEDTexts(kledTexte);
    SetCellType(row, kNumber, kInt);
    SetCellType(row, kLastfaelle, kText);
    SetCellReadOnly(row, kLastfaelle, TRUE);
    SetCellType(row, kGruppe, kDropList);
    SetComboItems(row, kGruppe, translated(gruppen));
    SetCellType(row, kKategorie, kDropList);
    SetComboItems(row, kKategorie, translated(kategorien));
    SetCellType(row, kKled, kDropList);
    SetComboItems(row, kKled, translated(kledTexte));
    SetCellType(row, kNichtAufteilen, kCheck);
    SetCellType(row, kAlternativ, kDropList);
    SetComboItems(row, kAlternativ, alternativgruppen);
    SetCellType(row, kBeiwerte, kButton);
    SetButtonText(row, kBeiwerte, translate("ansehen"));
    // InitRow runs per row, so the menu is cleared before the item is added; otherwise it would
    // gain one entry for each row.
    RemoveAllMenuItems();
    AddMenuItem(1, 0, GetRowCount(), kBeiwerte, translate("Einwirkung löschen").c_str(), kDeleteAction);
    AdjustLayout();
}

void CLKDlg::CLKEinwGrid::ExchangeData(BOOL save) {
    if (!pLKData) return;
    std::vector<CLKData::LK_EinwType>& actions = pLKData->einwirkungen;
    if (save) {
        // Each row starts from the old action at the same place, so members without a column
        // survive the rebuild. The copy is needed because actions is cleared before the rows are
        // read.
        const std::vector<CLKData::LK_EinwType> old = actions;
        actions.clear();
        for (int row = 1; row < GetRowCount(); ++row) {
            CLKData::LK_EinwType w;
            if (static_cast<std::size_t>(row - 1) < old.size()) w = old[static_cast<std::size_t>(row - 1)];
            w.readonly = false;
            w.einw = GetCellInt(row, kNumber);
            w.lastfaelle = GetTextAt(row, kLastfaelle);
            w.indexGruppe = GetComboIndex(row, kGruppe);
            w.indexKategorie = GetComboIndex(row, kKategorie);
            w.indexKLED = GetComboIndex(row, kKled);
            w.einwNichtAufteilen = GetCheck(row, kNichtAufteilen) != 0;
            w.alternativgruppe = GetComboIndex(row, kAlternativ);
            // The generator's group is derived again from the chosen list index, so both members
            // always describe the same choice.
            w.indexGruppeHHHH = pLKData->GetGeneratorGruppe(w.indexGruppe);
            // A row without a number above 0 is dropped, which also keeps the empty last row out
            // of the data. The rows behind a dropped one move up, so after a save an index may no
            // longer match its row.
            if (w.einw > 0) actions.push_back(w);
        }
        Invalidate();
        return;
    }

    std::vector<std::string> offered;
    pLKData->GetLastGruppen(offered);
    if (offered.empty()) {
        m_noGroups = true;
        ChangeRowCount(1);
        // Told once per grid. When the dialog opens without groups, both InitGrid and the dialog's
        // own load come through here, and the box would otherwise appear twice.
        if (!m_toldNoGroups) {
            m_toldNoGroups = true;
            AfxMessageBox(translate("Der Lastkombinationsgenerator bietet für die gewählte Norm keine Lastgruppen an; "
                                    "es können keine Einwirkungen definiert werden."),
                          MB_OK | MB_ICONINFORMATION);
        }
        Invalidate();
        return;
    }
    m_noGroups = false;
    // This may change the actions, so it has to run before they are counted.
    if (pLKData->einwAusLastfaellen) pLKData->UpdateEinwirkungen();
    const int n = static_cast<int>(actions.size());
    // Title row, n actions and one empty row: 3 actions give 5 rows, the empty one being row 4.
    ChangeRowCount(n + 2);
    for (int i = 0; i < n; ++i) {
        const CLKData::LK_EinwType w = actions[static_cast<std::size_t>(i)];
        const int row = i + 1;
        // The group is selected first because OnComboSelChanged fills the category list that
        // belongs to it. keinReset keeps that call from putting defaults into category and
        // duration class for variable and alternative groups; the stored values written below
        // replace whatever the call set for the others.
        keinReset = true;
        SetComboIndex(row, kGruppe, w.indexGruppe);
        OnComboSelChanged(row, kGruppe, w.indexGruppe);
        keinReset = false;
        SetCellInt(row, kNumber, w.einw);
        SetCellText(row, kLastfaelle, w.lastfaelle);
        SetComboIndex(row, kGruppe, w.indexGruppe);
        SetComboIndex(row, kKategorie, w.indexKategorie);
        SetComboIndex(row, kKled, w.indexKLED);
        SetCheck(row, kNichtAufteilen, w.einwNichtAufteilen ? 1 : 0);
        SetComboIndex(row, kAlternativ, w.alternativgruppe);
        // The read-only state is set last, since OnComboSelChanged derives it from the group alone
        // and does not know the action's own readonly flag.
        SetCellReadOnly(row, kNumber, w.readonly);
        SetCellReadOnly(row, kGruppe, w.readonly);
        for (int c = kKategorie; c <= kAlternativ; ++c)
            SetCellReadOnly(row, c, w.readonly || w.indexGruppeHHHH == CLKData::kGruppeStaendig);
    }
    // The empty row for a new action, as a new row is set up.
    const int last = n + 1;
    SetCellText(last, kNumber, "");
    SetCellText(last, kLastfaelle, "");
    pLKData->GetLastKategorien(offered.front(), kategorien);
    SetComboItems(last, kKategorie, translated(kategorien));
    // Index -1 means nothing chosen. OnCellChanged relies on it: an index of 0 or more in the last
    // row tells it that the engineer has begun a new action.
    for (int c : {kGruppe, kKategorie, kKled, kAlternativ}) SetComboIndex(last, c, -1);
    SetCheck(last, kNichtAufteilen, 0);
    SetCellText(last, kBeiwerte, "");
    for (int c : {kNumber, kGruppe, kKategorie, kKled, kNichtAufteilen, kAlternativ}) SetCellReadOnly(last, c, FALSE);
    Invalidate();
}

void CLKDlg::CLKEinwGrid::OnComboSelChanged(int row, int column, int selection) {
    if (!pLKData || selection < 0) return;
    if (column == kGruppe) {
        const int g = pLKData->GetGeneratorGruppe(selection);
        const std::string name =
            static_cast<std::size_t>(selection) < gruppen.size() ? gruppen[static_cast<std::size_t>(selection)] : "";
        // Read before the list is replaced, as the selection belongs to the old list. With
        // category index 2 selected, a change to another variable group selects index 2 of the new
        // list; without a selection it becomes 0.
        const int keptCategory = GetComboIndex(row, kKategorie);
        pLKData->GetLastKategorien(name, kategorien);
        SetComboItems(row, kKategorie, translated(kategorien));
        // Category, duration class, splitting and alternative group cannot be edited for a
        // permanent action. The loop also unlocks them when the group changes to another kind.
        for (int c = kKategorie; c <= kAlternativ; ++c) SetCellReadOnly(row, c, g == CLKData::kGruppeStaendig);
        if (g == CLKData::kGruppeVeraenderlich || g == CLKData::kGruppeAlternativ) {
            if (!keinReset) {
                SetComboIndex(row, kKategorie, keptCategory < 0 ? 0 : keptCategory);
                SetComboIndex(row, kKled, pLKData->GetDefaultKLED(g, 1));
            }
        } else {
            // The remaining groups do not keep the earlier category: they take the first one, or
            // none if the list is empty.
            SetComboIndex(row, kKategorie, kategorien.empty() ? -1 : 0);
            SetComboIndex(row, kKled, pLKData->GetDefaultKLED(g, 0));
        }
        Invalidate();
    } else if (column == kKategorie) {
        const int g = pLKData->GetGeneratorGruppe(GetComboIndex(row, kGruppe));
        // The category determines the duration class and the check for not splitting the load by
        // spans; a snow category sets that check and any other clears it. Both can still be
        // changed afterwards, until the category is chosen again.
        SetComboIndex(row, kKled, pLKData->GetDefaultKLED(g, selection));
        SetCheck(row, kNichtAufteilen, pLKData->IsSchneeKategorie(selection) ? 1 : 0);
        Invalidate();
    }
}

void CLKDlg::CLKEinwGrid::OnCellChanged(int row, int col, int) {
    if (!pLKData || row < 1 || m_noGroups) return;
    // A number of 0 becomes 1, because saving drops rows without a number above 0 and the action
    // would vanish while it is being edited.
    if (col == kNumber && GetCellInt(row, kNumber) == 0) SetCellInt(row, kNumber, 1);
    // The last row is the empty one. An entry in it makes it a real row, so a new empty row is
    // added below and the data gets an action at the same place.
    if (row == GetRowCount() - 1) {
        const bool adds = (col == kNumber && GetCellInt(row, kNumber) != 0) ||
                          (col == kLastfaelle && !GetTextAt(row, kLastfaelle).empty()) ||
                          (col >= kGruppe && col <= kKled && GetComboIndex(row, col) >= 0) || col == kNichtAufteilen;
        if (adds) {
            AddRow();
            pLKData->einwirkungen.emplace_back();
        }
    }
    if (col == kNumber) {
        const int n = GetCellInt(row, kNumber);
        if (n != 0) {
            // A new number changes which load cases belong to the action. The grid is saved first,
            // the text is looked up for the new number, and the load then shows it. Entering 3 in
            // row 2 puts GetLastfallText(3) into einwirkungen[1].
            ExchangeData(TRUE);
            if (static_cast<std::size_t>(row - 1) < pLKData->einwirkungen.size())
                pLKData->einwirkungen[static_cast<std::size_t>(row - 1)].lastfaelle = pLKData->GetLastfallText(n);
            ExchangeData(FALSE);
        }
    }
    // Every change goes into the data at once. A row with a group but no number yet stays in the
    // grid only, because the save leaves it out.
    ExchangeData(TRUE);
}

void CLKDlg::CLKEinwGrid::OnMenuCommand(int row, int, int id) {
    if (!pLKData || id != kDeleteAction) return;
    const int index = row - 1;
    if (index < 0 || static_cast<std::size_t>(index) >= pLKData->einwirkungen.size()) return;
    // Leaves the empty row alone, as it stands for no action.
    if (GetCellInt(row, kNumber) < 1) return;
    ExchangeData(TRUE);
    // Checked again because the save above rebuilds the list and may have shortened it.
    if (static_cast<std::size_t>(index) < pLKData->einwirkungen.size())
        pLKData->einwirkungen.erase(pLKData->einwirkungen.begin() + index);
    ExchangeData(FALSE);
}

// --- load cases ------------------------------------------------------------------------------------------

CLKDlg::CLKLastfallGrid::~CLKLastfallGrid() = default;

void CLKDlg::CLKLastfallGrid::InitGrid() {
    Init(11, 3, 1, 1);
    SetColumnWidthPercent(0, 0);
    SetColumnWidthPercent(1, 10);
    SetColumnWidthPercent(2, 15);
    SetCellTextCentered(0, 1, translate("Lastfall").c_str());
    SetCellTextCentered(0, 2, translate("Einwirkung").c_str());
    AdjustLayout();
    if (einwListe.empty()) {
        einwListe.push_back(translate("ständige Last"));
        einwListe.push_back(translate("Verkehr additiv"));
    }
}

void CLKDlg::CLKLastfallGrid::InitRow(int row) {
    SetCellType(row, 1, kInt);
    SetCellReadOnly(row, 1, TRUE);
    // The action is chosen from a list: the simplified rules' two kinds, or
    // the position's actions (filled as the rows are loaded).
    SetCellType(row, 2, kDropList);
    // Only the simplified mode has a fixed list that can be set here; in the other modes
    // ExchangeData sets the texts per row.
    if (pLKData && pLKData->modus == CLKData::kModusVereinfacht) SetComboItems(row, 2, einwListe);
    AdjustLayout();
}

void CLKDlg::CLKLastfallGrid::ExchangeData(BOOL save) {
    if (!pLKData) return;
    std::vector<CLKData::LK_LastfallType>& cases = pLKData->lastfaelle;
    const bool simplified = pLKData->modus == CLKData::kModusVereinfacht;
    if (save) {
        // The cases are rebuilt entirely from the rows. Combo entries are translated through
        // m_offered, so a save must run before the next load replaces that list.
        cases.clear();
        // A row whose action is not chosen belongs to none (0).
        for (int row = 1; row < GetRowCount(); ++row)
            cases.push_back({GetCellInt(row, 1), OfferedEinwirkung(GetComboIndex(row, 2))});
        return;
    }
    if (!simplified) m_offered = pLKData->GetEinwirkungsWahl();
    std::vector<std::string> texts;
    for (const CLKData::EinwirkungsWahl& e : m_offered) texts.push_back(e.text);
    // Going down to the title row first discards the old rows, so none keeps a list or selection
    // from the load before.
    ChangeRowCount(1);
    ChangeRowCount(static_cast<int>(cases.size()) + 1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        // Numbers follow the row order, so the first case is 1 whatever number it had.
        cases[i].lf = row;
        SetCellInt(row, 1, cases[i].lf);
        if (simplified) {
            // The list starts at 0 and the actions at 1: action 2 selects entry 1, "Verkehr
            // additiv", and action 0 gives -1, no selection. OfferedEinwirkung reverses this by
            // adding 1.
            SetComboIndex(row, 2, cases[i].einw - 1);
            continue;
        }
        SetComboItems(row, 2, texts);
        const auto chosen = std::find_if(m_offered.begin(), m_offered.end(),
                                         [&](const CLKData::EinwirkungsWahl& e) { return e.einw == cases[i].einw; });
        // An action that is no longer offered shows an empty cell, and the next save stores the
        // case with action 0.
        if (chosen == m_offered.end())
            SetTextAt(row, 2, "");
        else
            SetComboIndex(row, 2, static_cast<int>(chosen - m_offered.begin()));
    }
    Invalidate();
}

int CLKDlg::CLKLastfallGrid::OfferedEinwirkung(int entry) const {
    if (pLKData && pLKData->modus == CLKData::kModusVereinfacht) return entry + 1;
    // Outside the simplified mode the entry is a place in m_offered and not the action's number:
    // if the second offered action is 5, entry 1 gives 5. No selection, -1, fails the range check
    // and gives 0.
    return entry >= 0 && static_cast<std::size_t>(entry) < m_offered.size()
               ? m_offered[static_cast<std::size_t>(entry)].einw
               : 0;
}

void CLKDlg::CLKLastfallGrid::OnCellChanged(int row, int column, int) {
    // The choice is the data's at once; a new action chosen makes the next
    // free number the one offered as new.
    if (column != 2 || !pLKData) return;
    // The save must come first, since the load reads the data and replaces the list by which the
    // entries are understood.
    ExchangeData(TRUE);
    ExchangeData(FALSE);
    // The load has rebuilt the rows, so the cell being edited is selected again, provided its row
    // still exists.
    if (row > 0 && row < GetRowCount()) SelectCell(row, column);
}

void CLKDlg::CLKLastfallGrid::SetNumOfLastfaelle(int n) {
    if (!pLKData || n < 0) return;
    // Takes the choices from the grid before the number changes, so the remaining load cases keep
    // their action. The final load sets the rows from the resized data; with n = 0 only the title
    // row is left.
    ExchangeData(TRUE);
    ChangeRowCount(n + 1);
    pLKData->lastfaelle.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) pLKData->lastfaelle[static_cast<std::size_t>(i)].lf = i + 1;
    ExchangeData(FALSE);
}
