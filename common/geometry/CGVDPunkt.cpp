/*
 * Points with an extra double travel through the base class for their coordinates; this code adds
 * the value on top. Each constructor stamps its own type code after the base has run, and reading
 * and writing put the value straight after the base's record. Set replaces coordinates and value
 * together, and assignment goes through it. Arithmetic changes the coordinates alone.
 */
#include "geometry/CGVDPunkt.h"

#include <cmath>

CGVDPunkt::CGVDPunkt() { m_nType = TypeCode; }

CGVDPunkt::CGVDPunkt(const CGVPunkt& p, double value) : CGVPunkt(p), m_dValue(value) { m_nType = TypeCode; }

CGVDPunkt::CGVDPunkt(double x, double y, double z, double value) : CGVPunkt(x, y, z), m_dValue(value) {
    m_nType = TypeCode;
}

CGVDPunkt::CGVDPunkt(const double xyz[3], double value) : CGVPunkt(xyz), m_dValue(value) { m_nType = TypeCode; }

CGVDPunkt::CGVDPunkt(const CGVDPunkt& p) : CGVPunkt(p), m_dValue(p.m_dValue) { m_nType = TypeCode; }

CGVDPunkt& CGVDPunkt::operator=(const CGVDPunkt& p) { return Set(p); }

CGVDPunkt::~CGVDPunkt() = default;

// The order is the record's layout: the base's part first, then the value. A failed base read
// stops the chain, so the value then keeps its old content.
BOOL CGVDPunkt::ReadFile(FILE* file) { return CGVPunkt::ReadFile(file) && geo_io::ReadDouble(file, m_dValue); }

BOOL CGVDPunkt::Read(std::istream& in) { return CGVPunkt::Read(in) && geo_io::ReadDouble(in, m_dValue); }

BOOL CGVDPunkt::WriteFile(FILE* file) const {
    return CGVPunkt::WriteFile(file) && geo_io::WriteDouble(file, m_dValue);
}

BOOL CGVDPunkt::Write(std::ostream& out) const { return CGVPunkt::Write(out) && geo_io::WriteDouble(out, m_dValue); }

CGVDPunkt& CGVDPunkt::Set(const CGVDPunkt& p) {
    CGVPunkt::Set(p);
    m_dValue = p.m_dValue;
    return *this;
}

CGVDPunkt& CGVDPunkt::Set(const CGVPunkt& p, double value) {
    CGVPunkt::Set(p);
    m_dValue = value;
    return *this;
}

CGVDPunkt& CGVDPunkt::Set(double x, double y, double z, double value) {
    CGVPunkt::Set(x, y, z);
    m_dValue = value;
    return *this;
}

CGVDPunkt& CGVDPunkt::Set(const double xyz[3], double value) {
    CGVPunkt::Set(xyz);
    m_dValue = value;
    return *this;
}

// The value is compared with the same absolute tolerance as lengths: 0.5 and 0.5000005 are equal,
// 0.5 and 0.50001 are not.
BOOL CGVDPunkt::operator==(const CGVDPunkt& p) const {
    return CGVPunkt::operator==(p) && std::fabs(m_dValue - p.m_dValue) <= GEO_EPS;
}

BOOL CGVDPunkt::operator!=(const CGVDPunkt& p) const { return !(*this == p); }

// p may itself carry a value; it is ignored. (1, 2, 3) with 0.5 plus (1, 0, 0) gives (2, 2, 3)
// with 0.5.
CGVDPunkt CGVDPunkt::operator+(const CGVPunkt& p) const { return CGVDPunkt(CGVPunkt::operator+(p), m_dValue); }

CGVDPunkt CGVDPunkt::operator-(const CGVPunkt& p) const { return CGVDPunkt(CGVPunkt::operator-(p), m_dValue); }

CGVDPunkt& CGVDPunkt::operator+=(const CGVPunkt& p) {
    CGVPunkt::operator+=(p);
    return *this;
}

CGVDPunkt& CGVDPunkt::operator-=(const CGVPunkt& p) {
    CGVPunkt::operator-=(p);
    return *this;
}
