#pragma once
// The call documents of interfaceFunc, both sides: the caller builds a
// document named "dummy" whose root carries the command ("action") and one
// "param" child per argument; the module decodes and checks it.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "qvdom/qvdom.h"
#include "winsys/windef.h"

// The one export of every module: takes a call document, returns the result.
// Pointers and handles travel as 64-bit integers.
using INTERFACEFUNC = std::int64_t (*)(std::int64_t callDoc);
// A calculation routine: position document and the output flag.
using CALCFUNC = std::int64_t (*)(std::int64_t positionDoc, int withOutput);
// The host's help-tip routine, registered with "RegisterShowRtfTip".
using TYPE_SHOWRTFTIP = void (*)(const char* rtfFile);
// The host's list of export targets: (program code, module name) pairs.
using vecExportToStruct = std::vector<std::pair<std::string, std::string>>;

// Caller side
// A new call document with "action" set, and "NotImplementedWarning" 1 when warn
// is non-zero; 0 when it cannot be created.
QVDOMHANDLE CreateInterfaceDoc(const char* action, int warn);
// Appends a "param" with "num" = the current count, "type" and "value", then
// counts it in "numOfParams". Nothing happens without a root.
void AddInterfaceParam(QVDOMHANDLE doc, const char* type, std::int64_t value);

// Module side
std::string GetInterfaceAction(QVDOMHANDLE doc);    // "" without a root
long GetInterfaceParamCount(QVDOMHANDLE doc);       // 0 without a root
// The "param" whose "num" reads as the index ("%ld"); outputs untouched when there is none.
void GetInterfaceParam(QVDOMHANDLE doc, long index, std::string& type, std::int64_t& value);

// The argument check every module's interfaceFunc makes for a command it
// handles: the count first ("Wrong number of parameters!"), then every
// argument fetched, then the type names in order ("Type mismatch!"); with
// firstTypeOnly only the first type is compared. Shows the message (OK box,
// untranslated) and returns false on a mismatch; fills values otherwise.
bool CheckInterfaceParams(QVDOMHANDLE doc, const std::vector<const char*>& types, std::vector<std::int64_t>& values,
                          bool firstTypeOnly = false);
// For an action the module does not handle: "Funktion '%s' nicht implementiert!"
// when the caller asked for the warning; the call document is marked either
// way. Returns 0, the command's result.
std::int64_t ReportNotImplemented(QVDOMHANDLE doc);
// Whether the module marked the call document as a command it does not handle.
bool InterfaceCommandNotHandled(QVDOMHANDLE doc);
