#include "pexa/CPexaDlg.h"

#include "frame/CRegSettings.h"
#include "lingora/lingora.h"

IMPLEMENT_DYNCREATE(CPexaDlg, CMainDlgBase)

namespace {

constexpr const char* kContext = "CPexaDlg";

std::string translate(const char* german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_pexa", kContext, german);
}

void registerTemplate() {
    if (win::FindDialogTemplate(CPexaDlg::IDD)) return;
    win::DialogTemplate t;
    t.cx = 440;
    t.cy = 290;
    t.style = WS_CHILD | DS_CONTROL | DS_SETFONT;
    t.fontFace = "MS Sans Serif";
    win::DialogItem frame = win::LText("", CPexaDlg::kFrameId, 8, 22, 424, 262);
    frame.hidden = true;
    t.items = {
        frame,
        win::Control("", CPexaDlg::kTabId, "SysTabControl32", WS_TABSTOP, 4, 4, 432, 282),
    };
    win::RegisterDialogTemplate(AfxGetResourceHandle(), CPexaDlg::IDD, std::move(t));
}

}  // namespace

CPexaDlg::CPexaDlg() : CMainDlgBase(IDD) {
    registerTemplate();
    m_varPage.SetData(&m_data);
    m_sysPage.SetData(&m_data);
    m_steuerPage.m_pData = &m_data;
    m_lastenPage.SetData(&m_data);
    m_resultPage.m_pData = &m_data;
    m_data.m_pMainDlg = this;
    m_steuerPage.m_adaptLoadFactors = [this] { m_sysPage.AdaptLoadFactors(); };
    m_lastenPage.m_refreshVariables = [this] {
        if (m_varPage.m_hWnd) m_varPage.UpdatePage(FALSE);
    };
}

CPexaDlg::~CPexaDlg() { m_data.m_pMainDlg = nullptr; }

void CPexaDlg::DoDataExchange(CDataExchange* dx) {
    CMainDlgBase::DoDataExchange(dx);
    DDX_Control(dx, kTabId, m_tab);
}

CWnd* CPexaDlg::PageOf(int tab) {
    switch (tab) {
        case kTabVar: return &m_varPage;
        case kTabSteuer: return &m_steuerPage;
        case kTabSystem: return &m_sysPage;
        case kTabLasten: return &m_lastenPage;
        case kTabErgebnis: return &m_resultPage;
        default: return nullptr;
    }
}

