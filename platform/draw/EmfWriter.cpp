// Enhanced metafiles: a header, the GDI records a recording needs (pens,
// brushes, fonts, polylines, polygons, rectangles, ellipses, arcs, texts with
// their character advances, clipping, bitmaps) and the end record. The
// reference device has 96 pixels per inch; text advances come from the
// bundled typeface, so a reader lays texts out as they were measured.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "draw/Fonts.h"
#include "draw/FileAnew.h"
#include "draw/WrittenPictures.h"
#include "draw/Pictures.h"

namespace draw {

namespace {

enum : std::uint32_t {
    EMR_HEADER = 1,
    EMR_POLYGON = 3,
    EMR_POLYLINE = 4,
    EMR_EOF = 14,
    EMR_SETWINDOWEXTEX = 9,
    EMR_SETVIEWPORTEXTEX = 11,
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

// Stock objects carry the top bit in their number. They are selected without being created and
// take up no slot.
constexpr std::uint32_t kNullBrush = 0x80000005;
constexpr std::uint32_t kNullPen = 0x80000008;
constexpr std::uint32_t kRgnCopy = 5;
constexpr std::uint32_t kAlternate = 1;
constexpr std::uint32_t kGmCompatible = 1;
// The reference device: 960 pixels on 254 mm, that is 96 pixels per inch.
constexpr std::int32_t kDevicePixels = 960;
constexpr std::int32_t kDeviceMillimetres = 254;
// About 26.46 hundredths of a millimetre to a pixel, so 96 pixels make 2540, one inch.
constexpr double kHundredthsMmPerPixel = 2540.0 / 96.0;
constexpr double kLimit = 1.0e8;  // logical coordinates stay well inside 32 bits

// Builds the bytes record by record: Begin, the fields in the format's order, End. The members
// below remember what playback has selected, so that an attribute already in force costs no
// record; a selection written past the Use methods would break that. Finish puts the header in
// front and gives the bytes away, so it is the last call.
class Emf {
public:
    // Zero or a negative number of units per pixel counts as 1.
    explicit Emf(const EmfOptions& options) : k(std::max(1, options.unitsPerPixel)) {}

