// The system page hosted in a plain window that plays the main dialog's
// part: it exchanges with FALSE when the page is shown and with TRUE when
// it is left. Kinds are chosen by clicks on the radio buttons, dimensions
// entered in the section grid as an edit ends; the preview, where a test
// needs it, is the module's own on the same data().
#include "rova/CRovaDlgSystem.h"

#include <gtest/gtest.h>

#include <memory>

#include "Expectations.h"
#include "rova/CRovaData.h"
#include "rovacalc/tests/RovaTestPositions.h"
#include "graph2d/Control.h"
#include "rova/CRovaDlgSchubPara.h"
#include "rova/CRovaPreviewDlg.h"
#include "win/Input.h"
#include "win/msgbox.h"

namespace {

using Texts = std::vector<std::string>;
Texts Messages() { return kostra::testing::TextsOf(win::test::MessageBoxLog()); }

const char* const kKindBox =
    "Achtung: Wenn Sie den Querschnittstyp ändern werden alle Querschnitts- und Lastdaten gelöscht!.";
const char* const kGeometryBox =
    "Wenn Sie die Geometrie ändern werden alle\nKantenbewehrungen und der Schubquerschnitt gelöscht.";
const char* const kRingBox = "Achtung: Innendurchmesser > Außendurchmesser";

std::string XmlOf(CRovaData& d) {
    const QVDOMHANDLE doc = rova_test::MakeDocument(d);
    std::string xml = QVDOM_ToXml(doc);
    QVDOM_CloseDoc(doc);
    return xml;
}

class CRovaDlgSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 900, 500), "Pos 1", WS_VISIBLE));
    }
    void TearDown() override {
        if (preview) {
            preview->DestroyWindow();
            preview.reset();
        }
        if (m_page && m_page->m_hWnd) m_page->DestroyWindow();
        m_page.reset();
        m_data = std::make_unique<CRovaData>();
        win::test::Reset();
    }
    // The main dialog's part: the page made on the data, shown and filled.
    void Open(const char* module = "B1") {
        data().m_moduleName = module;
        page().AttachData(&data());
        ASSERT_TRUE(page().Create(CRovaDlgSystem::IDD, &host));
        page().MoveWindow(0, 0, 880, 460);
        page().ShowWindow(SW_SHOW);
        page().UpdatePage(FALSE);
    }
    void Leave() { page().UpdatePage(TRUE); }
    // The module's preview on the same data, as the host makes it.
    void OpenPreview() {
        preview = std::make_unique<CRovaPreviewDlg>();
        preview->AttachData(&data());
        ASSERT_TRUE(preview->Create(CRovaPreviewDlg::IDD, &host));
        data().m_pPreviewDlg = preview.get();
        data().m_pGraph2D = &preview->m_page2D.m_view;
        data().m_pGraph2DAux = &preview->m_page2D.m_viewAux;
        data().m_pGraph3D = &preview->m_page3D.m_view;
        data().m_pGraph3DAux = &preview->m_page3D.m_viewAux;
    }
    void Click(int id) {
        CWnd* c = page().GetDlgItem(id);
        ASSERT_NE(c, nullptr) << id;
        CRect r;
        c->GetClientRect(&r);
        win::test::Click(c->m_hWnd, CPoint(4, r.Height() / 2));
    }
    // The engineer selects the value cell of the row and types the text.
    void Enter(int row, const char* text) {
        grid().SelectCell(row, 1);
        grid().OnEndEditCell(row, 1, text);
    }
    std::string Cell(int row) { return grid().GetTextAt(row, 1); }
    CRovaDlgSystemGrid& grid() { return page().m_sectionGrid; }
    bool Visible(int id) { return page().GetDlgItem(id)->IsWindowVisible() != FALSE; }
    double Edge(std::size_t i) { return data().rec.ein.m_Liniendaten.at(i).GetValue(); }
    double Dimension(std::size_t i) { return data().rec.ein.m_MassLiniendaten.at(i).GetValue(); }

    CRovaData& data() { return *m_data; }
    CRovaDlgSystem& page() {
        if (!m_page) m_page = std::make_unique<CRovaDlgSystem>();
        return *m_page;
    }

    CWnd host;
    std::unique_ptr<CRovaData> m_data = std::make_unique<CRovaData>();
    std::unique_ptr<CRovaDlgSystem> m_page;
    std::unique_ptr<CRovaPreviewDlg> preview;
};

