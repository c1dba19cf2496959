#pragma once
// The four pages of the stairs preview: the 3D view with its header strip,
// the six 2D views (header strip, the flight's side view, plan and sections,
// the landing's plan and sections), the output document and the result
// sketch. The pages own their controls and their layout; the data object
// draws into the controls and the events of the controls reach it here.
#include "graphics/CQuorvis2D.h"
#include "graphics/CQuorvis3D.h"
#include "windowhelpers/CResizeCtrl.h"
#include "stov/CDlgBaseStov.h"
#include "dialogkit/ModulePreviewPages.h"

class CStovPreviewDlg2D : public CDlgBaseStov {
    DECLARE_DYNAMIC(CStovPreviewDlg2D)
public:
    enum { IDD = 8516 };
    // The six controls in page order: the header strip, the flight's side
    // view, plan and sections, the landing's plan and sections.
    enum Control { kHeader = 25606, kSide = 25607, kPlan = 25608, kSections = 25609, kPodePlan = 25610,
                   kPodeSections = 25611 };
    static constexpr COLORREF kHighlightColour = 0xC04040;

    CStovPreviewDlg2D();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnSize(UINT type, int cx, int cy) override;

    // The controls on the page, the side view spanning the width percent
    // given; a width takes effect only after the resizer was emptied.
    void RecalcLayout(int widthPercent);
    void EmptyResizer() { m_resizer = CResizeCtrl(); }
    // The landing views on the main dialog's landings tab, the flight views
    // on every other: the views of the member the sketch draws there.
    void ShowControls();
    // Every control's highlighted element restored.
    void ClearHighlights();
    // A context-menu command of a control: a 2D option toggled, then the
    // data redrawn; an unhandled command redraws nothing. FALSE then.
    BOOL OnMenuCommand(LONG command);
    // An element picked in one of the views after the header.
    BOOL OnPicked(CQuorvis2D& control, LONG number);
    // The six views into the data object, or taken from it.
    void LinkViews(CStovData& data, bool link) {
        for (int i = 0; i < 6; ++i) data.m_p2DGraphs[i] = link ? &m_views[i] : nullptr;
    }

    CQuorvis2D m_views[6];
    CResizeCtrl m_resizer;
};

class CStovPreviewDlg3D : public CDlgBaseStov {
    DECLARE_DYNAMIC(CStovPreviewDlg3D)
public:
    enum { IDD = 8515 };
    enum Control { kView = 25606, kHeader = 25771 };

    CStovPreviewDlg3D();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnSize(UINT type, int cx, int cy) override;
    void RecalcLayout();
    // The 3D view's parameters into the data's stored view ("perspektive3d");
    // a control that reports none leaves the stored view empty.
    void SavePerspective() override;
    // The stored view, when there is one, into the 3D control; the 3D sketch
    // is redrawn while the preview shows its 3D tab.
    void RestorePerspective() override;
    // A context-menu command of the 3D control; handled ones redraw.
    BOOL OnMenuCommand(LONG command);
    // The header strip and the 3D view into the data object, or taken from it.
    void LinkViews(CStovData& data, bool link) {
        data.m_p3DHeaderGraph = link ? &m_header : nullptr;
        data.m_p3DGraph = link ? &m_view : nullptr;
    }

    CQuorvis2D m_header;
    CQuorvis3D m_view;
    CResizeCtrl m_resizer;
};

class CStovPreviewDlgRTF : public CModulePreviewRTF<CDlgBaseStov> {
    DECLARE_DYNAMIC(CStovPreviewDlgRTF)
public:
    enum { IDD = 8532 };
    enum Control { kViewer = 25500 };

    CStovPreviewDlgRTF();
    // m_viewer and m_resizer are the shared output page's.
};

class CStovPreviewDlgResu : public CModulePreviewResu<CDlgBaseStov, CQuorvis2D> {
    DECLARE_DYNAMIC(CStovPreviewDlgResu)
public:
    enum { IDD = 8531 };
    enum Control { kView = 25512 };

    CStovPreviewDlgResu();
    // m_view and m_resizer are the shared result page's.
};
