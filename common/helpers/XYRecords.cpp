/*
 * Builds, converts, moves and flattens the plain records, without any state between calls. The
 * makers fill the structs by position, so their argument order is tied to the member order in the
 * header: reordering members there silently changes what these functions store wherever the types
 * still fit. Functions taking a list by value work on their own copy, while those taking a
 * non-const reference or a pointer change the caller's data in place.
 */
#include "helpers/XYRecords.h"

XY MakeXY(double x, double y) { return XY{x, y}; }
// Widening to double is exact but adds no digits: 0.1f arrives as about 0.1000000015, not as 0.1.
XY MakeXYFromFloats(float x, float y) { return XY{x, y}; }
// eps is the first member of XYZ and so has to lead the braces; leaving it out would put x into
// eps and shift the rest.
XYZ MakeXYZ(double x, double y, double z) { return XYZ{kXYZEps, x, y, z}; }
// Takes y and z from p but not its eps, which is replaced by the default.
XYZ XYZWithX(double x, XYZ p) { return XYZ{kXYZEps, x, p.y, p.z}; }
XYZ XYToXYZ(XY p, double z) { return XYZ{kXYZEps, p.x, p.y, z}; }
XY XYFromXYZ(XYZ p) { return XY{p.x, p.y}; }
XYPair MakeXYPair(XY p1, XY p2) { return XYPair{p1, p2}; }
INTINT MakeIntPair(std::int32_t a, std::int32_t b) { return INTINT{a, b}; }
// The point is copied whole, so here its own eps survives.
XYZValue MakeXYZValue(XYZ p, float v) { return XYZValue{p, v}; }
StringPair MakeStringPair(const std::string& first, const std::string& second) { return StringPair{first, second}; }
TextPair MakeTextPair(const std::string& first, const std::string& second) { return TextPair{first, second}; }
TextPairFlag MakeTextPairFlag(const std::string& first, const std::string& second, BYTE flag) {
    return TextPairFlag{first, second, flag};
}
TabEntry MakeTabEntry(std::int32_t item, std::int32_t id, const std::string& text, BYTE visible) {
    return TabEntry{item, id, text, visible};
}

XYVector MakeXYVector1(XY a) { return {a}; }
XYVector MakeXYVector2(XY a, XY b) { return {a, b}; }
XYVector MakeXYVector3(XY a, XY b, XY c) { return {a, b, c}; }
XYVector MakeXYVector4(XY a, XY b, XY c, XY d) { return {a, b, c, d}; }
XYVector MakeXYVector5(XY a, XY b, XY c, XY d, XY e) { return {a, b, c, d, e}; }
XYVector MakeXYVector6(XY a, XY b, XY c, XY d, XY e, XY f) { return {a, b, c, d, e, f}; }
XYVector MakeXYVector7(XY a, XY b, XY c, XY d, XY e, XY f, XY g) { return {a, b, c, d, e, f, g}; }
XYVector MakeXYVector8(XY a, XY b, XY c, XY d, XY e, XY f, XY g, XY h) { return {a, b, c, d, e, f, g, h}; }
XYVector MakeXYVector9(XY a, XY b, XY c, XY d, XY e, XY f, XY g, XY h, XY i) { return {a, b, c, d, e, f, g, h, i}; }
XYVector MakeXYVector10(XY a, XY b, XY c, XY d, XY e, XY f, XY g, XY h, XY i, XY j) {
    return {a, b, c, d, e, f, g, h, i, j};
}
XYZVector MakeXYZVector2(XYZ a, XYZ b) { return {a, b}; }
XYZVector MakeXYZVector3(XYZ a, XYZ b, XYZ c) { return {a, b, c}; }
XYZVector MakeXYZVector4(XYZ a, XYZ b, XYZ c, XYZ d) { return {a, b, c, d}; }
XYZVector MakeXYZVector5(XYZ a, XYZ b, XYZ c, XYZ d, XYZ e) { return {a, b, c, d, e}; }
XYZVector MakeXYZVector6(XYZ a, XYZ b, XYZ c, XYZ d, XYZ e, XYZ f) { return {a, b, c, d, e, f}; }
STRVector MakeSTRVector1(const std::string& a) { return {a}; }
STRVector MakeSTRVector(const std::string& a, const std::string& b) { return {a, b}; }
STRVector MakeSTRVector3(const std::string& a, const std::string& b, const std::string& c) { return {a, b, c}; }
STRVector MakeSTRVector4(const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
    return {a, b, c, d};
}

