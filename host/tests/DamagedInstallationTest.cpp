// What "kostra calc" makes of a damaged installation and of files that are
// no positions: a material database with a value that is no number is
// refused naming its file and line, values that are no positive numbers of
// the code tables are never calculated with, an empty database says so; a
// named pipe or a loop of symbolic links is named for what it is; a settings
// folder that cannot hold the settings is said on one line and the position
// calculates; a position in Latin-1 keeps its encoding; temporaries a killed
// save left are removed. Without a screen nothing asks a question.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "HostRun.h"
#include "TempDir.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::RunCommand;
using kostra::testing::TempDir;

namespace {

namespace fs = std::filesystem;

std::string kostra() { return std::string(KOSTRA_BIN_DIR) + "/kostra"; }

std::string example(const std::string& file) { return ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/" + file); }

// A copy of the installation root whose material database is the text given.
class Installation {
public:
    explicit Installation(const std::string& database) {
        fs::copy(std::string(KOSTRA_SOURCE_DIR) + "/data", m_root.path(), fs::copy_options::recursive);
        fs::remove(m_root.file("standard.material.dat"));
        m_root.write("standard.material.dat", database);
    }
    // "kostra calc" of a copy of the example in a folder of its own.
    std::string calc(const std::string& file, int& status) {
        m_position = m_positions.write(fs::path(file).filename().string(), example(file));
        fs::remove(report());
        return RunCommand("KOSTRA_ROOT='" + m_root.path() + "' KOSTRA_SETTINGS='" + m_settings.path() + "' " +
                              kostra() + " calc '" + m_position + "'",
                          &status);
    }
    // The copy of the last calculation and its report.
    const std::string& position() const { return m_position; }
    std::string report() const { return m_position.substr(0, m_position.size() - 4) + ".rtf"; }
    std::string database() const { return m_root.file("standard.material.dat"); }

private:
    TempDir m_root, m_positions, m_settings;
    std::string m_position;
};

// The shipped database with every value of a property replaced.
std::string withEvery(const std::string& property, const std::string& value) {
    std::string text = ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/data/standard.material.dat");
    const std::string key = "Kurzname=\"" + property + "\" Wert01=\"";
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + key.size())) {
        const std::size_t begin = at + key.size();
        text.replace(begin, text.find('"', begin) - begin, value);
    }
    return text;
}

// The line of the first property of that name in the shipped database.
int lineOfFirst(const std::string& property) {
    const std::string text = ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/data/standard.material.dat");
    const std::size_t at = text.find("Kurzname=\"" + property + "\"");
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

const char* const kModules[] = {"rova/plattenbalken.qvx", "pexa/innenstuetze.qvx", "lito/wand.qvx",
                                "stov/treppenhaus.qvx"};

}  // namespace

// "abc" as a concrete's f_ck let three modules calculate with 0 (a plate
// printed 1000.00 cm²/m): the database is refused, and every module says
// which file and which line.
TEST(DamagedDatabase, AValueThatIsNoNumberRefusesTheDatabaseNamingFileAndLine) {
    const std::string text = ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/data/standard.material.dat");
    const std::size_t at = text.find("Kurzname=\"fck\" Wert01=\"");
    ASSERT_NE(at, std::string::npos);
    std::string damaged = text;
    const std::size_t value = at + std::string("Kurzname=\"fck\" Wert01=\"").size();
    damaged.replace(value, damaged.find('"', value) - value, "abc");
    Installation install(damaged);
    for (const char* module : kModules) {
        SCOPED_TRACE(module);
        int status = -1;
        const std::string out = install.calc(module, status);
        EXPECT_EQ(status, 1) << out;
        EXPECT_NE(out.find("Die Materialdatenbank " + install.database() + " ist beschädigt: Zeile " +
                           std::to_string(lineOfFirst("fck")) + ", der Wert \"abc\" von \"fck\" ist keine Zahl."),
                  std::string::npos)
            << out;
        EXPECT_EQ(out.find(": gerechnet"), std::string::npos) << out;
    }
}

