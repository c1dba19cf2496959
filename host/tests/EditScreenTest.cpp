// kostra edit on the GTK screen, driven as a person does through the X
// server: the frame with the test module's dialog and its help tip, typing
// into a field and saving, the question before unsaved changes are lost, a
// calculation that is refused, one that is done and opens its report, a
// write-protected position, and the cross-section module's tabbed dialog
// walked tab by tab, as its example and as "kostra new" makes a position.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../CEditFrame.h"
#include "../Edit.h"
#include "../Commands.h"
#include "HostRun.h"
#include "ScreenTest.h"
#include "TempDir.h"
#include "draw/Pictures.h"
#include "frame/CProgInfo.h"
#include "frame/CRegSettings.h"
#include "qvdom/qvdom.h"
#include "richedit/CRichEditCtrl.h"
#include "win/Screen.h"
#include "win/commctrl.h"
#include "win/msgbox.h"
#include "win_gtk/GtkBackend.h"

namespace fs = std::filesystem;
using namespace kostra::screen;
using host::CEditFrame;
using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

namespace {

// The controls of the test module's dialog.
constexpr int kWidth = 30001, kHeight = 30002, kArea = 30003, kPreviewText = 30011;

std::string bin() { return fs::canonical(KOSTRA_BIN_DIR).string(); }

QVDOMHANDLE childOf(QVDOMHANDLE doc, const char* name) { return QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), name); }

std::array<unsigned char, 16> digestOf(QVDOMHANDLE element) {
    std::array<unsigned char, 16> d{};
    QVDOM_GetFingerPrint(element, d.data());
    return d;
}

class EditOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        std::string why;
        if (!UseScreen(why)) GTEST_SKIP() << why;
        // A new position of the test module, as "kostra new" makes it.
        m_pos = m_dir.file("rechteck.qvx");
        int status = -1;
        const std::string out =
            kostra::testing::RunCommand(bin() + "/kostra new KOSTRATEST TEST '" + m_pos + "'", &status);
        ASSERT_EQ(status, 0) << out;
        // Reports open in a viewer that only notes what it was given.
        m_opened = m_dir.file("opened.txt");
        m_lister = m_dir.write("lister.sh", "#!/bin/sh\necho \"$1\" >> '" + m_opened + "'\n");
        fs::permissions(m_lister, fs::perms::owner_all);
        m_listerBefore = g_RegSettings.Lister;
        g_RegSettings.Lister = m_lister;
    }
    void TearDown() override {
        m_frame.reset();
        g_RegSettings.Lister = m_listerBefore;
        win::test::Reset();
        win::SetBackend(nullptr);
    }

    // Opens the position in the frame and waits until the screen shows it.
    void open() {
        ASSERT_EQ(host::OpenForEditing(m_pos, m_frame), host::kDone);
        ASSERT_TRUE(UntilDrawn(m_frame->m_hWnd));
    }
    HWND frame() const { return m_frame->m_hWnd; }
    CWnd* control(int id) const { return m_frame->MainDialog()->GetDlgItem(id); }

    // A click through the X server on the middle of a window of the frame.
    void click(CWnd* window) {
        CRect r;
        window->GetClientRect(&r);
        const RECT at = InTopLevel(window->m_hWnd, r);
        const int scale = win::gtk::ScreenScale();
        ASSERT_TRUE(win::gtk::SimulateClick(frame(), (at.left + at.right) / 2 / scale, (at.top + at.bottom) / 2 / scale));
        Pump(100);
    }
    // Answers with the key each of up to `count` boxes that come up one
    // after the other, once the screen shows it.
    void answerBoxes(UINT key, int count) { AnswerBoxes(frame(), key, count); }
    // A click through the X server on a point of a window's client area.
    void clickAt(HWND window, POINT at) {
        const RECT spot = InTopLevel(window, RECT{at.x, at.y, at.x + 1, at.y + 1});
        const int scale = win::gtk::ScreenScale();
        ASSERT_TRUE(win::gtk::SimulateClick(frame(), spot.left / scale, spot.top / scale));
        Pump(150);
    }
    // Replaces a field's text by typing: to its end, the old text deleted key by key, the new typed.
    void typeInto(int id, const std::string& digits) {
        click(control(id));
        win::gtk::SimulateKey(frame(), VK_END);
        for (std::size_t i = control(id)->GetWindowText().size(); i > 0; --i) win::gtk::SimulateKey(frame(), VK_BACK);
        for (char c : digits) win::gtk::SimulateKey(frame(), static_cast<UINT>(c));
        Pump(150);
    }
    // Presses a button of the tool strip; the box it brings up is answered
    // with the key once the screen shows it (a shot of it kept when named).
    void press(UINT button, UINT answer = 0, const std::string& shot = "") {
        if (answer)
            WhenReady(
                frame(), [this] { return ActiveOtherThan(frame()) && win::gtk::IsDrawn(ActiveOtherThan(frame())); },
                [this, answer, shot] {
                    const HWND box = ActiveOtherThan(frame());
                    if (!shot.empty()) KeepPicture(Screenshot(box), shot);
                    win::gtk::SimulateKey(box, answer);
                });
        click(m_frame->GetDlgItem(button));
        Pump(150);
    }

    TempDir m_dir;
    std::string m_pos, m_opened, m_lister, m_listerBefore;
    std::unique_ptr<CEditFrame> m_frame;
};

}  // namespace

