#pragma once
// What the corbel data object asks of its preview window: which tab it
// shows, so that a sketch refresh draws only what can be seen. The preview
// implements it; the data object holds it without owning it.

class BralPreviewWindow {
public:
    // The preview's tabs.
    enum Tab { kTab3D = 0, kTab2D = 1, kTabOutput = 2, kTabResult = 3 };

    virtual ~BralPreviewWindow() = default;
    // The selected tab (Tab); another value draws nothing.
    virtual int SelectedTab() = 0;
};
