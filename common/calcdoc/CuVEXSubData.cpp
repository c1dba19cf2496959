// The calculation document's data and its "uVEX" element.
#include "calcdoc/CuVEXSubData.h"

#include <cctype>
#include <string>

#include "qvscript/qvscript.h"

namespace {

std::string indexed(const char* name, std::size_t i) { return name + std::to_string(i); }

// A count read from a document: what cannot be a count gives 0.
std::size_t countOf(long n) { return n > 0 && n <= 100000 ? static_cast<std::size_t>(n) : 0; }

// The stored text of a bytes attribute that held text and gave no bytes:
// damaged base64 (empty when the attribute is missing or blank).
std::string unreadText(QVDOMHANDLE element, const char* name) {
    const std::string text = QVDOM_GetString(element, name);
    return text.find_first_not_of(" \t\r\n") == std::string::npos ? std::string() : text;
}

// Whether an RTF text shows anything: a character outside its header groups
// (the font, colour and style tables, "{\info" and "{\*..." groups) that is
// neither a blank nor a line break, an escaped character ("\'e4", "\u8364",
// "\~", "\{") or a text that is no RTF at all. A page the editor left with
// only its final paragraph mark shows nothing.
bool showsText(const std::string& text) {
    static const char* const kHidden[] = {"fonttbl", "colortbl", "stylesheet", "info", "*"};
    int depth = 0;
    int hiddenFrom = 0;  // the depth of the header group being skipped; 0: none
    for (std::size_t i = 0; i < text.size() && text[i] != '\0'; ++i) {
        const char c = text[i];
        if (c == '{') {
            ++depth;
            if (hiddenFrom == 0 && i + 1 < text.size() && text[i + 1] == '\\')
                for (const char* word : kHidden)
                    if (text.compare(i + 2, std::char_traits<char>::length(word), word) == 0) hiddenFrom = depth;
            continue;
        }
        if (c == '}') {
            if (depth == hiddenFrom) hiddenFrom = 0;
            --depth;
            continue;
        }
        if (c == '\\') {
            if (i + 1 >= text.size()) break;
            const char next = text[i + 1];
            if (!std::isalpha(static_cast<unsigned char>(next))) {
                // An escaped character or a control symbol: "\'e4", "\~", "\{"
                // show a character; "\-" (a hyphen shown only at a break),
                // "\*" and the line breaks of "\<CR>" do not.
                if (hiddenFrom == 0 && next != '-' && next != '*' && next != '\r' && next != '\n') return true;
                ++i;
                continue;
            }
            std::size_t j = i + 1;
            while (j < text.size() && std::isalpha(static_cast<unsigned char>(text[j]))) ++j;
            const bool unicode = j == i + 2 && text[i + 1] == 'u';
            if (j < text.size() && (text[j] == '-' || std::isdigit(static_cast<unsigned char>(text[j])))) {
                if (unicode && hiddenFrom == 0) return true;  // "\u8364"
                ++j;
                while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
            }
            if (j < text.size() && text[j] == ' ') ++j;
            i = j - 1;
            continue;
        }
        if (hiddenFrom == 0 && c != ' ' && c != '\r' && c != '\n' && c != '\t') return true;
    }
    return false;
}

// Deletes the element's children of that name and adds a new one.
QVDOMHANDLE freshChild(QVDOMHANDLE parent, const char* name) {
    QVDOM_DeleteAllElements(parent, name);
    return QVDOM_AddChildElement(parent, name);
}

}  // namespace

void CuVEXSubData::CVariableDef::Load(QVDOMHANDLE element) {
    desc = QVDOM_GetString(element, "desc");
    varName = QVDOM_GetString(element, "varName");
    val = QVDOM_GetDouble(element, "val");
    unit = QVDOM_GetString(element, "unit");
}

void CuVEXSubData::CVariableDef::Save(QVDOMHANDLE element) const {
    QVDOM_SetString(element, "desc", desc);
    QVDOM_SetString(element, "varName", varName);
    QVDOM_SetDouble(element, "val", val);
    QVDOM_SetString(element, "unit", unit);
}

// 5, 1.5, 0.5, 5.2, 0.7, 1.7 and 1.3 cm.
CuVEXSubData::TableProp::TableProp() : colWidths{2835, 850, 283, 2948, 397, 964, 737} {}

void CuVEXSubData::TableProp::Load(QVDOMHANDLE element) {
    nCol = QVDOM_GetInt32(element, "nCol");
    nRow = QVDOM_GetInt32(element, "nRow");
    nWidth = QVDOM_GetInt32(element, "nWidth");
    colWidths.assign(countOf(nCol), 0);
    for (std::size_t i = 0; i < colWidths.size(); ++i)
        colWidths[i] = QVDOM_GetInt32(element, indexed("colWidth_", i));
    defaultTexts.assign(countOf(QVDOM_GetInt(element, "numOfDefaultText")), std::string());
    for (std::size_t i = 0; i < defaultTexts.size(); ++i)
        defaultTexts[i] = QVDOM_GetString(element, indexed("defaultText_", i));
}

