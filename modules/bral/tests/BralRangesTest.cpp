// Every range of the corbel module at both its bounds: the bound itself is
// taken, the value just beyond it refused with a message naming the value and
// its range (a value of 0 or below of a dimension its "<= 0" rule names is
// refused by that rule, one above 0 below the least value by the range); a
// field where 0 stands for "none" takes 0 and refuses 1e-320. The bounds expected here are stated independently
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
    bool ruled;  // at and below zero the "<= 0" rule refuses
    bool zero = false;  // 0 stands for "none" and is taken besides the range
};

// Plausibility bounds of the module (its documented ranges: dimensions from
// a millimetre, 0.1 cm, so that none printed 0.00 cm passes, up to 50 m;
// the signs of offsets, the suspension share and the notch's load distance
// and haunch unchecked, strut inclinations within a right angle, safety and
// load factors from 1.0 (EN 1990 6.4.3: a partial factor below 1 makes the
// action smaller than its characteristic value; gamma_Q = 1e-320 gave F_Ed
// = 378 instead of 558 kN) up to 10, forces and moments up to 10^5 kN and
// kNm); bars 0 (none chosen) or from 6 mm, the least of the bar table
// (DIN 488-2), up to 50 mm, the largest of EN 1992-1-1, and reinforcement 0
// or from 0.01 cm² up to 1000 cm² (10 000 cm² used to pass).
const Expected kExpected[] = {
    {"geom", "breite_s", 0.1, 5000, false, true},    {"geom", "dicke_s", 0.1, 5000, false, true},
    {"geom", "delta_s", -5000, 5000, false, false}, {"geom", "hno_s", -5000, 5000, false, false},
    {"geom", "aufh", -5000, 5000, false, false},   {"geom", "hoehea_k", 0.1, 5000, false, true},
    {"geom", "hoehev_k", 0.1, 5000, false, true},    {"geom", "dicke_k", 0.1, 5000, false, true},
    {"geom", "ausk_k", 0.1, 5000, false, true},      {"geom", "dicke_l", 0.1, 5000, false, true},
    {"geom", "breite_l", 0.1, 5000, false, true},    {"geom", "hoehe_l", 0.1, 5000, false, true},
    {"geom", "a_k", 0.1, 5000, false, true},         {"geom", "a_b", -5000, 5000, true, false},
    {"geom", "breite_b", 0.1, 5000, true, true},     {"geom", "hoehe_t", 0.1, 5000, true, true},
    {"geom", "hoehe_b", 0.1, 5000, true, true},      {"geom", "ausk_b", 0.1, 5000, true, true},
    {"geom", "voute_b", -5000, 5000, true, false},     {"geom", "hso_k", 0.1, 5000, false, true},
    {"geom", "hss_k", 0.1, 5000, false, true},       {"geom", "hs_s", 0.1, 5000, false, true},
    {"geom", "hs_b", 0.1, 5000, true, true},         {"geom", "dsn_k", 0, 90, false, true},
    {"geom", "dsn_b", 0, 90, true, true},          {"geom", "sap", 1, 10, false, true},
    {"geom", "sdsn", 1, 10, false, true},
    {"last", "gamg", 1, 10, false, false},       {"last", "gamq", 1, 10, false, false},
    {"last", "fvg", -1e5, 1e5, false, false},      {"last", "fhg", -1e5, 1e5, false, false},
    {"last", "fvq", -1e5, 1e5, false, false},      {"last", "fhq", -1e5, 1e5, false, false},
    {"last", "sfvg", -1e5, 1e5, false, false},     {"last", "smg", -1e5, 1e5, false, false},
    {"last", "sfvq", -1e5, 1e5, false, false},     {"last", "smq", -1e5, 1e5, false, false},
    {"bewe", "doz", 6, 50, false, false, true},          {"bewe", "asoz", 0.01, 1000, false, false, true},
    {"bewe", "duz", 6, 50, false, false, true},          {"bewe", "asuz", 0.01, 1000, false, false, true},
    {"bewe", "ds", 6, 50, false, false, true},           {"bewe", "ass", 0.01, 1000, false, false, true},
    {"bewe", "dv", 6, 50, false, false, true},           {"bewe", "asv", 0.01, 1000, false, false, true},
    {"bewe", "dh", 6, 50, false, false, true},           {"bewe", "ash", 0.01, 1000, false, false, true},
    {"bewe", "dhs", 6, 50, false, false, true},          {"bewe", "ashs", 0.01, 1000, false, false, true},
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
        EXPECT_EQ(f.zeroMeansNone, e->zero);
        std::vector<kostra::testing::BoundCase> cases = BoundCases(e->min, e->max, false);
        if (e->zero) {
            const auto zero = kostra::testing::ZeroCases();
            cases.insert(cases.end(), zero.begin(), zero.end());
        }
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.which) + " " + NumberText(c.value));
            const std::vector<std::string> errors = errorsWith(*e, c.value);
            std::string found;
            for (const std::string& m : errors)
                if (m.find(std::string(f.label) + " = ") != std::string::npos &&
                    m.find(kostra::testing::RangeWords(e->zero)) != std::string::npos)
                    found = m;
            if (c.taken) {
                EXPECT_EQ(found, "");
            } else if (e->ruled && c.value <= 0.0) {
                EXPECT_FALSE(errors.empty());
            } else {
                EXPECT_NE(found.find(kostra::testing::RangeWords(e->zero) + BoundText(e->min) + " und " +
                                     BoundText(e->max)),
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
