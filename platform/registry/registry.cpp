/*
 * Keeps a Windows-style registry as an in-memory tree of keys below fixed root handles and stores
 * those roots that have a file name as XML in the settings folder. The calls that work on a key
 * take the shared state from current(), which loads the files when needed, and turn their handle
 * into a key with resolve(), which walks a stored path. Calls that edit keys or values change the
 * tree first, then write the root's or hive's file through persist(), and then report the change
 * through changed(), which wakes callers blocked in RegNotifyChangeKeyValue.
 */
#include "registry/registry.h"

#include <pugixml.hpp>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string_view>
#include <vector>

#include "winsys/paths.h"
#include "winsys/savefile.h"
#include "winsys/utf8.h"

namespace {

// Data holds the raw bytes as the caller set them, so a text normally includes its closing zero
// byte. That byte decides in writeKey whether the value can be stored as readable text.
struct Value {
    std::string name;
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
};

// A parent owns its subkeys, so erasing or replacing one frees the whole branch and leaves raw Key
// pointers into it dangling. For that reason pointers are used within one call only, and handles
// store paths instead. A name found in doubled also has an entry in values; deleting or setting a
// value drops its doubles to keep it so.
struct Key {
    std::string name;
    std::string className;
    std::vector<std::unique_ptr<Key>> subkeys;  // sorted by name without regard to case
    std::vector<Value> values;                  // in order of creation
    // Further values of a name the file gave more than once, as it gave
    // them: the first is the value; these are kept (and written back) so
    // that a reader can tell the setting was given twice.
    std::vector<Value> doubled;
    // Not stored in the files: after loading it holds the time of reading.
    FILETIME lastWrite;
    std::string hiveFile;  // set on the top key of a loaded hive
};

// The one test for equal names. The sorting of subkeys uses the same strcasecmp, and the two must
// agree, or a name could be taken for new although an equal one is in the list.
bool sameName(const std::string& a, const char* b) { return ::strcasecmp(a.c_str(), b) == 0; }

// Searches from front to back and does not rely on the sorting, so readKey can use it while its
// list is still unsorted.
Key* findSub(Key* k, const std::string& name) {
    for (auto& s : k->subkeys)
        if (sameName(s->name, name.c_str())) return s.get();
    return nullptr;
}

// A null name means the key's unnamed value, which is held under the empty name. The pointer is
// valid only until values grows or shrinks.
Value* findValue(Key* k, const char* name) {
    const char* n = name ? name : "";
    for (Value& v : k->values)
        if (sameName(v.name, n)) return &v;
    return nullptr;
}

// Wall-clock time since 1970 is cut to 100-ns steps, then the distance from 1601 to 1970 is added:
// 11644473600 seconds times 10000000 steps. The sum needs 64 bits, so it is split into the low and
// the high 32 bits of FILETIME.
FILETIME now() {
    // 100-ns intervals since 1601-01-01, as Windows counts.
    using namespace std::chrono;
    const auto t = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100 +
                   116444736000000000LL;
    return FILETIME{static_cast<DWORD>(t & 0xffffffff), static_cast<DWORD>(static_cast<std::uint64_t>(t) >> 32)};
}

// Empty parts are dropped, so leading, doubled and trailing backslashes do not matter: "\A\\B\"
// gives A and B. A null or empty path gives no parts, which callers read as the key itself.
std::vector<std::string> splitPath(const char* subKey) {
    std::vector<std::string> parts;
    std::string cur;
    for (const char* p = subKey ? subKey : ""; *p; ++p) {
        if (*p == '\\') {
            if (!cur.empty()) parts.push_back(cur);
            cur.clear();
        } else {
            cur += *p;
        }
    }
    if (!cur.empty()) parts.push_back(cur);
    return parts;
}

// Files.

const char kB64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Three bytes make one 24-bit number that is cut into four 6-bit digits. The bytes 1, 2, 3 give
// the digits 0, 16, 8, 3, which is "AQID". At the end absent bytes count as zero and their digits
// become "=", so the single byte 1 gives "AQ==".
std::string toBase64(const std::vector<BYTE>& b) {
    std::string out;
    for (std::size_t i = 0; i < b.size(); i += 3) {
        const unsigned v = unsigned(b[i]) << 16 | (i + 1 < b.size() ? unsigned(b[i + 1]) << 8 : 0u) |
                           (i + 2 < b.size() ? unsigned(b[i + 2]) : 0u);
        out += kB64[(v >> 18) & 63];
        out += kB64[(v >> 12) & 63];
        out += i + 1 < b.size() ? kB64[(v >> 6) & 63] : '=';
        out += i + 2 < b.size() ? kB64[v & 63] : '=';
    }
    return out;
}

// Collects 6 bits per character and puts out a byte as soon as 8 are there. For "AQ==" the digits
// 0 and 16 make 12 bits: the upper 8 give the byte 1, the other 4 are padding and are dropped.
std::vector<BYTE> fromBase64(const char* s) {
    std::vector<BYTE> out;
    unsigned v = 0;
    int bits = 0;
    for (; *s && *s != '='; ++s) {
        const char* f = std::strchr(kB64, *s);
        // Characters outside the alphabet, such as line breaks, are skipped, so a value wrapped
        // over several lines by hand still reads.
        if (!f) continue;
        // Old bits run out at the top of v; that does no harm, because at most the lowest 12 bits
        // are still needed when a byte is taken.
        v = (v << 6) | static_cast<unsigned>(f - kB64);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<BYTE>((v >> bits) & 0xff));
        }
    }
    return out;
}

// Whether a text may stand in the file as it is: UTF-8 without control
// characters other than tab and line ends.
bool writableText(std::string_view s) {
    // The cast matters: where char is signed, the bytes of an umlaut are negative and would count
    // as control characters.
    for (const char c : s)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
    return win::IsUtf8(s);
}

