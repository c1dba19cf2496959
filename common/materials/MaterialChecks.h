#pragma once
// What a calculation checks of the material databases before it calculates:
// a name list that is empty says why (the standard database refused, with
// its file and line, or the level it lacks); the values themselves are
// checked by helpers/MaterialValues.h.
#include <string>

#include "helpers/MaterialValues.h"

// Why the list of category / subcategory / design code holds no materials:
// the standard database's problem, else that it holds none of that level,
// naming its file; empty when count > 0.
std::string EmptyMaterialListMessage(int count, const std::string& category, const std::string& subcategory,
                                     const std::string& norm);
