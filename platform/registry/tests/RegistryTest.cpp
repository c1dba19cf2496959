#include "registry/registry.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "ScopedEnv.h"
#include "TempDir.h"

using kostra::testing::TempDir;

namespace {

// Each test gets a registry of its own.
class Registry : public ::testing::Test {
protected:
    void SetUp() override { registry::test::Reload(); }
    void TearDown() override { registry::test::Reload(); }
    HKEY create(const char* path) {
        HKEY k = nullptr;
        EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr), 0);
        return k;
    }
    std::string readString(HKEY k, const char* name) {
        char buf[256] = {};
        DWORD size = sizeof buf, type = 0;
        if (RegQueryValueExA(k, name, nullptr, &type, reinterpret_cast<BYTE*>(buf), &size) != 0) return "<none>";
        return buf;
    }
    TempDir m_dir;
    kostra::testing::ScopedEnv m_settings{"KOSTRA_SETTINGS", m_dir.path()};
};

}  // namespace

TEST_F(Registry, ValuesSurviveAReloadFromTheSettingsFolder) {
    HKEY k = create("software\\QVI\\Kostra2005");
    const char text[] = "D:\\Projekte";
    ASSERT_EQ(RegSetValueExA(k, "projectPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text), 0);
    const DWORD number = 42;
    ASSERT_EQ(RegSetValueExA(k, "angleUnit", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4), 0);
    const BYTE raw[5] = {0, 1, 2, 0, 255};
    ASSERT_EQ(RegSetValueExA(k, "raw", 0, REG_BINARY, raw, 5), 0);
    RegCloseKey(k);

    registry::test::Reload();
    HKEY again = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\qvi\\kostra2005", 0, KEY_READ, &again), 0);
    EXPECT_EQ(readString(again, "PROJECTPATH"), "D:\\Projekte");
    DWORD got = 0, size = 4, type = 0;
    ASSERT_EQ(RegQueryValueExA(again, "angleUnit", nullptr, &type, reinterpret_cast<BYTE*>(&got), &size), 0);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(got, 42u);
    BYTE back[8] = {};
    size = sizeof back;
    ASSERT_EQ(RegQueryValueExA(again, "raw", nullptr, &type, back, &size), 0);
    EXPECT_EQ(size, 5u);
    EXPECT_EQ(std::memcmp(back, raw, 5), 0);
    RegCloseKey(again);
}

TEST_F(Registry, ReportsWin32ResultCodes) {
    HKEY k = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "software\\missing", 0, KEY_READ, &k), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(k, nullptr);
    k = create("software\\QVI");
    BYTE small[2];
    DWORD size = sizeof small;
    const char text[] = "longer than two";
    RegSetValueExA(k, "t", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text);
    EXPECT_EQ(RegQueryValueExA(k, "t", nullptr, nullptr, small, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, sizeof text);
    EXPECT_EQ(RegQueryValueExA(k, "none", nullptr, nullptr, nullptr, nullptr), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteValueA(k, "none"), ERROR_FILE_NOT_FOUND);
    // A key with subkeys cannot be deleted; an open handle to a deleted key says so.
    HKEY child = create("software\\QVI\\child");
    EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "software\\QVI"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKeyA(k, "child"), ERROR_SUCCESS);
    EXPECT_EQ(RegQueryValueExA(child, "x", nullptr, nullptr, nullptr, nullptr), ERROR_KEY_DELETED);
    EXPECT_EQ(RegCloseKey(child), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(child), ERROR_INVALID_HANDLE);
    HKEY remote = nullptr;
    EXPECT_EQ(RegConnectRegistryA("\\\\elsewhere-host-name", HKEY_LOCAL_MACHINE, &remote), ERROR_BAD_NETPATH);
    EXPECT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &remote), ERROR_SUCCESS);
    RegCloseKey(remote);
    RegCloseKey(k);
}

