/*
 * Tests the program's settings object and its neighbours: typed registry reads and writes,
 * project-folder paths, support-file collection, folder listings and registry export. Each test
 * runs against two temporary folders that environment variables name as the settings folder and
 * the installation root, so nothing reaches a real user's settings. A test stores values through
 * the fixture's helpers and then builds a CRegSettings, whose constructor reads them; the typed
 * helpers and GetProgGroup read the registry at the call instead. Message boxes, the folder picker
 * and shell calls are recorded by test doubles, which the tests then inspect.
 */
#include "frame/CRegSettings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

#include "TempDir.h"
#include "frame/CProgInfo.h"
#include "winsys/logfile.h"
#include "system/CRegistry.h"
#include "win/FolderPicker.h"
#include "win/msgbox.h"
#include "winsys/shell.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;
namespace fs = std::filesystem;

namespace {

// A registry and an installation root of the test's own.
class CRegSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_oldSettings = std::getenv("KOSTRA_SETTINGS");
        m_oldRoot = std::getenv("KOSTRA_ROOT");
        setenv("KOSTRA_SETTINGS", m_settings.path().c_str(), 1);
        setenv("KOSTRA_ROOT", m_root.path().c_str(), 1);
        // Must follow the setenv calls: the registry's files lie below the settings folder, so a
        // reload before them would bring back the previous folder's values.
        registry::test::Reload();
        // The recorded logs are shared by the whole process; without these resets, counts such as
        // "exactly one message box" would include earlier tests.
        win::test::ResetMessageBoxes();
        win::test::ResetFolderBrowser();
        win::test::ResetShellExecute();
    }
    void TearDown() override {
        // The variables go back before the reload, so the registry leaves the temporary folder
        // while that folder still exists: the TempDir members are destroyed after TearDown.
        setenv("KOSTRA_SETTINGS", m_oldSettings.c_str(), 1);
        setenv("KOSTRA_ROOT", m_oldRoot.c_str(), 1);
        registry::test::Reload();
    }
    // Writes values below a key of the current user.
    static void put(const char* key, const char* name, const std::string& text) {
        CRegistry reg;
        reg.Connect(HKEY_CURRENT_USER);
        // A failed ASSERT leaves this helper but not the calling test, which goes on with the
        // failure recorded.
        ASSERT_TRUE(reg.Create(key));
        reg.SetStringValue(name, text);
    }
    // Stores a real DWORD, where put stores text. The integer helpers read text, so the difference
    // matters to the tests that use it.
    static void putNumber(const char* key, const char* name, DWORD value) {
        CRegistry reg;
        reg.Connect(HKEY_CURRENT_USER);
        ASSERT_TRUE(reg.Create(key));
        reg.SetDWordValue(name, value);
    }
    static std::string get(const char* key, const char* name) {
        CRegistry reg;
        reg.Connect(HKEY_CURRENT_USER);
        std::string text = "<missing>";
        // The text is set again on failure because GetStringValue might have changed it. The
        // marker keeps an absent value apart from a stored empty one.
        if (!reg.Open(key, KEY_READ) || !reg.GetStringValue(name, text)) text = "<missing>";
        return text;
    }

    // Declared per fixture object, so each test gets fresh, empty folders.
    TempDir m_settings, m_root;
    std::string m_oldSettings, m_oldRoot;
};

// An empty key name given to the typed helpers means this key, and "uVEX" means its subkey "uVEX".
// That is why tests put values here and read them back with "".
constexpr const char* kProduct = "software\\QVI\\Kostra2005";

}  // namespace

