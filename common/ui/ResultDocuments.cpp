/*
 * Passes finished documents to other programs: the configured viewer, the shell, the PDF converter
 * or the Word program. Opening, printing, converting and appending first test that the file can be
 * read and show a message instead of starting anything when it cannot. OpenResultDocument chooses
 * among the routes from the registry settings. LoadRichTextFile stands apart and puts a file's
 * bytes into a window as its text.
 */
#include "ui/ResultDocuments.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "frame/CRegSettings.h"
#include "system/Process.h"
#include "win/CWnd.h"
#include "win/msgbox.h"
#include "win/paths.h"
#include "win/shell.h"

namespace {

// Tests by actually opening the file. A null path is tried as an empty one, because a std::string
// must not be built from null.
bool readable(const char* path) {
    std::ifstream in(win::ToNativePath(path ? path : ""), std::ios::binary);
    return static_cast<bool>(in);
}

void openError(const char* path) { AfxMessageBox(std::string("Fehler beim Öffnen der Datei ") + (path ? path : ""), MB_OK); }

// The program, a blank and the path in double quotes.
void startWithFile(const std::string& program, const char* path, bool wait) {
    // The quotes keep a program name or path containing blanks together as one argument.
    const std::string command = "\"" + program + "\" \"" + path + "\"";
    if (wait)
        RunProcessAndWait(command.c_str(), SW_SHOWNORMAL);
    else
        RunProcess(command.c_str(), SW_SHOWNORMAL);
}

}  // namespace

void OpenResultDocument(const std::string& path) { OpenResultDocument(path.c_str()); }

void OpenResultDocument(const char* path) {
    if (!readable(path)) {
        openError(path);
        return;
    }
    int format = 0, pdfOpen = 0;
    g_RegSettings.GetRegInt("", "formatOutput", format, 0);
    g_RegSettings.GetRegInt("", "bPDF_Open", pdfOpen, 0);
    std::string lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // The search runs over the whole lower-cased path, so a folder of that name counts as well.
    // Format 0 leads to the viewer branch.
    if (lower.find("gesamtdokument") != std::string::npos) format = pdfOpen = 0;
    switch (format) {
        case 0:
            // Without a configured viewer the shell opens the file with the program associated
            // with its type.
            if (g_RegSettings.Lister.empty())
                ShellExecuteA(nullptr, "open", path, nullptr, nullptr, SW_SHOWNORMAL);
            else
                startWithFile(g_RegSettings.Lister, path, false);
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
        AfxMessageBox(std::string("Datei '") + (path ? path : "") + "' nicht gefunden!", MB_OK);
        return;
    }
    ShellExecuteA(nullptr, "print", path, nullptr, nullptr, SW_HIDE);
}

void AppendToWordDocument(const char* path) {
    if (!readable(path)) {
        openError(path);
        return;
    }
    startWithFile("Zembrax.exe", path, false);
}

void ConvertToPdf(const char* path, BOOL open) {
    if (!readable(path)) {
        openError(path);
        return;
    }
    // Waits for the converter to end, because the PDF is opened right after it.
    startWithFile("Zembrop.exe", path, true);
    if (open) {
        std::string pdf = path;
        // "plan.rtf" gives "plan.pdf"; a path shorter than four characters just gets ".pdf" added.
        pdf = pdf.size() >= 4 ? pdf.substr(0, pdf.size() - 4) + ".pdf" : pdf + ".pdf";
        ShellExecuteA(nullptr, "open", pdf.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    }
}

void LoadRichTextFile(CWnd* viewer, const std::string& path) {
    if (!viewer) return;
    std::ifstream in(win::ToNativePath(path), std::ios::binary);
    std::ostringstream os;
    // A file that cannot be opened leaves os empty, and the viewer's former text is then replaced
    // by an empty one.
    os << in.rdbuf();
    viewer->SetWindowText(os.str());
}
