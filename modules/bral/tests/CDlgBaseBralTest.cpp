// The corbel module's page and grid bases: the stairs module's bases over
// the corbel data.
#include "bral/CDlgBaseBral.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CTestPage : public CDlgBaseBral {};

// A grid that notes how its page set it up.
class CRecordingGrid : public CQVIGridCtrlBral {
public:
    void InitGrid() override { calls.push_back(m_pData ? "InitGrid with data" : "InitGrid"); }
    void ExchangeData(BOOL save) override { calls.push_back(save ? "ExchangeData TRUE" : "ExchangeData FALSE"); }
    std::vector<std::string> calls;
};

// Stands for the data object of another module.
class COtherData : public CBaseData {
public:
    bool CheckInput(std::vector<std::string>&, int) override { return true; }
};

}  // namespace

TEST(CDlgBaseBral, PagesAndGridsGetTheCorbelData) {
    CBralData data;
    CTestPage page;
    CDlgBase& base = page;
    base.AttachData(&data);
    EXPECT_EQ(page.m_pData, &data);
    COtherData other;
    base.AttachData(&other);  // not corbel data: the page has none
    EXPECT_EQ(page.m_pData, nullptr);

    CRecordingGrid grid;
    page.AttachGrid(&grid, &data);
    EXPECT_EQ(grid.m_pData, &data);
    EXPECT_EQ(grid.calls, (std::vector<std::string>{"InitGrid with data", "ExchangeData FALSE"}));
    EXPECT_STREQ(static_cast<CQVIGridCtrlBral&>(grid).GetCellToolTip(0, 0), "");
    EXPECT_TRUE(grid.IsKindOf(RUNTIME_CLASS(CQVIGridCtrlBral)));
    EXPECT_TRUE(page.IsKindOf(RUNTIME_CLASS(CDlgBaseBral)));
    EXPECT_TRUE(page.IsKindOf(RUNTIME_CLASS(CDlgBase)));
}
