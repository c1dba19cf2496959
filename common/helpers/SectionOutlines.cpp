/*
 * Builds the corner lists of cross-sections and sketch symbols. The three beam functions write
 * their points in a local frame, with the bottom flange's lower left corner at the origin, and
 * then shift the whole list so that the section sits on the requested centre. The I-section and
 * the box section come in two forms: the returning form hands an empty list to the Into form,
 * which holds the geometry. An Into form discards what the list held, so one list can serve many
 * sections. Dimensions are not checked, and ones that do not fit together give crossing edges, not
 * an error.
 */
#include "helpers/SectionOutlines.h"

#include <cmath>
#include <numbers>

#include "geometry/Angles.h"

namespace {

// Empties the list, keeping its storage, and fills it with the points.
void Refill(XYVector& points, std::initializer_list<XY> with) {
    points.clear();
    points.insert(points.end(), with);
}

}  // namespace

XYVector CircleOutline(double radius, int n) {
    XYVector out;
    for (int i = 0; i < n; ++i) {
        // The product with kTwoPi comes first, so the division by n is not an integer division.
        // With n = 4 the angles are 0, 90, 180 and 270 degrees; the start is not repeated.
        const double a = kTwoPi * i / n;
        out.push_back(XY{radius * std::cos(a), radius * std::sin(a)});
    }
    return out;
}

XYVector ShapeOutline(int kind, XY centre, double s, int n) {
    XYVector out;
    if (kind == 0) {
        const int count = n > 0 ? n : 28;
        for (int k = 0; k < count; ++k) {
            const double a = kTwoPi * k / count;
            // The rounding to float happens before the move to the centre, so the centre's own
            // digits are not cut here.
            out.push_back(XY{static_cast<float>(s * std::cos(a)), static_cast<float>(s * std::sin(a))});
        }
    } else if (kind == 1) {
        // For s = 100: a = 45, b = 35, c = 15, d = 5, so p = 40, q = 55, u = 55 and v = 40. The
        // first arm then runs (35, 100), (40, 55), (55, 55), (55, 40), (100, 35), and the other
        // three mirror it.
        const double a = 0.45 * s, b = 0.35 * s, c = 0.15 * s;
        const double d = s - (a + b + c);
        const double p = d + b, q = d + b + c;
        const double u = s - a;
        const double v = u - c;
        out = {{b, s},   {p, u},   {q, u},   {q, v},   {s, b},   {s, -b},  {q, -v},  {q, -u},  {p, -u},  {b, -s},
               {-b, -s}, {-p, -u}, {-q, -u}, {-q, -v}, {-s, -b}, {-s, b},  {-q, v},  {-q, u},  {-p, u},  {-b, s}};
    }
    TranslatePoints(out, centre.x, centre.y);
    return out;
}

XYVector RectOutline(XY centre, double w, double h) {
    const double cx = centre.x, cy = centre.y;
    return {{cx - w / 2, cy + h / 2}, {cx + w / 2, cy + h / 2}, {cx + w / 2, cy - h / 2}, {cx - w / 2, cy - h / 2}};
}

XYVector IBeamOutline(XY centre, double B, double H, double tf, double tw, double r) {
    XYVector out;
    IBeamOutlineInto(out, centre, B, H, tf, tw, r);
    return out;
}

void IBeamOutlineInto(XYVector& points, XY centre, double B, double H, double tf, double tw, double r) {
    // e and f are the left and right faces of the web: B = 200 and tw = 10 give 95 and 105. The
    // chamfers fit while r is at most e and 2r at most H - 2 tf. With r = 0 the two ends of a
    // chamfer coincide, but the list keeps its 16 points.
    const double e = B / 2 - tw / 2, f = B / 2 + tw / 2;
    Refill(points, {{0, 0},
                    {0, tf},
                    {e - r, tf},
                    {e, tf + r},
                    {e, H - tf - r},
                    {e - r, H - tf},
                    {0, H - tf},
                    {0, H},
                    {B, H},
                    {B, H - tf},
                    {f + r, H - tf},
                    {f, H - tf - r},
                    {f, tf + r},
                    {f + r, tf},
                    {B, tf},
                    {B, 0}});
    TranslatePoints(points, centre.x - B / 2, centre.y - H / 2);
}

XYVector BoxBeamOutline(XY centre, double B, double H, double tf, double tw, double r, double ov) {
    XYVector out;
    BoxBeamOutlineInto(out, centre, B, H, tf, tw, r, ov);
    return out;
}

void BoxBeamOutlineInto(XYVector& points, XY centre, double B, double H, double tf, double tw, double r, double ov) {
    // With B = 200, ov = 20 and tw = 10 the webs' outer faces lie at x = 20 and 180, their inner
    // faces at 30 and 170. The second (0, 0) closes the outside before the path crosses to the
    // void. The implicit closing edge runs back along that same crossing, so the link encloses no
    // area. Changing the order of the last six points breaks this.
    Refill(points, {{0, 0},
                    {0, tf},
                    {ov - r, tf},
                    {ov, tf + r},
                    {ov, H - tf - r},
                    {ov - r, H - tf},
                    {0, H - tf},
                    {0, H},
                    {B, H},
                    {B, H - tf},
                    {B - ov + r, H - tf},
                    {B - ov, H - tf - r},
                    {B - ov, tf + r},
                    {B - ov + r, tf},
                    {B, tf},
                    {B, 0},
                    // to the void and round it
                    {0, 0},
                    {ov + tw, tf},
                    {ov + tw, H - tf},
                    {B - ov - tw, H - tf},
                    {B - ov - tw, tf},
                    {ov + tw, tf}});
    TranslatePoints(points, centre.x - B / 2, centre.y - H / 2);
}

void FlangedOutlineInto(XYVector& points, XY centre, double bo, double bu, double hs, double to, double tu, double ts,
                        double r) {
    // g is the underside of the top flange. The top flange is centred over the bottom one: bu =
    // 300 and bo = 200 put it from x = 50 to 250, and a bo above bu starts it at a negative x.
    const double e = bu / 2 - ts / 2, f = bu / 2 + ts / 2, g = tu + hs;
    Refill(points, {{0, 0},
                    {0, tu},
                    {e - r, tu},
                    {e, tu + r},
                    {e, g - r},
                    {e - r, g},
                    {bu / 2 - bo / 2, g},
                    {bu / 2 - bo / 2, g + to},
                    {bu / 2 + bo / 2, g + to},
                    {bu / 2 + bo / 2, g},
                    {f + r, g},
                    {f, g - r},
                    {f, tu + r},
                    {f + r, tu},
                    {bu, tu},
                    {bu, 0}});
    TranslatePoints(points, centre.x - bu / 2, centre.y - hs / 2 - tu);
}
