// The kit's preview with a module of its own, as small as a module can be:
// a data object that draws nothing, the three views held directly in the
// punching module's order (plan, 3D, document), and hooks that note what
// the preview asked of them.
#include "dialogkit/CPreviewTabsDlg.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KitModule.h"
#include "dialogkit/ModuleDlgBases.h"
#include "qvdom/qvdom.h"
#include "win/Input.h"

namespace {

using D = ModulePreviewDialog;

const PreviewTab kTabs[] = {
    {D::kTab2D, "Plan", nullptr, PreviewTab::kNothing},
    {D::kTab3D, "Raum", nullptr, PreviewTab::kNothing},
    {D::kTabOutput, "Dokument", nullptr, PreviewTab::kEnabledOnlyShown},
};

// Dialog templates are registered for the whole test program: each test
// file of the kit takes ids of its own (29950 the shell's, 29960 the tab
// table's, 29970 these).
constexpr UINT kIdd = 29970;
const PreviewShape kShape = {kIdd,   PreviewSketchViews::kTabId, PreviewSketchViews::kView3DId, 0, 0, "kostra_i_kit",
                             "CKitPreview", kTabs, std::nullopt, -1, false};

class CKitPreview : public CPreviewTabsDlg<CDlgBaseModule<CKitData>, ModulePreviewDialog>, public PreviewSketchViews {
public:
    CKitPreview() : CPreviewTabsDlg(kShape) { RegisterTemplate(kIdd, 200, 150); }
    ~CKitPreview() override { ForgetLinks(); }
    void DoDataExchange(CDataExchange* dx) override {
        CPreviewTabsDlg::DoDataExchange(dx);
        Exchange(dx);
    }
    std::vector<std::string> m_calls;

protected:
    void CreatePages() override { MakeDocument(*this); }
    CWnd* PageOf(D::Tab kind) override { return PreviewSketchViews::PageOf(kind); }
    CRichTextViewer& OutputViewer() override { return m_rtf; }
    void ForgetLinks() override {
        if (m_pData) m_calls.push_back("Unlink");
        m_pData = nullptr;
    }
    void OnPagesMade() override {
        m_calls.push_back(std::string("OnPagesMade on tab ") + std::to_string(m_tab.GetCurSel()) +
                          (m_view2D.m_hWnd && m_view3D.m_hWnd && m_rtf.m_hWnd ? ", views made" : ", views missing"));
    }
};

class PreviewTabsDlg : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 900, 600), "Host", WS_VISIBLE));
        preview.m_pData = &data;
        ASSERT_TRUE(preview.Create(kIdd, &host));
        preview.ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        if (preview.m_hWnd) preview.DestroyWindow();
        host.DestroyWindow();
        win::test::Reset();
    }
    CWnd host;
    CKitData data;
    CKitPreview preview;
};

}  // namespace

// The preview opens on its plan view with its three tabs named, tells the
// module once its views exist with the plan tab selected, shows the view of
// the tab selected alone, and unlinks its data object when its window goes.
TEST_F(PreviewTabsDlg, ShowsTheSelectedViewAndUnlinksWhenDestroyed) {
    EXPECT_EQ(preview.m_calls, std::vector<std::string>{"OnPagesMade on tab 0, views made"});
    ASSERT_EQ(preview.m_tab.GetItemCount(), 3);
    EXPECT_EQ(preview.m_tab.GetItemText(0), "Plan");
    EXPECT_EQ(preview.m_tab.GetItemText(2), "Dokument");
    EXPECT_TRUE(preview.m_view2D.IsWindowVisible());
    EXPECT_FALSE(preview.m_view3D.IsWindowVisible());
    EXPECT_FALSE(preview.m_rtf.IsWindowVisible());

    ClickTab(preview.m_tab, 1);
    EXPECT_FALSE(preview.m_view2D.IsWindowVisible());
    EXPECT_TRUE(preview.m_view3D.IsWindowVisible());
    preview.SelectPage(0);
    EXPECT_EQ(preview.m_tab.GetCurSel(), 0);
    EXPECT_TRUE(preview.m_view2D.IsWindowVisible());

    preview.DestroyWindow();
    EXPECT_EQ(preview.m_calls.back(), "Unlink");
    EXPECT_EQ(preview.m_pData, nullptr);
}

