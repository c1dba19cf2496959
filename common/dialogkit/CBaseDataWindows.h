#pragma once
// The windows of a data object that the calculation road meets: the
// plausibility list shown before a calculation, and the output document in a
// preview's viewer box (CBaseData::ShowOutput, defined here).
#include <string>
#include <vector>

#include "basedata/CBaseData.h"

// The plausibility review of CBaseData::ReviewPlausibility for a data object
// that keeps a plausibility list: the list filled by the object's
// CheckPlausibility, messages given its texts. An error or a warning shows
// the list: "go to the input" leads to the message's field and refuses,
// cancelling refuses with cancelled set (never calculating, warnings or not),
// starting the calculation passes a list of warnings only. True when the
// calculation may run.
bool ReviewPlausibilityList(CBaseData& data, std::vector<std::string>& messages, int& cancelled);
