#pragma once
// The list of landings on the landings page (control 25761): one row per
// landing, a radio in column 1 and the name ("Bezeichnung") in column 2.
// Choosing a landing's name makes that landing the active one, as its radio
// does. The grid holds a working copy of the active landing, on which the
// page's grids work.
//
// Built so far: the working copy and the choice of the active landing. The
// landings page, a later part of the module, adds the rest: InitGrid and
// InitRow (radio and name cells, the entry row for a new landing, the row
// menu), the row states, ExchangeData of the names, new landings from the
// entry row, the row commands, and the page's exchange around a change of
// the active landing (its data saved before, shown after). Until then
// ExchangeData only takes the working copy.
#include "stov/CDlgBaseStov.h"

class CStovPodeGrid01 : public CQVIGridCtrlStov {
    DECLARE_DYNAMIC(CStovPodeGrid01)
public:
    static constexpr int kNameColumn = 2;

    // Takes the working copy first.
    void ExchangeData(BOOL save) override;
    // The working copy of the active landing, its numbers on the position's
    // formula parser; a reset landing when the active index lies outside the
    // list or there is no data.
    void TakeWorkingCopy();
    const CStovData::StovPode& GetWorkingCopy() const { return m_pode; }

    // The landing of the row (row - 1) becomes the active one, even the
    // entry row's; then the data redraws. Rows above the list's first do nothing.
    void OnCheckChanged(int row, int column) override;
    // A landing's name selected (column 2, below the header) chooses that
    // landing as its radio does; then the typed grid's own selection.
    void OnCellSelected(int row, int column) override;

    // A landing as a new one starts: empty name, switches, kinds and
    // references 0, every number 0; its fire block is a landing's (kind 1).
    static CStovData::StovPode ResetLanding();

private:
    CStovData::StovPode m_pode;  // the working copy
};
