// The combo-box cell: its drop-down button, the in-place list it opens and
// the options it offers.
#include "grid/CGridCellCombo.h"

#include "grid/CGridCtrl.h"
#include "grid/CInPlaceList.h"

// Draws and measures a text cell with a drop-down button and hands its editing to a CInPlaceList.
// BeginEditing keeps the list in m_editor, and later calls reach it again by a checked cast that
// yields null when there is no list. While the cell is being edited, DrawCell leaves out both the
// button and the text.
IMPLEMENT_DYNCREATE(CGridCellCombo, CGridCell)

CGridCellCombo::CGridCellCombo() = default;
CGridCellCombo::~CGridCellCombo() = default;

int CGridCellCombo::GetOptions(std::vector<std::string>& options) const {
    options = m_options;
    return static_cast<int>(options.size());
}

CWnd* CGridCellCombo::GetEditorWindow() const {
    auto* list = dynamic_cast<CInPlaceList*>(m_editor);
    // Only the two type bits count: CBS_DROPDOWNLIST | CBS_SORT is 0x103, and masked with 0x3
    // gives 3, the pick-only type.
    if (!list || (m_style & 0x3) == CBS_DROPDOWNLIST) return nullptr;
    return &list->GetEditPart();
}

BOOL CGridCellCombo::DrawCell(CDC* dc, int row, int column, CRect rect, BOOL erase) {
    if (m_grid && dc && m_grid->CanEditCell(row, column) && !IsEditing()) {
        const int w = ::GetSystemMetrics(SM_CXVSCROLL);
        const int h = ::GetSystemMetrics(SM_CYHSCROLL);
        if (h < rect.Width() && h < rect.Height()) {
            CRect button(rect.right - w, rect.top, rect.right, rect.top + h);
            dc->DrawFrameControl(&button, DFC_SCROLL, DFCS_SCROLLDOWN);
            // Narrows the text to end where the button begins: right edge 180 and w 17 leave the
            // text up to 163.
            rect.right -= w;
        }
    }
    if (!IsEditing()) return CGridCell::DrawCell(dc, row, column, rect, erase);
    // While the list is open only the list shows the text.
    const std::string text = m_text;
    // The base class draws the cell as usual but finds m_text empty; the copy must go back
    // afterwards, as m_text is the cell's real content.
    m_text.clear();
    const BOOL result = CGridCell::DrawCell(dc, row, column, rect, erase);
    m_text = text;
    return result;
}

CSize CGridCellCombo::MeasureCell(CDC* dc) {
    const CSize size = CGridCell::MeasureCell(dc);
    return CSize(size.cx + ::GetSystemMetrics(SM_CXVSCROLL), size.cy + ::GetSystemMetrics(SM_CYHSCROLL));
}

BOOL CGridCellCombo::BeginEditing(int row, int column, CRect rect, CPoint, UINT controlId, UINT character) {
    m_editing = TRUE;
    if (!m_grid) return TRUE;
    try {
        m_editor = new CInPlaceList(m_grid, rect, m_style, controlId, row, column, GetTextColour(), GetBackColour(),
                                   m_options, GetText(), character);
    } catch (const std::bad_alloc&) {
        m_editor = nullptr;  // the cell stays editing without an editor
    }
    return TRUE;
}

void CGridCellCombo::FinishEditing() {
    if (auto* list = dynamic_cast<CInPlaceList*>(m_editor)) list->EndEditing();
}
