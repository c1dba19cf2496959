#pragma once
// The watertight-concrete preview, the second window the module gives the
// host: the system sketch in 2D, the 3D sketch and the calculation document
// on three tabs of the kit's preview, its views held directly, as the
// punching-shear preview. The preview and the data object of the main
// dialog know each other; the host destroys the two in any order, and
// whichever goes first unlinks itself, so nothing draws into a destroyed
// control.
#include "dialogkit/CPreviewTabsDlg.h"
#include "dialogkit/ModuleDlgBases.h"
#include "lito/CLitoData.h"
#include "lito/LitoPreviewDialog.h"

class CLitoPreviewDlg : public CSketchViewsPreviewDlg<CDlgBaseModule<CLitoData>, LitoPreviewDialog> {
    DECLARE_DYNAMIC(CLitoPreviewDlg)
public:
    static constexpr UINT IDD = 26003;
    // The tabs in this preview's order.
    enum TabIndex { kTab2D = 0, kTab3D = 1, kTabOutput = 2 };

    explicit CLitoPreviewDlg(CWnd* parent = nullptr);
    ~CLitoPreviewDlg() override;

    // The data object this preview shows and that draws into its controls
    // (null: unlinked).
    void Link(CLitoData* data);


    // LitoPreviewDialog
    CQuorvis2D* Sketch2D() override { return m_view2D.m_hWnd ? &m_view2D : nullptr; }
    CQuorvis3D* Sketch3D() override { return m_view3D.m_hWnd ? &m_view3D : nullptr; }

protected:
    void ForgetLinks() override;
};
