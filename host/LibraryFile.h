#pragma once
// What the host can tell of a library file without loading it (loading runs
// the library's start-up code): whether it is a shared library of this
// machine and whether it exports a routine.
#include <string>

namespace host {

enum class ExportCheck { Exported, NotExported, NotALibrary };

ExportCheck CheckExport(const std::string& file, const std::string& routine);

}  // namespace host
