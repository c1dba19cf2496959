#pragma once
// The ordinary text cell of the grid control, which every other cell class
// derives from: text, data word, image, format, colours, font and margin,
// each left at its default value (-1, CLR_DEFAULT, no font) taking the
// value of the default cell of its family.
#include <memory>
#include <string>

#include "grid/CGridCellBase.h"

class CGridCell : public CGridCellBase {
    DECLARE_DYNCREATE(CGridCell)
public:
    CGridCell();
    ~CGridCell() override;
    CGridCell(const CGridCell&) = delete;
    // Copies through CopyFrom; a cell assigned to itself stays.
    CGridCell& operator=(const CGridCellBase& other);
    CGridCell& operator=(const CGridCell& other) { return *this = static_cast<const CGridCellBase&>(other); }

    void SetText(const char* text) override;
    void SetImage(int image) override { m_image = image; }
    void SetData(LPARAM data) override { m_data = data; }
    void SetFormat(UINT format) override { m_format = format; }
    void SetTextColour(COLORREF colour) override { m_textColour = colour; }
    void SetBackColour(COLORREF colour) override { m_backColour = colour; }
    void SetFont(const LOGFONT* font) override;
    void SetMargin(UINT margin_px) override { m_margin = margin_px; }
    void SetGrid(CGridCtrl* grid) override { m_grid = grid; }
    void SetPosition(int row, int column) override;

    const char* GetText() const override { return m_text.c_str(); }
    int GetImage() const override { return m_image; }
    LPARAM GetData() const override { return m_data; }
    UINT GetFormat() const override;
    COLORREF GetTextColour() const override { return m_textColour; }
    COLORREF GetBackColour() const override { return m_backColour; }
    const LOGFONT* GetFont() const override;
    CFont* GetFontObject() const override;
    CGridCtrl* GetGrid() const override { return m_grid; }
    CWnd* GetEditorWindow() const override { return m_editor; }
    UINT GetMargin() const override;
    BOOL UsesDefaultFont() const override { return m_font ? FALSE : TRUE; }
    BOOL IsEditing() const override { return m_editing; }

    void ResetToDefaults() override;
    // Opens the in-place editor (aligned as the format says) with the
    // character typed; TRUE in every case. A cell already being edited
    // hands the character to its editor.
    BOOL BeginEditing(int row, int column, CRect rect, CPoint point, UINT controlId, UINT character) override;
    void FinishEditing() override;
    void EditingEnded() override;

    // Where the grid last placed the cell.
    int GetRow() const { return m_row; }
    int GetColumn() const { return m_column; }

protected:
    std::string m_text;
    LPARAM m_data = 0;
    int m_image = -1;
    UINT m_format = static_cast<UINT>(-1);
    COLORREF m_textColour = CLR_DEFAULT;
    COLORREF m_backColour = CLR_DEFAULT;
    std::unique_ptr<LOGFONT> m_font;
    UINT m_margin = static_cast<UINT>(-1);
    int m_row = -1;
    int m_column = -1;
    BOOL m_editing = FALSE;
    CGridCtrl* m_grid = nullptr;
    CWnd* m_editor = nullptr;  // the in-place editor while editing; it deletes itself
};
