// The exposure-class dialog run modally as a user works it: the rows of a
// code, a class chosen and taken over or dropped, and the older code that
// has no classes at all.
#include "ui/CRovaExpoDlg.h"

#include <gtest/gtest.h>

#include "win/msgbox.h"

namespace {

class CRovaExpoDlgTest : public ::testing::Test {
protected:
    void SetUp() override { win::test::Reset(); }
    void TearDown() override { win::test::Reset(); }
};

// What the grid showed when the dialog opened.
struct Shown {
    std::vector<std::string> captions;
    std::vector<std::string> values;
    std::vector<std::vector<std::string>> lists;
};

Shown Capture(CRovaExpoDlg& d) {
    Shown s;
    for (int r = 0; r < d.m_grid.GetRowCount(); ++r) {
        s.captions.push_back(d.m_grid.GetTextAt(r, 0));
        s.values.push_back(d.m_grid.GetTextAt(r, 1));
    }
    for (int g = 0; g < d.m_grid.GetEntryCount(); ++g) s.lists.push_back(d.m_lists[static_cast<std::size_t>(g)]);
    return s;
}

}  // namespace

// DIN 1045-1 has seven groups, the last the wear classes XM1 to XM3; EC2,
// with or without the German annex, keeps the seventh row but without
// caption or classes (EC2, number 0 of the document, was once taken for the
// older code and refused). A new record shows "irrelevant" in every row.
TEST_F(CRovaExpoDlgTest, RowsFollowTheDesignCode) {
    struct Case {
        DesignCode code;
        const char* lastCaption;
        std::size_t xmClasses;
    };
    const Case cases[] = {{DesignCode::Din1045_1, "7 Betonangriff durch Verschleißbeanspruchung", 4},
                          {DesignCode::Ec2De, "", 0},
                          {DesignCode::Ec2, "", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(KernelCodeOf(c.code));
        win::test::Reset();
        CExpositionsKlassen record;
        Shown shown;
        win::test::ScriptModal("CRovaExpoDlg", [&](CDialog& d) {
            shown = Capture(dynamic_cast<CRovaExpoDlg&>(d));
            d.EndDialog(IDCANCEL);
        });
        CRovaExpoDlg dlg;
        dlg.AttachRecord(&record, c.code);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        ASSERT_EQ(shown.captions.size(), 7u);
        EXPECT_EQ(shown.captions[0], "1 Kein Korrosions- oder Angriffsrisiko");
        EXPECT_EQ(shown.captions[1], "2 Korrosion durch Karbonatisierung");
        EXPECT_EQ(shown.captions[6], c.lastCaption);
        ASSERT_EQ(shown.lists[6].size(), c.xmClasses);
        if (c.xmClasses) {
            EXPECT_EQ(shown.lists[6][1], "XM1 - Mäßige Verschleißbeanspruchung");
            EXPECT_EQ(shown.lists[6][3], "XM3 - Extreme Verschleißbeanspruchung");
        }
        for (int g = 0; g < 6; ++g) EXPECT_NE(shown.values[g].find("irrelevant"), std::string::npos) << g;
        EXPECT_EQ(shown.values[1], "XC  - irrelevant");
    }
}

// "XC3 - Mäßige Feuchte" chosen: OK stores 3 in XC and leaves the others,
// the empty wear row of EC2 with the German annex included; Cancel stores
// nothing.
TEST_F(CRovaExpoDlgTest, OkStoresTheChoiceAndCancelKeepsTheRecord) {
    for (const int answer : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(answer);
        win::test::Reset();
        CExpositionsKlassen record;
        record.XD = 2;
        record.XM = 1;  // stored under DIN 1045-1 before; the German annex offers no wear classes
        win::test::ScriptModal("CRovaExpoDlg", [&](CDialog& d) {
            auto& dlg = dynamic_cast<CRovaExpoDlg&>(d);
            EXPECT_EQ(dlg.m_grid.GetTextAt(2, 1), "XD2 - Nass, selten trocken");
            dlg.m_grid.SetTextAt(1, 1, "XC3 - Mäßige Feuchte");
            if (answer == IDOK)
                dlg.OnOK();
            else
                dlg.OnCancel();
        });
        CRovaExpoDlg dlg;
        dlg.AttachRecord(&record, DesignCode::Ec2De);
        EXPECT_EQ(dlg.DoModal(), answer);
        EXPECT_EQ(record.XC, answer == IDOK ? 3 : 0);
        EXPECT_EQ(record.XD, 2);
        EXPECT_EQ(record.XM, 1);
        EXPECT_EQ(record.X0, 0);
    }
}

// The older DIN 1045 has no exposure classes: one message says so, no dialog
// runs and the record is kept as stored. The watertight module's name opens
// the same.
TEST_F(CRovaExpoDlgTest, OlderCodeShowsAMessageAndKeepsTheRecord) {
    CExpositionsKlassen record;
    record.reserved[1] = 2;
    CLitoExpoDlg dlg;
    dlg.AttachRecord(&record, DesignCode::Din1045);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(win::test::ModalLog().empty());
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::test::MessageBoxLog()[0].text, "Für die Norm der Position gibt es keine Expositionsklassen.");
    EXPECT_EQ(record.reserved[1], 2);
    EXPECT_STREQ(dlg.GetRuntimeClass()->m_lpszClassName, "CLitoExpoDlg");
    EXPECT_TRUE(dlg.IsKindOf(RUNTIME_CLASS(CRovaExpoDlg)));
}
