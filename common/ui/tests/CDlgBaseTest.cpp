/*
 * Drives dialog pages, linked grids and default value documents through a simulated window system
 * and checks what a user would see. A small template with an edit field, four radio buttons, OK
 * and Cancel is registered before each test that uses the fixture, and two test dialogs are built
 * on it. Input goes in as test keys, clicks and clock steps or as direct calls, and results are
 * read back from windows, data members or files. Window and registry state is shared between
 * tests, so the fixtures reset or overwrite it at the end.
 */
#include "ui/CDlgBase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "TempDir.h"
#include "frame/CRegSettings.h"
#include "system/Folders.h"
#include "ui/CMainDlgBase.h"
#include "ui/SteuData.h"
#include "win/CButton.h"
#include "win/CToolTipCtrl.h"
#include "win/DialogBuilder.h"
#include "win/Input.h"
#include "winsys/paths.h"

namespace {

constexpr UINT kPageTemplate = 47110;
// This id, the radio ids and IDOK and IDCANCEL tie the template to the tests: the same numbers are
// used in DoDataExchange, in the tool tip table and for finding controls.
constexpr int kEdit = 1201;
constexpr int kRadio0 = 1210;  // four radio buttons 1210 to 1213

// WS_GROUP on the first radio button opens the group and WS_GROUP on OK ends it, so 1210 to 1213
// act as one set. Another control put between them, or a lost WS_GROUP, changes which buttons
// exclude each other.
void registerPage() {
    win::DialogBuilder("Seite", 200, 120)
        .Controls({
            win::EditText(kEdit, 7, 7, 100, 14),
            win::AutoRadioButton("a", kRadio0, 7, 30, 40, 10, WS_GROUP | WS_TABSTOP),
            win::AutoRadioButton("b", kRadio0 + 1, 7, 42, 40, 10),
            win::AutoRadioButton("c", kRadio0 + 2, 7, 54, 40, 10),
            win::AutoRadioButton("d", kRadio0 + 3, 7, 66, 40, 10),
            win::DefPushButton("OK", IDOK, 90, 100, 50, 14, WS_GROUP | WS_TABSTOP),
            win::PushButton("Abbrechen", IDCANCEL, 145, 100, 50, 14),
        })
        .Register(kPageTemplate, nullptr);
}

// A page with the least a CDlgBase needs here. The two perspective overrides only count their
// calls, so a test can tell that a menu command reached them.
class CTestPage : public CDlgBase {
public:
    CTestPage() : CDlgBase(kPageTemplate) {}
    void AttachData(CBaseData*) override {}
    void SavePerspective() override { ++saved; }
    void RestorePerspective() override { ++restored; }
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Text(dx, kEdit, text);
        // The radio exchange works with the index inside the group, not with an id: button 2
        // stands for control 1212. It therefore has to be given the first button of the group.
        DDX_Radio(dx, kRadio0, button);
    }
    std::string text = "x";
    int button = 0;
    int saved = 0, restored = 0;
};

// Uses the same template as the page, so both dialogs have a default OK button and a Cancel
// button, and a different reaction to Enter or Escape comes from the base class alone.
class CTestMainDlg : public CMainDlgBase {
public:
    CTestMainDlg() : CMainDlgBase(kPageTemplate) {}
};

class DialogBases : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the registration, so each test starts from a fresh window state
        // with the template in place.
        win::test::Reset();
        registerPage();
    }
    void TearDown() override { win::test::Reset(); }
};

// What the dialog's tool tip gets for a control.
std::string askTip(CDlgBase& page, int controlId) {
    NMTTDISPINFO info;
    info.hdr.hwndFrom = nullptr;  // the dialog's tool tip has id 0
    // With TTF_IDISHWND set, idFrom carries the window handle of the tool and not its control id.
    // The page has to get from the handle back to the id before it can look up the entry.
    info.hdr.idFrom = reinterpret_cast<UINT_PTR>(page.GetDlgItem(controlId)->m_hWnd);
    info.hdr.code = TTN_NEEDTEXT;
    info.uFlags = TTF_IDISHWND;
    page.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
    return info.lpszText ? info.lpszText : "";
}

}  // namespace

