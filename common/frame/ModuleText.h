#pragma once
// Where a module's texts stand in the translation dictionaries, and their
// translation: the German text is the key, looked up under a section ("QVI
// Eingabe" for the input side, "QVI Ausgabe" for calculations and reports),
// the module's dictionary name and a context naming the class or area. Each
// module names its places and its helper <Module>Translate in
// "<module>/<Module>Text.h".
#include <string>
#include <string_view>

#include "system/FormatText.h"

struct TextPlace {
    std::string_view section;
    std::string_view module;
    std::string_view context;
};

// The text translated for the current language (itself when no dictionary has it).
std::string Translate(const TextPlace& place, std::string_view german);

// The translated format filled by the safe formatter.
template <class... Args>
std::string TranslateFormat(const TextPlace& place, std::string_view german, const Args&... args) {
    return FormatTextV(Translate(place, german), args...);
}

// The frame's own texts ("kostra_i_common") in a context.
constexpr TextPlace CommonTexts(std::string_view context) { return {"QVI Eingabe", "kostra_i_common", context}; }
