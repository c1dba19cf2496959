// The control-values page hosted in a plain window, worked as a user would:
// radio buttons clicked, the country chosen with the keys, the output
// settings opened; what the record holds afterwards is checked.
#include "pexa/CPexaSteuer.h"

#include <gtest/gtest.h>

#include "PexaPageHands.h"
#include "pexa/CAusgabeSteuerung.h"
#include "pexa/CPexaData.h"
#include "win/CButton.h"
#include "ui/DesignCodePictures.h"
#include "win/CComboBox.h"
#include "win/CStatic.h"
#include "win/Input.h"
#include "win/msgbox.h"

namespace {

class ControlPage : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        win::test::ResetMessageBoxes();
        ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 900, 600), "Host", WS_VISIBLE));
        page.m_pData = &data;
        page.m_adaptLoadFactors = [this] { ++adaptions; };
    }
    void TearDown() override {
        if (page.m_hWnd) page.DestroyWindow();
        host.DestroyWindow();
        win::test::Reset();
    }
    // The page made for the record as it stands (as the main dialog opens it).
    void Open() {
        ASSERT_TRUE(page.Create(CPexaSteuer::IDD, &host));
        page.ShowWindow(SW_SHOW);
    }
    void Click(int id) { pexa_test::ClickControl(page, id); }
    bool Checked(int id) { return static_cast<CButton*>(page.GetDlgItem(id))->GetCheck() == BST_CHECKED; }
    bool Visible(int id) { return (page.GetDlgItem(id)->GetStyle() & WS_VISIBLE) != 0; }
    bool Enabled(int id) { return page.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    // The pictures shown, as a bit per picture (1 DIN, 2 EN, 4 SIA, 8 NA Germany, 16 other annexes).
    int Pictures() {
        int bits = 0, bit = 1;
        for (int id : {CPexaSteuer::kBildDin, CPexaSteuer::kBildEn, CPexaSteuer::kBildSia, CPexaSteuer::kBildNaDe,
                       CPexaSteuer::kBildNaAndere}) {
            if (Visible(id)) bits |= bit;
            bit <<= 1;
        }
        return bits;
    }
    // The code picture the shown picture draws (its bitmap's pixels); 0 when none matches.
    int ShownBitmap() {
        for (int id : {CPexaSteuer::kBildDin, CPexaSteuer::kBildEn, CPexaSteuer::kBildSia, CPexaSteuer::kBildNaDe,
                       CPexaSteuer::kBildNaAndere}) {
            if (!Visible(id)) continue;
            CBitmap* shown = CBitmap::FromHandle(static_cast<CStatic*>(page.GetDlgItem(id))->GetBitmap());
            if (!shown || !shown->GetSafeHandle()) return 0;
            std::vector<std::uint32_t> pixels = shown->Pixels();
            for (std::uint32_t& p : pixels) p &= 0xFFFFFF;
            for (int k : {kDesignCodeBmpSia, kDesignCodeBmpDin, kDesignCodeBmpNaDe, kDesignCodeBmpNaF, kDesignCodeBmpEc2})
                if (pixels == DesignCodePicture(k, kDesignCodeBmpEc2).pixels) return k;
        }
        return 0;
    }
    PexaCalcRecord& R() { return *data.m_pRecord; }

    CWnd host;
    CPexaData data;
    CPexaSteuer page;
    int adaptions = 0;
};

}  // namespace

// A stored code shows as its choice and goes back into `Norm` at once:
// 12 (French annex) stays 12, the template value 4 becomes the German annex.
TEST_F(ControlPage, StoredCodeShowsAsChoiceAndIsWrittenBack) {
    struct Case {
        int stored;
        DesignCode choice;  // the button chosen
        int land;
        int written;
        int pictures;
        int bitmap;  // the bitmap resource the shown picture draws
    };
    const Case cases[] = {
        {1, DesignCode::Din1045_1, 0, 1, 1, 544},
        {2, DesignCode::Ec2, 0, 2, 2, 547},
        {3, DesignCode::Sia262, 0, 3, 4, 543},
        {11, DesignCode::Ec2De, 0, 11, 8, 545},
        {12, DesignCode::Ec2De, 1, 12, 16, 546},
        {13, DesignCode::Ec2De, 2, 13, 16, 546},
        {4, DesignCode::Ec2De, 0, 11, 8, 545},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        R().ein.Norm = StoredDesignCode(c.stored);
        page.m_codes.m_country = 0;  // the country of a newly made page
        Open();
        EXPECT_EQ(page.m_codes.ChosenButton(), c.choice);
        EXPECT_EQ(page.m_codes.m_country, c.land);
        EXPECT_EQ(KernelCodeOf(R().ein.Norm), c.written);
        EXPECT_EQ(Pictures(), c.pictures);
        EXPECT_EQ(ShownBitmap(), c.bitmap);
        EXPECT_EQ(Enabled(CPexaSteuer::kLandId), c.choice == DesignCode::Ec2De);
        EXPECT_EQ(static_cast<CComboBox*>(page.GetDlgItem(CPexaSteuer::kLandId))->GetCurSel(), c.land);
        page.DestroyWindow();
    }
}

