#pragma once
// Shell services that open no window: the well-known folders, the temporary
// folder, the items of the name space and opening a document with the
// desktop's program (the folder picker, a window, is win/FolderPicker.h).
// Every well-known folder lies below the settings folder, so a test with its
// own settings folder never touches the machine's folders.
#include <cstdint>
#include <string>
#include <vector>

#include "winsys/windef.h"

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

// --- items of the name space --------------------------------------------------

// An item of the shell's name space: a folder of the file system, or an item
// outside it (such as "This PC") that has no path. Made by the shell calls
// below and by the folder picker (win/FolderPicker.h); freed with ILFree.
struct ITEMIDLIST {
    std::string path;  // empty: an item outside the file system
};
using LPITEMIDLIST = ITEMIDLIST*;
using LPCITEMIDLIST = const ITEMIDLIST*;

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
// Whether a person works at a screen, asked before a document is handed to
// the desktop's program. The window layer, which knows its screen, answers it
// (win/Backend.cpp); until it does, there is no screen.
WIN_API void SetScreenPresence(bool (*atScreen)());
}  // namespace win

namespace win {
namespace test {

// Puts a well-known folder somewhere else for the next look-ups; a null path
// makes its look-up fail. ResetShellFolders returns to the mapping above.
WIN_API void SetShellFolder(int folder, const char* path);
WIN_API void ResetShellFolders();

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
