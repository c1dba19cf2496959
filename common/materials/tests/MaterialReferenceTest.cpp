/*
 * Exercises material references in a document: writing them, reading them back, validating an
 * object name and wording the message for an unknown one. A reference is an element with the
 * attributes kategorie, gruppe, spez and din, plus an objekt child that carries a copy of the
 * material when the database has it. Tests that need particular contents put up a Databases object
 * with a few materials; the others begin with ReopenHandler and expect names such as C12/15 from
 * the data they then find.
 */
#include "materials/MaterialReference.h"

#include <gtest/gtest.h>

#include "MateTestDatabases.h"
#include "materials/CMateHandler.h"
#include "win/msgbox.h"

using matetest::Database;
using matetest::Databases;
using matetest::Objekt;
using matetest::Prop;

namespace {

// Owns one document and closes it at the end of the scope. Keep it a local and don't copy it,
// since each copy's destructor would close the same handle.
struct Doc {
    Doc() : h(QVDOM_CreateDoc("pos.qvx")) {}
    ~Doc() { QVDOM_CloseDoc(h); }
    QVDOMHANDLE root() const { return QVDOM_GetRootElement(h); }
    QVDOMHANDLE h;
};

// Counts the children of that name directly below parent by walking from one to the next until a
// null handle ends the chain; no match gives 0.
int countChildren(QVDOMHANDLE parent, const char* name) {
    int n = 0;
    for (QVDOMHANDLE c = QVDOM_FindFirstChild(parent, name); c; c = QVDOM_FindNextChild(c, name)) ++n;
    return n;
}

}  // namespace

TEST(MaterialReference, WritesTheFourLevelsAndOneEmbeddedCopy) {
    matetest::ReopenHandler();
    struct Case {
        const char* category;
        const char* subcategory;
        const char* object;
        NormCode norm;
        const char* normText;
        const char* din;
        const char* embeddedName;  // nullptr: no embedded copy
    };
    // The norm text is left empty where the code has to supply din (30 gives EC2 NA (DE), 0 gives
    // EC2); the row with code -1 supplies the text itself and expects it unchanged. The last row
    // shows that an unknown object still gets its four attributes and lacks only the embedded
    // copy.
    const Case cases[] = {
        {"Beton", "Normalbeton", "C30/37", 30, "", "EC2 NA (DE)", "C30/37"},
        {"Beton", "Normalbeton", "C30/37", -1, "SIA 262:2003", "SIA 262:2003", "C30/37"},
        {"Stahl", "Betonstahl", "BSt 500 SA", 0, "", "EC2", "B500A"},  // spez keeps the caller's name
        {"Beton", "Normalbeton", "C99/115", 1, "", "DIN 1045-1", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.din) + " " + c.object);
        Doc doc;
        // Written twice: still one reference with one embedded material.
        for (int i = 0; i < 2; ++i)
            DomSetMaterialRef(doc.root(), "beton_lauf", c.category, c.subcategory, c.object, c.norm, c.normText);
        // An assertion that ends the test, because the checks below read from the element found
        // here.
        ASSERT_EQ(countChildren(doc.root(), "beton_lauf"), 1);
        const QVDOMHANDLE ref = QVDOM_FindFirstChild(doc.root(), "beton_lauf");
        EXPECT_EQ(QVDOM_GetString(ref, "kategorie"), c.category);
        EXPECT_EQ(QVDOM_GetString(ref, "gruppe"), c.subcategory);
        EXPECT_EQ(QVDOM_GetString(ref, "spez"), c.object);
        EXPECT_EQ(QVDOM_GetString(ref, "din"), c.din);
        EXPECT_EQ(countChildren(ref, "objekt"), c.embeddedName ? 1 : 0);
        if (c.embeddedName) {
            const QVDOMHANDLE embedded = QVDOM_FindFirstChild(ref, "objekt");
            EXPECT_EQ(QVDOM_GetString(embedded, "Name"), c.embeddedName);
            // More than three properties shows that the copy holds the material's data and not
            // just its name.
            EXPECT_GT(countChildren(embedded, "Eigenschaft"), 3);
        }
    }
}

TEST(MaterialReference, EmptyPartsBecomeTheFirstNamesOfTheirLevels) {
    matetest::ReopenHandler();
    Doc doc;
    // With all three names empty, each level is filled in from the one above it: the first
    // category, its first subcategory, and that one's first object under norm code 1.
    DomSetMaterialRef(doc.root(), "mate", "", "", "", 1, "");
    const QVDOMHANDLE ref = QVDOM_FindFirstChild(doc.root(), "mate");
    EXPECT_EQ(QVDOM_GetString(ref, "kategorie"), "Beton");
    EXPECT_EQ(QVDOM_GetString(ref, "gruppe"), "Normalbeton");
    EXPECT_EQ(QVDOM_GetString(ref, "spez"), "C12/15");

    // The old value must be overwritten by the read, while the null pointer passed for the norm
    // asks for no norm at all.
    std::string category = "old", subcategory, object, norm;
    DomGetMaterialRef(doc.root(), "mate", &category, &subcategory, &object, nullptr, FALSE);
    EXPECT_EQ(category, "Beton");
    EXPECT_EQ(object, "C12/15");
    // There is no element of this name, so category keeps Beton from the read before and norm
    // stays empty, even with the check switched on.
    DomGetMaterialRef(doc.root(), "missing", &category, nullptr, nullptr, &norm, TRUE);
    EXPECT_EQ(category, "Beton");
    EXPECT_EQ(norm, "");
}

