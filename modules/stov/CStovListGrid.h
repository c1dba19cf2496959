#pragma once
// The list of flights or of landings on their page: one row per record, a
// radio in column 1 and the name ("Bezeichnung") in column 2, and below them
// the entry row where a typed name makes a new record (a copy of the
// first). Choosing a record's radio or name makes it the active one, the
// page's data saved before and shown after. The row menu deletes, copies,
// pastes, duplicates and inserts records; the result records follow each
// change of the list. What differs between the two lists is given by a
// list description (StovFlightList, StovLandingList).
#include <string>
#include <vector>

#include "stov/CDlgBaseStov.h"

// The flights: a rename redraws (the names stand in the sketches); the
// flights' and the landings' references to flights follow a change of the
// list.
struct StovFlightList {
    using Record = CStovData::StovLauf;
    using Result = StovLaufResult;
    static constexpr const char* kContext = "StovLauf";
    static constexpr bool kRedrawOnRename = true;
    // A new record's row is highlighted only, not selected as a cell.
    static constexpr bool kSelectNewRow = false;
    static std::vector<Record>& Records(CStovData& data) { return data.m_lauf; }
    static int& Active(CStovData& data) { return data.m_nActiveLauf; }
    static std::vector<Result>& Results(CStovData& data) { return data.m_resultTree.m_laufResults; }
    // Empty name, switches 0, both ends "fehlt", every number 0, the fire block 0.
    static Record Reset();
    // The required reinforcement a copy leaves behind.
    static void ClearRequired(Record& record);
    // A flight inserted (delta +1) or deleted (-1) at index: the references to flights move with it.
    static void Renumber(CStovData& data, int index, int delta);
};

// The landings: the landings' references to flights stay as they are.
struct StovLandingList {
    using Record = CStovData::StovPode;
    using Result = StovPodeResult;
    static constexpr const char* kContext = "StovPode";
    static constexpr bool kRedrawOnRename = false;
    static constexpr bool kSelectNewRow = true;
    static std::vector<Record>& Records(CStovData& data) { return data.m_pode; }
    static int& Active(CStovData& data) { return data.m_nActivePode; }
    static std::vector<Result>& Results(CStovData& data) { return data.m_resultTree.m_podeResults; }
    // Empty name, switches, kinds and references 0, every number 0; the fire block a landing's (kind 1).
    static Record Reset();
    static void ClearRequired(Record& record);
    static void Renumber(CStovData&, int, int) {}
};

template <class List>
class CStovListGrid : public CQVIGridCtrlStov {
public:
    using Record = typename List::Record;
    static constexpr int kRadioColumn = 1;
    static constexpr int kNameColumn = 2;

    void InitGrid() override;
    void InitRow(int row) override;
    // FALSE: header, one row per record and the entry row, the active one
    // highlighted. TRUE: the names of the record rows into the records.
    // Takes the working copy first; nothing while the grid is busy or has
    // no window.
    void ExchangeData(BOOL save) override;
    // The working copy of the active record, its numbers on the position's
    // formula parser; a reset record when the active index lies outside the
    // list or there is no data.
    void TakeWorkingCopy();
    const Record& GetWorkingCopy() const { return m_working; }

    // The record of the row (row - 1) becomes the active one, even the entry
    // row's (an index outside the list, for which the pages show a reset
    // record): the page saved before and shown after, then the data redraws.
    // Rows above the list's first do nothing.
    void OnCheckChanged(int row, int column) override;
    // A record's name selected (column 2, below the header, above the entry
    // row) chooses that record as its radio does, unless it is the active one
    // already; then the typed grid's own selection.
    void OnCellSelected(int row, int column) override;
    // A name typed into the entry row (neither empty nor " ") makes a new
    // record: a copy of the first, or a reset one, with a cleared result
    // record; it becomes the active one.
    void OnCellChanged(int row, int column, int type) override;
    // The default row menu: delete, copy, paste, duplicate, insert empty.
    void OnMenuCommand(int row, int column, int command) override;

    // The active record, its numbers bound to the position's parser; null
    // when the active index lies outside the list.
    static Record* Active(CStovData* data);

    Record m_clipboard;  // "Zeile kopieren", without required reinforcement
    BOOL m_bClipboard = FALSE;

protected:
    // The page saved (TRUE) or shown (FALSE).
    virtual void updatePage(BOOL save) = 0;

private:
    void setRowStates();
    // Puts a record before record index (index = count appends), with a
    // cleared result record, and makes it active.
    void insertRecord(int index, Record record);
    void deleteRecord(int index);

    Record m_working;     // the working copy
    BOOL m_bBusy = FALSE;  // ExchangeData runs
};

extern template class CStovListGrid<StovFlightList>;
extern template class CStovListGrid<StovLandingList>;
