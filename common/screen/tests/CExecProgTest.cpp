// Starting a helper program and waiting for its main window.
#include "screen/CExecProg.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "ProbeFixture.h"
#include "TempDir.h"
#include "win/CWnd.h"
#include "win/msgbox.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

namespace {

using kostra::testing::kProbe;
using ProcessTest = kostra::testing::ProbeProcessTest;

}  // namespace

namespace {

// Counts the two callbacks, so that a test can tell whether a run ended in OnFinished and whether
// OnStillRunning was reached. The second using declaration makes IsMainWindow callable from the
// tests.
class CCountingExec : public CExecProg {
public:
    using CExecProg::CExecProg;
    using CExecProg::IsMainWindow;
    int stillRunning = 0;
    int finished = 0;
    void OnStillRunning() override { ++stillRunning; }
    void OnFinished() override { ++finished; }
};

}  // namespace

TEST_F(ProcessTest, ExecProgWaitsUntilTheProgramEnds) {
    // The variable must be set before Run, because the child takes its environment from this
    // process; the last argument replaces a value that is already there.
    setenv("KOSTRA_PROBE_SLEEP_MS", "600", 1);
    for (BOOL waitForEnd : {TRUE, FALSE}) {
        SCOPED_TRACE(waitForEnd);
        CCountingExec exec("\"" + kProbe + "\" started", waitForEnd, 100);
        // A steady clock cannot be set back during the run, so the lower bound of 600 ms holds
        // whatever happens to the system time.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(exec.Run(), TRUE);
        // No main window ever shows, so the first wait lasts until the end.
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(600));
        EXPECT_EQ(probeReport().back(), "started");
        // Both runs last until the program ends, but OnFinished is expected only when waitForEnd
        // is TRUE.
        EXPECT_EQ(exec.finished, waitForEnd ? 1 : 0);
        EXPECT_EQ(exec.stillRunning, 0);
        // The made-up entry shows that GetWindows empties the vector it is given; with an empty
        // one the check below would prove nothing.
        std::vector<HWND> windows{reinterpret_cast<HWND>(1)};
        EXPECT_EQ(exec.GetWindows(windows), 0);
        EXPECT_TRUE(windows.empty());
        EXPECT_FALSE(exec.HasOpenWindow());
    }

    CCountingExec failing("kostra-no-such-program", TRUE, 100);
    EXPECT_EQ(failing.Run(), FALSE);
    EXPECT_EQ(failing.finished, 0);
    // Stops the test here when the log is empty, because the next line reads entry 0.
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::test::MessageBoxLog()[0].caption, "Error");
}

TEST(CExecProg, OnlyATitledTopLevelWindowWithAnAreaIsAMainWindow) {
    struct Case {
        const char* name;
        CRect rect;
        const char* title;
        bool child;
        bool main;
    };
    // Each case after the first spoils one condition only: CRect(10, 0, 10, 200) has width 10 - 10
    // = 0 but a height of 200, so the width alone must rule it out.
    const Case cases[] = {
        {"titled top level", CRect(0, 0, 300, 200), "Materialeditor", false, true},
        {"no title", CRect(0, 0, 300, 200), "", false, false},
        {"no width", CRect(10, 0, 10, 200), "Materialeditor", false, false},
        {"no height", CRect(0, 50, 300, 50), "Materialeditor", false, false},
        {"with parent", CRect(0, 0, 300, 200), "Materialeditor", true, false},
    };
    CWnd parent;
    ASSERT_TRUE(parent.CreateWnd(nullptr, 0, CRect(0, 0, 800, 600), "Host", 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CWnd w;
        ASSERT_TRUE(w.CreateWnd(c.child ? &parent : nullptr, 0, c.rect, c.title, 0));
        EXPECT_EQ(CCountingExec::IsMainWindow(w.m_hWnd), c.main);
    }
    // A handle that did not come from CreateWnd must be refused as well, although it is not null.
    EXPECT_FALSE(CCountingExec::IsMainWindow(reinterpret_cast<HWND>(0x7fffffff)));
}
