/*
 * Writes small tendon files as text, loads them into a TendonTable and checks the values, refusals
 * and messages that come back. The text builders compose a file from delimited names and number
 * lines, LoadText puts it into the fixture's temporary folder, and the table is then queried,
 * changed or saved. What reached the disk is checked by loading it into a second table or by
 * comparing its bytes. The fixture empties the recorded kernel messages around its tests, because
 * the expected message lists are compared whole.
 */
#include "kernel/TendonTable.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "Expectations.h"
#include "TempDir.h"
#include "KernelTold.h"

using kostra::testing::TempDir;

namespace {

// A name line is the text between the bytes AE and AF; the end marker "NULL" is written the same
// way.
std::string Name(const std::string& text) { return "\xAE" + text + "\xAF\n"; }

// The values string must bring its own leading blank and hold eleven numbers, unless a malformed
// record is wanted.
std::string Tendon(const std::string& name, const char* values) { return Name(name) + values + "\n"; }

// One group "St 1570/1770" of two strands: modulus 195000, fp0.1k 1500,
// fpk 1770, areas 1.0 and 1.5 cm².
std::string OneGroup() {
    // The count line after the group name must match the tendon records that follow, here 2; the
    // loader reads that many before it expects another group or the end marker.
    return Name("St 1570/1770") + " 2\n" +
           Tendon("Litze 1", " 0.0 195000.0 1500.0 1770.0 1.0 0 0 0 0 0 0") +
           Tendon("Litze 2", " 0.0 195000.0 1500.0 1770.0 1.5 0 0 0 0 0 0") + Name("NULL");
}

std::vector<std::string> Messages() { return kerneltest::KernelTold(); }

class TendonTableTest : public ::testing::Test {
protected:
    // Messages outlive a single call, so leftovers of another test would otherwise show up in this
    // one's list.
    void SetUp() override { kerneltest::ForgetKernelTold(); }
    void TearDown() override { kerneltest::ForgetKernelTold(); }

    // The file name is the same on each call, so a second call within a test replaces the text.
    // The mode goes to Load and selects the rule for the permissible force.
    int LoadText(TendonTable& table, const std::string& text, int mode = 0) {
        table.SetFileName(m_dir.write("spann.dat", text).c_str());
        return table.Load(mode);
    }

