// Printing the grid: the job, the page layout measured in characters of
// the printer font, the page header and footer, the fixed rows and columns
// repeated on every page, and the cells of each page.
#include <cstdio>
#include <memory>

#include "draw/Clock.h"
#include "grid/CGridCtrl.h"
#include "helpers/SmallHelpers.h"

namespace {

// The application title among the string resources.
constexpr UINT kAppTitleString = 0xE000;  // AFX_IDS_APP_TITLE

// Page ranges and selections are switched off because the page loop in PrintGrid runs from the
// first page to the last.
constexpr DWORD kPrintDialogFlags =
    PD_ALLPAGES | PD_USEDEVMODECOPIESANDCOLLATE | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION;  // 0x14000C

// a * b / c rounded to the nearest integer, as the system's MulDiv.
int MulDiv(int a, int b, int c) {
    // A zero divisor gives -1, the value the system function returns for it.
    if (c == 0) return -1;
    // The product is taken in 64 bits, so two large ints do not overflow before the division.
    const long long product = static_cast<long long>(a) * b;
    // Half the divisor is added in the direction of the quotient's sign, so halves round away from
    // zero: 7 * 1 / 2 gives (7 + 1) / 2 = 4, and -7 * 1 / 2 gives (-7 - 1) / 2 = -4.
    const long long half = (c > 0 ? c : -c) / 2;
    return static_cast<int>((product >= 0) == (c > 0) ? (product + (c > 0 ? half : -half)) / c
                                                      : (product - (c > 0 ? half : -half)) / c);
}

}  // namespace

// Climbs from the direct parent towards the top window and stops at the first one with a non-empty
// caption. The result is empty if no window on the way has one.
std::string CGridCtrl::NearestParentText() const {
    for (CWnd* w = GetParent(); w; w = w->GetParent()) {
        const std::string text = w->GetWindowText();
        if (!text.empty()) return text;
    }
    return {};
}

// A negative argument leaves that setting as it was, so a caller can change one value alone.
// Header, footer and gap count in text lines, the left and right margins in character widths.
// OnBeginPrinting turns them into page units, so changes must be made before the job starts.
void CGridCtrl::SetPrintLayout(int headerLines, int footerLines, int leftMargin, int rightMargin, int topMargin,
                               int bottomMargin, int gapLines) {
    if (headerLines >= 0) m_printHeaderLines = headerLines;
    if (footerLines >= 0) m_printFooterLines = footerLines;
    if (leftMargin >= 0) m_printLeftMargin = leftMargin;
    if (rightMargin >= 0) m_printRightMargin = rightMargin;
    if (topMargin >= 0) m_printTopMargin = topMargin;
    if (bottomMargin >= 0) m_printBottomMargin = bottomMargin;
    if (gapLines >= 0) m_printGap = gapLines;
}

// Each pointer may be null when the caller does not need that value.
void CGridCtrl::GetPrintLayout(int* headerLines, int* footerLines, int* leftMargin, int* rightMargin, int* topMargin,
                               int* bottomMargin, int* gapLines) const {
    if (headerLines) *headerLines = m_printHeaderLines;
    if (footerLines) *footerLines = m_printFooterLines;
    if (leftMargin) *leftMargin = m_printLeftMargin;
    if (rightMargin) *rightMargin = m_printRightMargin;
    if (topMargin) *topMargin = m_printTopMargin;
    if (bottomMargin) *bottomMargin = m_printBottomMargin;
    if (gapLines) *gapLines = m_printGap;
}

