// The command table behind a module's interfaceFunc: it checks a call as the
// protocol fixes it (count, then types, the untranslated messages), answers
// an action it does not hold, lets no exception out, and the commands several
// modules share answer alike.
#include "frame/ModuleCommands.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "win/CWnd.h"
#include "win/msgbox.h"

namespace {

struct Doc {
    explicit Doc(QVDOMHANDLE h) : h(h) {}
    ~Doc() { QVDOM_CloseDoc(h); }
    QVDOMHANDLE h;
};

// The texts of the boxes shown since the last reset, in order, so that one comparison checks
// wording, number and sequence.
std::vector<std::string> boxes() {
    std::vector<std::string> texts;
    for (const auto& b : win::test::MessageBoxLog()) texts.push_back(b.text);
    return texts;
}

// A call document with its arguments (type, value).
QVDOMHANDLE call(const char* action, int warn, const std::vector<std::pair<const char*, std::int64_t>>& args) {
    const QVDOMHANDLE d = CreateInterfaceDoc(action, warn);
    for (const auto& [type, value] : args) AddInterfaceParam(d, type, value);
    return d;
}

// What the SetData handler received. It is cleared before each case, so values from an earlier one
// cannot satisfy the check.
std::vector<std::int64_t> g_seen;

const ModuleCommandTable& table() {
    // Built on the first call and then shared. SetData answers 5, a result no other command here
    // gives, which later marks the cases where its handler ran.
    static const ModuleCommandTable t{
        {"SetData", {"CWnd*", "int"},
         [](const CommandArgs& a) -> std::int64_t {
             g_seen = {a.Value(0), a.Document(1)};
             return 5;
         }},
        {"Wirft", {}, [](const CommandArgs&) -> std::int64_t { throw std::runtime_error("kaputt"); }},
        CanExportToCommand({{"PROG", "B1"}, {"PROG", "B2"}}),
    };
    return t;
}

}  // namespace

