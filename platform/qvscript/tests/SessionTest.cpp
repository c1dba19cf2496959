#include <gtest/gtest.h>

#include <string>

#include "TempDir.h"
#include "qvscript/qvscript.h"

using kostra::testing::TempDir;

namespace {

// A session that ends with the test.
struct Session {
    QVSCRIPTSESSION id = QVSCRIPT_StartSession();
    ~Session() { QVSCRIPT_EndSession(id); }
    std::string Error(int* line = nullptr, int* column = nullptr) const {
        return QVSCRIPT_GetLastError(id, line, column);
    }
};

// The Windows form of a path on this machine: "c:" and backslashes.
std::string WindowsPath(const std::string& native) {
    std::string p = "c:" + native;
    for (char& c : p)
        if (c == '/') c = '\\';
    return p;
}

}  // namespace

// The calls a page makes: document macros with the position's name and
// folder as two quoted texts, and "@" functions as the name followed by the
// values in brackets, separated by commas.
TEST(QvscriptSession, RunsDocumentMacrosAndFormulaFunctions) {
    Session s;
    ASSERT_EQ(QVSCRIPT_AddMacro(s.id,
                                "Dim gName, gFolder\n"
                                "Sub OnStartCalculation(name, folder)\n"
                                "  gName = name: gFolder = folder\n"
                                "End Sub\n"
                                "Function Foo(a, b)\n"
                                "  Foo = a * b\n"
                                "End Function\n"),
              1);

    // For the position file C:\P\Pos 1.qvx the page passes Pos 1 and C:\P.
    EXPECT_EQ(QVSCRIPT_Execute(s.id, "OnStartCalculation( \"Pos 1\", \"C:\\P\")"), 0.0);
    EXPECT_EQ(s.Error(), "");
    EXPECT_EQ(QVSCRIPT_GetStrResult(s.id), "");
    QVSCRIPT_Execute(s.id, "gName & \"|\" & gFolder");
    EXPECT_EQ(QVSCRIPT_GetStrResult(s.id), "Pos 1|C:\\P");

    // "@Foo(1.5; 2)" in a formula becomes this call; a number has no text result.
    EXPECT_EQ(QVSCRIPT_Execute(s.id, "Foo( 1.5, 2)"), 3.0);
    EXPECT_EQ(QVSCRIPT_GetStrResult(s.id), "");
    int line = 0, column = 0;
    EXPECT_EQ(s.Error(&line, &column), "");
    EXPECT_EQ(line, -1);
    EXPECT_EQ(column, -1);

    // A document macro the scripts do not define is a run error, no more.
    EXPECT_EQ(QVSCRIPT_Execute(s.id, "OnEndCalculation( \"Pos 1\", \"C:\\P\")"), 0.0);
    EXPECT_EQ(s.Error(), "Unbekannte Funktion: 'OnEndCalculation'");
    EXPECT_EQ(QVSCRIPT_Execute(s.id, "Foo( 2, 2)"), 4.0);
    EXPECT_EQ(s.Error(), "");
}

// A formula function must give a number: the caller tells a number from a
// truth value (-1), a text, an empty, a null or an array result by its type.
TEST(QvscriptSession, NamesTheTypeOfAResult) {
    Session s;
    ASSERT_EQ(QVSCRIPT_AddMacro(s.id,
                                "Function Num(a)\n  Num = a * 2\nEnd Function\n"
                                "Function Misspelt(a)\n  Misspel = a\nEnd Function\n"
                                "Function Nul()\n  Nul = Null\nEnd Function\n"
                                "Function Arr()\n  Arr = Array(1, 2)\nEnd Function\n"
                                "Function Txt()\n  Txt = \"klein\"\nEnd Function\n"
                                "Function Yes()\n  Yes = True\nEnd Function\n"),
              1);
    const struct {
        const char* call;
        double number;
        const char* type;
    } cases[] = {
        {"Num( 1.5)", 3.0, "Double"}, {"Misspelt( 1)", 0.0, "Empty"}, {"Nul()", 0.0, "Null"},
        {"Arr()", 0.0, "Variant()"},  {"Txt()", 0.0, "String"},       {"Yes()", -1.0, "Boolean"},
        {"Undefined( 1)", 0.0, "Empty"},  // an error leaves no result
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(QVSCRIPT_Execute(s.id, c.call), c.number);
        EXPECT_EQ(QVSCRIPT_GetResultType(s.id), c.type);
    }
    QVSCRIPT_ClearSession(s.id);
    EXPECT_EQ(QVSCRIPT_GetResultType(s.id), "Empty");
}

