#pragma once
// Fonts as windows carry them: a logical font description behind a handle.
// Nothing is rendered here; text is measured by the drawing layer.
#include <map>

#include "win/windef.h"

KOSTRA_DECLARE_HANDLE(HFONT);

constexpr int LF_FACESIZE = 32;
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE OUT_DEFAULT_PRECIS = 0;
constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
constexpr BYTE PROOF_QUALITY = 2;
constexpr BYTE DEFAULT_PITCH = 0;
constexpr BYTE FF_DONTCARE = 0;

struct LOGFONT {
    LONG lfHeight = 0;
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = 0;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    char lfFaceName[LF_FACESIZE] = {};
};

// A font object; it owns its handle and frees it when destroyed.
class WIN_API CFont {
public:
    CFont() = default;
    ~CFont();
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    // The face name is cut to LF_FACESIZE - 1 bytes. FALSE when the object
    // already holds a font.
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                    BYTE quality, BYTE pitchAndFamily, const char* faceName);
    BOOL CreateFontIndirect(const LOGFONT* logFont);
    // Copies the description; 0 without a font.
    int GetLogFont(LOGFONT* logFont) const;
    BOOL DeleteObject();
    HFONT GetSafeHandle() const { return m_hObject; }
    // The object that holds the handle; null for none.
    static CFont* FromHandle(HFONT font);

    HFONT m_hObject = nullptr;
};

namespace win {
// Number of fonts that exist.
WIN_API int FontCount();
}  // namespace win
