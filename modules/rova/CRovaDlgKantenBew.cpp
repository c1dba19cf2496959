/*
 * Edits the reinforcement bars of one edge, or one circle segment, of a cross-section as a record
 * in the section's m_Rand list. OnInitDialog picks the set-up by section kind, and InitEdge fills
 * the text members from the stored record or from defaults. The handlers then follow one cycle:
 * UpdateData(TRUE) fetches the controls, Recalculate derives the dependent values,
 * UpdateData(FALSE) shows them. The combo boxes stay outside that exchange and are read directly.
 * Data is changed by OnOK, which checks the records before storing them, and by the two delete
 * buttons; StoreEdge replaces an edge's record instead of adding a second.
 */
#include "rova/CRovaDlgKantenBew.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "kernel/QuerWerte.h"
#include "grid/NumberField.h"
#include "helpers/FieldRange.h"
#include "lingora/lingora.h"
#include "materials/CMateHandler.h"
#include "rovacalc/RovaEdgeBars.h"
#include "rovacalc/RovaEdgeFields.h"
#include "system/FormatText.h"
#include "win/CButton.h"
#include "win/CComboBox.h"
#include "win/DialogBuilder.h"
#include "win/msgbox.h"

namespace {

// The "variabel" entry of the diameter list is recognised by comparing its text with
// T("variabel"), so the entry must be added through this same call.
std::string T(std::string_view german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_rova", "CRovaDlgKantenBew", german);
}

// The three lookup names of the bar steel in mateHandler: they list the diameters in
// FillDiameterList and find one bar's "As" in Recalculate.
constexpr const char* kBars[] = {"Bewehrung", "Betonstahl", "DIN 488"};

// A field's value as the record's declaration prints it (RovaEdgeFields.h).
std::string Shown(std::string_view key, double v) { return RovaEdgeText(key, v); }

// A new record: c = 3.5 cm; on a straight edge bars spread at 10 cm.
constexpr double kNeuRandabstand_cm = 3.5;
// For a 50 cm edge the defaults give a bar length of 50 - 2 x 3.5 = 43 cm, to be filled at 10 cm
// spacing.
constexpr double kNeuAbstand_cm = 10.0;

// Reads a text as every number field reads it (a decimal comma allowed,
// "5abc" none); a text that cannot be read leaves the value as it was (OnOK
// refuses it by its field).
double ReadDouble(const std::string& text, double previous) {
    double v = previous;
    return ReadTypedNumber(text, v) ? v : previous;
}

// A whole number read as every number field reads it ("3abc" and "2,5"
// none); a text that cannot be read leaves the value as it was (OnOK
// refuses it by its field).
int ReadInt(const std::string& text, int previous) {
    double v = 0.0;
    // The limit of 1e6 keeps the cast to int within range; "12" gives 12, while "2,5" fails the
    // floor test and returns the previous value.
    if (!ReadTypedNumber(text, v) || v != std::floor(v) || std::fabs(v) > 1e6) return previous;
    return static_cast<int>(v);
}

// The order matters: OnInitDialog preselects index 2, which is "10", and ChosenSegments turns the
// index back into this text. A new entry also needs its own case in CircleSegments, or it selects
// no segments.
const char* const kCircleBars[] = {"6", "8", "10", "12", "16", "20"};

// Registers the template once; later constructor calls return at the first line. Some controls
// share the same place on purpose: the two length labels, and the spacing row with the number row.
// The code must therefore keep one of each pair hidden.
void RegisterTemplate() {
    if (win::FindDialogTemplate(CRovaDlgKantenBew::IDD)) return;
    using C = CRovaDlgKantenBew;
    // WS_GROUP on the first radio button of a set, and on the control after the set, bounds the
    // group that DDX_Radio counts through. Moving a control into a set or dropping a WS_GROUP
    // shifts the stored m_nVerteilung or m_nAsModus.
    win::DialogBuilder::Modal("Kantenbewehrung", 223, 276)
        .Controls({
            win::LText("Länge des Randes - 2*c:", C::kLaengeRechteck, 7, 9, 90, 8),
            win::LText("Länge des Randes:", C::kLaengeKreis, 7, 9, 90, 8),
            win::EditText(C::kLaenge, 100, 7, 60, 12),
            win::LText("cm", IDC_STATIC, 165, 9, 20, 8),
            win::LText("Durchmesser:", IDC_STATIC, 7, 25, 90, 8),
            win::ComboBox(C::kDurchmesser, 100, 23, 60, 120),
            win::LText("mm", IDC_STATIC, 165, 25, 20, 8),
            win::LText("Randabstand c:", IDC_STATIC, 7, 41, 90, 8),
            win::EditText(C::kRandabstand, 100, 39, 60, 12),
            win::LText("cm", IDC_STATIC, 165, 41, 20, 8),
            win::LText("Bewehrungsabstand:", C::kAbstandText, 7, 57, 90, 8),
            win::EditText(C::kAbstand, 100, 55, 60, 12),
            win::LText("cm", C::kAbstandEinheit, 165, 57, 20, 8),
            win::LText("Anzahl Eisen:", C::kAnzahlText, 7, 57, 90, 8),
            win::EditText(C::kAnzahl, 100, 55, 60, 12),
            win::LText("vorhanden As:", IDC_STATIC, 7, 73, 90, 8),
            win::EditText(C::kAs, 100, 71, 60, 12),
            win::LText("cm²", IDC_STATIC, 165, 73, 20, 8),
            win::GroupBox("Verteilung von vorhanden As", IDC_STATIC, 7, 89, 209, 50),
            win::AutoRadioButton("Anfang", C::kVerteilung, 14, 101, 60, 10, WS_GROUP | WS_TABSTOP),
            win::AutoRadioButton("Mitte", C::kVerteilung + 1, 80, 101, 60, 10),
            win::AutoRadioButton("Ende", C::kVerteilung + 2, 146, 101, 60, 10),
            win::AutoRadioButton("Eckpunkten", C::kVerteilung + 3, 14, 117, 60, 10),
            win::AutoRadioButton("über Kante verteilt", C::kVerteilung + 4, 80, 117, 90, 10),
            win::LText("Eigenschaft: ", IDC_STATIC, 7, 147, 50, 8),
            win::ComboBox(C::kEigenschaft, 60, 145, 156, 60, CBS_DROPDOWNLIST | WS_TABSTOP | WS_GROUP),
            win::AutoRadioButton("Berechne As", C::kBerechneAs, 14, 165, 70, 10, WS_GROUP | WS_TABSTOP),
            win::AutoRadioButton("Setze As", C::kSetzeAs, 100, 165, 70, 10),
            win::AutoCheckBox("Eisen gleichmäßig auf Querschnitt verteilen", C::kGleichmaessig, 7, 184, 160, 10,
                              WS_TABSTOP | WS_GROUP),
            win::ComboBox(C::kKreisEisen, 170, 182, 46, 80),
            win::PushButton("Alle Kanten-\nbewehrungen löschen", C::kAlleLoeschen, 7, 204, 100, 24,
                            BS_MULTILINE | WS_TABSTOP),
            win::PushButton("Aktivierte Kanten-\nbewehrung löschen", C::kKanteLoeschen, 116, 204, 100, 24,
                            BS_MULTILINE | WS_TABSTOP),
            win::DefPushButton("OK", IDOK, 50, 252, 55, 16),
            win::PushButton("Abbrechen", IDCANCEL, 116, 252, 55, 16),
        })
        .Register(CRovaDlgKantenBew::IDD);
}

}  // namespace

