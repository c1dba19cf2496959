// The value list's combo box (helpers/CValueList.h), which is a window.
#include "helpers/CValueList.h"

#include "win/CWnd.h"
#include "win/commctrl.h"

void CValueList::FillComboBox(CWnd* comboBox, int selection) const {
    if (!comboBox) return;
    comboBox->SendMessage(CB_RESETCONTENT, 0, 0);
    for (const std::string& text : m_texts) comboBox->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (selection >= 0) comboBox->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(selection), 0);
}