TEST_F(CRegSettingsTest, StartsFromDefaultsAndCreatesItsKeys) {
    CRegSettings s;
    EXPECT_EQ(s.ProjectDir, "");
    EXPECT_EQ(s.Name, "");
    EXPECT_EQ(s.usermatdoc, "");
    EXPECT_EQ(s.defaultNorm, "DIN");
    EXPECT_EQ(s.mainSplitterPos, 200);
    EXPECT_EQ(s.leftSplitterPos, 540);
    EXPECT_EQ(s.leftTopSplitterPos, 210);
    EXPECT_EQ(s.dispFlags, 127);
    EXPECT_EQ(s.posListCol, 31);
    EXPECT_EQ(s.bShowInfoScreen, 1);
    // The value used when the installation root has no pi file; the next test supplies one and
    // gets 3.15.
    EXPECT_DOUBLE_EQ(s.projectCentreVersion, 2.42);
    EXPECT_EQ(fs::path(s.converterPath).filename(), "zembra.exe");
    EXPECT_EQ(fs::path(s.Vorlage).filename(), "Standard Vorlage.rtf");
    // Nothing in the test wrote this value: the constructor did, as text.
    EXPECT_EQ(get(kProduct, "bLeftSplitterVertical"), "0");

    CRegistry reg;
    reg.Connect(HKEY_CURRENT_USER);
    EXPECT_TRUE(reg.Open(kLauncherKey, KEY_READ));

    // The start-up log, in the settings folder (the installation root is
    // read-only on a real installation), gets the markers in order, each once,
    // and is opened once however many lines it gets.
    EXPECT_FALSE(fs::exists(m_root.file("startup.log")));
    const std::string log = ReadFileBytes(m_settings.file("startup.log"));
    EXPECT_EQ(win::LogOpenCount(m_settings.file("startup.log")), 1);
    std::size_t at = 0;
    for (const char* marker : {"CRegSettings():29", "CRegSettings():50", "CRegSettings():66", "CRegSettings():86",
                               "CRegSettings():121"}) {
        // Searching from the previous hit checks the order: a marker that stands only before the
        // last one found gives npos.
        const std::size_t found = log.find(marker, at);
        ASSERT_NE(found, std::string::npos) << marker;
        at = found;
    }
}

TEST_F(CRegSettingsTest, ReadsTheStoredSettings) {
    put(kLauncherKey, "ProjectDir", "C:\\Projekte");
    put(kLauncherKey, "Name", "Ing. Muster");
    put(kLauncherKey, "usermatdoc", "C:\\mat.dat");
    put(kLauncherKey, "defaultNorm", "EC2");
    putNumber(kLauncherKey, "CreatePosWithVText", 1);
    putNumber(kProduct, "dispFlags", 5);
    putNumber(kProduct, "mainSplitterPos", 300);
    putNumber(kProduct, "posListCol", 7);
    put(kProduct, "bShowInfoScreen", "0");
    // The version comes from the progVersion attribute of a file in the root's "pi" folder, not
    // from the registry, so it must exist before the constructor runs.
    m_root.write("pi/Kavelhof.pi", "<root progVersion=\"3.15\"/>");
    {
        CRegistry reg;
        reg.Connect(HKEY_CURRENT_USER);
        // Open is enough here, since the puts above have already created the key.
        reg.Open(kProduct, KEY_ALL_ACCESS);
        reg.SetMultiStringValue("projectLRU", {"C:\\A", "C:\\B"});
    }
    CRegSettings s;
    EXPECT_EQ(s.ProjectDir, "C:\\Projekte");
    EXPECT_EQ(s.Name, "Ing. Muster");
    EXPECT_EQ(s.usermatdoc, "C:\\mat.dat");
    EXPECT_EQ(s.defaultNorm, "EC2");
    EXPECT_EQ(s.CreatePosWithVText, 1);
    EXPECT_EQ(s.dispFlags, 5);
    EXPECT_EQ(s.posListCol, 7);
    EXPECT_EQ(s.bShowInfoScreen, 0);
    EXPECT_EQ(s.projectLRU, (std::vector<std::string>{"C:\\A", "C:\\B"}));
    EXPECT_DOUBLE_EQ(s.projectCentreVersion, 3.15);
    // Without "leftTopSplitterPos" all three splitters start from their defaults.
    EXPECT_EQ(s.mainSplitterPos, 200);

    // One added value switches all three splitters to their stored positions: mainSplitterPos was
    // 300 all along but read as 200 until now. It also shows that constructing the first object
    // did not overwrite the stored 300.
    putNumber(kProduct, "leftTopSplitterPos", 250);
    CRegSettings withThird;
    EXPECT_EQ(withThird.mainSplitterPos, 300);
    EXPECT_EQ(withThird.leftTopSplitterPos, 250);
}

