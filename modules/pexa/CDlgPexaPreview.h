#pragma once
// The punching-shear preview, the second window the module gives the host:
// the sketch in plan and in 3D and the calculation document, on three tabs
// of the kit's preview, its views held directly. The preview and the data
// object of the main dialog know each other; the host destroys the two in
// any order, and whichever goes first unlinks itself, so nothing draws into
// a destroyed window.
#include "dialogkit/CPreviewTabsDlg.h"
#include "dialogkit/ModuleDlgBases.h"
#include "pexa/CPexaData.h"

class CDlgPexaPreview : public CSketchViewsPreviewDlg<CDlgBaseModule<CPexaData>, ModulePreviewDialog> {
    DECLARE_DYNAMIC(CDlgPexaPreview)
public:
    static constexpr UINT IDD = 26003;
    // The tabs in this preview's order.
    enum TabIndex { kTab2D = 0, kTab3D = 1, kTabOutput = 2 };

    explicit CDlgPexaPreview(CWnd* parent = nullptr);
    ~CDlgPexaPreview() override;

    // The data object this preview shows; it draws into the preview's views
    // from now on (null: unlinked).
    void Link(CPexaData* data);


protected:
    void ForgetLinks() override;
    // A data object linked before the views had windows draws into them now.
    void OnPagesMade() override;
};
