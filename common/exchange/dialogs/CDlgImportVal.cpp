/*
 * Lets the user pick result values of other positions and writes the choice into the variable
 * table. Selecting a position fills the tree with its values; taking one over marks its tree item
 * bold and adds it to the grid. The grid holds the current choice, and UpdateValues(TRUE) copies
 * it to chosen, which has to happen after each change because the tree marks and OnOK work from
 * chosen. The variable table itself is changed only in OnOK, so cancelling leaves it alone. Dialog
 * template and button pictures are built in code and registered by the constructor.
 */
#include "dialogs/CDlgImportVal.h"

#include <strings.h>

#include <cstdint>

#include "basedata/CBaseData.h"
#include "frame/CRegSettings.h"
#include "lingora/lingora.h"
#include "win/DialogBuilder.h"
#include "win/LoadImage.h"

IMPLEMENT_DYNAMIC(CDlgImportVal, CDialog)

namespace {

constexpr const char* kContext = "DlgImportVal";

std::string translate(const char* german) { return LINGORA_Translate("QVI Eingabe", "kostra_i_common", kContext, german); }

void registerTemplate() {
    // The template is registered once; later dialogs find it and skip the construction.
    if (win::FindDialogTemplate(CDlgImportVal::IDD)) return;
    using D = CDlgImportVal;
    win::DialogTemplate t = win::DialogBuilder::Modal("Wertübernahme", 417, 314).Build();
    const DWORD picture = BS_PUSHBUTTON | BS_BITMAP | WS_TABSTOP;
    t.items = {
        win::DefPushButton("OK", IDOK, 355, 295, 50, 14),
        win::PushButton("Abbrechen", IDCANCEL, 300, 295, 50, 14),
        win::GroupBox("Bitte wählen Sie eine Position", IDC_STATIC, 5, 5, 195, 205),
        win::Control("", D::kListId, WC_LISTVIEW, LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 10, 15,
                     185, 190),
        win::GroupBox("Werte durch 'Doppelklick' auswählen / entfernen", IDC_STATIC, 205, 5, 205, 165),
        win::Control("", D::kTreeId, WC_TREEVIEW,
                     TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP,
                     210, 15, 195, 150),
        win::GroupBox("Übernommene Werte", IDC_STATIC, 5, 210, 405, 80),
        win::Control("", D::kGridId, "MFCGridCtrl", WS_TABSTOP, 10, 220, 395, 65),
        win::Control("", D::kTakeOverId, "Button", picture, 205, 175, 30, 25),
        win::Control("", D::kGiveBackId, "Button", picture, 250, 175, 30, 25),
        win::Control("", D::kGiveBackAllId, "Button", picture, 375, 175, 30, 25),
        win::PushButton("Hilfe", IDHELP, 10, 295, 50, 14),
    };
    win::RegisterDialogTemplate(AfxGetResourceHandle(), CDlgImportVal::IDD, std::move(t));
}

// A pictogram of 16 x 16 pixels on the key colour of its first pixel.
win::BitmapResource pictogram(bool (*inside)(int x, int y), std::uint32_t colour) {
    // The button pictures are loaded with LR_LOADTRANSPARENT, which treats the colour of the first
    // pixel as background. A shape must therefore leave pixel (0, 0) free, as the three below do.
    constexpr std::uint32_t kKey = 0xFF00FF;
    win::BitmapResource b{16, 16, std::vector<std::uint32_t>(256, kKey)};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (inside(x, y)) b.pixels[static_cast<std::size_t>(y * 16 + x)] = colour;
    return b;
}

bool arrowDown(int x, int y) {
    if (y >= 2 && y <= 8) return x >= 6 && x <= 9;                 // the shaft
    // The head narrows by one pixel on each side per row: x runs from 1 to 14 at y = 9 and from 6
    // to 9 at y = 14, where it is as wide as the shaft.
    return y >= 9 && y <= 14 && x >= y - 8 && x <= 23 - y;          // the head
}

// Mirrors the rows: y = 1 here is the tip row 14 of the downward arrow.
bool arrowUp(int x, int y) { return arrowDown(x, 15 - y); }

bool cross(int x, int y) {
    // a is 0 on one diagonal and b on the other. Allowing -1 to 1 makes each stroke three pixels
    // wide in every row within the border.
    const int a = x - y, b = x + y - 15;
    return x >= 2 && x <= 13 && y >= 2 && y <= 13 && ((a >= -1 && a <= 1) || (b >= -1 && b <= 1));
}

}  // namespace

