#include "frame/CPosConverter.h"

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unzip.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "helpers/NormCode.h"
#include "winsys/module.h"
#include "winsys/paths.h"

namespace {

constexpr long kMissing = -999999;  // default of every read below: "not there"

// Whether a stored "norm" is a code of the kind (a number beyond an int is none).
bool storedCodeIs(long stored, bool (*kind)(NormCode)) {
    return stored >= INT_MIN && stored <= INT_MAX && kind(static_cast<NormCode>(stored));
}

// Up to max bytes from the start of the file; false when it cannot be opened.
bool readHead(const std::string& path, std::size_t max, std::string& bytes) {
    std::ifstream in(win::ToNativePath(path), std::ios::binary);
    if (!in) return false;
    std::vector<char> buffer(max);
    in.read(buffer.data(), static_cast<std::streamsize>(max));
    bytes.assign(buffer.data(), static_cast<std::size_t>(in.gcount()));
    return true;
}

// The head is handled as a C string: it ends at the first zero byte.
std::string untilZero(std::string text) {
    const std::size_t zero = text.find('\0');
    if (zero != std::string::npos) text.resize(zero);
    return text;
}

// The value of the attribute name="value" as XML writes it: blanks may
// stand around the "=", and the value may be in apostrophes (progname =
// "LITO" and progname='LITO' were read as no program). The name counts only
// as an attribute's whole name; empty when it is missing or its value has no
// closing quote.
std::string ExtractQuotedAttribute(const std::string& text, const std::string& name) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        if (at > 0 && !blank(text[at - 1])) continue;
        std::size_t p = at + name.size();
        while (p < text.size() && blank(text[p])) ++p;
        if (p >= text.size() || text[p] != '=') continue;
        ++p;
        while (p < text.size() && blank(text[p])) ++p;
        if (p >= text.size() || (text[p] != '"' && text[p] != '\'')) continue;
        const std::size_t end = text.find(text[p], p + 1);
        if (end == std::string::npos) return {};
        return text.substr(p + 1, end - p - 1);
    }
    return {};
}

bool endsWithNoCase(const std::string& text, const char* tail) {
    const std::size_t n = std::strlen(tail);
    return text.size() >= n && ::strcasecmp(text.c_str() + text.size() - n, tail) == 0;
}

// Index where the extension of the file name begins (its dot), or npos.
std::size_t extensionDot(const std::string& path) {
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos) return dot;
    for (std::size_t i = dot + 1; i < path.size(); ++i)
        if (win::IsPathSeparator(path[i])) return std::string::npos;  // the dot belongs to a folder
    return dot;
}

// A position document the converters rewrite in memory.
class PosDoc {
public:
    explicit PosDoc(QVDOMHANDLE doc) : m_doc(doc) {}
    QVDOMHANDLE doc() const { return m_doc; }
    QVDOMHANDLE root() const { return QVDOM_GetRootElement(m_doc); }
    long get(const char* path, const char* name) const { return QVDOM_GetIntByPath(m_doc, path, name, kMissing); }
    void setModule(const std::string& name) const { QVDOM_SetString(root(), "modulename", name); }
    void setProgram(const std::string& name) const { QVDOM_SetString(root(), "progname", name); }

private:
    QVDOMHANDLE m_doc;
};

using Base = CPosConverter::CBaseConverter;

// A converter that only names the new module.
class CFixedModuleConverter : public Base {
public:
    explicit CFixedModuleConverter(const char* module) : m_module(module) {}
    void Rewrite(QVDOMHANDLE doc) override { PosDoc(doc).setModule(m_module); }

private:
    const char* m_module;
};

class CVrakVremSTConverter : public CFixedModuleConverter {
public:
    CVrakVremSTConverter() : CFixedModuleConverter("S2") {}
};
class CGorpKRConverter : public CFixedModuleConverter {
public:
    CGorpKRConverter() : CFixedModuleConverter("G5") {}
};
class CGorpMSConverter : public CFixedModuleConverter {
public:
    CGorpMSConverter() : CFixedModuleConverter("G6") {}
};
class CStovConverter : public CFixedModuleConverter {
public:
    CStovConverter() : CFixedModuleConverter("B1") {}
};

