#pragma once
// The list of flights on the flights page (control 25752): one row per
// flight, a radio in column 1 and the name ("Bezeichnung") in column 2.
// Choosing a flight's name makes that flight the active one, as its radio
// does. The grid holds a working copy of the active flight, on which the
// page's grids work.
//
// Built so far: the working copy and the choice of the active flight. The
// flights page, a later part of the module, adds the rest: InitGrid and
// InitRow (radio and name cells, the entry row for a new flight, the row
// menu), the row states, ExchangeData of the names, new flights from the
// entry row, the row commands, and the page's exchange around a change of
// the active flight (its data saved before, shown after). Until then
// ExchangeData only takes the working copy.
#include "stov/CDlgBaseStov.h"

class CStovLaufGrid01 : public CQVIGridCtrlStov {
    DECLARE_DYNAMIC(CStovLaufGrid01)
public:
    static constexpr int kNameColumn = 2;

    // Takes the working copy first.
    void ExchangeData(BOOL save) override;
    // The working copy of the active flight, its numbers on the position's
    // formula parser; a reset flight when the active index lies outside the
    // list or there is no data.
    void TakeWorkingCopy();
    const CStovData::StovLauf& GetWorkingCopy() const { return m_lauf; }

    // The flight of the row (row - 1) becomes the active one, even the entry
    // row's (an index outside the list, for which the pages show a reset
    // flight); then the data redraws. Rows above the list's first do nothing.
    void OnCheckChanged(int row, int column) override;
    // A flight's name selected (column 2, below the header) chooses that
    // flight as its radio does; then the typed grid's own selection.
    void OnCellSelected(int row, int column) override;

    // A flight as a new one starts: empty name, switches 0, both ends
    // "fehlt", every number 0, the fire block 0.
    static CStovData::StovLauf ResetFlight();

private:
    CStovData::StovLauf m_lauf;  // the working copy
};