void RegisterTakeoverBitmaps() {
    static bool done = false;
    if (done) return;
    done = true;
    win::RegisterBitmapResource(nullptr, CDlgImportVal::kArrowDownBitmap, pictogram(arrowDown, 0x00A000));
    win::RegisterBitmapResource(nullptr, CDlgImportVal::kArrowUpBitmap, pictogram(arrowUp, 0x00A000));
    win::RegisterBitmapResource(nullptr, CDlgImportVal::kCrossBitmap, pictogram(cross, 0xD00000));
}

CDlgImportVal::CDlgImportVal(CWnd* parent) : CDialog(IDD, parent) {
    // Template and pictures must be registered before the window is created, since creation and
    // OnInitDialog look them up by number.
    registerTemplate();
    RegisterTakeoverBitmaps();
    grid.owner = this;
}

CDlgImportVal::~CDlgImportVal() {
    chosen.clear();
    offered.clear();
}

void CDlgImportVal::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kGiveBackAllId, giveBackAllButton);
    DDX_Control(dx, kGiveBackId, giveBackButton);
    DDX_Control(dx, kTakeOverId, takeOverButton);
    DDX_Control(dx, kTreeId, tree);
    DDX_Control(dx, kListId, list);
    DDX_Control(dx, kGridId, grid);
}

// TRUE copies the grid to chosen. FALSE adds chosen to the grid without emptying it first, so
// calling it twice would add the rows again.
BOOL CDlgImportVal::UpdateValues(BOOL save) {
    if (save) {
        grid.GetValues(chosen);
    } else {
        for (const CImportData::ImpVal& v : chosen) grid.Add(v);
    }
    return UpdateData(save);
}

BOOL CDlgImportVal::OnInitDialog() {
    // The base call comes first because it connects the control members with their windows; the
    // buttons, list and grid are used right after.
    CDialog::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_common", kContext, m_hWnd);
    const UINT pictures[] = {kArrowDownBitmap, kArrowUpBitmap, kCrossBitmap};
    CButton* buttons[] = {&takeOverButton, &giveBackButton, &giveBackAllButton};
    // The two arrays belong together by index. A picture that fails to load merely leaves its
    // button without one.
    for (int i = 0; i < 3; ++i)
        if (LoadBitmapResource(&m_pictures[i], pictures[i], LR_LOADTRANSPARENT)) buttons[i]->SetBitmap(m_pictures[i]);

    chosen.clear();
    if (data)
        data->m_varDef.ForEachEntry([&](int, CVarDef::CVarDefEntry& e) {
            if (e.type != CVarDef::kImpVal) return;
            const CImportData::ImpVal& iv = static_cast<CVarDef::CVarDefImpVal&>(e).impVal;
            // The path identifies a value throughout the dialog, so rows without one cannot be
            // preselected.
            if (!iv.varPath.empty()) chosen.push_back(iv);
        });

    grid.InitGrid();
    positionIndex.reserve(513);
    treeItems.reserve(513);
    FillPositionList(list, kContext, positionIndex);
    if (!chosen.empty()) {
        // The part before the first backslash names the position: "P1\Lasten\Auflager A" selects
        // "P1". A path without a backslash is used whole. The last chosen value decides which
        // position is shown at the start.
        const std::string& path = chosen.back().varPath;
        if (SelectPosition(list, path.substr(0, path.find('\\')))) ShowValues(SelectedPosition(list) + ".qvx");
    }
    UpdateValues(FALSE);
    return TRUE;
}

