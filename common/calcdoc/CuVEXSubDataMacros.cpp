// The living calculation document: its macros, its recalculation and its
// RTF report.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>

#include "calcdoc/CFormula.h"
#include "calcdoc/CRtfTableMap.h"
#include "calcdoc/CuVEXSubData.h"
#include "calcdoc/FormulaEvaluation.h"
#include "frame/CRegSettings.h"
#include "helpers/CDouble.h"
#include "helpers/TextFunctions.h"
#include "lingora/lingora.h"
#include "qvscript/ScriptError.h"
#include "qvscript/qvscript.h"
#include "rtf/qvirtfx.h"
#include "system/CFileSystem.h"
#include "system/Folders.h"
#include "system/FormatText.h"
#include "system/UserDialogue.h"
#include "winsys/paths.h"
#include "winsys/savefile.h"

namespace {

std::string translate(const char* german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_uVEX", "SubData", german);
}

// A message box of the document's own (caption "QV-uVEX"), shown by the
// window layer (system/UserDialogue.h).
void tell(const std::string& text) { ScreenDialogue().TellUnder("QV-uVEX", text, UserDialogue::Tone::Exclamation); }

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

// Where the macro host found an error, and the error: "Zeile 2, Spalte 7:
// Erwartet: ')'"; the error alone without a place.
std::string placedError(const std::string& error, int line, int column) {
    if (line <= 0) return error;
    return FormatTextV(translate("Zeile %d, Spalte %d: %s"), line, column, error);
}

// The line of the RTF text at a position, counted from 1.
long lineAt(const std::string& text, std::size_t position) {
    return 1 + static_cast<long>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(position), '\n'));
}

// Why the text is no whole RTF: a group that is never closed or a "}" that
// closes none, by its line; empty when its groups are whole. Escaped braces
// ("\{") and the bytes of "\binN" are text.
std::string rtfGroupFault(const std::string& text) {
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < text.size() && text[i] != '\0'; ++i) {
        const char c = text[i];
        if (c == '\\') {
            if (text.compare(i + 1, 3, "bin") == 0) {
                std::size_t j = i + 4;
                unsigned long long n = 0;
                while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])) && n < text.size())
                    n = n * 10 + static_cast<unsigned long long>(text[j++] - '0');
                if (j < text.size() && text[j] == ' ') ++j;
                i = j + static_cast<std::size_t>(std::min<unsigned long long>(n, text.size())) - 1;
                continue;
            }
            ++i;  // an escaped character or the first letter of a control word
            continue;
        }
        if (c == '{') open.push_back(i);
        if (c == '}') {
            if (open.empty())
                return FormatTextV(translate("ein \"}\" in Zeile %ld der RTF-Daten schließt keine Gruppe."), lineAt(text, i));
            open.pop_back();
        }
    }
    if (open.empty()) return {};
    return FormatTextV(translate("die Gruppe aus Zeile %ld der RTF-Daten wird nicht geschlossen (\"}\" fehlt)."),
                       lineAt(text, open.back()));
}

// Whether the text is RTF at all: "{\rtf" after any blanks and line breaks.
bool isRtf(const std::string& text) {
    const std::size_t b = text.find_first_not_of(" \t\r\n");
    return b != std::string::npos && text.compare(b, 5, "{\\rtf") == 0;
}

