// What every cell shares: drawing on the screen and on a printer,
// measuring, the text area, copying and the notification to the parent.
#include "grid/CGridCellBase.h"

#include <algorithm>
#include <string_view>

#include "grid/CGridCtrl.h"
#include "grid/CGridDefaultCell.h"

// Drawing, printing and measuring read the cell through virtual getters, so a derived cell changes
// the outcome by overriding those instead of the drawing itself. Values a cell leaves open come
// from the default cell, which the grid picks by the fixed-row and fixed-column state bits;
// without a grid nothing is drawn. DrawCell narrows one rectangle step by step, through
// background, header border, margin, image and sort mark, and the text gets what is left. Both
// drawing methods do their checks before SaveDC, and everything after it must run on to RestoreDC.
IMPLEMENT_DYNAMIC(CGridCellBase, CObject)

namespace {

// Text turned by a quarter turn (escapement in tenths of a degree).
bool IsTurned(const LOGFONT* font) { return font && (font->lfEscapement == 900 || font->lfEscapement == -900); }

// FillRect leaves out the right column and bottom row, so callers widen the rectangle by one pixel
// first: 0 to 20 fills pixels 0 to 19, 0 to 21 fills pixel 20 too. If the brush cannot be made,
// the old background stays.
void Fill(CDC* dc, const CRect& rect, COLORREF colour) {
    CBrush brush;
    if (brush.CreateSolidBrush(colour)) dc->FillRect(&rect, &brush);
}

// The raised border of a header cell: top and left lines light, right and
// bottom lines dark, one pixel each, drawn from the right-top corner.
void DrawRaisedBorder(CDC* dc, const CRect& rect) {
    CPen light(PS_SOLID, 1, ::GetSysColor(COLOR_3DHIGHLIGHT));
    CPen dark(PS_SOLID, 1, ::GetSysColor(COLOR_3DDKSHADOW));
    CPen* old = dc->SelectObject(&light);
    dc->MoveTo(rect.right, rect.top);
    dc->LineTo(rect.left, rect.top);
    dc->LineTo(rect.left, rect.bottom);
    dc->SelectObject(&dark);
    // Starting again from the right-top corner makes that shared pixel dark.
    dc->MoveTo(rect.right, rect.top);
    dc->LineTo(rect.right, rect.bottom);
    dc->LineTo(rect.left, rect.bottom);
    // The old pen must go back before the two local pens are destroyed, since GDI does not delete
    // a pen that is still selected.
    dc->SelectObject(old);
}

// The sort mark: a triangle of the size, pointing up for an ascending sort,
// drawn light one pixel off and then in the shadow colour.
void DrawSortMark(CDC* dc, int left, int top, int size, bool ascending) {
    const int half = size / 2;
    // Polyline does not close a figure, so the first point is repeated as the fourth. With size 9
    // the tip lies at left + 4.
    const POINT up[] = {{left, top + size}, {left + half, top}, {left + size, top + size}, {left, top + size}};
    const POINT down[] = {{left, top}, {left + half, top + size}, {left + size, top}, {left, top}};
    const POINT* points = ascending ? up : down;
    CPen light(PS_SOLID, 1, ::GetSysColor(COLOR_3DHIGHLIGHT));
    CPen shadow(PS_SOLID, 1, ::GetSysColor(COLOR_3DSHADOW));
    CPen* old = dc->SelectObject(&light);
    POINT offset[4];
    for (int i = 0; i < 4; ++i) offset[i] = POINT{points[i].x + 1, points[i].y + 1};
    dc->Polyline(offset, 4);
    dc->SelectObject(&shadow);
    dc->Polyline(points, 4);
    dc->SelectObject(old);
}

// A size of (0, 0) means "no image" to the callers: a missing grid or list, a negative index and a
// failed lookup all end there, so a width above 0 also proves that the image list exists.
CSize ImageSize(CGridCtrl* grid, int image) {
    CImageList* list = grid ? grid->GetImageList() : nullptr;
    IMAGEINFO info;
    if (!list || image < 0 || !list->GetImageInfo(image, &info)) return CSize(0, 0);
    return CSize(info.rcImage.right - info.rcImage.left, info.rcImage.bottom - info.rcImage.top);
}

}  // namespace

CGridCellBase::CGridCellBase() = default;
CGridCellBase::~CGridCellBase() = default;

