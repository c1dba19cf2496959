/*
 * Exercises the cross-section collection: its numbered slots, the directory of names, types and
 * in-use flags beside them, and the work record arbeit through which slots are copied. In the file
 * tests a collection is written with mode -1 and loaded with mode 1, then slots, count and file
 * bytes are compared. Refusals are checked twice, by return value and by the text in the kernel's
 * message list. That list outlives a single object, so the fixture empties it around each test,
 * and loops over cases empty it again per case.
 */
#include "kernel/CQUERDATEN.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Expectations.h"
#include "TempDir.h"
#include "KernelTold.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

namespace {

// A rectangle b x h with a bottom row and, when oben is set, a top row.
CMquer Rechteck(double b, double h, bool oben) {
    // Edge rows are indexed by position: row 0 is the bottom, row 2 the top. With oben set, nkant
    // is 4 so that row 2 is counted; rows 1 and 3 keep their defaults. Without it nkant is 1,
    // which the load check reports as missing Aso.
    CMquer q;
    q.norm = 2, q.qtyp = 1, q.neckp = 3, q.zwischenpunkte = 1, q.ibeton = 4;
    q.werte[0] = b, q.werte[1] = h;
    q.nkant = oben ? 4 : 1;
    q.kgruppe[0] = 1, q.kas[0] = 5.5, q.kc0[0] = 4;
    if (oben) q.kgruppe[2] = 2, q.kas[2] = 2.25, q.kc0[2] = 3.5;
    return q;
}

// Each slot has a part to play: slot 0 is complete, slot 1 is filled but not in use, so writing
// skips it, and slot 2 is in use without top steel, so loading it raises a message.
std::unique_ptr<CQUERDATEN> Sammlung() {
    auto s = std::make_unique<CQUERDATEN>();
    s->anzahl = 3;
    s->namen[0] = "Riegel", s->typ[0] = 0, s->belegt[0] = 1, s->quer[0] = Rechteck(30, 60, true);
    s->namen[1] = "Entwurf", s->typ[1] = 0, s->belegt[1] = 0, s->quer[1] = Rechteck(20, 20, true);
    s->namen[2] = "Stütze ohne Aso", s->typ[2] = 0, s->belegt[2] = 1, s->quer[2] = Rechteck(40, 40, false);
    return s;
}

std::vector<std::string> Meldungen() { return kerneltest::KernelTold(); }

class CQUERDATENTest : public ::testing::Test {
protected:
    void SetUp() override { kerneltest::ForgetKernelTold(); }
    void TearDown() override { kerneltest::ForgetKernelTold(); }
    TempDir m_dir;
};

}  // namespace

TEST_F(CQUERDATENTest, KopierenRefusesSlotsThatWouldLeaveAGap) {
    struct Case {
        int nr, modus;
        int result, anzahl;
        const char* message;  // nullptr: none
    };
    // With ten records, modus 1 may overwrite slots 0 to 9 or append at 10, which raises the count
    // to 11. Slot 50 would leave 10 to 49 undefined and is refused. The two directions word the
    // upper limit differently for nr 100, and modus 2 succeeds without copying.
    const Case cases[] = {
        {10, 1, 0, 11, nullptr},
        {3, 1, 0, 10, nullptr},
        {50, 1, -1, 10, "CQUERDATEN::Kopieren: nr > anzahl"},
        {100, 1, -1, 10, "zu viele Querschnitte"},
        {-1, 1, -1, 10, "CQUERDATEN::Kopieren: nr < 0"},
        {-1, -1, -1, 10, "CQUERDATEN::Kopieren: nr < 0"},
        {100, -1, -1, 10, "CQUERDATEN::Kopieren: nr > 99"},
        {3, 2, 0, 10, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nr << " " << c.modus);
        kerneltest::ForgetKernelTold();
        auto s = std::make_unique<CQUERDATEN>();
        s->anzahl = 10;
        // Different types in the work record and in slot 3 show which way a copy went, or that
        // none happened.
        s->arbeit.qtyp = 6;
        s->quer[3].qtyp = 3;
        EXPECT_EQ(s->Kopieren(c.nr, c.modus), c.result);
        EXPECT_EQ(s->anzahl, c.anzahl);
        if (c.message) {
            // ASSERT rather than EXPECT, because the next line indexes the first message.
            ASSERT_EQ(Meldungen().size(), 1u);
            EXPECT_EQ(Meldungen()[0], c.message);
        } else {
            EXPECT_TRUE(Meldungen().empty());
        }
        if (c.result == 0 && c.modus == 1) {
            EXPECT_EQ(s->quer[c.nr].qtyp, 6);
        }
        // The refused slot must still hold its default, so the check has to come before the copy.
        if (c.nr == 50) {
            EXPECT_EQ(s->quer[50].qtyp, 0);
        }
        if (c.modus == 2) {
            EXPECT_EQ(s->quer[3].qtyp, 3);
        }
    }
    // Reading with modus -1 is bounded by the slot array and not by anzahl: slot 7 is copied
    // although the count is still 0.
    auto s = std::make_unique<CQUERDATEN>();
    s->quer[7].neckp = 5;
    EXPECT_EQ(s->Kopieren(7, -1), 0);
    EXPECT_EQ(s->arbeit.neckp, 5);
    EXPECT_EQ(s->Anzahl(3), 0);
    s->anzahl = 4;
    // Argument 0 asks for the count and -1 resets it to zero.
    EXPECT_EQ(s->Anzahl(0), 4);
    EXPECT_EQ(s->Anzahl(-1), 0);
    EXPECT_EQ(s->anzahl, 0);
}

