/*
 * Lets a test run a module's calculation and commands inside its own process. A routine's address
 * is written into the program record in g_ProgDB, and commands reach the module as short-lived
 * call documents. The fixture first clears the window and message state shared across the process,
 * then points the records at the test's routine and creates the host window.
 */
#include "ModuleHere.h"

#include <cstdio>
#include <filesystem>

#include "frame/CProgDB.h"
#include "frame/CProgInfo.h"
#include "frame/InterfaceCallDoc.h"
#include "qvdom/qvdom.h"
#include "system/CallerMessages.h"
#include "win/msgbox.h"
#include "winsys/module.h"

namespace kostra::testing {

void CalculateInThisProcess(const char* program, const char* module, CalcRoutine routine) {
    win::RegisterHostRoutine(reinterpret_cast<const void*>(routine));
    CProgInfo info;
    // Copying the known record first keeps its other fields; without one the record starts from a
    // default CProgInfo.
    if (const CProgInfo* known = g_ProgDB.GetProgram(program, module)) info = *known;
    info.shortProgName = program;
    info.shortModuleName = module;
    // The host program's own routine, named by its address.
    info.calcDLLName = "Kostra2005.exe";
    char address[32];
    // Hex digits without a 0x prefix: a routine at 0x401000 becomes "401000".
    std::snprintf(address, sizeof address, "%llx",
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(routine)));
    info.calcProcName = address;
    g_ProgDB.AddProgram(program, module, info);
}

std::int64_t CallCommand(InterfaceRoutine routine, const char* action, const CommandParams& params, int warn) {
    const QVDOMHANDLE doc = CreateInterfaceDoc(action, warn);
    for (const auto& [type, value] : params) AddInterfaceParam(doc, type, value);
    const std::int64_t result = routine(doc);
    QVDOM_CloseDoc(doc);
    return result;
}

std::vector<std::string> MessageTexts() {
    std::vector<std::string> texts;
    for (const auto& box : win::test::MessageBoxLog()) texts.push_back(box.text);
    return texts;
}

void ModuleCommandTest::SetUp() {
    win::test::Reset();
    win::test::ResetMessageBoxes();
    // Messages a routine called outside a calculation of the frame left
    // waiting are no part of this test's calculations.
    TakeWaitingMessages();
    m_calculateHere();
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, m_hostRect, "Host", WS_VISIBLE));
}

void ModuleCommandTest::TearDown() {
    host.DestroyWindow();
    win::test::Reset();
}

QVDOMHANDLE ModuleCommandTest::OpenExample(const char* example, const char* name) {
    // copy_file throws when the target exists, so a name can be used only once per test folder.
    std::filesystem::copy_file(std::string(KOSTRA_SOURCE_DIR) + "/examples/" + m_examples + "/" + example,
                               dir.file(name));
    return QVDOM_OpenDoc(dir.file(name));
}

}  // namespace kostra::testing
