#pragma once
// The folder picker for the folder under which the user keeps project files:
// folders of the file system only, with a status line, below an optional root.
#include <string>

#include "screen/CBrowseForFolder.h"

class CProjectBrowser : public CBrowseForFolder {
public:
    // An empty root folder starts the picker at the desktop.
    CProjectBrowser(const std::string& title, const std::string& rootFolder);
    ~CProjectBrowser() override;

private:
    std::string m_titleText;
    LPITEMIDLIST m_root = nullptr;  // made here, so freed here
};
