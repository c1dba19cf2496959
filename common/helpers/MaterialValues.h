#pragma once
// A material value taken from the databases or a position is a positive,
// finite number within the range the code tables give its property; one
// that is not is never calculated with, and the message names it.
#include <string>
#include <string_view>

// The largest value of a property in the code tables; properties the
// table lacks are only checked for being positive and finite.
struct MaterialValueRange {
    const char* shortName;  // "fck"
    double max;
    const char* unit;
};
const MaterialValueRange* FindMaterialValueRange(std::string_view shortName);

// A value of a property of a material (its name, as the list shows it) that
// is not a positive finite number, or beyond its property's range; empty
// when the value is good. The text form takes the value as it is stored.
std::string MaterialValueMessage(const std::string& material, std::string_view shortName, double value);
std::string MaterialValueMessage(const std::string& material, std::string_view shortName, const std::string& text);