std::string trimmedText(const std::string& s) {
    const std::size_t b = s.find_first_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::string rgbText(COLORREF c) {
    return FormatTextV("RGB %ld, %ld, %ld", static_cast<long>(c & 0xFF), static_cast<long>((c >> 8) & 0xFF),
                       static_cast<long>((c >> 16) & 0xFF));
}

// Why the page's colours do not tell its formulas: a colour component
// beyond 255, a colour number the table lacks ("\cf2" in a table of two
// entries is the automatic colour), or no formula in the formula colour
// (the table lacks it, or no line is written in it: a table with its entries
// swapped) while text of another colour reads as a formula with a shown
// result. The formulas were then left uncalculated and their stored results
// printed as if they were.
std::string colourFault(const CRtfBuffer& rtf) {
    const std::string text = rtf.GetText();
    if (const std::size_t at = text.find("\\colortbl"); at != std::string::npos) {
        const std::size_t close = text.find('}', at);
        const std::string table = text.substr(at, close == std::string::npos ? std::string::npos : close - at);
        for (const char* word : {"\\red", "\\green", "\\blue"})
            for (std::size_t p = table.find(word); p != std::string::npos; p = table.find(word, p + 1)) {
                const char* digits = table.c_str() + p + std::char_traits<char>::length(word);
                if (std::isdigit(static_cast<unsigned char>(*digits)) && std::strtol(digits, nullptr, 10) > 255)
                    return FormatTextV(translate("die Farbtabelle ist beschädigt (\"%s\" liegt nicht zwischen 0 und 255)."),
                                       table.substr(p, static_cast<std::size_t>(std::strspn(digits, "0123456789")) +
                                                           std::char_traits<char>::length(word)));
            }
    }
    std::vector<COLORREF> colors;
    ReadColorTable(rtf, colors);
    for (std::size_t p = text.find("\\cf"); p != std::string::npos; p = text.find("\\cf", p + 1)) {
        if (p > 0 && text[p - 1] == '\\') continue;
        const char* digits = text.c_str() + p + 3;
        if (!std::isdigit(static_cast<unsigned char>(*digits))) continue;
        const long number = std::strtol(digits, nullptr, 10);
        if (number >= static_cast<long>(colors.size()))
            return FormatTextV(translate("Zeile %ld der RTF-Daten verwendet die Farbe %ld, die Farbtabelle hat nur %ld "
                                         "Einträge."),
                               lineAt(text, p), number, static_cast<long>(colors.size()));
    }
    const bool tableHasIt = HasColor(rtf, kFormulaColor);
    if (tableHasIt) {
        std::vector<CFormula> lines;
        ScanFormulas(rtf, lines, kFormulaColor);
        for (CFormula& line : lines)
            if (SplitFormula(line) != CFormula::kNone) return {};
    }
    for (std::size_t c = 1; c < colors.size(); ++c) {
        if (colors[c] == kFormulaColor) continue;
        std::vector<CFormula> lines;
        ScanFormulas(rtf, lines, colors[c]);
        for (CFormula& line : lines) {
            const int kind = SplitFormula(line);
            if (!(kind == CFormula::kExpression || kind == CFormula::kDefinitionWithResult ||
                  (kind == CFormula::kDefinition && line.resultPos >= 0)))
                continue;
            const std::string shown = TextBeginning(Cp1252ToUtf8(trimmedText(line.plain)), 80);
            if (!tableHasIt)
                return FormatTextV(translate("die Farbtabelle enthält die Formelfarbe (%s) nicht; die Zeile \"%s\" in "
                                             "%s würde nicht berechnet."),
                                   rgbText(kFormulaColor), shown, rgbText(colors[c]));
            return FormatTextV(translate("keine Zeile steht in der Formelfarbe (%s, Eintrag %ld der Farbtabelle); die "
                                         "Zeile \"%s\" steht in Eintrag %ld (%s) und würde nicht berechnet."),
                               rgbText(kFormulaColor), static_cast<long>(GetColorIndex(rtf, kFormulaColor)), shown,
                               static_cast<long>(c), rgbText(colors[c]));
        }
    }
    return {};
}

}  // namespace

