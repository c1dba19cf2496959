#pragma once
// Material references in position documents: an element that names the four
// levels of the material database and carries a copy of the material's
// properties, so that another machine can read the position with the same
// material, or bring a missing or changed one into its user database.
#include <initializer_list>
#include <string>
#include <vector>

#include "helpers/NormCode.h"
#include "qvdom/qvdom.h"
#include "winsys/windef.h"

// The design code of a reference given by its name (normText) instead of a number.
inline constexpr NormCode kNormGivenByName = -1;

// Writes (or rewrites) the child "refName" of parent with "kategorie",
// "gruppe", "spez", "din" and an embedded "objekt" when the database holds the
// material. Empty parts are filled with the first name of their level. The
// design-code name is that of norm, or normText when norm is kNormGivenByName.
void DomSetMaterialRef(QVDOMHANDLE parent, const std::string& refName, std::string category,
                       std::string subcategory, std::string object, NormCode norm, const std::string& normText);
// Reads the reference into the outputs that are not null; a missing reference
// leaves them alone. With check set, a missing or differing embedded material
// is offered to the user database (the screen's dialogue asks).
void DomGetMaterialRef(QVDOMHANDLE parent, const std::string& refName, std::string* category,
                       std::string* subcategory, std::string* object, std::string* normName, BOOL check);
// FALSE when the object exists for the design code; otherwise the object
// becomes the first name of its level (TRUE), or stays when the level is empty (FALSE).
BOOL ValidateMaterialObjekt(NormCode norm, const std::string& category, const std::string& subcategory,
                            std::string& object);
// Why the position's material cannot be calculated with: the database holds
// no object of that name (as stored, blanks included; an EC2 steel under its
// older name is found under the new one) for the design code:
// "Das Material "C35/45 " von "input\mate\beton_konsole" ist in der
// Materialdatenbank unter Beton / Normalbeton / EC2 NA (DE) nicht vorhanden.",
// or no name is given. Empty when the database holds it. The entry is where
// the position names the material.
std::string UnknownMaterialMessage(NormCode norm, const std::string& category, const std::string& subcategory,
                                   const std::string& object, const std::string& entry);

// A material a position names: category, group and name as stored, the
// entry that names it, and whether the position's calculation takes it.
struct PositionMaterial {
    bool taken;
    const char* category;
    const std::string& group;
    const std::string& name;
    const char* entry;
};
// The message of each material taken that the database does not hold
// (UnknownMaterialMessage), in order; when any is taken and the databases
// are damaged (MaterialDatabaseMessage), that message alone.
std::vector<std::string> UnknownMaterialMessages(NormCode norm, std::initializer_list<PositionMaterial> materials);
