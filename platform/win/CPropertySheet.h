#pragma once
// Property sheets: a dialog of pages behind a row of tabs, with OK, Cancel
// and Apply. A page is a child dialog made from its own template when its
// tab is first shown; the sheet tells it of its activation (PSN_SETACTIVE,
// PSN_KILLACTIVE, which may keep it), of Apply and OK (PSN_APPLY to every
// page made so far) and of Cancel (PSN_QUERYCANCEL, then PSN_RESET). A page
// that calls SetModified enables the Apply button (command ID_APPLY_NOW).
// A sheet runs modally like any dialog: headless, a test's script or the
// default action (OK) answers it.
#include <string>
#include <vector>

#include "win/CTabCtrl.h"
#include "win/CWnd.h"

// The sheet's controls: its tab row and its Apply button.
constexpr UINT AFX_IDC_TAB_CONTROL = 0x3020;
constexpr UINT ID_APPLY_NOW = 0x3021;

// Notifications of a page (WM_NOTIFY from the sheet, a PSHNOTIFY record).
constexpr UINT PSN_FIRST = 0u - 200u;
constexpr UINT PSN_SETACTIVE = PSN_FIRST - 0;    // result 0 takes the activation, -1 refuses it
constexpr UINT PSN_KILLACTIVE = PSN_FIRST - 1;   // result TRUE keeps the page
constexpr UINT PSN_APPLY = PSN_FIRST - 2;        // result PSNRET_NOERROR or PSNRET_INVALID
constexpr UINT PSN_RESET = PSN_FIRST - 3;        // the sheet is cancelled
constexpr UINT PSN_QUERYCANCEL = PSN_FIRST - 9;  // result TRUE keeps the sheet open
constexpr LRESULT PSNRET_NOERROR = 0;
constexpr LRESULT PSNRET_INVALID = 1;

// Messages of a page to its sheet (wParam: the page's window).
constexpr UINT PSM_SETCURSEL = WM_USER + 101;  // wParam: the page index
constexpr UINT PSM_CHANGED = WM_USER + 104;
constexpr UINT PSM_UNCHANGED = WM_USER + 109;
constexpr UINT PSM_APPLY = WM_USER + 110;  // the Apply button's work; TRUE when every page took it

struct PSHNOTIFY {
    NMHDR hdr;
    LPARAM lParam = 0;
};

class CPropertySheet;

class WIN_API CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
public:
    explicit CPropertyPage(UINT templateId = 0);
    ~CPropertyPage() override;

    // The tab text: the page template's caption unless one was set.
    std::string GetCaption() const;
    void SetCaption(std::string caption);
    // Tells the sheet that the page holds changes (Apply enabled) or none.
    void SetModified(BOOL changed = TRUE);
    BOOL IsModified() const { return m_modified ? TRUE : FALSE; }

    // The page's part in the sheet's work; each answers its notification.
    // Shown: loads its controls again, except the first time. FALSE refuses.
    virtual BOOL OnSetActive();
    // Left: saves its controls; FALSE keeps the page (its check failed).
    virtual BOOL OnKillActive();
    // Apply and OK: OnOK; FALSE keeps the sheet open on this page.
    virtual BOOL OnApply();
    // Cancel: OnCancel.
    virtual void OnReset();
    // Cancel asked for: FALSE keeps the sheet open.
    virtual BOOL OnQueryCancel();
    // A page never ends by itself: OK and Cancel are the sheet's.
    void OnOK() override {}
    void OnCancel() override {}

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    bool m_bFirstSetActive = true;

private:
    friend class CPropertySheet;
    std::string m_caption;
    bool m_captionSet = false;
    bool m_modified = false;
};

class WIN_API CPropertySheet : public CDialog {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    CPropertySheet();
    explicit CPropertySheet(std::string caption, CWnd* parent = nullptr, UINT selectPage = 0);
    ~CPropertySheet() override;

    // Pages are kept by pointer and shown in the order they are added.
    void AddPage(CPropertyPage* page);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int index) const;
    int GetPageIndex(const CPropertyPage* page) const;
    // The page shown (the one to be shown first before the run).
    int GetActiveIndex() const { return m_active; }
    CPropertyPage* GetActivePage() const { return GetPage(m_active); }
    // Shows a page, asking the shown one to let go first; FALSE when it keeps
    // the sheet or the index is no page's.
    BOOL SetActivePage(int index);
    BOOL SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }
    CTabCtrl* GetTabControl() const;
    void SetTitle(std::string title);
    std::string GetTitle() const { return m_title; }

    // A template of the sheet's size around its largest page, then the modal run.
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    // OK: the shown page lets go, every page made so far applies, the run ends.
    void OnOK() override;
    // Cancel: the shown page agrees, every page made so far is reset, the run ends.
    void OnCancel() override;
    // What the Apply button does unless a sheet handles ID_APPLY_NOW itself:
    // the shown page lets go, every page made so far applies, Apply is
    // disabled again. FALSE when a page refused.
    BOOL ApplyNow();

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Sends a page notification; its result.
    LRESULT Notify(CPropertyPage* page, UINT code);
    // Makes the page's window (once) and places it in the tab's display area.
    bool MakePage(CPropertyPage* page);
    void ShowPage(int index);
    // Every page made so far applies; the first that refuses is shown.
    bool ApplyPages();
    void UpdateApplyButton();

    std::vector<CPropertyPage*> m_pages;
    std::string m_title;
    int m_active = 0;
};
