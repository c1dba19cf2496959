#include "qvmate/qvmate.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>
#include <vector>

#include "qvdom/SharedDocuments.h"
#include "winsys/paths.h"

namespace {

// Which file a parse was made from: a file written meanwhile (by the
// material editor, or saved by another program) is parsed anew.
struct FileStamp {
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t seconds = 0, nanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};

bool stampOf(const std::string& path, FileStamp& stamp) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return false;
    stamp = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
             static_cast<std::uint64_t>(st.st_size), static_cast<std::int64_t>(st.st_mtim.tv_sec),
             static_cast<std::int64_t>(st.st_mtim.tv_nsec)};
    return true;
}

// One parsed database file. The process holds one parse per file: every
// handler of every library that opens it gets the same document. After the
// last close an unchanged document is kept for the next open, and nothing
// frees it at exit.
struct Verdict {
    std::string key;
    std::uint64_t changes = 0;  // the document's change count it was given at
    std::string text;
};

struct Database {
    std::string path;
    FileStamp stamp;
    QVDOMHANDLE doc = 0;
    int users = 0;
    std::uint64_t changesWhenParsed = 0;
    std::vector<Verdict> verdicts;
};

struct State {
    std::vector<Database> databases;
    std::string lastError;
};

// Never destroyed: libraries close their databases while the process ends.
State& state() {
    static State* s = new State;
    return *s;
}

int& parses() {
    static int count = 0;
    return count;
}

bool unchanged(const Database& d) { return QVDOM_GetChangeCount(d.doc) == d.changesWhenParsed; }

void forget(std::vector<Database>::iterator it) {
    QVDOM_CloseDoc(it->doc);
    state().databases.erase(it);
}

// The line of the n-th (from 0) "Eigenschaft" tag of the file's text, as the
// parser meets them: comments, CDATA and processing instructions hold none,
// and a ">" inside a quoted value ends no tag. 0 when there is none.
std::size_t lineOfProperty(const std::string& text, std::size_t n) {
    std::size_t line = 1;
    const auto skipTo = [&](std::size_t from, std::string_view end) {
        const std::size_t at = text.find(end, from);
        const std::size_t stop = at == std::string::npos ? text.size() : at + end.size();
        line += static_cast<std::size_t>(std::count(text.begin() + static_cast<std::ptrdiff_t>(from),
                                                    text.begin() + static_cast<std::ptrdiff_t>(stop), '\n'));
        return stop;
    };
    for (std::size_t p = 0; p < text.size();) {
        if (text[p] != '<') {
            if (text[p] == '\n') ++line;
            ++p;
            continue;
        }
        if (text.compare(p, 4, "<!--") == 0) {
            p = skipTo(p + 4, "-->");
            continue;
        }
        if (text.compare(p, 9, "<![CDATA[") == 0) {
            p = skipTo(p + 9, "]]>");
            continue;
        }
        if (text.compare(p, 2, "<?") == 0) {
            p = skipTo(p + 2, "?>");
            continue;
        }
        const bool property = text.compare(p, 12, "<Eigenschaft") == 0 &&
                              (p + 12 == text.size() || std::isspace(static_cast<unsigned char>(text[p + 12])) ||
                               text[p + 12] == '/' || text[p + 12] == '>');
        if (property && n-- == 0) return line;
        // To the end of the tag, past quoted values.
        char quote = 0;
        for (++p; p < text.size(); ++p) {
            const char c = text[p];
            if (c == '\n') ++line;
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                ++p;
                break;
            }
        }
    }
    return 0;
}

// Where a property stands: the material ("Objekt") and the levels above it,
// or the level that holds it, as the names of the elements below the root.
std::string placeOfProperty(QVDOMHANDLE property, QVDOMHANDLE root) {
    const QVDOMHANDLE holder = QVDOM_GetParentElement(property);
    std::string levels;
    for (QVDOMHANDLE e = QVDOM_GetParentElement(holder); e && e != root; e = QVDOM_GetParentElement(e))
        levels = QVDOM_GetString(e, "Name") + (levels.empty() ? "" : " / " + levels);
    if (holder == root) return {};
    if (QVDOM_GetElementName(holder) == "Objekt")
        return " Material: \"" + QVDOM_GetString(holder, "Name") + "\"" + (levels.empty() ? "" : " unter " + levels) + ".";
    return " Ebene: " + (levels.empty() ? "" : levels + " / ") + QVDOM_GetString(holder, "Name") + ".";
}

// The first property of a database whose value is no number, as the message
// naming the file, its line, the property, the text and the material; empty
// when every "Wert01" is a number (read as a position's numbers are). The values are the parser's (a ">" or a character
// reference in a value is read as the XML it is).
std::string firstDamagedValue(const std::string& path, QVDOMHANDLE doc) {
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    std::size_t index = 0;
    for (QVDOMHANDLE e = QVDOM_GetFirstChild(root); e;) {
        if (QVDOM_GetElementName(e) == "Eigenschaft") {
            const std::string value = QVDOM_GetString(e, "Wert01");
            double number = 0.0;
            if (value.find_first_not_of(" \t\r\n") == std::string::npos || !QVDOM_ParseNumber(value, number)) {
                std::ifstream in(win::ToNativePath(path), std::ios::binary);
                const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                return "Die Materialdatenbank " + path + " ist beschädigt: Zeile " +
                       std::to_string(lineOfProperty(text, index)) + ", der Wert \"" + value.substr(0, 40) +
                       "\" von \"" + QVDOM_GetString(e, "Kurzname") + "\" ist keine Zahl." +
                       placeOfProperty(e, root);
            }
            ++index;
        }
        if (const QVDOMHANDLE c = QVDOM_GetFirstChild(e)) {
            e = c;
            continue;
        }
        while (e && e != root && !QVDOM_GetNextChild(e)) e = QVDOM_GetParentElement(e);
        e = e && e != root ? QVDOM_GetNextChild(e) : 0;
    }
    return {};
}

