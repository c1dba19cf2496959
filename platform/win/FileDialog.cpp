#include <deque>

#include "win/CFileDialog.h"
#include "win/paths.h"

namespace {

struct Runs {
    std::deque<std::optional<std::string>> script;
    std::vector<win::test::FileDialogRun> log;
};

Runs& R() {
    static Runs r;
    return r;
}

// The part after the last separator.
std::string NameOf(const std::string& path) {
    std::size_t cut = std::string::npos;
    for (std::size_t i = 0; i < path.size(); ++i)
        if (win::IsPathSeparator(path[i])) cut = i;
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

}  // namespace

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExtension, const char* fileName, DWORD flags,
                         const char* filter, CWnd* parent)
    : CDialog(0, parent), m_open(openFileDialog), m_path(fileName ? fileName : "") {
    m_ofn.hwndOwner = parent ? parent->m_hWnd : nullptr;
    m_ofn.lpstrFilter = filter ? filter : "";
    m_ofn.lpstrDefExt = defaultExtension ? defaultExtension : "";
    m_ofn.Flags = flags | OFN_EXPLORER;
}

INT_PTR CFileDialog::DoModal() {
    win::test::FileDialogRun run;
    run.open = m_open != FALSE;
    run.owner = m_ofn.hwndOwner;
    run.defaultExtension = m_ofn.lpstrDefExt;
    run.fileName = m_path;
    run.filter = m_ofn.lpstrFilter;
    run.initialDir = m_ofn.lpstrInitialDir;
    run.flags = m_ofn.Flags;
    if (!R().script.empty()) {
        run.choice = R().script.front();
        R().script.pop_front();
        run.scripted = true;
    }
    // An empty choice chooses nothing.
    if (run.choice && run.choice->empty()) run.choice.reset();
    R().log.push_back(run);
    if (!run.choice) return IDCANCEL;
    m_path = *run.choice;
    return IDOK;
}

std::string CFileDialog::GetFileName() const { return NameOf(m_path); }

std::string CFileDialog::GetFileExt() const {
    const std::string name = GetFileName();
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string CFileDialog::GetFileTitle() const {
    const std::string name = GetFileName();
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

namespace win::test {
void ScriptFileChoice(std::optional<std::string> path) { R().script.push_back(std::move(path)); }
const std::vector<FileDialogRun>& FileDialogLog() { return R().log; }
void ResetFileDialogs() { R() = Runs{}; }
}  // namespace win::test
