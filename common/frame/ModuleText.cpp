/*
 * Looks a German text up under the place's three names.
 */
#include "frame/ModuleText.h"

#include "lingora/lingora.h"

std::string Translate(const TextPlace& place, std::string_view german) {
    return LINGORA_Translate(place.section, place.module, place.context, german);
}
