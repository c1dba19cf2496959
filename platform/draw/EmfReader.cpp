/*
 * Walks the records of an enhanced metafile in order and turns the drawing ones into primitives of
 * a Recording. Selections, colours and mapping are kept as running state in ReadEmf, and a shape
 * takes a copy of that state when its record comes, so the order of records decides how it looks.
 * Created objects wait in a table until a record selects them. Reading stops at the first
 * structural fault with a text in error; ok is set after the end record has been found exactly at
 * the end of the bytes.
 */
#include "draw/EmfReader.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>

#include "draw/Fonts.h"

namespace draw {
namespace {

enum : std::uint32_t {
    EMR_HEADER = 1,
    EMR_POLYGON = 3,
    EMR_POLYLINE = 4,
    EMR_SETWINDOWEXTEX = 9,
    EMR_SETVIEWPORTEXTEX = 11,
    EMR_EOF = 14,
    EMR_SETMAPMODE = 17,
    EMR_SETBKMODE = 18,
    EMR_SETPOLYFILLMODE = 19,
    EMR_SETTEXTALIGN = 22,
    EMR_SETTEXTCOLOR = 24,
    EMR_SETBKCOLOR = 25,
    EMR_SELECTOBJECT = 37,
    EMR_CREATEPEN = 38,
    EMR_CREATEBRUSHINDIRECT = 39,
    EMR_DELETEOBJECT = 40,
    EMR_ELLIPSE = 42,
    EMR_RECTANGLE = 43,
    EMR_ARC = 45,
    EMR_PIE = 47,
    EMR_EXTSELECTCLIPRGN = 75,
    EMR_STRETCHDIBITS = 81,
    EMR_EXTCREATEFONTINDIRECTW = 82,
    EMR_EXTTEXTOUTW = 84,
};

constexpr std::uint32_t kStock = 0x80000000;

// Offsets count from the start of the current record. A read that would leave the record or the
// bytes gives 0 instead of failing, so ReadEmf asks In first where zeros would pass for data, as
// with points, texts and pixels. The bytes are held by reference and must outlive the reader.
struct Reader {
    const std::vector<unsigned char>& b;
    std::size_t start = 0, size = 0;  // the current record
    bool In(std::size_t at, std::size_t n) const { return at + n <= size && start + at + n <= b.size(); }
    std::uint32_t U32(std::size_t at) const {
        if (!In(at, 4)) return 0;
        std::uint32_t v;
        // Copying avoids an unaligned access; it takes the machine to store integers low byte
        // first, as the format does.
        std::memcpy(&v, &b[start + at], 4);
        return v;
    }
    std::int32_t I32(std::size_t at) const { return static_cast<std::int32_t>(U32(at)); }
    std::uint16_t U16(std::size_t at) const {
        if (!In(at, 2)) return 0;
        return static_cast<std::uint16_t>(b[start + at] | (b[start + at + 1] << 8));
    }
    std::uint8_t U8(std::size_t at) const { return In(at, 1) ? b[start + at] : 0; }
};

// One entry of the object table: kind tells which of the members counts. The angle stands beside
// the font because a Text primitive carries the two apart.
struct Object {
    enum Kind { PenObject, BrushObject, FontObject } kind = PenObject;
    Pen pen;
    Brush brush;
    Font font;
    double angle = 0.0;
};

std::string Utf16ToUtf8(const std::vector<std::uint16_t>& units) {
    std::vector<char32_t> chars;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < units.size()) {
            // A surrogate pair becomes one character: 0xD83D, 0xDE00 gives 0x10000 + (0x3D << 10)
            // + 0x200 = 0x1F600. The extra step of i passes over the second unit.
            c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        }
        chars.push_back(c);
    }
    return EncodeUtf8(chars);
}

double AngleOf(const Box& box, double x, double y) {
    const double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
    const double rx = box.Width() / 2.0, ry = box.Height() / 2.0;
    // Degrees counter-clockwise from the right; y is negated because it grows downwards. Dividing
    // by the half axes gives the ellipse's parameter, not the plain angle: in a box of 100 by 50
    // at the origin, the point (50, 0) gives atan2(1, 0), 90 degrees. A flat box divides by 1
    // instead of 0.
    double a = std::atan2(-(y - cy) / (ry ? ry : 1.0), (x - cx) / (rx ? rx : 1.0)) * 180.0 / std::numbers::pi;
    if (a < 0) a += 360.0;
    return a;
}

}  // namespace

