#pragma once
// What a calculation checks of the material databases before it calculates:
// the databases as a whole (every material a design may take: its name, the
// properties the designs read, each property once, every value within the
// code tables), a name list that is empty says why (the standard database
// refused, with its file and line, or the level it lacks); the ranges
// themselves are those of helpers/MaterialValues.h.
#include <string>

#include "helpers/MaterialValues.h"
#include "materials/CMateObj.h"

// The first damage of the open material databases, standard then user, that
// a design could take, naming the material with its level, the property and
// the database's file; empty when there is none. Checked are the materials
// of the levels the designs read (concrete and lightweight concrete,
// reinforcing steel of each design code, the bars of DIN 488):
// - a level or material name given twice in one database, a material
//   without a name, or a name that does not fit its values ("C35/45" is
//   f_ck 35 and f_ck,cube 45, "B500B" and "BSt 500 S" f_yk or beta_S 500,
//   the bar "12" 12 mm with the area of its diameter): a list place never
//   stands for another material;
// - a property given twice (in the material or its levels above): the value
//   that counts would be the last one read;
// - a property the designs read that the material lacks (it would read as 0);
// - a value outside its range in the code tables.
// The result is kept while neither database is opened, closed or changed.
std::string MaterialDatabaseMessage();

// Why the list of category / subcategory / design code holds no materials:
// the standard database's problem, else that it holds none of that level,
// naming its file; empty when count > 0.
std::string EmptyMaterialListMessage(int count, const std::string& category, const std::string& subcategory,
                                     const std::string& norm);

// Where the material was read, as the messages name it: "Materialdatenbank"
// and the file of the standard or the user's database.
std::string MaterialSource(const CMateObj& object);
// The category ("Beton", "Stahl", "Bewehrung") the material was found under; empty when unknown.
std::string MaterialCategory(const CMateObj& object);
// The first value of the material, in the order of its properties, that lies
// outside the range its property has in the code tables (every property the
// tables bound that the material holds: strengths, moduli, partial factors,
// strains, exponents, bar data; helpers/MaterialValues.h), naming the
// property, the value, the material and its database; empty when all hold.
std::string MaterialRangesMessage(const CMateObj& object, const std::string& name);
// The first formula of the material, in the order of its properties, that
// gives no value ("1/0", "sqrt(-1)", a name the material does not hold),
// naming the formula, the property, the material, its database and why;
// empty when every formula gives one. MaterialRangesMessage asks it first.
std::string MaterialFormulaMessage(const CMateObj& object, const std::string& name);