IMPLEMENT_DYNAMIC(CRovaDlgKantenBew, CDialog)

CRovaDlgKantenBew::CRovaDlgKantenBew(CWnd* parent) : CDialog(IDD, parent) { RegisterTemplate(); }

CRovaDlgKantenBew::~CRovaDlgKantenBew() = default;

// Picks which of the segments 0 to 19 carry a bar so that the bars lie as evenly as the division
// allows. For 8, 12 and 16 bars the pattern repeats every 5 segments: 12 bars take 0, 2, 4, then
// 5, 7, 9, and so on. For 6 bars it repeats every 10. Any other number gives an empty list.
std::vector<int> CRovaDlgKantenBew::CircleSegments(int bars) {
    switch (bars) {
        case 6: return {0, 3, 7, 10, 13, 17};
        case 8: return {1, 3, 6, 8, 11, 13, 16, 18};
        case 10: return {0, 2, 4, 6, 8, 10, 12, 14, 16, 18};
        case 12: return {0, 2, 4, 5, 7, 9, 10, 12, 14, 15, 17, 19};
        case 16: return {0, 1, 3, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15, 16, 18, 19};
        case 20: {
            std::vector<int> all(kSegmente);
            for (int i = 0; i < kSegmente; ++i) all[static_cast<std::size_t>(i)] = i;
            return all;
        }
        default: return {};
    }
}

// DDX_Radio exchanges the index of the pressed button within its group: m_nAsModus is 0 for
// "Berechne As" and 1 for "Setze As", m_nVerteilung runs from 0 (Anfang) to 4 (über Kante
// verteilt). Both indices go into the record as they are, so the button order is part of the
// stored data.
void CRovaDlgKantenBew::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Radio(dx, kBerechneAs, m_nAsModus);
    DDX_Radio(dx, kVerteilung, m_nVerteilung);
    DDX_Text(dx, kLaenge, m_strLaenge);
    DDX_Text(dx, kRandabstand, m_strRandabstand);
    DDX_Text(dx, kAbstand, m_strAbstand);
    DDX_Text(dx, kAs, m_strAs);
    DDX_Check(dx, kGleichmaessig, m_bGleichmaessig);
    DDX_Text(dx, kAnzahl, m_strAnzahl);
}

