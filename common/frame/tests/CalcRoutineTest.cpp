// The shell of the calculation routines: what stands in the document and
// beside it after a body that calculated, stopped, failed or threw, and
// that a report is only ever put in place whole.
#include "frame/CalcRoutine.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "TempDir.h"
#include "frame/CRtfOutput.h"
#include "frame/CalcOutcome.h"
#include "draw/FileAnew.h"
#include "frame/ReportDraft.h"
#include "win/msgbox.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

namespace {

namespace fs = std::filesystem;

std::vector<std::string> boxes() {
    std::vector<std::string> texts;
    for (const auto& b : win::test::MessageBoxLog()) texts.push_back(b.text);
    return texts;
}

// A position beside an earlier report, with an earlier result.
struct Position {
    explicit Position(const TempDir& dir) : path(dir.file("pos.qvx")), report(dir.file("pos.rtf")) {
        doc = QVDOM_CreateDoc(path);
        QVDOM_SetString(QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "input"), "b", "0.3");
        const QVDOMHANDLE result = QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "result");
        QVDOM_SetString(result, "message", "früher");
        QVDOM_SetInt(QVDOM_AddChildElement(result, "Nachweis"), "nr", 1);
        dir.write("pos.rtf", "{\\rtf1 alt}");
    }
    ~Position() { QVDOM_CloseDoc(doc); }
    QVDOMHANDLE result() const { return QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result"); }
    std::string path, report;
    QVDOMHANDLE doc;
};

// A report of one paragraph written into the run's draft.
bool writeReport(CalcRun& run, const char* text) {
    CRtfOutput& out = CRtfOutput::Library();
    out.SetOutputFile(run.Report().Path());
    if (!out.Open("", 0, 0, 1, std::string_view("Name=T\0\0", 8))) return false;
    out.Paragraph(0, text);
    return out.Close(0) != 0;
}

// The new result a calculating body leaves.
void newResult(CalcRun& run, double value) {
    QVDOM_DeleteAllElements(run.Root(), "result");
    const QVDOMHANDLE r = QVDOM_AddChildElement(run.Root(), "result");
    QVDOM_SetInt(r, "abbruch", 0);
    QVDOM_SetDouble(r, "A", value);
}

}  // namespace

