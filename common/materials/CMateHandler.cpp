/*
 * Looks up materials in two document trees, the standard database first and the user database
 * second, through four nested levels: category, subcategory, design code and object. Look-ups,
 * name lists and the import walk the root array m_databases, which ends at its first 0 entry. The
 * last look-up is kept in m_cache under a text key. Code that opens, closes or extends a database
 * clears that key, because the cached object refers to elements of the open documents. Import adds
 * copies of document materials to the user database, and the editor start closes both databases
 * while an outside program runs.
 */
#include "materials/CMateHandler.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "helpers/MaterialValues.h"
#include "lingora/lingora.h"
#include "qvmate/qvmate.h"
#include "system/CLogFile.h"
#include "system/FormatText.h"
#include "system/CRegistry.h"
#include "system/Folders.h"
#include "system/Process.h"
#include "winsys/paths.h"

// The constructor opens both databases and writes to the log, so that work happens during static
// initialisation. The order relative to globals of other source files is not fixed, so their
// constructors must not count on this object.
CMateHandler mateHandler;

namespace {

std::string translate(const std::string& text) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "MateHandler", text);
}

// Names in the dump are translated as the material editor shows them.
std::string translateName(const std::string& text) { return LINGORA_Translate("QVI Eingabe", "mate", "Kolvenit", text); }

// Fills a translated message with texts; the dictionary's text is never used
// as a printf format (see system/FormatText.h).
template <class... T>
std::string format(const std::string& pattern, const T&... args) {
    return FormatTextV(pattern, args...);
}

// Works on a copy, so the caller's design-code text stays as it was given while the tree is
// searched under the databases' spelling.
std::string workingNorm(const std::string& norm) {
    std::string n = norm;
    NormalizeNormName(n);
    return n;
}

// Calls f for every child of parent whose "Name" is the text, whatever its element name.
template <class F>
void forEachNamed(QVDOMHANDLE parent, const std::string& name, F&& f) {
    // Visits every sibling of that name, not just the first, so levels that occur twice in a
    // database are read as if they were one. The next sibling is looked up from c after f returns,
    // so f must not delete the element it is given.
    for (QVDOMHANDLE c = QVDOM_FindFirstChildWithAttr(parent, "Name", name); c;
         c = QVDOM_FindNextChildWithAttr(c, "Name", name))
        f(c);
}

// Selects by element name, where forEachNamed selects by the "Name" attribute. Here too f must
// leave its element in place, since the walk continues from it.
template <class F>
void forEachChild(QVDOMHANDLE parent, const char* element, F&& f) {
    for (QVDOMHANDLE c = QVDOM_FindFirstChild(parent, element); c; c = QVDOM_FindNextChild(c, element)) f(c);
}

// Level lists hold at most this many slots; a larger priority follows at the end.
constexpr int kMaxPrioritySlots = 10000;

// Places names at their priority slots; a name whose slot is taken, or whose
// priority is negative, follows after the slots.
std::vector<std::string> placeByPriority(const StringHashMap<int>& priorities, int slots) {
    // Example with slots = 3 and the priorities A=0, B=2, C=2, D=-1, visited in that order: A and
    // B take slots 0 and 2, slot 1 stays empty, C and D are appended. The result is A, "", B, C,
    // D, so the list can be longer than slots.
    std::vector<std::string> names(static_cast<std::size_t>(slots));
    // A separate flag is needed because an empty text in names cannot tell a free slot from one
    // taken by an element whose name is empty.
    std::vector<bool> taken(names.size(), false);
    priorities.ForEach([&](const std::string& name, int p) {
        if (p >= 0 && p < slots && !taken[static_cast<std::size_t>(p)]) {
            names[static_cast<std::size_t>(p)] = name;
            taken[static_cast<std::size_t>(p)] = true;
        } else {
            // Appending may reallocate names, which does no harm because slots are reached by
            // index. The range test uses slots and not names.size(), so appended names are never
            // overwritten.
            names.push_back(name);
        }
    });
    return names;
}

// Cuts the folder and the last extension: "D:\Proj\Pos 1.2.abc" gives "Pos 1.2". Only the part
// after the last separator is searched for a dot, so a dot in a folder name does not matter.
std::string baseNameOf(const std::string& path) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < path.size(); ++i)
        if (win::IsPathSeparator(path[i])) start = i + 1;
    std::string base = path.substr(start);
    const std::size_t dot = base.rfind('.');
    if (dot != std::string::npos) base.resize(dot);
    return base;
}


}  // namespace

