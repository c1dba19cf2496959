/*
 * Shows a section's dimensions as table rows and carries each typed value into the data object's
 * edge and dimension arrays. The row tables drive everything: BuildRows lays out the grid from
 * them, and the set-up routines size the data arrays to match. An edit runs from OnCellSelected,
 * which takes the value for comparison, to OnCellChanged, which refuses, restores or stores it and
 * then redraws the sketches. Grid and data share the name list m_Namen, where a non-empty name
 * marks a dimension as still open. Rows and array indexes differ for rectangle and plate, so the
 * mapping has to agree in names, storing and loading.
 */
#include "rova/CRovaDlgSystemGrid.h"

#include <cmath>
#include <vector>

#include "graphics/CQuorvis3D.h"
#include "lingora/lingora.h"
#include "rova/CRovaData.h"
#include "rova/CRovaDlgSystem.h"
#include "rovacalc/RovaFields.h"
#include "rovacalc/RovaStartReinforcement.h"
#include "win/msgbox.h"

namespace {

// Looks up a German text under this grid's own translation context. The German wording is the key,
// so changing a literal passed here also changes which translation is found.
std::string T(std::string_view german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_rova", "CRovaDlgSystemGrid", german);
}

// The rows of each kind, and how many edge and dimension values it holds.
struct KindRows {
    // Kept in German and translated at the point of use, so the static tables hold no text of a
    // particular language.
    std::vector<const char*> titles;
    std::size_t edgeValues;
    std::size_t dimensionValues;
};

KindRows kindRows(int kind, std::vector<const char*> titles) {
    const RovaSectionValueCounts counts = RovaValueCountsOf(kind);
    return {std::move(titles), counts.edges, counts.dimensions};
}

// The tables are function statics, so the returned pointer stays valid after the call. Null means
// the kind has no rows here. A new kind needs a table and a case here, and its own branches in
// ExchangeData and OnCellChanged.
const KindRows* RowsOf(int kind) {
    static const KindRows rectangle = kindRows(CRovaData::kRechteck, {"Breite", "Höhe"});
    static const KindRows tBeam = kindRows(
        CRovaData::kPlattenbalken, {"hpl", "hvl", "hs", "bpl", "bvl", "bsl", "bs", "bsr", "bvr", "bpr", "hvr", "hpr"});
    static const KindRows circle = kindRows(CRovaData::kKreis, {"Durchmesser"});
    static const KindRows ring = kindRows(CRovaData::kKreisring, {"Außendurchmesser", "Innendurchmesser"});
    static const KindRows plate = kindRows(CRovaData::kPlatte, {"Breite", "Höhe"});
    switch (kind) {
        case CRovaData::kRechteck: return &rectangle;
        case CRovaData::kPlattenbalken: return &tBeam;
        case CRovaData::kKreis: return &circle;
        case CRovaData::kKreisring: return &ring;
        case CRovaData::kPlatte: return &plate;
        default: return nullptr;
    }
}

constexpr int kValueColumn = 1;

// The least dimension a section must have where it may not be 0 (cm).
constexpr double kLeastDimension = 0.01;

// Rectangle and plate (width and height), circle (diameter) and ring (outer
// diameter) have no section without it; a T-beam's parts and a ring's hole
// may be 0.
bool MustBePositive(int kind, int row) {
    switch (kind) {
        case CRovaData::kRechteck:
        case CRovaData::kPlatte:
        case CRovaData::kKreis: return true;
        // Row 0 is the outer diameter; row 1, the hole, may be 0 and then leaves a full circle.
        case CRovaData::kKreisring: return row == 0;
        default: return false;
    }
}

}  // namespace

IMPLEMENT_DYNCREATE(CRovaDlgSystemGrid, CQVIGridCtrl)

CRovaDlgSystemGrid::CRovaDlgSystemGrid() : m_remembered(-1.0) { EnableHeaderStrip(TRUE); }

CRovaDlgSystemGrid::~CRovaDlgSystemGrid() = default;

// Starts without rows; BuildRows sets their number once a kind is known.
void CRovaDlgSystemGrid::InitGrid() {
    Init(0, 2, 0, 0);
    SetColumnTitle(0, T("Abmessung").c_str());
    SetColumnTitle(1, T("Wert").c_str());
    SetColumnWidthPercent(0, 50);
    SetColumnWidthPercent(1, 50);
    AdjustLayout();
}

