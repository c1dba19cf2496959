/*
 * Runs the page on which a column case, stud rails and spans are entered, and keeps it in step
 * with the calculation record that it shares with its four grids. A click or edit arrives in
 * OnCommand, is carried into the record by ExchangeAll(TRUE), and for a case or span change is
 * shown again by ExchangeAll(FALSE). Loading also corrects the record: wall cases that the code
 * does not know, and spans not yet given, are replaced there. SetData must have supplied the data
 * before an exchange has any effect on the record. The load increase factors come from a table by
 * case and code, and are written after a question to the user.
 */
#include "pexa/CPexaSysDlg.h"

#include <algorithm>
#include <cmath>

#include "helpers/TypedNumber.h"
#include "lingora/lingora.h"
#include "pexa/CPexaData.h"
#include "pexacalc/PexaFields.h"
#include "system/FormatText.h"
#include "win/CComboBox.h"
#include "win/DialogBuilder.h"
#include "win/msgbox.h"

IMPLEMENT_DYNAMIC(CPexaSysDlg, CDialog)

const char* const CPexaSysDlg::kPatterns[27] = {"A8",  "A12", "A16", "A20", "B10", "B14", "B18", "C6",  "C8",
                                                "C10", "C12", "C14", "C16", "D5",  "D6",  "D7",  "D8",  "E5",
                                                "E6",  "E7",  "E8",  "F3",  "F4",  "F5",  "G3",  "G4",  "G5"};

namespace {

constexpr const char* kContext = "CPexaSysDlg";

std::string translate(const char* german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_pexa", kContext, german);
}

// The index is the case number that `Fall` stores and the offset of the radio button from kFallId,
// so the order is fixed: entry 7, "Wandecke", is button 26020, the kWandeckeId that UpdatePage
// hides.
const char* const kFallTexts[9] = {"Rechteck-Innenstütze", "Rechteck-Randstütze Rand || d",
                                   "Rechteck-Randstütze Rand || b", "Rechteck-Eckstütze", "Kreis-Innenstütze",
                                   "Kreis-Randstütze", "Kreis-Eckstütze", "Wandecke", "Wandende"};

void registerTemplate() {
    // Each construction of the page comes through here; a template already registered is kept.
    if (win::FindDialogTemplate(CPexaSysDlg::IDD)) return;
    using P = CPexaSysDlg;
    std::vector<win::DialogItem> cases;
    // WS_GROUP on the first button alone, and again on the group box that follows the buttons,
    // makes the nine one radio group. DDX_Radio depends on this to turn them into a number from 0
    // to 8.
    for (int k = 0; k < 9; ++k)
        cases.push_back(win::AutoRadioButton(kFallTexts[k], P::kFallId + k, 13, 19 + 13 * k, 120, 10,
                                             k == 0 ? WS_GROUP | WS_TABSTOP : 0));
    win::DialogBuilder::Page(420, 260)
        .Controls({win::GroupBox("Bemessungsmodell", IDC_STATIC, 7, 7, 130, 134, WS_GROUP)})
        .Controls(std::move(cases))
        .Controls({
            win::GroupBox("Dübelauswahl und Anordnung", P::kDuebelGroupId, 7, 145, 130, 48, WS_GROUP),
            win::LText("Durchmesser:", P::kDurchmesserLabelId, 13, 159, 50, 10),
            win::ComboBox(P::kDurchmesserId, 65, 157, 65, 80),
            win::LText("Typ:", P::kTypLabelId, 13, 175, 50, 10),
            win::ComboBox(P::kTypId, 65, 173, 65, 80),
            win::Hidden(win::LText("Bodenspannung (kN/m²):", P::kPressungLabelId, 13, 199, 80, 10)),
            win::Hidden(win::EditText(P::kPressungId, 95, 197, 40, 12)),
            win::GroupBox("Stützweiten", P::kSpanGroupId, 7, 212, 130, 42, WS_GROUP),
            win::LText("lx [m]:", P::kLxLabelId, 13, 225, 40, 10),
            win::EditText(P::kLxId, 65, 223, 65, 12),
            win::LText("ly [m]:", P::kLyLabelId, 13, 240, 40, 10),
            win::EditText(P::kLyId, 65, 238, 65, 12),
            win::Control("System", P::kSysGridId, "MFCGridCtrl", WS_TABSTOP | WS_GROUP, 145, 17, 130, 124),
            win::Control("Kopf", P::kKopfGridId, "MFCGridCtrl", WS_TABSTOP, 283, 17, 130, 80),
            win::Control("Material", P::kMateGridId, "MFCGridCtrl", WS_TABSTOP, 283, 115, 130, 50),
            win::Control("Loch", P::kLochGridId, "MFCGridCtrl", WS_TABSTOP, 145, 183, 268, 70),
        })
        .Register(P::IDD);
}

// Null when the control is missing or is no combo box, so callers test the result before using it.
CComboBox* combo(CWnd& page, int id) { return dynamic_cast<CComboBox*>(page.GetDlgItem(id)); }

// The load increase [%] by column case and code; 0 without a case.
double loadIncrease(int fall, DesignCode norm) {
    int column = -1;  // DIN 1045-1; EC2, SIA 262 and the French and British annexes; the German annex
    if (norm == kPexaDin1045_1)
        column = 0;
    else if (norm == kPexaEc2 || norm == kPexaSia262 || norm == kPexaEc2F || norm == kPexaEc2Gb)
        column = 1;
    else if (norm == kPexaEc2De)
        column = 2;
    // A code outside the three columns gives 0 for all cases, and kInner is never indexed with -1.
    if (column < 0) return 0.0;
    // Inner columns alone depend on the code: with the German annex (column 2) they get 10 %, with
    // DIN 1045-1 5 %. Edge, corner and wall cases have one value for all three columns.
    static const double kInner[3] = {5, 15, 10};
    switch (fall) {
        case kFallRechteckInnen:
        case kFallKreisInnen: return kInner[column];
        case kFallRechteckRandD:
        case kFallRechteckRandB:
        case kFallKreisRand: return 40.0;
        case kFallRechteckEcke:
        case kFallKreisEcke: return 50.0;
        case kFallWandecke: return 20.0;
        case kFallWandende: return 35.0;
        default: return 0.0;
    }
}

}  // namespace