TEST(RunCalcRoutine, LeavesResultsAndReportAsTheBodyEnded) {
    enum class Left { New, Stop, Earlier };
    struct Case {
        const char* what;
        std::function<RoutineResult(CalcRun&)> body;
        std::int64_t answer;
        Left results;
        bool reportThere;  // for New: the new report; for Earlier: the old one; Stop: none
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"calculated with its report",
         [](CalcRun& run) {
             newResult(run, 0.15);
             return writeReport(run, "neu") ? RoutineResult::Calculated() : RoutineResult::Failed();
         },
         1, Left::New, true, {}},
        {"stopped after writing a result of its own",
         [](CalcRun& run) {
             newResult(run, 0.0);
             return RoutineResult::Stopped("Breite 0");
         },
         0, Left::Stop, false, {}},
        {"stopped without a result of its own",
         [](CalcRun&) { return RoutineResult::Stopped("Breite 0"); }, 0, Left::Stop, false, {}},
        {"threw halfway",
         [](CalcRun& run) -> RoutineResult {
             newResult(run, 0.15);
             throw std::runtime_error("halfway");
         },
         0, Left::Earlier, true, {"Fehler in der Rechenroutine."}},
        {"failed at its report",
         [](CalcRun& run) {
             newResult(run, 0.15);
             return RoutineResult::Failed();
         },
         0, Left::Earlier, true, {}},
        {"a result that is not finite",
         [](CalcRun& run) {
             newResult(run, std::numeric_limits<double>::infinity());
             return writeReport(run, "unendlich") ? RoutineResult::Calculated() : RoutineResult::Failed();
         },
         0, Left::Earlier, true,
         {"Die Berechnung hat kein endliches Ergebnis geliefert (A = inf).\nEs wird kein Ergebnis gespeichert."}},
        {"calculated but wrote no report",
         [](CalcRun& run) {
             newResult(run, 0.15);
             return RoutineResult::Calculated();
         },
         0, Left::Earlier, true, {"Das Ausgabedokument @ konnte nicht geschrieben werden."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        win::test::ResetMessageBoxes();
        TempDir dir;
        Position p(dir);
        const CalcRoutineOutcome outcome = RunCalcRoutine(p.doc, 1, c.body);
        EXPECT_EQ(outcome.answer, c.answer);
        std::vector<std::string> expected = c.messages;
        for (std::string& m : expected)
            if (const std::size_t at = m.find('@'); at != std::string::npos) m.replace(at, 1, p.report);
        // The shell shows nothing: the messages come back to the caller.
        EXPECT_EQ(outcome.messages, expected);
        EXPECT_TRUE(boxes().empty());
        const QVDOMHANDLE result = p.result();
        ASSERT_NE(result, 0);
        EXPECT_EQ(QVDOM_FindNextChild(result, "result"), 0);
        switch (c.results) {
            case Left::New:
                EXPECT_DOUBLE_EQ(QVDOM_GetDouble(result, "A"), 0.15);
                EXPECT_NE(ReadFileBytes(p.report).find("neu"), std::string::npos);
                break;
            case Left::Stop:
                EXPECT_EQ(QVDOM_GetInt(result, "abbruch"), 1);
                EXPECT_EQ(QVDOM_GetString(result, "message"), "Breite 0");
                EXPECT_EQ(QVDOM_FindFirstChild(result, "Nachweis"), 0);  // nothing of the earlier results
                EXPECT_FALSE(fs::exists(p.report));
                break;
            case Left::Earlier:
                EXPECT_EQ(QVDOM_GetString(result, "message"), "früher");
                EXPECT_NE(QVDOM_FindFirstChild(result, "Nachweis"), 0);
                EXPECT_EQ(ReadFileBytes(p.report), "{\\rtf1 alt}");
                break;
        }
        // The draft's folder is gone with the run: nothing but the two files beside each other.
        std::size_t files = 0;
        for (const auto& e : fs::directory_iterator(dir.path())) files += e.is_regular_file() ? 1 : 0;
        EXPECT_EQ(files, c.reportThere ? 1u : 0u);  // the position is not saved by the shell
    }
}

// A module that keeps its results to itself still leaves a result that says
// it calculated; a document without root is not touched.
TEST(RunCalcRoutine, ACalculatedPositionAlwaysHasAResult) {
    TempDir dir;
    const QVDOMHANDLE doc = QVDOM_CreateDoc(dir.file("p.qvx"));
    EXPECT_EQ(RunCalcRoutine(doc, 0, [](CalcRun&) { return RoutineResult::Calculated(); }).answer, 1);
    const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
    ASSERT_NE(result, 0);
    EXPECT_EQ(QVDOM_GetInt(result, "abbruch"), 0);
    QVDOM_CloseDoc(doc);
    int calls = 0;
    EXPECT_EQ(RunCalcRoutine(0, 1,
                             [&calls](CalcRun&) {
                                 ++calls;
                                 return RoutineResult::Calculated();
                             })
                  .answer,
              0);
    EXPECT_EQ(calls, 0);
}

// A calculation tells the user through the run, and the kernel it drives
// tells its caller (TellCaller): the outcome brings both back in the order
// told, before the shell's own message of a body that threw, and nothing is
// shown. The routine's entry hands them to its caller (AnswerCaller).
TEST(RunCalcRoutine, ReturnsWhatTheBodyAndTheKernelToldInOrder) {
    TempDir dir;
    const QVDOMHANDLE doc = QVDOM_CreateDoc(dir.file("p.qvx"));
    win::test::ResetMessageBoxes();
    CalcRoutineOutcome outcome = RunCalcRoutine(doc, 0, [](CalcRun& run) {
        run.Tell("erstens");
        TellCaller("Mehr als 100 Eckpunkte");  // as the kernel tells it
        run.Tell("zweitens");
        return RoutineResult::Calculated();
    });
    EXPECT_EQ(outcome.answer, 1);
    EXPECT_EQ(outcome.messages, (std::vector<std::string>{"erstens", "Mehr als 100 Eckpunkte", "zweitens"}));
    {
        CallerMessages caller;
        EXPECT_EQ(AnswerCaller(std::move(outcome)), 1);
        EXPECT_EQ(caller.Messages(), (std::vector<std::string>{"erstens", "Mehr als 100 Eckpunkte", "zweitens"}));
        caller.Take();
    }

    outcome = RunCalcRoutine(doc, 0, [](CalcRun& run) -> RoutineResult {
        run.Tell("σs zu groß");
        throw std::runtime_error("kaputt");
    });
    EXPECT_EQ(outcome.answer, 0);
    EXPECT_EQ(outcome.messages, (std::vector<std::string>{"σs zu groß", "Fehler in der Rechenroutine."}));
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(TakeWaitingMessages().empty());  // nothing left behind for a later caller
    QVDOM_CloseDoc(doc);
}

TEST(FirstNonFiniteNumber, NamesTheFirstNumberThatIsNotFinite) {
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    const QVDOMHANDLE result = QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "result");
    QVDOM_SetString(result, "message", "Infolge der Last ist nichts unendlich");  // a text, no number
    QVDOM_SetDouble(result, "A", 1.5);
    EXPECT_EQ(FirstNonFiniteNumber(result), "");
    const QVDOMHANDLE item = QVDOM_AddChildElement(QVDOM_AddChildElement(result, "gruppe"), "item");
    QVDOM_SetString(item, "title", "Moment");
    const float data[] = {0.0f, 2.0f, 1.0f, std::numeric_limits<float>::quiet_NaN()};
    QVDOM_SetBinData(item, "data", sizeof data, data);
    EXPECT_EQ(FirstNonFiniteNumber(result), "Moment: data");
    QVDOM_SetDouble(result, "B", -std::numeric_limits<double>::infinity());
    EXPECT_EQ(FirstNonFiniteNumber(result), "B = -inf");
    EXPECT_EQ(FirstNonFiniteNumber(0), "");
    QVDOM_CloseDoc(doc);
}