// Enter and Escape never close the embedded main dialog; a page ends like
// any dialog. The main dialog records its initial size.
TEST_F(DialogBases, MainDialogStaysOpenAndPagesEnd) {
    CTestMainDlg main;
    ASSERT_TRUE(main.Create(kPageTemplate));
    main.ShowWindow(SW_SHOW);
    // Keys go to the window with the focus, so a child control gets it first. Otherwise Enter and
    // Escape might not reach the dialog, and the test would pass for the wrong reason.
    main.GetDlgItem(kEdit)->SetFocus();
    for (UINT key : {VK_RETURN, VK_ESCAPE}) {
        win::test::Key(key);
        EXPECT_TRUE(::IsWindow(main.m_hWnd));
    }
    int w = 0, h = 0;
    // The size was recorded when the dialog was made. Nothing has resized it since, so it must
    // still equal the window rectangle, and the check above 0 rules out two empty sizes that
    // happen to agree.
    main.GetInitialSize(&w, &h);
    CRect r;
    main.GetWindowRect(&r);
    EXPECT_EQ(w, r.Width());
    EXPECT_EQ(h, r.Height());
    EXPECT_GT(w, 0);
    main.DestroyWindow();

    for (UINT key : {VK_RETURN, VK_ESCAPE}) {
        CTestPage page;
        // DoModal returns only when the dialog has ended, so the key press is arranged beforehand.
        // The string is the template number in decimal and must follow kPageTemplate if that
        // changes.
        win::test::ScriptModal("47110", [key](CDialog&) { win::test::Key(key); });
        EXPECT_EQ(page.DoModal(), key == VK_RETURN ? IDOK : IDCANCEL);
    }
}

// The first entry of a control answers the tool tip; SetToolTip leaves one.
TEST_F(DialogBases, ToolTipTableAnswersTheNeedTextRequest) {
    CTestPage page;
    ASSERT_TRUE(page.Create(kPageTemplate));
    static const char first[] = "Breite in cm";
    static const char second[] = "zweiter Text";
    static const char third[] = "neu";
    page.AddToolTip(kEdit, first);
    page.AddToolTip(kEdit, second);
    page.AddToolTip(IDOK, "übernehmen");
    // Two entries exist for the edit field at this point. The lookup stops at the first, so the
    // order of the AddToolTip calls decides which text is shown.
    EXPECT_EQ(askTip(page, kEdit), first);
    // SetToolTip removes both old entries and puts one new one behind the rest. The table goes
    // from edit, edit, OK to OK, edit, which is why the front entry below is IDOK.
    page.SetToolTip(kEdit, third);
    EXPECT_EQ(askTip(page, kEdit), third);
    int entries = 0;
    for (const auto& e : page.GetToolTips()) entries += e.controlId == kEdit;
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(page.GetToolTips().front().controlId, IDOK);  // order of the others kept
    page.RemoveToolTip(kEdit);
    EXPECT_EQ(askTip(page, kEdit), "");  // no entry: no text
    EXPECT_EQ(askTip(page, IDOK), "übernehmen");
    // A request whose tool is not a window is not answered.
    NMTTDISPINFO byId;
    byId.hdr.idFrom = IDOK;
    byId.uFlags = 0;
    EXPECT_FALSE(page.OnToolTipNeedText(&byId.hdr));
    page.DestroyWindow();
}

