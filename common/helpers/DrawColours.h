#pragma once
// The program-wide drawing colours that the sketch routines read and the
// module frame's colour scheme sets: the drawing colour table (13 entries of
// the position's colour scheme and 11 derived from them), 30 fixed colours,
// the colours of bolts and of hatched regions, and the 3D background colour.
// They are plain numbers: the data object sets them from its colour scheme
// without the graph controls that read them.
#include "winsys/windef.h"

// Until a colour scheme is read the table holds the start scheme and its
// derived entries: entry 11, the fill of a sketch's first body in 2D, is
// 0x1E5584 and entry 12, its 3D colour, 0x11E5584.
extern COLORREF g_DrawColors[24];
extern COLORREF g_FixedDrawColors[30];

// Entries of the table that sketches read by number.
constexpr int kDrawColourBody2D = 11;
constexpr int kDrawColourBody3D = 12;

// The fill of every part of a bolt (grey 0x808080 unless the scheme sets another).
int BoltColour();
void SetBoltColour(int colour);
// Outline and fill of a hatched region (0xC04040 unless the scheme sets another).
int HatchColour();
void SetHatchColour(int colour);
// The 3D background colour (white unless the colour scheme sets another),
// which the 3D views take (SetGraph3DBackground, graphics/Primitives.h).
int Graph3DBackgroundColour();
void SetGraph3DBackgroundColour(int colour);
