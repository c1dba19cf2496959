#pragma once
// The corbel's sketches, drawn from the geometry alone onto a drawing
// surface: the 2D sketch (side and front views with their numbered
// dimensions) and the 3D sketch (the bodies extruded over their widths with
// their dimension labels); and the result sketches, drawn from the checks.
// The preview draws them into its graph controls, the report onto canvases
// off the screen; the preview's menu, picking and highlighting stay with the
// window side.
#include <functional>
#include <string>

#include "bralcalc/BralFields.h"
#include "bralcalc/BralRecord.h"
#include "bralcalc/BralResultParts.h"
#include "bralcalc/SketchDimensions.h"

class ReportDraft;
namespace graph2d {
class Canvas;
}
namespace graph3d {
class Canvas;
}

namespace bralcalc {

// What the sketches take besides the geometry: the lettering scales and the
// 3D sketch's dimension switch of the control values ("steu"), and where a
// window adds its sketch menu (called once the view is prepared, before the
// bodies are drawn; left empty in a report).
struct SketchOptions {
    double fontScale2D = 1.0, fontScale3D = 1.0;  // lettering scale, 1.0 = 100 %
    bool dimensions3D = true;                     // "bemassung3d"
    std::function<void(graph2d::Canvas&)> menu2D;
    std::function<void(graph3d::Canvas&)> menu3D;
};

// Colours, values, labels and derived sizes from the geometry: an unset
// (zero) value takes its proportional size, its label its symbol.
void FillSketchDimensions(const GeomRecord<double>& geom, SketchDimensions& dims);
// Every point of both sketches (SketchPoint) from the filled record.
void BuildSketchPoints(SketchPointTable& points, const SketchDimensions& dims);

// The side and front views of the members the geometry designs
// ("mitkonsole", "mitbalken") with their dimensions, each dimension
// reporting its item number (SketchDimensions::kEntries) when picked.
void DrawSketch2D(const GeomRecord<double>& geom, const SketchOptions& options, graph2d::Canvas& g);
// The bodies as solids with their dimension labels. The 2D canvas beside it
// (when there is one) is cleared and lends its text measure to the labels.
void DrawSketch3D(const GeomRecord<double>& geom, const SketchOptions& options, graph3d::Canvas& g,
                  graph2d::Canvas* g2D);
// The 3D canvas's axes for the corbel's bodies: their y (up in the side
// view) up on the screen, their z (from the front face backwards) away from
// the viewer. The preview's control and the report's canvas each take them
// before the first sketch.
void SetSketchAxes3D(graph3d::Canvas& view);

// The diagram of the check the result code names (BralResultCode) onto the
// canvas: labelled reinforcement areas for ties, stirrups and suspension,
// demand against capacity with the utilisation for struts and the bearing;
// a folder's code draws its first check present, another code nothing.
// Nothing without a canvas.
void DrawResultSketch(const BralKonsoleResult& konsole, const BralBalkenResult& balken, int code,
                      graph2d::Canvas* g);

// The sketch pictures the position asks for ("skizze2d", "skizze3d"), drawn
// off the screen (800 x 600 pixels, the 3D view as the position stored it,
// "perspektive3d") into the draft's work folder: the 2D sketch as a
// metafile, the 3D sketch as a bitmap. Each path is empty when its picture
// is not asked for or could not be written.
struct ReportPictures {
    std::string picture2D, picture3D;
};
ReportPictures DrawReportPictures(const BralInput& input, const ReportDraft& draft);

}  // namespace bralcalc
