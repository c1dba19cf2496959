// Result objects of a module's data object: the result items read from the
// position's "result" element, their ranges and zero crossings, and the
// colour ramp and value ticks of result graphics.
#include "basedata/CBaseData.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr std::size_t kMaxPaddedEntries = 65536;

// Sign test beyond the ±1e-4 band the result reader uses.
bool oppositeSigns(float a, float b) { return (a < -1e-4f && b > 1e-4f) || (a > 1e-4f && b < -1e-4f); }

}  // namespace

void CBaseData::ReadResults(QVDOMHANDLE doc) {
    m_results.clear();
    m_resultMessage.clear();
    const QVDOMHANDLE res = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
    if (!res) return;
    m_resultMessage = QVDOM_GetString(res, "message");
    const int nodes = QVDOM_GetInt32(res, "nNode");
    const int elems = QVDOM_GetInt32(res, "nElem");
    for (QVDOMHANDLE c = QVDOM_GetFirstChild(res); c; c = QVDOM_GetNextChild(c)) ReadResultItem(c, "", nodes, elems);
}

void CBaseData::ReadResultItem(QVDOMHANDLE element, const std::string& parentPath, int nodeCount, int elemCount) {
    // Groups are walked with a list of their own, not by recursion: a
    // document can nest deeper than any stack. Groups deeper than
    // kMaxResultDepth below the result element hold no item the pages show.
    struct Pending {
        QVDOMHANDLE element;
        std::string parentPath;
        int depth;
    };
    std::vector<Pending> todo{{element, parentPath, 1}};
    while (!todo.empty()) {
        Pending p = std::move(todo.back());
        todo.pop_back();
        std::string path;
        if (!readOneResultItem(p.element, p.parentPath, nodeCount, elemCount, path) || p.depth >= kMaxResultDepth)
            continue;
        // Children in document order: the last pushed is read first.
        const std::size_t first = todo.size();
        for (QVDOMHANDLE c = QVDOM_GetFirstChild(p.element); c; c = QVDOM_GetNextChild(c))
            todo.push_back({c, path, p.depth + 1});
        std::reverse(todo.begin() + static_cast<std::ptrdiff_t>(first), todo.end());
    }
}

