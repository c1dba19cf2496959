// Property sheets and their pages.
#include <algorithm>

#include "win/CPropertySheet.h"
#include "win/WindowState.h"

namespace {

// The sheet's own texts, as the German system shows them.
constexpr const char* kOkText = "OK";
constexpr const char* kCancelText = "Abbrechen";
constexpr const char* kApplyText = "Übernehmen";

// Layout of a sheet in dialog units: the margin round the tab row, the room
// the tab row's header and frame take round a page, and the buttons below.
constexpr int kMargin = 7;
constexpr int kTabExtraWidth = 6;
constexpr int kTabExtraHeight = 18;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kButtonGap = 4;

// A page's template as a child of its sheet.
win::DialogTemplate PageTemplate(const win::DialogTemplate* found) {
    win::DialogTemplate t = found ? *found : win::DialogTemplate();
    // WS_VISIBLE is taken away so that a page is created hidden; ShowPage shows it once the page
    // has agreed to become active.
    t.style = (t.style & ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | WS_VISIBLE)) | WS_CHILD |
              DS_CONTROL;
    t.x = t.y = 0;
    return t;
}

}  // namespace

// Pages.

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage(UINT templateId) : CDialog(templateId) {}

CPropertyPage::~CPropertyPage() = default;

std::string CPropertyPage::GetCaption() const {
    // The flag decides, not the text, so a caption set to an empty string still replaces the
    // template's.
    if (m_captionSet) return m_caption;
    const win::DialogTemplate* t = win::FindDialogTemplate(GetTemplateId());
    return t ? t->caption : std::string();
}

void CPropertyPage::SetCaption(std::string caption) {
    m_caption = std::move(caption);
    m_captionSet = true;
}