// Keys nest at most this deep below the root key, as on Windows: a file
// that nests deeper is damaged, and is never read in part.
constexpr std::size_t kMaxKeyDepth = 512;
// Lines are indented by one tab per level up to this depth and no further,
// so that a deeply nested file is never written back many times its size.
constexpr std::size_t kMaxIndent = 16;

// An attribute value as XML text, as the files have always been written:
// "&", "<" and the quote as entities, control characters as references.
void appendEscaped(std::string& out, std::string_view value) {
    for (const char ch : value) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '"': out += "&quot;"; break;
            default:
                // Written with two digits, so a tab becomes "&#09;" and a line feed "&#10;". As
                // references they come back unchanged, whereas an XML reader may turn raw ones in
                // an attribute into spaces.
                if (c < 32) {
                    out += "&#";
                    out += static_cast<char>('0' + c / 10);
                    out += static_cast<char>('0' + c % 10);
                    out += ';';
                } else {
                    out += ch;
                }
        }
    }
}

void appendAttribute(std::string& out, const char* name, std::string_view value) {
    out += ' ';
    out += name;
    out += "=\"";
    appendEscaped(out, value);
    out += '"';
}

void indent(std::string& out, std::size_t depth) { out.append(std::min(depth, kMaxIndent), '\t'); }

// The key's values and subkeys, one element a line at the depth given.
// Strings are written readably; everything else as base64.
void writeKey(const Key& k, std::string& out, std::size_t depth, bool skipHives) {
    // Values come first and their doubles after them, because readKey takes the first value of a
    // name as the valid one. In the other order a reload would swap the setting with its double.
    std::vector<const Value*> all;
    for (const Value& v : k.values) all.push_back(&v);
    for (const Value& v : k.doubled) all.push_back(&v);
    for (const Value* value : all) {
        const Value& v = *value;
        indent(out, depth);
        out += "<value";
        appendAttribute(out, "name", v.name);
        appendAttribute(out, "type", std::to_string(static_cast<unsigned>(v.type)));
        // A text of bytes the file cannot hold as they are (no UTF-8, control
        // characters) goes as base64 like any other value: the file is UTF-8.
        const bool text = (v.type == REG_SZ || v.type == REG_EXPAND_SZ) && !v.data.empty() && v.data.back() == 0 &&
                          std::find(v.data.begin(), v.data.end() - 1, BYTE{0}) == v.data.end() - 1 &&
                          writableText(std::string_view(reinterpret_cast<const char*>(v.data.data()), v.data.size() - 1));
        // Readable form needs exactly one zero byte, at the very end, since readKey adds just that
        // one back. A text without a closing zero or with a zero inside goes as base64, which
        // keeps its bytes exactly. A value of no bytes also takes this way and comes back empty.
        if (text)
            appendAttribute(out, "string",
                            std::string_view(reinterpret_cast<const char*>(v.data.data()), v.data.size() - 1));
        else
            appendAttribute(out, "data", toBase64(v.data));
        out += " />\n";
    }
    for (const auto& s : k.subkeys) {
        if (skipHives && !s->hiveFile.empty()) continue;
        indent(out, depth);
        out += "<key";
        appendAttribute(out, "name", s->name);
        if (!s->className.empty()) appendAttribute(out, "class", s->className);
        // A key whose only content is loaded hives counts as empty when hives are skipped, so it
        // gets the short form. Doubles need no test here, as they do not occur without a value of
        // the same name.
        const bool empty = s->values.empty() && std::none_of(s->subkeys.begin(), s->subkeys.end(), [&](const auto& c) {
                               return !skipHives || c->hiveFile.empty();
                           });
        if (empty) {
            out += " />\n";
            continue;
        }
        out += ">\n";
        writeKey(*s, out, depth + 1, skipHives);
        indent(out, depth);
        out += "</key>\n";
    }
}

// Fills k from the element but leaves its name and hive file to the caller. It calls itself once
// per level, so loadTree checks the depth before it starts.
void readKey(Key& k, const pugi::xml_node& n) {
    k.className = n.attribute("class").value();
    k.lastWrite = now();
    for (const pugi::xml_node& e : n.children("value")) {
        Value v;
        v.name = e.attribute("name").value();
        v.type = e.attribute("type").as_uint();
        // The presence of the attribute decides, not its length: string="" gives one zero byte,
        // while an empty data attribute gives no bytes.
        if (pugi::xml_attribute s = e.attribute("string")) {
            const char* t = s.value();
            v.data.assign(t, t + std::strlen(t) + 1);
        } else {
            v.data = fromBase64(e.attribute("data").value());
        }
        // The test looks in values only, so the first value of a name goes there and the second,
        // third and later ones go to doubled in the order of the file.
        if (findValue(&k, v.name.c_str()))
            k.doubled.push_back(std::move(v));
        else
            k.values.push_back(std::move(v));
    }
    for (const pugi::xml_node& c : n.children("key")) {
        const std::string name = c.attribute("name").value();
        // A name with a backslash could not be reached, because splitPath would cut it in two. Of
        // two keys with the same name the first one counts; the later one is left out with all it
        // holds.
        if (name.empty() || name.find('\\') != std::string::npos || findSub(&k, name)) continue;
        auto sub = std::make_unique<Key>();
        sub->name = name;
        readKey(*sub, c);
        k.subkeys.push_back(std::move(sub));
    }
    // Sorted once after reading. insertSorted needs this order for its binary search, and
    // RegEnumKeyExA hands out the subkeys by their position in it.
    std::sort(k.subkeys.begin(), k.subkeys.end(),
              [](const auto& a, const auto& b) { return ::strcasecmp(a->name.c_str(), b->name.c_str()) < 0; });
}