bool CBaseData::readOneResultItem(QVDOMHANDLE element, const std::string& parentPath, int nodeCount, int elemCount,
                                  std::string& path) {
    (void)elemCount;
    CResult item;
    item.type = QVDOM_GetInt32(element, "type");
    if (item.type == -1) return false;
    if (item.type < 0 || item.type > 3) return false;  // not a layout the reader knows
    const std::size_t perEntry = static_cast<std::size_t>(item.ValuesPerEntry());
    item.defaultValue = QVDOM_GetInt32(element, "default");
    item.nDigits = QVDOM_GetInt32WithDefault(element, "nDigits", 2);

    bool hasTitle = false, hasLength = false, hasValues = false;
    std::size_t entries = 0;
    for (QVDOMHANDLE a = QVDOM_GetFirstAttrHandle(element); a; a = QVDOM_GetNextAttrHandle(a)) {
        const std::string name = QVDOM_GetAttrNameByHandle(a);
        if (name == "title") {
            hasTitle = true;
            item.title = QVDOM_GetStringByHandle(a);
        } else if (name == "unit") {
            item.unit = QVDOM_GetStringByHandle(a);
            if (item.unit == "-") item.unit.clear();
        } else if (name == "bAbsolut") {
            item.bAbsolut = static_cast<int>(QVDOM_GetIntByHandle(a));
        } else if (name == "dataLength") {
            hasLength = true;
            const long n = QVDOM_GetIntByHandle(a);
            // A count beyond what the attributes hold is padded with zeros, up
            // to kMaxPaddedEntries: a count of 10^12 once asked for that much memory.
            const std::size_t held = std::max(
                static_cast<std::size_t>(QVDOM_GetBinDataLength(element, "data")) / sizeof(float) / perEntry,
                static_cast<std::size_t>(QVDOM_GetBinDataLength(element, "poi")) / sizeof(int));
            entries = n > 0 ? std::min(static_cast<std::size_t>(n), std::max(held, kMaxPaddedEntries)) : 0;
            item.bNodeValues = n == nodeCount ? 1 : 0;
            item.data.assign(entries * perEntry, 0.0f);
            if (item.data.empty()) break;
        } else if (name == "data" && entries > 0) {
            // Never more than the entries announced; a shorter attribute fills what it has.
            std::vector<unsigned char> bytes(static_cast<std::size_t>(QVDOM_GetBinDataByHandle(a, nullptr)));
            QVDOM_GetBinDataByHandle(a, bytes.data());
            std::memcpy(item.data.data(), bytes.data(), std::min(bytes.size(), item.data.size() * sizeof(float)));
            hasValues = true;
        } else if (name == "poi" && entries > 0) {
            std::vector<unsigned char> bytes(static_cast<std::size_t>(QVDOM_GetBinDataByHandle(a, nullptr)));
            QVDOM_GetBinDataByHandle(a, bytes.data());
            item.poi.assign(entries, 0);
            std::memcpy(item.poi.data(), bytes.data(), std::min(bytes.size(), entries * sizeof(int)));
            hasValues = true;
        } else if (name == "lkNr") {
            item.lkNr = static_cast<int>(QVDOM_GetIntByHandle(a));
        } else if (name == "resType") {
            item.resType = static_cast<int>(QVDOM_GetIntByHandle(a));
        }
    }
    path = parentPath.empty() ? item.title : parentPath + "\\" + item.title;
    if (hasTitle && hasLength && hasValues) {
        // Infinity or "not a number" in a document is no value: the item is left out.
        if (std::all_of(item.data.begin(), item.data.end(), [](float v) { return std::isfinite(v); })) {
            item.path = path;
            item.ComputeRange();
            if (item.resType == -1) item.InsertZeroCrossings();
            m_results.push_back(std::move(item));
        }
        return false;
    }
    return true;
}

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

int CBaseData::CResult::ValuesPerEntry() const { return type == 0 ? 2 : type == 1 ? 7 : 3; }

