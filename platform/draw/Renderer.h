#pragma once
// What the drawing library asks of its renderer, the plug-in library beside
// it (libdraw_cairo.so) that holds cairo and FreeType. Recording, regions and
// the GDI objects need neither, so a program that measures no text and paints
// no picture never loads them; the first call that does loads the plug-in,
// once per process. Only the drawing library and the plug-in use this header.
#include <cstdint>
#include <string>
#include <vector>

#include "draw/Recording.h"

struct _cairo;

namespace draw {

struct Renderer {
    // The layout of this table; a plug-in of another build is refused.
    std::uint32_t version;

    // Extents of a face of the bundled family (draw::FaceOf) per pixel of em size.
    void (*fontExtents)(int face, double* ascent, double* descent, double* maxAdvance);
    // Advance of one UTF-8 text in a face per pixel of em size.
    double (*advance)(int face, const char* utf8);

    // A cairo surface (see CairoSurface): begins and ends painting on cr, and
    // paints one primitive.
    void (*begin)(_cairo* cr);
    void (*end)(_cairo* cr);
    void (*draw)(_cairo* cr, bool pixelAligned, const Primitive& primitive);

    // The picture writers of Pictures.h that paint through cairo.
    bool (*rasterize)(const Recording& picture, int width, int height, std::vector<std::uint32_t>& pixels);
    bool (*writePng)(const Recording& picture, const char* path);
    bool (*writeSvg)(const Recording& picture, const char* path);
    bool (*writePdf)(const std::vector<Recording>& pages, int dotsPerInchX, int dotsPerInchY, const char* path);
};

constexpr std::uint32_t kRendererVersion = 2;

// The plug-in's one entry point.
#define KOSTRA_DRAW_RENDERER_ENTRY "kostra_draw_renderer"
using RendererEntry = const Renderer* (*)();

// The renderer, loaded on the first call; nullptr when the plug-in cannot be
// loaded (said once on standard error).
DRAW_API const Renderer* LoadedRenderer();

// The measuring plug-in beside the drawing library (libdraw_ft.so): the
// renderer's metrics of the bundled family through FreeType alone, so that a
// program that measures text and paints nothing through cairo never loads
// cairo, fontconfig or X. Each call answers false for what it does not
// measure as the renderer would (a face whose file is missing, a text that
// is not valid UTF-8); the renderer measures that.
struct TextMetrics {
    std::uint32_t version;
    bool (*fontExtents)(int face, double* ascent, double* descent, double* maxAdvance);
    bool (*advance)(int face, const char* utf8, double* advance);
};

constexpr std::uint32_t kTextMetricsVersion = 1;

#define KOSTRA_DRAW_TEXT_METRICS_ENTRY "kostra_draw_text_metrics"
using TextMetricsEntry = const TextMetrics* (*)();

// The measuring plug-in, loaded on the first call; nullptr when it cannot be
// loaded (the renderer then measures everything).
DRAW_API const TextMetrics* LoadedTextMetrics();

}  // namespace draw
