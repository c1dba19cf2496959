#include "bral/CBralDlg.h"

#include "bral/BralText.h"
#include "bral/CBralPreviewDlg.h"
#include "dialogkit/CBaseDataGraphics.h"
#include "qvdom/qvdom.h"

IMPLEMENT_DYNCREATE(CBralDlg, CMainDlgBase)

namespace {

constexpr const char* kContext = "BralDlg";
// The help tips of the pages, in tab order.
const char* const kTips[CBralDlg::kTabs] = {"common_stdValDlg.rtf", "BralSteuDlg.rtf", "BralGeomDlg.rtf",
                                            "BralLastDlg.rtf",      "BralBeweDlg.rtf", "BralResuDlg.rtf"};

const char* const kTitles[CBralDlg::kTabs - 1] = {"Steuerwerte", "Geometrie", "Belastung", "Bewehrung",
                                                  "Ergebnisse"};
const ModuleMainDlgShape kShape = {
    {CBralDlg::IDD, CBralDlg::kTabs, CBralDlg::kTab, CBralDlg::kArea, "kostra_i_bral", kContext, kTitles},
    kTips,
    &g_showRtfTip};

void registerTemplate() {
    RegisterTabbedShellTemplate(kShape.shell, 459, 193, {3, 3, 453, 187}, {10, 16, 439, 171});
}

// The position holds results of a calculation that ran to its end: a
// "result" without the stop mark "abbruch".
bool holdsResults(QVDOMHANDLE doc) {
    const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
    return result && QVDOM_GetIntWithDefault(result, "abbruch", 0) == 0;
}

}  // namespace

CBralDlg::CBralDlg() : CModuleMainDlg(kShape) {
    registerTemplate();
    for (CDlgBase* page : {static_cast<CDlgBase*>(&m_steuPage), static_cast<CDlgBase*>(&m_geomPage),
                           static_cast<CDlgBase*>(&m_lastPage), static_cast<CDlgBase*>(&m_bewePage)})
        page->AttachData(&m_data);
    m_resuPage.SetResultTree(&m_data.result.tree);
    m_data.SetMainDlg(this);
}

CBralDlg::~CBralDlg() {
    // A preview that outlives this dialog lets go of the data it was given.
    if (CBralPreviewDlg* preview = GetPreview()) preview->AttachData(nullptr);
    m_data.SetMainDlg(nullptr);
}

CWnd* CBralDlg::ModulePage(int tab) {
    switch (tab) {
        case CBralData::kTabSteu: return &m_steuPage;
        case CBralData::kTabGeom: return &m_geomPage;
        case CBralData::kTabLast: return &m_lastPage;
        case CBralData::kTabBewe: return &m_bewePage;
        default: return nullptr;
    }
}

void CBralDlg::CreateModulePages() {
    m_steuPage.Create(CBralSteuDlg::IDD, this);
    m_geomPage.Create(CBralGeomDlg::IDD, this);
    m_lastPage.Create(CBralLastDlg::IDD, this);
    m_bewePage.Create(CBralBeweDlg::IDD, this);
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

void CBralDlg::SelectGridCell(BralGrid grid, int row, int column) { FocusModuleGridCell(Grid(grid), row, column); }

void CBralDlg::ShowOutputSwitches() {
    if (m_steuPage.m_hWnd) m_steuPage.m_grid.ExchangeData(FALSE);
}

void CBralDlg::UpdateVariablePage(int save) { ExchangePage(CBralData::kTabVar, save); }

void CBralDlg::UpdateSteuPage(int save) {
    if (m_steuPage.m_hWnd) m_steuPage.ExchangePage(save);
}

void CBralDlg::UpdateGeomPage(int save) {
    if (!m_geomPage.m_hWnd) return;
    m_geomPage.ExchangeData(save);
    if (!save) m_geomPage.UpdateControls();
}

void CBralDlg::ExchangeModulePage(int tab, BOOL save) {
    switch (tab) {
        case CBralData::kTabSteu: UpdateSteuPage(save); break;
        case CBralData::kTabGeom: UpdateGeomPage(save); break;
        case CBralData::kTabLast:
            if (m_lastPage.m_hWnd) m_lastPage.ExchangeData(save);
            break;
        case CBralData::kTabBewe:
            if (m_bewePage.m_hWnd) m_bewePage.ExchangeData(save);
            break;
        default: break;
    }
}

int CBralDlg::ExchangeAllPages(int save) { return ExchangeEveryPage(save); }

void CBralDlg::SetDocument(QVDOMHANDLE doc) {
    CBralPreviewDlg* const preview = GetPreview();
    if (doc != m_hCurrentDoc) {
        m_hCurrentDoc = doc;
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
