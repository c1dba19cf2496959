/*
 * Carries a program record's calls into its module and answers questions about the record itself.
 * Each command method packs its arguments into a call document, pointers as integers, and hands it
 * to CallInterface, which finds the routine in the host or in a library, runs it and closes the
 * document. The library handle stays in the record between calls. The remaining methods check for
 * the program's files, choose its displayed names and write a plug-in description.
 */
#include "frame/CProgInfo.h"

#include <cerrno>
#include <cstdlib>

#include "frame/CProgDB.h"
#include "frame/CRegSettings.h"
#include "lingora/lingora.h"
#include "system/CFileSystem.h"
#include "system/Folders.h"
#include "system/FormatText.h"
#include "system/UserDialogue.h"
#include "winsys/module.h"
#include "winsys/paths.h"

namespace {

// The library name is filled in after translation, so a translated text has to keep its %s.
void showProgDBMessage(const char* german, const std::string& library) {
    const std::string text = LINGORA_Translate("QVI Eingabe", "kostra_i_common", "ProgDB", german);
    ScreenDialogue().Tell(FormatTextV(text, library));
}

// Going through uintptr_t keeps the address unsigned while it is widened to 64 bits.
std::int64_t toInt(const void* p) { return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(p)); }

}  // namespace

// Accepts up to 16 hexadecimal digits, with or without "0x": "0x1A2B" and "1A2B" give the same
// address. The prefix is removed only if something follows it, so a bare "0x" fails at the letter
// x. A value of zero also comes back as null.
const void* ParseHostRoutineAddress(const std::string& text) {
    std::string t = text;
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) t = t.substr(2);
    if (t.empty() || t.size() > 16) return nullptr;
    // strtoull alone would accept leading blanks, a sign or trailing text. The cast is needed
    // because isxdigit is undefined for negative char values.
    for (char c : t)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return nullptr;
    // strtoull sets errno on overflow but does not clear it on success, so an old value has to be
    // removed first.
    errno = 0;
    const unsigned long long v = std::strtoull(t.c_str(), nullptr, 16);
    if (errno) return nullptr;
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(v));
}

// Takes over the call document: the caller must not use or close it afterwards. A module may
// return 0 itself, so 0 alone does not prove a failure.
std::int64_t CProgInfo::CallInterface(QVDOMHANDLE doc) {
    std::int64_t result = 0;
    // Cleared first so that a failed call does not leave the command of an earlier one.
    lastUnknownCommand.clear();
    // The module marks a command it does not handle in the call document.
    const auto noteUnknown = [this, doc] {
        // Reads the mark from the document, so it has to run after the routine and before
        // QVDOM_CloseDoc.
        if (InterfaceCommandNotHandled(doc)) lastUnknownCommand = GetInterfaceAction(doc);
    };
    if (DLLName == kHostProgramName) {
        // A routine of the host program, named by its address. Only an address
        // the host registered is called; any other text calls nothing.
        const void* address = ParseHostRoutineAddress(ProcName);
        if (address && win::IsHostRoutine(address)) {
            auto routine = reinterpret_cast<INTERFACEFUNC>(const_cast<void*>(address));
            result = routine(doc);
            noteUnknown();
        } else {
            showProgDBMessage("Interface im Modul %s nicht gefunden", DLLName);
        }
        QVDOM_CloseDoc(doc);
        return result;
    }
    if (!hModule) {
        // The handle is kept for later calls and not released here. After a failed load it stays
        // null, so the next call tries again.
        hModule = LoadLibrary(DLLName);
        if (!hModule) {
            showProgDBMessage("Modul %s nicht gefunden", DLLName);
            QVDOM_CloseDoc(doc);
            return 0;
        }
    }
    // Looked up on each call, so a changed ProcName takes effect at once, even with the library
    // already loaded.
    pInterfaceFunc = reinterpret_cast<INTERFACEFUNC>(GetProcAddress(hModule, ProcName));
    if (!pInterfaceFunc) {
        showProgDBMessage("Interface im Modul %s nicht gefunden", DLLName);
        QVDOM_CloseDoc(doc);
        return 0;
    }
    result = pInterfaceFunc(doc);
    noteUnknown();
    QVDOM_CloseDoc(doc);
    return result;
}

// The message travels as an address, so it must stay valid until the call returns. The same holds
// for the pointers in the methods below.
std::int64_t CProgInfo::PreTranslateMessage(MSG* msg) {
    const QVDOMHANDLE doc = CreateInterfaceDoc("PreTranslateMessage", warnNotImplemented ? 1 : 0);
    AddInterfaceParam(doc, "MSG*", toInt(msg));
    return CallInterface(doc);
}

