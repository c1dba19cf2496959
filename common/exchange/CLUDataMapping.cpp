// Mapping of the source's actions onto actions of this position, and the
// loads built from the support records on them.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cmath>

#include "exchange/CLUData.h"
#include "system/FormatText.h"
#include "lingora/lingora.h"

namespace {

std::string translate(const char* german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "LUDlg", german);
}

// Forces and moments up to this magnitude count as zero, in kN and kNm or per metre alike.
constexpr double kTiny = 0.001;
// Alternative groups of the source taken into account; higher numbers count
// as no group here, as in the recalculation's group count.
constexpr int kMaxGroup = 199;

// Calc marks some actions with group -1; reading this as 0 lets them match destination actions
// without a group.
int groupOf(const CLKData::LK_EinwType& a) { return a.alternativgruppe < 0 ? 0 : a.alternativgruppe; }

// Tells two cases apart: -1 for a source number outside the map and 0 for a gap inside it. If
// source action 3 is the first one mapped, the map has four entries and 1 and 2 read 0. The load
// builders create an action for -1 only, and IsValidLoad rejects a load with number 0.
int mapEntry(const std::vector<std::int32_t>& map, int source) {
    return source >= 1 && static_cast<std::size_t>(source) < map.size() ? map[static_cast<std::size_t>(source)] : -1;
}

bool inMap(const std::vector<std::int32_t>& map, int dest) { return std::find(map.begin(), map.end(), dest) != map.end(); }

double v(const CDouble& d) { return d.GetValue(); }

}  // namespace

std::vector<CLKData::LK_EinwType>& CLUDataObj::destActions() {
    static std::vector<CLKData::LK_EinwType> none;
    none.clear();
    return m_pOwner ? m_pOwner->einwirkungen : none;
}

const std::vector<CLKData::LK_EinwType>& CLUDataObj::destActions() const {
    static const std::vector<CLKData::LK_EinwType> none;
    return m_pOwner ? m_pOwner->einwirkungen : none;
}

// Searches by action number, not by position. The pointer goes into the owner's vector and may
// dangle as soon as CreateDestAction appends to it.
CLKData::LK_EinwType* CLUDataObj::findDestAction(int number) {
    for (CLKData::LK_EinwType& a : destActions())
        if (a.einw == number) return &a;
    return nullptr;
}

// Returns null for an unknown number, such as the 0 of an extremal record. The pointer refers to
// the source's list, so creating destination actions does not affect it.
const CLKData::LK_EinwType* CLUDataObj::FindSourceAction(int number) const {
    for (const CLKData::LK_EinwType& a : m_lkSource.einwirkungen)
        if (a.einw == number) return &a;
    return nullptr;
}

void CLUDataObj::CollectDestActions(int kind, int category, std::vector<CLKData::LK_EinwType>& list) const {
    list.clear();
    for (const CLKData::LK_EinwType& a : destActions())
        if (a.indexGruppeHHHH == kind && a.indexKategorie == category) list.push_back(a);
}

// --- extremes of the alternative groups ------------------------------------------

