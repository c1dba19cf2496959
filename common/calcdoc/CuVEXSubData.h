#pragma once
// The calculation document of a position: a free RTF page with formulas,
// VBScript functions, values the page exports to other positions and values
// the user puts in, kept in the position document as "uVEX" below "input"
// (its exports below "exports"). The page is alive: its formulas are
// evaluated with the position's variables and the values taken over from
// other positions, its macros run in a macro session of its own, and it can
// be written as an RTF report of its own.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "calcdoc/CRtfBuffer.h"
#include "helpers/CQVIParser.h"
#include "qvdom/qvdom.h"
#include "winsys/windef.h"

class CWnd;

// What a calculation document needs of the position that owns it (the
// position's data object implements it).
class CuVEXOwner {
public:
    // A value taken over from another position's exports.
    struct ImportedValue {
        std::string varPath;  // source position, folders and value, joined by "\"
        std::string desc;
        std::string varName;
        double value = 0;     // in unit
        std::string unit;
    };

    // The parser the page's formulas define their variables in.
    virtual CQVIParser& GetFormulaParser() = 0;
    // Full path of the position file; empty for a position without one.
    virtual std::string GetPositionFileName() const = 0;
    // Copies of the position's imported values, in table order.
    virtual std::vector<ImportedValue> GetImportedValues() const = 0;
    // Appends an imported value read from an "importValue" element to the
    // position's variable table.
    virtual void AddImportedValue(QVDOMHANDLE importValue) = 0;
    // Reads every imported value again from its source position.
    virtual void RefreshImportedValues() = 0;
    // Takes over the exported value at varPath (source position, folders,
    // value) under the variable name: read from its source position and put
    // into the position's variable table. 0 when done; 1 the source position
    // or 2 the value is missing, and then nothing changes and message says
    // what failed. A position that takes over nothing refuses with 1.
    virtual int TakeOverValue(const std::string& varPath, const std::string& varName, std::string& message);

    // The editor page's commands reach the position through these; each
    // default does nothing.
    // Rebuilds the parser's variables from the variable table (and the page).
    virtual void UpdateOwnerVariables() {}
    // Writes the position into its own document.
    virtual void WriteOwnDocument() {}
    // Calculates the position and opens its output document.
    virtual void OpenOwnerOutput() {}

protected:
    ~CuVEXOwner() = default;
};

class CuVEXSubData {
public:
    // One exported or input value.
    class CVariableDef {
    public:
        // The attributes "desc", "varName", "val", "unit".
        void Load(QVDOMHANDLE element);
        void Save(QVDOMHANDLE element) const;

        std::string desc;
        std::string varName;
        std::string unit;
        double val = 0;
    };

    // Defaults for new tables of the editor: column widths in twips.
    class TableProp {
    public:
        TableProp();
        // The attributes "nCol", "nRow", "nWidth", "colWidth_<i>",
        // "numOfDefaultText", "defaultText_<i>" on any element.
        void Load(QVDOMHANDLE element);
        void Save(QVDOMHANDLE element) const;

        std::vector<int> colWidths;  // twips
        std::vector<std::string> defaultTexts;
        int nCol = 7;
        int nRow = 2;
        int nWidth = 160;
    };

    CuVEXSubData();  // starts the page's macro session
    virtual ~CuVEXSubData();  // ends it
    CuVEXSubData(const CuVEXSubData&) = delete;
    CuVEXSubData& operator=(const CuVEXSubData&) = delete;

    // Removes the export and input values, the text and the macros; the
    // page is empty and starts at page 1. Search, table and import settings stay.
    void Reset();
    // Reads the page from its "uVEX" element, loads its macros quietly and
    // runs "OnInitDocument". Imported values go to the owner's variable
    // table; a page without owner skips them.
    void Load(QVDOMHANDLE uvex);
    // Writes the page into "uVEX" and adds its exported values below
    // "exports", then runs "OnExitDocument". A text or macro part whose
    // stored bytes were damaged is left as the file has it until the page
    // holds something new in its place.
    void Save(QVDOMHANDLE uvex, QVDOMHANDLE exports);

    // Fills the macro session: the shared macro file, the user macro file,
    // the page's own functions. Unless quiet, an error is offered for
    // correction and FALSE returned.
    BOOL LoadMacros(BOOL quiet);
    // Offers a macro file with its error (line and column from 1; -1: none)
    // for correction and writes back what the user left, when it changed.
    void EditMacroFile(const std::string& path, const std::string& error, int line, int column);
    // The shared and the user macro file.
    void GetMacroFilePaths(std::string* sharedFile, std::string* userFile) const;
    // Document macros: 1 "OnInitDocument", 2 "OnExitDocument",
    // 3 "OnStartCalculation", 4 "OnEndCalculation", with the position file's
    // name and folder; only with an owner.
    void RunDocumentMacro(int kind);
    // Recalculates the page text in rtf with the formula colour (null: the
    // standard one): the owner's parser is emptied, the imported values
    // defined, "OnStartCalculation", the formula pass, "OnEndCalculation",
    // then the exported values are evaluated again (one whose variable is no
    // longer known is removed). page is the document whose exported values
    // are evaluated (null: this one). Nothing without an owner.
    void Recalculate(CRtfBuffer& rtf, const COLORREF* formulaColor, CuVEXSubData* page);
    // Defines the imported values in the owner's parser and, unless
    // suppressed, runs the formula pass over the page text. Only with an
    // owner and a text of one block.
    void UpdateVariables(BOOL suppressFormulaPass);
    // Reads the imported values again from their source positions, then
    // UpdateVariables(FALSE).
    void RefreshAndUpdate();

