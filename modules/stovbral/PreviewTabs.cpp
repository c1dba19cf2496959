/*
 * Remembers the tab last left, unless it was the results tab, and returns a tab's help tip, empty
 * when there is none.
 */
#include "stovbral/PreviewTabs.h"

PreviewTabs::PreviewTabs(const char* const tips[kTabs]) : m_tips(tips) {}

bool PreviewTabs::Select(int shown, int tab) {
    if (tab == shown) return false;
    if (shown != kTabResult && shown >= 0) m_lastTab = shown;
    return true;
}

std::string PreviewTabs::Tip(int tab) const {
    if (tab < 0 || tab >= kTabs || !m_tips || !m_tips[tab]) return "";
    return m_tips[tab];
}
