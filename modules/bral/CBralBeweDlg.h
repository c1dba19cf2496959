#pragma once
// "Bewehrung" (page 6575 of the corbel main dialog): for six kinds of
// reinforcement the bar diameter and the area chosen, beside the area the
// input as it stands requires, and the bond zone.
// The rows keep their keys in both variants; only their labels and the
// title of the label column follow the variant (corbel or beam end).
#include "bral/CDlgBaseBral.h"

// The grid (22062): rows 1 to 6, diameter (mm) and chosen area (cm²),
// and read-only the area the input as it stands requires (cm²).
class CBralBeweGrid : public CQVIGridCtrlBral {
    DECLARE_DYNAMIC(CBralBeweGrid)
public:
    static constexpr int kRequiredColumn = 3;
    void InitGrid() override;
    void InitRow(int row) override;
    // The twelve numbers in the direction (shown: with the required areas),
    // then the labels of the variant.
    void ExchangeData(BOOL save) override;

private:
    void showRequired();
};

class CBralBeweDlg : public CDlgBaseBral {
    DECLARE_DYNAMIC(CBralBeweDlg)
public:
    enum { IDD = 6575 };
    enum Control { kGrid = 22062, kVerbundbereich = 22063 };

    explicit CBralBeweDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override {}

    // The grid, then the bond zone, in the direction.
    void ExchangeData(BOOL save);

    CBralBeweGrid m_grid;
};
