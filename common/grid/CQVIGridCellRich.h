#pragma once
// The rich-text cell of the typed grids: a display-only cell whose text
// carries a small markup (super- and subscripts, Greek and symbol
// characters, fonts, colours; RTF words such as \qc pass through). At each
// drawing the markup becomes RTF control words, the text is wrapped into
// an RTF document of the cell's colours and the grid's font, and a
// read-only rich-edit child laid over the cell shows it. The cell is never
// edited in place.
#include <string>

#include "grid/CGridCell.h"
#include "richedit/CRichEditCtrl.h"

// The rich-edit control of a rich cell: clicks go on to the grid below.
class CQVIRichEditCtrl : public CRichEditCtrl {
    DECLARE_DYNAMIC(CQVIRichEditCtrl)
public:
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
};

class CQVIGridCellRich : public CGridCell {
    DECLARE_DYNCREATE(CQVIGridCellRich)
public:
    CQVIGridCellRich();
    ~CQVIGridCellRich() override;

    // The text cell's drawing, then the rich control made anew over the
    // rectangle (left and top 2 pixels in) showing the text. FALSE when the
    // control cannot be made. The cell stays in the editing state, so no
    // in-place editor ever opens on it.
    BOOL DrawCell(CDC* dc, int row, int column, CRect rect, BOOL erase = TRUE) override;

    // The markup replaced by RTF control words (25 literal steps in order).
    static std::string ConvertMarkup(const std::string& text);
    // The RTF document of a converted text: font table with the grid's face
    // (or "Tahoma"), colour table with the cell's text and background
    // colours, the alignment of the cell's format.
    std::string MakeRtfDocument(const std::string& converted) const;
    // Converts the text (the cell keeps the text it was given) and loads its
    // document into the rich control, whose background becomes the cell's.
    void ShowRichText(const std::string& text);

    BOOL IsWindowCreated() const { return m_windowCreated != 0; }
    CQVIRichEditCtrl& GetRichControl() { return m_rich; }

private:
    BYTE m_windowCreated = 0;
    CQVIRichEditCtrl m_rich;
};
