#pragma once
// Shell services: the well-known folders, the temporary folder and the
// folder picker. Every well-known folder lies below the settings folder, so a
// test with its own settings folder never touches the machine's folders.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "win/windef.h"

using HRESULT = std::int32_t;
constexpr HRESULT S_OK = 0;
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);

// Well-known folder ids and where they are on this machine:
//   CSIDL_PERSONAL          0x05  <settings>/Documents
//   CSIDL_APPDATA           0x1A  <settings>/AppData/Roaming
//   CSIDL_COMMON_APPDATA    0x23  <settings>/ProgramData
//   CSIDL_PROGRAM_FILESX86  0x2A  <settings>/ProgramFiles
//   CSIDL_COMMON_DOCUMENTS  0x2E  <settings>/Public/Documents
// <settings> is win::SettingsFolder(). A folder is created when first looked up,
// as it always exists on the system these ids come from.
constexpr int CSIDL_PERSONAL = 0x05;
constexpr int CSIDL_APPDATA = 0x1A;
constexpr int CSIDL_COMMON_APPDATA = 0x23;
constexpr int CSIDL_PROGRAM_FILESX86 = 0x2A;
constexpr int CSIDL_COMMON_DOCUMENTS = 0x2E;
constexpr DWORD SHGFP_TYPE_CURRENT = 0;

// The folder's path without trailing separator in |path|; E_INVALIDARG for an
// unknown id, E_FAIL when the folder cannot be made (|path| is then empty).
WIN_API HRESULT SHGetFolderPathA(HWND owner, int folder, HANDLE token, DWORD flags, std::string& path);

// The temporary folder with a trailing separator: $TMPDIR when set, else /tmp.
// Returns the length of |path|, or 0 (|path| empty) when that folder does not
// exist.
WIN_API DWORD GetTempPathA(std::string& path);

// --- folder picker ------------------------------------------------------------

// An item of the shell's name space: a folder of the file system, or an item
// outside it (such as "This PC") that has no path. Made by the shell calls
// below; freed with ILFree.
struct ITEMIDLIST;
using LPITEMIDLIST = ITEMIDLIST*;
using LPCITEMIDLIST = const ITEMIDLIST*;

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
// The item's file-system path; FALSE (and an empty path) for an item outside
// the file system.
WIN_API BOOL SHGetPathFromIDListA(LPCITEMIDLIST pidl, std::string& path);
// The item of an existing file-system entry (Windows or native spelling);
// E_FAIL and a null item when there is no such entry.
WIN_API HRESULT SHParseDisplayName(const char* name, LPITEMIDLIST* pidl);
WIN_API void ILFree(LPITEMIDLIST pidl);

// --- opening documents ----------------------------------------------------------

constexpr int SE_ERR_FNF = 2;       // the file was not found
constexpr int SE_ERR_NOASSOC = 31;  // no program opens it

// Opens a file with the program the desktop associates with it: on a screen
// ("open", or no verb) xdg-open gets the file and is not waited for;
// without a screen nothing is started. Every request is logged for tests.
// Above 32 when the file exists (and on a screen xdg-open started),
// SE_ERR_FNF for a missing file, SE_ERR_NOASSOC when there is no xdg-open.
WIN_API INT_PTR ShellExecuteA(HWND owner, const char* verb, const char* file, const char* parameters,
                              const char* directory, int showCommand);

namespace win {
namespace test {

// Puts a well-known folder somewhere else for the next look-ups; a null path
// makes its look-up fail. ResetShellFolders returns to the mapping above.
WIN_API void SetShellFolder(int folder, const char* path);
WIN_API void ResetShellFolders();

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

struct ShellExecuteRun {
    std::string verb;
    std::string file;
    int showCommand = 0;
    INT_PTR result = 0;
};
WIN_API const std::vector<ShellExecuteRun>& ShellExecuteLog();
WIN_API void ResetShellExecute();

}  // namespace test
}  // namespace win
