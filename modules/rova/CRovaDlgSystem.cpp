/*
 * Lets the user choose the kind of cross-section and enter its sizes, materials and, for a plate,
 * its mesh in three grids. A click on a kind passes through OnCommand to ChangeKind, which asks if
 * input would be lost, has the section grid set up the new kind and stores the whole page. m_nKind
 * mirrors the radio buttons and the record holds the kind in m_Querschnitt; UpdateKindControls
 * carries it between the two. The record's m_Flaebem, not the kind, decides whether the plate's
 * controls or the design buttons are visible. Changes of size, text or visibility end in
 * StackColumnTexts, which places the left column anew.
 */
#include "rova/CRovaDlgSystem.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/CQuorvis2D.h"
#include "lingora/lingora.h"
#include "rova/CRovaData.h"
#include "rova/CRovaDlgSchubPara.h"
#include "rova/CRovaPreviewDlg.h"
#include "rovacalc/RovaSketch.h"
#include "win/CButton.h"
#include "win/CPaintDC.h"
#include "win/CStatic.h"
#include "system/FormatText.h"
#include "win/DialogBuilder.h"
#include "win/msgbox.h"

namespace {

std::string T(std::string_view german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_rova", "CRovaDlgSystem", german);
}

using C = CRovaDlgSystem;

// The radio buttons in the order of their kind codes.
constexpr int kKindRadios[] = {C::kRechteck, C::kPlattenbalken, C::kKreis,   C::kKreisring,
                               C::kDoppelT,  C::kAllgemein,     C::kPlatte};
// These are hidden together in plate mode, along with the group box around them.
constexpr int kDesignButtons[] = {C::kKantenbewehrung, C::kEinzelbewehrung, C::kSchubquerschnitt, C::kKriechen,
                                  C::kAussparungen};

// The plate's picture, drawn here: a strip of slab in section with its two
// bottom and two top layers (u black, v red), 160 x 120 pixels.
win::BitmapResource PlatePicture() {
    constexpr int w = 160, h = 120;
    win::BitmapResource b{w, h, std::vector<std::uint32_t>(w * h, 0xF0F0F0)};
    auto fill = [&](int x0, int y0, int x1, int y1, std::uint32_t c) {
        // The right and lower bounds are excluded and pixels outside the picture are skipped.
        // fill(10, 35, 150, 36, ...) thus draws a line one pixel high, from x = 10 to 149.
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (x >= 0 && x < w && y >= 0 && y < h) b.pixels[static_cast<std::size_t>(y * w + x)] = c;
    };
    fill(10, 35, 150, 85, 0xB0B0B0);  // the slab, 100 cm wide
    fill(10, 35, 150, 36, 0x404040);
    fill(10, 84, 150, 85, 0x404040);
    // Gives eight bars per layer, at x = 20, 36, ... 132; the next, 148, fails the test. The last
    // bar ends at 136, inside the slab.
    for (int x = 20; x < 145; x += 16) {
        fill(x, 74, x + 5, 79, 0x000000);  // layer 1 u, bottom
        fill(x, 41, x + 5, 46, 0x000000);  // layer 2 u, top
    }
    // The v layers lie further inside than the u bars, below them at the top and above them at the
    // bottom.
    fill(14, 69, 146, 71, 0xCC0000);  // layer 1 v
    fill(14, 49, 146, 51, 0xCC0000);  // layer 2 v
    // the axes u (right) and z (down) at the left
    fill(10, 100, 50, 102, 0x000000);
    fill(46, 97, 50, 105, 0x000000);
    fill(10, 90, 12, 115, 0x000000);
    return b;
}

void RegisterTemplate() {
    if (win::FindDialogTemplate(C::IDD)) return;
    // The template's picture control refers to this bitmap by its id, so both are registered
    // together, and only once.
    win::RegisterBitmapResource(AfxGetResourceHandle(), C::kPlateBitmap, PlatePicture());
    win::DialogTemplate t = win::DialogBuilder::Page(480, 220).Build();
    // The seven kinds must stand in the order of their codes, with WS_GROUP on "Rechteck" only:
    // DDX_Radio returns the position, which is stored as the kind. "Kreisring", the fourth, gives
    // 3. The WS_GROUP of the materials' grid ends the group.
    t.items = {
        win::GroupBox("Querschnittstyp", IDC_STATIC, 4, 4, 78, 112),
        win::AutoRadioButton("Rechteck", C::kRechteck, 10, 16, 70, 10, WS_GROUP | WS_TABSTOP),
        win::AutoRadioButton("Plattenbalken", C::kPlattenbalken, 10, 30, 70, 10),
        win::AutoRadioButton("Kreis", C::kKreis, 10, 44, 70, 10),
        win::AutoRadioButton("Kreisring", C::kKreisring, 10, 58, 70, 10),
        win::AutoRadioButton("Doppel-T", C::kDoppelT, 10, 72, 70, 10),
        win::AutoRadioButton("Allgemeiner Querschnitt", C::kAllgemein, 10, 84, 70, 18, BS_MULTILINE),
        win::AutoRadioButton("Platte/Schale", C::kPlatte, 10, 102, 70, 10),
        win::Control("", C::kMateGrid, "MFCGridCtrl", WS_TABSTOP | WS_GROUP, 90, 10, 118, 100),
        win::Control("", C::kSectionGrid, "MFCGridCtrl", WS_TABSTOP | WS_GROUP, 216, 10, 96, 190),
        win::Control("", C::kPlateGrid, "MFCGridCtrl", WS_TABSTOP | WS_GROUP, 90, 112, 222, 96),
        win::GroupBox("Bemessungsangaben", C::kBemessungsangaben, 326, 4, 82, 186),
        win::PushButton("1. Kantenbewehrung", C::kKantenbewehrung, 332, 24, 70, 20, WS_TABSTOP | WS_GROUP),
        win::PushButton("2.Einzelbewehrung", C::kEinzelbewehrung, 332, 56, 70, 20),
        win::PushButton("3. Schubquerschnitt", C::kSchubquerschnitt, 332, 88, 70, 20),
        win::PushButton("4. Kriechen+Schwinden", C::kKriechen, 332, 120, 70, 20, WS_TABSTOP | BS_MULTILINE),
        win::PushButton("5. Aussparungen", C::kAussparungen, 332, 152, 70, 20),
        win::Picture(C::kPlateBitmap, C::kPlatePicture, 322, 10, 150, 190),
        win::LText("", C::kStartText, 4, 120, 80, 36),
        win::AutoCheckBox("Netz bemessen (Mindestbewehrung)", C::kNetzBemessen, 4, 158, 80, 20,
                          WS_TABSTOP | BS_MULTILINE),
        win::LText("", C::kLagenText, 4, 180, 80, 36),
    };
    // The plate's controls start hidden; UpdateKindControls shows them once the record is in plate
    // mode.
    for (win::DialogItem& item : t.items)
        if (item.id == C::kPlateGrid || item.id == C::kPlatePicture || item.id == C::kNetzBemessen ||
            item.id == C::kLagenText)
            item.hidden = true;
    win::RegisterDialogTemplate(AfxGetResourceHandle(), C::IDD, std::move(t));
}

}  // namespace

