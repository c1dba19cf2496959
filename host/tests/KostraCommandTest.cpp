// The host as a user meets it: every command's exit status and first line,
// in German and in English, and what it lists of the installation.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "HostRun.h"
#include "TempDir.h"

namespace fs = std::filesystem;
using kostra::testing::FirstLine;
using kostra::testing::ReadFileBytes;
using kostra::testing::RunCommand;
using kostra::testing::TempDir;

namespace {

std::string bin() { return fs::canonical(KOSTRA_BIN_DIR).string(); }

// A program record of the installation fixture.
std::string record(const std::string& prog, const std::string& module, const std::string& dll,
                   const std::string& proc = "interfaceFunc", const std::string& calc = "",
                   const std::string& children = "<icon/><additionalFiles num=\"0\"/>", int modular = 1) {
    return "<root shortProgName=\"" + prog + "\" progName=\"Titel\" shortModuleName=\"" + module +
           "\" moduleName=\"Modul\" progVersion=\"1.00\" progType=\"0\" bModularisieren=\"" + std::to_string(modular) +
           "\"><interface DLLName=\"" + dll + "\" ProcName=\"" + proc + "\" calcDLLName=\"" + calc +
           "\" calcProcName=\"calcFunc\"/>" + children + "</root>";
}

// The rows of a listing by program/module, each as its cells; columns are
// set apart by two spaces or more.
std::map<std::string, std::vector<std::string>> ListRows(const std::string& listing) {
    std::map<std::string, std::vector<std::string>> rows;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> cells;
        for (std::size_t at = 0; at < line.size();) {
            const std::size_t gap = line.find("  ", at);
            cells.push_back(line.substr(at, gap == std::string::npos ? std::string::npos : gap - at));
            at = gap == std::string::npos ? line.size() : line.find_first_not_of(' ', gap);
        }
        if (cells.size() == 8) rows[cells[0] + "/" + cells[1]] = cells;
    }
    return rows;
}

// An installation root with the test module's record and the English
// dictionary, beside records whose libraries are missing or wrong.
class Installation : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string data = KOSTRA_SOURCE_DIR "/data";
        m_root.write("pi/DlgKostraTest.pi", ReadFileBytes(data + "/pi/DlgKostraTest.pi"));
        m_root.write("lingora/en.txt", ReadFileBytes(data + "/lingora/en.txt"));
        m_root.write("pi/Fehlt.pi", record("FEHLT", "B1", "DlgFehlt.dll", "interfaceFunc", "DlgFehlt.dll"));
        // The test module's calculation library has no interfaceFunc.
        m_root.write("pi/Falsch.pi", record("FALSCH", "B1", "KostraTestCalc.dll", "interfaceFunc", "DlgKostraTest.dll"));
        m_root.write("pi/Kaputt.pi", record("KAPUTT", "B1", "Kaputt.dll"));
        m_root.write("pi/Host.pi", record("HOST", "B1", "kostra2005.exe", "0x1234"));
        m_root.write("pi/Ohne.pi", record("OHNE", "B1", "DlgFehlt.dll", "interfaceFunc", "", "<additionalFiles/>"));
        m_root.write("pi/Alt.pi", record("ALT", "B1", "", "", "", "<icon/><additionalFiles/>", 0));
        m_modules.write("Kaputt.so", "no library");

        m_pos = m_dir.file("pos.qvx");
        int status = -1;
        const std::string out = run("new KOSTRATEST TEST '" + m_pos + "'", &status);
        ASSERT_EQ(status, 0) << out;
        ASSERT_EQ(run("calc '" + m_pos + "'", &status).find("gerechnet"), m_pos.size() + 2);
        m_dir.write("notiz.txt", "no position");
        m_dir.write("alt.qvx", "an older file");
        m_dir.write("rova.qvx", "<root progname=\"FEHLT\" modulename=\"B1\" version=\"1.00\"><info/><input/></root>");
        m_dir.write("fremd.qvx", "<root progname=\"NIX\" modulename=\"B1\" version=\"1.00\"><info/></root>");
        m_dir.write("ohne.qvx", "<root progname=\"KOSTRATEST\" modulename=\"TEST\" version=\"\"><info/><input/></root>");
    }

    // kostra with its arguments in this installation; env goes before it.
    std::string run(const std::string& args, int* status, const std::string& env = "") const {
        return RunCommand("KOSTRA_ROOT='" + m_root.path() + "' " + env + " " + bin() + "/kostra " + args, status);
    }

    // {dir}, {bin} and {modules} in a case stand for the fixture's folders.
    std::string expand(std::string text) const {
        const std::pair<const char*, std::string> names[] = {
            {"{dir}", m_dir.path()}, {"{bin}", bin()}, {"{modules}", m_modules.path()}};
        for (const auto& [name, value] : names)
            for (std::size_t at; (at = text.find(name)) != std::string::npos;) text.replace(at, std::strlen(name), value);
        return text;
    }

    // Rows of "kostra list" in English by program/module.
    std::map<std::string, std::vector<std::string>> listRows(const std::string& env, std::string* out) const {
        int status = -1;
        *out = run("list", &status, "KOSTRA_LANGUAGE=en " + env);
        EXPECT_EQ(status, 0) << *out;
        return ListRows(*out);
    }

    TempDir m_root;
    TempDir m_modules;
    TempDir m_dir;
    std::string m_pos;
};

