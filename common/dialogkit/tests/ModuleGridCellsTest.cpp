// The formula-number cells of a module grid bound to a record's declared
// fields: every cell takes its field's bounds, whether it shows the
// declared print format or one of its own.
#include "dialogkit/ModuleGridCells.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "win/msgbox.h"

namespace {

// A record of two declared lengths, as a module declares its fields.
struct Lager {
    CDouble breite, hoehe;

    static const FieldRange* DeclarationOf(CDouble Lager::*field) {
        static const FieldRange kBreite{"lager", "breite", "Breite", 1.0, 100.0, "cm", FieldRange::kNumber, "%.2lf cm"};
        static const FieldRange kHoehe{"lager", "hoehe", "Höhe", 1.0, 50.0, "cm", FieldRange::kNumber, "%.2lf cm"};
        if (field == &Lager::breite) return &kBreite;
        if (field == &Lager::hoehe) return &kHoehe;
        return nullptr;
    }
};

// The width in its declared format, the height in one of the page's own.
const std::array<ModuleNumberCell<Lager>, 2> kCells{{
    {1, 1, &Lager::breite},
    {2, 1, &Lager::hoehe, "%.1lf [cm]"},
}};

class ModuleGridCellsTest : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        parent.CreateWnd(nullptr, 0, CRect(0, 0, 500, 400), "Seite", WS_VISIBLE);
        grid.Create(CRect(10, 40, 411, 240), &parent, 100, WS_CHILD | WS_VISIBLE | WS_TABSTOP);
        grid.Init(3, 2, 1, 1);
        grid.SetTextAt(1, 0, "Breite");
        grid.SetTextAt(2, 0, "Höhe");
        for (int row : {1, 2}) ModuleSetNumberFormats<Lager>(grid, kCells, row);
    }
    void TearDown() override {
        grid.DestroyWindow();
        parent.DestroyWindow();
        win::test::Reset();
    }
    CWnd parent;
    CQVIGridCtrl grid;
};

}  // namespace

// A value beyond the field's bounds is refused in either cell, the one
// with a print format of its own too; within them it is taken, and each
// cell shows it in its format.
TEST_F(ModuleGridCellsTest, EveryCellTakesItsFieldsBoundsWhateverItsFormat) {
    struct Case {
        int row;
        const char* typed;
        bool refused;
    };
    const Case cases[] = {
        {1, "150", true}, {1, "0.5", true}, {1, "100", false},
        {2, "60", true},  {2, "0", true},   {2, "50", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + ": " + c.typed);
        const std::string why = grid.CheckTypedValue(c.row, 1, c.typed);
        EXPECT_EQ(!why.empty(), c.refused) << why;
        if (c.refused) EXPECT_EQ(why.rfind(c.row == 1 ? "Breite" : "Höhe", 0), 0u) << why;
    }
    Lager lager;
    lager.breite = 30.0;
    lager.hoehe = 12.5;
    ModuleShowNumbers<Lager>(grid, kCells, lager);
    EXPECT_EQ(grid.GetTextAt(1, 1), "30.00 cm");
    EXPECT_EQ(grid.GetTextAt(2, 1), "12.5 [cm]");
}

namespace {

// A record of three load cases, each a declared column of an array, as a
// module declares the rows of its load cases.
constexpr std::size_t kCases = 3;
struct Lasten {
    CDouble last[kCases], faktor[kCases];

    static const FieldRange* DeclarationOf(CDouble (Lasten::*field)[kCases]) {
        static const FieldRange kLast{"Lastfall", "last", "Stützenlast", 0.0, 1000.0,
                                      "kN", FieldRange::kNumber, "%.1lf [kN]"};
        static const FieldRange kFaktor{"Lastfall", "faktor", "Erhöhung", -100.0, 100.0,
                                        "%", FieldRange::kNumber, "%.1lf [%%]"};
        if (field == &Lasten::last) return &kLast;
        if (field == &Lasten::faktor) return &kFaktor;
        return nullptr;
    }
};

using LastCell = ModuleRowCell<Lasten, kCases>;
// The load in its declared format, the factor in one of the page's own.
const std::array<LastCell, 2> kLastCells{{
    {1, &Lasten::last},
    {2, &Lasten::faktor, "%.2lf %%"},
}};

// A header row, then one row per load case: row 1 is case 0.
class ModuleRowCellsTest : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        parent.CreateWnd(nullptr, 0, CRect(0, 0, 500, 400), "Seite", WS_VISIBLE);
        grid.Create(CRect(10, 40, 411, 240), &parent, 100, WS_CHILD | WS_VISIBLE | WS_TABSTOP);
        grid.Init(kCases + 1, 3, 1, 0);
        grid.SetTextAt(0, 1, "Last");
        grid.SetTextAt(0, 2, "Faktor");
    }
    void TearDown() override {
        grid.DestroyWindow();
        parent.DestroyWindow();
        win::test::Reset();
    }
    CWnd parent;
    CQVIGridCtrl grid;
};

}  // namespace

