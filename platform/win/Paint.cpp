// Painting: update regions and their log, WM_PAINT through BeginPaint and
// EndPaint, window contexts, and the layers a window's picture is made of.
#include <algorithm>
#include <cmath>

#include "draw/Pictures.h"
#include "win/CPaintDC.h"
#include "win/WindowState.h"

using namespace win::detail;

namespace {

// More layers than this are flattened into one picture, so that a window
// repainted piece by piece for a long time keeps a bounded picture.
constexpr std::size_t kMaxLayers = 64;

enum class DcKind { Paint, Client, Whole };

// The context the system hands out for a window.
class WindowDC : public CDC {
public:
    // Every kind uses client coordinates as its device coordinates. A whole-window context extends
    // to negative ones and moves its origin there: with the client area at (4, 24) in a 200 by 150
    // window, the extent runs from (-4, -24) to (196, 126), and drawing at (0, 0) lands on the
    // window's corner.
    WindowDC(HWND hWnd, DcKind kind, draw::Region clip) : m_window(hWnd), m_kind(kind), m_clip(std::move(clip)) {
        const win::detail::Window& w = Get(hWnd);
        const CRect c = ClientRectInWindow(w);
        draw::Box extent{0, 0, double(c.Width()), double(c.Height())};
        if (kind == DcKind::Whole) extent = {double(-c.left), double(-c.top), double(w.rect.Width() - c.left),
                                             double(w.rect.Height() - c.top)};
        // The parameter has been moved from by now, so the clip must come from the member.
        CreateOwnDC(draw::DeviceKind::Display, extent, m_clip);
        if (kind == DcKind::Whole) SetViewportOrg(-c.left, -c.top);
    }
    HWND Owner() const { return m_window; }
    DcKind Kind() const { return m_kind; }
    const draw::Region& Clip() const { return m_clip; }

private:
    HWND m_window;
    DcKind m_kind;
    draw::Region m_clip;
};

// The context of the whole screen (GetDC of no window): it measures as a
// display does; what it draws is not shown.
class ScreenDC : public CDC {
public:
    ScreenDC() {
        CreateOwnDC(draw::DeviceKind::Display,
                    draw::Box{0, 0, double(GetSystemMetrics(SM_CXSCREEN)), double(GetSystemMetrics(SM_CYSCREEN))},
                    std::nullopt);
    }
};

// More than clips: something a person would see.
bool DrewSomething(const draw::Recording& r) {
    return std::any_of(r.Items().begin(), r.Items().end(),
                       [](const draw::Primitive& p) { return !std::holds_alternative<draw::Clip>(p); });
}

draw::Region ClientArea(const Window& w) {
    const CRect c = ClientRectInWindow(w);
    return draw::Region(draw::Box{0, 0, double(c.Width()), double(c.Height())});
}

// Rounds outward, so that a partly touched pixel counts as touched: 1.2 to 3.1 becomes 1 to 4, and
// -0.5 as a left edge becomes -1.
RECT Rounded(const draw::Box& b) {
    return RECT{static_cast<LONG>(std::floor(b.left)), static_cast<LONG>(std::floor(b.top)),
                static_cast<LONG>(std::ceil(b.right)), static_cast<LONG>(std::ceil(b.bottom))};
}

draw::Region RegionOf(const RECT& r) {
    return draw::Region(draw::Box{double(r.left), double(r.top), double(r.right), double(r.bottom)});
}

// The screen shows a window's top-level window anew where a drawing made
// outside a paint lies (client coordinates of the window).
void ShowOnScreen(const Window& w, const RECT& drawn) {
    // An empty or inverted box is what ReleaseDC passes when the drawing lies wholly outside its
    // clip; there is nothing to show then.
    if (drawn.right <= drawn.left || drawn.bottom <= drawn.top || !::IsWindowVisible(w.handle)) return;
    const HWND top = TopLevelOf(w.handle);
    const Window* t = Find(top);
    if (!t) return;
    const CPoint o = ClientOrigin(w);
    const CRect s = ScreenRect(*t);
    RECT r = drawn;
    // From client to top-level coordinates by way of the screen: with the client origin at x = 110
    // and the top-level window at x = 100, a left edge of 5 becomes 15.
    OffsetRect(&r, o.x - s.left, o.y - s.top);
    win::CurrentBackend().WindowInvalidated(top, r);
}

// Layers are kept oldest first, each drawn over those before it. An empty picture is dropped
// before anything else, so a paint that drew nothing leaves the older layers in place.
void AddLayer(Window& w, Layer layer) {
    if (layer.picture.IsEmpty()) return;
    // A covering layer removes the older ones whose clip lies wholly inside its own; one that
    // sticks out by a single box stays, since that part is still seen.
    if (layer.covers)
        std::erase_if(w.layers, [&](const Layer& old) { return old.clip.Combine(layer.clip, RGN_DIFF).IsEmpty(); });
    w.layers.push_back(std::move(layer));
    if (w.layers.size() <= kMaxLayers) return;
    // Flatten: the client area as it looks now, as pixels.
    const CRect c = ClientRectInWindow(w);
    // Reached with the 65th layer. The layers are replayed in their order, each behind its own
    // clip, and the result takes their place as a single bitmap.
    draw::Recording all(c.Width(), c.Height());
    for (const Layer& l : w.layers) {
        draw::Clip clip;
        clip.on = true;
        clip.box = l.clip.Bounds();
        // A region of several boxes needs its parts as well; the bounding box alone would let the
        // drawing into the gaps between them.
        if (l.clip.Boxes().size() > 1) clip.parts = l.clip.Boxes();
        all.Draw(clip);
        for (const draw::Primitive& p : l.picture.Items()) all.Draw(p);
    }
    Layer flat;
    flat.clip = ClientArea(w);
    // The bitmap fills the whole client area, so it counts as covering, like the picture of a full
    // paint.
    flat.covers = true;
    flat.picture.Draw(draw::Bitmap{draw::Box{0, 0, double(c.Width()), double(c.Height())}, c.Width(), c.Height(),
                                   draw::Rasterize(all, c.Width(), c.Height())});
    w.layers.clear();
    w.layers.push_back(std::move(flat));
}

// Set by BeginPaint, so that a WM_PAINT nobody answered does not come again and again.
HWND g_painted = nullptr;

}  // namespace

