#pragma once
// The number grids of the flights page, each on the active flight: the
// loads or supports at the two ends (02), the area loads (03), the section
// depths (04), the geometry (05) and the end zones with their loaded length
// (06). Without an active flight they show a reset flight and save nothing.
// Cells of 04 to 06 that get the focus highlight their dimension in the
// flight's 2D sketch.
#include "stov/CStovLoadEndsGrid.h"
#include "stov/CStovMemberGrid.h"

// The flights page works on the active flight.
template <>
struct StovMemberOf<CStovData::StovLauf> {
    static constexpr const char* kContext = "StovLauf";
    static CStovData::StovLauf* Active(CStovData* data);
    static const CStovData::StovLauf& Reset();
    static void Highlight(CStovData* data, int view, int element);
};

// "Lauflasten" (control 25753): per end ("unten", "oben") its kind, the line
// load g and q, and the flight and end it rests on. An end is usable only
// with a positive "Länge der Lauflast"; g and q only for "Linienlast"; the
// flight and end only for "Auflager" and not on the first flight, which can
// rest on none before it. Unusable cells show " ".
class CStovLaufGrid02 : public CStovLoadEndsGrid {
    DECLARE_DYNAMIC(CStovLaufGrid02)
public:
    enum Row { kUnten = 1, kOben = 2 };

    CStovLaufGrid02();
    void OnCellChanged(int row, int column, int type) override;

protected:
    std::optional<End> activeEnd(int row) override;
    EndValues shownEnd(int row) override;
    // The flights before the active one.
    int referableFlights() const override;
    bool endUsable(int row) const override;
    bool supportsAllowed() const override;
    const FieldRange* declaredLoad(int row, bool q) const override;
};

// "Belastung" (control 25754): finishes and imposed load of the inclined
// part and of the landing portions, kN/m². Saves without comparing and without
// a redraw; its cells reach the data with the page's save. "Lastübernahme"
// (command 6) puts a value of another position into a cell as a variable.
class CStovLaufGrid03 : public CStovMemberGrid<CStovData::StovLauf> {
    DECLARE_DYNAMIC(CStovLaufGrid03)
public:
    CStovLaufGrid03();
};

// "Querschnittswerte" (control 25755): "Gesamthöhe h" and "statische Höhe
// d", cm. Saves only when a cell differs, then redraws.
class CStovLaufGrid04 : public CStovMemberGrid<CStovData::StovLauf> {
    DECLARE_DYNAMIC(CStovLaufGrid04)
public:
    CStovLaufGrid04();
};

// "Geometrie" (control 25756): total length and width m, riser and tread
// cm. Saves only when a cell differs, then redraws.
class CStovLaufGrid05 : public CStovMemberGrid<CStovData::StovLauf> {
    DECLARE_DYNAMIC(CStovLaufGrid05)
public:
    CStovLaufGrid05();
};

// The end zones (control 25757), "unten" in column 1 and "oben" in column
// 2: unloaded part, landing portion, distance and length of the flight load
// m, fixity %. Saves only when a cell differs; then the loaded part of each
// end ("geom_u_c_be" = "lpu" - "geom_u_c_unbe", the same above) is derived,
// the data redraws and grid 02 shows the usability of its ends anew.
class CStovLaufGrid06 : public CStovMemberGrid<CStovData::StovLauf> {
    DECLARE_DYNAMIC(CStovLaufGrid06)
public:
    enum Row { kUnbelastet = 1, kPodest = 2, kAbstand = 3, kLaenge = 4, kEinspannung = 5 };

    CStovLaufGrid06();

    CStovLaufGrid02* m_pGrid02 = nullptr;  // shown anew after a save; not owned

protected:
    void saved(CStovData::StovLauf& active) override;
};
