#pragma once
// What the tests of a module that link its own library share: the module's
// calculation run in this process, its commands called as the host calls
// them, and the texts of the message boxes shown.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kostra::testing {

using CalcRoutine = std::int64_t (*)(std::int64_t doc, int withOutput);
using InterfaceRoutine = std::int64_t (*)(std::int64_t callDoc);
// The parameters of a command: type name and value, in order.
using CommandParams = std::vector<std::pair<const char*, std::int64_t>>;

// The program record of the program and module (e.g. "LITO", "B1") names
// the routine, registered as a host routine of this process, as its
// calculation; the rest of a record the program file gives is kept.
void CalculateInThisProcess(const char* program, const char* module, CalcRoutine routine);

// The command as the host sends it: a call document with the action, the
// warning flag and the parameters, handed to the module's interface routine
// and closed again. The routine's answer.
std::int64_t CallCommand(InterfaceRoutine routine, const char* action, const CommandParams& params, int warn = 1);

// A pointer as a command's parameter value.
template <class T>
std::int64_t Value(T* p) {
    return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(p));
}

// The texts of the message boxes shown since the log was last reset, in order.
std::vector<std::string> MessageTexts();

}  // namespace kostra::testing
