#include "stov/CStovLaufGrid01.h"

#include <algorithm>

#include "stov/CStovLaufDlg.h"
#include "stov/StovText.h"

namespace {

std::string translate(const std::string& german) { return StovTranslate("StovLauf", german); }

// A reference to the flight at index that moves with a change of the list:
// delta -1 for the flight deleted there (the reference to it becomes -1),
// +1 for a flight inserted there.
void renumber(int& reference, int index, int delta) {
    if (delta < 0) {
        if (reference == index)
            reference = -1;
        else if (reference > index)
            --reference;
    } else if (reference >= index) {
        ++reference;
    }
}

// Every reference to a flight, of the flights and of the landings.
void renumberFlightReferences(CStovData& data, int index, int delta) {
    for (CStovData::StovLauf& lauf : data.m_lauf) {
        renumber(lauf.lauf_u_lauf, index, delta);
        renumber(lauf.lauf_o_lauf, index, delta);
    }
    for (CStovData::StovPode& pode : data.m_pode) {
        renumber(pode.rand_l_lauf, index, delta);
        renumber(pode.rand_r_lauf, index, delta);
    }
}

// One result record per flight, so that a change of the list changes the
// results alike; a flight without a result gets a cleared record.
void keepResultsInStep(CStovData& data) {
    std::vector<StovLaufResult>& results = data.m_resultTree.m_laufResults;
    if (results.size() < data.m_lauf.size()) results.resize(data.m_lauf.size());
}

void bindToParser(CStovData& data, CStovData::StovLauf& lauf) {
    for (CDouble* number : lauf.Numbers()) number->m_parser = &data.GetFormulaParser();
}

}  // namespace

IMPLEMENT_DYNAMIC(CStovLaufGrid01, CQVIGridCtrlStov)

CStovData::StovLauf CStovLaufGrid01::ResetFlight() {
    CStovData::StovLauf lauf;
    lauf.lauf_u_typ = CStovData::kFehlt;
    lauf.lauf_o_typ = CStovData::kFehlt;
    return lauf;
}

CStovData::StovLauf* CStovLaufGrid01::ActiveFlight(CStovData* data) {
    if (!data || data->m_nActiveLauf < 0 || data->m_nActiveLauf >= static_cast<int>(data->m_lauf.size()))
        return nullptr;
    CStovData::StovLauf& lauf = data->m_lauf[static_cast<size_t>(data->m_nActiveLauf)];
    bindToParser(*data, lauf);
    return &lauf;
}

void CStovLaufGrid01::TakeWorkingCopy() {
    const CStovData::StovLauf* active = ActiveFlight(m_pData);
    m_lauf = active ? *active : ResetFlight();
    if (m_pData) bindToParser(*m_pData, m_lauf);
}

void CStovLaufGrid01::InitGrid() {
    Init(2, 3, 1, 1);
    SetCellText(0, kRadioColumn, "");
    SetCellTextCentered(0, kNameColumn, translate("Bezeichnung").c_str());
    SetColumnWidthPercent(0, 0);
    SetColumnWidthPercent(kRadioColumn, 20);
    SetColumnWidthPercent(kNameColumn, 80);
    m_bClipboard = FALSE;
}

void CStovLaufGrid01::InitRow(int row) {
    SetCellType(row, kRadioColumn, kRadio);
    SetCellType(row, kNameColumn, kText);
    setRowStates();
    SetDefaultRowMenu();
    AdjustLayout();
}

void CStovLaufGrid01::setRowStates() {
    if (!m_pData) return;
    const int n = static_cast<int>(m_pData->m_lauf.size());
    const int activeRow = m_pData->m_nActiveLauf + 1;
    for (int r = 1; r <= n && r < GetRowCount(); ++r) {
        SetCellReadOnly(r, kRadioColumn, FALSE);
        SetCellEnabled(r, kNameColumn, r == activeRow);
    }
    const int entry = n + 1;
    if (entry < GetRowCount()) {
        SetRadio(entry, kRadioColumn, 0);
        SetCellReadOnly(entry, kRadioColumn, TRUE);
        SetCellEnabled(entry, kNameColumn, TRUE);
    }
    HighlightRow(activeRow);
}

void CStovLaufGrid01::ExchangeData(BOOL save) {
    TakeWorkingCopy();
    if (m_bBusy || !m_pData || !IsInitialised()) return;
    m_bBusy = TRUE;
    const int n = static_cast<int>(m_pData->m_lauf.size());
    if (save) {
        bool changed = false;
        for (int r = 1; r <= GetRowCount() - 2 && r <= n; ++r) {
            std::string& name = m_pData->m_lauf[static_cast<size_t>(r - 1)].bezeichnung;
            const std::string text = GetCellText(r, kNameColumn);
            if (text != name) {
                name = text;
                changed = true;
            }
        }
        m_bBusy = FALSE;
        if (changed) m_pData->Redraw(0);
        return;
    }
    ChangeRowCount(n + 2);
    for (int r = 1; r <= n; ++r) {
        InitRow(r);
        SetRadio(r, kRadioColumn, r - 1 == m_pData->m_nActiveLauf ? 1 : 0);
        SetCellText(r, kNameColumn, m_pData->m_lauf[static_cast<size_t>(r - 1)].bezeichnung);
    }
    InitRow(n + 1);
    SetCellText(n + 1, kNameColumn, " ");
    setRowStates();
    InvalidateAll(TRUE);
    m_bBusy = FALSE;
}

