#include "bral/CBralPreviewDlg.h"

#include "bral/BralText.h"

namespace {

const char* const kTips[PreviewTabs::kTabs] = {"BralPreview3DDlg.rtf", "BralPreview2DDlg.rtf",
                                               "BralPreviewRTFDlg.rtf", "BralPreviewRESUDlg.rtf"};

using C = CBralPreviewDlg;

const ModulePreviewShape kShape = {C::IDD,          C::kEdit,      C::kPrint,      C::kTab,         C::kArea,
                                   "kostra_i_bral", "BralPreview", &BralTranslate, &g_showRtfTip};

void registerTemplate() {
    RegisterModulePreviewTemplate(kShape, 481, {256, 3, 75, 14}, {337, 3, 75, 14}, {7, 7, 467, 202});
}

}  // namespace

IMPLEMENT_DYNAMIC(CBralPreviewDlg, CDlgBaseBral)

CBralPreviewDlg::CBralPreviewDlg() : CModulePreviewDlg(kShape, kTips) { registerTemplate(); }

CBralPreviewDlg::~CBralPreviewDlg() { ForgetLinks(); }

void CBralPreviewDlg::RegisterControls() {
    if (!m_pData) return;
    m_pData->m_pResultGraph = &m_pageResu.m_view;
    m_pData->m_p3DGraph = &m_page3D.m_view;
    m_pData->m_p2DGraph = &m_page2D.m_view;
    m_pData->SetPreviewDlg(this);
}

void CBralPreviewDlg::CreatePages() {
    m_page3D.Create(CBralPreviewDlg3D::IDD, this);
    m_page2D.Create(CBralPreviewDlg2D::IDD, this);
    m_pageRTF.Create(CBralPreviewDlgRTF::IDD, this);
    m_pageResu.Create(CBralPreviewDlgResu::IDD, this);
}

CDlgBaseBral* CBralPreviewDlg::PreviewPage(int tab) {
    switch (tab) {
        case PreviewTabs::kTab3D: return &m_page3D;
        case PreviewTabs::kTab2D: return &m_page2D;
        case PreviewTabs::kTabOutput: return &m_pageRTF;
        default: return &m_pageResu;
    }
}
