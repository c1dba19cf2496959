#pragma once
// The four grids of the watertight-concrete system page: the requirement
// class with the water height, the member's parameters (slab rows 0 to 9,
// wall rows 10 to 17) with the derived nominal cover, permissible crack
// width and default crack width, the materials with cement, and the data
// of a yielding subsoil. Each writes into the data object's record.
#include <span>
#include <string>
#include <vector>

#include "grid/CQVIGridCtrl.h"
#include "grid/CSimpleGrid.h"
#include "lito/LitoRangeCells.h"
#include "litocalc/LitoRecord.h"

class CLitoData;
class CLitoSysDlg;

// The stiffness of a subsoil entry: the mean of the two numbers of its
// range ("400-1000" gives 700); 0 for an id outside the table.
double LitoSoilStiffness(int unterBodenId);

class CLitoSysAnfGrid : public CQVIGridCtrl {
    DECLARE_DYNCREATE(CLitoSysAnfGrid)
public:
    enum { kRowKlasse = 0, kRowWasser = 1 };
    void InitGrid() override;
    void ExchangeData(BOOL save);
    void OnComboSelChanged(int row, int column, int option) override;
    void OnCellChanged(int row, int col, int type) override;

    CLitoData* m_pData = nullptr;
    CLitoSysDlg* m_pPage = nullptr;
};

// Derives the permissible crack width (and with cover, the nominal cover)
// after a person's change, saying so when a wall's negative water height
// was replaced.
void LitoDeriveAfterChange(CLitoData& data, bool cover);

class CLitoSysGrid : public CQVIGridCtrl {
    DECLARE_DYNCREATE(CLitoSysGrid)
public:
    enum {
        kPlattenDicke = 0, kPlattenLaenge, kFestPunkt, kLagerung, kReibung, kSlabDurchmesser, kSlabCnom,
        kSlabDeckung, kSlabZulwk, kSlabWk,
        kWandDicke = 10, kWandLaenge, kWandHoehe, kWallDurchmesser, kWallCnom, kWallDeckung, kWallZulwk, kWallWk,
        kRows = 18
    };
    void InitGrid() override;
    void ExchangeData(BOOL save);
    void OnComboSelChanged(int row, int column, int option) override;
    void OnCellChanged(int row, int col, int type) override;

    CLitoData* m_pData = nullptr;
    CLitoSysDlg* m_pPage = nullptr;  // for the subsoil grid, which follows the bedding

private:
    // The page's cells into the record, the derived values anew, and shown.
    void SaveAndDerive();
    void LoadSlab();
    void LoadWall();
    void SaveSlab();
    void SaveWall();
    // The member's rows first to last shown, the others hidden: the page's
    // titles, and the numbers from the record with their rows' formats and
    // bounds, those saved from the page open, those only shown read-only.
    void ShowRows(int first, int last, std::span<const LitoNumberCell> saved, std::span<const LitoNumberCell> shown);
    void List(int row, const std::vector<std::string>& options, int index);
};

class CLitoSysMateGrid : public CSimpleGrid {
    DECLARE_DYNCREATE(CLitoSysMateGrid)
public:
    enum { kRowBeton = 0, kRowStahl, kRowEditor, kRowZement, kRowZementgehalt };
    void InitGrid() override;
    BOOL ExchangeData(BOOL save) override;
    void OnComboSelChanged(int row, int column, int option) override;
    void OnCellChanged(int row, int col, int type) override;
    void OnButtonClicked(int row, int column) override;

    // The code's concrete list with "BetonID" selected (beyond the list: 0),
    // raised to the minimum grade of the chosen exposure classes.
    void FillConcreteCombo();
    void FillSteelCombo();
    void FillCementCombo();

    CLitoData* m_pData = nullptr;
    CLitoSysDlg* m_pPage = nullptr;
    int m_nBeton = 0;
    int m_nStahl = 0;
    std::string m_strNorm = "DIN 1045-I";
    std::string m_strEditor = "Materialeditor";
    std::vector<std::string> m_Betone;
    std::vector<std::string> m_Staehle;
    std::vector<std::string> m_Zemente;

private:
    void UpdateNormName();
};

class CLitoSysNachGrid : public CQVIGridCtrl {
    DECLARE_DYNCREATE(CLitoSysNachGrid)
public:
    enum { kBreite = 0, kDeltaT, kBoden, kEs, kUnterBeton, kUnterBetonHoehe, kRows };
    void InitGrid() override;
    // Only ever loads (FALSE); a save does nothing: the cells write at once.
    void ExchangeData(BOOL save);
    void OnComboSelChanged(int row, int column, int option) override;
    void OnCellChanged(int row, int col, int type) override;

    CLitoData* m_pData = nullptr;
};