std::int64_t CProgInfo::CreateInputDlg(CWnd* parent) {
    const QVDOMHANDLE doc = CreateInterfaceDoc("CreateInputDlg", warnNotImplemented ? 1 : 0);
    AddInterfaceParam(doc, "CWnd*", toInt(parent));
    return CallInterface(doc);
}

// Always passes 0 for the warning, so an unhandled command shows only in lastUnknownCommand. The
// value of flag is passed, not its address.
std::int64_t CProgInfo::CreatePreviewDlg(CWnd* parent, CWnd* mainDlg, BOOL& flag) {
    const QVDOMHANDLE doc = CreateInterfaceDoc("CreatePreviewDlg", 0);
    AddInterfaceParam(doc, "CWnd*", toInt(parent));
    AddInterfaceParam(doc, "CWnd*", toInt(mainDlg));
    AddInterfaceParam(doc, "BOOL", flag);
    return CallInterface(doc);
}

// CallInterface closes only the call document; positionDoc remains open and with the caller.
std::int64_t CProgInfo::SetData(CWnd* mainDlg, QVDOMHANDLE positionDoc) {
    const QVDOMHANDLE doc = CreateInterfaceDoc("SetData", warnNotImplemented ? 1 : 0);
    AddInterfaceParam(doc, "CWnd*", toInt(mainDlg));
    AddInterfaceParam(doc, "int", positionDoc);
    return CallInterface(doc);
}

std::int64_t CProgInfo::GetData(CWnd* mainDlg, QVDOMHANDLE positionDoc) {
    const QVDOMHANDLE doc = CreateInterfaceDoc("GetData", warnNotImplemented ? 1 : 0);
    AddInterfaceParam(doc, "CWnd*", toInt(mainDlg));
    AddInterfaceParam(doc, "int", positionDoc);
    return CallInterface(doc);
}

std::int64_t CProgInfo::CreateEmptyDoc(CWnd* mainDlg) {
    const QVDOMHANDLE doc = CreateInterfaceDoc("CreateEmptyDoc", warnNotImplemented ? 1 : 0);
    AddInterfaceParam(doc, "CWnd*", toInt(mainDlg));
    return CallInterface(doc);
}

// Passes 0 whatever warnNotImplemented says, so a calculation is not interrupted by a box about a
// missing command.
std::int64_t CProgInfo::SilentCalc(QVDOMHANDLE positionDoc) {
    const QVDOMHANDLE doc = CreateInterfaceDoc("SilentCalc", 0);
    AddInterfaceParam(doc, "int", positionDoc);
    return CallInterface(doc);
}

// The parameter is labelled "CString*", but the address is that of a std::string.
std::int64_t CProgInfo::Annotation(CWnd* mainDlg, std::string* text, BOOL intoModule) {
    const QVDOMHANDLE doc = CreateInterfaceDoc("Annotation", warnNotImplemented ? 1 : 0);
    AddInterfaceParam(doc, "CWnd*", toInt(mainDlg));
    AddInterfaceParam(doc, "CString*", toInt(text));
    AddInterfaceParam(doc, "BOOL", intoModule);
    return CallInterface(doc);
}

std::int64_t CProgInfo::PosAnnotation(CWnd* mainDlg, std::string* text, BOOL intoModule) {
    const QVDOMHANDLE doc = CreateInterfaceDoc("PosAnnotation", warnNotImplemented ? 1 : 0);
    AddInterfaceParam(doc, "CWnd*", toInt(mainDlg));
    AddInterfaceParam(doc, "CString*", toInt(text));
    AddInterfaceParam(doc, "BOOL", intoModule);
    return CallInterface(doc);
}

std::int64_t CProgInfo::RegisterShowRtfTip(TYPE_SHOWRTFTIP showTip) {
    const QVDOMHANDLE doc = CreateInterfaceDoc("RegisterShowRtfTip", warnNotImplemented ? 1 : 0);
    AddInterfaceParam(doc, "TYPE_SHOWRTFTIP", toInt(reinterpret_cast<const void*>(showTip)));
    return CallInterface(doc);
}

std::int64_t CProgInfo::CanExportTo(vecExportToStruct* targets, std::string* text) {
    const QVDOMHANDLE doc = CreateInterfaceDoc("CanExportTo", warnNotImplemented ? 1 : 0);
    AddInterfaceParam(doc, "vecExportToStruct*", toInt(targets));
    AddInterfaceParam(doc, "CString*", toInt(text));
    return CallInterface(doc);
}