// The table answers the dialog's real tool tip when the mouse rests on a control.
TEST_F(DialogBases, TheToolTipShowsTheTextOfTheControlUnderTheMouse) {
    CTestPage page;
    ASSERT_TRUE(page.Create(kPageTemplate));
    page.ShowWindow(SW_SHOW);
    static const char text[] = "Breite in cm";
    page.AddToolTip(kEdit, text);
    CRect r;
    page.GetDlgItem(kEdit)->GetWindowRect(&r);
    // GetWindowRect gives screen coordinates, while the mouse position is passed relative to the
    // page, so the rectangle is converted before its centre is taken.
    page.ScreenToClient(&r);
    win::test::MouseTo(page.m_hWnd, r.CenterPoint());
    // A tool tip appears only after the mouse has rested for a while. Moving the test clock on by
    // 600 passes that delay without real waiting.
    win::test::AdvanceClock(600);
    std::string shown;
    // The tool tip window is not a child of the page, so the search runs over the page's siblings
    // in Z order.
    for (HWND h = ::GetWindow(page.m_hWnd, GW_HWNDFIRST); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        char name[32] = {};
        ::GetClassName(h, name, sizeof name);
        // The class name is compared before the cast, because only a window of the tool tip class
        // may be treated as a CToolTipCtrl. Hidden tips are skipped, so a tip that was made but
        // not shown leaves the string empty.
        if (std::string(name) == TOOLTIPS_CLASS && ::IsWindowVisible(h))
            shown = static_cast<CToolTipCtrl*>(CWnd::FromHandle(h))->ShownText();
    }
    EXPECT_EQ(shown, text);
    page.ToolTipsOff();
    page.DestroyWindow();
}

// Loading looks the value up in the list and checks the button at that index: 20 in 10, 20, 30, 40
// gives button 1, control 1211. Saving goes the other way: button 2 gives 30. A value without a
// match stays as it is, 99 here, while the button falls back to 0.
TEST_F(DialogBases, ExchangeRadioValueMapsButtonsToValues) {
    struct Case {
        BOOL save;
        int value;  // before
        int button; // before
        int vals[4];
        int valueAfter, buttonAfter;
    };
    const Case cases[] = {
        {FALSE, 20, 0, {10, 20, 30, 40}, 20, 1},
        {FALSE, 40, 0, {10, 20, 30, 40}, 40, 3},
        {FALSE, 99, 2, {10, 20, 30, 40}, 99, 0},  // no match: button 0
        {FALSE, 5, 0, {1, 5, 5, 7}, 5, 2},        // the last match wins
        {TRUE, 0, 2, {10, 20, 30, 40}, 30, 2},
        {TRUE, 0, 0, {10, 20, 30, 40}, 10, 0},
    };
    CTestPage page;
    ASSERT_TRUE(page.Create(kPageTemplate));
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.save ? "save " : "load ") << c.value << " button " << c.button);
        int value = c.value;
        page.button = c.button;
        // When saving, the state on the screen is the source, so the button must be checked before
        // the exchange. Setting the member alone would not be enough.
        if (c.save) page.CheckRadioButton(kRadio0, kRadio0 + 3, kRadio0 + c.button);
        // The address passed is that of the member which DoDataExchange binds to the radio group,
        // so the exchange between page and controls and the mapping to values work on the same
        // variable.
        EXPECT_TRUE(page.ExchangeRadioValue(c.save, &value, &page.button, c.vals[0], c.vals[1], c.vals[2], c.vals[3]));
        EXPECT_EQ(value, c.valueAfter);
        EXPECT_EQ(page.button, c.buttonAfter);
        if (!c.save) EXPECT_EQ(page.GetCheckedRadioButton(kRadio0, kRadio0 + 3), kRadio0 + c.buttonAfter);
    }
    page.DestroyWindow();
}

