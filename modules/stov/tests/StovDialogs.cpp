/*
 * Builds the module's dialogs for tests by sending it the same command documents a host sends,
 * then reads back what the preview's controls drew. The constructor makes the main dialog first
 * and the preview from it, and the destructor undoes this in reverse. Each control keeps its own
 * call log, while invalidations come from one log of the window layer. The free functions fill in
 * sample members and write a window to picture files.
 */
#include "StovDialogs.h"

#include <cstdint>

#include "PictureFolder.h"
#include "frame/InterfaceCallDoc.h"
#include "graph2d/Control.h"
#include "graph3d/Control.h"
#include "grid/CGridCtrl.h"
#include "qvdom/qvdom.h"
#include "stov/StovInterface.h"
#include "win/CMenu.h"
#include "win/Input.h"
#include "win/Screen.h"

namespace stov_test {

ResetWindows::ResetWindows() { win::test::Reset(); }

namespace {

std::int64_t windowValue(CWnd* wnd) { return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(wnd)); }

// Parameters are added in the order given, which tells apart two of the same type, such as the
// host and the main dialog in "CreatePreviewDlg".
std::int64_t call(const char* action, std::initializer_list<std::pair<const char*, std::int64_t>> params) {
    const QVDOMHANDLE doc = CreateInterfaceDoc(action, 1);
    for (const auto& [type, value] : params) AddInterfaceParam(doc, type, value);
    const std::int64_t result = StovInterface(doc);
    QVDOM_CloseDoc(doc);
    return result;
}

// Turns a command's result back into a window pointer. Zero becomes null; the type is not checked,
// so T must be the class that command creates.
template <class T>
T* window(std::int64_t value) {
    return reinterpret_cast<T*>(static_cast<std::uintptr_t>(value));
}

}  // namespace

StovDialogs::StovDialogs() {
    host.CreateWnd(nullptr, 0, CRect(0, 0, 1800, 800), "Pos 1 - Treppe", WS_VISIBLE);
    dlg = window<CStovDlg>(call("CreateInputDlg", {{"CWnd*", windowValue(&host)}}));
    // Without a main dialog the preview stays null as well.
    if (!dlg) return;
    dlg->MoveWindow(0, 0, 1200, 800);
    dlg->ShowWindow(SW_SHOW);
    preview = window<CStovPreviewDlg>(
        call("CreatePreviewDlg", {{"CWnd*", windowValue(&host)}, {"CWnd*", windowValue(dlg)}, {"BOOL", 1}}));
    // Beside the main dialog: 1200 + 600 fills the host's width of 1800.
    if (preview) preview->MoveWindow(1200, 0, 600, 800);
    win::PumpMessages();
}

StovDialogs::~StovDialogs() {
    // The preview goes first because on its way out it clears its controls from the data, which
    // lives in the main dialog.
    if (preview) preview->DestroyWindow();
    delete preview;
    if (dlg) dlg->DestroyWindow();
    delete dlg;
    host.DestroyWindow();
}

// Needs a preview and a number from 1 to 6; control 1 is m_views[0].
const std::vector<std::string>& StovDialogs::Calls(int control) const {
    return preview->m_page2D.m_views[control - 1].GetControl()->Calls();
}
const std::vector<std::string>& StovDialogs::Calls3D() const { return preview->m_page3D.m_view.GetControl()->Calls(); }
const std::vector<std::string>& StovDialogs::CallsHeader3D() const {
    return preview->m_page3D.m_header.GetControl()->Calls();
}
const std::vector<std::string>& StovDialogs::CallsResult() const {
    return preview->m_pageResu.m_view.GetControl()->Calls();
}

std::size_t StovDialogs::DrawCalls() const {
    std::size_t n = Calls3D().size() + CallsHeader3D().size() + CallsResult().size();
    for (int i = 1; i <= 6; ++i) n += Calls(i).size();
    return n;
}

void StovDialogs::ForgetCalls() {
    preview->m_page3D.m_view.GetControl()->ClearCalls();
    preview->m_page3D.m_header.GetControl()->ClearCalls();
    preview->m_pageResu.m_view.GetControl()->ClearCalls();
    for (CQuorvis2D& v : preview->m_page2D.m_views) v.GetControl()->ClearCalls();
}

int StovDialogs::Redraws() const {
    int n = 0;
    const HWND result = preview->m_pageResu.m_view.m_hWnd;
    // Adds 1 only for an erasing invalidation of the result control; one without erase, or of
    // another window, adds 0.
    for (const win::test::Invalidation& i : win::test::Invalidations()) n += i.hwnd == result && i.erase;
    return n;
}

void StovDialogs::ForgetRedraws() { win::test::ClearPaintLogs(); }

bool StovDialogs::VariablePageShows(const std::string& text) const {
    CGridCtrl& grid = dlg->m_varPage.grid;
    for (int row = 0; row < grid.GetRowCount(); ++row)
        for (int col = 0; col < grid.GetColumnCount(); ++col)
            if (grid.GetTextAt(row, col) == text) return true;
    return false;
}

void AddFlightWithLandings(StovSketches& s) {
    CStovData::StovLauf& l = s.AddLauf("Lauf EG-OG");
    l.geom_laenge = 4.0;
    l.geom_breite = 1.2;
    // Lengths are in metres, but rise, tread and section depths in centimetres. Between the
    // landings 4.0 - 1.0 - 0.5 = 2.5 m remain.
    l.geom_steigung = 17;
    l.geom_auftritt = 28;
    l.lpu = 1.0;
    l.lpo = 0.5;
    l.geom_u_c_unbe = 0.3;
    l.geom_o_c_unbe = 0.2;
    l.geom_u_einsp = 0;
    l.geom_o_einsp = 100;
    l.alu = 0.2;
    l.alo = 0.2;
    l.geom_u_cl = 0.6;
    l.geom_o_cl = 0.4;
    l.quer_h = 18;
    l.quer_d = 15;
}

void AddThreeSidedLanding(StovSketches& s) {
    CStovData::StovPode& p = s.AddPode("Zwischenpodest");
    p.lagerungsart = 1;
    p.geom_laenge = 3.0;
    p.geom_breite = 1.4;
    p.geom_stov_breite = 1.2;
    p.geom_abst = 0.15;
    p.quer_h = 20;
    p.quer_d = 17;
}

bool KeepWindow(CWnd& window, const std::string& name) {
    win::PumpMessages();
    // Both results are stored before they are combined, so a failed PNG does not keep the SVG from
    // being written.
    const bool png = win::WriteWindowPng(window.m_hWnd, kostra::testing::PicturePath(name + ".png"));
    const bool svg = win::WriteWindowSvg(window.m_hWnd, kostra::testing::PicturePath(name + ".svg"));
    return png && svg;
}

}  // namespace stov_test
