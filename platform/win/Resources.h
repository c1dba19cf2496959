#pragma once
// Resources beside the dialog templates: accelerator tables (keys that stand
// for commands) and toolbar resources (the
// command ids of a toolbar's buttons, 0 for a separator, with the glyph each
// button shows). Like templates they belong to a module's resources (its
// instance; null for the process) and are looked up in the current
// resources first, then in the process's.
#include <string>
#include <vector>

#include "win/winuser.h"
#include "winsys/windef.h"

struct HACCEL__;
using HACCEL = HACCEL__*;

// Accelerator flags.
constexpr BYTE FVIRTKEY = 0x01;   // key is a virtual key, else a character
constexpr BYTE FNOINVERT = 0x02;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

struct ACCEL {
    BYTE fVirt = FVIRTKEY;
    WORD key = 0;
    WORD cmd = 0;
};

WIN_API HACCEL CreateAcceleratorTable(const ACCEL* entries, int count);
WIN_API BOOL DestroyAcceleratorTable(HACCEL table);
// Copies up to size entries (all with a null buffer: returns the count).
WIN_API int CopyAcceleratorTable(HACCEL table, ACCEL* entries, int size);
// A registered table as a new handle; null when there is none of that id.
WIN_API HACCEL LoadAccelerators(HINSTANCE resources, UINT id);
// A key message (WM_KEYDOWN, WM_SYSKEYDOWN, WM_CHAR) that matches an entry
// of the table with the modifiers held becomes WM_COMMAND (the command id,
// code 1) sent to the window; 1 then, else 0.
WIN_API int TranslateAccelerator(HWND hWnd, HACCEL table, MSG* msg);

namespace win {

// The buttons of a toolbar resource, in order; 0 is a separator. Glyphs
// are short texts the buttons show for want of bitmaps (empty: none).
struct ToolBarTemplate {
    int buttonWidth = 16, buttonHeight = 15;  // the images' size
    std::vector<UINT> ids;
    std::vector<std::string> glyphs;
};

WIN_API void RegisterAcceleratorTable(HINSTANCE resources, UINT id, std::vector<ACCEL> entries);
WIN_API void RegisterToolBar(HINSTANCE resources, UINT id, ToolBarTemplate toolBar);
WIN_API const ToolBarTemplate* FindToolBar(UINT id);

}  // namespace win
