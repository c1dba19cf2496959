/*
 * Reads and writes single text values under one registry key of the current user. Each call opens
 * the key, does its one job and closes it again, so no handle or state is kept between calls.
 */
#include "rtf/OutputSettings.h"

#include <vector>

#include "registry/registry.h"

namespace rtf {

std::optional<std::string> ReadOutputSetting(std::string_view name) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return std::nullopt;
    const std::string valueName(name);
    DWORD type = 0, size = 0;
    std::optional<std::string> result;
    if (RegQueryValueExA(key, valueName.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
        // The extra byte keeps the buffer non-empty for a value of size 0; the second query then
        // sets size to the bytes really read.
        std::vector<BYTE> data(size + 1, 0);
        if (RegQueryValueExA(key, valueName.c_str(), nullptr, &type, data.data(), &size) == ERROR_SUCCESS) {
            std::string text(reinterpret_cast<const char*>(data.data()), size);
            // Strings are stored with their terminating zero.
            if (const std::size_t zero = text.find('\0'); zero != std::string::npos) text.resize(zero);
            result = text;
        }
    }
    RegCloseKey(key);
    return result;
}

bool WriteOutputSetting(std::string_view name, std::string_view value) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
        return false;
    std::string text(value);
    // The size counts the terminating zero, as REG_SZ wants: "abc" is stored as 4 bytes.
    const bool ok = RegSetValueExA(key, std::string(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                   static_cast<DWORD>(text.size() + 1)) == ERROR_SUCCESS;
    RegCloseKey(key);
    return ok;
}

}  // namespace rtf
