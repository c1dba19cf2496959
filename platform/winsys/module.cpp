/*
 * Loads shared libraries under Windows-style names and hands out numbers as handles. LoadLibrary
 * turns a name into a file through FindLibraryFile and shares one entry per resolved path.
 * GetProcAddress, FreeLibrary and GetModuleFileName look the handle up in that same table. The
 * last failure text sits beside it and is not cleared by a later success. A separate set holds the
 * host's routine addresses, which loading and freeing do not touch.
 */
#include "winsys/module.h"

#include <dlfcn.h>
#include <strings.h>
#include <sys/stat.h>

#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "winsys/paths.h"

namespace {

struct Loaded {
    void* dl = nullptr;
    std::string path;
    int refs = 0;
};

struct State {
    // Handles are counter values from 0x10 up and are not reused, so a freed handle finds no entry
    // instead of another module.
    std::map<std::uintptr_t, Loaded> modules;  // key: HMODULE value
    std::uintptr_t next = 0x10;
    std::string lastError;
    std::set<const void*> hostRoutines;
};

State& state() {
    static State s;
    return s;
}

bool isFile(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string folderOf(const std::string& p) {
    const auto cut = p.find_last_of('/');
    return cut == std::string::npos ? std::string(".") : p.substr(0, cut);
}

// "X.dll" and "X" both name X.so here.
std::string soName(std::string name) {
    // The ending .dll matches in any case, .so only in lower case: "X.DLL" gives "X.so", but
    // "X.SO" gives "X.SO.so".
    if (name.size() > 4 && ::strcasecmp(name.c_str() + name.size() - 4, ".dll") == 0)
        name.replace(name.size() - 4, 4, ".so");
    else if (name.size() < 3 || name.compare(name.size() - 3, 3, ".so") != 0)
        name += ".so";
    return name;
}

}  // namespace

HMODULE LoadLibrary(std::string_view name) {
    State& s = state();
    const std::string file = win::FindLibraryFile(name);
    if (file.empty()) {
        s.lastError = "library not found: " + std::string(name);
        return nullptr;
    }
    // Compared by resolved path, so "X" and "X.dll" leading to one file share a handle; each load
    // then needs its own FreeLibrary.
    for (auto& [key, m] : s.modules)
        if (m.path == file) {
            ++m.refs;
            return reinterpret_cast<HMODULE>(key);
        }
    // RTLD_NOW makes an unresolved function fail here rather than at its first call; RTLD_LOCAL
    // keeps the library's symbols from serving libraries loaded later.
    void* dl = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!dl) {
        const char* e = ::dlerror();
        s.lastError = e ? e : "dlopen failed";
        return nullptr;
    }
    const std::uintptr_t key = s.next++;
    s.modules[key] = Loaded{dl, file, 1};
    return reinterpret_cast<HMODULE>(key);
}

void* GetProcAddress(HMODULE module, std::string_view name) {
    State& s = state();
    auto it = s.modules.find(reinterpret_cast<std::uintptr_t>(module));
    if (it == s.modules.end()) {
        s.lastError = "invalid module handle";
        return nullptr;
    }
    ::dlerror();
    void* p = ::dlsym(it->second.dl, std::string(name).c_str());
    if (!p) s.lastError = "routine not found: " + std::string(name);
    return p;
}

BOOL FreeLibrary(HMODULE module) {
    State& s = state();
    auto it = s.modules.find(reinterpret_cast<std::uintptr_t>(module));
    if (it == s.modules.end()) return FALSE;
    // After two loads the first call only lowers refs from 2 to 1; the second closes the library,
    // and pointers from GetProcAddress must not be used after that.
    if (--it->second.refs == 0) {
        ::dlclose(it->second.dl);
        s.modules.erase(it);
    }
    return TRUE;
}

std::string GetModuleFileName(HMODULE module) {
    if (!module) return win::ExecutablePath();
    auto it = state().modules.find(reinterpret_cast<std::uintptr_t>(module));
    return it == state().modules.end() ? std::string() : it->second.path;
}

namespace win {

std::string LastLoadError() { return state().lastError; }

std::string FindLibraryFile(std::string_view name) {
    if (name.empty()) return {};
    const std::string native = ToNativePath(name);
    // A name with a folder in it is tried only there, as written and then with the .so ending; the
    // search folders are not consulted.
    if (native.find('/') != std::string::npos) {
        if (isFile(native)) return native;
        const std::string so = ToNativePath(soName(native));
        return isFile(so) ? so : std::string();
    }
    std::vector<std::string> folders{folderOf(ExecutablePath())};
    if (const char* env = std::getenv("KOSTRA_MODULE_PATH"); env && *env) {
        std::string list = env;
        // Empty parts are skipped: "/a::/b" adds "/a" and "/b", after the program's own folder.
        for (std::size_t pos = 0; pos <= list.size();) {
            std::size_t cut = list.find(':', pos);
            if (cut == std::string::npos) cut = list.size();
            if (cut > pos) folders.push_back(list.substr(pos, cut - pos));
            pos = cut + 1;
        }
    }
    // The name as written in the named places first, one look each; a name
    // in another case only then.
    const std::string so = soName(native);
    for (const std::string& f : folders)
        for (const std::string& candidate : {so, "lib" + so})
            if (const std::string p = JoinPath(f, candidate); isFile(p)) return p;
    // ToNativePath may list a folder to match the case, hence this second pass.
    for (const std::string& f : folders) {
        for (const std::string& candidate : {so, "lib" + so}) {
            const std::string p = ToNativePath(JoinPath(f, candidate));
            if (isFile(p)) return p;
        }
    }
    return {};
}

int LoadedLibraryCount() { return static_cast<int>(state().modules.size()); }

void RegisterHostRoutine(const void* routine) {
    if (routine) state().hostRoutines.insert(routine);
}

bool IsHostRoutine(const void* routine) { return routine && state().hostRoutines.count(routine) > 0; }

namespace test {
void ForgetHostRoutine(const void* routine) { state().hostRoutines.erase(routine); }
}  // namespace test

}  // namespace win