// Written beside the file and renamed over it once on the disk: a failed
// write (a full disk) never leaves half a registry.
bool saveTree(const Key& k, const std::string& file, bool skipHives) {
    // The top element carries the class but no name: the name of a root or hive comes from where
    // it is attached, so the same file can be loaded under another name.
    std::string text = "<registry";
    if (!k.className.empty()) appendAttribute(text, "class", k.className);
    std::string body;
    writeKey(k, body, 1, skipHives);
    text += body.empty() ? " />\n" : ">\n" + body + "</registry>\n";
    return static_cast<bool>(win::SaveFileReplacing(file, text));
}

// What reading a registry file found.
enum class Loaded { Read, Missing, Damaged };

// The bytes of a regular file; Missing for no file, Damaged for anything
// else that is there (a pipe is never waited on) or cannot be read.
Loaded readFile(const std::string& file, std::string& bytes) {
    switch (win::ReadRegularFile(file, bytes)) {
        case win::ReadResult::Read: return Loaded::Read;
        case win::ReadResult::Missing: return Loaded::Missing;
        default: return Loaded::Damaged;
    }
}

// The first key element nested deeper than keys may be; null when none is.
pugi::xml_node tooDeep(const pugi::xml_node& top) {
    // Walks the tree with two stacks instead of recursion, so that a file nested very deep cannot
    // use up the call stack. Both stacks have the same height: next holds at each level the key to
    // visit, open the element it lies in.
    std::vector<pugi::xml_node> open{top};  // the key elements of the path walked
    std::vector<pugi::xml_node> next{top.child("key")};
    while (!next.empty()) {
        pugi::xml_node n = next.back();
        // The keys of this level are used up: go up one level and on to the next sibling of the
        // key just finished.
        if (!n) {
            next.pop_back();
            open.pop_back();
            if (!next.empty()) next.back() = next.back().next_sibling("key");
            continue;
        }
        // The top element alone makes a size of 1 and its direct keys have depth 1, so the size is
        // the depth of n. With a limit of 512 the first key at depth 513 is returned.
        if (open.size() > kMaxKeyDepth) return n;
        open.push_back(n);
        next.push_back(n.child("key"));
    }
    return {};
}

// Reads a registry file into k; line is the line of the damage (0: not one
// line), why what is wrong there (empty: no XML of a registry).
Loaded loadTree(Key& k, const std::string& file, long* line = nullptr, std::string* why = nullptr) {
    // The tree k is filled only after all checks have passed; for a missing or damaged file it
    // stays as it was. The outputs line and why are set only where something is known, so the
    // caller must give them start values.
    std::string bytes;
    const Loaded read = readFile(file, bytes);
    if (read != Loaded::Read) return read;
    const auto lineAt = [&bytes](std::ptrdiff_t offset) {
        return 1 + static_cast<long>(std::count(
                       bytes.begin(), bytes.begin() + std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(bytes.size())),
                       '\n'));
    };
    pugi::xml_document doc;
    // load_buffer parses a copy, so bytes stays unchanged for lineAt. Of the parse options only
    // the resolving of escapes is on; line ends and white space in values are not converted.
    const pugi::xml_parse_result r = doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_escapes);
    pugi::xml_node top = r ? doc.child("registry") : pugi::xml_node();
    if (!top) {
        if (line && !r) *line = lineAt(r.offset);
        return Loaded::Damaged;
    }
    // Reading it key by key would take minutes, and writing it back one
    // tab per level hundreds of megabytes.
    if (const pugi::xml_node deep = tooDeep(top)) {
        if (line) *line = lineAt(deep.offset_debug());
        if (why) *why = "Schlüssel tiefer als " + std::to_string(kMaxKeyDepth) + " Ebenen verschachtelt";
        return Loaded::Damaged;
    }
    readKey(k, top);
    return Loaded::Read;
}

// A settings file that cannot be read is kept as it is, for a person to mend
// or to read what it held: said once per file on the error stream, and the
// run goes on with the settings' defaults, none of which is written there.
void warnDamaged(const std::string& file, long line, const std::string& why) {
    static std::mutex mutex;
    static std::vector<std::string> warned;
    // The lock covers both the search and the adding, so two threads that meet the same damaged
    // file do not both print the warning.
    const std::lock_guard<std::mutex> lock(mutex);
    if (std::find(warned.begin(), warned.end(), file) != warned.end()) return;
    warned.push_back(file);
    std::string where = line > 0 ? "Zeile " + std::to_string(line) : std::string();
    if (!why.empty()) where += (where.empty() ? "" : ": ") + why;
    if (!where.empty()) where = " (" + where + ")";
    std::fprintf(stderr,
                 "Warnung: die Einstellungen %s sind beschädigt%s; die Datei bleibt unverändert, in diesem Lauf "
                 "gelten die Voreinstellungen\n",
                 file.c_str(), where.c_str());
}

// State.

struct Root {
    const char* file;  // null: kept in memory only
    std::unique_ptr<Key> top;
    bool damaged = false;  // its file could not be read: it is kept, never written
};

// Holds the path instead of a pointer, so a handle survives the deletion or replacement of its
// key. It then resolves to nothing, and works again once a key with that path exists.
struct OpenKey {
    std::uintptr_t root;
    std::vector<std::string> path;
};

// The handle numbers in next only go up and are not reset when the folder changes, so a handle
// from before is unknown afterwards and does not point to some other key.
struct State {
    std::string folder;
    std::map<std::uintptr_t, Root> roots;
    std::map<std::uintptr_t, OpenKey> open;
    std::uintptr_t next = 0x1000;
};

State& state() {
    static State s;
    return s;
}

