// Every range of the cross-section module at both its bounds, by the cases
// every module's range tests share (ModuleRangesCases.h): the bound itself is
// taken, the value just beyond it refused with one message naming the field
// and its range. The bounds expected here are stated independently of the
// module's table, so a wrong bound there fails; every field of the table
// must be listed here.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ModuleRangesCases.h"
#include "RangeBounds.h"
#include "frame/InputRange.h"
#include "qvdom/qvdom.h"
#include "rovacalc/RovaRecord.h"
#include "rovacalc/RovaKernelInput.h"
#include "rovacalc/RovaFields.h"

using kostra::testing::ExpectedRange;
using kostra::testing::NumberText;

namespace {

// Plausibility bounds of the module (its documented ranges: dimensions and
// edge values ±100 m, section forces ±10^6 kN and kNm, the plate's bar
// spacing 1 to 100 cm, cover 0 to 50 cm, directions within one turn either
// way); choices by their lists: the three crack widths, the six action
// groups, the plate's six bar diameters (6 to 16 mm), switches on or off
// (the plate's mesh designed or checked among them).
const ExpectedRange kExpected[] = {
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

// The cross-section module as its range tests see it: the range messages
// of the plate example with one value set (in the first element of its
// name; the hollow box's points, stored as bytes, in the data).
struct RovaRanges {
    static std::span<const FieldRange> Fields() { return RovaFieldRanges(); }
    static std::span<const ExpectedRange> Expected() { return kExpected; }
    static std::vector<std::string> MessagesWith(const FieldRange& f, double value) {
        const QVDOMHANDLE doc = QVDOM_OpenDoc(std::string(KOSTRA_SOURCE_DIR) + "/examples/rova/platte.qvx");
        const QVDOMHANDLE input = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input");
        const QVDOMHANDLE system = QVDOM_FindFirstChild(input, "system");
        const std::string_view element = f.element, key = f.key;
        const bool point = key == "SchubPX" || key == "SchubPY";
        if (!point) {
            QVDOMHANDLE target = 0;
            if (element == "system") target = system;
            if (element == "MassLiniendaten" || element == "Liniendaten")
                target = QVDOM_FindFirstChild(system, f.element);
            if (element == "RovaLastdaten" || element == "GridLastdaten")
                target = QVDOM_FindFirstChild(QVDOM_FindFirstChild(input, "Belastung"), f.element);
            if (element == "Einwirkungen" || element == "PlatData")
                target = QVDOM_FindFirstChild(input, f.element);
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
    // The message starts with the field's name up to its first placeholder.
    static bool Names(const FieldRange& f, const std::string& message) {
        const std::string label(f.label);
        return message.rfind(label.substr(0, label.find('%')), 0) == 0;
    }
    static constexpr bool kRangeMessagesOnly = true;
    static std::vector<kostra::testing::CodeSource> CodeSources() { return {{"system", "wkid", "Table 7.2N"}}; }
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Rova, ModuleRangesCases, RovaRanges);
