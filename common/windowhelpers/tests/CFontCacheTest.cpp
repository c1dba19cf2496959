/*
 * Tests the font cache in two steps: that equal requests share one font while a change in any
 * single argument gives another, and that the Set functions swap a window's font for a variant
 * differing in one property. The second test carries one label through its cases, so their order
 * matters.
 */
#include "windowhelpers/CFontCache.h"

#include <gtest/gtest.h>

namespace {

class CLabel : public CWnd {};

LOGFONT fontOf(const CWnd& w) {
    LOGFONT lf;
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_NE(w.GetFont(), nullptr);
    if (w.GetFont()) w.GetFont()->GetLogFont(&lf);
    return lf;
}

}  // namespace

TEST(CFontCache, MakesEachFontOnce) {
    CFontCache cache;
    CFont* a = cache.GetFont("Arial", 0, 0, -13, FW_NORMAL);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(cache.GetFont("Arial", 0, 0, -13, FW_NORMAL), a);
    // Each request differs from the first in one argument. The last differs only in letter case,
    // so face names are compared exactly.
    for (CFont* other : {cache.GetFont("Arial", 1, 0, -13, FW_NORMAL), cache.GetFont("Arial", 0, 1, -13, FW_NORMAL),
                         cache.GetFont("Arial", 0, 0, -14, FW_NORMAL), cache.GetFont("Arial", 0, 0, -13, FW_BOLD),
                         cache.GetFont("arial", 0, 0, -13, FW_NORMAL)})
        EXPECT_NE(other, a);
    LOGFONT lf;
    ASSERT_NE(a->GetLogFont(&lf), 0);
    EXPECT_EQ(lf.lfQuality, PROOF_QUALITY);
    EXPECT_EQ(lf.lfCharSet, ANSI_CHARSET);
}

TEST(CFontCache, GivesAWindowAVariantOfItsFont) {
    CFontCache cache;
    CLabel label;
    ASSERT_TRUE(label.CreateWnd(nullptr, 1, CRect(), "Ergebnis", 0));
    EXPECT_EQ(cache.SetItalicFont(&label), 0);  // no font of its own: left as it is
    EXPECT_EQ(label.GetFont(), nullptr);

    label.SetFont(cache.GetFont("Arial", 0, 1, -13, FW_NORMAL));
    struct Case {
        const char* what;
        void (*apply)(CFontCache&, CWnd*);
        LONG height, weight;
        BYTE italic;
    };
    // Each case starts from the font the one before it left: bold stays on for italic, and the
    // height stays at -26 once doubled from -13. Underline, set at the start, must survive them
    // all.
    const Case cases[] = {
        {"bold", [](CFontCache& c, CWnd* w) { c.SetBoldFont(w); }, -13, FW_BOLD, 0},
        {"italic", [](CFontCache& c, CWnd* w) { c.SetItalicFont(w); }, -13, FW_BOLD, 1},
        {"double height", [](CFontCache& c, CWnd* w) { c.SetDoubleHeightFont(w); }, -26, FW_BOLD, 1},
        {"normal weight", [](CFontCache& c, CWnd* w) { c.SetNormalWeightFont(w); }, -26, FW_NORMAL, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.apply(cache, &label);
        const LOGFONT lf = fontOf(label);
        EXPECT_EQ(lf.lfHeight, c.height);
        EXPECT_EQ(lf.lfWeight, c.weight);
        EXPECT_EQ(lf.lfItalic, c.italic);
        EXPECT_EQ(lf.lfUnderline, 1);
        EXPECT_STREQ(lf.lfFaceName, "Arial");
    }
    // Comparing pointers shows that the variants come from the same cache: a direct request with
    // the final values returns the very font the label now has.
    EXPECT_EQ(label.GetFont(), cache.GetFont("Arial", 1, 1, -26, FW_NORMAL));
}