IMPLEMENT_DYNAMIC(CRovaDlgSystem, CDlgBase)

CRovaDlgSystem::CRovaDlgSystem(CWnd* parent) : CDlgBase(IDD, parent) { RegisterTemplate(); }

CRovaDlgSystem::~CRovaDlgSystem() = default;

void CRovaDlgSystem::AttachData(CBaseData* data) { m_pData = dynamic_cast<CRovaData*>(data); }

void CRovaDlgSystem::DoDataExchange(CDataExchange* dx) {
    CDlgBase::DoDataExchange(dx);
    DDX_Radio(dx, kRechteck, m_nKind);
    // Unlike the kind, this box is tied to the record itself, so each UpdateData(TRUE) writes it
    // there at once. Without data it is left out.
    if (m_pData) DDX_Check(dx, kNetzBemessen, m_pData->rec.ein.m_PlatteBemessen);
    DDX_Control(dx, kMateGrid, m_mateGrid);
    DDX_Control(dx, kPlateGrid, m_plateGrid);
    DDX_Control(dx, kSectionGrid, m_sectionGrid);
}

void CRovaDlgSystem::Show(int id, bool visible) {
    if (CWnd* c = GetDlgItem(id)) c->ShowWindow(visible ? SW_SHOW : SW_HIDE);
}

