// In-memory trees with integer handles; XML through pugixml only at the file
// boundary. Each handle carries a generation, so a handle of a deleted element
// or a closed document is simply not found again. A document read from a file
// keeps the file's bytes: the elements and attributes read come from one block
// each, their names and values are views into those bytes until written anew.
#include "qvdom/qvdom.h"

#include "qvdom/SharedDocuments.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <new>
#include <sstream>
#include <unordered_set>

#include "Md5.h"
#include "winsys/paths.h"
#include "winsys/savefile.h"
#include "winsys/numbertext.h"
#include "winsys/utf8.h"

namespace {

enum class Kind : std::uint8_t { Free, Document, Element, Attribute };

struct Element;
struct Document;

// A name or value of the tree: a view into the bytes of the document's file
// as read, or a copy of its own once written (short texts inside it). It is
// never copied or moved: elements and attributes stay where they were made.
class Text {
public:
    Text() = default;
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    ~Text() { release(); }
    // Refers to bytes that outlive the text (the document's read buffer).
    void refer(std::string_view s) {
        release();
        m_data = s.data();
        m_size = s.size();
    }
    void assign(std::string_view s) {
        char* p = s.size() <= sizeof m_small ? m_small : new char[s.size()];
        if (p == m_small) {
            // s may lie in m_small itself (a text assigned its own value).
            if (!s.empty()) std::memmove(p, s.data(), s.size());
            release();
        } else {
            std::memcpy(p, s.data(), s.size());
            release();
            m_heap = true;
        }
        m_data = p;
        m_size = s.size();
    }
    std::string_view view() const { return {m_data, m_size}; }
    operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }
    bool operator==(std::string_view o) const { return view() == o; }

private:
    void release() {
        if (m_heap) delete[] m_data;
        m_heap = false;
    }
    const char* m_data = m_small;
    std::size_t m_size = 0;
    bool m_heap = false;
    char m_small[15];
};

struct Attr {
    Text name;
    Text value;
    Element* owner = nullptr;
    Attr* next = nullptr;    // in stored order
    QVDOMHANDLE handle = 0;  // given out lazily by the attribute walk
    bool number = false;     // last written as a number (QVDOM_SetInt, QVDOM_SetDouble)
    bool pooled = false;     // lives in its document's block, freed with the document
};

struct Element {
    Text name;
    Attr* firstAttr = nullptr;
    Attr* lastAttr = nullptr;
    std::size_t attrCount = 0;
    Element* parent = nullptr;
    Element* firstChild = nullptr;
    Element* lastChild = nullptr;
    Element* prev = nullptr;
    Element* next = nullptr;
    Document* doc = nullptr;
    QVDOMHANDLE handle = 0;
    bool pooled = false;  // lives in its document's block, freed with the document
    // The comments the file has among the children, kept for the save: those
    // that stand before this element and those after its last child (each
    // "<!--...-->", one a line). Most elements have none.
    std::unique_ptr<std::string> commentsBefore;
    std::unique_ptr<std::string> commentsInside;
};

// Storage for up to a known number of objects, made one after another in
// place; pages beyond the last one made are never touched.
template <class T>
class Block {
public:
    Block() = default;
    explicit Block(std::size_t capacity)
        : m_data(static_cast<T*>(::operator new(capacity * sizeof(T), std::align_val_t{alignof(T)}))),
          m_capacity(capacity) {}
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
    ~Block() {
        for (std::size_t i = 0; i < m_made; ++i) m_data[i].~T();
        ::operator delete(m_data, std::align_val_t{alignof(T)});
    }
    // Null when the block is full.
    T* make() { return m_made < m_capacity ? new (m_data + m_made++) T : nullptr; }

private:
    T* m_data = nullptr;
    std::size_t m_capacity = 0;
    std::size_t m_made = 0;
};

// An attribute whose text was not read whole: noted where it was read.
struct NumberFault {
    QVDOMHANDLE element = 0;
    std::string attribute;
    std::string text;
    QVDOM_FaultKind kind = QVDOM_FaultKind::NotANumber;
};

// How the file spells its characters: the tree always holds UTF-8; a file
// in a one-byte encoding is read into UTF-8 and written back in it.
enum class Encoding : std::uint8_t { Utf8, Latin1, Windows1252 };

struct Document {
    std::string path;  // absolute
    Element* root = nullptr;
    QVDOMHANDLE handle = 0;
    std::vector<NumberFault> faults;
    Encoding encoding = Encoding::Utf8;
    bool encodingDeclared = false;  // the declaration names the encoding (else it was told from the bytes)
    std::string declaration;  // the file's XML declaration with its line end, written back as it was
    std::string leadingComments;  // the comments before the top element, each on a line, written back
    std::string trailingComments;  // the comments after the top element, each on a line, written back
    // What the file held when it was read or last written: a save of the
    // document refuses to replace what another program wrote meanwhile.
    bool knowsFile = false;
    win::FileContent onDisk;
    std::string knownPath;  // the file onDisk describes; a renamed document names another
    std::uint64_t changes = 0;  // changes through the calls below since it was made
    // What was read from the file: its bytes, parsed in place (the texts of
    // the tree point into them), and the elements and attributes read, one
    // block each. Elements and attributes made later are allocated one by one.
    std::string bytes;
    std::unique_ptr<Block<Element>> elements;
    std::unique_ptr<Block<Attr>> attrs;
};

struct Slot {
    std::uint32_t generation = 1;
    Kind kind = Kind::Free;
    void* object = nullptr;
};

class Table {
public:
    void reserve(std::size_t more) { m_slots.reserve(m_slots.size() + more); }
    QVDOMHANDLE add(Kind kind, void* object) {
        std::uint32_t index;
        if (!m_free.empty()) {
            index = m_free.back();
            m_free.pop_back();
        } else {
            index = static_cast<std::uint32_t>(m_slots.size());
            m_slots.emplace_back();
        }
        Slot& s = m_slots[index];
        s.kind = kind;
        s.object = object;
        return (static_cast<QVDOMHANDLE>(s.generation) << 32) | (static_cast<QVDOMHANDLE>(index) + 1);
    }
    void remove(QVDOMHANDLE h) {
        Slot* s = find(h);
        if (!s) return;
        s->kind = Kind::Free;
        s->object = nullptr;
        if (++s->generation == 0x7fffffff) s->generation = 1;
        m_free.push_back(static_cast<std::uint32_t>((h & 0xffffffff) - 1));
    }
    template <class T>
    T* get(QVDOMHANDLE h, Kind kind) {
        Slot* s = find(h);
        return (s && s->kind == kind) ? static_cast<T*>(s->object) : nullptr;
    }
    int documents = 0;

private:
    Slot* find(QVDOMHANDLE h) {
        if (h <= 0) return nullptr;
        const std::uint64_t index = (static_cast<std::uint64_t>(h) & 0xffffffff);
        const auto generation = static_cast<std::uint32_t>(static_cast<std::uint64_t>(h) >> 32);
        if (index == 0 || index > m_slots.size()) return nullptr;
        Slot& s = m_slots[index - 1];
        return (s.kind != Kind::Free && s.generation == generation) ? &s : nullptr;
    }
    std::vector<Slot> m_slots;
    std::vector<std::uint32_t> m_free;
};

Table& table() {
    static Table t;
    return t;
}

static_assert(static_cast<int>(win::SaveError::ReadOnly) == QVDOM_SAVE_READONLY &&
              static_cast<int>(win::SaveError::NotAFile) == QVDOM_SAVE_NOT_A_FILE &&
              static_cast<int>(win::SaveError::NoFolder) == QVDOM_SAVE_NO_FOLDER &&
              static_cast<int>(win::SaveError::FolderNotWritable) == QVDOM_SAVE_FOLDER_NOT_WRITABLE &&
              static_cast<int>(win::SaveError::DiskFull) == QVDOM_SAVE_DISK_FULL &&
              static_cast<int>(win::SaveError::Other) == QVDOM_SAVE_FAILED &&
              static_cast<int>(win::SaveError::ChangedMeanwhile) == QVDOM_SAVE_CHANGED_MEANWHILE);

win::SaveResult& lastSave() {
    static win::SaveResult r;
    return r;
}

