// kostra edit on the GTK screen, driven through the X server: a new position
// is of the kind its program record names and calculates. One position of
// every kind the program records offer is made by "kostra new", opened,
// its few values typed and calculated by Berechnen; a new cross-section
// position, its rectangle and one design moment typed in, is calculated
// into a report with the input tables, the section's picture and each
// check's table and stress and strain diagrams; a new watertight slab
// calculates with the defaults its module names.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../CEditFrame.h"
#include "../Commands.h"
#include "../Edit.h"
#include "frame/CalcOutcome.h"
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

// A text as the reports write it: characters beyond ASCII as "\'xx" up to
// 255 and "\uN?" beyond.
std::string rtfOf(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        unsigned code = c;
        int length = 1;
        if (c >= 0xF0) code = c & 0x07u, length = 4;
        else if (c >= 0xE0) code = c & 0x0Fu, length = 3;
        else if (c >= 0xC0) code = c & 0x1Fu, length = 2;
        for (int k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
        i += static_cast<std::size_t>(length);
        char buffer[16];
        if (code < 0x80) out += static_cast<char>(code);
        else if (code < 0x100) std::snprintf(buffer, sizeof buffer, "\\'%02x", code), out += buffer;
        else std::snprintf(buffer, sizeof buffer, "\\u%u?", code), out += buffer;
    }
    return out;
}

// The times a text occurs in another.
int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// A value typed on a tab of the main dialog: into a cell of a grid, or,
// with grid 0, into the edit control whose id stands in the row.
struct Typed {
    int tab, grid, row, column;
    const char* text;
};

// One kind a program record offers: what its new position is typed with,
// the control of its main dialog that shows its kind (checked; 0: the
// module has one kind), what the kind's page says the design starts from
// (the cross-section kinds), what Berechnen comes to (its checks all hold,
// or the checks named as not holding) and texts its report holds.
struct Kind {
    const char* program;
    const char* module;
    int tabs;  // the main dialog's tab control
    int kindTab, kindControl;
    std::vector<Typed> typed;
    const char* startsFrom = nullptr;
    std::vector<std::string> reported = {};
    // A value the design found, after the report's words, within the bounds
    // a hand calculation gives.
    struct Designed {
        const char* after;
        double low, high;
    };
    std::vector<Designed> designed = {};
    // The checks that do not hold, as the line, the saved verdict and the
    // report name them; the line's words after "gerechnet" where all hold.
    std::vector<std::string> unmet = {};
    const char* lineTail = "";
};

