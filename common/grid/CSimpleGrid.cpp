/*
 * Keeps a list of titled entries, each tied to a caller's variable, and shows them as a two-column
 * or two-row grid. The Add methods only record entries; InitGrid then builds the cells from them,
 * and ExchangeData moves values either way between cells and variables. GetEntryCells maps an
 * entry to its cells for both, so the orientation must be chosen before InitGrid and left alone
 * afterwards. InitGrid fills in titles but no bound values, so a load with ExchangeData(FALSE) has
 * to follow it.
 */
#include "grid/CSimpleGrid.h"

IMPLEMENT_DYNCREATE(CSimpleGrid, CQVIGridCtrl)

int CSimpleGrid::AddEntry(const std::string& title, void* var, int type, const char* print, double factor,
                          const std::vector<std::string>* options) {
    // Six parallel vectors describe the entries, and one index must mean the same entry in all of
    // them. Each call therefore appends to every vector, even where the type has no use for the
    // value.
    m_titles.push_back(title);
    m_vars.push_back(var);
    m_types.push_back(type);
    m_printFormats.push_back(print ? print : "");
    m_factors.push_back(factor);
    // The list is copied, so the caller's vector may go away after the call. Entries without
    // options hold a null pointer, which InitGrid checks for.
    m_options.push_back(options ? std::make_unique<std::vector<std::string>>(*options) : nullptr);
    return static_cast<int>(m_titles.size()) - 1;
}

int CSimpleGrid::AddTextEntry(const std::string& title, std::string* var) {
    return AddEntry(title, var, kText, nullptr, 0.0, nullptr);
}

int CSimpleGrid::AddIntEntry(const std::string& title, int* var) { return AddEntry(title, var, kInt, nullptr, 0.0, nullptr); }

int CSimpleGrid::AddDoubleEntry(const std::string& title, double* var, const char* print, double factor) {
    return AddEntry(title, var, kDouble, print, factor, nullptr);
}

int CSimpleGrid::AddCheckEntry(const std::string& title, int* var) {
    return AddEntry(title, var, kCheck, nullptr, 0.0, nullptr);
}

int CSimpleGrid::AddComboEntry(const std::string& title, std::string* var, const std::vector<std::string>& options) {
    return AddEntry(title, var, kCombo, nullptr, 0.0, &options);
}

int CSimpleGrid::AddDropListEntry(const std::string& title, int* var, const std::vector<std::string>& options) {
    return AddEntry(title, var, kDropList, nullptr, 0.0, &options);
}

int CSimpleGrid::AddButtonEntry(const std::string& title, std::string* caption) {
    return AddEntry(title, caption, kButton, nullptr, 0.0, nullptr);
}

int CSimpleGrid::AddCDoubleEntry(const std::string& title, CDouble* var, const char* print) {
    return AddEntry(title, var, kCDouble, print, 0.0, nullptr);
}

int CSimpleGrid::AddHeaderEntry(const std::string& title) {
    // The null variable makes ExchangeData pass over the section title.
    return AddEntry(title, nullptr, kSectionTitle, nullptr, 0.0, nullptr);
}

void CSimpleGrid::RemoveAllEntries() {
    m_titles.clear();
    m_vars.clear();
    m_types.clear();
    m_printFormats.clear();
    m_factors.clear();
    m_options.clear();
}

void CSimpleGrid::SetEntry(int i, const std::string& title, void* var) {
    // The variable is untyped here while the entry's type stays, so the new pointer must refer to
    // the same kind of variable as before; ExchangeData casts it by the stored type. The title in
    // the grid changes only when InitGrid runs again.
    if (i < 0 || i >= GetEntryCount()) return;
    m_titles[static_cast<size_t>(i)] = title;
    m_vars[static_cast<size_t>(i)] = var;
}

void CSimpleGrid::SetEntry(int i, const std::string& title, void* var, const char* print) {
    if (i < 0 || i >= GetEntryCount()) return;
    SetEntry(i, title, var);
    m_printFormats[static_cast<size_t>(i)] = print ? print : "";
}

void CSimpleGrid::GetEntryCells(int i, int& titleRow, int& titleCol, int& valueRow, int& valueCol) const {
    // Entry 3 has its title at (0, 3) and value at (1, 3) when horizontal, otherwise at (3, 0) and
    // (3, 1).
    if (m_horizontal) {
        titleRow = 0;
        titleCol = i;
        valueRow = 1;
        valueCol = i;
    } else {
        titleRow = i;
        titleCol = 0;
        valueRow = i;
        valueCol = 1;
    }
}

