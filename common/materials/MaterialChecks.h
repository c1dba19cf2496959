#pragma once
// What a calculation checks of the material databases before it calculates:
// a name list that is empty says why (the standard database refused, with
// its file and line, or the level it lacks); the values themselves are
// checked by helpers/MaterialValues.h.
#include <string>

#include "helpers/MaterialValues.h"
#include "materials/CMateObj.h"

// Why the list of category / subcategory / design code holds no materials:
// the standard database's problem, else that it holds none of that level,
// naming its file; empty when count > 0.
std::string EmptyMaterialListMessage(int count, const std::string& category, const std::string& subcategory,
                                     const std::string& norm);

// Where the material was read, as the messages name it: "Materialdatenbank"
// and the file of the standard or the user's database.
std::string MaterialSource(const CMateObj& object);
// The first value of the material, in the order of its properties, that lies
// outside the range its property has in the code tables (every property the
// tables bound that the material holds: strengths, moduli, partial factors,
// strains, exponents, bar data; helpers/MaterialValues.h), naming the
// property, the value, the material and its database; empty when all hold.
std::string MaterialRangesMessage(const CMateObj& object, const std::string& name);