// Every command of the sketch menus on the 2D and the 3D fields.
TEST_F(DialogBases, GraphicsCommandsSwitchTheirFields) {
    // Pointers to members let one loop test every flag. A null flag3d marks a command without a 3D
    // counterpart, which the page must refuse.
    struct Field {
        int command;
        int SteuData::*flag2d;
        int SteuData::*flag3d;
    };
    const Field fields[] = {
        {30, &SteuData::bemassung2d, &SteuData::bemassung3d},
        {70, &SteuData::koecherloch2d, &SteuData::koecherloch3d},
        {80, &SteuData::grundwasser2d, &SteuData::grundwasser3d},
        {90, &SteuData::schichten2d, &SteuData::schichten3d},
        {100, &SteuData::lasten2d, &SteuData::lasten3d},
        {110, &SteuData::hlasten2d, &SteuData::hlasten3d},
        {120, &SteuData::vlasten2d, &SteuData::vlasten3d},
        {130, &SteuData::zlasten2d, &SteuData::zlasten3d},
        {140, &SteuData::auflager2d, &SteuData::auflager3d},
        {150, &SteuData::skizze2d, &SteuData::skizze3d},
        {160, &SteuData::erdreich2d, &SteuData::erdreich3d},
        {170, &SteuData::querschnittsverst2d, &SteuData::querschnittsverst3d},
        {180, &SteuData::fundtransparent2d, &SteuData::fundtransparent3d},
        {1030, &SteuData::skizzeresult_geom, nullptr},
        {1031, &SteuData::skizzeresult_bome, nullptr},
        {1032, &SteuData::skizzeresult_bewe, nullptr},
        {1033, &SteuData::skizzeresult_stue, nullptr},
        {1034, &SteuData::skizzeresult_gebr, nullptr},
        {1035, &SteuData::skizzeresult_stand, nullptr},
        {1036, &SteuData::skizzeresult_rova, nullptr},
        {1037, &SteuData::skizzeresult_spann_kopf, nullptr},
        {1038, &SteuData::skizzeresult_spann_fuss, nullptr},
        {1039, &SteuData::skizzeresult_spann_mitte, nullptr},
        {1040, &SteuData::skizzeresult_schub_kopf, nullptr},
        {1041, &SteuData::skizzeresult_schub_fuss, nullptr},
        {1042, &SteuData::skizzeresult_schub_mitte, nullptr},
        {1043, &SteuData::skizzeresult_druck_kopf, nullptr},
        {1044, &SteuData::skizzeresult_druck_fuss, nullptr},
        {1045, &SteuData::skizzeresult_druck_mitte, nullptr},
        {1046, &SteuData::skizzeresult_druck_zusatz, nullptr},
    };
    CTestPage page;
    for (const Field& f : fields) {
        SCOPED_TRACE(f.command);
        SteuData s;
        s.*f.flag2d = 7;  // anything but 0 becomes 0
        // Two calls in a row show both directions: 7 becomes 0, then 0 becomes 1. The old 7 is not
        // restored.
        EXPECT_TRUE(ToggleGraphicsOption(f.command, &s));
        EXPECT_EQ(s.*f.flag2d, 0);
        EXPECT_TRUE(ToggleGraphicsOption(f.command, &s));
        EXPECT_EQ(s.*f.flag2d, 1);
        SteuData t;
        if (f.flag3d) {
            const int before2d = t.*f.flag2d;
            EXPECT_TRUE(page.OnGraphicsMenuCommand(f.command, &t));
            // A single command has to end at 0, so this also requires that a newly made SteuData
            // has its 3D flags switched on.
            EXPECT_EQ(t.*f.flag3d, 0);
            EXPECT_EQ(t.*f.flag2d, before2d);  // only the 3D field
        } else {
            EXPECT_FALSE(page.OnGraphicsMenuCommand(f.command, &t));  // result sketches are 2D only
        }
    }
    // Font scales: 40 up, 50 reset, 60 down; lowered below 0 it becomes 1.0.
    struct Scale {
        int command;
        double before, after;
    };
    // One step is 0.1, so 1.0 goes to 1.1 and 0.5 to 0.4. From 0.05 a step down would give -0.05,
    // and the scale is set to 1.0 instead.
    const Scale scales[] = {{40, 1.0, 1.1}, {50, 0.3, 1.0}, {60, 0.5, 0.4}, {60, 0.05, 1.0}};
    for (const Scale& c : scales) {
        SCOPED_TRACE(::testing::Message() << c.command << " at " << c.before);
        SteuData s;
        s.schriftgrad2d = s.schriftgrad3d = c.before;
        EXPECT_TRUE(ToggleGraphicsOption(c.command, &s));
        EXPECT_NEAR(s.schriftgrad2d, c.after, 1e-12);
        // The tolerance is 0 because the 2D command must leave the 3D scale untouched, not merely
        // close to its old value.
        EXPECT_NEAR(s.schriftgrad3d, c.before, 0);
        EXPECT_TRUE(page.OnGraphicsMenuCommand(c.command, &s));
        EXPECT_NEAR(s.schriftgrad3d, c.after, 1e-12);
    }
    // 10 and 20 only in 3D; other commands change nothing.
    SteuData s;
    const SteuData reset;
    // The values lie beside and between the valid ones: 1029 and 1047 enclose the result sketches
    // 1030 to 1046, and 190 follows the last plain switch, 180.
    for (int command : {10, 20, 0, 25, 190, 1029, 1047, 1048}) {
        SCOPED_TRACE(command);
        EXPECT_FALSE(ToggleGraphicsOption(command, &s));
    }
    // Command 10 is accepted without data, as it works on the view and not on the flags. Together
    // 10 and 20 must cause one save and one restore; the counters do not show which command does
    // which.
    EXPECT_TRUE(page.OnGraphicsMenuCommand(10, nullptr));
    EXPECT_TRUE(page.OnGraphicsMenuCommand(20, &s));
    EXPECT_EQ(page.saved, 1);
    EXPECT_EQ(page.restored, 1);
    for (int command : {1030, 1048, 190, 0}) EXPECT_FALSE(page.OnGraphicsMenuCommand(command, &s));
    EXPECT_FALSE(ToggleGraphicsOption(30, nullptr));
    EXPECT_EQ(s.bemassung2d, reset.bemassung2d);
    EXPECT_EQ(s.skizzeresult_geom, reset.skizzeresult_geom);
}

