// The command protocol of every module library, as the host drives it: one
// table over the five design modules and the test module. For each of the
// twelve commands a module handles, a wrong count and a wrong type name are
// refused with the protocol's untranslated messages and 0; a command it does
// not handle answers 0, with its message only when the caller asks for it;
// and each command answers neutral arguments as the module's commands say.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "frame/CProgInfo.h"
#include "frame/InterfaceCallDoc.h"
#include "qvdom/qvdom.h"
#include "win/CWnd.h"
#include "win/msgbox.h"

namespace {

// The twelve commands with the type names of their arguments.
struct Command {
    const char* action;
    std::vector<const char*> types;
};
const Command kCommands[] = {
    {"PreTranslateMessage", {"MSG*"}},
    {"CreateInputDlg", {"CWnd*"}},
    {"CreatePreviewDlg", {"CWnd*", "CWnd*", "BOOL"}},
    {"SetData", {"CWnd*", "int"}},
    {"GetData", {"CWnd*", "int"}},
    {"CreateEmptyDoc", {"CWnd*"}},
    {"SilentCalc", {"int"}},
    {"Annotation", {"CWnd*", "CString*", "BOOL"}},
    {"PosAnnotation", {"CWnd*", "CString*", "BOOL"}},
    {"RegisterShowRtfTip", {"TYPE_SHOWRTFTIP"}},
    {"CanExportTo", {"vecExportToStruct*", "CString*"}},
    {"Export", {"int", "CString*", "CString*", "CString*"}},
};

constexpr const char* kRefused = "Export wird von diesem Modul in der vorliegenden Version nicht unterstützt.";

// What a module answers a command with neutral arguments: the host's window
// (no main dialog of the module), an empty text, an empty list, document 0.
struct Answer {
    const char* action;
    std::int64_t result;  // -1: a dialog (any address other than 0)
    std::vector<std::string> messages;
};

struct Module {
    const char* library;
    std::vector<Answer> answers;      // the commands it handles, with their answers
    vecExportToStruct exportTargets;  // what "CanExportTo" leaves in the list
};

const Module kModules[] = {
    {"DlgKostraTest",
     {{"CreateInputDlg", -1, {}},
      {"CreatePreviewDlg", 0, {}},  // no main dialog of the module: no preview
      {"SetData", 0, {}},
      {"GetData", 0, {}},
      {"CreateEmptyDoc", 0, {}},
      {"SilentCalc", 0, {}},
      {"Annotation", 0, {}},
      {"PosAnnotation", 0, {}},
      {"RegisterShowRtfTip", 1, {}},
      {"CanExportTo", 1, {}}},
     {{"KOSTRATEST", "EXPORT"}}},
    {"DlgRova",
     {{"PreTranslateMessage", 0, {}},
      {"CreateInputDlg", -1, {}},
      {"CreatePreviewDlg", 0, {}},  // no main dialog of the module: no preview
      {"SetData", 1, {}},
      {"GetData", 1, {}},
      {"CreateEmptyDoc", 0, {}},
      {"SilentCalc", 0, {}},
      {"Annotation", 1, {}},
      {"PosAnnotation", 1, {}},
      {"RegisterShowRtfTip", 1, {}},
      {"CanExportTo", 1, {}},
      {"Export", 0, {kRefused}}},
     {}},
    {"DlgPexa",
     {{"PreTranslateMessage", 0, {}},  // no message
      {"CreateInputDlg", -1, {}},
      {"CreatePreviewDlg", 0, {}},  // no main dialog of the module: no preview
      {"SetData", 1, {}},
      {"GetData", 1, {}},
      {"CreateEmptyDoc", 0, {}},
      {"SilentCalc", 0, {}},
      {"Annotation", 1, {}},
      {"PosAnnotation", 1, {}},
      {"RegisterShowRtfTip", 1, {}},
      {"CanExportTo", 1, {}},
      {"Export", 0, {kRefused}}},
     {}},
    {"DlgLito",
     {{"PreTranslateMessage", 0, {}},  // no message
      {"CreateInputDlg", -1, {}},
      {"CreatePreviewDlg", 0, {}},  // no main dialog of the module: no preview
      {"SetData", 1, {}},
      {"GetData", 1, {}},
      {"CreateEmptyDoc", 0, {}},
      {"SilentCalc", 0, {}},
      {"Annotation", 1, {}},
      {"PosAnnotation", 1, {}},
      {"RegisterShowRtfTip", 1, {}},
      {"CanExportTo", 1, {}},
      {"Export", 0, {kRefused}}},
     {}},
    // The stairs and corbel modules export; without a source document nothing is written.
    {"DlgStov",
     {{"PreTranslateMessage", 0, {}},  // no message
      {"CreateInputDlg", -1, {}},
      {"CreatePreviewDlg", 0, {}},  // no main dialog of the module: no preview
      {"SetData", 1, {}},
      {"GetData", 1, {}},
      {"CreateEmptyDoc", 0, {}},
      {"SilentCalc", 0, {}},
      {"Annotation", 1, {}},
      {"PosAnnotation", 1, {}},
      {"RegisterShowRtfTip", 1, {}},
      {"CanExportTo", 1, {}},
      {"Export", 0, {}}},
     {{"STOV", "B1"}}},
    {"DlgBral",
     {{"PreTranslateMessage", 0, {}},  // no message
      {"CreateInputDlg", -1, {}},
      {"CreatePreviewDlg", 0, {}},  // no main dialog of the module: no preview
      {"SetData", 1, {}},
      {"GetData", 1, {}},
      {"CreateEmptyDoc", 0, {}},
      {"SilentCalc", 0, {}},
      {"Annotation", 1, {}},
      {"PosAnnotation", 1, {}},
      {"RegisterShowRtfTip", 1, {}},
      {"CanExportTo", 1, {}},
      {"Export", 0, {}}},
     {{"BRAL", "B1"}, {"BRAL", "B2"}}},
};

class CHostWnd : public CWnd {};

void PrintTo(const Module& m, std::ostream* os) { *os << m.library; }

class ModuleProtocol : public ::testing::TestWithParam<Module> {
protected:
    void SetUp() override {
        win::test::ResetMessageBoxes();
        m_info.DLLName = std::string(KOSTRA_BIN_DIR) + "/" + GetParam().library + ".so";
        m_info.ProcName = "interfaceFunc";
        m_window.CreateWnd(nullptr, 0, CRect(0, 0, 640, 480), "host", WS_VISIBLE);
    }
    void TearDown() override { m_window.DestroyWindow(); }

