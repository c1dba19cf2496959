// Whole processes, timed side by side in one run: the host's help against a
// program that does nothing (/bin/true), and a calculation of each module's
// bundled example against the help. Every round runs each process once, in
// turn, so a machine whose load changes meets all of them alike. The counters
// give the medians (ms), the two ratios, and the minor page faults of one
// process (median).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchMain.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Lauf {
    double ms = -1.0;  // negative when the process failed
    double faults = 0.0;
};

// Runs the program with its arguments, output to /dev/null: the time from
// the start to the end of the process, and its minor page faults.
Lauf Starte(const std::vector<std::string>& argumente) {
    std::vector<char*> argv;
    for (const std::string& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 2, "/dev/null", O_WRONLY, 0);
    Lauf lauf;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int fehler = posix_spawn(&pid, argv[0], &aktionen, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0) return lauf;
    int status = 0;
    struct rusage nutzung {};
    wait4(pid, &status, 0, &nutzung);
    const auto ende = std::chrono::steady_clock::now();
    // 3: calculated, with checks that do not hold (the T-beam's stresses in state I).
    if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != 3)) return lauf;
    lauf.ms = std::chrono::duration<double, std::milli>(ende - start).count();
    lauf.faults = static_cast<double>(nutzung.ru_minflt);
    return lauf;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

struct Prozess {
    std::string name;  // counter prefix
    std::vector<std::string> argumente;
    std::vector<double> ms, faults;
};

void BM_Prozesse(benchmark::State& state) {
    // The positions in a folder of their own, the settings in another, so
    // that the runs leave the source tree and the user's settings alone.
    const fs::path ordner = fs::temp_directory_path() / ("kostra-bench-" + std::to_string(::getpid()));
    fs::create_directories(ordner / "settings");
    ::setenv("KOSTRA_SETTINGS", (ordner / "settings").c_str(), 1);
    const std::string kostra = std::string(KOSTRA_BIN_DIR) + "/kostra";
    std::vector<Prozess> prozesse = {{"true", {"/bin/true"}, {}, {}}, {"help", {kostra, "--help"}, {}, {}}};
    // One example of each module: the T-beam, the inner column, the flights
    // with their landing, the corbel, the base slab.
    const char* const kBeispiele[][2] = {{"rova", "rova/plattenbalken.qvx"},
                                         {"pexa", "pexa/innenstuetze.qvx"},
                                         {"stov", "stov/treppenhaus.qvx"},
                                         {"bral", "bral/konsole.qvx"},
                                         {"lito", "lito/bodenplatte.qvx"}};
    for (const auto& [modul, datei] : kBeispiele) {
        const fs::path quelle = fs::path(KOSTRA_SOURCE_DIR) / "examples" / datei;
        const fs::path ziel = ordner / quelle.filename();
        fs::copy_file(quelle, ziel, fs::copy_options::overwrite_existing);
        prozesse.push_back({std::string("calc_") + modul, {kostra, "calc", ziel.string(), "--force"}, {}, {}});
    }

    for (auto _ : state) {
        for (Prozess& p : prozesse) {
            const Lauf lauf = Starte(p.argumente);
            if (lauf.ms < 0) {
                state.SkipWithError(("a process failed: " + p.name).c_str());
                break;
            }
            p.ms.push_back(lauf.ms);
            p.faults.push_back(lauf.faults);
        }
    }
    const double mt = Median(prozesse[0].ms), mh = Median(prozesse[1].ms);
    for (const Prozess& p : prozesse) {
        const double m = Median(p.ms);
        state.counters[p.name + "_ms"] = m;
        state.counters[p.name + "_faults"] = Median(p.faults);
        if (p.name == "help") state.counters["help/true"] = mt > 0 ? m / mt : 0.0;
        if (p.name.rfind("calc_", 0) == 0) state.counters[p.name + "/help"] = mh > 0 ? m / mh : 0.0;
    }
    std::error_code ec;
    fs::remove_all(ordner, ec);
}
BENCHMARK(BM_Prozesse)->Apply(bench_main::Iterated<30>)->Unit(benchmark::kMillisecond);

}  // namespace

KOSTRA_BENCHMARK_MAIN()
