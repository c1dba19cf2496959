/*
 * Keeps cross-section objects and databases of them behind integer handles, and answers for their
 * lines, section values and drawings. All of it lives in one process-wide state. Lines reach an
 * object one by one or as a copy from a database; the first query after a change runs the
 * analysis, and later queries read the stored result. Databases are edited in memory only, and
 * reach the disk as a tab-separated text when they are saved. Handles that are not known give an
 * error value, mostly -1, instead of a crash.
 */
#include "orv/orv.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <strings.h>

#include "draw/CDC.h"
#include "orv/OrvSection.h"
#include "winsys/paths.h"
#include "winsys/savefile.h"

namespace {

// The analysis sees only the line itself; group and parameter are carried along for the caller and
// the database file.
struct LineRec {
    ORVdefWLine line;
    std::string group;
    int param = 0;
};

// Whatever changes a line's geometry must clear fresh, or queries go on answering from the old
// result.
struct Object {
    std::vector<LineRec> lines;
    bool fresh = false;  // analysis matches the lines
    orv::detail::SectionResult result;
};

// For a folder this is only its entry in the parent's listing, with lines left empty; its contents
// stand in the Folder with the matching path.
struct Member {
    std::string name;
    bool folder = false;
    std::vector<LineRec> lines;  // an object's definition
};

// Folders form a flat list keyed by full path, not a tree. Each one below the root is thus held
// twice, here and as a Member of its parent, and both must be added together.
struct Folder {
    std::string path;  // "" for the root, else "\A\B"
    std::vector<Member> members;
};

struct Database {
    std::string path;  // as given to ORV_DB_Open
    std::vector<Folder> folders;
    // Place of the one folder walk a database can have at a time. It is kept as path and index,
    // not as a pointer, because the folder array may move between calls.
    std::string iterFolder;
    std::size_t iterIndex = 0;
};

// Handles start at 1 and are not used again after a delete, so an old handle cannot come to mean a
// newer object.
struct State {
    std::map<int, Object> objects;
    std::map<int, Database> databases;
    int nextObject = 1;
    int nextDatabase = 1;
    // Written only by ORV_DB_Open: set when it fails, cleared when it succeeds.
    std::string lastError;
    std::map<std::string, int> failures;
    std::vector<orv::test::DrawnSection> drawn;
    CDC* device = nullptr;
};

// Never destroyed: module libraries close their databases from their own
// static destructors, which may run after this library's.
State& state() {
    static State* s = new State;
    return *s;
}

// Uses up one planned failure per call. After a count of 2 the next two calls answer true and the
// third false.
bool shouldFail(const char* operation) {
    auto& f = state().failures;
    auto it = f.find(operation);
    if (it == f.end() || it->second <= 0) return false;
    --it->second;
    return true;
}

// Serves both names and whole folder paths, so "\A\b" and "\a\B" are the same folder.
bool sameName(const std::string& a, const std::string& b) { return ::strcasecmp(a.c_str(), b.c_str()) == 0; }

// "\A\B\name" or "A\B\name" into its levels; empty levels are dropped.
// The names of a path's levels. A name never ends in a carriage return: in
// the database file it would stand before the line end and be taken for part
// of it, so the name would not read back equal.
std::vector<std::string> levels(const char* path) {
    std::vector<std::string> out;
    std::string cur;
    auto finish = [&] {
        while (!cur.empty() && cur.back() == '\r') cur.pop_back();
        if (!cur.empty()) out.push_back(cur);
        cur.clear();
    };
    // A null path counts as an empty one and yields no levels, which the callers take as the root.
    for (const char* p = path ? path : ""; *p; ++p) {
        if (*p == '\\')
            finish();
        else
            cur += *p;
    }
    // The last level has no backslash after it, so it is closed here.
    finish();
    return out;
}

// The levels A, B, C with count 2 give "\A\B"; count 0 gives "", the key of the root folder.
std::string joinLevels(const std::vector<std::string>& parts, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out += "\\" + parts[i];
    return out;
}

// The pointer goes into the folder array and holds only until a folder is added.
Folder* findFolder(Database& db, const std::string& path) {
    for (Folder& f : db.folders)
        if (sameName(f.path, path)) return &f;
    return nullptr;
}

// Walks down from the root and creates the levels that do not exist yet. Callers that add an
// object pass one level less than they have, so that its own name does not become a folder.
Folder& makeFolder(Database& db, const std::vector<std::string>& parts, std::size_t count) {
    Folder* parent = findFolder(db, "");
    if (!parent) {
        db.folders.push_back(Folder{"", {}});
        parent = &db.folders.back();
    }
    for (std::size_t i = 1; i <= count; ++i) {
        if (Folder* f = findFolder(db, joinLevels(parts, i))) {
            parent = f;
            continue;
        }
        // Names are found regardless of case: a new folder's path goes on
        // from its parent's path as that is stored, so that the folder is
        // written under the parent it belongs to.
        const std::string path = parent->path + "\\" + parts[i - 1];
        parent->members.push_back(Member{parts[i - 1], true, {}});
        // This may move the folder array and leave parent dangling. So the path is built and the
        // parent's entry added before it, and parent is set anew after it.
        db.folders.push_back(Folder{path, {}});
        parent = &db.folders.back();
    }
    return *parent;
}

// Folders are skipped in the comparison, so a folder and an object of the same name can stand side
// by side. The pointer holds until the folder's member list changes.
Member* findObject(Database& db, const char* memberPath, Folder** folderOut = nullptr) {
    const std::vector<std::string> parts = levels(memberPath);
    if (parts.empty()) return nullptr;
    Folder* f = findFolder(db, joinLevels(parts, parts.size() - 1));
    if (!f) return nullptr;
    if (folderOut) *folderOut = f;
    for (Member& m : f->members)
        if (!m.folder && sameName(m.name, parts.back())) return &m;
    return nullptr;
}

Database* database(int db) {
    auto it = state().databases.find(db);
    return it == state().databases.end() ? nullptr : &it->second;
}

Object* object(int handle) {
    auto it = state().objects.find(handle);
    return it == state().objects.end() ? nullptr : &it->second;
}

// Runs the analysis at most once per change. An invalid result is stored as well, so callers have
// to look at valid themselves. The reference points into the object and changes with its next
// analysis.
const orv::detail::SectionResult& analysis(Object& o) {
    if (!o.fresh) {
        std::vector<ORVdefWLine> lines;
        for (const LineRec& l : o.lines) lines.push_back(l.line);
        o.result = orv::detail::AnalyseSection(lines);
        o.fresh = true;
    }
    return o.result;
}

// Cuts the name to fit and always ends it with a zero byte. The size must be at least 1, as size -
// 1 would wrap round at 0.
void copyName(char* dst, std::size_t size, const std::string& name) {
    const std::size_t n = std::min(name.size(), size - 1);
    std::memcpy(dst, name.data(), n);
    dst[n] = '\0';
}

// The file format: a header line, then one record per line, fields
// separated by tabs. "F" names a folder, "O" an object by its member path,
// "L" one wall line of the object before it (type, ten numbers, the line
// parameter, the line group).
constexpr const char* kHeader = "ORV-DB 1";

std::string format(double v) {
    char buf[32];
    // 17 significant digits bring every finite double back unchanged on reading. The longest such
    // text has 24 characters, so the buffer is large enough.
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// Empty fields are kept, also at the end: a wall line without a group still splits into the 14
// fields that the parser asks for.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> f;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        f.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return f;
}

bool readNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // The whole field must be a number: "12x" is refused, and so are infinities, NaN and values
    // too large for a double.
    return end && *end == '\0' && std::isfinite(out);
}