// -30 and 1e308 were calculated by the watertight module (a 309-digit number
// in its report): a value that is no positive number of the code tables'
// range is refused by every module that takes it.
TEST(DamagedDatabase, AValueBeyondTheCodeTablesIsNeverCalculatedWith) {
    for (const char* value : {"-30", "1e308", "0"}) {
        SCOPED_TRACE(value);
        Installation install(withEvery("fck", value));
        for (const char* module : kModules) {
            SCOPED_TRACE(module);
            int status = -1;
            const std::string out = install.calc(module, status);
            EXPECT_EQ(status, 1) << out;
            EXPECT_NE(out.find("Der Materialwert fck = " + std::string(value == std::string("1e308") ? "1e+308" : value) +
                               " N/mm²"),
                      std::string::npos)
                << out;
            EXPECT_EQ(out.find(": gerechnet"), std::string::npos) << out;
        }
    }
}

// Partial factors, strains, exponents and moduli are checked where a module
// takes its materials, like the strengths: gamma_s = 0 gave every required
// area as 0.00 "erfüllt", gamma_s 1000 times too large 3,107 cm², E_cm 1e308 a
// number of 309 digits. Each module names the property, the value, the
// database and the range, and calculates nothing.
TEST(DamagedDatabase, FactorsStrainsAndModuliBeyondTheCodeTablesAreNeverCalculatedWith) {
    const struct {
        const char* property;
        const char* value;
        const char* shown;
        const char* range;
    } cases[] = {
        {"gamma_sg", "0", "0", "zwischen 1.15 und 1.5."},
        {"gamma_sg", "1150", "1150", "zwischen 1.15 und 1.5."},
        {"Ecm", "1e308", "1e+308 N/mm²", "zwischen 2880 und 50000 N/mm²."},
        {"epsilon_c2u", "-35", "-35 ‰", "zwischen -3.5 und -2 ‰."},
        {"n", "0", "0", "zwischen 1 und 2."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.property) + " = " + c.value);
        Installation install(withEvery(c.property, c.value));
        for (const char* module : kModules) {
            SCOPED_TRACE(module);
            int status = -1;
            const std::string out = install.calc(module, status);
            EXPECT_EQ(status, 1) << out;
            EXPECT_NE(out.find(std::string("Der Materialwert ") + c.property + " = " + c.shown + " von \""),
                      std::string::npos)
                << out;
            EXPECT_NE(out.find("(Materialdatenbank " + install.database() + ", "), std::string::npos) << out;
            EXPECT_NE(out.find(") liegt nicht " + std::string(c.range)), std::string::npos) << out;
            EXPECT_EQ(out.find(": gerechnet"), std::string::npos) << out;
        }
    }
    // The corbel designs with the strengths of the copy its position takes
    // of the database: a damaged database was named as "Materialkopie der
    // Position", and the stopped run saved the damaged values into the
    // position. The database is named, and the position stays as it was.
    const struct {
        const char* property;
        const char* value;
        const char* message;
    } corbel[] = {
        {"fck", "0",
         "Der Materialwert fck = 0 N/mm² von \"C12/15\" (Materialdatenbank $DB, Beton / Normalbeton / DIN 1045-1) "
         "liegt nicht zwischen 12 und 100 N/mm²."},
        {"fyk", "1e308",
         "Der Materialwert fyk = 1e+308 N/mm² von \"BSt 500 SA\" (Materialdatenbank $DB, Stahl / Betonstahl / DIN "
         "1045-1) liegt nicht zwischen 400 und 600 N/mm²."},
    };
    for (const auto& c : corbel) {
        SCOPED_TRACE(std::string("corbel ") + c.property + " = " + c.value);
        Installation install(withEvery(c.property, c.value));
        int status = -1;
        const std::string out = install.calc("bral/konsole.qvx", status);
        EXPECT_EQ(status, 1) << out;
        std::string message = c.message;
        message.replace(message.find("$DB"), 3, install.database());
        EXPECT_NE(out.find(message), std::string::npos) << out;
        EXPECT_EQ(out.find("Materialkopie"), std::string::npos) << out;
        EXPECT_EQ(out.find("Material fehlt"), std::string::npos) << out;
        EXPECT_EQ(ReadFileBytes(install.position()), example("bral/konsole.qvx"));
    }
}

