#include "helpers/TypedNumber.h"

#include <algorithm>
#include <cmath>

#include "helpers/CDouble.h"
#include "helpers/CQVIParser.h"
#include "helpers/FieldRange.h"
#include "lingora/lingora.h"
#include "system/FormatText.h"

namespace {

// The messages are the number cells' own: one translation for grids and pages.
std::string T(const char* german) { return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "QVIGridCtrl", german); }

}  // namespace

std::string QuotedTyped(std::string_view text) {
    return text.size() > 80 ? std::string(text.substr(0, 80)) + "..." : std::string(text);
}

TypedNumber ReadTypedNumberField(std::string_view field, std::string_view text, CQVIParser* parser) {
    TypedNumber typed;
    if (ReadTypedNumber(text, typed.value)) {
        typed.read = true;
        return typed;
    }
    typed.value = 0.0;
    const std::string name(field), quoted = QuotedTyped(text);
    if (!parser || text.find_first_not_of(" \t") == std::string_view::npos) {
        typed.refusal = FormatTextV(T("%s: \"%s\" ist keine Zahl."), name, quoted);
        return typed;
    }
    // A formula cell takes a formula its parser evaluates to a finite number
    // without a warning (an unknown name is one), and no list whose earlier
    // values count for nothing.
    const std::string formula(text);
    std::string why = FormulaListFault(formula);
    double result = 0.0;
    if (why.empty()) {
        const bool evaluated = parser->Evaluate(formula, &result) != FALSE;
        const auto warning = std::find_if(parser->m_warnings.begin(), parser->m_warnings.end(),
                                          [](const CQVIParser::CParserWarning& w) { return w.m_code != 1; });
        if (evaluated && warning == parser->m_warnings.end() && std::isfinite(result)) {
            typed.read = typed.formula = true;
            typed.value = result;
            return typed;
        }
        if (warning != parser->m_warnings.end()) why = warning->m_text;
    }
    typed.refusal = why.empty()
                        ? FormatTextV(T("%s: \"%s\" ist keine Zahl und keine auswertbare Formel."), name, quoted)
                        : FormatTextV(T("%s: \"%s\" ist keine Zahl und keine auswertbare Formel (%s)."), name,
                                      quoted, why);
    return typed;
}
