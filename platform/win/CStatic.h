#pragma once
// Static controls: texts (left, centred, right, with or without line
// breaks, with the end ellipsis), frames, filled rectangles, etched lines and
// icons. With SS_NOTIFY a click sends STN_CLICKED; otherwise a static lets
// the mouse through to what lies below.
#include "win/CWnd.h"

class WIN_API CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
public:
    BOOL Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xffff);
    HICON SetIcon(HICON icon);
    HICON GetIcon() const;
};
