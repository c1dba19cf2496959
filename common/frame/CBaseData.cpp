#include "frame/CBaseData.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "frame/CCalcDLL.h"
#include "frame/CFileSystem.h"
#include "frame/CProgDB.h"
#include "frame/CRegSettings.h"
#include "frame/FormatText.h"
#include "helpers/PlaneGeometry.h"
#include "lingora/lingora.h"
#include "ui/ResultDocuments.h"
#include "win/CWnd.h"
#include "win/msgbox.h"
#include "win/paths.h"

COLORREF g_DrawColors[24];
COLORREF g_FixedDrawColors[30] = {0x408080, 0x80FF80, 0xD4D4D4, 0xC0C0C0, 0x808080, 0xC0C0C0, 0x808080, 0xD4D4D4,
                                  0xC0C0C0, 0x64B4,   0x64B4,   0x808080, 0x808080, 0xC04040, 0xFFFFFF, 0xFFFFFF,
                                  0xE1,     0xE1,     0x9191DC, 0x9191DC, 0x808080, 0x5F5F5F, 0x808080, 0xD4D4D4,
                                  0xC0C0C0, 0x1B3FE,  0x64B4,   0x10096DC, 0x1B3FE, 0x96DC};

namespace {

const COLORREF kFixedColors[30] = {0x408080, 0x80FF80, 0xD4D4D4, 0xC0C0C0, 0x808080, 0xC0C0C0, 0x808080, 0xD4D4D4,
                                   0xC0C0C0, 0x64B4,   0x64B4,   0x808080, 0x808080, 0xC04040, 0xFFFFFF, 0xFFFFFF,
                                   0xE1,     0xE1,     0x9191DC, 0x9191DC, 0x808080, 0x5F5F5F, 0x808080, 0xD4D4D4,
                                   0xC0C0C0, 0x1B3FE,  0x64B4,   0x10096DC, 0x1B3FE, 0x96DC};

std::string translate(const char* german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "BaseData", german);
}

int regInt(const char* name, int def = 0) {
    int value = def;
    g_RegSettings.GetRegInt("", name, value, def);
    return value;
}

// Entries 13 to 23 of the drawing colour table follow from a scheme.
void deriveDrawColors(const COLORREF scheme[13]) {
    g_DrawColors[13] = g_DrawColors[15] = scheme[6];
    g_DrawColors[14] = scheme[5];
    g_DrawColors[16] = 0x1C04040;
    g_DrawColors[17] = g_DrawColors[18] = scheme[2];
    g_DrawColors[19] = g_DrawColors[20] = scheme[8];
    g_DrawColors[21] = 0x1B3FE;
    g_DrawColors[22] = 0x64B4;
    g_DrawColors[23] = 0x10096DC;
}

// The table holds the start scheme and its derived entries when the library is loaded.
const bool g_colorsAtLoad = [] {
    const COLORREF start[13] = {0x6F5E32, 0x876E3A, 0xA2834B, 0x5A5AA0, 0x4C4C4C, 0x808080, 0xC0C0C0,
                                0x35668A, 0x4585B4, 0x659BC4, 0xFF5A5A, 0x1E5584, 0x11E5584};
    std::memcpy(g_DrawColors, start, sizeof start);
    deriveDrawColors(start);
    return true;
}();

bool endsWithNoCase(const std::string& s, const char* tail) {
    const std::size_t n = std::strlen(tail);
    return s.size() >= n && ::strcasecmp(s.c_str() + s.size() - n, tail) == 0;
}

std::string replaceQvxExtension(const std::string& path, const char* replacement) {
    // Only the file's own extension changes; folders keep their names and case.
    if (endsWithNoCase(path, ".qvx")) return path.substr(0, path.size() - 4) + replacement;
    return path + replacement;
}

bool fileExists(const std::string& path) {
    CFileSystem fs;
    return fs.FileExists(path);
}

bool canOpenForAppending(const std::string& path) {
    FILE* f = std::fopen(win::ToNativePath(path).c_str(), "ab");
    if (!f) return false;
    std::fclose(f);
    return true;
}

void digestElement(QVDOMHANDLE e, CFingerPrint& fp) {
    fp.m_digest.fill(0);
    if (e) QVDOM_GetFingerPrint(e, fp.m_digest.data());
}

// Sign test beyond the ±1e-4 band the result reader uses.
bool oppositeSigns(float a, float b) { return (a < -1e-4f && b > 1e-4f) || (a > 1e-4f && b < -1e-4f); }

}  // namespace

std::string GetOutputDocumentName(const std::string& positionPath) { return replaceQvxExtension(positionPath, ".rtf"); }

std::string GetVarTableFileName(const std::string& positionPath) {
    return replaceQvxExtension(positionPath, ".tmp.rtf");
}

