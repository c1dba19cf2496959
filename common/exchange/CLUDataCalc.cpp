// Recalculation of the load takeover: reading the source's support
// reactions, turning them into this position's axes and load types, and
// building the loads.
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "exchange/CImportData.h"
#include "exchange/CLUData.h"
#include "system/FormatText.h"
#include "helpers/SmallHelpers.h"
#include "lingora/lingora.h"
#include "system/UserDialogue.h"
#include "winsys/paths.h"

namespace {

std::string translate(const char* german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "LUDlg", german);
}

// The cast to unsigned char matters because std::tolower is undefined for negative char values,
// which umlauts can have.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// With start position 0, rfind can match at the beginning only, so a longer string is not searched
// any further.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Sources whose support force acts vertically on the destination.
bool hasVerticalForce(const std::string& id) {
    for (const char* p : {"vrakb1", "vrakb2", "vrakb3", "vraks1"})
        if (startsWith(id, p)) return true;
    return false;
}

// Alternative groups the recalculation counts; higher numbers stay as read.
constexpr int kGroupCounters = 200;

// Starts at 0, so the result is the largest magnitude in the list and 0 for an empty one.
double magnitudeMax(std::initializer_list<const CDouble*> values) {
    double m = 0;
    for (const CDouble* v : values) m = std::max(m, std::fabs(v->GetValue()));
    return m;
}

}  // namespace

std::string LoadTakeoverTraceFolder() {
    const std::filesystem::path folder = std::filesystem::path(win::SettingsFolder()) / "trace";
    std::error_code ec;
    // The error_code overload reports a failure without throwing. The path is returned either way,
    // and a trace that cannot be opened there is skipped by its caller.
    std::filesystem::create_directories(folder, ec);
    return folder.string();
}

// --- the list ----------------------------------------------------------------