// Gives nullptr when the control is absent or no combo box, so callers test the result before use.
CComboBox* CRovaDlgKantenBew::Combo(int id) { return dynamic_cast<CComboBox*>(GetDlgItem(id)); }

void CRovaDlgKantenBew::Show(int id, bool visible) {
    if (CWnd* c = GetDlgItem(id)) c->ShowWindow(visible ? SW_SHOW : SW_HIDE);
}

void CRovaDlgKantenBew::Enable(int id, bool enabled) {
    if (CWnd* c = GetDlgItem(id)) c->EnableWindow(enabled ? TRUE : FALSE);
}

// Switches between the spacing row and the number row, which occupy the same place. The number can
// be typed just when its row is shown and numberEditable is set; that is the case for given As
// spread over the edge.
void CRovaDlgKantenBew::ShowSpacingRow(bool spacing, bool numberEditable) {
    for (int id : {kAbstandText, kAbstand, kAbstandEinheit}) Show(id, spacing);
    for (int id : {kAnzahlText, kAnzahl}) Show(id, !spacing);
    Enable(kAnzahl, !spacing && numberEditable);
}

// Without data the section counts as not round, in step with OnInitDialog, which then falls back
// to the rectangle.
bool CRovaDlgKantenBew::IsRound() const {
    return m_pData && (m_pData->rec.ein.m_Querschnitt == CRovaData::kKreis ||
                       m_pData->rec.ein.m_Querschnitt == CRovaData::kKreisring);
}

// The pointer leads into m_Rand itself and is valid only until that vector changes. It is nullptr
// without data or when the edge has no bars yet, which InitEdge takes as a new record.
const CRovaData::QData::S_Rand* CRovaDlgKantenBew::FindRecord() const {
    if (!m_pData) return nullptr;
    for (const CRovaData::QData::S_Rand& r : m_pData->rec.ein.m_Rand)
        if (r.kante == m_nKante) return &r;
    return nullptr;
}

BOOL CRovaDlgKantenBew::OnInitDialog() {
    CDialog::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_rova", "CRovaDlgKantenBew", m_hWnd);
    // Hidden first, because InitEdge shows both delete buttons again when the edge has a record.
    Show(kKanteLoeschen, false);
    Show(kAlleLoeschen, false);
    if (CComboBox* p = Combo(kEigenschaft)) {
        p->ResetContent();
        for (const char* text : {"Grundbewehrung, wird nicht verändert", "gehört zu As unten -> wird erhöht",
                                 "gehört zu As oben -> wird erhöht"})
            p->AddString(T(text).c_str());
    }
    if (CComboBox* c = Combo(kKreisEisen)) {
        c->ResetContent();
        for (const char* text : kCircleBars) c->AddString(text);
    }
    const int kind = m_pData ? m_pData->rec.ein.m_Querschnitt : CRovaData::kRechteck;
    // Controls that make no sense for a segment with a single bar. "Mitte" (kVerteilung + 1) is
    // left out of the list, since it is the distribution a new round record gets.
    const int switchable[] = {kLaenge, kAbstand, kSetzeAs, kVerteilung, kVerteilung + 2, kVerteilung + 3,
                              kVerteilung + 4, kEigenschaft};
    if (kind == CRovaData::kKreis || kind == CRovaData::kKreisring) {
        Show(kLaengeRechteck, false);
        Show(kLaengeKreis, true);
        for (int id : switchable) Enable(id, false);
        if (CComboBox* c = Combo(kKreisEisen)) c->SetCurSel(2);
        if (kind == CRovaData::kKreis)
            InitCircleSegment();
        else
            InitRingSegment();
    } else {
        Show(kLaengeRechteck, true);
        Show(kLaengeKreis, false);
        for (int id : switchable) Enable(id, true);
        Show(kGleichmaessig, false);
        Show(kKreisEisen, false);
        if (kind == CRovaData::kPlattenbalken)
            InitTBeamEdge();
        else
            InitRectangleEdge();
    }
    // Recalculate, called for a new record in InitEdge, changes the members alone; this exchange
    // brings the resulting As into its field.
    UpdateData(FALSE);
    return TRUE;
}

void CRovaDlgKantenBew::InitRectangleEdge() { InitEdge(Kind::kRectangle); }
void CRovaDlgKantenBew::InitTBeamEdge() { InitEdge(Kind::kTBeam); }
void CRovaDlgKantenBew::InitCircleSegment() { InitEdge(Kind::kCircle); }
void CRovaDlgKantenBew::InitRingSegment() { InitEdge(Kind::kRing); }

