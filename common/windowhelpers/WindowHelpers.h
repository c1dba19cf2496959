#pragma once
// Small helpers on windows: the run-time class of a window, the
// self-closing information box and an ownerless message box.
#include <string>

#include "win/CWnd.h"

// Whether the object's run-time class name is exactly the given name.
bool IsRuntimeClassName(const CWnd* object, std::string className);
// Shows the self-closing information box without parent window and returns
// when it has closed.
void ShowShortInfo(const std::string& text, UINT milliseconds);
// The platform message box without owner window; returns the button pressed.
int ShowMessageBox(const std::string& caption, const std::string& text, UINT type);
