#include "stov/CStovLaufGrid01.h"

IMPLEMENT_DYNAMIC(CStovLaufGrid01, CQVIGridCtrlStov)

CStovData::StovLauf CStovLaufGrid01::ResetFlight() {
    CStovData::StovLauf lauf;
    lauf.lauf_u_typ = CStovData::kFehlt;
    lauf.lauf_o_typ = CStovData::kFehlt;
    return lauf;
}

void CStovLaufGrid01::TakeWorkingCopy() {
    const bool inList = m_pData && m_pData->m_nActiveLauf >= 0 &&
                        m_pData->m_nActiveLauf < static_cast<int>(m_pData->m_lauf.size());
    m_lauf = inList ? m_pData->m_lauf[static_cast<size_t>(m_pData->m_nActiveLauf)] : ResetFlight();
    if (m_pData)
        for (CDouble* number : m_lauf.Numbers()) number->m_parser = &m_pData->GetFormulaParser();
}

void CStovLaufGrid01::ExchangeData(BOOL) { TakeWorkingCopy(); }

void CStovLaufGrid01::OnCheckChanged(int row, int) {
    if (!m_pData || row < 1) return;
    m_pData->m_nActiveLauf = row - 1;
    m_pData->Redraw(0);
}

void CStovLaufGrid01::OnCellSelected(int row, int column) {
    if (column == kNameColumn && row > 0) OnCheckChanged(row, 1);
    CQVIGridCtrl::OnCellSelected(row, column);
}
