/*
 * Checks the database of installed programs against installation trees built for the purpose. A
 * test fills an InstallationTree with record files made from Pi and then constructs a CProgDB,
 * which reads them below the root that KOSTRA_ROOT names; the tree therefore has to exist before
 * the database. Lookups by key, by file and by icon follow, and the start-up log shows which
 * records were refused. The shipped records are checked as well, partly through the process-wide
 * g_ProgDB.
 */
#include "frame/CProgDB.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "ScopedEnv.h"
#include "TempDir.h"
#include "frame/CPosConverter.h"
#include "frame/ProgramLookups.h"
#include "system/CLogFile.h"
#include "win/CWnd.h"
#include "winsys/processwide.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;
namespace fs = std::filesystem;

namespace {

// One program-information file. Library names that are empty need no file to
// count as installed; "DlgKostraTest.dll" is the test module beside the tests.
struct Pi {
    // The "%s" is a literal part of the mask, stored as it stands, not a format for this code. A
    // record must have both children to be accepted.
    static constexpr const char* kChildren = "<icon/><additionalFiles num=\"1\" mask_0=\"%s.rtf\"/>";
    Pi(std::string code_, std::string module_, std::string version_ = "1.0", std::string dll_ = "",
       std::string extra_ = "", std::string iface_ = "", std::string children_ = kChildren, int modular_ = 1)
        : code(std::move(code_)), module(std::move(module_)), version(std::move(version_)), dll(std::move(dll_)),
          extra(std::move(extra_)), iface(std::move(iface_)), children(std::move(children_)), modular(modular_) {}
    std::string code, module, version;
    std::string dll;
    std::string extra;     // more root attributes
    std::string iface;     // more "interface" attributes
    std::string children;  // the children after "interface"
    int modular;
    // Joins the texts without escaping, so a value must already be fit for an XML attribute. extra
    // goes into the root element, iface into "interface".
    std::string text() const {
        return "<root shortProgName=\"" + code + "\" shortModuleName=\"" + module + "\" progVersion=\"" + version +
               "\" bModularisieren=\"" + std::to_string(modular) + "\" " + extra + "><interface DLLName=\"" + dll +
               "\" ProcName=\"interfaceFunc\" " + iface + "/>" + children + "</root>";
    }
};

// An installation tree with its own program root for the life of the fixture.
class InstallationTree {
public:
    // The start-up log lies outside the tree and outlives it, so its present length is noted and
    // log() later cuts off what earlier tests caused.
    InstallationTree() : m_logStart(ReadFileBytes(GetStartupLogPath()).size()) {
        const char* old = std::getenv("KOSTRA_ROOT");
        m_old = old ? old : "";
        setenv("KOSTRA_ROOT", m_root.path().c_str(), 1);
    }
    ~InstallationTree() { setenv("KOSTRA_ROOT", m_old.c_str(), 1); }
    std::string write(const std::string& name, const std::string& bytes) const { return m_root.write(name, bytes); }
    std::string pi(const std::string& name, const Pi& p) const { return write("pi/" + name, p.text()); }
    std::string file(const std::string& name) const { return m_root.file(name); }
    // What the start-up log (in the settings folder) got since the tree was made.
    std::string log() const { return ReadFileBytes(GetStartupLogPath()).substr(m_logStart); }

private:
    TempDir m_root;
    std::string m_old;
    std::size_t m_logStart;
};

// GetNextProgram moves the position on, and a null position ends the walk. The slash keeps program
// and module apart, so an empty module shows as "TEST/".
std::set<std::string> keysOf(const CProgDB& db) {
    std::set<std::string> keys;
    POSITION pos = db.GetStartPosition();
    while (pos) {
        CProgInfo* info = nullptr;
        db.GetNextProgram(pos, info);
        keys.insert(info->shortProgName + "/" + info->shortModuleName);
    }
    return keys;
}

// "Querschnitt" is written even when it is 0. It matters for a ROVA position without a module,
// where 2 leads to module B2.
std::string writePosition(const std::string& path, const char* prog, const char* module, long querschnitt = 0) {
    const QVDOMHANDLE doc = QVDOM_CreateDoc(path);
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    QVDOM_SetString(root, "progname", prog);
    QVDOM_SetString(root, "modulename", module);
    QVDOM_SetString(root, "version", "1.0");
    QVDOM_AddChildElement(root, "info");
    QVDOM_SetIntByPath(doc, "input\\system", "Querschnitt", querschnitt);
    QVDOM_SaveDoc(doc);
    QVDOM_CloseDoc(doc);
    return path;
}

}  // namespace

