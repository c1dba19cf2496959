#pragma once
// The main dialog of a cross-section position as far as the host's commands
// reach it: the position's data object, the selected tab and, through the
// data object, the six annotation texts, one per tab.
//
// The pages, the tab control's windows, the preview and the help tips are
// not built yet: the dialog keeps only the tab selection that the pages will
// share, until the module's dialogs exist.
#include "rova/CRovaData.h"
#include "win/CWnd.h"

class CRovaDlg : public CDialog {
    DECLARE_DYNAMIC(CRovaDlg)
public:
    static constexpr UINT kTemplate = 9002;
    // The "System" tab, where a position opens unless another was remembered.
    static constexpr int kStartTab = 2;

    CRovaDlg();
    ~CRovaDlg() override;

    // The selected tab, -1 for none.
    int GetCurSel() const { return m_nCurTab; }
    // Selects a tab (0 to 5, or -1 for none); the previous selection, or -1
    // and no change for another value.
    int SetCurSel(int tab);

    // Moves a position document into the data object and selects its start tab.
    void SetData(QVDOMHANDLE doc);
    // Writes the data object into its own document and remembers the tab.
    void GetData(QVDOMHANDLE doc);

    CRovaData m_data;

private:
    int m_nCurTab = -1;
};
