#include "frame/CProgInfo.h"

#include <cerrno>
#include <cstdlib>

#include "frame/FormatText.h"
#include "lingora/lingora.h"
#include "win/module.h"
#include "win/msgbox.h"

namespace {

void showProgDBMessage(const char* german, const std::string& library) {
    const std::string text = LINGORA_Translate("QVI Eingabe", "kostra_i_common", "ProgDB", german);
    AfxMessageBox(FormatTextV(text, library), MB_OK);
}

std::int64_t toInt(const void* p) { return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(p)); }

}  // namespace

const void* ParseHostRoutineAddress(const std::string& text) {
    std::string t = text;
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) t = t.substr(2);
    if (t.empty() || t.size() > 16) return nullptr;
    for (char c : t)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return nullptr;
    errno = 0;
    const unsigned long long v = std::strtoull(t.c_str(), nullptr, 16);
    if (errno) return nullptr;
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(v));
}

std::int64_t CProgInfo::CallInterface(QVDOMHANDLE doc) {
    std::int64_t result = 0;
    if (DLLName == kHostProgramName) {
        // A routine of the host program, named by its address. Only an address
        // the host registered is called; any other text calls nothing.
        const void* address = ParseHostRoutineAddress(ProcName);
        if (address && win::IsHostRoutine(address)) {
            auto routine = reinterpret_cast<INTERFACEFUNC>(const_cast<void*>(address));
            result = routine(doc);
        } else {
            showProgDBMessage("Interface im Modul %s nicht gefunden", DLLName);
        }
        QVDOM_CloseDoc(doc);
        return result;
    }
    if (!hModule) {
        hModule = LoadLibrary(DLLName);
        if (!hModule) {
            showProgDBMessage("Modul %s nicht gefunden", DLLName);
            QVDOM_CloseDoc(doc);
            return 0;
        }
    }
    pInterfaceFunc = reinterpret_cast<INTERFACEFUNC>(GetProcAddress(hModule, ProcName));
    if (!pInterfaceFunc) {
        showProgDBMessage("Interface im Modul %s nicht gefunden", DLLName);
        QVDOM_CloseDoc(doc);
        return 0;
    }
    result = pInterfaceFunc(doc);
    QVDOM_CloseDoc(doc);
    return result;
}

std::int64_t CProgInfo::PreTranslateMessage(MSG* msg) {
    const QVDOMHANDLE doc = CreateInterfaceDoc("PreTranslateMessage", 1);
    AddInterfaceParam(doc, "MSG*", toInt(msg));
    return CallInterface(doc);
}

std::int64_t CProgInfo::CreateInputDlg(CWnd* parent) {
    const QVDOMHANDLE doc = CreateInterfaceDoc("CreateInputDlg", 1);
    AddInterfaceParam(doc, "CWnd*", toInt(parent));
    return CallInterface(doc);
}

std::int64_t CProgInfo::CreatePreviewDlg(CWnd* parent, CWnd* mainDlg, BOOL& flag) {
    const QVDOMHANDLE doc = CreateInterfaceDoc("CreatePreviewDlg", 0);
    AddInterfaceParam(doc, "CWnd*", toInt(parent));
    AddInterfaceParam(doc, "CWnd*", toInt(mainDlg));
    AddInterfaceParam(doc, "BOOL", flag);
    return CallInterface(doc);
}

std::int64_t CProgInfo::SetData(CWnd* mainDlg, QVDOMHANDLE positionDoc) {
    const QVDOMHANDLE doc = CreateInterfaceDoc("SetData", 1);
    AddInterfaceParam(doc, "CWnd*", toInt(mainDlg));
    AddInterfaceParam(doc, "int", positionDoc);
    return CallInterface(doc);
}

std::int64_t CProgInfo::GetData(CWnd* mainDlg, QVDOMHANDLE positionDoc) {
    const QVDOMHANDLE doc = CreateInterfaceDoc("GetData", 1);
    AddInterfaceParam(doc, "CWnd*", toInt(mainDlg));
    AddInterfaceParam(doc, "int", positionDoc);
    return CallInterface(doc);
}

std::int64_t CProgInfo::CreateEmptyDoc(CWnd* mainDlg) {
    const QVDOMHANDLE doc = CreateInterfaceDoc("CreateEmptyDoc", 1);
    AddInterfaceParam(doc, "CWnd*", toInt(mainDlg));
    return CallInterface(doc);
}

std::int64_t CProgInfo::SilentCalc(QVDOMHANDLE positionDoc) {
    const QVDOMHANDLE doc = CreateInterfaceDoc("SilentCalc", 0);
    AddInterfaceParam(doc, "int", positionDoc);
    return CallInterface(doc);
}

std::int64_t CProgInfo::Annotation(CWnd* mainDlg, std::string* text, BOOL intoModule) {
    const QVDOMHANDLE doc = CreateInterfaceDoc("Annotation", 1);
    AddInterfaceParam(doc, "CWnd*", toInt(mainDlg));
    AddInterfaceParam(doc, "CString*", toInt(text));
    AddInterfaceParam(doc, "BOOL", intoModule);
    return CallInterface(doc);
}

std::int64_t CProgInfo::PosAnnotation(CWnd* mainDlg, std::string* text, BOOL intoModule) {
    const QVDOMHANDLE doc = CreateInterfaceDoc("PosAnnotation", 1);
    AddInterfaceParam(doc, "CWnd*", toInt(mainDlg));
    AddInterfaceParam(doc, "CString*", toInt(text));
    AddInterfaceParam(doc, "BOOL", intoModule);
    return CallInterface(doc);
}

std::int64_t CProgInfo::RegisterShowRtfTip(TYPE_SHOWRTFTIP showTip) {
    const QVDOMHANDLE doc = CreateInterfaceDoc("RegisterShowRtfTip", 1);
    AddInterfaceParam(doc, "TYPE_SHOWRTFTIP", toInt(reinterpret_cast<const void*>(showTip)));
    return CallInterface(doc);
}

std::int64_t CProgInfo::CanExportTo(vecExportToStruct* targets, std::string* text) {
    const QVDOMHANDLE doc = CreateInterfaceDoc("CanExportTo", 1);
    AddInterfaceParam(doc, "vecExportToStruct*", toInt(targets));
    AddInterfaceParam(doc, "CString*", toInt(text));
    return CallInterface(doc);
}

std::int64_t CProgInfo::Export(QVDOMHANDLE positionDoc, std::string* progCode, std::string* moduleName,
                               std::string* targetFile) {
    const QVDOMHANDLE doc = CreateInterfaceDoc("Export", 1);
    AddInterfaceParam(doc, "int", positionDoc);
    AddInterfaceParam(doc, "CString*", toInt(progCode));
    AddInterfaceParam(doc, "CString*", toInt(moduleName));
    AddInterfaceParam(doc, "CString*", toInt(targetFile));
    return CallInterface(doc);
}
