// Value lists: filling, look-ups, dependent lists, exchange with combo
// cells; scaled value lists deriving sizes from a reference.
#include "helpers/CValueList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

// A combo-cell grid as the typed grid answers (its combo operations).
class FakeGrid {
public:
    struct Cell {
        bool editable = true;
        std::vector<std::string> options;
        std::string text;
    };
    // Creates the cell on first access, editable, without options and with empty text, so tests
    // need no setup and any row or column works, even -1.
    Cell& At(int row, int col) { return m_cells[{row, col}]; }
    BOOL IsCellEditable(int row, int col) { return At(row, col).editable; }
    int GetComboIndex(int row, int col) {
        // Searches from the end, so of several equal options the last one counts. The index is
        // worked out from the text each time, which is why a text outside the options reads as -1.
        const Cell& c = At(row, col);
        for (int i = static_cast<int>(c.options.size()) - 1; i >= 0; --i)
            if (c.options[static_cast<size_t>(i)] == c.text) return i;
        return -1;
    }
    int SetComboIndex(int row, int col, int n) {
        // Taken before the text changes, because the caller gets the former choice back.
        const int before = GetComboIndex(row, col);
        Cell& c = At(row, col);
        // An index past the options leaves the text alone, and only -1 clears it. The tests below
        // rely on this to tell a rejected index from a cleared cell.
        if (n >= 0 && n < static_cast<int>(c.options.size())) c.text = c.options[static_cast<size_t>(n)];
        if (n == -1) c.text.clear();
        return before;
    }
    // Replaces the options only; the cell's text stays, even if it is no longer among them.
    void SetComboItems(int row, int col, const std::vector<std::string>& items) { At(row, col).options = items; }
    std::string SetCellText(int row, int col, const std::string& text) {
        std::string before = At(row, col).text;
        At(row, col).text = text;
        return before;
    }

private:
    std::map<std::pair<int, int>, Cell> m_cells;
};

// Keys, values and positions all differ (key 20, value 3.0, position 1), so a lookup that mixes
// them up gives a visibly wrong answer.
CValueList Materials() {
    CValueList list;
    list.Add(10, 2.5, "C20/25");
    list.Add(20, 3.0, "C25/30");
    list.Add(30, 3.5, "C30/37");
    return list;
}

}  // namespace