TEST(CProgDB, ReadsTheProgramInformationFilesOfTheInstallation) {
    InstallationTree tree;
    const std::string tool = tree.write("tools/tool.exe", "");
    // Duplicate keys: the higher version stays whichever is read first; on a tie the first one read.
    tree.pi("a1.pi", {"ROVA", "B1", "1.2", "", "progName=\"Erster\""});
    tree.pi("a2.pi", {"ROVA", "B1", "1.1", "", "progName=\"Zweiter\""});
    // The pairs a and b differ in which file holds 1.2: the first for ROVA, the second for PEXA. A
    // database that simply kept the first or the last record would get one of them wrong.
    tree.pi("b1.pi", {"PEXA", "B1", "1.1", "", "progName=\"Erster\""});
    tree.pi("b2.pi", {"PEXA", "B1", "1.2", "", "progName=\"Zweiter\""});
    tree.pi("c1.pi", {"STOV", "B1", "1.0", "", "progName=\"Erster\""});
    tree.pi("c2.pi", {"STOV", "B1", "1.0", "", "progName=\"Zweiter\""});
    tree.pi("d.pi", {"TEST", "", "2.5", "DlgKostraTest.dll",
                     "iconName=\"IDI_LITO\" versionDoc=\"2.50\" moduleName=\"Modul\" progGroup=\"Gruppe\"",
                     "calcDLLName=\"KostraTestCalc.dll\" calcProcName=\"testCalc\"",
                     "<icon/><additionalFiles num=\"2\" mask_0=\"%s.rtf\" mask_1=\"%s_2D.emf\"/>"
                     "<contextmenue desc=\"Drucken\" command=\"print\"/><contextmenue desc=\"Zeigen\" command=\"show\"/>"});
    // A drive letter is put before a path of this system. The record still counts as installed, so
    // the letter does not hinder the search for the executable.
    tree.pi("e.pi", {"PLUG", "", "1.0", "", "progType=\"6\" iconName=\"-1\"",
                     "plugInExt=\".abc\" plugInExe=\"C:" + tool + "\" plugInTemplate=\"vorlage.abc\""});
    tree.pi("f.pi", {"NOMASK", "", "1.0", "", "iconName=\"IDI_NOPE\"", "", "<icon/><additionalFiles/>"});
    tree.pi("g.pi", {"NEGMASK", "", "1.0", "", "", "", "<icon/><additionalFiles num=\"-3\"/>"});
    // A count beyond the masks the element can hold (10^12 asked for that many texts).
    tree.pi("i.pi", {"HUGEMASK", "", "1.0", "", "", "",
                     "<icon/><additionalFiles num=\"1000000000000\" mask_0=\"%s.rtf\" mask_1=\"%s.emf\"/>"});
    tree.pi("h.pi", {"NOVERSION", "", "", ""});
    // Left out: not modular, not installed, a required child missing, not a document.
    tree.pi("x1.pi", {"CLASSIC", "", "1.0", "", "", "", Pi::kChildren, 0});
    tree.pi("x2.pi", {"ABSENT", "", "1.0", "NotThere.dll"});
    tree.pi("x3.pi", {"NOFILES", "", "1.0", "", "", "", "<icon/>"});
    tree.pi("x4.pi", {"NOICON", "", "1.0", "", "", "", "<additionalFiles num=\"0\"/>"});
    tree.write("pi/x5.pi", "<root shortProgName=\"BROKEN\"><interface>");
    tree.write("pi/readme.txt", Pi{"TXT", ""}.text());

    CProgDB db;
    // MIRSKO and PELDUX are not among the files written above: the database brings them itself.
    // Duplicate keys appear once, the x records and the .txt file not at all.
    EXPECT_EQ(keysOf(db), (std::set<std::string>{"ROVA/B1", "PEXA/B1", "STOV/B1", "TEST/", "PLUG/", "NOMASK/",
                                                 "NEGMASK/", "HUGEMASK/", "NOVERSION/", "MIRSKO/", "PELDUX/"}));
    EXPECT_EQ(db.GetProgram("ROVA", "B1")->progNameText, "Erster");
    EXPECT_DOUBLE_EQ(db.GetProgram("PEXA", "B1")->progVersion, 1.2);
    EXPECT_EQ(db.GetProgram("STOV", "B1")->progNameText, "Erster");
    EXPECT_EQ(db.GetProgram("rova", "b1"), nullptr);  // the key regards case

    const CProgInfo* test = db.GetProgram("TEST", "");
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(test->iconId, 541);
    EXPECT_EQ(test->versionDoc, "2.50");
    EXPECT_EQ(test->moduleName, "Modul");
    EXPECT_EQ(test->progGroup, "Gruppe");
    EXPECT_EQ(test->DLLName, "DlgKostraTest.dll");
    EXPECT_EQ(test->calcDLLName, "KostraTestCalc.dll");
    EXPECT_EQ(test->calcProcName, "testCalc");
    EXPECT_EQ(test->fileMasks, (std::vector<std::string>{"%s.rtf", "%s_2D.emf"}));
    EXPECT_EQ(test->contextMenuTexts, (std::vector<std::string>{"Drucken", "Zeigen"}));
    EXPECT_EQ(test->contextMenuCommands, (std::vector<std::string>{"print", "show"}));
    EXPECT_GT(test->fileTime, 0);

    const CProgInfo* plug = db.GetProgram("PLUG", "");
    EXPECT_EQ(plug->iconId, -1);
    EXPECT_EQ(plug->plugInExt, ".abc");
    EXPECT_EQ(plug->plugInTemplate, "vorlage.abc");
    // 101 is the icon for a name that is not known, here "IDI_NOPE".
    EXPECT_EQ(db.GetProgram("NOMASK", "")->iconId, 101);
    EXPECT_TRUE(db.GetProgram("NOMASK", "")->fileMasks.empty());
    EXPECT_TRUE(db.GetProgram("NEGMASK", "")->fileMasks.empty());
    // The count of 10^12 is cut down to three texts, the two masks present and an empty one, so
    // whoever uses the masks must expect empty entries.
    EXPECT_EQ(db.GetProgram("HUGEMASK", "")->fileMasks, (std::vector<std::string>{"%s.rtf", "%s.emf", ""}));
    EXPECT_DOUBLE_EQ(db.GetProgram("NOVERSION", "")->progVersion, 0.0);

    const CProgInfo* free = db.GetProgram("MIRSKO", "");
    EXPECT_EQ(free->progName, "Freie Textposition");
    EXPECT_EQ(free->progType, 1);
    EXPECT_EQ(free->iconId, 106);
    EXPECT_TRUE(free->fileMasks.empty());
    EXPECT_EQ(free->progNameText, "");

    // Broken files are named in the start-up log; programs merely not installed are not.
    const std::string log = tree.log();
    for (const char* name : {"x3.pi", "x4.pi", "x5.pi"}) EXPECT_NE(log.find(name), std::string::npos) << name;
    EXPECT_NE(log.find("\"additionalFiles\" fehlt"), std::string::npos);
    // x1 is not modular and the library of x2 is absent: both are ordinary states of an
    // installation and go unlogged, whereas x3 to x5 cannot be used as written. a1 stands for a
    // good record.
    for (const char* name : {"x1.pi", "x2.pi", "a1.pi"}) EXPECT_EQ(log.find(name), std::string::npos) << name;
}

