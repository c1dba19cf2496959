// The table of a record's stored keys: one table reads, writes and resets
// the record and lists its formula numbers, keys in the order of the table;
// made over declarations, it hands out each field's declaration.
#include "frame/RecordBinder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame/InputRange.h"

namespace {

struct Record {
    int count = 0;
    std::string name;
    CDouble length;
    double factor = 0;
    int untouched = 7;  // no key of the table
};

using Binder = RecordBinder<Record>;
const Binder kFields{
    Binder::Int("anzahl", &Record::count),
    Binder::Text("name", &Record::name),
    Binder::Number("laenge", &Record::length),
    Binder::Real("faktor", &Record::factor),
};

struct Doc {
    Doc() : h(QVDOM_CreateDoc("")), e(QVDOM_GetRootElement(h)) {}
    ~Doc() { QVDOM_CloseDoc(h); }
    QVDOMHANDLE h;
    QVDOMHANDLE e;
};

}  // namespace

TEST(RecordBinder, WritesReadsAndResetsEveryKey) {
    CQVIParser parser;
    parser.SetVariable("l", "", "m", 2.5);
    Record r;
    r.count = 3;
    r.name = "Lauf 1";
    r.length.m_parser = &parser;
    r.length.SetText("2*l");
    r.factor = 1.35;
    Doc d;
    kFields.Write(d.e, r);
    // The formula is stored with its value beside it.
    EXPECT_EQ(QVDOM_GetInt(d.e, "anzahl"), 3);
    EXPECT_EQ(QVDOM_GetString(d.e, "name"), "Lauf 1");
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(d.e, "laenge"), 5.0);
    EXPECT_EQ(QVDOM_GetString(QVDOM_FindFirstChild(d.e, "laenge"), "exp"), "2*l");
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(d.e, "faktor"), 1.35);

    Record back;
    back.length.m_parser = &parser;
    kFields.Read(d.e, back);
    EXPECT_EQ(back.count, 3);
    EXPECT_EQ(back.name, "Lauf 1");
    EXPECT_FALSE(back.length.m_plain);
    EXPECT_DOUBLE_EQ(back.length.GetValue(), 5.0);
    EXPECT_DOUBLE_EQ(back.factor, 1.35);

    kFields.Reset(back);
    EXPECT_EQ(back.count, 0);
    EXPECT_EQ(back.name, "");
    EXPECT_TRUE(back.length.m_plain);
    EXPECT_DOUBLE_EQ(back.length.GetValue(), 0.0);
    EXPECT_DOUBLE_EQ(back.factor, 0.0);
    EXPECT_EQ(back.untouched, 7);
    EXPECT_EQ(kFields.Numbers(back), std::vector<CDouble*>{&back.length});
}

TEST(RecordBinder, MissingKeysReadAsNothingAndAFilterSkipsKeys) {
    Doc d;
    QVDOM_SetInt(d.e, "anzahl", 4);
    QVDOM_SetString(d.e, "name", "alt");
    Record r;
    r.name = "bleibt";
    r.factor = 9;
    kFields.Read(d.e, r, [](std::string_view key) { return key != "name"; });
    EXPECT_EQ(r.count, 4);
    EXPECT_EQ(r.name, "bleibt");
    EXPECT_DOUBLE_EQ(r.factor, 0.0);  // missing: 0
    EXPECT_DOUBLE_EQ(r.length.GetValue(), 0.0);
}

