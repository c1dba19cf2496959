#pragma once
// The output page of the cross-section preview: the rich-text box that shows
// the position's output document.
#include "windowhelpers/CResizeCtrl.h"
#include "ui/CRichTextViewer.h"
#include "win/CWnd.h"

class CRovaData;

class CRovaPreviewDlgRTF : public CDialog {
    DECLARE_DYNAMIC(CRovaPreviewDlgRTF)
public:
    static constexpr UINT IDD = 9059;
    enum { kViewer = 22002 };

    CRovaPreviewDlgRTF();
    ~CRovaPreviewDlgRTF() override;

    // Makes the rich-text box in the place the template gives it.
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnSize(UINT type, int cx, int cy) override;
    // Enter and Escape in the box do not close the page.
    void OnOK() override {}
    void OnCancel() override {}

    CRichTextViewer m_viewer;
    CResizeCtrl m_resizer;
    CRovaData* m_pData = nullptr;
};
