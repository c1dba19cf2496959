#pragma once
// Fonts made once per face, style, height and weight and kept for the
// library's lifetime, with helpers that give a window a bold, italic,
// normal-weight or double-height variant of its current font.
#include <map>
#include <memory>
#include <string>

#include "draw/CGdiObject.h"
#include "win/CWnd.h"

class CFontCache {
public:
    CFontCache() = default;
    CFontCache(const CFontCache&) = delete;
    CFontCache& operator=(const CFontCache&) = delete;

    // The cached font for these values, made on first use; never null.
    CFont* GetFont(const std::string& faceName, int italic, int underline, int height, int weight);

    // Each takes the window's current font, changes one value and sets the
    // cached result on the window. A window without a font is left as it is
    // (the three with a result then give 0).
    void SetBoldFont(CWnd* wnd);
    LRESULT SetItalicFont(CWnd* wnd);
    LRESULT SetNormalWeightFont(CWnd* wnd);
    LRESULT SetDoubleHeightFont(CWnd* wnd);

private:
    // The window's font changed by change, from the cache, set with redrawing.
    LRESULT setVariant(CWnd* wnd, void (*change)(LOGFONT&));

    std::map<std::string, std::unique_ptr<CFont>> m_fonts;  // key "%s-%d-%d-%d-%d"
};

extern CFontCache g_FontCache;