void CuVEXSubData::TableProp::Save(QVDOMHANDLE element) const {
    QVDOM_SetInt(element, "nCol", nCol);
    QVDOM_SetInt(element, "nRow", nRow);
    QVDOM_SetInt(element, "nWidth", nWidth);
    // Every width held, also when their number and nCol were set apart.
    for (std::size_t i = 0; i < colWidths.size(); ++i) QVDOM_SetInt(element, indexed("colWidth_", i), colWidths[i]);
    QVDOM_SetInt(element, "numOfDefaultText", static_cast<long>(defaultTexts.size()));
    for (std::size_t i = 0; i < defaultTexts.size(); ++i)
        QVDOM_SetString(element, indexed("defaultText_", i), defaultTexts[i]);
}

CuVEXSubData::CuVEXSubData() : m_macroSession(QVSCRIPT_StartSession()) {}

CuVEXSubData::~CuVEXSubData() { QVSCRIPT_EndSession(m_macroSession); }

bool CuVEXSubData::IsEmpty() const {
    if (!m_bIsEmpty) return false;
    return m_rtf.GetBlockCount() == 0 || !showsText(m_rtf.GetText());
}

void CuVEXSubData::Reset() {
    m_exportValues.clear();
    m_inputValues.clear();
    m_rtf.RemoveAll();
    m_bIsEmpty = 1;
    m_bRepaste = false;
    m_vbScript.clear();
    m_unreadRtf.clear();
    m_unreadScript.clear();
    m_nPage = 1;
    m_formulaErrors.clear();
    m_failedChecks.clear();
    m_calculated = false;
    m_macroLoadErrors.clear();
    m_macroRunErrors.clear();
}

void CuVEXSubData::Load(QVDOMHANDLE uvex) {
    if (!uvex) return;
    m_calculated = false;
    m_nPage = QVDOM_GetInt32WithDefault(uvex, "iPage", 1);
    const std::vector<unsigned char> rtf = QVDOM_GetBinDataVector(uvex, "rtfData");
    m_rtf.AppendBlock(reinterpret_cast<const char*>(rtf.data()), static_cast<int>(rtf.size()));
    const std::vector<unsigned char> script = QVDOM_GetBinDataVector(uvex, "VBScript");
    if (!script.empty()) m_vbScript.assign(script.begin(), script.end());
    // Bytes that could not be read (the document notes them, and no
    // calculation runs) are kept as the file has them.
    m_unreadRtf = rtf.empty() ? unreadText(uvex, "rtfData") : std::string();
    m_unreadScript = script.empty() ? unreadText(uvex, "VBScript") : std::string();
    m_bIsEmpty = QVDOM_GetInt32(uvex, "isEmpty");

    if (const QVDOMHANDLE table = QVDOM_FindFirstChild(uvex, "tableProp")) m_tableProp.Load(table);
    if (const QVDOMHANDLE search = QVDOM_FindFirstChild(uvex, "searchReplaceSettings")) {
        m_searchText = QVDOM_GetString(search, "searchStr");
        m_replaceText = QVDOM_GetString(search, "replaceStr");
        m_bWholeWord = QVDOM_GetInt32(search, "bWord");
        m_bMatchCase = QVDOM_GetInt32(search, "bCase");
        m_nDirection = QVDOM_GetInt32(search, "bDirection");
    }
    if (const QVDOMHANDLE import = QVDOM_FindFirstChild(uvex, "matImportSettings")) {
        m_lastPath = QVDOM_GetString(import, "lastPath");
        m_lastObject = QVDOM_GetString(import, "lastObj");
        for (QVDOMHANDLE c = QVDOM_FindFirstChild(import, "pathCheck"); c; c = QVDOM_FindNextChild(c, "pathCheck"))
            m_pathChecks[QVDOM_GetString(c, "path")] = QVDOM_GetInt32(c, "check");
    }

    const QVDOMHANDLE exports = QVDOM_FindFirstChild(uvex, "exportValues");
    for (QVDOMHANDLE c = QVDOM_FindFirstChild(exports, "exportValue"); c; c = QVDOM_FindNextChild(c, "exportValue"))
        m_exportValues.emplace_back().Load(c);
    // Imported values belong to the owner's variable table; a page without
    // owner has none to take them.
    if (m_pOwner) {
        const QVDOMHANDLE imports = QVDOM_FindFirstChild(uvex, "importValues");
        for (QVDOMHANDLE c = QVDOM_FindFirstChild(imports, "importValue"); c;
             c = QVDOM_FindNextChild(c, "importValue"))
            m_pOwner->AddImportedValue(c);
    }
    const QVDOMHANDLE inputs = QVDOM_FindFirstChild(uvex, "inputValues");
    for (QVDOMHANDLE c = QVDOM_FindFirstChild(inputs, "inputValue"); c; c = QVDOM_FindNextChild(c, "inputValue"))
        m_inputValues.emplace_back().Load(c);

    LoadMacros(TRUE);
    RunDocumentMacro(1);
}

