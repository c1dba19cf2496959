#pragma once
// QVScript: the macro host of the calculation documents. A session holds the
// VBScript functions of the shared and the user macro file and of the page,
// and runs the page's direct calls into them.
//
// The calls are document macros ("OnStartCalculation( "Pos 1", "C:\P")") and
// the "@" functions of formulas ("Foo( 1.5, 2)"). The language is the part of
// VBScript that macro files use: Function and Sub with parameters (ByVal,
// ByRef), Dim, ReDim, Const, assignment, If, For (and For Each over arrays),
// Do, While, Select Case, Exit, Option Explicit, the operators, texts,
// comments, " _" and ":", names in any case, and the numeric, text,
// conversion and array functions. Numbers print with a point. A macro cannot
// create objects (CreateObject, GetObject and New are refused), so it reaches
// no file, program, registry or other service; a run is bounded in steps,
// call depth and stack use, and ends with an error instead.
//
// Errors are texts with the line and column (from 1, in characters) where
// they happened, in the text that was loaded or run; an error inside a
// procedure gives the position in the text that defined the procedure.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#define QVSCRIPT_API __attribute__((visibility("default")))

using QVSCRIPTSESSION = std::int64_t;  // 0 = none; every call accepts it and does nothing

QVSCRIPT_API QVSCRIPTSESSION QVSCRIPT_StartSession();
QVSCRIPT_API void QVSCRIPT_EndSession(QVSCRIPTSESSION session);
// Removes every function, variable and constant of the session, and its last error.
QVSCRIPT_API void QVSCRIPT_ClearSession(QVSCRIPTSESSION session);

// Loads a macro file (a Windows path; UTF-8, or Windows-1252 when it is not
// UTF-8): its functions become available and its statements outside functions
// run. A file that does not exist holds no macros and is no error. 1 when
// loaded, 0 on an error (then QVSCRIPT_GetLastError tells which).
QVSCRIPT_API int QVSCRIPT_LoadMacroFile(QVSCRIPTSESSION session, std::string_view path);
// As QVSCRIPT_LoadMacroFile, for a text.
QVSCRIPT_API int QVSCRIPT_AddMacro(QVSCRIPTSESSION session, std::string_view text);

// Text of the error of the last load or run, empty when it succeeded; line
// and column of the error, -1 when there is none. line and column may be null.
QVSCRIPT_API std::string QVSCRIPT_GetLastError(QVSCRIPTSESSION session, int* line, int* column);

// Shows the macro text to the user, at the error position when line and
// column are not -1, and returns the text as the user left it. There is no
// screen: the answer comes from what tests scripted; unanswered, the text
// comes back unchanged.
QVSCRIPT_API std::string QVSCRIPT_EditMacro(QVSCRIPTSESSION session, std::string_view text,
                                            std::string_view error, int line, int column);

// Runs a direct call: an expression (a call such as "Foo( 1.5, 2)", a name, a
// formula) is evaluated; anything else ("x = 1", "Dim a: a = 2") runs as
// statements. In a direct call a name nobody defined is an error. Returns the
// numeric result: a number as it is, True -1, a text that reads as a number
// that number, anything else 0; 0 after an error.
QVSCRIPT_API double QVSCRIPT_Execute(QVSCRIPTSESSION session, std::string_view text);

// Text result of the last QVSCRIPT_Execute: the text when the result was a
// text, empty otherwise (numbers travel through QVSCRIPT_Execute alone, so a
// caller can tell a message from a value).
QVSCRIPT_API std::string QVSCRIPT_GetStrResult(QVSCRIPTSESSION session);

// Type of the result of the last QVSCRIPT_Execute as VBScript's TypeName
// writes it: "Double" for a number, "Boolean", "String", "Empty" (also after
// an error), "Null", "Nothing", "Variant()" for an array. A caller that needs
// a number tells a True (-1), an empty or a missing result from one.
QVSCRIPT_API std::string QVSCRIPT_GetResultType(QVSCRIPTSESSION session);

namespace qvscript::test {

struct ShownMacroEditor {
    QVSCRIPTSESSION session = 0;
    std::string text;
    std::string error;
    int line = -1;
    int column = -1;
    std::string answer;
    bool scripted = false;  // false: nobody answered, the text came back unchanged
};

// Queues the texts the next macro editors are left with, first in first out.
QVSCRIPT_API void ScriptMacroEditorAnswer(std::string text);
QVSCRIPT_API const std::vector<ShownMacroEditor>& MacroEditorLog();
// Clears the log and any answers still queued.
QVSCRIPT_API void ResetMacroEditor();

// One line per call of the macro host, as "Execute(1, \"Foo( 1, 2)\") = 3";
// the newest 10000 lines are kept.
QVSCRIPT_API std::vector<std::string> CallLog();
QVSCRIPT_API void ResetCallLog();

// Lowers (or restores, with 0) the step limit, so that tests see it end an
// endless loop quickly.
QVSCRIPT_API void SetStepLimit(long steps);

}  // namespace qvscript::test
