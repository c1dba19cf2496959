#include "stov/CStovListGrid.h"

#include <algorithm>

#include "stov/StovText.h"

namespace {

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

// One result record per record of the list, so that a change of the list
// changes the results alike; a record without a result gets a cleared one.
template <class List>
void keepResultsInStep(CStovData& data) {
    auto& results = List::Results(data);
    if (results.size() < List::Records(data).size()) results.resize(List::Records(data).size());
}

template <class Record>
void bindToParser(CStovData& data, Record& record) {
    for (CDouble* number : record.Numbers()) number->m_parser = &data.GetFormulaParser();
}

}  // namespace

// --- the two lists ----------------------------------------------------------------------------------

namespace {

// A new member is drawn into the report as the examples are: its 2D and 3D
// sketch and its calculation system; and its cracks are checked as theirs
// are ("Rissenachweis" on), so that naming a member never leaves a check off
// that the person did not switch off.
template <class Record>
void asTheExamples(Record& r) {
    r.skizze = r.skizze2d = r.skizze3d = r.skizzeemf = 1;
    r.risse = 1;
}

}  // namespace

CStovData::StovLauf StovFlightList::Reset() {
    CStovData::StovLauf lauf;
    lauf.lauf_u_typ = CStovData::kFehlt;
    lauf.lauf_o_typ = CStovData::kFehlt;
    asTheExamples(lauf);
    return lauf;
}

void StovFlightList::ClearRequired(Record& c) {
    for (CDouble* required : {&c.bewe_unten_erf_as1, &c.bewe_unten_erf_as2, &c.bewe_mitte_erf_as1,
                              &c.bewe_mitte_erf_as2, &c.bewe_oben_erf_as1, &c.bewe_oben_erf_as2, &c.bewe_erf_as_min})
        *required = 0.0;
}

void StovFlightList::Renumber(CStovData& data, int index, int delta) {
    for (CStovData::StovLauf& lauf : data.m_lauf) {
        renumber(lauf.lauf_u_lauf, index, delta);
        renumber(lauf.lauf_o_lauf, index, delta);
    }
    for (CStovData::StovPode& pode : data.m_pode) {
        renumber(pode.rand_l_lauf, index, delta);
        renumber(pode.rand_r_lauf, index, delta);
    }
    // The landings page, hidden behind the flights page, shows the landings
    // anew: the main dialog and the preview store every page, and it would
    // otherwise write back the references it showed before.
    if (data.m_pMainDlg) data.m_pMainDlg->UpdatePodePage(FALSE);
}

CStovData::StovPode StovLandingList::Reset() {
    CStovData::StovPode pode;
    asTheExamples(pode);
    return pode;
}

void StovLandingList::ClearRequired(Record& c) {
    for (CDouble* required :
         {&c.bewe_mxr_erf_as1, &c.bewe_mxr_erf_as2, &c.bewe_mxm_erf_as1, &c.bewe_mxm_erf_as2, &c.bewe_mym_erf_as1,
          &c.bewe_mym_erf_as2, &c.bewe_md1_erf_as1, &c.bewe_md1_erf_as2, &c.bewe_md2_erf_as1, &c.bewe_md2_erf_as2,
          &c.bewe_erf_as_min})
        *required = 0.0;
}

// --- the list grid ----------------------------------------------------------------------------------

template <class List>
typename List::Record* CStovListGrid<List>::Active(CStovData* data) {
    if (!data) return nullptr;
    std::vector<Record>& records = List::Records(*data);
    const int active = List::Active(*data);
    if (active < 0 || active >= static_cast<int>(records.size())) return nullptr;
    Record& record = records[static_cast<size_t>(active)];
    bindToParser(*data, record);
    return &record;
}

template <class List>
void CStovListGrid<List>::TakeWorkingCopy() {
    const Record* active = Active(m_pData);
    m_working = active ? *active : List::Reset();
    if (m_pData) bindToParser(*m_pData, m_working);
}

template <class List>
void CStovListGrid<List>::InitGrid() {
    Init(2, 3, 1, 1);
    SetCellText(0, kRadioColumn, "");
    SetCellTextCentered(0, kNameColumn, StovTranslate(List::kContext, "Bezeichnung").c_str());
    SetColumnWidthPercent(0, 0);
    SetColumnWidthPercent(kRadioColumn, 20);
    SetColumnWidthPercent(kNameColumn, 80);
    m_bClipboard = FALSE;
}

template <class List>
void CStovListGrid<List>::InitRow(int row) {
    SetCellType(row, kRadioColumn, kRadio);
    SetCellType(row, kNameColumn, kText);
    setRowStates();
    SetDefaultRowMenu();
    AdjustLayout();
}

