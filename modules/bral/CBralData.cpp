// The corbel data object: construction, reset, variables, copying, the
// position document, and the way from a clicked dimension to its input.
#include "bral/CBralData.h"

#include <iterator>

#include "basedata/HeaderFields.h"
#include "frame/RecordBinder.h"
#include "graphics/CQuorvis2D.h"
#include "helpers/DesignCodes.h"
#include "helpers/NormCode.h"
#include "materials/CMateHandler.h"
#include "materials/MaterialReference.h"

namespace {

// The colour a highlighted dimension gets back when it is released.
constexpr COLORREF kDimensionColor = 0xC04040;

// The value cell of the geometry grids is column 2.
constexpr int kValueColumn = 2;

// Where the geometry page edits the dimension that the 2D sketch draws
// under an item number (1 to 17).
struct GeometryCell {
    BralGrid grid;
    int row;
};

const GeometryCell kItemCells[] = {
    {BralGrid::Geom01, 1},  // 1 "breite_s"
    {BralGrid::Geom02, 5},  // 2 "ausk_k"
    {BralGrid::Geom03, 1},  // 3 "breite_l"
    {BralGrid::Geom02, 7},  // 4 "a_k"
    {BralGrid::Geom02, 1},  // 5 "hoehea_k"
    {BralGrid::Geom02, 4},  // 6 "hoehev_k"
    {BralGrid::Geom03, 3},  // 7 "hoehe_l"
    {BralGrid::Geom06, 3},  // 8 "ausk_b"
    {BralGrid::Geom06, 4},  // 9 "voute_b"
    {BralGrid::Geom06, 2},  // 10 "hoehe_b"
    {BralGrid::Geom05, 1},  // 11 "hoehe_t"
    {BralGrid::Geom01, 3},  // 12 "delta_s"
    {BralGrid::Geom02, 2},  // 13 "dicke_k"
    {BralGrid::Geom01, 2},  // 14 "dicke_s"
    {BralGrid::Geom05, 2},  // 15 "breite_b"
    {BralGrid::Geom06, 1},  // 16 "a_b"
    {BralGrid::Geom03, 2},  // 17 "dicke_l"
};

template <class Record>
void readElement(QVDOMHANDLE input, const char* name, Record& record) {
    if (const QVDOMHANDLE e = QVDOM_FindFirstChild(input, name)) record.ReadData(e);
}

template <class Record>
void writeElement(QVDOMHANDLE input, const char* name, Record& record) {
    QVDOMHANDLE e = QVDOM_FindFirstChild(input, name);
    if (!e) e = QVDOM_AddChildElement(input, name);
    record.WriteData(e);
}

}  // namespace

CBralData::CBralData() {
    m_bPlausibilityV2 = true;
    Reset();
    m_progName = kProgName;
    DefineAnnotations({{kTabResu, "resu", ""},
                       {kTabBewe, "bewe", ""},
                       {kTabLast, "last", ""},
                       {kTabGeom, "geom", ""},
                       {kTabSteu, "steu", ""},
                       {kTabVar, "var", ""}});
}

CBralData::~CBralData() { Reset(); }

std::vector<CDouble*> CBralData::numbers() {
    std::vector<CDouble*> all = geom.Numbers();
    for (CDouble* n : last.Numbers()) all.push_back(n);
    for (CDouble* n : bewe.Numbers()) all.push_back(n);
    return all;
}

void CBralData::UpdateVariables() {
    CBaseData::UpdateVariables();
    for (CDouble* number : numbers()) number->m_parser = &m_parser;
}

void CBralData::SetNewPositionDefaults() {
    // No extra safety on the bearing pressure and the struts; the partial
    // factors of permanent and variable actions of EN 1990 Table A1.2(B)
    // (DIN 1055-100 Table A.3 alike).
    geom.sap = 1.0;
    geom.sdsn = 1.0;
    last.gamg = 1.35;
    last.gamq = 1.5;
    // The material database's default concrete and steel of the position's code.
    const std::string code = GetNormName();
    mate.beton_konsole_gruppe = mate.beton_balken_gruppe = "Normalbeton";
    mateHandler.OpenStandardDb(TRUE);
    mate.beton_konsole = mate.beton_balken = mateHandler.GetDefaultObjectName("Beton", "Normalbeton", code);
    mate.betonstahl_konsole = mate.betonstahl_balken = mateHandler.GetDefaultObjectName("Stahl", "Betonstahl", code);
    UpdateVariables();
}

void CBralData::Reset() {
    CBaseData::Reset();
    m_readFaults.Clear();
    ResetPosInfo();
    steu.Reset();
    mate.Reset();
    geom.Reset();
    last.Reset();
    bewe.Reset();
    ClearResultRecord();
}

