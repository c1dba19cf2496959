#include "richedit/RichEditPictures.h"

#include <cctype>
#include <list>
#include <memory>
#include <utility>
#include <vector>

#include "draw/EmfReader.h"

namespace richedit {
namespace {

struct PictData {
    std::string kind;  // "emfblip", "pngblip", "dibitmap"
    std::vector<unsigned char> bytes;
};

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The blip kind and the hex data of the first \pict group: control words
// name the kind, nested groups ("{\*\blipuid ...}") are skipped, the hex
// digits up to the group's end are the data.
bool ReadPict(const std::string& group, PictData& out) {
    const std::size_t pict = group.find("\\pict");
    if (pict == std::string::npos) return false;
    std::size_t i = pict + 5;
    int nested = 0;
    int high = -1;
    for (; i < group.size(); ++i) {
        const char c = group[i];
        if (c == '{') {
            ++nested;
        } else if (c == '}') {
            if (nested == 0) break;
            --nested;
        } else if (nested > 0) {
            continue;
        } else if (c == '\\') {
            std::size_t j = i + 1;
            while (j < group.size() && std::isalpha(static_cast<unsigned char>(group[j]))) ++j;
            const std::string word = group.substr(i + 1, j - i - 1);
            if (word == "emfblip" || word == "pngblip" || word == "dibitmap" || word == "jpegblip" ||
                word == "wmetafile")
                out.kind = word;
            if (group[j] == '-') ++j;
            while (j < group.size() && std::isdigit(static_cast<unsigned char>(group[j]))) ++j;
            if (j < group.size() && group[j] == ' ') ++j;
            if (word == "bin") return false;  // binary data: not written by this system
            i = j - 1;
        } else if (const int v = HexValue(c); v >= 0) {
            if (high < 0) {
                high = v;
            } else {
                out.bytes.push_back(static_cast<unsigned char>(high * 16 + v));
                high = -1;
            }
        }
    }
    return !out.kind.empty() && !out.bytes.empty();
}

// A metafile's drawing moved so that its bounds start at the origin, sized to them.
bool FromMetafile(const std::vector<unsigned char>& bytes, draw::Recording& out) {
    draw::EmfPicture emf = draw::ReadEmf(bytes);
    if (!emf.ok) return false;
    const RECT b = emf.bounds;
    const int width = b.right - b.left + 1, height = b.bottom - b.top + 1;
    if (width <= 0 || height <= 0) return false;
    draw::Placement shift;
    shift.dx = -b.left;
    shift.dy = -b.top;
    out.Clear();
    out.SetSize(width, height);
    for (const draw::Primitive& p : emf.picture.Items()) out.Draw(draw::Placed(p, shift));
    return true;
}

std::unique_ptr<draw::Recording> Decode(const std::string& group) {
    PictData data;
    if (!ReadPict(group, data)) return nullptr;
    auto picture = std::make_unique<draw::Recording>();
    const bool drawn = data.kind == "emfblip"    ? FromMetafile(data.bytes, *picture)
                       : data.kind == "pngblip"  ? draw::ReadPngPixels(data.bytes, *picture)
                       : data.kind == "dibitmap" ? draw::ReadDibPixels(data.bytes, *picture)
                                                 : false;
    return drawn ? std::move(picture) : nullptr;
}

// The pictures decoded last, newest first: a report's pages are painted
// again on every scroll step.
constexpr std::size_t kKept = 24;
std::list<std::pair<std::string, std::unique_ptr<draw::Recording>>>& Kept() {
    static std::list<std::pair<std::string, std::unique_ptr<draw::Recording>>> kept;
    return kept;
}

}  // namespace

const draw::Recording* PictureOfGroup(const std::string& group) {
    auto& kept = Kept();
    for (auto it = kept.begin(); it != kept.end(); ++it)
        if (it->first == group) {
            kept.splice(kept.begin(), kept, it);
            return kept.front().second.get();
        }
    kept.emplace_front(group, Decode(group));
    if (kept.size() > kKept) kept.pop_back();
    return kept.front().second.get();
}

}  // namespace richedit
