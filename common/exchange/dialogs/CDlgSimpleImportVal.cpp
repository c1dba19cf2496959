/*
 * Lets the engineer pick one exported value of another position from a list and a tree and hands
 * it to the caller. Selecting a position fills offered and the tree through showValues; OK or a
 * double click in the tree turns the selected item into picked, under a variable name made for
 * this position. The caller runs DoModal and, only after IDOK, reads picked and calls AddValueTo.
 * The last position and tree path live in process-wide strings, from which OnInitDialog restores
 * the choice.
 */
#include "dialogs/CDlgSimpleImportVal.h"

#include "basedata/CBaseData.h"
#include "frame/CRegSettings.h"
#include "windowhelpers/TreePath.h"
#include "lingora/lingora.h"
#include "win/DialogBuilder.h"

IMPLEMENT_DYNAMIC(CDlgSimpleImportVal, CDialog)

namespace {

constexpr const char* kContext = "DlgSimpleImportVal";

void registerTemplate() {
    if (win::FindDialogTemplate(CDlgSimpleImportVal::IDD)) return;
    using D = CDlgSimpleImportVal;
    win::DialogBuilder::Modal("Wertübernahme", 412, 214)
        .Controls({
            win::DefPushButton("OK", IDOK, 355, 195, 50, 14),
            win::PushButton("Abbrechen", IDCANCEL, 300, 195, 50, 14),
            win::GroupBox("Bitte wählen Sie eine Position", IDC_STATIC, 5, 5, 195, 205),
            win::Control("", D::kListId, WC_LISTVIEW, LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 10, 15,
                         185, 190),
            win::GroupBox("Bitte wählen Sie den gewünschten Wert", IDC_STATIC, 205, 5, 205, 185),
            win::Control("", D::kTreeId, WC_TREEVIEW,
                         TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP,
                         210, 15, 195, 170),
            win::PushButton("Hilfe", IDHELP, 210, 195, 50, 14),
        })
        .Register(CDlgSimpleImportVal::IDD);
}

}  // namespace

std::string& CDlgSimpleImportVal::LastPosition() {
    static std::string name;
    return name;
}

std::string& CDlgSimpleImportVal::LastTreePath() {
    static std::string path;
    return path;
}

CDlgSimpleImportVal::CDlgSimpleImportVal(CWnd* parent) : CDialog(IDD, parent) { registerTemplate(); }

CDlgSimpleImportVal::~CDlgSimpleImportVal() { offered.clear(); }

// Needs a picked value, so it belongs after a DoModal that returned IDOK. The insertion comes
// first, so that the refresh already sees the new entry.
void CDlgSimpleImportVal::AddValueTo(CBaseData& data) {
    InsertImportedValue(data, picked);
    data.UpdateVariables();
}

void CDlgSimpleImportVal::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kTreeId, tree);
    DDX_Control(dx, kListId, list);
}

BOOL CDlgSimpleImportVal::OnInitDialog() {
    CDialog::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_common", kContext, m_hWnd);
    positionIndex.reserve(513);
    treeItems.reserve(513);
    FillPositionList(list, kContext, positionIndex);
    const std::string last = LastPosition();
    // The list must be filled before this search. A remembered position that is no longer in the
    // list leaves the tree without values.
    if (!last.empty() && SelectPosition(list, last) && list.GetSelectedCount() == 1) {
        showValues(SelectedPosition(list) + ".qvx");
        if (!LastTreePath().empty()) {
            HTREEITEM item = nullptr;
            TreeSelectPath(item, LastTreePath(), &tree, FALSE);
        }
    }
    UpdateData(FALSE);
    return TRUE;
}

void CDlgSimpleImportVal::showValues(const std::string& file) {
    ShowPositionValues(file, kContext, tree, offered, treeItems);
    // Holds the file name with its ending, "A.qvx" for position "A"; OnOK passes it in this form
    // to MakeImportVarName.
    currentPosition = file;
}

void CDlgSimpleImportVal::OnOK() {
    UpdateData(TRUE);
    const HTREEITEM item = tree.GetSelectedItem();
    const DWORD_PTR number = item ? tree.GetItemData(item) : 0;
    // Item data is the value's place in offered counted from 1, so 0 is left for items without a
    // value. Number 3 picks offered[2]; a number beyond the end is refused like 0.
    if (number == 0 || number > offered.size()) return;  // no value picked: the dialog stays
    picked = offered[number - 1];
    // The path is taken while the tree window still exists, and only on OK. The position, in
    // contrast, is remembered in OnNotify as soon as it is selected.
    TreeGetItemPath(LastTreePath(), item, &tree);
    pickedPath = picked.varPath;
    picked.varName = MakeImportVarName(currentPosition, picked.varName);
    EndDialog(IDOK);
}

BOOL CDlgSimpleImportVal::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->idFrom == static_cast<UINT_PTR>(kListId) && header->code == LVN_ITEMCHANGED) {
        const std::string name = SelectedPosition(list);
        // The notification also comes when a row loses its selection; without a selected position
        // the tree keeps what it shows.
        if (!name.empty()) {
            LastPosition() = name;
            showValues(name + ".qvx");
        }
        *result = 0;
        return TRUE;
    }
    // A double click on a folder ends in OnOK too, which returns without closing because the
    // folder carries no value.
    if (header && header->idFrom == static_cast<UINT_PTR>(kTreeId) && header->code == NM_DBLCLK) {
        UpdateData(TRUE);
        OnOK();
        *result = 0;
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

BOOL CDlgSimpleImportVal::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDHELP) {
        OpenFileInExeFolder("Grundlagen.chm", "");
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}