void CLUData::Recalculate() {
    // The swap empties m_readProblems, so a problem found while reading is told once and not again
    // at the next recalculation.
    std::vector<std::string> problems;
    problems.swap(m_readProblems);
    if (m_pOwner) {
        const QVDOMHANDLE destDoc = m_pOwner->GetPositionDocument();
        const std::string destId = CLUDataObj::GetProgramId(QVDOM_GetRootElement(destDoc));

        // Which definitions can be calculated. One that cannot keeps the
        // loads it was read with, so it keeps the actions they belong to.
        std::vector<bool> keepActions(m_list.size() + 1, false);
        // Both flag lists are indexed by the 1-based definition number that actions carry in
        // indexLuda. Slot 0 stays unused because an indexLuda of 0 marks an action that belongs to
        // no definition.
        std::vector<bool> ready(m_list.size() + 1, false);
        int i = 0;
        for (CLUDataObj& d : m_list) {
            ++i;
            d.m_sProgModulDest = destId;
            // An inactive definition gets neither flag: the actions carrying its number are erased
            // below, and it is not calculated.
            if (!d.m_bAktiv) continue;
            d.m_pOwner = m_pOwner;
            d.m_iIndex = i;
            // With the flag set, OpenSource does not read the owner's data again, so the action
            // list edited below stays the one in memory.
            d.m_bEinwIsOK = true;
            if (d.m_bRefused) {
                keepActions[static_cast<std::size_t>(i)] = true;
                continue;
            }
            // ProbeSource leaves a source it could open open, so Calc can go on with it in the
            // second loop. That loop therefore closes the source of each definition, including
            // those that are not ready.
            switch (d.ProbeSource()) {
                case CLUDataObj::SourceState::kReady: ready[static_cast<std::size_t>(i)] = true; break;
                case CLUDataObj::SourceState::kNoActions:
                    // Calc tells why; the loads stay.
                    ready[static_cast<std::size_t>(i)] = true;
                    keepActions[static_cast<std::size_t>(i)] = true;
                    break;
                case CLUDataObj::SourceState::kNotNamed:
                    keepActions[static_cast<std::size_t>(i)] = true;
                    problems.push_back(FormatTextV(translate("Lastübernahme %d: Position oder Auflager ist nicht "
                                                             "angegeben"),
                                                   i));
                    break;
                case CLUDataObj::SourceState::kRefusedName:
                    keepActions[static_cast<std::size_t>(i)] = true;
                    problems.push_back(FormatTextV(translate("Lastübernahme: Pos. %s liegt nicht im Projektordner"),
                                                   d.m_sPosition));
                    break;
                case CLUDataObj::SourceState::kUnreadable:
                    keepActions[static_cast<std::size_t>(i)] = true;
                    problems.push_back(FormatTextV(translate("Lastübernahme: Pos. %s kann nicht gelesen werden"),
                                                   d.m_sPosition));
                    break;
                case CLUDataObj::SourceState::kNoSupport:
                    keepActions[static_cast<std::size_t>(i)] = true;
                    problems.push_back(FormatTextV(translate("Lastübernahme: Auflagerung %s wurde nicht in Pos. %s "
                                                             "gefunden"),
                                                   d.m_sAuflager, d.m_sPosition));
                    break;
            }
        }

        std::vector<CLKData::LK_EinwType>& actions = m_pOwner->einwirkungen;
        // Runs backwards so that erasing does not shift entries still to be visited. With
        // definition 1 ready and 2 refused, actions with indexLuda 1 go and Calc creates them
        // anew, while those with 2 or 0 stay. A number beyond the list is erased too.
        for (std::size_t k = actions.size(); k-- > 0;) {
            const int luda = actions[k].indexLuda;
            const bool kept = luda > 0 && static_cast<std::size_t>(luda) < keepActions.size() &&
                              keepActions[static_cast<std::size_t>(luda)];
            if (luda > 0 && !kept) actions.erase(actions.begin() + static_cast<std::ptrdiff_t>(k));
        }

        // Erasing can leave an alternative group with a single member. Such a group offers no
        // alternative any more, so its last action returns to group 0. Both loops check the range
        // because the number indexes the array.
        std::array<int, kGroupCounters> members{};
        for (const auto& a : actions)
            if (a.alternativgruppe > 0 && a.alternativgruppe < kGroupCounters) ++members[a.alternativgruppe];
        for (auto& a : actions)
            if (a.alternativgruppe > 0 && a.alternativgruppe < kGroupCounters && members[a.alternativgruppe] < 2)
                a.alternativgruppe = 0;

        // The calculation waits until all definitions are probed and the old actions are gone,
        // because Calc looks for usable actions in this list and numbers new ones after the
        // highest that is left.
        i = 0;
        for (CLUDataObj& d : m_list) {
            ++i;
            if (!ready[static_cast<std::size_t>(i)]) {
                d.CloseSource();
                continue;
            }
            d.Calc();
            d.CloseSource();
        }
    }
    // Also reached without an owner: nothing is calculated then, but problems from reading are
    // still told.
    if (problems.empty()) return;
    std::string text;
    for (const std::string& p : problems) text += p + "\n";
    text += translate("Die Lasten dieser Definitionen bleiben, wie sie zuletzt übernommen wurden.");
    ScreenDialogue().Tell(text);
}

// --- one definition ------------------------------------------------------------

std::string CLUDataObj::GetProgramId(QVDOMHANDLE root) {
    auto trimmedRight = [](std::string s) {
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
        return s;
    };
    // Trimming both parts before joining and lowering the case lets the prefix tests work on one
    // form: "VRAK " and "B1" give "vrakb1".
    return lower(trimmedRight(QVDOM_GetString(root, "progname")) + trimmedRight(QVDOM_GetString(root, "modulename")));
}

