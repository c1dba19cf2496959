/*
 * Ties the preview and a data object together by pointers in both directions, which Link sets and
 * ForgetLinks clears.
 */
#include "pexa/CDlgPexaPreview.h"

namespace {

// Plan, 3D and document; the document enabled only while shown.
const PreviewTab kTabs[] = {
    {ModulePreviewDialog::kTab2D, "2D-Ansicht", "PexaPreview2DDlg.rtf", PreviewTab::kNothing},
    {ModulePreviewDialog::kTab3D, "3D-Ansicht", "PexaPreview3DDlg.rtf", PreviewTab::kNothing},
    {ModulePreviewDialog::kTabOutput, "Vorschau Ausgabe", "PexaPreviewRTFDlg.rtf",
     PreviewTab::kColoursDocument | PreviewTab::kLoadsDocument | PreviewTab::kEnabledOnlyShown},
};

using C = CDlgPexaPreview;

const PreviewShape kShape = {C::IDD, C::kTabId, C::kView3DId, 0, 0, "kostra_i_pexa", "CDlgPexaPreview", kTabs,
                             std::nullopt, -1, false};

}  // namespace

IMPLEMENT_DYNAMIC(CDlgPexaPreview, CDlgBase)

CDlgPexaPreview::CDlgPexaPreview(CWnd* parent) : CSketchViewsPreviewDlg(kShape, 300, 240, parent) {}

// Called here because a base class destructor would no longer reach this override.
CDlgPexaPreview::~CDlgPexaPreview() { ForgetLinks(); }

// Each pointer is cleared only if it still names this preview, so links another preview has since
// set in the data object survive.
void CDlgPexaPreview::ForgetLinks() {
    if (!m_pData) return;
    PexaVorschau& v = m_pData->m_vorschau;
    if (v.pGraph2D == &m_view2D) v.pGraph2D = nullptr;
    if (v.pGraph3D == &m_view3D) v.pGraph3D = nullptr;
    if (m_pData->m_pPreview == this) m_pData->m_pPreview = nullptr;
    m_pData = nullptr;
}

// A view without a window is not handed over yet; OnPagesMade links again once the pages exist.
void CDlgPexaPreview::Link(CPexaData* data) {
    ForgetLinks();
    m_pData = data;
    if (!data) return;
    data->m_pPreview = this;
    if (m_view2D.m_hWnd) data->m_vorschau.pGraph2D = &m_view2D;
    if (m_view3D.m_hWnd) data->m_vorschau.pGraph3D = &m_view3D;
}

void CDlgPexaPreview::OnPagesMade() {
    if (m_pData) Link(m_pData);
}
