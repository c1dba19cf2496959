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

namespace {

// A design code compares with a number only through a cast.
template <typename T>
concept ComparesWithInt = requires(T t) { t == 2; };
static_assert(!ComparesWithInt<DesignCode>);

struct Predicates {
    DesignCode code;
    const char* name;
    bool din1045, din1045_1, sia262, ec2, recommended, annex, german;
};

// EC2 with the German, French and British annexes is EC2 (EN 1992-1-1 with
// its national annex); DIN 1045, DIN 1045-1 and SIA 262 are codes of their own.
const Predicates kPredicates[] = {
    {DesignCode::Din1045, "DIN 1045", true, false, false, false, false, false, false},
    {DesignCode::Din1045_1, "DIN 1045-1", false, true, false, false, false, false, false},
    {DesignCode::Sia262, "SIA 262", false, false, true, false, false, false, false},
    {DesignCode::Ec2, "EC2", false, false, false, true, true, false, false},
    {DesignCode::Ec2De, "EC2 NA (DE)", false, false, false, true, false, true, true},
    {DesignCode::Ec2F, "EC2 NA (F)", false, false, false, true, false, true, false},
    {DesignCode::Ec2Gb, "EC2 NA (GB)", false, false, false, true, false, true, false},
    {DesignCode::Unknown, "none", false, false, false, false, false, false, false},
};

}  // namespace

TEST(DesignCodes, PredicatesTellTheCodesApart) {
    for (const Predicates& p : kPredicates) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(IsKnown(p.code), p.code != DesignCode::Unknown);
        EXPECT_EQ(IsDin1045(p.code), p.din1045);
        EXPECT_EQ(IsDin1045_1(p.code), p.din1045_1);
        EXPECT_EQ(IsSia262(p.code), p.sia262);
        EXPECT_EQ(IsEc2(p.code), p.ec2);
        EXPECT_EQ(IsEc2Recommended(p.code), p.recommended);
        EXPECT_EQ(HasNationalAnnex(p.code), p.annex);
        EXPECT_EQ(IsGermanAnnex(p.code), p.german);
    }
}

TEST(DesignCodes, DocumentAndKernelNumbersConvertToTheDesignCode) {
    // The document's numbers of the table above, and its second DIN 1045-1.
    const struct {
        NormCode document;
        DesignCode code;
    } kDocument[] = {{0, DesignCode::Ec2},     {1, DesignCode::Din1045_1},  {6, DesignCode::Din1045},
                     {12, DesignCode::Sia262}, {29, DesignCode::Din1045_1}, {30, DesignCode::Ec2De},
                     {2, DesignCode::Unknown}, {31, DesignCode::Unknown},   {kUnknownNormCode, DesignCode::Unknown}};
    for (const auto& d : kDocument) {
        SCOPED_TRACE(d.document);
        EXPECT_EQ(DesignCodeOfNorm(d.document), d.code);
    }
    for (const Code& c : kCodes) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NormOfDesignCode(DesignCodeOfNorm(c.document)), c.document);
        EXPECT_EQ(KernelCodeOf(DesignCodeOfKernel(c.kernel)), c.kernel);
    }
    EXPECT_EQ(DesignCodeOfKernel(kBemEc2F), DesignCode::Ec2F);
    EXPECT_EQ(NormOfDesignCode(DesignCode::Ec2Gb), kNormEc2);
    EXPECT_EQ(NormOfDesignCode(DesignCode::Unknown), kUnknownNormCode);
    for (int kernel : {-1, 4, 10, 14}) EXPECT_EQ(DesignCodeOfKernel(kernel), DesignCode::Unknown) << kernel;
    EXPECT_EQ(KernelCodeOf(DesignCode::Unknown), -1);
}
