// The commands of the calculation-document page: toolbar buttons, keys,
// the context menu and the popup menus of three buttons, with the
// operations behind them that are no dialogs of their own.
#include <cstdio>
#include <fstream>

#include "frame/CRegSettings.h"
#include "windowhelpers/CMenuCreator.h"
#include "qvdom/qvdom.h"
#include "system/CCurrentDirGuard.h"
#include "system/Folders.h"
#include "system/FormatText.h"
#include "ui/editor/CuVEXDlgImportDoc.h"
#include "ui/editor/CuVEXSubDlg.h"
#include "win/CFileDialog.h"
#include "win/msgbox.h"
#include "winsys/paths.h"

namespace {

// An inch has 1440 twips, so a centimetre has 1440 / 2.54 = 566.9, rounded to 567. The bullet tab
// uses the same scale: 0.4 * 567 = 226.8, rounded to 227.
constexpr int kIndentStep = 567;     // twips, 1 cm
constexpr int kNumberingTab = 567;
constexpr int kBulletTab = 227;      // 4 mm
// Column widths in twips for the takeover protocol, in the order of the five cells
// InsertTakeoverProtocol pushes per value. They add up to 9071, about 16 cm. Their number must
// match the column count passed to InsertTable.
constexpr int kProtocolWidths[] = {4422, 2268, 397, 1134, 850};

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again: doubling the backslash in "a\b" gives "a\\b" and stops. The searched text
// must not be empty, because an empty string is found at every position and the loop would not
// end.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// Prepares a folder for appending a file name directly. A folder that already ends in a separator
// stays as it is; an empty one becomes a single backslash.
std::string WithBackslash(std::string folder) {
    if (folder.empty() || !win::IsPathSeparator(folder.back())) folder += '\\';
    return folder;
}

// The fallback goes in twice, as the start value and as the default, so it is also the result when
// the registry call leaves the value untouched.
int RegInt(const char* name, int fallback) {
    int value = fallback;
    g_RegSettings.GetRegInt("uVEX", name, value, fallback);
    return value;
}

}  // namespace

// Replaces the whole content of an existing file. If the file cannot be opened, the call returns
// without writing and without a report. The stream is in text mode, so on Windows a line feed is
// written as carriage return and line feed.
void WriteTextFile(const std::string& path, const std::string& text) {
    std::ofstream out(win::ToNativePath(path), std::ios::trunc);
    if (!out) return;
    out << text;
}

void CuVEXSubDlg::OpenHelp(const std::string& topic) { OpenFileInExeFolder(kEditorHelpFile, topic); }

// Runs a toggle command that did not come from a click on its button. RunCommand takes the new
// state from the button, which a click has already flipped, so the button is first set to the
// opposite of flag. With bold at 1 the button is released, RunCommand reads 0 and bold goes off.
void CuVEXSubDlg::FlipAndRun(UINT id, int flag) {
    CToolBarCtrl& bar = firstToolBar.GetToolBarCtrl();
    if (bar.m_hWnd) bar.CheckButton(id, flag ? FALSE : TRUE);
    RunCommand(id);
}

