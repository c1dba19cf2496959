/*
 * Moves the common part of a position between its document tree and the members, and keeps the
 * formula parser, the drawing colours and the list of unwritten sketch pictures up to date.
 * Reading goes from the header to the input: the variable table, load data, results and
 * annotations are read only when the "info" element exists. Writing finds or adds each element and
 * overwrites it in place, and WriteFrame wraps this for modules that add elements of their own.
 * Variables reach the parser only through UpdateVariables. The drawing colours live in global
 * tables shared by every data object, so the last one to set them wins.
 */
#include "basedata/CBaseData.h"
#include "basedata/HeaderFields.h"

#include <strings.h>
#include <sys/stat.h>

#include <cstring>
#include <memory>

#include "frame/CProgDB.h"
#include "frame/CRegSettings.h"
#include "frame/RecordBinder.h"
#include "frame/ReportDraft.h"
#include "helpers/DesignCodes.h"
#include "helpers/PlaneGeometry.h"
#include "lingora/lingora.h"
#include "system/FormatText.h"
#include "system/UserDialogue.h"
#include "winsys/paths.h"

namespace {

// ReadColorScheme copies the whole array over g_FixedDrawColors by its byte size, so the two must
// keep the same number of entries.
const COLORREF kFixedColors[30] = {0x408080, 0x80FF80, 0xD4D4D4, 0xC0C0C0, 0x808080, 0xC0C0C0, 0x808080, 0xD4D4D4,
                                   0xC0C0C0, 0x64B4,   0x64B4,   0x808080, 0x808080, 0xC04040, 0xFFFFFF, 0xFFFFFF,
                                   0xE1,     0xE1,     0x9191DC, 0x9191DC, 0x808080, 0x5F5F5F, 0x808080, 0xD4D4D4,
                                   0xC0C0C0, 0x1B3FE,  0x64B4,   0x10096DC, 0x1B3FE, 0x96DC};

std::string translate(const char* german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "BaseData", german);
}

// The value starts as def and def is also handed on as the default; callers that give none treat 0
// as "switched off".
int regInt(const char* name, int def = 0) {
    int value = def;
    g_RegSettings.GetRegInt("", name, value, def);
    return value;
}

// Entries 13 to 23 of the drawing colour table follow from a scheme.
void deriveDrawColors(const COLORREF scheme[13]) {
    // These entries go straight into the global table, not into scheme. They lie beyond the 13
    // entries that the constructor and UpdateColors copy afterwards, so that copy does not
    // overwrite them.
    g_DrawColors[13] = g_DrawColors[15] = scheme[6];
    g_DrawColors[14] = scheme[5];
    g_DrawColors[16] = 0x1C04040;
    g_DrawColors[17] = g_DrawColors[18] = scheme[2];
    g_DrawColors[19] = g_DrawColors[20] = scheme[8];
    g_DrawColors[21] = 0x1B3FE;
    g_DrawColors[22] = 0x64B4;
    g_DrawColors[23] = 0x10096DC;
}

}  // namespace

// The variable table and the load data get the address of m_hDoc, because the handle itself is
// still 0 at this point. The calculation document keeps a pointer to this object, so a member-wise
// copy of a data object would still point to the first one.
CBaseData::CBaseData() {
    m_varDef.SetUVexData(&m_uVEXData);
    m_varDef.SetPositionDocument(&m_hDoc);
    m_uVEXData.m_pOwner = this;
    m_lkData.SetOwner(this);
    m_lkData.SetPositionDocument(&m_hDoc);
    m_luData.Clear();
    ReadColorScheme(m_colors);
    std::memcpy(g_DrawColors, m_colors, sizeof m_colors);
}

CBaseData::~CBaseData() = default;

// Empties the working state only. The header fields stay (ResetPosInfo clears those), and so do
// m_results and the annotations.
void CBaseData::Reset() {
    m_nCurResult = -1;
    m_resultMessage.clear();
    m_parser.RemoveAllVariables();
    m_parser.m_parent = &g_GlobalParser;
    m_varDef.RemoveAll();
    m_uVEXData.Reset();
    m_nPage = 1;
    m_freeText.clear();
}

