#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "helpers/CExprEvaluator.h"

namespace {

struct Outcome {
    bool ok = false;
    double value = 0.0;
    std::string error;  // text of the exception that ended the evaluation
};

Outcome Evaluate(CExprEvaluator& evaluator) {
    Outcome out;
    try {
        out.value = evaluator.ParseAll();
        out.ok = true;
    } catch (const std::runtime_error& e) {
        out.error = e.what();
    }
    return out;
}

}  // namespace

// The evaluator on its own, without the parser's rewriting of the text: a
// sign before a digit belongs to the number, "," is no token, and every
// error records its German warning before the English exception ends it.
TEST(CExprEvaluator, EvaluatesOrFailsWithWarningAndException) {
    struct Case {
        const char* formula;
        bool ok;
        double value;
        const char* error;  // exception text when !ok
        std::vector<int> codes;
        const char* firstWarning;
    };
    const Case cases[] = {
        {"2 * (3 + 4)", true, 14, "", {}, ""},
        {"2^3^2", true, 64, "", {}, ""},  // left-associative
        {"7 - 2 - 1", true, 4, "", {}, ""},
        {"2*-3", true, -6, "", {}, ""},
        {"-2^2", true, 4, "", {}, ""},  // the sign belongs to the number
        {"- 2^2", true, -4, "", {}, ""},
        {"-h^2", true, -4, "", {}, ""},  // h = 2
        {"1 < 2 < 3", true, 1, "", {}, ""},
        {"!0", true, 1, "", {}, ""},
        {"!1 + 1", true, 1, "", {}, ""},
        {"1e5", true, 100000, "", {}, ""},
        {"5.", true, 5, "", {}, ""},
        {"int(-2.7)", true, -2, "", {}, ""},
        {"int(1e10)", true, 2147483647, "", {}, ""},  // saturates at the int range
        {"mod(-7; 3)", true, -1, "", {}, ""},
        {"if(0; 1; 2)", true, 2, "", {}, ""},
        {"if(3; 1; 2)", true, 1, "", {}, ""},
        {"pi", true, 3.141592653589793, "", {}, ""},
        {"a = 2; a * 3", true, 6, "", {32}, "'a' nicht definiert"},
        {"x + 1", true, 1, "", {32}, "'x' nicht definiert"},
        {"x = 5; x * 2", true, 10, "", {32}, "'x' nicht definiert"},
        {"2 + x = 3", true, 5, "", {32}, "'x' nicht definiert"},
        {"x = y = 3; x + y", true, 6, "", {32, 32}, "'x' nicht definiert"},
        // The right side reads k before "=" gives it its first value.
        {"k = k + 1; k", true, 1, "", {32, 32}, "'k' nicht definiert"},
        {"h *= 4; h /= 2", true, 4, "", {}, ""},
        {"percent(0)", true, 0, "", {}, ""},
        {"percent(100)", true, 1, "", {}, ""},
        {"rand(0)", true, 0, "", {}, ""},
        {"roll(0; 6)", true, 0, "", {}, ""},
        {"roll(3; 0)", true, 3, "", {}, ""},
        {"", false, 0, "Unexpected token: <end of expression>", {128}, "Unerwartetes Symbol: <end of expression>"},
        {"1;", false, 0, "Unexpected token: <end of expression>", {128}, "Unerwartetes Symbol: <end of expression>"},
        {"max(1, 2)", false, 0, "Unexpected character: ,", {8}, "Unerlaubtes Zeichen (',')"},
        {".5", false, 0, "Unexpected character: .", {8}, "Unerlaubtes Zeichen ('.')"},
        {"1 +\x01", false, 0, "Unexpected character (decimal 1)", {8}, "Unerlaubtes Zeichen (ASCII 1)"},
        // A character of more than one byte is named whole.
        {"2 \xC2\xB7 3", false, 0, "Unexpected character: \xC2\xB7", {8}, "Unerlaubtes Zeichen ('\xC2\xB7')"},
        {"1 = 2", false, 0, "Unexpected text at end of expression: = 2", {256}, "Unerwartete Zeichen: = 2"},
        {"1 2", false, 0, "Unexpected text at end of expression: 2", {256}, "Unerwartete Zeichen: 2"},
        {"sin 1", false, 0, "Unexpected text at end of expression: 1", {32, 256}, "'sin' nicht definiert"},
        {"foo(1)", false, 0, "Function 'foo' not implemented.", {16}, "'foo' nicht implementiert."},
        {"1 / 0", false, 0, "Divide by zero", {64}, "Division durch Null."},
        {"h /= 0", false, 0, "Divide by zero", {64}, "Division durch Null."},
        {"3.5.1", false, 0, "Bad numeric literal: 3.5.1", {4}, "Fehlerhaftes Zahlenformat: '3.5.1'"},
        {"1e", false, 0, "Bad numeric literal: 1e", {4}, "Fehlerhaftes Zahlenformat: '1e'"},
        {"(1 + 2", false, 0, "')' expected.", {512}, "')' erwartet."},
        {"max(1 2)", false, 0, "';' expected.", {512}, "';' erwartet."},
        // Domain errors of the library throw without a warning.
        {"mod(5; 0)", false, 0, "Divide by zero in mod", {}, ""},
        {"sqrt(-1)", false, 0, "Fehler in sqrt", {}, ""},
        {"log(-1)", false, 0, "Fehler in log", {}, ""},
        {"acos(1.5)", false, 0, "Fehler in acos", {}, ""},
        // Infinity and "not a number" never come out: a literal beyond a
        // double's range is no number, an overflow or undefined result a failure.
        {"1e999", false, 0, "Numeric literal out of range: 1e999", {4}, "Fehlerhaftes Zahlenformat: '1e999'"},
        {"1e-999", true, 0, "", {}, ""},  // too small is 0, as strtod gives it
        {"1e308 * 10", false, 0, "The result is not a finite number.", {4}, "Das Ergebnis ist keine endliche Zahl."},
        {"exp(1000)", false, 0, "The result is not a finite number.", {4}, "Das Ergebnis ist keine endliche Zahl."},
        {"exp(1000) - exp(1000)", false, 0, "The result is not a finite number.", {4},
         "Das Ergebnis ist keine endliche Zahl."},
        {"1 / exp(1000)", true, 0, "", {}, ""},  // an infinite step with a finite result
        {"inf", true, 0, "", {32}, "'inf' nicht definiert"},  // a name, not a number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        CExprEvaluator evaluator(c.formula);
        evaluator.SetVariable("h", 2.0);
        const Outcome out = Evaluate(evaluator);
        EXPECT_EQ(out.ok, c.ok);
        if (c.ok) {
            EXPECT_NEAR(out.value, c.value, 1e-12);  // exact in binary
        }
        EXPECT_EQ(out.error, c.error);
        EXPECT_EQ(evaluator.WarningCodes(), c.codes);
        ASSERT_EQ(evaluator.WarningTexts().size(), c.codes.size());
        if (!c.codes.empty()) {
            EXPECT_EQ(evaluator.WarningTexts()[0], c.firstWarning);
        }
    }
}