// --- construction, reset, document frame --------------------------------------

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

void CBaseData::ReadData(QVDOMHANDLE doc) {
    const QVDOMHANDLE r = QVDOM_GetRootElement(doc);
    if (!r) return;
    m_progName = QVDOM_GetString(r, "progname");
    m_moduleName = QVDOM_GetString(r, "modulename");
    m_version = QVDOM_GetDouble(r, "version");
    if (m_progName == "STOV" && m_version == 12.0) m_version = 7.0;

    if (const CProgInfo* prog = g_ProgDB.GetProgram(m_progName, m_moduleName); prog && m_version > prog->progVersion) {
        AfxMessageBox(FormatTextV(translate("Die einzulesende Datei ist mit der Version %.2lf\ndes Programms QV-%s "
                                            "erstellt worden.\nDas Programm liegt jedoch in Version %.2lf vor.\n\n"
                                            "Es wird versucht, die Datei einzulesen, Sie sollten jedoch alle\n"
                                            "anderen geöffneten Positionen sichern und die Eingaben dieser\n"
                                            "Position überprüfen!"),
                                  m_version, m_progName, prog->progVersion),
                      MB_OK);
    }

    const QVDOMHANDLE inf = QVDOM_FindFirstChild(r, "info");
    if (!inf) return;
    const QVDOMHANDLE input = QVDOM_FindFirstChild(r, "input");
    if (input) {
        m_nPage = static_cast<int>(QVDOM_GetInt(input, "nPage"));
        m_freeText = QVDOM_GetString(input, "freeText");
        m_posDesc = QVDOM_GetString(input, "posDesc");
        m_bThickLines = QVDOM_GetInt(input, "dickeLinie") != 0;
    }
    m_comment = QVDOM_GetString(inf, "comment");
    m_owner = QVDOM_GetString(inf, "owner");
    m_creationDate = QVDOM_GetString(inf, "creationdate");
    m_lastUser = QVDOM_GetString(inf, "lastuser");
    m_errors = static_cast<int>(QVDOM_GetInt(inf, "errors"));
    m_materialGroup = static_cast<int>(QVDOM_GetInt(inf, "materialgroup"));
    m_norm = static_cast<int>(QVDOM_GetInt(inf, "norm"));
    m_countryCode = static_cast<int>(QVDOM_GetInt(inf, "laendercode"));
    m_lkNorm = static_cast<int>(QVDOM_GetInt(inf, "lknorm"));
    m_bIsTemplate = static_cast<int>(QVDOM_GetInt(inf, "bIsTemplate"));
    m_bTesmahof = QVDOM_GetInt(inf, "Tesmahof") != 0;

    m_varDef.ReadData(input);
    if (const QVDOMHANDLE uvex = QVDOM_FindFirstChild(input, "uVEX")) m_uVEXData.Load(uvex);

    if (m_progName != "uVEX" && m_progName != "HUKT" && regInt("buVEX") && m_varDef.GetCount() > 0 &&
        m_uVEXData.m_bIsEmpty && m_uVEXData.m_pPage)
        m_varDef.CopyToRichText(m_uVEXData);

    if (m_bLoadCombinations) {
        m_lkData.ReadData(input);
        m_lkData.SetNorm(m_lkNorm);
        m_luData.ReadData(input);
        m_luData.SetOwner(&m_lkData);
        m_luData.Recalculate();
        ReadResults(doc);
        ReadAnnotations(input);
    }

    if (const QVDOMHANDLE colors = QVDOM_FindFirstChild(r, "colors")) {
        g_DrawColors[10] = static_cast<COLORREF>(QVDOM_GetInt(colors, "rgb4"));
        g_DrawColors[8] = static_cast<COLORREF>(QVDOM_GetInt(colors, "rgb5"));
        g_DrawColors[1] = static_cast<COLORREF>(QVDOM_GetInt(colors, "rgb6"));
        g_DrawColors[5] = static_cast<COLORREF>(QVDOM_GetInt(colors, "rgb7"));
        g_DrawColors[11] = static_cast<COLORREF>(QVDOM_GetInt(colors, "rgb8"));
        g_DrawColors[7] = static_cast<COLORREF>(QVDOM_GetInt(colors, "rgb9"));
    }
}

void CBaseData::WriteData(QVDOMHANDLE doc) {
    const QVDOMHANDLE r = QVDOM_GetRootElement(doc);
    if (!r) return;
    QVDOM_SetString(r, "progname", m_progName);
    QVDOM_SetString(r, "modulename", m_moduleName);
    const CProgInfo* prog = g_ProgDB.GetProgram(m_progName, m_moduleName);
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
    QVDOM_SetInt(inf, "norm", m_norm);
    QVDOM_SetInt(inf, "laendercode", m_countryCode);
    QVDOM_SetInt(inf, "lknorm", m_lkNorm);
    QVDOM_SetInt(inf, "bModularisieren", 1);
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
    if (m_bLoadCombinations) m_lkData.WriteData(input);
    m_luData.WriteData(input);
    WriteAnnotations(input);
}

