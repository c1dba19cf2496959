#pragma once
// A property list: a typed grid of entries, each a title and one value bound
// to a program variable, running down the grid (title and value columns) or
// across it (title and value rows). Values travel between cells and
// variables in one call, the grid's counterpart of dialog data exchange.
#include <memory>
#include <string>
#include <vector>

#include "grid/CQVIGridCtrl.h"

class CSimpleGrid : public CQVIGridCtrl {
    DECLARE_DYNCREATE(CSimpleGrid)
public:
    CSimpleGrid() = default;
    ~CSimpleGrid() override = default;

    // Each returns the new entry's index. The variables belong to the caller
    // and must outlive the grid's use of them; option lists are copied.
    int AddTextEntry(const std::string& title, std::string* var);
    int AddIntEntry(const std::string& title, int* var);
    int AddDoubleEntry(const std::string& title, double* var, const char* print, double factor);
    int AddCheckEntry(const std::string& title, int* var);
    int AddComboEntry(const std::string& title, std::string* var, const std::vector<std::string>& options);
    int AddDropListEntry(const std::string& title, int* var, const std::vector<std::string>& options);
    int AddButtonEntry(const std::string& title, std::string* caption);
    int AddCDoubleEntry(const std::string& title, CDouble* var, const char* print);
    int AddHeaderEntry(const std::string& title);
    void RemoveAllEntries();
    int GetEntryCount() const { return static_cast<int>(m_titles.size()); }
    // Title, variable and (second form) print format of an entry; the type
    // stays; an index beyond the last entry is ignored.
    void SetEntry(int i, const std::string& title, void* var);
    void SetEntry(int i, const std::string& title, void* var, const char* print);
    // Entries as rows: title (i, 0), value (i, 1); as columns: (0, i), (1, i).
    void GetEntryCells(int i, int& titleRow, int& titleCol, int& valueRow, int& valueCol) const;
    void SetHorizontal(int horizontal) { m_horizontal = horizontal; }
    void SetHeaderTitle(const std::string& title) { m_headerTitle = title; }

    // Builds the grid from the entries.
    void InitGrid() override;
    // bSave TRUE: cells into variables; FALSE: variables into cells. TRUE.
    virtual BOOL ExchangeData(BOOL bSave);

protected:
    int AddEntry(const std::string& title, void* var, int type, const char* print, double factor,
                 const std::vector<std::string>* options);

    std::vector<std::string> m_titles;
    std::vector<void*> m_vars;
    std::vector<int> m_types;
    std::vector<std::string> m_printFormats;
    std::vector<double> m_factors;
    std::vector<std::unique_ptr<std::vector<std::string>>> m_options;
    int m_horizontal = 0;
    std::string m_headerTitle;
};