BOOL CRovaDlgSystem::OnInitDialog() {
    CDlgBase::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_rova", "CRovaDlgSystem", m_hWnd);
    // The kinds with an outline are greyed until UpdateKindControls(FALSE) knows the module;
    // without data they stay so.
    for (int id : {kRechteck, kPlattenbalken, kAllgemein, kDoppelT, kKreis, kKreisring})
        if (CWnd* c = GetDlgItem(id)) c->EnableWindow(FALSE);
    if (!m_pData) return FALSE;
    // The selection follows the data before the section grid's exchange
    // writes it back as the kind.
    m_nKind = m_pData->rec.ein.m_Querschnitt;
    // Each grid gets its data pointer before InitGrid, and the section and plate grids know their
    // page before their first exchange.
    m_sectionGrid.m_pData = m_pData;
    m_sectionGrid.InitGrid();
    m_mateGrid.m_pData = m_pData;
    m_mateGrid.InitGrid();
    m_sectionGrid.m_pPage = this;
    m_plateGrid.m_pPage = this;
    m_sectionGrid.ExchangeData(FALSE);
    m_mateGrid.ExchangeData(FALSE);
    // Read again, so that the selection matches the record as the grids' first exchange left it.
    m_nKind = m_pData->rec.ein.m_Querschnitt;
    m_plateGrid.m_pData = m_pData;
    m_plateGrid.InitGrid();
    m_plateGrid.ExchangeData(FALSE);
    LinkGrids(3, &m_sectionGrid, &m_mateGrid, &m_plateGrid);
    for (int id : {kEinzelbewehrung, kKriechen, kAussparungen})
        if (CWnd* c = GetDlgItem(id)) c->EnableWindow(FALSE);
    // FALSE tells Windows not to set the focus to the page's first control.
    return FALSE;
}

void CRovaDlgSystem::UpdateKindControls(BOOL bSave) {
    if (!m_pData) return;
    if (bSave) {
        m_pData->rec.ein.m_Querschnitt = m_nKind;
    } else {
        m_nKind = m_pData->rec.ein.m_Querschnitt;
        const std::string& module = m_pData->m_moduleName;
        // Only kinds that are designed are offered: "Doppel-T" and
        // "Allgemeiner Querschnitt" have no input of their outline and no
        // design, so they stay greyed, also in a position of "B3".
        const char* const offeredBy[] = {"B1", "B1", "B2", "B2", "", "", "B4"};
        // Both arrays are indexed by the kind code. Module "B1" enables the kinds 0 and 1, "B2"
        // the kinds 2 and 3, "B4" the kind 6.
        for (int kind = 0; kind < 7; ++kind)
            if (CWnd* c = GetDlgItem(kKindRadios[kind])) c->EnableWindow(module == offeredBy[kind]);
    }
    // From here on both directions do the same: the visible controls follow the record, which
    // needs a window.
    if (!GetSafeHwnd()) return;
    const bool plate = m_pData->rec.ein.m_Flaebem != 0;
    for (int id : kDesignButtons) Show(id, !plate);
    Show(kBemessungsangaben, !plate);
    // The plate grid gets its data pointer only in OnInitDialog; before that it is not set up and
    // stays hidden.
    Show(kPlateGrid, plate && m_plateGrid.m_pData);
    Show(kPlatePicture, plate);
    Show(kNetzBemessen, plate);
    Show(kLagenText, plate);
    // Must come after the Show calls, because the stacking passes over hidden controls.
    ShowStartReinforcement();
}