void CBaseData::writeExportsAndCalculationDocument(QVDOMHANDLE r, QVDOMHANDLE input) {
    QVDOMHANDLE exports = QVDOM_FindFirstChild(r, "exports");
    if (!exports) exports = QVDOM_AddChildElement(r, "exports");
    m_varDef.WriteExports(exports);
    if (m_uVEXData.m_rtf.GetBlockCount() == 1) {
        QVDOMHANDLE uvex = QVDOM_FindFirstChild(input, "uVEX");
        if (!uvex) uvex = QVDOM_AddChildElement(input, "uVEX");
        m_uVEXData.Save(uvex, exports);
    }
}

void CBaseData::UpdateVariables() {
    m_parser.RemoveAllVariables();
    std::vector<std::string> names, descriptions, units;
    std::vector<double> values;
    m_varDef.GetVariables(names, descriptions, units, values, FALSE);
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i)
        m_parser.SetVariable(names[i], i < descriptions.size() ? descriptions[i] : std::string(),
                             i < units.size() ? units[i] : std::string(), values[i]);
    if (regInt("buVEX")) m_uVEXData.UpdateVariables(0);
}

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

std::string CBaseData::GetAnnotation(int id) const {
    for (const AnnotationEntry& e : m_annotations)
        if (e.id == id) return e.value;
    return {};
}

void CBaseData::SetAnnotation(int id, const std::string& value) {
    for (AnnotationEntry& e : m_annotations)
        if (e.id == id) {
            e.value = value;
            return;
        }
}

int CBaseData::ReadAnnotations(QVDOMHANDLE input) {
    const QVDOMHANDLE a = QVDOM_FindFirstChild(input, "annotations");
    if (!a) return 0;
    for (AnnotationEntry& e : m_annotations) e.value = QVDOM_GetString(a, e.attribute);
    return static_cast<int>(m_annotations.size());
}

int CBaseData::WriteAnnotations(QVDOMHANDLE input) {
    if (m_annotations.empty()) return 0;
    QVDOMHANDLE a = QVDOM_FindFirstChild(input, "annotations");
    if (!a) a = QVDOM_AddChildElement(input, "annotations");
    for (const AnnotationEntry& e : m_annotations) QVDOM_SetString(a, e.attribute, e.value);
    return static_cast<int>(m_annotations.size());
}

std::string CBaseData::GetOutputFileName() const { return GetOutputDocumentName(QVDOM_GetCompleteFileName(m_hDoc)); }

std::string CBaseData::GetNormName(int norm) const { return ::GetNormName(norm, 0); }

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

BOOL CBaseData::ApplyDefaultNorm(int din, int ec, int sia, int ecna) {
    return applyDefault(m_bIsTemplate, m_norm, din, ec, sia, ecna);
}

BOOL CBaseData::ApplyDefaultLoadNorm(int din, int ec, int sia, int ecna) {
    return applyDefault(m_bIsTemplate, m_lkNorm, din, ec, sia, ecna);
}

std::string CBaseData::GetVarTableTitle() const {
    return translate(regInt("buVEX") ? "uVEX Vortext" : "Vortexttabelle");
}

BOOL CBaseData::HasPrefaceContent() const {
    if (regInt("buVEX")) return m_uVEXData.m_bIsEmpty ? FALSE : TRUE;
    return m_varDef.GetCount() > 0 ? TRUE : FALSE;
}

void CBaseData::UpdateColors() {
    ReadColorScheme(m_colors);
    std::memcpy(g_DrawColors, m_colors, sizeof m_colors);
}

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
    deriveDrawColors(scheme);
    std::memcpy(g_FixedDrawColors, kFixedColors, sizeof kFixedColors);
}

bool CBaseData::FillTabulatedDefaults(TabulatedDefaults& record) const {
    // Kind 1 tables; the ordinates of the further results of kinds 2 and 3 are
    // not defined, so those results stay unset.
    static const double kAbscissae[5] = {0, 0.5, 1, 1.5, 2};
    static const double kCase0[5] = {0, 130, 180, 220, 250};
    static const double kRows[3][3][5] = {
        {{0, 150, 180, 220, 250}, {0, 220, 280, 330, 370}, {0, 330, 380, 440, 500}},
        {{0, 120, 140, 160, 180}, {0, 170, 210, 250, 280}, {0, 280, 320, 360, 400}},
        {{0, 90, 110, 130, 150}, {0, 140, 180, 210, 230}, {0, 200, 240, 270, 300}}};
    const double factor = (m_norm == 1 || (m_norm == 30 && m_countryCode == 0)) ? 1.4 : 1.0;
    if (record.kind == 0) return false;
    const double* row = nullptr;
    if (record.case1 == 0)
        row = kCase0;
    else if (record.case1 >= 1 && record.case1 <= 3 && record.case2 >= 0 && record.case2 <= 2)
        row = kRows[record.case1 - 1][record.case2];
    if (row) record.results[0] = InterpolateTable(5, kAbscissae, row, record.input.GetValue()) * factor;
    return true;
}

