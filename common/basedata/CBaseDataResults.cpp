// Result objects of a module's data object: the result items read from the
// position's "result" element, and the colour ramp and value ticks of result
// graphics. The items themselves are CBaseDataResultItem.cpp's.
#include "basedata/CBaseData.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr std::size_t kMaxPaddedEntries = 65536;

}  // namespace

void CBaseData::ReadResults(QVDOMHANDLE doc) {
    ++m_outputChanges;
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