void CLUDataObj::ComputeGroupExtremes() {
    // Clearing first means that a source without groups leaves empty tables, which MapActions and
    // the load builders recognise by their size.
    for (auto* table : {&m_maxA, &m_minA, &m_maxM, &m_minM})
        for (auto& perDirection : *table) perDirection.clear();
    m_groupExtremal.clear();

    int n = 0;
    for (const auto& a : m_lkSource.einwirkungen)
        if (a.alternativgruppe <= kMaxGroup) n = std::max(n, a.alternativgruppe);
    if (m_lkSource.einwirkungen.empty() || n <= 0) return;
    // The tables are indexed by the group number itself, so they need one slot more than the
    // highest number; slot 0 belongs to no group.
    const std::size_t size = static_cast<std::size_t>(n) + 1;
    for (auto* table : {&m_maxA, &m_minA, &m_maxM, &m_minM})
        for (auto& perDirection : *table) perDirection.assign(size, CDouble(0.0));
    m_groupExtremal.assign(size, false);

    for (const LastDef& r : m_lastDefs) {
        // Records with no single action or no direction cannot be assigned to a table slot.
        if (r.iEinw < 1 || r.iRichtg < 0 || r.iRichtg > 2) continue;
        const CLKData::LK_EinwType* a = FindSourceAction(r.iEinw);
        if (!a || a->alternativgruppe < 1 || static_cast<std::size_t>(a->alternativgruppe) >= size) continue;
        const std::size_t g = static_cast<std::size_t>(a->alternativgruppe);
        const std::size_t d = static_cast<std::size_t>(r.iRichtg);
        // The tables start at 0, so a maximum is at least 0 and a minimum at most 0: Amax 8 and 12
        // with Amin 3 and 5 give 12 and 0.
        m_maxA[d][g] = std::max(v(m_maxA[d][g]), v(r.Amax));
        m_minA[d][g] = std::min(v(m_minA[d][g]), v(r.Amin));
        m_maxM[d][g] = std::max(v(m_maxM[d][g]), v(r.Mmax));
        m_minM[d][g] = std::min(v(m_minM[d][g]), v(r.Mmin));
    }
    for (std::size_t g = 0; g < size; ++g) {
        // Counts the combinations of force or moment and direction in which the group acts. A
        // force in z alone gives 1 and the group is extremal; with a moment as well it is 2 and
        // the members stay separate. A group without any reaction gives 0 and is flagged too;
        // BuildExtremalLoads sorts it out.
        int components = 0;
        for (auto* pair : {&m_maxA, &m_maxM}) {
            const auto& max = *pair;
            // Picks the minima that belong to the maxima in hand, forces with forces and moments
            // with moments.
            const auto& min = pair == &m_maxA ? m_minA : m_minM;
            for (std::size_t d = 0; d < 3; ++d) components += v(max[d][g]) > kTiny || v(min[d][g]) < -kTiny;
        }
        // A group that acts in one component only is taken over as one load.
        m_groupExtremal[g] = components < 2;
    }
}

// --- mapping --------------------------------------------------------------------

void CLUDataObj::HasPosNegExtremes(int kind, int category, bool& pos, bool& neg) const {
    pos = neg = false;
    const auto& source = m_lkSource.einwirkungen;
    for (const LastDef& r : m_lastDefs) {
        const int at = r.iEinw < 1 ? 1 : r.iEinw;
        if (static_cast<std::size_t>(at) > source.size()) continue;
        const CLKData::LK_EinwType& a = source[static_cast<std::size_t>(at) - 1];
        if (a.indexGruppeHHHH != kind || a.indexKategorie != category) continue;
        // The answer covers all records of this kind and category, not one action. An Amax of 8 in
        // one record and an Amin of -5 in another set both flags.
        for (const CDouble* x : {&r.Amax, &r.Mmax, &r.Amin, &r.Mmin}) {
            pos = pos || v(*x) > kTiny;
            neg = neg || v(*x) < -kTiny;
        }
    }
}

int CLUDataObj::FindFreeGroupAction(int kind, int category, int /*source*/, int group, int maxmin, int exclude) const {
    // Remembers the first free action with the other marker, used if none with the wanted marker
    // turns up.
    int any = -1;
    for (const CLKData::LK_EinwType& a : destActions()) {
        if (a.indexGruppeHHHH != kind || a.indexKategorie != category || groupOf(a) != (group < 0 ? 0 : group))
            continue;
        // An action already in a map belongs to another source action of the run. `exclude` covers
        // a candidate that was chosen but not yet entered in a map.
        if (a.einw == exclude || inMap(m_einwSrc2DestMax, a.einw) || inMap(m_einwSrc2DestMin, a.einw)) continue;
        if (a.maxmin == maxmin) return a.einw;
        if (any < 0) any = a.einw;
    }
    return any;
}