// Roots without a file name start empty and their changes last only as long as they are loaded.
const std::pair<std::uintptr_t, const char*> kRootFiles[] = {
    {0x80000000, "HKEY_CLASSES_ROOT.xml"}, {0x80000001, "HKEY_CURRENT_USER.xml"},
    {0x80000002, "HKEY_LOCAL_MACHINE.xml"}, {0x80000003, "HKEY_USERS.xml"},
    {0x80000004, nullptr},                  {0x80000005, "HKEY_CURRENT_CONFIG.xml"},
    {0x80000006, nullptr}};

std::string rootFolder(const State& s) { return s.folder + "/registry"; }

// The settings folder may move between calls (tests do that); then the
// registry of the new folder is read.
State& current() {
    // The returned reference is to the shared state, but a change of folder drops the roots and
    // open handles in it. Key pointers and handles from before such a change are therefore no
    // longer valid.
    State& s = state();
    const std::string folder = win::SettingsFolder();
    if (folder != s.folder) {
        s.folder = folder;
        s.roots.clear();
        s.open.clear();
    }
    if (s.roots.empty()) {
        for (const auto& [id, file] : kRootFiles) {
            Root r{file, std::make_unique<Key>()};
            r.top->lastWrite = now();
            if (file) {
                const std::string path = rootFolder(s) + "/" + file;
                long line = 0;
                std::string why;
                if (loadTree(*r.top, path, &line, &why) == Loaded::Damaged) {
                    r.damaged = true;
                    // The damaged mark keeps persist() from writing over the file. Changes still
                    // work in memory and are gone after the next load.
                    r.top = std::make_unique<Key>();  // the defaults, not half of the file
                    r.top->lastWrite = now();
                    warnDamaged(path, line, why);
                }
            }
            s.roots.emplace(id, std::move(r));
        }
    }
    return s;
}

// Root, path and key of a handle; key null when the handle is unknown or its
// key was deleted.
struct Resolved {
    std::uintptr_t root = 0;
    std::vector<std::string> path;
    Key* key = nullptr;
    LSTATUS error = ERROR_INVALID_HANDLE;
};

// Looks up the roots first, then the opened handles, and walks the path from the root anew on each
// call. An unknown handle gives ERROR_INVALID_HANDLE, a path that no longer exists
// ERROR_KEY_DELETED. Root and path are filled in the second case too, so callers must test key.
Resolved resolve(State& s, HKEY h) {
    Resolved r;
    const auto id = reinterpret_cast<std::uintptr_t>(h);
    if (s.roots.count(id)) {
        r.root = id;
    } else if (auto it = s.open.find(id); it != s.open.end()) {
        r.root = it->second.root;
        r.path = it->second.path;
    } else {
        return r;
    }
    Key* k = s.roots.at(r.root).top.get();
    for (const std::string& p : r.path) {
        k = findSub(k, p);
        if (!k) {
            r.error = ERROR_KEY_DELETED;
            return r;
        }
    }
    r.key = k;
    r.error = ERROR_SUCCESS;
    return r;
}

// Writes the root's file, and the file of a loaded hive the key lies in.
void persist(State& s, std::uintptr_t root, const std::vector<std::string>& path) {
    Root& r = s.roots.at(root);
    Key* k = r.top.get();
    for (const std::string& p : path) {
        k = findSub(k, p);
        if (!k) break;
        // This comes before the test of the root, so a hive is saved even when its root has no
        // usable file. The root's file needs no writing then, because hives are skipped in it.
        if (!k->hiveFile.empty()) {
            saveTree(*k, k->hiveFile, false);
            return;
        }
    }
    if (!r.file || r.damaged) return;
    std::error_code ec;
    std::filesystem::create_directories(rootFolder(s), ec);
    saveTree(*r.top, rootFolder(s) + "/" + r.file, true);
}

// Change notification: every change of a key is counted and remembered with
// its place and kind; a waiting call watches for a change after its start.
struct Aenderung {
    unsigned long nummer;
    std::uintptr_t root;
    std::vector<std::string> path;
    DWORD art;
};
// The list is filled only while a call waits and is emptied when the last one ends, so it does not
// grow while nobody listens. The mutex guards all the fields.
struct Meldungen {
    std::mutex mutex;
    std::condition_variable cv;
    unsigned long zaehler = 0;
    std::vector<Aenderung> letzte;  // the changes since the oldest waiting call began
    int wartende = 0;
};
Meldungen& meldungen() {
    static Meldungen m;
    return m;
}

// True for the watched key itself and, with tiefer, for keys below it. With A watched, a change in
// A\B counts only if tiefer is set; with A\B watched, a change in A does not count.
bool liegtUnter(const std::vector<std::string>& oben, const std::vector<std::string>& pfad, bool tiefer) {
    if (pfad.size() < oben.size() || (!tiefer && pfad.size() != oben.size())) return false;
    for (std::size_t i = 0; i < oben.size(); ++i)
        if (!sameName(oben[i], pfad[i].c_str())) return false;
    return true;
}

// Each change gets the next number under the lock, then all waiting calls are woken and test for
// themselves whether it concerns them. Call it after persist(), so that the change has gone
// through saving before a woken caller reads on.
void changed(std::uintptr_t root, const std::vector<std::string>& path, DWORD art) {
    Meldungen& m = meldungen();
    {
        std::lock_guard<std::mutex> lock(m.mutex);
        ++m.zaehler;
        if (m.wartende > 0) m.letzte.push_back({m.zaehler, root, path, art});
    }
    m.cv.notify_all();
}

HKEY newHandle(State& s, std::uintptr_t root, std::vector<std::string> path) {
    const std::uintptr_t id = s.next++;
    s.open[id] = OpenKey{root, std::move(path)};
    return reinterpret_cast<HKEY>(id);
}

