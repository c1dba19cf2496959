#include "qvmate/qvmate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "TempDir.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

namespace {

// Points an environment variable elsewhere for the length of a test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old, m_had = true;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (m_had)
            setenv(m_name, m_old.c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    std::string m_old;
    bool m_had = false;
};

}  // namespace

TEST(Qvmate, OpensTheShippedStandardDatabase) {
    const QVDOMHANDLE root = QVMATE_OpenStandard();
    ASSERT_NE(root, 0);
    EXPECT_TRUE(qvmate::LastError().empty());
    EXPECT_NE(QVDOM_FindFirstChildWithAttr(root, "Name", "Beton"), 0);
    EXPECT_EQ(qvmate::test::OpenDatabaseCount(), 1);
    QVMATE_Close(root);
    EXPECT_EQ(qvmate::test::OpenDatabaseCount(), 0);
}

TEST(Qvmate, CreatesTheUserDatabaseEmptyOnFirstUseAndKeepsWhatWasSaved) {
    TempDir settings;
    ScopedEnv env("KOSTRA_SETTINGS", settings.path());
    const std::string path = settings.file("user.material.dat");
    EXPECT_EQ(qvmate::UserDatabasePath(), path);

    QVDOMHANDLE root = QVMATE_OpenUser(0);
    ASSERT_NE(root, 0);
    EXPECT_EQ(QVDOM_GetFirstChild(root), 0);
    EXPECT_FALSE(ReadFileBytes(path).empty());
    QVDOM_SetString(QVDOM_AddChildElement(root, "Kategorie"), "Name", "Holz");
    ASSERT_EQ(QVDOM_SaveDoc(QVDOM_GetDocument(root)), 1);
    QVMATE_Close(root);

    root = QVMATE_OpenUser(1);
    ASSERT_NE(root, 0);
    EXPECT_NE(QVDOM_FindFirstChildWithAttr(root, "Name", "Holz"), 0);
    QVMATE_Close(root);
}

TEST(Qvmate, MissingOrCorruptFilesGiveNoDatabaseAndSayWhy) {
    TempDir folder;
    {
        ScopedEnv env("KOSTRA_ROOT", folder.path());
        EXPECT_EQ(QVMATE_OpenStandard(), 0);
        EXPECT_EQ(qvmate::LastError(), "Die Materialdatenbank " + folder.file("standard.material.dat") + " fehlt.");
    }
    {
        ScopedEnv env("KOSTRA_SETTINGS", folder.path());
        const std::string garbage = "<root><Kategorie Name=\"Beton\"></root>";
        const std::string path = folder.write("user.material.dat", garbage);
        EXPECT_EQ(QVMATE_OpenUser(0), 0);
        EXPECT_EQ(qvmate::LastError(), "Die Materialdatenbank " + path + " ist keine lesbare Datei.");
        EXPECT_EQ(ReadFileBytes(path), garbage);  // never overwritten
    }
    EXPECT_EQ(qvmate::test::OpenDatabaseCount(), 0);
}

