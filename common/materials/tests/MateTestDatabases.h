#pragma once
// Test side of the material handler: standard and user databases written from
// XML text into temporary folders, with the library's handler pointed at them
// for the length of a test.
#include <string>

#include "TempDir.h"

namespace matetest {

// One "Objekt" element: name, priority ("" for none), extra attributes and
// properties as "<Eigenschaft .../>" lines.
std::string Objekt(const std::string& name, const std::string& priority, const std::string& body,
                   const std::string& extra = "");
// One "Eigenschaft" element.
std::string Prop(const std::string& shortName, const std::string& value, const std::string& formula = "",
                 const std::string& unit = "");
// A database with one path Kategorie/Unterkategorie/Norm holding the body.
std::string Database(const std::string& category, const std::string& subcategory, const std::string& norm,
                     const std::string& body);

// Writes the two databases ("" writes no user file; a missing standard text
// leaves the file out) and reopens the handler's databases on them; the
// destructor restores the shipped standard database and a fresh user one.
class Databases {
public:
    Databases(const std::string& standardXml, const std::string& userXml);
    ~Databases();
    Databases(const Databases&) = delete;
    Databases& operator=(const Databases&) = delete;

    const kostra::testing::TempDir& root() const { return m_root; }
    const kostra::testing::TempDir& settings() const { return m_settings; }
    std::string userFile() const { return m_settings.file("user.material.dat"); }

private:
    kostra::testing::TempDir m_root;
    kostra::testing::TempDir m_settings;
    std::string m_oldRoot;
    std::string m_oldSettings;
};

// Reopens both databases of the library's handler from the current environment.
void ReopenHandler();

}  // namespace matetest