template <class List>
void CStovListGrid<List>::setRowStates() {
    if (!m_pData) return;
    const int n = static_cast<int>(List::Records(*m_pData).size());
    const int activeRow = List::Active(*m_pData) + 1;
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

template <class List>
void CStovListGrid<List>::ExchangeData(BOOL save) {
    TakeWorkingCopy();
    if (m_bBusy || !m_pData || !IsInitialised()) return;
    m_bBusy = TRUE;
    std::vector<Record>& records = List::Records(*m_pData);
    const int n = static_cast<int>(records.size());
    if (save) {
        bool changed = false;
        for (int r = 1; r <= GetRowCount() - 2 && r <= n; ++r) {
            std::string& name = records[static_cast<size_t>(r - 1)].bezeichnung;
            const std::string text = GetCellText(r, kNameColumn);
            if (text != name) {
                name = text;
                changed = true;
            }
        }
        m_bBusy = FALSE;
        if (changed && List::kRedrawOnRename) m_pData->Redraw(0);
        return;
    }
    ChangeRowCount(n + 2);
    for (int r = 1; r <= n; ++r) {
        InitRow(r);
        SetRadio(r, kRadioColumn, r - 1 == List::Active(*m_pData) ? 1 : 0);
        SetCellText(r, kNameColumn, records[static_cast<size_t>(r - 1)].bezeichnung);
    }
    InitRow(n + 1);
    SetCellText(n + 1, kNameColumn, " ");
    setRowStates();
    InvalidateAll(TRUE);
    m_bBusy = FALSE;
}

template <class List>
void CStovListGrid<List>::OnCheckChanged(int row, int) {
    if (!m_pData || row < 1) return;
    updatePage(TRUE);
    List::Active(*m_pData) = row - 1;
    updatePage(FALSE);
    m_pData->Redraw(0);
}

template <class List>
void CStovListGrid<List>::OnCellSelected(int row, int column) {
    // The entry row's name is where a new name is typed: it chooses nothing.
    if (column == kNameColumn && row > 0 && row < GetRowCount() - 1 &&
        (!m_pData || row - 1 != List::Active(*m_pData)))
        OnCheckChanged(row, kRadioColumn);
    CQVIGridCtrl::OnCellSelected(row, column);
    if (m_pData && row > 0) HighlightRow(row);
}

template <class List>
void CStovListGrid<List>::OnCellChanged(int row, int column, int) {
    if (!m_pData) return;
    ExchangeData(TRUE);
    if (row < GetRowCount() - 1 || column != kNameColumn) return;
    const std::string name = GetCellText(row, column);
    if (name.empty() || name == " ") return;
    // A new record copies the first; its results are not the first's.
    std::vector<Record>& records = List::Records(*m_pData);
    Record record = records.empty() ? List::Reset() : records.front();
    bindToParser(*m_pData, record);
    record.bezeichnung = name;
    keepResultsInStep<List>(*m_pData);
    records.push_back(record);
    List::Results(*m_pData).resize(records.size());
    List::Active(*m_pData) = row - 1;
    AddRow();
    if (List::kSelectNewRow)
        OnCellSelected(row, kNameColumn);
    else
        HighlightRow(row);
    updatePage(FALSE);
    m_pData->Redraw(0);
}

template <class List>
void CStovListGrid<List>::insertRecord(int index, Record record) {
    keepResultsInStep<List>(*m_pData);
    std::vector<Record>& records = List::Records(*m_pData);
    index = std::clamp(index, 0, static_cast<int>(records.size()));
    bindToParser(*m_pData, record);
    records.insert(records.begin() + index, std::move(record));
    auto& results = List::Results(*m_pData);
    results.insert(results.begin() + index, typename List::Result());
    // The inserted record's own references count as well: they were made
    // for the list as it was.
    List::Renumber(*m_pData, index, +1);
    List::Active(*m_pData) = index;
    updatePage(FALSE);
    OnCheckChanged(List::Active(*m_pData) + 1, kRadioColumn);
}

template <class List>
void CStovListGrid<List>::deleteRecord(int index) {
    keepResultsInStep<List>(*m_pData);
    std::vector<Record>& records = List::Records(*m_pData);
    records.erase(records.begin() + index);
    auto& results = List::Results(*m_pData);
    if (index < static_cast<int>(results.size())) results.erase(results.begin() + index);
    List::Renumber(*m_pData, index, -1);
    int& active = List::Active(*m_pData);
    if (active >= index) --active;
    if (active < 0) active = 0;
    updatePage(FALSE);
    if (active + 1 < GetRowCount()) SelectCell(active + 1, kNameColumn);
}

template <class List>
void CStovListGrid<List>::OnMenuCommand(int row, int column, int command) {
    if (!m_pData || row < 1) return;
    std::vector<Record>& records = List::Records(*m_pData);
    const int n = static_cast<int>(records.size());
    const int index = row - 1;
    const bool entryRow = index >= n;
    switch (command) {
        case kDeleteRow:
            if (entryRow) return;
            deleteRecord(index);
            break;
        case kCopyRow:
            if (entryRow) return;
            m_clipboard = records[static_cast<size_t>(index)];
            List::ClearRequired(m_clipboard);
            m_bClipboard = TRUE;
            break;
        case kInsertRow:
            if (!m_bClipboard) return;
            insertRecord(index, m_clipboard);
            break;
        case kDuplicateRow:
            if (entryRow) return;
            OnMenuCommand(row, column, kCopyRow);
            OnMenuCommand(row, column, kInsertRow);
            return;  // the paste selected and redrew
        case kInsertEmptyRow:
            insertRecord(index, List::Reset());
            break;
        default: return;
    }
    if (row < GetRowCount()) SelectCell(row, kRadioColumn);
    m_pData->Redraw(0);
}

template class CStovListGrid<StovFlightList>;
template class CStovListGrid<StovLandingList>;
