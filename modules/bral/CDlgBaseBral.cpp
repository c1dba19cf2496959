/*
 * Defines the runtime class records of the corbel bases.
 */
#include "bral/CDlgBaseBral.h"

// Both records name the base behind the class template.
IMPLEMENT_DYNAMIC(CQVIGridCtrlBral, CQVIGridCtrl)
IMPLEMENT_DYNAMIC(CDlgBaseBral, CDlgBase)
