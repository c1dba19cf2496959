#pragma once
// The shell's folder picker: a modal window in which the user chooses a
// folder. Tests script the choice; the log keeps every run with the messages
// its callback sent to the open picker.
#include <optional>
#include <string>
#include <vector>

#include "winsys/shell.h"

// Callback of the picker: (dialog window, message, parameter, lParam of BROWSEINFOA).
using BFFCALLBACK = int (*)(HWND, UINT, LPARAM, LPARAM);

constexpr UINT BIF_RETURNONLYFSDIRS = 0x0001;
constexpr UINT BIF_STATUSTEXT = 0x0004;
constexpr UINT BIF_RETURNFSANCESTORS = 0x0008;

// Notifications to the callback
constexpr UINT BFFM_INITIALIZED = 1;
constexpr UINT BFFM_SELCHANGED = 2;  // parameter: LPCITEMIDLIST of the new selection
// Messages to the open dialog window
constexpr UINT BFFM_SETSTATUSTEXTA = 1124;  // lParam: const char* text
constexpr UINT BFFM_ENABLEOK = 1125;        // lParam: enable flag
constexpr UINT BFFM_SETSELECTIONA = 1126;   // wParam 1: lParam is a const char* path; 0: an LPCITEMIDLIST

struct BROWSEINFOA {
    HWND hwndOwner = nullptr;
    LPCITEMIDLIST pidlRoot = nullptr;  // null: the desktop
    std::string* pszDisplayName = nullptr;  // receives the chosen item's display name
    const char* lpszTitle = nullptr;
    UINT ulFlags = 0;
    BFFCALLBACK lpfn = nullptr;
    LPARAM lParam = 0;
    int iImage = 0;
};

// Shows the picker (modal). The chosen item, owned by the caller (ILFree), or
// null when the user cancelled.
WIN_API LPITEMIDLIST SHBrowseForFolderA(BROWSEINFOA* bi);

namespace win {
namespace test {

// What the user picks in the next folder picker, first in first out: a path,
// "" for an item outside the file system, or nullopt for Cancel. A picker
// shown with nothing scripted is cancelled, and the log says so.
WIN_API void ScriptFolderChoice(std::optional<std::string> path);

struct FolderDialogMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;       // the enable flag of BFFM_ENABLEOK
    std::string text;    // status text, or the path of a selection
};
struct FolderBrowseRun {
    HWND owner = nullptr;
    std::string root;    // path of the root item; empty for the desktop
    std::string title;
    UINT flags = 0;
    std::optional<std::string> choice;  // nullopt: cancelled
    bool scripted = false;
    std::vector<FolderDialogMessage> messages;  // what the callback sent to the open dialog
};
WIN_API const std::vector<FolderBrowseRun>& FolderBrowseLog();
// Clears the log and the choices still queued.
WIN_API void ResetFolderBrowser();

}  // namespace test
}  // namespace win
