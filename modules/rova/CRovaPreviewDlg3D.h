#pragma once
// The 3D page of the cross-section preview: the 3D view of the section, an
// auxiliary 2D view that is never shown and a hidden settings button.
#include "graphics/CQuorvis2D.h"
#include "graphics/CQuorvis3D.h"
#include "windowhelpers/CResizeCtrl.h"
#include "ui/CDlgBase.h"

class CRovaData;

class CRovaPreviewDlg3D : public CDlgBase {
    DECLARE_DYNAMIC(CRovaPreviewDlg3D)
public:
    static constexpr UINT IDD = 9007;
    enum { kView = 22008, kAuxView = 22199, kSettings = 22166 };

    CRovaPreviewDlg3D();
    ~CRovaPreviewDlg3D() override;

    void AttachData(CBaseData* data) override;
    // The settings sheet, as the settings button of the 2D page opens it.
    void OnSettings();

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    CQuorvis3D m_view;
    CQuorvis2D m_viewAux;
    CResizeCtrl m_resizer;
    CRovaData* m_pData = nullptr;
};
