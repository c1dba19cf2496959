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

void CRovaData::KeepCollectivesFormedAgain() {
    std::vector<RovaLasten> before = std::move(rec.ein.m_RovaLastdaten);
    rec.ein.m_RovaLastdaten.clear();
    rec.view.m_nAktKollektiv = -1;
    ListCombinations();
    // The same combination is the same formula of the same kind: the
    // collective keeps its checks at the combination's new place.
    for (RovaLasten& k : before)
        for (std::size_t i = 0; i < rec.ein.m_Formel.size(); ++i)
            if (!rec.ein.m_Aktiv[i] && rec.ein.m_Formel[i] == k.Lasttext && rec.ein.m_Typ[i] == k.Gruppe + 1) {
                rec.ein.m_Aktiv[i] = 1;
                k.Nummer = static_cast<int>(i);
                rec.ein.m_RovaLastdaten.push_back(std::move(k));
                break;
            }
    FormCollectives();
}
