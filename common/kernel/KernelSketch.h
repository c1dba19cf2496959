#pragma once
// What the module sketches share with the kernel's drawing routines: the
// scale of the sketch being drawn and the work buffers of outline drawing.
// Each sketch sets them before it draws; their contents mean something only
// during one drawing call.
#include "draw/wintypes.h"

// Centimetres per drawing unit of the sketch being drawn (0 before the first).
extern float DrawScale;

// Work storage of outline drawing: integer points of the drawing area and a
// flag per point.
constexpr int kDrawPointCount = 1000;
extern POINT DrawPointBuffer[kDrawPointCount];
extern int DrawPointFlags[kDrawPointCount];
