/*
 * Builds cross-section databases for the profile tests and the temporary installation root they
 * live in. A test makes a Root, writes databases below it with WriteDatabase and then calls
 * Library, which creates the profile library on first use. Root redirects the KOSTRA_ROOT variable
 * and a registry value for its lifetime, so two of them should not overlap.
 */
#include "ProfileTestLibrary.h"

#include <cstdlib>
#include <filesystem>

#include "orv/orv.h"
#include "orv_tables/ProfileShapes.h"
#include "system/CLogFile.h"
#include "system/CRegistry.h"

namespace profiletest {

std::string WriteDatabase(const std::string& path, const std::vector<Member>& members,
                          const std::vector<std::string>& emptyFolders) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // Removed first so that a file left at this path adds no members of its own.
    std::filesystem::remove(path, ec);
    const int db = ORV_DB_Open(path.c_str(), 1);
    // One object serves all members, so each build function has to replace what the previous one
    // left in it.
    const int obj = ORV_PRO_Create();
    for (const std::string& f : emptyFolders) ORV_DB_MakeFolder(db, f.c_str());
    for (const Member& m : members) {
        m.build(obj);
        ORV_DB_AddProject(db, m.path.c_str(), obj);
    }
    ORV_PRO_Delete(obj);
    ORV_DB_Save(db, nullptr);
    ORV_DB_Close(db);
    return path;
}

void Ipe80(int o) { orv::shapes::MakeRolledI(o, 80, 46, 3.8, 5.2, 5); }
void Ipe100(int o) { orv::shapes::MakeRolledI(o, 100, 55, 4.1, 5.7, 7); }
void Ipe200(int o) { orv::shapes::MakeRolledI(o, 200, 100, 5.6, 8.5, 12); }
void Hea200(int o) { orv::shapes::MakeRolledI(o, 190, 200, 6.5, 10, 18); }
void Upn200(int o) { orv::shapes::MakeChannel(o, 200, 75, 8.5, 11.5, 11.5, 6, 0.08); }

// The log's present length is noted so that Log can leave out everything written earlier.
Root::Root() : m_logStart(kostra::testing::ReadFileBytes(GetStartupLogPath()).size()) {
    if (const char* old = std::getenv("KOSTRA_ROOT")) {
        m_oldRoot = old;
        m_hadRoot = true;
    }
    setenv("KOSTRA_ROOT", dir.path().c_str(), 1);
    CRegistry reg;
    reg.Connect(HKEY_CURRENT_USER);
    reg.Create("software\\QVI\\Brenmolt");
    reg.SetStringValue("userProfil", dir.file("user"));
}

Root::~Root() {
    // Dropped before the environment is restored; left to the member destructors, the library
    // would go only after this body has run.
    m_library.reset();
    if (m_hadRoot)
        setenv("KOSTRA_ROOT", m_oldRoot.c_str(), 1);
    else
        unsetenv("KOSTRA_ROOT");
    CRegistry reg;
    reg.Connect(HKEY_CURRENT_USER);
    if (reg.Open("software\\QVI\\Brenmolt", KEY_ALL_ACCESS)) {
        reg.DeleteValue("userProfil");
        reg.DeleteValue(CStdProfile::kEditorValue);
    }
}

CStdProfile& Root::Library() {
    if (!m_library) m_library = std::make_unique<CStdProfile>();
    return *m_library;
}

// The log must not have shrunk since the constructor ran: substr throws when the start lies beyond
// the end.
std::string Root::Log() const { return kostra::testing::ReadFileBytes(GetStartupLogPath()).substr(m_logStart); }

}  // namespace profiletest