// The frame shows the module's dialog with the position's values and its
// help tip, as the window layer composes it; digits typed into a field and
// Speichern write the document GetData gives, with a fingerprint that asks
// for a calculation.
TEST_F(EditOnScreen, TypedDigitsAreSavedAsTheModuleWritesThem) {
    open();
    EXPECT_EQ(control(kWidth)->GetWindowText(), "0.3");
    EXPECT_EQ(control(kHeight)->GetWindowText(), "0.5");
    EXPECT_EQ(fs::path(m_frame->TipFile()).filename(), "kostratest_Rechteck.rtf");
    const richedit::Document* tip = richedit::DocumentOf(m_frame->TipArea().m_hWnd);
    ASSERT_NE(tip, nullptr);
    EXPECT_NE(tip->PlainText().find("Rechteckquerschnitt"), std::string::npos);
    EXPECT_EQ(m_frame->GetWindowText(), "rechteck.qvx - KOSTRATEST/TEST Testmodul");

    // What the screen shows is what the window layer composed: the tool
    // strip, the dialog's fields with their values, the tip.
    const Shot shot = Screenshot(frame());
    ASSERT_FALSE(shot.pixels.empty());
    KeepPicture(shot, "edit_frame.png");
    const draw::Recording composed = win::WindowPicture(frame());
    const std::vector<std::uint32_t> expected = draw::Rasterize(composed);
    Shot layer{expected, composed.PictureWidth(), composed.PictureHeight()};
    ASSERT_EQ(shot.width, layer.width);
    EXPECT_LT(Differing(shot, layer, RECT{0, 0, shot.width, shot.height}), shot.width * shot.height / 100);
    CRect field;
    control(kWidth)->GetClientRect(&field);
    EXPECT_GT(PixelsNotLike(shot, InTopLevel(control(kWidth)->m_hWnd, field), 0xFFFFFF), 10);  // "0.3" on white

    typeInto(kWidth, "12");
    EXPECT_EQ(control(kWidth)->GetWindowText(), "12");
    EXPECT_TRUE(m_frame->HasChanges());
    const std::string before = ReadFileBytes(m_pos);
    press(CEditFrame::kSave);
    EXPECT_NE(ReadFileBytes(m_pos), before);
    EXPECT_FALSE(m_frame->HasChanges());

    const QVDOMHANDLE saved = QVDOM_OpenDoc(m_pos);
    ASSERT_NE(saved, 0);
    EXPECT_EQ(QVDOM_GetDouble(childOf(saved, "input"), "b"), 12.0);
    EXPECT_EQ(QVDOM_GetDouble(childOf(saved, "input"), "h"), 0.5);
    // The file holds what GetData wrote into the open document, nothing else.
    m_frame->HasChanges();  // GetData once more
    EXPECT_EQ(digestOf(QVDOM_GetRootElement(saved)), digestOf(QVDOM_GetRootElement(m_frame->Document())));
    // Saved, not calculated: the fingerprint (16 bytes) asks for a calculation.
    EXPECT_EQ(QVDOM_GetBinDataLength(childOf(saved, "info"), "input_fingerprint"), 16);
    const auto input = digestOf(childOf(saved, "input"));
    EXPECT_NE(QVDOM_GetBinDataVector(childOf(saved, "info"), "input_fingerprint"),
              std::vector<unsigned char>(input.begin(), input.end()));
    QVDOM_CloseDoc(saved);

    // Without changes Schließen asks nothing.
    win::test::ResetMessageBoxes();
    press(CEditFrame::kClose);
    EXPECT_FALSE(::IsWindow(frame()));
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
}