// Returns the element below which the source keeps its actions, which depends on the module:
// export_einw below the root for the olvu and vrakh4 to vrakh8 families, the BauZustand element
// for vremb3, and input for the rest. m_sProgModul must be set before the call.
QVDOMHANDLE CLUDataObj::sourceActionsParent() const {
    const QVDOMHANDLE root = QVDOM_GetRootElement(m_hSourceDoc);
    const std::string& id = m_sProgModul;
    bool exported = startsWith(id, "olvu");
    for (const char* p : {"vrakh4", "vrakh5", "vrakh6", "vrakh7", "vrakh8"}) exported = exported || startsWith(id, p);
    if (exported) return QVDOM_FindFirstChild(root, "export_einw");
    const QVDOMHANDLE input = QVDOM_FindFirstChild(root, "input");
    if (startsWith(id, "vremb3"))
        return QVDOM_FindFirstChild(QVDOM_FindFirstChild(input, "Einwirkungen"), "BauZustand");
    return input;
}

bool CLUDataObj::OpenSource() {
    // ProbeSource and Calc both come through here; the second call finds the same name and returns
    // at once with the document and actions already read.
    if (m_hSourceDoc && m_sPosition == m_sOpenedPosition) return true;
    CloseSource();
    m_hDestDoc = m_pOwner ? m_pOwner->GetPositionDocument() : 0;
    // The name is checked before it becomes part of a file name, so a name IsProjectPositionName
    // refuses is not opened.
    if (m_sPosition.empty() || !IsProjectPositionName(m_sPosition)) return false;
    m_hSourceDoc = QVDOM_OpenDoc(m_sPosition + ".qvx");
    if (!m_hDestDoc || !m_hSourceDoc) return false;
    // Recorded only once both documents exist. If the destination is missing, the name stays
    // empty, so the next call does not take the half-opened source for a usable one and closes its
    // handle first.
    m_sOpenedPosition = m_sPosition;
    m_sProgModul = GetProgramId(QVDOM_GetRootElement(m_hSourceDoc));
    m_sProgModulDest = GetProgramId(QVDOM_GetRootElement(m_hDestDoc));
    m_iSourceKind = GetSourceKind();
    m_iEinwModusHHHH = UsesHHHHMode(m_sProgModul) ? 1 : 0;
    // A source without actions of its own must not keep those of an earlier one.
    m_lkSource.lastfaelle.clear();
    m_lkSource.einwirkungen.clear();
    m_lkSource.ReadData(sourceActionsParent());
    const QVDOMHANDLE destInput = QVDOM_FindFirstChild(QVDOM_GetRootElement(m_hDestDoc), "input");
    // The source's actions are used under the destination's lknorm, not under one of the source.
    m_lkSource.SetNorm(QVDOM_GetInt32(QVDOM_FindFirstChild(destInput, "lastUeberlagerung"), "lknorm"));
    if (!m_bEinwIsOK && m_pOwner) m_pOwner->ReadData(destInput);
    return true;
}

void CLUDataObj::CloseSource() {
    if (m_hSourceDoc) QVDOM_CloseDoc(m_hSourceDoc);
    m_hSourceDoc = 0;
    // Clearing the handle and the name makes a second call harmless and forces the next OpenSource
    // to read the file again.
    m_sOpenedPosition.clear();
}

// The checks run from cheap to costly, and the first failure decides the message Recalculate
// gives. On kReady, kNoSupport and kNoActions the source remains open, and the caller has to close
// it.
CLUDataObj::SourceState CLUDataObj::ProbeSource() {
    if (m_sPosition.empty() || m_sAuflager.empty()) return SourceState::kNotNamed;
    if (!IsProjectPositionName(m_sPosition)) return SourceState::kRefusedName;
    if (!OpenSource()) return SourceState::kUnreadable;
    const QVDOMHANDLE exports = QVDOM_FindFirstChild(QVDOM_GetRootElement(m_hSourceDoc), "exports");
    bool found = false;
    // Looks at the top-level folders below exports, the same ones Calc collects, and stops at the
    // first match.
    for (QVDOMHANDLE f = QVDOM_FindFirstChild(exports, "folder"); f && !found; f = QVDOM_FindNextChild(f, "folder"))
        found = IsSupportFolder(f);
    if (!found) return SourceState::kNoSupport;
    return m_lkSource.einwirkungen.empty() ? SourceState::kNoActions : SourceState::kReady;
}

