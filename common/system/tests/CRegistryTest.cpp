/*
 * Runs CRegistry against settings kept in a temporary folder that KOSTRA_SETTINGS names, with a
 * reload of the registry before and after a fixture test. The tests follow the order the class
 * works in: Connect picks a root key, Create or Open selects a key below it, and values are then
 * written and read on that key. A refused call returns false and leaves its reason in
 * GetErrorCode. The exception test needs neither the store nor the fixture.
 */
#include "system/CRegistry.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "ScopedEnv.h"
#include "TempDir.h"

using kostra::testing::TempDir;

namespace {

class CRegistryTest : public ::testing::Test {
protected:
    // By now the members are built, so this reload happens with KOSTRA_SETTINGS already naming the
    // new folder.
    void SetUp() override { registry::test::Reload(); }
    // GoogleTest calls this before it destroys the fixture, so the folder and the setting still
    // exist during the reload.
    void TearDown() override { registry::test::Reload(); }
    // Must stay declared before m_settings, whose initialiser reads the path of this folder;
    // members are built in the order of declaration.
    TempDir m_dir;
    kostra::testing::ScopedEnv m_settings{"KOSTRA_SETTINGS", m_dir.path()};
};

}  // namespace

TEST_F(CRegistryTest, ConnectRefusesRemoteNamesForTheUserKeys) {
    CRegistry reg;
    // The refused connect leaves both names empty, so the object does not look half connected.
    EXPECT_FALSE(reg.Connect(HKEY_CURRENT_USER, "elsewhere"));
    EXPECT_EQ(reg.GetErrorCode(), ERROR_INVALID_HANDLE);
    EXPECT_EQ(reg.GetRootKeyName(), "");
    EXPECT_EQ(reg.GetMachineName(), "");
    ASSERT_TRUE(reg.Connect(HKEY_CURRENT_USER));
    EXPECT_EQ(reg.GetRootKeyName(), "HKEY_CURRENT_USER");
    // A connect without a machine name reports the local computer's name.
    EXPECT_EQ(reg.GetMachineName(), GetLocalComputerName());
    EXPECT_TRUE(reg.Close());
    EXPECT_EQ(reg.GetErrorCode(), 0);
    EXPECT_EQ(reg.GetRootKeyName(), "");
    // Closing an object that was never connected counts as success.
    CRegistry never;
    EXPECT_TRUE(never.Close());
}

TEST_F(CRegistryTest, StatisticsComeFromOpenNotFromCreate) {
    {
        // This block writes through one object and ends its life, so the counts below are read by
        // a fresh one.
        CRegistry reg;
        ASSERT_TRUE(reg.Connect(HKEY_CURRENT_USER));
        ASSERT_TRUE(reg.Create("software\\QVI\\Kostra2005"));
        ASSERT_TRUE(reg.SetStringValue("a", "x"));
        ASSERT_TRUE(reg.SetDWordValue("b", 7));
        ASSERT_TRUE(reg.Create("software\\QVI\\Kostra2005\\sub"));
        EXPECT_EQ(reg.GetValueCount(), 0u);  // create refreshes nothing
    }
    CRegistry reg;
    ASSERT_TRUE(reg.Connect(HKEY_CURRENT_USER));
    ASSERT_TRUE(reg.Open("software\\QVI\\Kostra2005"));
    EXPECT_EQ(reg.GetKeyName(), "software\\QVI\\Kostra2005");
    // One subkey, "sub", and two values, "a" and "b", as written in the block above.
    EXPECT_EQ(reg.GetSubKeyCount(), 1u);
    EXPECT_EQ(reg.GetValueCount(), 2u);
    EXPECT_EQ(reg.GetStringDefault("a", "-"), "x");
    EXPECT_EQ(reg.GetStringDefault("missing", "-"), "-");
    DWORD b = 0;
    EXPECT_TRUE(reg.GetValue("b", b));
    EXPECT_EQ(b, 7u);
    // A null value name is refused with an error code, unlike the missing name above, which
    // quietly gives the default.
    EXPECT_FALSE(reg.GetValue(nullptr, b));
    EXPECT_EQ(reg.GetErrorCode(), ERROR_INVALID_PARAMETER);
}

