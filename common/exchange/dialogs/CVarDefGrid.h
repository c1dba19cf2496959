#pragma once
// The variable grid of the variable-definition page: one row per row of the
// position's variable table, the kind chosen in column 0, the other columns
// changing their meaning with the kind, an empty last row for a new row, and
// a context menu for the row commands, formats, font sizes and decimals.
// Every accepted change goes into the table at once; the table is then
// recalculated and the position's variables and sketches refreshed.
#include <string>

#include "grid/CQVIGridCtrl.h"

class CBaseData;

class CVarDefGrid : public CQVIGridCtrl {
    DECLARE_DYNAMIC(CVarDefGrid)
public:
    static constexpr int kColumns = 6;
    // Row commands of the context menu; a font size is its size + kSizeBase,
    // a number of decimals its count + kDigitsBase.
    static constexpr int kDeleteRow = 1;
    static constexpr int kCopyRow = 2;
    static constexpr int kMoveUp = 3;
    static constexpr int kMoveDown = 4;
    static constexpr int kMoveToTop = 5;
    static constexpr int kMoveToEnd = 6;
    static constexpr int kFirstFormat = 7;   // bold; then italic, underlined, centred, right, justified
    static constexpr int kLastFormat = 12;
    static constexpr int kStandardSize = 13;
    static constexpr int kSizeBase = 13;
    static constexpr int kDigitsBase = 50;
    // Where the sketch program is named: a string value below the current
    // user's product key holding the program's full path.
    static constexpr const char* kSketchProgramKey = "software\\QVI\\Kostra2005";
    static constexpr const char* kSketchProgramValue = "skizzenProgramm";
    // The file the sketch program leaves in its working folder.
    static constexpr const char* kSketchFile = "xxxx.emf";

    CVarDefGrid();
    ~CVarDefGrid() override;

    void OnComboSelChanged(int row, int column, int index) override;
    void OnButtonClicked(int row, int column) override;
    void OnCellSelected(int row, int column) override;
    // 1 row, 6 columns, the header row; then the header and the empty row.
    void InitGrid() override;
    void OnCellChanged(int row, int col, int type) override;
    void InitRow(int row) override;
    void OnMenuCommand(int row, int col, int id) override;

    // Save (TRUE): the rows into the table, which is then recalculated.
    // Load (FALSE): one row per slot of the table and the empty row; a slot
    // without an entry shows as an empty row and is written back as one.
    virtual void ExchangeData(BOOL save);
    // After an accepted change: the rows into the table, the fresh values
    // into the grid, the position's variables and sketches refreshed.
    virtual void RefreshValues();

    // The cells of a row for the kind chosen in its column 0.
    void SetupRow(int row);
    // The header titles for the kind of the table's entry (-1: none).
    void SetTitles(int entry);
    // The context menu for the rows as they are.
    void BuildMenu();

    // The kind names of column 0 and the unit list, as the grid shows them.
    static std::string KindName(int kind);
    static const std::vector<std::string>& Units();

    CBaseData* data = nullptr;

private:
    // The kind chosen in column 0 of a row; -1 for none.
    int kindOf(int row);
    void choosePicture(int row);
    void makeSketch(int row);
    void chooseImportedValues();
};
