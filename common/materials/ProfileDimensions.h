#pragma once
// Plain numbers of a steel profile of the global profile library for sketches
// and checks: its outline, the extents of that outline, plate and leg
// dimensions, and one section value of OrvReg. Lengths come in millimetres
// (database centimetres times 10); outputs given as pointers may be null and
// are set to 0 first. Each operation has an index form and a name form.
#include <string>

#include "helpers/XYRecords.h"

// The outline, scaled by scale/100 and moved by offset; empty for an unknown profile.
void GetProfileOutlineByIndex(int series, int profile, XY offset, XYVector& outline, int scale);
void GetProfileOutline(std::string series, std::string profile, XY offset, XYVector& outline, int scale);
// Width and height of the outline (mm) and the negated third value of the
// part record (mm); the profile type, -1 for an unknown profile.
int GetProfileExtentsByIndex(int series, int profile, double* width, double* height, double* value);
int GetProfileExtents(std::string series, std::string profile, double* width, double* height, double* value);
double GetProfileTqsValueByIndex(int series, int profile);
double GetProfileTqsValue(std::string series, std::string profile);
// Width and height of the outline in tenths of a millimetre.
void GetProfileSizeByIndex(int series, int profile, double size[2]);
void GetProfileSize(std::string series, std::string profile, double size[2]);
// Plate dimensions of a profile of type 0, in the order the flanged outline takes them.
void GetSectionDimensionsByIndex(int series, int profile, double* bo, double* bu, double* hs, double* to, double* tu,
                                 double* ts, double* r);
void GetSectionDimensions(std::string series, std::string profile, double* bo, double* bu, double* hs, double* to,
                          double* tu, double* ts, double* r);
// Leg dimensions of a profile of type 5 (angle).
void GetLegDimensionsByIndex(int series, int profile, double* first, double* second, double* thickness);
void GetLegDimensions(std::string series, std::string profile, double* first, double* second, double* thickness);
