// Rules of the load takeover that depend on the source and destination
// modules: which positions may be sources, where a source keeps its actions
// and its width e, how exported folders and values read, and the tables of
// directions and load types per pair of modules.
#include <strings.h>

#include <algorithm>

#include "exchange/CLUData.h"
#include "system/CFileSystem.h"
#include "frame/CProgDB.h"
#include "helpers/FileHelpers.h"
#include "lingora/lingora.h"

namespace {

std::string translate(const char* german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "LUDlg", german);
}

// The cast to unsigned char is needed because std::tolower is defined only for EOF and unsigned
// char values, and a plain char can be negative for umlaut bytes.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Anchoring rfind at position 0 tests that one position only, so a long id is not scanned for the
// prefix.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

bool startsWithAny(const std::string& s, std::initializer_list<const char*> prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(), [&](const char* p) { return startsWith(s, p); });
}

// Ids shorter than four characters come back whole and an empty id stays empty, so an unset
// destination module matches none of the four-letter comparisons below.
std::string prefix4(const std::string& id) { return id.substr(0, 4); }

// Roof-like beams: the single-span beams on line supports that export the
// reactions per metre as a roof does.
bool isRoofLikeBeam(const std::string& id) { return startsWithAny(id, {"vrakh4", "vrakh5", "vrakh6", "vrakh7"}); }

// Direction codes of the table: keep, or an axis with a sign.
enum Code : int { K = 0, PX, PY, PZ, NX, NY, NZ };
// Relies on the order of Code: PX and NX give 0, PY and NY give 1, PZ and NZ give 2. For NY, (5 -
// 1) % 3 = 1. K has no axis and gives -1, so callers test for K first.
int axisOf(Code c) { return c == K ? -1 : (c - 1) % 3; }
// Holds only while the three negative codes stay at the end of the enum.
bool negative(Code c) { return c >= NX; }

// Target axis and sign for the force and for the moment of one source reaction. K leaves the axis
// index and the values of that part untouched.
struct Cell {
    Code force;
    Code moment;
};
using DirectionTable = Cell[3][CLUDataObj::kRichtungCount];  // [iRichtg][R0 … R3]

// Roof onto column or wall. R3 turns the roof's x reaction into -y, as its
// text says ("negativer y-Richtg").
constexpr DirectionTable kRoofToColumn = {
    {{PX, K}, {PY, K}, {NX, K}, {NY, K}},
    {{K, K}, {K, K}, {K, K}, {K, K}},
    {{PZ, K}, {PZ, K}, {PZ, K}, {PZ, K}},
};
// Only R0 and R1 turn the horizontal reaction, matching the two texts offered for this pair. R2
// and R3 keep it as it is.
constexpr DirectionTable kRoofToBeam = {
    {{PY, K}, {NY, K}, {K, K}, {K, K}},
    {{K, K}, {K, K}, {K, K}, {K, K}},
    {{PZ, K}, {PZ, K}, {PZ, K}, {PZ, K}},
};
constexpr DirectionTable kBeamToColumn = {
    {{PX, PX}, {PY, PY}, {NX, NX}, {NY, NY}},
    {{PY, PY}, {PX, PX}, {NY, NY}, {NX, NX}},
    {{PZ, PZ}, {PZ, PZ}, {PZ, PZ}, {PZ, PZ}},
};
// The columns are quarter turns about z: R0 keeps the axes, R1 sends x to -y and y to x, R2
// reverses both, R3 sends x to y and y to -x. Moments turn with the forces.
constexpr DirectionTable kBeamToBeam = {
    {{PX, PX}, {NY, NY}, {NX, NX}, {PY, PY}},
    {{PY, PY}, {PX, PX}, {NY, NY}, {NX, NX}},
    {{PZ, PZ}, {PZ, PZ}, {PZ, PZ}, {PZ, PZ}},
};
constexpr DirectionTable kBeamToRoof = {
    {{K, K}, {K, K}, {K, K}, {K, K}},
    {{PY, K}, {NY, K}, {K, K}, {K, K}},
    {{PZ, K}, {PZ, K}, {PZ, K}, {PZ, K}},
};
// Forces turn as in kBeamToBeam, but the moment axes are exchanged: with R0 a record of direction
// x keeps its force on x while its moment goes to y.
constexpr DirectionTable kColumnToBeam = {
    {{PX, PY}, {NY, PX}, {NX, NY}, {PY, NX}},
    {{PY, PX}, {PX, NY}, {NY, NX}, {NX, PY}},
    {{PZ, PZ}, {PZ, PZ}, {PZ, PZ}, {PZ, PZ}},
};
// Both horizontal reactions land on axis 1, positive for R0 and R1 and negated for R2 and R3. The
// vertical one goes to axis 0.
constexpr DirectionTable kColumnToRoof = {
    {{PY, K}, {PY, K}, {NY, K}, {NY, K}},
    {{PY, K}, {PY, K}, {NY, K}, {NY, K}},
    {{PX, K}, {PX, K}, {PX, K}, {PX, K}},
};
constexpr DirectionTable kColumnToColumn = {
    {{PX, PY}, {PY, PX}, {NX, NY}, {NY, NX}},
    {{PY, PX}, {NX, PY}, {NY, NX}, {NX, NY}},
    {{PZ, PZ}, {PZ, PZ}, {PZ, PZ}, {PZ, PZ}},
};

