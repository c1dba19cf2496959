// kostra: the stand-in host. It loads module libraries by name and drives
// them through the caller side of the command protocol, as the desktop host
// would, and prints the message boxes the modules show.
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "basedata/CBaseData.h"
#include "system/CCurrentDirGuard.h"
#include "frame/CPosConverter.h"
#include "frame/CProgDB.h"
#include "frame/CProgInfo.h"
#include "helpers/NormCode.h"
#include "qvdom/qvdom.h"
#include "win/CWnd.h"
#include "win/msgbox.h"
#include "win/paths.h"

namespace {

const char kUsage[] =
    "usage: kostra calc POSITION\n"
    "       kostra new PROGRAM MODULE FILE\n"
    "       kostra info FILE\n"
    "       kostra call LIBRARY COMMAND [TYPE=VALUE ...] [-- COMMAND [TYPE=VALUE ...]] ...\n"
    "       kostra --help\n"
    "\n"
    "calc   calculates the position FILE without dialogs (\"SilentCalc\" of the module\n"
    "       its program record names), writes the report next to it and saves it.\n"
    "       Values it takes over from other positions are read from the positions\n"
    "       in its folder.\n"
    "       The position is saved only when the calculation left a result.\n"
    "new    creates an empty position of PROGRAM/MODULE (\"CreateEmptyDoc\") in FILE.\n"
    "info   tells which program a position file belongs to and shows its header.\n"
    "       Programs and modules come from the program records (*.pi) in the folder\n"
    "       pi of the installation root ($KOSTRA_ROOT, default: the bundled data/).\n"
    "call   loads LIBRARY (\"DlgRova.dll\", \"DlgRova\" or a path to the .so) and sends\n"
    "       each COMMAND to its interfaceFunc in turn, printing every result.\n"
    "       COMMAND is an action such as CreateInputDlg, CreateEmptyDoc, SetData,\n"
    "       GetData, SilentCalc, Annotation, CanExportTo, or the host's own\n"
    "       'save %N FILE', which saves the document that command N returned.\n"
    "       Arguments are TYPE=VALUE, TYPE being the type name the module expects\n"
    "       (\"CWnd*\", \"int\", \"BOOL\", \"CString*\", \"vecExportToStruct*\", ...).\n"
    "       VALUE is one of:\n"
    "         a number            passed as it stands\n"
    "         window              the host window modules put their dialogs into\n"
    "         %N                  the result of command N (1 = the first)\n"
    "         @FILE               the position document FILE, opened for the call\n"
    "         text:WORDS          a host string holding WORDS (printed after the call)\n"
    "         list                an empty host list of export targets (printed after)\n"
    "       Message boxes are printed and answered with their default button.\n";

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
    std::vector<std::int64_t> results;
    std::vector<QVDOMHANDLE> documents;          // opened or created; closed at the end
    std::vector<CWnd*> dialogs;                  // created by the module; the host deletes them
    std::vector<std::unique_ptr<std::string>> strings;
    std::vector<std::unique_ptr<vecExportToStruct>> lists;

    ~Session() {
        for (CWnd* w : dialogs) {
            w->DestroyWindow();
            delete w;
        }
        for (QVDOMHANDLE d : documents) QVDOM_CloseDoc(d);
    }
};

struct Printable {
    std::string* text = nullptr;
    vecExportToStruct* list = nullptr;
};

bool parseValue(Session& s, const std::string& value, std::int64_t& out, Printable& print) {
    if (value == "window") {
        out = address(&s.window);
        return true;
    }
    if (value == "list") {
        s.lists.push_back(std::make_unique<vecExportToStruct>());
        print.list = s.lists.back().get();
        out = address(print.list);
        return true;
    }
    if (value.rfind("text:", 0) == 0) {
        s.strings.push_back(std::make_unique<std::string>(value.substr(5)));
        print.text = s.strings.back().get();
        out = address(print.text);
        return true;
    }
    if (!value.empty() && value[0] == '%') {
        const long n = std::strtol(value.c_str() + 1, nullptr, 10);
        if (n < 1 || n > static_cast<long>(s.results.size())) {
            std::fprintf(stderr, "kostra: %s names no earlier command\n", value.c_str());
            return false;
        }
        out = s.results[static_cast<std::size_t>(n - 1)];
        return true;
    }
    if (!value.empty() && value[0] == '@') {
        const QVDOMHANDLE d = QVDOM_OpenDoc(value.substr(1));
        if (!d) {
            std::fprintf(stderr, "kostra: cannot open %s as a position document\n", value.c_str() + 1);
            return false;
        }
        s.documents.push_back(d);
        out = d;
        return true;
    }
    char* end = nullptr;
    out = std::strtoll(value.c_str(), &end, 0);
    if (value.empty() || *end) {
        std::fprintf(stderr, "kostra: cannot read the value '%s'\n", value.c_str());
        return false;
    }
    return true;
}

