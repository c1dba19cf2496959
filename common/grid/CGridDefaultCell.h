#pragma once
// The defaults of one family of cells (ordinary, fixed column, fixed row,
// both): format, colours, font with its font object, margin and the default
// size of new rows and columns, which follows the font.
#include "grid/CGridCell.h"

class CGridDefaultCell : public CGridCell {
    DECLARE_DYNCREATE(CGridDefaultCell)
public:
    CGridDefaultCell();
    ~CGridDefaultCell() override;

    void SetData(LPARAM) override {}
    void SetState(UINT) override {}
    void SetPosition(int, int) override {}
    // Always read-only.
    UINT GetState() const override;
    // Also re-creates the font object and the margin and default size from
    // the font (null is ignored).
    void SetFont(const LOGFONT* font) override;
    const LOGFONT* GetFont() const override;
    CFont* GetFontObject() const override;

    virtual int GetSpareWord() const { return m_spareWord; }
    virtual void SetSpareWord(int word) { m_spareWord = word; }
    virtual int GetDefaultWidth() const { return m_defaultWidth; }
    virtual int GetDefaultHeight() const { return m_defaultHeight; }
    virtual void SetDefaultWidth(int width_px) { m_defaultWidth = width_px; }
    virtual void SetDefaultHeight(int height_px) { m_defaultHeight = height_px; }

protected:
    int m_defaultWidth = 30;
    int m_defaultHeight = 10;
    mutable CFont m_fontObject;
    int m_spareWord = 0;
};
