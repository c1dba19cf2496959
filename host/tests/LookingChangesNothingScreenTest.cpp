// kostra edit on the GTK screen, driven through the X server: looking is
// not changing. Every example of every module is opened, every tab of its
// main dialog and of its preview clicked, and closed: nothing is asked and
// the file is byte-identical; saved instead, the input it holds is the one
// the file held. Its results tab and its report looked at, the report is
// shown and nothing is written beside it. Calculated first, the results tab
// entered shows the results, closing asks nothing either, and what the
// calculation left beside it stays as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../CEditFrame.h"
#include "../Commands.h"
#include "../Edit.h"
#include "HostRun.h"
#include "ModuleEditOnScreen.h"
#include "ScreenTest.h"
#include "TempDir.h"
#include "qvdom/qvdom.h"
#include "ui/CRichTextViewer.h"
#include "win/CTabCtrl.h"
#include "win/msgbox.h"
#include "win_gtk/GtkBackend.h"

namespace fs = std::filesystem;
using namespace kostra::screen;
using namespace host_test;
using host::CEditFrame;
using kostra::testing::ReadFileBytes;

namespace {

// One example: its file below examples/, the main dialog's tab control and
// its results tab, the preview's tab control.
struct Example {
    const char* file;
    int tabs;
    int resultsTab;
    int previewTabs;
};
const Example kExamples[] = {
    {"rova/plattenbalken.qvx", 22010, 5, 22001}, {"rova/platte.qvx", 22010, 5, 22001},
    {"pexa/innenstuetze.qvx", 26000, 4, 26005}, {"pexa/randstuetze.qvx", 26000, 4, 26005},
    {"lito/bodenplatte.qvx", 26000, 4, 26005},  {"lito/wand.qvx", 26000, 4, 26005},
    {"stov/treppenhaus.qvx", 25514, 4, 25603},  {"stov/podest.qvx", 25514, 4, 25603},
    {"bral/konsole.qvx", 53051, 5, 53342},      {"bral/ausklinkung.qvx", 53051, 5, 53342},
};

// A text that is wholly a number, as the number it is: "0.0005" and "5e-04"
// are one value, written two ways.
std::string sameNumber(const std::string& text) {
    if (text.empty()) return text;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (*end != '\0') return text;
    char shortest[40];
    std::snprintf(shortest, sizeof shortest, "%.17g", v);
    return shortest;
}

// Every attribute of an element and of those below it, one "path@name=value"
// line each, in document order: what a failure names when a document changed.
// What a calculation leaves (results, exported values, the report's
// pictures, the fingerprints, the header's count of the checks that do not
// hold) is left out: it is no person's change.
void listAttributes(QVDOMHANDLE e, const std::string& path, std::vector<std::string>& lines) {
    if (!e) return;
    const std::string here = path + "/" + QVDOM_GetElementName(e);
    for (const char* derived : {"/root/result", "/root/results", "/root/exports", "/root/rtfFiles"})
        if (here == derived) return;
    lines.push_back(here);
    for (QVDOMHANDLE a = QVDOM_GetFirstAttrHandle(e); a; a = QVDOM_GetNextAttrHandle(a)) {
        const std::string name = QVDOM_GetAttrNameByHandle(a);
        if (here == "/root/info" && (name.find("_fingerprint") != std::string::npos || name == "errors")) continue;
        lines.push_back(here + "@" + name + "=" + sameNumber(QVDOM_GetStringByHandle(a)));
    }
    for (QVDOMHANDLE c = QVDOM_GetFirstChild(e); c; c = QVDOM_GetNextChild(c)) listAttributes(c, here, lines);
}
std::vector<std::string> attributesOf(QVDOMHANDLE doc) {
    std::vector<std::string> lines;
    listAttributes(QVDOM_GetRootElement(doc), "", lines);
    return lines;
}
std::vector<std::string> attributesOf(const std::string& path) {
    const QVDOMHANDLE doc = QVDOM_OpenDoc(path);
    auto lines = attributesOf(doc);
    QVDOM_CloseDoc(doc);
    return lines;
}
// The lines of one list that the other lacks, each marked "-" or "+"; with
// lostOnly, only the lines the first list has and the second lacks (values
// of the file that the dialog did not keep; elements, attributes and empty
// texts a file written by hand lacks or leaves empty are the module's to fill).
// The order counts as well: the first line where the two part is named.
std::string changes(const std::vector<std::string>& before, const std::vector<std::string>& after,
                    bool lostOnly = false) {
    std::string text;
    for (const auto& l : before)
        if (std::find(after.begin(), after.end(), l) == after.end() && !(lostOnly && l.back() == '='))
            text += "- " + l + "\n";
    if (!lostOnly)
        for (const auto& l : after)
            if (std::find(before.begin(), before.end(), l) == before.end()) text += "+ " + l + "\n";
    if (text.empty() && !lostOnly && before != after)
        for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i)
            if (before[i] != after[i]) return "order: " + before[i] + " / " + after[i] + "\n";
    return text;
}