CPexaSysDlg::CPexaSysDlg(CWnd* parent) : CDialog(IDD, parent) { registerTemplate(); }

// The grids get the same pointer as the page. Each grid's InitGrid ends with an exchange that does
// nothing without data, so call this before the dialog is initialised if the grids are to be
// filled from the start.
void CPexaSysDlg::SetData(CPexaData* data) {
    m_pData = data;
    m_sysGrid.m_pData = data;
    m_mateGrid.m_pData = data;
    m_kopfGrid.m_pData = data;
    m_lochGrid.m_pData = data;
}

BOOL CPexaSysDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_pexa", kContext, m_hWnd);
    // The grids are initialised after the base class call, because the data exchange it runs is
    // what attaches the grid objects to their windows.
    m_sysGrid.InitGrid();
    m_mateGrid.InitGrid();
    m_kopfGrid.InitGrid();
    m_lochGrid.InitGrid();
    return TRUE;
}

void CPexaSysDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kSysGridId, m_sysGrid);
    DDX_Control(dx, kMateGridId, m_mateGrid);
    DDX_Control(dx, kKopfGridId, m_kopfGrid);
    DDX_Control(dx, kLochGridId, m_lochGrid);
    DDX_Radio(dx, kFallId, m_fall);
    // The spans travel as text, not as numbers, so that OnSpanEdited can judge what was typed and
    // refuse it with its own message.
    DDX_Text(dx, kLxId, m_lx);
    DDX_Text(dx, kLyId, m_ly);
}

void CPexaSysDlg::ShowItem(int id, bool visible) {
    if (CWnd* c = GetDlgItem(id)) c->ShowWindow(visible ? SW_SHOW : SW_HIDE);
}

void CPexaSysDlg::PatternRange(int fall, double dicke, double breite, int& first, int& last) {
    switch (fall) {
        case kFallRechteckInnen:
            // Tested both ways, so it does not matter which side is the longer: 30 by 50 is
            // elongated since 50 > 45, while 30 by 45 is exactly at the limit and still takes the
            // "A" patterns.
            if (breite > 1.5 * dicke || dicke > 1.5 * breite) {
                first = 4, last = 6;  // "B10" to "B18": an elongated column
            } else {
                first = 0, last = 3;  // "A8" to "A20"
            }
            return;
        case kFallRechteckRandD:
        case kFallRechteckRandB:
        case kFallWandende: first = 13, last = 16; return;  // "D5" to "D8"
        case kFallRechteckEcke:
        case kFallWandecke: first = 21, last = 23; return;  // "F3" to "F5"
        case kFallKreisInnen: first = 7, last = 12; return;  // "C6" to "C16"
        case kFallKreisRand: first = 17, last = 20; return;  // "E5" to "E8"
        case kFallKreisEcke: first = 24, last = 26; return;  // "G3" to "G5"
        // An empty range: the filling loop from first to last then adds no pattern.
        default: first = 0, last = -1; return;
    }
}

