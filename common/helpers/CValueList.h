#pragma once
// Choice lists behind combo boxes and combo cells of the typed grid: each
// entry pairs what the control shows (its text and its place in the list,
// the combo index) with what the data holds (a key and a number), and
// translates between the two when a page is filled or read back. Entries may
// carry dependent lists for cascading choices. CScaledValueList holds the
// named sizes of a sketch and derives a missing size from a reference size
// in the ratio of their default proportions.
#include <concepts>
#include <string>
#include <vector>

#include "helpers/CDouble.h"
#include "helpers/XYRecords.h"
#include "winsys/windef.h"

class CWnd;

// The grid operations a value list calls: those of the typed grid
// (CQVIGridCtrl). The grid is a template parameter so that this core library
// does not depend on the grid library above it.
template <class Grid>
concept ValueListGrid = requires(Grid& g, int row, int col, int n, const std::vector<std::string>& items,
                                 const std::string& text) {
    { g.IsCellEditable(row, col) };
    { g.GetComboIndex(row, col) } -> std::convertible_to<int>;
    { g.SetComboIndex(row, col, n) } -> std::convertible_to<int>;
    g.SetComboItems(row, col, items);
    g.SetCellText(row, col, text);
};

class CValueList {
public:
    CValueList() = default;
    CValueList(const CValueList&) = default;
    CValueList& operator=(const CValueList&) = default;  // all members, sub-lists deep, attached lists as pointers
    // Takes the entries and dependent lists of the source; the selection
    // and the three further fields stay.
    CValueList Assign(const CValueList& source);

    // Filling: the new entry's combo index is its position unless given.
    void Add(int key, const std::string& text);                               // value = position
    void Add(int comboIndex, int key, double value, const std::string& text);
    void Add(int key, double value, const std::string& text);
    void Add(double value, const std::string& text);                          // key = position
    void Add(const std::string& text);                                        // key = value = position
    void AddTexts(const STRVector& texts);
    // Empties entries and dependent lists (attached lists are not deleted).
    void Clear();
    // Removes the entry of the key's combo index (a key no entry carries
    // means entry 0) and renumbers the combo indices 0, 1, 2, ...; a number
    // that is no entry removes nothing.
    void Remove(int key);

    int GetCount() const { return static_cast<int>(m_comboIndices.size()); }
    std::vector<int> GetComboIndices() const { return m_comboIndices; }
    std::vector<int> GetKeys() const { return m_keys; }
    std::vector<double> GetValues() const { return m_values; }
    STRVector GetTexts() const { return m_texts; }
    void GetTextArray(STRVector& out) const;

    // Look-ups run from the first entry and stop at the first match.
    int FindComboIndex(int comboIndex) const;  // entry number, -1 when none
    int GetComboIndexByKey(int key, int def) const;
    int GetComboIndexByValue(double value, int def) const;  // exact comparison
    int GetComboIndexByText(const std::string& text, int def) const;  // case-sensitive
    int GetKeyByComboIndex(int comboIndex, int def) const;
    double GetValueByComboIndex(int comboIndex, double def) const;
    std::string GetTextByComboIndex(int comboIndex, const std::string& def) const;
    int GetKeyByText(const std::string& text, int def) const;
    // Composes one line per entry for a debugger; nothing is stored or shown.
    void TraceEntries() const;

    // Dependent lists, addressed by the combo index of the key (see Remove).
    CValueList GetSubList(int key) const;
    void SetSubList(int key, CValueList list);
    // The attached list of the key (null when none was attached); beyond the
    // attached slots a new empty list, which the caller owns.
    CValueList* GetAttachedList(int key) const;
    void AttachList(int key, CValueList* list);

    // Controls. A null window does nothing; a selection below 0 selects
    // nothing. The combo box is a window: this one is defined with the
    // window helpers (windowhelpers/ValueListControls.cpp), which a program
    // that fills one links.
    void FillComboBox(CWnd* comboBox, int selection) const;
    template <ValueListGrid Grid>
    void FillGridCombo(Grid* grid, int row, int col, int selection) const;
    template <ValueListGrid Grid>
    void FillGridComboByText(Grid* grid, int row, int col, const std::string& selection) const;

