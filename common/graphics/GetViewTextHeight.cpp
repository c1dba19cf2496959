/*
 * Has CDrawStyle::PrepareView work out a text height for the rectangle from the origin to (width,
 * height); a view that is not a CQuorvis2D gives 0.
 */
#include "graphics/GetViewTextHeight.h"

#include "graphics/CQuorvis2D.h"
#include "sketch/CDrawStyle.h"

double GetViewTextHeight(CWnd* view, double width, double height, double percentage) {
    CQuorvis2D* graph = view && view->IsKindOf(RUNTIME_CLASS(CQuorvis2D)) ? static_cast<CQuorvis2D*>(view) : nullptr;
    if (!graph) return 0;
    CDrawStyle style;
    double result = 0;
    style.PrepareView(graph, XY{0, 0}, XY{width, height}, percentage, &result, false, true);
    return result;
}
