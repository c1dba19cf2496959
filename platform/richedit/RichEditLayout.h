#pragma once
// How the rich-edit control lays its document out and draws it: lines that
// wrap between words at the window's width or the target device's line
// width, paragraphs with their alignment, indents, spacing and numbering,
// table rows as framed cells side by side, pictures drawn from their data
// (objects it cannot show as framed boxes), scrolled by a number of pixels
// down and sideways, the
// selection highlighted and the caret, everything scaled by the zoom. The
// same layout answers which character lies under a point.
#include "draw/CDC.h"
#include "richedit/RtfReader.h"

namespace richedit {

struct LayoutContext {
    const Document* document = nullptr;
    RECT area{};               // the formatting rectangle, client pixels
    double zoom = 1.0;
    long lineWidth_twips = 0;  // 0: the area's width, -1: no wrapping
    bool multiline = true;
    bool plainFont = false;    // plain text in the control's font
    LOGFONT font{};            // the control's font
    long selStart = 0, selEnd = 0;
    long caret = -1;           // drawn when not -1
    int scrollY = 0;           // pixels of the document scrolled above the area's top
    int scrollX = 0;           // pixels of the document scrolled left of the area's left edge
};

void Paint(CDC& dc, const LayoutContext& context, const CRect& client);
// The height of the laid-out document (pixels, from the area's top).
int ContentHeight(CDC& dc, const LayoutContext& context);
// The width of the laid-out document (pixels, from the area's left edge):
// its widest line, table row or picture.
int ContentWidth(CDC& dc, const LayoutContext& context);
// The character position nearest to a client point.
long PositionAt(CDC& dc, const LayoutContext& context, POINT point);

}  // namespace richedit
