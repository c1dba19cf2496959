/*
 * Exercises CopyFileWithStatus and SetFileReadOnly on real files in a TempDir that each test makes
 * for itself. A copy is judged by its bytes, write time and write permission, a refusal by what
 * stays unchanged on disk. The two helpers turn a time_t into a file time and reduce permissions
 * to the owner's write bit.
 */
#include "frame/FileCopy.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "TempDir.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;
namespace fs = std::filesystem;

namespace {
fs::file_time_type at(std::time_t t) {
    return fs::file_time_type::clock::from_sys(std::chrono::system_clock::from_time_t(t));
}
bool writable(const std::string& path) {
    return (fs::status(path).permissions() & fs::perms::owner_write) != fs::perms::none;
}
}  // namespace

TEST(FileCopy, CopiesContentTimesAndAttributes) {
    TempDir dir;
    std::string big(200000, 'x');  // more than one 64 KB block
    // 131072 is 2 × 65536, the first byte of the third block, and 200000 bytes end inside the
    // fourth, so a lost block or a shifted third one breaks the comparison.
    big[131072] = 'y';
    const std::string source = dir.write("quelle.rtf", big);
    fs::last_write_time(source, at(1706745600));
    ASSERT_TRUE(SetFileReadOnly(source, TRUE));
    // The target exists and is writable beforehand: its old bytes must go, and the write
    // permission missing at the end comes from the copy.
    const std::string target = dir.write("ziel.rtf", "old and longer content than nothing");

    EXPECT_TRUE(CopyFileWithStatus(target, source));
    EXPECT_EQ(ReadFileBytes(target), big);
    EXPECT_EQ(fs::last_write_time(target), fs::last_write_time(source));
    EXPECT_FALSE(writable(target));
}

TEST(FileCopy, RefusesWhatItCannotCopy) {
    TempDir dir;
    const std::string source = dir.write("a.qvx", "Inhalt");
    const std::string other = dir.write("b.qvx", "bleibt");
    struct Case {
        const char* what;
        std::string destination, source;
    };
    const Case cases[] = {
        {"missing source", other, dir.file("fehlt.qvx")},
        {"a folder as source", other, dir.path()},
        {"onto itself", source, source},
        {"onto itself, other spelling", dir.path() + "/./a.qvx", source},
        {"no such folder", dir.file("nirgends/x.qvx"), source},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Truncating the destination before comparing the two paths would empty the source in both
        // self-copy cases, so the contents are read again after each refusal.
        EXPECT_FALSE(CopyFileWithStatus(c.destination, c.source));
        EXPECT_EQ(ReadFileBytes(source), "Inhalt");
        EXPECT_EQ(ReadFileBytes(other), "bleibt");
    }
}

TEST(FileCopy, SwitchesReadOnlyAndKeepsTheTimes) {
    TempDir dir;
    const std::string file = dir.write("pos.qvx", "x");
    fs::last_write_time(file, at(1000000000));
    ASSERT_TRUE(SetFileReadOnly(file, TRUE));
    EXPECT_FALSE(writable(file));
    ASSERT_TRUE(SetFileReadOnly(file, FALSE));
    EXPECT_TRUE(writable(file));
    EXPECT_EQ(fs::last_write_time(file), at(1000000000));
    EXPECT_FALSE(SetFileReadOnly(dir.file("fehlt.qvx"), TRUE));
}
