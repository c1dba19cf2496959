#pragma once
// The checks on position files that the commands on positions share
// (Positions.cpp): each names the cause in the host's words.
#include <string>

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

}  // namespace host
