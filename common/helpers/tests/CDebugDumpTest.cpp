/*
 * Compares the exact text CDebugDump produces as a message box, in a log file and in silent mode.
 * A dump call in box mode adds an entry to the log kept by win::test, which the tests read back
 * through the fixture. That log outlives a single test, so the fixture empties it before each one.
 * Log and silent mode are checked through the bytes of a temporary file instead.
 */
#include "helpers/CDebugDump.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "TempDir.h"
#include "win/msgbox.h"

namespace {
// Closes a single dump; the outer frame of the vector of vectors ends with a line of "=" instead.
const std::string kFooter = "----------------------------------------------\n";

struct CDebugDumpTest : testing::Test {
    void SetUp() override { win::test::ResetMessageBoxes(); }
    const std::vector<ShownMessageBox>& Boxes() const { return win::test::MessageBoxLog(); }
};
}  // namespace

TEST_F(CDebugDumpTest, MessageBoxModeShowsHeaderLinesAndFooter) {
    struct Case {
        const char* what;
        // Wrapping the call lets one loop drive Dump methods that take different argument types.
        std::function<void(CDebugDump&)> dump;
        std::string text;
    };
    // The values pin the formatting: 4294967295 would appear as -1 if printed as a signed 32-bit
    // int, 3.14159 is rounded to four decimals, and a single XY shows two decimals where XYVector
    // shows four.
    const Case cases[] = {
        {"int", [](CDebugDump& d) { d.DumpInt(42); },
         "\n--- Dump of an integer -----------------------\n42\n" + kFooter},
        {"negative int", [](CDebugDump& d) { d.DumpInt(-1); },
         "\n--- Dump of an integer -----------------------\n-1\n" + kFooter},
        {"UINT", [](CDebugDump& d) { d.DumpUInt(4294967295u); },
         "\n--- Dump of a UINT ---------------------------\n4294967295\n" + kFooter},
        {"double", [](CDebugDump& d) { d.DumpDouble(3.14159); },
         "\n--- Dump of a double -------------------------\n3.1416\n" + kFooter},
        {"DWVector", [](CDebugDump& d) { d.DumpDWVector({255}); },
         "\n--- Dump of DWVector -------------------------\n[0] 0x000000ff\n" + kFooter},
        {"INT64Vector", [](CDebugDump& d) { d.DumpINT64Vector({-1, 16}); },
         "\n--- Dump of INT64Vector ----------------------\n[0] 0xffffffffffffffff\n[1] 0x0000000000000010\n" +
             kFooter},
        {"XY", [](CDebugDump& d) { d.DumpXY({1.5, 2.25}); },
         "\n--- Dump of a XY -----------------------------\n XY.x = 1.50\n XY.y = 2.25\n" + kFooter},
        {"XYVector", [](CDebugDump& d) { d.DumpXYVector({{1, 2}}); },
         "\n--- Dump of a XYVector -----------------------\n         p1(x,y)                      \n"
         "[0]  (1.0000,2.0000)    \n" + kFooter},
        {"empty XYVector", [](CDebugDump& d) { d.DumpXYVector({}); },
         "\n--- Dump of a XYVector -----------------------\n         p1(x,y)                      \n" + kFooter},
        {"XYPair", [](CDebugDump& d) { d.DumpXYPair({{1, 2}, {-3, 4.5}}); },
         "\n--- Dump of a XYPair -------------------------\n    p1(x,y)               p2(x,y)\n"
         "(1.0000,2.0000)       (-3.0000,4.5000)   \n" + kFooter},
        {"XYZChainVector", [](CDebugDump& d) { d.DumpXYZChainVector({XYZChain()}); },
         "\n--- Dump of a XYZChainVector -----------------\n"
         "[0]   pkt (x,y,z):   (0.00,0.0000,0.0000)\n      post(x,y,z):   (1.00,1.0000,1.0000)\n" + kFooter},
        {"fXZZVector", [](CDebugDump& d) { d.DumpfXZZVector({{1, -2, 3}}); },
         "\n--- Dump of an fXZZVector --------------------\n         p1(x,zmin,zmax)                      \n"
         "[0]  (1.0000,-2.0000,3.0000)   \n" + kFooter},
        {"STRVector", [](CDebugDump& d) { d.DumpSTRVector({"a", "b"}); },
         "\n--- Dump of STRVector ------------------------\n[0] a\n[1] b\n" + kFooter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once per test, not per case: without this reset the second case would find
        // two boxes.
        win::test::ResetMessageBoxes();
        // A fresh object for each case, because a dump keeps its collected text and would repeat
        // it in the next box.
        CDebugDump dump;
        dump.SetModeMessageBox();
        c.dump(dump);
        // Must stop here on failure, since indexing an empty log below would be undefined
        // behaviour.
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].text, c.text);
        EXPECT_EQ(Boxes()[0].type, MB_OK);
    }
}

TEST_F(CDebugDumpTest, LaterDumpsRepeatWhatWasCollected) {
    CDebugDump dump;
    dump.SetModeMessageBox();
    dump.DumpInt(1);
    dump.DumpInt(2);
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[1].text, Boxes()[0].text + "\n--- Dump of an integer -----------------------\n2\n" + kFooter);

    // The vector of vectors shows once per inner vector and once at its end.
    win::test::ResetMessageBoxes();
    CDebugDump nested;
    nested.SetModeMessageBox();
    // The second inner vector is empty but still gets its box: two inner ones plus the closing one
    // make three.
    nested.DumpXYZVectorVector({{MakeXYZ(1, 2, 3)}, {}});
    ASSERT_EQ(Boxes().size(), 3u);
    const std::string inner = "\n--- Dump of a XYZVector ----------------------\n         p1(x,y,z)                      \n";
    // The last box holds everything collected, so comparing it alone covers both inner dumps; the
    // empty one goes from its column title straight to the footer.
    EXPECT_EQ(Boxes()[2].text, "\n=== Dump of a XYZVectorVector ================\n[0]  " + inner +
                                   "[0]  (1.0000,2.0000,3.0000)\n" + kFooter + "[1]  " + inner + kFooter +
                                   "==============================================\n");
}

TEST_F(CDebugDumpTest, LogModeWritesOnlyValueLinesWithATimeStamp) {
    kostra::testing::TempDir tmp;
    const std::string log = tmp.file("dump.log");
    CDebugDump dump;
    dump.SetModeLog(log);
    dump.DumpInt(42);
    EXPECT_TRUE(Boxes().empty());
    // Read while the dump object still exists, so the line has to be in the file once DumpInt
    // returns.
    const std::string written = kostra::testing::ReadFileBytes(log);
    // The time varies, hence a pattern; regex_match must cover the whole file, so a header or
    // footer line would fail it.
    EXPECT_TRUE(std::regex_match(written, std::regex(R"(\[\d\d\.\d\d\.\d{4} / \d\d:\d\d:\d\d:\d{4}\] 42\n\n)")))
        << written;

    CDebugDump silent;  // a new writer is silent
    silent.DumpInt(7);
    silent.SetModeLog(log);
    // The mode set last wins, even with a log file already named.
    silent.SetModeSilent();
    silent.DumpXYVector({{1, 2}});
    silent.Show();
    EXPECT_TRUE(Boxes().empty());
    // Equality with the earlier bytes rules out both an appended line and a file emptied by
    // SetModeLog.
    EXPECT_EQ(kostra::testing::ReadFileBytes(log), written);
}
