/*
 * Paints the flag pictures pixel by pixel, as 0xRRGGBB values on a blue ground, and registers them
 * as bitmap resources. One switch selects the drawing, and the stripe and star helpers are shared
 * between the plain flags and the annex pictures.
 */
#include "ui/DesignCodePictures.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "win/CDialog.h"

namespace {

bool isListed(int bitmapId) {
    switch (bitmapId) {
        case kDesignCodeBmpSia:
        case kDesignCodeBmpDin:
        case kDesignCodeBmpNaDe:
        case kDesignCodeBmpNaF:
        case kDesignCodeBmpEc2: return true;
        default: return false;
    }
}

}  // namespace

win::BitmapResource DesignCodePicture(int bitmapId) { return DesignCodePicture(bitmapId, kDesignCodeBmpNaDe); }

win::BitmapResource DesignCodePicture(int bitmapId, DesignCodeBitmap unknownAs) {
    constexpr int w = 60, h = 40;
    win::BitmapResource b{w, h, std::vector<std::uint32_t>(w * h, 0x003399)};
    auto at = [&b](int x, int y) -> std::uint32_t& { return b.pixels[static_cast<std::size_t>(y * w + x)]; };
    // Three stripes, across (one above the other) or upright.
    auto stripes = [&](int top, int bottom, std::uint32_t c0, std::uint32_t c1, std::uint32_t c2, bool across) {
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < w; ++x) {
                // Integer division splits the length into thirds, the first part taking any
                // remainder: the ten rows of an annex band give 4, 3 and 3 rows, while 60 upright
                // columns give 20 each.
                const int part = across ? (y - top) * 3 / (bottom - top) : x * 3 / w;
                at(x, y) = part == 0 ? c0 : part == 1 ? c1 : c2;
            }
    };
    // Twelve golden stars in a ring.
    auto stars = [&](int cy, int radius) {
        for (int k = 0; k < 12; ++k) {
            const double a = k * 3.14159265358979 / 6.0;
            // The casts cut towards zero. With cy 20 and radius 13, k = 1 gives the offsets 11 and
            // 6, so the star is a 3 x 3 square around (41, 26).
            const int sx = w / 2 + static_cast<int>(radius * std::cos(a)), sy = cy + static_cast<int>(radius * std::sin(a));
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (sx + dx >= 0 && sx + dx < w && sy + dy >= 0 && sy + dy < h) at(sx + dx, sy + dy) = 0xFFCC00;
        }
    };
    // Only an id outside the list is exchanged for unknownAs; a listed one keeps its own drawing.
    switch (isListed(bitmapId) ? bitmapId : static_cast<int>(unknownAs)) {
        case kDesignCodeBmpDin: stripes(0, h, 0x000000, 0xDD0000, 0xFFCE00, true); break;
        case kDesignCodeBmpSia:
            for (std::uint32_t& p : b.pixels) p = 0xD52B1E;
            // Each step sets a pixel of the upright bar (x 26 to 33, y 8 to 31) and its
            // counterpart in the level bar (x 18 to 41, y 16 to 23), which together form the
            // centred cross.
            for (int y = 8; y < 32; ++y)
                for (int x = 26; x < 34; ++x) at(x, y) = at(y + 10, x - 10) = 0xFFFFFF;
            break;
        case kDesignCodeBmpEc2: stars(h / 2, 13); break;
        case kDesignCodeBmpNaF:
            // The ring reaches down to y 25 at most, so the band starting at y 30 covers no star.
            stars(14, 10);
            stripes(30, h, 0x0055A4, 0xFFFFFF, 0xEF4135, false);
            break;
        case kDesignCodeBmpNaDe:
            stars(14, 10);
            stripes(30, h, 0x000000, 0xDD0000, 0xFFCE00, true);
            break;
        default: break;  // an unknownAs not in the list: the blue ground alone
    }
    return b;
}

void RegisterDesignCodePictures() {
    for (int bmp : {kDesignCodeBmpSia, kDesignCodeBmpDin, kDesignCodeBmpNaDe, kDesignCodeBmpNaF, kDesignCodeBmpEc2})
        win::RegisterBitmapResource(AfxGetResourceHandle(), static_cast<UINT>(bmp), DesignCodePicture(bmp));
}