// Handles the ids of buttons, keys and menu choices in one place; the menu methods below send many
// of their choices back here. TRUE means the id was handled, FALSE leaves it to the caller.
BOOL CuVEXSubDlg::RunCommand(UINT id) {
    CToolBarCtrl& first = firstToolBar.GetToolBarCtrl();
    // Reads the state a toggle button has now, after the click. A toolbar without a window counts
    // as unchecked, since a control message needs a valid handle.
    auto checked = [&](UINT button) { return first.m_hWnd && first.IsButtonChecked(button) ? 1 : 0; };
    // Gives the keyboard back to the text after a toolbar click or menu choice, so that typing
    // continues there with the new format.
    auto focus = [&] {
        if (edit.m_hWnd) edit.SetFocus();
    };
    switch (id) {
        case 11503:
            bold = checked(id);
            edit.SetEffects(CFM_BOLD, bold ? CFE_BOLD : 0, FALSE);
            focus();
            return TRUE;
        case 11504:
            italic = checked(id);
            edit.SetEffects(CFM_ITALIC, italic ? CFE_ITALIC : 0, FALSE);
            focus();
            return TRUE;
        case 11505:
            underline = checked(id);
            edit.SetEffects(CFM_UNDERLINE, underline ? CFE_UNDERLINE : 0, FALSE);
            focus();
            return TRUE;
        case 11526:
            subscript = checked(id);
            // Subscript and superscript exclude each other, so the mask names both: setting one
            // clears the other in the same call, and switching off leaves neither.
            edit.SetEffects(CFM_SUBSCRIPT | CFM_SUPERSCRIPT, subscript ? CFE_SUBSCRIPT : 0, FALSE);
            focus();
            return TRUE;
        case 11527:
            superscript = checked(id);
            edit.SetEffects(CFM_SUBSCRIPT | CFM_SUPERSCRIPT, superscript ? CFE_SUPERSCRIPT : 0, FALSE);
            focus();
            return TRUE;
        case 11525:
            formula = checked(id);
            edit.SetFormulaColor(formula);
            focus();
            return TRUE;
        case 40034:
            // Flips the formula button and comes back into this method with 11525, so this way of
            // switching ends in the same code as a click.
            FlipAndRun(11525, formula);
            return TRUE;
        case 40049:
            symbolFont = checked(id);
            // Switching the symbol font off sets Arial, whatever face the text had before.
            edit.SetFaceName(symbolFont ? "Symbol" : "Arial", FALSE);
            focus();
            return TRUE;
        case 11529: edit.SendMessage(WM_CUT, 0, 0); return TRUE;
        case 11535: edit.SendMessage(WM_COPY, 0, 0); return TRUE;
        case 11536: edit.SendMessage(WM_PASTE, 0, 0); return TRUE;
        case 11537: edit.SendMessage(EM_UNDO, 0, 0); return TRUE;
        case 11538: edit.Redo(); return TRUE;
        case 11539: Search(); return TRUE;
        case 11540: Replace(); return TRUE;
        case 40035: SearchAgain(); return TRUE;
        case 40042: ReplaceAgain(); return TRUE;
        case 11541: InsertNewTable(); return TRUE;
        case 11542: ChangeSelectedTable(); return TRUE;
        case 40011: ShowSettings(); return TRUE;
        case 11545: ShowFormulaOverview(); return TRUE;
        case 11544: Recalculate(); return TRUE;
        case 40052: AskInputsAndRecalculate(); return TRUE;
        case 40050: ShowInsertMenu(); return TRUE;
        case 40033:
            // A hidden page opens no help but still reports the id as handled.
            if (IsWindowVisible()) OpenHelp("H_ufig_gestellte_Fragen.htm");
            return TRUE;
        case 11506: case 11507: case 11509: case 11528: {
            static const WORD kAlign[] = {PFA_LEFT, PFA_CENTER, PFA_RIGHT, PFA_JUSTIFY};
            // The index selects from kAlign and is also what the context menu compares for its
            // check marks: 0 left, 1 centred, 2 right, 3 justified. Both orders must stay the
            // same.
            alignment = id == 11506 ? 0 : id == 11507 ? 1 : id == 11509 ? 2 : 3;
            edit.SetAlignment(kAlign[alignment]);
            UpdateFormatState();
            focus();
            return TRUE;
        }
        case 40036: case 40037: case 40038: case 40039: case 40040: case 40041:
            // The ten styles lie in two id ranges: 40036 to 40041 give styleIndex 0 to 5, and
            // 40045 to 40048 give 6 to 9. SetParagraphStyle counts from 1, so 40045 stores 6 and
            // passes 7.
            styleIndex = static_cast<int>(id - 40036);
            edit.SetParagraphStyle(styleIndex + 1);
            focus();
            return TRUE;
        case 40045: case 40046: case 40047: case 40048:
            styleIndex = static_cast<int>(id - 40045) + 6;
            edit.SetParagraphStyle(styleIndex + 1);
            focus();
            return TRUE;
        case 11530: ShowLineSpacingMenu(); return TRUE;
        case 11531: ShowNumberingMenu(); return TRUE;
        case 11532: ToggleBullets(); return TRUE;
        case 11533: Indent(); return TRUE;
        case 11534: Outdent(); return TRUE;
        case 40003: ShowMacroDialog(); return TRUE;
        case 11547: RunValueTakeover(); return TRUE;
        case 40044:
            // Comes before the owner opens its output, so that the output starts from the page's
            // current state.
            ExchangeData(TRUE);
            if (data && data->m_pOwner) data->m_pOwner->OpenOwnerOutput();
            return TRUE;
        case 40043: InsertDatabaseValues(); return TRUE;
        case 40051: ShowSymbolDialog(); return TRUE;
        case 40001:
            // A page break is a bracketed word in the text, written in the user's language. The
            // context menu inserts the same word, so the two places must agree.
            edit.ReplaceSelection(Translate("[Seitenumbruch]"));
            focus();
            return TRUE;
        default:
            return FALSE;
    }
}

