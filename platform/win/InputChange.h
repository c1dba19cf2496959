#pragma once
// A person's change of a value in a control, told beyond the control's parent.
#include <functional>

#include "win/winuser.h"

namespace win::input {

// A person changed a value in a control: typed into (or cut, pasted, undid
// in) an edit field, picked an item of a combo box, clicked a check box or
// radio button, or a grid took a cell's new value. A program's
// SetWindowText, CB_SETCURSEL or BM_SETCHECK is no such change. A control
// tells only its parent; a window that shows what came of the input as it
// stood (the host's line after a calculation) hears every change here. One
// listener at a time; an empty one for none.
using InputChangeListener = std::function<void(HWND control)>;
WIN_API void SetInputChangeListener(InputChangeListener listener);
// Called by the control the person changed.
WIN_API void PersonChangedInput(HWND control);

}  // namespace win::input