class CGorpConverter : public Base {
public:
    void Rewrite(QVDOMHANDLE doc) override {
        const PosDoc d(doc);
        switch (d.get("input\\geom", "form")) {
            case 0: d.setModule("G3"); break;
            case 1: d.setModule("G4"); break;
            case 2: d.setModule("G2"); break;
            case 3: d.setModule("G1"); break;
            default: d.setModule(""); break;
        }
    }
};

class CBexuConverter : public Base {
public:
    void Rewrite(QVDOMHANDLE doc) override {
        const PosDoc d(doc);
        d.setProgram("GORP");
        switch (d.get("input\\steu", "system")) {
            case 0: d.setModule("G7"); break;
            case 1: d.setModule("G9"); break;
            case 2: d.setModule("G8"); break;
            default: d.setModule(""); break;
        }
    }
};

class CSeduConverter : public Base {
public:
    void Rewrite(QVDOMHANDLE doc) override {
        const PosDoc d(doc);
        const long kind = d.get("input\\steu", "berart");
        if (kind == 3)
            d.setModule("G2");
        else if (kind >= 0 && kind <= 4)
            d.setModule("G1");
        else
            d.setModule("");
    }
};

// Roof positions move to the 1988 timber program, whose module follows the roof type.
void rewriteRoof(const PosDoc& d) {
    const long roof = d.get("input\\steu", "dachtyp");
    d.setProgram("OLVU1988");
    QVDOM_SetIntByPath(d.doc(), "info", "norm", kNormDin1052);
    switch (roof) {
        case 0: d.setModule("H4"); break;
        case 1: d.setModule("H2"); break;
        case 2: d.setModule("H3"); break;
        case 3:
        case 4: d.setModule("H1"); break;
        case 5: d.setModule("H5"); break;
        case 6: d.setModule("H6"); break;
        default: d.setModule(""); break;
    }
}

class COlvuConverter : public Base {
public:
    void Rewrite(QVDOMHANDLE doc) override {
        const PosDoc d(doc);
        // Only when the 1988 program is installed, and never for positions
        // already on a timber design code.
        if (win::FindLibraryFile(win::JoinPath(win::InstallationRoot(), "prog/DlgOlvu1988.dll")).empty()) return;
        const long norm = d.get("info", "norm");
        if (storedCodeIs(norm, IsTimberNormCode)) return;
        rewriteRoof(d);
    }
};

class COlvu88Converter : public Base {
public:
    void Rewrite(QVDOMHANDLE doc) override { rewriteRoof(PosDoc(doc)); }
};

// The corbel program kept a corbel and a notched beam end in one position; the
// modules hold one each. A position with both becomes two files beside it;
// in memory it becomes its corbel part, the first of the two.
class CBralConverter : public Base {
public:
    void Rewrite(QVDOMHANDLE doc) override {
        const PosDoc d(doc);
        if (d.get("input\\geom", "mitkonsole") != 0)
            d.setModule("B1");
        else if (d.get("input\\geom", "mitbalken") != 0)
            d.setModule("B2");
    }

    void Convert(const std::string& path) override {
        const QVDOMHANDLE doc = QVDOM_OpenDoc(path);
        const PosDoc d(doc);
        if (d.root() && d.get("input\\geom", "mitkonsole") != 0 && d.get("input\\geom", "mitbalken") != 0) {
            splitInTwo(d, path);
            QVDOM_CloseDoc(doc);
            return;
        }
        QVDOM_CloseDoc(doc);
        Base::Convert(path);
    }

private:
    // Only the file's own extension gives way to the new endings, whatever its
    // case. Neither new file takes the place of a file that exists (the
    // source included): a taken name gets a number. The source goes only when
    // both new files are written; otherwise neither stays.
    void splitInTwo(const PosDoc& d, const std::string& path) {
        const std::size_t dot = extensionDot(path);
        const std::string stem =
            dot != std::string::npos && endsWithNoCase(path, ".qvx") ? path.substr(0, dot) : path;
        const std::string corbelPath = freeName(stem, "konsole");
        if (corbelPath.empty()) return;
        d.setModule("B1");
        if (!QVDOM_SaveDocAs(d.doc(), corbelPath)) return;
        const std::string beamPath = freeName(stem, "balken");
        d.setModule("B2");
        if (beamPath.empty() || !QVDOM_SaveDocAs(d.doc(), beamPath)) {
            ::unlink(win::ToNativePath(corbelPath).c_str());
            return;
        }
        ::unlink(win::ToNativePath(path).c_str());
        m_files = {corbelPath, beamPath};
    }

