// The screen under the windows: the headless one, and the choice of the
// GTK one (a library of its own, loaded when KOSTRA_DISPLAY=gtk asks for it).
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "win/CMenu.h"
#include "win/WindowState.h"
#include "winsys/shell.h"

namespace win {

Backend::~Backend() = default;

namespace {

// Tests and the command-line host: a clock that moves only when a test
// moves it, nobody to wait for, menus answered by scripts.
class Headless : public Backend {
public:
    const char* Name() const override { return "headless"; }
    DWORD Now() override { return detail::St().clock; }
    bool Interactive() const override { return false; }
    void Step(bool, DWORD) override {}
    UINT TrackMenu(const std::vector<MenuEntry>& menu, POINT, HWND) override {
        bool scripted = false;
        return test::ScriptedMenuChoice(menu, scripted);
    }
};

Headless& TheHeadless() {
    static Headless h;
    return h;
}

Backend* g_backend = nullptr;
bool g_chosen = false;

std::string Here() {
    Dl_info info;
    if (!dladdr(reinterpret_cast<void*>(&LoadGtkBackend), &info) || !info.dli_fname) return {};
    std::string path = info.dli_fname;
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

}  // namespace

Backend* LoadGtkBackend(std::string& error) {
    const std::string path = Here() + "/libwin_gtk.so";
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        error = why ? why : "cannot load " + path;
        return nullptr;
    }
    using Make = Backend* (*)(char*, int);
    auto make = reinterpret_cast<Make>(dlsym(library, "kostra_make_gtk_backend"));
    if (!make) {
        error = "no GTK backend in " + path;
        return nullptr;
    }
    char reason[256] = {};
    Backend* backend = make(reason, sizeof reason);
    if (!backend) error = reason[0] ? reason : "the GTK backend could not start";
    return backend;
}

Backend& CurrentBackend() {
    if (!g_chosen) {
        g_chosen = true;
        const char* display = std::getenv("KOSTRA_DISPLAY");
        if (display && std::string(display) == "gtk") {
            std::string error;
            g_backend = LoadGtkBackend(error);
            if (!g_backend) std::fprintf(stderr, "kostra: no screen (%s); windows stay headless\n", error.c_str());
        }
    }
    return g_backend ? *g_backend : TheHeadless();
}

void SetBackend(Backend* backend) {
    g_chosen = true;
    g_backend = backend;
}

namespace {

// Tells the shell services below the windows whether a person works at the
// screen (a document opened then starts the desktop's program), once this
// library is loaded.
const bool g_toldShell = [] {
    SetScreenPresence([] { return CurrentBackend().Interactive(); });
    return true;
}();

}  // namespace

}  // namespace win
