#pragma once
// Paths: the system speaks Windows paths ("\" separators, drive letters,
// case-blind names); this layer maps them onto this machine's file system.
#include <string>
#include <string_view>

#include "winsys/windef.h"

namespace win {

// Separator the system writes when it joins paths on this machine.
constexpr char kPathSeparator = '/';

// True for "\" and "/": both separate path levels.
inline bool IsPathSeparator(char c) { return c == '\\' || c == '/'; }

// A path as this machine names it: backslashes become slashes, a drive prefix
// ("C:") stands for the file-system root, and a level that does not exist in
// the spelling given is looked up without regard to case.
WIN_API std::string ToNativePath(std::string_view path);

// Case-blind comparison of two paths; "\" and "/" count as equal.
WIN_API bool PathEqualsNoCase(std::string_view a, std::string_view b);

// Folder + separator + name; no separator is added after an empty folder or
// one that already ends with a separator.
WIN_API std::string JoinPath(std::string_view folder, std::string_view name);

// Installation root: $KOSTRA_ROOT, else the folder the build was configured
// with (the bundled data/ tree). Never ends with a separator.
WIN_API std::string InstallationRoot();

// Settings folder of the current user: $KOSTRA_SETTINGS, else
// $XDG_CONFIG_HOME/kostra or ~/.config/kostra. Created on first use; one
// that cannot be created or written, or a file in its place, is said once on
// stderr ("Warnung: ...") and the path is returned all the same.
WIN_API std::string SettingsFolder();

// Full path of the running program (what GetModuleFileName(NULL) gives).
WIN_API std::string ExecutablePath();

}  // namespace win
