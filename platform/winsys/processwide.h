#pragma once
// What the libraries of one process read alike and keep once for all of
// them: the host and every module library it loads take the same copy. A
// program whose installation stays as it is while it runs (the host) says
// so first; until then every library reads for itself, as a test that
// changes the installation between two reads needs.
#include <string_view>

#include "winsys/windef.h"

namespace win {

// The installation (program records, libraries, installation root, module
// path) stays as it is for the rest of the process.
WIN_API void FixInstallationForProcess();
WIN_API bool InstallationFixedForProcess();

// The process's one slot under the key, null until a library fills it. What
// a slot holds lives until the process ends and is never destroyed: it must
// hold plain data only (nothing that needs the code of the library that made
// it, which may be unloaded). The key names the data and its layout.
WIN_API void*& ProcessWideSlot(std::string_view key);

}  // namespace win