// Returns null for other users and also when the file cannot be opened; TraceState, TraceRecords
// and closeTrace accept null, so callers need no check of their own.
std::FILE* CLUDataObj::openTrace(const std::string& name) {
    if (!IsDeveloperUser()) return nullptr;
    return std::fopen((std::filesystem::path(LoadTakeoverTraceFolder()) / name).string().c_str(), "w");
}

void CLUDataObj::closeTrace() {
    if (m_pTraceFile) std::fclose(m_pTraceFile);
    m_pTraceFile = nullptr;
}

void CLUDataObj::traceRecordsTo(const char* name, const char* heading) {
    if (std::FILE* f = openTrace(name)) {
        TraceRecords(f, heading);
        std::fclose(f);
    }
}

void CLUDataObj::Calc() {
    if (!OpenSource()) return;
    m_e = GetEffectiveE();
    // A length has a meaning for line loads only; clearing it here keeps an old value from
    // reaching the records below.
    if (!IsLineLoad()) m_xl = 0.0;
    if (m_lkSource.einwirkungen.empty()) {
        ScreenDialogue().Tell(FormatTextV("LUData: Lasten von Pos. %s können nicht übernommen werden, da in Pos. "
                                          "%s keine Einwirkungen definiert sind",
                                          m_sPosition, m_sPosition));
        return;
    }
    // Turns m_iEinwModus into the case MapActions switches on: 2 becomes 1 (maxima and minima as
    // their signs require), 3 becomes 2 (both), and the rest 0 (maxima only).
    m_iEinwKatModus = m_iEinwModus == 2 ? 1 : m_iEinwModus == 3 ? 2 : 0;

    const QVDOMHANDLE exports = QVDOM_FindFirstChild(QVDOM_GetRootElement(m_hSourceDoc), "exports");
    ++m_iTraceCount;
    // Closes a trace left open by an earlier run before its pointer is overwritten.
    closeTrace();
    m_pTraceFile = openTrace(FormatTextV("LuData_%d.log", m_iTraceCount));
    TraceState(m_pTraceFile, "Calc() Anfang");
    // The supports are collected before anything is cleared, so the returns up to this point leave
    // the former records and loads untouched.
    std::vector<QVDOMHANDLE> supports;
    for (QVDOMHANDLE f = QVDOM_FindFirstChild(exports, "folder"); f; f = QVDOM_FindNextChild(f, "folder"))
        if (IsSupportFolder(f)) supports.push_back(f);
    if (supports.empty()) {
        closeTrace();
        return;
    }

    m_lastDefs.clear();
    m_load.clear();
    // m_curDef is the running record that ReadFolder and ReadValue fill across nested folders, so
    // it has to start empty.
    m_curDef.Reset();
    for (QVDOMHANDLE f : supports) ReadFolder(f);

    traceRecordsTo("Lasten.log", "Lasten angelesen\n");
    // Splitting comes before the mapping loop, because the force records it appends need their
    // place, direction and load type as well.
    SplitForceMoment();
    traceRecordsTo("LastenGetrenntt.log", "Lasten angelesen und getrennt\n");

    for (LastDef& r : m_lastDefs) {
        r.xa = m_xa;
        r.xl = m_xl;
        if (MapDirection(r)) MapLoadType(r);
    }
    // Alternative actions become variable ones before the mapping, since MapActions compares this
    // kind with the destination's actions. For vremb3 the group is set to -1, which counts as no
    // group. Resetting the mode makes the change happen once; OpenSource sets it again when it
    // reads a source.
    if (m_iEinwModusHHHH) {
        for (CLKData::LK_EinwType& a : m_lkSource.einwirkungen) {
            if (a.indexGruppeHHHH != CLKData::kGruppeAlternativ) continue;
            a.indexGruppeHHHH = CLKData::kGruppeVeraenderlich;
            if (m_sProgModul == "vremb3") a.alternativgruppe = -1;
        }
        m_iEinwModusHHHH = 0;
    }

    // The order is fixed: MapActions needs the extremal flags, BuildLoads needs the maps, and
    // BuildExtremalLoads adds the groups that BuildLoads leaves out.
    ComputeGroupExtremes();
    MapActions();
    for (const LastDef& r : m_lastDefs) BuildLoads(r);
    BuildExtremalLoads();

    // The stable sort groups the loads by action and keeps the record order within one action.
    std::stable_sort(m_load.begin(), m_load.end(), [](const CLoad& a, const CLoad& b) { return a.lc < b.lc; });
    // The factor comes last and reaches all six values. The thresholds were therefore tested on
    // unscaled values: a load of 0.002 with factor 0.1 stays in the list as 0.0002.
    for (CLoad& load : m_load)
        for (int v = 0; v < 6; ++v) load.Value(v) *= m_dFaktor;

    std::vector<CLKData::LK_EinwType>& dest = destActions();
    // A group given out in this run that ended up on a single action is taken back. Repeated
    // entries in m_createdGroups do no harm, since the second pass finds nothing left to change.
    for (const int group : m_createdGroups) {
        const auto carriers = std::count_if(dest.begin(), dest.end(), [&](const auto& a) {
            return a.alternativgruppe == group;
        });
        if (carriers > 1) continue;
        for (auto& a : dest)
            if (a.alternativgruppe == group) a.alternativgruppe = 0;
    }

    TraceState(m_pTraceFile, "Calc() Ende");
    closeTrace();
}

