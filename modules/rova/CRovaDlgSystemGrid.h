#pragma once
// The section grid of the system page (grid control 22031): one row per
// dimension of the section kind, its title and the value in cm. An entered
// value clears its open-dimension name and goes into the edge and dimension
// values of the data object; a negative value is refused, and a change of
// an entered dimension with edge reinforcement present asks first.
#include "grid/CQVIGridCtrl.h"
#include "helpers/CDouble.h"

class CRovaData;
class CRovaDlgSystem;

class CRovaDlgSystemGrid : public CQVIGridCtrl {
    DECLARE_DYNCREATE(CRovaDlgSystemGrid)
public:
    // The plate's width (cm), fixed.
    static constexpr double kPlattenBreite = 100.0;

    CRovaDlgSystemGrid();
    ~CRovaDlgSystemGrid() override;

    void OnButtonClicked(int, int) override {}
    // Remembers the cell's value (-1 in column 0); nothing else.
    void OnCellSelected(int row, int column) override;
    void OnCellKeyDown(int, int, UINT) override {}
    void InitGrid() override;
    // An edited dimension: refused when negative, asked for when it drops
    // edge reinforcement, stored by kind when it differs from the
    // remembered value; the sketches are drawn again.
    void OnCellChanged(int row, int col, int type) override;
    void OnBeginEdit(int, int, int) override {}
    void InitRow(int row) override;
    // TRUE: the grid's values into the data by kind; FALSE: the data's
    // entered values into the rows of its kind (a section without edge
    // values gets its kind's fresh set-up). The sketches follow.
    virtual BOOL ExchangeData(BOOL bSave);

    // Set-up of a kind: rows, titles and formats, the kind's code, empty
    // geometry, open names and sized edge and dimension values.
    void SetRectangle();
    void SetTBeam();
    void SetCircle();
    void SetRing();
    void SetPlate();
    // Empties dimensions, points, names, edge values and edge
    // reinforcement; resets the shear section.
    void ClearGeometry();

    void StoreRectangleValue(int row);
    void StoreTBeamValue(int row);
    void StoreRingValue(int row);

    CRovaData* m_pData = nullptr;
    // The system page the grid lies on, whose kind controls and plate grid
    // follow its exchange; the page sets it before the grid's first load
    // (not owned).
    CRovaDlgSystem* m_pPage = nullptr;
    // The value of the focus cell when it was selected; -1 in column 0.
    CDouble m_remembered;

private:
    // The rows of a kind without touching the data: titles, formats, values
    // -1 (the plate's width 100, read-only).
    void BuildRows(int kind);
    // The remembered value back into the cell.
    void RestoreRemembered(int row, int col);
    // A value in the value column; an open dimension (below 0) shown empty.
    void ShowValue(int row, const CDouble& value);
    // The plate grid follows in plate mode.
    void ExchangePlateGrid(BOOL bSave);
    void RedrawKeepingView();
    // The open name of a dimension is empty once a value was entered; a
    // name the data does not hold counts as entered.
    bool IsEntered(int index) const;
    void SetEdgeValue(int index, const CDouble& value);
    void SetDimensionValue(int index, const CDouble& value);
    void ClearName(int index);
};
