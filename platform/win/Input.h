#pragma once
// The user's input. A backend hands the screen's input in here (screen
// coordinates, keys by virtual key); it becomes the messages Windows would
// queue: mouse messages for the window under the pointer or the capture,
// with hit testing, cursor shape and double clicks, key messages for the
// focus and characters from them. Tests drive windows the same way, as a
// user would.
#include <string_view>

#include "win/winuser.h"

namespace win::input {

WIN_API void MouseMove(POINT screen);
// button: 0 left, 1 right, 2 middle.
WIN_API void MouseButton(POINT screen, int button, bool down);
WIN_API void MouseWheel(POINT screen, int delta);
// typed: the character the screen's keyboard layout gives for the key (0
// for none), which TranslateMessage then hands on; by default the US layout
// decides.
constexpr char32_t kLayoutCharacter = 0xFFFFFFFF;
WIN_API void Key(UINT virtualKey, bool down, char32_t typed = kLayoutCharacter);
// A character the keys do not give (characters above 127 come as WM_IME_CHAR).
WIN_API void Character(char32_t c);
// The user turned to this application or away from it (GetFocus answers
// null while away); activated a top-level window; asked to close one.
WIN_API void ApplicationActive(bool active);
WIN_API void Activate(HWND topLevel);
WIN_API void CloseRequested(HWND topLevel);
// The screen moved or sized a top-level window (the user dragged it, or a
// window manager placed it): its rectangle on the screen now. The window gets
// WM_MOVE and WM_SIZE as for SetWindowPos; the screen is not told again.
WIN_API void WindowPlaced(HWND topLevel, RECT screen);
// The character a key gives with the current shift state (US layout); 0 for none.
WIN_API char32_t CharacterOfKey(UINT virtualKey);
// The key and shift that type a character (US layout); false when none does.
WIN_API bool KeyOfCharacter(char32_t c, UINT& virtualKey, bool& shift);

}  // namespace win::input

namespace win::test {

// Modifier flags of the calls below: MK_SHIFT, MK_CONTROL, and the Alt key.
constexpr UINT kAlt = 0x0020;

// Each call feeds the queue and then runs the loop until it is idle. Points
// are client coordinates of the window.
WIN_API void Click(HWND hWnd, POINT point, UINT modifiers = 0);
WIN_API void RightClick(HWND hWnd, POINT point, UINT modifiers = 0);
WIN_API void DoubleClick(HWND hWnd, POINT point, UINT modifiers = 0);
// Press at from, move in steps, release at to.
WIN_API void Drag(HWND hWnd, POINT from, POINT to, UINT modifiers = 0, int steps = 4);
WIN_API void MouseTo(HWND hWnd, POINT point);
// A key pressed and released with modifiers held.
WIN_API void Key(UINT virtualKey, UINT modifiers = 0);
// UTF-8 text as typed: keys for what the keyboard has ("\n" is Enter, "\t"
// Tab), characters above 127 as WM_IME_CHAR.
WIN_API void Type(std::string_view text);
// The wheel turned over a window (at its centre) or at a screen point;
// delta in WHEEL_DELTA steps of 120 per notch, positive away from the user.
WIN_API void Wheel(HWND hWnd, int delta);
WIN_API void Wheel(POINT screen, int delta);

}  // namespace win::test
