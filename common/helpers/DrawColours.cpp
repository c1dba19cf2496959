/*
 * Holds the drawing colours as program-wide state with start values, so that they can be read
 * before a scheme is set. The two tables are written directly by their users, and nothing here
 * recomputes entries 13 to 23 when one of the first 13 changes.
 */
#include "helpers/DrawColours.h"

// The start scheme (entries 0 to 12) and what follows from it (13 to 23).
COLORREF g_DrawColors[24] = {0x6F5E32,  0x876E3A, 0xA2834B, 0x5A5AA0, 0x4C4C4C,  0x808080, 0xC0C0C0, 0x35668A,
                             0x4585B4,  0x659BC4, 0xFF5A5A, 0x1E5584, 0x11E5584, 0xC0C0C0, 0x808080, 0xC0C0C0,
                             0x1C04040, 0xA2834B, 0xA2834B, 0x4585B4, 0x4585B4,  0x1B3FE,  0x64B4,   0x10096DC};
COLORREF g_FixedDrawColors[30] = {0x408080, 0x80FF80, 0xD4D4D4, 0xC0C0C0,  0x808080, 0xC0C0C0, 0x808080, 0xD4D4D4,
                                  0xC0C0C0, 0x64B4,   0x64B4,   0x808080,  0x808080, 0xC04040, 0xFFFFFF, 0xFFFFFF,
                                  0xE1,     0xE1,     0x9191DC, 0x9191DC,  0x808080, 0x5F5F5F, 0x808080, 0xD4D4D4,
                                  0xC0C0C0, 0x1B3FE,  0x64B4,   0x10096DC, 0x1B3FE,  0x96DC};

namespace {

// These three are reached only through the functions below, which store a number as given, without
// a range check; the next read sees it.
int g_boltColour = 0x808080;
int g_hatchColour = 0xC04040;
int g_background3D = 0xFFFFFF;

}  // namespace

int BoltColour() { return g_boltColour; }
void SetBoltColour(int colour) { g_boltColour = colour; }
int HatchColour() { return g_hatchColour; }
void SetHatchColour(int colour) { g_hatchColour = colour; }
int Graph3DBackgroundColour() { return g_background3D; }
void SetGraph3DBackgroundColour(int colour) { g_background3D = colour; }