// The key must have its name already, and the caller must have checked that no equal name exists.
void insertSorted(Key* parent, std::unique_ptr<Key> k) {
    auto it = std::lower_bound(parent->subkeys.begin(), parent->subkeys.end(), k, [](const auto& a, const auto& b) {
        return ::strcasecmp(a->name.c_str(), b->name.c_str()) < 0;
    });
    parent->subkeys.insert(it, std::move(k));
}

// On entry size is the room including the closing zero, on success the length without it: "abc"
// needs 4 and gives back 3. If the room is too small, neither out nor size changes.
LSTATUS copyText(const std::string& text, char* out, DWORD* size) {
    if (!out || !size) return ERROR_INVALID_PARAMETER;
    if (text.size() + 1 > *size) return ERROR_MORE_DATA;
    std::memcpy(out, text.c_str(), text.size() + 1);
    *size = static_cast<DWORD>(text.size());
    return ERROR_SUCCESS;
}

void forgetDoubles(Key& k, const char* name) {
    k.doubled.erase(std::remove_if(k.doubled.begin(), k.doubled.end(),
                                   [name](const Value& v) { return sameName(v.name, name); }),
                    k.doubled.end());
}

// Without a data buffer this is a question for type and size and succeeds. With a buffer that is
// too small the needed size is given back, so the caller can enlarge it and ask again.
LSTATUS copyData(const Value& v, DWORD* type, BYTE* data, DWORD* size) {
    if (type) *type = v.type;
    if (data) {
        if (!size) return ERROR_INVALID_PARAMETER;
        if (v.data.size() > *size) {
            *size = static_cast<DWORD>(v.data.size());
            return ERROR_MORE_DATA;
        }
        if (!v.data.empty()) std::memcpy(data, v.data.data(), v.data.size());
    }
    if (size) *size = static_cast<DWORD>(v.data.size());
    return ERROR_SUCCESS;
}

}  // namespace

// An empty or null subKey gives a second handle to the same key, which has to be closed on its
// own.
LSTATUS RegOpenKeyExA(HKEY key, const char* subKey, DWORD, REGSAM, HKEY* result) {
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    State& s = current();
    Resolved r = resolve(s, key);
    if (!r.key) return r.error;
    Key* k = r.key;
    for (const std::string& p : splitPath(subKey)) {
        k = findSub(k, p);
        if (!k) return ERROR_FILE_NOT_FOUND;
        // Takes the spelling stored in the tree, not the one the caller used.
        r.path.push_back(k->name);
    }
    *result = newHandle(s, r.root, std::move(r.path));
    return ERROR_SUCCESS;
}

LSTATUS RegCreateKeyExA(HKEY key, const char* subKey, DWORD, const char* className, DWORD, REGSAM, const void*,
                        HKEY* result, DWORD* disposition) {
    if (!result || !subKey) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    State& s = current();
    Resolved r = resolve(s, key);
    if (!r.key) return r.error;
    if (r.root == reinterpret_cast<std::uintptr_t>(HKEY_PERFORMANCE_DATA)) return ERROR_ACCESS_DENIED;
    Key* k = r.key;
    bool created = false;
    // Marks where the new branch begins. With a handle on a key at depth 1 and "A\B\C", of which
    // only A exists, it goes from 1 to 2: the change is reported once, for A, whose list of
    // subkeys grew.
    std::size_t vorhanden = r.path.size();  // depth of the last key that was there
    const std::vector<std::string> parts = splitPath(subKey);
    // No deeper than a file may nest, or the file could not be read again.
    if (r.path.size() + parts.size() > kMaxKeyDepth) return ERROR_INVALID_PARAMETER;
    for (const std::string& p : parts) {
        Key* sub = findSub(k, p);
        if (!created && sub) vorhanden = r.path.size() + 1;
        if (!sub) {
            auto n = std::make_unique<Key>();
            n->name = p;
            n->lastWrite = now();
            sub = n.get();
            insertSorted(k, std::move(n));
            k->lastWrite = now();
            created = true;
        }
        k = sub;
        r.path.push_back(k->name);
    }
    // The class goes to the last key only, and only if it is new; an existing key keeps its class.
    if (created && className) k->className = className;
    if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    if (created) {
        persist(s, r.root, r.path);
        changed(r.root, std::vector<std::string>(r.path.begin(), r.path.begin() + static_cast<long>(vorhanden)),
                REG_NOTIFY_CHANGE_NAME);
    }
    *result = newHandle(s, r.root, std::move(r.path));
    return ERROR_SUCCESS;
}

// Root handles are not in the list of open ones; closing them succeeds and does nothing. Closing
// any other handle twice gives ERROR_INVALID_HANDLE.
LSTATUS RegCloseKey(HKEY key) {
    State& s = current();
    const auto id = reinterpret_cast<std::uintptr_t>(key);
    if (s.roots.count(id)) return ERROR_SUCCESS;
    return s.open.erase(id) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LSTATUS RegDeleteKeyA(HKEY key, const char* subKey) {
    if (!subKey) return ERROR_INVALID_PARAMETER;
    State& s = current();
    Resolved r = resolve(s, key);
    if (!r.key) return r.error;
    const std::vector<std::string> parts = splitPath(subKey);
    if (parts.empty()) return ERROR_ACCESS_DENIED;
    Key* parent = r.key;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        parent = findSub(parent, parts[i]);
        if (!parent) return ERROR_FILE_NOT_FOUND;
        r.path.push_back(parent->name);
    }
    auto it = std::find_if(parent->subkeys.begin(), parent->subkeys.end(),
                           [&](const auto& k) { return sameName(k->name, parts.back().c_str()); });
    if (it == parent->subkeys.end()) return ERROR_FILE_NOT_FOUND;
    // A key goes only when it has no subkeys, so a branch must be deleted from the bottom up; its
    // values do not hinder that. A loaded hive is removed with RegUnLoadKeyA instead.
    if (!(*it)->subkeys.empty() || !(*it)->hiveFile.empty()) return ERROR_ACCESS_DENIED;
    // The name is copied before erase() frees the key.
    std::vector<std::string> geloescht = r.path;
    geloescht.push_back((*it)->name);
    parent->subkeys.erase(it);
    parent->lastWrite = now();
    persist(s, r.root, r.path);
    changed(r.root, r.path, REG_NOTIFY_CHANGE_NAME);
    // The second report is for calls waiting on the deleted key itself. Its kind covers names and
    // values, so a call waiting for either one returns.
    changed(r.root, geloescht, REG_NOTIFY_CHANGE_NAME | REG_NOTIFY_CHANGE_LAST_SET);
    return ERROR_SUCCESS;
}