    // stem + " (part).qvx", or with " 2", " 3", ... before the extension when
    // that file exists; empty when no free name is found.
    static std::string freeName(const std::string& stem, const char* part) {
        for (int n = 1; n <= 999; ++n) {
            const std::string name =
                stem + " (" + part + ")" + (n > 1 ? " " + std::to_string(n) : std::string()) + ".qvx";
            struct stat st;
            if (::lstat(win::ToNativePath(name).c_str(), &st) != 0 && errno == ENOENT) return name;
        }
        return {};
    }
};

class CTruxConverter : public Base {
public:
    void Rewrite(QVDOMHANDLE doc) override {
        const PosDoc d(doc);
        switch (d.get("input\\nago", "vereinfacht")) {
            case 0: d.setModule("M2"); break;
            case 1: d.setModule("M1"); break;
            default: d.setModule(""); break;
        }
    }
};

class CKelvConverter : public Base {};

// Converters that mark the position as one of the modular generation. Those
// made "only unmarked" leave a position alone unless "bModularisieren" reads 0,
// so a second conversion of the same file does nothing.
class CMarkingConverter : public Base {
public:
    explicit CMarkingConverter(bool onlyUnmarked) : m_onlyUnmarked(onlyUnmarked) {}
    void Rewrite(QVDOMHANDLE doc) override {
        const PosDoc d(doc);
        if (m_onlyUnmarked && d.get("info", "bModularisieren") != 0) return;
        SetModularFlag(d.doc());
        d.setModule(moduleName(d));
    }

protected:
    virtual std::string moduleName(const PosDoc& d) const = 0;

private:
    bool m_onlyUnmarked;
};

class CFixedMarkingConverter : public CMarkingConverter {
public:
    CFixedMarkingConverter(bool onlyUnmarked, const char* module) : CMarkingConverter(onlyUnmarked), m_module(module) {}

protected:
    std::string moduleName(const PosDoc&) const override { return m_module; }

private:
    const char* m_module;
};

#define KOSTRA_FIXED_MARKING(name, onlyUnmarked, module)                      \
    class name : public CFixedMarkingConverter {                              \
    public:                                                                   \
        name() : CFixedMarkingConverter(onlyUnmarked, module) {}              \
    };
KOSTRA_FIXED_MARKING(CVremSBConverter, false, "B2")
KOSTRA_FIXED_MARKING(CVremHOConverter, false, "H2")
KOSTRA_FIXED_MARKING(CVrakSBConverter, false, "B2")
KOSTRA_FIXED_MARKING(CVrakHOConverter, false, "H3")
KOSTRA_FIXED_MARKING(CVremB1Converter, true, "B1")
KOSTRA_FIXED_MARKING(CVremH1Converter, true, "H1")
KOSTRA_FIXED_MARKING(CVremS1Converter, true, "S1")
KOSTRA_FIXED_MARKING(CTruxB1Converter, true, "B1")
KOSTRA_FIXED_MARKING(CWexoConverter, false, "B1")
KOSTRA_FIXED_MARKING(CHuktConverter, false, "HAND")
#undef KOSTRA_FIXED_MARKING

class CRovaConverter : public CMarkingConverter {
public:
    CRovaConverter() : CMarkingConverter(false) {}

protected:
    std::string moduleName(const PosDoc& d) const override {
        return d.get("input\\system", "Querschnitt") > 1 ? "B2" : "B1";
    }
};

class CPexaConverter : public CMarkingConverter {
public:
    CPexaConverter() : CMarkingConverter(false) {}

protected:
    // A missing slab type counts as non-zero.
    std::string moduleName(const PosDoc& d) const override { return d.get("input\\system", "Typ") != 0 ? "B2" : "B1"; }
};

