// One result item: its ranges and zero crossings and its element under a
// result. Kept apart from the data object, so that a calculation library
// that writes result items links them alone and not the data object with
// everything it brings (its settings object among it, read again on load).
#include <algorithm>
#include <cmath>
#include <cstring>

#include "basedata/CBaseData.h"

namespace {

// Sign test beyond the ±1e-4 band the result reader uses.
bool oppositeSigns(float a, float b) { return (a < -1e-4f && b > 1e-4f) || (a > 1e-4f && b < -1e-4f); }

}  // namespace

// Copies member by member, so a field added to the class must be added here too. The running range
// is not in the list, and the target keeps its own.
CBaseData::CResult& CBaseData::CResult::operator=(const CResult& o) {
    if (this == &o) return *this;
    title = o.title;
    path = o.path;
    unit = o.unit;
    minValue = o.minValue;
    maxValue = o.maxValue;
    minPos = o.minPos;
    maxPos = o.maxPos;
    offset = o.offset;
    scale = o.scale;
    type = o.type;
    defaultValue = o.defaultValue;
    bShowTitle = o.bShowTitle;
    bAbsolut = o.bAbsolut;
    bNodeValues = o.bNodeValues;
    nDigits = o.nDigits;
    lkNr = o.lkNr;
    resType = o.resType;
    nTicks = o.nTicks;
    data = o.data;
    marks = o.marks;
    poi = o.poi;
    return *this;
}

// Floats per entry, with the position first. This is the stride for walking data in this class and
// the divisor behind "dataLength".
int CBaseData::CResult::ValuesPerEntry() const { return type == 0 ? 2 : type == 1 ? 7 : 3; }

// Type 0 is searched in its one value column, types 2 and 3 in both; type 1 keeps the range it
// already had. For {0,3, 1,5, 2,4} the search finds 3 at 0 and 5 at 1, and the last step then
// lowers the minimum to 0.
void CBaseData::CResult::ComputeRange() {
    const std::size_t per = static_cast<std::size_t>(ValuesPerEntry());
    if (type == 0 || type == 2 || type == 3) {
        minValue = 1e10f;
        maxValue = -1e10f;
        const std::size_t values = type == 0 ? 1 : 2;
        // The bound skips an incomplete entry at the end of data.
        for (std::size_t i = 0; i + per <= data.size(); i += per) {
            for (std::size_t k = 1; k <= values; ++k) {
                const float v = data[i + k];
                // Strict comparison: among equal extremes the first position wins.
                if (v < minValue) {
                    minValue = v;
                    minPos = data[i];
                }
                if (v > maxValue) {
                    maxValue = v;
                    maxPos = data[i];
                }
            }
        }
        // Appended, not replaced: a second call adds another pair of marks.
        marks.push_back(minPos);
        marks.push_back(maxPos);
    }
    // The range always includes zero.
    if (std::fabs(maxValue - minValue) < 1e-4f || (minValue < 0 && maxValue < 0) || (minValue > 0 && maxValue > 0)) {
        // -5..-2 becomes -5..0, and 2..6 becomes 0..6.
        if (maxValue < 0)
            maxValue = 0;
        else
            minValue = 0;
    }
}

void CBaseData::CResult::InsertZeroCrossings() {
    if (type == 0) {
        const std::size_t n = data.size() / 2;
        if (n == 0) return;
        std::vector<float> newData;
        std::vector<int> newFlags;
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const float x = data[2 * i], v = data[2 * i + 1];
            const float x1 = data[2 * i + 2], v1 = data[2 * i + 3];
            // One flag goes along with each copied entry and a 0 with each inserted point, so poi
            // stays parallel to the entries.
            if (i < poi.size()) newFlags.push_back(poi[i]);
            newData.push_back(x);
            newData.push_back(v);
            if (oppositeSigns(v, v1)) {
                // Linear interpolation: (0, 2) and (4, -2) give 0 + 4 * 2 / 4, the point (2, 0).
                // The sign test keeps the divisor above 2e-4.
                newData.push_back(x + (x1 - x) * std::fabs(v) / std::fabs(v1 - v));
                newData.push_back(0.0f);
                newFlags.push_back(0);
            }
        }
        // The loop stops one entry short because it looks ahead, so the last entry and its flag
        // follow here.
        if (poi.size() > 1) newFlags.push_back(poi.back());
        newData.push_back(data[2 * n - 2]);
        newData.push_back(data[2 * n - 1]);
        if (newData.size() != data.size()) {
            data = std::move(newData);
            // Without flags before, newFlags holds only the zeros of inserted points and is
            // dropped.
            if (!poi.empty() && !newFlags.empty()) poi = std::move(newFlags);
        }
    } else if (type == 2 && data.size() > 3) {
        const std::size_t n = data.size() / 3;
        double m = 0, d = 0;
        for (std::size_t i = 0; i < n; ++i) {
            // m becomes the largest magnitude in both columns, d the mean gap between them. With m
            // = 200, a mean gap below 2 counts as coinciding.
            m = std::max({m, std::fabs(double(data[3 * i + 1])), std::fabs(double(data[3 * i + 2]))});
            d += std::fabs(double(data[3 * i + 1]) - data[3 * i + 2]);
        }
        d /= static_cast<double>(n);
        if (m / 100 > d) {
            // The two curves coincide: keep each value on its own side.
            for (std::size_t i = 0; i < n; ++i) {
                // A negative value stays in the first column, any other in the second: (-50, -50)
                // becomes (-50, 0), and (30, 30) becomes (0, 30).
                if (data[3 * i + 1] < 0)
                    data[3 * i + 2] = 0;
                else
                    data[3 * i + 1] = 0;
            }
        }
    }
}

