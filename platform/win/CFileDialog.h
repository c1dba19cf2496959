#pragma once
// The file-open and file-save dialogs. A plain file dialog has no chooser of
// its own: the answer (a chosen file or Cancel) comes from the test's
// script, on every screen; a dialog nobody answers is cancelled and logged.
// A save dialog with OFN_OVERWRITEPROMPT asks before it takes a file that
// is there. A dialog that asks for a window of its own (SetWindowed; a
// derived dialog that shows a preview of the chosen file) is a window: a
// folder line, the folder's files of the chosen kind, the kinds, the name
// edit, OK and Cancel; it may add children in OnInitDialog and follows the
// user through OnFileNameChange and OnFileNameOK. Scripted, it selects the
// chosen file (OnFileNameChange), then presses OK (the prompt,
// OnFileNameOK); unscripted it waits for the user on a real screen and is
// cancelled without one. The current directory is never changed by a choice.
#include <optional>
#include <string>
#include <utility>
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
    // Controls of the dialog's window.
    static constexpr UINT kTemplate = 1536;
    static constexpr UINT kFolderText = 1088;
    static constexpr UINT kFileList = 1120;
    static constexpr UINT kKindBox = 1136;
    static constexpr UINT kNameEdit = 1152;

    explicit CFileDialog(BOOL openFileDialog, const char* defaultExtension = nullptr, const char* fileName = nullptr,
                         DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
                         CWnd* parent = nullptr);

    // IDOK with the chosen file, IDCANCEL otherwise.
    INT_PTR DoModal() override;

    // The chosen file as it was chosen (a windowed dialog: the file selected
    // now); its name without folder; its extension without the dot; its name
    // without folder and extension.
    std::string GetPathName() const { return m_path; }
    std::string GetFileName() const;
    std::string GetFileExt() const;
    std::string GetFileTitle() const;
    BOOL IsOpenDialog() const { return m_open; }

    // --- the dialog's window -------------------------------------------------------------------
    void SetWindowed(BOOL windowed) { m_windowed = windowed; }
    BOOL IsWindowed() const { return m_windowed; }
    BOOL OnInitDialog() override;
    // OK: the path of the name edit (a name without folder lies in the
    // folder shown; a name without extension gets the default one); an open
    // dialog with OFN_FILEMUSTEXIST refuses a missing file; the overwrite
    // prompt; then OnFileNameOK decides.
    void OnOK() override;
    void OnDefaultModalAction() override { OnCancel(); }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The selected file changed.
    virtual void OnFileNameChange() {}
    // The user accepts the selected file; FALSE lets the dialog close with OK, TRUE keeps it open.
    virtual BOOL OnFileNameOK() { return FALSE; }
    std::string GetFolderPath() const { return m_folder; }
    // The filter's kinds: description and patterns (";" between them).
    const std::vector<std::pair<std::string, std::string>>& Kinds() const { return m_kinds; }
    // The window that holds the dialog's controls (a preview may be added to it).
    CWnd* GetFrame() { return this; }
    // What a user does in the window: shows a folder; selects a file (a name
    // in the folder shown or a full path, whose folder is then shown);
    // selects it and presses OK (FALSE when the dialog stays open).
    void ShowFolder(const std::string& folder);
    void SelectFile(const std::string& nameOrPath);
    BOOL Choose(const std::string& nameOrPath);

    OPENFILENAME m_ofn;

private:
    // TRUE when the user agrees that the save may replace the file (or it is not there).
    BOOL MayOverwrite(const std::string& path);
    std::string TypedPath() const;
    void FillList();

    BOOL m_open;
    BOOL m_windowed = FALSE;
    std::string m_path;  // the proposed name until a file is chosen
    std::vector<std::pair<std::string, std::string>> m_kinds;
    std::string m_folder;
    std::optional<std::optional<std::string>> m_scripted;  // a windowed run's scripted answer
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