// Stops at the first bad line and reports its number; db is then half filled, and the caller has
// to drop it.
bool parseDatabase(const std::string& bytes, Database& db, std::string& error) {
    std::istringstream in(bytes);
    std::string line;
    int number = 0;
    // The object that "L" records belong to. It points into a member list, so each "F" or "O"
    // record, which may make such a list grow, resets it.
    Member* current = nullptr;
    db.folders.clear();
    db.folders.push_back(Folder{"", {}});
    while (std::getline(in, line)) {
        ++number;
        // Files with CR LF line ends are read as well, since getline removes only the LF.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (number == 1) {
            if (line != kHeader) {
                error = "not a cross-section database";
                return false;
            }
            continue;
        }
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> f = splitTabs(line);
        const std::string where = "line " + std::to_string(number) + ": ";
        if (f[0] == "F" && f.size() == 2) {
            const std::vector<std::string> parts = levels(f[1].c_str());
            makeFolder(db, parts, parts.size());
            current = nullptr;
        } else if (f[0] == "O" && f.size() == 2) {
            const std::vector<std::string> parts = levels(f[1].c_str());
            // 35 characters plus the closing zero fill the 36-byte name buffers of the interface.
            if (parts.empty() || parts.back().size() > 35) {
                error = where + "bad object name";
                return false;
            }
            Folder* folder = findFolder(db, joinLevels(parts, parts.size() - 1));
            if (!folder) {
                error = where + "object outside a known folder";
                return false;
            }
            folder->members.push_back(Member{parts.back(), false, {}});
            current = &folder->members.back();
        } else if (f[0] == "L" && f.size() == 14 && current) {
            LineRec r;
            double n[11];
            for (int i = 0; i < 11; ++i)
                if (!readNumber(f[static_cast<std::size_t>(i + 1)], n[i])) {
                    error = where + "bad number";
                    return false;
                }
            // The range is tested first, because converting a double outside the range of int is
            // undefined. The last test refuses fractions such as 2.5.
            if (n[0] < 0 || n[0] > 255 || n[0] != static_cast<int>(n[0])) {
                error = where + "bad line type";
                return false;
            }
            r.line.type = static_cast<std::uint8_t>(n[0]);
            // This order must match the one in which writeDatabase puts out the ten numbers.
            double* dst[10] = {&r.line.y1, &r.line.z1, &r.line.y2, &r.line.z2, &r.line.t1,
                               &r.line.t2, &r.line.r0, &r.line.r1, &r.line.r2, &r.line.r3};
            for (int i = 0; i < 10; ++i) *dst[i] = n[i + 1];
            // The line parameter must fit an int before it is converted to one
            // (1e300 is refused; a fraction is cut off, as it always was).
            double param = 0;
            // The bounds lie one beyond the int range and are themselves excluded, so 2147483647.9
            // passes and is cut to 2147483647, while 2147483648 is refused.
            if (!readNumber(f[12], param) || param <= double(INT32_MIN) - 1.0 || param >= double(INT32_MAX) + 1.0) {
                error = where + "bad line parameter";
                return false;
            }
            r.param = static_cast<int>(param);
            r.group = f[13].substr(0, 35);
            current->lines.push_back(r);
        } else {
            error = where + "unknown record";
            return false;
        }
    }
    return true;
}

