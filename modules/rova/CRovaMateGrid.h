#pragma once
// The material grid of the system page (grid control 22032): concrete,
// bending steel and shear steel from the material databases of the
// position's design code, stored as list positions ("BetonID",
// "BiegeStahlID", "SchubStahlID"), and the button that opens the outside
// material editor on the chosen concrete.
#include <string>
#include <vector>

#include "grid/CSimpleGrid.h"

class CRovaData;

class CRovaMateGrid : public CSimpleGrid {
    DECLARE_DYNCREATE(CRovaMateGrid)
public:
    enum { kRowBeton = 0, kRowBiegeStahl = 1, kRowSchubStahl = 2, kRowEditor = 3 };

    CRovaMateGrid() = default;
    ~CRovaMateGrid() override = default;

    void OnComboSelChanged(int row, int column, int option) override;
    void OnButtonClicked(int row, int column) override;
    void InitGrid() override;
    void OnCellChanged(int, int, int) override {}
    // TRUE: the cells' positions into the data. FALSE: the lists of the
    // data's code filled and the data's positions shown; a stored position
    // beyond its list shows the first entry, named in one message. 1.
    BOOL ExchangeData(BOOL bSave) override;

    void FillConcreteCombo();
    void FillSteelCombo();
    void FillShearSteelCombo();
    // The database's name of the data's design code ("Norm").
    void UpdateNormName();

    CRovaData* m_pData = nullptr;
    int m_nBeton = -1;
    int m_nBiegeStahl = -1;
    int m_nSchubStahl = -1;
    std::vector<std::string> m_Betone;
    std::vector<std::string> m_BiegeStaehle;
    std::vector<std::string> m_SchubStaehle;
    std::string m_strNorm = "DIN 1045-I";
    std::string m_strEditor = "Materialeditor starten";

private:
    // Fills one row's list; a stored position beyond it becomes 0 and is
    // noted for the message of the next load.
    void FillCombo(int row, int stored, int& position, std::vector<std::string>& names, const char* category,
                   const char* subcategory);
    std::vector<std::string> m_fallbacks;
};
