/*
 * Checks on real files how position documents are recognised and brought to their present program
 * and module codes. The helpers write a position or a zip archive into a temporary folder; a test
 * then calls one of the free readers, or Convert or Identify of a CPosConverter, and judges the
 * outcome by reopening the file, comparing its bytes or listing the folder. Convert is handed
 * program, module and version by the caller, and its result tells whether a converter exists for
 * that key, not whether the file changed.
 */
#include "frame/CPosConverter.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "TempDir.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;
namespace fs = std::filesystem;

namespace {

// Writes a position document with the root attributes first, as the module
// frame writes them, and lets the caller add the rest.
std::string writePosition(const std::string& path, const std::string& prog, const std::string& module,
                          const std::string& version, const std::function<void(QVDOMHANDLE)>& fill = {}) {
    // The "info" element is added without attributes, so a position has neither "bModularisieren"
    // nor "norm" unless fill sets them; the -1 values expected in the tables below rest on this.
    // fill runs before the save, and an empty function is skipped.
    const QVDOMHANDLE doc = QVDOM_CreateDoc(path);
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    QVDOM_SetString(root, "progname", prog);
    QVDOM_SetString(root, "modulename", module);
    QVDOM_SetString(root, "version", version);
    QVDOM_AddChildElement(root, "info");
    if (fill) fill(doc);
    // EXPECT, not ASSERT: a fatal assertion returns without a value, which a function returning a
    // string cannot do.
    EXPECT_EQ(QVDOM_SaveDoc(doc), 1);
    QVDOM_CloseDoc(doc);
    return path;
}

struct Head {
    std::string prog, module, version;
    long flag = -1;  // "bModularisieren" of "info", -1 when missing
    long norm = -1;
};

Head readBack(const std::string& path) {
    Head h;
    const QVDOMHANDLE doc = QVDOM_OpenDoc(path);
    EXPECT_NE(doc, 0) << path;
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    h.prog = QVDOM_GetString(root, "progname");
    h.module = QVDOM_GetString(root, "modulename");
    h.version = QVDOM_GetString(root, "version");
    h.flag = QVDOM_GetIntByPath(doc, "info", "bModularisieren", -1);
    h.norm = QVDOM_GetIntByPath(doc, "info", "norm", -1);
    QVDOM_CloseDoc(doc);
    return h;
}

// A zip archive with the given entries (name, content), written with minizip.
void writeZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries) {
    // APPEND_STATUS_CREATE begins a new archive. The assertions are fatal but leave just this
    // helper: the calling test goes on and then meets an archive that is missing or incomplete.
    zipFile zf = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zf, nullptr);
    for (const auto& [name, content] : entries) {
        zip_fileinfo info{};
        ASSERT_EQ(zipOpenNewFileInZip(zf, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                      Z_DEFAULT_COMPRESSION),
                  ZIP_OK);
        ASSERT_EQ(zipWriteInFileInZip(zf, content.data(), static_cast<unsigned>(content.size())), ZIP_OK);
        ASSERT_EQ(zipCloseFileInZip(zf), ZIP_OK);
    }
    ASSERT_EQ(zipClose(zf, nullptr), ZIP_OK);
}

}  // namespace

