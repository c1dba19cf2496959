#include "bral/CBralDlg.h"

#include "bral/BralText.h"
#include "bral/CBralPreviewDlg.h"
#include "dialogkit/CBaseDataGraphics.h"
#include "qvdom/qvdom.h"

IMPLEMENT_DYNCREATE(CBralDlg, CMainDlgBase)

namespace {

// The position holds results of a calculation that ran to its end: a
// "result" without the stop mark "abbruch".
bool holdsResults(QVDOMHANDLE doc) {
    const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
    return result && QVDOM_GetIntWithDefault(result, "abbruch", 0) == 0;
}

}  // namespace

// The results page hands its tip on once the calculation has filled it.
const TabTableEntry CBralDlg::kTabTable[kTabs] = {
    {nullptr, "common_stdValDlg.rtf", nullptr, TabPage<&CBralDlg::m_varPage>,
     TabExchange<&CBralDlg::UpdateVariablePage>},
    {"Steuerwerte", "BralSteuDlg.rtf", nullptr, TabPage<&CBralDlg::m_steuPage>,
     TabExchange<&CBralDlg::UpdateSteuPage>},
    {"Geometrie", "BralGeomDlg.rtf", nullptr, TabPage<&CBralDlg::m_geomPage>, TabExchange<&CBralDlg::UpdateGeomPage>},
    {"Belastung", "BralLastDlg.rtf", nullptr, TabPage<&CBralDlg::m_lastPage>,
     TabExchange<&CBralDlg::ExchangeLastPage>},
    {"Bewehrung", "BralBeweDlg.rtf", nullptr, TabPage<&CBralDlg::m_bewePage>,
     TabExchange<&CBralDlg::ExchangeBewePage>},
    {"Ergebnisse", "BralResuDlg.rtf", nullptr, TabPage<&CBralDlg::m_resuPage>,
     TabExchange<&CBralDlg::ExchangeResuPage>, nullptr, TabTableEntry::kStepShowsTip},
};

// The tab control keeps 2 pixels from every side of the dialog, the page
// area 4 from the sides and the bottom and 23 from the top.
CBralDlg::CBralDlg()
    : CModuleMainDlg({IDD, kTab, kArea, "kostra_i_bral", "BralDlg", kTabTable, TabTableShape::Exchange::kInPlace, {},
                      false, MainDlgInsets{2, 4, 23}}) {
    RegisterTemplate(459, 193, {3, 3, 453, 187}, {10, 16, 439, 171});
    static_cast<CDlgBase&>(m_resuPage).AttachData(&m_data);
    m_resuPage.SetShowTip(&g_showRtfTip);
    for (CDlgBase* page : {static_cast<CDlgBase*>(&m_steuPage), static_cast<CDlgBase*>(&m_geomPage),
                           static_cast<CDlgBase*>(&m_lastPage), static_cast<CDlgBase*>(&m_bewePage)})
        page->AttachData(&m_data);
    m_resuPage.SetResultTree(&m_data.result.tree);
}

CBralDlg::~CBralDlg() {
    // A preview that outlives this dialog lets go of the data it was given.
    if (CBralPreviewDlg* preview = GetPreview()) preview->AttachData(nullptr);
}

void CBralDlg::CreatePages() {
    m_varPage.Create(CDlgVarDef::IDD, this);
    m_steuPage.Create(CBralSteuDlg::IDD, this);
    m_geomPage.Create(CBralGeomDlg::IDD, this);
    m_lastPage.Create(CBralLastDlg::IDD, this);
    m_bewePage.Create(CBralBeweDlg::IDD, this);
    m_resuPage.Create(this);
}

CBralPreviewDlg* CBralDlg::GetPreview() const { return dynamic_cast<CBralPreviewDlg*>(m_data.m_pPreviewDlg); }

CQVIGridCtrl* CBralDlg::Grid(BralGrid grid) {
    switch (grid) {
        case BralGrid::Geom01: return &m_geomPage.m_grid01;
        case BralGrid::Geom02: return &m_geomPage.m_grid02;
        case BralGrid::Geom03: return &m_geomPage.m_grid03;
        case BralGrid::Geom04: return &m_geomPage.m_grid04;
        case BralGrid::Geom05: return &m_geomPage.m_grid05;
        case BralGrid::Geom06: return &m_geomPage.m_grid06;
        case BralGrid::Last: return &m_lastPage.m_grid1;
    }
    return nullptr;
}

void CBralDlg::SelectGridCell(BralGrid grid, int row, int column) { FocusGridCell(Grid(grid), row, column); }

void CBralDlg::ShowOutputSwitches() {
    if (m_steuPage.m_hWnd) m_steuPage.m_grid.ExchangeData(FALSE);
}

void CBralDlg::UpdateSteuPage(int save) {
    if (m_steuPage.m_hWnd) m_steuPage.ExchangePage(save);
}

void CBralDlg::UpdateGeomPage(int save) {
    if (!m_geomPage.m_hWnd) return;
    m_geomPage.ExchangeData(save);
    if (!save) m_geomPage.UpdateControls();
}

void CBralDlg::ExchangeLastPage(BOOL save) {
    if (m_lastPage.m_hWnd) m_lastPage.ExchangeData(save);
}

void CBralDlg::ExchangeBewePage(BOOL save) {
    if (m_bewePage.m_hWnd) m_bewePage.ExchangeData(save);
}

