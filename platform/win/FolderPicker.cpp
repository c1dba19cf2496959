// The shell's folder picker, a window the callback talks to.
#include "win/FolderPicker.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "win/CWnd.h"
#include "winsys/paths.h"

namespace {

// Shared by all pickers: the answers still waiting and the finished runs.
struct PickerState {
    std::deque<std::optional<std::string>> choices;
    std::vector<win::test::FolderBrowseRun> log;
};

PickerState& state() {
    static PickerState s;
    return s;
}

// The open picker: a window that takes the messages the callback sends it.
class CFolderDialog : public CWnd {
public:
    // Keeps a reference, so the run must outlive the window.
    explicit CFolderDialog(win::test::FolderBrowseRun& run) : m_run(run) {}

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
            case BFFM_SETSTATUSTEXTA:
                // Copies the text and logs lParam as 0, so the log keeps no pointer into the
                // callback's memory.
                m_run.messages.push_back({message, wParam, 0, lParam ? reinterpret_cast<const char*>(lParam) : ""});
                return 0;
            case BFFM_ENABLEOK:
                m_run.messages.push_back({message, wParam, lParam, ""});
                return 0;
            case BFFM_SETSELECTIONA: {
                std::string path;
                // A nonzero wParam means that lParam is a string, zero that it is an item list. A
                // null lParam gives an empty path either way.
                if (wParam)
                    path = lParam ? reinterpret_cast<const char*>(lParam) : "";
                else if (lParam)
                    path = reinterpret_cast<const ITEMIDLIST*>(lParam)->path;
                m_run.messages.push_back({message, wParam, 0, path});
                return 0;
            }
            default:
                return CWnd::WindowProc(message, wParam, lParam);
        }
    }

private:
    win::test::FolderBrowseRun& m_run;
};

}  // namespace

LPITEMIDLIST SHBrowseForFolderA(BROWSEINFOA* bi) {
    if (!bi) return nullptr;
    PickerState& s = state();
    win::test::FolderBrowseRun run;
    run.owner = bi->hwndOwner;
    run.root = bi->pidlRoot ? bi->pidlRoot->path : std::string();
    run.title = bi->lpszTitle ? bi->lpszTitle : "";
    run.flags = bi->ulFlags;

    CFolderDialog dialog(run);
    dialog.CreateWnd(nullptr, 0, CRect(), run.title, WS_POPUP | WS_VISIBLE);
    // Called before the choice is taken, so what the callback sends at start-up is logged even for
    // a cancelled run.
    if (bi->lpfn) bi->lpfn(dialog.m_hWnd, BFFM_INITIALIZED, 0, bi->lParam);

    std::optional<std::string> choice;
    if (!s.choices.empty()) {
        choice = s.choices.front();
        s.choices.pop_front();
        run.scripted = true;
    }
    LPITEMIDLIST item = nullptr;
    if (choice) {
        // The caller owns this item. An empty choice stays an empty path and isn't converted.
        item = new ITEMIDLIST{choice->empty() ? std::string() : win::ToNativePath(*choice)};
        if (bi->lpfn) bi->lpfn(dialog.m_hWnd, BFFM_SELCHANGED, reinterpret_cast<LPARAM>(item), bi->lParam);
        if (bi->pszDisplayName) {
            // "/data/maps" shows as "maps". A path that ends in its last slash, such as "/", is
            // shown whole, because the part after it would be empty.
            const std::string& p = item->path;
            const auto cut = p.find_last_of('/');
            *bi->pszDisplayName = p.empty() ? std::string("This PC")
                                            : cut == std::string::npos || cut + 1 == p.size() ? p : p.substr(cut + 1);
        }
    }
    run.choice = item ? std::optional<std::string>(item->path) : std::nullopt;
    // Destroyed before the run is moved into the log, because the window writes its messages to
    // that run.
    dialog.DestroyWindow();
    s.log.push_back(std::move(run));
    return item;
}

namespace win::test {

void ScriptFolderChoice(std::optional<std::string> path) { state().choices.push_back(std::move(path)); }

const std::vector<FolderBrowseRun>& FolderBrowseLog() { return state().log; }

void ResetFolderBrowser() {
    state().choices.clear();
    state().log.clear();
}

}  // namespace win::test
