// Whole processes, timed side by side in one run: the host's help against a
// program that does nothing (/bin/true), and a calculation of the bundled
// T-beam position against the help. The counters give the medians (ms) and
// the two ratios.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the program with its arguments, output to /dev/null; the time (ms)
// from the start to the end of the process, negative when it failed.
double Lauf(const std::vector<std::string>& argumente) {
    std::vector<char*> argv;
    for (const std::string& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int fehler = posix_spawn(&pid, argv[0], &aktionen, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0) return -1.0;
    int status = 0;
    waitpid(pid, &status, 0);
    const auto ende = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
    return std::chrono::duration<double, std::milli>(ende - start).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

void BM_Prozesse(benchmark::State& state) {
    // The position in a folder of its own, the settings in another, so that
    // the runs leave the source tree and the user's settings alone.
    const fs::path ordner = fs::temp_directory_path() / ("kostra-bench-" + std::to_string(::getpid()));
    fs::create_directories(ordner / "settings");
    fs::copy_file(fs::path(KOSTRA_SOURCE_DIR) / "examples/rova/plattenbalken.qvx", ordner / "plattenbalken.qvx",
                  fs::copy_options::overwrite_existing);
    ::setenv("KOSTRA_SETTINGS", (ordner / "settings").c_str(), 1);
    const std::string kostra = std::string(KOSTRA_BIN_DIR) + "/kostra";
    const std::string position = (ordner / "plattenbalken.qvx").string();

    std::vector<double> leer, hilfe, rechnung;
    for (auto _ : state) {
        const double t = Lauf({"/bin/true"});
        const double h = Lauf({kostra, "--help"});
        const double c = Lauf({kostra, "calc", position, "--force"});
        if (t < 0 || h < 0 || c < 0) {
            state.SkipWithError("a process failed");
            break;
        }
        leer.push_back(t);
        hilfe.push_back(h);
        rechnung.push_back(c);
    }
    const double mt = Median(leer), mh = Median(hilfe), mc = Median(rechnung);
    state.counters["true_ms"] = mt;
    state.counters["help_ms"] = mh;
    state.counters["calc_ms"] = mc;
    state.counters["help/true"] = mt > 0 ? mh / mt : 0.0;
    state.counters["calc/help"] = mh > 0 ? mc / mh : 0.0;
    std::error_code ec;
    fs::remove_all(ordner, ec);
}
BENCHMARK(BM_Prozesse)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
