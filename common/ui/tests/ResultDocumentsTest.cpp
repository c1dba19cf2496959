/*
 * Runs the functions that show, convert and print result documents against shell scripts placed
 * where the outside programs are looked up. A test writes a document, sets the output format,
 * calls the function, then compares the arguments the scripts logged, the recorded shell calls and
 * the message boxes with what it expects. The settings and the window layer's logs belong to the
 * whole process, so the fixture resets them around each test, and loops over several cases also
 * clear logs and leftover files between rounds.
 */
#include "frame/ResultDocuments.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Expectations.h"
#include "ScopedEnv.h"
#include "TempDir.h"
#include "frame/CRegSettings.h"
#include "win/msgbox.h"
#include "winsys/shell.h"

using kostra::testing::TempDir;

namespace {

// The outside programs: small scripts on PATH (and the viewer by its full
// path, as the output settings name it) that write their argument vector,
// one argument a line, into "<name>.args" beside them.
class ResultDocuments : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::ResetMessageBoxes();
        win::test::ResetShellExecute();
        // The script folder goes first on PATH so the scripts win over installed programs of the
        // same name; the old PATH stays behind it because the scripts themselves need dirname and
        // mv.
        m_path = std::make_unique<kostra::testing::ScopedEnv>(
            "PATH", (m_bin.path() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin")).c_str());
        script("Zembrax", "");
        script("Lister", "");
        converter(0, true);
        // Kept so that TearDown can put the viewer setting back; it is shared by the whole
        // process.
        m_lister = g_RegSettings.Lister;
        g_RegSettings.Lister = m_bin.file("Lister");
        setFormat(0, 0);
    }
    void TearDown() override {
        g_RegSettings.Lister = m_lister;
        setFormat(0, 0);
        m_path.reset();
    }
    // The log is written under a temporary name and renamed at the very end, after the body has
    // run, so argsOf, which waits for the final name, cannot read a half-written list. "$0" is
    // logged first: entry 0 is the script's own path and entry 1 the first real argument.
    void script(const std::string& name, const std::string& body) {
        const std::string path = m_bin.write(
            name, "#!/bin/sh\nfor a in \"$0\" \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/" + name +
                      ".args.tmp\"\n" + body + "\nmv \"$(dirname \"$0\")/" + name + ".args.tmp\" \"$(dirname \"$0\")/" +
                      name + ".args\"\n");
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }
    // The converter writes the PDF (or not) and ends with the code.
    void converter(int exitCode, bool writesPdf) {
        // The pattern cuts four characters, so "Pos 2.rtf" becomes "Pos 2.pdf" beside the
        // document. The code is only stored in rc here, since an exit inside the body would skip
        // the rename of the log.
        script("Zembrop", std::string(writesPdf ? "pdf=\"${1%????}.pdf\"; printf '%%PDF-1.4 neu' > \"$pdf\"\n" : "") +
                              "rc=" + std::to_string(exitCode));
        // The exit code comes last, after the log is moved into place.
        const std::string path = m_bin.file("Zembrop");
        // Appending keeps the execute permission that script() has set. Without this line the
        // script would end with the status of mv instead of the wanted code.
        std::ofstream(path, std::ios::app) << "exit $rc\n";
    }
    static void setFormat(int format, int pdfOpen) {
        g_RegSettings.SetRegInt("", "formatOutput", format);
        g_RegSettings.SetRegInt("", "bPDF_Open", pdfOpen);
    }
    // The argument vector a program got; waits for one started without waiting.
    std::vector<std::string> argsOf(const std::string& name, bool wait = true) {
        const std::string file = m_bin.file(name + ".args");
        // Gives up after 500 rounds of 10 ms, about five seconds; the list is then empty and the
        // caller's comparison fails. With wait false it looks just once.
        for (int i = 0; wait && i < 500 && !std::filesystem::exists(file); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::vector<std::string> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        // Removed so that the next call for this program sees only a new run; removing a file that
        // does not exist is no error.
        std::filesystem::remove(file);
        return lines;
    }
    std::vector<std::string> boxes() const { return kostra::testing::TextsOf(win::test::MessageBoxLog()); }
    std::vector<std::string> opened() const {
        std::vector<std::string> out;
        for (const auto& run : win::test::ShellExecuteLog()) out.push_back(run.verb + " " + run.file);
        return out;
    }

    TempDir m_bin, m_docs;
    std::unique_ptr<kostra::testing::ScopedEnv> m_path;
    std::string m_lister;
};

}  // namespace

// Each format goes its own way; the file reaches every program as one
// argument, whatever it holds.
TEST_F(ResultDocuments, FormatsRouteTheDocument) {
    // Quotes, spaces, an option-like word and "&" would be split or interpreted if the name went
    // through a shell command line unquoted.
    const std::string doc = m_docs.write("Pos \"1\" --print & x.rtf", "{\\rtf1 Bericht}");
    struct Case {
        int format, pdfOpen;
        const char* program;  // the one that gets the file; null for none
        bool pdfOpened;
    };
    // The open flag matters only for format 1: formats 0 and 2 have it set and still open no PDF.
    // Format 7 stands for a value without a program: nothing starts and no message appears.
    const Case cases[] = {
        {0, 1, "Lister", false}, {1, 0, "Zembrop", false}, {1, 1, "Zembrop", true},
        {2, 1, "Zembrax", false}, {7, 1, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "format " << c.format << ", open " << c.pdfOpen);
        win::test::ResetShellExecute();
        setFormat(c.format, c.pdfOpen);
        OpenResultDocument(doc);
        for (const char* program : {"Lister", "Zembrop", "Zembrax"}) {
            const bool expected = c.program && std::string(c.program) == program;
            // Waits only for the program that should run; waiting for the others would cost the
            // full five seconds each.
            const std::vector<std::string> args = argsOf(program, expected);
            if (expected) {
                EXPECT_EQ(args.size(), 2u) << program;
                if (args.size() == 2) EXPECT_EQ(args[1], doc);
            } else {
                EXPECT_TRUE(args.empty()) << program;
            }
        }
        const std::string pdf = doc.substr(0, doc.size() - 4) + ".pdf";
        EXPECT_EQ(opened(), c.pdfOpened ? std::vector<std::string>{"open " + pdf} : std::vector<std::string>{});
        EXPECT_TRUE(boxes().empty());
        // Format 1 leaves a PDF behind; without removing it the next round would start with an old
        // one.
        std::filesystem::remove(pdf);
    }
}

TEST_F(ResultDocuments, AnOverallDocumentAlwaysOpensInTheViewer) {
    const std::string doc = m_docs.write("Projekt/Gesamtdokument.rtf", "{\\rtf1 alles}");
    // With these settings an ordinary document would be converted and its PDF opened, so the
    // viewer getting the file shows that the document's name overrides the format.
    setFormat(1, 1);
    OpenResultDocument(doc.c_str());
    EXPECT_EQ(argsOf("Lister"), (std::vector<std::string>{m_bin.file("Lister"), doc}));
    EXPECT_TRUE(argsOf("Zembrop", false).empty());
    EXPECT_TRUE(opened().empty());
}

TEST_F(ResultDocuments, MissingFilesAreReported) {
    const std::string missing = m_docs.file("fehlt.rtf");
    for (int format : {0, 1, 2}) {
        setFormat(format, 1);
        OpenResultDocument(missing);
    }
    AppendToWordDocument(missing.c_str());
    ConvertToPdf(missing.c_str(), TRUE);
    PrintDocument(missing.c_str());
    const std::string open = "Fehler beim Öffnen der Datei " + missing;
    // Five equal messages come from the three formats, the append and the conversion, in call
    // order; printing has its own wording and comes last.
    EXPECT_EQ(boxes(), (std::vector<std::string>{open, open, open, open, open, "Datei '" + missing + "' nicht gefunden!"}));
    EXPECT_TRUE(opened().empty());
    EXPECT_TRUE(argsOf("Zembrax", false).empty());

    const std::string doc = m_docs.write("da.rtf", "{\\rtf1 x}");
    PrintDocument(doc.c_str());
    // Stops the test here if nothing was recorded, because the next lines index the first entry.
    ASSERT_EQ(win::test::ShellExecuteLog().size(), 1u);
    EXPECT_EQ(win::test::ShellExecuteLog()[0].verb, "print");
    EXPECT_EQ(win::test::ShellExecuteLog()[0].showCommand, SW_HIDE);
}

// The PDF counts only when the converter succeeded and wrote it in this run:
// an old PDF beside the document is never shown as the result.
TEST_F(ResultDocuments, ConversionOpensOnlyAFreshPdf) {
    const std::string doc = m_docs.write("Pos 2.rtf", "{\\rtf1 Bericht}");
    const std::string pdf = m_docs.file("Pos 2.pdf");
    struct Case {
        int exitCode;
        bool writes;
        bool oldPdf;
        bool ok;
    };
    // Exit code 3 fails although a PDF was written, and exit code 0 fails when nothing was
    // written, even with an old PDF in place.
    const Case cases[] = {
        {0, true, false, true}, {0, true, true, true}, {3, true, false, false},
        {0, false, true, false}, {0, false, false, false}, {1, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "exit " << c.exitCode << (c.writes ? ", writes" : "")
                                          << (c.oldPdf ? ", old PDF" : ""));
        win::test::ResetShellExecute();
        win::test::ResetMessageBoxes();
        std::filesystem::remove(pdf);
        if (c.oldPdf) m_docs.write("Pos 2.pdf", "%PDF-1.4 alt");
        converter(c.exitCode, c.writes);
        ConvertToPdf(doc.c_str(), TRUE);
        // Read without waiting: ConvertToPdf must return only after the converter has ended, and
        // by then the log has its final name.
        EXPECT_EQ(argsOf("Zembrop", false), (std::vector<std::string>{m_bin.file("Zembrop"), doc}));
        if (c.ok) {
            EXPECT_EQ(opened(), std::vector<std::string>{"open " + pdf});
            EXPECT_TRUE(boxes().empty());
        } else {
            EXPECT_TRUE(opened().empty());
            EXPECT_EQ(boxes(), std::vector<std::string>{"Fehler beim Erzeugen der Datei " + pdf});
        }
    }
    // Four characters are cut whatever the extension is.
    const std::string odd = m_docs.write("Bericht.rt", "{\\rtf1 x}");
    converter(0, true);
    win::test::ResetShellExecute();
    ConvertToPdf(odd.c_str(), TRUE);
    argsOf("Zembrop", false);
    // "Bericht.rt" loses "t.rt" and becomes "Berich.pdf"; the script cuts in the same way, so the
    // file is where the function looks for it.
    EXPECT_EQ(opened(), std::vector<std::string>{"open " + m_docs.file("Berich.pdf")});
}