// Common set-up behind the four Init methods. The order counts: the edge's length must be known
// before TakeRecord derives defaults from it, and the diameter list must be filled before
// Recalculate reads its selection.
void CRovaDlgKantenBew::InitEdge(Kind kind) {
    const bool round = kind == Kind::kCircle || kind == Kind::kRing;
    m_bGleichmaessig = round ? 1 : 0;
    const CRovaData::QData::S_Rand* record = FindRecord();
    if (record) {
        Show(kKanteLoeschen, true);
        Show(kAlleLoeschen, true);
    }
    const int querschnitt = kind == Kind::kTBeam  ? CRovaData::kPlattenbalken
                            : kind == Kind::kCircle ? CRovaData::kKreis
                            : kind == Kind::kRing   ? CRovaData::kKreisring
                                                    : CRovaData::kRechteck;
    const RovaEdgeName name = RovaEdgeNameOf(querschnitt, m_nKante);
    const std::string caption = name.name ? name.name : "";
    // The property proposed for this edge; it has to be set before TakeRecord, which overwrites it
    // with the stored one if there is a record.
    if (name.name) m_nEigenschaft = name.eigenschaft;
    // The lengths of round sections start later in m_Liniendaten: segment 4 reads entry 5 for a
    // circle and entry 6 for a ring, while edge 4 of a straight-sided section reads entry 4. An
    // index outside the list leaves the length at 0.
    const int value = m_nKante + (kind == Kind::kCircle ? 1 : kind == Kind::kRing ? 2 : 0);
    m_dKantenLaenge = 0.0;
    if (m_pData && value >= 0 && value < static_cast<int>(m_pData->rec.ein.m_Liniendaten.size()))
        m_dKantenLaenge = m_pData->rec.ein.m_Liniendaten[static_cast<std::size_t>(value)].GetValue();

    TakeRecord(record, round);
    // The last accepted texts. The handlers put them back when a new entry is refused or cannot be
    // read.
    m_strLastAbstand = m_strAbstand;
    m_strLastRandabstand = m_strRandabstand;
    m_strLastLaenge = m_strLaenge;

    if (round) {
        m_strAnzahl = "1";
        ShowSpacingRow(false, false);
    } else if (m_nVerteilung == kEckpunkte) {
        m_strAnzahl = "2";
        ShowSpacingRow(false, false);
    } else if (m_nVerteilung == kVerteilt) {
        ShowSpacingRow(true, false);
    } else {
        m_strAnzahl = "1";
        ShowSpacingRow(false, false);
    }

    FillDiameterList(round);
    UpdateData(FALSE);
    // A stored record keeps its As as saved; just a new one needs the value worked out from
    // diameter and spacing.
    if (!record) Recalculate();
    if (CComboBox* p = Combo(kEigenschaft)) p->SetCurSel(m_nEigenschaft);
    SetWindowText(caption.empty() ? "" : T(caption).c_str());
}

// Fills the members from the record, or with the defaults of a new one. It leaves m_strAs alone
// for a new record, as Recalculate supplies it, and m_nEigenschaft, which InitEdge has already
// set.
void CRovaDlgKantenBew::TakeRecord(const CRovaData::QData::S_Rand* record, bool round) {
    if (record) {
        m_nAsModus = record->modus;
        m_nVerteilung = record->verteilung;
        m_nDurchmesserIndex = record->durchmesserIndex;
        m_nEigenschaft = record->eigenschaft;
        m_strLaenge = Shown("laenge", record->laenge);
        m_strRandabstand = Shown("c", record->c);
        m_strAbstand = Shown("abstand", record->abstand);
        m_strAs = Shown("as", record->as);
        // A stored spacing of 0 or less counts no bars along the edge.
        const int bars = record->abstand > 0.0 ? static_cast<int>(record->laenge / record->abstand) + 1 : 1;
        m_strAnzahl = round ? "1" : std::to_string(bars);
    } else {
        m_nAsModus = 0;
        m_nDurchmesserIndex = 2;
        m_strRandabstand = Shown("c", kNeuRandabstand_cm);
        if (round) {
            m_nVerteilung = kMitte;
            m_strLaenge = Shown("laenge", m_dKantenLaenge);
            m_strAbstand = Shown("abstand", 0.0);
        } else {
            m_nVerteilung = kVerteilt;
            // The bar length of a new record is the edge less twice the default distance: 6 + 1 =
            // 7 = 2 x 3.5 cm. The two constants must change together with kNeuRandabstand_cm.
            m_strLaenge = Shown("laenge", (m_dKantenLaenge - 6.0) - 1.0);
            m_strAbstand = Shown("abstand", kNeuAbstand_cm);
        }
    }
}