void CuVEXSubDlg::ShowLineSpacingMenu() {
    CMenuCreator menu;
    // Menu ids are lineSpacing plus 1, because a menu closed without a choice returns 0. Choosing
    // 1.5 lines gives n = 2 and stores 1.
    menu.AddItem(Translate("1 - facher Zeilenabstand").c_str(), 1, FALSE, lineSpacing == 0);
    menu.AddItem(Translate("1.5 - facher Zeilenabstand").c_str(), 2, FALSE, lineSpacing == 1);
    menu.AddItem(Translate("2 - facher Zeilenabstand").c_str(), 3, FALSE, lineSpacing == 2);
    POINT at;
    ::GetCursorPos(&at);
    const int n = menu.TrackMenu(at.x, at.y, m_hWnd);
    if (n < 1 || n > 3) return;
    lineSpacing = static_cast<BYTE>(n - 1);
    edit.SetLineSpacing(lineSpacing);
    edit.SetFocus();
}

void CuVEXSubDlg::ShowNumberingMenu() {
    CMenuCreator menu;
    // The member numbering holds the rich edit codes: 0 for none, 1 for bullets, 2 to 6 for the
    // five number styles. Bullets are no numbering in this menu, so the first item is checked for
    // 1 as well.
    menu.AddItem(Translate("Keine Numerierung").c_str(), 1, FALSE, numbering == 0 || numbering == 1);
    const char* const kItems[] = {"(1, 2, 3, 4, ...)", "(a, b, c, d, ...)", "(A, B, C, D, ...)", "(i, ii, iii, iv, ...)",
                                  "(I, II, III, IV, ...)"};
    for (int i = 0; i < 5; ++i) menu.AddItem(Translate(kItems[i]).c_str(), i + 2, FALSE, numbering == i + 2);
    POINT at;
    ::GetCursorPos(&at);
    const int n = menu.TrackMenu(at.x, at.y, m_hWnd);
    if (n < 1 || n > 6) return;
    // Id 1 has to become 0, because code 1 would switch bullets on. The ids 2 to 6 are the codes
    // themselves: "(a, b, c, d, ...)" returns 3, the code for lower-case letters.
    numbering = n == 1 ? 0 : n;
    edit.SetNumbering(static_cast<WORD>(numbering), PFNS_PERIOD, kNumberingTab);
    // The hanging indent equals the tab width, so wrapped lines start below the text and not below
    // the number. The start indent goes back to 0 in both cases, which also drops steps made with
    // Indent.
    edit.SetIndents(0, numbering ? kNumberingTab : 0);
    UpdateFormatState();
    edit.SetFocus();
}

