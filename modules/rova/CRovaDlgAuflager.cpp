/*
 * Lists the load collectives in a grid, lets the user switch their checks on and off, and offers a
 * crack-width class beside them. The page hands its data pointer to the grid, which fills its rows
 * from the collective records and writes each toggled box straight back. After a load or a toggle
 * the grid looks for a set crack check and calls back into the page, which shows or hides the
 * radio group and words it for the design code. A radio choice goes into the record at the click,
 * so saving the page writes nothing to the data.
 */
#include "rova/CRovaDlgAuflager.h"

#include <algorithm>

#include "lingora/lingora.h"
#include "rova/CRovaData.h"
#include "win/CButton.h"
#include "win/DialogBuilder.h"

namespace {

// Column titles have a translation context of their own, apart from the page's texts in PageText.
std::string GridText(std::string_view german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_rova", "CRovaDlgAuflagerGrid", german);
}
std::string PageText(std::string_view german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_rova", "CRovaDlgAuflager", german);
}

// The title is the German lookup text, the number the column's share of the grid width; the nine
// shares add up to 98. The last six entries must keep the order of the flags from Schalter(),
// because a column is turned into a flag index by subtracting kFirstCheck.
struct Column {
    const char* title;
    int percent;
};
const Column kColumns[CRovaDlgAuflagerGrid::kCols] = {
    {"LK Nr.", 6},          {"Einwirkungsgruppe", 13}, {"Lasttext", 13},        {"Bruchsicherheit(M+N)", 13},
    {"Schubnachweis(Q+T)", 13}, {"Bemessung", 9},      {"Spannungen Z.I", 11}, {"Spannungen Z.II", 11},
    {"Rissnachweis", 9},
};

// The design situations of a collective's group.
const char* GroupText(int group) {
    // The index is the collective's Gruppe. ExchangeData treats 0 and 1 as ultimate limit states
    // and 2 to 5 as serviceability, so the order is fixed; any other number, such as 6, gives an
    // empty text.
    static const char* const texts[] = {"Ed", "Ed,A", "Ed,perm", "Ed,frequ", "Ed,inf r", "Ed,rare"};
    return group >= 0 && group < 6 ? texts[group] : "";
}

// Runs from every page constructor, so the early return keeps the registration to one time.
// WS_GROUP stands on the first radio button alone: it opens the group in which DDX_Radio counts 0,
// 1, 2, and the other two must follow it directly.
void RegisterTemplate() {
    if (win::FindDialogTemplate(CRovaDlgAuflager::IDD)) return;
    using C = CRovaDlgAuflager;
    win::DialogBuilder::Page(692, 157)
        .Controls({
            win::Control("Auflager", C::kGrid, "MFCGridCtrl", WS_TABSTOP | WS_GROUP, 7, 7, 560, 143),
            win::GroupBox("Rissbreite wk", C::kCrackGroup, 580, 7, 100, 60),
            win::AutoRadioButton("0.2 mm", C::kWidth02, 588, 20, 80, 10, WS_GROUP | WS_TABSTOP),
            win::AutoRadioButton("0.3 mm", C::kWidth03, 588, 34, 80, 10),
            win::AutoRadioButton("0.4 mm", C::kWidth04, 588, 48, 80, 10),
        })
        .Register(CRovaDlgAuflager::IDD);
}

}  // namespace

// --- the grid -------------------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CRovaDlgAuflagerGrid, CQVIGridCtrl)

CRovaDlgAuflagerGrid::CRovaDlgAuflagerGrid() = default;
CRovaDlgAuflagerGrid::~CRovaDlgAuflagerGrid() = default;

void CRovaDlgAuflagerGrid::SetColumnTitles() {
    for (int c = 0; c < kCols; ++c) {
        SetCellTextCentered(0, c, GridText(kColumns[c].title).c_str());
        SetColumnWidthPercent(c, kColumns[c].percent);
    }
}