class CMeqoConverter : public CMarkingConverter {
public:
    CMeqoConverter() : CMarkingConverter(false) {}

protected:
    std::string moduleName(const PosDoc& d) const override {
        static const char* const kMap[][2] = {{"AH", "H1"}, {"BL", "H2"}, {"DK", "H3"}, {"LA", "H4"},
                                              {"SB", "H5"}, {"VE", "H6"}, {"ZA", "H7"}};
        const std::string old = QVDOM_GetString(d.root(), "modulename");
        for (const auto& m : kMap)
            if (old == m[0]) return m[1];
        return old;
    }
};

// Crane-girder positions of the versions before 2012.019 were by DIN.
class CSuqaConverter : public Base {
public:
    void Rewrite(QVDOMHANDLE doc) override {
        // Read as every number of a position: a version that is no number
        // whole ("2011.5x") converts nothing.
        double version = 0.0;
        if (!QVDOM_ParseNumber(m_version, version) || !(version > 1.0 && version < 2012.019)) return;
        const PosDoc d(doc);
        d.setModule(QVDOM_GetString(d.root(), "modulename") + "DIN");
    }
};

}  // namespace

namespace {

// Where the first element of an XML text begins: past a byte order mark, the
// declaration, processing instructions, comments, a document type (with its
// internal subset) and the blanks between them. npos when the text ends
// before (or holds no XML prolog that could be passed).
std::size_t firstElementAt(const std::string& text) {
    std::size_t at = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    for (;;) {
        at = text.find_first_not_of(" \t\r\n", at);
        if (at == std::string::npos || text[at] != '<') return at == std::string::npos ? at : std::string::npos;
        if (text.compare(at, 4, "<!--") == 0) {
            const std::size_t end = text.find("-->", at + 4);
            if (end == std::string::npos) return end;
            at = end + 3;
        } else if (text.compare(at, 2, "<?") == 0) {
            const std::size_t end = text.find("?>", at + 2);
            if (end == std::string::npos) return end;
            at = end + 2;
        } else if (text.compare(at, 9, "<!DOCTYPE") == 0) {
            // Up to the ">" that closes it, past a bracketed internal subset
            // and the quoted texts, comments and processing instructions in
            // it, in which a ">" closes nothing.
            std::size_t i = at + 9;
            int brackets = 0;
            char quote = 0;
            for (; i < text.size(); ++i) {
                const char c = text[i];
                if (quote) {
                    if (c == quote) quote = 0;
                } else if (text.compare(i, 4, "<!--") == 0 || text.compare(i, 2, "<?") == 0) {
                    const bool comment = text[i + 1] == '!';
                    const std::size_t end = text.find(comment ? "-->" : "?>", i + 2);
                    if (end == std::string::npos) return end;
                    i = end + (comment ? 2 : 1);
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '[') {
                    ++brackets;
                } else if (c == ']' && brackets > 0) {
                    --brackets;
                } else if (c == '>' && brackets == 0) {
                    break;
                }
            }
            if (i >= text.size()) return std::string::npos;
            at = i + 1;
        } else {
            return at;
        }
    }
}

// How much of a file's beginning is searched for its first element.
constexpr std::size_t kMaxProlog = 64 * 1024;

}  // namespace

int ReadPositionHeader(const std::string& path, std::string& progName, std::string& moduleName,
                       std::string* version) {
    std::string head;
    if (!readHead(path, 128, head) || head.empty()) return 1;
    // A comment or a document type before the root element (a well-formed
    // position all the same) pushed its attributes out of the bytes read:
    // the 127 bytes are counted from the first element.
    if (head.compare(0, 5, "<root") != 0) {
        std::string prolog;
        if (readHead(path, kMaxProlog, prolog)) {
            const std::size_t first = firstElementAt(untilZero(prolog));
            if (first != std::string::npos && first > 0) head = prolog.substr(first, 128);
        }
    }
    if (head.size() > 127) head.resize(127);
    head = untilZero(head);
    progName = ExtractQuotedAttribute(head, "progname");
    moduleName = ExtractQuotedAttribute(head, "modulename");
    if (version) {
        const std::size_t root = head.find("root");
        *version = root == std::string::npos ? std::string() : ExtractQuotedAttribute(head.substr(root), "version");
    }
    return 1;
}