// The position of a text in texts is the m_iRichtung value it stands for, so the texts must keep
// the column order of the table. Pairs with only two texts still have four table columns.
struct DirectionRule {
    const DirectionTable* table;
    std::vector<const char*> texts;
};

// The rule for a pair of modules by their prefixes; null for a pair without one.
const DirectionRule* directionRule(const std::string& s, const std::string& d) {
    // The rules are function-local statics, built on first use and kept for the rest of the run,
    // so the returned pointers stay valid and must not be deleted.
    static const DirectionRule roofToColumn{&kRoofToColumn,
                                            {"Ah wirkt in x-Richtg der Stütze", "Ah wirkt in y-Richtg der Stütze",
                                             "Ah wirkt in negativer x-Richtg der Stütze",
                                             "Ah wirkt in negativer y-Richtg der Stütze"}};
    static const DirectionRule roofToBeam{
        &kRoofToBeam, {"Ah wirkt in y-Richtg des Trägers", "Ah wirkt in negativer y-Richtg des Trägers"}};
    static const std::vector<const char*> axialToColumn = {
        "Ax wirkt in x-Richtg der Stütze", "Ax wirkt in y-Richtg der Stütze",
        "Ax wirkt in negativer x-Richtg der Stütze", "Ax wirkt in negativer y-Richtg der Stütze"};
    static const std::vector<const char*> axialToBeam = {
        "Ax wirkt in x-Richtg des Trägers", "Ax wirkt in y-Richtg des Trägers",
        "Ax wirkt in negativer x-Richtg des Trägers", "Ax wirkt in negativer y-Richtg des Trägers"};
    static const DirectionRule beamToColumn{&kBeamToColumn, axialToColumn};
    static const DirectionRule beamToBeam{&kBeamToBeam, axialToBeam};
    static const DirectionRule beamToRoof{
        &kBeamToRoof, {"Ay wirkt in hor. Richtg des Dachs", "Ay wirkt in negativer hor. Richtg des Dachs"}};
    static const DirectionRule columnToBeam{&kColumnToBeam, axialToBeam};
    static const DirectionRule columnToRoof{
        &kColumnToRoof,
        {"Ax wirkt in hor. Richtg des Dachs", "Ay wirkt in hor. Richtg des Dachs",
         "Ax wirkt in negativer hor. Richtg des Dachs", "Ay wirkt in negativer hor. Richtg des Dachs"}};
    static const DirectionRule columnToColumn{&kColumnToColumn, axialToColumn};

    const bool dColumn = d == "vrem" || d == "trux";
    const bool sColumn = s == "vrem" || s == "trux";
    // At most one of these conditions can hold for a pair, because the prefixes exclude each
    // other; their order does not matter.
    if (s == "olvu" && dColumn) return &roofToColumn;
    if (s == "olvu" && d == "vrak") return &roofToBeam;
    if (s == "vrak" && dColumn) return &beamToColumn;
    if (s == "vrak" && d == "vrak") return &beamToBeam;
    if (s == "vrak" && d == "olvu") return &beamToRoof;
    if (sColumn && d == "vrak") return &columnToBeam;
    if (sColumn && d == "olvu") return &columnToRoof;
    if (sColumn && dColumn) return &columnToColumn;
    return nullptr;
}

// Negation turns the largest value into the smallest, so both pairs are swapped back where needed:
// max 5 and min -2 become -5 and 2, then max 2 and min -5. The single value g only changes its
// sign.
void negateAndOrder(CDouble& max, CDouble& min, CDouble& g, CDouble& maxG, CDouble& minG) {
    for (CDouble* v : {&max, &min, &g, &maxG, &minG}) *v = -v->GetValue();
    if (max < min) std::swap(max, min);
    if (maxG < minG) std::swap(maxG, minG);
}

}  // namespace