// Three linked typed grids: each links the two others, in index order; a
// user's click in one drops the selections and row highlights of the
// others; links made earlier remain; a destroyed grid leaves every list.
TEST_F(DialogBases, LinkedGridsDropTheirSelections) {
    CWnd host;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 600, 400), "Host", WS_VISIBLE));
    CQVIGridCtrl a, b;
    // Held on the heap, unlike the other two, so that it can be destroyed in the middle of the
    // test while a and b still list it.
    auto c = std::make_unique<CQVIGridCtrl>();
    int id = 1;
    for (CQVIGridCtrl* g : {&a, &b, c.get()}) {
        g->EnableRowHighlight(TRUE);
        ASSERT_TRUE(g->Create(CRect(200 * (id - 1), 0, 200 * id, 200), &host, static_cast<UINT>(id), WS_CHILD | WS_VISIBLE));
        g->Init(5, 3, 1, 0);
        ++id;
    }
    LinkGrids(3, &a, &b, c.get());
    using Grids = std::vector<CQVIGridCtrl*>;
    EXPECT_EQ(a.GetLinkedGrids(), (Grids{&b, c.get()}));
    EXPECT_EQ(b.GetLinkedGrids(), (Grids{&a, c.get()}));
    EXPECT_EQ(c->GetLinkedGrids(), (Grids{&a, &b}));

    b.SelectCell(2, 1);
    // MoveFocusTo and HighlightRow do not touch linked grids, unlike SelectCell. So b and c both
    // hold a highlighted row before the click, and the click has something to clear in each.
    c->MoveFocusTo(3, 0);
    c->HighlightRow(3);
    EXPECT_EQ(b.GetHighlightedRow(), 2);
    CRect cell;
    ASSERT_TRUE(a.GetCellBounds(1, 1, &cell));
    win::test::Click(a.m_hWnd, cell.CenterPoint());
    EXPECT_EQ(a.GetFocusCell(), CCellID(1, 1));
    EXPECT_EQ(a.GetHighlightedRow(), 1);
    for (CQVIGridCtrl* other : {&b, c.get()}) {
        EXPECT_FALSE(other->GetFocusCell().IsValid());
        EXPECT_EQ(other->GetHighlightedRow(), -1);
    }
    // The free form for a grid's own selection hook does the same.
    b.SelectCell(3, 2);
    EXPECT_EQ(a.GetHighlightedRow(), -1);
    a.SelectCell(1, 1);
    // The argument names the grid whose partners are cleared. Here a is cleared because it is in
    // b's list.
    DropLinkedSelections(&b);
    EXPECT_EQ(a.GetHighlightedRow(), -1);
    EXPECT_FALSE(a.GetFocusCell().IsValid());

    LinkGrids(2, &a, &b);  // earlier links remain
    // Linking again appends without looking for duplicates, so b now stands twice in a's list. The
    // destructor of c must then take out its own entry and leave both entries of b.
    EXPECT_EQ(a.GetLinkedGrids(), (Grids{&b, c.get(), &b}));
    c.reset();  // destroyed while linked
    EXPECT_EQ(a.GetLinkedGrids(), (Grids{&b, &b}));
    EXPECT_EQ(b.GetLinkedGrids(), (Grids{&a, &a}));
    a.SelectCell(2, 2);  // reaches no destroyed grid
    EXPECT_FALSE(b.GetFocusCell().IsValid());
    host.DestroyWindow();
}

