#pragma once
// The host's commands. Each takes its words (the command name left out) and
// returns the exit status: 0 done, 1 refused or failed (after one line naming
// the cause), 2 wrong usage, 3 calculated (or up to date) with checks that do
// not hold (after the lines naming them).
#include <string>
#include <vector>

#include "win/msgbox.h"

namespace host {

inline constexpr int kDone = 0;
inline constexpr int kFailed = 1;
inline constexpr int kWrongUsage = 2;
inline constexpr int kUnsatisfied = 3;

struct Arguments {
    std::vector<std::string> words;  // positional words
    bool force = false;              // --force
};

// "Falscher Aufruf" line: names the word and points to --help; returns kWrongUsage.
int WrongUsage(const std::string& what);

// Prints a message box a module shows, on standard error.
void PrintMessageBox(const ShownMessageBox& box);

int RunList(const Arguments& args);
int RunNew(const Arguments& args);
int RunInfo(const Arguments& args);
int RunCalc(const Arguments& args);
int RunCall(const Arguments& args);
int RunEdit(const Arguments& args);

}  // namespace host
