#pragma once
// The punching-shear sketch as a picture of the report: an enhanced metafile
// of 240 x 240 units with the sketch drawn from the record, which the
// calculation's report draws into its work folder and sets in the second
// cell of the input section's table at 6 x 6 cm (pexacalc/PexaReport.h). Two further writers insert the
// sketch, or the stored outline table, as a free picture instead; no report
// calls them.
#include <string>

#include "frame/CRtfOutput.h"
#include "pexacalc/PexaRecord.h"
#include "pexacalc/PexaReport.h"

// The picture's area (units) and the margin of the sketch in it.
constexpr int kSketchPictureSize = 240;
constexpr int kSketchPictureMargin = 5;

// Draws the sketch (end pixels marking the whole area) into the metafile
// file; false, and no file left, when it cannot be written.
bool PexaWriteSketchPicture(const PexaCalcRecord& r, const std::string& file);
// The same for the stored outline table.
bool PexaWriteOutlinePicture(const std::string& file);

// The sketch drawn into the file in the report's work folder:
// the picture's file, or "" (no file left) when it cannot be made.
std::string PexaDrawReportSketch(const PexaCalcRecord& r, const std::string& file);
// The sketch, or the stored outline table, as a free picture; left out with
// one line in the start-up log when it cannot be made.
void PexaReportSketchPicture(CRtfOutput& out, const PexaCalcRecord& r, const std::string& file);
void PexaReportOutlinePicture(CRtfOutput& out, const std::string& file);
