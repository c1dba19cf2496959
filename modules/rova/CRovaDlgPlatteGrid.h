#pragma once
// The plate reinforcement grid of the system page (grid control 22033,
// shown only for "Platte/Schale"): the four layers of a plate or shell
// strip, two in direction u and two in v, each with bar diameter, spacing
// and cover, and the angles of u and v against the x axis ("PlatData").
#include "grid/CQVIGridCtrl.h"

class CRovaData;
class CRovaDlgSystem;

class CRovaDlgPlatteGrid : public CQVIGridCtrl {
    DECLARE_DYNCREATE(CRovaDlgPlatteGrid)
public:
    enum { kRows = 4, kCols = 5 };
    CRovaDlgPlatteGrid();
    ~CRovaDlgPlatteGrid() override;

    // Only repaints: a cell chosen here leaves the other grids' highlight.
    void OnCellSelected(int row, int column) override;
    void InitGrid() override;
    // An edit of a value column stores the whole grid.
    void OnCellChanged(int row, int col, int type) override;
    void InitRow(int row) override;
    // TRUE: cells into the "PlatData" fields, then the sketches are drawn;
    // FALSE: the fields into the cells.
    virtual BOOL ExchangeData(BOOL bSave);

    CRovaData* m_pData = nullptr;
    // The system page the grid lies on, which says the outer layers after a
    // store; the page sets it (not owned).
    CRovaDlgSystem* m_pPage = nullptr;
};
