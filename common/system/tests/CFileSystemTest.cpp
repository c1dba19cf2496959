/*
 * Tests CFileSystem mostly against real files, and its path cutting as plain text. Tests that need
 * files build them in a TempDir of their own, so none depends on what another left behind. Many
 * cases stand in tables, with SCOPED_TRACE naming the row that failed. Tests that change the
 * current directory create a CCurrentDirGuard first. Windows spellings, with backslashes or
 * different case, are mixed in on purpose, since the class has to find the same entries through
 * them. The last test covers the free function SortStringList.
 */
#include "system/CFileSystem.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "system/CCurrentDirGuard.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;
using kostra::testing::WindowsSpelling;
namespace fs = std::filesystem;

namespace {

// Works on its own copy of the names, so the tables can list bare names and have the folder put in
// front for the comparison.
std::vector<std::string> withPrefix(const std::string& prefix, std::vector<std::string> names) {
    for (std::string& n : names) n = prefix + n;
    return names;
}

}  // namespace

// None of these paths has to exist. The directory keeps its closing separator, the extension comes
// back in lower case without its dot, and the name keeps its case.
TEST(CFileSystem, CutsPathsAsText) {
    CFileSystem fsys;
    struct Case {
        std::string path, fileName, directory, directoryNoDrive, drive, extension, nameWithoutExtension;
    };
    // Only the last dot of the file name counts: "pos.1.qvx" splits into "pos.1" and "qvx". A
    // leading dot starts no extension, so ".profile" stays whole, while "name." loses its dot and
    // has an empty extension.
    const Case cases[] = {
        {"C:\\a\\b.txt", "b.txt", "C:\\a\\", "\\a\\", "C:\\", "txt", "b"},
        {"Plan.TXT", "Plan.TXT", "", "", "", "txt", "Plan"},
        {".profile", ".profile", "", "", "", "", ".profile"},
        {"name.", "name.", "", "", "", "", "name"},
        {"name", "name", "", "", "", "", "name"},
        {"/home/u/pos.1.qvx", "pos.1.qvx", "/home/u/", "/home/u/", "", "qvx", "pos.1"},
        // A dot in a folder name is no extension of the file.
        {"C:\\my.dir\\plan", "plan", "C:\\my.dir\\", "\\my.dir\\", "C:\\", "", "plan"},
        {"D:/Projekte/Decke.QVX", "Decke.QVX", "D:/Projekte/", "/Projekte/", "D:/", "qvx", "Decke"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(fsys.GetFileName(c.path), c.fileName);
        EXPECT_EQ(fsys.GetDirectory(c.path, TRUE), c.directory);
        EXPECT_EQ(fsys.GetDirectory(c.path, FALSE), c.directoryNoDrive);
        EXPECT_EQ(fsys.GetDrive(c.path), c.drive);
        EXPECT_EQ(fsys.GetExtension(c.path), c.extension);
        EXPECT_EQ(fsys.GetNameWithoutExtension(c.path), c.nameWithoutExtension);
    }
    // Without a separator after the colon the drive is just the two characters, unlike "C:\\" in
    // the table.
    EXPECT_EQ(fsys.GetDrive("C:b.txt"), "C:");

    struct Change {
        std::string path, extension, expected;
    };
    // The new extension may come with or without its dot. "name." must not end up with two dots,
    // and the dot in "my.dir" must not be taken for the start of the old extension.
    const Change changes[] = {
        {"plan.rtf", ".pdf", "plan.pdf"},
        {"plan.rtf", "pdf", "plan.pdf"},
        {"C:\\pos\\Plan.QVX", "rtf", "C:\\pos\\Plan.rtf"},
        {"C:\\my.dir\\plan", "rtf", "C:\\my.dir\\plan.rtf"},
        {"name.", "txt", "name.txt"},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.path + " " + c.extension);
        EXPECT_EQ(fsys.ChangeExtension(c.path, c.extension), c.expected);
    }
    // A slash is added only when the folder does not already end in a separator. An empty folder
    // adds none, since "/a.txt" would point to the root instead of the current directory.
    EXPECT_EQ(fsys.AppendPath("C:\\data", "a.txt"), "C:\\data/a.txt");
    EXPECT_EQ(fsys.AppendPath("C:\\data\\", "a.txt"), "C:\\data\\a.txt");
    EXPECT_EQ(fsys.AppendPath("", "a.txt"), "a.txt");
}

