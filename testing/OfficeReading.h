#pragma once
// What a person sees of a report: LibreOffice turns the RTF into a PDF,
// poppler keeps its pages as pictures for review and gives their text, so
// a test can check that symbols, the position and the verdicts show.
#include <string>

#include "TempDir.h"

namespace kostra::testing {

// Runs a command line through the shell; its standard output and error
// together. status: the command's exit code.
std::string RunCommand(const std::string& command, int* status);

struct OfficeReading {
    std::string skip;  // why the pages could not be read (a program is missing); empty when they were
    std::string pdf;   // the PDF LibreOffice wrote (in the folder given)
    std::string text;  // the pages' text (UTF-8)
};

// Converts the report into folder/<name>.pdf with a LibreOffice profile of
// its own (a failed conversion fails the test), keeps the pages as
// PicturePath(name)-N.png and reads their text.
OfficeReading ReadWithOffice(const std::string& report, const TempDir& folder, const std::string& name);

}  // namespace kostra::testing