// ReadPositionHeader takes its texts from the beginning of the file and needs no complete
// document: many cases stop right after the root's start tag. What counts is where the root begins
// and where a value ends.
TEST(CPosConverter, ReadsTheHeadOfAPositionDocument) {
    TempDir dir;
    const std::string saved = writePosition(dir.file("a.qvx"), "ROVA", "B1", "7.10");
    // Pushes the attribute out of reach: 9 characters up to the opening quote, 120 of value, then
    // a quote and a blank put "progname" at offset 131, and the header reads as having no program.
    std::string longName(120, 'x');
    struct Case {
        const char* what;
        std::string path;
        const char* prog;
        const char* module;
        const char* version;
    };
    // Without its closing quote the value runs on to the next quote, the one before "B1", so the
    // program reads as "ROVA modulename=" and no module is left. With mixed quotes a value ends at
    // the kind of quote that opened it, so the other kind can stand inside. An attribute name must
    // match whole: "xprogname" is not "progname".
    const Case cases[] = {
        {"saved by the document library", saved, "ROVA", "B1", "7.10"},
        {"progname past byte 127", dir.write("late.qvx", "<root a=\"" + longName + "\" progname=\"ROVA\">"), "", "", ""},
        {"no closing quote", dir.write("open.qvx", "<root progname=\"ROVA modulename=\"B1"), "ROVA modulename=", "",
         ""},
        {"version only after root", dir.write("v.qvx", "<x version=\"1\"><root progname=\"P\" version=\"2\">"), "P", "",
         "2"},
        {"no root word", dir.write("noroot.qvx", "<top progname=\"P\" version=\"2\">"), "P", "", ""},
        // A well-formed position with a comment or a document type before its
        // root read as no program, or as "LITO" without its module.
        {"a comment before the root",
         dir.write("comment.qvx", "<?xml version=\"1.0\"?>\n<!-- " + std::string(200, '-').replace(0, 1, "x") +
                                      " <root progname=\"X\" -->\n<root progname=\"LITO\" modulename=\"B1\" "
                                      "version=\"5.2\">"),
         "LITO", "B1", "5.2"},
        {"a document type with an internal subset",
         dir.write("doctype.qvx", "\xEF\xBB\xBF<!DOCTYPE root [\n<!ENTITY x \"<root progname='Y'>\">\n<!-- ] > -->"
                                  "]>\n<?pi a?><root progname=\"ROVA\" modulename=\"B2\" version=\"7\">"),
         "ROVA", "B2", "7"},
        {"a comment that does not end", dir.write("endless.qvx", "<!-- " + std::string(300, 'x')), "", "", ""},
        // Well-formed XML all: read as no program before.
        {"blanks around the equals sign",
         dir.write("blanks.qvx", "<root progname = \"LITO\"\tmodulename=\n\"B1\" version =\"5.2\">"), "LITO", "B1",
         "5.2"},
        {"apostrophes", dir.write("apos.qvx", "<root progname='LITO' modulename='B1' version='5.2'>"), "LITO", "B1",
         "5.2"},
        {"a name inside another", dir.write("inside.qvx", "<root xprogname=\"X\" progname=\"LITO\">"), "LITO", "", ""},
        {"mixed quotes", dir.write("mixed.qvx", "<root progname='LI\"TO' modulename=\"B'1\">"), "LI\"TO", "B'1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from "-" proves that an attribute that is not found is written as an empty
        // text, not left alone.
        std::string prog = "-", module = "-", version = "-";
        EXPECT_EQ(ReadPositionHeader(c.path, prog, module, &version), 1);
        EXPECT_EQ(prog, c.prog);
        EXPECT_EQ(module, c.module);
        EXPECT_EQ(version, c.version);
    }
    // A file that cannot be read, or is empty, leaves the outputs alone.
    for (const std::string& path : {dir.file("missing.qvx"), dir.write("empty.qvx", "")}) {
        // The result is 1 here too, so it does not tell a missing file from a header that was
        // read; the untouched "keep" does. The version pointer may be null.
        std::string prog = "keep", module = "keep";
        EXPECT_EQ(ReadPositionHeader(path, prog, module, nullptr), 1);
        EXPECT_EQ(prog, "keep");
        EXPECT_EQ(module, "keep");
    }
}

TEST(CPosConverter, IdentifiesOlderPositionsByTheirHeadLine) {
    TempDir dir;
    struct Case {
        const char* head;
        const char* code;
    };
    // A code is cut out around its dash, two characters before it and four after: "QV-ROVA 1.0"
    // gives "QV-ROVA". "X-ROVA" has one character before the dash and comes back with six.
    // "QV-VRZ2" is cut out of the middle of its line first and then becomes "QV-VREM/Z2".
    const Case cases[] = {
        {"QV-ROVA 1.0\nQV-PEXA", "QV-ROVA"},           // the first line only
        {"Position 'QV-BRAL' V2", "QV-BRAL"},          // after an apostrophe: seven characters
        {"Datei QV-VRZ2 Stuetze", "QV-VREM/Z2"},       // a group code at the end is expanded
        {"qv-tiwe", "QV-GORP/KR"},                     // without regard to case
        {"Stabwerk WOLM 3.1", "QV-WOLM"},              // the space-frame program
        {"X-ROVA", "X-ROVA"},                          // fewer than two characters before the dash
        {"keine Kennung hier", ""},
        {"\nQV-ROVA", ""},                             // an empty first line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head);
        EXPECT_EQ(IdentifyLegacyPosition(dir.write("p.qv1", c.head)), c.code);
    }
    EXPECT_EQ(IdentifyLegacyPosition(dir.file("missing.qv1")), "");
    EXPECT_EQ(IdentifyLegacyPosition(dir.write("empty.qv1", "")), "");
}

// ReadZipModuleType looks for an entry whose name begins with "Vopl" and is longer than eight
// characters, and returns the number after ModuleType in it. Without such an entry, a number or a
// readable archive the result is 0.
TEST(CPosConverter, ReadsTheModuleTypeOfAZipPackedDocument) {
    TempDir dir;
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> entries;
        int type;
    };
    // "Vopl.xml" has eight characters and is passed over; "VoplDaten.xml" has thirteen and gives
    // 102. "readme.txt" is long enough but begins otherwise, so of 1, 200 and 600 the answer is
    // 200. The last text is built with its length, 18 (x, the zero byte, 11 for ModuleType= and 5
    // for the quoted number), since a plain literal would end at the zero byte.
    const Case cases[] = {
        {"qualifying entry", {{"Voplan.xml", "<p ModuleType=\"650\"/>"}}, 650},
        {"short names are skipped", {{"Vopl.xml", "ModuleType=\"101\""}, {"VoplDaten.xml", "ModuleType=\"102\""}}, 102},
        {"the first qualifying entry counts",
         {{"readme.txt", "ModuleType=\"1\""}, {"Vopl000001.x", "ModuleType=\"200\""}, {"Vopl000002.x", "ModuleType=\"600\""}},
         200},
        {"only an eight-character name", {{"Vopl.bin", "ModuleType=\"650\""}}, 0},
        {"no ModuleType", {{"Voplan.xml", "<p Type=\"650\"/>"}}, 0},
        {"nothing after ModuleType", {{"Voplan.xml", "ModuleType=\""}}, 0},
        {"no number", {{"Voplan.xml", "ModuleType=\"abc\""}}, 0},
        {"text ends at a zero byte", {{"Voplan.xml", std::string("x\0ModuleType=\"650\"", 18)}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.file("d.hvtz");
        // Removed first, so that a failed writeZip cannot leave the archive of the case before for
        // the read.
        fs::remove(path);
        writeZip(path, c.entries);
        EXPECT_EQ(ReadZipModuleType(path), c.type);
    }
    EXPECT_EQ(ReadZipModuleType(dir.file("missing.hvtz")), 0);
    EXPECT_EQ(ReadZipModuleType(dir.write("text.hvtz", "not an archive")), 0);
}

// A case writes a position with at most one deciding attribute, converts it and compares the saved
// head. Where the attribute is missing or has a value without a module, as berart 5 of SEDU, the
// module can stay empty, and Convert is still TRUE.
TEST(CPosConverter, RewritesOlderPositionsForTheirModules) {
    TempDir dir;
    // Makes a fill function that sets one number. It captures by value, as it runs after this
    // lambda has returned; the two pointers stay valid because the callers pass string literals.
    auto set = [](const char* path, const char* name, long value) {
        return [=](QVDOMHANDLE d) { QVDOM_SetIntByPath(d, path, name, value); };
    };
    struct Case {
        const char* prog;
        const char* module;
        const char* version;
        std::function<void(QVDOMHANDLE)> fill;
        Head expected;
    };
    // In an expected head the fourth value is the mark "bModularisieren", the fifth "norm". Some
    // converters set the mark to 1 along with the module (VREM/SB becomes VREM/B2), others leave
    // it missing (VRAK/ST becomes VRAK/S2). BEXU and OLVU88 change the program as well, and OLVU88
    // also gets norm 5. SUQA goes by version: 2010.5 gets the ending DIN, while 1 and 2012.019
    // stay as they are.
    const Case cases[] = {
        {"VRAK", "ST", "1", {}, {"VRAK", "S2", "1", -1, -1}},
        {"GORP", "", "1", set("input\\geom", "form", 0), {"GORP", "G3", "1", -1, -1}},
        {"GORP", "", "1", set("input\\geom", "form", 3), {"GORP", "G1", "1", -1, -1}},
        {"GORP", "", "1", {}, {"GORP", "", "1", -1, -1}},
        {"BEXU", "", "1", set("input\\steu", "system", 1), {"GORP", "G9", "1", -1, -1}},
        {"SEDU", "", "1", set("input\\steu", "berart", 3), {"SEDU", "G2", "1", -1, -1}},
        {"SEDU", "", "1", set("input\\steu", "berart", 4), {"SEDU", "G1", "1", -1, -1}},
        {"SEDU", "", "1", set("input\\steu", "berart", 5), {"SEDU", "", "1", -1, -1}},
        {"STOV", "", "1", {}, {"STOV", "B1", "1", -1, -1}},
        {"OLVU88", "H2", "1", set("input\\steu", "dachtyp", 4), {"OLVU1988", "H1", "1", -1, 5}},
        {"TRUX", "", "1", set("input\\nago", "vereinfacht", 1), {"TRUX", "M1", "1", -1, -1}},
        {"VREM", "SB", "1", {}, {"VREM", "B2", "1", 1, -1}},
        {"VRAK", "HO", "1", {}, {"VRAK", "H3", "1", 1, -1}},
        {"ROVA", "", "1", set("input\\system", "Querschnitt", 2), {"ROVA", "B2", "1", 1, -1}},
        {"ROVA", "", "1", set("input\\system", "Querschnitt", 1), {"ROVA", "B1", "1", 1, -1}},
        {"PEXA", "", "1", set("input\\system", "Typ", 0), {"PEXA", "B1", "1", 1, -1}},
        {"PEXA", "", "1", {}, {"PEXA", "B2", "1", 1, -1}},  // a missing slab type counts as set
        {"HUKT", "", "1", {}, {"HUKT", "HAND", "1", 1, -1}},
        {"MEQO", "ZA", "1", {}, {"MEQO", "H7", "1", 1, -1}},
        {"SUQA", "S1", "2010.5", {}, {"SUQA", "S1DIN", "2010.5", -1, -1}},
        {"SUQA", "S2", "2012.019", {}, {"SUQA", "S2", "2012.019", -1, -1}},
        {"SUQA", "S2", "1", {}, {"SUQA", "S2", "1", -1, -1}},
        // The version is read as every number of a position: "2010,5" is
        // 2010.5; "2010.5x" is no number (it was read as 2010.5) and
        // converts nothing.
        {"SUQA", "S1", "2010,5", {}, {"SUQA", "S1DIN", "2010,5", -1, -1}},
        {"SUQA", "S1", "2010.5x", {}, {"SUQA", "S1", "2010.5x", -1, -1}},
        // Only unmarked positions: a missing flag leaves the file alone, 0 converts.
        {"VREM", "B1", "1", {}, {"VREM", "B1", "1", -1, -1}},
        {"VREM", "B1", "1", set("info", "bModularisieren", 0), {"VREM", "B1", "1", 1, -1}},
        {"VREM", "H1", "1", set("info", "bModularisieren", 1), {"VREM", "H1", "1", 1, -1}},
    };
    CPosConverter converter;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prog) + "/" + c.module + " " + c.version);
        const std::string path = writePosition(dir.file("pos.qvx"), c.prog, c.module, c.version, c.fill);
        // TRUE means that the key has a converter. Several cases are TRUE although the file stays
        // as it was, so the head read back is the real check.
        EXPECT_TRUE(converter.Convert(path, c.prog, c.module, c.version));
        const Head h = readBack(path);
        EXPECT_EQ(h.prog, c.expected.prog);
        EXPECT_EQ(h.module, c.expected.module);
        EXPECT_EQ(h.version, c.expected.version);
        EXPECT_EQ(h.flag, c.expected.flag);
        EXPECT_EQ(h.norm, c.expected.norm);
    }
}

