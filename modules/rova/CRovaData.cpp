#include "rova/CRovaData.h"

#include "rova/CRovaDlgSystem.h"
#include "rova/RovaDialogLinks.h"

CRovaData::~CRovaData() {
    if (m_pPreviewDlg) m_pPreviewDlg->ForgetData(this);
}

void CRovaData::ReadData(QVDOMHANDLE doc) {
    CRovaCalcData::ReadData(doc);
    // The system page's section grid takes the upper half for plates ("B4").
    if (m_pSystemDlg) m_pSystemDlg->LayoutControls();
}