void CRovaDlgSystemGrid::InitRow(int row) {
    if (row < 0 || row >= GetRowCount()) return;
    SetCellType(row, 0, kText);
    SetCellReadOnly(row, 0, TRUE);
    SetCellType(row, kValueColumn, kCDouble);
    // The declared field supplies both the display format and the limits, so the cell follows the
    // definition of the stored field. A missing format falls back to an empty string.
    const FieldRange& declared = RovaListField("MassLiniendaten", "Wert");
    SetCellFormat(row, kValueColumn, "%lf", declared.format ? declared.format : "", 1.0);
    SetCellReadOnly(row, kValueColumn, FALSE);
    // An open dimension is shown open: empty, its name in the title column
    // and the sketch, never as the -1 that marks it.
    ShowValue(row, CDouble(-1.0, m_pData ? &m_pData->GetFormulaParser() : nullptr));
    // A dimension is entered as a length: none below 0.
    FieldRange range = declared;
    // Changes the local copy, not the shared declaration that RovaListField returns by reference.
    range.min = 0.0;
    SetCellRange(row, kValueColumn, range, std::string());
}

// The number goes in first and the text is blanked afterwards; the other way round the -1 would be
// shown. A value of 0 is not blanked, because 0 can be a real entry, for example for a T-beam
// part.
void CRovaDlgSystemGrid::ShowValue(int row, const CDouble& value) {
    SetCellCDouble(row, kValueColumn, value);
    if (value.GetValue() < 0.0) SetTextAt(row, kValueColumn, "");
}

// Touches the grid alone, so it also works without a data object. A kind without a row table
// leaves the grid as it was.
void CRovaDlgSystemGrid::BuildRows(int kind) {
    const KindRows* rows = RowsOf(kind);
    if (!rows) return;
    const int n = static_cast<int>(rows->titles.size());
    ChangeRowCount(n);
    for (int r = 0; r < n; ++r) {
        InitRow(r);
        SetTextAt(r, 0, T(rows->titles[static_cast<std::size_t>(r)]).c_str());
        // A section without height, width or (outer) diameter has no
        // concrete: 0 is refused where it is typed, naming the row. The
        // least value the cell's two decimals show is the bound.
        if (MustBePositive(kind, r)) {
            // Has to follow InitRow, whose lower bound of 0 it replaces. The ring's hole and the
            // T-beam rows keep that 0.
            FieldRange range = RovaListField("MassLiniendaten", "Wert");
            range.min = kLeastDimension;
            SetCellRange(r, kValueColumn, range, std::string());
        }
    }
    // The plate's width is no input: its cell gets the constant in place of the open -1 and is
    // locked after InitRow made it editable.
    if (kind == CRovaData::kPlatte) {
        SetCellCDouble(0, kValueColumn, CDouble(kPlattenBreite, m_pData ? &m_pData->GetFormulaParser() : nullptr));
        SetCellReadOnly(0, kValueColumn, TRUE);
    }
}

// --- set-up of a kind -----------------------------------------------------------------------------------

void CRovaDlgSystemGrid::ClearGeometry() {
    // Leaves the kind code m_Querschnitt alone; SetUpKind writes it next. The bars in m_Rand and
    // the shear section go too, since they refer to the geometry being emptied.
    if (!m_pData) return;
    CRovaData& d = *m_pData;
    d.rec.ein.m_MassLiniendaten.clear();
    d.rec.ein.m_Punkte.clear();
    d.rec.ein.m_Namen.clear();
    d.rec.ein.m_Liniendaten.clear();
    d.rec.ein.m_Rand.clear();
    d.rec.ein.m_Schub = 0;
    d.rec.ein.m_SchubDm = 6;
    d.rec.ein.m_SchubNachweisTyp = 0;
    d.rec.ein.m_SchubTeff = 0.0;
    d.rec.kept.m_SchubTheta = 1.0;
    d.rec.ein.m_SchubPX.clear();
    d.rec.ein.m_SchubPY.clear();
    d.rec.ein.m_nSchubPunkte = 0;
}

namespace {

// The kind's set-up in the data: code, empty geometry, open names, edge
// and dimension values of the kind's counts (plain 0).
void SetUpKind(CRovaData& d, int kind, const std::vector<std::string>& names) {
    // Precondition: the kind has a row table, as the result is used without a null test. The five
    // set-up routines each pass such a kind.
    const KindRows* rows = RowsOf(kind);
    d.rec.ein.m_Querschnitt = kind;
    d.rec.ein.m_Namen = names;
    d.rec.ein.m_Liniendaten.assign(rows->edgeValues, CDouble(0.0));
    d.rec.ein.m_MassLiniendaten.assign(rows->dimensionValues, CDouble(0.0));
}

}  // namespace

