/*
 * Takes a section record through its text form and back, and checks how it refuses bad counts,
 * clears itself, mirrors, and yields section, torsion and drawing values. Many cases start from
 * one T-beam built in memory, which must match a stored input file byte for byte. Two helpers pass
 * records through a temporary file: one writes with mode -1 and returns the bytes, the other reads
 * given text with mode 1. A refusal shows up twice, as a return of -1 and as one message in a
 * shared list, which the fixture empties around each test. Expected areas and torsion values
 * follow by hand from the sizes set in the records.
 */
#include "kernel/CMquer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>

#include "TempDir.h"
#include "kernel/Umriss.h"
#include "KernelTold.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

namespace {

// The T-beam of tests/data/TBeamRovaInput.dat: web 30 x 60 over a flange
// 100 x 20, a torsion box, a bottom and a top edge row and two creep stages.
CMquer TBeam() {
    // Fields not set below stay at the defaults of CMquer, and these count too: the record is
    // compared with a whole file, in which unset numbers are written out as zeros.
    CMquer q;
    q.norm = 1;
    q.qtyp = 2;
    q.neckp = 13;
    q.zwischenpunkte = 1;
    q.ibeton = 3;
    q.istahl = 1;
    // The flange width is 35 + 30 + 35 = 100 and its height 20, over a web of 30 x 60. The section
    // value test relies on these sizes for its area of 1800 + 2000 = 3800. The count neckp has to
    // agree with the 13 values listed here.
    const double w[13] = {20, 0, 60, 35, 0, 0, 30, 0, 0, 35, 0, 20, 0};
    for (int i = 0; i < 13; ++i) q.werte[i] = w[i];
    q.ntors = 4;
    q.teff = 12.5;
    q.balken = 1;
    q.cottheta = 1.75;
    q.schub9 = 2;
    // The corners span y from -15 to 15 and z from 0 down to -80, a box of 30 x 80 over the full
    // height of 60 + 20. Depth is negative, with z = 0 at the top.
    const double ty[4] = {-15, -15, 15, 15}, tz[4] = {0, -80, -80, 0};
    for (int i = 0; i < 4; ++i) q.ytors[i] = ty[i], q.ztors[i] = tz[i];
    q.nkant = 3;
    for (int i = 0; i < 3; ++i) q.kstahl[i] = 1;
    // Row 0 belongs to group 1 (bottom) and row 2 to group 2 (top); row 1 has no steel area but
    // still counts in nkant. The values 4.5 and 4 in kc0 differ on purpose of use: the drawing
    // value test tells bottom from top by them.
    q.kwert2[0] = 1, q.kgruppe[0] = 1, q.kstab[0] = 4, q.kwert5[0] = 4, q.ke[0] = 10, q.kas[0] = 6.28;
    q.kc0[0] = 4.5, q.kwert10[0] = 100;
    q.kwert2[2] = 1, q.kgruppe[2] = 2, q.kstab[2] = 3, q.kwert5[2] = 4, q.ke[2] = 15, q.kas[2] = 3.14;
    q.kc0[2] = 4, q.kwert10[2] = 100;
    q.nkriech = 2;
    q.zement = 1;
    q.rh[0] = 80, q.tks[0] = 28, q.dphi[0] = 1.2, q.deps[0] = -0.0003, q.t0[0] = 7, q.ts[0] = 3;
    q.rh[1] = 60, q.tks[1] = 36500, q.dphi[1] = 1.0, q.deps[1] = -0.0002, q.t0[1] = 28, q.ts[1] = 3;
    return q;
}

// Writes a copy of the record with mode -1 and returns the bytes of the file. The file has to be
// closed before it is read back, because buffered output may not have reached it earlier.
std::string Geschrieben(CMquer q) {
    TempDir dir;
    const std::string path = dir.file("q.dat");
    FILE* f = std::fopen(path.c_str(), "w");
    int u = -1, o = -1;
    EXPECT_EQ(q.Datei(f, -1, u, o), 0);
    std::fclose(f);
    return ReadFileBytes(path);
}

// Reads text into q; returns Datei's result.
int Lies(CMquer& q, const std::string& text, int& u, int& o) {
    // The temporary directory lives until the function returns, so the file is there while Datei
    // reads it. The flags u and o are handed on as they come, which lets a caller preset them and
    // see whether Datei has set them.
    TempDir dir;
    FILE* f = std::fopen(dir.write("q.dat", text).c_str(), "r");
    const int r = q.Datei(f, 1, u, o);
    std::fclose(f);
    return r;
}

// Tests that expect exactly one message, or none, need an empty list at the start. Emptying it
// again at the end keeps expected refusals from reaching whatever test runs next.
class CMquerTest : public ::testing::Test {
protected:
    void SetUp() override { kerneltest::ForgetKernelTold(); }
    void TearDown() override { kerneltest::ForgetKernelTold(); }
};

}  // namespace