TEST(CPosConverter, LeavesFilesAloneWhenNothingIsToBeDone) {
    TempDir dir;
    CPosConverter converter;
    // A second conversion of a converted only-unmarked position does nothing.
    const std::string vrem = writePosition(dir.file("vrem.qvx"), "VREM", "S1", "1",
                                           [](QVDOMHANDLE d) { QVDOM_SetIntByPath(d, "info", "bModularisieren", 0); });
    // The first conversion sets the mark to 1. The key VREM/S1 is still the same afterwards, so
    // the second call finds the same converter, and it is the mark that stops it.
    ASSERT_TRUE(converter.Convert(vrem, "VREM", "S1", "1"));
    const std::string once = ReadFileBytes(vrem);
    EXPECT_TRUE(converter.Convert(vrem, "VREM", "S1", "1"));
    EXPECT_EQ(ReadFileBytes(vrem), once);

    // A key with a converter that changes nothing is still TRUE; no converter is FALSE.
    const std::string trux = writePosition(dir.file("trux.qvx"), "TRUX", "DE", "1");
    const std::string truxBytes = ReadFileBytes(trux);
    EXPECT_TRUE(converter.Convert(trux, "TRUX", "DE", "1"));
    EXPECT_EQ(ReadFileBytes(trux), truxBytes);
    EXPECT_FALSE(converter.Convert(trux, "TRUX", "XX", "1"));
    EXPECT_FALSE(converter.Convert(trux, "trux", "de", "1"));  // keys regard case

    // Damaged or missing files are left as they are, by every kind of converter.
    const std::string broken = dir.write("broken.qvx", "<root progname=\"ROVA\" modulename=\"\" version=\"1\"><info");
    // The keys need not match the head in the file, since Convert finds its converter by the
    // arguments. One broken file, cut off inside the "info" tag, can thus be put before converters
    // of different kinds.
    const std::pair<const char*, const char*> keys[] = {
        {"ROVA", ""}, {"BRAL", ""}, {"GORP", ""}, {"STOV", ""}, {"SUQA", "S1"}, {"VREM", "B1"}, {"OLVU88", ""}};
    for (const auto& [prog, module] : keys) {
        SCOPED_TRACE(prog);
        EXPECT_TRUE(converter.Convert(broken, prog, module, "1.5"));
        EXPECT_EQ(ReadFileBytes(broken), "<root progname=\"ROVA\" modulename=\"\" version=\"1\"><info");
        EXPECT_TRUE(converter.Convert(dir.file("missing.qvx"), prog, module, "1.5"));
        EXPECT_FALSE(fs::exists(dir.file("missing.qvx")));
    }
}

