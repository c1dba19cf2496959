#pragma once
// The page on which a position's calculation document is written: the
// formula-aware editor control under two toolbars (with combo boxes for the
// paragraph style, the character height and the zoom), an accelerator
// table, the formatting state of the selection shown in the toolbars, the
// exchange with the position's calculation-document data, the
// recalculation with its progress dialog, and the takeover of values that
// commands in the text name. It fills the variable-definition page, which
// creates, sizes, shows and exchanges it.
//
// Its commands (toolbar buttons, keys, the context menu and the popup menus
// of three buttons) format the selection, insert tables, database values,
// other positions' documents, page breaks and the protocol of values taken
// over, and open the dialogs of the editor (tables, formula overview, input
// values, database import, search and replace, special characters, settings,
// macros).
#include <functional>
#include <string>
#include <vector>

#include "calcdoc/CuVEXSubData.h"
#include "windowhelpers/CResizeCtrl.h"
#include "qvdom/qvdom.h"
#include "ui/editor/CuVEXDlgSymbol.h"
#include "ui/editor/CuVEXRichEditCtrl.h"
#include "win/CButton.h"
#include "win/CComboBox.h"
#include "win/CToolBar.h"
#include "win/Resources.h"

class CuVEXSubDlg : public CDialog {
    DECLARE_DYNAMIC(CuVEXSubDlg)
public:
    static constexpr UINT IDD = 11623;
    static constexpr UINT kHostButton = 1000;
    static constexpr UINT kHostBitmap = 102;
    static constexpr UINT kHostCommand = 40032;
    static constexpr UINT kEditId = 4677;
    static constexpr UINT kFirstToolBar = 11506;
    static constexpr UINT kSecondToolBar = 11508;
    static constexpr UINT kAccelerators = 11511;
    static constexpr UINT kStyleBox = 11522;
    static constexpr UINT kSizeBox = 11524;
    static constexpr UINT kZoomBox = 11546;
    static constexpr UINT kProgressCaption = 40051;  // "Berechne aktuelles Dokument"
    static constexpr int kDefaultZoomItem = 9;       // "100 %"
    // The character heights of the size box and the context menu, points.
    static constexpr int kSizes[13] = {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 36};

    // The toolbars pass their commands (buttons, keys, their combo boxes) to the page.
    class CFirstToolBar : public CToolBar {
    public:
        BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    };
    class CSecondToolBar : public CToolBar {
    public:
        BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
        CComboBox styleBox, sizeBox, zoomBox;
    };

    CuVEXSubDlg();
    ~CuVEXSubDlg() override;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnShowWindow(BOOL show, UINT status) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint screenPoint) override;

    // Save (TRUE): the document into the data, its empty flag, the zoom
    // setting. Load (FALSE): the data's document into the control, a
    // repaste when the data asks for it, refreshed values, a recalculation,
    // the zoom. Returns what the dialog's data exchange returns.
    virtual BOOL ExchangeData(BOOL bSave);
    // Recalculates the document with progress display, then takes over the
    // values its commands name.
    void Recalculate();
    // Reads the selection's formats into the members and the toolbars.
    void UpdateFormatState();
    // Applies the zoom chosen in the zoom box.
    void ApplyZoom();
    // Positions the control and the host button.
    void UpdateLayout();
    // Shows the special-character dialog (created on first use).
    void ShowSymbolDialog();
    // The page's context menu at a screen point.
    void ShowContextMenu(int x, int y);
    // Takes over the values the "LT" entries of a command list name (each
    // "LT|path|variable"): resolved from their source positions and put
    // into the position's variable table. A takeover that fails changes
    // nothing; the failures are told in one message.
    void ApplyTakeoverCommands(const std::vector<std::string>& commandList);

    // The translated text of the page ("SubDlg").
    static std::string Translate(const char* text);

    // --- commands ------------------------------------------------------------------------------------
    // Runs the command of a toolbar button, key or menu item; FALSE for an id that is none.
    BOOL RunCommand(UINT id);
    // Flips a check button of the first toolbar (checked when flag was 0), then runs its command.
    void FlipAndRun(UINT id, int flag);
    void ShowLineSpacingMenu();
    void ShowNumberingMenu();
    void ToggleBullets();
    void Indent();
    void Outdent();
    void ShowInsertMenu();
    // Shift+F5: save, write the position, ask the input values, load, recalculate.
    void AskInputsAndRecalculate();
    void RunValueTakeover();
    void InsertTakeoverProtocol();
    void SaveAsBuildingBlock();
    void InsertDocument(int folderIndex);
    void InsertSingleValue();
    // The AutoText store: menu paths "Einfügen \AutoText\<category>\<title>", and the text of one.
    void GetAutoTextItems(std::vector<std::string>& items);
    std::string GetAutoText(const std::string& menuPath);
    // Opens the help file of the calculation-document module at a topic.
    static void OpenHelp(const std::string& topic);

    // --- dialogs -------------------------------------------------------------------------------------
    void InsertNewTable();
    void ChangeSelectedTable();
    void ShowFormulaOverview();
    // Asks for the document's input values and writes them into its text; FALSE when cancelled or none.
    BOOL AskInputValues(CuVEXSubData& document);
    void InsertDatabaseValues();
    void Search();
    void Replace();
    void SearchAgain();
    void ReplaceAgain();
    void ShowSettings();
    void ShowMacroDialog();

    CButton hostButton;
    int startIndent = 0;     // twips
    int hangingIndent = 0;   // twips
    BYTE lineSpacing = 0;    // 0 single, 1 one and a half, 2 double, 255 unknown
    CuVEXRichEditCtrl edit;
    CFirstToolBar firstToolBar;
    CSecondToolBar secondToolBar;
    int bold = 0, italic = 0, underline = 0, subscript = 0, superscript = 0, symbolFont = 0, formula = 0;
    int styleIndex = 0;      // 0 "Standard", 1 to 9 the headings, -1 mixed
    int alignment = 0;       // 0 left, 1 centred, 2 right, 3 justified, -1 mixed
    int numbering = 0;       // as the control reports it
    int subPage = 1;         // the page is embedded in another page
    HACCEL accelerators = nullptr;
    CuVEXSubData* data = nullptr;
    int symbolDialogCreated = 0;
    int symbolDialogShown = 0;
    CuVEXDlgSymbol symbolDialog;  // the special-character palette
    QVDOMHANDLE autoTextDoc = 0;
    CResizeCtrl resize;
    // The two dialogs of the value takeover, given by the page that embeds
    // this one (they work on the position's data object): the takeover of
    // values (dialog 522; TRUE when values were taken over), and the pick of
    // one value (dialog 536), which puts the value into the position's
    // variable table and hands back its variable name (TRUE when one was
    // picked). Without them the two commands do nothing.
    std::function<BOOL(CWnd* parent)> valueTakeoverDialog;
    std::function<BOOL(CWnd* parent, std::string& variableName)> singleValueDialog;

private:
    void CreateComboBoxes();
    BOOL ToolTipText(NMHDR* header, LRESULT* result);
};

// The help file of the calculation-document module, in the host program's folder.
constexpr const char* kEditorHelpFile = "uvex.chm";

// Writes the text unchanged into the file (created or emptied); nothing when it cannot be opened.
void WriteTextFile(const std::string& path, const std::string& text);

// The page's resources: its template, its two toolbars, its accelerator
// table and its tool-tip texts (registered once).
void RegisterEditorPageResources();
