/*
 * Describes the three tabs to the shared preview base and keeps the two-way link between preview
 * and data object. Link and the destructor both go through ForgetLinks, so neither side keeps a
 * pointer to a partner it has left.
 */
#include "lito/CLitoPreviewDlg.h"

namespace {

// Plan, 3D and document; the document enabled only while shown.
const PreviewTab kTabs[] = {
    {ModulePreviewDialog::kTab2D, "2D - Ansicht", "LitoPreview2DDlg.rtf", PreviewTab::kNothing},
    {ModulePreviewDialog::kTab3D, "3D - Ansicht", "LitoPreview3DDlg.rtf", PreviewTab::kNothing},
    {ModulePreviewDialog::kTabOutput, "Vorschau Ausgabe", "LitoPreviewRTFDlg.rtf",
     PreviewTab::kColoursDocument | PreviewTab::kLoadsDocument | PreviewTab::kEnabledOnlyShown},
};

using C = CLitoPreviewDlg;

const PreviewShape kShape = {C::IDD, C::kTabId, C::kView3DId, 0, 0, "kostra_i_lito", "CLitoPreviewDlg", kTabs,
                             std::nullopt, -1, false};

}  // namespace

IMPLEMENT_DYNAMIC(CLitoPreviewDlg, CDlgBase)

CLitoPreviewDlg::CLitoPreviewDlg(CWnd* parent) : CSketchViewsPreviewDlg(kShape, 336, 196, parent) {}

CLitoPreviewDlg::~CLitoPreviewDlg() { ForgetLinks(); }

void CLitoPreviewDlg::ForgetLinks() {
    // The back pointer is cleared only while it still names this preview; one linked since then
    // stays connected.
    if (m_pData && m_pData->m_pPreviewDlg == this) m_pData->m_pPreviewDlg = nullptr;
    m_pData = nullptr;
}

void CLitoPreviewDlg::Link(CLitoData* data) {
    ForgetLinks();
    m_pData = data;
    if (data) data->m_pPreviewDlg = this;
}
