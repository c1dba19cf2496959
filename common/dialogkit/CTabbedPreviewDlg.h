#pragma once
// The shell of a module preview with three tabs: the sketch in plan, the
// sketch in 3D and the calculation document on one rectangle inside the tab
// control, the view of the selected tab shown. The preview and the data
// object of the main dialog know each other; the module links and unlinks
// the two, and whichever goes first unlinks itself, so nothing draws into a
// destroyed view.
#include "basedata/CBaseData.h"
#include "dialogkit/TabbedDlgLayout.h"
#include "graphics/CQuorvis2D.h"
#include "graphics/CQuorvis3D.h"
#include "ui/CRichTextViewer.h"
#include "win/CDialog.h"
#include "win/CTabCtrl.h"

class CTabbedPreviewDlg : public CDialog {
    DECLARE_DYNAMIC(CTabbedPreviewDlg)
public:
    static constexpr UINT IDD = 26003;
    static constexpr int kTabId = 26005;
    static constexpr int kView2DId = 3500;
    static constexpr int kView3DId = 3501;
    static constexpr int kRtfId = 3502;
    enum Tab { kTab2D = PreviewLayout::kTab2D, kTab3D = PreviewLayout::kTab3D, kTabOutput = PreviewLayout::kTabOutput };

    // The document view on the 3D view's place, above the others; the three
    // tabs named; the 2D tab shown and the views laid out.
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
    // Selects the tab and shows its view.
    void SelectPage(int tab);
    // The three views on one rectangle inside the tab control.
    void RecalcLayout();

    CTabCtrl m_tab;
    CQuorvis2D m_view2D;
    CQuorvis3D m_view3D;
    CRichTextViewer m_rtf;
    PreviewLayout m_layout;

    // The texts of a module's preview: the translations come from the
    // dictionary ("kostra_i_<module>") under the context (the class name).
    struct Texts {
        const char* dictionary;
        const char* context;
        const char* tabs[3];  // German, in tab order
    };

protected:
    explicit CTabbedPreviewDlg(const Texts& texts, CWnd* parent = nullptr);

    // The dialog template of a module, cx by cy dialog units: the tab
    // control 4 units inside, the views below its tab strip. Registered once,
    // with the window classes of the graph controls.
    static void RegisterTemplate(int cx, int cy);

    // The data object shown (null: none).
    virtual CBaseData* ShownData() const = 0;
    // Drops the links between this preview and its data object; the
    // module's destructor calls it too.
    virtual void Unlink() = 0;
    // The views have their windows; the 2D tab is selected, not yet shown.
    virtual void OnViewsCreated() {}

private:
    Texts m_texts;
};
