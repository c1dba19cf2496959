// The small view calls of the graph controls and the frame read-outs of the
// drawing style; all harmless with a null control.
#include <cmath>

#include "sketch/CDrawStyle.h"
#include "graphscene/Canvas2D.h"
#include "graphscene/Canvas3D.h"
#include "sketch/Primitives.h"

namespace {

constexpr int kWhite = 0xFFFFFF;

}  // namespace

// The four read-outs share one pattern: ZoomToFit fills both corners and one part of the result is
// returned. Each call runs the fitting anew, so reading width and height fits twice.
XY CDrawStyle::GetViewMinCorner(graph2d::Canvas* view) {
    XY minCorner, maxCorner;
    ZoomToFit(view, minCorner, maxCorner, true);
    return minCorner;
}

XY CDrawStyle::GetViewMaxCorner(graph2d::Canvas* view) {
    XY minCorner, maxCorner;
    ZoomToFit(view, minCorner, maxCorner, true);
    return maxCorner;
}

double CDrawStyle::GetViewHeight(graph2d::Canvas* view) {
    XY minCorner, maxCorner;
    ZoomToFit(view, minCorner, maxCorner, true);
    // The absolute value makes the order of the corners irrelevant: y values of -2 and 3 give 5
    // either way.
    return std::fabs(minCorner.y - maxCorner.y);
}

double CDrawStyle::GetViewWidth(graph2d::Canvas* view) {
    XY minCorner, maxCorner;
    ZoomToFit(view, minCorner, maxCorner, true);
    return std::fabs(minCorner.x - maxCorner.x);
}

XY GetViewWindowMin(graph2d::Canvas* view) {
    if (!view) return XY{};
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    // The control reports all four bounds in one call, so the two that are not returned still need
    // somewhere to go.
    view->GetViewWindow(&xmin, &ymin, &xmax, &ymax);
    return XY{xmin, ymin};
}

XY GetViewWindowMax(graph2d::Canvas* view) {
    if (!view) return XY{};
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    view->GetViewWindow(&xmin, &ymin, &xmax, &ymax);
    return XY{xmax, ymax};
}

void FitGraph2D(graph2d::Canvas* view) {
    if (view) view->FitView();
}

void RefreshGraph2D(graph2d::Canvas* view) {
    if (!view) return;
    view->Refresh();
    view->SetViewWindow(0, 0, 0, 0);  // the whole drawing again
}

void RefreshGraph3D(graph3d::Canvas* view) {
    if (view) view->Refresh();
}

void SetGraph3DBackground(graph3d::Canvas* view, int colour) {
    if (!view) return;
    // Because -1 is taken as the marker for the default, it is never passed on as a colour.
    view->SetBackground(colour == -1 ? Graph3DBackgroundColour() : colour);
}

void PrepareTitledView(graph2d::Canvas* view, const std::string& title) {
    if (!view) return;
    CDrawStyle style;
    view->Clear();
    style.current.colour = kWhite;
    style.current.lineStyle = 3;
    view->SetPen(kWhite, 3, 3, 1);
    // After Clear the drawing is empty; this white diagonal gives FitView an extent of one unit in
    // both directions.
    view->DrawLine(0, 0, 1, 1);
    view->FitView();
    // The same pen values as in SetSketchTitle, set before the flat rectangle is drawn so that it
    // does not show.
    view->SetPen(kWhite, 4, 3, 0);
    view->DrawRectangle(0, 0, 1.0, 0);
    view->SetCaption(title, 4, 16);
    view->Refresh();
    // Four zeros ask for the whole drawing, as in RefreshGraph2D, and again follow the repaint.
    view->SetViewWindow(0, 0, 0, 0);
}