void CDlgImportVal::OnPositionChanged() {
    const std::string name = SelectedPosition(list);
    // The name is empty when no position is selected; the tree then keeps what it shows.
    if (!name.empty()) ShowValues(name + ".qvx");
}

// Refills tree, offered and treeItems for one position and then restores the bold marks from
// chosen. Chosen values of other positions are not found in treeItems and are skipped. Since each
// hit is also selected, the last one stays selected.
void CDlgImportVal::ShowValues(const std::string& file) {
    ShowPositionValues(file, kContext, tree, offered, treeItems);
    for (const CImportData::ImpVal& v : chosen) {
        const auto it = treeItems.find(v.varPath);
        if (it == treeItems.end()) continue;
        mark(it->second, true);
        tree.SelectItem(it->second);
    }
    currentPosition = file;
}

void CDlgImportVal::mark(HTREEITEM item, bool bold) {
    TVITEM t;
    t.mask = TVIF_HANDLE | TVIF_STATE;
    t.hItem = item;
    t.state = bold ? TVIS_BOLD : 0;
    // Only the bold bit is in the mask, so selection and expansion of the item are unaffected.
    t.stateMask = TVIS_BOLD;
    tree.SetItem(&t);
}

bool CDlgImportVal::IsMarked(HTREEITEM item) const { return (tree.GetItemState(item, TVIS_BOLD) & TVIS_BOLD) != 0; }

// The item data links tree and offered: 0 stands for a group, whose children are handled
// recursively, and n for offered[n - 1]. Item data 3, for instance, means offered[2].
void CDlgImportVal::TakeOver(HTREEITEM item) {
    if (!item) return;
    const DWORD_PTR number = tree.GetItemData(item);
    if (number == 0) {
        for (HTREEITEM c = tree.GetChildItem(item); c; c = tree.GetNextSiblingItem(c)) TakeOver(c);
        return;
    }
    // The mark prevents a value from being added twice when a group is taken over that already
    // contains taken values.
    if (IsMarked(item) || number > offered.size()) return;
    mark(item, true);
    // A copy is renamed, so the entry in offered keeps its original name. The new name depends on
    // currentPosition, which ShowValues must have set.
    CImportData::ImpVal value = offered[number - 1];
    value.varName = MakeImportVarName(currentPosition, value.varName);
    grid.Add(value);
}

void CDlgImportVal::GiveBack(HTREEITEM item) {
    if (!item) return;
    const DWORD_PTR number = tree.GetItemData(item);
    if (number == 0) {
        for (HTREEITEM c = tree.GetChildItem(item); c; c = tree.GetNextSiblingItem(c)) GiveBack(c);
        return;
    }
    // Only marked items are given back, so a group can be returned even if only some of its values
    // were taken.
    if (!IsMarked(item) || number > offered.size()) return;
    mark(item, false);
    grid.Remove(offered[number - 1]);
}