TEST_F(Registry, EnumeratesSubkeysByNameAndValuesInOrder) {
    HKEY k = create("software\\QVI\\Brenmolt");
    for (const char* n : {"zeta", "Alpha", "beta"}) RegCloseKey(create((std::string("software\\QVI\\Brenmolt\\") + n).c_str()));
    for (const char* n : {"b", "a"}) RegSetValueExA(k, n, 0, REG_BINARY, reinterpret_cast<const BYTE*>("x"), 1);
    std::vector<std::string> keys, values;
    char name[64];
    for (DWORD i = 0;; ++i) {
        DWORD size = sizeof name;
        if (RegEnumKeyExA(k, i, name, &size, nullptr, nullptr, nullptr, nullptr) != 0) break;
        keys.push_back(name);
    }
    for (DWORD i = 0;; ++i) {
        DWORD size = sizeof name;
        if (RegEnumValueA(k, i, name, &size, nullptr, nullptr, nullptr, nullptr) != 0) break;
        values.push_back(name);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"Alpha", "beta", "zeta"}));
    EXPECT_EQ(values, (std::vector<std::string>{"b", "a"}));
    DWORD subKeys = 0, nValues = 0, maxData = 0;
    ASSERT_EQ(RegQueryInfoKeyA(k, nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr, &nValues, nullptr, &maxData,
                               nullptr, nullptr),
              0);
    EXPECT_EQ(subKeys, 3u);
    EXPECT_EQ(nValues, 2u);
    EXPECT_EQ(maxData, 1u);
    RegCloseKey(k);
}

// A text stands in the settings file as it is only when it is UTF-8, the
// file's encoding; bytes of another code page, an encoded surrogate (ED A0
// 80) or a character in more bytes than it takes (U+002F as E0 80 AF) go as
// base64. Either way the value reads back byte for byte.
TEST_F(Registry, TextsThatAreNoUtf8GoIntoTheFileAsBytes) {
    const struct {
        const char* what;
        std::string text;
        bool asText;
    } cases[] = {
        {"UTF-8", "W\xC3\xA4nde", true},
        {"Latin-1", "W\xE4nde", false},
        {"encoded surrogate", "a\xED\xA0\x80z", false},
        {"overlong", "a\xE0\x80\xAFz", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HKEY k = create("software\\QVI\\Kostra2005");
        ASSERT_EQ(RegSetValueExA(k, "projectPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(c.text.c_str()),
                                 static_cast<DWORD>(c.text.size() + 1)),
                  0);
        RegCloseKey(k);
        const std::string file = kostra::testing::ReadFileBytes(m_dir.file("registry/HKEY_CURRENT_USER.xml"));
        EXPECT_EQ(file.find("string=\"" + c.text + "\"") != std::string::npos, c.asText) << file;
        EXPECT_EQ(file.find(c.text) == std::string::npos, !c.asText) << file;
        registry::test::Reload();
        HKEY read = nullptr;
        ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "software\\QVI\\Kostra2005", 0, KEY_READ, &read), 0);
        EXPECT_EQ(readString(read, "projectPath"), c.text);
        RegCloseKey(read);
    }
}

TEST_F(Registry, SavesAndRestoresAKeyThroughAFile) {
    HKEY k = create("software\\QVI\\Export");
    const char text[] = "wert";
    RegSetValueExA(k, "v", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text);
    const std::string file = m_dir.file("export.reg.xml");
    ASSERT_EQ(RegSaveKeyA(k, file.c_str(), nullptr), 0);
    HKEY target = create("software\\QVI\\Import");
    ASSERT_EQ(RegRestoreKeyA(target, file.c_str(), 0), 0);
    EXPECT_EQ(readString(target, "v"), "wert");
    RegCloseKey(k);
    RegCloseKey(target);
}

