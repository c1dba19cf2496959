#pragma once
// What the tests of a module that link its own library share: the module's
// calculation run in this process, its commands called as the host calls
// them, and the texts of the message boxes shown.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "TempDir.h"
#include "qvdom/qvdom.h"
#include "win/CWnd.h"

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

// The fixture of a module's commands called in process: the windows and
// message boxes reset, the module's calculation run in this process, a
// visible host window the module's dialogs go into, and a temporary folder
// for positions.
class ModuleCommandTest : public ::testing::Test {
protected:
    // The examples of the module's folder under examples/ ("lito"), the host
    // window's rectangle, the module's CalculateInThisProcess.
    ModuleCommandTest(const char* examples, const CRect& hostRect, void (*calculateHere)())
        : m_examples(examples), m_hostRect(hostRect), m_calculateHere(calculateHere) {}
    void SetUp() override;
    void TearDown() override;
    // The example copied into the folder under the name, opened.
    QVDOMHANDLE OpenExample(const char* example, const char* name);

    TempDir dir;
    CWnd host;

private:
    const char* m_examples;
    CRect m_hostRect;
    void (*m_calculateHere)();
};

}  // namespace kostra::testing