std::string writeDatabase(const Database& db) {
    std::string out = std::string(kHeader) + "\n";
    // Folders in breadth-first order so that each follows its parent.
    std::vector<std::string> queue{""};
    // The queue grows while it is walked, so it is indexed and not iterated. A folder's "F" record
    // is written with its parent, before its own objects, which the parser needs to place them.
    for (std::size_t qi = 0; qi < queue.size(); ++qi) {
        const Folder* folder = nullptr;
        for (const Folder& f : db.folders)
            if (sameName(f.path, queue[qi])) folder = &f;
        if (!folder) continue;
        for (const Member& m : folder->members) {
            const std::string path = folder->path + "\\" + m.name;
            if (m.folder) {
                out += "F\t" + path + "\n";
                queue.push_back(path);
                continue;
            }
            out += "O\t" + path + "\n";
            for (const LineRec& l : m.lines) {
                out += "L\t" + std::to_string(l.line.type);
                for (double v : {l.line.y1, l.line.z1, l.line.y2, l.line.z2, l.line.t1, l.line.t2, l.line.r0, l.line.r1,
                                 l.line.r2, l.line.r3})
                    out += "\t" + format(v);
                out += "\t" + std::to_string(l.param) + "\t" + l.group + "\n";
            }
        }
    }
    return out;
}

}  // namespace

// Databases.

