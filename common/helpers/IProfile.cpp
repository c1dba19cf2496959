/*
 * Builds an I-section from up to three straight wall lines, first around mid-height, then moved so
 * that its centroid lies at the origin.
 */
#include "helpers/IProfile.h"

#include "orv/orv.h"

namespace {

ORVdefWLine wallLine(double y1, double z1, double y2, double z2, double t, double further) {
    ORVdefWLine l;
    l.type = 0;
    l.y1 = y1;
    l.z1 = z1;
    l.y2 = y2;
    l.z2 = z2;
    l.t1 = l.t2 = t;
    l.r0 = l.r1 = l.r2 = l.r3 = further;
    return l;
}

}  // namespace

int MakeIProfile(double h, double tw, double bo, double to, double bu, double tu, double r) {
    const int handle = ORV_PRO_Create();
    if (handle < 0) return handle;
    ORV_PRO_Init(handle, 0);
    // The web runs between the flanges' centre lines: h = 30 with to = tu = 2 gives -14 to 14, and
    // without a bottom flange it ends at 15.
    ORV_PRO_AddWLine(handle, wallLine(0, (to - h) / 2, 0, (h - tu) / 2, tw, r));
    if (to > 0) ORV_PRO_AddWLine(handle, wallLine(-bo / 2, (to - h) / 2, bo / 2, (to - h) / 2, to, 0));
    if (tu > 0) ORV_PRO_AddWLine(handle, wallLine(-bu / 2, (h - tu) / 2, bu / 2, (h - tu) / 2, tu, 0));
    ORV_PRO_Calculate(handle);
    ORVdefTqs tqs{};
    ORV_PRO_GetResultTqs(handle, 0, &tqs);
    // The centroid is known only after the first calculation; the second brings the results in
    // line with the moved section.
    ORV_PRO_Move(handle, -tqs.yc, -tqs.zc);
    ORV_PRO_Calculate(handle);
    return handle;
}
