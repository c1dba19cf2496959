#pragma once
// Pictures of a recording in files: PNG and SVG for people to look at, BMP
// and EMF (enhanced metafile) where the system names those formats. Paths are
// paths of this machine; every writer returns false when the file cannot be
// written. Output is deterministic: the same recording gives the same bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "draw/Recording.h"

namespace draw {

DRAW_API bool WritePng(const Recording& picture, const std::string& path);
DRAW_API bool WriteSvg(const Recording& picture, const std::string& path);
DRAW_API bool WriteBmp(const Recording& picture, const std::string& path);

struct EmfOptions {
    // Logical units per pixel: more than 1 keeps fractions of a pixel (the
    // metafile then maps them back with an anisotropic mapping mode).
    int unitsPerPixel = 1;
    // Frame in 0.01 mm; all zero: from the drawing's bounds at 96 pixels per inch.
    RECT frame;
    std::string description;  // empty: none
};
DRAW_API bool WriteEmf(const Recording& picture, const std::string& path, const EmfOptions& options = {});
// The metafile's bytes, as WriteEmf writes them.
DRAW_API std::vector<BYTE> EmfBytes(const Recording& picture, const EmfOptions& options = {});

// Pages as one PDF document, each page of its picture size at the resolution
// given (printer dots per inch).
DRAW_API bool WritePdf(const std::vector<Recording>& pages, int dotsPerInchX, int dotsPerInchY,
                       const std::string& path);

// The recording drawn at its picture size: pixels 0x00RRGGBB, rows from the top.
DRAW_API std::vector<std::uint32_t> Rasterize(const Recording& picture);
DRAW_API std::vector<std::uint32_t> Rasterize(const Recording& picture, int width, int height);

// A 24-bit uncompressed BMP of the pixels (0x00RRGGBB, rows from the top).
DRAW_API bool WriteBmpPixels(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels);

}  // namespace draw
