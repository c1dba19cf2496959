/*
 * Keeps the declared limits of an edge reinforcement record in one static table that binds each
 * record member to its label, range, unit and print format. The key lookup, the range message and
 * the text formatting all draw on that table, so a bound or format changed there takes effect in
 * each of them. Labels are German keys with a place for the edge and are translated and completed
 * only when a message is built.
 */
#include "rovacalc/RovaEdgeFields.h"

#include "frame/InputRange.h"
#include "kernel/CSPANNBETONBEMESSUNG.h"
#include "kernel/MaterialWerte.h"
#include "rovacalc/RovaText.h"
#include "system/FormatText.h"

namespace {

constexpr auto I = FieldRange::kIndex;
constexpr auto N = FieldRange::kNumber;

// The edge dialog's fields show two decimals; their units stand beside them.
constexpr const char* kTwo = "%.2lf";

// The literal is split after the second escape because a hex escape takes in every hex digit that
// follows it; written in one piece it would swallow the 100. The two bytes are the UTF-8 form of
// the plus-minus sign.
constexpr const char* kSection =
    "plausibility bound of this program: the section's dimensions and edge values (\xC2\xB1" "100 m)";
constexpr const char* kEdges = "a circle's 20 segments, the most edges a section kind has";
constexpr const char* kKernelBars = "design kernel: at most 100 bars in one section (CSPANNBETONBEMESSUNG)";
constexpr const char* kBarList = "rows of the kernel's bar list (15)";
constexpr const char* kDin488 = "DIN 488-2:2009-08 Table 2: nominal diameters 6 to 40 mm";

// The ranges in the table take the two constants themselves, but the source texts above spell out
// 100 and 15. A changed constant stops the build here until the texts are brought into line.
static_assert(CSPANNBETONBEMESSUNG::kMaxSb == 100, "the declared bar count follows the kernel");
static_assert(kMaxStabNamen == 15, "the declared bar list row follows the kernel");

using B = RecordBinder<RovaEdgeRecord>;
using R = RovaEdgeRecord;
constexpr const char* E = kRovaEdgeElement;

}  // namespace

// The label's "%s" is the edge. An area or a bar count of 0 has its own
// refusal before the range (RovaEdgeRecordMessage); an edge distance below 0
// is refused by where the bars would lie.
const RecordBinder<RovaEdgeRecord>& RovaEdgeBinder() {
    // Built on the first call and kept until the program ends, so the spans and references handed
    // out below stay valid. Whole-number choices count from 0: edge 19 is the twentieth segment,
    // and the last bar list row is kMaxStabNamen - 1 = 14. Rows with nullptr in place of a print
    // format are shown through the fallback in RovaEdgeText.
    static const B fields{
        B::Int(&R::kante, {E, "kante", "Kantennummer der Randbewehrung an Kante %s", 0, 19, "", I, nullptr, kEdges}),
        B::Real(&R::abstand,
                {E, "abstand", "Stababstand der Randbewehrung an Kante %s", 0.0, 10000.0, "cm", N, kTwo, kSection}),
        B::Real(&R::as, {E, "as", "Fläche As der Randbewehrung an Kante %s", 0.1, 1000.0, "cm\xC2\xB2", N, kTwo,
                         "design kernel: no bar for an edge row below 0.1 cm\xC2\xB2; above, plausibility bound of "
                         "this program"}),
        B::Real(&R::c, {E, "c", "Randabstand c der Randbewehrung an Kante %s", 0.0, 5000.0, "cm", N, kTwo,
                        "plausibility bound of this program: half the largest section dimension (100 m)"}),
        B::Real(&R::laenge, {E, "laenge", "Länge des Randes - 2*c der Randbewehrung an Kante %s", 0.0, 10000.0, "cm",
                             N, kTwo, kSection}),
        B::Real(&R::y1, {E, "y1", "Anfangspunkt y der Randbewehrung an Kante %s", -10000.0, 10000.0, "cm", N,
                         nullptr, kSection}),
        B::Real(&R::z1, {E, "z1", "Anfangspunkt z der Randbewehrung an Kante %s", -10000.0, 10000.0, "cm", N,
                         nullptr, kSection}),
        B::Real(&R::y2, {E, "y2", "Endpunkt y der Randbewehrung an Kante %s", -10000.0, 10000.0, "cm", N, nullptr,
                         kSection}),
        B::Real(&R::z2, {E, "z2", "Endpunkt z der Randbewehrung an Kante %s", -10000.0, 10000.0, "cm", N, nullptr,
                         kSection}),
        B::Int(&R::durchmesserIndex, {E, "durchmesserIndex", "Eintrag der Stabliste der Randbewehrung an Kante %s",
                                      0, kMaxStabNamen - 1, "", I, nullptr, kBarList}),
        B::Int(&R::durchmesser,
               {E, "durchmesser", "Stabdurchmesser der Randbewehrung an Kante %s", 6.0, 40.0, "mm", N, nullptr,
                kDin488}),
        B::Int(&R::anzahl, {E, "anzahl", "Anzahl Eisen der Randbewehrung an Kante %s", 1,
                            CSPANNBETONBEMESSUNG::kMaxSb, "", I, nullptr, kKernelBars}),
        B::Int(&R::eigenschaft, {E, "eigenschaft", "Eigenschaft der Randbewehrung an Kante %s", 0, 2, "", I, nullptr,
                                 "the three properties of the edge dialog (base, As bottom, As top)"}),
        B::Int(&R::verteilung,
               {E, "verteilung", "Verteilung der Randbewehrung an Kante %s", 0, 4, "", I, nullptr,
                "the five distributions the design kernel lays (start, middle, end, corners, spread)"}),
        B::Int(&R::modus, {E, "modus", "As-Modus der Randbewehrung an Kante %s", 0, 1, "", I, nullptr,
                           "the two modes of the edge dialog (\"Berechne As\", \"Setze As\")"}),
    };
    return fields;
}

std::span<const FieldRange> RovaEdgeFields() { return RovaEdgeBinder().Declarations(); }

const FieldRange& RovaEdgeField(std::string_view key) { return RequiredField(RovaEdgeFields(), E, key); }

// The visitor can be called for several fields and has no way to stop the walk, so the test for an
// empty message keeps the first finding. The label is translated before the edge is filled in,
// because the translation key contains the "%s" itself. A durchmesser of 5 against 6 to 40 gives a
// message; 6 and 40 themselves are the declared ends.
std::string RovaEdgeRangeMessage(const RovaEdgeRecord& r, const std::string& edge) {
    std::string message;
    RovaEdgeBinder().OutOfRange(r, [&](const FieldRange& f, double value) {
        if (message.empty()) message = FieldOutOfRange(f, FormatTextV(RovaText(f.label), edge), value);
    });
    return message;
}

// Whole-number fields come in as double too. An abstand of 12.5 gives two decimals, 12.50, while a
// durchmesser of 12 has no format of its own and prints as 12 through "%g". That fallback keeps
// six significant digits, so a y1 of 1234.567 reads 1234.57. The unit is not appended.
std::string RovaEdgeText(std::string_view key, double value) {
    const FieldRange& f = RovaEdgeField(key);
    return FormatTextV(f.format ? f.format : "%g", value);
}