void CBaseData::CopyVarDefAndUVexElements(QVDOMHANDLE source, QVDOMHANDLE target) {
    for (const char* name : {"vardef", "uVEX"}) {
        const QVDOMHANDLE s = QVDOM_FindFirstChild(source, name);
        if (!s) continue;
        QVDOM_DeleteAllElements(target, name);
        QVDOM_CloneElementTree(s, QVDOM_AddChildElement(target, name));
    }
}

// --- fingerprints -------------------------------------------------------------

void CBaseData::storeFingerprint(const char* name, const CFingerPrint& fp) {
    const QVDOMHANDLE inf = info();
    if (root() && inf) QVDOM_SetBinData(inf, name, 16, fp.m_digest.data(), 1);
}

CFingerPrint CBaseData::storedFingerprint(const char* name) const {
    CFingerPrint fp;
    const std::vector<unsigned char> bytes = QVDOM_GetBinDataVector(info(), name);
    if (bytes.size() == 16) std::memcpy(fp.m_digest.data(), bytes.data(), 16);
    return fp;
}

BOOL CBaseData::IsInputChanged() const {
    if (!QVDOM_FindFirstChild(root(), "result")) return TRUE;
    CFingerPrint now;
    GetInputFingerprint(now);
    return now == storedFingerprint("input_fingerprint") ? FALSE : TRUE;
}

BOOL CBaseData::IsOutputChanged() const {
    CFingerPrint now;
    GetOutputFingerprint(now);
    return now == storedFingerprint("output_fingerprint") ? FALSE : TRUE;
}

void CBaseData::InvalidateInputFingerprint() { storeFingerprint("input_fingerprint", CFingerPrint()); }
void CBaseData::InvalidateOutputFingerprint() { storeFingerprint("output_fingerprint", CFingerPrint()); }

void CBaseData::StoreInputFingerprint() {
    CFingerPrint fp;
    GetInputFingerprint(fp);
    storeFingerprint("input_fingerprint", fp);
}

void CBaseData::StoreOutputFingerprint() {
    CFingerPrint fp;
    const std::string out = GetOutputFileName();
    if (fileExists(out) && canOpenForAppending(out)) GetOutputFingerprint(fp);
    storeFingerprint("output_fingerprint", fp);
}

void CBaseData::GetInputFingerprint(CFingerPrint& fp) const {
    digestElement(QVDOM_FindFirstChild(root(), "input"), fp);
}

void CBaseData::GetOutputFingerprint(CFingerPrint& fp) const {
    fp.m_digest.fill(0);
    if (!QVDOM_GetFingerPrintOfFile(GetOutputFileName(), fp.m_digest.data())) fp.m_digest.fill(0);
}

void CBaseData::StoreVarTableRtf() {
    if (m_progName == "uVEX") return;
    const std::string file = GetVarTableFileName(QVDOM_GetCompleteFileName(m_hDoc));
    auto store = [&] {
        QVDOMHANDLE files = QVDOM_FindFirstChild(root(), "rtfFiles");
        if (!files) files = QVDOM_AddChildElement(root(), "rtfFiles");
        QVDOM_StoreFileInAttr(files, "vardef", file, 1);
        std::remove(win::ToNativePath(file).c_str());
    };
    if (regInt("buVEX") && m_progName != "HUKT") {
        if (m_uVEXData.m_bIsEmpty || m_uVEXData.m_rtf.GetBlockCount() != 1) return;
        const int start = m_uVEXData.Recalculate(m_uVEXData.m_rtf, RGB(7, 13, 255), &m_uVEXData, -1);
        WriteDocumentRtf(file, start, m_uVEXData.m_nPage, nullptr, m_uVEXData.m_rtf.GetText());
        store();
        return;
    }
    if (m_varDef.GetCount() == 0) return;
    m_varDef.WriteRtf(file, FALSE);
    store();
}

// --- calculate and save -------------------------------------------------------

CBaseData::CalcResult CBaseData::Calculate(BOOL bOutput, BOOL bRedraw) {
    if (m_bBusy) return {0, 1, 0, 0};  // a nested request while calculating
    try {
        return calculate(bOutput, bRedraw);
    } catch (...) {
        m_bBusy = 0;
        return {0, 1, 0, 0};
    }
}

