/*
 * Fetches the current value behind a reference to another position's document. Resolve splits
 * varPath at its backslashes, opens the document named by the first part and lets findExport
 * follow the remaining parts below "exports". Success replaces value and unit; failure leaves both
 * as they were and puts a text with the old value into message. ReadData and WriteData move the
 * stored fields from and to an element.
 */
#include "exchange/CImportData.h"

#include <vector>

#include "system/FormatText.h"
#include "lingora/lingora.h"

namespace {

std::string translate(const char* german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "ImportData", german);
}

// Returns at least one part, an empty one for an empty path, so front() and back() are valid on
// the result. Without a further backslash, substr cuts the oversized length at the end of the
// string.
std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t cut = path.find('\\', start);
        parts.push_back(path.substr(start, cut - start));
        if (cut == std::string::npos) return parts;
        start = cut + 1;
    }
}

// The value a path names below "exports": one folder per level and the value
// under its own description. A calculation document files its values in
// folders named after the levels as valid element names, and the value keeps
// its whole description ("Lasten\\Auflager A"); both forms are found.
QVDOMHANDLE findExport(QVDOMHANDLE exports, const std::vector<std::string>& parts) {
    const auto child = [](QVDOMHANDLE parent, const std::string& desc) {
        QVDOMHANDLE c = QVDOM_FindFirstChildWithAttr(parent, "desc", desc);
        if (!c) c = QVDOM_FindFirstChildWithAttr(parent, "desc", QVDOM_MakeValidElementName(desc));
        return c;
    };
    QVDOMHANDLE folder = exports;
    std::string whole = parts.size() > 1 ? parts[1] : std::string();
    // The last part names the value, so the loop stops before it. For "P\Lasten\Auflager A" it
    // enters the folder "Lasten" and whole grows to "Lasten\Auflager A"; for "P\A" it does not run
    // and whole is "A".
    for (std::size_t i = 1; i + 1 < parts.size() && folder; ++i) {
        folder = child(folder, parts[i]);
        whole += "\\" + parts[i + 1];
    }
    if (!folder) return 0;
    // The short description wins over the whole one when the folder holds both.
    const QVDOMHANDLE value = QVDOM_FindFirstChildWithAttr(folder, "desc", parts.back());
    return value ? value : QVDOM_FindFirstChildWithAttr(folder, "desc", whole);
}

// Closes the source document on every way out.
class OpenedSource {
public:
    explicit OpenedSource(const std::string& fileName) : m_doc(QVDOM_OpenDoc(fileName)) {}
    ~OpenedSource() {
        if (m_doc) QVDOM_CloseDoc(m_doc);
    }
    // A copy would close the same handle a second time.
    OpenedSource(const OpenedSource&) = delete;
    OpenedSource& operator=(const OpenedSource&) = delete;
    QVDOMHANDLE doc() const { return m_doc; }

private:
    QVDOMHANDLE m_doc;
};

}  // namespace

// A backslash is not tested here; Resolve passes the part before the first one. Two dots in a row
// are refused anywhere in the name, so "A..B" fails too.
bool IsProjectPositionName(const std::string& name) {
    return name.find('/') == std::string::npos && name.find(':') == std::string::npos &&
           name.find("..") == std::string::npos;
}

CImportData::ImpVal::ImpVal() = default;

// message is not copied: it describes the last Resolve of one object.
CImportData::ImpVal::ImpVal(const ImpVal& other)
    : varPath(other.varPath), desc(other.desc), varName(other.varName), value(other.value), unit(other.unit) {}

CImportData::ImpVal& CImportData::ImpVal::operator=(const ImpVal& other) {
    varPath = other.varPath;
    desc = other.desc;
    varName = other.varName;
    value = other.value;
    unit = other.unit;
    return *this;
}

CImportData::ImpVal::~ImpVal() = default;

void CImportData::ImpVal::ReadData(QVDOMHANDLE element) {
    varPath = QVDOM_GetString(element, "varPath");
    desc = QVDOM_GetString(element, "desc");
    varName = QVDOM_GetString(element, "varName");
    value = QVDOM_GetDouble(element, "value");
    unit = QVDOM_GetString(element, "unit");
}

void CImportData::ImpVal::WriteData(QVDOMHANDLE element) const {
    QVDOM_SetString(element, "varPath", varPath);
    QVDOM_SetString(element, "desc", desc);
    QVDOM_SetString(element, "varName", varName);
    QVDOM_SetDouble(element, "value", value);
    QVDOM_SetString(element, "unit", unit);
}

// An empty varPath counts as resolved and keeps the value. The result tells a source that cannot
// be used from a value that cannot be found in it.
int CImportData::ImpVal::Resolve() {
    message.clear();
    if (varPath.empty()) return kResolved;
    const std::vector<std::string> parts = splitPath(varPath);
    const std::string source = parts.front() + ".qvx";

    // The first part becomes a file name: only a file of the project folder.
    if (!IsProjectPositionName(parts.front())) {
        message = FormatTextV(translate("Datei '%s' liegt nicht im Projektordner (alter Wert %s=%.2lf %s)."), source,
                              varName, value, unit);
        return kSourceMissing;
    }
    const OpenedSource opened(source);
    if (!opened.doc()) {
        message =
            FormatTextV(translate("Datei '%s' nicht gefunden (alter Wert %s=%.2lf %s)."), source, varName, value, unit);
        return kSourceMissing;
    }
    // A path of one part names the position but no value in it.
    if (parts.size() == 1) {
        // Without this return findExport would search "exports" for a value described like the
        // position itself.
        message = FormatTextV(translate("Datei '%s': der Pfad nennt keinen Wert (alter Wert:%.2lf %s)."), source,
                              value, unit);
        return kValueMissing;
    }
    const QVDOMHANDLE e = findExport(QVDOM_FindFirstChild(QVDOM_GetRootElement(opened.doc()), "exports"), parts);
    if (!e) {
        message = FormatTextV(translate("Datei '%s': Variable '%s' nicht gefunden (alter Wert:%.2lf %s)."), source,
                              parts.back(), value, unit);
        return kValueMissing;
    }
    // Overwritten only here, after the last failure exit, because the messages above quote the old
    // value and unit. An export keeps its number under "val", not under "value" as in WriteData.
    value = QVDOM_GetDouble(e, "val");
    unit = QVDOM_GetString(e, "unit");
    return kResolved;
}
