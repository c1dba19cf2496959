#include "frame/CalcOutcome.h"

namespace {

constexpr const char* kElement = "nichtErfuellt";
constexpr const char* kCheck = "nachweis";
constexpr const char* kText = "text";

}  // namespace

void StoreUnsatisfiedChecks(QVDOMHANDLE root, const std::vector<std::string>& checks) {
    const QVDOMHANDLE result = QVDOM_FindFirstChild(root, "result");
    if (!result) return;
    QVDOM_DeleteAllElements(result, kElement);
    if (checks.empty()) return;
    const QVDOMHANDLE list = QVDOM_AddChildElement(result, kElement);
    for (const std::string& check : checks) QVDOM_SetString(QVDOM_AddChildElement(list, kCheck), kText, check);
}

std::vector<std::string> UnsatisfiedChecks(QVDOMHANDLE root) {
    std::vector<std::string> checks;
    const QVDOMHANDLE list = QVDOM_FindFirstChild(QVDOM_FindFirstChild(root, "result"), kElement);
    for (QVDOMHANDLE e = QVDOM_FindFirstChild(list, kCheck); e; e = QVDOM_FindNextChild(e, kCheck))
        checks.push_back(QVDOM_GetString(e, kText));
    return checks;
}
