// Records of the load takeover and their "lastUebernahme" element.
#include "exchange/CLUData.h"

#include <cmath>
#include <cstring>

#include "system/FormatText.h"
#include "lingora/lingora.h"

namespace {

std::string translate(const char* german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "LUDlg", german);
}

std::int32_t readInt(QVDOMHANDLE e, const char* name) { return static_cast<std::int32_t>(QVDOM_GetInt(e, name)); }

// One map child: "dataLength" entries of 32-bit integers in "data". Only
// whole entries that are present are taken; a count that disagrees with the
// bytes is a fault of the stored element.
std::string readMap(QVDOMHANDLE child, const char* name, std::vector<std::int32_t>& map) {
    // Cleared first, so a missing child leaves an empty map and is no fault; writeMap leaves the
    // child out for an empty map.
    map.clear();
    if (!child) return std::string();
    bool hasLength = false;
    long length = 0;
    std::vector<unsigned char> bytes;
    for (QVDOMHANDLE a = QVDOM_GetFirstAttrHandle(child); a; a = QVDOM_GetNextAttrHandle(a)) {
        const std::string attr = QVDOM_GetAttrNameByHandle(a);
        if (attr == "dataLength") {
            hasLength = true;
            length = QVDOM_GetIntByHandle(a);
        } else if (attr == "data") {
            // The first call without a buffer only asks for the size, with a negative answer taken
            // as 0; the second call fills the buffer.
            bytes.resize(static_cast<std::size_t>(std::max(QVDOM_GetBinDataByHandle(a, nullptr), 0L)));
            if (!bytes.empty()) QVDOM_GetBinDataByHandle(a, bytes.data());
        }
    }
    const std::size_t present = bytes.size() / sizeof(std::int32_t);
    const std::size_t wanted = hasLength && length > 0 ? static_cast<std::size_t>(length) : 0;
    // The smaller count wins, so neither a wrong length nor a cut-off last entry reads beyond the
    // bytes. With dataLength 5 and 14 bytes, 3 whole entries are present and 3 are taken.
    map.resize(std::min(present, wanted));
    if (!map.empty()) std::memcpy(map.data(), bytes.data(), map.size() * sizeof(std::int32_t));
    // Entries already taken stay in the map when a fault is reported. Data without a dataLength is
    // a fault too, while a length of 0 with no bytes passes.
    if (!hasLength || length < 0 || static_cast<std::size_t>(length) != present ||
        bytes.size() % sizeof(std::int32_t) != 0)
        return FormatTextV(translate("\"%s\" nennt %ld Einträge, enthält aber %ld Bytes"), name, length,
                           static_cast<long>(bytes.size()));
    return std::string();
}

void writeMap(QVDOMHANDLE lu, const char* name, const std::vector<std::int32_t>& map) {
    if (map.empty()) return;
    QVDOM_DeleteAllElements(lu, name);
    const QVDOMHANDLE child = QVDOM_AddChildElement(lu, name);
    // dataLength counts entries, but the binary call wants bytes: 3 entries are stored as length 3
    // with 12 bytes. readMap checks exactly this relation.
    QVDOM_SetInt(child, "dataLength", static_cast<long>(map.size()));
    QVDOM_SetBinData(child, "data", static_cast<long>(map.size() * sizeof(std::int32_t)), map.data(), 1);
}

}  // namespace

// --- support record ----------------------------------------------------------

void CLUDataObj::LastDef::Reset() {
    iRichtg = 0;
    iRichtgM = -1;
    iEinw = 0;
    iLastTyp = 0;
    lcList = LoadCaseList();
    desc.clear();
    EinwDesc.clear();
    for (CDouble* v : {&dVal, &xa, &xl, &ey, &ez, &Amax, &Amin, &Ag, &AmaxG, &AminG, &Mmax, &Mmin, &Mg, &MmaxG, &MminG})
        *v = 0.0;
}

// Passes on the place, the eccentricities and the texts only; the extremal forces and moments are
// not copied. The action number becomes the `lc` of the load.
void CLUDataObj::LastDef::ToLoad(CLoad& load) const {
    load.lc = iEinw;
    load.ltype = iLastTyp;
    load.node = 1;
    load.direction = iRichtg;
    load.bHasDirection = 0;
    load.offset = xa;
    load.length = xl;
    load.ey = ey;
    load.ez = ez;
    load.desc = desc;
    load.lcList = lcList;
}

