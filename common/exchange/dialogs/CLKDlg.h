#pragma once
// Dialog 510 "Einwirkungen definieren": the actions of a position with their
// load group, category and duration class in the action grid; from here the
// combinations are generated and shown (dialog 511). The load-case grid that
// assigns load cases to actions lives in a module page beside its loads.
// Both grids work on the caller's CLKData at once; Cancel writes back the
// copy the caller put into pSicherung.
#include <memory>
#include <string>
#include <vector>

#include "exchange/CLKData.h"
#include "grid/CQVIGridCtrl.h"
#include "win/CWnd.h"

class CLKDlg : public CDialog {
    DECLARE_DYNAMIC(CLKDlg)
public:
    static constexpr UINT IDD = 510;
    static constexpr int kGridId = 25058;
    static constexpr int kRegelnAnsehenId = 11054;   // "Kombinationsregeln ansehen"
    static constexpr int kRegelnErzeugenId = 11055;  // "Kombinationsregeln erzeugen"
    static constexpr int kGammaInfId = 11110;
    static constexpr int kGammaSupId = 11111;
    static constexpr int kHoeheId = 11129;
    static constexpr int kHoeheTextId = 11130;
    static constexpr const char* kHelpFile = "help\\Einwirkungen definieren.pdf";

    // The action grid: one row per action and an empty row for a new one.
    class CLKEinwGrid : public CQVIGridCtrl {
    public:
        static constexpr int kDeleteAction = 1;  // "Einwirkung löschen"
        CLKEinwGrid();
        ~CLKEinwGrid() override;
        void OnComboSelChanged(int row, int column, int selection) override;
        // Its only button column is always hidden.
        void OnButtonClicked(int, int) override {}
        // 15 rows, 9 columns; the columns the data switches off are hidden.
        void InitGrid() override;
        void OnCellChanged(int row, int col, int type) override;
        void InitRow(int row) override;
        void OnMenuCommand(int row, int col, int id) override;
        // Save: every row with a number above 0 becomes an action. Load: one
        // row per action (load cases read first when the actions come from
        // them) and the empty row.
        virtual void ExchangeData(BOOL save);
        virtual void ReservedHook() {}
        // Whether the generator offered no load group when the rows were set
        // up: the grid then has no rows.
        bool HasNoGroups() const { return m_noGroups; }

        CLKData* pLKData = nullptr;
        std::vector<std::string> gruppen;
        std::vector<std::string> kategorien;
        std::vector<std::string> kledTexte;
        std::vector<std::string> alternativgruppen;
        bool keinReset = false;

    private:
        bool m_noGroups = false;
        bool m_toldNoGroups = false;
    };

    // The load-case grid: one row per load case with the action it belongs
    // to, chosen from a list (CLKData::GetEinwirkungsWahl, or in the
    // simplified mode "ständige Last" and "Verkehr additiv"); a load case
    // whose action is not chosen shows none and belongs to none.
    class CLKLastfallGrid : public CQVIGridCtrl {
    public:
        ~CLKLastfallGrid() override;
        // 11 rows, 3 columns.
        void InitGrid() override;
        // A chosen action is stored at once.
        void OnCellChanged(int row, int column, int type) override;
        void InitRow(int row) override;
        // Load: the load cases numbered 1 … n in row order. Save: one load
        // case per row.
        virtual void ExchangeData(BOOL save);
        virtual void ReservedHook() {}
        // n load cases, numbered 1 … n; new ones belong to no action.
        void SetNumOfLastfaelle(int n);
        // The action the entry of a row's list stands for, as the rows were
        // last loaded; 0 (none) for an entry not offered.
        int OfferedEinwirkung(int entry) const;

        CLKData* pLKData = nullptr;
        std::vector<std::string> einwListe;

    private:
        // The actions the rows offer, as last loaded.
        std::vector<CLKData::EinwirkungsWahl> m_offered;
    };

    // Registers template 510 on first use; the copy for Cancel gets a
    // generator session of its own.
    explicit CLKDlg(CWnd* parent = nullptr);
    ~CLKDlg() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Stays open while two actions share a number.
    void OnOK() override;
    // The data as the caller's copy holds it.
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // F1 asks for the help document of the dialog.
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnRegelnAnsehen();
    void OnRegelnErzeugen();
    BOOL OnHelpInfo();

    int gammaSup12811 = 0;
    CLKEinwGrid grid;
    std::string hoeheText = " ";
    CLKData* pLKData = nullptr;
    std::unique_ptr<CLKData> pSicherung;
    bool generiert = false;
    bool manuell = false;
    int gammaInf = 1;

private:
    // The dialog's own fields into the data; false after the box naming a
    // field typed as no number (the data as it was).
    bool applyFields();
};