// The data object and the main dialog name tabs by what they show, not by
// their place: the 3D view is the second tab here. A kind the table lacks
// selects nothing; the tab left for the output tab is the one returned to;
// the document is enabled only while shown.
TEST_F(PreviewTabsDlg, SelectsByKindInTheTablesOrder) {
    struct Step {
        int kind;
        int tab, shown, last;
        bool documentEnabled;
    };
    const Step steps[] = {
        {D::kTab3D, 1, D::kTab3D, D::kTab2D, false},
        {D::kTabResult, 1, D::kTab3D, D::kTab2D, false},  // no result tab: nothing changes
        {D::kTabOutput, 2, D::kTabOutput, D::kTab3D, true},
        {D::kTabOutput, 2, D::kTabOutput, D::kTab3D, true},  // the tab shown: nothing changes
        {D::kTab2D, 0, D::kTab2D, D::kTabOutput, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.kind);
        preview.SelectTab(s.kind, FALSE);
        EXPECT_EQ(preview.m_tab.GetCurSel(), s.tab);
        EXPECT_EQ(preview.SelectedTab(), s.shown);
        EXPECT_EQ(preview.LastTab(), s.last);
        EXPECT_EQ(preview.m_rtf.IsWindowEnabled() != FALSE, s.documentEnabled);
    }
}

// A data object that goes is forgotten by the preview that shows it, and
// only by that one.
TEST_F(PreviewTabsDlg, ForgetsOnlyTheDataObjectThatGoes) {
    CKitData other;
    preview.ForgetData(&other);
    EXPECT_EQ(preview.m_pData, &data);
    preview.ForgetData(&data);
    EXPECT_EQ(preview.m_pData, nullptr);
    EXPECT_EQ(preview.m_calls.size(), 1u);  // nothing unlinked: the data object unlinks itself
}

namespace {

// A preview whose pages are dialogs that note each exchange with what they
// show ("store 1", "load 0"), in the order made.
constexpr UINT kNotingIdd = 29971;
constexpr UINT kNotingPageIdd = 29972;

std::vector<std::string> g_exchanges;

template <int N>
class CKitNotingPage : public CKitPage<kNotingPageIdd> {
public:
    void DoDataExchange(CDataExchange* dx) override {
        g_exchanges.push_back((dx->m_bSaveAndValidate ? "store " : "load ") + std::to_string(N));
    }
};

const PreviewTab kNotingTabs[] = {
    {D::kTab2D, "Plan", nullptr, PreviewTab::kNothing},
    {D::kTab3D, "Raum", nullptr, PreviewTab::kNothing},
    {D::kTabOutput, "Dokument", nullptr, PreviewTab::kNothing},
};
const PreviewShape kNotingShape = {kNotingIdd, PreviewSketchViews::kTabId, PreviewSketchViews::kView3DId,
                                   0, 0, "kostra_i_kit", "CKitNotingPreview", kNotingTabs, std::nullopt, -1, false};

class CKitNotingPreview : public CPreviewTabsDlg<CDlgBaseModule<CKitData>, ModulePreviewDialog> {
public:
    CKitNotingPreview() : CPreviewTabsDlg(kNotingShape) { PreviewSketchViews::RegisterTemplate(kNotingIdd, 200, 150); }
    ~CKitNotingPreview() override { ForgetLinks(); }

protected:
    void CreatePages() override {
        m_plan.Create(kNotingPageIdd, this);
        m_room.Create(kNotingPageIdd, this);
        m_document.Create(kNotingPageIdd, this);
    }
    CWnd* PageOf(D::Tab kind) override {
        switch (kind) {
            case D::kTab2D: return &m_plan;
            case D::kTab3D: return &m_room;
            case D::kTabOutput: return &m_document;
            default: return nullptr;
        }
    }
    CRichTextViewer& OutputViewer() override { return m_viewer; }
    void ForgetLinks() override { m_pData = nullptr; }

private:
    CKitNotingPage<0> m_plan;
    CKitNotingPage<1> m_room;
    CKitNotingPage<2> m_document;
    CRichTextViewer m_viewer;  // never made: the tabs load no document
};

}  // namespace

