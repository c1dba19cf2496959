#pragma once
// The concrete design codes in the three numberings of the system and the
// conversions between them: the position document's ("norm" of "info", a
// NormCode), the design kernel's (BemNorm; the punching-shear and
// watertight-concrete records store it as their own code, the cross-section
// record stores it less one) and the load-combination generator's
// ("lknorm" of "info").
#include "helpers/NormCode.h"

// The document's numbers of the concrete design codes.
inline constexpr NormCode kNormEc2 = 0;         // "EC2"
inline constexpr NormCode kNormDin1045_1 = 1;   // "DIN 1045-1"
inline constexpr NormCode kNormDin1045 = 6;     // "DIN 1045"
inline constexpr NormCode kNormSia262 = 12;     // "SIA 262:2003"
inline constexpr NormCode kNormDin1045_1b = 29; // "DIN 1045-1" under a second number
inline constexpr NormCode kNormEc2De = 30;      // "EC2 NA (DE)"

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
// are read (DesignCodeOfNorm, DesignCodeOfKernel). Being an enum class, a
// design code does not compare with a bare number: ask the predicates below.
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

// The design code of a kernel number; Unknown for a number that is none.
DesignCode DesignCodeOfKernel(int kernelCode);
// The kernel's number of a design code; -1 for Unknown, a stored number that
// is no code as it stands.
constexpr int KernelCodeOf(DesignCode c) { return static_cast<int>(c); }
// A record's stored kernel number as a design code, kept as it stands even
// when it is no code (IsKnown false), so that a position is written back as
// it was read.
constexpr DesignCode StoredDesignCode(int kernelNumber) { return static_cast<DesignCode>(kernelNumber); }
// The design code of a document's code ("norm" of "info"): the second number
// of DIN 1045-1 is DIN 1045-1, "EC2 NA (DE)" is EC2 under the German annex;
// Unknown for codes that are no concrete design code.
DesignCode DesignCodeOfNorm(NormCode code);
// The document's code of a design code; the French and British annexes stand
// under EC2; kUnknownNormCode for Unknown.
NormCode NormOfDesignCode(DesignCode c);

// Whether the number is one of the kernel's design codes.
bool IsKernelCode(int kernelCode);
// The kernel's code of a design code of the document; -1 for a code the
// kernel does not design by.
int KernelCodeOfNorm(NormCode code);
// The document's code of a kernel code. The document has no codes of the
// French and British annexes: they stand under EC2. kUnknownNormCode for a
// number that is no kernel code.
NormCode NormOfKernelCode(int kernelCode);
// The load-combination code the stairs and corbel modules take for a design
// code: EC for EC2 with or without the German annex, DIN 1055-100 for DIN
// 1045-1, SIA 260 for SIA 262; -1 for other codes.
int LoadCombinationCodeOfNorm(NormCode code);
// The generator's name of a load-combination code; "" for other numbers.
const char* LoadCombinationCodeName(int code);
