/*
 * Checks path splitting, folder creation, file probing and number parsing against literal
 * expectations. The text functions run through tables of cases, while the tests that touch the
 * disk work inside a temporary folder they create for themselves. Output arguments are filled with
 * odd values beforehand, so a function that leaves its output alone fails even where zero or empty
 * is expected.
 */
#include "helpers/FileHelpers.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TempDir.h"

namespace fs = std::filesystem;

// The folder keeps its closing separator, so folder plus name gives the path back. Backslash,
// slash and a drive colon all end the folder part.
TEST(FileHelpers, NameAndFolderOfAPath) {
    struct Case {
        const char* path;
        const char* name;
        const char* folder;
    };
    const Case cases[] = {
        {"C:\\data\\plan.txt", "plan.txt", "C:\\data\\"},
        {"plan.txt", "plan.txt", ""},
        {"C:plan.txt", "plan.txt", "C:"},
        {"/home/x/plan.tar.gz", "plan.tar.gz", "/home/x/"},
        {"C:\\data/sub\\", "", "C:\\data/sub\\"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(GetFileName(c.path), c.name);
        EXPECT_EQ(GetFolderOfPath(c.path), c.folder);
    }
}

TEST(FileHelpers, CreateFolderPathCreatesMissingParents) {
    kostra::testing::TempDir tmp;
    EXPECT_TRUE(CreateFolderPath("C:\\"));  // a drive root, no folder call
    // Only "a" exists beforehand, so the next call must accept an existing parent and add "b" and
    // "c" below it.
    fs::create_directory(tmp.file("a"));
    // Windows spelling below the temporary folder.
    EXPECT_TRUE(CreateFolderPath(tmp.path() + "\\a\\b\\c"));
    EXPECT_TRUE(fs::is_directory(tmp.file("a/b/c")));
    EXPECT_TRUE(CreateFolderPath(tmp.file("a/b")));  // exists already
    EXPECT_TRUE(CreateFolderPath(tmp.file("x/y/z")));
    EXPECT_TRUE(fs::is_directory(tmp.file("x/y/z")));
    // Below a file nothing can be created.
    tmp.write("file.txt", "x");
    EXPECT_FALSE(CreateFolderPath(tmp.file("file.txt/sub")));
    EXPECT_FALSE(CreateFolderPath(tmp.file("file.txt/sub/deeper")));
}

TEST(FileHelpers, FileExistsOnlyForReadableFiles) {
    kostra::testing::TempDir tmp;
    const std::string file = tmp.write("plan.txt", "x");
    EXPECT_TRUE(FileExists(file));
    EXPECT_FALSE(FileExists(tmp.path()));  // a folder
    EXPECT_FALSE(FileExists(tmp.file("missing.txt")));
}

TEST(FileHelpers, NumbersFromText) {
    struct Case {
        const char* source;
        const char* text;
        int number;
        int extracted;
    };
    // All digits are joined into one number and everything else stays as text: "C30/37" gives 3037
    // and "C/". A minus sign counts as text, so "-12" gives 12.
    const Case cases[] = {
        {"B500", "B", 500, 500},
        {"C30/37", "C/", 3037, 3037},
        {"abc", "abc", 0, 0},
        {"", "", 0, 0},
        {"-12", "-", 12, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        std::string text = "stale";
        int number = -1;
        SplitTextAndNumber(c.source, &text, &number);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(number, c.number);
        int extracted = -1;
        ExtractInteger(c.source, &extracted);
        EXPECT_EQ(extracted, c.extracted);
    }

    // The 99 must disappear, since each call replaces the list.
    DBLVector numbers{99};
    ParseNumberList("1,5; 2.5 x3 -4", &numbers);
    EXPECT_EQ(numbers, (DBLVector{1.5, 2.5, 3, 4}));  // signs are not part of a number
    // A second point ends the parsing: 1.2 is kept and ".3" adds no number.
    ParseNumberList("1.2.3", &numbers);
    EXPECT_EQ(numbers, (DBLVector{1.2}));
    ParseNumberList("none", &numbers);
    EXPECT_TRUE(numbers.empty());

    EXPECT_EQ(TrimLeadingBlanks("   x y"), "x y");
    EXPECT_EQ(TrimLeadingBlanks("   "), "");
    EXPECT_EQ(TrimLeadingBlanks(" \tx"), "\tx");  // tabs stay
}