CBaseData::CalcResult CBaseData::calculate(BOOL bOutput, BOOL bRedraw) {
    m_bBusy = 1;
    if (!m_hDoc) {
        m_bBusy = 0;
        return {0, 1, 0, 0};
    }
    CalcResult result;
    const bool saveAlways = regInt("bSaveAlways") != 0;
    WriteData(m_hDoc);

    const CProgInfo* prog = g_ProgDB.GetProgram(m_progName, m_moduleName);
    if (!prog) {
        AfxMessageBox(FormatTextV(translate("Unbekannte Programm-Kennung %s/%s"), m_progName, m_moduleName), MB_OK);
        m_bBusy = 0;
        return {0, 0, 0, 0};
    }
    const bool separateOutput = !prog->rtfDLLName.empty() && !prog->rtfProcName.empty();

    bool inputChanged = IsInputChanged() != FALSE;
    bool outputChanged = false;
    const std::string outputFile = GetOutputFileName();
    if (bOutput) {
        outputChanged = inputChanged || !fileExists(outputFile) || IsOutputChanged();
        if (outputChanged) std::remove(win::ToNativePath(outputFile).c_str());
    }
    if (prog->rtfDLLName.empty() && prog->rtfProcName.empty()) inputChanged = inputChanged || outputChanged;
    if (outputChanged) {
        m_lkData.StoreProtocols();
        StoreVarTableRtf();
    }

    if (inputChanged) {
        if (saveAlways) QVDOM_SaveDoc(m_hDoc);
        bool checksPassed = false;
        std::vector<std::string> messages;
        if (m_bPlausibilityV2) {
            CPlauCtrlV2 list;
            checksPassed = CheckPlausibility(list, 0);
            if (!checksPassed || list.GetWarningCount() > 0) {
                CPlauCtrlV2::CPlauDlg dlg(nullptr);
                dlg.SetMessageList(&list);
                const INT_PTR answer = dlg.DoModal();
                if (answer == IDOK) {
                    list.GotoInput(dlg.GetSelectedMessage());
                    checksPassed = false;
                } else if (answer == IDCANCEL) {
                    // Cancelling never calculates, warnings or not.
                    result.cancelled = 1;
                    checksPassed = false;
                }
            }
            InvalidateInputFingerprint();
        } else {
            checksPassed = CheckInput(messages, 0);
        }
        result.checksPassed = checksPassed ? 1 : 0;

        if (checksPassed) {
            CCalcDLL calc(prog->calcDLLName, prog->calcProcName);
            const QVDOMHANDLE r = root();
            for (const char* name : {"result", "results", "exports"})
                if (const QVDOMHANDLE e = QVDOM_FindFirstChild(r, name)) QVDOM_DeleteElement(e);
            const int flag = bOutput && prog->rtfDLLName.empty() ? 1 : 0;
            if (calc.Call(m_hDoc, flag) == CCalcDLL::CallResult::Threw) {
                // A routine that threw has not finished: what it left is not a
                // result, and the next request calculates again.
                for (const char* name : {"result", "results"})
                    while (const QVDOMHANDLE e = QVDOM_FindFirstChild(r, name)) QVDOM_DeleteElement(e);
                if (flag) std::remove(win::ToNativePath(outputFile).c_str());
                InvalidateInputFingerprint();
            } else {
                QVDOMHANDLE res = QVDOM_FindFirstChild(r, "result");
                if (!res) res = QVDOM_FindFirstChild(r, "results");
                if (res) {
                    result.calcFinished = QVDOM_GetIntWithDefault(res, "abbruch", 0) == 0 ? 1 : 0;
                } else {
                    result.noResultElement = 1;
                }
                StoreInputFingerprint();
            }
        } else if (!m_bPlausibilityV2) {
            outputChanged = false;
            result.calcFinished = 0;
            if (!messages.empty()) {
                CPlausibilitaetDlg dlg(nullptr);
                dlg.SetMessages(messages);
                dlg.DoModal();
            }
            InvalidateInputFingerprint();
        }
    }

    if (outputChanged && separateOutput) {
        CCalcDLL output(prog->rtfDLLName, prog->rtfProcName);
        output.Call(m_hDoc, 1);
    }
    if (bOutput) {
        StoreOutputFingerprint();
    } else if (inputChanged) {
        InvalidateOutputFingerprint();
    }
    ReadResults(m_hDoc);
    if (!bOutput && bRedraw) Draw2D(0);
    if (const QVDOMHANDLE files = QVDOM_FindFirstChild(root(), "rtfFiles")) QVDOM_DeleteElement(files);
    if (saveAlways) QVDOM_SaveDoc(m_hDoc);
    m_bBusy = 0;
    return result;
}

