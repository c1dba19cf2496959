/*
 * Checks how an imported value is found again in another position's document, how it is copied and
 * how it is stored. A path such as "P1\Lasten\Auflager A" names the file first, then the folders,
 * then the value, and Resolve writes value, unit and message back into the same object. Source
 * files are looked up in the current directory, so the tests that resolve a path switch to the
 * project folder first. That switch and the folder itself last as long as their guard objects, and
 * document handles opened by a test are closed by hand.
 */
#include "exchange/CImportData.h"

#include <gtest/gtest.h>

#include "ScopedCurrentDir.h"
#include "TempDir.h"
#include "calcdoc/CuVEXSubData.h"
#include "qvdom/qvdom.h"

using kostra::testing::ScopedCurrentDir;
using kostra::testing::TempDir;

namespace {

// A project folder below a folder that holds a position of the same name, so
// that a path leaving the project would find a value.
class ImpValResolve : public ::testing::Test {
protected:
    ImpValResolve() {
        m_dir.write("P1.qvx",
                    "<root progname=\"KOSTRATEST\" modulename=\"TEST\"><exports>"
                    "<value desc=\"Breite\" varName=\"b\" val=\"0.3\" unit=\"m\"/>"
                    "<folder desc=\"Lasten\">"
                    "<value desc=\"Auflager A\" varName=\"A\" val=\"12.5\" unit=\"kN\"/></folder>"
                    // As a calculation document files "Stützen\\1. Feld\\Auflager B".
                    "<folder desc=\"Stützen\"><folder desc=\"_1._Feld\">"
                    "<value desc=\"Stützen\\1. Feld\\Auflager B\" varName=\"B\" val=\"7.5\" unit=\"kN\"/>"
                    "</folder></folder>"
                    "</exports></root>");
        // A byte for byte copy of the outer file, so the outer and the inner P1 differ in nothing
        // but their place.
        m_dir.write("project/P1.qvx", QvxOf(m_dir.file("P1.qvx")));
        // The same description as in P1 but with 99, so a value taken from the subfolder would
        // show at once against the expected 0.3.
        m_dir.write("project/Sub/P9.qvx",
                    "<root><exports><value desc=\"Breite\" varName=\"b\" val=\"99\" unit=\"m\"/></exports></root>");
        // The elements are left open on purpose: the file exists but cannot be parsed, which has
        // to end like a file that is not there.
        m_dir.write("project/Kaputt.qvx", "<root progname=\"KOSTRATEST\"><exports>");
        m_dir.write("project/Fremd.qvx", "<root progname=\"KOSTRATEST\"/>");
        m_dir.write("P0.qvx", "<root><exports><value desc=\"Breite\" val=\"77\" unit=\"m\"/></exports></root>");
    }
    static std::string QvxOf(const std::string& path) { return kostra::testing::ReadFileBytes(path); }

    TempDir m_dir;
};

}  // namespace

TEST_F(ImpValResolve, FindsValuesByTheirDescriptionsAndReportsWhatIsMissing) {
    const ScopedCurrentDir project(m_dir.file("project"));
    // One path with the full state expected afterwards. The part before the first backslash plus
    // ".qvx" is the file name, which is why "..\P1\Breite" is reported as "...qvx": its first part
    // is just "..".
    struct Case {
        const char* varPath;
        int result;
        double value;  // kN or m
        const char* unit;
        const char* message;
    };
    // Before each case the record holds the old value 1.0 "alt" under the name "x".
    const Case kCases[] = {
        {"P1\\Lasten\\Auflager A", CImportData::kResolved, 12.5, "kN", ""},
        {"p1\\Breite", CImportData::kResolved, 0.3, "m", ""},  // file names are case-blind
        // A calculation document's value: folders as valid names, the whole description kept.
        {"P1\\Stützen\\1. Feld\\Auflager B", CImportData::kResolved, 7.5, "kN", ""},
        {"P1\\Stützen\\1. Feld\\Auflager C", CImportData::kValueMissing, 1.0, "alt",
         "Datei 'P1.qvx': Variable 'Auflager C' nicht gefunden (alter Wert:1.00 alt)."},
        {"", CImportData::kResolved, 1.0, "alt", ""},
        {"P2\\Breite", CImportData::kSourceMissing, 1.0, "alt",
         "Datei 'P2.qvx' nicht gefunden (alter Wert x=1.00 alt)."},
        {"P1\\Lasten\\Auflager B", CImportData::kValueMissing, 1.0, "alt",
         "Datei 'P1.qvx': Variable 'Auflager B' nicht gefunden (alter Wert:1.00 alt)."},
        {"P1\\Nichts\\Auflager A", CImportData::kValueMissing, 1.0, "alt",
         "Datei 'P1.qvx': Variable 'Auflager A' nicht gefunden (alter Wert:1.00 alt)."},
        // One part names the position but no value in it.
        {"P1", CImportData::kValueMissing, 1.0, "alt",
         "Datei 'P1.qvx': der Pfad nennt keinen Wert (alter Wert:1.00 alt)."},
        // A file that is no document counts as missing; a document without exports has no values.
        {"Kaputt\\Breite", CImportData::kSourceMissing, 1.0, "alt",
         "Datei 'Kaputt.qvx' nicht gefunden (alter Wert x=1.00 alt)."},
        {"Fremd\\Breite", CImportData::kValueMissing, 1.0, "alt",
         "Datei 'Fremd.qvx': Variable 'Breite' nicht gefunden (alter Wert:1.00 alt)."},
        // Nothing outside the project folder is opened.
        {"../P1\\Breite", CImportData::kSourceMissing, 1.0, "alt",
         "Datei '../P1.qvx' liegt nicht im Projektordner (alter Wert x=1.00 alt)."},
        {"Sub/P9\\Breite", CImportData::kSourceMissing, 1.0, "alt",
         "Datei 'Sub/P9.qvx' liegt nicht im Projektordner (alter Wert x=1.00 alt)."},
        {"..\\P1\\Breite", CImportData::kSourceMissing, 1.0, "alt",
         "Datei '...qvx' liegt nicht im Projektordner (alter Wert x=1.00 alt)."},
        {"c:P0\\Breite", CImportData::kSourceMissing, 1.0, "alt",
         "Datei 'c:P0.qvx' liegt nicht im Projektordner (alter Wert x=1.00 alt)."},
    };
    // Taken as a starting count, so that documents opened elsewhere do not matter and the
    // comparison shows just what Resolve leaves open.
    const int openBefore = QVDOM_OpenDocumentCount();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.varPath);
        CImportData::ImpVal v;
        v.varPath = c.varPath;
        v.varName = "x";
        // On failure value and unit must stay as they are; the messages quote them with two
        // decimals, as "1.00 alt".
        v.value = 1.0;
        v.unit = "alt";
        // A leftover message that has to go in each case: a resolved path and the empty path both
        // expect an empty text, a failure expects its own.
        v.message = "vorher";
        EXPECT_EQ(v.Resolve(), c.result);
        EXPECT_NEAR(v.value, c.value, 1e-12);
        EXPECT_EQ(v.unit, c.unit);
        EXPECT_EQ(v.message, c.message);
        EXPECT_EQ(QVDOM_OpenDocumentCount(), openBefore);  // every source is closed again
    }
}

