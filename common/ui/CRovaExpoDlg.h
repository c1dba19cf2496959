#pragma once
// "Expositionsklassen" (dialog 9061): one row per exposure group of the
// position's design code, each with the class that applies or "irrelevant".
// The cross-section module opens it as CRovaExpoDlg, the watertight-concrete
// module as CLitoExpoDlg; both hand over their data's exposure-class record
// and the position's design code.
#include <array>
#include <string>
#include <vector>

#include "grid/CSimpleGrid.h"
#include "helpers/DesignCodes.h"
#include "materials/CExpositionsKlassen.h"
#include "win/CDialog.h"

class CRovaExpoDlg : public CDialog {
    DECLARE_DYNAMIC(CRovaExpoDlg)
public:
    static constexpr UINT IDD = 9061;
    enum { kGrid = 25057 };
    static constexpr int kGroups = 7;

    explicit CRovaExpoDlg(CWnd* parent = nullptr);
    ~CRovaExpoDlg() override;

    // The record edited (not owned) and the position's design code.
    void AttachRecord(CExpositionsKlassen* record, DesignCode code) {
        m_pKlassen = record;
        m_code = code;
    }

    // The older DIN 1045 (and a number that is no code) has no exposure
    // classes: one message says so, no dialog opens, the record stays as it
    // is and the result is IDCANCEL.
    INT_PTR DoModal() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Fills the grid with the groups of the code and shows the record's choices.
    BOOL OnInitDialog() override;
    // Writes every chosen class into the record and closes. A group without
    // classes (an empty list) keeps its stored value.
    void OnOK() override;
    // Closes; the record keeps what it held when the dialog opened.
    void OnCancel() override;

    // The groups of a code: "x0" to "xm", or "1" to "5" for DIN 1045.
    static std::vector<std::string> GroupKeys(DesignCode code);

    CSimpleGrid m_grid;
    CExpositionsKlassen* m_pKlassen = nullptr;
    DesignCode m_code = DesignCode::Din1045_1;
    std::array<std::vector<std::string>, kGroups> m_lists;
    std::array<std::string, kGroups> m_captions;

private:
    // The grid edits this copy; OK copies it into the record.
    CExpositionsKlassen m_copy;
    static int* Field(CExpositionsKlassen& k, DesignCode code, int group);
};

// The watertight-concrete module's name for the same dialog.
class CLitoExpoDlg : public CRovaExpoDlg {
    DECLARE_DYNAMIC(CLitoExpoDlg)
public:
    explicit CLitoExpoDlg(CWnd* parent = nullptr) : CRovaExpoDlg(parent) {}
};