class LookingOnScreen : public ModuleEditOnScreen {
protected:
    CTabCtrl* tabControl(CWnd* in, int id) const {
        if (!in || !id) return nullptr;
        return dynamic_cast<CTabCtrl*>(findBelow(in, id));
    }
    // Every tab of the main dialog (the results tab only when asked) and
    // then every tab of the preview is clicked, as a person looks at them.
    void lookAtEveryTab(const Example& e, bool results) {
        CTabCtrl* tabs = tabControl(m_frame->MainDialog(), e.tabs);
        ASSERT_NE(tabs, nullptr);
        for (int tab = 0; tab < tabs->GetItemCount(); ++tab) {
            if (tab == e.resultsTab && !results) continue;
            SCOPED_TRACE(tab);
            clickTab(tabs, tab);
            EXPECT_EQ(tabs->GetCurSel(), tab);
        }
        if (CTabCtrl* preview = tabControl(m_frame->Preview(), e.previewTabs))
            for (int tab = 0; tab < preview->GetItemCount(); ++tab) {
                clickTab(preview, tab);
                EXPECT_EQ(preview->GetCurSel(), tab);
            }
        // Back to the first input tab, leaving the results if they were shown.
        clickTab(tabs, 1);
    }
    // Schließen pressed: the texts of the boxes that came up (each is
    // answered with Escape, which keeps the frame open); empty when the
    // frame closed without a question.
    std::string closeAndListQuestions() {
        win::test::ResetMessageBoxes();
        auto asked = std::make_shared<std::string>();
        WhenReady(
            frame(), [this] { return ActiveOtherThan(frame()) && win::gtk::IsDrawn(ActiveOtherThan(frame())); },
            [this, asked] {
                *asked = CWnd::FromHandle(ActiveOtherThan(frame()))->GetWindowText();
                win::gtk::SimulateKey(ActiveOtherThan(frame()), VK_ESCAPE);
            });
        press(CEditFrame::kClose);
        std::string texts;
        for (const auto& box : win::test::MessageBoxLog()) texts += box.text + "\n";
        return texts.empty() ? *asked : texts;
    }
    std::string copyOf(const Example& e) {
        const std::string name = fs::path(e.file).filename().string();
        return m_dir.write(name, ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/" + e.file));
    }
    // The example alone in a folder of its own.
    std::string aloneInAFolder(const Example& e) {
        const std::string folder = m_dir.file(fs::path(e.file).stem().string());
        fs::create_directories(folder);
        const std::string pos = folder + "/" + fs::path(e.file).filename().string();
        const std::string bytes = ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/" + e.file);
        EXPECT_EQ(m_dir.write(fs::relative(pos, m_dir.path()).string(), bytes), pos);
        return pos;
    }
    // The files of a folder with their bytes.
    static std::map<std::string, std::string> filesOf(const std::string& folder) {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(folder))
            files[entry.path().filename().string()] = ReadFileBytes(entry.path().string());
        return files;
    }
    static std::string names(const std::map<std::string, std::string>& files) {
        std::string text;
        for (const auto& [name, bytes] : files) text += name + " ";
        return text;
    }
    // The text of the preview's report view; empty without one.
    std::string reportShown() const {
        std::string text;
        std::function<void(CWnd*)> find = [&](CWnd* parent) {
            for (HWND h = ::GetWindow(parent->m_hWnd, GW_CHILD); h && text.empty(); h = ::GetWindow(h, GW_HWNDNEXT)) {
                CWnd* child = CWnd::FromHandle(h);
                if (auto* viewer = dynamic_cast<CRichTextViewer*>(child))
                    text = viewer->GetPlainText();
                else if (child)
                    find(child);
            }
        };
        if (m_frame->Preview()) find(m_frame->Preview());
        return text;
    }
};

}  // namespace

