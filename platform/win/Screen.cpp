// A window as the screen shows it: the frame, caption and scroll bars the
// system draws, the window's painting, the caret, and its children on top,
// composed into one picture.
#include <functional>

#include "draw/CDC.h"
#include "draw/Pictures.h"
#include "win/WindowState.h"

using namespace win::detail;

namespace {

// Builds the picture of a window as a list of drawing primitives and writes it as PNG or SVG.
// WindowPicture first delivers the paints that are due, because Compose only replays what the
// windows' layers already hold. Compose then goes down the window tree, handing the children a
// clip cut to their parent's client area. Recordings are made in their own coordinates, and
// PlaceInto moves them into place.
draw::Region BoxRegion(const CRect& r) {
    return draw::Region(draw::Box{double(r.left), double(r.top), double(r.right), double(r.bottom)});
}

// The parts are listed only for a region of several boxes; ClipOf reads an empty list as the box
// alone.
void EmitClip(draw::Recording& out, const draw::Region& clip) {
    draw::Clip c;
    c.on = true;
    c.box = clip.Bounds();
    if (clip.Boxes().size() > 1) c.parts = clip.Boxes();
    out.Draw(c);
}

draw::Region ClipOf(const draw::Clip& c) {
    if (c.parts.empty()) return draw::Region(c.box);
    draw::Region r;
    for (const draw::Box& b : c.parts) r = r.Combine(draw::Region(b), RGN_OR);
    return r;
}

// A picture moved by (dx, dy), cut to the area.
void PlaceInto(draw::Recording& out, const draw::Recording& picture, CPoint offset, const draw::Region& area) {
    if (area.IsEmpty()) return;
    draw::Placement m;
    m.dx = offset.x;
    m.dy = offset.y;
    // Comes before the picture's items, or those ahead of its first own clip would be drawn under
    // the clip the previous picture left.
    EmitClip(out, area);
    for (const draw::Primitive& p : picture.Items()) {
        const draw::Primitive placed = draw::Placed(p, m);
        // A clip inside the picture may narrow the area but not widen it: one that is off becomes
        // the area itself. With an offset of (10, 20), a clip of (0, 0)-(50, 50) becomes (10,
        // 20)-(60, 70) and is then cut to the area.
        if (const auto* c = std::get_if<draw::Clip>(&placed))
            EmitClip(out, c->on ? ClipOf(*c).Combine(area, RGN_AND) : area);
        else
            out.Draw(placed);
    }
}

// origin is the window's top left in the output, and clip is what its ancestors leave visible. The
// window's rect gives only the size here; its position was used by the parent's call.
void Compose(draw::Recording& out, const Window& w, CPoint origin, const draw::Region& clip) {
    const CRect whole(origin.x, origin.y, origin.x + w.rect.Width(), origin.y + w.rect.Height());
    const draw::Region inWindow = clip.Combine(BoxRegion(whole), RGN_AND);
    // Ends the whole branch, as children are cut to this window anyway.
    if (inWindow.IsEmpty()) return;
    draw::Recording frame;
    DrawNonClient(w, frame);
    PlaceInto(out, frame, origin, inWindow);
    const CRect c = ClientRectInWindow(w);
    const CPoint clientOrigin(origin.x + c.left, origin.y + c.top);
    const draw::Region inClient = inWindow.Combine(BoxRegion(CRect(clientOrigin, c.Size())), RGN_AND);
    for (const Layer& layer : w.layers) {
        // Layer clips are in client coordinates, so they move with the client origin. A
        // wholeWindow layer may also cover the frame.
        draw::Region area = layer.clip;
        area.Offset(clientOrigin.x, clientOrigin.y);
        PlaceInto(out, layer.picture, clientOrigin, area.Combine(layer.wholeWindow ? inWindow : inClient, RGN_AND));
    }
    const Caret& caret = St().caret;
    if (caret.owner == w.handle && caret.hideCount == 0) {
        // A caret of width 0 still shows, one pixel wide. It is drawn before the children, so they
        // cover it.
        const CRect r(clientOrigin.x + caret.pos.x, clientOrigin.y + caret.pos.y,
                      clientOrigin.x + caret.pos.x + std::max(1, caret.width),
                      clientOrigin.y + caret.pos.y + caret.height);
        EmitClip(out, inClient);
        out.Draw(draw::Invert{draw::Box{double(r.left), double(r.top), double(r.right), double(r.bottom)}, false});
    }
    // Children on top, the bottom of the z-order first.
    for (auto it = w.children.rbegin(); it != w.children.rend(); ++it) {
        const Window* k = Find(*it);
        // Skipping a hidden child skips everything below it too.
        if (!k || !(k->style & WS_VISIBLE) || k->destroying) continue;
        Compose(out, *k, CPoint(clientOrigin.x + k->rect.left, clientOrigin.y + k->rect.top), inClient);
    }
}

// The search starts afresh after each paint, because a paint handler may create, destroy or
// invalidate windows. The count stops a window that invalidates itself while painting from looping
// without end.
void PaintDue(HWND top) {
    // Paint what is due in the window and its children, parents first.
    for (int guard = 0; guard < 1000; ++guard) {
        HWND due = nullptr;
        std::function<void(HWND)> search = [&](HWND h) {
            const Window* w = Find(h);
            // Once a window is found, the rest of the search falls through here.
            if (!w || due || !(w->style & WS_VISIBLE)) return;
            if (NeedsPaint(*w)) {
                due = h;
                return;
            }
            for (HWND c : w->children) search(c);
        };
        search(top);
        if (!due) return;
        DeliverPaint(due);
    }
}

}  // namespace

