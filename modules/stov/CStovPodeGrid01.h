#pragma once
// The list of landings on the landings page (control 25761): one row per
// landing, a radio in column 1 and the name ("Bezeichnung") in column 2, and
// below them the entry row where a typed name makes a new landing (a copy of
// the first). Choosing a landing's radio or name makes it the active landing,
// the page's data saved before and shown after. The row menu deletes,
// copies, pastes, duplicates and inserts landings; the landing results
// follow each change of the list, the landings' references to flights stay.
#include "stov/CStovListGrid.h"

class CStovPodeDlg;

class CStovPodeGrid01 : public CStovListGrid<StovLandingList> {
    DECLARE_DYNAMIC(CStovPodeGrid01)
public:
    // A landing as a new one starts: empty name, switches, kinds and
    // references 0 (both edges "Auflager" on the first flight, end
    // "unten"), every number 0; its fire block is a landing's (kind 1).
    static CStovData::StovPode ResetLanding() { return StovLandingList::Reset(); }
    // The active landing, its numbers bound to the position's parser; null
    // when the active index lies outside the list.
    static CStovData::StovPode* ActiveLanding(CStovData* data) { return Active(data); }

    CStovPodeDlg* m_pPage = nullptr;  // the page; set by it, not owned

protected:
    void updatePage(BOOL save) override;
};