// Opened, every input tab and every preview tab looked at, closed: the
// report shown holds its pictures, nothing is asked and the file is as it
// was, byte for byte.
TEST_F(LookingOnScreen, EveryExampleLookedAtAndClosedIsLeftAsItWas) {
    for (const Example& e : kExamples) {
        SCOPED_TRACE(e.file);
        const std::string pos = copyOf(e);
        const std::string before = ReadFileBytes(pos);
        ASSERT_NO_FATAL_FAILURE(open(pos));
        // Shown on the screen, the position is as the dialog took it.
        const bool changedByShowing = m_frame->HasChanges();  // the dialog's input written into the document
        const auto opened = attributesOf(m_frame->Document());
        EXPECT_FALSE(changedByShowing) << changes(attributesOf(pos), opened);
        EXPECT_EQ(changes(attributesOf(pos), opened, true), "") << "opening:\n" << changes(attributesOf(pos), opened);
        ASSERT_NO_FATAL_FAILURE(lookAtEveryTab(e, false));
        // The report the preview showed, its results never entered, has
        // the sketch pictures it takes, not the lines that one was not found.
        const std::string report = reportShown();
        EXPECT_GT(report.size(), 200u) << report;
        EXPECT_EQ(report.find("nicht gefunden"), std::string::npos) << report;
        EXPECT_FALSE(m_frame->HasChanges());
        EXPECT_EQ(changes(opened, attributesOf(m_frame->Document())), "") << "looking";
        EXPECT_EQ(closeAndListQuestions(), "");
        EXPECT_FALSE(::IsWindow(frame()));
        EXPECT_EQ(ReadFileBytes(pos), before);
        m_frame.reset();
    }
}

// Opened, looked at and saved: every value the file held is in the saved
// file as it was (a value a page derives from others is shown as stored,
// not derived anew over it); what the module adds to a file written by hand
// is its own.
TEST_F(LookingOnScreen, EveryExampleLookedAtAndSavedKeepsItsInput) {
    for (const Example& e : kExamples) {
        SCOPED_TRACE(e.file);
        const std::string pos = copyOf(e);
        const auto before = attributesOf(pos);
        ASSERT_NO_FATAL_FAILURE(open(pos));
        ASSERT_NO_FATAL_FAILURE(lookAtEveryTab(e, false));
        press(CEditFrame::kSave);
        EXPECT_EQ(changes(before, attributesOf(pos), true), "");
        m_frame.reset();
    }
}

// Not calculated yet, alone in its folder: its results tab entered (the
// position calculated to show them) and its report shown in the preview
// (the report written for it), then closed: no report, no sketch picture
// and no temporary file is left beside it, and the file is as it was.
TEST_F(LookingOnScreen, LookingAtResultsAndReportWritesNothingBesideThePosition) {
    for (const Example& e : kExamples) {
        SCOPED_TRACE(e.file);
        const std::string pos = aloneInAFolder(e);
        const auto before = filesOf(fs::path(pos).parent_path().string());
        ASSERT_EQ(before.size(), 1u);
        ASSERT_NO_FATAL_FAILURE(open(pos));
        ASSERT_NO_FATAL_FAILURE(lookAtEveryTab(e, true));
        // The report was shown: a calculation document of some length, not
        // the words for a missing one.
        const std::string report = reportShown();
        EXPECT_GT(report.size(), 200u) << report;
        EXPECT_EQ(report.find("Ausgabedatei nicht vorhanden"), std::string::npos);
        EXPECT_EQ(closeAndListQuestions(), "");
        m_frame.reset();
        const auto after = filesOf(fs::path(pos).parent_path().string());
        EXPECT_EQ(names(after), names(before));
        EXPECT_TRUE(after == before);
    }
}

// Calculated with kostra calc, then opened: entering the results tab of the
// unchanged position shows its results without changing it, and closing
// asks nothing; the file, its report and its pictures are byte-identical.
TEST_F(LookingOnScreen, TheResultsOfACalculatedExampleAreLookedAtWithoutAQuestion) {
    for (const Example& e : kExamples) {
        SCOPED_TRACE(e.file);
        const std::string pos = aloneInAFolder(e);
        int status = -1;
        const std::string out =
            kostra::testing::RunCommand("env -u KOSTRA_DISPLAY " + bin() + "/kostra calc '" + pos + "'", &status);
        ASSERT_NE(out.find(": gerechnet"), std::string::npos) << out;
        const auto before = filesOf(fs::path(pos).parent_path().string());
        ASSERT_NO_FATAL_FAILURE(open(pos));
        ASSERT_NO_FATAL_FAILURE(lookAtEveryTab(e, true));
        EXPECT_FALSE(m_frame->HasChanges());
        EXPECT_EQ(closeAndListQuestions(), "");
        m_frame.reset();
        const auto after = filesOf(fs::path(pos).parent_path().string());
        EXPECT_EQ(names(after), names(before));
        EXPECT_TRUE(after == before);
    }
}


