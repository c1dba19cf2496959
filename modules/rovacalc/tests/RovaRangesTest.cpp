// Every range of the cross-section module at both its bounds: the bound
// itself is taken, the value just beyond it refused with one message naming
// the field and its range. The bounds expected here are stated independently
// of the module's table, so a wrong bound there fails; every field of the
// table must be listed here.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "RangeBounds.h"
#include "frame/InputRange.h"
#include "qvdom/qvdom.h"
#include "rovacalc/RovaRecord.h"
#include "rovacalc/RovaKernelInput.h"
#include "rovacalc/RovaFields.h"

using kostra::testing::BoundCases;
using kostra::testing::BoundText;
using kostra::testing::NumberText;

namespace {

struct Expected {
    const char* element;
    const char* key;
    double min, max;
    bool index;
};

// Plausibility bounds of the module (its documented ranges: dimensions and
// edge values ±100 m, section forces ±10^6 kN and kNm, the plate's bar
// spacing 1 to 100 cm, cover 0 to 50 cm, directions within one turn either
// way); choices by their lists: the three crack widths, the six action
// groups, the plate's six bar diameters (6 to 16 mm), switches on or off
// (the plate's mesh designed or checked among them).
const Expected kExpected[] = {
    {"system", "wkid", 0, 2, true},
    {"MassLiniendaten", "Wert", -1e4, 1e4, false},
    {"Liniendaten", "Wert", -1e4, 1e4, false},
    {"system", "SchubPX", -1e4, 1e4, false},
    {"system", "SchubPY", -1e4, 1e4, false},
    {"system", "SchubTeff", 0, 1e4, false},
    {"RovaLastdaten", "N", -1e6, 1e6, false},       {"RovaLastdaten", "Vy", -1e6, 1e6, false},
    {"RovaLastdaten", "Vz", -1e6, 1e6, false},      {"RovaLastdaten", "Mt", -1e6, 1e6, false},
    {"RovaLastdaten", "My", -1e6, 1e6, false},      {"RovaLastdaten", "Mz", -1e6, 1e6, false},
    {"RovaLastdaten", "myy", -1e6, 1e6, false},     {"RovaLastdaten", "mxy", -1e6, 1e6, false},
    {"RovaLastdaten", "Gruppe", 0, 5, true},
    {"RovaLastdaten", "Nach_MN", 0, 1, true},       {"RovaLastdaten", "Nach_QT", 0, 1, true},
    {"RovaLastdaten", "Nach_BEM", 0, 1, true},      {"RovaLastdaten", "Nach_ZI", 0, 1, true},
    {"RovaLastdaten", "Nach_ZII", 0, 1, true},      {"RovaLastdaten", "Nach_RISS", 0, 1, true},
    {"GridLastdaten", "N", -1e6, 1e6, false},       {"GridLastdaten", "Vy", -1e6, 1e6, false},
    {"GridLastdaten", "Vz", -1e6, 1e6, false},      {"GridLastdaten", "Mt", -1e6, 1e6, false},
    {"GridLastdaten", "My", -1e6, 1e6, false},      {"GridLastdaten", "Mz", -1e6, 1e6, false},
    {"GridLastdaten", "myy", -1e6, 1e6, false},     {"GridLastdaten", "mxy", -1e6, 1e6, false},
    {"GridLastdaten", "Gruppe", 0, 5, true},
    {"Einwirkungen", "TragSV", 0, 1, true},         {"Einwirkungen", "TragA", 0, 1, true},
    {"Einwirkungen", "staendig", 0, 1, true},       {"Einwirkungen", "haeufig", 0, 1, true},
    {"Einwirkungen", "nichthaeufig", 0, 1, true},   {"Einwirkungen", "selten", 0, 1, true},
    {"PlatData", "durch_unten_u", 0, 5, true},      {"PlatData", "durch_oben_u", 0, 5, true},
    {"PlatData", "durch_unten_v", 0, 5, true},      {"PlatData", "durch_oben_v", 0, 5, true},
    {"PlatData", "abst_unten_u", 1, 100, false},    {"PlatData", "abst_oben_u", 1, 100, false},
    {"PlatData", "abst_unten_v", 1, 100, false},    {"PlatData", "abst_oben_v", 1, 100, false},
    {"PlatData", "deck_unten_u", 0, 50, false},     {"PlatData", "deck_oben_u", 0, 50, false},
    {"PlatData", "deck_unten_v", 0, 50, false},     {"PlatData", "deck_oben_v", 0, 50, false},
    {"PlatData", "alfa_u", -360, 360, false},       {"PlatData", "alfa_v", -360, 360, false},
    {"PlatData", "Bemessen", 0, 1, true},
};

const Expected* expectedOf(std::string_view element, std::string_view key) {
    for (const Expected& e : kExpected)
        if (element == e.element && key == e.key) return &e;
    return nullptr;
}

// The range messages of the plate example with one value set (in the first
// element of its name; the hollow box's points, stored as bytes, in the data).
std::vector<std::string> rangeMessagesWith(const FieldRange& f, double value) {
    const QVDOMHANDLE doc = QVDOM_OpenDoc(std::string(KOSTRA_SOURCE_DIR) + "/examples/rova/platte.qvx");
    const QVDOMHANDLE input = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input");
    const QVDOMHANDLE system = QVDOM_FindFirstChild(input, "system");
    const std::string_view element = f.element, key = f.key;
    const bool point = key == "SchubPX" || key == "SchubPY";
    if (!point) {
        QVDOMHANDLE target = 0;
        if (element == "system") target = system;
        if (element == "MassLiniendaten" || element == "Liniendaten") target = QVDOM_FindFirstChild(system, f.element);
        if (element == "RovaLastdaten" || element == "GridLastdaten")
            target = QVDOM_FindFirstChild(QVDOM_FindFirstChild(input, "Belastung"), f.element);
        if (element == "Einwirkungen" || element == "PlatData") target = QVDOM_FindFirstChild(input, f.element);
        EXPECT_NE(target, 0);
        QVDOM_SetString(target, f.key, NumberText(value));
    }
    CRovaCalcData d;
    d.ReadData(doc);
    QVDOM_CloseDoc(doc);
    if (point) {
        if (d.rec.ein.m_SchubPX.empty()) d.rec.ein.m_SchubPX.assign(4, 0.0), d.rec.ein.m_SchubPY.assign(4, 0.0);
        (key == "SchubPX" ? d.rec.ein.m_SchubPX : d.rec.ein.m_SchubPY)[0] = value;
    }
    return RovaRangeMessages(d.rec.ein, d.rec.kept);
}

}  // namespace

