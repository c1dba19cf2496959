// The reinforcement page in the corbel main dialog: six rows
// of diameter and chosen area on fixed keys, labels by variant, formulas
// through a save and a reload, and the areas a calculation fills in.
#include "bral/CBralBeweDlg.h"

#include <gtest/gtest.h>

#include "BralDialogs.h"
#include "GridHand.h"
#include "BralTestPositions.h"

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

// After a calculation the areas still empty show the bars the calculation
// chose, as its report gives them (the beam end's tie in the beam needs
// 6.2 cm², 4 Ø 16 = 4 x 2.011 = 8.04 cm²; its upper tie in the notch
// 0.9 cm², 2 Ø 8 = 2 x 0.503 = 1.01 cm²); an entered area stays.
TEST_F(CBralBeweDlgTest, TheCalculatedAreasShowAfterACalculation) {
    open(Balken());
    data().bewe.asuz = 0.0;
    data().bewe.ashs = 0.0;
    data().bewe.ass = 1.57;
    const QVDOMHANDLE result = QVDOM_AddChildElement(QVDOM_GetRootElement(doc->handle), "result");
    const QVDOMHANDLE balken = QVDOM_AddChildElement(result, "balken");
    const QVDOMHANDLE zugband = QVDOM_AddChildElement(balken, "zugband");
    for (const auto& [key, value] : std::vector<std::pair<const char*, const char*>>{
             {"as_unten_balken", "6.2"}, {"n_unten_balken", "4"}, {"asv_unten_balken", "8.04"},
             {"as_oben", "0.9"}, {"n_oben", "2"}, {"asv_oben", "1.01"}})
        QVDOM_SetString(zugband, key, value);
    QVDOM_SetString(QVDOM_AddChildElement(balken, "aufhaengung"), "as_aufhaengung", "3.3");
    data().ReadResults(doc->handle);
    host.OpenBewe();
    EXPECT_EQ(page().m_grid.GetTextAt(2, 2), "8.04 cm\xC2\xB2");
    EXPECT_EQ(page().m_grid.GetTextAt(6, 2), "1.01 cm\xC2\xB2");
    EXPECT_EQ(page().m_grid.GetTextAt(3, 2), "1.57 cm\xC2\xB2");
}
