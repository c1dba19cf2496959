#include "system/UserDialogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "system/CallerMessages.h"
#include "win/msgbox.h"

namespace {

// The screen this program links is set aside for a test and put back after it.
struct WithoutScreen {
    UserDialogue* screen = &ScreenDialogue();
    WithoutScreen() { SetScreenDialogue(nullptr); }
    ~WithoutScreen() { SetScreenDialogue(screen); }
};

}  // namespace

// Without a screen what is said reaches the caller as a calculation routine's
// messages do, the list of faults as one message, and no question is
// answered yes: nothing changes that nobody agreed to.
TEST(UserDialogue, WithoutAScreenTellsTheCallerAndAgreesToNothing) {
    const WithoutScreen without;
    win::test::ResetMessageBoxes();
    CallerMessages told;
    UserDialogue& dialogue = ScreenDialogue();
    dialogue.Tell("Erstens", UserDialogue::Tone::Stop);
    dialogue.ListInputFaults({"Breite fehlt", "Höhe fehlt"});
    EXPECT_FALSE(dialogue.Ask("Anlegen?"));
    EXPECT_EQ(dialogue.AskOrCancel("Kopieren?"), UserDialogue::Answer::No);
    EXPECT_EQ(told.Take(), (std::vector<std::string>{"Erstens", "Breite fehlt\nHöhe fehlt"}));
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
}

// On the screen (the window layer linked): a message is a box with OK and the
// icon of its tone, a question one with Yes and No (and Cancel where it may
// be cancelled) whose answer comes back.
TEST(UserDialogue, OnTheScreenEachIsAMessageBoxOfItsKind) {
    win::test::ResetMessageBoxes();
    UserDialogue& screen = ScreenDialogue();
    screen.Tell("Hinweis", UserDialogue::Tone::Information);
    screen.Tell("Fehler", UserDialogue::Tone::Stop);
    screen.Tell("Warnung", UserDialogue::Tone::Exclamation);
    screen.Tell("Schlicht");
    win::test::ScriptMessageBoxAnswer(IDNO);
    EXPECT_FALSE(screen.Ask("Anlegen?"));
    win::test::ScriptMessageBoxAnswer(IDYES);
    EXPECT_TRUE(screen.Ask("Anlegen?"));
    win::test::ScriptMessageBoxAnswer(IDCANCEL);
    EXPECT_EQ(screen.AskOrCancel("Kopieren?"), UserDialogue::Answer::Cancel);
    win::test::ScriptMessageBoxAnswer(IDNO);
    EXPECT_EQ(screen.AskOrCancel("Kopieren?"), UserDialogue::Answer::No);
    const std::vector<ShownMessageBox>& log = win::test::MessageBoxLog();
    const std::vector<UINT> types = {MB_OK | MB_ICONINFORMATION,
                                     MB_OK | MB_ICONSTOP,
                                     MB_OK | MB_ICONEXCLAMATION,
                                     MB_OK,
                                     MB_YESNO | MB_ICONQUESTION,
                                     MB_YESNO | MB_ICONQUESTION,
                                     MB_YESNOCANCEL | MB_ICONQUESTION,
                                     MB_YESNOCANCEL | MB_ICONQUESTION};
    ASSERT_EQ(log.size(), types.size());
    for (std::size_t i = 0; i < types.size(); ++i) EXPECT_EQ(log[i].type, types[i]) << log[i].text;
    EXPECT_EQ(log[0].text, "Hinweis");
}