// An OLVU position moves to OLVU1988 when the library of the new program lies in the installation
// and the position's norm is not a timber code. The three parts of the test lack the first
// condition, then the second, then neither.
TEST(CPosConverter, RoofPositionsMoveOnlyWhenTheNewProgramIsInstalled) {
    TempDir root;
    const std::string oldRoot = std::getenv("KOSTRA_ROOT") ? std::getenv("KOSTRA_ROOT") : "";
    setenv("KOSTRA_ROOT", root.path().c_str(), 1);
    CPosConverter converter;
    auto roof = [&](long norm) {
        return writePosition(root.file("dach.qvx"), "OLVU", "H3", "1", [norm](QVDOMHANDLE d) {
            QVDOM_SetIntByPath(d, "info", "norm", norm);
            QVDOM_SetIntByPath(d, "input\\steu", "dachtyp", 0);
        });
    };
    std::string path = roof(1);
    EXPECT_TRUE(converter.Convert(path, "OLVU", "H3", "1"));
    EXPECT_EQ(readBack(path).prog, "OLVU");  // the 1988 program is not there

    // An empty file could not be loaded as a library, yet it is enough for the move below: its
    // presence is what counts.
    root.write("prog/DlgOlvu1988.dll", "");
    path = roof(32);  // a timber design code stays
    EXPECT_TRUE(converter.Convert(path, "OLVU", "H3", "1"));
    EXPECT_EQ(readBack(path).prog, "OLVU");
    EXPECT_EQ(readBack(path).norm, 32);

    path = roof(1);
    EXPECT_TRUE(converter.Convert(path, "OLVU", "H3", "1"));
    const Head h = readBack(path);
    EXPECT_EQ(h.prog, "OLVU1988");
    EXPECT_EQ(h.module, "H4");
    EXPECT_EQ(h.norm, 5);
    setenv("KOSTRA_ROOT", oldRoot.c_str(), 1);
}