// The loader finds a bare library name beside the host program or on the
// module path; a record naming it counts as installed in both places. A file
// that cannot be used reads with the reason the start-up log gets.
TEST(CProgDB, AModuleOnTheModulePathIsInstalled) {
    InstallationTree tree;
    const std::string record = tree.pi("x.pi", {"ELSEWHERE", "B1", "1.0", "DlgElsewhere.dll"});
    TempDir modules;
    // The record names a .dll and the file here ends in .so: the lookup accepts the ending of this
    // platform. The file may be empty, since its presence is what counts.
    modules.write("DlgElsewhere.so", "");
    {
        CProgDB db;
        EXPECT_EQ(db.GetProgram("ELSEWHERE", "B1"), nullptr);
    }
    {
        // The path is a list parted by colons, and a folder that does not exist is passed over.
        // The database above was made without the folder on the path and so left the record out.
        const kostra::testing::ScopedEnv path("KOSTRA_MODULE_PATH", "/no/such/folder:" + modules.path());
        CProgDB db;
        EXPECT_NE(db.GetProgram("ELSEWHERE", "B1"), nullptr);
        // A name with a folder is taken below the host program's folder only.
        CProgInfo info;
        info.DLLName = "sub\\DlgElsewhere.dll";
        EXPECT_FALSE(info.IsInstalled());
    }

    CProgInfo info;
    // An empty text means success, any other is the reason for the refusal. The record reads well
    // although its library is no longer on the path, so being readable and being installed are
    // separate questions.
    EXPECT_EQ(ReadProgramInformationFile(record, info), "");
    EXPECT_EQ(info.shortProgName + "/" + info.shortModuleName, "ELSEWHERE/B1");
    EXPECT_EQ(info.DLLName, "DlgElsewhere.dll");
    CProgInfo broken;
    EXPECT_EQ(ReadProgramInformationFile(tree.pi("y.pi", {"NOICON", "", "1.0", "", "", "", "<additionalFiles/>"}), broken),
              "Element \"icon\" fehlt");
    EXPECT_EQ(ReadProgramInformationFile(tree.file("pi/none.pi"), broken), "kein lesbares Dokument");
}

