#pragma once
// Fenrolix: the profile-data library. Its one routine reads a profile element
// ("input" / "profile" / "fenrolix" below the document's root) and writes the
// element "result" with elastic and plastic values for steel S235
// (fy = 23.5 kN/cm², EN 1993-1-1 6.2). Loaded by name ("Fenrolix.dll").
#include "qvdom/qvdom.h"

#define FENROLIX_API extern "C" __attribute__((visibility("default")))

// 1 when "result" was written, 0 when the document holds no profile element.
FENROLIX_API int Fenrolix(QVDOMHANDLE document, int flags);
