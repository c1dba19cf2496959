#pragma once
// GDI objects as MFC wraps them: pens, brushes, fonts and bitmaps that a
// device context selects. An object is a value once created; a context copies
// what it needs when the object is selected.
#include <cstdint>
#include <string_view>
#include <vector>

#include "draw/wingdi.h"

class CDC;

class DRAW_API CGdiObject {
public:
    CGdiObject() = default;
    virtual ~CGdiObject();
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    // Non-zero once created; a unique number per created object.
    std::uintptr_t GetSafeHandle() const { return m_handle; }
    BOOL DeleteObject();

protected:
    void MarkCreated();

private:
    std::uintptr_t m_handle = 0;
};

class DRAW_API CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int penStyle, int width, COLORREF colour) { CreatePen(penStyle, width, colour); }
    BOOL CreatePen(int penStyle, int width, COLORREF colour);
    BOOL CreatePenIndirect(const LOGPEN* logPen);
    int GetLogPen(LOGPEN* logPen) const;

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
    int GetLogBrush(LOGBRUSH* logBrush) const;

private:
    LOGBRUSH m_log;
};

class DRAW_API CFont : public CGdiObject {
public:
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                    BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                    BYTE pitchAndFamily, std::string_view faceName);
    BOOL CreateFontIndirect(const LOGFONT* logFont);
    // Size in tenths of a point; with a context, converted to its logical units.
    BOOL CreatePointFont(int pointSize, std::string_view faceName, CDC* dc = nullptr);
    int GetLogFont(LOGFONT* logFont) const;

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
class DRAW_API CBitmap : public CGdiObject {
public:
    // Only 1 plane of 32 bits per pixel is taken; bits may be null (black).
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    int GetBitmap(BITMAP* info) const;
    DWORD GetBitmapBits(DWORD count, void* bits) const;
    DWORD SetBitmapBits(DWORD count, const void* bits);

    // Pixels 0x00RRGGBB; what a memory context draws lands here.
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    std::vector<std::uint32_t>& Pixels() { return m_pixels; }
    const std::vector<std::uint32_t>& Pixels() const { return m_pixels; }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_pixels;
};

// Regions exist only as the null region that lifts a clip (SelectClipRgn(NULL)).
class CRgn;