CGridCellBase& CGridCellBase::operator=(const CGridCellBase& other) {
    if (this != &other) CopyFrom(other);
    return *this;
}

void CGridCellBase::SetState(UINT state) { m_state = state; }
UINT CGridCellBase::GetState() const { return m_state; }
const char* CGridCellBase::GetTitleTipText() const { return GetText(); }

CGridDefaultCell* CGridCellBase::GetDefaultCell() const {
    CGridCtrl* grid = GetGrid();
    return grid ? grid->GetDefaultCell(IsFixedRow(), IsFixedColumn()) : nullptr;
}

// Format and margin are read as effective values: a source at -1 whose default cell has margin 3
// gives the copy a margin of 3 of its own, which no longer follows the default cell. Colours are
// copied raw, so CLR_DEFAULT keeps following it.
void CGridCellBase::CopyFrom(const CGridCellBase& cell) {
    if (&cell == this) return;
    SetGrid(cell.GetGrid());
    SetText(cell.GetText());
    SetImage(cell.GetImage());
    SetData(cell.GetData());
    SetState(cell.GetState());
    SetFormat(cell.GetFormat());
    SetTextColour(cell.GetTextColour());
    SetBackColour(cell.GetBackColour());
    // GetFont would hand over the default cell's font as if it were the cell's own; null keeps the
    // copy on the family's font.
    SetFont(cell.UsesDefaultFont() ? nullptr : cell.GetFont());
    SetMargin(cell.GetMargin());
}

void CGridCellBase::ResetToDefaults() { m_state = 0; }

BOOL CGridCellBase::DrawCell(CDC* dc, int row, int column, CRect rect, BOOL erase) {
    CGridCtrl* grid = GetGrid();
    if (!grid || !dc || rect.IsRectEmpty()) return FALSE;
    CGridDefaultCell* def = GetDefaultCell();
    if (!def) return FALSE;

    // Undone by RestoreDC at the end, which also takes out the font and colours selected in
    // between. A return added between the two would leave them in the caller's context.
    const int saved = dc->SaveDC();
    dc->SetBkMode(TRANSPARENT);

    // Colours: the cell's own, else its family's. A colour of its own is
    // always filled in.
    COLORREF text = GetTextColour() == CLR_DEFAULT ? def->GetTextColour() : GetTextColour();
    COLORREF back = def->GetBackColour();
    if (GetBackColour() != CLR_DEFAULT) {
        back = GetBackColour();
        erase = TRUE;
    }
    const bool lines = grid->GetLineMode() != grid::kLinesNone;

    if (IsFocused() || IsDropHighlighted()) {
        if (IsSelected()) {
            back = ::GetSysColor(COLOR_HIGHLIGHT);
            text = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
            erase = TRUE;
        }
        // Covers the grid line pixels as well. From 0 to 20, the right edge goes to 21 for the
        // fill; with lines it returns to 20 before the frame and then shrinks by 1, without lines
        // the frame is drawn at 21 and it shrinks by 2. Both ways end at 19, inside the frame.
        rect.right++, rect.bottom++;
        if (erase) Fill(dc, rect, back);
        if (lines) rect.right--, rect.bottom--;
        if (grid->IsFocusFrame()) {
            CBrush frame;
            if (frame.CreateSolidBrush(text)) dc->FrameRect(&rect, &frame);
        }
        dc->SetTextColor(text);
        const int shrink = lines ? 1 : 2;
        rect.top++;
        rect.right -= shrink, rect.bottom -= shrink;
    } else if (IsSelected()) {
        // A selected cell is filled whatever erase says.
        rect.right++, rect.bottom++;
        Fill(dc, rect, ::GetSysColor(COLOR_HIGHLIGHT));
        rect.right--, rect.bottom--;
        dc->SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT));
    } else {
        if (erase) {
            rect.right++, rect.bottom++;
            Fill(dc, rect, back);
            rect.right--, rect.bottom--;
        }
        dc->SetTextColor(text);
    }

    // Headers: pressed in the focus cell's row and column, raised elsewhere.
    if (IsFixed() && lines) {
        const CCellID focus = grid->GetFocusCell();
        // With the focus at row 3, column 2, the fixed cells of row 3 and those of column 2 look
        // pressed.
        if (grid->IsHeaderHighlighting() && grid->IsValidCell(focus) && (focus.row == row || focus.column == column)) {
            // DrawEdge stays inside the right and bottom edges, unlike DrawRaisedBorder, which
            // draws on them; hence the extra pixel here.
            rect.right++, rect.bottom++;
            dc->DrawEdge(&rect, BDR_SUNKENINNER, BF_RECT);
            rect.DeflateRect(1, 1);
        } else {
            DrawRaisedBorder(dc, rect);
            rect.DeflateRect(1, 1);
        }
    }

    // While printing, the font already in the context stays. The choice must come before the sort
    // mark, whose size is measured with the selected font.
    if (!dc->IsPrinting())
        if (CFont* font = GetFontObject()) dc->SelectObject(font);

    const int margin = static_cast<int>(GetMargin());
    rect.DeflateRect(margin, 0);

    const CSize image = ImageSize(grid, GetImage());
    // The width test adds the margins back: a cell 20 wide with margin 3 has 14 left here but
    // still takes an image 20 wide. The rectangle does not move for the image; GetTextArea does
    // that below.
    if (image.cx > 0 && image.cx <= rect.Width() + 2 * margin && image.cy <= rect.Height() + 2 * margin)
        grid->GetImageList()->Draw(dc, GetImage(), rect.TopLeft(), ILD_NORMAL);

    if (row == 0 && column == grid->GetSortColumn()) {
        const bool turned = IsTurned(GetFont());
        int size = dc->GetTextExtent("M").cy - 4;
        // The mark is 4 pixels smaller than the text height or the rectangle, whichever is less:
        // 16 and 18 give min(12, 14) = 12. Upright text gives up that width, while turned text
        // keeps it and has the mark centred.
        size = std::min(size, static_cast<int>(rect.Height()) - 4);
        if (size > 0 && rect.left + size < rect.right + 2 * margin) {
            const int top = rect.bottom - size - 2;
            const int left = turned ? (rect.left + rect.right - size) / 2 : rect.right - size;
            DrawSortMark(dc, left, top, size, grid->IsSortAscending() != FALSE);
            if (!turned) rect.right -= size;
        }
    }

    // A virtual call, through which button and check-box cells reserve more room. DT_NOPREFIX then
    // shows an ampersand as itself.
    GetTextArea(&rect);
    dc->DrawText(GetText(), &rect, GetFormat() | DT_NOPREFIX);
    dc->RestoreDC(saved);
    return TRUE;
}