TEST(CProgDB, FindsTheProgramOfAFile) {
    InstallationTree tree;
    tree.pi("rova1.pi", {"ROVA", "B1"});
    tree.pi("rova2.pi", {"ROVA", "B2"});
    tree.pi("wand.pi", {"_HV-Wand", ""});
    tree.pi("plug.pi", {"PLUG", "", "1.0", "", "progType=\"6\"", "plugInExt=\".abc\" plugInExe=\"C:" + tree.write("t.exe", "") + "\""});
    CProgDB db;
    // The record files give no classic program, so one is added by hand. Its key is what "QV-TIWE"
    // in the first line of alt.qv1 leads to: GORP/KR with the module "classic".
    CProgInfo classic;
    classic.shortProgName = "GORP/KR";
    classic.shortModuleName = "classic";
    db.AddProgram("GORP/KR", "classic", classic);

    TempDir dir;
    zipFile zf = zipOpen(dir.file("projekt.hvtz").c_str(), APPEND_STATUS_CREATE);
    zip_fileinfo zi{};
    zipOpenNewFileInZip(zf, "Voplan.xml", &zi, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION);
    const std::string entry = "<p ModuleType=\"650\"/>";
    zipWriteInFileInZip(zf, entry.data(), static_cast<unsigned>(entry.size()));
    zipCloseFileInZip(zf);
    zipClose(zf, nullptr);

    struct Case {
        std::string path;
        const char* key;  // "" for none
    };
    // The ending chooses the way: .qvx goes by the root attributes, .qv1 by the first line, .rtf
    // to MIRSKO, .hvtz by the module type in the archive (650 leads to _HV-Wand), and .abc to the
    // plug-in that claims it. Capitals make no difference, as P2.QVX and daten.ABC show. A missing
    // file, a damaged archive, an unknown ending or a program without a record gives null.
    const Case cases[] = {
        {writePosition(dir.file("p1.qvx"), "ROVA", "B2"), "ROVA/B2"},
        {writePosition(dir.file("P2.QVX"), "ROVA", "B1"), "ROVA/B1"},
        {dir.write("alt.qv1", "QV-TIWE 2.0\n"), "GORP/KR/classic"},
        {dir.write("bericht.rtf", "{\\rtf1}"), "MIRSKO/"},
        {dir.file("projekt.hvtz"), "_HV-Wand/"},
        {dir.write("daten.ABC", "x"), "PLUG/"},  // a plug-in's extension, in other case
        {dir.write("daten.xyz", "x"), ""},
        {writePosition(dir.file("fremd.qvx"), "XXXX", "B1"), ""},
        {dir.file("fehlt.qvx"), ""},
        {dir.write("kaputt.qvx", "<root progname=\"ROVA\" modulename=\"B1\""), "ROVA/B1"},  // the head is enough
        {dir.write("leer.hvtz", "PK"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const CProgInfo* info = db.GetProgramOfFile(c.path);
        if (!*c.key) {
            EXPECT_EQ(info, nullptr);
            continue;
        }
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->shortProgName + "/" + info->shortModuleName, c.key);
    }
    EXPECT_EQ(ReadFileBytes(dir.file("kaputt.qvx")), "<root progname=\"ROVA\" modulename=\"B1\"");

    // An older cross-section position is found under the module it will have;
    // the file is only read. It is converted when opened for work.
    const std::string old = writePosition(dir.file("alt.qvx"), "ROVA", "", 2);
    const std::string bytes = ReadFileBytes(old);
    const CProgInfo* info = db.GetProgramOfFile(old);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->shortModuleName, "B2");
    EXPECT_EQ(ReadFileBytes(old), bytes);
    // The position stays one file, so the list holds the name it had. The header read next proves
    // that this call, unlike the lookup, has written module B2.
    EXPECT_EQ(ConvertPositionForWork(old), std::vector<std::string>{old});
    std::string prog, module;
    ReadPositionHeader(old, prog, module, nullptr);
    EXPECT_EQ(module, "B2");
}

