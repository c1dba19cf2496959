// The defaults of a family of cells: format, colours, and the font with the
// margin and default size it gives.
#include "grid/CGridDefaultCell.h"

#include "grid/CGridCtrl.h"

IMPLEMENT_DYNCREATE(CGridDefaultCell, CGridCell)

CGridDefaultCell::CGridDefaultCell() {
    m_format = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
    m_textColour = CLR_DEFAULT;
    m_backColour = CLR_DEFAULT;
    NONCLIENTMETRICS metrics;
    if (::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        CGridDefaultCell::SetFont(&metrics.lfMessageFont);
}

CGridDefaultCell::~CGridDefaultCell() = default;

UINT CGridDefaultCell::GetState() const { return CGridCell::GetState() | grid::kStateReadOnly; }

void CGridDefaultCell::SetFont(const LOGFONT* font) {
    if (!font) return;
    m_fontObject.DeleteObject();
    m_fontObject.CreateFontIndirect(font);
    CGridCell::SetFont(font);

    // The margin is a space of the font, the default width that of
    // " XXXXXXXXXXXX " and the default height one and a half of its lines.
    const HDC screen = ::GetDC(nullptr);
    CDC* dc = CDC::FromHandle(screen);
    if (!dc) {
        m_margin = 3;
        m_defaultWidth = 40;
        m_defaultHeight = 16;
        return;
    }
    CFont* old = dc->SelectObject(&m_fontObject);
    m_margin = static_cast<UINT>(dc->GetTextExtent(" ").cx);
    const CSize size = dc->GetTextExtent(" XXXXXXXXXXXX ");
    m_defaultWidth = size.cx;
    m_defaultHeight = size.cy * 3 / 2;
    dc->SelectObject(old);
    ::ReleaseDC(nullptr, screen);
}

const LOGFONT* CGridDefaultCell::GetFont() const { return m_font.get(); }

CFont* CGridDefaultCell::GetFontObject() const { return m_fontObject.GetSafeHandle() ? &m_fontObject : nullptr; }
