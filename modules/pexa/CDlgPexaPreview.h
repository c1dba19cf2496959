#pragma once
// The punching-shear preview, the second window the module gives the host:
// the sketch in plan and in 3D and the calculation document, on three tabs.
// The preview and the data object of the main dialog know each other; the
// host destroys the two in any order, and whichever goes first unlinks
// itself, so nothing draws into a destroyed window.
#include "graphics/CQuorvis2D.h"
#include "graphics/CQuorvis3D.h"
#include "basedata/TabbedDlgLayout.h"
#include "ui/CRichTextViewer.h"
#include "win/CDialog.h"
#include "win/CTabCtrl.h"

class CPexaData;

class CDlgPexaPreview : public CDialog {
    DECLARE_DYNAMIC(CDlgPexaPreview)
public:
    static constexpr UINT IDD = 26003;
    static constexpr int kTabId = 26005;
    static constexpr int kView2DId = 3500;
    static constexpr int kView3DId = 3501;
    static constexpr int kRtfId = 3502;
    enum Tab { kTab2D = PreviewLayout::kTab2D, kTab3D = PreviewLayout::kTab3D, kTabOutput = PreviewLayout::kTabOutput };

    explicit CDlgPexaPreview(CWnd* parent = nullptr);
    ~CDlgPexaPreview() override;

    // The data object this preview shows; it draws into the preview's views
    // from now on (null: unlinked).
    void Link(CPexaData* data);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;
    void OnOK() override {}
    void OnCancel() override {}

    // The view of the selected tab shown, the others hidden; the document
    // tab, on the background "rgb3" (white unless set), calculates with
    // output when needed and loads the document.
    void ShowCurrentPage();
    // The three views on one rectangle inside the tab control.
    void RecalcLayout();

    CTabCtrl m_tab;
    CQuorvis2D m_view2D;
    CQuorvis3D m_view3D;
    CRichTextViewer m_rtf;
    PreviewLayout m_layout;
    CPexaData* m_pData = nullptr;  // the main dialog's; not owned

private:
    void Unlink();
};