// Only the attributes written as numbers are numbers: a landing named "Info",
// "Nantes", "inf" or "NaN" is a name, and the valid result stands.
TEST(FirstNonFiniteNumber, NamesAndMessagesAreNeverReadAsNumbers) {
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    const QVDOMHANDLE result = QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "result");
    const QVDOMHANDLE podest = QVDOM_AddChildElement(result, "podest");
    for (const char* name : {"Info", "Nantes", "inf", "NaN", "-nan", "1e999"}) {
        const QVDOMHANDLE landing = QVDOM_AddChildElement(podest, "podegruppe");
        QVDOM_SetString(landing, "bezeichnung", name);
        QVDOM_SetDouble(landing, "mx", 12.5);
    }
    EXPECT_EQ(FirstNonFiniteNumber(result), "");
    // A number written as one that is not finite is found, wherever it stands.
    QVDOM_SetDouble(QVDOM_GetFirstChild(podest), "my", std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(FirstNonFiniteNumber(result), "my = nan");
    QVDOM_CloseDoc(doc);
}

// A number not read whole from the position names its element, attribute and
// text; the results' own attributes are not the input's.
TEST(UnreadableNumbersMessage, NamesEachNumberNotReadWhole) {
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    const QVDOMHANDLE system = QVDOM_AddChildElement(QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "input"), "system");
    const QVDOMHANDLE result = QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "result");
    EXPECT_EQ(UnreadableNumbersMessage(doc), "");
    QVDOM_SetString(system, "b", "5abc");
    QVDOM_SetString(system, "n", "2147483648");
    QVDOM_SetString(result, "A", "x");
    QVDOM_GetDouble(system, "b");
    QVDOM_GetInt32(system, "n");
    QVDOM_GetDouble(result, "A");
    EXPECT_EQ(UnreadableNumbersMessage(doc),
              "Der Wert \"5abc\" von \"b\" in \"input\\system\" ist keine Zahl.\n"
              "Der Wert \"2147483648\" von \"n\" in \"input\\system\" ist keine ganze Zahl zwischen -2147483648 "
              "und 2147483647.\n"
              "Die Position wird nicht gerechnet.");
    QVDOM_CloseDoc(doc);
}

// A number of thousands of digits filled the message: it is named by its
// beginning and its length; one of 40 characters stands whole.
TEST(UnreadableNumbersMessage, NamesALongNumberByItsBeginning) {
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    const QVDOMHANDLE system = QVDOM_AddChildElement(QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "input"), "system");
    QVDOM_SetString(system, "n", std::string(5000, '9'));
    QVDOM_SetString(system, "m", std::string(40, '8'));
    QVDOM_SetString(system, "b", "1" + std::string(4999, '0') + "x");
    QVDOM_GetInt32(system, "n");
    QVDOM_GetInt32(system, "m");
    QVDOM_GetDouble(system, "b");
    EXPECT_EQ(UnreadableNumbersMessage(doc),
              "Der Wert \"" + std::string(32, '9') + "… (5000 Zeichen)\" von \"n\" in \"input\\system\" ist keine Zahl.\n"
              "Der Wert \"" + std::string(40, '8') + "\" von \"m\" in \"input\\system\" ist keine ganze Zahl zwischen "
              "-2147483648 und 2147483647.\n"
              "Der Wert \"1" + std::string(31, '0') + "… (5001 Zeichen)\" von \"b\" in \"input\\system\" ist keine Zahl.\n"
              "Die Position wird nicht gerechnet.");
    QVDOM_CloseDoc(doc);
}