void CSimpleGrid::InitGrid() {
    const int count = GetEntryCount();
    if (m_horizontal) {
        Init(2, count, 0, 0);
        // The weights must follow Init, which resets them to 0. Equal weights share the width
        // evenly: four entries add up to 400, so each stands for a quarter.
        for (int c = 0; c < count; ++c) SetColumnWidthPercent(c, 100);
    } else {
        Init(count, 2, 0, 0);
        SetColumnWidthPercent(0, 100);
        SetColumnWidthPercent(1, 100);
    }
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<size_t>(i);
        int tr = 0, tc = 0, vr = 0, vc = 0;
        GetEntryCells(i, tr, tc, vr, vc);
        SetTextAt(tr, tc, m_titles[at].c_str());
        SetCellReadOnly(tr, tc, TRUE);
        // A section title is bold and its value cell is an empty read-only text cell, so the user
        // has nothing to fill in.
        if (m_types[at] == kSectionTitle) {
            SetCellFont(tr, tc, "Arial", FALSE, FALSE, -1, FW_BOLD);  // height kept
            SetCellType(vr, vc, kText);
            SetTextAt(vr, vc, "");
            SetCellReadOnly(vr, vc, TRUE);
            continue;
        }
        SetCellType(vr, vc, m_types[at]);
        // Only kDouble gets its format here; a kCDouble cell receives its own when ExchangeData
        // loads it.
        if (m_types[at] == kDouble) SetCellFormat(vr, vc, "%lf", m_printFormats[at].c_str(), m_factors[at]);
        if ((m_types[at] == kCombo || m_types[at] == kDropList) && m_options[at]) SetComboItems(vr, vc, *m_options[at]);
    }
    // This has to come after Init, which empties the column titles, and before AdjustLayout, which
    // passes them to the header strip. The other columns have no title, so with a strip this one
    // spans the whole width.
    if (!m_headerTitle.empty()) SetColumnTitle(0, m_headerTitle.c_str());
    AdjustLayout();
}

BOOL CSimpleGrid::ExchangeData(BOOL bSave) {
    for (int i = 0; i < GetEntryCount(); ++i) {
        const auto at = static_cast<size_t>(i);
        void* var = m_vars[at];
        // An entry without a variable takes no part in the exchange. For the rest, the stored type
        // decides which pointer type the variable is cast back to.
        if (!var) continue;
        int tr = 0, tc = 0, r = 0, c = 0;
        GetEntryCells(i, tr, tc, r, c);
        switch (m_types[at]) {
            case kText:
                if (bSave)
                    *static_cast<std::string*>(var) = GetCellText(r, c);
                else
                    SetCellText(r, c, *static_cast<std::string*>(var));
                break;
            case kInt:
                if (bSave)
                    *static_cast<int*>(var) = GetCellInt(r, c);
                else
                    SetCellInt(r, c, *static_cast<int*>(var));
                break;
            case kDouble:
                if (bSave) {
                    *static_cast<double*>(var) = GetCellDouble(r, c);
                } else {
                    // The format is set again on each load, before the value is written, so a
                    // print format changed through SetEntry takes effect without rebuilding the
                    // grid.
                    SetCellFormat(r, c, "%lf", m_printFormats[at].c_str(), m_factors[at]);
                    SetCellDouble(r, c, *static_cast<double*>(var));
                }
                break;
            case kCheck:
                if (bSave)
                    *static_cast<int*>(var) = GetCheck(r, c);
                else
                    SetCheck(r, c, *static_cast<int*>(var));
                break;
            case kCombo:
                if (bSave)
                    *static_cast<std::string*>(var) = GetComboText(r, c);
                else
                    SetComboText(r, c, *static_cast<std::string*>(var));
                break;
            // A drop list exchanges the position of the choice as an int, while the combo above
            // exchanges its text.
            case kDropList:
                if (bSave)
                    *static_cast<int*>(var) = GetComboIndex(r, c);
                else
                    SetComboIndex(r, c, *static_cast<int*>(var));
                break;
            case kButton:
                // The caption goes only from variable to cell; saving leaves the variable
                // untouched.
                if (!bSave) SetCellText(r, c, *static_cast<std::string*>(var));
                break;
            case kCDouble:
                if (bSave) {
                    *static_cast<CDouble*>(var) = GetCellCDouble(r, c);
                } else {
                    // The factor is fixed at 1.0, since AddCDoubleEntry takes none and stores 0.0.
                    SetCellFormat(r, c, "%lf", m_printFormats[at].c_str(), 1.0);
                    SetCellCDouble(r, c, *static_cast<CDouble*>(var));
                }
                break;
            default:
                break;
        }
    }
    return TRUE;
}