void CBaseData::CResult::ComputeRange() {
    const std::size_t per = static_cast<std::size_t>(ValuesPerEntry());
    if (type == 0 || type == 2 || type == 3) {
        minValue = 1e10f;
        maxValue = -1e10f;
        const std::size_t values = type == 0 ? 1 : 2;
        for (std::size_t i = 0; i + per <= data.size(); i += per) {
            for (std::size_t k = 1; k <= values; ++k) {
                const float v = data[i + k];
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
        marks.push_back(minPos);
        marks.push_back(maxPos);
    }
    // The range always includes zero.
    if (std::fabs(maxValue - minValue) < 1e-4f || (minValue < 0 && maxValue < 0) || (minValue > 0 && maxValue > 0)) {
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
            if (i < poi.size()) newFlags.push_back(poi[i]);
            newData.push_back(x);
            newData.push_back(v);
            if (oppositeSigns(v, v1)) {
                newData.push_back(x + (x1 - x) * std::fabs(v) / std::fabs(v1 - v));
                newData.push_back(0.0f);
                newFlags.push_back(0);
            }
        }
        if (poi.size() > 1) newFlags.push_back(poi.back());
        newData.push_back(data[2 * n - 2]);
        newData.push_back(data[2 * n - 1]);
        if (newData.size() != data.size()) {
            data = std::move(newData);
            if (!poi.empty() && !newFlags.empty()) poi = std::move(newFlags);
        }
    } else if (type == 2 && data.size() > 3) {
        const std::size_t n = data.size() / 3;
        double m = 0, d = 0;
        for (std::size_t i = 0; i < n; ++i) {
            m = std::max({m, std::fabs(double(data[3 * i + 1])), std::fabs(double(data[3 * i + 2]))});
            d += std::fabs(double(data[3 * i + 1]) - data[3 * i + 2]);
        }
        d /= static_cast<double>(n);
        if (m / 100 > d) {
            // The two curves coincide: keep each value on its own side.
            for (std::size_t i = 0; i < n; ++i) {
                if (data[3 * i + 1] < 0)
                    data[3 * i + 2] = 0;
                else
                    data[3 * i + 1] = 0;
            }
        }
    }
}

void CBaseData::CResult::Simplify() {
    const std::size_t per = static_cast<std::size_t>(ValuesPerEntry());
    if ((type != 0 && type != 2) || data.size() < 3 * per) return;
    const float range = maxValue - minValue;
    auto chord = [&](std::size_t l, std::size_t col) {
        const float x0 = data[(l - 1) * per], x1 = data[(l + 1) * per], x = data[l * per];
        const float v0 = data[(l - 1) * per + col], v1 = data[(l + 1) * per + col];
        const float at = x1 == x0 ? v0 : v0 + (v1 - v0) * (x - x0) / (x1 - x0);
        return range != 0 ? (at - data[l * per + col]) / range : 0.0f;
    };
    for (std::size_t l = 1; l + 1 < data.size() / per;) {
        const float span = data[data.size() - per] - data[0];
        const float h = span != 0 ? (data[(l + 1) * per] - data[l * per]) / span : 0.0f;
        bool remove;
        if (type == 0) {
            const float o = chord(l, 1);
            remove = (std::fabs(h) < 1e-6f && std::fabs(o) < 1e-6f) || std::fabs(o) < std::fabs(h) / 10;
        } else {
            const float o1 = chord(l, 1), o2 = chord(l, 2);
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
    QVDOM_SetInt(e, "dataLength", static_cast<long>(data.size() / static_cast<std::size_t>(ValuesPerEntry())));
    QVDOM_SetBinData(e, "data", static_cast<long>(data.size() * sizeof(float)), data.data(), 1);
    QVDOM_SetInt(e, "type", type);
    QVDOM_SetInt(e, "resType", resType);
}

QVDOMHANDLE GetOrCreateResultPath(QVDOMHANDLE element, const std::string& path) {
    const std::size_t cut = path.find('\\');
    const std::string head = path.substr(0, cut);
    const std::string name = QVDOM_MakeValidElementName(head);
    QVDOMHANDLE child = QVDOM_FindFirstChild(element, name);
    if (!child) child = QVDOM_AddChildElement(element, name);
    QVDOM_SetString(child, "title", head);
    if (cut == std::string::npos || cut + 1 >= path.size()) return child;
    return GetOrCreateResultPath(child, path.substr(cut + 1));
}

RampColor ColorRamp(double min, double max, int n, double value, BOOL grey) {
    if (n < 2) n = 2;
    value = std::clamp(value, std::min(min, max), std::max(min, max));
    const double step = (max - min) / n;
    int k = step != 0 ? static_cast<int>((value - min) / step + 0.5) : 0;
    k = std::clamp(k, 0, n - 1);
    const int level = static_cast<int>(255.0 / (n - 1) * k);
    if (grey) {
        const int g = 64 + static_cast<int>(170.0 * k / (n - 1));
        return {RGB(g, g, g), level};
    }
    int r, g, b;
    if (level < 64) {
        r = 0, g = 4 * level, b = 255;
    } else if (level < 128) {
        r = 0, g = 255, b = 4 * (128 - level);
    } else if (level < 192) {
        r = 4 * level, g = 255, b = 0;
    } else {
        r = 255, g = 4 * (255 - level), b = 0;
    }
    return {RGB(r % 256, g % 256, b % 256), level};
}

void ComputeValueTicks(double min, double max, int wanted, std::vector<double>& ticks) {
    ticks.clear();
    if (std::fabs(max - min) < 1e-8) {
        ticks.push_back(min);
        return;
    }
    double step = std::pow(10.0, std::trunc(std::log10(max - min)));
    // A wanted count of ticks that no halving can reach must not loop forever.
    for (int i = 0; i < 64 && std::trunc((max - min) / step) < wanted; ++i) step /= 2;
    const long first = static_cast<long>(std::trunc(min / step - 0.5));
    const long last = static_cast<long>(std::trunc(max / step + 0.5));
    for (long i = first; i <= last; ++i) ticks.push_back(static_cast<double>(i) * step);
}