// Lifecycle.

CMateHandler::CMateHandler() {
    CLogFile log = StartupLog();
    log.AppendLine("CMateHandler():110");
    OpenStandardDb(TRUE);
    // A database that fails to open does not stop construction. The handler then exists with a
    // root of 0, and look-ups find nothing there.
    if (!m_databases[0]) log.AppendLine(("CMateHandler(): no standard material database: " + qvmate::LastError()).c_str());
    log.AppendLine("CMateHandler():115");
    OpenUserDb(TRUE);
    if (!m_databases[1]) log.AppendLine(("CMateHandler(): no user material database: " + qvmate::LastError()).c_str());
    log.AppendLine("CMateHandler():117");
}

CMateHandler::~CMateHandler() {
    if (m_databases[0]) QVMATE_Close(m_databases[0]);
    // In user mode the close call is made even when the root is 0, as in OpenUserDb and
    // EditObject. Keep the three places alike.
    if (m_databases[1] || m_userMode) QVMATE_Close(m_databases[1]);
    m_databases[0] = m_databases[1] = 0;
    m_cacheKey.clear();
}

// Returns early when the database is already in the wanted state, so a repeated call neither drops
// the cache nor raises the generation that callers compare.
void CMateHandler::OpenStandardDb(BOOL open) {
    if (open) {
        if (m_databases[0]) return;
        m_databases[0] = QVMATE_OpenStandard();
        // Fetched right after the attempt, before another database call can replace the error
        // text. A successful open empties the stored reason again.
        m_standardProblem = m_databases[0] ? std::string() : qvmate::LastError();
    } else {
        if (!m_databases[0]) return;
        QVMATE_Close(m_databases[0]);
        m_databases[0] = 0;
    }
    m_cacheKey.clear();
    ++m_generation;
}

// Without user mode this acts only on a change of state, like OpenStandardDb. In user mode each
// call closes and, when asked, opens anew, so handles taken from the user database before the call
// must not be used after it.
void CMateHandler::OpenUserDb(BOOL open) {
    if (m_userMode) {
        QVMATE_Close(m_databases[1]);
        m_databases[1] = open ? QVMATE_OpenUser(m_userMode) : 0;
    } else if (open) {
        if (m_databases[1]) return;
        m_databases[1] = QVMATE_OpenUser(0);
    } else {
        if (!m_databases[1]) return;
        QVMATE_Close(m_databases[1]);
        m_databases[1] = 0;
    }
    m_cacheKey.clear();
    ++m_generation;
}

// Only stores the mode as 0 or 1. The database that is open now stays as it is; the next
// OpenUserDb call passes the new mode on.
BOOL CMateHandler::SetUserMode(BOOL mode) {
    m_userMode = mode ? 1 : 0;
    return m_userMode;
}

// Look-up.

CMateObj CMateHandler::GetObject(const std::string& category, const std::string& subcategory,
                                 const std::string& norm, std::string& object) {
    // Two spellings are in play: the tree is searched under the normalised design code, while the
    // steel mapping and the cache key use the text as given. "DIN 1045-I" and "DIN 1045-1"
    // therefore find the same element under different keys.
    const std::string working = workingNorm(norm);
    // Must come before the key is built. Otherwise the key would hold the old steel name, and a
    // hit in the cache would return without rewriting the caller's text.
    MapSteelNameForEC2(category, subcategory, norm, object);
    const std::string key = category + "\\" + subcategory + "\\" + norm + "\\" + object;
    // A real key contains at least its three backslashes, so an empty m_cacheKey can stand for
    // "nothing cached".
    if (!m_cacheKey.empty() && key == m_cacheKey) return m_cache;

    QVDOMHANDLE found = 0;
    int user = 0;
    // The user database is consulted only when the standard one did not have the object, so a
    // standard material hides a user material of the same name. The walk needs no count because
    // the third array entry stays 0.
    for (int d = 0; m_databases[d] && !found; ++d) {
        QVDOMHANDLE result = 0;
        forEachNamed(m_databases[d], category, [&](QVDOMHANDLE c) {
            forEachNamed(c, subcategory, [&](QVDOMHANDLE s) {
                forEachNamed(s, working, [&](QVDOMHANDLE n) {
                    user = d == 1 ? 1 : 0;
                    // Assigned on every matching design-code level, so when a database holds that
                    // level twice, the last one decides the result.
                    result = QVDOM_FindFirstChildWithAttr(n, "Name", object);
                });
            });
        });
        found = result;
    }
    // A miss is cached too, as an object built from element 0. Code that adds the missing material
    // must clear m_cacheKey, as ImportObject does, or the next look-up would still report it
    // missing.
    m_cache = CMateObj(found, user);
    m_cacheKey = key;
    return m_cache;
}