// Reading with the check offers materials that are missing from both
// databases; one found in the standard database is never asked about.
TEST(MaterialReference, ReadingWithTheCheckOffersMissingMaterials) {
    Databases db(Database("Beton", "Normalbeton", "EC2", Objekt("C30/37", "0", Prop("fck", "30"))), "");
    Doc doc;
    // Norm code 0 stands for EC2, the one level this database has, so the object is found and an
    // embedded copy is written.
    DomSetMaterialRef(doc.root(), "found", "Beton", "Normalbeton", "C30/37", 0, "");
    const QVDOMHANDLE embedded = QVDOM_FindFirstChild(QVDOM_FindFirstChild(doc.root(), "found"), "objekt");
    QVDOM_SetString(QVDOM_FindFirstChild(embedded, "Eigenschaft"), "Wert01", "31");  // values differ: no question
    // Put together by hand, because DomSetMaterialRef embeds no copy for a material the database
    // lacks, and this case needs a reference that has one.
    const QVDOMHANDLE missing = QVDOM_AddChildElement(doc.root(), "missing");
    QVDOM_SetString(missing, "kategorie", "Beton");
    QVDOM_SetString(missing, "gruppe", "Normalbeton");
    QVDOM_SetString(missing, "spez", "LC99");
    QVDOM_SetString(missing, "din", "EC2");
    QVDOM_SetString(QVDOM_AddChildElement(missing, "objekt"), "Name", "LC99");

    // The log is emptied and the answer laid ready before any read. The found reference is read
    // first and must leave the log empty, so the single entry counted later can only come from the
    // missing one.
    win::test::ResetMessageBoxes();
    win::test::ScriptMessageBoxAnswer(IDNO);
    std::string object;
    DomGetMaterialRef(doc.root(), "found", nullptr, nullptr, &object, nullptr, TRUE);
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
    DomGetMaterialRef(doc.root(), "missing", nullptr, nullptr, &object, nullptr, TRUE);
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::test::MessageBoxLog()[0].type, static_cast<UINT>(MB_ICONQUESTION | MB_YESNO));
    // Answering No does not cost the caller the name: the reference's own object is still
    // returned.
    EXPECT_EQ(object, "LC99");
}

TEST(MaterialReference, ValidationReplacesAnUnknownObjectByTheFirstOfItsLevel) {
    matetest::ReopenHandler();
    struct Case {
        NormCode norm;
        const char* subcategory;
        const char* object;
        BOOL replaced;
        const char* after;
    };
    // C30/37 is known in the first row but unknown in the third, because the search stays within
    // the given subcategory; the replacement comes from that subcategory too, hence LC12/13 and
    // not C12/15.
    const Case cases[] = {
        {1, "Normalbeton", "C30/37", FALSE, "C30/37"},
        {1, "Normalbeton", "C31/38", TRUE, "C12/15"},
        {0, "Leichtbeton", "C30/37", TRUE, "LC12/13"},
        {12, "Leichtbeton", "LC30/33", FALSE, "LC30/33"},  // no lightweight concretes for SIA 262: nothing to choose
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.subcategory) + " " + c.object);
        std::string object = c.object;
        EXPECT_EQ(ValidateMaterialObjekt(c.norm, "Beton", c.subcategory, object), c.replaced);
        EXPECT_EQ(object, c.after);
    }
    // A level whose priority 0 is empty yields the empty name.
    Databases db(Database("Beton", "Normalbeton", "EC2", Objekt("C30/37", "1", Prop("fck", "30"))), "");
    // The only object has priority 1, so the level is not empty, yet its priority 0 offers
    // nothing. The call then reports a replacement and clears the name, unlike the SIA 262 row
    // above, where FALSE comes back and the name is kept.
    std::string object = "C99";
    EXPECT_TRUE(ValidateMaterialObjekt(0, "Beton", "Normalbeton", object));
    EXPECT_EQ(object, "");
}

// The position's material is named as it stands (a trailing blank, a typo, a
// material the code's list lacks, none at all) with the entry that names it;
// a material of the list has no message.
TEST(MaterialReference, AnUnknownMaterialIsNamedWithItsEntryAndNeverReplaced) {
    matetest::ReopenHandler();
    // A message may be a fragment, so a row can check just the part that matters to it, such as
    // the level names or the quoted object. The row with the trailing blank expects the blank
    // inside the quotes, which proves that the name is neither trimmed nor matched without it.
    const struct {
        NormCode norm;
        const char* category;
        const char* subcategory;
        const char* object;
        const char* message;  // empty: the database holds it
    } cases[] = {
        {1, "Beton", "Normalbeton", "C30/37", ""},
        {1, "Beton", "Normalbeton", "C30/37 ",
         "Das Material \"C30/37 \" von \"input\\mate\\beton\" ist in der Materialdatenbank unter Beton / "
         "Normalbeton / DIN 1045-1 nicht vorhanden."},
        {1, "Beton", "Normalbeton", "C31/38", "Das Material \"C31/38\" von"},
        {0, "Beton", "Leichtbeton", "C30/37", "unter Beton / Leichtbeton / EC2 nicht vorhanden."},
        {1, "Beton", "Normalbeton", "", "Für \"input\\mate\\beton\" ist kein Material gewählt (Beton / Normalbeton / "
                                        "DIN 1045-1)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.subcategory) + " '" + c.object + "'");
        const std::string message = UnknownMaterialMessage(c.norm, c.category, c.subcategory, c.object,
                                                           "input\\mate\\beton");
        // The empty case needs its own comparison: find with an empty string succeeds in any text,
        // so a wrong message would pass unnoticed.
        if (*c.message == '\0')
            EXPECT_EQ(message, "");
        else
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
}
