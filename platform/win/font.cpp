/*
 * Keeps the fonts in one table that maps each handle to its description and to the CFont holding
 * it. Creating a font takes the next number as its handle and adds an entry, lookups by handle
 * read that entry, and deleting or destroying the object removes it. The CFont itself carries only
 * the handle.
 */
#include "win/font.h"

#include <cstdio>
#include <cstdint>

namespace {

struct Entry {
    LOGFONT logFont;
    CFont* owner = nullptr;
};

struct State {
    std::map<std::uintptr_t, Entry> fonts;
    // Handles are counter values, not addresses: the first font gets 0x5000, the next 0x5001.
    // Deleting a font doesn't turn the counter back, so its handle finds no entry afterwards.
    std::uintptr_t next = 0x5000;
};

State& state() {
    static State s;
    return s;
}

std::uintptr_t key(HFONT h) { return reinterpret_cast<std::uintptr_t>(h); }

}  // namespace

CFont::~CFont() { DeleteObject(); }

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, const char* faceName) {
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeOut;
    lf.lfCharSet = charSet;
    lf.lfOutPrecision = outPrecision;
    lf.lfClipPrecision = clipPrecision;
    lf.lfQuality = quality;
    lf.lfPitchAndFamily = pitchAndFamily;
    std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", faceName ? faceName : "");
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* logFont) {
    if (m_hObject || !logFont) return FALSE;
    State& s = state();
    m_hObject = reinterpret_cast<HFONT>(s.next++);
    Entry& e = s.fonts[key(m_hObject)];
    e.logFont = *logFont;
    // The caller's record may fill the whole name array, so the copy is terminated here.
    e.logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
    e.owner = this;
    return TRUE;
}

int CFont::GetLogFont(LOGFONT* logFont) const {
    const auto it = state().fonts.find(key(m_hObject));
    // An object without a font looks up key 0, which no entry has because numbering starts above
    // it.
    if (it == state().fonts.end() || !logFont) return 0;
    *logFont = it->second.logFont;
    return static_cast<int>(sizeof(LOGFONT));
}

BOOL CFont::DeleteObject() {
    if (!m_hObject) return FALSE;
    state().fonts.erase(key(m_hObject));
    m_hObject = nullptr;
    return TRUE;
}

CFont* CFont::FromHandle(HFONT font) {
    const auto it = state().fonts.find(key(font));
    return it == state().fonts.end() ? nullptr : it->second.owner;
}

namespace win {
int FontCount() { return static_cast<int>(state().fonts.size()); }
}  // namespace win
