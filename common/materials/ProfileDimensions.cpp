/*
 * Answers questions about one library profile, most of them from its drawn outline. The name forms
 * resolve series and profile to an index pair through find and hand over to the index forms, where
 * the work is done. Index forms with optional outputs zero them first, then load the library, and
 * only then look the profile up. Plate and leg dimensions come from the section values for one
 * profile type each; other types fall back on the extents of the outline.
 */
#include "materials/ProfileDimensions.h"

#include <algorithm>
#include <vector>

#include "helpers/VectorSearch.h"
#include "materials/CStdProfile.h"

namespace {

// Null entries are skipped, so callers can pass their outputs unchecked. Because it runs first, an
// early return leaves zeros instead of stale numbers.
void zero(std::initializer_list<double*> outputs) {
    for (double* p : outputs)
        if (p) *p = 0.0;
}

bool known(int series, int profile) { return g_StdProfile.GetProfile(series, profile) != nullptr; }

void find(const std::string& series, const std::string& profile, int& s, int& p) {
    g_StdProfile.FindProfile(series, profile, s, p);
}

}  // namespace

void GetProfileOutlineByIndex(int series, int profile, XY offset, XYVector& outline, int scale) {
    outline.clear();
    if (series == -1 || profile == -1) return;
    std::vector<double> x, y;
    g_StdProfile.GetOutline(series, profile, x, y, 3);
    for (std::size_t i = 0; i < x.size(); ++i) outline.push_back(XY{x[i], y.at(i)});
    for (XY& p : outline) {
        // The offset is added after scaling and so counts in output units: x = 5 with scale 1000
        // and offset 2 gives 5 * 1000 / 100 + 2 = 52.
        p.x = p.x * scale / 100.0 + offset.x;
        p.y = p.y * scale / 100.0 + offset.y;
    }
}

void GetProfileOutline(std::string series, std::string profile, XY offset, XYVector& outline, int scale) {
    int s = -1, p = -1;
    find(series, profile, s, p);
    GetProfileOutlineByIndex(s, p, offset, outline, scale);
}

int GetProfileExtentsByIndex(int series, int profile, double* width, double* height, double* value) {
    zero({width, height, value});
    g_StdProfile.EnsureLoaded();
    // The -1 tests stand before known, so an index that was not found never reaches the library
    // lookup.
    if (series == -1 || profile == -1 || !known(series, profile)) return -1;
    XYVector outline;
    GetProfileOutlineByIndex(series, profile, XY{0, 0}, outline, 1000);
    if (width) *width = MaxX(outline) - MinX(outline);
    if (height) *height = MaxY(outline) - MinY(outline);
    if (value) {
        // The value needs a temporary object, built only when the caller asks for it. It must be
        // calculated before its result is read and deleted afterwards. A zmin of -5 gives 50; a
        // negative return code gives 0.
        const int obj = g_StdProfile.CreateProfileObject(series, profile, -1, 0);
        ORV_PRO_Calculate(obj);
        ORVdefTqs tqs{};
        *value = ORV_PRO_GetResultTqs(obj, 0, &tqs) < 0 ? 0.0 : -tqs.zmin * 10.0;
        g_StdProfile.DeleteProfileObject(obj);
    }
    return g_StdProfile.GetProfileType(series, profile);
}

int GetProfileExtents(std::string series, std::string profile, double* width, double* height, double* value) {
    int s = -1, p = -1;
    find(series, profile, s, p);
    return GetProfileExtentsByIndex(s, p, width, height, value);
}

double GetProfileTqsValueByIndex(int series, int profile) {
    double width = 0, height = 0, value = 0;
    GetProfileExtentsByIndex(series, profile, &width, &height, &value);
    return value;
}

double GetProfileTqsValue(std::string series, std::string profile) {
    int s = -1, p = -1;
    find(series, profile, s, p);
    return GetProfileTqsValueByIndex(s, p);
}