// A BRAL position holding both parts becomes two files, one with module B1 for the corbel and one
// with B2 for the beam, and the source is removed. With a single part the file keeps its name and
// gets that part's module.
TEST(CPosConverter, SplitsACorbelAndBeamPositionIntoTwoFiles) {
    TempDir dir;
    CPosConverter converter;
    auto both = [](QVDOMHANDLE d) {
        QVDOM_SetIntByPath(d, "input\\geom", "mitkonsole", 1);
        QVDOM_SetIntByPath(d, "input\\geom", "mitbalken", 1);
    };
    struct Case {
        const char* file;
        const char* corbel;
        const char* beam;
    };
    const Case cases[] = {
        {"Pos 1.qvx", "Pos 1 (konsole).qvx", "Pos 1 (balken).qvx"},
        // An extension in capitals: the file is not written over itself and not lost.
        {"POS2.QVX", "POS2 (konsole).qvx", "POS2 (balken).qvx"},
        // Only the file's own extension changes, not a folder that looks like one.
        {"alt.qvx/Pos3.qvx", "alt.qvx/Pos3 (konsole).qvx", "alt.qvx/Pos3 (balken).qvx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        fs::create_directories(fs::path(dir.file(c.file)).parent_path());
        const std::string path = writePosition(dir.file(c.file), "BRAL", "", "1", both);
        EXPECT_TRUE(converter.Convert(path, "BRAL", "", "1"));
        EXPECT_FALSE(fs::exists(path));
        EXPECT_EQ(readBack(dir.file(c.corbel)).module, "B1");
        EXPECT_EQ(readBack(dir.file(c.beam)).module, "B2");
    }

    // A name that is taken, by a file or a folder, is never written over: the
    // new file gets a number. The files the position is in are returned.
    fs::create_directories(dir.file("Pos4 (balken).qvx"));
    const std::string taken = dir.write("Pos4 (konsole).qvx", "fremd");
    const std::string pos4 = writePosition(dir.file("Pos4.qvx"), "BRAL", "", "1", both);
    std::vector<std::string> files;
    EXPECT_TRUE(converter.Convert(pos4, "BRAL", "", "1", &files));
    // The corbel's file comes first in the list. The number stands before the extension and begins
    // at 2, so "Pos4 (konsole).qvx" gives way to "Pos4 (konsole) 2.qvx".
    EXPECT_EQ(files, (std::vector<std::string>{dir.file("Pos4 (konsole) 2.qvx"), dir.file("Pos4 (balken) 2.qvx")}));
    EXPECT_EQ(ReadFileBytes(taken), "fremd");
    EXPECT_TRUE(fs::is_directory(dir.file("Pos4 (balken).qvx")));
    EXPECT_EQ(readBack(dir.file("Pos4 (konsole) 2.qvx")).module, "B1");
    EXPECT_EQ(readBack(dir.file("Pos4 (balken) 2.qvx")).module, "B2");
    EXPECT_FALSE(fs::exists(pos4));

    // One part only: the module is set in place.
    const std::string beam = writePosition(dir.file("Pos5.qvx"), "BRAL", "", "1", [](QVDOMHANDLE d) {
        QVDOM_SetIntByPath(d, "input\\geom", "mitkonsole", 0);
        QVDOM_SetIntByPath(d, "input\\geom", "mitbalken", 1);
    });
    EXPECT_TRUE(converter.Convert(beam, "BRAL", "", "1"));
    EXPECT_EQ(readBack(beam).module, "B2");
}

// When the new files cannot be written (a full disk, played by a file-size
// limit in a child process) the source stays and no half of it is left.
TEST(CPosConverter, ASplitThatCannotBeWrittenLeavesTheSource) {
    TempDir dir;
    const std::string path = writePosition(dir.file("Pos.qvx"), "BRAL", "", "1", [](QVDOMHANDLE d) {
        QVDOM_SetIntByPath(d, "input\\geom", "mitkonsole", 1);
        QVDOM_SetIntByPath(d, "input\\geom", "mitbalken", 1);
        // The 20000 characters make the position far larger than the 4096 bytes allowed below, so
        // a copy of it cannot be written whole.
        QVDOM_SetString(QVDOM_GetRootElement(d), "gross", std::string(20000, 'x'));
    });
    const std::string bytes = ReadFileBytes(path);
    // The limit lasts for the process, and without privileges a lowered hard limit cannot be
    // raised again, so it is set in a child. Leaving by _exit skips destructors; the child
    // therefore does not delete the temporary folder that the parent goes on to inspect.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write beyond 4096 bytes fails with an error and does not kill
        // the child, so the converter's own handling is what gets tested.
        const struct rlimit limit = {4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        CPosConverter converter;
        std::vector<std::string> files;
        // The child reports through its exit status, as a failed expectation in it would not reach
        // the parent's test. The status is 0 when the list names the source alone, the one file
        // the position is still in.
        converter.Convert(path, "BRAL", "", "1", &files);
        ::_exit(files == std::vector<std::string>{path} ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadFileBytes(path), bytes);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"Pos.qvx"});
}