// Chosen for constant names. The look-up runs on a copy, so a rewrite to the EC2 steel name does
// not reach the caller; pass a non-const string to receive it.
CMateObj CMateHandler::GetObject(const std::string& category, const std::string& subcategory,
                                 const std::string& norm, const std::string& object) {
    std::string copy = object;
    return GetObject(category, subcategory, norm, copy);
}

std::string CMateHandler::GetObjectValue(const std::string& category, const std::string& subcategory,
                                         const std::string& norm, std::string& object, const std::string& shortName) {
    return GetObject(category, subcategory, norm, object).GetValue(shortName);
}

std::string CMateHandler::GetObjectValue(const std::string& category, const std::string& subcategory,
                                         const std::string& norm, const std::string& object,
                                         const std::string& shortName) {
    std::string copy = object;
    return GetObjectValue(category, subcategory, norm, copy, shortName);
}

BOOL CMateHandler::HasZeroValue(const std::string& category, const std::string& subcategory, const std::string& norm,
                                std::string& object) {
    const CMateObj obj = GetObject(category, subcategory, norm, object);
    // Separates "not found" from "has no zero": both give FALSE, so a caller that must tell them
    // apart has to call GetObject itself.
    if (obj.values.Empty()) return FALSE;
    for (const QVDOMHANDLE p : obj.properties)
        if (MaterialNumber(QVDOM_GetString(p, "Wert01")) == 0.0) return TRUE;
    return FALSE;
}

BOOL CMateHandler::HasZeroValue(const std::string& category, const std::string& subcategory, const std::string& norm,
                                const std::string& object) {
    std::string copy = object;
    return HasZeroValue(category, subcategory, norm, copy);
}

// Name lists.

int CMateHandler::placeLevelNames(int level, const std::string& category, const std::string& subcategory,
                                  std::vector<std::string>& names) {
    // Serves three levels: 0 lists categories, 1 the subcategories of a category, 2 the design
    // codes of a subcategory. Names from both databases go into one map, so a name present in both
    // appears once.
    StringHashMap<int> priorities;
    int largest = 0;
    bool visited = false;
    auto visit = [&](QVDOMHANDLE e) {
        visited = true;
        const int p = QVDOM_GetInt32(e, "Prioritaet");
        const std::string name = QVDOM_GetString(e, "Name");
        // The first database that names a level decides its priority.
        if (!priorities.Contains(name)) priorities[name] = p;
        // A priority beyond any list's length is no slot: it follows at the
        // end like a negative one (10^9 asked for a list of 10^9 names).
        if (p > largest && p < kMaxPrioritySlots) largest = p;
    };
    for (int d = 0; m_databases[d]; ++d) {
        const QVDOMHANDLE root = m_databases[d];
        if (level == 0) {
            forEachChild(root, "Kategorie", visit);
        } else {
            forEachNamed(root, category, [&](QVDOMHANDLE c) {
                if (level == 1)
                    forEachChild(c, "Unterkategorie", visit);
                else
                    forEachNamed(c, subcategory, [&](QVDOMHANDLE s) { forEachChild(s, "Norm", visit); });
            });
        }
    }
    // With nothing visited, largest is still 0 and would ask for one slot, giving a list with a
    // single empty name. The visited flag turns that case into an empty list.
    names = visited ? placeByPriority(priorities, largest + 1) : std::vector<std::string>();
    return static_cast<int>(names.size());
}

int CMateHandler::GetCategoryNames(std::vector<std::string>& names) { return placeLevelNames(0, {}, {}, names); }

int CMateHandler::GetSubcategoryNames(const std::string& category, std::vector<std::string>& names) {
    return placeLevelNames(1, category, {}, names);
}

