#pragma once
// The standard profile database: the series and the dimensions of their
// sections as the European standards tabulate them (mm). The section values
// are not tabulated here; OrvReg computes them from the outline.
#include <string>

namespace orv::tables {

// Writes every series into a new database file at path (an existing file is
// replaced). 0, or -1 when the file cannot be written.
int WriteStandardDatabase(const std::string& path);

}  // namespace orv::tables