void CBaseData::SilentCalc() {
    m_varDef.RefreshImportedValues();
    UpdateVariables();
    Calculate(TRUE, TRUE);
    const QVDOMHANDLE r = root();
    const QVDOMHANDLE input = QVDOM_FindFirstChild(r, "input");
    if (!r || !input) return;
    writeExportsAndCalculationDocument(r, input);
}

void InsertImportedValue(CBaseData& data, const CImportData::ImpVal& value) {
    InsertImportedValue(data.m_varDef, value);
}

// --- output documents ---------------------------------------------------------

void CBaseData::ShowOutput(CWnd* viewer) {
    if (!viewer || !viewer->m_hWnd) return;
    Calculate(TRUE, TRUE);
    const std::string out = GetOutputFileName();
    if (fileExists(out))
        LoadRichTextFile(viewer, out);
    else
        viewer->SetWindowText(translate("\n\nAusgabedatei nicht vorhanden!"));
}

void CBaseData::OpenOutput() {
    Calculate(TRUE, TRUE);
    const std::string out = GetOutputFileName();
    if (fileExists(out)) OpenResultDocument(out);
}

void CBaseData::RecalculateAndOpenOutput() {
    if (root() && info()) InvalidateInputFingerprint();
    OpenOutput();
}

// --- results ------------------------------------------------------------------

void CBaseData::ReadResults(QVDOMHANDLE doc) {
    m_results.clear();
    m_resultMessage.clear();
    const QVDOMHANDLE res = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
    if (!res) return;
    m_resultMessage = QVDOM_GetString(res, "message");
    const int nodes = static_cast<int>(QVDOM_GetInt(res, "nNode"));
    const int elems = static_cast<int>(QVDOM_GetInt(res, "nElem"));
    for (QVDOMHANDLE c = QVDOM_GetFirstChild(res); c; c = QVDOM_GetNextChild(c)) ReadResultItem(c, "", nodes, elems);
}

void CBaseData::ReadResultItem(QVDOMHANDLE element, const std::string& parentPath, int nodeCount, int elemCount) {
    CResult item;
    item.type = static_cast<int>(QVDOM_GetInt(element, "type"));
    if (item.type == -1) return;
    if (item.type < 0 || item.type > 3) return;  // not a layout the reader knows
    const std::size_t perEntry = static_cast<std::size_t>(item.ValuesPerEntry());
    item.defaultValue = static_cast<int>(QVDOM_GetInt(element, "default"));
    item.nDigits = static_cast<int>(QVDOM_GetIntWithDefault(element, "nDigits", 2));

    bool hasTitle = false, hasLength = false, hasValues = false;
    std::size_t entries = 0;
    for (QVDOMHANDLE a = QVDOM_GetFirstAttrHandle(element); a; a = QVDOM_GetNextAttrHandle(a)) {
        const std::string name = QVDOM_GetAttrNameByHandle(a);
        if (name == "title") {
            hasTitle = true;
            item.title = QVDOM_GetStringByHandle(a);
        } else if (name == "unit") {
            item.unit = QVDOM_GetStringByHandle(a);
            if (item.unit == "-") item.unit.clear();
        } else if (name == "bAbsolut") {
            item.bAbsolut = static_cast<int>(QVDOM_GetIntByHandle(a));
        } else if (name == "dataLength") {
            hasLength = true;
            const long n = QVDOM_GetIntByHandle(a);
            entries = n > 0 ? static_cast<std::size_t>(n) : 0;
            item.bNodeValues = n == nodeCount ? 1 : 0;
            item.data.assign(entries * perEntry, 0.0f);
            if (item.data.empty()) break;
        } else if (name == "data" && entries > 0) {
            // Never more than the entries announced; a shorter attribute fills what it has.
            std::vector<unsigned char> bytes(static_cast<std::size_t>(QVDOM_GetBinDataByHandle(a, nullptr)));
            QVDOM_GetBinDataByHandle(a, bytes.data());
            std::memcpy(item.data.data(), bytes.data(), std::min(bytes.size(), item.data.size() * sizeof(float)));
            hasValues = true;
        } else if (name == "poi" && entries > 0) {
            std::vector<unsigned char> bytes(static_cast<std::size_t>(QVDOM_GetBinDataByHandle(a, nullptr)));
            QVDOM_GetBinDataByHandle(a, bytes.data());
            item.poi.assign(entries, 0);
            std::memcpy(item.poi.data(), bytes.data(), std::min(bytes.size(), entries * sizeof(int)));
            hasValues = true;
        } else if (name == "lkNr") {
            item.lkNr = static_cast<int>(QVDOM_GetIntByHandle(a));
        } else if (name == "resType") {
            item.resType = static_cast<int>(QVDOM_GetIntByHandle(a));
        }
    }
    item.path = parentPath.empty() ? item.title : parentPath + "\\" + item.title;
    if (hasTitle && hasLength && hasValues) {
        item.ComputeRange();
        if (item.resType == -1) item.InsertZeroCrossings();
        m_results.push_back(std::move(item));
        return;
    }
    for (QVDOMHANDLE c = QVDOM_GetFirstChild(element); c; c = QVDOM_GetNextChild(c))
        ReadResultItem(c, item.path, nodeCount, elemCount);
}

