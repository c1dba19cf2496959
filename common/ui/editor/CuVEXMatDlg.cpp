/*
 * Fills a tree with the entries of the material and profile databases, shows the values of the
 * chosen entry in a grid and inserts the ticked ones into the editor as a five-column table.
 * FillTree gives each leaf an untranslated path; on a selection change OnNotify stores the checks
 * of the entry shown before, and ShowSelectedValues loads the new one by its path. The dialog
 * shares m_lastPath, m_lastObject and the masks in m_pathChecks with the document data, so that
 * pointer has to be set before DoModal. InsertDatabaseValues reads the grid's items once the
 * dialog has closed.
 */
#include "ui/editor/CuVEXMatDlg.h"

#include <cstdio>

#include "calcdoc/RtfPlainText.h"
#include "helpers/TextFunctions.h"
#include "windowhelpers/TreePath.h"
#include "lingora/lingora.h"
#include "materials/CMateHandler.h"
#include "materials/CStdProfile.h"
#include "qvdom/qvdom.h"
#include "system/FormatText.h"
#include "ui/editor/CuVEXSubDlg.h"
#include "win/DialogBuilder.h"

namespace {

// One width per table column, in the order text, symbol, equals sign, value, unit; the number of
// entries has to match the 5 columns passed to InsertTable.
constexpr int kTableWidths[] = {4535, 1701, 397, 1134, 1304};

std::string Tr(const char* context, const std::string& text) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_uVEX", context, text);
}
std::string TrMate(const std::string& text) { return LINGORA_Translate("QVI Eingabe", "mate", "Kolvenit", text); }

// Used for the grid cells; the items themselves keep their RTF for the table in the document.
std::string Plain(const std::string& rtf) {
    std::string out;
    RtfToPlainText(out, rtf, 0, nullptr);
    return out;
}

}  // namespace

// Runs from each constructor call, and the static flag lets the template be registered just once.
void RegisterMatDialogResources() {
    static bool done = false;
    if (done) return;
    done = true;
    win::DialogBuilder("Datenbank Import", 517, 220)
        .Controls({
            win::LText("Für den links gewählten Datenbankeintrag können auf der rechten Seite die gewünschten Werte "
                       "aktiviert werden. Diese werden dann als Tabelle ins Dokument eingefügt.",
                       IDC_STATIC, 7, 4, 400, 18),
            win::Control("", CuVEXMatDlg::kTree, "SysTreeView32",
                         TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP,
                         7, 26, 200, 170),
            win::Control("", CuVEXMatDlg::kGrid, "MFCGridCtrl", WS_BORDER | WS_TABSTOP, 212, 26, 298, 170),
            win::DefPushButton("OK", IDOK, 400, 200, 50, 14),
            win::PushButton("Abbrechen", IDCANCEL, 460, 200, 50, 14),
        })
        .Register(CuVEXMatDlg::IDD, nullptr);
}

// --- the grid ------------------------------------------------------------------------------------------------

void CuVEXMatGrid::InitGrid() {
    // Starts with the header row alone; ExchangeItems adds one row per item.
    Init(1, 5, 1, 0);
    const int widths[] = {10, 50, 20, 15, 15};
    const char* const headers[] = {"Aktiv?", "Bezeichnung", "Variable", "Wert", "Einheit"};
    for (int c = 0; c < 5; ++c) {
        SetColumnWidthPercent(c, widths[c]);
        SetCellTextCentered(0, c, Tr("MatGrid", headers[c]).c_str());
    }
    AdjustLayout();
}

// The check in column 0 is the user's one input here and is read back by ExchangeItems; the other
// four columns show database values and stay locked.
void CuVEXMatGrid::InitRow(int row) {
    CQVIGridCtrl::InitRow(row);
    SetCellType(row, 0, 3);
    SetCellReadOnly(row, 0, FALSE);
    for (int c = 1; c < 5; ++c) SetCellReadOnly(row, c, TRUE);
}

