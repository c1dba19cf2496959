// The preview hosted in a plain window: its tabs, its layout, the document
// tab, and the link with the data object that the host may break from
// either side.
#include "pexa/CDlgPexaPreview.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "PexaTestSupport.h"
#include "TempDir.h"
#include "pexa/CPexaData.h"
#include "qvdom/qvdom.h"
#include "system/ScratchFolder.h"
#include "win/Input.h"
#include "win/msgbox.h"

using kostra::testing::TempDir;

namespace {

class Preview : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        win::test::ResetMessageBoxes();
        ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 800, 600), "Host", WS_VISIBLE));
    }
    void TearDown() override {
        host.DestroyWindow();
        win::test::Reset();
    }
    // A preview made as "CreatePreviewDlg" makes it: linked, then created.
    std::unique_ptr<CDlgPexaPreview> Open(CPexaData& data) {
        auto preview = std::make_unique<CDlgPexaPreview>();
        preview->Link(&data);
        EXPECT_TRUE(preview->Create(CDlgPexaPreview::IDD, &host));
        preview->MoveWindow(0, 0, 800, 600);
        preview->ShowWindow(SW_SHOW);
        return preview;
    }
    void SelectTab(CDlgPexaPreview& p, int tab) {
        CRect r;
        p.m_tab.GetItemRect(tab, &r);
        win::test::Click(p.m_tab.m_hWnd, r.CenterPoint());
    }
    CWnd host;
};

CRect RectIn(CWnd& parent, CWnd& child) {
    CRect r;
    child.GetWindowRect(&r);
    parent.ScreenToClient(&r);
    return r;
}

}  // namespace

// The data object goes first: the preview draws nothing more and goes
// later without touching it. The preview goes first: the data object and
// its record forget it and its views, and drawing goes on without them.
TEST_F(Preview, EitherSideMayGoFirst) {
    {
        auto data = std::make_unique<CPexaData>();
        auto preview = Open(*data);
        EXPECT_EQ(data->m_pPreview, preview.get());
        EXPECT_EQ(data->m_vorschau.pGraph2D, &preview->m_view2D);
        EXPECT_EQ(data->m_vorschau.pGraph3D, &preview->m_view3D);
        data.reset();
        EXPECT_EQ(preview->m_pData, nullptr);
        SelectTab(*preview, CDlgPexaPreview::kTabOutput);  // no data object to ask
        preview->DestroyWindow();
    }
    {
        CPexaData data;
        auto preview = Open(data);
        preview->DestroyWindow();
        EXPECT_EQ(data.m_pPreview, nullptr);
        EXPECT_EQ(data.m_vorschau.pGraph2D, nullptr);
        EXPECT_EQ(data.m_vorschau.pGraph3D, nullptr);
        preview.reset();
        data.Redraw(0);
        EXPECT_EQ(data.m_pPreview, nullptr);
    }
}

// One view per tab; the document box is enabled only on its tab; after a
// resize the three views share one rectangle inside the tab control.
TEST_F(Preview, TabsAndLayout) {
    CPexaData data;
    auto preview = Open(data);
    CDlgPexaPreview& p = *preview;
    struct Case {
        int tab;
        bool v2d, v3d, rtf;
    };
    const Case cases[] = {{1, false, true, false}, {0, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        SelectTab(p, c.tab);
        EXPECT_EQ(p.m_tab.GetCurSel(), c.tab);
        EXPECT_EQ(p.m_view2D.IsWindowVisible() != FALSE, c.v2d);
        EXPECT_EQ(p.m_view3D.IsWindowVisible() != FALSE, c.v3d);
        EXPECT_EQ(p.m_rtf.IsWindowVisible() != FALSE, c.rtf);
        EXPECT_EQ(p.m_rtf.IsWindowEnabled() != FALSE, c.rtf);
    }
    for (CSize size : {CSize(800, 600), CSize(500, 350), CSize(1000, 700)}) {
        SCOPED_TRACE(size.cx);
        p.MoveWindow(0, 0, size.cx, size.cy);
        const CRect tab = RectIn(p, p.m_tab), v2 = RectIn(p, p.m_view2D), v3 = RectIn(p, p.m_view3D),
                    rtf = RectIn(p, p.m_rtf);
        EXPECT_EQ(v2, v3);
        EXPECT_EQ(v3, rtf);
        EXPECT_GT(v3.left, tab.left);
        EXPECT_GT(v3.top, tab.top);
        EXPECT_LT(v3.right, tab.right);
        EXPECT_LT(v3.bottom, tab.bottom);
        CRect client;
        p.GetClientRect(&client);
        EXPECT_EQ(tab.left, client.right - tab.right);  // the tab control keeps its inset on both sides
    }
    p.DestroyWindow();
}

// "Vorschau Ausgabe" calculates a position whose output is out of date and
// shows its document, written where the look at the position keeps its
// files: nothing beside the position.
TEST_F(Preview, DocumentTabCalculatesAndShowsTheReport) {
    TempDir dir;
    CPexaData data;
    PexaCalcRecord& r = data.m_record;
    r.ein.Norm = StoredDesignCode(1), r.ein.Fall = 0, r.ein.BetonID = 4, r.ein.IbTyp = 1, r.ein.Sauf = 2;
    r.ein.Plattendicke = 25.0, r.ein.cx = 4.0, r.ein.cy = 5.0, r.ein.Breite = 40.0, r.ein.Dicke = 40.0;
    r.ein.AnzLf = 1, r.ein.Ved[0] = 650.0, r.ein.mx[0] = -200.0, r.ein.my[0] = -200.0;
    data.m_hDoc = pexa_test::MakePosition(data, dir.file("pos.qvx"));
    auto preview = Open(data);
    EXPECT_FALSE(std::filesystem::exists(dir.file("pos.rtf")));
    SelectTab(*preview, CDlgPexaPreview::kTabOutput);
    EXPECT_FALSE(std::filesystem::exists(dir.file("pos.rtf")));
    ASSERT_TRUE(data.m_lookingFolder);
    EXPECT_TRUE(std::filesystem::exists(data.m_lookingFolder->File("pos.rtf")));
    EXPECT_TRUE(preview->m_rtf.IsWindowVisible());
    EXPECT_NE(preview->m_rtf.GetPlainText().find("Durchstanz"), std::string::npos)
        << preview->m_rtf.GetPlainText().substr(0, 400);
    preview->DestroyWindow();
    QVDOM_CloseDoc(data.m_hDoc);
}
