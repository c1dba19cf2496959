// The OLE start-up of a thread. Nothing outside the process takes part, so
// starting succeeds unless a test asked for a failure.
#include "win/Ole.h"

namespace {

struct OleState {
    bool started = false;
    bool failNext = false;
};

OleState& Ole() {
    thread_local OleState state;
    return state;
}

}  // namespace

BOOL AfxOleInit() {
    OleState& s = Ole();
    if (s.started) return TRUE;
    if (s.failNext) {
        s.failNext = false;
        return FALSE;
    }
    s.started = true;
    return TRUE;
}

namespace win {

bool OleStarted() { return Ole().started; }

namespace test {
void FailNextOleStart() { Ole().failNext = true; }
void ResetOle() { Ole() = OleState{}; }
}  // namespace test

}  // namespace win
