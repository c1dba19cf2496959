#pragma once
// Root of the geometry classes: analytic geometry in three dimensions that
// sketches, polygon bodies and point converters build on. Every class carries
// a public type code and reads and writes a binary record without header.
//
// Records go through a C run-time FILE* (ReadFile/WriteFile) or through a
// std::istream/std::ostream opened in binary mode (Read/Write); both transfer
// the same bytes. Each call returns TRUE when the whole record was
// transferred; a short record leaves the fields it did not reach unchanged.
#include "winsys/windef.h"

#include <cstdio>
#include <iosfwd>

// Absolute tolerance of every geometry test: equal coordinates, zero
// lengths, parallel directions, points on lines.
inline constexpr double GEO_EPS = 1e-6;

class CGVGeoObjekt {
public:
    static constexpr int TypeCode = 0;

    CGVGeoObjekt() = default;
    // A copy carries the type code of its own class, never the source's.
    CGVGeoObjekt(const CGVGeoObjekt&) {}
    CGVGeoObjekt& operator=(const CGVGeoObjekt&) { return *this; }
    virtual ~CGVGeoObjekt();

    virtual BOOL ReadFile(FILE* file);
    virtual BOOL Read(std::istream& in);
    virtual BOOL WriteFile(FILE* file) const;
    virtual BOOL Write(std::ostream& out) const;

    int m_nType = TypeCode;
};

// Transfer of single doubles and 32-bit integers in machine byte order; each
// reports whether the whole value was transferred and writes the target only
// then.
namespace geo_io {
BOOL ReadDouble(FILE* file, double& value);
BOOL ReadDouble(std::istream& in, double& value);
BOOL WriteDouble(FILE* file, double value);
BOOL WriteDouble(std::ostream& out, double value);
BOOL ReadInt32(FILE* file, int& value);
BOOL ReadInt32(std::istream& in, int& value);
BOOL WriteInt32(FILE* file, int value);
BOOL WriteInt32(std::ostream& out, int value);
}  // namespace geo_io
