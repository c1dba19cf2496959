// Fuzzes the reader of the material database ("standard.material.dat") as the
// material handler opens it and the material pages walk it: every level, the
// first materials with their formulas evaluated, and the check of the whole
// database the designs make before they take a material. A value that reads
// as a number is finite, the check says the same when asked again, and
// opening the database never changes its file.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "materials/CMateHandler.h"
#include "materials/CMateObj.h"
#include "materials/MaterialChecks.h"

namespace {

constexpr int kMaxObjects = 16;  // read per input, so that one input stays quick

void checkValues(const CMateObj& object) {
    std::vector<std::string> names, texts;
    object.GetPropertyLists(names, texts);
    for (const std::string& name : names) {
        const std::string value = object.GetValue(name);
        char* end = nullptr;
        const double d = std::strtod(value.c_str(), &end);
        if (end != value.c_str()) FUZZ_CHECK(std::isfinite(d));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginInput();
    static const std::string root = fuzz::WorkFolder() + "/material";
    ::setenv("KOSTRA_ROOT", root.c_str(), 1);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = fuzz::WriteFile("material/standard.material.dat", bytes);
    mateHandler.OpenStandardDb(FALSE);
    mateHandler.OpenStandardDb(TRUE);

    const std::string damage = MaterialDatabaseMessage();
    FUZZ_CHECK(MaterialDatabaseMessage() == damage);

    int objects = 0;
    std::vector<std::string> categories, subcategories, norms, names;
    mateHandler.GetCategoryNames(categories);
    for (const std::string& c : categories) {
        mateHandler.GetSubcategoryNames(c, subcategories);
        for (const std::string& s : subcategories) {
            mateHandler.GetNormNames(c, s, norms);
            for (const std::string& n : norms) {
                mateHandler.GetDefaultObjectName(c, s, n);
                mateHandler.GetObjectNames(c, s, n, names);
                for (const std::string& o : names) {
                    if (objects++ >= kMaxObjects) break;
                    checkValues(mateHandler.GetObject(c, s, n, o));
                    mateHandler.HasZeroValue(c, s, n, o);
                }
            }
        }
    }
    mateHandler.OpenStandardDb(FALSE);
    FUZZ_CHECK(fuzz::ReadFile(path) == bytes);
    return 0;
}