void CuVEXSubDlg::ToggleBullets() {
    // A numbered paragraph (codes 2 to 6) turns into a bulleted one; just code 1 leads to 0.
    numbering = numbering == 1 ? 0 : 1;
    edit.SetNumbering(static_cast<WORD>(numbering), PFNS_PERIOD, kBulletTab);
    edit.SetIndents(0, numbering ? kBulletTab : 0);
    UpdateFormatState();
    edit.SetFocus();
}

void CuVEXSubDlg::Indent() {
    // Fetches the page's values first, so that the step is added to the current indents and not to
    // old ones. From 567 one call leads to 1134.
    ExchangeData(TRUE);
    startIndent += kIndentStep;
    edit.SetIndents(startIndent, hangingIndent);
    edit.SetFocus();
}

void CuVEXSubDlg::Outdent() {
    ExchangeData(TRUE);
    // The left edge is the limit: an indent of 300 gives max(0, -267) = 0. A negative hanging
    // indent is raised to 0 here too, before both values go to the text.
    startIndent = std::max(0, startIndent - kIndentStep);
    hangingIndent = std::max(0, hangingIndent);
    edit.SetIndents(startIndent, hangingIndent);
    edit.SetFocus();
}

void CuVEXSubDlg::ShowInsertMenu() {
    CMenuCreator menu;
    menu.AddItem(Translate("Sonderzeichen").c_str(), 1);
    menu.AddItem(Translate("Datenbank").c_str(), 3);
    // These three ids are the same as in the context menu. Subtracting 330 gives the folder index
    // 0 to 2 that InsertDocument expects, so the order here must follow its folder list.
    menu.AddItem(Translate("Dokument\\Aktuelles Projekt").c_str(), 330);
    menu.AddItem(Translate("Dokument\\Anwendervorlage").c_str(), 331);
    menu.AddItem(Translate("Dokument\\Bibliothek").c_str(), 332);
    menu.AddItem(Translate("Übernahmeprotokoll").c_str(), 5);
    menu.AddItem(Translate("Seitenumbruch").c_str(), 6);
    POINT at;
    ::GetCursorPos(&at);
    switch (const int n = menu.TrackMenu(at.x, at.y, m_hWnd)) {
        case 1: ShowSymbolDialog(); break;
        case 3: RunCommand(40043); break;
        case 330: case 331: case 332: InsertDocument(n - 330); break;
        case 5: InsertTakeoverProtocol(); break;
        case 6: RunCommand(40001); break;
        default: break;
    }
}

