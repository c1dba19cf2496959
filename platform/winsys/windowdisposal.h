#pragma once
// Disposing of a window object that code below the windows holds without
// knowing windows (the program database keeps the windows a module made for
// a program): its window destroyed, the object deleted. The window layer does
// it once it is loaded (win/WindowCore.cpp puts itself in place); a window
// object cannot exist without it.
#include "winsys/windef.h"

class CWnd;

namespace win {

// Destroys the object's window, if it still has one, and deletes the object.
WIN_API void DisposeWindowObject(CWnd* window);

using WindowDisposer = void (*)(CWnd* window);
WIN_API void SetWindowDisposer(WindowDisposer disposer);

}  // namespace win
