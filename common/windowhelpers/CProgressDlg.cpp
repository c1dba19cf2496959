/*
 * Shows a progress box that blocks its parent without a modal loop of its own. Create disables the
 * parent's top-level window, and the caller goes on working and reports through the position
 * methods, which pump messages so that the box repaints and its button reacts. Cancelling only
 * sets a flag, which the caller has to poll with CheckCancelButton; destroying the box enables the
 * parent again.
 */
#include "windowhelpers/CProgressDlg.h"

#include "helpers/SmallHelpers.h"
#include "lingora/lingora.h"

IMPLEMENT_DYNAMIC(CProgressDlg, CDialog)

namespace {

// The window that owns a box made for this parent: its top-level window.
CWnd* safeOwner(CWnd* parent) {
    CWnd* owner = parent;
    while (owner && (owner->GetStyle() & WS_CHILD) && owner->GetParent()) owner = owner->GetParent();
    return owner;
}

}  // namespace

CProgressDlg::CProgressDlg(UINT captionId) : m_nCaptionID(captionId ? captionId : kDefaultCaption) {}

// Covers a caller that never destroyed the box: the parent is enabled again here.
CProgressDlg::~CProgressDlg() {
    if (GetSafeHwnd()) DestroyWindow();
}

BOOL CProgressDlg::Create(CWnd* parent) {
    m_pParentWnd = safeOwner(parent);
    // A window that is already disabled is left alone, so that closing this box does not enable
    // what someone else disabled.
    if (m_pParentWnd && m_pParentWnd->IsWindowEnabled()) {
        m_pParentWnd->EnableWindow(FALSE);
        m_bParentDisabled = TRUE;
    }
    if (!CDialog::Create(IDD, parent)) {
        // Without this a failed creation would leave the parent locked.
        ReEnableParent();
        return FALSE;
    }
    return TRUE;
}

BOOL CProgressDlg::DestroyWindow() {
    // Must come first: if the owner were still disabled when the box goes, Windows could activate
    // another program's window.
    ReEnableParent();
    return CDialog::DestroyWindow();
}

void CProgressDlg::ReEnableParent() {
    // The parent may have been destroyed meanwhile; clearing the flag makes a second call
    // harmless.
    if (m_bParentDisabled && m_pParentWnd && IsWindow(m_pParentWnd->GetSafeHwnd())) m_pParentWnd->EnableWindow(TRUE);
    m_bParentDisabled = FALSE;
}

// The box's template (186 x 79 dialog units, "MS Sans Serif" 8): the status
// line at the top, the percentage above the bar, the button below.
int CProgressDlg::OnCreate(LPCREATESTRUCT) {
    MoveWindow(CRect(0, 0, 186, 79), FALSE);
    m_status.CreateWnd(this, kStatusId, CRect(7, 7, 179, 17), "", WS_CHILD | WS_VISIBLE);
    m_percent.CreateWnd(this, kPercentId, CRect(7, 21, 179, 31), " 0 %", WS_CHILD | WS_VISIBLE);
    m_Progress.Create(WS_CHILD | WS_VISIBLE, CRect(7, 34, 179, 46), this, kBarId);
    m_cancelButton.CreateWnd(this, IDCANCEL, CRect(68, 55, 118, 69), "Abbrechen", WS_CHILD | WS_VISIBLE);
    return 0;
}

BOOL CProgressDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_common", "ProgressDlg", GetSafeHwnd());
    // Applies the values stored so far, as the bar exists only since OnCreate. The limits are cut
    // to short and must fit 16 bits.
    m_Progress.SetRange(static_cast<short>(m_nLower), static_cast<short>(m_nUpper));
    m_Progress.SetStep(m_nStep);
    m_Progress.SetPos(m_nLower);
    // A caption id without a string gives an empty caption.
    const std::string caption = LoadResourceString(m_nCaptionID);
    SetWindowText(caption.empty() ? caption : LINGORA_Translate("QVI Eingabe", "kostra_i_common", "ProgressDlg", caption));
    return TRUE;
}

// The base class is not called, so the box stays open until its caller destroys it.
void CProgressDlg::OnCancel() { m_bCancel = TRUE; }

void CProgressDlg::SetRange(int lower, int upper) {
    m_nLower = lower;
    m_nUpper = upper;
    m_Progress.SetRange(static_cast<short>(lower), static_cast<short>(upper));
}

int CProgressDlg::SetStep(int step) {
    m_nStep = step;
    return m_Progress.SetStep(step);
}

int CProgressDlg::SetPos(int pos) {
    PumpMessages();
    const int previous = m_Progress.SetPos(pos);
    UpdatePercent(pos);
    return previous;
}

int CProgressDlg::OffsetPos(int delta) {
    PumpMessages();
    const int previous = m_Progress.OffsetPos(delta);
    // The bar returns its old position, so the new one is calculated.
    UpdatePercent(previous + delta);
    return previous;
}

int CProgressDlg::StepIt() {
    PumpMessages();
    const int previous = m_Progress.StepIt();
    UpdatePercent(previous + m_nStep);
    return previous;
}

void CProgressDlg::SetStatus(const std::string& text) {
    if (CWnd* status = GetDlgItem(kStatusId)) status->SetWindowText(text);
}

BOOL CProgressDlg::CheckCancelButton() {
    PumpMessages();
    const BOOL cancel = m_bCancel;
    // Cleared on reading, so one click is reported once.
    m_bCancel = FALSE;
    return cancel;
}

void CProgressDlg::PumpMessages() { win::PumpMessages(); }

void CProgressDlg::UpdatePercent(int newPos) {
    // An empty range has no share to show.
    const int span = m_nUpper - m_nLower;
    // With a range of 0 to 50, position 25 gives 50% and position 55 gives 110, shown as 10%;
    // exactly 100 is kept.
    int percent = span ? (newPos - m_nLower) * 100 / span : 0;
    if (percent != 100) percent %= 100;
    const std::string text = std::to_string(percent) + "%";
    CWnd* control = GetDlgItem(kPercentId);
    // Unchanged text is not set again, which saves repainting on small steps.
    if (control && control->GetWindowText() != text) control->SetWindowText(text);
}
