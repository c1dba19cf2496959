/*
 * Passes the list's requests to save or show on to the landings page, and drops them while no page
 * is set.
 */
#include "stov/CStovPodeGrid01.h"

#include "stov/CStovPodeDlg.h"

IMPLEMENT_DYNAMIC(CStovPodeGrid01, CQVIGridCtrlStov)

void CStovPodeGrid01::updatePage(BOOL save) {
    if (m_pPage) m_pPage->UpdatePage(save);
}
