#pragma once
// Dialog 522 "Wertübernahme": the whole set of values a position takes over
// from the exports of the other positions of the project. The engineer
// chooses a position, marks its values in a tree, may rename the variables
// in the grid below, and on OK the set replaces the imported values of the
// variable table.
#include <string>
#include <vector>

#include "dialogs/CImportValGrid.h"
#include "dialogs/ImportValueLists.h"
#include "win/CButton.h"
#include "win/CListCtrl.h"
#include "win/CTreeCtrl.h"
#include "win/CWnd.h"

class CBaseData;

class CDlgImportVal : public CDialog {
    DECLARE_DYNAMIC(CDlgImportVal)
public:
    static constexpr UINT IDD = 522;
    static constexpr int kListId = 11076;
    static constexpr int kTreeId = 11077;
    static constexpr int kGridId = 11079;
    static constexpr int kTakeOverId = 11080;   // green arrow down
    static constexpr int kGiveBackId = 11081;   // green arrow up
    static constexpr int kGiveBackAllId = 11082;  // red cross
    static constexpr UINT kArrowDownBitmap = 167;
    static constexpr UINT kArrowUpBitmap = 166;
    static constexpr UINT kCrossBitmap = 146;

    // Registers template 522 and the three button pictures on first use.
    explicit CDlgImportVal(CWnd* parent = nullptr);
    ~CDlgImportVal() override;

    // Save: the grid's values become the chosen values; load: the chosen
    // values go into the grid. Then the dialog's exchange, whose result it returns.
    virtual BOOL UpdateValues(BOOL save);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // The chosen values replace the table's imported values.
    void OnOK() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The values of the one selected position are shown again.
    void OnPositionChanged();
    // The values of the position file, those already chosen marked bold.
    void ShowValues(const std::string& file);
    // A folder item takes over (gives back) every item below it; a value
    // item that is not (is) marked is marked (unmarked) and its value added
    // to (removed from) the grid.
    void TakeOver(HTREEITEM item);
    void GiveBack(HTREEITEM item);
    bool IsMarked(HTREEITEM item) const;

    CButton takeOverButton, giveBackButton, giveBackAllButton;
    CTreeCtrl tree;
    CListCtrl list;
    CImportValGrid grid;
    PositionIndex positionIndex;
    ValueItems treeItems;
    std::string currentPosition;
    std::vector<CImportData::ImpVal> chosen;
    std::vector<CImportData::ImpVal> offered;
    CBaseData* data = nullptr;

private:
    void mark(HTREEITEM item, bool bold);
    CBitmap m_pictures[3];
};

// The pictures of the takeover buttons as bitmap resources of the process
// (registered once): 167 a green arrow down, 166 a green arrow up, 146 a red
// cross, each on a background of its own colour.
void RegisterTakeoverBitmaps();
