/*
 * Plays the user of a grid and builds the dialog and project files that the exchange tests work
 * on. A helper finds the middle of a cell, sends synthetic mouse or key input there and then pumps
 * messages, so the effects can be read as soon as it returns. Menu answers are scripted before the
 * click that needs them, and the menu state is reset afterwards because it is shared between
 * calls.
 */
#include "DialogScenario.h"

#include "win/CMenu.h"
#include "win/DialogBuilder.h"
#include "win/Input.h"
#include "win/msgbox.h"

namespace scenario {

namespace {

// Runs for each CTestMainDlg constructed, so it registers only when the lookup finds no template
// under the id.
void registerMainTemplate() {
    if (win::FindDialogTemplate(CTestMainDlg::IDD)) return;
    win::DialogBuilder("Position", 450, 170)
        .Style(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT)
        .Register(CTestMainDlg::IDD, nullptr);
}

// Flattens a menu depth first. An entry with children adds no line itself but becomes the prefix
// of theirs: "Lasten" holding a ticked "g" yields "Lasten\g *". Separators are dropped, so an
// index into the result is not a menu position.
std::vector<std::string> texts(const std::vector<win::MenuEntry>& items, const std::string& prefix) {
    std::vector<std::string> out;
    for (const win::MenuEntry& e : items) {
        if (e.flags & MF_SEPARATOR) continue;
        const std::string text = prefix.empty() ? e.text : prefix + "\\" + e.text;
        if (!e.children.empty()) {
            const std::vector<std::string> below = texts(e.children, text);
            out.insert(out.end(), below.begin(), below.end());
        } else {
            out.push_back((e.flags & MF_CHECKED) ? text + " *" : text);
        }
    }
    return out;
}

}  // namespace

// The dialog keeps a reference to the data, which must outlive it. The template is registered in
// the body, after the base constructor but before a caller can call Create.
CTestMainDlg::CTestMainDlg(CBaseData& d) : CMainDlgBase(IDD, nullptr), data(d) { registerMainTemplate(); }

BOOL CTestMainDlg::OnInitDialog() {
    CMainDlgBase::OnInitDialog();
    page.SetData(&data);
    page.Create(CDlgVarDef::IDD, this);
    CRect r;
    GetClientRect(&r);
    page.MoveWindow(0, 0, r.Width(), r.Height());
    page.ShowWindow(SW_SHOW);
    page.UpdatePage(FALSE);
    return TRUE;
}

void CTestMainDlg::OnSize(UINT type, int cx, int cy) {
    CMainDlgBase::OnSize(type, cx, cy);
    // A size message may come before OnInitDialog has created the page, when there is no window to
    // move yet.
    if (page.m_hWnd) page.MoveWindow(0, 0, cx, cy);
}

CPoint CentreOf(CGridCtrl& grid, int row, int col) {
    // Scrolling comes first because it can change the bounds read below.
    grid.ScrollCellIntoView(row, col);
    CRect r;
    grid.GetCellBounds(row, col, &r);
    return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

void ClickCell(CQVIGridCtrl& grid, int row, int col) {
    win::test::Click(grid.m_hWnd, CentreOf(grid, row, col));
    win::PumpMessages();
}

void TypeInCell(CQVIGridCtrl& grid, int row, int col, const std::string& text) {
    ClickCell(grid, row, col);
    // The editor opens with the caret behind the text: the text is selected first.
    win::test::Key(VK_HOME);
    win::test::Key(VK_END, MK_SHIFT);
    // Deleting explicitly means that an empty text still clears the cell.
    win::test::Key(VK_DELETE);
    win::test::Type(text);
    win::test::Key(VK_RETURN);
    win::PumpMessages();
}

void PickInCell(CQVIGridCtrl& grid, int row, int col, int entry) {
    ClickCell(grid, row, col);
    // Moves up from any of the first 25 entries to the top, so that entry counts from zero: 0
    // sends no Down, 2 picks the third.
    for (int i = 0; i < 24; ++i) win::test::Key(VK_UP);
    for (int i = 0; i < entry; ++i) win::test::Key(VK_DOWN);
    win::test::Key(VK_RETURN);
    win::PumpMessages();
}

void MenuOnCell(CQVIGridCtrl& grid, int row, int col, int command) {
    win::test::ScriptMenuChoice(static_cast<UINT>(command));
    win::test::RightClick(grid.m_hWnd, CentreOf(grid, row, col));
    win::PumpMessages();
    win::test::ResetMenus();
}

std::vector<std::string> MenuTextsOfCell(CQVIGridCtrl& grid, int row, int col) {
    // Drops earlier menus, so the last one logged can only come from this right click.
    win::test::ResetMenus();
    win::test::ScriptMenuDismiss();
    win::test::RightClick(grid.m_hWnd, CentreOf(grid, row, col));
    win::PumpMessages();
    const auto& log = win::test::MenuLog();
    // The texts are copied out before the reset, as log is only a reference.
    const std::vector<std::string> offered = log.empty() ? std::vector<std::string>{} : texts(log.back().items, "");
    win::test::ResetMenus();  // a cell without a menu leaves the answer unused
    return offered;
}

std::vector<std::string> Messages() {
    std::vector<std::string> out;
    for (const auto& box : win::test::MessageBoxLog()) out.push_back(box.text);
    return out;
}

ProjectFolder::ProjectFolder() {
    const std::string head = "<root progname=\"KOSTRATEST\" modulename=\"TEST\" version=\"1.00\">";
    m_dir.write("12 A.qvx", head +
                                "<exports>"
                                "<value desc=\"Spannweite\" varName=\"l\" val=\"6.5\" unit=\"m\"/>"
                                "<folder desc=\"Lasten\">"
                                "<value desc=\"Eigengewicht\" varName=\"g\" val=\"12.25\" unit=\"kN/m\"/>"
                                "<value desc=\"Verkehr\" varName=\"q\" val=\"5\" unit=\"kN/m\"/>"
                                "<folder desc=\"Auflager\">"
                                "<value desc=\"Auflager A\" varName=\"A\" val=\"56.1\" unit=\"kN\"/>"
                                "</folder></folder>"
                                "<value desc=\"Höhe\" varName=\"h\" val=\"0.4\" unit=\"m\"/>"
                                "</exports></root>");
    // The umlauts and the space exercise name building: ExchangeScreenTest expects "St_tze___N_d"
    // for this value.
    m_dir.write("Stütze Ö.qvx", head +
                                    "<exports><value desc=\"Normalkraft\" varName=\"N_d\" val=\"830\" unit=\"kN\"/>"
                                    "</exports></root>");
    m_dir.write("Dach.qvx", head + "<input/></root>");
    // Has exports, but its root lacks the progname the others carry.
    m_dir.write("notiz.qvx", "<root><exports><value desc=\"x\" varName=\"x\" val=\"1\"/></exports></root>");
    m_dir.write("Sub/P9.qvx", head + "<exports><value desc=\"y\" varName=\"y\" val=\"9\"/></exports></root>");
}

}  // namespace scenario
