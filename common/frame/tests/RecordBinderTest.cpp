// The table of a record's stored keys: one table reads, writes and resets
// the record and lists its formula numbers, keys in the order of the table.
#include "frame/RecordBinder.h"

#include <gtest/gtest.h>

#include <string>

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