TEST(CFileSystem, ListsMatchingEntriesWithTheirFolderAsWritten) {
    TempDir dir;
    for (const char* name : {"data/a.txt", "data/B.TXT", "data/c.rtf", "data/README", "data/.hidden.txt"})
        dir.write(name, "x");
    fs::create_directories(dir.file("data/sub"));
    // The folder is written with backslashes here, and the results are expected to begin with
    // exactly this text rather than with the system's own spelling.
    const std::string data = WindowsSpelling(dir.path()) + "\\data\\";

    struct Case {
        std::string pattern;
        DWORD mask;
        std::vector<std::string> names;
    };
    // A mask of 0 lets folders through as well, so "sub" appears for "*.*"; that pattern also
    // matches names without a dot, such as README. Matching and order ignore case: "?.TXT" finds
    // a.txt before B.TXT, but not .hidden.txt, whose name is longer than one character before the
    // extension.
    const Case cases[] = {
        {"*.txt", 0, {".hidden.txt", "a.txt", "B.TXT"}},
        {"*.*", 0, {".hidden.txt", "a.txt", "B.TXT", "c.rtf", "README", "sub"}},
        {"*.*", FILE_ATTRIBUTE_DIRECTORY, {"sub"}},
        {"*.*", 0xA7, {".hidden.txt", "a.txt", "B.TXT", "c.rtf", "README"}},
        {"*.*", FILE_ATTRIBUTE_HIDDEN, {".hidden.txt"}},
        {"?.TXT", 0, {"a.txt", "B.TXT"}},
        {"readme", 0, {"README"}},
        {"*.qvx", 0, {}},
    };
    CFileSystem fsys;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(fsys.GetFileList(data + c.pattern, c.mask), withPrefix(data, c.names));
    }
    // A folder that does not exist gives an empty list, the same as a pattern without matches.
    EXPECT_TRUE(fsys.GetFileList(WindowsSpelling(dir.path()) + "\\missing\\*.txt").empty());

    // A pattern without a folder gives bare names, relative to the current directory.
    CCurrentDirGuard guard;
    // Has to succeed before the next check, because the bare pattern is resolved against the
    // current directory.
    ASSERT_TRUE(fsys.SetCurrentFolder(data));
    EXPECT_EQ(fsys.GetFileList("*.rtf"), std::vector<std::string>{"c.rtf"});

    // The search steps show "." and ".." and report entries the mask leaves out as "".
    std::vector<std::string> steps;
    std::string name;
    // The first call starts the search with a pattern; the calls with an empty pattern continue
    // it, so the position is kept in fsys between them. Only the return value ends the loop, as an
    // empty name may just be an entry the mask left out.
    for (bool more = fsys.FindEntry(name, data + "*.*", FILE_ATTRIBUTE_DIRECTORY); more;
         more = fsys.FindEntry(name, "", FILE_ATTRIBUTE_DIRECTORY))
        steps.push_back(name);
    // Eight steps: the two dot entries, five files reported as "" because the mask wants folders,
    // then sub.
    EXPECT_EQ(steps, (std::vector<std::string>{".", "..", "", "", "", "", "", "sub"}));
    // The call that ends the search leaves the name empty, not holding the last entry found.
    EXPECT_EQ(name, "");
}