// The change count goes up before the root is looked for, so views of the output see a change even
// for a document without a root, where every other member keeps its value.
void CBaseData::ReadData(QVDOMHANDLE doc) {
    ++m_outputChanges;
    const QVDOMHANDLE r = QVDOM_GetRootElement(doc);
    if (!r) return;
    m_progName = QVDOM_GetString(r, "progname");
    m_moduleName = QVDOM_GetString(r, "modulename");
    m_version = QVDOM_GetDouble(r, "version");
    // Must stand before the version check below, which would otherwise compare 12.0 instead of 7.0
    // with the installed program.
    if (m_progName == "STOV" && m_version == 12.0) m_version = 7.0;

    // Only a message: reading goes on afterwards. Without a program record there is nothing to
    // compare with, and no message appears.
    if (const CProgInfo* prog = g_ProgDB.GetProgram(m_progName, m_moduleName); prog && m_version > prog->progVersion) {
        ScreenDialogue().Tell(FormatTextV(translate("Die einzulesende Datei ist mit der Version %.2lf\ndes Programms "
                                                    "QV-%s erstellt worden.\nDas Programm liegt jedoch in Version "
                                                    "%.2lf vor.\n\nEs wird versucht, die Datei einzulesen, Sie "
                                                    "sollten jedoch alle\nanderen geöffneten Positionen sichern und "
                                                    "die Eingaben dieser\nPosition überprüfen!"),
                                          m_version, m_progName, prog->progVersion));
    }

    const QVDOMHANDLE inf = QVDOM_FindFirstChild(r, "info");
    if (!inf) {
        // A position without its header names no design code: none is
        // assumed (a document without input is a new position).
        if (QVDOM_FindFirstChild(r, "input")) m_norm = DocumentCode::Unknown("");
        // Nothing below runs in this case, so the input members, the results and the annotations
        // keep what they held before the call.
        return;
    }
    const QVDOMHANDLE input = QVDOM_FindFirstChild(r, "input");
    if (input) {
        m_nPage = QVDOM_GetInt32(input, "nPage");
        m_freeText = QVDOM_GetString(input, "freeText");
        m_posDesc = QVDOM_GetString(input, "posDesc");
        m_bThickLines = QVDOM_GetInt(input, "dickeLinie") != 0;
    }
    m_comment = QVDOM_GetString(inf, "comment");
    m_owner = QVDOM_GetString(inf, "owner");
    m_creationDate = QVDOM_GetString(inf, "creationdate");
    m_lastUser = QVDOM_GetString(inf, "lastuser");
    m_errors = QVDOM_GetInt32(inf, "errors");
    m_materialGroup = QVDOM_GetInt32(inf, "materialgroup");
    // A text that names no design code stays unknown: it is shown as such and
    // never calculated (a number beyond an int once passed for a real code).
    // A header without "norm" names none either: it is refused as an empty
    // one is, never designed and saved as the first code of the table.
    m_norm = QVDOM_HasAttr(inf, "norm") ? DocumentCode::FromText(QVDOM_GetString(inf, "norm")) : DocumentCode::Unknown("");
    m_countryCode = QVDOM_GetInt32(inf, "laendercode");
    m_lkNorm = QVDOM_GetInt32(inf, "lknorm");
    m_bIsTemplate = QVDOM_GetInt32(inf, "bIsTemplate");
    m_bTesmahof = QVDOM_GetInt(inf, "Tesmahof") != 0;

    m_varDef.ReadData(input);
    if (const QVDOMHANDLE uvex = QVDOM_FindFirstChild(input, "uVEX")) m_uVEXData.Load(uvex);

    // Fills the calculation document from the variable table when the setting asks for the
    // document but the position only has table rows. It has to follow both reads above, since it
    // tests what they left: at least one row, an empty document and an existing page. The two
    // programs named here are left out.
    if (m_progName != "uVEX" && m_progName != "HUKT" && regInt("buVEX") && m_varDef.GetCount() > 0 &&
        m_uVEXData.IsEmpty() && m_uVEXData.m_pPage)
        m_varDef.CopyToRichText(m_uVEXData);

    // The flag gates the load combinations alone: takeovers, results and
    // annotations are written whatever it says, so they are read that way too.
    if (m_bLoadCombinations) {
        // The load code set after this read is the header's "lknorm", so the header must have been
        // read by now.
        m_lkData.ReadData(input);
        m_lkData.SetNorm(m_lkNorm);
    }
    m_luData.ReadData(input);
    // The owner is set before Recalculate, and m_lkData has been read by then if its flag is on.
    m_luData.SetOwner(&m_lkData);
    m_luData.Recalculate();
    ReadResults(doc);
    ReadAnnotations(input);

    // Colours stored in the document replace six entries of the global table, while m_colors keeps
    // the scheme of the settings. Neighbouring entries that ReadColorScheme fills from the same
    // setting are not touched: "rgb6" changes entry 1 here, but entries 2 and 3 stay. UpdateColors
    // puts the settings' colours back.
    if (const QVDOMHANDLE colors = QVDOM_FindFirstChild(r, "colors")) {
        g_DrawColors[10] = static_cast<COLORREF>(QVDOM_GetInt(colors, "rgb4"));
        g_DrawColors[8] = static_cast<COLORREF>(QVDOM_GetInt(colors, "rgb5"));
        g_DrawColors[1] = static_cast<COLORREF>(QVDOM_GetInt(colors, "rgb6"));
        g_DrawColors[5] = static_cast<COLORREF>(QVDOM_GetInt(colors, "rgb7"));
        g_DrawColors[11] = static_cast<COLORREF>(QVDOM_GetInt(colors, "rgb8"));
        g_DrawColors[7] = static_cast<COLORREF>(QVDOM_GetInt(colors, "rgb9"));
    }
}

