/*
 * Runs the dialog for the shear design parameters: check type, cot theta and the wall of a
 * substitute hollow box, given as a divisor n of the reference size dm or as the thickness dm / n.
 * Leaving one of the two fields, or a click on the spin, recomputes the other through the member
 * values, which UpdateData carries to and from the controls. The last accepted divisor is kept as
 * the fallback for a refused one. The position's record is written only on OK, which also forms
 * the box's points, and on Cancel, which switches the box off.
 */
#include "rova/CRovaDlgSchubPara.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "helpers/FieldRange.h"
#include "grid/NumberField.h"
#include "lingora/lingora.h"
#include "rova/CRovaData.h"
#include "rovacalc/RovaShearBox.h"
#include "win/CComboBox.h"
#include "win/CSpinButtonCtrl.h"
#include "win/DialogBuilder.h"
#include "win/msgbox.h"

namespace {

// The German text itself is the key of the translation, so a changed wording here needs its entry
// changed too.
std::string T(std::string_view german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_rova", "CRovaDlgSchubPara", german);
}

// One decimal place only: 30 / 7 = 4.2857 becomes "4.3". The text therefore can't stand in for the
// exact thickness, which m_dWanddicke holds beside it.
std::string Format1(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1lf", v);
    return buf;
}

// The number as every number field reads it (a decimal comma allowed,
// "5abc" none); false, the value as it was, when the text is no number.
bool ReadDouble(const std::string& text, double& value) { return ReadTypedNumber(text, value); }

void RegisterTemplate() {
    if (win::FindDialogTemplate(CRovaDlgSchubPara::IDD)) return;
    using C = CRovaDlgSchubPara;
    // UDS_AUTOBUDDY makes the control just before the spin its buddy, so the divisor's edit field
    // must stay directly ahead of kSpin in this list.
    win::DialogBuilder::Modal("Schubbemessungsparameter", 190, 160)
        .Controls({
            win::LText("Bei der Schubdeckung wird nur von\nvertikalen Bügeln ausgegangen", IDC_STATIC, 7, 7, 176, 18),
            win::RText("Nachweistyp:", IDC_STATIC, 7, 32, 60, 8),
            win::ComboBox(C::kNachweistyp, 72, 30, 80, 40),
            win::GroupBox("Diagonalenneigung", IDC_STATIC, 7, 48, 176, 28),
            win::RText("cot theta", IDC_STATIC, 12, 60, 40, 8),
            win::EditText(C::kCotTheta, 56, 58, 40, 12),
            win::LText("(=0, wird berechnet)", IDC_STATIC, 100, 60, 80, 8),
            win::GroupBox("Wanddicke eines Ersatzhohlkastens", IDC_STATIC, 7, 80, 176, 44),
            win::RText("dm/", IDC_STATIC, 12, 94, 20, 8),
            win::EditText(C::kTeiler, 36, 92, 30, 12),
            win::Control("", C::kSpin, UPDOWN_CLASS, UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT,
                         66, 92, 10, 12),
            win::RText("teff", IDC_STATIC, 84, 94, 20, 8),
            win::EditText(C::kWanddicke, 108, 92, 40, 12),
            win::LText("cm", IDC_STATIC, 152, 94, 20, 8),
            win::DefPushButton("OK", IDOK, 40, 136, 50, 14),
            win::PushButton("Abbrechen", IDCANCEL, 100, 136, 50, 14),
        })
        .Register(CRovaDlgSchubPara::IDD);
}

// cot theta range of a code; false for the codes that are not checked.
bool ThetaRange(DesignCode code, double& low, double& high) {
    switch (code) {
        case DesignCode::Din1045_1: low = 0.58; high = 3.0; return true;  // DIN 1045-1 10.3.4 (3)
        case DesignCode::Ec2: low = 1.0; high = 2.5; return true;         // EC2 6.2.3 (2)
        case DesignCode::Sia262: low = 1.0; high = 2.1445; return true;   // SIA 262 4.3.3.3.2: 25 to 45 degrees
        case DesignCode::Ec2De: low = 1.0; high = 3.0; return true;       // EC2 NA (DE) 6.2.3 (2)
        // The bounds stay unset here; OnOK then accepts the entered cot theta as it is.
        default: return false;
    }
}

}  // namespace