const int kRadios[] = {CRovaDlgSystem::kRechteck, CRovaDlgSystem::kPlattenbalken, CRovaDlgSystem::kKreis,
                       CRovaDlgSystem::kKreisring, CRovaDlgSystem::kDoppelT,      CRovaDlgSystem::kAllgemein,
                       CRovaDlgSystem::kPlatte};

}  // namespace

// Each module offers its own kinds, and only kinds that are designed: "B1"
// rectangle and T-beam, "B2" circle and ring, "B4" plate and shell, whose
// section grid takes the upper half of its column only. Double T and the
// general section have no design: greyed everywhere, also in a position of
// "B3" (kept for positions written under it).
TEST_F(CRovaDlgSystemTest, ModuleOffersItsKinds) {
    struct Case {
        const char* module;
        std::array<bool, 7> enabled;
        int bottomPercent;
    };
    const Case cases[] = {
        {"B1", {true, true, false, false, false, false, false}, 90},
        {"B2", {false, false, true, true, false, false, false}, 90},
        {"B3", {false, false, false, false, false, false, false}, 90},
        {"B4", {false, false, false, false, false, false, true}, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.module);
        TearDown();
        SetUp();
        rova_test::Rectangle(data());
        Open(c.module);
        for (int k = 0; k < 7; ++k) EXPECT_EQ(page().GetDlgItem(kRadios[k])->IsWindowEnabled() != FALSE, c.enabled[k]) << k;
        page().LayoutControls();
        int l, t, r, b, lo, to, ro, bo;
        ASSERT_GT(page().m_layout.GetEntry(grid().m_hWnd, l, t, r, b, lo, to, ro, bo), 0);
        EXPECT_EQ(b, c.bottomPercent);
        EXPECT_EQ(r, 66);
        CRect inPage;
        grid().GetWindowRect(&inPage);
        page().ScreenToClient(&inPage);
        CRect client;
        page().GetClientRect(&client);
        EXPECT_EQ(inPage.bottom, client.Height() * c.bottomPercent / 100 - 5);
    }
    // The buttons without an action stay disabled.
    for (int id : {CRovaDlgSystem::kEinzelbewehrung, CRovaDlgSystem::kKriechen, CRovaDlgSystem::kAussparungen})
        EXPECT_FALSE(page().GetDlgItem(id)->IsWindowEnabled()) << id;
    EXPECT_TRUE(page().GetDlgItem(CRovaDlgSystem::kKantenbewehrung)->IsWindowEnabled());
}

