/*
 * Appends strings to a combo box or list box, one add message per string; entries already there
 * stay, so filling twice doubles them.
 */
#include "screen/FillControls.h"

#include <cassert>

#include "win/CWnd.h"

void FillComboBox(CWnd* comboBox, const std::vector<std::string>& list) {
    assert(comboBox);
    for (const std::string& s : list) comboBox->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s.c_str()));
}

void FillListBox(CWnd* listBox, const std::vector<std::string>& list) {
    assert(listBox);
    for (const std::string& s : list) listBox->SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s.c_str()));
}
