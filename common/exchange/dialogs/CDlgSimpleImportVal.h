#pragma once
// Dialog 536 "Wertübernahme": picks one value that another position of the
// project exports. The caller reads the picked value (its variable name is
// the one to use) and puts it into the variable table with AddValueTo. The
// dialog opens again on the position and the value picked last.
#include <string>
#include <vector>

#include "dialogs/ImportValueLists.h"
#include "win/CListCtrl.h"
#include "win/CTreeCtrl.h"
#include "win/CWnd.h"

class CBaseData;

class CDlgSimpleImportVal : public CDialog {
    DECLARE_DYNAMIC(CDlgSimpleImportVal)
public:
    static constexpr UINT IDD = 536;
    static constexpr int kListId = 11076;
    static constexpr int kTreeId = 11077;

    // Registers template 536 on first use.
    explicit CDlgSimpleImportVal(CWnd* parent = nullptr);
    ~CDlgSimpleImportVal() override;

    // Puts the picked value into the data object's variable table, then
    // refreshes the data object's variables.
    void AddValueTo(CBaseData& data);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Closes only on a value: without a selected value item it stays open.
    void OnOK() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The position and the tree path picked last, shared by every dialog of
    // the process.
    static std::string& LastPosition();
    static std::string& LastTreePath();

    CImportData::ImpVal picked;
    CTreeCtrl tree;
    CListCtrl list;
    PositionIndex positionIndex;
    ValueItems treeItems;
    std::string currentPosition;
    std::string pickedPath;
    std::vector<CImportData::ImpVal> offered;

private:
    void showValues(const std::string& file);
};
