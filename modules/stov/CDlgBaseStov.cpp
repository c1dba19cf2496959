#include "stov/CDlgBaseStov.h"

IMPLEMENT_DYNAMIC(CQVIGridCtrlStov, CQVIGridCtrl)
IMPLEMENT_DYNAMIC(CDlgBaseStov, CDlgBase)
