#pragma once
// The layout of a tabbed dialog, main dialog or preview: the pages on the
// area inside its tab control; and the tab stop of a results page's text.
#include <vector>

#include "windowhelpers/CResizeCtrl.h"
#include "win/CWnd.h"

// Pixel distances of a main dialog's tab control from every side of the
// dialog, and of its page area from the left, right and bottom sides and
// from the top.
struct MainDlgInsets {
    int tab;
    int areaSide;
    int areaTop;
};

// A tabbed dialog: its tab control and the control that marks the page area
// (a hidden text control, or a page of the preview's own) follow the
// dialog's size; every page lies on that area.
class MainDlgLayout {
public:
    // Nothing while the tab control has no window. The first time anchors
    // the tab control to every side and the area to every side by the
    // insets given; without them the tab control is inset by its distance a
    // from the dialog's left edge and the area by 2a left, right and bottom,
    // its top keeping its distance from the tab control's top plus a. Then
    // resizes for the client rectangle and moves every page that has a
    // window onto the area (the Z order kept).
    void Recalc(CWnd& dialog, CWnd& tab, CWnd& area, const std::vector<CWnd*>& pages,
                const MainDlgInsets* insets = nullptr);

    CResizeCtrl m_resizer;
};

// Sets the one tab stop of a results page's text: 300 times the average
// character width of the text's font divided by the pixel width of 100
// horizontal dialog units of the page, in dialog template units (integer
// division). The stop set; 0 and none set while either has no window.
int SetResultTextTabStop(CWnd& page, CWnd& text);
