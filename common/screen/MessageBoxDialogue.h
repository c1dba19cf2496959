#pragma once
// The screen's side of the dialogue of code without windows
// (system/UserDialogue.h): a message is a message box with OK, a question
// one with Yes and No (and Cancel where it may be cancelled), a list of
// input faults the plain plausibility list, the question about taken-over
// values whose source is gone dialog 562, the choice of the project folder
// the folder picker. Where this library is linked it is the program's
// ScreenDialogue from the start.
#include "system/UserDialogue.h"

class MessageBoxDialogue final : public UserDialogue {
public:
    void Tell(const std::string& text, Tone tone = Tone::Plain) override;
    void TellUnder(const std::string& caption, const std::string& text, Tone tone) override;
    bool CanAskQuestions() const override;
    bool Ask(const std::string& question) override;
    Answer AskOrCancel(const std::string& question) override;
    void ListInputFaults(const std::vector<std::string>& faults) override;
    // Dialog 562 (screen/CDlgImpValWarning.h).
    bool AskUnavailableImportedValues(std::vector<std::string>& lines) override;
    // The project folder picker (screen/CProjectBrowser.h), from the desktop.
    std::optional<std::string> ChooseProjectFolder(const std::string& title) override;
};
