#pragma once
// OrvReg: cross-section objects built from wall lines, their section values
// computed from the exact outline (root fillets and toe radii included), and
// cross-section databases: files that hold folders whose members are objects.
// Also the value call of ORVEXT and Tirsa's section drawing. Handles are
// 32-bit integers from tables; -1 means none. Lengths are centimetres.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#define ORV_API __attribute__((visibility("default")))

// One drawing point of an object's outline. Type 0 starts a contour, 1 and -1
// continue it with a straight line, 2 and -2 mark the centre of a circular arc
// from the point before to the point after it, with growing (2) or shrinking
// (-2) angle; angles run from the y axis towards the z axis.
struct ORVdefDrawPt {
    double y = 0.0;
    double z = 0.0;
    std::int32_t type = 0;
    std::int32_t pad = 0;
};
static_assert(sizeof(ORVdefDrawPt) == 24);

// Section values of a calculated object (136 bytes).
struct ORVdefGqs {
    double A;         // area (cm²)
    double Ito;       // torsion constant of the open parts (cm⁴)
    double Itg;       // torsion constant of the closed cells (cm⁴); It = Ito + Itg
    double y0, z0;    // centroid
    double Ayy;       // Iy = ∫ (z - z0)² dA (cm⁴)
    double Ayz;       // Iyz = ∫ (y - y0)(z - z0) dA
    double Azz;       // Iz = ∫ (y - y0)² dA
    double Ayw, Azw;  // sectorial products ∫ y ω dA, ∫ z ω dA, pole in the centroid (cm⁵)
    double Aww;       // warping constant Iw, pole in the shear centre (cm⁶)
    double phi;       // angle of the major principal axis from the y axis (degrees)
    double ym, zm;    // shear centre
    double Byy, Bzz;  // shear areas for shear along y and along z (cm², EN 1993-1-1 6.2.6 (3))
    double Bww;       // polar second moment about the shear centre (cm⁴)
};
static_assert(sizeof(ORVdefGqs) == 136);

// Shape values (184 bytes). Plate dimensions describe the object as web and
// flanges; for angles bo/to is the horizontal leg and hs + ts the vertical one.
struct ORVdefSqs {
    std::int32_t kind;  // 0 open, 1 closed
    std::int32_t Ptyp;  // profile type, ORV_PTYP_*
    double hs;          // web height between the flanges
    double ts;          // web thickness
    double h;           // overall height
    double pTop[2];     // mid point of the top flange (y, z)
    double pBottom[2];  // mid point of the bottom flange
    double pWebStart[2];
    double b;           // overall width
    double bo;          // top flange width
    double pWebEnd[2];
    double to;          // top flange thickness
    double bu;          // bottom flange width
    double pShear[2];   // shear centre
    double tu;          // bottom flange thickness
    double r;           // root radius
    double r2;          // toe radius
    double reserve[2];
};
static_assert(sizeof(ORVdefSqs) == 184);

// Values of one thin-walled part (192 bytes).
struct ORVdefTqs {
    double A;
    double ymin, zmin, ymax;
    double yc, zc;  // centroid of the part
    double zmax;
    double Iy, Iz, Iyz;
    double length;  // length of the mid-lines
    double It;      // torsion constant of the part (byte 88)
    double Iw;
    double ym, zm;
    double plates;  // number of plate elements
    double reserve[8];
};
static_assert(sizeof(ORVdefTqs) == 192);

// One plate element of a part (192 bytes).
struct ORVdefTqe {
    double y1, z1, y2, z2;  // wall line
    double t1, t2;          // thickness at start and end
    double length;
    double A;
    double It;
    double reserve[11];
    double r0, r1, r2, r3;  // plate radii (bytes 160 to 191)
};
static_assert(sizeof(ORVdefTqe) == 192);

// A wall line: one plate of an object (88 bytes). The radii belong to the
// plate's corners: r0 start left, r1 start right, r2 end left, r3 end right,
// left and right seen along the line. Where the plate ends at another plate
// they are root fillets; at a free end they round the plate's corner.
struct ORVdefWLine {
    std::uint8_t type = 0;  // ORV_WLINE_*
    double y1 = 0, z1 = 0, y2 = 0, z2 = 0;
    double t1 = 0, t2 = 0;
    double r0 = 0, r1 = 0, r2 = 0, r3 = 0;
};
static_assert(sizeof(ORVdefWLine) == 88);

// Wall-line types.
constexpr int ORV_WLINE_CENTRED = 0;  // the line is the plate's mid-line
constexpr int ORV_WLINE_LEFT = 1;     // the plate lies left of the line
constexpr int ORV_WLINE_RIGHT = 2;    // the plate lies right of the line
constexpr int ORV_WLINE_RING = 3;     // a tube: centre (y1, z1), mid-line through (y2, z2), wall t1

// Profile types.
constexpr int ORV_PTYP_I = 0;        // web with one or two flanges (I, H, T)
constexpr int ORV_PTYP_U = 1;        // channel
constexpr int ORV_PTYP_FLAT = 2;     // flat bar
constexpr int ORV_PTYP_RHS = 3;      // rectangular hollow section
constexpr int ORV_PTYP_CHS = 4;      // circular hollow section
constexpr int ORV_PTYP_L = 5;        // angle
constexpr int ORV_PTYP_GENERAL = 6;  // any other arrangement of plates