void CRovaDlgAuflagerGrid::InitGrid() {
    EnableRowHighlight(TRUE);
    Init(2, kCols, 1, 0);
    SetColumnTitles();
    AdjustLayout();
}

// Row 0 holds the titles and is left alone. Number, situation and text are read-only here; whether
// a check box may be edited depends on the collective and is decided later in ExchangeData.
void CRovaDlgAuflagerGrid::InitRow(int row) {
    if (row < 1 || row >= GetRowCount()) return;
    SetCellType(row, 0, kInt);
    SetCellType(row, 1, kText);
    SetCellType(row, 2, kText);
    for (int c = 0; c < 3; ++c) SetCellReadOnly(row, c, TRUE);
    for (int c = kFirstCheck; c < kCols; ++c) SetCellType(row, c, kCheck);
}

// One collective with a crack check is enough to show the group. Without data or page nothing
// happens, which is the case during the first load, before the page has set m_pPage.
void CRovaDlgAuflagerGrid::ShowCrackGroupByChecks() {
    if (!m_pData || !m_pPage) return;
    const bool any = std::any_of(m_pData->rec.ein.m_RovaLastdaten.begin(), m_pData->rec.ein.m_RovaLastdaten.end(),
                                 [](const CRovaData::RovaLasten& k) { return k.Nach_RISS != 0; });
    m_pPage->ShowCrackWidthGroup(any ? TRUE : FALSE);
}

BOOL CRovaDlgAuflagerGrid::ExchangeData(BOOL bSave) {
    if (!m_pData || !GetSafeHwnd()) return FALSE;
    CRovaData& d = *m_pData;
    if (bSave) {
        if (m_pPage) m_pPage->ShowCrackWidthGroup(FALSE);
        InvalidateAll(TRUE);
        return TRUE;
    }
    // Shrinking to the title row first drops the old collective rows, so an empty list leaves the
    // bare titles and a filled one starts from new rows.
    ChangeRowCount(1);
    const int n = static_cast<int>(d.rec.ein.m_RovaLastdaten.size());
    if (n == 0) {
        if (m_pPage) m_pPage->ShowCrackWidthGroup(FALSE);
        InvalidateAll(TRUE);
        return TRUE;
    }
    ChangeRowCount(n + 1);
    const bool plate = d.rec.ein.m_Flaebem != 0;
    for (int k = 0; k < n; ++k) {
        CRovaData::RovaLasten& r = d.rec.ein.m_RovaLastdaten[static_cast<std::size_t>(k)];
        const int row = k + 1;
        SetCellInt(row, 0, r.Nummer);
        SetCellText(row, 1, GroupText(r.Gruppe));
        SetCellText(row, 2, r.Lasttext);
        // Schalter() yields pointers to the record's six flags in column order, so writing through
        // them changes the data itself.
        const auto flags = r.Schalter();
        // Ultimate limit states allow checks 1 to 3, serviceability 4 to 6.
        const bool ultimate = r.Gruppe == 0 || r.Gruppe == 1;
        const bool known = r.Gruppe >= 0 && r.Gruppe <= 5;
        for (int i = 0; i < 6; ++i) {
            // For Gruppe 2, i = 0 gives true == false, so the flag is cleared, while i = 4 gives
            // false == false and stays. For Gruppe 1 it is the reverse. An unknown Gruppe such as
            // 7 keeps all six flags.
            const bool allowed = !known || (i < 3) == ultimate;
            if (!allowed) *flags[static_cast<std::size_t>(i)] = 0;
        }
        for (int i = 0; i < 6; ++i) {
            const int col = kFirstCheck + i;
            SetCheck(row, col, *flags[static_cast<std::size_t>(i)] ? 1 : 0);
            // Editing follows the same split as the clearing above, narrowed for plates: an
            // ultimate collective keeps i = 1 and 2 editable, a serviceability collective none.
            // The plate rule locks the box but leaves the stored flag as it is.
            bool editable = true;
            if (known) {
                editable = (i < 3) == ultimate;
                // Plates: no check of bending with axial force, no serviceability checks.
                if (plate && (i == 0 || i >= 3)) editable = false;
            }
            SetCellReadOnly(row, col, editable ? FALSE : TRUE);
        }
    }
    // Must follow the loop, since the clearing there may have removed the last crack check.
    ShowCrackGroupByChecks();
    InvalidateAll(TRUE);
    return TRUE;
}