// What a calculation does to its report goes through the writer every
// report takes (written anew, or removed after a stop).
TEST(ReportSnapshot, PutsTheReportBackAsItWas) {
    TempDir dir;
    const std::string report = dir.write("r.rtf", "{\\rtf1 alt}");
    {
        const ReportSnapshot kept(report);
        ASSERT_TRUE(draw::WriteFileAnew(report, "{\\rtf1 halb"));
        ASSERT_TRUE(draw::WriteFileAnew(report, "{\\rtf1 neu}"));
        kept.Restore();
    }
    EXPECT_EQ(ReadFileBytes(report), "{\\rtf1 alt}");
    {
        const ReportSnapshot kept(report);
        ASSERT_TRUE(draw::RemoveFile(report));
        kept.Restore();
    }
    EXPECT_EQ(ReadFileBytes(report), "{\\rtf1 alt}");
    // A report that was not there is not there afterwards either.
    const std::string none = dir.file("n.rtf");
    const ReportSnapshot nothing(none);
    ASSERT_TRUE(draw::WriteFileAnew(none, "neu"));
    nothing.Restore();
    EXPECT_FALSE(fs::exists(none));
    std::size_t files = 0;
    for (const auto& e : fs::directory_iterator(dir.path())) files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1u);  // no work file left beside it
}

// Two calculations of one position: the run that cannot save puts back only
// what it replaced itself. A report another run put there after it stays;
// one it replaced itself comes back (here in one process, a second writer
// of the name standing for the other run).
TEST(ReportSnapshot, NeverPutsItsReportBackOverAnotherRunsReport) {
    TempDir dir;
    const std::string report = dir.file("r.rtf");
    {
        const ReportSnapshot kept(report);
        ASSERT_TRUE(draw::WriteFileAnew(report, "{\\rtf1 dieser Lauf}"));
        // The other run's report takes the name (written beside it and renamed, as any writer does).
        const std::string other = dir.write("anderer.tmp", "{\\rtf1 anderer Lauf}");
        fs::rename(other, report);
        kept.Restore();
    }
    EXPECT_EQ(ReadFileBytes(report), "{\\rtf1 anderer Lauf}");
    {
        const ReportSnapshot kept(report);
        ASSERT_TRUE(draw::WriteFileAnew(report, "{\\rtf1 dieser Lauf}"));
        kept.Restore();
    }
    EXPECT_EQ(ReadFileBytes(report), "{\\rtf1 anderer Lauf}");
    {
        // Removed by another after this run wrote it: nothing comes back.
        const ReportSnapshot kept(report);
        ASSERT_TRUE(draw::WriteFileAnew(report, "{\\rtf1 dieser Lauf}"));
        fs::remove(report);
        kept.Restore();
    }
    EXPECT_FALSE(fs::exists(report));
    std::size_t files = 0;
    for (const auto& e : fs::directory_iterator(dir.path())) files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 0u);  // nothing kept left beside it
}

