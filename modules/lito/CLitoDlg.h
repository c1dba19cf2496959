#pragma once
// The main dialog of the watertight-concrete module: five tabbed pages
// (variables, control values, system, loads, results) on one data object,
// which the dialog owns. Entering the results tab always calculates; a
// position the calculation wrote is read back and the results page
// refilled, a refused or failed one keeps what the pages hold and the page
// says why; the preview then shows its 2D tab.
#include "dialogkit/CTabbedMainDlg.h"
#include "dialogs/CDlgVarDef.h"
#include "lito/CLitoData.h"
#include "lito/CLitoResultDlg.h"
#include "lito/CLitoLastDlg.h"
#include "lito/CLitoSteuerDlg.h"
#include "lito/CLitoSysDlg.h"

class CLitoDlg : public CTabbedMainDlg {
    DECLARE_DYNCREATE(CLitoDlg)
public:
    CLitoDlg();
    ~CLitoDlg() override;

    // Every page with the data, in the direction given, then the dialog's own controls.
    virtual void UpdateAllPages(BOOL save);
    // F1: the help file of the tab ("Grundlagen.chm" on tab 0, else the module's).
    static const char* HelpFile(int tab);
    static const char* HelpTopic(int tab);

    CLitoData m_data;  // first, so that it goes last
    CDlgVarDef m_varPage;
    CLitoSteuerDlg m_steuerPage;
    CLitoSysDlg m_sysPage;
    CLitoLastDlg m_lastPage;
    CLitoResultDlg m_resultPage;
    // The preview is the data object's (m_data.m_pPreviewDlg): one pointer,
    // which the preview clears when it goes.

protected:
    void CreatePages() override;
    // Every other page into the data and the tab's page from it; the
    // results tab calculates and reads the position back, the others draw.
    void EnterTab(int tab) override;
    // The first tab selected and the system page focused.
    void AfterInitDialog() override;
    HelpPlace HelpOf(int tab) const override { return {HelpFile(tab), HelpTopic(tab)}; }
    std::span<std::string> NoteList() override { return m_data.m_anmerkungen; }

private:
    // A page other than the variable page, into (TRUE) or from the data.
    void ExchangePage(int tab, BOOL save);
};