// A field of the module's page reads what is typed as the files read
// numbers: "5abc" in Höhe was taken as 5 ("gerechnet - Berechnung
// fehlerfrei", saved h="5"). Berechnen and Speichern name the field in a
// box, the field keeps the focus with what was typed, the line says that
// nothing was taken and the file stays as it was; the correction typed
// there is calculated and saved.
TEST_F(EditOnScreen, AFieldTypedAsNoNumberIsRefusedByItsName) {
    open();
    const std::string before = ReadFileBytes(m_pos);
    click(control(kHeight));
    win::gtk::SimulateKey(frame(), VK_END);
    for (std::size_t i = control(kHeight)->GetWindowText().size(); i > 0; --i) win::gtk::SimulateKey(frame(), VK_BACK);
    for (const char c : std::string("5abc")) win::gtk::SimulateKey(frame(), static_cast<UINT>(std::toupper(c)));
    Pump(150);
    ASSERT_EQ(control(kHeight)->GetWindowText(), "5abc");
    const struct {
        UINT button;
        std::string line;
        const char* shot;
    } presses[] = {
        {CEditFrame::kCalculate, m_pos + " wurde nicht gerechnet: die Eingabe wurde abgelehnt; die Datei bleibt unverändert",
         "refused_field.png"},
        {CEditFrame::kSave, m_pos + ": die Eingabe wurde abgelehnt; die Datei bleibt unverändert", ""},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(p.button);
        win::test::ResetMessageBoxes();
        press(p.button, VK_RETURN, p.shot);
        ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
        EXPECT_EQ(win::test::MessageBoxLog()[0].text.rfind("Höhe h: \"5abc\" ist keine Zahl", 0), 0u)
            << win::test::MessageBoxLog()[0].text;
        EXPECT_EQ(m_frame->StatusLine(), p.line);
        EXPECT_EQ(CWnd::GetFocus(), control(kHeight));
        EXPECT_EQ(control(kHeight)->GetWindowText(), "5abc");
        EXPECT_EQ(ReadFileBytes(m_pos), before);
        EXPECT_FALSE(fs::exists(m_dir.file("rechteck.rtf")));
    }
    typeInto(kHeight, "5");
    win::test::ResetMessageBoxes();
    press(CEditFrame::kCalculate);
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
    const QVDOMHANDLE saved = QVDOM_OpenDoc(m_pos);
    EXPECT_EQ(QVDOM_GetString(childOf(saved, "input"), "h"), "5");
    EXPECT_NEAR(QVDOM_GetDouble(childOf(saved, "result"), "A"), 1.5, 1e-12);  // 0.30 m x 5 m
    QVDOM_CloseDoc(saved);
}

