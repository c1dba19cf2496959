#pragma once
// The test as the kernel's caller: the kernel shows no message box, it tells
// its caller (system/CallerMessages.h). With no collector open the messages
// wait; the test takes them here, and any message box the kernel opened
// meanwhile fails the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "system/CallerMessages.h"
#include "win/msgbox.h"

namespace kerneltest {

inline std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

// What the kernel told its caller since the last ForgetKernelTold, in order.
inline const std::vector<std::string>& KernelTold() {
    for (std::string& m : TakeWaitingMessages()) Heard().push_back(std::move(m));
    EXPECT_TRUE(win::test::MessageBoxLog().empty()) << "the kernel showed a message box";
    return Heard();
}

inline void ForgetKernelTold() {
    TakeWaitingMessages();
    Heard().clear();
    win::test::ResetMessageBoxes();
}

}  // namespace kerneltest
