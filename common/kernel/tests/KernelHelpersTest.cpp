#include "kernel/KernelHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "TempDir.h"
#include "geometry/Angles.h"
#include "kernel/KernelGlobals.h"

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
        EXPECT_EQ(RoundFloatToInt(static_cast<float>(c.x)), c.expected);
    }
}

TEST(KernelHelpers, InterpolateTableClampsBothEnds) {
    const double xa[] = {0, 10, 20}, ya[] = {1, 2, 4};
    const double xd[] = {20, 10, 0}, yd[] = {4, 2, 1};
    // x[0] = x[1] counts as descending: the first interval holds values between.
    const double xe[] = {5, 5, 0}, ye[] = {3, 7, 9};
    struct Case {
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
        EXPECT_NEAR(InterpolateTable(c.y, c.x, c.n, c.v), c.expected, 1e-12);
    }
}

TEST(KernelHelpers, PrincipalValuesFollowMohrsCircle) {
    std::vector<double> work(kKernelWorkDoubles);
    g_kernelWorkDoubles = work.data();
    struct Case {
        double sx, sy, txy;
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
        work[100] = c.sx, work[101] = c.sy, work[102] = c.txy;
        PrincipalValues(100, 499990);
        EXPECT_NEAR(work[499990], c.s1, 1e-9);
        EXPECT_NEAR(work[499991], c.s2, 1e-9);
        EXPECT_NEAR(work[499992], c.angle, 1e-9);
        // The first value is the normal stress in the direction found.
        const double phi = work[499992];
        const double sPhi = c.sx * std::cos(phi) * std::cos(phi) + c.sy * std::sin(phi) * std::sin(phi) +
                            2 * c.txy * std::sin(phi) * std::cos(phi);
        EXPECT_NEAR(sPhi, work[499990], 1e-4);
    }
    g_kernelWorkDoubles = nullptr;
}

TEST(KernelHelpers, QuotedStringsRoundTrip) {
    TempDir dir;
    const std::string path = dir.file("q.txt");
    const std::string lang(100, 'x');
    FILE* f = std::fopen(path.c_str(), "w+");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(WriteQuotedString(f, "Plattenbalken Achse 3"), 0);
    EXPECT_EQ(WriteQuotedString(f, ""), 0);
    EXPECT_EQ(WriteQuotedString(f, lang.c_str()), 0);
    EXPECT_EQ(WriteQuotedString(f, nullptr), -1);
    EXPECT_EQ(WriteQuotedString(nullptr, "a"), -1);
    std::rewind(f);
    char out[101] = "vorher";
    EXPECT_EQ(ReadQuotedString(f, out), 0);
    EXPECT_STREQ(out, "Plattenbalken Achse 3");
    EXPECT_EQ(ReadQuotedString(f, out), 0);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(ReadQuotedStringChecked(f, out), 1);
    EXPECT_EQ(out, lang);
    std::strcpy(out, "vorher");
    EXPECT_EQ(ReadQuotedString(f, out), 0);  // end of file: reported as 0, out kept
    EXPECT_STREQ(out, "vorher");
    EXPECT_EQ(ReadQuotedString(f, nullptr), -1);
    std::fclose(f);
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
    const int before = g_kernelLogCount;
    EXPECT_EQ(LogErrorOrWarning(f, 2, "Druckstrebe"), 2);
    EXPECT_EQ(LogErrorOrWarning(f, 0, "Mindestbewehrung"), 0);
    EXPECT_EQ(LogErrorOrWarning(f, -1, "still"), -1);
    std::fclose(f);
    EXPECT_EQ(g_kernelLogCount - before, 3);
    EXPECT_EQ(ReadFileBytes(path), "FEHLER:  Druckstrebe\nWARNUNG: Mindestbewehrung\n");
    EXPECT_EQ(SignOf(-7), -1);
    EXPECT_EQ(SignOf(0), 0);
    EXPECT_EQ(SignOfDouble(1e-300), 1);
}
