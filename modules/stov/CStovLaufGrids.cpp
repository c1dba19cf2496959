#include "stov/CStovLaufGrids.h"

#include "stov/CStovLaufGrid01.h"
#include "stov/StovText.h"

using Lauf = CStovData::StovLauf;

// The flights page works on the active flight; its three 2D views (side
// view, plan, sections) show the highlighted dimension.
Lauf* StovMemberOf<Lauf>::Active(CStovData* data) { return CStovLaufGrid01::ActiveFlight(data); }

const Lauf& StovMemberOf<Lauf>::Reset() {
    static const Lauf reset = CStovLaufGrid01::ResetFlight();
    return reset;
}

void StovMemberOf<Lauf>::Highlight(CStovData* data, int view, int element) {
    StovHighlightDimension(data, 1, 3, view, element);
}

namespace {

using Cell = ModuleNumberCell<Lauf>;
using Shape = StovGridShape<Lauf>;

constexpr const char* kContext = StovMemberOf<Lauf>::kContext;

// Formats as the flight's fields declare them (a null format); the zones'
// load lengths are no input and show theirs.
const Cell kLoads[] = {{1, 1, &Lauf::last_putz_lauf},
                       {1, 2, &Lauf::last_putz_podest},
                       {2, 1, &Lauf::last_nutz_lauf},
                       {2, 2, &Lauf::last_nutz_podest}};
const Cell kSection[] = {{1, 1, &Lauf::quer_h}, {2, 1, &Lauf::quer_d}};
const Cell kGeometry[] = {{1, 1, &Lauf::geom_laenge},
                          {2, 1, &Lauf::geom_breite},
                          {3, 1, &Lauf::geom_steigung},
                          {4, 1, &Lauf::geom_auftritt}};
// Column 1 the lower end, column 2 the upper.
const Cell kZones[] = {{1, 1, &Lauf::geom_u_c_unbe}, {2, 1, &Lauf::lpu},   {3, 1, &Lauf::alu, kStovM},
                       {4, 1, &Lauf::geom_u_cl},     {5, 1, &Lauf::geom_u_einsp}, {1, 2, &Lauf::geom_o_c_unbe},
                       {2, 2, &Lauf::lpo},           {3, 2, &Lauf::alo, kStovM}, {4, 2, &Lauf::geom_o_cl},
                       {5, 2, &Lauf::geom_o_einsp}};

// The area loads of the inclined part and the landing portions, saved with the page.
const Shape kLoadsShape{kLoads, {"", "Lauf", "Podest"}, {"Putz und Belag g", "Nutzlast q"}, {50, 35, 35}, false, 2, {}};
// The depths, in the sections.
const Shape kSectionShape{kSection, {}, {"Gesamthöhe h", "statische Höhe d"}, {50, 25}, true, 0,
                          {{1, 1, 2, 13}, {2, 1, 2, 14}}};
// Length, riser and tread in the side view, the width in the plan.
const Shape kGeometryShape{kGeometry, {}, {"Gesamtlänge", "Breite", "Steigung", "Auftritt"}, {40, 25}, true, 0,
                           {{1, 1, 0, 4}, {2, 1, 1, 10}, {3, 1, 0, 8}, {4, 1, 0, 9}}};
// The end zones in the side view, the lower end in column 1, the upper in 2.
const Shape kZonesShape{kZones,
                        {"Teillänge", "unten", "oben"},
                        {"unbelastet", "Länge des Podestes", "Abstand der Lauflast", "Länge der Lauflast",
                         "Einspannung %"},
                        {50, 30, 30},
                        true,
                        0,
                        {{1, 1, 0, 1},
                         {2, 1, 0, 15},
                         {3, 1, 0, 17},
                         {4, 1, 0, 19},
                         {5, 1, 0, 11},
                         {1, 2, 0, 5},
                         {2, 2, 0, 16},
                         {3, 2, 0, 18},
                         {4, 2, 0, 20},
                         {5, 2, 0, 12}}};

}  // namespace

