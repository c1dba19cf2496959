#pragma once
// The command table behind a module's interfaceFunc: the commands the module
// handles, each with its parameter types and what it does. The table makes
// the checks every module makes in the same order (the count, then every
// argument fetched, then the type names; untranslated messages), answers an
// action the module does not handle, and lets no exception out.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "frame/InterfaceCallDoc.h"

class CWnd;

// The checked arguments of one call, in call order.
class CommandArgs {
public:
    explicit CommandArgs(std::vector<std::int64_t> values) : m_values(std::move(values)) {}

    std::int64_t Value(std::size_t index) const { return m_values.at(index); }
    // A document handle ("int").
    QVDOMHANDLE Document(std::size_t index) const { return m_values.at(index); }
    // A host object that travels as its address ("CWnd*", "CString*", "vecExportToStruct*").
    template <class T>
    T* Pointer(std::size_t index) const {
        return reinterpret_cast<T*>(static_cast<std::uintptr_t>(m_values.at(index)));
    }
    // The window when its run-time class name is exactly the module's main
    // dialog's, else null. The window's class is the module's to know (Wnd
    // is complete where a module asks for its dialog): the frame passes
    // windows on without looking at them.
    template <class Dlg, class Wnd = CWnd>
    Dlg* MainDialog(std::size_t index, std::string_view className) const {
        Wnd* wnd = Pointer<Wnd>(index);
        if (!wnd || className != wnd->GetRuntimeClass()->m_lpszClassName) return nullptr;
        return static_cast<Dlg*>(wnd);
    }

private:
    std::vector<std::int64_t> m_values;
};

// One command a module handles. With firstTypeOnly only the first type name
// is compared ("CanExportTo"); the count is always checked.
struct ModuleCommand {
    std::string action;
    std::vector<std::string> types;
    std::function<std::int64_t(const CommandArgs&)> run;
    bool firstTypeOnly = false;
};

class ModuleCommandTable {
public:
    ModuleCommandTable(std::initializer_list<ModuleCommand> commands);

    // The body of interfaceFunc: the command the call document names, its
    // arguments checked, its result. A wrong count or type name gives its
    // message and 0; an action the table does not hold 0, with its message
    // when the caller asked for it; an exception 0.
    std::int64_t Dispatch(std::int64_t callDoc) const noexcept;
    // Whether the action (compared exactly) is one of the table's.
    bool Handles(std::string_view action) const;
    const std::vector<ModuleCommand>& Commands() const { return m_commands; }

private:
    std::vector<ModuleCommand> m_commands;
};

// Commands several modules answer alike.
// "RegisterShowRtfTip": stores the host's tip routine in the slot; 1.
ModuleCommand RegisterShowRtfTipCommand(TYPE_SHOWRTFTIP& slot);
// "CanExportTo": the host's list emptied, then filled with the targets; 1.
ModuleCommand CanExportToCommand(vecExportToStruct targets);
// "Export" of a module that exports nothing: the message, 0.
ModuleCommand ExportRefusedCommand(std::function<std::string()> message);
// "Export" of a module with targets: the source document, the target's
// program code and module name and the path handed to the conversion, whose
// answer is the result; FALSE when a text is missing.
using ExportConversion = std::function<BOOL(QVDOMHANDLE source, const std::string& program,
                                            const std::string& module, const std::string& path)>;
ModuleCommand ExportCommand(ExportConversion convert);
// The message a module shows for "Export" when it exports nothing (untranslated).
inline constexpr const char* kExportNotSupported =
    "Export wird von diesem Modul in der vorliegenden Version nicht unterstützt.";
