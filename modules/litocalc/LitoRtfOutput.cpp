/*
 * Forwards the exposure-class table's arguments unchanged to the record.
 */
#include "litocalc/LitoRtfOutput.h"

#include "materials/CExpositionsKlassen.h"

void CLitoRtfOutput::ExposureClasses(const CExpositionsKlassen& classes, DesignCode norm, int level,
                                     double barDiameter_mm, const std::string& concreteKind) {
    // WriteRtf receives no reference to this object, so overrides of its other operations are not
    // handed over.
    classes.WriteRtf(norm, level, barDiameter_mm, concreteKind);
}