void CBralDlg::ExchangeResuPage(BOOL save) {
    if (m_resuPage.m_hWnd) m_resuPage.UpdateData(save);
}

void CBralDlg::SetDocument(QVDOMHANDLE doc) {
    CBralPreviewDlg* const preview = GetPreview();
    if (doc != m_hCurrentDoc) {
        m_hCurrentDoc = doc;
        ShowsDocument(this, doc);
        if (doc) {
            m_data.m_hDoc = doc;
            m_data.ReadData(doc);
            // The sketch pictures are named after the position, as entering the
            // results names them: an opened position holds their names at once,
            // so that looking at its results changes nothing.
            if (!m_data.GetOutputFileName().empty()) {
                if (m_data.steu.skizze2d && m_data.steu.skizze2d_datei.empty())
                    m_data.steu.skizze2d_datei = m_data.PictureName("2D.emf");
                if (m_data.steu.skizze3d && m_data.steu.skizze3d_datei.empty())
                    m_data.steu.skizze3d_datei = m_data.PictureName("3D.bmp");
            }
            UpdateVariablePage(FALSE);
            if (m_steuPage.m_hWnd) m_steuPage.RefreshFromData();
            UpdateGeomPage(FALSE);
            ExchangePage(CBralData::kTabLast, FALSE);
            ExchangePage(CBralData::kTabBewe, FALSE);
            ExchangePage(CBralData::kTabResu, FALSE);
            if (preview) preview->RestorePerspective3D();
        }
    }
    SelectTab(m_data.GetStartPage(CBralData::kTabGeom));
    if (preview) preview->SelectTab(BralPreviewWindow::kTab2D, FALSE);
    m_data.RefreshImportedValues();
    UpdateVariablePage(FALSE);
    m_data.UpdateVariables();
    OnTabChanged();
}

void CBralDlg::GetDocument(QVDOMHANDLE doc) {
    if (!doc || doc != m_hCurrentDoc) return;
    ExchangeAllPages(TRUE);
    if (CBralPreviewDlg* preview = GetPreview(); preview && preview->m_hWnd) preview->UpdateData(TRUE);
    m_data.WriteData(doc);
    m_data.SetStartPage(GetCurrentTab());
}

void CBralDlg::OnTabChanged() {
    const int tab = GetCurrentTab();
    if (tab < 0) return;
    m_resuPage.SetFollowSelection(FALSE);
    // The results page draws into the preview's result control only while
    // the preview lives.
    m_resuPage.SetResultGraph(m_data.m_pResultGraph);
    const bool resuBefore = Shown(m_resuPage);
    if (CBralPreviewDlg* preview = GetPreview(); resuBefore && tab != CBralData::kTabResu && preview)
        preview->SelectTab(preview->LastTab(), TRUE);

    ShowPageOf(tab);

    if (tab == CBralData::kTabResu && !resuBefore) {
        enterResults();
        return;
    }
    if (m_data.m_nCurResult != -1) {
        m_data.m_nCurResult = -1;
        m_data.Redraw(0);
        m_data.Draw2D(0);
        m_data.Draw3D(0);
    }
    m_resuPage.SetFollowSelection(TRUE);
    if (resuBefore && tab != CBralData::kTabResu) m_data.Redraw(0);
}

void CBralDlg::savePictures() {
    m_data.steu.skizze2d_datei.clear();
    m_data.steu.skizze3d_datei.clear();
    m_data.m_reportPictureRefusal.clear();
    CBralPreviewDlg* const preview = GetPreview();
    if (m_data.steu.skizze2d) {
        if (preview) preview->SelectTab(BralPreviewWindow::kTab2D, FALSE);
        m_data.Redraw(0);
        m_data.steu.skizze2d_datei = m_data.Save2DPicture(m_data.m_p2DGraph, 1);
    }
    if (m_data.steu.skizze3d) {
        if (preview) preview->SelectTab(BralPreviewWindow::kTab3D, FALSE);
        m_data.Redraw(0);
        m_data.steu.skizze3d_datei = m_data.Save3DPicture(m_data.m_p3DGraph, 1);
    }
}

void CBralDlg::enterResults() {
    CBralPreviewDlg* const preview = GetPreview();
    // The tab the preview returns to when the results are left: the one it
    // showed before, not the one the pictures were drawn on.
    const int former = !preview                                            ? -1
                       : preview->SelectedTab() == BralPreviewWindow::kTabResult ? preview->LastTab()
                                                                                 : preview->SelectedTab();
    // Looking at the results writes nothing beside the position: the
    // pictures the report takes are drawn where the look keeps its files.
    const LookingAtPosition looking(m_data);
    savePictures();
    if (preview) {
        preview->SelectTab(former, FALSE);
        preview->SelectTab(BralPreviewWindow::kTabResult, FALSE);
    }
    ShowCalculatingMessage(m_data.m_pResultGraph);
    const CBaseData::CalcResult result = m_data.Calculate(FALSE, TRUE);
    if (result.cancelled || result.noResultElement) SelectTab(CBralData::kTabGeom);
    // A stopped calculation stores its stop record as the position's state,
    // but it calculated nothing: it never shows as results.
    if (result.calcFinished || (!m_data.IsInputChanged() && holdsResults(m_data.m_hDoc)))
        m_resuPage.FillTree(TRUE);
    else
        m_resuPage.ShowNoResults();
    ShowTip(CBralData::kTabResu);
    m_resuPage.SetFollowSelection(TRUE);
    m_data.Redraw(0);
}