// Runs a whole print job. With a dialog from the caller, its printer context is used and stays the
// caller's; otherwise a dialog is shown here, and cancelling it ends the call with nothing
// printed. The sequence is StartDoc, OnBeginPrinting, OnPrint for each page, OnEndPrinting, then
// EndDoc or AbortDoc.
void CGridCtrl::PrintGrid(CPrintDialog* dialog) {
    std::unique_ptr<CPrintDialog> own;
    HDC printer = nullptr;
    if (dialog) {
        printer = dialog->GetPrinterDC();
    } else {
        own = std::make_unique<CPrintDialog>(FALSE, kPrintDialogFlags, this);
        if (own->DoModal() != IDOK) return;
        printer = own->GetPrinterDC();
    }
    if (!printer) return;
    CDC dc;
    dc.Attach(printer);

    std::string name = LoadResourceString(kAppTitleString);
    if (name.empty()) name = NearestParentText();
    DOCINFO info;
    info.cbSize = 20;
    info.lpszDocName = name.c_str();
    // A result of zero or less means the job did not start; the page loop is then skipped and the
    // job ends through AbortDoc.
    bool printing = dc.StartDoc(&info) > 0;

    CPrintInfo print;
    print.m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    // Must come before the loop, since it sets the last page number that the loop condition reads.
    OnBeginPrinting(&dc, &print);
    for (UINT page = print.GetMinPage(); page <= print.GetMaxPage() && printing; ++page) {
        dc.StartPage();
        print.m_nCurPage = page;
        OnPrint(&dc, &print);
        // A failed page clears the flag, which stops the loop and makes the job end in AbortDoc
        // instead of EndDoc.
        printing = dc.EndPage() > 0;
    }
    OnEndPrinting(&dc, &print);
    if (printing)
        dc.EndDoc();
    else
        dc.AbortDoc();
    // Without the detach, the destructor of dc would delete the printer context, even one that
    // belongs to the caller's dialog.
    dc.Detach();
    if (own) ::DeleteDC(printer);  // the context of our own dialog goes back to it
}

// Measures the printer font, picks the logical page size and counts the pages. The sizes are in
// grid units, the same as row heights and column widths; OnPrint later stretches that logical page
// over the paper. OnPrint depends on the members filled here.
void CGridCtrl::OnBeginPrinting(CDC* dc, CPrintInfo* info) {
    if (!dc || !info) return;
    CDC* screen = GetDC();
    if (!screen) return;
    const int px = dc->GetDeviceCaps(LOGPIXELSX), py = dc->GetDeviceCaps(LOGPIXELSY);
    const int sx = screen->GetDeviceCaps(LOGPIXELSX), sy = screen->GetDeviceCaps(LOGPIXELSY);

    // Frees the font of an earlier job, as CreateFont needs an object with no handle attached.
    m_printerFont.DeleteObject();
    m_printerFont.CreateFont(-10, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_CHARACTER_PRECIS,
                             CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, 0, "Arial");
    CFont* old = dc->SelectObject(&m_printerFont);
    // The length given here and the divisor below must stay equal, or the average character width
    // is off.
    const CSize letters = dc->GetTextExtent(std::string_view("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSATUVWXYZ", 52));
    m_printCharWidth = letters.cx / 52;
    m_printCharHeight = letters.cy;
    const int margins = m_printCharWidth * (m_printLeftMargin + m_printRightMargin);

    m_printDeviceWidth = dc->GetDeviceCaps(HORZRES);
    m_printDeviceHeight = dc->GetDeviceCaps(VERTRES);
    // The page size chosen here decides the scale. For paper 4800 dots wide at 600 dpi and a 96
    // dpi screen, the first branch gives 4800 * 96 / 600 = 768, then 768 * 3 / 4 = 576 units.
    // Fewer units over the same paper make the cells larger.
    if (m_screenScalePrinting) {
        // the paper in screen pixels, at three quarters
        m_printPageWidth = m_printDeviceWidth * sx / px * 3 / 4;
        m_printPageHeight = m_printDeviceHeight * sy / py * 3 / 4;
    } else {
        // the whole grid width on the paper's width
        m_printPageWidth = GetTotalWidth() + margins;
        // Keeps the paper's proportions, so cells are not distorted: a width of 800 on paper of
        // 4800 by 6400 dots gives a height of 1067.
        m_printPageHeight = MulDiv(m_printPageWidth, m_printDeviceHeight, m_printDeviceWidth);
    }
    // The gap counts twice, once below the header and once above the footer. With a height of
    // 1067, two header and two footer lines, a gap of one, characters 16 high and fixed rows of
    // 20, the body gets 1067 - 6 * 16 - 20 = 951.
    m_printPageBodyHeight = m_printPageHeight -
                            (m_printFooterLines + 2 * m_printGap + m_printHeaderLines) * m_printCharHeight -
                            GetFixedRowsHeight();
    // Starts at one, so a grid without scrolling rows still gets a page.
    int vertical = 1;
    int total = 0;
    for (int row = m_fixedRows; row < m_rows; ++row) {
        total += GetRowHeight(row);
        // The row that overflows opens the next page and its height starts the new sum. With a
        // body of 100 and rows of 40, the third row brings 120 and moves to page two. OnPrint
        // repeats this rule to find its first row, so the two must change together.
        if (total > m_printPageBodyHeight) {
            ++vertical;
            total = GetRowHeight(row);
        }
    }
    m_printPageBodyWidth = m_printPageWidth - GetFixedColumnsWidth() - margins;
    m_printHorizontalPageCount = 1;
    // Only screen scale can need several pages across. In the other mode the page was made as wide
    // as the grid plus margins, so the body holds the scrolling columns exactly.
    if (m_screenScalePrinting) {
        total = 0;
        for (int column = m_fixedColumns; column < m_columns; ++column) {
            total += GetColumnWidth(column);
            if (total > m_printPageBodyWidth) {
                ++m_printHorizontalPageCount;
                total = GetColumnWidth(column);
            }
        }
    }
    m_printPageCount = vertical * m_printHorizontalPageCount;
    info->SetMaxPage(static_cast<UINT>(m_printPageCount));
    info->m_nCurPage = 1;
    // Gives back the screen context taken by GetDC above.
    ReleaseDC(screen);
    // Takes the printer font out of the context, so that OnEndPrinting can delete it.
    dc->SelectObject(old);
}