LSTATUS RegDeleteValueA(HKEY key, const char* name) {
    State& s = current();
    Resolved r = resolve(s, key);
    if (!r.key) return r.error;
    const char* n = name ? name : "";
    auto it = std::find_if(r.key->values.begin(), r.key->values.end(),
                           [n](const Value& v) { return sameName(v.name, n); });
    if (it == r.key->values.end()) return ERROR_FILE_NOT_FOUND;
    r.key->values.erase(it);
    // If the doubles stayed, the next load would take the first of them as the value and the
    // deleted setting would be back.
    forgetDoubles(*r.key, n);
    r.key->lastWrite = now();
    persist(s, r.root, r.path);
    changed(r.root, r.path, REG_NOTIFY_CHANGE_LAST_SET);
    return ERROR_SUCCESS;
}

LSTATUS RegQueryValueExA(HKEY key, const char* name, DWORD*, DWORD* type, BYTE* data, DWORD* size) {
    State& s = current();
    Resolved r = resolve(s, key);
    if (!r.key) return r.error;
    const Value* v = findValue(r.key, name);
    if (!v) return ERROR_FILE_NOT_FOUND;
    return copyData(*v, type, data, size);
}

LSTATUS RegQueryDoubledValueA(HKEY key, const char* name, DWORD index, DWORD* type, BYTE* data, DWORD* size) {
    State& s = current();
    Resolved r = resolve(s, key);
    if (!r.key) return r.error;
    const char* n = name ? name : "";
    // The index goes down only on entries of the same name, because the name is tested first.
    // Index 0 is thus the second value the file gave for that name, and ERROR_NO_MORE_ITEMS ends
    // the listing.
    for (const Value& v : r.key->doubled)
        if (sameName(v.name, n) && index-- == 0) return copyData(v, type, data, size);
    return ERROR_NO_MORE_ITEMS;
}

LSTATUS RegSetValueExA(HKEY key, const char* name, DWORD, DWORD type, const BYTE* data, DWORD size) {
    if (!data && size) return ERROR_INVALID_PARAMETER;
    State& s = current();
    Resolved r = resolve(s, key);
    if (!r.key) return r.error;
    // A value set is the one value of its name.
    if (!r.key->doubled.empty()) {
        const std::size_t before = r.key->doubled.size();
        forgetDoubles(*r.key, name ? name : "");
        // Saved here already, because the test for an unchanged value below may return without
        // writing, and the doubles would then still be in the file.
        if (r.key->doubled.size() != before) persist(s, r.root, r.path);
    }
    Value* v = findValue(r.key, name);
    // Setting what is already there writes no file; as on Windows, it still
    // counts as a write of the key for its time and for a waiting call.
    if (v && v->type == type && v->data.size() == size && (size == 0 || std::memcmp(v->data.data(), data, size) == 0)) {
        r.key->lastWrite = now();
        changed(r.root, r.path, REG_NOTIFY_CHANGE_LAST_SET);
        return ERROR_SUCCESS;
    }
    if (!v) {
        r.key->values.push_back(Value{name ? name : "", type, {}});
        // The pointer is taken after push_back, which may move all the values to new memory.
        v = &r.key->values.back();
    }
    v->type = type;
    v->data.assign(data, data + size);
    r.key->lastWrite = now();
    persist(s, r.root, r.path);
    changed(r.root, r.path, REG_NOTIFY_CHANGE_LAST_SET);
    return ERROR_SUCCESS;
}

// The index is the position in the sorted list, so creating or deleting keys between calls shifts
// it. To delete all subkeys, ask for index 0 again and again or go from the last to the first.
LSTATUS RegEnumKeyExA(HKEY key, DWORD index, char* name, DWORD* nameSize, DWORD*, char* className,
                      DWORD* classSize, FILETIME* lastWrite) {
    State& s = current();
    Resolved r = resolve(s, key);
    if (!r.key) return r.error;
    if (index >= r.key->subkeys.size()) return ERROR_NO_MORE_ITEMS;
    const Key& k = *r.key->subkeys[index];
    if (LSTATUS e = copyText(k.name, name, nameSize)) return e;
    if (className && classSize)
        if (LSTATUS e = copyText(k.className, className, classSize)) return e;
    if (lastWrite) *lastWrite = k.lastWrite;
    return ERROR_SUCCESS;
}

// Goes through the values in the order of creation; doubles are not listed here, only by
// RegQueryDoubledValueA.
LSTATUS RegEnumValueA(HKEY key, DWORD index, char* name, DWORD* nameSize, DWORD*, DWORD* type, BYTE* data,
                      DWORD* dataSize) {
    State& s = current();
    Resolved r = resolve(s, key);
    if (!r.key) return r.error;
    if (index >= r.key->values.size()) return ERROR_NO_MORE_ITEMS;
    const Value& v = r.key->values[index];
    if (LSTATUS e = copyText(v.name, name, nameSize)) return e;
    return copyData(v, type, data, dataSize);
}