// Databases. Mode 0 reads an existing file; modes 1, 2 and 3 read and write,
// starting empty when the file is missing (it is created on saving).
ORV_API int ORV_DB_Open(const char* path, int mode);
ORV_API int ORV_DB_Close(int db);
// Writes the members to the file (path null or empty: the file it was opened with). 0, or -1.
ORV_API int ORV_DB_Save(int db, const char* path);
ORV_API int ORV_DB_GetFilePath(int db, char* buffer, int size);
// One member per call: -1 when none is left, 0 for an object, 1 for a folder;
// the member's name (at most 35 characters) in the 36-byte buffer.
ORV_API int ORV_DB_GetFirstFolderMember(int db, const char* folder, char* name);
ORV_API int ORV_DB_GetNextFolderMember(int db, char* name);
// Nonzero when an object of that name exists anywhere (breadth first); its
// member path in the 260-byte buffer.
ORV_API int ORV_DB_FindFirstMember(int db, const char* name, char* path);
ORV_API int ORV_DB_GetProject(int db, const char* memberPath, int object);   // -1 when missing
ORV_API int ORV_DB_AddProject(int db, const char* memberPath, int object);   // makes missing folders; -1 when present
ORV_API int ORV_DB_SetProject(int db, const char* memberPath, int object);   // -1 when missing
ORV_API int ORV_DB_DeleteProject(int db, const char* memberPath);
ORV_API int ORV_DB_MakeFolder(int db, const char* folderPath);

// Objects.
ORV_API int ORV_PRO_Create();
ORV_API int ORV_PRO_Init(int object, int flag);  // removes every line
ORV_API int ORV_PRO_Delete(int object);          // the handle, -1 when there was no such object
ORV_API int ORV_PRO_Calculate(int object);       // 0, or -1
ORV_API int ORV_PRO_Move(int object, double dy, double dz);
// Null buffer: the number of points. Else at most *count points are copied
// and *count set to the number copied. -1 for an unknown object.
ORV_API int ORV_PRO_GetDrawingPoints(int object, ORVdefDrawPt* points, int* count);
ORV_API int ORV_PRO_GetResultGqs(int object, ORVdefGqs* gqs);
ORV_API int ORV_PRO_GetResultSqs(int object, ORVdefSqs* sqs);  // -1 when the object has no shape
ORV_API int ORV_PRO_GetnTqs(int object);
ORV_API int ORV_PRO_GetResultTqs(int object, int part, ORVdefTqs* tqs);
ORV_API int ORV_PRO_GetnTqe(int object, int part);
ORV_API int ORV_PRO_GetResultTqe(int object, int part, int element, ORVdefTqe* tqe);
ORV_API int ORV_PRO_GetnWLine(int object);
ORV_API int ORV_PRO_GetWLine(int object, int index, ORVdefWLine* line);
ORV_API int ORV_PRO_AddWLine(int object, ORVdefWLine line);
ORV_API int ORV_PRO_GetWLineGroup(int object, int index, char* group);  // 36-byte buffer
ORV_API int ORV_PRO_SetWLineGroup(int object, int index, int sameIndex, const char* group);
ORV_API int ORV_PRO_GetWLineParam(int object, int index, int* param);
ORV_API int ORV_PRO_SetWLineParam(int object, int index, int sameIndex, int param);

// ORVEXT ordinal 2: 24 values of the calculated object: A, Iy, Iz, Iyz,
// centroid y and z (indices 4 and 5), ymin, ymax, zmin, zmax, It, Iw, shear
// centre y and z, Iu, Iv, phi; the rest 0. -1 for an unknown object.
ORV_API int ORVEXT_GetValues(int object, double values[24]);

class CDC;

// Tirsa: draws the object's outline into the context set with
// Tirsa_SetDevice, about the context's origin, y to the right and z down:
// mode 0 as lines, any other as filled polygons with the selected brush;
// scale in device units per centimetre, arcs in steps of at most 10 degrees.
// Without a context it only records the drawing (test side). 0, or -1 for an
// unknown object.
ORV_API int Tirsa_DrawSection(int object, int mode, double scale);
// The context Tirsa draws into; null for none. The caller keeps it alive.
ORV_API void Tirsa_SetDevice(CDC* dc);

namespace orv {

// Why the last open or read failed, naming the file; empty after success.
ORV_API std::string LastError();

namespace test {
ORV_API int OpenDatabaseCount();
ORV_API int ObjectCount();
// The next n calls of the named operation ("ORV_PRO_GetResultTqs",
// "ORV_PRO_GetDrawingPoints") fail.
ORV_API void FailNext(const std::string& operation, int n = 1);
struct DrawnSection {
    int object;
    int mode;
    double scale;
    std::vector<ORVdefDrawPt> points;
};
ORV_API const std::vector<DrawnSection>& DrawnSections();
ORV_API void ResetDrawnSections();
}  // namespace test

}  // namespace orv

static_assert(offsetof(ORVdefSqs, bo) == 88 && offsetof(ORVdefSqs, to) == 112);
static_assert(offsetof(ORVdefSqs, bu) == 120 && offsetof(ORVdefSqs, tu) == 144);
static_assert(offsetof(ORVdefTqs, It) == 88 && offsetof(ORVdefTqe, r0) == 160);
