/*
 * Drives the folder picker with queued answers instead of a user. A path is parsed into an item
 * list that serves as the root, then four browses in a row meet a real folder, an item with no
 * path, a scripted cancel and an empty queue. The callback reports into a Seen passed through
 * lParam, and the log checked at the end has one entry per browse, in call order.
 */
#include "win/FolderPicker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "TempDir.h"
#include "win/CWnd.h"

using kostra::testing::TempDir;

namespace {

struct Seen {
    std::vector<UINT> notifications;
    std::string selected;
    HWND dialog = nullptr;
};

int callback(HWND dialog, UINT message, LPARAM parameter, LPARAM data) {
    Seen& seen = *reinterpret_cast<Seen*>(data);
    seen.notifications.push_back(message);
    seen.dialog = dialog;
    if (message == BFFM_INITIALIZED) {
        SendMessage(dialog, BFFM_SETSTATUSTEXTA, 0, reinterpret_cast<LPARAM>("Bitte wählen"));
        SendMessage(dialog, BFFM_ENABLEOK, 0, 0);
    }
    // For this message the parameter is the item list of the new selection, so its path is
    // resolved here.
    if (message == BFFM_SELCHANGED)
        SHGetPathFromIDListA(reinterpret_cast<LPCITEMIDLIST>(parameter), seen.selected);
    return 0;
}

}  // namespace

TEST(FolderPicker, TakesScriptedChoicesAndCancelsUnscripted) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() + "/Projekte/Bau1");
    win::test::ResetFolderBrowser();

    LPITEMIDLIST root = nullptr;
    ASSERT_EQ(SHParseDisplayName((dir.path() + "\\PROJEKTE\\").c_str(), &root), S_OK);
    // Starts non-null so that the null check below proves the failed parse overwrote it.
    LPITEMIDLIST missing = reinterpret_cast<LPITEMIDLIST>(1);
    EXPECT_EQ(SHParseDisplayName((dir.path() + "\\nichtda").c_str(), &missing), E_FAIL);
    EXPECT_EQ(missing, nullptr);

    Seen seen;
    std::string display;
    BROWSEINFOA bi;
    bi.pidlRoot = root;
    bi.pszDisplayName = &display;
    bi.lpszTitle = "Projektordner";
    bi.ulFlags = BIF_RETURNONLYFSDIRS;
    bi.lpfn = callback;
    bi.lParam = reinterpret_cast<LPARAM>(&seen);

    // Spelled in lower case with backslashes; the path comes back with the case on disk and
    // forward slashes, ending in /Projekte/Bau1.
    win::test::ScriptFolderChoice(dir.path() + "\\projekte\\bau1");
    win::test::ScriptFolderChoice(std::string());  // an item outside the file system
    win::test::ScriptFolderChoice(std::nullopt);

    LPITEMIDLIST item = SHBrowseForFolderA(&bi);
    ASSERT_NE(item, nullptr);
    std::string path;
    EXPECT_TRUE(SHGetPathFromIDListA(item, path));
    EXPECT_EQ(path, dir.path() + "/Projekte/Bau1");
    EXPECT_EQ(display, "Bau1");
    EXPECT_EQ(seen.notifications, (std::vector<UINT>{BFFM_INITIALIZED, BFFM_SELCHANGED}));
    EXPECT_EQ(seen.selected, path);
    EXPECT_FALSE(IsWindow(seen.dialog));  // the dialog is gone once the picker returns
    ILFree(item);

    item = SHBrowseForFolderA(&bi);
    ASSERT_NE(item, nullptr);
    // path still holds the first folder here, so finding it empty shows that the failed lookup
    // clears it.
    EXPECT_FALSE(SHGetPathFromIDListA(item, path));
    EXPECT_EQ(path, "");
    ILFree(item);

    EXPECT_EQ(SHBrowseForFolderA(&bi), nullptr);  // scripted cancel
    EXPECT_EQ(SHBrowseForFolderA(&bi), nullptr);  // nothing scripted

    const auto& log = win::test::FolderBrowseLog();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].root, dir.path() + "/Projekte/");
    EXPECT_EQ(log[0].title, "Projektordner");
    EXPECT_EQ(log[0].flags, BIF_RETURNONLYFSDIRS);
    ASSERT_EQ(log[0].messages.size(), 2u);
    EXPECT_EQ(log[0].messages[0].message, BFFM_SETSTATUSTEXTA);
    EXPECT_EQ(log[0].messages[0].text, "Bitte wählen");
    EXPECT_EQ(log[0].messages[1].message, BFFM_ENABLEOK);
    EXPECT_EQ(log[0].messages[1].lParam, 0);
    EXPECT_EQ(log[1].choice, std::optional<std::string>(""));
    // Both cancels returned null and have no choice; only this flag tells them apart.
    EXPECT_TRUE(log[2].scripted);
    EXPECT_EQ(log[2].choice, std::nullopt);
    EXPECT_FALSE(log[3].scripted);
    EXPECT_EQ(log[3].choice, std::nullopt);
    // Freed last because all four browses use it through bi.pidlRoot.
    ILFree(root);
}