// The module's preview stands beside its dialog; Vorschau hides it (the
// dialog takes its room) and shows it again.
TEST_F(EditOnScreen, VorschauHidesAndShowsThePreview) {
    open();
    CWnd* preview = m_frame->Preview();
    ASSERT_NE(preview, nullptr);
    // Made as a pop-up with a caption, it lives as a child of the frame.
    EXPECT_EQ(preview->GetParent(), m_frame.get());
    EXPECT_TRUE(preview->GetStyle() & WS_CHILD);
    EXPECT_FALSE(preview->GetStyle() & (WS_POPUP | WS_CAPTION));
    EXPECT_NE(preview->GetDlgItemText(kPreviewText).find("b = 0.300 m"), std::string::npos);
    // The dialog is seen in its part of the frame (which scrolls it where
    // the dialog is wider); the preview stands right beside that part.
    CRect area, beside, client;
    m_frame->DialogArea().GetWindowRect(&area);
    preview->GetWindowRect(&beside);
    m_frame->GetClientRect(&client);
    EXPECT_TRUE(preview->IsWindowVisible());
    EXPECT_EQ(beside.left, area.right);
    EXPECT_EQ(area.Width() + beside.Width(), client.Width());
    struct Case {
        bool shown;
        int areaWidth;
    };
    const Case cases[] = {{false, client.Width()}, {true, area.Width()}};
    for (const Case& c : cases) {
        press(CEditFrame::kPreview);
        EXPECT_EQ(preview->IsWindowVisible() != FALSE, c.shown);
        CRect now;
        m_frame->DialogArea().GetWindowRect(&now);
        EXPECT_EQ(now.Width(), c.areaWidth);
    }
    // The preview follows what was saved and calculated.
    typeInto(kWidth, "4");
    press(CEditFrame::kCalculate);
    EXPECT_NE(preview->GetDlgItemText(kPreviewText).find("b = 4.000 m"), std::string::npos);
}

// Closing after a change asks "Änderungen speichern?": Nein closes and
// leaves the file as it was, Abbrechen keeps the frame open, Ja saves.
TEST_F(EditOnScreen, ClosingWithUnsavedChangesAsks) {
    struct Case {
        UINT key;
        bool open;     // the frame afterwards
        bool written;  // the file afterwards
        const char* shot;
    };
    const Case cases[] = {
        {'N', false, false, "question_unsaved_changes.png"},  // "&Nein"
        {VK_ESCAPE, true, false, ""},                        // Abbrechen
        {VK_RETURN, false, true, ""},                        // "&Ja", the default
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        open();
        typeInto(kHeight, "7");
        const std::string before = ReadFileBytes(m_pos);
        const fs::file_time_type written = fs::last_write_time(m_pos);
        win::test::ResetMessageBoxes();
        press(CEditFrame::kClose, c.key, c.shot);
        ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
        EXPECT_EQ(win::test::MessageBoxLog().front().text, "Änderungen speichern?");
        EXPECT_TRUE(win::test::MessageBoxLog().front().shown);
        EXPECT_EQ(::IsWindow(frame()) != FALSE, c.open);
        if (c.written) {
            const QVDOMHANDLE saved = QVDOM_OpenDoc(m_pos);
            EXPECT_EQ(QVDOM_GetDouble(childOf(saved, "input"), "h"), 7.0);
            QVDOM_CloseDoc(saved);
        } else {
            EXPECT_EQ(ReadFileBytes(m_pos), before);
            EXPECT_EQ(fs::last_write_time(m_pos), written);
        }
        m_frame.reset();
    }
}