TEST_F(CMquerTest, TBeamInputFileIsWrittenByteForByteAndReadsBackEqual) {
    const std::string golden = ReadFileBytes(KOSTRA_TEST_DATA "/TBeamRovaInput.dat");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(Geschrieben(TBeam()), golden);

    // The other direction: the stored text has to give the same record as the one built in memory.
    // Both flags start at -1, so the 1 in each proves that Datei set it, u from the row in group 1
    // and o from the row in group 2.
    CMquer gelesen;
    int u = -1, o = -1;
    ASSERT_EQ(Lies(gelesen, golden, u, o), 0);
    EXPECT_TRUE(gelesen == TBeam());
    EXPECT_EQ(u, 1);
    EXPECT_EQ(o, 1);
    EXPECT_TRUE(kerneltest::KernelTold().empty());

    // Files written with six decimals (two for the edge rows) read as before.
    CMquer alt;
    ASSERT_EQ(Lies(alt, ReadFileBytes(KOSTRA_TEST_DATA "/TBeamRovaInputSixDecimals.dat"), u, o), 0);
    EXPECT_TRUE(alt == TBeam());
}

// Every number is written as the shortest text that reads back exactly, and
// read as a whole token however long: "%f" gave 1e120 as 121 digits, which a
// 128-byte token buffer cut in two, shifting every later field.
TEST_F(CMquerTest, EveryNumberReadsBackExactly) {
    CMquer q = TBeam();
    // The values reach from 5e-324, the smallest positive double, up to magnitudes near the upper
    // limit, and 123456789.12345679 needs 17 significant digits. They replace the first 8 of the
    // 13 values, so a split token would also shift the fields behind them.
    const double extremes[] = {1e300, -1e120, 1e-300, 0.1, 123456789.12345679, -2.5e-7, 5e-324, -0.0};
    for (std::size_t i = 0; i < std::size(extremes); ++i) q.werte[i] = extremes[i];
    q.kas[0] = 1e120, q.ke[2] = 3.14159265358979, q.teff = 1.7976931348623157e308;
    q.deps[0] = -3.3e-4;
    CMquer r;
    int u = -1, o = -1;
    ASSERT_EQ(Lies(r, Geschrieben(q), u, o), 0) << Geschrieben(q);
    EXPECT_TRUE(r == q);
    for (std::size_t i = 0; i < std::size(extremes); ++i) EXPECT_EQ(r.werte[i], extremes[i]);
    EXPECT_EQ(r.kas[0], 1e120);
    EXPECT_EQ(r.teff, 1.7976931348623157e308);

    // A number written by another program with 300 digits is one token.
    std::string text = Geschrieben(TBeam());
    // Just the three characters of the first value are replaced, giving a token of 303 characters
    // that still means 20. The record must therefore equal the plain T-beam, including the fields
    // after the long number.
    text.replace(text.find(" 20 0 60"), 3, " 20." + std::string(300, '0'));
    ASSERT_EQ(Lies(r, text, u, o), 0);
    EXPECT_TRUE(r == TBeam());
}