// Identification only reads: it names the module the position will have,
// from a copy in memory, and the file stays as it is.
TEST(CPosConverter, IdentificationOnlyReads) {
    TempDir dir;
    CPosConverter converter;
    struct Case {
        const char* prog;
        const char* module;
        std::function<void(QVDOMHANDLE)> fill;
        const char* newProg;
        const char* newModule;
        BOOL known;
    };
    // Converting a BRAL position with both parts would give two files; identification has a single
    // answer to give, the corbel's module B1.
    const Case cases[] = {
        {"ROVA", "", [](QVDOMHANDLE d) { QVDOM_SetIntByPath(d, "input\\system", "Querschnitt", 2); }, "ROVA", "B2", TRUE},
        {"BEXU", "", [](QVDOMHANDLE d) { QVDOM_SetIntByPath(d, "input\\steu", "system", 1); }, "GORP", "G9", TRUE},
        {"BRAL", "",
         [](QVDOMHANDLE d) {
             QVDOM_SetIntByPath(d, "input\\geom", "mitkonsole", 1);
             QVDOM_SetIntByPath(d, "input\\geom", "mitbalken", 1);
         },
         "BRAL", "B1", TRUE},
        {"KOSTRATEST", "TEST", {}, "KOSTRATEST", "TEST", FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prog);
        const std::string path = writePosition(dir.file("pos.qvx"), c.prog, c.module, "1", c.fill);
        const std::string bytes = ReadFileBytes(path);
        std::string prog = c.prog, module = c.module;
        EXPECT_EQ(converter.Identify(path, prog, module, "1"), c.known);
        EXPECT_EQ(prog, c.newProg);
        EXPECT_EQ(module, c.newModule);
        EXPECT_EQ(ReadFileBytes(path), bytes);
        // The listing catches what the byte comparison cannot: files written beside the position,
        // as a real split would leave.
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"pos.qvx"});
    }
}

// The conversion works on the file itself. Norm 1 becomes 9, while 9 and 10 are kept, so running
// it again on a converted position moves the norm no further.
TEST(CPosConverter, PutsMasonryPositionsOnDin1053) {
    TempDir dir;
    for (long norm : {1L, 9L, 10L}) {
        SCOPED_TRACE(norm);
        const std::string path = writePosition(dir.file("m.qvx"), "TRUX", "M1", "1",
                                               [norm](QVDOMHANDLE d) { QVDOM_SetIntByPath(d, "info", "norm", norm); });
        ConvertNormToDin1053(path);
        EXPECT_EQ(readBack(path).norm, norm == 1 ? 9 : norm);
    }
}