// A calculation the module refuses leaves the file as it is and shows the
// module's own message in a box that waits until Enter answers it.
TEST_F(EditOnScreen, ARefusedCalculationLeavesTheFileAndShowsWhy) {
    const QVDOMHANDLE doc = QVDOM_OpenDoc(m_pos);
    QVDOM_SetString(childOf(doc, "input"), "mode", "abbruch");  // the routine stops without a result
    ASSERT_TRUE(QVDOM_SaveDoc(doc));
    QVDOM_CloseDoc(doc);
    const std::string before = ReadFileBytes(m_pos);
    open();
    win::test::ResetMessageBoxes();
    press(CEditFrame::kCalculate, VK_RETURN, "refused_calculation.png");
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    const ShownMessageBox& box = win::test::MessageBoxLog().front();
    EXPECT_NE(box.text.find("abgebrochen - Querschnitt ohne Fläche"), std::string::npos) << box.text;
    EXPECT_TRUE(box.shown);
    EXPECT_EQ(box.answer, IDOK);
    EXPECT_EQ(ReadFileBytes(m_pos), before);
    EXPECT_FALSE(fs::exists(m_opened));  // no report opened
    EXPECT_TRUE(::IsWindow(frame()));
}

// Berechnen calculates the position as the host starts it, saves it with
// its results and the fingerprint of the calculated input, shows the result
// in the dialog and opens the report in the configured viewer.
TEST_F(EditOnScreen, BerechnenCalculatesSavesAndOpensTheReport) {
    open();
    typeInto(kHeight, "2");
    press(CEditFrame::kCalculate);
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(m_opened); }));
    EXPECT_EQ(ReadFileBytes(m_opened), m_dir.file("rechteck.rtf") + "\n");
    const QVDOMHANDLE saved = QVDOM_OpenDoc(m_pos);
    EXPECT_NEAR(QVDOM_GetDouble(childOf(saved, "result"), "A"), 0.6, 1e-12);  // 0.30 m x 2 m
    const auto input = digestOf(childOf(saved, "input"));
    EXPECT_EQ(QVDOM_GetBinDataVector(childOf(saved, "info"), "input_fingerprint"),
              std::vector<unsigned char>(input.begin(), input.end()));
    QVDOM_CloseDoc(saved);
    EXPECT_EQ(control(kArea)->GetWindowText(), "0.6000");
    EXPECT_FALSE(m_frame->HasChanges());
    ASSERT_TRUE(UntilDrawn(frame()));
    Pump(200);
    KeepPicture(Screenshot(frame()), "edit_calculated.png");
    // The host's calc finds it up to date.
    int status = -1;
    const std::string out = kostra::testing::RunCommand(bin() + "/kostra calc '" + m_pos + "'", &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(kostra::testing::FirstLine(out), m_pos + ": aktuell, nicht neu gerechnet (--force rechnet neu)");
}