// Row 0 holds the headers, so item i stands in row i + 1. Saving takes over the checks alone; the
// cell texts do not travel back into the items.
void CuVEXMatGrid::ExchangeItems(BOOL bSave) {
    if (bSave) {
        // The second limit keeps GetCheck within existing rows: with 3 items but 3 rows including
        // the header, rows 1 and 2 are read and the third item keeps its state.
        for (std::size_t i = 0; i < items.size() && static_cast<int>(i) + 1 < GetRowCount(); ++i)
            items[i].active = GetCheck(static_cast<int>(i) + 1, 0) ? 1 : 0;
        return;
    }
    // An empty list gives a row count of 1, which leaves the headers standing.
    ChangeRowCount(static_cast<int>(items.size()) + 1);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        SetCheck(row, 0, items[i].active);
        SetCellText(row, 1, Plain(items[i].name));
        SetCellText(row, 2, Plain(items[i].symbol));
        SetCellText(row, 3, items[i].value);
        SetCellText(row, 4, Plain(items[i].unit));
    }
    InvalidateAll(TRUE);
}

// --- the dialog ----------------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CuVEXMatDlg, CDialog)

CuVEXMatDlg::CuVEXMatDlg(CWnd* parent) : CDialog(IDD, parent) { RegisterMatDialogResources(); }

CuVEXMatDlg::~CuVEXMatDlg() { FreeItemData(); }

// Clearing the list lets the destructor call this again after OnOK or OnCancel without deleting a
// string twice.
void CuVEXMatDlg::FreeItemData() {
    for (std::string* text : m_itemTexts) delete text;
    m_itemTexts.clear();
}

// Saving has to happen before the items or m_lastPath change, because the mask is built from the
// current items and filed under the current path.
void CuVEXMatDlg::ExchangeData(BOOL bSave) {
    if (!bSave) {
        grid.ExchangeItems(FALSE);
        UpdateData(FALSE);
        return;
    }
    UpdateData(TRUE);
    grid.ExchangeItems(TRUE);
    if (data && !data->m_lastPath.empty() && !data->m_lastObject.empty()) {
        // Bit i stands for item i: with the first and third item active the mask is 1 + 4 = 5.
        // Items from kRememberedValues on get no bit.
        std::uint32_t mask = 0;
        for (std::size_t i = 0; i < grid.items.size() && i < kRememberedValues; ++i)
            if (grid.items[i].active) mask |= 1u << i;
        data->m_pathChecks[data->m_lastPath] = static_cast<int>(mask);
    }
}

BOOL CuVEXMatDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_uVEX", "MatDlg", m_hWnd);
    // Both controls have to be attached and the grid set up before FillTree, since the selection
    // it makes at the end can raise TVN_SELCHANGED, whose handler writes into the grid.
    tree.SubclassDlgItem(kTree, this);
    grid.SubclassDlgItem(kGrid, this);
    grid.InitGrid();
    ExchangeData(FALSE);
    FillTree();
    return TRUE;
}

void CuVEXMatDlg::FillTree() {
    // The translated path decides where the leaf appears, the untranslated one is kept as its item
    // data for the later database lookup.
    auto leaf = [&](const std::string& display, const std::string& path) {
        HTREEITEM item = nullptr;
        if (!TreeFindOrInsertPath(item, display, &tree, TVI_LAST, TRUE) || !item) return;
        // Two entries with the same displayed path share one node; the first path stays and the
        // later one is dropped.
        if (tree.GetItemData(item)) return;
        // The tree holds nothing but the pointer, so m_itemTexts owns the string until
        // FreeItemData.
        auto* text = new std::string(path);
        m_itemTexts.push_back(text);
        tree.SetItemData(item, reinterpret_cast<DWORD_PTR>(text));
    };
    std::vector<std::string> categories;
    mateHandler.GetCategoryNames(categories);
    for (const std::string& cat : categories) {
        std::vector<std::string> subs;
        mateHandler.GetSubcategoryNames(cat, subs);
        for (const std::string& sub : subs) {
            std::vector<std::string> norms;
            mateHandler.GetNormNames(cat, sub, norms);
            for (const std::string& norm : norms) {
                std::vector<std::string> objects;
                mateHandler.GetObjectNames(cat, sub, norm, objects);
                for (const std::string& object : objects) {
                    if (object.empty()) continue;
                    leaf(TrMate(cat) + "\\" + TrMate(sub) + "\\" + TrMate(norm) + "\\" + object,
                         cat + "\\" + sub + "\\" + norm + "\\" + object);
                }
            }
        }
    }
    g_StdProfile.EnsureLoaded();
    std::vector<std::string> series;
    g_StdProfile.GetSeriesNames(series);
    for (const std::string& s : series) {
        std::vector<std::string> profiles;
        g_StdProfile.GetProfileNamesOfSeries(s, profiles, -1);
        for (const std::string& p : profiles)
            leaf(FormatTextV(Tr("MatDlg", "Profile\\%s\\%s"), s, p), FormatTextV("Profile\\%s\\%s", s, p));
    }
    // The remembered path consists of translated words, like the displayed paths. For profiles the
    // translations of "Profile\%s" and "Profile\%s\%s" therefore have to begin alike, or the leaf
    // is not found again.
    HTREEITEM item = nullptr;
    if (data) TreeSelectPath(item, FormatTextV("%s\\%s", data->m_lastPath, data->m_lastObject), &tree, TRUE);
    else TreeSelectPath(item, "", &tree, TRUE);
}

