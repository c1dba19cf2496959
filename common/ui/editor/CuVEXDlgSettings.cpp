/*
 * Runs three dialogs of the editor page: the settings, the macro files and the special-character
 * palette. The settings dialog loads and saves its check boxes in the registry itself, while the
 * first page number passes through the page command into the document. The macro dialog only
 * collects paths and script text; its command stores them after OK and then loads the macros. The
 * palette is hidden rather than closed, and it writes its position and height increase to the
 * registry when its window is destroyed. Each constructor registers the templates it needs, so
 * they exist before a window is made.
 */
#include "ui/editor/CuVEXDlgSettings.h"

#include "windowhelpers/CFontCache.h"
#include "frame/CRegSettings.h"
#include "lingora/lingora.h"
#include "qvscript/qvscript.h"
#include "system/CCurrentDirGuard.h"
#include "system/FormatText.h"
#include "ui/editor/CuVEXDlgSymbol.h"
#include "ui/editor/CuVEXSubDlg.h"
#include "win/CFileDialog.h"
#include "win/DialogBuilder.h"
#include "win/msgbox.h"
#include "winsys/paths.h"

namespace {

std::string Tr(const char* context, const char* text) { return TranslateEditorText(context, text); }

// Ties a registry value name to an int member of the dialog and to the default used on loading.
// OnInitDialog and OnOK walk the same table, so one new entry is both loaded and saved; it still
// needs its own control and a line in DoDataExchange.
struct Setting {
    const char* name;
    int CuVEXDlgSettings::*member;
    int fallback;
};
// The user settings of the dialog and their defaults.
const Setting kSettings[] = {
    {"bGenErrors", &CuVEXDlgSettings::bGenErrors, 1},
    {"bVariableOverwritten", &CuVEXDlgSettings::bVariableOverwritten, 1},
    {"bUnknownVar", &CuVEXDlgSettings::bUnknownVar, 1},
    {"ltCmd", &CuVEXDlgSettings::ltCmd, 0},
    {"ltHide", &CuVEXDlgSettings::ltHide, 0},
    {"bDocumentMacros", &CuVEXDlgSettings::bDocumentMacros, 1},
};

}  // namespace

// Registers the settings and the macro template together, whichever of the two dialogs is built
// first. Control number 1009 occurs in both, as a check box here and as an edit field there, which
// works because numbers are looked up within one dialog.
void RegisterSettingsDialogResources() {
    static bool done = false;
    if (done) return;
    done = true;
    win::DialogBuilder("QV-uVEX Einstellungen", 217, 214)
        .Controls({
            win::GroupBox("Formelauswertung", IDC_STATIC, 7, 7, 203, 62),
            win::AutoCheckBox("Fehlermeldungen im Dokument eintragen", 1007, 14, 19, 190, 10),
            win::AutoCheckBox("Vorhandene Variable wird mit einem neuen Wert überschrieben", 1008, 24, 33, 182, 10),
            win::AutoCheckBox("Nicht definierte Variable wird benutzt", 1009, 24, 47, 182, 10),
            win::GroupBox("Lastübernahmeprotokoll", IDC_STATIC, 7, 74, 203, 62),
            win::AutoCheckBox("Lastübernahmeprotokoll über die Zwischenablage kopierbar. Übernahmen werden im "
                              "Zieldokument automatisch eingefügt.",
                              1023, 14, 86, 190, 26, WS_TABSTOP),
            win::AutoCheckBox("Lastübernahmeprotokoll in der Ausgabe ausblenden", 1024, 14, 116, 190, 10),
            win::AutoCheckBox("Eigene Makrofunktionen des Dokuments laden", 1026, 14, 144, 190, 10),
            win::LText("Anfangsseitennummer:", IDC_STATIC, 14, 165, 90, 10),
            win::EditText(1025, 110, 163, 40, 13),
            win::DefPushButton("OK", IDOK, 50, 190, 50, 14),
            win::PushButton("Abbrechen", IDCANCEL, 115, 190, 50, 14),
        })
        .Register(CuVEXDlgSettings::IDD, nullptr);

    win::DialogBuilder("Visual Basic Scripting", 372, 150)
        .Controls({
            win::LText("Hier können Sie eigene Funktionen in 'Visual Basic Script' definieren. Diese können in "
                       "uVEX-Formeln über '@Funktion(parameter1,...)' aufgerufen werden.",
                       IDC_STATIC, 7, 7, 358, 20),
            win::GroupBox("Sie haben Zugriff auf Funktionen aus folgenden Dateien", IDC_STATIC, 7, 32, 358, 80),
            win::LText("QVI Makrodatei", IDC_STATIC, 14, 48, 70, 10),
            win::EditText(1009, 86, 46, 200, 13, ES_AUTOHSCROLL | ES_READONLY),
            win::PushButton("Bearbeiten", 1011, 308, 45, 50, 14),
            win::LText("Benutzer Makrodatei", IDC_STATIC, 14, 70, 70, 10),
            win::EditText(1010, 86, 68, 200, 13),
            win::PushButton("...", 1014, 290, 67, 14, 14),
            win::PushButton("Bearbeiten", 1012, 308, 67, 50, 14),
            win::LText("Aktuelles Dokument", IDC_STATIC, 14, 92, 70, 10),
            win::PushButton("Bearbeiten", 1013, 308, 89, 50, 14),
            win::PushButton("Hilfe", 1015, 7, 126, 60, 14),
            win::PushButton("Visual Basic Script Hilfe", 1016, 72, 126, 100, 14),
            win::DefPushButton("OK", IDOK, 250, 126, 50, 14),
            win::PushButton("Abbrechen", IDCANCEL, 308, 126, 50, 14),
        })
        .Register(CuVEXDlgVBS::IDD, nullptr);
}