// What a calculation document exports is found again under the path of its
// description, its levels being no valid element names.
TEST_F(ImpValResolve, FindsWhatACalculationDocumentExports) {
    const ScopedCurrentDir project(m_dir.file("project"));
    const std::string desc = "Lasten\\1. Feld\\Auflager A";
    const QVDOMHANDLE doc = QVDOM_CreateDoc(m_dir.file("project/P5.qvx"));
    const QVDOMHANDLE exports = QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "exports");
    // The folders come from the name made valid, while the description is passed unchanged; the
    // lookup below has to bring the two together from the description alone.
    WriteExportValue(exports, QVDOM_MakeValidElementName(desc), desc, "A", 42.5, "kN");
    ASSERT_EQ(QVDOM_SaveDoc(doc), 1);
    // Saved and closed before the lookup, so the value has to come from the file on disk.
    QVDOM_CloseDoc(doc);

    CImportData::ImpVal v;
    // Gives "P5\Lasten\1. Feld\Auflager A": the file, two levels and the value, spelled as the
    // user reads them and not as element names.
    v.varPath = "P5\\" + desc;
    v.varName = "A";
    EXPECT_EQ(v.Resolve(), CImportData::kResolved);
    EXPECT_NEAR(v.value, 42.5, 1e-12);
    EXPECT_EQ(v.unit, "kN");
}

// The message describes the last lookup of one object and does not travel with the data. A copy
// starts with an empty message, an assignment keeps the message the target already had.
TEST(ImpVal, CopiesLeaveTheMessageOfTheTarget) {
    CImportData::ImpVal a;
    a.varPath = "P1\\Breite";
    a.desc = "Breite";
    a.varName = "b";
    a.value = 0.3;
    a.unit = "m";
    a.message = "Fehler";
    const CImportData::ImpVal copy(a);
    EXPECT_EQ(copy.message, "");
    EXPECT_EQ(copy.varPath, "P1\\Breite");
    CImportData::ImpVal target;
    target.message = "alt";
    target = a;
    EXPECT_EQ(target.message, "alt");
    EXPECT_EQ(target.varName, "b");
    // Exact comparison is right here, because a copied double keeps its bits although 0.3 has no
    // exact binary form.
    EXPECT_EQ(target.value, 0.3);
}

TEST(ImpVal, WritesAndReadsItsFiveAttributesInOrder) {
    CImportData::ImpVal a;
    a.varPath = "P1\\Lasten\\Auflager A";
    a.desc = "Auflager A";
    a.varName = "A";
    a.value = 12.5;
    a.unit = "kN";
    a.message = "bleibt";
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    const QVDOMHANDLE e = QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "importValue");
    a.WriteData(e);
    std::vector<std::string> names;
    // Walks the attributes in document order until the handle is 0. The names are compared as a
    // sequence, so a changed order fails just like a missing or an additional attribute such as
    // the message.
    for (QVDOMHANDLE h = QVDOM_GetFirstAttrHandle(e); h; h = QVDOM_GetNextAttrHandle(h))
        names.push_back(QVDOM_GetAttrNameByHandle(h));
    EXPECT_EQ(names, (std::vector<std::string>{"varPath", "desc", "varName", "value", "unit"}));
    CImportData::ImpVal b;
    // Reading must leave this text alone, as the message is not among the stored attributes.
    b.message = "alt";
    b.ReadData(e);
    EXPECT_EQ(b.varPath, a.varPath);
    EXPECT_EQ(b.desc, a.desc);
    EXPECT_EQ(b.varName, a.varName);
    EXPECT_EQ(b.value, a.value);
    EXPECT_EQ(b.unit, a.unit);
    EXPECT_EQ(b.message, "alt");
    QVDOM_CloseDoc(doc);
}