// A tab clicked: every other page stores what it shows, in tab order,
// before the page of the tab loads, whichever way the tabs are walked, so
// that the page shown never loads what the page left has yet to store.
TEST(PreviewTabsPages, StoreThePagesLeftBeforeTheNextLoads) {
    win::test::Reset();
    CWnd host;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 900, 600), "Host", WS_VISIBLE));
    CKitData data;
    CKitNotingPreview preview;
    preview.m_pData = &data;
    ASSERT_TRUE(preview.Create(kNotingIdd, &host));
    preview.ShowWindow(SW_SHOW);
    struct Step {
        int tab;
        std::vector<std::string> exchanges;
    };
    const Step steps[] = {
        {2, {"store 0", "store 1", "load 2"}},
        {0, {"store 1", "store 2", "load 0"}},
        {1, {"store 0", "store 2", "load 1"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tab);
        g_exchanges.clear();
        ClickTab(preview.m_tab, s.tab);
        EXPECT_EQ(preview.m_tab.GetCurSel(), s.tab);
        EXPECT_EQ(g_exchanges, s.exchanges);
    }
    preview.DestroyWindow();
    host.DestroyWindow();
    win::test::Reset();
}

namespace {

// A preview whose document tab loads the output document, as every
// module's does.
constexpr UINT kLoadingIdd = 29973;
const PreviewTab kLoadingTabs[] = {
    {D::kTab2D, "Plan", nullptr, PreviewTab::kNothing},
    {D::kTabOutput, "Dokument", nullptr, PreviewTab::kLoadsDocument},
};
const PreviewShape kLoadingShape = {kLoadingIdd, PreviewSketchViews::kTabId, PreviewSketchViews::kView3DId,
                                    0, 0, "kostra_i_kit", "CKitLoadingPreview", kLoadingTabs, std::nullopt, -1, false};

class CKitLoadingPreview : public CPreviewTabsDlg<CDlgBaseModule<CKitData>, ModulePreviewDialog>,
                           public PreviewSketchViews {
public:
    CKitLoadingPreview() : CPreviewTabsDlg(kLoadingShape) { RegisterTemplate(kLoadingIdd, 200, 150); }
    ~CKitLoadingPreview() override { ForgetLinks(); }
    void DoDataExchange(CDataExchange* dx) override {
        CPreviewTabsDlg::DoDataExchange(dx);
        Exchange(dx);
    }

protected:
    void CreatePages() override { MakeDocument(*this); }
    CWnd* PageOf(D::Tab kind) override { return PreviewSketchViews::PageOf(kind); }
    CRichTextViewer& OutputViewer() override { return m_rtf; }
    void ForgetLinks() override { m_pData = nullptr; }
};

}  // namespace

// The document tab shown loads the output anew once the data's output has
// changed (a document read, here one without a file, whose output is
// missing), and only then: not while nothing changed, not for another data
// object's change, not while the tab is hidden (it loads when shown), not
// after its window has gone. The main dialog tells every preview through
// OutputMayHaveChanged.
TEST(PreviewTabsOutput, TheDocumentShownLoadsAnewWhenTheOutputChanged) {
    win::test::Reset();
    CWnd host;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 900, 600), "Host", WS_VISIBLE));
    CKitData data, other;
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    auto preview = std::make_unique<CKitLoadingPreview>();
    preview->m_pData = &data;
    ASSERT_TRUE(preview->Create(kLoadingIdd, &host));
    preview->ShowWindow(SW_SHOW);
    const std::string missing = preview->m_rtf.GetPlainText();  // before anything is loaded
    ClickTab(preview->m_tab, 1);
    const std::string loaded = preview->m_rtf.GetPlainText();
    ASSERT_NE(loaded.find("Ausgabedatei nicht vorhanden!"), std::string::npos) << loaded;
    ASSERT_NE(loaded, missing);
    auto shown = [&] { return preview->m_rtf.GetPlainText(); };

    preview->m_rtf.SetWindowText("alter Bericht");
    OutputMayHaveChanged(data);
    EXPECT_EQ(shown(), "alter Bericht") << "nothing changed";
    other.ReadData(doc);
    OutputMayHaveChanged(other);
    EXPECT_EQ(shown(), "alter Bericht") << "another data object's output";
    data.ReadData(doc);
    OutputMayHaveChanged(data);
    EXPECT_EQ(shown(), loaded);

    ClickTab(preview->m_tab, 0);
    preview->m_rtf.SetWindowText("alter Bericht");
    data.ReadData(doc);
    OutputMayHaveChanged(data);
    EXPECT_EQ(shown(), "alter Bericht") << "the hidden tab loads when shown";
    ClickTab(preview->m_tab, 1);
    EXPECT_EQ(shown(), loaded);

    preview->DestroyWindow();
    data.ReadData(doc);
    OutputMayHaveChanged(data);  // the preview without its window is told nothing
    preview.reset();
    OutputMayHaveChanged(data);  // nor the preview that is gone
    QVDOM_CloseDoc(doc);
    host.DestroyWindow();
    win::test::Reset();
}
