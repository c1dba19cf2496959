#include "winsys/notice.h"

#include <cstdio>
#include <string>

namespace win {

namespace {

NoticeShower& shower() {
    static NoticeShower s = nullptr;
    return s;
}

}  // namespace

void ShowNotice(std::string_view text, std::string_view caption, UINT type) {
    if (shower()) {
        shower()(text, caption, type);
        return;
    }
    // No window layer: the error stream is where a person can still read it.
    const std::string line = caption.empty() ? std::string(text) : std::string(caption) + ": " + std::string(text);
    std::fprintf(stderr, "%s\n", line.c_str());
}

void SetNoticeShower(NoticeShower s) { shower() = s; }

}  // namespace win
