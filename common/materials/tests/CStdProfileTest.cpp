/*
 * Drives the profile library against small databases and value-cache documents that each test
 * writes into the folder of its own Root object. A test writes its files first, then takes the
 * library from root.Library() and compares what it returns with names, numbers and file contents
 * known beforehand. Series and profiles are addressed by index, so the expected indices follow the
 * order of the entries given to WriteDatabase. Invented areas, marker values and pre-filled output
 * lists show where a result came from. Some tests also touch state of the whole process, such as
 * environment variables, the language, the registry and the message box log.
 */
#include "materials/CStdProfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numbers>

#include "ProfileTestLibrary.h"
#include "lingora/lingora.h"
#include "materials/CProfileDBCache.h"
#include "system/CRegistry.h"
#include "win/msgbox.h"

using kostra::testing::ReadFileBytes;
using profiletest::Member;
using profiletest::Root;
using profiletest::WriteDatabase;

namespace {

using Names = std::vector<std::string>;

// One profile of a value cache. The two element names give its place in the document, while
// profName is the name stored as an attribute, so a test can let the two differ.
struct CacheEntry {
    std::string folderElement, profileElement, profName;
    std::vector<ORVdefDrawPt> points;
    ORVdefGqs gqs{};
};

// A value-cache document as it may lie beside a database.
void WriteValueCache(const std::string& path, const std::vector<CacheEntry>& entries) {
    // Returns void because ASSERT_EQ, used below, needs that. A failed save therefore ends this
    // helper but not the test that called it.
    const QVDOMHANDLE doc = QVDOM_CreateDoc("cache");
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    QVDOM_SetDouble(QVDOM_AddChildElement(root, "info"), "dblversion", 2.0);
    for (const CacheEntry& e : entries) {
        // Entries with the same folder element share one folder node, as the three arc profiles
        // under "A" do. Adding a node for every entry would spread them over siblings of equal
        // name.
        QVDOMHANDLE folder = QVDOM_FindFirstChild(root, e.folderElement);
        if (!folder) folder = QVDOM_AddChildElement(root, e.folderElement);
        const QVDOMHANDLE p = QVDOM_AddChildElement(folder, e.profileElement);
        QVDOM_SetString(p, "profName", e.profName);
        // Stored as the raw bytes of the structs, so the length is the point count times the
        // struct size: three points give 3 * sizeof(ORVdefDrawPt).
        QVDOM_SetBinData(p, "drawingPoints", static_cast<long>(e.points.size() * sizeof(ORVdefDrawPt)), e.points.data());
        QVDOM_SetBinData(p, "Gqs", sizeof(ORVdefGqs), &e.gqs);
        ORVdefSqs sqs{};
        // A marker: the value-cache test expects this 7 back, which shows that the Sqs block came
        // from the cache document.
        sqs.Ptyp = 7;
        QVDOM_SetBinData(p, "Sqs", sizeof(ORVdefSqs), &sqs);
    }
    ASSERT_EQ(QVDOM_SaveDocAs(doc, path), 1);
    QVDOM_CloseDoc(doc);
}

// Each triple is y, z and the point type. The type travels as a double so that one array holds all
// three, and is cast back here: {10, 5, -2} becomes y = 10, z = 5, type -2.
std::vector<ORVdefDrawPt> Points(std::initializer_list<std::array<double, 3>> list) {
    std::vector<ORVdefDrawPt> out;
    for (const auto& p : list) out.push_back(ORVdefDrawPt{p[0], p[1], static_cast<std::int32_t>(p[2]), 0});
    return out;
}

}  // namespace

