#pragma once
// The named drawing colours of the kernel's report pictures and sketches
// (Windows colour values: red in the low byte). All are black until
// InitDrawColors sets them; it may run any number of times.
#include "winsys/windef.h"

extern COLORREF ColorGrey244;
extern COLORREF ColorGrey192;
extern COLORREF ColorGrey160;
extern COLORREF ColorGrey128;
extern COLORREF ColorWhite;
extern COLORREF ColorGrey50;
extern COLORREF ColorBlack;
extern COLORREF ColorOrange;
extern COLORREF ColorSkyBlue;
extern COLORREF ColorLightGreen;
extern COLORREF ColorRed;
extern COLORREF ColorBlue;
extern COLORREF ColorGreen;
extern COLORREF ColorGrey247;

// Sets the fourteen colours; the cross-section module calls it before its
// report, the punching-shear module when its data object is built.
void InitDrawColors();
