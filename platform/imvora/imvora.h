#pragma once
// The outside image library Imvora as the reports use it: an off-screen 2D
// graph control, a window of the 2D control's class under a hidden parent
// that is never shown, into which a report draws a picture and whose
// metafile it saves. Handles are small integers from a table; 0 is none.
//
// Imvora_GetQuorvis2DPtr gives the control's window: the 2D graph-control
// wrapper of the drawing layer attaches to it for the time it draws (the
// wrapper belongs to a library above this one).
#include "win/CWnd.h"

#define IMVORA_API __attribute__((visibility("default")))

// A control of width x height pixels; flags 1 (the only kind the reports
// ask for) is a 2D control. The handle, 0 when none could be made.
IMVORA_API int Imvora_Create2D(int width, int height, int flags);
// The window of the control of the handle; null for an unknown handle.
IMVORA_API HWND Imvora_GetQuorvis2DPtr(int handle);
// Destroys the control and its hidden parent; an unknown handle is ignored.
IMVORA_API void Imvora_Destroy(int handle);