    // One start is remembered, so records cannot be nested: objects and colours have to be set
    // before the Begin of the shape that uses them.
    void Begin(std::uint32_t type) {
        m_start = m_data.size();
        U32(type);
        U32(0);  // size, set by End
    }
    void End() {
        while ((m_data.size() - m_start) % 4) m_data.push_back(0);
        // The size is known only now, after padding to a multiple of 4, and goes over the zero
        // that Begin left: 78 bytes are filled up to 80. The count of records ends up in the
        // header.
        const std::uint32_t size = static_cast<std::uint32_t>(m_data.size() - m_start);
        std::memcpy(&m_data[m_start + 4], &size, 4);
        ++m_records;
    }
    void U16(std::uint32_t v) {
        m_data.push_back(v & 0xFF);
        m_data.push_back((v >> 8) & 0xFF);
    }
    void U32(std::uint32_t v) {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void F32(float v) {
        std::uint32_t u;
        std::memcpy(&u, &v, 4);
        U32(u);
    }
    std::size_t RecordOffset() const { return m_data.size() - m_start; }

    // At 20 units per pixel, 1.26 gives 25.2 and so 25. The limit is applied after scaling, so the
    // result fits 32 bits; infinity and not-a-number become 0, as lround has no defined result for
    // them.
    std::int32_t L(double px) const {  // device pixels -> logical units
        const double v = std::isfinite(px) ? std::clamp(px * k, -kLimit, kLimit) : 0.0;
        return static_cast<std::int32_t>(std::lround(v));
    }
    // Unlike L this leaves out the scale: record bounds and clip regions are in device units even
    // when the coordinates are finer.
    std::int32_t D(double px) const {  // device pixels -> whole device pixels
        const double v = std::isfinite(px) ? std::clamp(px, -kLimit, kLimit) : 0.0;
        return static_cast<std::int32_t>(std::lround(v));
    }
    void Bounds(double l, double t, double r, double b) {  // device units, inclusive
        // Rounding outwards keeps the whole shape inside, and the corners may come in either
        // order: 10.2 and 3.7 give 3 and 11.
        I32(D(std::floor(std::min(l, r)))), I32(D(std::floor(std::min(t, b))));
        I32(D(std::ceil(std::max(l, r)))), I32(D(std::ceil(std::max(t, b))));
    }
    void Bounds(const std::vector<Point>& pts) {
        // A right edge left of the left edge marks bounds that hold nothing.
        if (pts.empty()) return Bounds(0, 0, -1, -1);
        double l = pts[0].x, t = pts[0].y, r = l, b = t;
        for (const Point& p : pts)
            l = std::min(l, p.x), t = std::min(t, p.y), r = std::max(r, p.x), b = std::max(b, p.y);
        Bounds(l, t, r, b);
    }
    void LogicalBox(const Box& b) { I32(L(b.left)), I32(L(b.top)), I32(L(b.right)), I32(L(b.bottom)); }

    void Simple(std::uint32_t type, std::uint32_t value) {
        Begin(type);
        U32(value);
        End();
    }
    void Pair(std::uint32_t type, std::int32_t a, std::int32_t b) {
        Begin(type);
        I32(a), I32(b);
        End();
    }

    // Objects: each kind has two slots, the new object goes into the free one
    // and the old one is deleted once the new one is selected.
    void UsePen(const Pen& pen) {
        // m_penSet is needed because m_pen has a value before anything is selected; without it a
        // first pen equal to that value would be left out.
        if (m_penSet && SamePen(pen, m_pen)) return;
        if (pen.style == LineStyle::None) {
            // The slot in use is kept, so the pen made last stays in its slot until the next real
            // pen takes over and deletes it.
            Simple(EMR_SELECTOBJECT, kNullPen);
        } else {
            // The first pen goes into slot 1, the second into 2 with slot 1 deleted after the
            // selection, the third into 1 again. Deleting first would hit an object that is still
            // selected.
            const std::uint32_t slot = m_penSlot == 1 ? 2 : 1;
            Begin(EMR_CREATEPEN);
            U32(slot);
            U32(static_cast<std::uint32_t>(pen.style));
            // Width 0 asks for one device pixel whatever the mapping, and ReadEmf takes it back as
            // 1.0.
            I32(pen.width <= 1.0 ? 0 : L(pen.width)), I32(0);
            U32(pen.colour & 0xFFFFFF);
            End();
            Simple(EMR_SELECTOBJECT, slot);
            if (m_penSlot) Simple(EMR_DELETEOBJECT, m_penSlot);
            m_penSlot = slot;
        }
        m_pen = pen, m_penSet = true;
    }
    void UseBrush(const Brush& brush) {
        if (m_brushSet && SameBrush(brush, m_brush)) return;
        if (brush.kind == Brush::None) {
            Simple(EMR_SELECTOBJECT, kNullBrush);
        } else {
            // Brushes swap between slots 3 and 4 in the way pens do between 1 and 2.
            const std::uint32_t slot = m_brushSlot == 3 ? 4 : 3;
            Begin(EMR_CREATEBRUSHINDIRECT);
            U32(slot);
            U32(brush.kind == Brush::Solid ? BS_SOLID : BS_HATCHED);
            U32(brush.colour & 0xFFFFFF);
            U32(brush.kind == Brush::Hatched ? static_cast<std::uint32_t>(brush.hatch) : 0);
            End();
            Simple(EMR_SELECTOBJECT, slot);
            if (m_brushSlot) Simple(EMR_DELETEOBJECT, m_brushSlot);
            m_brushSlot = slot;
        }
        m_brush = brush, m_brushSet = true;
    }
    // A font asked for by a whole cell height keeps it (a positive height),
    // so that a reader sizes the text as it was measured; others go by their
    // em size in whole logical units.
    std::int32_t FontHeight(const Font& font) const {
        const double cell = font.size * BundledFontMetrics().CellHeight() * k;
        const double whole = std::round(cell);
        // The tolerance takes up rounding in the product: a cell of 319.9999999 units is written
        // as 320, while 320.4 falls through to the negative em size. Height 0 would ask for a
        // default size, hence at least 1 in both cases.
        if (whole >= 1.0 && whole < kLimit && std::fabs(cell - whole) < 1e-6) return static_cast<std::int32_t>(whole);
        return -std::max(1, L(font.size));
    }

    void UseFont(const Font& font, double angle) {
        const std::int32_t height = FontHeight(font);
        // Tenths of a degree after whole turns are dropped: 405 degrees becomes 45 and is written
        // as 450.
        const std::int32_t escapement = static_cast<std::int32_t>(std::lround(std::fmod(angle, 360.0) * 10.0));
        // A slot of 0 means that no font has been made yet. The face is not compared because the
        // same one is written for any font.
        if (m_fontSlot && height == m_fontHeight && escapement == m_fontEscapement && font.weight == m_font.weight &&
            font.italic == m_font.italic && font.underline == m_font.underline)
            return;
        const std::uint32_t slot = m_fontSlot == 5 ? 6 : 5;
        Begin(EMR_EXTCREATEFONTINDIRECTW);
        U32(slot);
        I32(height), I32(0), I32(escapement), I32(escapement), I32(font.weight);  // LOGFONTW
        // These eight single bytes bring the record to offset 40, where the face name has to
        // start.
        m_data.push_back(font.italic ? 1 : 0);
        m_data.push_back(font.underline ? 1 : 0);
        m_data.push_back(0);                // strike-out
        m_data.push_back(DEFAULT_CHARSET);  // character set
        m_data.push_back(0), m_data.push_back(0), m_data.push_back(0), m_data.push_back(0);
        // The face that measured the text, so that a reader draws it the same width.
        const char* face = "DejaVu Sans";
        // The name fills a fixed field of LF_FACESIZE units, with zeros after its last letter.
        for (int i = 0; i < LF_FACESIZE; ++i) U16(i < static_cast<int>(std::strlen(face)) ? face[i] : 0);
        End();
        Simple(EMR_SELECTOBJECT, slot);
        if (m_fontSlot) Simple(EMR_DELETEOBJECT, m_fontSlot);
        m_fontSlot = slot, m_font = font, m_fontHeight = height, m_fontEscapement = escapement;
    }
    void UseBkMode(int mode) {
        if (mode != m_bkMode) Simple(EMR_SETBKMODE, static_cast<std::uint32_t>(mode));
        m_bkMode = mode;
    }

    void Shape(std::uint32_t type, const std::vector<Point>& pts) {
        Begin(type);
        Bounds(pts);
        U32(static_cast<std::uint32_t>(pts.size()));
        for (const Point& p : pts) I32(L(p.x)), I32(L(p.y));
        End();
    }

    void Text(const draw::Text& t) {
        // Leaving before UseFont keeps an empty text from creating a font.
        if (t.text.empty()) return;
        UseFont(t.font, t.angle);
        if (m_textAlign != t.align) Simple(EMR_SETTEXTALIGN, t.align), m_textAlign = t.align;
        if (m_textColour != t.colour) Simple(EMR_SETTEXTCOLOR, t.colour & 0xFFFFFF), m_textColour = t.colour;
        if (t.opaque) {
            // The background colour matters to opaque text alone, so a change of it waits until
            // such a text comes.
            if (m_bkColour != t.background) Simple(EMR_SETBKCOLOR, t.background & 0xFFFFFF), m_bkColour = t.background;
            UseBkMode(OPAQUE);
        } else {
            UseBkMode(TRANSPARENT);
        }
        // UTF-16 units with their advances in logical units, rounded so that
        // the advances add up to the rounded width.
        std::vector<std::uint16_t> units;
        std::vector<std::int32_t> dx;
        const std::vector<char32_t> chars = DecodeUtf8(t.text);
        const std::vector<double> adv = CharacterAdvances(t.font, t.text);
        double sum = 0.0;
        for (std::size_t i = 0; i < chars.size(); ++i) {
            // Each step is the difference of two rounded sums. With advances of 2.4 and 2.4 at one
            // unit per pixel the sums round to 2 and 5, giving 2 and 3; rounding them singly would
            // give 4 in all and lose a unit.
            const std::int32_t before = L(sum);
            sum += adv[i];
            const std::int32_t step = L(sum) - before;
            const char32_t c = chars[i];
            if (c >= 0x10000) {
                // A character beyond 16 bits takes two units: 0x1F600 becomes 0xD83D, 0xDE00. The
                // first carries the whole advance and the second 0, since dx needs one entry for
                // each unit.
                units.push_back(static_cast<std::uint16_t>(0xD800 + ((c - 0x10000) >> 10)));
                units.push_back(static_cast<std::uint16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
                dx.push_back(step);
                dx.push_back(0);
            } else {
                units.push_back(static_cast<std::uint16_t>(c));
                dx.push_back(step);
            }
        }
        const std::uint32_t n = static_cast<std::uint32_t>(units.size());
        // The fixed fields written below take 76 bytes, so this has to change with them.
        const std::uint32_t offString = 76;
        // The advances start on a multiple of 4: three units take 6 bytes, filled up to 8, and the
        // advances begin at 84.
        const std::uint32_t offDx = offString + ((n * 2 + 3) & ~3u);
        Begin(EMR_EXTTEXTOUTW);
        Bounds(TextCorners(t));
        U32(kGmCompatible);
        F32(0.0f), F32(0.0f);
        I32(L(t.at.x)), I32(L(t.at.y));  // EMRTEXT
        U32(n);
        U32(offString);
        U32(0);                            // options
        I32(0), I32(0), I32(-1), I32(-1);  // no clipping or opaque rectangle
        U32(offDx);
        for (std::uint16_t u : units) U16(u);
        while (RecordOffset() < offDx) m_data.push_back(0);
        for (std::int32_t d : dx) I32(d);
        End();
    }

    void Clip(const draw::Clip& c) {
        Begin(EMR_EXTSELECTCLIPRGN);
        // Copying a region of no bytes takes the clip away, which ReadEmf reads as a clip that is
        // off.
        if (!c.on) {
            U32(0);
            U32(kRgnCopy);
        } else {
            // Without parts the box itself is the single rectangle; the region data has to hold at
            // least one.
            const std::vector<draw::Box> one{c.box};
            const std::vector<draw::Box>& parts = c.parts.empty() ? one : c.parts;
            const auto n = static_cast<std::uint32_t>(parts.size());
            // Two rectangles make 32 + 32 = 64 bytes of region data.
            U32(32 + 16 * n);  // region data: header, bounds, then the rectangles
            U32(kRgnCopy);
            U32(32), U32(1), U32(n), U32(16 * n);  // RGNDATAHEADER
            // Edges go outwards to whole pixels, so a part from 1.2 to 3.5 clips to 1 and 4 and
            // cuts nothing off.
            I32(D(std::floor(c.box.left))), I32(D(std::floor(c.box.top)));
            I32(D(std::ceil(c.box.right))), I32(D(std::ceil(c.box.bottom)));
            for (const draw::Box& p : parts) {
                I32(D(std::floor(p.left))), I32(D(std::floor(p.top)));
                I32(D(std::ceil(p.right))), I32(D(std::ceil(p.bottom)));
            }
        }
        End();
    }

    void Picture(const Bitmap& bmp) {
        // A bitmap whose pixel count does not fit its size is left out, since the loops below
        // index by width and height.
        if (bmp.width <= 0 || bmp.height <= 0 || bmp.pixels.size() != static_cast<std::size_t>(bmp.width) * bmp.height)
            return;
        const std::uint32_t rowBytes = (static_cast<std::uint32_t>(bmp.width) * 3 + 3) & ~3u;
        const std::uint32_t bits = rowBytes * static_cast<std::uint32_t>(bmp.height);
        Begin(EMR_STRETCHDIBITS);
        Bounds(bmp.dest.left, bmp.dest.top, bmp.dest.right, bmp.dest.bottom);
        I32(L(bmp.dest.left)), I32(L(bmp.dest.top));
        I32(0), I32(0), I32(bmp.width), I32(bmp.height);
        // The bitmap header lies at offset 80 with 40 bytes and the pixels follow at 120. Both
        // offsets rest on the fields written here.
        U32(80), U32(40), U32(120), U32(bits);
        U32(0);  // DIB_RGB_COLORS
        U32(SRCCOPY);
        // The extent is taken between rounded edges, so that the far edge lands where L puts it:
        // at one unit per pixel, 0.6 to 2.4 becomes 1 to 2 with extent 1, where rounding 1.8 would
        // end at 3.
        I32(L(bmp.dest.right) - L(bmp.dest.left)), I32(L(bmp.dest.bottom) - L(bmp.dest.top));
        U32(40), I32(bmp.width), I32(bmp.height);  // BITMAPINFOHEADER, rows from the bottom
        U16(1), U16(24);
        U32(0), U32(bits), U32(3780), U32(3780), U32(0), U32(0);
        for (int y = bmp.height - 1; y >= 0; --y) {
            for (int x = 0; x < bmp.width; ++x) {
                const std::uint32_t p = bmp.pixels[static_cast<std::size_t>(y) * bmp.width + x];
                m_data.push_back(p & 0xFF), m_data.push_back((p >> 8) & 0xFF), m_data.push_back((p >> 16) & 0xFF);
            }
            // Fills the row to rowBytes; the reader steps by the same padded length.
            for (std::uint32_t pad = static_cast<std::uint32_t>(bmp.width) * 3; pad < rowBytes; ++pad)
                m_data.push_back(0);
        }
        End();
    }

    // The header holds totals that are known only at the end, so the body is set aside, the header
    // is built in the emptied buffer, and the body is put behind it.
    std::vector<BYTE> Finish(const Recording& picture, const EmfOptions& options) {
        Begin(EMR_EOF);
        // No palette entries, and the end record's own size of 20 bytes repeated as its last
        // field.
        U32(0), U32(16), U32(20);
        End();
        std::vector<BYTE> body = std::move(m_data);
        m_data.clear();
        const std::uint32_t bodyRecords = m_records;

        // Header: bounds of the drawing in device pixels, frame in 0.01 mm.
        const Box b = picture.Bounds();
        // The frame is the recording's page when it has a size, otherwise the bounds of what is
        // drawn; a frame in the options that is not all zero goes before both.
        Box frame = b;
        if (picture.Width() > 0 && picture.Height() > 0)
            frame = Box{0, 0, double(picture.Width()), double(picture.Height())};
        std::vector<std::uint16_t> description;
        if (!options.description.empty()) {
            // A character beyond 16 bits is replaced by a question mark. The two closing zeros
            // count towards the length, so "ab" is stored as 4 units.
            for (char32_t c : DecodeUtf8(options.description)) description.push_back(c < 0x10000 ? c : '?');
            description.push_back(0);
            description.push_back(0);
        }
        m_start = 0;
        // The header does not go through End: its size is put in below and its record is added to
        // the count by hand.
        U32(EMR_HEADER), U32(0);
        if (picture.IsEmpty())
            I32(0), I32(0), I32(-1), I32(-1);
        else
            Bounds(b.left, b.top, b.right, b.bottom);
        const RECT& f = options.frame;
        if (f.left || f.top || f.right || f.bottom) {
            I32(f.left), I32(f.top), I32(f.right), I32(f.bottom);
        } else {
            I32(std::lround(frame.left * kHundredthsMmPerPixel)), I32(std::lround(frame.top * kHundredthsMmPerPixel));
            I32(std::lround(frame.right * kHundredthsMmPerPixel)),
                I32(std::lround(frame.bottom * kHundredthsMmPerPixel));
        }
        U32(0x464D4520);  // " EMF"
        U32(0x00010000);
        U32(0);  // file size, set below
        U32(bodyRecords + 1);
        U16(7), U16(0);  // object slots 1 to 6 and the reserved 0
        U32(static_cast<std::uint32_t>(description.size()));
        // The fixed part of the header is 108 bytes long, so the description starts there; 0
        // stands for none.
        U32(description.empty() ? 0 : 108);
        U32(0);
        I32(kDevicePixels), I32(kDevicePixels);
        I32(kDeviceMillimetres), I32(kDeviceMillimetres);
        U32(0), U32(0), U32(0);
        I32(kDeviceMillimetres * 1000), I32(kDeviceMillimetres * 1000);
        for (std::uint16_t c : description) U16(c);
        while (m_data.size() % 4) m_data.push_back(0);
        // The size takes in the description and its padding: 5 units give 108 + 10 = 118, filled
        // up to 120.
        const std::uint32_t headerSize = static_cast<std::uint32_t>(m_data.size());
        std::memcpy(&m_data[4], &headerSize, 4);
        m_data.insert(m_data.end(), body.begin(), body.end());
        const std::uint32_t total = static_cast<std::uint32_t>(m_data.size());
        // ReadEmf refuses a metafile whose length differs from this field, so it is set once the
        // body is in place.
        std::memcpy(&m_data[48], &total, 4);
        return std::move(m_data);
    }

    const int k;
    int m_bkMode = OPAQUE;  // what playback starts with

private:
    static bool SamePen(const Pen& a, const Pen& b) {
        return a.style == b.style && a.width == b.width && a.colour == b.colour;
    }
    static bool SameBrush(const Brush& a, const Brush& b) {
        // The hatch counts for hatched brushes alone, so a leftover hatch value in a solid brush
        // does not cause a new object.
        return a.kind == b.kind && a.colour == b.colour && (a.kind != Brush::Hatched || a.hatch == b.hatch);
    }

    std::vector<BYTE> m_data;
    std::size_t m_start = 0;
    std::uint32_t m_records = 0;
    Pen m_pen;
    Brush m_brush;
    Font m_font;
    bool m_penSet = false, m_brushSet = false;
    std::uint32_t m_penSlot = 0, m_brushSlot = 0, m_fontSlot = 0;
    std::int32_t m_fontHeight = 0, m_fontEscapement = 0;
    // These three are the values playback starts with, so a first text that uses them needs no
    // record. ReadEmf begins with the same ones.
    UINT m_textAlign = TA_LEFT | TA_TOP;
    COLORREF m_textColour = 0;
    COLORREF m_bkColour = RGB(255, 255, 255);
};

}  // namespace

std::vector<BYTE> EmfBytes(const Recording& picture, const EmfOptions& options) {
    Emf emf(options);
    // The mapping has to come before the first coordinate, and the mode before the extents, which
    // GDI ignores in MM_TEXT. Window k to viewport 1 makes k logical units one pixel; with k at 1
    // the default mapping already fits.
    if (emf.k > 1) {
        emf.Simple(EMR_SETMAPMODE, MM_ANISOTROPIC);
        emf.Pair(EMR_SETWINDOWEXTEX, emf.k, emf.k);
        emf.Pair(EMR_SETVIEWPORTEXTEX, 1, 1);
    }
    emf.Simple(EMR_SETPOLYFILLMODE, kAlternate);
    // Playback starts opaque and so does m_bkMode, so this does write a record.
    emf.UseBkMode(TRANSPARENT);
    // Primitives are written in their recorded order, since later ones paint over earlier ones and
    // a clip holds for what follows it.
    for (const Primitive& prim : picture.Items()) {
        if (auto* p = std::get_if<Polyline>(&prim)) {
            // A line without a pen shows nothing and is skipped before it can change the
            // selection. A polygon without a pen is still written, for its fill.
            if (p->points.size() < 2 || p->pen.style == LineStyle::None) continue;
            emf.UsePen(p->pen);
            emf.Shape(EMR_POLYLINE, p->points);
        } else if (auto* p = std::get_if<Polygon>(&prim)) {
            if (p->points.size() < 2) continue;
            emf.UsePen(p->pen);
            emf.UseBrush(p->brush);
            // An opaque text may have come before; in that mode the gaps of a hatched brush would
            // be painted in the background colour.
            emf.UseBkMode(TRANSPARENT);
            emf.Shape(EMR_POLYGON, p->points);
        } else if (auto* p = std::get_if<Rectangle>(&prim)) {
            emf.UsePen(p->pen);
            emf.UseBrush(p->brush);
            emf.UseBkMode(TRANSPARENT);
            emf.Begin(EMR_RECTANGLE);
            emf.LogicalBox(p->box);
            emf.End();
        } else if (auto* p = std::get_if<Ellipse>(&prim)) {
            emf.UsePen(p->pen);
            emf.UseBrush(p->brush);
            emf.UseBkMode(TRANSPARENT);
            emf.Begin(EMR_ELLIPSE);
            emf.LogicalBox(p->box);
            emf.End();
        } else if (auto* p = std::get_if<Arc>(&prim)) {
            emf.UsePen(p->pen);
            if (p->pie) emf.UseBrush(p->brush), emf.UseBkMode(TRANSPARENT);
            // Playback runs counter-clockwise from the start radial to the end radial.
            double from = p->start, to = p->start + p->sweep;
            // A clockwise arc is stored as the same curve run the other way: start 90 with sweep
            // -60 goes from 30 to 90.
            if (p->sweep < 0) std::swap(from, to);
            Point a = EllipsePoint(p->box, from), z = EllipsePoint(p->box, to);
            // Equal radials mean a full turn. Working out the second point from its own angle
            // could differ by a rounding and leave a sliver of an arc.
            if (std::fabs(p->sweep) >= 360.0) z = a;
            emf.Begin(p->pie ? EMR_PIE : EMR_ARC);
            emf.LogicalBox(p->box);
            emf.I32(emf.L(a.x)), emf.I32(emf.L(a.y)), emf.I32(emf.L(z.x)), emf.I32(emf.L(z.y));
            emf.End();
        } else if (auto* p = std::get_if<Text>(&prim)) {
            emf.Text(*p);
        } else if (auto* p = std::get_if<Clip>(&prim)) {
            emf.Clip(*p);
        } else if (auto* p = std::get_if<Bitmap>(&prim)) {
            emf.Picture(*p);
        }
        // Inversions (tracker bands, focus frames) belong to the screen; a
        // metafile leaves them out.
    }
    return emf.Finish(picture, options);
}

// The bytes stay with the process for a report that takes the picture (WrittenPictures.h).
bool WriteEmf(const Recording& picture, const std::string& path, const EmfOptions& options) {
    WrittenPicture kept;
    kept.bytes = EmfBytes(picture, options);
    FileStamp stamp;
    // Written anew: a link of the picture's name is replaced, never written
    // through; a picture does not wait for the disk (FileAnew.h).
    if (!WriteFileAnew(path, std::string_view(reinterpret_cast<const char*>(kept.bytes.data()), kept.bytes.size()),
                       Flush::None, stamp))
        return false;
    // The bytes are moved away only after the write, which reads them through a view, and they are
    // kept only when it succeeded, together with the stamp it filled in.
    KeepWrittenPicture(path, stamp, std::move(kept));
    return true;
}

}  // namespace draw
