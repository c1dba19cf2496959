/*
 * Checks the documents that carry a call between host and module, and the two classes that make
 * such calls. A call document holds an action, a warning flag and numbered, typed arguments; the
 * module side checks count and types before it takes the values. CProgInfo and CCalcDLL reach a
 * routine through a library name plus a routine name, or through the host's name plus an address
 * in hex. The tests share the message box log, the host routine table and the count of open
 * documents, so they reset the log or compare with a count taken at the start.
 */
#include "frame/InterfaceCallDoc.h"

#include <gtest/gtest.h>

#include "frame/CCalcDLL.h"
#include "frame/CProgInfo.h"
#include "win/msgbox.h"
#include "winsys/module.h"

namespace {

// Owns the handle and closes it at the end of the scope, also when an ASSERT leaves the test
// early. A copy would close the same document twice.
struct Doc {
    explicit Doc(QVDOMHANDLE h) : h(h) {}
    ~Doc() { QVDOM_CloseDoc(h); }
    QVDOMHANDLE h;
};

}  // namespace

TEST(InterfaceCallDoc, CarriesActionFlagAndNumberedArguments) {
    Doc d(CreateInterfaceDoc("SetData", 1));
    ASSERT_NE(d.h, 0);
    // Only the part after the last slash is compared; without a slash rfind gives npos, and npos +
    // 1 is 0, which keeps the whole name.
    EXPECT_EQ(QVDOM_GetCompleteFileName(d.h).substr(QVDOM_GetCompleteFileName(d.h).rfind('/') + 1), "dummy");
    EXPECT_EQ(GetInterfaceAction(d.h), "SetData");
    EXPECT_EQ(GetInterfaceParamCount(d.h), 0);  // absent until the first argument
    const std::int64_t big = 0x7fff123456789abcLL;  // pointers keep all 64 bits
    AddInterfaceParam(d.h, "CWnd*", big);
    AddInterfaceParam(d.h, "int", 17);
    EXPECT_EQ(GetInterfaceParamCount(d.h), 2);
    std::string type;
    std::int64_t value = -1;
    GetInterfaceParam(d.h, 0, type, value);
    EXPECT_EQ(type, "CWnd*");
    EXPECT_EQ(value, big);
    GetInterfaceParam(d.h, 1, type, value);
    EXPECT_EQ(type, "int");
    EXPECT_EQ(value, 17);
    // Both variables get marker values first, because reading number 2 of two arguments (0 and 1)
    // must leave them as they were.
    type = "unchanged";
    value = -1;
    GetInterfaceParam(d.h, 2, type, value);
    EXPECT_EQ(type, "unchanged");
    EXPECT_EQ(value, -1);
    EXPECT_EQ(QVDOM_GetInt(QVDOM_GetRootElement(d.h), "NotImplementedWarning"), 1);
    // With the flag 0 the attribute is left out altogether, not stored as 0.
    Doc silent(CreateInterfaceDoc("SilentCalc", 0));
    EXPECT_EQ(QVDOM_HasAttr(QVDOM_GetRootElement(silent.h), "NotImplementedWarning"), 0);
}

TEST(InterfaceCallDoc, ArgumentsAreFoundByNumberNotByPlace) {
    Doc d(CreateInterfaceDoc("GetData", 1));
    const QVDOMHANDLE root = QVDOM_GetRootElement(d.h);
    // Number 1 is written first with value 101, number 0 second with 100. The expected {100, 101}
    // therefore follows "num", not the order of the elements.
    for (long num : {1L, 0L}) {
        const QVDOMHANDLE p = QVDOM_AddChildElement(root, "param");
        QVDOM_SetInt(p, "num", num);
        QVDOM_SetString(p, "type", num ? "int" : "CWnd*");
        QVDOM_SetInt(p, "value", 100 + num);
    }
    // These arguments bypass AddInterfaceParam, so the count has to be set by hand.
    QVDOM_SetInt(root, "numOfParams", 2);
    std::vector<std::int64_t> values;
    EXPECT_TRUE(CheckInterfaceParams(d.h, {"CWnd*", "int"}, values));
    EXPECT_EQ(values, (std::vector<std::int64_t>{100, 101}));
}

