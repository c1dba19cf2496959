// Fuzzes the reader of program records ("<root>/pi/*.pi"), which every
// library runs when it is loaded. A record that is taken has a finite version
// and no more file masks than its element can hold; any file leaves the
// database usable.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "frame/CProgDB.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginInput();
    static const std::string root = fuzz::WorkFolder() + "/programs";
    ::setenv("KOSTRA_ROOT", root.c_str(), 1);
    fuzz::WriteFile("programs/pi/fuzz.pi", std::string_view(reinterpret_cast<const char*>(data), size));
    CProgDB db;
    CProgInfo* info = nullptr;
    for (POSITION pos = db.GetStartPosition(); pos;) {
        db.GetNextProgram(pos, info);
        FUZZ_CHECK(std::isfinite(info->progVersion));
        FUZZ_CHECK(info->fileMasks.size() <= size);
        db.GetIconIndex(info->iconId);
    }
    db.GetImageList();
    return 0;
}
