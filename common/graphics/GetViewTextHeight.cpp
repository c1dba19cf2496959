#include "graphics/GetViewTextHeight.h"

#include "graphics/CDrawStyle.h"

double GetViewTextHeight(CWnd* view, double width, double height, double percentage) {
    if (!view) return 0;
    CDrawStyle style;
    double result = 0;
    style.PrepareView(view, XY{0, 0}, XY{width, height}, percentage, &result, false, true);
    return result;
}
