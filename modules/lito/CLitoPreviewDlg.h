#pragma once
// The watertight-concrete preview, the second window the module gives the
// host: the system sketch in 2D, the 3D sketch and the calculation document
// on three tabs, laid out and switched as the punching-shear preview. The
// preview and the data object of the main dialog know each other; the host
// destroys the two in any order, and whichever goes first unlinks itself, so
// nothing draws into a destroyed control.
#include "dialogkit/CTabbedPreviewDlg.h"

class CLitoData;

class CLitoPreviewDlg : public CTabbedPreviewDlg {
    DECLARE_DYNAMIC(CLitoPreviewDlg)
public:
    explicit CLitoPreviewDlg(CWnd* parent = nullptr);
    ~CLitoPreviewDlg() override;

    // The data object this preview shows and that draws into its controls
    // (null: unlinked).
    void Link(CLitoData* data);

    CLitoData* m_pData = nullptr;  // the main dialog's; not owned

protected:
    CBaseData* ShownData() const override;
    void Unlink() override;
};