namespace win::detail {

// The screen repaints the part of the top-level window that shows a box
// given relative to the screen point origin.
void ShowAnew(const Window& w, const draw::Box& box, CPoint origin) {
    const HWND top = TopLevelOf(w.handle);
    if (const Window* t = Find(top)) {
        const CPoint to(ScreenRect(*t).left, ScreenRect(*t).top);
        RECT r = Rounded(box);
        OffsetRect(&r, origin.x - to.x, origin.y - to.y);
        win::CurrentBackend().WindowInvalidated(top, r);
    }
}

// Takes an area in client coordinates and cuts it to the client area. When nothing is left, the
// update region, the log and the screen stay as they were.
void InvalidateClient(Window& w, const draw::Region& area, bool erase) {
    const draw::Region part = area.Combine(ClientArea(w), RGN_AND);
    if (part.IsEmpty()) return;
    w.update = w.update.Combine(part, RGN_OR);
    // A pending erase sticks: invalidating with erase and then without it still erases at the next
    // paint. The log below records the flag of this call, not the combined one.
    w.erase = w.erase || erase;
    St().invalidations.push_back({w.handle, Rounded(part.Bounds()), erase});
    ShowAnew(w, part.Bounds(), ClientOrigin(w));
}

// A window that is hidden or has redraw off keeps its update region, so the paint becomes due once
// it is shown or drawn again.
bool NeedsPaint(const Window& w) {
    return !w.update.IsEmpty() && w.redraw && !w.destroying && ::IsWindowVisible(w.handle);
}

// Clears the mark that BeginPaint sets, sends WM_PAINT and then looks at the mark to tell whether
// the window answered.
void DeliverPaint(HWND h) {
    g_painted = nullptr;
    ::SendMessage(h, WM_PAINT, 0, 0);
    // Without BeginPaint the update region would still be there and the same paint would fall due
    // again, so it is emptied here. The window is looked up anew, as its handler may have
    // destroyed it.
    if (g_painted != h)
        if (Window* w = Find(h)) {
            w->update = draw::Region();
            w->erase = false;
        }
}

}  // namespace win::detail

