// kostra call: commands sent straight to a library's interfaceFunc, as the
// desktop host would send them, with the host's own objects as arguments.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Commands.h"
#include "HostText.h"
#include "Installation.h"
#include "Positions.h"
#include "frame/CProgInfo.h"
#include "frame/CalcOutcome.h"
#include "qvdom/qvdom.h"
#include "win/CWnd.h"
#include "win/msgbox.h"
#include "winsys/module.h"

namespace host {

namespace {

// The value is cast to unsigned first because PRIx64 expects that, so a negative result prints as
// its 64-bit pattern: -1 becomes 0xffffffffffffffff. The longest output is 18 characters plus the
// terminator, well within the buffer.
std::string hex(std::int64_t v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "0x%" PRIx64, static_cast<std::uint64_t>(v));
    return buf;
}

std::int64_t address(const void* p) { return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(p)); }

class CHostWnd : public CWnd {};

// Objects the host owns for the length of one call sequence.
struct Session {
    CHostWnd window;
    // One entry per completed command, in order, "save" included. "%N" counts from 1 and reads
    // entry N-1, so a command that succeeds without adding an entry would shift the later
    // references.
    std::vector<std::int64_t> results;
    std::vector<QVDOMHANDLE> documents;          // opened or created; closed at the end
    std::vector<CWnd*> dialogs;                  // created by the module; the host deletes them
    // Strings and lists are held through unique_ptr because their addresses are handed out as
    // command arguments. The vector may move its elements when it grows, but the pointed-to
    // objects stay where they are.
    std::vector<std::unique_ptr<std::string>> strings;
    std::vector<std::unique_ptr<vecExportToStruct>> lists;
    std::vector<std::string> boxes;  // the texts of the message boxes shown, in order

    // Dialogs go before the documents, so no dialog outlives a document it was given. The host
    // window is a member and is destroyed after this body, so it is still there while the dialogs
    // are torn down.
    ~Session() {
        for (CWnd* w : dialogs) {
            w->DestroyWindow();
            delete w;
        }
        for (QVDOMHANDLE d : documents) QVDOM_CloseDoc(d);
    }
};

// Remembers which host object an argument pointed to, so that its contents can be shown after the
// call. Both pointers stay null for plain numbers, windows and documents; the session owns the
// objects.
struct Printable {
    std::string* text = nullptr;
    vecExportToStruct* list = nullptr;
};

enum class Parsed { Ok, WrongUsage, Failed };

// Turns the part after "TYP=" into the 64-bit number that is sent, trying the fixed words and
// prefixes before falling back to a number. Whatever it creates or opens is stored in the session,
// so it lives on after this command. On a result other than Ok the message has already been given,
// and the caller only has to pick the exit status.
Parsed parseValue(Session& s, const std::string& value, std::int64_t& out, Printable& print) {
    if (value == "window") {
        out = address(&s.window);
        return Parsed::Ok;
    }
    if (value == "list") {
        s.lists.push_back(std::make_unique<vecExportToStruct>());
        print.list = s.lists.back().get();
        out = address(print.list);
        return Parsed::Ok;
    }
    if (value.rfind("text:", 0) == 0) {
        s.strings.push_back(std::make_unique<std::string>(value.substr(5)));
        print.text = s.strings.back().get();
        out = address(print.text);
        return Parsed::Ok;
    }
    if (!value.empty() && value[0] == '%') {
        char* end = nullptr;
        const long n = std::strtol(value.c_str() + 1, &end, 10);
        // With two results so far, %1 and %2 are accepted; %0, %3 and %2x are refused. A bare "%"
        // converts to 0 and is refused by the lower bound. A command cannot name its own result,
        // because that is added only after the call.
        if (*end || n < 1 || n > static_cast<long>(s.results.size())) {
            WrongUsage(Format("'%s' nennt keinen früheren Befehl", value));
            return Parsed::WrongUsage;
        }
        out = s.results[static_cast<std::size_t>(n - 1)];
        return Parsed::Ok;
    }
    if (!value.empty() && value[0] == '@') {
        const QVDOMHANDLE d = QVDOM_OpenDoc(value.substr(1));
        if (!d) {
            Complain(NotReadable(value.substr(1)));
            return Parsed::Failed;
        }
        s.documents.push_back(d);
        out = d;
        return Parsed::Ok;
    }
    char* end = nullptr;
    // Base 0 lets the prefix choose the notation: "16" and "0x10" both give 16, and "010" gives 8.
    out = std::strtoll(value.c_str(), &end, 0);
    // The empty value needs its own test: strtoll stops at the terminator there, so *end alone
    // would let it through as 0.
    if (value.empty() || *end) {
        WrongUsage(Format("unbekannter Wert '%s'", value));
        return Parsed::WrongUsage;
    }
    return Parsed::Ok;
}