void CLUDataObj::SetMapEntry(int source, int maxmin, int dest) {
    // Source 0 stands for an extremal load and gets no entry, and neither does the -1 of a failed
    // creation.
    if (source <= 0 || dest <= 0) return;
    std::vector<std::int32_t>& map = maxmin == 0 ? m_einwSrc2DestMax : m_einwSrc2DestMin;
    // Slots added on the way to a higher source number are filled with 0, meaning no destination.
    if (map.size() < static_cast<std::size_t>(source) + 1) map.resize(static_cast<std::size_t>(source) + 1, 0);
    map[static_cast<std::size_t>(source)] = dest;
}

void CLUDataObj::AssignGroup(int dest, int group) {
    const int g = group < 0 ? 0 : group;
    // The group is noted so that Calc can take it back if a single action carries it in the end,
    // and so that the next MapActions can release it.
    m_createdGroups.push_back(g);
    if (CLKData::LK_EinwType* a = findDestAction(dest)) a->alternativgruppe = g;
}

int CLUDataObj::GetDestAction(int source, int maxmin) const {
    return mapEntry(maxmin == 0 ? m_einwSrc2DestMax : m_einwSrc2DestMin, source);
}

int CLUDataObj::CreateDestAction(int source, int kind, int category, int group, int maxmin) {
    // Returns -1 without an owner or when the number range is used up. IsValidLoad then rejects
    // loads with that number.
    if (!m_pOwner) return -1;
    CLKData& dest = *m_pOwner;
    std::vector<std::string> groups;
    dest.GetLastGruppen(groups);
    // Numbers go on after the highest one and gaps are not filled: 1, 2 and 7 give 8. The 64-bit
    // type keeps the addition from overflowing when the highest number is already INT32_MAX.
    std::int64_t next = 1;
    for (const auto& a : dest.einwirkungen) next = std::max<std::int64_t>(next, std::int64_t{a.einw} + 1);
    if (next > INT32_MAX) return -1;
    const int n = static_cast<int>(next);

    CLKData::LK_EinwType w;
    w.einw = n;
    w.indexGruppeHHHH = kind;
    w.indexGruppe = dest.GetGruppenListIndex(kind);
    w.alternativgruppe = group < 0 ? 0 : group;
    w.indexKategorie = category;
    w.maxmin = maxmin;
    // This mark ties the action to the definition; by it Recalculate finds and erases the action
    // before the next calculation.
    w.indexLuda = m_iIndex;
    // The group's categories are listed first: the default duration class
    // and the snow test count the categories of the group last listed.
    std::vector<std::string> categories;
    if (w.indexGruppe >= 0) {
        dest.GetLastGruppen(groups);
        const std::size_t at = kind == CLKData::kGruppeAussergewoehnlich ? 1 : static_cast<std::size_t>(w.indexGruppe);
        // A group or category beyond the offered lists gives no text.
        if (at < groups.size()) dest.GetLastKategorien(groups[at], categories);
    }
    w.indexKLED = dest.GetDefaultKLED(kind, category);
    w.einwNichtAufteilen = dest.IsSchneeKategorie(category);
    // Without a matching category text, title and desc keep their initial state, but the action is
    // still created and mapped.
    if (w.indexGruppe >= 0 && category >= 0 && static_cast<std::size_t>(category) < categories.size()) {
        const std::string prefix = kind == CLKData::kGruppeAussergewoehnlich ? translate("außergew. ") : std::string();
        w.title = w.desc = FormatTextV(translate("%d: %s%s"), n, prefix, categories[static_cast<std::size_t>(category)]);
    }
    // Has no effect for source 0, so an action created for an extremal load is known just through
    // the returned number.
    SetMapEntry(source, maxmin, n);
    if (!findDestAction(n)) {
        dest.einwirkungen.emplace_back();
        dest.einwirkungen.back() = w;
        // A group given at creation is noted as well, so Calc can dissolve it if no second action
        // joins.
        if (w.alternativgruppe > 0) m_createdGroups.push_back(w.alternativgruppe);
    }
    return n;
}

