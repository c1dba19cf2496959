/*
 * Edits the table of variables, headings, formulas, texts, pictures, sketches, imported values and
 * table sums in data->m_varDef through a grid. Row 0 holds the titles, row m shows entry m - 1,
 * and the last row is empty and takes a new entry. ExchangeData copies the whole table in either
 * direction, and RefreshValues saves, shows the recalculated numbers and has the drawings renewed.
 * Edits in cells start from the grid and save first; menu commands and the import dialog change
 * the table itself, so they must load the grid before anything saves it again. The kind chosen in
 * column 0 decides the layout of a row, its titles and its menu.
 */
#include "dialogs/CVarDefGrid.h"

#include <fstream>
#include <iterator>

#include "basedata/CBaseData.h"
#include "dialogs/CDlgImportVal.h"
#include "system/ScratchFolder.h"
#include "lingora/lingora.h"
#include "system/Folders.h"
#include "system/FormatText.h"
#include "system/Process.h"
#include "win/CFileDialog.h"
#include "win/msgbox.h"
#include "winsys/paths.h"

IMPLEMENT_DYNAMIC(CVarDefGrid, CQVIGridCtrl)

namespace {

using Entry = CVarDef::CVarDefEntry;

std::string translate(const char* german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "VarDefGrid", german);
}

// The position in this list is the combo index of column 0 and is stored as the entry's type, so
// the order has to match the kind constants of CVarDef and the rows of kTitles.
constexpr const char* kKindNames[] = {"Variable", "Überschrift", "Berechnung", "Freier Text",
                                      "Abbildung", "Skizze",      "Wert Übernahme", "Summe Tabelle"};

// Header titles per kind, columns 0 to 5; "-" stays as it is.
const char* const kTitles[][CVarDefGrid::kColumns] = {
    {"Typ", "Beschreibung (Rechte Maustaste für Formatierungen)", "Variable", "Wert/Formel", "Einheit", "Export"},
    {"Typ", "Überschrift (Rechte Maustaste für Formatierungen)", "-", "-", "-", "-"},
    {"Typ", "Beschreibung (Rechte Maustaste für Formatierungen)", "-", "Formel", "-", "-"},
    {"Typ", "Text (Rechte Maustaste für Formatierungen)", "-", "-", "-", "-"},
    {"Typ", "Dateiname", "-", "Breite", "Höhe", "-"},
    {"Typ", "-", "-", "Breite", "Höhe", "-"},
    {"Typ", "Beschreibung (Rechte Maustaste für Formatierungen)", "Variable", "Wert", "Einheit", "Auswahl"},
    {"Typ", "Beschreibung (Rechte Maustaste für Formatierungen)", "Variable", "Wert", "Einheit", "Auswahl"},
};

// Point sizes offered in the menu; the size itself is part of the command id (kSizeBase + size),
// so a new size must keep the id below kDigitsBase.
constexpr int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22};
// The position is the bit in the entry's format: "Kursiv" at index 1 is bit 1, value 2. Reordering
// the list would change the meaning of formats already set.
constexpr const char* kFormats[] = {"Format\\Fett",     "Format\\Kursiv",      "Format\\Unterstrichen",
                                    "Format\\Zentriert", "Format\\Rechtsbündig", "Format\\Blocksatz"};

// The folder the picture choice starts in: one for the process, set on first use.
std::string& pictureFolder() {
    static std::string folder;
    return folder;
}

