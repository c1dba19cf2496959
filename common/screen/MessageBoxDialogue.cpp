#include "screen/MessageBoxDialogue.h"

#include "screen/CPlausibilitaetDlg.h"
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
    static MessageBoxDialogue screen;
    return screen;
}
const bool screenInPlace = (SetScreenDialogue(&theScreen()), true);

}  // namespace

void MessageBoxDialogue::Tell(const std::string& text, Tone tone) { AfxMessageBox(text, MB_OK | iconOf(tone)); }

bool MessageBoxDialogue::Ask(const std::string& question) {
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