int ORV_DB_Open(const char* path, int mode) {
    // Mode 0 wants an existing file; modes 1 to 3 start an empty database if there is none, and
    // nothing is created on disk until a save. The database gets its handle only after all reading
    // has succeeded.
    State& s = state();
    if (!path || !*path || mode < 0 || mode > 3) {
        s.lastError = "no database path";
        return -1;
    }
    const std::string native = win::ToNativePath(path);
    Database db;
    db.path = path;
    std::error_code ec;
    if (!std::filesystem::exists(native, ec)) {
        if (mode == 0) {
            s.lastError = std::string(path) + ": no such file";
            return -1;
        }
        db.folders.push_back(Folder{"", {}});
    } else {
        std::ifstream in(native, std::ios::binary);
        if (!in) {
            s.lastError = std::string(path) + ": cannot be read";
            return -1;
        }
        std::ostringstream bytes;
        bytes << in.rdbuf();
        std::string error;
        // An existing file of zero length is taken as an empty database, although it lacks the
        // header line.
        if (bytes.str().empty()) {
            db.folders.push_back(Folder{"", {}});
        } else if (!parseDatabase(bytes.str(), db, error)) {
            s.lastError = std::string(path) + ": " + error;
            return -1;
        }
    }
    s.lastError.clear();
    const int handle = s.nextDatabase++;
    s.databases[handle] = std::move(db);
    return handle;
}

int ORV_DB_Close(int db) { return state().databases.erase(db) ? 0 : -1; }

// A path given here serves for this save only; the database keeps the path it was opened with.
int ORV_DB_Save(int db, const char* path) {
    Database* d = database(db);
    if (!d) return -1;
    // A failed save leaves the old database as it was (see winsys/savefile.h).
    const std::string target = win::ToNativePath(path && *path ? path : d->path);
    if (!win::SaveFileReplacing(target, writeDatabase(*d))) return -1;
    return 0;
}

int ORV_DB_GetFilePath(int db, char* buffer, int size) {
    Database* d = database(db);
    if (!d || !buffer || size <= 0) return -1;
    copyName(buffer, static_cast<std::size_t>(size), d->path);
    return 0;
}

// Answers 1 for a folder, 0 for an object and -1 at the end or on an error. The index moves on
// even if name is null. The name buffer must hold 36 bytes.
int ORV_DB_GetNextFolderMember(int db, char* name) {
    Database* d = database(db);
    if (!d) return -1;
    Folder* f = findFolder(*d, d->iterFolder);
    if (!f || d->iterIndex >= f->members.size()) return -1;
    const Member& m = f->members[d->iterIndex++];
    if (name) copyName(name, 36, m.name);
    return m.folder ? 1 : 0;
}

// Sets the walk back to the start of the folder and takes the first step. An unknown folder is
// noticed only in that step, which then answers -1.
int ORV_DB_GetFirstFolderMember(int db, const char* folder, char* name) {
    Database* d = database(db);
    if (!d) return -1;
    const std::vector<std::string> parts = levels(folder);
    d->iterFolder = joinLevels(parts, parts.size());
    d->iterIndex = 0;
    return ORV_DB_GetNextFolderMember(db, name);
}

// Searches level by level, so an object nearer the root is found before one of the same name
// deeper down. Unlike its neighbours it answers 1 for found and 0 for not found or an error. The
// path buffer must hold 260 bytes.
int ORV_DB_FindFirstMember(int db, const char* name, char* path) {
    Database* d = database(db);
    if (!d || !name) return 0;
    std::vector<std::string> queue{""};
    for (std::size_t qi = 0; qi < queue.size(); ++qi) {
        Folder* f = findFolder(*d, queue[qi]);
        if (!f) continue;
        for (const Member& m : f->members) {
            if (m.folder) {
                queue.push_back(f->path + "\\" + m.name);
            } else if (sameName(m.name, name)) {
                if (path) copyName(path, 260, f->path + "\\" + m.name);
                return 1;
            }
        }
    }
    return 0;
}

