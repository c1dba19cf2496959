#pragma once
// The layout and the page switch that the main dialogs and previews of the
// punching-shear and watertight-concrete modules share: the pages of a main
// dialog on the area inside its tab control, and the three views of a
// preview (sketch in plan, sketch in 3D, calculation document) on one
// rectangle inside the preview's tab control, one of them shown by its tab,
// and the tab stop of a results page's text.
#include <vector>

#include "basedata/CBaseData.h"
#include "graphics/CQuorvis2D.h"
#include "graphics/CQuorvis3D.h"
#include "helpers/CResizeCtrl.h"
#include "ui/CRichTextViewer.h"

// Pixel distances of a main dialog's tab control from every side of the
// dialog, and of its page area from the left, right and bottom sides and
// from the top.
struct MainDlgInsets {
    int tab;
    int areaSide;
    int areaTop;
};

// The main dialog: its tab control and the hidden text control that marks
// the page area follow the dialog's size; every page lies on that area.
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

// The preview: the three views on one rectangle inside its tab control,
// which follows the preview's size.
class PreviewLayout {
public:
    enum Tab { kTab2D = 0, kTab3D = 1, kTabOutput = 2 };
    // The document view's background: the colour setting "rgb3" (0x00BBGGRR)
    // under the product key, white when there is none.
    static constexpr const char* kColourName = "rgb3";
    static constexpr int kDefaultColour = 0xFFFFFF;

    // Nothing until the three views and the tab control have windows. The
    // first time anchors the three views to every side, with the distance d
    // of the 3D view from the tab control's left edge as 2d left, right and
    // bottom and the 3D view's top plus d, and the tab control inset by d.
    // Then resizes for the client rectangle and tells the graph controls
    // their rectangles.
    void Recalc(CWnd& dialog, CWnd& tab, CQuorvis2D& view2D, CQuorvis3D& view3D, CWnd& document);
    // The view of the tab shown, the others hidden; the document view is
    // enabled only on its tab, where it takes its background colour and the
    // data object (when there is one) calculates with output when needed
    // and loads the document into it.
    static void ShowPage(int tab, CQuorvis2D& view2D, CQuorvis3D& view3D, CRichTextViewer& document, CBaseData* data);

    CResizeCtrl m_resizer;
};

// Sets the one tab stop of a results page's text: 300 times the average
// character width of the text's font divided by the pixel width of 100
// horizontal dialog units of the page, in dialog template units (integer
// division). The stop set; 0 and none set while either has no window.
int SetResultTextTabStop(CWnd& page, CWnd& text);
