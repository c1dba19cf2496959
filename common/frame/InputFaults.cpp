/*
 * Collects what is wrong or missing in a position's input as lines for the user, without stopping
 * at the first fault. The checks of InputFaults add their lines through Add and name the place by
 * ElementPath. One also remembers doubled names, which NamedMoreThanOnce answers from, so it has
 * to be asked after One. ReadFloatRecords stands apart: it reads stored bytes as floats and
 * reports nothing.
 */
#include "frame/InputFaults.h"

#include <cstring>

#include "frame/ModuleText.h"

namespace {

constexpr TextPlace kTexts = CommonTexts("InputFaults");

bool blank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace

std::string ElementPath(QVDOMHANDLE element) {
    std::string path;
    for (QVDOMHANDLE e = element; e; e = QVDOM_GetParentElement(e)) {
        // The root's name is left out unless the root itself is asked for: a "row" in "input"
        // gives "input\row", the root its own name, handle 0 an empty text.
        if (!QVDOM_GetParentElement(e)) {
            if (path.empty()) path = QVDOM_GetElementName(e);
            break;
        }
        path = QVDOM_GetElementName(e) + (path.empty() ? "" : "\\") + path;
    }
    return path;
}

bool HoldsValue(QVDOMHANDLE element, std::string_view key) {
    // A blank attribute does not settle it: the value may stand as a formula in a child element
    // named like the key, in its "exp".
    if (QVDOM_HasAttr(element, key) && !blank(QVDOM_GetString(element, key))) return true;
    const QVDOMHANDLE formula = QVDOM_FindFirstChild(element, key);
    return formula && !blank(QVDOM_GetString(formula, "exp"));
}

int ChildCount(QVDOMHANDLE element, std::string_view name) {
    if (!element) return 0;
    int count = 0;
    for (QVDOMHANDLE e = QVDOM_FindFirstChild(element, name); e; e = QVDOM_FindNextChild(e, name)) ++count;
    return count;
}

void InputFaults::Missing(QVDOMHANDLE element, std::string_view key) {
    if (HoldsValue(element, key)) return;
    const std::string k(key);
    if (QVDOM_HasAttr(element, key))
        Add(TranslateFormat(kTexts, "Der Wert von \"%s\" in \"%s\" ist leer.", k, ElementPath(element)));
    else
        Add(TranslateFormat(kTexts, "Der Wert von \"%s\" in \"%s\" fehlt.", k, ElementPath(element)));
}

void InputFaults::Missing(QVDOMHANDLE element, const std::vector<const char*>& keys) {
    for (const char* key : keys) Missing(element, key);
}

void InputFaults::MissingElement(QVDOMHANDLE parent, std::string_view name) {
    Add(TranslateFormat(kTexts, "Das Element \"%s\" fehlt in \"%s\".", std::string(name), ElementPath(parent)));
}

// A doubled element is reported, yet the first is still returned, so reading can go on and find
// more faults. A missing one gives 0 and no line; MissingElement is there to report it.
QVDOMHANDLE InputFaults::One(QVDOMHANDLE parent, std::string_view name) {
    if (!parent) return 0;
    const QVDOMHANDLE first = QVDOM_FindFirstChild(parent, name);
    if (const int count = ChildCount(parent, name); count > 1) {
        Add(TranslateFormat(kTexts, "Das Element \"%s\" steht %d-mal in \"%s\"; gelesen würde nur das erste.",
                            std::string(name), count, ElementPath(parent)));
        m_doubled.emplace_back(parent, std::string(name));
    }
    return first;
}

bool InputFaults::NamedMoreThanOnce(QVDOMHANDLE parent, std::string_view name) const {
    for (const auto& [p, n] : m_doubled)
        if (p == parent && n == name) return true;
    return false;
}

void InputFaults::CountDisagrees(QVDOMHANDLE element, std::string_view countKey, long count, std::string_view rowName,
                                 long rows) {
    if (count == rows) return;
    Add(TranslateFormat(kTexts, "Die Anzahl \"%s\" = %ld in \"%s\" passt nicht zu den %ld Elementen \"%s\".",
                        std::string(countKey), count, ElementPath(element), rows, std::string(rowName)));
}

void InputFaults::PartialRecord(QVDOMHANDLE element, std::string_view key, std::size_t recordBytes) {
    const std::size_t bytes = QVDOM_GetBinDataVector(element, key).size();
    // The zero test comes first, as a remainder by zero is undefined. With entries of 8 bytes, 24
    // or 0 bytes pass and 20 are reported.
    if (recordBytes == 0 || bytes % recordBytes == 0) return;
    Add(TranslateFormat(kTexts, "Die Daten \"%s\" in \"%s\" sind %lu Bytes lang, kein Vielfaches der %lu Bytes eines "
                                "Eintrags.",
                        std::string(key), ElementPath(element), bytes, recordBytes));
}

void InputFaults::OutOfPlace(QVDOMHANDLE element, std::string_view key, long place) {
    if (!QVDOM_HasAttr(element, key)) return;
    const std::string text = QVDOM_GetString(element, key);
    double number = 0.0;
    // A missing key has passed above, but a text that is no number is reported like a wrong one:
    // at place 3, "2" and "x" both give a line.
    if (QVDOM_ParseNumber(text, number) && number == static_cast<double>(place)) return;
    Add(TranslateFormat(kTexts, "Das Element \"%s\" in \"%s\" trägt \"%s\" = %s, steht aber an Stelle %ld: ein "
                                "Element davor fehlt oder steht doppelt.",
                        QVDOM_GetElementName(element), ElementPath(QVDOM_GetParentElement(element)), std::string(key),
                        text, place));
}

void InputFaults::Add(std::string line) { m_lines.push_back(std::move(line)); }

std::vector<float> ReadFloatRecords(QVDOMHANDLE element, const char* key) {
    const std::vector<unsigned char> bytes = QVDOM_GetBinDataVector(element, key);
    // Rounds down to whole floats: 10 bytes give 2 values and the last 2 bytes are dropped.
    std::vector<float> values(bytes.size() / sizeof(float));
    if (!values.empty()) std::memcpy(values.data(), bytes.data(), values.size() * sizeof(float));
    return values;
}
