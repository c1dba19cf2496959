#include "ui/DesignCodePictures.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The colours of two pixels that tell the five pictures apart: the top left
// corner and the bottom middle (the annexes' band).
struct Marks {
    std::uint32_t topLeft;
    std::uint32_t bottomMiddle;
};

Marks marksOf(const win::BitmapResource& b) {
    return {b.pixels[0], b.pixels[static_cast<std::size_t>((b.height - 1) * b.width + b.width / 2)]};
}

}  // namespace

// Each listed id draws its own flag whatever the fallback; an id not listed
// draws the German annex, or the picture the caller names for it.
TEST(DesignCodePictures, ListedIdsDrawTheirFlagUnknownIdsTheFallback) {
    struct Case {
        int id;
        DesignCodeBitmap unknownAs;
        bool defaultFallback;  // called without a fallback
        Marks marks;
    };
    // Colours: Swiss red, German black (top stripe) and gold (bottom stripe),
    // the European blue, the French white in the middle of an upright band.
    const Case kCases[] = {
        {kDesignCodeBmpSia, kDesignCodeBmpEc2, false, {0xD52B1E, 0xD52B1E}},
        {kDesignCodeBmpDin, kDesignCodeBmpEc2, false, {0x000000, 0xFFCE00}},
        {kDesignCodeBmpNaDe, kDesignCodeBmpEc2, false, {0x003399, 0xFFCE00}},
        {kDesignCodeBmpNaF, kDesignCodeBmpNaDe, false, {0x003399, 0xFFFFFF}},
        {kDesignCodeBmpEc2, kDesignCodeBmpNaDe, false, {0x003399, 0x003399}},
        {542, kDesignCodeBmpNaDe, true, {0x003399, 0xFFCE00}},
        {0, kDesignCodeBmpEc2, false, {0x003399, 0x003399}},
        {548, kDesignCodeBmpSia, false, {0xD52B1E, 0xD52B1E}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        const win::BitmapResource b =
            c.defaultFallback ? DesignCodePicture(c.id) : DesignCodePicture(c.id, c.unknownAs);
        ASSERT_EQ(b.width, 60);
        ASSERT_EQ(b.height, 40);
        ASSERT_EQ(b.pixels.size(), 60u * 40u);
        const Marks m = marksOf(b);
        EXPECT_EQ(m.topLeft, c.marks.topLeft);
        EXPECT_EQ(m.bottomMiddle, c.marks.bottomMiddle);
    }
    // Without a fallback an unknown id is the German annex's picture itself.
    EXPECT_EQ(DesignCodePicture(999).pixels, DesignCodePicture(kDesignCodeBmpNaDe).pixels);
    EXPECT_EQ(DesignCodePicture(999, kDesignCodeBmpEc2).pixels, DesignCodePicture(kDesignCodeBmpEc2).pixels);
}