Document* doc(QVDOMHANDLE h) { return table().get<Document>(h, Kind::Document); }
Element* elem(QVDOMHANDLE h) { return table().get<Element>(h, Kind::Element); }
Attr* attrOf(QVDOMHANDLE h) { return table().get<Attr>(h, Kind::Attribute); }
QVDOMHANDLE handleOf(const Element* e) { return e ? e->handle : 0; }

// Counts a change of the tree that holds e.
void touch(const Element* e) {
    if (e && e->doc) ++e->doc->changes;
}

// Documents that live until the process ends (QVDOM_KeepUntilExit): held
// here, never destroyed, so that nothing frees them at exit and a leak check
// still sees them held.
std::vector<Document*>& keptDocuments() {
    static auto* kept = new std::vector<Document*>;
    return *kept;
}

Element* newElement(std::string_view name, Document* d) {
    auto* e = new Element;
    e->name.assign(name);
    e->doc = d;
    e->handle = table().add(Kind::Element, e);
    return e;
}

void appendChild(Element* parent, Element* child) {
    child->parent = parent;
    child->prev = parent->lastChild;
    if (parent->lastChild)
        parent->lastChild->next = child;
    else
        parent->firstChild = child;
    parent->lastChild = child;
}

// Comments appended to those a place holds already.
void addComments(std::unique_ptr<std::string>& to, const std::string& comments) {
    if (comments.empty()) return;
    if (!to) to = std::make_unique<std::string>();
    *to += comments;
}

// The comments of the element and of all it holds, in the order of the
// file, taken out of them.
std::string takeComments(Element* top) {
    std::string taken;
    auto take = [&taken](std::unique_ptr<std::string>& c) {
        if (c) taken += *c;
        c.reset();
    };
    // Elements whose children are written, with the next child to visit.
    std::vector<std::pair<Element*, Element*>> open;
    take(top->commentsBefore);
    open.push_back({top, top->firstChild});
    while (!open.empty()) {
        auto& [e, child] = open.back();
        if (!child) {
            take(e->commentsInside);
            open.pop_back();
            continue;
        }
        Element* c = child;
        child = c->next;
        take(c->commentsBefore);
        open.push_back({c, c->firstChild});
    }
    return taken;
}

void unlink(Element* e) {
    Element* p = e->parent;
    if (!p) return;
    // The comments of what goes stay in the document where it stood: before
    // the element that follows it, or at the end of its parent (an element
    // written anew is removed and added again at the end).
    if (std::string moved = takeComments(e); !moved.empty()) {
        std::unique_ptr<std::string>& place = e->next ? e->next->commentsBefore : p->commentsInside;
        if (place) moved += *place;
        place = std::make_unique<std::string>(std::move(moved));
    }
    (e->prev ? e->prev->next : p->firstChild) = e->next;
    (e->next ? e->next->prev : p->lastChild) = e->prev;
    e->parent = e->prev = e->next = nullptr;
}

void freeAttr(Attr* a) {
    if (a->handle) table().remove(a->handle);
    if (a->pooled) {
        a->handle = 0;
        a->value.assign({});  // the block keeps the attribute until the document goes
    } else {
        delete a;
    }
}

void freeAttrs(Element* e) {
    for (Attr* a = e->firstAttr; a;) {
        Attr* next = a->next;
        freeAttr(a);
        a = next;
    }
    e->firstAttr = e->lastAttr = nullptr;
    e->attrCount = 0;
}

void appendAttr(Element* e, Attr* a) {
    a->owner = e;
    a->next = nullptr;
    (e->lastAttr ? e->lastAttr->next : e->firstAttr) = a;
    e->lastAttr = a;
    ++e->attrCount;
}

// Frees an element with its subtree. Documents may nest deeper than any
// stack, so every walk over a tree is a loop.
void freeTree(Element* top) {
    Element* e = top;
    while (e) {
        if (Element* c = e->firstChild) {
            e->firstChild = c->next;  // detached: the walk comes back to the next one
            e = c;
            continue;
        }
        Element* up = e == top ? nullptr : e->parent;
        freeAttrs(e);
        table().remove(e->handle);
        if (!e->pooled) delete e;
        e = up;
    }
}

// The element after e in document order (children first) within top; null
// at the end.
template <class E>
E* nextInTree(E* e, const Element* top) {
    if (e->firstChild) return e->firstChild;
    while (e && e != top) {
        if (e->next) return e->next;
        e = e->parent;
    }
    return nullptr;
}

// The element's attributes and children gone, with the comments among them.
void clearContent(Element* e) {
    for (Element* c = e->firstChild; c;) {
        Element* n = c->next;
        freeTree(c);
        c = n;
    }
    e->firstChild = e->lastChild = nullptr;
    e->commentsInside.reset();
    freeAttrs(e);
}

Attr* findAttr(const Element* e, std::string_view name) {
    if (!e) return nullptr;
    for (Attr* a = e->firstAttr; a; a = a->next)
        if (a->name == name) return a;
    return nullptr;
}

Attr& setAttr(Element* e, std::string_view name, std::string_view value, bool number = false) {
    if (Attr* a = findAttr(e, name)) {
        a->value.assign(value);
        a->number = number;
        return *a;
    }
    auto* a = new Attr;
    a->name.assign(name);
    a->value.assign(value);
    a->number = number;
    appendAttr(e, a);
    return *a;
}

bool isNameStart(unsigned char c) { return std::isalpha(c) || c == '_' || c >= 0x80; }
bool isNameChar(unsigned char c) { return isNameStart(c) || std::isdigit(c) || c == '-' || c == '.'; }

bool isUtf8(std::string_view s);

// A name of the file's XML: its characters are UTF-8 like every text of the tree.
bool isValidName(std::string_view s) {
    if (s.empty() || !isNameStart(static_cast<unsigned char>(s[0]))) return false;
    for (unsigned char c : s)
        if (!isNameChar(c)) return false;
    return isUtf8(s);
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

bool QVDOM_ParseNumber(std::string_view text, double& out) { return win::ReadNumberText(text, out); }

namespace {

void noteFault(const Attr* a, QVDOM_FaultKind kind = QVDOM_FaultKind::NotANumber) {
    if (!a || !a->owner || !a->owner->doc) return;
    Document* d = a->owner->doc;
    for (const NumberFault& f : d->faults)
        if (f.element == a->owner->handle && f.attribute == a->name.view() && f.text == a->value.view()) return;
    if (d->faults.size() >= 1000) return;  // a damaged file is refused long before
    d->faults.push_back({a->owner->handle, a->name.str(), a->value.str(), kind});
}

// The number of an attribute read whole; a text that is none reads as 0 and
// is noted against its document.
double readDouble(const Attr* a) {
    double d = 0.0;
    if (QVDOM_ParseNumber(a->value, d)) return d;
    noteFault(a);
    return 0.0;
}

// Integers are stored as decimal text; a number with a fraction reads as its
// whole part and is noted (the calculation refuses it), one beyond a long
// saturates.
long readLong(const Attr* a) {
    double d = 0.0;
    if (!QVDOM_ParseNumber(a->value, d)) {
        noteFault(a);
        return 0;
    }
    if (d != std::trunc(d)) noteFault(a, QVDOM_FaultKind::NotWhole);
    long v = 0;
    const std::string_view s = a->value;
    std::size_t b = 0;
    while (b < s.size() && isBlank(s[b])) ++b;
    if (b < s.size() && s[b] == '+') ++b;
    const auto r = std::from_chars(s.data() + b, s.data() + s.size(), v, 10);
    std::size_t end = static_cast<std::size_t>(r.ptr - s.data());
    while (end < s.size() && isBlank(s[end])) ++end;
    if (r.ec == std::errc() && end == s.size()) return v;
    if (d >= 9223372036854775807.0) return std::numeric_limits<long>::max();
    if (d <= -9223372036854775808.0) return std::numeric_limits<long>::min();
    return static_cast<long>(d);
}

int readInt32(const Attr* a) {
    const long v = readLong(a);
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        noteFault(a, QVDOM_FaultKind::BeyondInt);
        return 0;
    }
    return static_cast<int>(v);
}

std::string formatDouble(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);  // shortest text that reads back exactly
    return std::string(buf, r.ptr);
}

