// Inputs whose size once made the work grow with its square or worse: a
// calculation page with thousands of fonts in its font table (10,000 took
// over two minutes to calculate, 5,000 twenty seconds), and a settings file
// of keys nested deep (16,000 levels took 42 s to read and were written back
// as 256 MB). /0 are fonts of one name, /1 fonts of as many names.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "calcdoc/CRtfTableMap.h"
#include "calcdoc/FormulaEvaluation.h"
#include "registry/registry.h"

namespace {

namespace fs = std::filesystem;

// Settings in a folder of the benchmark's own, set before the program's
// static objects read them and removed at exit: a run never reads or
// changes the user's.
std::string& SettingsFolder() {
    static std::string folder;
    return folder;
}

__attribute__((constructor(101))) void PrepareSettings() {
    std::string pattern = (fs::temp_directory_path() / "kostra-bench-settings-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return;
    SettingsFolder() = pattern;
    setenv("KOSTRA_SETTINGS", pattern.c_str(), 1);
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(SettingsFolder(), ec);
    });
}

// A page of 30 formula lines whose font table holds n fonts besides Arial
// and Symbol (about 20 bytes each), the lines switching between them.
std::string PageWithFonts(int n, bool distinctNames) {
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
                      "{\\f1\\froman\\fcharset2 Symbol;}";
    for (int i = 0; i < n; ++i)
        rtf += "{\\f" + std::to_string(i + 2) + "\\fnil " + (distinctNames ? "F" + std::to_string(i) : "Arial") + ";}";
    rtf += "}\r\n{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\r\n"
           "{\\*\\generator Msftedit 5.41.15.1503;}\\viewkind4\\uc1\\pard\\lang1031\\f0\\fs20 ";
    for (int k = 0; k < 30; ++k) {
        const std::string i = std::to_string(k);
        rtf += "\\f" + std::to_string(2 + k * (n / 30 + 1) % (n + 1)) + "\\cf2 a" + i + " = " + i + ",5 [kN]\\cf1\\par\r\n";
        rtf += "\\cf2 \\f1 s\\f0" + i + " = a" + i + "*2 = 0.00 [N/mm\\'b2]\\cf1\\par\r\n";
    }
    return rtf + "}\r\n";
}

// A report template with the tables of the shipped one (fonts, colours,
// styles), in the benchmark's folder.
std::string Template() {
    static const std::string path = [] {
        const std::string file = SettingsFolder() + "/Vorlage.rtf";
        std::ofstream(file, std::ios::binary)
            << "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman\\fcharset2 Symbol;}"
               "{\\f2\\fmodern Courier New;}}\r\n{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
               "{\\stylesheet{\\s0 Normal;}{\\s1 Titel;}}\r\n\\pard\\plain\\f0\\fs20 \\par\r\n}\r\n";
        return file;
    }();
    return path;
}

// The formula pass and the fitting to the report template, as every
// calculation with the page's report makes them.
void BM_PageWithManyFonts(benchmark::State& state) {
    const std::string text = PageWithFonts(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        CRtfBuffer rtf;
        rtf.SetText(text);
        std::vector<CFormula> formulas;
        EvaluateFormulas(rtf, kFormulaColor, formulas, 0, nullptr, nullptr, nullptr);
        if (!AdaptRtfToTemplate(Template(), rtf)) state.SkipWithError("no report template");
        benchmark::DoNotOptimize(rtf.GetText().size());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_PageWithManyFonts)
    ->ArgsProduct({{1000, 5000, 10000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

std::string NestedSettings(int levels) {
    std::string xml = "<registry>\n";
    for (int i = 0; i < levels; ++i) xml += "<key name=\"k\">\n";
    for (int i = 0; i < levels; ++i) xml += "</key>\n";
    return xml + "</registry>\n";
}

// Reading the settings file and writing it back once a value changes; a file
// nested beyond 512 levels is refused when read and never written.
void BM_SettingsFileNested(benchmark::State& state) {
    const std::string folder = SettingsFolder() + "/registry";
    fs::create_directories(folder);
    const std::string file = folder + "/HKEY_CURRENT_USER.xml";
    const std::string xml = NestedSettings(static_cast<int>(state.range(0)));
    std::uintmax_t written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(file, std::ios::binary | std::ios::trunc) << xml;
        registry::test::Reload();
        state.ResumeTiming();
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, "k", 0, KEY_ALL_ACCESS, &key) == 0) {
            const DWORD one = 1;
            RegSetValueExA(key, "x", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4);
            RegCloseKey(key);
        }
        state.PauseTiming();
        written = fs::file_size(file);
        state.ResumeTiming();
    }
    state.counters["read"] = static_cast<double>(xml.size());
    state.counters["written"] = static_cast<double>(written);
}
BENCHMARK(BM_SettingsFileNested)->Arg(100)->Arg(512)->Arg(16000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
