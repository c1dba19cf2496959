#pragma once
// One program record of the program database: the names of a program and its
// module, the libraries and routines that calculate and output its
// positions, and the caller side of the module's interfaceFunc.
#include <cstdint>
#include <string>
#include <vector>

#include "frame/InterfaceCallDoc.h"
#include "winsys/windef.h"

class CWnd;
struct MSG;

class CProgInfo {
public:
    std::string shortProgName;
    std::string progName;
    std::string progNameText;
    std::string shortModuleName;
    std::string moduleName;
    std::string progGroup;
    std::string progGroupNew;
    std::string progGroupNet;
    std::string materialGroup;
    std::string defaultTemplate;
    std::string plugInExt;
    std::string plugInExe;
    std::string plugInTemplate;
    std::string projectPath;
    std::string versionDoc;
    std::vector<std::string> fileMasks{"%s.rtf"};
    std::vector<std::string> contextMenuTexts;
    std::vector<std::string> contextMenuCommands;
    std::string calcDLLName;
    std::string calcProcName;
    std::string rtfDLLName;
    std::string rtfProcName;
    std::string DLLName;   // library of interfaceFunc, or the host program's file name
    std::string ProcName;  // routine name, or a host routine's address as hexadecimal text
    int iconId = 0;
    int progType = 0;
    int bNeverDeleteWnds = 0;
    int bInvisiblePos = 0;
    int bModularisieren = 0;
    int bUserPlugIn = 0;
    int bNoQuotation = 0;
    int bIncSubDir = 0;
    int bOnlyForUpdate = 0;
    double progVersion = 0.01;
    std::int64_t fileTime = 0;
    CWnd* pInputWnd = nullptr;
    CWnd* pPreviewWnd = nullptr;
    HMODULE hModule = nullptr;
    INTERFACEFUNC pInterfaceFunc = nullptr;

    // Whether the program's files are present: the interface library (or
    // none) beside the host program, an older program's executable, a
    // plug-in's executable.
    BOOL IsInstalled() const;
    // The newer program group when the setting "bProgGroupNew" asks for it
    // and there is one; otherwise progGroup.
    std::string GetProgGroup() const;
    // The name shown for the program: "QV-ROVA/B1", "QV-ROVA Classic", "QV-KOSTRA" ...
    std::string GetDisplayName() const;
    // Writes a user plug-in description (plug-in programs only) from the
    // template "pi/Plugin_pi.vor" below the program root into a file of that
    // folder.
    void WritePlugInFile(const std::string& fileName) const;

    // Binds the module routine and calls it with the document; closes the
    // document on every path. 0 on failure, after a message box. Notes in
    // lastUnknownCommand the command the module said it does not handle.
    std::int64_t CallInterface(QVDOMHANDLE doc);

    // Whether the commands below ask the module to say in a box that it does
    // not handle them ("Funktion '%s' nicht implementiert!"); a caller with
    // a person at the screen turns it off and reads lastUnknownCommand.
    bool warnNotImplemented = true;
    // The command of the last call the module did not handle; empty when it
    // handled it.
    std::string lastUnknownCommand;

    // One call per command; each builds its call document and returns the
    // module's result.
    std::int64_t PreTranslateMessage(MSG* msg);
    std::int64_t CreateInputDlg(CWnd* parent);
    std::int64_t CreatePreviewDlg(CWnd* parent, CWnd* mainDlg, BOOL& flag);
    std::int64_t SetData(CWnd* mainDlg, QVDOMHANDLE positionDoc);
    std::int64_t GetData(CWnd* mainDlg, QVDOMHANDLE positionDoc);
    std::int64_t CreateEmptyDoc(CWnd* mainDlg);
    std::int64_t SilentCalc(QVDOMHANDLE positionDoc);
    std::int64_t Annotation(CWnd* mainDlg, std::string* text, BOOL intoModule);
    std::int64_t PosAnnotation(CWnd* mainDlg, std::string* text, BOOL intoModule);
    std::int64_t RegisterShowRtfTip(TYPE_SHOWRTFTIP showTip);
    std::int64_t CanExportTo(vecExportToStruct* targets, std::string* text);
    std::int64_t Export(QVDOMHANDLE positionDoc, std::string* progCode, std::string* moduleName,
                        std::string* targetFile);
};

// The host program's file name in program records: a record naming it holds
// the address of a routine the host registered (win::RegisterHostRoutine).
inline constexpr const char* kHostProgramName = "kostra2005.exe";

// Address of a host routine written as hexadecimal text; null for text that is
// not a whole hexadecimal number.
const void* ParseHostRoutineAddress(const std::string& text);
