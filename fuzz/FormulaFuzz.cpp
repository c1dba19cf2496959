// Fuzzes the formula parser and evaluator with the text a user types into an
// input field (and what a document stores as a formula). An evaluation either
// fails with a warning or gives a finite number: infinity and "not a number"
// never come out of a formula, and neither does a value typed into a number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "helpers/CDouble.h"
#include "helpers/CQVIParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginInput();
    const std::string text(reinterpret_cast<const char*>(data), size);

    // The variables of a typical position, in a parser below the global one.
    CQVIParser parser;
    parser.SetVariable("b|Breite|m", "Breite", "m", 0.3);
    parser.SetVariable("h|Höhe|m", "Höhe", "m", 0.6);
    parser.SetVariable("gross", "", "", 1e300);
    double result = 0.0;
    if (parser.Evaluate(text, &result)) FUZZ_CHECK(std::isfinite(result));
    if (!parser.Evaluate(text, &result)) FUZZ_CHECK(!parser.m_warnings.empty());

    std::string normalized = text;
    NormalizeFormula(normalized);

    // A number typed by a user: plain or formula, its value finite.
    CDouble typed(0.0, &parser);
    typed.SetText(text.c_str());
    FUZZ_CHECK(std::isfinite(typed.GetValue()));
    return 0;
}