// Drops inner entries that lie close to the line between their neighbours; the first and last
// always stay. Call ComputeRange first, because deviations are measured against maxValue -
// minValue.
void CBaseData::CResult::Simplify() {
    const std::size_t per = static_cast<std::size_t>(ValuesPerEntry());
    if ((type != 0 && type != 2) || data.size() < 3 * per) return;
    const float range = maxValue - minValue;
    auto chord = [&](std::size_t l, std::size_t col) {
        const float x0 = data[(l - 1) * per], x1 = data[(l + 1) * per], x = data[l * per];
        const float v0 = data[(l - 1) * per + col], v1 = data[(l + 1) * per + col];
        // Neighbours at the same position would divide by zero, so the earlier value is taken.
        const float at = x1 == x0 ? v0 : v0 + (v1 - v0) * (x - x0) / (x1 - x0);
        return range != 0 ? (at - data[l * per + col]) / range : 0.0f;
    };
    for (std::size_t l = 1; l + 1 < data.size() / per;) {
        const float span = data[data.size() - per] - data[0];
        const float h = span != 0 ? (data[(l + 1) * per] - data[l * per]) / span : 0.0f;
        bool remove;
        if (type == 0) {
            const float o = chord(l, 1);
            // The allowed deviation is a tenth of the step's share of the length. With positions 0
            // to 4 and a step of 1, h is 0.25 and up to 0.025 of the range may be lost. The first
            // test catches coincident points, where h is 0 and the second cannot hold.
            remove = (std::fabs(h) < 1e-6f && std::fabs(o) < 1e-6f) || std::fabs(o) < std::fabs(h) / 10;
        } else {
            const float o1 = chord(l, 1), o2 = chord(l, 2);
            // Both columns share one position, so both must pass.
            remove = (std::fabs(h) < 1e-6f && std::fabs(o1) < 1e-6f && std::fabs(o2) < 1e-6f) ||
                     (std::fabs(o1) < std::fabs(h) / 10 && std::fabs(o2) < std::fabs(h) / 10);
        }
        if (remove) {
            data.erase(data.begin() + static_cast<std::ptrdiff_t>(l * per),
                       data.begin() + static_cast<std::ptrdiff_t>((l + 1) * per));
            if (l < poi.size()) poi.erase(poi.begin() + static_cast<std::ptrdiff_t>(l));
            if (l > 1) --l;  // the neighbour before is tested again against its new neighbour
        } else {
            ++l;
        }
    }
}

void CBaseData::CResult::UpdateRunningRange(float value) {
    if (value < runningMin) runningMin = value;
    if (value > runningMax) runningMax = value;
}

void CBaseData::CResult::Write(QVDOMHANDLE parent) const {
    const QVDOMHANDLE e = GetOrCreateResultPath(parent, path);
    if (!e) return;
    QVDOM_SetString(e, "unit", unit);
    QVDOM_SetInt(e, "nDigits", nDigits);
    // Set ahead of "data": the reader goes through the attributes in turn and takes values only
    // once a length above zero is known.
    QVDOM_SetInt(e, "dataLength", static_cast<long>(data.size() / static_cast<std::size_t>(ValuesPerEntry())));
    QVDOM_SetBinData(e, "data", static_cast<long>(data.size() * sizeof(float)), data.data(), 1);
    QVDOM_SetInt(e, "type", type);
    QVDOM_SetInt(e, "resType", resType);
}

// Descends one level per backslash, reusing elements that exist: "Lastfall 1\Querkraft" ends at
// "Querkraft" inside "Lastfall 1". The title keeps the text as given, since the element name may
// differ, and the reader rebuilds the path from titles.
QVDOMHANDLE GetOrCreateResultPath(QVDOMHANDLE element, const std::string& path) {
    const std::size_t cut = path.find('\\');
    const std::string head = path.substr(0, cut);
    const std::string name = QVDOM_MakeValidElementName(head);
    QVDOMHANDLE child = QVDOM_FindFirstChild(element, name);
    if (!child) child = QVDOM_AddChildElement(element, name);
    QVDOM_SetString(child, "title", head);
    // A trailing backslash adds no empty level.
    if (cut == std::string::npos || cut + 1 >= path.size()) return child;
    return GetOrCreateResultPath(child, path.substr(cut + 1));
}

