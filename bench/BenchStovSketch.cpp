// Cost of the 2D system sketch of a 20-step flight (header strip, side view,
// plan and sections) drawn into the graph-control windows of a stand-in
// preview, as the preview's 2D page shows it on the flights tab.
#include <benchmark/benchmark.h>

#include "BenchMain.h"
#include "graphics/CQuorvis2D.h"
#include "graphics/CQuorvis3D.h"
#include "stov/CStovData.h"
#include "win/CWnd.h"

namespace {

class FlightsTab : public StovMainDialog {
public:
    int GetCurrentTab() const override { return CStovData::kTabLauf; }
    void SelectTab(int) override {}
    void SelectGridCell(StovGrid, int, int) override {}
};

class Preview : public StovPreviewDialog {
public:
    int SelectedTab() const override { return kTab2D; }
    void ShowEditButtons(int) override {}
};

class CHost : public CWnd {};

void BM_DrawLauf2D(benchmark::State& state) {
    CHost host;
    host.CreateWnd(nullptr, 0, CRect(0, 0, 1180, 800), "", WS_VISIBLE);
    CQuorvis2D views[6];
    const CRect rects[6] = {CRect(0, 0, 640, 40),    CRect(0, 40, 640, 380),  CRect(0, 380, 640, 600),
                            CRect(0, 600, 640, 780), CRect(640, 40, 1140, 500), CRect(640, 500, 1140, 780)};
    CStovData data;
    for (int i = 0; i < 6; ++i) {
        views[i].Create(nullptr, "", WS_CHILD | WS_VISIBLE, rects[i], &host, static_cast<UINT>(100 + i));
        data.m_p2DGraphs[i] = &views[i];
    }
    FlightsTab main;
    Preview preview;
    data.SetMainDlg(&main);
    data.SetPreviewDlg(&preview);
    // 5.4 m with a landing part of 0.4: (5.4 - 0.4) x 1.001 / 0.25 + 0.05 -> 20 steps.
    CStovData::StovLauf flight;
    flight.bezeichnung = "Lauf 1";
    flight.geom_laenge = 5.4;
    flight.geom_auftritt = 25;
    flight.geom_steigung = 17;
    flight.geom_u_cl = 0.8;
    flight.lpu = 0.4;
    data.m_lauf.push_back(flight);
    for (auto _ : state) data.DrawLauf2D(false);
    state.counters["steps"] = data.m_skizze.stepCount;
}
BENCHMARK(BM_DrawLauf2D)->Unit(benchmark::kMicrosecond);

}  // namespace

KOSTRA_BENCHMARK_MAIN()