// Builds the menu at x, y and runs the choice. The handling depends on id ranges: 200 to 209 are
// styles, 210 to 222 text sizes, and from 410 on the variables follow. A new fixed item must stay
// below 410 and outside the ranges in use.
void CuVEXSubDlg::ShowContextMenu(int x, int y) {
    // The check marks below come from the format members, so these are refreshed before the menu
    // is built.
    UpdateFormatState();
    CMenuCreator menu;
    auto add = [&](const char* text, int id, bool check = false) {
        menu.AddItem(Translate(text).c_str(), id, FALSE, check ? TRUE : FALSE);
    };
    auto separator = [&](const char* text) { menu.AddItem(text, 0, TRUE); };
    add("Kopieren", 100);
    add("Einfügen", 101);
    add("Aussschneiden", 102);
    add("Als Baustein speichern", 103);
    add("Löschen", 104);
    add("Alles Löschen", 105);
    separator("-");
    add("Formel", 107, formula != 0);
    add("Setze Bereich für SUMME", 108);
    add("Formatvorlage\\Standard", 200, styleIndex == 0);
    for (int i = 1; i <= 9; ++i)
        add(("Formatvorlage\\Überschrift " + std::to_string(i)).c_str(), 200 + i, styleIndex == i);
    // The current size is known as the text of the size box, so it is compared as text: the entry
    // for 12 is checked if the box shows "12". Without the box the text is empty and no size is
    // checked.
    const std::string sizeText = secondToolBar.sizeBox.m_hWnd ? secondToolBar.sizeBox.GetWindowText() : std::string();
    for (int i = 0; i < 13; ++i) {
        char text[64];
        // The number is filled in by the translated text, so a translation has to keep the %ld.
        std::snprintf(text, sizeof text, Translate("Texthöhe\\%ld").c_str(), static_cast<long>(kSizes[i]));
        menu.AddItem(text, 210 + i, FALSE, std::to_string(kSizes[i]) == sizeText);
    }
    add("Ausrichtung\\Links", 300, alignment == 0);
    add("Ausrichtung\\Zentrisch", 301, alignment == 1);
    add("Ausrichtung\\Rechts", 302, alignment == 2);
    add("Ausrichtung\\Block", 303, alignment == 3);
    add("Formatierung\\Fett", 304, bold != 0);
    add("Formatierung\\Kursiv", 305, italic != 0);
    add("Formatierung\\Unterstrichen", 306, underline != 0);
    add("Formatierung\\Hochgestellt", 307, superscript != 0);
    add("Formatierung\\Tiefgestellt", 308, subscript != 0);
    add("Tabellenbreiten ändern", 309);
    add("In Ausgabe verbergen", 106);
    separator("--");
    add("Einfügen \\Sonderzeichen", 310);
    add("Einfügen \\Tabelle", 311);
    add("Einfügen \\Datenbank", 313);
    add("Einfügen \\Dokument\\Aktuelles Projekt", 330);
    add("Einfügen \\Dokument\\Anwendervorlage", 331);
    add("Einfügen \\Dokument\\Bibliothek", 332);
    add("Einfügen \\Übernahmeprotokoll", 340);
    add("Einfügen \\Seitenumbruch", 341);
    separator("---");
    add("Wertübernahme\\Einzelwert direkt übernehmen", 400);
    std::vector<std::string> display, names;
    // The two lists run in parallel: the menu shows display[i], and choosing that item inserts
    // names[i].
    if (data && data->m_pOwner) data->m_pOwner->GetFormulaParser().GetVariableList(display, names);
    if (!display.empty()) menu.AddItem((Translate("Wertübernahme") + "\\----").c_str(), 0, TRUE);
    for (std::size_t i = 0; i < display.size(); ++i) {
        std::string text = display[i];
        // The first slash becomes a backslash, the separator the other menu texts use between
        // their levels: "Last/g1" is added as "Wertübernahme\Last\g1". Further slashes stay.
        const std::size_t slash = text.find('/');
        if (slash != std::string::npos) text[slash] = '\\';
        menu.AddItem((Translate("Wertübernahme") + "\\" + text).c_str(), 410 + static_cast<int>(i));
    }

    const int id = menu.TrackMenu(x, y, m_hWnd);
    // The id is checked against the length of names before it is used as an index: 412 inserts
    // names[2] if there are at least three variables.
    if (id >= 410 && id - 410 < static_cast<int>(names.size())) {
        edit.ReplaceSelection(names[id - 410]);
    } else {
        switch (id) {
            case 0: break;
            case 100: edit.SendMessage(WM_COPY, 0, 0); break;
            case 101: edit.SendMessage(WM_PASTE, 0, 0); break;
            case 102: edit.SendMessage(WM_CUT, 0, 0); break;
            case 103: SaveAsBuildingBlock(); break;
            case 104: edit.ReplaceSelection(""); break;
            case 105:
                if (::MessageBox(m_hWnd, Translate("Soll der gesamte Text wirklich gelöscht werden?"), kEditorCaption,
                                 MB_YESNO | MB_ICONQUESTION) == IDYES)
                    edit.NewDocument();
                break;
            case 106: edit.HideSelection(); break;
            case 107: RunCommand(40034); break;
            case 108: edit.MarkSumRange(); break;
            case 300: RunCommand(11506); break;
            case 301: RunCommand(11507); break;
            case 302: RunCommand(11509); break;
            case 303: RunCommand(11528); break;
            // These toggles need FlipAndRun, because a menu choice has not moved the button that
            // RunCommand reads. The alignment commands above go by their id alone and can be run
            // directly.
            case 304: FlipAndRun(11503, bold); break;
            case 305: FlipAndRun(11504, italic); break;
            case 306: FlipAndRun(11505, underline); break;
            case 307: FlipAndRun(11527, superscript); break;
            case 308: FlipAndRun(11526, subscript); break;
            case 309: RunCommand(11542); break;
            case 310: ShowSymbolDialog(); break;
            case 311: RunCommand(11541); break;
            case 313: RunCommand(40043); break;
            case 330: case 331: case 332: InsertDocument(id - 330); break;
            case 340: InsertTakeoverProtocol(); break;
            case 341: edit.ReplaceSelection(Translate("[Seitenumbruch]")); break;
            case 400: InsertSingleValue(); break;
            default:
                if (id >= 200 && id <= 209) {
                    // Id 203 stores index 3 and passes style number 4, the same pair as command
                    // 40039.
                    styleIndex = id - 200;
                    edit.SetParagraphStyle(id - 199);
                } else if (id >= 210 && id <= 222 && secondToolBar.sizeBox.m_hWnd) {
                    secondToolBar.sizeBox.SetCurSel(id - 210);
                    // SetCurSel sends no selection message, so it is issued by hand. The size then
                    // takes the same way as one the user picks in the box.
                    OnCommand(MAKEWPARAM(kSizeBox, CBN_SELCHANGE), 0);
                }
        }
    }
    Invalidate(TRUE);
}

