#include "stov/CStovPodeGrid01.h"

#include <algorithm>

#include "stov/CStovPodeDlg.h"
#include "stov/StovText.h"

namespace {

std::string translate(const std::string& german) { return StovTranslate("StovPode", german); }

// One result record per landing, so that a change of the list changes the
// results alike; a landing without a result gets a cleared record.
void keepResultsInStep(CStovData& data) {
    std::vector<StovPodeResult>& results = data.m_resultTree.m_podeResults;
    if (results.size() < data.m_pode.size()) results.resize(data.m_pode.size());
}

void bindToParser(CStovData& data, CStovData::StovPode& pode) {
    for (CDouble* number : pode.Numbers()) number->m_parser = &data.GetFormulaParser();
}

}  // namespace

IMPLEMENT_DYNAMIC(CStovPodeGrid01, CQVIGridCtrlStov)

CStovData::StovPode CStovPodeGrid01::ResetLanding() { return CStovData::StovPode(); }

CStovData::StovPode* CStovPodeGrid01::ActiveLanding(CStovData* data) {
    if (!data || data->m_nActivePode < 0 || data->m_nActivePode >= static_cast<int>(data->m_pode.size()))
        return nullptr;
    CStovData::StovPode& pode = data->m_pode[static_cast<size_t>(data->m_nActivePode)];
    bindToParser(*data, pode);
    return &pode;
}

void CStovPodeGrid01::TakeWorkingCopy() {
    const CStovData::StovPode* active = ActiveLanding(m_pData);
    m_pode = active ? *active : ResetLanding();
    if (m_pData) bindToParser(*m_pData, m_pode);
}

void CStovPodeGrid01::InitGrid() {
    Init(2, 3, 1, 1);
    SetCellText(0, kRadioColumn, "");
    SetCellTextCentered(0, kNameColumn, translate("Bezeichnung").c_str());
    SetColumnWidthPercent(0, 0);
    SetColumnWidthPercent(kRadioColumn, 20);
    SetColumnWidthPercent(kNameColumn, 80);
    m_bClipboard = FALSE;
}

void CStovPodeGrid01::InitRow(int row) {
    SetCellType(row, kRadioColumn, kRadio);
    SetCellType(row, kNameColumn, kText);
    setRowStates();
    SetDefaultRowMenu();
    AdjustLayout();
}

