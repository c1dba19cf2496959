#pragma once
// What code that opens no window of its own (a data object's calculation,
// the material handler, the frame's and the system's services) has to tell
// the person at the screen or to ask them. Such code is handed a
// UserDialogue and says it there, in the order it happens; how it reaches
// the person is the window side's (screen/MessageBoxDialogue.h: message
// boxes, the plain list of input faults, the dialog of taken-over values
// whose source is gone and the folder picker).
#include <optional>
#include <string>
#include <vector>

class UserDialogue {
public:
    // How a message is marked: as plain text, as a note, as a warning, as a
    // failure (the box's icon).
    enum class Tone { Plain, Information, Exclamation, Stop };

    virtual ~UserDialogue() = default;
    // A message to be read; the caller goes on once it was.
    virtual void Tell(const std::string& text, Tone tone = Tone::Plain) = 0;
    // A message under a caption of its own (on the screen the box's title;
    // elsewhere the caption is dropped).
    virtual void TellUnder(const std::string& caption, const std::string& text, Tone tone) {
        (void)caption;
        Tell(text, tone);
    }
    // Whether a question asked now reaches someone: a person at the screen
    // or a test's script. Code that would ask decides quietly otherwise.
    virtual bool CanAskQuestions() const { return false; }
    // A question answered yes or no, yes offered first; true for yes.
    virtual bool Ask(const std::string& question) = 0;
    // A question that may also be cancelled (yes, no, cancel; yes offered first).
    enum class Answer { Yes, No, Cancel };
    virtual Answer AskOrCancel(const std::string& question) = 0;
    // The faults an input check refused the position for, as one list to be
    // read before the user goes back to the input.
    virtual void ListInputFaults(const std::vector<std::string>& faults) = 0;
    // The taken-over values whose source is gone, one backslash path a line:
    // the person may drop single references (their lines emptied) or keep
    // calculating with the last values. True when they confirmed, the lines
    // then as they left them; false leaves the lines unchanged. Where nobody
    // is asked, nothing changes.
    virtual bool AskUnavailableImportedValues(std::vector<std::string>& lines) {
        (void)lines;
        return false;
    }
    // The folder under which the person keeps project files, chosen in the
    // folder picker under the title; nullopt when they cancelled, or where
    // nobody is asked.
    virtual std::optional<std::string> ChooseProjectFolder(const std::string& title) {
        (void)title;
        return std::nullopt;
    }
};

// The dialogue of this library with the person at the screen: the one the
// window layer put in place, where it is linked (screen/MessageBoxDialogue.cpp),
// else one that tells the caller (CallerMessages.h), as a calculation routine
// does, and answers every question no (nothing changes without a yes).
UserDialogue& ScreenDialogue();
// Puts the window layer's dialogue in place (null: the one that tells the caller).
void SetScreenDialogue(UserDialogue* dialogue);