// Draws the page numbered m_nCurPage. It moves the window origin from part to part, so every part
// is drawn from its own (0, 0): header, fixed columns, fixed rows, cells, footer. The offsets
// build on each other, so the order of the parts matters.
void CGridCtrl::OnPrint(CDC* dc, CPrintInfo* info) {
    if (!dc || !info) return;
    CFont* old = dc->SelectObject(&m_printerFont);
    // The mode comes first because the extents below take effect only in a scalable mapping mode.
    dc->SetMapMode(MM_ANISOTROPIC);
    dc->SetWindowExt(m_printPageWidth, m_printPageHeight);
    dc->SetViewportExt(m_printDeviceWidth, m_printDeviceHeight);
    // A negative origin pushes the drawing inwards: with characters 6 wide and a margin of 4,
    // logical x = 0 lies 24 units from the left edge.
    dc->SetWindowOrg(-m_printCharWidth * m_printLeftMargin, 0);

    info->m_rectDraw.SetRect(0, 0, m_printPageWidth - (m_printLeftMargin + m_printRightMargin) * m_printCharWidth,
                             m_printHeaderLines * m_printCharHeight);
    PrintPageHeader(dc, info);
    dc->OffsetWindowOrg(0, -m_printHeaderLines * m_printCharHeight);
    dc->OffsetWindowOrg(0, -m_printGap * m_printCharHeight);
    // Now y = 0 is the top of the body, below the space kept for the fixed rows.
    dc->OffsetWindowOrg(0, -GetFixedRowsHeight());

    // where the page lies: its row range and its column range
    const int horizontal = std::max(1, m_printHorizontalPageCount);
    const int page = static_cast<int>(info->m_nCurPage);
    // Pages run across first, then down. With three across, page 5 is row (5 + 2) / 3 = 2 and
    // column 5 % 3 = 2, while page 6 has remainder 0 and so is the third column of row 2.
    const int verticalPage = (page + horizontal - 1) / horizontal;
    const int horizontalPage = page % horizontal == 0 ? horizontal : page % horizontal;
    m_printFirstRow = m_fixedRows;
    int count = 1;
    int total = 0;
    // Walks the page breaks again from the top until the wanted page is reached; for the first
    // page the loop does not run and the first scrolling row stays.
    for (int row = m_fixedRows; row < m_rows && count < verticalPage; ++row) {
        total += GetRowHeight(row);
        if (total > m_printPageBodyHeight) {
            ++count;
            total = GetRowHeight(row);
            m_printFirstRow = row;
        }
    }
    m_printFirstColumn = m_fixedColumns;
    // Each step skips one page width of columns, leaving m_printFirstColumn at the first column
    // that did not fit.
    for (int step = 1; step < horizontalPage; ++step) {
        total = 0;
        for (int column = m_printFirstColumn; column < m_columns; ++column) {
            total += GetColumnWidth(column);
            if (total > m_printPageBodyWidth) {
                m_printFirstColumn = column;
                break;
            }
        }
    }

    // Needs m_printFirstRow from above and the origin at the top of the body.
    PrintFixedColumns(dc, info);

    info->m_rectDraw.bottom = GetFixedRowsHeight();
    // Moves back up to the strip skipped earlier, between the gap and the body.
    dc->OffsetWindowOrg(0, GetFixedRowsHeight());
    const int bodyWidth = m_printPageBodyWidth;
    // PrintRowCells measures from the left edge of the fixed columns, so its limit must include
    // their width. The cells below start to the right of them and need the old limit back.
    m_printPageBodyWidth += GetFixedColumnsWidth();
    PrintFixedRows(dc, info);
    m_printPageBodyWidth = bodyWidth;

    // Moves right past the fixed columns and down past the fixed rows, to the corner of the
    // scrolling cells.
    dc->OffsetWindowOrg(-GetFixedColumnsWidth(), -GetFixedRowsHeight());
    CRect rect;
    // Rectangles include their last unit, so starting at -1 puts the first top at 0: rows of 20
    // cover 0 to 19, then 20 to 39.
    rect.bottom = -1;
    for (int row = m_printFirstRow; row < m_rows; ++row) {
        rect.top = rect.bottom + 1;
        rect.bottom = rect.top + GetRowHeight(row) - 1;
        if (rect.bottom > m_printPageBodyHeight) break;
        rect.right = -1;
        for (int column = m_printFirstColumn; column < m_columns; ++column) {
            rect.left = rect.right + 1;
            rect.right = rect.left + GetColumnWidth(column) - 1;
            if (rect.right > m_printPageBodyWidth) break;
            if (CGridCellBase* cell = GetCellObject(row, column)) cell->DrawForPrinting(dc, row, column, rect);
            if (m_gridLines == grid::kLinesHorizontal || m_gridLines == grid::kLinesBoth) {
                // LineTo leaves out its end point. Starting one unit further left covers the point
                // that the line of the column before left open.
                const int overlap = column == 0 ? 0 : 1;
                dc->MoveTo(rect.left - overlap, rect.bottom);
                dc->LineTo(rect.right, rect.bottom);
                // Row 0 comes here only when there are no fixed rows; otherwise the bottom line of
                // the last fixed row closes the top.
                if (row == 0) {
                    dc->MoveTo(rect.left - overlap, rect.top);
                    dc->LineTo(rect.right, rect.top);
                }
            }
            if (m_gridLines == grid::kLinesVertical || m_gridLines == grid::kLinesBoth) {
                // The first row of the page does not reach up, so its line stays out of the fixed
                // rows.
                const int overlap = row == m_printFirstRow ? 0 : 1;
                dc->MoveTo(rect.right, rect.top - overlap);
                dc->LineTo(rect.right, rect.bottom);
                if (column == 0) {
                    dc->MoveTo(rect.left, rect.top - overlap);
                    dc->LineTo(rect.left, rect.bottom);
                }
            }
        }
    }

    info->m_rectDraw.bottom = m_printFooterLines * m_printCharHeight;
    // Sets the origin anew, dropping all offsets, so the footer sits at the foot of the page
    // however many rows were drawn. With a height of 1067 and a footer of 32, y = 0 lies 1035
    // below the top.
    dc->SetWindowOrg(-m_printCharWidth * m_printLeftMargin, m_printFooterLines * m_printCharHeight - m_printPageHeight);
    PrintPageFooter(dc, info);
    dc->SetWindowOrg(0, 0);
    dc->SelectObject(old);
}

