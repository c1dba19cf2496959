// Fuzzes the registry files of the settings folder: the first byte picks the
// root key whose file the rest is. Whatever the file holds, every key and
// value can be walked, a value written reads back as written, the file
// written then reads back with the same keys and values (a file that cannot
// be read is never written: it reads as before), and reading alone changes
// no file.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "registry/registry.h"

namespace {

const std::pair<HKEY, const char*> kRoots[] = {
    {HKEY_CURRENT_USER, "HKEY_CURRENT_USER.xml"},
    {HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE.xml"},
    {HKEY_CLASSES_ROOT, "HKEY_CLASSES_ROOT.xml"},
    {HKEY_USERS, "HKEY_USERS.xml"},
};

// Every value below the key as "path\name" to type and bytes; at most a few
// levels and entries, as a damaged file may hold many.
void walk(HKEY key, const std::string& path, int depth, std::map<std::string, std::string>& out) {
    DWORD subKeys = 0, values = 0, maxName = 0, maxValue = 0;
    FUZZ_CHECK(RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, &subKeys, &maxName, nullptr, &values, nullptr,
                                &maxValue, nullptr, nullptr) == ERROR_SUCCESS);
    for (DWORD i = 0; i < values && i < 200; ++i) {
        char name[512];
        DWORD nameSize = sizeof name, type = 0, dataSize = 0;
        if (RegEnumValueA(key, i, name, &nameSize, nullptr, &type, nullptr, &dataSize) != ERROR_SUCCESS) continue;
        std::vector<BYTE> bytes(dataSize + 1);
        DWORD size = dataSize;
        const LSTATUS rc = RegQueryValueExA(key, name, nullptr, &type, bytes.data(), &size);
        FUZZ_CHECK(rc == ERROR_SUCCESS);
        FUZZ_CHECK(size <= dataSize);
        // Too small a buffer is refused, and says how much is needed.
        if (dataSize > 0) {
            DWORD small = dataSize - 1;
            FUZZ_CHECK(RegQueryValueExA(key, name, nullptr, &type, bytes.data(), &small) == ERROR_MORE_DATA);
            FUZZ_CHECK(small == dataSize);
        }
        out[path + "\\" + name] = std::to_string(type) + ":" + std::string(bytes.begin(), bytes.begin() + size);
    }
    if (depth >= 6) return;
    for (DWORD i = 0; i < subKeys && i < 50; ++i) {
        char name[512];
        DWORD nameSize = sizeof name;
        if (RegEnumKeyExA(key, i, name, &nameSize, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) continue;
        HKEY sub = nullptr;
        if (RegOpenKeyExA(key, name, 0, KEY_READ, &sub) != ERROR_SUCCESS) continue;
        walk(sub, path + "\\" + name, depth + 1, out);
        RegCloseKey(sub);
    }
}

std::map<std::string, std::string> everything(HKEY root) {
    std::map<std::string, std::string> values;
    walk(root, "", 0, values);
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginInput();
    if (size == 0) return 0;
    const auto& [root, file] = kRoots[data[0] % 4];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    fuzz::Remove("settings/registry");
    fuzz::WriteFile(std::string("settings/registry/") + file, bytes);
    const std::string folder = fuzz::WorkFolder() + "/settings/registry";
    const auto before = fuzz::Snapshot(folder);
    registry::test::Reload();
    const std::map<std::string, std::string> read = everything(root);
    FUZZ_CHECK(fuzz::Snapshot(folder) == before);

    // A second reading of the file reads the same.
    registry::test::Reload();
    FUZZ_CHECK(everything(root) == read);

    // A value written reads back, and so does everything after a fresh read of the file.
    HKEY key = nullptr;
    if (RegCreateKeyExA(root, "Software\\kostra\\fuzz", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) ==
        ERROR_SUCCESS) {
        const char text[] = "wert";
        FUZZ_CHECK(RegSetValueExA(key, "probe", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text) ==
                   ERROR_SUCCESS);
        char back[16] = {};
        DWORD backSize = sizeof back, type = 0;
        FUZZ_CHECK(RegQueryValueExA(key, "probe", nullptr, &type, reinterpret_cast<BYTE*>(back), &backSize) ==
                   ERROR_SUCCESS);
        FUZZ_CHECK(type == REG_SZ && std::strcmp(back, text) == 0);
        RegFlushKey(key);
        RegCloseKey(key);
        const std::map<std::string, std::string> written = everything(root);
        registry::test::Reload();
        // A file that could not be read is kept as it was, for a person to
        // mend: then the run's changes were never written into it.
        if (fuzz::Snapshot(folder) == before)
            FUZZ_CHECK(everything(root) == read);
        else
            FUZZ_CHECK(everything(root) == written);
    }
    registry::test::Reload();
    return 0;
}