// Names follow the array index, not the row: index 0 is the height although it stands in row 1,
// and index 1 the width from row 0. ClearGeometry must run before SetUpKind, because it empties
// the very arrays SetUpKind fills. UpdateVariables comes last so that it sees the new names.
void CRovaDlgSystemGrid::SetRectangle() {
    BuildRows(CRovaData::kRechteck);
    if (!m_pData) return;
    ClearGeometry();
    SetUpKind(*m_pData, CRovaData::kRechteck, {T("Höhe"), T("Breite")});
    m_pData->UpdateVariables();
    m_pData->rec.view.m_nInteraktion = 0;
}

void CRovaDlgSystemGrid::SetTBeam() {
    BuildRows(CRovaData::kPlattenbalken);
    if (!m_pData) return;
    ClearGeometry();
    // Names are taken from the row titles in order, so for a T-beam row, name and dimension share
    // one index and no mapping is needed.
    std::vector<std::string> names;
    for (const char* title : RowsOf(CRovaData::kPlattenbalken)->titles) names.push_back(T(title));
    SetUpKind(*m_pData, CRovaData::kPlattenbalken, names);
    m_pData->UpdateVariables();
    m_pData->rec.view.m_nInteraktion = 0;
}

void CRovaDlgSystemGrid::SetCircle() {
    BuildRows(CRovaData::kKreis);
    if (!m_pData) return;
    ClearGeometry();
    SetUpKind(*m_pData, CRovaData::kKreis, {T("Durchmesser")});
    m_pData->UpdateVariables();
    m_pData->rec.view.m_nInteraktion = 0;
}

void CRovaDlgSystemGrid::SetRing() {
    BuildRows(CRovaData::kKreisring);
    if (!m_pData) return;
    ClearGeometry();
    // Index 0 is the outer and index 1 the inner diameter, the same order as the rows;
    // StoreRingValue and the check in OnCellChanged rely on it.
    SetUpKind(*m_pData, CRovaData::kKreisring, {T("Außendurchmesser"), T("Innendurchmesser")});
    m_pData->UpdateVariables();
    m_pData->rec.view.m_nInteraktion = 0;
}

void CRovaDlgSystemGrid::SetPlate() {
    BuildRows(CRovaData::kPlatte);
    if (!m_pData) return;
    ClearGeometry();
    // The second name is empty on purpose: the width then counts as entered from the start, while
    // the height at index 0 stays open.
    SetUpKind(*m_pData, CRovaData::kPlatte, {T("Höhe"), std::string()});
    // Edges 1 and 3 are the two width edges, so the plate's counts must give at least four edge
    // values and two dimension values. Edges 0 and 2 stay 0 until a height is typed.
    m_pData->rec.ein.m_Liniendaten[1] = kPlattenBreite;
    m_pData->rec.ein.m_Liniendaten[3] = kPlattenBreite;
    m_pData->rec.ein.m_MassLiniendaten[1] = kPlattenBreite;
    m_pData->UpdateVariables();
    m_pData->rec.view.m_nInteraktion = 0;
}

// --- the data's arrays, guarded -------------------------------------------------------------------------

bool CRovaDlgSystemGrid::IsEntered(int index) const {
    // True for an index outside the list, so data without names show their stored values instead
    // of blank rows.
    if (!m_pData || index < 0 || index >= static_cast<int>(m_pData->rec.ein.m_Namen.size())) return true;
    return m_pData->rec.ein.m_Namen[static_cast<std::size_t>(index)].empty();
}

// An index the kind does not hold is ignored, so callers need not know how long the array is.
void CRovaDlgSystemGrid::SetEdgeValue(int index, const CDouble& value) {
    if (!m_pData || index < 0 || index >= static_cast<int>(m_pData->rec.ein.m_Liniendaten.size())) return;
    CDouble& v = m_pData->rec.ein.m_Liniendaten[static_cast<std::size_t>(index)];
    v = value;
    // Set after the assignment, so the stored value uses the data object's parser whatever parser
    // the source value carried.
    v.m_parser = &m_pData->GetFormulaParser();
}

