// kostra edit on the GTK screen, driven through the X server as a person
// does, at the size the test run chose (KOSTRA_XVFB_SCREEN; the pictures
// carry it in their names): a question that would throw work away takes
// the safe answer on Return, and the page that tells of that work follows
// what the answer did.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../CEditFrame.h"
#include "../Commands.h"
#include "HostRun.h"
#include "ModuleEditOnScreen.h"
#include "ScreenTest.h"
#include "TempDir.h"
#include "grid/CGridCtrl.h"
#include "qvdom/qvdom.h"
#include "win/CTabCtrl.h"
#include "win/msgbox.h"
#include "win_gtk/GtkBackend.h"

namespace fs = std::filesystem;
using namespace kostra::screen;
using namespace host_test;
using host::CEditFrame;
using kostra::testing::ReadFileBytes;

namespace {

// The cross-section dialog: its tabs, the section's dimension grid and the
// line under the kinds that says from which bars the design starts.
constexpr int kRovaTabs = 22010;
constexpr int kRovaSystemTab = 2;
constexpr int kRovaSectionGrid = 22031;
constexpr int kRovaStartText = 22263;

// How long a step may take to reach the window on a busy machine (ms).
constexpr int kPatience = 30000;

const char* const kGeometryQuestion =
    "Wenn Sie die Geometrie ändern werden alle\nKantenbewehrungen und der Schubquerschnitt gelöscht.";

class DialogStaysOnScreen : public ModuleEditOnScreen {
protected:
    std::string copyOf(const std::string& example) {
        return m_dir.write(fs::path(example).filename().string(),
                           ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/" + example));
    }
    void keepSized(const std::string& name) { keep((name + "_" + screenName() + ".png").c_str()); }
    std::string textOf(int id) const {
        CWnd* w = findBelow(m_frame->MainDialog(), id);
        return w ? w->GetWindowText() : std::string("(none)");
    }
    // The next box answered with a click on its button of the id, once the
    // screen shows it; the box's picture is kept before.
    void clickInNextBox(int button, const std::string& picture) {
        WhenReady(
            frame(), [this] { return ActiveOtherThan(frame()) && win::gtk::IsDrawn(ActiveOtherThan(frame())); },
            [this, button, picture] {
                const HWND box = ActiveOtherThan(frame());
                KeepPicture(Screenshot(box), picture + "_" + screenName() + ".png");
                const HWND b = ::GetDlgItem(box, button);
                if (!b) return;
                RECT r;
                ::GetClientRect(b, &r);
                const RECT at = InTopLevel(b, r);
                const int scale = win::gtk::ScreenScale();
                win::gtk::SimulateClick(box, (at.left + at.right) / 2 / scale, (at.top + at.bottom) / 2 / scale);
            });
    }
    std::vector<unsigned char> edgeBarsSaved(const std::string& pos) {
        const QVDOMHANDLE doc = QVDOM_OpenDoc(pos);
        EXPECT_NE(doc, 0);
        if (!doc) return {};
        const QVDOMHANDLE system =
            QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "system");
        std::vector<unsigned char> bytes = QVDOM_GetBinDataVector(system, "Rand");
        QVDOM_CloseDoc(doc);
        return bytes;
    }
};

}  // namespace

// The T-beam example holds 11 edge bars (7 Ø 10 in the flange, 4 Ø 25 in
// the web, all to be designed) and a shear section. A flange width typed
// anew asks whether they go: Return answers Abbrechen (the default), the
// width stays as it was and so do the bars, on the page and in the file.
// OK clicked drops them, and the page says the design starts from the
// default bars again (it kept saying "11 Stäbe werden bemessen").
TEST_F(DialogStaysOnScreen, TheGeometryQuestionKeepsTheBarsOnReturn) {
    const std::string pos = copyOf("rova/plattenbalken.qvx");
    const std::vector<unsigned char> barsBefore = edgeBarsSaved(pos);
    ASSERT_FALSE(barsBefore.empty());
    open(pos);
    goToTab(kRovaTabs, kRovaSystemTab);
    CGridCtrl* section = gridBelow(m_frame->MainDialog(), kRovaSectionGrid);
    ASSERT_NE(section, nullptr);
    const std::string startText = "Kantenbewehrung: 11 Stäbe werden bemessen, 0 sind Grundbewehrung.";
    EXPECT_EQ(textOf(kRovaStartText), startText);
    const std::string width = section->GetTextAt(0, 1);
    ASSERT_FALSE(width.empty());

    win::test::ResetMessageBoxes();
    const auto answered = answerBoxes(VK_RETURN, 1);
    typeInto(*section, 0, 1, "120");
    ASSERT_TRUE(PumpUntil([&] { return answered->size() == 1 && !ActiveOtherThan(frame()); }, kPatience));
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::test::MessageBoxLog().front().text, kGeometryQuestion);
    EXPECT_EQ(win::test::MessageBoxLog().front().answer, IDCANCEL);
    Pump(200);
    EXPECT_EQ(section->GetTextAt(0, 1), width);
    EXPECT_EQ(textOf(kRovaStartText), startText);
    keepSized("rova_geometry_question_cancelled");
    press(CEditFrame::kSave);
    EXPECT_EQ(edgeBarsSaved(pos), barsBefore);

    // OK, clicked: the bars go, and the page says so.
    win::test::ResetMessageBoxes();
    clickInNextBox(IDOK, "rova_geometry_question");
    typeInto(*section, 0, 1, "120");
    ASSERT_TRUE(PumpUntil([&] { return win::test::MessageBoxLog().size() == 1 && !ActiveOtherThan(frame()); },
                          kPatience));
    EXPECT_EQ(win::test::MessageBoxLog().front().answer, IDOK);
    Pump(200);
    EXPECT_EQ(textOf(kRovaStartText), "Bemessung beginnt mit\n2 Ø 6 oben und\n2 Ø 6 unten\nund erhöht sie.");
    keepSized("rova_geometry_question_confirmed");
    press(CEditFrame::kSave);
    EXPECT_NE(edgeBarsSaved(pos), barsBefore);
}
