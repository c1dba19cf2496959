#include "draw/CGdiObject.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "draw/CDC.h"

CGdiObject::~CGdiObject() = default;

void CGdiObject::MarkCreated() {
    static std::atomic<std::uintptr_t> next{0x1000};
    m_handle = next++;
}

BOOL CGdiObject::DeleteObject() {
    if (!m_handle) return FALSE;
    m_handle = 0;
    return TRUE;
}

BOOL CPen::CreatePen(int penStyle, int width, COLORREF colour) {
    if (GetSafeHandle()) return FALSE;
    m_log.lopnStyle = static_cast<UINT>(penStyle);
    m_log.lopnWidth.x = std::max(0, width);
    m_log.lopnColor = colour;
    MarkCreated();
    return TRUE;
}

BOOL CPen::CreatePenIndirect(const LOGPEN* logPen) {
    if (!logPen) return FALSE;
    return CreatePen(static_cast<int>(logPen->lopnStyle), logPen->lopnWidth.x, logPen->lopnColor);
}

int CPen::GetLogPen(LOGPEN* logPen) const {
    if (!logPen || !GetSafeHandle()) return 0;
    *logPen = m_log;
    return sizeof(LOGPEN);
}

BOOL CBrush::CreateSolidBrush(COLORREF colour) {
    LOGBRUSH b;
    b.lbStyle = BS_SOLID;
    b.lbColor = colour;
    return CreateBrushIndirect(&b);
}

BOOL CBrush::CreateHatchBrush(int hatchIndex, COLORREF colour) {
    LOGBRUSH b;
    b.lbStyle = BS_HATCHED;
    b.lbColor = colour;
    b.lbHatch = static_cast<std::uint64_t>(hatchIndex);
    return CreateBrushIndirect(&b);
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* logBrush) {
    if (!logBrush || GetSafeHandle()) return FALSE;
    if (logBrush->lbStyle == BS_HATCHED && logBrush->lbHatch > static_cast<std::uint64_t>(HS_DIAGCROSS)) return FALSE;
    m_log = *logBrush;
    MarkCreated();
    return TRUE;
}

int CBrush::GetLogBrush(LOGBRUSH* logBrush) const {
    if (!logBrush || !GetSafeHandle()) return 0;
    *logBrush = m_log;
    return sizeof(LOGBRUSH);
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                       BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                       BYTE pitchAndFamily, std::string_view faceName) {
    LOGFONT f;
    f.lfHeight = height;
    f.lfWidth = width;
    f.lfEscapement = escapement;
    f.lfOrientation = orientation;
    f.lfWeight = weight;
    f.lfItalic = italic;
    f.lfUnderline = underline;
    f.lfStrikeOut = strikeOut;
    f.lfCharSet = charSet;
    f.lfOutPrecision = outPrecision;
    f.lfClipPrecision = clipPrecision;
    f.lfQuality = quality;
    f.lfPitchAndFamily = pitchAndFamily;
    const std::size_t n = std::min<std::size_t>(faceName.size(), LF_FACESIZE - 1);
    std::memcpy(f.lfFaceName, faceName.data(), n);
    return CreateFontIndirect(&f);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* logFont) {
    if (!logFont || GetSafeHandle()) return FALSE;
    m_log = *logFont;
    m_log.lfFaceName[LF_FACESIZE - 1] = 0;
    MarkCreated();
    return TRUE;
}

BOOL CFont::CreatePointFont(int pointSize, std::string_view faceName, CDC* dc) {
    // Tenths of a point at 96 pixels per inch give a character height in
    // pixels, which a context turns into its logical units.
    const double pixels = pointSize / 10.0 * 96.0 / 72.0;
    int height = -static_cast<int>(std::lround(pixels));
    if (dc) {
        POINT p[2] = {{0, 0}, {0, static_cast<LONG>(std::lround(pixels))}};
        dc->DPtoLP(p, 2);
        height = -std::abs(p[1].y - p[0].y);
    }
    return CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, faceName);
}

int CFont::GetLogFont(LOGFONT* logFont) const {
    if (!logFont || !GetSafeHandle()) return 0;
    *logFont = m_log;
    return sizeof(LOGFONT);
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    if (GetSafeHandle() || width <= 0 || height <= 0 || planes != 1 || bitsPerPixel != 32) return FALSE;
    m_width = width;
    m_height = height;
    m_pixels.assign(static_cast<std::size_t>(width) * height, 0);
    if (bits) std::memcpy(m_pixels.data(), bits, m_pixels.size() * 4);
    for (std::uint32_t& p : m_pixels) p &= 0xFFFFFF;
    MarkCreated();
    return TRUE;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height) {
    return CreateBitmap(width, height, 1, 32, nullptr);
}

int CBitmap::GetBitmap(BITMAP* info) const {
    if (!info || !GetSafeHandle()) return 0;
    info->bmType = 0;
    info->bmWidth = m_width;
    info->bmHeight = m_height;
    info->bmWidthBytes = m_width * 4;
    info->bmPlanes = 1;
    info->bmBitsPixel = 32;
    info->bmBits = nullptr;
    return sizeof(BITMAP);
}

DWORD CBitmap::GetBitmapBits(DWORD count, void* bits) const {
    if (!bits || !GetSafeHandle()) return 0;
    const DWORD n = std::min<DWORD>(count, static_cast<DWORD>(m_pixels.size() * 4));
    std::memcpy(bits, m_pixels.data(), n);
    return n;
}

DWORD CBitmap::SetBitmapBits(DWORD count, const void* bits) {
    if (!bits || !GetSafeHandle()) return 0;
    const DWORD n = std::min<DWORD>(count, static_cast<DWORD>(m_pixels.size() * 4));
    std::memcpy(m_pixels.data(), bits, n);
    for (std::uint32_t& p : m_pixels) p &= 0xFFFFFF;
    return n;
}
