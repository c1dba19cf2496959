#pragma once
// The corbel preview, the second window the module gives the host: four
// tabs of the kit's preview (3D view, dimensioned 2D view, output document,
// result diagram) on the data object of the main dialog, the buttons that
// open and print the output document, and the return from the result tab to
// the tab shown before. The pictures are drawn by the data object; the
// preview owns the pages (the kit's module preview), and its table the tab
// titles and help tips.
#include "bral/CBralPreviewPages.h"
#include "bral/CDlgBaseBral.h"
#include "dialogkit/CModulePreviewDlg.h"

class CBralPreviewDlg : public CModulePreviewDlg<CDlgBaseBral, BralPreviewWindow, CBralPreviewDlg3D, CBralPreviewDlg2D,
                                                 CBralPreviewDlgRTF, CBralPreviewDlgResu> {
    DECLARE_DYNAMIC(CBralPreviewDlg)
public:
    enum { IDD = 6542 };
    enum Control { kEdit = 22040, kPrint = 22041, kTab = 53342, kArea = 53343 };

    CBralPreviewDlg();
};