BOOL CPexaDlg::OnInitDialog() {
    CMainDlgBase::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_pexa", kContext, m_hWnd);
    if (CWnd* frame = GetDlgItem(kFrameId)) frame->ShowWindow(SW_HIDE);
    m_varPage.Create(CDlgVarDef::IDD, this);
    m_sysPage.Create(CPexaSysDlg::IDD, this);
    m_steuerPage.Create(CPexaSteuer::IDD, this);
    m_lastenPage.Create(CPexaLastenDlg::IDD, this);
    m_resultPage.Create(CPexaResultDlg::IDD, this);
    // The pages lie above the tab control.
    for (int t = 0; t < kTabs; ++t)
        if (CWnd* page = PageOf(t); page->m_hWnd)
            ::SetWindowPos(page->m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    m_tab.InsertItem(kTabVar, m_data.GetVarTableTitle().c_str());
    const char* texts[] = {"Steuerwerte", "System", "Belastung", "Ergebnisse"};
    for (int i = 0; i < 4; ++i) m_tab.InsertItem(i + 1, translate(texts[i]).c_str());
    OnTabChanged();
    RecalcLayout();
    return TRUE;
}

void CPexaDlg::SteuerToData() {
    m_steuerPage.UpdateData(TRUE);
    m_steuerPage.UpdatePage(TRUE);
}

void CPexaDlg::SteuerFromData() {
    m_steuerPage.UpdatePage(FALSE);
    m_steuerPage.UpdateData(FALSE);
    m_steuerPage.UpdatePage(TRUE);
}

void CPexaDlg::LastenToData() {
    m_lastenPage.UpdateData(TRUE);
    m_lastenPage.Redraw(TRUE);
    m_lastenPage.m_grid.Exchange(TRUE);
}

void CPexaDlg::UpdateAllPages(BOOL save) {
    if (m_varPage.m_hWnd) m_varPage.UpdatePage(save);
    if (m_steuerPage.m_hWnd) {
        if (save)
            SteuerToData();
        else
            SteuerFromData();
    }
    if (m_sysPage.m_hWnd) m_sysPage.ExchangeAll(save);
    if (m_hWnd) UpdateData(save);
}

void CPexaDlg::OnTabChanged() {
    if (!m_tab.m_hWnd) return;
    const int tab = m_tab.GetCurSel();
    if (tab < 0) return;
    for (int t = 0; t < kTabs; ++t)
        if (CWnd* page = PageOf(t); page && page->m_hWnd) page->ShowWindow(t == tab ? SW_SHOW : SW_HIDE);
    switch (tab) {
        case kTabVar:
            SteuerToData();
            m_sysPage.ExchangeAll(TRUE);
            LastenToData();
            m_varPage.UpdatePage(FALSE);
            break;
        case kTabSteuer:
            SteuerFromData();
            m_varPage.UpdatePage(TRUE);
            m_sysPage.ExchangeAll(TRUE);
            LastenToData();
            break;
        case kTabSystem:
            SteuerToData();
            m_varPage.UpdatePage(TRUE);
            m_sysPage.ExchangeAll(FALSE);
            LastenToData();
            break;
        case kTabLasten:
            SteuerToData();
            m_varPage.UpdatePage(TRUE);
            m_sysPage.ExchangeAll(TRUE);
            m_lastenPage.Redraw(TRUE);
            m_lastenPage.UpdateData(FALSE);
            m_lastenPage.Redraw(TRUE);
            m_lastenPage.m_grid.Exchange(FALSE);
            break;
        case kTabErgebnis: {
            SteuerToData();
            m_sysPage.ExchangeAll(TRUE);
            LastenToData();
            m_varPage.UpdatePage(TRUE);
            std::vector<std::string> messages;
            m_data.CheckInput(messages, 0);
            const CBaseData::CalcResult result = m_data.Calculate(FALSE, TRUE);
            // The frame leaves a position whose calculation is up to date as
            // it is: the record takes the results of that calculation. One
            // that did not finish shows no results of an earlier one.
            const bool shown = result.calcFinished ||
                               (result.outcome == CalcOutcome::UpToDate && m_data.RecalculateUpToDateResults());
            const BOOL blank = shown ? FALSE : TRUE;
            m_resultPage.UpdateResultText(blank);
            m_resultPage.UpdateData(FALSE);
            m_resultPage.UpdateResultText(blank);
            break;
        }
        default: break;
    }
    m_data.Draw2D(0);
    m_data.Draw3D(0);
}

void CPexaDlg::RecalcLayout() {
    if (!m_sysPage.m_hWnd) return;
    CWnd* area = GetDlgItem(kFrameId);
    if (!area) return;
    std::vector<CWnd*> pages;
    for (int t = 0; t < kTabs; ++t) pages.push_back(PageOf(t));
    m_layout.Recalc(*this, m_tab, *area, pages);
}

void CPexaDlg::OnSize(UINT type, int cx, int cy) {
    CMainDlgBase::OnSize(type, cx, cy);
    RecalcLayout();
}

BOOL CPexaDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->idFrom == static_cast<UINT_PTR>(kTabId) && header->code == TCN_SELCHANGE) {
        OnTabChanged();
        if (result) *result = 0;
        return TRUE;
    }
    return CMainDlgBase::OnNotify(wParam, lParam, result);
}

const char* CPexaDlg::HelpTopic(int tab) {
    static const char* const topics[kTabs] = {"Vortexttabellen.htm", "Steuerwerte.htm", "System.htm",
                                               "Belastung.htm", "Ergebnisse.htm"};
    return tab >= 0 && tab < kTabs ? topics[tab] : "";
}

std::string CPexaDlg::HelpFile() const { return m_data.m_Typ == 1 ? "pexa-b2.chm" : "pexa.chm"; }

BOOL CPexaDlg::OnHelpInfo() {
    OpenFileInExeFolder(HelpFile(), HelpTopic(m_tab.m_hWnd ? m_tab.GetCurSel() : -1));
    return TRUE;
}

BOOL CPexaDlg::PreTranslateMessage(MSG* msg) {
    if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_F1) return OnHelpInfo();
    return CMainDlgBase::PreTranslateMessage(msg);
}
