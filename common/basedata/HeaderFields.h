// The position header fields a module's copy of a data object takes.
#pragma once

class CBaseData;

// Copies the parser's variables and the position's header fields (comment,
// owner, dates, errors, material group, design code, country,
// load-combination code, template and flag) from one data object to
// another; the rest of the base stays the target's own. The modules'
// assignment operators call it before they copy their records.
void CopyHeaderFields(CBaseData& to, const CBaseData& from);
