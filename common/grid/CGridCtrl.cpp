// The grid control's life: construction with its defaults, the window class
// and the window, the messages it answers (paint, system colours, fonts,
// commands), notifications to the parent, and the virtual operations whose
// work lies with the grid's input, clipboard and printing.
#include "grid/CGridCtrl.h"

#include "grid/CMemDC.h"
#include "lingora/lingora.h"
#include "win/CPaintDC.h"
#include "win/Clipboard.h"
#include "win/msgbox.h"

// Sets up a grid with four default cells, one per family of ordinary and fixed cells, and ties it
// to its window, fonts and system colours. The constructor prepares the window class and the
// structure; Create then makes the window and gives rows and columns their sizes. Messages arrive
// through OnWndMsg and commands through OnCmdMsg, which pass on what they do not handle. Painting
// ends in the virtual OnDraw, and events leave through SendNotification as WM_NOTIFY.
IMPLEMENT_DYNCREATE(CGridCtrl, CWnd)

namespace {

constexpr const char* kGridClassName = "MFCGridCtrl";

// Looks a message up under the grid's fixed context. The source text itself is passed for the
// lookup, so rewording a literal at a call also changes what is looked up.
std::string Translate(std::string_view text) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "GridCtrl", text);
}

// Set while a grid links its title tip (one per library).
bool g_linkingTitleTip = false;

}  // namespace

CGridCtrl::CGridCtrl(int rows, int columns, int fixedRows, int fixedColumns)
    : m_backgroundColour(::GetSysColor(COLOR_3DFACE)),
      m_windowTextColour(::GetSysColor(COLOR_WINDOWTEXT)),
      m_windowColour(::GetSysColor(COLOR_WINDOW)),
      m_buttonFaceColour(::GetSysColor(COLOR_3DFACE)) {
    // Registered here as well as in Create, so that the class also exists for a window that is
    // made without this class's Create, as from a dialog template. The result is ignored here;
    // Create checks it.
    RegisterGridClass();
    // OLE is started only if it is not running yet. A failure shows a message and construction
    // goes on.
    if (!win::OleStarted() && !AfxOleInit())
        AfxMessageBox(Translate("OLE initialization failed. Make sure that the OLE libraries are the correct version"),
                      MB_OK);
    m_wheelScrollLines = ReadWheelScrollLines();

    CGridDefaultCell* defaults[] = {&m_cellDefault, &m_cellFixedColumnDefault, &m_cellFixedRowDefault,
                                    &m_cellFixedRowColumnDefault};
    for (CGridDefaultCell* cell : defaults) {
        // Each default cell gets its grid and its starting colours before SetRows and SetColumns
        // run. Only the ordinary family takes the window colour; the three fixed families take the
        // button face.
        cell->SetGrid(this);
        cell->SetTextColour(m_windowTextColour);
        cell->SetBackColour(cell == &m_cellDefault ? m_windowColour : m_buttonFaceColour);
    }

    SetRows(rows);
    SetColumns(columns);
    SetFixedRows(fixedRows);
    SetFixedColumns(fixedColumns);
    // The grid starts with nothing selected, whatever the structure calls above did to the two
    // maps.
    m_selection.clear();
    m_rememberedSelection.clear();
}

CGridCtrl::~CGridCtrl() {
    // Must come before RemoveAll, because removing cells can end an open editor.
    m_destroying = TRUE;  // an editor that ends meanwhile finds no grid to report to
    RemoveAll();
    m_titleTip.DestroyWindow();
    DestroyWindow();
}

// --- window -----------------------------------------------------------------------------------

BOOL CGridCtrl::RegisterGridClass() {
    WNDCLASS wc;
    const HINSTANCE instance = AfxGetResourceHandle();
    // An existing registration counts as success, which makes repeated calls harmless: each grid
    // calls this in its constructor and again in Create.
    if (::GetClassInfo(instance, kGridClassName, &wc)) return TRUE;
    wc = WNDCLASS{};
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = ::DefWindowProc;
    wc.hInstance = instance;
    wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    // Windows takes a system colour index plus one in place of a brush handle; the one keeps index
    // 0 apart from a null brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_3DFACE + 1));
    wc.lpszClassName = kGridClassName;
    return ::RegisterClass(&wc);
}

BOOL CGridCtrl::Create(const RECT& rect, CWnd* parent, UINT id, DWORD style) {
    if (!RegisterGridClass()) return FALSE;
    if (!CWnd::Create(kGridClassName, nullptr, style, rect, parent, id)) return FALSE;
    try {
        // assign replaces the whole vector, so heights and widths set before Create do not last.
        // With 4 rows and a default height of 20 the result is four entries of 20.
        m_rowHeights.assign(static_cast<std::size_t>(m_rows), static_cast<UINT>(m_cellDefault.GetDefaultHeight()));
        m_columnWidths.assign(static_cast<std::size_t>(m_columns),
                              static_cast<UINT>(m_cellDefault.GetDefaultWidth()));
    } catch (const std::bad_alloc&) {
        AfxMessageBox(Translate("Nicht genügend Arbeitsspeicher."), MB_OK | MB_ICONSTOP);
        return FALSE;
    }
    // Comes after the sizes are filled, since the scroll ranges are worked out from them.
    UpdateScrollBars();
    return TRUE;
}

