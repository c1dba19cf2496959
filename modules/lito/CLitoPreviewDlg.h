#pragma once
// The watertight-concrete preview, the second window the module gives the
// host: the system sketch in 2D, the 3D sketch and the calculation document
// on three tabs, laid out and switched as the punching-shear preview. The
// preview and the data object of the main dialog know each other; the host
// destroys the two in any order, and whichever goes first unlinks itself, so
// nothing draws into a destroyed control.
#include "basedata/TabbedDlgLayout.h"
#include "graphics/CQuorvis2D.h"
#include "graphics/CQuorvis3D.h"
#include "ui/CRichTextViewer.h"
#include "win/CDialog.h"
#include "win/CTabCtrl.h"

class CLitoData;

class CLitoPreviewDlg : public CDialog {
    DECLARE_DYNAMIC(CLitoPreviewDlg)
public:
    static constexpr UINT IDD = 26003;
    static constexpr int kTabId = 26005;
    static constexpr int kView2DId = 3500;
    static constexpr int kView3DId = 3501;
    static constexpr int kRtfId = 3502;
    enum Tab { kTab2D = PreviewLayout::kTab2D, kTab3D = PreviewLayout::kTab3D, kTabOutput = PreviewLayout::kTabOutput };

    explicit CLitoPreviewDlg(CWnd* parent = nullptr);
    ~CLitoPreviewDlg() override;

    // The data object this preview shows and that draws into its controls
    // (null: unlinked).
    void Link(CLitoData* data);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;
    void OnOK() override {}
    void OnCancel() override {}

    // The page switch: the view of the selected tab shown, the others hidden;
    // the document tab calculates with output when needed and loads it.
    void ShowCurrentPage();
    // Selects the tab and shows its view (the main dialog after a calculation: tab 0).
    void SelectPage(int tab);
    void RecalcLayout();

    CTabCtrl m_tab;
    CQuorvis2D m_view2D;
    CQuorvis3D m_view3D;
    CRichTextViewer m_rtf;
    CLitoData* m_pData = nullptr;  // the main dialog's; not owned
    PreviewLayout m_layout;

private:
    void Unlink();
};