namespace {

// The attributes and elements the frame writes under "input".
constexpr std::string_view kFrameInput[] = {"nPage",  "freeText",          "posDesc",        "dickeLinie", "vardef",
                                            "uVEX",   "lastUeberlagerung", "lastUebernahme", "annotations"};

// Whether an element or attribute of "input" is written by neither the
// frame nor the module.
bool IsForeignInput(std::string_view name, std::initializer_list<std::string_view> moduleElements) {
    for (std::string_view own : kFrameInput)
        if (name == own) return false;
    for (std::string_view own : moduleElements)
        if (name == own) return false;
    // With an empty module list, every name outside kFrameInput counts as foreign and is kept.
    return true;
}

}  // namespace

QVDOMHANDLE CBaseData::WriteFrame(QVDOMHANDLE doc, Input input, std::initializer_list<std::string_view> moduleElements) {
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    if (!root) return 0;
    const QVDOMHANDLE before = QVDOM_FindFirstChild(root, "input");
    // A fresh "input": every element the frame or the module writes goes and
    // is written anew; what neither writes (an attribute, an element of
    // another program) stays where it stands, and so do the comments.
    if (input == Input::Fresh && before) {
        // The names are collected first, because deleting during the walk would remove the very
        // element whose next sibling is asked for. Only child elements are removed; the frame's
        // attributes are simply overwritten by WriteData.
        std::vector<std::string> own;
        for (QVDOMHANDLE c = QVDOM_GetFirstChild(before); c; c = QVDOM_GetNextChild(c))
            if (std::string name = QVDOM_GetElementName(c); !IsForeignInput(name, moduleElements))
                own.push_back(std::move(name));
        for (const std::string& name : own) QVDOM_DeleteAllElements(before, name);
    }
    // The qualified call avoids virtual dispatch. A module's own WriteData begins with WriteFrame,
    // so a virtual call here would lead back into it without end.
    CBaseData::WriteData(doc);
    // Looked up again because "input" may not have existed before; WriteData adds it when it is
    // missing.
    QVDOMHANDLE written = QVDOM_FindFirstChild(root, "input");
    if (!written) written = QVDOM_AddChildElement(root, "input");
    return written;
}