// Sorts the source module into a kind: 1 is the only one ReadFolderAction reads, 2 and 3 are one
// module family each, and 0 is everything else. For vraks, vremb and vrems just the listed modules
// count, while vrakh, vrakb, vremh and truxb match with any ending.
int CLUDataObj::GetSourceKind() const {
    const std::string& id = m_sProgModul;
    if (startsWith(id, "olvu") || startsWithAny(id, {"vrakh", "vrakb", "vremh", "truxb"}) ||
        startsWithAny(id, {"vraks1", "vraks2", "vraks3", "vraks4", "vremb1", "vremb2", "vremb3", "vremb4", "vremb5",
                           "vrems1", "vrems2", "vraklw", "vremlw"}))
        return 1;
    if (startsWith(id, "wexo")) return 2;
    if (startsWith(id, "suqa")) return 3;
    return 0;
}

bool CLUDataObj::UsesHHHHMode(const std::string& id) {
    return startsWith(id, "wexo") ||
           startsWithAny(id, {"vraks2", "vremb3", "vrems2", "vraks3", "vraks4", "suqas1", "suqas2"});
}

// Rejects the destination position itself, compared by file name without regard to case, and files
// whose program is on the exclusion list. A file whose program is not found in g_ProgDB stays
// eligible.
bool CLUDataObj::IsEligibleSource(const std::string& fileName) const {
    const QVDOMHANDLE destDoc = m_pOwner ? m_pOwner->GetPositionDocument() : 0;
    const std::string own = GetFileName(QVDOM_GetCompleteFileName(destDoc));
    if (!own.empty() && strcasecmp(GetFileName(fileName).c_str(), own.c_str()) == 0) return false;
    if (const CProgInfo* prog = g_ProgDB.GetProgramOfFile(fileName)) {
        // The prefixes below are lower case, so the joined program and module name is lowered
        // before the comparison.
        const std::string id = lower(prog->shortProgName + prog->shortModuleName);
        static const char* const kNotSources[] = {"meqo", "rova", "kelv", "pexa", "pruv", "gosk",
                                                  "gorp", "jabe", "uvex", "dufo", "ruvo", "hadu",
                                                  "yorf", "wolm", "lito", "sedu", "wexo", "suqa"};
        for (const char* p : kNotSources)
            if (startsWith(id, p)) return false;
    }
    return true;
}

void CLUDataObj::ListSourcePositions(std::vector<std::string>& list) const {
    list.clear();
    CFileSystem fs;
    for (const std::string& file : fs.GetFileList("*.qvx", 0))
        if (IsEligibleSource(file)) list.push_back(file);
    SortStringList(list, false);
}

// Takes the desc of each direct folder child of exports, in document order. Folders without a desc
// are skipped and duplicates are kept. The texts are copied into the list, so they outlive the
// document closed at the end.
void CLUDataObj::ListSupports(const std::string& fileName, std::vector<std::string>& list) {
    list.clear();
    const QVDOMHANDLE doc = QVDOM_OpenDoc(fileName);
    const QVDOMHANDLE exports = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "exports");
    for (QVDOMHANDLE f = QVDOM_FindFirstChild(exports, "folder"); f; f = QVDOM_FindNextChild(f, "folder")) {
        std::string desc = QVDOM_GetString(f, "desc");
        if (!desc.empty()) list.push_back(std::move(desc));
    }
    if (doc) QVDOM_CloseDoc(doc);
}

// A width set by the user wins. Otherwise roofs and vrakh4 to vrakh8 read e from the source
// document, with 0 if it is missing, and the remaining modules use 1. The result is not stored in
// m_e, which is the value MapLoadType scales with.
double CLUDataObj::GetEffectiveE() {
    if (m_bEModByUser) return m_e;
    if (startsWith(m_sProgModul, "olvu") || startsWithAny(m_sProgModul, {"vrakh4", "vrakh5", "vrakh6", "vrakh7", "vrakh8"}))
        return QVDOM_GetDoubleByPath(m_hSourceDoc, "input\\quer", "e", 0.0);
    return 1.0;
}

bool CLUDataObj::IsSupportFolder(QVDOMHANDLE folder) const {
    if (QVDOM_GetElementName(folder) != "folder") return false;
    const std::string desc = QVDOM_GetString(folder, "desc");
    // The test for an empty desc comes first so that an unnamed folder cannot match while
    // m_sAuflager is empty too.
    return !desc.empty() && strcasecmp(desc.c_str(), m_sAuflager.c_str()) == 0;
}