void CuVEXSubDlg::AskInputsAndRecalculate() {
    if (!data) return;
    // The order matters: the page's state goes into data and the owner's document before the
    // questions are asked, the answers come back to the page with FALSE, and the calculation runs
    // last so that it uses them.
    ExchangeData(TRUE);
    if (data->m_pOwner) data->m_pOwner->WriteOwnDocument();
    AskInputValues(*data);
    ExchangeData(FALSE);
    Recalculate();
}

void CuVEXSubDlg::RunValueTakeover() {
    if (!data || !data->m_pOwner || !valueTakeoverDialog) return;
    if (!valueTakeoverDialog(this)) return;
    // The owner's variables are brought up to date before the calculation that reads them. A
    // cancelled dialog has already returned and triggers neither.
    data->m_pOwner->UpdateOwnerVariables();
    Recalculate();
}

void CuVEXSubDlg::InsertSingleValue() {
    if (!singleValueDialog) return;
    std::string name;
    if (!singleValueDialog(this, name)) return;  // the value is in the variable table now
    // The variable's name goes into the text, not its number, so the formula refers to the
    // variable.
    edit.ReplaceSelection(name);
}

// Inserts a table with one row per imported value. Two registry settings shape it: ltHide puts it
// between comment marks, ltCmd adds the command for the value to the first cell.
void CuVEXSubDlg::InsertTakeoverProtocol() {
    const std::vector<CuVEXOwner::ImportedValue> values =
        data && data->m_pOwner ? data->m_pOwner->GetImportedValues() : std::vector<CuVEXOwner::ImportedValue>();
    if (values.empty()) {
        ::MessageBox(m_hWnd, Translate("Es sind keine Lastübernahmen in der aktuellen Position vorhanden!"),
                     kEditorCaption, MB_OK);
        return;
    }
    const int hide = RegInt("ltHide", 0);
    // The opening mark goes in before the table and the closing one after it. Both depend on the
    // one value read above, so they appear as a pair or not at all.
    if (hide) edit.ReplaceSelection("/*");
    std::vector<std::string> cells;
    for (const CuVEXOwner::ImportedValue& v : values) {
        // A backslash starts a control word in RTF, so the path is shown with dashes: "Decke\Pos
        // 1" becomes "Decke - Pos 1".
        std::string first = ReplaceAll(v.varPath, "\\", " - ");
        if (RegInt("ltCmd", 0)) {
            char command[1024];
            std::snprintf(command, sizeof command, "$C_LT(\"%s\",\"%s\")", v.varPath.c_str(), v.varName.c_str());
            const std::string doubled = ReplaceAll(command, "\\", "\\\\");
            // The command needs its real path, so its backslashes are doubled and RTF reads them
            // as plain characters. \v and \v0 make the text between them hidden; inside the
            // comment marks this is left out.
            first += hide ? doubled : "\\v " + doubled + "\\v0 ";
        }
        cells.push_back(first);
        // The cells are listed row by row, and each pass must add exactly five, or the following
        // rows shift. The colour set here is reset by \cf0 in the last cell.
        cells.push_back(FormatTextV("\\cf%ld %s", 2L, v.varName));
        cells.push_back("==");
        cells.push_back("\\qr #.##");
        cells.push_back(FormatTextV("\\qr [%s]\\cf0 ", v.unit));
    }
    edit.InsertTable(static_cast<int>(values.size()), 5, std::vector<int>(std::begin(kProtocolWidths), std::end(kProtocolWidths)),
                     cells);
    if (hide) edit.ReplaceSelection("*/");
}

