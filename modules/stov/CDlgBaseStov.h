#pragma once
// The bases of every page, dialog and grid of the stairs module: the page
// and grid bases the stairs and corbel modules share, over the stairs data.
#include <initializer_list>

#include "stov/CStovData.h"
#include "dialogkit/ModuleDlgBases.h"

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

// Print formats of number cells without a declaration of their own (the
// input fields take theirs from stov/StovRanges.h): the flights' load
// lengths, and a line load an end declares none for.
inline constexpr const char* kStovKN = "%.2lf kN/m";
inline constexpr const char* kStovM = "%.3lf m";

// Column 0 of rows 1, 2, ...: the titles translated in the page's context; read-only.
void StovRowTitles(CQVIGridCtrl& grid, const char* context, std::initializer_list<const char*> titles);

// The dimension highlight of a record's 2D sketches, the data's graphs
// firstGraph to firstGraph + graphs - 1: cleared in all of them, then set on
// the element of the one numbered graph (from 0); element 0 sets none.
void StovHighlightDimension(CStovData* data, int firstGraph, int graphs, int graph, int element);

// "Lastübernahme" into a cell of a flights or landings grid; on OK the
// variable page is shown anew.
void StovTakeOverValue(CQVIGridCtrlStov& grid, CStovData& data, int row, int column);