// Derives the action number of a folder from its desc and stores it in m_curDef. Texts containing
// "extremal" give 0. Otherwise the number follows "ew" for vraks3 and vraks4, and stands before
// the colon for the other modules, so "3: Wind" gives 3.
void CLUDataObj::ReadFolderAction(QVDOMHANDLE folder) {
    if (m_iSourceKind != 1) return;
    const std::string stored = QVDOM_GetString(folder, "desc");
    const std::string desc = lower(stored);
    if (desc.find("extremal") != std::string::npos) {
        m_curDef.iEinw = 0;
        m_curDef.EinwDesc = desc;
        return;
    }
    std::string number;
    if (m_sProgModul == "vraks3" || m_sProgModul == "vraks4") {
        // Set before the number is searched, so a folder without a usable one is left with -1
        // rather than the value of the folder read before it.
        m_curDef.iEinw = -1;
        m_curDef.EinwDesc = desc;
        const std::size_t ew = desc.find("ew");
        if (ew != std::string::npos) number = desc.substr(ew + 2);
    } else {
        const std::size_t colon = desc.find(':');
        if (colon != std::string::npos) number = desc.substr(0, colon);
    }
    // strtol gives 0 for an empty or non-numeric text. The return then leaves m_curDef unchanged,
    // or at -1 for vraks3 and vraks4.
    int n = static_cast<int>(std::strtol(number.c_str(), nullptr, 10));
    if (n <= 0) return;
    if (m_sProgModul == "vremb3" && n != 1) {
        // Folders of this source are numbered by kind: 2 … 6 the variable
        // actions, 7 … 13 the alternative ones, 14 the accidental one.
        int found = -1, k1 = 0, k2 = 0;
        // Counts the source's actions per group until the wanted one is reached: n = 3 takes the
        // second action of group 1 (3 - 1), n = 8 the second of group 2 (8 - 6), and n = 14 the
        // first of group 3. If none fits, the result is -1. Number 1 skips this search and stays
        // 1.
        for (const CLKData::LK_EinwType& a : m_lkSource.einwirkungen) {
            if (a.indexGruppeHHHH == 1) ++k1;
            if (a.indexGruppeHHHH == 2) ++k2;
            if ((n == 14 && a.indexGruppeHHHH == 3) || (n >= 2 && n <= 6 && a.indexGruppeHHHH == 1 && k1 == n - 1) ||
                (n >= 7 && n <= 13 && a.indexGruppeHHHH == 2 && k2 == n - 6)) {
                found = a.einw;
                break;
            }
        }
        n = found;
    }
    m_curDef.iEinw = n;
    // Numbered folders keep the desc in its original spelling; the branches above store the
    // lowered text.
    m_curDef.EinwDesc = stored;
}

// Turns a source record into the axes of the destination and refreshes the beam flags and
// direction texts on the way. It works in place, so a second call on the same record would turn it
// again.
bool CLUDataObj::MapDirection(LastDef& r) {
    // Both queries call OpenSource, so this happens before the module ids are read for the rule.
    m_bBeamToBeam = IsBeamToBeam();
    m_bRoofToBeam = IsRoofToBeam();
    m_bBeamTarget = m_bBeamToBeam || m_bRoofToBeam;
    m_directionTexts.clear();
    // The rule is chosen by the four-letter prefix alone, so the roof-like beams use kBeamToBeam
    // although m_bRoofToBeam is set for them.
    const DirectionRule* rule = directionRule(prefix4(m_sProgModul), prefix4(m_sProgModulDest));
    if (!rule) return true;
    for (const char* t : rule->texts) m_directionTexts.push_back(translate(t));
    // The texts are already filled at this point, so an invalid direction leaves only the record
    // unmapped and the selection list can still be shown.
    if (r.iRichtg < 0 || r.iRichtg > 2 || m_iRichtung < 0 || m_iRichtung >= kRichtungCount) return true;
    const Cell cell = (*rule->table)[r.iRichtg][m_iRichtung];
    if (cell.force != K) {
        r.iRichtg = axisOf(cell.force);
        if (negative(cell.force)) negateAndOrder(r.Amax, r.Amin, r.Ag, r.AmaxG, r.AminG);
    }
    if (cell.moment != K) {
        r.iRichtgM = axisOf(cell.moment);
        // r.iRichtg already holds the mapped force axis here. The moment changes its sign only if
        // it lies on that same axis: NX with NX negates it, while NX with NY just moves it to y.
        if (negative(cell.moment) && r.iRichtg == r.iRichtgM)
            negateAndOrder(r.Mmax, r.Mmin, r.Mg, r.MmaxG, r.MminG);
    }
    return true;
}

