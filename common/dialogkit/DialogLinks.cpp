#include "dialogkit/DialogLinks.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The dialogs of this library's module that show a document, the latest last.
std::vector<std::pair<ModuleMainDialog*, std::int64_t>>& showing() {
    static std::vector<std::pair<ModuleMainDialog*, std::int64_t>> dialogs;
    return dialogs;
}

}  // namespace

void ShowsDocument(ModuleMainDialog* dialog, std::int64_t doc) {
    auto& dialogs = showing();
    std::erase_if(dialogs, [dialog](const auto& d) { return d.first == dialog; });
    if (dialog && doc) dialogs.emplace_back(dialog, doc);
}

ModuleMainDialog* MainDialogShowing(std::int64_t doc) {
    if (!doc) return nullptr;
    const auto& dialogs = showing();
    const auto it = std::find_if(dialogs.rbegin(), dialogs.rend(), [doc](const auto& d) { return d.second == doc; });
    return it == dialogs.rend() ? nullptr : it->first;
}