void CLUDataObj::LastDef::ClearValues() {
    // Unlike Reset, this keeps action, direction, load type, texts, xa and xl, so the record can
    // take new values for the same place.
    for (CDouble* v : {&dVal, &ey, &ez, &Amax, &Amin, &Ag, &AmaxG, &AminG, &Mmax, &Mmin, &Mg, &MmaxG, &MminG}) *v = 0.0;
}

bool CLUDataObj::LastDef::HasValues() const {
    // dVal and the eccentricities do not count as values. The sign is ignored: Ag = -0.5 is a
    // value, 0.0005 is not.
    for (const CDouble* v : {&Amax, &Amin, &Ag, &AmaxG, &AminG, &Mmax, &Mmin, &Mg, &MmaxG, &MminG})
        if (std::fabs(v->GetValue()) > 0.001) return true;
    return false;
}

void CLUDataObj::LastDef::ScaleForces(double x) {
    // A factor near zero leaves the forces as they are instead of wiping them out. Only the five A
    // values are scaled; moments and dVal keep their size.
    if (std::fabs(x) <= 0.001) return;
    for (CDouble* v : {&Amax, &Amin, &Ag, &AmaxG, &AminG}) *v *= x;
}

// --- definition --------------------------------------------------------------

CLUDataObj::CLUDataObj() : m_pTraceFile(nullptr), m_hSourceDoc(0) { Reset(); }

// The default constructor runs first because the assignment leaves some members out, among them
// the trace file, the source document and m_curDef; they start with their reset values.
CLUDataObj::CLUDataObj(const CLUDataObj& other) : CLUDataObj() { *this = other; }

CLUDataObj::~CLUDataObj() {
    closeTrace();
    CloseSource();
}

void CLUDataObj::Reset() {
    // Trace and source are closed before anything is cleared. The constructor therefore sets both
    // handles to null before it calls Reset.
    closeTrace();
    CloseSource();
    m_lastDefs.clear();
    m_load.clear();
    m_sPosition.clear();
    m_sAuflager.clear();
    m_iRichtung = 0;
    m_iEinwKatModus = 1;
    m_iEinwModus = 0;
    m_bEinzelLast = 0;
    m_bStreckenLast = 0;
    m_xa = 0.0;
    m_xl = 0.0;
    m_iEinwMod = 0;
    // 1.0 is also what ReadData puts in for a stored `e` that is too small; the same holds for
    // m_dFaktor.
    m_e = 1.0;
    m_bEModByUser = false;
    m_bAktiv = true;
    m_bEinwIsOK = false;
    m_sProgModul.clear();
    m_sProgModulDest.clear();
    m_dFaktor = 1.0;
    m_iIndex = 0;
    m_einwSrc2DestMax.clear();
    m_einwSrc2DestMin.clear();
    m_iVersion = 1;
    m_curDef.Reset();
    m_iSourceKind = 0;
    m_iEinwModusHHHH = 0;
    m_pOwner = nullptr;
    m_directionTexts.clear();
    m_bRoofToBeam = m_bBeamToBeam = m_bBeamTarget = false;
    m_iTraceCount = 0;
    m_hDestDoc = 0;
    m_sOpenedPosition.clear();
    for (auto* table : {&m_maxA, &m_minA, &m_maxM, &m_minM})
        for (auto& perDirection : *table) perDirection.clear();
    m_groupExtremal.clear();
    m_createdGroups.clear();
    m_bRefused = false;
}

