#pragma once
// Keeps the current directory across work that may change it (file dialogs,
// started programs): the destructor sets it back on every way out of a block.
#include <string>

class CCurrentDirGuard {
public:
    CCurrentDirGuard();
    ~CCurrentDirGuard();
    CCurrentDirGuard(const CCurrentDirGuard&) = delete;
    CCurrentDirGuard& operator=(const CCurrentDirGuard&) = delete;

    // As GetCurrentFolder read it.
    const std::string& GetSavedFolder() const { return m_saved; }

private:
    std::string m_saved;
};