TEST_F(CRegistryTest, MultiStringsEndWithTwoZeros) {
    CRegistry reg;
    ASSERT_TRUE(reg.Connect(HKEY_CURRENT_USER));
    ASSERT_TRUE(reg.Create("software\\QVI"));
    ASSERT_TRUE(reg.SetMultiStringValue("list", {"x", "yz"}));
    ASSERT_TRUE(reg.Open("software\\QVI"));
    std::vector<BYTE> raw;
    ASSERT_TRUE(reg.GetBinaryValue("list", raw));
    // Six bytes: "x" and its zero, "yz" and its zero, then one more zero that ends the list.
    EXPECT_EQ(raw, (std::vector<BYTE>{'x', 0, 'y', 'z', 0, 0}));
    std::vector<std::string> back;
    ASSERT_TRUE(reg.GetValue("list", back));
    // Reading back splits at the zeros, and the one that ends the list adds no empty string.
    EXPECT_EQ(back, (std::vector<std::string>{"x", "yz"}));
}

TEST_F(CRegistryTest, TypedValuesAreBinaryAndShortOnesGiveTheDefault) {
    CRegistry reg;
    ASSERT_TRUE(reg.Connect(HKEY_CURRENT_USER));
    ASSERT_TRUE(reg.Create("software\\QVI"));
    ASSERT_TRUE(reg.SetTypedValue("i", 1234));
    ASSERT_TRUE(reg.SetTypedValue("d", 2.5));
    WINDOWPLACEMENT wp;
    wp.rcNormalPosition = RECT{10, 20, 300, 400};
    ASSERT_TRUE(reg.SetTypedValue("wp", wp));
    ASSERT_TRUE(reg.SetBytes("short", "ab", 2));
    ASSERT_TRUE(reg.Open("software\\QVI"));
    // size goes in as the capacity of buf, 64 bytes, and comes back as the length of the stored
    // value, 4 for the int.
    DWORD type = 0, size = 64;
    BYTE buf[64];
    ASSERT_TRUE(reg.QueryValue("i", type, buf, size));
    EXPECT_EQ(type, REG_BINARY);
    EXPECT_EQ(size, 4u);
    DWORD asDword = 0;
    EXPECT_TRUE(reg.GetDWordValue("i", asDword));  // the type is not checked
    EXPECT_EQ(asDword, 1234u);
    // The default passed in also settles the type that is read: an int here, a double and a
    // WINDOWPLACEMENT below.
    EXPECT_EQ(reg.GetTypedValue("i", 0), 1234);
    EXPECT_EQ(reg.GetTypedValue("d", 0.0), 2.5);
    EXPECT_EQ(reg.GetTypedValue("wp", WINDOWPLACEMENT{}).rcNormalPosition.right, 300);
    // "short" holds two bytes where an int needs four, so the default 99 comes back rather than a
    // partly filled number.
    EXPECT_EQ(reg.GetTypedValue("short", 99), 99);
    EXPECT_EQ(reg.GetTypedValue("missing", 5.0), 5.0);
    char two[2];
    EXPECT_TRUE(reg.GetBytes("short", two, 2));
    // Asking for three bytes of a two-byte value fails; the length asked for may not exceed what
    // is stored.
    EXPECT_FALSE(reg.GetBytes("short", two, 3));
}

// A name holding a path is taken from the root key, and the object moves to the parent of the
// deleted key. A plain name is looked up below the open key.
TEST_F(CRegistryTest, DeleteKeyWithPathStaysOnTheParent) {
    CRegistry reg;
    ASSERT_TRUE(reg.Connect(HKEY_CURRENT_USER));
    ASSERT_TRUE(reg.Create("software\\QVI\\a\\b"));
    ASSERT_TRUE(reg.Create("software\\QVI\\c"));
    ASSERT_TRUE(reg.Open("software\\QVI"));
    EXPECT_TRUE(reg.DeleteKey("c"));  // plain name: below the open key
    EXPECT_TRUE(reg.DeleteKey("software\\QVI\\a\\b"));
    EXPECT_EQ(reg.GetKeyName(), "software\\QVI\\a");
    // The counts are a snapshot, so they are refreshed after the move; "a" held nothing but "b"
    // and is now empty.
    ASSERT_TRUE(reg.QueryInfo());
    EXPECT_EQ(reg.GetSubKeyCount(), 0u);
    const std::string saved = reg.GetKeyName();
    // The parent "software\none" does not exist, so the delete fails and the object stays on the
    // key it had open.
    EXPECT_FALSE(reg.DeleteKey("software\\none\\x"));
    EXPECT_EQ(reg.GetKeyName(), saved);
}