// Without a viewer named by "Lister" the desktop's viewer for RTF opens the
// report (xdg-open), started without waiting: the line says where the
// report is as soon as the calculation has ended, under its outcome, and
// the frame takes clicks while the opener looks for a program. Where there
// is none (no xdg-open, or one that ends with an error after a while, as it
// does when it finds no program for RTF files), the line says so; no box
// comes up over what the person does by then.
TEST_F(EditOnScreen, WithoutAListerTheDesktopOpensTheReportOrTheLineSaysItCannot) {
    const std::string go = m_dir.file("go");
    const std::string opener = m_dir.write("bin/xdg-open", "#!/bin/sh\necho \"xdg-open $1\" >> '" + m_opened + "'\n");
    const std::string slow = m_dir.write("slow/xdg-open", "#!/bin/sh\nwhile [ ! -f '" + go + "' ]; do sleep 0.05; done\n"
                                                         "echo \"xdg-open $1\" >> '" + m_opened + "'\nexit 3\n");
    fs::permissions(opener, fs::perms::owner_all);
    fs::permissions(slow, fs::perms::owner_all);
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    g_RegSettings.Lister.clear();
    const std::string report = m_dir.file("rechteck.rtf");
    const std::string none = "Ausgabe: " + report +
                             " - kein Programm öffnet sie (weder die Einstellung \"Lister\" noch xdg-open nennt eines)";
    struct Case {
        std::string path;  // $PATH while the report opens
        bool waits;        // the opener waits for the test's word before it ends
        std::string lastRow;  // the line's row of the report once the opener has ended
    };
    const Case cases[] = {{m_dir.file("bin") + ":" + path, false, "Ausgabe: " + report},
                          {m_dir.file("nowhere"), false, none},
                          {m_dir.file("slow") + ":" + path, true, none}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        fs::remove(m_opened);
        fs::remove(go);
        fs::remove(report);  // so that each case calculates anew, as the first does
        ::setenv("PATH", c.path.c_str(), 1);
        open();
        win::test::ResetMessageBoxes();
        press(CEditFrame::kCalculate);
        ::setenv("PATH", path.c_str(), 1);
        const std::string outcome = m_pos + ": gerechnet - Berechnung fehlerfrei";
        if (c.waits) {
            // The calculation has ended and the opener still looks: the line
            // says where the report is already.
            EXPECT_FALSE(fs::exists(m_opened));
            EXPECT_EQ(m_frame->StatusLine(), outcome + "\r\nAusgabe: " + report);
            KeepPicture(Screenshot(frame()), "edit_report_where.png");
            m_dir.write("go", "");
        }
        ASSERT_TRUE(PumpUntil([&] { return m_frame->StatusLine() == outcome + "\r\n" + c.lastRow; }, 8000))
            << m_frame->StatusLine();
        if (c.path != m_dir.file("nowhere")) {
            ASSERT_TRUE(PumpUntil([&] { return fs::exists(m_opened); }));
            EXPECT_EQ(ReadFileBytes(m_opened), "xdg-open " + report + "\n");
        }
        Pump(500);
        EXPECT_TRUE(win::test::MessageBoxLog().empty()) << win::test::MessageBoxLog().front().text;
        m_frame.reset();
    }
}

// An older position is converted for the module that now handles it before
// it opens, as calc converts it: the cross-section example as it was before
// the modules (no module name, not marked) opens in the frame of ROVA/B1.
TEST_F(EditOnScreen, AnOlderPositionIsConvertedBeforeItOpens) {
    std::string text = ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/rova/plattenbalken.qvx");
    const std::pair<std::string, std::string> edits[] = {{"modulename=\"B1\"", "modulename=\"\""},
                                                         {" bModularisieren=\"1\"", ""}};
    for (const auto& [from, to] : edits) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    }
    m_pos = m_dir.write("Balken.qvx", text);
    open();
    EXPECT_EQ(m_frame->GetWindowText(), "Balken.qvx - ROVA/B1 Stahlbetonbemessung");
    EXPECT_NE(m_frame->MainDialog(), nullptr);
    // Converted where it lies; no other file appeared beside it.
    const QVDOMHANDLE doc = QVDOM_OpenDoc(m_pos);
    EXPECT_EQ(QVDOM_GetString(QVDOM_GetRootElement(doc), "modulename"), "B1");
    EXPECT_EQ(QVDOM_GetIntByPath(doc, "info", "bModularisieren", -1), 1);
    QVDOM_CloseDoc(doc);
    std::set<std::string> files;
    for (const auto& e : fs::directory_iterator(m_dir.path())) files.insert(e.path().filename().string());
    EXPECT_EQ(files, (std::set<std::string>{"Balken.qvx", "lister.sh", "rechteck.qvx"}));
    KeepPicture(Screenshot(frame()), "edit_converted_position.png");
}