// Pins the order of the fields on each line. Distinct values such as 3.14159, 1.5, 7 and -2 show
// where a field lands: the edge area is the eighth number of its row, and stab5 closes the bar
// line.
TEST_F(CMquerTest, RecordLinesFollowTheTextFormat) {
    // Code 1, grades 2, 0 and 1, rectangle b 30, h 60 without topping.
    CMquer q;
    // The record is a rectangle, so the kappenseite of 1 set below is written as 0 in the fourth
    // place of the header.
    q.norm = 1, q.qtyp = 1, q.neckp = 3, q.zwischenpunkte = 1, q.ibeton = 2, q.istahl = 1;
    q.werte[0] = 30, q.werte[1] = 60;
    q.kappenseite = 1;
    // A hole of type 3 with two pairs writes three pair lines.
    q.nausp = 1, q.ausptyp[0] = 3, q.auspanz[0] = 2;
    q.auspwerte[0][0] = 1, q.auspwerte[0][1] = 2, q.auspwerte[0][2] = 3, q.auspwerte[0][3] = 4;
    // The closing pair of a type 3 hole sits at the fixed indices 18 and 19, behind room for nine
    // pairs. With two pairs, the lines come from indices 0 to 3 and then 18 and 19, which gives
    // \"1 2\", \"3 4\" and \"2 0\".
    q.auspwerte[0][18] = 2;
    q.nkant = 1, q.kas[0] = 3.14159, q.kgruppe[0] = 1;
    q.nstab = 1, q.stab1[0] = 1.5, q.stabi2[0] = 7, q.stab5[0] = -2;
    EXPECT_EQ(Geschrieben(q),
              " 1 1 3 0 1\n"
              " 2 0 1\n"
              " 30 60 0\n"
              " 1\n"
              " 3 2\n"
              " 1 2\n"
              " 3 4\n"
              " 2 0\n"
              " 0 0 0 0 0 0 0 0 0\n"
              " 1 0\n"
              " 0 0 1 0 0 0 0 3.14159 0 0 0\n"
              " 1\n"
              " 1.5 0 0 0 7 0 0 -2\n"
              " 0 0\n");
    // Reading: the edge area comes back whole and the cap side becomes 0.
    CMquer r;
    int u = -1, o = -1;
    // Index 7 is the fourth number of \" 1 1 3 0 1\", because each one-digit number takes two
    // characters with its leading blank. The edit forces a cap side into the text of a rectangle,
    // which the reader must reset.
    std::string text = Geschrieben(q);
    text[7] = '1';  // kappenseite 1 in the header
    ASSERT_EQ(Lies(r, text, u, o), 0);
    EXPECT_EQ(r.kas[0], 3.14159);
    EXPECT_EQ(r.kappenseite, 0);
    EXPECT_EQ(r.auspwerte[0][18], 2);
    EXPECT_EQ(u, 1);
    EXPECT_EQ(o, 0);
}

TEST_F(CMquerTest, TheModulesLineLayoutReadsTokenByToken) {
    // The cross-section module puts the third rectangle value on a line of its
    // own and writes 0 for the subdivision flag; only the tokens count.
    const std::string text =
        " 1 1 3 0 0\n 2 0 1\n 30.000000 50.000000\n 0.000000\n 0\n"
        " 4 0.000000 1 0 0 0 0.000000 0.000000 0\n"
        " -15.000000 0.000000\n -15.000000 -50.000000\n 15.000000 -50.000000\n 15.000000 0.000000\n"
        " 4 0\n"
        " 1 1 1 2 4 0 10.000000 4.520000 4.000000 0.000000 100.000000\n"
        " 0 0 0 0 0 0 0.000000 0.000000 0.000000 0.000000 0.000000\n"
        " 1 1 2 2 4 0 10.000000 2.260000 4.000000 0.000000 100.000000\n"
        " 0 0 0 0 0 0 0.000000 0.000000 0.000000 0.000000 0.000000\n"
        " 0\n 0 0\n";
    // Rows 0 and 2 carry steel in groups 1 and 2, so both flags end at 1. The all-zero rows
    // between them still have to be consumed; otherwise kas[2] would not be 2.26.
    CMquer q;
    int u = -1, o = -1;
    ASSERT_EQ(Lies(q, text, u, o), 0);
    EXPECT_EQ(q.norm, 1);
    EXPECT_EQ(q.werte[1], 50);
    EXPECT_EQ(q.ntors, 4);
    EXPECT_EQ(q.ztors[1], -50);
    EXPECT_EQ(q.nkant, 4);
    EXPECT_EQ(q.kas[2], 2.26);
    EXPECT_EQ(q.kwert10[2], 100);
    EXPECT_EQ(u, 1);
    EXPECT_EQ(o, 1);
}