// Base64 (RFC 4648) for binary attributes.
const char kB64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string encodeBase64(const unsigned char* p, std::size_t n) {
    std::string out;
    out.reserve((n + 2) / 3 * 4);
    for (std::size_t i = 0; i < n; i += 3) {
        const unsigned v = unsigned(p[i]) << 16 | (i + 1 < n ? unsigned(p[i + 1]) << 8 : 0u) |
                           (i + 2 < n ? unsigned(p[i + 2]) : 0u);
        out += kB64[(v >> 18) & 63];
        out += kB64[(v >> 12) & 63];
        out += i + 1 < n ? kB64[(v >> 6) & 63] : '=';
        out += i + 2 < n ? kB64[v & 63] : '=';
    }
    return out;
}

// Decodes; white space (the line breaks and indentation an editor or a mail
// program puts in) is passed over; false for any other text that is not
// base64, padding included that is too long or stands inside.
bool decodeBase64(std::string_view text, std::vector<unsigned char>& out) {
    out.clear();
    std::string s;
    s.reserve(text.size());
    for (const char c : text)
        if (!isBlank(c)) s += c;
    if (s.size() % 4 != 0) return false;
    out.reserve(s.size() / 4 * 3);
    for (std::size_t i = 0; i < s.size(); i += 4) {
        unsigned v = 0;
        int pad = 0;
        for (int j = 0; j < 4; ++j) {
            const char c = s[i + j];
            unsigned d;
            if (c == '=' && i + 4 == s.size() && j >= 2) {
                ++pad;
                d = 0;
            } else if (pad) {
                return false;
            } else if (const char* f = std::strchr(kB64, c); f && c) {
                d = static_cast<unsigned>(f - kB64);
            } else {
                return false;
            }
            v = v << 6 | d;
        }
        out.push_back(static_cast<unsigned char>(v >> 16));
        if (pad < 2) out.push_back(static_cast<unsigned char>(v >> 8));
        if (pad < 1) out.push_back(static_cast<unsigned char>(v));
    }
    return true;
}

// The bytes of an attribute; damaged base64 reads as none and is noted.
bool readBytes(const Attr* a, std::vector<unsigned char>& bytes) {
    if (!a) {
        bytes.clear();
        return false;
    }
    if (decodeBase64(a->value, bytes)) return true;
    noteFault(a, QVDOM_FaultKind::NotBase64);
    bytes.clear();
    return false;
}

std::string absolutePath(std::string_view path) {
    if (path.empty()) return {};
    std::error_code ec;
    auto p = std::filesystem::absolute(win::ToNativePath(path), ec);
    return ec ? std::string(path) : p.lexically_normal().string();
}

QVDOMHANDLE newDocument(std::string path, Element* root) {
    auto* d = new Document;
    d->path = std::move(path);
    d->root = root;
    root->doc = d;
    d->handle = table().add(Kind::Document, d);
    ++table().documents;
    return d->handle;
}

// XML at the file boundary.

// Windows-1252's characters 0x80 to 0x9F (the five it leaves free stand for
// themselves, so that every byte comes back as it was).
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool nextUtf8(std::string_view s, std::size_t& i, char32_t& c) { return win::NextUtf8(s, i, c); }

bool isUtf8(std::string_view s) { return win::IsUtf8(s); }

std::string lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The XML declaration at the start of the bytes with the line end after it
// (empty when there is none), and the encoding it names (lower case).
std::string declarationOf(std::string_view bytes, std::string& encoding) {
    encoding.clear();
    if (bytes.substr(0, 5) != "<?xml") return {};
    std::size_t end = bytes.find("?>");
    if (end == std::string_view::npos) return {};
    const std::string_view inner = bytes.substr(0, end);
    if (const std::size_t at = inner.find("encoding"); at != std::string_view::npos) {
        std::size_t q = inner.find_first_of("\"'", at);
        if (q != std::string_view::npos) {
            const std::size_t close = inner.find(inner[q], q + 1);
            if (close != std::string_view::npos) encoding = lowered(inner.substr(q + 1, close - q - 1));
        }
    }
    end += 2;
    while (end < bytes.size() && (bytes[end] == '\r' || bytes[end] == '\n')) ++end;
    return std::string(bytes.substr(0, end));
}

// The comments between the declaration (at from) and the top element, each
// on a line of its own as they are written back; processing instructions
// there are passed over. A comment not closed is the parser's to refuse.
std::string leadingCommentsOf(std::string_view bytes, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < bytes.size();) {
        if (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n') {
            ++i;
            continue;
        }
        const bool comment = bytes.substr(i, 4) == "<!--";
        if (!comment && bytes.substr(i, 2) != "<?") break;
        const std::string_view close = comment ? "-->" : "?>";
        const std::size_t end = bytes.find(close, i + 2);
        if (end == std::string_view::npos) break;
        if (comment) {
            out.append(bytes.substr(i, end + close.size() - i));
            out += '\n';
        }
        i = end + close.size();
    }
    return out;
}

// How often c occurs in the bytes.
std::size_t countOf(std::string_view bytes, char c) {
    std::size_t n = 0;
    for (const char* p = bytes.data(); (p = static_cast<const char*>(
                                            std::memchr(p, c, bytes.size() - (p - bytes.data())))) != nullptr;
         ++p)
        ++n;
    return n;
}

// The line of a byte offset, counted from 1.
long lineAt(std::string_view bytes, std::size_t offset) {
    return 1 + static_cast<long>(countOf(bytes.substr(0, std::min(offset, bytes.size())), '\n'));
}

// How bytes without a declared encoding read: all UTF-8; none of their bytes
// beyond ASCII UTF-8 (the Windows code page older programs wrote); or mixed,
// with the offset of the first byte that is no UTF-8.
enum class Undeclared { Utf8, OneByte, Mixed };
// The offset of the first byte from i on that is no ASCII (size when none),
// eight bytes at a time.
std::size_t pastAscii(std::string_view bytes, std::size_t i) {
    for (std::uint64_t word = 0; i + sizeof word <= bytes.size(); i += sizeof word) {
        std::memcpy(&word, bytes.data() + i, sizeof word);
        if (word & 0x8080808080808080ull) break;
    }
    while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80) ++i;
    return i;
}

Undeclared classifyUndeclared(std::string_view bytes, std::size_t& firstBad) {
    bool utf8Seen = false, badSeen = false;
    firstBad = std::string_view::npos;
    char32_t c;
    for (std::size_t i = 0; i < bytes.size();) {
        // ASCII is UTF-8 and one-byte text alike: it decides nothing.
        i = pastAscii(bytes, i);
        if (i >= bytes.size()) break;
        const std::size_t at = i;
        if (nextUtf8(bytes, i, c)) {
            utf8Seen = utf8Seen || c >= 0x80;
        } else {
            if (!badSeen) firstBad = at;
            badSeen = true;
            ++i;
        }
        if (utf8Seen && badSeen) return Undeclared::Mixed;
    }
    return badSeen ? Undeclared::OneByte : Undeclared::Utf8;
}

// The encoding of a file's bytes: as its declaration names it (a name other
// than the two one-byte encodings is read as UTF-8); without one, UTF-8, or
// the Windows code page of older programs when no byte of the file is UTF-8
// beyond ASCII. False, with the offset of the first byte that is not, when
// the bytes are not that encoding.
// The wide encoding the bytes are written in, by their byte-order mark or by
// the zero bytes around the first "<" ("UTF-16 (Little Endian)"); empty for
// any other. Such a file was refused for its first NUL byte, as if damaged.
std::string wideEncodingOf(std::string_view b) {
    const auto at = [&](std::size_t i) { return i < b.size() ? static_cast<unsigned char>(b[i]) : 0x100u; };
    if (at(0) == 0x00 && at(1) == 0x00 && at(2) == 0xFE && at(3) == 0xFF) return "UTF-32 (Big Endian)";
    if (at(0) == 0xFF && at(1) == 0xFE && at(2) == 0x00 && at(3) == 0x00) return "UTF-32 (Little Endian)";
    if (at(0) == 0xFE && at(1) == 0xFF) return "UTF-16 (Big Endian)";
    if (at(0) == 0xFF && at(1) == 0xFE) return "UTF-16 (Little Endian)";
    if (at(0) == 0x00 && at(1) == 0x00 && at(2) == 0x00 && at(3) == '<') return "UTF-32 (Big Endian)";
    if (at(0) == '<' && at(1) == 0x00 && at(2) == 0x00 && at(3) == 0x00) return "UTF-32 (Little Endian)";
    if (at(0) == 0x00 && at(1) == '<') return "UTF-16 (Big Endian)";
    if (at(0) == '<' && at(1) == 0x00) return "UTF-16 (Little Endian)";
    return {};
}