BOOL CDlgImportVal::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // The notification also arrives when a row loses its selection; OnPositionChanged copes with
    // that through its test for an empty name.
    if (header && header->idFrom == static_cast<UINT_PTR>(kListId) && header->code == LVN_ITEMCHANGED) {
        OnPositionChanged();
        *result = 0;
        return TRUE;
    }
    if (header && header->idFrom == static_cast<UINT_PTR>(kTreeId) && header->code == NM_DBLCLK) {
        const HTREEITEM item = tree.GetSelectedItem();
        GiveBack(item);
        TakeOver(item);
        UpdateValues(TRUE);
        *result = 0;
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

BOOL CDlgImportVal::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
            case kTakeOverId:
                TakeOver(tree.GetSelectedItem());
                UpdateValues(TRUE);
                return TRUE;
            case kGiveBackId:
                GiveBack(tree.GetSelectedItem());
                UpdateValues(TRUE);
                return TRUE;
            case kGiveBackAllId:
                // The order matters: the grid is emptied, chosen follows it, and only then is the
                // tree rebuilt. Rebuilding earlier would mark the old choice bold again.
                grid.RemoveAll();
                UpdateValues(TRUE);
                OnPositionChanged();
                return TRUE;
            case IDHELP: OpenFileInProgramRoot(translate("help\\Lastübernahme Einzelwerte.pdf")); return TRUE;
            default: break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

// The chosen values replace the table's imported values, paths compared
// without regard to case: rows of values no longer chosen go, the others
// take the chosen value, and new values follow the last imported value that
// stayed, in the order chosen.
void CDlgImportVal::OnOK() {
    UpdateValues(TRUE);
    if (!data) {
        EndDialog(IDOK);
        return;
    }
    CVarDef& table = data->m_varDef;
    const auto samePath = [](const CImportData::ImpVal& a, const CImportData::ImpVal& b) {
        return ::strcasecmp(a.varPath.c_str(), b.varPath.c_str()) == 0;
    };
    const auto importedAt = [&](int slot) -> CImportData::ImpVal* {
        CVarDef::CVarDefEntry* e = table.GetEntry(slot);
        return e && e->type == CVarDef::kImpVal ? &static_cast<CVarDef::CVarDefImpVal*>(e)->impVal : nullptr;
    };
    // -1 means that no place has been found yet, and new rows then go to the end.
    int insertAfter = -1;
    for (int slot = 0; slot < table.GetCount();) {
        CImportData::ImpVal* row = importedAt(slot);
        if (!row) {
            ++slot;
            continue;
        }
        bool kept = false;
        for (const CImportData::ImpVal& v : chosen) kept = kept || samePath(*row, v);
        if (kept) {
            insertAfter = slot++;
        } else {
            // The next row moves up into this slot, so slot is not advanced. Removing slot 3 sets
            // insertAfter to 2, and a new value takes the removed row's place unless a later
            // imported row moves the mark on.
            table.RemoveAt(slot);
            insertAfter = slot - 1;
        }
    }
    // The whole imported value is replaced, including its name, but the row keeps its place and
    // its format, text height and digits.
    for (int slot = 0; slot < table.GetCount(); ++slot)
        if (CImportData::ImpVal* row = importedAt(slot))
            for (const CImportData::ImpVal& v : chosen)
                if (samePath(*row, v)) *row = v;
    if (chosen.empty()) {
        // The imported rows may just have been removed, so the variables need updating even
        // without new values.
        data->UpdateVariables();
        EndDialog(IDOK);
        return;
    }
    // The table is searched afresh for each value, including rows inserted in earlier rounds. A
    // path chosen twice is therefore inserted once.
    for (const CImportData::ImpVal& v : chosen) {
        bool anyImported = false, matched = false;
        for (int slot = 0; slot < table.GetCount(); ++slot)
            if (const CImportData::ImpVal* row = importedAt(slot)) {
                anyImported = true;
                matched = matched || samePath(*row, v);
            }
        if (matched) continue;
        const CVarDef::CVarDefEntry* first = table.GetEntry(0);
        // The heading is added only if the table has rows, does not begin with a header and holds
        // no imported value. It goes to the end, with insertAfter on it, so the values follow
        // beneath. After the first insertion anyImported is true, which prevents a second heading.
        if (!anyImported && table.GetCount() > 0 && !(first && first->type == CVarDef::kHeader)) {
            auto heading = std::make_unique<CVarDef::CVarDefHeader>();
            heading->title = translate("Lastübernahmen");
            table.Append(std::move(heading));
            insertAfter = table.GetCount() - 1;
        }
        auto row = std::make_unique<CVarDef::CVarDefImpVal>();
        row->impVal = v;
        if (insertAfter == -1 || insertAfter == table.GetCount() - 1) {
            table.Append(std::move(row));
            insertAfter = table.GetCount() - 1;
        } else {
            // Moving insertAfter along keeps the chosen order: with insertAfter 2 in a table of
            // six rows, the first new value goes to slot 3 and the next to slot 4.
            table.InsertAt(insertAfter + 1, std::move(row));
            ++insertAfter;
        }
    }
    data->UpdateVariables();
    EndDialog(IDOK);
}
