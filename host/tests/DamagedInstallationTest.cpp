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
        const std::string path = m_positions.write(fs::path(file).filename().string(), example(file));
        return RunCommand("KOSTRA_ROOT='" + m_root.path() + "' KOSTRA_SETTINGS='" + m_settings.path() + "' " +
                              kostra() + " calc '" + path + "'",
                          &status);
    }
    std::string database() const { return m_root.file("standard.material.dat"); }

private:
    TempDir m_root, m_positions, m_settings;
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
        {"gamma_sg", "0", "0", "zwischen 1 und 1.5."},
        {"gamma_sg", "1150", "1150", "zwischen 1 und 1.5."},
        {"Ecm", "1e308", "1e+308 N/mm²", "zwischen 0 (ausgeschlossen) und 50000 N/mm²."},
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
            EXPECT_NE(out.find("(Materialdatenbank " + install.database() + ") liegt nicht " + c.range),
                      std::string::npos)
                << out;
            EXPECT_EQ(out.find(": gerechnet"), std::string::npos) << out;
        }
    }
    // The corbel designs with the strengths of the copy its position takes
    // of the database (its factors are the code's): every damage there read
    // "Material fehlt".
    const struct {
        const char* property;
        const char* value;
        const char* message;
    } corbel[] = {
        {"fck", "0",
         "Der Materialwert fck = 0 N/mm² von \"C35/45\" (Materialkopie der Position, mate\\beton_konsole) liegt "
         "nicht zwischen 0 (ausgeschlossen) und 100 N/mm²."},
        {"fyk", "1e308",
         "Der Materialwert fyk = 1e+308 N/mm² von \"B500B\" (Materialkopie der Position, mate\\betonstahl_konsole) "
         "liegt nicht zwischen 0 (ausgeschlossen) und 600 N/mm²."},
    };
    for (const auto& c : corbel) {
        SCOPED_TRACE(std::string("corbel ") + c.property + " = " + c.value);
        Installation install(withEvery(c.property, c.value));
        int status = -1;
        const std::string out = install.calc("bral/konsole.qvx", status);
        EXPECT_EQ(status, 1) << out;
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
        EXPECT_EQ(out.find("Material fehlt"), std::string::npos) << out;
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
        EXPECT_NE(out.find("(Materialdatenbank " + install.database() + ") liegt nicht zwischen 0 (ausgeschlossen) "
                           "und 20 cm²."),
                  std::string::npos)
            << out;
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
        EXPECT_NE(out.find(std::string("Die Skizze \"") + c.picture), std::string::npos) << out;
        EXPECT_NE(out.find("für das Ausgabedokument kann nicht geschrieben werden."), std::string::npos) << out;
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
        EXPECT_NE(out.find("kann nicht geschrieben werden."), std::string::npos) << out;
        EXPECT_EQ(ReadFileBytes(pos), calculated);
        EXPECT_EQ(ReadFileBytes(report), written);
    }
}
