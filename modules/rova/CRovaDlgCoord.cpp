/*
 * Takes a typed x and y with a global or delta mode and passes them to the owning preview page.
 * OnInitDialog places the window from the registry and resets the fields, a click on the set
 * button checks both numbers and calls the owner, and DestroyWindow stores the position for the
 * next time. The window does no arithmetic with the mode; it just passes it on.
 */
#include "rova/CRovaDlgCoord.h"

#include <algorithm>
#include <cstdio>

#include "frame/CRegSettings.h"
#include "grid/NumberField.h"
#include "lingora/lingora.h"
#include "rova/CRovaPreviewDlg2D.h"
#include "win/DialogBuilder.h"
#include "win/msgbox.h"

namespace {

std::string T(std::string_view german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_rova", "CRovaDlgCoord", german);
}

void RegisterTemplate() {
    if (win::FindDialogTemplate(CRovaDlgCoord::IDD)) return;
    using C = CRovaDlgCoord;
    win::DialogBuilder::Modal("Koordinateneingabe", 128, 71)
        .Style(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT)
        .Controls({
            win::LText("x[m] = ", IDC_STATIC, 7, 9, 28, 8),
            win::EditText(C::kX, 38, 7, 50, 12),
            win::LText("y[m] = ", IDC_STATIC, 7, 25, 28, 8),
            win::EditText(C::kY, 38, 23, 50, 12),
            win::GroupBox("", IDC_STATIC, 7, 38, 81, 26),
            win::AutoRadioButton("Global", C::kGlobal, 12, 48, 36, 10, WS_GROUP | WS_TABSTOP),
            win::AutoRadioButton("Delta", C::kDelta, 50, 48, 34, 10),
            win::DefPushButton("Setzen", C::kSet, 93, 7, 30, 14),
        })
        .Register(CRovaDlgCoord::IDD);
}

}  // namespace

IMPLEMENT_DYNAMIC(CRovaDlgCoord, CDialog)

CRovaDlgCoord::CRovaDlgCoord() : CDialog(IDD) { RegisterTemplate(); }

CRovaDlgCoord::~CRovaDlgCoord() = default;

void CRovaDlgCoord::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, kX, m_strX);
    DDX_Text(dx, kY, m_strY);
    DDX_Radio(dx, kGlobal, m_nMode);
}

BOOL CRovaDlgCoord::OnInitDialog() {
    CDialog::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_rova", "CRovaDlgCoord", m_hWnd);
    // Without stored values the window opens at 0, 0, the default given to both reads.
    int x = 0, y = 0;
    g_RegSettings.GetRegInt(kRegKey, "winpos_x", x, 0);
    g_RegSettings.GetRegInt(kRegKey, "winpos_y", y, 0);
    // SWP_NOSIZE makes the call ignore the two zeros for width and height.
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    m_strX = "0.00";
    m_strY = "0.00";
    m_nMode = 0;
    UpdateData(FALSE);
    return TRUE;
}

// The rectangle has to be read before the base call, as the window handle is gone afterwards. The
// check of m_hWnd keeps a call without a window from storing a position.
BOOL CRovaDlgCoord::DestroyWindow() {
    if (m_hWnd) {
        CRect r;
        GetWindowRect(&r);
        g_RegSettings.SetRegInt(kRegKey, "winpos_x", r.left);
        g_RegSettings.SetRegInt(kRegKey, "winpos_y", r.top);
    }
    return CDialog::DestroyWindow();
}

BOOL CRovaDlgCoord::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
            case kGlobal:
                // UpdateData(TRUE) then reads the mode from the buttons as well, along with both
                // texts.
                m_nMode = 0;
                UpdateData(TRUE);
                return TRUE;
            case kDelta:
                m_nMode = 1;
                UpdateData(TRUE);
                return TRUE;
            case kSet: OnSet(); return TRUE;
            default: break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CRovaDlgCoord::OnSet() {
    if (!m_pOwner) return;
    // Brings m_nMode in line with the radio buttons; the numbers are read from the fields
    // themselves below.
    UpdateData(TRUE);
    // Read as every number field reads them ("5abc" is no 5), each refused by its field.
    double x = 0.0, y = 0.0;
    // The test stops at the first refusal: with a bad x the y field is not read, and the owner is
    // not called.
    if (!ReadNumberField(*this, kX, "x", x) || !ReadNumberField(*this, kY, "y", y)) return;
    m_pOwner->OnCoordinateSet(x, y, 0, m_nMode);
}