EmfPicture ReadEmf(const std::vector<unsigned char>& bytes) {
    EmfPicture out;
    Reader r{bytes};
    if (bytes.size() < 88) {
        out.error = "too short for a header";
        return out;
    }
    // The header is checked with the whole input as the current record; the loop below then meets
    // it again as an ordinary record and passes over it.
    r.size = bytes.size();
    if (r.U32(0) != EMR_HEADER || r.U32(40) != 0x464D4520) {
        out.error = "no enhanced-metafile header";
        return out;
    }
    out.bounds = RECT{r.I32(8), r.I32(12), r.I32(16), r.I32(20)};
    out.frame = RECT{r.I32(24), r.I32(28), r.I32(32), r.I32(36)};
    if (r.U32(48) != bytes.size()) {
        out.error = "the header's size is not the file's";
        return out;
    }

    // The values below are in force until a record changes them, so they have to match what
    // EmfWriter.cpp takes for granted when it leaves a record out.
    std::map<std::uint32_t, Object> objects;
    Pen pen;  // BLACK_PEN
    Brush brush;
    brush.kind = Brush::Solid, brush.colour = RGB(255, 255, 255);  // WHITE_BRUSH
    Font font;
    double fontAngle = 0.0;
    UINT align = TA_LEFT | TA_TOP;
    COLORREF textColour = 0, bkColour = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    double k = 1.0;  // logical units per device unit
    int mapMode = MM_TEXT;
    double windowExt = 1.0, viewportExt = 1.0;
    // From logical to device units: with 20 logical units per device unit, 250 becomes 12.5.
    auto dev = [&](std::int32_t v) { return v / k; };
    auto point = [&](std::size_t at) { return Point{dev(r.I32(at)), dev(r.I32(at + 4))}; };
    auto box = [&](std::size_t at) {
        return Box{dev(r.I32(at)), dev(r.I32(at + 4)), dev(r.I32(at + 8)), dev(r.I32(at + 12))};
    };

    std::size_t at = 0;
    bool ended = false;
    while (at + 8 <= bytes.size()) {
        r.start = at;
        // Just the type and the size may be read until the size has been checked; then the reader
        // is widened to the whole record.
        r.size = 8;
        const std::uint32_t type = r.U32(0), size = r.U32(4);
        // A size below 8 must stop the loop, since a size of 0 would leave it at the same record
        // for ever.
        if (size < 8 || size % 4 || at + size > bytes.size()) {
            out.error = "record at " + std::to_string(at) + " has a wrong size";
            return out;
        }
        r.size = size;
        switch (type) {
            case EMR_HEADER:
            case EMR_SETPOLYFILLMODE:
                break;
            case EMR_EOF:
                ended = true;
                break;
            case EMR_SETMAPMODE:
                mapMode = static_cast<int>(r.U32(8));
                break;
            case EMR_SETWINDOWEXTEX:
                windowExt = r.I32(8);
                break;
            case EMR_SETVIEWPORTEXTEX:
                viewportExt = r.I32(8);
                break;
            case EMR_SETBKMODE:
                bkMode = static_cast<int>(r.U32(8));
                break;
            case EMR_SETTEXTALIGN:
                align = r.U32(8);
                break;
            case EMR_SETTEXTCOLOR:
                textColour = r.U32(8) & 0xFFFFFF;
                break;
            case EMR_SETBKCOLOR:
                bkColour = r.U32(8) & 0xFFFFFF;
                break;
            case EMR_CREATEPEN: {
                Object o;
                o.kind = Object::PenObject;
                const std::uint32_t style = r.U32(12) & 0x0F;
                // The low four bits hold the line style; one beyond PS_NULL is drawn solid.
                o.pen.style = style <= PS_NULL ? static_cast<LineStyle>(style) : LineStyle::Solid;
                const std::int32_t w = r.I32(16);
                // Width 0 stands for a line one device pixel wide, and thinner lines are raised to
                // that. At 20 units per pixel, 50 gives 2.5 and 10 gives 1.0.
                o.pen.width = w <= 0 ? 1.0 : std::max(1.0, dev(w));
                o.pen.colour = r.U32(24) & 0xFFFFFF;
                objects[r.U32(8)] = o;
                break;
            }
            case EMR_CREATEBRUSHINDIRECT: {
                Object o;
                o.kind = Object::BrushObject;
                const std::uint32_t style = r.U32(12);
                // Any other brush style, such as a pattern, fills nothing.
                o.brush.kind = style == BS_SOLID     ? Brush::Solid
                               : style == BS_HATCHED ? Brush::Hatched
                                                     : Brush::None;
                o.brush.colour = r.U32(16) & 0xFFFFFF;
                o.brush.hatch = static_cast<int>(r.U32(20));
                objects[r.U32(8)] = o;
                break;
            }
            case EMR_EXTCREATEFONTINDIRECTW: {
                Object o;
                o.kind = Object::FontObject;
                const std::int32_t h = r.I32(12);
                // A negative height is the em size, a positive one the cell height, which is
                // converted. At 20 units per pixel, -240 gives an em size of 12; height 0 is read
                // as a cell of 16 device units.
                o.font.size = h < 0 ? -h / k : EmForCellHeight(h > 0 ? h / k : 16.0);
                // The escapement is in tenths of a degree: 450 is 45 degrees.
                o.angle = r.I32(20) / 10.0;
                o.font.weight = r.I32(28);
                o.font.italic = r.U8(32) != 0;
                o.font.underline = r.U8(33) != 0;
                std::vector<std::uint16_t> face;
                for (int i = 0; i < 32 && r.U16(40 + 2 * i); ++i) face.push_back(r.U16(40 + 2 * i));
                o.font.face = Utf16ToUtf8(face);
                objects[r.U32(8)] = o;
                break;
            }
            case EMR_SELECTOBJECT: {
                const std::uint32_t index = r.U32(8);
                // The top bit marks a stock object, which needs no creating; the rest of the
                // number tells which one. An unfamiliar one is noted and leaves the selection as
                // it was.
                if (index & kStock) {
                    switch (index & ~kStock) {
                        case WHITE_BRUSH: brush = {Brush::Solid, RGB(255, 255, 255)}; break;
                        case BLACK_BRUSH: brush = {Brush::Solid, 0}; break;
                        case NULL_BRUSH: brush = Brush{}; break;
                        case WHITE_PEN: pen = Pen{LineStyle::Solid, 1.0, RGB(255, 255, 255)}; break;
                        case BLACK_PEN: pen = Pen{}; break;
                        case NULL_PEN: pen.style = LineStyle::None; break;
                        default: out.unknown.push_back("stock object " + std::to_string(index & ~kStock)); break;
                    }
                    break;
                }
                const auto it = objects.find(index);
                if (it == objects.end()) {
                    out.error = "selects object " + std::to_string(index) + ", which does not exist";
                    return out;
                }
                // The values are copied out of the table, so deleting or replacing the object
                // afterwards does not change what is selected.
                if (it->second.kind == Object::PenObject) pen = it->second.pen;
                if (it->second.kind == Object::BrushObject) brush = it->second.brush;
                if (it->second.kind == Object::FontObject) font = it->second.font, fontAngle = it->second.angle;
                break;
            }
            case EMR_DELETEOBJECT:
                objects.erase(r.U32(8));
                break;
            case EMR_POLYGON:
            case EMR_POLYLINE: {
                const std::uint32_t n = r.U32(24);
                // The count comes from the input, so its points are checked against the record
                // before they are read: 3 points need the 24 bytes from offset 28.
                if (!r.In(28, std::size_t{n} * 8)) {
                    out.error = "a shape's points run past its record";
                    return out;
                }
                std::vector<Point> points;
                for (std::uint32_t i = 0; i < n; ++i) points.push_back(point(28 + 8 * i));
                if (type == EMR_POLYLINE)
                    out.picture.Draw(Polyline{points, pen});
                else
                    out.picture.Draw(Polygon{points, pen, brush});
                break;
            }
            case EMR_RECTANGLE:
                out.picture.Draw(Rectangle{box(8), pen, brush});
                break;
            case EMR_ELLIPSE:
                out.picture.Draw(Ellipse{box(8), pen, brush});
                break;
            case EMR_ARC:
            case EMR_PIE: {
                Arc arc;
                arc.box = box(8);
                const Point a = point(24), z = point(32);
                arc.start = AngleOf(arc.box, a.x, a.y);
                double end = AngleOf(arc.box, z.x, z.y);
                // The sweep runs counter-clockwise and is above 0: from 300 to 30 degrees it is 30
                // + 360 - 300 = 90. Equal radials give 360, a full turn, which is how the writer
                // stores one.
                arc.sweep = end > arc.start ? end - arc.start : end + 360.0 - arc.start;
                arc.pie = type == EMR_PIE;
                arc.pen = pen;
                if (arc.pie) arc.brush = brush;
                out.picture.Draw(arc);
                break;
            }
            case EMR_EXTTEXTOUTW: {
                Text t;
                t.at = point(36);
                const std::uint32_t n = r.U32(44), offString = r.U32(48);
                // The string's offset counts from the start of the record. The character advances
                // stored with it are not read.
                if (!r.In(offString, std::size_t{n} * 2)) {
                    out.error = "a text runs past its record";
                    return out;
                }
                std::vector<std::uint16_t> units;
                for (std::uint32_t i = 0; i < n; ++i) units.push_back(r.U16(offString + 2 * i));
                t.text = Utf16ToUtf8(units);
                t.font = font;
                t.angle = fontAngle;
                t.align = align;
                t.colour = textColour;
                t.opaque = bkMode == OPAQUE;
                t.background = bkColour;
                out.picture.Draw(t);
                break;
            }
            case EMR_EXTSELECTCLIPRGN: {
                Clip c;
                const std::uint32_t bytesOfRegion = r.U32(8);
                // Region data begins at offset 16 with a header of 32 bytes; with less than that
                // the clip stays off, which lifts an earlier one.
                if (bytesOfRegion >= 32) {
                    c.on = true;
                    const std::uint32_t n = r.U32(24);
                    // Clip regions are in device units, whatever the mapping, so dev is not
                    // applied. The bounds stand in for a single rectangle, and parts is filled
                    // from two on.
                    c.box = Box{double(r.I32(32)), double(r.I32(36)), double(r.I32(40)), double(r.I32(44))};
                    if (n > 1)
                        for (std::uint32_t i = 0; i < n; ++i) {
                            const std::size_t p = 48 + 16 * i;
                            c.parts.push_back({double(r.I32(p)), double(r.I32(p + 4)), double(r.I32(p + 8)),
                                               double(r.I32(p + 12))});
                        }
                }
                out.picture.Draw(c);
                break;
            }
            case EMR_STRETCHDIBITS: {
                Bitmap bmp;
                const double x = dev(r.I32(24)), y = dev(r.I32(28));
                // The last two fields are a width and a height, not a corner, so they are added to
                // the left top point.
                bmp.dest = {x, y, x + dev(r.I32(72)), y + dev(r.I32(76))};
                const std::uint32_t offBmi = r.U32(48), offBits = r.U32(56);
                bmp.width = r.I32(offBmi + 4);
                bmp.height = r.I32(offBmi + 8);
                // Rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes and fill 16.
                const std::uint32_t row = (static_cast<std::uint32_t>(bmp.width) * 3 + 3) & ~3u;
                if (bmp.width <= 0 || bmp.height <= 0 || r.U16(offBmi + 14) != 24 ||
                    !r.In(offBits, std::size_t{row} * bmp.height)) {
                    out.error = "a bitmap is not one of 24-bit pixels inside its record";
                    return out;
                }
                for (int yy = 0; yy < bmp.height; ++yy)
                    for (int xx = 0; xx < bmp.width; ++xx) {
                        // Stored rows run from the bottom up while pixels run from the top, so row
                        // 0 is taken from the last stored one.
                        const std::size_t p = offBits + std::size_t{row} * (bmp.height - 1 - yy) + 3 * xx;
                        bmp.pixels.push_back(r.U8(p) | (r.U8(p + 1) << 8) | (r.U8(p + 2) << 16));
                    }
                out.picture.Draw(bmp);
                break;
            }
            default:
                // An unfamiliar record does not stop the reading; it is passed over by its size.
                out.unknown.push_back("type " + std::to_string(type));
                break;
        }
        // Worked out after each record, so the two extents and the mode may come in either order;
        // the scale takes effect from the next record. The horizontal extents serve both
        // directions.
        if (mapMode == MM_ANISOTROPIC && viewportExt != 0.0) k = windowExt / viewportExt;
        at += size;
        if (ended) break;
    }
    if (!ended) {
        out.error = "no end record";
        return out;
    }
    // Together with the check on ended this makes the end record the last thing in the bytes.
    // Primitives read before a fault stay in picture, so a caller has to look at ok first.
    if (at != bytes.size()) {
        out.error = "bytes after the end record";
        return out;
    }
    out.ok = true;
    return out;
}

EmfPicture ReadEmfFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        EmfPicture out;
        out.error = "cannot read " + path;
        return out;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ReadEmf(bytes);
}

}  // namespace draw
