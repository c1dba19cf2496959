// Every range of the stairs module at both its bounds, by the cases every
// module's range tests share (ModuleRangesCases.h): the bound itself is
// taken, the value just beyond it refused with a message naming the field and
// its range (a value of 0 or below of a field its "nicht definiert" rule
// names is refused by that rule, one above 0 below the least value by the
// range); a field where 0 stands for "none" takes 0 and refuses 1e-320.
// The bounds expected here are stated independently of the module's table,
// so a wrong bound there fails; every field of the table must be listed here.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ModuleRangesCases.h"
#include "RangeBounds.h"
#include "frame/InputRange.h"
#include "qvdom/qvdom.h"
#include "stov/CStovData.h"
#include "stov/StovRanges.h"
#include "ui/CPlauCtrlV2.h"

using kostra::testing::ExpectedRange;
using kostra::testing::NumberText;

namespace {

// Plausibility bounds of the module (its documented ranges: depths up to
// 2 m, lengths up to 100 m, risers and treads up to 1 m, finishes and imposed
// loads up to 100 kN/m², line loads ±1000 kN/m, chosen reinforcement up to
// 1000 cm²/m, the degree of fixity 0 to 100 %), each from its least value
// that means something, the least step printed: depths, risers and treads
// 0.1 cm (a millimetre), lengths and widths 0.01 m (the report prints
// metres with two decimals: a flight 0.004 m wide printed 0.00 m), loads and
// reinforcement 0.01; the end lengths, the landing parts, the edge distance
// and the chosen reinforcement 0 for none or from that least value (1e-320
// cm²/m chosen ran the landing's crack check for 20 s). The crack input: the
// three crack widths of the limiting-diameter tables (DIN 1045-1 Tabelle 20,
// EN 1992-1-1 Table 7.2N), an estimated bar 0 (none) or from 6 mm, the least
// of the bar table (DIN 488-2), up to 50 mm (the largest bar of EN
// 1992-1-1), f_ct,eff 0 (f_ctm itself) or from 0.01 up to the largest f_ctm
// of the code tables, 5.2 N/mm² for C100/115 (DIN 1045-1 Tabelle 9); a
// flight's f_ct,eff of 99 N/mm² gave 531 cm²/m of minimum reinforcement.
// Choices by their lists: end loads from a flight, given or none; the fire
// classes F 30 to F 180; the place of the member; a landing on two or three
// sides; central or bending restraint.
const ExpectedRange kExpected[] = {
    {"laufgruppe", "quer_h", 0.1, 200, false, true},          {"laufgruppe", "quer_d", 0.1, 200, false, true},
    {"laufgruppe", "geom_laenge", 0.01, 100, false, true},    {"laufgruppe", "geom_breite", 0.01, 100, false, true},
    {"laufgruppe", "geom_steigung", 0.1, 100, false, true},   {"laufgruppe", "geom_auftritt", 0.1, 100, false, true},
    {"laufgruppe", "lpu", 0.01, 100, false, false, true},     {"laufgruppe", "lpo", 0.01, 100, false, false, true},
    {"laufgruppe", "geom_u_c_unbe", 0.01, 100, false, false, true},
    {"laufgruppe", "geom_u_cl", 0.01, 100, false, false, true},
    {"laufgruppe", "geom_u_c_be", 0.01, 100, false, false, true},
    {"laufgruppe", "geom_o_c_unbe", 0.01, 100, false, false, true},
    {"laufgruppe", "geom_o_cl", 0.01, 100, false, false, true},
    {"laufgruppe", "geom_o_c_be", 0.01, 100, false, false, true},
    {"laufgruppe", "geom_u_einsp", 0, 100, false, false},   {"laufgruppe", "geom_o_einsp", 0, 100, false, false},
    {"laufgruppe", "last_putz_lauf", 0.01, 100, false, true},  {"laufgruppe", "last_putz_podest", 0.01, 100, false, true},
    {"laufgruppe", "last_nutz_lauf", 0.01, 100, false, true},  {"laufgruppe", "last_nutz_podest", 0.01, 100, false, true},
    {"laufgruppe", "lauf_u_typ", 0, 2, true, false},        {"laufgruppe", "lauf_o_typ", 0, 2, true, false},
    {"laufgruppe", "lauf_u_g", -1000, 1000, false, false},  {"laufgruppe", "lauf_u_q", -1000, 1000, false, false},
    {"laufgruppe", "lauf_o_g", -1000, 1000, false, false},  {"laufgruppe", "lauf_o_q", -1000, 1000, false, false},
    {"laufgruppe", "bewe_unten_gew_as1", 0.01, 1000, false, false, true},
    {"laufgruppe", "bewe_unten_gew_as2", 0.01, 1000, false, false, true},
    {"laufgruppe", "bewe_mitte_gew_as1", 0.01, 1000, false, false, true},
    {"laufgruppe", "bewe_mitte_gew_as2", 0.01, 1000, false, false, true},
    {"laufgruppe", "bewe_oben_gew_as1", 0.01, 1000, false, false, true},
    {"laufgruppe", "bewe_oben_gew_as2", 0.01, 1000, false, false, true},
    {"laufgruppe", "bewe_gew_as_min", 0.01, 1000, false, false, true},
    {"laufgruppe", "fwk", 0, 4, true, false},               {"laufgruppe", "ort", 0, 1, true, false},
    {"podegruppe", "quer_h", 0.1, 200, false, true},          {"podegruppe", "quer_d", 0.1, 200, false, true},
    {"podegruppe", "geom_laenge", 0.01, 100, false, true},    {"podegruppe", "geom_breite", 0.01, 100, false, true},
    {"podegruppe", "geom_stov_breite", 0.01, 100, false, true},
    {"podegruppe", "geom_abst", 0.01, 100, false, false, true},
    {"podegruppe", "last_putz", 0.01, 100, false, true},       {"podegruppe", "last_nutz", 0.01, 100, false, true},
    {"podegruppe", "lagerungsart", 0, 1, true, false},      {"podegruppe", "rand_l_typ", 0, 2, true, false},
    {"podegruppe", "rand_r_typ", 0, 2, true, false},        {"podegruppe", "rand_l_g", -1000, 1000, false, false},
    {"podegruppe", "rand_l_q", -1000, 1000, false, false},  {"podegruppe", "rand_r_g", -1000, 1000, false, false},
    {"podegruppe", "rand_r_q", -1000, 1000, false, false},
    {"podegruppe", "bewe_mxr_gew_as1", 0.01, 1000, false, false, true},
    {"podegruppe", "bewe_mxr_gew_as2", 0.01, 1000, false, false, true},
    {"podegruppe", "bewe_mxm_gew_as1", 0.01, 1000, false, false, true},
    {"podegruppe", "bewe_mxm_gew_as2", 0.01, 1000, false, false, true},
    {"podegruppe", "bewe_mym_gew_as1", 0.01, 1000, false, false, true},
    {"podegruppe", "bewe_mym_gew_as2", 0.01, 1000, false, false, true},
    {"podegruppe", "bewe_md1_gew_as1", 0.01, 1000, false, false, true},
    {"podegruppe", "bewe_md1_gew_as2", 0.01, 1000, false, false, true},
    {"podegruppe", "bewe_md2_gew_as1", 0.01, 1000, false, false, true},
    {"podegruppe", "bewe_md2_gew_as2", 0.01, 1000, false, false, true},
    {"podegruppe", "bewe_gew_as_min", 0.01, 1000, false, false, true},
    {"podegruppe", "fwk", 0, 4, true, false},               {"podegruppe", "ort", 0, 1, true, false},
    {"rissenachweis", "rissweite", 0, 2, true, false},
    {"rissenachweis", "stabdurchmessergeschaetzt", 6, 50, false, false, true},
    {"rissenachweis", "fcteff", 0.01, 5.2, false, false, true}, {"rissenachweis", "kc", 0, 1, true, false},
};

// The stairs module as its range tests see it: the checks' errors on the
// stairs example with one value set: in the first flight, the first
// landing, or the flights' crack input; a fire value with the fire check on.
struct StovRanges {
    static std::span<const FieldRange> Fields() { return StovFieldRanges(); }
    static std::span<const ExpectedRange> Expected() { return kExpected; }
    static std::vector<std::string> MessagesWith(const FieldRange& f, double value) {
        const QVDOMHANDLE doc = QVDOM_OpenDoc(std::string(KOSTRA_SOURCE_DIR) + "/examples/stov/treppenhaus.qvx");
        const QVDOMHANDLE input = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input");
        const std::string_view element = f.element;
        QVDOMHANDLE target = 0;
        if (element == "laufgruppe")
            target = QVDOM_FindFirstChild(QVDOM_FindFirstChild(input, "lauf"), "laufgruppe");
        if (element == "podegruppe")
            target = QVDOM_FindFirstChild(QVDOM_FindFirstChild(input, "pode"), "podegruppe");
        if (element == "rissenachweis")
            target = QVDOM_FindFirstChild(QVDOM_FindFirstChild(input, "rissenachweis"), "lauf");
        QVDOM_SetString(target, f.key, NumberText(value));
        if (std::string_view(f.key) == "fwk" || std::string_view(f.key) == "ort") QVDOM_SetInt(target, "brand", 1);
        CStovData d;
        d.ReadData(doc);
        QVDOM_CloseDoc(doc);
        CPlauCtrlV2 list;
        d.CheckPlausibility(list, 0);
        std::vector<std::string> errors;
        for (int i = 0; i < list.GetCount(); ++i)
            if (list.GetMessage(i).kind == CPlauCtrlV2::kError) errors.push_back(list.GetMessage(i).text);
        return errors;
    }
    static bool Names(const FieldRange& f, const std::string& message) {
        return message.find(std::string(" ") + f.label + " ") != std::string::npos &&
               message.find(kostra::testing::RangeWords(f.zeroMeansNone)) != std::string::npos;
    }
    // The checks' list holds the module's other errors too.
    static constexpr bool kRangeMessagesOnly = false;
    static std::vector<kostra::testing::CodeSource> CodeSources() {
        return {{"rissenachweis", "rissweite", "Tabelle 20"}, {"rissenachweis", "fcteff", "DIN 1045-1 Tabelle 9"}};
    }
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Stov, ModuleRangesCases, StovRanges);