bool encodingOf(std::string_view bytes, const std::string& declared, Encoding& encoding, std::size_t& bad) {
    bad = std::string_view::npos;
    if (declared == "iso-8859-1" || declared == "iso8859-1" || declared == "latin1" || declared == "latin-1" ||
        declared == "l1" || declared == "iso_8859-1") {
        encoding = Encoding::Latin1;
        return true;
    }
    if (declared == "windows-1252" || declared == "cp1252") {
        encoding = Encoding::Windows1252;
        return true;
    }
    encoding = Encoding::Utf8;
    const Undeclared kind = classifyUndeclared(bytes, bad);
    if (kind == Undeclared::Utf8) return true;
    if (kind == Undeclared::OneByte && declared.empty()) {
        encoding = Encoding::Windows1252;
        return true;
    }
    return false;
}

// A non-character of Unicode: U+FDD0 to U+FDEF and the last two code points
// of every plane (U+FFFE, U+FFFF, U+1FFFE, ...). Reserved for a program's
// own use, never text; U+FFFE and U+FFFF are no XML characters at all, and
// the others are not taken either, so that every file written is read by
// any XML reader.
bool isNonCharacter(std::uint64_t code) {
    return (code >= 0xFDD0 && code <= 0xFDEF) || (code <= 0x10FFFF && (code & 0xFFFE) == 0xFFFE);
}

// The UTF-8 bytes at i when they encode a non-character: its length, 0 otherwise.
std::size_t nonCharacterAt(std::string_view text, std::size_t i) {
    const auto b = [&](std::size_t k) { return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u; };
    const unsigned lead = b(0);
    if (lead == 0xEF && b(1) == 0xBF && (b(2) == 0xBE || b(2) == 0xBF)) return 3;  // U+FFFE, U+FFFF
    if (lead == 0xEF && b(1) == 0xB7 && b(2) >= 0x90 && b(2) <= 0xAF) return 3;   // U+FDD0 to U+FDEF
    if (lead >= 0xF0 && lead <= 0xF4 && (b(1) & 0x0F) == 0x0F && b(2) == 0xBF && (b(3) == 0xBE || b(3) == 0xBF))
        return 4;  // U+1FFFE, U+1FFFF, ... U+10FFFF
    return 0;
}

// A control character XML 1.0 does not hold, written or referenced: every
// one below U+0020 but the tab, the line feed and the carriage return (XML
// 1.0, 2.2 Char). A file that holds one (ESC, U+0001) is refused by other
// readers.
bool isForbiddenControl(std::uint64_t code) { return code < 0x20 && code != 0x09 && code != 0x0A && code != 0x0D; }

// What the messages call a forbidden control character written as it is.
std::string controlName(unsigned char c) {
    if (c == 0) return "NUL";
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return code;
}

// The first character reference of the XML text that names no character XML
// can hold (&#0;, a control character other than tab, line feed and carriage
// return, a surrogate, a non-character, beyond U+10FFFF), a control
// character or a non-character written as it is, as its offset and its text
// (the reference as written, "NUL", "U+001B" or "U+FFFE"); npos when there is
// none. Comments and CDATA sections hold no references, but no control
// character either.
std::size_t badCharacterOf(std::string_view text, std::string& what) {
    // The bytes where something may begin: the control characters, a tag, a
    // reference, and the lead bytes of the non-characters (0xEF, 0xF0 to
    // 0xF4); the others are passed over at once.
    static const auto stops = [] {
        std::array<bool, 256> t{};
        t['<'] = t['&'] = true;
        for (int b = 0; b < 0x20; ++b) t[static_cast<std::size_t>(b)] = isForbiddenControl(static_cast<unsigned>(b));
        for (int b = 0xEF; b <= 0xF4; ++b) t[static_cast<std::size_t>(b)] = true;
        return t;
    }();
    const auto control = [](char c) { return isForbiddenControl(static_cast<unsigned char>(c)); };
    for (std::size_t i = 0; i < text.size(); ++i) {
        while (i < text.size() && !stops[static_cast<unsigned char>(text[i])]) ++i;
        if (i >= text.size()) break;
        if (control(text[i])) {
            what = controlName(static_cast<unsigned char>(text[i]));
            return i;
        }
        if (const std::size_t n = nonCharacterAt(text, i); n > 0) {
            char32_t c = 0;
            std::size_t at = i;
            nextUtf8(text, at, c);
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
            what = code;
            return i;
        }
        if (text[i] == '<') {
            const std::pair<std::string_view, std::string_view> skipped[] = {{"<!--", "-->"}, {"<![CDATA[", "]]>"}};
            for (const auto& [open, close] : skipped)
                if (text.substr(i, open.size()) == open) {
                    const std::size_t end = text.find(close, i + open.size());
                    const std::string_view inside = text.substr(i, end == std::string_view::npos ? end : end - i);
                    if (const auto c = std::find_if(inside.begin(), inside.end(), control); c != inside.end()) {
                        what = controlName(static_cast<unsigned char>(*c));
                        return i + static_cast<std::size_t>(c - inside.begin());
                    }
                    i = end == std::string_view::npos ? text.size() : end + close.size() - 1;
                    break;
                }
            continue;
        }
        if (text[i] != '&' || i + 2 >= text.size() || text[i + 1] != '#') continue;
        const bool hex = text[i + 2] == 'x';
        std::size_t j = i + (hex ? 3 : 2);
        std::uint64_t code = 0;
        bool digits = false;
        for (; j < text.size(); ++j) {
            const char c = text[j];
            int v = -1;
            if (c >= '0' && c <= '9') v = c - '0';
            else if (hex && c >= 'a' && c <= 'f') v = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F') v = c - 'A' + 10;
            if (v < 0) break;
            digits = true;
            code = std::min<std::uint64_t>(code * (hex ? 16 : 10) + static_cast<std::uint64_t>(v), 0x110000);
        }
        if (!digits || j >= text.size() || text[j] != ';') continue;  // no reference: the parser says so
        if (isForbiddenControl(code) || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF ||
            isNonCharacter(code)) {
            what = std::string(text.substr(i, std::min<std::size_t>(j + 1 - i, 16)));
            return i;
        }
    }
    return std::string_view::npos;
}

// A text set by the program, as UTF-8: a byte that begins no UTF-8 character
// is taken as the Windows-1252 character of that byte (the texts of older
// programs), so that no file is ever written in bytes that are not its encoding.
std::string asUtf8(std::string_view value) {
    if (isUtf8(value)) return std::string(value);
    std::string out;
    out.reserve(value.size() + value.size() / 2);
    char32_t c;
    for (std::size_t i = 0; i < value.size();) {
        const std::size_t at = i;
        if (nextUtf8(value, i, c)) {
            out.append(value.substr(at, i - at));
            continue;
        }
        const auto b = static_cast<unsigned char>(value[i++]);
        appendUtf8(out, b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : b);
    }
    return out;
}

std::string toUtf8(std::string_view bytes, Encoding e) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            out += ch;
        else if (e == Encoding::Windows1252 && b < 0xA0)
            appendUtf8(out, kCp1252High[b - 0x80]);
        else
            appendUtf8(out, b);
    }
    return out;
}

bool isAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// UTF-8 text in the one-byte encoding; false when a character has no byte there.
bool fromUtf8(std::string_view text, Encoding e, std::string& out) {
    out.clear();
    out.reserve(text.size());
    char32_t c;
    for (std::size_t i = 0; i < text.size();) {
        if (!nextUtf8(text, i, c)) return false;
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF) || (e == Encoding::Latin1 && c <= 0xFF)) {
            out += static_cast<char>(c);
            continue;
        }
        const char16_t* hit =
            e == Encoding::Windows1252 ? std::find(std::begin(kCp1252High), std::end(kCp1252High), c) : nullptr;
        if (!hit || hit == std::end(kCp1252High)) return false;
        out += static_cast<char>(0x80 + (hit - std::begin(kCp1252High)));
    }
    return true;
}