    std::int64_t MacroSession() const { return m_macroSession; }
    // What keeps the page from being calculated whatever its lines give: a
    // macro text that could not be loaded (the last LoadMacros), a
    // calculation macro that ended with an error (the last recalculation),
    // a text that is no whole RTF; each a sentence naming the text, line
    // and reason. Empty when there is none. Loading the macros anew (and a
    // reset) forgets what the earlier ones ended with.
    std::vector<std::string> PageErrors() const;
    // The lines of the last formula pass over the page that gave no value
    // (FormulaPassErrors), or why the pass could not be made; empty when
    // every line has its value (or no pass ran since the page was read).
    const std::vector<std::string>& FormulaErrors() const { return m_formulaErrors; }
    // The checks of the page ("@checkmax", "@checkmin") that did not hold in
    // its last formula pass, one sentence each naming the line and its
    // verdict (FailedChecks); empty when each held or no pass ran.
    const std::vector<std::string>& UnsatisfiedChecks() const { return m_failedChecks; }
    // Whether a formula pass ran over the page since it was read or reset.
    bool Calculated() const { return m_calculated; }
    // Whether the page holds nothing to calculate or print: marked empty
    // ("isEmpty") and showing no text. A page marked empty that shows text
    // (a damaged flag) is taken as the page it shows, never left out.
    bool IsEmpty() const;

    CRtfBuffer m_rtf;            // "rtfData"
    TableProp m_tableProp;       // "tableProp"
    std::string m_searchText;    // "searchReplaceSettings"
    std::string m_replaceText;
    int m_bWholeWord = 0;
    int m_bMatchCase = 0;
    int m_nDirection = 1;
    std::string m_lastPath;      // "matImportSettings"
    std::string m_lastObject;
    std::map<std::string, int> m_pathChecks;  // path of a database item -> its check state
    int m_nPage = 1;             // "iPage": the page number the RTF output starts at
    std::vector<CVariableDef> m_exportValues;
    std::vector<CVariableDef> m_inputValues;
    int m_bIsEmpty = 1;          // "isEmpty"
    bool m_bRepaste = false;     // the editor page pastes the text in once more when it next loads it
    CuVEXOwner* m_pOwner = nullptr;
    CWnd* m_pPage = nullptr;     // the editor page showing the document, if any
    std::string m_vbScript;      // "VBScript": the page's own macro functions
    // "rtfData" and "VBScript" as the file held them when their bytes could
    // not be read (damaged base64): written back unchanged while the page
    // holds nothing new in their place, never as an empty text.
    std::string m_unreadRtf;
    std::string m_unreadScript;

private:
    void updateVariables(BOOL suppressFormulaPass);
    void recalculate(CRtfBuffer& rtf, const COLORREF* formulaColor, CuVEXSubData* page);

    // Runs "OnStartCalculation" (3) or "OnEndCalculation" (4); its error as a
    // sentence, empty when it ran or the macros do not define it.
    std::string runCalculationMacro(int kind);

    std::int64_t m_macroSession = 0;
    std::vector<std::string> m_formulaErrors;
    std::vector<std::string> m_failedChecks;
    bool m_calculated = false;
    std::vector<std::string> m_macroLoadErrors;  // of the last LoadMacros
    std::vector<std::string> m_macroRunErrors;   // of the last recalculation
};

// Offers a macro file with an error (line and column from 1, -1: none) for
// editing in the session's macro editor; a missing file counts as empty.
// The file is written only when the text changed, into a temporary file
// that then takes its place, so a failed write leaves it as it was; a
// failure is told. FALSE when it could not be written.
BOOL EditMacroFile(std::int64_t session, const std::string& path, const std::string& error, int line, int column);

// Writes one exported value below parent: a path with backslashes files it
// in "folder" elements (desc = each part), shared by all values of a path; a
// value whose "desc" is already there is updated in place.
void WriteExportValue(QVDOMHANDLE parent, const std::string& path, const std::string& description,
                      const std::string& variableName, double value, const std::string& unit);

// Writes the page as an RTF report through the RTF library: its tables
// fitted to the report template, the header "QV-uVEX", numbered from
// firstPage, into path with its last four characters replaced by ".rtf".
// A failure (a path over 259 characters, a template or file that cannot be
// read or written) is told in a message box; false then.
bool WriteDocumentRtf(const char* path, int firstPage, const char* version, const CRtfBuffer& rtf);