bool CBralData::CheckInput(std::vector<std::string>&, int) { return true; }

CBralData& CBralData::operator=(const CBralData& other) {
    if (this == &other) return *this;
    CopyHeaderFields(*this, other);
    steu = other.steu;
    mate = other.mate;
    geom = other.geom;
    last = other.last;
    bewe = other.bewe;
    result = other.result;
    // The copied numbers evaluate with this object's parser, which holds the
    // same variables, never with the other object's.
    for (CDouble* number : numbers())
        if (number->m_parser == &other.m_parser) number->m_parser = &m_parser;
    return *this;
}

void CBralData::ReadData(QVDOMHANDLE doc) { ReadDocument(doc); }

BOOL CBralData::ReadDocument(QVDOMHANDLE doc) {
    Reset();
    CBaseData::ReadData(doc);
    const QVDOMHANDLE input = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input");
    if (!input) return FALSE;

    steu.ReadData(input);
    mate.ReadData(input);
    readElement(input, "geom", geom);
    readElement(input, "last", last);
    // Positions written by this module hold no results under "input": this
    // empties the record that the frame's reading filled.
    ReadResultRecord(input);
    readElement(input, "bewe", bewe);

    geom.mitkonsole = m_moduleName == kModuleKonsole ? 1 : 0;
    geom.mitbalken = m_moduleName == kModuleBalken ? 1 : 0;

    noteReadFaults(input);

    UpdateVariables();
    ApplyDefaultNorm(DesignCode::Din1045_1, DesignCode::Ec2, DesignCode::Sia262, DesignCode::Ec2De);
    // A material the database does not know for the code stays as the
    // position names it: the plausibility check refuses it by name, and a
    // save keeps it.
    return TRUE;
}

void CBralData::noteReadFaults(QVDOMHANDLE input) {
    // Each record once: of two, the first would be calculated and saved alone.
    const QVDOMHANDLE steuElement = m_readFaults.One(input, "steu");
    m_readFaults.One(steuElement, "norm");
    const QVDOMHANDLE mateElement = m_readFaults.One(input, "mate");
    for (const char* reference : {"beton_konsole", "beton_balken", "betonstahl_konsole", "betonstahl_balken"})
        m_readFaults.One(mateElement, reference);
    // The stored 3D view: whole numbers, or a view the next save would cut.
    m_readFaults.PartialRecord(steuElement, "perspektive3d", sizeof(float));
    // A position of neither variant is refused by its variant already.
    if (!geom.mitkonsole && !geom.mitbalken) return;
    const bool corbel = geom.mitkonsole != 0;
    const struct {
        const char* name;
        std::vector<const char*> (*absent)(QVDOMHANDLE, bool);
    } records[] = {{"geom", &BralGeom::AbsentInput}, {"last", &BralLast::AbsentInput}, {"bewe", &BralBewe::AbsentInput}};
    for (const auto& r : records) {
        if (const QVDOMHANDLE e = m_readFaults.One(input, r.name))
            m_readFaults.Missing(e, r.absent(e, corbel));
        else
            m_readFaults.MissingElement(input, r.name);
    }
}

void CBralData::ValidateMaterials() {
    if (!IsKnown(m_norm.Code())) return;
    const NormCode norm = m_norm.Number();
    ValidateMaterialObjekt(norm, "Beton", mate.beton_konsole_gruppe, mate.beton_konsole);
    ValidateMaterialObjekt(norm, "Beton", mate.beton_balken_gruppe, mate.beton_balken);
    ValidateMaterialObjekt(norm, "Stahl", "Betonstahl", mate.betonstahl_konsole);
    ValidateMaterialObjekt(norm, "Stahl", "Betonstahl", mate.betonstahl_balken);
}

void CBralData::WriteData(QVDOMHANDLE doc) {
    // What "input" holds beside the frame's and these elements is kept.
    const QVDOMHANDLE input = WriteFrame(doc, Input::Fresh, {"steu", "mate", "geom", "last", "bewe"});
    if (!input) return;

    steu.WriteData(input);
    mate.WriteData(input, m_norm.Number());
    writeElement(input, "geom", geom);
    writeElement(input, "last", last);
    writeElement(input, "bewe", bewe);
}

void CBralData::ShowInputItem(CQuorvis2D* graph, int item) {
    HighlightGraphElement(graph, item, false, kDimensionColor);
    if (item < 1 || item > static_cast<int>(std::size(kItemCells)) || !m_pMainDlg) return;
    const GeometryCell& cell = kItemCells[item - 1];
    m_pMainDlg->SelectTab(kTabGeom);
    m_pMainDlg->SelectGridCell(cell.grid, cell.row, kValueColumn);
}
