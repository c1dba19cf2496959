#pragma once
// Cross-section objects of the rolled and hot-finished steel sections, built
// as wall lines from the dimensions the European standards tabulate (mm) and
// stored in centimetres. The object is empty when a handle is invalid.
namespace orv::shapes {

// I and H sections (EN 10365: IPE, HE): height h, width b, web tw, flange tf,
// root radius r. The object is centred on the web and the mid-height.
void MakeRolledI(int object, double h, double b, double tw, double tf, double r);
// Channels with sloped flanges (DIN 1026-1: UPN): flange thickness tf at half
// the flange width, inner flange faces sloped by slope (0.08 or 0.05), root
// radius r1, toe radius r2. The back of the web lies on y = 0.
void MakeChannel(int object, double h, double b, double tw, double tf, double r1, double r2, double slope);
// Angles (EN 10056-1): vertical leg a, horizontal leg b, thickness t, root
// radius r1, toe radius r2; the outer faces of the heel lie on y = 0 and z = 0.
void MakeAngle(int object, double a, double b, double t, double r1, double r2);
// Hot-finished rectangular hollow sections (EN 10210-2): outer corner radius
// 1.5 t, inner 1.0 t; centred.
void MakeRectangularHollow(int object, double h, double b, double t);
// Circular hollow sections (EN 10210-2): outer diameter d, wall t; centred.
void MakeCircularHollow(int object, double d, double t);

}  // namespace orv::shapes
