// The typed grid's behaviour: hooks, in-place editing with the decimal
// comma and formula numbers, context menus per cell range with the
// parser's variables, and the focus entering and leaving by Tab.
#include <algorithm>
#include <cstring>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

#include "grid/CQVIGridCellRich.h"
#include "grid/CQVIGridCells.h"
#include "grid/CQVIGridCtrl.h"
#include "helpers/TypedNumber.h"
#include "windowhelpers/CMenuCreator.h"
#include "lingora/lingora.h"
#include "system/FormatText.h"
#include "win/CEdit.h"
#include "win/msgbox.h"
#include "win/winuser.h"

namespace {

std::string CommasToPoints(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

std::string T(const char* german) { return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "QVIGridCtrl", german); }

// A bound as the messages write it: shortest, exponent only where needed.
std::string BoundText(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

bool IsNumberType(int type) {
    return type == CQVIGridCtrl::kInt || type == CQVIGridCtrl::kDouble || type == CQVIGridCtrl::kCDouble;
}

// What is typed is quoted as typed, cut where a message would not hold it.
std::string Typed(const std::string& text) { return QuotedTyped(text); }

// Whole-grid context-menu entries reach this far.
constexpr int kWholeGrid = 0x40000000;

}  // namespace

// --- hooks ------------------------------------------------------------------------------------------

void CQVIGridCtrl::OnCheckChanged(int, int) {}
void CQVIGridCtrl::OnComboSelChanged(int, int, int) {}
void CQVIGridCtrl::OnButtonClicked(int, int) {}
void CQVIGridCtrl::OnCellKeyDown(int, int, UINT) {}
const char* CQVIGridCtrl::GetCellToolTip(int, int) { return ""; }
void CQVIGridCtrl::OnCellChanged(int, int, int) {}
void CQVIGridCtrl::OnCellClicked(int, int) {}
void CQVIGridCtrl::InitRow(int) {}
void CQVIGridCtrl::OnMenuCommand(int, int, int) {}

void CQVIGridCtrl::OnCellSelected(int row, int) {
    if (m_bRowHighlight) HighlightRow(row);
    DropLinkedSelections();
}

// --- linked grids ------------------------------------------------------------------------------------

void CQVIGridCtrl::AddLinkedGrid(CQVIGridCtrl* grid) {
    if (!grid || grid == this) return;
    m_linkedGrids.push_back(grid);
    grid->m_linkedFrom.push_back(this);
}

void CQVIGridCtrl::DropLinkedSelections() {
    // By index: the list is read afresh after each grid, as it holds only grids that exist.
    for (std::size_t i = 0; i < m_linkedGrids.size(); ++i) {
        CQVIGridCtrl* grid = m_linkedGrids[i];
        grid->ClearSelection();
        grid->HighlightRow(-1);  // repaints the whole grid
    }
}

void CQVIGridCtrl::OnBeginEdit(int row, int col, int) {
    MoveFocusTo(row, col);
    m_bEntered = 1;
}

// --- editing -----------------------------------------------------------------------------------------

void CQVIGridCtrl::OnEditCell(int row, int column, CPoint point, UINT character) {
    const cellInfo* info = FindInfo(row, column);
    const int type = info ? info->type : kText;
    // Asked again while its editor is open, the cell keeps what it showed before.
    if (!(m_editCell == CCellID(row, column) && IsCellEditing(row, column))) {
        m_textBeforeEdit = GetTextAt(row, column);
        m_editCell = CCellID(row, column);
    }
    // The editor shows the full value, not the rounded display.
    if (type == kDouble || (type == kCDouble && info->value && info->value->m_plain)) {
        double x = 0.0;
        if (std::sscanf(GetTextAt(row, column).c_str(), info->scanFormat.c_str(), &x) == 1) {
            char text[64];
            std::snprintf(text, sizeof text, "%lg", x);
            SetTextAt(row, column, text);
        }
    }
    if ((type == kCombo || type == kDropList || type == kRich) && character == VK_TAB) return;
    if (type == kCDouble && info->value && !info->value->m_plain) SetTextAt(row, column, info->value->GetText());
    m_editorStartText = GetTextAt(row, column);
    CGridCtrl::OnEditCell(row, column, point, character);
    // A number opened by a click is selected whole: what is typed replaces it
    // (a click into the editor places the caret for a change of a digit).
    if (IsNumberType(type) && character == VK_LBUTTON)
        if (CGridCellBase* cell = GetCellObject(row, column); cell && cell->IsEditing())
            if (CWnd* editor = cell->GetEditorWindow()) editor->SendMessage(EM_SETSEL, 0, -1);
    OnBeginEdit(row, column, type);
}

// --- what a typed value may be -------------------------------------------------------------------------

void CQVIGridCtrl::SetCellRange(int row, int col, const FieldRange& range, const std::string& label) {
    cellInfo* info = FindInfo(row, col);
    if (!info) return;
    // Without a label of the page's own, the field is named as its
    // declaration names it ("Linienlast unten g"), not by a row or column
    // title that says only part of it.
    // (A declared name that is a pattern, "Stababstand %s", names no field
    // by itself: the cell's titles do.)
    const bool named = range.label && *range.label && !std::strchr(range.label, '%');
    info->field = !label.empty() ? label : named ? range.label : "";
    info->limited = true;
    info->zeroAllowed = range.zeroMeansNone;
    info->min = range.min;
    info->max = range.max;
    info->unit = range.unit ? range.unit : "";
}

void CQVIGridCtrl::SetCellDeclared(int row, int col, const FieldRange& field, const std::string& label) {
    SetCellTypeFormat(row, col, kCDouble, field.format ? field.format : "");
    SetCellRange(row, col, field, label);
}

void CQVIGridCtrl::SetCellField(int row, int col, const std::string& label) {
    if (cellInfo* info = FindInfo(row, col)) info->field = label;
}

std::string CQVIGridCtrl::FieldNameOf(int row, int col) {
    if (const cellInfo* info = FindInfo(row, col); info && !info->field.empty()) return info->field;
    // By the cell's titles: its column's and its row's together where both
    // say something ("Stababstand unten u"), else the one there is.
    const std::string rowTitle = col > 0 ? GetTextAt(row, 0) : std::string();
    std::string columnTitle;
    if (col >= 0 && col < static_cast<int>(m_columnTitles.size())) columnTitle = m_columnTitles[static_cast<std::size_t>(col)];
    if (columnTitle.empty() && GetFixedRowCount() > 0 && row > 0) columnTitle = GetTextAt(0, col);
    auto says = [](const std::string& t) { return t.find_first_not_of(" \t") != std::string::npos; };
    std::string name;
    if (says(rowTitle) && says(columnTitle) && GetColumnCount() > 2)
        name = columnTitle + " " + rowTitle;
    else
        name = says(rowTitle) ? rowTitle : columnTitle;
    if (!says(name)) name = FormatTextV(T("Zeile %d, Spalte %d"), row, col);
    return name;
}

std::string CQVIGridCtrl::CheckTypedValue(int row, int col, const std::string& text) {
    const cellInfo* info = FindInfo(row, col);
    if (!info || !IsNumberType(info->type)) return {};
    // A formula cell takes a formula; every other number cell a number alone.
    CQVIParser* parser = nullptr;
    if (info->type == kCDouble)
        parser = info->value && info->value->m_parser ? info->value->m_parser : &g_GlobalParser;
    const TypedNumber typed = ReadTypedNumberField(FieldNameOf(row, col), text, parser);
    if (!typed.read) return typed.refusal;
    const double x = typed.value;
    if (info->type == kInt && x != std::trunc(x))
        return FormatTextV(T("%s: \"%s\" ist keine ganze Zahl."), FieldNameOf(row, col), Typed(text));
    const double value = info->type == kDouble && info->factor != 0.0 ? x / info->factor : x;
    if (info->limited && info->zeroAllowed && value != 0.0 && !(value >= info->min && value <= info->max))
        return FormatTextV(T("%s: \"%s\" ist weder 0 noch zwischen %s und %s%s."), FieldNameOf(row, col), Typed(text),
                           BoundText(info->min), BoundText(info->max), info->unit.empty() ? "" : " " + info->unit);
    if (info->limited && !info->zeroAllowed && !(value >= info->min && value <= info->max))
        return FormatTextV(T("%s: \"%s\" liegt nicht zwischen %s und %s%s."), FieldNameOf(row, col), Typed(text),
                           BoundText(info->min), BoundText(info->max), info->unit.empty() ? "" : " " + info->unit);
    return {};
}

void CQVIGridCtrl::OnEndEditCell(int row, int column, std::string text) {
    if (m_bEndEditGuard) return;
    m_bEndEditGuard = TRUE;
    cellInfo* info = FindInfo(row, column);
    const int type = info ? info->type : kText;
    // The cell's text before the edit (an end of editing without its start,
    // as a program may call it, finds the cell as it was).
    // (Another cell's end, as a new editor takes the focus, leaves this one's.)
    std::string before, start;
    if (m_editCell == CCellID(row, column)) {
        before = m_textBeforeEdit;
        start = m_editorStartText;
        m_editCell = CCellID(-1, -1);
    } else {
        before = start = GetTextAt(row, column);
    }
    // An editor left as it opened changes nothing: an empty (open) number
    // stays empty, and Escape never asks for a number; nor does the editor
    // that stayed in a refused cell, left as it opened there.
    const bool untouched = text == start;
    const bool refusedBefore = m_refusedCell == CCellID(row, column);
    m_refusedCell = CCellID(-1, -1);
    if (untouched &&
        (refusedBefore || (IsNumberType(type) && text.find_first_not_of(" \t") == std::string::npos))) {
        SetTextAt(row, column, before.c_str());
        if (CGridCellBase* cell = GetCellObject(row, column)) cell->EditingEnded();
        RepaintCell(row, column);
        m_bEndEditGuard = FALSE;
        return;
    }
    // A value that is no number, or none the field may hold, is refused
    // where it was typed: the cell shows and keeps what it held.
    if (const std::string refusal = untouched ? std::string() : CheckTypedValue(row, column, text); !refusal.empty()) {
        SetTextAt(row, column, before.c_str());
        if (CGridCellBase* cell = GetCellObject(row, column)) cell->EditingEnded();
        RepaintCell(row, column);
        AfxMessageBox(refusal, MB_OK | MB_ICONWARNING);
        if (m_keepRefusedCell) {
            m_stayInCell = TRUE;
            m_refusedCell = CCellID(row, column);
        }
        m_bEndEditGuard = FALSE;
        return;
    }
    if (type == kDouble) {
        text = CommasToPoints(text);
        double x = 0.0;
        if (std::sscanf(text.c_str(), "%lf", &x) == 1) text = FormatDouble(info->printFormat, x);
    } else if (type == kCDouble) {
        if (!text.empty() && info->value) {
            info->value->SetText(text.c_str());
            const double x = info->value->GetValue();
            SetUnderline(row, column, info->value->m_plain ? FALSE : TRUE);
            text = FormatDouble(info->printFormat, x);
        } else if (!text.empty()) {
            double x = 0.0;
            if (std::sscanf(CommasToPoints(text).c_str(), info->scanFormat.c_str(), &x) != 1) x = 0.0;
            text = FormatDouble(info->printFormat, x);
        } else if (info->value) {
            *info->value = 0.0;
        }
    }
    CGridCtrl::OnEndEditCell(row, column, text);
    OnCellChanged(row, column, type);
    m_bEndEditGuard = FALSE;
}

// --- Tab hand-over and focus ------------------------------------------------------------------------

CWnd* CQVIGridCtrl::NextCaptionedControl(BOOL previous) {
    CWnd* parent = GetParent();
    if (!parent) return nullptr;
    CWnd* control = parent->GetNextDlgTabItem(this, previous);
    while (control && control != this && control->GetWindowText().empty())
        control = parent->GetNextDlgTabItem(control, previous);
    return control == this ? nullptr : control;
}

BOOL CQVIGridCtrl::OnTabOut(int row, int column, BOOL backwards) {
    if (!m_tabHandOver) return FALSE;
    CCellID first, last;
    const BOOL foundFirst = GetFirstEditableCell(first, TRUE);
    const BOOL foundLast = GetLastEditableCell(last, TRUE);
    if (foundFirst && foundLast) {
        const CCellID& end = backwards ? first : last;
        if (end.row != row || end.column != column) return FALSE;
    }
    if (!GetParent()) return FALSE;
    CWnd* control = NextCaptionedControl(backwards);
    if (!control) return FALSE;
    HighlightRow(-1);
    MoveFocusTo(-1, -1);
    InvalidateAll(TRUE);
    if (auto* grid = dynamic_cast<CQVIGridCtrl*>(control)) grid->SetEnteredBackwards(backwards ? 1 : 0);
    control->SetFocus();
    return TRUE;
}

void CQVIGridCtrl::SelectCell(int row, int col) {
    SetFocus();
    if (row != -1 && col != -1) ScrollCellIntoView(row, col);
    MoveFocusTo(row, col);
    OnCellSelected(row, col);
    RepaintCell(row, col);
}

void CQVIGridCtrl::OnSetFocus(CWnd* oldWnd) {
    CGridCtrl::OnSetFocus(oldWnd);
    if (!m_tabHandOver) return;
    if (m_bClickInProgress) {
        // Back from the editor the focus cell is still the edited one: the
        // click selects the cell it hit, and the edited one is not announced again.
        if (m_bClickEndsEdit) return;
        const CCellID focus = CGridCtrl::GetFocusCell();
        SelectCell(focus.row, focus.column);
        return;
    }
    if (m_bEntered && IsValidCell(CGridCtrl::GetFocusCell())) return;
    CWnd* parent = GetParent();
    if (!parent) {
        m_bEntered = 1;
        return;
    }
    CWnd* next = parent->GetNextDlgTabItem(this, FALSE);
    const bool backwards = (next && next == oldWnd && !dynamic_cast<CGridCtrl*>(next)) || m_bEnteredBackwards;
    const CCellID cell = backwards ? GetLastEditableCell(TRUE) : GetFirstEditableCell(TRUE);
    m_bEnteredBackwards = 0;
    m_bEntered = 1;  // before SelectCell: its focus request must not enter again
    SelectCell(cell.row, cell.column);
    MoveFocusTo(cell.row, cell.column);
    m_bEntered = 1;
}

void CQVIGridCtrl::OnKillFocus(CWnd* newWnd) {
    CGridCtrl::OnKillFocus(newWnd);
    CWnd* parent = GetParent();
    if (!newWnd || !parent || !parent->IsChild(newWnd)) return;  // the focus leaves the dialog
    if (newWnd->IsKindOf(RUNTIME_CLASS(CEdit))) return;         // the in-place editor
    if (!m_bEntered) return;
    m_bEntered = 0;
    HighlightRow(-1);
    MoveFocusTo(-1, -1);
    InvalidateAll(TRUE);
}

// --- drawing -----------------------------------------------------------------------------------------

namespace {

// The width a cell needs to show its whole text: the widest line in the
// cell's font, its margins and what the cell draws beside the text (a
// picture, a check box, a combo's arrow); 0 for a cell without text.
int widthOfText(CGridCellBase& cell, CDC& dc, int height) {
    const char* text = cell.GetText();
    if (!text || !*text) return 0;
    const int saved = dc.SaveDC();
    if (CFont* font = cell.GetFontObject()) dc.SelectObject(font);
    int widest = 0;
    std::string_view rest(text);
    for (;;) {
        const std::size_t end = rest.find('\n');
        widest = std::max(widest, static_cast<int>(dc.GetTextExtent(rest.substr(0, end)).cx));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    dc.RestoreDC(saved);
    // What the cell keeps from a wide rectangle for other things than its
    // text; a cell is drawn one pixel narrower than its column (the grid
    // line), the focus cell two more within its frame.
    constexpr int kWide = 10000, kLineAndFrame = 3;
    CRect room(0, 0, kWide, height);
    room.DeflateRect(static_cast<int>(cell.GetMargin()), 0);
    cell.GetTextArea(&room);
    return widest + (kWide - room.Width()) + kLineAndFrame;
}

// The width the header strip's title of a group needs, in the font of the
// grid's first cell of the group's first column, with a cell's margins.
int widthOfTitle(CGridCtrl& grid, CDC& dc, int column, const std::string& title) {
    CGridCellBase* cell = grid.GetRowCount() > 0 ? grid.GetCellObject(0, column) : nullptr;
    const int saved = dc.SaveDC();
    if (CFont* font = cell ? cell->GetFontObject() : nullptr) dc.SelectObject(font);
    const int wide = static_cast<int>(dc.GetTextExtent(title).cx);
    dc.RestoreDC(saved);
    constexpr int kLineAndFrame = 3;
    return wide + 2 * static_cast<int>(cell ? cell->GetMargin() : 0) + kLineAndFrame;
}

// Widens every column narrower than the widest text of its cells (values
// with their unit as the print format writes them, and the titles), and a
// group of the header strip narrower than its title, taking the width from
// columns with room beyond their own texts; false where every text fits as
// the columns stand.
bool fitColumnsToTexts(CGridCtrl& grid, CDC& dc, const std::vector<std::string>* stripTitles) {
    const int columns = grid.GetColumnCount();
    std::vector<int> need(static_cast<std::size_t>(columns), 0), width(static_cast<std::size_t>(columns), 0);
    for (int c = 0; c < columns; ++c) {
        width[static_cast<std::size_t>(c)] = grid.GetColumnWidth(c);
        if (width[static_cast<std::size_t>(c)] <= 0) continue;
        for (int r = 0; r < grid.GetRowCount(); ++r)
            // A rich-text cell shows its text in a window of its own.
            if (CGridCellBase* cell = grid.GetCellObject(r, c);
                cell && grid.GetRowHeight(r) > 0 && !dynamic_cast<CQVIGridCellRich*>(cell))
                need[static_cast<std::size_t>(c)] =
                    std::max(need[static_cast<std::size_t>(c)], widthOfText(*cell, dc, grid.GetRowHeight(r)));
    }
    // A strip title starts a group that its untitled neighbours on the right
    // widen (as the strip is laid out); a group its title does not fit keeps
    // its columns and its first column takes what the title lacks.
    if (stripTitles) {
        const int titled = std::min(columns, static_cast<int>(stripTitles->size()));
        for (int c0 = 0; c0 < titled;) {
            int c1 = c0 + 1;
            while (c1 < titled && (*stripTitles)[static_cast<std::size_t>(c1)].empty()) ++c1;
            const std::string& title = (*stripTitles)[static_cast<std::size_t>(c0)];
            int group = 0;
            for (int c = c0; c < c1; ++c) group += std::max(0, width[static_cast<std::size_t>(c)]);
            if (!title.empty() && width[static_cast<std::size_t>(c0)] > 0) {
                const int wanted = widthOfTitle(grid, dc, c0, title);
                if (wanted > group) {
                    for (int c = c0; c < c1; ++c)
                        need[static_cast<std::size_t>(c)] =
                            std::max(need[static_cast<std::size_t>(c)], width[static_cast<std::size_t>(c)]);
                    need[static_cast<std::size_t>(c0)] += wanted - group;
                }
            }
            c0 = c1;
        }
    }
    int lacking = 0;
    for (int c = 0; c < columns; ++c)
        if (width[static_cast<std::size_t>(c)] > 0)
            lacking += std::max(0, need[static_cast<std::size_t>(c)] - width[static_cast<std::size_t>(c)]);
    if (lacking == 0) return false;
    // What the narrow columns lack is taken from the room the others have
    // beyond their own texts, in proportion to it; where that is not enough
    // the grid grows wider than its window (and scrolls) rather than cut a value.
    int spare = 0;
    for (int c = 0; c < columns; ++c)
        if (width[static_cast<std::size_t>(c)] > 0)
            spare += std::max(0, width[static_cast<std::size_t>(c)] - need[static_cast<std::size_t>(c)]);
    const int taken = std::min(lacking, spare);
    int left = taken;
    int lastGiver = -1;
    for (int c = 0; c < columns; ++c) {
        const std::size_t i = static_cast<std::size_t>(c);
        if (width[i] <= 0) continue;
        if (need[i] > width[i]) {
            width[i] = need[i];
        } else if (width[i] > need[i] && spare > 0) {
            const int give = static_cast<int>(static_cast<long long>(width[i] - need[i]) * taken / spare);
            width[i] -= give;
            left -= give;
            lastGiver = c;
        }
    }
    // The rounding's rest from the last column that gave, within its room.
    if (lastGiver >= 0 && left > 0) {
        const std::size_t i = static_cast<std::size_t>(lastGiver);
        const int more = std::min(left, width[i] - need[i]);
        width[i] -= more;
    }
    for (int c = 0; c < columns; ++c)
        if (width[static_cast<std::size_t>(c)] > 0) grid.SetColumnWidth(c, width[static_cast<std::size_t>(c)]);
    return true;
}

}  // namespace

void CQVIGridCtrl::OnDraw(CDC* dc) {
    for (const auto& [key, info] : m_cellInfo) {
        if (info->type != kRich || IsFixedCell(info->row, info->col)) continue;
        qvicells::DestroyRichWindow(GetCellObject(info->row, info->col));
    }
    // A value or title wider than its column (a value typed or read since
    // the columns were laid out) widens the column before it is drawn.
    if (dc && m_bInitialised && fitColumnsToTexts(*this, *dc, m_bHeaderStrip ? &m_columnTitles : nullptr) &&
        m_bHeaderStrip)
        LayoutHeaderStrip();
    CGridCtrl::OnDraw(dc);
}

// --- context menus -----------------------------------------------------------------------------------

void CQVIGridCtrl::AddMenuItem(int minRow, int minCol, int maxRow, int maxCol, const char* path, int id,
                               BOOL checked) {
    m_menuItems.push_back({minRow, minCol, maxRow, maxCol, path ? path : "", id, checked});
}

void CQVIGridCtrl::AddMenuItem(const char* path, int id, BOOL checked) {
    AddMenuItem(0, 0, kWholeGrid, kWholeGrid, path, id, checked);
}

void CQVIGridCtrl::SetDefaultRowMenu() { SetDefaultRowMenu(-1); }

void CQVIGridCtrl::SetDefaultRowMenu(int lastCol) {
    static const char* const texts[] = {"Zeile löschen", "Zeile kopieren", "Zeile einfügen", "Zeile duplizieren",
                                        "Leerzeile einfügen"};
    RemoveAllMenuItems();
    const int maxCol = lastCol < 0 ? m_nCols : lastCol;
    for (int i = 0; i < 5; ++i) AddMenuItem(1, 0, m_nRows - 1, maxCol, texts[i], kDeleteRow + i, FALSE);
}

void CQVIGridCtrl::OnRButtonUp(UINT flags, CPoint point) {
    const CCellID cell = HitTestCell(point, TRUE);
    if (!IsValidCell(cell)) return;
    CMenuCreator menu;
    int maxId = 0;
    bool any = false;
    for (const menuItem& item : m_menuItems) {
        if (cell.row < item.minRow || cell.row > item.maxRow || cell.column < item.minCol ||
            cell.column > item.maxCol)
            continue;
        const BOOL separator = item.path.find("Separator") != std::string::npos ? TRUE : FALSE;
        menu.AddItem(item.path.c_str(), item.id, separator, item.checked);
        maxId = std::max(maxId, item.id);
        any = true;
    }
    m_variableCommands.clear();
    const cellInfo* info = FindInfo(cell.row, cell.column);
    if (info && info->type == kCDouble && info->value && info->value->m_parser) {
        std::vector<std::string> display, names;
        info->value->m_parser->GetVariableList(display, names);
        if (!display.empty() && any) menu.AddItem("Seperator1", -1, TRUE, FALSE);
        for (size_t i = 0; i < display.size() && i < names.size(); ++i) {
            const int id = maxId + 1 + static_cast<int>(i);
            menu.AddItem(display[i].c_str(), id, FALSE, FALSE);
            m_variableCommands[id] = names[i];
            any = true;
        }
    }
    if (!any) return;
    CPoint screen = point;
    ClientToScreen(&screen);
    HighlightRow(cell.row);
    InvalidateAll(TRUE);
    const int chosen = menu.TrackMenu(screen.x, screen.y, GetSafeHwnd());
    if (chosen == 0) return;
    const auto variable = m_variableCommands.find(chosen);
    if (variable != m_variableCommands.end()) {
        const std::string name = variable->second;
        if (IsCellEditing(cell.row, cell.column)) StopEditing();
        CDouble cd = GetCellCDouble(cell.row, cell.column);
        std::string text = cd.GetText();
        if (!text.empty() && std::string("+-*/(").find(text.back()) != std::string::npos)
            text += name;
        else
            text = name;
        cd.SetText(text.c_str());
        SetCellCDouble(cell.row, cell.column, cd);
        OnCellChanged(cell.row, cell.column, kCDouble);
        if (!IsCellEditing(cell.row, cell.column)) OnEditCell(cell.row, cell.column, CPoint(-1, -1), 1);
        return;
    }
    m_bClickInProgress = 1;
    CGridCtrl::OnRButtonUp(flags, point);
    m_bClickInProgress = 0;
    OnMenuCommand(cell.row, cell.column, chosen);
}

// --- mouse and window --------------------------------------------------------------------------------

void CQVIGridCtrl::OnSize(UINT type, int cx, int cy) { CGridCtrl::OnSize(type, cx, cy); }

void CQVIGridCtrl::OnLButtonUp(UINT flags, CPoint point) {
    const CCellID cell = HitTestCell(point, TRUE);
    m_bClickInProgress = 1;
    CGridCtrl::OnLButtonUp(flags, point);
    m_bClickInProgress = 0;
    if (IsValidCell(cell)) OnCellClicked(cell.row, cell.column);
}

void CQVIGridCtrl::OnLButtonDown(UINT flags, CPoint point) {
    m_bClickInProgress = 1;
    const CCellID focus = CGridCtrl::GetFocusCell();
    CWnd* focusWnd = CWnd::GetFocus();
    m_bClickEndsEdit = focusWnd && IsChild(focusWnd) && IsValidCell(focus) && IsCellEditing(focus.row, focus.column);
    CGridCtrl::OnLButtonDown(flags, point);
    m_bClickEndsEdit = 0;
    m_bClickInProgress = 0;
}

void CQVIGridCtrl::OnRButtonDown(UINT flags, CPoint point) {
    m_bClickInProgress = 1;
    CGridCtrl::OnRButtonDown(flags, point);
    m_bClickInProgress = 0;
}

void CQVIGridCtrl::OnShowWindow(BOOL show, UINT status) {
    CGridCtrl::OnShowWindow(show, status);
    if (m_bHeaderStrip && m_header.GetSafeHwnd()) m_header.ShowWindow(show ? SW_SHOW : SW_HIDE);
}
