// What a reading notes against a position: each line names the element by
// its path, the key and what is wrong with it.
#include "frame/InputFaults.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

struct Doc {
    Doc() : h(QVDOM_CreateDoc("")) {
        input = QVDOM_AddChildElement(QVDOM_GetRootElement(h), "input");
        system = QVDOM_AddChildElement(input, "system");
    }
    ~Doc() { QVDOM_CloseDoc(h); }
    QVDOMHANDLE h, input, system;
};

}  // namespace

TEST(InputFaults, NameTheElementTheKeyAndWhatIsWrong) {
    Doc d;
    QVDOM_SetString(d.system, "LastG", "12.5");
    QVDOM_SetString(d.system, "LastP", "");
    QVDOM_SetString(d.system, "Press", "  ");
    QVDOM_SetString(QVDOM_AddChildElement(d.system, "WandHoehe"), "exp", "h+1");
    const QVDOMHANDLE row = QVDOM_AddChildElement(d.system, "Belastung");
    EXPECT_EQ(ElementPath(row), "input\\system\\Belastung");
    EXPECT_EQ(ElementPath(QVDOM_GetRootElement(d.h)), QVDOM_GetElementName(QVDOM_GetRootElement(d.h)));

    InputFaults f;
    f.Missing(d.system, std::vector<const char*>{"LastG", "LastP", "Press", "WandHoehe", "Bauteil"});
    f.MissingElement(d.input, "Einwirkungen");
    f.CountDisagrees(d.system, "AnzLf", 1, "Belastung", 2);
    f.CountDisagrees(d.system, "AnzAus", 0, "Aussparung", 0);
    const std::vector<std::string> expected = {
        "Der Wert von \"LastP\" in \"input\\system\" ist leer.",
        "Der Wert von \"Press\" in \"input\\system\" ist leer.",
        "Der Wert von \"Bauteil\" in \"input\\system\" fehlt.",
        "Das Element \"Einwirkungen\" fehlt in \"input\".",
        "Die Anzahl \"AnzLf\" = 1 in \"input\\system\" passt nicht zu den 2 Elementen \"Belastung\".",
    };
    EXPECT_EQ(f.Lines(), expected);
    f.Clear();
    EXPECT_TRUE(f.Empty());
}

// The element a reader takes one of: the first, and a line naming how often
// it stands where; none, or one alone, is not noted (a missing one is the
// reader's to name, MissingElement).
TEST(InputFaults, OneNamesAnElementGivenMoreThanOnce) {
    Doc d;
    const QVDOMHANDLE first = QVDOM_AddChildElement(d.system, "Rissdaten");
    QVDOM_AddChildElement(d.system, "Rissdaten");
    QVDOM_AddChildElement(d.system, "Rissdaten");
    const QVDOMHANDLE only = QVDOM_AddChildElement(d.input, "expositionsKlassen");

    InputFaults f;
    EXPECT_EQ(f.One(d.system, "Rissdaten"), first);
    EXPECT_EQ(f.One(d.input, "expositionsKlassen"), only);
    EXPECT_EQ(f.One(d.input, "Einwirkungen"), 0);
    EXPECT_EQ(f.One(0, "system"), 0);
    EXPECT_EQ(f.One(d.input, "system"), d.system);
    const std::vector<std::string> expected = {
        "Das Element \"Rissdaten\" steht 3-mal in \"input\\system\"; gelesen würde nur das erste.",
    };
    EXPECT_EQ(f.Lines(), expected);
    EXPECT_EQ(ChildCount(d.system, "Rissdaten"), 3);
    EXPECT_EQ(ChildCount(d.input, "Einwirkungen"), 0);
    EXPECT_EQ(ChildCount(0, "Rissdaten"), 0);
}

// The stored 3D view: whole floats read back as written; a record cut short
// is not read (the reading's PartialRecord names it), nor is one of under 4 bytes.
TEST(InputFaults, FloatRecordsReadWholeRecordsOnly) {
    Doc d;
    const float view[3] = {1.5f, -20.0f, 0.25f};
    QVDOM_SetBinData(d.system, "perspektive3d", sizeof(view), view);
    EXPECT_EQ(ReadFloatRecords(d.system, "perspektive3d"), (std::vector<float>{1.5f, -20.0f, 0.25f}));

    unsigned char cut[13] = {};
    std::memcpy(cut, view, sizeof(view));
    QVDOM_SetBinData(d.system, "perspektive3d", sizeof(cut), cut);
    EXPECT_EQ(ReadFloatRecords(d.system, "perspektive3d"), (std::vector<float>{1.5f, -20.0f, 0.25f}));
    InputFaults f;
    f.PartialRecord(d.system, "perspektive3d", sizeof(float));
    EXPECT_EQ(f.Lines().size(), 1u);

    QVDOM_SetBinData(d.system, "perspektive3d", 3, cut);
    EXPECT_TRUE(ReadFloatRecords(d.system, "perspektive3d").empty());
    EXPECT_TRUE(ReadFloatRecords(d.system, "absent").empty());
}