LSTATUS RegQueryInfoKeyA(HKEY key, char* className, DWORD* classSize, DWORD*, DWORD* subKeys, DWORD* maxSubKeyLen,
                         DWORD* maxClassLen, DWORD* values, DWORD* maxValueNameLen, DWORD* maxValueLen,
                         DWORD* securityDescriptor, FILETIME* lastWrite) {
    State& s = current();
    Resolved r = resolve(s, key);
    if (!r.key) return r.error;
    const Key& k = *r.key;
    if (className && classSize)
        if (LSTATUS e = copyText(k.className, className, classSize)) return e;
    // The lengths of names and classes are without the closing zero, but copyText wants room for
    // it: for a longest name of 3 the caller needs a buffer of 4. The data length is in bytes as
    // stored and needs nothing added.
    DWORD mSub = 0, mClass = 0, mName = 0, mData = 0;
    for (const auto& c : k.subkeys) {
        mSub = std::max<DWORD>(mSub, static_cast<DWORD>(c->name.size()));
        mClass = std::max<DWORD>(mClass, static_cast<DWORD>(c->className.size()));
    }
    for (const Value& v : k.values) {
        mName = std::max<DWORD>(mName, static_cast<DWORD>(v.name.size()));
        mData = std::max<DWORD>(mData, static_cast<DWORD>(v.data.size()));
    }
    if (subKeys) *subKeys = static_cast<DWORD>(k.subkeys.size());
    if (maxSubKeyLen) *maxSubKeyLen = mSub;
    if (maxClassLen) *maxClassLen = mClass;
    if (values) *values = static_cast<DWORD>(k.values.size());
    if (maxValueNameLen) *maxValueNameLen = mName;
    if (maxValueLen) *maxValueLen = mData;
    if (securityDescriptor) *securityDescriptor = 0;
    if (lastWrite) *lastWrite = k.lastWrite;
    return ERROR_SUCCESS;
}

LSTATUS RegFlushKey(HKEY key) {
    State& s = current();
    return resolve(s, key).error;  // every change is on disk already
}

std::string GetLocalComputerName() {
    char buf[256] = {};
    // One byte less than the buffer is offered, so the last byte stays zero and the text is closed
    // even if a long name is cut off. On failure the name is empty.
    if (::gethostname(buf, sizeof buf - 1) != 0) return {};
    return buf;
}

LSTATUS RegConnectRegistryA(const char* machine, HKEY key, HKEY* result) {
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    if (machine && *machine) {
        // Accepts the name with or without the two leading backslashes. Only this computer can be
        // connected; another name gives ERROR_BAD_NETPATH.
        const char* m = machine[0] == '\\' && machine[1] == '\\' ? machine + 2 : machine;
        if (::strcasecmp(m, GetLocalComputerName().c_str()) != 0) return ERROR_BAD_NETPATH;
    }
    State& s = current();
    const auto id = reinterpret_cast<std::uintptr_t>(key);
    if (!s.roots.count(id)) return ERROR_INVALID_HANDLE;
    *result = newHandle(s, id, {});
    return ERROR_SUCCESS;
}

LSTATUS RegSaveKeyA(HKEY key, const char* file, const void*) {
    if (!file) return ERROR_INVALID_PARAMETER;
    State& s = current();
    Resolved r = resolve(s, key);
    if (!r.key) return r.error;
    if (std::filesystem::exists(win::ToNativePath(file))) return 183;  // ERROR_ALREADY_EXISTS
    // Hives loaded below the key are written out as ordinary keys here, so the file holds the
    // whole branch.
    return saveTree(*r.key, win::ToNativePath(file), false) ? ERROR_SUCCESS : ERROR_CANTWRITE;
}

LSTATUS RegRestoreKeyA(HKEY key, const char* file, DWORD) {
    if (!file) return ERROR_INVALID_PARAMETER;
    State& s = current();
    Resolved r = resolve(s, key);
    if (!r.key) return r.error;
    // Read into a separate key first, so a missing or damaged file leaves the existing content
    // alone. Name and hive file are not taken over: the key keeps its place and is saved where it
    // was before.
    Key loaded;
    if (loadTree(loaded, win::ToNativePath(file)) != Loaded::Read) return ERROR_FILE_NOT_FOUND;
    r.key->className = loaded.className;
    r.key->values = std::move(loaded.values);
    r.key->doubled = std::move(loaded.doubled);
    r.key->subkeys = std::move(loaded.subkeys);
    r.key->lastWrite = now();
    persist(s, r.root, r.path);
    changed(r.root, r.path, REG_NOTIFY_CHANGE_NAME | REG_NOTIFY_CHANGE_LAST_SET);
    return ERROR_SUCCESS;
}

LSTATUS RegLoadKeyA(HKEY key, const char* subKey, const char* file) {
    if (!subKey || !file) return ERROR_INVALID_PARAMETER;
    State& s = current();
    const auto id = reinterpret_cast<std::uintptr_t>(key);
    // Hives go only directly below the machine and the users key.
    if (id != reinterpret_cast<std::uintptr_t>(HKEY_LOCAL_MACHINE) &&
        id != reinterpret_cast<std::uintptr_t>(HKEY_USERS))
        return ERROR_INVALID_PARAMETER;
    const std::vector<std::string> parts = splitPath(subKey);
    if (parts.size() != 1) return ERROR_INVALID_PARAMETER;
    Key* top = s.roots.at(id).top.get();
    if (findSub(top, parts[0])) return ERROR_ACCESS_DENIED;
    auto hive = std::make_unique<Key>();
    // Name and hive file are set before loading, which does not touch them. The hive file is what
    // makes persist() write changes there and keeps the branch out of the root's file, so nothing
    // is saved here.
    hive->name = parts[0];
    hive->hiveFile = win::ToNativePath(file);
    if (loadTree(*hive, hive->hiveFile) != Loaded::Read) return ERROR_FILE_NOT_FOUND;
    insertSorted(top, std::move(hive));
    return ERROR_SUCCESS;
}