CBaseData::CResult& CBaseData::CResult::operator=(const CResult& o) {
    if (this == &o) return *this;
    title = o.title;
    path = o.path;
    unit = o.unit;
    minValue = o.minValue;
    maxValue = o.maxValue;
    minPos = o.minPos;
    maxPos = o.maxPos;
    offset = o.offset;
    scale = o.scale;
    type = o.type;
    defaultValue = o.defaultValue;
    bShowTitle = o.bShowTitle;
    bAbsolut = o.bAbsolut;
    bNodeValues = o.bNodeValues;
    nDigits = o.nDigits;
    lkNr = o.lkNr;
    resType = o.resType;
    nTicks = o.nTicks;
    data = o.data;
    marks = o.marks;
    poi = o.poi;
    return *this;
}

int CBaseData::CResult::ValuesPerEntry() const { return type == 0 ? 2 : type == 1 ? 7 : 3; }

void CBaseData::CResult::ComputeRange() {
    const std::size_t per = static_cast<std::size_t>(ValuesPerEntry());
    if (type == 0 || type == 2 || type == 3) {
        minValue = 1e10f;
        maxValue = -1e10f;
        const std::size_t values = type == 0 ? 1 : 2;
        for (std::size_t i = 0; i + per <= data.size(); i += per) {
            for (std::size_t k = 1; k <= values; ++k) {
                const float v = data[i + k];
                if (v < minValue) {
                    minValue = v;
                    minPos = data[i];
                }
                if (v > maxValue) {
                    maxValue = v;
                    maxPos = data[i];
                }
            }
        }
        marks.push_back(minPos);
        marks.push_back(maxPos);
    }
    // The range always includes zero.
    if (std::fabs(maxValue - minValue) < 1e-4f || (minValue < 0 && maxValue < 0) || (minValue > 0 && maxValue > 0)) {
        if (maxValue < 0)
            maxValue = 0;
        else
            minValue = 0;
    }
}

void CBaseData::CResult::InsertZeroCrossings() {
    if (type == 0) {
        const std::size_t n = data.size() / 2;
        if (n == 0) return;
        std::vector<float> newData;
        std::vector<int> newFlags;
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const float x = data[2 * i], v = data[2 * i + 1];
            const float x1 = data[2 * i + 2], v1 = data[2 * i + 3];
            if (i < poi.size()) newFlags.push_back(poi[i]);
            newData.push_back(x);
            newData.push_back(v);
            if (oppositeSigns(v, v1)) {
                newData.push_back(x + (x1 - x) * std::fabs(v) / std::fabs(v1 - v));
                newData.push_back(0.0f);
                newFlags.push_back(0);
            }
        }
        if (poi.size() > 1) newFlags.push_back(poi.back());
        newData.push_back(data[2 * n - 2]);
        newData.push_back(data[2 * n - 1]);
        if (newData.size() != data.size()) {
            data = std::move(newData);
            if (!poi.empty() && !newFlags.empty()) poi = std::move(newFlags);
        }
    } else if (type == 2 && data.size() > 3) {
        const std::size_t n = data.size() / 3;
        double m = 0, d = 0;
        for (std::size_t i = 0; i < n; ++i) {
            m = std::max({m, std::fabs(double(data[3 * i + 1])), std::fabs(double(data[3 * i + 2]))});
            d += std::fabs(double(data[3 * i + 1]) - data[3 * i + 2]);
        }
        d /= static_cast<double>(n);
        if (m / 100 > d) {
            // The two curves coincide: keep each value on its own side.
            for (std::size_t i = 0; i < n; ++i) {
                if (data[3 * i + 1] < 0)
                    data[3 * i + 2] = 0;
                else
                    data[3 * i + 1] = 0;
            }
        }
    }
}