void CRovaDlgSystemGrid::SetDimensionValue(int index, const CDouble& value) {
    if (!m_pData || index < 0 || index >= static_cast<int>(m_pData->rec.ein.m_MassLiniendaten.size())) return;
    CDouble& v = m_pData->rec.ein.m_MassLiniendaten[static_cast<std::size_t>(index)];
    v = value;
    v.m_parser = &m_pData->GetFormulaParser();
}

void CRovaDlgSystemGrid::ClearName(int index) {
    if (!m_pData || index < 0 || index >= static_cast<int>(m_pData->rec.ein.m_Namen.size())) return;
    // Empties the string but keeps its place; erasing it would shift the names behind it onto the
    // wrong dimensions.
    m_pData->rec.ein.m_Namen[static_cast<std::size_t>(index)].clear();
}

// --- storing an entered value ---------------------------------------------------------------------------

void CRovaDlgSystemGrid::StoreRectangleValue(int row) {
    const CDouble value = GetCellCDouble(row, kValueColumn);
    if (row == 1) {
        ClearName(0);
        SetEdgeValue(0, value);
        SetEdgeValue(2, value);
        SetDimensionValue(0, value);
    } else if (row == 0) {
        ClearName(1);
        SetEdgeValue(1, value);
        SetEdgeValue(3, value);
        SetDimensionValue(1, value);
    }
}

// Goes into the dimension array alone; the edge array is left as it is.
void CRovaDlgSystemGrid::StoreTBeamValue(int row) {
    ClearName(row);
    SetDimensionValue(row, GetCellCDouble(row, kValueColumn));
}

// Clears the open name before the caller's plausibility check, which compares the two diameters
// once both names are empty.
void CRovaDlgSystemGrid::StoreRingValue(int row) {
    if (row != 0 && row != 1) return;
    ClearName(row);
    const CDouble value = GetCellCDouble(row, kValueColumn);
    SetEdgeValue(row, value);
    SetDimensionValue(row, value);
}

// --- exchange -------------------------------------------------------------------------------------------

BOOL CRovaDlgSystemGrid::ExchangeData(BOOL bSave) {
    // Needs both the data object and a created grid window; without either nothing is exchanged
    // and nothing drawn.
    if (!m_pData || !GetSafeHwnd()) return FALSE;
    CRovaData& d = *m_pData;
    // Unlocks the first value cell, which a plate may have left read-only. For a plate it is
    // locked again below, on saving directly and on loading through BuildRows.
    if (GetRowCount() > 0) SetCellReadOnly(0, kValueColumn, FALSE);
    if (bSave) {
        switch (d.rec.ein.m_Querschnitt) {
            case CRovaData::kRechteck:
            case CRovaData::kPlatte:
                if (GetRowCount() >= 2) {
                    // Row 0 is the width and goes to index 1, row 1 the height and goes to index
                    // 0, as in StoreRectangleValue.
                    const CDouble width = GetCellCDouble(0, kValueColumn), height = GetCellCDouble(1, kValueColumn);
                    SetEdgeValue(1, width);
                    SetDimensionValue(1, width);
                    SetEdgeValue(0, height);
                    SetDimensionValue(0, height);
                }
                if (d.rec.ein.m_Querschnitt == CRovaData::kPlatte && GetRowCount() > 0)
                    SetCellReadOnly(0, kValueColumn, TRUE);
                break;
            case CRovaData::kPlattenbalken:
                // Bounded by both the array and the grid, whichever is shorter. Open dimensions
                // are skipped, so their blank cells do not overwrite the stored values.
                for (int r = 0; r < static_cast<int>(d.rec.ein.m_MassLiniendaten.size()) && r < GetRowCount(); ++r)
                    if (IsEntered(r)) SetDimensionValue(r, GetCellCDouble(r, kValueColumn));
                break;
            case CRovaData::kKreis:
                if (GetRowCount() >= 1) {
                    const CDouble diameter = GetCellCDouble(0, kValueColumn);
                    SetEdgeValue(0, diameter);
                    SetDimensionValue(0, diameter);
                }
                break;
            case CRovaData::kKreisring:
                for (int r = 0; r < 2 && r < GetRowCount(); ++r) {
                    const CDouble value = GetCellCDouble(r, kValueColumn);
                    SetEdgeValue(r, value);
                    SetDimensionValue(r, value);
                }
                break;
            default: SetRectangle(); break;
        }
    } else {
        const int kind = d.rec.ein.m_Querschnitt;
        // Kinds without a row table keep the rows the grid shows; the redraw below still runs.
        if (RowsOf(kind)) {
            BuildRows(kind);
            // A T-beam keeps its entries in the dimension array, so that array tells whether it
            // was ever set up; the other kinds are judged by their edge values.
            const bool fresh = kind == CRovaData::kPlattenbalken ? d.rec.ein.m_MassLiniendaten.empty()
                                                                 : d.rec.ein.m_Liniendaten.empty();
            // Writes a cell only if the row exists, the array holds the index and the dimension is
            // entered. An open one keeps the blank that InitRow gave it, instead of showing the 0
            // stored for it.
            auto show = [&](int row, const std::vector<CDouble>& values, int index, int nameIndex) {
                if (row < GetRowCount() && index < static_cast<int>(values.size()) && IsEntered(nameIndex))
                    SetCellCDouble(row, kValueColumn, values[static_cast<std::size_t>(index)]);
            };
            // The set-up routines build the rows once more and reset the whole geometry, bars
            // included, so they must run only while the arrays are empty.
            if (fresh) {
                switch (kind) {
                    case CRovaData::kRechteck: SetRectangle(); break;
                    case CRovaData::kPlattenbalken: SetTBeam(); break;
                    case CRovaData::kKreis: SetCircle(); break;
                    case CRovaData::kKreisring: SetRing(); break;
                    default: SetPlate(); break;
                }
            } else if (kind == CRovaData::kRechteck || kind == CRovaData::kPlatte) {
                // Crosses over from row to index: for edges 50, 30, 50, 30 row 0 shows the width
                // 30 from index 1 and row 1 the height 50 from index 0.
                show(0, d.rec.ein.m_Liniendaten, 1, 1);
                show(1, d.rec.ein.m_Liniendaten, 0, 0);
            } else if (kind == CRovaData::kPlattenbalken) {
                for (int r = 0; r < GetRowCount(); ++r) show(r, d.rec.ein.m_MassLiniendaten, r, r);
            } else if (kind == CRovaData::kKreis) {
                show(0, d.rec.ein.m_Liniendaten, 0, 0);
            } else {
                show(0, d.rec.ein.m_Liniendaten, 0, 0);
                show(1, d.rec.ein.m_Liniendaten, 1, 1);
            }
        }
    }
    d.Draw2D(0);
    d.Draw3D(0);
    InvalidateAll(TRUE);
    // The page pointer may still be null; the grid then loads without the page's controls
    // following.
    if (m_pPage) {
        m_pPage->UpdateKindControls(TRUE);
        ExchangePlateGrid(bSave);
    }
    return TRUE;
}

