/*
 * Builds fonts on first request and hands out pointers that stay owned by the cache. A window does
 * not own a font set with WM_SETFONT, so entries are never removed while the cache lives.
 */
#include "windowhelpers/CFontCache.h"

CFont* CFontCache::GetFont(const std::string& faceName, int italic, int underline, int height, int weight) {
    // For example "Arial-0-0--13-700" for a bold font of height -13.
    const std::string key = faceName + "-" + std::to_string(italic) + "-" + std::to_string(underline) + "-" +
                            std::to_string(height) + "-" + std::to_string(weight);
    // Inserts an empty pointer for a new key, which the next check fills.
    std::unique_ptr<CFont>& font = m_fonts[key];
    if (!font) {
        font = std::make_unique<CFont>();
        font->CreateFont(height, 0, 0, 0, weight, static_cast<BYTE>(italic & 0xff), static_cast<BYTE>(underline & 0xff),
                         0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY,
                         DEFAULT_PITCH | FF_DONTCARE, faceName.c_str());
    }
    return font.get();
}

LRESULT CFontCache::setVariant(CWnd* wnd, void (*change)(LOGFONT&)) {
    CFont* current = wnd ? wnd->GetFont() : nullptr;
    LOGFONT lf;
    if (!current || !current->GetLogFont(&lf)) return 0;
    change(lf);
    // Only these five values carry over; the other font properties come from the constants in
    // GetFont.
    CFont* font = GetFont(lf.lfFaceName, lf.lfItalic, lf.lfUnderline, lf.lfHeight, lf.lfWeight);
    return wnd->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font->GetSafeHandle()), TRUE);
}

void CFontCache::SetBoldFont(CWnd* wnd) {
    setVariant(wnd, [](LOGFONT& lf) { lf.lfWeight = FW_BOLD; });
}

LRESULT CFontCache::SetItalicFont(CWnd* wnd) {
    return setVariant(wnd, [](LOGFONT& lf) { lf.lfItalic = 1; });
}

LRESULT CFontCache::SetNormalWeightFont(CWnd* wnd) {
    return setVariant(wnd, [](LOGFONT& lf) { lf.lfWeight = FW_NORMAL; });
}

LRESULT CFontCache::SetDoubleHeightFont(CWnd* wnd) {
    // The sign is kept, -13 becoming -26; a second call doubles again.
    return setVariant(wnd, [](LOGFONT& lf) { lf.lfHeight *= 2; });
}

CFontCache g_FontCache;
