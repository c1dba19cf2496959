/*
 * Tests lookup, wildcards, cutting and window translation against a small English dictionary in a
 * temporary folder. The fixture writes the file, points KOSTRA_ROOT at it and only then selects
 * the language, because selecting reads the file at once. Since the dictionary is shared by the
 * process, each test ends by going back to German.
 */
#include "lingora/lingora.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "TempDir.h"
#include "win/CWnd.h"

using kostra::testing::TempDir;

class Lingora : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied into a string because the pointer from getenv may not survive the setenv below.
        m_oldRoot = std::getenv("KOSTRA_ROOT") ? std::getenv("KOSTRA_ROOT") : "";
        // Holds an exact entry, one with a free context, one free in all three fields with
        // escapes, and a comment and a tabless line that loading must skip.
        m_dir.write("lingora/en.txt",
                    "# section\tmodule\tcontext\tGerman\ttranslation\n"
                    "QVI Eingabe\tkostra_i_common\tProgDB\tModul %s nicht gefunden\tModule %s not found\n"
                    "QVI Eingabe\tkostra_i_common\t*\tAbbrechen\tCancel\n"
                    "*\t*\t*\tZeile\\nzwei\tLine\\ntwo\n"
                    "broken line without tabs\n");
        setenv("KOSTRA_ROOT", m_dir.path().c_str(), 1);
        lingora::SetLanguage("en");
    }
    void TearDown() override {
        setenv("KOSTRA_ROOT", m_oldRoot.c_str(), 1);
        // Empties the dictionary, so no English entry reaches a later test.
        lingora::SetLanguage("de");
    }
    TempDir m_dir;
    std::string m_oldRoot;
};

TEST_F(Lingora, LooksUpExactThenWildcardEntries) {
    EXPECT_EQ(LINGORA_Translate("QVI Eingabe", "kostra_i_common", "ProgDB", "Modul %s nicht gefunden"),
              "Module %s not found");
    // "BaseData" has no entry of its own; the second key tried, with "*" as context, matches.
    EXPECT_EQ(LINGORA_Translate("QVI Eingabe", "kostra_i_common", "BaseData", "Abbrechen"), "Cancel");
    EXPECT_EQ(LINGORA_Translate("QVI Ausgabe", "x", "y", "Zeile\nzwei"), "Line\ntwo");
    // Unknown texts and other contexts come back unchanged.
    EXPECT_EQ(LINGORA_Translate("QVI Eingabe", "kostra_i_rova", "X", "Abbrechen"), "Abbrechen");
    EXPECT_EQ(LINGORA_Translate("QVI Eingabe", "kostra_i_common", "ProgDB", "Unbekannt"), "Unbekannt");
}

TEST_F(Lingora, GermanNeedsNoDictionary) {
    lingora::SetLanguage("de");
    EXPECT_EQ(LINGORA_Translate("QVI Eingabe", "kostra_i_common", "ProgDB", "Modul %s nicht gefunden"),
              "Modul %s nicht gefunden");
}

TEST_F(Lingora, CutsToTheSlotSizeOnCharacterBoundaries) {
    lingora::SetLanguage("de");
    // The negative size counts as 10 bytes, exactly the length of "Spannungen".
    EXPECT_EQ(LINGORA_TranslateN("QVI Ausgabe", "kostra_o_dravik", "Dravik", "Spannungen nach Z II", -10), "Spannungen");
    EXPECT_EQ(LINGORA_TranslateN("a", "b", "c", "Schub ü", 7), "Schub ");  // "ü" would be cut in half
}

TEST_F(Lingora, TranslatesAWindowAndItsChildren) {
    CWnd dlg, button;
    ASSERT_TRUE(dlg.CreateWnd(nullptr, 0, CRect(), "Modul %s nicht gefunden", 0));
    // The dialog is the parent, so translating its handle must reach the button too.
    ASSERT_TRUE(button.CreateWnd(&dlg, 2, CRect(), "Abbrechen", WS_CHILD));
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_common", "ProgDB", dlg.m_hWnd);
    EXPECT_EQ(dlg.GetWindowText(), "Module %s not found");
    EXPECT_EQ(button.GetWindowText(), "Cancel");
}