TEST_F(CRegSettingsTest, SavesWhatTheNextStartReads) {
    {
        // The inner block matters: its end runs the destructor, which writes the settings before
        // the second object reads them.
        CRegSettings s;
        s.ProjectDir = "C:\\Neu";
        s.Name = "N";
        s.defaultNorm = "SIA";
        s.mainWinRectX2 = 1024;
        s.leftSplitterPos = 600;
        s.animFlag = 3;
        s.bShowInfoScreen = 0;
        s.Lister = "Kopf";
        s.Customer[2] = "Zeile 3";
        s.Vorlage = "C:\\Vorlage.rtf";
        s.AddToProjectLRU("C:\\P1");
        s.bSaveOnExit = 1;  // the destructor saves
    }
    CRegSettings s;
    EXPECT_EQ(s.ProjectDir, "C:\\Neu");
    EXPECT_EQ(s.Name, "N");
    EXPECT_EQ(s.defaultNorm, "SIA");
    EXPECT_EQ(s.mainWinRectX2, 1024);
    // Gives 600 rather than the default 540, so saving must also have written leftTopSplitterPos,
    // without which the stored positions are ignored.
    EXPECT_EQ(s.leftSplitterPos, 600);
    EXPECT_EQ(s.animFlag, 3);
    EXPECT_EQ(s.bShowInfoScreen, 0);
    EXPECT_EQ(s.Lister, "Kopf");
    EXPECT_EQ(s.Customer[2], "Zeile 3");
    EXPECT_EQ(s.Vorlage, "C:\\Vorlage.rtf");
    EXPECT_EQ(s.projectLRU, (std::vector<std::string>{"C:\\P1"}));
    {
        CRegSettings unsaved;
        unsaved.Name = "changed";  // the flag is off: not saved
    }
    // A fresh temporary reads the registry again; "N" proves that the unsaved object's destructor
    // left the stored name alone.
    EXPECT_EQ(CRegSettings().Name, "N");
}

