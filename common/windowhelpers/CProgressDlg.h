#pragma once
// A modeless progress box with a bar, a percentage, a status line and a cancel
// button; it keeps the user interface alive while a long operation runs on
// the user-interface thread, and keeps its owner disabled meanwhile.
#include <string>

#include "win/CProgressCtrl.h"
#include "win/CWnd.h"

class CProgressDlg : public CDialog {
    DECLARE_DYNAMIC(CProgressDlg)
public:
    static constexpr UINT IDD = 504;
    static constexpr UINT kDefaultCaption = 505;
    static constexpr int kBarId = 11000;
    static constexpr int kPercentId = 11001;
    static constexpr int kStatusId = 11002;

    // captionId 0: the default caption string.
    explicit CProgressDlg(UINT captionId = 0);
    ~CProgressDlg() override;

    // Disables the parent's top-level owner when it is enabled, then creates
    // the box. FALSE (and the owner enabled again) when that fails.
    BOOL Create(CWnd* parent);
    BOOL DestroyWindow() override;

    BOOL OnInitDialog() override;
    // Cancel (the button or Escape) only marks the request; Enter does nothing.
    void OnCancel() override;
    void OnOK() override {}

    void SetRange(int lower, int upper);
    int SetStep(int step);
    // Each pumps the pending messages first, then moves the bar and updates
    // the percentage; each returns the bar's previous position.
    int SetPos(int pos);
    int OffsetPos(int delta);
    int StepIt();
    void SetStatus(const std::string& text);
    // Pumps the pending messages; returns whether cancel was asked for since
    // the last call.
    BOOL CheckCancelButton();
    void ReEnableParent();
    void PumpMessages();

protected:
    int OnCreate(LPCREATESTRUCT createStruct) override;

private:
    void UpdatePercent(int newPos);

    CProgressCtrl m_Progress;
    CWnd m_percent;
    CWnd m_status;
    CWnd m_cancelButton;
    UINT m_nCaptionID;
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nStep = 10;
    BOOL m_bCancel = FALSE;
    BOOL m_bParentDisabled = FALSE;
    CWnd* m_pParentWnd = nullptr;
};