TEST(CProgDB, BuildsTheIconListOnFirstUse) {
    InstallationTree tree;
    const std::string tool = tree.write("tool.exe", "");
    tree.pi("a.pi", {"AAA", "", "1.0", "", "iconName=\"IDI_ROVA\""});
    tree.pi("b.pi", {"BBB", "", "1.0", "", "iconName=\"IDI_PEXA\""});
    tree.pi("c.pi", {"CCC", "", "1.0", "", "iconName=\"IDI_ROVA\""});
    tree.pi("d.pi", {"DDD", "", "1.0", "", "progType=\"6\" iconName=\"-1\"", "plugInExe=\"" + tool + "\""});
    tree.pi("e.pi", {"EEE", "", "1.0", "", "progType=\"6\" iconName=\"-1\"", "plugInExe=\"C:" + tool + "\""});
    CProgDB db;
    // Installed, but the executable as the record now names it is not there: no icon.
    db.GetProgram("EEE", "")->plugInExe = "/nirgends/x.exe";

    // Fixed icons 0-7, then the records in map order (AAA 108, BBB 112, CCC
    // known, DDD its file, EEE nothing), then the four closing icons and the
    // two verdict pictures of the results trees.
    const ProgramIconList& list = db.GetImageList();
    // 17 is 8 fixed icons, 2 for the records (108 and 112; CCC shares 108 with AAA), 1 for DDD's
    // executable, 4 closing icons and 2 verdict pictures. DDD thus has index 10, the closing icons
    // 11 to 14 and the verdicts 15 and 16.
    ASSERT_EQ(list.images.size(), 17u);
    EXPECT_EQ(&db.GetImageList(), &list);
    struct Case {
        int id, index;
    };
    // An id that is not in the list is returned unchanged, so 999 and -1 come back as they are.
    for (const Case& c : {Case{104, 0}, Case{174, 7}, Case{108, 8}, Case{112, 9}, Case{521, 11}, Case{530, 14},
                          Case{522, 15}, Case{523, 16},
                          Case{999, 999}, Case{-1, -1}})
        EXPECT_EQ(db.GetIconIndex(c.id), c.index) << c.id;
    // Building the list writes into the records: DDD's -1 becomes the index of its executable's
    // picture, while EEE, whose executable is gone, keeps -1.
    EXPECT_EQ(db.GetProgram("DDD", "")->iconId, 10);
    EXPECT_EQ(list.images[10].file, tool);
    EXPECT_EQ(db.GetProgram("EEE", "")->iconId, -1);
}

