#include "lito/CLitoDlg.h"

#include <vector>

#include "frame/CRegSettings.h"
#include "lingora/lingora.h"
#include "lito/CLitoPreviewDlg.h"

IMPLEMENT_DYNCREATE(CLitoDlg, CMainDlgBase)

namespace {

constexpr const char* kContext = "CLitoDlg";
// The module's own help file.
constexpr const char* kHelpFile = "lito.chm";

void registerTemplate() {
    if (win::FindDialogTemplate(CLitoDlg::IDD)) return;
    win::DialogTemplate t;
    t.cx = 660;
    t.cy = 176;
    t.style = WS_CHILD | DS_CONTROL | DS_SETFONT;
    t.fontFace = "MS Sans Serif";
    win::DialogItem frame = win::LText("", CLitoDlg::kFrameId, 8, 22, 644, 148);
    frame.hidden = true;
    t.items = {
        frame,
        win::Control("", CLitoDlg::kTabId, "SysTabControl32", WS_TABSTOP, 4, 4, 652, 168),
    };
    win::RegisterDialogTemplate(AfxGetResourceHandle(), CLitoDlg::IDD, std::move(t));
}

}  // namespace

CLitoDlg::CLitoDlg() : CMainDlgBase(IDD) {
    registerTemplate();
    m_data.m_pMainDlg = this;
    m_data.m_anmerkungen.resize(CLitoData::kRemarkLines);
    m_varPage.SetData(&m_data);
    m_steuerPage.m_pData = &m_data;
    m_sysPage.m_pData = &m_data;
    m_lastPage.m_pData = &m_data;
    m_resultPage.m_pData = &m_data;
}

CLitoDlg::~CLitoDlg() { m_data.m_pMainDlg = nullptr; }

void CLitoDlg::DoDataExchange(CDataExchange* dx) {
    CMainDlgBase::DoDataExchange(dx);
    DDX_Control(dx, kTabId, m_tab);
}

CWnd* CLitoDlg::PageOf(int tab) {
    switch (tab) {
        case kTabVar: return &m_varPage;
        case kTabSteuer: return &m_steuerPage;
        case kTabSystem: return &m_sysPage;
        case kTabLasten: return &m_lastPage;
        case kTabErgebnis: return &m_resultPage;
        default: return nullptr;
    }
}

BOOL CLitoDlg::OnInitDialog() {
    CMainDlgBase::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_lito", kContext, m_hWnd);
    if (CWnd* frame = GetDlgItem(kFrameId)) frame->ShowWindow(SW_HIDE);
    m_varPage.Create(CDlgVarDef::IDD, this);
    m_steuerPage.Create(CLitoSteuerDlg::IDD, this);
    m_sysPage.Create(CLitoSysDlg::IDD, this);
    m_lastPage.Create(CLitoLastDlg::IDD, this);
    m_resultPage.Create(CLitoResultDlg::IDD, this);
    // The pages lie above the tab control.
    for (int t = 0; t < kTabs; ++t)
        if (CWnd* page = PageOf(t); page->m_hWnd)
            ::SetWindowPos(page->m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    m_tab.InsertItem(kTabVar, m_data.GetVarTableTitle().c_str());
    const char* texts[] = {"Steuerwerte", "System", "Belastung", "Ergebnisse"};
    for (int i = 0; i < 4; ++i)
        m_tab.InsertItem(i + 1, LINGORA_Translate("QVI Eingabe", "kostra_i_lito", kContext, texts[i]).c_str());
    m_tab.SetCurSel(kTabVar);
    OnTabChanged();
    RecalcLayout();
    if (m_sysPage.m_hWnd) m_sysPage.SetFocus();
    return TRUE;
}

void CLitoDlg::ExchangePage(int tab, BOOL save) {
    switch (tab) {
        case kTabVar:
            if (m_varPage.m_hWnd) m_varPage.UpdatePage(save);
            break;
        case kTabSteuer: m_steuerPage.ExchangeData(save); break;
        case kTabSystem: m_sysPage.ExchangeData(save); break;
        case kTabLasten: m_lastPage.ExchangeData(save); break;
        default: break;
    }
}

void CLitoDlg::UpdateAllPages(BOOL save) {
    for (int t : {kTabVar, kTabSteuer, kTabSystem, kTabLasten}) ExchangePage(t, save);
    if (m_resultPage.m_hWnd) m_resultPage.FillResultText(save);
    if (m_hWnd) UpdateData(save);
}

void CLitoDlg::OnTabChanged() {
    if (!m_tab.m_hWnd) return;
    const int tab = m_tab.GetCurSel();
    if (tab < 0) return;
    for (int t = 0; t < kTabs; ++t)
        if (CWnd* page = PageOf(t); page && page->m_hWnd) page->ShowWindow(t == tab ? SW_SHOW : SW_HIDE);
    for (int t : {kTabVar, kTabSteuer, kTabSystem, kTabLasten})
        if (t != tab) ExchangePage(t, TRUE);
    ExchangePage(tab, FALSE);
    if (tab != kTabErgebnis) {
        m_data.Draw2D(FALSE);
        m_data.Draw3D(TRUE);
        return;
    }
    std::vector<std::string> messages;
    m_data.CheckInput(messages, 0);
    m_data.Calculate(FALSE, TRUE);
    // The calculation wrote its results into the position: read them back.
    if (m_data.m_hDoc) m_data.ReadData(m_data.m_hDoc);
    m_resultPage.FillResultText(FALSE);
    if (m_data.m_pPreviewDlg) m_data.m_pPreviewDlg->SelectPage(CLitoPreviewDlg::kTab2D);
}

void CLitoDlg::RecalcLayout() {
    if (!m_sysPage.m_hWnd) return;
    CWnd* area = GetDlgItem(kFrameId);
    if (!area) return;
    std::vector<CWnd*> pages;
    for (int t = 0; t < kTabs; ++t) pages.push_back(PageOf(t));
    m_layout.Recalc(*this, m_tab, *area, pages);
}

void CLitoDlg::OnSize(UINT type, int cx, int cy) {
    CMainDlgBase::OnSize(type, cx, cy);
    RecalcLayout();
}

BOOL CLitoDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->idFrom == static_cast<UINT_PTR>(kTabId) && header->code == TCN_SELCHANGE) {
        OnTabChanged();
        if (result) *result = 0;
        return TRUE;
    }
    return CMainDlgBase::OnNotify(wParam, lParam, result);
}

const char* CLitoDlg::HelpFile(int tab) {
    if (tab == kTabVar) return "Grundlagen.chm";
    return tab > kTabVar && tab < kTabs ? kHelpFile : "";
}

const char* CLitoDlg::HelpTopic(int tab) {
    static const char* const topics[kTabs] = {"Vortexttabellen.htm", "STB_Steuerwerte.htm", "STB_System.htm",
                                               "STB_Belastung.htm", "Ergebnis.htm"};
    return tab >= 0 && tab < kTabs ? topics[tab] : "";
}

BOOL CLitoDlg::OnHelpInfo() {
    const int tab = m_tab.m_hWnd ? m_tab.GetCurSel() : -1;
    if (tab >= 0 && tab < kTabs) OpenFileInExeFolder(HelpFile(tab), HelpTopic(tab));
    return TRUE;
}

BOOL CLitoDlg::PreTranslateMessage(MSG* msg) {
    if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_F1) return OnHelpInfo();
    return CMainDlgBase::PreTranslateMessage(msg);
}
