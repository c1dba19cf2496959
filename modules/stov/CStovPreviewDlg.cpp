#include "stov/CStovPreviewDlg.h"

#include "stov/CStovData.h"

namespace {

// Every tab redraws the sketches; the output and the result tab take the
// main dialog's pages into the data first.
constexpr unsigned kOutput = PreviewTab::kStoresMainPages | PreviewTab::kColoursDocument |
                             PreviewTab::kLoadsDocument | PreviewTab::kFocusesDocument | PreviewTab::kRedraws;
constexpr unsigned kResult = PreviewTab::kStoresMainPages | PreviewTab::kMainToResults | PreviewTab::kRedraws;

const PreviewTab kTabs[] = {
    {StovPreviewDialog::kTab3D, "3D - Ansicht", "Stov3DDlg.RTF", PreviewTab::kRedraws},
    {StovPreviewDialog::kTab2D, "2D - Ansicht", "Stov2DDlg.RTF", PreviewTab::kRedraws},
    {StovPreviewDialog::kTabOutput, "Vorschau Ausgabe", "StovRtfDlg.RTF", kOutput},
    {StovPreviewDialog::kTabResult, "Ergebnis Ausgabe", "StovResuDlg.RTF", kResult},
};

using C = CStovPreviewDlg;

const PreviewShape kShape = {C::IDD,        C::kTab, C::kArea, C::kEdit, C::kPrint, "kostra_i_stov", "StovPreview",
                             kTabs,         MainDlgInsets{2, 4, 23}, CStovData::kTabResu, true};

void registerTemplate() {
    RegisterButtonsPreviewTemplate(kShape, 507, {256, 2, 75, 11}, {337, 2, 75, 11}, {7, 7, 493, 202},
                                   {13, 23, 398, 181});
}

}  // namespace

IMPLEMENT_DYNAMIC(CStovPreviewDlg, CDlgBaseStov)

CStovPreviewDlg::CStovPreviewDlg() : CPreviewTabsDlg(kShape) { registerTemplate(); }

CStovPreviewDlg::~CStovPreviewDlg() { ForgetLinks(); }

void CStovPreviewDlg::ForgetLinks() {
    if (!m_pData || m_pData->m_pPreviewDlg != this) return;
    m_pData->m_pPreviewDlg = nullptr;
    m_pData->m_pResultGraph = nullptr;
    m_pData->m_p3DGraph = nullptr;
    m_pData->m_p3DHeaderGraph = nullptr;
    for (CQuorvis2D*& graph : m_pData->m_p2DGraphs) graph = nullptr;
}

void CStovPreviewDlg::RegisterControls() {
    if (!m_pData) return;
    m_pData->m_pResultGraph = &m_pageResu.m_view;
    m_pData->m_p3DHeaderGraph = &m_page3D.m_header;
    m_pData->m_p3DGraph = &m_page3D.m_view;
    for (int i = 0; i < 6; ++i) m_pData->m_p2DGraphs[i] = &m_page2D.m_views[i];
    m_pData->SetPreviewDlg(this);
}

void CStovPreviewDlg::CreatePages() {
    m_page3D.Create(CStovPreviewDlg3D::IDD, this);
    m_page2D.Create(CStovPreviewDlg2D::IDD, this);
    m_pageRTF.Create(CStovPreviewDlgRTF::IDD, this);
    m_pageResu.Create(CStovPreviewDlgResu::IDD, this);
}

CWnd* CStovPreviewDlg::PageOf(ModulePreviewDialog::Tab kind) {
    switch (kind) {
        case StovPreviewDialog::kTab3D: return &m_page3D;
        case StovPreviewDialog::kTab2D: return &m_page2D;
        case StovPreviewDialog::kTabOutput: return &m_pageRTF;
        case StovPreviewDialog::kTabResult: return &m_pageResu;
    }
    return nullptr;
}

void CStovPreviewDlg::UpdateButtons(int tab) {
    CPreviewTabsDlg::UpdateButtons(tab);
    m_page2D.ShowControls();
}