// Every library of a process reads the registry at start and sets values it
// already holds; the file is written only when something changed (each start
// used to write it, three times in one calculation), and then by replacing it
// whole.
TEST_F(Registry, WritesTheFileOnlyWhenSomethingChanged) {
    HKEY k = create("software\\QVI\\Kostra2005");
    const char zero[] = "0";
    ASSERT_EQ(RegSetValueExA(k, "bLeftSplitterVertical", 0, REG_SZ, reinterpret_cast<const BYTE*>(zero), 2), 0);
    const std::string file = m_dir.file("registry/HKEY_CURRENT_USER.xml");
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);

    HKEY again = create("software\\QVI\\Kostra2005");  // opens what is there
    ASSERT_EQ(RegSetValueExA(again, "bLeftSplitterVertical", 0, REG_SZ, reinterpret_cast<const BYTE*>(zero), 2), 0);
    struct stat same {};
    ASSERT_EQ(::stat(file.c_str(), &same), 0);
    EXPECT_EQ(same.st_ino, before.st_ino);
    EXPECT_EQ(same.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(same.st_mtim.tv_sec, before.st_mtim.tv_sec);

    const char one[] = "1";
    ASSERT_EQ(RegSetValueExA(again, "bLeftSplitterVertical", 0, REG_SZ, reinterpret_cast<const BYTE*>(one), 2), 0);
    struct stat changed {};
    ASSERT_EQ(::stat(file.c_str(), &changed), 0);
    EXPECT_NE(changed.st_ino, before.st_ino);  // a new file took the old one's place
    registry::test::Reload();
    HKEY read = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "software\\QVI\\Kostra2005", 0, KEY_READ, &read), 0);
    EXPECT_EQ(readString(read, "bLeftSplitterVertical"), "1");
    RegCloseKey(read);
    RegCloseKey(again);
    RegCloseKey(k);
}

TEST_F(Registry, ReplacedKeyReadsTheNewFileAndTheOldOneKeepsItsValues) {
    // The new content comes from a saved key; the replaced key's content goes
    // to the old file and reads back from there.
    HKEY quelle = create("software\\QVI\\Neu");
    const char neuText[] = "neu";
    RegSetValueExA(quelle, "v", 0, REG_SZ, reinterpret_cast<const BYTE*>(neuText), sizeof neuText);
    RegCloseKey(create("software\\QVI\\Neu\\Kind"));
    const std::string neuDatei = m_dir.file("neu.hive");
    ASSERT_EQ(RegSaveKeyA(quelle, neuDatei.c_str(), nullptr), 0);

    HKEY k = create("software\\QVI\\Brenmolt");
    const char altText[] = "alt";
    RegSetValueExA(k, "v", 0, REG_SZ, reinterpret_cast<const BYTE*>(altText), sizeof altText);
    RegSetValueExA(k, "nurAlt", 0, REG_SZ, reinterpret_cast<const BYTE*>(altText), sizeof altText);
    HKEY qvi = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "software\\QVI", 0, KEY_ALL_ACCESS, &qvi), 0);
    const std::string altDatei = m_dir.file("alt.hive");
    ASSERT_EQ(RegReplaceKeyA(qvi, "Brenmolt", neuDatei.c_str(), altDatei.c_str()), 0);
    EXPECT_EQ(readString(k, "v"), "neu");
    EXPECT_EQ(readString(k, "nurAlt"), "<none>");
    HKEY kind = nullptr;
    EXPECT_EQ(RegOpenKeyExA(k, "Kind", 0, KEY_READ, &kind), 0);
    RegCloseKey(kind);

    // The replacement is in the root key's file.
    registry::test::Reload();
    HKEY wieder = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "software\\QVI\\Brenmolt", 0, KEY_READ, &wieder), 0);
    EXPECT_EQ(readString(wieder, "v"), "neu");
    // The old file holds the old values.
    HKEY zurueck = create("software\\QVI\\Zurueck");
    ASSERT_EQ(RegRestoreKeyA(zurueck, altDatei.c_str(), 0), 0);
    EXPECT_EQ(readString(zurueck, "v"), "alt");
    EXPECT_EQ(readString(zurueck, "nurAlt"), "alt");

    // Nothing changes when the old file is there already or the new one is not.
    EXPECT_EQ(RegReplaceKeyA(wieder, "", neuDatei.c_str(), altDatei.c_str()), 183);
    EXPECT_EQ(RegReplaceKeyA(wieder, "", m_dir.file("fehlt.hive").c_str(), m_dir.file("alt2.hive").c_str()),
              ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegReplaceKeyA(wieder, "Fehlt", neuDatei.c_str(), m_dir.file("alt3.hive").c_str()),
              ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegReplaceKeyA(wieder, nullptr, neuDatei.c_str(), altDatei.c_str()), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(readString(wieder, "v"), "neu");
    for (HKEY h : {quelle, k, qvi, wieder, zurueck}) RegCloseKey(h);
}

