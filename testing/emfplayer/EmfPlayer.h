#pragma once
// A small player of enhanced metafiles for tests: it reads the records the
// drawing library writes (mapping, pens, brushes, fonts, stock objects,
// polylines, polygons, rectangles, ellipses, arcs, texts, clipping, bitmaps)
// and plays them back as primitives onto a recording, so that a picture on
// disk can be compared with what was drawn, and rendered to PNG or SVG.
#include <string>
#include <vector>

#include "draw/Recording.h"

namespace kostra::testing {

struct EmfPlayback {
    bool ok = false;
    std::string error;         // what stopped the playback, when not ok
    draw::Recording picture;   // in device units of the reference device
    RECT bounds;               // the header's bounds (device units, inclusive)
    RECT frame;                // the header's frame (0.01 mm)
    std::vector<std::string> unknown;  // record types played as nothing ("type 70")
};

EmfPlayback PlayEmf(const std::vector<unsigned char>& bytes);
EmfPlayback PlayEmfFile(const std::string& path);

}  // namespace kostra::testing