// Reads in binary mode so that no byte of a picture is translated. The result is false when the
// file cannot be opened or the stream breaks; an empty file counts as read and gives no bytes.
bool readFile(const std::string& path, std::vector<unsigned char>& bytes) {
    std::ifstream in(win::ToNativePath(path), std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Tells which kinds get the menu for decimal places in column 3. Pictures and sketches have a
// number there too, but it is their width.
bool hasValueColumn(int kind) {
    return kind == CVarDef::kVariable || kind == CVarDef::kFormula || kind == CVarDef::kImpVal ||
           kind == CVarDef::kTableSum;
}

// Turns the separators of an import path into dashes for the cell, "A\B" becoming "A - B". The
// result is for display; a save does not read it back into the entry.
std::string pathForDisplay(const std::string& varPath) {
    std::string out;
    for (char c : varPath) {
        if (c == '\\')
            out += " - ";
        else
            out += c;
    }
    return out;
}

}  // namespace

CVarDefGrid::CVarDefGrid() = default;

CVarDefGrid::~CVarDefGrid() = default;

// Gives an empty text for an index outside the list, such as the -1 of a row without a kind.
std::string CVarDefGrid::KindName(int kind) {
    return kind >= 0 && kind < static_cast<int>(std::size(kKindNames)) ? translate(kKindNames[kind]) : std::string();
}

const std::vector<std::string>& CVarDefGrid::Units() {
    static const std::vector<std::string> units = {"m",  "cm",    "mm",     "m²",    "m³",  "kN",
                                                   "kN/cm²", "kN/m", "kN/m²", "kN/m³", "kNm", "°"};
    return units;
}

// A row in which no kind has been chosen gives -1; the other methods test for a negative result to
// recognise it.
int CVarDefGrid::kindOf(int row) { return GetComboIndex(row, 0); }

// --- set-up ---------------------------------------------------------------------------------------------

void CVarDefGrid::InitGrid() {
    Init(1, kColumns, 1, 0);
    const int widths[kColumns] = {14, 37, 10, 10, 6, 8};
    for (int c = 0; c < kColumns; ++c) SetColumnWidthPercent(c, widths[c]);
    // The titles and the empty row, which is the state of a table without entries.
    ChangeRowCount(2);
    AdjustLayout();
}

void CVarDefGrid::InitRow(int row) {
    SetupRow(row);
    // The ranges of the menu depend on the number of rows, so it is built anew when a row is set
    // up.
    BuildMenu();
}

// Gives the cells of a row the types and locks that fit its kind. It does not set the kind: the
// combo index of column 0 has to be in place before the call. It is also run again on rows that
// already hold values, when they are selected.
void CVarDefGrid::SetupRow(int row) {
    const int kind = kindOf(row);
    SetCellType(row, 0, kDropList);
    std::vector<std::string> kinds;
    for (int k = 0; k < static_cast<int>(std::size(kKindNames)); ++k) kinds.push_back(KindName(k));
    SetComboItems(row, 0, kinds);

    // Each cell gets its type, then its look; a cell that was disabled
    // before is taken back first.
    const auto cell = [&](int col, int type) {
        SetCellType(row, col, type);
        SetCellEnabled(row, col, TRUE);
        SetCellReadOnly(row, col, FALSE);
    };
    const auto readOnly = [&](int col) { SetCellReadOnly(row, col, TRUE); };
    // Needs the cell's type to be set already, because a formula number is first replaced by an
    // empty CDouble before the cell is disabled. That is why cell() precedes it in the cases
    // below.
    const auto disabledEmpty = [&](int col) {
        if (GetCellType(row, col) == kCDouble) SetCellCDouble(row, col, CDouble());
        SetCellEnabled(row, col, FALSE, TRUE);
    };
    const auto units = [&](int col) {
        cell(col, kCombo);
        SetComboItems(row, col, Units());
    };
    const auto size = [&](int col) {
        cell(col, kDouble);
        SetCellFormat(row, col, "%lf", "%.1lf cm", 1.0);
    };
    const auto button = [&](int col, const char* caption) {
        cell(col, kButton);
        SetButtonText(row, col, translate(caption));
    };

    switch (kind) {
        case CVarDef::kHeader:
        case CVarDef::kText:
            cell(1, kText);
            cell(2, kText);
            disabledEmpty(2);
            cell(3, kCDouble);
            disabledEmpty(3);
            cell(4, kText);
            disabledEmpty(4);
            cell(5, kText);
            readOnly(5);
            break;
        case CVarDef::kFormula:
            cell(1, kText);
            cell(2, kText);
            SetCellEnabled(row, 2, FALSE);
            cell(3, kCDouble);
            units(4);
            cell(5, kText);
            readOnly(5);
            break;
        // Both kinds share the layout: the name in column 1 cannot be typed, the button in column
        // 2 supplies the content, and columns 3 and 4 take width and height in cm.
        case CVarDef::kPicture:
        case CVarDef::kSkizze:
            cell(1, kText);
            readOnly(1);
            button(2, kind == CVarDef::kPicture ? "Datei wählen" : "Erstellen");
            size(3);
            size(4);
            cell(5, kText);
            readOnly(5);
            break;
        // The four value cells are locked because the import dialog supplies them; the button in
        // column 5 is the way to change them.
        case CVarDef::kImpVal:
            for (int col = 1; col <= 4; ++col) {
                cell(col, col == 3 ? kDouble : kText);
                readOnly(col);
            }
            button(5, "Auswahl");
            break;
        // The sum in column 3 is calculated and so locked, while its description, name, unit and
        // export mark can be edited.
        case CVarDef::kTableSum:
            cell(1, kText);
            cell(2, kText);
            cell(3, kDouble);
            readOnly(3);
            units(4);
            cell(5, kCheck);
            break;
        default:  // a variable, or a row without a kind
            cell(1, kText);
            cell(2, kText);
            cell(3, kCDouble);
            units(4);
            cell(5, kCheck);
            break;
    }
    // The weight is set for the other kinds as well, so a row that stops being a heading loses its
    // bold type.
    SetCellFont(row, 1, "Arial", FALSE, FALSE, -1, kind == CVarDef::kHeader ? FW_BOLD : FW_NORMAL);
}

// Takes an entry index, not a grid row. An entry that is missing or an empty slot gets the titles
// of a variable, which matches the default layout in SetupRow.
void CVarDefGrid::SetTitles(int entry) {
    const Entry* e = data ? data->m_varDef.GetEntry(entry) : nullptr;
    const int kind = e ? e->type : CVarDef::kVariable;
    for (int c = 0; c < kColumns; ++c) {
        const std::string title = kTitles[kind][c];
        SetCellTextCentered(0, c, title == "-" ? title.c_str() : translate(title.c_str()).c_str());
    }
    RepaintRow(0);
}

// Builds the whole menu from the row count and the entries' present formats, so it has to run
// again after either changes. With 5 rows, n - 2 is 3: delete and copy cover rows 1 to 3, the
// upward moves rows 2 to 3 and the downward moves rows 1 to 2, so the first entry cannot go up nor
// the last one down.
void CVarDefGrid::BuildMenu() {
    RemoveAllMenuItems();
    const int n = GetRowCount();
    const int lastColumn = kColumns;
    AddMenuItem(1, 0, n - 2, lastColumn, translate("Zeile löschen").c_str(), kDeleteRow);
    AddMenuItem(1, 0, n - 2, lastColumn, translate("Zeile kopieren").c_str(), kCopyRow);
    AddMenuItem(2, 1, n - 2, lastColumn, "SeparatorUp", -1);
    AddMenuItem(2, 1, n - 2, lastColumn, translate("Zeile nach oben schieben").c_str(), kMoveUp);
    AddMenuItem(2, 1, n - 2, lastColumn, translate("Zeile an den Anfang schieben").c_str(), kMoveToTop);
    AddMenuItem(1, 0, n - 3, lastColumn, "SeparatorDown", -1);
    AddMenuItem(1, 0, n - 3, lastColumn, translate("Zeile nach unten schieben").c_str(), kMoveDown);
    AddMenuItem(1, 0, n - 3, lastColumn, translate("Zeile ans Ende schieben").c_str(), kMoveToEnd);
    if (!data) return;
    const CVarDef& table = data->m_varDef;
    for (int r = 1; r <= n - 2; ++r) {
        const Entry* e = table.GetEntry(r - 1);
        if (!e) continue;  // an empty slot has nothing to format
        AddMenuItem(r, 1, r, 1, "SeparatorFormat", -1);
        // Each item carries its bit as a check mark: format 5, binary 101, marks "Fett" and
        // "Unterstrichen".
        for (int bit = 0; bit < 6; ++bit)
            AddMenuItem(r, 1, r, 1, translate(kFormats[bit]).c_str(), kFirstFormat + bit, (e->format >> bit) & 1);
        // A text height of 0 stands for the standard size, not for a height of its own.
        AddMenuItem(r, 1, r, 1, translate("Schriftgrad\\Standard").c_str(), kStandardSize, e->textHeight == 0);
        for (int s : kSizes)
            AddMenuItem(r, 1, r, 1, translate(("Schriftgrad\\" + std::to_string(s)).c_str()).c_str(), s + kSizeBase,
                        e->textHeight == s);
        if (!hasValueColumn(e->type)) continue;
        AddMenuItem(r, 3, r, 3, "SeparatorDigits", -1);
        AddMenuItem(r, 3, r, 3, translate("Nachkommastellen\\Keine").c_str(), kDigitsBase, e->digits == 0);
        for (int d = 1; d <= 6; ++d)
            AddMenuItem(r, 3, r, 3, translate(("Nachkommastellen\\" + std::to_string(d)).c_str()).c_str(),
                        kDigitsBase + d, e->digits == d);
    }
}

// --- exchange ----------------------------------------------------------------------------------------

void CVarDefGrid::ExchangeData(BOOL save) {
    if (!data) return;
    CVarDef& table = data->m_varDef;
    if (save) {
        // A pending edit ends first: the texts are read from the cells as
        // they stand, and the first row's would be read before any number
        // getter ended the edit (its text was lost).
        StopEditing();
        const int rows = GetRowCount();
        // The title row is never an entry, and the last row counts only if it has a kind. With 5
        // rows, n is 3 while the last row is empty and 4 once a kind is chosen there. The lower
        // limit of 0 catches a grid that has just its title row, where 1 - 2 would give -1.
        const int n = std::max(0, rows - (rows > 1 && kindOf(rows - 1) >= 0 ? 1 : 2));
        table.SetCount(n);
        for (int m = 1; m <= n; ++m) {
            // The types come first, because the casts below rely on the entry being of the class
            // that belongs to its type.
            table.SetEntryType(m - 1, kindOf(m));
            Entry* e = table.GetEntry(m - 1);
            if (!e) continue;  // written back as an empty slot
            // The cell's number brings its own parser pointer along. The entry's pointer is put
            // back after the assignment so that the number keeps its place in the table's chain of
            // parsers.
            const auto takeNumber = [&](CDouble& number) {
                CQVIParser* const chain = number.m_parser;
                number = GetCellCDouble(m, 3);
                number.m_parser = chain;
            };
            switch (e->type) {
                case CVarDef::kVariable: {
                    auto& v = static_cast<CVarDef::CVarDefVariable&>(*e);
                    v.desc = GetTextAt(m, 1);
                    v.varName = GetTextAt(m, 2);
                    takeNumber(v.val);
                    v.unit = GetTextAt(m, 4);
                    v.bExported = GetCheck(m, 5);
                    break;
                }
                case CVarDef::kHeader: static_cast<CVarDef::CVarDefHeader&>(*e).title = GetTextAt(m, 1); break;
                case CVarDef::kFormula: {
                    auto& f = static_cast<CVarDef::CVarDefFormula&>(*e);
                    f.desc = GetTextAt(m, 1);
                    takeNumber(f.val);
                    f.unit = GetTextAt(m, 4);
                    break;
                }
                case CVarDef::kText: static_cast<CVarDef::CVarDefText&>(*e).text = GetTextAt(m, 1); break;
                // The name and the size come from the cells; the bytes of the picture are not in
                // the grid and are left alone here. The same goes for a sketch, whose column 1 is
                // not read.
                case CVarDef::kPicture: {
                    auto& p = static_cast<CVarDef::CVarDefPicture&>(*e);
                    p.fileName = GetTextAt(m, 1);
                    p.dWidth = GetCellDouble(m, 3);
                    p.dHeight = GetCellDouble(m, 4);
                    break;
                }
                case CVarDef::kSkizze: {
                    auto& s = static_cast<CVarDef::CVarDefSkizze&>(*e);
                    s.dWidth = GetCellDouble(m, 3);
                    s.dHeight = GetCellDouble(m, 4);
                    break;
                }
                case CVarDef::kTableSum: {
                    auto& t = static_cast<CVarDef::CVarDefTableSum&>(*e);
                    t.desc = GetTextAt(m, 1);
                    t.varName = GetTextAt(m, 2);
                    t.val = GetCellDouble(m, 3);
                    t.unit = GetTextAt(m, 4);
                    t.bExported = GetCheck(m, 5);
                    break;
                }
                default: break;  // an imported value takes nothing from the grid
            }
        }
        // Runs after the last row is stored, so the calculation sees the new contents of the whole
        // table and not a mixture of old and new rows.
        table.Recalculate();
        Invalidate();
        return;
    }

    const int n = table.GetCount();
    // Shrinking to the title row first drops the old rows, so the rows added next do not start
    // with what another entry showed there. The count of n + 2 adds the titles and the empty row.
    ChangeRowCount(1);
    ChangeRowCount(n + 2);
    // Comes before the cells are filled, so they show the calculated values.
    table.Recalculate();
    for (int m = 1; m <= n; ++m) {
        const Entry* e = table.GetEntry(m - 1);
        // Must precede SetupRow, which reads the kind from this combo. An empty slot gets -1 and
        // keeps the layout of a variable with nothing filled in.
        SetComboIndex(m, 0, e ? e->type : -1);
        SetupRow(m);
        if (!e) continue;
        switch (e->type) {
            case CVarDef::kVariable: {
                const auto& v = static_cast<const CVarDef::CVarDefVariable&>(*e);
                SetCellText(m, 1, v.desc);
                SetCellText(m, 2, v.varName);
                SetCellCDouble(m, 3, v.val);
                SetCellText(m, 4, v.unit);
                SetCheck(m, 5, v.bExported);
                break;
            }
            case CVarDef::kHeader: SetCellText(m, 1, static_cast<const CVarDef::CVarDefHeader&>(*e).title); break;
            case CVarDef::kFormula: {
                const auto& f = static_cast<const CVarDef::CVarDefFormula&>(*e);
                SetCellText(m, 1, f.desc);
                SetCellCDouble(m, 3, f.val);
                SetCellText(m, 4, f.unit);
                break;
            }
            case CVarDef::kText: SetCellText(m, 1, static_cast<const CVarDef::CVarDefText&>(*e).text); break;
            case CVarDef::kPicture: {
                const auto& p = static_cast<const CVarDef::CVarDefPicture&>(*e);
                SetCellText(m, 1, p.fileName);
                SetCellDouble(m, 3, p.dWidth);
                SetCellDouble(m, 4, p.dHeight);
                break;
            }
            case CVarDef::kSkizze: {
                const auto& s = static_cast<const CVarDef::CVarDefSkizze&>(*e);
                SetCellDouble(m, 3, s.dWidth);
                SetCellDouble(m, 4, s.dHeight);
                break;
            }
            case CVarDef::kImpVal: {
                const CImportData::ImpVal& iv = static_cast<const CVarDef::CVarDefImpVal&>(*e).impVal;
                SetCellText(m, 1, pathForDisplay(iv.varPath));
                SetCellText(m, 2, iv.varName);
                SetCellDouble(m, 3, iv.value);
                SetCellText(m, 4, iv.unit);
                break;
            }
            case CVarDef::kTableSum: {
                const auto& t = static_cast<const CVarDef::CVarDefTableSum&>(*e);
                SetCellText(m, 1, t.desc);
                SetCellText(m, 2, t.varName);
                SetCellDouble(m, 3, t.val);
                SetCellText(m, 4, t.unit);
                SetCheck(m, 5, t.bExported);
                break;
            }
            default: break;
        }
    }
    // The header names the columns from the start: those of the selected
    // row's kind, before a selection those of the first row's (a new
    // table's empty row becomes a variable).
    const CCellID focus = GetFocusCell();
    // With 3 entries, a focus in row 2 gives the titles of entry 1; a focus in row 0 or in the
    // empty row 4 falls back to entry 0.
    SetTitles(focus.row >= 1 && focus.row <= n ? focus.row - 1 : 0);
    BuildMenu();
    Invalidate();
}

// Saves the grid, which also recalculates the table, then writes just the numbers of column 3 back
// instead of reloading. Rows, layout and selection stay as they are, so this can run after an
// ordinary edit. A change of kind or of the number of entries needs a load besides.
void CVarDefGrid::RefreshValues() {
    if (!data) return;
    ExchangeData(TRUE);
    CVarDef& table = data->m_varDef;
    // The fresh values, and with them the numbers' place in the chain of parsers.
    for (int m = 1; m <= table.GetCount() && m < GetRowCount(); ++m) {
        const Entry* e = table.GetEntry(m - 1);
        if (!e) continue;
        if (e->type == CVarDef::kVariable)
            SetCellCDouble(m, 3, static_cast<const CVarDef::CVarDefVariable*>(e)->val);
        else if (e->type == CVarDef::kFormula)
            SetCellCDouble(m, 3, static_cast<const CVarDef::CVarDefFormula*>(e)->val);
        else if (e->type == CVarDef::kTableSum)
            SetCellDouble(m, 3, static_cast<const CVarDef::CVarDefTableSum*>(e)->val);
    }
    // The variables are passed on before the drawings are renewed, so these are made with the new
    // values.
    data->UpdateVariables();
    data->Draw2D(0);
    data->Draw3D(0);
    data->Redraw(0);
}

// --- hooks -------------------------------------------------------------------------------------------

void CVarDefGrid::OnCellSelected(int row, int column) {
    CQVIGridCtrl::OnCellSelected(row, column);
    // Leaves out the title row and the empty last row; when the latter is selected, the titles
    // shown before remain.
    if (row >= 1 && row <= GetRowCount() - 2) {
        SetTitles(row - 1);
        SetupRow(row);
    }
}

void CVarDefGrid::OnComboSelChanged(int row, int column, int) {
    if (column != 0) return;
    // The save stores the new kind, and the load then gives the row its new layout. In the last
    // row this also makes an entry: with 5 rows, choosing a kind in row 4 saves 4 entries, and the
    // load produces 6 rows with a new empty one at the end. The cell is selected again because the
    // load has rebuilt the rows.
    RefreshValues();
    ExchangeData(FALSE);
    SelectCell(row, 0);
}

// Compares the edited cell with the stored entry and refreshes just when they differ, which spares
// a recalculation and redrawing when a cell is left unchanged.
void CVarDefGrid::OnCellChanged(int row, int col, int) {
    if (!data || row < 1) return;
    if (row == GetRowCount() - 1) {
        // Without a kind there is no entry to write to, so the text waits in the cell.
        if (kindOf(row) < 0) return;
        // Once the new empty row is below it, the typed row is counted by the save: 5 rows become
        // 6, and 6 - 2 gives 4 entries.
        AddRow();
        RefreshValues();
        return;
    }
    const Entry* e = data->m_varDef.GetEntry(row - 1);
    // The grid and the table disagree about the kind, so the entry cannot be cast to what the row
    // shows; the save inside the refresh brings them into line.
    if (kindOf(row) != (e ? e->type : -1)) {
        RefreshValues();
        return;
    }
    // Here neither side has a kind, so there is nothing to compare.
    if (!e) return;
    // These helpers are false for a column other than the edited one, so a call compares at most
    // one field.
    const auto text = [&](int c, const std::string& field) { return col == c && GetTextAt(row, c) != field; };
    const auto number = [&](int c, double field) { return col == c && GetCellDouble(row, c) != field; };
    const auto formula = [&](const CDouble& field) {
        return col == 3 && GetCellCDouble(row, 3).GetValue() != CDouble(field).GetValue();
    };
    bool changed = false;
    switch (e->type) {
        case CVarDef::kVariable: {
            const auto& v = static_cast<const CVarDef::CVarDefVariable&>(*e);
            changed = text(1, v.desc) || text(2, v.varName) || formula(v.val) || text(4, v.unit);
            break;
        }
        case CVarDef::kHeader: changed = text(1, static_cast<const CVarDef::CVarDefHeader&>(*e).title); break;
        case CVarDef::kFormula: {
            const auto& f = static_cast<const CVarDef::CVarDefFormula&>(*e);
            changed = text(1, f.desc) || formula(f.val) || text(4, f.unit);
            break;
        }
        case CVarDef::kText: changed = text(1, static_cast<const CVarDef::CVarDefText&>(*e).text); break;
        case CVarDef::kPicture: {
            const auto& p = static_cast<const CVarDef::CVarDefPicture&>(*e);
            changed = number(3, p.dWidth) || number(4, p.dHeight);
            break;
        }
        case CVarDef::kSkizze: {
            const auto& s = static_cast<const CVarDef::CVarDefSkizze&>(*e);
            changed = number(3, s.dWidth) || number(4, s.dHeight);
            break;
        }
        case CVarDef::kTableSum: {
            const auto& t = static_cast<const CVarDef::CVarDefTableSum&>(*e);
            changed = text(1, t.desc) || text(2, t.varName) || number(3, t.val) || text(4, t.unit);
            break;
        }
        // An imported value ends here unchanged, as its cells are locked.
        default: break;
    }
    if (changed) RefreshValues();
}

void CVarDefGrid::OnButtonClicked(int row, int column) {
    const int kind = kindOf(row);
    // The kind was read before this. The row keeps its number because the new one goes below it,
    // and it now lies within the range that a save stores.
    if (row == GetRowCount() - 1) AddRow();
    if (column == 2 && kind == CVarDef::kPicture) choosePicture(row);
    if (column == 2 && kind == CVarDef::kSkizze) makeSketch(row);
    // No row is passed on: the dialog works on the data as a whole, not on the clicked entry.
    if (column == 5 && kind == CVarDef::kImpVal) chooseImportedValues();
}

// Changes the table directly and then loads the grid from it. Moves and deletion also work on an
// empty slot, whereas copying one does nothing and the format commands return early.
void CVarDefGrid::OnMenuCommand(int row, int, int id) {
    if (!data) return;
    CVarDef& table = data->m_varDef;
    const int e = row - 1;
    // Keeps the empty last row out: with 5 rows the highest entry is 2, which is grid row 3. The
    // second limit covers a grid that has more rows than the table has entries.
    if (e < 0 || e > GetRowCount() - 3 || e >= table.GetCount()) return;
    Entry* entry = table.GetEntry(e);
    const int last = table.GetCount() - 1;
    if (id == kDeleteRow) {
        table.RemoveAt(e);
    } else if (id == kCopyRow) {
        if (entry) {
            // The copy is created with the same type before CopyFrom fills it, and the table takes
            // ownership when it is inserted below the original.
            std::unique_ptr<Entry> copy = CVarDef::CreateEntry(entry->type);
            copy->CopyFrom(*entry);
            table.InsertAt(e + 1, std::move(copy));
        }
    } else if (id == kMoveUp) {
        if (e > 0) table.MoveEntry(e, e - 1);
    } else if (id == kMoveDown) {
        if (e < last) table.MoveEntry(e, e + 1);
    } else if (id == kMoveToTop) {
        if (e > 0) table.MoveEntry(e, 0);
    } else if (id == kMoveToEnd) {
        if (e < last) table.MoveEntry(e, last);
    } else if (!entry) {
        return;
    } else if (id >= kFirstFormat && id <= kLastFormat) {
        // Toggles a single bit and leaves the others: with format 1, the command for bit 1 gives
        // 3, and the same command again gives 1.
        entry->format ^= 1 << (id - kFirstFormat);
    } else if (id == kStandardSize) {
        entry->textHeight = 0;
    } else if (id > kStandardSize && id < kDigitsBase) {
        // The ranges are tested from low to high, so this relies on kStandardSize lying below the
        // size ids and kDigitsBase above them. The command for size 12 has the id kSizeBase + 12
        // and gives 12 here.
        entry->textHeight = id - kSizeBase;
    } else if (id >= kDigitsBase) {
        entry->digits = id - kDigitsBase;
    }
    // Has to come before RefreshValues, which begins with a save: the grid still shows the old
    // order and would overwrite the change just made.
    ExchangeData(FALSE);
    RefreshValues();
}

// --- buttons -----------------------------------------------------------------------------------------

void CVarDefGrid::choosePicture(int row) {
    std::string& folder = pictureFolder();
    if (folder.empty()) folder = GetProgramRootFolder() + "\\Abbildungen";
    const std::string filter =
        translate("emf Dateien (*.emf)|*.emf|Bitmap Dateien (*.bmp)|*.bmp|Alle Dateien (*.*)|*.*||");
    // OFN_NOCHANGEDIR keeps the process's current directory as it was, whichever folder the user
    // browses to.
    CFileDialog dialog(TRUE, "*.emf", nullptr, OFN_HIDEREADONLY | OFN_NOCHANGEDIR, filter.c_str(), this);
    dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK) return;
    std::vector<unsigned char> bytes;
    // The file is read before anything is changed, so a file that cannot be read leaves both the
    // row and its picture as they were.
    if (!readFile(dialog.GetPathName(), bytes)) return;
    // The cell has to receive the name as well as the entry, because the save in RefreshValues
    // takes fileName from the cell.
    SetCellText(row, 1, dialog.GetFileName());
    if (!data) return;
    if (!data->m_varDef.GetEntry(row - 1)) ExchangeData(TRUE);  // a row that has no entry yet
    // The cast gives null if there is still no entry or it is of another kind; the picture is then
    // not stored.
    auto* picture = dynamic_cast<CVarDef::CVarDefPicture*>(data->m_varDef.GetEntry(row - 1));
    if (!picture) return;
    // The old content is released before the new bytes move in; the other way round the call could
    // discard them.
    picture->FreeData();
    picture->fileBuffer = std::move(bytes);
    picture->fileName = dialog.GetFileName();
    RefreshValues();
}

