// The material databases checked as a whole: names that fit the values of
// their material are taken, as are the copies a position brings into the
// user database; damage in either database is named with the material, its
// level and the database's file. The values are those of EN 1992-1-1
// Tabelle 3.1 (C30/37), Annex C (B500B) and DIN 488-2 (bars).
#include "materials/MaterialChecks.h"

#include <gtest/gtest.h>

#include <string>

#include "MateTestDatabases.h"
#include "materials/CMateHandler.h"
#include "qvmate/qvmate.h"

using matetest::Database;
using matetest::Databases;
using matetest::Objekt;
using matetest::Prop;

namespace {

// C30/37 with every property a design reads.
std::string concrete(const std::string& name, const std::string& fck = "30", const std::string& cube = "37") {
    return Objekt(name, "",
                  Prop("fck", fck) + Prop("fck_cube", cube) + Prop("fctm", "2.9") + Prop("Ecm", "33000") +
                      Prop("Ec0m", "36800") + Prop("G", "13750", "Ecm/2.4") + Prop("gamma", "25") +
                      Prop("gamma_cg", "1.5") + Prop("gamma_cgf", "1.35") + Prop("gamma_ca", "1.3") +
                      Prop("gamma_caf", "1.3") + Prop("epsilon_c2", "-2") + Prop("epsilon_c2u", "-3.5") +
                      Prop("n", "2"));
}

std::string steel(const std::string& name, const std::string& fyk = "500") {
    return Objekt(name, "",
                  Prop("fyk", fyk) + Prop("gamma_sg", "1.15") + Prop("gamma_sa", "1") + Prop("E", "200000") +
                      Prop("epsilon_szul", "25") + Prop("gamma", "78.5"));
}

std::string bar(const std::string& name, const std::string& area) { return Objekt(name, "", Prop("As", area)); }

std::string concretes(const std::string& body) { return Database("Beton", "Normalbeton", "EC2 NA (DE)", body); }

}  // namespace