TEST(CRegistryException, CopiesItsMessageIntoTheBuffer) {
    char buf[8] = "zzzzzzz";
    EXPECT_TRUE(CRegistryException().GetErrorMessage(buf, sizeof buf));
    // Eight bytes hold seven characters of the message and the closing zero; the rest is cut off
    // and the call still succeeds.
    EXPECT_STREQ(buf, "Registr");
    char untouched[4] = "abc";
    // An empty message gives false and leaves the buffer as it was.
    EXPECT_FALSE(CRegistryException("").GetErrorMessage(untouched, sizeof untouched));
    EXPECT_STREQ(untouched, "abc");
}

// Saves one key to a file, puts that file in place of another key, then waits for a change made by
// a second thread.
TEST_F(CRegistryTest, ReplaceKeyAndNotifyChangeWorkOnTheOpenKey) {
    CRegistry reg;
    ASSERT_TRUE(reg.Connect(HKEY_CURRENT_USER));
    ASSERT_TRUE(reg.Create("software\\QVI\\Vorlage"));
    ASSERT_TRUE(reg.SetStringValue("v", "neu"));
    const std::string neu = m_dir.file("neu.hive"), alt = m_dir.file("alt.hive");
    ASSERT_TRUE(reg.SaveKey(neu.c_str(), nullptr));
    ASSERT_TRUE(reg.Create("software\\QVI\\Brenmolt"));
    ASSERT_TRUE(reg.SetStringValue("v", "alt"));
    // ReplaceKey takes its name relative to the open key, so the parent of "Brenmolt" has to be
    // open.
    ASSERT_TRUE(reg.Open("software\\QVI"));
    EXPECT_FALSE(reg.ReplaceKey("Brenmolt", nullptr, alt.c_str()));
    EXPECT_EQ(reg.GetErrorCode(), 87);
    // The content saved from "Vorlage" takes the place of "Brenmolt", so "v" turns from "alt" to
    // "neu"; the third argument names the file for the old content.
    ASSERT_TRUE(reg.ReplaceKey("Brenmolt", neu.c_str(), alt.c_str()));
    ASSERT_TRUE(reg.Open("software\\QVI\\Brenmolt"));
    EXPECT_EQ(reg.GetStringDefault("v", "-"), "neu");
    EXPECT_FALSE(reg.ReplaceKey("", neu.c_str(), alt.c_str()));  // the old file is there already
    EXPECT_EQ(reg.GetErrorCode(), 183);

    // A waiting call returns once another thread changes the key.
    std::thread aendern([] {
        while (registry::test::WaitingCalls() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The loop above holds this write back until a call is waiting. A change made earlier
        // could be missed, and the wait would then have nothing to end it.
        CRegistry andere;
        andere.Connect(HKEY_CURRENT_USER);
        andere.Open("software\\QVI\\Brenmolt");
        andere.SetDWordValue("n", 1);
    });
    // EXPECT rather than ASSERT, so that a failure still reaches the join; destroying a thread
    // that was not joined ends the whole program.
    EXPECT_TRUE(reg.NotifyChange(nullptr, REG_NOTIFY_CHANGE_LAST_SET, false, false));
    aendern.join();
    // No event objects here: an asynchronous request is refused.
    EXPECT_FALSE(reg.NotifyChange(nullptr, REG_NOTIFY_CHANGE_LAST_SET, false, true));
    EXPECT_EQ(reg.GetErrorCode(), ERROR_CALL_NOT_IMPLEMENTED);
}
