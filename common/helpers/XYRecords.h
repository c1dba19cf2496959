#pragma once
// Plain point, pair and list records that sketch, drawing and geometry code
// pass between each other, with the free functions that build, convert, move
// and flatten them. Every function that makes an XYZ gives it eps = 0.0001.
#include <cstdint>
#include <string>
#include <vector>

#include "winsys/windef.h"

// Comparison tolerance every newly made XYZ carries.
constexpr double kXYZEps = 0.0001;

struct XY {
    double x = 0.0;
    double y = 0.0;
};

// A space point with its own comparison tolerance: two points match in a
// coordinate when the difference is strictly below the first point's eps.
struct XYZ {
    double eps = kXYZEps;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

struct XYPair {
    XY p1;
    XY p2;
};

struct INTINT {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

struct fXY {
    float x = 0.0f;
    float y = 0.0f;
};

// An abscissa with a z range.
struct fXZZ {
    float x = 0.0f;
    float zmin = 0.0f;
    float zmax = 0.0f;
};

struct StringPair {
    std::string first;
    std::string second;
};

struct TextPair {
    std::string first;
    std::string second;
};

struct TextPairFlag {
    std::string first;
    std::string second;
    BYTE flag = 0;
};

// One tab of the module dialogs' tab control.
struct TabEntry {
    std::int32_t item = 0;
    std::int32_t id = 0;
    std::string text;
    BYTE visible = 0;
};

struct XYZValue {
    XYZ point;
    float value = 0.0f;
};

using XYVector = std::vector<XY>;
using XYZVector = std::vector<XYZ>;
using XYPairVector = std::vector<XYPair>;
using XYZVectorVector = std::vector<XYZVector>;
using INTVector = std::vector<std::int32_t>;
using DWVector = std::vector<std::uint32_t>;
using INT64Vector = std::vector<std::int64_t>;
using DBLVector = std::vector<double>;
using INTINTVector = std::vector<INTINT>;
using fXYVector = std::vector<fXY>;
using fXZZVector = std::vector<fXZZ>;
using STRVector = std::vector<std::string>;

// Record makers
XY MakeXY(double x, double y);
XY MakeXYFromFloats(float x, float y);
XYZ MakeXYZ(double x, double y, double z);
XYZ XYZWithX(double x, XYZ p);
XYZ XYToXYZ(XY p, double z);
XY XYFromXYZ(XYZ p);
XYPair MakeXYPair(XY p1, XY p2);
INTINT MakeIntPair(std::int32_t a, std::int32_t b);
XYZValue MakeXYZValue(XYZ p, float v);
StringPair MakeStringPair(const std::string& first, const std::string& second);
TextPair MakeTextPair(const std::string& first, const std::string& second);
TextPairFlag MakeTextPairFlag(const std::string& first, const std::string& second, BYTE flag);
TabEntry MakeTabEntry(std::int32_t item, std::int32_t id, const std::string& text, BYTE visible);

// List makers: the elements in argument order.
XYVector MakeXYVector1(XY a);
XYVector MakeXYVector2(XY a, XY b);
XYVector MakeXYVector3(XY a, XY b, XY c);
XYVector MakeXYVector4(XY a, XY b, XY c, XY d);
XYVector MakeXYVector5(XY a, XY b, XY c, XY d, XY e);
XYVector MakeXYVector6(XY a, XY b, XY c, XY d, XY e, XY f);
XYVector MakeXYVector7(XY a, XY b, XY c, XY d, XY e, XY f, XY g);
XYVector MakeXYVector8(XY a, XY b, XY c, XY d, XY e, XY f, XY g, XY h);
XYVector MakeXYVector9(XY a, XY b, XY c, XY d, XY e, XY f, XY g, XY h, XY i);
XYVector MakeXYVector10(XY a, XY b, XY c, XY d, XY e, XY f, XY g, XY h, XY i, XY j);
XYZVector MakeXYZVector2(XYZ a, XYZ b);
XYZVector MakeXYZVector3(XYZ a, XYZ b, XYZ c);
XYZVector MakeXYZVector4(XYZ a, XYZ b, XYZ c, XYZ d);
XYZVector MakeXYZVector5(XYZ a, XYZ b, XYZ c, XYZ d, XYZ e);
XYZVector MakeXYZVector6(XYZ a, XYZ b, XYZ c, XYZ d, XYZ e, XYZ f);
STRVector MakeSTRVector1(const std::string& a);
STRVector MakeSTRVector(const std::string& a, const std::string& b);
STRVector MakeSTRVector3(const std::string& a, const std::string& b, const std::string& c);
STRVector MakeSTRVector4(const std::string& a, const std::string& b, const std::string& c, const std::string& d);

// Appending to string and number arrays, in argument order.
void AppendStrings1(std::vector<std::string>& to, const std::string& a);
void AppendStrings2(std::vector<std::string>& to, const std::string& a, const std::string& b);
void AppendStrings3(std::vector<std::string>& to, const std::string& a, const std::string& b, const std::string& c);
void AppendStrings4(std::vector<std::string>& to, const std::string& a, const std::string& b, const std::string& c,
                    const std::string& d);
void AppendDoubles1(std::vector<double>& to, double a);
void AppendDoubles2(std::vector<double>& to, double a, double b);
void AppendDoubles3(std::vector<double>& to, double a, double b, double c);
void AppendDoubles4(std::vector<double>& to, double a, double b, double c, double d);

// List operations. The Assign functions replace the target's content; they return 1.
int AssignDBLVector(DBLVector source, DBLVector& target);
int AssignINTVector(INTVector source, INTVector& target);
int AssignSTRVector(STRVector source, STRVector& target);
BOOL IntVectorContains(std::int32_t value, INTVector list);
XYZVector XYVectorToXYZVector(XYVector points, double z);
// Moves; nothing happens when every offset is 0.
void TranslatePoints(XYVector& points, double dx, double dy);
void TranslatePointArray(XY* points, int count, double dx, double dy);
void TranslateXYZ(XYZVector& points, XYZ offset);
void TranslateXYZArray(XYZ* points, int count, XYZ offset);

// Flat float arrays (x, y or x, y, z per point), the form the graph controls
// take. Each returns the number of points; an incomplete last point is ignored.
int FloatArrayToXYVector(const std::vector<float>& floats, XYVector& out);
int FloatArrayToXYZVector(const std::vector<float>& floats, XYZVector& out);
int XYVectorToFloatArray(XYVector points, std::vector<float>& out);
int XYZVectorToFloatArray(XYZVector points, std::vector<float>& out);
int XYZToFloatArray(XYZ point, std::vector<float>& out);