BOOL CuVEXMatDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->idFrom == kTree && header->code == TVN_SELCHANGED) {
        // At the first selection the grid is still empty while m_lastPath may come from the
        // document; saving then would overwrite the remembered mask with 0.
        if (selectedItem) ExchangeData(TRUE);
        selectedItem = reinterpret_cast<const NMTREEVIEW*>(lParam)->itemNew.hItem;
        ShowSelectedValues();
        if (result) *result = 0;
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

void CuVEXMatDlg::ShowSelectedValues() {
    grid.items.clear();
    grid.ChangeRowCount(1);
    if (!selectedItem) {
        // With both names empty, ExchangeData files no mask.
        if (data) data->m_lastPath.clear(), data->m_lastObject.clear();
        return;
    }
    const auto* path = reinterpret_cast<const std::string*>(tree.GetItemData(selectedItem));
    // FillTree sets a path on leaves, not on the nodes above them, so choosing such a node leaves
    // the grid with its header row.
    if (!path || !data) return;
    std::vector<std::string> parts;
    SplitString(*path, '\\', parts);
    // A path without a stored mask yields 0, so its values start unticked.
    auto maskOf = [&](const std::string& key) {
        const auto it = data->m_pathChecks.find(key);
        return it == data->m_pathChecks.end() ? 0u : static_cast<std::uint32_t>(it->second);
    };
    // The index is tested first because shifting a 32-bit value by 32 or more is undefined. Mask 5
    // gives 1, 0, 1 for the first three items.
    auto activeOf = [](std::uint32_t mask, std::size_t i) {
        return i < kRememberedValues && (mask >> i) & 1u ? 1 : 0;
    };
    // The test works in each display language, as the item data is untranslated. A profile path
    // has three parts, "Profile", series and name; a material path has four.
    if (path->substr(0, path->find('\\')) == "Profile") {
        if (parts.size() != 3) return;
        int s = -1, p = -1;
        g_StdProfile.FindProfile(parts[1], parts[2], s, p);
        if (s == -1 || p == -1) return;
        std::vector<std::string> labels, symbols, units;
        std::vector<double> values;
        g_StdProfile.GetProfileValueTable(s, p, labels, symbols, values, units);
        data->m_lastPath = FormatTextV(Tr("MatDlg", "Profile\\%s"), parts[1]);
        data->m_lastObject = parts[2];
        title = FormatTextV(Tr("MatDlg", "Querschnittswerte für %s - %s"), parts[1], parts[2]);
        // The key names the series, not the profile, so ticks carry over by position: mask 5 ticks
        // the first and third value of whichever profile of the series is chosen next.
        const std::uint32_t mask = maskOf(data->m_lastPath);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            CuVEXMatGrid::CImportItem item;
            item.active = activeOf(mask, i);
            item.name = Tr("MatDlg", labels[i]);
            item.symbol = i < symbols.size() ? symbols[i] : std::string();
            const std::string unit = i < units.size() ? units[i] : std::string();
            char number[64];
            // One decimal for mm, two for other units: 7.126 becomes "7.1" in mm and "7.13" in cm.
            // A label without a value shows 0.
            std::snprintf(number, sizeof number, "%.*lf", unit == "mm" ? 1 : 2, i < values.size() ? values[i] : 0.0);
            item.value = number;
            item.unit = unit;
            grid.items.push_back(item);
        }
    } else {
        if (parts.size() != 4) return;
        const CMateObj object = mateHandler.GetObject(parts[0], parts[1], parts[2], parts[3]);
        data->m_lastPath = FormatTextV("%s\\%s\\%s", TrMate(parts[0]), TrMate(parts[1]), TrMate(parts[2]));
        data->m_lastObject = parts[3];
        title = FormatTextV("%s - %s - %s", TrMate(parts[1]), TrMate(parts[2]), parts[3]);
        // The path ends at the norm, so its objects share one mask, again matched by the position
        // of the property.
        const std::uint32_t mask = maskOf(data->m_lastPath);
        for (std::size_t i = 0; i < object.properties.size(); ++i) {
            const QVDOMHANDLE e = object.properties[i];
            CuVEXMatGrid::CImportItem item;
            item.active = activeOf(mask, i);
            item.name = TrMate(QVDOM_GetString(e, "Name"));
            item.symbol = QVDOM_GetString(e, "Kurzname");
            item.value = QVDOM_GetString(e, "Wert01");
            item.unit = QVDOM_GetString(e, "Einheit");
            grid.items.push_back(item);
        }
    }
    grid.ExchangeItems(FALSE);
}