void CGridCtrl::PreSubclassWindow() {
    CWnd::PreSubclassWindow();
    // This runs when a window is attached to the object, so the tip is linked both for a created
    // window and for a subclassed one.
    LinkTitleTip();
}

void CGridCtrl::LinkTitleTip() {
    // Returns at once when linking the tip leads back here, which ends the recursion. The flag is
    // shared by all grids, not kept per grid.
    if (g_linkingTitleTip) return;
    g_linkingTitleTip = true;
    m_titleTip.SetParentWnd(this);
    g_linkingTitleTip = false;
}

// --- messages ---------------------------------------------------------------------------------

void CGridCtrl::OnPaint() {
    CPaintDC dc(this);
    if (m_doubleBuffer) {
        // Built on dc and local to this branch, so it is destroyed before dc is.
        CMemDC memory(&dc);
        OnDraw(&memory);
    } else {
        OnDraw(&dc);
    }
}

// TRUE tells Windows that erasing is done, so the old picture stays until OnDraw covers it and the
// window does not flicker.
BOOL CGridCtrl::OnEraseBkgnd(CDC*) { return TRUE; }  // OnDraw paints the background

void CGridCtrl::OnSysColorChange() {
    CWnd::OnSysColorChange();
    const COLORREF windowText = ::GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF window = ::GetSysColor(COLOR_WINDOW);
    const COLORREF buttonFace = ::GetSysColor(COLOR_3DFACE);
    CGridDefaultCell* defaults[] = {&m_cellDefault, &m_cellFixedColumnDefault, &m_cellFixedRowDefault,
                                    &m_cellFixedRowColumnDefault};
    for (CGridDefaultCell* cell : defaults) {
        // The members still hold the previous system colours here. A default cell that matches one
        // follows the system; one with a colour of its own, say red text, matches none and keeps
        // it.
        if (cell->GetTextColour() == m_windowTextColour) cell->SetTextColour(windowText);
        if (cell->GetBackColour() == m_windowColour)
            cell->SetBackColour(window);
        else if (cell->GetBackColour() == m_buttonFaceColour)
            cell->SetBackColour(buttonFace);  // the headers follow the button face
    }
    m_backgroundColour = buttonFace;
    // The remembered colours change only after the loop; set earlier, they would no longer match
    // the cells' old colours and the cells would not follow.
    m_windowTextColour = windowText;
    m_windowColour = window;
    m_buttonFaceColour = buttonFace;
}

LRESULT CGridCtrl::OnSetFont(WPARAM font, LPARAM) {
    const LRESULT result = Default();
    LOGFONT lf;
    // GetObject returns the number of bytes it stored, so a null handle or one that is no font
    // fails the test and the cells keep their fonts.
    if (::GetObject(reinterpret_cast<HGDIOBJ>(font), sizeof lf, &lf) == sizeof lf) {
        m_cellDefault.SetFont(&lf);
        m_cellFixedColumnDefault.SetFont(&lf);
        m_cellFixedRowDefault.SetFont(&lf);
        m_cellFixedRowColumnDefault.SetFont(&lf);
        Invalidate();
    }
    return result;
}

LRESULT CGridCtrl::OnGetFont() {
    // The ordinary default cell answers for the whole grid; OnSetFont gives all four families the
    // same font, but they can be changed one by one later.
    CFont* font = m_cellDefault.GetFontObject();
    return font ? reinterpret_cast<LRESULT>(font->GetSafeHandle()) : 0;
}

BOOL CGridCtrl::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    switch (message) {
        // TRUE ends the handling here, and the sender receives what was put in *result.
        case WM_SETFONT: *result = OnSetFont(wParam, lParam); return TRUE;
        case WM_GETFONT: *result = OnGetFont(); return TRUE;
        case WM_IME_CHAR: *result = OnImeChar(wParam); return TRUE;
        default: return CWnd::OnWndMsg(message, wParam, lParam, result);
    }
}

BOOL CGridCtrl::OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) {
    // Each command goes to a virtual method, so a derived grid changes it by overriding that
    // method. TRUE stops the routing; an unknown id falls through to CWnd.
    if (code == CN_COMMAND) {
        switch (id) {
            case ID_EDIT_SELECT_ALL: OnEditSelectAll(); return TRUE;
            case ID_EDIT_COPY: OnEditCopy(); return TRUE;
            case ID_EDIT_CUT: OnEditCut(); return TRUE;
            case ID_EDIT_PASTE: OnEditPaste(); return TRUE;
            default: break;
        }
    } else if (code == CN_UPDATE_COMMAND_UI && extra) {
        auto* ui = static_cast<CCmdUI*>(extra);
        switch (id) {
            case ID_EDIT_SELECT_ALL: ui->Enable(m_selectionEnabled); return TRUE;
            case ID_EDIT_COPY: ui->Enable(GetSelectedCount() > 0); return TRUE;
            case ID_EDIT_CUT: ui->Enable(m_editable && GetSelectedCount() > 0); return TRUE;
            case ID_EDIT_PASTE:
                // The position is checked first, so CanEditCell is asked only about a cell that
                // exists. Only CF_TEXT on the clipboard enables the command.
                ui->Enable(IsValidCell(m_focusCell) && CanEditCell(m_focusCell) && ::IsClipboardFormatAvailable(CF_TEXT));
                return TRUE;
            default: break;
        }
    }
    return CWnd::OnCmdMsg(id, code, extra, handlerInfo);
}

