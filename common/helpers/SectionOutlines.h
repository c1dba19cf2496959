#pragma once
// Closed outlines of the simple standard cross-section shapes, built from
// their dimensions for sketches: circle, symbols, rectangle, I-sections and a
// box section. The polygon closes implicitly (the last point joins the first).
// Lengths are in whatever unit the caller uses.
#include "helpers/XYRecords.h"

// n points on a circle about the origin, the first at angle 0; n <= 0 gives none.
XYVector CircleOutline(double radius, int n);
// Kind 0: circle of radius s with n points (28 when n <= 0), coordinates
// rounded to single precision; kind 1: cross symbol of size s (20 points);
// any other kind: empty. Moved by the centre.
XYVector ShapeOutline(int kind, XY centre, double s, int n);
XYVector RectOutline(XY centre, double w, double h);
// Doubly symmetric I-section (16 points) centred on the centre; the fillets
// between web and flanges are chamfers of size r.
XYVector IBeamOutline(XY centre, double B, double H, double tf, double tw, double r);
void IBeamOutlineInto(XYVector& points, XY centre, double B, double H, double tf, double tw, double r);
// Box section (22 points): flanges projecting ov beyond the two webs; the
// last six points lead to the void and round it, so one polygon holds both.
XYVector BoxBeamOutline(XY centre, double B, double H, double tf, double tw, double r, double ov);
void BoxBeamOutlineInto(XYVector& points, XY centre, double B, double H, double tf, double tw, double r, double ov);
// I-section with unequal flanges (16 points, bottom flange first); the web's
// mid-height lies on the centre's y, the bottom flange's middle on its x.
void FlangedOutlineInto(XYVector& points, XY centre, double bo, double bu, double hs, double to, double tu, double ts,
                        double r);