// The report takes the output document's name: written anew and renamed over
// it, so a symbolic link of that name is replaced and the file it named stays
// as it was; a write-protected report, a folder or a named pipe of that name
// is said before the calculation (WhyReportNotWritable) and never replaced,
// read or waited on, and a failed calculation puts back what stood there.
TEST(ReportDraft, TheReportNeverGoesThroughALinkOrIntoAPipe) {
    enum class At { Link, WriteProtected, Folder, Pipe };
    const struct {
        const char* what;
        At at;
        const char* why;  // WhyReportNotWritable, after the report's name
    } cases[] = {
        {"a link to another file", At::Link, ""},
        {"a write-protected report", At::WriteProtected, " ist schreibgeschützt."},
        {"a folder", At::Folder, " ist ein Ordner."},
        {"a named pipe", At::Pipe, " ist keine gewöhnliche Datei."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        win::test::ResetMessageBoxes();
        TempDir dir, elsewhere;
        Position p(dir);
        fs::remove(p.report);
        const std::string other = elsewhere.write("fremd.rtf", "fremde Datei");
        switch (c.at) {
            case At::Link: fs::create_symlink(other, p.report); break;
            case At::WriteProtected:
                dir.write("pos.rtf", "{\\rtf1 alt}");
                fs::permissions(p.report, fs::perms::owner_read | fs::perms::group_read);
                break;
            case At::Folder: fs::create_directory(p.report); break;
            case At::Pipe: ASSERT_EQ(::mkfifo(p.report.c_str(), 0600), 0); break;
        }
        EXPECT_EQ(WhyReportNotWritable(p.report), *c.why ? "Das Ausgabedokument " + p.report + c.why : "");
        // A failing calculation puts back what stood there, whatever it is.
        EXPECT_EQ(RunCalcRoutine(p.doc, 1,
                                 [](CalcRun& run) {
                                     newResult(run, 0.15);
                                     writeReport(run, "neu");
                                     return RoutineResult::Failed();
                                 })
                      .answer,
                  0);
        // One that calculates replaces only a link.
        const std::int64_t answer = RunCalcRoutine(p.doc, 1, [](CalcRun& run) {
                                        newResult(run, 0.15);
                                        return writeReport(run, "neu") ? RoutineResult::Calculated()
                                                                       : RoutineResult::Failed();
                                    }).answer;
        EXPECT_EQ(ReadFileBytes(other), "fremde Datei");
        switch (c.at) {
            case At::Link:
                EXPECT_EQ(answer, 1);
                EXPECT_FALSE(fs::is_symlink(p.report));
                EXPECT_NE(ReadFileBytes(p.report).find("neu"), std::string::npos);
                break;
            case At::WriteProtected:
                EXPECT_EQ(answer, 0);
                EXPECT_EQ(ReadFileBytes(p.report), "{\\rtf1 alt}");
                EXPECT_EQ(fs::status(p.report).permissions(), fs::perms::owner_read | fs::perms::group_read);
                break;
            case At::Folder:
                EXPECT_EQ(answer, 0);
                EXPECT_TRUE(fs::is_directory(p.report));
                break;
            case At::Pipe:
                EXPECT_EQ(answer, 0);
                EXPECT_TRUE(fs::is_fifo(p.report));
                break;
        }
    }
    // Put back as it was: the link itself, not a copy of its file.
    TempDir dir;
    const std::string other = dir.write("fremd.rtf", "fremde Datei");
    const std::string report = dir.file("r.rtf");
    fs::create_symlink(other, report);
    const ReportSnapshot kept(report);
    ASSERT_TRUE(draw::WriteFileAnew(report, "neu"));
    EXPECT_FALSE(fs::is_symlink(report));
    kept.Restore();
    EXPECT_TRUE(fs::is_symlink(report));
    EXPECT_EQ(fs::read_symlink(report), other);
}

TEST(PositionReportHeader, NamesProgramTitleVersionTheOneInputsTextAndThePosition) {
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    QVDOM_SetString(root, "progname", "ROVA");
    QVDOM_SetString(root, "version", "7.1");
    const auto block = [](const auto& literal) { return std::string(literal, sizeof literal - 1); };
    ReportHeader h = PositionReportHeader(doc, "Titel");
    EXPECT_EQ(h.block, block("Name=QV-ROVA\0Titel=Titel\0Version=V 7.10\0@P=\0\0"));
    EXPECT_EQ(h.startPage, 1);
    const QVDOMHANDLE input = QVDOM_AddChildElement(root, "input");
    QVDOM_SetString(input, "freeText", "frei");
    QVDOM_SetInt(input, "nPage", 4);
    QVDOM_SetString(input, "posDesc", "Unterzug Achse B");
    h = PositionReportHeader(doc, "Titel");
    EXPECT_EQ(h.block, block("Name=QV-ROVA\0Titel=Titel\0Version=V 7.10\0@T=frei\0@P=Unterzug Achse B\0\0"));
    EXPECT_EQ(h.startPage, 4);
    // Two inputs: neither text nor page.
    QVDOM_AddChildElement(root, "input");
    h = PositionReportHeader(doc, "Titel");
    EXPECT_EQ(h.startPage, 1);
    EXPECT_EQ(h.block.find("@T="), std::string::npos);
    EXPECT_NE(h.block.find("@P=Unterzug Achse B"), std::string::npos);
    QVDOM_CloseDoc(doc);
}

TEST(PositionReportHeader, TypedTextStandsAsTypedAndAProgramIsAlwaysNamed) {
    // A free text "Achse {B}\C" would be an RTF group and a control word; the
    // header shows it as typed. A document naming no program takes the
    // module's own; a missing page number starts at 1.
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    QVDOM_SetString(root, "version", "9.2");
    const QVDOMHANDLE input = QVDOM_AddChildElement(root, "input");
    QVDOM_SetString(input, "freeText", "Achse {B}\\C");
    QVDOM_SetString(input, "posDesc", "Stütze {1}");
    const auto block = [](const auto& literal) { return std::string(literal, sizeof literal - 1); };
    const ReportHeader h = PositionReportHeader(doc, "Konsole", "BRAL");
    EXPECT_EQ(h.block,
              block("Name=QV-BRAL\0Titel=Konsole\0Version=V 9.20\0@T=Achse \\{B\\}\\\\C\0@P=Stütze \\{1\\}\0\0"));
    EXPECT_EQ(h.startPage, 1);
    QVDOM_CloseDoc(doc);
}

// The position line of every page: the file's name without folder and
// extension, the description after a dash, either alone when the other is missing.
TEST(PositionReportName, FileNameAndDescription) {
    EXPECT_EQ(PositionReportName("/tmp/p/plattenbalken.qvx", "Unterzug Achse B"), "plattenbalken – Unterzug Achse B");
    EXPECT_EQ(PositionReportName("/tmp/p/Pos 1.qvx", ""), "Pos 1");
    EXPECT_EQ(PositionReportName("", "Unterzug"), "Unterzug");
    EXPECT_EQ(PositionReportName("", ""), "");
}

// The checks that do not hold stand with the results of a calculation and
// nowhere else: a stopped or failed run leaves none of its own, a later
// calculation in which every check holds takes them away.
TEST(RunCalcRoutine, StoresTheChecksThatDoNotHoldWithTheResults) {
    TempDir dir;
    Position p(dir);
    auto run = [&](std::function<RoutineResult(CalcRun&)> body) { return RunCalcRoutine(p.doc, 0, body).answer; };
    const QVDOMHANDLE root = QVDOM_GetRootElement(p.doc);
    EXPECT_TRUE(UnsatisfiedChecks(root).empty());

    EXPECT_EQ(run([](CalcRun& r) {
                  newResult(r, 1.0);
                  return RoutineResult::Calculated({"Druckstrebe", "Auflagerpressung"});
              }),
              1);
    EXPECT_EQ(UnsatisfiedChecks(root), (std::vector<std::string>{"Druckstrebe", "Auflagerpressung"}));

    // A body that fails puts the earlier results back, their verdict with them.
    EXPECT_EQ(run([](CalcRun& r) {
                  newResult(r, 2.0);
                  return RoutineResult::Failed();
              }),
              0);
    EXPECT_EQ(UnsatisfiedChecks(root), (std::vector<std::string>{"Druckstrebe", "Auflagerpressung"}));

    // A module that keeps its results to itself still has its verdict stored.
    EXPECT_EQ(run([](CalcRun& r) {
                  QVDOM_DeleteAllElements(r.Root(), "result");
                  return RoutineResult::Calculated({"Durchstanzwiderstand am Stützenanschnitt"});
              }),
              1);
    EXPECT_EQ(UnsatisfiedChecks(root), (std::vector<std::string>{"Durchstanzwiderstand am Stützenanschnitt"}));

    // Every check holds: no list remains.
    EXPECT_EQ(run([](CalcRun& r) {
                  newResult(r, 3.0);
                  QVDOM_AddChildElement(QVDOM_FindFirstChild(r.Root(), "result"), "nichtErfuellt");
                  return RoutineResult::Calculated();
              }),
              1);
    EXPECT_TRUE(UnsatisfiedChecks(root).empty());
    EXPECT_EQ(QVDOM_FindFirstChild(p.result(), "nichtErfuellt"), 0);

    // A stop leaves its reason and no verdict.
    EXPECT_EQ(run([](CalcRun&) { return RoutineResult::Stopped("Eingabe fehlt"); }), 0);
    EXPECT_TRUE(UnsatisfiedChecks(root).empty());
}