// Each case has to return -1, leave record and flags alone and give one exact message. Text that
// ends early names the block being read, a malformed token is quoted, and a count out of range is
// given with its field and limits.
TEST_F(CMquerTest, BrokenInputIsRefusedAndChangesNothing) {
    const std::string golden = ReadFileBytes(KOSTRA_TEST_DATA "/TBeamRovaInputSixDecimals.dat");
    // Swaps the first match of alt in the six-decimal text. If alt does not occur, find returns
    // npos and replace throws std::out_of_range, so a changed data file cannot turn a case into a
    // silent read of the intact text.
    auto ersetze = [&](const std::string& alt, const std::string& neu) {
        std::string t = golden;
        t.replace(t.find(alt), alt.size(), neu);
        return t;
    };
    const char* const nicht = " Der Querschnitt wird nicht übernommen.";
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    // The limits depend on the type. For type 6 each outline point takes two of the 200 values, so
    // 101 points are refused although 101 plain values would fit. A type 2 hole may have 10
    // points, but a type 3 hole only 9, since its closing pair occupies indices 18 and 19.
    const Case cases[] = {
        {"empty file", "", std::string("Querschnittsdaten unvollständig (Kopfzeile).") + nicht},
        {"cut in the values", golden.substr(0, 60), std::string("Querschnittsdaten unvollständig (Abmessungen).") + nicht},
        {"cut in the edge rows", golden.substr(0, golden.find(" 1 1 2 3")),
         std::string("Querschnittsdaten unvollständig (Kantenbewehrung).") + nicht},
        {"cut in the last creep row", golden.substr(0, golden.size() - 10),
         std::string("Querschnittsdaten unvollständig (Kriechen und Schwinden).") + nicht},
        {"garbled material", ersetze(" 3 0 1\n", " 3 x 1\n"),
         std::string("Querschnittsdaten fehlerhaft (Materialien): \"x\" ist keine gültige Zahl.") + nicht},
        {"real number for a count", ersetze(" 3 0\n", " 3.5 0\n"),
         std::string("Querschnittsdaten fehlerhaft (Kantenbewehrung): \"3.5\" ist keine gültige Zahl.") + nicht},
        {"six holes", ersetze("\n 0\n 4 12.5", "\n 6\n 4 12.5"),
         std::string("Querschnittsdaten fehlerhaft: nausp = 6 liegt nicht zwischen 0 und 5.") + nicht},
        {"201 values", ersetze(" 1 2 13 0 1", " 1 2 201 0 1"),
         std::string("Querschnittsdaten fehlerhaft: neckp = 201 liegt nicht zwischen 0 und 200.") + nicht},
        {"101 outline points", ersetze(" 1 2 13 0 1", " 1 6 101 0 1"),
         std::string("Querschnittsdaten fehlerhaft: neckp = 101 liegt nicht zwischen 0 und 100.") + nicht},
        {"21 torsion points", ersetze(" 4 12.500000", " 21 12.500000"),
         std::string("Querschnittsdaten fehlerhaft: ntors = 21 liegt nicht zwischen 0 und 20.") + nicht},
        {"21 edge rows", ersetze(" 3 0\n", " 21 0\n"),
         std::string("Querschnittsdaten fehlerhaft: nkant = 21 liegt nicht zwischen 0 und 20.") + nicht},
        {"negative bar count", ersetze("\n 0\n 2 1\n", "\n -1\n 2 1\n"),
         std::string("Querschnittsdaten fehlerhaft: nstab = -1 liegt nicht zwischen 0 und 20.") + nicht},
        {"21 creep rows", ersetze(" 2 1\n", " 21 1\n"),
         std::string("Querschnittsdaten fehlerhaft: nkriech = 21 liegt nicht zwischen 0 und 20.") + nicht},
        {"11 polygon hole points", ersetze("\n 0\n 4 12.5", "\n 1\n 2 11\n 4 12.5"),
         std::string("Querschnittsdaten fehlerhaft: auspanz = 11 liegt nicht zwischen 0 und 10.") + nicht},
        {"10 relative hole points", ersetze("\n 0\n 4 12.5", "\n 1\n 3 10\n 4 12.5"),
         std::string("Querschnittsdaten fehlerhaft: auspanz = 10 liegt nicht zwischen 0 und 9.") + nicht},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kerneltest::ForgetKernelTold();
        CMquer q;
        // The record starts with values that differ from the defaults and from the file. A reader
        // that stored fields as it went, or cleared the record first, would fail the comparison
        // with vorher.
        q.norm = 13, q.qtyp = 5, q.kas[0] = 0.5, q.kappenseite = 1;
        const CMquer vorher = q;
        int u = -9, o = -9;
        EXPECT_EQ(Lies(q, c.text, u, o), -1);
        EXPECT_TRUE(q == vorher);
        EXPECT_EQ(u, -9);
        ASSERT_EQ(kerneltest::KernelTold().size(), 1u);
        EXPECT_EQ(kerneltest::KernelTold()[0], c.message);
    }
}

