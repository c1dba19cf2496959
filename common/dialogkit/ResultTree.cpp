#include "dialogkit/ResultTree.h"

#include <algorithm>
#include <unordered_map>

#include "frame/CProgDB.h"
#include "windowhelpers/ProgramImages.h"
#include "windowhelpers/TreePath.h"
#include "win/CTreeCtrl.h"

namespace {

// A check entry, as against a folder or group above checks.
bool isLeaf(int icon) { return icon == kIconCheck || icon == kIconNotMet || icon == kIconNotMade; }

bool within(const std::string& inner, const std::string& outer) {
    return inner.size() > outer.size() && inner.compare(0, outer.size(), outer) == 0 && inner[outer.size()] == '/';
}

}  // namespace

bool ResultKeysRelated(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    return a == b || within(a, b) || within(b, a);
}

void ResultTree::Clear() {
    m_message.clear();
    m_entries.clear();
}

void ResultTree::AddEntry(ResultEntry entry) {
    if (entry.tip.empty() && !m_entries.empty()) entry.tip = m_entries.back().tip;
    m_entries.push_back(std::move(entry));
}

void ResultTree::MarkVerdict(const std::vector<UnsatisfiedCheck>& stored) {
    // A stored check that no entry is related to tells of a failure the tree
    // cannot place.
    const bool unplaced = std::any_of(stored.begin(), stored.end(), [this](const UnsatisfiedCheck& s) {
        return std::none_of(m_entries.begin(), m_entries.end(),
                            [&s](const ResultEntry& e) { return ResultKeysRelated(e.check, s.node); });
    });
    std::vector<bool> leaves;
    for (ResultEntry& e : m_entries) {
        const bool leaf = isLeaf(e.icon);
        leaves.push_back(leaf);
        if (e.check.empty()) {
            if (leaf) e.icon = kIconNotMade;
            continue;
        }
        bool notMet = false;
        bool notMade = !e.made;
        for (const UnsatisfiedCheck& s : stored) {
            if (!ResultKeysRelated(e.check, s.node)) continue;
            (s.notMade ? notMade : notMet) = true;
        }
        if (notMet)
            e.icon = kIconNotMet;
        else if (notMade || (leaf && unplaced))
            e.icon = kIconNotMade;
        else if (leaf)
            e.icon = kIconCheck;
    }
    // A folder shows the worst mark below it, however deep and whatever its
    // own key: a collapsed tree never looks clean over a check that fails.
    // Each marked entry marks the folders on its path, not met before not
    // made.
    std::unordered_map<std::string, std::vector<std::size_t>> folders;
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (!leaves[i]) folders[m_entries[i].path].push_back(i);
    for (const int mark : {kIconNotMade, kIconNotMet}) {
        for (const ResultEntry& e : m_entries) {
            if (e.icon != mark) continue;
            for (std::size_t cut = e.path.rfind('\\'); cut != std::string::npos && cut > 0;
                 cut = e.path.rfind('\\', cut - 1)) {
                const auto found = folders.find(e.path.substr(0, cut));
                if (found == folders.end()) continue;
                for (const std::size_t f : found->second)
                    if (m_entries[f].icon != kIconNotMet) m_entries[f].icon = mark;
            }
        }
    }
}

void FillResultTreeControl(CTreeCtrl& tree, const ResultTree& results, bool expandTopLevel) {
    tree.DeleteAllItems();
    HTREEITEM first = nullptr;
    for (const ResultEntry& entry : results.m_entries) {
        HTREEITEM item = nullptr;
        TreeFindOrInsertPath(item, entry.path, &tree, TVI_LAST, FALSE);
        if (!item) continue;
        // A folder item made for the checks below it takes its own entry's
        // code, icon and style when that entry comes later.
        tree.SetItemData(item, static_cast<DWORD_PTR>(static_cast<std::uint32_t>(entry.id)));
        const int image = g_ProgDB.GetIconIndex(entry.icon);
        tree.SetItemImage(item, image, image);
        if (entry.path.find('\\') == std::string::npos) {
            TVITEM bold;
            bold.mask = TVIF_STATE;
            bold.hItem = item;
            bold.state = bold.stateMask = TVIS_BOLD;
            tree.SetItem(&bold);
            tree.EnsureVisible(item);
            if (expandTopLevel) tree.Expand(item, TVE_EXPAND);
        }
        if (entry.expanded) tree.EnsureVisible(item);
        if (!first) first = item;
    }
    tree.SelectItem(first);
}
