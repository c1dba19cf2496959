/*
 * Fits the shared grid classes to landings. StovMemberOf names the landing to edit and the reset
 * one shown in its place, and the tables below tie cells to fields, titles and sketch elements.
 * The edge grid instead hands CStovLoadEndsGrid the fields of its left or right edge. Grids write
 * straight into the active landing, which is looked up anew for each access.
 */
#include "stov/CStovPodeGrids.h"

#include "stov/CStovPodeGrid01.h"
#include "stov/StovText.h"

using Pode = CStovData::StovPode;

// The landings page works on the active landing; its two 2D views (plan,
// sections) show the highlighted dimension.
Pode* StovMemberOf<Pode>::Active(CStovData* data) { return CStovPodeGrid01::ActiveLanding(data); }

const Pode& StovMemberOf<Pode>::Reset() {
    // Built on the first call and then shared by the grids; being const, it cannot pick up input.
    static const Pode reset = CStovPodeGrid01::ResetLanding();
    return reset;
}

void StovMemberOf<Pode>::Highlight(CStovData* data, int view, int element) {
    StovHighlightDimension(data, 4, 2, view, element);
}

namespace {

using Cell = ModuleNumberCell<Pode>;
using Shape = StovGridShape<Pode>;

constexpr const char* kContext = StovMemberOf<Pode>::kContext;

// Formats as the landing's fields declare them (a null format).
const Cell kLoads[] = {{1, 1, &Pode::last_putz}, {2, 1, &Pode::last_nutz}};
// Each entry gives row, column and field. Rows count from 1 because row 0 is the heading, so row n
// belongs to the nth title of the shape.
const Cell kSection[] = {{1, 1, &Pode::quer_h}, {2, 1, &Pode::quer_d}};
// The order must match the titles of kGeometryShape: row 3 is "Treppenbreite" and edits
// geom_stov_breite.
const Cell kGeometry[] = {{1, 1, &Pode::geom_laenge},
                          {2, 1, &Pode::geom_breite},
                          {3, 1, &Pode::geom_stov_breite},
                          {4, 1, &Pode::geom_abst}};

// The area loads, saved with the page.
const Shape kLoadsShape{kLoads, {}, {"Putz und Belag g", "Nutzlast q"}, {50, 35}, false, 1, {}};
// The depths, in the sections.
const Shape kSectionShape{kSection, {}, {"Gesamthöhe h", "statische Höhe d"}, {50, 25}, true, 0,
                          {{1, 1, 1, 44}, {2, 1, 1, 45}}};
// The lengths in the plan.
const Shape kGeometryShape{kGeometry, {}, {"Länge", "Breite", "Treppenbreite", "Randabstand"}, {40, 25}, true, 0,
                           {{1, 1, 0, 42}, {2, 1, 0, 43}, {3, 1, 0, 40}, {4, 1, 0, 41}}};

}  // namespace

// --- 02: edge loads ---------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CStovPodeGrid02, CStovLoadEndsGrid)

CStovPodeGrid02::CStovPodeGrid02() : CStovLoadEndsGrid(kContext, {"links", "rechts"}) {}

// The result holds references into the landing, so assigning to them changes it at once. They must
// not be kept past a change of the list, which can move or remove landings. Without an active
// landing the empty result makes the save skip the row.
std::optional<CStovLoadEndsGrid::End> CStovPodeGrid02::activeEnd(int row) {
    Pode* p = StovMemberOf<Pode>::Active(m_pData);
    if (!p) return std::nullopt;
    // Any row other than kLinks counts as the right edge.
    if (row == kLinks) return End{p->rand_l_typ, p->rand_l_g, p->rand_l_q, p->rand_l_lauf, p->rand_l_auflager};
    return End{p->rand_r_typ, p->rand_r_g, p->rand_r_q, p->rand_r_lauf, p->rand_r_auflager};
}

// Looks the range up by field and not by landing, so the cells can be set up before any landing is
// active.
const FieldRange* CStovPodeGrid02::declaredLoad(int row, bool q) const {
    if (row == kLinks) return Pode::DeclarationOf(q ? &Pode::rand_l_q : &Pode::rand_l_g);
    return Pode::DeclarationOf(q ? &Pode::rand_r_q : &Pode::rand_r_g);
}

CStovLoadEndsGrid::EndValues CStovPodeGrid02::shownEnd(int row) {
    const Pode* active = StovMemberOf<Pode>::Active(m_pData);
    // The fallback keeps the grid filled with reset values when no landing is active.
    const Pode& p = active ? *active : StovMemberOf<Pode>::Reset();
    if (row == kLinks) return {p.rand_l_typ, p.rand_l_g, p.rand_l_q, p.rand_l_lauf, p.rand_l_auflager};
    return {p.rand_r_typ, p.rand_r_g, p.rand_r_q, p.rand_r_lauf, p.rand_r_auflager};
}

// A landing's edge may rest on any flight of the position. Without data the count is 0, so no
// flight is offered and every reference shows as unselected.
int CStovPodeGrid02::referableFlights() const { return m_pData ? static_cast<int>(m_pData->m_lauf.size()) : 0; }

// --- 03 to 05: area loads, section depths, geometry ------------------------------------------------

IMPLEMENT_DYNAMIC(CStovPodeGrid03, CQVIGridCtrlStov)
IMPLEMENT_DYNAMIC(CStovPodeGrid04, CQVIGridCtrlStov)
IMPLEMENT_DYNAMIC(CStovPodeGrid05, CQVIGridCtrlStov)

CStovPodeGrid03::CStovPodeGrid03() : CStovMemberGrid(kLoadsShape) {}
// The base keeps only a reference to the shape, so the shape must outlive the grid, as these
// file-level constants do. Here each changed cell is saved at once and redraws the sketches,
// whereas kLoadsShape waits for the page to be saved.
CStovPodeGrid04::CStovPodeGrid04() : CStovMemberGrid(kSectionShape) {}
// Selecting a cell looks up its mark: row 3, column 1 highlights element 40 in view 0.
CStovPodeGrid05::CStovPodeGrid05() : CStovMemberGrid(kGeometryShape) {}
