#include "stov/CStovDlg.h"

#include <filesystem>

#include "dialogkit/CBaseDataGraphics.h"
#include "frame/CalcOutcome.h"
#include "stov/CStovPreviewDlg.h"
#include "stov/StovText.h"
#include "winsys/paths.h"

IMPLEMENT_DYNCREATE(CStovDlg, CMainDlgBase)

namespace {

namespace fs = std::filesystem;

bool hasVariableDefinitions(const CVarDef& varDef) {
    for (int i = 0; i < varDef.GetCount(); ++i)
        if (varDef.GetEntry(i)) return true;
    return false;
}

}  // namespace

// The results page hands its tip on once the calculation has filled it.
const TabTableEntry CStovDlg::kTabTable[kTabs] = {
    {nullptr, "common_stdValDlg.rtf", nullptr, TabPage<&CStovDlg::m_varPage>,
     TabExchange<&CStovDlg::UpdateVariablePage>},
    {"Steuerwerte", "StovSteuDlg.rtf", nullptr, TabPage<&CStovDlg::m_steuPage>,
     TabExchange<&CStovDlg::ExchangeSteuPage>},
    {"Läufe", "StovLaufDlg.rtf", nullptr, TabPage<&CStovDlg::m_laufPage>, TabExchange<&CStovDlg::UpdateLaufPage>},
    {"Podeste", "StovPodeDlg.rtf", nullptr, TabPage<&CStovDlg::m_podePage>, TabExchange<&CStovDlg::UpdatePodePage>},
    {"Ergebnisse", "StovResuDlg.rtf", nullptr, TabPage<&CStovDlg::m_resuPage>,
     TabExchange<&CStovDlg::ExchangeResuPage>, nullptr, TabTableEntry::kStepShowsTip},
};

// The tab control keeps 2 pixels from every side of the dialog, the page
// area 4 from the sides and the bottom and 23 from the top.
CStovDlg::CStovDlg()
    : CModuleMainDlg({IDD, kTab, kFrame, "kostra_i_stov", "StovDlg", kTabTable, TabTableShape::Exchange::kInPlace, {},
                      false, MainDlgInsets{2, 4, 23}}) {
    RegisterTemplate(440, 290, {4, 4, 432, 282}, {8, 22, 424, 262});
    static_cast<CDlgBase&>(m_resuPage).AttachData(&m_data);
    m_resuPage.SetShowTip(&g_showRtfTip);
    m_steuPage.AttachData(&m_data);
    m_laufPage.AttachData(&m_data);
    m_podePage.AttachData(&m_data);
}

CStovDlg::~CStovDlg() {
    // A preview that outlives this dialog lets go of the data it is given.
    if (CStovPreviewDlg* preview = GetPreview()) preview->AttachData(nullptr);
}

void CStovDlg::CreatePages() {
    m_varPage.Create(CDlgVarDef::IDD, this);
    m_steuPage.Create(CStovSteuDlg::IDD, this);
    m_laufPage.Create(CStovLaufDlg::IDD, this);
    m_podePage.Create(CStovPodeDlg::IDD, this);
    m_resuPage.Create(this);
}

CStovPreviewDlg* CStovDlg::GetPreview() const { return dynamic_cast<CStovPreviewDlg*>(m_data.m_pPreviewDlg); }

CQVIGridCtrl* CStovDlg::GridOf(StovGrid grid) {
    switch (grid) {
        case StovGrid::kLaufGrid03: return &m_laufPage.m_grid03;
        case StovGrid::kLaufGrid04: return &m_laufPage.m_grid04;
        case StovGrid::kLaufGrid05: return &m_laufPage.m_grid05;
        case StovGrid::kLaufGrid06: return &m_laufPage.m_grid06;
        case StovGrid::kPodeGrid03: return &m_podePage.m_grid03;
        case StovGrid::kPodeGrid04: return &m_podePage.m_grid04;
        case StovGrid::kPodeGrid05: return &m_podePage.m_grid05;
    }
    return nullptr;
}

void CStovDlg::SelectGridCell(StovGrid grid, int row, int column) { FocusGridCell(GridOf(grid), row, column); }

void CStovDlg::UpdateLaufPage(int save) {
    if (m_laufPage.m_hWnd) m_laufPage.UpdatePage(save);
}

void CStovDlg::UpdatePodePage(int save) {
    if (m_podePage.m_hWnd) m_podePage.UpdatePage(save);
}

void CStovDlg::ExchangeSteuPage(BOOL save) {
    if (m_steuPage.m_hWnd) m_steuPage.ExchangeControls(save);
}

void CStovDlg::ExchangeResuPage(BOOL save) {
    if (m_resuPage.m_hWnd) m_resuPage.UpdateData(save);
}