TEST_F(CQUERDATENTest, DirectoryEntriesAndSearch) {
    auto s = std::make_unique<CQUERDATEN>();
    s->anzahl = 2;
    std::string name = "Plattenbalken Achse B", text;
    int typ = 1, flag = 1;
    EXPECT_EQ(s->Eintrag(1, 1, typ, name, text, flag), 0);
    // The variables are spoiled first, so the values found afterwards can only come from the
    // stored entry.
    typ = -5, flag = -5, name.clear();
    EXPECT_EQ(s->Eintrag(1, -1, typ, name, text, flag), 0);
    EXPECT_EQ(typ, 1);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(name, "Plattenbalken Achse B");
    EXPECT_EQ(text, "Plattenbalken");  // the directory counts types from 0
    EXPECT_EQ(s->Eintrag(100, -1, typ, name, text, flag), -1);

    s->quer[1].qtyp = 2;
    // The name is stored but lies at slot 5 while anzahl is 2, so the search must stop before it.
    s->namen[5] = "Weit hinten";
    s->arbeit.qtyp = 9;
    EXPECT_EQ(s->Suche("Weit hinten"), -1);  // beyond anzahl
    // A failed search leaves the work record alone, whereas a hit also loads the found slot into
    // it.
    EXPECT_EQ(s->arbeit.qtyp, 9);
    EXPECT_EQ(s->Suche("Plattenbalken Achse B"), 1);
    EXPECT_EQ(s->arbeit.qtyp, 2);
}

TEST_F(CQUERDATENTest, InterpolationReplacesThePointsOfTheWorkRecord) {
    auto s = std::make_unique<CQUERDATEN>();
    s->anzahl = 5;
    // ibeton carries the slot number, so the work record later tells which slot it was copied
    // from.
    for (int i = 0; i < 5; ++i) s->quer[i].qtyp = 6, s->quer[i].ibeton = i;
    const double punkte[6] = {0, 0, 10, -5, -10, -5};
    // The slot numbers passed here count from 1. Weight 0.7 picks the second one, 5, hence slot 4;
    // weight 0.3 picks the first, 2, hence slot 1. The points then replace the outline: neckp
    // becomes 3 and werte[3] is punkte[3], -5.
    EXPECT_EQ(s->QuerInterpolation(2, 5, 1, 0.7, punkte, 3), 0);
    EXPECT_EQ(s->arbeit.ibeton, 4);  // slot iq1 - 1
    EXPECT_EQ(s->arbeit.neckp, 3);
    EXPECT_EQ(s->arbeit.werte[3], -5);
    EXPECT_EQ(s->QuerInterpolation(2, 5, 1, 0.3, punkte, 3), 0);
    EXPECT_EQ(s->arbeit.ibeton, 1);  // slot iq0 - 1
    s->arbeit.ibeton = 9;
    EXPECT_EQ(s->QuerInterpolation(2, 5, 0, 0.3, punkte, 2), 0);  // kind 1: no copy
    EXPECT_EQ(s->arbeit.ibeton, 9);
    EXPECT_EQ(s->arbeit.neckp, 2);
    EXPECT_TRUE(Meldungen().empty());
    // Number 0 becomes slot -1, which Kopieren refuses with a message, yet the interpolation
    // itself still returns 0. A caller cannot detect this from the result.
    EXPECT_EQ(s->QuerInterpolation(0, 5, 1, 0.3, punkte, 2), 0);
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"CQUERDATEN::Kopieren: nr < 0"});
    // Too many points are refused before neckp is touched, so it keeps the 2 of the previous call.
    EXPECT_EQ(s->QuerInterpolation(2, 5, 1, 0.3, punkte, 101), -1);
    EXPECT_EQ(s->arbeit.neckp, 2);

    s->quer[2].nkriech = 2, s->quer[2].tks[1] = 365, s->quer[2].t0[1] = 28, s->quer[2].ts[1] = 3;
    // The caller's arrays hold 20 values, so a stored count of 21 must be refused rather than
    // copied past their end.
    double tks[20], t0[20], ts[20];
    EXPECT_EQ(s->HoleKriechwerte(2, tks, t0, ts), 2);
    EXPECT_EQ(tks[1], 365);
    EXPECT_EQ(ts[1], 3);
    s->quer[2].nkriech = 21;
    EXPECT_EQ(s->HoleKriechwerte(2, tks, t0, ts), -1);
    EXPECT_EQ(s->HoleKriechwerte(100, tks, t0, ts), -1);
}

