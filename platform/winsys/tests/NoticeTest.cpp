// A stand-in's notice reaches a person with or without the window layer.
#include "winsys/notice.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The shower is a plain function pointer and cannot capture anything, so it leaves its text here
// for the test.
std::string g_shown;
void recordNotice(std::string_view text, std::string_view caption, UINT) {
    g_shown = std::string(caption) + "|" + std::string(text);
}

}  // namespace

TEST(Notice, WithoutAWindowLayerItGoesToTheErrorStreamAndWithOneIntoItsBox) {
    win::SetNoticeShower(nullptr);
    testing::internal::CaptureStderr();
    win::ShowNotice("Die Lastübernahme wurde abgelehnt.", "Vemdal", MB_OK | MB_ICONSTOP);
    // With an empty caption the ": " prefix goes too.
    win::ShowNotice("Ohne Titel.", "", MB_OK);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Vemdal: Die Lastübernahme wurde abgelehnt.\nOhne Titel.\n");

    win::SetNoticeShower(&recordNotice);
    testing::internal::CaptureStderr();
    win::ShowNotice("Hinweis", "Vemdal", MB_OK);
    // A registered shower replaces the error stream; the notice must not appear twice.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(g_shown, "Vemdal|Hinweis");
    // The shower is process-wide, so it is removed again for later tests.
    win::SetNoticeShower(nullptr);
}
