/*
 * Translates between what a combo control shows and what the data holds, and derives missing
 * sketch sizes from a reference size. The choice list keeps its entries in parallel arrays;
 * searches by key, value or text yield a combo index, and a second search turns that index into an
 * array position for the way back. Dependent lists sit in slots addressed by combo index that grow
 * only on demand. In the scaled list, reading a value can also change state: it may seed a first
 * value and remember the reference it picked, so the order of reads matters.
 */
#include "helpers/CValueList.h"

#include <cstdio>


CValueList CValueList::Assign(const CValueList& source) {
    m_comboIndices = source.m_comboIndices;
    m_keys = source.m_keys;
    m_values = source.m_values;
    m_texts = source.m_texts;
    m_attached = source.m_attached;
    m_subLists = source.m_subLists;
    return *this;
}

void CValueList::Add(int key, const std::string& text) {
    const int position = static_cast<int>(m_comboIndices.size());
    Add(position, key, static_cast<double>(position), text);
}

void CValueList::Add(int comboIndex, int key, double value, const std::string& text) {
    m_comboIndices.push_back(comboIndex);
    m_keys.push_back(key);
    m_values.push_back(value);
    m_texts.push_back(text);
}

void CValueList::Add(int key, double value, const std::string& text) {
    Add(static_cast<int>(m_comboIndices.size()), key, value, text);
}

// The type of the first argument picks the overload. In a list of two entries, Add(7, "x") stores
// key 7 and value 2.0, while Add(7.0, "x") stores key 2 and value 7.0.
void CValueList::Add(double value, const std::string& text) {
    const int position = static_cast<int>(m_comboIndices.size());
    Add(position, position, value, text);
}

void CValueList::Add(const std::string& text) {
    const int position = static_cast<int>(m_comboIndices.size());
    Add(position, position, static_cast<double>(position), text);
}

void CValueList::AddTexts(const STRVector& texts) {
    for (const std::string& text : texts) Add(text);
}

void CValueList::Clear() {
    m_comboIndices.clear();
    m_keys.clear();
    m_values.clear();
    m_texts.clear();
    m_attached.clear();
    m_subLists.clear();
}

void CValueList::Remove(int key) {
    const int n = GetComboIndexByKey(key, 0);
    if (n < 0 || n >= GetCount()) return;
    const auto at = static_cast<size_t>(n);
    m_comboIndices.erase(m_comboIndices.begin() + static_cast<std::ptrdiff_t>(at));
    m_keys.erase(m_keys.begin() + static_cast<std::ptrdiff_t>(at));
    m_values.erase(m_values.begin() + static_cast<std::ptrdiff_t>(at));
    m_texts.erase(m_texts.begin() + static_cast<std::ptrdiff_t>(at));
    // Closes the gap so that combo index and array position agree again: 0, 2 becomes 0, 1. Combo
    // indices that were given explicitly are overwritten too.
    for (size_t i = 0; i < m_comboIndices.size(); ++i) m_comboIndices[i] = static_cast<int>(i);
}

void CValueList::GetTextArray(STRVector& out) const { out = m_texts; }

// Combo index and array position differ when an entry was added with a combo index of its own, so
// the arrays must be read at the number returned here.
int CValueList::FindComboIndex(int comboIndex) const {
    for (size_t i = 0; i < m_comboIndices.size(); ++i)
        if (m_comboIndices[i] == comboIndex) return static_cast<int>(i);
    return -1;
}

int CValueList::GetComboIndexByKey(int key, int def) const {
    for (size_t i = 0; i < m_keys.size(); ++i)
        if (m_keys[i] == key) return m_comboIndices[i];
    return def;
}

int CValueList::GetComboIndexByValue(double value, int def) const {
    for (size_t i = 0; i < m_values.size(); ++i)
        if (m_values[i] == value) return m_comboIndices[i];
    return def;
}

int CValueList::GetComboIndexByText(const std::string& text, int def) const {
    for (size_t i = 0; i < m_texts.size(); ++i)
        if (m_texts[i] == text) return m_comboIndices[i];
    return def;
}

int CValueList::GetKeyByComboIndex(int comboIndex, int def) const {
    const int n = FindComboIndex(comboIndex);
    return n >= 0 ? m_keys[static_cast<size_t>(n)] : def;
}

double CValueList::GetValueByComboIndex(int comboIndex, double def) const {
    const int n = FindComboIndex(comboIndex);
    return n >= 0 ? m_values[static_cast<size_t>(n)] : def;
}

std::string CValueList::GetTextByComboIndex(int comboIndex, const std::string& def) const {
    const int n = FindComboIndex(comboIndex);
    return n >= 0 ? m_texts[static_cast<size_t>(n)] : def;
}

int CValueList::GetKeyByText(const std::string& text, int def) const {
    // An unknown text becomes -1, which no automatically numbered entry has, so def comes out.
    return GetKeyByComboIndex(GetComboIndexByText(text, -1), def);
}

void CValueList::TraceEntries() const {
    for (size_t i = 0; i < m_comboIndices.size(); ++i) {
        // Both slot arrays may be shorter than the entry arrays, hence the bounds tests before
        // each access.
        const bool attached = i < m_attached.size() && m_attached[i] && m_attached[i]->GetCount() > 0;
        const bool sub = i < m_subLists.size() && m_subLists[i].GetCount() > 0;
        char line[512];
        std::snprintf(line, sizeof line, "%d %d %.2f %s %s %s", m_comboIndices[i], m_keys[i], m_values[i],
                      m_texts[i].c_str(), attached ? "yes" : "no", sub ? "yes" : "no");
        (void)line;  // for a debugger's eyes only
    }
}

