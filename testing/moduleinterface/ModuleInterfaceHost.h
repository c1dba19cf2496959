#pragma once
// The host's side of a module's interface tests, in process: a host window,
// the host's commands sent through the module's entry, the help tips the
// module hands to the host recorded, the module's program records pointed
// at a routine of the test process (which calculates, writes no "result",
// or stops, as the test sets it, and counts its calls), and the main
// dialog with its preview as the host makes them. A module names what
// differs in a small description:
//   struct Module {
//       using Dlg = ...;                  // the main dialog's class
//       using Preview = ...;              // the preview's class
//       static constexpr const char* kProgram = "...";
//       static constexpr const char* kModules[] = {...};
//       static constexpr const char* kExamples = "...";  // the folder below examples/
//       static constexpr int kHeight = ...;              // the windows' height
//       static std::int64_t Interface(QVDOMHANDLE doc);
//       static std::int64_t Calculate(std::int64_t doc, int withOutput);
//   };
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "TempDir.h"
#include "frame/CProgDB.h"
#include "frame/InterfaceCallDoc.h"
#include "qvdom/qvdom.h"
#include "system/ScratchFolder.h"
#include "win/CTreeCtrl.h"
#include "win/CWnd.h"
#include "win/msgbox.h"
#include "winsys/module.h"

namespace kostra::testing {

// The whole file; empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);

// How often the text holds what, overlapping ones counted.
std::size_t CountOf(const std::string& text, const std::string& what);

// Every item of the tree, depth first, one line each; empty without items.
std::string TreeItems(const CTreeCtrl& tree);

// The record of the program file in data/pi/ of the source tree for the
// program and module; an empty record where there is none.
CProgInfo ProgramFileRecord(const std::string& program, const std::string& module);

// What the calculation routine of the program records does: calculate
// through the module's calculation, write no "result", or stop with "abbruch".
enum class CalcRoutine { kCalculate, kNoResult, kStop };

template <class Module>
class ModuleInterfaceHost : public ::testing::Test {
public:
    using Params = std::vector<std::pair<const char*, std::int64_t>>;

    // A host command with its parameters through the module's entry; its answer.
    static std::int64_t Call(const char* action, const Params& params) {
        const QVDOMHANDLE doc = CreateInterfaceDoc(action, 1);
        for (const auto& [type, value] : params) AddInterfaceParam(doc, type, value);
        const std::int64_t result = Module::Interface(doc);
        QVDOM_CloseDoc(doc);
        return result;
    }
    // A pointer as a command parameter.
    template <class T>
    static std::int64_t Value(T* p) {
        return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(p));
    }

    static inline CalcRoutine routine = CalcRoutine::kCalculate;
    static inline int calls = 0;               // calls of the routine since SetUp
    static inline std::vector<std::string> tips;  // the tips handed to the host, in order

protected:
    void SetUp() override {
        win::test::Reset();
        win::test::ResetMessageBoxes();
        routine = CalcRoutine::kCalculate;
        calls = 0;
        tips.clear();
        calculateInThisProcess();
        ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 1500, 750), "Host", WS_VISIBLE));
        ASSERT_EQ(Call("RegisterShowRtfTip", {{"TYPE_SHOWRTFTIP", Value(reinterpret_cast<void*>(&recordTip))}}), 1);
    }
    void TearDown() override {
        if (preview) preview->DestroyWindow();
        delete preview;
        if (dlg) dlg->DestroyWindow();
        delete dlg;
        host.DestroyWindow();
        Call("RegisterShowRtfTip", {{"TYPE_SHOWRTFTIP", 0}});
        win::test::Reset();
    }
    // A copy of the module's example under the name in the test's folder, opened.
    QVDOMHANDLE OpenExample(const char* example, const char* name) {
        std::filesystem::copy_file(std::string(KOSTRA_SOURCE_DIR) + "/examples/" + Module::kExamples + "/" + example,
                                   dir.file(name));
        return QVDOM_OpenDoc(dir.file(name));
    }
    // The main dialog and its preview, as the host makes them, side by side.
    void Open() {
        dlg = reinterpret_cast<typename Module::Dlg*>(
            static_cast<std::uintptr_t>(Call("CreateInputDlg", {{"CWnd*", Value(&host)}})));
        ASSERT_NE(dlg, nullptr);
        dlg->MoveWindow(0, 0, 900, Module::kHeight);
        dlg->ShowWindow(SW_SHOW);
        preview = reinterpret_cast<typename Module::Preview*>(static_cast<std::uintptr_t>(
            Call("CreatePreviewDlg", {{"CWnd*", Value(&host)}, {"CWnd*", wnd()}, {"BOOL", 1}})));
        ASSERT_NE(preview, nullptr);
        preview->MoveWindow(900, 0, 600, Module::kHeight);
    }
    std::int64_t wnd() const { return Value(static_cast<CWnd*>(dlg)); }
    // The text of the first item of the results page's tree.
    std::string firstTreeItem() const {
        return dlg->m_resuPage.m_tree.GetItemText(dlg->m_resuPage.m_tree.GetRootItem());
    }
    // A file as a look at the position (its results, its report in the
    // preview) writes it: in the data object's private folder, not beside
    // the position; empty before the first look.
    std::string Looked(const std::string& name) const {
        const auto& folder = dlg->m_data.m_lookingFolder;
        return folder ? folder->File(name) : std::string();
    }

    TempDir dir;
    CWnd host;
    typename Module::Dlg* dlg = nullptr;
    typename Module::Preview* preview = nullptr;

private:
    static std::int64_t calculateHere(std::int64_t doc, int withOutput) {
        ++calls;
        switch (routine) {
            case CalcRoutine::kNoResult: return 1;
            case CalcRoutine::kStop: {
                const QVDOMHANDLE result = QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "result");
                QVDOM_SetInt(result, "abbruch", 1);
                QVDOM_SetString(result, "message", "Abbruch durch die Berechnung.");
                return 1;
            }
            default: return Module::Calculate(doc, withOutput);
        }
    }
    static void recordTip(const char* file) { tips.push_back(file ? file : ""); }
    // The module's program records, as the program files give them (the
    // version a position is read against among them), name this process's
    // routine.
    static void calculateInThisProcess() {
        win::RegisterHostRoutine(reinterpret_cast<const void*>(&calculateHere));
        for (const char* module : Module::kModules) {
            CProgInfo info;
            if (const CProgInfo* known = g_ProgDB.GetProgram(Module::kProgram, module))
                info = *known;
            else
                info = ProgramFileRecord(Module::kProgram, module);
            info.shortProgName = Module::kProgram;
            info.shortModuleName = module;
            info.calcDLLName = "Kostra2005.exe";
            char address[32];
            std::snprintf(address, sizeof address, "%llx",
                          static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(&calculateHere)));
            info.calcProcName = address;
            g_ProgDB.AddProgram(Module::kProgram, module, info);
        }
    }
};

}  // namespace kostra::testing
