#pragma once
// Lists of strings into controls, in the order of the list.
#include <string>
#include <vector>

class CWnd;

// Adds every string of the list to the combo box (CB_ADDSTRING).
void FillComboBox(CWnd* comboBox, const std::vector<std::string>& list);
// Adds every string of the list to the list box (LB_ADDSTRING).
void FillListBox(CWnd* listBox, const std::vector<std::string>& list);
