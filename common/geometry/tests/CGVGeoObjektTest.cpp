/*
 * Checks the type codes of the geometry objects and the binary records they write and read. The
 * helper templates send an object through a temporary C file or a string stream and hand over the
 * raw bytes, so a test can compare both channels, measure a record, or cut and alter it before
 * reading it back. ExpectRoundTrip joins the four helpers and leaves the comparison of values to a
 * callback. The later tests feed shortened or altered records and look at what the target still
 * holds afterwards.
 */
#include "geometry/Angles.h"
#include "geometry/CGVDPunkt.h"
#include "geometry/CGVKreisbogen.h"
#include "geometry/CGVMatrix.h"
#include "geometry/CGVPolygon.h"
#include "geometry/CGVVieleck.h"
#include "geometry/GeoConstants.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>

namespace {

// Writes through a C run-time file and gives back the bytes written.
template <typename T>
std::string WriteThroughFile(const T& object) {
    // tmpfile opens in binary update mode, so no newline translation changes the record. Closing
    // the file also deletes it, which the unique_ptr does on leaving the function.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::tmpfile(), &std::fclose);
    EXPECT_TRUE(object.WriteFile(file.get()));
    // The position after writing is the record's length, so it has to be taken before rewind sets
    // it back to 0.
    const long size = std::ftell(file.get());
    std::string bytes(static_cast<std::size_t>(size), '\0');
    std::rewind(file.get());
    EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), file.get()), bytes.size());
    return bytes;
}

// Returns the object's own result instead of expecting success, because the tests with damaged
// records want FALSE. The rewind does two jobs: it moves to the first byte, and it is the
// positioning call that C demands between writing and reading the same file.
template <typename T>
BOOL ReadThroughFile(T& object, const std::string& bytes) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::tmpfile(), &std::fclose);
    std::fwrite(bytes.data(), 1, bytes.size(), file.get());
    std::rewind(file.get());
    return object.ReadFile(file.get());
}

template <typename T>
std::string WriteThroughStream(const T& object) {
    std::ostringstream out(std::ios::binary);
    EXPECT_TRUE(object.Write(out));
    return out.str();
}

template <typename T>
BOOL ReadThroughStream(T& object, const std::string& bytes) {
    std::istringstream in(bytes, std::ios::binary);
    return object.Read(in);
}

// Both channels write the same bytes of the given size, and each reads back
// what it wrote.
template <typename T>
void ExpectRoundTrip(const T& original, std::size_t size, const std::function<void(const T&, const T&)>& same) {
    const std::string viaFile = WriteThroughFile(original);
    const std::string viaStream = WriteThroughStream(original);
    EXPECT_EQ(viaFile.size(), size);
    EXPECT_EQ(viaFile, viaStream);
    // Both targets start as default objects, so values that match the original must have come from
    // the record.
    T fromFile, fromStream;
    EXPECT_TRUE(ReadThroughFile(fromFile, viaFile));
    EXPECT_TRUE(ReadThroughStream(fromStream, viaStream));
    same(original, fromFile);
    same(original, fromStream);
}

void SamePoint(const CGVPunkt& a, const CGVPunkt& b) {
    EXPECT_EQ(a.m_x, b.m_x);
    EXPECT_EQ(a.m_y, b.m_y);
    EXPECT_EQ(a.m_z, b.m_z);
}

void SamePlane(const CGVEbene& a, const CGVEbene& b) {
    SamePoint(a.m_Origin, b.m_Origin);
    SamePoint(a.m_U, b.m_U);
    SamePoint(a.m_V, b.m_V);
    // The matrices are not stored but rebuilt when the record is read.
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(a.m_ToGlobal.m_d[i], b.m_ToGlobal.m_d[i]);
        EXPECT_EQ(a.m_ToLocal.m_d[i], b.m_ToLocal.m_d[i]);
    }
}

// The origin is off zero, and the two vectors are neither unit length nor perpendicular (2*1 + 0*3
// + 1*(-1) = 1), so swapped or dropped values show up in the comparisons.
const CGVEbene kTilted(CGVPunkt(1, -2, 3.5), CGVVektor(2, 0, 1), CGVVektor(1, 3, -1));
}  // namespace

