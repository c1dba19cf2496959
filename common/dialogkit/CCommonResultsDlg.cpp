/*
 * Shows calculation results on a child page as a tree, with a list, a path and a note for the
 * entry selected. A selection travels from OnNotify to OnSelChanged, which finds the entry by the
 * id in the tree item, has fillList show it, and passes the id to the data object as its current
 * result. The sketches are redrawn if the page is set to follow the selection. The constructor
 * registers the dialog template, so it exists before Create asks for it. The host supplies the
 * result tree, data object and graph by pointer, and the handlers check for null.
 */
#include "dialogkit/CCommonResultsDlg.h"

#include <algorithm>
#include <cstdint>

#include "basedata/CBaseData.h"
#include "dialogkit/CBaseDataGraphics.h"
#include "frame/CProgDB.h"
#include "graphics/CQuorvis2D.h"
#include "windowhelpers/ProgramImages.h"
#include "windowhelpers/TreePath.h"
#include "lingora/lingora.h"
#include "dialogkit/ResultTree.h"
#include "win/DialogBuilder.h"

namespace {

std::string translate(const std::string& german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "CommonResultsDlg", german);
}

// Template 6552: a child page without caption, 630 x 131 dialog units.
void registerTemplate() {
    // Registered once per program run; each later page finds the template and leaves here.
    if (win::FindDialogTemplate(CCommonResultsDlg::IDD)) return;
    win::DialogTemplate t = win::DialogBuilder::Page(630, 131).Build();
    using C = CCommonResultsDlg;
    t.items = {
        win::Control("Tree1", C::kTree, WC_TREEVIEW,
                     TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 3,
                     3, 151, 127),
        win::EditText(C::kPath, 156, 3, 254, 12, ES_AUTOHSCROLL | ES_READONLY | WS_BORDER),
        win::Control("List1", C::kList, WC_LISTVIEW,
                     LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP | WS_VSCROLL, 156, 15,
                     254, 95),
        win::PushButton("Ergebnisdokument erzeugen", C::kCreateDocument, 157, 110, 99, 14),
        win::PushButton("Einzelpunktnachweise mit QV-MEQO", C::kSinglePoints, 259, 110, 150, 14),
        win::EditText(C::kMessage, 411, 3, 215, 107,
                      ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER),
    };
    // The two are addressed by position: 4 is the single-points button and 5 the message box. A
    // control inserted before them in the list needs these numbers changed. fillList shows the
    // message box again once there is a note.
    t.items[4].hidden = true;
    t.items[5].hidden = true;
    win::RegisterDialogTemplate(AfxGetResourceHandle(), CCommonResultsDlg::IDD, std::move(t));
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text. Otherwise "\n" replaced by "\r\n" would be
    // found again without end. from must not be empty, since an empty text is found everywhere.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The item data of a tree item as the result id it holds.
std::int32_t idOf(DWORD_PTR data) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(data)); }

}  // namespace

IMPLEMENT_DYNAMIC(CCommonResultsDlg, CDlgBase)

CCommonResultsDlg::CCommonResultsDlg(CWnd* parent) : CDlgBase(IDD, parent) { registerTemplate(); }

BOOL CCommonResultsDlg::Create(CWnd* parent) { return CDialog::Create(IDD, parent); }

BOOL CCommonResultsDlg::OnInitDialog() {
    // Must come first: the dialog's data exchange attaches m_tree to its control, and the image
    // lists below need that.
    CDlgBase::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_common", "CommonResultsDlg", m_hWnd);
    SetDlgItemText(kCreateDocument, translate("Ergebnisdokument erzeugen"));
    CImageList& images = GetProgramImages();
    m_tree.SetImageList(&images, TVSIL_NORMAL);
    m_tree.SetImageList(&images, TVSIL_STATE);
    // The tree, the list and the message grow with the page, the tree taking
    // a quarter of the width, the list and its path the next two fifths; the
    // buttons stay below the list.
    const struct {
        // The numbers are percentages of the page's growth that each edge follows. On a page 100
        // pixels wider the tree gains 24, the list moves by 24 and gains 41, and the message moves
        // by 65 and gains 35.
        int id, left, top, right, bottom;
    } anchors[] = {
        {kTree, 0, 0, 24, 100},           {kPath, 24, 0, 65, 0},         {kList, 24, 0, 65, 100},
        {kCreateDocument, 24, 100, 24, 100}, {kSinglePoints, 24, 100, 24, 100}, {kMessage, 65, 0, 100, 100},
    };
    for (const auto& a : anchors)
        if (CWnd* control = GetDlgItem(a.id))
            m_resize.AddAsPlaced(m_hWnd, control->m_hWnd, a.left, a.top, a.right, a.bottom);
    return TRUE;
}

void CCommonResultsDlg::OnSize(UINT type, int cx, int cy) {
    CDlgBase::OnSize(type, cx, cy);
    CRect client;
    GetClientRect(&client);
    m_resize.Resize(client);
}

void CCommonResultsDlg::DoDataExchange(CDataExchange* dx) {
    CDlgBase::DoDataExchange(dx);
    DDX_Control(dx, kTree, m_tree);
    DDX_Control(dx, kList, m_list);
    DDX_Text(dx, kPath, m_path);
}

