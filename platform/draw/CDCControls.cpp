// The three-dimensional look of controls: edges, 3D rectangles and frame
// controls, in the system colours (draw::SystemColour).
#include <algorithm>
#include <cmath>

#include "draw/CDC.h"
#include "draw/DeviceState.h"

namespace {

// Paints control borders, button faces, ticks, dots, crosses and arrows out of plain fills and a
// few primitives. DrawEdge is the base: DrawFrameControl builds push, scroll and caption faces and
// the check box border on it, then lays the mark on top, so the face has to come first. Callers
// give logical coordinates, which go through DeviceBox or ToDevice before anything is filled or
// emitted. Pens and brushes for the marks are built locally, not taken from the context's
// selection.
COLORREF Sys(int index) { return draw::SystemColour(index); }

// One ring of an edge, one unit thick. The colours count only while on is set; a ring that is off
// takes no room either.
struct Border {
    COLORREF topLeft = 0, bottomRight = 0;
    bool on = false;
};

}  // namespace

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight) {
    // Top and left first; the bottom and right lines then own the two far corners.
    auto fill = [&](int l, int t, int r, int b, COLORREF c) { FillDeviceBox(DeviceBox(l, t, r, b), c); };
    // Stops one short of the right side: for a 10 by 10 rectangle at 0,0 this covers columns 0 to
    // 8, and column 9 is left to the right line.
    fill(x, y, x + cx - 1, y + 1, topLeft);
    fill(x, y, x + 1, y + cy - 1, topLeft);
    fill(x + cx - 1, y, x + cx, y + cy, bottomRight);
    fill(x, y + cy - 1, x + cx, y + cy, bottomRight);
}

void CDC::Draw3dRect(const RECT* rect, COLORREF topLeft, COLORREF bottomRight) {
    if (rect)
        Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft, bottomRight);
}

BOOL CDC::DrawEdge(RECT* rect, UINT edge, UINT flags) {
    if (!rect) return FALSE;
    CRect r(*rect);
    const bool soft = flags & BF_SOFT;
    Border outer, inner;
    outer.on = (edge & BDR_OUTER) != 0;
    inner.on = (edge & BDR_INNER) != 0;
    if (flags & BF_MONO) {
        // Mono is tested before flat, so it wins when both are given. Both replace only the
        // colours and carry over the on flag worked out from the edge bits.
        outer = {Sys(COLOR_WINDOWFRAME), Sys(COLOR_WINDOWFRAME), outer.on};
        inner = {Sys(COLOR_WINDOW), Sys(COLOR_WINDOW), inner.on};
    } else if (flags & BF_FLAT) {
        outer = {Sys(COLOR_3DSHADOW), Sys(COLOR_3DSHADOW), outer.on};
        inner = {Sys(COLOR_3DFACE), Sys(COLOR_3DFACE), inner.on};
    } else {
        // Raised is tested first and wins if both bits of a ring are set. Outer and inner are
        // chosen separately, so mixing raised and sunken gives the etched and bumped looks.
        // BF_SOFT changes only the top left colour.
        if (edge & BDR_RAISEDOUTER)
            outer = {Sys(soft ? COLOR_3DHIGHLIGHT : COLOR_3DLIGHT), Sys(COLOR_3DDKSHADOW), true};
        else if (edge & BDR_SUNKENOUTER)
            outer = {Sys(soft ? COLOR_3DDKSHADOW : COLOR_3DSHADOW), Sys(COLOR_3DHIGHLIGHT), true};
        if (edge & BDR_RAISEDINNER)
            inner = {Sys(soft ? COLOR_3DLIGHT : COLOR_3DHIGHLIGHT), Sys(COLOR_3DSHADOW), true};
        else if (edge & BDR_SUNKENINNER)
            inner = {Sys(soft ? COLOR_3DSHADOW : COLOR_3DDKSHADOW), Sys(COLOR_3DLIGHT), true};
    }
    auto fill = [&](LONG l, LONG t, LONG rr, LONG b, COLORREF c) { FillDeviceBox(DeviceBox(l, t, rr, b), c); };
    for (const Border& b : {outer, inner}) {
        // A small rectangle can be used up by the outer ring: 2 by 2 with all four sides leaves
        // nothing, so the inner ring is skipped.
        if (!b.on || r.IsRectEmpty()) continue;
        if (flags & BF_TOP) fill(r.left, r.top, r.right, r.top + 1, b.topLeft);
        if (flags & BF_LEFT) fill(r.left, r.top, r.left + 1, r.bottom, b.topLeft);
        if (flags & BF_BOTTOM) fill(r.left, r.bottom - 1, r.right, r.bottom, b.bottomRight);
        if (flags & BF_RIGHT) fill(r.right - 1, r.top, r.right, r.bottom, b.bottomRight);
        // Moves in only on the sides drawn, so the inner ring stays flush with an open side. With
        // both rings and all sides, 0,0,20,10 ends as 2,2,18,8.
        r.DeflateRect((flags & BF_LEFT) ? 1 : 0, (flags & BF_TOP) ? 1 : 0, (flags & BF_RIGHT) ? 1 : 0,
                      (flags & BF_BOTTOM) ? 1 : 0);
    }
    if ((flags & BF_MIDDLE) && !r.IsRectEmpty())
        fill(r.left, r.top, r.right, r.bottom, Sys((flags & BF_MONO) ? COLOR_WINDOW : COLOR_3DFACE));
    // Without this flag the caller's rectangle stays as it was, since all the work is done on a
    // copy.
    if (flags & BF_ADJUST) *rect = r;
    return TRUE;
}