// Copies the definition and the collected results, but not the working state: m_lastDefs,
// m_curDef, trace and opened position of the target stay as they are. The owner is shared by
// pointer.
CLUDataObj& CLUDataObj::operator=(const CLUDataObj& other) {
    if (this == &other) return *this;
    m_sPosition = other.m_sPosition;
    m_sAuflager = other.m_sAuflager;
    m_iRichtung = other.m_iRichtung;
    m_iEinwKatModus = other.m_iEinwKatModus;
    m_iEinwModus = other.m_iEinwModus;
    m_bEinzelLast = other.m_bEinzelLast;
    m_bStreckenLast = other.m_bStreckenLast;
    m_xa = other.m_xa;
    m_xl = other.m_xl;
    m_iEinwMod = other.m_iEinwMod;
    m_e = other.m_e;
    m_bEModByUser = other.m_bEModByUser;
    m_dFaktor = other.m_dFaktor;
    m_iVersion = other.m_iVersion;
    m_bAktiv = other.m_bAktiv;
    m_iIndex = other.m_iIndex;
    m_pOwner = other.m_pOwner;
    // The destination document is borrowed; an open source belongs to the
    // object that opened it.
    m_hDestDoc = other.m_hDestDoc;
    m_bRoofToBeam = other.m_bRoofToBeam;
    m_bBeamToBeam = other.m_bBeamToBeam;
    m_bBeamTarget = other.m_bBeamTarget;
    m_sProgModul = other.m_sProgModul;
    m_sProgModulDest = other.m_sProgModulDest;
    m_lkSource = other.m_lkSource;
    m_load = other.m_load;
    m_einwSrc2DestMax = other.m_einwSrc2DestMax;
    m_einwSrc2DestMin = other.m_einwSrc2DestMin;
    m_maxA = other.m_maxA;
    m_minA = other.m_minA;
    m_maxM = other.m_maxM;
    m_minM = other.m_minM;
    m_groupExtremal = other.m_groupExtremal;
    m_createdGroups = other.m_createdGroups;
    m_bRefused = other.m_bRefused;
    return *this;
}

// Reads the whole element even when parts are faulty and returns the faults as one text, empty if
// there are none. The caller adds position and support to the message.
std::string CLUDataObj::ReadData(QVDOMHANDLE lu) {
    m_iVersion = readInt(lu, "version");
    m_sPosition = QVDOM_GetString(lu, "position");
    m_sAuflager = QVDOM_GetString(lu, "auflager");
    m_sProgModul = QVDOM_GetString(lu, "progModul");
    m_iEinwModus = readInt(lu, "einwModus");
    m_iEinwKatModus = readInt(lu, "einwKatModus");
    m_iRichtung = readInt(lu, "richtung");
    m_xa = DomGetCDouble(lu, "xa");
    m_xl = DomGetCDouble(lu, "xl");
    m_e = QVDOM_GetDouble(lu, "e");
    // The two defaults differ for negative values: an `e` of -2 becomes 1.0, whereas a Faktor of
    // -2 is kept, since only its magnitude is tested.
    if (m_e < 0.001) m_e = 1.0;
    m_dFaktor = QVDOM_GetDouble(lu, "Faktor");
    if (std::fabs(m_dFaktor) < 0.001) m_dFaktor = 1.0;
    m_bEModByUser = QVDOM_GetInt(lu, "eModByUser") != 0;
    m_bEinzelLast = readInt(lu, "einzelLast");
    m_bStreckenLast = readInt(lu, "streckenLast");
    m_bAktiv = QVDOM_GetInt(lu, "aktiv") != 0;
    m_iEinwMod = readInt(lu, "einwMod");

    std::vector<std::string> problems;
    m_bEinwIsOK = true;
    for (const char* name : {"EinwSrc2DestMax", "EinwSrc2DestMin"}) {
        auto& map = std::strcmp(name, "EinwSrc2DestMax") == 0 ? m_einwSrc2DestMax : m_einwSrc2DestMin;
        const std::string p = readMap(QVDOM_FindFirstChild(lu, name), name, map);
        if (!p.empty()) problems.push_back(p);
    }
    m_bEinwIsOK = false;
    // An unknown direction or mode is reported but stays in the member, so code that uses it as an
    // index has to look at m_bRefused first.
    if (m_iRichtung < 0 || m_iRichtung >= kRichtungCount)
        problems.push_back(FormatTextV(translate("unbekannte Richtung %d"), m_iRichtung));
    if (m_iEinwModus < 0 || m_iEinwModus >= kEinwModusCount)
        problems.push_back(FormatTextV(translate("unbekannter Einwirkungsmodus %d"), m_iEinwModus));

    m_load.clear();
    for (QVDOMHANDLE l = QVDOM_FindFirstChild(lu, "load"); l; l = QVDOM_FindNextChild(l, "load")) {
        m_load.emplace_back();
        m_load.back().ReadData(l);
    }

    // A single fault is enough to refuse the definition, although everything read remains in the
    // object.
    m_bRefused = !problems.empty();
    std::string all;
    for (const std::string& p : problems) all += (all.empty() ? "" : "; ") + p;
    return all;
}