// Recurses depth first. The folder's own values are gathered into m_curDef and stored if an action
// is known (iEinw at least 0). ClearValues then empties the numbers, so subfolders start without
// the parent's values.
void CLUDataObj::ReadFolder(QVDOMHANDLE folder) {
    bool anyValue = false;
    for (QVDOMHANDLE v = QVDOM_FindFirstChild(folder, "value"); v; v = QVDOM_FindNextChild(v, "value")) {
        anyValue = true;
        ReadValue(v);
    }
    if (anyValue && m_curDef.HasValues() && m_curDef.iEinw >= 0) {
        m_lastDefs.push_back(m_curDef);
        m_curDef.ClearValues();
    }
    for (QVDOMHANDLE child = QVDOM_FindFirstChild(folder, "folder"); child;
         child = QVDOM_FindNextChild(child, "folder")) {
        // m_curDef is not restored after a child, so a direction set for one folder holds for its
        // subfolders and later siblings until another sets it. For sources of kind 1, an axis
        // named in desc overrides the vertical default.
        if (hasVerticalForce(m_sProgModul)) m_curDef.iRichtg = 2;
        if (m_iSourceKind == 1) {
            const std::string desc = QVDOM_GetString(child, "desc");
            if (desc == "x-x") m_curDef.iRichtg = 0;
            if (desc == "y-y") m_curDef.iRichtg = 1;
            if (desc == "z-z") m_curDef.iRichtg = 2;
        }
        // The action must be known before the child is read, because ReadFolder stores a record
        // only with a determined action.
        ReadFolderAction(child);
        ReadFolder(child);
    }
}