void CStovPodeGrid01::setRowStates() {
    if (!m_pData) return;
    const int n = static_cast<int>(m_pData->m_pode.size());
    const int activeRow = m_pData->m_nActivePode + 1;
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

void CStovPodeGrid01::ExchangeData(BOOL save) {
    TakeWorkingCopy();
    if (m_bBusy || !m_pData || !IsInitialised()) return;
    m_bBusy = TRUE;
    const int n = static_cast<int>(m_pData->m_pode.size());
    if (save) {
        for (int r = 1; r <= GetRowCount() - 2 && r <= n; ++r)
            m_pData->m_pode[static_cast<size_t>(r - 1)].bezeichnung = GetCellText(r, kNameColumn);
        m_bBusy = FALSE;
        return;
    }
    ChangeRowCount(n + 2);
    for (int r = 1; r <= n; ++r) {
        InitRow(r);
        SetRadio(r, kRadioColumn, r - 1 == m_pData->m_nActivePode ? 1 : 0);
        SetCellText(r, kNameColumn, m_pData->m_pode[static_cast<size_t>(r - 1)].bezeichnung);
    }
    InitRow(n + 1);
    SetCellText(n + 1, kNameColumn, " ");
    setRowStates();
    InvalidateAll(TRUE);
    m_bBusy = FALSE;
}

void CStovPodeGrid01::updatePage(BOOL save) {
    if (m_pPage) m_pPage->UpdatePage(save);
}

void CStovPodeGrid01::OnCheckChanged(int row, int) {
    if (!m_pData || row < 1) return;
    updatePage(TRUE);
    m_pData->m_nActivePode = row - 1;
    updatePage(FALSE);
    m_pData->Redraw(0);
}

void CStovPodeGrid01::OnCellSelected(int row, int column) {
    // The entry row's name is where a new name is typed: it chooses nothing.
    if (column == kNameColumn && row > 0 && row < GetRowCount() - 1 && (!m_pData || row - 1 != m_pData->m_nActivePode))
        OnCheckChanged(row, kRadioColumn);
    CQVIGridCtrl::OnCellSelected(row, column);
    if (m_pData && row > 0) HighlightRow(row);
}

void CStovPodeGrid01::OnCellChanged(int row, int column, int) {
    if (!m_pData) return;
    ExchangeData(TRUE);
    if (row < GetRowCount() - 1 || column != kNameColumn) return;
    const std::string name = GetCellText(row, column);
    if (name.empty() || name == " ") return;
    // A new landing copies the first; its results are not the first's.
    CStovData::StovPode pode = m_pData->m_pode.empty() ? ResetLanding() : m_pData->m_pode.front();
    bindToParser(*m_pData, pode);
    pode.bezeichnung = name;
    keepResultsInStep(*m_pData);
    m_pData->m_pode.push_back(pode);
    m_pData->m_resultTree.m_podeResults.resize(m_pData->m_pode.size());
    m_pData->m_nActivePode = row - 1;
    AddRow();
    OnCellSelected(row, kNameColumn);
    updatePage(FALSE);
    m_pData->Redraw(0);
}

void CStovPodeGrid01::insertLanding(int index, CStovData::StovPode pode) {
    keepResultsInStep(*m_pData);
    index = std::clamp(index, 0, static_cast<int>(m_pData->m_pode.size()));
    bindToParser(*m_pData, pode);
    m_pData->m_pode.insert(m_pData->m_pode.begin() + index, std::move(pode));
    std::vector<StovPodeResult>& results = m_pData->m_resultTree.m_podeResults;
    results.insert(results.begin() + index, StovPodeResult());
    m_pData->m_nActivePode = index;
    updatePage(FALSE);
    OnCheckChanged(m_pData->m_nActivePode + 1, kRadioColumn);
}

void CStovPodeGrid01::deleteLanding(int index) {
    keepResultsInStep(*m_pData);
    m_pData->m_pode.erase(m_pData->m_pode.begin() + index);
    std::vector<StovPodeResult>& results = m_pData->m_resultTree.m_podeResults;
    if (index < static_cast<int>(results.size())) results.erase(results.begin() + index);
    int& active = m_pData->m_nActivePode;
    if (active >= index) --active;
    if (active < 0) active = 0;
    updatePage(FALSE);
    if (active + 1 < GetRowCount()) SelectCell(active + 1, kNameColumn);
}

void CStovPodeGrid01::OnMenuCommand(int row, int column, int command) {
    if (!m_pData || row < 1) return;
    const int n = static_cast<int>(m_pData->m_pode.size());
    const int index = row - 1;
    const bool entryRow = index >= n;
    switch (command) {
        case kDeleteRow:
            if (entryRow) return;
            deleteLanding(index);
            break;
        case kCopyRow: {
            if (entryRow) return;
            m_clipboard = m_pData->m_pode[static_cast<size_t>(index)];
            CStovData::StovPode& c = m_clipboard;
            for (CDouble* required :
                 {&c.bewe_mxr_erf_as1, &c.bewe_mxr_erf_as2, &c.bewe_mxm_erf_as1, &c.bewe_mxm_erf_as2,
                  &c.bewe_mym_erf_as1, &c.bewe_mym_erf_as2, &c.bewe_md1_erf_as1, &c.bewe_md1_erf_as2,
                  &c.bewe_md2_erf_as1, &c.bewe_md2_erf_as2, &c.bewe_erf_as_min})
                *required = 0.0;
            m_bClipboard = TRUE;
            break;
        }
        case kInsertRow:
            if (!m_bClipboard) return;
            insertLanding(index, m_clipboard);
            break;
        case kDuplicateRow:
            if (entryRow) return;
            OnMenuCommand(row, column, kCopyRow);
            OnMenuCommand(row, column, kInsertRow);
            return;  // the paste selected and redrew
        case kInsertEmptyRow:
            insertLanding(index, ResetLanding());
            break;
        default: return;
    }
    if (row < GetRowCount()) SelectCell(row, kRadioColumn);
    m_pData->Redraw(0);
}