// The checks are read first, while the controls still exist; the items outlive the window for the
// caller.
void CuVEXMatDlg::OnOK() {
    ExchangeData(TRUE);
    FreeItemData();
    CDialog::OnOK();
}

// Leaves out ExchangeData, so the checks of the entry on show are not stored; masks filed at
// earlier selection changes stay.
void CuVEXMatDlg::OnCancel() {
    FreeItemData();
    CDialog::OnCancel();
}

// --- the page's operation ----------------------------------------------------------------------------------

void CuVEXSubDlg::InsertDatabaseValues() {
    if (!data) return;
    CuVEXMatDlg dlg(this);
    dlg.data = data;
    if (dlg.DoModal() != IDOK) return;
    // Points into dlg.grid.items, so dlg has to live and its list stay unchanged until the cells
    // are built.
    std::vector<const CuVEXMatGrid::CImportItem*> active;
    for (const CuVEXMatGrid::CImportItem& item : dlg.grid.items)
        if (item.active) active.push_back(&item);
    if (active.empty()) return;
    std::vector<std::string> cells;
    // The colour opened before the symbol is closed only after the unit, so these four cells have
    // to stay together and in this order.
    auto valueCells = [&](const CuVEXMatGrid::CImportItem& item) {
        cells.push_back(FormatTextV("\\cf%ld %s", 2L, item.symbol));
        cells.push_back("=");
        cells.push_back(FormatTextV("\\qr %s", item.value));
        cells.push_back(FormatTextV("\\qr [%s]\\cf0 ", item.unit));
    };
    int rowCount = 0;
    // Cells run row by row, five to a row. A single value needs no heading row, so title and name
    // share its first cell.
    if (active.size() == 1) {
        cells.push_back(FormatTextV("%s - %s", dlg.title, active[0]->name));
        valueCells(*active[0]);
        rowCount = 1;
    } else {
        cells.push_back(FormatTextV("\\b %s\\b0", dlg.title));
        // Fills the heading row up to five cells; 3 active values give 4 rows and 5 + 3 x 5 = 20
        // cells.
        for (int i = 0; i < 4; ++i) cells.push_back("");
        for (const CuVEXMatGrid::CImportItem* item : active) {
            cells.push_back(item->name);
            valueCells(*item);
        }
        rowCount = static_cast<int>(active.size()) + 1;
    }
    edit.InsertTable(rowCount, 5, std::vector<int>(std::begin(kTableWidths), std::end(kTableWidths)), cells);
}
