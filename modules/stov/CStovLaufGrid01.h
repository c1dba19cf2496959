#pragma once
// The list of flights on the flights page (control 25752): one row per
// flight, a radio in column 1 and the name ("Bezeichnung") in column 2, and
// below them the entry row where a typed name makes a new flight (a copy of
// the first). Choosing a flight's radio or name makes it the active flight,
// the page's data saved before and shown after. The row menu deletes,
// copies, pastes, duplicates and inserts flights; the flights' and the
// landings' references to flights and the flight results follow each change
// of the list; a changed name redraws.
#include "stov/CStovListGrid.h"

class CStovLaufDlg;

class CStovLaufGrid01 : public CStovListGrid<StovFlightList> {
    DECLARE_DYNAMIC(CStovLaufGrid01)
public:
    // A flight as a new one starts: empty name, switches 0, both ends
    // "fehlt", every number 0, the fire block 0.
    static CStovData::StovLauf ResetFlight() { return StovFlightList::Reset(); }
    // The active flight, its numbers bound to the position's parser; null
    // when the active index lies outside the list.
    static CStovData::StovLauf* ActiveFlight(CStovData* data) { return Active(data); }

    CStovLaufDlg* m_pPage = nullptr;  // the page; set by it, not owned

protected:
    void updatePage(BOOL save) override;
};