// Double T, general section and plate have fixed texts. For the other kinds the text depends on
// the edge reinforcement: without any it names the bars the design starts from, otherwise it
// counts the bars entered.
std::string CRovaDlgSystem::StartReinforcementText(const CRovaData& d) {
    switch (d.rec.ein.m_Querschnitt) {
        case CRovaData::kDoppelT:
        case CRovaData::kAllgemein: return T("Für diesen Querschnitt gibt es keine Bemessung.");
        case CRovaData::kPlatte:
            return T(d.rec.ein.m_PlatteBemessen == 1
                         ? "Das Netz ist Mindestbewehrung: die Bemessung erhöht jede Lage, die "
                           "mehr braucht."
                         : "Das Netz ist die vorhandene Bewehrung: es wird nachgewiesen, nicht "
                           "erhöht.");
        default: break;
    }
    if (d.rec.ein.m_Rand.empty())
        return T(d.rec.ein.m_Querschnitt == CRovaData::kKreis || d.rec.ein.m_Querschnitt == CRovaData::kKreisring
                     ? "Bemessung beginnt mit\n6 Ø 6 am Rand\nund erhöht sie."
                     : "Bemessung beginnt mit\n2 Ø 6 oben und\n2 Ø 6 unten\nund erhöht sie.");
    int raised = 0, kept = 0;
    // Counts bars, not rows: a row with eigenschaft 0 adds its anzahl to the basic reinforcement,
    // any other row to the bars designed. Rows of 4 bars with 0, and of 3 and 2 bars with 1, give
    // "5 designed, 4 basic".
    for (const CRovaData::QData::S_Rand& r : d.rec.ein.m_Rand) (r.eigenschaft == 0 ? kept : raised) += r.anzahl;
    return FormatTextV(T("Kantenbewehrung: %d Stäbe werden bemessen, %d sind Grundbewehrung."), raised, kept);
}

std::string CRovaDlgSystem::LayerOrderText(const CRovaData& d) {
    if (d.rec.ein.m_Querschnitt != CRovaData::kPlatte) return {};
    // The layer with the smaller cover is the outer one. With u = 3 and v = 4 the text names u as
    // outer (c = 3.00 cm) and v upon it (c = 4.00 cm). Equal covers have no order and get a text
    // of their own.
    auto face = [](const char* which, double u, double v) {
        if (u == v) return FormatTextV(T("%s: u und v in einer Tiefe (c = %.2f cm)"), T(which), u);
        return FormatTextV(T("%s außen: %s (c = %.2f cm),\n%s darauf (c = %.2f cm)"), T(which), u < v ? "u" : "v",
                           std::min(u, v), u < v ? "v" : "u", std::max(u, v));
    };
    return face("unten", d.rec.ein.m_deck_unten_u.GetValue(), d.rec.ein.m_deck_unten_v.GetValue()) + "\n" +
           face("oben", d.rec.ein.m_deck_oben_u.GetValue(), d.rec.ein.m_deck_oben_v.GetValue());
}

// Sets both texts before the stacking, which measures them: a longer text, or one in another
// language, moves what stands below it. For kinds other than the plate the layer text is empty.
void CRovaDlgSystem::ShowStartReinforcement() {
    if (!m_pData || !GetSafeHwnd()) return;
    if (CWnd* c = GetDlgItem(kStartText)) c->SetWindowText(StartReinforcementText(*m_pData));
    if (CWnd* c = GetDlgItem(kLagenText)) c->SetWindowText(LayerOrderText(*m_pData));
    StackColumnTexts();
}