void CGridCtrl::OnEndPrinting(CDC*, CPrintInfo*) { m_printerFont.DeleteObject(); }

// Draws one stretch of a row, continuing to the right of rect.right. The caller sets top, bottom
// and the starting right edge; rect comes back advanced, so a second call joins on directly. It
// stops at the first column that would pass m_printPageBodyWidth.
void CGridCtrl::PrintRowCells(int firstColumn, int endColumn, int& row, CRect& rect, CDC* dc, BOOL& firstColumnFlag) {
    for (int column = firstColumn; column < endColumn; ++column) {
        rect.left = rect.right + 1;
        rect.right = rect.left + GetColumnWidth(column) - 1;
        if (rect.right > m_printPageBodyWidth) break;
        if (CGridCellBase* cell = GetCellObject(row, column)) cell->DrawForPrinting(dc, row, column, rect);
        if (m_gridLines == grid::kLinesHorizontal || m_gridLines == grid::kLinesBoth) {
            const int overlap = column == 0 ? 0 : 1;
            dc->MoveTo(rect.left - overlap, rect.bottom);
            dc->LineTo(rect.right, rect.bottom);
            if (row == 0) {
                dc->MoveTo(rect.left - overlap, rect.top);
                dc->LineTo(rect.right, rect.top);
            }
        }
        if (m_gridLines == grid::kLinesVertical || m_gridLines == grid::kLinesBoth) {
            const int overlap = row == 0 ? 0 : 1;
            dc->MoveTo(rect.right, rect.top - overlap);
            dc->LineTo(rect.right, rect.bottom);
            // Only the first cell of a stretch draws a left line, on the unit just before it; the
            // others use the right line of their neighbour.
            if (firstColumnFlag) {
                dc->MoveTo(rect.left - 1, rect.top - overlap);
                dc->LineTo(rect.left - 1, rect.bottom);
                firstColumnFlag = FALSE;
            }
        }
    }
}