    // Sends the action with the given type names; the values are the
    // neutral arguments of their types.
    std::int64_t send(const char* action, const std::vector<const char*>& types, int warn = 1) {
        const QVDOMHANDLE d = CreateInterfaceDoc(action, warn);
        for (std::size_t i = 0; i < types.size(); ++i) AddInterfaceParam(d, types[i], neutral(types[i], i));
        return m_info.CallInterface(d);
    }
    std::int64_t neutral(const std::string& type, std::size_t) {
        if (type == "CWnd*") return reinterpret_cast<std::intptr_t>(&m_window);
        if (type == "CString*") return reinterpret_cast<std::intptr_t>(&m_text);
        if (type == "vecExportToStruct*") return reinterpret_cast<std::intptr_t>(&m_targets);
        return 0;
    }
    std::vector<std::string> boxes() const {
        std::vector<std::string> texts;
        for (const auto& b : win::test::MessageBoxLog()) texts.push_back(b.text);
        return texts;
    }

    CProgInfo m_info;
    CHostWnd m_window;
    std::string m_text;
    vecExportToStruct m_targets;
};

}  // namespace

TEST_P(ModuleProtocol, ChecksCountAndTypesAndAnswersEveryCommand) {
    const Module& module = GetParam();
    std::set<std::string> handled;
    for (const Answer& a : module.answers) handled.insert(a.action);
    for (const Command& c : kCommands) {
        SCOPED_TRACE(c.action);
        if (!handled.count(c.action)) {
            win::test::ResetMessageBoxes();
            EXPECT_EQ(send(c.action, c.types, 1), 0);
            EXPECT_EQ(boxes(), std::vector<std::string>{std::string("Funktion '") + c.action + "' nicht implementiert!"});
            win::test::ResetMessageBoxes();
            EXPECT_EQ(send(c.action, c.types, 0), 0);
            EXPECT_TRUE(boxes().empty());
            continue;
        }
        // One argument too many: the count is checked before any type.
        std::vector<const char*> more = c.types;
        more.push_back("int");
        win::test::ResetMessageBoxes();
        EXPECT_EQ(send(c.action, more), 0);
        EXPECT_EQ(boxes(), std::vector<std::string>{"Wrong number of parameters!"});
        // The first type name wrong (the only one "CanExportTo" compares).
        std::vector<const char*> wrong = c.types;
        wrong[0] = "long";
        win::test::ResetMessageBoxes();
        EXPECT_EQ(send(c.action, wrong), 0);
        EXPECT_EQ(boxes(), std::vector<std::string>{"Type mismatch!"});
    }
    // A command name differs in letter case: not handled.
    win::test::ResetMessageBoxes();
    EXPECT_EQ(send("silentCalc", {"int"}), 0);
    EXPECT_EQ(boxes(), std::vector<std::string>{"Funktion 'silentCalc' nicht implementiert!"});
    // No call document: no command, no message.
    win::test::ResetMessageBoxes();
    EXPECT_EQ(m_info.CallInterface(0), 0);
    EXPECT_TRUE(boxes().empty());
}

TEST_P(ModuleProtocol, EachCommandAnswersAsTheModuleSays) {
    const Module& module = GetParam();
    for (const Answer& a : module.answers) {
        SCOPED_TRACE(a.action);
        const Command* c = nullptr;
        for (const Command& k : kCommands)
            if (std::string(k.action) == a.action) c = &k;
        ASSERT_NE(c, nullptr);
        win::test::ResetMessageBoxes();
        m_targets = {{"ALT", "X"}};
        const std::int64_t result = send(c->action, c->types);
        if (a.result == -1) {
            ASSERT_NE(result, 0);
            auto* dlg = reinterpret_cast<CWnd*>(static_cast<std::uintptr_t>(result));
            dlg->DestroyWindow();
            delete dlg;
        } else {
            EXPECT_EQ(result, a.result);
        }
        EXPECT_EQ(boxes(), a.messages);
        if (std::string(a.action) == "CanExportTo") EXPECT_EQ(m_targets, module.exportTargets);
    }
    // "CanExportTo" ignores the type of its second argument.
    m_targets.clear();
    EXPECT_EQ(send("CanExportTo", {"vecExportToStruct*", "irgendwas"}), 1);
    EXPECT_EQ(m_targets, module.exportTargets);
}

INSTANTIATE_TEST_SUITE_P(Modules, ModuleProtocol, ::testing::ValuesIn(kModules),
                         [](const auto& info) { return std::string(info.param.library); });
