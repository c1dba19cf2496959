// The ticks of a results tree from the verdict stored with the results: a
// check met shows the tick, one not met the red cross, one not made (or whose
// verdict cannot be placed) the grey mark; folders above a failure say so.
#include "dialogkit/ResultTree.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "qvdom/qvdom.h"

namespace {

// A landing's tree as a module builds it: member, fire group, two points,
// a bending point and the support reactions.
ResultTree landingTree() {
    ResultTree tree;
    auto add = [&tree](const char* path, int icon, const char* check, bool made = true) {
        ResultEntry e;
        e.path = path;
        e.icon = icon;
        e.check = check;
        e.made = made;
        tree.AddEntry(e);
    };
    add("Podeste\\P1", kIconFolder, "podest/0");
    add("Podeste\\P1\\Biegebewehrung\\M.x Rand", kIconCheck, "podest/0/biegung/mx_rand");
    add("Podeste\\P1\\Auflager", kIconCheck, "podest/0/auflager");
    add("Podeste\\P1\\Brandschutz", kIconGroup, "podest/0/brand");
    add("Podeste\\P1\\Brandschutz\\M.x Rand", kIconCheck, "podest/0/brand/mxr");
    add("Podeste\\P1\\Brandschutz\\M.x Mitte", kIconCheck, "podest/0/brand/mxm");
    return tree;
}

std::vector<int> icons(const ResultTree& tree) {
    std::vector<int> out;
    for (const ResultEntry& e : tree.m_entries) out.push_back(e.icon);
    return out;
}

}  // namespace

