// The grid control's two costs that a user feels in a large table: one full
// repaint of a window of 1000 x 600 pixels showing the middle of a grid of
// 5,000 rows and 20 columns (double buffered, into the recording surface the
// screen shows), and giving an empty grid of 20 columns its 5,000 rows.
//
// A paint makes and frees recordings of a few hundred kilobytes (the
// off-screen bitmap's drawing, the copy onto the window, the window's
// picture). glibc gives the freed top of the heap back to the system at
// once, and on a virtual machine every page of it then faults in again on
// the next paint, which costs more than the paint itself. A desktop
// program's heap keeps such pages; this benchmark lets the heap keep them
// too, unless KOSTRA_BENCH_DEFAULT_HEAP=1 asks for glibc's defaults.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdlib>
#include <string>

#include "BenchMain.h"
#include "grid/CGridCtrl.h"
#include "win/CWnd.h"
#include "win/Screen.h"

namespace {

constexpr int kRows = 5000;
constexpr int kColumns = 20;

struct Table {
    CWnd frame;
    CGridCtrl grid{kRows, kColumns, 1, 1};
    Table() {
        frame.CreateWnd(nullptr, 0, CRect(0, 0, 1100, 700), "", WS_VISIBLE);
        grid.Create(CRect(0, 0, 1000, 600), &frame, 1, WS_CHILD | WS_VISIBLE);
        for (int column = 0; column < kColumns; ++column) grid.SetColumnWidth(column, 60);
        for (int row = 0; row < kRows; ++row) {
            grid.SetRowHeight(row, 18);
            for (int column = 0; column < kColumns; ++column)
                grid.SetTextAt(row, column, std::to_string(row * 100 + column).c_str());
        }
        grid.SetScrollPosition(SB_VERT, kRows * 18 / 2);
        grid.SetScrollPosition(SB_HORZ, 5 * 60);
        grid.SelectBlock(kRows / 2, 8, kRows / 2 + 3, 10);
        grid.MoveFocusTo(kRows / 2 + 1, 9);
        grid.UpdateWindow();
    }
};

void BM_GridFullRepaint(benchmark::State& state) {
    Table table;
    std::size_t primitives = 0;
    for (auto _ : state) {
        table.grid.Invalidate(FALSE);
        table.grid.UpdateWindow();
        state.PauseTiming();
        primitives = win::test::Paints().back().picture.Items().size();
        win::test::ClearPaintLogs();
        state.ResumeTiming();
    }
    state.counters["primitives"] = static_cast<double>(primitives);
    state.counters["first row"] = table.grid.GetFirstVisibleCell().row;
}
BENCHMARK(BM_GridFullRepaint)->Unit(benchmark::kMillisecond);

void BM_GridSetRows(benchmark::State& state) {
    CWnd frame;
    frame.CreateWnd(nullptr, 0, CRect(0, 0, 1100, 700), "", WS_VISIBLE);
    CGridCtrl grid(0, kColumns, 0, 1);
    grid.Create(CRect(0, 0, 1000, 600), &frame, 1, WS_CHILD | WS_VISIBLE);
    for (auto _ : state) {
        state.PauseTiming();
        grid.SetRows(0);
        win::test::ClearPaintLogs();
        state.ResumeTiming();
        grid.SetRows(kRows);
    }
    state.counters["cells"] = static_cast<double>(grid.GetRowCount()) * grid.GetColumnCount();
}
BENCHMARK(BM_GridSetRows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const char* defaults = std::getenv("KOSTRA_BENCH_DEFAULT_HEAP");
    if (!defaults || std::string(defaults) != "1") {
        mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
        mallopt(M_TOP_PAD, 16 * 1024 * 1024);
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    }
    return bench_main::Main(argc, argv);
}
