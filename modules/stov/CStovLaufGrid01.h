#pragma once
// The list of flights on the flights page (control 25752): one row per
// flight, a radio in column 1 and the name ("Bezeichnung") in column 2, and
// below them the entry row where a typed name makes a new flight (a copy of
// the first). Choosing a flight's radio or name makes it the active flight,
// the page's data saved before and shown after. The row menu deletes,
// copies, pastes, duplicates and inserts flights; the flights' and the
// landings' references to flights and the flight results follow each change
// of the list.
#include "stov/CDlgBaseStov.h"

class CStovLaufDlg;

class CStovLaufGrid01 : public CQVIGridCtrlStov {
    DECLARE_DYNAMIC(CStovLaufGrid01)
public:
    static constexpr int kRadioColumn = 1;
    static constexpr int kNameColumn = 2;

    void InitGrid() override;
    void InitRow(int row) override;
    // FALSE: header, one row per flight and the entry row, the active one
    // highlighted. TRUE: the names of the flight rows into the flights; a
    // changed name redraws. Takes the working copy first; nothing while the
    // grid is busy or has no window.
    void ExchangeData(BOOL save) override;
    // The working copy of the active flight, its numbers on the position's
    // formula parser; a reset flight when the active index lies outside the
    // list or there is no data.
    void TakeWorkingCopy();
    const CStovData::StovLauf& GetWorkingCopy() const { return m_lauf; }

    // The flight of the row (row - 1) becomes the active one, even the entry
    // row's (an index outside the list, for which the pages show a reset
    // flight): the page saved before and shown after, then the data redraws.
    // Rows above the list's first do nothing.
    void OnCheckChanged(int row, int column) override;
    // A flight's name selected (column 2, below the header, above the entry
    // row) chooses that flight as its radio does, unless it is the active one
    // already; then the typed grid's own selection.
    void OnCellSelected(int row, int column) override;
    // A name typed into the entry row (neither empty nor " ") makes a new
    // flight: a copy of the first flight, or a reset one, with a cleared
    // result record; it becomes the active one.
    void OnCellChanged(int row, int column, int type) override;
    // The default row menu: delete, copy, paste, duplicate, insert empty.
    void OnMenuCommand(int row, int column, int command) override;

    // A flight as a new one starts: empty name, switches 0, both ends
    // "fehlt", every number 0, the fire block 0.
    static CStovData::StovLauf ResetFlight();
    // The active flight, its numbers bound to the position's parser; null
    // when the active index lies outside the list.
    static CStovData::StovLauf* ActiveFlight(CStovData* data);

    CStovLaufDlg* m_pPage = nullptr;  // the page; set by it, not owned
    CStovData::StovLauf m_clipboard;  // "Zeile kopieren", without required reinforcement
    BOOL m_bClipboard = FALSE;

private:
    void setRowStates();
    void updatePage(BOOL save);
    // Puts a flight before flight index (index = count appends), with a
    // cleared result record, renumbers the references and makes it active.
    void insertFlight(int index, CStovData::StovLauf lauf);
    void deleteFlight(int index);

    CStovData::StovLauf m_lauf;  // the working copy
    BOOL m_bBusy = FALSE;        // ExchangeData runs
};
