#pragma once
// Starts a helper program and waits until it shows its main window (a
// titled top-level window with an area), or until it ends; optionally then
// also until it ends, with a hook per wait interval.
//
// The programs started here own no window of this process's window table, so
// no main window ever appears: the first wait always lasts until the program
// ends, and with the wait-for-end flag the second wait is over at once.
#include <string>
#include <vector>

#include "winsys/windef.h"

class CExecProg {
public:
    CExecProg(std::string commandLine, BOOL waitForEnd, DWORD waitInterval_ms)
        : m_commandLine(std::move(commandLine)), m_waitForEnd(waitForEnd), m_waitInterval(waitInterval_ms) {}
    // Without the wait-for-end flag, closes the program's windows that are still there.
    virtual ~CExecProg();
    CExecProg(const CExecProg&) = delete;
    CExecProg& operator=(const CExecProg&) = delete;

    // TRUE when the program was started and the waits are over; FALSE (after the
    // error box) when it could not be started.
    virtual BOOL Run();
    // Called each time the wait interval passes while the program still runs.
    virtual void OnStillRunning() {}
    // Called once after the program has ended (wait-for-end flag only).
    virtual void OnFinished() {}

    BOOL HasOpenWindow() const;
    // Copies the program's windows in the order they were found; returns their count.
    int GetWindows(std::vector<HWND>& windows) const;

protected:
    // A window that ends the wait: still a window, no parent, a title, an area.
    static bool IsMainWindow(HWND window);

    std::string m_commandLine;
    BOOL m_waitForEnd;
    DWORD m_waitInterval;
    std::vector<HWND> m_windows;
    DWORD m_threadId = 0;  // the program's primary thread (its process id here)
};
