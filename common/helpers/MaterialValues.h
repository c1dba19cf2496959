#pragma once
// A material value taken from the databases or a position is a finite number
// within the range the code tables give its property (strengths, moduli,
// unit weights, bar data, partial factors, strain limits and exponents);
// one that is not is never calculated with, and the message names it, its
// material and where the material was read.
#include <string>
#include <string_view>

// The number of a material value's text, read as every number of the
// positions, the databases and the settings is read (QVDOM_ParseNumber:
// blanks around it, a decimal comma for the point, wholly a number or none);
// an empty text (a property not given) is 0. A text that is no number
// ("1.5x", "+-3.5") is NaN, which no range holds and no check passes: it
// never reads as its first digits or as 0.
double MaterialNumber(std::string_view text);

// The range of a property in the code tables, both bounds allowed: from the
// smallest value a table of the supported codes gives (the weakest grade,
// the lightest concrete, the thinnest bar; the partial factor of the
// accidental situation) to the largest. A property whose range depends on
// the material (the modulus "E" of a DIN 1045 concrete and of a steel, the
// unit weight "gamma") has one entry per category. Properties the table
// lacks are only checked for being positive and finite where a caller
// names them.
struct MaterialValueRange {
    const char* category;   // "Beton", "Stahl", "Bewehrung"; null: every category
    const char* shortName;  // "fck"
    double min;
    double max;
    const char* unit;
};
// The range of the property for a material of the category (the material
// database's "Kategorie"); with an empty category the range of the property
// whatever its category, the widest of them where it has several.
const MaterialValueRange* FindMaterialValueRange(std::string_view category, std::string_view shortName);
const MaterialValueRange* FindMaterialValueRange(std::string_view shortName);

// A value of a property of a material (its name, as the list shows it) that
// is not a finite number within its property's range (not a positive one
// where the table lacks the property); empty when the value is good. The
// text form takes the value as it is stored. The source, when given, says
// where the material was read ("Materialdatenbank /.../standard.material.dat",
// "Position: mate\beton_konsole") and follows the material's name. The
// category selects the range where it depends on the material; the forms
// without it take the widest.
std::string MaterialValueMessage(const std::string& material, std::string_view shortName, double value,
                                 std::string_view source = {});
std::string MaterialValueMessage(const std::string& material, std::string_view shortName, const std::string& text,
                                 std::string_view source = {});
std::string CategoryValueMessage(std::string_view category, const std::string& material, std::string_view shortName,
                                 const std::string& text, std::string_view source = {});
// Only for a property the table bounds: its message for a stored text, else empty.
std::string RangedMaterialValueMessage(const std::string& material, std::string_view shortName,
                                       const std::string& text, std::string_view source = {},
                                       std::string_view category = {});