// A key holds no value when its attribute is missing or holds only blanks,
// unless a formula is stored beside it; a text holds one as well (a filter
// leaves out what the caller does not take).
TEST(RecordBinder, AbsentKeysAreThoseWhoseValueTheElementDoesNotHold) {
    const struct {
        const char* what;
        std::vector<std::pair<const char*, const char*>> attributes;
        const char* formula;  // the "exp" beside "laenge"; null: none
        std::vector<std::string> absent;
    } cases[] = {
        {"everything", {{"anzahl", "3"}, {"name", "L1"}, {"laenge", "2.5"}, {"faktor", "0"}}, nullptr, {}},
        {"nothing", {}, nullptr, {"anzahl", "name", "laenge", "faktor"}},
        {"blank and empty texts", {{"anzahl", " "}, {"name", "L1"}, {"laenge", ""}, {"faktor", "\t"}}, nullptr,
         {"anzahl", "laenge", "faktor"}},
        {"a formula without its value", {{"anzahl", "1"}, {"name", "x"}, {"faktor", "1"}}, "2*l", {}},
        {"a blank formula", {{"anzahl", "1"}, {"name", "x"}, {"faktor", "1"}}, "  ", {"laenge"}},
    };
    for (const auto& c : cases) {
        Doc d;
        for (const auto& [key, text] : c.attributes) QVDOM_SetString(d.e, key, text);
        if (c.formula) QVDOM_SetString(QVDOM_AddChildElement(d.e, "laenge"), "exp", c.formula);
        std::vector<std::string> absent;
        for (const char* key : kFields.Absent(d.e)) absent.push_back(key);
        EXPECT_EQ(absent, c.absent) << c.what;
    }
    Doc d;
    const std::vector<const char*> wanted = kFields.Absent(d.e, [](std::string_view key) { return key != "name"; });
    EXPECT_EQ(wanted.size(), 3u);
}

namespace {

// Declarations of the element "probe"; "faktor" of another element is no
// field of this table.
const FieldRange kDeclared[] = {
    {"probe", "laenge", "Länge", 0.0, 100.0, "m", FieldRange::kNumber, "%.2lf m", nullptr, 2.5},
    {"probe", "anzahl", "Anzahl", 1, 12, "", FieldRange::kIndex, nullptr, "DIN 1045-1 Tabelle 20", 1},
    {"andere", "faktor", "Faktor", -1.0, 1.0, ""},
};
const Binder kDeclaredFields{"probe", kDeclared, {
    Binder::Int("anzahl", &Record::count),
    Binder::Text("name", &Record::name),
    Binder::Number("laenge", &Record::length),
    Binder::Real("faktor", &Record::factor),
}};

}  // namespace

// A table over declarations hands each member its declaration (by member
// or key), resets to the declared values and visits every declared value
// outside its bounds; an undeclared key is only stored.
TEST(RecordBinder, DeclaredFieldsGiveBoundsFormatAndTheValueOfANewRecord) {
    const FieldRange* length = kDeclaredFields.DeclarationOf(&Record::length);
    ASSERT_NE(length, nullptr);
    EXPECT_STREQ(length->format, "%.2lf m");
    EXPECT_EQ(kDeclaredFields.DeclarationOf("anzahl"), &kDeclared[1]);
    EXPECT_EQ(kDeclaredFields.DeclarationOf(&Record::factor), nullptr);
    EXPECT_EQ(kDeclaredFields.DeclarationOf("name"), nullptr);
    EXPECT_EQ(kFields.DeclarationOf(&Record::length), nullptr);

    Record r;
    r.count = 7;
    r.length = 40.0;
    kDeclaredFields.Reset(r);
    EXPECT_EQ(r.count, 1);
    EXPECT_TRUE(r.length.m_plain);
    EXPECT_DOUBLE_EQ(r.length.GetValue(), 2.5);
    EXPECT_DOUBLE_EQ(r.factor, 0.0);

    const struct {
        int count;
        double length, factor;
        std::vector<std::string> outside;
    } cases[] = {
        {1, 0.0, 5.0, {}},  // both bounds taken; "faktor" has no bounds here
        {12, 100.0, -5.0, {}},
        {0, 100.5, 0.0, {"anzahl=0", "laenge=100.5"}},  // in table order
        {13, -0.1, 0.0, {"anzahl=13", "laenge=-0.1"}},
    };
    for (const auto& c : cases) {
        r.count = c.count;
        r.length = c.length;
        r.factor = c.factor;
        std::vector<std::string> seen;
        kDeclaredFields.OutOfRange(r, [&seen](const FieldRange& f, double value) {
            seen.push_back(std::string(f.key) + "=" + RangeNumberText(value));
        });
        EXPECT_EQ(seen, c.outside) << c.count;
    }
}