// The counts are checked before the first line is written, so a refused record leaves the opened
// file empty instead of cut off. The message ends in \"geschrieben\" here, where a refused read
// ends in \"übernommen\".
TEST_F(CMquerTest, RecordsWithCountsBeyondTheArraysAreNotWritten) {
    CMquer q = TBeam();
    q.nkant = 21;
    TempDir dir;
    const std::string path = dir.file("q.dat");
    FILE* f = std::fopen(path.c_str(), "w");
    int u = 0, o = 0;
    EXPECT_EQ(q.Datei(f, -1, u, o), -1);
    std::fclose(f);
    EXPECT_EQ(ReadFileBytes(path), "");
    ASSERT_EQ(kerneltest::KernelTold().size(), 1u);
    EXPECT_EQ(kerneltest::KernelTold()[0],
              "Querschnittsdaten fehlerhaft: nkant = 21 liegt nicht zwischen 0 und 20. Der Querschnitt wird nicht "
              "geschrieben.");
    // The same count refuses the section values and the drawing.
    QuerWerteRec rec;
    EXPECT_EQ(q.Querschnittswerte(rec, 0), -1);
    double werte[6];
    EXPECT_EQ(q.TorsionsWerte(werte, 0), -1);
}

TEST_F(CMquerTest, OtherModesAndNoFileReadNothing) {
    CMquer q = TBeam();
    int u = -1, o = -1;
    // Without a file, Datei returns 0 before it touches the flags, so u keeps its -1.
    EXPECT_EQ(q.Datei(nullptr, 1, u, o), 0);
    EXPECT_EQ(u, -1);
    TempDir dir;
    FILE* f = std::fopen(dir.write("q.dat", "").c_str(), "r");
    // The file is empty, which mode 1 would refuse as incomplete; a result of 0 without a message
    // shows that nothing was read. The flag u becomes 0 even though the record has a bottom row,
    // so in this mode it does not reflect the rows.
    EXPECT_EQ(q.Datei(f, 2, u, o), 0);
    EXPECT_EQ(u, 0);
    // For a cap both flags are set to 1, again without reading anything.
    q.qtyp = 7;
    EXPECT_EQ(q.Datei(f, 0, u, o), 0);
    EXPECT_EQ(u, 1);
    EXPECT_EQ(o, 1);
    std::fclose(f);
    EXPECT_TRUE(kerneltest::KernelTold().empty());
}

// Clearing is partial, and callers can rely on what stays: the name, the topping flag, hole point
// counts, torsion corners, schub9, kriechmodell and zwischenpunkte. In a hole's values, index 3 is
// reset while index 4 survives.
TEST_F(CMquerTest, LoeschenKeepsWhatItMustKeep) {
    CMquer q = TBeam();
    std::snprintf(q.name, sizeof q.name, "Achse 4");
    q.ortbeton = 1;
    q.auspanz[2] = 7;
    q.auspwerte[1][3] = 5, q.auspwerte[1][4] = 6;
    q.kriechmodell = 2;
    q.Loeschen();
    EXPECT_STREQ(q.name, "Achse 4");
    EXPECT_EQ(q.ortbeton, 1);
    EXPECT_EQ(q.auspanz[2], 7);
    EXPECT_EQ(q.auspwerte[1][3], 0);
    EXPECT_EQ(q.auspwerte[1][4], 6);
    EXPECT_EQ(q.ytors[0], -15);
    EXPECT_EQ(q.schub9, 2);
    EXPECT_EQ(q.kriechmodell, 2);
    EXPECT_EQ(q.zwischenpunkte, 1);
    EXPECT_EQ(q.qtyp, 0);
    EXPECT_EQ(q.werte[0], 0);
    EXPECT_EQ(q.kas[0], 0);
    EXPECT_EQ(q.rh[1], 0);
    EXPECT_EQ(q.cottheta, 0);
}