// Stud rails belong to DIN 1045-1: choosing another code switches a stud
// design to raised longitudinal bars and disables "Dübelleisten"; each code
// change asks the system page to adapt the load factors.
TEST_F(ControlPage, OtherCodeThanDin1045_1SwitchesStudsOff) {
    R().ein.Norm = kPexaDin1045_1;
    R().ein.IbTyp = CPexaSteuer::kArtDuebel;
    R().ein.Bdur = 2;
    R().ein.Bolbild = 3;
    Open();
    ASSERT_TRUE(Checked(CPexaSteuer::kArtDuebelId));
    ASSERT_TRUE(Enabled(CPexaSteuer::kArtDuebelId));
    EXPECT_EQ(R().ein.Bdur, 2);  // kept by a stud design

    Click(CPexaSteuer::kNormEnId);
    EXPECT_EQ(R().ein.Norm, kPexaEc2);
    EXPECT_EQ(R().ein.IbTyp, CPexaSteuer::kArtLaengs);
    EXPECT_TRUE(Checked(CPexaSteuer::kArtId));
    EXPECT_FALSE(Checked(CPexaSteuer::kArtDuebelId));
    EXPECT_FALSE(Enabled(CPexaSteuer::kArtDuebelId));
    EXPECT_EQ(R().ein.Bdur, 0);
    EXPECT_EQ(R().ein.Bolbild, 0);
    EXPECT_EQ(Pictures(), 2);
    EXPECT_EQ(adaptions, 1);

    Click(CPexaSteuer::kNormSiaId);
    EXPECT_EQ(R().ein.Norm, kPexaSia262);
    Click(CPexaSteuer::kNormId);
    EXPECT_EQ(R().ein.Norm, kPexaDin1045_1);
    EXPECT_TRUE(Enabled(CPexaSteuer::kArtDuebelId));
    EXPECT_EQ(adaptions, 3);
}

// Opening the page changes nothing it does not show: a stud design keeps its
// stored bend-up angle (the edge-column example stores "Sauf" 2). Only the
// person's choice of another kind clears what the new kind does not use.
TEST_F(ControlPage, OpeningKeepsTheValuesOfOtherKinds) {
    R().ein.Norm = kPexaDin1045_1;
    R().ein.IbTyp = CPexaSteuer::kArtDuebel;
    R().ein.Bdur = 3;
    R().ein.Sauf = 2;
    Open();
    page.UpdatePage(TRUE);
    EXPECT_EQ(R().ein.Sauf, 2);
    EXPECT_EQ(R().ein.Bdur, 3);

    Click(CPexaSteuer::kArtSchubId);
    EXPECT_EQ(R().ein.IbTyp, CPexaSteuer::kArtSchub);
    EXPECT_EQ(R().ein.Bdur, 0);
    EXPECT_EQ(R().ein.Sauf, 2);
    Click(CPexaSteuer::kArtDuebelId);
    EXPECT_EQ(R().ein.Sauf, 0);
}

// A stored stud design under another code than DIN 1045-1 is read as raised bars.
TEST_F(ControlPage, StoredStudsUnderEc2ReadAsRaisedBars) {
    R().ein.Norm = kPexaEc2;
    R().ein.IbTyp = CPexaSteuer::kArtDuebel;
    Open();
    EXPECT_EQ(R().ein.IbTyp, CPexaSteuer::kArtLaengs);
    EXPECT_TRUE(Checked(CPexaSteuer::kArtId));
}

// Only the German annex is offered: "Frankreich" is refused with the message
// and the country goes back to "Deutschland" (code 11).
TEST_F(ControlPage, OtherCountryIsRefusedWithItsMessage) {
    R().ein.Norm = kPexaEc2De;
    Open();
    CWnd* land = page.GetDlgItem(CPexaSteuer::kLandId);
    land->SetFocus();
    win::test::Key(VK_DOWN);
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::test::MessageBoxLog()[0].text,
              "Nationales Anwendungsdokument in Vorbereitung.\nLändercode wird auf Deutschland gesetzt.");
    EXPECT_EQ(static_cast<CComboBox*>(land)->GetCurSel(), 0);
    EXPECT_EQ(page.m_codes.m_country, 0);
    EXPECT_EQ(R().ein.Norm, kPexaEc2De);
    EXPECT_EQ(Pictures(), 8);
    EXPECT_EQ(adaptions, 1);
}