// Two load cases shown, changed in their cells and written back: each row
// reads and writes its own case only, a formula keeps its text, and the
// header row and a row beyond the arrays are no case.
TEST_F(ModuleRowCellsTest, EachRowReadsAndWritesItsOwnElement) {
    for (int row : {1, 2}) ModuleSetRowFormats<Lasten, kCases>(grid, kLastCells, row);
    Lasten lasten;
    lasten.last[0] = 420.0;
    lasten.faktor[0] = 10.0;
    lasten.last[1] = 300.0;
    lasten.faktor[1] = -5.0;
    lasten.last[2] = 77.0;
    for (int row : {1, 2}) EXPECT_TRUE((ModuleShowRow<Lasten, kCases>(grid, kLastCells, row, lasten)));
    EXPECT_EQ(grid.GetTextAt(1, 1), "420.0 [kN]");
    EXPECT_EQ(grid.GetTextAt(1, 2), "10.00 %");
    EXPECT_EQ(grid.GetTextAt(2, 1), "300.0 [kN]");
    EXPECT_EQ(grid.GetTextAt(2, 2), "-5.00 %");

    grid.SetCellCDouble(2, 1, CDouble(250.0));
    CDouble formula;
    formula.SetText("2*60");
    grid.SetCellCDouble(2, 2, formula);
    EXPECT_TRUE((ModuleSaveRow<Lasten, kCases>(grid, kLastCells, 2, lasten)));
    EXPECT_EQ(lasten.last[0].GetValue(), 420.0);  // row 1's case untouched
    EXPECT_EQ(lasten.faktor[0].GetValue(), 10.0);
    EXPECT_EQ(lasten.last[1].GetValue(), 250.0);
    EXPECT_EQ(lasten.faktor[1].GetValue(), 120.0);
    EXPECT_FALSE(lasten.faktor[1].m_plain);
    EXPECT_STREQ(lasten.faktor[1].GetText(), "2*60");
    EXPECT_EQ(lasten.last[2].GetValue(), 77.0);  // no row shows case 2

    grid.SetCellCDouble(1, 1, CDouble(500.0));
    EXPECT_TRUE((ModuleSaveRow<Lasten, kCases>(grid, kLastCells, 1, lasten)));
    EXPECT_EQ(lasten.last[0].GetValue(), 500.0);
    EXPECT_EQ(lasten.last[1].GetValue(), 250.0);

    // The header row and a row past the last case are no load case.
    const Lasten before = lasten;
    EXPECT_FALSE((ModuleSaveRow<Lasten, kCases>(grid, kLastCells, 0, lasten)));
    EXPECT_FALSE((ModuleShowRow<Lasten, kCases>(grid, kLastCells, kCases + 1, lasten)));
    EXPECT_EQ(lasten.last[0].GetValue(), before.last[0].GetValue());
    EXPECT_EQ(grid.GetTextAt(0, 1), "Last");
}

// A value beyond the field's bounds is refused in the cells of either row,
// named by the field's declared name, or by the page's own name for the
// cell where it gives one; within the bounds it is taken.
TEST_F(ModuleRowCellsTest, RefusalNamesTheField) {
    ModuleSetRowFormats<Lasten, kCases>(grid, kLastCells, 1);
    ModuleSetRowFormats<Lasten, kCases>(grid, kLastCells, 2, [](int row, int column) {
        return std::string(column == 1 ? "Stützenlast" : "Erhöhung") + " des Lastfalls " + std::to_string(row);
    });
    struct Case {
        int row, column;
        const char* typed;
        const char* why;  // empty: taken
    };
    const Case cases[] = {
        {1, 1, "1200", "Stützenlast: \"1200\" liegt nicht zwischen 0 und 1000 kN."},
        {1, 1, "-1", "Stützenlast: \"-1\" liegt nicht zwischen 0 und 1000 kN."},
        {1, 1, "1000", ""},
        {1, 2, "150", "Erhöhung: \"150\" liegt nicht zwischen -100 und 100 %."},
        {1, 2, "-100", ""},
        {2, 1, "1000.5", "Stützenlast des Lastfalls 2: \"1000.5\" liegt nicht zwischen 0 und 1000 kN."},
        {2, 2, "-101", "Erhöhung des Lastfalls 2: \"-101\" liegt nicht zwischen -100 und 100 %."},
        {2, 2, "0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "/" + std::to_string(c.column) + ": " + c.typed);
        EXPECT_EQ(grid.CheckTypedValue(c.row, c.column, c.typed), c.why);
    }
}