// A bar's area of 1e308 cm² in the database was printed by the
// cross-section's check of its edge bars with all its 309 digits ("4 ×
// 1000000000…"): the value is named as the database's, by its range.
TEST(DamagedDatabase, ABarAreaBeyondTheCodeTablesIsNamedAsTheDatabases) {
    Installation install(withEvery("As", "1e308"));
    for (const char* module : {"rova/plattenbalken.qvx", "lito/wand.qvx"}) {
        SCOPED_TRACE(module);
        int status = -1;
        const std::string out = install.calc(module, status);
        EXPECT_EQ(status, 1) << out;
        EXPECT_NE(out.find("Der Materialwert As = 1e+308 cm² von \""), std::string::npos) << out;
        // DIN 488 lists bar areas from 0.126 cm² (Ø4) to 19.6 cm² (Ø50).
        EXPECT_NE(out.find("(Materialdatenbank " + install.database()), std::string::npos) << out;
        EXPECT_NE(out.find("liegt nicht zwischen 0.126 und 19.7 cm²."), std::string::npos) << out;
        EXPECT_EQ(out.find("100000000000000"), std::string::npos) << out;
        EXPECT_EQ(out.find(": gerechnet"), std::string::npos) << out;
    }
}

// An empty or cut database said "... liegt nicht zwischen 0 und -1": it is
// named, and without a screen the corbel module asks nothing about its
// materials the database lacks.
TEST(DamagedDatabase, AnEmptyOrHalfDatabaseIsNamedAndNothingIsAsked) {
    const std::string text = ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/data/standard.material.dat");
    const struct {
        const char* name;
        std::string database;
        std::string says;
    } cases[] = {
        {"empty", "<root />\n", "enthält keine Materialien"},
        {"half", text.substr(0, text.size() / 2), "ist keine lesbare Datei"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Installation install(c.database);
        for (const char* module : kModules) {
            SCOPED_TRACE(module);
            int status = -1;
            const std::string out = install.calc(module, status);
            EXPECT_EQ(status, 1) << out;
            EXPECT_NE(out.find("Die Materialdatenbank " + install.database() + " " + c.says), std::string::npos) << out;
            EXPECT_EQ(out.find("liegt nicht zwischen 0 und -1"), std::string::npos) << out;
        }
        int status = -1;
        const std::string out = install.calc("bral/konsole.qvx", status);
        EXPECT_EQ(out.find("Soll dieser"), std::string::npos) << out;
        EXPECT_EQ(out.find("Soll eine Kopie"), std::string::npos) << out;
    }
}

namespace {

// The text of one material of the shipped database (category, subcategory,
// design-code level, object) changed by f; the rest as shipped.
std::string inMaterial(const char* category, const char* subcategory, const char* level, const char* object,
                       std::string (*f)(const std::string&)) {
    const std::string text = ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/data/standard.material.dat");
    std::size_t at = text.find(std::string("<Kategorie Name=\"") + category + "\"");
    at = text.find(std::string("<Unterkategorie Name=\"") + subcategory + "\"", at);
    at = text.find(std::string("<Norm Name=\"") + level + "\"", at);
    const std::size_t begin = text.find(std::string("<Objekt Name=\"") + object + "\"", at);
    const std::size_t end = text.find("</Objekt>", begin) + std::string("</Objekt>").size();
    if (at == std::string::npos || begin == std::string::npos) {
        ADD_FAILURE() << "no " << object << " under " << level;
        return text;
    }
    return text.substr(0, begin) + f(text.substr(begin, end - begin)) + text.substr(end);
}

// The property's element of a material's text, and its value.
std::size_t propertyAt(const std::string& material, const char* property) {
    const std::size_t at = material.find(std::string("Kurzname=\"") + property + "\"");
    if (at == std::string::npos) ADD_FAILURE() << "no " << property;
    return at;
}
std::string removedProperty(const std::string& material, const char* property) {
    const std::size_t at = propertyAt(material, property);
    const std::size_t begin = material.rfind('\n', at);
    const std::size_t end = material.find('\n', at);
    return material.substr(0, begin) + material.substr(end);
}
std::string propertySet(const std::string& material, const char* property, const char* value) {
    const std::size_t at = material.find("Wert01=\"", propertyAt(material, property)) + 8;
    return material.substr(0, at) + value + material.substr(material.find('"', at));
}
// The property's element once more, with another value, after the first.
std::string propertyTwice(const std::string& material, const char* property, const char* value) {
    const std::size_t at = propertyAt(material, property);
    const std::size_t begin = material.rfind('\n', at);
    const std::size_t end = material.find('\n', at);
    return material.substr(0, end) + propertySet(material.substr(begin, end - begin), property, value) +
           material.substr(end);
}
std::string named(const std::string& material, const char* name) {
    const std::size_t at = material.find("Name=\"") + 6;
    return material.substr(0, at) + name + material.substr(material.find('"', at));
}

struct DatabaseDamage {
    const char* name;
    std::string (*database)();
    const char* message;  // "$DB" stands for the database's file
};

void PrintTo(const DatabaseDamage& d, std::ostream* os) { *os << d.name; }

// One row per kind of damage, each a small change of the shipped database.
// The values were taken: a property removed read as 0 (every erf. a_s 0.00
// "erfüllt"; without gamma_s six boxes "nicht größer als 0", then
// "gerechnet", exit 0), of a property given twice the last one counted (f_ck
// 99 of C35/45: F_Rd 3388 kN in place of 1328 kN, "fehlerfrei"), values a
// thousand times too small were designed with, and a damaged name was the
// material at its place in the list.
const DatabaseDamage kDatabaseDamages[] = {
    {"StrainLimitOfAConcreteRemoved",
     [] {
         return inMaterial("Beton", "Normalbeton", "EC2 NA (DE)", "C25/30",
                           [](const std::string& m) { return removedProperty(m, "epsilon_c2u"); });
     },
     "Der Materialwert epsilon_c2u von \"C25/30\" (Materialdatenbank $DB, Beton / Normalbeton / EC2 NA (DE)) "
     "fehlt."},
    {"PartialFactorOfASteelRemoved",
     [] {
         return inMaterial("Stahl", "Betonstahl", "EC2 NA (DE)", "B500B",
                           [](const std::string& m) { return removedProperty(m, "gamma_sg"); });
     },
     "Der Materialwert gamma_sg von \"B500B\" (Materialdatenbank $DB, Stahl / Betonstahl / EC2 NA (DE)) fehlt."},
    {"StrengthGivenTwice",
     [] {
         return inMaterial("Beton", "Normalbeton", "EC2 NA (DE)", "C35/45",
                           [](const std::string& m) { return propertyTwice(m, "fck", "99"); });
     },
     "Der Materialwert fck von \"C35/45\" (Materialdatenbank $DB, Beton / Normalbeton / EC2 NA (DE)) steht zweimal."},
    // A thousandth of C35/45's 35 N/mm², below C12/15, the weakest grade.
    {"StrengthOfAThousandth",
     [] {
         return inMaterial("Beton", "Normalbeton", "EC2 NA (DE)", "C35/45",
                           [](const std::string& m) { return propertySet(m, "fck", "0.035"); });
     },
     "Der Materialwert fck = 0.035 N/mm² von \"C35/45\" (Materialdatenbank $DB, Beton / Normalbeton / EC2 NA (DE)) "
     "liegt nicht zwischen 12 und 100 N/mm²."},
    // E_cm of C35/45 is 34 000 N/mm² (EN 1992-1-1 Tabelle 3.1).
    {"ModulusOfAThousandth",
     [] {
         return inMaterial("Beton", "Normalbeton", "EC2 NA (DE)", "C35/45",
                           [](const std::string& m) { return propertySet(m, "Ecm", "34"); });
     },
     "Der Materialwert Ecm = 34 N/mm² von \"C35/45\" (Materialdatenbank $DB, Beton / Normalbeton / EC2 NA (DE)) "
     "liegt nicht zwischen 2880 und 50000 N/mm²."},
    {"UnitWeightOfAThousandth",
     [] {
         return inMaterial("Beton", "Normalbeton", "EC2 NA (DE)", "C30/37",
                           [](const std::string& m) { return propertySet(m, "gamma", "0.025"); });
     },
     "Der Materialwert gamma = 0.025 kN/m³ von \"C30/37\" (Materialdatenbank $DB, Beton / Normalbeton / EC2 NA "
     "(DE)) liegt nicht zwischen 9 und 27 kN/m³."},
    {"YieldStrengthOfAThousandth",
     [] {
         return inMaterial("Stahl", "Betonstahl", "EC2 NA (DE)", "B500B",
                           [](const std::string& m) { return propertySet(m, "fyk", "0.5"); });
     },
     "Der Materialwert fyk = 0.5 N/mm² von \"B500B\" (Materialdatenbank $DB, Stahl / Betonstahl / EC2 NA (DE)) "
     "liegt nicht zwischen 400 und 600 N/mm²."},
    {"SteelModulusOfADenormal",
     [] {
         return inMaterial("Stahl", "Betonstahl", "EC2 NA (DE)", "B500B",
                           [](const std::string& m) { return propertySet(m, "E", "1e-320"); });
     },
     "von \"B500B\" (Materialdatenbank $DB, Stahl / Betonstahl / EC2 NA (DE)) liegt nicht zwischen 200000 und "
     "210000 N/mm²."},
    // The design limit of B500B under the German annex is 25 per mille.
    {"StrainLimitOfASteelOfAThousandth",
     [] {
         return inMaterial("Stahl", "Betonstahl", "EC2 NA (DE)", "B500B",
                           [](const std::string& m) { return propertySet(m, "epsilon_szul", "0.025"); });
     },
     "Der Materialwert epsilon_szul = 0.025 ‰ von \"B500B\" (Materialdatenbank $DB, Stahl / Betonstahl / EC2 NA "
     "(DE)) liegt nicht zwischen 5 und 100 ‰."},
    {"NameDamaged",
     [] {
         return inMaterial("Beton", "Normalbeton", "EC2 NA (DE)", "C35/45",
                           [](const std::string& m) { return named(m, "C35/4x"); });
     },
     "Der Name \"C35/4x\" (Materialdatenbank $DB, Beton / Normalbeton / EC2 NA (DE)) passt nicht zu den Werten des "
     "Materials (fck = 35, fck_cube = 45)."},
    {"NameRemoved",
     [] {
         return inMaterial("Beton", "Normalbeton", "EC2 NA (DE)", "C35/45",
                           [](const std::string& m) { return named(m, ""); });
     },
     "Das 6. Material unter Beton / Normalbeton / EC2 NA (DE) in der Materialdatenbank $DB hat keinen Namen."},
    {"MaterialTwice",
     [] {
         return inMaterial("Stahl", "Betonstahl", "EC2 NA (DE)", "B500A",
                           [](const std::string& m) { return m + "\n" + m; });
     },
     "Das Material \"B500A\" steht zweimal unter Stahl / Betonstahl / EC2 NA (DE) in der Materialdatenbank $DB."},
    // The area of a 16 mm bar under the name of a 12 mm one (DIN 488-2: 1.13 cm²).
    {"BarOfAnotherArea",
     [] {
         return inMaterial("Bewehrung", "Betonstahl", "DIN 488", "12",
                           [](const std::string& m) { return propertySet(m, "As", "2.01"); });
     },
     "Der Name \"12\" (Materialdatenbank $DB, Bewehrung / Betonstahl / DIN 488) passt nicht zu den Werten des "
     "Materials (ds = 12, As = 2.01)."},
};

class DamagedDatabaseKind : public ::testing::TestWithParam<DatabaseDamage> {};

}  // namespace

// Every module that takes materials checks the database as a whole before
// it designs: refused, exit 1, naming material, property and file; the
// position stays byte for byte and no report is written.
TEST_P(DamagedDatabaseKind, IsRefusedByEveryModuleNamingMaterialPropertyAndFile) {
    const DatabaseDamage& d = GetParam();
    Installation install(d.database());
    std::string message = d.message;
    message.replace(message.find("$DB"), 3, install.database());
    for (const char* module : {"rova/plattenbalken.qvx", "pexa/randstuetze.qvx", "lito/bodenplatte.qvx",
                               "stov/treppenhaus.qvx", "bral/konsole.qvx"}) {
        SCOPED_TRACE(module);
        int status = -1;
        const std::string out = install.calc(module, status);
        EXPECT_EQ(status, 1) << out;
        EXPECT_NE(out.find(message), std::string::npos) << out;
        EXPECT_NE(out.find(install.position() + " wurde nicht gerechnet: die Eingabe wurde abgelehnt; die Datei "
                                                "bleibt unverändert"),
                  std::string::npos)
            << out;
        EXPECT_EQ(ReadFileBytes(install.position()), example(module));
        EXPECT_FALSE(fs::exists(install.report()));
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedDatabaseKind, ::testing::ValuesIn(kDatabaseDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// The database is read as the positions are: a decimal comma is the number
// it means, in the database's check and in the design alike. "1,15" was
// 1.15 to the check and 1 to the design (punching f_yd 500.00 instead of
// 434.78 MN/m², the stairs 12 % less steel, "erfüllt"); every module now
// designs with "1,15" as with "1.15" and saves the same results.
TEST(DamagedDatabase, ADecimalCommaIsTheNumberItMeansInTheCheckAndTheDesign) {
    // gamma_s of every steel of the two levels the examples design by.
    const auto database = [](const char* value) {
        std::string text = ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/data/standard.material.dat");
        for (const char* level : {"EC2 NA (DE)", "DIN 1045-1"}) {
            std::size_t at = text.find("<Kategorie Name=\"Stahl\"");
            at = text.find(std::string("<Norm Name=\"") + level + "\"", at);
            const std::size_t end = text.find("</Norm>", at);
            std::string part = text.substr(at, end - at);
            for (std::size_t p = part.find("Kurzname=\"gamma_sg\""); p != std::string::npos;
                 p = part.find("Kurzname=\"gamma_sg\"", p + 1)) {
                const std::size_t v = part.find("Wert01=\"", p) + 8;
                part.replace(v, part.find('"', v) - v, value);
            }
            text = text.substr(0, at) + part + text.substr(end);
        }
        return text;
    };
    for (const char* module : {"pexa/innenstuetze.qvx", "stov/treppenhaus.qvx", "lito/wand.qvx"}) {
        SCOPED_TRACE(module);
        Installation point(database("1.15")), comma(database("1,15"));
        int withPoint = -1, withComma = -1;
        const std::string outPoint = point.calc(module, withPoint);
        const std::string outComma = comma.calc(module, withComma);
        EXPECT_EQ(withComma, withPoint) << outComma;
        EXPECT_NE(withComma, 1) << outComma;
        // The results as calculated (a position's copy of its material keeps
        // the text as the database has it).
        const auto results = [](const std::string& xml) {
            const std::size_t begin = xml.find("<result");
            return begin == std::string::npos ? std::string() : xml.substr(begin);
        };
        const std::string withPointResults = results(ReadFileBytes(point.position()));
        EXPECT_NE(withPointResults, "");
        EXPECT_EQ(results(ReadFileBytes(comma.position())), withPointResults);
    }
}

// A second sign is no number: "+-3.5" was -3.5 to the check and 0 to the
// design (eps_c2u = 0: every required area 0.00, "erfüllt"). The database
// is refused naming the file, the line, the value, the property and the
// material, once.
TEST(DamagedDatabase, AValueWithTwoSignsIsRefusedNamingMaterialPropertyAndFile) {
    Installation install(inMaterial("Beton", "Normalbeton", "EC2 NA (DE)", "C30/37", [](const std::string& m) {
        return propertySet(m, "epsilon_c2u", "+-3.5");
    }));
    for (const char* module : {"rova/plattenbalken.qvx", "pexa/innenstuetze.qvx", "stov/treppenhaus.qvx"}) {
        SCOPED_TRACE(module);
        int status = -1;
        const std::string out = install.calc(module, status);
        EXPECT_EQ(status, 1) << out;
        EXPECT_NE(out.find("Die Materialdatenbank " + install.database() + " ist beschädigt: Zeile "),
                  std::string::npos)
            << out;
        const std::string said = ", der Wert \"+-3.5\" von \"epsilon_c2u\" ist keine Zahl. Material: \"C30/37\" unter "
                                 "Beton / Normalbeton / EC2 NA (DE).";
        EXPECT_NE(out.find(said), std::string::npos) << out;
        // Said once (the T-beam's bending and shear steel named it each).
        EXPECT_EQ(out.find(said, out.find(said) + 1), std::string::npos) << out;
        EXPECT_EQ(ReadFileBytes(install.position()), example(module));
        EXPECT_FALSE(fs::exists(install.report()));
    }
}

namespace {

class PositionFiles : public ::testing::Test {
protected:
    std::string calc(const std::string& path, int& status, const std::string& env = "") {
        return RunCommand(env + "timeout 60 " + kostra() + " calc '" + path + "'", &status);
    }
    TempDir m_dir;
};

}  // namespace

// A named pipe as the position made "calc" wait for ever; a loop of links
// was said not to exist.
TEST_F(PositionFiles, ANamedPipeOrALoopOfLinksIsNamedForWhatItIs) {
    const std::string fifo = m_dir.file("pipe.qvx");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    int status = -1;
    std::string out = calc(fifo, status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find(fifo + " ist keine gewöhnliche Datei"), std::string::npos) << out;

    const std::string a = m_dir.file("a.qvx"), b = m_dir.file("b.qvx");
    ASSERT_EQ(::symlink(b.c_str(), a.c_str()), 0);
    ASSERT_EQ(::symlink(a.c_str(), b.c_str()), 0);
    out = calc(a, status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find(a + " ist eine Schleife symbolischer Verknüpfungen"), std::string::npos) << out;
}

// A settings folder that cannot be made, or a file in its place, gave no word;
// the calculation runs all the same, with one warning line.
TEST_F(PositionFiles, ASettingsFolderThatCannotHoldTheSettingsIsSaidOnce) {
    const std::string file = m_dir.write("einstellungen", "keine Einstellungen");
    const struct {
        const char* name;
        std::string folder;
        const char* problem;
    } cases[] = {
        {"a file", file, "ist kein Ordner"},
        {"below a file", file + "/kostra", "kann nicht angelegt werden"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string pos = m_dir.write("rechteck.qvx", example("rechteck.qvx"));
        int status = -1;
        const std::string out = calc(pos, status, "KOSTRA_SETTINGS='" + c.folder + "' ");
        EXPECT_EQ(status, 0) << out;
        EXPECT_NE(out.find(pos + ": gerechnet"), std::string::npos) << out;
        const std::string warning = "Warnung: der Ordner der Einstellungen " + c.folder + " " + c.problem +
                                    "; Einstellungen werden nicht gespeichert\n";
        const std::size_t first = out.find(warning);
        EXPECT_NE(first, std::string::npos) << out;
        EXPECT_EQ(out.find(warning, first + 1), std::string::npos) << out;
        EXPECT_EQ(ReadFileBytes(file), "keine Einstellungen");
    }
}

// A Latin-1 position was saved back as invalid UTF-8. The calculation adds
// texts Latin-1 has no byte for (the load combinations' "≤"): the file is
// saved in UTF-8 and says so, its own text read as the characters it meant.
TEST_F(PositionFiles, ALatin1PositionIsSavedWithTheDeclarationThatMatches) {
    std::string text = example("rechteck.qvx");
    text.replace(text.find("Unterzug Achse B"), 16, "St\xFCtze Achse B");
    text = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n" + text;
    const std::string pos = m_dir.write("rechteck.qvx", text);
    int status = -1;
    const std::string out = calc(pos, status);
    ASSERT_EQ(status, 0) << out;
    const std::string saved = ReadFileBytes(pos);
    EXPECT_EQ(saved.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root ", 0), 0u) << saved.substr(0, 200);
    EXPECT_NE(saved.find("posDesc=\"St\xC3\xBCtze Achse B\""), std::string::npos);
    EXPECT_NE(saved.find("\xE2\x89\xA4"), std::string::npos);  // "≤" in UTF-8
    EXPECT_EQ(saved.find("St\xFCtze"), std::string::npos);       // no byte of Latin-1 left
}

// "kill -9" between writing and renaming left "<file>.<pid>-1.~tmp" beside
// the position for good: the next save removes it.
TEST_F(PositionFiles, TemporariesOfAKilledSaveAreRemovedByTheNextOne) {
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) ::_exit(0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const std::string pos = m_dir.write("rechteck.qvx", example("rechteck.qvx"));
    const std::string stale = m_dir.write("rechteck.qvx." + std::to_string(child) + "-1.~tmp", "halb");
    const std::string out = calc(pos, status);
    ASSERT_EQ(status, 0) << out;
    EXPECT_FALSE(fs::exists(stale));
}

// A sketch picture the report shows that could not be written (the disk full
// for a picture of 1.4 MB) read "nicht gefunden" in a report "fehlerfrei":
// the calculation fails naming the picture, the position and its report stay
// as they were. An earlier picture in its place is no picture written.
TEST_F(PositionFiles, ASketchThatCannotBeWrittenFailsTheCalculation) {
    const struct {
        const char* example;
        const char* picture;  // the 3D picture of the report
    } cases[] = {{"bral/konsole.qvx", "konsole3D.bmp"}, {"stov/treppenhaus.qvx", "treppenhaus_l"}};
    const std::string bin = std::string(KOSTRA_BIN_DIR) + "/kostra";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.example);
        TempDir dir;
        const std::string xml = example(c.example);
        const std::string pos = dir.write(fs::path(c.example).filename().string(), xml);
        const std::string report = pos.substr(0, pos.size() - 4) + ".rtf";
        // Files beyond 1000 kB cannot be written: the position, its report
        // and the 2D sketches can, the 3D pictures cannot.
        const std::string limited = "bash -c \"trap '' XFSZ; ulimit -f 1000; exec " + bin + " calc '" + pos + "'\"";
        int status = -1;
        std::string out = RunCommand(limited, &status);
        EXPECT_EQ(status, 1) << out;
        // The full disk names itself, as it does for the position's save.
        EXPECT_NE(out.find(std::string("Auf dem Datenträger ist kein Platz für die Skizze \"") + c.picture),
                  std::string::npos)
            << out;
        EXPECT_NE(out.find("\" des Ausgabedokuments."), std::string::npos) << out;
        EXPECT_NE(out.find(pos + " wurde nicht gerechnet; die Datei bleibt unverändert"), std::string::npos) << out;
        EXPECT_EQ(ReadFileBytes(pos), xml);
        EXPECT_FALSE(fs::exists(report));

        // With room the position calculates; a calculation again without room
        // finds the earlier pictures in place and fails all the same.
        out = calc(pos, status);
        ASSERT_TRUE(status == 0 || status == 3) << out;
        const std::string calculated = ReadFileBytes(pos), written = ReadFileBytes(report);
        out = RunCommand("bash -c \"trap '' XFSZ; ulimit -f 1000; exec " + bin + " calc --force '" + pos + "'\"",
                         &status);
        EXPECT_EQ(status, 1) << out;
        EXPECT_NE(out.find("Auf dem Datenträger ist kein Platz für die Skizze"), std::string::npos) << out;
        EXPECT_EQ(ReadFileBytes(pos), calculated);
        EXPECT_EQ(ReadFileBytes(report), written);
    }
}