// The values are the examples' (examples/): the T-beam's rectangle 30 x 60
// cm with My = 150 kNm; the inner column, the stairs' first flight, the
// corbel and the beam end, the test module's rectangle, a watertight slab
// with its defaults (below). The circle and the plate are designed from
// the bars they start with; their designed values checked by hand:
// - A column Ø 40 cm (DIN 1045-1, C25/30: f_cd = 14.17, B500: f_yd = 434.8
//   MN/m²) under N = -1500 kN, My = 120 kNm, Vz = 80 kN, its outline the
//   20-gon it is drawn and calculated as (A_c = 1236 cm²), six bars
//   raised from Ø 6 at the middles of edges 0, 3, 7, 10, 13 and 17, 3 cm
//   inside (on a circle of 19.75 - 3 = 16.75 cm). At the ultimate state
//   the top fibre at -3.5 ‰, the bottom at +1.10 ‰ (x = 30.4 cm): the
//   concrete (parabola-rectangle, summed over strips of the 20-gon) gives
//   -1129 kN and 63.4 kNm about the centre; the bars at z = 16.55,
//   7.61, -11.85, -16.55, -7.61, 11.85 cm have 0.70, -0.33, -2.56, -3.10,
//   -2.08, 0.16 ‰: 140.5, -65.1, -434.8, -434.8, -415.0, 32.4 MN/m². With
//   3.28 cm² a bar they add -371 kN and 56.6 kNm: N = -1500 kN, M = 120
//   kNm. The design's bar within 3 % of it (3.18 to 3.38 cm²), and the
//   shear block takes the 80 kN typed.
// - A plate 20 cm thick (C25/30, B500, DIN 1045-1) with mxx = 40, myy = 25,
//   mxy = 5 kNm/m, vx = 50 kN/m, its mesh Ø 10 / 20 cm (3.95 cm²/m) the
//   minimum: the twisting moment gives both directions n = 3 |mxy| / h =
//   75 kN/m of tension; the bottom u layer at d = 16.5 cm takes m_s = 40 -
//   75 (0.165 - 0.10) = 35.1 kNm/m, μ_Eds = 0.0351 / (0.165² x 14.17) =
//   0.091, ξ = 0.119 (the concrete at 3.39 ‰, the steel at 25 ‰), ω =
//   0.0958; a_s = (ω d f_cd + n) / σ_s = (0.224 + 0.075) MN/m / σ_s: 6.55
//   cm²/m with the steel's inclined branch (456.5 MN/m² at 25 ‰), 6.88 with
//   its flat one (434.8): the design's between them, above the mesh's 3.95.
// test module's rectangle 0.3 x 2 m; a new watertight slab calculates with
// its defaults. The general section of "B3" makes no new position.
const Kind kKinds[] = {
    {"ROVA", "B1", 22010, 2, 22250, {{2, 22031, 0, 1, "30"}, {2, 22031, 1, 1, "60"}, {3, 22070, 1, 8, "150"}},
     "Bemessung beginnt mit\n2 \u00D8 6 oben und\n2 \u00D8 6 unten\nund erh\u00F6ht sie.", {"Bewehrung bemessen"}},
    {"ROVA", "B2", 22010, 2, 22253,
     {{2, 22031, 0, 1, "40"}, {3, 22070, 1, 4, "-1500"}, {3, 22070, 1, 6, "80"}, {3, 22070, 1, 8, "120"}},
     "Bemessung beginnt mit\n6 \u00D8 6 am Rand\nund erh\u00F6ht sie.",
     {"V{\\sub Ed}  = 80.0 kN"},
     {{"Bewehrung bemessen \u21D2 erf. As je Stab in Gruppe 1 (unten)= ", 3.18, 3.38}}},
    {"ROVA", "B4", 22010, 2, 22262,
     {{2, 22031, 1, 1, "20"}, {3, 22070, 1, 4, "50"}, {3, 22070, 1, 9, "40"}, {3, 22070, 1, 10, "25"},
      {3, 22070, 1, 11, "5"}},
     "Das Netz ist Mindestbewehrung: die Bemessung erh\u00F6ht jede Lage, die mehr braucht.",
     {"v{\\sub ed} = 50.00 kN/m"},
     {{"as unten u: Bewehrung bemessen \u21D2 erf. = ", 6.55, 6.88}}},
    {"PEXA", "B1", 26000, 1, 14241,
     {{2, 26001, 0, 1, "25"}, {2, 26001, 1, 1, "30"}, {2, 26001, 2, 1, "30"}, {2, 26001, 3, 1, "3"},
      {2, 26001, 4, 1, "4"}, {2, 26001, 5, 1, "10"}, {2, 26001, 6, 1, "10"}, {3, 26027, 1, 5, "400"}}},
    {"PEXA", "B2", 26000, 1, 14242,
     {{2, 26001, 0, 1, "25"}, {2, 26001, 1, 1, "30"}, {2, 26001, 2, 1, "30"}, {2, 26001, 3, 1, "3"},
      {2, 26001, 4, 1, "4"}, {2, 26001, 5, 1, "10"}, {2, 26001, 6, 1, "10"}, {3, 26027, 1, 5, "400"},
      {3, 26027, 1, 9, "50"}}},
    {"STOV", "B1", 25514, 0, 0,
     {{2, 25752, 1, 2, "l"},     {2, 25755, 1, 1, "18"},   {2, 25755, 2, 1, "15"},  {2, 25756, 1, 1, "3.08"},
      {2, 25756, 2, 1, "1.2"},   {2, 25756, 3, 1, "17.5"}, {2, 25756, 4, 1, "28"},  {2, 25754, 1, 1, "1.5"},
      {2, 25754, 1, 2, "1.2"},   {2, 25754, 2, 1, "3"},    {2, 25754, 2, 2, "3"}}},
    {"BRAL", "B1", 53051, 0, 0,
     {{2, 25767, 1, 2, "40"},  {2, 25767, 2, 2, "40"}, {2, 25767, 4, 2, "120"}, {2, 25767, 6, 2, "5"},
      {2, 25767, 7, 2, "60"},  {2, 25768, 1, 2, "55"}, {2, 25768, 2, 2, "40"},  {2, 25768, 3, 2, "5"},
      {2, 25768, 4, 2, "35"},  {2, 25768, 5, 2, "40"}, {2, 25768, 6, 2, "5"},   {2, 25768, 7, 2, "20"},
      {2, 25769, 1, 2, "20"},  {2, 25769, 2, 2, "25"}, {2, 25769, 3, 2, "2"},   {3, 53055, 1, 2, "280"},
      {3, 53055, 1, 3, "28"},  {3, 53055, 2, 2, "120"}, {3, 53055, 2, 3, "12"}},
     nullptr, {}, {}, {"Zugband oben nicht nachgewiesen (weder Stabdurchmesser noch Fläche gewählt)",
                   "Bügel horizontal nicht nachgewiesen (weder Stabdurchmesser noch Fläche gewählt)"}},
    {"BRAL", "B2", 53051, 0, 0,
     {{2, 25771, 1, 2, "80"}, {2, 25771, 2, 2, "30"}, {2, 25771, 3, 2, "5"},  {2, 25771, 4, 2, "50"},
      {2, 25772, 1, 2, "12"}, {2, 25772, 2, 2, "40"}, {2, 25772, 3, 2, "30"}, {2, 25772, 4, 2, "10"},
      {3, 53055, 1, 2, "160"}, {3, 53055, 2, 2, "90"}},
     nullptr, {}, {},
     {"Zugband unten in der Ausklinkung nicht nachgewiesen (weder Stabdurchmesser noch Fläche gewählt)",
      "Zugband unten im Balken nicht nachgewiesen (weder Stabdurchmesser noch Fläche gewählt)",
      "Aufhängebewehrung nicht nachgewiesen (weder Stabdurchmesser noch Fläche gewählt)",
      "Bügel horizontal nicht nachgewiesen (weder Stabdurchmesser noch Fläche gewählt)"}},
    {"LITO", "B1", 26000, 0, 0, {}},
    {"KOSTRATEST", "TEST", 0, 0, 0, {{-1, 0, 30002, 0, "2"}}, nullptr, {}, {}, {}, " - Berechnung fehlerfrei"},
};