// Sends one command through the record's caller side; the commands of the
// protocol go through their own wrappers.
std::int64_t send(CProgInfo& info, const std::string& action, const std::vector<std::string>& types,
                  const std::vector<std::int64_t>& values) {
    // These casts undo address(). They are used only after the type list has matched, which also
    // guarantees that the index exists.
    auto wnd = [&](std::size_t i) { return reinterpret_cast<CWnd*>(static_cast<std::uintptr_t>(values[i])); };
    auto str = [&](std::size_t i) { return reinterpret_cast<std::string*>(static_cast<std::uintptr_t>(values[i])); };
    const std::vector<std::string> sig1{"CWnd*"}, sig2{"CWnd*", "int"}, sigAnn{"CWnd*", "CString*", "BOOL"};
    if (action == "CreateInputDlg" && types == sig1) return info.CreateInputDlg(wnd(0));
    if (action == "CreateEmptyDoc" && types == sig1) return info.CreateEmptyDoc(wnd(0));
    if (action == "SetData" && types == sig2) return info.SetData(wnd(0), values[1]);
    if (action == "GetData" && types == sig2) return info.GetData(wnd(0), values[1]);
    if (action == "SilentCalc" && types == std::vector<std::string>{"int"}) return info.SilentCalc(values[0]);
    if (action == "Annotation" && types == sigAnn) return info.Annotation(wnd(0), str(1), static_cast<BOOL>(values[2]));
    if (action == "PosAnnotation" && types == sigAnn)
        return info.PosAnnotation(wnd(0), str(1), static_cast<BOOL>(values[2]));
    if (action == "CanExportTo" && types.size() == 2 && types[0] == "vecExportToStruct*" && types[1] == "CString*")
        return info.CanExportTo(reinterpret_cast<vecExportToStruct*>(static_cast<std::uintptr_t>(values[0])), str(1));
    if (action == "CreatePreviewDlg" && types == std::vector<std::string>{"CWnd*", "CWnd*", "BOOL"}) {
        BOOL flag = static_cast<BOOL>(values[2]);
        return info.CreatePreviewDlg(wnd(0), wnd(1), flag);
    }
    // Anything else (other type names, other counts, unknown actions) is sent
    // as written, so that the module's own checks can be seen at work.
    const bool quiet = action == "CreatePreviewDlg" || action == "SilentCalc";
    const QVDOMHANDLE doc = CreateInterfaceDoc(action.c_str(), quiet ? 0 : 1);
    for (std::size_t i = 0; i < types.size(); ++i) AddInterfaceParam(doc, types[i].c_str(), values[i]);
    return info.CallInterface(doc);
}

// Whether the module did what the command asks: a command it does not handle
// (its message says so), a dialog it did not create, a position it did not
// calculate. kDone, or kFailed after the line naming why.
int judge(const Session& s, std::size_t boxesBefore, const std::string& action, std::int64_t result) {
    // The comparison is with the whole box text, so the wording here has to be the same as in the
    // module's box.
    const std::string notHandled = FormatTextV("Funktion '%s' nicht implementiert!", action);
    // Starts at the count taken before the call, so a box from an earlier command is not held
    // against this one.
    for (std::size_t i = boxesBefore; i < s.boxes.size(); ++i)
        if (s.boxes[i] == notHandled) {
            Complain(Format("das Modul kennt den Befehl %s nicht", action));
            return kFailed;
        }
    // Only the commands tested here are judged by their result. A 0 from another command, GetData
    // for instance, is printed and still counts as done.
    if ((action == "CreateInputDlg" || action == "CreatePreviewDlg") && !result) {
        Complain(Format("das Modul hat auf %s keinen Dialog angelegt", action));
        return kFailed;
    }
    if (action == "SilentCalc" && !ResultsBelongToInput(OutcomeOfSilentCalcAnswer(result))) {
        Complain(Format("das Modul hat die Position auf %s nicht gerechnet", action));
        return kFailed;
    }
    return kDone;
}

// After a call that reached no routine: why, from the loader. kDone when the
// routine was called.
int reachedTheModule(const CProgInfo& info) {
    // The library is tested before the routine, since without a loaded library there is no routine
    // either and the loader's error is the more useful answer.
    if (!info.hModule) {
        Complain(Format("die Bibliothek %s lässt sich nicht laden: %s", info.DLLName, win::LastLoadError()));
        return kFailed;
    }
    if (!info.pInterfaceFunc) {
        Complain(CheckLibrary(info.DLLName, info.ProcName, LibraryLookup::Loader).Sentence());
        return kFailed;
    }
    return kDone;
}

}  // namespace