TEST(InterfaceCallDoc, ModuleChecksCountThenTypes) {
    win::test::ResetMessageBoxes();
    Doc d(CreateInterfaceDoc("CanExportTo", 1));
    AddInterfaceParam(d.h, "vecExportToStruct*", 1);
    AddInterfaceParam(d.h, "anything", 2);
    std::vector<std::int64_t> values;
    EXPECT_FALSE(CheckInterfaceParams(d.h, {"vecExportToStruct*"}, values));
    EXPECT_FALSE(CheckInterfaceParams(d.h, {"vecExportToStruct*", "CString*"}, values));
    // The last argument true limits the type check to the first argument: "anything" passes in
    // second place here, while a wrong first type below still fails.
    EXPECT_TRUE(CheckInterfaceParams(d.h, {"vecExportToStruct*", "CString*"}, values, true));
    Doc wrongFirst(CreateInterfaceDoc("CanExportTo", 1));
    AddInterfaceParam(wrongFirst.h, "CString*", 1);
    AddInterfaceParam(wrongFirst.h, "CString*", 2);
    EXPECT_FALSE(CheckInterfaceParams(wrongFirst.h, {"vecExportToStruct*", "CString*"}, values, true));
    const auto& log = win::test::MessageBoxLog();
    // Four checks ran before this one, and the one that succeeded showed no box.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].text, "Wrong number of parameters!");
    EXPECT_EQ(log[1].text, "Type mismatch!");
    EXPECT_EQ(log[2].text, "Type mismatch!");

    win::test::ResetMessageBoxes();
    Doc warn(CreateInterfaceDoc("Unbekannt", 1));
    // The answer is 0 with or without the warning; the document's flag decides only whether a box
    // appears.
    EXPECT_EQ(ReportNotImplemented(warn.h), 0);
    Doc quiet(CreateInterfaceDoc("CreatePreviewDlg", 0));
    EXPECT_EQ(ReportNotImplemented(quiet.h), 0);
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::test::MessageBoxLog()[0].text, "Funktion 'Unbekannt' nicht implementiert!");
}

namespace {
std::int64_t g_seenDoc = 0;
// Stands in for a routine of the host. It keeps the document handle it was given, so a call that
// never happened shows as 0.
std::int64_t hostRoutine(std::int64_t doc) {
    g_seenDoc = doc;
    return 77;
}
}  // namespace

TEST(CProgInfo, CallsOnlyHostRoutinesTheHostRegistered) {
    win::test::ResetMessageBoxes();
    g_seenDoc = 0;
    const int docs = QVDOM_OpenDocumentCount();
    CProgInfo info;
    info.DLLName = kHostProgramName;
    char address[32];
    // The address travels as hex text without a prefix, the form in which ProcName names a routine
    // of the host program.
    std::snprintf(address, sizeof address, "%llx",
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(&hostRoutine)));
    info.ProcName = address;
    EXPECT_EQ(info.SilentCalc(5), 0);  // not registered: never called
    EXPECT_EQ(g_seenDoc, 0);
    win::RegisterHostRoutine(reinterpret_cast<const void*>(&hostRoutine));
    EXPECT_EQ(info.SilentCalc(5), 77);
    EXPECT_NE(g_seenDoc, 0);
    info.ProcName = "not hex";
    EXPECT_EQ(info.SilentCalc(5), 0);
    // Three calls were made: one refused, one carried out, one with an unreadable address. None
    // may leave its document open.
    EXPECT_EQ(QVDOM_OpenDocumentCount(), docs);  // every call document closed
    EXPECT_EQ(ParseHostRoutineAddress("0x1A2b"), reinterpret_cast<const void*>(0x1a2b));
    // The whole text must be hex: "12g" gives null, not 0x12.
    EXPECT_EQ(ParseHostRoutineAddress("12g"), nullptr);
    EXPECT_EQ(ParseHostRoutineAddress(""), nullptr);
    // The host's table as it was before this test.
    win::test::ForgetHostRoutine(reinterpret_cast<const void*>(&hostRoutine));
}

TEST(CProgInfo, MissingLibraryOrRoutineIsReportedAndRetried) {
    win::test::ResetMessageBoxes();
    const int docs = QVDOM_OpenDocumentCount();
    CProgInfo info;
    info.DLLName = "NoSuchModule.dll";
    info.ProcName = "interfaceFunc";
    EXPECT_EQ(info.CreateEmptyDoc(nullptr), 0);
    EXPECT_EQ(info.hModule, nullptr);
    // The handle stayed null after the failure, so the second call looks for the library again and
    // reports it again, which makes two boxes.
    EXPECT_EQ(info.CreateEmptyDoc(nullptr), 0);  // tried again
    ASSERT_EQ(win::test::MessageBoxLog().size(), 2u);
    EXPECT_EQ(win::test::MessageBoxLog()[0].text, "Modul NoSuchModule.dll nicht gefunden");
    EXPECT_EQ(QVDOM_OpenDocumentCount(), docs);
}

namespace {
std::int64_t g_calcAnswer = 0;
// The answer is set from outside, so one registered routine can play both success and failure.
std::int64_t calcRoutine(std::int64_t, int) { return g_calcAnswer; }
}  // namespace

// A calculation routine's answer is passed on: 0 means it failed.
TEST(CCalcDLL, PassesTheRoutinesAnswerOn) {
    win::test::ResetMessageBoxes();
    win::RegisterHostRoutine(reinterpret_cast<const void*>(&calcRoutine));
    char address[32];
    std::snprintf(address, sizeof address, "%llx",
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(&calcRoutine)));
    CCalcDLL calc(kHostProgramName, address);
    ASSERT_TRUE(calc.HasRoutine());
    g_calcAnswer = 7;
    EXPECT_EQ(calc.Call(1, 0), CCalcDLL::CallResult::Done);
    EXPECT_EQ(calc.GetRoutineResult(), 7);
    g_calcAnswer = 0;
    EXPECT_EQ(calc.Call(1, 0), CCalcDLL::CallResult::Failed);
    EXPECT_EQ(calc.GetRoutineResult(), 0);
    // A routine that ran and answered 0 is reported through the result alone, without a box.
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
}
