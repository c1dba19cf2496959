// The entry records of the result sketches: what each constructor stores.
#include <gtest/gtest.h>

#include "sketch/drawing/SketchItems.h"

// An empty value text is replaced in the constructor by the value formatted with two decimals;
// every other text is stored as given. Both entry types must follow the same rule, so each case
// builds one of each from the same value and text.
TEST(SketchItems, BarAndValueTextEntriesShowTheValueWhenGivenNoText) {
    struct Case {
        const char* what;
        double value;
        const char* valueText;
        const char* stored;
    };
    // The blank case separates a test for emptiness from one that trims first: " " must stay " "
    // and not turn into "12.35".
    const Case cases[] = {
        {"an empty text becomes the value with 2 decimals", 12.345, "", "12.35"},
        {"a negative value", -1.5, "", "-1.50"},
        {"a text is kept, the value not formatted", 12.345, "12,3 kN", "12,3 kN"},
        {"one blank is not empty", 12.345, " ", " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SketchBarItem bar(0x4040C0, 0x40C040, "aufnehmbar", c.value, c.valueText, "kN");
        EXPECT_EQ(bar.valueText, c.stored);
        EXPECT_EQ(bar.colour, 0x4040C0);
        EXPECT_EQ(bar.secondColour, 0x40C040);
        EXPECT_EQ(bar.text, "aufnehmbar");
        // The number itself is kept unrounded: 12.345 stays 12.345 although the text reads 12.35.
        EXPECT_EQ(bar.value, c.value);
        EXPECT_EQ(bar.unitText, "kN");

        const SketchValueTextItem entry(1, 2, 3, "Ausnutzungsgrad", c.value, c.valueText);
        EXPECT_EQ(entry.valueText, c.stored);
        EXPECT_EQ(entry.first, 1);
        EXPECT_EQ(entry.second, 2);
        EXPECT_EQ(entry.third, 3);
        EXPECT_EQ(entry.text, "Ausnutzungsgrad");
        EXPECT_EQ(entry.value, c.value);
    }
}

TEST(SketchItems, ValueEntryKeepsItsFieldsAndNumberEntryStoresTheMiddleTwoCrosswise) {
    const SketchValueItem value(0x4040C0, "as = ", 3.5);
    EXPECT_EQ(value.colour, 0x4040C0);
    EXPECT_EQ(value.text, "as = ");
    EXPECT_EQ(value.value, 3.5);

    // Six different numbers make each position traceable: the second argument, 2, lands in c and
    // the third, 3, in b, while the outer four keep their order.
    const SketchNumberItem numbers(1, 2, 3, 4, 5, 6);
    EXPECT_EQ(numbers.a, 1);
    EXPECT_EQ(numbers.b, 3);
    EXPECT_EQ(numbers.c, 2);
    EXPECT_EQ(numbers.d, 4);
    EXPECT_EQ(numbers.e, 5);
    EXPECT_EQ(numbers.f, 6);
}
