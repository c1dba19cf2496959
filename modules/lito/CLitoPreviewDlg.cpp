#include "lito/CLitoPreviewDlg.h"

#include "lito/CLitoData.h"

IMPLEMENT_DYNAMIC(CLitoPreviewDlg, CTabbedPreviewDlg)

CLitoPreviewDlg::CLitoPreviewDlg(CWnd* parent)
    : CTabbedPreviewDlg({"kostra_i_lito", "CLitoPreviewDlg", {"2D - Ansicht", "3D - Ansicht", "Vorschau Ausgabe"}},
                        parent) {
    RegisterTemplate(336, 196);
}

CLitoPreviewDlg::~CLitoPreviewDlg() { Unlink(); }

CBaseData* CLitoPreviewDlg::ShownData() const { return m_pData; }

void CLitoPreviewDlg::Unlink() {
    if (m_pData && m_pData->m_pPreviewDlg == this) m_pData->m_pPreviewDlg = nullptr;
    m_pData = nullptr;
}

void CLitoPreviewDlg::Link(CLitoData* data) {
    Unlink();
    m_pData = data;
    if (data) data->m_pPreviewDlg = this;
}
