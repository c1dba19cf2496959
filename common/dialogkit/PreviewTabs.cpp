/*
 * Answers what a preview's tabs show and do from the module's table, with At as the bounds check
 * behind the lookups by index, and remembers the tab last left.
 */
#include "dialogkit/PreviewTabs.h"

const PreviewTab* PreviewTabs::At(int tab) const {
    return tab >= 0 && tab < Count() ? &m_table[static_cast<std::size_t>(tab)] : nullptr;
}

int PreviewTabs::IndexOf(ModulePreviewDialog::Tab kind) const {
    for (int t = 0; t < Count(); ++t)
        if (m_table[static_cast<std::size_t>(t)].kind == kind) return t;
    return -1;
}

int PreviewTabs::KindAt(int tab) const {
    const PreviewTab* entry = At(tab);
    return entry ? entry->kind : -1;
}

bool PreviewTabs::Does(int tab, PreviewTab::Action action) const {
    const PreviewTab* entry = At(tab);
    return entry && (entry->onShow & action) != 0;
}

bool PreviewTabs::Select(int shown, int tab) {
    if (tab == shown) return false;
    // With the result tab at index 3, going from 1 to 3 stores 1, and going on from 3 to 0 keeps
    // it.
    if (shown >= 0 && KindAt(shown) != ModulePreviewDialog::kTabResult) m_lastTab = shown;
    return true;
}

std::string PreviewTabs::Tip(int tab) const {
    const PreviewTab* entry = At(tab);
    return entry && entry->tip ? entry->tip : "";
}
