/*
 * Answers the print dialog without showing one: DoModal takes the next scripted answer, or OK with
 * the default printer when the script is empty, logs the run and, on OK, stores the printer's name
 * and opens a context for it. Script and log are shared by the dialogs through R(), so answers
 * must be queued before DoModal and are used up in order.
 */
#include <deque>

#include "win/CPrintDialog.h"
#include "win/WindowState.h"

namespace {

struct Answer {
    int answer;
    std::string printer;
};

struct Runs {
    std::deque<Answer> script;
    std::vector<win::test::PrintDialogRun> log;
};

Runs& R() {
    static Runs r;
    return r;
}

}  // namespace

IMPLEMENT_DYNAMIC(CPrintDialog, CDialog)

CPrintDialog::CPrintDialog(BOOL printSetupOnly, DWORD flags, CWnd* parent) : CDialog(0, parent) {
    // PD_RETURNDC is added whatever the caller passes, so DoModal and GetDefaults both create a
    // context.
    m_pd.Flags = flags | (printSetupOnly ? PD_PRINTSETUP : 0) | PD_RETURNDC;
    m_pd.hwndOwner = parent ? parent->m_hWnd : nullptr;
}

INT_PTR CPrintDialog::DoModal() {
    Answer a{IDOK, ""};
    bool scripted = false;
    if (!R().script.empty()) {
        a = R().script.front();
        R().script.pop_front();
        scripted = true;
    }
    const draw::Printer* printer = a.printer.empty() ? &draw::DefaultPrinter() : draw::FindPrinter(a.printer);
    // From here on IDOK implies a printer, which the lines below rely on when they read its name.
    if (a.answer == IDOK && !printer) a.answer = IDCANCEL;  // no such printer to choose
    R().log.push_back({a.answer, a.answer == IDOK ? printer->name : std::string(), scripted});
    if (a.answer != IDOK) return IDCANCEL;
    m_printer = printer->name;
    if (m_pd.Flags & PD_RETURNDC) CreatePrinterDC();
    return IDOK;
}

BOOL CPrintDialog::GetDefaults() {
    m_printer = draw::DefaultPrinter().name;
    if (m_pd.Flags & PD_RETURNDC) CreatePrinterDC();
    return TRUE;
}

HDC CPrintDialog::CreatePrinterDC() {
    if (m_printer.empty()) return nullptr;
    m_pd.hDC = ::CreateDC(nullptr, m_printer.c_str(), nullptr, nullptr);
    return m_pd.hDC;
}

CPrintInfo::CPrintInfo() : m_pPD(new CPrintDialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION)) {}
CPrintInfo::~CPrintInfo() { delete m_pPD; }

namespace win::test {
void ScriptPrintDialog(int answer, std::string printer) { R().script.push_back({answer, std::move(printer)}); }
const std::vector<PrintDialogRun>& PrintDialogLog() { return R().log; }
void ResetPrintDialogs() { R() = Runs{}; }
}  // namespace win::test
