#pragma once
// One material of the material databases: its property values and formulas by
// short name ("fck", "Ecm", ...), gathered from the "Objekt" element and all
// of its ancestors, with the formulas evaluated.
#include <string>
#include <vector>

#include "materials/StringHashMap.h"
#include "qvdom/qvdom.h"

class CMateObj {
public:
    CMateObj() = default;
    // Reads the properties of an "Objekt" element (0 gives an empty object
    // with priority -1) and evaluates the formulas.
    CMateObj(QVDOMHANDLE element, int user);

    // Value text of a property; empty when the object has none.
    std::string GetValue(const std::string& shortName) const;
    // Sets the value in the object only; the database is not touched.
    void SetValue(const std::string& shortName, const std::string& text);
    // Empties both lists, then appends "Kurzname" and "Wert01" of every
    // property element as the database holds them now; returns the count.
    int GetPropertyLists(std::vector<std::string>& shortNames, std::vector<std::string>& texts) const;
    // Appends a copy of every property element to the target, as "Eigenschaft" children.
    void AppendProperties(QVDOMHANDLE target) const;
    // Evaluates the formulas in two passes and writes changed values back
    // into the database elements (in memory; nothing is saved).
    void Recalc();
    // Sets the external variables the formulas may use and evaluates; arrays
    // of different lengths are refused with a message and change nothing.
    void RecalcWithExternalVars(const std::vector<std::string>& names, const std::vector<double>& values);
    // Writes the held values and formulas into the property elements; returns
    // the number of elements.
    int WriteBack();

    StringHashMap<std::string> values;    // short name -> value text
    StringHashMap<std::string> formulas;  // short name -> formula text (non-empty only)
    // Short name -> why its formula gives no value at its last evaluation (a
    // division by zero, a square root of a negative number, a name the
    // material does not hold); empty when it gives one.
    StringHashMap<std::string> formulaFaults;
    int bUser = 0;                        // 1: found in the user database
    QVDOMHANDLE element = 0;              // the "Objekt" element; 0 when not found
    std::vector<QVDOMHANDLE> properties;  // own property elements first, then each ancestor's
    int priority = 1;                     // "Prioritaet"; -1 when read from an element without one
    std::vector<std::string> externalNames;
    std::vector<double> externalValues;
};
