#include "rova/CRovaDlg.h"

IMPLEMENT_DYNAMIC(CRovaDlg, CDialog)

CRovaDlg::CRovaDlg() : CDialog(kTemplate) { m_data.m_pMainDlg = this; }

CRovaDlg::~CRovaDlg() = default;

int CRovaDlg::SetCurSel(int tab) {
    if (tab < -1 || tab >= CRovaData::kAnmerkungen) return -1;
    const int before = m_nCurTab;
    m_nCurTab = tab;
    return before;
}

void CRovaDlg::SetData(QVDOMHANDLE doc) {
    m_data.ReadData(doc);
    m_data.m_hDoc = doc;
    m_data.Draw2D(0);
    m_data.Draw3D(0);
    SetCurSel(m_data.GetStartPage(kStartTab));
}

void CRovaDlg::GetData(QVDOMHANDLE doc) {
    if (doc != m_data.m_hDoc) return;
    m_data.WriteData(doc);
    m_data.SetStartPage(m_nCurTab);
}
