// Fuzzes the formula parser and evaluator with the text a user types into an
// input field (and what a document stores as a formula). An evaluation either
// fails with a warning or gives a finite number: infinity and "not a number"
// never come out of a formula, and neither does a value typed into a number,
// read from a number field or stored as a formula.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "helpers/CDouble.h"
#include "helpers/CQVIParser.h"
#include "helpers/TypedNumber.h"
#include "qvdom/qvdom.h"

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

    // Typed into a number field: a number as the files read it, or a formula
    // with a finite value, or refused with a message; never the number a
    // text only begins with.
    const TypedNumber field = ReadTypedNumberField("Feld", text, &parser);
    FUZZ_CHECK(field.read == field.refusal.empty());
    if (field.read) FUZZ_CHECK(std::isfinite(field.value));
    double number = 0.0;
    if (field.read && !field.formula) FUZZ_CHECK(QVDOM_ParseNumber(text, number) && number == field.value);

    // Stored as a formula beside its key: read as the number it means, or
    // it gives no value and says why; written back, it says the same.
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    const QVDOMHANDLE input = QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "input");
    QVDOM_SetDouble(input, "wert", 7.0);
    QVDOM_SetString(QVDOM_AddChildElement(input, "wert"), "exp", text);
    CDouble stored(0.0, &parser);
    stored.ReadDom(input, "wert");
    const std::string problem = stored.FormulaProblem();
    if (problem.empty()) FUZZ_CHECK(std::isfinite(stored.GetValue()));
    stored.WriteDom(input, "wert");
    FUZZ_CHECK(FormulaFaults(doc).size() == (problem.empty() ? 0u : 1u));
    CDouble again(0.0, &parser);
    again.ReadDom(input, "wert");
    FUZZ_CHECK(again.FormulaProblem().empty() == problem.empty());
    QVDOM_CloseDoc(doc);
    return 0;
}