TEST(CValueList, FillsEveryFieldByTheFormOfAdd) {
    CValueList list;
    list.Add("a");
    list.Add("b");
    list.Add("c");
    EXPECT_EQ(list.GetComboIndices(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list.GetKeys(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list.GetValues(), (std::vector<double>{0.0, 1.0, 2.0}));

    CValueList forms;
    forms.Add(7, std::string("key"));
    forms.Add(9, 8, 1.5, "all four");
    forms.Add(4, 2.5, "key value");
    forms.Add(6.5, "value");
    forms.AddTexts(STRVector{"t1"});
    // Only the four-argument form sets its own combo index, 9; the others get their position.
    // "value" is entry 3, so its index and its missing key are both 3, and "t1" as entry 4 gets 4
    // in all three number fields.
    EXPECT_EQ(forms.GetComboIndices(), (std::vector<int>{0, 9, 2, 3, 4}));
    EXPECT_EQ(forms.GetKeys(), (std::vector<int>{7, 8, 4, 3, 4}));
    EXPECT_EQ(forms.GetValues(), (std::vector<double>{0.0, 1.5, 2.5, 6.5, 4.0}));
    EXPECT_EQ(forms.GetTexts(), (STRVector{"key", "all four", "key value", "value", "t1"}));
}

TEST(CValueList, LooksUpTheFirstMatchOrTheDefault) {
    CValueList list;
    list.Add(5, 1.0, "x");
    list.Add(5, 2.0, "y");  // duplicate key
    list.Add(6, 1.0, "x");  // duplicate value and text
    EXPECT_EQ(list.GetComboIndexByKey(5, -1), 0);
    EXPECT_EQ(list.GetComboIndexByValue(1.0, -1), 0);
    EXPECT_EQ(list.GetComboIndexByText("x", -1), 0);
    EXPECT_EQ(list.GetComboIndexByText("X", -1), -1);  // case-sensitive
    EXPECT_EQ(list.GetKeyByText("y", -1), 5);
    EXPECT_EQ(list.GetValueByComboIndex(1, 0.0), 2.0);
    EXPECT_EQ(list.GetTextByComboIndex(2, "-"), "x");
    // Index 7 lies past the three entries, so the caller's default comes back.
    EXPECT_EQ(list.GetKeyByComboIndex(7, 99), 99);
    list.TraceEntries();

    const CValueList empty;
    EXPECT_EQ(empty.FindComboIndex(0), -1);
    EXPECT_EQ(empty.GetComboIndexByKey(1, 42), 42);
    EXPECT_EQ(empty.GetComboIndexByValue(1.0, 42), 42);
    EXPECT_EQ(empty.GetComboIndexByText("a", 42), 42);
    EXPECT_EQ(empty.GetKeyByComboIndex(0, 42), 42);
    EXPECT_EQ(empty.GetValueByComboIndex(0, 4.2), 4.2);
    EXPECT_EQ(empty.GetTextByComboIndex(0, "d"), "d");
    EXPECT_EQ(empty.GetSubList(3).GetCount(), 0);
    CValueList* fresh = empty.GetAttachedList(3);  // a new list the caller owns
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetCount(), 0);
    delete fresh;
}

TEST(CValueList, RemovesByKeyAndRenumbers) {
    CValueList list = Materials();
    list.Remove(20);
    EXPECT_EQ(list.GetTexts(), (STRVector{"C20/25", "C30/37"}));
    // C30/37 moves from index 2 to 1: after a removal the indices match the positions again.
    EXPECT_EQ(list.GetComboIndices(), (std::vector<int>{0, 1}));
    list.Remove(99);  // a key no entry carries removes entry 0
    EXPECT_EQ(list.GetTexts(), (STRVector{"C30/37"}));
    EXPECT_EQ(list.GetComboIndices(), (std::vector<int>{0}));

    CValueList sparse;
    // The key 1 is found, but its combo index 5 is then used as a position in a list of one entry,
    // so the removal has no target.
    sparse.Add(5, 1, 1.0, "beyond");  // combo index 5 is no entry number
    sparse.Remove(1);                 // nothing happens
    EXPECT_EQ(sparse.GetCount(), 1);
    CValueList empty;
    empty.Remove(0);
    EXPECT_EQ(empty.GetCount(), 0);
}

TEST(CValueList, KeepsDependentListsAndCopiesOwnedOnesDeeply) {
    CValueList list = Materials();
    CValueList sub;
    sub.Add("B500A");
    list.SetSubList(30, sub);  // slot 2: the slots grow
    EXPECT_EQ(list.GetSubList(30).GetTexts(), (STRVector{"B500A"}));
    // A key without a dependent list yields an empty list, so callers can use the result without a
    // check.
    EXPECT_EQ(list.GetSubList(20).GetCount(), 0);
    CValueList attached;
    // Only the address is kept, and the copy made below shares it. The attached list therefore has
    // to outlive every list that refers to it.
    list.AttachList(20, &attached);
    EXPECT_EQ(list.GetAttachedList(20), &attached);
    // A known key with nothing attached gives null, unlike the lookup on an empty list, which
    // hands out a new list to be deleted. Callers have to handle both.
    EXPECT_EQ(list.GetAttachedList(10), nullptr);

    CValueList copy = list;
    sub.Add("B500B");
    // The replacement has two entries, so the count of 1 in copy shows that its own list was left
    // untouched.
    list.SetSubList(30, sub);
    EXPECT_EQ(copy.GetSubList(30).GetCount(), 1);  // deep
    EXPECT_EQ(copy.GetAttachedList(20), &attached);  // a pointer
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetSubList(30).GetCount(), 0);
}