void CCommonResultsDlg::FillTree(BOOL expandTopLevel) {
    if (!m_pResultTree) return;
    FillResultTreeControl(m_tree, *m_pResultTree, expandTopLevel != FALSE);
    m_tree.SetBkColor(0xFFFFFF);
    m_tree.Invalidate();
    UpdateData(FALSE);
}

void CCommonResultsDlg::ShowNoResults() {
    // Without a graph the tree is left untouched too, so the note appears in both places or in
    // neither.
    if (!m_pResultGraph) return;
    m_tree.DeleteAllItems();
    m_tree.InsertItem(translate("Keine Rechenergebnisse").c_str());
    ShowNoResultsMessage(m_pResultGraph);
}

void CCommonResultsDlg::OnSelChanged(NMHDR*, LRESULT* result) {
    if (!m_pResultTree) return;
    const HTREEITEM item = m_tree.GetSelectedItem();
    if (!item) {
        UpdateData(FALSE);
        return;
    }
    const std::int32_t code = idOf(m_tree.GetItemData(item));
    const auto& entries = m_pResultTree->m_entries;
    const auto found =
        std::find_if(entries.begin(), entries.end(), [code](const ResultEntry& e) { return e.id == code; });
    // An id without an entry leaves the list and path as they were, but is still handed to the
    // data object below.
    if (found != entries.end()) {
        // A copy, safe from whatever the host's tip routine sets off.
        const ResultEntry entry = *found;
        fillList(entry);
        if (m_pShowTip && *m_pShowTip) (*m_pShowTip)(entry.tip.c_str());
    }
    // The drawing is costly enough to skip when the id has not changed. The new id is stored
    // first, so the redraw already works with it.
    if (m_pData && code != m_pData->m_nCurResult) {
        m_pData->m_nCurResult = code;
        if (m_bFollowSelection) redrawSketches();
    }
    if (result) *result = 0;
    UpdateData(FALSE);
}

void CCommonResultsDlg::fillList(const ResultEntry& entry) {
    m_list.SetImageList(&GetProgramImages(), LVSIL_SMALL);
    m_list.DeleteAllItems();
    // Every column goes, however many the last entry had.
    for (int c = m_list.GetColumnCount() - 1; c >= 0; --c) m_list.DeleteColumn(c);

    // The first row sets the number of columns. With two cells there, a third cell in a later row
    // is dropped, and a shorter row leaves its cells blank.
    const std::size_t columns = entry.rows.empty() ? 0 : entry.rows.front().size();
    for (std::size_t c = 0; c < columns; ++c) {
        const std::string heading = c == 0 ? translate("Größe") : c == 1 ? translate("Wert") : " ";
        m_list.InsertColumn(static_cast<int>(c), heading.c_str(), LVCFMT_LEFT, c == 0 ? 170 : 150);
    }
    const int image = g_ProgDB.GetIconIndex(519);
    for (std::size_t r = 0; r < entry.rows.size(); ++r) {
        const ResultRow& row = entry.rows[r];
        const int item = m_list.InsertItem(static_cast<int>(r), row.empty() ? "" : row.front().c_str(), image);
        for (std::size_t c = 1; c < std::min(columns, row.size()); ++c)
            m_list.SetItemText(item, static_cast<int>(c), row[c].c_str());
    }

    // The note in the form the edit shows: line breaks as CR LF, also where
    // the text holds an RTF paragraph break.
    std::string& note = m_pResultTree->m_message;
    // The note is changed in the result tree itself, so this runs again on the same text at the
    // next selection. Removing each CR first keeps "\r\n" from growing to "\r\r\n". The RTF break
    // comes last for the same reason, as it already inserts a full CR LF.
    note.erase(std::remove(note.begin(), note.end(), '\r'), note.end());
    replaceAll(note, "\n", "\r\n");
    replaceAll(note, "{\\par \\pard}", "\r\n");
    if (CWnd* message = GetDlgItem(kMessage)) {
        message->ShowWindow(note.empty() ? SW_HIDE : SW_SHOW);
        message->SetWindowText(note);
    }
    m_path = entry.path;
    UpdateData(FALSE);
}

// Needs m_pData; both callers check it before they get here.
void CCommonResultsDlg::redrawSketches() {
    m_pData->Redraw(0);
    m_pData->Draw2D(0);
    m_pData->Draw3D(0);
}

void CCommonResultsDlg::OnCreateResultDocument() {
    UpdateData(TRUE);
    if (!m_pData) return;
    const int selected = m_pData->m_nCurResult;
    // Emptied before the pictures are made, so that entries of an earlier run do not remain.
    m_pData->m_unwrittenPictures.clear();
    m_pData->BeforeCreateOutput();
    m_pData->OpenOutput();
    // The selection is cleared and then restored from the copy taken at the start, whatever the
    // output steps did to it. The redraw brings the sketches back to the selected result.
    m_pData->m_nCurResult = -1;
    if (selected != -1) {
        m_pData->m_nCurResult = selected;
        if (m_bFollowSelection) redrawSketches();
    }
}

BOOL CCommonResultsDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header && header->idFrom == kTree && header->code == TVN_SELCHANGED) {
        OnSelChanged(const_cast<NMHDR*>(header), result);
        return TRUE;
    }
    return CDlgBase::OnNotify(wParam, lParam, result);
}

BOOL CCommonResultsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kCreateDocument && HIWORD(wParam) == BN_CLICKED) {
        OnCreateResultDocument();
        return TRUE;
    }
    return CDlgBase::OnCommand(wParam, lParam);
}
