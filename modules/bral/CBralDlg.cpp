#include "bral/CBralDlg.h"

#include "basedata/CBaseDataGraphics.h"
#include "bral/BralText.h"
#include "bral/CBralPreviewDlg.h"
#include "lingora/lingora.h"
#include "qvdom/qvdom.h"

IMPLEMENT_DYNCREATE(CBralDlg, CMainDlgBase)

namespace {

constexpr const char* kContext = "BralDlg";
// The help tips of the pages, in tab order.
const char* const kTips[CBralDlg::kTabs] = {"common_stdValDlg.rtf", "BralSteuDlg.rtf", "BralGeomDlg.rtf",
                                            "BralLastDlg.rtf",      "BralBeweDlg.rtf", "BralResuDlg.rtf"};

void registerTemplate() {
    if (win::FindDialogTemplate(CBralDlg::IDD)) return;
    win::DialogTemplate t;
    t.cx = 459;
    t.cy = 193;
    t.style = WS_CHILD | DS_CONTROL | DS_SETFONT;
    t.fontFace = "MS Sans Serif";
    t.fontPointSize = 8;
    win::DialogItem area = win::LText("", CBralDlg::kArea, 10, 16, 439, 171);
    area.hidden = true;
    t.items = {
        win::Control("", CBralDlg::kTab, "SysTabControl32", WS_TABSTOP, 3, 3, 453, 187),
        area,
    };
    win::RegisterDialogTemplate(AfxGetResourceHandle(), CBralDlg::IDD, std::move(t));
}

void showTip(const char* file) {
    if (g_pfnShowRtfTip) g_pfnShowRtfTip(BralTranslate(kContext, file).c_str());
}

bool shown(const CWnd& page) { return page.m_hWnd && (page.GetStyle() & WS_VISIBLE); }

// The position holds results of a calculation that ran to its end: a
// "result" without the stop mark "abbruch".
bool holdsResults(QVDOMHANDLE doc) {
    const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
    return result && QVDOM_GetIntWithDefault(result, "abbruch", 0) == 0;
}

}  // namespace

CBralDlg::CBralDlg() : CMainDlgBase(IDD) {
    registerTemplate();
    m_varPage.SetData(&m_data);
    for (CDlgBase* page : {static_cast<CDlgBase*>(&m_steuPage), static_cast<CDlgBase*>(&m_geomPage),
                           static_cast<CDlgBase*>(&m_lastPage), static_cast<CDlgBase*>(&m_bewePage),
                           static_cast<CDlgBase*>(&m_resuPage)})
        page->AttachData(&m_data);
    m_resuPage.SetShowTip(&g_pfnShowRtfTip);
    m_resuPage.SetResultTree(&m_data.result.tree);
    m_data.SetMainDlg(this);
}

CBralDlg::~CBralDlg() {
    // A preview that outlives this dialog lets go of the data it was given.
    if (CBralPreviewDlg* preview = GetPreview()) preview->AttachData(nullptr);
    m_data.SetMainDlg(nullptr);
}

void CBralDlg::DoDataExchange(CDataExchange* dx) {
    CMainDlgBase::DoDataExchange(dx);
    DDX_Control(dx, kTab, m_tab);
}

CWnd* CBralDlg::pageOf(int tab) {
    switch (tab) {
        case CBralData::kTabVar: return &m_varPage;
        case CBralData::kTabSteu: return &m_steuPage;
        case CBralData::kTabGeom: return &m_geomPage;
        case CBralData::kTabLast: return &m_lastPage;
        case CBralData::kTabBewe: return &m_bewePage;
        case CBralData::kTabResu: return &m_resuPage;
        default: return nullptr;
    }
}

BOOL CBralDlg::OnInitDialog() {
    CMainDlgBase::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_bral", kContext, m_hWnd);
    m_varPage.Create(CDlgVarDef::IDD, this);
    m_steuPage.Create(CBralSteuDlg::IDD, this);
    m_geomPage.Create(CBralGeomDlg::IDD, this);
    m_lastPage.Create(CBralLastDlg::IDD, this);
    m_bewePage.Create(CBralBeweDlg::IDD, this);
    m_resuPage.Create(this);
    // The pages lie above the tab control, hidden until their tab is shown.
    for (int t = 0; t < kTabs; ++t)
        if (CWnd* page = pageOf(t); page->m_hWnd) {
            ::SetWindowPos(page->m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            page->ShowWindow(SW_HIDE);
        }
    m_tab.InsertItem(CBralData::kTabVar, m_data.GetVarTableTitle().c_str());
    const char* texts[] = {"Steuerwerte", "Geometrie", "Belastung", "Bewehrung", "Ergebnisse"};
    for (int i = 0; i < 5; ++i) m_tab.InsertItem(i + 1, BralTranslate(kContext, texts[i]).c_str());
    RecalcLayout();
    return FALSE;
}

void CBralDlg::RecalcLayout() {
    if (!m_tab.m_hWnd) return;
    CWnd* area = GetDlgItem(kArea);
    if (!area) return;
    if (m_resizer.GetCount() == 0) {
        m_resizer.Add(m_tab.m_hWnd, 0, 0, 100, 100, 2, 2, -2, -2);
        m_resizer.Add(area->m_hWnd, 0, 0, 100, 100, 4, 23, -4, -4);
    }
    CRect client;
    GetClientRect(&client);
    m_resizer.Resize(client);
    CRect place;
    GetChildRect(m_hWnd, area->m_hWnd, &place);
    for (int t = 0; t < kTabs; ++t)
        if (CWnd* page = pageOf(t); page->m_hWnd)
            page->SetWindowPos(nullptr, place.left, place.top, place.Width(), place.Height(),
                               SWP_NOZORDER | SWP_NOACTIVATE);
}

void CBralDlg::OnSize(UINT type, int cx, int cy) {
    CMainDlgBase::OnSize(type, cx, cy);
    RecalcLayout();
}

BOOL CBralDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->idFrom == static_cast<UINT_PTR>(kTab) && header->code == TCN_SELCHANGE) {
        OnTabChanged();
        if (result) *result = 0;
        return TRUE;
    }
    return CMainDlgBase::OnNotify(wParam, lParam, result);
}

