/*
 * Translates design codes between the kernel's numbers, the document's norm numbers and the
 * load-combination codes, with DesignCode as the common middle. The mappings are switches whose
 * default gives an unknown value, so an unlisted number is not taken for another code.
 * DocumentCode builds on them and carries a norm number together with the text to write back.
 */
#include "helpers/DesignCodes.h"

#include <utility>

bool IsKernelCode(int kernelCode) { return IsKnown(StoredDesignCode(kernelCode)); }

DesignCode DesignCodeOfKernel(int kernelCode) {
    return IsKernelCode(kernelCode) ? StoredDesignCode(kernelCode) : DesignCode::Unknown;
}

DesignCode DesignCodeOfNorm(NormCode code) {
    switch (code) {
        case kNormEc2: return DesignCode::Ec2;
        case kNormDin1045_1: return DesignCode::Din1045_1;
        case kNormDin1045: return DesignCode::Din1045;
        case kNormSia262: return DesignCode::Sia262;
        case kNormEc2De: return DesignCode::Ec2De;
        default: return DesignCode::Unknown;
    }
}

// Going there and back loses the annex: Ec2F gives kNormEc2, which DesignCodeOfNorm returns as
// Ec2.
NormCode NormOfDesignCode(DesignCode c) {
    switch (c) {
        case DesignCode::Din1045: return kNormDin1045;
        case DesignCode::Din1045_1: return kNormDin1045_1;
        case DesignCode::Ec2:
        case DesignCode::Ec2F:
        case DesignCode::Ec2Gb: return kNormEc2;
        case DesignCode::Sia262: return kNormSia262;
        case DesignCode::Ec2De: return kNormEc2De;
        default: return kUnknownNormCode;
    }
}

int LoadCombinationCodeOf(DesignCode c) {
    switch (c) {
        case DesignCode::Ec2:
        case DesignCode::Ec2De: return kLkEc;
        case DesignCode::Din1045_1: return kLkDin1055_100;
        case DesignCode::Sia262: return kLkSia260;
        default: return -1;
    }
}

const char* LoadCombinationCodeName(int code) {
    static const char* const kNames[] = {"DIN 1055-100", "DIN 18800", "SIA 260:2003", "EC", "EC_NAD", "EC_NAF"};
    // The names stand in the order of LoadCombinationCode, and the 6 must match the length of the
    // list. The -1 of LoadCombinationCodeOf falls outside and gives an empty name.
    return code >= 0 && code < 6 ? kNames[code] : "";
}

DocumentCode::DocumentCode(DesignCode code)
    : m_number(NormOfDesignCode(code)), m_text(std::to_string(KernelCodeOf(code))) {
    // The kernel's number stays as the text only where the document has no number for the code:
    // Ec2De starts as "11" and takes the text of kNormEc2De, while a stored 5 stays "5".
    if (IsNumber()) m_text = std::to_string(m_number);
}

DocumentCode DocumentCode::FromText(std::string_view text) {
    DocumentCode c;
    c.m_number = NormCodeFromText(text);
    c.m_text = std::string(text);
    return c;
}

DocumentCode DocumentCode::FromNumber(NormCode number) { return FromText(std::to_string(number)); }

DocumentCode DocumentCode::Unknown(std::string text) {
    DocumentCode c;
    c.m_number = kUnknownNormCode;
    c.m_text = std::move(text);
    return c;
}

std::string DocumentCode::Name() const {
    return IsNumber() ? NormCodeToName(m_number, 0) : "unbekannt (" + m_text + ")";
}

std::string DocumentCode::Described() const {
    const std::string quoted = "\"" + Name() + "\"";
    return IsNumber() ? quoted + " (Nr. " + std::to_string(m_number) + ")" : quoted;
}
