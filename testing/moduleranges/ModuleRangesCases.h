#pragma once
// The cases of a module's range tests that every module answers alike,
// written once over the module's description: each field its table
// declares is taken at both its bounds and refused just beyond them with a
// message that names it and its range, the bounds being those the module's
// test states on its own (so that a wrong bound in the table fails, and a
// field the test does not know fails too); each range says where it comes
// from, and a bound a code gives names its clause. A module describes itself:
//   struct Module {
//       // The table of the module's declared fields.
//       static std::span<const FieldRange> Fields();
//       // The bounds as the test states them, every field of the table.
//       static std::span<const kostra::testing::ExpectedRange> Expected();
//       // The input check's errors on an example of the module with the
//       // field set to the value.
//       static std::vector<std::string> MessagesWith(const FieldRange& f, double value);
//       // Whether a message is the field's range message.
//       static bool Names(const FieldRange& f, const std::string& message);
//       // Whether the messages are those of the ranges alone: none where the
//       // value is taken, the field's one where it is refused.
//       static constexpr bool kRangeMessagesOnly = ...;
//       // Bounds a code gives, with the clause their source names.
//       static std::vector<kostra::testing::CodeSource> CodeSources();
//   };
// A test program runs them for its module with
//   INSTANTIATE_TYPED_TEST_SUITE_P(Name, ModuleRangesCases, Module);
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "RangeBounds.h"
#include "frame/InputRange.h"

namespace kostra::testing {

// A field's range as a module's test states it.
struct ExpectedRange {
    const char* element;
    const char* key;
    double min, max;
    bool index = false;  // an index into a list or a count: its bounds step by one
    bool ruled = false;  // at and below zero a rule of the input check refuses it, not its range
    bool zero = false;   // 0 stands for "none" and is taken besides the range
};

// A bound a code gives: the field and the clause its source names.
struct CodeSource {
    const char* element;
    const char* key;
    const char* clause;
};

inline const ExpectedRange* FindExpected(std::span<const ExpectedRange> expected, std::string_view element,
                                         std::string_view key) {
    for (const ExpectedRange& e : expected)
        if (element == e.element && key == e.key) return &e;
    return nullptr;
}

}  // namespace kostra::testing

// Outside a namespace, so that a test program names the suite as it stands.
template <class Module>
class ModuleRangesCases : public ::testing::Test {};

TYPED_TEST_SUITE_P(ModuleRangesCases);

// Each declared field at its bounds and just beyond (0 and 1e-320 besides
// for a field where 0 stands for "none"): the bound is taken without a
// message of the field, the value beyond refused with the field's message
// naming its range; at and below zero a field a rule guards is refused by
// that rule. Every field the test states is declared.
TYPED_TEST_P(ModuleRangesCases, EveryFieldIsTakenAtItsBoundsAndRefusedJustBeyond) {
    using Module = TypeParam;
    namespace kt = kostra::testing;
    for (const FieldRange& f : Module::Fields()) {
        SCOPED_TRACE(std::string(f.element) + " " + f.key);
        const kt::ExpectedRange* e = kt::FindExpected(Module::Expected(), f.element, f.key);
        ASSERT_NE(e, nullptr) << "a range this test does not know";
        EXPECT_EQ(f.kind == FieldRange::kIndex, e->index);
        EXPECT_EQ(f.zeroMeansNone, e->zero);
        std::vector<kt::BoundCase> cases = kt::BoundCases(e->min, e->max, e->index);
        if (e->zero) {
            const auto zero = kt::ZeroCases();
            cases.insert(cases.end(), zero.begin(), zero.end());
        }
        const std::string range = kt::RangeWords(e->zero) + kt::BoundText(e->min) + " und " + kt::BoundText(e->max);
        for (const kt::BoundCase& c : cases) {
            SCOPED_TRACE(std::string(c.which) + " " + kt::NumberText(c.value));
            const std::vector<std::string> messages = Module::MessagesWith(f, c.value);
            std::string found;
            for (const std::string& m : messages)
                if (Module::Names(f, m)) found = m;
            if (c.taken) {
                EXPECT_EQ(found, "");
                if constexpr (Module::kRangeMessagesOnly) {
                    EXPECT_TRUE(messages.empty()) << messages.front();
                }
            } else if (e->ruled && c.value <= 0.0) {
                EXPECT_FALSE(messages.empty());
            } else {
                if constexpr (Module::kRangeMessagesOnly) {
                    EXPECT_EQ(messages.size(), 1u);
                }
                EXPECT_NE(found.find(range), std::string::npos) << found;
            }
        }
    }
    for (const kt::ExpectedRange& e : Module::Expected())
        EXPECT_NE(FindField(Module::Fields(), e.element, e.key), nullptr) << e.element << " " << e.key;
}

// Every range says where it comes from: a code clause or product table, the
// entries of a choice's list, or a plausibility bound of the program; the
// bounds a code gives name their clause.
TYPED_TEST_P(ModuleRangesCases, EveryRangeNamesWhereItComesFrom) {
    using Module = TypeParam;
    for (const FieldRange& f : Module::Fields()) {
        SCOPED_TRACE(std::string(f.element) + " " + f.key);
        ASSERT_NE(f.source, nullptr);
        EXPECT_NE(std::string(f.source), "");
    }
    for (const kostra::testing::CodeSource& s : Module::CodeSources()) {
        SCOPED_TRACE(std::string(s.element) + " " + s.key);
        const FieldRange* f = FindField(Module::Fields(), s.element, s.key);
        ASSERT_NE(f, nullptr);
        ASSERT_NE(f->source, nullptr);
        EXPECT_NE(std::string(f->source).find(s.clause), std::string::npos) << f->source;
    }
}

REGISTER_TYPED_TEST_SUITE_P(ModuleRangesCases, EveryFieldIsTakenAtItsBoundsAndRefusedJustBeyond,
                            EveryRangeNamesWhereItComesFrom);
