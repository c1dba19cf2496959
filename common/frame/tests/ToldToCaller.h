#pragma once
// A test as the caller of a calculation routine or of the kernel: they show
// no message box for what they tell (system/CallerMessages.h); with no
// collector open the messages wait for their caller, and the test takes them
// here, followed by the texts of the message boxes shown meanwhile (by the
// windows, the data object's calculation).
#include <string>
#include <vector>

#include "system/CallerMessages.h"
#include "win/msgbox.h"

namespace kostra::testing {

inline std::vector<std::string>& ToldSoFar() {
    static std::vector<std::string> told;
    return told;
}

// What was told to the caller since the last ForgetToldAndShown, in order,
// then the message boxes shown.
inline std::vector<std::string> ToldAndShown() {
    for (std::string& m : TakeWaitingMessages()) ToldSoFar().push_back(std::move(m));
    std::vector<std::string> texts = ToldSoFar();
    for (const auto& box : win::test::MessageBoxLog()) texts.push_back(box.text);
    return texts;
}

inline void ForgetToldAndShown() {
    TakeWaitingMessages();
    ToldSoFar().clear();
    win::test::ResetMessageBoxes();
}

}  // namespace kostra::testing