// The entries are interleaved on purpose. R1 and R2 still end up in one series, and "Walz\IPE"
// comes after HEA because it lies one level deeper.
TEST(CStdProfile, ReadsEveryFolderWithMembersAsASeriesBreadthFirst) {
    Root root;
    WriteDatabase(root.StandardPath(),
                  {{"\\R1", profiletest::Ipe80},
                   {"\\IPE\\IPE 200", profiletest::Ipe200},
                   {"\\HEA\\HEA 200", profiletest::Hea200},
                   {"\\R2", profiletest::Ipe80},
                   {"\\IPE\\IPE 100", profiletest::Ipe100},
                   {"\\Walz\\IPE\\IPE 80", profiletest::Ipe80}},
                  {"\\Leer"});
    CStdProfile& lib = root.Library();
    Names series;
    lib.GetSeriesNames(series);
    // The root is listed first; an empty folder and one holding only a folder give no series.
    const std::string rootSeries = root.StandardPath().substr(0, root.StandardPath().size() - 4);
    EXPECT_EQ(series, (Names{rootSeries, "IPE", "HEA", "Walz\\IPE"}));
    Names names;
    lib.GetProfileNames(0, names);
    EXPECT_EQ(names, (Names{"R1", "R2"}));
    // The whole folder path has to match apart from case: "ipe" finds series 1 and not "Walz\IPE".
    // The names come in database order, not sorted.
    lib.GetProfileNamesOfSeries("ipe", names);
    EXPECT_EQ(names, (Names{"IPE 200", "IPE 100"}));
    int s = -1, p = -1;
    lib.FindProfile("walz\\ipe", "ipe 80", s, p);
    EXPECT_EQ(s, 3);
    EXPECT_EQ(p, 0);
    // A known series with an unknown profile still reports the series, so a caller has to look at
    // p as well as s.
    lib.FindProfile("IPE", "IPE 300", s, p);
    EXPECT_EQ(s, 1);
    EXPECT_EQ(p, -1);
    EXPECT_EQ(lib.GetProfileCount(1), 2);
    EXPECT_EQ(lib.GetProfileCount(9), 0);
    std::string sn, pn;
    // Series and profile indices fail differently: a profile index past the end gives an empty
    // name or type -1, a bad series index throws. GetProfileCount is the exception and answers 0
    // for a series that does not exist.
    lib.GetNames(2, 5, sn, pn);
    EXPECT_EQ(sn, "HEA");
    EXPECT_EQ(pn, "");
    EXPECT_THROW(lib.GetNames(-1, 0, sn, pn), std::out_of_range);
    EXPECT_EQ(lib.GetProfileType(1, 0), ORV_PTYP_I);
    EXPECT_EQ(lib.GetProfileType(1, 7), -1);
    EXPECT_THROW(lib.GetProfileType(7, 0), std::out_of_range);
}

TEST(CStdProfile, FindsNamesWithoutCaseAndTakesTheLastOfEqualProfileNames) {
    Root root;
    // Written by hand to get names with blanks and a duplicate. The objects are read as "X 1", "X
    // 2" and "x 1" at indices 0, 1 and 2; the first and last are equal without case, so looking up
    // "X 1" gives 2.
    root.dir.write("profil.yxw", "ORV-DB 1\nF\t\\HEA\nO\t\\HEA\\X 1\nO\t\\HEA\\ X 2 \nO\t\\HEA\\x 1\n");
    int s = -1, p = -1;
    root.Library().FindProfile("hea", "X 1", s, p);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(p, 2);
    root.Library().FindProfile("hea", "x 2", s, p);  // names are trimmed when read
    EXPECT_EQ(p, 1);
    EXPECT_TRUE(root.Library().ProfileExists("HEA", "X 2"));
    EXPECT_FALSE(root.Library().ProfileExists("HEB", "X 2"));
}

// The same library object is used throughout and no reload is requested, so GetSeriesNames itself
// has to notice that the user file was written again.
TEST(CStdProfile, SeesAChangedUserDatabaseAtTheNextCall) {
    Root root;
    WriteDatabase(root.StandardPath(), {{"\\IPE\\IPE 200", profiletest::Ipe200}});
    WriteDatabase(root.UserPath(), {{"\\Eigene\\A", profiletest::Ipe80}});
    CStdProfile& lib = root.Library();
    Names series;
    lib.GetSeriesNames(series);
    EXPECT_EQ(series, (Names{"IPE", "Eigene"}));
    WriteDatabase(root.UserPath(), {{"\\Eigene\\A", profiletest::Ipe80}, {"\\Neu\\B", profiletest::Ipe100}});
    lib.GetSeriesNames(series);
    EXPECT_EQ(series, (Names{"IPE", "Eigene", "Neu"}));
}

