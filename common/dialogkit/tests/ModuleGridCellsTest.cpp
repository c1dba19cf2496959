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
