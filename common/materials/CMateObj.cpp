#include "materials/CMateObj.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "helpers/CDouble.h"
#include "helpers/CQVIParser.h"
#include "helpers/MaterialValues.h"
#include "system/UserDialogue.h"

namespace {

// A value text that reads as infinity or "not a number" ("inf", "nan",
// "1e999") is no value: such a number never enters a calculation.
bool nonFinite(const std::string& text) {
    char* end = nullptr;
    const double d = std::strtod(text.c_str(), &end);
    return end != text.c_str() && !std::isfinite(d);
}

std::string formatValue(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace

CMateObj::CMateObj(QVDOMHANDLE elem, int user) : element(elem), priority(-1) {
    for (QVDOMHANDLE level = elem; level; level = QVDOM_GetParentElement(level)) {
        for (QVDOMHANDLE p = QVDOM_FindFirstChild(level, "Eigenschaft"); p; p = QVDOM_FindNextChild(p, "Eigenschaft")) {
            const std::string shortName = QVDOM_GetString(p, "Kurzname");
            const std::string value = QVDOM_GetString(p, "Wert01");
            values[shortName] = nonFinite(value) ? std::string() : value;
            const std::string formula = QVDOM_GetString(p, "Formel");
            if (!formula.empty()) formulas[shortName] = formula;
            properties.push_back(p);
        }
    }
    if (elem && !QVDOM_GetString(elem, "Prioritaet").empty()) priority = QVDOM_GetInt32(elem, "Prioritaet");
    bUser = user;
    Recalc();
}

std::string CMateObj::GetValue(const std::string& shortName) const {
    const std::string* v = values.Find(shortName);
    return v ? *v : std::string();
}

void CMateObj::SetValue(const std::string& shortName, const std::string& text) { values[shortName] = text; }

int CMateObj::GetPropertyLists(std::vector<std::string>& shortNames, std::vector<std::string>& texts) const {
    shortNames.clear();
    texts.clear();
    for (const QVDOMHANDLE p : properties) {
        shortNames.push_back(QVDOM_GetString(p, "Kurzname"));
        texts.push_back(QVDOM_GetString(p, "Wert01"));
    }
    return static_cast<int>(shortNames.size());
}

void CMateObj::AppendProperties(QVDOMHANDLE target) const {
    for (const QVDOMHANDLE p : properties) QVDOM_CloneElementTree(p, QVDOM_AddChildElement(target, "Eigenschaft"));
}

void CMateObj::Recalc() {
    // A parser of its own without parent: the formulas see the object's
    // properties and the external variables, nothing of the position.
    CQVIParser parser;
    CDouble number(0.0, &parser);
    for (std::size_t i = 0; i < externalNames.size() && i < externalValues.size(); ++i)
        parser.SetVariable(externalNames[i], externalNames[i], "", externalValues[i]);
    values.ForEach([&](const std::string& name, const std::string& text) {
        if (!formulas.Contains(name)) parser.SetVariable(name, "", "", MaterialNumber(text));
    });
    // Two passes, so that a formula that uses another formula's result gets it
    // whatever the order of the map. Where the first pass found every name a
    // formula read defined, the second would read the same values and give
    // each formula the value it has: it is left out. That holds only while
    // no formula's name stands for another value before its formula gives it
    // one: an external variable, a constant ("pi", "e"), or the part behind
    // a backslash that the parser keeps of a name.
    bool secondPassNeeded = !externalNames.empty();
    formulas.ForEach([&](const std::string& name, const std::string&) {
        if (name == "pi" || name == "e" || name.find('\\') != std::string::npos) secondPassNeeded = true;
    });
    bool changed = false;
    for (int pass = 0; pass < 2; ++pass) {
        bool readUndefined = false;
        formulas.ForEach([&](const std::string& name, const std::string& formula) {
            if (formula.empty()) return;
            number.SetText(formula.c_str());
            const std::string text = formatValue(number.GetValue());
            // "1/0" gave 1, "sqrt(-1)" 0 and "fck+8+nope" fck + 8: a formula
            // with a warning (a variable defined anew aside) gives no value.
            std::string fault;
            for (const CQVIParser::CParserWarning& w : parser.m_warnings)
                if (w.m_code != 1) {
                    fault = w.m_text;
                    break;
                }
            formulaFaults[name] = fault;
            // The reads of the evaluation that gave the value (SetText's
            // where the text is a plain number, GetValue's otherwise).
            readUndefined = readUndefined || !parser.m_undefinedReads.empty();
            const std::string* old = values.Find(name);
            if (old && *old != text) changed = true;
            values[name] = text;
            parser.SetVariable(name, "", "", MaterialNumber(text));
        });
        if (!readUndefined && !secondPassNeeded) break;
    }
    if (changed) WriteBack();
}

void CMateObj::RecalcWithExternalVars(const std::vector<std::string>& names, const std::vector<double>& vals) {
    if (names.size() != vals.size()) {
        ScreenDialogue().Tell("CMateObj::RecalcWithExternalVars Anzahl Namen ungleich Anzahl Werte!!");
        return;
    }
    externalNames = names;
    externalValues = vals;
    Recalc();
}

int CMateObj::WriteBack() {
    for (const QVDOMHANDLE p : properties) {
        const std::string shortName = QVDOM_GetString(p, "Kurzname");
        if (const std::string* v = values.Find(shortName)) QVDOM_SetString(p, "Wert01", *v);
        if (const std::string* f = formulas.Find(shortName)) QVDOM_SetString(p, "Formel", *f);
    }
    return static_cast<int>(properties.size());
}