// Repeats the heading rows on each page: first the corner over the fixed columns, then the
// headings of the columns this page shows. OnPrint must have set m_printFirstColumn and widened
// the body width.
void CGridCtrl::PrintFixedRows(CDC* dc, CPrintInfo*) {
    if (!dc) return;
    CFont* old = dc->SelectObject(&m_printerFont);
    CRect rect;
    rect.bottom = -1;
    for (int row = 0; row < m_fixedRows; ++row) {
        rect.top = rect.bottom + 1;
        rect.bottom = rect.top + GetRowHeight(row) - 1;
        rect.right = -1;
        BOOL firstColumnFlag = TRUE;
        if (m_printFirstColumn >= m_fixedColumns) {
            // The first call clears the flag when it draws vertical lines. Restoring it lets the
            // second call draw a left line too, at the border between fixed and scrolling columns.
            const BOOL kept = firstColumnFlag;
            PrintRowCells(0, m_fixedColumns, row, rect, dc, firstColumnFlag);
            firstColumnFlag = kept;
        }
        PrintRowCells(m_printFirstColumn, m_columns, row, rect, dc, firstColumnFlag);
    }
    dc->SelectObject(old);
}

// Draws the fixed columns beside the rows of this page, one column at a time from m_printFirstRow
// down, so the row headings line up with the cells OnPrint draws later.
void CGridCtrl::PrintFixedColumns(CDC* dc, CPrintInfo*) {
    if (!dc) return;
    CFont* old = dc->SelectObject(&m_printerFont);
    CRect rect;
    rect.right = -1;
    for (int column = 0; column < m_fixedColumns; ++column) {
        rect.left = rect.right + 1;
        rect.right = rect.left + GetColumnWidth(column) - 1;
        rect.bottom = -1;
        for (int row = m_printFirstRow; row < m_rows; ++row) {
            rect.top = rect.bottom + 1;
            rect.bottom = rect.top + GetRowHeight(row) - 1;
            if (rect.bottom > m_printPageBodyHeight) break;
            if (CGridCellBase* cell = GetCellObject(row, column)) cell->DrawForPrinting(dc, row, column, rect);
            if (m_gridLines == grid::kLinesHorizontal || m_gridLines == grid::kLinesBoth) {
                const int overlap = column == 0 ? 0 : 1;
                dc->MoveTo(rect.left - overlap, rect.bottom);
                dc->LineTo(rect.right, rect.bottom);
                // Each page closes the top of its first row here, whichever row that is.
                if (row == m_printFirstRow) {
                    dc->MoveTo(rect.left - overlap, rect.top);
                    dc->LineTo(rect.right, rect.top);
                }
            }
            if (m_gridLines == grid::kLinesVertical || m_gridLines == grid::kLinesBoth) {
                const int overlap = row == 0 ? 0 : 1;
                dc->MoveTo(rect.right, rect.top - overlap);
                dc->LineTo(rect.right, rect.bottom);
                if (column == 0) {
                    dc->MoveTo(rect.left, rect.top - overlap);
                    dc->LineTo(rect.left, rect.bottom);
                }
            }
        }
    }
    dc->SelectObject(old);
}