// The sketch program named by the setting works in a private folder of its
// own; only what it leaves there, and only when it ended well, becomes the
// sketch. Otherwise the sketch stays as it was and one message says why.
void CVarDefGrid::makeSketch(int row) {
    const std::string program = GetConfiguredProgram(kSketchProgramKey, kSketchProgramValue);
    if (program.empty()) {
        AfxMessageBox(FormatTextV(translate("Es ist kein Skizzenprogramm eingerichtet.\n\nDer Einstellungswert "
                                            "\"%s\" unter \"%s\" muss das Programm mit vollständigem Pfad nennen."),
                                  kSketchProgramValue, kSketchProgramKey),
                      MB_OK | MB_ICONINFORMATION);
        return;
    }
    // Lives until the method ends, so the folder object is still there when the result is read
    // from it below.
    const ScratchFolder folder;
    if (!folder.IsValid()) {
        AfxMessageBox(translate("Für das Skizzenprogramm kann kein temporärer Ordner angelegt werden; die Skizze "
                                "bleibt unverändert."),
                      MB_OK | MB_ICONINFORMATION);
        return;
    }
    std::string error;
    const int code = RunProgramInFolder({program}, folder.Path(), error);
    std::string problem;
    std::vector<unsigned char> bytes;
    // The first failure decides the message: a negative code means that the program did not start,
    // another code except 0 is its own exit code, and the file is looked for just after a code of
    // 0.
    if (code < 0)
        problem = FormatTextV(translate("Das Skizzenprogramm '%s' kann nicht gestartet werden (%s); die Skizze bleibt "
                                        "unverändert."),
                              program, error);
    else if (code != 0)
        problem = FormatTextV(translate("Das Skizzenprogramm endete mit dem Code %d; die Skizze bleibt unverändert."),
                              code);
    else if (!readFile(folder.File(kSketchFile), bytes))
        problem = FormatTextV(translate("Das Skizzenprogramm hat keine Skizze '%s' hinterlassen; die Skizze bleibt "
                                        "unverändert."),
                              kSketchFile);
    if (!problem.empty()) {
        AfxMessageBox(problem, MB_OK | MB_ICONINFORMATION);
        return;
    }
    // The sketch is already in memory here. As with a picture, a row without an entry is saved
    // first so that there is one to hold the bytes.
    if (!data) return;
    if (!data->m_varDef.GetEntry(row - 1)) ExchangeData(TRUE);
    auto* sketch = dynamic_cast<CVarDef::CVarDefSkizze*>(data->m_varDef.GetEntry(row - 1));
    if (!sketch) return;
    sketch->FreeData();
    sketch->fileBuffer = std::move(bytes);
    RefreshValues();
}

void CVarDefGrid::chooseImportedValues() {
    if (!data) return;
    CDlgImportVal dialog(this);
    dialog.data = data;
    if (dialog.DoModal() != IDOK) return;
    // The dialog has changed the table, so it is loaded before RefreshValues saves the grid; the
    // reverse order would write the old rows over the chosen values. The last load shows the table
    // again after the recalculation, including the cells that RefreshValues does not touch.
    ExchangeData(FALSE);
    RefreshValues();
    ExchangeData(FALSE);
}
