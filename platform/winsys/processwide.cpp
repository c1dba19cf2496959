/*
 * Holds one flag and a table of named pointers for the whole process, both reached through
 * store().
 */
#include "winsys/processwide.h"

#include <map>
#include <string>

namespace win {

namespace {

struct Store {
    bool installationFixed = false;
    std::map<std::string, void*, std::less<>> slots;
};

// Never destroyed: libraries read their slots while the process ends.
Store& store() {
    static auto* s = new Store;
    return *s;
}

}  // namespace

void FixInstallationForProcess() { store().installationFixed = true; }

bool InstallationFixedForProcess() { return store().installationFixed; }

void*& ProcessWideSlot(std::string_view key) {
    auto& slots = store().slots;
    auto it = slots.find(key);
    // Adding a key to a std::map moves no other entry, so references handed out earlier stay
    // valid.
    if (it == slots.end()) it = slots.emplace(std::string(key), nullptr).first;
    return it->second;
}

}  // namespace win