// A write-protected position opens for reading; Speichern and Berechnen say
// why they do nothing, and the file stays as it is.
TEST_F(EditOnScreen, AWriteProtectedPositionOpensForReading) {
    ::chmod(m_pos.c_str(), 0444);
    const std::string before = ReadFileBytes(m_pos);
    open();
    EXPECT_TRUE(m_frame->ReadOnly());
    EXPECT_NE(m_frame->GetWindowText().find("(schreibgeschützt)"), std::string::npos);
    typeInto(kWidth, "4");
    for (UINT button : {CEditFrame::kSave, CEditFrame::kCalculate}) {
        win::test::ResetMessageBoxes();
        press(button, VK_RETURN);
        ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
        EXPECT_EQ(win::test::MessageBoxLog().front().text.find(m_pos + " ist schreibgeschützt"), 0u)
            << win::test::MessageBoxLog().front().text;
    }
    EXPECT_EQ(ReadFileBytes(m_pos), before);
    EXPECT_FALSE(fs::exists(m_opened));
    ::chmod(m_pos.c_str(), 0644);
}

namespace {

// The controls of the cross-section module's main dialog and its pages.
constexpr int kRovaTabs = 22010, kRovaCrackWidth03 = 22297, kRovaResultsTree = 22152;

// A window below the given one with that control id, at any depth.
HWND descendant(HWND parent, int id) {
    for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (::GetDlgCtrlID(child) == id) return child;
        if (HWND inner = descendant(child, id)) return inner;
    }
    return nullptr;
}

}  // namespace

// The cross-section example in the frame: the module's tabbed dialog with
// its preview; every tab clicked and kept as a picture, the crack width
// changed on the checks tab, the results tab calculated; Speichern writes
// the change, Berechnen calculates and opens the report.
TEST_F(EditOnScreen, CrossSectionDialogWalksEveryTab) {
    m_pos = m_dir.write("plattenbalken.qvx",
                        ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/rova/plattenbalken.qvx"));
    open();
    EXPECT_EQ(m_frame->GetWindowText(), "plattenbalken.qvx - ROVA/B1 Stahlbetonbemessung");
    ASSERT_NE(m_frame->Preview(), nullptr);
    EXPECT_TRUE(m_frame->Preview()->IsWindowVisible());
    CWnd* tabs = control(kRovaTabs);
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(::SendMessage(tabs->m_hWnd, TCM_GETITEMCOUNT, 0, 0), 6);
    EXPECT_EQ(::SendMessage(tabs->m_hWnd, TCM_GETCURSEL, 0, 0), 2);  // "System" first
    EXPECT_EQ(m_frame->TipFile(), "\\..\\rtftip\\rova_SystemDlg.rtf");
    const char* const names[] = {"vortexte", "steuerwerte", "system", "belastung", "nachweise", "ergebnisse"};
    const char* const tips[] = {"rova_VortexteDlg.rtf", "rova_SteuerwerteDlg.rtf", "rova_SystemDlg.rtf",
                                "rova_LastDlg.rtf",     "rova_NachweiseDlg.rtf",   "rova_ErgebnisDlg.rtf"};
    win::test::ResetMessageBoxes();
    for (int tab = 0; tab < 6; ++tab) {
        SCOPED_TRACE(names[tab]);
        RECT r{};
        ASSERT_TRUE(::SendMessage(tabs->m_hWnd, TCM_GETITEMRECT, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(&r)));
        clickAt(tabs->m_hWnd, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        ASSERT_EQ(::SendMessage(tabs->m_hWnd, TCM_GETCURSEL, 0, 0), tab);
        // The module names its tips relative to the host program's folder.
        EXPECT_EQ(m_frame->TipFile(), std::string("\\..\\rtftip\\") + tips[tab]);
        if (tab == 4) {
            // Collective 2 asks for the crack width: its group stands beside
            // the grid, where the page reaches it with the preview hidden;
            // 0.3 mm chosen.
            press(CEditFrame::kPreview);
            HWND width = descendant(m_frame->MainDialog()->m_hWnd, kRovaCrackWidth03);
            ASSERT_NE(width, nullptr);
            ASSERT_TRUE(::IsWindowVisible(width));
            clickAt(width, POINT{5, 5});
            EXPECT_EQ(::SendMessage(width, BM_GETCHECK, 0, 0), BST_CHECKED);
            ASSERT_TRUE(UntilDrawn(frame()));
            Pump(200);
            KeepPicture(Screenshot(frame()), "edit_rova_nachweise_ohne_vorschau.png");
            press(CEditFrame::kPreview);
        }
        if (tab == 5) {
            // Calculated: the tree lists the checks the collectives ask for.
            HWND tree = descendant(m_frame->MainDialog()->m_hWnd, kRovaResultsTree);
            ASSERT_NE(tree, nullptr);
            EXPECT_GT(::SendMessage(tree, TVM_GETCOUNT, 0, 0), 0);
        }
        ASSERT_TRUE(UntilDrawn(frame()));
        Pump(200);
        KeepPicture(Screenshot(frame()), std::string("edit_rova_") + names[tab] + ".png");
    }
    EXPECT_TRUE(win::test::MessageBoxLog().empty()) << win::test::MessageBoxLog().front().text;

    EXPECT_TRUE(m_frame->HasChanges());
    press(CEditFrame::kSave);
    EXPECT_FALSE(m_frame->HasChanges());
    QVDOMHANDLE saved = QVDOM_OpenDoc(m_pos);
    ASSERT_NE(saved, 0);
    EXPECT_EQ(QVDOM_GetInt(QVDOM_FindFirstChild(childOf(saved, "input"), "system"), "wkid"), 1);
    QVDOM_CloseDoc(saved);

    // The box naming the check that does not hold, answered.
    press(CEditFrame::kCalculate, VK_RETURN);
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(m_opened); }));
    EXPECT_EQ(ReadFileBytes(m_opened), m_dir.file("plattenbalken.rtf") + "\n");
    int status = -1;
    const std::string out = kostra::testing::RunCommand(bin() + "/kostra calc '" + m_pos + "'", &status);
    // Up to date, with the stored verdict: the T-beam holds a load collective
    // whose state-I stresses are not satisfied (status 3).
    EXPECT_EQ(status, 3) << out;
    EXPECT_EQ(kostra::testing::FirstLine(out),
              m_pos + ": aktuell, nicht neu gerechnet (--force rechnet neu) - nicht erfüllt:");
}

