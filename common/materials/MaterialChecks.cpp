#include "materials/MaterialChecks.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "lingora/lingora.h"
#include "materials/CMateHandler.h"
#include "qvdom/SharedDocuments.h"
#include "qvmate/qvmate.h"
#include "system/FormatText.h"

namespace {

std::string T(const char* german) { return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "MateHandler", german); }

enum class Kind { Concrete, Lightweight, Steel, Bar };

// The levels the designs read: concrete grades and reinforcing steels per
// design code (the "Norm" names of the design-code table), the bars of DIN 488.
struct Checked {
    const char* category;
    const char* subcategory;
    Kind kind;
};
const Checked kChecked[] = {
    {"Beton", "Normalbeton", Kind::Concrete},
    {"Beton", "Leichtbeton", Kind::Lightweight},
    {"Stahl", "Betonstahl", Kind::Steel},
    {"Bewehrung", "Betonstahl", Kind::Bar},
};
const char* const kDesignCodeLevels[] = {"DIN 1045",    "DIN 1045-1",  "EC2",         "EC2 NA (DE)",
                                         "EC2 NA (F)",  "EC2 NA (GB)", "SIA 262:2003"};

bool takenLevel(Kind kind, const std::string& norm) {
    if (kind == Kind::Bar) return norm == "DIN 488";
    for (const char* n : kDesignCodeLevels)
        if (norm == n) return true;
    return false;
}

// The properties a design reads of a material of the level: the concrete and
// steel values of the design kernel (strengths, moduli, partial factors,
// limit strains and the exponent of the parabola; DIN 1045 its own), the
// unit weights, E_c0m and G of the watertight-concrete module, beta_WN of
// the DIN 1045 punching check, the areas of the bars.
std::vector<const char*> requiredProperties(Kind kind, const std::string& norm) {
    const bool din1045 = norm == "DIN 1045";
    const bool sia = norm == "SIA 262:2003";
    switch (kind) {
        case Kind::Concrete: {
            if (din1045) return {"beta_r", "beta_wn", "E", "epsilon_d", "epsilon_u"};
            std::vector<const char*> keys = {"fck",      "fctm",      "Ecm",        "Ec0m",        "G",
                                             "gamma",    "gamma_cg",  "gamma_cgf",  "gamma_ca",    "gamma_caf",
                                             "epsilon_c2", "epsilon_c2u", "n"};
            if (sia) keys.push_back("tau_cd");
            return keys;
        }
        case Kind::Lightweight: return {"fck"};
        case Kind::Steel: {
            if (din1045) return {"beta_s", "E", "epsilon_szul"};
            std::vector<const char*> keys = {"fyk", "gamma_sg", "gamma_sa", "E", "epsilon_szul", "gamma"};
            if (sia) keys.push_back("epsilon_yd");
            return keys;
        }
        case Kind::Bar: return {"As"};
    }
    return {};
}

template <class F>
void forEachChild(QVDOMHANDLE parent, const char* element, F&& f) {
    for (QVDOMHANDLE c = QVDOM_FindFirstChild(parent, element); c; c = QVDOM_FindNextChild(c, element)) f(c);
}

// The children of parent named so (any element name, as the look-up finds them).
std::vector<QVDOMHANDLE> named(QVDOMHANDLE parent, const std::string& name) {
    std::vector<QVDOMHANDLE> found;
    for (QVDOMHANDLE c = QVDOM_FindFirstChildWithAttr(parent, "Name", name); c;
         c = QVDOM_FindNextChildWithAttr(c, "Name", name))
        if (QVDOM_GetElementName(c) != "Eigenschaft") found.push_back(c);
    return found;
}

bool sameNumber(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); }

// An unsigned decimal number at text[at], at moved behind it; false when none.
bool numberAt(const std::string& text, std::size_t& at, double& value) {
    std::size_t end = at;
    while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.')) ++end;
    if (end == at) return false;
    if (!QVDOM_ParseNumber(std::string_view(text).substr(at, end - at), value)) return false;
    at = end;
    return true;
}

bool startsWith(const std::string& text, std::size_t& at, std::string_view prefix) {
    if (text.compare(at, prefix.size(), prefix) != 0) return false;
    at += prefix.size();
    return true;
}