TEST_F(CMquerTest, SectionValuesOfTheRecord) {
    CMquer q = TBeam();
    QuerWerteRec rec;
    // The area is 1800 + 2000 = 3800, with web and flange counted once each.
    ASSERT_EQ(q.Querschnittswerte(rec, 1), 0);
    EXPECT_NEAR(rec.a, 30 * 60 + 100 * 20, 1e-9);
    // A hole of an unknown type has no polygon, whatever its point count.
    CMquer mitLoch = q;
    mitLoch.nausp = 1, mitLoch.ausptyp[0] = 7, mitLoch.auspanz[0] = 50;
    ASSERT_EQ(mitLoch.Querschnittswerte(rec, 1), 0);
    EXPECT_NEAR(rec.a, 30 * 60 + 100 * 20, 1e-9);
    EXPECT_EQ(rec.uausp, 0);
    // A box section has no outline and therefore no holes, whatever the
    // record's hole counts say.
    CMquer kasten;
    kasten.qtyp = 4, kasten.nausp = 5;
    // The point counts become 108, 9, 9, 108 and 9 for types 0, 1, 2, 0 and 1. Counts beyond the
    // limits must do no harm here, because without an outline the holes do not enter the result.
    for (int k = 0; k < 5; ++k) kasten.ausptyp[k] = k % 3, kasten.auspanz[k] = 99 * (k % 3 == 0) + 9;
    ASSERT_EQ(kasten.Querschnittswerte(rec, 0), 0);
    EXPECT_EQ(rec.a, 0);
    EXPECT_EQ(rec.uausp, 0);
    double y[kZeichenMaxEintraege], z[kZeichenMaxEintraege], begleit[5];
    int codes[kZeichenMaxEintraege], anzahl = -1;
    ASSERT_EQ(kasten.ZeichenUmriss(anzahl, y, z, codes, begleit, 0), 0);
    EXPECT_EQ(anzahl, 0);
    // Torsion box 30 x 80 with t_eff 12.5 (Bredt): A_0 = 2400, u = 220.
    double t[6];
    // The perimeter is 2 * (30 + 80) = 220, and 220 / 12.5 = 17.6 is the sum of length over
    // thickness. Bredt's formula then gives 4 * 2400² / 17.6, about 1309091. The check takes the
    // absolute value of the enclosed area, so its sign is left open.
    ASSERT_EQ(q.TorsionsWerte(t, 0), 0);
    EXPECT_NEAR(std::fabs(t[0]), 2400, 1e-9);
    EXPECT_NEAR(t[1], 220, 1e-9);
    EXPECT_NEAR(t[2], 220 / 12.5, 1e-12);
    EXPECT_NEAR(t[3], 4 * 2400.0 * 2400.0 / (220 / 12.5), 1e-6);
    // Partial areas of the T-beam: web and flange.
    EXPECT_NEAR(t[4], 30 * 60, 1e-9);
    EXPECT_NEAR(t[5], 100 * 20, 1e-9);

    // A square torsion box of side 20 with t_eff 10: I_T = 4 * 400² / 8.
    CMquer box;
    box.qtyp = 1, box.neckp = 3, box.werte[0] = 20, box.werte[1] = 20;
    // The area is 20 * 20 = 400, the perimeter 80, and 80 / 10 = 8, hence 4 * 160000 / 8 = 80000.
    // A plain rectangle has no partial areas, so t[4] is 0.
    box.ntors = 4, box.teff = 10;
    const double by[4] = {0, 0, 20, 20}, bz[4] = {0, -20, -20, 0};
    for (int i = 0; i < 4; ++i) box.ytors[i] = by[i], box.ztors[i] = bz[i];
    ASSERT_EQ(box.TorsionsWerte(t, 0), 0);
    EXPECT_NEAR(std::fabs(t[0]), 400, 1e-9);
    EXPECT_NEAR(t[1], 80, 1e-9);
    EXPECT_NEAR(t[2], 8, 1e-12);
    EXPECT_NEAR(t[3], 80000, 1e-6);
    EXPECT_EQ(t[4], 0);

    // I-section: the flanges are the partial areas.
    CMquer dt;
    dt.qtyp = 5, dt.neckp = 16;
    // Each flange is 20 + 20 + 20 = 60 wide and 15 high, giving 900 twice. No torsion corners are
    // set, so the enclosed area t[0] stays 0.
    const double w[16] = {15, 0, 50, 0, 20, 20, 20, 15, 0, 50, 0, 15, 0, 20, 20, 20};
    for (int i = 0; i < 16; ++i) dt.werte[i] = w[i];
    ASSERT_EQ(dt.TorsionsWerte(t, 0), 0);
    EXPECT_EQ(t[0], 0);
    EXPECT_NEAR(t[4], 60 * 15, 1e-9);
    EXPECT_NEAR(t[5], 60 * 15, 1e-9);
}

