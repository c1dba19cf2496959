#pragma once
// The punching-shear sketch: the slab around the column in plan, the critical
// and the outer perimeter, the column or wall with its head, the free slab
// edges, the stud rails, the openings with the rays that bound their shadow,
// and the input values as dimensions. One drawing goes to every surface that
// is present: a device context (the report's metafile) and a 2D and a 3D
// canvas (the preview's graph controls), where the same plan becomes a 3D
// scene. Coordinates are integers of the drawing area, x to the right and y
// downward; a length L in cm becomes RoundToInt(L / DrawScale) units. The
// device context receives filled shapes and lines only, no texts and no
// dimensions.
//
// Drawing reads the input and the results as they are: it works on a copy,
// where the geometry step rebuilds the perimeter outlines and a position
// without a calculation gets its shown defaults.
#include <functional>
#include <vector>

#include "draw/CDC.h"
#include "graphscene/Canvas2D.h"
#include "graphscene/Canvas3D.h"
#include "helpers/XYRecords.h"
#include "pexacalc/PexaRecord.h"

// The surfaces one drawing goes to; each may be left out (null).
struct PexaSketchSurfaces {
    HDC hdc = nullptr;
    graph2d::Canvas* view2D = nullptr;
    graph3d::Canvas* view3D = nullptr;
    // Called on view2D once its coordinate system is set, before its axes
    // are shown: where the owner sets what the canvas does on a click.
    std::function<void(graph2d::Canvas&)> setUp2D;
};

// Centre index of DrawPunchingSketch: the whole sketch. An index of 0 to
// kSketchCentres - 1 draws only the openings around that point of
// PexaSketchCentres; any other index draws the whole sketch.
constexpr int kSketchWhole = -1;
constexpr int kSketchCentres = 100;
// Points around which a partial sketch draws its openings (drawing units).
extern POINT PexaSketchCentres[kSketchCentres];

// Draws the sketch of the input and results onto the surfaces, into the area
// (left, top)-(right, bottom) with the margin around it; the column centre is
// (right / 2, bottom / 2). Clears the canvases first and refreshes them at
// the end. Sets DrawScale.
void DrawPunchingSketch(const PexaEingabe& ein, const PexaErgebnis& erg, const PexaSketchSurfaces& on, int left,
                        int top, int right, int bottom, int margin, int centreIndex);

// The larger of the two lengths per drawing unit of an extent (cm) in the
// area less its margins.
float ComputeSketchScale(double extentX, double extentY, int left, int top, int right, int bottom, int margin);

// A table of closed outlines in float points (cm) with the point count of
// each outline, drawn by DrawStoredOutlines.
constexpr int kStoredOutlinePoints = 100;
struct PexaStoredOutlines {
    int outlines = 0;                        // number of outlines in use
    int counts[kStoredOutlinePoints] = {};   // points of each outline
    float x[kStoredOutlinePoints] = {};
    float y[kStoredOutlinePoints] = {};
};
extern PexaStoredOutlines PexaStoredOutlineTable;
// The x and y range of the table's points (0 for an empty table).
void GetStoredOutlineExtent(double& rangeX, double& rangeY);
// Every outline of the table closed, as silver lines of width 2 (device
// context) and silver 2D lines, x from the left margin and y upward from the
// bottom margin, at the scale that fits the table's ranges into the area.
void DrawStoredOutlines(const PexaSketchSurfaces& on, int left, int top, int right, int bottom, int margin);

// --- perimeters -------------------------------------------------------------------
// Colour 0 of the perimeter routines: only the flagged segments, in red;
// any other colour fills the outline in it with a black border.
constexpr COLORREF kPerimeterSegments = 0;

// The stored outline of the record by its kind (arc, parts, polygon) around
// the column centre (xc, yc). c, d, dm and factor are carried along.
void DrawPerimeter(const PexaCalcRecord& r, const PexaSketchSurfaces& on, int xc, int yc, double c, double d, double dm,
                   double factor, COLORREF colour);
void DrawPerimeterArc(const PexaCalcRecord& r, const PexaSketchSurfaces& on, int xc, int yc, COLORREF colour);
void DrawPerimeterPart(const PexaCalcRecord& r, const PexaSketchSurfaces& on, int xc, int yc, double originX,
                       double originY, int part, COLORREF colour);
void DrawPerimeterPolygon(const PexaCalcRecord& r, const PexaSketchSurfaces& on, int xc, int yc, double originX,
                          double originY, COLORREF colour);
// The segment from point i to point i + 1 for every i below count whose flag
// is not 0; points[count] must exist when the last flag is set.
void DrawPerimeterSegments(const PexaCalcRecord& r, const PexaSketchSurfaces& on, const POINT* points, const int* flags,
                           int count, COLORREF colour);
// n points of a quarter circle behind index last: ascending through quadrant
// |q| for q 1, 3 or negative, descending through quadrant q for 2 and 4;
// each gets the flag value. count becomes last + n + 1 (also for another q,
// which writes nothing). Points beyond the buffer's size are not written.
void AddQuarterArcPoints(POINT* points, int cx, int cy, int last, double radius, int q, int n, int& count,
                         int* flags, int flagValue);
