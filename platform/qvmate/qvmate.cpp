#include "qvmate/qvmate.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "win/paths.h"

namespace {

struct State {
    std::vector<QVDOMHANDLE> open;  // documents this library opened
    std::string lastError;
};

State& state() {
    static State s;
    return s;
}

QVDOMHANDLE openDatabase(const std::string& path, bool createMissing) {
    State& s = state();
    s.lastError.clear();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        if (!createMissing) {
            s.lastError = "material database not found: " + path;
            return 0;
        }
        const QVDOMHANDLE fresh = QVDOM_CreateDoc(path);
        const int written = QVDOM_SaveDoc(fresh);
        QVDOM_CloseDoc(fresh);
        if (!written) {
            s.lastError = "material database cannot be created: " + path;
            return 0;
        }
    }
    const QVDOMHANDLE doc = QVDOM_OpenDoc(path);
    if (!doc) {
        s.lastError = "material database unreadable (not a document): " + path;
        return 0;
    }
    s.open.push_back(doc);
    return QVDOM_GetRootElement(doc);
}

}  // namespace

QVDOMHANDLE QVMATE_OpenStandard() { return openDatabase(qvmate::StandardDatabasePath(), false); }

QVDOMHANDLE QVMATE_OpenUser(int) { return openDatabase(qvmate::UserDatabasePath(), true); }

void QVMATE_Close(QVDOMHANDLE database) {
    if (!database) return;
    State& s = state();
    const QVDOMHANDLE doc = QVDOM_GetDocument(database);
    const auto it = std::find(s.open.begin(), s.open.end(), doc);
    if (it == s.open.end() || QVDOM_GetRootElement(doc) != database) return;
    s.open.erase(it);
    QVDOM_CloseDoc(doc);
}

namespace qvmate {

std::string StandardDatabasePath() { return win::JoinPath(win::InstallationRoot(), "standard.material.dat"); }

std::string UserDatabasePath() { return win::JoinPath(win::SettingsFolder(), "user.material.dat"); }

std::string LastError() { return state().lastError; }

int test::OpenDatabaseCount() { return static_cast<int>(state().open.size()); }

}  // namespace qvmate
