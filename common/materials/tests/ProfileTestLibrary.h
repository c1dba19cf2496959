#pragma once
// Fixtures of the profile tests: cross-section databases written into a
// temporary installation root, and profile libraries that read them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TempDir.h"
#include "materials/CStdProfile.h"

namespace profiletest {

// A member of a fixture database and how its object is built.
struct Member {
    std::string path;  // "\IPE\IPE 200"
    std::function<void(int)> build;
};

// Writes a database of the members (folders made as needed, plus the empty
// folders given) in this order; returns the path.
std::string WriteDatabase(const std::string& path, const std::vector<Member>& members,
                          const std::vector<std::string>& emptyFolders = {});

// Builders of a few rolled sections (mm dimensions of the standards).
void Ipe80(int o);
void Ipe100(int o);
void Ipe200(int o);
void Hea200(int o);
void Upn200(int o);

// A temporary installation root with the user's profile folder below it
// ("user"), as the registry names it; the library is made on request, after
// the databases were written. The environment is restored at the end.
class Root {
public:
    Root();
    ~Root();
    std::string StandardPath() const { return dir.file("profil.yxw"); }
    std::string UserPath() const { return dir.file("user/userProfil.yxw"); }
    CStdProfile& Library();
    // What the start-up log got since the root was made.
    std::string Log() const;

    kostra::testing::TempDir dir;
    std::size_t m_logStart;

private:
    std::string m_oldRoot;
    bool m_hadRoot = false;
    std::unique_ptr<CStdProfile> m_library;
};

}  // namespace profiletest