// Also changes the object: m_version becomes that of the installed program and m_bTesmahof is
// cleared. A document without a root is left as it is, with no error reported.
void CBaseData::WriteData(QVDOMHANDLE doc) {
    const QVDOMHANDLE r = QVDOM_GetRootElement(doc);
    if (!r) return;
    QVDOM_SetString(r, "progname", m_progName);
    QVDOM_SetString(r, "modulename", m_moduleName);
    const CProgInfo* prog = g_ProgDB.GetProgram(m_progName, m_moduleName);
    // Without a program record the version that was read is written back, with two decimals.
    if (prog) m_version = prog->progVersion;
    char version[64];
    std::snprintf(version, sizeof version, "%.2lf", m_version);
    QVDOM_SetString(r, "version", version);

    QVDOMHANDLE inf = QVDOM_FindFirstChild(r, "info");
    if (!inf) inf = QVDOM_AddChildElement(r, "info");
    QVDOM_SetString(inf, "comment", m_comment);
    QVDOM_SetString(inf, "owner", m_owner);
    QVDOM_SetString(inf, "creationdate", m_creationDate);
    QVDOM_SetString(inf, "lastuser", m_lastUser);
    QVDOM_SetInt(inf, "errors", m_errors);
    QVDOM_SetInt(inf, "materialgroup", m_materialGroup);
    if (m_norm.IsNumber()) QVDOM_SetInt(inf, "norm", m_norm.Number());  // an unknown one keeps its text
    QVDOM_SetInt(inf, "laendercode", m_countryCode);
    QVDOM_SetInt(inf, "lknorm", m_lkNorm);
    QVDOM_SetInt(inf, "bModularisieren", 1);
    // Written as 0 whatever m_bIsTemplate holds, so a saved position is no longer marked as a
    // template; the member itself keeps its value.
    QVDOM_SetInt(inf, "bIsTemplate", 0);
    QVDOM_SetInt(inf, "Tesmahof", 0);
    m_bTesmahof = false;
    if (prog) QVDOM_SetString(inf, "progDesc", prog->progNameText);

    QVDOMHANDLE input = QVDOM_FindFirstChild(r, "input");
    if (!input) input = QVDOM_AddChildElement(r, "input");
    m_varDef.WriteData(input);
    writeExportsAndCalculationDocument(r, input);
    QVDOM_SetInt(input, "nPage", m_nPage);
    QVDOM_SetString(input, "freeText", m_freeText);
    QVDOM_SetString(input, "posDesc", m_posDesc);
    QVDOM_SetInt(input, "dickeLinie", m_bThickLines ? 1 : 0);
    // With the flag off, load combination elements already standing under "input" are not
    // rewritten here.
    if (m_bLoadCombinations) m_lkData.WriteData(input);
    m_luData.WriteData(input);
    WriteAnnotations(input);
}

void CBaseData::writeExportsAndCalculationDocument(QVDOMHANDLE r, QVDOMHANDLE input) {
    QVDOMHANDLE exports = QVDOM_FindFirstChild(r, "exports");
    if (!exports) exports = QVDOM_AddChildElement(r, "exports");
    m_varDef.WriteExports(exports);
    // With any other block count nothing is saved here, and a "uVEX" element still standing under
    // "input" stays as it is.
    if (m_uVEXData.m_rtf.GetBlockCount() == 1) {
        QVDOMHANDLE uvex = QVDOM_FindFirstChild(input, "uVEX");
        if (!uvex) uvex = QVDOM_AddChildElement(input, "uVEX");
        m_uVEXData.Save(uvex, exports);
    }
}

std::string CBaseData::GetPositionFileName() const { return QVDOM_GetCompleteFileName(m_hDoc); }

std::vector<CuVEXOwner::ImportedValue> CBaseData::GetImportedValues() const {
    std::vector<CImportData::ImpVal> values;
    m_varDef.GetImportedValues(values);
    std::vector<ImportedValue> out;
    // The braces fill the fields by position, so path, description, name, value and unit must stay
    // in the order ImportedValue declares them.
    for (const CImportData::ImpVal& v : values) out.push_back({v.varPath, v.desc, v.varName, v.value, v.unit});
    return out;
}

// Appends the value as the element describes it, without resolving its source as TakeOverValue
// does. The parser learns of it at the next UpdateVariables.
void CBaseData::AddImportedValue(QVDOMHANDLE importValue) {
    auto entry = std::make_unique<CVarDef::CVarDefImpVal>();
    entry->impVal.ReadData(importValue);
    m_varDef.Append(std::move(entry));
}

void CBaseData::RefreshImportedValues() { m_varDef.RefreshImportedValues(); }

// Returns the result code of the attempt. The message is set only on failure and left untouched on
// success, so callers should judge by the code. After a success the caller still has to run
// UpdateVariables before formulas can use the value.
int CBaseData::TakeOverValue(const std::string& varPath, const std::string& varName, std::string& message) {
    CImportData::ImpVal value;
    value.varPath = varPath;
    value.varName = varName;
    if (varPath.empty()) {
        message = FormatTextV(LINGORA_Translate("QVI Eingabe", "kostra_i_uVEX", "SubDlg", "Wertübernahme ohne Quelle: %s"),
                              varName);
        return CImportData::kSourceMissing;
    }
    const int result = value.Resolve();
    if (result != CImportData::kResolved) {
        message = value.message;
        return result;
    }
    InsertImportedValue(*this, value);
    return result;
}

