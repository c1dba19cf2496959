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

const Renderer* Load(std::string& error) {
    const std::string here = Here();
    if (here.empty()) {
        error = "the drawing library does not know where it lies";
        return nullptr;
    }
    const std::string path = here + "/libdraw_cairo.so";
    // Never unloaded: its fonts and surfaces live as long as the process.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        error = why ? why : "cannot load " + path;
        return nullptr;
    }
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

}  // namespace draw
