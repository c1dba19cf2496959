#pragma once
// The list of landings on the landings page (control 25761): one row per
// landing, a radio in column 1 and the name ("Bezeichnung") in column 2, and
// below them the entry row where a typed name makes a new landing (a copy of
// the first). Choosing a landing's radio or name makes it the active landing,
// the page's data saved before and shown after. The row menu deletes,
// copies, pastes, duplicates and inserts landings; the landing results
// follow each change of the list, the landings' references to flights stay.
#include "stov/CDlgBaseStov.h"

class CStovPodeDlg;

class CStovPodeGrid01 : public CQVIGridCtrlStov {
    DECLARE_DYNAMIC(CStovPodeGrid01)
public:
    static constexpr int kRadioColumn = 1;
    static constexpr int kNameColumn = 2;

    void InitGrid() override;
    void InitRow(int row) override;
    // FALSE: header, one row per landing and the entry row, the active one
    // highlighted. TRUE: the names of the landing rows into the landings.
    // Takes the working copy first; nothing while the grid is busy or has
    // no window.
    void ExchangeData(BOOL save) override;
    // The working copy of the active landing, its numbers on the position's
    // formula parser; a reset landing when the active index lies outside the
    // list or there is no data.
    void TakeWorkingCopy();
    const CStovData::StovPode& GetWorkingCopy() const { return m_pode; }

    // The landing of the row (row - 1) becomes the active one, even the entry
    // row's (an index outside the list, for which the pages show a reset
    // landing): the page saved before and shown after, then the data redraws.
    // Rows above the list's first do nothing.
    void OnCheckChanged(int row, int column) override;
    // A landing's name selected (column 2, below the header, above the entry
    // row) chooses that landing as its radio does, unless it is the active one
    // already; then the typed grid's own selection.
    void OnCellSelected(int row, int column) override;
    // A name typed into the entry row (neither empty nor " ") makes a new
    // landing: a copy of the first landing, or a reset one, with a cleared
    // result record; it becomes the active one.
    void OnCellChanged(int row, int column, int type) override;
    // The default row menu: delete, copy, paste, duplicate, insert empty.
    void OnMenuCommand(int row, int column, int command) override;

    // A landing as a new one starts: empty name, switches, kinds and
    // references 0 (both edges "Auflager" on the first flight, end
    // "unten"), every number 0; its fire block is a landing's (kind 1).
    static CStovData::StovPode ResetLanding();
    // The active landing, its numbers bound to the position's parser; null
    // when the active index lies outside the list.
    static CStovData::StovPode* ActiveLanding(CStovData* data);

    CStovPodeDlg* m_pPage = nullptr;  // the page; set by it, not owned
    CStovData::StovPode m_clipboard;  // "Zeile kopieren", without required reinforcement
    BOOL m_bClipboard = FALSE;

private:
    void setRowStates();
    void updatePage(BOOL save);
    // Puts a landing before landing index (index = count appends), with a
    // cleared result record, and makes it active.
    void insertLanding(int index, CStovData::StovPode pode);
    void deleteLanding(int index);

    CStovData::StovPode m_pode;  // the working copy
    BOOL m_bBusy = FALSE;        // ExchangeData runs
};
