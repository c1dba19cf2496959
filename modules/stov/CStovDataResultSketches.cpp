// The result sketches of the stairs in the preview's result control: the
// check selected in the result tree chooses the sketch and the results it
// shows, which the calculation's result sketches draw (stovcalc/
// StovSketchResults.h). They draw only and change no data.
#include "dialogkit/CBaseDataGraphics.h"
#include "graphics/CQuorvis2D.h"
#include "stov/CStovData.h"
#include "stovcalc/StovSketchResults.h"

using stovcalc::kEinspannungOben;
using stovcalc::kEinspannungUnten;
using stovcalc::kFeld;
using stovcalc::kMitLauf;
using stovcalc::kMxRand;
using stovcalc::kOhneLauf;

namespace {

// The place's reinforcement and its crack check's restraint reinforcement.
stovcalc::BendingSketch bending(double as1, double as2, const StovRissResult& riss, bool crack) {
    // The restraint values are filled in whether or not crack is set. The flag only travels along
    // with them, so a caller always has to pass the crack result of the same place the two
    // reinforcement areas come from.
    stovcalc::BendingSketch b;
    b.as1 = as1;
    b.as2 = as2;
    b.restraintKind = riss.zwang_typ;
    b.restraintAs = riss.zwang_asz;
    b.crack = crack;
    return b;
}

}  // namespace

// The code packs two numbers: the low 16 bits are the member's index in its result list, the high
// 16 bits the check. 0x21060001 gives index 1 and check 0x2106. The unsigned copy makes the right
// shift fill with zeros, so check never turns negative.
void CStovData::DrawResultSketch(int code) {
    const auto bits = static_cast<unsigned>(code);
    const int index = static_cast<int>(bits & 0xFFFF);
    const int check = static_cast<int>(bits >> 16);
    const auto& podeResults = m_resultTree.m_podeResults;
    // A check without a sketch of its own (a fire point, a group) clears the
    // view with a note: the sketch of the check chosen before never stands
    // beside another one.
    bool drawn = false;
    // The same index is tried on the flights and on the landings, since the code does not say
    // which list it means. The check settles it: the flight switch takes only 0x1... values and
    // the landing switches only 0x2... values. Index 0 with check 0x2100 therefore passes through
    // here without drawing.
    if (index < static_cast<int>(m_resultTree.m_laufResults.size())) drawn = DrawLaufResultSketch(index, check);
    // Stays null when the landing list is too short for the index, so the flags below are read
    // only from an existing result.
    const StovPodeResult* landing =
        index < static_cast<int>(podeResults.size()) ? &podeResults[static_cast<std::size_t>(index)] : nullptr;
    // The two landing switches share 0x2000, 0x2100, 0x2200, 0x2300 and 0x2400, so the flags of
    // the result choose between them. With both flags set, such a check runs both, and the plate's
    // sketch is drawn last.
    if (landing && landing->bMitOhneLauf && DrawPode2ResultSketch(index, check)) drawn = true;
    if (landing && landing->bPlatte && DrawPode3ResultSketch(index, check)) drawn = true;
    if (!drawn) ShowNoSketchMessage(m_pResultGraph);
}

// Returns whether the check has a sketch, which keeps the caller from showing its note. 0x1000,
// 0x1100 and 0x1400 have no place of their own and show the field, like 0x1101 and 0x1401. A new
// check needs a case here, or the note appears instead.
bool CStovData::DrawLaufResultSketch(int index, int check) {
    switch (check) {
        case 0x1000:
        case 0x1100:
        case 0x1101:
            DrawResuLaufBiegung(index, kFeld, false);
            return true;
        case 0x1102:
            DrawResuLaufBiegung(index, kEinspannungUnten, false);
            return true;
        case 0x1103:
            DrawResuLaufBiegung(index, kEinspannungOben, false);
            return true;
        case 0x1200:
            DrawResuLaufAuflager(index);
            return true;
        case 0x1300:
            DrawResuLaufSchub(index);
            return true;
        case 0x1400:
        case 0x1401:
            DrawResuLaufBiegung(index, kFeld, true);
            return true;
        case 0x1402:
            DrawResuLaufBiegung(index, kEinspannungUnten, true);
            return true;
        case 0x1403:
            DrawResuLaufBiegung(index, kEinspannungOben, true);
            return true;
        default:
            return false;
    }
}

