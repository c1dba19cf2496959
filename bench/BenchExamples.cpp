// Each module's bundled example, as a person meets it, in one process:
//
// BM_CalcExample: the road "kostra calc POSITION --force" takes, without the
// start of the process: the position read, its input fingerprint dropped
// (what --force does), the module's silent calculation (checks, calculation,
// the report with its pictures beside the position, the results) and the
// position saved. The module is found by its program record, as the host
// finds it. Every round calculates anew.
//
// BM_OpenMainDialog: opening the example in the module's main dialog on the
// headless screen, as "kostra edit" does it: the dialog built in a host
// window, the position exchanged into it, the preview built, and the first
// picture of the window with both (every paint that is due).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "BenchMain.h"
#include "BenchSettings.h"
#include "frame/CProgDB.h"
#include "frame/CProgInfo.h"
#include "qvdom/qvdom.h"
#include "system/CCurrentDirGuard.h"
#include "win/CWnd.h"
#include "win/Screen.h"

namespace {

namespace fs = std::filesystem;

struct Example {
    const char* module;
    const char* file;  // below examples/
};
// The T-beam, the inner column, the flights with their landing, the corbel, the base slab.
const Example kExamples[] = {{"rova", "rova/plattenbalken.qvx"},
                             {"pexa", "pexa/innenstuetze.qvx"},
                             {"stov", "stov/treppenhaus.qvx"},
                             {"bral", "bral/konsole.qvx"},
                             {"lito", "lito/bodenplatte.qvx"}};
constexpr int kExampleCount = static_cast<int>(std::size(kExamples));

// A copy of the example in a folder of its own, removed at the end.
struct Copy {
    explicit Copy(const Example& e) {
        std::string pattern = (fs::temp_directory_path() / "kostra-bench-examples-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) return;
        folder = pattern;
        position = (fs::path(folder) / fs::path(e.file).filename()).string();
        std::error_code ec;
        fs::copy_file(fs::path(KOSTRA_SOURCE_DIR) / "examples" / e.file, position, ec);
        if (ec) position.clear();
    }
    ~Copy() {
        std::error_code ec;
        if (!folder.empty()) fs::remove_all(folder, ec);
    }
    std::string folder, position;
};

CWnd* windowOf(std::int64_t address) { return reinterpret_cast<CWnd*>(static_cast<std::uintptr_t>(address)); }

class CHost : public CWnd {};

void BM_CalcExample(benchmark::State& state) {
    const Example& e = kExamples[state.range(0)];
    state.SetLabel(e.module);
    const Copy copy(e);
    CProgInfo* const info = copy.position.empty() ? nullptr : g_ProgDB.GetProgramOfFile(copy.position);
    if (!info) {
        state.SkipWithError("no copy of the example, or no program record for it");
        return;
    }
    // The positions of a project find one another in its folder.
    const CCurrentDirGuard guard;
    fs::current_path(copy.folder);
    const std::string report = fs::path(copy.position).replace_extension(".rtf").string();
    for (auto _ : state) {
        const QVDOMHANDLE doc = QVDOM_OpenDoc(copy.position);
        const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
        QVDOM_DeleteAttr(QVDOM_FindFirstChild(root, "info"), "input_fingerprint");
        const std::int64_t answer = info->SilentCalc(doc);
        const bool saved = QVDOM_SaveDoc(doc);
        QVDOM_CloseDoc(doc);
        if (!doc || answer != 1 || !saved) {
            state.SkipWithError("the example was not calculated and saved");
            break;
        }
    }
    if (!fs::exists(report)) state.SkipWithError("no report");
}
BENCHMARK(BM_CalcExample)->DenseRange(0, kExampleCount - 1)->Unit(benchmark::kMillisecond)->Apply(bench_main::Repeated<10>);

void BM_OpenMainDialog(benchmark::State& state) {
    const Example& e = kExamples[state.range(0)];
    state.SetLabel(e.module);
    const Copy copy(e);
    CProgInfo* const info = copy.position.empty() ? nullptr : g_ProgDB.GetProgramOfFile(copy.position);
    if (!info) {
        state.SkipWithError("no copy of the example, or no program record for it");
        return;
    }
    const CCurrentDirGuard guard;
    fs::current_path(copy.folder);
    for (auto _ : state) {
        state.PauseTiming();
        const QVDOMHANDLE doc = QVDOM_OpenDoc(copy.position);
        CHost host;
        host.CreateWnd(nullptr, 0, CRect(0, 0, 1600, 1000), "kostra", WS_VISIBLE);
        state.ResumeTiming();
        CWnd* const dialog = windowOf(info->CreateInputDlg(&host));
        const bool taken = dialog && info->SetData(dialog, doc) != 0;
        BOOL previewFlag = TRUE;
        CWnd* const preview = dialog ? windowOf(info->CreatePreviewDlg(&host, dialog, previewFlag)) : nullptr;
        if (dialog) dialog->ShowWindow(SW_SHOW);
        if (preview) preview->ShowWindow(SW_SHOW);
        const draw::Recording picture = win::WindowPicture(host.m_hWnd);
        state.PauseTiming();
        const bool shown = taken && preview && !picture.Items().empty();
        // The host destroys and deletes what the module made.
        for (CWnd* w : {preview, dialog}) {
            if (!w) continue;
            if (w->m_hWnd) w->DestroyWindow();
            delete w;
        }
        host.DestroyWindow();
        QVDOM_CloseDoc(doc);
        state.ResumeTiming();
        if (!shown) {
            state.SkipWithError("the dialog did not take the example, or no preview was drawn");
            break;
        }
    }
}
BENCHMARK(BM_OpenMainDialog)->DenseRange(0, kExampleCount - 1)->Unit(benchmark::kMillisecond)->Apply(bench_main::Repeated<10>);

}  // namespace

KOSTRA_BENCHMARK_MAIN()