    // Reading a cell into the data: false (target unchanged) for a negative
    // row or a cell that takes no input; otherwise whether the target changed.
    template <ValueListGrid Grid>
    bool ReadGridCell(Grid* grid, int row, int col, int* key) const;
    template <ValueListGrid Grid>
    bool ReadGridCellValue(Grid* grid, int row, int col, double* value) const;
    template <ValueListGrid Grid>
    bool ReadGridCellText(Grid* grid, int row, int col, std::string* text) const;
    template <ValueListGrid Grid>
    bool ReadGridCellCDouble(Grid* grid, int row, int col, CDouble* number) const;
    template <ValueListGrid Grid>
    static bool ReadGridCellComboIndex(Grid* grid, int row, int col, int* comboIndex);

    // Writing data into a cell: an editable cell gets the option, any other
    // the display text.
    template <ValueListGrid Grid>
    void WriteGridCell(Grid* grid, int row, int col, int key, const std::string& text) const;
    template <ValueListGrid Grid>
    void WriteGridCellValue(Grid* grid, int row, int col, double value, const std::string& text) const;
    template <ValueListGrid Grid>
    void WriteGridCellText(Grid* grid, int row, int col, const std::string& selection,
                           const std::string& text) const;
    template <ValueListGrid Grid>
    static void WriteGridCellComboIndex(Grid* grid, int row, int col, int comboIndex, const std::string& text);

private:
    bool Readable(int row) const { return row >= 0; }

    std::vector<int> m_comboIndices;
    std::vector<int> m_keys;
    std::vector<double> m_values;
    STRVector m_texts;
    std::vector<CValueList*> m_attached;  // not owned
    std::vector<CValueList> m_subLists;
    int m_selection = -1;
    int m_reserved1 = 0;
    int m_reserved2 = 0;
    int m_reserved3 = 0;
};

template <ValueListGrid Grid>
void CValueList::FillGridCombo(Grid* grid, int row, int col, int selection) const {
    grid->SetComboItems(row, col, m_texts);
    if (selection >= 0) grid->SetComboIndex(row, col, selection);
}

template <ValueListGrid Grid>
void CValueList::FillGridComboByText(Grid* grid, int row, int col, const std::string& selection) const {
    grid->SetComboItems(row, col, m_texts);
    if (!selection.empty()) grid->SetComboIndex(row, col, GetComboIndexByText(selection, -1));
}

template <ValueListGrid Grid>
bool CValueList::ReadGridCell(Grid* grid, int row, int col, int* key) const {
    if (row < 0 || !grid->IsCellEditable(row, col)) return false;
    const int k = GetKeyByComboIndex(grid->GetComboIndex(row, col), -1);
    if (k == -1) return false;
    const bool changed = k != *key;
    *key = k;
    return changed;
}

template <ValueListGrid Grid>
bool CValueList::ReadGridCellValue(Grid* grid, int row, int col, double* value) const {
    if (row < 0 || !grid->IsCellEditable(row, col)) return false;
    const double old = *value;
    *value = GetValueByComboIndex(grid->GetComboIndex(row, col), -1.0);
    return !(*value == old);  // a NaN counts as changed
}

template <ValueListGrid Grid>
bool CValueList::ReadGridCellText(Grid* grid, int row, int col, std::string* text) const {
    if (row < 0 || !grid->IsCellEditable(row, col)) return false;
    const int n = FindComboIndex(grid->GetComboIndex(row, col));
    const std::string now = n >= 0 ? m_texts[static_cast<size_t>(n)] : std::string();
    const bool changed = now != *text;
    *text = now;
    return changed;
}

template <ValueListGrid Grid>
bool CValueList::ReadGridCellCDouble(Grid* grid, int row, int col, CDouble* number) const {
    if (row < 0 || !grid->IsCellEditable(row, col)) return false;
    const double old = number->GetValue();
    *number = GetValueByComboIndex(grid->GetComboIndex(row, col), -1.0);
    return number->operator!=(old) != FALSE;
}

