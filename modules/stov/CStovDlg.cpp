#include "stov/CStovDlg.h"

#include <filesystem>

#include "basedata/CBaseDataGraphics.h"
#include "frame/CalcOutcome.h"
#include "frame/SketchFileName.h"
#include "lingora/lingora.h"
#include "stov/CStovPreviewDlg.h"
#include "stov/StovText.h"
#include "win/paths.h"

IMPLEMENT_DYNCREATE(CStovDlg, CMainDlgBase)

namespace {

namespace fs = std::filesystem;

constexpr const char* kContext = "StovDlg";
// The help tips of the pages, in tab order.
const char* const kTips[CStovDlg::kTabs] = {"common_stdValDlg.rtf", "StovSteuDlg.rtf", "StovLaufDlg.rtf",
                                            "StovPodeDlg.rtf", "StovResuDlg.rtf"};

void registerTemplate() {
    if (win::FindDialogTemplate(CStovDlg::IDD)) return;
    win::DialogTemplate t;
    t.cx = 440;
    t.cy = 290;
    t.style = WS_CHILD | DS_CONTROL | DS_SETFONT;
    t.fontFace = "MS Sans Serif";
    win::DialogItem frame = win::LText("", CStovDlg::kFrame, 8, 22, 424, 262);
    frame.hidden = true;
    t.items = {
        win::Control("", CStovDlg::kTab, "SysTabControl32", WS_TABSTOP, 4, 4, 432, 282),
        frame,
    };
    win::RegisterDialogTemplate(AfxGetResourceHandle(), CStovDlg::IDD, std::move(t));
}

void showTip(const char* file) {
    if (g_pfnShowRtfTip) g_pfnShowRtfTip(StovTranslate(kContext, file).c_str());
}

bool hasVariableDefinitions(const CVarDef& varDef) {
    for (int i = 0; i < varDef.GetCount(); ++i)
        if (varDef.GetEntry(i)) return true;
    return false;
}

bool shown(const CWnd& page) { return page.m_hWnd && (page.GetStyle() & WS_VISIBLE); }

// The pattern with "*" replaced by the prefix and the member's name, in the folder.
std::string pictureFile(const std::string& folder, const std::string& pattern, const char* prefix,
                        const std::string& name) {
    const std::size_t star = pattern.find('*');
    if (star == std::string::npos) return "";
    return (fs::path(folder) / (pattern.substr(0, star) + prefix + SketchFileNamePart(name) + pattern.substr(star + 1)))
        .string();
}

// "haus.rtf" with ".rtf" replaced; a name without it gets the ending appended.
std::string pattern(const std::string& outputName, const char* ending) {
    std::string base = outputName;
    if (base.size() >= 4 && base.compare(base.size() - 4, 4, ".rtf") == 0) base.resize(base.size() - 4);
    return base + ending;
}

}  // namespace

CStovDlg::CStovDlg() : CMainDlgBase(IDD) {
    registerTemplate();
    m_varPage.SetData(&m_data);
    m_steuPage.AttachData(&m_data);
    m_laufPage.AttachData(&m_data);
    m_podePage.AttachData(&m_data);
    static_cast<CDlgBase&>(m_resuPage).AttachData(&m_data);
    m_resuPage.SetShowTip(&g_pfnShowRtfTip);
    m_data.SetMainDlg(this);
}

CStovDlg::~CStovDlg() {
    // A preview that outlives this dialog lets go of the data it is given.
    if (CStovPreviewDlg* preview = GetPreview()) preview->AttachData(nullptr);
    m_data.SetMainDlg(nullptr);
}

void CStovDlg::DoDataExchange(CDataExchange* dx) {
    CMainDlgBase::DoDataExchange(dx);
    DDX_Control(dx, kTab, m_tab);
}

CWnd* CStovDlg::pageOf(int tab) {
    switch (tab) {
        case CStovData::kTabVar: return &m_varPage;
        case CStovData::kTabSteu: return &m_steuPage;
        case CStovData::kTabLauf: return &m_laufPage;
        case CStovData::kTabPode: return &m_podePage;
        case CStovData::kTabResu: return &m_resuPage;
        default: return nullptr;
    }
}