void CLUDataObj::MapActions() {
    m_bEinwIsOK = true;
    m_einwSrc2DestMax.clear();
    m_einwSrc2DestMin.clear();
    // Groups handed out by the previous run are released before the list of them is cleared;
    // otherwise their actions would no longer match a source action without a group.
    for (auto& a : destActions())
        if (std::find(m_createdGroups.begin(), m_createdGroups.end(), a.alternativgruppe) != m_createdGroups.end())
            a.alternativgruppe = 0;
    m_createdGroups.clear();

    const std::vector<CLKData::LK_EinwType> source = m_lkSource.einwirkungen;
    for (const CLKData::LK_EinwType& s : source) {
        const int n = s.einw;
        const int kind = s.indexGruppeHHHH;
        const int category = s.indexKategorie;
        const int group = groupOf(s);
        // Action numbers beyond the table of actions have no map entry.
        if (n > CLKData::kMaxEinwirkung) continue;
        // A source action without a reaction at this support gets neither a map entry nor a
        // destination action.
        const bool carries = std::any_of(m_lastDefs.begin(), m_lastDefs.end(), [&](const LastDef& r) {
            return r.iEinw == n && r.HasValues();
        });
        if (!carries) continue;

        // Source actions of kind 0 share the first destination action of kind 0; one is created if
        // there is none. The entry goes into the map for maxima, whatever the signs.
        if (kind == 0) {
            const auto& dest = destActions();
            const auto it = std::find_if(dest.begin(), dest.end(), [](const auto& a) { return a.indexGruppeHHHH == 0; });
            if (it == dest.end())
                CreateDestAction(n, 0, 0, 0, 0);
            else if (n >= 1 && it->einw >= 1)
                SetMapEntry(n, 0, it->einw);
            continue;
        }
        // In mode 0 the remaining actions are not told apart: they share the first destination
        // action with a kind above 0, or a new one of kind 1.
        if (m_iEinwModus == 0) {
            const auto& dest = destActions();
            const auto it = std::find_if(dest.begin(), dest.end(), [](const auto& a) { return a.indexGruppeHHHH > 0; });
            if (it == dest.end())
                CreateDestAction(n, 1, 0, 0, 0);
            else
                SetMapEntry(n, 0, it->einw);
            continue;
        }

        int r = -1, t = -1;  // destination actions for maxima and minima
        // Without a group, existing actions of the same kind and category are used by their
        // marker, 0 for maxima and 1 for minima. Several source actions may share them, since the
        // maps are not consulted here.
        if (group < 1) {
            for (const auto& a : destActions()) {
                if (a.indexGruppeHHHH != kind || a.indexKategorie != category) continue;
                if (a.maxmin == 0 && r < 0) r = a.einw;
                if (a.maxmin == 1 && t < 0) t = a.einw;
            }
        }
        bool pos = false, neg = false;
        HasPosNegExtremes(kind, category, pos, neg);
        // The size check covers sources without groups and group numbers above kMaxGroup. Slot 0
        // of the table is flagged as extremal too, hence the separate test for group >= 1 below.
        const bool extremal = static_cast<std::size_t>(group) < m_groupExtremal.size() && m_groupExtremal[group];
        if (group >= 1 && !extremal) {
            // Maxima and minima of one action go to two different actions.
            r = FindFreeGroupAction(kind, category, n, group, 0);
            // r is excluded because it is not in a map yet and could otherwise be found a second
            // time. For an extremal group both searches are skipped, so r and t stay -1 and lead
            // to new actions.
            t = FindFreeGroupAction(kind, category, n, group, 1, r);
        }
        auto mapOrCreate = [&](int candidate, int maxmin) {
            if (candidate < 0)
                CreateDestAction(n, kind, category, group, maxmin);
            else if (n > 0 && candidate > 0)
                SetMapEntry(n, maxmin, candidate);
        };
        // Case 0 needs an action for maxima only. Case 1 goes by sign: values of 8 and -5 need
        // both, -5 alone needs only the one for minima. Case 2 provides both regardless of the
        // values.
        switch (m_iEinwKatModus) {
            case 0: mapOrCreate(r, 0); break;
            case 1:
                if (pos) mapOrCreate(r, 0);
                if (neg) mapOrCreate(t, 1);
                break;
            case 2:
                if (r > 0 && n > 0) SetMapEntry(n, 0, r);
                if (t > 0 && n > 0) SetMapEntry(n, 1, t);
                if (r == -1) CreateDestAction(n, kind, category, group, 0);
                if (t == -1) CreateDestAction(n, kind, category, group, 1);
                break;
            default: break;
        }
    }
}