TEST_F(CMquerTest, MirroredTBeamIsTheMirrorImage) {
    CMquer q;
    q.qtyp = 2, q.neckp = 13;
    // The two sides are deliberately unequal in use, so a mirror step that did nothing or swapped
    // the wrong values would show up in the outline.
    const double w[13] = {50, 10, 20, 30, 10, 5, 30, 5, 10, 30, 10, 20, 0};
    for (int i = 0; i < 13; ++i) q.werte[i] = w[i];
    q.nkant = 10, q.kas[4] = 2.5, q.kgruppe[4] = 1, q.kc0[4] = 3;
    CMquer m = q;
    // Steel rows move with their edges: among rows 0 to 9, row 4 becomes row 5. The old slot has
    // to end up empty, or the same steel would be counted on both sides.
    m.SpiegelnPlattenbalken();
    EXPECT_EQ(m.kas[5], 2.5);
    EXPECT_EQ(m.kgruppe[5], 1);
    EXPECT_EQ(m.kas[4], 0);
    EXPECT_EQ(m.kc0[4], 0);
    double y[20], z[20], ym[20], zm[20];
    int s = 0, n = 0, nm = 0, e = 0;
    UmrissPlattenbalken(0, q.werte, y, z, s, n, e, 0);
    UmrissPlattenbalken(0, m.werte, ym, zm, s, nm, e, 0);
    ASSERT_EQ(n, nm);
    for (int i = 0; i < n; ++i) {
        // Mirroring negates y and also reverses the point order, which keeps the outline running
        // in the same direction. Point i is therefore compared with point n - 1 - i.
        EXPECT_NEAR(ym[i], -y[n - 1 - i], 1e-12) << i;
        EXPECT_NEAR(zm[i], z[n - 1 - i], 1e-12) << i;
    }
    // Mirroring twice has to restore the original sizes, which catches values that are lost or
    // swapped one way only.
    m.SpiegelnPlattenbalken();
    for (int i = 0; i < 13; ++i) EXPECT_NEAR(m.werte[i], w[i], 1e-12) << i;
    // Only T-beams are mirrored.
    CMquer r;
    r.qtyp = 1, r.werte[0] = 7;
    r.SpiegelnPlattenbalken();
    EXPECT_EQ(r.werte[0], 7);
}

TEST_F(CMquerTest, ToppingAndDrawingValues) {
    CMquer q;
    // Type 3 takes no topping: the call returns -1 and leaves both the value and iaufbeton
    // unchanged. Where a topping is possible the call returns the grade passed in, and the
    // thickness goes to werte[2] for the rectangle but to werte[12] for type 5.
    q.qtyp = 3, q.werte[2] = 1;
    EXPECT_EQ(q.SetzeAufbeton(2, 12.0), -1);
    EXPECT_EQ(q.werte[2], 1);
    EXPECT_EQ(q.iaufbeton, 0);
    q.qtyp = 1;
    EXPECT_EQ(q.SetzeAufbeton(2, 12.0), 2);
    EXPECT_EQ(q.werte[2], 12);
    q.qtyp = 5;
    EXPECT_EQ(q.SetzeAufbeton(3, 8.0), 3);
    EXPECT_EQ(q.werte[12], 8);

    CMquer t = TBeam();
    double bdo = -1, bdu = -1;
    t.HoleZeichnungsWerte2(bdo, bdu);
    // The top value comes from edge row 2 and the bottom value from row 0, so the order of the two
    // arguments matters.
    EXPECT_EQ(bdo, 4);
    EXPECT_EQ(bdu, 4.5);

    CMquer r;
    r.qtyp = 1, r.neckp = 3, r.werte[0] = 30, r.werte[1] = 60, r.zwischenpunkte = 1;
    double out[5] = {};
    ASSERT_EQ(r.HoleZeichnungsWerte(out), 0);
    const double erwartet[5] = {15, 15, 15, 15, 60};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(out[i], erwartet[i]) << i;
}