// The first formula of the material that gives no value, the material named
// as the source says.
std::string formulaMessage(const CMateObj& object, const std::string& name, const std::string& source) {
    for (const QVDOMHANDLE p : object.properties) {
        const std::string shortName = QVDOM_GetString(p, "Kurzname");
        const std::string* fault = object.formulaFaults.Find(shortName);
        const std::string* formula = object.formulas.Find(shortName);
        if (fault && formula && !fault->empty())
            return FormatTextV(T("Die Formel \"%s\" des Materialwerts %s von \"%s\" (%s) ergibt keinen Wert: %s"),
                               *formula, shortName, name, source, *fault);
    }
    return {};
}

class DatabaseCheck {
public:
    DatabaseCheck(QVDOMHANDLE root, int user, std::string path) : m_root(root), m_user(user), m_path(std::move(path)) {}

    std::string Run() {
        for (const Checked& c : kChecked) {
            const std::vector<QVDOMHANDLE> categories = named(m_root, c.category);
            if (categories.size() > 1) return twice(c.category, "");
            for (const QVDOMHANDLE category : categories) {
                const std::vector<QVDOMHANDLE> subcategories = named(category, c.subcategory);
                if (subcategories.size() > 1) return twice(c.subcategory, c.category);
                for (const QVDOMHANDLE sub : subcategories)
                    if (std::string bad = level(c, sub); !bad.empty()) return bad;
            }
        }
        return {};
    }

private:
    std::string database() const {
        return T("Materialdatenbank") + " " + m_path;
    }

    std::string twice(const std::string& name, const std::string& above) const {
        return FormatTextV(T("Die Ebene \"%s\" steht zweimal%s in der %s."), name,
                           above.empty() ? std::string() : " " + T("unter") + " \"" + above + "\"", database());
    }

    std::string level(const Checked& c, QVDOMHANDLE sub) {
        std::vector<std::string> norms;
        std::string bad;
        forEachChild(sub, "Norm", [&](QVDOMHANDLE norm) {
            if (!bad.empty()) return;
            const std::string name = QVDOM_GetString(norm, "Name");
            if (!takenLevel(c.kind, name)) return;
            for (const std::string& seen : norms)
                if (seen == name) {
                    bad = twice(name, std::string(c.category) + " / " + c.subcategory);
                    return;
                }
            norms.push_back(name);
            bad = objects(c, name, norm);
        });
        return bad;
    }

    std::string objects(const Checked& c, const std::string& norm, QVDOMHANDLE level) {
        const std::string place = std::string(c.category) + " / " + c.subcategory + " / " + norm;
        const std::string source = database() + ", " + place;
        std::vector<std::string> names;
        int index = 0;
        std::string bad;
        forEachChild(level, "Objekt", [&](QVDOMHANDLE object) {
            ++index;
            if (!bad.empty()) return;
            const std::string name = QVDOM_GetString(object, "Name");
            if (name.find_first_not_of(" \t") == std::string::npos) {
                bad = FormatTextV(T("Das %d. Material unter %s in der %s hat keinen Namen."), index, place, database());
                return;
            }
            for (const std::string& seen : names)
                if (seen == name) {
                    bad = FormatTextV(T("Das Material \"%s\" steht zweimal unter %s in der %s."), name, place,
                                      database());
                    return;
                }
            names.push_back(name);
            bad = material(c, norm, object, name, source);
        });
        return bad;
    }

