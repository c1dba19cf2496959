/*
 * Edits the switches for the design situations to combine, plus the one for manual changes to the
 * collectives. The values travel from the data through CopyFrom into the members, through the
 * exchange into the boxes, and after OK back the same way to CopyTo. The boxes are independent of
 * one another, so no click needs a handler.
 */
#include "rova/CRovaDlgEinwirkung.h"

#include "lingora/lingora.h"
#include "rova/CRovaData.h"
#include "win/CButton.h"
#include "win/DialogBuilder.h"

namespace {

// The constructor calls this each time; a template already registered under the id is kept.
void RegisterTemplate() {
    if (win::FindDialogTemplate(CRovaDlgEinwirkung::IDD)) return;
    using C = CRovaDlgEinwirkung;
    win::DialogBuilder::Modal("Einwirkungskombinationen", 220, 150)
        .Controls({
            win::GroupBox("Einwirkungskombinationen für folgende Nachweise bilden", IDC_STATIC, 7, 7, 206, 98),
            win::AutoCheckBox("Tragsicherheit ständig/vorübergehend ", C::kTragSV, 14, 20, 190, 10),
            win::AutoCheckBox("Tragsicherheit außergewöhnlich", C::kTragA, 14, 34, 190, 10),
            win::AutoCheckBox("Gebrauchstauglichkeit quasi ständig", C::kStaendig, 14, 48, 190, 10),
            win::AutoCheckBox("Gebrauchstauglichkeit häufig", C::kHaeufig, 14, 62, 190, 10),
            win::AutoCheckBox("Gebrauchstauglichkeit nicht häufig", C::kNichtHaeufig, 14, 76, 190, 10),
            win::AutoCheckBox("Gebrauchstauglichkeit selten", C::kSelten, 14, 90, 190, 10),
            win::AutoCheckBox("Lastkollektive manuell ändern", C::kManuell, 14, 112, 190, 10),
            win::DefPushButton("OK", IDOK, 50, 130, 55, 14),
            win::PushButton("Abbrechen", IDCANCEL, 115, 130, 55, 14),
        })
        .Register(CRovaDlgEinwirkung::IDD);
}

}  // namespace

IMPLEMENT_DYNAMIC(CRovaDlgEinwirkung, CDialog)

CRovaDlgEinwirkung::CRovaDlgEinwirkung(CWnd* parent) : CDialog(IDD, parent) { RegisterTemplate(); }

CRovaDlgEinwirkung::~CRovaDlgEinwirkung() = default;

// One table serves both directions: each line ties a box to its member, and a switch missing here
// would keep the value from CopyFrom whatever the user ticks.
void CRovaDlgEinwirkung::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, kHaeufig, m_haeufig);
    DDX_Check(dx, kNichtHaeufig, m_nichthaeufig);
    DDX_Check(dx, kStaendig, m_staendig);
    DDX_Check(dx, kSelten, m_selten);
    DDX_Check(dx, kTragA, m_TragA);
    DDX_Check(dx, kTragSV, m_TragSV);
    DDX_Check(dx, kManuell, m_LKManuell);
}

BOOL CRovaDlgEinwirkung::OnInitDialog() {
    CDialog::OnInitDialog();
    // The lookup uses the common module and a name without the leading C, unlike the other dialogs
    // of this module. These strings select the translations, so they must not be aligned with the
    // class name alone.
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_common", "RovaDlgEinwirkung", m_hWnd);
    UpdateData(FALSE);
    return TRUE;
}

void CRovaDlgEinwirkung::OnOK() {
    // The boxes must be read before the dialog ends, because CopyTo later takes the members and
    // not the controls.
    UpdateData(TRUE);
    EndDialog(IDOK);
}

// Leaves without reading the boxes, so the members still hold what CopyFrom put there.
void CRovaDlgEinwirkung::OnCancel() { EndDialog(IDCANCEL); }

void CRovaDlgEinwirkung::CopyFrom(const CRovaData& d) {
    m_TragSV = d.rec.ein.m_TragSV;
    m_TragA = d.rec.ein.m_TragA;
    m_staendig = d.rec.ein.m_staendig;
    m_haeufig = d.rec.ein.m_haeufig;
    m_nichthaeufig = d.rec.ein.m_nichthaeufig;
    m_selten = d.rec.ein.m_selten;
    // The manual switch lives in rec.kept, the six situations in rec.ein; CopyTo has to write to
    // the same two places.
    m_LKManuell = d.rec.kept.m_LKManuell;
}

void CRovaDlgEinwirkung::CopyTo(CRovaData& d) const {
    d.rec.ein.m_TragSV = m_TragSV;
    d.rec.ein.m_TragA = m_TragA;
    d.rec.ein.m_staendig = m_staendig;
    d.rec.ein.m_haeufig = m_haeufig;
    d.rec.ein.m_nichthaeufig = m_nichthaeufig;
    d.rec.ein.m_selten = m_selten;
    d.rec.kept.m_LKManuell = m_LKManuell;
}