int CMateHandler::GetNormNames(const std::string& category, const std::string& subcategory,
                               std::vector<std::string>& names) {
    return placeLevelNames(2, category, subcategory, names);
}

// Differs from placeLevelNames in two ways: an object without a priority gets a slot, and a name
// met again takes the priority of its last visit, so the user database overrides the standard one.
int CMateHandler::GetObjectNames(const std::string& category, const std::string& subcategory,
                                 const std::string& norm, std::vector<std::string>& names) {
    const std::string working = workingNorm(norm);
    StringHashMap<int> priorities;
    int count = 0;
    for (int d = 0; m_databases[d]; ++d) {
        forEachNamed(m_databases[d], category, [&](QVDOMHANDLE c) {
            forEachNamed(c, subcategory, [&](QVDOMHANDLE s) {
                forEachNamed(s, working, [&](QVDOMHANDLE n) {
                    forEachChild(n, "Objekt", [&](QVDOMHANDLE o) {
                        // Without "Prioritaet" an object takes the next free slot.
                        const int p = QVDOM_GetString(o, "Prioritaet").empty()
                                          ? count
                                          : QVDOM_GetInt32(o, "Prioritaet");
                        priorities[QVDOM_GetString(o, "Name")] = p;  // the last visit wins
                        // count is one past the highest slot used so far. Example: an object
                        // without priority gets 0 (count 1), the next has priority 4 (count 5),
                        // and another without priority gets 5 (count 6); slots 1 to 3 stay empty
                        // unless later objects claim them. Priorities from kMaxPrioritySlots on do
                        // not raise count, so they end up behind the slots.
                        if (p >= count && p < kMaxPrioritySlots) count = p + 1;
                    });
                });
            });
        });
    }
    names = placeByPriority(priorities, count);
    return static_cast<int>(names.size());
}

// Goes through both databases in order. The first object serves as a stand-by, and every object
// marked default replaces what was chosen before, so a mark in the user database beats one in the
// standard database.
std::string CMateHandler::GetDefaultObjectName(const std::string& category, const std::string& subcategory,
                                               const std::string& norm) {
    const std::string working = workingNorm(norm);
    std::string result;
    for (int d = 0; m_databases[d]; ++d) {
        forEachNamed(m_databases[d], category, [&](QVDOMHANDLE c) {
            forEachNamed(c, subcategory, [&](QVDOMHANDLE s) {
                forEachNamed(s, working, [&](QVDOMHANDLE n) {
                    forEachChild(n, "Objekt", [&](QVDOMHANDLE o) {
                        if (QVDOM_GetInt(o, "default") != 0 || result.empty()) result = QVDOM_GetString(o, "Name");
                    });
                });
            });
        });
    }
    return result;
}

// Searches the list from its end. A result of 0 can also mean that the list is empty, so check its
// size before using the index.
int CMateHandler::GetDefaultObjectIndex(const std::string& category, const std::string& subcategory,
                                        const std::string& norm) {
    std::vector<std::string> names;
    GetObjectNames(category, subcategory, norm, names);
    const std::string def = GetDefaultObjectName(category, subcategory, norm);
    for (int i = static_cast<int>(names.size()) - 1; i >= 0; --i)
        if (names[static_cast<std::size_t>(i)] == def) return i;
    return 0;
}

// Levels.

QVDOMHANDLE CMateHandler::FindCategoryElement(const std::string& category, BOOL user) {
    return QVDOM_FindFirstChildWithAttr(database(user), "Name", category);
}

QVDOMHANDLE CMateHandler::FindSubcategoryElement(const std::string& category, const std::string& subcategory,
                                                 BOOL user) {
    return QVDOM_FindFirstChildWithAttr(FindCategoryElement(category, user), "Name", subcategory);
}

// Descends through the category and subcategory look-ups and takes the first match on each level,
// whereas GetObject visits every element of the same name. Only the chosen database is searched.
QVDOMHANDLE CMateHandler::FindNormElement(const std::string& category, const std::string& subcategory,
                                          const std::string& norm, BOOL user) {
    return QVDOM_FindFirstChildWithAttr(FindSubcategoryElement(category, subcategory, user), "Name",
                                        workingNorm(norm));
}

