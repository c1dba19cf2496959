#include "screen/CProjectBrowser.h"

#include "winsys/paths.h"

CProjectBrowser::CProjectBrowser(const std::string& title, const std::string& rootFolder)
    : CBrowseForFolder(nullptr, nullptr), m_titleText(title) {
    std::string root = rootFolder;
    if (!root.empty() && !win::IsPathSeparator(root.back())) root += win::kPathSeparator;
    SetFlags(BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT | BIF_RETURNFSANCESTORS);
    // The owner would be the application's main window; the platform keeps
    // none, so the picker has no owner.
    SetOwner(nullptr);
    SetTitle(m_titleText);
    if (!root.empty()) m_root = PathToItemIDList(root.c_str());
    SetRoot(m_root);
}

CProjectBrowser::~CProjectBrowser() { ILFree(m_root); }