struct Case {
    const char* args;  // after "kostra"
    int status;
    const char* firstLine;
    const char* env = "";
};

}  // namespace

TEST_F(Installation, CommandsExitWithTheirStatusAndNameTheCause) {
    const Case cases[] = {
        // Done.
        {"--help", 0, "Aufruf:"},
        {"calc {dir}/pos.qvx", 0, "{dir}/pos.qvx: aktuell, nicht neu gerechnet (--force rechnet neu)"},
        {"calc {dir}/pos.qvx --force", 0, "{dir}/pos.qvx: gerechnet - Berechnung fehlerfrei"},
        {"new KOSTRATEST TEST {dir}/alt.qvx --force", 0, "{dir}/alt.qvx: neue Position KOSTRATEST/TEST"},
        {"info {dir}/rova.qvx", 0, "Datei:      {dir}/rova.qvx"},
        // Refused or failed, with the cause.
        {"new FEHLT B1 {dir}/x.qvx", 1, "kostra: FEHLT/B1: die Bibliothek DlgFehlt.dll ist nicht gebaut: {bin}/DlgFehlt.so fehlt"},
        {"calc {dir}/rova.qvx", 1, "kostra: FEHLT/B1: die Bibliothek DlgFehlt.dll ist nicht gebaut: {bin}/DlgFehlt.so fehlt"},
        {"new FEHLT B1 {dir}/x.qvx", 1,
         "kostra: FEHLT/B1: die Bibliothek DlgFehlt.dll liegt weder in {bin} noch im Modulpfad {modules}",
         "KOSTRA_MODULE_PATH={modules}"},
        {"new FALSCH B1 {dir}/x.qvx", 1,
         "kostra: FALSCH/B1: die Bibliothek KostraTestCalc.dll ({bin}/KostraTestCalc.so) hat keinen Einsprung interfaceFunc"},
        {"new NIX B1 {dir}/x.qvx", 1, "kostra: keine Programmkennung NIX/B1; kostra list zeigt die Programme"},
        {"info {dir}/fremd.qvx", 1, "kostra: keine Programmkennung NIX/B1; kostra list zeigt die Programme"},
        {"new KOSTRATEST TEST {dir}/pos.qvx", 1, "kostra: {dir}/pos.qvx existiert bereits (--force überschreibt sie)"},
        {"new KOSTRATEST TEST {dir}", 1, "kostra: {dir} ist ein Ordner"},
        {"new KOSTRATEST TEST {dir}/fehlt/x.qvx", 1, "kostra: der Ordner {dir}/fehlt existiert nicht"},
        {"info {dir}/fehlt.qvx", 1, "kostra: {dir}/fehlt.qvx existiert nicht"},
        {"info {dir}", 1, "kostra: {dir} ist ein Ordner"},
        {"info {dir}/notiz.txt", 1, "kostra: {dir}/notiz.txt gehört zu keinem bekannten Programm"},
        {"calc {dir}/fehlt.qvx", 1, "kostra: {dir}/fehlt.qvx existiert nicht"},
        {"calc {dir}/notiz.txt", 1, "kostra: {dir}/notiz.txt ist keine lesbare Positionsdatei: Zeile 1: kein gültiges XML"},
        {"edit {dir}/fehlt.qvx", 1, "kostra: {dir}/fehlt.qvx existiert nicht"},
        {"edit {dir}", 1, "kostra: {dir} ist ein Ordner"},
        {"edit {dir}/notiz.txt", 1, "kostra: {dir}/notiz.txt ist keine lesbare Positionsdatei: Zeile 1: kein gültiges XML"},
        {"edit {dir}/fremd.qvx", 1, "kostra: keine Programmkennung NIX/B1; kostra list zeigt die Programme"},
        {"edit {dir}/rova.qvx", 1, "kostra: FEHLT/B1: die Bibliothek DlgFehlt.dll ist nicht gebaut: {bin}/DlgFehlt.so fehlt"},
        // An empty version would open the input as the oldest format and save it converted.
        {"edit {dir}/ohne.qvx", 1,
         "kostra: {dir}/ohne.qvx nennt keine Version (\"version\" fehlt oder ist leer); das Format ihrer Eingabe ist "
         "nicht bekannt"},
        // No screen: how to get one.
        {"edit {dir}/pos.qvx", 1,
         "kostra: edit braucht einen Bildschirm: KOSTRA_DISPLAY=gtk setzen und eine X-Anzeige (DISPLAY) öffnen",
         "KOSTRA_DISPLAY="},
        {"edit {dir}/pos.qvx", 1,
         "kostra: edit findet keinen Bildschirm (GTK finds no display): KOSTRA_DISPLAY=gtk und eine X-Anzeige "
         "(DISPLAY) nötig",
         "KOSTRA_DISPLAY=gtk DISPLAY= WAYLAND_DISPLAY="},
        {"call DlgFehlt CreateEmptyDoc CWnd*=0", 1, "kostra: die Bibliothek DlgFehlt ist nicht gebaut: {bin}/DlgFehlt.so fehlt"},
        {"call KostraTestCalc.dll SilentCalc int=0", 1,
         "kostra: die Bibliothek KostraTestCalc.dll ({bin}/KostraTestCalc.so) hat keinen Einsprung interfaceFunc"},
        {"call {modules}/Kaputt.so SilentCalc int=0", 1, "kostra: {modules}/Kaputt.so ist keine ladbare Bibliothek"},
        // Wrong usage: the wrong word and where the help is.
        {"", 2, "kostra: kein Befehl (kostra --help zeigt die Befehle)"},
        {"rechne {dir}/pos.qvx", 2, "kostra: unbekannter Befehl 'rechne' (kostra --help zeigt die Befehle)"},
        {"calc", 2, "kostra: calc: POSITION fehlt (kostra --help zeigt die Befehle)"},
        {"edit", 2, "kostra: edit: POSITION fehlt (kostra --help zeigt die Befehle)"},
        {"edit {dir}/pos.qvx --force", 2, "kostra: edit kennt die Option '--force' nicht (kostra --help zeigt die Befehle)"},
        {"new KOSTRATEST TEST", 2, "kostra: new: DATEI fehlt (kostra --help zeigt die Befehle)"},
        {"info {dir}/pos.qvx {dir}/rova.qvx", 2,
         "kostra: info: überzähliges Argument '{dir}/rova.qvx' (kostra --help zeigt die Befehle)"},
        {"info --force {dir}/pos.qvx", 2, "kostra: info kennt die Option '--force' nicht (kostra --help zeigt die Befehle)"},
        {"call DlgKostraTest SetData CWnd*=%9", 2, "kostra: '%9' nennt keinen früheren Befehl (kostra --help zeigt die Befehle)"},
        {"call DlgKostraTest SetData CWnd", 2,
         "kostra: das Argument 'CWnd' hat nicht die Form TYP=WERT (kostra --help zeigt die Befehle)"},
        // The same in English: one language throughout.
        {"--help", 0, "usage:", "KOSTRA_LANGUAGE=en"},
        {"calc {dir}/pos.qvx", 0, "{dir}/pos.qvx: up to date, not calculated again (--force calculates)", "KOSTRA_LANGUAGE=en"},
        {"info {dir}/pos.qvx", 0, "file:        {dir}/pos.qvx", "KOSTRA_LANGUAGE=en"},
        {"call {dir}/DlgFehlt.so SilentCalc int=0", 1,
         "kostra: the library {dir}/DlgFehlt.so is missing", "KOSTRA_LANGUAGE=en"},
        {"new FEHLT B1 {dir}/x.qvx", 1, "kostra: FEHLT/B1: the library DlgFehlt.dll is not built: {bin}/DlgFehlt.so is missing",
         "KOSTRA_LANGUAGE=en"},
        {"new KOSTRATEST TEST {dir}/pos.qvx", 1, "kostra: {dir}/pos.qvx exists already (--force overwrites it)",
         "KOSTRA_LANGUAGE=en"},
        {"rechne", 2, "kostra: unknown command 'rechne' (kostra --help shows the commands)", "KOSTRA_LANGUAGE=en"},
        {"calc", 2, "kostra: calc: POSITION is missing (kostra --help shows the commands)", "KOSTRA_LANGUAGE=en"},
        {"edit {dir}/pos.qvx", 1, "kostra: edit needs a screen: set KOSTRA_DISPLAY=gtk and open an X display (DISPLAY)",
         "KOSTRA_LANGUAGE=en KOSTRA_DISPLAY="},
    };
    for (const Case& c : cases) {
        const std::string args = expand(c.args);
        SCOPED_TRACE("kostra " + args);
        int status = -1;
        const std::string out = run(args, &status, expand(c.env));
        EXPECT_EQ(status, c.status) << out;
        EXPECT_EQ(FirstLine(out), expand(c.firstLine)) << out;
    }
    EXPECT_FALSE(fs::exists(m_dir.file("x.qvx")));
}