// A design code is stored as the kernel's number (EC2 with the German annex
// is 11, DIN 1045-1 is 1); a number that is no code is read and written back
// as it stands and is not taken for a code.
TEST(RecordBinder, ADesignCodeIsStoredAsTheKernelNumberAndAStrangeOneStays) {
    struct Coded {
        DesignCode code = DesignCode::Din1045_1;
    };
    using CB = RecordBinder<Coded>;
    const CB fields{CB::Code("Norm", &Coded::code)};
    for (const auto& [code, stored] : {std::pair{DesignCode::Ec2De, 11}, std::pair{DesignCode::Din1045_1, 1}}) {
        Doc d;
        Coded c;
        c.code = code;
        fields.Write(d.e, c);
        EXPECT_EQ(QVDOM_GetInt(d.e, "Norm"), stored);
        Coded back;
        back.code = DesignCode::Sia262;
        fields.Read(d.e, back);
        EXPECT_EQ(back.code, code);
    }
    Doc d;
    QVDOM_SetInt(d.e, "Norm", 57);
    Coded strange;
    fields.Read(d.e, strange);
    EXPECT_FALSE(IsKnown(strange.code));
    EXPECT_FALSE(IsEc2(strange.code));
    Doc again;
    fields.Write(again.e, strange);
    EXPECT_EQ(QVDOM_GetInt(again.e, "Norm"), 57);
}

namespace {

// Three rows of parallel arrays, as a record holds its load cases.
struct Rows {
    std::string text[3];
    CDouble load[3];
    int flag[3] = {};
};

using RowBinder = RecordRowBinder<Rows, 3>;
const FieldRange kRowDeclared[] = {
    {"Zeile", "last", "Last", -10.0, 10.0, "kN", FieldRange::kNumber, "%.1lf [kN]"},
};
const RowBinder kRowFields{"Zeile", kRowDeclared, {
    RowBinder::Text("text", &Rows::text),
    RowBinder::Number("last", &Rows::load),
    RowBinder::Int("flag", &Rows::flag),
}};

}  // namespace

// A row is read and written at its own index, the others untouched; the
// number of a row is found by its key, a text's is none.
TEST(RecordRowBinder, ReadsAndWritesTheRowAtItsIndex) {
    Rows r;
    r.text[1] = "Wind";
    r.load[1] = 4.5;
    r.flag[1] = 1;
    Doc d;
    kRowFields.Write(d.e, r, 1);
    EXPECT_EQ(QVDOM_GetString(d.e, "text"), "Wind");
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(d.e, "last"), 4.5);
    EXPECT_EQ(QVDOM_GetInt(d.e, "flag"), 1);

    Rows back;
    back.load[0] = 7.0;
    kRowFields.Read(d.e, back, 2);
    EXPECT_EQ(back.text[2], "Wind");
    EXPECT_DOUBLE_EQ(back.load[2].GetValue(), 4.5);
    EXPECT_EQ(back.flag[2], 1);
    EXPECT_DOUBLE_EQ(back.load[0].GetValue(), 7.0);
    EXPECT_EQ(back.text[1], "");

    EXPECT_EQ(kRowFields.ValueOf(back, "last", 2), 4.5);
    EXPECT_EQ(kRowFields.ValueOf(back, "flag", 0), 0.0);
    EXPECT_EQ(kRowFields.ValueOf(back, "text", 2), std::nullopt);
    EXPECT_EQ(kRowFields.ValueOf(back, "last", 3), std::nullopt);  // beyond the arrays
    EXPECT_EQ(kRowFields.DeclarationOf("last"), &kRowDeclared[0]);
    EXPECT_EQ(kRowFields.DeclarationOf("flag"), nullptr);
}

