#pragma once
// A number field of a page (an edit control) read as a grid's number cell
// reads what is typed (helpers/TypedNumber.h): a number as the files read
// it or, for a formula-capable number, a formula its parser evaluates.
// Anything else is refused in a box naming the field; the exchange fails,
// the field keeps the focus with its text selected, and the member keeps
// what it held.
#include <string>

#include "helpers/CDouble.h"
#include "win/CDialog.h"

// Shows the number (a formula as its text) or takes what was typed; field:
// its name as the page labels it ("Höhe h").
void DDX_Number(CDataExchange* dx, int id, CDouble& value, const std::string& field);
// The same for a plain number: a formula is refused.
void DDX_Number(CDataExchange* dx, int id, double& value, const std::string& field);

// The number typed into a page's edit control, its text as it stands, read
// as DDX_Number reads a plain number; false after the box naming the field,
// which takes the focus with its text selected (value as it was).
bool ReadNumberField(CWnd& page, int id, const std::string& field, double& value);
