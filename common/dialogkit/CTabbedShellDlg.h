#pragma once
// The shell every module main dialog is built on: a child dialog with a tab
// control and a hidden text control that marks the page area inside it, one
// page per tab on that area. The shell registers the template, translates
// the dialog's texts, has the module make its pages and lays them above the
// tab control, titles the tabs (the first by the data's variable table, the
// others translated), follows the dialog's size and turns a click on a tab
// into OnTabChanged. What the pages are, what a tab change shows and
// exchanges and how the help is found is the layer's above it
// (CTabTableDlg) and the module's.
#include <optional>
#include <string>

#include "basedata/CBaseData.h"
#include "dialogkit/TabbedDlgLayout.h"
#include "ui/CMainDlgBase.h"
#include "win/CTabCtrl.h"

// What tells one main dialog from another.
struct TabbedShellShape {
    UINT templateId;
    int tabs;                   // the number of tabs
    int tabControl;             // control id of the tab control
    int area;                   // control id of the hidden page area
    const char* dictionary;     // the module's translation dictionary, e.g. "kostra_i_stov"
    const char* context;        // the dialog's translation context
    const char* const* titles;  // the German titles of tabs 1 to tabs - 1 (tab 0 is the variable table's); null: TabTitle's
};

// A control's place in the template: x, y, width, height in dialog units.
struct TabbedShellBox {
    int x, y, cx, cy;
};

// The template of a main dialog, registered once: a child in "MS Sans Serif"
// of cx by cy units with the tab control and the hidden page area at the
// places given.
void RegisterTabbedShellTemplate(const TabbedShellShape& shape, int cx, int cy, TabbedShellBox tab,
                                 TabbedShellBox area);

class CTabbedShellDlg : public CMainDlgBase {
public:
    void DoDataExchange(CDataExchange* dx) override;
    // The texts translated, the area hidden, the pages made and laid above
    // the tab control, the tabs titled; then AfterPagesMade, whose result
    // is the dialog's.
    BOOL OnInitDialog() override;
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // The tab control and the page area follow the dialog; the pages lie on
    // the area. Nothing before the pages are made.
    void RecalcLayout();
    // The selected tab; -1 without the tab control.
    int GetCurrentTab() const { return m_tab.m_hWnd ? m_tab.GetCurSel() : -1; }
    int TabCount() const { return m_shape.tabs; }
    // The page of a tab; null outside the tabs.
    virtual CWnd* PageOf(int tab) = 0;
    // The note of a tab ("Annotation"): here the data's notes by tab
    // (CBaseData::GetAnnotation, "" for a tab without one); nullopt for a
    // tab that keeps none. A module that keeps its notes in a list of its
    // own says so (CTabTableDlg::NoteList).
    virtual std::optional<std::string> TabNote(int tab);
    // The text becomes the tab's note; nothing for a tab that keeps none.
    virtual void SetTabNote(int tab, const std::string& text);

    CTabCtrl m_tab;
    MainDlgLayout m_layout;

protected:
    // Without insets the layout measures them from the template (see
    // MainDlgLayout); with them it keeps those pixel distances.
    explicit CTabbedShellDlg(const TabbedShellShape& shape, std::optional<MainDlgInsets> insets = std::nullopt);

    // The data object whose variable table titles the first tab; not owned.
    void BindData(CBaseData& data) { m_pBaseData = &data; }
    CBaseData* BoundData() const { return m_pBaseData; }
    const TabbedShellShape& Shape() const { return m_shape; }

    // The German title of a tab from 1 on, translated by the shell; here the shape's.
    virtual const char* TabTitle(int tab) const;
    // Creates the page windows on this dialog.
    virtual void CreatePages() = 0;
    // The rest of OnInitDialog, after the tabs are titled; its result is
    // OnInitDialog's.
    virtual BOOL AfterPagesMade() = 0;

private:
    const TabbedShellShape m_shape;
    const std::optional<MainDlgInsets> m_insets;
    CBaseData* m_pBaseData = nullptr;
    bool m_pagesMade = false;
};
