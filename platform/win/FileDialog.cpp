#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "win/CComboBox.h"
#include "win/CEdit.h"
#include "win/CFileDialog.h"
#include "win/CListBox.h"
#include "win/msgbox.h"
#include "win/paths.h"

namespace {

bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(win::ToNativePath(path), ec);
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// "*.qvx", "*.*", "*": matches the name without regard to case.
bool Matches(const std::string& name, const std::string& pattern) {
    if (pattern == "*" || pattern == "*.*") return true;
    if (pattern.size() > 1 && pattern[0] == '*') {
        const std::string tail = Lower(pattern.substr(1));
        const std::string n = Lower(name);
        return n.size() >= tail.size() && n.compare(n.size() - tail.size(), tail.size(), tail) == 0;
    }
    return Lower(name) == Lower(pattern);
}

std::size_t LastSeparator(const std::string& path) { return path.find_last_of("\\/"); }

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

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const char* defExt, const char* fileName, DWORD flags,
                         const char* filter, CWnd* parent)
    : CDialog(kTemplate, parent), m_bOpenFileDialog(bOpenFileDialog) {
    RegisterFileDialogTemplate();
    m_ofn.Flags = flags;
    m_ofn.hwndOwner = parent ? parent->m_hWnd : nullptr;
    if (defExt) m_ofn.lpstrDefExt = defExt;
    if (fileName) m_ofn.lpstrFile = fileName;
    // "Description|patterns|...||"
    if (filter) {
        std::vector<std::string> parts;
        std::string part;
        for (const char* p = filter; *p; ++p) {
            if (*p == '|') {
                parts.push_back(part);
                part.clear();
            } else {
                part += *p;
            }
        }
        if (!part.empty()) parts.push_back(part);
        for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
            if (!parts[i].empty()) m_kinds.emplace_back(parts[i], parts[i + 1]);
    }
}

INT_PTR CFileDialog::DoModal() {
    m_folder = m_ofn.lpstrInitialDir;
    if (m_folder.empty()) {
        std::error_code ec;
        m_folder = std::filesystem::current_path(ec).string();
    }
    m_selected = m_ofn.lpstrFile.empty() ? std::string() : win::JoinPath(m_folder, m_ofn.lpstrFile);
    const INT_PTR result = CDialog::DoModal();
    if (result == IDOK) {
        m_ofn.lpstrFile = m_selected;
        // the folder of the choice becomes the current one, unless asked otherwise
        if (!(m_ofn.Flags & OFN_NOCHANGEDIR)) {
            const std::size_t cut = LastSeparator(m_selected);
            std::error_code ec;
            if (cut != std::string::npos)
                std::filesystem::current_path(win::ToNativePath(m_selected.substr(0, cut)), ec);
        }
    }
    return result;
}

BOOL CFileDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(!m_ofn.lpstrTitle.empty() ? m_ofn.lpstrTitle.c_str()
                  : m_bOpenFileDialog      ? "Öffnen"
                                           : "Speichern unter");
    if (auto* kinds = static_cast<CComboBox*>(GetDlgItem(kKindBox))) {
        for (const auto& k : m_kinds) kinds->AddString((k.first + " (" + k.second + ")").c_str());
        const int index = std::clamp(m_ofn.nFilterIndex - 1, 0, std::max(0, int(m_kinds.size()) - 1));
        if (!m_kinds.empty()) kinds->SetCurSel(index);
    }
    FillList();
    if (CWnd* name = GetDlgItem(kNameEdit)) {
        const std::size_t cut = LastSeparator(m_selected);
        name->SetWindowText((cut == std::string::npos ? m_selected : m_selected.substr(cut + 1)).c_str());
    }
    return TRUE;
}

