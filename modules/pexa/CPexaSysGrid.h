#pragma once
// The grids of the system page of the punching-shear dialog: the slab and
// column dimensions with the existing reinforcement (rows by column case),
// the column-head strengthening, the slab openings near the column and the
// two materials. Each writes into the record of its data object.
#include <string>
#include <vector>

#include "grid/CQVIGridCtrl.h"
#include "helpers/DesignCodes.h"

class CPexaData;

// Labels in column 0, values in column 1; the rows follow the column case.
class CPexaSysGrid : public CQVIGridCtrl {
public:
    CPexaSysGrid();
    ~CPexaSysGrid() override;
    void InitGrid() override;
    // The title and the column widths only.
    void InitTitle();
    // The rows of a column case with the record's values; `Lage` held to the case's choices.
    void InitCaseRows(int fall);
    // The value cells of a column case back into the record.
    void ReadCaseRows(int fall);
    // TRUE: the rows of the record's case into the record; FALSE: the rows built.
    void Exchange(BOOL save);
    void OnCellChanged(int row, int col, int type) override;
    void OnComboSelChanged(int row, int col, int option) override;
    void InitRow(int row) override;

    CPexaData* m_pData = nullptr;  // not owned
};

// Column-head strengthening: "Verstärkung", "gevoutet" and three lengths;
// only the inner cases 0 and 4 take input.
class CPexaSysGridKopf : public CQVIGridCtrl {
public:
    enum Row { kRowVerstaerkung = 0, kRowVoute, kRowHoehe, kRowBreite, kRowDicke };
    CPexaSysGridKopf();
    ~CPexaSysGridKopf() override;
    void InitGrid() override;
    void InitTitle();
    // The layout of a column case with the record's values.
    void InitCase(int fall);
    void Exchange(BOOL save);
    void OnCellChanged(int row, int col, int type) override;
    void OnCheckChanged(int row, int col) override;

    CPexaData* m_pData = nullptr;  // not owned

private:
    void ToRecord(int fall);
};

// Openings: a header row, one row per opening and a free row below five.
// The Y distance is shown with the other sign than it is stored.
class CPexaSysGridLoch : public CQVIGridCtrl {
public:
    enum Column { kColNr = 0, kColTyp, kColBreite, kColHoehe, kColX, kColY, kColumns };
    static constexpr int kMenuDelete = 1;  // "Aussparung löschen"
    CPexaSysGridLoch();
    ~CPexaSysGridLoch() override;
    void InitGrid() override;
    void InitTitle();
    void InitMenu();
    // TRUE: nothing to read (changes are written at once); FALSE: the rows built.
    void Exchange(BOOL save);
    void InitRow(int row) override;
    void OnCellChanged(int row, int col, int type) override;
    void OnComboSelChanged(int row, int col, int option) override;
    void OnMenuCommand(int row, int col, int id) override;

    CPexaData* m_pData = nullptr;  // not owned

private:
    void Rebuild();
};

// Materials: concrete and reinforcing steel from the material database by
// design code, and the button that opens the material editor.
class CPexaSysGridMate : public CQVIGridCtrl {
public:
    enum Row { kRowBeton = 0, kRowStahl, kRowEditor };
    CPexaSysGridMate();
    ~CPexaSysGridMate() override;
    void InitGrid() override;
    void InitTitle();
    void Exchange(BOOL save);
    void OnButtonClicked(int row, int col) override;
    // The code text of the material database for a design code; empty for none.
    static std::string NormText(DesignCode norm);

    CPexaData* m_pData = nullptr;  // not owned

private:
    void FillLists();
};