// Sends one command through the record's caller side; the twelve commands of
// the protocol go through their own wrappers.
std::int64_t send(CProgInfo& info, const std::string& action, const std::vector<std::string>& types,
                  const std::vector<std::int64_t>& values) {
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

int runCall(int argc, char** argv) {
    if (argc < 4) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    CProgInfo info;
    info.DLLName = argv[2];
    info.ProcName = "interfaceFunc";

    Session s;
    s.window.CreateWnd(nullptr, 0, CRect(0, 0, 1024, 768), "kostra", WS_VISIBLE);

    std::vector<std::vector<std::string>> commands(1);
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            commands.emplace_back();
        else
            commands.back().push_back(argv[i]);
    }
    for (const auto& cmd : commands) {
        if (cmd.empty()) {
            std::fputs("kostra: empty command\n", stderr);
            return 2;
        }
        const std::string& action = cmd[0];
        if (action == "save") {
            std::int64_t doc = 0;
            Printable unused;
            if (cmd.size() != 3 || !parseValue(s, cmd[1], doc, unused)) {
                std::fputs("kostra: save needs a document and a file: save %N FILE\n", stderr);
                return 2;
            }
            const int ok = QVDOM_SaveDocAs(doc, cmd[2]);
            std::printf("save %s -> %s\n", cmd[2].c_str(), ok ? "written" : "FAILED");
            if (!ok) return 1;
            s.results.push_back(ok);
            continue;
        }
        std::vector<std::string> types;
        std::vector<std::int64_t> values;
        std::vector<Printable> printables;
        for (std::size_t i = 1; i < cmd.size(); ++i) {
            const std::size_t eq = cmd[i].find('=');
            if (eq == std::string::npos || eq == 0) {
                std::fprintf(stderr, "kostra: argument '%s' is not TYPE=VALUE\n", cmd[i].c_str());
                return 2;
            }
            std::int64_t v = 0;
            Printable p;
            if (!parseValue(s, cmd[i].substr(eq + 1), v, p)) return 2;
            types.push_back(cmd[i].substr(0, eq));
            values.push_back(v);
            printables.push_back(p);
        }
        const std::int64_t result = send(info, action, types, values);
        s.results.push_back(result);
        const bool pointer = action == "CreateInputDlg" || action == "CreatePreviewDlg";
        std::printf("%s -> %s\n", action.c_str(), pointer ? hex(result).c_str() : std::to_string(result).c_str());
        if (pointer && result) s.dialogs.push_back(reinterpret_cast<CWnd*>(static_cast<std::uintptr_t>(result)));
        if (action == "CreateEmptyDoc" && result) s.documents.push_back(result);
        for (const Printable& p : printables) {
            if (p.text) std::printf("  text: %s\n", p.text->c_str());
            if (p.list)
                for (const auto& [prog, module] : *p.list) std::printf("  target: %s %s\n", prog.c_str(), module.c_str());
        }
    }
    return 0;
}

// The module of a position: by its program record; says why when there is none.
CProgInfo* programOf(const std::string& path) {
    CProgInfo* info = g_ProgDB.GetProgramOfFile(path);
    if (!info) {
        std::string prog, module;
        ReadPositionHeader(path, prog, module, nullptr);
        if (prog.empty())
            std::fprintf(stderr, "kostra: %s is no position file of a known program\n", path.c_str());
        else
            std::fprintf(stderr, "kostra: no program record for %s/%s\n", prog.c_str(), module.c_str());
    }
    return info;
}