// Direct calls that are statements change the session; a failed run leaves
// what the session held before.
TEST(QvscriptSession, KeepsVariablesAcrossCalls) {
    Session s;
    ASSERT_EQ(QVSCRIPT_AddMacro(s.id, "Dim total\nSub Add(x)\n  total = total + x\nEnd Sub\n"
                                      "Sub Forever()\n  Do: total = total + 1: Loop\nEnd Sub\n"),
              1);
    QVSCRIPT_Execute(s.id, "Add 2");
    QVSCRIPT_Execute(s.id, "Add(3)");
    QVSCRIPT_Execute(s.id, "x = 7: y = x * 2");
    EXPECT_EQ(QVSCRIPT_Execute(s.id, "total * 100 + y"), 514.0);

    qvscript::test::SetStepLimit(1000);
    EXPECT_EQ(QVSCRIPT_Execute(s.id, "Forever()"), 0.0);
    qvscript::test::SetStepLimit(0);
    int line = 0, column = 0;
    EXPECT_EQ(s.Error(&line, &column), "Abbruch nach zu vielen Schritten (Endlosschleife?)");
    EXPECT_EQ(line, 6);
    EXPECT_EQ(column, 3);
    EXPECT_GT(QVSCRIPT_Execute(s.id, "total"), 5.0);  // what ran before the end stays
    EXPECT_EQ(QVSCRIPT_Execute(s.id, "Add(1)"), 0.0);
    EXPECT_EQ(s.Error(), "");
}

// The page's order of loading: clear, the shared file, the user file, the
// page's own text; errors name the file's line and column, a file with a
// syntax error adds nothing, a later definition replaces an earlier one.
TEST(QvscriptSession, LoadsMacroFilesInOrder) {
    TempDir dir;
    const std::string shared = dir.write("VBScriptQVI.bas",
                                         "' shared functions\r\n"
                                         "Function Area(d)\r\n"
                                         "  Area = (d / 2) ^ 2 * 3.1415927\r\n"
                                         "End Function\r\n"
                                         "Function Who()\r\n  Who = \"shared\"\r\nEnd Function\r\n");
    const std::string user = dir.write("VBScriptUSER.bas", "Function Who()\n  Who = \"user\"\nEnd Function\n");
    const std::string broken = dir.write("broken.bas", "Function Ok()\n  Ok = 1\nEnd Function\n"
                                                       "Function Bad(\n  Bad = 2\nEnd Function\n");
    Session s;
    QVSCRIPT_ClearSession(s.id);
    EXPECT_EQ(QVSCRIPT_LoadMacroFile(s.id, WindowsPath(shared)), 1);
    EXPECT_EQ(s.Error(), "");
    // A function the shared file defines already is not defined again: the
    // user's Who took the shared one's place without a word.
    EXPECT_EQ(QVSCRIPT_LoadMacroFile(s.id, user), 0);
    int line = 0, column = 0;
    EXPECT_EQ(s.Error(&line, &column), "Name bereits definiert: 'Who'");
    EXPECT_EQ(line, 1);
    EXPECT_EQ(column, 1);
    EXPECT_EQ(QVSCRIPT_AddMacro(s.id, ""), 1);  // a page without functions
    EXPECT_NEAR(QVSCRIPT_Execute(s.id, "Area( 10)"), 78.5398175, 1e-9);  // pi d²/4 with d = 10
    QVSCRIPT_Execute(s.id, "Who()");
    EXPECT_EQ(QVSCRIPT_GetStrResult(s.id), "shared");

    EXPECT_EQ(QVSCRIPT_LoadMacroFile(s.id, broken), 0);
    EXPECT_EQ(s.Error(&line, &column), "Erwartet: Name");
    EXPECT_EQ(line, 4);
    EXPECT_EQ(column, 14);
    QVSCRIPT_Execute(s.id, "Ok()");
    EXPECT_EQ(s.Error(), "Unbekannte Funktion: 'Ok'");

    // A macro file that is not there holds no macros; it is no error.
    EXPECT_EQ(QVSCRIPT_LoadMacroFile(s.id, dir.file("missing.bas")), 1);
    EXPECT_EQ(s.Error(), "");

    // A folder cannot be read as a file.
    EXPECT_EQ(QVSCRIPT_LoadMacroFile(s.id, dir.path()), 0);
    EXPECT_EQ(s.Error(&line, &column), "Makrodatei kann nicht gelesen werden: " + dir.path());
    EXPECT_EQ(line, -1);
    EXPECT_EQ(column, -1);

    QVSCRIPT_ClearSession(s.id);
    QVSCRIPT_Execute(s.id, "Who()");
    EXPECT_EQ(s.Error(), "Unbekannte Funktion: 'Who'");
}

