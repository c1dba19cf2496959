#pragma once
// The concrete design codes, one type inside the system (DesignCode), and the
// conversions at the edges where a code is a number: the position document's
// header ("norm" of "info", a NormCode of the table of design-code names,
// read and written as DocumentCode), the modules' own records (the punching-
// shear and watertight-concrete records store the kernel's number, the
// cross-section record the kernel's less one, converted where the record is
// read and written), the design kernel's (BemNorm) and the load-combination
// generator's ("lknorm" of "info").
#include <string>
#include <string_view>

#include "helpers/NormCode.h"

// The kernel's numbers of the design codes.
enum BemNorm {
    kBemDin1045 = 0,   // "DIN 1045"
    kBemDin1045_1 = 1, // "DIN 1045-1"
    kBemEc2 = 2,       // "EC2"
    kBemSia262 = 3,    // "SIA 262:2003"
    kBemEc2De = 11,    // "EC2 NA (DE)"
    kBemEc2F = 12,     // "EC2 NA (F)"
    kBemEc2Gb = 13,    // "EC2 NA (GB)"
};

// The load-combination generator's codes.
enum LoadCombinationCode {
    kLkDin1055_100 = 0,  // "DIN 1055-100"
    kLkDin18800 = 1,     // "DIN 18800"
    kLkSia260 = 2,       // "SIA 260:2003"
    kLkEc = 3,           // "EC" (recommended values)
    kLkEcNad = 4,        // "EC_NAD"
    kLkEcNaf = 5,        // "EC_NAF"
};

// A concrete design code as the modules reason about it. The values are the
// kernel's numbers, so that the conversion to and from the kernel is plain;
// documents and records keep their own numbers and are converted where they
// are read (DocumentCode, DesignCodeOfKernel). Being an enum class, a design
// code does not compare with a bare number: ask the predicates below.
enum class DesignCode : int {
    Unknown = -1,          // a number that is no design code of the kernel
    Din1045 = kBemDin1045,
    Din1045_1 = kBemDin1045_1,
    Ec2 = kBemEc2,         // EC2 with its recommended values
    Sia262 = kBemSia262,
    Ec2De = kBemEc2De,
    Ec2F = kBemEc2F,
    Ec2Gb = kBemEc2Gb,
};

// A code of the kernel; false for Unknown and for a stored number that is no
// code (StoredDesignCode keeps such a number).
constexpr bool IsKnown(DesignCode c) {
    switch (c) {
        case DesignCode::Din1045:
        case DesignCode::Din1045_1:
        case DesignCode::Ec2:
        case DesignCode::Sia262:
        case DesignCode::Ec2De:
        case DesignCode::Ec2F:
        case DesignCode::Ec2Gb: return true;
        default: return false;
    }
}
constexpr bool IsDin1045(DesignCode c) { return c == DesignCode::Din1045; }
constexpr bool IsDin1045_1(DesignCode c) { return c == DesignCode::Din1045_1; }
constexpr bool IsSia262(DesignCode c) { return c == DesignCode::Sia262; }
// EC2 with its recommended values, without a national annex.
constexpr bool IsEc2Recommended(DesignCode c) { return c == DesignCode::Ec2; }
// EC2 under one of the national annexes.
constexpr bool HasNationalAnnex(DesignCode c) {
    return c == DesignCode::Ec2De || c == DesignCode::Ec2F || c == DesignCode::Ec2Gb;
}
// EC2 under the German national annex.
constexpr bool IsGermanAnnex(DesignCode c) { return c == DesignCode::Ec2De; }
// EC2, with or without a national annex.
constexpr bool IsEc2(DesignCode c) { return IsEc2Recommended(c) || HasNationalAnnex(c); }
// Where the position document has no number of a code's own: EC2 with its
// recommended values and the annexes other than the German one, which the
// document keeps under EC2.
constexpr bool StandsUnderEc2(DesignCode c) { return IsEc2(c) && !IsGermanAnnex(c); }