// The kinds the installation's program records offer for new positions
// ("PROGRAM/MODULE"; a record only for positions written under it offers none).
std::set<std::string> recordedKinds() {
    std::set<std::string> kinds;
    for (const auto& entry : fs::directory_iterator(std::string(KOSTRA_SOURCE_DIR) + "/data/pi")) {
        if (entry.path().extension() != ".pi") continue;
        const QVDOMHANDLE doc = QVDOM_OpenDoc(entry.path().string());
        const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
        if (QVDOM_GetInt(root, "bOnlyForUpdate") == 0)
            kinds.insert(QVDOM_GetString(root, "shortProgName") + "/" + QVDOM_GetString(root, "shortModuleName"));
        QVDOM_CloseDoc(doc);
    }
    return kinds;
}

class NewPositionOnScreen : public ModuleEditOnScreen {
protected:
    std::string made(const char* program, const char* module) {
        const std::string pos = m_dir.file("neu.qvx");
        int status = -1;
        const std::string out =
            kostra::testing::RunCommand(bin() + "/kostra new " + program + " " + module + " '" + pos + "'", &status);
        EXPECT_EQ(status, 0) << out;
        return pos;
    }
    // A field typed anew as a person does: clicked, emptied, the text typed
    // (digits, letters and the decimal point), Enter.
    void typeText(HWND field, const RECT& at, const std::string& text) {
        clickAt(field, at);
        win::gtk::SimulateKey(frame(), VK_END);
        for (int i = 0; i < 12; ++i) win::gtk::SimulateKey(frame(), VK_BACK);
        for (char c : text)
            win::gtk::SimulateKey(frame(), c == '.'                 ? VK_OEM_PERIOD
                                           : c == '-'               ? VK_OEM_MINUS
                                           : c >= 'a' && c <= 'z' ? static_cast<UINT>(c - 'a' + 'A')
                                                                  : static_cast<UINT>(c));
        win::gtk::SimulateKey(frame(), VK_RETURN);
        Pump(200);
    }
    void type(const Kind& k, const Typed& t) {
        if (t.tab >= 0) {
            ASSERT_NO_FATAL_FAILURE(goToTab(k.tabs, t.tab));
        }
        if (!t.grid) {
            CWnd* field = findBelow(m_frame->MainDialog(), t.row);
            ASSERT_NE(field, nullptr) << t.row;
            CRect r;
            field->GetClientRect(&r);
            typeText(field->m_hWnd, r, t.text);
            return;
        }
        CGridCtrl* grid = gridBelow(m_frame->MainDialog(), t.grid);
        ASSERT_NE(grid, nullptr) << t.grid;
        CRect cell;
        ASSERT_TRUE(grid->GetCellBounds(t.row, t.column, &cell)) << t.row << "/" << t.column;
        typeText(grid->m_hWnd, cell, t.text);
    }
};

}  // namespace