// Not const, because type and length of the loads are adjusted in m_load itself before they are
// written.
void CLUDataObj::WriteData(QVDOMHANDLE parent) {
    const QVDOMHANDLE lu = QVDOM_AddChildElement(parent, "lu");
    QVDOM_SetInt(lu, "version", m_iVersion);
    QVDOM_SetString(lu, "position", m_sPosition);
    QVDOM_SetString(lu, "auflager", m_sAuflager);
    QVDOM_SetString(lu, "progModul", m_sProgModul);
    QVDOM_SetInt(lu, "einwModus", m_iEinwModus);
    QVDOM_SetInt(lu, "einwKatModus", m_iEinwKatModus);
    QVDOM_SetInt(lu, "richtung", m_iRichtung);
    DomSetCDouble(lu, "xa", &m_xa);
    DomSetCDouble(lu, "xl", &m_xl);
    QVDOM_SetDouble(lu, "e", m_e);
    QVDOM_SetDouble(lu, "Faktor", m_dFaktor);
    QVDOM_SetInt(lu, "eModByUser", m_bEModByUser ? 1 : 0);
    QVDOM_SetInt(lu, "einzelLast", m_bEinzelLast);
    QVDOM_SetInt(lu, "streckenLast", m_bStreckenLast);
    QVDOM_SetInt(lu, "aktiv", m_bAktiv ? 1 : 0);
    QVDOM_SetInt(lu, "einwMod", m_iEinwMod);
    writeMap(lu, "EinwSrc2DestMax", m_einwSrc2DestMax);
    writeMap(lu, "EinwSrc2DestMin", m_einwSrc2DestMin);
    // An inactive definition is stored with its settings and maps but without loads, so it comes
    // back from ReadData with an empty m_load.
    if (!m_bAktiv) return;
    const bool line = IsLineLoad();
    for (CLoad& load : m_load) {
        if (line) {
            load.ltype = kLinienlastMoment;
        } else {
            // A point load has no extent, so a length left over from a line load is set to zero;
            // line loads keep theirs.
            load.ltype = kEinzellastMoment;
            load.length = 0.0;
        }
        load.WriteData(QVDOM_AddChildElement(lu, "load"));
    }
}

// --- list --------------------------------------------------------------------

void CLUData::Clear() {
    m_list.clear();
    m_readProblems.clear();
    m_pOwner = nullptr;
}

void CLUData::ReadData(QVDOMHANDLE input) {
    // Without an input element the present list and its problems are kept; otherwise both are
    // replaced.
    if (!input) return;
    m_list.clear();
    m_readProblems.clear();
    const QVDOMHANDLE container = QVDOM_FindFirstChild(input, "lastUebernahme");
    for (QVDOMHANDLE lu = QVDOM_FindFirstChild(container, "lu"); lu; lu = QVDOM_FindNextChild(lu, "lu")) {
        // The definition is added before it is read, so a faulty one stays in the list, marked as
        // refused, next to its message in m_readProblems.
        m_list.emplace_back();
        const std::string problem = m_list.back().ReadData(lu);
        if (!problem.empty())
            m_readProblems.push_back(FormatTextV(translate("Lastübernahme von Pos. %s, Auflager %s: %s"),
                                                 m_list.back().m_sPosition, m_list.back().m_sAuflager, problem));
    }
}

void CLUData::WriteData(QVDOMHANDLE input) {
    if (!input || m_list.empty()) return;
    // The old element goes first, so writing repeatedly does not pile up definitions.
    QVDOM_DeleteAllElements(input, "lastUebernahme");
    const QVDOMHANDLE container = QVDOM_AddChildElement(input, "lastUebernahme");
    for (CLUDataObj& definition : m_list) definition.WriteData(container);
    // The takeover adds and changes actions of this position.
    if (m_pOwner) m_pOwner->WriteData(input);
}