void CRovaDlgAuflagerGrid::OnCheckChanged(int row, int col) {
    CQVIGridCtrl::OnCheckChanged(row, col);
    if (!m_pData) return;
    // Row 1 is collective 0, and columns 3 to 8 are flags 0 to 5. The title row gives k = -1 and
    // is refused with the other cells outside the check area.
    const int k = row - 1;
    if (col >= kFirstCheck && col < kCols && k >= 0 && k < static_cast<int>(m_pData->rec.ein.m_RovaLastdaten.size()))
        *m_pData->rec.ein.m_RovaLastdaten[static_cast<std::size_t>(k)]
             .Schalter()[static_cast<std::size_t>(col - kFirstCheck)] = GetCheck(row, col) ? 1 : 0;
    ShowCrackGroupByChecks();
}

// --- the page -------------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CRovaDlgAuflager, CDlgBase)

CRovaDlgAuflager::CRovaDlgAuflager(CWnd* parent) : CDlgBase(IDD, parent) { RegisterTemplate(); }

CRovaDlgAuflager::~CRovaDlgAuflager() = default;

// Has to run before the dialog is created: OnInitDialog copies the pointer into the grid once, and
// a later call would change the page's pointer but not the grid's.
void CRovaDlgAuflager::AttachData(CBaseData* data) { m_pData = dynamic_cast<CRovaData*>(data); }

void CRovaDlgAuflager::DoDataExchange(CDataExchange* dx) {
    CDlgBase::DoDataExchange(dx);
    // m_nWidth is the position within the radio group, not a width: 0, 1 or 2, and -1 for no
    // selection.
    DDX_Radio(dx, kWidth02, m_nWidth);
    DDX_Control(dx, kGrid, m_grid);
}

BOOL CRovaDlgAuflager::OnInitDialog() {
    CDlgBase::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_rova", "CRovaDlgAuflager", m_hWnd);
    m_grid.m_pData = m_pData;
    m_grid.InitGrid();
    m_grid.ExchangeData(FALSE);
    // Set after the first load, so that filling the rows does not yet touch the radio group. The
    // save pass that follows hides the group; the next UpdatePage(FALSE) shows it if a crack check
    // is set.
    if (m_pData) m_grid.m_pPage = this;
    m_grid.ExchangeData(TRUE);
    UpdateData(TRUE);
    if (m_pData) m_nWidth = m_pData->rec.ein.m_wkid;
    m_grid.SetFocus();
    return TRUE;
}

// The grid goes first because its load may show the group and rewrite the radio texts. On load
// m_nWidth is then taken from the record before UpdateData puts it into the buttons; on save
// UpdateData just reads the buttons back into m_nWidth.
BOOL CRovaDlgAuflager::UpdatePage(BOOL bSave) {
    m_grid.ExchangeData(bSave);
    if (!bSave && m_pData) m_nWidth = m_pData->rec.ein.m_wkid;
    return UpdateData(bSave);
}

void CRovaDlgAuflager::Show(int id, bool visible) {
    if (CWnd* c = GetDlgItem(id)) c->ShowWindow(visible ? SW_SHOW : SW_HIDE);
}

