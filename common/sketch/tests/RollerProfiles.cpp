/*
 * Writes a small profile database to a temporary directory, saves and closes it, and only then
 * adds it by path to the global profile library, from which the destructor removes it by the
 * returned handle.
 */
#include "RollerProfiles.h"

#include "materials/CStdProfile.h"
#include "orv/orv.h"
#include "orv_tables/ProfileShapes.h"

namespace {

struct Member {
    const char* path;
    double width, height;  // mm
};
constexpr Member kMembers[] = {
    {"\\Rollen\\LR 200", 200, 250},
    {"\\Rollen\\LR 200 rolle", 150, 200},
    {"\\Spurkranz\\SK 400", 130, 450},
    {"\\Spurkranz\\SK 400 rolle", 100, 400},
};

}  // namespace

RollerProfiles::RollerProfiles() {
    const std::string path = m_dir.file("rollen.yxw");
    const int db = ORV_DB_Open(path.c_str(), 1);
    const int obj = ORV_PRO_Create();
    // A closed hollow outline has the extents of its outer edge.
    for (const Member& m : kMembers) {
        // Height goes before width here, the reverse of the fields in Member: LR 200 passes 250,
        // 200.
        orv::shapes::MakeRectangularHollow(obj, m.height, m.width, 5);
        ORV_DB_AddProject(db, m.path, obj);
    }
    ORV_PRO_Delete(obj);
    ORV_DB_Save(db, nullptr);
    ORV_DB_Close(db);
    m_handle = g_StdProfile.AddDatabase(path, TRUE);
}

RollerProfiles::~RollerProfiles() { g_StdProfile.RemoveDatabase(m_handle); }
