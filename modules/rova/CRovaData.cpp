#include "rova/CRovaData.h"

#include "rova/RovaDialogLinks.h"
#include "win/msgbox.h"

namespace {

void showMessages(CRovaCalcData& data) {
    for (const std::string& message : data.TakeMessages()) AfxMessageBox(message, MB_OK);
}

}  // namespace

CRovaData::~CRovaData() {
    if (m_pPreviewDlg) m_pPreviewDlg->ForgetData(this);
}

void CRovaData::ReadData(QVDOMHANDLE doc) {
    CRovaCalcData::ReadData(doc);
    // The system page's section grid takes the upper half for plates ("B4").
    if (m_pMainDlg) m_pMainDlg->LayoutSystemPage();
}

void CRovaData::WriteData(QVDOMHANDLE doc) {
    CRovaCalcData::WriteData(doc);
    showMessages(*this);
}

int CRovaData::AddCollective(int index) {
    const int added = CRovaCalcData::AddCollective(index);
    showMessages(*this);
    return added;
}

int CRovaData::ParseCollectiveFormula(const std::string& formula, double* factors, int* loadCases) {
    const int count = CRovaCalcData::ParseCollectiveFormula(formula, factors, loadCases);
    showMessages(*this);
    return count;
}
