#pragma once
// A surface that paints each primitive at once through cairo, onto whatever
// cairo draws on (an image for PNG and BMP, an SVG document).
#include "draw/Surface.h"

struct _cairo;

namespace draw {

class DRAW_API CairoSurface : public Surface {
public:
    // Paints on cr, which the caller owns. pixelAligned puts outlines of odd
    // width on pixel centres, so that lines on whole coordinates stay sharp.
    explicit CairoSurface(_cairo* cr, bool pixelAligned = false);
    ~CairoSurface() override;
    void Draw(const Primitive& primitive) override;

private:
    _cairo* m_cr;
    bool m_pixelAligned;
};

}  // namespace draw