// A property value that is no number would be read as 0 by every look-up:
// the database is refused, and the message names the file, the line and the
// property (comments that mention properties are passed over).
TEST(Qvmate, ADatabaseWithAValueThatIsNoNumberIsRefusedNamingFileAndLine) {
    const struct {
        const char* value;
        bool refused;
    } cases[] = {{"30", false}, {"-30", false}, {"1e308", false}, {"3,5", false}, {" 3,5 ", false},
                 {"abc", true},  {"", true},     {"30 MN", true},  {"1.#INF", true}, {"+-3.5", true},
                 {"1,15x", true}, {"1,1,5", true}, {"1.000,5", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        TempDir folder;
        ScopedEnv env("KOSTRA_ROOT", folder.path());
        const std::string text = std::string("<root>\n<!-- <Eigenschaft Kurzname=\"x\" Wert01=\"no\"/> -->\n") +
                                 "<Kategorie Name=\"Beton\">\n"
                                 "  <Eigenschaft Name=\"Wichte\" Kurzname=\"gamma\" Wert01=\"25\" Formel=\"\"/>\n"
                                 "  <Eigenschaft Name=\"Festigkeit\" Kurzname=\"fck\" Wert01=\"" +
                                 c.value + "\" Formel=\"\"/>\n</Kategorie>\n</root>\n";
        const std::string path = folder.write("standard.material.dat", text);
        const QVDOMHANDLE root = QVMATE_OpenStandard();
        if (c.refused) {
            EXPECT_EQ(root, 0);
            EXPECT_EQ(qvmate::LastError(), "Die Materialdatenbank " + path + " ist beschädigt: Zeile 5, der Wert \"" +
                                               c.value + "\" von \"fck\" ist keine Zahl. Ebene: Beton.");
        } else {
            EXPECT_NE(root, 0);
            EXPECT_TRUE(qvmate::LastError().empty());
            QVMATE_Close(root);
        }
        EXPECT_EQ(ReadFileBytes(path), text);
    }
    EXPECT_EQ(qvmate::test::OpenDatabaseCount(), 0);
}

// A database is read as the XML it is: a ">" inside a quoted value ends no
// tag (a sound database was refused for "" as a value, a damaged value
// behind it passed), and a character reference is its character.
TEST(Qvmate, ValuesAreReadAsTheXmlTheyAre) {
    const struct {
        const char* what;
        const char* first;   // an "Eigenschaft" before the one checked
        const char* second;  // the one checked
        const char* refused;  // the message's tail, empty when the database opens
    } cases[] = {
        {"a > in a name", "Name=\"fck > 0\" Kurzname=\"fck\" Wert01=\"30\"", "Kurzname=\"gamma\" Wert01=\"25\"", ""},
        {"a > before damage", "Name=\"a>b\" Kurzname=\"fck\" Wert01=\"30\"",
         "Name=\"c > d\"\n    Kurzname=\"gamma\" Wert01=\"abc\"", "Zeile 4, der Wert \"abc\" von \"gamma\" ist keine Zahl. Ebene: Beton."},
        {"a reference", "Kurzname=\"fck\" Wert01=\"&#51;0\"", "Kurzname=\"gamma\" Wert01=\"2&#53;\"", ""},
        {"a > in a comment", "Kurzname=\"fck\" Wert01=\"30\"/><!-- a > b <Eigenschaft Wert01=\"x\"/> --><x",
         "Kurzname=\"gamma\" Wert01=\"\"", "Zeile 4, der Wert \"\" von \"gamma\" ist keine Zahl. Ebene: Beton."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir folder;
        ScopedEnv env("KOSTRA_ROOT", folder.path());
        const std::string text = std::string("<root>\n<Kategorie Name=\"Beton\">\n  <Eigenschaft ") + c.first +
                                 "/>\n  <Eigenschaft " + c.second + "/>\n</Kategorie>\n</root>\n";
        const std::string path = folder.write("standard.material.dat", text);
        const QVDOMHANDLE root = QVMATE_OpenStandard();
        if (*c.refused) {
            EXPECT_EQ(root, 0);
            EXPECT_EQ(qvmate::LastError(), "Die Materialdatenbank " + path + " ist beschädigt: " + c.refused);
        } else {
            EXPECT_NE(root, 0) << qvmate::LastError();
            QVMATE_Close(root);
        }
    }
    EXPECT_EQ(qvmate::test::OpenDatabaseCount(), 0);
}

TEST(Qvmate, CloseIgnoresNullAndForeignHandles) {
    const QVDOMHANDLE root = QVMATE_OpenStandard();
    ASSERT_NE(root, 0);
    const QVDOMHANDLE other = QVDOM_CreateDoc("other.qvx");
    QVMATE_Close(0);
    QVMATE_Close(QVDOM_GetRootElement(other));
    QVMATE_Close(QVDOM_GetFirstChild(root));  // not a database handle
    EXPECT_EQ(qvmate::test::OpenDatabaseCount(), 1);
    EXPECT_NE(QVDOM_GetRootElement(other), 0);
    QVDOM_CloseDoc(other);
    QVMATE_Close(root);
    EXPECT_EQ(qvmate::test::OpenDatabaseCount(), 0);
}

// One parse per file and process: every opener shares it, it survives its
// last close while nobody changed it, and a file written meanwhile or a
// document changed in memory is parsed anew.
TEST(Qvmate, ParsesEachFileOncePerProcessWhileItIsUnchanged) {
    TempDir folder;
    ScopedEnv env("KOSTRA_ROOT", folder.path());
    folder.write("standard.material.dat", "<root><Kategorie Name=\"Beton\"/></root>");
    const int parses = qvmate::test::ParseCount();

    const QVDOMHANDLE first = QVMATE_OpenStandard();
    const QVDOMHANDLE second = QVMATE_OpenStandard();  // another library's handler
    ASSERT_NE(first, 0);
    EXPECT_EQ(second, first);
    EXPECT_EQ(qvmate::test::ParseCount(), parses + 1);
    EXPECT_EQ(qvmate::test::OpenDatabaseCount(), 2);
    QVMATE_Close(first);
    QVMATE_Close(second);
    EXPECT_EQ(qvmate::test::OpenDatabaseCount(), 0);

    // A library loaded again takes the kept parse.
    QVDOMHANDLE again = QVMATE_OpenStandard();
    EXPECT_EQ(again, first);
    EXPECT_EQ(qvmate::test::ParseCount(), parses + 1);

    // Changed in memory and closed: the next open reads the file again.
    QVDOM_SetString(QVDOM_AddChildElement(again, "Kategorie"), "Name", "Holz");
    QVMATE_Close(again);
    again = QVMATE_OpenStandard();
    EXPECT_EQ(qvmate::test::ParseCount(), parses + 2);
    EXPECT_EQ(QVDOM_FindFirstChildWithAttr(again, "Name", "Holz"), 0);

    // Written by another program while it is open (the material editor):
    // the next opener gets the new content, the holder keeps its document.
    folder.write("standard.material.dat", "<root><Kategorie Name=\"Stahlbau\"/></root>");
    const QVDOMHANDLE fresh = QVMATE_OpenStandard();
    EXPECT_NE(fresh, again);
    EXPECT_NE(QVDOM_FindFirstChildWithAttr(fresh, "Name", "Stahlbau"), 0);
    EXPECT_NE(QVDOM_FindFirstChildWithAttr(again, "Name", "Beton"), 0);
    EXPECT_EQ(qvmate::test::ParseCount(), parses + 3);
    QVMATE_Close(again);
    QVMATE_Close(fresh);
    EXPECT_EQ(qvmate::test::OpenDatabaseCount(), 0);
}

// A check's verdict on a database serves every library of the process only
// for the document it was given for, unchanged: a document changed in memory,
// a file written meanwhile (a parse of its own), another check's key or a
// handle that is no database's root have none.
TEST(Qvmate, AVerdictHoldsOnlyForTheUnchangedDocumentItWasGivenFor) {
    TempDir folder;
    ScopedEnv env("KOSTRA_ROOT", folder.path());
    folder.write("standard.material.dat", "<root><Kategorie Name=\"Beton\"/></root>");
    const QVDOMHANDLE first = QVMATE_OpenStandard();
    ASSERT_NE(first, 0);
    std::string verdict = "unset";
    EXPECT_FALSE(qvmate::KeptVerdict(first, "check", verdict));
    EXPECT_EQ(verdict, "unset");

    qvmate::KeepVerdict(first, "check", "damaged");
    const QVDOMHANDLE second = QVMATE_OpenStandard();  // another library's handler
    ASSERT_EQ(second, first);
    ASSERT_TRUE(qvmate::KeptVerdict(second, "check", verdict));
    EXPECT_EQ(verdict, "damaged");
    EXPECT_FALSE(qvmate::KeptVerdict(second, "check in English", verdict));
    EXPECT_FALSE(qvmate::KeptVerdict(QVDOM_GetFirstChild(first), "check", verdict));
    const QVDOMHANDLE other = QVDOM_CreateDoc("other.qvx");
    EXPECT_FALSE(qvmate::KeptVerdict(QVDOM_GetRootElement(other), "check", verdict));
    QVDOM_CloseDoc(other);

    // An empty verdict (nothing found) is one as well; a second one replaces it.
    qvmate::KeepVerdict(first, "check", "");
    ASSERT_TRUE(qvmate::KeptVerdict(first, "check", verdict));
    EXPECT_EQ(verdict, "");

    // A value written into the document (a look-up, the editor in memory).
    QVDOM_SetString(QVDOM_GetFirstChild(first), "Name", "Stahl");
    EXPECT_FALSE(qvmate::KeptVerdict(first, "check", verdict));
    qvmate::KeepVerdict(first, "check", "sound");

    // The file written by another program while both hold the old document:
    // the next opener's document has no verdict, the old one keeps its own.
    folder.write("standard.material.dat", "<root><Kategorie Name=\"Bewehrung\"/></root>");
    const QVDOMHANDLE fresh = QVMATE_OpenStandard();
    ASSERT_NE(fresh, 0);
    ASSERT_NE(fresh, first);
    EXPECT_FALSE(qvmate::KeptVerdict(fresh, "check", verdict));
    ASSERT_TRUE(qvmate::KeptVerdict(first, "check", verdict));
    EXPECT_EQ(verdict, "sound");
    QVMATE_Close(first);
    QVMATE_Close(second);
    // The old document is gone with its last holder: so is its verdict.
    EXPECT_FALSE(qvmate::KeptVerdict(first, "check", verdict));
    QVMATE_Close(fresh);
    EXPECT_EQ(qvmate::test::OpenDatabaseCount(), 0);
}

// A value not wholly a number in the positions' syntax refuses the database,
// and the message names the file, the line, the property, the text and the
// material with the levels above it: "+-3.5" read as 0 gave every design
// eps_c2u = 0 (all required areas 0.00, "erfüllt").
TEST(Qvmate, ADamagedValueOfAMaterialNamesTheMaterial) {
    const struct {
        const char* value;
        bool refused;
    } cases[] = {{"+-3.5", true}, {"-3,5", false}, {"-3.5.", true}, {"-3.5", false}, {"- 3.5", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        TempDir folder;
        ScopedEnv env("KOSTRA_ROOT", folder.path());
        const std::string text = std::string("<root>\n<Kategorie Name=\"Beton\">\n<Unterkategorie Name=\"Normalbeton\">\n") +
                                 "<Norm Name=\"EC2\">\n<Objekt Name=\"C30/37\">\n"
                                 "  <Eigenschaft Kurzname=\"fck\" Wert01=\"30\"/>\n"
                                 "  <Eigenschaft Kurzname=\"epsilon_c2u\" Wert01=\"" +
                                 c.value + "\"/>\n</Objekt>\n</Norm>\n</Unterkategorie>\n</Kategorie>\n</root>\n";
        const std::string path = folder.write("standard.material.dat", text);
        const QVDOMHANDLE root = QVMATE_OpenStandard();
        if (c.refused) {
            EXPECT_EQ(root, 0);
            EXPECT_EQ(qvmate::LastError(), "Die Materialdatenbank " + path + " ist beschädigt: Zeile 7, der Wert \"" +
                                               c.value +
                                               "\" von \"epsilon_c2u\" ist keine Zahl. Material: \"C30/37\" unter "
                                               "Beton / Normalbeton / EC2.");
        } else {
            EXPECT_NE(root, 0) << qvmate::LastError();
            QVMATE_Close(root);
        }
        EXPECT_EQ(ReadFileBytes(path), text);
    }
    EXPECT_EQ(qvmate::test::OpenDatabaseCount(), 0);
}
