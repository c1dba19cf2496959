/*
 * Checks that FillComboBox and FillListBox send one add-string message per name, in the order of
 * the list and of the kind that suits the control.
 */
#include "screen/FillControls.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "win/CWnd.h"

namespace {

class CRecordingWnd : public CWnd {
public:
    std::vector<std::pair<UINT, std::string>> received;

protected:
    // Records both kinds of message in either window, so a combo box filled with list box messages
    // would fail the comparison. The text is copied at once and does not depend on the sender's
    // pointer later.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == CB_ADDSTRING || message == LB_ADDSTRING)
            received.emplace_back(message, reinterpret_cast<const char*>(lParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

}  // namespace

TEST(FillControls, FillsControlsInListOrder) {
    CRecordingWnd combo, list;
    ASSERT_TRUE(combo.CreateWnd(nullptr, 1, CRect(), "", 0));
    ASSERT_TRUE(list.CreateWnd(nullptr, 2, CRect(), "", 0));
    // Deliberately not in alphabetical order, so that sorting on the way would show.
    const std::vector<std::string> names{"Pos 2.qvx", "Pos 1.qvx"};
    FillComboBox(&combo, names);
    FillListBox(&list, names);
    using Sent = std::vector<std::pair<UINT, std::string>>;
    EXPECT_EQ(combo.received, (Sent{{CB_ADDSTRING, "Pos 2.qvx"}, {CB_ADDSTRING, "Pos 1.qvx"}}));
    EXPECT_EQ(list.received, (Sent{{LB_ADDSTRING, "Pos 2.qvx"}, {LB_ADDSTRING, "Pos 1.qvx"}}));
}
