#pragma once
// The database import of the editor page: every material of the material
// databases and every profile of the profile tables in one tree; the values
// of the chosen entry in a grid where the user activates the ones to insert
// as formula lines. Which values were active is remembered per norm of a
// material and per profile series, in the document.
#include <string>
#include <vector>

#include "calcdoc/CuVEXSubData.h"
#include "grid/CQVIGridCtrl.h"
#include "win/CDialog.h"
#include "win/CTreeCtrl.h"

class CuVEXMatGrid : public CQVIGridCtrl {
public:
    class CImportItem {
    public:
        int active = 0;
        std::string name;
        std::string symbol;
        std::string value;
        std::string unit;
    };

    void InitGrid() override;
    void InitRow(int row) override;
    // FALSE: the items into the rows; TRUE: the checks into the items.
    void ExchangeItems(BOOL bSave);

    std::vector<CImportItem> items;
};

class CuVEXMatDlg : public CDialog {
    DECLARE_DYNAMIC(CuVEXMatDlg)
public:
    static constexpr UINT IDD = 11512;
    static constexpr UINT kTree = 11561;
    static constexpr UINT kGrid = 11562;
    // Values from this index on are never remembered (a mask has 32 bits).
    static constexpr int kRememberedValues = 32;

    explicit CuVEXMatDlg(CWnd* parent = nullptr);
    ~CuVEXMatDlg() override;
    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnOK() override;
    void OnCancel() override;
    virtual void ExchangeData(BOOL bSave);

    // Shows the values of the selected tree entry.
    void ShowSelectedValues();

    CTreeCtrl tree;
    CuVEXMatGrid grid;
    std::string title;
    CuVEXSubData* data = nullptr;
    HTREEITEM selectedItem = nullptr;

private:
    void FillTree();
    void FreeItemData();
    std::vector<std::string*> m_itemTexts;
};

void RegisterMatDialogResources();