std::string IdentifyLegacyPosition(const std::string& path) {
    std::string line;
    if (!readHead(path, 88, line) || line.empty()) return {};
    line = untilZero(line);
    const std::size_t lf = line.find('\n');
    if (lf != std::string::npos) line.resize(lf);

    std::string code;
    if (const std::size_t quote = line.find('\''); quote != std::string::npos) {
        code = line.substr(quote + 1, 7);
    } else if (const std::size_t dash = line.find('-'); dash != std::string::npos) {
        // The code reads "QV-XXXX": two characters stand before the dash. A
        // line with fewer takes the seven characters from its start.
        code = line.substr(dash >= 2 ? dash - 2 : 0, 7);
    } else if (line.find("WOLM") != std::string::npos) {
        code = "QV-WOLM";
    }

    static const char* const kGroups[][2] = {{"GOMS", "QV-GORP/MS"}, {"VRBT", "QV-VRAK/BT"}, {"VRCH", "QV-VRAK/CH"},
                                             {"VRSC", "QV-VRAK/SC"}, {"VRUD", "QV-VREM/UD"}, {"VRZ2", "QV-VREM/Z2"},
                                             {"TIWE", "QV-GORP/KR"}};
    for (const auto& g : kGroups)
        if (endsWithNoCase(code, g[0])) return g[1];
    return code;
}

int ReadZipModuleType(const std::string& path) {
    unzFile zip = unzOpen(win::ToNativePath(path).c_str());
    if (!zip) return 0;
    int result = 0;
    unz_global_info global;
    if (unzGetGlobalInfo(zip, &global) == UNZ_OK) {
        bool found = false;
        for (uLong i = 0; i < global.number_entry; ++i) {
            char name[512] = {};
            unz_file_info info;
            if (unzGetCurrentFileInfo(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) break;
            if (std::strlen(name) >= 10 && std::strncmp(name, "Vopl", 4) == 0) {
                found = true;
                break;
            }
            if (unzGoToNextFile(zip) != UNZ_OK) break;
        }
        if (found && unzOpenCurrentFile(zip) == UNZ_OK) {
            std::vector<char> buffer(8192);
            const int n = unzReadCurrentFile(zip, buffer.data(), static_cast<unsigned>(buffer.size()));
            if (n > 0) {
                const std::string text = untilZero(std::string(buffer.data(), static_cast<std::size_t>(n)));
                const std::size_t at = text.find("ModuleType");
                if (at != std::string::npos && at + 12 < text.size()) {
                    const std::string digits = text.substr(at + 12, 3);
                    int value = 0;
                    if (std::sscanf(digits.c_str(), "%d", &value) == 1) result = value;
                }
            }
            unzCloseCurrentFile(zip);
        }
    }
    unzClose(zip);
    return result;
}

void SetModularFlag(QVDOMHANDLE doc) {
    QVDOM_SetInt(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "info"), "bModularisieren", 1);
}

void ConvertNormToDin1053(const std::string& path) {
    const QVDOMHANDLE doc = QVDOM_OpenDoc(path);
    if (!doc) return;
    const long norm = QVDOM_GetIntByPath(doc, "info", "norm", kMissing);
    if (!storedCodeIs(norm, IsMasonryNormCode)) {
        QVDOM_SetIntByPath(doc, "info", "norm", kNormDin1053);
        QVDOM_SaveDoc(doc);
    }
    QVDOM_CloseDoc(doc);
}

void CPosConverter::CBaseConverter::Rewrite(QVDOMHANDLE) {}

void CPosConverter::CBaseConverter::Convert(const std::string& path) {
    m_files = {path};
    const QVDOMHANDLE doc = QVDOM_OpenDoc(path);
    if (const QVDOMHANDLE root = QVDOM_GetRootElement(doc)) {
        unsigned char before[16] = {}, after[16] = {};
        QVDOM_GetFingerPrint(root, before);
        Rewrite(doc);
        QVDOM_GetFingerPrint(root, after);
        // Saved only when the rewrite changed something.
        if (std::memcmp(before, after, sizeof before) != 0) QVDOM_SaveDoc(doc);
    }
    QVDOM_CloseDoc(doc);
}

