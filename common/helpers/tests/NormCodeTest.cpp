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
