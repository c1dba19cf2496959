#pragma once
// The files beside a position: its output document (the report) and the
// variable table of a calculation.
#include <string>

// Output document of a position: the position file with its extension
// replaced by ".rtf" (only the file's own extension; ".rtf" is appended when
// the file has no ".qvx" extension); "" for a position without a file name.
std::string GetOutputDocumentName(const std::string& positionPath);
// Variable-table file of a calculation: the same with ".tmp.rtf".
std::string GetVarTableFileName(const std::string& positionPath);
