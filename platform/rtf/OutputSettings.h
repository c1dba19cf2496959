#pragma once
// The output settings of the RTF library (viewer program, customer lines,
// report template, project and position names), kept as string values in the
// registry of the current user under "software\QVI\QVIRTFX".
#include <optional>
#include <string>
#include <string_view>

namespace rtf {

inline constexpr const char* kSettingsKey = "software\\QVI\\QVIRTFX";
// What the setting "QV-Version/qvirtfx" gives: callers read the number after
// the first character and need more than 1.
inline constexpr const char* kLibraryVersion = "V2";

// The stored text of a setting; nothing when it is not stored. Names compare
// without regard to case.
std::optional<std::string> ReadOutputSetting(std::string_view name);
bool WriteOutputSetting(std::string_view name, std::string_view value);

}  // namespace rtf
