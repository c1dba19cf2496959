#pragma once
// The four pages of the corbel preview: the 3D view, the dimensioned 2D
// view, the output document and the result diagram. The pages own their
// controls and their layout; the data object draws into the controls, and
// the events of the controls reach it here.
#include "bral/CDlgBaseBral.h"
#include "graphics/CQuorvis2D.h"
#include "graphics/CQuorvis3D.h"
#include "windowhelpers/CResizeCtrl.h"
#include "dialogkit/ModulePreviewPages.h"

class CBralPreviewDlg3D : public CDlgBaseBral {
    DECLARE_DYNAMIC(CBralPreviewDlg3D)
public:
    enum { IDD = 6538 };
    enum Control { kView = 53344 };

    CBralPreviewDlg3D();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnSize(UINT type, int cx, int cy) override;
    // The 3D view's parameters into the data's stored view ("perspektive3d");
    // a control that reports none leaves the stored view empty.
    void SavePerspective() override;
    // The stored view, when there is one, into the 3D control; the 3D sketch
    // is redrawn while the preview shows its 3D tab.
    void RestorePerspective() override;
    // A context-menu command of the 3D control (10 saves, 20 restores the
    // view); a handled one redraws, an unhandled one does nothing: FALSE.
    BOOL OnMenuCommand(LONG command);
    // The 3D view into the data object, or taken from it.
    void LinkViews(CBralData& data, bool link) { data.m_p3DGraph = link ? &m_view : nullptr; }

    CQuorvis3D m_view;
    CResizeCtrl m_resizer;
};

class CBralPreviewDlg2D : public CDlgBaseBral {
    DECLARE_DYNAMIC(CBralPreviewDlg2D)
public:
    enum { IDD = 6540 };
    enum Control { kView = 53345 };

    CBralPreviewDlg2D();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnSize(UINT type, int cx, int cy) override;
    // A context-menu command of the control: a 2D option toggled, then the
    // data redrawn; an unhandled command redraws nothing: FALSE.
    BOOL OnMenuCommand(LONG command);
    // A drawing element picked: its dimension shown in the geometry page.
    BOOL OnPicked(LONG number);
    // The 2D view into the data object, or taken from it.
    void LinkViews(CBralData& data, bool link) { data.m_p2DGraph = link ? &m_view : nullptr; }

    CQuorvis2D m_view;
    CResizeCtrl m_resizer;
};

class CBralPreviewDlgRTF : public CModulePreviewRTF<CDlgBaseBral> {
    DECLARE_DYNAMIC(CBralPreviewDlgRTF)
public:
    enum { IDD = 6502 };
    enum Control { kViewer = 22039 };

    CBralPreviewDlgRTF();
    // m_viewer and m_resizer are the shared output page's.
};

class CBralPreviewDlgResu : public CModulePreviewResu<CDlgBaseBral, CQuorvis2D> {
    DECLARE_DYNAMIC(CBralPreviewDlgResu)
public:
    enum { IDD = 6504 };
    enum Control { kView = 22043 };

    CBralPreviewDlgResu();
    // m_view and m_resizer are the shared result page's.

protected:
    // The result diagrams are built downwards (y down), as the common
    // library's value labels and bars expect.
    void SetUpView() override;
};
