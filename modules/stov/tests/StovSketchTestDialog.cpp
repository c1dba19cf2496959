/*
 * Gives sketch tests real graph-control windows without the real dialogs. The preview creates its
 * windows on one host, Attach hands their addresses to a stairs data object, and what is drawn
 * there can be read back from each control's call log or kept as pictures. The main dialog only
 * notes which tabs and cells were asked for. Attach must come before drawing, and the addresses
 * are good only while the preview lives.
 */
#include "StovSketchTestDialog.h"

#include "PictureFolder.h"
#include "graph2d/Control.h"
#include "graph3d/Control.h"
#include "win/Screen.h"

namespace stov_test {

// The request is logged even when the tab is already open, but only a change redraws. The new tab
// is set before Draw2D, so GetCurrentTab already answers with it during the redraw.
void CTestMainDlg::SelectTab(int newTab) {
    selectedTabs.push_back(newTab);
    if (newTab == tab) return;
    tab = newTab;
    if (redraws) redraws->Draw2D(0);
}

// Stores the tab current at this moment, so a pick has to select its tab before its cell.
void CTestMainDlg::SelectGridCell(StovGrid grid, int row, int column) { cells.push_back({tab, grid, row, column}); }

namespace {

// The 2D page: header strip, side view, plan, sections of a flight, plan and sections of a landing.
const CRect kRects[6] = {CRect(0, 0, 640, 40),    CRect(0, 40, 640, 380),  CRect(0, 380, 640, 600),
                         CRect(0, 600, 640, 780), CRect(640, 40, 1140, 500), CRect(640, 500, 1140, 780)};

}  // namespace

CTestPreviewDlg::CTestPreviewDlg() {
    host.CreateWnd(nullptr, 0, CRect(0, 0, 1180, 1240), "", WS_VISIBLE);
    for (int i = 0; i < 6; ++i)
        views[i].Create(nullptr, "", WS_CHILD | WS_VISIBLE, kRects[i], &host, static_cast<UINT>(100 + i));
    header3D.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 800, 640, 840), &host, 110);
    view3D.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 840, 640, 1220), &host, 111);
    result.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(640, 800, 1140, 1140), &host, 112);
    // The control's z axis is up on the screen: the sketches' y is up and
    // their z runs from the front face backwards.
    const float origin[3] = {0, 0, 0}, xAxis[3] = {1, 0, 0}, yAxis[3] = {0, 0, 1}, zAxis[3] = {0, -1, 0};
    view3D.SetCoordinateSystem(origin, xAxis, yAxis, zAxis, TRUE);
    // Drops whatever the setup logged, so a test starts with empty logs.
    ForgetCalls();
}

CTestPreviewDlg::~CTestPreviewDlg() = default;

void CTestPreviewDlg::Attach(CStovData& data) {
    for (int i = 0; i < 6; ++i) data.m_p2DGraphs[i] = &views[i];
    data.m_p3DHeaderGraph = &header3D;
    data.m_p3DGraph = &view3D;
    data.m_pResultGraph = &result;
    data.SetPreviewDlg(this);
}

void CTestPreviewDlg::ForgetCalls() {
    for (CQuorvis2D& v : views) v.GetControl()->ClearCalls();
    header3D.GetControl()->ClearCalls();
    view3D.GetControl()->ClearCalls();
    result.GetControl()->ClearCalls();
}

// Counts from 1: Calls(1) reads views[0]. The range 1 to 6 is not checked.
const std::vector<std::string>& CTestPreviewDlg::Calls(int control) const {
    return views[control - 1].GetControl()->Calls();
}
const std::vector<std::string>& CTestPreviewDlg::Calls3D() const { return view3D.GetControl()->Calls(); }
const std::vector<std::string>& CTestPreviewDlg::CallsHeader3D() const { return header3D.GetControl()->Calls(); }
const std::vector<std::string>& CTestPreviewDlg::CallsResult() const { return result.GetControl()->Calls(); }

bool CTestPreviewDlg::Keep(int control, const std::string& name) { return KeepWindow(views[control - 1], name); }

bool CTestPreviewDlg::KeepWindow(CWnd& window, const std::string& name) {
    // Handles waiting messages first, so pending paints are in the picture.
    win::PumpMessages();
    const bool png = win::WriteWindowPng(window.m_hWnd, kostra::testing::PicturePath(name + ".png"));
    // Runs even if the PNG failed, because the results are joined only afterwards.
    const bool svg = win::WriteWindowSvg(window.m_hWnd, kostra::testing::PicturePath(name + ".svg"));
    return png && svg;
}

}  // namespace stov_test