    TempDir m_dir;
};

TEST_F(TendonTableTest, LoadsGroupsAndComputesPermissibleForce) {
    auto table = std::make_unique<TendonTable>();
    ASSERT_EQ(LoadText(*table, OneGroup()), 0);
    EXPECT_EQ(table->GroupCount(), 1);
    EXPECT_EQ(table->TendonCount(), 2);
    EXPECT_EQ(table->FirstTendon(0), 0);
    EXPECT_EQ(table->TendonsInGroup(0), 2);
    EXPECT_EQ(table->GroupName(0), "St 1570/1770");
    EXPECT_EQ(table->TendonName(1), "Litze 2");
    double v[TendonTable::kValues];
    // Value 0 is computed while loading: the file holds 0.0 there. The two limits are 1125 and
    // 973.5 N/mm², so the one from fpk governs.
    ASSERT_EQ(table->GetValues(0, v), 0);
    // min(0.75 * 1500, 0.55 * 1770) * 1.0 cm² = 973.5 N/mm² * 1e-4 m² = 0.09735 MN.
    EXPECT_NEAR(v[0], 0.09735, 1e-6);
    EXPECT_NEAR(v[1], 195000.0, 1e-3);

    // Rule of mode 1: min(0.85 * min(1600, 1500), 0.75 * 1770) = 1275 N/mm²,
    // with the modulus set to 195000 whatever the file holds.
    const std::string file = Name("G") + " 1\n" + Tendon("T", " 0.0 205000.0 1600.0 1770.0 1.0 0 0 0 0 0 0") +
                             Name("NULL");
    // Loading again into the same table replaces its contents, so index 0 is now tendon "T". The
    // other limit, 0.75 * 1770 = 1327.5, does not govern.
    ASSERT_EQ(LoadText(*table, file, 1), 0);
    ASSERT_EQ(table->GetValues(0, v), 0);
    EXPECT_NEAR(v[0], 0.1275, 1e-6);
    EXPECT_NEAR(v[1], 195000.0, 1e-3);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(TendonTableTest, SavedTableReadsBackWithEmptyGroupName) {
    auto table = std::make_unique<TendonTable>();
    // The six trailing values all differ, so a value lost or swapped on the way through the file
    // would show in the comparison below.
    const std::string file = Name(" ") + " 1\n" + Tendon("T", " 0.0 195000.0 1500.0 1770.0 1.4 1 2 3 4 5 6") +
                             Name("NULL");
    ASSERT_EQ(LoadText(*table, file), 0);
    EXPECT_EQ(table->GroupName(0), "");
    const std::string saved = m_dir.file("saved.dat");
    ASSERT_EQ(table->Save(saved.c_str()), 0);
    // The empty name goes out as one blank between the delimiters.
    EXPECT_EQ(kostra::testing::ReadFileBytes(saved).substr(0, 4), "\xAE \xAF\n");

    // A fresh table has only the saved file to draw on, so nothing can match merely because it
    // stayed in memory.
    auto copy = std::make_unique<TendonTable>();
    copy->SetFileName(saved.c_str());
    ASSERT_EQ(copy->Load(0), 0);
    EXPECT_EQ(copy->GroupName(0), "");
    EXPECT_EQ(copy->TendonName(0), "T");
    double a[TendonTable::kValues], b[TendonTable::kValues];
    table->GetValues(0, a);
    copy->GetValues(0, b);
    for (int i = 0; i < TendonTable::kValues; ++i) EXPECT_NEAR(a[i], b[i], 1e-4) << i;
}

// A file the format does not allow is refused as a whole: the loader stops
// at its end or at the table's bounds and keeps the table it had.
TEST_F(TendonTableTest, RefusesMalformedFiles) {
    // The groups are empty, so that only their number can be the reason for the refusal.
    std::string elevenGroups;
    for (int g = 0; g < 11; ++g) elevenGroups += Name("G") + " 0\n";
    // All 151 announced records are really there; the refusal therefore comes from the table's
    // bound and not from an early end of the file.
    std::string tooMany = Name("G") + " 151\n";
    for (int i = 0; i < 151; ++i) tooMany += Tendon("T", " 0 195000 1500 1770 1 0 0 0 0 0 0");
    struct Case {
        const char* what;
        std::string text;
    };
    // In the last case each number fits a float (limit about 3.4e38), but the computed force does
    // not: 0.55 * 3e38 * 3e38 * 1e-4 is about 5e72. The case before it fails on the number itself,
    // 1e39.
    const Case cases[] = {
        {"ends before the end marker", Name("G") + " 1\n" + Tendon("T", " 0 195000 1500 1770 1 0 0 0 0 0 0")},
        {"ends inside a tendon", Name("G") + " 2\n" + Tendon("T", " 0 195000 1500 1770 1 0 0 0 0 0 0") + Name("U") +
                                     " 0 195000"},
        {"empty file", ""},
        {"count is no number", Name("G") + " x\n" + Name("NULL")},
        {"negative count", Name("G") + " -1\n" + Name("NULL")},
        {"eleven groups", elevenGroups + Name("NULL")},
        {"151 tendons", tooMany + Name("NULL")},
        {"name without delimiters", "G\n 0\n" + Name("NULL")},
        // Only finite values enter the table ("%f" reads "inf" and "nan").
        {"infinite value", Name("G") + " 1\n" + Tendon("T", " 0 195000 inf 1770 1 0 0 0 0 0 0") + Name("NULL")},
        {"value not a number", Name("G") + " 1\n" + Tendon("T", " 0 nan 1500 1770 1 0 0 0 0 0 0") + Name("NULL")},
        {"value beyond a float", Name("G") + " 1\n" + Tendon("T", " 0 195000 1500 1770 1e39 0 0 0 0 0 0") + Name("NULL")},
        {"force beyond a float", Name("G") + " 1\n" + Tendon("T", " 0 195000 3e38 3e38 3e38 0 0 0 0 0 0") + Name("NULL")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kerneltest::ForgetKernelTold();
        auto table = std::make_unique<TendonTable>();
        // A good table is loaded first, so that the checks after the refused load can tell "kept"
        // from "emptied".
        ASSERT_EQ(LoadText(*table, OneGroup()), 0);
        EXPECT_EQ(LoadText(*table, c.text), -1);
        EXPECT_EQ(Messages(), std::vector<std::string>{"keine gültige Spannglieddatei"});
        EXPECT_EQ(table->GroupCount(), 1);
        EXPECT_EQ(table->TendonCount(), 2);
        EXPECT_EQ(table->TendonName(1), "Litze 2");
    }
}

TEST_F(TendonTableTest, ReportsFilesThatCannotBeOpenedAndEmptyNames) {
    auto table = std::make_unique<TendonTable>();
    EXPECT_EQ(table->SetFileName(""), -1);
    // Setting a name does not look for the file; a missing one is reported only by Load. The three
    // messages thus belong to the empty name, the Load and the Save, in this order.
    EXPECT_EQ(table->SetFileName(m_dir.file("missing.dat").c_str()), 0);
    EXPECT_EQ(table->Load(0), -1);
    EXPECT_EQ(table->Save(m_dir.file("no/such/folder/x.dat").c_str()), -1);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"keine gültige Spannglieddatei",
                                                    "Spannglieddatei kann nicht geöffnet werden",
                                                    "Spannglieddatei kann nicht geöffnet werden"}));
}

