#include "system/CCurrentDirGuard.h"

#include <filesystem>

#include "system/Folders.h"
#include "winsys/paths.h"

CCurrentDirGuard::CCurrentDirGuard() : m_saved(GetCurrentFolder()) {}

CCurrentDirGuard::~CCurrentDirGuard() {
    // The restore is not checked: there is nobody left to tell.
    std::error_code ec;
    std::filesystem::current_path(win::ToNativePath(m_saved), ec);
}