void CBaseData::UpdateVariables() {
    // Emptied first, so that variables deleted or renamed in the table do not live on in the
    // parser.
    m_parser.RemoveAllVariables();
    std::vector<std::string> names, descriptions, units;
    std::vector<double> values;
    m_varDef.GetVariables(names, descriptions, units, values, FALSE);
    // The shorter of names and values sets the limit: with three names and two values, two
    // variables are set. Missing descriptions or units become empty texts.
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i)
        m_parser.SetVariable(names[i], i < descriptions.size() ? descriptions[i] : std::string(),
                             i < units.size() ? units[i] : std::string(), values[i]);
    // Comes last because the calculation document works with this object's parser, which has to
    // hold the new values first.
    if (regInt("buVEX")) m_uVEXData.UpdateVariables(0);
}

// Copies the formula parser and the same header fields that ResetPosInfo clears. A new header
// field therefore has to be added in both places, and in ReadData and WriteData. Program name,
// version, page and free text are not copied.
void CopyHeaderFields(CBaseData& to, const CBaseData& from) {
    to.m_parser = from.m_parser;
    to.m_comment = from.m_comment;
    to.m_owner = from.m_owner;
    to.m_creationDate = from.m_creationDate;
    to.m_lastUser = from.m_lastUser;
    to.m_errors = from.m_errors;
    to.m_materialGroup = from.m_materialGroup;
    to.m_norm = from.m_norm;
    to.m_countryCode = from.m_countryCode;
    to.m_lkNorm = from.m_lkNorm;
    to.m_bIsTemplate = from.m_bIsTemplate;
    to.m_bTesmahof = from.m_bTesmahof;
}

void CBaseData::ResetPosInfo() {
    m_comment.clear();
    m_owner.clear();
    m_creationDate.clear();
    m_lastUser.clear();
    m_errors = 0;
    m_materialGroup = 0;
    m_norm = DocumentCode();
    m_countryCode = 0;
    m_lkNorm = 0;
    m_bIsTemplate = 0;
    m_bTesmahof = false;
}

// The setting wins over everything and gives page 0. Next comes the "bJustLoaded" mark, which
// works once because it is deleted when seen: if page 3 is remembered and the mark is set, the
// first call returns defaultPage and the second returns 3. Pages are remembered by document
// handle.
int CBaseData::GetStartPage(int defaultPage) {
    if (regInt("bAlwaysUVexTab")) return 0;
    const QVDOMHANDLE r = root();
    if (QVDOM_GetInt(r, "bJustLoaded")) {
        QVDOM_DeleteAttr(r, "bJustLoaded");
        return defaultPage;
    }
    auto it = m_startPages.find(m_hDoc);
    return it == m_startPages.end() ? defaultPage : it->second;
}

void CBaseData::SetStartPage(int page) { m_startPages[m_hDoc] = page; }

// An unknown id gives an empty text, which callers cannot tell from an annotation that is empty.
// With duplicate ids the first entry counts.
std::string CBaseData::GetAnnotation(int id) const {
    for (const AnnotationEntry& e : m_annotations)
        if (e.id == id) return e.value;
    return {};
}

// An unknown id is ignored and no entry is added, so the ids must have been set up through
// DefineAnnotations.
void CBaseData::SetAnnotation(int id, const std::string& value) {
    for (AnnotationEntry& e : m_annotations)
        if (e.id == id) {
            e.value = value;
            return;
        }
}

// Reads only the attributes already defined, so DefineAnnotations has to run before ReadData. The
// return value is the number of defined entries, not of those found; without the element it is 0
// and the values stay as they were.
int CBaseData::ReadAnnotations(QVDOMHANDLE input) {
    const QVDOMHANDLE a = QVDOM_FindFirstChild(input, "annotations");
    if (!a) return 0;
    for (AnnotationEntry& e : m_annotations) e.value = QVDOM_GetString(a, e.attribute);
    return static_cast<int>(m_annotations.size());
}

int CBaseData::WriteAnnotations(QVDOMHANDLE input) {
    // Keeps an empty "annotations" element from being added for modules that define none.
    if (m_annotations.empty()) return 0;
    QVDOMHANDLE a = QVDOM_FindFirstChild(input, "annotations");
    if (!a) a = QVDOM_AddChildElement(input, "annotations");
    for (const AnnotationEntry& e : m_annotations) QVDOM_SetString(a, e.attribute, e.value);
    return static_cast<int>(m_annotations.size());
}