IMPLEMENT_DYNAMIC(CRovaDlgSchubPara, CDialog)

CRovaDlgSchubPara::CRovaDlgSchubPara(CWnd* parent) : CDialog(IDD, parent) { RegisterTemplate(); }

CRovaDlgSchubPara::~CRovaDlgSchubPara() = default;

// Thickness and cot theta travel as text, so a half-typed or unreadable entry reaches the members
// unchanged and is judged later. The divisor is exchanged as an integer.
void CRovaDlgSchubPara::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, kTeiler, m_nTeiler);
    DDX_Text(dx, kWanddicke, m_strWanddicke);
    DDX_Text(dx, kCotTheta, m_strCotTheta);
    DDX_CBIndex(dx, kNachweistyp, m_nNachweistyp);
}

// 0 stands for "no reference size"; both conversions then leave their values alone instead of
// dividing.
double CRovaDlgSchubPara::ReferenceSize() const { return m_pData ? RovaShearReferenceSize(m_pData->rec.ein) : 0.0; }

BOOL CRovaDlgSchubPara::OnInitDialog() {
    CDialog::OnInitDialog();
    if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(kNachweistyp))) {
        list->ResetContent();
        // The record stores the list index (0 for "Balken", 1 for "Platte"), so the order of these
        // entries must not change.
        list->AddString("Balken");
        list->AddString("Platte");
    }
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_rova", "CRovaDlgSchubPara", m_hWnd);
    // A box already switched on shows its stored values as they are, without recomputing the wall
    // from the divisor.
    if (m_pData && m_pData->rec.ein.m_Schub) {
        m_nTeiler = m_pData->rec.ein.m_SchubDm;
        m_dWanddicke = m_pData->rec.ein.m_SchubTeff;
        m_dCotTheta = m_pData->rec.kept.m_SchubTheta;
        m_strWanddicke = Format1(m_dWanddicke);
        m_strCotTheta = Format1(m_dCotTheta);
        m_nNachweistyp = m_pData->rec.ein.m_SchubNachweisTyp;
    } else {
        m_nNachweistyp = 0;
        m_dCotTheta = 1.0;
        m_strCotTheta = "1.0";
        m_nTeiler = 6;
        m_dWanddicke = m_pData ? m_pData->rec.ein.m_SchubTeff : 0.0;
        m_strWanddicke = Format1(m_dWanddicke);
        if (m_pData && m_pData->rec.ein.m_Querschnitt == CRovaData::kKreisring &&
            m_pData->rec.ein.m_Liniendaten.size() >= 2) {
            // For a ring the start value is a quarter of the difference of its first two sizes: 60
            // and 40 give 5.0. Only the text is set, because ThicknessToDivisor reads the text.
            m_strWanddicke = Format1(
                (m_pData->rec.ein.m_Liniendaten[0].GetValue() - m_pData->rec.ein.m_Liniendaten[1].GetValue()) * 0.25);
            ThicknessToDivisor();
        }
        // Brings the wall in line with the divisor: dm 30 and divisor 6 give 5.0. Without a
        // reference size the thickness set above remains.
        DivisorToThickness();
    }
    m_nLastTeiler = m_nTeiler;
    UpdateData(FALSE);
    return TRUE;
}

// Changes members only; the caller shows them with UpdateData(FALSE).
void CRovaDlgSchubPara::DivisorToThickness() {
    const double dm = ReferenceSize();
    if (dm <= 0.0 || m_nTeiler <= 0) return;
    m_dWanddicke = dm / m_nTeiler;
    m_strWanddicke = Format1(m_dWanddicke);
}

