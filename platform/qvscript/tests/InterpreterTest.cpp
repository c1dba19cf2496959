/*
 * Tests the macro language through the exported session calls alone, with tables of macro text,
 * direct call and expected outcome. RunMacro plays one row in a session of its own and collects
 * the results and the last error. ExpectValues checks rows that must succeed, ExpectErrors rows
 * that must fail at an exact position. The step limit is shared by the whole process, so the test
 * that lowers it has to restore it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "qvscript/qvscript.h"

namespace {

// The defaults are what a failed load leaves behind: no number, no text. The -1 values match what
// GetLastError reports when there is no position.
struct Outcome {
    bool loaded = false;
    double number = 0.0;
    std::string text;  // text result of the call
    std::string error;
    int line = -1;
    int column = -1;
};

// Loads |macro| into a fresh session and, when that works, runs |call|.
Outcome RunMacro(const std::string& macro, const std::string& call) {
    Outcome out;
    const QVSCRIPTSESSION s = QVSCRIPT_StartSession();
    out.loaded = QVSCRIPT_AddMacro(s, macro) == 1;
    // After a failed load the call is skipped, because running it would replace the load error
    // that the row wants to see.
    if (out.loaded) {
        out.number = QVSCRIPT_Execute(s, call);
        out.text = QVSCRIPT_GetStrResult(s);
    }
    // Has to come before the session ends: for an ended session the call gives an empty text and
    // -1, and every failure would look like a success.
    out.error = QVSCRIPT_GetLastError(s, &out.line, &out.column);
    QVSCRIPT_EndSession(s);
    return out;
}

// An empty macro loads as a text without statements, so such a row tests the direct call alone.
struct ValueCase {
    const char* macro;
    const char* call;
    double number;
    const char* text;  // expected text result; "" for a number
};

void ExpectValues(const ValueCase* cases, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const ValueCase& c = cases[i];
        // Names the row in each failure message, as all rows share the same check lines.
        SCOPED_TRACE(std::string(c.macro) + " | " + c.call);
        const Outcome out = RunMacro(c.macro, c.call);
        EXPECT_EQ(out.error, "");
        // The tolerance is relative for large numbers and absolute for small ones: 3628800 may be
        // off by about 3.6e-6, 0.5 by 1e-12.
        EXPECT_NEAR(out.number, c.number, 1e-12 * std::max(1.0, std::fabs(c.number)));
        EXPECT_EQ(out.text, c.text);
    }
}

// The error is compared in full, with the quoted name as the macro wrote it. Line and column count
// in the macro when the failure lies there, and in the call when the call itself is wrong.
struct ErrorCase {
    const char* macro;
    const char* call;  // "" when loading the macro fails
    const char* error;
    int line;
    int column;
};

void ExpectErrors(const ErrorCase* cases, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const ErrorCase& c = cases[i];
        SCOPED_TRACE(std::string(c.macro) + " | " + c.call);
        const Outcome out = RunMacro(c.macro, c.call);
        // An empty call marks a row whose macro must not load; with any other call the load must
        // succeed and the run must fail.
        EXPECT_EQ(out.loaded, std::string(c.call) != "");
        EXPECT_EQ(out.error, c.error);
        EXPECT_EQ(out.line, c.line);
        EXPECT_EQ(out.column, c.column);
        // An error must leave no result behind, neither a number nor a text.
        EXPECT_EQ(out.number, 0.0);
        EXPECT_EQ(out.text, "");
    }
}

}  // namespace

// Direct calls without macros: operators with the language's precedence
// (signs below "^", "\" and Mod between "*" and "+"), text and number
// conversions with a decimal point, and the built-in functions.
TEST(QvscriptInterpreter, EvaluatesExpressionsAndBuiltins) {
    // Atn(1) is a quarter of pi, so four times it must come within about 3e-12 of this value.
    const double pi = 3.14159265358979323846;
    const ValueCase cases[] = {
        {"", "1 + 2 * 3", 7, ""},
        {"", "2 ^ 3 ^ 2", 64, ""},  // left to right
        {"", "-2 ^ 2", -4, ""},
        {"", "2 ^ -1", 0.5, ""},
        {"", "10 / 4", 2.5, ""},
        {"", "7 \\ 2", 3, ""},
        {"", "-7 \\ 2", -3, ""},
        {"", "-7 Mod 3", -1, ""},
        {"", "7.5 Mod 2", 0, ""},  // 7.5 rounds half to even: 8
        {"", "1 + 8 \\ 3 * 2", 2, ""},  // 8 \ 6
        {"", "\"a\" & 1.5", 0, "a1.5"},
        {"", "\"1\" + 2", 3, ""},
        {"", "\"12.5\" * 2", 25, ""},
        {"", "\"a\" + \"b\"", 0, "ab"},
        {"", "1 + 1 = 2", -1, ""},
        {"", "Not 0", -1, ""},
        {"", "Not True", 0, ""},
        {"", "5 And 3", 1, ""},
        {"", "3 Xor 5", 6, ""},
        {"", "1 < 2 And \"abc\" < \"abd\"", -1, ""},
        {"", "\"10\" > 9", -1, ""},
        {"", "&HFF + &O10", 263, ""},
        {"", "1.5E+3", 1500, ""},
        {"", "CDbl(\"1E-400\") + 1", 1, ""},  // too small for a double: zero
        {"", "CStr(0.1 + 0.2)", 0.3, "0.3"},
        {"", "CStr(1 / 3)", 0.333333333333333, "0.333333333333333"},
        {"", "CStr(1E+20) & \" \" & CStr(1.5E-7) & \" \" & -0", 0, "1E+20 1.5E-07 0"},
        {"", "FormatNumber(1234.5678) & \" \" & FormatNumber(2, 0)", 0, "1234.57 2"},
        {"", "Round(2.5) + Round(3.5) * 10", 42, ""},  // half to even
        {"", "Round(1.2345, 2)", 1.23, ""},
        {"", "Int(-2.5) * 10 + Fix(-2.5)", -32, ""},
        {"", "Abs(-3) + Sgn(-7) + Sqr(16)", 6, ""},
        {"", "Atn(1) * 4", pi, ""},
        {"", "Exp(Log(7))", 7, ""},
        {"", "Sin(0) + Cos(0) + Tan(0)", 1, ""},
        {"", "CInt(2.5) + CLng(3.5) + CDbl(\"0.25\")", 6.25, ""},
        {"", "CBool(\"True\") + IsNumeric(\"12.5\") + IsNumeric(\"12,5\")", -2, ""},
        {"", "IsEmpty(Empty) + IsNull(Null) + IsArray(Array())", -3, ""},
        {"", "Len(\"Länge\")", 5, ""},
        {"", "UCase(\"straße\") & LCase(\"ÄÖÜ\")", 0, "STRAßEäöü"},
        {"", "Mid(\"Bewehrung\", 3, 4) & Left(\"Beton\", 2) & Right(\"Stahl\", 3)", 0, "wehrBeahl"},
        {"", "InStr(\"Beton C30/37\", \"C30\") * 10 + InStr(3, \"abab\", \"AB\", 1)", 73, ""},
        {"", "InStrRev(\"a\\b\\c\", \"\\\")", 4, ""},
        {"", "Replace(\"a-b-c\", \"-\", \"+\") & Replace(\"xXx\", \"x\", \"o\", 1, -1, 1)", 0, "a+b+cooo"},
        {"", "\"[\" & Trim(\"  x  \") & LTrim(\" y \") & RTrim(\" z \") & \"]\"", 0, "[xy  z]"},
        {"", "Space(2) & String(3, \"*\") & StrReverse(\"äbc\")", 0, "  ***cbä"},
        {"", "StrComp(\"abc\", \"ABC\", 1) + StrComp(\"a\", \"b\")", -1, ""},
        {"", "Chr(65) & ChrW(8364) & Chr(176)", 0, "A€°"},
        {"", "Asc(\"€\") + AscW(\"A\")", 128 + 65, ""},
        {"", "Hex(255) & Oct(8) & Hex(-1)", 0, "FF10FFFFFFFF"},
        {"", "UBound(Split(\"a,b,c\", \",\")) + LBound(Array(1))", 2, ""},
        {"", "Join(Array(1, 2.5, \"x\"), \";\")", 0, "1;2.5;x"},
        {"", "Chr(13) & Chr(10) = vbCrLf", -1, ""},
        {"", "\"12.5\"", 12.5, "12.5"},  // a text that reads as a number has both results
    };
    // Rows with a text result expect 0 as the number unless the whole text reads as one: "0.3"
    // gives both, "1E+20 1.5E-07 0" only the text.
    ExpectValues(cases, std::size(cases));
}

// Statements inside procedures: loops with their exits, conditions on one or
// more lines, Select Case, constants, arrays, parameters by reference and by
// value, recursion, ":" and " _", comments, names in any case.
TEST(QvscriptInterpreter, RunsStatementsOfProcedures) {
    // The counter runs one step past its end: 10, 7, 4, 1 and then -2. Exit For leaves it at 7
    // after six additions, hence 607. The chained loops take n from 0 to 6, on to 36, back to 33
    // and up to 40. Only the value 0.5 gets the "!", which shows that statements after ":" belong
    // to the Else branch. Inc raises a twice, from 1 to 3; the ByVal call and the bracketed
    // argument leave it alone. The array row adds 10 * 1000, 10 * 10, 5 and 2 * 0.1.
    const ValueCase cases[] = {
        {"Function Main()\n"
         "  Dim i, s\n"
         "  For i = 10 To 1 Step -3\n"
         "    s = s & i & \" \"\n"
         "  Next\n"
         "  Main = s & i\n"
         "End Function",
         "Main()", 0, "10 7 4 1 -2"},
        {"Function Main()\n"
         "  Dim i, n\n"
         "  For i = 1 To 100\n"
         "    If i Mod 7 = 0 Then Exit For\n"
         "    n = n + 1\n"
         "  Next i\n"
         "  Main = n * 100 + i\n"
         "End Function",
         "Main()", 607, ""},
        {"Function Main()\n"
         "  n = 0\n"
         "  Do While n < 5: n = n + 2: Loop\n"
         "  Do\n"
         "    n = n + 10\n"
         "    If n > 30 Then Exit Do\n"
         "  Loop Until False\n"
         "  While n > 33\n"
         "    n = n - 1\n"
         "  Wend\n"
         "  Do Until n = 40: n = n + 1: Loop\n"
         "  Main = n\n"
         "End Function",
         "Main()", 40, ""},
        {"Function Kind(x)\n"
         "  Select Case LCase(x)\n"
         "    Case \"c20/25\", \"c25/30\": Kind = 1\n"
         "    Case \"c30/37\"\n"
         "      Kind = 2\n"
         "    Case Else\n"
         "      Kind = 3\n"
         "  End Select\n"
         "End Function",
         "Kind(\"C25/30\") * 100 + Kind(\"C30/37\") * 10 + Kind(\"C50/60\")", 123, ""},
        {"Function Grade(v)\n"
         "  If v < 0 Then\n"
         "    Grade = \"neg\"\n"
         "  ElseIf v = 0 Then\n"
         "    Grade = \"null\"\n"
         "  Else\n"
         "    If v > 1 Then Grade = \"gross\" Else Grade = \"klein\": Grade = Grade & \"!\"\n"
         "  End If\n"
         "End Function",
         "Grade(-1) & Grade(0) & Grade(2) & Grade(0.5)", 0, "negnullgrossklein!"},
        {"Public Const G = 9.81 ' m/s²\n"
         "Private mass\n"
         "mass = 2\n"
         "REM the weight\n"
         "Function Weight()\n"
         "  Weight = mass * _\n"
         "           G\n"
         "End Function",
         "Weight()", 19.62, ""},
        {"Sub Inc(x)\n  x = x + 1\nEnd Sub\n"
         "Sub IncCopy(ByVal x)\n  x = x + 1\nEnd Sub\n"
         "Function Main()\n"
         "  Dim a: a = 1\n"
         "  Inc a\n"
         "  Call Inc(a)\n"
         "  IncCopy a\n"
         "  Inc (a)\n"  // brackets make a copy
         "  Main = a\n"
         "End Function",
         "Main()", 3, ""},
        {"Function Fact(n)\n"
         "  If n <= 1 Then Fact = 1 Else Fact = n * Fact(n - 1)\n"
         "End Function",
         "Fact(10)", 3628800, ""},
        {"FUNCTION Twice(X)\n  twice = x * 2\nEND function", "tWiCe(21)", 42, ""},
        {"Function Main()\n"
         "  Dim a(2), b, m(1, 2), v, s\n"
         "  a(0) = 1: a(1) = 2: a(2) = 3\n"
         "  b = a\n"  // arrays are copied
         "  b(0) = 10\n"
         "  ReDim Preserve a(3)\n"
         "  a(3) = 4\n"
         "  m(1, 2) = 5\n"
         "  For Each v In a\n"
         "    s = s + v\n"
         "  Next\n"
         "  Main = s * 1000 + b(0) * 10 + m(1, 2) + UBound(m, 2) * 0.1\n"
         "End Function",
         "Main()", 10105.2, ""},
        {"Function First(a)\n  First = 1\n  Exit Function\n  First = 2\nEnd Function", "First(0)", 1, ""},
        {"Function Nothing_()\nEnd Function", "Nothing_()", 0, ""},  // no result: Empty
        {"Function Check(x)\n  If x < 1 Then Check = \"ok\" Else Check = \"zu groß\"\nEnd Function",
         "Check(1.5)", 0, "zu groß"},
        {"Dim counter\nSub Count()\n  counter = counter + 1\nEnd Sub", "Count", 0, ""},
    };
    // Each row has its own session, so names such as Main can recur in the table without one row
    // seeing the procedures of another.
    ExpectValues(cases, std::size(cases));
}

// Syntax errors stop the load at the offending token; columns count
// characters, and lines run on across " _".
TEST(QvscriptInterpreter, ReportsSyntaxErrorsWithLineAndColumn) {
    // Where something is missing, the position is that of the token found instead; at the end of
    // the text it lies just past the last character, so "F = (1 + 2" indented by two gives column
    // 13. An open string is reported at its opening quote. The "$" after "Länge" is at column 13,
    // though the two bytes of "ä" put it at byte 14. A repeated procedure is reported at its
    // Function keyword, a repeated parameter at the name.
    const ErrorCase cases[] = {
        {"Function F()\n  F = (1 + 2\nEnd Function", "", "Erwartet: ')'", 2, 13},
        {"If a Then\n  b = 1\n", "", "Erwartet: 'End If'", 3, 1},
        {"Sub S()\n  x = 1\n", "", "Erwartet: 'End Sub'", 3, 1},
        {"x = \"abc", "", "Zeichenfolge nicht abgeschlossen", 1, 5},
        {"x = \"Länge\" $ 1", "", "Ungültiges Zeichen", 1, 13},
        {"x = 12abc", "", "Ungültige Zahl", 1, 5},
        {"a = 1 +", "", "Erwartet: Ausdruck", 1, 8},
        {"x = 1 + _\n  2 +\ny = 1", "", "Erwartet: Ausdruck", 2, 6},
        {"Sub S()\n  Exit For\nEnd Sub", "", "Ungültige 'Exit'-Anweisung", 2, 3},
        {"Function F()\n  Function G()\n  End Function\nEnd Function", "",
         "Function und Sub dürfen nicht in anderen Anweisungen stehen", 2, 3},
        {"On Error Resume Next", "", "Anweisung wird nicht unterstützt: 'On'", 1, 1},
        {"Dim If", "", "Reserviertes Wort als Name: 'If'", 1, 5},
        {"For i = 1 To 3\nNext j", "", "Erwartet: 'i'", 2, 6},
        {"Select Case x\n  y = 1\nEnd Select", "", "Erwartet: 'Case'", 2, 3},
        {"Sub S(a, a)\nEnd Sub", "", "Name bereits definiert: 'a'", 1, 10},
        {"Sub S(a)\n  Dim a\nEnd Sub", "", "Name bereits definiert: 'a'", 2, 7},
        {"x = 1 2", "", "Erwartet: Anweisungsende", 1, 7},
        {"If x Then y = 1 End If", "", "Erwartet: Anweisungsende", 1, 17},
        // A second procedure of one name took the first one's place in silence.
        {"Function F()\n  F = 1\nEnd Function\nFunction f()\n  f = 2\nEnd Function", "",
         "Name bereits definiert: 'f'", 4, 1},
        {"Sub S()\nEnd Sub\nFunction S(a)\n  S = a\nEnd Function", "", "Name bereits definiert: 'S'", 3, 1},
    };
    // Each call is empty here, so ExpectErrors also checks that none of these texts loads.
    ExpectErrors(cases, std::size(cases));
}

// Run errors end the call with their text and the position of the
// expression or statement that failed, also inside procedures of a macro.
TEST(QvscriptInterpreter, ReportsRunErrorsWithLineAndColumn) {
    // A failing operator is reported at its own sign, a failing call at the start of its name: "F
    // = 1 / a" indented by two gives column 9 for the "/". A wrong argument count is reported
    // where the call stands, not where F is defined. In the row with Null, "&" accepts it and only
    // CStr fails, at column 13. "1E400" is a type mismatch rather than an overflow, in line with
    // ParseNumber, which takes it for no number at all.
    const ErrorCase cases[] = {
        {"Function F(a)\n  F = 1 / a\nEnd Function", "F(0)", "Division durch Null", 2, 9},
        {"", "Foo( 1, 2)", "Unbekannte Funktion: 'Foo'", 1, 1},
        {"Function F()\n  F = Bar(1) + 1\nEnd Function", "F()", "Unbekannte Funktion: 'Bar'", 2, 7},
        {"Sub S()\n  DoIt\nEnd Sub", "S()", "Unbekannte Funktion: 'DoIt'", 2, 3},
        {"", "x + 1", "Variable nicht definiert: 'x'", 1, 1},
        {"Option Explicit\nFunction F()\n  y = 1\nEnd Function", "F()", "Variable nicht definiert: 'y'", 3, 3},
        {"Function F(a, b)\nEnd Function", "F(1)", "Falsche Anzahl an Argumenten: 'F'", 1, 1},
        {"", "Left(\"abc\")", "Falsche Anzahl an Argumenten: 'Left'", 1, 1},
        {"", "\"abc\" * 2", "Typen unverträglich", 1, 7},
        {"Function F()\n  Dim a(2)\n  F = a(3)\nEnd Function", "F()", "Index außerhalb des gültigen Bereichs", 3, 7},
        {"Dim x\nFunction F()\n  F = x(1)\nEnd Function", "F()", "Typen unverträglich: 'x'", 3, 7},
        {"Const PI = 3.14\nSub S()\n  PI = 3\nEnd Sub", "S()", "Zuweisung an Konstante nicht möglich: 'PI'", 3, 3},
        {"Function F()\n  F = 1\nEnd Function\nSub S()\n  F = 2\nEnd Sub", "S()",
         "Zuweisung an Prozedur nicht möglich: 'F'", 5, 3},
        {"", "Sqr(-1)", "Unzulässiges Argument: 'Sqr'", 1, 1},
        {"", "1E308 * 10", "Überlauf", 1, 7},
        {"", "CInt(40000)", "Überlauf", 1, 1},
        {"", "CDbl(\"1E400\")", "Typen unverträglich", 1, 1},
        {"", "Null & \"\" & CStr(Null)", "Unzulässige Verwendung von Null", 1, 13},
        {"x = 1\ny = 1 / 0", "", "Division durch Null", 2, 7},  // statements of a loaded text
    };
    // The last row has an empty call because its statements run during the load, so the division
    // fails there already.
    ExpectErrors(cases, std::size(cases));
}

// A macro reaches no object, so no file, program or registry: creating or
// fetching an object is refused, and what would use one has nothing to use.
TEST(QvscriptInterpreter, RefusesObjects) {
    // The message quotes the class asked for, and the position is that of CreateObject, GetObject
    // or New, so the statement fails before any member of the object is used. In the first row the
    // later lines are never reached. WScript is no known object either, Set refuses a plain
    // number, and Execute is not offered to macros as a function.
    const ErrorCase cases[] = {
        {"Function F()\n"
         "  Set fso = CreateObject(\"Scripting.FileSystemObject\")\n"
         "  Set f = fso.OpenTextFile(\"c:\\boot.ini\")\n"
         "  F = f.ReadAll\n"
         "End Function",
         "F()", "Makros können keine Objekte erzeugen: 'Scripting.FileSystemObject'", 2, 13},
        {"Sub S()\n  CreateObject(\"WScript.Shell\").Run \"cmd /c del *.*\"\nEnd Sub", "S()",
         "Makros können keine Objekte erzeugen: 'WScript.Shell'", 2, 3},
        {"Function F()\n"
         "  F = CreateObject(\"WScript.Shell\").RegRead(\"HKCU\\Software\\QVI\\x\")\n"
         "End Function",
         "F()", "Makros können keine Objekte erzeugen: 'WScript.Shell'", 2, 7},
        {"", "GetObject(\"winmgmts:\")", "Makros können keine Objekte erzeugen: 'winmgmts:'", 1, 1},
        {"Sub S()\n  Set r = New RegExp\nEnd Sub", "S()", "Makros können keine Objekte erzeugen: 'RegExp'", 2, 11},
        {"Sub S()\n  WScript.Echo \"x\"\nEnd Sub", "S()", "Objekt erforderlich: 'WScript'", 2, 3},
        {"Sub S()\n  Set x = 5\nEnd Sub", "S()", "Objekt erforderlich: 'x'", 2, 3},
        {"", "Execute(\"x = 1\")", "Unbekannte Funktion: 'Execute'", 1, 1},
    };
    ExpectErrors(cases, std::size(cases));
}

// Endless loops, endless recursion and runaway memory end with their error
// instead of hanging or crashing the program.
TEST(QvscriptInterpreter, BoundsStepsRecursionAndMemory) {
    // The step limit is lowered here so that the endless loops end quickly.
    qvscript::test::SetStepLimit(100000);
    const ErrorCase cases[] = {
        {"Sub S()\n  Do\n  Loop\nEnd Sub", "S()", "Abbruch nach zu vielen Schritten (Endlosschleife?)", 2, 3},
        {"Function F()\n  For i = 1 To 2 Step 0\n  Next\nEnd Function", "F()",
         "Abbruch nach zu vielen Schritten (Endlosschleife?)", 2, 3},
        {"Function F(n)\n  F = F(n + 1)\nEnd Function", "F(1)", "Zu viele verschachtelte Aufrufe", 2, 7},
        {"Function F()\n  Do While True\n    n = n + 1\n    If n < 0 Then Exit Do\n  Loop\nEnd Function", "F()",
         "Abbruch nach zu vielen Schritten (Endlosschleife?)", 2, 3},
    };
    ExpectErrors(cases, std::size(cases));
    // Restores the default for the rows below and for later tests in this process. The checks
    // above do not leave the test when they fail, so this line is reached in that case too.
    qvscript::test::SetStepLimit(0);

    // These must end by size, not by steps. The text doubles in each round, so twenty rounds
    // already make 1048576 characters. The Dim row asks for a hundred million elements at once.
    // The last row wraps the array in a new one each round, so it grows in depth while each array
    // holds a single element.
    const ErrorCase memory[] = {
        {"Function F()\n  s = \"x\"\n  Do\n    s = s & s\n  Loop\nEnd Function", "F()", "Zeichenfolge zu lang", 4, 11},
        {"Dim a(100000000)", "", "Datenfeld zu groß", 1, 5},
        {"Function F()\n  a = Array()\n  Do\n    a = Array(a)\n  Loop\nEnd Function", "F()", "Datenfeld zu groß", 4, 9},
    };
    // With the default step limit back in force, a size check that failed to stop a loop would
    // show up as a different message.
    ExpectErrors(memory, std::size(memory));

    // Recursion within the bound works.
    const Outcome deep = RunMacro("Function Depth(n)\n  If n = 0 Then Depth = 0 Else Depth = 1 + Depth(n - 1)\nEnd Function",
                             "Depth(200)");
    // Checked before the number, so that a call bound set too low shows its message and not just a
    // 0.
    EXPECT_EQ(deep.error, "");
    // Each level adds 1 until n reaches 0, so 201 calls are open at the deepest point.
    EXPECT_EQ(deep.number, 200);

    // Brackets nested too deep are refused while the text is read.
    const std::string nested = "x = " + std::string(300, '(') + "1" + std::string(300, ')');
    // 300 brackets are well above kMaxNesting, which is 128. The call stays empty because the text
    // must already fail to load.
    const Outcome tooDeep = RunMacro(nested, "");
    EXPECT_EQ(tooDeep.error, "Zu tief verschachtelt");
    EXPECT_EQ(tooDeep.line, 1);
}