TEST(ResultTreeVerdict, EachCheckShowsTheStoredVerdictOfItsResult) {
    constexpr int F = kIconFolder, G = kIconGroup, OK = kIconCheck, NO = kIconNotMet, NM = kIconNotMade;
    struct Case {
        const char* what;
        std::vector<UnsatisfiedCheck> stored;
        std::vector<int> icons;  // member, bending, support, fire group, fire M.x Rand, fire M.x Mitte
    };
    const Case cases[] = {
        {"every check holds", {}, {F, OK, OK, G, OK, OK}},
        {"one fire point fails: it and the folders above it",
         {{"Achsabstand a = 30 mm kleiner als 35 mm", "podest/0/brand/mxr"}},
         {NO, OK, OK, NO, NO, OK}},
        {"a check of the whole fire group holds for each of its points",
         {{"Mindestdicke nicht eingehalten", "podest/0/brand"}},
         {NO, OK, OK, NO, NO, NO}},
        {"a check not made is not met either",
         {{"Brandschutz nicht nachgewiesen", "podest/0/brand/mxm", true}},
         {NM, OK, OK, NM, OK, NM}},
        {"failed beats not made on a folder",
         {{"nicht nachgewiesen", "podest/0/brand/mxm", true}, {"Achsabstand", "podest/0/brand/mxr"}},
         {NO, OK, OK, NO, NO, NM}},
        {"a bending failure at a point leaves the fire checks there met",
         {{"Biegung: erf. As1 = 5.20 cm²/m > vorh. As = 3.35 cm²/m", "podest/0/biegung/mx_rand"}},
         {NO, NO, OK, G, OK, OK}},
        {"a check stored without its result: no check reads as met, nor a folder above one",
         {{"Nachweis nicht erfüllt"}},
         {NM, NM, NM, NM, NM, NM}},
        {"a key that only begins like a point's is another point of the group",
         {{"Achsabstand", "podest/0/brand/mxrand"}},
         {NO, OK, OK, NO, OK, OK}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResultTree tree = landingTree();
        tree.MarkVerdict(c.stored);
        EXPECT_EQ(icons(tree), c.icons);
    }
}

TEST(ResultTreeVerdict, AnEntryWithoutWhatItsCheckNeedsOrWithoutAKeyIsNotMet) {
    ResultTree tree = landingTree();
    tree.m_entries[5].made = false;  // fire M.x Mitte without its axis distance
    ResultEntry unnamed;
    unnamed.path = "Podeste\\P1\\Rissesicherheit\\Feld";
    unnamed.icon = kIconCheck;
    tree.AddEntry(unnamed);
    tree.MarkVerdict({});
    EXPECT_EQ(tree.m_entries[4].icon, kIconCheck);
    EXPECT_EQ(tree.m_entries[5].icon, kIconNotMade);
    EXPECT_EQ(tree.m_entries[6].icon, kIconNotMade);
}

// The verdict the calculation shell stores is the one the tree reads back,
// the result each check belongs to and whether it was made included.
TEST(ResultTreeVerdict, TheStoredVerdictIsReadBackWithItsResults) {
    kostra::testing::TempDir dir;
    const QVDOMHANDLE doc = QVDOM_OpenDoc(dir.write("p.qvx", "<root><result abbruch=\"0\"/></root>"));
    ASSERT_NE(doc, 0);
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    const std::vector<UnsatisfiedCheck> stored = {{"Achsabstand a = 30 mm", "podest/0/brand/mxr"},
                                                  {"Brandschutz nicht nachgewiesen", "lauf/1/brand/oben_rechts", true},
                                                  {"ohne Stelle"}};
    StoreUnsatisfiedChecks(root, stored);
    EXPECT_EQ(StoredUnsatisfiedChecks(root), stored);
    EXPECT_EQ(UnsatisfiedChecks(root),
              (std::vector<std::string>{"Achsabstand a = 30 mm", "Brandschutz nicht nachgewiesen", "ohne Stelle"}));
    ResultTree tree = landingTree();
    tree.MarkStoredVerdict(root);
    EXPECT_EQ(tree.m_entries[4].icon, kIconNotMet);
    EXPECT_EQ(tree.m_entries[1].icon, kIconNotMade);  // "ohne Stelle" cannot be placed
    StoreUnsatisfiedChecks(root, {});
    EXPECT_TRUE(StoredUnsatisfiedChecks(root).empty());
    QVDOM_CloseDoc(doc);
}

// A collapsed tree shows where a check fails: a folder carries the worst mark
// of the entries below it, also where it has no key of its own (the
// cross-section's collective nodes) or lies between the member and the
// point (the stairs' bending and crack folders).
TEST(ResultTreeVerdict, AFolderCarriesTheWorstMarkBelowItUpToTheRoot) {
    constexpr int F = kIconFolder, G = kIconGroup, OK = kIconCheck, NO = kIconNotMet, NM = kIconNotMade;
    auto tree = [] {
        ResultTree t;
        auto add = [&t](const char* path, int icon, const char* check) {
            ResultEntry e;
            e.path = path;
            e.icon = icon;
            e.check = check;
            t.AddEntry(e);
        };
        add("LK[1] Ed ", kIconFolder, "");
        add("LK[1] Ed \\Bruchsicherheit (M+N)", kIconCheck, "101");
        add("LK[1] Ed \\Bemessung", kIconCheck, "103");
        add("LK[2] Ed,perm ", kIconFolder, "");
        add("LK[2] Ed,perm \\Rissnachweis", kIconCheck, "206");
        add("Läufe", kIconFolder, "");
        add("Läufe\\L1", kIconFolder, "");
        add("Läufe\\L1\\Biegebewehrung", kIconFolder, "");
        add("Läufe\\L1\\Biegebewehrung\\Feld", kIconCheck, "lauf/0/biegung/feld");
        add("Läufe\\L1\\Rissesicherheit", kIconGroup, "");
        add("Läufe\\L1\\Rissesicherheit\\Feld", kIconCheck, "lauf/0/risse/feld");
        add("Läufe\\L10", kIconFolder, "");  // "Läufe\L1" begins its path, but it is not below L1
        add("Läufe\\L10\\Biegebewehrung\\Feld", kIconCheck, "lauf/9/biegung/feld");
        return t;
    };
    struct Case {
        const char* what;
        std::vector<UnsatisfiedCheck> stored;
        std::vector<int> icons;
    };
    const Case cases[] = {
        {"every check holds", {}, {F, OK, OK, F, OK, F, F, F, OK, G, OK, F, OK}},
        {"the design of collective 1 fails",
         {{"Bemessung nicht erfüllt", "103"}},
         {NO, OK, NO, F, OK, F, F, F, OK, G, OK, F, OK}},
        {"a bending failure: its folder, the flight and the header",
         {{"Biegung: erf. As1 = 5.20 cm²/m > vorh. As = 3.35 cm²/m", "lauf/0/biegung/feld"}},
         {F, OK, OK, F, OK, NO, NO, NO, NO, G, OK, F, OK}},
        {"a crack check not made beside a bending failure: each folder its own, the flight the worst",
         {{"Rissbreite nicht nachgewiesen", "lauf/0/risse/feld", true}, {"Biegung", "lauf/9/biegung/feld"}},
         {F, OK, OK, F, OK, NO, NM, F, OK, NM, NM, NO, NO}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResultTree t = tree();
        t.MarkVerdict(c.stored);
        EXPECT_EQ(icons(t), c.icons);
    }
}