// --- invalidation ---------------------------------------------------------------------------

BOOL InvalidateRect(HWND h, const RECT* rect, BOOL erase) {
    Window* w = Find(h);
    if (!w) return FALSE;
    // A null rectangle means the whole client area: InvalidateClient cuts Everything() down to it.
    InvalidateClient(*w, rect ? RegionOf(*rect) : Everything(), erase != 0);
    return TRUE;
}

BOOL ValidateRect(HWND h, const RECT* rect) {
    Window* w = Find(h);
    if (!w) return FALSE;
    w->update = rect ? w->update.Combine(RegionOf(*rect), RGN_DIFF) : draw::Region();
    // The pending erase goes only with the last of the update region; a part still to be painted
    // keeps it.
    if (w->update.IsEmpty()) w->erase = false;
    return TRUE;
}

// Paints at once, before returning, and only when a paint is due. TRUE says that the window
// exists, not that anything was painted.
BOOL UpdateWindow(HWND h) {
    Window* w = Find(h);
    if (!w) return FALSE;
    if (NeedsPaint(*w)) DeliverPaint(h);
    return TRUE;
}

// The area is the region if there is one, else the rectangle, else everything. The flags are
// worked off in a fixed order: invalidate, frame, validate, children, and last the immediate
// paint, which thus sees the final update regions.
BOOL RedrawWindow(HWND h, const RECT* rect, HRGN region, UINT flags) {
    Window* w = Find(h);
    if (!w) return FALSE;
    draw::Region area = Everything();
    if (CRgn* r = CRgn::FromHandle(region))
        area = r->Area();
    else if (rect)
        area = RegionOf(*rect);
    if (flags & RDW_INVALIDATE) InvalidateClient(*w, area, (flags & RDW_ERASE) != 0);
    if (flags & RDW_FRAME) {
        const HWND top = TopLevelOf(h);
        // The frame is no part of the update region, so the backend is asked to show the whole
        // top-level window again.
        if (const Window* t = Find(top)) win::CurrentBackend().WindowInvalidated(top, CRect(0, 0, t->rect.Width(), t->rect.Height()));
    }
    if (flags & RDW_VALIDATE) {
        w->update = w->update.Combine(area, RGN_DIFF);
        if (w->update.IsEmpty()) w->erase = false;
    }
    if (flags & RDW_ALLCHILDREN) {
        // A copy of the list, with each child looked up again, because the calls in the loop may
        // run window code that changes the children.
        const std::vector<HWND> kids = w->children;
        for (HWND c : kids) {
            const Window* k = Find(c);
            if (!k) continue;
            draw::Region childArea = area;
            // From the parent's client coordinates to the child's: with the child at (10, 20) and
            // its client area 2 further in both ways, the parent's point (50, 60) becomes (38,
            // 38).
            childArea.Offset(-k->rect.left - ClientRectInWindow(*k).left, -k->rect.top - ClientRectInWindow(*k).top);
            // A child gets the bounding box of the area, even if the region had several boxes.
            // RDW_UPDATENOW is held back so that the parent paints before its children.
            RECT box = Rounded(childArea.Bounds());
            ::RedrawWindow(c, &box, nullptr, flags & ~RDW_UPDATENOW);
        }
    }
    if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) {
        ::UpdateWindow(h);
        if (flags & RDW_ALLCHILDREN)
            if (const Window* again = Find(h)) {
                const std::vector<HWND> kids = again->children;
                // The flags carry no RDW_INVALIDATE, so this pass only paints what is already due,
                // and goes on down to the grandchildren.
                for (HWND c : kids) ::RedrawWindow(c, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
            }
    }
    return TRUE;
}