// The rectangle 30 x 60 cm on the system tab, My = 150 kNm on the loads tab:
// Berechnen calculates and the report holds what a report of the module
// holds: the input in tables, the section's picture, every check's table
// and its stress and strain diagrams (pictures), not two headings alone.
TEST_F(NewPositionOnScreen, ANewCrossSectionCalculatesIntoAFullReport) {
    const std::string pos = made("ROVA", "B1");
    open(pos);
    CTabCtrl* t = tabs(22010);
    ASSERT_NE(t, nullptr);
    clickTab(t, 2);
    CGridCtrl* section = gridBelow(m_frame->MainDialog(), 22031);
    ASSERT_NE(section, nullptr);
    typeInto(*section, 0, 1, "30");
    typeInto(*section, 1, 1, "60");
    clickTab(t, 3);
    CGridCtrl* loads = gridBelow(m_frame->MainDialog(), 22070);
    ASSERT_NE(loads, nullptr);
    typeInto(*loads, 1, 8, "150");
    keep("rova_new_filled_in.png");
    win::test::ResetMessageBoxes();
    press(CEditFrame::kCalculate, VK_RETURN);
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(m_opened); })) << m_frame->StatusLine();
    EXPECT_NE(m_frame->StatusLine().find(": gerechnet"), std::string::npos) << m_frame->StatusLine();
    const std::string report = ReadFileBytes(m_dir.file("neu.rtf"));
    // The section's picture and, for the checks, a stress and a strain
    // diagram each: three pictures at least.
    EXPECT_GE(occurrences(report, "{\\pict"), 3) << report.size();
    EXPECT_NE(report.find("Breite"), std::string::npos);
    keep("rova_new_calculated.png");
}

