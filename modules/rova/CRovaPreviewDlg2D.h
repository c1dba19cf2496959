#pragma once
// The 2D page of the cross-section preview: the 2D view of the section, in
// which the engineer picks an edge to reinforce, and a set of editing
// controls (input, modify, delete, snap grid and catch radius with their
// sliders, settings) that the page's template holds hidden and no code shows.
#include <vector>

#include "graphics/CQuorvis2D.h"
#include "helpers/CPointMatchDB.h"
#include "windowhelpers/CResizeCtrl.h"
#include "rova/CRovaDlgCoord.h"
#include "ui/CDlgBase.h"

class CRovaData;

class CRovaPreviewDlg2D : public CDlgBase {
    DECLARE_DYNAMIC(CRovaPreviewDlg2D)
public:
    static constexpr UINT IDD = 9005;
    enum {
        kGridXEdit = 22002,
        kGridYEdit = 22003,
        kCatchEdit = 22004,
        kGridXLabel = 22005,
        kView = 22030,
        kAuxView = 22031,
        kInput = 22049,
        kModify = 22050,
        kDelete = 22051,
        kSettings = 22052,
        kGridXSlider = 22132,
        kGridYSlider = 22133,
        kCatchSlider = 22134,
    };
    // Edit states of the page.
    enum EditState { kNone = 0, kEdgePicking = 2, kResults = 3, kSelection = 4, kClearedByPick = 5 };

    CRovaPreviewDlg2D();
    ~CRovaPreviewDlg2D() override;

    void AttachData(CBaseData* data) override;
    // The state the main dialog and the system page set; closes the
    // coordinate window when it is open.
    void SetEditState(int state);
    int GetEditState() const { return m_nEditState; }
    // "Setzen" of the coordinate window: x, y in metres; nothing is done with them.
    virtual void OnCoordinateSet(double x, double y, int flag, int mode);
    // The settings sheet with the given page selected (as the settings button).
    void OpenSettingsPage(int page);

    // The 2D view's events.
    BOOL OnGraphClick(double x, double y);
    BOOL OnGraphMove(double dx, double dy);
    // A picked tag 2i - 1 in edge picking opens the edge-reinforcement dialog for edge i - 1.
    BOOL OnGraphPick(long tag, double x, double y, BOOL flag1, BOOL flag2);
    BOOL OnGraphRelease();
    BOOL OnGraphHover(long tag, double x, double y);

    // The hidden editing controls.
    void OnInput();
    void OnModify();
    void OnDelete();
    void OnSettings();
    void OnSnapEditKillFocus();
    void OnGridXSlider();
    void OnGridYSlider();
    void OnCatchRadiusSlider();

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    double m_dCatchRadius = 0.0;  // cm
    double m_dGridX = 0.0;        // cm
    double m_dGridY = 0.0;        // cm
    CQuorvis2D m_view;
    CQuorvis2D m_viewAux;
    std::vector<int> m_selection;
    int m_nEditState = kNone;
    CPointMatchDB m_pointMatch;
    CRovaDlgCoord m_coordDlg;
    CResizeCtrl m_resizer;
    CRovaData* m_pData = nullptr;
    int m_nMouseHook = 0;  // handed to the data object's mouse hooks

private:
    // A slider's position cut down to a multiple of 5, into its value.
    void SnapSlider(int id, double& value);
    // The main dialog's system tab, as the modify and delete buttons select it.
    void SelectSystemTab();
};
