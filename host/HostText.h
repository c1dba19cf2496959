#pragma once
// The host's own texts: German keys translated through the dictionary of the
// chosen language (section "QVI Eingabe", module "kostra_i_host"), and
// filled in by the safe formatter, so a translation is never a format of its own.
#include <string>

#include "system/FormatText.h"

namespace host {

// The text in the chosen language.
std::string Text(const char* german);

// Marks a German text of a table that is translated where it is shown.
constexpr const char* Deferred(const char* german) { return german; }

// The translated text with its conversions filled from args.
template <class... Args>
std::string Format(const char* german, const Args&... args) {
    return FormatTextV(Text(german), args...);
}

// One line for the user on standard output.
void Say(const std::string& line);
// One line naming why a command was refused or failed, on standard error.
void Complain(const std::string& line);

// Columns of a table are padded by characters, not bytes.
std::size_t DisplayWidth(const std::string& utf8);
std::string PadRight(const std::string& utf8, std::size_t width);

}  // namespace host
