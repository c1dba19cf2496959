#pragma once
// The number grids of the landings page, each on the active landing: the
// loads or supports along its two edges (02), the area loads (03), the
// section depths (04) and the geometry (05). Without an active landing they
// show a reset landing and save nothing. Cells of 04 and 05 that get the
// focus highlight their dimension in the landing's 2D sketch.
#include "stov/CStovLoadEndsGrid.h"
#include "stov/CStovMemberGrid.h"

// The landings page works on the active landing.
template <>
struct StovMemberOf<CStovData::StovPode> {
    static constexpr const char* kContext = "StovPode";
    static CStovData::StovPode* Active(CStovData* data);
    static const CStovData::StovPode& Reset();
    static void Highlight(CStovData* data, int view, int element);
};

// "Randlasten" (control 25768): per edge ("links", "rechts") its kind, the
// line load g and q, and the flight and end it rests on (any flight of the
// position). g and q only for "Linienlast", flight and end only for
// "Auflager"; other cells show " ". Edited loads reach the data with the
// page's save or the next change of kind.
class CStovPodeGrid02 : public CStovLoadEndsGrid {
    DECLARE_DYNAMIC(CStovPodeGrid02)
public:
    enum Row { kLinks = 1, kRechts = 2 };

    CStovPodeGrid02();

protected:
    std::optional<End> activeEnd(int row) override;
    EndValues shownEnd(int row) override;
    // Every flight of the position.
    int referableFlights() const override;
    const FieldRange* declaredLoad(int row, bool q) const override;
};

// "Belastung" (control 25767): "Putz und Belag g" and "Nutzlast q", kN/m²;
// saved without comparing. "Lastübernahme" (command 6) puts a value of
// another position into a cell as a variable.
class CStovPodeGrid03 : public CStovMemberGrid<CStovData::StovPode> {
    DECLARE_DYNAMIC(CStovPodeGrid03)
public:
    CStovPodeGrid03();
};

// "Querschnittswerte" (control 25766): "Gesamthöhe h" and "statische Höhe
// d", cm; saved only when a cell differs, then redrawn.
class CStovPodeGrid04 : public CStovMemberGrid<CStovData::StovPode> {
    DECLARE_DYNAMIC(CStovPodeGrid04)
public:
    CStovPodeGrid04();
};

// "Geometrie" (control 25762): "Länge", "Breite", "Treppenbreite",
// "Randabstand", m; saved only when a cell differs, then redrawn.
class CStovPodeGrid05 : public CStovMemberGrid<CStovData::StovPode> {
    DECLARE_DYNAMIC(CStovPodeGrid05)
public:
    CStovPodeGrid05();
};