    std::string material(const Checked& c, const std::string& norm, QVDOMHANDLE object, const std::string& name,
                         const std::string& source) {
        // Each property once, in the material and the levels above it: of
        // two, the look-up would take the one it reads last.
        std::vector<std::string> seen;  // short names
        for (QVDOMHANDLE level = object; level; level = QVDOM_GetParentElement(level)) {
            for (QVDOMHANDLE p = QVDOM_FindFirstChild(level, "Eigenschaft"); p;
                 p = QVDOM_FindNextChild(p, "Eigenschaft")) {
                const std::string key = QVDOM_GetString(p, "Kurzname");
                if (key.find_first_not_of(" \t") == std::string::npos)
                    return FormatTextV(T("Eine Eigenschaft (\"%s\") von \"%s\" (%s) hat keinen Kurznamen."),
                                       QVDOM_GetString(p, "Name"), name, source);
                // (Its values are not named: a look-up before this check
                // has written the value it took into both.)
                for (const std::string& k : seen)
                    if (k == key)
                        return FormatTextV(T("Der Materialwert %s von \"%s\" (%s) steht zweimal."), key, name, source);
                seen.push_back(key);
            }
        }
        // The values as the designs read them: formulas evaluated.
        const CMateObj values(object, m_user);
        if (std::string bad = formulaMessage(values, name, source); !bad.empty()) return bad;
        for (const char* key : requiredProperties(c.kind, norm))
            if (!values.values.Contains(key))
                return FormatTextV(T("Der Materialwert %s von \"%s\" (%s) fehlt."), std::string(key), name, source);
        for (const std::string& key : seen) {
            const std::string* value = values.values.Find(key);
            if (!value) continue;
            if (std::string bad = RangedMaterialValueMessage(name, key, *value, source, c.category); !bad.empty())
                return bad;
        }
        return nameFits(c.kind, norm, name, values, source);
    }

    // The name is the material's class as the code writes it, and its numbers
    // are the material's values: a damaged name never stands for the
    // material at its place in the list.
    static std::string nameFits(Kind kind, const std::string& norm, const std::string& name, const CMateObj& m,
                                const std::string& source) {
        const auto value = [&](const char* key, double& v) {
            const std::string* text = m.values.Find(key);
            return text && QVDOM_ParseNumber(*text, v);
        };
        // Behind the class's numbers: the end, or anything but a further digit.
        const auto ends = [&](std::size_t at) {
            return at == name.size() || !(std::isdigit(static_cast<unsigned char>(name[at])) || name[at] == '.');
        };
        std::vector<std::pair<const char*, double>> compared;
        bool fits = false;
        std::size_t at = 0;
        double a = 0.0, b = 0.0, stored = 0.0;
        switch (kind) {
            case Kind::Concrete:
            case Kind::Lightweight:
                if (norm == "DIN 1045") {
                    // "B 25": the nominal strength beta_WN (DIN 1045:1988 Tabelle 1).
                    fits = startsWith(name, at, "B") && (startsWith(name, at, " "), true) && numberAt(name, at, a) &&
                           ends(at);
                    if (fits && value("beta_wn", stored)) {
                        compared.emplace_back("beta_wn", stored);
                        fits = sameNumber(a, stored);
                    }
                    break;
                }
                // "C30/37", "LC25/28": f_ck and f_ck,cube (EN 206 4.3.1).
                fits = startsWith(name, at, kind == Kind::Lightweight ? "LC" : "C") && numberAt(name, at, a) &&
                       startsWith(name, at, "/") && numberAt(name, at, b) && ends(at);
                // Both values named where either does not fit.
                if (fits) {
                    if (value("fck", stored)) {
                        compared.emplace_back("fck", stored);
                        fits = sameNumber(a, stored);
                    }
                    if (value("fck_cube", stored)) {
                        compared.emplace_back("fck_cube", stored);
                        fits = fits && sameNumber(b, stored);
                    }
                }
                break;
            case Kind::Steel: {
                // "B500B" (DIN 488-1, EN 10080), "BSt 500 S" (DIN 488:1984):
                // the characteristic yield strength.
                fits = startsWith(name, at, "B") && (startsWith(name, at, "St"), startsWith(name, at, " "), true) &&
                       numberAt(name, at, a) && ends(at);
                const char* key = norm == "DIN 1045" ? "beta_s" : "fyk";
                if (fits && value(key, stored)) {
                    compared.emplace_back(key, stored);
                    fits = sameNumber(a, stored);
                }
                break;
            }
            case Kind::Bar:
                // The nominal diameter in mm; the area that of the diameter
                // (DIN 488-2: A_s = pi ds² / 4, rounded in the tables).
                fits = numberAt(name, at, a) && ends(at);
                if (fits) {
                    if (value("ds", stored)) {
                        compared.emplace_back("ds", stored);
                        fits = sameNumber(a, stored);
                    }
                    if (value("As", stored)) {
                        compared.emplace_back("As", stored);
                        const double area = 3.14159265358979323846 * a * a / 400.0;
                        fits = fits && std::fabs(stored - area) <= 0.02 * area;
                    }
                }
                break;
        }
        if (fits) return {};
        std::string values;
        for (const auto& [key, v] : compared) {
            char number[64];
            std::snprintf(number, sizeof number, "%g", v);
            values += (values.empty() ? "" : ", ") + std::string(key) + " = " + number;
        }
        if (values.empty())
            return FormatTextV(T("Der Name \"%s\" (%s) ist kein Name eines Materials dieser Ebene."), name, source);
        return FormatTextV(T("Der Name \"%s\" (%s) passt nicht zu den Werten des Materials (%s)."), name, source,
                           values);
    }

