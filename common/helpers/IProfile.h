#pragma once
// A doubly or singly flanged I-shaped thin-walled cross-section object in
// OrvReg, built from its plate dimensions and moved to its centroid.
// Dimensions in the caller's unit (the profile databases use centimetres).

// Height h, web tw, top flange bo x to, bottom flange bu x tu, root radius r
// at the web's four corners. The handle of the new object, which the caller
// owns; negative when it could not be created.
int MakeIProfile(double h, double tw, double bo, double to, double bu, double tu, double r);