CValueList CValueList::GetSubList(int key) const {
    const int n = GetComboIndexByKey(key, 0);
    if (n < 0 || n >= static_cast<int>(m_subLists.size())) return CValueList();
    return m_subLists[static_cast<size_t>(n)];
}

void CValueList::SetSubList(int key, CValueList list) {
    const int n = GetComboIndexByKey(key, 0);
    if (n < 0) return;
    // Setting the list for combo index 3 first grows an empty array to four slots, 0 to 2 holding
    // empty lists. The parameter is a copy, so a list taken from this very array survives the move
    // of its elements.
    if (n >= static_cast<int>(m_subLists.size())) m_subLists.resize(static_cast<size_t>(n) + 1);
    m_subLists[static_cast<size_t>(n)].Assign(list);
}

CValueList* CValueList::GetAttachedList(int key) const {
    const int n = GetComboIndexByKey(key, 0);
    if (n < 0 || n >= static_cast<int>(m_attached.size())) return new CValueList();
    return m_attached[static_cast<size_t>(n)];
}

// Only the pointer is kept, so the attached list must outlive its use through this list and
// through copies of it.
void CValueList::AttachList(int key, CValueList* list) {
    const int n = GetComboIndexByKey(key, 0);
    if (n < 0) return;
    if (n >= static_cast<int>(m_attached.size())) m_attached.resize(static_cast<size_t>(n) + 1, nullptr);
    m_attached[static_cast<size_t>(n)] = list;
}

// ---------------------------------------------------------------------------------------------------

void CScaledValueList::Clear() {
    m_entries.clear();
    m_reference = -1;
    m_allUnset = true;
    // A marker of one's own is lost here and has to be set again before the next Add, which
    // compares against it.
    m_marker = 0.0;
}

void CScaledValueList::Add(const std::string& name, double proportion, double value) {
    m_entries.push_back({name, proportion, value});
    m_allUnset = m_allUnset && value == m_marker;
}

int CScaledValueList::IndexOf(const std::string& name) const {
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].name == name) return static_cast<int>(i);
    return -1;
}

int CScaledValueList::SetReference(const std::string& name) {
    const int i = IndexOf(name);
    // A reference needs a given value because other sizes are scaled by it; otherwise the previous
    // reference stays.
    if (i >= 0 && Given(m_entries[static_cast<size_t>(i)].value)) m_reference = i;
    return m_reference;
}

std::string CScaledValueList::SetReferenceByIndex(unsigned index) {
    if (index >= m_entries.size()) return std::string();
    if (Given(m_entries[index].value)) m_reference = static_cast<int>(index);
    if (m_reference < 0) return std::string();
    return m_entries[static_cast<size_t>(m_reference)].name;
}

int CScaledValueList::FindReference(int excluded) {
    if (m_entries.empty()) return -1;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (static_cast<int>(i) == excluded) continue;
        if (Given(m_entries[i].proportion) && Given(m_entries[i].value)) return static_cast<int>(i);
    }
    // This happens even when entry 0 is the excluded one. GetValue then divides its proportion by
    // itself and returns the proportion, provided that is not zero.
    m_entries[0].value = m_entries[0].proportion;
    return 0;
}

int CScaledValueList::SeedFirstValue() {
    for (size_t i = 0; i < m_entries.size(); ++i) {
        ScaledValueEntry& e = m_entries[i];
        if (Given(e.proportion) && !Given(e.value)) {
            e.value = e.proportion;
            m_allUnset = false;
            return static_cast<int>(i);
        }
    }
    return -1;
}

double CScaledValueList::GetValue(const std::string& name, BOOL force) {
    // Must come before the search for a reference, which needs an entry with a given value. It
    // runs even if the name turns out to be unknown.
    if (m_allUnset) SeedFirstValue();
    const int i = IndexOf(name);
    if (i < 0) return -1.0;
    const ScaledValueEntry& entry = m_entries[static_cast<size_t>(i)];
    if (!force && Given(entry.value)) return entry.value;
    int r = m_reference;
    if (m_reference == -1) {
        r = FindReference(i);
        // Remembered, so later calls scale by the same entry instead of searching again.
        m_reference = r;
    } else if (m_reference == i) {
        // A forced read of the reference itself would only give back its own value, so another
        // entry serves for this call and the remembered reference stays.
        r = FindReference(i);
    }
    // The index cannot be -1 here: the name was found, so the list is not empty, and FindReference
    // returns -1 only for an empty one.
    const ScaledValueEntry& ref = m_entries[static_cast<size_t>(r)];
    // Example: with a reference of proportion 100 and value 300, a size of proportion 50 becomes
    // 50 / 100 * 300 = 150.
    return m_entries[static_cast<size_t>(i)].proportion / ref.proportion * ref.value;
}

double CScaledValueList::GetValueWithRef(const std::string& name, const std::string& reference, BOOL force) {
    const int remembered = m_reference;
    SetReference(reference);
    const double v = GetValue(name, force);
    // If there was no reference before, -1 turns into the largest unsigned number, which lies
    // beyond the list; nothing is restored and the reference of this call stays.
    SetReferenceByIndex(static_cast<unsigned>(remembered));
    return v;
}

double CScaledValueList::GetValueMaxRef(const std::string& name, const std::string& first, const std::string& second) {
    const double a = GetValueWithRef(name, first, FALSE);
    const double b = GetValueWithRef(name, second, FALSE);
    // The comparison is also false when either value is a NaN, so that case goes to the second
    // reference as well.
    if (a > b) return GetValueWithRef(name, first, FALSE);
    return GetValueWithRef(name, second, FALSE);
}