// Works from the top down, because each new element needs its parent. Existing levels are reused,
// so a second call adds nothing; without an open database the call does nothing.
void CMateHandler::EnsureNorm(const std::string& category, const std::string& subcategory, const std::string& norm,
                              BOOL user) {
    const QVDOMHANDLE root = database(user);
    if (!root) return;
    QVDOMHANDLE c = FindCategoryElement(category, user);
    if (!c) {
        c = QVDOM_AddChildElement(root, "Kategorie");
        QVDOM_SetString(c, "Name", category);
    }
    QVDOMHANDLE s = QVDOM_FindFirstChildWithAttr(c, "Name", subcategory);
    if (!s) {
        s = QVDOM_AddChildElement(c, "Unterkategorie");
        QVDOM_SetString(s, "Name", subcategory);
    }
    // The new level gets the normalised name. Stored as "DIN 1045-I" it would not be found again,
    // since the look-ups search for "DIN 1045-1".
    if (!FindNormElement(category, subcategory, norm, user))
        QVDOM_SetString(QVDOM_AddChildElement(s, "Norm"), "Name", workingNorm(norm));
}

// Import and editor.

void CMateHandler::ImportObject(const std::string& category, const std::string& subcategory,
                                const std::string& norm, QVDOMHANDLE objectElement, BOOL silent,
                                UserDialogue& dialogue) {
    const std::string working = workingNorm(norm);
    std::string object = QVDOM_GetString(objectElement, "Name");
    // Passes the modifiable text, so under EC2 an old steel name is searched, and shown in the
    // questions, as its new one. The document's element itself keeps its name here.
    const CMateObj found = GetObject(category, subcategory, working, object);

    // Adds a copy of the document's object under the design-code level of the
    // user database; 0 when the user database cannot take it.
    auto addCopy = [&]() -> QVDOMHANDLE {
        EnsureNorm(category, subcategory, working, TRUE);
        const QVDOMHANDLE o = QVDOM_AddChildElement(FindNormElement(category, subcategory, working, TRUE), "Objekt");
        if (!o || !QVDOM_CloneElementTree(objectElement, o)) {
            // Removes the element that was added but not filled, so that a failed copy leaves no
            // empty object behind.
            QVDOM_DeleteElement(o);
            return 0;
        }
        return o;
    };
    // Tells how the transfer went; a copy that did not reach the file is no success.
    auto report = [&](const std::string& name, bool saved) {
        const std::string text = saved ? "'%s / %s / %s /%s' übertragen."
                                       : "'%s / %s / %s /%s' konnte nicht in die Benutzerdatenbank übertragen werden.";
        dialogue.Tell(format(translate(text), category, subcategory, working, name),
                      saved ? UserDialogue::Tone::Plain : UserDialogue::Tone::Exclamation);
    };

    if (found.values.Empty()) {
        const std::string question = format(translate("Der Eintrag in der Materialdatei\n\n%s / %s / %s / %s\n\n"
                                                      "wurde nicht gefunden! Soll dieser\n"
                                                      "in der Benutzerdatenbank angelegt werden?"),
                                            category, subcategory, working, object);
        // Nothing enters the user database before the user agreed.
        if (!silent && !dialogue.Ask(question)) return;
        const QVDOMHANDLE added = addCopy();
        // The look-up at the top has just cached this material as missing; without clearing the
        // key the new copy would stay invisible to GetObject.
        m_cacheKey.clear();
        // Both the copy and the save must succeed for the success message. A silent import ends
        // with the copy in the open user database; it is neither saved nor reported here.
        if (!silent) report(object, added && SaveElementDocument(added));
        return;
    }
    // A material found in the standard database is accepted without comparing values. Only user
    // materials are checked against the document.
    if (!found.bUser) return;

    bool differs = false;
    for (const QVDOMHANDLE p : found.properties) {
        // Properties are paired by short name, not by position, so a different order is no
        // difference. The walk covers the database's properties; one that only the document has is
        // not noticed.
        const QVDOMHANDLE q = QVDOM_FindFirstChildWithAttr(objectElement, "Kurzname", QVDOM_GetString(p, "Kurzname"));
        unsigned char a[16] = {};
        unsigned char b[16] = {};
        QVDOM_GetFingerPrint(p, a);
        QVDOM_GetFingerPrint(q, b);
        // Compares the 16-byte fingerprints of the two property elements instead of their values
        // one by one. The first mismatch settles the question.
        if (std::memcmp(a, b, sizeof a) != 0) {
            differs = true;
            break;
        }
    }
    // A silent import leaves both the user material and the document as they are, even when their
    // values differ.
    if (!differs || silent) return;
    const std::string question = format(translate("Der Eintrag in der Materialdatei\n\n%s / %s / %s / %s\n\n"
                                                  "wurde mitunterschiedlichen Werten gefunden.\n"
                                                  "Soll eine Kopie in der Benutzerdatenbank angelegt werden?"),
                                        category, subcategory, working, object);
    if (!dialogue.Ask(question)) return;
    // The position's file name makes the copy distinguishable: object "C30/37" from a document
    // "Pos 12.abc" becomes "C30/37(Pos 12)".
    const std::string newName =
        object + "(" + baseNameOf(QVDOM_GetCompleteFileName(QVDOM_GetDocument(objectElement))) + ")";
    const QVDOMHANDLE added = addCopy();
    // The clone brings the document's name with it, so the new name has to be set after copying
    // and before saving.
    if (added) QVDOM_SetString(added, "Name", newName);
    // The position is pointed at the copy only once the copy is in the file.
    if (!added || !SaveElementDocument(added)) {
        // Takes the unsaved copy out of the open database again, so that memory does not show a
        // material that the file lacks.
        QVDOM_DeleteElement(added);
        report(newName, false);
        return;
    }
    // Changes the position document in memory only; saving it is left to the caller.
    QVDOM_SetString(objectElement, "Name", newName);
    report(newName, true);
}

