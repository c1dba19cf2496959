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

// The previews told of a change of the output.
std::vector<ModulePreviewDialog*>& previews() {
    static std::vector<ModulePreviewDialog*> listed;
    return listed;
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

void ListPreview(ModulePreviewDialog* preview, bool listed) {
    auto& all = previews();
    std::erase(all, preview);
    if (preview && listed) all.push_back(preview);
}

void OutputMayHaveChanged(const CBaseData& data) {
    // A copy: a preview told may close another one.
    const std::vector<ModulePreviewDialog*> all = previews();
    for (ModulePreviewDialog* preview : all)
        if (std::find(previews().begin(), previews().end(), preview) != previews().end())
            preview->OutputChanged(data);
}