int ORV_DB_GetProject(int db, const char* memberPath, int obj) {
    Database* d = database(db);
    Object* o = object(obj);
    if (!d || !o) return -1;
    Member* m = findObject(*d, memberPath);
    if (!m) return -1;
    // The lines are copied, so later edits of the object reach the database only through
    // ORV_DB_SetProject or ORV_DB_AddProject.
    o->lines = m->lines;
    o->fresh = false;
    return 0;
}

int ORV_DB_AddProject(int db, const char* memberPath, int obj) {
    Database* d = database(db);
    Object* o = object(obj);
    if (!d || !o) return -1;
    // An existing object is not overwritten, not even under a name that differs only in case.
    if (findObject(*d, memberPath)) return -1;
    const std::vector<std::string> parts = levels(memberPath);
    if (parts.empty()) return -1;
    // Checked before makeFolder, so a refused name leaves no new folders behind.
    for (const std::string& p : parts)
        if (p.size() > 35) return -1;
    Folder& f = makeFolder(*d, parts, parts.size() - 1);
    f.members.push_back(Member{parts.back(), false, o->lines});
    return 0;
}

// Replaces the lines of an object that is already there; the stored name keeps its spelling.
int ORV_DB_SetProject(int db, const char* memberPath, int obj) {
    Database* d = database(db);
    Object* o = object(obj);
    if (!d || !o) return -1;
    Member* m = findObject(*d, memberPath);
    if (!m) return -1;
    m->lines = o->lines;
    return 0;
}

int ORV_DB_DeleteProject(int db, const char* memberPath) {
    Database* d = database(db);
    if (!d) return -1;
    Folder* f = nullptr;
    Member* m = findObject(*d, memberPath, &f);
    if (!m) return -1;
    // The distance from the start of the member array turns the pointer back into a position.
    // Members after it move up by one.
    f->members.erase(f->members.begin() + (m - f->members.data()));
    return 0;
}

// A folder that is already there counts as success. A path without levels, such as null or "\",
// names the root and also succeeds.
int ORV_DB_MakeFolder(int db, const char* folderPath) {
    Database* d = database(db);
    if (!d) return -1;
    const std::vector<std::string> parts = levels(folderPath);
    for (const std::string& p : parts)
        if (p.size() > 35) return -1;
    makeFolder(*d, parts, parts.size());
    return 0;
}

// Objects.

int ORV_PRO_Create() {
    State& s = state();
    const int handle = s.nextObject++;
    s.objects[handle] = Object{};
    return handle;
}

// Empties the object but keeps its handle valid.
int ORV_PRO_Init(int obj, int) {
    Object* o = object(obj);
    if (!o) return -1;
    *o = Object{};
    return 0;
}

// Success answers the handle itself, not 0 as most of the other calls do.
int ORV_PRO_Delete(int obj) { return state().objects.erase(obj) ? obj : -1; }

int ORV_PRO_Calculate(int obj) {
    Object* o = object(obj);
    if (!o) return -1;
    return analysis(*o).valid ? 0 : -1;
}

// Only the end points shift; thicknesses and radii do not depend on position. The result holds
// coordinates, so it is computed anew on the next query.
int ORV_PRO_Move(int obj, double dy, double dz) {
    Object* o = object(obj);
    if (!o) return -1;
    for (LineRec& l : o->lines) {
        l.line.y1 += dy;
        l.line.y2 += dy;
        l.line.z1 += dz;
        l.line.z2 += dz;
    }
    o->fresh = false;
    return 0;
}

int ORV_PRO_GetDrawingPoints(int obj, ORVdefDrawPt* points, int* count) {
    Object* o = object(obj);
    // The planned failure is asked for last, so calls with bad arguments do not use it up.
    if (!o || !count || shouldFail("ORV_PRO_GetDrawingPoints")) return -1;
    const auto& pts = analysis(*o).points;
    // With null points the caller learns the size it needs. In the second call count is the room
    // in the buffer on entry and the number of points written on return.
    if (!points) {
        *count = static_cast<int>(pts.size());
        return *count;
    }
    // With room for 10 and 25 points, 10 are copied and no error is given; a negative count copies
    // none.
    const int n = std::min(*count, static_cast<int>(pts.size()));
    std::copy(pts.begin(), pts.begin() + std::max(0, n), points);
    *count = std::max(0, n);
    return *count;
}