BOOL CGridCellBase::GetTextArea(CRect* rect) {
    const CSize image = ImageSize(GetGrid(), GetImage());
    // An image 16 wide with margin 3 moves the left edge by 19.
    if (rect && image.cx > 0) rect->left += static_cast<int>(GetMargin()) + image.cx;
    return TRUE;
}

BOOL CGridCellBase::GetTitleTipArea(CRect* rect) { return GetTextArea(rect); }

CSize CGridCellBase::MeasureText(const char* text, CDC* dc) {
    CGridCtrl* grid = GetGrid();
    CGridDefaultCell* def = GetDefaultCell();
    // Set only when the context was taken from the grid here; both ways out must then release it.
    // A caller's context is never released.
    CDC* own = nullptr;
    if (!dc && grid) dc = own = grid->GetDC();
    if (!text || !dc) {
        if (own) grid->ReleaseDC(own);
        return def ? CSize(def->GetDefaultWidth(), def->GetDefaultHeight()) : CSize(0, 0);
    }

    CFont* oldFont = nullptr;
    if (CFont* font = GetFontObject()) oldFont = dc->SelectObject(font);
    CSize size;
    const UINT format = GetFormat();
    if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE)) {
        // The widest line sets the width the text is broken to.
        int widest = 0;
        std::string_view rest(text);
        // At the last line find gives npos and substr takes the whole rest, so a text without a
        // line break, even an empty one, is measured once.
        for (;;) {
            const std::size_t end = rest.find('\n');
            widest = std::max(widest, static_cast<int>(dc->GetTextExtent(rest.substr(0, end)).cx));
            if (end == std::string_view::npos) break;
            rest.remove_prefix(end + 1);
        }
        // DT_CALCRECT draws nothing; it sets the rectangle to the size of the text broken at this
        // width.
        CRect r(0, 0, widest + 1, 0);
        dc->DrawText(text, &r, format | DT_CALCRECT);
        size = r.Size();
    } else {
        size = dc->GetTextExtent(text);
    }
    TEXTMETRIC metrics;
    if (dc->GetTextMetrics(&metrics)) size.cx += metrics.tmOverhang;
    // The context may be the caller's, so its font is put back.
    if (oldFont) dc->SelectObject(oldFont);
    if (own) grid->ReleaseDC(own);

    const int margin = static_cast<int>(GetMargin());
    // A quarter turn swaps the sides. Text of 50 by 12 with margin 3 needs 18 by 74 turned, and 62
    // by 18 upright.
    if (IsTurned(GetFont())) return CSize(size.cy + 2 * margin, size.cx + 8 * margin);
    return CSize(size.cx + 4 * margin, size.cy + 2 * margin);
}

