#pragma once
// The stairs preview, the second window the module gives the host: four
// tabs of the kit's preview (3D view, 2D views, output document, result
// sketch) on the data object of the main dialog, the buttons that open and
// print the output document, and the return from the result tab to the tab
// shown before. The pictures are drawn by the data object; the preview owns
// the pages (the kit's module preview), and its table the tab titles and
// help tips. The 2D page shows the views of the member the main dialog's
// tab edits.
#include "dialogkit/CModulePreviewDlg.h"
#include "stov/CDlgBaseStov.h"
#include "stov/CStovPreviewPages.h"

class CStovPreviewDlg : public CModulePreviewDlg<CDlgBaseStov, StovPreviewDialog, CStovPreviewDlg3D, CStovPreviewDlg2D,
                                                 CStovPreviewDlgRTF, CStovPreviewDlgResu> {
    DECLARE_DYNAMIC(CStovPreviewDlg)
public:
    enum { IDD = 8517 };
    enum Control { kEdit = 25503, kPrint = 25504, kTab = 25603, kArea = 25604 };

    CStovPreviewDlg();

    // StovPreviewDialog
    void ShowEditButtons(int mode) override { UpdateButtons(mode); }
    void ShowControls() override { m_page2D.ShowControls(); }

    // The buttons shown only for the output tab; the 2D views follow the main dialog.
    void UpdateButtons(int tab) override;
};
