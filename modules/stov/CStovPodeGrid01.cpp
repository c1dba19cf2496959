#include "stov/CStovPodeGrid01.h"

IMPLEMENT_DYNAMIC(CStovPodeGrid01, CQVIGridCtrlStov)

CStovData::StovPode CStovPodeGrid01::ResetLanding() { return CStovData::StovPode(); }

void CStovPodeGrid01::TakeWorkingCopy() {
    const bool inList = m_pData && m_pData->m_nActivePode >= 0 &&
                        m_pData->m_nActivePode < static_cast<int>(m_pData->m_pode.size());
    m_pode = inList ? m_pData->m_pode[static_cast<size_t>(m_pData->m_nActivePode)] : ResetLanding();
    if (m_pData)
        for (CDouble* number : m_pode.Numbers()) number->m_parser = &m_pData->GetFormulaParser();
}

void CStovPodeGrid01::ExchangeData(BOOL) { TakeWorkingCopy(); }

void CStovPodeGrid01::OnCheckChanged(int row, int) {
    if (!m_pData || row < 1) return;
    m_pData->m_nActivePode = row - 1;
    m_pData->Redraw(0);
}

void CStovPodeGrid01::OnCellSelected(int row, int column) {
    if (column == kNameColumn && row > 0) OnCheckChanged(row, 1);
    CQVIGridCtrl::OnCellSelected(row, column);
}