CSize CGridCellBase::MeasureCell(CDC* dc) {
    CSize size = MeasureText(GetText(), dc);
    const CSize image = ImageSize(GetGrid(), GetImage());
    size.cx += image.cx;
    // The image stands beside the text, so widths add up but only the greater height counts: 62 by
    // 18 with an image of 16 by 20 gives 78 by 20.
    size.cy = std::max(size.cy, image.cy);
    return size;
}

BOOL CGridCellBase::BeginEditing(int, int, CRect, CPoint, UINT, UINT) { return FALSE; }
BOOL CGridCellBase::AcceptEditText(const char*) { return TRUE; }
void CGridCellBase::FinishEditing() {}
void CGridCellBase::EditingEnded() {}

// Focus, selection and sort mark are left out on paper. Unless the grid prints in colour, the text
// is black and no background is filled.
BOOL CGridCellBase::DrawForPrinting(CDC* dc, int, int, CRect rect) {
    CGridCtrl* grid = GetGrid();
    if (!grid || !dc || rect.IsRectEmpty()) return FALSE;
    CGridDefaultCell* def = GetDefaultCell();
    if (!def) return FALSE;

    const int saved = dc->SaveDC();
    dc->SetBkMode(TRANSPARENT);
    COLORREF text = RGB(0, 0, 0);
    if (grid->IsPrintInColour()) {
        COLORREF back = GetBackColour();
        // A header is filled even with its family's default colour; another cell only with a
        // colour that differs from it.
        if (IsFixed()) {
            if (back == CLR_DEFAULT) back = def->GetBackColour();
        } else if (back == def->GetBackColour()) {
            back = CLR_DEFAULT;  // the paper is the default background
        }
        text = GetTextColour() == CLR_DEFAULT ? def->GetTextColour() : GetTextColour();
        if (back != CLR_DEFAULT) {
            rect.right++, rect.bottom++;
            Fill(dc, rect, back);
            rect.right--, rect.bottom--;
        } else if (dc->GetDeviceCaps(NUMCOLORS) == 2) {
            // On black and white, a coloured text prints as its brightness.
            text = RGB(static_cast<int>(GetRValue(text) * 0.3), static_cast<int>(GetGValue(text) * 0.59),
                       static_cast<int>(GetBValue(text) * 0.11));
        }
    }
    dc->SetTextColor(text);
    if (CFont* font = GetFontObject()) dc->SelectObject(font);

    if (IsFixed() && grid->GetLineMode() != grid::kLinesNone) {
        DrawRaisedBorder(dc, rect);
        rect.DeflateRect(1, 1);
    }

    const int margin = static_cast<int>(GetMargin());
    rect.DeflateRect(margin, 0);
    const CSize image = ImageSize(grid, GetImage());
    if (image.cx > 0) {
        grid->GetImageList()->Draw(dc, GetImage(), rect.TopLeft(), ILD_NORMAL);
        // The same shift as in GetTextArea, but done in place, so overrides of that method have no
        // effect here.
        rect.left += image.cx + margin;
    }
    dc->DrawText(GetText(), &rect, GetFormat() | DT_NOPREFIX);
    dc->RestoreDC(saved);
    return TRUE;
}

BOOL CGridCellBase::SetCellCursor() {
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    return TRUE;
}

LRESULT CGridCellBase::NotifyParent(int row, int column, int code) {
    CGridCtrl* grid = GetGrid();
    return grid ? grid->SendNotification(row, column, code) : 0;
}