// The template folder setting is global and outlives a test, so it is overwritten after each one.
// Otherwise D:\T or a deleted temporary folder would still be in force for later tests.
class DefaultValues : public DialogBases {
protected:
    void TearDown() override {
        g_RegSettings.SetRegString("start", "VorlagenDir", "", "software\\QVI\\INI");
        DialogBases::TearDown();
    }
};

// The name is built from QV-, the first argument, an underscore with the second argument if there
// is one, and the fixed ending. An empty and a null second argument are treated alike: no
// underscore is written.
TEST_F(DefaultValues, PathFollowsTheTemplateFolderSetting) {
    EXPECT_EQ(GetDefaultValuesPath("STOV", "B1"), GetCommonDataFolder() + "\\Vorlagen\\QV-STOV_B1 Vorbelegung.qvx");
    g_RegSettings.SetRegString("start", "VorlagenDir", "D:\\T", "software\\QVI\\INI");
    EXPECT_EQ(GetDefaultValuesPath("P", ""), "D:\\T\\QV-P Vorbelegung.qvx");
    EXPECT_EQ(GetDefaultValuesPath("P", nullptr), "D:\\T\\QV-P Vorbelegung.qvx");
    EXPECT_EQ(GetDefaultValuesPath("P", "M"), "D:\\T\\QV-P_M Vorbelegung.qvx");
}

// The copy of a read-only template is writable and keeps the template's
// time; a missing template gives no copy and no document.
TEST_F(DefaultValues, TheCopyIsWritableAndAMissingTemplateOpensNothing) {
    kostra::testing::TempDir dir;
    g_RegSettings.SetRegString("start", "VorlagenDir", kostra::testing::WindowsSpelling(dir.path()), "software\\QVI\\INI");
    const std::string target = dir.file("Pos 3.qvx");
    // The folder is still empty here, so the call must return 0 and must not leave a target file
    // behind.
    EXPECT_EQ(OpenDefaultValuesDocument("STOV", "B1", target.c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(target));

    const QVDOMHANDLE t = QVDOM_CreateDoc(dir.file("QV-STOV_B1 Vorbelegung.qvx"));
    QVDOM_SetString(QVDOM_AddChildElement(QVDOM_GetRootElement(t), "input"), "name", "Vorgabe");
    ASSERT_EQ(QVDOM_SaveDoc(t), 1);
    QVDOM_CloseDoc(t);
    const std::string source = dir.file("QV-STOV_B1 Vorbelegung.qvx");
    namespace fs = std::filesystem;
    // Moving the time two days back makes the later comparison meaningful: a copy stamped with the
    // current time would differ clearly from its template.
    fs::last_write_time(source, fs::last_write_time(source) - std::chrono::hours(48));
    // A plain file copy can take over the read-only state, and the new document could then not be
    // saved. The owner's write bit on the target is checked for this reason.
    fs::permissions(source, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    const QVDOMHANDLE doc = OpenDefaultValuesDocument("STOV", "B1", target.c_str());
    ASSERT_NE(doc, 0);
    EXPECT_EQ(QVDOM_GetString(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "name"), "Vorgabe");
    EXPECT_NE(fs::status(target).permissions() & fs::perms::owner_write, fs::perms::none);
    EXPECT_EQ(fs::last_write_time(target), fs::last_write_time(source));
    QVDOM_CloseDoc(doc);
}
