// The design codes in the three numberings: the document's names (the table
// of the design-code names), the kernel's and the load-combination
// generator's, and the conversions the modules take between them.
#include "helpers/DesignCodes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Code {
    NormCode document;   // "norm" of "info"
    int kernel;          // the kernel's number, -1 for none
    const char* name;    // the document's name of the code
    int loadCombination; // what the stairs and corbel modules take, -1 for none
};

// Names from the table of design-code names; kernel numbers from the
// kernel's list (0 "DIN 1045", 1 "DIN 1045-1", 2 "EC2", 3 "SIA 262:2003",
// 11 "EC2 NA (DE)"); load-combination codes from the generator's list
// ("DIN 1055-100" 0, "SIA 260:2003" 2, "EC" 3).
const Code kCodes[] = {
    {0, 2, "EC2", 3},
    {1, 1, "DIN 1045-1", 0},
    {6, 0, "DIN 1045", -1},
    {12, 3, "SIA 262:2003", 2},
    {30, 11, "EC2 NA (DE)", 3},
};

}  // namespace

TEST(DesignCodes, ConvertTheConcreteCodesBothWays) {
    for (const Code& c : kCodes) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NormCodeToName(c.document, 0), c.name);
        EXPECT_EQ(KernelCodeOfNorm(c.document), c.kernel);
        EXPECT_EQ(NormOfKernelCode(c.kernel), c.document);
        EXPECT_TRUE(IsKernelCode(c.kernel));
        EXPECT_EQ(LoadCombinationCodeOfNorm(c.document), c.loadCombination);
    }
}

TEST(DesignCodes, TheAnnexesTheDocumentHasNoCodeForStandUnderEc2) {
    EXPECT_EQ(NormOfKernelCode(kBemEc2F), kNormEc2);
    EXPECT_EQ(NormOfKernelCode(kBemEc2Gb), kNormEc2);
    // The second number of DIN 1045-1 is the same code for the kernel.
    EXPECT_EQ(KernelCodeOfNorm(29), kBemDin1045_1);
}

TEST(DesignCodes, NumbersThatAreNoCodeConvertToNone) {
    for (int kernel : {-1, 4, 10, 14, 77}) {
        SCOPED_TRACE(kernel);
        EXPECT_FALSE(IsKernelCode(kernel));
        EXPECT_EQ(NormOfKernelCode(kernel), kUnknownNormCode);
    }
    for (NormCode document : {2, 3, 7, 31, 77, kUnknownNormCode}) {
        SCOPED_TRACE(document);
        EXPECT_EQ(KernelCodeOfNorm(document), -1);
        EXPECT_EQ(LoadCombinationCodeOfNorm(document), -1);
    }
}

TEST(DesignCodes, LoadCombinationCodesHaveTheGeneratorsNames) {
    const char* const kNames[] = {"DIN 1055-100", "DIN 18800", "SIA 260:2003", "EC", "EC_NAD", "EC_NAF"};
    for (int code = 0; code < 6; ++code) EXPECT_STREQ(LoadCombinationCodeName(code), kNames[code]) << code;
    EXPECT_STREQ(LoadCombinationCodeName(-1), "");
    EXPECT_STREQ(LoadCombinationCodeName(6), "");
}
