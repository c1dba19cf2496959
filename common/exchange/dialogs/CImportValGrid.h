#pragma once
// The grid of dialog 522 that holds the values taken over: one row per value
// with its path, its variable name (the one cell the engineer may change)
// and its value with unit; "Wert löschen" in its context menu gives a value
// back.
#include <vector>

#include "exchange/CImportData.h"
#include "grid/CQVIGridCtrl.h"

class CDlgImportVal;

class CImportValGrid : public CQVIGridCtrl {
    DECLARE_DYNAMIC(CImportValGrid)
public:
    static constexpr int kRemoveValue = 1;  // "Wert löschen"

    ~CImportValGrid() override;

    void InitGrid() override;
    void InitRow(int row) override;
    void OnMenuCommand(int row, int col, int id) override;
    // Save: the names of column 1 into the values. Load: one row per value
    // and the context menu.
    virtual void ExchangeData(BOOL save);

    // A value of the same path (case regarded) is overwritten without
    // filling the grid again; any other is appended and the grid filled.
    void Add(const CImportData::ImpVal& value);
    // Removes every value of the path (case regarded) and fills the grid.
    void Remove(const CImportData::ImpVal& value);
    // The edited names first, then copies of the values in order.
    void GetValues(std::vector<CImportData::ImpVal>& out);
    // Removes every value and fills the grid.
    void RemoveAll();

    const std::vector<CImportData::ImpVal>& Values() const { return m_values; }

    CDlgImportVal* owner = nullptr;

private:
    std::vector<CImportData::ImpVal> m_values;
};
