/*
 * Finds texts of a recorded picture that clash with other things drawn there, and pulls embedded
 * metafiles out of RTF text. The checks share one path: they gather the obstacles from the
 * recording, turn each non-blank text into a box of four corners, shrink it by the slack, and test
 * it with Overlap or, for faces, at sampled points against the topmost polygon. Describe turns the
 * clashes into lines for a message. Nothing is kept between calls.
 */
#include "EmfPlayer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <variant>

namespace kostra::testing {
namespace {

struct Label {
    std::string text;
    std::vector<draw::Point> corners;  // top-left, top-right, bottom-right, bottom-left
};

double Length(const draw::Point& v) { return std::hypot(v.x, v.y); }

// The box drawn smaller by d on each side, along its own edges.
std::vector<draw::Point> Shrunk(std::vector<draw::Point> c, double d) {
    // Corner 0 to 1 gives the text's direction and 0 to 3 its downward one, so the corner order of
    // Label is required and turned boxes shrink along their own edges.
    const draw::Point along{c[1].x - c[0].x, c[1].y - c[0].y}, down{c[3].x - c[0].x, c[3].y - c[0].y};
    const double la = Length(along), ld = Length(down);
    // A side no longer than 2 * d would vanish or turn inside out, so there is no box left. With d
    // of zero or more this also keeps the divisions below from dividing by zero.
    if (la <= 2 * d || ld <= 2 * d) return {};
    const draw::Point a{along.x / la * d, along.y / la * d}, b{down.x / ld * d, down.y / ld * d};
    // The signs move each corner inward: a 20 by 10 box at (0, 0) with d = 0.5 ends up reaching
    // from (0.5, 0.5) to (19.5, 9.5).
    const double sa[4] = {1, -1, -1, 1}, sb[4] = {1, 1, -1, -1};
    for (int i = 0; i < 4; ++i) c[i] = {c[i].x + sa[i] * a.x + sb[i] * b.x, c[i].y + sa[i] * a.y + sb[i] * b.y};
    return c;
}

// Whether two convex polygons share area (no separating axis among their edges' normals).
bool Overlap(const std::vector<draw::Point>& p, const std::vector<draw::Point>& q) {
    for (const auto* poly : {&p, &q})
        for (std::size_t i = 0; i < poly->size(); ++i) {
            const draw::Point& a = (*poly)[i];
            const draw::Point& b = (*poly)[(i + 1) % poly->size()];
            // The normal keeps the edge's length, since only the order of the projections matters.
            const draw::Point n{b.y - a.y, a.x - b.x};
            auto range = [&](const std::vector<draw::Point>& r) {
                double lo = 1e300, hi = -1e300;
                for (const draw::Point& x : r) {
                    const double v = x.x * n.x + x.y * n.y;
                    lo = std::min(lo, v), hi = std::max(hi, v);
                }
                return std::pair{lo, hi};
            };
            const auto [plo, phi] = range(p);
            const auto [qlo, qhi] = range(q);
            // Touching is not overlapping: ranges 0 to 10 and 10 to 20 count as apart.
            if (phi <= qlo || qhi <= plo) return false;
        }
    return true;
}

}  // namespace

std::vector<LabelClash> LabelClashes(const draw::Recording& picture, const draw::Box& area, double slack) {
    std::vector<Label> labels;
    for (const draw::Primitive& p : picture.Items()) {
        const auto* t = std::get_if<draw::Text>(&p);
        if (!t || t->text.find_first_not_of(' ') == std::string::npos) continue;
        std::vector<draw::Point> c = Shrunk(draw::TextCorners(*t), slack);
        if (!c.empty()) labels.push_back({t->text, std::move(c)});
    }
    std::vector<std::vector<draw::Point>> dots;
    for (const draw::Primitive& p : picture.Items()) {
        const auto* e = std::get_if<draw::Ellipse>(&p);
        if (!e || e->brush.kind == draw::Brush::None) continue;
        const draw::Box& b = e->box;
        // Both sides must be within the limit. A dot is then tested as the square around it, not
        // as the round shape.
        if (b.Width() <= kLargestDot && b.Height() <= kLargestDot)
            dots.push_back({{b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom}});
    }
    std::vector<LabelClash> clashes;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        for (const std::vector<draw::Point>& d : dots)
            if (Overlap(labels[i].corners, d)) {
                // One clash is enough for a text, however many dots it covers.
                clashes.push_back({labels[i].text, {}, true});
                break;
            }
        // Starting at i + 1 reports each pair once, with the text drawn earlier first.
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            if (Overlap(labels[i].corners, labels[j].corners)) clashes.push_back({labels[i].text, labels[j].text});
        // An area without positive width and height switches this check off. The corners are the
        // shrunk ones, so an upright text may stick out by the slack.
        if (area.Width() > 0 && area.Height() > 0)
            for (const draw::Point& c : labels[i].corners)
                if (c.x < area.left || c.x > area.right || c.y < area.top || c.y > area.bottom) {
                    // An empty second text with dot left false is what Describe reads as reaching
                    // beyond the picture.
                    clashes.push_back({labels[i].text, {}});
                    break;
                }
    }
    return clashes;
}

