/*
 * Writes the checks a calculation left unmet into the position's document and reads them back. The
 * list hangs below "result", so it goes when that element is deleted and has to be stored after
 * the results are written. Reading yields whole checks or, built on that, just their texts.
 */
#include "frame/CalcOutcome.h"

namespace {

constexpr const char* kElement = "nichtErfuellt";
constexpr const char* kCheck = "nachweis";
constexpr const char* kText = "text";
constexpr const char* kNode = "stelle";
constexpr const char* kNotMade = "nichtGemacht";

}  // namespace

void StoreUnsatisfiedChecks(QVDOMHANDLE root, const std::vector<UnsatisfiedCheck>& checks) {
    const QVDOMHANDLE result = QVDOM_FindFirstChild(root, "result");
    if (!result) return;
    // Cleared ahead of the empty test, so a repeated store replaces the list.
    QVDOM_DeleteAllElements(result, kElement);
    if (checks.empty()) return;
    const QVDOMHANDLE list = QVDOM_AddChildElement(result, kElement);
    for (const UnsatisfiedCheck& check : checks) {
        const QVDOMHANDLE e = QVDOM_AddChildElement(list, kCheck);
        QVDOM_SetString(e, kText, check.text);
        if (!check.node.empty()) QVDOM_SetString(e, kNode, check.node);
        if (check.notMade) QVDOM_SetInt(e, kNotMade, 1);
    }
}

std::vector<UnsatisfiedCheck> StoredUnsatisfiedChecks(QVDOMHANDLE root) {
    std::vector<UnsatisfiedCheck> checks;
    const QVDOMHANDLE list = QVDOM_FindFirstChild(QVDOM_FindFirstChild(root, "result"), kElement);
    for (QVDOMHANDLE e = QVDOM_FindFirstChild(list, kCheck); e; e = QVDOM_FindNextChild(e, kCheck))
        checks.emplace_back(QVDOM_GetString(e, kText), QVDOM_GetString(e, kNode), QVDOM_GetInt(e, kNotMade) != 0);
    return checks;
}

std::vector<std::string> UnsatisfiedChecks(QVDOMHANDLE root) {
    std::vector<std::string> texts;
    // The returned vector lives until the loop ends, so its texts can be moved out.
    for (UnsatisfiedCheck& check : StoredUnsatisfiedChecks(root)) texts.push_back(std::move(check.text));
    return texts;
}