namespace {
class CCountedWnd : public CWnd {
public:
    // The window is really created, so that win::WindowCount includes it. The counter is held by
    // reference and must outlive the window.
    explicit CCountedWnd(int& deleted) : m_deleted(deleted) { CreateWnd(nullptr, 0, CRect(), "", 0); }
    ~CCountedWnd() override { ++m_deleted; }

private:
    int& m_deleted;
};
}  // namespace

TEST(CProgDB, DestroysEachWindowOfItsRecordsOnce) {
    InstallationTree tree;
    int deleted = 0;
    const int windows = win::WindowCount();
    auto* shared = new CCountedWnd(deleted);
    auto* kept = new CCountedWnd(deleted);
    {
        CProgDB db;
        CProgInfo a, b, c;
        a.pInputWnd = shared;
        a.pPreviewWnd = new CCountedWnd(deleted);
        b.pInputWnd = shared;
        c.pInputWnd = kept;
        c.bNeverDeleteWnds = 1;
        db.AddProgram("A", "", a);
        db.AddProgram("B", "", b);
        db.AddProgram("C", "", c);
        // Three windows, though the records hold four pointers: shared stands in both A and B.
        EXPECT_EQ(win::WindowCount(), windows + 3);
    }
    // The shared window is deleted once although two records name it; A's preview is the second.
    // bNeverDeleteWnds spares the window of C, which stays counted and remains the test's to
    // delete.
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(win::WindowCount(), windows + 1);
    delete kept;
}

TEST(CProgDB, MapsProgramCodesIconNamesAndDisplayNames) {
    struct Code {
        const char* code;
        const char* file;
    };
    // A code with a slash gives the first two letters of the program and the two after the slash,
    // in capitals: "vrak/bt" makes VRBT and then VRBTDW. GORP/KR is an exception and yields TIWE.
    // WOLM gets a W alone, without regard to case, and "wolm" keeps its small letters.
    for (const Code& c : {Code{"ROVA", "ROVADW"}, Code{"vrak/bt", "VRBTDW"}, Code{"WOLM", "WOLMW"},
                          Code{"GORP/MS", "GOMSDW"}, Code{"GORP/KR", "TIWEDW"}, Code{"wolm", "wolmW"}})
        EXPECT_EQ(MapClassicProgramCode(c.code), c.file) << c.code;

    struct Icon {
        const char* name;
        int id;
    };
    // Icon names are compared with regard to case: IDI_uVEX is 549, but IDI_UVEX is unknown and
    // falls back to 101, as do an empty name and "-1".
    for (const Icon& i : {Icon{"IDI_ROVA", 108}, Icon{"IDI_uVEX", 549}, Icon{"IDI_JABET2", 560},
                          Icon{"IDI_UVEX", 101}, Icon{"", 101}, Icon{"-1", 101}})
        EXPECT_EQ(CProgDB::GetIconId(i.name), i.id) << i.name;

    struct Name {
        const char* code;
        const char* module;
        const char* shown;
    };
    // A module follows the program after a slash, but "classic" is set off as a word, and WOLM
    // shows no module. Several codes share the name QV-KOSTRA; that match regards case, so "hukt"
    // is treated as an ordinary code. "_HV-Wand" loses its underscore and gets no "QV-".
    const Name names[] = {
        {"ROVA", "classic", "QV-ROVA Classic"}, {"WOLM", "classic", "QV-WOLM"}, {"MIRSKO", "", "QV-KOSTRA"},
        {"ROVA", "B1", "QV-ROVA/B1"},           {"_HV-Wand", "", "HV-Wand"},   {"HUKT", "HAND", "QV-KOSTRA"},
        {"YELT", "", "QV-KOSTRA"},              {"hukt", "", "QV-hukt"},       {"WOLM", "B1", "QV-WOLM"},
    };
    for (const Name& n : names) {
        CProgInfo info;
        info.shortProgName = n.code;
        info.shortModuleName = n.module;
        EXPECT_EQ(info.GetDisplayName(), n.shown) << n.code << "/" << n.module;
    }
}

