#pragma once
// A material value taken from the databases or a position is a finite number
// within the range the code tables give its property (strengths, moduli and
// bar data positive, partial factors, strain limits and exponents within
// their tables' span); one that is not is never calculated with, and the
// message names it, its material and where the material was read.
#include <string>
#include <string_view>

// The range of a property in the code tables. Strengths, moduli, unit
// weights and bar data are positive up to their largest table value (the
// lower bound 0 itself refused); the others lie between both bounds, both
// allowed. Properties the table lacks are only checked for being positive
// and finite where a caller names them.
struct MaterialValueRange {
    const char* shortName;  // "fck"
    double min;             // with positive, 0 and refused itself
    double max;
    const char* unit;
    bool positive = true;
};
const MaterialValueRange* FindMaterialValueRange(std::string_view shortName);

// A value of a property of a material (its name, as the list shows it) that
// is not a finite number within its property's range (not a positive one
// where the table lacks the property); empty when the value is good. The
// text form takes the value as it is stored. The source, when given, says
// where the material was read ("Materialdatenbank /.../standard.material.dat",
// "Position: mate\beton_konsole") and follows the material's name.
std::string MaterialValueMessage(const std::string& material, std::string_view shortName, double value,
                                 std::string_view source = {});
std::string MaterialValueMessage(const std::string& material, std::string_view shortName, const std::string& text,
                                 std::string_view source = {});
// Only for a property the table bounds: its message for a stored text, else empty.
std::string RangedMaterialValueMessage(const std::string& material, std::string_view shortName,
                                       const std::string& text, std::string_view source = {});