std::vector<std::string> TextsOnArrowheads(const draw::Recording& picture, double slack) {
    // Any solid triangle counts as an arrowhead, whatever its size or outline.
    std::vector<std::vector<draw::Point>> heads;
    for (const draw::Primitive& p : picture.Items())
        if (const auto* g = std::get_if<draw::Polygon>(&p);
            g && g->points.size() == 3 && g->brush.kind == draw::Brush::Solid)
            heads.push_back(g->points);
    std::vector<std::string> out;
    for (const draw::Primitive& p : picture.Items()) {
        const auto* t = std::get_if<draw::Text>(&p);
        if (!t || t->text.find_first_not_of(' ') == std::string::npos) continue;
        const std::vector<draw::Point> box = Shrunk(draw::TextCorners(*t), slack);
        if (!box.empty() && std::any_of(heads.begin(), heads.end(), [&box](const auto& h) { return Overlap(box, h); }))
            out.push_back(t->text);
    }
    return out;
}

std::vector<std::string> TextsOnLines(const draw::Recording& picture, double slack) {
    std::vector<std::vector<draw::Point>> segments;
    const auto addPath = [&segments](const std::vector<draw::Point>& points, bool closed) {
        for (std::size_t i = 1; i < points.size(); ++i) segments.push_back({points[i - 1], points[i]});
        // With only two points the closing edge would repeat the segment already added.
        if (closed && points.size() > 2) segments.push_back({points.back(), points.front()});
    };
    // A line in the background's colour (a diagram's invisible extent) is not seen.
    const auto seen = [&picture](const draw::Pen& pen) {
        return pen.style != draw::LineStyle::None && pen.colour != picture.Background();
    };
    for (const draw::Primitive& p : picture.Items()) {
        if (const auto* l = std::get_if<draw::Polyline>(&p); l && seen(l->pen)) addPath(l->points, false);
        if (const auto* g = std::get_if<draw::Polygon>(&p); g && seen(g->pen)) addPath(g->points, true);
    }
    std::vector<std::string> out;
    for (const draw::Primitive& p : picture.Items()) {
        const auto* t = std::get_if<draw::Text>(&p);
        if (!t || t->text.find_first_not_of(' ') == std::string::npos) continue;
        const std::vector<draw::Point> box = Shrunk(draw::TextCorners(*t), slack);
        if (box.empty()) continue;
        // A segment is a polygon of two corners: the same test of separating axes.
        const auto hit = std::find_if(segments.begin(), segments.end(), [&box](const auto& s) { return Overlap(box, s); });
        if (hit == segments.end()) continue;
        char where[96];
        std::snprintf(where, sizeof where, " on (%.0f,%.0f)-(%.0f,%.0f)", (*hit)[0].x, (*hit)[0].y, (*hit)[1].x,
                      (*hit)[1].y);
        out.push_back("\"" + t->text + "\"" + where);
    }
    return out;
}

