// The living calculation document: its macros, its recalculation and its
// RTF report.
#include <exception>
#include <fstream>
#include <iterator>
#include <string>

#include "calcdoc/CRtfTableMap.h"
#include "calcdoc/CuVEXSubData.h"
#include "calcdoc/FormulaEvaluation.h"
#include "frame/CRegSettings.h"
#include "helpers/CDouble.h"
#include "lingora/lingora.h"
#include "qvscript/qvscript.h"
#include "rtf/qvirtfx.h"
#include "system/CFileSystem.h"
#include "system/Folders.h"
#include "system/FormatText.h"
#include "win/msgbox.h"
#include "win/paths.h"
#include "win/savefile.h"

namespace {

std::string translate(const char* german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_uVEX", "SubData", german);
}

void tell(const std::string& text) { MessageBox(nullptr, text, "QV-uVEX", MB_OK | MB_ICONEXCLAMATION); }

// A text as a VBScript string literal: quotes doubled, so that a file name
// can never end the literal.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

}  // namespace

void CuVEXSubData::GetMacroFilePaths(std::string* sharedFile, std::string* userFile) const {
    const std::string root = GetProgramRootFolder();
    if (sharedFile)
        g_RegSettings.GetRegString("uVEX", "qviMacroFile", *sharedFile, win::JoinPath(root, "VBScriptQVI.bas"));
    if (userFile)
        g_RegSettings.GetRegString("uVEX", "userMacroFile", *userFile, win::JoinPath(root, "VBScriptUSER.bas"));
}

void CuVEXSubData::EditMacroFile(const std::string& path, const std::string& error, int line, int column) {
    ::EditMacroFile(m_macroSession, path, error, line, column);
}

BOOL CuVEXSubData::LoadMacros(BOOL quiet) {
    QVSCRIPT_ClearSession(m_macroSession);
    std::string shared, user;
    GetMacroFilePaths(&shared, &user);
    for (const std::string& file : {shared, user}) {
        QVSCRIPT_LoadMacroFile(m_macroSession, file);
        if (quiet) continue;
        int line = -1, column = -1;
        const std::string error = QVSCRIPT_GetLastError(m_macroSession, &line, &column);
        if (!error.empty()) {
            EditMacroFile(file, error, line, column);
            return FALSE;
        }
    }
    QVSCRIPT_AddMacro(m_macroSession, m_vbScript);
    if (!quiet) {
        int line = -1, column = -1;
        const std::string error = QVSCRIPT_GetLastError(m_macroSession, &line, &column);
        if (!error.empty()) {
            m_vbScript = QVSCRIPT_EditMacro(m_macroSession, m_vbScript, error, line, column);
            return FALSE;
        }
    }
    return TRUE;
}

void CuVEXSubData::RunDocumentMacro(int kind) {
    if (!m_pOwner) return;
    static const char* const kMacros[] = {"OnInitDocument", "OnExitDocument", "OnStartCalculation",
                                          "OnEndCalculation"};
    if (kind < 1 || kind > 4) {
        QVSCRIPT_Execute(m_macroSession, "");
        return;
    }
    // The position file's name without folder and extension, and its folder.
    const std::string path = m_pOwner->GetPositionFileName();
    const std::size_t cut = path.find_last_of("\\/");
    std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    name = name.size() >= 4 ? name.substr(0, name.size() - 4) : std::string();
    const std::string folder = cut == std::string::npos ? std::string() : path.substr(0, cut);
    QVSCRIPT_Execute(m_macroSession,
                     std::string(kMacros[kind - 1]) + "( " + quoted(name) + ", " + quoted(folder) + ")");
}

void CuVEXSubData::UpdateVariables(BOOL suppressFormulaPass) {
    if (!m_pOwner || m_rtf.GetBlockCount() != 1) return;
    try {
        updateVariables(suppressFormulaPass);
    } catch (const std::exception& e) {
        const std::string why = FormatTextV(translate("Das Rechenblatt kann nicht berechnet werden: %s"), e.what());
        if (!suppressFormulaPass) m_formulaErrors = {why};
        tell(why);
    }
}

void CuVEXSubData::updateVariables(BOOL suppressFormulaPass) {
    CQVIParser& parser = m_pOwner->GetFormulaParser();
    for (const CuVEXOwner::ImportedValue& v : m_pOwner->GetImportedValues()) {
        const std::size_t cut = v.varPath.rfind('\\');
        const std::string name = (cut == std::string::npos ? std::string() : v.varPath.substr(0, cut + 1)) + v.varName;
        parser.SetVariable(name, v.desc, v.unit, v.value);
    }
    if (suppressFormulaPass) return;
    std::vector<CFormula> formulas;
    EvaluateFormulas(m_rtf, kFormulaColor, formulas, m_macroSession, nullptr, &parser, nullptr);
    m_formulaErrors = FormulaPassErrors(formulas);
}