// Fills m_diameters and the list from it. "variabel" goes into the list alone, so the size of
// m_diameters tells OnAsCalc and OnAsSet whether that extra last entry is present.
void CRovaDlgKantenBew::FillDiameterList(bool round) {
    m_diameters.clear();
    mateHandler.GetObjectNames(kBars[0], kBars[1], kBars[2], m_diameters);
    if (CComboBox* list = Combo(kDurchmesser)) {
        list->ResetContent();
        for (const std::string& d : m_diameters) list->AddString(d.c_str());
        if (m_nAsModus == 1) {
            list->AddString(T("variabel").c_str());
            list->SetCurSel(list->GetCount() - 1);
            list->EnableWindow(FALSE);
            // Replaces the row InitEdge chose before: with As given and bars spread over the edge,
            // the number is entered and the spacing follows from it.
            if (!round) ShowSpacingRow(false, m_nVerteilung == kVerteilt);
        } else {
            list->SetCurSel(m_nDurchmesserIndex);
        }
    }
}

std::string CRovaDlgKantenBew::SelectedDiameter() {
    CComboBox* list = Combo(kDurchmesser);
    return list && list->GetCurSel() >= 0 ? list->GetLBText(list->GetCurSel()) : std::string();
}

// "variabel" counts as 6 mm, the same diameter MakeRecord stores for it. With nothing selected the
// result is 0.
int CRovaDlgKantenBew::SelectedDiameter_mm() {
    const std::string diameter = SelectedDiameter();
    return diameter == T("variabel") ? 6 : ReadInt(diameter, 0);
}

// Derives the dependent values and returns the number of bars. With "Berechne As" the spacing
// gives the number and the number gives As; with "Setze As" the typed As stays and the spacing is
// worked out instead. On a round section As is that of one bar, as each segment holds one. It
// reads the members and the diameter list but writes no controls, so callers run UpdateData(TRUE)
// before and UpdateData(FALSE) after it.
int CRovaDlgKantenBew::Recalculate() {
    const std::string diameter = SelectedDiameter();
    const bool variabel = diameter == T("variabel");
    // From mm to cm, the unit of the lengths: a 12 mm bar gives 1.2.
    const double ds = SelectedDiameter_mm() * 0.1;
    const double a1 =
        variabel ? 0.0 : ReadDouble(mateHandler.GetObjectValue(kBars[0], kBars[1], kBars[2], diameter, "As"), 0.0);
    double as = ReadDouble(m_strAs, 0.0);
    const double length = ReadDouble(m_strLaenge, 0.0);
    double spacing = ReadDouble(m_strAbstand, 0.0);
    int n = 1;
    if (m_nAsModus == 1) {
        if (m_nVerteilung == kVerteilt) {
            if (m_strAnzahl.empty()) m_strAnzahl = "2";
            n = ReadInt(m_strAnzahl, 2);
            // Spreading needs two bars at least; with one, the division by n - 1 below would be by
            // zero.
            if (n <= 1) n = 2;
            // Cut down to whole centimetres: 5 bars on 43 cm with ds = 0.6 give 42.4 / 4 = 10.6,
            // so 10 cm.
            spacing = std::trunc((length - ds) / (n - 1));
        } else if (m_nVerteilung == kEckpunkte) {
            n = 2;
            spacing = std::trunc(length * 0.5);
        } else {
            spacing = std::trunc(length);
        }
        m_strAbstand = Shown("abstand", spacing);
        m_strLastAbstand = m_strAbstand;
        // Returns before As is touched, since in this mode it is the user's own value.
        return n;
    }
    // The length runs between the outer faces of the end bars, so their axes lie length - ds
    // apart: 43 cm with 10 mm bars leaves 42 cm to divide by the spacing.
    if (m_nVerteilung == kVerteilt) {
        // A spacing that cannot be read arrives here as 0 and is refused in the same way.
        if (spacing <= 0.0) {
            // Bars spaced 0 cm apart cannot be counted: the last spacing stays.
            AfxMessageBox(T("Der Bewehrungsabstand muss größer als 0 sein."), MB_OK | MB_ICONWARNING);
            m_strAbstand = m_strLastAbstand;
            spacing = ReadDouble(m_strAbstand, 0.0);
        } else {
            m_strLastAbstand = m_strAbstand;
        }
        // Counted as the kernel lays them, the spacing within its rounding.
        const int count = spacing > 0.0 ? StabAnzahl(length - ds, spacing) : -1;
        // A negative count means the number could not be determined; one bar is then assumed.
        n = count >= 0 ? count : 1;
    } else if (m_nVerteilung == kEckpunkte) {
        n = 2;
    }
    as = IsRound() ? a1 : n * a1;
    m_strAs = Shown("as", as);
    return n;
}

// Replaces the edge's record or appends a new one, which keeps one record per edge for FindRecord.
// It checks nothing itself; OnOK has the record checked before calling it.
void CRovaDlgKantenBew::StoreEdge(int edge) {
    if (!m_pData) return;
    const CRovaData::QData::S_Rand r = MakeRecord(edge);
    for (CRovaData::QData::S_Rand& old : m_pData->rec.ein.m_Rand)
        if (old.kante == edge) {
            old = r;
            return;
        }
    m_pData->rec.ein.m_Rand.push_back(r);
}