int runCalc(const std::string& path) {
    const QVDOMHANDLE doc = QVDOM_OpenDoc(path);
    if (!doc) {
        std::fprintf(stderr, "kostra: cannot open %s as a position document\n", path.c_str());
        return 1;
    }
    CProgInfo* info = programOf(path);
    if (!info) {
        QVDOM_CloseDoc(doc);
        return 1;
    }
    std::int64_t answer = 0;
    {
        // The positions of a project find one another in the current directory.
        const CCurrentDirGuard guard;
        std::error_code ec;
        std::filesystem::current_path(
            std::filesystem::path(win::ToNativePath(QVDOM_GetCompleteFileName(doc))).parent_path(), ec);
        answer = info->SilentCalc(doc);
    }
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    QVDOMHANDLE result = QVDOM_FindFirstChild(root, "result");
    if (!result) result = QVDOM_FindFirstChild(root, "results");
    int rc = 0;
    if (!result && answer == 0) {
        // Nothing was calculated: the position stays as it was on disk.
        std::fprintf(stderr, "kostra: %s was not calculated; the file is unchanged\n", path.c_str());
        rc = 1;
    } else {
        // A module may keep its results to itself: then the frame's answer counts.
        const bool aborted = result && QVDOM_GetInt(result, "abbruch") != 0;
        const std::string message = result ? QVDOM_GetString(result, "message") : std::string();
        std::printf("%s: %s%s%s\n", path.c_str(), aborted ? "abgebrochen" : "gerechnet",
                    message.empty() ? "" : " - ", message.c_str());
        if (!QVDOM_SaveDoc(doc)) {
            std::fprintf(stderr, "kostra: cannot save %s\n", path.c_str());
            rc = 1;
        }
        const std::string report = GetOutputDocumentName(QVDOM_GetCompleteFileName(doc));
        if (FILE* f = std::fopen(report.c_str(), "rb")) {
            std::fclose(f);
            std::printf("report: %s\n", report.c_str());
        }
        if (aborted) rc = 3;
    }
    QVDOM_CloseDoc(doc);
    return rc;
}

int runNew(const std::string& prog, const std::string& module, const std::string& path) {
    CProgInfo* info = g_ProgDB.GetProgram(prog, module);
    if (!info) {
        std::fprintf(stderr, "kostra: no program record for %s/%s\n", prog.c_str(), module.c_str());
        return 1;
    }
    CHostWnd window;
    window.CreateWnd(nullptr, 0, CRect(0, 0, 1024, 768), "kostra", WS_VISIBLE);
    auto* dlg = reinterpret_cast<CWnd*>(static_cast<std::uintptr_t>(info->CreateInputDlg(&window)));
    if (!dlg) {
        std::fprintf(stderr, "kostra: the module %s made no dialog\n", info->DLLName.c_str());
        return 1;
    }
    const QVDOMHANDLE doc = info->CreateEmptyDoc(dlg);
    int rc = 0;
    if (!doc || !QVDOM_SaveDocAs(doc, path)) {
        std::fprintf(stderr, "kostra: cannot write %s\n", path.c_str());
        rc = 1;
    } else {
        std::printf("%s: new position %s/%s\n", path.c_str(), prog.c_str(), module.c_str());
    }
    QVDOM_CloseDoc(doc);
    dlg->DestroyWindow();
    delete dlg;
    return rc;
}

int runInfo(const std::string& path) {
    CProgInfo* info = programOf(path);
    if (!info) return 1;
    std::printf("file:     %s\n", path.c_str());
    std::printf("program:  %s/%s (%s, %s)\n", info->shortProgName.c_str(), info->shortModuleName.c_str(),
                info->progName.c_str(), info->moduleName.c_str());
    std::printf("module:   %s\n", info->DLLName.c_str());
    const QVDOMHANDLE doc = QVDOM_OpenDoc(path);
    if (!doc) return 0;
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    const QVDOMHANDLE head = QVDOM_FindFirstChild(root, "info");
    std::printf("version:  %s\n", QVDOM_GetString(root, "version").c_str());
    if (head) {
        std::printf("norm:     %s\n", GetNormName(static_cast<int>(QVDOM_GetInt(head, "norm")), 0).c_str());
        for (const char* name : {"comment", "owner", "creationdate", "lastuser"}) {
            const std::string v = QVDOM_GetString(head, name);
            if (!v.empty()) std::printf("%-9s %s\n", (std::string(name) + ":").c_str(), v.c_str());
        }
    }
    const QVDOMHANDLE result = QVDOM_FindFirstChild(root, "result");
    std::printf("result:   %s\n", !result ? "none" : QVDOM_GetInt(result, "abbruch") ? "abgebrochen" : "gerechnet");
    QVDOM_CloseDoc(doc);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    win::SetMessageBoxSink([](const ShownMessageBox& box) {
        std::fprintf(stderr, "kostra: [%s] %s\n", box.caption.c_str(), box.text.c_str());
    });
    if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc >= 2 && std::strcmp(argv[1], "call") == 0) return runCall(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "calc") == 0) return runCalc(argv[2]);
    if (argc == 5 && std::strcmp(argv[1], "new") == 0) return runNew(argv[2], argv[3], argv[4]);
    if (argc == 3 && std::strcmp(argv[1], "info") == 0) return runInfo(argv[2]);
    std::fputs(kUsage, stderr);
    return 2;
}