// A new watertight slab (0.25 m on 10 m, the derived cover and crack width)
// calculates at once; its report is written and opened.
TEST_F(NewPositionOnScreen, ANewWatertightSlabCalculatesWithItsDefaults) {
    const std::string pos = made("LITO", "B1");
    open(pos);
    win::test::ResetMessageBoxes();
    press(CEditFrame::kCalculate);
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(m_opened); })) << m_frame->StatusLine();
    EXPECT_EQ(m_frame->StatusLine().rfind(pos + ": gerechnet", 0), 0u) << m_frame->StatusLine();
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
    const QVDOMHANDLE doc = QVDOM_OpenDoc(pos);
    EXPECT_GT(QVDOM_GetDouble(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result"), "erfAs"), 0.0);
    QVDOM_CloseDoc(doc);
}

// Every kind the program records offer, and only those, is in the table.
// Each new position opens as its kind (the module named in the file, the
// kind's control checked and enabled where the kind is a choice, the slab
// type of the punching module shown; a cross-section kind saying what its
// design starts from); typed in and calculated by Berechnen, it is saved as
// calculated, of its kind still, with its verdict: the frame's line, the
// verdict stored in the saved file and the report agree that every check
// holds, and the report is opened. The general section's record makes no
// new position: "kostra new" refuses it by name and writes nothing.
TEST_F(NewPositionOnScreen, EveryKindTheProgramRecordsOfferStartsAsItselfAndCalculates) {
    std::set<std::string> listed;
    for (const Kind& k : kKinds) listed.insert(std::string(k.program) + "/" + k.module);
    EXPECT_EQ(listed, recordedKinds());
    {
        const std::string pos = m_dir.file("allgemein.qvx");
        int status = -1;
        const std::string out = kostra::testing::RunCommand(bin() + "/kostra new ROVA B3 '" + pos + "'", &status);
        EXPECT_EQ(status, 1) << out;
        EXPECT_NE(out.find("ROVA/B3"), std::string::npos) << out;
        EXPECT_NE(out.find("legt keine neuen Positionen an"), std::string::npos) << out;
        EXPECT_FALSE(fs::exists(pos));
    }
    for (const Kind& k : kKinds) {
        const std::string name = std::string(k.program) + "_" + k.module + "_" + screenName();
        SCOPED_TRACE(name);
        const std::string pos = made(k.program, k.module);
        ASSERT_NO_FATAL_FAILURE(open(pos));
        EXPECT_NE(m_frame->GetWindowText().find(std::string(k.program) + "/" + k.module), std::string::npos)
            << m_frame->GetWindowText();
        if (k.kindControl) {
            ASSERT_NO_FATAL_FAILURE(goToTab(k.tabs, k.kindTab));
            CWnd* kind = findBelow(m_frame->MainDialog(), k.kindControl);
            ASSERT_NE(kind, nullptr);
            EXPECT_EQ(::SendMessage(kind->m_hWnd, BM_GETCHECK, 0, 0), BST_CHECKED);
            // The cross-section's kinds are choices within the module; the
            // punching slab is the module's and is shown, not chosen.
            EXPECT_EQ(kind->IsWindowEnabled() != FALSE, std::string(k.program) == "ROVA");
            if (k.startsFrom) {
                CWnd* said = findBelow(m_frame->MainDialog(), 22263);
                ASSERT_NE(said, nullptr);
                EXPECT_TRUE(said->IsWindowVisible());
                EXPECT_EQ(said->GetWindowText(), k.startsFrom);
            }
            keep((name + "_new.png").c_str());
        }
        // The values typed with the preview hidden, so that every field is
        // in view on the screen, then shown with the preview beside them.
        if (m_frame->Preview()) press(CEditFrame::kPreview);
        for (const Typed& t : k.typed) {
            SCOPED_TRACE(t.text);
            ASSERT_NO_FATAL_FAILURE(type(k, t));
        }
        if (m_frame->Preview()) press(CEditFrame::kPreview);
        keep((name + "_typed.png").c_str());
        win::test::ResetMessageBoxes();
        answerEveryBox();
        press(CEditFrame::kCalculate);
        EXPECT_TRUE(PumpUntil([&] { return fs::exists(m_opened); })) << m_frame->StatusLine();
        // The line says calculated, and names every check that does not hold.
        std::string line = pos + ": gerechnet" + k.lineTail;
        for (std::size_t i = 0; i < k.unmet.size(); ++i) line += (i ? "; " : " - nicht erfüllt: ") + k.unmet[i];
        EXPECT_EQ(m_frame->StatusLine(), line);
        const QVDOMHANDLE saved = QVDOM_OpenDoc(pos);
        const QVDOMHANDLE root = QVDOM_GetRootElement(saved);
        const QVDOMHANDLE result = QVDOM_FindFirstChild(root, "result");
        EXPECT_TRUE(result);
        EXPECT_EQ(QVDOM_GetInt(result, "abbruch"), 0);
        EXPECT_EQ(QVDOM_GetString(root, "modulename"), k.module);
        EXPECT_EQ(UnsatisfiedChecks(root), k.unmet);
        // Each value typed is stored as typed (read back where the kind
        // stores it: the cross-section's load row of design values).
        if (std::string(k.program) == "ROVA") {
            const QVDOMHANDLE input = QVDOM_FindFirstChild(root, "input");
            const QVDOMHANDLE loads = QVDOM_FindFirstChild(input, "Belastung");
            const QVDOMHANDLE row = QVDOM_FindFirstChild(loads, "GridLastdaten");
            ASSERT_TRUE(row);
            const char* const keys[] = {"", "", "", "", "N", "Vy", "Vz", "Mt", "My", "Mz", "myy", "mxy"};
            for (const Typed& t : k.typed) {
                if (t.grid == 22070) EXPECT_EQ(QVDOM_GetDouble(row, keys[t.column]), std::stod(t.text)) << t.text;
            }
        }
        QVDOM_CloseDoc(saved);
        // The report beside the position says it: no check reads as failed.
        const std::string report = ReadFileBytes(fs::path(pos).replace_extension(".rtf").string());
        if (std::string(k.program) != "KOSTRATEST") {
            EXPECT_FALSE(report.empty());
        }
        EXPECT_EQ(report.find(rtfOf("nicht erfüllt")), std::string::npos) << name;
        for (const std::string& check : k.unmet) EXPECT_NE(report.find(rtfOf(check)), std::string::npos) << check;
        for (const std::string& text : k.reported) EXPECT_NE(report.find(rtfOf(text)), std::string::npos) << text;
        for (const Kind::Designed& d : k.designed) {
            const std::size_t at = report.find(rtfOf(d.after));
            ASSERT_NE(at, std::string::npos) << d.after;
            const double value = std::stod(report.substr(at + rtfOf(d.after).size()));
            EXPECT_GE(value, d.low) << d.after;
            EXPECT_LE(value, d.high) << d.after;
        }
        keep((name + "_calculated.png").c_str());
        m_frame.reset();
        fs::remove(m_opened);
        fs::remove(pos);
    }
}
