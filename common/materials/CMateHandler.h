#pragma once
// The one way into the material databases: look-up of a material by category,
// subcategory, design-code name and object name, the name lists of each level
// in priority order, the import of materials found in position documents into
// the user database, and the start of the outside material editor.
#include <cstdio>
#include <string>
#include <vector>

#include "materials/CMateObj.h"
#include "qvdom/qvdom.h"
#include "system/UserDialogue.h"
#include "winsys/windef.h"

class CMateHandler {
public:
    // Opens both databases and writes the start-up log lines.
    CMateHandler();
    // Closes what is open; nothing is saved.
    ~CMateHandler();
    CMateHandler(const CMateHandler&) = delete;
    CMateHandler& operator=(const CMateHandler&) = delete;

    void OpenStandardDb(BOOL open);
    // Why the standard database is not open (missing, not a document, a
    // value that is no number with its line), naming its file; empty while
    // it is open.
    std::string StandardDatabaseProblem() const;
    void OpenUserDb(BOOL open);
    BOOL SetUserMode(BOOL mode);
    // The root of the standard (user 0) or the user database; 0 when it is not open.
    QVDOMHANDLE DatabaseRoot(BOOL user) const { return database(user); }
    // Counts the openings and closings of the databases: a result drawn from
    // them stands while it is unchanged (and neither document was changed).
    unsigned Generation() const { return m_generation; }

    // A copy of the material; empty (no values) when not found. The object
    // text may be rewritten to the EC2 steel name (MapSteelNameForEC2).
    CMateObj GetObject(const std::string& category, const std::string& subcategory, const std::string& norm,
                       std::string& object);
    CMateObj GetObject(const std::string& category, const std::string& subcategory, const std::string& norm,
                       const std::string& object);
    // Value text of one property of that material; empty when absent.
    std::string GetObjectValue(const std::string& category, const std::string& subcategory, const std::string& norm,
                               std::string& object, const std::string& shortName);
    std::string GetObjectValue(const std::string& category, const std::string& subcategory, const std::string& norm,
                               const std::string& object, const std::string& shortName);
    // TRUE when any property's "Wert01" reads as 0; FALSE also when not found.
    BOOL HasZeroValue(const std::string& category, const std::string& subcategory, const std::string& norm,
                      std::string& object);
    BOOL HasZeroValue(const std::string& category, const std::string& subcategory, const std::string& norm,
                      const std::string& object);

    // Name lists in priority order (a name's slot is its priority; names that
    // find their slot taken, or have a negative priority, follow at the end;
    // slots no name has stay empty). Each returns the list's size.
    int GetCategoryNames(std::vector<std::string>& names);
    int GetSubcategoryNames(const std::string& category, std::vector<std::string>& names);
    int GetNormNames(const std::string& category, const std::string& subcategory, std::vector<std::string>& names);
    int GetObjectNames(const std::string& category, const std::string& subcategory, const std::string& norm,
                       std::vector<std::string>& names);
    // The last object marked "default" of the level, else its first object; empty when none.
    std::string GetDefaultObjectName(const std::string& category, const std::string& subcategory,
                                     const std::string& norm);
    // Highest index of the default name in GetObjectNames; 0 when not listed.
    int GetDefaultObjectIndex(const std::string& category, const std::string& subcategory, const std::string& norm);

    // Level elements of the standard (user 0) or user database; 0 when not found.
    QVDOMHANDLE FindCategoryElement(const std::string& category, BOOL user);
    QVDOMHANDLE FindSubcategoryElement(const std::string& category, const std::string& subcategory, BOOL user);
    QVDOMHANDLE FindNormElement(const std::string& category, const std::string& subcategory, const std::string& norm,
                                BOOL user);
    // Creates the missing levels in the chosen database; nothing is saved.
    void EnsureNorm(const std::string& category, const std::string& subcategory, const std::string& norm, BOOL user);

    // Brings a material embedded in a position document into the user
    // database: a missing one after the user's Yes (or at once when silent),
    // a differing copy of a user material under the name "object(position)".
    // The questions and how the transfer went are said to the dialogue.
    void ImportObject(const std::string& category, const std::string& subcategory, const std::string& norm,
                      QVDOMHANDLE objectElement, BOOL silent, UserDialogue& dialogue);
    // Runs the material editor named by the setting "materialEditor" on the
    // object and waits for it, with both databases closed; reopens them
    // afterwards. Without a usable editor it tells the dialogue so and
    // changes nothing.
    void EditObject(const std::string& category, const std::string& subcategory, const std::string& norm,
                    std::string& object, UserDialogue& dialogue, BOOL mode = FALSE);
    void EditObject(const std::string& category, const std::string& subcategory, const std::string& norm,
                    const std::string& object, UserDialogue& dialogue, BOOL mode = FALSE);

    // Writes the hierarchy of mateHandler's databases as text; false when the
    // file cannot be created.
    static bool DumpToFile(const std::string& path);
    // Saves the document that holds the element; false when it cannot be written.
    static bool SaveElementDocument(QVDOMHANDLE element);

    // Registry key and value that name the material editor's program.
    static constexpr const char* kEditorKey = "software\\QVI\\Brenmolt";
    static constexpr const char* kEditorValue = "materialEditor";

private:
    QVDOMHANDLE database(BOOL user) const { return user ? m_databases[1] : m_databases[0]; }
    int placeLevelNames(int level, const std::string& category, const std::string& subcategory,
                        std::vector<std::string>& names);

    CMateObj m_cache;
    std::string m_cacheKey;
    QVDOMHANDLE m_databases[3] = {0, 0, 0};  // standard, user, end of list
    unsigned char m_userMode = 0;
    std::string m_standardProblem;  // why the last open of the standard database failed
    unsigned m_generation = 0;
};

// The material handler of this library, made while it loads.
extern CMateHandler mateHandler;

// "DIN 1045-I" (the name some callers use) becomes "DIN 1045-1", the
// databases' name; any other text stays.
void NormalizeNormName(std::string& norm);
// Reinforcing-steel names of DIN 1045-1 under EC2 and its German annex:
// "BSt 500 SA"/"BSt 500 MA" become "B500A", "BSt 500 SB"/"BSt 500 MB" "B500B".
void MapSteelNameForEC2(const std::string& category, const std::string& subcategory, const std::string& norm,
                        std::string& object);
// One line per "Eigenschaft" child of the element: short name, unit, value, translated name.
void DumpProperties(std::FILE* file, QVDOMHANDLE element, const std::string& indent);
