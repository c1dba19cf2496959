// The text cell: its attributes with their defaults, the shared font object
// of cells with a font of their own, and the start of in-place editing.
#include "grid/CGridCell.h"

#include "draw/CGdiObject.h"
#include "grid/CGridCtrl.h"
#include "grid/CGridDefaultCell.h"
#include "grid/CInPlaceEdit.h"

IMPLEMENT_DYNCREATE(CGridCell, CGridCellBase)

namespace {

// One font object serves every cell with a font of its own; it is made anew
// at each request. The GDI table is made first, so that it outlives the
// object at the end of the program.
class SharedCellFont {
public:
    SharedCellFont() { draw::GdiObjectCount(); }
    CFont& Font() { return m_font; }

private:
    CFont m_font;
};

CFont& SharedFont() {
    static SharedCellFont font;
    return font.Font();
}

}  // namespace

CGridCell::CGridCell() { CGridCell::ResetToDefaults(); }

CGridCell::~CGridCell() = default;

CGridCell& CGridCell::operator=(const CGridCellBase& other) {
    if (this != &other) CopyFrom(other);
    return *this;
}

void CGridCell::SetText(const char* text) { m_text = text ? text : ""; }

void CGridCell::SetFont(const LOGFONT* font) {
    if (!font) {
        m_font.reset();
        return;
    }
    if (!m_font) m_font = std::make_unique<LOGFONT>();
    *m_font = *font;
}

void CGridCell::SetPosition(int row, int column) {
    m_row = row;
    m_column = column;
}

UINT CGridCell::GetFormat() const {
    if (m_format == static_cast<UINT>(-1))
        if (const CGridDefaultCell* def = GetDefaultCell(); def && def != this) return def->GetFormat();
    return m_format;
}

UINT CGridCell::GetMargin() const {
    if (m_margin == static_cast<UINT>(-1))
        if (const CGridDefaultCell* def = GetDefaultCell(); def && def != this) return def->GetMargin();
    return m_margin;
}

const LOGFONT* CGridCell::GetFont() const {
    if (m_font) return m_font.get();
    const CGridDefaultCell* def = GetDefaultCell();
    return def && def != this ? def->GetFont() : nullptr;
}

CFont* CGridCell::GetFontObject() const {
    if (m_font) {
        CFont& font = SharedFont();
        font.DeleteObject();
        font.CreateFontIndirect(m_font.get());
        return &font;
    }
    const CGridDefaultCell* def = GetDefaultCell();
    return def && def != this ? def->GetFontObject() : nullptr;
}

void CGridCell::ResetToDefaults() {
    CGridCellBase::ResetToDefaults();
    m_text.clear();
    m_image = -1;
    m_grid = nullptr;
    m_editing = FALSE;
    m_editor = nullptr;
    m_format = static_cast<UINT>(-1);
    m_textColour = CLR_DEFAULT;
    m_backColour = CLR_DEFAULT;
    m_margin = static_cast<UINT>(-1);
    m_font.reset();
    m_data = 0;
}

BOOL CGridCell::BeginEditing(int row, int column, CRect rect, CPoint, UINT controlId, UINT character) {
    if (m_editing) {
        if (m_editor) m_editor->SendMessage(WM_CHAR, character);
        return TRUE;
    }
    const UINT format = GetFormat();
    const DWORD alignment = (format & DT_RIGHT) ? ES_RIGHT : (format & DT_CENTER) ? ES_CENTER : ES_LEFT;
    if (!m_grid) return TRUE;
    m_editing = TRUE;
    try {
        m_editor = new CInPlaceEdit(m_grid, rect, alignment, controlId, row, column, GetText(), character);
    } catch (const std::bad_alloc&) {
        m_editor = nullptr;  // the cell stays editing without an editor
    }
    return TRUE;
}

void CGridCell::FinishEditing() {
    if (auto* edit = dynamic_cast<CInPlaceEdit*>(m_editor)) edit->EndEditing();
}

void CGridCell::EditingEnded() {
    m_editing = FALSE;
    m_editor = nullptr;
}