void CLUDataObj::ReadValue(QVDOMHANDLE value) {
    if (QVDOM_GetElementName(value) != "value") return;
    const std::string desc = QVDOM_GetString(value, "desc");
    if (desc.empty()) return;
    const std::string unit = QVDOM_GetString(value, "unit");
    // The unit decides the load type and whether the value is a force or a moment. An unlisted
    // unit counts as a force and leaves the type as it was. kN and kNm share one type because that
    // type holds both.
    bool moment = false;
    if (unit == "kN") {
        m_curDef.iLastTyp = kEinzellastMoment;
    } else if (unit == "kNm") {
        m_curDef.iLastTyp = kEinzellastMoment;
        moment = true;
    } else if (unit == "kN/m") {
        m_curDef.iLastTyp = kGleichlast;
    } else if (unit == "kNm/m") {
        m_curDef.iLastTyp = kLinienlastMoment;
        moment = true;
    }
    // Sources of other kinds deliver just the load type here; their val is not read.
    if (m_iSourceKind != 1) return;
    const double val = QVDOM_GetDouble(value, "val");
    LastDef& r = m_curDef;
    CDouble& max = moment ? r.Mmax : r.Amax;
    // For these modules a value counts as maximum whatever its desc says, and the tests below
    // apply in addition.
    if (m_sProgModul.find("vraks3") != std::string::npos || m_sProgModul.find("vraks4") != std::string::npos) max = val;
    // The tests do not exclude each other: "max A (g)" in kN sets both Amax and Ag. The prefixes
    // ignore case, the bracketed parts do not.
    if (strncasecmp(desc.c_str(), "max", 3) == 0) max = val;
    if (strncasecmp(desc.c_str(), "min", 3) == 0) (moment ? r.Mmin : r.Amin) = val;
    if (desc.find("(g)") != std::string::npos) (moment ? r.Mg : r.Ag) = val;
    if (desc.find("(max-g)") != std::string::npos) (moment ? r.MmaxG : r.AmaxG) = val;
    if (desc.find("(min-g)") != std::string::npos) (moment ? r.MminG : r.AminG) = val;
}

// Turns a record with force and moment into two. With Amax 12 and Mmax 5, the original keeps Mmax
// 5 and loses its forces, and a copy with Amax 12 and no moments is appended. Records without a
// moment above 0.01 stay as they are.
void CLUDataObj::SplitForceMoment() {
    const bool vertical = hasVerticalForce(m_sProgModul);
    // Collected apart, because appending to m_lastDefs inside the loop over it would invalidate
    // the loop's iterators.
    std::vector<LastDef> forces;
    for (LastDef& r : m_lastDefs) {
        LastDef c = r;
        const bool moment = magnitudeMax({&r.Mg, &r.Mmax, &r.MmaxG, &r.Mmin, &r.MminG}) > 0.01;
        const bool force = magnitudeMax({&r.Ag, &r.Amax, &r.AmaxG, &r.Amin, &r.AminG}) > 0.01;
        if (!moment) continue;
        for (CDouble* v : {&r.Amax, &r.Amin, &r.Ag, &r.AmaxG, &r.AminG}) *v = 0.0;
        for (CDouble* v : {&c.Mmax, &c.Mmin, &c.Mg, &c.MmaxG, &c.MminG}) *v = 0.0;
        // Changes the moment record alone; the copy was taken before and keeps the direction it
        // was read with.
        if (vertical) r.iRichtg = 2;
        // A force of 0.01 or less beside a real moment gets no copy and is thereby dropped.
        if (force) forces.push_back(c);
    }
    for (const LastDef& c : forces)
        if (c.HasValues()) m_lastDefs.push_back(c);
}

// --- developer traces --------------------------------------------------------