// The bytes a document is written as: in the encoding the file was read in,
// with its declaration; UTF-8 (with a declaration saying so where the file
// had one) when a character has no byte in that encoding.
std::string fileBytes(const Document* d, const std::string& xml) {
    if (d->encoding == Encoding::Utf8) return d->declaration + xml;
    std::string narrow;
    std::size_t bad = 0;
    // Told from the bytes, the code page is told again only where none of
    // them reads as UTF-8 ("Ã¤" would come back as "ä", or the file be
    // refused as mixed): else UTF-8 it is.
    if (fromUtf8(xml, d->encoding, narrow) &&
        (d->encodingDeclared || isAscii(narrow) || classifyUndeclared(narrow, bad) == Undeclared::OneByte))
        return d->declaration + narrow;
    return (d->declaration.empty() ? std::string() : std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n")) + xml;
}

// A comment as the file is written with it, on a line of its own.
std::string commentText(std::string_view value) { return "<!--" + std::string(value) + "-->\n"; }

// The tree of the file's top element into d: every element and attribute
// from the one block of each that the document keeps, names and values as
// views into the parsed bytes, which the document keeps as well. The blocks
// are sized by the file before it is parsed: every element opens with a '<'
// and every attribute has its '='.
Element* fromXml(const pugi::xml_node& top, Document* d, std::size_t maxElements, std::size_t maxAttrs) {
    d->elements = std::make_unique<Block<Element>>(maxElements);
    d->attrs = std::make_unique<Block<Attr>>(maxAttrs);
    auto make = [d](const pugi::xml_node& n) {
        // The counts bound what the parse finds; should they not, the rest
        // is allocated one by one.
        Element* e = d->elements->make();
        if (e)
            e->pooled = true;
        else
            e = new Element;
        e->name.refer(n.name());
        e->doc = d;
        e->handle = table().add(Kind::Element, e);
        // Every name once: a file that gives one twice is refused before (twiceNamed).
        for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
            const std::string_view name = a.name();
            Attr* attr = d->attrs->make();
            if (attr)
                attr->pooled = true;
            else
                attr = new Attr;
            attr->name.refer(name);
            attr->value.refer(a.value());
            appendAttr(e, attr);
        }
        return e;
    };
    struct Open {
        pugi::xml_node node;
        Element* element;
        std::string comments;  // read since the last child element
    };
    Element* root = make(top);
    std::vector<Open> stack{{top.first_child(), root, {}}};
    while (!stack.empty()) {
        Open& open = stack.back();
        pugi::xml_node n = open.node;
        if (!n) {
            addComments(open.element->commentsInside, open.comments);
            stack.pop_back();
            continue;
        }
        open.node = n.next_sibling();
        if (n.type() == pugi::node_comment) {
            open.comments += commentText(n.value());
            continue;
        }
        if (n.type() != pugi::node_element) continue;
        Element* e = make(n);
        appendChild(open.element, e);
        addComments(e->commentsBefore, open.comments);
        open.comments.clear();
        stack.push_back({n.first_child(), e, {}});
    }
    return root;
}

// Indentation stops growing at this depth, so that a deeply nested document
// is not blown up by its own indentation when it is saved.
constexpr std::size_t kMaxIndent = 32;

void appendEscaped(std::string& out, std::string_view value) {
    for (const char ch : value) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == 0) break;  // the text ends there, as it does for the XML reader
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default:
                if (isForbiddenControl(c)) {
                    // No XML 1.0 file holds it, as a reference neither (its
                    // readers, this one too, refuse "&#27;"): written as its
                    // picture (U+2400 + c, "\u241B" for ESC), which a
                    // person sees where the character stood.
                    out += '\xE2';
                    out += '\x90';
                    out += static_cast<char>(0x80 + c);
                } else if (c < 32) {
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

void appendOpenTag(std::string& out, std::string_view name, const Element* e, std::size_t depth) {
    out.append(std::min(depth, kMaxIndent), '\t');
    out += '<';
    out += name;
    for (const Attr* a = e->firstAttr; a; a = a->next) {
        out += ' ';
        out += a->name.view();
        out += "=\"";
        appendEscaped(out, a->value);
        out += '"';
    }
    out += e->firstChild || e->commentsInside ? ">\n" : " />\n";
}

// Comments, each on a line of its own, indented to the depth.
void appendComments(std::string& out, const std::unique_ptr<std::string>& comments, std::size_t depth) {
    if (!comments) return;
    std::string_view rest = *comments;
    while (!rest.empty()) {
        const std::size_t end = rest.find("-->\n");
        const std::size_t length = end == std::string_view::npos ? rest.size() : end + 4;
        out.append(std::min(depth, kMaxIndent), '\t');
        out += rest.substr(0, length);
        rest.remove_prefix(length);
    }
}

void appendCloseTag(std::string& out, std::string_view name, const Element* e, std::size_t depth) {
    appendComments(out, e->commentsInside, depth + 1);
    out.append(std::min(depth, kMaxIndent), '\t');
    out += "</";
    out += name;
    out += ">\n";
}

// XML without declaration, one element per line, indented by tabs, after
// the comments the file had before its top element.
std::string serialise(const Document* d) {
    std::string out = d->leadingComments;
    const Element* root = d->root;
    // The file's top element is always "root", whatever the tree calls it.
    appendOpenTag(out, "root", root, 0);
    if (root->firstChild) {
        std::vector<const Element*> stack{root->firstChild};  // the element to write next, per level
        while (!stack.empty()) {
            const Element* e = stack.back();
            if (!e) {
                stack.pop_back();
                const Element* closed = stack.empty() ? root : stack.back();
                appendCloseTag(out, stack.empty() ? std::string_view("root") : closed->name.view(), closed,
                               stack.size());
                if (!stack.empty()) stack.back() = closed->next;
                continue;
            }
            appendComments(out, e->commentsBefore, stack.size());
            appendOpenTag(out, e->name, e, stack.size());
            if (e->firstChild) {
                stack.push_back(e->firstChild);
                continue;
            }
            if (e->commentsInside) appendCloseTag(out, e->name, e, stack.size());
            stack.back() = e->next;
        }
    } else if (root->commentsInside) {
        appendCloseTag(out, "root", root, 0);
    }
    return out + d->trailingComments;
}

// Writes the document into a file; guarded, only while the file still holds
// what the document knows of it. Afterwards the document knows the file as written.
bool writeDocument(Document* d, const std::string& path, bool guarded) {
    const std::string bytes = fileBytes(d, serialise(d));
    const win::SaveResult r = win::SaveFileReplacing(path, bytes, guarded ? &d->onDisk : nullptr);
    lastSave() = r;
    if (!r) return false;
    d->knowsFile = true;
    d->onDisk = {bytes.size(), win::ContentDigest(bytes)};
    d->knownPath = path;
    return true;
}

QVDOM_OpenFailure& lastOpen() {
    static QVDOM_OpenFailure failure;
    return failure;
}

// Notes why the open fails; always 0.
QVDOMHANDLE openFails(QVDOM_OpenError error, long line = 0, std::string detail = {}, std::string element = {}) {
    lastOpen() = {error, line, std::move(detail), std::move(element)};
    return 0;
}

// The whole content of a regular file of at most the given size; anything
// else (a named pipe would wait for a writer, a device never end), a file too
// large (known before it is read) or one that cannot be read is the reason.
QVDOM_OpenError readRegularFile(const std::string& native, std::string& bytes, std::uint64_t limit) {
    switch (win::ReadRegularFile(native, bytes, limit)) {
        case win::ReadResult::Read: return QVDOM_OpenError::None;
        case win::ReadResult::NotAFile: return QVDOM_OpenError::NotAFile;
        case win::ReadResult::TooLarge: return QVDOM_OpenError::TooLarge;
        default: return QVDOM_OpenError::Unreadable;
    }
}

// The first attribute an element of the parsed tree names twice (one of the
// values would be lost), with its element; a null attribute when every
// element names each of its attributes once. Elements of many attributes
// are checked through a set, so that the check stays linear.
pugi::xml_attribute attributeGivenTwice(const pugi::xml_node& top, pugi::xml_node& owner) {
    std::vector<pugi::xml_node> open{top};
    std::unordered_set<std::string_view> seen;
    // The names of an element's attributes, taken once from the tree.
    std::vector<std::pair<std::string_view, pugi::xml_attribute>> names;
    while (!open.empty()) {
        const pugi::xml_node n = open.back();
        open.pop_back();
        names.clear();
        for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) names.emplace_back(a.name(), a);
        const std::size_t count = names.size();
        if (count > 16) seen.clear();
        for (std::size_t i = 0; i < count; ++i) {
            const std::string_view name = names[i].first;
            bool twice = false;
            if (count > 16) {
                twice = !seen.insert(name).second;
            } else {
                for (std::size_t j = 0; j < i && !twice; ++j) twice = name == names[j].first;
            }
            if (twice) {
                owner = n;
                return names[i].second;
            }
        }
        for (pugi::xml_node c = n.last_child(); c; c = c.previous_sibling())
            if (c.type() == pugi::node_element) open.push_back(c);
    }
    return {};
}