TEST(CFileSystem, WalksTreesDepthFirstAndSumsSizesIn64Bits) {
    TempDir dir;
    dir.write("tree/a.txt", "12345");
    dir.write("tree/x/b.txt", "123");
    dir.write("tree/x/y/c.txt", "1");
    dir.write("tree/w/d.txt", "12");
    dir.write("tree/w/skip.rtf", "1234567");
    // A file of 5 GiB and 3 bytes, stored sparse: its size does not fit 32 bits.
    const std::string big = dir.file("tree/w/big.bin");
    // truncate lengthens the empty file without writing its bytes. The LL suffix makes the shift
    // 64 bits wide, as 5 << 30 is 5368709120 and does not fit an int.
    ASSERT_EQ(::truncate(dir.write("tree/w/big.bin", "").c_str(), (5LL << 30) + 3), 0);

    CFileSystem fsys;
    const std::string tree = dir.file("tree");
    // Files of a folder come before those of its subfolders, and one subfolder is finished before
    // the next begins: w/d.txt, then x/b.txt, then x/y/c.txt. With false the search stays in the
    // top folder.
    EXPECT_EQ(fsys.GetFileListRecursive(tree + "/*.txt", 0, true),
              (std::vector<std::string>{tree + "/a.txt", tree + "/w/d.txt", tree + "/x/b.txt", tree + "/x/y/c.txt"}));
    EXPECT_EQ(fsys.GetFileListRecursive(tree + "/*.txt", 0, false), std::vector<std::string>{tree + "/a.txt"});
    // The flag chooses between bare names and names with the folder in front. A backslash already
    // closing the folder is kept and not doubled by a second separator.
    EXPECT_EQ(fsys.GetSubdirectoryList(tree, false), (std::vector<std::string>{"w", "x"}));
    EXPECT_EQ(fsys.GetSubdirectoryList(tree + "\\", true), (std::vector<std::string>{tree + "\\w", tree + "\\x"}));

    std::uint64_t size = 0;
    ASSERT_TRUE(fsys.GetSize(big, size));
    EXPECT_EQ(size, (5ULL << 30) + 3);
    // The top level holds only a.txt with 5 bytes. Going down adds 3 for b.txt, 1 for c.txt and 2
    // for d.txt, which makes 11; "*.*" adds the 7 bytes of skip.rtf and the big file.
    EXPECT_EQ(fsys.GetDirectorySize(tree, "*.txt", false), 5u);
    EXPECT_EQ(fsys.GetDirectorySize(tree, "*.txt", true), 11u);
    EXPECT_EQ(fsys.GetDirectorySize(tree, "*.*", true), 11u + 7u + (5ULL << 30) + 3);
    EXPECT_TRUE(fsys.DirectoryExists(tree));
    // A closing slash does not matter, but a path that leads to a file is no directory.
    EXPECT_TRUE(fsys.DirectoryExists(tree + "/"));
    EXPECT_FALSE(fsys.DirectoryExists(tree + "/a.txt"));
    EXPECT_FALSE(fsys.DirectoryExists(tree + "/none"));
}

TEST(CFileSystem, ReadsAndSetsStatus) {
    TempDir dir;
    const std::string file = dir.write("Pos.qvx", "0123456789");
    const std::string readOnly = dir.write("ro.txt", "r");
    // With all write bits cleared, the file must be reported as read-only in the table below.
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    CFileSystem fsys;

    CFileStatus status;
    // Asks with backslashes and in capitals; m_szFullName must still give the path as it is
    // spelled on disk, with "Pos.qvx".
    ASSERT_TRUE(fsys.GetStatus(WindowsSpelling(dir.path()) + "\\POS.QVX", status));
    EXPECT_EQ(status.m_size, 10u);
    EXPECT_EQ(status.m_attribute, FILE_ATTRIBUTE_ARCHIVE);
    EXPECT_EQ(status.m_szFullName, file);

    struct Case {
        std::string path;
        BYTE attributes;
    };
    const Case cases[] = {
        {readOnly, FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY},
        {dir.path(), FILE_ATTRIBUTE_DIRECTORY},
    };
    for (const Case& c : cases) {
        BYTE attributes = 0;
        EXPECT_TRUE(fsys.GetAttributes(c.path, attributes));
        EXPECT_EQ(attributes, c.attributes) << c.path;
    }
    // FileExists is true for a folder too, so it cannot tell files from folders; DirectoryExists
    // can.
    EXPECT_TRUE(fsys.FileExists(dir.path()));
    EXPECT_TRUE(fsys.PathExists(file));

    const CTime stamp(1700000000);  // 14 Nov 2023 22:13:20 UTC
    // The stamp is in whole seconds, so it can be read back and compared for equality.
    ASSERT_TRUE(fsys.SetModificationTime(file, stamp));
    CTime read;
    ASSERT_TRUE(fsys.GetModificationTime(file, read));
    EXPECT_EQ(read, stamp);

    const std::string missing = dir.file("none.qvx");
    std::uint64_t size = 7;
    BYTE attributes = 7;
    EXPECT_FALSE(fsys.GetStatus(missing, status));
    EXPECT_FALSE(fsys.FileExists(missing));
    EXPECT_FALSE(fsys.PathExists(missing));
    EXPECT_FALSE(fsys.GetModificationTime(missing, read));
    EXPECT_FALSE(fsys.GetCreationTime(missing, read));
    EXPECT_FALSE(fsys.GetAccessTime(missing, read));
    EXPECT_FALSE(fsys.GetSize(missing, size));
    EXPECT_FALSE(fsys.GetAttributes(missing, attributes));
    EXPECT_FALSE(fsys.SetModificationTime(missing, stamp));
    // The failed SetModificationTime above must not have created the file, as a "touch" would.
    EXPECT_FALSE(fs::exists(missing));
}

