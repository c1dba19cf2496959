/*
 * Supplies the runtime class record for CButtonST, with CButton as its base.
 */
#include "ui/CButtonST.h"

IMPLEMENT_DYNAMIC(CButtonST, CButton)