void digestTree(const Element* top, qvdom::Md5& md5) {
    // Lengths go in with every text, so that different splits of the same
    // characters never give the same digest.
    auto put = [&md5](std::string_view s) {
        const std::uint64_t n = s.size();
        md5.update(&n, sizeof n);
        md5.update(s.data(), s.size());
    };
    auto own = [&](const Element* e) {
        const std::uint64_t counts[2] = {e->attrCount, 0};
        md5.update(counts, sizeof counts);
        for (const Attr* a = e->firstAttr; a; a = a->next) {
            put(a->name);
            put(a->value);
        }
    };
    // Each child goes in as '<', its name, its own content, its children, '>'.
    own(top);
    std::vector<const Element*> stack{top->firstChild};
    while (!stack.empty()) {
        const Element* c = stack.back();
        if (!c) {
            stack.pop_back();
            if (!stack.empty()) {
                const char close = '>';
                md5.update(&close, 1);
                stack.back() = stack.back()->next;
            }
            continue;
        }
        const char open = '<';
        md5.update(&open, 1);
        put(c->name);
        own(c);
        stack.push_back(c->firstChild);
    }
}

Element* findByPath(Document* d, std::string_view path, bool create) {
    if (!d) return nullptr;
    Element* e = d->root;
    while (!path.empty()) {
        const std::size_t cut = path.find('\\');
        const std::string_view part = path.substr(0, cut);
        path = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
        if (part.empty()) continue;
        Element* found = nullptr;
        for (Element* c = e->firstChild; c; c = c->next)
            if (c->name == part) {
                found = c;
                break;
            }
        if (!found) {
            if (!create || !isValidName(part)) return nullptr;
            found = newElement(part, d);
            appendChild(e, found);
            ++d->changes;
        }
        e = found;
    }
    return e;
}

bool isInside(const Element* e, const Element* ancestor) {
    for (; e; e = e->parent)
        if (e == ancestor) return true;
    return false;
}

Element* cloneTree(const Element* src, Document* d) {
    auto copy = [d](const Element* from) {
        Element* e = newElement(from->name, d);
        // The source names each attribute once: appended without a search,
        // which would make an element of many attributes quadratic.
        for (const Attr* a = from->firstAttr; a; a = a->next) {
            auto* attr = new Attr;
            attr->name.assign(a->name);
            attr->value.assign(a->value);
            appendAttr(e, attr);
        }
        if (from->commentsInside) e->commentsInside = std::make_unique<std::string>(*from->commentsInside);
        return e;
    };
    Element* top = copy(src);
    // Source and copy are walked in step: parents of the copy by level.
    std::vector<Element*> parents{top};
    for (const Element* s = src->firstChild; s;) {
        Element* e = copy(s);
        if (s->commentsBefore) e->commentsBefore = std::make_unique<std::string>(*s->commentsBefore);
        appendChild(parents.back(), e);
        if (s->firstChild) {
            parents.push_back(e);
            s = s->firstChild;
            continue;
        }
        while (s && s != src && !s->next) {
            s = s->parent;
            parents.pop_back();
        }
        s = s && s != src ? s->next : nullptr;
    }
    return top;
}

}  // namespace

// Documents.

QVDOMHANDLE QVDOM_CreateDoc(std::string_view fileName) {
    return newDocument(absolutePath(fileName), newElement("root", nullptr));
}

QVDOMHANDLE QVDOM_OpenDoc(std::string_view path) {
    lastOpen() = {};
    if (path.empty()) return openFails(QVDOM_OpenError::Unreadable);
    const std::string full = absolutePath(path);
    std::string bytes;
    if (const QVDOM_OpenError e = readRegularFile(win::ToNativePath(full), bytes, QVDOM_MAX_FILE_SIZE);
        e != QVDOM_OpenError::None)
        return openFails(e);
    // The document keeps the bytes where they are parsed: the texts of its
    // tree point into them (a short text in a moved string would move).
    if (const std::string wide = wideEncodingOf(bytes); !wide.empty())
        return openFails(QVDOM_OpenError::WideEncoding, 0, wide);
    auto d = std::make_unique<Document>();
    d->knowsFile = true;
    d->onDisk = {bytes.size(), win::ContentDigest(bytes)};
    std::string declared;
    d->declaration = declarationOf(bytes, declared);
    d->encodingDeclared = !declared.empty();
    if (std::size_t bad = 0; !encodingOf(bytes, declared, d->encoding, bad))
        return openFails(QVDOM_OpenError::NotItsEncoding, lineAt(bytes, bad), declared.empty() ? "UTF-8" : declared);
    if (d->encoding != Encoding::Utf8) bytes = toUtf8(bytes, d->encoding);
    // A one-byte encoding adds bytes, never line ends: lines count alike before and after.
    std::string what;
    if (const std::size_t at = badCharacterOf(bytes, what); at != std::string::npos)
        return openFails(QVDOM_OpenError::BadCharacter, lineAt(bytes, at), what);
    d->leadingComments = leadingCommentsOf(bytes, d->declaration.size());
    d->bytes = std::move(bytes);
    const std::size_t maxElements = countOf(d->bytes, '<'), maxAttrs = countOf(d->bytes, '=');
    // Where the lines begin, for the messages: the parse writes into the bytes.
    std::vector<std::size_t> lineEnds;
    for (std::size_t i = d->bytes.find('\n'); i != std::string::npos; i = d->bytes.find('\n', i + 1))
        lineEnds.push_back(i);
    const std::size_t lastContent = d->bytes.find_last_not_of(" \t\r\n");
    const char* const first = d->bytes.data();
    const auto lineOf = [&](const char* p) {
        const auto offset = static_cast<std::size_t>(p - first);
        return 1 + static_cast<long>(std::lower_bound(lineEnds.begin(), lineEnds.end(), offset) - lineEnds.begin());
    };
    pugi::xml_document x;
    const pugi::xml_parse_result r =
        x.load_buffer_inplace(d->bytes.data(), d->bytes.size(), pugi::parse_escapes | pugi::parse_comments,
                              pugi::encoding_utf8);
    if (!r) {
        // A file cut short is damaged at its last line that holds something,
        // not on the empty line after it.
        std::size_t at = std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(r.offset, 0)), d->bytes.size());
        if (lastContent != std::string::npos && at > lastContent) at = lastContent;
        return openFails(QVDOM_OpenError::NotXml, lineOf(first + at));
    }
    // A document has exactly one element at the top, named root; anything
    // else is not a document of ours.
    pugi::xml_node top;
    int elements = 0;
    for (const pugi::xml_node& n : x.children()) {
        if (n.type() == pugi::node_element) {
            top = n;
            ++elements;
        } else if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) {
            return openFails(QVDOM_OpenError::NotADocument);
        }
    }
    if (elements != 1 || std::strcmp(top.name(), "root") != 0) return openFails(QVDOM_OpenError::NotADocument);
    // Names are parsed in place and never moved: the name of an attribute
    // stands where the file has it.
    if (pugi::xml_node owner; const pugi::xml_attribute twice = attributeGivenTwice(top, owner))
        return openFails(QVDOM_OpenError::AttributeTwice, lineOf(twice.name()), twice.name(), owner.name());
    table().reserve(maxElements);
    d->root = fromXml(top, d.get(), maxElements, maxAttrs);
    for (pugi::xml_node n = top.next_sibling(); n; n = n.next_sibling())
        if (n.type() == pugi::node_comment) d->trailingComments += commentText(n.value());
    d->path = full;
    d->knownPath = full;
    d->handle = table().add(Kind::Document, d.get());
    ++table().documents;
    return d.release()->handle;
}