BOOL CDC::DrawFrameControl(RECT* rect, UINT type, UINT state) {
    if (!rect) return FALSE;
    const CRect r(*rect);
    if (r.IsRectEmpty()) return FALSE;
    const bool inactive = state & DFCS_INACTIVE, pushed = state & DFCS_PUSHED, checked = state & DFCS_CHECKED;
    const bool flat = state & DFCS_FLAT;
    draw::Pen none;
    none.style = draw::LineStyle::None;
    auto solid = [](COLORREF c) {
        draw::Brush b;
        b.kind = draw::Brush::Solid;
        b.colour = c & 0xFFFFFF;
        return b;
    };
    auto pen = [&](COLORREF c, double width) { return draw::Pen{draw::LineStyle::Solid, width, c & 0xFFFFFF}; };
    // A raised button face (sunken when pushed or checked).
    auto button = [&](CRect face) {
        const bool down = pushed || checked;
        // The face is a by-value copy and BF_ADJUST is not passed, so the caller's rectangle keeps
        // its full size for placing the mark.
        DrawEdge(&face, down ? EDGE_SUNKEN : EDGE_RAISED,
                 BF_RECT | BF_MIDDLE | (flat ? BF_FLAT : 0) | (down ? 0 : BF_SOFT));
    };
    // A triangle pointing in one of four directions, centred in the box.
    auto arrow = [&](const CRect& box, int direction, COLORREF colour) {
        // Half the base of the triangle, which is as tall as this value: an 18 by 18 box gives 6,
        // so 12 wide and 6 high. The floor of 2 keeps an arrow in tiny boxes.
        const double size = std::max(2.0, std::min(box.Width(), box.Height()) / 3.0);
        const draw::Point c = ToDevice((box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0);
        const double h = size / 2.0;
        draw::Polygon tri;
        tri.pen = none;
        tri.brush = solid(colour);
        switch (direction) {
            case 0: tri.points = {{c.x - size, c.y + h}, {c.x + size, c.y + h}, {c.x, c.y - h}}; break;  // up
            case 1: tri.points = {{c.x - size, c.y - h}, {c.x + size, c.y - h}, {c.x, c.y + h}}; break;  // down
            case 2: tri.points = {{c.x + h, c.y - size}, {c.x + h, c.y + size}, {c.x - h, c.y}}; break;  // left
            default: tri.points = {{c.x - h, c.y - size}, {c.x - h, c.y + size}, {c.x + h, c.y}}; break;  // right
        }
        Emit(tri);
    };
    const COLORREF mark = inactive ? Sys(COLOR_3DSHADOW) : Sys(COLOR_WINDOWTEXT);

    switch (type) {
        case DFC_BUTTON: {
            if (state & DFCS_BUTTONPUSH) {
                button(r);
                return TRUE;
            }
            // Check boxes and radio buttons: a square as large as the smaller side, centred.
            const LONG side = std::min(r.Width(), r.Height());
            // Integer halving puts the odd unit on the far side: 20 by 13 gives a side of 13, 3
            // units in from the left.
            CRect box(r.left + (r.Width() - side) / 2, r.top + (r.Height() - side) / 2, 0, 0);
            box.right = box.left + side, box.bottom = box.top + side;
            const COLORREF face = (inactive || pushed) ? Sys(COLOR_3DFACE) : Sys(COLOR_WINDOW);
            const draw::Box d = DeviceBox(box.left, box.top, box.right, box.bottom);
            if (state & DFCS_BUTTONRADIO) {
                Emit(draw::Ellipse{d, pen(Sys(COLOR_3DSHADOW), 1.0), solid(face)});
                if (checked) {
                    // The dot is inset by a quarter on each side, so a 12 pixel circle holds a 6
                    // pixel dot.
                    const double q = d.Width() / 4.0;
                    Emit(draw::Ellipse{{d.left + q, d.top + q, d.right - q, d.bottom - q}, none, solid(mark)});
                }
                return TRUE;
            }
            CRect inside = box;
            DrawEdge(&inside, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
            // Filled separately because BF_MIDDLE would always use the 3D face colour, while an
            // active, unpushed box needs the window colour.
            FillDeviceBox(DeviceBox(inside.left, inside.top, inside.right, inside.bottom), face);
            if (checked) {
                const draw::Box in = DeviceBox(inside.left, inside.top, inside.right, inside.bottom);
                const double w = in.Width(), h = in.Height();
                draw::Polyline tick;
                // The three-state form draws its tick in the shadow colour even when the control
                // is active.
                tick.pen = pen((state & DFCS_BUTTON3STATE) ? Sys(COLOR_3DSHADOW) : mark, std::max(1.0, w / 6.0));
                tick.points = {{in.left + 0.2 * w, in.top + 0.5 * h},
                               {in.left + 0.42 * w, in.top + 0.72 * h},
                               {in.left + 0.8 * w, in.top + 0.28 * h}};
                Emit(tick);
            }
            return TRUE;
        }
        case DFC_SCROLL: {
            button(r);
            const UINT kind = state & 0x0F;
            // The kinds are numbers, not single bits, hence the mask and the equality tests. Any
            // value other than up, left or right points down.
            const int direction = kind == DFCS_SCROLLUP ? 0 : kind == DFCS_SCROLLLEFT ? 2 : kind == DFCS_SCROLLRIGHT ? 3 : 1;
            CRect box = r;
            // Shifts the arrow along with the sunken face; a control that is checked but not
            // pushed sinks without the shift.
            if (pushed) box.OffsetRect(1, 1);
            arrow(box, direction, inactive ? Sys(COLOR_GRAYTEXT) : Sys(COLOR_BTNTEXT));
            return TRUE;
        }
        case DFC_CAPTION: {
            button(r);
            const draw::Box d = DeviceBox(r.left, r.top, r.right, r.bottom);
            // A 16 pixel wide button gets a margin of 4 and strokes 2 thick; below 12 pixels the
            // margin stays at 3.
            const double m = std::max(3.0, d.Width() / 4.0);
            const draw::Pen cross = pen(inactive ? Sys(COLOR_GRAYTEXT) : Sys(COLOR_BTNTEXT), std::max(1.0, d.Width() / 8.0));
            Emit(draw::Polyline{{{d.left + m, d.top + m}, {d.right - m, d.bottom - m}}, cross});
            Emit(draw::Polyline{{{d.right - m, d.top + m}, {d.left + m, d.bottom - m}}, cross});
            return TRUE;
        }
        // Draws just the tick, with no face behind it, so whatever the caller painted there shows
        // through.
        case DFC_MENU: {
            const draw::Box d = DeviceBox(r.left, r.top, r.right, r.bottom);
            const double w = d.Width(), h = d.Height();
            draw::Polyline tick;
            tick.pen = pen(Sys(COLOR_MENUTEXT), std::max(1.0, w / 7.0));
            tick.points = {{d.left + 0.2 * w, d.top + 0.5 * h},
                           {d.left + 0.42 * w, d.top + 0.72 * h},
                           {d.left + 0.8 * w, d.top + 0.28 * h}};
            Emit(tick);
            return TRUE;
        }
        default: return FALSE;
    }
}
