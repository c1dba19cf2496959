#pragma once
// The page and grid bases the stairs and the corbel module share: a page
// (CDlgBase) and a typed grid (CQVIGridCtrl) that know the module's data
// object. The code is written once, over the data type; each module names
// its own instantiation (CDlgBaseStov and CQVIGridCtrlStov over CStovData,
// CDlgBaseBral and CQVIGridCtrlBral over CBralData), so every plug-in
// library carries one copy of it and its pages hold a pointer of their own
// data type.
#include "basedata/CBaseData.h"
#include "grid/CQVIGridCtrl.h"
#include "ui/CDlgBase.h"

// A module grid: the typed grid with the module's data object and the
// exchange between its cells and the data. Its hooks do nothing; the
// selection hook is the typed grid's (the row highlight).
template <class Data>
class CQVIGridCtrlModule : public CQVIGridCtrl {
public:
    // TRUE: the cells into the data; FALSE: the data into the cells. Each
    // module grid fills it in; the base exchanges nothing.
    virtual void ExchangeData(BOOL) {}

    void OnCheckChanged(int, int) override {}
    void OnComboSelChanged(int, int, int) override {}
    void OnButtonClicked(int, int) override {}
    void OnCellKeyDown(int, int, UINT) override {}
    void OnCellChanged(int, int, int) override {}
    void OnCellClicked(int, int) override {}
    void OnMenuCommand(int, int, int) override {}
    const char* GetCellToolTip(int, int) override { return ""; }

    Data* m_pData = nullptr;  // the position's data object; not owned
};

// A module page or dialog: a CDlgBase that keeps the module's data object.
template <class Data>
class CDlgBaseModule : public CDlgBase {
public:
    CDlgBaseModule() = default;
    explicit CDlgBaseModule(UINT templateId, CWnd* parent = nullptr) : CDlgBase(templateId, parent) {}

    // A modeless page from its template, as a child of the parent.
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr) { return CDialog::Create(templateId, parent); }
    BOOL OnInitDialog() override { return CDlgBase::OnInitDialog(); }
    void OnOK() override { CDlgBase::OnOK(); }
    void OnCancel() override { CDlgBase::OnCancel(); }
    // The data object of the position. One of another module's type is not
    // taken: the page then has none.
    void AttachData(CBaseData* data) override { m_pData = dynamic_cast<Data*>(data); }
    void SavePerspective() override {}
    void RestorePerspective() override {}
    void OnSize(UINT type, int cx, int cy) override { CDlgBase::OnSize(type, cx, cy); }

    // Gives the grid the data object, lets it build itself and shows the
    // data in it. A null grid is left alone.
    void AttachGrid(CQVIGridCtrlModule<Data>* grid, Data* data) {
        if (!grid) return;
        grid->m_pData = data;
        grid->InitGrid();
        grid->ExchangeData(FALSE);
    }

    Data* m_pData = nullptr;  // the position's data object; not owned
};
