#pragma once
// The punching-shear sketch as a picture of the report: an enhanced metafile
// of 240 x 240 units with the sketch drawn from the record, in the second
// cell of the input section's table at 6 x 6 cm. Two further writers insert
// the sketch, or the stored outline table, as a free picture instead; no
// report calls them.
#include <string>

#include "frame/CRtfOutput.h"
#include "pexacalc/PexaCalcRecord.h"

// The picture's area (units), the margin of the sketch in it, its size in
// the report (cm) and its file name in the report's work folder.
constexpr int kSketchPictureSize = 240;
constexpr int kSketchPictureMargin = 5;
constexpr double kSketchPictureCm = 6.0;
inline constexpr const char* kSketchPictureName = "HHHH.EMF";

// Draws the sketch (end pixels marking the whole area) into the metafile
// file; false, and no file left, when it cannot be written.
bool PexaWriteSketchPicture(const PexaCalcRecord& r, const std::string& file);
// The same for the stored outline table.
bool PexaWriteOutlinePicture(const PexaCalcRecord& r, const std::string& file);

// The cell of the sketch: the picture at 6 x 6 cm, or a cell " " and one line
// in the start-up log when the picture cannot be made.
void PexaReportSketchCell(CRtfOutput& out, const PexaCalcRecord& r, const std::string& file);
// The sketch, or the stored outline table, as a free picture; left out with
// one line in the start-up log when it cannot be made.
void PexaReportSketchPicture(CRtfOutput& out, const PexaCalcRecord& r, const std::string& file);
void PexaReportOutlinePicture(CRtfOutput& out, const PexaCalcRecord& r, const std::string& file);