// Takes the typed text as the wall and derives the divisor from it. Unreadable text changes
// nothing. An accepted wall stays as typed and is not rounded back to dm / n.
void CRovaDlgSchubPara::ThicknessToDivisor() {
    double t = m_dWanddicke;
    if (!ReadDouble(m_strWanddicke, t)) return;
    const double dm = ReferenceSize();
    if (dm <= 0.0) return;
    if (t <= 0.0) {
        // dm / 0 counts no divisor: the thickness that gave the last one stays.
        AfxMessageBox(T("Die Wanddicke muss größer als 0 sein."), MB_OK | MB_ICONWARNING);
        m_strWanddicke = Format1(m_dWanddicke);
        return;
    }
    m_dWanddicke = t;
    m_nTeiler = RovaShearDivisor(dm, t);
    m_nLastTeiler = m_nTeiler;
}

// A divisor of 0 or less is replaced by the last accepted one before the wall is computed, so the
// division always has a positive divisor.
void CRovaDlgSchubPara::OnDivisorKillFocus() {
    if (!UpdateData(TRUE)) return;
    if (m_nTeiler <= 0) {
        AfxMessageBox(T("Der Teiler muss größer als 0 sein."), MB_OK | MB_ICONWARNING);
        m_nTeiler = m_nLastTeiler;
    }
    m_nLastTeiler = m_nTeiler;
    DivisorToThickness();
    UpdateData(FALSE);
}

void CRovaDlgSchubPara::OnThicknessKillFocus() {
    if (!UpdateData(TRUE)) return;
    ThicknessToDivisor();
    UpdateData(FALSE);
}

// UDN_DELTAPOS arrives before the spin moves, so the new divisor is position plus delta: 6 and 1
// give 7. A step to 0 or below leaves divisor and wall as they were.
void CRovaDlgSchubPara::OnDivisorSpin(int position, int delta) {
    const int n = position + delta;
    if (n <= 0) return;
    m_nTeiler = n;
    m_nLastTeiler = n;
    DivisorToThickness();
    UpdateData(FALSE);
}

BOOL CRovaDlgSchubPara::PreTranslateMessage(MSG* msg) {
    // Enter acts as Tab: it moves the focus on, which triggers the field's recomputation, instead
    // of pressing the default button OK.
    if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) msg->wParam = VK_TAB;
    return CDialog::PreTranslateMessage(msg);
}