void CRovaDlgAuflager::ShowCrackWidthGroup(BOOL bShow) {
    // All four controls are switched together first; the design code may hide the third button
    // again further down.
    for (int id : {kCrackGroup, kWidth02, kWidth03, kWidth04}) Show(id, bShow != FALSE);
    if (!bShow || !m_pData) return;
    m_nWidth = m_pData->rec.ein.m_wkid;
    auto text = [this](int id, const std::string& s) {
        if (CWnd* c = GetDlgItem(id)) c->SetWindowText(s);
    };
    // A code that fits neither branch leaves the texts as they stand.
    const DesignCode norm = m_pData->rec.ein.m_Norm;
    if (IsSia262(norm)) {
        text(kCrackGroup, PageText("Anforderung"));
        text(kWidth02, "A (Tab 16)");
        text(kWidth03, "B (Tab 16)");
        text(kWidth04, "C (Tab 16)");
    } else if (IsDin1045_1(norm) || IsEc2(norm)) {
        text(kCrackGroup, PageText("Rissbreite wk"));
        text(kWidth02, "0.2 mm");
        text(kWidth03, "0.3 mm");
        text(kWidth04, "0.4 mm");
        // DIN FB-102 allows 0.2 and 0.3 mm only.
        if (IsDin1045_1(norm) && m_pData->rec.ein.m_Nachweis_FB102) Show(kWidth04, false);
    }
    // Relies on the three button ids being consecutive: m_wkid 1 checks 22297 and unchecks 22296
    // and 22298. A value outside 0 to 2 leaves all three unchecked.
    for (int i = 0; i < 3; ++i) CheckDlgButton(kWidth02 + i, i == m_nWidth ? BST_CHECKED : BST_UNCHECKED);
}

// The record keeps the button's index, so the same 0 stands for 0.2 mm or for class A, depending
// on the design code.
void CRovaDlgAuflager::OnWidth02() {
    if (m_pData) m_pData->rec.ein.m_wkid = 0;
    m_nWidth = 0;
}
void CRovaDlgAuflager::OnWidth03() {
    if (m_pData) m_pData->rec.ein.m_wkid = 1;
    m_nWidth = 1;
}
void CRovaDlgAuflager::OnWidth04() {
    if (m_pData) m_pData->rec.ein.m_wkid = 2;
    m_nWidth = 2;
}

void CRovaDlgAuflager::OnSize(UINT type, int cx, int cy) {
    CDlgBase::OnSize(type, cx, cy);
    LayoutControls();
}

void CRovaDlgAuflager::LayoutControls() {
    CWnd* group = GetDlgItem(kCrackGroup);
    // A size message can arrive before the grid is attached or the controls exist.
    if (!m_grid.GetSafeHwnd() || !group) return;
    CRect margin(0, 0, 7, 7);  // the template's margin
    MapDialogRect(&margin);
    const int m = margin.Width();
    CRect client, box;
    GetClientRect(&client);
    GetChildRect(m_hWnd, group->m_hWnd, &box);
    // The grid takes the page's width, each check's title read whole; the
    // crack widths keep their box under it, at the page's foot (beside the
    // grid they stood beyond the frame's edge at 1280).
    const int top = std::max(m, static_cast<int>(client.bottom) - m - box.Height());
    // One common offset moves the box and its buttons, so their arrangement is kept. It is
    // measured from the present position, so a repeated call with the same size moves nothing.
    const int dx = m - box.left, dy = top - box.top;
    for (int id : {kCrackGroup, kWidth02, kWidth03, kWidth04})
        if (CWnd* c = GetDlgItem(id)) {
            CRect r;
            GetChildRect(m_hWnd, c->m_hWnd, &r);
            c->MoveWindow(r.left + dx, r.top + dy, r.Width(), r.Height(), TRUE);
        }
    // With a margin of 12, a client height of 400 and a box of 100, top is 288; the grid gets 288
    // - 24 = 264 and ends at 276, one margin above the box. The lower bound 0 keeps a very small
    // page from giving negative sizes.
    m_grid.MoveWindow(m, m, std::max(0, static_cast<int>(client.right) - 2 * m), std::max(0, top - 2 * m), TRUE);
    m_grid.AdjustLayout();
}

BOOL CRovaDlgAuflager::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
            case kWidth02: OnWidth02(); return TRUE;
            case kWidth03: OnWidth03(); return TRUE;
            case kWidth04: OnWidth04(); return TRUE;
            default: break;
        }
    }
    return CDlgBase::OnCommand(wParam, lParam);
}