// --- loads ----------------------------------------------------------------------

void CLUDataObj::SetLoadValues(int type, int direction, int axis, double force, double moment, double values[6]) {
    // Slots 0 to 2 hold the forces in x, y, z and 3 to 5 the moments about these axes. Slots the
    // type does not use stay 0, as they do for an invalid direction.
    for (int i = 0; i < 6; ++i) values[i] = 0;
    const bool dirOk = direction >= 0 && direction <= 2;
    switch (type) {
        case kGleichlast:
            // The moment passed in is ignored for this type.
            if (dirOk) values[direction] = force;
            break;
        case kLinienmoment: {
            // This type ignores the force; without its own axis the moment acts about the axis
            // given by the direction.
            const int a = axis == -1 ? direction : axis;
            if (a >= 0 && a <= 2) values[3 + a] = moment;
            break;
        }
        case kEinzellastMoment:
        case kLinienlastMoment:
            if (axis == -1) {
                // Without its own axis the moment belongs to the force:
                // x with the moment about y, y about x, z about z.
                static const int kMomentOf[3] = {4, 3, 5};
                if (dirOk) {
                    values[direction] = force;
                    values[kMomentOf[direction]] = moment;
                }
            } else {
                // Force and moment are placed independently: direction 2, axis 1, force 10 and
                // moment 4 give 0, 0, 10, 0, 4, 0.
                if (dirOk) values[direction] = force;
                if (axis >= 0 && axis <= 2) values[3 + axis] = moment;
            }
            break;
        default: break;
    }
}

bool CLUDataObj::IsValidLoad(const CLoad& load) {
    // The test on lc also catches the -1 of a failed creation and the 0 of a gap in the map.
    if (load.direction < 0 || load.direction > 2 || load.ltype < 0 || load.ltype >= kLoadTypeCount || load.lc <= 0)
        return false;
    for (int i = 0; i < 6; ++i)
        if (std::fabs(load.Value(i).GetValue()) > kTiny) return true;
    return false;
}

std::string CLUDataObj::GetActionText(int source) const {
    // An unknown positive number gives an empty text instead.
    if (source <= 0) return "extremal";
    const CLKData::LK_EinwType* a = FindSourceAction(source);
    return a ? "infolge Einw. " + a->desc : std::string();
}

void CLUDataObj::appendLoad(const LastDef& record, int direction, int lc, double force, double moment,
                            const std::string& desc) {
    CLoad load;
    // ToLoad comes first because load case and direction are overwritten afterwards. The direction
    // is a parameter of its own so that BuildExtremalLoads can use one record for all three axes.
    // Loads whose values are all about zero are dropped at the end, so callers need not test for
    // them.
    record.ToLoad(load);
    load.lc = lc;
    load.direction = direction;
    double values[6];
    SetLoadValues(record.iLastTyp, direction, record.iRichtgM, force, moment, values);
    for (int i = 0; i < 6; ++i) load.Value(i) = values[i];
    load.desc = desc;
    if (IsValidLoad(load)) m_load.push_back(load);
}

