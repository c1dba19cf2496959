/*
 * Checks the text and table helpers for RTF reports: pure functions are compared by their returned
 * strings and numbers, writing functions by the calls they make. A RecordingRtfOutput takes the
 * place of the real output and keeps each call as one text line, a call number followed by its
 * arguments, so a test compares whole call sequences. Its settings and fail fields steer what the
 * kernel gets back. Messages to the kernel's caller take another path, through Messages(), and
 * that store outlives a single test.
 */
#include "kernel/KernelRtf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Expectations.h"
#include "RecordingRtfOutput.h"
#include "KernelTold.h"

namespace {

using Lines = std::vector<std::string>;

// Returns all messages since the last ForgetKernelTold, not just the new ones, so a test that
// compares the whole list has to forget first.
Lines Messages() { return kerneltest::KernelTold(); }

// An output that answers everything itself, with no settings.
RecordingRtfOutput Offline() {
    RecordingRtfOutput out;
    out.passOn = false;
    return out;
}

}  // namespace

// The limit lies between the tested differences: 0.000009 still counts as equal, 0.00002 does not.
// At 1e6 a difference of 1e-4 is only 1e-10 of the value and yet gives '<'.
TEST(KernelRtf, CompareCharUsesAnAbsoluteTolerance) {
    EXPECT_EQ(CompareChar(1.0, 1.000009), '=');
    EXPECT_EQ(CompareChar(1.0, 1.00002), '<');
    EXPECT_EQ(CompareChar(2.0, 1.0), '>');
    EXPECT_EQ(CompareChar(1e6, 1e6 + 1e-4), '<');  // not relative
}

