/*
 * Fills a new profile database from the dimension tables below. For each series
 * WriteStandardDatabase makes a folder, then passes every row through the same steps: a shape
 * builder fills the one shared profile object, ORV_PRO_Calculate works out its values, and
 * ORV_DB_AddProject stores it under folder and name. A single flag collects failures, and the
 * database is saved only when every section went in. Table dimensions stay in millimetres, since
 * the shape builders convert them.
 */
#include "orv_tables/ProfileTables.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "orv/orv.h"
#include "orv_tables/ProfileShapes.h"
#include "winsys/paths.h"

namespace orv::tables {
namespace {

// The size is kept as text because it is the name of the section and not its height: HEA 100 is 96
// mm high and HEM 100 is 120 mm. Geometry must come from h.
struct IRow {
    const char* size;
    double h, b, tw, tf, r;
};

// EN 10365 (formerly DIN 1025-5): IPE.
const IRow kIpe[] = {
    {"80", 80, 46, 3.8, 5.2, 5},       {"100", 100, 55, 4.1, 5.7, 7},     {"120", 120, 64, 4.4, 6.3, 7},
    {"140", 140, 73, 4.7, 6.9, 7},     {"160", 160, 82, 5.0, 7.4, 9},     {"180", 180, 91, 5.3, 8.0, 9},
    {"200", 200, 100, 5.6, 8.5, 12},   {"220", 220, 110, 5.9, 9.2, 12},   {"240", 240, 120, 6.2, 9.8, 15},
    {"270", 270, 135, 6.6, 10.2, 15},  {"300", 300, 150, 7.1, 10.7, 15},  {"330", 330, 160, 7.5, 11.5, 18},
    {"360", 360, 170, 8.0, 12.7, 18},  {"400", 400, 180, 8.6, 13.5, 21},  {"450", 450, 190, 9.4, 14.6, 21},
    {"500", 500, 200, 10.2, 16.0, 21}, {"550", 550, 210, 11.1, 17.2, 24}, {"600", 600, 220, 12.0, 19.0, 24},
};

// EN 10365 (formerly DIN 1025-3): HEA.
const IRow kHea[] = {
    {"100", 96, 100, 5, 8, 12},       {"120", 114, 120, 5, 8, 12},      {"140", 133, 140, 5.5, 8.5, 12},
    {"160", 152, 160, 6, 9, 15},      {"180", 171, 180, 6, 9.5, 15},    {"200", 190, 200, 6.5, 10, 18},
    {"220", 210, 220, 7, 11, 18},     {"240", 230, 240, 7.5, 12, 21},   {"260", 250, 260, 7.5, 12.5, 24},
    {"280", 270, 280, 8, 13, 24},     {"300", 290, 300, 8.5, 14, 27},   {"320", 310, 300, 9, 15.5, 27},
    {"340", 330, 300, 9.5, 16.5, 27}, {"360", 350, 300, 10, 17.5, 27},  {"400", 390, 300, 11, 19, 27},
    {"450", 440, 300, 11.5, 21, 27},  {"500", 490, 300, 12, 23, 27},    {"550", 540, 300, 12.5, 24, 27},
    {"600", 590, 300, 13, 25, 27},    {"650", 640, 300, 13.5, 26, 27},  {"700", 690, 300, 14.5, 27, 27},
    {"800", 790, 300, 15, 28, 30},    {"900", 890, 300, 16, 30, 30},    {"1000", 990, 300, 16.5, 31, 30},
};

// EN 10365 (formerly DIN 1025-2): HEB.
const IRow kHeb[] = {
    {"100", 100, 100, 6, 10, 12},     {"120", 120, 120, 6.5, 11, 12},   {"140", 140, 140, 7, 12, 12},
    {"160", 160, 160, 8, 13, 15},     {"180", 180, 180, 8.5, 14, 15},   {"200", 200, 200, 9, 15, 18},
    {"220", 220, 220, 9.5, 16, 18},   {"240", 240, 240, 10, 17, 21},    {"260", 260, 260, 10, 17.5, 24},
    {"280", 280, 280, 10.5, 18, 24},  {"300", 300, 300, 11, 19, 27},    {"320", 320, 300, 11.5, 20.5, 27},
    {"340", 340, 300, 12, 21.5, 27},  {"360", 360, 300, 12.5, 22.5, 27}, {"400", 400, 300, 13.5, 24, 27},
    {"450", 450, 300, 14, 26, 27},    {"500", 500, 300, 14.5, 28, 27},  {"550", 550, 300, 15, 29, 27},
    {"600", 600, 300, 15.5, 30, 27},  {"650", 650, 300, 16, 31, 27},    {"700", 700, 300, 17, 32, 27},
    {"800", 800, 300, 17.5, 33, 30},  {"900", 900, 300, 18.5, 35, 30},  {"1000", 1000, 300, 19, 36, 30},
};

// EN 10365 (formerly DIN 1025-4): HEM.
const IRow kHem[] = {
    {"100", 120, 106, 12, 20, 12},   {"120", 140, 126, 12.5, 21, 12}, {"140", 160, 146, 13, 22, 12},
    {"160", 180, 166, 14, 23, 15},   {"180", 200, 186, 14.5, 24, 15}, {"200", 220, 206, 15, 25, 18},
    {"220", 240, 226, 15.5, 26, 18}, {"240", 270, 248, 18, 32, 21},   {"260", 290, 268, 18, 32.5, 24},
    {"280", 310, 288, 18.5, 33, 24}, {"300", 340, 310, 21, 39, 27},   {"320", 359, 309, 21, 40, 27},
    {"340", 377, 309, 21, 40, 27},   {"360", 395, 308, 21, 40, 27},   {"400", 432, 307, 21, 40, 27},
    {"450", 478, 307, 21, 40, 27},   {"500", 524, 306, 21, 40, 27},   {"550", 572, 306, 21, 40, 27},
    {"600", 620, 305, 21, 40, 27},   {"650", 668, 305, 21, 40, 27},   {"700", 716, 304, 21, 40, 27},
    {"800", 814, 303, 21, 40, 30},   {"900", 910, 302, 21, 40, 30},   {"1000", 1008, 302, 21, 40, 30},
};

// The toe radius has a column of its own because it is not always half the root radius: UPN 160
// has 10.5 and 5.5.
struct URow {
    const char* size;
    double h, b, tw, tf, r1, r2;
};

// DIN 1026-1: UPN; inner flange faces sloped 8 %, from UPN 320 on 5 %.
const URow kUpn[] = {
    {"80", 80, 45, 6, 8, 8, 4},           {"100", 100, 50, 6, 8.5, 8.5, 4.5},   {"120", 120, 55, 7, 9, 9, 4.5},
    {"140", 140, 60, 7, 10, 10, 5},       {"160", 160, 65, 7.5, 10.5, 10.5, 5.5}, {"180", 180, 70, 8, 11, 11, 5.5},
    {"200", 200, 75, 8.5, 11.5, 11.5, 6}, {"220", 220, 80, 9, 12.5, 12.5, 6.5}, {"240", 240, 85, 9.5, 13, 13, 6.5},
    {"260", 260, 90, 10, 14, 14, 7},      {"280", 280, 95, 10, 15, 15, 7.5},    {"300", 300, 100, 10, 16, 16, 8},
    {"320", 320, 100, 14, 17.5, 17.5, 8.75}, {"350", 350, 100, 14, 16, 16, 8},  {"380", 380, 102, 13.5, 16, 16, 8},
    {"400", 400, 110, 14, 18, 18, 9},
};

struct LRow {
    double a, b, t, r1;  // toe radius r2 = r1 / 2
};

// EN 10056-1: equal-leg angles.
const LRow kAngles[] = {
    {20, 20, 3, 3.5},   {25, 25, 3, 3.5},   {30, 30, 3, 5},     {35, 35, 4, 5},     {40, 40, 4, 6},
    {45, 45, 4.5, 7},   {50, 50, 5, 7},     {60, 60, 6, 8},     {70, 70, 7, 9},     {80, 80, 8, 10},
    {90, 90, 9, 11},    {100, 100, 10, 12}, {120, 120, 12, 13}, {150, 150, 15, 16}, {160, 160, 15, 17},
    {180, 180, 18, 18}, {200, 200, 20, 18},
};

// EN 10056-1: unequal-leg angles.
const LRow kUnequalAngles[] = {
    {40, 25, 4, 4},    {60, 40, 6, 6},     {65, 50, 5, 6},     {75, 50, 6, 7},     {80, 40, 6, 7},
    {80, 60, 7, 8},    {100, 50, 8, 9},    {100, 65, 7, 10},   {100, 75, 8, 10},   {120, 80, 10, 11},
    {150, 90, 10, 12}, {150, 100, 10, 12}, {200, 100, 10, 15}, {200, 150, 15, 15},
};

// Square sections repeat the side in h and b, so both hollow series share this row and the same
// shape builder.
struct HollowRow {
    double h, b, t;
};

// EN 10210-2: hot-finished square and rectangular hollow sections.
const HollowRow kShs[] = {
    {40, 40, 4},   {50, 50, 5},    {60, 60, 5},    {70, 70, 5},    {80, 80, 6.3},    {100, 100, 5},
    {100, 100, 8}, {120, 120, 8}, {140, 140, 10}, {160, 160, 10}, {200, 200, 10},   {250, 250, 10},
    {300, 300, 12.5},
};
// The larger side comes first, as h, and so leads in the stored name too.
const HollowRow kRhs[] = {
    {100, 50, 5}, {120, 60, 5}, {150, 100, 8}, {200, 100, 8}, {250, 150, 10}, {300, 200, 10},
};

struct TubeRow {
    double d, t;
};

// EN 10210-2: hot-finished circular hollow sections.
const TubeRow kChs[] = {
    {48.3, 4}, {60.3, 4}, {76.1, 5}, {88.9, 5}, {114.3, 6.3}, {139.7, 8}, {168.3, 8}, {219.1, 10},
    {273, 10}, {323.9, 12.5},
};

// Formats a dimension for a section name. %g drops trailing zeros, so 5.0 gives "5" and 6.3 gives
// "6.3", where std::to_string would give "6.300000". The names are part of the storage path, so a
// change of format renames the stored sections.
std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace

int WriteStandardDatabase(const std::string& path) {
    std::error_code ec;
    // Clears away an earlier file, so that the database starts without old sections. The overload
    // with an error code does not throw, and a file that does not exist is no error here.
    std::filesystem::remove(win::ToNativePath(path), ec);
    const int db = ORV_DB_Open(path.c_str(), 1);
    // Nothing has been created yet at this point, so there is nothing to release.
    if (db < 0) return -1;
    // One object serves all sections; each builder initialises it again before adding walls.
    const int obj = ORV_PRO_Create();
    bool ok = true;
    // Runs the builder at once, while the row and the loop variables its lambda refers to are
    // still alive. Keeping these builders for a later call would leave them with dangling
    // references.
    auto store = [&](const std::string& folder, const std::string& name, const std::function<void()>& build) {
        build();
        // The values must be calculated before the object is stored. After the first failure the
        // short circuit skips both calls for every later section, and ok never becomes true again.
        // The path for the first IPE row is "\IPE\IPE 80".
        ok = ok && ORV_PRO_Calculate(obj) == 0 && ORV_DB_AddProject(db, ("\\" + folder + "\\" + name).c_str(), obj) == 0;
    };
    const struct {
        const char* series;
        const IRow* rows;
        std::size_t count;
    } iSeries[] = {{"IPE", kIpe, std::size(kIpe)},
                   {"HEA", kHea, std::size(kHea)},
                   {"HEB", kHeb, std::size(kHeb)},
                   {"HEM", kHem, std::size(kHem)}};
    for (const auto& s : iSeries) {
        // The folder is made before the sections that are stored in it.
        ORV_DB_MakeFolder(db, (std::string("\\") + s.series).c_str());
        for (std::size_t i = 0; i < s.count; ++i) {
            const IRow& r = s.rows[i];
            store(s.series, std::string(s.series) + " " + r.size,
                  [&] { shapes::MakeRolledI(obj, r.h, r.b, r.tw, r.tf, r.r); });
        }
    }
    ORV_DB_MakeFolder(db, "\\UPN");
    for (const URow& r : kUpn)
        store("UPN", std::string("UPN ") + r.size, [&] {
            // The comparison is strict: UPN 300 still gets the 8 % slope, and UPN 320 is the first
            // with 5 %.
            shapes::MakeChannel(obj, r.h, r.b, r.tw, r.tf, r.r1, r.r2, r.h > 300 ? 0.05 : 0.08);
        });
    ORV_DB_MakeFolder(db, "\\L gleichschenklig");
    // Equal legs need only one leg in the name, as in "L 45x4.5". The toe radius is derived from
    // the root radius: 7 mm gives 3.5 mm.
    for (const LRow& r : kAngles)
        store("L gleichschenklig", "L " + number(r.a) + "x" + number(r.t),
              [&] { shapes::MakeAngle(obj, r.a, r.b, r.t, r.r1, r.r1 / 2.0); });
    ORV_DB_MakeFolder(db, "\\L ungleichschenklig");
    // Both legs go into the name, because rows may share the first one: 100x50x8, 100x65x7 and
    // 100x75x8.
    for (const LRow& r : kUnequalAngles)
        store("L ungleichschenklig", "L " + number(r.a) + "x" + number(r.b) + "x" + number(r.t),
              [&] { shapes::MakeAngle(obj, r.a, r.b, r.t, r.r1, r.r1 / 2.0); });
    ORV_DB_MakeFolder(db, "\\SHS");
    // The thickness is needed to tell sections of one size apart, as with "SHS 100x5" and "SHS
    // 100x8".
    for (const HollowRow& r : kShs)
        store("SHS", "SHS " + number(r.h) + "x" + number(r.t),
              [&] { shapes::MakeRectangularHollow(obj, r.h, r.b, r.t); });
    ORV_DB_MakeFolder(db, "\\RHS");
    for (const HollowRow& r : kRhs)
        store("RHS", "RHS " + number(r.h) + "x" + number(r.b) + "x" + number(r.t),
              [&] { shapes::MakeRectangularHollow(obj, r.h, r.b, r.t); });
    ORV_DB_MakeFolder(db, "\\CHS");
    for (const TubeRow& r : kChs)
        store("CHS", "CHS " + number(r.d) + "x" + number(r.t), [&] { shapes::MakeCircularHollow(obj, r.d, r.t); });
    // The object can go before the save, as every section has been handed to the database by now.
    ORV_PRO_Delete(obj);
    // After any failed section the save is not attempted, so an incomplete set is not written by
    // this call. A failing save clears the flag in the same way.
    ok = ok && ORV_DB_Save(db, nullptr) == 0;
    // Closed on success and failure alike, and only after the save, which still needs the handle.
    ORV_DB_Close(db);
    return ok ? 0 : -1;
}

}  // namespace orv::tables
