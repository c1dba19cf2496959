// Every range of the punching-shear module at both its bounds, by the cases
// every module's range tests share (ModuleRangesCases.h): the bound itself is
// taken, the value just beyond it refused with a message naming the field
// and its range; a field where 0 stands for "not given" takes 0 and refuses
// 1e-320. The bounds expected here are stated independently of the module's
// table, so a wrong bound there fails; every field of the table must be
// listed here.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ModuleRangesCases.h"
#include "RangeBounds.h"
#include "frame/InputRange.h"
#include "pexa/CPexaData.h"
#include "pexacalc/PexaCalc.h"
#include "pexacalc/PexaFields.h"
#include "qvdom/qvdom.h"

using kostra::testing::ExpectedRange;
using kostra::testing::NumberText;

namespace {

// Plausibility bounds of the module (its documented ranges: a slab up to 5 m,
// columns and heads up to 20 m, bar axes up to 1 m, edge distances and
// openings up to 100 m, spans up to 100 m, reinforcement up to 1000 cm²/m,
// moments up to 10^5 kNm/m, V_Ed from 0 (the force the column pushes
// through the slab) up to 10^6 kN, ground pressure up to 10^5
// kN/m², load factors up to 1000). Dimensions, reinforcement and spans are
// 0 (not given: the calculation names what it needs, a circular column has
// no width) or from their least value that means something, the least step
// printed (0.01 cm²/m and m) or a millimetre (0.1 cm), so that a column
// 0.004 cm wide, printed 0.00 cm, is none. Choices by their lists on the pages: 20
// load cases and 5 openings at most, nine column kinds, four kinds of
// reinforcement, three bend-up angles (30°, 45°, 60°), six stud diameters
// (10 to 25 mm), floor or base slab, four sides or corners, head switches,
// a rectangular or circular opening, redesign on or off.
const ExpectedRange kExpected[] = {
    {"system", "AnzLf", 0, 20, true},          {"system", "AnzAus", 0, 5, true},
    {"system", "Fall", 0, 8, true},            {"system", "IbTyp", 0, 3, true},
    {"system", "Sauf", 0, 2, true},            {"system", "Bdur", 0, 5, true},
    {"system", "Typ", 0, 1, true},             {"system", "Lage", 0, 3, true},
    {"system", "Verstaerkung", 0, 1, true},    {"system", "voute", 0, 1, true},
    {"system", "Plattendicke", 0.1, 500, false, false, true}, {"system", "cx", 0.1, 100, false, false, true},
    {"system", "cy", 0.1, 100, false, false, true},           {"system", "Breite", 0.1, 2000, false, false, true},
    {"system", "Dicke", 0.1, 2000, false, false, true},       {"system", "KopfHoehe", 0.1, 2000, false, false, true},
    {"system", "KopfBreite", 0.1, 2000, false, false, true},  {"system", "KopfDicke", 0.1, 2000, false, false, true},
    {"system", "Asx", 0.01, 1000, false, false, true},         {"system", "Asy", 0.01, 1000, false, false, true},
    {"system", "Rd", -1e4, 1e4, false},        {"system", "Rb", -1e4, 1e4, false},
    {"system", "Lx", 0.01, 100, false, false, true},           {"system", "Ly", 0.01, 100, false, false, true},
    {"Belastung", "mx", -1e5, 1e5, false},     {"Belastung", "my", -1e5, 1e5, false},
    {"Belastung", "mxy", -1e5, 1e5, false},    {"Belastung", "Ved", 0, 1e6, false},
    {"Belastung", "fakt", -1e3, 1e3, false},   {"Belastung", "faktdyn", -1e3, 1e3, false},
    {"Belastung", "Pressung", -1e5, 1e5, false}, {"Belastung", "Neubem", 0, 1, true},
    {"Aussparung", "Typaus", 0, 1, true},      {"Aussparung", "Baus", 0.1, 1e4, false, false, true},
    {"Aussparung", "Daus", 0.1, 1e4, false, false, true},     {"Aussparung", "Xaus", -1e4, 1e4, false},
    {"Aussparung", "Yaus", -1e4, 1e4, false},
};

// The punching-shear module as its range tests see it: the range messages
// of the inner-column example with one value set; an opening of the example
// is added for the opening's values.
struct PexaRanges {
    static std::span<const FieldRange> Fields() { return PexaFieldRanges(); }
    static std::span<const ExpectedRange> Expected() { return kExpected; }
    static std::vector<std::string> MessagesWith(const FieldRange& f, double value) {
        const QVDOMHANDLE doc = QVDOM_OpenDoc(std::string(KOSTRA_SOURCE_DIR) + "/examples/pexa/innenstuetze.qvx");
        const QVDOMHANDLE system =
            QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "system");
        QVDOMHANDLE target = system;
        if (std::string_view(f.element) == "Belastung") target = QVDOM_FindFirstChild(system, "Belastung");
        if (std::string_view(f.element) == "Aussparung") {
            QVDOM_SetInt(system, "AnzAus", 1);
            target = QVDOM_AddChildElement(system, "Aussparung");
            for (const char* k : {"Typaus", "Baus", "Daus"}) QVDOM_SetInt(target, k, k[0] == 'T' ? 0 : 20);
            QVDOM_SetInt(target, "Xaus", 100);
            QVDOM_SetInt(target, "Yaus", 100);
        }
        QVDOM_SetString(target, f.key, NumberText(value));
        CPexaData d;
        d.ReadData(doc);
        QVDOM_CloseDoc(doc);
        return PexaBereichsMeldungen(d.m_record.ein);
    }
    static bool Names(const FieldRange& f, const std::string& message) {
        return message.rfind(std::string(f.label) + " ", 0) == 0;
    }
    static constexpr bool kRangeMessagesOnly = true;
    static std::vector<kostra::testing::CodeSource> CodeSources() { return {}; }
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Pexa, ModuleRangesCases, PexaRanges);

// The pages and the report find a field's row by its member: each number
// of "system", of a load case and of an opening to the row stored under its
// own key, and a member without a row (the coordinates X, Y) to none.
TEST(PexaFields, AMemberFindsTheRowOfItsOwnKey) {
    using E = PexaEingabe;
    const struct {
        const FieldRange* row;
        const char* element;
        const char* key;
    } cases[] = {
        {E::DeclarationOf(&E::Plattendicke), "system", "Plattendicke"},
        {E::DeclarationOf(&E::Dicke), "system", "Dicke"},
        {E::DeclarationOf(&E::Breite), "system", "Breite"},
        {E::DeclarationOf(&E::KopfDicke), "system", "KopfDicke"},
        {E::DeclarationOf(&E::Ly), "system", "Ly"},
        {E::DeclarationOf(&E::Ved), "Belastung", "Ved"},
        {E::DeclarationOf(&E::faktdyn), "Belastung", "faktdyn"},
        {E::DeclarationOf(&E::Pressung), "Belastung", "Pressung"},
        {E::DeclarationOf(&E::Daus), "Aussparung", "Daus"},
        {E::DeclarationOf(&E::Yaus), "Aussparung", "Yaus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_NE(c.row, nullptr);
        EXPECT_STREQ(c.row->element, c.element);
        EXPECT_STREQ(c.row->key, c.key);
        EXPECT_EQ(c.row, PexaField(c.element, c.key));
    }
    EXPECT_EQ(E::DeclarationOf(&E::X), nullptr);
    EXPECT_EQ(E::DeclarationOf(&E::Y), nullptr);
}
