// The design record's report tables on an ordinal log: materials in use,
// the reinforcement-group legend, the point table and the required areas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "RecordingRtfOutput.h"
#include "kernel/CMquer.h"
#include "kernel/CSPANNBETONBEMESSUNG.h"

namespace {

using Lines = std::vector<std::string>;
using Record = CSPANNBETONBEMESSUNG;

RecordingRtfOutput Offline() {
    RecordingRtfOutput out;
    out.passOn = false;
    return out;
}

std::unique_ptr<Record> Prepared(const CMquer& q) {
    auto r = std::make_unique<Record>();
    const double faktoren[3] = {1.0, 1.0, 1.0};
    r->SetzeFaktoren(faktoren, 0);
    r->SetzeSteuerwerte(0, 0, 0, 1);
    r->SetzeQuerAusCq(q, 1.0, 0.0);
    return r;
}

// The fixture of the design tests: 30 x 60 cm, EC2, C30/37, B500B in four rows.
CMquer Fixture() {
    CMquer q;
    FILE* f = std::fopen(KOSTRA_TEST_DATA "/RectangleRovaInput.dat", "r");
    int unten = 0, oben = 0;
    if (f) {
        EXPECT_EQ(q.Datei(f, 1, unten, oben), 0);
        std::fclose(f);
    }
    return q;
}

// Runs the reinforcement design (kind 3) under My.
void Design(Record& r, double my) {
    r.LoescheLastfaelle();
    const double kraefte[6] = {0, 0, 0, 0, my, 0};
    r.NeuerLastfall(1, kraefte);
    int flags[7] = {0, 0, 1, 0, 0, 0, 0};
    const int tags[1] = {1};
    r.SetzeNachweise(1, flags, 7, tags);
    r.SetzeBewehrungslagen();
    ASSERT_EQ(r.RechneNachweise(), 0);
}

std::size_t Count(const Lines& lines, const std::string& line) {
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace

// Before a check the record writes the material table only: the concrete
// with its curve and tabulated values and the one steel the points use,
// numbered 2. EN 1992-1-1 Tab. 3.1 for C30/37: f_ck 30, f_cm 38, f_ctm 2.9,
// f_ctk;0.05 = 0.7 f_ctm, f_ctk;0.95 = 1.3 f_ctm, eps_c2 -2.0, eps_cu2 -3.5;
// f_cd = 1.0 * 30 / 1.5 (3.1.6 (1)). B500B: f_yk 500, eps_yd = 434.78 / 200000
// (the kernel's curve gives it with the sign of compression, as the plate
// table does), eps_su 25 per mille: the limit the design takes (the
// database's eps_ud of 45 per mille is not what the calculation stops at).
TEST(DruckeMaterialDefinition, WritesTheMaterialsBeforeAnyCheck) {
    auto r = Prepared(Fixture());
    RecordingRtfOutput out = Offline();
    EXPECT_EQ(r->DruckeMaterialDefinition(out), 0);
    const Lines expected = {
        "7 0  ", "7 0 \\b Definition der Materialgruppen", "11 10 1 3 1.5 1.5 1.5 1.5 1.5 1.5 1.5 1.5", "12 0",
        "18 1", "18 Beton C30/37", "18 f{\\sub ck}", "18 f{\\sub cd}", "18 ε{\\sub c2}", "18 ε{\\sub c2u}",
        "18 f{\\sub cm}", "18 f{\\sub ctm}", "18 f{\\sub ctk;0.05}", "18 f{\\sub ctk;0.95}",
        "18  ", "18  ", "18 MN/m²", "18 MN/m²", "18 ‰", "18 ‰", "18 MN/m²", "18 MN/m²", "18 MN/m²", "18 MN/m²",
        "18  ", "18  ", "18 30.00", "18 20.00", "18 -2.00", "18 -3.50", "18 38.00", "18 2.90", "18 2.03", "18 3.77",
        "18 2", "18 Stahl B500B", "18 f{\\sub yk}", "18 ε{\\sub yd}", "18 ε{\\sub su}",
        "18  ", "18  ", "18  ", "18  ", "18  ",
        "18  ", "18  ", "18 MN/m²", "18 ‰", "18 ‰", "18  ", "18  ", "18  ", "18  ", "18  ",
        "18  ", "18  ", "18 500.00", "18 -2.17", "18 25.00", "18  ", "18  ", "18  ", "18  ", "18  ",
        "14"};
    EXPECT_EQ(out.Lines(), expected);
}

// After a check: the legend and the point table, two points per row with
// "|" after every point of even running index. The fixture has 4 corners
// and 7 bars of the rows.
TEST(DruckeMaterialDefinition, DescribesEveryPointAfterACheck) {
    auto r = Prepared(Fixture());
    Design(*r, 150.0);
    RecordingRtfOutput out = Offline();
    EXPECT_EQ(r->DruckeMaterialDefinition(out), 0);
    const Lines& lines = out.Lines();
    const auto table = std::find(lines.begin(), lines.end(), "11 13 1 1.5 1.35 1.35 1.35 1.35 0.2 1 1.5 1.35 1.35 1.35 1.35");
    ASSERT_NE(table, lines.end());
    const Lines legend(table - 5, table);
    EXPECT_EQ(legend, (Lines{"7 0  ", "7 0 \\b Definition der Schlaffstahlgruppen",
                             "7 0 (0) Grundbew., wird nicht verändert (1) untere Bew., wird evtl. erhöht (2) obere "
                             "Bew.,  wird evtl. erhöht",
                             "7 0  ", "7 0 \\b Beschreibung der Punkte"}));
    const Lines header(table + 1, table + 30);
    EXPECT_EQ(header, (Lines{"12 1", "18 \\qc Pkt.", "18 \\qc Typ", "18 \\qc Y", "18 \\qc Z", "18 \\qc Mat.",
                             "18 \\qc A\\sub 0", "18 |", "18 \\qc Pkt.", "18 \\qc Typ", "18 \\qc Y", "18 \\qc Z",
                             "18 \\qc Mat.", "18 \\qc A\\sub 0", "18 \\qc Nr.", "18 \\qc -", "18 \\qc cm",
                             "18 \\qc cm", "18 \\qc Nr.", "18 \\qc cm\\super 2", "18 |", "18 \\qc Nr.", "18 \\qc -",
                             "18 \\qc cm", "18 \\qc cm", "18 \\qc Nr.", "18 \\qc cm\\super 2", "12 0",
                             "15 \\qc @0 1"}));
    const Lines body(table + 29, lines.end());
    EXPECT_EQ(Count(body, "18 Eckp.(B)"), 4u);
    EXPECT_EQ(Count(body, "18 BSt(1)"), 3u);  // the bottom row: 3 x 3.14 cm²
    EXPECT_EQ(Count(body, "18 BSt(2)"), 2u);
    EXPECT_EQ(Count(body, "18 BSt(0)"), 2u);
    EXPECT_EQ(Count(body, "18 |"), 6u);  // 11 points: six separators
    EXPECT_EQ(body.back(), "14");
    // The first corner: material 1, no area, y -15 cm, z 0.
    EXPECT_EQ(Lines(body.begin(), body.begin() + 7),
              (Lines{"15 \\qc @0 1", "18 Eckp.(B)", "17 \\qc @1 -15", "17 \\qc @1 0", "15 \\qc @0 1", "18  ",
                     "18 |"}));
}

// A rectangle with a rectangular hole and six single bars: 4 corners, 4 hole
// points and 6 bars make 14 points in 7 rows.
TEST(DruckeMaterialDefinition, HolePointsReadLochWithMaterialOne) {
    CMquer q;
    q.Loeschen();
    q.norm = 2, q.qtyp = 1, q.neckp = 3, q.ibeton = 4, q.istahl = 1;
    q.werte[0] = 40, q.werte[1] = 60;
    q.nausp = 1;
    q.ausptyp[0] = 1;
    q.auspwerte[0][0] = 0, q.auspwerte[0][1] = -30, q.auspwerte[0][2] = 10, q.auspwerte[0][3] = 10;
    const double ys[3] = {-15, 0, 15};
    for (int gruppe = 1; gruppe <= 2; ++gruppe)
        for (double y : ys) {
            const int k = q.nstab++;
            q.stab1[k] = y, q.stab2[k] = gruppe == 1 ? -5 : -55, q.stab3[k] = gruppe == 1 ? 3.14 : 1.13;
            q.stabi1[k] = 1, q.stabi2[k] = gruppe;
        }
    auto r = Prepared(q);
    Design(*r, 200.0);
    RecordingRtfOutput out = Offline();
    EXPECT_EQ(r->DruckeMaterialDefinition(out), 0);
    const Lines& lines = out.Lines();
    EXPECT_EQ(Count(lines, "18 Loch"), 4u);
    EXPECT_EQ(Count(lines, "18 |"), 7u + 2u);  // seven rows, two in the header
    // Every hole point has material 1 and a blank area cell.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == "18 Loch") {
            EXPECT_EQ(lines[i + 3], "15 \\qc @0 1");
            EXPECT_EQ(lines[i + 4], "18  ");
        }
}

TEST(DruckeMaterialDefinition, ReportsATableEndTheLibraryRefused) {
    auto r = Prepared(Fixture());
    RecordingRtfOutput out = Offline();
    out.failEndTable = 0;
    EXPECT_EQ(r->DruckeMaterialDefinition(out), -1);
}

// The required area of every marked point: its number after the outline
// points and the reinforcement factor times its area.
TEST(DruckeErfAs, ListsOnlyMarkedPoints) {
    auto r = Prepared(Fixture());
    RecordingRtfOutput out = Offline();
    r->DruckeErfAs(out);
    EXPECT_TRUE(out.Lines().empty());

    r->m_GrMark[4] = 1;
    r->m_GrMark[6] = 1;
    r->m_GrMark[5] = 2;
    r->m_Bwf = 1.5;
    r->m_NpktQuer = 4;
    r->DruckeErfAs(out);
    // Points 4 and 6 are bottom bars of 3.14 cm²: 1.5 x 3.14 = 4.71.
    EXPECT_EQ(out.Lines(), (Lines{"7 0 erf.As in folgenden Punkten cm{\\super 2}: (8) 4.7, (10) 4.7, "}));
}