TEST(KernelRtf, FormatComparisonMarksOnlyFailedComparisons) {
    // lower picks the side that fails: 0 marks a '>' result, 1 a '<' result. The mark is the bold
    // and colour prefix; an unmarked text keeps its leading blank. 4 against 4.000001 differs by
    // 1e-6, inside CompareChar's tolerance, and so prints as "=".
    const struct {
        double a, b;
        int decA, decB, lower;
        const char* text;
    } cases[] = {
        {5, 4, 2, 2, 0, "\\b\\cf06 5.00 > 4.00"},  // a must not exceed b
        {5, 4, 2, 2, 1, " 5.00 > 4.00"},           // a must not fall below b
        {3, 4, 1, 1, 1, "\\b\\cf06 3.0 < 4.0"},
        {3, 4, 1, 1, 0, " 3.0 < 4.0"},
        {4, 4.000001, 2, 2, 0, " 4.00 = 4.00"},  // "=" is never marked
        {1, 0.0004, 2, 2, 1, " 1.00 > 0"},       // b below 0.001 without decimals
        {1, 0.004, 2, 2, 1, " 1.00 > 0.00"},
        {1, 0.0004, 2, 0, 1, " 1.00 > 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatComparison(c.a, c.b, c.decA, c.decB, c.lower), c.text);
    }
}

TEST(KernelRtf, EmptyLinesAreParagraphsOfOneBlank) {
    RecordingRtfOutput out = Offline();
    RtfEmptyLines(0, out);
    RtfEmptyLines(-2, out);
    // The recording accumulates, so the zero and negative counts are checked before the call that
    // writes.
    EXPECT_TRUE(out.Lines().empty());
    RtfEmptyLines(3, out);
    EXPECT_EQ(out.Lines(), (Lines{"7 0  ", "7 0  ", "7 0  "}));
}

// Decimals at 0.2 cm per character: |v| < 1 gives trunc(w / 0.2) - 2, else
// trunc((w - 0.2 i) / 0.2 - 2) for i integer digits, 2 from six digits on;
// one less when negative, 1 when that is negative, 0 for |v| < 1e-5.
TEST(KernelRtf, AutoNumberCellFollowsWidthAndSign) {
    // Worked row: 12.3 has two integer digits, so (2.1 - 0.4) / 0.2 - 2 = 6.5 gives 6, and 5 for
    // -12.3. For -0.5 in 0.5 cm, 2 - 2 - 1 = -1 becomes 1. The widths make each quotient end in
    // .5, which keeps floating-point error from tipping the truncation.
    const struct {
        double width, value;
        int decimals;
    } cases[] = {
        {2.1, 0.5, 8},      {2.1, -0.5, 7},      {2.1, 12.3, 6},     {2.1, -12.3, 5},
        {1.1, 12345.6, 1},  // (1.1 - 1.0) / 0.2 - 2 = -1.5: cut to -1, then 1
        {2.1, 1234567.0, 2}, {2.1, -1234567.0, 1}, {2.1, 0.000001, 0}, {0.5, -0.5, 1},
        {3.1, 999.9, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " " + std::to_string(c.value));
        EXPECT_EQ(AutoNumberDecimals(c.width, c.value), c.decimals);
    }
    RecordingRtfOutput out = Offline();
    // The cell hands on the count from AutoNumberDecimals as \@5 and leaves the value itself
    // unrounded.
    RtfAutoNumberCell(2.1, -12.3, out);
    EXPECT_EQ(out.Lines(), (Lines{"17 \\@5 -12.3"}));
}

TEST(KernelRtf, NumberFormatsWriteThroughStrings) {
    EXPECT_EQ(FormatMarkedNumber(2, 1, 3.14159), "\\b\\c 3.14");
    EXPECT_EQ(FormatMarkedNumber(1, 0, 2.26), "2.3");
    // 300 decimals make 307 characters, seven of them for the prefix and "1.", so a long result
    // must come back uncut.
    EXPECT_EQ(FormatMarkedNumber(300, 1, 1.0).size(), std::string("\\b\\c 1.").size() + 300);
    EXPECT_EQ(FormatIntWidth(42, 5), "   42");
    EXPECT_EQ(FormatIntWidth(-42, 1), "-42");
    // Decimals are dropped from 100000 upwards, the limit included. The test is on the signed
    // value, so -250000.5 keeps its decimal.
    EXPECT_EQ(FormatNumberLimited(123456.78, 2), "123457");
    EXPECT_EQ(FormatNumberLimited(99999.25, 1), "99999.2");
    EXPECT_EQ(FormatNumberLimited(100000.0f, 3), "100000");
    EXPECT_EQ(FormatNumberLimited(-250000.5, 1), "-250000.5");
}

// From 300 and from 400 on, the offset becomes letters as in spreadsheet columns: 0 is A, 27 is
// AB, and 98 is CU (78 is CA, plus 20). 399 gets no letters but the same titles as code 0. An
// absent item is one blank, not an empty string.
TEST(KernelRtf, SectionTitlesByStructureCode) {
    const struct {
        int code;
        const char *chapter, *section, *item;
    } cases[] = {
        {1, "V.A. Überbau", "Haupttragwerk", "Querschnitte"},
        {2, "V.A. Überbau", "Haupttragwerk", "Querprofile"},
        {3, "V.A. Überbau", "Haupttragwerk", "Vorspannung"},
        {100, "V.A. Überbau", "Quertragwerk", " "},
        {200, "V.C. Widerlager", "Widerlager A", " "},
        {201, "V.C. Widerlager", "Widerlager B", " "},
        {300, "V.D. Mittelstützen", "Stütze A", " "},
        {327, "V.D. Mittelstützen", "Stütze AB", " "},
        {400, "Pfahlgründungen", "Pfahlkopfplatte A", " "},
        {498, "Pfahlgründungen", "Pfahlkopfplatte CU", " "},
        {0, "V.A. Überbau", "Haupttragwerk", " "},
        {399, "V.A. Überbau", "Haupttragwerk", " "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const SectionTitleTexts t = SectionTitles(c.code);
        EXPECT_EQ(t.chapter, c.chapter);
        EXPECT_EQ(t.section, c.section);
        EXPECT_EQ(t.item, c.item);
    }
}

TEST(KernelRtf, PathComponentTakesNameOrFolder) {
    std::string out = "alt";
    EXPECT_EQ(PathComponent("c:\\Projekte\\Halle\\Pos 1", out, 0), 1);
    EXPECT_EQ(out, "Pos 1");
    EXPECT_EQ(PathComponent("c:\\Projekte\\Halle\\Pos 1", out, 1), 1);
    EXPECT_EQ(out, "Halle");
    EXPECT_EQ(PathComponent("/tmp/halle/pos", out, 1), 1);
    EXPECT_EQ(out, "halle");
    // Without a separator there is no component: the result is 0 and the previous text is cleared.
    // "\Pos" fails at level 1 because no folder name stands before its only separator.
    EXPECT_EQ(PathComponent("Pos", out, 0), 0);
    EXPECT_EQ(out, "");
    EXPECT_EQ(PathComponent("\\Pos", out, 1), 0);
}

// The open passes n as flag (n below -1000) and page number (n when not
// negative, else 1); the middle integer unchanged.
TEST(KernelRtf, OpenDocumentCarriesProjectAndPosition) {
    const struct {
        int n, flag, page;
    } numbers[] = {{3, 0, 3}, {0, 0, 0}, {-5, 0, 1}, {-2000, 1, 1}};
    for (const auto& c : numbers) {
        RecordingRtfOutput out = Offline();
        EXPECT_EQ(RtfOpenDocument("c:\\Projekte\\Halle\\Pos 1", c.n, 7, out), 0);
        EXPECT_EQ(out.Lines().back(), "1 'Pos 1.rtf' " + std::to_string(c.flag) + " 7 " + std::to_string(c.page) +
                                          " @A=Halle|@P=Pos 1||");
    }
    RecordingRtfOutput out = Offline();
    // Settings take precedence over the names from the path, but the file name still comes from
    // the path.
    out.settings = {{"Projekt", "Neubau"}, {"Position", "Unterzug"}};
    EXPECT_EQ(RtfOpenDocumentNoLogo("c:\\Projekte\\Halle\\Pos 1", 1, 0, out), 0);
    EXPECT_EQ(out.Lines(), (Lines{"23 Projekt 200", "23 Position 200",
                                  "1 'Pos 1.rtf' 0 0 1 @A=Neubau|@P=Unterzug|nologo||"}));

    // Here the texts come as arguments and no setting is looked up. Code 300 supplies the
    // SectionTitles texts as @u, @v and @w, and the blank item is written too.
    RecordingRtfOutput section = Offline();
    EXPECT_EQ(RtfOpenDocumentWithSection("c:\\P\\Achse", 2, 0, "Achse", "Brücke", "Los 1", 300, section), 0);
    EXPECT_EQ(section.Lines(), (Lines{"1 'Achse.rtf' 0 0 2 @P=Achse|@A=Brücke|@x=Los 1|nologo|@u=V.D. "
                                      "Mittelstützen|@v=Stütze A|@w= ||"}));
}

TEST(KernelRtf, FailedOpenAsksToCloseWord) {
    RecordingRtfOutput out = Offline();
    out.failOpen = true;
    EXPECT_EQ(RtfOpenDocument("c:\\P\\Pos", 1, 0, out), 1);
    EXPECT_EQ(out.Lines().back(), "24 W Bitte erst Word Schließen!");
}

TEST(KernelRtf, ForceTableShowsTheForcesSwitchedOn) {
    RecordingRtfOutput out = Offline();
    // Forces stand in the order of the switches, so some picks the 1st, 3rd and 5th: -120, 45 and
    // 80. The case name is numbered from 1 and cut or padded to a fixed width, here 20 characters.
    const std::vector<RtfForceCase> cases = {{"Eigengewicht und Ausbaulast", {-120, 0, 45, 0, 80, 0}},
                                             {"Wind", {0, 5, 0, 0, -2.5, 1}}};
    const bool some[6] = {true, false, true, false, true, false};
    EXPECT_EQ(RtfForceTable(cases, some, false, out), 0);
    EXPECT_EQ(out.Lines(), (Lines{"7 4 Schnittgrößen ", "11 4 4 2.5 2.5 2.5", "12 1", "18 Lastfall", "18 \\qc N",
                                  "18 \\qc V\\sub z", "18 \\qc M\\sub y", "18  ", "18 \\qc kN", "18 \\qc kN",
                                  "18 \\qc kNm", "12 0", "18 1: Eigengewicht und Aus", "17 @1 -120", "17 @1 45",
                                  "17 @1 80", "18 2: Wind                ", "17 @1 0", "17 @1 0", "17 @1 -2.5",
                                  "14"}));

    RecordingRtfOutput all = Offline();
    // The failure at the table's end shows in the result -1; the headings and rows are recorded
    // before it and can still be checked.
    all.failEndTable = 0;
    const bool every[6] = {true, true, true, true, true, true};
    EXPECT_EQ(RtfForceTable(cases, every, true, all), -1);
    EXPECT_EQ(all.Lines()[1], "11 7 4 2 2 2 2 2 2");
    EXPECT_EQ(all.Lines()[14], "18 \\qc kNcm");
    EXPECT_EQ(all.Lines()[23], "17 @1 8000");  // 80 kNm in kNcm
}

TEST(KernelRtf, LibraryVersionMustExceedOne) {
    // Messages left by earlier tests would otherwise show up in the list compared at the end.
    kerneltest::ForgetKernelTold();
    EXPECT_EQ(CheckRtfLibraryVersion(), 1);  // the library says "V2"
    RecordingRtfOutput old = Offline();
    old.settings = {{"QV-Version/qvirtfx", "V1"}};
    EXPECT_EQ(CheckRtfLibraryVersion(old), 0);
    EXPECT_EQ(old.Lines(), (Lines{"23 QV-Version/qvirtfx 256"}));
    // A version that cannot be found is refused like one that is too low. Each refusal adds one
    // message, the accepted version none, which makes two in all.
    RecordingRtfOutput none = Offline();
    EXPECT_EQ(CheckRtfLibraryVersion(none), 0);
    EXPECT_EQ(Messages(), (Lines{"QVIRTFX.DLL nicht korrekt", "QVIRTFX.DLL nicht korrekt"}));
}