// For landings calculated with and without the flight. The codes ending in 4 stand for the first,
// those ending in 5 for the second; a code for neither shows the bending with the flight. The
// support checks 0x2204 and 0x2205 share one sketch because it takes the loads of both.
bool CStovData::DrawPode2ResultSketch(int index, int check) {
    switch (check) {
        case 0x2000:
        case 0x2100:
        case 0x2104:
            DrawResuPodeBiegung(index, kMitLauf, false);
            return true;
        case 0x2105:
            DrawResuPodeBiegung(index, kOhneLauf, false);
            return true;
        case 0x2200:
        case 0x2204:
        case 0x2205:
            DrawResuPode2Auflager(index);
            return true;
        case 0x2300:
            DrawResuPode2Schub(index);
            return true;
        case 0x2400:
        case 0x2404:
            DrawResuPodeBiegung(index, kMitLauf, true);
            return true;
        case 0x2405:
            DrawResuPodeBiegung(index, kOhneLauf, true);
            return true;
        default:
            return false;
    }
}

// For landings calculated as a plate, where the bending checks run over more sections than the two
// of the other switch. Codes without a section of their own fall back to kMxRand.
bool CStovData::DrawPode3ResultSketch(int index, int check) {
    switch (check) {
        case 0x2000:
        case 0x2100:
            DrawResuPodeBiegung(index, kMxRand, false);
            return true;
        case 0x2106:
        case 0x2107:
        case 0x2108:
        case 0x2109:
        case 0x210A:
            // The section is the check's last part moved to the high 16 bits: 0x2106 gives 6 <<
            // 16, which is 0x60000. The value must equal one of the section constants in
            // kSections, or the sketch is drawn without results.
            DrawResuPodeBiegung(index, (check - 0x2100) << 16, false);
            return true;
        case 0x2200:
            DrawResuPode3Auflager(index);
            return true;
        case 0x2300:
            DrawResuPode3Schub(index);
            return true;
        case 0x2400:
            DrawResuPodeBiegung(index, kMxRand, true);
            return true;
        case 0x2406:
        case 0x2407:
        case 0x2408:
        case 0x2409:
        case 0x240A:
            // The base is 0x2400 here, so 0x2407 gives 0x70000, the same section as 0x2107. Only
            // the crack flag differs.
            DrawResuPodeBiegung(index, (check - 0x2400) << 16, true);
            return true;
        default:
            return false;
    }
}

void CStovData::DrawResuLaufBiegung(int index, int position, bool crack) {
    CQuorvis2D* g = m_pResultGraph;
    if (!g || index < 0 || index >= static_cast<int>(m_resultTree.m_laufResults.size())) return;
    const StovLaufResult& r = m_resultTree.m_laufResults[static_cast<std::size_t>(index)];
    // The field's values are the starting point and stay for any position other than the two
    // restraints below.
    stovcalc::BendingSketch b = bending(r.feld_as1, r.feld_as2, r.risse[StovLaufResult::kRissFeld], crack);
    if (position == kEinspannungUnten)
        b = bending(r.einspannung_unten_as1, r.einspannung_unten_as2,
                    r.risse[StovLaufResult::kRissEinspannungUnten], crack);
    else if (position == kEinspannungOben)
        b = bending(r.einspannung_oben_as1, r.einspannung_oben_as2, r.risse[StovLaufResult::kRissEinspannungOben],
                    crack);
    stovcalc::DrawFlightBendingSketch(g, r.bezeichnung, position, b);
}

// Finds the section's row in a table and reads the result through it, so one method serves both
// kinds of landing.
void CStovData::DrawResuPodeBiegung(int index, int section, bool crack) {
    CQuorvis2D* g = m_pResultGraph;
    if (!g || index < 0 || index >= static_cast<int>(m_resultTree.m_podeResults.size())) return;
    const StovPodeResult& r = m_resultTree.m_podeResults[static_cast<std::size_t>(index)];
    struct Section {
        int section;
        // Pointers to members name which field to read, without a result at hand. They are applied
        // to r once the row is found.
        double StovPodeResult::*as1;
        double StovPodeResult::*as2;
        int riss;
    };
    static const Section kSections[] = {
        {kMitLauf, &StovPodeResult::mit_lauf_as1, &StovPodeResult::mit_lauf_as2, StovPodeResult::kRissMitLauf},
        {kOhneLauf, &StovPodeResult::ohne_lauf_as1, &StovPodeResult::ohne_lauf_as2, StovPodeResult::kRissOhneLauf},
        {kMxRand, &StovPodeResult::mx_rand_as1, &StovPodeResult::mx_rand_as2, StovPodeResult::kRissMxRand},
        {stovcalc::kMxMitte, &StovPodeResult::mx_mitte_as1, &StovPodeResult::mx_mitte_as2, StovPodeResult::kRissMxMitte},
        {stovcalc::kMyMitte, &StovPodeResult::my_mitte_as1, &StovPodeResult::my_mitte_as2, StovPodeResult::kRissMyMitte},
        {stovcalc::kM1Drill, &StovPodeResult::m1_drill_as1, &StovPodeResult::m1_drill_as2, StovPodeResult::kRissM1Drill},
        {stovcalc::kM2Drill, &StovPodeResult::m2_drill_as1, &StovPodeResult::m2_drill_as2, StovPodeResult::kRissM2Drill},
    };
    const Section* s = nullptr;
    for (const Section& candidate : kSections)
        if (candidate.section == section) s = &candidate;
    // A section without its results draws nothing, but the view is set as for any.
    stovcalc::BendingSketch b;
    if (s) b = bending(r.*(s->as1), r.*(s->as2), r.risse[s->riss], crack);
    // The landing's input gives the pictogram its plan.
    std::optional<stovcalc::Landing> landing;
    // Input and results are separate lists matched by position. If the input has fewer landings,
    // the sketch gets a null pointer instead of a plan.
    if (index < static_cast<int>(m_pode.size())) landing = SketchLanding(m_pode[static_cast<std::size_t>(index)]);
    // An unknown section is passed on as 0. The pointer refers to the local copy and is good only
    // during this call.
    stovcalc::DrawLandingBendingSketch(g, r.bezeichnung, s ? section : 0, b, landing ? &*landing : nullptr);
}

