// Every range of the corbel module at both its bounds, by the cases every
// module's range tests share (ModuleRangesCases.h): the bound itself is
// taken, the value just beyond it refused with a message naming the value and
// its range (a value of 0 or below of a dimension its "<= 0" rule names is
// refused by that rule, one above 0 below the least value by the range); a
// field where 0 stands for "none" takes 0 and refuses 1e-320. The bounds
// expected here are stated independently of the module's table, so a wrong
// bound there fails; every field of the table must be listed here.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ModuleRangesCases.h"
#include "RangeBounds.h"
#include "bral/CBralData.h"
#include "bralcalc/BralFields.h"
#include "frame/InputRange.h"
#include "qvdom/qvdom.h"
#include "ui/CPlauCtrlV2.h"

using kostra::testing::ExpectedRange;
using kostra::testing::NumberText;

namespace {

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
const ExpectedRange kExpected[] = {
    {"geom", "breite_s", 0.1, 5000, false, true},    {"geom", "dicke_s", 0.1, 5000, false, true},
    {"geom", "delta_s", -5000, 5000, false, false}, {"geom", "hno_s", -5000, 5000, false, false},
    {"geom", "aufh", -5000, 5000, false, false},   {"geom", "hoehea_k", 0.1, 5000, false, true},
    {"geom", "hoehev_k", 0.1, 5000, false, true},    {"geom", "dicke_k", 0.1, 5000, false, true},
    {"geom", "ausk_k", 0.1, 5000, false, true},      {"geom", "dicke_l", 0.1, 5000, false, true},
    {"geom", "breite_l", 0.1, 5000, false, true},    {"geom", "hoehe_l", 0.1, 5000, false, true},
    {"geom", "a_k", 0.1, 5000, false, true},         {"geom", "a_b", -5000, 5000, false, false},
    {"geom", "breite_b", 0.1, 5000, false, true},     {"geom", "hoehe_t", 0.1, 5000, false, true},
    {"geom", "hoehe_b", 0.1, 5000, false, true},      {"geom", "ausk_b", 0.1, 5000, false, true},
    {"geom", "voute_b", -5000, 5000, false, false},     {"geom", "hso_k", 0.1, 5000, false, true},
    {"geom", "hss_k", 0.1, 5000, false, true},       {"geom", "hs_s", 0.1, 5000, false, true},
    {"geom", "hs_b", 0.1, 5000, false, true},         {"geom", "dsn_k", 0, 90, false, true},
    {"geom", "dsn_b", 0, 90, false, true},          {"geom", "sap", 1, 10, false, true},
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

// The keys of the notched beam, set on its example; the others on the corbel's.
bool OfTheBeam(std::string_view key) {
    for (std::string_view beam : {"a_b", "breite_b", "hoehe_t", "hoehe_b", "ausk_b", "voute_b", "hs_b", "dsn_b"})
        if (key == beam) return true;
    return false;
}

// The corbel module as its range tests see it: the checks' errors on the
// corbel (or the notched beam) example with one value set.
struct BralRanges {
    static std::span<const FieldRange> Fields() { return bralcalc::BralFields(); }
    static std::span<const ExpectedRange> Expected() { return kExpected; }
    static std::vector<std::string> MessagesWith(const FieldRange& f, double value) {
        const QVDOMHANDLE doc = QVDOM_OpenDoc(std::string(KOSTRA_SOURCE_DIR) + "/examples/bral/" +
                                              (OfTheBeam(f.key) ? "ausklinkung.qvx" : "konsole.qvx"));
        const QVDOMHANDLE input = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input");
        QVDOM_SetString(QVDOM_FindFirstChild(input, f.element), f.key, NumberText(value));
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
    static bool Names(const FieldRange& f, const std::string& message) {
        return message.find(std::string(f.label) + " = ") != std::string::npos &&
               message.find(kostra::testing::RangeWords(f.zeroMeansNone)) != std::string::npos;
    }
    // The checks' list holds the module's other errors too.
    static constexpr bool kRangeMessagesOnly = false;
    static std::vector<kostra::testing::CodeSource> CodeSources() { return {}; }
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Bral, ModuleRangesCases, BralRanges);
