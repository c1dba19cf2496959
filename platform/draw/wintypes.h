/*
 * Supplies plain value types and inline helpers, with no state outside the objects themselves. The
 * C-style structs start at zero, and the classes derived from them add constructors and arithmetic
 * but no data. Rectangles are stored as given: nothing sorts the sides until NormalizeRect is
 * called, and a rectangle with swapped sides has a negative size and counts as empty.
 * IntersectRect and UnionRect build on that emptiness test, and the operators & and | build on
 * them in turn.
 */
#pragma once
// The basic Windows type vocabulary the drawing and window layers share:
// integer types, BOOL, handles, colours, and points, sizes and rectangles
// (also in their MFC form CPoint, CSize, CRect).
#include <algorithm>
#include <cstdint>

// Opaque handles: the values are entries of the stand-ins' handle tables,
// never addresses, and are 64 bits wide everywhere.
#define KOSTRA_DECLARE_HANDLE(name) \
    struct name##__;                \
    using name = name##__*

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using WPARAM = std::uint64_t;
using LPARAM = std::int64_t;
using LRESULT = std::int64_t;
using INT_PTR = std::int64_t;
using UINT_PTR = std::uint64_t;
using DWORD_PTR = std::uint64_t;
using COLORREF = DWORD;

#ifndef TRUE
// FALSE hangs on the same test as TRUE, so a header that defined TRUE earlier must have defined
// both.
#define TRUE 1
#define FALSE 0
#endif

// Red sits in the lowest byte: RGB(255, 128, 0) is 0x000080FF. Components are masked, not clamped,
// so 256 turns into 0.
constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xff) | ((g & 0xff) << 8) | ((b & 0xff) << 16));
}
constexpr int GetRValue(COLORREF c) { return c & 0xff; }
constexpr int GetGValue(COLORREF c) { return (c >> 8) & 0xff; }
constexpr int GetBValue(COLORREF c) { return (c >> 16) & 0xff; }

// Takes bits 0 to 15. LOWORD and HIWORD both ignore the upper 32 bits of a 64-bit value.
constexpr WORD LOWORD(std::uint64_t v) { return static_cast<WORD>(v & 0xffff); }
constexpr WORD HIWORD(std::uint64_t v) { return static_cast<WORD>((v >> 16) & 0xffff); }
constexpr DWORD MAKELONG(WORD low, WORD high) { return static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16); }
constexpr WPARAM MAKEWPARAM(WORD low, WORD high) { return MAKELONG(low, high); }
// The 32-bit value is widened without a sign, so the result is never negative, even with the top
// bit of high set.
constexpr LPARAM MAKELPARAM(WORD low, WORD high) { return static_cast<LPARAM>(MAKELONG(low, high)); }
// Signed coordinates packed into an lParam (mouse messages).
constexpr int GET_X_LPARAM(LPARAM l) { return static_cast<short>(l & 0xffff); }
// The cast to short brings the sign back: a packed 0xFFFB reads as -5 here, where HIWORD would
// give 65531.
constexpr int GET_Y_LPARAM(LPARAM l) { return static_cast<short>((l >> 16) & 0xffff); }

struct POINT {
    LONG x = 0;
    LONG y = 0;
};
struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
};
struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};

// Holds nothing beyond its POINT, so copying one back into a plain POINT loses nothing.
struct CPoint : POINT {
    CPoint() = default;
    CPoint(LONG x_, LONG y_) { x = x_, y = y_; }
    CPoint(const POINT& p) { x = p.x, y = p.y; }  // NOLINT: MFC converts implicitly
    void Offset(LONG dx, LONG dy) { x += dx, y += dy; }
    bool operator==(const POINT& o) const { return x == o.x && y == o.y; }
    bool operator!=(const POINT& o) const { return !(*this == o); }
    CPoint operator+(const POINT& o) const { return CPoint(x + o.x, y + o.y); }
    CPoint operator-(const POINT& o) const { return CPoint(x - o.x, y - o.y); }
    CPoint operator-() const { return CPoint(-x, -y); }
};

struct CSize : SIZE {
    CSize() = default;
    CSize(LONG cx_, LONG cy_) { cx = cx_, cy = cy_; }
    CSize(const SIZE& s) { cx = s.cx, cy = s.cy; }  // NOLINT
    bool operator==(const SIZE& o) const { return cx == o.cx && cy == o.cy; }
    bool operator!=(const SIZE& o) const { return !(*this == o); }
    CSize operator+(const SIZE& o) const { return CSize(cx + o.cx, cy + o.cy); }
    CSize operator-(const SIZE& o) const { return CSize(cx - o.cx, cy - o.cy); }
};

