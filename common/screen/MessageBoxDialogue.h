#pragma once
// The screen's side of the dialogue of code without windows (frame/UserDialogue.h):
// a message is a message box with OK, a question one with Yes and No, a
// list of input faults the plain plausibility list. Where this library is
// linked it is the program's ScreenDialogue from the start.
#include "frame/UserDialogue.h"

class MessageBoxDialogue final : public UserDialogue {
public:
    void Tell(const std::string& text, Tone tone = Tone::Plain) override;
    bool Ask(const std::string& question) override;
    void ListInputFaults(const std::vector<std::string>& faults) override;
};