// Prints the parent caption in the centre and the application title at the right, over a rule
// along the bottom of m_rectDraw, which OnPrint sized for the header. An empty text is left out.
void CGridCtrl::PrintPageHeader(CDC* dc, CPrintInfo* info) {
    if (!dc || !info) return;
    const std::string title = LoadResourceString(kAppTitleString);
    const std::string windowText = NearestParentText();
    LOGFONT lf{};
    // The bold font is a copy of the printer font's description, so it keeps the size the layout
    // was measured with.
    m_printerFont.GetLogFont(&lf);
    lf.lfWeight = FW_BOLD;
    CFont bold;
    bold.CreateFontIndirect(&lf);
    CFont* old = dc->SelectObject(&bold);
    dc->SetBkMode(TRANSPARENT);
    CRect rect(info->m_rectDraw);
    if (!windowText.empty()) dc->DrawText(windowText, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (!title.empty()) dc->DrawText(title, &rect, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    CGdiObject* oldPen = dc->SelectStockObject(BLACK_PEN);
    dc->MoveTo(rect.left, rect.bottom);
    dc->LineTo(rect.right, rect.bottom);
    // Selecting a pen needs the pen type; if the cast fails, the black pen stays selected.
    if (auto* pen = dynamic_cast<CPen*>(oldPen)) dc->SelectObject(pen);
    // The bold font must leave the context before its object is destroyed at the end of the
    // method.
    dc->SelectObject(old);
}

// Prints the page number at the left and the date at the right, under a rule along the top of
// m_rectDraw. OnPrint has already moved the origin to the foot of the page.
void CGridCtrl::PrintPageFooter(CDC* dc, CPrintInfo* info) {
    if (!dc || !info) return;
    char page[64];
    std::snprintf(page, sizeof page, "Page %d of %d", static_cast<int>(info->m_nCurPage),
                  static_cast<int>(info->GetMaxPage()));
    // The time is read anew for each page, so a long job can show different times.
    const std::string date = draw::FormatLocalTime("%c");
    CRect rect(info->m_rectDraw);
    CGdiObject* oldPen = dc->SelectStockObject(BLACK_PEN);
    dc->MoveTo(rect.left, rect.top);
    dc->LineTo(rect.right, rect.top);
    if (auto* pen = dynamic_cast<CPen*>(oldPen)) dc->SelectObject(pen);
    LOGFONT lf{};
    m_printerFont.GetLogFont(&lf);
    lf.lfWeight = FW_BOLD;
    CFont bold;
    bold.CreateFontIndirect(&lf);
    CFont* old = dc->SelectObject(&bold);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(0, 0, 0));
    if (page[0]) dc->DrawText(page, &rect, DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (!date.empty()) dc->DrawText(date, &rect, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    dc->SelectObject(old);
}
