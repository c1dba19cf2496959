// The declared fields of an edge reinforcement record at both bounds of
// each range: the bound is taken, the value just beyond it refused with one
// message naming the field, its edge and its range. The bounds expected here
// are stated independently of the table (DIN 488-2:2009-08 Table 2 for the
// bar diameters 6 to 40 mm; the kernel's 100 bars of one section; its 0.1
// cm² below which it lays no bar; the rest the module's plausibility
// bounds), so a wrong bound there fails; every field must be listed here.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "RangeBounds.h"
#include "RovaTestPositions.h"
#include "frame/InputRange.h"
#include "qvdom/qvdom.h"
#include "rovacalc/RovaRecord.h"
#include "rovacalc/RovaEdgeBars.h"
#include "rovacalc/RovaEdgeFields.h"
#include "rovacalc/RovaKernelInput.h"

using kostra::testing::BoundCases;
using kostra::testing::BoundText;
using kostra::testing::NumberText;

namespace {

using R = RovaEdgeRecord;

struct Expected {
    const char* key;
    const char* label;  // the start of the message
    double min, max;
    bool index;
    void (*set)(R&, double);
};

const Expected kExpected[] = {
    {"kante", "Kantennummer", 0, 19, true, [](R& r, double v) { r.kante = static_cast<int>(v); }},
    {"abstand", "Stababstand", 0, 1e4, false, [](R& r, double v) { r.abstand = v; }},
    {"as", "Fläche As", 0.1, 1000, false, [](R& r, double v) { r.as = v; }},
    {"c", "Randabstand c", 0, 5000, false, [](R& r, double v) { r.c = v; }},
    {"laenge", "Länge des Randes - 2*c", 0, 1e4, false, [](R& r, double v) { r.laenge = v; }},
    {"y1", "Anfangspunkt y", -1e4, 1e4, false, [](R& r, double v) { r.y1 = v; }},
    {"z1", "Anfangspunkt z", -1e4, 1e4, false, [](R& r, double v) { r.z1 = v; }},
    {"y2", "Endpunkt y", -1e4, 1e4, false, [](R& r, double v) { r.y2 = v; }},
    {"z2", "Endpunkt z", -1e4, 1e4, false, [](R& r, double v) { r.z2 = v; }},
    {"durchmesserIndex", "Eintrag der Stabliste", 0, 14, true,
     [](R& r, double v) { r.durchmesserIndex = static_cast<int>(v); }},
    {"durchmesser", "Stabdurchmesser", 6, 40, false, [](R& r, double v) { r.durchmesser = static_cast<int>(v); }},
    {"anzahl", "Anzahl Eisen", 1, 100, true, [](R& r, double v) { r.anzahl = static_cast<int>(v); }},
    {"eigenschaft", "Eigenschaft", 0, 2, true, [](R& r, double v) { r.eigenschaft = static_cast<int>(v); }},
    {"verteilung", "Verteilung", 0, 4, true, [](R& r, double v) { r.verteilung = static_cast<int>(v); }},
    {"modus", "As-Modus", 0, 1, true, [](R& r, double v) { r.modus = static_cast<int>(v); }},
};

// The T-beam example as the module stores it.
void ReadExample(CRovaCalcData& d) {
    const QVDOMHANDLE doc = QVDOM_OpenDoc(std::string(KOSTRA_SOURCE_DIR) + "/examples/rova/plattenbalken.qvx");
    d.ReadData(doc);
    QVDOM_CloseDoc(doc);
}

}  // namespace

