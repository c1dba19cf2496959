/*
 * Moves single doubles and 32-bit integers between memory and a binary file or stream, byte for
 * byte, without conversion or separators. Since nothing in the data marks a field, reader and
 * writer must agree on order and type. The root class itself transfers nothing and reports
 * success.
 */
#include "geometry/CGVGeoObjekt.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <istream>
#include <ostream>

// Records are stored as the machine holds its doubles: little-endian IEEE-754.
static_assert(std::endian::native == std::endian::little);
// A plane's nine doubles fill their 72 bytes only while this holds.
static_assert(sizeof(double) == 8);

CGVGeoObjekt::~CGVGeoObjekt() = default;

// The root has no fields: its record is empty.
BOOL CGVGeoObjekt::ReadFile(FILE*) { return TRUE; }
BOOL CGVGeoObjekt::Read(std::istream&) { return TRUE; }
BOOL CGVGeoObjekt::WriteFile(FILE*) const { return TRUE; }
BOOL CGVGeoObjekt::Write(std::ostream&) const { return TRUE; }

namespace geo_io {

BOOL ReadDouble(FILE* file, double& value) {
    double v = 0.0;
    // Reads into a local first, so a short read or a null file leaves the caller's value alone.
    if (!file || std::fread(&v, sizeof v, 1, file) != 1)
        return FALSE;
    value = v;
    return TRUE;
}

BOOL ReadDouble(std::istream& in, double& value) {
    char bytes[sizeof(double)];
    if (!in.read(bytes, sizeof bytes))
        return FALSE;
    std::memcpy(&value, bytes, sizeof bytes);
    return TRUE;
}

BOOL WriteDouble(FILE* file, double value) {
    // TRUE means the run-time took the bytes; on a buffered file a full disk may show only at
    // fflush or fclose.
    return file && std::fwrite(&value, sizeof value, 1, file) == 1;
}

BOOL WriteDouble(std::ostream& out, double value) {
    char bytes[sizeof(double)];
    std::memcpy(bytes, &value, sizeof bytes);
    return static_cast<bool>(out.write(bytes, sizeof bytes));
}

BOOL ReadInt32(FILE* file, int& value) {
    std::int32_t v = 0;
    if (!file || std::fread(&v, sizeof v, 1, file) != 1)
        return FALSE;
    value = v;
    return TRUE;
}

BOOL ReadInt32(std::istream& in, int& value) {
    char bytes[sizeof(std::int32_t)];
    if (!in.read(bytes, sizeof bytes))
        return FALSE;
    std::int32_t v;
    std::memcpy(&v, bytes, sizeof bytes);
    value = v;
    return TRUE;
}

BOOL WriteInt32(FILE* file, int value) {
    // Fixes the stored width at four bytes, whatever the size of int.
    const std::int32_t v = value;
    return file && std::fwrite(&v, sizeof v, 1, file) == 1;
}

BOOL WriteInt32(std::ostream& out, int value) {
    const std::int32_t v = value;
    char bytes[sizeof v];
    std::memcpy(bytes, &v, sizeof bytes);
    return static_cast<bool>(out.write(bytes, sizeof bytes));
}

}  // namespace geo_io
