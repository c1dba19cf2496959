#pragma once
// What the corbel data object and main dialog ask of the preview window:
// which tab it shows, so that a sketch refresh draws only what can be seen,
// a tab selected as the main dialog asks for it, the tab it returns to from
// its result tab, and the stored 3D view restored. The preview implements
// it; the data object holds it without owning it.

class BralPreviewWindow {
public:
    // The preview's tabs.
    enum Tab { kTab3D = 0, kTab2D = 1, kTabOutput = 2, kTabResult = 3 };

    virtual ~BralPreviewWindow() = default;
    // The selected tab (Tab); another value draws nothing.
    virtual int SelectedTab() = 0;
    // Selects a tab as the main dialog asks for it: nothing for the tab
    // shown; with the flag the result tab may switch the main dialog to its
    // results.
    virtual void SelectTab(int tab, int flag) { (void)tab, (void)flag; }
    // The tab the preview last left for its result tab.
    virtual int LastTab() const { return kTab3D; }
    // The stored 3D view into the 3D control, the 3D sketch redrawn on tab 0.
    virtual void RestorePerspective3D() {}
};