TEST(CGVGeoObjekt, EveryObjectCarriesItsOwnTypeCode) {
    const CGVVektor v(1, 2, 3);
    const CGVPunkt sliced(v);  // a copy takes its own class's code
    CGVPunkt assigned;
    // Assigning from a vector must leave the point's code at 1 instead of bringing over the
    // vector's 4.
    assigned = v;
    const CGVKreisbogen arc;
    const CGVEbene planeOfArc(arc);
    struct Case {
        // Held by reference, since a copy in the table would be a plain CGVGeoObjekt and no longer
        // the object under test.
        const CGVGeoObjekt& object;
        int code;
    };
    const CGVGeoObjekt root;
    const CGVPunkt p;
    const CGVDPunkt dp;
    const CGVGerade g;
    const CGVEbene e;
    const CGVPolygon poly;
    const CGVFlaeche f;
    const CGVVieleck vl;
    const Case cases[] = {
        {root, 0}, {p, 1}, {dp, 2}, {v, 4}, {g, 5}, {e, 6}, {poly, 7}, {f, 8}, {arc, 9}, {vl, 11},
        {sliced, 1}, {assigned, 1}, {planeOfArc, 6}, {g_GeoPlaneXY, 6}, {g_GeoZeroLine, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.object.m_nType, c.code);
}

TEST(CGVGeoObjekt, RecordsRoundTripWithTheirSizes) {
    ExpectRoundTrip<CGVGeoObjekt>(CGVGeoObjekt(), 0, [](const CGVGeoObjekt&, const CGVGeoObjekt&) {});
    // Three doubles of 8 bytes make 24. 1e300 lies beyond the range of a float, so any narrowing
    // on the way would show.
    ExpectRoundTrip<CGVPunkt>(CGVPunkt(1.5, -2.25, 1e300), 24, SamePoint);
    ExpectRoundTrip<CGVVektor>(CGVVektor(-0.0, 3, 4), 24, [](const CGVVektor& a, const CGVVektor& b) { SamePoint(a, b); });
    ExpectRoundTrip<CGVDPunkt>(CGVDPunkt(1, 2, 3, 0.41421356), 32, [](const CGVDPunkt& a, const CGVDPunkt& b) {
        SamePoint(a, b);
        EXPECT_EQ(a.m_dValue, b.m_dValue);
    });
    ExpectRoundTrip<CGVGerade>(CGVGerade(CGVPunkt(1, 2, 3), CGVPunkt(-4, 5, 6)), 48,
                               [](const CGVGerade& a, const CGVGerade& b) {
                                   SamePoint(a.m_Origin, b.m_Origin);
                                   SamePoint(a.m_Direction, b.m_Direction);
                               });
    // Origin, U and V take 3 * 24 = 72 bytes; the two matrices would add another 256.
    ExpectRoundTrip<CGVEbene>(kTilted, 72, SamePlane);
    CGVFlaeche area;
    area.Set(kTilted);
    ExpectRoundTrip<CGVFlaeche>(area, 72, [](const CGVFlaeche& a, const CGVFlaeche& b) { SamePlane(a, b); });

    CGVMatrix m;
    m.Rotate(0.1, 0.2, 0.3);
    m.Translate(7, 8, 9);
    // memcmp compares bits, so unlike EXPECT_EQ it also tells -0.0 from 0.0.
    ExpectRoundTrip<CGVMatrix>(m, 128, [](const CGVMatrix& a, const CGVMatrix& b) {
        EXPECT_EQ(std::memcmp(a.m_d, b.m_d, sizeof a.m_d), 0);
    });

    CGVPolygon poly(kTilted);
    poly.m_Vertices = {{0, 0, 0, 0}, {2, 0, 0, 0.5}, {2, 2, 0, -1}};
    // The plane's 72 bytes are followed by a 4-byte count and 32 bytes per vertex, here 76 + 96 =
    // 172. Without vertices the count is still written, which gives the 76 bytes of the next case.
    ExpectRoundTrip<CGVPolygon>(poly, 76 + 3 * 32, [](const CGVPolygon& a, const CGVPolygon& b) {
        SamePlane(a, b);
        ASSERT_EQ(b.GetVertexCount(), 3);
        for (int i = 0; i < 3; ++i) {
            SamePoint(a.m_Vertices[i], b.m_Vertices[i]);
            EXPECT_EQ(a.m_Vertices[i].m_dValue, b.m_Vertices[i].m_dValue);
        }
    });
    ExpectRoundTrip<CGVPolygon>(CGVPolygon(g_GeoPlaneXY), 76, [](const CGVPolygon&, const CGVPolygon& b) {
        EXPECT_EQ(b.GetVertexCount(), 0);
    });

    const CGVKreisbogen arc(kTilted, 2.5, 1.0, kPi / 3);
    ExpectRoundTrip<CGVKreisbogen>(arc, 96, [](const CGVKreisbogen& a, const CGVKreisbogen& b) {
        SamePlane(a, b);
        EXPECT_EQ(a.m_dRadius, b.m_dRadius);
        EXPECT_EQ(a.m_dStart, b.m_dStart);
        EXPECT_EQ(a.m_dSweep, b.m_dSweep);
    });

    // A polygon area stores its plane only.
    const CGVVieleck square(g_GeoPlaneXY, std::vector<CGVPunkt>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    EXPECT_EQ(WriteThroughStream(square), WriteThroughStream(CGVEbene(g_GeoPlaneXY)));
}

TEST(CGVGeoObjekt, ReadingKeepsWhatTheRecordDoesNotReach) {
    // A record cut inside the second value: x is read, y and z stay.
    const std::string point = WriteThroughStream(CGVPunkt(1, 2, 3));
    CGVPunkt p(7, 8, 9);
    // Twelve bytes are the 8 of x and half of y. The half value must not leak into y, which
    // therefore stays 8.
    EXPECT_FALSE(ReadThroughStream(p, point.substr(0, 12)));
    SamePoint(p, CGVPunkt(1, 8, 9));
    CGVPunkt q(7, 8, 9);
    EXPECT_FALSE(ReadThroughFile(q, point.substr(0, 12)));
    SamePoint(q, CGVPunkt(1, 8, 9));

    const std::string matrix = WriteThroughFile(CGVMatrix());
    CGVMatrix target;
    target.SetScaling(5, 5, 5);
    // Ten doubles reach elements 0 to 9, so element 5 comes from the record and element 10 is the
    // first diagonal element left as it was.
    EXPECT_FALSE(ReadThroughFile(target, matrix.substr(0, 8 * 10)));
    EXPECT_EQ(target.m_d[5], 1.0);   // read
    EXPECT_EQ(target.m_d[10], 5.0);  // not reached

    // Arc values are stored as read, without normalising.
    CGVKreisbogen arc(g_GeoPlaneXY, 1.0, 0.0, 1.0);
    // Set on the member directly, since SetArc would turn a sweep of -1 into 2π - 1.
    arc.m_dSweep = -1.0;
    CGVKreisbogen back;
    EXPECT_TRUE(ReadThroughStream(back, WriteThroughStream(arc)));
    EXPECT_EQ(back.m_dSweep, -1.0);

    // Reading a plane record into a polygon area keeps its outline.
    CGVVieleck square(g_GeoPlaneXY, std::vector<CGVPunkt>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    EXPECT_TRUE(ReadThroughStream(square, WriteThroughStream(kTilted)));
    EXPECT_EQ(square.GetPointCount(), 3);
    SamePlane(square, kTilted);
}

TEST(CGVGeoObjekt, DamagedPolygonRecordsAreRefused) {
    CGVPolygon poly(g_GeoPlaneXY);
    poly.m_Vertices = {{1, 1, 0, 0}, {2, 2, 0, 0}};
    const std::string good = WriteThroughStream(poly);
    const std::string plane = good.substr(0, 72);
    // Puts a chosen count between the intact plane and the first vertexBytes bytes of the vertex
    // data, which starts at offset 76 of the good record.
    auto withCount = [&](int count, std::size_t vertexBytes) {
        std::string bytes = plane;
        bytes.append(reinterpret_cast<const char*>(&count), 4);
        return bytes + good.substr(76, vertexBytes);
    };
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The good record has 64 bytes of vertices. A count of 2000000000 would call for 64 GB, 40
    // bytes hold one vertex and a quarter of the next, and the last record has just one of the
    // four count bytes.
    const Case cases[] = {
        {"negative count", withCount(-5, 64)},
        {"count beyond the data", withCount(2000000000, 64)},
        {"last vertex cut short", withCount(2, 40)},
        {"count cut short", plane + "\x02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGVPolygon target(g_GeoPlaneYZ);
        // A marker vertex shows whether a refused read touched the list. The plane is not
        // compared, as it is complete in each of these records.
        target.m_Vertices = {{9, 9, 9, 9}};
        EXPECT_FALSE(ReadThroughStream(target, c.bytes));
        ASSERT_EQ(target.GetVertexCount(), 1);
        EXPECT_EQ(target.m_Vertices[0].m_dValue, 9.0);
        CGVPolygon viaFile(g_GeoPlaneYZ);
        viaFile.m_Vertices = {{9, 9, 9, 9}};
        EXPECT_FALSE(ReadThroughFile(viaFile, c.bytes));
        EXPECT_EQ(viaFile.GetVertexCount(), 1);
    }
    EXPECT_FALSE(CGVPunkt().ReadFile(nullptr));
    EXPECT_FALSE(CGVPunkt().WriteFile(nullptr));
}