void CMateHandler::EditObject(const std::string& category, const std::string& subcategory, const std::string& norm,
                              std::string& object, UserDialogue& dialogue, BOOL mode) {
    const std::string working = workingNorm(norm);
    // Happens before the editor setting is read, so the caller's object name may be rewritten even
    // when no editor is started.
    MapSteelNameForEC2(category, subcategory, norm, object);
    const std::string program = GetConfiguredProgram(CMateHandler::kEditorKey, CMateHandler::kEditorValue);
    if (program.empty()) {
        dialogue.Tell(format(translate("Es ist kein Materialeditor eingerichtet.\n\n"
                                       "Der Einstellungswert \"%s\" unter \"%s\" muss das Programm "
                                       "mit vollständigem Pfad nennen."),
                             std::string(kEditorValue), std::string(kEditorKey)),
                      UserDialogue::Tone::Information);
        return;
    }
    // The databases closed and reopened are those of the library's handler.
    CMateHandler& h = mateHandler;
    // The states are noted before closing, so that a database which was not open before the call
    // is not opened by it.
    const bool standardOpen = h.m_databases[0] != 0;
    const bool userOpen = h.m_databases[1] != 0;
    // Each value is an argument of its own: names from documents never reach a shell.
    std::vector<std::string> arguments = {program, "kat=" + category, "ukat=" + subcategory, "norm=" + working,
                                          "objekt=" + object};
    if (mode) arguments.push_back("qviMode");

    // The editor writes the database files, so both are closed meanwhile.
    if (h.m_databases[0]) {
        QVMATE_Close(h.m_databases[0]);
        h.m_databases[0] = 0;
    }
    if (h.m_databases[1] || h.m_userMode) {
        QVMATE_Close(h.m_databases[1]);
        h.m_databases[1] = 0;
    }
    // The cached object still refers to elements of the documents just closed, so its key must go
    // before anything can look it up. The higher generation tells holders of derived results the
    // same.
    h.m_cacheKey.clear();
    ++h.m_generation;
    // Blocks until the editor has ended. Reopening earlier would read the files before the user's
    // changes are in them.
    RunProcessAndWait(CommandLineOf(arguments).c_str(), SW_SHOWNORMAL);
    if (standardOpen) {
        h.m_databases[0] = QVMATE_OpenStandard();
        h.m_cacheKey.clear();
        ++h.m_generation;
    }
    // In user mode this closes and reopens even from a root of 0; otherwise it opens the database
    // only if it was open before.
    h.OpenUserDb(userOpen ? TRUE : FALSE);
}

void CMateHandler::EditObject(const std::string& category, const std::string& subcategory, const std::string& norm,
                              const std::string& object, UserDialogue& dialogue, BOOL mode) {
    std::string copy = object;
    EditObject(category, subcategory, norm, copy, dialogue, mode);
}