void CuVEXSubDlg::SaveAsBuildingBlock() {
    // A file dialog can change the current directory of the process, so the guard stands before it
    // and lasts until the method returns.
    CCurrentDirGuard keep;
    long start = 0, end = 0;
    if (!edit.GetSelection(start, end)) {
        ::MessageBox(m_hWnd, Translate("Bitte zunächst den gewünschten Bereich markieren!"), kEditorCaption, MB_OK);
        return;
    }
    CFileDialog dlg(FALSE, ".qvx", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    Translate("QV-KOSTRA Positionen|*.qvx||").c_str(), nullptr);
    if (dlg.DoModal() != IDOK) return;
    ExchangeData(TRUE);
    CRtfBuffer rtf;
    edit.StreamOutRtf(rtf, TRUE);
    // The template is the frame for the building block: it is opened, gets the selected text in
    // memory and is saved under the chosen path. The template file itself is not written.
    const std::string templatePath = GetCommonDataFolder() + "\\Vorlagen\\QV-uVEX Vorbelegung.qvx";
    QVDOMHANDLE doc = QVDOM_OpenDoc(win::ToNativePath(templatePath));
    // A step that fails yields 0 and passes it on, so the test of uvex below covers a missing
    // file, root, input or uVEX element at once.
    QVDOMHANDLE root = doc ? QVDOM_GetRootElement(doc) : 0;
    QVDOMHANDLE input = root ? QVDOM_FindFirstChild(root, "input") : 0;
    QVDOMHANDLE uvex = input ? QVDOM_FindFirstChild(input, "uVEX") : 0;
    // a template without its calculation-document element gives no building block: the user hears why
    if (!uvex) {
        if (doc) QVDOM_CloseDoc(doc);
        ::MessageBox(m_hWnd,
                     FormatTextV(Translate("Der Baustein kann nicht gespeichert werden: der Vorlage '%s' fehlt "
                                           "das Rechenblatt."),
                                 templatePath),
                     kEditorCaption, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (rtf.GetBlockCount() > 0) QVDOM_SetBinData(uvex, "rtfData", rtf.GetBlockSize(0), rtf.GetBlock(0), 1);
    // The outcome is kept so that the document can be closed before a message is shown, whether or
    // not saving worked.
    const int saved = QVDOM_SaveDocAs(doc, dlg.GetPathName());
    QVDOM_CloseDoc(doc);
    if (!saved)
        ::MessageBox(m_hWnd, FormatTextV(Translate("Die Datei '%s' kann nicht geschrieben werden."), dlg.GetPathName()),
                     kEditorCaption, MB_OK | MB_ICONEXCLAMATION);
}

// Inserts a document by way of the clipboard: the dialog copies its content there and the text
// control pastes it. folderIndex sets the starting folder: 0 the current project, 1 the user
// templates, 2 the libraries. Another index does nothing.
void CuVEXSubDlg::InsertDocument(int folderIndex) {
    CCurrentDirGuard keep;
    const std::string common = GetCommonDataFolder();
    const std::string folders[] = {GetCurrentFolder(), FormatTextV("%s\\Vorlagen\\Anwendervorlagen", common),
                                   FormatTextV("%s\\Vorlagen\\QV-uVEX Bibliotheken", common)};
    if (folderIndex < 0 || folderIndex > 2) return;
    CuVEXDlgImportDoc dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                          Translate("QV-KOSTRA Positionen|*.qvx||").c_str(), this);
    dlg.m_ofn.lpstrInitialDir = win::ToNativePath(folders[folderIndex]);
    dlg.page = this;
    if (dlg.DoModal() != IDOK) return;
    // a file without a calculation document put nothing on the clipboard: nothing to paste
    if (dlg.copied) edit.SendMessage(WM_PASTE, 0, 0);
}

// Appends one menu path per text block, category by category; entries already in the list stay.
// The document is opened on the first call and its handle kept, because GetAutoText looks the
// texts up in it. After a failed opening the next call tries again.
void CuVEXSubDlg::GetAutoTextItems(std::vector<std::string>& items) {
    if (!autoTextDoc)
        autoTextDoc = QVDOM_OpenDoc(win::ToNativePath(WithBackslash(GetProgramRootFolder()) + "Vorlagen\\autoText.dat"));
    QVDOMHANDLE root = autoTextDoc ? QVDOM_GetRootElement(autoTextDoc) : 0;
    if (!root) return;
    for (QVDOMHANDLE cat = QVDOM_FindFirstChild(root, "cat"); cat; cat = QVDOM_FindNextChild(cat, "cat"))
        for (QVDOMHANDLE item = QVDOM_FindFirstChild(cat, "item"); item; item = QVDOM_FindNextChild(item, "item"))
            items.push_back(FormatTextV("Einfügen \\AutoText\\%s\\%s", QVDOM_GetString(cat, "sCat"),
                                        QVDOM_GetString(item, "title")));
}

// Turns a menu path built by GetAutoTextItems back into its text. GetAutoTextItems must have run
// before, since the document is not opened here; without it, or for an unknown entry, the result
// is empty.
std::string CuVEXSubDlg::GetAutoText(const std::string& menuPath) {
    QVDOMHANDLE root = autoTextDoc ? QVDOM_GetRootElement(autoTextDoc) : 0;
    if (!root) return {};
    // The path is cut from its end: "Einfügen \AutoText\Holz\Balken" gives the title "Balken" and
    // then the category "Holz". Neither may contain a backslash, or the parts would no longer
    // match the document.
    const std::size_t cut = menuPath.rfind('\\');
    if (cut == std::string::npos) return {};
    const std::string title = menuPath.substr(cut + 1);
    const std::string rest = menuPath.substr(0, cut);
    const std::size_t catCut = rest.rfind('\\');
    const std::string category = catCut == std::string::npos ? rest : rest.substr(catCut + 1);
    QVDOMHANDLE cat = QVDOM_FindFirstChildWithAttr(root, "sCat", category);
    QVDOMHANDLE item = cat ? QVDOM_FindFirstChildWithAttr(cat, "title", title) : 0;
    return item ? QVDOM_GetString(item, "text") : std::string();
}
