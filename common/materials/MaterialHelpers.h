#pragma once
// Small helpers for design code outside the concrete core: the reduction
// factor of a timber kind, and the replacement of a material name the
// databases do not know by the default material of its level.
#include <string>

#include "helpers/NormCode.h"
#include "winsys/windef.h"

// Factor for the timber kind "NH", "BS", "LH" or "FSH" (case-sensitive) and
// the numbers v and w; EC5 (code 3, or 32 with the German annex) uses the
// table of that code.
double TimberKindFactor(const std::string& kind, double v, NormCode code, double w);
// TRUE when the name was not found in the level (category, subcategory,
// design-code name) and was replaced by the level's default material.
BOOL ReplaceMissingMaterialName(const std::string& norm, const std::string& category, const std::string& subcategory,
                                std::string* name);
