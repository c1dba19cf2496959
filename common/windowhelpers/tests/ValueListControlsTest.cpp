/*
 * Fills a combo box from a value list and checks that the list's texts replace the old content in
 * the order they were added.
 */
#include "helpers/CValueList.h"

#include <gtest/gtest.h>

#include "win/CComboBox.h"
#include "win/Input.h"

namespace {

CValueList Materials() {
    CValueList list;
    list.Add(10, 2.5, "C20/25");
    list.Add(20, 3.0, "C25/30");
    list.Add(30, 3.5, "C30/37");
    return list;
}

}  // namespace

TEST(CValueList, FillsAComboBox) {
    win::test::Reset();
    CWnd host;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 300, 300), "Host", WS_VISIBLE));
    CComboBox box;
    ASSERT_TRUE(box.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 0, 100, 200), &host, 1));
    box.AddString("alt");
    // The 1 is an index, not one of the ids 10 to 30: it selects the second entry. The old "alt"
    // must go, or the count would be 4.
    Materials().FillComboBox(&box, 1);
    EXPECT_EQ(box.GetCount(), 3);
    EXPECT_EQ(box.GetLBText(2), "C30/37");
    EXPECT_EQ(box.GetCurSel(), 1);
    // A null box is accepted and ignored.
    Materials().FillComboBox(nullptr, 1);
    win::test::Reset();
}