int RunCall(const Arguments& args) {
    if (args.words.empty()) return WrongUsage(Text("call: BIBLIOTHEK fehlt"));
    if (args.words.size() < 2) return WrongUsage(Text("call: BEFEHL fehlt"));
    // Declared before the session and therefore destroyed after it, so the record still exists
    // while the session deletes the module's dialogs.
    CProgInfo info;
    info.DLLName = args.words[0];
    info.ProcName = "interfaceFunc";
    if (const LibraryState library = CheckLibrary(info.DLLName, info.ProcName, LibraryLookup::Loader);
        !library.Usable()) {
        Complain(library.Sentence());
        return kFailed;
    }

    Session s;
    s.window.CreateWnd(nullptr, 0, CRect(0, 0, 1024, 768), "kostra", WS_VISIBLE);
    // The boxes are printed as always, and kept, so that a command the module
    // does not handle can be told from one it answered.
    win::SetMessageBoxSink([&s](const ShownMessageBox& box) {
        PrintMessageBox(box);
        s.boxes.push_back(box.text);
    });

    // Starts with one empty command to collect the words before the first "--". "A x=1 -- B" gives
    // {A, x=1} and {B}; a leading, trailing or doubled "--" leaves an empty command.
    std::vector<std::vector<std::string>> commands(1);
    for (std::size_t i = 1; i < args.words.size(); ++i) {
        if (args.words[i] == "--")
            commands.emplace_back();
        else
            commands.back().push_back(args.words[i]);
    }
    // Checked for the whole line before anything is sent. The form of the arguments is checked
    // only when their command's turn comes, after the earlier ones have run.
    for (const auto& cmd : commands)
        if (cmd.empty()) return WrongUsage(Text("call: leerer Befehl zwischen '--'"));

    for (const auto& cmd : commands) {
        const std::string& action = cmd[0];
        // Carried out by the host itself; the module never sees this command.
        if (action == "save") {
            std::int64_t doc = 0;
            Printable unused;
            if (cmd.size() != 3) return WrongUsage(Text("save erwartet ein Dokument und eine Datei: save %N DATEI"));
            if (const Parsed p = parseValue(s, cmd[1], doc, unused); p != Parsed::Ok)
                return p == Parsed::WrongUsage ? kWrongUsage : kFailed;
            if (!QVDOM_SaveDocAs(doc, cmd[2])) {
                Complain(Format("%s kann nicht geschrieben werden", cmd[2]));
                return kFailed;
            }
            Say("save " + cmd[2] + " -> " + Text("geschrieben"));
            // Takes a place in the numbering like any other command, so a following "%N" counts
            // it.
            s.results.push_back(1);
            continue;
        }
        std::vector<std::string> types;
        std::vector<std::int64_t> values;
        std::vector<Printable> printables;
        for (std::size_t i = 1; i < cmd.size(); ++i) {
            // The first '=' separates type and value, so the value may contain more of them:
            // "CString*=text:a=b" gives the type "CString*" and the text "a=b". An empty type is
            // refused, an empty value is left to parseValue.
            const std::size_t eq = cmd[i].find('=');
            if (eq == std::string::npos || eq == 0)
                return WrongUsage(Format("das Argument '%s' hat nicht die Form TYP=WERT", cmd[i]));
            std::int64_t v = 0;
            Printable p;
            if (const Parsed r = parseValue(s, cmd[i].substr(eq + 1), v, p); r != Parsed::Ok)
                return r == Parsed::WrongUsage ? kWrongUsage : kFailed;
            types.push_back(cmd[i].substr(0, eq));
            values.push_back(v);
            printables.push_back(p);
        }
        const std::size_t boxesBefore = s.boxes.size();
        const std::int64_t result = send(info, action, types, values);
        // Has to come before the result is recorded or printed, because without a reached routine
        // the number is no answer from the module.
        if (const int rc = reachedTheModule(info); rc != kDone) return rc;
        s.results.push_back(result);
        const bool pointer = action == "CreateInputDlg" || action == "CreatePreviewDlg";
        Say(action + " -> " + (pointer ? hex(result) : std::to_string(result)));
        // Handed to the session before the verdict below, so the dialog is also released when the
        // sequence stops early.
        if (pointer && result) s.dialogs.push_back(reinterpret_cast<CWnd*>(static_cast<std::uintptr_t>(result)));
        if (action == "CreateEmptyDoc" && result) s.documents.push_back(result);
        // Read after the call, so what the module wrote into the texts and lists is what gets
        // printed.
        for (const Printable& p : printables) {
            if (p.text) Say("  " + Format("Text: %s", *p.text));
            if (p.list)
                for (const auto& [prog, module] : *p.list) Say("  " + Format("Ziel: %s %s", prog, module));
        }
        // Comes last so that the result and the arguments are shown even for a failed command. A
        // failure ends the sequence, and later commands are not sent.
        if (const int rc = judge(s, boxesBefore, action, result); rc != kDone) return rc;
    }
    return kDone;
}

}  // namespace host