namespace win::detail {

// Works from the outside in: r is what remains after each part, so the order of the steps decides
// where the parts lie.
void DrawNonClient(const Window& w, draw::Recording& out) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    const CRect all(0, 0, w.rect.Width(), w.rect.Height());
    CRect r = all;
    const bool dialogFrame = (w.style & WS_DLGFRAME) || (w.exStyle & WS_EX_DLGMODALFRAME);
    if (w.style & WS_THICKFRAME || dialogFrame) {
        const int f = (w.style & WS_THICKFRAME) ? GetSystemMetrics(SM_CXFRAME) : GetSystemMetrics(SM_CXDLGFRAME);
        dc.DrawEdge(&r, EDGE_RAISED, BF_RECT | BF_ADJUST);
        // DrawEdge has already taken 2 pixels from each side, so the bands fill the remaining f -
        // 2. With f = 4 they are 2 pixels thick.
        const CRect inner(r.left + f - 2, r.top + f - 2, r.right - f + 2, r.bottom - f + 2);
        for (const CRect& band : {CRect(r.left, r.top, r.right, inner.top), CRect(r.left, inner.bottom, r.right, r.bottom),
                                  CRect(r.left, inner.top, inner.left, inner.bottom),
                                  CRect(inner.right, inner.top, r.right, inner.bottom)})
            if (!band.IsRectEmpty()) dc.FillSolidRect(&band, GetSysColor(COLOR_3DFACE));
        r = inner;
    } else if (w.style & WS_BORDER) {
        CBrush frame(GetSysColor(COLOR_WINDOWFRAME));
        dc.FrameRect(&r, &frame);
        r.DeflateRect(1, 1);
    }
    // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME; either one alone gives no
    // caption.
    if ((w.style & WS_CAPTION) == WS_CAPTION) {
        const int height = GetSystemMetrics(SM_CYCAPTION);
        // The last row of the caption height is the line below the bar: a height of 19 gives 18
        // rows of bar and 1 of line.
        CRect bar(r.left, r.top, r.right, r.top + height - 1);
        const bool active = St().active == w.handle;
        dc.FillSolidRect(&bar, GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
        CRect line(r.left, bar.bottom, r.right, bar.bottom + 1);
        dc.FillSolidRect(&line, GetSysColor(COLOR_3DFACE));
        NONCLIENTMETRICS m;
        SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof m, &m, 0);
        CFont font;
        font.CreateFontIndirect(&m.lfCaptionFont);
        dc.SelectObject(&font);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
        CRect text = bar;
        text.left += 4;
        if (w.style & WS_SYSMENU) {
            const int size = height - 5;
            // With a height of 19, size is 14: the button is 16 wide and 14 high, 2 pixels from
            // the bar's top, right and bottom.
            CRect close(bar.right - 2 - size - 2, bar.top + 2, bar.right - 2, bar.top + 2 + size);
            text.right = close.left - 2;
            dc.DrawFrameControl(&close, DFC_CAPTION, DFCS_CAPTIONCLOSE);
        }
        dc.DrawText(w.text, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
        r.top += height;
    }
    if (w.exStyle & WS_EX_CLIENTEDGE) dc.DrawEdge(&r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    if (w.exStyle & WS_EX_STATICEDGE) dc.DrawEdge(&r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    DrawScrollBars(w, dc);
    for (const draw::Primitive& p : dc.GetRecording().Items()) out.Draw(p);
}

}  // namespace win::detail

namespace win {

draw::Recording WindowPicture(HWND h) {
    const Window* w = Find(h);
    if (!w) return {};
    PaintDue(h);
    // Looked up again, since a paint handler may have destroyed the window.
    w = Find(h);
    if (!w) return {};
    draw::Recording out(w->rect.Width(), w->rect.Height());
    out.SetBackground(GetSysColor(COLOR_3DFACE));
    Compose(out, *w, CPoint(0, 0), BoxRegion(CRect(0, 0, w->rect.Width(), w->rect.Height())));
    // Ends the picture with a default clip, so that the last area does not carry over to later
    // drawing.
    draw::Clip off;
    out.Draw(off);
    return out;
}

bool WriteWindowPng(HWND h, const std::string& path) {
    // Without a window no file is written, rather than one with an empty picture.
    if (!Find(h)) return false;
    return draw::WritePng(WindowPicture(h), path);
}

bool WriteWindowSvg(HWND h, const std::string& path) {
    if (!Find(h)) return false;
    return draw::WriteSvg(WindowPicture(h), path);
}

}  // namespace win
