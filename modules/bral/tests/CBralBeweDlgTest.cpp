// The reinforcement page in the corbel main dialog: six rows
// of diameter and chosen area on fixed keys, labels by variant, formulas
// through a save and a reload, and the areas a calculation requires beside them.
#include "bral/CBralBeweDlg.h"

#include <gtest/gtest.h>

#include <array>

#include "BralDialogs.h"
#include "GridHand.h"
#include "BralTestPositions.h"
#include "TempDir.h"

using namespace bral_test;
using namespace gridhand;

namespace {

class CBralBeweDlgTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(host.Made()); }
    CBralBeweDlg& page() { return host.bewe; }
    CBralData& data() { return host.data; }
    void open(const Position& p) {
        doc = std::make_unique<Doc>(MakePosition(p));
        host.Read(doc->handle);
        host.OpenBewe();
    }
    BralPagesDialogs host;
    std::unique_ptr<Doc> doc;
};

}  // namespace

// The labels of both variants; switching the variant changes only the
// labels and the title of the label column, the values stay in their keys.
TEST_F(CBralBeweDlgTest, AVariantSwitchChangesLabelsAndTitleOnly) {
    open(Konsole());
    CBralBeweGrid& grid = page().m_grid;
    const char* const konsole[] = {"Konsole",          "oberes Zugband",    "unteres Zugband",
                                   "Schrägaufhängung", "vertikale Bügel",   "horizontale Bügel",
                                   "hor. Bügel über Konsole"};
    const char* const balken[] = {"Balken",
                                  "unteres Zugband in der Ausklinkung",
                                  "Zugband im Balken",
                                  "Aufhängung",
                                  "vertikale Bügel",
                                  "horizontale Bügel",
                                  "oberes Zugband in der Ausklinkung"};
    for (int row = 0; row <= 6; ++row) EXPECT_EQ(grid.GetTextAt(row, 0), konsole[row]) << row;
    EXPECT_EQ(grid.GetTextAt(0, 1), "Durchmesser");
    EXPECT_EQ(grid.GetTextAt(0, 2), "gewählt: As");
    std::vector<std::string> values;
    for (int row = 1; row <= 6; ++row)
        for (int col = 1; col <= 2; ++col) values.push_back(grid.GetTextAt(row, col));
    EXPECT_EQ(values[0], "16.0 mm");
    EXPECT_EQ(values[1], "6.00 cm\xC2\xB2");  // "3*2"

    data().geom.mitkonsole = 0;
    data().geom.mitbalken = 1;
    page().ExchangeData(FALSE);
    for (int row = 0; row <= 6; ++row) EXPECT_EQ(grid.GetTextAt(row, 0), balken[row]) << row;
    std::vector<std::string> after;
    for (int row = 1; row <= 6; ++row)
        for (int col = 1; col <= 2; ++col) after.push_back(grid.GetTextAt(row, col));
    EXPECT_EQ(after, values);
    host.LeaveBewe();
    EXPECT_DOUBLE_EQ(data().bewe.doz.GetValue(), 16.0);
    EXPECT_STREQ(data().bewe.asoz.GetText(), "3*2");
}

// Row 3 always edits "ds" and "ass", row 6 "dhs" and "ashs", in both
// variants and both directions; the bond zone is the edit's integer.
TEST_F(CBralBeweDlgTest, RowsEditTheirKeysInBothVariants) {
    for (const Position& p : {Konsole(), Balken()}) {
        SCOPED_TRACE(p.module);
        open(p);
        CBralBeweGrid& grid = page().m_grid;
        TypeInCell(grid, 3, 1, "14");
        TypeInCell(grid, 3, 2, "3.08");
        TypeInCell(grid, 6, 1, "10");
        TypeInCell(grid, 6, 2, "1.57");
        CWnd* vb = page().GetDlgItem(CBralBeweDlg::kVerbundbereich);
        ASSERT_NE(vb, nullptr);
        vb->SetWindowText("2");
        host.LeaveBewe();
        EXPECT_DOUBLE_EQ(data().bewe.ds.GetValue(), 14.0);
        EXPECT_DOUBLE_EQ(data().bewe.ass.GetValue(), 3.08);
        EXPECT_DOUBLE_EQ(data().bewe.dhs.GetValue(), 10.0);
        EXPECT_DOUBLE_EQ(data().bewe.ashs.GetValue(), 1.57);
        EXPECT_EQ(data().bewe.vb, 2);
        EXPECT_DOUBLE_EQ(data().bewe.dv.GetValue(), 8.0);  // untouched rows keep theirs

        data().bewe.ds = 20.0;
        data().bewe.ashs = 4.52;
        data().bewe.vb = 1;
        host.OpenBewe();
        EXPECT_EQ(grid.GetTextAt(3, 1), "20.0 mm");
        EXPECT_EQ(grid.GetTextAt(6, 2), "4.52 cm\xC2\xB2");
        EXPECT_EQ(TextOf(page(), CBralBeweDlg::kVerbundbereich), "1");
    }
}

