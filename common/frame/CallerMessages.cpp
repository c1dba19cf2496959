#include "frame/CallerMessages.h"

#include <mutex>
#include <utility>

namespace {

// The collector open innermost on this thread (a plain pointer: nothing is
// left to destroy when a thread ends in a library already unloaded).
thread_local CallerMessages* innermost = nullptr;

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
