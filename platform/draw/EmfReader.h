#pragma once
// Reading pictures back into drawing primitives: an enhanced metafile of the
// records the drawing library writes (mapping, pens, brushes, fonts, stock
// objects, polylines, polygons, rectangles, ellipses, arcs, texts, clipping,
// bitmaps), and the pixels of a PNG or a device-independent bitmap, as a
// document that embeds them shows them.
#include <string>
#include <vector>

#include "draw/Recording.h"

namespace draw {

struct EmfPicture {
    bool ok = false;
    std::string error;         // what stopped the reading, when not ok
    Recording picture;         // in device units of the reference device
    RECT bounds;               // the header's bounds (device units, inclusive)
    RECT frame;                // the header's frame (0.01 mm)
    std::vector<std::string> unknown;  // record types read as nothing ("type 70")
};

DRAW_API EmfPicture ReadEmf(const std::vector<unsigned char>& bytes);
DRAW_API EmfPicture ReadEmfFile(const std::string& path);

// The pixels of a PNG (8 bits per sample: grey, grey with alpha, RGB or RGBA,
// not interlaced; alpha laid on white) or of a packed device-independent
// bitmap (a BITMAPINFOHEADER and 24- or 32-bit rows), as one bitmap primitive
// filling a recording of the picture's size; false (recording untouched)
// for any other or a damaged picture.
DRAW_API bool ReadPngPixels(const std::vector<unsigned char>& bytes, Recording& out);
DRAW_API bool ReadDibPixels(const std::vector<unsigned char>& bytes, Recording& out);

}  // namespace draw
