#pragma once
// The system page "System" of the punching-shear dialog: the column case,
// the slab and column in its grids, the stud-rail choice, the spans or the
// foundation size; and the adaptation of the load increase factors to the
// column case and code, which the control page asks for too.
#include <string>

#include "pexa/CPexaSysGrid.h"
#include "win/CDialog.h"

class CPexaData;

class CPexaSysDlg : public CDialog {
    DECLARE_DYNAMIC(CPexaSysDlg)
public:
    static constexpr UINT IDD = 26001;
    static constexpr int kSysGridId = 26001;
    static constexpr int kMateGridId = 26002;
    static constexpr int kKopfGridId = 26003;
    static constexpr int kLochGridId = 26004;
    static constexpr int kFallId = 26013;  // nine radio buttons 26013 to 26021
    static constexpr int kWandeckeId = 26020;
    static constexpr int kWandendeId = 26021;
    static constexpr int kDuebelGroupId = 26024;
    static constexpr int kDurchmesserLabelId = 26025;
    static constexpr int kDurchmesserId = 26026;
    static constexpr int kTypLabelId = 26027;
    static constexpr int kTypId = 26028;
    static constexpr int kPressungLabelId = 26029;
    static constexpr int kPressungId = 26030;
    static constexpr int kLxId = 26035;
    static constexpr int kLyId = 26036;
    static constexpr int kLyLabelId = 26037;
    static constexpr int kLxLabelId = 26038;
    static constexpr int kSpanGroupId = 26039;

    explicit CPexaSysDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override {}
    void OnCancel() override {}
    void SetData(CPexaData* data);

    // TRUE: the page into the data; FALSE: the data into the page.
    void UpdatePage(BOOL save);
    // The page's controls and its four grids, in the direction given.
    void ExchangeAll(BOOL save);
    // The stud combos of the column case, `Bdur` and `Bolbild` selected.
    void FillStudCombos();
    // After the user's Yes: every load case's increase by column case and code.
    void AdaptLoadFactors();
    // The stud patterns offered for a column case (first and last index of
    // the list of patterns); case 0 by the column's proportions.
    static void PatternRange(int fall, double dicke, double breite, int& first, int& last);
    static const char* const kPatterns[27];

    int m_fall = -1;
    std::string m_lx = "0.0";
    std::string m_ly = "0.0";
    CPexaSysGrid m_sysGrid;
    CPexaSysGridMate m_mateGrid;
    CPexaSysGridKopf m_kopfGrid;
    CPexaSysGridLoch m_lochGrid;
    CPexaData* m_pData = nullptr;  // the main dialog's; not owned

private:
    void OnFall(int fall);
    void OnSpanEdited(int id);
    void ShowItem(int id, bool visible);
};