TEST_F(CQUERDATENTest, CollectionRoundTrip) {
    const std::string pfad = m_dir.file("quer.dat");
    auto s = Sammlung();
    ASSERT_EQ(s->Datei(pfad, -1, 0), 0);
    const std::string text = ReadFileBytes(pfad);
    // Two records in use: the directory, then each record behind its marker.
    const std::string kopf = "#QUERSCHNITTE\n 2\n 0 \xAERiegel\xAF\n 0 \xAEStütze ohne Aso\xAF\n";
    // The count is 2 although anzahl is 3, since it covers the records in use.
    EXPECT_EQ(text.substr(0, kopf.size()), kopf);
    EXPECT_NE(text.find("\n\n\xAERiegel\xAF\n 2 1 3 0 1\n"), std::string::npos);
    EXPECT_EQ(text.find("Entwurf"), std::string::npos);
    EXPECT_TRUE(Meldungen().empty());

    auto t = std::make_unique<CQUERDATEN>();
    ASSERT_EQ(t->Datei(pfad, 1, 1), 0);
    // Loading closes the gap left by the unused record: slot 2 of the source arrives as slot 1.
    EXPECT_EQ(t->anzahl, 2);
    EXPECT_EQ(t->namen[0], "Riegel");
    EXPECT_EQ(t->namen[1], "Stütze ohne Aso");
    EXPECT_EQ(t->belegt[0], 1);
    EXPECT_EQ(t->belegt[1], 1);
    EXPECT_TRUE(t->quer[0] == s->quer[0]);
    EXPECT_TRUE(t->quer[1] == s->quer[2]);
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"Im Querschnitt Stütze ohne Aso fehlt Aso !"});

    // Writing again gives the same bytes.
    const std::string zweiter = m_dir.file("quer2.dat");
    ASSERT_EQ(t->Datei(zweiter, -1, 0), 0);
    EXPECT_EQ(ReadFileBytes(zweiter), text);
}

