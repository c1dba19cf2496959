// Profiles in documents: a profile or a whole series written as elements,
// and the value table the profile-data library computes from them.
#include "materials/CStdProfile.h"

#include <algorithm>

#include "qvdom/qvdom.h"
#include "winsys/module.h"

namespace {

// Writes profiles as attributes of document elements and turns one such element into a table of
// section values. WriteSeriesToDom orders a series by area, fetched through areaOf, and passes
// each profile with a new child element to WriteProfileToDom. GetProfileValueTable puts one
// profile element into a temporary document, has CallFenrolix work on it and reads the figures
// from the "result" element under the root. The member functions call EnsureLoaded themselves, so
// their callers need not.
double areaOf(CStdProfile& lib, int series, int profile) {
    ORVdefGqs g{};
    ORVdefSqs s{};
    lib.GetSectionValues(series, profile, &g, &s);
    return g.A;
}

}  // namespace

void WriteProfileValues(QVDOMHANDLE element, const ORVdefGqs& g, const ORVdefSqs& s) {
    // Attribute names match the struct members, and Ptyp is written as a double like the values
    // around it. Renaming an entry changes the written document.
    const std::pair<const char*, double> values[] = {
        {"A", g.A},     {"Ito", g.Ito}, {"Itg", g.Itg}, {"y0", g.y0},   {"z0", g.z0},   {"Ayy", g.Ayy},
        {"Ayz", g.Ayz}, {"Azz", g.Azz}, {"Ayw", g.Ayw}, {"Azw", g.Azw}, {"Aww", g.Aww}, {"phi", g.phi},
        {"ym", g.ym},   {"zm", g.zm},   {"Byy", g.Byy}, {"Bzz", g.Bzz}, {"Bww", g.Bww}, {"Ptyp", s.Ptyp},
        {"hs", s.hs},   {"ts", s.ts},   {"bo", s.bo},   {"to", s.to},   {"bu", s.bu},   {"tu", s.tu}};
    for (const auto& [name, value] : values) QVDOM_SetDouble(element, name, value);
}

void AddPlateRadii(QVDOMHANDLE element, double r0, double r1, double r2, double r3) {
    const QVDOMHANDLE b = QVDOM_AddChildElement(element, "blech");
    QVDOM_SetDouble(b, "r0", r0);
    QVDOM_SetDouble(b, "r1", r1);
    QVDOM_SetDouble(b, "r2", r2);
    QVDOM_SetDouble(b, "r3", r3);
}

void CStdProfile::WriteProfileToDom(int series, int profile, QVDOMHANDLE element) {
    EnsureLoaded();
    CProfileData* p = GetProfile(series, profile);
    // Invalid indices leave the element without attributes or children, and the caller is not
    // told.
    if (!p) return;
    ORVdefGqs g{};
    ORVdefSqs s{};
    GetSectionValues(series, profile, &g, &s);
    QVDOM_SetString(element, "profName", p->m_name);
    QVDOM_SetString(element, "DBPath", p->m_database == m_userHandle ? m_userPath : m_standardPath);
    QVDOM_SetString(element, "folder", p->m_folder);
    WriteProfileValues(element, g, s);
    // One child per plate, in the order of m_plateRadii; with no radii the element keeps its
    // attributes alone.
    for (const CProfileData::SBlechRadien& r : p->m_plateRadii) AddPlateRadii(element, r.r0, r.r1, r.r2, r.r3);
}

int CompareProfileArea(CStdProfile& library, int series, int a, int b) {
    // Equal areas give -1 whichever way round they are passed, so a sort must test for > 0.
    // Testing for < 0 would put each of two equal profiles before the other, which
    // std::stable_sort does not allow.
    return areaOf(library, series, a) > areaOf(library, series, b) ? 1 : -1;
}

// The sort passes b before a: with areas 10 for a and 20 for b the comparison gives 1, so a goes
// first.
void CStdProfile::WriteSeriesToDom(int series, QVDOMHANDLE parent, const std::string& childName) {
    EnsureLoaded();
    if (series < 0 || series >= static_cast<int>(m_series.size())) return;
    std::vector<int> order(m_series[static_cast<std::size_t>(series)].size());
    // Only indices are sorted, so m_series and the profile numbers callers hold stay as they are.
    // Areas 30, 10, 20 turn the order 0, 1, 2 into 1, 2, 0.
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // Ascending by area; a stable sort keeps equal areas in series order.
    std::stable_sort(order.begin(), order.end(),
                     [this, series](int a, int b) { return CompareProfileArea(*this, series, b, a) > 0; });
    for (int k : order) WriteProfileToDom(series, k, QVDOM_AddChildElement(parent, childName));
}