std::vector<std::string> TextsOnFaces(const draw::Recording& picture, bool (*picked)(COLORREF fill), double slack) {
    // The filled polygons in drawing order: a later one hides what it covers.
    std::vector<const draw::Polygon*> filled;
    for (const draw::Primitive& p : picture.Items())
        if (const auto* g = std::get_if<draw::Polygon>(&p);
            g && g->points.size() >= 3 && g->brush.kind == draw::Brush::Solid)
            filled.push_back(g);
    // Even-odd test: a ray to the right of the point flips the result at each edge it crosses. For
    // a square from (0, 0) to (10, 10) and the point (5, 5) only the right edge counts, so the
    // point is inside. Level edges fail the first condition, which keeps the division from
    // dividing by zero.
    const auto inside = [](const std::vector<draw::Point>& poly, draw::Point x) {
        bool in = false;
        for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
            if ((poly[i].y > x.y) != (poly[j].y > x.y) &&
                x.x < poly[j].x + (x.y - poly[j].y) * (poly[i].x - poly[j].x) / (poly[i].y - poly[j].y))
                in = !in;
        return in;
    };
    std::vector<std::string> out;
    for (const draw::Primitive& p : picture.Items()) {
        const auto* t = std::get_if<draw::Text>(&p);
        if (!t || t->text.find_first_not_of(' ') == std::string::npos) continue;
        const std::vector<draw::Point> box = Shrunk(draw::TextCorners(*t), slack);
        // The sampling below indexes four corners, so a box that shrank to nothing must be left
        // out here.
        if (box.empty()) continue;
        // The corners, the middles of the edges and the centre of the box,
        // each on the face seen there.
        std::vector<draw::Point> samples = box;
        for (std::size_t i = 0; i < 4; ++i)
            samples.push_back({(box[i].x + box[(i + 1) % 4].x) / 2, (box[i].y + box[(i + 1) % 4].y) / 2});
        // The middle of a diagonal is the centre for a turned box as well.
        samples.push_back({(box[0].x + box[2].x) / 2, (box[0].y + box[2].y) / 2});
        // Going backwards, the first polygon that holds the point is the one seen there, and its
        // colour alone decides: a picked face hidden under another fill does not count. A point on
        // no polygon is no hit.
        const bool on = std::any_of(samples.begin(), samples.end(), [&](draw::Point x) {
            for (auto f = filled.rbegin(); f != filled.rend(); ++f)
                if (inside((*f)->points, x)) return picked((*f)->brush.colour);
            return false;
        });
        if (on) out.push_back(t->text);
    }
    return out;
}

std::string Describe(const std::vector<LabelClash>& clashes) {
    std::string out;
    // The dot is asked first because such a clash has an empty second text too and would otherwise
    // be described as reaching beyond the picture.
    for (const LabelClash& c : clashes)
        out += c.dot              ? "\"" + c.first + "\" covers a dot\n"
               : c.second.empty() ? "\"" + c.first + "\" reaches beyond the picture\n"
                                  : "\"" + c.first + "\" overlaps \"" + c.second + "\"\n";
    return out;
}

std::vector<EmfPlayback> MetafilesOfRtf(const std::string& rtf) {
    std::vector<EmfPlayback> pictures;
    for (std::size_t at = rtf.find("\\emfblip"); at != std::string::npos; at = rtf.find("\\emfblip", at + 1)) {
        // The hex digits after the group's last control word, up to its end.
        std::size_t i = at + 1;
        while (i < rtf.size() && std::isalnum(static_cast<unsigned char>(rtf[i]))) ++i;
        std::size_t dataStart = i;
        // Each further control word moves the start of the data behind itself and one following
        // blank, so its own letters and digits are never read as hex. In "\emfblip\picw100 0A1b}"
        // the data starts at 0A.
        for (; i < rtf.size() && rtf[i] != '}'; ++i) {
            if (rtf[i] != '\\') continue;
            ++i;
            while (i < rtf.size() && std::isalnum(static_cast<unsigned char>(rtf[i]))) ++i;
            if (i < rtf.size() && rtf[i] == ' ') ++i;
            dataStart = i;
            // Steps back because the loop's own increment follows; without it the character after
            // the control word, perhaps the closing brace, would be passed over.
            --i;
        }
        std::vector<unsigned char> bytes;
        // Holds the first digit of a pair, or -1 between pairs. Line breaks and blanks are skipped
        // without losing it, so "0A 1b" gives the bytes 10 and 27; an odd last digit is dropped.
        int high = -1;
        for (std::size_t k = dataStart; k < i; ++k) {
            const char c = rtf[k];
            const int v = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (v < 0) continue;
            if (high < 0) {
                high = v;
            } else {
                bytes.push_back(static_cast<unsigned char>(high * 16 + v));
                high = -1;
            }
        }
        // Each "\emfblip" adds an entry even without data, so positions in the result match the
        // document's.
        pictures.push_back(draw::ReadEmf(bytes));
    }
    return pictures;
}

}  // namespace kostra::testing
