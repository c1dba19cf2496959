#pragma once
// The tab logic the previews of the stairs and the corbel module share: four
// tabs (3D view, 2D view, output document, result sketch), a selection that
// remembers the tab it left unless that was the result tab, so that leaving
// the main dialog's results tab returns the preview to where it was, the
// help tip of each tab and the tab that shows the output buttons.
#include <string>

#include "helpers/CResizeCtrl.h"
#include "win/CWnd.h"

class PreviewTabs {
public:
    enum Tab { kTab3D = 0, kTab2D = 1, kTabOutput = 2, kTabResult = 3, kTabs = 4 };

    // The tips of the four tabs, in tab order, before translation.
    explicit PreviewTabs(const char* const tips[kTabs]);

    // A selection of the tab from the one shown: FALSE when it is the one
    // shown (nothing is to happen); otherwise TRUE, and the one shown is
    // remembered as the last tab unless it is the result tab.
    bool Select(int shown, int tab);
    // The tab last left by Select other than the result tab; 0 at start.
    int LastTab() const { return m_lastTab; }
    // The tip file of a tab; "" for an index outside the four.
    std::string Tip(int tab) const;
    // "bearbeiten" and "drucken" are offered on the output tab only.
    static bool ShowsOutputButtons(int tab) { return tab == kTabOutput; }
    // The preview's layout: the tab control fills the dialog, the page area
    // inside it below the tab row, and every page that exists covers the area.
    static void Layout(CWnd& preview, CResizeCtrl& resizer, CWnd& tabControl, CWnd* area, CWnd* const (&pages)[kTabs]);

private:
    const char* const* m_tips;
    int m_lastTab = kTab3D;
};
