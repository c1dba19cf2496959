#include "system/CallerMessages.h"

#include <mutex>
#include <utility>

namespace {

// The collector open innermost on this thread (a plain pointer: nothing is
// left to destroy when a thread ends in a library already unloaded). It sits
// in the static thread-local block even in a library the host loads at run
// time, so that no library of a module keeps a dynamic thread-local block:
// the leak checker of the test builds misjudges the size of such a block by
// where it happens to lie and can crash at the end of a run that passed.
thread_local CallerMessages* innermost __attribute__((tls_model("initial-exec"))) = nullptr;

// What was told with no collector open, on any thread, in order.
std::mutex waitingLock;
std::vector<std::string>& waiting() {
    static std::vector<std::string> messages;
    return messages;
}

}  // namespace

CallerMessages::CallerMessages() : m_outer(innermost) {
    if (!m_outer) m_messages = TakeWaitingMessages();
    innermost = this;
}

CallerMessages::~CallerMessages() {
    // Collectors close in the reverse order of opening on one thread.
    innermost = m_outer;
    if (m_outer) {
        for (std::string& m : m_messages) m_outer->m_messages.push_back(std::move(m));
        return;
    }
    const std::lock_guard<std::mutex> lock(waitingLock);
    for (std::string& m : m_messages) waiting().push_back(std::move(m));
}

std::vector<std::string> CallerMessages::Take() {
    std::vector<std::string> taken = std::move(m_messages);
    m_messages.clear();
    return taken;
}

void TellCaller(std::string message) {
    if (message.empty()) return;
    if (innermost) {
        innermost->m_messages.push_back(std::move(message));
        return;
    }
    const std::lock_guard<std::mutex> lock(waitingLock);
    waiting().push_back(std::move(message));
}

std::vector<std::string> TakeWaitingMessages() {
    const std::lock_guard<std::mutex> lock(waitingLock);
    std::vector<std::string> taken = std::move(waiting());
    waiting().clear();
    return taken;
}