TEST(CValueList, ExchangesComboCellsWithTheData) {
    const CValueList list = Materials();
    FakeGrid grid;
    // The last argument is a combo index: the cell gets the three texts as options and shows
    // option 2, "C30/37".
    list.FillGridCombo(&grid, 1, 1, 2);
    EXPECT_EQ(grid.At(1, 1).text, "C30/37");
    int key = 0;
    // The read functions return TRUE only if the target changes. Here key goes from 0 to 30; a
    // second read finds 30 already there and returns FALSE.
    EXPECT_TRUE(list.ReadGridCell(&grid, 1, 1, &key));
    EXPECT_EQ(key, 30);
    EXPECT_FALSE(list.ReadGridCell(&grid, 1, 1, &key));  // unchanged
    double value = 0.0;
    EXPECT_TRUE(list.ReadGridCellValue(&grid, 1, 1, &value));
    EXPECT_EQ(value, 3.5);
    CDouble number(1.0);
    EXPECT_TRUE(list.ReadGridCellCDouble(&grid, 1, 1, &number));
    EXPECT_EQ(number.GetValue(), 3.5);
    int index = 0;
    EXPECT_TRUE(CValueList::ReadGridCellComboIndex(&grid, 1, 1, &index));
    EXPECT_EQ(index, 2);

    // A text that is none of the options (combo index -1).
    grid.At(1, 1).text = "C99";
    EXPECT_FALSE(list.ReadGridCell(&grid, 1, 1, &key));
    EXPECT_EQ(key, 30);
    // Unlike the key, which kept its 30 above, a value is overwritten with -1.0 when the text
    // matches no option. The next read finds -1.0 already stored and reports no change.
    EXPECT_TRUE(list.ReadGridCellValue(&grid, 1, 1, &value));
    EXPECT_EQ(value, -1.0);
    EXPECT_FALSE(list.ReadGridCellValue(&grid, 1, 1, &value));
    double nan = std::nan("");
    // NaN compares unequal to everything, so a NaN target counts as changed whatever the cell
    // holds.
    EXPECT_TRUE(list.ReadGridCellValue(&grid, 1, 1, &nan));
    std::string text = "C20/25";
    // The target becomes empty rather than "C99": a text outside the options is not passed on.
    EXPECT_TRUE(list.ReadGridCellText(&grid, 1, 1, &text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(list.ReadGridCell(&grid, -1, 1, &key));  // a row of -1

    // Writing: by key (unknown: option 0), by value (exact), by text (unknown clears).
    list.WriteGridCell(&grid, 1, 1, 20, "-");
    EXPECT_EQ(grid.At(1, 1).text, "C25/30");
    list.WriteGridCell(&grid, 1, 1, 77, "-");
    EXPECT_EQ(grid.At(1, 1).text, "C20/25");
    list.WriteGridCellValue(&grid, 1, 1, 3.5, "-");
    EXPECT_EQ(grid.At(1, 1).text, "C30/37");
    list.WriteGridCellValue(&grid, 1, 1, 3.5 + 1e-12, "-");  // rounding only: option 0
    EXPECT_EQ(grid.At(1, 1).text, "C20/25");
    list.WriteGridCellText(&grid, 1, 1, "C25/30", "-");
    EXPECT_EQ(grid.At(1, 1).text, "C25/30");
    list.WriteGridCellText(&grid, 1, 1, "C99", "-");
    EXPECT_EQ(grid.At(1, 1).text, "");
    CValueList::WriteGridCellComboIndex(&grid, 1, 1, 7, "-");  // showed none before: option 0
    EXPECT_EQ(grid.At(1, 1).text, "C20/25");
    CValueList::WriteGridCellComboIndex(&grid, 1, 1, 7, "-");  // showed one: left alone
    EXPECT_EQ(grid.At(1, 1).text, "C20/25");

    list.FillGridComboByText(&grid, 2, 1, "");
    EXPECT_EQ(grid.At(2, 1).text, "");
    // Planted so that the clearing by the unknown text "C99" can be seen.
    grid.At(2, 1).text = "C25/30";
    list.FillGridComboByText(&grid, 2, 1, "C99");
    EXPECT_EQ(grid.At(2, 1).text, "");
    list.FillGridComboByText(&grid, 2, 1, "C30/37");
    EXPECT_EQ(grid.At(2, 1).text, "C30/37");
}

TEST(CValueList, AReadOnlyCellIsNeitherReadNorChosen) {
    const CValueList list = Materials();
    FakeGrid grid;
    list.FillGridCombo(&grid, 0, 0, 1);
    // Locked only after filling, so the cell still shows the valid option "C25/30". The reads
    // below are refused because of the lock and not for lack of a match.
    grid.At(0, 0).editable = false;
    // None of these starting values equals what the cell holds (key 20, index 1, value 3.0), so a
    // read that got through would show.
    int key = 5, index = 5;
    double value = 5.0;
    std::string text = "t";
    CDouble number(5.0);
    EXPECT_FALSE(list.ReadGridCell(&grid, 0, 0, &key));
    EXPECT_FALSE(list.ReadGridCellValue(&grid, 0, 0, &value));
    EXPECT_FALSE(list.ReadGridCellText(&grid, 0, 0, &text));
    EXPECT_FALSE(list.ReadGridCellCDouble(&grid, 0, 0, &number));
    EXPECT_FALSE(CValueList::ReadGridCellComboIndex(&grid, 0, 0, &index));
    EXPECT_EQ(key, 5);
    EXPECT_EQ(value, 5.0);
    EXPECT_EQ(text, "t");
    EXPECT_EQ(index, 5);
    // Key 10 exists in the list, yet a locked cell gets the fallback text passed last. The
    // editable cells of the previous test never showed theirs.
    list.WriteGridCell(&grid, 0, 0, 10, "Schlüssel");
    EXPECT_EQ(grid.At(0, 0).text, "Schlüssel");
    list.WriteGridCellValue(&grid, 0, 0, 2.5, "Wert");
    EXPECT_EQ(grid.At(0, 0).text, "Wert");
    list.WriteGridCellText(&grid, 0, 0, "C20/25", "Text");
    EXPECT_EQ(grid.At(0, 0).text, "Text");
    CValueList::WriteGridCellComboIndex(&grid, 0, 0, 1, "Index");
    EXPECT_EQ(grid.At(0, 0).text, "Index");
}

TEST(CScaledValueList, DerivesUnsetSizesFromTheReference) {
    // The worked example: a (2, 10), b (1, unset), marker 0.
    CScaledValueList list;
    list.Add("a", 2.0, 10.0);
    list.Add("b", 1.0, 0.0);
    EXPECT_FALSE(list.AllValuesUnset());
    // b is derived from a as 1.0 / 2.0 * 10.0 = 5. No reference was chosen beforehand; the query
    // itself picks a, the entry with a size, as the next check shows.
    EXPECT_DOUBLE_EQ(list.GetValue("b", FALSE), 5.0);
    EXPECT_EQ(list.ReferenceIndex(), 0);
    EXPECT_DOUBLE_EQ(list.GetValue("a", FALSE), 10.0);
    EXPECT_DOUBLE_EQ(list.GetValue("a", TRUE), 2.0);  // no other reference: a takes its proportion
    EXPECT_DOUBLE_EQ(list.GetValue("zz", FALSE), -1.0);
}

TEST(CScaledValueList, SeedsTheFirstSizeWhenNoneIsGiven) {
    CScaledValueList list;
    // From here on -1 means unset, for proportions as well as sizes.
    list.SetUnsetMarker(-1.0);
    // Lacks a proportion, so seeding passes over it and begins with b, whose proportion 30 becomes
    // its size.
    list.Add("h", -1.0, -1.0);  // no proportion either
    list.Add("b", 30.0, -1.0);
    list.Add("d", 60.0, -1.0);
    EXPECT_TRUE(list.AllValuesUnset());
    EXPECT_DOUBLE_EQ(list.GetValue("d", FALSE), 60.0);  // b seeded with 30, d derived: 60 / 30 * 30
    EXPECT_DOUBLE_EQ(list.Entries()[1].value, 30.0);
    // The query for d changed the list: b's seeded 30 was stored, so not all sizes are unset any
    // more.
    EXPECT_FALSE(list.AllValuesUnset());
    // The 60 returned for d was worked out for that answer only and not stored, which is why d can
    // still be seeded.
    EXPECT_EQ(list.SeedFirstValue(), 2);  // d has a proportion and no value yet
    // Only h is left without a size, and it has no proportion to seed from.
    EXPECT_EQ(list.SeedFirstValue(), -1);
}

TEST(CScaledValueList, SwitchesReferencesAndTakesTheSecondOnATie) {
    CScaledValueList list;
    list.Add("x", 1.0, 0.0);
    list.Add("r1", 2.0, 4.0);   // gives x = 2
    list.Add("r2", 1.0, 2.0);   // gives x = 2 as well
    list.Add("r3", 1.0, 3.0);   // gives x = 3
    list.Add("leer", 1.0, 0.0);
    EXPECT_EQ(list.SetReference("leer"), -1);  // no value: stays
    // The return value is the index of the reference in force after the call, whether or not the
    // name was accepted. The -1 above therefore means that none had been chosen yet.
    EXPECT_EQ(list.SetReference("r3"), 3);
    EXPECT_EQ(list.SetReference("unbekannt"), 3);  // unknown name: stays
    EXPECT_EQ(list.SetReferenceByIndex(1), "r1");
    // An index out of range returns an empty name and keeps r1, as the restored index 1 below
    // confirms.
    EXPECT_EQ(list.SetReferenceByIndex(9), "");
    // x through r3 is 1 / 1 * 3 = 3; r3 is the reference only for this call.
    EXPECT_DOUBLE_EQ(list.GetValueWithRef("x", "r3", FALSE), 3.0);
    EXPECT_EQ(list.ReferenceIndex(), 1);  // restored
    EXPECT_DOUBLE_EQ(list.GetValueMaxRef("x", "r3", "r1"), 3.0);

    CScaledValueList tie;
    tie.Add("x", 1.0, 0.0);
    tie.Add("r1", 2.0, 4.0);
    tie.Add("r2", 1.0, 2.0);
    // Both references give 2: 1 / 2 * 4 through r1 and 1 / 1 * 2 through r2.
    EXPECT_DOUBLE_EQ(tie.GetValueMaxRef("x", "r1", "r2"), 2.0);
    EXPECT_EQ(tie.ReferenceIndex(), 1);  // set by the first call; each later one restores it
    EXPECT_DOUBLE_EQ(tie.GetValueMaxRef("x", "r2", "r1"), 2.0);
    tie.Add("r3", 1.0, 3.0);
    EXPECT_DOUBLE_EQ(tie.GetValueMaxRef("x", "r1", "r3"), 3.0);  // the larger, from the second
    CScaledValueList none;
    // With no entries even index 0 is out of range.
    EXPECT_EQ(none.SetReferenceByIndex(0), "");
    EXPECT_EQ(none.FindReference(-1), -1);
}