TEST_F(TendonTableTest, DesignValuesDivideTheStressButNotTheForce) {
    auto table = std::make_unique<TendonTable>();
    ASSERT_EQ(LoadText(*table, OneGroup()), 0);
    struct Case {
        int mode;
        double gamma;
    };
    // The mode here is an argument of the query, independent of the mode 0 used for loading. For
    // the strain, 1500 / 195000 gives 7.69 per mille, and 6.99 with gamma 1.1; the force stays
    // 0.225 MN in both.
    for (const Case c : {Case{0, 1.0}, Case{1, 1.1}}) {
        SCOPED_TRACE(c.mode);
        double area = 0, stress = 0, strain = 0, force = 0;
        ASSERT_EQ(table->GetDesignValues(c.mode, 1, &area, &stress, &strain, &force), 0);
        EXPECT_NEAR(area, 1.5e-4, 1e-12);
        EXPECT_NEAR(stress, 1500000.0 / c.gamma, 1e-6);           // kN/m²
        EXPECT_NEAR(strain, 1500.0 / c.gamma / 195000.0 * 1000.0, 1e-9);  // per mille
        EXPECT_NEAR(force, 1500.0 * 1.5e-4, 1e-12);                // MN, no gamma
    }
    // A pre-strain of 6 per mille: 195000 N/mm² * 1.5 cm² * 6e-3 = 0.1755 MN.
    double area = 0, force = 0;
    ASSERT_EQ(table->GetAreaAndForce(1, 6.0, &area, &force), 0);
    EXPECT_NEAR(area, 1.5e-4, 1e-12);
    EXPECT_NEAR(force, 0.1755, 1e-9);

    double v[TendonTable::kValues];
    // The indices tested are the first ones outside the table on either side.
    EXPECT_EQ(table->GetValues(-1, v), -1);
    EXPECT_EQ(table->GetValues(TendonTable::kMaxTendons, v), -1);
    // The first argument is the mode, so -1 is a bad mode with a valid tendon. One variable can
    // serve as all four outputs because only the return value matters.
    EXPECT_EQ(table->GetDesignValues(-1, 0, &area, &area, &area, &area), -1);
    // The empty table has no modulus: the strain is 0, not a division by zero.
    auto empty = std::make_unique<TendonTable>();
    // The strain starts at 1 so that the 0 expected below must have been written by the call.
    // Index 3 is accepted although nothing is loaded: it lies within the table's fixed size.
    double stress = 0, strain = 1;
    ASSERT_EQ(empty->GetDesignValues(0, 3, &area, &stress, &strain, &force), 0);
    EXPECT_EQ(strain, 0.0);
}

TEST_F(TendonTableTest, AddAndSetRewriteTheFile) {
    auto table = std::make_unique<TendonTable>();
    ASSERT_EQ(LoadText(*table, OneGroup()), 0);
    const float values[TendonTable::kValues] = {0, 195000, 1570, 1770, 0.93f, 0, 0, 0, 0, 0, 0};
    const int ok[TendonTable::kValues] = {};
    int refused[TendonTable::kValues] = {};
    // A nonzero flag marks the value at the same index as refused, here the area, and the whole
    // tendon is then not added.
    refused[4] = 1;
    EXPECT_EQ(table->AddTendon(refused, "X", values), -1);
    EXPECT_EQ(table->TendonCount(), 2);
    ASSERT_EQ(table->AddTendon(ok, "Litze 3", values), 0);
    EXPECT_EQ(table->TendonCount(), 3);
    EXPECT_EQ(table->TendonsInGroup(0), 3);
    EXPECT_EQ(table->SetTendon(0, values), 0);
    EXPECT_EQ(table->SetTendon(TendonTable::kMaxTendons, values), -1);

    auto copy = std::make_unique<TendonTable>();
    // Save is not called in this test; the copy finds the third tendon and the changed strength
    // 1570 only because AddTendon and SetTendon wrote the file themselves.
    copy->SetFileName(table->FileName().c_str());
    ASSERT_EQ(copy->Load(0), 0);
    EXPECT_EQ(copy->TendonCount(), 3);
    EXPECT_EQ(copy->TendonName(2), "Litze 3");
    double v[TendonTable::kValues];
    copy->GetValues(0, v);
    EXPECT_NEAR(v[2], 1570.0, 1e-3);
    // An empty table has no group to append to.
    auto empty = std::make_unique<TendonTable>();
    EXPECT_EQ(empty->AddTendon(ok, "Y", values), -1);
}

}  // namespace

// A save that fails (a full disk, played by a file-size limit in a child
// process) leaves the old file as it was.
TEST_F(TendonTableTest, AFailedSaveLeavesTheOldFile) {
    const std::string path = m_dir.write("spann.dat", OneGroup());
    // The size limit and the ignored signal apply to a whole process, so they are set in a child
    // and cannot disturb the other tests.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // The limit of 64 bytes is below the 133 bytes of the file, which the parent wrote before
        // the fork. Reading is not limited. With SIGXFSZ ignored, a write beyond the limit returns
        // an error instead of killing the child.
        const struct rlimit limit = {64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        auto table = std::make_unique<TendonTable>();
        table->SetFileName(path.c_str());
        // Exit code 2 means the load failed, 1 that the save did not report failure, 0 the
        // expected refusal. _exit skips the exit handlers and destructors the child inherited from
        // the test process.
        if (table->Load(0) != 0) ::_exit(2);
        ::_exit(table->Save(path.c_str()) == -1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit code, so WIFEXITED is asked first.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << WEXITSTATUS(status);
    EXPECT_EQ(kostra::testing::ReadFileBytes(path), OneGroup());
}