// --- 02: loads at the ends --------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CStovLaufGrid02, CStovLoadEndsGrid)

CStovLaufGrid02::CStovLaufGrid02() : CStovLoadEndsGrid(kContext, {"unten", "oben"}) {}

std::optional<CStovLoadEndsGrid::End> CStovLaufGrid02::activeEnd(int row) {
    Lauf* l = StovMemberOf<Lauf>::Active(m_pData);
    if (!l) return std::nullopt;
    if (row == kUnten) return End{l->lauf_u_typ, l->lauf_u_g, l->lauf_u_q, l->lauf_u_lauf, l->lauf_u_auflager};
    return End{l->lauf_o_typ, l->lauf_o_g, l->lauf_o_q, l->lauf_o_lauf, l->lauf_o_auflager};
}

const FieldRange* CStovLaufGrid02::declaredLoad(int row, bool q) const {
    if (row == kUnten) return Lauf::DeclarationOf(q ? &Lauf::lauf_u_q : &Lauf::lauf_u_g);
    return Lauf::DeclarationOf(q ? &Lauf::lauf_o_q : &Lauf::lauf_o_g);
}

CStovLoadEndsGrid::EndValues CStovLaufGrid02::shownEnd(int row) {
    const Lauf* active = StovMemberOf<Lauf>::Active(m_pData);
    const Lauf& l = active ? *active : StovMemberOf<Lauf>::Reset();
    if (row == kUnten) return {l.lauf_u_typ, l.lauf_u_g, l.lauf_u_q, l.lauf_u_lauf, l.lauf_u_auflager};
    return {l.lauf_o_typ, l.lauf_o_g, l.lauf_o_q, l.lauf_o_lauf, l.lauf_o_auflager};
}

int CStovLaufGrid02::referableFlights() const { return m_pData ? m_pData->m_nActiveLauf : 0; }

bool CStovLaufGrid02::endUsable(int row) const {
    const Lauf* lauf = StovMemberOf<Lauf>::Active(m_pData);
    return !lauf || (row == kUnten ? lauf->geom_u_cl : lauf->geom_o_cl) > 0.0;
}

bool CStovLaufGrid02::supportsAllowed() const { return m_pData && m_pData->m_nActiveLauf > 0; }

void CStovLaufGrid02::OnCellChanged(int, int, int) { ExchangeData(TRUE); }

// --- 03 to 06: area loads, section depths, geometry, end zones -------------------------------------

IMPLEMENT_DYNAMIC(CStovLaufGrid03, CQVIGridCtrlStov)
IMPLEMENT_DYNAMIC(CStovLaufGrid04, CQVIGridCtrlStov)
IMPLEMENT_DYNAMIC(CStovLaufGrid05, CQVIGridCtrlStov)
IMPLEMENT_DYNAMIC(CStovLaufGrid06, CQVIGridCtrlStov)

CStovLaufGrid03::CStovLaufGrid03() : CStovMemberGrid(kLoadsShape) {}
CStovLaufGrid04::CStovLaufGrid04() : CStovMemberGrid(kSectionShape) {}
CStovLaufGrid05::CStovLaufGrid05() : CStovMemberGrid(kGeometryShape) {}
CStovLaufGrid06::CStovLaufGrid06() : CStovMemberGrid(kZonesShape) {}

void CStovLaufGrid06::saved(Lauf& active) {
    // The loaded part of each end: its landing portion less the unloaded part.
    active.geom_u_c_be = active.lpu.GetValue() - active.geom_u_c_unbe.GetValue();
    active.geom_o_c_be = active.lpo.GetValue() - active.geom_o_c_unbe.GetValue();
    m_pData->Redraw(0);
    if (m_pGrid02) m_pGrid02->ExchangeData(FALSE);
}
