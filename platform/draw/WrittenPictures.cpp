#include "draw/WrittenPictures.h"

#include <deque>
#include <mutex>

namespace draw {

namespace {

// A few report pictures of 800 x 600 pixels take 2 MB each; more than this
// is no calculation's pictures waiting for its report.
constexpr std::size_t kMostKeptBytes = 32u << 20;

struct Kept {
    std::string path;
    FileStamp stamp;
    WrittenPicture picture;
    std::size_t Bytes() const { return picture.pixels.size() * sizeof(std::uint32_t) + picture.bytes.size(); }
};

struct Store {
    std::mutex lock;
    std::deque<Kept> kept;  // oldest first
    std::size_t bytes = 0;
};

Store& TheStore() {
    static Store store;
    return store;
}

}  // namespace

void KeepWrittenPicture(const std::string& nativePath, const FileStamp& stamp, WrittenPicture picture) {
    Store& s = TheStore();
    const std::lock_guard<std::mutex> guard(s.lock);
    // What was kept under the same name, or for a file gone from the inode
    // the new one has, is stale now.
    FileStamp now;
    const bool there = StampOfFile(nativePath, now);
    for (auto it = s.kept.begin(); it != s.kept.end();) {
        if (it->path == nativePath || (it->stamp.device == stamp.device && it->stamp.inode == stamp.inode)) {
            s.bytes -= it->Bytes();
            it = s.kept.erase(it);
        } else {
            ++it;
        }
    }
    // Only a file that still has the name is kept: one written and replaced at once is read.
    if (stamp.inode == 0 || !there || !(now == stamp)) return;
    Kept k{nativePath, stamp, std::move(picture)};
    if (k.Bytes() > kMostKeptBytes) return;
    s.bytes += k.Bytes();
    s.kept.push_back(std::move(k));
    while (s.bytes > kMostKeptBytes) {
        s.bytes -= s.kept.front().Bytes();
        s.kept.pop_front();
    }
}

std::optional<WrittenPicture> TakeWrittenPicture(const std::string& nativePath) {
    FileStamp now;
    if (!StampOfFile(nativePath, now)) return std::nullopt;
    Store& s = TheStore();
    const std::lock_guard<std::mutex> guard(s.lock);
    for (auto it = s.kept.begin(); it != s.kept.end(); ++it) {
        if (!(it->stamp == now)) continue;
        s.bytes -= it->Bytes();
        WrittenPicture picture = std::move(it->picture);
        s.kept.erase(it);
        return picture;
    }
    return std::nullopt;
}

}  // namespace draw