void CLUDataObj::BuildLoads(const LastDef& r) {
    const int n = r.iEinw;
    // MapActions skips these numbers as well, so there is no entry to look up.
    if (n > CLKData::kMaxEinwirkung) return;
    const CLKData::LK_EinwType* a = FindSourceAction(n);
    // Members of an extremal group get no loads of their own; BuildExtremalLoads adds one set for
    // the whole group, and both together would count the reaction twice.
    if (a && a->alternativgruppe > 0 && static_cast<std::size_t>(a->alternativgruppe) < m_groupExtremal.size() &&
        m_groupExtremal[static_cast<std::size_t>(a->alternativgruppe)])
        return;

    const double F = v(r.Amax), M = v(r.Mmax);
    double Fmin = v(r.Amin), Mmin = v(r.Mmin);
    // Keeps the sign of the moment with the larger magnitude: 3 and -7 give -7. On equal
    // magnitudes Mmax is taken.
    const double Mbig = std::fabs(v(r.Mmax)) >= std::fabs(v(r.Mmin)) ? v(r.Mmax) : v(r.Mmin);
    // Equal extremes describe one value. With Amax and Amin both -5, the load on the maximum
    // action carries it, and zeroing Fmin keeps it from appearing again as a minimum.
    if (std::fabs(v(r.Amax) - v(r.Amin)) < kTiny) Fmin = 0;
    if (std::fabs(v(r.Mmax) - v(r.Mmin)) < kTiny) Mmin = 0;
    int maxDest = mapEntry(m_einwSrc2DestMax, n);
    int minDest = mapEntry(m_einwSrc2DestMin, n);
    if (m_iEinwModus > 0 && ((std::fabs(F) < kTiny && std::fabs(Fmin) < kTiny && std::fabs(M) < kTiny &&
                              std::fabs(Mmin) < kTiny) ||
                             n < 1 || !a))
        return;

    if (m_iEinwModus == 0) {
        // Mode 0 takes its loads from the extremal record alone, which has no single source
        // action.
        if (n >= 1) return;
        // The first pass puts the (g) part on action 1, the second puts the rest on action 2. Ag
        // 10 and AmaxG 6 give loads of 10 and 6.
        for (int k = 1; k <= 2; ++k) {
            double force, moment;
            if (k == 1) {
                force = v(r.Ag);
                moment = v(r.Mg);
            } else {
                // If both parts are zero, the source gave no split and the total goes onto action
                // 2 in the second pass. Force and moment are decided separately, so one may be
                // split and the other not.
                const bool noSplitForce = std::fabs(v(r.AmaxG)) < kTiny && std::fabs(v(r.Ag)) < kTiny;
                const bool noSplitMoment = std::fabs(v(r.MmaxG)) < kTiny && std::fabs(v(r.Mg)) < kTiny;
                force = noSplitForce ? v(r.Amax) : v(r.AmaxG);
                moment = noSplitMoment ? Mbig : v(r.MmaxG);
            }
            if (std::fabs(force) < kTiny && std::fabs(moment) < kTiny) continue;
            int lc = k;
            // A destination with fewer actions gets one; the load goes onto it.
            if (static_cast<int>(destActions().size()) < k) lc = CreateDestAction(n, k == 1 ? 0 : 1, 0, 0, 0);
            appendLoad(r, r.iRichtg, lc, force, moment, "extremal");
        }
        return;
    }

    const std::string text = GetActionText(n);
    // Happens when MapActions entered no maximum for this action, for instance because only
    // negative values were found.
    if (maxDest == -1) maxDest = CreateDestAction(n, a->indexGruppeHHHH, a->indexKategorie, a->alternativgruppe, 0);
    if (m_iEinwModus == 1) {
        // Mode 1 writes a single load, so the maximum force goes with the moment of larger
        // magnitude, whichever extreme that comes from.
        appendLoad(r, r.iRichtg, maxDest, F, Mbig, text);
        return;
    }
    if (m_iEinwModus != 2 && m_iEinwModus != 3) return;

    // Finds the lowest group number no destination action uses: with 1 and 2 taken it is 3. If 1
    // to 99 are all in use, it stays 1. It is needed only for a source action without a group.
    int q0 = 1;
    for (int q = 1; q <= 99; ++q) {
        const auto& dest = destActions();
        if (std::none_of(dest.begin(), dest.end(), [&](const auto& x) { return x.alternativgruppe == q; })) {
            q0 = q;
            break;
        }
    }
    appendLoad(r, r.iRichtg, maxDest, F, M, text);
    // Mode 3 treats the minimum in any case, mode 2 only if it is negative: an Amin of 2 adds
    // nothing, an Amin of -3 gives a second load.
    if (m_iEinwModus == 3 || Fmin < -kTiny || Mmin < -kTiny) {
        if (minDest == -1)
            minDest = CreateDestAction(n, a->indexGruppeHHHH, a->indexKategorie, a->alternativgruppe, 1);
        appendLoad(r, r.iRichtg, minDest, Fmin, Mmin, text);
        // The maximum and minimum actions get the same alternative group, the source's own number
        // if it has one.
        const int q = a->alternativgruppe < 1 ? q0 : a->alternativgruppe;
        AssignGroup(maxDest, q);
        AssignGroup(minDest, q);
    }
}