void GetProfileSizeByIndex(int series, int profile, double size[2]) {
    XYVector outline;
    GetProfileOutlineByIndex(series, profile, XY{0, 0}, outline, 1000);
    // Scale 1000 has already turned centimetres into millimetres; this second factor of 10 gives
    // tenths, so a width of 10 cm ends as 1000.
    size[0] = (MaxX(outline) - MinX(outline)) * 10.0;
    size[1] = (MaxY(outline) - MinY(outline)) * 10.0;
}

void GetProfileSize(std::string series, std::string profile, double size[2]) {
    int s = -1, p = -1;
    find(series, profile, s, p);
    GetProfileSizeByIndex(s, p, size);
}

void GetSectionDimensionsByIndex(int series, int profile, double* bo, double* bu, double* hs, double* to, double* tu,
                                 double* ts, double* r) {
    zero({bo, bu, hs, to, tu, ts, r});
    g_StdProfile.EnsureLoaded();
    // Only type 0 goes on to the plate values. Another type reports the outline width as bu and
    // its height as hs, the rest staying 0; for an unknown profile the extents call returns early
    // and all outputs stay 0.
    if (series == -1 || profile == -1 || !known(series, profile) || g_StdProfile.GetProfileType(series, profile) != 0) {
        GetProfileExtentsByIndex(series, profile, bu, hs, nullptr);
        return;
    }
    ORVdefGqs g{};
    ORVdefSqs s{};
    std::vector<CStdProfile::CProfileData::SBlechRadien> radii;
    g_StdProfile.GetSectionValues(series, profile, &g, &s, &radii);
    if (bo) *bo = s.bo * 10.0;
    if (bu) *bu = s.bu * 10.0;
    if (hs) *hs = s.hs * 10.0;
    if (to) *to = s.to * 10.0;
    if (tu) *tu = s.tu * 10.0;
    if (ts) *ts = s.ts * 10.0;
    // One radius for the sketch: the non-zero plate radii folded pairwise to their mean.
    bool any = false;
    double m = 0.0;
    for (const auto& e : radii)
        for (double v : {e.r0, e.r1, e.r2, e.r3}) {
            if (v == 0.0) continue;
            if (!any) {
                m = v;
                any = true;
            } else {
                // Moves halfway from the running value to the next radius, so the order counts: 1,
                // 2 and 4 give 1.5, then 2.75.
                m = std::min(m, v) + (std::max(m, v) - std::min(m, v)) / 2.0;
            }
        }
    if (r) *r = any ? m * 10.0 : 0.0;
}

void GetSectionDimensions(std::string series, std::string profile, double* bo, double* bu, double* hs, double* to,
                          double* tu, double* ts, double* r) {
    int s = -1, p = -1;
    find(series, profile, s, p);
    GetSectionDimensionsByIndex(s, p, bo, bu, hs, to, tu, ts, r);
}

void GetLegDimensionsByIndex(int series, int profile, double* first, double* second, double* thickness) {
    zero({first, second, thickness});
    g_StdProfile.EnsureLoaded();
    if (series != -1 && profile != -1 && known(series, profile) && g_StdProfile.GetProfileType(series, profile) == 5) {
        ORVdefGqs g{};
        ORVdefSqs s{};
        g_StdProfile.GetSectionValues(series, profile, &g, &s);
        if (first) *first = s.bo * 10.0;
        if (thickness) *thickness = s.ts * 10.0;
        // The second leg is hs plus the thickness: hs = 9 and ts = 1 give 100 mm.
        if (second) *second = (s.hs + s.ts) * 10.0;
        return;
    }
    // Width goes to second and height to first, against the order of the parameters; thickness
    // stays 0.
    GetProfileExtentsByIndex(series, profile, second, first, nullptr);
}

void GetLegDimensions(std::string series, std::string profile, double* first, double* second, double* thickness) {
    int s = -1, p = -1;
    find(series, profile, s, p);
    GetLegDimensionsByIndex(s, p, first, second, thickness);
}
