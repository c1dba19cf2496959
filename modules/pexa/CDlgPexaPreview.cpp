#include "pexa/CDlgPexaPreview.h"

#include "pexa/CPexaData.h"

IMPLEMENT_DYNAMIC(CDlgPexaPreview, CTabbedPreviewDlg)

CDlgPexaPreview::CDlgPexaPreview(CWnd* parent)
    : CTabbedPreviewDlg({"kostra_i_pexa", "CDlgPexaPreview", {"2D-Ansicht", "3D-Ansicht", "Vorschau Ausgabe"}},
                        parent) {
    RegisterTemplate(300, 240);
}

CDlgPexaPreview::~CDlgPexaPreview() { Unlink(); }

CBaseData* CDlgPexaPreview::ShownData() const { return m_pData; }

void CDlgPexaPreview::Unlink() {
    if (!m_pData) return;
    PexaCalcRecord& r = *m_pData->m_pRecord;
    if (r.pGraph2D == &m_view2D) r.pGraph2D = nullptr;
    if (r.pGraph3D == &m_view3D) r.pGraph3D = nullptr;
    if (m_pData->m_pPreview == this) m_pData->m_pPreview = nullptr;
    m_pData = nullptr;
}

void CDlgPexaPreview::Link(CPexaData* data) {
    Unlink();
    m_pData = data;
    if (!data) return;
    data->m_pPreview = this;
    if (m_view2D.m_hWnd) data->m_pRecord->pGraph2D = &m_view2D;
    if (m_view3D.m_hWnd) data->m_pRecord->pGraph3D = &m_view3D;
}

void CDlgPexaPreview::OnViewsCreated() {
    if (m_pData) Link(m_pData);
}
