/*
 * Defines the MFC runtime class data for the material dialog and its grids.
 */
#include "bral/CBralMateDlg.h"

IMPLEMENT_DYNAMIC(CBralMateGrid01, CQVIGridCtrlBral)
IMPLEMENT_DYNAMIC(CBralMateGrid02, CQVIGridCtrlBral)
IMPLEMENT_DYNAMIC(CBralMateDlg, CDlgBaseBral)
