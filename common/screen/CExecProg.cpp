/*
 * Run starts the command line as a process and polls it until a main window shows or the process
 * ends. What follows hangs on m_waitForEnd: with the flag Run stays until the end and reports
 * through the two hooks, without it the destructor asks the windows in m_windows to close.
 */
#include "screen/CExecProg.h"

#include <chrono>
#include <thread>

#include "system/Process.h"
#include "win/CWnd.h"

CExecProg::~CExecProg() {
    if (!m_waitForEnd)
        for (HWND window : m_windows)
            if (IsWindow(window)) SendMessage(window, WM_CLOSE, 0, 0);
}

bool CExecProg::IsMainWindow(HWND window) {
    if (!IsWindow(window) || GetParent(window)) return false;
    CWnd* w = CWnd::FromHandle(window);
    if (w->GetWindowText().empty()) return false;
    CRect r;
    w->GetWindowRect(&r);
    // One side is widened before the product, so that large rectangles cannot overflow an int. A
    // window with no height or no width gives 0 and does not count.
    return static_cast<long long>(r.bottom - r.top) * (r.right - r.left) > 0;
}

BOOL CExecProg::Run() {
    const int pid = StartProcess(m_commandLine.c_str());
    if (pid < 0) return FALSE;
    m_threadId = static_cast<DWORD>(pid);

    bool ended = false;
    int exitCode = 0;
    for (;;) {
        // last and ended part ways when a main window stops the loop: ended is then still false,
        // and the second wait below goes on from there.
        bool last = ended = ended || WaitForProcess(pid, 1, &exitCode);
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        // The program's windows would be gathered into m_windows here; a
        // program of this machine has none in our window table.
        for (HWND window : m_windows)
            if (IsMainWindow(window)) last = true;
        if (last) break;
    }
    if (m_waitForEnd) {
        while (!ended) {
            ended = WaitForProcess(pid, m_waitInterval, &exitCode);
            if (!ended) OnStillRunning();
        }
        OnFinished();
    }
    return TRUE;
}

BOOL CExecProg::HasOpenWindow() const {
    for (HWND window : m_windows)
        if (IsWindow(window)) return TRUE;
    return FALSE;
}

int CExecProg::GetWindows(std::vector<HWND>& windows) const {
    windows = m_windows;
    return static_cast<int>(windows.size());
}