// --- notifications ------------------------------------------------------------------------------

LRESULT CGridCtrl::SendNotification(int row, int column, int code) {
    // Without a window nothing is sent and the answer is 0, the same value a parent gives when it
    // does not handle the message.
    if (!m_hWnd) return 0;
    GridCellNotify notify;
    notify.hdr.hwndFrom = m_hWnd;
    notify.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    notify.hdr.code = static_cast<UINT>(code);
    notify.row = row;
    notify.column = column;
    CWnd* target = GetOwner();
    if (!target) target = GetParent();
    if (!target || !target->m_hWnd) return 0;
    // SendMessage returns only after the target has answered, so the record can live on the stack;
    // a receiver must copy what it wants to keep.
    return target->SendMessage(WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify));
}

void CGridCtrl::MarkSortColumn(int column) {
    // Both headings need repainting: moving the mark from column 2 to 5 invalidates (0, 2) and (0,
    // 5), while -1 invalidates only the old one.
    if (m_sortColumn >= 0) InvalidateCell(0, m_sortColumn);
    m_sortColumn = column;
    if (column >= 0) InvalidateCell(0, column);
}

// --- virtual operations -------------------------------------------------------------------------

void CGridCtrl::ClearSelectedText() {}
COleDataSource* CGridCtrl::CreateSelectionData() { return nullptr; }
BOOL CGridCtrl::PasteText(int, int, COleDataObject*, BOOL) { return FALSE; }
void CGridCtrl::OnBeginDrag() {}
DROPEFFECT CGridCtrl::OnDragEnter(COleDataObject*, DWORD, CPoint) { return DROPEFFECT_NONE; }
DROPEFFECT CGridCtrl::OnDragOver(COleDataObject*, DWORD, CPoint) { return DROPEFFECT_NONE; }
void CGridCtrl::OnDragLeave() {}
BOOL CGridCtrl::OnDrop(COleDataObject*, DROPEFFECT, CPoint) { return FALSE; }
void CGridCtrl::OnEditCut() {}
void CGridCtrl::OnEditCopy() {}
void CGridCtrl::OnEditPaste() {}

void CGridCtrl::OnEditSelectAll() {
    // The two notices can name different cells: the first carries the cell of the last left click,
    // the second the focus cell as it stands after SelectAll.
    SendNotification(m_leftClickCell.row, m_leftClickCell.column, grid::kSelectionChanging);
    SelectAll();
    SendNotification(m_focusCell.row, m_focusCell.column, grid::kSelectionChanged);
}

void CGridCtrl::OnBeginPrinting(CDC*, CPrintInfo*) {}
void CGridCtrl::OnPrint(CDC*, CPrintInfo*) {}
void CGridCtrl::OnEndPrinting(CDC*, CPrintInfo*) {}
void CGridCtrl::PrintRowCells(int, int, int&, CRect&, CDC*, BOOL&) {}
void CGridCtrl::PrintFixedRows(CDC*, CPrintInfo*) {}
void CGridCtrl::PrintPageHeader(CDC*, CPrintInfo*) {}
void CGridCtrl::PrintPageFooter(CDC*, CPrintInfo*) {}
void CGridCtrl::PrintFixedColumns(CDC*, CPrintInfo*) {}
CImageList* CGridCtrl::MakeDragImage(POINT*) { return nullptr; }
void CGridCtrl::OnCheckChanged(int, int) {}
void CGridCtrl::OnComboSelChanged(int, int, int) {}
void CGridCtrl::OnButtonClicked(int, int) {}
void CGridCtrl::OnCellSelected(int, int) {}
void CGridCtrl::OnCellKeyDown(int, int, UINT) {}
const char* CGridCtrl::GetCellToolTip(int, int) { return ""; }

BOOL CGridCtrl::AcceptEditAt(int row, int column, const char* text) {
    CGridCellBase* cell = GetCellObject(row, column);
    // An empty slot has nothing that could refuse the text, so it counts as accepted.
    return cell ? cell->AcceptEditText(text) : TRUE;
}

void CGridCtrl::StopEditing() {
    if (!IsValidCell(m_focusCell)) return;
    // The virtual call lets each cell class end its own editor; a combo cell passes it on to its
    // open list and does nothing without one.
    if (CGridCellBase* cell = GetCellObject(m_focusCell.row, m_focusCell.column)) cell->FinishEditing();
}

BOOL CGridCtrl::OnTabOut(int, int, BOOL) { return TRUE; }