TEST_F(CQUERDATENTest, ARecordWithoutMarkerIsNotKeptAsLoaded) {
    auto s = Sammlung();
    // Entwurf is put in use so that it is written and has a marker to lose.
    s->belegt[1] = 1;
    const std::string pfad = m_dir.file("quer.dat");
    ASSERT_EQ(s->Datei(pfad, -1, 0), 0);
    std::string text = ReadFileBytes(pfad);
    // Take the marker of "Entwurf" away.
    const std::string marke = "\xAE" "Entwurf\xAF\n";
    // The same bytes stand in the directory too, so rfind is needed to hit the record's marker;
    // find would damage the directory instead. The literal is split after \xAE because the E of
    // Entwurf would otherwise be read as another hex digit.
    text.replace(text.rfind(marke), marke.size(), "");
    m_dir.write("quer.dat", text);

    auto t = std::make_unique<CQUERDATEN>();
    t->quer[1] = Rechteck(99, 99, true);  // stale content from earlier
    t->belegt[1] = 1;
    ASSERT_EQ(t->Datei(pfad, 1, 1), 0);
    // The lost record keeps its place in the count and directory, so later records don't move; its
    // slot is cleared and flagged as not in use.
    EXPECT_EQ(t->anzahl, 3);
    EXPECT_EQ(t->belegt[0], 1);
    EXPECT_EQ(t->belegt[1], 0);
    EXPECT_EQ(t->belegt[2], 1);
    EXPECT_EQ(t->quer[1].werte[0], 0);  // not the stale record
    EXPECT_EQ(Meldungen(), (std::vector<std::string>{"Der Querschnitt Entwurf fehlt in der Datei !",
                                                     "Im Querschnitt Stütze ohne Aso fehlt Aso !"}));
    // Saved again, the lost record is not written as if it had been loaded.
    const std::string neu = m_dir.file("neu.dat");
    ASSERT_EQ(t->Datei(neu, -1, 0), 0);
    // 17 bytes cover the header line (14) and the count line (3).
    EXPECT_EQ(ReadFileBytes(neu).substr(0, 17), "#QUERSCHNITTE\n 2\n");
}

TEST_F(CQUERDATENTest, BrokenCollectionFilesAreRefusedAndChangeNothing) {
    auto s = Sammlung();
    const std::string gut = m_dir.file("gut.dat");
    ASSERT_EQ(s->Datei(gut, -1, 0), 0);
    const std::string text = ReadFileBytes(gut);
    const std::string nicht = "Die Querschnittsdatei " + m_dir.file("bad.dat") + " wird nicht geladen.\n";
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    // The 30 bytes of the cut directory are header 14, count 3, first entry 12 and one byte of the
    // second, hence "Eintrag 2". Count 100 would still be within the limit.
    const Case cases[] = {
        {"no count", "#QUERSCHNITTE\n", nicht + "Die Anzahl der Querschnitte fehlt oder ist keine Zahl."},
        {"count 101", "#QUERSCHNITTE\n 101\n", nicht + "anzahl = 101 liegt nicht zwischen 0 und 100."},
        {"directory cut", text.substr(0, 30), nicht + "Das Verzeichnis ist unvollständig oder fehlerhaft (Eintrag 2)."},
        {"record cut", text.substr(0, text.rfind(" 1 0\n") + 5),  // the last record ends before its edge row
         nicht + "Querschnitt Stütze ohne Aso: Querschnittsdaten unvollständig (Kantenbewehrung). Der Querschnitt "
                 "wird nicht übernommen."},
        {"garbled record",
         [&] {
             // The digit 0 becomes the letter O. The whole token must be rejected, not read as 3.
             std::string t = text;
             t.replace(t.find(" 30 60"), 3, " 3O");
             return t;
         }(),
         nicht + "Querschnitt Riegel: Querschnittsdaten fehlerhaft (Abmessungen): \"3O\" ist keine gültige "
                 "Zahl. Der Querschnitt wird nicht übernommen."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kerneltest::ForgetKernelTold();
        const std::string pfad = m_dir.write("bad.dat", c.text);
        auto t = Sammlung();
        EXPECT_EQ(t->Datei(pfad, 1, 1), -1);
        // A load that went through would leave two records with "Stütze ohne Aso" in slot 1, so
        // count and name together reveal even a partial takeover.
        EXPECT_EQ(t->anzahl, 3);
        EXPECT_EQ(t->namen[1], "Entwurf");
        EXPECT_EQ(t->belegt[1], 0);
        EXPECT_TRUE(t->quer[0] == s->quer[0]);
        EXPECT_TRUE(t->quer[2] == s->quer[2]);
        EXPECT_EQ(Meldungen(), std::vector<std::string>{c.message});
    }
    // A file without the header is an empty collection; a missing file is -1.
    auto t = Sammlung();
    EXPECT_EQ(t->Datei(m_dir.write("leer.dat", "irgendwas\n"), 1, 1), 0);
    EXPECT_EQ(t->anzahl, 0);
    // Rebuilt because the load before has emptied the collection.
    t = Sammlung();
    EXPECT_EQ(t->Datei(m_dir.file("fehlt.dat"), 1, 1), -1);
    EXPECT_EQ(t->anzahl, 3);
}

TEST_F(CQUERDATENTest, ARefusedWriteLeavesTheOldFile) {
    const std::string pfad = m_dir.write("quer.dat", "alt\n");
    auto s = Sammlung();
    // The bad record is the second one written, so the old file survives only if nothing reaches
    // it before every record has passed.
    s->quer[2].nausp = 6;
    EXPECT_EQ(s->Datei(pfad, -1, 0), -1);
    EXPECT_EQ(ReadFileBytes(pfad), "alt\n");
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"Die Querschnittsdatei " + pfad +
                                                    " wird nicht geschrieben.\nQuerschnitt Stütze ohne Aso: "
                                                    "Querschnittsdaten fehlerhaft: nausp = 6 liegt nicht zwischen 0 "
                                                    "und 5."});
    EXPECT_EQ(s->Datei(m_dir.file("nirgends/x.dat"), -1, 0), -1);
    EXPECT_EQ(s->Datei(pfad, 3, 0), 0);
}

