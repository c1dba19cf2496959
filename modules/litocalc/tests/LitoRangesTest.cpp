// Every range of the watertight-concrete module at both its bounds, by the
// cases every module's range tests share (ModuleRangesCases.h): the bound
// itself is taken, the value just beyond it refused with a message naming the
// field and its range. The bounds expected here are stated independently of
// the module's table, so a wrong bound there fails; every field of the table
// must be listed here.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "LitoTestPositions.h"
#include "ModuleRangesCases.h"
#include "RangeBounds.h"
#include "frame/InputRange.h"
#include "litocalc/LitoRecord.h"
#include "qvdom/qvdom.h"

using kostra::testing::ExpectedRange;
using kostra::testing::NumberText;

namespace {

// Plausibility bounds of the module (its documented ranges: members from
// 0.01 m, the least step printed, so that a wall 0.004 m high, printed 0.00
// m, is none, up to 5 m thick, 1 km long, 100 m high; d1 from 1 mm; water level ±100 m; d1 up to 1 m, c,nom up
// to 200 mm; loads ±10^4 kN/m²; soil stiffness up to 10^7 kN/m²; cement
// from 100 kg/m³, less than any concrete holds (lean blinding concrete about
// 150 kg/m³), up to 1000 kg/m³; temperatures -50 to 100 °C, differences ±100 K); code
// bounds: the design crack width 0.1 to 0.4 mm of the limiting-diameter
// table (DIN 1045-1 11.2.3 Tabelle 20), the permissible crack width up to
// 1 mm, the time factor of f_ct,eff up to 1 (f_ct,eff <= f_ctm, DIN 1045-1
// 11.2.2 (5)); choices by the entries of their lists on the pages.
const ExpectedRange kExpected[] = {
    {"Rissdaten", "PlattenDicke", 0.01, 5, false}, {"Rissdaten", "PlattenLaenge", 0.01, 1000, false},
    {"Rissdaten", "PlattenBreite", 0.01, 1000, false}, {"Rissdaten", "WandDicke", 0.01, 5, false},
    {"Rissdaten", "WandLaenge", 0.01, 1000, false}, {"Rissdaten", "WandHoehe", 0.01, 100, false},
    {"Rissdaten", "HoeheWasser", -100, 100, false}, {"Rissdaten", "Reibung", 0, 10, false},
    {"Rissdaten", "deckung", 1, 1000, false}, {"Rissdaten", "cnom", 0, 200, false},
    {"Rissdaten", "zulwk", 0, 1, false}, {"Rissdaten", "wk", 0.1, 0.4, false},
    {"Rissdaten", "LastG", -1e4, 1e4, false}, {"Rissdaten", "LastP", -1e4, 1e4, false},
    {"Rissdaten", "Press", -1e4, 1e4, false}, {"Rissdaten", "kzt", 0, 1, false},
    {"Rissdaten", "UnterBodenEs", 0, 1e7, false}, {"Rissdaten", "UnterBetonHoehe", 0, 5, false},
    {"Rissdaten", "UnterDeltaT", -100, 100, false}, {"Rissdaten", "Zement", 100, 1000, false},
    {"Rissdaten", "TempPlatte", -50, 100, false}, {"Rissdaten", "TempBeton", -50, 100, false},
    // Base slab or wall; central tension, bending below or above; five
    // requirement classes (2B to 1A and none); fixed point none or at an end;
    // eight beddings; loads or contact pressure; four time factors; 17 soils;
    // four cements.
    {"Rissdaten", "Bauteil", 0, 1, true}, {"Rissdaten", "ZugArt", 0, 2, true},
    {"Rissdaten", "AnfKlasse", 0, 4, true}, {"Rissdaten", "FestPunktID", 0, 1, true},
    {"Rissdaten", "LagerungID", 0, 7, true}, {"Rissdaten", "LastTyp", 0, 1, true},
    {"Rissdaten", "kztid", 0, 3, true}, {"Rissdaten", "UnterBodenID", 0, 16, true},
    {"Rissdaten", "ZementID", 0, 3, true},
};

// The watertight-concrete module as its range tests see it: the range
// messages of the slab example with one key set to a value (the wall
// example for its cement, the slab on a yielding sub-base for its soil).
struct LitoRanges {
    static std::span<const FieldRange> Fields() { return CRissBem::Declarations(); }
    static std::span<const ExpectedRange> Expected() { return kExpected; }
    static std::vector<std::string> MessagesWith(const FieldRange& f, double value) {
        const std::string_view key = f.key;
        lito_test::Position p = key == "ZementID" ? lito_test::WallPosition() : lito_test::SlabPosition();
        if (key == "UnterBodenID") p.riss["bUnterBoden"] = 1;
        p.riss[f.key] = value;
        const QVDOMHANDLE doc = lito_test::MakePosition(p);
        const QVDOMHANDLE system =
            QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "system");
        CRissBem r;
        r.ReadInput(QVDOM_FindFirstChild(system, "Rissdaten"), 2.0);
        QVDOM_CloseDoc(doc);
        return r.RangeMessages();
    }
    static bool Names(const FieldRange& f, const std::string& message) { return message.rfind(f.label, 0) == 0; }
    static constexpr bool kRangeMessagesOnly = true;
    static std::vector<kostra::testing::CodeSource> CodeSources() {
        return {{"Rissdaten", "wk", "DIN 1045-1 11.2.3 Tabelle 20"}, {"Rissdaten", "kzt", "DIN 1045-1 11.2.2 (5)"}};
    }
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Lito, ModuleRangesCases, LitoRanges);

// A dimension of 0 or below is the input check's ("muss größer als 0
// sein"); one above 0 that prints as 0.00 m is refused by its range, with
// the value as the file has it; a cement content of 0 by its range.
TEST(LitoRanges, ADimensionPrintedAsNothingIsRefusedByItsRange) {
    const struct {
        const char* key;
        double value;
        const char* message;  // empty: none of the range
    } cases[] = {
        {"WandHoehe", 0.0, ""},
        {"WandHoehe", -1.0, ""},
        {"WandHoehe", 1e-320, "Wandhöhe H = 1e-320 m liegt nicht zwischen 0.01 und 100 m."},
        {"WandHoehe", 0.004, "Wandhöhe H = 0.004 m liegt nicht zwischen 0.01 und 100 m."},
        {"PlattenDicke", 0.004, "Plattendicke h = 0.004 m liegt nicht zwischen 0.01 und 5 m."},
        {"deckung", 0.4, "Randabstand d1 = 0.4 mm liegt nicht zwischen 1 und 1000 mm."},
        // No cement heats nothing: ΔT_b,H = z R_t Q / 2500 was 0.00 K.
        {"Zement", 0.0, "Zementgehalt = 0 kg/m³ liegt nicht zwischen 100 und 1000 kg/m³."},
        {"Zement", 1e-320, "Zementgehalt = 1e-320 kg/m³ liegt nicht zwischen 100 und 1000 kg/m³."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + NumberText(c.value));
        std::string found;
        const FieldRange* f = FindField(CRissBem::Declarations(), "Rissdaten", c.key);
        ASSERT_NE(f, nullptr);
        for (const std::string& m : LitoRanges::MessagesWith(*f, c.value))
            if (m.rfind(f->label, 0) == 0) found = m;
        EXPECT_EQ(found, c.message);
    }
}
