/*
 * Hands a finished report to other programs: a viewer, the desktop's print command, a PDF
 * converter or the Word helper. OpenResultDocument picks the way from the stored settings and
 * passes on to ConvertToPdf or AppendToWordDocument, which can also be called directly. Each way
 * first tries to open the file and tells the user when that fails. Only the PDF conversion waits
 * for its program to end, because it has to judge the result; the others return once the start has
 * been requested.
 */
#include "frame/ResultDocuments.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <vector>

#include "frame/CRegSettings.h"
#include "system/Folders.h"
#include "system/Process.h"
#include "system/UserDialogue.h"
#include "winsys/paths.h"
#include "winsys/shell.h"

namespace {

// A null path is looked up as an empty name, since a std::string must not be built from null.
bool readable(const char* path) {
    std::ifstream in(win::ToNativePath(path ? path : ""), std::ios::binary);
    return static_cast<bool>(in);
}

void openError(const char* path) {
    ScreenDialogue().Tell(std::string("Fehler beim Öffnen der Datei ") + (path ? path : ""));
}

// The program with the path as its one argument; -1 when it could not be
// started (the start has said why).
int startWithFile(const std::string& program, const char* path) {
    // Gives back the process id, which ConvertToPdf needs for waiting.
    return StartProcess(CommandLineOf({program, path ? path : ""}).c_str());
}

void startAndForget(const std::string& program, const char* path) {
    // RunProcess keeps the child to be reaped later.
    RunProcess(CommandLineOf({program, path ? path : ""}).c_str(), SW_SHOWNORMAL);
}

// What tells a file written in this run from the one before it.
struct FileStamp {
    // Several marks are compared because one may stay the same: a file replaced by rename usually
    // has a new inode, one rewritten in place keeps its inode but gets a new time. Two missing
    // files compare equal, as all fields keep their defaults.
    bool exists = false;
    struct timespec modified {};
    ino_t inode = 0;
    off_t size = 0;
    bool operator==(const FileStamp& o) const {
        return exists == o.exists && modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               inode == o.inode && size == o.size;
    }
};

FileStamp stampOf(const std::string& path) {
    FileStamp s;
    struct stat st;
    // On failure the stamp stays at its defaults, with exists false.
    if (::stat(win::ToNativePath(path).c_str(), &st) != 0) return s;
    s.exists = true;
    s.modified = st.st_mtim;
    s.inode = st.st_ino;
    s.size = st.st_size;
    return s;
}

}  // namespace

namespace result_documents {

// Looks beside the host program first, under the name as given and then without ".exe". If neither
// is a regular file there, the bare name goes back and finding it is left to the start.
std::string HelperProgram(const std::string& name) {
    const std::string folder = GetHostExeFolder();
    if (!folder.empty()) {
        std::vector<std::string> names{name};
        // "Zembrop.exe" has 11 characters, so the first 7 remain and "Zembrop" is tried second.
        // The length test keeps a bare ".exe" from becoming an empty name, which would mean the
        // folder itself.
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".exe") == 0) names.push_back(name.substr(0, name.size() - 4));
        for (const std::string& n : names) {
            const std::string p = win::JoinPath(folder, n);
            struct stat st;
            // S_ISREG passes over a folder that happens to have the program's name.
            if (::stat(win::ToNativePath(p).c_str(), &st) == 0 && S_ISREG(st.st_mode)) return p;
        }
    }
    return name;
}

}  // namespace result_documents

void OpenResultDocument(const std::string& path) { OpenResultDocument(path.c_str()); }

void OpenResultDocument(const char* path) {
    if (!readable(path)) {
        openError(path);
        return;
    }
    int format = 0, pdfOpen = 0;
    g_RegSettings.GetRegInt("", "formatOutput", format, 0);
    g_RegSettings.GetRegInt("", "bPDF_Open", pdfOpen, 0);
    // Lower case serves the search only; the file is opened under its original spelling. The cast
    // to unsigned char is needed because tolower is undefined for negative values, which bytes of
    // umlauts can be.
    std::string lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // The whole path is searched, folders included. A match overrides the settings and always
    // leads to the viewer, never to PDF or Word.
    if (lower.find("gesamtdokument") != std::string::npos) format = pdfOpen = 0;
    switch (format) {
        case 0:
            // Without a configured viewer the desktop's program for RTF files
            // opens it; where there is none, the user is told so.
            if (g_RegSettings.Lister.empty()) {
                // ShellExecute reports success by a value above 32.
                if (ShellExecuteA(nullptr, "open", path, nullptr, nullptr, SW_SHOWNORMAL) <= 32)
                    ScreenDialogue().Tell(std::string("Kein Programm öffnet die Datei ") + path +
                                              " (weder die Einstellung \"Lister\" noch xdg-open nennt eines).",
                                          UserDialogue::Tone::Exclamation);
            } else
                startAndForget(g_RegSettings.Lister, path);
            break;
        case 1:
            ConvertToPdf(path, pdfOpen != 0);
            break;
        case 2:
            AppendToWordDocument(path);
            break;
        default:
            break;
    }
}

void PrintDocument(const char* path) {
    if (!readable(path)) {
        ScreenDialogue().Tell(std::string("Datei '") + (path ? path : "") + "' nicht gefunden!");
        return;
    }
    // The result is not looked at; the user hears only of a file that cannot be opened.
    ShellExecuteA(nullptr, "print", path, nullptr, nullptr, SW_HIDE);
}

// Returns without waiting for the helper, so the file must stay in place after the call.
void AppendToWordDocument(const char* path) {
    if (!readable(path)) {
        openError(path);
        return;
    }
    startAndForget(result_documents::HelperProgram("Zembrax.exe"), path);
}

// Blocks until the converter ends, without a time limit. The order matters: the stamp of the PDF
// is taken before the start and again after the end, and only a difference between the two proves
// a new file.
void ConvertToPdf(const char* path, BOOL open) {
    try {
        if (!readable(path)) {
            openError(path);
            return;
        }
        std::string pdf = path;
        // Swaps the last four characters whatever they are: "bericht.rtf" becomes "bericht.pdf".
        // The path must therefore end in a dot and three letters.
        pdf = pdf.size() >= 4 ? pdf.substr(0, pdf.size() - 4) + ".pdf" : ".pdf";
        const FileStamp before = stampOf(pdf);
        const int pid = startWithFile(result_documents::HelperProgram("Zembrop.exe"), path);
        // No message here, as the failed start has already given one.
        if (pid < 0) return;
        int exitCode = 0;
        WaitForProcess(pid, INFINITE, &exitCode);
        const FileStamp after = stampOf(pdf);
        // An old PDF left from an earlier run is no result of this one.
        if (exitCode != 0 || !after.exists || after == before) {
            ScreenDialogue().Tell("Fehler beim Erzeugen der Datei " + pdf);
            return;
        }
        if (open) ShellExecuteA(nullptr, "open", pdf.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    } catch (...) {
        // Nothing of a failed conversion reaches the caller.
    }
}
