#include "bral/CBralPreviewDlg.h"

namespace {

// Every tab redraws the sketches; the output and the result tab take the
// main dialog's pages into the data first.
constexpr unsigned kOutput = PreviewTab::kStoresMainPages | PreviewTab::kColoursDocument |
                             PreviewTab::kLoadsDocument | PreviewTab::kFocusesDocument | PreviewTab::kRedraws;
constexpr unsigned kResult = PreviewTab::kStoresMainPages | PreviewTab::kMainToResults | PreviewTab::kRedraws;

const PreviewTab kTabs[] = {
    {BralPreviewWindow::kTab3D, "3D - Ansicht", "BralPreview3DDlg.rtf", PreviewTab::kRedraws},
    {BralPreviewWindow::kTab2D, "2D - Ansicht", "BralPreview2DDlg.rtf", PreviewTab::kRedraws},
    {BralPreviewWindow::kTabOutput, "Vorschau Ausgabe", "BralPreviewRTFDlg.rtf", kOutput},
    {BralPreviewWindow::kTabResult, "Ergebnis Ausgabe", "BralPreviewRESUDlg.rtf", kResult},
};

using C = CBralPreviewDlg;

const PreviewShape kShape = {C::IDD,        C::kTab, C::kArea, C::kEdit, C::kPrint, "kostra_i_bral", "BralPreview",
                             kTabs,         MainDlgInsets{2, 4, 23}, CBralData::kTabResu, true};

void registerTemplate() {
    RegisterButtonsPreviewTemplate(kShape, 481, {256, 3, 75, 14}, {337, 3, 75, 14}, {7, 7, 467, 202},
                                   {13, 23, 398, 181});
}

}  // namespace

IMPLEMENT_DYNAMIC(CBralPreviewDlg, CDlgBaseBral)

CBralPreviewDlg::CBralPreviewDlg() : CPreviewTabsDlg(kShape) { registerTemplate(); }

CBralPreviewDlg::~CBralPreviewDlg() { ForgetLinks(); }

void CBralPreviewDlg::ForgetLinks() {
    if (!m_pData || m_pData->m_pPreviewDlg != this) return;
    m_pData->m_pPreviewDlg = nullptr;
    m_pData->m_pResultGraph = nullptr;
    m_pData->m_p3DGraph = nullptr;
    m_pData->m_p2DGraph = nullptr;
}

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

CWnd* CBralPreviewDlg::PageOf(ModulePreviewDialog::Tab kind) {
    switch (kind) {
        case BralPreviewWindow::kTab3D: return &m_page3D;
        case BralPreviewWindow::kTab2D: return &m_page2D;
        case BralPreviewWindow::kTabOutput: return &m_pageRTF;
        case BralPreviewWindow::kTabResult: return &m_pageResu;
    }
    return nullptr;
}
