/*
 * Checks the kernel's numeric, text, file and process helpers against hand values, exact file
 * bytes and the report of a started program. The tables run several inputs through one routine,
 * and output variables start with a recognisable value so that an untouched result can be told
 * from a written one. Some helpers work on global state: the tests point the work array at their
 * own memory and detach it again, compare the log counter by difference, and let the trace file be
 * closed by the routine under test. Streams written here are closed before their bytes are
 * compared.
 */
#include "kernel/KernelHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "Expectations.h"
#include "TempDir.h"
#include "geometry/Angles.h"
#include "kernel/KernelGlobals.h"
#include "KernelTold.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

TEST(KernelHelpers, RoundToIntUsesThresholdOf0499) {
    struct Case {
        double x;
        int expected;
    };
    const Case cases[] = {
        // 2.499 itself is stored as 2.49900000000000011, just above the
        // threshold, so the case below the threshold is taken a little lower.
        {2.4989, 2}, {2.4995, 3}, {-2.6, -3}, {-0.4, 0}, {-2.4995, -3}, {0.0, 0}, {7.0, 7}, {-7.5, -8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(RoundToInt(c.x), c.expected);
        // The float variant shares the expectations. This works because each input lies at least
        // 0.0001 from the threshold, far more than the cast to float moves it.
        EXPECT_EQ(RoundFloatToInt(static_cast<float>(c.x)), c.expected);
    }
}

TEST(KernelHelpers, InterpolateTableClampsBothEnds) {
    const double xa[] = {0, 10, 20}, ya[] = {1, 2, 4};
    const double xd[] = {20, 10, 0}, yd[] = {4, 2, 1};
    // x[0] = x[1] counts as descending: the first interval holds values between.
    const double xe[] = {5, 5, 0}, ye[] = {3, 7, 9};
    struct Case {
        // The routine takes the values y before the positions x, and the table keeps that order.
        const double* y;
        const double* x;
        int n;
        double v, expected;
    };
    const Case cases[] = {
        {ya, xa, 3, -5, 1},  {ya, xa, 3, 15, 3},  {ya, xa, 3, 25, 4},   {ya, xa, 3, 5, 1.5},
        {yd, xd, 3, 15, 3},  {yd, xd, 3, 30, 4},  {yd, xd, 3, -1, 1},   {yd, xd, 3, 5, 1.5},
        {ye, xe, 3, 2.5, 8}, {ye, xe, 3, 6, 3},   {ya, xa, 3, 20, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        // In the table with the doubled x, 2.5 lies halfway between 5 and 0 and gives 7 + 0.5 * (9
        // - 7) = 8, while 6 lies beyond the first x and is clamped to y[0] = 3.
        EXPECT_NEAR(InterpolateTable(c.y, c.x, c.n, c.v), c.expected, 1e-12);
    }
}

TEST(KernelHelpers, PrincipalValuesFollowMohrsCircle) {
    std::vector<double> work(kKernelWorkDoubles);
    // PrincipalValues takes indices into this global array, not pointers, so the array must be in
    // place before the first call and large enough for index 499992.
    g_kernelWorkDoubles = work.data();
    struct Case {
        double sx, sy, txy;
        // s1 belongs to the direction of the angle and is not necessarily the larger value: for
        // (0, 10, 5) it is 5 - sqrt(50) = -2.07. In the second case the shear is dropped;
        // otherwise the angle would be about 1e-6 and miss the tolerance.
        double s1, s2, angle;  // hand values from Mohr's circle
    };
    const Case cases[] = {
        {0, 0, -2, -2, 2, kPi / 4},                                    // pure shear
        {10, 0, 0.00001, 10, 0, 0},                                   // shear below 1e-5 of the normal stress
        {10, 0, 5, 5 + std::sqrt(50.0), 5 - std::sqrt(50.0), kPi / 8},  // tan 2phi = 2*5/10
        {0, 10, 5, 5 - std::sqrt(50.0), 5 + std::sqrt(50.0), -kPi / 8},
        {-4, 6, 0, -4, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sx << " " << c.sy << " " << c.txy);
        // The three inputs lie side by side from the first index on, and the results s1, s2 and
        // angle likewise from the second.
        work[100] = c.sx, work[101] = c.sy, work[102] = c.txy;
        PrincipalValues(100, 499990);
        EXPECT_NEAR(work[499990], c.s1, 1e-9);
        EXPECT_NEAR(work[499991], c.s2, 1e-9);
        EXPECT_NEAR(work[499992], c.angle, 1e-9);
        // The first value is the normal stress in the direction found.
        const double phi = work[499992];
        // The stress transformed to the direction phi, independent of the hand values. For pure
        // shear of -2 at 45 degrees it is 2 * (-2) * 0.5 = -2, which is s1.
        const double sPhi = c.sx * std::cos(phi) * std::cos(phi) + c.sy * std::sin(phi) * std::sin(phi) +
                            2 * c.txy * std::sin(phi) * std::cos(phi);
        EXPECT_NEAR(sPhi, work[499990], 1e-4);
    }
    // The vector is freed at the end of the test, so the global pointer must not outlive it.
    g_kernelWorkDoubles = nullptr;
}

TEST(KernelHelpers, QuotedStringsRoundTrip) {
    TempDir dir;
    const std::string path = dir.file("q.txt");
    // 100 characters is the longest text that can be read back; the buffer of 101 leaves room for
    // the terminator.
    const std::string lang(100, 'x');
    FILE* f = std::fopen(path.c_str(), "w+");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(WriteQuotedString(f, "Plattenbalken Achse 3"), 0);
    EXPECT_EQ(WriteQuotedString(f, ""), 0);
    EXPECT_EQ(WriteQuotedString(f, lang.c_str()), 0);
    EXPECT_EQ(WriteQuotedString(f, nullptr), -1);
    EXPECT_EQ(WriteQuotedString(nullptr, "a"), -1);
    // A stream opened for update needs a repositioning between writing and reading, and reading
    // has to start at the first string anyway.
    std::rewind(f);
    char out[101] = "vorher";
    EXPECT_EQ(ReadQuotedString(f, out), 0);
    EXPECT_STREQ(out, "Plattenbalken Achse 3");
    EXPECT_EQ(ReadQuotedString(f, out), 0);
    EXPECT_STREQ(out, "");
    // The two readers report differently: the checked one returns 1 for a string read and 0 for a
    // failure, the plain one returns 0 for success and for end of file alike.
    EXPECT_EQ(ReadQuotedStringChecked(f, out), 1);
    EXPECT_EQ(out, lang);
    std::strcpy(out, "vorher");
    EXPECT_EQ(ReadQuotedString(f, out), 0);  // end of file: reported as 0, out kept
    EXPECT_STREQ(out, "vorher");
    EXPECT_EQ(ReadQuotedString(f, nullptr), -1);
    std::fclose(f);
    // An empty string is stored with a blank between the two marking bytes, since a pair with
    // nothing between it is not readable. The two refused calls left no bytes.
    EXPECT_EQ(ReadFileBytes(path),
              "\xAEPlattenbalken Achse 3\xAF\n\xAE \xAF\n\xAE" + lang + "\xAF\n");
}

TEST(KernelHelpers, FailedQuotedReadsKeepTheOutput) {
    TempDir dir;
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"no opening byte", "Name\xAF\n"},
        {"no closing byte", "\xAEName\n"},
        {"empty between the bytes", "\xAE\xAF\n"},
        {"longer than 100 bytes", "\xAE" + std::string(101, 'y') + "\xAF\n"},
        {"end of file", "   \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FILE* f = std::fopen(dir.write("bad.txt", c.bytes).c_str(), "r");
        ASSERT_NE(f, nullptr);
        char out[101] = "vorher";
        // The cause of the failure is not told apart: each case returns 0 and leaves the caller's
        // text as it was. The overlong case has 101 bytes, one more than allowed.
        EXPECT_EQ(ReadQuotedStringChecked(f, out), 0);
        EXPECT_STREQ(out, "vorher");
        std::fclose(f);
    }
}

TEST(KernelHelpers, LogWritesOnlyWithALogFile) {
    EXPECT_EQ(LogErrorOrWarning(nullptr, 1, "x"), 0);
    TempDir dir;
    const std::string path = dir.file("log.txt");
    FILE* f = std::fopen(path.c_str(), "w");
    // The counter is global and other tests may have raised it, so only the difference counts.
    const int before = g_kernelLogCount;
    EXPECT_EQ(LogErrorOrWarning(f, 2, "Druckstrebe"), 2);
    EXPECT_EQ(LogErrorOrWarning(f, 0, "Mindestbewehrung"), 0);
    // A negative code writes no line but still counts, which makes three counts for two lines in
    // the file.
    EXPECT_EQ(LogErrorOrWarning(f, -1, "still"), -1);
    std::fclose(f);
    EXPECT_EQ(g_kernelLogCount - before, 3);
    EXPECT_EQ(ReadFileBytes(path), "FEHLER:  Druckstrebe\nWARNUNG: Mindestbewehrung\n");
    EXPECT_EQ(SignOf(-7), -1);
    EXPECT_EQ(SignOf(0), 0);
    // The sign is taken without a tolerance: even 1e-300 counts as positive.
    EXPECT_EQ(SignOfDouble(1e-300), 1);
}

TEST(KernelHelpers, CommaNumbersReadElevenCharacters) {
    struct Case {
        const char* text;
        // -1 is returned only for null or empty text, and the output is then set to 0. Text that
        // is no number, such as "abc", returns 0 with the value 0, so the result does not reveal
        // it.
        int result;
        int i;
        double d;
    };
    const Case cases[] = {
        {"12", 0, 12, 12.0},
        {"2,5", 0, 2, 2.5},
        {" -0,25", 0, 0, -0.25},
        {"1234567,8901", 0, 1234567, 1234567.89},  // the twelfth character is not read
        {"", -1, 0, 0.0},
        {nullptr, -1, 0, 0.0},
        {"abc", 0, 0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "null");
        int i = 7;
        float f = 7.0f;
        double d = 7.0;
        EXPECT_EQ(ParseIntComma(c.text, &i), c.result);
        EXPECT_EQ(ParseFloatComma(c.text, &f), c.result);
        EXPECT_EQ(ParseDoubleComma(c.text, &d), c.result);
        // The integer variant cuts off the fraction: "2,5" gives 2 and " -0,25" gives 0.
        EXPECT_EQ(i, c.i);
        EXPECT_NEAR(f, c.d, 1e-6 * std::fabs(c.d) + 1e-7);
        EXPECT_NEAR(d, c.d, 1e-9);
    }
}

TEST(KernelHelpers, RunProgramOnFileStartsWithoutAShellWithinItsLimits) {
    // The file name is handed over as one argument: blanks, quotes and shell
    // characters reach the program unchanged. Names beyond 90 bytes and
    // command lines beyond 199 bytes are refused, not cut.
    TempDir dir;
    const std::string probe = std::string(KOSTRA_BIN_DIR) + "/kostra_process_probe";
    // The probe writes the arguments it received to the file named by this variable, each ended by
    // a null byte.
    setenv("KOSTRA_PROBE_OUT", dir.file("probe.out").c_str(), 1);
    const std::string datei = "Plan 1; $(rm -rf x) \"a\" & b.rtf";
    EXPECT_EQ(RunProgramOnFile(probe.c_str(), datei.c_str()), 0);
    const std::string bericht = ReadFileBytes(dir.file("probe.out"));
    const size_t erstes = bericht.find('\0');
    ASSERT_NE(erstes, std::string::npos);
    // After the first argument come exactly the file name and its null byte. A name split at a
    // blank or changed by a shell would differ here.
    EXPECT_EQ(bericht.substr(erstes + 1), datei + std::string(1, '\0'));

    // The report is removed so that its existence later tells whether a program was started.
    std::remove(dir.file("probe.out").c_str());
    EXPECT_EQ(RunProgramOnFile("", "a.rtf"), 1);
    EXPECT_EQ(RunProgramOnFile(nullptr, "a.rtf"), 1);
    EXPECT_EQ(RunProgramOnFile(probe.c_str(), nullptr), 1);
    EXPECT_EQ(RunProgramOnFile(probe.c_str(), std::string(91, 'x').c_str()), 1);
    // 90 bytes of name: accepted while the whole line stays within 199.
    const std::string lang(kRunFileMax, 'x');
    // Blanks pad the program to 199 - 3 - 90 = 106 bytes, which fills the line exactly; the added
    // "y" makes it 200 and gets it refused. The path of the probe must itself fit into 106 bytes,
    // as the padding length is unsigned and cannot go below zero.
    const std::string programm199 = probe + std::string(kRunCommandMax - 3 - kRunFileMax - probe.size(), ' ');
    EXPECT_EQ(RunProgramOnFile((programm199 + "y").c_str(), lang.c_str()), 1);
    EXPECT_FALSE(std::ifstream(dir.file("probe.out")).good());
    EXPECT_EQ(RunProgramOnFile(probe.c_str(), lang.c_str()), 0);
    EXPECT_TRUE(std::ifstream(dir.file("probe.out")).good());
    unsetenv("KOSTRA_PROBE_OUT");
}

TEST(KernelHelpers, SmallRoundingAndInterpolationRoutines) {
    // InterpolateAxis: x[i] plus the fraction of the interval, clamped.
    const double auf[3] = {0, 10, 20}, ab[3] = {20, 10, 0};
    EXPECT_DOUBLE_EQ(InterpolateAxis(auf, 3, 15), 10.5);
    EXPECT_DOUBLE_EQ(InterpolateAxis(auf, 3, -5), 0);
    EXPECT_DOUBLE_EQ(InterpolateAxis(auf, 3, 25), 20);
    // In a descending axis the fraction is still counted from the start of the interval: 15 lies
    // halfway from x[0] = 20 to x[1] = 10, giving 20 + 0.5.
    EXPECT_DOUBLE_EQ(InterpolateAxis(ab, 3, 15), 20.5);
    EXPECT_DOUBLE_EQ(InterpolateAxis(ab, 3, 30), 20);
    EXPECT_DOUBLE_EQ(InterpolateAxis(ab, 3, -1), 0);

    struct Rund {
        double x;
        int halb;      // RoundHalfAway
        // A value on a tenth stays, and a tiny excess such as 2.5000002 is ignored; 1.21 goes up
        // to 1.3.
        double zehnt;  // RoundUpTenth
        // Goes up in steps of 0.5 and never below 1.5 in these cases. A small excess is dropped:
        // 4.07 stays at 4.0, while 3.6 goes to 4.0.
        double fuenf;  // RoundUpHalf
    };
    // RoundHalfAway adds 0.4999999: an exact half goes towards 0.
    const Rund rund[] = {
        {2.5, 2, 2.5, 2.5},   {2.5000002, 3, 2.5, 2.5}, {-2.5000002, -3, -2.4, 1.5}, {0.0, 0, 0.0, 1.5},
        {1.21, 1, 1.3, 1.5},  {3.14, 3, 3.2, 3.5},      {3.6, 4, 3.6, 4.0},          {4.07, 4, 4.1, 4.0},
    };
    for (const Rund& r : rund) {
        SCOPED_TRACE(r.x);
        EXPECT_EQ(RoundHalfAway(r.x), r.halb);
        EXPECT_NEAR(RoundUpTenth(r.x), r.zehnt, 1e-12);
        double aus = -1;
        RoundUpHalf(r.x, &aus);
        EXPECT_NEAR(aus, r.fuenf, 1e-12);
    }
    // Values beyond the range of int are clamped to its largest value.
    EXPECT_EQ(RoundHalfAway(1e12), 2147483647);
    EXPECT_EQ(RoundQuotient(7, 2.0f), 4);    // 3.5
    EXPECT_EQ(RoundQuotient(-7, 2.0f), -4);
    EXPECT_EQ(RoundQuotient(5, 2.004f), 2);  // 2.495: below the 0.499 threshold
    // A divisor of zero gives 0 instead of a division.
    EXPECT_EQ(RoundQuotient(5, 0.0f), 0);

    int geaendert = 0;
    float f = 1.0f;
    // The new value is stored in any case; the flag is raised only for a noticeable difference, so
    // 0.000005 passes silently and 0.1 does not.
    SetIfChangedFloat(&f, 1.000005f, &geaendert);
    EXPECT_EQ(geaendert, 0);
    EXPECT_EQ(f, 1.000005f);
    SetIfChangedFloat(&f, 1.1f, &geaendert);
    EXPECT_EQ(geaendert, 1);
    geaendert = 0;
    int i = 3;
    SetIfChangedInt(&i, 3, &geaendert);
    EXPECT_EQ(geaendert, 0);
    SetIfChangedInt(&i, 4, &geaendert);
    EXPECT_EQ(geaendert, 1);
    EXPECT_EQ(i, 4);
}

TEST(KernelHelpers, BestFactorAndBandPolygon) {
    // v = {1, 1}, x = 1: the sum 2 sqrt(b² + (1 - b)²) is smallest at b = 0.5
    // (2 sqrt(0.5) = 1.414 < 2). With x = 0 every b > 0 raises the sum above
    // n, so the result is 0.
    const double v[2] = {1.0, 1.0};
    EXPECT_DOUBLE_EQ(BestFactor(2, 1.0, v), 0.5);
    EXPECT_DOUBLE_EQ(BestFactor(2, 0.0, v), 0.0);
    const double w[3] = {0.0, 0.0, 0.0};
    EXPECT_DOUBLE_EQ(BestFactor(3, 2.0, w), 0.5);  // |1 - 2b| vanishes at b = 0.5

    double p[9];
    BandPolygon(0, 0, 10, 0, 2, p);
    // The layout is the number of corners, then four x, then four y. The band reaches half its
    // width to either side of the axis: width 2 around y = 0 gives y = -1 and y = 1.
    const double soll[9] = {4, 0, 10, 10, 0, -1, -1, 1, 1};
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(p[k], soll[k], 1e-12) << k;
    BandPolygon(1, 1, 1, 5, 4, p);
    const double senkrecht[9] = {4, 3, 3, -1, -1, 1, 5, 5, 1};
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(p[k], senkrecht[k], 1e-12) << k;
    // An axis of zero length has no direction to set the width off from, so the corner count is 0.
    BandPolygon(2, 2, 2, 2, 1, p);
    EXPECT_EQ(p[0], 0);
}

TEST(KernelHelpers, MessagesAndTheTraceFile) {
    // Messages recorded by earlier tests are cleared first, as the whole list is compared.
    kerneltest::ForgetKernelTold();
    ShowMessage("Querschnitt fehlt");
    ShowMessageString(std::string("Bewehrung zu groß"));
    EXPECT_EQ(kerneltest::KernelTold(),
              (std::vector<std::string>{"Querschnitt fehlt", "Bewehrung zu groß"}));

    TempDir dir;
    g_kernelTrace = std::fopen(dir.file("trace.txt").c_str(), "w");
    ASSERT_NE(g_kernelTrace, nullptr);
    g_kernelTraceSwitch = 1;
    std::fputs("Zeile\n", g_kernelTrace);
    // Closing is left to the routine, which also clears the pointer and the switch; the test must
    // not close the file itself.
    CloseTraceFile();
    EXPECT_EQ(g_kernelTrace, nullptr);
    EXPECT_EQ(g_kernelTraceSwitch, 0);
    EXPECT_EQ(ReadFileBytes(dir.file("trace.txt")), "Zeile\n");
    CloseTraceFile();  // nothing open: nothing happens
    EXPECT_EQ(g_kernelTrace, nullptr);
}