// The default-constructed record serves only to run MapDirection for its texts; whatever is mapped
// in it is discarded.
void CLUDataObj::GetDirectionTexts(std::vector<std::string>& texts) {
    LastDef probe;
    MapDirection(probe);
    texts = m_directionTexts;
}

// Sets the load type and, where line and point load are exchanged, converts the forces with m_e.
// The conditions run from top to bottom and a later match overwrites the type. Forces are scaled
// in place, so a record must pass through only once.
bool CLUDataObj::MapLoadType(LastDef& r) {
    const std::string s = prefix4(m_sProgModul);
    const std::string d = prefix4(m_sProgModulDest);
    const bool roofLike = isRoofLikeBeam(m_sProgModul);
    const bool dColumn = d == "vrem" || d == "trux";
    const bool sColumn = s == "vrem" || s == "trux";
    const bool einzel = m_bEinzelLast != 0;
    const bool strecken = m_bStreckenLast != 0;
    const bool r02 = m_iRichtung == 0 || m_iRichtung == 2;
    const bool r13 = m_iRichtung == 1 || m_iRichtung == 3;

    int type = s == "olvu" && (d == "vrak" || d == "trux") && !einzel ? kLinienlastMoment : kEinzellastMoment;
    if (s == "olvu" && (d == "vrak" || d == "trux") && einzel) {
        // A reaction per metre becomes a point load by multiplying with the width: 10 per metre
        // and m_e = 0.8 give 8.
        r.ScaleForces(m_e);
        type = kEinzellastMoment;
    }
    if (s == "olvu" && d == "vrem") {
        r.ScaleForces(m_e);
        type = kEinzellastMoment;
    }
    if (s == "vrak" && (dColumn || d == "olvu")) type = kEinzellastMoment;
    if (s == "vrem" && d == "vrak") type = kEinzellastMoment;
    // For a trux source on a beam the chosen direction decides: R0 and R2 give a line load, R1 and
    // R3 a point load.
    if (s == "trux" && d == "vrak" && r02) type = kLinienlastMoment;
    if (s == "trux" && d == "vrak" && r13) type = kEinzellastMoment;
    if (s == "vrem" && d == "olvu") type = kEinzellastMoment;
    if (s == "trux" && d == "olvu") type = kLinienlastMoment;
    if (sColumn && dColumn) type = kEinzellastMoment;
    if (roofLike && d == "vrak" && !einzel) type = kLinienlastMoment;
    if (roofLike && d == "vrak" && einzel) {
        r.ScaleForces(m_e);
        type = kEinzellastMoment;
    }
    if (s == "vrak" && !roofLike && d == "vrak" && !strecken) type = kEinzellastMoment;
    if (s == "vrak" && !roofLike && d == "vrak" && strecken) {
        // The reverse conversion spreads a point reaction over the width: 12 with m_e = 0.8 gives
        // 15 per metre. The limit avoids dividing by a width of about zero; the forces then stay
        // unscaled, but the type still becomes the line load.
        if (m_e > 0.0001) r.ScaleForces(1.0 / m_e);
        type = kLinienlastMoment;
    }
    r.iLastTyp = type;
    return true;
}

// Answers from the modules, the load flags and the direction alone, without a record. With no
// destination module set the answer is true.
bool CLUDataObj::IsLineLoad() const {
    const std::string s = prefix4(m_sProgModul);
    const std::string d = prefix4(m_sProgModulDest);
    if (d.empty()) return true;
    if (s == "olvu" && (d == "vrak" || d == "trux") && !m_bEinzelLast) return true;
    if (s == "vrak" && d == "vrak" && m_bStreckenLast) return true;
    if (s == "trux" && d == "olvu") return true;
    return s == "trux" && d == "vrak" && (m_iRichtung == 0 || m_iRichtung == 2);
}

// Cannot be true together with IsBeamToBeam for the same modules, since that one excludes the
// roof-like beams accepted here.
bool CLUDataObj::IsRoofToBeam() {
    OpenSource();
    return prefix4(m_sProgModulDest) == "vrak" && (startsWith(m_sProgModul, "olvu") || isRoofLikeBeam(m_sProgModul));
}

bool CLUDataObj::IsBeamToBeam() {
    OpenSource();
    return prefix4(m_sProgModul) == "vrak" && prefix4(m_sProgModulDest) == "vrak" && !isRoofLikeBeam(m_sProgModul);
}