// "kostra new" makes a cross-section position that the frame opens in the
// module's dialog on its "System" tab with the dimensions still to be
// entered; Berechnen refuses it with the module's reason and leaves it.
TEST_F(EditOnScreen, ANewCrossSectionPositionOpensAndIsRefusedUntilFilledIn) {
    m_pos = m_dir.file("neu.qvx");
    int status = -1;
    const std::string made = kostra::testing::RunCommand(bin() + "/kostra new ROVA B1 '" + m_pos + "'", &status);
    ASSERT_EQ(status, 0) << made;
    open();
    EXPECT_EQ(m_frame->GetWindowText(), "neu.qvx - ROVA/B1 Stahlbetonbemessung");
    CWnd* tabs = control(kRovaTabs);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(::SendMessage(tabs->m_hWnd, TCM_GETCURSEL, 0, 0), 2);
    ASSERT_TRUE(UntilDrawn(frame()));
    Pump(200);
    KeepPicture(Screenshot(frame()), "edit_rova_new.png");
    const std::string before = ReadFileBytes(m_pos);
    win::test::ResetMessageBoxes();
    // The module's own box while it calculates; the frame, seeing that the
    // module has told the user, adds no second box.
    answerBoxes(VK_RETURN, 3);
    press(CEditFrame::kCalculate);
    std::vector<std::string> texts;
    for (const auto& box : win::test::MessageBoxLog()) {
        EXPECT_TRUE(box.shown);
        texts.push_back(box.text);
    }
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("Die Abmessung \"Höhe\" ist noch nicht eingegeben."), std::string::npos) << texts[0];
    EXPECT_EQ(ReadFileBytes(m_pos), before);
    EXPECT_FALSE(fs::exists(m_opened));
}