// A row's numbers, the number under a key, a row copied to another and a row
// cleared, every field as the table names them (a list a module kept by hand
// missed a field added later); nothing beyond the arrays.
TEST(RecordRowBinder, CopiesClearsAndListsTheFieldsOfARow) {
    Rows r;
    r.text[2] = "Schnee", r.load[2] = 3.25, r.flag[2] = 1;
    r.text[0] = "alt", r.load[0] = -1.0, r.flag[0] = 1;
    ASSERT_EQ(kRowFields.Numbers(r, 2).size(), 1u);
    EXPECT_EQ(kRowFields.Numbers(r, 2)[0], &r.load[2]);
    EXPECT_TRUE(kRowFields.Numbers(r, 3).empty());
    EXPECT_EQ(kRowFields.NumberOf(r, "last", 2), &r.load[2]);
    EXPECT_EQ(kRowFields.NumberOf(r, "flag", 2), nullptr);  // no formula number
    EXPECT_EQ(kRowFields.NumberOf(r, "last", 3), nullptr);
    EXPECT_STREQ(kRowFields.KeyOf(&Rows::load), "last");

    kRowFields.CopyRow(r, 1, 2);
    EXPECT_EQ(r.text[1], "Schnee");
    EXPECT_DOUBLE_EQ(r.load[1].GetValue(), 3.25);
    EXPECT_EQ(r.flag[1], 1);
    kRowFields.ClearRow(r, 2);
    EXPECT_EQ(r.text[2], "");
    EXPECT_DOUBLE_EQ(r.load[2].GetValue(), 0.0);
    EXPECT_EQ(r.flag[2], 0);
    EXPECT_EQ(r.text[0], "alt");  // the other rows stay
    kRowFields.CopyRow(r, 0, 3);  // beyond the arrays: nothing
    kRowFields.ClearRow(r, 3);
    EXPECT_EQ(r.text[0], "alt");
}

// A record made of parts: the declaration of a member it has from a part.
TEST(RecordBinder, AMemberOfAPartHasItsDeclaration) {
    struct Part {
        CDouble length;
    };
    struct Whole : Part {
        int count = 0;
    };
    static const FieldRange declared[] = {
        {"s", "laenge", "Länge", 0.0, 10.0, "m", FieldRange::kNumber, "%.2lf m"},
    };
    const RecordBinder<Whole> fields{"s", declared, {RecordBinder<Whole>::Number("laenge", &Whole::length)}};
    EXPECT_EQ(fields.DeclarationOf(&Whole::length), &declared[0]);
    EXPECT_STREQ(fields.KeyOf(&Whole::length), "laenge");
}

// A field written as one row carries its declaration: the key is the
// declaration's, the reset takes its value of a new record, the check its
// bounds, and the table lists it; a copy of the table points into its own.
TEST(RecordBinder, ARowCarriesKeyMemberAndDeclaration) {
    const Binder rows{
        Binder::Int(&Record::count, {"e", "anzahl", "Anzahl n", 1, 12, "", FieldRange::kIndex, nullptr, kListEntries, 2}),
        Binder::Text("name", &Record::name),
        Binder::Number(&Record::length,
                       {"e", "laenge", "Länge l", 0.0, 100.0, "m", FieldRange::kNumber, "%.2lf m", kPlausibilityBound, 2.5}),
    };
    const Binder copy(rows);
    for (const Binder* b : {&rows, &copy}) {
        ASSERT_EQ(b->Declarations().size(), 2u);
        EXPECT_STREQ(b->Declarations()[1].label, "Länge l");
        EXPECT_EQ(b->DeclarationOf(&Record::length), &b->Declarations()[1]);
        EXPECT_EQ(b->DeclarationOf("name"), nullptr);

        Record r;
        b->Reset(r);
        EXPECT_EQ(r.count, 2);
        EXPECT_DOUBLE_EQ(r.length.GetValue(), 2.5);
        r.length = 100.5;
        std::vector<std::string> seen;
        b->OutOfRange(r, [&seen](const FieldRange& f, double) { seen.emplace_back(f.label); });
        EXPECT_EQ(seen, std::vector<std::string>{"Länge l"});

        Doc d;
        r.length = 4.0;
        b->Write(d.e, r);
        EXPECT_DOUBLE_EQ(QVDOM_GetDouble(d.e, "laenge"), 4.0);
        EXPECT_EQ(QVDOM_GetInt32(d.e, "anzahl"), 2);
    }
}