TEST(RovaRanges, EveryFieldIsTakenAtItsBoundsAndRefusedJustBeyond) {
    for (const FieldRange& f : RovaFieldRanges()) {
        SCOPED_TRACE(std::string(f.element) + " " + f.key);
        const Expected* e = expectedOf(f.element, f.key);
        ASSERT_NE(e, nullptr) << "a range this test does not know";
        EXPECT_EQ(f.kind == FieldRange::kIndex, e->index);
        const std::string label(f.label);
        const std::string start = label.substr(0, label.find('%'));
        for (const auto& c : BoundCases(e->min, e->max, e->index)) {
            SCOPED_TRACE(std::string(c.which) + " " + NumberText(c.value));
            const std::vector<std::string> messages = rangeMessagesWith(f, c.value);
            if (c.taken) {
                EXPECT_TRUE(messages.empty()) << messages.front();
                continue;
            }
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].rfind(start, 0), 0u) << messages[0];
            EXPECT_NE(messages[0].find("liegt nicht zwischen " + BoundText(e->min) + " und " + BoundText(e->max)),
                      std::string::npos)
                << messages[0];
        }
    }
    for (const Expected& e : kExpected) EXPECT_NE(FindField(RovaFieldRanges(), e.element, e.key), nullptr) << e.key;
}

// Every range says where it comes from: a code clause or product table, the
// entries of a choice's list, or a plausibility bound of the program; the
// bounds a code gives name their clause.
TEST(RovaRanges, EveryRangeNamesWhereItComesFrom) {
    for (const FieldRange& f : RovaFieldRanges()) {
        SCOPED_TRACE(std::string(f.element) + " " + f.key);
        ASSERT_NE(f.source, nullptr);
        EXPECT_NE(std::string(f.source), "");
    }
    EXPECT_NE(std::string(FindField(RovaFieldRanges(), "system", "wkid")->source).find("Table 7.2N"), std::string::npos);
}