TEST(CStdProfile, MissingOrCorruptStandardDatabaseGivesNoSeriesAndALogLine) {
    struct Case {
        const char* name;
        const char* bytes;  // null: no file
        const char* reason;
    };
    const Case cases[] = {
        {"missing", nullptr, "no such file"},
        {"corrupt", "ORV-DB 1\nO\t\\IPE\\IPE 200\n", "line 2: object outside a known folder"},
        {"not a database", "\x89PNG\r\n", "not a cross-section database"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Root root;
        if (c.bytes) root.dir.write("profil.yxw", c.bytes);
        // The old entry shows that the list is emptied even when no database could be read.
        Names series{"old"};
        root.Library().GetSeriesNames(series);
        EXPECT_TRUE(series.empty());
        EXPECT_NE(root.Log().find("CStdProfile(): no profiles from " + root.StandardPath() + ": " + c.reason),
                  std::string::npos)
            << root.Log();
    }
}

// Follows the use count of one file: two calls of Acquire make two users, and Release returns how
// many are left, first 1 and then 0. The file stays open until that 0.
TEST(CProfileDBCache, OpensAFileOnceAndClosesItAfterItsLastUser) {
    Root root;
    const std::string path = WriteDatabase(root.dir.file("a.yxw"), {{"\\A\\x", profiletest::Ipe80}});
    CProfileDBCache cache;
    // Taken as a starting value because the count covers the whole process; the checks below
    // compare differences from it.
    const int before = orv::test::OpenDatabaseCount();
    const int h = cache.Acquire(path, 0);
    ASSERT_GE(h, 0);
    EXPECT_EQ(cache.Acquire(path, 0), h);
    EXPECT_EQ(orv::test::OpenDatabaseCount(), before + 1);
    EXPECT_EQ(cache.Release(h), 1);
    EXPECT_EQ(orv::test::OpenDatabaseCount(), before + 1);
    EXPECT_EQ(cache.Release(h), 0);
    EXPECT_EQ(orv::test::OpenDatabaseCount(), before);
    EXPECT_EQ(cache.Acquire(root.dir.file("none.yxw"), 0), -1);
}

TEST(CStdProfile, AddedDatabaseIsReadOnceAndLeavesWithItsSeries) {
    Root root;
    WriteDatabase(root.StandardPath(), {{"\\IPE\\IPE 200", profiletest::Ipe200}});
    const std::string extra = WriteDatabase(root.dir.file("extra.yxw"), {{"\\Sonder\\S1", profiletest::Upn200}});
    CStdProfile& lib = root.Library();
    // Loads the library first, so that the database is added to series that have already been
    // read.
    lib.EnsureLoaded();
    const int h = lib.AddDatabase(extra, TRUE);
    ASSERT_GE(h, 0);
    std::string upper = extra;
    // The nine characters are "extra.yxw". The path now differs in case alone, and the library has
    // to recognise the file it already has instead of opening a second one.
    upper.replace(upper.size() - 9, 9, "EXTRA.YXW");
    EXPECT_EQ(lib.AddDatabase(upper, TRUE), h);
    Names series;
    lib.GetSeriesNames(series);
    EXPECT_EQ(series, (Names{"IPE", "Sonder"}));
    // Adding the file twice still counts as one use, which is why a single RemoveDatabase further
    // down is enough to close it.
    EXPECT_EQ(g_ProfileDBCache.UseCount(h), 1);

    // A handle that is not an added database's is left alone.
    const int standard = lib.GetStandardHandle();
    // A result of 1 does not tell that a database was removed: the standard handle gives 1 too and
    // stays in use. A handle that is not known gives -1.
    EXPECT_EQ(lib.RemoveDatabase(standard), 1);
    EXPECT_EQ(g_ProfileDBCache.UseCount(standard), 1);
    EXPECT_EQ(lib.RemoveDatabase(-3), -1);
    // Removing the added one drops its series and closes it.
    EXPECT_EQ(lib.RemoveDatabase(h), 1);
    lib.GetSeriesNames(series);
    EXPECT_EQ(series, (Names{"IPE"}));
    EXPECT_EQ(g_ProfileDBCache.UseCount(h), 0);
    int s = -1, p = -1;
    lib.FindProfile("Sonder", "S1", s, p);
    EXPECT_EQ(s, -1);
}

// Both databases hold an IPE 200, but their caches carry the invented areas 111 and 222. The area
// returned therefore tells which file was read and that it was not calculated from the profile.
TEST(CStdProfile, ValueCacheServesEachDatabaseFromTheFileBesideIt) {
    Root root;
    WriteDatabase(root.StandardPath(), {{"\\IPE\\IPE 200", profiletest::Ipe200}});
    const std::string extra = WriteDatabase(root.dir.file("extra.yxw"), {{"\\X\\IPE 200", profiletest::Ipe200}});
    const auto outline = Points({{{0, 0, 0}}, {{10, 0, 1}}, {{10, 5, 1}}});
    // The lower-case profName differs from the database's "IPE 200" and has to match all the same.
    CacheEntry own{"IPE", "IPE200", "ipe 200", outline, {}};
    own.gqs.A = 111;
    own.gqs.y0 = 1.0;
    own.gqs.ym = 4.0;
    // Element "IPE_200" is missing: the entry is found without the underscore.
    WriteValueCache(root.dir.file("profil.v2.yxb"), {own});
    CacheEntry other{"X", QVDOM_MakeValidElementName("IPE 200"), "IPE 200", outline, {}};
    other.gqs.A = 222;
    WriteValueCache(root.dir.file("extra.v2.yxb"), {other});

    CStdProfile& lib = root.Library();
    lib.AddDatabase(extra, TRUE);
    ORVdefGqs g{};
    ORVdefSqs sq{};
    // The cache keeps values in the coordinates of the outline; the library subtracts the centroid
    // y0 = 1 when it fills the profile. So ym goes from 4 to 3, y0 becomes 0, and the outline's y
    // values 0, 10, 10 become -1, 9, 9.
    lib.GetSectionValues(0, 0, &g, &sq);
    EXPECT_EQ(g.A, 111);
    EXPECT_EQ(g.y0, 0.0);  // moved into the centroid system
    EXPECT_EQ(g.ym, 3.0);
    EXPECT_EQ(sq.Ptyp, 7);
    std::vector<double> y, z;
    std::vector<int> t;
    lib.GetProfileData(0, 0, y, z, t);
    EXPECT_EQ(y, (std::vector<double>{-1, 9, 9}));
    lib.GetSectionValues(1, 0, &g, &sq);
    EXPECT_EQ(g.A, 222);

    // Once filled, a profile reads neither the cache nor OrvReg again.
    lib.CloseValueCache();
    std::filesystem::remove(root.dir.file("profil.v2.yxb"));
    lib.GetSectionValues(0, 0, &g, &sq);
    EXPECT_EQ(g.A, 111);
}

// A point of type 2 or -2 is the centre of an arc between its two neighbours, with growing or
// shrinking angle. With three inserted points the sweep is cut into four steps: the shrinking case
// turns by -270 degrees, so its step is -67.5 and the first point lies at -90 - 67.5 = -157.5.
TEST(CStdProfile, ExpandsArcsInTheirOwnDirection) {
    constexpr double kDeg = std::numbers::pi / 180.0;
    struct Case {
        const char* name;
        std::vector<ORVdefDrawPt> points;
        double cy, cz, r;
        std::vector<double> anglesDeg;  // of the three points inserted for the arc
    };
    const Case cases[] = {
        // From (10,0) to (15,5) around (10,5): -90 to 0 degrees, step 22.5.
        {"growing", Points({{{0, 0, 0}}, {{10, 0, 1}}, {{10, 5, 2}}, {{15, 5, 1}}}), 10, 5, 5, {-67.5, -45, -22.5}},
        // The same ends with shrinking angle go the long way round.
        {"shrinking", Points({{{0, 0, 0}}, {{10, 0, 1}}, {{10, 5, -2}}, {{15, 5, 1}}}), 10, 5, 5,
         {-157.5, -225, -292.5}},
        // Ends of equal angle magnitude and opposite sign: a half circle, not a point.
        {"half circle", Points({{{0, 5, 0}}, {{0, 0, -2}}, {{0, -5, 1}}}), 0, 0, 5, {45, 0, -45}},
    };
    Root root;
    WriteDatabase(root.StandardPath(), {{"\\A\\growing", profiletest::Ipe80},
                                        {"\\A\\shrinking", profiletest::Ipe80},
                                        {"\\A\\half circle", profiletest::Ipe80}});
    std::vector<CacheEntry> entries;
    // The Gqs block stays zero, so the centroid is at 0 and the outline comes back where it was
    // written. The element name has to be made valid because "half circle" contains a blank.
    for (const Case& c : cases) entries.push_back({"A", QVDOM_MakeValidElementName(c.name), c.name, c.points, {}});
    WriteValueCache(root.dir.file("profil.v2.yxb"), entries);
    CStdProfile& lib = root.Library();
    for (int k = 0; k < 3; ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.name);
        std::vector<double> y, z;
        lib.GetOutline(0, k, y, z, 3);
        // The inserted points take the place of the centre, which is point 2 in the outlines of
        // four points and point 1 in the half circle. Four points thus give 4 - 1 + 3 = 6, three
        // give 5.
        const std::size_t arcAt = c.points.size() == 4 ? 2 : 1;
        ASSERT_EQ(y.size(), c.points.size() - 1 + 3);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(y[arcAt + i], c.cy + c.r * std::cos(c.anglesDeg[i] * kDeg), 1e-12);
            EXPECT_NEAR(z[arcAt + i], c.cz + c.r * std::sin(c.anglesDeg[i] * kDeg), 1e-12);
        }
        EXPECT_EQ(y.back(), c.points.back().y);
    }
    // The polygon form replaces the arc by its chord.
    std::vector<double> y, z;
    std::vector<int> types;
    // The centre (10,5) is dropped. The types returned are not the stored ones, which were 0, 1,
    // 2, 1.
    lib.GetOutlinePolygon(0, 0, y, z, types);
    EXPECT_EQ(y, (std::vector<double>{0, 10, 15}));
    EXPECT_EQ(z, (std::vector<double>{0, 0, 5}));
    EXPECT_EQ(types, (std::vector<int>{1, 2, 2}));
    // The iterator gives every arc from its second to its third point with growing angle.
    CStdProfile::CProfileData* p = lib.GetProfile(0, 1);
    // GetNextSegment takes no position, the profile keeps it, so the walk has to be set back to
    // the start first.
    p->ResetIterator();
    double a[6];
    ASSERT_EQ(p->GetNextSegment(a[0], a[1], a[2], a[3], a[4], a[5]), 1);
    EXPECT_EQ(std::vector<double>(a, a + 4), (std::vector<double>{0, 0, 10, 0}));
    // The result is the kind of segment: 1 for a line with four values, 2 for an arc with six
    // (centre, then both ends), 0 at the end. This outline runs from (10,0) to (15,5) with
    // shrinking angle, so the ends come back swapped to make the angle grow from 0 to 270 degrees.
    ASSERT_EQ(p->GetNextSegment(a[0], a[1], a[2], a[3], a[4], a[5]), 2);
    EXPECT_EQ(std::vector<double>(a, a + 6), (std::vector<double>{10, 5, 15, 5, 10, 0}));
    EXPECT_EQ(p->GetNextSegment(a[0], a[1], a[2], a[3], a[4], a[5]), 0);
}