void CLUDataObj::BuildExtremalLoads() {
    // Mode 0 is served completely by BuildLoads.
    if (m_iEinwModus <= 0) return;
    for (std::size_t p = 1; p < m_groupExtremal.size(); ++p) {
        if (!m_groupExtremal[p]) continue;
        const int group = static_cast<int>(p);
        // The first member with a mapped maximum lends its actions and its text to the group. If
        // none has one, source stays 0, the text becomes "extremal", and the last member serves
        // for kind and category.
        int source = 0, maxDest = -1, minDest = -1;
        const CLKData::LK_EinwType* member = nullptr;
        for (const CLKData::LK_EinwType& a : m_lkSource.einwirkungen) {
            if (a.alternativgruppe != group) continue;
            member = &a;
            maxDest = mapEntry(m_einwSrc2DestMax, a.einw);
            if (maxDest > 0) {
                source = a.einw;
                minDest = mapEntry(m_einwSrc2DestMin, a.einw);
                break;
            }
        }
        // A group without actions, or without a reaction at this support,
        // has nothing to take over and gets no action.
        bool acts = false;
        // Groups with no component at all are flagged as extremal too, so the tables are checked
        // before an action is created.
        for (std::size_t d = 0; d < 3; ++d)
            for (const auto* table : {&m_maxA, &m_minA, &m_maxM, &m_minM})
                acts = acts || std::fabs(v((*table)[d][p])) > kTiny;
        if (!member || !acts) continue;
        // New actions of the group take kind and category from one of its own.
        const int kind = member->indexGruppeHHHH;
        const int category = member->indexKategorie;
        if (maxDest == -1) maxDest = CreateDestAction(0, kind, category, group, 0);

        // A fresh record supplies the place and load type, because the group's extremes may come
        // from several records.
        LastDef q;
        q.xa = m_xa;
        q.xl = m_xl;
        MapDirection(q);
        MapLoadType(q);
        const std::string text = GetActionText(source);
        // The directions are all tried; those without a reaction give zero loads, which appendLoad
        // drops.
        for (int d = 0; d < 3; ++d) {
            const std::size_t ud = static_cast<std::size_t>(d);
            const double Fmax = v(m_maxA[ud][p]), Mmax = v(m_maxM[ud][p]);
            const double Fmin = v(m_minA[ud][p]), Mmin = v(m_minM[ud][p]);
            const double Mbig = std::fabs(Mmax) >= std::fabs(Mmin) ? Mmax : Mmin;
            if (m_iEinwModus == 1) {
                appendLoad(q, d, maxDest, Fmax, Mbig, text);
                continue;
            }
            if (m_iEinwModus != 2 && m_iEinwModus != 3) continue;
            appendLoad(q, d, maxDest, Fmax, Mmax, text);
            if (m_iEinwModus == 3 || Fmin < -kTiny || Mmin < -kTiny) {
                // minDest lives outside the loop over the directions, so an action created for one
                // direction also serves the following ones.
                if (minDest == -1) minDest = CreateDestAction(source, kind, category, group, 1);
                appendLoad(q, d, minDest, Fmin, Mmin, text);
                AssignGroup(maxDest, group);
                AssignGroup(minDest, group);
            }
        }
    }
}