// Builds the record from what the controls show now. It is more than a getter: it overwrites the
// members from the controls and runs Recalculate, which may show a message and put the last
// spacing back. Members changed without a following UpdateData(FALSE) are lost here.
CRovaData::QData::S_Rand CRovaDlgKantenBew::MakeRecord(int edge) {
    UpdateData(TRUE);
    CRovaData::QData::S_Rand r;
    CComboBox* list = Combo(kDurchmesser);
    const int selected = list ? list->GetCurSel() : -1;
    const std::string text = selected >= 0 ? list->GetLBText(selected) : std::string();
    if (text != T("variabel")) {
        r.durchmesserIndex = selected;
        r.durchmesser = ReadInt(text, 0);
    } else {
        // Given As has no real diameter; the record gets index 0 and 6 mm in its place.
        r.durchmesserIndex = 0;
        r.durchmesser = 6;
    }
    if (CComboBox* p = Combo(kEigenschaft)) r.eigenschaft = p->GetCurSel();
    // Must come before the spacing and As are read below, because Recalculate rewrites one or both
    // of these texts.
    r.anzahl = Recalculate();
    r.kante = edge;
    r.abstand = ReadDouble(m_strAbstand, 0.0);
    r.as = ReadDouble(m_strAs, 0.0);
    r.c = ReadDouble(m_strRandabstand, 0.0);
    r.laenge = ReadDouble(m_strLaenge, 0.0);
    const int count = m_pData ? static_cast<int>(m_pData->rec.ein.m_Punkte.size()) : 0;
    if (edge >= 0 && edge < count) {
        const auto& points = m_pData->rec.ein.m_Punkte;
        const auto& a = points[static_cast<std::size_t>(edge)];
        // Edge i runs from point i to point i + 1, and the last edge closes the outline: with 4
        // points, edge 3 runs from point 3 to point 0.
        const auto& b = points[static_cast<std::size_t>(edge + 1 < count ? edge + 1 : 0)];
        r.y1 = a.y;
        r.z1 = a.z;
        r.y2 = b.y;
        r.z2 = b.z;
    }
    r.verteilung = m_nVerteilung;
    r.modus = m_nAsModus;
    return r;
}

// The segments for the bar number chosen in the list; empty when nothing is chosen.
std::vector<int> CRovaDlgKantenBew::ChosenSegments() {
    CComboBox* c = Combo(kKreisEisen);
    const int selected = c ? c->GetCurSel() : -1;
    if (selected < 0 || selected >= static_cast<int>(std::size(kCircleBars))) return {};
    return CircleSegments(ReadInt(kCircleBars[selected], 0));
}

// Each chosen segment gets the same bar, with the coordinates of its own end points filled in by
// MakeRecord.
void CRovaDlgKantenBew::DistributeOnCircle() {
    for (int segment : ChosenSegments()) StoreEdge(segment);
}

void CRovaDlgKantenBew::OnOK() {
    UpdateData(TRUE);
    // A value typed as no number is refused by its field, never stored as
    // the number it begins with or as the one before.
    const std::pair<int, const char*> fields[] = {
        {kLaenge, "Länge"}, {kRandabstand, "Randabstand c"}, {kAbstand, "Bewehrungsabstand"}, {kAs, "vorhanden As"}};
    for (const auto& [id, field] : fields) {
        double value = 0.0;
        CWnd* edit = GetDlgItem(id);
        // Hidden fields are skipped: the spacing, for example, is not on show while the number row
        // is, and could not be corrected there.
        if (edit && edit->IsWindowVisible() && !ReadNumberField(*this, id, T(field), value)) return;
    }
    // The number of bars is a whole number from 1 (one bar spread over an
    // edge is laid as two, as Recalculate lays it).
    if (CWnd* count = GetDlgItem(kAnzahl); count && count->IsWindowVisible() && count->IsWindowEnabled()) {
        double value = 0.0;
        if (!ReadNumberField(*this, kAnzahl, T("Anzahl Eisen"), value)) return;
        if (value != std::floor(value) || value < 1.0 || value > 1e6) {
            AfxMessageBox(FormatTextV(T("Anzahl Eisen: \"%s\" ist keine ganze Zahl ab 1."), count->GetWindowText().c_str()),
                          MB_OK | MB_ICONEXCLAMATION);
            count->SetFocus();
            count->SendMessage(EM_SETSEL, 0, -1);
            return;
        }
    }
    const bool evenly = m_bGleichmaessig && IsRound();
    // Bars the calculation would refuse are not stored: the dialog stays
    // open with what was entered.
    if (m_pData) {
        // All affected edges are checked before the first is stored, so a refusal at a later
        // segment leaves the data unchanged.
        for (int edge : evenly ? ChosenSegments() : std::vector<int>{m_nKante}) {
            const std::string refusal = RovaEdgeRecordMessage(m_pData->rec.ein, MakeRecord(edge));
            if (refusal.empty()) continue;
            AfxMessageBox(refusal, MB_OK | MB_ICONWARNING);
            // MakeRecord may have changed the spacing or As while checking; the fields are brought
            // in line with the members.
            UpdateData(FALSE);
            return;
        }
    }
    if (evenly)
        DistributeOnCircle();
    else
        StoreEdge(m_nKante);
    EndDialog(IDOK);
}

