#pragma once
// The number grids of the flights and the landings pages have one shape:
// each works on the page's active member (a flight or a landing; without
// one it shows a reset member and saves nothing), its cells are a table of
// the member's formula numbers in their declared formats, and a grid either
// saves with the page or, cell by cell, only what differs and then redraws
// the sketches. A cell that gets the focus may highlight its dimension in
// the member's 2D sketch; the area loads offer "Lastübernahme". The
// flights' and the landings' grids differ only by their member, cells,
// titles and sketch elements, which StovMemberOf and the grid's shape say.
#include <initializer_list>
#include <span>

#include "dialogkit/ModuleGridCells.h"
#include "stov/CDlgBaseStov.h"
#include "stov/StovText.h"

// The member of a page: the active one (null without), the reset one shown
// without, the page's translation context, and the highlight of a dimension
// in the member's 2D views. Defined for the flights and the landings.
template <class Record>
struct StovMemberOf;

template <class Record>
struct StovGridShape {
    // The sketch element a cell highlights in a 2D view of the member.
    struct Mark {
        int row, column, view, element;
    };
    std::span<const ModuleNumberCell<Record>> cells;
    std::initializer_list<const char*> heads;   // row 0 from column 0; "" leaves a cell empty
    std::initializer_list<const char*> titles;  // column 0 from row 1
    std::initializer_list<int> widths;          // percent, from column 0; one per column
    bool compared = true;        // each cell saved when it differs, then redrawn; else saved with the page
    int takeOverColumns = 0;     // "Lastübernahme" on rows 1 and 2, columns 1 to this; 0 none
    std::initializer_list<Mark> marks;
};

template <class Record>
class CStovMemberGrid : public CQVIGridCtrlStov {
public:
    using Member = StovMemberOf<Record>;
    using Shape = StovGridShape<Record>;
    static constexpr int kTakeOver = 6;

    explicit CStovMemberGrid(const Shape& shape) : m_shape(shape) {}

    void InitGrid() override {
        Init(static_cast<int>(m_shape.titles.size()) + 1, static_cast<int>(m_shape.widths.size()), 1, 0);
        int column = 0;
        for (const char* head : m_shape.heads) {
            if (*head) SetCellTextCentered(0, column, translate(head).c_str());
            ++column;
        }
        StovRowTitles(*this, Member::kContext, m_shape.titles);
        column = 0;
        for (int width : m_shape.widths) SetColumnWidthPercent(column++, width);
    }

    void InitRow(int row) override {
        ModuleSetNumberFormats<Record>(*this, m_shape.cells, row);
        if (m_shape.takeOverColumns > 0)
            AddMenuItem(1, 1, 2, m_shape.takeOverColumns, translate("Lastübernahme").c_str(), kTakeOver);
    }

    void ExchangeData(BOOL save) override {
        if (!m_pData || !IsInitialised()) return;
        Record* active = Member::Active(m_pData);
        if (ModuleExchangeNumbers<Record>(*this, m_shape.cells, active, Member::Reset(), save, m_shape.compared) &&
            m_shape.compared)
            saved(*active);
    }

    void OnCellChanged(int row, int column, int type) override {
        if (m_shape.compared)
            ExchangeData(TRUE);
        else
            CQVIGridCtrlStov::OnCellChanged(row, column, type);
    }

    void OnCellSelected(int row, int column) override {
        CQVIGridCtrlStov::OnCellSelected(row, column);
        for (const auto& m : m_shape.marks)
            if (m.row == row && m.column == column) Member::Highlight(m_pData, m.view, m.element);
    }

    void OnMenuCommand(int row, int column, int command) override {
        if (m_shape.takeOverColumns == 0) {
            CQVIGridCtrlStov::OnMenuCommand(row, column, command);
            return;
        }
        if (command != kTakeOver || !m_pData || row < 1 || row > 2 || column < 1 || column > m_shape.takeOverColumns)
            return;
        StovTakeOverValue(*this, *m_pData, row, column);
    }

protected:
    // After a save that changed a cell: the sketches redrawn.
    virtual void saved(Record&) { m_pData->Redraw(0); }

private:
    static std::string translate(const char* german) { return StovTranslate(Member::kContext, german); }

    const Shape& m_shape;
};