QVDOM_OpenFailure QVDOM_GetLastOpenFailure() { return lastOpen(); }

int QVDOM_SaveDoc(QVDOMHANDLE h) {
    Document* d = doc(h);
    if (!d) return 0;
    return writeDocument(d, d->path, d->knowsFile && d->path == d->knownPath) ? 1 : 0;
}

int QVDOM_SaveDocAs(QVDOMHANDLE h, std::string_view path) {
    Document* d = doc(h);
    if (!d || path.empty()) return 0;
    const std::string full = absolutePath(path);
    // Its own file is guarded as by a save; another is written as asked.
    if (!writeDocument(d, full, d->knowsFile && full == d->knownPath)) return 0;
    d->path = full;
    ++d->changes;
    return 1;
}

int QVDOM_GetLastSaveError() { return static_cast<int>(lastSave().error); }

std::string QVDOM_GetLastSaveFile() { return lastSave().file; }

void QVDOM_CloseDoc(QVDOMHANDLE h) {
    Document* d = doc(h);
    if (!d) return;
    std::vector<Document*>& kept = keptDocuments();
    kept.erase(std::remove(kept.begin(), kept.end(), d), kept.end());
    freeTree(d->root);
    table().remove(d->handle);
    --table().documents;
    delete d;
}

QVDOMHANDLE QVDOM_GetRootElement(QVDOMHANDLE h) {
    Document* d = doc(h);
    return d ? handleOf(d->root) : 0;
}

QVDOMHANDLE QVDOM_GetDocument(QVDOMHANDLE element) {
    Element* e = elem(element);
    return e && e->doc ? e->doc->handle : 0;
}

void QVDOM_RenameDoc(QVDOMHANDLE h, std::string_view path) {
    if (Document* d = doc(h)) d->path = absolutePath(path);
}

std::string QVDOM_GetCompleteFileName(QVDOMHANDLE h) {
    Document* d = doc(h);
    return d ? d->path : std::string();
}

int QVDOM_OpenDocumentCount() { return table().documents; }

std::uint64_t QVDOM_GetChangeCount(QVDOMHANDLE h) {
    const Document* d = doc(h);
    return d ? d->changes : 0;
}

void QVDOM_KeepUntilExit(QVDOMHANDLE h) {
    Document* d = doc(h);
    if (!d) return;
    std::vector<Document*>& kept = keptDocuments();
    if (std::find(kept.begin(), kept.end(), d) == kept.end()) kept.push_back(d);
}

std::string QVDOM_ToXml(QVDOMHANDLE h) {
    Document* d = doc(h);
    return d ? fileBytes(d, serialise(d)) : std::string();
}

// Elements.

QVDOMHANDLE QVDOM_AddChildElement(QVDOMHANDLE parent, std::string_view name) {
    Element* p = elem(parent);
    if (!p || !isValidName(name)) return 0;
    Element* e = newElement(name, p->doc);
    appendChild(p, e);
    touch(p);
    return e->handle;
}

QVDOMHANDLE QVDOM_FindFirstChild(QVDOMHANDLE parent, std::string_view name) {
    Element* p = elem(parent);
    if (!p) return 0;
    for (Element* c = p->firstChild; c; c = c->next)
        if (c->name == name) return c->handle;
    return 0;
}

QVDOMHANDLE QVDOM_FindNextChild(QVDOMHANDLE previous, std::string_view name) {
    Element* e = elem(previous);
    if (!e) return 0;
    for (Element* c = e->next; c; c = c->next)
        if (c->name == name) return c->handle;
    return 0;
}

static QVDOMHANDLE findWithAttr(Element* from, std::string_view attr, std::string_view text) {
    for (Element* c = from; c; c = c->next)
        if (const Attr* a = findAttr(c, attr); a && a->value == text) return c->handle;
    return 0;
}

QVDOMHANDLE QVDOM_FindFirstChildWithAttr(QVDOMHANDLE parent, std::string_view attr, std::string_view text) {
    Element* p = elem(parent);
    return p ? findWithAttr(p->firstChild, attr, text) : 0;
}

QVDOMHANDLE QVDOM_FindNextChildWithAttr(QVDOMHANDLE previous, std::string_view attr, std::string_view text) {
    Element* e = elem(previous);
    return e ? findWithAttr(e->next, attr, text) : 0;
}

QVDOMHANDLE QVDOM_GetFirstChild(QVDOMHANDLE element) {
    Element* e = elem(element);
    return e ? handleOf(e->firstChild) : 0;
}

QVDOMHANDLE QVDOM_GetNextChild(QVDOMHANDLE element) {
    Element* e = elem(element);
    return e ? handleOf(e->next) : 0;
}

QVDOMHANDLE QVDOM_GetParentElement(QVDOMHANDLE element) {
    Element* e = elem(element);
    return e ? handleOf(e->parent) : 0;
}

std::string QVDOM_GetElementName(QVDOMHANDLE element) {
    Element* e = elem(element);
    return e ? e->name.str() : std::string();
}

void QVDOM_DeleteElement(QVDOMHANDLE element) {
    Element* e = elem(element);
    if (!e || !e->parent) return;  // the root goes only with its document
    touch(e);
    unlink(e);
    freeTree(e);
}

void QVDOM_DeleteAllElements(QVDOMHANDLE parent, std::string_view name) {
    Element* p = elem(parent);
    if (!p) return;
    touch(p);
    for (Element* c = p->firstChild; c;) {
        Element* n = c->next;
        if (c->name == name) {
            unlink(c);
            freeTree(c);
        }
        c = n;
    }
}

int QVDOM_CloneElementTree(QVDOMHANDLE source, QVDOMHANDLE target) {
    Element* s = elem(source);
    Element* t = elem(target);
    if (!s || !t) return 0;
    if (s == t) return 1;
    if (isInside(t, s)) return 0;
    touch(t);
    // Copy first: the source may be a descendant of the target.
    Element* copy = cloneTree(s, t->doc);
    clearContent(t);
    t->firstAttr = copy->firstAttr;
    t->lastAttr = copy->lastAttr;
    t->attrCount = copy->attrCount;
    for (Attr* a = t->firstAttr; a; a = a->next) a->owner = t;
    copy->firstAttr = copy->lastAttr = nullptr;
    copy->attrCount = 0;
    t->commentsInside = std::move(copy->commentsInside);
    for (Element* c = copy->firstChild; c;) {
        Element* n = c->next;
        c->prev = c->next = nullptr;
        appendChild(t, c);
        c = n;
    }
    copy->firstChild = copy->lastChild = nullptr;
    table().remove(copy->handle);
    delete copy;
    return 1;
}

std::string QVDOM_MakeValidElementName(std::string_view text) {
    // Backslashes stay: they separate the levels of a path (the folders of
    // exported values), and each level becomes a valid name of its own.
    std::string out;
    out.reserve(text.size() + 2);
    std::size_t levelStart = 0;
    const auto finishLevel = [&] {
        if (out.size() == levelStart || !isNameStart(static_cast<unsigned char>(out[levelStart])))
            out.insert(out.begin() + static_cast<std::ptrdiff_t>(levelStart), '_');
    };
    for (unsigned char c : text) {
        if (c == '\\') {
            finishLevel();
            out += '\\';
            levelStart = out.size();
            continue;
        }
        out += isNameChar(c) ? static_cast<char>(c) : '_';
    }
    finishLevel();
    return out;
}

// Attributes.

long QVDOM_GetInt(QVDOMHANDLE element, std::string_view name) {
    const Attr* a = findAttr(elem(element), name);
    return a ? readLong(a) : 0;
}

double QVDOM_GetDouble(QVDOMHANDLE element, std::string_view name) {
    const Attr* a = findAttr(elem(element), name);
    return a ? readDouble(a) : 0.0;
}

int QVDOM_GetInt32(QVDOMHANDLE element, std::string_view name) {
    const Attr* a = findAttr(elem(element), name);
    return a ? readInt32(a) : 0;
}

