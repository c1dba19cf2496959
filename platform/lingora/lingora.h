#pragma once
// Lingora: translation of user-interface and report texts. The German text is
// the key, looked up with its section ("QVI Eingabe", "QVI Ausgabe"), module
// and context in the dictionary of the chosen language; without a translation
// the German text comes back as it is.
#include <string>
#include <string_view>

#include "winsys/windef.h"

#define LINGORA_API __attribute__((visibility("default")))

LINGORA_API std::string LINGORA_Translate(std::string_view section, std::string_view module,
                                          std::string_view context, std::string_view text);
// As LINGORA_Translate, cut to at most |size| bytes (never inside a UTF-8 character).
LINGORA_API std::string LINGORA_TranslateN(std::string_view section, std::string_view module,
                                           std::string_view context, std::string_view text, int size);
// Translates the text of the window and of all its child windows in place.
LINGORA_API void LINGORA_HWNDTranslate(std::string_view section, std::string_view module,
                                       std::string_view context, HWND window);

namespace lingora {
// Language of the dictionary: "de" (no dictionary) unless $KOSTRA_LANGUAGE or
// this call names another. The dictionary is <installation root>/lingora/<language>.txt:
// one entry per line, five fields separated by tabs: section, module, context,
// German text, translation; "*" in the first three matches any; "\n", "\t"
// and "\\" stand for line break, tab and backslash.
LINGORA_API void SetLanguage(std::string_view language);
LINGORA_API std::string Language();
}  // namespace lingora
