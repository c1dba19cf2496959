// Cost of one recalculation of a calculation document, as the editor's
// button and every output of the page run it: a page of 300 formula lines in
// 30 sum ranges, with checks and two calls of macro-file functions.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "BenchMain.h"
#include "calcdoc/CuVEXSubData.h"
#include "qvscript/qvscript.h"

namespace {

// The parser is a member handed out by reference, so the variables a recalculation sets are still
// there to evaluate after the loop.
class Owner : public CuVEXOwner {
public:
    CQVIParser& GetFormulaParser() override { return parser; }
    std::string GetPositionFileName() const override { return "C:\\Projekt\\Pos 1.qvx"; }
    std::vector<ImportedValue> GetImportedValues() const override { return {{"P1\\Last", "Last", "q", 7.5, "kN/m"}}; }
    void AddImportedValue(QVDOMHANDLE) override {}
    void RefreshImportedValues() override {}
    CQVIParser parser;
};

std::string Page() {
    std::string rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
        "{\\f1\\froman\\fcharset2 Symbol;}}\r\n{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\r\n"
        "{\\*\\generator Msftedit 5.41.15.1503;}\\viewkind4\\uc1\\pard\\lang1031\\f0\\fs20 ";
    // Colour 2 of the table above (7, 13, 255) sets formula lines apart from the plain text;
    // colour 1, black, is restored before the line ends.
    const auto formula = [&](const std::string& line) { rtf += "\\cf2 " + line + "\\cf1\\par\r\n"; };
    for (int k = 0; k < 30; ++k) {
        const std::string n = std::to_string(k);
        rtf += "Abschnitt " + n + "\\par\r\n/*S+*/\\par\r\n";
        formula("a" + n + " = " + std::to_string(k + 1) + ",50 [kN]");
        formula("b" + n + " = a" + n + "*1,2 = 0.00 [kN]");
        formula("c" + n + " = a" + n + " + b" + n + " + q = 0.00 [kN]");
        // A value without a name, 0,5 kN in section 0 and 12,5 kN in section 12, which counts in
        // the range's sum too.
        formula(n + ",5 kN");
        rtf += "/*S-*/\\par\r\n";
        formula("s" + n + " = SUMME = 0.00 [kN]");
        formula("t" + n + " = SUMME(3) = 0.00 [kN]");
        formula("u" + n + " = s" + n + "/2 + t" + n + " = 0.00 [kN]");
        formula("M" + n + " = u" + n + "*6*6/8 = 0.00 [kNm]");
        // Only sections 0 and 29 call the macro. Semicolons part its arguments, since the comma is
        // the decimal sign (0,55).
        if (k == 0 || k == 29)
            formula("As" + n + " = @AsErf(M" + n + "; 0,55; 435) = 0.00 [cm\\'b2]");
        else
            formula("@checkmax(b" + n + "/c" + n + ") = 0.00 [-]");
    }
    return rtf + "}\r\n";
}

void BM_RecalculatePage(benchmark::State& state) {
    Owner owner;
    CuVEXSubData page;
    page.m_pOwner = &owner;
    // Added once, outside the timing. With d = 0.55 and fyd = 435 the divisor is 21.53, so M = 100
    // gives 4.64.
    QVSCRIPT_AddMacro(page.MacroSession(), "Function AsErf(M, d, fyd)\nAsErf = M / (0.9 * d * fyd / 10)\nEnd Function\n");
    const std::string text = Page();
    page.m_exportValues = {{"Auflager", "s0", "kN", 0}, {"Moment", "M29", "kNm", 0}};
    for (auto _ : state) {
        // Puts the original text back, so that no round starts from the results of the last;
        // setting the text is timed too.
        page.m_rtf.SetText(text);
        page.Recalculate(page.m_rtf, nullptr, nullptr);
        benchmark::DoNotOptimize(page.m_rtf.GetBlock(0));
    }
    // Range 0: a0 1.5, b0 1.8, c0 1.5 + 1.8 + 7.5 = 10.8, and 0.5: 14.6 kN.
    double s0 = 0;
    // Looks at what the last round left in the parser; the tolerance allows for decimals such as
    // 1.8 that have no exact binary form.
    if (!owner.parser.Evaluate("s0", &s0) || std::fabs(s0 - 14.6) > 1e-9 || page.m_exportValues.size() != 2)
        state.SkipWithError("wrong result");
}
BENCHMARK(BM_RecalculatePage)->Unit(benchmark::kMillisecond);

}  // namespace

KOSTRA_BENCHMARK_MAIN()
