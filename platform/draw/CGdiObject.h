#pragma once
// GDI objects as MFC wraps them: pens, brushes, fonts, bitmaps and regions
// that a device context selects. An object is a value once created; a
// context copies what it needs when the object is selected. Each created
// object has a handle of the process-wide GDI table, by which windows (their
// font) and messages (WM_SETFONT) refer to it.
#include <cstdint>
#include <string_view>
#include <vector>

#include "draw/Recording.h"
#include "draw/Region.h"
#include "draw/wingdi.h"

class CDC;

class DRAW_API CGdiObject {
public:
    CGdiObject() = default;
    virtual ~CGdiObject();
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    // Non-null once created; unique per created object.
    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    // Frees the handle; the object can be created anew. FALSE when it held none.
    BOOL DeleteObject();
    // The object that holds a handle; null for none.
    static CGdiObject* FromHandle(HGDIOBJ handle);

    HGDIOBJ m_hObject = nullptr;

protected:
    void MarkCreated();
};

class DRAW_API CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int penStyle, int width, COLORREF colour) { CreatePen(penStyle, width, colour); }
    BOOL CreatePen(int penStyle, int width, COLORREF colour);
    BOOL CreatePenIndirect(const LOGPEN* logPen);
    int GetLogPen(LOGPEN* logPen) const;
    operator HPEN() const { return reinterpret_cast<HPEN>(m_hObject); }  // NOLINT
    static CPen* FromHandle(HPEN pen);

private:
    LOGPEN m_log;
};

class DRAW_API CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF colour) { CreateSolidBrush(colour); }
    CBrush(int hatchIndex, COLORREF colour) { CreateHatchBrush(hatchIndex, colour); }
    BOOL CreateSolidBrush(COLORREF colour);
    BOOL CreateHatchBrush(int hatchIndex, COLORREF colour);
    BOOL CreateBrushIndirect(const LOGBRUSH* logBrush);
    // A brush of a system colour (COLOR_ index), as GetSysColorBrush hands it
    // out: its colour follows the system colour when that changes.
    BOOL CreateSysColorBrush(int index);
    int GetLogBrush(LOGBRUSH* logBrush) const;
    operator HBRUSH() const { return reinterpret_cast<HBRUSH>(m_hObject); }  // NOLINT
    static CBrush* FromHandle(HBRUSH brush);

private:
    LOGBRUSH m_log;
    int m_systemColour = -1;
};

class DRAW_API CFont : public CGdiObject {
public:
    // The face name is cut to LF_FACESIZE - 1 bytes. FALSE when the object
    // already holds a font.
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                    BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                    BYTE pitchAndFamily, std::string_view faceName);
    BOOL CreateFontIndirect(const LOGFONT* logFont);
    // Size in tenths of a point; with a context, converted to its logical units.
    BOOL CreatePointFont(int pointSize, std::string_view faceName, CDC* dc = nullptr);
    // Copies the description; 0 without a font.
    int GetLogFont(LOGFONT* logFont) const;
    operator HFONT() const { return reinterpret_cast<HFONT>(m_hObject); }  // NOLINT
    static CFont* FromHandle(HFONT font);

private:
    LOGFONT m_log;
};

struct BITMAP {
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0;
    WORD bmPlanes = 1;
    WORD bmBitsPixel = 32;
    void* bmBits = nullptr;
};

// A bitmap of 32-bit pixels (blue, green, red, unused), rows from the top.
// What a memory context draws on it is kept as drawing primitives over its
// base (a plain colour, or pixels it was given), so a copy of it onto another
// context stays a drawing; its pixels are painted from that when asked for.
class DRAW_API CBitmap : public CGdiObject {
public:
    // Only 1 plane of 32 bits per pixel is taken; bits may be null (black).
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    int GetBitmap(BITMAP* info) const;
    DWORD GetBitmapBits(DWORD count, void* bits) const;
    DWORD SetBitmapBits(DWORD count, const void* bits);
    operator HBITMAP() const { return reinterpret_cast<HBITMAP>(m_hObject); }  // NOLINT
    static CBitmap* FromHandle(HBITMAP bitmap);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Pixels 0x00RRGGBB of the whole picture, base and drawing.
    std::vector<std::uint32_t> Pixels() const;
    // The picture as primitives in the bitmap's pixels: the base first, then
    // what was drawn on it.
    draw::Recording Picture() const;
    // Where a memory context's drawing lands.
    draw::Recording& Drawing() { return m_drawing; }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_base;  // empty: a plain colour
    COLORREF m_baseColour = 0;
    draw::Recording m_drawing;
};

// A region of device pixels, made from rectangles or polygons and combined
// with other regions. Combining regions gives the region kind (NULLREGION,
// SIMPLEREGION, COMPLEXREGION, ERROR_REGION).
class DRAW_API CRgn : public CGdiObject {
public:
    // The rectangle between the corners, in either order: it holds the pixels
    // of its left and top edges, not those of its right and bottom ones.
    // FALSE when the region was created before.
    BOOL CreateRectRgn(int left, int top, int right, int bottom);
    BOOL CreateRectRgnIndirect(const RECT* rect);
    // The pixels whose centres lie inside the closed polygon of the points
    // by the fill mode (ALTERNATE or WINDING). FALSE for fewer than two
    // points, an unknown fill mode or a region created before.
    BOOL CreatePolygonRgn(const POINT* points, int count, int fillMode);
    void SetRectRgn(int left, int top, int right, int bottom);
    // Makes this region the combination of the two (RGN_AND, RGN_OR,
    // RGN_XOR, RGN_DIFF; RGN_COPY takes the first); this region must have
    // been created and may be one of the sources. ERROR_REGION, with this
    // region unchanged, for an unknown mode or a source not created.
    int CombineRgn(const CRgn* a, const CRgn* b, int mode);
    int CopyRgn(const CRgn* source);
    int OffsetRgn(int dx, int dy);
    // FALSE for a region not created.
    BOOL PtInRegion(int x, int y) const;
    BOOL RectInRegion(const RECT* rect) const;
    BOOL EqualRgn(const CRgn* other) const;
    // The bounding rectangle (all zero when empty) into box, which may be
    // null; returns the region kind.
    int GetRgnBox(RECT* box) const;
    operator HRGN() const { return reinterpret_cast<HRGN>(m_hObject); }  // NOLINT
    static CRgn* FromHandle(HRGN region);

    const draw::Region& Area() const { return m_area; }
    void SetArea(draw::Region area);

private:
    int Kind() const;
    draw::Region m_area;
};

constexpr int ERROR_REGION = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;

// The stock objects (WHITE_BRUSH ... DEFAULT_GUI_FONT); null for an unknown index.
DRAW_API HGDIOBJ GetStockObject(int index);
DRAW_API BOOL DeleteObject(HGDIOBJ object);
// Copies a pen, brush or font description or a bitmap's size into buffer;
// the number of bytes written, 0 for an unknown handle or a short buffer.
DRAW_API int GetObject(HGDIOBJ object, int size, void* buffer);

namespace draw {
// Number of GDI objects that exist (stock objects included).
DRAW_API int GdiObjectCount();
}  // namespace draw