// Points at from + 1, from + 2, ... degrees behind index last, at most 1000;
// the first beyond `to` is written too (without a flag) and ends the run. A
// flag value below 0 writes no flags. count is the number written, the
// overshooting point included.
void AddArcPoints(POINT* points, int cx, int cy, int last, double radius, double from, double to, int& count,
                  int* flags, int flagValue);
// The SIA 262 load-introduction area of the record, filled dark grey.
void DrawSiaArea(const PexaCalcRecord& r, const PexaSketchSurfaces& on, int xc, int yc, double columnSize);

// --- slab edges, walls, markers -------------------------------------------------
// Kinds of DrawSlabEdges: edge column with the edge across y (1) or across x
// (2), corner column (3), circular edge column (5).
constexpr int kEdgeAcrossY = 1;
constexpr int kEdgeAcrossX = 2;
constexpr int kEdgeCorner = 3;
constexpr int kEdgeCircle = 5;
// Blanks the slab beyond the free edges of the kind and the record's Lage and
// draws the edges; distances from the column face in cm.
void DrawSlabEdges(const PexaCalcRecord& r, const PexaSketchSurfaces& on, int kind, int left, int top, int right,
                   int bottom, int xc, int yc, double distanceX, double distanceY);
// The L of an inner wall corner and the straight wall of a wall end, of the
// thickness t (cm), placed by lage.
void DrawWallCorner(const PexaCalcRecord& r, const PexaSketchSurfaces& on, int lage, int xc, int yc, double t);
void DrawWallEnd(const PexaCalcRecord& r, const PexaSketchSurfaces& on, int lage, int xc, int yc, double t);
void DrawCentreCross(const PexaCalcRecord& r, const PexaSketchSurfaces& on, int xc, int yc, int halfLength);
// 3D only (nothing without the canvas): the slab plane at the reinforcement level as a 36-gon in the
// colour the caller set, with a black outline.
void DrawReinforcementDisc3D(const PexaCalcRecord& r, graph3d::Canvas* view, double cx, double cy, double radius);
// 3D only: a prism over the plane outline from z1 to z2 (a last point equal
// to the first is dropped; an empty outline draws nothing).
void ExtrudeOutline3D(graph3d::Canvas* view, XYVector outline, double z1, double z2);
// One block of a wall face: its range along the wall and across the courses.
struct WallBlock {
    double from = 0.0, to = 0.0;    // along the wall
    double bottom = 0.0, top = 0.0;  // the course
};
// Orientations of a wall body: along x with courses in z (1, 0, 1), along y
// with courses in z (0, 1, 1), along x with courses in y (1, 1, 0).
// The blocks of a wall face over the along range (a, b) and the course range
// (c0, c1) with block length, joint and block height; none when the block
// length or height is not above 0.
std::vector<WallBlock> LayoutWallBlocks(double a, double b, double c0, double c1, double blockLength, double joint,
                                        double blockHeight);
// 3D only: a wall between the plan corners and heights as an inset core
// with blocks on it. Block length, joint and inset below 0 take their
// defaults 2 l, 0.1 l and 0.15 l.
void DrawWallBody3D(graph3d::Canvas* view, double x1, double y1, double x2, double y2, double z1, double z2,
                    COLORREF blockColour, COLORREF bodyColour, double blockHeight, int alongX, int alongY,
                    int alongZ, double blockLength, double joint, double inset);

// --- stud rails ----------------------------------------------------------------
// The rail count table of the arrangement families (27 counts and a 0).
constexpr int kStudRailTableSize = 28;
extern const int kStudRailCounts[kStudRailTableSize];
// The first index of the column case's family in the table.
int StudRailFamily(const PexaCalcRecord& r);
// Rails around the column centre for the column extents c (x) and d (y) in cm.
void DrawStudRails(const PexaCalcRecord& r, const PexaSketchSurfaces& on, int xc, int yc, double c, double d);
// Rails perpendicular to the sides, counts[k] on side k, and a diagonal rail
// at corner k when flags[k] is set; t is the rail length in cm.
void DrawRectStudRails(const PexaCalcRecord& r, const PexaSketchSurfaces& on, int xc, int yc, double c, double d,
                       double t, const int counts[4], const int flags[4]);
// Radial rails from the edge of a circular column of the diameter, at the
// angles start, start + step, ... while not beyond end (degrees).
void DrawRadialStudRails(const PexaCalcRecord& r, const PexaSketchSurfaces& on, int xc, int yc, double start,
                         double end, double step, double diameter, double length);
// 3D only (nothing without the canvas): one rail with three studs from (x1, y1) to (x2, y2), angle in radians.
void DrawStudRail3D(const PexaCalcRecord& r, graph3d::Canvas* view, double x1, double y1, double x2, double y2,
                    double angle);