int ORV_PRO_GetResultGqs(int obj, ORVdefGqs* gqs) {
    Object* o = object(obj);
    if (!o || !gqs) return -1;
    const auto& r = analysis(*o);
    if (!r.valid) return -1;
    *gqs = r.gqs;
    return 0;
}

int ORV_PRO_GetResultSqs(int obj, ORVdefSqs* sqs) {
    Object* o = object(obj);
    if (!o || !sqs) return -1;
    const auto& r = analysis(*o);
    if (!r.valid) return -1;
    *sqs = r.sqs;
    return 0;
}

int ORV_PRO_GetnTqs(int obj) {
    Object* o = object(obj);
    return o ? analysis(*o).parts : 0;
}

// An object of several parts answers the values of the whole object for each.
int ORV_PRO_GetResultTqs(int obj, int part, ORVdefTqs* tqs) {
    Object* o = object(obj);
    if (!o || !tqs || shouldFail("ORV_PRO_GetResultTqs")) return -1;
    const auto& r = analysis(*o);
    if (!r.valid || part < 0 || part >= r.parts) return -1;
    *tqs = r.tqs;
    return 0;
}

// The plates are not divided among the parts: each valid part answers the full list of the object.
int ORV_PRO_GetnTqe(int obj, int part) {
    Object* o = object(obj);
    if (!o) return 0;
    const auto& r = analysis(*o);
    return part >= 0 && part < r.parts ? static_cast<int>(r.plates.size()) : 0;
}

int ORV_PRO_GetResultTqe(int obj, int part, int element, ORVdefTqe* tqe) {
    Object* o = object(obj);
    if (!o || !tqe) return -1;
    const auto& r = analysis(*o);
    if (part < 0 || part >= r.parts || element < 0 || element >= static_cast<int>(r.plates.size())) return -1;
    *tqe = r.plates[static_cast<std::size_t>(element)];
    return 0;
}

int ORV_PRO_GetnWLine(int obj) {
    Object* o = object(obj);
    return o ? static_cast<int>(o->lines.size()) : 0;
}

int ORV_PRO_GetWLine(int obj, int index, ORVdefWLine* line) {
    Object* o = object(obj);
    if (!o || !line || index < 0 || index >= static_cast<int>(o->lines.size())) return -1;
    *line = o->lines[static_cast<std::size_t>(index)].line;
    return 0;
}

int ORV_PRO_AddWLine(int obj, ORVdefWLine line) {
    Object* o = object(obj);
    if (!o) return -1;
    o->lines.push_back(LineRec{line, {}, 0});
    o->fresh = false;
    // The index of the new line, as the other line calls expect it.
    return static_cast<int>(o->lines.size()) - 1;
}

int ORV_PRO_GetWLineGroup(int obj, int index, char* group) {
    Object* o = object(obj);
    if (!o || !group || index < 0 || index >= static_cast<int>(o->lines.size())) return -1;
    copyName(group, 36, o->lines[static_cast<std::size_t>(index)].group);
    return 0;
}

int ORV_PRO_SetWLineGroup(int obj, int index, int, const char* group) {
    Object* o = object(obj);
    if (!o || index < 0 || index >= static_cast<int>(o->lines.size())) return -1;
    // Stored with at most 35 characters, so ORV_PRO_GetWLineGroup returns it whole. The analysis
    // does not use the group, so its result stays fresh.
    o->lines[static_cast<std::size_t>(index)].group = group ? std::string(group, ::strnlen(group, 35)) : std::string();
    return 0;
}

int ORV_PRO_GetWLineParam(int obj, int index, int* param) {
    Object* o = object(obj);
    if (!o || !param || index < 0 || index >= static_cast<int>(o->lines.size())) return -1;
    *param = o->lines[static_cast<std::size_t>(index)].param;
    return 0;
}

int ORV_PRO_SetWLineParam(int obj, int index, int, int param) {
    Object* o = object(obj);
    if (!o || index < 0 || index >= static_cast<int>(o->lines.size())) return -1;
    o->lines[static_cast<std::size_t>(index)].param = param;
    return 0;
}