void CRovaDlgSystemGrid::ExchangePlateGrid(BOOL bSave) {
    // Does nothing unless the data have m_Flaebem set, so callers can call it for any kind of
    // section.
    if (m_pData && m_pData->rec.ein.m_Flaebem && m_pPage) m_pPage->m_plateGrid.ExchangeData(bSave);
}

// --- editing --------------------------------------------------------------------------------------------

void CRovaDlgSystemGrid::OnCellSelected(int row, int column) {
    // Takes the comparison value for OnCellChanged, which therefore depends on the selection
    // having come first. Without it the value is the -1 set in the constructor.
    m_remembered = column == kValueColumn ? GetCellCDouble(row, column) : CDouble(-1.0);
}

void CRovaDlgSystemGrid::RestoreRemembered(int row, int col) {
    // The value column goes through ShowValue so that a remembered -1 comes back as a blank cell,
    // not as a number.
    if (col == kValueColumn)
        ShowValue(row, m_remembered);
    else
        SetCellCDouble(row, col, m_remembered);
    InvalidateAll(TRUE);
}

void CRovaDlgSystemGrid::RedrawKeepingView() {
    if (!m_pData) return;
    // The view parameters are read before drawing and written back after it, so an edit leaves the
    // user's 3D view as it was. Without a view, or with no parameters, the sketches are simply
    // drawn.
    CQuorvis3D* view = m_pData->m_pGraph3D;
    std::vector<float> params;
    if (view) {
        const LONG n = view->GetViewParamCount();
        if (n > 0) {
            params.resize(static_cast<std::size_t>(n));
            view->GetViewParams(params.data());
        }
    }
    m_pData->Draw2D(0);
    m_pData->Draw3D(0);
    if (view && !params.empty()) view->SetViewParams(params.data());
}