std::vector<std::string> CuVEXSubData::PageErrors() const {
    std::vector<std::string> errors;
    // A page whose groups are not whole was left out of the report, and so
    // was one that is no RTF at all.
    if (m_rtf.GetBlockCount() == 1) {
        const std::string text = m_rtf.GetText();
        if (text.find_first_not_of(" \t\r\n") != std::string::npos && !isRtf(text))
            errors.push_back(translate("Die Rechenseite ist kein RTF-Text: sie beginnt nicht mit \"{\\rtf\"."));
        else if (const std::string fault = rtfGroupFault(text); !fault.empty())
            errors.push_back(translate("Die Rechenseite ist kein vollständiger RTF-Text: ") + fault);
        else if (const std::string colours = colourFault(m_rtf); !colours.empty())
            errors.push_back(translate("Die Formeln der Rechenseite sind nicht zu erkennen: ") + colours);
    }
    errors.insert(errors.end(), m_macroLoadErrors.begin(), m_macroLoadErrors.end());
    errors.insert(errors.end(), m_macroRunErrors.begin(), m_macroRunErrors.end());
    return errors;
}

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
    m_macroLoadErrors.clear();
    // Macros loaded anew have not run yet: what the last ones ended with is past.
    m_macroRunErrors.clear();
    std::string shared, user;
    GetMacroFilePaths(&shared, &user);
    // Quiet loading offers nothing for correction, yet an error is kept:
    // a page calculated without the macros it was written with (a syntax
    // error drops the whole text) is not calculated.
    for (const std::string& file : {shared, user}) {
        if (QVSCRIPT_LoadMacroFile(m_macroSession, file)) continue;
        int line = -1, column = -1;
        const std::string error = QVSCRIPT_GetLastError(m_macroSession, &line, &column);
        m_macroLoadErrors.push_back(FormatTextV(translate("Die Makrodatei '%s' kann nicht geladen werden: %s"), file,
                                                placedError(error, line, column)));
        if (quiet) continue;
        EditMacroFile(file, error, line, column);
        return FALSE;
    }
    if (!QVSCRIPT_AddMacro(m_macroSession, m_vbScript)) {
        int line = -1, column = -1;
        const std::string error = QVSCRIPT_GetLastError(m_macroSession, &line, &column);
        m_macroLoadErrors.push_back(FormatTextV(translate("Die Makros des Rechenblatts können nicht geladen werden: %s"),
                                                placedError(error, line, column)));
        if (!quiet) {
            m_vbScript = QVSCRIPT_EditMacro(m_macroSession, m_vbScript, error, line, column);
            return FALSE;
        }
    }
    return quiet || m_macroLoadErrors.empty() ? TRUE : FALSE;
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

std::string CuVEXSubData::runCalculationMacro(int kind) {
    if (!m_pOwner) return {};
    const char* const name = kind == 3 ? "OnStartCalculation" : "OnEndCalculation";
    RunDocumentMacro(kind);
    int line = -1, column = -1;
    const std::string error = QVSCRIPT_GetLastError(m_macroSession, &line, &column);
    // A page need not define its calculation macros: the call of one that
    // no text defines is no error of the page.
    if (error.empty() || error == std::string(qvscript::msg::kUnknownFunction) + "'" + name + "'") return {};
    return FormatTextV(translate("Das Makro \"%s\" des Rechenblatts endet mit einem Fehler: %s"), name,
                       placedError(error, line, column));
}

void CuVEXSubData::UpdateVariables(BOOL suppressFormulaPass) {
    if (!m_pOwner || m_rtf.GetBlockCount() != 1) return;
    try {
        updateVariables(suppressFormulaPass);
    } catch (const std::exception& e) {
        const std::string why = FormatTextV(translate("Das Rechenblatt kann nicht berechnet werden: %s"), e.what());
        if (!suppressFormulaPass) {
            m_formulaErrors = {why};
            m_failedChecks.clear();
            m_calculated = true;
        }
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
    m_failedChecks = FailedChecks(formulas);
    m_calculated = true;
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
        m_failedChecks.clear();
        m_calculated = true;
        tell(why);
    }
}

void CuVEXSubData::recalculate(CRtfBuffer& rtf, const COLORREF* formulaColor, CuVEXSubData* page) {
    CQVIParser& parser = m_pOwner->GetFormulaParser();
    parser.RemoveAllVariables();
    if (m_rtf.GetBlockCount() == 1) updateVariables(TRUE);
    // An error of a calculation macro (a division by zero, an endless loop,
    // an object it may not create) stops the page, though the pass goes on
    // to show its lines.
    m_macroRunErrors.clear();
    if (std::string error = runCalculationMacro(3); !error.empty()) m_macroRunErrors.push_back(std::move(error));
    std::vector<CFormula> formulas;
    EvaluateFormulas(rtf, formulaColor ? *formulaColor : kFormulaColor, formulas, m_macroSession, nullptr, &parser,
                     nullptr);
    m_formulaErrors = FormulaPassErrors(formulas);
    m_failedChecks = FailedChecks(formulas);
    m_calculated = true;
    if (std::string error = runCalculationMacro(4); !error.empty()) m_macroRunErrors.push_back(std::move(error));

    // An export whose variable is no longer defined goes; other warnings
    // (a division by zero in the last run, say) leave it with its value. A
    // page whose formulas could not all be told (its colours, its groups)
    // may still define a variable the pass did not see: its exports stay.
    if (!PageErrors().empty()) return;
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
    tell(FormatTextV(LINGORA_Translate("QVI Eingabe", "kostra_i_uVEX", "DlgVBS",
                                       "Die Makrodatei '%s' kann nicht geschrieben werden."),
                     path));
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
