#pragma once
// The four grids of the watertight-concrete system page: the requirement
// class with the water height, the member's parameters (slab rows 0 to 9,
// wall rows 10 to 17) with the derived nominal cover, permissible crack
// width and default crack width, the materials with cement, and the data
// of a yielding subsoil. Each writes into the data object's record.
#include <string>
#include <vector>

#include "grid/CQVIGridCtrl.h"
#include "grid/CSimpleGrid.h"
#include "qvdom/qvdom.h"

class CLitoData;
class CLitoSysDlg;

// Friction coefficient of a bedding ("LagerungID" 0 to 6); -1 for "Eigene
// Angabe" (7) and any other id.
double LitoFrictionOfBedding(int lagerungId);
// Concrete position a requirement class demands (0 to 4), and the crack
// width it allows; classes outside the table demand 0 and allow 0.3.
int LitoMinConcreteOfClass(int anfKlasse);
double LitoCrackCapOfClass(int anfKlasse);
// The stiffness of a subsoil entry: the mean of the two numbers of its
// range ("400-1000" gives 700); 0 for an id outside the table.
double LitoSoilStiffness(int unterBodenId);
// Bar-diameter list of the system grid ("Bewehrung"/"Betonstahl"/"DIN 488").
std::vector<std::string> LitoBarNames();

// The values the system page derives from others, written into the record.
// The page derives them when the person changes what they follow (the bar,
// the exposure classes, the code, the requirement class, the water height,
// the member's size, the bedding); the reading of a position derives only
// those it does not hold, so that screen, file and report show one value and
// a stored value that differs from the rule is shown, not overwritten.
// The nominal cover c,nom of the exposure classes and the chosen bar (a bar
// outside the list counts as the fifth).
void LitoDeriveCover(CLitoData& data);
// The permissible crack width of the exposure classes, capped by the
// requirement class, the water pressure and the member; a chosen width of 0
// takes it. With replaceNegativeWater, a wall's negative water height becomes
// 1.0 m, and the answer is false (the caller says so).
bool LitoDeriveCrackWidth(CLitoData& data, bool replaceNegativeWater = true);
// What a position read does not hold of these values, derived as the page
// derives them (an attribute missing from "Rissdaten"); a position without a
// chosen crack width takes the permissible one, a stored one stays as stored.
void LitoDeriveWhatIsNotStored(CLitoData& data, QVDOMHANDLE rissdaten);
// The friction coefficient of a bedding of the table (not of "Eigene Angabe").
void LitoDeriveFriction(CLitoData& data);
// After the person chose what sets the permissible crack width (the
// requirement class, the member), the chosen width follows it down: a chosen
// width above the permissible one would fail the position's own check. A
// chosen width below it stays.
void LitoChosenCrackWidthFollows(CLitoData& data);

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
    void Number(int row, const char* label, const char* key, const CDouble& value, BOOL readOnly);
    void List(int row, const char* label, const std::vector<std::string>& options, int index);
    // "cnom" of the stored bar; a "DurchmesserID" outside the bar list becomes 4.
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