// A text of the formula is named whole up to 40 bytes: a number of 5,000
// digits filled the message, and is named by its beginning and length.
TEST(CExprEvaluator, NamesALongTextByItsBeginning) {
    const struct {
        std::string formula;
        const char* warning;
    } cases[] = {
        {std::string(5000, '9'), "Fehlerhaftes Zahlenformat: '99999999999999999999999999999999\u2026 (5000)'"},
        {"1 " + std::string(40, '2'), "Unerwartete Zeichen: 2222222222222222222222222222222222222222"},
        {"1 " + std::string(41, '2'), "Unerwartete Zeichen: 22222222222222222222222222222222\u2026 (41)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula.substr(0, 50));
        CExprEvaluator evaluator(c.formula);
        Evaluate(evaluator);
        ASSERT_FALSE(evaluator.WarningTexts().empty());
        EXPECT_EQ(evaluator.WarningTexts()[0], c.warning);
    }
}

// Every way of nesting an operand counts towards one depth: up to the limit
// a formula is evaluated, one level deeper it is refused with warning 128
// before the stack could run out (35,000 brackets once ended the process).
TEST(CExprEvaluator, NestingIsBoundedWithAMessage) {
    const auto nested = [](const std::string& open, const std::string& core, const std::string& close, int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += open;
        text += core;
        for (int i = 0; i < depth; ++i) text += close;
        return text;
    };
    const int limit = CExprEvaluator::kMaxNesting;
    struct Case {
        const char* what;
        std::string open, core, close;
        double value;  // at the limit
    };
    // The innermost operand is a level of its own.
    const Case cases[] = {
        {"brackets", "(", "2", ")", 2},
        {"function arguments", "abs(", "-2", ")", 2},
        {"negations", "!", "0", "", limit % 2 == 0 ? 0.0 : 1.0},
        {"signs", "- ", "2", "", limit % 2 == 0 ? -2.0 : 2.0},
        {"assignments", "a = ", "2", "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CExprEvaluator fits(nested(c.open, c.core, c.close, limit - 1));
        const Outcome inside = Evaluate(fits);
        EXPECT_TRUE(inside.ok) << inside.error;
        if (c.open != "!" && c.open != "- ") EXPECT_EQ(inside.value, c.value);
        for (const int depth : {limit, 35000}) {
            CExprEvaluator deep(nested(c.open, c.core, c.close, depth));
            const Outcome out = Evaluate(deep);
            EXPECT_FALSE(out.ok);
            EXPECT_EQ(out.error, "Expression nested deeper than " + std::to_string(limit) + " levels.");
            ASSERT_FALSE(deep.WarningCodes().empty());
            EXPECT_EQ(deep.WarningCodes().back(), 128);
            EXPECT_EQ(deep.WarningTexts().back(),
                      "Die Formel ist tiefer als " + std::to_string(limit) + " Ebenen geschachtelt.");
        }
    }
    // The depth is that of the nesting, not of the length: a long flat formula is no deeper.
    std::string flat = "1";
    for (int i = 0; i < 5000; ++i) flat += " + (1)";
    CExprEvaluator wide(flat);
    EXPECT_EQ(Evaluate(wide).value, 5001.0);
}

TEST(CExprEvaluator, AssignmentsLeaveTheirVariablesAndConstantsCanBeReplaced) {
    CExprEvaluator evaluator("2 + x = 3");
    EXPECT_EQ(evaluator.ParseAll(), 5.0);
    ASSERT_NE(evaluator.FindVariable("x"), nullptr);
    EXPECT_EQ(*evaluator.FindVariable("x"), 3.0);

    // A later text sees what the first one assigned; warnings accumulate.
    EXPECT_EQ(evaluator.EvaluateText("x * 2 + y"), 6.0);
    EXPECT_EQ(evaluator.WarningCodes(), (std::vector<int>{32, 32}));

    evaluator.SetVariable("pi", 3.0);
    EXPECT_EQ(evaluator.EvaluateText("pi"), 3.0);
}

TEST(CExprEvaluator, RestartForgetsEverythingOfTheLastEvaluation) {
    CExprEvaluator evaluator("b = 7; pi = 1; 1/0");
    EXPECT_THROW(evaluator.ParseAll(), std::runtime_error);
    EXPECT_EQ(evaluator.WarningCodes(), (std::vector<int>{32, 64}));

    evaluator.Restart("b + pi");
    EXPECT_NEAR(evaluator.ParseAll(), 3.141592653589793, 1e-15);
    EXPECT_EQ(evaluator.WarningCodes(), std::vector<int>{32});  // b is undefined again
    EXPECT_EQ(evaluator.WarningTexts(), std::vector<std::string>{"'b' nicht definiert"});
}

// A table of variables defined at once holds what defining them one by one
// holds: every name with its value, a constant replaced where the table
// names it, in any order of the names (a second evaluation starts anew).
TEST(CExprEvaluator, VariablesDefinedAtOnceAreThoseDefinedOneByOne) {
    using Definitions = std::vector<std::pair<std::string, double>>;
    const struct {
        const char* what;
        Definitions given;
        const char* formula;
        double expected;
    } kCases[] = {
        {"ascending, around both constants", {{"As", 2.0}, {"Ecm", 3.0}, {"alpha", 5.0}, {"fck", 7.0}, {"zeta", 11.0}},
         "As + Ecm + alpha + fck + zeta + pi - pi + e - e", 28.0},
        {"a constant replaced", {{"a", 1.0}, {"e", 10.0}, {"pi", 100.0}}, "a + e + pi", 111.0},
        {"not ascending: one by one", {{"z", 1.0}, {"b", 2.0}, {"pi", 3.0}, {"a", 4.0}}, "z*1000 + b*100 + pi*10 + a",
         1234.0},
        {"a name twice: the last value", {{"x", 1.0}, {"x", 2.0}}, "x", 2.0},
        {"nothing given: the constants", {}, "pi - 3.141592653589793 + e - 2.718281828459045", 0.0},
    };
    CExprEvaluator evaluator("0");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        evaluator.Restart(c.formula);
        evaluator.SetVariables(
            c.given.begin(), c.given.end(), [](const auto& d) -> std::string_view { return d.first; },
            [](const auto& d) { return d.second; });
        EXPECT_NEAR(evaluator.ParseAll(), c.expected, 1e-12);
        EXPECT_TRUE(evaluator.WarningCodes().empty());
        // The table stays ordered: every name is found again.
        for (const auto& [name, value] : c.given) EXPECT_NE(evaluator.FindVariable(name), nullptr) << name;
        EXPECT_EQ(evaluator.FindVariable("q"), nullptr);
    }
}

TEST(CExprEvaluator, RandomFunctionsRepeatForTheSameSeedAndStayInRange) {
    std::srand(7);
    CExprEvaluator first("rand(10) + 100 * roll(3; 6) + 10000 * percent(50)");
    const double a = first.ParseAll();
    std::srand(7);
    CExprEvaluator second("rand(10) + 100 * roll(3; 6) + 10000 * percent(50)");
    EXPECT_EQ(second.ParseAll(), a);

    for (int i = 0; i < 200; ++i) {
        const int r = RandomBelow(10);
        const int dice = RollDice(3, 6);
        EXPECT_TRUE(r >= 0 && r < 10) << r;
        EXPECT_TRUE(dice >= 3 && dice <= 18) << dice;
    }
    // Four huge dice sum beyond an int (glibc's sequence for seed 1 starts
    // 1804289383, 846930886, ...); the sum stops at the largest int.
    std::srand(1);
    EXPECT_EQ(RollDice(4, INT_MAX), INT_MAX);

    // Millions of dice are not rolled one by one (roll(2147483647; 6) held a
    // formula for minutes): the sum comes at once, within its bounds and near
    // its mean (3.5 per die; 10 standard deviations of 1.71·sqrt(n) allowed).
    for (const int n : {2000000, 100000000, 600000000}) {
        SCOPED_TRACE(n);
        const int sum = RollDice(n, 6);
        EXPECT_GE(sum, n);
        EXPECT_LE(static_cast<double>(sum), std::min(6.0 * n, 2147483647.0));
        if (3.5 * n < 2e9) EXPECT_NEAR(sum, 3.5 * n, 10 * 1.71 * std::sqrt(static_cast<double>(n)));
    }
    EXPECT_EQ(RollDice(INT_MAX, 6), INT_MAX);
    EXPECT_EQ(RollDice(INT_MAX, 1), INT_MAX);
}