TEST(CStdProfile, RolledTorsionConstantOfDoublySymmetricISections) {
    struct Case {
        double bu;
        double expected;
    };
    // bo = bu = 20, to = tu = 1.5, hs = 17, ts = 1, r = 1.8: alpha = 0.176667,
    // D = 2.537255, It = 42.873750 + 5.666667 + 14.643369 = 63.183786 (hand calculation).
    const Case cases[] = {{20.0, 63.183786}, {19.9, 50.0}};
    for (const Case& c : cases) {
        ORVdefSqs s{};
        s.bo = 20;
        s.bu = c.bu;
        s.to = s.tu = 1.5;
        s.hs = 17;
        s.ts = 1;
        ORVdefTqs t{};
        t.It = 50.0;  // what OrvReg gave
        ComputeRolledTorsionConstant(s, t, 1.8);
        EXPECT_NEAR(t.It, c.expected, 1e-6);
    }
}

// The database order 200, 80, 100 differs from the order by area, so a writer that merely followed
// the indices would fail here.
TEST(CStdProfile, WritesProfilesAndSeriesOrderedByArea) {
    Root root;
    WriteDatabase(root.StandardPath(), {{"\\IPE\\IPE 200", profiletest::Ipe200},
                                        {"\\IPE\\IPE 80", profiletest::Ipe80},
                                        {"\\IPE\\IPE 100", profiletest::Ipe100}});
    CStdProfile& lib = root.Library();
    const QVDOMHANDLE doc = QVDOM_CreateDoc("series");
    const QVDOMHANDLE top = QVDOM_GetRootElement(doc);
    lib.WriteSeriesToDom(0, top, "profil");
    lib.WriteSeriesToDom(5, top, "profil");  // no such series: nothing
    Names order;
    for (QVDOMHANDLE e = QVDOM_FindFirstChild(top, "profil"); e; e = QVDOM_FindNextChild(e, "profil"))
        order.push_back(QVDOM_GetString(e, "profName"));
    EXPECT_EQ(order, (Names{"IPE 80", "IPE 100", "IPE 200"}));
    // The comparison of two profiles takes its library and series as arguments.
    EXPECT_EQ(CompareProfileArea(lib, 0, 0, 0), -1);  // equal areas count as "less"
    // Swapping two profiles of different area has to turn the sign. The rule for equal areas does
    // not do so, as comparing a profile with itself gives -1.
    EXPECT_EQ(CompareProfileArea(lib, 0, 0, 1), -CompareProfileArea(lib, 0, 1, 0));
    const QVDOMHANDLE last = QVDOM_FindFirstChildWithAttr(top, "profName", "IPE 200");
    EXPECT_EQ(QVDOM_GetString(last, "DBPath"), root.StandardPath());
    // The folder is written as a database path with a leading backslash, unlike the series name
    // "IPE".
    EXPECT_EQ(QVDOM_GetString(last, "folder"), "\\IPE");
    EXPECT_NEAR(QVDOM_GetDouble(last, "A"), 28.48, 0.005);  // IPE 200, EN 10365
    EXPECT_EQ(QVDOM_GetDouble(last, "y0"), 0.0);
    EXPECT_EQ(QVDOM_GetDouble(last, "Ptyp"), 0.0);
    // The clear web height between the flanges in cm: 20 - 2 * 0.85 = 18.3.
    EXPECT_NEAR(QVDOM_GetDouble(last, "hs"), 18.3, 1e-9);
    int plates = 0;
    for (QVDOMHANDLE b = QVDOM_FindFirstChild(last, "blech"); b; b = QVDOM_FindNextChild(b, "blech")) ++plates;
    EXPECT_EQ(plates, 3);  // web and two flanges
    QVDOM_CloseDoc(doc);
}

