#pragma once
// The checks on position files that the commands on positions share
// (Positions.cpp): each names the cause in the host's words.
#include <string>
#include <vector>

#include "frame/CalcOutcome.h"
#include "qvdom/qvdom.h"

class CProgInfo;

namespace host {

// kDone when the file is there and no folder; else kFailed after the line naming why.
int CheckPositionFile(const std::string& path);
// The program record of a position file whose module (and, for a
// calculation, whose calculation libraries) are there; null after the line
// naming the cause.
CProgInfo* ProgramOfPosition(const std::string& path, bool calculation);
// Why the position cannot be saved where it is (a write-protected file or
// folder); empty when it can.
std::string WhyNotWritable(const std::string& path);
// Why the last save of the position failed, as the document layer reports it.
std::string WhyNotSaved(const std::string& path);
// The line for a position the document layer did not open: not readable,
// and where the layer knows it the damage and its line.
std::string NotReadable(const std::string& path);

// What runs that died (killed, or the machine gone) before their end left
// beside the position: their files half written are removed, and where the
// report is not the one the saved position's last calculation wrote (the
// run wrote it and ended before it saved the position), the line that says
// so; empty when the report belongs to the position or there is none.
std::string AfterRunsThatDied(QVDOMHANDLE doc);

// What a calculation came to whose results belong to the input (calculated,
// or up to date), read from the position as the calculation left it: the
// same words for "calc" and for Berechnen on the screen. The checks that do
// not hold are the ones the stored verdict names ("nichtErfuellt"), whatever
// the module wrote into "message"; the message is said only beside a
// verdict that holds.
struct CalcVerdict {
    std::string head;  // "<path>: gerechnet", "<path>: gerechnet - nicht erfüllt:", "<path>: aktuell, ..."
    std::vector<std::string> unsatisfied;
    // The head and one indented line per check that does not hold.
    std::string Text() const;
    // All on one line: the checks after the head, parted by "; ".
    std::string Line() const;
};
// The verdict of the outcome; forceHint names "--force" in the words for an
// up-to-date position (the command line's, not the screen's).
CalcVerdict VerdictOf(const std::string& path, CalcOutcome outcome, QVDOMHANDLE root, bool forceHint);

}  // namespace host
