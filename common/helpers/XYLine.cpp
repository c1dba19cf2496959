/*
 * Keeps two points and, derived from them, an angle, a slope and an intercept that the queries
 * read without recomputing. Each constructor and setter therefore ends in Derive, directly or
 * through another setter; a new one that skipped it would leave the queries answering for the old
 * line. The methods that yield another line build a new object and leave this one alone.
 */
#include "helpers/XYLine.h"

#include <cmath>

#include "helpers/Trigonometry.h"

namespace {
// Cap of the second point's height in Perpendicular: keeps the steep line
// finite where the tangent of a right angle explodes. 294967296, not 2^32.
constexpr double kPerpendicularCap = 294967296.0;
}  // namespace

XYLine::XYLine() : m_p1{0.0, 0.0}, m_p2{1.0, 1.0} { Derive(); }

XYLine::XYLine(double x1, double y1, double x2, double y2) : m_p1{x1, y1}, m_p2{x2, y2} { Derive(); }

XYLine::XYLine(double x1, double y1, XY p2) : m_p1{x1, y1}, m_p2(p2) { Derive(); }

XYLine& XYLine::Set(double x1, double y1, double x2, double y2) {
    m_p1 = {x1, y1};
    m_p2 = {x2, y2};
    Derive();
    return *this;
}

void XYLine::Set(XY p1, XY p2) {
    m_p1 = p1;
    m_p2 = p2;
    Derive();
}

void XYLine::SetP1(double x, double y) {
    m_p1 = {x, y};
    Derive();
}

void XYLine::SetP1(double x, double y, XY) { SetP1(x, y); }

void XYLine::SetP2(double x, double y) {
    m_p2 = {x, y};
    Derive();
}

// The angle comes from the ratio dy / dx, so swapping the two points changes nothing: (0, 0) to
// (1, 1) and back both give pi/4 and slope 1. When dx rounds to zero, coinciding points included,
// the fixed vertical angle gives a slope of about 5.7e7. The slope must be set before the
// intercept, which uses it.
void XYLine::Derive() {
    m_angle = AtanRatio(m_p2.x - m_p1.x, m_p2.y - m_p1.y);
    m_slope = MulTan(m_angle, 1.0);
    m_intercept = m_p1.y - m_slope * m_p1.x;
}

double XYLine::YAt(double x) const { return m_slope * x + m_intercept; }
double XYLine::XAt(double y) const { return (y - m_intercept) / m_slope; }
XY XYLine::PointAtX(double x) const { return XY{x, YAt(x)}; }
XY XYLine::PointAtY(double y) const { return XY{XAt(y), y}; }
double XYLine::InterceptThrough(double x, double y) const { return y - m_slope * x; }
double XYLine::XAtSlope(double s, double y) const { return (y - m_intercept) / s; }

XY XYLine::Intersect(const XYLine& other) const {
    // Follows from setting both heights equal. For y = x and y = -x + 2 this is (2 - 0) / (1 + 1)
    // = 1, giving the point (1, 1).
    const double x = (other.m_intercept - m_intercept) / (m_slope - other.m_slope);
    return XY{x, m_slope * x + m_intercept};
}

XY XYLine::IntersectThrough(XY q1, XY q2) const {
    // Slope and intercept of the second line are found the same way as in Derive, without building
    // an XYLine.
    const double s = MulTan(AtanRatio(q2.x - q1.x, q2.y - q1.y), 1.0);
    const double b = q1.y - s * q1.x;
    const double x = (b - m_intercept) / (m_slope - s);
    return XY{x, m_slope * x + m_intercept};
}

XYLine XYLine::Perpendicular(double x, double y) const {
    // Turns by a right angle toward the other sign, so the result stays within a half turn. For
    // slope 1 the tangent is -1 and the new line runs from (x, y) to (x + 1, y - 1).
    const double d = m_angle >= 0.0 ? m_angle + kHalfPi : m_angle - kHalfPi;
    double y2 = y + MulTan(d, 1.0);
    if (y2 > kPerpendicularCap) y2 = kPerpendicularCap;
    return XYLine(x, y, x + 1.0, y2);
}

XYLine XYLine::Offset(double d) const {
    // Shifts both points along the normal (-sin, cos). For the line through (0, 0) and (1, 1) and
    // d = sqrt(2) the points become (-1, 1) and (0, 2), and the intercept rises from 0 to 2.
    const double dx = d * std::sin(m_angle);
    const double dy = d * std::cos(m_angle);
    return XYLine(m_p1.x - dx, m_p1.y + dy, m_p2.x - dx, m_p2.y + dy);
}

XYLine XYLine::Translated(double dx, double dy) const {
    return XYLine(m_p1.x + dx, m_p1.y + dy, m_p2.x + dx, m_p2.y + dy);
}