    QVDOMHANDLE m_root;
    int m_user;
    std::string m_path;
};

struct Checked_ {
    unsigned generation = 0;
    QVDOMHANDLE roots[2] = {0, 0};
    std::uint64_t changes[2] = {0, 0};
    bool valid = false;
    std::string message;
};

std::uint64_t changesOf(QVDOMHANDLE root) { return root ? QVDOM_GetChangeCount(QVDOM_GetDocument(root)) : 0; }

}  // namespace

std::string MaterialDatabaseMessage() {
    static Checked_ last;
    const QVDOMHANDLE roots[2] = {mateHandler.DatabaseRoot(FALSE), mateHandler.DatabaseRoot(TRUE)};
    if (last.valid && last.generation == mateHandler.Generation() && last.roots[0] == roots[0] && last.roots[1] == roots[1] &&
        last.changes[0] == changesOf(roots[0]) && last.changes[1] == changesOf(roots[1]))
        return last.message;
    std::string message;
    for (int user = 0; user < 2 && message.empty(); ++user) {
        if (!roots[user]) continue;
        const std::string path = user ? qvmate::UserDatabasePath() : qvmate::StandardDatabasePath();
        // Another library of the process may have checked the same document
        // already: its verdict holds while the document is unchanged. What
        // the text depends on besides the document is in the key.
        const std::string key = "whole database\n" + lingora::Language() + "\n" + path + "\n" + std::to_string(user);
        if (qvmate::KeptVerdict(roots[user], key, message)) continue;
        message = DatabaseCheck(roots[user], user, path).Run();
        qvmate::KeepVerdict(roots[user], key, message);
    }
    // Evaluating the formulas may have written their values back: the counts after the check.
    last = {mateHandler.Generation(), {roots[0], roots[1]}, {changesOf(roots[0]), changesOf(roots[1])}, true, message};
    return message;
}

std::string EmptyMaterialListMessage(int count, const std::string& category, const std::string& subcategory,
                                     const std::string& norm) {
    if (count > 0) return {};
    if (std::string problem = mateHandler.StandardDatabaseProblem(); !problem.empty()) return problem;
    return FormatTextV(LINGORA_Translate("QVI Eingabe", "kostra_i_common", "MateHandler",
                                         "Die Materialdatenbank %s enthält keine Materialien \"%s / %s / %s\"."),
                       qvmate::StandardDatabasePath(), category, subcategory, norm);
}

std::string MaterialSource(const CMateObj& object) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "MateHandler", "Materialdatenbank") + " " +
           (object.bUser ? qvmate::UserDatabasePath() : qvmate::StandardDatabasePath());
}

std::string MaterialCategory(const CMateObj& object) {
    // "Objekt" below "Norm" below "Unterkategorie" below "Kategorie" below the root.
    QVDOMHANDLE category = 0;
    for (QVDOMHANDLE e = object.element; e && QVDOM_GetParentElement(e); e = QVDOM_GetParentElement(e)) category = e;
    return category ? QVDOM_GetString(category, "Name") : std::string();
}

std::string MaterialFormulaMessage(const CMateObj& object, const std::string& name) {
    return formulaMessage(object, name, MaterialSource(object));
}

std::string MaterialRangesMessage(const CMateObj& object, const std::string& name) {
    if (std::string bad = MaterialFormulaMessage(object, name); !bad.empty()) return bad;
    const std::string category = MaterialCategory(object);
    for (const QVDOMHANDLE p : object.properties) {
        const std::string shortName = QVDOM_GetString(p, "Kurzname");
        const std::string* text = object.values.Find(shortName);
        if (!text) continue;
        if (std::string bad = RangedMaterialValueMessage(name, shortName, *text, MaterialSource(object), category);
            !bad.empty())
            return bad;
    }
    return {};
}