// Dump.

bool CMateHandler::DumpToFile(const std::string& path) {
    // The method is static and always reads the global handler, whichever object the caller works
    // with.
    CMateHandler& h = mateHandler;
    std::vector<std::string> categories;
    h.GetCategoryNames(categories);
    std::FILE* f = std::fopen(win::ToNativePath(path).c_str(), "w");
    if (!f) return false;
    for (const std::string& cat : categories) {
        std::fprintf(f, "\nKategorie: %s\n", translateName(cat).c_str());
        // The names come from both databases, but the properties of the three upper levels are
        // read from the standard one only. Objects go through GetObject and can come from either.
        DumpProperties(f, h.FindCategoryElement(cat, FALSE), "\t");
        std::vector<std::string> subs;
        h.GetSubcategoryNames(cat, subs);
        for (const std::string& sub : subs) {
            std::fprintf(f, "\n\tUnterkategorie: %s\n", translateName(sub).c_str());
            DumpProperties(f, h.FindSubcategoryElement(cat, sub, FALSE), "\t\t");
            std::vector<std::string> norms;
            h.GetNormNames(cat, sub, norms);
            for (const std::string& norm : norms) {
                std::fprintf(f, "\n\t\tNorm: %s\n", translateName(norm).c_str());
                DumpProperties(f, h.FindNormElement(cat, sub, norm, FALSE), "\t\t\t");
                std::vector<std::string> objects;
                h.GetObjectNames(cat, sub, norm, objects);
                for (const std::string& name : objects) {
                    std::fprintf(f, "\n\t\t\tObjekt: %s\n", name.c_str());
                    DumpProperties(f, h.GetObject(cat, sub, norm, name).element, "\t\t\t\t");
                }
            }
        }
    }
    // Output is buffered, so a full disk may show up only when closing. The result of fclose is
    // therefore part of the success value.
    return std::fclose(f) == 0;
}

bool CMateHandler::SaveElementDocument(QVDOMHANDLE element) {
    // Only a return of exactly 1 counts as saved. The whole document that holds the element is
    // written, including other changes not yet saved.
    return QVDOM_SaveDoc(QVDOM_GetDocument(element)) == 1;
}

// Free functions.

void NormalizeNormName(std::string& norm) {
    // Index 9 is the last character of the ten-character name, the letter I, which becomes the
    // digit 1. The full comparison before it guarantees that the index exists.
    if (norm == "DIN 1045-I") norm[9] = '1';
}

void MapSteelNameForEC2(const std::string& category, const std::string& subcategory, const std::string& norm,
                        std::string& object) {
    // The design code is compared exactly as given, so other spellings of EC2 leave the name
    // alone. A name already mapped, such as "B500A", matches neither rule below, so repeated calls
    // change nothing more.
    if (category != "Stahl" || subcategory != "Betonstahl" || (norm != "EC2" && norm != "EC2 NA (DE)")) return;
    if (object == "BSt 500 SA" || object == "BSt 500 MA") object = "B500A";
    if (object == "BSt 500 SB" || object == "BSt 500 MB") object = "B500B";
}

void DumpProperties(std::FILE* file, QVDOMHANDLE element, const std::string& indent) {
    forEachChild(element, "Eigenschaft", [&](QVDOMHANDLE p) {
        // The widths are minimums: shorter texts are padded to keep the columns aligned, longer
        // ones are printed in full and push the rest of the line to the right.
        std::fprintf(file, "%s%-15s\t[%10s]\t= %-15s\t%s\n", indent.c_str(), QVDOM_GetString(p, "Kurzname").c_str(),
                     QVDOM_GetString(p, "Einheit").c_str(), QVDOM_GetString(p, "Wert01").c_str(),
                     translateName(QVDOM_GetString(p, "Name")).c_str());
    });
}

std::string CMateHandler::StandardDatabaseProblem() const {
    // The stored reason can be empty although the database is closed, for instance after
    // OpenStandardDb(FALSE) following a successful open. The general sentence with the path covers
    // that case, so a closed database always yields a text.
    if (m_databases[0]) return {};
    return m_standardProblem.empty() ? "Die Materialdatenbank " + qvmate::StandardDatabasePath() + " ist nicht geöffnet."
                                     : m_standardProblem;
}
