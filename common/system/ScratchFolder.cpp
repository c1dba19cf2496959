/*
 * Creates a uniquely named folder below the system's temporary directory and deletes it on
 * destruction; m_path stays empty after any failure, which the other methods test.
 */
#include "system/ScratchFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

ScratchFolder::ScratchFolder() {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) return;
    std::string pattern = (base / "kostra-XXXXXX").string();
    // mkdtemp makes the folder readable by its owner only.
    if (::mkdtemp(pattern.data())) m_path = pattern;
}

ScratchFolder::~ScratchFolder() {
    if (m_path.empty()) return;
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing from the destructor.
    std::filesystem::remove_all(m_path, ec);
}

std::string ScratchFolder::File(const std::string& name) const {
    return m_path.empty() ? std::string() : m_path + "/" + name;
}