void CStovLaufGrid01::updatePage(BOOL save) {
    if (m_pPage) m_pPage->UpdatePage(save);
}

void CStovLaufGrid01::OnCheckChanged(int row, int) {
    if (!m_pData || row < 1) return;
    updatePage(TRUE);
    m_pData->m_nActiveLauf = row - 1;
    updatePage(FALSE);
    m_pData->Redraw(0);
}

void CStovLaufGrid01::OnCellSelected(int row, int column) {
    // The entry row's name is where a new name is typed: it chooses nothing.
    if (column == kNameColumn && row > 0 && row < GetRowCount() - 1 && (!m_pData || row - 1 != m_pData->m_nActiveLauf))
        OnCheckChanged(row, kRadioColumn);
    CQVIGridCtrl::OnCellSelected(row, column);
    if (m_pData && row > 0) HighlightRow(row);
}

void CStovLaufGrid01::OnCellChanged(int row, int column, int) {
    if (!m_pData) return;
    ExchangeData(TRUE);
    if (row < GetRowCount() - 1 || column != kNameColumn) return;
    const std::string name = GetCellText(row, column);
    if (name.empty() || name == " ") return;
    // A new flight copies the first; its results are not the first's.
    CStovData::StovLauf lauf = m_pData->m_lauf.empty() ? ResetFlight() : m_pData->m_lauf.front();
    bindToParser(*m_pData, lauf);
    lauf.bezeichnung = name;
    keepResultsInStep(*m_pData);
    m_pData->m_lauf.push_back(lauf);
    m_pData->m_resultTree.m_laufResults.resize(m_pData->m_lauf.size());
    m_pData->m_nActiveLauf = row - 1;
    AddRow();
    HighlightRow(row);
    updatePage(FALSE);
    m_pData->Redraw(0);
}

void CStovLaufGrid01::insertFlight(int index, CStovData::StovLauf lauf) {
    keepResultsInStep(*m_pData);
    index = std::clamp(index, 0, static_cast<int>(m_pData->m_lauf.size()));
    bindToParser(*m_pData, lauf);
    m_pData->m_lauf.insert(m_pData->m_lauf.begin() + index, std::move(lauf));
    std::vector<StovLaufResult>& results = m_pData->m_resultTree.m_laufResults;
    results.insert(results.begin() + index, StovLaufResult());
    // The inserted flight's own references count as well: they were made
    // for the list as it was.
    renumberFlightReferences(*m_pData, index, +1);
    m_pData->m_nActiveLauf = index;
    updatePage(FALSE);
    OnCheckChanged(m_pData->m_nActiveLauf + 1, kRadioColumn);
}

void CStovLaufGrid01::deleteFlight(int index) {
    keepResultsInStep(*m_pData);
    m_pData->m_lauf.erase(m_pData->m_lauf.begin() + index);
    std::vector<StovLaufResult>& results = m_pData->m_resultTree.m_laufResults;
    if (index < static_cast<int>(results.size())) results.erase(results.begin() + index);
    renumberFlightReferences(*m_pData, index, -1);
    int& active = m_pData->m_nActiveLauf;
    if (active >= index) --active;
    if (active < 0) active = 0;
    updatePage(FALSE);
    if (active + 1 < GetRowCount()) SelectCell(active + 1, kNameColumn);
}

void CStovLaufGrid01::OnMenuCommand(int row, int column, int command) {
    (void)column;
    if (!m_pData || row < 1) return;
    const int n = static_cast<int>(m_pData->m_lauf.size());
    const int index = row - 1;
    const bool entryRow = index >= n;
    switch (command) {
        case kDeleteRow:
            if (entryRow) return;
            deleteFlight(index);
            break;
        case kCopyRow: {
            if (entryRow) return;
            m_clipboard = m_pData->m_lauf[static_cast<size_t>(index)];
            for (CDouble* required : {&m_clipboard.bewe_unten_erf_as1, &m_clipboard.bewe_unten_erf_as2,
                                      &m_clipboard.bewe_mitte_erf_as1, &m_clipboard.bewe_mitte_erf_as2,
                                      &m_clipboard.bewe_oben_erf_as1, &m_clipboard.bewe_oben_erf_as2,
                                      &m_clipboard.bewe_erf_as_min})
                *required = 0.0;
            m_bClipboard = TRUE;
            break;
        }
        case kInsertRow:
            if (!m_bClipboard) return;
            insertFlight(index, m_clipboard);
            break;
        case kDuplicateRow:
            if (entryRow) return;
            OnMenuCommand(row, column, kCopyRow);
            OnMenuCommand(row, column, kInsertRow);
            return;  // the paste selected and redrew
        case kInsertEmptyRow:
            insertFlight(index, ResetFlight());
            break;
        default: return;
    }
    if (row < GetRowCount()) SelectCell(row, kRadioColumn);
    m_pData->Redraw(0);
}