LSTATUS RegUnLoadKeyA(HKEY key, const char* subKey) {
    if (!subKey) return ERROR_INVALID_PARAMETER;
    State& s = current();
    Resolved r = resolve(s, key);
    if (!r.key) return r.error;
    const std::vector<std::string> parts = splitPath(subKey);
    if (parts.size() != 1) return ERROR_INVALID_PARAMETER;
    auto it = std::find_if(r.key->subkeys.begin(), r.key->subkeys.end(),
                           [&](const auto& k) { return sameName(k->name, parts[0].c_str()); });
    if (it == r.key->subkeys.end() || (*it)->hiveFile.empty()) return ERROR_INVALID_PARAMETER;
    saveTree(**it, (*it)->hiveFile, false);
    // Handles opened inside the hive stay in the list but give ERROR_KEY_DELETED from now on,
    // since their path leads nowhere.
    r.key->subkeys.erase(it);
    return ERROR_SUCCESS;
}

// Reads the new file, then saves the present content to the old file, and only then exchanges the
// content. If one of the first two steps fails, the key is unchanged.
LSTATUS RegReplaceKeyA(HKEY key, const char* subKey, const char* newFile, const char* oldFile) {
    if (!subKey || !newFile || !oldFile) return ERROR_INVALID_PARAMETER;
    State& s = current();
    Resolved r = resolve(s, key);
    if (!r.key) return r.error;
    Key* k = r.key;
    for (const std::string& p : splitPath(subKey)) {
        k = findSub(k, p);
        if (!k) return ERROR_FILE_NOT_FOUND;
        r.path.push_back(k->name);
    }
    Key neu;
    if (loadTree(neu, win::ToNativePath(newFile)) != Loaded::Read) return ERROR_FILE_NOT_FOUND;
    const std::string alt = win::ToNativePath(oldFile);
    if (std::filesystem::exists(alt)) return 183;  // ERROR_ALREADY_EXISTS
    if (!saveTree(*k, alt, false)) return ERROR_CANTWRITE;
    k->className = neu.className;
    k->values = std::move(neu.values);
    k->doubled = std::move(neu.doubled);
    k->subkeys = std::move(neu.subkeys);
    k->lastWrite = now();
    persist(s, r.root, r.path);
    changed(r.root, r.path, REG_NOTIFY_CHANGE_NAME | REG_NOTIFY_CHANGE_LAST_SET);
    return ERROR_SUCCESS;
}

LSTATUS RegGetKeySecurity(HKEY, DWORD, void*, DWORD*) { return ERROR_CALL_NOT_IMPLEMENTED; }
LSTATUS RegSetKeySecurity(HKEY, DWORD, const void*) { return ERROR_CALL_NOT_IMPLEMENTED; }

LSTATUS RegNotifyChangeKeyValue(HKEY key, BOOL watchSubtree, DWORD filter, HANDLE, BOOL asynchronous) {
    if (asynchronous) return ERROR_CALL_NOT_IMPLEMENTED;
    constexpr DWORD kBekannt = REG_NOTIFY_CHANGE_NAME | REG_NOTIFY_CHANGE_ATTRIBUTES | REG_NOTIFY_CHANGE_LAST_SET |
                               REG_NOTIFY_CHANGE_SECURITY;
    // A filter without a known kind could not match any change, and the call would wait for ever.
    if ((filter & kBekannt) == 0) return ERROR_INVALID_PARAMETER;
    std::uintptr_t root = 0;
    std::vector<std::string> pfad;
    {
        // Only root and path are kept for the wait; state and key pointers end with this block,
        // because other calls may change the tree meanwhile.
        State& s = current();
        Resolved r = resolve(s, key);
        if (!r.key) return r.error;
        root = r.root;
        pfad = std::move(r.path);
    }
    Meldungen& m = meldungen();
    std::unique_lock<std::mutex> lock(m.mutex);
    // Only changes after this point count. If one call starts at number 5 and another at 7 while
    // the first still waits, the list may hold 6 and 7: they can wake the first call but not the
    // second, which needs 8 or later.
    const unsigned long beginn = m.zaehler;
    ++m.wartende;
    // wait() gives the mutex free while it sleeps, so changed() can add entries, and tests the
    // list before the first sleep and after each waking.
    m.cv.wait(lock, [&] {
        for (const Aenderung& a : m.letzte)
            if (a.nummer > beginn && a.root == root && (a.art & filter) && liegtUnter(pfad, a.path, watchSubtree))
                return true;
        return false;
    });
    if (--m.wartende == 0) m.letzte.clear();
    return ERROR_SUCCESS;
}

// Counts all reported changes since the program started; neither a change of folder nor Reload()
// sets it back.
unsigned long RegChangeCount() {
    Meldungen& m = meldungen();
    std::lock_guard<std::mutex> lock(m.mutex);
    return m.zaehler;
}

namespace registry::test {
// Uses state() and not current(), which would load the files at once. With the roots empty, the
// next registry call reads them anew; handles opened before are unknown then.
void Reload() {
    State& s = state();
    s.folder.clear();
    s.roots.clear();
    s.open.clear();
}

// A change made before a call is counted here does not wake it, so a test that starts a waiting
// thread should see this number rise before it makes the change.
int WaitingCalls() {
    Meldungen& m = meldungen();
    std::lock_guard<std::mutex> lock(m.mutex);
    return m.wartende;
}
}  // namespace registry::test
