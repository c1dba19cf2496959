// What surrounds the 2D system sketches of the stairs: the choice between
// the flight and the landing sketch, the header strip, the empty sketches,
// the context menus, and the picking of an element that leads to the grid
// cell where its value is entered.
#include <string>

#include "dialogkit/CBaseDataGraphics.h"
#include "graphics/CQuorvis2D.h"
#include "graphscene/Canvas2D.h"
#include "stov/CStovData.h"
#include "stov/StovText.h"

namespace {

// Pickable elements are drawn in this colour and get it back after a pick.
constexpr COLORREF kPickable = RGB(64, 64, 192);

std::string draft(const std::string& german) { return StovTranslate("StovDraft", german); }

// The stairs sketches offer no sketch options: every switch off.
SketchDisplaySettings sketchSettings(const SteuData& steu) {
    SketchDisplaySettings settings;
    settings.fontScale2D = steu.schriftgrad2d;
    settings.fontScale3D = steu.schriftgrad3d;
    return settings;
}

}  // namespace

// Maps a picked sketch element to its input cell: element number, tab, grid, row, column. Numbers
// 1 to 20 lead to the flights tab, 40 to 45 to the landings tab. Two numbers may share a cell, as
// 2 and 15 both lead to kLaufGrid06 row 2, column 1, but a number may stand here only once,
// because the search in DrawResultSketch stops at the first match. The size 26 is the 20 flight
// rows plus the 6 landing rows; a new row needs it raised here and in the declaration.
const CStovData::ElementCell CStovData::kElementCells[26] = {
    {1, kTabLauf, StovGrid::kLaufGrid06, 1, 1},   {2, kTabLauf, StovGrid::kLaufGrid06, 2, 1},
    {3, kTabLauf, StovGrid::kLaufGrid06, 3, 1},   {4, kTabLauf, StovGrid::kLaufGrid05, 1, 1},
    {5, kTabLauf, StovGrid::kLaufGrid06, 1, 2},   {6, kTabLauf, StovGrid::kLaufGrid06, 2, 2},
    {7, kTabLauf, StovGrid::kLaufGrid06, 3, 2},   {8, kTabLauf, StovGrid::kLaufGrid05, 3, 1},
    {9, kTabLauf, StovGrid::kLaufGrid05, 4, 1},   {10, kTabLauf, StovGrid::kLaufGrid05, 2, 1},
    {11, kTabLauf, StovGrid::kLaufGrid06, 5, 1},  {12, kTabLauf, StovGrid::kLaufGrid06, 5, 2},
    {13, kTabLauf, StovGrid::kLaufGrid04, 1, 1},  {14, kTabLauf, StovGrid::kLaufGrid04, 2, 1},
    {15, kTabLauf, StovGrid::kLaufGrid06, 2, 1},  {16, kTabLauf, StovGrid::kLaufGrid06, 2, 2},
    {17, kTabLauf, StovGrid::kLaufGrid06, 3, 1},  {18, kTabLauf, StovGrid::kLaufGrid06, 3, 2},
    {19, kTabLauf, StovGrid::kLaufGrid06, 4, 1},  {20, kTabLauf, StovGrid::kLaufGrid06, 4, 2},
    {40, kTabPode, StovGrid::kPodeGrid05, 3, 1},  {41, kTabPode, StovGrid::kPodeGrid05, 4, 1},
    {42, kTabPode, StovGrid::kPodeGrid05, 1, 1},  {43, kTabPode, StovGrid::kPodeGrid05, 2, 1},
    {44, kTabPode, StovGrid::kPodeGrid04, 1, 1},  {45, kTabPode, StovGrid::kPodeGrid04, 2, 1},
};

void CStovData::Draw2D(int) {
    // Both dialogs are needed: the tab decides the sketch, the preview holds the views.
    if (!m_pMainDlg || !m_pPreviewDlg) return;
    m_pPreviewDlg->ShowEditButtons(1);
    // Only the landings tab brings up the landing sketch. The variables, control values and
    // results tabs fall through to the flight sketch, just as the flights tab does.
    if (m_pMainDlg->GetCurrentTab() == kTabPode)
        DrawPode2D(false);
    else
        DrawLauf2D(false);
}

