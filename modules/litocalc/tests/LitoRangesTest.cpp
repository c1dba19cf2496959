// Every range of the watertight-concrete module at both its bounds: the bound
// itself is taken, the value just beyond it refused with a message naming the
// field and its range. The bounds expected here are stated independently of
// the module's table, so a wrong bound there fails; every field of the table
// must be listed here.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "LitoTestPositions.h"
#include "RangeBounds.h"
#include "frame/InputRange.h"
#include "litocalc/LitoRecord.h"
#include "qvdom/qvdom.h"

using kostra::testing::BoundCases;
using kostra::testing::BoundText;
using kostra::testing::NumberText;

namespace {

struct Expected {
    const char* key;
    double min, max;
    bool index;
    bool zero = false;  // 0 stands for "not given" and is taken besides the range
};

// Plausibility bounds of the module (its documented ranges: members from
// 0.01 m, the least step printed, so that a wall 0.004 m high, printed 0.00
// m, is none, up to 5 m thick, 1 km long, 100 m high; d1 from 1 mm; water level ±100 m; d1 up to 1 m, c,nom up
// to 200 mm; loads ±10^4 kN/m²; soil stiffness up to 10^7 kN/m²; cement up
// to 1000 kg/m³; temperatures -50 to 100 °C, differences ±100 K); code
// bounds: the design crack width 0.1 to 0.4 mm of the limiting-diameter
// table (DIN 1045-1 11.2.3 Tabelle 20), the permissible crack width up to
// 1 mm, the time factor of f_ct,eff up to 1 (f_ct,eff <= f_ctm, DIN 1045-1
// 11.2.2 (5)); choices by the entries of their lists on the pages.
const Expected kExpected[] = {
    {"PlattenDicke", 0.01, 5, false},     {"PlattenLaenge", 0.01, 1000, false}, {"PlattenBreite", 0.01, 1000, false},
    {"WandDicke", 0.01, 5, false},        {"WandLaenge", 0.01, 1000, false},   {"WandHoehe", 0.01, 100, false},
    {"HoeheWasser", -100, 100, false},    {"Reibung", 0, 10, false},           {"deckung", 1, 1000, false},
    {"cnom", 0, 200, false},              {"zulwk", 0, 1, false},              {"wk", 0.1, 0.4, false},
    {"LastG", -1e4, 1e4, false},          {"LastP", -1e4, 1e4, false},         {"Press", -1e4, 1e4, false},
    {"kzt", 0, 1, false},                 {"UnterBodenEs", 0, 1e7, false},     {"UnterBetonHoehe", 0, 5, false},
    {"UnterDeltaT", -100, 100, false},    {"Zement", 0, 1000, false},          {"TempPlatte", -50, 100, false},
    {"TempBeton", -50, 100, false},
    // Base slab or wall; central tension, bending below or above; five
    // requirement classes (2B to 1A and none); fixed point none or at an end;
    // eight beddings; loads or contact pressure; four time factors; 17 soils;
    // four cements.
    {"Bauteil", 0, 1, true},              {"ZugArt", 0, 2, true},              {"AnfKlasse", 0, 4, true},
    {"FestPunktID", 0, 1, true},          {"LagerungID", 0, 7, true},          {"LastTyp", 0, 1, true},
    {"kztid", 0, 3, true},                {"UnterBodenID", 0, 16, true},       {"ZementID", 0, 3, true},
};

const Expected* expectedOf(std::string_view key) {
    for (const Expected& e : kExpected)
        if (key == e.key) return &e;
    return nullptr;
}

// The range messages of the slab example with one key set to a value (the
// wall example for its cement, the slab on a yielding sub-base for its soil).
std::vector<std::string> messagesWith(const char* key, double value) {
    lito_test::Position p = std::string_view(key) == "ZementID" ? lito_test::WallPosition() : lito_test::SlabPosition();
    if (std::string_view(key) == "UnterBodenID") p.riss["bUnterBoden"] = 1;
    p.riss[key] = value;
    const QVDOMHANDLE doc = lito_test::MakePosition(p);
    const QVDOMHANDLE system = QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "system");
    CRissBem r;
    r.ReadInput(QVDOM_FindFirstChild(system, "Rissdaten"), 2.0);
    QVDOM_CloseDoc(doc);
    return r.RangeMessages();
}

}  // namespace

TEST(LitoRanges, EveryFieldIsTakenAtItsBoundsAndRefusedJustBeyond) {
    for (const FieldRange& f : CRissBem::Declarations()) {
        SCOPED_TRACE(f.key);
        const Expected* e = expectedOf(f.key);
        ASSERT_NE(e, nullptr) << "a range this test does not know";
        EXPECT_EQ(f.kind == FieldRange::kIndex, e->index);
        EXPECT_EQ(f.zeroMeansNone, e->zero);
        std::vector<kostra::testing::BoundCase> cases = BoundCases(e->min, e->max, e->index);
        if (e->zero) {
            const auto zero = kostra::testing::ZeroCases();
            cases.insert(cases.end(), zero.begin(), zero.end());
        }
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.which) + " " + NumberText(c.value));
            const std::vector<std::string> messages = messagesWith(f.key, c.value);
            std::string found;
            for (const std::string& m : messages)
                if (m.rfind(f.label, 0) == 0) found = m;
            if (c.taken) {
                EXPECT_EQ(found, "");
            } else {
                EXPECT_NE(found.find(kostra::testing::RangeWords(e->zero) + BoundText(e->min) + " und " +
                                     BoundText(e->max)),
                          std::string::npos)
                    << found;
            }
        }
    }
    // And nothing listed here is missing from the table.
    for (const Expected& e : kExpected) EXPECT_NE(FindField(CRissBem::Declarations(), "Rissdaten", e.key), nullptr) << e.key;
}

// Every range says where it comes from: a code clause or product table, the
// entries of a choice's list, or a plausibility bound of the program; the
// bounds a code gives name their clause.
TEST(LitoRanges, EveryRangeNamesWhereItComesFrom) {
    for (const FieldRange& f : CRissBem::Declarations()) {
        SCOPED_TRACE(std::string(f.element) + " " + f.key);
        ASSERT_NE(f.source, nullptr);
        EXPECT_NE(std::string(f.source), "");
    }
    EXPECT_NE(std::string(FindField(CRissBem::Declarations(), "Rissdaten", "wk")->source).find("DIN 1045-1 11.2.3 Tabelle 20"), std::string::npos);
    EXPECT_NE(std::string(FindField(CRissBem::Declarations(), "Rissdaten", "kzt")->source).find("DIN 1045-1 11.2.2 (5)"), std::string::npos);
}

// A dimension of 0 or below is the input check's ("muss größer als 0
// sein"); one above 0 that prints as 0.00 m is refused by its range, with
// the value as the file has it.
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + NumberText(c.value));
        std::string found;
        const FieldRange* f = FindField(CRissBem::Declarations(), "Rissdaten", c.key);
        ASSERT_NE(f, nullptr);
        for (const std::string& m : messagesWith(c.key, c.value))
            if (m.rfind(f->label, 0) == 0) found = m;
        EXPECT_EQ(found, c.message);
    }
}