TEST(CProgDB, WritesAUserPlugInThatTheNextDatabaseReads) {
    InstallationTree tree;
    const std::string tool = tree.write("tools/mein.exe", "");
    tree.write("pi/Plugin_pi.vor", ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/data/pi/Plugin_pi.vor"));
    CProgInfo info;
    info.progType = 6;
    info.shortProgName = "MEIN";
    info.progName = "Mein Programm";
    info.progGroup = "Eigene";
    info.plugInExe = "C:" + tool;
    info.plugInExt = ".mei";
    // The name is taken below the pi folder of the installation, which is where the database made
    // afterwards finds the record.
    info.WritePlugInFile("mein.pi");
    info.progType = 0;
    info.WritePlugInFile("nicht.pi");  // only plug-in programs are written
    EXPECT_FALSE(fs::exists(tree.file("pi/nicht.pi")));

    CProgDB db;
    const CProgInfo* read = db.GetProgram("MEIN", "");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->progName, "Mein Programm");
    EXPECT_EQ(read->progGroup, "Eigene");
    // The test did not set this mark on info; it comes with the written file.
    EXPECT_EQ(read->bUserPlugIn, 1);
    EXPECT_EQ(read->plugInExt, ".mei");
    EXPECT_EQ(db.GetProgramOfFile(tree.write("x.mei", "")), read);
}

// The program records shipped in data/pi are complete, and the test module's
// record, whose library is built beside the tests, is in the library's database.
TEST(CProgDB, ShippedRecordsAreCompleteAndTheTestModuleIsInstalled) {
    std::set<std::string> keys;
    for (const auto& e : fs::directory_iterator(std::string(KOSTRA_SOURCE_DIR) + "/data/pi")) {
        if (e.path().extension() != ".pi") continue;
        SCOPED_TRACE(e.path().string());
        const QVDOMHANDLE doc = QVDOM_OpenDoc(e.path().string());
        const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
        ASSERT_NE(root, 0);
        for (const char* child : {"interface", "icon", "additionalFiles"}) EXPECT_NE(QVDOM_FindFirstChild(root, child), 0);
        EXPECT_EQ(QVDOM_GetInt(root, "bModularisieren"), 1);
        const std::string dll = QVDOM_GetString(QVDOM_FindFirstChild(root, "interface"), "DLLName");
        EXPECT_EQ(dll.substr(dll.size() - 4), ".dll");
        // insert reports whether the key was new, so two shipped files for the same program and
        // module fail here.
        EXPECT_TRUE(keys.insert(QVDOM_GetString(root, "shortProgName") + QVDOM_GetString(root, "shortModuleName")).second);
        QVDOM_CloseDoc(doc);
    }
    // A record file added to or taken from data/pi has to be matched by this number.
    EXPECT_EQ(keys.size(), 11u);
    const CProgInfo* test = g_ProgDB.GetProgram("KOSTRATEST", "TEST");
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(test->ProcName, "interfaceFunc");
    EXPECT_EQ(test->calcDLLName, "KostraTestCalc.dll");
    EXPECT_EQ(test->calcProcName, "testCalc");
    // A position the test module made is found by its head.
    TempDir dir;
    EXPECT_EQ(g_ProgDB.GetProgramOfFile(writePosition(dir.file("demo.qvx"), "KOSTRATEST", "TEST")), test);
}