// Macro files written on Windows: a byte-order mark, or Windows-1252 text.
TEST(QvscriptSession, ReadsWindowsMacroFiles) {
    TempDir dir;
    const std::string ansi = dir.write("ansi.bas", "Function T()\r\n  T = \"L\xE4nge \x80\"\r\nEnd Function\r\n");
    const std::string bom = dir.write("bom.bas", "\xEF\xBB\xBF" "Function U()\n  U = \"\xC3\xBC\"\nEnd Function\n");
    Session s;
    ASSERT_EQ(QVSCRIPT_LoadMacroFile(s.id, ansi), 1);
    ASSERT_EQ(QVSCRIPT_LoadMacroFile(s.id, bom), 1);
    QVSCRIPT_Execute(s.id, "T() & U()");
    EXPECT_EQ(QVSCRIPT_GetStrResult(s.id), "Länge €ü");
}

// Sessions hold their own macros; session 0 and ended sessions answer
// every call with nothing.
TEST(QvscriptSession, KeepsSessionsApart) {
    Session a, b;
    ASSERT_NE(a.id, b.id);
    QVSCRIPT_AddMacro(a.id, "Function F()\n  F = 1\nEnd Function");
    EXPECT_EQ(QVSCRIPT_Execute(a.id, "F()"), 1.0);
    EXPECT_EQ(QVSCRIPT_Execute(b.id, "F()"), 0.0);
    EXPECT_EQ(b.Error(), "Unbekannte Funktion: 'F'");

    const QVSCRIPTSESSION ended = QVSCRIPT_StartSession();
    QVSCRIPT_EndSession(ended);
    for (QVSCRIPTSESSION none : {QVSCRIPTSESSION{0}, ended}) {
        EXPECT_EQ(QVSCRIPT_AddMacro(none, "x = 1"), 0);
        EXPECT_EQ(QVSCRIPT_LoadMacroFile(none, "c:\\x.bas"), 0);
        EXPECT_EQ(QVSCRIPT_Execute(none, "1 + 1"), 0.0);
        EXPECT_EQ(QVSCRIPT_GetStrResult(none), "");
        int line = 0, column = 0;
        EXPECT_EQ(QVSCRIPT_GetLastError(none, &line, &column), "");
        EXPECT_EQ(line, -1);
        QVSCRIPT_ClearSession(none);
    }
}

// The editing window: unanswered, the text comes back as it was; a scripted
// answer is the text the user left. Both are logged with the error position.
TEST(QvscriptSession, EditsMacroTextsByScriptedAnswer) {
    qvscript::test::ResetMacroEditor();
    Session s;
    EXPECT_EQ(QVSCRIPT_EditMacro(s.id, "Function F(\nEnd Function", "Erwartet: Name", 1, 12),
              "Function F(\nEnd Function");
    qvscript::test::ScriptMacroEditorAnswer("Function F()\nEnd Function");
    EXPECT_EQ(QVSCRIPT_EditMacro(s.id, "Function F(\nEnd Function", "", -1, -1), "Function F()\nEnd Function");

    const auto& log = qvscript::test::MacroEditorLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].session, s.id);
    EXPECT_EQ(log[0].error, "Erwartet: Name");
    EXPECT_EQ(log[0].line, 1);
    EXPECT_EQ(log[0].column, 12);
    EXPECT_FALSE(log[0].scripted);
    EXPECT_EQ(log[1].line, -1);
    EXPECT_TRUE(log[1].scripted);
    EXPECT_EQ(log[1].answer, "Function F()\nEnd Function");
    qvscript::test::ResetMacroEditor();
    EXPECT_TRUE(qvscript::test::MacroEditorLog().empty());
}

// Every call is logged with its arguments and results, for golden files.
TEST(QvscriptSession, LogsCalls) {
    qvscript::test::ResetCallLog();
    const QVSCRIPTSESSION id = QVSCRIPT_StartSession();
    QVSCRIPT_AddMacro(id, "Function Foo(a, b)\n  Foo = a + b\nEnd Function\nFunction T()\n  T = \"ok\"\nEnd Function");
    QVSCRIPT_Execute(id, "Foo( 1.5, 2)");
    QVSCRIPT_Execute(id, "T()");
    QVSCRIPT_Execute(id, "Bar( 1)");
    QVSCRIPT_GetLastError(id, nullptr, nullptr);
    QVSCRIPT_EndSession(id);
    const std::string n = std::to_string(id);
    const std::vector<std::string> expected = {
        "StartSession() = " + n,
        "AddMacro(" + n + ", 82 bytes) = 1",
        "Execute(" + n + ", \"Foo( 1.5, 2)\") = 3.5",
        "Execute(" + n + ", \"T()\") = 0 \"ok\"",
        "Execute(" + n + ", \"Bar( 1)\") = 0 error \"Unbekannte Funktion: 'Bar'\" at 1:1",
        "GetLastError(" + n + ") = \"Unbekannte Funktion: 'Bar'\" at 1:1",
        "EndSession(" + n + ")",
    };
    EXPECT_EQ(qvscript::test::CallLog(), expected);
}
