#include "helpers/NormCode.h"

#include <gtest/gtest.h>

TEST(NormCode, NamesFollowTheCodeTable) {
    struct Case {
        NormCode code;
        const char* name;
        const char* plain;
    };
    const Case cases[] = {
        {0, "EC2", "EC2"},
        {1, "DIN 1045-1", "DIN 1045-1"},
        {2, "SIA 162", "SIA 162"},
        {6, "DIN 1045", "DIN 1045"},
        {8, "EC 3", "EC 3"},
        {12, "SIA 262:2003", "SIA 262:2003"},
        {14, "SIA 265:2003", "SIA 265:2003"},
        {16, "SIA 264:2003", "SIA 264:2003"},
        {22, "SIA 163", "SIA 163"},
        {28, "EC7", "EC7"},
        {29, "DIN 1045-1", "DIN 1045-1"},
        {30, "EC2 NA (DE)", "EC2"},
        {31, "EC3 NA (DE)", "EC 3"},
        {32, "EC5 NA (DE)", "EC5"},
        {33, "DIN 1045-1", "DIN 1045-1"},
        {-1, "DIN 1045-1", "DIN 1045-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(NormCodeToName(c.code, 0), c.name);
        EXPECT_EQ(NormCodeToName(c.code, 1), c.plain);
        EXPECT_EQ(NormCodeToName(c.code, 7), c.plain);
        EXPECT_EQ(GetNormName(c.code, 0), c.name);
    }
}

// A stored design code is a code of the table or unknown: a number beyond an
// int is never cut down to one that happens to be known (4294967296 gave EC2).
TEST(NormCode, StoredTextsNameAKnownCodeOrNone) {
    struct Case {
        const char* text;
        NormCode code;
        const char* shown;
    };
    const Case cases[] = {
        {"30", 30, "EC2 NA (DE)"},
        {"0", 0, "EC2"},
        {" 1", 1, "DIN 1045-1"},
        {"12.0", 12, "SIA 262:2003"},
        // Read as every other number of a position: blanks around it and a
        // decimal comma ("eine Norm, die das Programm nicht kennt" before).
        {" 1 ", 1, "DIN 1045-1"},
        {"30,0", 30, "EC2 NA (DE)"},
        {"+30", 30, "EC2 NA (DE)"},
        {"3,0,0", kUnknownNormCode, "unbekannt (3,0,0)"},
        {"30abc", kUnknownNormCode, "unbekannt (30abc)"},
        {"0x1E", kUnknownNormCode, "unbekannt (0x1E)"},
        {" ", kUnknownNormCode, "unbekannt ( )"},
        {"99999999999999999999999", kUnknownNormCode, "unbekannt (99999999999999999999999)"},
        {"4294967296", kUnknownNormCode, "unbekannt (4294967296)"},
        {"33", kUnknownNormCode, "unbekannt (33)"},
        {"-1", kUnknownNormCode, "unbekannt (-1)"},
        {"1.5", kUnknownNormCode, "unbekannt (1.5)"},
        {"EC2", kUnknownNormCode, "unbekannt (EC2)"},
        {"", kUnknownNormCode, "unbekannt ()"},
        {"nan", kUnknownNormCode, "unbekannt (nan)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NormCodeFromText(c.text), c.code);
        EXPECT_EQ(NormDisplayName(c.text, 0), c.shown);
    }
    EXPECT_TRUE(IsKnownNormCode(32));
    EXPECT_FALSE(IsKnownNormCode(kUnknownNormCode));
}