CBralPreviewDlg* CBralDlg::GetPreview() const { return dynamic_cast<CBralPreviewDlg*>(m_data.m_pPreviewDlg); }

int CBralDlg::GetCurrentTab() const { return m_tab.m_hWnd ? m_tab.GetCurSel() : -1; }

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

void CBralDlg::SelectGridCell(BralGrid grid, int row, int column) {
    CQVIGridCtrl* target = Grid(grid);
    if (!target || !target->m_hWnd) return;
    target->SelectCell(row, column);
    target->SetFocus();
}

void CBralDlg::ShowOutputSwitches() {
    if (m_steuPage.m_hWnd) m_steuPage.m_grid.ExchangeData(FALSE);
}

void CBralDlg::UpdateVariablePage(int save) {
    if (m_varPage.m_hWnd) m_varPage.UpdatePage(save);
}

void CBralDlg::UpdateSteuPage(int save) {
    if (m_steuPage.m_hWnd) m_steuPage.ExchangePage(save);
}

void CBralDlg::UpdateGeomPage(int save) {
    if (!m_geomPage.m_hWnd) return;
    m_geomPage.ExchangeData(save);
    if (!save) m_geomPage.UpdateControls();
}

void CBralDlg::exchangePage(int tab, BOOL save) {
    switch (tab) {
        case CBralData::kTabVar: UpdateVariablePage(save); break;
        case CBralData::kTabSteu: UpdateSteuPage(save); break;
        case CBralData::kTabGeom: UpdateGeomPage(save); break;
        case CBralData::kTabLast:
            if (m_lastPage.m_hWnd) m_lastPage.ExchangeData(save);
            break;
        case CBralData::kTabBewe:
            if (m_bewePage.m_hWnd) m_bewePage.ExchangeData(save);
            break;
        case CBralData::kTabResu:
            if (m_resuPage.m_hWnd) m_resuPage.UpdateData(save);
            break;
        default: break;
    }
}

int CBralDlg::ExchangeAllPages(int save) {
    const BOOL result = m_hWnd ? UpdateData(save) : FALSE;
    for (int t = CBralData::kTabVar; t <= CBralData::kTabResu; ++t) exchangePage(t, save);
    return result;
}

void CBralDlg::SetDocument(QVDOMHANDLE doc) {
    CBralPreviewDlg* const preview = GetPreview();
    if (doc != m_hCurrentDoc) {
        m_hCurrentDoc = doc;
        if (doc) {
            m_data.m_hDoc = doc;
            m_data.ReadData(doc);
            UpdateVariablePage(FALSE);
            if (m_steuPage.m_hWnd) m_steuPage.RefreshFromData();
            UpdateGeomPage(FALSE);
            exchangePage(CBralData::kTabLast, FALSE);
            exchangePage(CBralData::kTabBewe, FALSE);
            exchangePage(CBralData::kTabResu, FALSE);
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
    const bool resuBefore = shown(m_resuPage);
    if (CBralPreviewDlg* preview = GetPreview(); resuBefore && tab != CBralData::kTabResu && preview)
        preview->SelectTab(preview->LastTab(), TRUE);

    for (int t = CBralData::kTabVar; t <= CBralData::kTabResu; ++t) {
        CWnd* page = pageOf(t);
        if (t == tab) {
            if (t != CBralData::kTabResu) showTip(kTips[t]);
            if (page->m_hWnd) page->ShowWindow(SW_SHOW);
            exchangePage(t, FALSE);
        } else {
            if (page->m_hWnd) page->ShowWindow(SW_HIDE);
            exchangePage(t, TRUE);
        }
    }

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
    showTip(kTips[CBralData::kTabResu]);
    m_resuPage.SetFollowSelection(TRUE);
    m_data.Redraw(0);
}