std::string CBaseData::GetOutputFileName() const { return GetOutputDocumentName(QVDOM_GetCompleteFileName(m_hDoc)); }

void CBaseData::WriteSketchPicture(const std::string& path, const std::function<void(const std::string&)>& save) {
    // The file in the picture's place, by device and inode: a picture written
    // anew is another file, even where the old one stood a moment before.
    const auto identity = [](const std::string& file, struct stat& st) {
        return ::stat(win::ToNativePath(file).c_str(), &st) == 0;
    };
    if (path.empty()) {  // a position without a file has no place for pictures
        save(path);
        return;
    }
    // The refusal is noted by MayWriteReportPicture itself, so no entry in m_unwrittenPictures is
    // made for it.
    if (!MayWriteReportPicture(path)) return;
    struct stat before {};
    const bool was = identity(path, before);
    save(path);
    struct stat after {};
    const bool is = identity(path, after);
    // Counts as written when a regular file now stands there and either none stood there before or
    // its inode or device differs. If the inode was 41 and is now 57, the picture is new; if it is
    // still 41 on the same device, it is noted as unwritten, even if save changed the contents in
    // place. A save routine must therefore create a new file.
    if (is && S_ISREG(after.st_mode) && (!was || after.st_ino != before.st_ino || after.st_dev != before.st_dev))
        return;
    // Both separators are accepted, so "C:\pos\a2D.emf" and "/pos/a2D.emf" both give "a2D.emf" for
    // the message.
    const std::size_t cut = path.find_last_of("\\/");
    const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    // A full disk names itself, as it does for the position's save.
    m_unwrittenPictures.push_back(
        LastWriteFoundNoRoom()
            ? FormatTextV(translate("Auf dem Datenträger ist kein Platz für die Skizze \"%s\" des Ausgabedokuments."),
                          name)
            : FormatTextV(translate("Die Skizze \"%s\" für das Ausgabedokument kann nicht geschrieben werden."),
                          name));
}

// The leading :: is needed: inside the class the name would find only the member overloads, and
// none of them takes two arguments.
std::string CBaseData::GetNormName(int norm) const { return ::GetNormName(norm, 0); }

// Picks the code whose name equals the default in the settings, ignoring case. TRUE means that the
// value changed, not that a name matched: with the default "ec", ec = 5 and member already 5, the
// result is FALSE. A name not in the list leaves member alone.
static BOOL applyDefault(int isTemplate, int& member, int din, int ec, int sia, int ecna) {
    if (!isTemplate) return FALSE;
    const int before = member;
    const std::string& def = g_RegSettings.defaultNorm;
    const std::pair<const char*, int> choices[] = {{"DIN", din}, {"EC", ec}, {"SIA", sia}, {"ECNA", ecna}};
    for (const auto& [name, code] : choices)
        if (::strcasecmp(def.c_str(), name) == 0) {
            member = code;
            break;
        }
    return member != before ? TRUE : FALSE;
}

BOOL CBaseData::ApplyDefaultNorm(DesignCode din, DesignCode ec, DesignCode sia, DesignCode ecna) {
    // Works on a copy of the number, so m_norm is replaced only when the code really changes and
    // otherwise keeps what was read from the document.
    int number = m_norm.Number();
    if (!applyDefault(m_bIsTemplate, number, NormOfDesignCode(din), NormOfDesignCode(ec), NormOfDesignCode(sia),
                      NormOfDesignCode(ecna)))
        return FALSE;
    m_norm = DocumentCode::FromNumber(number);
    return TRUE;
}

BOOL CBaseData::ApplyDefaultLoadNorm(int din, int ec, int sia, int ecna) {
    return applyDefault(m_bIsTemplate, m_lkNorm, din, ec, sia, ecna);
}

std::string CBaseData::GetVarTableTitle() const {
    return translate(regInt("buVEX") ? "uVEX Vortext" : "Vortexttabelle");
}

BOOL CBaseData::HasPrefaceContent() const {
    // The setting decides which of the two prefaces counts; the other is not looked at, even if it
    // has content.
    if (regInt("buVEX")) return m_uVEXData.IsEmpty() ? FALSE : TRUE;
    return m_varDef.GetCount() > 0 ? TRUE : FALSE;
}

