/*
 * Wraps the Windows folder picker. The constructor stores this in the picker's settings, the
 * static callback gets it back and calls the virtual hooks, and Browse turns the chosen item into
 * a path. The window handle m_dialog tells whether the picker is open: the callback sets it and
 * Browse clears it, and with it the setters and the message functions swap between working and
 * doing nothing.
 */
#include "screen/CBrowseForFolder.h"

#include "lingora/lingora.h"
#include "system/UserDialogue.h"
#include "win/CWnd.h"

CBrowseForFolder::CBrowseForFolder(HWND owner, LPCITEMIDLIST root) {
    m_bi.hwndOwner = owner;
    m_bi.pidlRoot = root;
    m_bi.pszDisplayName = &m_displayName;
    m_bi.lpszTitle = nullptr;
    m_bi.lpfn = &CBrowseForFolder::BrowseCallbackProc;
    m_bi.lParam = reinterpret_cast<LPARAM>(this);
}

CBrowseForFolder::CBrowseForFolder(HWND owner, LPCITEMIDLIST root, const std::string& title)
    : CBrowseForFolder(owner, root) {
    SetTitle(title);
}

// A pure virtual destructor still needs a body, because the destructors of derived classes call
// it.
CBrowseForFolder::~CBrowseForFolder() = default;

void CBrowseForFolder::SetOwner(HWND owner) {
    if (!isOpen()) m_bi.hwndOwner = owner;
}

void CBrowseForFolder::SetRoot(LPCITEMIDLIST root) {
    if (!isOpen()) m_bi.pidlRoot = root;
}

void CBrowseForFolder::SetFlags(UINT flags) {
    if (!isOpen()) m_bi.ulFlags = flags;
}

void CBrowseForFolder::SetTitle(const std::string& title) {
    if (isOpen()) return;
    m_title = title;
    // The settings hold only a pointer into m_title, so it is taken anew after each assignment,
    // which may move the text.
    m_bi.lpszTitle = m_title->c_str();
}

int CBrowseForFolder::BrowseCallbackProc(HWND dialog, UINT message, LPARAM parameter, LPARAM data) {
    auto* self = reinterpret_cast<CBrowseForFolder*>(data);
    // Stored before the hooks run, so that OnInit can already send messages such as SetSelection.
    self->m_dialog = dialog;
    if (message == BFFM_INITIALIZED)
        self->OnInit();
    else if (message == BFFM_SELCHANGED)
        self->OnSelChanged(reinterpret_cast<LPCITEMIDLIST>(parameter));
    return 0;
}

bool CBrowseForFolder::Browse() {
    bool chosen = false;
    if (LPITEMIDLIST item = SHBrowseForFolderA(&m_bi)) {
        // Reached only when an item was chosen, which is why Cancel keeps the previous path.
        m_path.clear();
        if (SHGetPathFromIDListA(item, m_displayName)) {
            m_path = m_displayName;
            chosen = true;
        }
        // The shell allocates the returned item and leaves it to the caller to free, whether or
        // not it had a path.
        ILFree(item);
    }
    m_dialog = nullptr;
    return chosen;
}

void CBrowseForFolder::EnableOK(BOOL enable) {
    if (isOpen()) SendMessage(m_dialog, BFFM_ENABLEOK, 0, enable);
}

void CBrowseForFolder::SetSelection(const std::string& path) {
    // TRUE tells the picker that the last parameter is a path string; the other overload passes
    // FALSE for an item list.
    if (isOpen()) SendMessage(m_dialog, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(path.c_str()));
}

void CBrowseForFolder::SetSelection(LPCITEMIDLIST item) {
    if (isOpen()) SendMessage(m_dialog, BFFM_SETSELECTIONA, FALSE, reinterpret_cast<LPARAM>(item));
}

void CBrowseForFolder::SetStatusText(const std::string& text) {
    if (isOpen()) SendMessage(m_dialog, BFFM_SETSTATUSTEXTA, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

LPITEMIDLIST CBrowseForFolder::PathToItemIDList(const char* path) {
    LPITEMIDLIST item = nullptr;
    if (SHParseDisplayName(path, &item) != S_OK) {
        ScreenDialogue().Tell(LINGORA_Translate("QVI Eingabe", "kostra_i_common", "BrowseForFolder",
                                                "Fehler beim Erzeugen der ItemIDList"));
        return nullptr;
    }
    return item;
}
