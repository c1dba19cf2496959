/*
 * Turns a finished corbel design, or the reason a calculation stopped, into the "result" element
 * under the document's root. Both entry points first clear earlier results through one helper, so
 * values of two runs never mix. A design then goes out as one part, corbel or beam end, whose ties
 * and links share one bar writer.
 */
#include "bralcalc/BralResultWriter.h"

namespace bralcalc {

namespace {

QVDOMHANDLE freshResult(QVDOMHANDLE root) {
    QVDOM_DeleteAllElements(root, "result");
    QVDOM_DeleteAllElements(root, "results");
    return QVDOM_AddChildElement(root, "result");
}

// "z_", "as_" and what is provided of one tie: "asv_" where anything was
// chosen (the typed area, or the bars the design counts for a chosen
// diameter), "n_" where the design counted bars. A reinforcement without force (links) writes no "z_".
void writeBars(QVDOMHANDLE group, const TieDesign& t, bool withForce) {
    if (withForce) QVDOM_SetDouble(group, "z_" + t.key, t.force);
    QVDOM_SetDouble(group, "as_" + t.key, t.area);
    // Without a typed area or a chosen diameter nothing is provided, so the group ends after
    // "as_". A typed area gets "asv_" but no "n_", since no bars were counted.
    if (!t.Typed() && t.diameter <= 0) return;
    if (!t.Typed()) QVDOM_SetInt(group, "n_" + t.key, t.bars);
    QVDOM_SetDouble(group, "asv_" + t.key, t.provided);
}

void writeStrut(QVDOMHANDLE part, const BralDesign& d) {
    const QVDOMHANDLE strut = QVDOM_AddChildElement(part, "druckstrebe");
    QVDOM_SetDouble(strut, "neigung", d.strut.theta);
    QVDOM_SetDouble(strut, "aufzunehmen", d.strut.force);
    QVDOM_SetDouble(strut, "aufnehmbar", d.strut.capacity);
    if (d.variant == Variant::BeamEnd) QVDOM_SetDouble(strut, "im_balken", d.strut.inBeam);
}

void writeLinks(QVDOMHANDLE part, const LinkDesign& l) {
    const QVDOMHANDLE links = QVDOM_AddChildElement(part, "buegel");
    QVDOM_SetInt(links, "richtung", l.richtung);
    // Only the chosen direction's keys are written; any "richtung" other than 1 counts as
    // horizontal.
    writeBars(links, l.richtung == 1 ? l.vertical : l.horizontal, false);
}

}  // namespace

void WriteResult(QVDOMHANDLE root, const BralDesign& d) {
    const QVDOMHANDLE result = freshResult(root);
    // Stays 0 even when checks fail: the values are complete, and only the message names the
    // failures.
    QVDOM_SetInt(result, "abbruch", 0);
    std::string message = "Berechnung fehlerfrei";
    if (!d.failedChecks.empty()) {
        message = "Nachweis nicht erfüllt:";
        // Two failed checks A and B give "Nachweis nicht erfüllt: A, B".
        for (std::size_t i = 0; i < d.failedChecks.size(); ++i) message += (i ? ", " : " ") + d.failedChecks[i].text;
    }
    QVDOM_SetString(result, "message", message);

    const bool corbel = d.variant == Variant::Corbel;
    const QVDOMHANDLE part = QVDOM_AddChildElement(result, corbel ? "konsole" : "balken");
    QVDOM_SetString(part, "typ", d.typ);
    const QVDOMHANDLE ties = QVDOM_AddChildElement(part, "zuggurt");
    // The corbel keeps its "aufhaengung" tie among the others; the beam end's is held back here
    // and gets its own group below.
    for (const TieDesign& t : d.ties)
        if (corbel || t.key != "aufhaengung") writeBars(ties, t, true);
    writeStrut(part, d);
    if (d.hasBearing) {
        const QVDOMHANDLE bearing = QVDOM_AddChildElement(part, "auflager");
        QVDOM_SetDouble(bearing, "vorh_sigma", d.bearing.vorh);
        QVDOM_SetDouble(bearing, "zul_sigma", d.bearing.zul);
    }
    writeLinks(part, d.links);
    if (!corbel) {
        const QVDOMHANDLE hanger = QVDOM_AddChildElement(part, "aufhaengung");
        for (const TieDesign& t : d.ties)
            if (t.key == "aufhaengung") writeBars(hanger, t, true);
    }
}

void WriteStopped(QVDOMHANDLE root, const std::string& message) {
    const QVDOMHANDLE result = freshResult(root);
    QVDOM_SetInt(result, "abbruch", 1);
    QVDOM_SetString(result, "message", message);
}

}  // namespace bralcalc