// --- document settings --------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CuVEXDlgSettings, CDialog)

CuVEXDlgSettings::CuVEXDlgSettings(CWnd* parent) : CDialog(IDD, parent) { RegisterSettingsDialogResources(); }

void CuVEXDlgSettings::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, 1007, bGenErrors);
    DDX_Check(dx, 1008, bVariableOverwritten);
    DDX_Check(dx, 1009, bUnknownVar);
    DDX_Check(dx, 1023, ltCmd);
    DDX_Check(dx, 1024, ltHide);
    DDX_Check(dx, 1026, bDocumentMacros);
    // firstPage has no registry entry; ShowSettings sets it before DoModal and takes it back after
    // OK.
    DDX_Text(dx, 1025, firstPage);
}

BOOL CuVEXDlgSettings::OnInitDialog() {
    CDialog::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_uVEX", "DlgSettings", m_hWnd);
    // The base call has already shown the members as they were before the registry was read, hence
    // the second transfer to the controls below. Reading back afterwards leaves the members equal
    // to what the boxes show before the dependent ones are switched.
    for (const Setting& s : kSettings) g_RegSettings.GetRegInt("uVEX", s.name, this->*s.member, s.fallback);
    UpdateData(FALSE);
    UpdateData(TRUE);
    EnableDependents();
    return TRUE;
}

// The two boxes below "Fehlermeldungen im Dokument eintragen" can be changed only while that box
// is ticked. Disabling leaves their ticks alone, so OnOK still saves their values and they
// reappear when the upper box is ticked again.
void CuVEXDlgSettings::EnableDependents() {
    for (int id : {1008, 1009})
        if (CWnd* box = GetDlgItem(id)) box->EnableWindow(bGenErrors != 0);
}

BOOL CuVEXDlgSettings::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == 1007 && HIWORD(wParam) == BN_CLICKED) {
        // bGenErrors must be read from the box first, or EnableDependents would act on the state
        // before the click.
        UpdateData(TRUE);
        EnableDependents();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CuVEXDlgSettings::OnOK() {
    // If the transfer fails, for instance on a page number that is no number, nothing is saved and
    // the dialog stays open.
    if (!UpdateData(TRUE)) return;
    for (const Setting& s : kSettings) g_RegSettings.SetRegInt("uVEX", s.name, this->*s.member);
    CDialog::OnOK();
}

// --- macros ---------------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CuVEXDlgVBS, CDialog)

CuVEXDlgVBS::CuVEXDlgVBS(CWnd* parent) : CDialog(IDD, parent) { RegisterSettingsDialogResources(); }

// Only the two paths have controls. The script text and the session are plain members that the
// caller sets, and vbScript is changed by its "Bearbeiten" button.
void CuVEXDlgVBS::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, 1009, sharedMacroFile);
    DDX_Text(dx, 1010, userMacroFile);
}

BOOL CuVEXDlgVBS::OnInitDialog() {
    CDialog::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_uVEX", "DlgVBS", m_hWnd);
    return TRUE;
}