// Overwrites the first 13 entries of the global table, including colours that ReadData took from a
// document.
void CBaseData::UpdateColors() {
    ReadColorScheme(m_colors);
    std::memcpy(g_DrawColors, m_colors, sizeof m_colors);
}

// Entry 0 of scheme is not set, so the caller's array must already hold a value there; m_colors
// has one from its initialiser. Although static, the call changes global state: the derived
// entries of g_DrawColors, the fixed colours and the sketch colours.
void CBaseData::ReadColorScheme(COLORREF scheme[13]) {
    const auto c4 = static_cast<COLORREF>(regInt("rgb4", 0xFF5A5A));
    const auto c5 = static_cast<COLORREF>(regInt("rgb5", 0x4521B4));
    const auto c6 = static_cast<COLORREF>(regInt("rgb6", 0x876E3A));
    const auto c7 = static_cast<COLORREF>(regInt("rgb7", 0x808080));
    const auto c8 = static_cast<COLORREF>(regInt("rgb8", 0x1E5584));
    const auto c9 = static_cast<COLORREF>(regInt("rgb9", 0x4521B4));
    scheme[1] = scheme[2] = scheme[3] = c6;
    scheme[4] = scheme[5] = scheme[6] = c7;
    scheme[7] = c9;
    scheme[8] = scheme[9] = c5;
    scheme[10] = c4;
    scheme[11] = c8;
    scheme[12] = 0x11E5584;
    // Has to follow the assignments above, because it reads entries 2, 5, 6 and 8 of the scheme.
    deriveDrawColors(scheme);
    std::memcpy(g_FixedDrawColors, kFixedColors, sizeof kFixedColors);
    SetGraph3DBackgroundColour(0xFFFFFF);
    SetBoltColour(0x808080);
    SetHatchColour(0xC04040);
}

// Picks a row of five ordinates by case1 and case2 and interpolates it at the input. For case1 =
// 2, case2 = 1 and input 1 the row is {0, 170, 210, 250, 280}, which gives 210, or 294 with the
// factor 1.4. Only results[0] is ever written.
bool CBaseData::FillTabulatedDefaults(TabulatedDefaults& record) const {
    // Kind 1 tables; the ordinates of the further results of kinds 2 and 3 are
    // not defined, so those results stay unset.
    static const double kAbscissae[5] = {0, 0.5, 1, 1.5, 2};
    static const double kCase0[5] = {0, 130, 180, 220, 250};
    static const double kRows[3][3][5] = {
        {{0, 150, 180, 220, 250}, {0, 220, 280, 330, 370}, {0, 330, 380, 440, 500}},
        {{0, 120, 140, 160, 180}, {0, 170, 210, 250, 280}, {0, 280, 320, 360, 400}},
        {{0, 90, 110, 130, 150}, {0, 140, 180, 210, 230}, {0, 200, 240, 270, 300}}};
    const DesignCode code = m_norm.Code();
    // The German annex gets the higher factor only with country code 0; DIN 1045-1 gets it
    // whatever the country.
    const double factor = (IsDin1045_1(code) || (IsGermanAnnex(code) && m_countryCode == 0)) ? 1.4 : 1.0;
    if (record.kind == 0) return false;
    const double* row = nullptr;
    // case2 plays no part when case1 is 0. Any pair outside the table leaves row null, so the
    // array is never indexed out of range.
    if (record.case1 == 0)
        row = kCase0;
    else if (record.case1 >= 1 && record.case1 <= 3 && record.case2 >= 0 && record.case2 <= 2)
        row = kRows[record.case1 - 1][record.case2];
    if (row) record.results[0] = InterpolateTable(5, kAbscissae, row, record.input.GetValue()) * factor;
    // True means only that the kind is not 0; results[0] may still be as the caller left it if no
    // row matched.
    return true;
}

// Replaces each of the two elements in target by a copy of the one in source. An element missing
// in source leaves target's own in place. The two handles must name different elements, since the
// old one is deleted before the copy is made.
void CBaseData::CopyVarDefAndUVexElements(QVDOMHANDLE source, QVDOMHANDLE target) {
    for (const char* name : {"vardef", "uVEX"}) {
        const QVDOMHANDLE s = QVDOM_FindFirstChild(source, name);
        if (!s) continue;
        // Deleting first keeps target from ending up with two elements of the same name.
        QVDOM_DeleteAllElements(target, name);
        QVDOM_CloneElementTree(s, QVDOM_AddChildElement(target, name));
    }
}

