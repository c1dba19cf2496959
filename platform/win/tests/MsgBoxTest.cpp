/*
 * Checks how message boxes are answered with no user present: a box takes the next scripted
 * answer, or its default button once the script is empty. Each box is logged with a flag that
 * tells the two cases apart, and a sink can watch the boxes as they come. Script and log are
 * shared state, so both tests reset them before the first box.
 */
#include "win/msgbox.h"

#include <gtest/gtest.h>

TEST(MsgBox, UnscriptedBoxesTakeTheirDefaultButton) {
    win::test::ResetMessageBoxes();
    struct Case {
        UINT type;
        int answer;
    };
    const Case cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL | MB_ICONQUESTION, IDOK},
        {MB_YESNO, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_RETRYCANCEL, IDRETRY},
    };
    for (const Case& c : cases) EXPECT_EQ(AfxMessageBox("Frage", c.type), c.answer);
    ASSERT_EQ(win::test::MessageBoxLog().size(), std::size(cases));
    EXPECT_FALSE(win::test::MessageBoxLog()[0].scripted);
}

TEST(MsgBox, ScriptedAnswersAreTakenInOrderAndLogged) {
    win::test::ResetMessageBoxes();
    int seen = 0;
    win::SetMessageBoxSink([&seen](const ShownMessageBox&) { ++seen; });
    win::test::ScriptMessageBoxAnswer(IDNO);
    win::test::ScriptMessageBoxAnswer(IDCANCEL);
    EXPECT_EQ(MessageBox(nullptr, "Speichern?", "Kostra", MB_YESNOCANCEL), IDNO);
    EXPECT_EQ(MessageBox(nullptr, "Wirklich?", "Kostra", MB_YESNOCANCEL), IDCANCEL);
    EXPECT_EQ(MessageBox(nullptr, "Fertig", "Kostra", MB_OK), IDOK);
    const auto& log = win::test::MessageBoxLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].text, "Speichern?");
    EXPECT_TRUE(log[1].scripted);
    EXPECT_FALSE(log[2].scripted);
    EXPECT_EQ(seen, 3);
    // The sink holds a reference to the local seen, so it is removed before that variable goes.
    win::SetMessageBoxSink(nullptr);
}