BOOL CuVEXDlgVBS::OnCommand(WPARAM wParam, LPARAM lParam) {
    // BN_CLICKED is 0, so OK and Cancel get past this test too and reach the base class through
    // the default case.
    if (HIWORD(wParam) != BN_CLICKED) return CDialog::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
        case 1014: {
            // Takes over a path typed by hand, so that the file dialog starts in its folder.
            UpdateData(TRUE);
            CCurrentDirGuard keep;
            CFileDialog dlg(TRUE, "*.bas", nullptr, OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
                            Tr("DlgVBS", "Visual BasicScript Dateien|*.bas;*.vbs||").c_str(), this);
            // Cuts the file name off: in "C:\macros\my.bas" the last separator is at index 9,
            // leaving "C:\macros". A name without any separator gives an empty start folder.
            const std::size_t cut = userMacroFile.find_last_of("\\/");
            dlg.m_ofn.lpstrInitialDir = cut == std::string::npos ? std::string() : userMacroFile.substr(0, cut);
            if (dlg.DoModal() == IDOK) {
                userMacroFile = dlg.GetPathName();
                // The edit field has to show the chosen path, because a later transfer from the
                // controls would otherwise put the old text back into userMacroFile.
                UpdateData(FALSE);
            }
            return TRUE;
        }
        case 1011:
            EditMacroFile(session, sharedMacroFile, "", -1, -1);
            return TRUE;
        case 1012:
            EditMacroFile(session, userMacroFile, "", -1, -1);
            return TRUE;
        case 1013:
            // The edited script stays in this dialog until ShowMacroDialog copies it into the
            // document after OK, so Cancel drops it.
            vbScript = QVSCRIPT_EditMacro(session, vbScript, "", -1, -1);
            return TRUE;
        case 1015:
            CuVEXSubDlg::OpenHelp("/Visual_Basic_Script.htm");
            return TRUE;
        case 1016:
            OpenFileInExeFolder("script56.chm", "/html/vsgrpfeatures.htm");
            return TRUE;
        default:
            return CDialog::OnCommand(wParam, lParam);
    }
}

// --- the special-character palette ----------------------------------------------------------------------

void RegisterSymbolDialogResources() {
    static bool done = false;
    if (done) return;
    done = true;
    win::DialogTemplate t = win::DialogBuilder("  Sonderzeichen einfügen", 407, 146)
                                .Style(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT)
                                .Build();
    t.items.push_back(win::GroupBox("Griechische Buchstaben", IDC_STATIC, 4, 2, 399, 38));
    t.items.push_back(win::GroupBox("Sonderzeichen", IDC_STATIC, 4, 42, 399, 82));
    // 26 buttons a row, 15 x 15 dialog units each
    for (int i = 0; i < CuVEXDlgSymbol::kButtonCount; ++i) {
        // Indexes 0 to 51 are the letters in two rows from y 10; the remaining 93 start a new
        // count from y 50 and fill three rows and 15 places of a fourth. Index 60, for example,
        // gives row 0 and column 8, so x is 8 + 8 * 15 = 128 and y is 50.
        int row = 0, column = 0, top = 0;
        if (i < 52) {
            row = i / 26;
            column = i % 26;
            top = 10;
        } else {
            row = (i - 52) / 26;
            column = (i - 52) % 26;
            top = 50;
        }
        t.items.push_back(win::PushButton(CuVEXDlgSymbol::Character(i), CuVEXDlgSymbol::kFirstButton + i,
                                          8 + column * 15, top + row * 15, 15, 15, 0));
    }
    t.items.push_back(win::LText("Texthöhe der Sonderzeichen vergrößern um ", IDC_STATIC, 8, 130, 150, 10));
    t.items.push_back(win::EditText(1001, 160, 128, 30, 13, ES_NUMBER | WS_TABSTOP));
    // UDS_AUTOBUDDY takes the control before it in window order as its partner, so this item has
    // to follow the edit field 1001 directly.
    t.items.push_back(win::Control("", 1003, "msctls_updown32", UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY,
                                   190, 128, 10, 13));
    win::RegisterDialogTemplate(nullptr, CuVEXDlgSymbol::IDD, t);
}

IMPLEMENT_DYNAMIC(CuVEXDlgSymbol, CDialog)

CuVEXDlgSymbol::CuVEXDlgSymbol() : CDialog(IDD, nullptr) { RegisterSymbolDialogResources(); }