TEST_F(CMquerTest, PenListOfARectangleWithAHole) {
    CMquer q;
    q.qtyp = 1, q.neckp = 3, q.werte[0] = 30, q.werte[1] = 60;
    q.nausp = 1, q.ausptyp[0] = 1;
    q.auspwerte[0][0] = 0, q.auspwerte[0][1] = -30, q.auspwerte[0][2] = 10, q.auspwerte[0][3] = 10;
    double y[kZeichenMaxEintraege], z[kZeichenMaxEintraege], begleit[5];
    int codes[kZeichenMaxEintraege], n = 0;
    ASSERT_EQ(q.ZeichenUmriss(n, y, z, codes, begleit, 0), 0);
    // Four corners plus the repeated first one make 5 entries for the outline and 5 for the hole.
    // Code 1 starts the outline, 2 starts the hole, and 0 continues a line. The hole is centred on
    // z = -30 with height 10, so it runs from 35 to 25 after the shift by 60.
    ASSERT_EQ(n, 10);
    // The outline stands on z = 0: every z is raised by 60.
    const int c[10] = {1, 0, 0, 0, 0, 2, 0, 0, 0, 0};
    const double ez[10] = {60, 0, 0, 60, 60, 35, 25, 25, 35, 35};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(codes[i], c[i]) << i;
        EXPECT_NEAR(z[i], ez[i], 1e-12) << i;
    }
    EXPECT_EQ(y[4], y[0]);
    EXPECT_EQ(begleit[1], 0);
}

TEST_F(CMquerTest, PenListOfACapWithItsDevices) {
    CMquer q;
    q.qtyp = 7, q.neckp = 8;
    const double w[16] = {50, 10, 20, 30, 0, 0, 0, 15, 0, 0, 1, 12.5, 0, 0, 1.5, 110};
    for (int i = 0; i < 16; ++i) q.werte[i] = w[i];
    // Guide device (4 points), railing (4 points), one additional polygon of
    // 5 points, and a fourth polygon that loses a point (not drawn).
    q.nausp = 4;
    for (int k = 0; k < 4; ++k) q.ausptyp[k] = 2;
    q.auspanz[0] = 4, q.auspanz[1] = 4, q.auspanz[2] = 5, q.auspanz[3] = 4;
    const double g[8] = {0, 30, 0, 40, 5, 40, 5, 30};
    const double p[10] = {1, 1, 1, 2, 2, 2, 2, 1, 1.5, 0.5};
    // The first two points lie just 0.0001 apart and count as one, which leaves three points of
    // the four.
    const double d[8] = {0, 0, 0, 0.0001, 3, 3, 4, 4};
    for (int i = 0; i < 8; ++i) q.auspwerte[0][i] = g[i], q.auspwerte[1][i] = g[i] + 10, q.auspwerte[3][i] = d[i];
    for (int i = 0; i < 10; ++i) q.auspwerte[2][i] = p[i];
    double y[kZeichenMaxEintraege], z[kZeichenMaxEintraege], begleit[5];
    int codes[kZeichenMaxEintraege], n = 0;
    ASSERT_EQ(q.ZeichenUmriss(n, y, z, codes, begleit, 0), 0);
    // The sum stands for the rectangle, the second outline part, the guide device, the railing and
    // the additional polygon. The devices take 5 entries for 4 points because they close on their
    // first corner; the additional polygon has 5 points and no repeated one.
    ASSERT_EQ(n, 5 + 6 + 5 + 5 + 5);
    EXPECT_EQ(codes[0], 1);
    EXPECT_EQ(codes[5], 1);
    EXPECT_EQ(codes[11], 1101);  // 11th value positive: rigid guide device
    EXPECT_EQ(codes[16], 2401);  // 14th value 0: railing
    EXPECT_EQ(codes[21], 1);
    // Mirrored cap (side flag 0): the rectangle over the first two points.
    EXPECT_EQ(y[1], -50);
    EXPECT_EQ(z[2], 10);
    // Guide device: points 4, 3, 2, 1, 4.
    EXPECT_EQ(y[11], 5);
    EXPECT_EQ(z[11], 30);
    EXPECT_EQ(y[14], 0);
    EXPECT_EQ(z[14], 30);
    // Additional polygon in reverse order.
    EXPECT_EQ(y[21], 1.5);
    EXPECT_EQ(z[25], 1);
    const double eb[5] = {0, 12.5, 1.5, -25, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(begleit[i], eb[i]) << i;
}