TEST(ModuleCommandTable, ChecksCountThenTypesAndDispatches) {
    struct Case {
        const char* what;
        const char* action;
        int warn;
        std::vector<std::pair<const char*, std::int64_t>> args;
        std::int64_t result;
        std::vector<std::string> messages;
    };
    // Each case gives the result and the exact boxes. "count before types" is wrong in both
    // respects, one argument instead of two and "int" instead of "CWnd*", yet only the count is
    // reported. The command that throws ends as 0 without a box. CanExportTo answers 1 even though
    // both its pointers are 0, and it ignores the second type "egal".
    const Case cases[] = {
        {"right arguments", "SetData", 1, {{"CWnd*", 11}, {"int", 22}}, 5, {}},
        {"one argument short", "SetData", 1, {{"CWnd*", 11}}, 0, {"Wrong number of parameters!"}},
        {"second type wrong", "SetData", 1, {{"CWnd*", 11}, {"long", 22}}, 0, {"Type mismatch!"}},
        {"count before types", "SetData", 1, {{"int", 11}}, 0, {"Wrong number of parameters!"}},
        {"letter case of the action", "setdata", 1, {{"CWnd*", 11}, {"int", 22}}, 0,
         {"Funktion 'setdata' nicht implementiert!"}},
        {"unknown, warning wanted", "Frobnicate", 1, {}, 0, {"Funktion 'Frobnicate' nicht implementiert!"}},
        {"unknown, no warning", "Frobnicate", 0, {}, 0, {}},
        {"a command that throws", "Wirft", 1, {}, 0, {}},
        {"only the first type of CanExportTo", "CanExportTo", 1, {{"vecExportToStruct*", 0}, {"egal", 0}}, 1, {}},
        {"a wrong first type of CanExportTo", "CanExportTo", 1, {{"CString*", 0}, {"CString*", 0}}, 0,
         {"Type mismatch!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        win::test::ResetMessageBoxes();
        g_seen.clear();
        Doc d(call(c.action, c.warn, c.args));
        EXPECT_EQ(table().Dispatch(d.h), c.result);
        EXPECT_EQ(boxes(), c.messages);
        // The arguments 11 and 22 must arrive in their order, one read as a plain value, the other
        // as a document handle.
        if (c.result == 5) EXPECT_EQ(g_seen, (std::vector<std::int64_t>{11, 22}));
    }
    EXPECT_EQ(table().Dispatch(0), 0);  // no call document: no action
    EXPECT_TRUE(table().Handles("SetData"));
    EXPECT_FALSE(table().Handles("setdata"));
}

TEST(ModuleCommandTable, SharedCommandsAnswerAlike) {
    win::test::ResetMessageBoxes();
    // The list starts with an entry of its own, which shows that the command replaces the contents
    // and does not append to them.
    vecExportToStruct targets{{"ALT", "X"}};
    std::string text;
    // The document carries only the addresses of targets and text as integers, so both must
    // outlive the Dispatch call that writes through them.
    Doc can(call("CanExportTo", 1, {{"vecExportToStruct*", reinterpret_cast<std::intptr_t>(&targets)},
                                    {"CString*", reinterpret_cast<std::intptr_t>(&text)}}));
    EXPECT_EQ(table().Dispatch(can.h), 1);
    EXPECT_EQ(targets, (vecExportToStruct{{"PROG", "B1"}, {"PROG", "B2"}}));

    // The command holds on to this variable and stores the function pointer from the call in it;
    // the slot must live as long as the table is used.
    TYPE_SHOWRTFTIP slot = nullptr;
    TYPE_SHOWRTFTIP tip = [](const char*) {};
    const ModuleCommandTable shared{
        RegisterShowRtfTipCommand(slot),
        ExportRefusedCommand([] { return std::string(kExportNotSupported); }),
    };
    Doc reg(call("RegisterShowRtfTip", 1, {{"TYPE_SHOWRTFTIP", reinterpret_cast<std::intptr_t>(tip)}}));
    EXPECT_EQ(shared.Dispatch(reg.h), 1);
    EXPECT_EQ(slot, tip);
    // The arguments match in number and type, so the call reaches the refusal: the answer is 0 and
    // the box shows the text the callback returned.
    Doc exp(call("Export", 1, {{"int", 0}, {"CString*", 0}, {"CString*", 0}, {"CString*", 0}}));
    EXPECT_EQ(shared.Dispatch(exp.h), 0);
    EXPECT_EQ(boxes(), std::vector<std::string>{kExportNotSupported});

    // An export with a text missing converts nothing.
    int conversions = 0;
    // The callback counts its runs, which tells a call refused beforehand from a conversion that
    // failed.
    const ModuleCommandTable exporting{ExportCommand(
        [&conversions](QVDOMHANDLE, const std::string&, const std::string&, const std::string&) -> BOOL {
            ++conversions;
            return TRUE;
        })};
    std::string program = "PROG", module = "B1", path = "/tmp/x.qvx";
    // The types are right but the second text is a null pointer. The command answers FALSE before
    // it reaches the callback, so after the complete call below the count is 1, not 2.
    Doc some(call("Export", 1, {{"int", 0}, {"CString*", reinterpret_cast<std::intptr_t>(&program)},
                                {"CString*", 0}, {"CString*", reinterpret_cast<std::intptr_t>(&path)}}));
    EXPECT_EQ(exporting.Dispatch(some.h), FALSE);
    Doc all(call("Export", 1, {{"int", 0}, {"CString*", reinterpret_cast<std::intptr_t>(&program)},
                               {"CString*", reinterpret_cast<std::intptr_t>(&module)},
                               {"CString*", reinterpret_cast<std::intptr_t>(&path)}}));
    EXPECT_EQ(exporting.Dispatch(all.h), TRUE);
    EXPECT_EQ(conversions, 1);
}

namespace {

// DECLARE_DYNAMIC and IMPLEMENT_DYNAMIC give the class its own run-time name; without them it
// would report the name of its base.
class CProbeDlg : public CWnd {
    DECLARE_DYNAMIC(CProbeDlg)
};
IMPLEMENT_DYNAMIC(CProbeDlg, CWnd)

}  // namespace

TEST(CommandArgs, AMainDialogIsKnownByItsRunTimeClassName) {
    CProbeDlg dlg;
    CWnd other;
    // Three arguments: a dialog of the wanted class, a plain CWnd, and 0 for no window.
    const CommandArgs args({reinterpret_cast<std::intptr_t>(&dlg), reinterpret_cast<std::intptr_t>(&other), 0});
    EXPECT_EQ(args.MainDialog<CProbeDlg>(0, "CProbeDlg"), &dlg);
    // The name is compared with its letter case, so the right object under a differently written
    // name is still refused.
    EXPECT_EQ(args.MainDialog<CProbeDlg>(0, "cprobedlg"), nullptr);
    // A window of another class yields null instead of a pointer cast to the wrong type, and so
    // does the 0 in third place.
    EXPECT_EQ(args.MainDialog<CProbeDlg>(1, "CProbeDlg"), nullptr);
    EXPECT_EQ(args.MainDialog<CProbeDlg>(2, "CProbeDlg"), nullptr);
}