template <ValueListGrid Grid>
bool CValueList::ReadGridCellComboIndex(Grid* grid, int row, int col, int* comboIndex) {
    if (row < 0 || !grid->IsCellEditable(row, col)) return false;
    const int c = grid->GetComboIndex(row, col);
    const bool changed = c != *comboIndex;
    *comboIndex = c;
    return changed;
}

template <ValueListGrid Grid>
void CValueList::WriteGridCell(Grid* grid, int row, int col, int key, const std::string& text) const {
    if (grid->IsCellEditable(row, col))
        grid->SetComboIndex(row, col, GetComboIndexByKey(key, 0));
    else
        grid->SetCellText(row, col, text);
}

template <ValueListGrid Grid>
void CValueList::WriteGridCellValue(Grid* grid, int row, int col, double value, const std::string& text) const {
    if (grid->IsCellEditable(row, col))
        grid->SetComboIndex(row, col, GetComboIndexByValue(value, 0));
    else
        grid->SetCellText(row, col, text);
}

template <ValueListGrid Grid>
void CValueList::WriteGridCellText(Grid* grid, int row, int col, const std::string& selection,
                                   const std::string& text) const {
    if (grid->IsCellEditable(row, col))
        grid->SetComboIndex(row, col, GetComboIndexByText(selection, -1));
    else
        grid->SetCellText(row, col, text);
}

template <ValueListGrid Grid>
void CValueList::WriteGridCellComboIndex(Grid* grid, int row, int col, int comboIndex, const std::string& text) {
    if (!grid->IsCellEditable(row, col)) {
        grid->SetCellText(row, col, text);
        return;
    }
    // The cell showed none of its options before: fall back to the first.
    if (grid->SetComboIndex(row, col, comboIndex) == -1) grid->SetComboIndex(row, col, 0);
}

// A named size of a sketch: its default proportion and its actual value.
struct ScaledValueEntry {
    std::string name;
    double proportion;
    double value;
};

class CScaledValueList {
public:
    CScaledValueList() = default;

    // No entries, no reference, every value unset, marker 0.0.
    void Clear();
    // The all-values-unset flag stays set only while every value added equals the marker.
    void Add(const std::string& name, double proportion, double value);
    void SetUnsetMarker(double marker) { m_marker = marker; }
    int IndexOf(const std::string& name) const;  // case-sensitive; -1 when none
    // The named entry becomes the reference when its value is given; returns
    // the reference index after the call (unchanged for an unknown name).
    int SetReference(const std::string& name);
    // The same by index; returns the reference's name, empty when the index
    // lies beyond the list or there is no reference.
    std::string SetReferenceByIndex(unsigned index);
    // The first entry other than the excluded one with proportion and value
    // given; when none, entry 0 takes its proportion as value and 0 is
    // returned; -1 for an empty list.
    int FindReference(int excluded);
    // The first entry with a proportion but no value takes its proportion as
    // value and clears the all-unset flag; its index, -1 when there is none.
    int SeedFirstValue();
    // The value of the named size; an unset one (or any with force) derived
    // from the reference as proportion / reference proportion * reference
    // value. -1.0 for an unknown name.
    double GetValue(const std::string& name, BOOL force);
    // GetValue with the named reference, the previous reference restored
    // afterwards when it has a value.
    double GetValueWithRef(const std::string& name, const std::string& reference, BOOL force);
    // The larger of the values with either reference; a tie takes the second.
    double GetValueMaxRef(const std::string& name, const std::string& first, const std::string& second);

    const std::vector<ScaledValueEntry>& Entries() const { return m_entries; }
    int ReferenceIndex() const { return m_reference; }
    bool AllValuesUnset() const { return m_allUnset; }

private:
    bool Given(double v) const { return v != m_marker; }

    std::vector<ScaledValueEntry> m_entries;
    int m_reference = -1;
    bool m_allUnset = true;
    double m_marker = 0.0;
};