void CBaseData::CResult::Simplify() {
    const std::size_t per = static_cast<std::size_t>(ValuesPerEntry());
    if ((type != 0 && type != 2) || data.size() < 3 * per) return;
    const float range = maxValue - minValue;
    auto chord = [&](std::size_t l, std::size_t col) {
        const float x0 = data[(l - 1) * per], x1 = data[(l + 1) * per], x = data[l * per];
        const float v0 = data[(l - 1) * per + col], v1 = data[(l + 1) * per + col];
        const float at = x1 == x0 ? v0 : v0 + (v1 - v0) * (x - x0) / (x1 - x0);
        return range != 0 ? (at - data[l * per + col]) / range : 0.0f;
    };
    for (std::size_t l = 1; l + 1 < data.size() / per;) {
        const float span = data[data.size() - per] - data[0];
        const float h = span != 0 ? (data[(l + 1) * per] - data[l * per]) / span : 0.0f;
        bool remove;
        if (type == 0) {
            const float o = chord(l, 1);
            remove = (std::fabs(h) < 1e-6f && std::fabs(o) < 1e-6f) || std::fabs(o) < std::fabs(h) / 10;
        } else {
            const float o1 = chord(l, 1), o2 = chord(l, 2);
            remove = (std::fabs(h) < 1e-6f && std::fabs(o1) < 1e-6f && std::fabs(o2) < 1e-6f) ||
                     (std::fabs(o1) < std::fabs(h) / 10 && std::fabs(o2) < std::fabs(h) / 10);
        }
        if (remove) {
            data.erase(data.begin() + static_cast<std::ptrdiff_t>(l * per),
                       data.begin() + static_cast<std::ptrdiff_t>((l + 1) * per));
            if (l < poi.size()) poi.erase(poi.begin() + static_cast<std::ptrdiff_t>(l));
            if (l > 1) --l;  // the neighbour before is tested again against its new neighbour
        } else {
            ++l;
        }
    }
}

void CBaseData::CResult::UpdateRunningRange(float value) {
    if (value < runningMin) runningMin = value;
    if (value > runningMax) runningMax = value;
}

void CBaseData::CResult::Write(QVDOMHANDLE parent) const {
    const QVDOMHANDLE e = GetOrCreateResultPath(parent, path);
    if (!e) return;
    QVDOM_SetString(e, "unit", unit);
    QVDOM_SetInt(e, "nDigits", nDigits);
    QVDOM_SetInt(e, "dataLength", static_cast<long>(data.size() / static_cast<std::size_t>(ValuesPerEntry())));
    QVDOM_SetBinData(e, "data", static_cast<long>(data.size() * sizeof(float)), data.data(), 1);
    QVDOM_SetInt(e, "type", type);
    QVDOM_SetInt(e, "resType", resType);
}

QVDOMHANDLE GetOrCreateResultPath(QVDOMHANDLE element, const std::string& path) {
    const std::size_t cut = path.find('\\');
    const std::string head = path.substr(0, cut);
    const std::string name = QVDOM_MakeValidElementName(head);
    QVDOMHANDLE child = QVDOM_FindFirstChild(element, name);
    if (!child) child = QVDOM_AddChildElement(element, name);
    QVDOM_SetString(child, "title", head);
    if (cut == std::string::npos || cut + 1 >= path.size()) return child;
    return GetOrCreateResultPath(child, path.substr(cut + 1));
}

RampColor ColorRamp(double min, double max, int n, double value, BOOL grey) {
    if (n < 2) n = 2;
    value = std::clamp(value, std::min(min, max), std::max(min, max));
    const double step = (max - min) / n;
    int k = step != 0 ? static_cast<int>((value - min) / step + 0.5) : 0;
    k = std::clamp(k, 0, n - 1);
    const int level = static_cast<int>(255.0 / (n - 1) * k);
    if (grey) {
        const int g = 64 + static_cast<int>(170.0 * k / (n - 1));
        return {RGB(g, g, g), level};
    }
    int r, g, b;
    if (level < 64) {
        r = 0, g = 4 * level, b = 255;
    } else if (level < 128) {
        r = 0, g = 255, b = 4 * (128 - level);
    } else if (level < 192) {
        r = 4 * level, g = 255, b = 0;
    } else {
        r = 255, g = 4 * (255 - level), b = 0;
    }
    return {RGB(r % 256, g % 256, b % 256), level};
}

void ComputeValueTicks(double min, double max, int wanted, std::vector<double>& ticks) {
    ticks.clear();
    if (std::fabs(max - min) < 1e-8) {
        ticks.push_back(min);
        return;
    }
    double step = std::pow(10.0, std::trunc(std::log10(max - min)));
    // A wanted count of ticks that no halving can reach must not loop forever.
    for (int i = 0; i < 64 && std::trunc((max - min) / step) < wanted; ++i) step /= 2;
    const long first = static_cast<long>(std::trunc(min / step - 0.5));
    const long last = static_cast<long>(std::trunc(max / step + 0.5));
    for (long i = first; i <= last; ++i) ticks.push_back(static_cast<double>(i) * step);
}