TEST_F(Registry, AWaitingCallSeesChangesOfItsKey) {
    // The watching thread waits; the other one makes changes that it must
    // not see (another key, a subkey without the subtree flag, a value with a
    // filter for names only), then the change it watches.
    HKEY k = create("software\\QVI\\Beobachtet");
    RegCloseKey(create("software\\QVI\\Beobachtet\\Unten"));
    RegCloseKey(create("software\\QVI\\Andere"));
    struct Fall {
        const char* was;
        BOOL subtree;
        DWORD filter;
        std::vector<std::pair<const char*, const char*>> vorher;  // key below software\QVI, value name
        std::pair<const char*, const char*> gesehen;
    };
    const Fall faelle[] = {
        {"value of the key", FALSE, REG_NOTIFY_CHANGE_LAST_SET,
         {{"Andere", "a"}, {"Beobachtet\\Unten", "u"}}, {"Beobachtet", "v"}},
        {"value below with the subtree flag", TRUE, REG_NOTIFY_CHANGE_LAST_SET, {{"Andere", "a"}},
         {"Beobachtet\\Unten", "u"}},
        {"subkey added, names only", FALSE, REG_NOTIFY_CHANGE_NAME, {{"Beobachtet", "v"}, {"Andere\\Neu", nullptr}},
         {"Beobachtet\\Neu", nullptr}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        std::atomic<bool> fertig{false};
        LSTATUS ergebnis = -1;
        std::thread wartend([&] {
            ergebnis = RegNotifyChangeKeyValue(k, f.subtree, f.filter, nullptr, FALSE);
            fertig = true;
        });
        // Wait until the watching call waits: it counts from its start.
        const unsigned long beginn = RegChangeCount();
        while (registry::test::WaitingCalls() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        auto aendere = [&](const std::pair<const char*, const char*>& a) {
            const std::string pfad = std::string("software\\QVI\\") + a.first;
            HKEY h = create(pfad.c_str());
            if (a.second) RegSetValueExA(h, a.second, 0, REG_BINARY, reinterpret_cast<const BYTE*>("x"), 1);
            RegCloseKey(h);
        };
        for (const auto& a : f.vorher) aendere(a);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(fertig) << "woke on a change it does not watch";
        aendere(f.gesehen);
        wartend.join();
        EXPECT_EQ(ergebnis, ERROR_SUCCESS);
        EXPECT_GT(RegChangeCount(), beginn);
    }
    EXPECT_EQ(RegNotifyChangeKeyValue(k, FALSE, REG_NOTIFY_CHANGE_LAST_SET, nullptr, TRUE),
              ERROR_CALL_NOT_IMPLEMENTED);
    EXPECT_EQ(RegNotifyChangeKeyValue(k, FALSE, 0, nullptr, FALSE), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegNotifyChangeKeyValue(reinterpret_cast<HKEY>(std::uintptr_t{0x7777}), FALSE,
                                      REG_NOTIFY_CHANGE_LAST_SET, nullptr, FALSE),
              ERROR_INVALID_HANDLE);
    RegCloseKey(k);
}

// A settings file that cannot be read (its closing tag cut off, a folder or a
// named pipe in its place) is kept for a person to mend: the run goes on with
// the defaults, says so once on the error stream, and writes nothing there,
// also when a setting changes.
TEST_F(Registry, ADamagedSettingsFileIsKeptAndTheRunTakesTheDefaults) {
    const std::string cut =
        "<registry>\n\t<key name=\"software\">\n\t\t<key name=\"QVI\">\n\t\t\t<key name=\"Kostra2005\">\n"
        "\t\t\t\t<value name=\"buVEX\" type=\"4\" data=\"AQAAAA==\" />\n\t\t\t</key>\n\t\t</key>\n\t</key>\n</regis";
    // Keys nested deeper than Windows nests them (512 levels): a file of
    // 16,000 took 42 s to read and was written back as 256 MB.
    std::string deep = "<registry>\n";
    for (int i = 0; i < 600; ++i) deep += "<key name=\"k\">\n";
    for (int i = 0; i < 600; ++i) deep += "</key>\n";
    deep += "</registry>\n";
    const struct {
        const char* what;
        const char* line;  // in the warning
    } cases[] = {{"cut", " (Zeile 9)"},
                 {"folder", ""},
                 {"pipe", ""},
                 {"deep", " (Zeile 514: Schlüssel tiefer als 512 Ebenen verschachtelt)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        kostra::testing::ScopedEnv settings{"KOSTRA_SETTINGS", dir.path()};
        registry::test::Reload();
        const std::string file = dir.file("registry/HKEY_CURRENT_USER.xml");
        std::filesystem::create_directories(dir.file("registry"));
        if (std::string(c.what) == "cut") dir.write("registry/HKEY_CURRENT_USER.xml", cut);
        if (std::string(c.what) == "deep") dir.write("registry/HKEY_CURRENT_USER.xml", deep);
        if (std::string(c.what) == "folder") std::filesystem::create_directory(file);
        if (std::string(c.what) == "pipe") ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);

        ::testing::internal::CaptureStderr();
        HKEY k = nullptr;
        EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "software\\QVI\\Kostra2005", 0, KEY_READ, &k), ERROR_FILE_NOT_FOUND);
        HKEY created = create("software\\QVI\\Kostra2005");
        const char one[] = "1";
        ASSERT_EQ(RegSetValueExA(created, "bSaveAlways", 0, REG_SZ, reinterpret_cast<const BYTE*>(one), 2), 0);
        EXPECT_EQ(readString(created, "bSaveAlways"), "1");  // this run keeps it in memory
        RegCloseKey(created);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(said, "Warnung: die Einstellungen " + file + " sind beschädigt" + c.line +
                            "; die Datei bleibt unverändert, in diesem Lauf gelten die Voreinstellungen\n");
        if (std::string(c.what) == "cut") EXPECT_EQ(kostra::testing::ReadFileBytes(file), cut);
        if (std::string(c.what) == "deep") EXPECT_EQ(kostra::testing::ReadFileBytes(file), deep);
        if (std::string(c.what) == "folder") EXPECT_TRUE(std::filesystem::is_directory(file));
        if (std::string(c.what) == "pipe") EXPECT_TRUE(std::filesystem::is_fifo(file));
        registry::test::Reload();
    }
}

