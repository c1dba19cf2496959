#include "frame/CallerMessages.h"

#include <utility>

namespace {

thread_local CallerMessages* innermost = nullptr;
thread_local std::vector<std::string> waiting;

}  // namespace

CallerMessages::CallerMessages() : m_outer(innermost), m_messages(std::move(waiting)) {
    waiting.clear();
    innermost = this;
}

CallerMessages::~CallerMessages() {
    // Collectors close in the reverse order of opening on one thread.
    innermost = m_outer;
    std::vector<std::string>& to = m_outer ? m_outer->m_messages : waiting;
    for (std::string& m : m_messages) to.push_back(std::move(m));
}

std::vector<std::string> CallerMessages::Take() {
    std::vector<std::string> taken = std::move(m_messages);
    m_messages.clear();
    return taken;
}

void TellCaller(std::string message) {
    if (message.empty()) return;
    (innermost ? innermost->m_messages : waiting).push_back(std::move(message));
}

std::vector<std::string> TakeWaitingMessages() {
    std::vector<std::string> taken = std::move(waiting);
    waiting.clear();
    return taken;
}