// The rows of each kind as a position of that kind shows them: titles and
// values; the plate's width reads 100.00 and takes no input, before and
// after the page stored it; only the plate shows its grid and picture in
// place of the design buttons.
TEST_F(CRovaDlgSystemTest, RowsOfEachKind) {
    struct Case {
        void (*fill)(CRovaData&);
        const char* module;
        Texts titles;
        Texts values;
        bool plate;
    };
    const Case cases[] = {
        {[](CRovaData& d) { rova_test::Rectangle(d, 30, 60); }, "B1", {"Breite", "Höhe"},
         {"30.00 [cm]", "60.00 [cm]"}, false},
        {rova_test::TBeam, "B1",
         {"hpl", "hvl", "hs", "bpl", "bvl", "bsl", "bs", "bsr", "bvr", "bpr", "hvr", "hpr"},
         {"20.00 [cm]", "0.00 [cm]", "50.00 [cm]", "35.00 [cm]", "0.00 [cm]", "0.00 [cm]", "30.00 [cm]", "0.00 [cm]",
          "0.00 [cm]", "35.00 [cm]", "0.00 [cm]", "20.00 [cm]"},
         false},
        {[](CRovaData& d) { rova_test::Circle(d, 40); }, "B2", {"Durchmesser"}, {"40.00 [cm]"}, false},
        {[](CRovaData& d) { rova_test::Ring(d, 100, 60); }, "B2", {"Außendurchmesser", "Innendurchmesser"},
         {"100.00 [cm]", "60.00 [cm]"}, false},
        {rova_test::Plate, "B4", {"Breite", "Höhe"}, {"100.00 [cm]", "20.00 [cm]"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.titles.front());
        TearDown();
        SetUp();
        c.fill(data());
        Open(c.module);
        for (int pass = 0; pass < 2; ++pass) {
            ASSERT_EQ(grid().GetRowCount(), static_cast<int>(c.titles.size()));
            for (int r = 0; r < grid().GetRowCount(); ++r) {
                EXPECT_EQ(grid().GetTextAt(r, 0), c.titles[static_cast<std::size_t>(r)]) << r;
                EXPECT_EQ(Cell(r), c.values[static_cast<std::size_t>(r)]) << r;
                EXPECT_FALSE(grid().IsCellEditable(r, 0));
                EXPECT_EQ(grid().IsCellEditable(r, 1) != FALSE, !(c.plate && r == 0)) << r;
            }
            EXPECT_EQ(Visible(CRovaDlgSystem::kPlateGrid), c.plate);
            EXPECT_EQ(page().m_plateGrid.HeaderStrip().IsWindowVisible() != FALSE, c.plate);
            EXPECT_EQ(Visible(CRovaDlgSystem::kPlatePicture), c.plate);
            EXPECT_EQ(Visible(CRovaDlgSystem::kKantenbewehrung), !c.plate);
            EXPECT_EQ(Visible(CRovaDlgSystem::kBemessungsangaben), !c.plate);
            Leave();
        }
    }
}

// Every fixture position loaded into the page and stored again is the same
// document.
TEST_F(CRovaDlgSystemTest, ExchangeBothWaysKeepsThePosition) {
    struct Case {
        const char* name;
        void (*fill)(CRovaData&);
        const char* module;
    };
    const Case cases[] = {
        {"rectangle", [](CRovaData& d) { rova_test::Rectangle(d); }, "B1"},
        {"T-beam", rova_test::TBeam, "B1"},
        {"circle", [](CRovaData& d) { rova_test::Circle(d, 40); }, "B2"},
        {"ring", [](CRovaData& d) { rova_test::Ring(d, 60, 40); }, "B2"},
        {"plate", rova_test::Plate, "B4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.fill(data());
        data().m_moduleName = c.module;
        const std::string before = XmlOf(data());
        Open(c.module);
        EXPECT_EQ(XmlOf(data()), before);
        Leave();
        EXPECT_EQ(XmlOf(data()), before);
        EXPECT_TRUE(Messages().empty());
    }
}

// Choosing the kind that is set does nothing, without a box. A fresh
// section (every dimension open) changes kind without a box; once a
// dimension is entered the change asks: Cancel keeps kind, geometry and the
// radio selection (also when the page is left), OK starts the new kind
// from empty geometry with the shear section reset.
TEST_F(CRovaDlgSystemTest, KindChangeAsksOnceADimensionIsEntered) {
    rova_test::Rectangle(data(), 30, 60);
    data().rec.kept.m_SchubTheta = 1.75;
    Open();
    const std::string before = XmlOf(data());
    Click(CRovaDlgSystem::kRechteck);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(XmlOf(data()), before);

    win::test::ScriptMessageBoxAnswer(IDCANCEL);
    Click(CRovaDlgSystem::kPlattenbalken);
    EXPECT_EQ(Messages(), Texts{kKindBox});
    EXPECT_EQ(data().rec.ein.m_Querschnitt, CRovaData::kRechteck);
    EXPECT_EQ(page().IsDlgButtonChecked(CRovaDlgSystem::kRechteck), 1u);
    EXPECT_EQ(page().IsDlgButtonChecked(CRovaDlgSystem::kPlattenbalken), 0u);
    Leave();
    EXPECT_EQ(XmlOf(data()), before);
    EXPECT_EQ(grid().GetRowCount(), 2);

    win::test::ResetMessageBoxes();
    win::test::ScriptMessageBoxAnswer(IDOK);
    Click(CRovaDlgSystem::kPlattenbalken);
    EXPECT_EQ(Messages(), Texts{kKindBox});
    EXPECT_EQ(data().rec.ein.m_Querschnitt, CRovaData::kPlattenbalken);
    EXPECT_EQ(grid().GetRowCount(), 12);
    for (int r = 0; r < 12; ++r) EXPECT_EQ(Cell(r), "") << r;  // open: shown empty
    EXPECT_EQ(data().rec.ein.m_Namen.size(), 12u);
    EXPECT_EQ(data().rec.ein.m_Namen[2], "hs");
    EXPECT_EQ(data().rec.ein.m_MassLiniendaten.size(), 12u);
    EXPECT_EQ(data().rec.ein.m_Liniendaten.size(), 10u);
    EXPECT_TRUE(data().rec.ein.m_Rand.empty());
    EXPECT_EQ(data().rec.ein.m_Schub, 0);
    EXPECT_EQ(data().rec.ein.m_SchubDm, 6);
    EXPECT_DOUBLE_EQ(data().rec.kept.m_SchubTheta, 1.0);
    EXPECT_TRUE(data().rec.ein.m_SchubPX.empty());

    // Fresh: every name is open, so back to the rectangle without a box.
    win::test::ResetMessageBoxes();
    Click(CRovaDlgSystem::kRechteck);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(data().rec.ein.m_Querschnitt, CRovaData::kRechteck);
    EXPECT_EQ(data().rec.ein.m_Namen, (Texts{"Höhe", "Breite"}));
    ASSERT_EQ(data().rec.ein.m_Liniendaten.size(), 4u);
    EXPECT_EQ(grid().GetRowCount(), 2);
}

// A new position (no edge values) gets its kind's fresh set-up on its first
// load; a stored double T of module "B3" cannot be chosen again (no kind
// without a design is offered) and keeps its code with the geometry
// emptied and the rectangle's rows shown.
TEST_F(CRovaDlgSystemTest, NewPositionAndKindsWithoutInput) {
    data().rec.ein.m_Querschnitt = CRovaData::kKreisring;
    Open("B2");
    EXPECT_EQ(grid().GetRowCount(), 2);
    EXPECT_EQ(Cell(0), "");  // open: shown empty
    EXPECT_EQ(data().rec.ein.m_Namen, (Texts{"Außendurchmesser", "Innendurchmesser"}));
    EXPECT_EQ(data().rec.ein.m_Liniendaten.size(), 22u);
    EXPECT_EQ(data().rec.ein.m_MassLiniendaten.size(), 2u);
    TearDown();
    SetUp();

    rova_test::Rectangle(data());
    data().rec.ein.m_Querschnitt = CRovaData::kDoppelT;
    Open("B3");
    EXPECT_EQ(page().GetDlgItem(CRovaDlgSystem::kDoppelT)->IsWindowEnabled(), FALSE);
    EXPECT_EQ(::SendMessage(page().GetDlgItem(CRovaDlgSystem::kDoppelT)->m_hWnd, BM_GETCHECK, 0, 0), BST_CHECKED);
    Leave();
    EXPECT_EQ(data().rec.ein.m_Querschnitt, CRovaData::kDoppelT);
    EXPECT_TRUE(data().rec.ein.m_Rand.empty());
    EXPECT_EQ(data().rec.ein.m_Namen, (Texts{"Höhe", "Breite"}));
    EXPECT_EQ(grid().GetRowCount(), 2);
    Leave();
    EXPECT_EQ(data().rec.ein.m_Querschnitt, CRovaData::kDoppelT);
    // A value typed for a kind without input is not stored.
    const std::string before = XmlOf(data());
    Enter(0, "25");
    EXPECT_EQ(XmlOf(data()), before);
}

// A dimension below 0 is refused, naming it (it was put back without a
// word), and so is a width or height of 0, which leaves no section (it was
// refused only at Berechnen, naming no field); the same value again stores
// nothing and draws nothing (the outline points stay as they were); another
// value is stored by the rectangle's rule and drawn.
TEST_F(CRovaDlgSystemTest, NegativeAndUnchangedValues) {
    rova_test::Rectangle(data(), 30, 60);
    data().rec.ein.m_Rand.clear();
    Open();
    OpenPreview();
    const std::string before = XmlOf(data());

    struct Refused {
        int row;
        const char* typed;
        const char* shown;
        const char* message;
    };
    const Refused refused[] = {
        {0, "-5", "30.00 [cm]", "Breite: \"-5\" liegt nicht zwischen 0.01 und 10000 cm."},
        {1, "0", "60.00 [cm]", "Höhe: \"0\" liegt nicht zwischen 0.01 und 10000 cm."},
        {0, "0,00", "30.00 [cm]", "Breite: \"0,00\" liegt nicht zwischen 0.01 und 10000 cm."},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.typed);
        Enter(r.row, r.typed);
        EXPECT_EQ(Cell(r.row), r.shown);
        EXPECT_EQ(XmlOf(data()), before);
        EXPECT_EQ(Messages(), Texts{r.message});
        win::test::ResetMessageBoxes();
    }

    data().rec.ein.m_Punkte.clear();
    Enter(0, "30.0000001");
    EXPECT_TRUE(data().rec.ein.m_Punkte.empty());
    EXPECT_DOUBLE_EQ(Edge(1), 30.0);

    Enter(0, "35");
    EXPECT_EQ(data().rec.ein.m_Punkte.size(), 4u);  // drawn again
    EXPECT_DOUBLE_EQ(Edge(1), 35.0);
    EXPECT_DOUBLE_EQ(Edge(3), 35.0);
    EXPECT_DOUBLE_EQ(Dimension(1), 35.0);
    EXPECT_DOUBLE_EQ(Edge(0), 60.0);
    EXPECT_TRUE(Messages().empty());
}

// Typed as a person types, a refused value keeps the editor on its cell
// (Enter moved on to the next row, so the next value went into the wrong
// dimension); a value taken moves on. A T-beam's part may be 0, a ring's
// hole too, its outer diameter not.
TEST_F(CRovaDlgSystemTest, ARefusedValueKeepsItsCell) {
    rova_test::Rectangle(data(), 30, 60);
    data().rec.ein.m_Rand.clear();
    Open();
    CRovaDlgSystemGrid& g = grid();
    const auto typeAndEnter = [&](int row, const char* text) {
        g.SetFocus();
        g.SelectCell(row, 1);
        g.OnEditCell(row, 1, CPoint(-1, -1), 0);
        CWnd* editor = CWnd::GetFocus();
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(editor, &g);
        editor->SetWindowText(text);
        win::test::Key(VK_RETURN);
    };
    typeAndEnter(0, "-30");
    EXPECT_EQ(Messages(), Texts{"Breite: \"-30\" liegt nicht zwischen 0.01 und 10000 cm."});
    EXPECT_EQ(g.GetFocusCell(), CCellID(0, 1));
    EXPECT_NE(CWnd::GetFocus(), &g);  // the editor is open again there
    EXPECT_DOUBLE_EQ(Edge(1), 30.0);
    win::test::ResetMessageBoxes();
    typeAndEnter(0, "40");
    EXPECT_TRUE(Messages().empty());
    EXPECT_DOUBLE_EQ(Edge(1), 40.0);
    EXPECT_EQ(g.GetFocusRow(), 1);  // on to the height
}

// An entered width changed from 30 to 40 under edge reinforcement asks:
// Cancel keeps 30 and the bars; OK drops the bars and the shear section
// ("SchubDm" 6, "SchubTeff" 0) while cot theta keeps its value.
TEST_F(CRovaDlgSystemTest, GeometryChangeUnderEdgeReinforcementAsks) {
    rova_test::Rectangle(data(), 30, 60);
    data().rec.kept.m_SchubTheta = 1.75;
    data().rec.ein.m_SchubDm = 4;
    data().rec.ein.m_SchubNachweisTyp = 1;
    Open();
    const std::string before = XmlOf(data());
    ASSERT_EQ(data().rec.ein.m_Rand.size(), 2u);

    win::test::ScriptMessageBoxAnswer(IDCANCEL);
    Enter(0, "40");
    EXPECT_EQ(Messages(), Texts{kGeometryBox});
    EXPECT_EQ(Cell(0), "30.00 [cm]");
    EXPECT_EQ(XmlOf(data()), before);

    win::test::ResetMessageBoxes();
    win::test::ScriptMessageBoxAnswer(IDOK);
    Enter(0, "40");
    EXPECT_EQ(Messages(), Texts{kGeometryBox});
    EXPECT_EQ(Cell(0), "40.00 [cm]");
    EXPECT_DOUBLE_EQ(Edge(1), 40.0);
    EXPECT_TRUE(data().rec.ein.m_Rand.empty());
    EXPECT_EQ(data().rec.ein.m_Schub, 0);
    EXPECT_EQ(data().rec.ein.m_SchubDm, 6);
    EXPECT_EQ(data().rec.ein.m_SchubNachweisTyp, 0);
    EXPECT_DOUBLE_EQ(data().rec.ein.m_SchubTeff, 0.0);
    EXPECT_TRUE(data().rec.ein.m_SchubPX.empty());
    EXPECT_TRUE(data().rec.ein.m_SchubPY.empty());
    EXPECT_DOUBLE_EQ(data().rec.kept.m_SchubTheta, 1.75);

    // Without bars a change asks nothing.
    win::test::ResetMessageBoxes();
    Enter(1, "70");
    EXPECT_TRUE(Messages().empty());
    EXPECT_DOUBLE_EQ(Edge(0), 70.0);
}

// A ring whose inner diameter exceeds the outer one is refused with its
// box and the edit is undone in the cell and in the data, whichever of the
// two was typed: the calculation never sees the impossible ring.
TEST_F(CRovaDlgSystemTest, RingWithInnerLargerThanOuterIsRefused) {
    data().rec.ein.m_Querschnitt = CRovaData::kKreisring;
    Open("B2");
    Enter(0, "40");
    EXPECT_EQ(data().rec.ein.m_Namen, (Texts{"", "Innendurchmesser"}));
    Enter(1, "50");
    EXPECT_EQ(Messages(), Texts{kRingBox});
    EXPECT_EQ(Cell(1), "");  // open: shown empty
    EXPECT_EQ(data().rec.ein.m_Namen, (Texts{"", "Innendurchmesser"}));
    EXPECT_DOUBLE_EQ(Edge(1), 0.0);
    EXPECT_DOUBLE_EQ(Dimension(1), 0.0);

    win::test::ResetMessageBoxes();
    Enter(1, "20");
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(data().rec.ein.m_Namen, (Texts{"", ""}));
    Enter(1, "45");
    EXPECT_EQ(Messages(), Texts{kRingBox});
    EXPECT_EQ(Cell(1), "20.00 [cm]");
    EXPECT_DOUBLE_EQ(Edge(1), 20.0);
    EXPECT_DOUBLE_EQ(Dimension(1), 20.0);

    win::test::ResetMessageBoxes();
    Enter(0, "15");  // the outer diameter made smaller than the inner
    EXPECT_EQ(Messages(), Texts{kRingBox});
    EXPECT_EQ(Cell(0), "40.00 [cm]");
    EXPECT_DOUBLE_EQ(Edge(0), 40.0);
    Leave();
    EXPECT_DOUBLE_EQ(Edge(0), 40.0);
    EXPECT_DOUBLE_EQ(Edge(1), 20.0);
}

// The plate's height is stored as the rectangle's, its width stays 100.
TEST_F(CRovaDlgSystemTest, PlateHeightIsStored) {
    rova_test::Plate(data());
    Open("B4");
    // The plate holds edge bars: the question before they go is confirmed
    // (its default answer keeps them and the height as it was).
    ASSERT_FALSE(data().rec.ein.m_Rand.empty());
    win::test::ScriptMessageBoxAnswer(IDOK);
    Enter(1, "25");
    EXPECT_DOUBLE_EQ(Edge(0), 25.0);
    EXPECT_DOUBLE_EQ(Edge(2), 25.0);
    EXPECT_DOUBLE_EQ(Dimension(0), 25.0);
    EXPECT_DOUBLE_EQ(Edge(1), 100.0);
    Leave();
    EXPECT_DOUBLE_EQ(Edge(1), 100.0);
    EXPECT_DOUBLE_EQ(Dimension(1), 100.0);
    EXPECT_EQ(Cell(0), "100.00 [cm]");
    EXPECT_FALSE(grid().IsCellEditable(0, 1));
}

// "1. Kantenbewehrung" with a dimension still open only shows its box;
// with the geometry complete the preview shows its 2D tab and waits for an
// edge to be picked.
TEST_F(CRovaDlgSystemTest, EdgeReinforcementButtonStartsPicking) {
    data().rec.ein.m_Querschnitt = CRovaData::kRechteck;
    Open();
    OpenPreview();
    Enter(0, "30");
    Click(CRovaDlgSystem::kKantenbewehrung);
    EXPECT_EQ(Messages(), Texts{"Bitte zuerst Geometrie vollständig eingeben."});
    EXPECT_EQ(data().rec.view.m_nInteraktion, 0);
    EXPECT_EQ(preview->m_page2D.GetEditState(), CRovaPreviewDlg2D::kNone);

    win::test::ResetMessageBoxes();
    Enter(1, "60");
    preview->m_tab.SetCurSel(CRovaPreviewDlg::kTab3D);
    preview->ShowCurrentPage();
    Click(CRovaDlgSystem::kKantenbewehrung);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(data().rec.view.m_nInteraktion, 2);
    EXPECT_EQ(preview->m_page2D.GetEditState(), CRovaPreviewDlg2D::kEdgePicking);
    EXPECT_EQ(preview->m_tab.GetCurSel(), CRovaPreviewDlg::kTab2D);
    EXPECT_TRUE(preview->m_page2D.GetStyle() & WS_VISIBLE);
    EXPECT_FALSE(preview->m_page3D.GetStyle() & WS_VISIBLE);
    EXPECT_EQ(preview->m_page2D.m_view.GetControl()->GetCaption().text, "Bitte Kante per Mausklick auswählen");
}

// "3. Schubquerschnitt" opens the shear parameters dialog on the data().
TEST_F(CRovaDlgSystemTest, ShearSectionButtonOpensItsDialog) {
    rova_test::Rectangle(data(), 30, 60);
    Open();
    CRovaData* handed = nullptr;
    win::test::ScriptModal("CRovaDlgSchubPara", [&](CDialog& d) {
        handed = dynamic_cast<CRovaDlgSchubPara&>(d).m_pData;
        d.EndDialog(IDOK);
    });
    Click(CRovaDlgSystem::kSchubquerschnitt);
    EXPECT_EQ(handed, &data());
}

// Under the kinds the page says what reinforcement the design starts from:
// the default bars of a section that has no edge reinforcement (2 Ø 6 at
// the top and the bottom, a circle's or ring's 6 Ø 6), the bars of the edge
// records entered (those the design raises, the basic ones), a plate's mesh
// as a minimum or as provided. The plate's box switches between the two,
// stores the choice and says it; it is shown for plates only.
TEST_F(CRovaDlgSystemTest, SaysWhatTheDesignStartsFrom) {
    struct Case {
        const char* what;
        const char* module;
        void (*fill)(CRovaData&);
        const char* said;
        bool box;
    };
    const Case cases[] = {
        {"rectangle without bars", "B1",
         [](CRovaData& d) {
             rova_test::Rectangle(d);
             d.rec.ein.m_Rand.clear();
         },
         "Bemessung beginnt mit\n2 Ø 6 oben und\n2 Ø 6 unten\nund erhöht sie.", false},
        {"circle without bars", "B2",
         [](CRovaData& d) {
             rova_test::Circle(d, 40);
             d.rec.ein.m_Rand.clear();
         },
         "Bemessung beginnt mit\n6 Ø 6 am Rand\nund erhöht sie.", false},
        // 3 Ø 20 raised at the bottom, 2 Ø 12 raised at the top; then the
        // top ones made basic reinforcement.
        {"rectangle with its bars", "B1", [](CRovaData& d) { rova_test::Rectangle(d); },
         "Kantenbewehrung: 5 Stäbe werden bemessen, 0 sind Grundbewehrung.", false},
        {"rectangle with basic bars", "B1",
         [](CRovaData& d) {
             rova_test::Rectangle(d);
             for (auto& r : d.rec.ein.m_Rand)
                 if (r.eigenschaft == 2) r.eigenschaft = 0;
         },
         "Kantenbewehrung: 3 Stäbe werden bemessen, 2 sind Grundbewehrung.", false},
        {"plate designed", "B4",
         [](CRovaData& d) {
             rova_test::Plate(d);
             d.rec.ein.m_PlatteBemessen = 1;
         },
         "Das Netz ist Mindestbewehrung: die Bemessung erhöht jede Lage, die mehr braucht.", true},
        {"plate checked", "B4",
         [](CRovaData& d) {
             rova_test::Plate(d);
             d.rec.ein.m_PlatteBemessen = 0;
         },
         "Das Netz ist die vorhandene Bewehrung: es wird nachgewiesen, nicht erhöht.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.fill(data());
        Open(c.module);
        EXPECT_EQ(page().GetDlgItem(CRovaDlgSystem::kStartText)->GetWindowText(), c.said);
        EXPECT_TRUE(Visible(CRovaDlgSystem::kStartText));
        EXPECT_EQ(Visible(CRovaDlgSystem::kNetzBemessen), c.box);
        if (!c.box) continue;
        const int before = data().rec.ein.m_PlatteBemessen;
        EXPECT_EQ(::SendMessage(page().GetDlgItem(CRovaDlgSystem::kNetzBemessen)->m_hWnd, BM_GETCHECK, 0, 0),
                  before ? BST_CHECKED : BST_UNCHECKED);
        Click(CRovaDlgSystem::kNetzBemessen);
        EXPECT_EQ(data().rec.ein.m_PlatteBemessen, 1 - before);
        EXPECT_NE(page().GetDlgItem(CRovaDlgSystem::kStartText)->GetWindowText(), c.said);
        Leave();
        EXPECT_EQ(data().rec.ein.m_PlatteBemessen, 1 - before);
        // Written where it is set (a position that never held it is
        // written without it while its mesh stays checked).
        EXPECT_EQ(XmlOf(data()).find("Bemessen=\"1\"") != std::string::npos, before == 0);
    }
}

// A plate's page says which layer of each face lies outside: the one of the
// smaller cover, the other on it. A new plate (covers 3.0 and 4.0 = 3.0 +
// Ø 10 mm) has its u layers outside; covers typed alike say both lie at one
// depth; the v layer typed outside at the top is named outside there. A
// cover typed in the plate grid changes the text at once.
TEST_F(CRovaDlgSystemTest, SaysWhichPlateLayerLiesOutside) {
    struct Case {
        const char* what;
        double untenU, untenV, obenU, obenV;
        const char* said;
    };
    const Case cases[] = {
        {"new plate", 3.0, 4.0, 3.0, 4.0,
         "unten außen: u (c = 3.00 cm),\nv darauf (c = 4.00 cm)\noben außen: u (c = 3.00 cm),\nv darauf (c = 4.00 cm)"},
        {"covers alike", 3.0, 3.0, 3.0, 4.0,
         "unten: u und v in einer Tiefe (c = 3.00 cm)\noben außen: u (c = 3.00 cm),\nv darauf (c = 4.00 cm)"},
        {"v outside at the top", 3.0, 4.0, 5.0, 4.0,
         "unten außen: u (c = 3.00 cm),\nv darauf (c = 4.00 cm)\noben außen: v (c = 4.00 cm),\nu darauf (c = 5.00 cm)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        rova_test::Plate(data());
        data().rec.ein.m_deck_unten_u = c.untenU;
        data().rec.ein.m_deck_unten_v = c.untenV;
        data().rec.ein.m_deck_oben_u = c.obenU;
        data().rec.ein.m_deck_oben_v = c.obenV;
        Open("B4");
        EXPECT_TRUE(Visible(CRovaDlgSystem::kLagenText));
        EXPECT_EQ(page().GetDlgItem(CRovaDlgSystem::kLagenText)->GetWindowText(), c.said);
    }
    // A section that is no plate has no layers to name.
    TearDown();
    SetUp();
    rova_test::Rectangle(data());
    Open("B1");
    EXPECT_FALSE(Visible(CRovaDlgSystem::kLagenText));

    // The new plate's bottom v cover typed 2.5 in the grid: v lies outside.
    TearDown();
    SetUp();
    rova_test::Plate(data());
    data().rec.ein.m_deck_unten_v = 4.0;
    data().rec.ein.m_deck_oben_v = 4.0;
    Open("B4");
    page().m_plateGrid.SetCellCDouble(2, 3, CDouble(2.5));
    page().m_plateGrid.OnCellChanged(2, 3, 7);
    EXPECT_EQ(data().rec.ein.m_deck_unten_v.GetValue(), 2.5);
    EXPECT_EQ(page().GetDlgItem(CRovaDlgSystem::kLagenText)->GetWindowText(),
              "unten außen: v (c = 2.50 cm),\nu darauf (c = 3.00 cm)\noben außen: u (c = 3.00 cm),\nv darauf (c = "
              "4.00 cm)");
}
