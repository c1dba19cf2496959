#pragma once
// The RTF output component as the watertight-concrete report calls it: the
// library's operations by ordinal, and the exposure-class table, which the
// exposure-class record writes itself. The report writes only through this
// object, so a test can record the calls or let one of them fail.
#include <string>

#include "frame/CRtfOutput.h"
#include "helpers/DesignCodes.h"

class CExpositionsKlassen;

class CLitoRtfOutput : public CRtfOutput {
public:
    virtual void ExposureClasses(const CExpositionsKlassen& classes, DesignCode norm, int level, double barDiameter_mm,
                                 const std::string& concreteKind);
};