BOOL GetUpdateRect(HWND h, RECT* rect, BOOL erase) {
    Window* w = Find(h);
    if (!w) return FALSE;
    if (rect) *rect = w->update.IsEmpty() ? RECT{} : Rounded(w->update.Bounds());
    // Erases ahead of the paint, and only when an erase is pending for a region that is not empty.
    // Clearing the flag afterwards keeps BeginPaint from sending WM_ERASEBKGND a second time.
    if (erase && w->erase && !w->update.IsEmpty()) {
        HDC dc = ::GetDC(h);
        ::SendMessage(h, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        ::ReleaseDC(h, dc);
        if (Window* again = Find(h)) again->erase = false;
    }
    return w->update.IsEmpty() ? FALSE : TRUE;
}

void CWnd::Invalidate(BOOL erase) { ::InvalidateRect(m_hWnd, nullptr, erase); }
void CWnd::InvalidateRect(const RECT* rect, BOOL erase) { ::InvalidateRect(m_hWnd, rect, erase); }

void CWnd::InvalidateRgn(CRgn* region, BOOL erase) {
    if (Window* w = Find(m_hWnd)) InvalidateClient(*w, region ? region->Area() : Everything(), erase != 0);
}

void CWnd::ValidateRect(const RECT* rect) { ::ValidateRect(m_hWnd, rect); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }

BOOL CWnd::RedrawWindow(const RECT* rect, CRgn* region, UINT flags) {
    return ::RedrawWindow(m_hWnd, rect, region ? static_cast<HRGN>(*region) : nullptr, flags);
}

BOOL CWnd::GetUpdateRect(RECT* rect, BOOL erase) { return ::GetUpdateRect(m_hWnd, rect, erase); }

int CWnd::GetUpdateRgn(CRgn* region, BOOL erase) {
    Window* w = Find(m_hWnd);
    if (!w || !region) return ERROR_REGION;
    // A region object without a handle is given an empty region first, so that there is one to
    // take the area.
    if (!region->GetSafeHandle()) region->CreateRectRgn(0, 0, 0, 0);
    region->SetArea(w->update);
    if (erase) ::GetUpdateRect(m_hWnd, nullptr, TRUE);
    return w->update.IsEmpty() ? NULLREGION : w->update.IsSimple() ? SIMPLEREGION : COMPLEXREGION;
}

void CWnd::SetRedraw(BOOL redraw) { SendMessage(WM_SETREDRAW, redraw, 0); }

// --- painting ------------------------------------------------------------------------------------

HDC BeginPaint(HWND h, PAINTSTRUCT* ps) {
    Window* w = Find(h);
    if (!w || !ps) return nullptr;
    g_painted = h;
    // Cut to the client area again, since the window may have shrunk after the invalidation.
    const draw::Region area = w->update.Combine(ClientArea(*w), RGN_AND);
    ps->rcPaint = area.IsEmpty() ? RECT{} : Rounded(area.Bounds());
    const bool erase = w->erase;
    // Emptied before the window draws, so that an invalidation made during the painting is kept
    // for the next paint instead of being lost with this one.
    w->update = draw::Region();
    w->erase = false;
    auto* dc = new WindowDC(h, DcKind::Paint, area);
    ps->hdc = dc->GetSafeHdc();
    ps->fErase = FALSE;
    // fErase is TRUE only when an erase was due and the window returned zero for WM_ERASEBKGND,
    // which leaves the background to the painting code.
    if (erase) ps->fErase = ::SendMessage(h, WM_ERASEBKGND, reinterpret_cast<WPARAM>(ps->hdc), 0) ? FALSE : TRUE;
    return ps->hdc;
}

BOOL EndPaint(HWND h, const PAINTSTRUCT* ps) {
    auto* dc = ps ? dynamic_cast<WindowDC*>(CDC::FromHandle(ps->hdc)) : nullptr;
    // Refuses a context of another kind or of another window, and leaves it alive.
    if (!dc || dc->Owner() != h) return FALSE;
    if (Window* w = Find(h)) {
        St().paints.push_back({h, ps->rcPaint, dc->GetRecording()});
        Layer layer;
        layer.clip = dc->Clip();
        layer.picture = dc->GetRecording();
        // A paint renews all that lies within its clip, so older layers wholly inside it can go.
        layer.covers = true;
        AddLayer(*w, std::move(layer));
    }
    // The context goes even when the window was destroyed during its paint.
    delete dc;
    return TRUE;
}

HDC GetDC(HWND h) {
    if (!h) return (new ScreenDC)->GetSafeHdc();
    Window* w = Find(h);
    if (!w) return nullptr;
    // The clip is the whole client area, whatever the update region holds, and the update region
    // stays untouched. The context lives until ReleaseDC.
    return (new WindowDC(h, DcKind::Client, ClientArea(*w)))->GetSafeHdc();
}

HDC GetWindowDC(HWND h) {
    if (!h) return (new ScreenDC)->GetSafeHdc();
    Window* w = Find(h);
    if (!w) return nullptr;
    const CRect c = ClientRectInWindow(*w);
    const draw::Region whole(draw::Box{double(-c.left), double(-c.top), double(w->rect.Width() - c.left),
                                       double(w->rect.Height() - c.top)});
    return (new WindowDC(h, DcKind::Whole, whole))->GetSafeHdc();
}

int ReleaseDC(HWND h, HDC hDC) {
    if (!h) {
        auto* screen = dynamic_cast<ScreenDC*>(CDC::FromHandle(hDC));
        delete screen;
        return screen ? 1 : 0;
    }
    auto* dc = dynamic_cast<WindowDC*>(CDC::FromHandle(hDC));
    // A context from BeginPaint is not released here; only EndPaint logs its paint and deletes it.
    if (!dc || dc->Owner() != h || dc->Kind() == DcKind::Paint) return 0;
    if (Window* w = Find(h)) {
        // Only client contexts reach the drawings log; drawings on a whole-window context are
        // shown and kept as a layer, but not logged.
        if (dc->Kind() == DcKind::Client && DrewSomething(dc->GetRecording()))
            St().drawings.push_back({h, Rounded(dc->GetRecording().Bounds()), dc->GetRecording()});
        // What was drawn at once is on the screen at once, not at the next paint.
        if (DrewSomething(dc->GetRecording())) {
            // The part to show is the overlap of drawing and clip: drawn from 0 to 300 with a clip
            // from 0 to 200 gives 0 to 200. Without an overlap the box comes out inverted, and
            // ShowOnScreen ignores it.
            const draw::Box drawn = dc->GetRecording().Bounds(), clip = dc->Clip().Bounds();
            ShowOnScreen(*w, Rounded(draw::Box{std::max(drawn.left, clip.left), std::max(drawn.top, clip.top),
                                               std::min(drawn.right, clip.right), std::min(drawn.bottom, clip.bottom)}));
        }
        // Not marked as covering, as a drawing made in between leaves the older picture visible
        // around it.
        Layer layer;
        layer.clip = dc->Clip();
        layer.picture = dc->GetRecording();
        layer.wholeWindow = dc->Kind() == DcKind::Whole;
        AddLayer(*w, std::move(layer));
    }
    delete dc;
    return 1;
}

HWND WindowFromDC(HDC hDC) {
    auto* dc = dynamic_cast<WindowDC*>(CDC::FromHandle(hDC));
    return dc ? dc->Owner() : nullptr;
}

CDC* CWnd::GetDC() { return CDC::FromHandle(::GetDC(m_hWnd)); }
CDC* CWnd::GetWindowDC() { return CDC::FromHandle(::GetWindowDC(m_hWnd)); }
int CWnd::ReleaseDC(CDC* dc) { return dc ? ::ReleaseDC(m_hWnd, dc->GetSafeHdc()) : 0; }

CPaintDC::CPaintDC(CWnd* window) : m_hWnd(window ? window->m_hWnd : nullptr) {
    // When BeginPaint returns null, nothing is attached, and the destructor then has nothing to
    // end.
    if (HDC h = ::BeginPaint(m_hWnd, &m_ps)) Attach(h);
}

CPaintDC::~CPaintDC() {
    // The handle is detached first, because EndPaint deletes the context behind it.
    if (Detach()) ::EndPaint(m_hWnd, &m_ps);
}

// Without a window this becomes a context of the screen, and the destructor releases it with the
// same null handle.
CClientDC::CClientDC(CWnd* window) : m_hWnd(window ? window->m_hWnd : nullptr) {
    if (HDC h = ::GetDC(m_hWnd)) Attach(h);
}

CClientDC::~CClientDC() {
    if (HDC h = Detach()) ::ReleaseDC(m_hWnd, h);
}

CWindowDC::CWindowDC(CWnd* window) : m_hWnd(window ? window->m_hWnd : nullptr) {
    if (HDC h = ::GetWindowDC(m_hWnd)) Attach(h);
}

CWindowDC::~CWindowDC() {
    if (HDC h = Detach()) ::ReleaseDC(m_hWnd, h);
}

namespace win::test {
const std::vector<Invalidation>& Invalidations() { return St().invalidations; }
const std::vector<Paint>& Paints() { return St().paints; }
const std::vector<Drawing>& Drawings() { return St().drawings; }
void ClearPaintLogs() {
    St().invalidations.clear();
    St().paints.clear();
    St().drawings.clear();
}
}  // namespace win::test

// --- scrolling ---------------------------------------------------------------------------------

namespace {

// Turns a recorded clip into a region. A clip that is off limits nothing, so the caller says which
// region stands for it.
draw::Region ClipRegion(const draw::Clip& c, const draw::Region& whenOff) {
    if (!c.on) return whenOff;
    if (c.parts.empty()) return draw::Region(c.box);
    draw::Region r;
    for (const draw::Box& b : c.parts) r = r.Combine(draw::Region(b), RGN_OR);
    return r;
}

draw::Clip ClipOf(const draw::Region& r) {
    draw::Clip c;
    c.on = true;
    c.box = r.Bounds();
    if (r.Boxes().size() > 1) c.parts = r.Boxes();
    return c;
}

}  // namespace

// Moves the recorded picture instead of pixels: shifted copies of the layers go on top of the old
// ones, and the strip left uncovered is invalidated.
void CWnd::ScrollWindow(int dx, int dy, const RECT* rect, const RECT* clip) {
    Window* w = Find(m_hWnd);
    if (!w) return;
    // The children move along when the whole client area scrolls.
    if (!rect)
        for (HWND c : std::vector<HWND>(w->children))
            if (Window* k = Find(c))
                ::SetWindowPos(c, nullptr, k->rect.left + dx, k->rect.top + dy, 0, 0,
                               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Moving the children may have run window code, so the window is looked up again before its
    // layers are touched.
    w = Find(m_hWnd);
    if (!w) return;
    draw::Region area = rect ? RegionOf(*rect).Combine(ClientArea(*w), RGN_AND) : ClientArea(*w);
    if (clip) area = area.Combine(RegionOf(*clip), RGN_AND);
    // The part of the area that receives moved picture. With an area from 0 to 100 and dy = -20 it
    // is 0 to 80, and 80 to 100 is left to be painted.
    draw::Region dest = area;
    dest.Offset(dx, dy);
    dest = dest.Combine(area, RGN_AND);
    // The painting moves by (dx, dy), kept within the area.
    draw::Placement shift;
    shift.dx = dx;
    shift.dy = dy;
    // Collected apart from the window's layers, because AddLayer changes the list this loop walks
    // through.
    std::vector<Layer> moved;
    for (const Layer& l : w->layers) {
        Layer m;
        m.clip = l.clip;
        m.clip.Offset(dx, dy);
        m.clip = m.clip.Combine(dest, RGN_AND);
        if (m.clip.IsEmpty()) continue;
        for (const draw::Primitive& p : l.picture.Items()) {
            draw::Primitive placed = draw::Placed(p, shift);
            // A clip inside the recording would otherwise replace the limits of the scroll, so it
            // is narrowed to the moved layer's clip; one that is off becomes that clip itself.
            if (const auto* c = std::get_if<draw::Clip>(&placed))
                placed = ClipOf(ClipRegion(*c, m.clip).Combine(m.clip, RGN_AND));
            m.picture.Draw(placed);
        }
        moved.push_back(std::move(m));
    }
    for (Layer& m : moved) AddLayer(*w, std::move(m));
    // So does what was still to be painted; what comes into view is to be painted too.
    if (!w->update.IsEmpty()) {
        draw::Region inside = w->update.Combine(area, RGN_AND);
        inside.Offset(dx, dy);
        // Pending parts outside the area stay where they are; those inside move along, and what
        // leaves the area is dropped. With dy = -20, a pending strip from 50 to 60 becomes 30 to
        // 40.
        w->update = w->update.Combine(area, RGN_DIFF).Combine(inside.Combine(area, RGN_AND), RGN_OR);
    }
    InvalidateClient(*w, area.Combine(dest, RGN_DIFF), true);
}