TEST_F(CRegSettingsTest, TypedHelpersKeepNumbersAsText) {
    CRegSettings s;
    struct Case {
        const char* stored;
        int asInt;
        double asDouble;
    };
    // An int takes any notation whose value is whole: "2.5e1" is 25, while "2.5" and "1,5" give
    // the default -7 although they are valid doubles. "3e9" is whole but above 2147483647, so it
    // is a double and no int.
    const Case cases[] = {
        {"abc", -7, -7.5}, {"-3", -3, -3.0}, {"2.5e1", 25, 25.0}, {"", -7, -7.5},
        {"inf", -7, -7.5}, {"nan", -7, -7.5}, {"1e999", -7, -7.5},  // no finite number: the default
        // Read whole, as a position's numbers are: no number read from its
        // first digits, a decimal comma for the point, an int whole and
        // within an int's range.
        {"12abc", -7, -7.5}, {"+-3.5", -7, -7.5}, {"1,5", -7, 1.5}, {" 4 ", 4, 4.0}, {"2.5", -7, 2.5},
        {"3e9", -7, 3e9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        put(kProduct, "v", c.stored);
        // Starts at neither the default nor an expected value, so a helper that leaves its output
        // untouched fails the check.
        int i = 0;
        double d = 0;
        s.GetRegInt("", "v", i, -7);
        s.GetRegDouble("", "v", d, -7.5);
        EXPECT_EQ(i, c.asInt);
        EXPECT_DOUBLE_EQ(d, c.asDouble);
    }
    // A number stored where text is expected, a missing value or key: the default.
    putNumber(kProduct, "n", 42);
    // The defaults 9, 8 and 7 differ from call to call, so each call must really write its own
    // default; a value left over from the call before would show.
    int i = 0;
    s.GetRegInt("", "n", i, 9);
    EXPECT_EQ(i, 9);
    s.GetRegInt("", "nichts", i, 8);
    EXPECT_EQ(i, 8);
    s.GetRegInt("fehlt", "v", i, 7);
    EXPECT_EQ(i, 7);

    // Writing creates the missing subkey. The get below reads it as a string, which shows that
    // numbers are stored as text.
    s.SetRegInt("uVEX", "iZoom", 11);
    EXPECT_EQ(get("software\\QVI\\Kostra2005\\uVEX", "iZoom"), "11");
    s.GetRegInt("uVEX", "iZoom", i, 9);
    EXPECT_EQ(i, 11);
    // 0.125 is an exact binary fraction, so its text form has no rounding digits.
    s.SetRegDouble("", "faktor", 0.125);
    EXPECT_EQ(get(kProduct, "faktor"), "0.125");
    std::string text;
    // The fourth argument replaces the product key as the base: the value lies in
    // "software\\Andere\\x". The read below without it looks under the product key, finds nothing
    // and overwrites "wert" with the default.
    s.SetRegString("x", "name", "wert", "software\\Andere");
    s.GetRegString("x", "name", text, "def", "software\\Andere");
    EXPECT_EQ(text, "wert");
    s.GetRegString("x", "name", text, "def");
    EXPECT_EQ(text, "def");
    // None of the unreadable values above made a helper show a message.
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
}

// An integer setting that cannot be read gives its default in silence
// (the setting "buVEX" then left a calculation page out): what it holds is
// told, naming the setting and its value.
TEST_F(CRegSettingsTest, SaysWhyAnIntegerSettingCannotBeRead) {
    CRegSettings s;
    // Follows the same rule as GetRegInt: spaces around the number and "2.0" pass, because the
    // value is whole, while "3e9" is reported because it does not fit an int.
    const struct {
        const char* stored;
        std::string fault;  // empty: none
    } cases[] = {
        {"1", ""}, {" 1 ", ""}, {"-3", ""}, {"2.0", ""},
        {"yes", "Die Einstellung \"v\" hat den Wert \"yes\", keine ganze Zahl."},
        {"1abc", "Die Einstellung \"v\" hat den Wert \"1abc\", keine ganze Zahl."},
        {"0x1", "Die Einstellung \"v\" hat den Wert \"0x1\", keine ganze Zahl."},
        {"1,5", "Die Einstellung \"v\" hat den Wert \"1,5\", keine ganze Zahl."},
        {"", "Die Einstellung \"v\" hat den Wert \"\", keine ganze Zahl."},
        {"3e9", "Die Einstellung \"v\" hat den Wert \"3e9\", keine ganze Zahl."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        put(kProduct, "v", c.stored);
        EXPECT_EQ(s.IntSettingFault("", "v"), c.fault);
    }
    // An absent value or key is no fault, since the default is then what is meant; only something
    // stored can be wrong.
    EXPECT_EQ(s.IntSettingFault("", "fehlt"), "");
    EXPECT_EQ(s.IntSettingFault("keinSchluessel", "v"), "");
    putNumber(kProduct, "n", 1);
    // The value is a DWORD, registry type 4. Even though it holds 1 it is reported, because
    // settings are expected as text.
    EXPECT_EQ(s.IntSettingFault("", "n"), "Die Einstellung \"n\" hat den Wert (kein Text, Typ 4), keine ganze Zahl.");

    // Given twice in the file: the first would be read.
    const std::string file = m_settings.file("registry/HKEY_CURRENT_USER.xml");
    std::string xml = ReadFileBytes(file);
    // Matches the entry left by the loop's last case, "3e9". Changing the order of the cases means
    // changing this string too.
    const std::string first = "<value name=\"v\" type=\"1\" string=\"3e9\" />";
    ASSERT_NE(xml.find(first), std::string::npos) << xml;
    // The second entry is named "V": registry names ignore case, so it counts as a duplicate of
    // "v". Both values are whole numbers, so the message can come only from the duplication.
    xml.replace(xml.find(first), first.size(), "<value name=\"v\" type=\"1\" string=\"0\" /><value name=\"V\" type=\"1\" string=\"1\" />");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the reload reads it.
    std::ofstream(file, std::ios::binary) << xml;
    registry::test::Reload();
    EXPECT_EQ(s.IntSettingFault("", "v"),
              "Die Einstellung \"v\" steht 2-mal (\"0\", \"1\"); gelesen würde nur die erste.");
}

TEST_F(CRegSettingsTest, ExpandsTheFirstRegistryMacro) {
    {
        CRegistry reg;
        reg.Connect(HKEY_LOCAL_MACHINE);
        reg.Create("software\\x");
        reg.SetStringValue("Path", "D:\\Tools");
    }
    put("software\\y", "Dir", "E:\\Mein");
    struct Case {
        const char* text;
        const char* expanded;
    };
    // The part after the last backslash in the brackets is the value's name and the rest its key:
    // "software\\x\\Path" is value "Path" in "software\\x". The macro is replaced in place. A
    // missing value expands to nothing, leaving "\\b", and a second macro stays as it is.
    const Case cases[] = {
        {"[$HLM\\software\\x\\Path]\\tool.exe", "D:\\Tools\\tool.exe"},
        {"[$HCU\\software\\y\\Dir]\\a.vor", "E:\\Mein\\a.vor"},
        {"[$software\\y\\Dir]", "E:\\Mein"},  // without a prefix: the current user
        {"[$HCU\\software\\y\\Dir]-[$HLM\\software\\x\\Path]", "E:\\Mein-[$HLM\\software\\x\\Path]"},
        {"[$HCU\\software\\y\\Fehlt]\\b", "\\b"},
        {"C:\\kein\\Makro.exe", "C:\\kein\\Makro.exe"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        CRegSettings::ExpandRegistryMacro(text);
        EXPECT_EQ(text, c.expanded) << c.text;
    }
}

TEST_F(CRegSettingsTest, WorksWithPathsInTheProjectFolder) {
    CRegSettings s;
    s.ProjectDir = "C:\\Proj\\";
    struct Case {
        const char* path;
        BOOL inside;
        const char* result;
    };
    // The comparison ignores case and takes "/" for "\\". The match must end at a separator, so
    // "C:\\Projekte" is not inside "C:\\Proj", and the project folder itself does not count as
    // inside. A path outside is left unchanged.
    const Case cases[] = {
        {"c:\\proj\\a\\b.qvx", TRUE, "a\\b.qvx"},
        {"C:/Proj/c.qvx", TRUE, "c.qvx"},
        {"C:\\Projekte\\d.qvx", FALSE, "C:\\Projekte\\d.qvx"},  // another folder that begins alike
        {"C:\\Proj", FALSE, "C:\\Proj"},
        {"D:\\e.qvx", FALSE, "D:\\e.qvx"},
    };
    for (const Case& c : cases) {
        std::string path = c.path;
        EXPECT_EQ(s.MakeRelativeToProjectDir(path), c.inside) << c.path;
        EXPECT_EQ(path, c.result);
    }

    // Without a trailing separator this time: MakeProjectPath adds a "/" between folder and name.
    s.ProjectDir = "C:\\Proj";
    std::string name = "Haus 1";
    EXPECT_TRUE(s.MakeProjectPath(name));
    EXPECT_EQ(name, "C:\\Proj/Haus 1");

    // Two entries equal the added path but for case. They give way to the new spelling, which goes
    // to the front, so three entries plus one leave two.
    s.projectLRU = {"c:\\x", "D:\\Y", "C:\\x"};
    s.AddToProjectLRU("C:\\X");
    std::vector<std::string> lru;
    EXPECT_EQ(s.GetProjectLRU(lru), 2);
    EXPECT_EQ(lru, (std::vector<std::string>{"C:\\X", "D:\\Y"}));
}

TEST_F(CRegSettingsTest, ChoosesTheProjectFolder) {
    CRegSettings s;
    // An existing folder in the user's setting is returned at once, and the picker is not opened.
    s.ProjectDir = m_root.path();
    EXPECT_EQ(s.ChooseProjectFolder(), m_root.path());
    EXPECT_TRUE(win::test::FolderBrowseLog().empty());

    // The machine's setting, when the user's names no folder.
    m_root.write("machine/x", "");
    const std::string machine = m_root.file("machine");
    {
        CRegistry reg;
        reg.Connect(HKEY_LOCAL_MACHINE);
        reg.Create(kLauncherKey);
        reg.SetStringValue("ProjectDir", machine);
    }
    // This folder was never created, so the machine-wide setting is tried next.
    s.ProjectDir = m_root.file("weg");
    EXPECT_EQ(s.ChooseProjectFolder(), machine);

    // Otherwise the user picks one; a cancelled picker gives the documents folder.
    {
        CRegistry reg;
        reg.Connect(HKEY_LOCAL_MACHINE);
        reg.Open(kLauncherKey, KEY_ALL_ACCESS);
        // Removed so that neither setting names a folder and the picker is reached.
        reg.DeleteValue("ProjectDir");
    }
    s.ProjectDir.clear();
    win::test::ScriptFolderChoice(m_root.path());
    EXPECT_EQ(s.ChooseProjectFolder(), m_root.path());
    ASSERT_EQ(win::test::FolderBrowseLog().size(), 1u);
    EXPECT_EQ(win::test::FolderBrowseLog()[0].title,
              "Wählen Sie bitte das Verzeichnis, unter dem Ihre Projekte abgelegt werden sollen");
    // No choice is scripted for this second picker, which therefore counts as cancelled. The
    // documents folder then exists after the call.
    s.ProjectDir.clear();
    EXPECT_EQ(s.ChooseProjectFolder(), m_settings.file("Documents"));
    EXPECT_TRUE(fs::is_directory(m_settings.file("Documents")));
}

TEST_F(CRegSettingsTest, CollectsTheSupportFiles) {
    TempDir work;
    const std::string oldDir = fs::current_path();
    // The exports and version.dat are written under relative names, so the working directory must
    // be a temporary one.
    fs::current_path(work.path());
    put("Software\\QVI\\Brenmolt", "usermatdoc", "C:\\user.material.dat");
    m_root.write("pi/a.pi", "<root/>");
    CRegSettings s;
    // Switches the system information off: the list then ends after three entries and no message
    // is shown.
    s.SetRegInt("", "bAddInfo", 0);
    std::vector<std::string> files;
    s.CollectSupportFiles(files);
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[1], "C:\\user.material.dat");
    // With no userProfil setting the file in the installation root is listed; once the setting is
    // stored below, its path takes this place.
    EXPECT_EQ(files[2], m_root.file("userProfil.yxw"));
    EXPECT_TRUE(win::test::MessageBoxLog().empty());

    put("Software\\QVI\\Brenmolt", "userProfil", "C:\\profil.yxw");
    s.SetRegInt("", "bAddInfo", 1);
    files.clear();
    s.CollectSupportFiles(files);
    // The Windows folder's qvi.ini lies in the settings folder here.
    EXPECT_EQ(files, (std::vector<std::string>{files[0], "C:\\user.material.dat", "C:\\profil.yxw",
                                               "localMachine.reg", "currentUser.reg",
                                               m_settings.file("qvi.ini"), "version.dat"}));
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::test::MessageBoxLog()[0].text,
              "Es werden zunächst einige Systeminformationen ermittelt.\nDies kann einen Moment dauern.");
    // regedit's export format, twice: a second export replaces the first.
    const std::string export_ = ReadFileBytes("currentUser.reg");
    // rfind with position 0 tests for a prefix: the export must begin with exactly this header and
    // key.
    EXPECT_EQ(export_.rfind("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\SOFTWARE\\QVI]\r\n", 0), 0u);
    EXPECT_NE(export_.find("[HKEY_CURRENT_USER\\SOFTWARE\\QVI\\Brenmolt]\r\n"), std::string::npos);
    // Backslashes are doubled in the export, and once more in this literal.
    EXPECT_NE(export_.find("\"userProfil\"=\"C:\\\\profil.yxw\"\r\n"), std::string::npos);
    std::istringstream version(ReadFileBytes("version.dat"));
    std::string first;
    std::getline(version, first);
    EXPECT_EQ(first, m_root.path());
    fs::current_path(oldDir);
}

TEST_F(CRegSettingsTest, ListsFoldersWithTimesAndSizes) {
    const std::string a = m_root.write("a.txt", "12345");
    m_root.write("sub/b.dat", "");
    // 2024-02-01 00:00:00 UTC, shown in local time as the listing does.
    const std::time_t t = 1706745600;
    // The file clock may count from another epoch than the system clock, so the time is converted
    // before it is set.
    fs::last_write_time(a, fs::file_time_type::clock::from_sys(std::chrono::system_clock::from_time_t(t)));
    std::tm local{};
    localtime_r(&t, &local);
    char when[32];
    std::strftime(when, sizeof when, "%d/%m/%y %H:%M:%S", &local);
    std::vector<std::string> list;
    ListFolderFiles(m_root.path(), list);
    // Root heading, a.txt, subfolder heading and b.dat: the checks below index these lines, so a
    // shorter list must end the test here.
    ASSERT_GE(list.size(), 4u);
    EXPECT_EQ(list[0], m_root.path());
    // "\t%-18s%9s %s": the 17 characters of the time padded to 18, the size to 9.
    EXPECT_EQ(list[1], "\t" + std::string(when) + " " + "        5 a.txt");
    // A folder's own files come before its subfolders, and each folder has a heading line with its
    // full path.
    EXPECT_EQ(list[list.size() - 2], m_root.file("sub"));
    // The last 15 characters are the size padded to 9, a space and the 5 of "b.dat". The time
    // before them is left out, since the file was written just now.
    EXPECT_EQ(list.back().substr(list.back().size() - 15), "        0 b.dat");

    list.clear();
    // A folder that does not exist adds nothing, not even its heading.
    ListFolderFiles(m_root.file("fehlt"), list);
    EXPECT_TRUE(list.empty());
}

TEST_F(CRegSettingsTest, OpensFilesAndPicksTheProgramGroup) {
    OpenFileInProgramRoot("liesmich.txt");
    ASSERT_EQ(win::test::ShellExecuteLog().size(), 1u);
    EXPECT_EQ(win::test::ShellExecuteLog()[0].verb, "open");
    EXPECT_EQ(win::test::ShellExecuteLog()[0].file, m_root.file("liesmich.txt"));

    CProgInfo info;
    info.progGroup = "Alt";
    info.progGroupNew = "Neu";
    EXPECT_EQ(info.GetProgGroup(), "Alt");
    // Set after info was built: the flag is looked up at each GetProgGroup call.
    put(kProduct, "bProgGroupNew", "1");
    EXPECT_EQ(info.GetProgGroup(), "Neu");
    // With the flag still on, an empty new group falls back to the old one.
    info.progGroupNew.clear();
    EXPECT_EQ(info.GetProgGroup(), "Alt");
}

TEST_F(CRegSettingsTest, ExportsKeysInRegeditsFormat) {
    {
        CRegistry reg;
        reg.Connect(HKEY_CURRENT_USER);
        ASSERT_TRUE(reg.Create("Software\\QVI\\Export"));
        // The empty name is the key's default value, exported as "@".
        reg.SetStringValue("", "Standard");
        reg.SetStringValue("Pfad", "C:\\Projekte\\\"neu\"");
        reg.SetDWordValue("Zahl", 42);
        std::vector<BYTE> bytes(30);
        // The cast keeps the low byte: the last value, 29 * 9 = 261, becomes 05.
        for (int i = 0; i < 30; ++i) bytes[i] = static_cast<BYTE>(i * 9);
        reg.SetValue("Daten", REG_BINARY, bytes.data(), 30);
        reg.SetMultiStringValue("Liste", {"a", "b"});
        // Create moves reg to the new subkey, so the next value lands there and not in "Export".
        ASSERT_TRUE(reg.Create("Software\\QVI\\Export\\Unter"));
        reg.SetDWordValue("x", 0xdeadbeef);
    }
    TempDir dir;
    const std::string file = dir.file("export.reg");
    ASSERT_TRUE(ExportRegistryKey(HKEY_CURRENT_USER, "Software\\QVI\\Export", file));
    // The binary value breaks after 22 bytes: 12 characters of name and "hex:", 22 * 3 for bytes
    // and commas, and the backslash make 79. The other 8 bytes follow, indented by two spaces. The
    // list is written as type 7, each string ended by a zero and the whole by one more.
    const std::string soll =
        "REGEDIT4\r\n"
        "\r\n"
        "[HKEY_CURRENT_USER\\Software\\QVI\\Export]\r\n"
        "@=\"Standard\"\r\n"
        "\"Pfad\"=\"C:\\\\Projekte\\\\\\\"neu\\\"\"\r\n"
        "\"Zahl\"=dword:0000002a\r\n"
        "\"Daten\"=hex:00,09,12,1b,24,2d,36,3f,48,51,5a,63,6c,75,7e,87,90,99,a2,ab,b4,bd,\\\r\n"
        "  c6,cf,d8,e1,ea,f3,fc,05\r\n"
        "\"Liste\"=hex(7):61,00,62,00,00\r\n"
        "\r\n"
        "[HKEY_CURRENT_USER\\Software\\QVI\\Export\\Unter]\r\n"
        "\"x\"=dword:deadbeef\r\n"
        "\r\n";
    EXPECT_EQ(ReadFileBytes(file), soll);
    EXPECT_FALSE(ExportRegistryKey(HKEY_CURRENT_USER, "Software\\QVI\\Fehlt", dir.file("fehlt.reg")));
    // A missing key must not leave an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(dir.file("fehlt.reg")));
}

TEST_F(CRegSettingsTest, AFileTimeWithoutLocalTimeIsAnError) {
    std::string text = "x";
    // The largest 64-bit time lies in a year that does not fit tm's int, so there is no local
    // time. The text, "x" before the call, must be emptied and not keep its old content.
    EXPECT_FALSE(FormatFileTime(std::numeric_limits<std::time_t>::max(), text));
    EXPECT_EQ(text, "");
    const std::time_t t = 1706745600;
    std::tm local{};
    localtime_r(&t, &local);
    char when[32];
    std::strftime(when, sizeof when, "%d/%m/%y %H:%M:%S", &local);
    ASSERT_TRUE(FormatFileTime(t, text));
    EXPECT_EQ(text, when);
}
