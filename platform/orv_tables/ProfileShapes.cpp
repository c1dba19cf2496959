/*
 * Builds steel cross-sections as wall lines on an ORV profile object, from dimensions in
 * millimetres. Each builder starts with ORV_PRO_Init and leaves when that fails, then adds its
 * walls through line(), which scales every length and radius to centimetres. The builders return
 * nothing, so a caller learns of a failure only from its later calls on the object.
 */
#include "orv_tables/ProfileShapes.h"

#include "orv/orv.h"

namespace orv::shapes {
namespace {

constexpr double kCm = 0.1;  // the standards give millimetres; the databases hold centimetres

ORVdefWLine line(int type, double y1, double z1, double y2, double z2, double t1, double t2, double r0 = 0,
                 double r1 = 0, double r2 = 0, double r3 = 0) {
    ORVdefWLine l;
    l.type = static_cast<std::uint8_t>(type);
    l.y1 = y1 * kCm;
    l.z1 = z1 * kCm;
    l.y2 = y2 * kCm;
    l.z2 = z2 * kCm;
    l.t1 = t1 * kCm;
    l.t2 = t2 * kCm;
    l.r0 = r0 * kCm;
    l.r1 = r1 * kCm;
    l.r2 = r2 * kCm;
    l.r3 = r3 * kCm;
    return l;
}

}  // namespace

void MakeRolledI(int object, double h, double b, double tw, double tf, double r) {
    if (ORV_PRO_Init(object, 0) != 0) return;
    // Distance from mid-height to the flange centreline: for IPE 80, (80 - 5.2) / 2 = 37.4 mm, and
    // half the flange on top gives the outer face at 40 mm.
    const double zf = (h - tf) / 2.0;
    ORV_PRO_AddWLine(object, line(ORV_WLINE_CENTRED, 0, -zf, 0, zf, tw, tw, r, r, r, r));
    ORV_PRO_AddWLine(object, line(ORV_WLINE_CENTRED, -b / 2, -zf, b / 2, -zf, tf, tf));
    ORV_PRO_AddWLine(object, line(ORV_WLINE_CENTRED, -b / 2, zf, b / 2, zf, tf, tf));
}

void MakeChannel(int object, double h, double b, double tw, double tf, double r1, double r2, double slope) {
    if (ORV_PRO_Init(object, 0) != 0) return;
    // Thickness at the back of the web and at the toe, tf being that at b/2.
    const double tBack = tf + slope * b / 2.0, tToe = tf - slope * b / 2.0;
    ORV_PRO_AddWLine(object, line(ORV_WLINE_RIGHT, 0, -h / 2, 0, h / 2, tw, tw, 0, r1, 0, r1));
    // The lines lie on the outer faces; LEFT here and RIGHT on the opposite flange both turn the
    // thickness inwards. UPN 80 tapers from 8 + 0.08 * 45 / 2 = 9.8 mm to 6.2 mm.
    ORV_PRO_AddWLine(object, line(ORV_WLINE_LEFT, 0, -h / 2, b, -h / 2, tBack, tToe, 0, 0, r2, 0));
    ORV_PRO_AddWLine(object, line(ORV_WLINE_RIGHT, 0, h / 2, b, h / 2, tBack, tToe, 0, 0, 0, r2));
}

void MakeAngle(int object, double a, double b, double t, double r1, double r2) {
    if (ORV_PRO_Init(object, 0) != 0) return;
    ORV_PRO_AddWLine(object, line(ORV_WLINE_LEFT, 0, 0, 0, -a, t, t, r1, 0, r2, 0));
    ORV_PRO_AddWLine(object, line(ORV_WLINE_RIGHT, 0, 0, b, 0, t, t, 0, r1, 0, r2));
}

void MakeRectangularHollow(int object, double h, double b, double t) {
    if (ORV_PRO_Init(object, 0) != 0) return;
    const double y = (b - t) / 2.0, z = (h - t) / 2.0, ro = 1.5 * t, ri = t;
    // The fifth point repeats the first to close the loop. Going round in one sense keeps the
    // inside on the same side, so one order of radii fits all four walls.
    const double pts[5][2] = {{-y, -z}, {y, -z}, {y, z}, {-y, z}, {-y, -z}};
    for (int i = 0; i < 4; ++i)
        ORV_PRO_AddWLine(object, line(ORV_WLINE_CENTRED, pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1], t, t,
                                      ri, ro, ri, ro));
}

void MakeCircularHollow(int object, double d, double t) {
    if (ORV_PRO_Init(object, 0) != 0) return;
    ORV_PRO_AddWLine(object, line(ORV_WLINE_RING, 0, 0, (d - t) / 2.0, 0, t, t));
}

}  // namespace orv::shapes
