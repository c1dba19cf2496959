#pragma once
// The shell's folder picker as an object: keeps the picker's settings, shows
// it, turns the chosen item into a path and hands the picker's notifications
// to two hooks. Abstract: only derived pickers are made.
#include <optional>
#include <string>

#include "win/FolderPicker.h"

class CBrowseForFolder {
public:
    // Owner, root (null: the desktop) and title are kept; the root item stays the caller's.
    CBrowseForFolder(HWND owner, LPCITEMIDLIST root);
    CBrowseForFolder(HWND owner, LPCITEMIDLIST root, const std::string& title);
    virtual ~CBrowseForFolder() = 0;
    CBrowseForFolder(const CBrowseForFolder&) = delete;
    CBrowseForFolder& operator=(const CBrowseForFolder&) = delete;

    // Called when the picker has come up.
    virtual void OnInit() {}
    // Called when the selection changes.
    virtual void OnSelChanged(LPCITEMIDLIST) {}

    // The setters do nothing while the picker is open.
    void SetOwner(HWND owner);
    void SetRoot(LPCITEMIDLIST root);
    void SetFlags(UINT flags);
    void SetTitle(const std::string& title);

    std::string GetTitle() const { return m_title.value_or(std::string()); }
    // After a successful Browse, the chosen path.
    std::string GetDisplayName() const { return m_displayName; }
    const std::string& GetPath() const { return m_path; }

    // Shows the picker; true when a folder with a file-system path was chosen.
    // Cancel leaves the path as it was; an item without a path empties it.
    bool Browse();

    // Messages to the open picker, for the hooks; ignored while it is closed.
    void EnableOK(BOOL enable);
    void SetSelection(const std::string& path);
    void SetSelection(LPCITEMIDLIST item);
    void SetStatusText(const std::string& text);

    // The item of a path, owned by the caller (ILFree); null after the message
    // box "Fehler beim Erzeugen der ItemIDList".
    static LPITEMIDLIST PathToItemIDList(const char* path);

private:
    static int BrowseCallbackProc(HWND dialog, UINT message, LPARAM parameter, LPARAM data);
    bool isOpen() const { return m_dialog != nullptr; }

    std::optional<std::string> m_title;
    BROWSEINFOA m_bi;
    std::string m_displayName;
    std::string m_path;
    HWND m_dialog = nullptr;
};