// The sheet is told by message and finds the page by its window handle. Without a window only the
// page's own flag changes, and DoModal clears that flag when the sheet opens.
void CPropertyPage::SetModified(BOOL changed) {
    m_modified = changed != 0;
    if (CWnd* sheet = m_hWnd ? GetParent() : nullptr)
        sheet->SendMessage(changed ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

BOOL CPropertyPage::OnSetActive() {
    // The first activation only uses up the flag; each later one copies the members into the
    // controls again, so that changes made elsewhere show up.
    if (m_bFirstSetActive)
        m_bFirstSetActive = false;
    else
        UpdateData(FALSE);
    return TRUE;
}

// Moves the controls into the members; when that fails, the page stays the active one.
BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

BOOL CPropertyPage::OnApply() {
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset() { OnCancel(); }

BOOL CPropertyPage::OnQueryCancel() { return TRUE; }

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
    // Only notifications sent by the sheet itself are page events; those of the page's own
    // controls go on to CDialog.
    if (hdr && m_hWnd && hdr->hwndFrom == ::GetParent(m_hWnd)) {
        switch (hdr->code) {
            case PSN_SETACTIVE: *result = OnSetActive() ? 0 : -1; return TRUE;
            // The result is turned round: the method returns TRUE to agree, while a nonzero result
            // tells the sheet that the page refuses. PSN_QUERYCANCEL works the same way.
            case PSN_KILLACTIVE: *result = OnKillActive() ? FALSE : TRUE; return TRUE;
            case PSN_APPLY: *result = OnApply() ? PSNRET_NOERROR : PSNRET_INVALID; return TRUE;
            case PSN_RESET: OnReset(); *result = 0; return TRUE;
            case PSN_QUERYCANCEL: *result = OnQueryCancel() ? FALSE : TRUE; return TRUE;
            default: break;
        }
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

// The sheet.

IMPLEMENT_DYNAMIC(CPropertySheet, CDialog)

CPropertySheet::CPropertySheet() = default;

CPropertySheet::CPropertySheet(std::string caption, CWnd* parent, UINT selectPage)
    : CDialog(0, parent), m_title(std::move(caption)), m_active(static_cast<int>(selectPage)) {}

CPropertySheet::~CPropertySheet() = default;

// Null and a page already in the sheet are ignored. The sheet stores only the pointer and does not
// delete the page, which must outlive it.
void CPropertySheet::AddPage(CPropertyPage* page) {
    if (!page || GetPageIndex(page) >= 0) return;
    m_pages.push_back(page);
    if (m_hWnd) {
        // The page is already counted here, so its tab index is the count less one.
        if (CTabCtrl* tab = GetTabControl()) tab->InsertItem(GetPageCount() - 1, page->GetCaption().c_str());
    }
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<std::size_t>(index)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const {
    const auto it = std::find(m_pages.begin(), m_pages.end(), page);
    return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

CTabCtrl* CPropertySheet::GetTabControl() const {
    return m_hWnd ? static_cast<CTabCtrl*>(GetDlgItem(static_cast<int>(AFX_IDC_TAB_CONTROL))) : nullptr;
}

void CPropertySheet::SetTitle(std::string title) {
    m_title = std::move(title);
    if (m_hWnd) SetWindowText(m_title);
}

// Builds the sheet's template from its pages, in dialog units, and runs it. A sheet that is
// already open returns -1.
INT_PTR CPropertySheet::DoModal() {
    if (m_hWnd) return -1;
    // The sheet takes the font of its first page, so that the pages' sizes
    // are in its own dialog units.
    win::DialogTemplate t;
    t.caption = m_title;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER;
    int pageWidth = 0, pageHeight = 0;
    bool fontTaken = false;
    for (const CPropertyPage* page : m_pages) {
        const win::DialogTemplate* p = win::FindDialogTemplate(page->GetTemplateId());
        if (!p) continue;
        if (!fontTaken) {
            t.fontFace = p->fontFace;
            t.fontPointSize = p->fontPointSize;
            fontTaken = true;
        }
        // The sheet is sized for the widest and the tallest page, which may be two different ones.
        pageWidth = std::max(pageWidth, p->cx);
        pageHeight = std::max(pageHeight, p->cy);
    }
    // At least 162 wide, so that three buttons with their gaps fit. A largest page of 200 by 100
    // gives a tab control of 206 by 118, buttons at 132 from the top and a sheet of 220 by 153,
    // with OK at 55, Cancel at 109 and Apply at 163.
    const int tabWidth = std::max(pageWidth + kTabExtraWidth, 3 * (kButtonWidth + kButtonGap));
    const int tabHeight = pageHeight + kTabExtraHeight;
    const int buttonsTop = kMargin + tabHeight + kMargin;
    t.cx = tabWidth + 2 * kMargin;
    t.cy = buttonsTop + kButtonHeight + kMargin;
    const int applyLeft = kMargin + tabWidth - kButtonWidth;
    t.items = {
        win::Control("", static_cast<int>(AFX_IDC_TAB_CONTROL), WC_TABCONTROL, WS_TABSTOP, kMargin, kMargin, tabWidth,
                     tabHeight),
        win::DefPushButton(kOkText, IDOK, applyLeft - 2 * (kButtonWidth + kButtonGap), buttonsTop, kButtonWidth,
                           kButtonHeight),
        win::PushButton(kCancelText, IDCANCEL, applyLeft - (kButtonWidth + kButtonGap), buttonsTop, kButtonWidth,
                        kButtonHeight),
        win::PushButton(kApplyText, static_cast<int>(ID_APPLY_NOW), applyLeft, buttonsTop, kButtonWidth,
                        kButtonHeight, WS_TABSTOP | WS_DISABLED),
    };
    for (CPropertyPage* page : m_pages) page->m_modified = false;
    InitModalIndirect(t);
    return CDialog::DoModal();
}

BOOL CPropertySheet::OnInitDialog() {
    CDialog::OnInitDialog();
    if (CTabCtrl* tab = GetTabControl())
        for (int i = 0; i < GetPageCount(); ++i) tab->InsertItem(i, m_pages[static_cast<std::size_t>(i)]->GetCaption().c_str());
    // A start page out of range falls back to the first one.
    const int first = m_active >= 0 && m_active < GetPageCount() ? m_active : 0;
    // No page is active yet, so ShowPage has none to hide; should the page refuse, the sheet is
    // left without an active page.
    m_active = -1;
    ShowPage(first);
    return TRUE;
}

// A page gets its window only when it is first to be shown. Until then it takes no part in
// applying, cancelling or resetting.
bool CPropertySheet::MakePage(CPropertyPage* page) {
    if (page->m_hWnd) return true;
    const win::DialogTemplate t = PageTemplate(win::FindDialogTemplate(page->GetTemplateId()));
    if (!page->CreateIndirect(t, this)) return false;
    CTabCtrl* tab = GetTabControl();
    if (tab) {
        CRect area;
        tab->GetWindowRect(&area);
        // The tab control's place goes from screen to sheet coordinates, and AdjustRect then cuts
        // it down to the room inside the tabs.
        ScreenToClient(&area);
        tab->AdjustRect(FALSE, &area);
        // Above the tab row, which would paint over it otherwise.
        ::SetWindowPos(page->m_hWnd, HWND_TOP, area.left, area.top, area.Width(), area.Height(), SWP_NOACTIVATE);
    }
    return page->m_hWnd != nullptr;
}

// The page is created and asked before anything visible changes, so a refusal leaves the old page,
// m_active and the tab as they were.
void CPropertySheet::ShowPage(int index) {
    CPropertyPage* page = GetPage(index);
    if (!page || !MakePage(page)) return;
    if (Notify(page, PSN_SETACTIVE) == -1) return;  // the page would not be shown
    if (CPropertyPage* old = GetPage(m_active); old && old != page && old->m_hWnd) old->ShowWindow(SW_HIDE);
    m_active = index;
    if (CTabCtrl* tab = GetTabControl()) tab->SetCurSel(index);
    page->ShowWindow(SW_SHOW);
}

BOOL CPropertySheet::SetActivePage(int index) {
    if (!GetPage(index)) return FALSE;
    if (!m_hWnd) {
        // Only remembered until the sheet opens; OnInitDialog then shows that page.
        m_active = index;
        return TRUE;
    }
    if (index == m_active) return TRUE;
    // The page on show must let go first; a nonzero answer keeps it and the new page is not even
    // asked.
    if (CPropertyPage* shown = GetActivePage(); shown && shown->m_hWnd && Notify(shown, PSN_KILLACTIVE)) return FALSE;
    ShowPage(index);
    // ShowPage reports nothing, so m_active tells whether the new page accepted.
    return m_active == index ? TRUE : FALSE;
}

LRESULT CPropertySheet::Notify(CPropertyPage* page, UINT code) {
    // A page without a window answers 0, which the callers read as consent.
    if (!page || !page->m_hWnd) return 0;
    PSHNOTIFY n;
    n.hdr.hwndFrom = m_hWnd;
    n.hdr.idFrom = 0;
    n.hdr.code = code;
    return page->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&n));
}

// Asks the created pages in order and stops at the first that refuses, bringing it to the front.
// Pages before it have already applied by then; the modified flags are cleared only when every
// page agreed.
bool CPropertySheet::ApplyPages() {
    for (int i = 0; i < GetPageCount(); ++i) {
        CPropertyPage* page = m_pages[static_cast<std::size_t>(i)];
        if (!page->m_hWnd) continue;
        if (Notify(page, PSN_APPLY) != PSNRET_NOERROR) {
            if (i != m_active) ShowPage(i);
            return false;
        }
    }
    for (CPropertyPage* page : m_pages) page->m_modified = false;
    UpdateApplyButton();
    return true;
}

BOOL CPropertySheet::ApplyNow() {
    // The page on show hands over its data first, so that the pages apply current values.
    if (CPropertyPage* shown = GetActivePage(); shown && Notify(shown, PSN_KILLACTIVE)) return FALSE;
    return ApplyPages() ? TRUE : FALSE;
}

void CPropertySheet::OnOK() {
    if (!ApplyNow()) return;
    EndDialog(IDOK);
}

void CPropertySheet::OnCancel() {
    // Only the page on show may veto the cancel; after that every created page is told to reset.
    if (CPropertyPage* shown = GetActivePage(); shown && Notify(shown, PSN_QUERYCANCEL)) return;
    for (CPropertyPage* page : m_pages)
        if (page->m_hWnd) Notify(page, PSN_RESET);
    EndDialog(IDCANCEL);
}

void CPropertySheet::UpdateApplyButton() {
    const bool any = std::any_of(m_pages.begin(), m_pages.end(), [](const CPropertyPage* p) { return p->m_modified; });
    if (CWnd* apply = m_hWnd ? GetDlgItem(static_cast<int>(ID_APPLY_NOW)) : nullptr) apply->EnableWindow(any);
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == ID_APPLY_NOW && HIWORD(wParam) == BN_CLICKED) {
        ApplyNow();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
    if (hdr && hdr->idFrom == AFX_IDC_TAB_CONTROL) {
        // Sent before the tab changes; TRUE keeps the control on its present tab.
        if (hdr->code == TCN_SELCHANGING) {
            CPropertyPage* shown = GetActivePage();
            *result = shown && Notify(shown, PSN_KILLACTIVE) ? TRUE : FALSE;
            return TRUE;
        }
        // Sent after the control has moved to the new tab, so the page has to follow it or the tab
        // must go back.
        if (hdr->code == TCN_SELCHANGE) {
            const int chosen = GetTabControl()->GetCurSel();
            ShowPage(chosen);
            // A page that refused to be shown leaves the tab on the page that is.
            if (m_active != chosen) GetTabControl()->SetCurSel(m_active);
            *result = 0;
            return TRUE;
        }
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

LRESULT CPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case PSM_CHANGED:
        case PSM_UNCHANGED:
            // wParam carries the page's window handle, as CPropertyPage::SetModified sends it; the
            // Apply button then follows the flags of all pages.
            for (CPropertyPage* page : m_pages)
                if (page->m_hWnd == reinterpret_cast<HWND>(wParam)) page->m_modified = message == PSM_CHANGED;
            UpdateApplyButton();
            return 0;
        case PSM_SETCURSEL: return SetActivePage(static_cast<int>(wParam));
        case PSM_APPLY: return ApplyNow();
        default: return CDialog::WindowProc(message, wParam, lParam);
    }
}