BOOL CStovDlg::OnInitDialog() {
    CMainDlgBase::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_stov", kContext, m_hWnd);
    m_varPage.Create(CDlgVarDef::IDD, this);
    m_steuPage.Create(CStovSteuDlg::IDD, this);
    m_laufPage.Create(CStovLaufDlg::IDD, this);
    m_podePage.Create(CStovPodeDlg::IDD, this);
    m_resuPage.Create(this);
    // The pages lie above the tab control.
    for (int t = 0; t < kTabs; ++t)
        if (CWnd* page = pageOf(t); page->m_hWnd) {
            ::SetWindowPos(page->m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            page->ShowWindow(SW_HIDE);
        }
    m_tab.InsertItem(CStovData::kTabVar, m_data.GetVarTableTitle().c_str());
    const char* texts[] = {"Steuerwerte", "Läufe", "Podeste", "Ergebnisse"};
    for (int i = 0; i < 4; ++i) m_tab.InsertItem(i + 1, StovTranslate(kContext, texts[i]).c_str());
    RecalcLayout();
    return FALSE;
}

void CStovDlg::RecalcLayout() {
    if (!m_tab.m_hWnd) return;
    CWnd* frame = GetDlgItem(kFrame);
    if (!frame) return;
    if (m_resizer.GetCount() == 0) {
        m_resizer.Add(m_tab.m_hWnd, 0, 0, 100, 100, 2, 2, -2, -2);
        m_resizer.Add(frame->m_hWnd, 0, 0, 100, 100, 4, 23, -4, -4);
    }
    CRect client;
    GetClientRect(&client);
    m_resizer.Resize(client);
    CRect place;
    GetChildRect(m_hWnd, frame->m_hWnd, &place);
    for (int t = 0; t < kTabs; ++t)
        if (CWnd* page = pageOf(t); page->m_hWnd)
            page->SetWindowPos(nullptr, place.left, place.top, place.Width(), place.Height(),
                               SWP_NOZORDER | SWP_NOACTIVATE);
}

void CStovDlg::OnSize(UINT type, int cx, int cy) {
    CMainDlgBase::OnSize(type, cx, cy);
    RecalcLayout();
}

BOOL CStovDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->idFrom == static_cast<UINT_PTR>(kTab) && header->code == TCN_SELCHANGE) {
        OnTabChanged();
        if (result) *result = 0;
        return TRUE;
    }
    return CMainDlgBase::OnNotify(wParam, lParam, result);
}

CStovPreviewDlg* CStovDlg::GetPreview() const { return dynamic_cast<CStovPreviewDlg*>(m_data.m_pPreviewDlg); }

int CStovDlg::GetCurrentTab() const { return m_tab.m_hWnd ? m_tab.GetCurSel() : -1; }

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

void CStovDlg::SelectGridCell(StovGrid grid, int row, int column) {
    CQVIGridCtrl* target = GridOf(grid);
    if (!target || !target->m_hWnd) return;
    target->SelectCell(row, column);
    target->SetFocus();
}

void CStovDlg::UpdateVariablePage(int save) {
    if (m_varPage.m_hWnd) m_varPage.UpdatePage(save);
}

void CStovDlg::UpdateLaufPage(int save) {
    if (m_laufPage.m_hWnd) m_laufPage.UpdatePage(save);
}

void CStovDlg::UpdatePodePage(int save) {
    if (m_podePage.m_hWnd) m_podePage.UpdatePage(save);
}

void CStovDlg::exchangePage(int tab, BOOL save) {
    switch (tab) {
        case CStovData::kTabVar: UpdateVariablePage(save); break;
        case CStovData::kTabSteu:
            if (m_steuPage.m_hWnd) m_steuPage.ExchangeControls(save);
            break;
        case CStovData::kTabLauf: UpdateLaufPage(save); break;
        case CStovData::kTabPode: UpdatePodePage(save); break;
        case CStovData::kTabResu:
            if (m_resuPage.m_hWnd) m_resuPage.UpdateData(save);
            break;
        default: break;
    }
}

void CStovDlg::ExchangeAllPages(int save) {
    if (m_hWnd) UpdateData(save);
    for (int t = CStovData::kTabVar; t <= CStovData::kTabResu; ++t) exchangePage(t, save);
}

