#pragma once
// The bases of every page, dialog and grid of the stairs module: the page
// and grid bases the stairs and corbel modules share, over the stairs data.
#include "stov/CStovData.h"
#include "stovbral/ModuleDlgBases.h"

// Base of the stairs grids; the grids implement InitGrid, InitRow and
// ExchangeData.
class CQVIGridCtrlStov : public CQVIGridCtrlModule<CStovData> {
    DECLARE_DYNAMIC(CQVIGridCtrlStov)
};

// Base of the stairs pages, dialogs and preview pages.
class CDlgBaseStov : public CDlgBaseModule<CStovData> {
    DECLARE_DYNAMIC(CDlgBaseStov)
public:
    CDlgBaseStov() = default;
    explicit CDlgBaseStov(UINT templateId, CWnd* parent = nullptr) : CDlgBaseModule(templateId, parent) {}
};