int ORVEXT_GetValues(int obj, double values[24]) {
    Object* o = object(obj);
    if (!o || !values) return -1;
    const auto& r = analysis(*o);
    // The values are copied for an invalid object as well; only the return value tells the two
    // cases apart.
    std::copy(r.values, r.values + 24, values);
    return r.valid ? 0 : -1;
}

namespace {

// The contours of drawing points as device polygons, arcs in short chords.
std::vector<std::vector<POINT>> devicePolygons(const std::vector<ORVdefDrawPt>& pts, double scale) {
    std::vector<std::vector<POINT>> out;
    auto put = [&](double y, double z) {
        out.back().push_back(POINT{static_cast<LONG>(std::lround(y * scale)), static_cast<LONG>(std::lround(z * scale))});
    };
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const ORVdefDrawPt& p = pts[i];
        // Type 0 begins a new contour. A list that starts with another type still gets one, as put
        // needs a contour to add to.
        if (p.type == 0 || out.empty()) out.emplace_back();
        // Such a point is the centre of an arc and is not drawn itself: the arc runs from the
        // point before it to the point after it.
        if ((p.type == 2 || p.type == -2) && i > 0 && i + 1 < pts.size()) {
            const ORVdefDrawPt& a = pts[i - 1];
            const ORVdefDrawPt& b = pts[i + 1];
            const double r = std::hypot(a.y - p.y, a.z - p.z);
            const double a1 = std::atan2(a.z - p.z, a.y - p.y);
            // The raw difference can turn the wrong way. From 170 to -170 degrees it is -340; for
            // type 2 it becomes 20, for type -2 it stays. Equal start and end give a full circle.
            double sweep = std::atan2(b.z - p.z, b.y - p.y) - a1;
            if (p.type == 2)
                while (sweep <= 0) sweep += 2 * std::numbers::pi;
            else
                while (sweep >= 0) sweep -= 2 * std::numbers::pi;
            // Chords span at most 10 degrees. A sweep of 95 degrees takes 10 steps and adds 9
            // points between; the two ends come from their own points.
            const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (std::numbers::pi / 18.0))));
            for (int k = 1; k < steps; ++k) put(p.y + r * std::cos(a1 + sweep * k / steps), p.z + r * std::sin(a1 + sweep * k / steps));
            continue;
        }
        put(p.y, p.z);
    }
    return out;
}

}  // namespace

int Tirsa_DrawSection(int obj, int mode, double scale) {
    Object* o = object(obj);
    if (!o) return -1;
    const auto& points = analysis(*o).points;
    // Recorded with a copy of the points, whether or not a device is set, so tests can check
    // drawing without one.
    state().drawn.push_back(orv::test::DrawnSection{obj, mode, scale, points});
    if (CDC* dc = state().device) {
        for (const std::vector<POINT>& poly : devicePolygons(points, scale)) {
            // A single point makes no line, so such a contour is skipped.
            if (poly.size() < 2) continue;
            if (mode == 0)
                dc->Polyline(poly.data(), static_cast<int>(poly.size()));
            else
                dc->Polygon(poly.data(), static_cast<int>(poly.size()));
        }
    }
    return 0;
}

// The device is not owned. It must outlive its use here or be replaced by null, which stops the
// painting but not the recording.
void Tirsa_SetDevice(CDC* dc) { state().device = dc; }

namespace orv {

std::string LastError() { return state().lastError; }

namespace test {
int OpenDatabaseCount() { return static_cast<int>(state().databases.size()); }
int ObjectCount() { return static_cast<int>(state().objects.size()); }
// Sets the count anew and does not add to an earlier one. The operation must be spelled exactly as
// in the shouldFail call.
void FailNext(const std::string& operation, int n) { state().failures[operation] = n; }
// Refers to the live list: later drawing adds to it, and ResetDrawnSections empties it.
const std::vector<DrawnSection>& DrawnSections() { return state().drawn; }
void ResetDrawnSections() { state().drawn.clear(); }
}  // namespace test

}  // namespace orv