// Places the start text, the mesh check box and the layer text below the kinds, each as high as
// its wrapped text needs. The column ends at the materials' grid, so that grid has to be in its
// final place before this runs.
void CRovaDlgSystem::StackColumnTexts() {
    CWnd* lastKind = GetDlgItem(kPlatte);
    CWnd* grid = GetDlgItem(kMateGrid);
    if (!lastKind || !grid) return;
    CRect kind, right;
    GetChildRect(m_hWnd, lastKind->m_hWnd, &kind);
    GetChildRect(m_hWnd, grid->m_hWnd, &right);
    // The template's margins: 4 units left of the column, the kinds' box 4
    // below its last button, 4 between the texts.
    CRect unit(0, 0, 4, 4);
    // Turns 4 x 4 dialog units into pixels for the dialog's font, so that the margins grow with
    // the font.
    MapDialogRect(&unit);
    const int left = unit.Width();
    // Ends 5 pixels before the grid and never falls below 0. With left = 6 and the grid at 200 the
    // width is 189.
    const int width = std::max(0, static_cast<int>(right.left) - 5 - left);
    int top = kind.bottom + 2 * unit.Height();
    for (int id : {kStartText, kNetzBemessen, kLagenText}) {
        CWnd* c = GetDlgItem(id);
        // A hidden control takes no height, so the next visible one moves up into its place.
        if (!c || !c->IsWindowVisible()) continue;
        // A check box's text stands right of its box.
        const int box = id == kNetzBemessen ? ::GetSystemMetrics(SM_CXMENUCHECK) + 4 : 0;
        // DT_CALCRECT keeps this width, wraps the text to it and sets the height. The width is at
        // least 1, so that a very narrow page still gives a usable rectangle.
        CRect text(0, 0, std::max(1, width - box), 0);
        CClientDC dc(c);
        // Without the control's own font the text would be measured in the device context's
        // default font and the height would not fit. The old font goes back in before the context
        // is released.
        CFont* old = dc.SelectObject(c->GetFont());
        dc.DrawText(c->GetWindowText(), &text, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
        dc.SelectObject(old);
        // At least as high as the box allowance, plus 2 pixels to spare: a text of 13 with box =
        // 19 gives 21.
        const int height = std::max(static_cast<int>(text.Height()), box) + 2;
        c->MoveWindow(left, top, width, height, TRUE);
        top += height + unit.Height();
    }
}

// Asks the check box directly instead of calling UpdateData, so that a click on it does not
// exchange the other controls. The start text depends on this value and is shown anew.
void CRovaDlgSystem::OnMeshDesigned() {
    if (!m_pData) return;
    if (CWnd* c = GetDlgItem(kNetzBemessen))
        m_pData->rec.ein.m_PlatteBemessen = ::SendMessage(c->m_hWnd, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
    ShowStartReinforcement();
}

// Saving reads the radio buttons into m_nKind before UpdateKindControls stores it; loading needs
// the reverse order, or the buttons would show the former kind. The grids follow in both cases.
// The result is that of UpdateData alone; the grids' exchange does not affect it.
BOOL CRovaDlgSystem::UpdatePage(BOOL bSave) {
    BOOL result;
    if (bSave) {
        result = UpdateData(TRUE);
        UpdateKindControls(TRUE);
    } else {
        UpdateKindControls(FALSE);
        result = UpdateData(FALSE);
    }
    m_sectionGrid.ExchangeData(bSave);
    m_mateGrid.ExchangeData(bSave);
    m_plateGrid.ExchangeData(bSave);
    return result;
}

void CRovaDlgSystem::StoreAll() {
    UpdateData(TRUE);
    UpdateKindControls(TRUE);
    m_sectionGrid.ExchangeData(TRUE);
    m_mateGrid.ExchangeData(TRUE);
    m_plateGrid.ExchangeData(TRUE);
}

void CRovaDlgSystem::ChangeKind(int kind, void (CRovaDlgSystemGrid::*setUp)()) {
    if (!m_pData) return;
    CRovaData& d = *m_pData;
    // A click on the kind already stored must not set up the grid again, as that would replace the
    // sizes entered.
    if (d.rec.ein.m_Querschnitt == kind) return;
    bool entered = false;
    // A name that is still in m_Namen marks a size not yet entered, as OnEdgeReinforcement also
    // reads it; an empty one counts as entered. One empty name out of three is enough to ask,
    // while with three names still standing the kind changes without a question.
    for (const std::string& name : d.rec.ein.m_Namen) entered = entered || name.empty();
    if (entered &&
        AfxMessageBox(
            T("Achtung: Wenn Sie den Querschnittstyp ändern werden alle Querschnitts- und Lastdaten gelöscht!."),
            MB_OKCANCEL | MB_ICONWARNING | MB_DEFBUTTON2) != IDOK) {  // Return keeps the section
        // The radio button the click checked goes back to the kind kept, so
        // that leaving the page does not store the refused kind.
        m_nKind = d.rec.ein.m_Querschnitt;
        UpdateData(FALSE);
        return;
    }
    // Plate mode follows the kind once the change stands.
    d.rec.ein.m_Flaebem = kind == CRovaData::kPlatte ? 1 : 0;
    (m_sectionGrid.*setUp)();
    // StoreAll reads the clicked radio button and writes it as the kind. It also shows and hides
    // the controls by m_Flaebem, which therefore has to be set before.
    StoreAll();
}

void CRovaDlgSystem::OnKindRectangle() { ChangeKind(CRovaData::kRechteck, &CRovaDlgSystemGrid::SetRectangle); }
void CRovaDlgSystem::OnKindTBeam() { ChangeKind(CRovaData::kPlattenbalken, &CRovaDlgSystemGrid::SetTBeam); }
void CRovaDlgSystem::OnKindCircle() { ChangeKind(CRovaData::kKreis, &CRovaDlgSystemGrid::SetCircle); }
void CRovaDlgSystem::OnKindRing() { ChangeKind(CRovaData::kKreisring, &CRovaDlgSystemGrid::SetRing); }
void CRovaDlgSystem::OnKindPlate() { ChangeKind(CRovaData::kPlatte, &CRovaDlgSystemGrid::SetPlate); }

void CRovaDlgSystem::OnKindDoubleT() {
    if (!m_pData) return;
    m_pData->rec.ein.m_Flaebem = 0;
    StoreAll();
}

void CRovaDlgSystem::OnKindGeneral() {
    if (!m_pData) return;
    m_pData->rec.ein.m_Flaebem = 0;
    StoreAll();
}

void CRovaDlgSystem::OnEdgeReinforcement() {
    if (!m_pData) return;
    CRovaData& d = *m_pData;
    // One name still standing means that a size is missing, and then there is no complete outline
    // to pick an edge from.
    for (const std::string& name : d.rec.ein.m_Namen)
        if (!name.empty()) {
            AfxMessageBox(T("Bitte zuerst Geometrie vollständig eingeben."), MB_OK | MB_ICONINFORMATION);
            return;
        }
    // This only starts the picking: the plan is shown, the view is switched to picking and
    // redrawn, and the preview takes over. The preview and the graphic may each be absent, and
    // their steps are then skipped.
    if (d.m_pPreviewDlg) d.m_pPreviewDlg->ShowPlanForPicking();
    d.rec.view.m_nInteraktion = kRovaEdgePicking;
    d.Draw2D(0);
    if (d.m_pGraph2D) {
        d.m_pGraph2D->SetCaption(T("Bitte Kante per Mausklick auswählen"), 8, 20);
        d.m_pGraph2D->Refresh();
    }
    if (d.m_pPreviewDlg) d.m_pPreviewDlg->SetSketchEditState(CRovaPreviewDlg2D::kEdgePicking);
}

void CRovaDlgSystem::OnShearSection() {
    CRovaDlgSchubPara dlg(this);
    dlg.m_pData = m_pData;
    // The result is not needed, since the dialog changes the record itself: OK stores the shear
    // section, Cancel removes it.
    dlg.DoModal();
}

void CRovaDlgSystem::LayoutControls() {
    if (!GetSafeHwnd()) return;
    const bool b4 = m_pData && m_pData->m_moduleName == "B4";
    // The first four numbers are anchors in percent of the page, the last four are offsets in
    // pixels. In a page 1000 wide, the materials' grid with 18 and 46 reaches from 185 to 455.
    auto add = [this](int id, int l, int t, int r, int b, int lo, int to, int ro, int bo) {
        if (CWnd* c = GetDlgItem(id)) m_layout.Add(c->m_hWnd, l, t, r, b, lo, to, ro, bo);
    };
    // Each control keeps 5 pixels off its anchors on every side; a grid's
    // top leaves room for its header strip.
    // The shares hold every grid's columns whole in a dialog as wide as the
    // other modules' (the materials' grid needs a good quarter of it).
    if (m_layout.GetCount() == 0) {
        add(kMateGrid, 18, 5, 46, 50, 5, m_mateGrid.GetHeaderHeight() + 5, -5, -5);
        add(kSectionGrid, 46, 5, 66, b4 ? 50 : 90, 5, m_sectionGrid.GetHeaderHeight() + 5, -5, -5);
        add(kPlateGrid, 18, 50, 66, 95, 5, m_plateGrid.GetHeaderHeight() + 5, -5, -5);
        add(kBemessungsangaben, 68, 0, 90, 85, 5, 10, -5, -5);
        // Counts the ids up from kKantenbewehrung, so the five buttons need consecutive ids in
        // their order on the page. Each is 10 percent high and starts 15 below the last: the
        // second runs from 25 to 35.
        for (int i = 0; i < 5; ++i) add(kKantenbewehrung + i, 69, 10 + 15 * i, 89, 20 + 15 * i, 5, 5, -5, -5);
        add(kPlatePicture, 67, 5, 100, 93, 5, 5, -5, -5);
    }
    // The position read since may be of another module: "B4" takes the upper half only.
    if (CWnd* grid = GetDlgItem(kSectionGrid))
        m_layout.SetAnchors(grid->m_hWnd, 46, 5, 66, b4 ? 50 : 90, 5, m_sectionGrid.GetHeaderHeight() + 5, -5, -5);
    CRect client;
    GetClientRect(&client);
    // The windows get their new sizes first; only then can the grids fit their contents to them.
    m_layout.Resize(client);
    if (m_sectionGrid.GetSafeHwnd()) {
        m_sectionGrid.AdjustLayout();
        m_mateGrid.AdjustLayout();
        m_plateGrid.AdjustLayout();
    }
    // Comes last because the width of the texts depends on where the materials' grid now begins.
    StackColumnTexts();
}

void CRovaDlgSystem::OnSize(UINT type, int cx, int cy) {
    CDlgBase::OnSize(type, cx, cy);
    LayoutControls();
}

BOOL CRovaDlgSystem::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The clicks listed are finished here with TRUE; other ids and other notifications go on to
    // the base class.
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
            case kAllgemein: OnKindGeneral(); return TRUE;
            case kDoppelT: OnKindDoubleT(); return TRUE;
            case kKreis: OnKindCircle(); return TRUE;
            case kKreisring: OnKindRing(); return TRUE;
            case kPlattenbalken: OnKindTBeam(); return TRUE;
            case kRechteck: OnKindRectangle(); return TRUE;
            case kEinzelbewehrung: OnSingleBars(); return TRUE;
            case kKantenbewehrung: OnEdgeReinforcement(); return TRUE;
            case kKriechen: OnCreepShrinkage(); return TRUE;
            case kAussparungen: OnOpenings(); return TRUE;
            case kSchubquerschnitt: OnShearSection(); return TRUE;
            case kPlatte: OnKindPlate(); return TRUE;
            case kNetzBemessen: OnMeshDesigned(); return TRUE;
            default: break;
        }
    }
    return CDlgBase::OnCommand(wParam, lParam);
}