// The design code of a kernel number; Unknown for a number that is none.
DesignCode DesignCodeOfKernel(int kernelCode);
// The kernel's number of a design code; -1 for Unknown, a stored number that
// is no code as it stands.
constexpr int KernelCodeOf(DesignCode c) { return static_cast<int>(c); }
// A record's stored kernel number as a design code, kept as it stands even
// when it is no code (IsKnown false), so that a position is written back as
// it was read.
constexpr DesignCode StoredDesignCode(int kernelNumber) { return static_cast<DesignCode>(kernelNumber); }
// The cross-section record's number of a design code ("Norm" of its
// "system": the kernel's number less one, 0 DIN 1045-1, 1 EC2, 2 SIA 262, 10
// plus the country for EC2 with a national annex), and the design code of
// such a number, kept as it stands when it is no code. The punching-shear
// and watertight-concrete records keep the kernel's number (KernelCodeOf,
// StoredDesignCode).
constexpr int RovaNumberOf(DesignCode code) { return KernelCodeOf(code) - 1; }
constexpr DesignCode RovaCodeOf(int number) { return StoredDesignCode(number + 1); }
// The design code of a document's number ("norm" of "info"): 0 EC2, 1 DIN
// 1045-1, 6 DIN 1045, 12 SIA 262, 30 EC2 under the German annex; Unknown for
// every other number. 29, which the table of names names "DIN 1045-1" only
// as it names every number without an entry of its own, is no design code.
DesignCode DesignCodeOfNorm(NormCode code);
// The document's number of a design code; the French and British annexes
// stand under EC2; kUnknownNormCode for Unknown and for a stored number that
// is no code.
NormCode NormOfDesignCode(DesignCode c);
// Whether the number is one of the kernel's design codes.
bool IsKernelCode(int kernelCode);

// The load-combination code the stairs and corbel modules take for a design
// code: EC for EC2 with or without the German annex, DIN 1055-100 for DIN
// 1045-1, SIA 260 for SIA 262; -1 for other codes.
int LoadCombinationCodeOf(DesignCode c);
// The generator's name of a load-combination code; "" for other numbers.
const char* LoadCombinationCodeName(int code);

// The design code a position names in its header ("norm" of "info"), as the
// document stores it: a number of the table of design-code names, or a text
// that is none. What was read is written back as it stands, whatever it
// names; the design code is taken from it only where it names one of the
// concrete design codes (Code()), never read as another code.
class DocumentCode {
public:
    // "0": EC2, what a new or reset header holds.
    DocumentCode() = default;
    // The document's number of a design code; an unknown one for Unknown.
    explicit DocumentCode(DesignCode code);
    // What "norm" holds: a number of the table (as the document layer reads
    // numbers, so "30.0" is 30), or a text that is none.
    static DocumentCode FromText(std::string_view text);
    static DocumentCode FromNumber(NormCode number);
    // A code that is none of the table's, named by the text given: a record's
    // number that is no design code, shown and refused by that number.
    static DocumentCode Unknown(std::string text);

    // The concrete design code; Unknown for a number that names none and for
    // a text that is no number.
    DesignCode Code() const { return DesignCodeOfNorm(m_number); }
    // The number of the table; kUnknownNormCode for a text that is none.
    NormCode Number() const { return m_number; }
    bool IsNumber() const { return m_number != kUnknownNormCode; }
    // The text as stored.
    const std::string& Text() const { return m_text; }
    // The table's name of the number (the national-annex form), "unbekannt
    // (<text>)" for a text that is none.
    std::string Name() const;
    // The code as a message names it: the name and the number as stored,
    // "\"DIN 18800\" (Nr. 7)", or "\"unbekannt (abc)\"" for a text.
    std::string Described() const;

    bool operator==(const DocumentCode& other) const {
        return m_number == other.m_number && (IsNumber() || m_text == other.m_text);
    }

private:
    NormCode m_number = kNormEc2;
    std::string m_text = "0";
};
