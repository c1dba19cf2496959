/*
 * Defines the runtime class information of the material dialog and its grids.
 */
#include "stov/CStovMateDlg.h"

IMPLEMENT_DYNAMIC(CStovMateGrid01, CQVIGridCtrlStov)
IMPLEMENT_DYNAMIC(CStovMateGrid02, CQVIGridCtrlStov)
IMPLEMENT_DYNAMIC(CStovMateDlg, CDlgBaseStov)