// The order of the tests matters: negative values leave first, then the loss of bars is settled,
// then unchanged values leave, and only then is anything stored.
void CRovaDlgSystemGrid::OnCellChanged(int row, int col, int type) {
    CQVIGridCtrl::OnCellChanged(row, col, type);
    if (!m_pData || col != kValueColumn) return;
    CRovaData& d = *m_pData;
    const CDouble value = GetCellCDouble(row, col);

    // A dimension below 0 is refused: the previous value stands.
    if (value.GetValue() < 0.0) {
        RestoreRemembered(row, col);
        ExchangePlateGrid(TRUE);
        return;
    }
    // An entered dimension changed under edge reinforcement drops the bars
    // and the shear section, once confirmed; the default ones the program
    // laid itself go without a question (nothing a person made is lost).
    if (value.GetValue() > 0.0 && value != m_remembered && m_remembered.GetValue() > 0.0 && !d.rec.ein.m_Rand.empty()) {
        const int answer =
            RovaHoldsStartReinforcementOnly(d.rec.ein)
                ? IDOK
                : AfxMessageBox(
                      T("Wenn Sie die Geometrie ändern werden alle\nKantenbewehrungen und der Schubquerschnitt gelöscht."),
                      MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2);  // Return keeps the bars
        if (answer != IDOK) {
            RestoreRemembered(row, col);
            return;
        }
        // Bars and shear section go together, since both were laid out for the old dimensions. The
        // shear fields get the same starting values as in ClearGeometry.
        d.rec.ein.m_Rand.clear();
        d.rec.ein.m_SchubPX.clear();
        d.rec.ein.m_SchubPY.clear();
        d.rec.ein.m_nSchubPunkte = 0;
        d.rec.ein.m_Schub = 0;
        d.rec.ein.m_SchubDm = 6;
        d.rec.ein.m_SchubTeff = 0.0;
        d.rec.ein.m_SchubNachweisTyp = 0;
        // The page says from which bars the design starts: now the default ones.
        if (auto* page = dynamic_cast<CRovaDlgSystem*>(GetParent())) page->ShowStartReinforcement();
    }
    // A tolerance instead of equality: 30 against 30.0000001 counts as unchanged and is not
    // stored. While the remembered value is -1, a typed 0 differs by 1 and is stored, which closes
    // that dimension.
    if (std::fabs(value.GetValue() - m_remembered.GetValue()) < 1e-6) {
        ExchangePlateGrid(TRUE);
        return;
    }

    switch (d.rec.ein.m_Querschnitt) {
        case CRovaData::kRechteck: StoreRectangleValue(row); break;
        case CRovaData::kPlattenbalken: StoreTBeamValue(row); break;
        case CRovaData::kKreis:
            if (row == 0) {
                ClearName(0);
                SetEdgeValue(0, value);
                SetDimensionValue(0, value);
            }
            break;
        case CRovaData::kKreisring: {
            // What the edit replaces, should the ring be refused.
            const std::vector<CDouble> edges = d.rec.ein.m_Liniendaten, dimensions = d.rec.ein.m_MassLiniendaten;
            const std::vector<std::string> names = d.rec.ein.m_Namen;
            StoreRingValue(row);
            // Checked after storing, when the edited name is already cleared; with one diameter
            // still open there is nothing to compare. Outer 50 and inner 60 give -10 and are
            // refused, while equal diameters give 0 and pass.
            if (IsEntered(0) && IsEntered(1) && d.rec.ein.m_Liniendaten.size() >= 2 &&
                d.rec.ein.m_Liniendaten[0].GetValue() - d.rec.ein.m_Liniendaten[1].GetValue() < 0.0) {
                AfxMessageBox(T("Achtung: Innendurchmesser > Außendurchmesser"), MB_OK | MB_ICONWARNING);
                // The refused diameter is not kept: the calculation would
                // take a ring whose hole is larger than the section.
                d.rec.ein.m_Liniendaten = edges;
                d.rec.ein.m_MassLiniendaten = dimensions;
                d.rec.ein.m_Namen = names;
                RestoreRemembered(row, col);
                return;
            }
            break;
        }
        case CRovaData::kPlatte:
            // Only the height can be stored; the width in row 0 is fixed and its edges were filled
            // by SetPlate.
            if (row == 1) {
                ClearName(0);
                SetEdgeValue(0, value);
                SetEdgeValue(2, value);
                SetDimensionValue(0, value);
            }
            break;
        default: return;  // double T and general section: nothing stored, nothing drawn
    }
    // Reached only after a value was stored; the refused and unchanged paths have already
    // returned.
    RedrawKeepingView();
    ExchangePlateGrid(TRUE);
}
