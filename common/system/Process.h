#pragma once
// Starting helper programs. A command line is split into its arguments by the
// Windows quoting rules and the program is started directly, never through a
// shell, so no character of an argument can change what runs.
#include <string>
#include <string_view>
#include <vector>

#include "winsys/windef.h"

// Nonzero when the program was started; does not wait. The show command is
// taken for the record only: programs here have no windows to show.
int RunProcess(const char* commandLine, int showCommand);
// The program's exit code once it has ended (128 + signal number when a signal
// ended it); 0 when it could not be started.
int RunProcessAndWait(const char* commandLine, int showCommand);

// The arguments of a command line as the Windows C run-time splits them: blanks
// and tabs separate; "..." groups; 2n backslashes before a quote give n
// backslashes and the quote opens or closes a group, 2n+1 give n and a literal
// quote; "" inside a group is a literal quote; other backslashes are literal.
// The program name (first argument) ends at the next blank, or at the closing
// quote when it is quoted, and keeps its backslashes.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

// Starts the program named first, looked up on PATH unless the name holds a
// separator; a name "x.exe" that is not found is looked for as "x". Caller's
// directory and environment; no file handle but the standard three is passed
// on. The process id, or -1 after the system's text for the error was shown in
// a message box (caption "Error").
int StartProcess(const char* commandLine);
// Waits up to timeoutMs (INFINITE: no limit) for the process to end. True with
// its exit code when it ended (or was no child to wait for); false when the
// time ran out.
bool WaitForProcess(int pid, DWORD timeoutMs, int* exitCode);

// Starts the program (an absolute path, never looked up) with the argument
// vector as it stands (the first entry is the program's own name) and the
// folder as its working folder, and waits for its end. Its exit code (128 +
// signal number when a signal ended it); -1 when it could not be started,
// with the system's reason in error. Shows no message.
int RunProgramInFolder(const std::vector<std::string>& arguments, const std::string& folder, std::string& error);

// One argument quoted so that SplitCommandLine gives it back unchanged:
// backslashes before a quote (and at the end) doubled, quotes escaped.
std::string QuoteCommandLineArgument(const std::string& argument);
// The command line of an argument vector: the program quoted as it stands,
// every further argument through QuoteCommandLineArgument.
std::string CommandLineOf(const std::vector<std::string>& arguments);
// The program a setting names (a string value below the current user's key):
// an absolute path of an executable file, else "". A path holding a quote is
// refused, since the program name is quoted on the command line.
std::string GetConfiguredProgram(const char* key, const char* value);