BOOL CRovaDlgSchubPara::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == EN_KILLFOCUS) {
        if (LOWORD(wParam) == kTeiler) {
            OnDivisorKillFocus();
            return TRUE;
        }
        if (LOWORD(wParam) == kWanddicke) {
            OnThicknessKillFocus();
            return TRUE;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CRovaDlgSchubPara::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
    if (hdr && hdr->idFrom == kSpin && hdr->code == UDN_DELTAPOS) {
        const auto* ud = reinterpret_cast<const NMUPDOWN*>(lParam);
        // 0 lets the control carry out the step; a nonzero result would stop it.
        if (result) *result = 0;
        OnDivisorSpin(ud->iPos, ud->iDelta);
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

void CRovaDlgSchubPara::OnOK() {
    if (!UpdateData(TRUE) || !m_pData) return;
    CRovaData& d = *m_pData;
    if (m_nTeiler <= 0) {
        AfxMessageBox(T("Der Teiler muss größer als 0 sein."), MB_OK | MB_ICONWARNING);
        m_nTeiler = m_nLastTeiler;
        UpdateData(FALSE);
        return;
    }
    double teff = d.rec.ein.m_SchubTeff, theta = d.rec.kept.m_SchubTheta;
    // Both numbers go into locals before the first write to the record, so a refused entry leaves
    // the record untouched and the dialog open.
    if (!ReadNumberField(*this, kWanddicke, T("Wanddicke teff"), teff) ||
        !ReadNumberField(*this, kCotTheta, T("Diagonalenneigung cot theta"), theta))
        return;
    d.rec.ein.m_Schub = 1;
    // SIA 262 4.3.6: the wall of the substitute box is at most d_m / 8: the
    // divisor becomes 8 and the wall follows it. The wall shown to one
    // place stands for the wall dm / n it shows (3.8 for 30 / 8 = 3.75).
    const double dm = ReferenceSize();
    const bool sia = IsSia262(d.rec.ein.m_Norm);
    // While the shown text is unedited, the exact wall counts: a 3.8 read back from the field
    // would exceed the limit 30 / 8 = 3.75 that it merely displays.
    if (sia && m_strWanddicke == Format1(m_dWanddicke)) teff = m_dWanddicke;
    if (RovaSiaWallTooThick(d.rec.ein, m_nTeiler, teff)) {
        AfxMessageBox(T("Wanddicke des Ersatzholkasten muss mind. dm/8 betragen.\n dm wird auf 8.0 gesetzt."), MB_OK);
        m_nTeiler = 8;
        // With dm 30 a wall of 5.0 becomes 3.75. Without a reference size there is nothing to
        // divide, and the entered wall is kept.
        if (dm > 0.0) {
            DivisorToThickness();
            teff = m_dWanddicke;
        }
    }
    d.rec.ein.m_SchubDm = m_nTeiler;
    d.rec.ein.m_SchubTeff = teff;
    d.rec.kept.m_SchubTheta = theta;
    double low = 0.0, high = 0.0;
    // A cot theta of 0 means "to be calculated" and skips the range check. Otherwise 2.8 is reset
    // to 1.0 under Ec2 (limit 2.5) but stays under Ec2De (limit 3.0); 1.0 lies within each range
    // of ThetaRange.
    if (std::fabs(theta) > 1e-6 && ThetaRange(d.Code(), low, high) && (theta < low || theta > high)) {
        AfxMessageBox(T("Druckfeldneigung nicht im zulässigen Bereich.\nDruckfeldneigung wird auf 1.0 gesetzt."), MB_OK);
        d.rec.kept.m_SchubTheta = 1.0;
    }
    d.rec.ein.m_SchubNachweisTyp = m_nNachweistyp;
    // A kind without reference sizes has no box.
    if (!RovaShearBoxPoints(d.rec.ein, teff, d.rec.ein.m_SchubPX, d.rec.ein.m_SchubPY) &&
        d.rec.ein.m_Querschnitt == CRovaData::kKreisring) {
        d.rec.ein.m_SchubPX.assign(20, 0.0);
        d.rec.ein.m_SchubPY.assign(20, 0.0);
        AfxMessageBox(T("Achtung:Ersatzhohlkasten innerhalb des Innendurchmessers!\nBitte Wanddicke reduzieren."), MB_OK);
        // Shows the values as adjusted above, such as a divisor set to 8, for the next attempt.
        UpdateData(FALSE);
        return;
    }
    // Must follow RovaShearBoxPoints, which fills the point lists whose length is counted here.
    d.rec.ein.m_nSchubPunkte = static_cast<int>(d.rec.ein.m_SchubPX.size());
    EndDialog(IDOK);
}

// Cancel does not return to the earlier parameters: it turns the box off, drops its points and
// resets divisor, wall and check type. The stored cot theta is left as it is.
void CRovaDlgSchubPara::OnCancel() {
    if (m_pData) {
        CRovaData& d = *m_pData;
        d.rec.ein.m_Schub = 0;
        d.rec.ein.m_SchubPX.clear();
        d.rec.ein.m_SchubPY.clear();
        d.rec.ein.m_nSchubPunkte = 0;
        d.rec.ein.m_SchubDm = IsSia262(d.Code()) ? 8 : 6;
        d.rec.ein.m_SchubTeff = 0.0;
        d.rec.ein.m_SchubNachweisTyp = 0;
    }
    CDialog::OnCancel();
}