// What each kind clears: raised bars the stud and bend-up values, shear
// reinforcement the stud values (bend-up angle kept), stud rails the
// bend-up angle (stud values kept). The bend-up combo shows only for shear
// reinforcement.
TEST_F(ControlPage, ReinforcementKindClearsWhatItDoesNotUse) {
    struct Case {
        int button;
        int kind;
        int bdur, bolbild, sauf;
        bool saufShown;
    };
    const Case cases[] = {
        {CPexaSteuer::kArtSchubId, 1, 0, 0, 1, true},
        {CPexaSteuer::kArtBeidesId, 2, 0, 0, 1, true},
        {CPexaSteuer::kArtDuebelId, 3, 2, 3, 0, false},
        {CPexaSteuer::kArtId, 0, 0, 0, 0, false},
    };
    R().ein.Norm = kPexaDin1045_1;
    R().ein.IbTyp = CPexaSteuer::kArtSchub;
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        R().ein.Bdur = 2;
        R().ein.Bolbild = 3;
        R().ein.Sauf = 1;
        Click(c.button);
        EXPECT_EQ(R().ein.IbTyp, c.kind);
        EXPECT_EQ(R().ein.Bdur, c.bdur);
        EXPECT_EQ(R().ein.Bolbild, c.bolbild);
        EXPECT_EQ(R().ein.Sauf, c.sauf);
        EXPECT_EQ(Visible(CPexaSteuer::kSaufId), c.saufShown);
        EXPECT_EQ(Visible(CPexaSteuer::kSaufLabelId), c.saufShown);
    }
}

// The bend-up angle chosen in its combo is `Sauf`; a stored angle shows there.
TEST_F(ControlPage, BendUpAngleIsStoredAndShown) {
    R().ein.Norm = kPexaDin1045_1;
    R().ein.IbTyp = CPexaSteuer::kArtSchub;
    R().ein.Sauf = 1;
    Open();
    auto* sauf = static_cast<CComboBox*>(page.GetDlgItem(CPexaSteuer::kSaufId));
    EXPECT_EQ(sauf->GetCurSel(), 1);
    sauf->SetFocus();
    win::test::Key(VK_DOWN);
    EXPECT_EQ(R().ein.Sauf, 2);
}

// The slab type is shown, not edited; a floor slab has no ground pressure.
TEST_F(ControlPage, FloorSlabClearsGroundPressure) {
    data.m_Typ = 0;
    R().ein.Pressung[0] = 120.0;
    R().ein.Pressung[19] = 80.0;
    Open();
    EXPECT_TRUE(Checked(CPexaSteuer::kTypId));
    EXPECT_FALSE(Enabled(CPexaSteuer::kTypId));
    EXPECT_FALSE(Enabled(CPexaSteuer::kTypBodenId));
    EXPECT_EQ(R().ein.Pressung[0].GetValue(), 0.0);
    EXPECT_EQ(R().ein.Pressung[19].GetValue(), 0.0);
    page.DestroyWindow();

    data.m_Typ = 1;
    R().ein.Pressung[0] = 120.0;
    Open();
    EXPECT_TRUE(Checked(CPexaSteuer::kTypBodenId));
    EXPECT_EQ(R().ein.Typ, 1);
    EXPECT_EQ(R().ein.Pressung[0].GetValue(), 120.0);
}

// The output settings: Cancel keeps both switches although a box was
// clicked; OK takes what the boxes show.
TEST_F(ControlPage, OutputSettingsAreStoredOnlyWithOk) {
    Open();
    data.Ausgabe_Eingabe = 1;
    data.Ausgabe_Ergebnis = 0;
    auto clickBox = [](CDialog& d, int id) {
        CWnd* box = d.GetDlgItem(id);
        CRect r;
        box->GetClientRect(&r);
        win::test::Click(box->m_hWnd, r.CenterPoint());
    };
    bool shown = false;
    win::test::ScriptModal("CAusgabeSteuerung", [&](CDialog& d) {
        shown = static_cast<CButton*>(d.GetDlgItem(CAusgabeSteuerung::kEingabedatenId))->GetCheck() == BST_CHECKED &&
                static_cast<CButton*>(d.GetDlgItem(CAusgabeSteuerung::kErgebnisdatenId))->GetCheck() == BST_UNCHECKED;
        clickBox(d, CAusgabeSteuerung::kEingabedatenId);
        clickBox(d, CAusgabeSteuerung::kErgebnisdatenId);
        d.OnCancel();
    });
    Click(CPexaSteuer::kAusgabeId);
    EXPECT_TRUE(shown);
    EXPECT_EQ(data.Ausgabe_Eingabe, 1);
    EXPECT_EQ(data.Ausgabe_Ergebnis, 0);

    win::test::ScriptModal("CAusgabeSteuerung", [&](CDialog& d) {
        clickBox(d, CAusgabeSteuerung::kEingabedatenId);
        clickBox(d, CAusgabeSteuerung::kErgebnisdatenId);
        d.OnOK();
    });
    Click(CPexaSteuer::kAusgabeId);
    EXPECT_EQ(data.Ausgabe_Eingabe, 0);
    EXPECT_EQ(data.Ausgabe_Ergebnis, 1);
    ASSERT_EQ(win::test::ModalLog().size(), 2u);
    EXPECT_EQ(win::test::ModalLog()[0].result, IDCANCEL);
}
