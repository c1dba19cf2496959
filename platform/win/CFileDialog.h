#pragma once
// The file-open and file-save dialogs. There is no file chooser of our own:
// the answer (a chosen file or Cancel) comes from the test's script, on every
// screen; a dialog nobody answers is cancelled and logged. The current
// directory is never changed by a choice.
#include <optional>
#include <string>
#include <vector>

#include "win/CDialog.h"

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_EXPLORER = 0x00080000;

struct OPENFILENAME {
    HWND hwndOwner = nullptr;
    std::string lpstrFilter;      // "text|pattern|...||" as the caller gave it
    std::string lpstrInitialDir;  // empty: the current directory
    std::string lpstrTitle;
    std::string lpstrDefExt;
    DWORD Flags = 0;
};

class WIN_API CFileDialog : public CDialog {
    DECLARE_DYNAMIC(CFileDialog)
public:
    explicit CFileDialog(BOOL openFileDialog, const char* defaultExtension = nullptr, const char* fileName = nullptr,
                         DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
                         CWnd* parent = nullptr);

    // IDOK with the chosen file, IDCANCEL otherwise.
    INT_PTR DoModal() override;

    // The chosen file as it was chosen; its name without folder; its
    // extension without the dot; its name without folder and extension.
    std::string GetPathName() const { return m_path; }
    std::string GetFileName() const;
    std::string GetFileExt() const;
    std::string GetFileTitle() const;
    BOOL IsOpenDialog() const { return m_open; }

    OPENFILENAME m_ofn;

private:
    BOOL m_open;
    std::string m_path;  // the proposed name until a file is chosen
};

namespace win::test {
// The answers of the next file dialogs, first in first out: the path of the
// chosen file, or nullopt for Cancel.
WIN_API void ScriptFileChoice(std::optional<std::string> path);
struct FileDialogRun {
    bool open = true;  // the open dialog, else the save dialog
    HWND owner = nullptr;
    std::string defaultExtension;
    std::string fileName;    // the proposed name
    std::string filter;
    std::string initialDir;
    DWORD flags = 0;
    std::optional<std::string> choice;  // nullopt: cancelled
    bool scripted = false;
};
WIN_API const std::vector<FileDialogRun>& FileDialogLog();
// Clears the log and the answers still queued.
WIN_API void ResetFileDialogs();
}  // namespace win::test