// A formula typed into a cell is written into the document and read back
// as the formula, and the page shows it again underlined.
TEST_F(CBralBeweDlgTest, AFormulaSurvivesASaveAndAReload) {
    open(Konsole());
    TypeInCell(page().m_grid, 4, 2, "2*1.13");
    host.LeaveBewe();
    data().WriteData(doc->handle);

    BralPagesDialogs again;
    ASSERT_TRUE(again.Made());
    again.Read(doc->handle);
    again.OpenBewe();
    EXPECT_FALSE(again.data.bewe.asv.m_plain);
    EXPECT_STREQ(again.data.bewe.asv.GetText(), "2*1.13");
    EXPECT_EQ(again.bewe.m_grid.GetTextAt(4, 2), "2.26 cm\xC2\xB2");
    const LOGFONT* font = again.bewe.m_grid.GetFontAt(4, 2);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->lfUnderline, 1);
}

// Beside the chosen areas stand, read-only, the areas the input as it
// stands requires: a click and typing there change nothing, and the chosen
// areas stay as typed (0: none chosen). The notched beam end of the
// examples (DIN 1045-1) by hand: R = 1.35 · 160 + 1.5 · 90 = 351 kN, θ = 50°,
// nib and beam ties 351 / tan 50° = 294.52 kN, / 434.78 MN/m² = 6.77 cm²,
// the hanger 351 / 434.78 = 8.07 cm², horizontal links 0.5 · 6.77 = 3.39 cm²
// (aA = 12 <= 0.5 hA); no vertical links, no upper tie in the notch. Without
// the variable load R = 216 kN: ties 181.25 kN, 4.17 cm², hanger 4.97 cm²,
// links 2.08 cm², shown as soon as the page is entered again, before any
// calculation.
TEST_F(CBralBeweDlgTest, TheRequiredAreasShowReadOnlyBesideTheChosen) {
    kostra::testing::TempDir dir;
    doc = std::make_unique<Doc>(QVDOM_OpenDoc(dir.write(
        "ausklinkung.qvx",
        kostra::testing::ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/bral/ausklinkung.qvx"))));
    host.Read(doc->handle);
    host.OpenBewe();
    CBralBeweGrid& grid = page().m_grid;
    constexpr int kRequired = CBralBeweGrid::kRequiredColumn;
    EXPECT_EQ(grid.GetTextAt(0, kRequired), "erforderlich: As");
    const auto expectRequired = [&grid](std::array<const char*, 6> byHand) {
        for (int row = 1; row <= 6; ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(grid.GetTextAt(row, kRequired), byHand[static_cast<std::size_t>(row - 1)]);
            EXPECT_TRUE(grid.IsCellReadOnly(row, kRequired));
            EXPECT_EQ(grid.GetTextAt(row, 2), "0.00 cm\xC2\xB2");  // none chosen, as the example has it
        }
    };
    expectRequired({"6.77 cm\xC2\xB2", "6.77 cm\xC2\xB2", "8.07 cm\xC2\xB2", "", "3.39 cm\xC2\xB2", ""});
    TypeInCell(grid, 2, kRequired, "9");
    EXPECT_EQ(grid.GetTextAt(2, kRequired), "6.77 cm\xC2\xB2");
    host.LeaveBewe();
    for (const CDouble* chosen : {&data().bewe.asoz, &data().bewe.asuz, &data().bewe.ass, &data().bewe.ash})
        EXPECT_EQ(chosen->GetValue(), 0.0);

    host.OpenLast();
    TypeInCell(host.last.m_grid1, 2, 2, "0");
    host.LeaveLast();
    host.OpenBewe();
    expectRequired({"4.17 cm\xC2\xB2", "4.17 cm\xC2\xB2", "4.97 cm\xC2\xB2", "", "2.08 cm\xC2\xB2", ""});
}
