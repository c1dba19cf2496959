// Loads the renderer plug-in on first use. It is looked for only next to this
// library (its own path, from the loader), as the host finds its modules next
// to itself, never at a path from outside.
#include "draw/Renderer.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>

namespace draw {

namespace {

std::string Here() {
    Dl_info info;
    if (!dladdr(reinterpret_cast<void*>(&LoadedRenderer), &info) || !info.dli_fname) return {};
    const std::string path = info.dli_fname;
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Loads a plug-in from this library's folder; never unloaded, as its fonts
// and surfaces live as long as the process.
void* LoadPlugIn(const char* name, std::string& path, std::string& error) {
    const std::string here = Here();
    if (here.empty()) {
        error = "the drawing library does not know where it lies";
        return nullptr;
    }
    path = here + "/" + name;
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        error = why ? why : "cannot load " + path;
    }
    return library;
}

const Renderer* Load(std::string& error) {
    std::string path;
    void* library = LoadPlugIn("libdraw_cairo.so", path, error);
    if (!library) return nullptr;
    auto entry = reinterpret_cast<RendererEntry>(dlsym(library, KOSTRA_DRAW_RENDERER_ENTRY));
    const Renderer* renderer = entry ? entry() : nullptr;
    if (!renderer || renderer->version != kRendererVersion) {
        error = "no renderer of this build in " + path;
        return nullptr;
    }
    return renderer;
}

}  // namespace

const Renderer* LoadedRenderer() {
    static const Renderer* renderer = [] {
        std::string error;
        const Renderer* r = Load(error);
        if (!r) std::fprintf(stderr, "kostra: no renderer (%s); texts are measured roughly, pictures not painted\n",
                             error.c_str());
        return r;
    }();
    return renderer;
}

const TextMetrics* LoadedTextMetrics() {
    static const TextMetrics* metrics = []() -> const TextMetrics* {
        std::string path, error;
        void* library = LoadPlugIn("libdraw_ft.so", path, error);
        if (!library) return nullptr;
        auto entry = reinterpret_cast<TextMetricsEntry>(dlsym(library, KOSTRA_DRAW_TEXT_METRICS_ENTRY));
        const TextMetrics* m = entry ? entry() : nullptr;
        return m && m->version == kTextMetricsVersion ? m : nullptr;
    }();
    return metrics;
}

}  // namespace draw
