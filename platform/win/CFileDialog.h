#pragma once
// The file dialogs: open and save, with a filter of file kinds
// ("Beschreibung|*.a;*.b|...||"), an initial folder, a default extension and
// the prompt before a save overwrites a file. The dialog is a window of its
// own: a folder line, the list of the folder's files that match the chosen
// kind, the kinds, the name edit, OK and Cancel; a derived dialog may add
// children (a preview) in OnInitDialog and follows the user's choice through
// OnFileNameChange and OnFileNameOK.
//
// Tests answer it as a user would: ScriptFileDialog(path) selects the file
// (OnFileNameChange runs) and presses OK (prompt, OnFileNameOK); an
// unscripted run is cancelled, so an unattended caller never gets a file.
#include <string>
#include <utility>
#include <vector>

#include "win/CDialog.h"

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_EXPLORER = 0x00080000;
constexpr DWORD OFN_ENABLESIZING = 0x00800000;

// What the dialog was asked and answered, as the platform's record names it.
struct OPENFILENAME {
    HWND hwndOwner = nullptr;
    DWORD Flags = 0;
    std::string lpstrInitialDir;  // folder shown first; empty: the current folder
    std::string lpstrTitle;       // caption; empty: "Öffnen" or "Speichern unter"
    std::string lpstrDefExt;      // appended to a name typed without extension
    std::string lpstrFile;        // the chosen path after OK
    int nFilterIndex = 1;         // 1-based kind of the filter
};

class WIN_API CFileDialog : public CDialog {
    DECLARE_DYNAMIC(CFileDialog)
public:
    // Controls of the dialog.
    static constexpr UINT kTemplate = 1536;
    static constexpr UINT kFolderText = 1088;
    static constexpr UINT kFileList = 1120;
    static constexpr UINT kKindBox = 1136;
    static constexpr UINT kNameEdit = 1152;

    CFileDialog(BOOL bOpenFileDialog, const char* defExt = nullptr, const char* fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
                CWnd* parent = nullptr);

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    // OK: the path of the name edit (relative names in the folder shown, the
    // default extension added to a name without one); an open dialog with
    // OFN_FILEMUSTEXIST refuses a missing file; a save dialog with
    // OFN_OVERWRITEPROMPT asks before an existing file is chosen; then
    // OnFileNameOK decides.
    void OnOK() override;
    void OnDefaultModalAction() override { OnCancel(); }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The selected file changed (the list or the edit).
    virtual void OnFileNameChange() {}
    // The user accepts the path; FALSE lets the dialog close with OK, TRUE keeps it open.
    virtual BOOL OnFileNameOK() { return FALSE; }

    std::string GetPathName() const;   // the full path: chosen (after OK) or selected now
    std::string GetFileName() const;   // without folder
    std::string GetFileExt() const;    // without the dot
    std::string GetFolderPath() const; // the folder shown
    BOOL IsOpenDialog() const { return m_bOpenFileDialog; }
    // The filter's kinds: description and patterns (";" separated).
    const std::vector<std::pair<std::string, std::string>>& Kinds() const { return m_kinds; }
    // The frame that holds the dialog's controls (children may be added to it).
    CWnd* GetFrame() { return this; }

    // --- what a user does ----------------------------------------------------------------------
    // Shows a folder (its matching files in the list).
    void ShowFolder(const std::string& folder);
    // Selects a file: a name in the folder shown or a full path (whose folder is then shown).
    void SelectFile(const std::string& nameOrPath);
    // Selects, then presses OK; FALSE when the dialog stays open.
    BOOL Choose(const std::string& nameOrPath);

    OPENFILENAME m_ofn;

private:
    std::string SelectedPath() const;
    void FillList();

    BOOL m_bOpenFileDialog;
    std::vector<std::pair<std::string, std::string>> m_kinds;
    std::string m_folder;
    std::string m_selected;  // the full path of the name edit
};

namespace win::test {
// The next file dialog (of any kind that is not scripted by its class
// name) chooses this path, or is cancelled.
WIN_API void ScriptFileDialog(std::string path);
WIN_API void ScriptFileDialogCancel();
}  // namespace win::test
