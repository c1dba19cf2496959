#pragma once
// A point that carries a free value; polygons keep the bulge of the segment
// starting at a vertex in it.
#include "geometry/CGVPunkt.h"

class CGVDPunkt : public CGVPunkt {
public:
    static constexpr int TypeCode = 2;

    CGVDPunkt();
    CGVDPunkt(const CGVPunkt& p, double value);
    CGVDPunkt(double x, double y, double z, double value);
    CGVDPunkt(const double xyz[3], double value);
    CGVDPunkt(const CGVDPunkt& p);
    CGVDPunkt& operator=(const CGVDPunkt& p);
    ~CGVDPunkt() override;

    BOOL ReadFile(FILE* file) override;
    BOOL Read(std::istream& in) override;
    BOOL WriteFile(FILE* file) const override;
    BOOL Write(std::ostream& out) const override;

    using CGVPunkt::Set;
    CGVDPunkt& Set(const CGVDPunkt& p);
    CGVDPunkt& Set(const CGVPunkt& p, double value);
    CGVDPunkt& Set(double x, double y, double z, double value);
    CGVDPunkt& Set(const double xyz[3], double value);

    // As for points, with the value as a fourth compared component.
    using CGVPunkt::operator==;
    using CGVPunkt::operator!=;
    BOOL operator==(const CGVDPunkt& p) const;
    BOOL operator!=(const CGVDPunkt& p) const;

    // Coordinates combined; the value stays the left operand's.
    CGVDPunkt operator+(const CGVPunkt& p) const;
    CGVDPunkt operator-(const CGVPunkt& p) const;
    CGVDPunkt& operator+=(const CGVPunkt& p);
    CGVDPunkt& operator-=(const CGVPunkt& p);

    double m_dValue = 0.0;
};
