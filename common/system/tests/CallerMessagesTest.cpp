#include "system/CallerMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Texts = std::vector<std::string>;

// What is told goes to the innermost collector open; a collector that closes
// with messages nobody took hands them to the one around it, and with none
// around they wait for the next one opened. Nothing told is lost or shown twice.
TEST(CallerMessages, KeepWhatIsToldForTheCallerThatOpenedThem) {
    TakeWaitingMessages();
    {
        CallerMessages outer;
        TellCaller("eins");
        {
            CallerMessages inner;
            TellCaller("zwei");
            TellCaller("");  // an empty text tells nothing
            EXPECT_EQ(inner.Messages(), Texts{"zwei"});
            EXPECT_EQ(outer.Messages(), Texts{"eins"});
        }  // "zwei" was not taken: it goes to the outer one
        {
            CallerMessages inner;
            TellCaller("drei");
            EXPECT_EQ(inner.Take(), Texts{"drei"});  // taken: the outer one never sees it
        }
        EXPECT_EQ(outer.Take(), (Texts{"eins", "zwei"}));
        EXPECT_TRUE(outer.Messages().empty());
        TellCaller("vier");
    }  // nobody took "vier" and none is open around: it waits
    TellCaller("fünf");
    CallerMessages next;
    EXPECT_EQ(next.Messages(), (Texts{"vier", "fünf"}));
    EXPECT_TRUE(TakeWaitingMessages().empty());
    TellCaller("sechs");
    EXPECT_EQ(next.Take(), (Texts{"vier", "fünf", "sechs"}));
}
