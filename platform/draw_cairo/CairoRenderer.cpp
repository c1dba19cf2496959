// The renderer plug-in: paints primitives through cairo and measures the
// bundled typeface (draw/Renderer.h). The drawing library loads it on the
// first call that needs it.
#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "draw_cairo/FontFace.h"
#include "draw/Fonts.h"
#include "draw/Renderer.h"

namespace draw_cairo {

using namespace draw;

namespace {

// Coordinates beyond this are cut: cairo's fixed-point numbers overflow far
// out, and nothing visible lies there.
constexpr double kFar = 1.0e6;

// A NaN passes through unchanged, because both comparisons of the clamp fail, so callers test with
// Finite first.
double Far(double v) { return std::clamp(v, -kFar, kFar); }
bool Finite(double v) { return std::isfinite(v); }
bool Finite(const Point& p) { return Finite(p.x) && Finite(p.y); }
bool Finite(const Box& b) { return Finite(b.left) && Finite(b.top) && Finite(b.right) && Finite(b.bottom); }

// Scales each 0 to 255 component to cairo's 0 to 1 and sets an opaque source. It replaces whatever
// source was set before, so call it right before the paint that needs it.
void SetColour(cairo_t* cr, COLORREF c) {
    cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

// Dashes in multiples of the pen width, near what the screen shows.
void SetPen(cairo_t* cr, const Pen& pen) {
    // Cairo strokes nothing at width 0, so a zero-width pen still gets a thin line.
    const double w = std::max(pen.width, 0.1);
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    // The dash unit never falls below one, or a hairline's dashes would run together. A dashed pen
    // of width 2 draws 12 and skips 6; one of width 0.1 draws 6 and skips 3.
    const double u = std::max(1.0, w);
    switch (pen.style) {
        case LineStyle::Dash: {
            const double d[] = {6 * u, 3 * u};
            cairo_set_dash(cr, d, 2, 0);
            break;
        }
        case LineStyle::Dot: {
            const double d[] = {u, 2 * u};
            cairo_set_dash(cr, d, 2, 0);
            break;
        }
        case LineStyle::DashDot: {
            const double d[] = {6 * u, 2 * u, u, 2 * u};
            cairo_set_dash(cr, d, 4, 0);
            break;
        }
        case LineStyle::DashDotDot: {
            const double d[] = {6 * u, 2 * u, u, 2 * u, u, 2 * u};
            cairo_set_dash(cr, d, 6, 0);
            break;
        }
        // The dash setting stays on the context after a stroke, so a solid line has to clear what
        // an earlier pen left.
        default: cairo_set_dash(cr, nullptr, 0, 0);
    }
    SetColour(cr, pen.colour);
}

// An 8 by 8 tile of the hatch, repeated over the shape.
cairo_pattern_t* HatchPattern(const Brush& brush) {
    // The tile starts fully transparent, so what lies under the shape shows between the hatch
    // lines.
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    cairo_t* t = cairo_create(tile);
    SetColour(t, brush.colour);
    cairo_set_line_width(t, 1.0);
    auto line = [t](double x1, double y1, double x2, double y2) {
        cairo_move_to(t, x1, y1);
        cairo_line_to(t, x2, y2);
    };
    const int h = brush.hatch;
    if (h == HS_HORIZONTAL || h == HS_CROSS) line(0, 3.5, 8, 3.5);
    if (h == HS_VERTICAL || h == HS_CROSS) line(3.5, 0, 3.5, 8);
    // The diagonals run one unit past the tile at both ends, so the cut line ends fall outside it
    // and the corners join up when the tile repeats.
    if (h == HS_FDIAGONAL || h == HS_DIAGCROSS) line(-1, -1, 9, 9);
    if (h == HS_BDIAGONAL || h == HS_DIAGCROSS) line(-1, 9, 9, -1);
    cairo_stroke(t);
    cairo_destroy(t);
    cairo_pattern_t* p = cairo_pattern_create_for_surface(tile);
    cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
    // The pattern keeps its own reference to the tile, so ours can go. The caller owns the
    // returned pattern and must destroy it.
    cairo_surface_destroy(tile);
    return p;
}

// Fills and then strokes the path that build makes. On a pixel grid an
// outline of odd width sits on pixel centres, so that a line on whole
// coordinates covers whole pixels, while fills keep their exact edges.
template <class Build>
void Paint(cairo_t* cr, const Pen& pen, const Brush& brush, bool pixelAligned, Build build) {
    if (brush.kind != Brush::None) {
        // The path is built separately for fill and stroke: cairo_fill uses it up, and the outline
        // may need the half-pixel shift that the fill must not have.
        build();
        if (brush.kind == Brush::Solid) {
            SetColour(cr, brush.colour);
            cairo_fill(cr);
        } else {
            cairo_pattern_t* p = HatchPattern(brush);
            // The pattern is anchored to the origin of the coordinates in force, not to the shape,
            // so hatches of neighbouring shapes line up.
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        }
    }
    if (pen.style != LineStyle::None) {
        cairo_save(cr);
        // A one-wide line along y = 10 would cover half of rows 9 and 10; moved to 10.5 it fills
        // row 10 alone. A width of 2 already covers two whole rows unshifted.
        if (pixelAligned && static_cast<long>(std::lround(pen.width)) % 2 == 1) cairo_translate(cr, 0.5, 0.5);
        build();
        // Points are transformed as they enter the path, and the path is not part of the saved
        // state, so the shift stays in the outline although the matrix is put back before the
        // stroke.
        cairo_restore(cr);
        SetPen(cr, pen);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
}

// Leaves out points that are not finite and joins their neighbours directly. The first usable
// point starts the path; if there is none, nothing is added and nothing closed.
void PathPoints(cairo_t* cr, const std::vector<Point>& pts, bool close) {
    bool first = true;
    for (const Point& p : pts) {
        if (!Finite(p)) continue;
        if (first)
            cairo_move_to(cr, Far(p.x), Far(p.y));
        else
            cairo_line_to(cr, Far(p.x), Far(p.y));
        first = false;
    }
    if (close && !first) cairo_close_path(cr);
}

// Elliptic arc in box; angles counter-clockwise on screen, so cairo's
// clockwise angles are their negatives.
void PathArc(cairo_t* cr, const Box& b, double start, double sweep, bool pie, bool full) {
    const double rx = std::fabs(b.Width()) / 2.0, ry = std::fabs(b.Height()) / 2.0;
    // A flat box would give a scale of zero, which cairo cannot invert and answers with a lasting
    // error on the context.
    if (rx <= 0.0 || ry <= 0.0) return;
    cairo_save(cr);
    cairo_translate(cr, Far((b.left + b.right) / 2.0), Far((b.top + b.bottom) / 2.0));
    // The arc is drawn as a unit circle under this scale. The restore at the end comes before any
    // stroke, so the pen keeps an even width around the ellipse.
    cairo_scale(cr, std::min(rx, kFar), std::min(ry, kFar));
    if (full) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
        cairo_close_path(cr);
    } else {
        // With y pointing down, start 0 and sweep 90 become 0 and -pi/2: from the rightmost point
        // up to the top.
        const double a0 = -start * std::numbers::pi / 180.0, a1 = -(start + sweep) * std::numbers::pi / 180.0;
        if (pie) cairo_move_to(cr, 0, 0);
        // The direction has to match the sign of the sweep. Cairo shifts an end angle on the wrong
        // side by full turns, which would draw the rest of the ellipse instead.
        if (sweep >= 0)
            cairo_arc_negative(cr, 0, 0, 1, a0, a1);
        else
            cairo_arc(cr, 0, 0, 1, a0, a1);
        if (pie) cairo_close_path(cr);
    }
    cairo_restore(cr);
}

void DrawText(cairo_t* cr, const Text& t) {
    // The size test is written as a negation so that it also turns away NaN.
    if (!Finite(t.at) || !Finite(t.angle) || !(t.font.size > 0.0) || t.text.empty()) return;
    if (t.opaque) {
        // The background is the box of the text turned with it, not an upright rectangle, and is
        // painted first so that the glyphs lie on top.
        PathPoints(cr, TextCorners(t), true);
        SetColour(cr, t.background);
        cairo_fill(cr);
    }
    const Point o = TextOrigin(t);
    cairo_save(cr);
    cairo_set_font_face(cr, BundledFontFace(FaceOf(t.font)));
    cairo_set_font_size(cr, std::min(t.font.size, kFar));
    cairo_font_options_t* options = cairo_font_options_create();
    // With hinted metrics cairo rounds glyph advances to whole device units, and the text width
    // would no longer scale evenly with the font size.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    cairo_translate(cr, Far(o.x), Far(o.y));
    // Cairo turns clockwise for positive angles when y points down; the minus makes t.angle
    // counter-clockwise.
    cairo_rotate(cr, -t.angle * std::numbers::pi / 180.0);
    cairo_move_to(cr, 0, 0);
    SetColour(cr, t.colour);
    // A malformed UTF-8 string puts the context into an error state in which later drawing does
    // nothing, so the text is decoded and encoded again before it reaches cairo.
    const std::string utf8 = EncodeUtf8(DecodeUtf8(ShownText(t.font, t.text)));
    cairo_show_text(cr, utf8.c_str());
    if (t.font.underline) {
        // Half the descent below the baseline. The line is drawn in the turned coordinates and so
        // follows the angle of the text; its thickness is 2 at font size 32 and stays at 1 from
        // size 16 down.
        const double y = BundledFontMetrics().descent * t.font.size / 2.0;
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, TextWidth(t.font, t.text), y);
        cairo_set_line_width(cr, std::max(1.0, t.font.size / 16.0));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void DrawBitmap(cairo_t* cr, const Bitmap& b) {
    // The pixel count must match exactly, since the loops below index by width and height without
    // further checks.
    if (b.width <= 0 || b.height <= 0 || b.pixels.size() != static_cast<std::size_t>(b.width) * b.height) return;
    if (!Finite(b.dest) || b.dest.Width() == 0.0 || b.dest.Height() == 0.0) return;
    cairo_surface_t* img =
        cairo_image_surface_create(b.transparent ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, b.width, b.height);
    // Cairo wants a flush before its pixel memory is written directly, and a mark_dirty afterwards
    // so that it drops anything cached.
    cairo_surface_flush(img);
    unsigned char* data = cairo_image_surface_get_data(img);
    const int stride = cairo_image_surface_get_stride(img);
    // Pixels 0x00RRGGBB hold the colour as cairo's 0xAARRGGBB wants it (with
    // the transparent ones fully clear, and all others opaque).
    const std::uint32_t key = (static_cast<std::uint32_t>(GetRValue(b.transparentColour)) << 16) |
                              (static_cast<std::uint32_t>(GetGValue(b.transparentColour)) << 8) |
                              static_cast<std::uint32_t>(GetBValue(b.transparentColour));
    for (int y = 0; y < b.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < b.width; ++x) {
            const std::uint32_t p = b.pixels[static_cast<std::size_t>(y) * b.width + x] & 0xFFFFFF;
            // ARGB32 is premultiplied: a clear pixel must be zero throughout, and an opaque one
            // keeps its colour values as they are.
            row[x] = b.transparent ? (p == key ? 0u : (0xFF000000u | p)) : p;
        }
    }
    cairo_surface_mark_dirty(img);
    cairo_save(cr);
    cairo_translate(cr, Far(b.dest.left), Far(b.dest.top));
    // One bitmap pixel becomes one unit: 2 pixels across a destination 20 wide give a scale of 10.
    cairo_scale(cr, b.dest.Width() / b.width, b.dest.Height() / b.height);
    cairo_set_source_surface(cr, img, 0, 0);
    // The filter belongs to the source pattern, so it is set after the source. Nearest keeps
    // pixels hard-edged and does not blend them into the transparent ones.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(img);
}

// The difference with white turns every colour into its opposite, as the
// screen's inversion does.
void DrawInvert(cairo_t* cr, const Invert& inv) {
    if (!Finite(inv.box)) return;
    cairo_save(cr);
    // Each component c becomes 1 - c, so inverting the same area again brings back the old
    // picture. The operator lasts until the restore below.
    cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
    cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
    const Box& b = inv.box;
    if (!inv.dottedFrame) {
        cairo_rectangle(cr, Far(b.left), Far(b.top), Far(b.right) - Far(b.left), Far(b.bottom) - Far(b.top));
        cairo_fill(cr);
    } else {
        // Every other pixel along the inside of the box.
        const long l = std::lround(b.left), t = std::lround(b.top), r = std::lround(b.right), btm = std::lround(b.bottom);
        for (long x = l; x < r; x += 2) {
            cairo_rectangle(cr, x, t, 1, 1);
            // In a box one pixel high the bottom row is the top row, and adding it again would put
            // the same squares into the path twice.
            if (btm - 1 > t) cairo_rectangle(cr, x, btm - 1, 1, 1);
        }
        // Starts two below the top and stops before the last row, because the loop above has done
        // the corners. For a box from 0 to 5 the top row gets x 0, 2 and 4, and the sides get y 2
        // only.
        for (long y = t + 2; y < btm - 1; y += 2) {
            cairo_rectangle(cr, l, y, 1, 1);
            if (r - 1 > l) cairo_rectangle(cr, r - 1, y, 1, 1);
        }
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void DrawPrimitive(cairo_t* cr, bool aligned, const Primitive& prim) {
    // Every primitive starts a path of its own: a text leaves cairo's current
    // point at its end, and an arc drawn next would begin with a line from there.
    cairo_new_path(cr);
    if (auto* p = std::get_if<Polyline>(&prim)) {
        if (p->points.size() < 2 || p->pen.style == LineStyle::None) return;
        Paint(cr, p->pen, Brush{}, aligned, [&] { PathPoints(cr, p->points, false); });
    } else if (auto* p = std::get_if<Polygon>(&prim)) {
        if (p->points.empty()) return;
        // The rule stays on the context after this polygon; areas it covers an even number of
        // times remain unfilled.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        Paint(cr, p->pen, p->brush, aligned, [&] { PathPoints(cr, p->points, true); });
    } else if (auto* p = std::get_if<Rectangle>(&prim)) {
        if (!Finite(p->box)) return;
        Paint(cr, p->pen, p->brush, aligned, [&] {
            cairo_rectangle(cr, Far(p->box.left), Far(p->box.top), Far(p->box.right) - Far(p->box.left),
                            Far(p->box.bottom) - Far(p->box.top));
        });
    } else if (auto* p = std::get_if<Ellipse>(&prim)) {
        if (!Finite(p->box)) return;
        Paint(cr, p->pen, p->brush, aligned, [&] { PathArc(cr, p->box, 0, 360, false, true); });
    } else if (auto* p = std::get_if<Arc>(&prim)) {
        if (!Finite(p->box) || !Finite(p->start) || !Finite(p->sweep)) return;
        // A pie of a full turn or more is drawn as a closed ellipse, without the two lines to the
        // centre that a pie otherwise has.
        const bool full = std::fabs(p->sweep) >= 360.0;
        Paint(cr, p->pen, p->pie ? p->brush : Brush{}, aligned,
              [&] { PathArc(cr, p->box, p->start, p->sweep, p->pie && !full, full && p->pie); });
    } else if (auto* p = std::get_if<Text>(&prim)) {
        DrawText(cr, *p);
    } else if (auto* p = std::get_if<Clip>(&prim)) {
        // Each clip replaces the one before instead of narrowing it, and one with on unset just
        // lifts it. A new clip holds for the following primitives until the next one or the end of
        // the Painter.
        cairo_reset_clip(cr);
        if (p->on && Finite(p->box)) {
            const std::vector<Box> one{p->box};
            // Without parts the box itself is the clip area; with parts only they count.
            for (const Box& b : p->parts.empty() ? one : p->parts)
                if (Finite(b)) cairo_rectangle(cr, Far(b.left), Far(b.top), Far(b.right) - Far(b.left), Far(b.bottom) - Far(b.top));
            // Set explicitly because a polygon may have left the even-odd rule behind, under which
            // overlapping parts would cancel each other.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            cairo_clip(cr);
        }
    } else if (auto* p = std::get_if<Bitmap>(&prim)) {
        DrawBitmap(cr, *p);
    } else if (auto* p = std::get_if<Invert>(&prim)) {
        DrawInvert(cr, *p);
    }
}

// Paints on cr between a save and a restore, as draw::CairoSurface does.
class Painter : public Surface {
public:
    // Borrows the context, which must outlive the Painter. The restore in the destructor also
    // undoes clips, fill rules and pens left by the primitives.
    Painter(cairo_t* cr, bool pixelAligned) : m_cr(cr), m_pixelAligned(pixelAligned) { cairo_save(m_cr); }
    ~Painter() override { cairo_restore(m_cr); }
    void Draw(const Primitive& primitive) override { DrawPrimitive(m_cr, m_pixelAligned, primitive); }

private:
    cairo_t* m_cr;
    bool m_pixelAligned;
};

void PaintPicture(cairo_t* cr, const Recording& picture, int width, int height, bool pixelAligned) {
    // The background goes down before the replay, so no clip in the picture can keep it from
    // covering the whole area.
    SetColour(cr, picture.Background());
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_fill(cr);
    Painter surface(cr, pixelAligned);
    picture.Replay(surface);
}

// Leaves out untouched and returns false when cairo has no pixel memory to offer. Otherwise out is
// resized to width times height, row by row from the top.
bool Rasterize(const Recording& picture, int width, int height, std::vector<std::uint32_t>& out) {
    cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(img);
    PaintPicture(cr, picture, width, height, true);
    cairo_destroy(cr);
    cairo_surface_flush(img);
    const unsigned char* data = cairo_image_surface_get_data(img);
    const int stride = cairo_image_surface_get_stride(img);
    if (data) {
        out.resize(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y) {
            // Rows are found by stride, since cairo may pad them beyond width times four bytes.
            // The top byte of RGB24 is unused and gets masked off.
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
            for (int x = 0; x < width; ++x) out[static_cast<std::size_t>(y) * width + x] = row[x] & 0xFFFFFF;
        }
    }
    cairo_surface_destroy(img);
    return data != nullptr;
}

bool WritePng(const Recording& picture, const char* path) {
    const int w = picture.PictureWidth(), h = picture.PictureHeight();
    cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(img);
    PaintPicture(cr, picture, w, h, true);
    cairo_destroy(cr);
    // After a failed creation the surface carries an error and the drawing calls do nothing, so
    // this one status covers the earlier steps too.
    const bool ok = cairo_surface_write_to_png(img, path) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(img);
    return ok;
}

bool WriteSvg(const Recording& picture, const char* path) {
    const int w = picture.PictureWidth(), h = picture.PictureHeight();
    cairo_surface_t* svg = cairo_svg_surface_create(path, w, h);
    if (cairo_surface_status(svg) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(svg);
        return false;
    }
    cairo_t* cr = cairo_create(svg);
    // Vector output has no pixel grid, so outlines get no half-pixel shift.
    PaintPicture(cr, picture, w, h, false);
    cairo_destroy(cr);
    // Finishing writes out what is left, so errors in writing the file may show only now; the
    // status has to be read after this and before the destroy.
    cairo_surface_finish(svg);
    const bool ok = cairo_surface_status(svg) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(svg);
    return ok;
}

bool WritePdf(const std::vector<Recording>& pages, int dotsPerInchX, int dotsPerInchY, const char* path) {
    // PDF sizes are in points, 72 to the inch: at 600 dots per inch the factor is 0.12, and a page
    // 6000 dots wide becomes 720 points. Both resolutions must be non-zero, and pages must hold at
    // least one page, because its size opens the file.
    const double sx = 72.0 / dotsPerInchX, sy = 72.0 / dotsPerInchY;
    cairo_surface_t* pdf =
        cairo_pdf_surface_create(path, pages.front().PictureWidth() * sx, pages.front().PictureHeight() * sy);
    if (cairo_surface_status(pdf) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(pdf);
        return false;
    }
    // No creation date: the same pages give the same file.
    cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_CREATE_DATE, "");
    cairo_t* cr = cairo_create(pdf);
    for (const Recording& page : pages) {
        const int w = page.PictureWidth(), h = page.PictureHeight();
        // Pages may differ in size; cairo accepts a new size only before anything is drawn on the
        // page.
        cairo_pdf_surface_set_size(pdf, w * sx, h * sy);
        // Without the save and restore the scale would multiply from page to page.
        cairo_save(cr);
        cairo_scale(cr, sx, sy);
        PaintPicture(cr, page, w, h, false);
        cairo_restore(cr);
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    cairo_surface_finish(pdf);
    const bool ok = cairo_surface_status(pdf) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(pdf);
    return ok;
}

// Calls of Begin and End must pair up on the same context, because cairo treats a restore without
// a save as an error.
void Begin(cairo_t* cr) { cairo_save(cr); }
void End(cairo_t* cr) { cairo_restore(cr); }

// Filled by position, so the entries must keep the order of the fields in Renderer, with the
// version first.
constexpr Renderer kRenderer{
    kRendererVersion, FontExtents, Advance, Begin, End, DrawPrimitive, Rasterize, WritePng, WriteSvg, WritePdf,
};

}  // namespace

}  // namespace draw_cairo

// C linkage keeps the symbol name plain, so it can be looked up by that name in the loaded
// library. The table is a constant inside the plug-in: the caller must not free it, and it is
// valid only while the library stays loaded.
extern "C" __attribute__((visibility("default"))) const draw::Renderer* kostra_draw_renderer() {
    return &draw_cairo::kRenderer;
}