CPosConverter::CPosConverter() {
    auto add = [this](const std::string& key, std::unique_ptr<CBaseConverter> c) { m_converters[key] = std::move(c); };
    for (const char* k : {"VRAKST", "VREMST"}) add(k, std::make_unique<CVrakVremSTConverter>());
    add("GORP", std::make_unique<CGorpConverter>());
    add("GORPKR", std::make_unique<CGorpKRConverter>());
    add("GORPMS", std::make_unique<CGorpMSConverter>());
    add("BEXU", std::make_unique<CBexuConverter>());
    add("SEDU", std::make_unique<CSeduConverter>());
    add("STOV", std::make_unique<CStovConverter>());
    add("OLVU", std::make_unique<COlvuConverter>());
    add("OLVU88", std::make_unique<COlvu88Converter>());
    for (int i = 1; i <= 6; ++i) {
        add("OLVUH" + std::to_string(i), std::make_unique<COlvuConverter>());
        add("OLVU88H" + std::to_string(i), std::make_unique<COlvu88Converter>());
    }
    add("BRAL", std::make_unique<CBralConverter>());
    add("TRUX", std::make_unique<CTruxConverter>());
    for (const char* k : {"KELV", "TRUXDE"}) add(k, std::make_unique<CKelvConverter>());
    add("VREMSB", std::make_unique<CVremSBConverter>());
    add("VREMHO", std::make_unique<CVremHOConverter>());
    add("VRAKSB", std::make_unique<CVrakSBConverter>());
    add("VRAKHO", std::make_unique<CVrakHOConverter>());
    add("VREMB1", std::make_unique<CVremB1Converter>());
    add("VREMH1", std::make_unique<CVremH1Converter>());
    add("VREMS1", std::make_unique<CVremS1Converter>());
    add("TRUXB1", std::make_unique<CTruxB1Converter>());
    add("ROVA", std::make_unique<CRovaConverter>());
    add("PEXA", std::make_unique<CPexaConverter>());
    add("WEXO", std::make_unique<CWexoConverter>());
    add("HUKT", std::make_unique<CHuktConverter>());
    for (const char* k : {"MEQOAH", "MEQOBL", "MEQODK", "MEQOLA", "MEQOSB", "MEQOVE", "MEQOZA"})
        add(k, std::make_unique<CMeqoConverter>());
    for (const char* k : {"SUQAS1", "SUQAS2"}) add(k, std::make_unique<CSuqaConverter>());
}

CPosConverter::~CPosConverter() { m_converters.clear(); }

BOOL CPosConverter::Convert(const std::string& path, const std::string& progName, const std::string& moduleName,
                            const std::string& version, std::vector<std::string>* files) {
    if (files) *files = {path};
    const auto it = m_converters.find(progName + moduleName);
    if (it == m_converters.end()) return FALSE;
    it->second->m_version = version;
    it->second->m_files = {path};
    it->second->Convert(path);
    if (files) *files = it->second->m_files;
    return TRUE;
}

BOOL CPosConverter::Identify(const std::string& path, std::string& progName, std::string& moduleName,
                             const std::string& version) {
    const auto it = m_converters.find(progName + moduleName);
    if (it == m_converters.end()) return FALSE;
    // The rewrite on a copy in memory: the file is only read.
    const QVDOMHANDLE doc = QVDOM_OpenDoc(path);
    if (const QVDOMHANDLE root = QVDOM_GetRootElement(doc)) {
        it->second->m_version = version;
        it->second->Rewrite(doc);
        progName = QVDOM_GetString(root, "progname");
        moduleName = QVDOM_GetString(root, "modulename");
    }
    QVDOM_CloseDoc(doc);
    return TRUE;
}

std::vector<std::string> ConvertPositionForWork(const std::string& path) {
    std::string prog, module, version;
    ReadPositionHeader(path, prog, module, &version);
    std::vector<std::string> files;
    g_PosConverter.Convert(path, prog, module, version, &files);
    return files;
}

CPosConverter g_PosConverter;
