#include "winsys/notice.h"

namespace win {

namespace {

NoticeShower& shower() {
    static NoticeShower s = nullptr;
    return s;
}

}  // namespace

void ShowNotice(std::string_view text, std::string_view caption, UINT type) {
    if (shower()) shower()(text, caption, type);
}

void SetNoticeShower(NoticeShower s) { shower() = s; }

}  // namespace win