TEST(CStdProfile, ValueTableComesFromTheProfileDataLibrary) {
    Root root;
    WriteDatabase(root.StandardPath(), {{"\\IPE\\IPE 200", profiletest::Ipe200}});
    CStdProfile& lib = root.Library();
    // One old entry in each list. The call appends and does not clear, so the table's rows start
    // at index 1.
    Names labels{"vorher"}, symbols{"v"}, units{"u"};
    std::vector<double> values{1.0};
    lib.GetProfileValueTable(0, 0, labels, symbols, values, units);
    // The old entry plus 17 rows. The second call appends the same 17 again, 18 + 17 = 35, and the
    // call for the unknown profile 3 appends nothing.
    ASSERT_EQ(labels.size(), 18u);
    EXPECT_EQ(labels[1], "Querschnittsfläche");
    EXPECT_EQ(labels[4], "Trägheitsmoment y");  // the section modulus rows keep the inertia labels
    EXPECT_EQ(symbols[4], "W\\sub y\\nosupersub ");
    EXPECT_EQ(units[2], "cm\\super 4\\nosupersub ");
    // IPE 200 (EN 10365 tables): A 28.48 cm², Wel,y 194.3 cm³, Wel,z 28.47 cm³,
    // Wpl,y 220.6 cm³ giving Mpl,y = 220.6 · 23.5 / 100 kNm for S235.
    EXPECT_NEAR(values[1], 28.48, 0.005);
    EXPECT_NEAR(values[4], 194.3, 0.05);
    EXPECT_NEAR(values[5], 28.47, 0.005);
    EXPECT_NEAR(values[8], 200.0, 1e-9);
    // The tolerance is the rounding of the tabulated modulus, 0.05 cm³, taken through the same
    // factor as the value: 220.6 * 0.235 = 51.841 kNm.
    EXPECT_NEAR(values[13], 220.6 * 0.235, 0.05 * 0.235);
    lib.GetProfileValueTable(0, 0, labels, symbols, values, units);
    EXPECT_EQ(labels.size(), 35u);
    lib.GetProfileValueTable(0, 3, labels, symbols, values, units);
    EXPECT_EQ(labels.size(), 35u);
}

