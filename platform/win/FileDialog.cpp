/*
 * Runs an open or save file dialog in one of two modes. Without a window, DoModal takes the next
 * scripted answer from a shared queue, asks about overwriting and offers the path to the file name
 * hooks. With a window, it shows a real dialog, and a scripted answer goes through the same
 * SelectFile and OnOK steps as a user's choice. Both modes append to one shared log. Afterwards
 * m_path is the accepted path, or again the proposed one. An answer must be queued before the
 * DoModal call that is to use it.
 */
#include <algorithm>
#include <cctype>
#include <deque>
#include <filesystem>
#include <system_error>

#include "win/CComboBox.h"
#include "win/CFileDialog.h"
#include "win/CListBox.h"
#include "win/msgbox.h"
#include "winsys/paths.h"

namespace {

// Shared by all dialogs of the process: the answers still waiting, where nullopt means Cancel, and
// the finished runs in order.
struct Runs {
    std::deque<std::optional<std::string>> script;
    std::vector<win::test::FileDialogRun> log;
};

Runs& R() {
    static Runs r;
    return r;
}

// Must fit in 16 bits, because OnCommand reads it back with LOWORD.
constexpr UINT kApplyScript = 0x7F01;  // posted to a windowed dialog that has a scripted answer

// The part after the last separator.
std::string NameOf(const std::string& path) {
    // Stays npos if there is no separator, and then the whole string is the name. A path that ends
    // in a separator gives an empty name.
    std::size_t cut = std::string::npos;
    for (std::size_t i = 0; i < path.size(); ++i)
        if (win::IsPathSeparator(path[i])) cut = i;
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::size_t LastSeparator(const std::string& path) { return path.find_last_of("\\/"); }

bool IsFile(const std::string& path) {
    // With the error_code overload a missing or unreadable path counts as no file instead of
    // throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(win::ToNativePath(path), ec);
}

std::string Lower(std::string s) {
    // The cast matters: tolower is undefined for negative char values, which bytes of non-ASCII
    // letters can have.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// "*.qvx", "*.*", "*": the name without regard to case.
bool Matches(const std::string& name, const std::string& pattern) {
    // "*.*" also accepts names without a dot, which the tail comparison below would refuse.
    if (pattern == "*" || pattern == "*.*") return true;
    if (pattern.size() > 1 && pattern[0] == '*') {
        const std::string tail = Lower(pattern.substr(1)), n = Lower(name);
        // "*.QVX" becomes the tail ".qvx"; for "plan.qvx" the last 4 of 8 characters are compared.
        // The size test comes first so that the subtraction can't wrap around.
        return n.size() >= tail.size() && n.compare(n.size() - tail.size(), tail.size(), tail) == 0;
    }
    return Lower(name) == Lower(pattern);
}

void RegisterFileDialogTemplate() {
    static bool done = false;
    if (done) return;
    done = true;
    win::DialogTemplate t;
    t.caption = "Öffnen";
    t.cx = 280;
    t.cy = 170;
    t.items.push_back(win::LText("", CFileDialog::kFolderText, 7, 7, 266, 10));
    t.items.push_back(win::ListBox(CFileDialog::kFileList, 7, 20, 266, 95));
    t.items.push_back(win::LText("Dateiname:", IDC_STATIC, 7, 122, 50, 10));
    t.items.push_back(win::EditText(CFileDialog::kNameEdit, 60, 120, 155, 13));
    t.items.push_back(win::LText("Dateityp:", IDC_STATIC, 7, 140, 50, 10));
    t.items.push_back(win::ComboBox(CFileDialog::kKindBox, 60, 138, 155, 60));
    t.items.push_back(win::DefPushButton("OK", IDOK, 223, 119, 50, 14));
    t.items.push_back(win::PushButton("Abbrechen", IDCANCEL, 223, 137, 50, 14));
    win::RegisterDialogTemplate(nullptr, CFileDialog::kTemplate, t);
}

}  // namespace

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExtension, const char* fileName, DWORD flags,
                         const char* filter, CWnd* parent)
    : CDialog(kTemplate, parent), m_open(openFileDialog), m_path(fileName ? fileName : "") {
    m_ofn.hwndOwner = parent ? parent->m_hWnd : nullptr;
    m_ofn.lpstrFilter = filter ? filter : "";
    m_ofn.lpstrDefExt = defaultExtension ? defaultExtension : "";
    m_ofn.Flags = flags | OFN_EXPLORER;
    // "Description|patterns|...||"
    std::vector<std::string> parts;
    // "Text|*.txt||" splits into "Text", "*.txt" and an empty part, which gives one kind.
    std::string part;
    for (char c : m_ofn.lpstrFilter) {
        if (c == '|') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    // Keeps the last pattern of a filter that has no closing bar.
    if (!part.empty()) parts.push_back(part);
    // Testing i + 1 drops an unpaired last part and also holds for an empty list, where size() - 1
    // would wrap around.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        if (!parts[i].empty()) m_kinds.emplace_back(parts[i], parts[i + 1]);
}

BOOL CFileDialog::MayOverwrite(const std::string& path) {
    // Only saving over an existing file with OFN_OVERWRITEPROMPT set asks the user; every other
    // case passes without a question.
    if (m_open || !(m_ofn.Flags & OFN_OVERWRITEPROMPT) || !IsFile(path)) return TRUE;
    // The windowless mode has no window of its own, so the message box then belongs to the
    // dialog's owner.
    const HWND owner = m_hWnd ? m_hWnd : m_ofn.hwndOwner;
    return ::MessageBox(owner, path + " ist bereits vorhanden.\nMöchten Sie sie ersetzen?",
                        m_ofn.lpstrTitle.empty() ? "Speichern unter" : m_ofn.lpstrTitle, MB_YESNO | MB_ICONWARNING) ==
           IDYES;
}

INT_PTR CFileDialog::DoModal() {
    win::test::FileDialogRun run;
    run.open = m_open != FALSE;
    run.owner = m_ofn.hwndOwner;
    run.defaultExtension = m_ofn.lpstrDefExt;
    // Taken before anything is chosen, so the log shows the proposed name and not the result.
    run.fileName = m_path;
    run.filter = m_ofn.lpstrFilter;
    run.initialDir = m_ofn.lpstrInitialDir;
    run.flags = m_ofn.Flags;
    std::optional<std::string> choice;
    if (!R().script.empty()) {
        choice = R().script.front();
        // Taken off the queue before any hook runs, so a dialog opened from a hook gets the next
        // answer, not this one again.
        R().script.pop_front();
        run.scripted = true;
    }
    // An empty choice chooses nothing.
    if (choice && choice->empty()) choice.reset();

    if (m_windowed) {
        const std::string proposed = m_path;
        m_scripted.reset();
        // An optional within an optional: the outer one says that an answer was scripted, the
        // inner one is empty for Cancel. With the outer one empty the dialog waits for the user.
        if (run.scripted) m_scripted = choice;
        m_folder = m_ofn.lpstrInitialDir;
        if (m_folder.empty()) {
            // If the current directory can't be read, the folder stays empty and nothing is
            // thrown.
            std::error_code ec;
            m_folder = std::filesystem::current_path(ec).string();
        }
        RegisterFileDialogTemplate();
        const INT_PTR result = CDialog::DoModal();
        // OnOK has already stored the accepted path. On Cancel the proposal must be put back,
        // because merely selecting a file in the list changes m_path.
        if (result == IDOK) run.choice = m_path;
        else m_path = proposed;
        R().log.push_back(run);
        return result == IDOK ? IDOK : IDCANCEL;
    }

    // Asked before m_path changes, so a refusal leaves the proposal in place and calls no hook.
    if (choice && !MayOverwrite(*choice)) choice.reset();
    if (choice) {
        const std::string proposed = m_path;
        // Set before the hooks, so that an override can read the candidate through GetFileName and
        // its relatives. A nonzero OnFileNameOK refuses it, and the proposal returns.
        m_path = *choice;
        OnFileNameChange();
        if (OnFileNameOK()) {
            m_path = proposed;
            choice.reset();
        }
    }
    run.choice = choice;
    R().log.push_back(run);
    return choice ? IDOK : IDCANCEL;
}

std::string CFileDialog::GetFileName() const { return NameOf(m_path); }

std::string CFileDialog::GetFileExt() const {
    const std::string name = GetFileName();
    // Searches the name and not the path, so a dot in a folder name doesn't count. "a.tar.gz"
    // gives "gz".
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string CFileDialog::GetFileTitle() const {
    const std::string name = GetFileName();
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// --- the window --------------------------------------------------------------------------------------------

BOOL CFileDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(!m_ofn.lpstrTitle.empty() ? m_ofn.lpstrTitle.c_str() : m_open ? "Öffnen" : "Speichern unter");
    if (auto* kinds = static_cast<CComboBox*>(GetDlgItem(kKindBox))) {
        for (const auto& k : m_kinds) kinds->AddString((k.first + " (" + k.second + ")").c_str());
        // Selected before FillList, which reads the selection to find its patterns.
        if (!m_kinds.empty()) kinds->SetCurSel(0);
    }
    FillList();
    if (CWnd* name = GetDlgItem(kNameEdit)) name->SetWindowText(NameOf(m_path).c_str());
    // Posted and not applied here, so that initialisation finishes before the answer can end the
    // dialog.
    if (m_scripted) PostMessage(WM_COMMAND, kApplyScript, 0);
    return TRUE;
}

void CFileDialog::FillList() {
    if (CWnd* folder = GetDlgItem(kFolderText)) folder->SetWindowText(m_folder.c_str());
    auto* list = static_cast<CListBox*>(GetDlgItem(kFileList));
    if (!list) return;
    list->ResetContent();
    std::string patterns = "*";
    auto* kinds = static_cast<CComboBox*>(GetDlgItem(kKindBox));
    // The selected row serves as index into m_kinds, so the box must keep the order in which
    // OnInitDialog added the kinds.
    if (kinds && kinds->GetCurSel() >= 0 && kinds->GetCurSel() < static_cast<int>(m_kinds.size()))
        patterns = m_kinds[kinds->GetCurSel()].second;
    std::vector<std::string> names;
    std::error_code ec;
    // Errors go to ec: a folder that can't be read leaves the list empty, and a failure on the way
    // ends the listing.
    for (auto it = std::filesystem::directory_iterator(win::ToNativePath(m_folder), ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        // Tries the patterns between semicolons in turn: in "*.txt;*.log" the first ends at 5 and
        // the next starts at 6. Stopping at the first match lists a name only once.
        for (std::size_t from = 0;;) {
            const std::size_t to = patterns.find(';', from);
            if (Matches(name, patterns.substr(from, to == std::string::npos ? std::string::npos : to - from))) {
                names.push_back(name);
                break;
            }
            if (to == std::string::npos) break;
            from = to + 1;
        }
    }
    // Directory iteration has no fixed order. The sort compares bytes, so "B" comes before "a".
    std::sort(names.begin(), names.end());
    for (const std::string& n : names) list->AddString(n.c_str());
}

BOOL CFileDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), code = HIWORD(wParam);
    if (id == kApplyScript && m_scripted) {
        const std::optional<std::string> answer = *m_scripted;
        // Cleared before Choose, whose message boxes and hooks could let further messages in; the
        // answer is applied at most once.
        m_scripted.reset();
        if (answer) Choose(*answer);
        if (ContinueModal()) EndDialog(IDCANCEL);  // a refused answer leaves nothing chosen
        return TRUE;
    }
    if (id == kFileList && code == LBN_SELCHANGE) {
        auto* list = static_cast<CListBox*>(GetDlgItem(kFileList));
        if (list && list->GetCurSel() >= 0) SelectFile(list->GetText(list->GetCurSel()));
        return TRUE;
    }
    if (id == kKindBox && code == CBN_SELCHANGE) {
        FillList();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CFileDialog::ShowFolder(const std::string& folder) {
    m_folder = folder;
    FillList();
}

void CFileDialog::SelectFile(const std::string& nameOrPath) {
    const std::size_t cut = LastSeparator(nameOrPath);
    std::string name = nameOrPath;
    if (cut != std::string::npos) {
        // The list is refilled only when the folder changes. "docs/a.txt" gives folder "docs" and
        // name "a.txt".
        if (m_folder != nameOrPath.substr(0, cut)) ShowFolder(nameOrPath.substr(0, cut));
        name = nameOrPath.substr(cut + 1);
    }
    // Must precede OnFileNameChange, so that the hook sees the new selection.
    m_path = win::JoinPath(m_folder, name);
    if (CWnd* edit = GetDlgItem(kNameEdit)) edit->SetWindowText(name.c_str());
    OnFileNameChange();
}

std::string CFileDialog::TypedPath() const {
    std::string name;
    if (CWnd* edit = GetDlgItem(kNameEdit)) name = edit->GetWindowText();
    if (name.empty()) return {};
    std::string path = LastSeparator(name) == std::string::npos ? win::JoinPath(m_folder, name) : name;
    // The default extension goes only to names without a dot: "plan" with "*.qvx" loses the
    // leading "*." and becomes "plan.qvx", while "plan.old" stays.
    if (NameOf(path).find('.') == std::string::npos) {
        std::string ext = m_ofn.lpstrDefExt;
        while (!ext.empty() && (ext[0] == '*' || ext[0] == '.')) ext.erase(0, 1);
        if (!ext.empty()) path += "." + ext;
    }
    return path;
}

void CFileDialog::OnOK() {
    if (!m_hWnd) return;
    const std::string path = TypedPath();
    // Each early return in this method leaves the dialog open for another try.
    if (path.empty()) return;
    if (m_open && (m_ofn.Flags & OFN_FILEMUSTEXIST) && !IsFile(path)) {
        ::MessageBox(m_hWnd, path + "\nDie Datei wurde nicht gefunden.", GetWindowText(), MB_OK | MB_ICONWARNING);
        return;
    }
    if (!MayOverwrite(path)) return;
    // Stored before OnFileNameOK so that an override can inspect it. A nonzero result keeps the
    // dialog open.
    m_path = path;
    if (OnFileNameOK()) return;
    EndDialog(IDOK);
}

BOOL CFileDialog::Choose(const std::string& nameOrPath) {
    SelectFile(nameOrPath);
    OnOK();
    // TRUE when OnOK accepted the file and ended the dialog.
    return !ContinueModal();
}

namespace win::test {
void ScriptFileChoice(std::optional<std::string> path) { R().script.push_back(std::move(path)); }
const std::vector<FileDialogRun>& FileDialogLog() { return R().log; }
// Drops queued answers as well as the log. A reference from FileDialogLog stays valid and then
// shows an empty log.
void ResetFileDialogs() { R() = Runs{}; }
}  // namespace win::test
