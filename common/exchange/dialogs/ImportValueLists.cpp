/*
 * Turns the position files of the current directory into list rows and the exports of one position
 * into a tree. The global g_ProgDB decides which files get a row and supplies the icons. List rows
 * carry names without the extension, whereas ShowPositionValues opens a document and needs the
 * whole file name. The offered values, the numbers stored in the tree items and the path map
 * describe one position together, so they are refilled together.
 */
#include "dialogs/ImportValueLists.h"

#include <strings.h>

#include "frame/CProgDB.h"
#include "windowhelpers/ProgramImages.h"
#include "windowhelpers/TreePath.h"
#include "lingora/lingora.h"
#include "system/CFileSystem.h"
#include "system/FormatText.h"

namespace {

std::string translate(const char* context, const char* german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_common", context, german);
}

bool isNameCharacter(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// The search resumes where the last match was cut out, so "P1.qvx.qvx" loses both endings. The
// part must not be empty, since an empty one is found again at the same place forever.
void eraseAll(std::string& text, const std::string& part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

// The program column: "QV-" and the short program name ("QV-HUKT" shown as
// "QV-KOSTRA"), "/" and the short module name when there is one.
std::string programText(const CProgInfo& info) {
    std::string text = "QV-" + info.shortProgName;
    // Compared before the module name is added, so the replaced name still gets its "/" and
    // module.
    if (text == "QV-HUKT") text = "QV-KOSTRA";
    if (!info.shortModuleName.empty()) text += "/" + info.shortModuleName;
    return text;
}

}  // namespace

std::string MakeImportVarName(const std::string& position, const std::string& varName) {
    std::string name = position.substr(position.rfind('\\') == std::string::npos ? 0 : position.rfind('\\') + 1);
    eraseAll(name, ".qvx");
    eraseAll(name, ".QVX");
    // Looks at the position alone and before the replacement below; an empty position gets no
    // "P_", and "x" then gives "_x".
    if (!name.empty() && name[0] >= '0' && name[0] <= '9') name = "P_" + name;
    const std::string whole = name + "_" + varName;
    std::string out;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(whole[i]);
        if (isNameCharacter(c)) {
            out += static_cast<char>(c);
            continue;
        }
        // "ü" is the two UTF-8 bytes C3 BC: C3 writes the "_" and the loop below skips BC, so
        // "Stütze" becomes "St_tze".
        out += '_';
        // The continuation bytes of a character written with several bytes.
        while (c >= 0xC0 && i + 1 < whole.size() && (static_cast<unsigned char>(whole[i + 1]) & 0xC0) == 0x80) ++i;
    }
    return out;
}

void FillPositionList(CListCtrl& list, const char* context, PositionIndex& index) {
    index.clear();
    list.InsertColumn(0, translate(context, "Position").c_str(), LVCFMT_LEFT, 50);
    list.InsertColumn(1, translate(context, "Programm").c_str(), LVCFMT_LEFT, 50);
    list.SetImageList(&GetProgramImages(), LVSIL_SMALL);
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    CRect r;
    list.GetWindowRect(&r);
    const double width =
        r.Width() - 2 * ::GetSystemMetrics(SM_CXFRAME) - ::GetSystemMetrics(SM_CXVSCROLL);
    // The columns share the width 60 to 40, and the divisor leaves about one percent unused. A
    // usable width of 200 gives 118 and 79.
    list.SetColumnWidth(0, static_cast<int>(0.6 * width / 1.01));
    list.SetColumnWidth(1, static_cast<int>(0.4 * width / 1.01));

    std::vector<std::string> files = CFileSystem().GetFileList("*.qvx");
    SortStringList(files, false);
    for (const std::string& file : files) {
        const CProgInfo* info = g_ProgDB.GetProgramOfFile(file);
        // The length test protects the cut below: size() is unsigned, so subtracting 4 from a
        // shorter name would wrap round.
        if (!info || file.size() < 4) continue;
        const std::string name = file.substr(0, file.size() - 4);
        const int row = list.InsertItem(list.GetItemCount(), name.c_str(), g_ProgDB.GetIconIndex(info->iconId));
        if (row < 0) continue;
        list.SetItemText(row, 1, programText(*info).c_str());
        // Stores the row InsertItem returned, which holds only as long as the rows keep their
        // order.
        index[name] = row;
    }
}

std::string SelectedPosition(CListCtrl& list) {
    // Without this test GetNextItem would return the first of several selected rows.
    if (list.GetSelectedCount() != 1) return {};
    const int row = list.GetNextItem(-1, LVNI_SELECTED);
    return row < 0 ? std::string() : list.GetItemText(row, 0);
}

bool SelectPosition(CListCtrl& list, const std::string& name) {
    for (int row = 0; row < list.GetItemCount(); ++row) {
        if (::strcasecmp(list.GetItemText(row, 0).c_str(), name.c_str()) != 0) continue;
        // Changes the state of this row only; no other row is deselected here.
        list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        list.EnsureVisible(row, FALSE);
        return true;
    }
    return false;
}

void CollectOfferedValues(QVDOMHANDLE element, const std::string& path, std::vector<CImportData::ImpVal>& values,
                          std::vector<std::string>& displays) {
    // Both vectors grow by one entry per value, so an index means the same value in each. The
    // variable name is taken as the file has it, without the position in front.
    for (QVDOMHANDLE v = QVDOM_FindFirstChild(element, "value"); v; v = QVDOM_FindNextChild(v, "value")) {
        CImportData::ImpVal value;
        value.desc = QVDOM_GetString(v, "desc");
        value.varPath = path + "\\" + value.desc;
        value.varName = QVDOM_GetString(v, "varName");
        value.unit = QVDOM_GetString(v, "unit");
        value.value = QVDOM_GetDouble(v, "val");
        displays.push_back(FormatTextV("%s\\%s [%s] = %6.2lf", path, value.desc, value.unit, value.value));
        values.push_back(value);
    }
    for (QVDOMHANDLE f = QVDOM_FindFirstChild(element, "folder"); f; f = QVDOM_FindNextChild(f, "folder"))
        CollectOfferedValues(f, path + "\\" + QVDOM_GetString(f, "desc"), values, displays);
}

void ShowPositionValues(const std::string& file, const char* context, CTreeCtrl& tree,
                        std::vector<CImportData::ImpVal>& offered, ValueItems& items) {
    // The map is emptied before the tree so that it keeps no handles of deleted items.
    items.clear();
    tree.DeleteAllItems();
    offered.clear();
    const QVDOMHANDLE doc = QVDOM_OpenDoc(file);
    if (!doc) return;
    if (const QVDOMHANDLE root = QVDOM_GetRootElement(doc)) {
        if (const QVDOMHANDLE exports = QVDOM_FindFirstChild(root, "exports")) {
            const std::string position = file.size() >= 4 ? file.substr(0, file.size() - 4) : file;
            std::vector<std::string> displays;
            CollectOfferedValues(exports, position, offered, displays);
            const int icon = g_ProgDB.GetIconIndex(173);
            for (std::size_t i = 0; i < displays.size(); ++i) {
                // The first backslash ends the position name: "12 A\Lasten\Verkehr [kN/m] =
                // 5.00" is inserted as "Lasten\Verkehr [kN/m] =   5.00".
                const std::size_t cut = displays[i].find('\\');
                HTREEITEM item = nullptr;
                TreeFindOrInsertPath(item, displays[i].substr(cut + 1), &tree, TVI_LAST, TRUE);
                if (!item) continue;
                // Counting from 1 keeps 0 for items without a value, such as the message item; the
                // index into offered is the item data minus 1.
                tree.SetItemData(item, static_cast<DWORD_PTR>(i + 1));
                tree.SetItemImage(item, icon, icon);
                items[offered[i].varPath] = item;
            }
        } else {
            tree.InsertItem(FormatTextV(translate(context, "Die Datei '%s' exportiert keine Ergebnisse!"), file).c_str());
        }
    }
    // Reached with or without a root or exports; a return added above would leave the document
    // open.
    QVDOM_CloseDoc(doc);
}