void CLUDataObj::TraceState(std::FILE* f, const char* heading) {
    // Calc passes the result of openTrace unchecked, so null has to end here.
    if (!f) return;
    std::fprintf(f, "%s\n\n", heading);
    std::fprintf(f, "PosName=%s,  AuflName=%s\n", m_sPosition.c_str(), m_sAuflager.c_str());
    std::fprintf(f, "ProgModusl=%s,  ProgModulDest=%s\n", m_sProgModul.c_str(), m_sProgModulDest.c_str());
    std::fprintf(f, "m_bEinwIsOK=%d\n", m_bEinwIsOK ? 1 : 0);
    std::fprintf(f, "iRichtg= %d, iEinwModus=%d, iEinwKatModus=%d, m_iEinwModusHHHH=%d \n", m_iRichtung, m_iEinwModus,
                 m_iEinwKatModus, m_iEinwModusHHHH);
    auto actions = [f](const std::vector<CLKData::LK_EinwType>& list, const char* descFormat) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto& a = list[i];
            std::fprintf(f, "i=%2d, EinwNr=%2d, GruppeHHHH=%d, Kategorie=%2d,  AlternativGrp=%d,  indexLuda=%d,  ",
                         static_cast<int>(i), a.einw, a.indexGruppeHHHH, a.indexKategorie, a.alternativgruppe,
                         a.indexLuda);
            std::fprintf(f, descFormat, a.desc.c_str());
        }
    };
    std::fprintf(f, "Einwirkung-Source\n");
    std::fprintf(f, "Norm Lastüberlagerung (source) lknorm=%d\n", m_lkSource.lknorm);
    actions(m_lkSource.einwirkungen, "desc=%s\n");
    std::fprintf(f, "\nEinwirkung-Dest\n");
    std::fprintf(f, "Norm Lastüberlagerung (dest) lknorm=%d\n", m_pOwner ? m_pOwner->lknorm : 0);
    if (m_pOwner) actions(m_pOwner->einwirkungen, "desc =%s\n");
    std::fprintf(f, "\nEinwirkung-Max/Min\n");
    std::fprintf(f, "Index==EinwNrSrc,  Inhalt(Index)=EinwNrDestMax/Min\n");
    // The two maps grow independently in SetMapEntry, so the one for minima can be shorter; -1 is
    // printed for entries it does not have.
    for (std::size_t i = 0; i < m_einwSrc2DestMax.size(); ++i)
        std::fprintf(f, "i=%2d,  EinwMax=%2d,  EinwMin=%2d\n", static_cast<int>(i), m_einwSrc2DestMax[i],
                     i < m_einwSrc2DestMin.size() ? m_einwSrc2DestMin[i] : -1);
    TraceRecords(f, "angelesen Lasten");
    std::fprintf(f, "\nWeggeschriebene Lasten m_load\n");
    for (const CLoad& l : m_load)
        std::fprintf(f,
                     "Einw=%2d, Typ=%2d, Richtung=%d, xa=%6.2lf, xl=%6.2lf, val0=%7.2lf, val1=%7.2lf, val2=%7.2lf, "
                     "val3=%7.2lf, val4=%7.2lf, val5=%7.2lf\n",
                     l.lc, l.ltype, l.direction, l.offset.GetValue(), l.length.GetValue(), l.val0.GetValue(),
                     l.val1.GetValue(), l.val2.GetValue(), l.val3.GetValue(), l.val4.GetValue(), l.val5.GetValue());
    const std::string line(80, '#');
    std::fprintf(f, "%s\n%s\n", line.c_str(), line.c_str());
}

void CLUDataObj::TraceRecords(std::FILE* f, const char* heading) {
    if (!f) return;
    std::fprintf(f, "\n%s\n", heading);
    std::fprintf(f, "Position=%s, Auflager=%s\n", m_sPosition.c_str(), m_sAuflager.c_str());
    for (const LastDef& r : m_lastDefs) {
        std::fprintf(f, "\n");
        std::fprintf(f, "desc=%s,  EinwDesc=%s\n", r.desc.c_str(), r.EinwDesc.c_str());
        std::fprintf(f, "iEinw=%2d, iRichtg=%d, iRichtgM=%d, iLastTyp=%d\n", r.iEinw, r.iRichtg, r.iRichtgM,
                     r.iLastTyp);
        std::fprintf(f, "Amax=%8.2lf, Amin=%8.2lf, Ag=%8.2lf, Amax-g=%8.2lf, Amin-g=%8.2lf\n", r.Amax.GetValue(),
                     r.Amin.GetValue(), r.Ag.GetValue(), r.AmaxG.GetValue(), r.AminG.GetValue());
        std::fprintf(f, "Mmax=%8.2lf, Mmin=%8.2lf, Mg=%8.2lf, Mmax-g=%8.2lf, Mmin-g=%8.2lf\n", r.Mmax.GetValue(),
                     r.Mmin.GetValue(), r.Mg.GetValue(), r.MmaxG.GetValue(), r.MminG.GetValue());
    }
}
