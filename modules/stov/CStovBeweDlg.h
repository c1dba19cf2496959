#pragma once
// The reinforcement dialogs of the active flight ("Bewehrung des Laufes",
// 8536) and of the active landing ("Bewehrung des Podestes", 8537): the
// reinforcement the last calculation required beside the reinforcement the
// user chooses, in cm²/m. Opening a dialog copies the required values of every
// flight (landing) from its result record; a member without a result record
// shows empty required columns and keeps nothing of another member. OK
// stores the chosen values, "Abbrechen" leaves them.
//
// The flight grid has the rows "unten", "Feld", "oben", "Duktilität"; the
// landing grid "mit Lauf", "ohne Lauf" when the landing's result holds
// "mit_lauf", else the slab rows "mxr" to "mdrill2", then "Duktilität".
#include <vector>

#include "stov/CDlgBaseStov.h"

// One row: required and chosen as1, as2 of a record (the second pair null
// on the ductility row).
template <class Record>
struct StovBeweRow {
    const char* label;
    CDouble Record::*required1;
    CDouble Record::*chosen1;
    CDouble Record::*required2;
    CDouble Record::*chosen2;
};

class CStovLaufBeweGrid : public CQVIGridCtrlStov {
    DECLARE_DYNAMIC(CStovLaufBeweGrid)
public:
    void InitGrid() override;
    void InitRow(int row) override;
    // FALSE: the active flight into the cells (empty required cells when it
    // has no result record; a reset record outside the list). TRUE: the seven
    // chosen values into the active flight; nothing outside the list.
    void ExchangeData(BOOL save) override;
};

class CStovPodeBeweGrid : public CQVIGridCtrlStov {
    DECLARE_DYNAMIC(CStovPodeBeweGrid)
public:
    void InitGrid() override;
    void InitRow(int row) override;
    // As the flight grid, for the rows of the layout; the pairs of the other
    // layout keep their values.
    void ExchangeData(BOOL save) override;
    // The rows of the layout the grid was built with.
    const std::vector<StovBeweRow<CStovData::StovPode>>& Rows() const;

    int m_nDuktilRow = 6;  // 3 in the two-row layout
};

class CStovLaufBeweDlg : public CDlgBaseStov {
    DECLARE_DYNAMIC(CStovLaufBeweDlg)
public:
    enum { IDD = 8536 };
    enum Control { kGrid = 25791 };

    explicit CStovLaufBeweDlg(CWnd* parent = nullptr);
    // Translates, copies the required values of every flight from the
    // results, builds and fills the grid. FALSE.
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // The chosen values into the active flight, then closes.
    void OnOK() override;
    // Closes; the chosen values stay, the required ones were refreshed.
    void OnDefaultModalAction() override { OnCancel(); }

    CStovLaufBeweGrid m_grid;
};

class CStovPodeBeweDlg : public CDlgBaseStov {
    DECLARE_DYNAMIC(CStovPodeBeweDlg)
public:
    enum { IDD = 8537 };
    enum Control { kGrid = 25792 };

    explicit CStovPodeBeweDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnDefaultModalAction() override { OnCancel(); }

    CStovPodeBeweGrid m_grid;
};

// The required values of every flight (landing) from the result record of
// the same place; those of a member without one become 0 (shown empty).
void StovFillRequiredReinforcement(CStovData& data);