// A file name beginning with "-" was taken for an option: behind "--" it is
// a word, as it is with its folder, and the refusal says so.
TEST_F(Installation, AFileNameBeginningWithADashIsTakenBehindTwoDashes) {
    fs::copy_file(m_pos, m_dir.file("-B3.qvx"));
    const Case cases[] = {
        {"info -B3.qvx", 2,
         "kostra: info kennt die Option '-B3.qvx' nicht; eine Datei dieses Namens steht hinter \"--\" oder mit ihrem "
         "Ordner (./-B3.qvx) (kostra --help zeigt die Befehle)"},
        {"calc -B3.qvx", 2,
         "kostra: calc has no option '-B3.qvx'; a file of that name goes behind \"--\" or with its folder (./-B3.qvx) "
         "(kostra --help shows the commands)",
         "KOSTRA_LANGUAGE=en"},
        {"calc --force -- -B3.qvx", 0, "-B3.qvx: gerechnet - Berechnung fehlerfrei"},
        {"calc ./-B3.qvx", 0, "./-B3.qvx: aktuell, nicht neu gerechnet (--force rechnet neu)"},
        {"info -- -B3.qvx", 0, "Datei:      -B3.qvx"},
        // Behind "--" nothing is an option, "--help" neither.
        {"info -- --help", 1, "kostra: --help existiert nicht"},
        {"calc -- -B3.qvx --force", 2, "kostra: calc: überzähliges Argument '--force' (kostra --help zeigt die Befehle)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        int status = -1;
        const std::string out = RunCommand("cd '" + m_dir.path() + "' && KOSTRA_ROOT='" + m_root.path() + "' " + c.env +
                                               " " + bin() + "/kostra " + c.args,
                                           &status);
        EXPECT_EQ(status, c.status) << out;
        EXPECT_EQ(FirstLine(out), c.firstLine) << out;
    }
}

// What "new" and "calc" refused left no trace, and what calc did not
// recalculate it did not write.
TEST_F(Installation, RefusedCommandsChangeNoFile) {
    const std::string position = ReadFileBytes(m_pos);
    const fs::file_time_type written = fs::last_write_time(m_pos);
    int status = -1;
    run("new KOSTRATEST TEST '" + m_pos + "'", &status);
    EXPECT_EQ(status, 1);
    run("calc '" + m_pos + "'", &status);  // up to date
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadFileBytes(m_pos), position);
    EXPECT_EQ(fs::last_write_time(m_pos), written);
    const std::string rova = ReadFileBytes(m_dir.file("rova.qvx"));
    run("calc '" + m_dir.file("rova.qvx") + "'", &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(ReadFileBytes(m_dir.file("rova.qvx")), rova);
    // edit without a screen, and of files it cannot open: nothing written.
    std::set<std::string> files;
    for (const auto& e : fs::directory_iterator(m_dir.path())) files.insert(e.path().filename().string());
    for (const char* name : {"pos.qvx", "rova.qvx", "fremd.qvx", "alt.qvx"}) {
        run("edit '" + m_dir.file(name) + "'", &status, "KOSTRA_DISPLAY=");
        EXPECT_EQ(status, 1) << name;
    }
    EXPECT_EQ(ReadFileBytes(m_pos), position);
    EXPECT_EQ(fs::last_write_time(m_pos), written);
    std::set<std::string> after;
    for (const auto& e : fs::directory_iterator(m_dir.path())) after.insert(e.path().filename().string());
    EXPECT_EQ(after, files);
}

// A position the user cannot write is refused before it is calculated.
TEST_F(Installation, ANotWritablePositionIsRefused) {
    // A file nobody may write counts as write-protected, for the superuser too.
    fs::permissions(m_pos, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    int status = -1;
    std::string out = run("calc '" + m_pos + "' --force", &status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_EQ(FirstLine(out), "kostra: " + m_pos + " ist schreibgeschützt");
    fs::permissions(m_pos, fs::perms::owner_write, fs::perm_options::add);
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write into any folder";
    fs::permissions(m_dir.path(), fs::perms::owner_write, fs::perm_options::remove);
    out = run("calc '" + m_pos + "' --force", &status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_EQ(FirstLine(out), "kostra: der Ordner " + m_dir.path() + " ist schreibgeschützt");
    fs::permissions(m_dir.path(), fs::perms::owner_write, fs::perm_options::add);
}

// "info" of a position whose module is not built names the program, the
// missing file and the header.
TEST_F(Installation, InfoNamesTheMissingLibraryOfAPosition) {
    int status = -1;
    const std::string out = run("info '" + m_dir.file("rova.qvx") + "'", &status, "KOSTRA_LANGUAGE=en");
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("program:     FEHLT/B1 (Titel, Modul)\n"), std::string::npos) << out;
    EXPECT_NE(out.find("module:      DlgFehlt.dll (interfaceFunc) - the library DlgFehlt.dll is not built: " + bin() +
                       "/DlgFehlt.so is missing\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("result:      none\n"), std::string::npos) << out;
}

// Every record with the state of its two libraries, and the files that
// cannot be used with the reason.
TEST_F(Installation, ListShowsEveryRecordAndWhyALibraryIsMissing) {
    std::string out;
    auto rows = listRows("", &out);
    using Row = std::vector<std::string>;
    EXPECT_EQ(rows["program/module"],
              (Row{"program", "module", "title", "library", "state", "calculation library", "state", "file"}));
    EXPECT_EQ(rows["KOSTRATEST/TEST"], (Row{"KOSTRATEST", "TEST", "Testmodul, Rechteck b x h", "DlgKostraTest.dll",
                                            "present", "KostraTestCalc.dll", "present", "DlgKostraTest.pi"}));
    EXPECT_EQ(rows["FEHLT/B1"],
              (Row{"FEHLT", "B1", "Titel, Modul", "DlgFehlt.dll", "not built", "DlgFehlt.dll", "not built", "Fehlt.pi"}));
    EXPECT_EQ(rows["FALSCH/B1"], (Row{"FALSCH", "B1", "Titel, Modul", "KostraTestCalc.dll", "without interfaceFunc",
                                      "DlgKostraTest.dll", "without calcFunc", "Falsch.pi"}));
    EXPECT_EQ(rows["HOST/B1"],
              (Row{"HOST", "B1", "Titel, Modul", "kostra2005.exe", "in the host", "-", "none", "Host.pi"}));
    EXPECT_EQ(rows["KAPUTT/B1"],
              (Row{"KAPUTT", "B1", "Titel, Modul", "Kaputt.dll", "not built", "-", "none", "Kaputt.pi"}));
    EXPECT_EQ(rows.size(), 6u) << out;
    EXPECT_NE(out.find("\nskipped: Alt.pi (not of the modular generation)\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\nskipped: Ohne.pi (element \"icon\" is missing)\n"), std::string::npos) << out;

    rows = listRows("KOSTRA_MODULE_PATH='" + m_modules.path() + "'", &out);
    EXPECT_EQ(rows["FEHLT/B1"][4], "not on the module path");
    EXPECT_EQ(rows["KAPUTT/B1"][4], "not a library");
    EXPECT_EQ(rows["KOSTRATEST/TEST"][4], "present");
}

// The shipped records: the test module is present, and each design module is
// present exactly when its library has been built beside the host.
TEST(KostraList, ShowsTheShippedModulesAsBuiltOrNot) {
    int status = -1;
    const std::string out =
        RunCommand("KOSTRA_LANGUAGE=en KOSTRA_MODULE_PATH= " + bin() + "/kostra list", &status);
    ASSERT_EQ(status, 0) << out;
    auto rows = ListRows(out);
    rows.erase("program/module");
    EXPECT_EQ(rows.size(), 11u) << out;
    auto state = [](const std::string& library) {
        return fs::exists(bin() + "/" + library.substr(0, library.size() - 4) + ".so") ? "present" : "not built";
    };
    for (const auto& [key, cells] : rows) {
        SCOPED_TRACE(key);
        EXPECT_EQ(cells[4], state(cells[3]));
        EXPECT_EQ(cells[6], state(cells[5]));
    }
    // Built in this tree: the test module and the watertight-concrete module.
    EXPECT_EQ(rows["KOSTRATEST/TEST"][4], "present");
    EXPECT_EQ(rows["KOSTRATEST/TEST"][6], "present");
    EXPECT_EQ(rows["LITO/B1"][4], "present");
    EXPECT_EQ(rows["ROVA/B1"][3], "DlgRova.dll");
    // Each program's title beside its code, as its record names them.
    EXPECT_EQ(rows["ROVA/B1"][2], "Stahlbetonbemessung, Rechteck und Plattenbalken");
    EXPECT_EQ(rows["STOV/B1"][2].rfind("Treppen", 0), 0u) << rows["STOV/B1"][2];
}

namespace {

// The German texts the host's sources hand to Text, Format and Deferred: one
// or more adjacent string literals after the opening bracket.
std::set<std::string> HostTexts() {
    std::set<std::string> texts;
    for (const auto& entry : fs::directory_iterator(KOSTRA_SOURCE_DIR "/host")) {
        if (entry.path().extension() != ".cpp") continue;
        const std::string code = ReadFileBytes(entry.path().string());
        for (const char* call : {"Text(", "Format(", "Deferred("}) {
            for (std::size_t at = code.find(call); at != std::string::npos; at = code.find(call, at + 1)) {
                if (at > 0 && (std::isalnum(static_cast<unsigned char>(code[at - 1])) || code[at - 1] == '_')) continue;
                std::size_t i = at + std::strlen(call);
                std::string text;
                bool literal = false;
                for (;;) {
                    while (i < code.size() && std::isspace(static_cast<unsigned char>(code[i]))) ++i;
                    if (i >= code.size() || code[i] != '"') break;
                    literal = true;
                    for (++i; i < code.size() && code[i] != '"'; ++i) {
                        if (code[i] == '\\' && i + 1 < code.size()) {
                            const char c = code[++i];
                            text += c == 'n' ? '\n' : c == 't' ? '\t' : c;
                        } else {
                            text += code[i];
                        }
                    }
                    ++i;
                }
                if (literal) texts.insert(text);
            }
        }
    }
    return texts;
}

// German text -> English text of the host's entries in the shipped dictionary.
std::map<std::string, std::string> HostDictionary() {
    std::map<std::string, std::string> entries;
    std::istringstream lines(ReadFileBytes(KOSTRA_SOURCE_DIR "/data/lingora/en.txt"));
    auto unescape = [](const std::string& s) {
        std::string out;
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '\\' && i + 1 < s.size()) {
                const char c = s[++i];
                out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
            } else {
                out += s[i];
            }
        }
        return out;
    };
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> f;
        for (std::size_t at = 0; at <= line.size();) {
            const std::size_t tab = line.find('\t', at);
            f.push_back(line.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
            at = tab == std::string::npos ? line.size() + 1 : tab + 1;
        }
        if (f.size() == 5 && f[1] == "kostra_i_host") entries[unescape(f[3])] = unescape(f[4]);
    }
    return entries;
}

}  // namespace

// Every text the host shows has its English entry, with the same
// conversions in the same order, and the dictionary holds no entry the host
// no longer shows.
TEST(KostraLanguage, EveryHostTextHasItsEnglishEntry) {
    const std::set<std::string> texts = HostTexts();
    const std::map<std::string, std::string> english = HostDictionary();
    ASSERT_GT(texts.size(), 50u);
    auto conversions = [](const std::string& s) {
        std::string out;
        for (std::size_t i = s.find('%'); i != std::string::npos && i + 1 < s.size(); i = s.find('%', i + 2))
            out += s.substr(i, 2);
        return out;
    };
    for (const std::string& text : texts) {
        const auto it = english.find(text);
        ASSERT_NE(it, english.end()) << "no English entry for: " << text;
        EXPECT_EQ(conversions(it->second), conversions(text)) << text;
    }
    for (const auto& [german, translation] : english) EXPECT_TRUE(texts.count(german)) << "stale entry: " << german;
}

// The help measures no text and paints no picture, so the drawing library
// leaves its renderer, and with it cairo, FreeType and X, unloaded; the
// loader's own account (LD_DEBUG) names every library it maps.
TEST(KostraStart, HelpLoadsNoRenderer) {
    int status = -1;
    const std::string out = RunCommand("LD_DEBUG=files " + bin() + "/kostra --help", &status);
    ASSERT_EQ(status, 0) << out;
    ASSERT_NE(out.find("file=libdraw.so"), std::string::npos) << out;
    for (const char* library : {"libdraw_cairo.so", "libcairo.so", "libfreetype.so", "libX11.so"})
        EXPECT_EQ(out.find(library), std::string::npos) << library << " loaded for the help";
}

// The T-beam's report measures its texts for its pictures (metafiles) and
// paints nothing on a screen or into a raster: the texts are measured
// through FreeType alone, and cairo, fontconfig and X stay unloaded.
TEST(KostraStart, AReportMeasuresItsTextsWithoutTheScreenStack) {
    TempDir dir;
    fs::copy_file(std::string(KOSTRA_SOURCE_DIR) + "/examples/rova/plattenbalken.qvx", dir.file("p.qvx"));
    int status = -1;
    const std::string out = RunCommand("KOSTRA_SETTINGS='" + dir.file("settings") + "' LD_DEBUG=files " + bin() +
                                           "/kostra calc '" + dir.file("p.qvx") + "'",
                                       &status);
    // Calculated (the T-beam has a check that is not satisfied: status 3).
    ASSERT_EQ(status, 3) << out;
    EXPECT_TRUE(fs::exists(dir.file("p.rtf")));
    EXPECT_NE(out.find("/libdraw_ft.so"), std::string::npos) << out;
    for (const char* library : {"libdraw_cairo.so", "libcairo.so", "libfontconfig.so", "libX11.so"})
        EXPECT_EQ(out.find(library), std::string::npos) << library << " loaded for a report";
}