QVDOMHANDLE openDatabase(const std::string& path, bool createMissing) {
    State& s = state();
    s.lastError.clear();
    FileStamp stamp;
    if (!stampOf(win::ToNativePath(path), stamp)) {
        if (!createMissing) {
            s.lastError = "Die Materialdatenbank " + path + " fehlt.";
            return 0;
        }
        const QVDOMHANDLE fresh = QVDOM_CreateDoc(path);
        const int written = QVDOM_SaveDoc(fresh);
        QVDOM_CloseDoc(fresh);
        if (!written || !stampOf(win::ToNativePath(path), stamp)) {
            s.lastError = "Die Materialdatenbank " + path + " kann nicht angelegt werden.";
            return 0;
        }
    }
    // The parse of this file as it is now: shared while it is open; kept
    // after its last close only as long as nobody changed it.
    for (auto it = s.databases.begin(); it != s.databases.end(); ++it) {
        if (it->path != path || !(it->stamp == stamp)) continue;
        if (it->users == 0 && !unchanged(*it)) {
            forget(it);
            break;
        }
        ++it->users;
        return QVDOM_GetRootElement(it->doc);
    }
    const QVDOMHANDLE doc = QVDOM_OpenDoc(path);
    ++parses();
    if (!doc) {
        s.lastError = "Die Materialdatenbank " + path + " ist keine lesbare Datei.";
        return 0;
    }
    // A value that is no number would be taken as 0 by every look-up: the
    // database is refused whole, with the place of the damage.
    if (std::string damaged = firstDamagedValue(path, doc); !damaged.empty()) {
        QVDOM_CloseDoc(doc);
        s.lastError = std::move(damaged);
        return 0;
    }
    s.databases.push_back({path, stamp, doc, 1, QVDOM_GetChangeCount(doc), {}});
    return QVDOM_GetRootElement(doc);
}

}  // namespace

QVDOMHANDLE QVMATE_OpenStandard() { return openDatabase(qvmate::StandardDatabasePath(), false); }

QVDOMHANDLE QVMATE_OpenUser(int) { return openDatabase(qvmate::UserDatabasePath(), true); }

void QVMATE_Close(QVDOMHANDLE database) {
    if (!database) return;
    State& s = state();
    const QVDOMHANDLE doc = QVDOM_GetDocument(database);
    const auto it = std::find_if(s.databases.begin(), s.databases.end(),
                                 [doc](const Database& d) { return d.doc == doc && d.users > 0; });
    if (it == s.databases.end() || QVDOM_GetRootElement(doc) != database) return;
    if (--it->users > 0) return;
    // A parse of a file that changed meanwhile is never taken again; a
    // document changed in memory holds what the file does not.
    FileStamp now;
    if (!unchanged(*it) || !stampOf(win::ToNativePath(it->path), now) || !(now == it->stamp)) {
        forget(it);
        return;
    }
    QVDOM_KeepUntilExit(doc);
}

namespace qvmate {

std::string StandardDatabasePath() { return win::JoinPath(win::InstallationRoot(), "standard.material.dat"); }

std::string UserDatabasePath() { return win::JoinPath(win::SettingsFolder(), "user.material.dat"); }

std::string LastError() { return state().lastError; }

namespace {

// The database whose root this is, open or kept; 0 for any other handle.
Database* databaseOf(QVDOMHANDLE root) {
    if (!root) return nullptr;
    const QVDOMHANDLE doc = QVDOM_GetDocument(root);
    if (!doc || QVDOM_GetRootElement(doc) != root) return nullptr;
    for (Database& d : state().databases)
        if (d.doc == doc) return &d;
    return nullptr;
}

}  // namespace

void KeepVerdict(QVDOMHANDLE database, std::string_view key, const std::string& verdict) {
    Database* d = databaseOf(database);
    if (!d) return;
    const std::uint64_t changes = QVDOM_GetChangeCount(d->doc);
    for (Verdict& v : d->verdicts)
        if (v.key == key) {
            v = {std::string(key), changes, verdict};
            return;
        }
    d->verdicts.push_back({std::string(key), changes, verdict});
}

bool KeptVerdict(QVDOMHANDLE database, std::string_view key, std::string& verdict) {
    const Database* d = databaseOf(database);
    if (!d) return false;
    for (const Verdict& v : d->verdicts)
        if (v.key == key) {
            if (v.changes != QVDOM_GetChangeCount(d->doc)) return false;
            verdict = v.text;
            return true;
        }
    return false;
}

int test::OpenDatabaseCount() {
    int open = 0;
    for (const Database& d : state().databases) open += d.users;
    return open;
}

int test::ParseCount() { return parses(); }

}  // namespace qvmate