// Buttons act at once, while number fields and lists are taken up when they lose the focus, so a
// half-typed value is not judged. OK and Abbrechen fall through to the base class.
BOOL CRovaDlgKantenBew::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == BN_CLICKED) {
        switch (id) {
            case kBerechneAs: OnAsCalc(); return TRUE;
            case kSetzeAs: OnAsSet(); return TRUE;
            case kKanteLoeschen: OnDeleteEdge(); return TRUE;
            case kAlleLoeschen: OnDeleteAll(); return TRUE;
            case kGleichmaessig: UpdateData(TRUE); return TRUE;
            default:
                if (id >= kVerteilung && id <= kVerteilung + 4) {
                    OnDistribution();
                    return TRUE;
                }
                break;
        }
    } else if (code == EN_KILLFOCUS) {
        switch (id) {
            case kLaenge: OnLengthChanged(); return TRUE;
            case kRandabstand: OnCoverChanged(); return TRUE;
            case kAbstand:
            case kAs:
                UpdateData(TRUE);
                Recalculate();
                UpdateData(FALSE);
                return TRUE;
            default: break;
        }
    } else if (code == CBN_KILLFOCUS) {
        if (id == kDurchmesser) {
            UpdateData(TRUE);
            Recalculate();
            UpdateData(FALSE);
            return TRUE;
        }
        if (id == kKreisEisen) {
            UpdateData(TRUE);
            return TRUE;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

// Tests a new distance c before the handlers take it over. On refusal it reports why and restores
// both distance and length, since each is derived from the other on a straight edge.
bool CRovaDlgKantenBew::AcceptEdgeDistance(double c) {
    const int ds_mm = SelectedDiameter_mm();
    const double ds = ds_mm * 0.1;
    const std::string edge = RovaEdgeLabel(m_pData ? m_pData->rec.ein.m_Querschnitt : CRovaData::kRechteck, m_nKante);
    std::string refusal;
    if (!IsRound()) {
        // The bars lie at c + ds/2 from both ends of the edge: at least one
        // bar needs the length less 2c to hold its diameter.
        const double largest = (m_dKantenLaenge - ds) * 0.5;
        // With a 30 cm edge and 10 mm bars the limit is (30 - 1) / 2 = 14.5 cm, which leaves just
        // the bar's 1 cm. The negated comparisons also refuse NaN, and 1e-9 allows for rounding at
        // the limit.
        if (!(c >= 0.0) || !(c <= largest + 1e-9))
            refusal = FormatTextV(T("Der Randabstand c = %.2f cm passt nicht zur Kante %s (Länge %.2f cm): für Stäbe "
                                    "Ø %d mm muss c zwischen 0 und %.2f cm liegen."),
                                  c, edge, m_dKantenLaenge, ds_mm, std::max(largest, 0.0));
    } else if (!(c >= 0.0)) {
        refusal = FormatTextV(T("Der Randabstand c = %.2f cm der Kante %s muss mindestens 0 sein."), c, edge);
    } else if (m_pData) {
        CRovaData::QData::S_Rand r = MakeRecord(m_nKante);
        // MakeRecord took the distance from the field; the one to be tested is set over it.
        // Whether the bar fits is left to the same check OnOK uses.
        r.c = c;
        if (!RovaEdgeRecordMessage(m_pData->rec.ein, r).empty())
            refusal = FormatTextV(T("Mit dem Randabstand c = %.2f cm läge der Stab Ø %d mm der Kante %s nicht ganz im "
                                    "Querschnitt."),
                                  c, ds_mm, edge);
    }
    if (refusal.empty()) return true;
    AfxMessageBox(refusal, MB_OK | MB_ICONWARNING);
    m_strRandabstand = m_strLastRandabstand;
    m_strLaenge = m_strLastLaenge;
    UpdateData(FALSE);
    return false;
}

// On a straight edge a typed length is turned into the distance that belongs to it: 40 cm on a 50
// cm edge gives c = 5 cm.
void CRovaDlgKantenBew::OnLengthChanged() {
    UpdateData(TRUE);
    if (IsRound()) {
        // A segment's length is its chord, not a length less 2c: the edge
        // distance does not follow it.
        m_strLaenge = m_strLastLaenge;
        UpdateData(FALSE);
        return;
    }
    // NAN as the fallback marks a text that cannot be read, which 0 could not, being a value that
    // can be typed.
    const double length = ReadDouble(m_strLaenge, NAN);
    // A text that is no number leaves the previous length.
    if (std::isnan(length) || !AcceptEdgeDistance((m_dKantenLaenge - length) * 0.5)) {
        m_strLaenge = m_strLastLaenge;
        UpdateData(FALSE);
        return;
    }
    m_strRandabstand = Shown("c", (m_dKantenLaenge - length) * 0.5);
    // Taken over only after acceptance, so that the next refusal returns to a valid pair.
    m_strLastRandabstand = m_strRandabstand;
    m_strLastLaenge = m_strLaenge;
    UpdateData(FALSE);
    Recalculate();
    UpdateData(FALSE);
}

// Counterpart of OnLengthChanged: on a straight edge the length follows the distance, so c = 5 cm
// on a 50 cm edge gives 40 cm. As depends on that length, hence the recalculation at the end.
void CRovaDlgKantenBew::OnCoverChanged() {
    UpdateData(TRUE);
    const double c = ReadDouble(m_strRandabstand, NAN);
    // A text that is no number leaves the previous distance.
    if (std::isnan(c) || !AcceptEdgeDistance(c)) {
        m_strRandabstand = m_strLastRandabstand;
        UpdateData(FALSE);
        return;
    }
    // A segment of a circle shows its whole length whatever the distance.
    if (!IsRound()) m_strLaenge = Shown("laenge", m_dKantenLaenge - 2.0 * c);
    m_strLastRandabstand = m_strRandabstand;
    m_strLastLaenge = m_strLaenge;
    UpdateData(FALSE);
    Recalculate();
    UpdateData(FALSE);
}

// Sets the number that belongs to the distribution and shows the matching row before
// recalculating. Spread bars start from the spacing with "Berechne As", but from an editable
// number, preset to 2, with "Setze As".
void CRovaDlgKantenBew::OnDistribution() {
    UpdateData(TRUE);
    if (m_nVerteilung == kEckpunkte) {
        m_strAnzahl = "2";
        ShowSpacingRow(false, false);
    } else if (m_nVerteilung == kVerteilt && m_nAsModus == 0) {
        ShowSpacingRow(true, false);
    } else if (m_nVerteilung == kVerteilt) {
        m_strAnzahl = "2";
        ShowSpacingRow(false, true);
    } else {
        m_strAnzahl = "1";
        ShowSpacingRow(false, false);
    }
    Recalculate();
    UpdateData(FALSE);
}

// Returns to a real diameter: entries beyond m_diameters, that is "variabel", are removed and the
// choice remembered in m_nDurchmesserIndex is restored. This must precede Recalculate, which reads
// the list's selection.
void CRovaDlgKantenBew::OnAsCalc() {
    UpdateData(TRUE);
    if (CComboBox* list = Combo(kDurchmesser)) {
        while (list->GetCount() > static_cast<int>(m_diameters.size())) list->DeleteString(list->GetCount() - 1);
        list->SetCurSel(list->GetCount() - 1);
        list->SetCurSel(m_nDurchmesserIndex);
        list->EnableWindow(TRUE);
    }
    if (m_nVerteilung == kVerteilt) ShowSpacingRow(true, false);
    Recalculate();
    UpdateData(FALSE);
}

void CRovaDlgKantenBew::OnAsSet() {
    UpdateData(TRUE);
    if (CComboBox* list = Combo(kDurchmesser)) {
        // Remembers the diameter for the way back in OnAsCalc. The range test keeps a second
        // click, with "variabel" already selected, from overwriting it.
        if (list->GetCurSel() >= 0 && list->GetCurSel() < static_cast<int>(m_diameters.size()))
            m_nDurchmesserIndex = list->GetCurSel();
        // Adds the entry just once: the count equals that of m_diameters only while it is absent.
        if (list->GetCount() == static_cast<int>(m_diameters.size())) list->AddString(T("variabel").c_str());
        list->SetCurSel(list->GetCount() - 1);
        list->EnableWindow(FALSE);
    }
    ShowSpacingRow(false, m_nVerteilung == kVerteilt);
    Recalculate();
    UpdateData(FALSE);
}

// Deletes directly in the data and closes with IDOK, as after storing; there is no way back
// through Abbrechen. An edge without a record leaves the list as it is.
void CRovaDlgKantenBew::OnDeleteEdge() {
    if (m_pData) {
        auto& list = m_pData->rec.ein.m_Rand;
        const auto it = std::find_if(list.begin(), list.end(), [this](const auto& r) { return r.kante == m_nKante; });
        if (it != list.end()) list.erase(it);
    }
    EndDialog(IDOK);
}

// Clears the bars of all edges, not just those of the edge being edited.
void CRovaDlgKantenBew::OnDeleteAll() {
    if (m_pData) m_pData->rec.ein.m_Rand.clear();
    EndDialog(IDOK);
}
