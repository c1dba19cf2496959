/*
 * Finds the command a call document names, checks its arguments and runs it; the factories below
 * make the entries that several modules share. Names are compared exactly and the first match
 * wins, so a second entry of the same name would not be reached. The factories' lambdas hold their
 * own copy of what they are given, except the tip slot, which they refer to.
 */
#include "frame/ModuleCommands.h"

#include "system/UserDialogue.h"

ModuleCommandTable::ModuleCommandTable(std::initializer_list<ModuleCommand> commands) : m_commands(commands) {}

bool ModuleCommandTable::Handles(std::string_view action) const {
    for (const ModuleCommand& c : m_commands)
        if (c.action == action) return true;
    return false;
}

std::int64_t ModuleCommandTable::Dispatch(std::int64_t callDoc) const noexcept {
    try {
        const std::string action = GetInterfaceAction(callDoc);
        for (const ModuleCommand& c : m_commands) {
            if (c.action != action) continue;
            std::vector<const char*> types;
            // These pointers refer to the strings in the table's own entry, which outlive the
            // check.
            for (const std::string& t : c.types) types.push_back(t.c_str());
            std::vector<std::int64_t> values;
            if (!CheckInterfaceParams(callDoc, types, values, c.firstTypeOnly)) return 0;
            return c.run(CommandArgs(std::move(values)));
        }
        return ReportNotImplemented(callDoc);
    } catch (...) {
        // The function is noexcept, so an exception passing this point would end the program.
        return 0;
    }
}

ModuleCommand RegisterShowRtfTipCommand(TYPE_SHOWRTFTIP& slot) {
    // The slot is captured by reference and must live as long as any copy of this command.
    return {"RegisterShowRtfTip", {"TYPE_SHOWRTFTIP"}, [&slot](const CommandArgs& a) -> std::int64_t {
                slot = reinterpret_cast<TYPE_SHOWRTFTIP>(static_cast<std::uintptr_t>(a.Value(0)));
                return 1;
            }};
}

ModuleCommand CanExportToCommand(vecExportToStruct targets) {
    // The type of the second argument is not looked at.
    return {"CanExportTo",
            {"vecExportToStruct*", "CString*"},
            [targets = std::move(targets)](const CommandArgs& a) -> std::int64_t {
                // Assignment replaces whatever the host's list held and leaves the targets in
                // place for the next call. A null list is skipped and still answers 1.
                if (auto* list = a.Pointer<vecExportToStruct>(0)) *list = targets;
                return 1;
            },
            true};
}

ModuleCommand ExportRefusedCommand(std::function<std::string()> message) {
    return {"Export", {"int", "CString*", "CString*", "CString*"},
            [message = std::move(message)](const CommandArgs&) -> std::int64_t {
                // The text is asked for at each call, not when the table is built.
                ScreenDialogue().Tell(message());
                return 0;
            }};
}

ModuleCommand ExportCommand(ExportConversion convert) {
    return {"Export", {"int", "CString*", "CString*", "CString*"},
            [convert = std::move(convert)](const CommandArgs& a) -> std::int64_t {
                const auto* program = a.Pointer<std::string>(1);
                const auto* module = a.Pointer<std::string>(2);
                const auto* path = a.Pointer<std::string>(3);
                // All three texts are tested before the first is dereferenced; the document handle
                // goes to the conversion as it came.
                if (!program || !module || !path) return FALSE;
                return convert(a.Document(0), *program, *module, *path);
            }};
}
