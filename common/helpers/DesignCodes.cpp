#include "helpers/DesignCodes.h"

bool IsKernelCode(int kernelCode) {
    switch (kernelCode) {
        case kBemDin1045:
        case kBemDin1045_1:
        case kBemEc2:
        case kBemSia262:
        case kBemEc2De:
        case kBemEc2F:
        case kBemEc2Gb: return true;
        default: return false;
    }
}

int KernelCodeOfNorm(NormCode code) {
    switch (code) {
        case kNormEc2: return kBemEc2;
        case kNormDin1045_1:
        case kNormDin1045_1b: return kBemDin1045_1;
        case kNormDin1045: return kBemDin1045;
        case kNormSia262: return kBemSia262;
        case kNormEc2De: return kBemEc2De;
        default: return -1;
    }
}

NormCode NormOfKernelCode(int kernelCode) {
    switch (kernelCode) {
        case kBemDin1045: return kNormDin1045;
        case kBemDin1045_1: return kNormDin1045_1;
        case kBemEc2:
        case kBemEc2F:
        case kBemEc2Gb: return kNormEc2;
        case kBemSia262: return kNormSia262;
        case kBemEc2De: return kNormEc2De;
        default: return kUnknownNormCode;
    }
}

int LoadCombinationCodeOfNorm(NormCode code) {
    switch (code) {
        case kNormEc2:
        case kNormEc2De: return kLkEc;
        case kNormDin1045_1: return kLkDin1055_100;
        case kNormSia262: return kLkSia260;
        default: return -1;
    }
}

const char* LoadCombinationCodeName(int code) {
    static const char* const kNames[] = {"DIN 1055-100", "DIN 18800", "SIA 260:2003", "EC", "EC_NAD", "EC_NAF"};
    return code >= 0 && code < 6 ? kNames[code] : "";
}

DesignCode DesignCodeOfKernel(int kernelCode) {
    return IsKernelCode(kernelCode) ? static_cast<DesignCode>(kernelCode) : DesignCode::Unknown;
}

DesignCode DesignCodeOfNorm(NormCode code) { return DesignCodeOfKernel(KernelCodeOfNorm(code)); }

NormCode NormOfDesignCode(DesignCode c) { return NormOfKernelCode(KernelCodeOf(c)); }