TEST(ProgramLookups, FindVersionsByCodeAndBuildTemplatePaths) {
    struct Case {
        const char* prog;
        const char* module;
        double version;
        const char* versionDoc;
    };
    // The prefix "QV-" may be given or left out. Where no record matches, the version is -1 and
    // the document version empty; an empty module does not stand for whichever module exists.
    const Case cases[] = {
        {"QV-KOSTRATEST", "TEST", 1.0, "1.00"},
        {"KOSTRATEST", "TEST", 1.0, "1.00"},
        {"kostratest", "TEST", -1.0, ""},  // the match regards case
        {"KOSTRATEST", "", -1.0, ""},
        {"QV-NIRGENDS", "", -1.0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prog) + "/" + c.module);
        EXPECT_DOUBLE_EQ(GetProgramVersion(c.prog, c.module), c.version);
        EXPECT_EQ(GetProgramVersionDoc(c.prog, c.module), c.versionDoc);
    }
    // The folder before "/Vorlagen/" is taken from a path the function itself returns, so the
    // expectations hold wherever the installation lies. A module is joined to the program by an
    // underscore, which is left out with an empty module.
    const std::string root = GetTemplatePath("", "").substr(0, GetTemplatePath("", "").find("/Vorlagen/"));
    EXPECT_EQ(GetTemplatePath("ROVA", "B1"), root + "/Vorlagen/QV-ROVA_B1 Vorbelegung.qvx");
    EXPECT_EQ(GetTemplatePath("ROVA", ""), root + "/Vorlagen/QV-ROVA Vorbelegung.qvx");
}

// In a process whose installation is fixed (the host), the program records
// are read once: a database made later takes a copy of that reading (a file
// written since is not seen), keeps its own records apart from the others,
// and still names the files left out in the start-up log. Without the fix
// every database reads the installation again. Run in a child process, as
// the fix lasts for the process.
TEST(CProgDB, AHostProcessReadsTheInstallationOnce) {
    // The exit status carries the verdict, 0 when the conditions hold together. Before the fix a
    // second database sees ZWEI, written after the first was made. After it, first sees ZWEI too,
    // second misses DREI, and a change to second's EINS does not reach first. The log must name
    // kaputt.pi four times, once for each of ownReading, again, first and second, so a database
    // filled from the copy still reports the refused file.
    EXPECT_EXIT(
        {
            InstallationTree tree;
            tree.pi("a.pi", {"EINS", "B1"});
            tree.write("pi/kaputt.pi", "<root>");
            CProgDB ownReading;
            const bool readOnce = ownReading.GetProgram("EINS", "B1") != nullptr;
            tree.pi("b.pi", {"ZWEI", "B1"});
            CProgDB again;
            const bool readsAgain = readOnce && again.GetProgram("ZWEI", "B1") != nullptr;
            win::FixInstallationForProcess();
            CProgDB first;
            const bool firstSees = first.GetProgram("ZWEI", "B1") != nullptr;
            tree.pi("c.pi", {"DREI", "B1"});
            CProgDB second;
            const bool secondMissesNew = second.GetProgram("DREI", "B1") == nullptr;
            second.GetProgram("EINS", "B1")->moduleName = "geändert";
            const bool apart = first.GetProgram("EINS", "B1")->moduleName != "geändert";
            const std::string log = tree.log();
            std::size_t named = 0;
            for (std::size_t at = log.find("kaputt.pi"); at != std::string::npos; at = log.find("kaputt.pi", at + 1))
                ++named;
            std::exit(readsAgain && firstSees && secondMissesNew && apart && named == 4 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