// `Bdur` and `Bolbild` are positions in the lists, not sizes or names. `Bolbild` counts from the
// start of the case's range: 2 means "D7" (13 + 2 = 15) for an edge column but "A16" for a compact
// inner one. It can therefore be read only together with the case and the column's proportions.
void CPexaSysDlg::FillStudCombos() {
    if (!m_pData) return;
    PexaCalcRecord& r = *m_pData->m_pRecord;
    CComboBox* durchmesser = combo(*this, kDurchmesserId);
    CComboBox* typ = combo(*this, kTypId);
    if (!durchmesser || !typ) return;
    durchmesser->ResetContent();
    for (const char* d : {"10", "12", "14", "16", "20", "25"}) durchmesser->AddString(d);
    durchmesser->SetCurSel(r.ein.Bdur);
    int first = 0, last = -1;
    PatternRange(r.ein.Fall, r.ein.Dicke.GetValue(), r.ein.Breite.GetValue(), first, last);
    // Edge and corner columns take no strengthened head.
    if (r.ein.Fall == kFallRechteckRandD || r.ein.Fall == kFallRechteckRandB || r.ein.Fall == kFallRechteckEcke ||
        r.ein.Fall == kFallKreisRand || r.ein.Fall == kFallKreisEcke)
        r.ein.Verstaerkung = 0;
    typ->ResetContent();
    for (int i = first; i <= last; ++i) typ->AddString(kPatterns[i]);
    typ->SetCurSel(r.ein.Bolbild);
}

// Works between the record and the page's members, apart from the stud combos, which it reads and
// fills directly. On saving, UpdateData must have run before it; on loading, it must follow.
// ExchangeAll keeps this order.
void CPexaSysDlg::UpdatePage(BOOL save) {
    if (!m_pData) return;
    PexaCalcRecord& r = *m_pData->m_pRecord;
    if (save) {
        // -1 means that no radio button is chosen; the record then keeps its case.
        if (m_fall >= 0) r.ein.Fall = m_fall;
        // The stud combos are shown for kind 3 only, so for other kinds their selection must not
        // reach the record. A combo without a selection returns -1, which is stored as 0.
        if (r.ein.IbTyp == 3) {
            if (CComboBox* d = combo(*this, kDurchmesserId)) r.ein.Bdur = std::max(d->GetCurSel(), 0);
            if (CComboBox* t = combo(*this, kTypId)) r.ein.Bolbild = std::max(t->GetCurSel(), 0);
        }
    } else {
        // EC2 and SIA 262 know no wall cases.
        const bool noWalls = r.ein.Norm == kPexaEc2 || r.ein.Norm == kPexaSia262;
        // Changes the record itself, and before m_fall is taken from it, so that the radio button
        // and the grids filled afterwards agree on the inner column.
        if (noWalls && (r.ein.Fall == kFallWandecke || r.ein.Fall == kFallWandende)) r.ein.Fall = kFallRechteckInnen;
        m_fall = r.ein.Fall;
        const bool studs = r.ein.IbTyp == 3;
        for (int id : {kDuebelGroupId, kDurchmesserLabelId, kDurchmesserId, kTypLabelId, kTypId}) ShowItem(id, studs);
        if (studs) FillStudCombos();
        const bool base = m_pData->m_Typ == 1;
        // A base slab under EC2 or its German annex asks for foundation sizes. SIA 262 asks for
        // spans with either slab type; the remaining codes hide the group.
        const bool fundament = (r.ein.Norm == kPexaEc2 || r.ein.Norm == kPexaEc2De) && base;
        const bool spans = fundament || r.ein.Norm == kPexaSia262;
        for (int id : {kSpanGroupId, kLxLabelId, kLxId, kLyLabelId, kLyId}) ShowItem(id, spans);
        if (spans) {
            if (CWnd* g = GetDlgItem(kSpanGroupId))
                g->SetWindowText(translate(fundament ? "Fundamentabmessungen" : "Stützweiten").c_str());
            for (CDouble PexaEingabe::*field : {&PexaEingabe::Lx, &PexaEingabe::Ly}) {
                CDouble& v = r.ein.*field;
                std::string& text = field == &PexaEingabe::Lx ? m_lx : m_ly;
                // Below 0.001 a span counts as not given, and 6 m goes into both the text and the
                // record, so that what is shown is also what is stored. A stored 0 thus comes back
                // as "6.00". This happens only while the group is shown.
                if (std::fabs(v.GetValue()) < 0.001) {
                    text = "6.00";
                    v = 6.0;
                } else {
                    const FieldRange* declared = PexaEingabe::DeclarationOf(field);
                    text = FormatTextV(declared && declared->format ? declared->format : "%.2lf", v.GetValue());
                }
            }
        }
        ShowItem(kWandeckeId, !noWalls);
        ShowItem(kWandendeId, !noWalls);
    }
    m_pData->Draw2D(0);
    m_pData->Draw3D(0);
}

