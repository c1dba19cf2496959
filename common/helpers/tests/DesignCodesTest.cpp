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
        EXPECT_EQ(KernelCodeOf(DesignCodeOfNorm(c.document)), c.kernel);
        EXPECT_EQ(NormOfDesignCode(DesignCodeOfKernel(c.kernel)), c.document);
        EXPECT_TRUE(IsKernelCode(c.kernel));
        EXPECT_EQ(LoadCombinationCodeOf(DesignCodeOfNorm(c.document)), c.loadCombination);
    }
}

TEST(DesignCodes, TheAnnexesTheDocumentHasNoCodeForStandUnderEc2) {
    EXPECT_EQ(NormOfDesignCode(DesignCodeOfKernel(kBemEc2F)), kNormEc2);
    EXPECT_EQ(NormOfDesignCode(DesignCodeOfKernel(kBemEc2Gb)), kNormEc2);
    // 29 has no entry of its own in the table of names: it is named
    // "DIN 1045-1" as every number without one is, and is no design code.
    EXPECT_EQ(DesignCodeOfNorm(29), DesignCode::Unknown);
    EXPECT_EQ(NormCodeToName(29, 0), "DIN 1045-1");
}

TEST(DesignCodes, NumbersThatAreNoCodeConvertToNone) {
    for (int kernel : {-1, 4, 10, 14, 77}) {
        SCOPED_TRACE(kernel);
        EXPECT_FALSE(IsKernelCode(kernel));
        EXPECT_EQ(NormOfDesignCode(DesignCodeOfKernel(kernel)), kUnknownNormCode);
    }
    for (NormCode document : {2, 3, 7, 29, 31, 77, kUnknownNormCode}) {
        SCOPED_TRACE(document);
        EXPECT_EQ(KernelCodeOf(DesignCodeOfNorm(document)), -1);
        EXPECT_EQ(LoadCombinationCodeOf(DesignCodeOfNorm(document)), -1);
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
                     {12, DesignCode::Sia262}, {29, DesignCode::Unknown},   {30, DesignCode::Ec2De},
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

// One code through every numbering: the text a position's header holds
// ("norm" of "info"), the design code read from it, the kernel's number, the
// numbers the records keep ("Norm" of "system": the punching-shear and
// watertight-concrete records the kernel's, the cross-section record the
// kernel's less one), and back to the header as it was stored. The
// document's numbers and names are those of the table of design-code names;
// the kernel's are its list (0 "DIN 1045", 1 "DIN 1045-1", 2 "EC2", 3 "SIA
// 262:2003", 11 "EC2 NA (DE)"); the cross-section's are its control page's (0
// DIN 1045-1, 1 EC2, 2 SIA 262, 10 EC2 with the German annex). A stored
// number that is no code is kept as it stands and read as no code (-1 for
// the kernel), never as another.
TEST(DesignCodes, OneCodeThroughEveryNumbering) {
    const struct {
        const char* stored;   // "norm" of "info"
        DesignCode code;
        int kernel;           // also the punching-shear and watertight records' number
        int crossSection;     // the cross-section record's number, -2 for no code
        const char* name;     // what the header names
        const char* described;
    } kCases[] = {
        {"0", DesignCode::Ec2, 2, 1, "EC2", "\"EC2\" (Nr. 0)"},
        {"1", DesignCode::Din1045_1, 1, 0, "DIN 1045-1", "\"DIN 1045-1\" (Nr. 1)"},
        {"6", DesignCode::Din1045, 0, -1, "DIN 1045", "\"DIN 1045\" (Nr. 6)"},
        {"12", DesignCode::Sia262, 3, 2, "SIA 262:2003", "\"SIA 262:2003\" (Nr. 12)"},
        {"30", DesignCode::Ec2De, 11, 10, "EC2 NA (DE)", "\"EC2 NA (DE)\" (Nr. 30)"},
        {"30.0", DesignCode::Ec2De, 11, 10, "EC2 NA (DE)", "\"EC2 NA (DE)\" (Nr. 30)"},
        {"29", DesignCode::Unknown, -1, -2, "DIN 1045-1", "\"DIN 1045-1\" (Nr. 29)"},
        {"7", DesignCode::Unknown, -1, -2, "DIN 18800", "\"DIN 18800\" (Nr. 7)"},
        {"31", DesignCode::Unknown, -1, -2, "EC3 NA (DE)", "\"EC3 NA (DE)\" (Nr. 31)"},
        {"33", DesignCode::Unknown, -1, -2, "unbekannt (33)", "\"unbekannt (33)\""},
        {"EC2", DesignCode::Unknown, -1, -2, "unbekannt (EC2)", "\"unbekannt (EC2)\""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.stored);
        const DocumentCode header = DocumentCode::FromText(c.stored);
        EXPECT_EQ(header.Code(), c.code);
        EXPECT_EQ(header.Text(), c.stored);
        EXPECT_EQ(header.Name(), c.name);
        EXPECT_EQ(header.Described(), c.described);
        EXPECT_EQ(KernelCodeOf(header.Code()), c.kernel);
        if (c.code == DesignCode::Unknown) continue;
        // Through the records and back.
        EXPECT_EQ(StoredDesignCode(c.kernel), c.code);
        EXPECT_EQ(RovaNumberOf(c.code), c.crossSection);
        EXPECT_EQ(RovaCodeOf(c.crossSection), c.code);
        EXPECT_EQ(DocumentCode(RovaCodeOf(c.crossSection)), header);
        EXPECT_EQ(DocumentCode(DesignCodeOfKernel(c.kernel)).Number(), header.Number());
    }
    // A record's number that is no code keeps its number through the record
    // and gives the header no code: it is refused by that number.
    for (int record : {4, 5, 14, 29}) {
        SCOPED_TRACE(record);
        const DesignCode kept = StoredDesignCode(record);
        EXPECT_FALSE(IsKnown(kept));
        EXPECT_EQ(KernelCodeOf(kept), record);
        EXPECT_EQ(RovaNumberOf(RovaCodeOf(record)), record);
        EXPECT_EQ(DocumentCode(kept).Code(), DesignCode::Unknown);
        EXPECT_FALSE(DocumentCode(kept).IsNumber());
    }
    EXPECT_EQ(DocumentCode::Unknown("14").Described(), "\"unbekannt (14)\"");
    // The header of a new position: EC2.
    EXPECT_EQ(DocumentCode().Code(), DesignCode::Ec2);
    EXPECT_EQ(DocumentCode().Text(), "0");
    // The same number is the same code, however it was written; texts that are
    // no number are the same only when they are.
    EXPECT_EQ(DocumentCode::FromText("30.0"), DocumentCode::FromNumber(30));
    EXPECT_FALSE(DocumentCode::FromText("abc") == DocumentCode::FromText("abd"));
    EXPECT_FALSE(DocumentCode::FromNumber(29) == DocumentCode::FromNumber(1));
}