// A value whose name a person's edit of the file gave twice: the first is
// the value, as before; the second was dropped, and with it what would tell
// a reader that the setting says two things. It is kept, written back as it
// stood, and goes when the value is set anew or deleted.
TEST_F(Registry, AValueGivenTwiceKeepsItsSecondForThoseWhoAsk) {
    std::filesystem::create_directories(m_dir.file("registry"));
    m_dir.write("registry/HKEY_CURRENT_USER.xml",
                "<registry>\n\t<key name=\"Kostra2005\">\n"
                "\t\t<value name=\"buVEX\" type=\"1\" string=\"0\" />\n"
                "\t\t<value name=\"andere\" type=\"1\" string=\"x\" />\n"
                "\t\t<value name=\"BUVEX\" type=\"1\" string=\"1\" />\n\t</key>\n</registry>\n");
    registry::test::Reload();
    HKEY k = create("Kostra2005");
    EXPECT_EQ(readString(k, "buVEX"), "0");
    char buf[16] = {};
    DWORD size = sizeof buf, type = 0;
    ASSERT_EQ(RegQueryDoubledValueA(k, "buvex", 0, &type, reinterpret_cast<BYTE*>(buf), &size), 0);
    EXPECT_EQ(std::string(buf), "1");
    EXPECT_EQ(type, REG_SZ);
    size = sizeof buf;
    EXPECT_EQ(RegQueryDoubledValueA(k, "buVEX", 1, &type, reinterpret_cast<BYTE*>(buf), &size), ERROR_NO_MORE_ITEMS);
    EXPECT_EQ(RegQueryDoubledValueA(k, "andere", 0, &type, nullptr, &size), ERROR_NO_MORE_ITEMS);
    // An enumeration lists each name once.
    DWORD values = 0;
    ASSERT_EQ(RegQueryInfoKeyA(k, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr,
                               nullptr, nullptr),
              0);
    EXPECT_EQ(values, 2u);

    // Written back with the file when another value changes.
    const char y[] = "y";
    ASSERT_EQ(RegSetValueExA(k, "andere", 0, REG_SZ, reinterpret_cast<const BYTE*>(y), sizeof y), 0);
    registry::test::Reload();
    RegCloseKey(k);
    k = create("Kostra2005");
    size = sizeof buf;
    EXPECT_EQ(RegQueryDoubledValueA(k, "buVEX", 0, &type, reinterpret_cast<BYTE*>(buf), &size), 0);

    // Set anew, the value is the only one of its name, in the file too.
    const char one[] = "1";
    ASSERT_EQ(RegSetValueExA(k, "buVEX", 0, REG_SZ, reinterpret_cast<const BYTE*>(one), sizeof one), 0);
    size = sizeof buf;
    EXPECT_EQ(RegQueryDoubledValueA(k, "buVEX", 0, &type, reinterpret_cast<BYTE*>(buf), &size), ERROR_NO_MORE_ITEMS);
    RegCloseKey(k);
    registry::test::Reload();
    k = create("Kostra2005");
    EXPECT_EQ(readString(k, "buVEX"), "1");
    size = sizeof buf;
    EXPECT_EQ(RegQueryDoubledValueA(k, "buVEX", 0, &type, reinterpret_cast<BYTE*>(buf), &size), ERROR_NO_MORE_ITEMS);
    RegCloseKey(k);
}