void CStovData::DrawResuLaufAuflager(int index) {
    CQuorvis2D* g = m_pResultGraph;
    if (!g || index < 0 || index >= static_cast<int>(m_resultTree.m_laufResults.size())) return;
    const StovLaufResult& r = m_resultTree.m_laufResults[static_cast<std::size_t>(index)];
    // Each pair is g, then q; the lower end comes before the upper.
    stovcalc::DrawFlightSupportSketch(g, r.bezeichnung, {r.unten_g, r.unten_q}, {r.oben_g, r.oben_q});
}

void CStovData::DrawResuPode2Auflager(int index) {
    CQuorvis2D* g = m_pResultGraph;
    if (!g || index < 0 || index >= static_cast<int>(m_resultTree.m_podeResults.size())) return;
    const StovPodeResult& r = m_resultTree.m_podeResults[static_cast<std::size_t>(index)];
    // The pairs run from the case without the flight to the left and right supports with it.
    stovcalc::DrawLanding2SupportSketch(g, r.bezeichnung, {r.g_ohne, r.q_ohne}, {r.g_links_mit, r.q_links_mit},
                                        {r.g_rechts_mit, r.q_rechts_mit});
}

void CStovData::DrawResuPode3Auflager(int index) {
    CQuorvis2D* g = m_pResultGraph;
    if (!g || index < 0 || index >= static_cast<int>(m_resultTree.m_podeResults.size())) return;
    const StovPodeResult& r = m_resultTree.m_podeResults[static_cast<std::size_t>(index)];
    stovcalc::DrawLanding3SupportSketch(g, r.bezeichnung, {r.seitlich_g, r.seitlich_q}, {r.hinten_g, r.hinten_q});
}

void CStovData::DrawResuLaufSchub(int index) {
    CQuorvis2D* g = m_pResultGraph;
    if (!g || index < 0 || index >= static_cast<int>(m_resultTree.m_laufResults.size())) return;
    const StovLaufResult& r = m_resultTree.m_laufResults[static_cast<std::size_t>(index)];
    // The upper end comes first here, the reverse of the support sketch. Swapping the two would
    // still compile, as both are the same field of a shear result.
    stovcalc::DrawFlightShearSketch(g, r.bezeichnung, r.schub_oben.asw, r.schub_unten.asw);
}

void CStovData::DrawResuPode2Schub(int index) {
    CQuorvis2D* g = m_pResultGraph;
    if (!g || index < 0 || index >= static_cast<int>(m_resultTree.m_podeResults.size())) return;
    const StovPodeResult& r = m_resultTree.m_podeResults[static_cast<std::size_t>(index)];
    // The flag goes along with the values, so the sketch can tell whether there is a shear result
    // without the flight.
    stovcalc::DrawLanding2ShearSketch(g, r.bezeichnung, r.bSchubOhneLauf, r.schub_ohne_lauf.asw, r.schub_links.asw,
                                      r.schub_rechts.asw);
}

void CStovData::DrawResuPode3Schub(int index) {
    CQuorvis2D* g = m_pResultGraph;
    if (!g || index < 0 || index >= static_cast<int>(m_resultTree.m_podeResults.size())) return;
    const StovPodeResult& r = m_resultTree.m_podeResults[static_cast<std::size_t>(index)];
    stovcalc::DrawLanding3ShearSketch(g, r.bezeichnung, r.schub_seitlich.asw, r.schub_hinten.asw);
}