TEST(CFileSystem, TestsWhetherAFolderIsWritable) {
    TempDir dir;
    CFileSystem fsys;
    EXPECT_FALSE(fsys.IsWriteProtected(dir.path()));
    // Testing the folder must not leave a file of this name behind in it.
    EXPECT_FALSE(fs::exists(dir.file("xxxxtest.999")));
    // A folder that does not exist counts as write-protected, so false also tells the caller that
    // the folder is there.
    EXPECT_TRUE(fsys.IsWriteProtected(dir.file("missing")));
}

TEST(CFileSystem, MakePathCreatesEveryLevelAndReportsTheLast) {
    TempDir dir;
    CFileSystem fsys;
    const std::string path = WindowsSpelling(dir.path()) + "\\x\\y";
    // Neither x nor y exists yet, so both levels are made by one call.
    EXPECT_TRUE(fsys.MakePath(path));
    EXPECT_TRUE(fs::is_directory(dir.file("x/y")));
    EXPECT_FALSE(fsys.MakePath(path));  // the last level exists already
    // The result depends on the last level alone: x is there already, but z is new, so this is
    // true. The closing slash does not count as another, empty level.
    EXPECT_TRUE(fsys.MakePath(dir.path() + "/x/z/"));
    EXPECT_TRUE(fs::is_directory(dir.file("x/z")));
    EXPECT_FALSE(fsys.MakePath(""));
    EXPECT_TRUE(fsys.MakeDirectory(dir.file("m")));
    // Like MakePath, it returns false for a folder that exists already, so false does not mean
    // that the folder is absent.
    EXPECT_FALSE(fsys.MakeDirectory(dir.file("m")));
}

TEST(CFileSystem, GetFullDirectoryLeavesTheCurrentDirectoryAlone) {
    TempDir dir;
    fs::create_directories(dir.file("Work/Sub"));
    CCurrentDirGuard guard;
    CFileSystem fsys;
    ASSERT_TRUE(fsys.SetCurrentFolder(dir.file("Work")));
    // Compared after each kind of lookup below, including the failing one, as the answer must not
    // be bought with a lasting change of directory.
    const fs::path before = fs::current_path();

    // The name is found without regard to case and returned as spelled on disk, without a closing
    // separator.
    EXPECT_EQ(fsys.GetFullDirectory("SUB"), dir.file("Work/Sub"));
    EXPECT_EQ(fs::current_path(), before);
    EXPECT_EQ(fsys.GetFullDirectory(".."), dir.path());
    EXPECT_EQ(fs::current_path(), before);
    // An empty result marks a folder that does not exist; an empty argument, by contrast, stands
    // for the current directory.
    EXPECT_EQ(fsys.GetFullDirectory("missing"), "");
    EXPECT_EQ(fs::current_path(), before);
    EXPECT_EQ(fsys.GetFullDirectory(""), dir.file("Work"));
}