// Right and bottom lie outside the rectangle, as everywhere in Windows.
struct CRect : RECT {
    CRect() = default;
    CRect(LONG l, LONG t, LONG r, LONG b) { left = l, top = t, right = r, bottom = b; }
    CRect(const RECT& r) { left = r.left, top = r.top, right = r.right, bottom = r.bottom; }  // NOLINT
    // The size is added to the corner: (10, 20) with size (5, 5) gives right 15 and bottom 25,
    // both just outside.
    CRect(POINT p, SIZE s) { left = p.x, top = p.y, right = p.x + s.cx, bottom = p.y + s.cy; }
    CRect(POINT topLeft, POINT bottomRight) {
        left = topLeft.x, top = topLeft.y, right = bottomRight.x, bottom = bottomRight.y;
    }
    // Negative when the sides are swapped: left 10 and right 4 give -6.
    LONG Width() const { return right - left; }
    LONG Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(left, top); }
    CPoint BottomRight() const { return CPoint(right, bottom); }
    // Integer division drops the half towards zero: 0 to 5 gives 2, and -3 to 0 gives -1.
    CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    bool IsRectEmpty() const { return Width() <= 0 || Height() <= 0; }
    // Stricter than IsRectEmpty: (5,5,5,5) is empty but not null.
    bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // With swapped sides no point passes, so normalise a rectangle dragged backwards before
    // testing it.
    bool PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    void SetRect(LONG l, LONG t, LONG r, LONG b) { left = l, top = t, right = r, bottom = b; }
    void SetRectEmpty() { left = top = right = bottom = 0; }
    void OffsetRect(LONG dx, LONG dy) { left += dx, right += dx, top += dy, bottom += dy; }
    void OffsetRect(POINT p) { OffsetRect(p.x, p.y); }
    // Each side moves, so the width grows by twice dx: 10 to 20 inflated by 2 becomes 8 to 22. A
    // negative amount that is too large makes the sides cross, which leaves an empty rectangle.
    void InflateRect(LONG dx, LONG dy) { left -= dx, top -= dy, right += dx, bottom += dy; }
    void InflateRect(LONG l, LONG t, LONG r, LONG b) { left -= l, top -= t, right += r, bottom += b; }
    void DeflateRect(LONG dx, LONG dy) { InflateRect(-dx, -dy); }
    void DeflateRect(LONG l, LONG t, LONG r, LONG b) { InflateRect(-l, -t, -r, -b); }
    void NormalizeRect() {
        if (left > right) std::swap(left, right);
        if (top > bottom) std::swap(top, bottom);
    }
    // Shifts all four sides by the same distance, so the size stays.
    void MoveToXY(LONG x, LONG y) { OffsetRect(x - left, y - top); }
    // FALSE and an empty rectangle when the two do not overlap.
    BOOL IntersectRect(const RECT& a, const RECT& b) {
        // All four values are worked out before SetRect stores them, so a or b may be this
        // rectangle. Spans 0 to 5 and 10 to 20 give left 10 and right 5, which the next test finds
        // empty; spans that merely touch give width 0 and also count as no overlap.
        SetRect(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom));
        if (IsRectEmpty()) {
            SetRectEmpty();
            return FALSE;
        }
        return TRUE;
    }
    // The smallest rectangle holding both; empty ones do not count.
    BOOL UnionRect(const RECT& a, const RECT& b) {
        // Copies, so that a or b may be this rectangle, and so that IsRectEmpty can be asked of
        // them.
        const CRect ca(a), cb(b);
        if (ca.IsRectEmpty()) {
            *this = cb.IsRectEmpty() ? CRect() : cb;
        } else if (cb.IsRectEmpty()) {
            *this = ca;
        } else {
            // The result can hold area that lies in neither: (0,0,5,5) and (10,10,20,20) give
            // (0,0,20,20).
            SetRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                    std::max(a.bottom, b.bottom));
        }
        return IsRectEmpty() ? FALSE : TRUE;
    }
    // MFC's own signatures take pointers.
    BOOL IntersectRect(const RECT* a, const RECT* b) { return IntersectRect(*a, *b); }
    // Both pointers are followed without a test, so neither may be null.
    BOOL UnionRect(const RECT* a, const RECT* b) { return UnionRect(*a, *b); }
    bool operator==(const RECT& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const RECT& o) const { return !(*this == o); }
    // The flag of IntersectRect is dropped; no overlap shows as an all-zero rectangle.
    CRect operator&(const RECT& o) const {
        CRect r;
        r.IntersectRect(*this, o);
        return r;
    }
    CRect operator|(const RECT& o) const {
        CRect r;
        r.UnionRect(*this, o);
        return r;
    }
    // Points at this very object, so a call that writes through it changes the rectangle, and the
    // pointer must not outlive it.
    operator RECT*() { return this; }              // NOLINT: MFC passes a CRect where a RECT* is asked
    operator const RECT*() const { return this; }  // NOLINT
};