// The file keeps the form people and scripts write: one element a line,
// indented by tabs. Indentation stops at 16 levels, so that keys nested as
// deep as keys may be (512 levels) are written back at about their size,
// and a key is never created deeper than a file may nest.
TEST_F(Registry, TheFileIsWrittenIndentedAndNeverManyTimesItsSize) {
    HKEY k = create("software\\QVI\\Kostra2005");
    const char text[] = "<a & \"b\">";
    ASSERT_EQ(RegSetValueExA(k, "Vorlage", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text), 0);
    RegCloseKey(k);
    HKEY empty = create("software\\leer");
    RegCloseKey(empty);
    EXPECT_EQ(kostra::testing::ReadFileBytes(m_dir.file("registry/HKEY_CURRENT_USER.xml")),
              "<registry>\n"
              "\t<key name=\"software\">\n"
              "\t\t<key name=\"leer\" />\n"
              "\t\t<key name=\"QVI\">\n"
              "\t\t\t<key name=\"Kostra2005\">\n"
              "\t\t\t\t<value name=\"Vorlage\" type=\"1\" string=\"&lt;a &amp; &quot;b&quot;>\" />\n"
              "\t\t\t</key>\n"
              "\t\t</key>\n"
              "\t</key>\n"
              "</registry>\n");

    std::string path;
    for (int i = 0; i < 511; ++i) path += "k\\";
    std::string file = "<registry>\n";
    for (int i = 0; i < 512; ++i) file += "<key name=\"k\">\n";
    for (int i = 0; i < 512; ++i) file += "</key>\n";
    file += "</registry>\n";
    m_dir.write("registry/HKEY_CURRENT_USER.xml", file);
    registry::test::Reload();
    HKEY deepest = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, (path + "k").c_str(), 0, KEY_ALL_ACCESS, &deepest), 0);
    const DWORD one = 1;
    ASSERT_EQ(RegSetValueExA(deepest, "x", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4), 0);
    HKEY deeper = nullptr;
    EXPECT_EQ(RegCreateKeyExA(deepest, "zu tief", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &deeper, nullptr),
              ERROR_INVALID_PARAMETER);
    RegCloseKey(deepest);
    const std::size_t written = kostra::testing::ReadFileBytes(m_dir.file("registry/HKEY_CURRENT_USER.xml")).size();
    // 512 levels of "<key name="k">" and "</key>" (22 bytes with their line
    // ends) and at most 16 tabs before each of the two lines.
    EXPECT_LE(written, 512u * (22 + 2 * 16) + 200);
    EXPECT_LT(written, 3 * file.size());
    registry::test::Reload();
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, (path + "k").c_str(), 0, KEY_READ, &deepest), 0);
    RegCloseKey(deepest);
}
