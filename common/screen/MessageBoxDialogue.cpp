/*
 * Answers the requests of code without windows on the screen, and puts itself in place for that
 * during static initialisation. Plain texts and questions become message boxes, the other requests
 * go to dialogs of their own, and each result is turned into the type the interface asks for.
 */
#include "screen/MessageBoxDialogue.h"

#include "screen/CDlgImpValWarning.h"
#include "screen/CPlausibilitaetDlg.h"
#include "screen/CProjectBrowser.h"
#include "win/msgbox.h"

namespace {

UINT iconOf(UserDialogue::Tone tone) {
    switch (tone) {
        case UserDialogue::Tone::Information: return MB_ICONINFORMATION;
        case UserDialogue::Tone::Exclamation: return MB_ICONEXCLAMATION;
        case UserDialogue::Tone::Stop: return MB_ICONSTOP;
        case UserDialogue::Tone::Plain: break;
    }
    return 0;
}

// The screen takes the place of telling the caller as soon as the library
// is loaded: the window layer links this file whole for that.
MessageBoxDialogue& theScreen() {
    // Made on the first call, so it exists when the initialiser below hands out its address.
    static MessageBoxDialogue screen;
    return screen;
}
// The call is made for its effect; the comma and true only give the constant a value to hold.
const bool screenInPlace = (SetScreenDialogue(&theScreen()), true);

}  // namespace

void MessageBoxDialogue::Tell(const std::string& text, Tone tone) { AfxMessageBox(text, MB_OK | iconOf(tone)); }

void MessageBoxDialogue::TellUnder(const std::string& caption, const std::string& text, Tone tone) {
    MessageBox(nullptr, text, caption, MB_OK | iconOf(tone));
}

bool MessageBoxDialogue::CanAskQuestions() const { return win::CanAskQuestions(); }

bool MessageBoxDialogue::Ask(const std::string& question) {
    // Any result other than IDYES counts as a no.
    return AfxMessageBox(question, MB_ICONQUESTION | MB_YESNO) == IDYES;
}

UserDialogue::Answer MessageBoxDialogue::AskOrCancel(const std::string& question) {
    switch (AfxMessageBox(question, MB_YESNOCANCEL | MB_ICONQUESTION)) {
        case IDYES: return Answer::Yes;
        case IDNO: return Answer::No;
        default: return Answer::Cancel;
    }
}

void MessageBoxDialogue::ListInputFaults(const std::vector<std::string>& faults) {
    if (faults.empty()) return;
    CPlausibilitaetDlg dlg(nullptr);
    dlg.SetMessages(faults);
    dlg.DoModal();
}

bool MessageBoxDialogue::AskUnavailableImportedValues(std::vector<std::string>& lines) {
    // The leading :: picks the free function; without it the method would call itself without end.
    return ::AskUnavailableImportedValues(lines);
}

std::optional<std::string> MessageBoxDialogue::ChooseProjectFolder(const std::string& title) {
    CProjectBrowser browser(title, "");
    if (!browser.Browse()) return std::nullopt;
    return browser.GetPath();
}