// The two directions mirror each other: controls, members, record on saving, and the reverse on
// loading. The grids come last both ways because the system and head grids choose their rows by
// the record's `Fall`, which UpdatePage has just set or corrected.
void CPexaSysDlg::ExchangeAll(BOOL save) {
    if (save) {
        UpdateData(TRUE);
        UpdatePage(TRUE);
    } else {
        UpdatePage(FALSE);
        UpdateData(FALSE);
    }
    m_sysGrid.Exchange(save);
    m_mateGrid.Exchange(save);
    m_kopfGrid.Exchange(save);
    m_lochGrid.Exchange(save);
}

// Takes the case from m_fall but the code from the record, so the page must have been exchanged
// before. All load cases get the same value, for example 50 for a corner column, replacing factors
// entered by hand. Without load cases there is no question.
void CPexaSysDlg::AdaptLoadFactors() {
    if (!m_pData) return;
    PexaCalcRecord& r = *m_pData->m_pRecord;
    const int n = r.ein.LastfallAnzahl();
    if (n < 1) return;
    if (AfxMessageBox(translate("Sollen die Lastfaktoren automatisch angepasst werden?"), MB_YESNO) != IDYES) return;
    for (int i = 0; i < n; ++i) r.ein.fakt[i] = CDouble(loadIncrease(m_fall, r.ein.Norm));
}

void CPexaSysDlg::OnFall(int fall) {
    if (!m_pData) return;
    PexaCalcRecord& r = *m_pData->m_pRecord;
    // The rows must be rebuilt for the new case before the save below, which reads them by the new
    // case's layout. Row 3, for example, is dx for a rectangular inner column but the edge
    // distance b for case 1; old rows would put dx into `Rb`.
    m_sysGrid.InitCaseRows(fall);
    m_kopfGrid.InitCase(fall);
    // The old positions mean nothing in the new case's pattern list. The combos are reset as well
    // as the record, since the save below reads them back when stud rails are chosen.
    if (CComboBox* d = combo(*this, kDurchmesserId)) d->SetCurSel(0);
    if (CComboBox* t = combo(*this, kTypId)) t->SetCurSel(0);
    r.ein.Bdur = r.ein.Bolbild = 0;
    // Kept before the exchange overwrites m_fall, so that a click on the case already chosen does
    // not ask about the load factors.
    const int before = m_fall;
    ExchangeAll(TRUE);
    ExchangeAll(FALSE);
    if (m_fall != before) AdaptLoadFactors();
}

// A span that is no number is refused and the stored one stays.
void CPexaSysDlg::OnSpanEdited(int id) {
    if (!m_pData) return;
    // Brings the typed text into m_lx and m_ly; UpdatePage does not save the spans, so the record
    // still holds the old value until the text has been read below.
    ExchangeAll(TRUE);
    // Read as every number field reads it ("0x10" is no 16), refused by its name.
    const CWnd* group = GetDlgItem(kSpanGroupId);
    // UpdatePage sets the caption by code and slab type; comparing with it gives the refusal the
    // same name that the user sees on the group.
    const bool fundament = group && group->GetWindowText() == translate("Fundamentabmessungen");
    const std::string field =
        translate(fundament ? "Fundamentabmessung" : "Stützweite") + (id == kLxId ? " lx" : " ly");
    CDouble& span = id == kLxId ? m_pData->m_pRecord->ein.Lx : m_pData->m_pRecord->ein.Ly;
    const TypedNumber typed = ReadTypedNumberField(field, id == kLxId ? m_lx : m_ly, nullptr);
    if (typed.read)
        span = CDouble(typed.value);
    else
        AfxMessageBox(typed.refusal);
    // Shows the stored span again in its declared format; after a refusal this replaces the
    // rejected text.
    ExchangeAll(FALSE);
}

BOOL CPexaSysDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == BN_CLICKED && id >= kFallId && id < kFallId + 9) {
        OnFall(id - kFallId);
        return TRUE;
    }
    // Read on leaving the field, not at each keystroke, so that a half-typed number is neither
    // refused nor reformatted.
    if (code == EN_KILLFOCUS && (id == kLxId || id == kLyId)) {
        OnSpanEdited(id);
        return TRUE;
    }
    if (code == CBN_SELCHANGE && (id == kTypId || id == kDurchmesserId)) {
        // Saving is enough here: the choice alters neither the lists nor which controls are shown,
        // and UpdatePage redraws when saving too.
        ExchangeAll(TRUE);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}
