#pragma once
// Steel-profile references in position documents: three attributes (series,
// name, type) under a caller's prefix on a caller's element, and a child
// element of that name with the profile's data.
#include <string>

#include "qvdom/qvdom.h"

// Writes P_reihe, P_name, P_typ and replaces the child P with the profile's data.
void DomSetProfileRef(QVDOMHANDLE element, const std::string& prefix, const std::string& series,
                      const std::string& profile);
// Reads P_reihe and P_name into the outputs; a missing attribute leaves its output as it was.
void DomGetProfileRef(QVDOMHANDLE element, const std::string& prefix, std::string& series, std::string& profile);