// A 1 says only that the routine was called; its own return value is dropped. A library that
// cannot be loaded and a missing export both give 0.
int CallFenrolix(QVDOMHANDLE document) {
    const HMODULE library = LoadLibrary("Fenrolix.dll");
    if (!library) return 0;
    using Routine = int (*)(QVDOMHANDLE, int);
    const auto routine = reinterpret_cast<Routine>(GetProcAddress(library, "Fenrolix"));
    if (!routine) return 0;
    routine(document, 0);
    return 1;  // the library stays loaded
}

// Appends one entry per row to each of the four lists without clearing them, so lists passed in
// with equal length stay parallel. An invalid profile, a failed document or an absent "result"
// leaves them unchanged.
void CStdProfile::GetProfileValueTable(int series, int profile, std::vector<std::string>& labels,
                                       std::vector<std::string>& symbols, std::vector<double>& values,
                                       std::vector<std::string>& units) {
    EnsureLoaded();
    if (!GetProfile(series, profile)) return;
    const QVDOMHANDLE doc = QVDOM_CreateDoc("fenrolix.qvx");
    if (!doc) return;
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    const QVDOMHANDLE input = QVDOM_AddChildElement(root, "input");
    const QVDOMHANDLE prof = QVDOM_AddChildElement(input, "profile");
    const QVDOMHANDLE fen = QVDOM_AddChildElement(prof, "fenrolix");
    if (root && input && prof && fen) {
        WriteProfileToDom(series, profile, fen);
        CallFenrolix(doc);
        if (const QVDOMHANDLE result = QVDOM_FindFirstChild(root, "result")) {
            // Units and symbols carry RTF control words for raised and lowered text; the blank
            // after nosupersub ends that control word and is not shown.
            static const char* const cm2 = "cm\\super 2\\nosupersub ";
            static const char* const cm3 = "cm\\super 3\\nosupersub ";
            static const char* const cm4 = "cm\\super 4\\nosupersub ";
            const struct {
                const char *label, *symbol, *attr, *unit;
            } rows[] = {
                {"Querschnittsfläche", "A", "A", cm2},
                {"Trägheitsmoment y", "I\\sub y\\nosupersub ", "Iy", cm4},
                {"Trägheitsmoment z", "I\\sub z\\nosupersub ", "Iz", cm4},
                {"Trägheitsmoment y", "W\\sub y\\nosupersub ", "Wy", cm3},
                {"Trägheitsmoment z", "W\\sub z\\nosupersub ", "Wz", cm3},
                {"Breite oben", "b\\sub o\\nosupersub ", "bo", "mm"},
                {"Breite unten", "b\\sub u\\nosupersub ", "bu", "mm"},
                {"Höhe", "h", "h", "mm"},
                {"Flanschdicke oben", "t\\sub o\\nosupersub ", "to", "mm"},
                {"Flanschdicke unten", "t\\sub u\\nosupersub ", "tu", "mm"},
                {"Stegdicke", "s", "s", "mm"},
                {"Torsionswiderstand", "I\\sub t\\nosupersub ", "It", cm4},
                {"Plastisches Moment y", "M\\sub ply\\nosupersub ", "Mply", "kNm"},
                {"Plastisches Moment z", "M\\sub plz\\nosupersub ", "Mplz", "kNm"},
                {"Plastische Normalkraft", "N\\sub pl\\nosupersub ", "Npl", "kN"},
                {"Plastische Querkraft y", "Q\\sub ply\\nosupersub ", "Qply", "kN"},
                {"Plastische Querkraft z", "Q\\sub plz\\nosupersub ", "Qplz", "kN"},
            };
            for (const auto& r : rows) {
                labels.push_back(r.label);
                symbols.push_back(r.symbol);
                values.push_back(QVDOM_GetDouble(result, r.attr));
                units.push_back(r.unit);
            }
        }
    }
    QVDOM_CloseDoc(doc);
}