TEST(CStdProfile, CopiesAProfileIntoFoldersOfAnotherDatabase) {
    Root root;
    WriteDatabase(root.StandardPath(), {{"\\IPE\\IPE 200", profiletest::Ipe200}});
    CStdProfile& lib = root.Library();
    const std::string target = root.dir.file("target.yxw");
    lib.CopyProfileToDatabase("IPE", "IPE 999", target, -1, "A\\B\\IPE 999");
    EXPECT_FALSE(std::filesystem::exists(target));  // no such profile: nothing written
    // The last part of the path is the profile's name in the target; the folders A and B before it
    // are created on the way, as is the file itself.
    EXPECT_EQ(lib.CopyProfileToDatabase("IPE", "IPE 200", target, -1, "A\\B\\IPE 200"), 0);
    lib.CopyProfileToDatabaseRoot("IPE", "IPE 200", target);
    const int db = ORV_DB_Open(target.c_str(), 0);
    char path[260];
    Names found;
    char name[36];
    // The walk ends at -1. It cannot test for 0, because 0 is the result for a real member, as the
    // check of \A\B below shows. Folders and profiles come in one list, hence "A" beside "IPE
    // 200".
    for (int r = ORV_DB_GetFirstFolderMember(db, "", name); r != -1; r = ORV_DB_GetNextFolderMember(db, name))
        found.push_back(name);
    EXPECT_EQ(found, (Names{"A", "IPE 200"}));
    // Here 0 means that nothing was found, unlike in the two folder functions.
    ASSERT_NE(ORV_DB_FindFirstMember(db, "IPE 200", path), 0);
    EXPECT_EQ(ORV_DB_GetFirstFolderMember(db, "\\A\\B", name), 0);
    EXPECT_STREQ(name, "IPE 200");
    ORV_DB_Close(db);
}