void CuVEXSubData::RefreshAndUpdate() {
    if (m_pOwner) m_pOwner->RefreshImportedValues();
    UpdateVariables(FALSE);
}

void CuVEXSubData::Recalculate(CRtfBuffer& rtf, const COLORREF* formulaColor, CuVEXSubData* page) {
    if (!m_pOwner) return;
    try {
        recalculate(rtf, formulaColor, page);
    } catch (const std::exception& e) {
        const std::string why = FormatTextV(translate("Das Rechenblatt kann nicht berechnet werden: %s"), e.what());
        m_formulaErrors = {why};
        tell(why);
    }
}

void CuVEXSubData::recalculate(CRtfBuffer& rtf, const COLORREF* formulaColor, CuVEXSubData* page) {
    CQVIParser& parser = m_pOwner->GetFormulaParser();
    parser.RemoveAllVariables();
    if (m_rtf.GetBlockCount() == 1) updateVariables(TRUE);
    RunDocumentMacro(3);
    std::vector<CFormula> formulas;
    EvaluateFormulas(rtf, formulaColor ? *formulaColor : kFormulaColor, formulas, m_macroSession, nullptr, &parser,
                     nullptr);
    m_formulaErrors = FormulaPassErrors(formulas);
    RunDocumentMacro(4);

    // An export whose variable is no longer defined goes; other warnings
    // (a division by zero in the last run, say) leave it with its value.
    std::vector<CVariableDef>& exports = (page ? page : this)->m_exportValues;
    for (std::size_t i = 0; i < exports.size();) {
        CDouble value(0.0, &parser);
        value.SetText(exports[i].varName.c_str());
        const double v = value.GetValue();
        bool unknown = exports[i].varName.find_first_not_of(' ') == std::string::npos;
        for (const CQVIParser::CParserWarning& w : parser.m_warnings) unknown = unknown || w.m_code == 32;
        if (unknown) {
            exports.erase(exports.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        exports[i].val = v;
        ++i;
    }
}

BOOL EditMacroFile(std::int64_t session, const std::string& path, const std::string& error, int line, int column) {
    std::string text;
    if (CFileSystem().FileExists(path)) {
        std::ifstream in(win::ToNativePath(path), std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::string edited = QVSCRIPT_EditMacro(session, text, error, line, column);
    // unchanged: the file stays as it is (a missing one is made even when empty)
    if (edited == text && CFileSystem().FileExists(path)) return TRUE;
    if (win::SaveFileReplacing(path, edited)) return TRUE;
    MessageBox(nullptr,
               FormatTextV(LINGORA_Translate("QVI Eingabe", "kostra_i_uVEX", "DlgVBS",
                                             "Die Makrodatei '%s' kann nicht geschrieben werden."),
                           path),
               "QV-uVEX", MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

bool WriteDocumentRtf(const char* path, int firstPage, const char* version, const CRtfBuffer& rtf) {
    const std::string position = path ? path : "";
    // The output file is the path with its last four characters replaced.
    if (position.size() > 259) {
        tell(FormatTextV(translate("Der Pfad '%s' ist länger als 259 Zeichen: das Rechenblatt wird nicht ausgegeben."),
                         position));
        return false;
    }
    if (position.size() < 4) {
        tell(FormatTextV(translate("Das Rechenblatt kann nicht nach '%s' ausgegeben werden."), position));
        return false;
    }
    const std::string output = position.substr(0, position.size() - 4) + ".rtf";

    CRtfBuffer copy;
    copy.CopyFrom(rtf);
    if (!AdaptRtfToTemplate(g_RegSettings.Vorlage, copy)) {
        tell(FormatTextV(translate("Die Berichtsvorlage '%s' kann nicht gelesen werden: das Rechenblatt wird nicht "
                                   "ausgegeben."),
                         g_RegSettings.Vorlage));
        return false;
    }

    QVIRTFX_GetProc<22>()();
    const std::string title = "QV-\\i u\\i0 VEX";
    const std::string name = "uVEX";
    const std::string versionText = std::string("V ") + (version ? version : "");
    // Zero-terminated lines and a closing zero, as long as the texts need.
    std::string header = "nologo";
    header += '\0';
    header += "Name=" + title;
    header += '\0';
    header += "Titel=" + name;
    header += '\0';
    header += "Version=" + versionText;
    header += '\0';
    header += '\0';

    QVIRTFX_GetProc<26>()(output);
    if (!QVIRTFX_GetProc<1>()("", 0, 1, firstPage, header)) {
        tell(FormatTextV(translate("Das Rechenblatt kann nicht nach '%s' ausgegeben werden."), output));
        return false;
    }
    QVIRTFX_GetProc<3>()(copy.GetText());
    if (!QVIRTFX_GetProc<2>()(0)) {
        tell(FormatTextV(translate("Das Rechenblatt kann nicht nach '%s' ausgegeben werden."), output));
        return false;
    }
    return true;
}