void CFileDialog::FillList() {
    if (CWnd* folder = GetDlgItem(kFolderText)) folder->SetWindowText(m_folder.c_str());
    auto* list = static_cast<CListBox*>(GetDlgItem(kFileList));
    if (!list) return;
    list->ResetContent();
    std::string patterns = "*";
    if (auto* kinds = static_cast<CComboBox*>(GetDlgItem(kKindBox)); kinds && kinds->GetCurSel() >= 0 &&
                                                                     kinds->GetCurSel() < int(m_kinds.size()))
        patterns = m_kinds[kinds->GetCurSel()].second;
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(win::ToNativePath(m_folder), ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        std::size_t from = 0;
        for (;;) {
            const std::size_t to = patterns.find(';', from);
            if (Matches(name, patterns.substr(from, to == std::string::npos ? std::string::npos : to - from))) {
                names.push_back(name);
                break;
            }
            if (to == std::string::npos) break;
            from = to + 1;
        }
    }
    std::sort(names.begin(), names.end());
    for (const std::string& n : names) list->AddString(n.c_str());
}

BOOL CFileDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), code = HIWORD(wParam);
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
        if (m_folder != nameOrPath.substr(0, cut)) ShowFolder(nameOrPath.substr(0, cut));
        name = nameOrPath.substr(cut + 1);
    }
    m_selected = win::JoinPath(m_folder, name);
    if (CWnd* edit = GetDlgItem(kNameEdit)) edit->SetWindowText(name.c_str());
    OnFileNameChange();
}

std::string CFileDialog::SelectedPath() const {
    std::string name;
    if (CWnd* edit = GetDlgItem(kNameEdit)) name = edit->GetWindowText();
    if (name.empty()) return {};
    std::string path = LastSeparator(name) == std::string::npos ? win::JoinPath(m_folder, name) : name;
    const std::size_t cut = LastSeparator(path);
    const std::string file = path.substr(cut == std::string::npos ? 0 : cut + 1);
    if (file.find('.') == std::string::npos && !m_ofn.lpstrDefExt.empty()) {
        std::string ext = m_ofn.lpstrDefExt;
        while (!ext.empty() && (ext[0] == '*' || ext[0] == '.')) ext.erase(0, 1);
        if (!ext.empty()) path += "." + ext;
    }
    return path;
}

void CFileDialog::OnOK() {
    const std::string path = SelectedPath();
    if (path.empty()) return;
    if (m_bOpenFileDialog && (m_ofn.Flags & OFN_FILEMUSTEXIST) && !Exists(path)) {
        ::MessageBox(m_hWnd, path + "\nDie Datei wurde nicht gefunden.", GetWindowText(), MB_OK | MB_ICONWARNING);
        return;
    }
    if (!m_bOpenFileDialog && (m_ofn.Flags & OFN_OVERWRITEPROMPT) && Exists(path) &&
        ::MessageBox(m_hWnd, path + " ist bereits vorhanden.\nMöchten Sie sie ersetzen?", GetWindowText(),
                     MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    m_selected = path;
    if (OnFileNameOK()) return;
    EndDialog(IDOK);
}

BOOL CFileDialog::Choose(const std::string& nameOrPath) {
    SelectFile(nameOrPath);
    OnOK();
    return !ContinueModal();
}

std::string CFileDialog::GetPathName() const { return m_hWnd ? m_selected : m_ofn.lpstrFile; }

std::string CFileDialog::GetFileName() const {
    const std::string path = GetPathName();
    const std::size_t cut = LastSeparator(path);
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string CFileDialog::GetFileExt() const {
    const std::string name = GetFileName();
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string CFileDialog::GetFolderPath() const { return m_folder; }

namespace win::test {

void ScriptFileDialog(std::string path) {
    ScriptModal(std::to_string(CFileDialog::kTemplate),
                [path](CDialog& d) { static_cast<CFileDialog&>(d).Choose(path); });
}

void ScriptFileDialogCancel() {
    ScriptModal(std::to_string(CFileDialog::kTemplate), [](CDialog& d) { d.EndDialog(IDCANCEL); });
}

}  // namespace win::test
