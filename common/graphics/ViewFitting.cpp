// The small view calls of the graph controls and the frame read-outs of the
// drawing style; all harmless with a null control.
#include <cmath>

#include "graphics/CDrawStyle.h"
#include "graphics/CQuorvis2D.h"
#include "graphics/CQuorvis3D.h"
#include "graphics/Primitives.h"

namespace {

constexpr int kWhite = 0xFFFFFF;

}  // namespace

// Runs ZoomToFit on every call and keeps one of the two corners it fills in, so asking for both
// corners, or for height and width, repeats the fit each time.
XY CDrawStyle::GetViewMinCorner(CQuorvis2D* view) {
    XY minCorner, maxCorner;
    ZoomToFit(view, minCorner, maxCorner, true);
    return minCorner;
}

XY CDrawStyle::GetViewMaxCorner(CQuorvis2D* view) {
    XY minCorner, maxCorner;
    ZoomToFit(view, minCorner, maxCorner, true);
    return maxCorner;
}

double CDrawStyle::GetViewHeight(CQuorvis2D* view) {
    XY minCorner, maxCorner;
    ZoomToFit(view, minCorner, maxCorner, true);
    // The absolute value keeps the height positive whichever corner has the larger y: y values of
    // 0 and -3 give 3.
    return std::fabs(minCorner.y - maxCorner.y);
}

double CDrawStyle::GetViewWidth(CQuorvis2D* view) {
    XY minCorner, maxCorner;
    ZoomToFit(view, minCorner, maxCorner, true);
    return std::fabs(minCorner.x - maxCorner.x);
}

XY GetViewWindowMin(CQuorvis2D* view) {
    if (!view) return XY{};
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    view->GetViewWindow(&xmin, &ymin, &xmax, &ymax);
    return XY{xmin, ymin};
}

XY GetViewWindowMax(CQuorvis2D* view) {
    if (!view) return XY{};
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    view->GetViewWindow(&xmin, &ymin, &xmax, &ymax);
    return XY{xmax, ymax};
}

void FitGraph2D(CQuorvis2D* view) {
    if (view) view->FitView();
}

void RefreshGraph2D(CQuorvis2D* view) {
    if (!view) return;
    view->Refresh();
    view->SetViewWindow(0, 0, 0, 0);  // the whole drawing again
}

void RefreshGraph3D(CQuorvis3D* view) {
    if (view) view->Refresh();
}

void SetGraph3DBackground(CQuorvis3D* view, int colour) {
    if (!view) return;
    // -1 is a marker and never reaches the control; other values pass unchanged, so 0xFFFFFF gives
    // white.
    view->SetBackground(colour == -1 ? Graph3DBackgroundColour() : colour);
}

void PrepareTitledView(CQuorvis2D* view, const std::string& title) {
    if (!view) return;
    CDrawStyle style;
    view->Clear();
    style.current.colour = kWhite;
    style.current.lineStyle = 3;
    view->SetPen(kWhite, 3, 3, 1);
    // The diagonal gives FitView the unit square as its extent, so it has to be drawn after Clear
    // and before the fit.
    view->DrawLine(0, 0, 1, 1);
    view->FitView();
    view->SetPen(kWhite, 4, 3, 0);
    // Zero height, from (0, 0) to (1, 0): it stays inside the square already fitted.
    view->DrawRectangle(0, 0, 1.0, 0);
    view->SetCaption(title, 4, 16);
    view->Refresh();
    view->SetViewWindow(0, 0, 0, 0);
}