void CStovDlg::SetDocument(QVDOMHANDLE doc) {
    CStovPreviewDlg* const preview = GetPreview();
    if (doc && doc != m_data.m_hDoc) {
        m_data.m_hDoc = doc;
        ShowsDocument(this, doc);
        m_data.ReadData(doc);
        // The sketch pictures are named after the position, as entering the
        // results names them: an opened position holds their names at once,
        // so that looking at its results changes nothing.
        if (const std::string output = fs::path(m_data.GetOutputFileName()).filename().string(); !output.empty()) {
            auto& steu = m_data.m_steu;
            if (steu.skizze2d_datei.empty()) steu.skizze2d_datei = CStovData::SketchPattern(output, "_*2D.emf");
            if (steu.skizze3d_datei.empty()) steu.skizze3d_datei = CStovData::SketchPattern(output, "_*3D.bmp");
        }
        UpdateVariablePage(FALSE);
        if (m_steuPage.m_hWnd) m_steuPage.PrepareForDocument();
        UpdateLaufPage(FALSE);
        UpdatePodePage(FALSE);
        ExchangePage(CStovData::kTabResu, FALSE);
        if (preview && preview->m_hWnd) preview->UpdateData(FALSE);
        const int startTab = !m_data.m_lauf.empty() ? CStovData::kTabLauf
                             : !m_data.m_pode.empty() ? CStovData::kTabPode
                                                       : CStovData::kTabLauf;
        if (m_tab.m_hWnd) m_tab.SetCurSel(startTab);
        if (preview) preview->ShowControls();
        SelectTab(hasVariableDefinitions(m_data.m_varDef) ? CStovData::kTabVar : startTab);
    }
    SelectTab(m_data.GetStartPage(CStovData::kTabLauf));
    if (preview) preview->SelectTab(StovPreviewDialog::kTab2D, TRUE);
    m_data.RefreshImportedValues();
    UpdateVariablePage(FALSE);
    m_data.UpdateVariables();
    OnTabChanged();
}

void CStovDlg::GetDocument(QVDOMHANDLE doc) {
    if (!doc || doc != m_data.m_hDoc) return;
    ExchangeEveryPage(TRUE);
    if (CStovPreviewDlg* preview = GetPreview(); preview && preview->m_hWnd) preview->UpdateData(TRUE);
    m_data.WriteData(doc);
    m_data.SetStartPage(GetCurrentTab());
}

void CStovDlg::OnTabChanged() {
    const int tab = GetCurrentTab();
    if (tab < 0) return;
    m_resuPage.SetFollowSelection(FALSE);
    const bool laufBefore = Shown(m_laufPage), podeBefore = Shown(m_podePage), resuBefore = Shown(m_resuPage);
    if (CStovPreviewDlg* preview = GetPreview(); resuBefore && tab != CStovData::kTabResu && preview)
        preview->SelectTab(preview->LastTab(), TRUE);

    ShowPageOf(tab);

    if (tab != CStovData::kTabResu || resuBefore) {
        if (m_data.m_nCurResult != -1) {
            m_data.m_nCurResult = -1;
            m_data.Redraw(FALSE);
            m_data.Draw2D(FALSE);
            m_data.Draw3D(FALSE);
        }
        m_resuPage.SetFollowSelection(TRUE);
        const bool resuNow = Shown(m_resuPage);
        if (resuNow == resuBefore && !(tab == CStovData::kTabLauf && !laufBefore) &&
            !(tab == CStovData::kTabPode && !podeBefore))
            return;
    } else {
        enterResults();
    }
    m_data.m_nCurResultItem = -1;
    m_data.Redraw(FALSE);
}

void CStovDlg::enterResults() {
    // Looking at the results writes nothing beside the position: the
    // pictures the report takes are drawn where the look keeps its files.
    const LookingAtPosition looking(m_data);
    ExportSketches();
    if (CStovPreviewDlg* preview = GetPreview()) preview->SelectTab(StovPreviewDialog::kTabResult, FALSE);
    ShowCalculatingMessage(m_data.m_pResultGraph);
    // Entering the results always calculates afresh.
    m_data.InvalidateInputFingerprint();
    const CBaseData::CalcResult result = m_data.Calculate(FALSE, TRUE);
    if (result.noResultElement || result.cancelled) SelectTab(CStovData::kTabLauf);
    // A stopped calculation leaves its stop record as the current state of
    // the position, but it calculated nothing: it never shows as results.
    if (result.calcFinished || (result.outcome != CalcOutcome::Stopped && !m_data.IsInputChanged())) {
        m_resuPage.SetResultTree(&m_data.m_resultTree);
        m_resuPage.FillTree(TRUE);
    } else {
        m_resuPage.ShowNoResults();
    }
    ShowTip(CStovData::kTabResu);
    m_resuPage.SetFollowSelection(TRUE);
}

void CStovDlg::ExportSketches() {
    // Drawn off the screen from the data alone, as "SilentCalc" draws them:
    // the preview's state (its captions, its tab, its size) is no part of a
    // report picture.
    m_data.WriteReportPictures();
}
