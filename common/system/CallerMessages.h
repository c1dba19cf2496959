#pragma once
// The messages of code that opens no window of its own (the design kernel, a
// calculation routine): what the user must read (a refusal, a limit reached,
// a file that could not be read) is told to the caller, who shows it.
//
// A caller opens a CallerMessages for as long as it drives such code; what is
// told on the thread meanwhile is kept by the innermost one open, in the order
// told. Nothing told is lost: a collector that closes with messages nobody
// took hands them to the one around it, and a message told while none is open
// on its thread waits (for the library, whatever the thread) for the next
// outermost one opened.
//
// The list is the library's own (each plug-in and calculation library holds
// its copy of this code): a routine called in another library hands the
// messages of its run over through that library's "kostraTakeMessages"
// (CCalcDLL takes them after each call and tells them here).
#include <string>
#include <vector>

class CallerMessages {
public:
    CallerMessages();
    ~CallerMessages();
    CallerMessages(const CallerMessages&) = delete;
    CallerMessages& operator=(const CallerMessages&) = delete;

    // What was told since it was opened (and was waiting then), in order.
    const std::vector<std::string>& Messages() const { return m_messages; }
    // The messages, taken: this collector is empty afterwards.
    std::vector<std::string> Take();

private:
    friend void TellCaller(std::string message);
    CallerMessages* m_outer;
    std::vector<std::string> m_messages;
};

// Tells the message to the innermost collector open on this thread (none:
// it waits for the next outermost one opened). An empty text tells nothing.
void TellCaller(std::string message);

// The messages waiting for a collector, taken.
std::vector<std::string> TakeWaitingMessages();

// Hands a library's waiting messages to a caller in another library, one
// call of take per message in the order told; returns how many. Exported by
// every plug-in and calculation library under this name.
extern "C" int kostraTakeMessages(void (*take)(const char* text, void* context), void* context);
