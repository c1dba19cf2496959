/*
 * Builds and decodes the documents that carry a command between caller and module: the command and
 * the argument count stand on the root, each argument in a child numbered from 0. The caller
 * creates the document and then adds arguments in call order, since the running count gives each
 * its number. The module checks them all in one step, and marks the root when it does not know the
 * command, because a result of 0 alone could also come from a command it ran.
 */
#include "frame/InterfaceCallDoc.h"

#include <cinttypes>
#include <cstdio>

#include "system/FormatText.h"
#include "system/UserDialogue.h"

QVDOMHANDLE CreateInterfaceDoc(const char* action, int warn) {
    const QVDOMHANDLE doc = QVDOM_CreateDoc("dummy");
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    if (!root) return 0;
    QVDOM_SetString(root, "action", action ? action : "");
    if (warn) QVDOM_SetInt(root, "NotImplementedWarning", 1);
    return doc;
}

void AddInterfaceParam(QVDOMHANDLE doc, const char* type, std::int64_t value) {
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    if (!root) return;
    const QVDOMHANDLE param = QVDOM_AddChildElement(root, "param");
    if (!param) return;
    // The count before the increment is the new argument's number: the first gets 0 and leaves
    // numOfParams at 1, the second gets 1 and leaves 2.
    const long n = QVDOM_GetInt(root, "numOfParams");
    QVDOM_SetInt(param, "num", n);
    QVDOM_SetString(param, "type", type ? type : "");
    QVDOM_SetInt(param, "value", static_cast<long>(value));
    QVDOM_SetInt(root, "numOfParams", n + 1);
}

std::string GetInterfaceAction(QVDOMHANDLE doc) { return QVDOM_GetString(QVDOM_GetRootElement(doc), "action"); }

long GetInterfaceParamCount(QVDOMHANDLE doc) { return QVDOM_GetInt(QVDOM_GetRootElement(doc), "numOfParams"); }

void GetInterfaceParam(QVDOMHANDLE doc, long index, std::string& type, std::int64_t& value) {
    char num[32];
    // The child is searched by its attribute's text, so the index is written as plain decimal.
    std::snprintf(num, sizeof num, "%ld", index);
    const QVDOMHANDLE param = QVDOM_FindFirstChildWithAttr(QVDOM_GetRootElement(doc), "num", num);
    if (!param) return;
    type = QVDOM_GetString(param, "type");
    value = QVDOM_GetInt(param, "value");
}

bool CheckInterfaceParams(QVDOMHANDLE doc, const std::vector<const char*>& types, std::vector<std::int64_t>& values,
                          bool firstTypeOnly) {
    if (GetInterfaceParamCount(doc) != static_cast<long>(types.size())) {
        ScreenDialogue().Tell("Wrong number of parameters!");
        return false;
    }
    // Preset because GetInterfaceParam leaves its outputs alone when a number is not found: that
    // argument keeps an empty type, which fails the comparison below where its type is compared.
    std::vector<std::string> got(types.size());
    values.assign(types.size(), 0);
    for (std::size_t i = 0; i < types.size(); ++i) GetInterfaceParam(doc, static_cast<long>(i), got[i], values[i]);
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (firstTypeOnly && i > 0) break;
        if (got[i] != types[i]) {
            ScreenDialogue().Tell("Type mismatch!");
            return false;
        }
    }
    return true;
}

std::int64_t ReportNotImplemented(QVDOMHANDLE doc) {
    // Marked before the warning is considered, so InterfaceCommandNotHandled answers the same for
    // silent calls.
    if (const QVDOMHANDLE root = QVDOM_GetRootElement(doc)) QVDOM_SetInt(root, "nichtImplementiert", 1);
    if (QVDOM_GetInt(QVDOM_GetRootElement(doc), "NotImplementedWarning"))
        ScreenDialogue().Tell(FormatTextV("Funktion '%s' nicht implementiert!", GetInterfaceAction(doc)));
    return 0;
}

bool InterfaceCommandNotHandled(QVDOMHANDLE doc) {
    // A null document or one without a root counts as not marked.
    const QVDOMHANDLE root = doc ? QVDOM_GetRootElement(doc) : 0;
    return root && QVDOM_GetInt(root, "nichtImplementiert") != 0;
}
