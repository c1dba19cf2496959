// Fuzzes the reader of profile databases ("profil.yxw", "userProfil.yxw").
// A database that opens is saved, opened and saved again: both saves give the
// same bytes. Its first objects are calculated; a calculation that succeeds
// gives finite section values. A file that does not open is left as it was.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "orv/orv.h"

namespace {

constexpr int kMaxObjects = 8;  // calculated per input, so that one input stays quick

bool finite(const ORVdefGqs& g) {
    for (double v : {g.A, g.Ito, g.Itg, g.y0, g.z0, g.Ayy, g.Ayz, g.Azz, g.Ayw, g.Azw, g.Aww, g.phi, g.ym, g.zm, g.Byy,
                     g.Bzz, g.Bww})
        if (!std::isfinite(v)) return false;
    return true;
}

void calculateObjects(int db) {
    std::vector<std::string> folders{""};
    int calculated = 0;
    for (std::size_t i = 0; i < folders.size() && calculated < kMaxObjects; ++i) {
        char name[36] = {};
        for (int kind = ORV_DB_GetFirstFolderMember(db, folders[i].c_str(), name); kind >= 0;
             kind = ORV_DB_GetNextFolderMember(db, name)) {
            const std::string path = folders[i] + "\\" + name;
            if (kind == 1) {
                folders.push_back(path);
                continue;
            }
            if (calculated++ >= kMaxObjects) break;
            const int object = ORV_PRO_Create();
            if (ORV_DB_GetProject(db, path.c_str(), object) >= 0 && ORV_PRO_Calculate(object) == 0) {
                ORVdefGqs g{};
                if (ORV_PRO_GetResultGqs(object, &g) >= 0) FUZZ_CHECK(finite(g));
                double values[24] = {};
                ORVEXT_GetValues(object, values);
                ORVdefDrawPt points[64];
                int count = 64;
                ORV_PRO_GetDrawingPoints(object, points, &count);
            }
            ORV_PRO_Delete(object);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginInput();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = fuzz::WriteFile("profile/profil.yxw", bytes);
    const int db = ORV_DB_Open(path.c_str(), 0);
    if (db < 0) {
        FUZZ_CHECK(fuzz::ReadFile(path) == bytes);
        return 0;
    }
    const std::string once = fuzz::WorkFolder() + "/profile/once.yxw";
    const std::string twice = fuzz::WorkFolder() + "/profile/twice.yxw";
    FUZZ_CHECK(ORV_DB_Save(db, once.c_str()) == 0);
    const int again = ORV_DB_Open(once.c_str(), 0);
    FUZZ_CHECK(again >= 0);
    FUZZ_CHECK(ORV_DB_Save(again, twice.c_str()) == 0);
    FUZZ_CHECK(fuzz::ReadFile(once) == fuzz::ReadFile(twice));
    calculateObjects(db);
    ORV_DB_Close(again);
    ORV_DB_Close(db);
    return 0;
}