TEST(CFileSystem, KnowsOneDriveStandingForTheRoot) {
    CFileSystem fsys;
    EXPECT_EQ(fsys.GetDriveList(), std::vector<std::string>{"c:\\"});
    EXPECT_EQ(fsys.GetCurrentDriveRoot(), "c:\\");
    struct Case {
        std::string root;
        bool valid;
        UINT kind;
    };
    // A root needs the letter, the colon and a separator, where either slash will do. "c:" alone
    // is therefore refused just like the unknown drive d.
    const Case cases[] = {
        {"c:\\", true, DRIVE_FIXED},
        {"C:\\", true, DRIVE_FIXED},
        {"c:/", true, DRIVE_FIXED},
        {"d:\\", false, DRIVE_NO_ROOT_DIR},
        {"c:", false, DRIVE_NO_ROOT_DIR},
        {"", false, DRIVE_NO_ROOT_DIR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        EXPECT_EQ(fsys.IsValidDrive(c.root), c.valid);
        EXPECT_EQ(fsys.GetDriveKind(c.root), c.kind);
    }

    TempDir dir;
    CCurrentDirGuard guard;
    ASSERT_TRUE(fsys.SetCurrentFolder(dir.path()));
    // Changing to the drive that is already current succeeds and stays in the folder instead of
    // jumping to the root.
    EXPECT_TRUE(fsys.ChangeDrive('c'));
    EXPECT_TRUE(fsys.ChangeDrive('C'));
    EXPECT_EQ(fs::current_path(), dir.path());  // the drive was current already
    EXPECT_FALSE(fsys.ChangeDrive('d'));
    EXPECT_FALSE(fsys.ChangeDrive('1'));
    // Going to the drive's root lands in "/", which shows what "c:\\" stands for here.
    EXPECT_TRUE(fsys.ChangeDirectory(fsys.GetCurrentDriveRoot()));
    EXPECT_EQ(fs::current_path(), "/");
    EXPECT_TRUE(fsys.ChangeDirectory(dir.path() + "/"));
    EXPECT_EQ(fs::current_path(), dir.path());
}

TEST(CFileSystem, ReportsDiskSpaceIn64Bits) {
    CFileSystem fsys;
    // Reference: the file system's own figures for the root.
    const fs::space_info space = fs::space("/");
    // The capacity does not change while the test runs, so it is compared exactly; the free space
    // needs a tolerance.
    const std::int64_t total = fsys.GetTotalSpace("c:\\");
    EXPECT_EQ(total, static_cast<std::int64_t>(space.capacity));
    // Others write to the disk meanwhile; 256 MiB is plenty for the time between.
    EXPECT_NEAR(static_cast<double>(fsys.GetFreeSpace("C:\\")), static_cast<double>(space.available), 256.0 * (1 << 20));
    // Only a disk larger than 4 GiB can show a total cut to 32 bits, so smaller ones skip this
    // check.
    if (space.capacity > (1ULL << 32)) {
        EXPECT_GT(total, std::int64_t{1} << 32);
    }
    // Failure is -1 and not 0, which keeps it apart from a full disk; the results therefore have
    // to be signed.
    EXPECT_EQ(fsys.GetFreeSpace("d:\\"), -1);
    EXPECT_EQ(fsys.GetTotalSpace("d:\\"), -1);
    EXPECT_EQ(fsys.GetFreeSpace("/no/such/folder"), -1);
}

TEST(CFileSystem, CopiesTreesAndComparesFileSets) {
    TempDir dir;
    dir.write("src/a.txt", "alpha");
    dir.write("src/.cfg", "hidden");
    dir.write("src/x/b.txt", "beta");
    dir.write("src/x/y/c.txt", "gamma");
    fs::create_directories(dir.file("dst"));
    CFileSystem fsys;
    // The target comes first and the source second. The contents of src go straight into dst,
    // without a folder src in between.
    ASSERT_TRUE(fsys.CopyTree(dir.file("dst"), WindowsSpelling(dir.file("src"))));
    EXPECT_EQ(ReadFileBytes(dir.file("dst/x/y/c.txt")), "gamma");
    EXPECT_EQ(ReadFileBytes(dir.file("dst/.cfg")), "hidden");

    const std::string pattern1 = dir.file("src") + "\\*.txt";
    const std::string pattern2 = dir.file("dst") + "/*.txt";
    // The third argument includes the subfolders, the fourth compares contents as well. The
    // separators of the two patterns differ on purpose.
    EXPECT_TRUE(fsys.CompareFileSets(pattern1, pattern2, true, true));
    dir.write("dst/x/b.txt", "betA");  // same length, one byte differs
    // Without the content comparison the changed byte in x/b.txt goes unnoticed; the next call,
    // with it, finds the difference.
    EXPECT_TRUE(fsys.CompareFileSets(pattern1, pattern2, true, false));
    EXPECT_FALSE(fsys.CompareFileSets(pattern1, pattern2, true, true));
    EXPECT_TRUE(fsys.CompareFileSets(pattern1, pattern2, false, true));  // the top level alone still agrees
    dir.write("dst/x/extra.txt", "");
    // A file found only in the second set makes the sets differ, even when contents are not
    // compared.
    EXPECT_FALSE(fsys.CompareFileSets(pattern1, pattern2, true, false));
    EXPECT_FALSE(fsys.CompareFileSets(pattern1, dir.file("none") + "/*.txt", true, false));
    EXPECT_TRUE(fsys.CompareFileSets(pattern1, pattern1, true, true));

    // A folder that cannot be made deep in the target makes the whole copy
    // fail, though everything else was copied.
    dir.write("dst2/x/y", "a file where the folder y belongs");
    EXPECT_FALSE(fsys.CopyTree(dir.file("dst2"), dir.file("src")));
    // Both files arrive although the folder y failed: the copy carries on past an error and
    // reports it at the end, so a false result can leave a partly filled target.
    EXPECT_EQ(ReadFileBytes(dir.file("dst2/a.txt")), "alpha");
    EXPECT_EQ(ReadFileBytes(dir.file("dst2/x/b.txt")), "beta");
    dir.write("dst3/x", "a file where the folder x belongs");
    // The same holds when the blocked folder is directly below the target.
    EXPECT_FALSE(fsys.CopyTree(dir.file("dst3"), dir.file("src")));

    // CopyFiles does not create a missing target folder, and CopySingleFile fails for a missing
    // source.
    EXPECT_FALSE(fsys.CopyFiles(dir.file("src/*.*"), dir.file("missing"), true));
    EXPECT_FALSE(fsys.CopySingleFile(dir.file("src/none.txt"), dir.file("dst/none.txt")));
}

TEST(CFileSystem, DeletesTreesWithoutFollowingLinks) {
    TempDir dir;
    dir.write("tree/a.txt", "a");
    dir.write("tree/.hidden", "h");
    dir.write("tree/x/y/b.txt", "b");
    dir.write("outside/keep.txt", "k");
    // A link inside the tree to a folder beside it: a deletion that followed it would empty
    // "outside".
    fs::create_symlink(dir.file("outside"), dir.file("tree/x/link"));
    CFileSystem fsys;
    // With false a folder that still has contents is refused, and nothing in it may be gone
    // afterwards.
    EXPECT_FALSE(fsys.DeleteTree(dir.file("tree"), false));  // not empty
    EXPECT_TRUE(fs::exists(dir.file("tree/a.txt")));
    EXPECT_TRUE(fsys.DeleteTree(dir.file("tree"), true));
    EXPECT_FALSE(fs::exists(dir.file("tree")));
    // Only the link itself was removed with the tree; the file behind it is untouched.
    EXPECT_EQ(ReadFileBytes(dir.file("outside/keep.txt")), "k");
    // Deleting a tree that is already gone is reported as a failure, not as done.
    EXPECT_FALSE(fsys.DeleteTree(dir.file("tree"), true));

    dir.write("r/1.tmp", "");
    dir.write("r/2.tmp", "");
    dir.write("r/3.keep", "");
    // The pattern in capitals also removes the .tmp files in lower case, while 3.keep stays.
    EXPECT_TRUE(fsys.RemoveFiles(dir.file("r/*.TMP")));
    EXPECT_EQ(fsys.GetFileList(dir.file("r/*.*")), std::vector<std::string>{dir.file("r/3.keep")});
    // The file was removed by the pattern just before, so there is nothing left to remove and the
    // result is false.
    EXPECT_FALSE(fsys.RemoveFile(dir.file("r/1.tmp")));
    EXPECT_FALSE(fsys.RemoveFile(dir.file("r")));  // folders are not files
}

TEST(CFileSystem, RenamesOnlyOntoFreeNames) {
    TempDir dir;
    const std::string a = dir.write("a.txt", "a");
    const std::string b = dir.write("b.txt", "b");
    CFileSystem fsys;
    struct Case {
        std::string from, to;
        bool result;
    };
    // The rows run in order on the same files. The successful move to c.txt has to be last,
    // because the rows before it still need a.txt in place. Renaming a file to its own name
    // succeeds, although that name is taken.
    const Case cases[] = {
        {a, a, true},
        {dir.file("none.txt"), dir.file("c.txt"), false},
        {a, b, false},
        {a, dir.file("B.TXT"), false},  // names are case-blind
        {a, dir.file("c.txt"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from + " -> " + c.to);
        EXPECT_EQ(fsys.RenameEntry(c.from, c.to), c.result);
    }
    EXPECT_EQ(ReadFileBytes(dir.file("c.txt")), "a");
    // The refused renames must not have overwritten the file that holds the name.
    EXPECT_EQ(ReadFileBytes(b), "b");
    EXPECT_TRUE(fsys.RenameFile(dir.file("c.txt"), dir.file("d.txt")));
    // The previous line moved c.txt away, so the source is missing now.
    EXPECT_FALSE(fsys.RenameFile(dir.file("c.txt"), dir.file("e.txt")));
}

TEST(CFileSystem, ComparesFilesChunkByChunk) {
    TempDir dir;
    const std::string text(25000, 'q');
    std::string changed = text;
    // Position 20001 lies behind the first chunk of 10240 bytes, at offset 9761 of the second, so
    // a comparison that stopped after one chunk would miss it.
    changed[20001] = 'Q';
    const std::string a = dir.write("a", text), same = dir.write("same", text), other = dir.write("other", changed);
    // One byte shorter but otherwise the same letters, so only the length, 24999 against 25000,
    // tells the two apart.
    const std::string shorter = dir.write("short", text.substr(1)), empty1 = dir.write("e1", ""),
                      empty2 = dir.write("e2", "");
    struct Case {
        std::string other;
        std::size_t chunk;
        bool equal;
    };
    // The 25000 bytes are no multiple of 10240 or 7, so the last chunk is a partial one: 4520 and
    // 3 bytes. A chunk size of 0 cannot compare any contents and gives false even for equal files.
    const Case cases[] = {
        {same, 10240, true}, {same, 1, true},     {same, 7, true},      {other, 10240, false},
        {other, 3, false},   {shorter, 10240, false}, {dir.file("none"), 10240, false}, {same, 0, false},
    };
    CFileSystem fsys;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.other + " " + std::to_string(c.chunk));
        EXPECT_EQ(fsys.CompareFiles(a, c.other, c.chunk), c.equal);
    }
    // Two empty files have nothing to read, so they are equal even with a chunk size of 0.
    EXPECT_TRUE(fsys.CompareFiles(empty1, empty2, 0));
}

TEST(SortStringList, SortsWithOrWithoutCase) {
    struct Case {
        std::vector<std::string> list;
        bool caseSensitive;
        std::vector<std::string> sorted;
    };
    // With case, "Beta" goes before "beta"; without it, "Alpha" and "beta" are ordered by letter
    // alone. "A.qvx" precedes "a_1.qvx" because the first letters count as equal and the dot sorts
    // before the underscore.
    const Case cases[] = {
        {{"beta", "Alpha", "gamma"}, false, {"Alpha", "beta", "gamma"}},
        {{"beta", "Alpha", "gamma", "Beta"}, true, {"Alpha", "Beta", "beta", "gamma"}},
        {{"b.qvx", "A.qvx", "a_1.qvx", "c.qvx"}, false, {"A.qvx", "a_1.qvx", "b.qvx", "c.qvx"}},
        {{"z"}, true, {"z"}},
        {{}, true, {}},
    };
    for (const Case& c : cases) {
        // The list is sorted in place, so each row, which is const, is copied first.
        std::vector<std::string> list = c.list;
        SortStringList(list, c.caseSensitive);
        EXPECT_EQ(list, c.sorted);
    }
}
