#pragma once
// The report's RTF component for tests: the recording output over the
// module's own, which also records the exposure-class table the record
// writes itself.
#include <string>

#include "RecordingRtfOutput.h"
#include "litocalc/LitoRtfOutput.h"
#include "materials/CExpositionsKlassen.h"

class LitoRecordingRtfOutput : public BasicRecordingRtfOutput<CLitoRtfOutput> {
public:
    void ExposureClasses(const CExpositionsKlassen& classes, DesignCode norm, int level, double ds_mm,
                         const std::string& kind) override {
        Record("expositionsKlassen " + std::to_string(NormOfDesignCode(norm)) + " " + std::to_string(level) + " " +
               RecordedNumber(ds_mm) + " " + kind);
        CLitoRtfOutput::ExposureClasses(classes, norm, level, ds_mm, kind);
    }
};