void AppendStrings1(std::vector<std::string>& to, const std::string& a) { to.push_back(a); }
void AppendStrings2(std::vector<std::string>& to, const std::string& a, const std::string& b) {
    // The braces copy the strings before the insert begins, so an argument may itself be an
    // element of the target list even if the list has to grow.
    to.insert(to.end(), {a, b});
}
void AppendStrings3(std::vector<std::string>& to, const std::string& a, const std::string& b, const std::string& c) {
    to.insert(to.end(), {a, b, c});
}
void AppendStrings4(std::vector<std::string>& to, const std::string& a, const std::string& b, const std::string& c,
                    const std::string& d) {
    to.insert(to.end(), {a, b, c, d});
}
void AppendDoubles1(std::vector<double>& to, double a) { to.push_back(a); }
void AppendDoubles2(std::vector<double>& to, double a, double b) { to.insert(to.end(), {a, b}); }
void AppendDoubles3(std::vector<double>& to, double a, double b, double c) { to.insert(to.end(), {a, b, c}); }
void AppendDoubles4(std::vector<double>& to, double a, double b, double c, double d) {
    to.insert(to.end(), {a, b, c, d});
}

// The source is already a private copy, so its storage can be handed over to the target. The
// caller's list stays as it was, and passing the same list as source and target is harmless.
int AssignDBLVector(DBLVector source, DBLVector& target) {
    target = std::move(source);
    return 1;
}
int AssignINTVector(INTVector source, INTVector& target) {
    target = std::move(source);
    return 1;
}
int AssignSTRVector(STRVector source, STRVector& target) {
    target = std::move(source);
    return 1;
}

// Linear scan that stops at the first match; an empty list gives FALSE.
BOOL IntVectorContains(std::int32_t value, INTVector list) {
    for (std::int32_t v : list)
        if (v == value) return TRUE;
    return FALSE;
}

// Every point gets the same z and the default eps; the order is kept and an empty list gives an
// empty one.
XYZVector XYVectorToXYZVector(XYVector points, double z) {
    XYZVector out;
    out.reserve(points.size());
    for (const XY& p : points) out.push_back(XYToXYZ(p, z));
    return out;
}

void TranslatePoints(XYVector& points, double dx, double dy) {
    // The comparison with 0 is exact, without a tolerance: even a tiny offset is applied.
    if (dx == 0.0 && dy == 0.0) return;
    for (XY& p : points) {
        p.x += dx;
        p.y += dy;
    }
}

// The array must hold at least count points. A count of 0 or less moves nothing, and with both
// offsets 0 the pointer isn't touched.
void TranslatePointArray(XY* points, int count, double dx, double dy) {
    if (dx == 0.0 && dy == 0.0) return;
    for (int i = 0; i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
}

// Only the offset's coordinates count; its eps is ignored, and the moved points keep their own.
void TranslateXYZ(XYZVector& points, XYZ offset) {
    if (offset.x == 0.0 && offset.y == 0.0 && offset.z == 0.0) return;
    for (XYZ& p : points) {
        p.x += offset.x;
        p.y += offset.y;
        p.z += offset.z;
    }
}

void TranslateXYZArray(XYZ* points, int count, XYZ offset) {
    if (offset.x == 0.0 && offset.y == 0.0 && offset.z == 0.0) return;
    for (int i = 0; i < count; ++i) {
        points[i].x += offset.x;
        points[i].y += offset.y;
        points[i].z += offset.z;
    }
}

int FloatArrayToXYVector(const std::vector<float>& floats, XYVector& out) {
    out.clear();
    // Written as i + 1 < size because size - 1 would wrap around for an empty list. With 5 floats
    // the loop runs for i = 0 and 2, stops at i = 4 since 5 < 5 fails, and 2 points are returned.
    for (std::size_t i = 0; i + 1 < floats.size(); i += 2) out.push_back(XY{floats[i], floats[i + 1]});
    return static_cast<int>(out.size());
}

int FloatArrayToXYZVector(const std::vector<float>& floats, XYZVector& out) {
    out.clear();
    // The same bound for triples: 7 floats give points at i = 0 and 3, and the seventh value is
    // dropped.
    for (std::size_t i = 0; i + 2 < floats.size(); i += 3)
        out.push_back(MakeXYZ(floats[i], floats[i + 1], floats[i + 2]));
    return static_cast<int>(out.size());
}

// Narrowing to float keeps about seven significant digits: 1234567.89 is stored as 1234567.875.
// The result counts points, not floats, so 3 points return 3 and leave 6 values in the array.
int XYVectorToFloatArray(XYVector points, std::vector<float>& out) {
    std::vector<float>().swap(out);  // storage freed, not only emptied
    out.reserve(points.size() * 2);
    for (const XY& p : points) {
        out.push_back(static_cast<float>(p.x));
        out.push_back(static_cast<float>(p.y));
    }
    return static_cast<int>(points.size());
}

int XYZVectorToFloatArray(XYZVector points, std::vector<float>& out) {
    // Empties the array but keeps its storage for reuse, unlike the two-coordinate version. The
    // eps of the points isn't written, so reading the floats back gives the default one.
    out.clear();
    out.reserve(points.size() * 3);
    for (const XYZ& p : points) {
        out.push_back(static_cast<float>(p.x));
        out.push_back(static_cast<float>(p.y));
        out.push_back(static_cast<float>(p.z));
    }
    return static_cast<int>(points.size());
}

int XYZToFloatArray(XYZ point, std::vector<float>& out) {
    // Replaces the whole content with one triple; the 1 returned is the point count, as in the
    // list versions.
    out = {static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(point.z)};
    return 1;
}