void CuVEXSubData::Save(QVDOMHANDLE uvex, QVDOMHANDLE exports) {
    if (!uvex) return;
    QVDOM_SetInt(uvex, "iPage", m_nPage);
    const bool pageEmpty = m_rtf.GetBlockCount() == 0 || m_rtf.GetBlockSize(0) == 0;
    if (!m_unreadRtf.empty() && pageEmpty)
        QVDOM_SetString(uvex, "rtfData", m_unreadRtf);
    else if (m_rtf.GetBlockCount() > 0)
        QVDOM_SetBinData(uvex, "rtfData", m_rtf.GetBlockSize(0), m_rtf.GetBlock(0), 1);
    else
        QVDOM_SetBinData(uvex, "rtfData", 0, "", 1);
    if (!m_unreadScript.empty() && m_vbScript.empty())
        QVDOM_SetString(uvex, "VBScript", m_unreadScript);
    else
        QVDOM_SetBinData(uvex, "VBScript", static_cast<long>(m_vbScript.size()), m_vbScript.data(), 1);
    QVDOM_SetInt(uvex, "isEmpty", m_bIsEmpty);

    m_tableProp.Save(freshChild(uvex, "tableProp"));
    const QVDOMHANDLE search = freshChild(uvex, "searchReplaceSettings");
    QVDOM_SetString(search, "searchStr", m_searchText);
    QVDOM_SetString(search, "replaceStr", m_replaceText);
    QVDOM_SetInt(search, "bWord", m_bWholeWord);
    QVDOM_SetInt(search, "bCase", m_bMatchCase);
    QVDOM_SetInt(search, "bDirection", m_nDirection);
    const QVDOMHANDLE import = freshChild(uvex, "matImportSettings");
    QVDOM_SetString(import, "lastPath", m_lastPath);
    QVDOM_SetString(import, "lastObj", m_lastObject);
    for (const auto& [path, check] : m_pathChecks) {
        const QVDOMHANDLE c = QVDOM_AddChildElement(import, "pathCheck");
        QVDOM_SetString(c, "path", path);
        QVDOM_SetInt(c, "check", check);
    }
    const QVDOMHANDLE exportValues = freshChild(uvex, "exportValues");
    for (const CVariableDef& v : m_exportValues) v.Save(QVDOM_AddChildElement(exportValues, "exportValue"));
    // Imported values were handed to the owner's variable table when the
    // page was read, and that table writes them: kept here as well, they
    // would come back once more with every reading.
    if (m_pOwner) QVDOM_DeleteAllElements(uvex, "importValues");
    const QVDOMHANDLE inputValues = freshChild(uvex, "inputValues");
    for (const CVariableDef& v : m_inputValues) v.Save(QVDOM_AddChildElement(inputValues, "inputValue"));

    if (exports)
        for (const CVariableDef& v : m_exportValues)
            WriteExportValue(exports, QVDOM_MakeValidElementName(v.desc), v.desc.empty() ? v.varName : v.desc,
                             v.varName, v.val, v.unit);
    RunDocumentMacro(2);
}

void WriteExportValue(QVDOMHANDLE parent, const std::string& path, const std::string& description,
                      const std::string& variableName, double value, const std::string& unit) {
    if (!parent) return;
    const std::size_t cut = path.find('\\');
    if (cut == std::string::npos) {
        QVDOMHANDLE v = QVDOM_FindFirstChildWithAttr(parent, "desc", description);
        if (!v) v = QVDOM_AddChildElement(parent, "value");
        QVDOM_SetString(v, "desc", description);
        QVDOM_SetString(v, "varName", variableName);
        QVDOM_SetDouble(v, "val", value);
        QVDOM_SetString(v, "unit", unit);
        return;
    }
    const std::string head = path.substr(0, cut);
    QVDOMHANDLE folder = QVDOM_FindFirstChildWithAttr(parent, "desc", head);
    if (!folder) folder = QVDOM_AddChildElement(parent, "folder");
    QVDOM_SetString(folder, "desc", head);
    WriteExportValue(folder, path.substr(cut + 1), description, variableName, value, unit);
}

int CuVEXOwner::TakeOverValue(const std::string& varPath, const std::string&, std::string& message) {
    message = varPath;
    return 1;
}