TEST(CStdProfile, EditProfileRunsTheEditorNamedBySettingAndReloads) {
    Root root;
    WriteDatabase(root.StandardPath(), {{"\\IPE\\IPE 200", profiletest::Ipe200}});
    WriteDatabase(root.UserPath(), {{"\\Eigene\\U1", profiletest::Ipe80}});
    CStdProfile& lib = root.Library();
    win::test::ResetMessageBoxes();

    // No editor set up: said so, and nothing changes.
    lib.EditProfile(0, 0, TRUE, FALSE, "", ScreenDialogue());
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::test::MessageBoxLog()[0].text,
              "Es ist kein Querschnittseditor eingerichtet.\n\nDer Einstellungswert \"profileEditor\" unter "
              "\"software\\QVI\\Brenmolt\" muss das Programm mit vollständigem Pfad nennen.");
    EXPECT_GE(lib.GetUserHandle(), 0);

    CRegistry reg;
    reg.Connect(HKEY_CURRENT_USER);
    reg.Open(CStdProfile::kEditorKey, KEY_ALL_ACCESS);
    // A small probe program stands in for the editor. It leaves its arguments in the file named by
    // KOSTRA_PROBE_OUT, so the existence of that file shows that the editor was started.
    reg.SetStringValue(CStdProfile::kEditorValue, std::string(KOSTRA_BIN_DIR) + "/kostra_process_probe");
    const std::string out = root.dir.file("probe.out");
    setenv("KOSTRA_PROBE_OUT", out.c_str(), 1);

    struct Case {
        int series;
        BOOL offerStandard, offerOther;
        int answer;  // scripted, 0 when no question is expected
        bool editorRuns;
    };
    const Case cases[] = {
        {1, TRUE, FALSE, 0, true},           // a user profile: no question
        {0, TRUE, FALSE, IDCANCEL, false},   // a standard profile: asked; Cancel stops
        {0, TRUE, FALSE, IDYES, true},       // Yes: copied into the user database first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.series * 10 + c.answer);
        win::test::ResetMessageBoxes();
        // The output of the case before would otherwise pass for a run of the editor in this one.
        std::filesystem::remove(out);
        if (c.answer) win::test::ScriptMessageBoxAnswer(c.answer);
        int s = -1, p = -1;
        // Looked up again for every case, because an edit reloads the databases and indices from
        // before may no longer fit.
        lib.FindProfile(c.series ? "Eigene" : "IPE", c.series ? "U1" : "IPE 200", s, p);
        lib.EditProfile(s, p, c.offerStandard, c.offerOther, "", ScreenDialogue());
        EXPECT_EQ(win::test::MessageBoxLog().size(), c.answer ? 1u : 0u);
        EXPECT_EQ(std::filesystem::exists(out), c.editorRuns);
        if (c.editorRuns) {
            const std::string args = ReadFileBytes(out);
            // The arguments are separated by null characters. With one on either side the user
            // database has to be a whole argument, not part of a longer one.
            EXPECT_NE(args.find(std::string(1, '\0') + root.UserPath() + '\0'), std::string::npos);
        }
    }
    // The log is cleared at the start of each case, so this is the question of the last one,
    // answered with Yes.
    EXPECT_NE(win::test::MessageBoxLog()[0].text.find("Kopie des Profils 'IPE 200' aus\nder Reihe 'IPE'"),
              std::string::npos);
    Names names;
    // The copy of the standard profile goes into this folder of the user database, beside the
    // existing "Eigene".
    lib.GetProfileNamesOfSeries("Eigene Profile", names);
    EXPECT_EQ(names, (Names{"IPE 200"}));
    unsetenv("KOSTRA_PROBE_OUT");
}

