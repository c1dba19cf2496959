#include "system/UserDialogue.h"

#include "system/CallerMessages.h"

namespace {

// Without a screen: what is told reaches the caller, who shows it; a list of
// input faults as one message, a line a fault; no question is answered yes.
class CallerDialogue final : public UserDialogue {
public:
    void Tell(const std::string& text, Tone) override { TellCaller(text); }
    bool Ask(const std::string&) override { return false; }
    Answer AskOrCancel(const std::string&) override { return Answer::No; }
    void ListInputFaults(const std::vector<std::string>& faults) override {
        std::string text;
        for (const std::string& fault : faults) text += (text.empty() ? "" : "\n") + fault;
        TellCaller(text);
    }
};

UserDialogue*& installed() {
    static UserDialogue* dialogue = nullptr;
    return dialogue;
}

}  // namespace

UserDialogue& ScreenDialogue() {
    static CallerDialogue toCaller;
    UserDialogue* screen = installed();
    return screen ? *screen : toCaller;
}

void SetScreenDialogue(UserDialogue* dialogue) { installed() = dialogue; }