TEST_F(CQUERDATENTest, SingleEntriesUseTheWorkRecordAsSlot100) {
    const std::string pfad = m_dir.file("eintrag.dat");
    auto s = std::make_unique<CQUERDATEN>();
    s->arbeit = Rechteck(25, 50, false);
    // With no edge rows both bottom and top steel are missing; the two complaints arrive as one
    // message, and without a name.
    s->arbeit.nkant = 0;
    // "w+" lets the same handle read back what it wrote; the rewind in between is also required by
    // C when switching from writing to reading.
    FILE* f = std::fopen(pfad.c_str(), "w+");
    EXPECT_EQ(s->DateiEintrag(f, -1, 100), 0);
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"Im Querschnitt fehlt Asu !\nIm Querschnitt fehlt Aso !"});
    std::rewind(f);
    EXPECT_EQ(s->DateiEintrag(f, 1, 4), 0);
    EXPECT_EQ(s->quer[4].werte[1], 50);
    EXPECT_EQ(s->DateiEintrag(f, 1, 101), -1);
    std::fclose(f);
    EXPECT_EQ(s->DateiEintrag(nullptr, 1, 4), -1);
}

TEST_F(CQUERDATENTest, FindeMarkeMatchesTheStartOfALine) {
    struct Case {
        const char* what;
        std::string text;
        int found;
        std::string rest;  // what follows in the file after a find
    };
    // In the third case the shorter line plus its line end is 13 bytes, exactly the marker's
    // length. A comparison that reads 13 bytes and then skips to the next line end would swallow
    // the real marker line.
    const Case cases[] = {
        {"marker line", "x\n#QUERSCHNITTE\n 3\n", 1, " 3\n"},
        {"line continues after the marker", "#QUERSCHNITTE und mehr\n 3\n", 1, " 3\n"},
        {"a line one shorter does not hide the next", "#QUERSCHNITT\n#QUERSCHNITTE\n 3\n", 1, " 3\n"},
        {"marker not at the line start", " #QUERSCHNITTE\n", 0, ""},
        {"last line without line end", "a\n#QUERSCHNITTE", 1, ""},
        {"absent", "a\nb\n", 0, ""},
    };
    char puffer[100];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FILE* f = std::fopen(m_dir.write("m.txt", c.text).c_str(), "r");
        // Moves off the first byte: a search that started here would miss a marker in the first
        // line.
        std::fgetc(f);  // from the start regardless of the position
        EXPECT_EQ(FindeMarke(f, "#QUERSCHNITTE", 1, puffer, 100), c.found);
        if (c.found) {
            char rest[32] = {};
            const size_t n = std::fread(rest, 1, sizeof rest - 1, f);
            EXPECT_EQ(std::string(rest, n), c.rest);
        }
        std::fclose(f);
    }
    FILE* f = std::fopen(m_dir.write("m.txt", "#A\n#B\n#A\n").c_str(), "r");
    EXPECT_EQ(FindeMarke(f, "#B", 1, puffer, 100), 1);
    // The earlier find left the position behind the "#B" line, so just "#A" remains and nothing
    // matches.
    EXPECT_EQ(FindeMarke(f, "#B", 0, puffer, 100), 0);  // on from the current line
    EXPECT_EQ(FindeMarke(f, "", 1, puffer, 100), 0);
    EXPECT_EQ(FindeMarke(f, "#ABC", 1, puffer, 2), 1);  // only the first 2 bytes count
    std::fclose(f);
}
