#pragma once
// The soil modulus chooser: a popup menu of soil kinds with their usual
// stiffness ranges, offered at the mouse position for input fields of the
// ground's stiffness under a foundation.
#include <string>
#include <vector>

#include "winsys/windef.h"

struct SoilKind {
    const char* text;       // the menu text; after the tab the range (not translated)
    double modulus_MN_m2;   // the middle of the range
};
// The 17 soil kinds in menu order (command id = position + 1).
const std::vector<SoilKind>& SoilKinds();

// Shows the menu at the mouse position, owned by the window, and returns
// the modulus of the kind chosen in MN/m², or 0 when the menu was dismissed.
double ChooseSoilModulus(HWND owner);