void CStovDlg::SetDocument(QVDOMHANDLE doc) {
    CStovPreviewDlg* const preview = GetPreview();
    if (doc && doc != m_data.m_hDoc) {
        m_data.m_hDoc = doc;
        m_data.ReadData(doc);
        UpdateVariablePage(FALSE);
        if (m_steuPage.m_hWnd) m_steuPage.PrepareForDocument();
        UpdateLaufPage(FALSE);
        UpdatePodePage(FALSE);
        if (m_resuPage.m_hWnd) m_resuPage.UpdateData(FALSE);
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
    if (m_hWnd) UpdateData(TRUE);
    for (int t = CStovData::kTabVar; t <= CStovData::kTabPode; ++t) exchangePage(t, TRUE);
    if (m_resuPage.m_hWnd) m_resuPage.UpdateData(TRUE);
    if (CStovPreviewDlg* preview = GetPreview(); preview && preview->m_hWnd) preview->UpdateData(TRUE);
    m_data.WriteData(doc);
    m_data.SetStartPage(GetCurrentTab());
}

void CStovDlg::OnTabChanged() {
    const int tab = GetCurrentTab();
    if (tab < 0) return;
    m_resuPage.SetFollowSelection(FALSE);
    const bool laufBefore = shown(m_laufPage), podeBefore = shown(m_podePage), resuBefore = shown(m_resuPage);
    if (CStovPreviewDlg* preview = GetPreview(); resuBefore && tab != CStovData::kTabResu && preview)
        preview->SelectTab(preview->LastTab(), TRUE);

    for (int t = CStovData::kTabVar; t <= CStovData::kTabResu; ++t) {
        CWnd* page = pageOf(t);
        if (t == tab) {
            if (t != CStovData::kTabResu) showTip(kTips[t]);
            if (page->m_hWnd) page->ShowWindow(SW_SHOW);
            exchangePage(t, FALSE);
        } else {
            if (page->m_hWnd) page->ShowWindow(SW_HIDE);
            exchangePage(t, TRUE);
        }
    }

    if (tab != CStovData::kTabResu || resuBefore) {
        if (m_data.m_nCurResult != -1) {
            m_data.m_nCurResult = -1;
            m_data.Redraw(FALSE);
            m_data.Draw2D(FALSE);
            m_data.Draw3D(FALSE);
        }
        m_resuPage.SetFollowSelection(TRUE);
        const bool resuNow = shown(m_resuPage);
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
    showTip(kTips[CStovData::kTabResu]);
    m_resuPage.SetFollowSelection(TRUE);
}

void CStovDlg::ExportSketches() {
    const std::string position = m_data.GetPositionFileName();
    const std::string output = fs::path(m_data.GetOutputFileName()).filename().string();
    const std::string p2 = pattern(output, "_*2D.emf"), p3 = pattern(output, "_*3D.bmp");
    m_data.m_steu.skizze2d_datei = p2;
    m_data.m_steu.skizze3d_datei = p3;
    CStovPreviewDlg* const preview = GetPreview();
    // The pictures go beside the position; a position without a file has no place for them.
    if (position.empty() || output.empty() || !preview || !preview->m_hWnd) return;
    const std::string folder = fs::path(win::ToNativePath(position)).parent_path().string();
    CStovPreviewDlg2D& page2D = preview->m_page2D;
    CStovPreviewDlg3D& page3D = preview->m_page3D;

    const int activeLauf = m_data.m_nActiveLauf;
    preview->SelectTab(StovPreviewDialog::kTab2D, FALSE);
    for (std::size_t i = 0; i < m_data.m_lauf.size(); ++i) {
        if (!m_data.m_lauf[i].skizze2d) continue;
        page2D.EmptyResizer();
        page2D.RecalcLayout(50);
        m_data.m_nActiveLauf = static_cast<int>(i);
        m_data.DrawLauf2D(true);
        page2D.m_views[1].SaveMetafile(pictureFile(folder, p2, "ls", m_data.m_lauf[i].bezeichnung));
        page2D.EmptyResizer();
        page2D.RecalcLayout(100);
    }
    preview->SelectTab(StovPreviewDialog::kTab3D, FALSE);
    for (std::size_t i = 0; i < m_data.m_lauf.size(); ++i) {
        if (!m_data.m_lauf[i].skizze3d) continue;
        m_data.m_nActiveLauf = static_cast<int>(i);
        m_data.DrawLauf3D(true);
        page3D.m_view.SaveBitmap(pictureFile(folder, p3, "l", m_data.m_lauf[i].bezeichnung));
    }
    m_data.m_nActiveLauf = activeLauf;
    UpdateLaufPage(FALSE);

    const int activePode = m_data.m_nActivePode;
    preview->SelectTab(StovPreviewDialog::kTab2D, FALSE);
    for (std::size_t i = 0; i < m_data.m_pode.size(); ++i) {
        if (!m_data.m_pode[i].skizze2d) continue;
        m_data.m_nActivePode = static_cast<int>(i);
        m_data.DrawPode2D(true);
        page2D.m_views[4].SaveMetafile(pictureFile(folder, p2, "pd", m_data.m_pode[i].bezeichnung));
    }
    preview->SelectTab(StovPreviewDialog::kTab3D, FALSE);
    for (std::size_t i = 0; i < m_data.m_pode.size(); ++i) {
        if (!m_data.m_pode[i].skizze3d) continue;
        m_data.m_nActivePode = static_cast<int>(i);
        m_data.DrawPode3D(true);
        page3D.m_view.SaveBitmap(pictureFile(folder, p3, "p", m_data.m_pode[i].bezeichnung));
    }
    m_data.m_nActivePode = activePode;
    UpdatePodePage(FALSE);
}
