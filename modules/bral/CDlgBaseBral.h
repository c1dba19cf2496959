#pragma once
// The bases of every page, dialog and grid of the corbel module: the same
// page and grid bases as the stairs module's, over the corbel data.
#include "bral/CBralData.h"
#include "dialogkit/ModuleDlgBases.h"

// Base of the corbel grids; the grids implement InitGrid, InitRow and
// ExchangeData.
class CQVIGridCtrlBral : public CQVIGridCtrlModule<CBralData> {
    DECLARE_DYNAMIC(CQVIGridCtrlBral)
};

// Base of the corbel pages, dialogs and preview pages.
class CDlgBaseBral : public CDlgBaseModule<CBralData> {
    DECLARE_DYNAMIC(CDlgBaseBral)
public:
    CDlgBaseBral() = default;
    explicit CDlgBaseBral(UINT templateId, CWnd* parent = nullptr) : CDlgBaseModule(templateId, parent) {}
};