// Both "CString*" and the order matter here: the three strings carry the same label, so only their
// sequence tells them apart.
std::int64_t CProgInfo::Export(QVDOMHANDLE positionDoc, std::string* progCode, std::string* moduleName,
                               std::string* targetFile) {
    const QVDOMHANDLE doc = CreateInterfaceDoc("Export", warnNotImplemented ? 1 : 0);
    AddInterfaceParam(doc, "int", positionDoc);
    AddInterfaceParam(doc, "CString*", toInt(progCode));
    AddInterfaceParam(doc, "CString*", toInt(moduleName));
    AddInterfaceParam(doc, "CString*", toInt(targetFile));
    return CallInterface(doc);
}

// What is looked for depends on progType, so that must be set first, together with the name the
// case uses.
BOOL CProgInfo::IsInstalled() const {
    std::string base = GetHostExeFolder();
    // Adds a separator only if one is missing, as file names are appended directly below.
    if (base.empty() || !win::IsPathSeparator(base.back())) base += win::kPathSeparator;
    switch (progType) {
        case 0:
            // Library names are Windows names ("X.dll"); the loader's look-up
            // finds the library that stands for them here. A bare name is
            // also looked for where the loader looks: on the module path.
            if (DLLName.empty() || !win::FindLibraryFile(base + DLLName).empty()) return TRUE;
            // A name containing a slash or backslash is not tried again, since it already names a
            // place relative to the host folder.
            return DLLName.find_first_of("/\\") == std::string::npos && !win::FindLibraryFile(DLLName).empty();
        case 2:
            return CFileSystem().FileExists(base + MapClassicProgramCode(shortProgName) + ".EXE");
        case 6: {
            // Besides giving the answer, this makes reading the first character below valid.
            if (plugInExe.empty()) return FALSE;
            // A drive path ("C:\...") or, on this machine, a path from the root
            // is taken as it stands; anything else lies below the host's folder.
            const bool absolute = (plugInExe.size() > 1 && plugInExe[1] == ':') || win::IsPathSeparator(plugInExe[0]);
            return CFileSystem().FileExists(absolute ? plugInExe : base + plugInExe);
        }
        // Other types have no file to check and count as present.
        default:
            return TRUE;
    }
}

// The setting is read on each call, so a change shows without reloading the records.
std::string CProgInfo::GetProgGroup() const {
    int useNew = 0;
    g_RegSettings.GetRegInt("", "bProgGroupNew", useNew, 0);
    return useNew && !progGroupNew.empty() ? progGroupNew : progGroup;
}

std::string CProgInfo::GetDisplayName() const {
    std::string name;
    // The order of the tests matters. "WOLM" is kept out of the classic and module forms and ends
    // as "QV-WOLM"; "_HV-Balken" becomes "HV-Balken"; "ROVA" with module "B1" becomes
    // "QV-ROVA/B1".
    if (shortModuleName == "classic" && shortProgName != "WOLM")
        name = "QV-" + shortProgName + " Classic";
    else if (!shortProgName.empty() && shortProgName[0] == '_')
        name = shortProgName.substr(1);
    else if (!shortModuleName.empty() && shortProgName != "WOLM")
        name = "QV-" + shortProgName + "/" + shortModuleName;
    else
        name = "QV-" + shortProgName;
    // Compares the finished name, so a module counts: "QV-HUKT/HAND" is replaced, "HUKT" with
    // another module is not.
    for (const char* free : {"QV-MIRSKO", "QV-YELT", "QV-PELDUX", "QV-HUKT", "QV-HUKT/HAND"})
        if (name == free) return "QV-KOSTRA";
    return name;
}

// Returns silently for other program types or when the template does not open. What is not set
// here, such as the program type, is left as the template has it.
void CProgInfo::WritePlugInFile(const std::string& fileName) const {
    if (progType != 6) return;
    const std::string folder = win::JoinPath(GetProgramRootFolder(), "pi");
    const QVDOMHANDLE doc = QVDOM_OpenDoc(win::JoinPath(folder, "Plugin_pi.vor"));
    if (!doc) return;
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    QVDOM_SetString(root, "shortProgName", shortProgName);
    QVDOM_SetString(root, "progName", progName);
    QVDOM_SetString(root, "progGroup", progGroup);
    QVDOM_SetString(root, "progGroupNew", progGroupNew);
    QVDOM_SetString(root, "materialGroup", materialGroup);
    QVDOM_SetInt(root, "bUserPlugIn", 1);
    const QVDOMHANDLE iface = QVDOM_FindFirstChild(root, "interface");
    QVDOM_SetString(iface, "plugInExe", plugInExe);
    QVDOM_SetString(iface, "plugInExt", plugInExt);
    QVDOM_SetString(iface, "plugInTemplate", plugInTemplate);
    // Saved under the given name, so the template serves again unless fileName is its own name.
    QVDOM_SaveDocAs(doc, win::JoinPath(folder, fileName));
    QVDOM_CloseDoc(doc);
}
