#include "stov/CStovPreviewDlg.h"

#include "stov/CStovData.h"
#include "stov/StovText.h"

namespace {

const char* const kTips[PreviewTabs::kTabs] = {"Stov3DDlg.RTF", "Stov2DDlg.RTF", "StovRtfDlg.RTF", "StovResuDlg.RTF"};

using C = CStovPreviewDlg;

const ModulePreviewShape kShape = {C::IDD,          C::kEdit,      C::kPrint,      C::kTab,         C::kArea,
                                   "kostra_i_stov", "StovPreview", &StovTranslate, &g_showRtfTip};

void registerTemplate() {
    RegisterModulePreviewTemplate(kShape, 507, {256, 2, 75, 11}, {337, 2, 75, 11}, {7, 7, 493, 202});
}

}  // namespace

IMPLEMENT_DYNAMIC(CStovPreviewDlg, CDlgBaseStov)

CStovPreviewDlg::CStovPreviewDlg() : CModulePreviewDlg(kShape, kTips) { registerTemplate(); }

CStovPreviewDlg::~CStovPreviewDlg() { ForgetLinks(); }

void CStovPreviewDlg::ForgetModuleLinks() {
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

CDlgBaseStov* CStovPreviewDlg::PreviewPage(int tab) {
    switch (tab) {
        case PreviewTabs::kTab3D: return &m_page3D;
        case PreviewTabs::kTab2D: return &m_page2D;
        case PreviewTabs::kTabOutput: return &m_pageRTF;
        default: return &m_pageResu;
    }
}

void CStovPreviewDlg::UpdateButtons(int tab) {
    CModulePreviewDlg::UpdateButtons(tab);
    m_page2D.ShowControls();
}
