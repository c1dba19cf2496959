#pragma once
// A text height fitted to a view: the view is cleared and fitted to the
// rectangle (0, 0)-(width, height), and the height is the percentage of the
// fitted view's height.
class CWnd;

// 0 for a null view.
double GetViewTextHeight(CWnd* view, double width, double height, double percentage);
