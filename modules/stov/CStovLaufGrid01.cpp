/*
 * Forwards the flight list's save and show requests to its page.
 */
#include "stov/CStovLaufGrid01.h"

#include "stov/CStovLaufDlg.h"

IMPLEMENT_DYNAMIC(CStovLaufGrid01, CQVIGridCtrlStov)

void CStovLaufGrid01::updatePage(BOOL save) {
    if (m_pPage) m_pPage->UpdatePage(save);
}