TEST(RovaEdgeFields, EveryFieldIsTakenAtItsBoundsAndRefusedJustBeyond) {
    CRovaCalcData example;
    ReadExample(example);
    ASSERT_FALSE(example.rec.ein.m_Rand.empty());
    const R base = example.rec.ein.m_Rand[0];
    for (const FieldRange& f : RovaEdgeFields()) {
        SCOPED_TRACE(f.key);
        const Expected* e = nullptr;
        for (const Expected& x : kExpected)
            if (std::string_view(x.key) == f.key) e = &x;
        ASSERT_NE(e, nullptr) << "a field this test does not know";
        EXPECT_EQ(f.kind == FieldRange::kIndex, e->index);
        EXPECT_NE(f.source, nullptr);
        // Whole numbers of the record step by one.
        const bool whole = e->index || std::string_view(f.key) == "durchmesser";
        for (const auto& c : BoundCases(e->min, e->max, whole)) {
            SCOPED_TRACE(std::string(c.which) + " " + NumberText(c.value));
            R r = base;
            e->set(r, c.value);
            const std::string message = RovaEdgeRangeMessage(r, "\"Breite Steg unten\"");
            if (c.taken) {
                EXPECT_EQ(message, "");
                continue;
            }
            EXPECT_EQ(message.rfind(std::string(e->label) + " der Randbewehrung an Kante \"Breite Steg unten\"", 0),
                      0u)
                << message;
            EXPECT_NE(message.find("liegt nicht zwischen " + BoundText(e->min) + " und " + BoundText(e->max)),
                      std::string::npos)
                << message;
        }
    }
    for (const Expected& e : kExpected) EXPECT_NE(FindField(RovaEdgeFields(), "Rand", e.key), nullptr) << e.key;
}

// The example's records lie within every range and calculate.
TEST(RovaEdgeFields, RecordsOfTheExampleAreTaken) {
    CRovaCalcData example;
    ReadExample(example);
    ASSERT_EQ(example.rec.ein.m_Rand.size(), 2u);
    for (const R& r : example.rec.ein.m_Rand) EXPECT_EQ(RovaEdgeRangeMessage(r, "x"), "");
    EXPECT_EQ(RovaCheckInput(example), "");
}

// Records a damaged file holds, which the edge dialog never writes: the
// calculation's input check refuses them by their ranges, naming the edge,
// where before the kernel took a fourth property, a 50 mm bar not in the
// bar list of DIN 488-2 or 150 bars on one edge as they stood.
TEST(RovaEdgeFields, DamagedRecordsAreRefusedByTheInputCheck) {
    const struct {
        const char* what;
        void (*change)(R&);
        const char* message;
    } cases[] = {
        {"fourth property", [](R& r) { r.eigenschaft = 3; },
         "Eigenschaft der Randbewehrung an Kante \"Breite unten\" 3 liegt nicht zwischen 0 und 2."},
        // The row is judged against the bar list the kernel reads (the 11
        // rows of DIN 488-2, 6 to 40 mm), before the declared bound of 15 rows.
        {"bar list row", [](R& r) { r.durchmesserIndex = 40; },
         "Die Randbewehrung der Kante \"Breite unten\" nennt den Eintrag 40 der Stabliste DIN 488; die Liste hat die "
         "Einträge 0 bis 10 (Ø 6 bis 40 mm)."},
        {"mode", [](R& r) { r.modus = -1; },
         "As-Modus der Randbewehrung an Kante \"Breite unten\" -1 liegt nicht zwischen 0 und 1."},
        // Reckoned into bars first, an area of 1e308 cm² was printed with its 309 digits.
        {"area", [](R& r) { r.as = 1e308; },
         "Fläche As der Randbewehrung an Kante \"Breite unten\" = 1e+308 cm² liegt nicht zwischen 0.1 und 1000 cm²."},
        {"start point", [](R& r) { r.y1 = 1e160; },
         "Anfangspunkt y der Randbewehrung an Kante \"Breite unten\" = 1e+160 cm liegt nicht zwischen -10000 und "
         "10000 cm."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CRovaCalcData d;
        rova_test::Rectangle(d);
        c.change(d.rec.ein.m_Rand[0]);
        // Through the position's bytes, as a file brings it.
        const QVDOMHANDLE doc = rova_test::MakeDocument(d);
        QVDOM_SetString(QVDOM_GetRootElement(doc), "version", "7.10");
        CRovaCalcData read;
        read.ReadData(doc);
        QVDOM_CloseDoc(doc);
        EXPECT_EQ(RovaCheckInput(read), c.message);
        EXPECT_EQ(RovaEdgeRecordMessage(read.rec.ein, read.rec.ein.m_Rand[0]), c.message);
    }
}