void CStovData::DrawLauf2D(bool forDocument) {
    // The flight sketch needs views 0 to 3. If one of them is missing nothing is drawn, not even
    // the empty message.
    for (int i = 0; i < 4; ++i)
        if (!m_p2DGraphs[i]) return;
    const std::optional<stovcalc::Flight> flight = activeSketchFlight();
    if (!flight) {
        DrawEmptySketches();
        return;
    }
    // The landing is optional beside a flight and goes in as null when none is active. The pointer
    // refers to the local optional, so it holds only for the duration of the call.
    const std::optional<stovcalc::Landing> landing = activeSketchLanding();
    stovcalc::DrawFlightSketch2D(*flight, landing ? &*landing : nullptr, m_skizze, sketchViews(),
                                 sketchOptions(forDocument));
}

void CStovData::DrawPode2D(bool forDocument) {
    // The landing sketch needs views 0, 4 and 5, so it shares only view 0 with the flight sketch.
    // Views 1 to 3 are handed over by sketchViews as well, but may be null here.
    if (!m_p2DGraphs[0] || !m_p2DGraphs[4] || !m_p2DGraphs[5]) return;
    const std::optional<stovcalc::Landing> landing = activeSketchLanding();
    if (!landing) {
        DrawEmptySketches();
        return;
    }
    // The roles are the reverse of DrawLauf2D: the landing is required and the flight may be null.
    const std::optional<stovcalc::Flight> flight = activeSketchFlight();
    stovcalc::DrawLandingSketch2D(flight ? &*flight : nullptr, *landing, m_skizze, sketchViews(),
                                  sketchOptions(forDocument));
}

void CStovData::DrawLauf3D(bool forDocument) {
    // The 3D sketches need the header strip as well as the view itself; with either one null the
    // call does nothing.
    if (!m_p3DGraph || !m_p3DHeaderGraph) return;
    const std::optional<stovcalc::Flight> flight = activeSketchFlight();
    if (!flight) {
        DrawEmptySketches();
        return;
    }
    const std::optional<stovcalc::Landing> landing = activeSketchLanding();
    stovcalc::DrawFlightSketch3D(*flight, landing ? &*landing : nullptr, m_skizze, sketchViews(),
                                 sketchOptions(forDocument));
}

void CStovData::DrawPode3D(bool forDocument) {
    if (!m_p3DGraph || !m_p3DHeaderGraph) return;
    const std::optional<stovcalc::Landing> landing = activeSketchLanding();
    if (!landing) {
        DrawEmptySketches();
        return;
    }
    const std::optional<stovcalc::Flight> flight = activeSketchFlight();
    stovcalc::DrawLandingSketch3D(flight ? &*flight : nullptr, *landing, m_skizze, sketchViews(),
                                  sketchOptions(forDocument));
}

// Reached when the required flight or landing has no valid active index, which can happen although
// the lists are filled; the message then stays a single space. With no flights and one landing it
// reads "Keine Läufe definiert..."; with both lists empty all three tests hold and the last text
// wins. The 2D and 3D callers alike pass the full set of views.
void CStovData::DrawEmptySketches() {
    // Each later test overrides the earlier text.
    std::string message = " ";
    if (m_lauf.empty()) message = draft("Keine Läufe definiert...");
    if (m_pode.empty()) message = draft("Keine Podeste definiert...");
    if (m_lauf.empty() && m_pode.empty()) message = draft("Keine Läufe / Podeste definiert...");
    stovcalc::DrawEmptySketches(sketchViews(), message);
}

// Runs as the prepare2D callback that sketchOptions installs, so the drawing code decides for
// which canvas the menu is attached.
void CStovData::AttachSketchMenu2D(graph2d::Canvas* control) {
    if (!control) return;
    AppendSketchOptions2D(control, sketchSettings(m_steu), SketchOptionFlags{});
}

void CStovData::AttachSketchMenu3D(graph3d::Canvas* control) {
    if (!control) return;
    AppendSketchOptions3D(control, sketchSettings(m_steu), SketchOptionFlags{});
}

void CStovData::DrawResultSketch(CQuorvis2D* control, int number) {
    HighlightGraphElement(control, number, false, kPickable);
    // Element 44, for example, opens the landings tab and goes to kPodeGrid04 row 1, column 1. A
    // number without a row in the table is highlighted but moves nothing.
    for (const ElementCell& cell : kElementCells) {
        if (cell.number != number) continue;
        if (m_pMainDlg) {
            // The tab comes first, so that the page holding the grid is the chosen one when its
            // cell is given the focus.
            m_pMainDlg->SelectTab(cell.tab);
            m_pMainDlg->SelectGridCell(cell.grid, cell.row, cell.column);
        }
        break;
    }
    // The page change may have redrawn the sketch: highlight it there too.
    HighlightGraphElement(control, number, false, kPickable);
}
