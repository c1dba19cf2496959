// Every range of the corbel module at both its bounds: the bound itself is
// taken, the value just beyond it refused with a message naming the value and
// its range (a value below zero of a dimension its "<= 0" rule names is
// refused by that rule). The bounds expected here are stated independently
// of the module's table, so a wrong bound there fails; every field of the
// table must be listed here.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "RangeBounds.h"
#include "bralcalc/BralFields.h"
#include "bral/CBralData.h"
#include "frame/InputRange.h"
#include "qvdom/qvdom.h"
#include "ui/CPlauCtrlV2.h"

using kostra::testing::BoundCases;
using kostra::testing::BoundText;
using kostra::testing::NumberText;

namespace {

struct Expected {
    const char* element;
    const char* key;
    double min, max;
    bool beam;   // a value of the notched beam (its example), else of the corbel
    bool ruled;  // below zero the "<= 0" rule refuses
};

// Plausibility bounds of the module (its documented ranges: dimensions up to
// 50 m, the signs of offsets, the suspension share and the notch's load
// distance and haunch unchecked, strut inclinations within a right angle, safety and load factors up
// to 10, forces and moments up to 10^5 kN and kNm); bars up to 50 mm, the
// largest of EN 1992-1-1, and reinforcement up to 1000 cm² (10 000 cm² used
// to pass).
const Expected kExpected[] = {
    {"geom", "breite_s", 0, 5000, false, true},    {"geom", "dicke_s", 0, 5000, false, true},
    {"geom", "delta_s", -5000, 5000, false, false}, {"geom", "hno_s", -5000, 5000, false, false},
    {"geom", "aufh", -5000, 5000, false, false},   {"geom", "hoehea_k", 0, 5000, false, true},
    {"geom", "hoehev_k", 0, 5000, false, true},    {"geom", "dicke_k", 0, 5000, false, true},
    {"geom", "ausk_k", 0, 5000, false, true},      {"geom", "dicke_l", 0, 5000, false, true},
    {"geom", "breite_l", 0, 5000, false, true},    {"geom", "hoehe_l", 0, 5000, false, true},
    {"geom", "a_k", 0, 5000, false, true},         {"geom", "a_b", -5000, 5000, true, false},
    {"geom", "breite_b", 0, 5000, true, true},     {"geom", "hoehe_t", 0, 5000, true, true},
    {"geom", "hoehe_b", 0, 5000, true, true},      {"geom", "ausk_b", 0, 5000, true, true},
    {"geom", "voute_b", -5000, 5000, true, false},     {"geom", "hso_k", 0, 5000, false, true},
    {"geom", "hss_k", 0, 5000, false, true},       {"geom", "hs_s", 0, 5000, false, true},
    {"geom", "hs_b", 0, 5000, true, true},         {"geom", "dsn_k", 0, 90, false, true},
    {"geom", "dsn_b", 0, 90, true, true},          {"geom", "sap", 0, 10, false, true},
    {"geom", "sdsn", 0, 10, false, true},
    {"last", "gamg", -10, 10, false, false},       {"last", "gamq", -10, 10, false, false},
    {"last", "fvg", -1e5, 1e5, false, false},      {"last", "fhg", -1e5, 1e5, false, false},
    {"last", "fvq", -1e5, 1e5, false, false},      {"last", "fhq", -1e5, 1e5, false, false},
    {"last", "sfvg", -1e5, 1e5, false, false},     {"last", "smg", -1e5, 1e5, false, false},
    {"last", "sfvq", -1e5, 1e5, false, false},     {"last", "smq", -1e5, 1e5, false, false},
    {"bewe", "doz", 0, 50, false, false},          {"bewe", "asoz", 0, 1000, false, false},
    {"bewe", "duz", 0, 50, false, false},          {"bewe", "asuz", 0, 1000, false, false},
    {"bewe", "ds", 0, 50, false, false},           {"bewe", "ass", 0, 1000, false, false},
    {"bewe", "dv", 0, 50, false, false},           {"bewe", "asv", 0, 1000, false, false},
    {"bewe", "dh", 0, 50, false, false},           {"bewe", "ash", 0, 1000, false, false},
    {"bewe", "dhs", 0, 50, false, false},          {"bewe", "ashs", 0, 1000, false, false},
};

const Expected* expectedOf(std::string_view element, std::string_view key) {
    for (const Expected& e : kExpected)
        if (element == e.element && key == e.key) return &e;
    return nullptr;
}

// The checks' errors on the corbel (or the notched beam) example with one value set.
std::vector<std::string> errorsWith(const Expected& e, double value) {
    const QVDOMHANDLE doc = QVDOM_OpenDoc(std::string(KOSTRA_SOURCE_DIR) + "/examples/bral/" +
                                          (e.beam ? "ausklinkung.qvx" : "konsole.qvx"));
    const QVDOMHANDLE input = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input");
    QVDOM_SetString(QVDOM_FindFirstChild(input, e.element), e.key, NumberText(value));
    auto data = std::make_unique<CBralData>();
    data->m_hDoc = doc;
    data->ReadData(doc);
    CPlauCtrlV2 list;
    data->CheckPlausibility(list, 0);
    QVDOM_CloseDoc(doc);
    std::vector<std::string> errors;
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.GetMessage(i).kind == CPlauCtrlV2::kError) errors.push_back(list.GetMessage(i).text);
    return errors;
}

}  // namespace

TEST(BralRanges, EveryFieldIsTakenAtItsBoundsAndRefusedJustBeyond) {
    for (const FieldRange& f : bralcalc::BralFields()) {
        SCOPED_TRACE(std::string(f.element) + " " + f.key);
        const Expected* e = expectedOf(f.element, f.key);
        ASSERT_NE(e, nullptr) << "a range this test does not know";
        for (const auto& c : BoundCases(e->min, e->max, false)) {
            SCOPED_TRACE(std::string(c.which) + " " + NumberText(c.value));
            const std::vector<std::string> errors = errorsWith(*e, c.value);
            std::string found;
            for (const std::string& m : errors)
                if (m.find(std::string(f.label) + " = ") != std::string::npos &&
                    m.find("liegt nicht zwischen") != std::string::npos)
                    found = m;
            if (c.taken) {
                EXPECT_EQ(found, "");
            } else if (e->ruled && c.value < e->min) {
                EXPECT_FALSE(errors.empty());
            } else {
                EXPECT_NE(found.find("liegt nicht zwischen " + BoundText(e->min) + " und " + BoundText(e->max)),
                          std::string::npos)
                    << found;
            }
        }
    }
    for (const Expected& e : kExpected) EXPECT_NE(FindField(bralcalc::BralFields(), e.element, e.key), nullptr) << e.key;
}

// Every range says where it comes from: a code clause or product table, the
// entries of a choice's list, or a plausibility bound of the program; the
// bounds a code gives name their clause.
TEST(BralRanges, EveryRangeNamesWhereItComesFrom) {
    for (const FieldRange& f : bralcalc::BralFields()) {
        SCOPED_TRACE(std::string(f.element) + " " + f.key);
        ASSERT_NE(f.source, nullptr);
        EXPECT_NE(std::string(f.source), "");
    }
}