// Maps the button index to a code: 0 to 25 are a to z, 26 to 51 are A to Z, 52 to 143 run from
// 0xA1 to 0xFC, and 144 is 0x5E.
std::string CuVEXDlgSymbol::Character(int index) {
    unsigned code = 0;
    if (index < 26) code = 'a' + index;
    else if (index < 52) code = 'A' + index - 26;
    else if (index < 144) code = 0xA1 + index - 52;
    else code = 0x5E;
    // the code of the Symbol font as a character of that value
    std::string out;
    // Writes the code as UTF-8: one byte below 0x80, else two. Index 52 has code 0xA1 and becomes
    // the bytes C2 A1; index 143 has 0xFC and becomes C3 BC.
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

void CuVEXDlgSymbol::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, 1003, spin);
    DDX_Text(dx, 1001, heightIncrease);
}

BOOL CuVEXDlgSymbol::OnInitDialog() {
    // Runs before the loop, so the captions set there are the final ones whatever the translation
    // does to the buttons.
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_uVEX", "DlgSymbol", m_hWnd);
    CFont* font = g_FontCache.GetFont("Symbol", 0, 0, 18, FW_NORMAL);
    for (int i = 0; i < kButtonCount; ++i) {
        CBtnInsertSymbol& b = symbolButtons[i];
        // A button that already has a window is not subclassed a second time. The page pointer has
        // to be set before this runs, or the buttons are left without a target.
        if (!b.m_hWnd) b.SubclassDlgItem(kFirstButton + i, this);
        b.target = page ? &page->edit : nullptr;
        b.dialog = this;
        // The buttons get the address of the member, not its value, so they follow later changes
        // of the height increase.
        b.sizeIncrease = &heightIncrease;
        b.SetFont(font);
        b.SetWindowText(Character(i).c_str());
    }
    int x = 300, y = 200;
    g_RegSettings.GetRegInt("uVEX", "symbolDlgPosX", x, 300);
    g_RegSettings.GetRegInt("uVEX", "symbolDlgPosY", y, 200);
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    heightIncrease = 2;
    g_RegSettings.GetRegInt("uVEX", "symbolH", heightIncrease, 2);
    // The range can be set only after this transfer, since DDX_Control attaches the spin to its
    // window here.
    UpdateData(FALSE);  // binds the spin, shows the increase
    spin.SetRange(0, 32);
    return TRUE;
}

// Hiding keeps the window and its buttons for the next use. The base version is not called, as it
// ends a modal dialog and this one is modeless; the page's flag is cleared so that it knows the
// palette is gone from view.
void CuVEXDlgSymbol::OnCancel() {
    if (page) page->symbolDialogShown = 0;
    ShowWindow(SW_HIDE);
}

void CuVEXDlgSymbol::OnDestroy() {
    // The child windows still exist while the parent handles its destruction, so the height
    // increase can be read here for the last time.
    UpdateData(TRUE);
    CRect r;
    // These are screen coordinates, which is what SetWindowPos expects for the popup window when
    // the position is restored.
    GetWindowRect(&r);
    g_RegSettings.SetRegInt("uVEX", "symbolDlgPosX", r.left);
    g_RegSettings.SetRegInt("uVEX", "symbolDlgPosY", r.top);
    g_RegSettings.SetRegInt("uVEX", "symbolH", heightIncrease);
    CDialog::OnDestroy();
}

// --- the page's commands --------------------------------------------------------------------------------

void CuVEXSubDlg::ShowSettings() {
    if (!data) return;
    CuVEXDlgSettings dlg(this);
    dlg.firstPage = data->m_nPage;
    if (dlg.DoModal() == IDOK) data->m_nPage = dlg.firstPage;
}

void CuVEXSubDlg::ShowMacroDialog() {
    if (!data) return;
    // a macro load that fails opens the dialog again, until it loads or the user cancels
    for (;;) {
        // Every round starts a new dialog from the document. Because the script is stored before
        // loading, a script that failed to load is shown again for correction, and cancelling that
        // later round does not undo what the earlier OK stored.
        CuVEXDlgVBS dlg(this);
        data->GetMacroFilePaths(&dlg.sharedMacroFile, &dlg.userMacroFile);
        dlg.vbScript = data->m_vbScript;
        dlg.session = data->MacroSession();
        if (dlg.DoModal() != IDOK) return;
        g_RegSettings.SetRegString("uVEX", "qviMacroFile", dlg.sharedMacroFile);
        g_RegSettings.SetRegString("uVEX", "userMacroFile", dlg.userMacroFile);
        data->m_vbScript = dlg.vbScript;
        if (data->LoadMacros(FALSE)) return;
    }
}