int QVDOM_GetInt32WithDefault(QVDOMHANDLE element, std::string_view name, int def, int) {
    const Attr* a = findAttr(elem(element), name);
    return a ? readInt32(a) : def;
}

std::vector<QVDOM_NumberFault> QVDOM_GetNumberFaults(QVDOMHANDLE h) {
    std::vector<QVDOM_NumberFault> found;
    Document* d = doc(h);
    if (!d) return found;
    std::vector<NumberFault> still;
    for (const NumberFault& f : d->faults) {
        const Element* e = elem(f.element);
        const Attr* a = findAttr(e, f.attribute);
        if (!a || a->value.view() != f.text) continue;  // deleted or written anew since
        still.push_back(f);
        std::string path;
        for (const Element* p = e; p && p != d->root; p = p->parent)
            path = p->name.str() + (path.empty() ? "" : "\\") + path;
        found.push_back({f.element, path.empty() ? e->name.str() : path, f.attribute, f.text, f.kind});
    }
    d->faults = std::move(still);
    return found;
}

std::string QVDOM_GetString(QVDOMHANDLE element, std::string_view name) {
    const Attr* a = findAttr(elem(element), name);
    return a ? a->value.str() : std::string();
}

long QVDOM_GetIntWithDefault(QVDOMHANDLE element, std::string_view name, long def, int) {
    const Attr* a = findAttr(elem(element), name);
    return a ? readLong(a) : def;
}

double QVDOM_GetDoubleWithDefault(QVDOMHANDLE element, std::string_view name, double def, int) {
    const Attr* a = findAttr(elem(element), name);
    return a ? readDouble(a) : def;
}

double QVDOM_GetDoubleUnderNode(QVDOMHANDLE element, std::string_view child, std::string_view name) {
    return QVDOM_GetDouble(QVDOM_FindFirstChild(element, child), name);
}

int QVDOM_HasAttr(QVDOMHANDLE element, std::string_view name) { return findAttr(elem(element), name) ? 1 : 0; }

void QVDOM_SetInt(QVDOMHANDLE element, std::string_view name, long value) {
    if (Element* e = elem(element); e && isValidName(name)) {
        touch(e);
        setAttr(e, name, std::to_string(value), true);
    }
}

void QVDOM_SetDouble(QVDOMHANDLE element, std::string_view name, double value) {
    if (Element* e = elem(element); e && isValidName(name)) {
        touch(e);
        setAttr(e, name, formatDouble(value), true);
    }
}

void QVDOM_SetString(QVDOMHANDLE element, std::string_view name, std::string_view value) {
    if (Element* e = elem(element); e && isValidName(name)) {
        touch(e);
        setAttr(e, name, asUtf8(value));
    }
}

void QVDOM_DeleteAttr(QVDOMHANDLE element, std::string_view name) {
    Element* e = elem(element);
    if (!e) return;
    for (Attr *a = e->firstAttr, *before = nullptr; a; before = a, a = a->next)
        if (a->name == name) {
            touch(e);
            (before ? before->next : e->firstAttr) = a->next;
            if (e->lastAttr == a) e->lastAttr = before;
            --e->attrCount;
            freeAttr(a);
            return;
        }
}

long QVDOM_GetIntByPath(QVDOMHANDLE h, std::string_view path, std::string_view name, long def) {
    const Element* e = findByPath(doc(h), path, false);
    const Attr* a = findAttr(e, name);
    return a ? readLong(a) : def;
}

void QVDOM_SetIntByPath(QVDOMHANDLE h, std::string_view path, std::string_view name, long value) {
    if (Element* e = findByPath(doc(h), path, true)) QVDOM_SetInt(e->handle, name, value);
}

double QVDOM_GetDoubleByPath(QVDOMHANDLE h, std::string_view path, std::string_view name, double def) {
    const Element* e = findByPath(doc(h), path, false);
    const Attr* a = findAttr(e, name);
    return a ? readDouble(a) : def;
}

static QVDOMHANDLE attrHandle(Attr* a) {
    if (!a->handle) a->handle = table().add(Kind::Attribute, a);
    return a->handle;
}

QVDOMHANDLE QVDOM_GetFirstAttrHandle(QVDOMHANDLE element) {
    Element* e = elem(element);
    return e && e->firstAttr ? attrHandle(e->firstAttr) : 0;
}

QVDOMHANDLE QVDOM_GetNextAttrHandle(QVDOMHANDLE h) {
    Attr* a = attrOf(h);
    return a && a->next ? attrHandle(a->next) : 0;
}

std::string QVDOM_GetAttrNameByHandle(QVDOMHANDLE h) {
    const Attr* a = attrOf(h);
    return a ? a->name.str() : std::string();
}

long QVDOM_GetIntByHandle(QVDOMHANDLE h) {
    const Attr* a = attrOf(h);
    return a ? readLong(a) : 0;
}

int QVDOM_IsNumberAttr(QVDOMHANDLE h) {
    const Attr* a = attrOf(h);
    return a && a->number ? 1 : 0;
}

std::string QVDOM_GetStringByHandle(QVDOMHANDLE h) {
    const Attr* a = attrOf(h);
    return a ? a->value.str() : std::string();
}

static long copyBytes(const Attr* a, void* buffer) {
    std::vector<unsigned char> bytes;
    if (!readBytes(a, bytes)) return 0;
    if (buffer && !bytes.empty()) std::memcpy(buffer, bytes.data(), bytes.size());
    return static_cast<long>(bytes.size());
}

long QVDOM_GetBinDataByHandle(QVDOMHANDLE h, void* buffer) { return copyBytes(attrOf(h), buffer); }

void QVDOM_SetBinData(QVDOMHANDLE element, std::string_view name, long length, const void* data, int) {
    Element* e = elem(element);
    if (!e || !isValidName(name) || length < 0 || (length > 0 && !data)) return;
    touch(e);
    setAttr(e, name, encodeBase64(static_cast<const unsigned char*>(data), static_cast<std::size_t>(length)));
}

long QVDOM_GetBinDataLength(QVDOMHANDLE element, std::string_view name) {
    return copyBytes(findAttr(elem(element), name), nullptr);
}

long QVDOM_GetBinData(QVDOMHANDLE element, std::string_view name, void* buffer) {
    return copyBytes(findAttr(elem(element), name), buffer);
}

std::vector<unsigned char> QVDOM_GetBinDataVector(QVDOMHANDLE element, std::string_view name) {
    std::vector<unsigned char> bytes;
    readBytes(findAttr(elem(element), name), bytes);
    return bytes;
}

int QVDOM_StoreFileInAttr(QVDOMHANDLE element, std::string_view name, std::string_view path, int) {
    Element* e = elem(element);
    if (!e || !isValidName(name)) return 0;
    std::ifstream in(win::ToNativePath(path), std::ios::binary);
    if (!in) return 0;
    std::ostringstream os;
    os << in.rdbuf();
    const std::string bytes = os.str();
    touch(e);
    setAttr(e, name, encodeBase64(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
    return 1;
}

int QVDOM_LoadFileFromAttr(QVDOMHANDLE element, std::string_view name, std::string_view path) {
    std::vector<unsigned char> bytes;
    if (!readBytes(findAttr(elem(element), name), bytes)) return 0;
    std::ofstream out(win::ToNativePath(path), std::ios::binary | std::ios::trunc);
    if (!out) return 0;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return out ? 1 : 0;
}

// Fingerprints.

int QVDOM_GetFingerPrint(QVDOMHANDLE element, unsigned char digest[16]) {
    const Element* e = elem(element);
    if (!e || !digest) return 0;
    qvdom::Md5 md5;
    digestTree(e, md5);
    md5.finish(digest);
    return 1;
}

int QVDOM_GetFingerPrintOfFile(std::string_view path, unsigned char digest[16]) {
    if (!digest) return 0;
    // Only a regular file: a named pipe would wait for a writer, a folder cannot be read.
    std::string bytes;
    if (win::ReadRegularFile(win::ToNativePath(path), bytes) != win::ReadResult::Read)
        return 0;
    qvdom::Md5 md5;
    md5.update(bytes.data(), bytes.size());
    md5.finish(digest);
    return 1;
}
