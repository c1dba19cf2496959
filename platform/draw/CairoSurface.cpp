// The cairo surface and the picture writers that paint through cairo hand
// their work to the renderer plug-in (draw/Renderer.h).
#include "draw/CairoSurface.h"

#include "draw/Pictures.h"
#include "draw/Renderer.h"

namespace draw {

// The renderer is looked up here and again in Draw and the destructor; without one the surface can
// still be used but paints nothing. begin is matched by the destructor's end on the same context.
CairoSurface::CairoSurface(_cairo* cr, bool pixelAligned) : m_cr(cr), m_pixelAligned(pixelAligned) {
    if (const Renderer* r = LoadedRenderer()) r->begin(m_cr);
}

CairoSurface::~CairoSurface() {
    if (const Renderer* r = LoadedRenderer()) r->end(m_cr);
}

void CairoSurface::Draw(const Primitive& primitive) {
    if (const Renderer* r = LoadedRenderer()) r->draw(m_cr, m_pixelAligned, primitive);
}

std::vector<std::uint32_t> Rasterize(const Recording& picture, int width, int height) {
    // An empty vector is the sign of failure: a width or height of zero or less, no renderer, or a
    // renderer that reports failure.
    std::vector<std::uint32_t> out;
    if (width <= 0 || height <= 0) return out;
    const Renderer* r = LoadedRenderer();
    // Clearing drops pixels that a failing renderer may already have put in.
    if (!r || !r->rasterize(picture, width, height, out)) out.clear();
    return out;
}

std::vector<std::uint32_t> Rasterize(const Recording& picture) {
    return Rasterize(picture, picture.PictureWidth(), picture.PictureHeight());
}

bool WritePng(const Recording& picture, const std::string& path) {
    const Renderer* r = LoadedRenderer();
    return r && r->writePng(picture, path.c_str());
}

bool WriteSvg(const Recording& picture, const std::string& path) {
    const Renderer* r = LoadedRenderer();
    return r && r->writeSvg(picture, path.c_str());
}

// No pages or a resolution of zero or less is refused before a renderer is looked up.
bool WritePdf(const std::vector<Recording>& pages, int dotsPerInchX, int dotsPerInchY, const std::string& path) {
    if (pages.empty() || dotsPerInchX <= 0 || dotsPerInchY <= 0) return false;
    const Renderer* r = LoadedRenderer();
    return r && r->writePdf(pages, dotsPerInchX, dotsPerInchY, path.c_str());
}

}  // namespace draw