// The profile library fills translated messages with the safe formatter too.
TEST(CStdProfile, TranslatedMessagesAreNeverUsedAsFormats) {
    Root root;
    WriteDatabase(root.StandardPath(), {{"\\IPE\\IPE 200", profiletest::Ipe200}});
    std::filesystem::create_directories(root.dir.file("lingora"));
    {
        std::FILE* f = std::fopen(root.dir.file("lingora/feindlich.txt").c_str(), "w");
        ASSERT_NE(f, nullptr);
        // The last two columns are the source text and its translation. The source has to match
        // the program's message exactly, or the German text would appear. The translation asks for
        // more than the two values the message supplies and contains %n, which a printf function
        // would treat as an address to write to.
        std::fputs("QVI Eingabe\tkostra_i_common\tStdProfile\tEs ist kein Querschnittseditor eingerichtet.\\n\\n"
                   "Der Einstellungswert \"%s\" unter \"%s\" muss das Programm mit vollständigem Pfad nennen."
                   "\t%s %s %s %n %s\n",
                   f);
        std::fclose(f);
    }
    CStdProfile& lib = root.Library();
    lingora::SetLanguage("feindlich");
    win::test::ResetMessageBoxes();
    lib.EditProfile(0, 0, TRUE, FALSE, "", ScreenDialogue());
    // Set back before the checks, so that a failing ASSERT cannot leave the language switched for
    // later tests.
    lingora::SetLanguage("de");
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    // The first two %s take the two values in order; what is left over stays in the text as plain
    // characters.
    EXPECT_EQ(win::test::MessageBoxLog()[0].text, "profileEditor software\\QVI\\Brenmolt %s %n %s");
}