TEST(MaterialDatabase, NamesThatFitTheirValuesAreTakenAndOthersNamed) {
    const struct {
        const char* name;
        std::string database;
        const char* says;  // part of the message; null: taken
    } cases[] = {
        {"the class of its values", concretes(concrete("C30/37")), nullptr},
        // A copy a position brought into the user database keeps its class in front.
        {"a copy named after its position", concretes(concrete("C30/37(konsole)")), nullptr},
        {"steels of DIN 488 and EN 10080",
         Database("Stahl", "Betonstahl", "EC2 NA (DE)", steel("B500B") + steel("BSt 500 SA")), nullptr},
        {"bars of their diameter's area", Database("Bewehrung", "Betonstahl", "DIN 488", bar("12", "1.13") + bar("16", "2.01")),
         nullptr},
        // DIN 488-2: A_s = pi ds² / 4, 2.0106 cm² for 16 mm; a table's rounding
        // (+1 % here) is the bar's area, 2.07 cm² (+3 %) and 2.26 cm² (+12 %, the
        // area of 17 mm) are not.
        {"a bar's area rounded up", Database("Bewehrung", "Betonstahl", "DIN 488", bar("16", "2.03")), nullptr},
        {"a bar 3 % beyond its area", Database("Bewehrung", "Betonstahl", "DIN 488", bar("16", "2.07")),
         "passt nicht zu den Werten des Materials (As = 2.07)."},
        {"a bar with the area of 17 mm", Database("Bewehrung", "Betonstahl", "DIN 488", bar("16", "2.26")),
         "Der Name \"16\" (Materialdatenbank $STD, Bewehrung / Betonstahl / DIN 488) passt nicht zu den Werten des "
         "Materials (As = 2.26)."},
        // A level no design reads is not the designs' to refuse.
        {"a level no design reads", Database("Holz", "Vollholz", "EC5", Objekt("C24", "", Prop("fck", "9999"))), nullptr},
        {"a cube strength one digit longer", concretes(concrete("C30/370")),
         "Der Name \"C30/370\" (Materialdatenbank $STD, Beton / Normalbeton / EC2 NA (DE)) passt nicht zu den Werten "
         "des Materials (fck = 30, fck_cube = 37)."},
        {"a strength that is not the name's", concretes(concrete("C30/37", "35")), "passt nicht zu den Werten des "
                                                                                    "Materials (fck = 35, fck_cube = 37)"},
        {"a letter for a digit", Database("Stahl", "Betonstahl", "EC2 NA (DE)", steel("B5OOB")),
         "Der Name \"B5OOB\" (Materialdatenbank $STD, Stahl / Betonstahl / EC2 NA (DE)) passt nicht"},
        {"no class at all", concretes(concrete("Beton")), "Der Name \"Beton\" (Materialdatenbank $STD, Beton / "
                                                          "Normalbeton / EC2 NA (DE)) ist kein Name eines Materials "
                                                          "dieser Ebene."},
        // The design-code level's value would count (the look-up reads it last).
        {"a property on the material and its level",
         "<root><Kategorie Name=\"Beton\"><Unterkategorie Name=\"Normalbeton\"><Norm Name=\"EC2 NA (DE)\">" +
             Prop("fck", "99") + concrete("C30/37") + "</Norm></Unterkategorie></Kategorie></root>",
         "Der Materialwert fck von \"C30/37\" (Materialdatenbank $STD, Beton / Normalbeton / EC2 NA (DE)) steht zweimal."},
        {"a design-code level twice",
         "<root><Kategorie Name=\"Beton\"><Unterkategorie Name=\"Normalbeton\"><Norm Name=\"EC2 NA (DE)\">" +
             concrete("C30/37") + "</Norm><Norm Name=\"EC2 NA (DE)\">" + concrete("C35/45", "35", "45") +
             "</Norm></Unterkategorie></Kategorie></root>",
         "Die Ebene \"EC2 NA (DE)\" steht zweimal unter \"Beton / Normalbeton\" in der Materialdatenbank $STD."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Databases dbs(c.database, "");
        std::string says = c.says ? c.says : "";
        if (const std::size_t at = says.find("$STD"); at != std::string::npos)
            says.replace(at, 4, qvmate::StandardDatabasePath());
        const std::string message = MaterialDatabaseMessage();
        if (!c.says)
            EXPECT_EQ(message, "");
        else
            EXPECT_NE(message.find(says), std::string::npos) << message;
    }
}

// A formula that gives no value was taken with what the parser left: "1/0"
// as 1 (then named as a value outside its range), "sqrt(-1)" as 0 and a name
// the material does not hold as 0 ("fck+8+nope" passed as fck + 8). Each is
// named with its formula. G = Ecm / 2.4 = 33000 / 2.4 = 13750 N/mm².
TEST(MaterialDatabase, AFormulaThatGivesNoValueIsNamed) {
    const struct {
        const char* formula;
        const char* says;  // null: taken
    } cases[] = {
        {"Ecm/2.4", nullptr},
        {"Ecm/0", "Die Formel \"Ecm/0\" des Materialwerts G von \"C30/37\" (Materialdatenbank $STD, Beton / "
                  "Normalbeton / EC2 NA (DE)) ergibt keinen Wert: Division durch Null."},
        {"sqrt(-1)", "Die Formel \"sqrt(-1)\" des Materialwerts G von \"C30/37\" (Materialdatenbank $STD, Beton / "
                     "Normalbeton / EC2 NA (DE)) ergibt keinen Wert: Fehler in sqrt"},
        {"Ecm/2.4+nope", "Die Formel \"Ecm/2.4+nope\" des Materialwerts G von \"C30/37\" (Materialdatenbank $STD, "
                         "Beton / Normalbeton / EC2 NA (DE)) ergibt keinen Wert: 'nope' nicht definiert"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        std::string material = concrete("C30/37");
        const std::string plain = Prop("G", "13750", "Ecm/2.4");
        material.replace(material.find(plain), plain.size(), Prop("G", "13750", c.formula));
        Databases dbs(concretes(material), "");
        std::string says = c.says ? c.says : "";
        if (const std::size_t at = says.find("$STD"); at != std::string::npos)
            says.replace(at, 4, qvmate::StandardDatabasePath());
        EXPECT_EQ(MaterialDatabaseMessage(), says);
    }
}

// The user database is checked as the standard one is, and named: a
// material of the user's own that lacks a value the designs read is
// refused, though the standard database's materials are whole.
TEST(MaterialDatabase, TheUserDatabaseIsNamedForItsOwnDamage) {
    std::string lacking = concrete("C30/37");
    lacking.erase(lacking.find("<Eigenschaft Name=\"n\""), Prop("n", "2").size());
    Databases dbs(concretes(concrete("C30/37")), concretes(concrete("C25/30", "25", "30") + lacking));
    EXPECT_EQ(MaterialDatabaseMessage(),
              "Der Materialwert n von \"C30/37\" (Materialdatenbank " + qvmate::UserDatabasePath() +
                  ", Beton / Normalbeton / EC2 NA (DE)) fehlt.");
}

// The verdict on the whole database is kept for every library of the process
// with the document it was given for: a value changed in that document, or
// the file written meanwhile (while another library still holds the old
// document), is checked anew.
TEST(MaterialDatabase, AChangedDocumentOrFileIsCheckedAnew) {
    Databases dbs(concretes(concrete("C30/37")), "");
    EXPECT_EQ(MaterialDatabaseMessage(), "");

    const QVDOMHANDLE root = mateHandler.DatabaseRoot(FALSE);
    // Kategorie / Unterkategorie / Norm / Objekt, and its fck.
    QVDOMHANDLE material = root;
    for (int level = 0; level < 4 && material; ++level) material = QVDOM_GetFirstChild(material);
    const QVDOMHANDLE fck = material ? QVDOM_FindFirstChildWithAttr(material, "Kurzname", "fck") : 0;
    ASSERT_NE(fck, 0);
    QVDOM_SetString(fck, "Wert01", "35");
    EXPECT_NE(MaterialDatabaseMessage().find("passt nicht zu den Werten des Materials (fck = 35, fck_cube = 37)"),
              std::string::npos);
    QVDOM_SetString(fck, "Wert01", "30");
    EXPECT_EQ(MaterialDatabaseMessage(), "");

    const QVDOMHANDLE held = QVMATE_OpenStandard();  // another library's handler
    ASSERT_EQ(held, root);
    dbs.root().write("standard.material.dat", concretes(concrete("C30/37", "35.5")));
    matetest::ReopenHandler();
    EXPECT_NE(MaterialDatabaseMessage().find("(fck = 35.5, fck_cube = 37)"), std::string::npos);
    QVMATE_Close(held);
}
