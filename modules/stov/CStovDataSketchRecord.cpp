// The stairs data's side of the sketch record: the active flight and landing
// as the sketches take them (the calculation's records, in the numbers'
// values), the record and geometry built from them, and the canvases and
// options the preview's sketches are drawn with.
#include "stov/CStovData.h"

std::string CStovData::ValueLabel(double value, int decimals) { return stovcalc::SketchValueLabel(value, decimals); }

// Takes the current numbers out of the input fields, so later edits of the flight do not reach the
// record's dimensions; a new sketch needs a new call. The geom_u_ members go to the fields ending
// in U and the geom_o_ members to those ending in O. A swapped pair would still compile, as all of
// them are plain values.
stovcalc::Flight CStovData::SketchFlight(const StovLauf& l) {
    stovcalc::Flight f;
    f.name = l.bezeichnung;
    f.skizze2d = l.skizze2d;
    f.skizze3d = l.skizze3d;
    f.laenge = l.geom_laenge.GetValue();
    f.breite = l.geom_breite.GetValue();
    f.steigung = l.geom_steigung.GetValue();
    f.auftritt = l.geom_auftritt.GetValue();
    f.unbelastetU = l.geom_u_c_unbe.GetValue();
    f.unbelastetO = l.geom_o_c_unbe.GetValue();
    f.belastetU = l.geom_u_c_be.GetValue();
    f.belastetO = l.geom_o_c_be.GetValue();
    f.einspU = l.geom_u_einsp.GetValue();
    f.einspO = l.geom_o_einsp.GetValue();
    f.h = l.quer_h.GetValue();
    f.d = l.quer_d.GetValue();
    f.lpu = l.lpu.GetValue();
    f.lpo = l.lpo.GetValue();
    f.alu = l.alu.GetValue();
    f.alo = l.alo.GetValue();
    f.lastlaengeU = l.geom_u_cl.GetValue();
    f.lastlaengeO = l.geom_o_cl.GetValue();
    return f;
}

stovcalc::Landing CStovData::SketchLanding(const StovPode& p) {
    stovcalc::Landing l;
    l.name = p.bezeichnung;
    l.skizze2d = p.skizze2d;
    l.skizze3d = p.skizze3d;
    l.lagerungsart = p.lagerungsart;
    l.laenge = p.geom_laenge.GetValue();
    l.breite = p.geom_breite.GetValue();
    l.stovBreite = p.geom_stov_breite.GetValue();
    l.abst = p.geom_abst.GetValue();
    l.h = p.quer_h.GetValue();
    l.d = p.quer_d.GetValue();
    return l;
}

// Empty when the index is negative or past the end. This covers an empty list too: with index 0
// and size 0 the second test holds.
std::optional<stovcalc::Flight> CStovData::activeSketchFlight() const {
    if (m_nActiveLauf < 0 || m_nActiveLauf >= static_cast<int>(m_lauf.size())) return std::nullopt;
    return SketchFlight(m_lauf[static_cast<std::size_t>(m_nActiveLauf)]);
}

std::optional<stovcalc::Landing> CStovData::activeSketchLanding() const {
    if (m_nActivePode < 0 || m_nActivePode >= static_cast<int>(m_pode.size())) return std::nullopt;
    return SketchLanding(m_pode[static_cast<std::size_t>(m_nActivePode)]);
}

// Hands over the canvas pointers as they are, null ones included. Each Draw method therefore tests
// the views it needs before it calls this.
stovcalc::SketchViews CStovData::sketchViews() const {
    stovcalc::SketchViews views;
    for (int i = 0; i < 6; ++i) views.views2D[i] = m_p2DGraphs[i];
    views.header3D = m_p3DHeaderGraph;
    views.view3D = m_p3DGraph;
    return views;
}

stovcalc::SketchOptions CStovData::sketchOptions(bool forDocument) {
    stovcalc::SketchOptions options;
    options.forDocument = forDocument;
    // False on any tab but the flights, and also when there is no main dialog, so drawing without
    // a dialog does not scale to the flight.
    options.scaleToFlight = m_pMainDlg && m_pMainDlg->GetCurrentTab() == kTabLauf;
    options.dimensions3D = m_steu.bemassung3d != 0;
    // Both callbacks capture this object, so the options must not outlive it. The Draw methods
    // pass them as a temporary within a single call.
    options.prepare2D = [this](graph2d::Canvas* view) { AttachSketchMenu2D(view); };
    options.prepare3D = [this](graph3d::Canvas* view) { AttachSketchMenu3D(view); };
    return options;
}

// Either part may be null, and both are when nothing is active. The tab test is the same as for
// scaleToFlight in sketchOptions; keep the two alike, so that record and drawing go by the same
// tab.
void CStovData::BuildSketchRecord(StovSkizze& record) {
    const std::optional<stovcalc::Flight> flight = activeSketchFlight();
    const std::optional<stovcalc::Landing> landing = activeSketchLanding();
    stovcalc::BuildSketchRecord(flight ? &*flight : nullptr, landing ? &*landing : nullptr,
                                m_pMainDlg && m_pMainDlg->GetCurrentTab() == kTabLauf, record);
}

// The record comes in by value, so the calculation works on a copy and the result goes back
// through geometry alone.
void CStovData::ComputeLaufGeometry(StovSkizze record, StovLaufGeometrie& geometry) {
    stovcalc::ComputeFlightGeometry(record, geometry);
}

void CStovData::ComputePodeGeometry(StovSkizze record, StovPodeGeometrie& geometry) {
    stovcalc::ComputeLandingGeometry(record, geometry);
}
