#pragma once
// The punching-shear preview, the second window the module gives the host:
// the sketch in plan and in 3D and the calculation document, on three tabs.
// The preview and the data object of the main dialog know each other; the
// host destroys the two in any order, and whichever goes first unlinks
// itself, so nothing draws into a destroyed window.
#include "dialogkit/CTabbedPreviewDlg.h"

class CPexaData;

class CDlgPexaPreview : public CTabbedPreviewDlg {
    DECLARE_DYNAMIC(CDlgPexaPreview)
public:
    explicit CDlgPexaPreview(CWnd* parent = nullptr);
    ~CDlgPexaPreview() override;

    // The data object this preview shows; it draws into the preview's views
    // from now on (null: unlinked).
    void Link(CPexaData* data);

    CPexaData* m_pData = nullptr;  // the main dialog's; not owned

protected:
    CBaseData* ShownData() const override;
    void Unlink() override;
    // A data object linked before the views had windows draws into them now.
    void OnViewsCreated() override;
};
