#pragma once
// The main dialog of the punching-shear module: five tabbed pages
// (variables, control values, system, loads, results) on one data object,
// which the dialog owns. Entering the results tab calculates without the
// calculation document and shows the summary.
#include <string>

#include "dialogkit/CTabbedMainDlg.h"
#include "dialogs/CDlgVarDef.h"
#include "pexa/CPexaData.h"
#include "pexa/CPexaLastenDlg.h"
#include "pexa/CPexaResultDlg.h"
#include "pexa/CPexaSteuer.h"
#include "pexa/CPexaSysDlg.h"

class CPexaDlg : public CTabbedMainDlg {
    DECLARE_DYNCREATE(CPexaDlg)
public:
    CPexaDlg();
    ~CPexaDlg() override;

    // Every page with the data, in the direction given (the load grid writes
    // its rows at once and takes no part).
    virtual void UpdateAllPages(BOOL save);
    // The help file and topic for the current state ("pexa-b2.chm" for a base slab).
    std::string HelpFile() const;
    static const char* HelpTopic(int tab);

    CPexaData m_data;  // first, so that it goes last
    CDlgVarDef m_varPage;
    CPexaSysDlg m_sysPage;
    CPexaResultDlg m_resultPage;
    CPexaSteuer m_steuerPage;
    CPexaLastenDlg m_lastenPage;

protected:
    void CreatePages() override;
    // The other pages into the data and the tab's page from it; the results
    // tab calculates without the calculation document and shows the summary.
    // Every tab draws.
    void EnterTab(int tab) override;
    HelpPlace HelpOf(int tab) const override { return {HelpFile(), HelpTopic(tab)}; }
    std::span<std::string> NoteList() override { return m_data.m_anmerkungen; }

private:
    void SteuerToData();
    void SteuerFromData();
    void LastenToData();
};
