/*
 * Hosts the 2D sketch and turns mouse events and control notifications into actions on the data
 * object. The constructor registers the template, OnInitDialog connects the view's events to the
 * handlers, and the first OnSize with an existing view sets up the layout. What a pick does
 * depends on m_nEditState: while edges are being picked, a hit on an edge opens its reinforcement
 * dialog. The modify and delete commands write a mode number into the data's m_nInteraktion, and
 * the sketches are redrawn through Draw2D and Draw3D.
 */
#include "rova/CRovaPreviewDlg2D.h"

#include "graph2d/Control.h"
#include "lingora/lingora.h"
#include "rova/CRovaData.h"
#include "rova/CRovaDlg.h"
#include "rova/CRovaDlgKantenBew.h"
#include "rova/CRovaEinstellungen.h"
#include "rova/RovaInterface.h"
#include "dialogkit/ShowTip.h"
#include "win/CButton.h"
#include "win/DialogBuilder.h"
#include "win/InputChange.h"
#include "win/CMenu.h"
#include "win/CSliderCtrl.h"
#include "win/msgbox.h"

namespace {

std::string T(std::string_view german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_rova", "CRovaPreviewDlg2D", german);
}

using C = CRovaPreviewDlg2D;

// Snap grid and catch radius at the start (cm); their sliders run 0 to 100.
constexpr double kStartSpacing = 50.0;
constexpr int kSliderMax = 100;
constexpr int kSliderStep = 5;

// The main dialog's tab the modify and delete buttons select: "System".
constexpr int kSystemTab = 2;

// Interaction modes the hidden buttons set (the sketches draw none of them).
constexpr int kModifyModes = 4;  // 1 move point ... 4 area parameters
// Added to a delete choice so that it cannot be confused with the modify modes 1 to 4: choice 3 is
// stored as 13, the selection as 16.
constexpr int kDeleteModeBase = 10;
// Stands first in the delete menu but has the highest number, so it also serves as the upper limit
// when a choice is checked.
constexpr int kSelectionChoice = 6;

void RegisterTemplate() {
    if (win::FindDialogTemplate(C::IDD)) return;
    // The template contains controls of this window class, and Windows can create them only if the
    // class is registered before the dialog is created.
    graph2d::RegisterWindowClass();
    win::DialogBuilder::Page(464, 199)
        .Controls({
            win::Control("", C::kView, graph2d::kClassId, WS_TABSTOP, 7, 7, 184, 151),
            win::Hidden(win::EditText(C::kGridXEdit, 244, 168, 30, 12, ES_AUTOHSCROLL | WS_TABSTOP | WS_DISABLED)),
            win::Hidden(win::EditText(C::kGridYEdit, 332, 168, 30, 12, ES_AUTOHSCROLL | WS_TABSTOP | WS_DISABLED)),
            win::Hidden(win::EditText(C::kCatchEdit, 425, 168, 30, 12, ES_AUTOHSCROLL | WS_TABSTOP | WS_DISABLED)),
            win::Hidden(win::LText("Raster-X [cm]:", C::kGridXLabel, 195, 170, 48, 8)),
            win::Hidden(win::LText("Raster-Y [cm]:", C::kGridXLabel + 1, 283, 170, 48, 8)),
            win::Hidden(win::LText("Fangradius [cm]:", C::kGridXLabel + 2, 371, 170, 52, 8)),
            win::Hidden(win::PushButton("eingeben", C::kInput, 7, 180, 40, 12)),
            win::Hidden(win::PushButton("ändern", C::kModify, 52, 180, 40, 12)),
            win::Hidden(win::PushButton("löschen", C::kDelete, 97, 180, 40, 12)),
            win::Hidden(win::PushButton("Einstellungen", C::kSettings, 141, 180, 50, 12)),
            win::Hidden(win::Control("Slider1", C::kGridXSlider, TRACKBAR_CLASS, WS_TABSTOP, 197, 184, 80, 8)),
            win::Hidden(win::Control("Slider1", C::kGridYSlider, TRACKBAR_CLASS, WS_TABSTOP, 285, 184, 80, 8)),
            win::Hidden(win::Control("Slider1", C::kCatchSlider, TRACKBAR_CLASS, WS_TABSTOP, 374, 184, 80, 8)),
            win::Hidden(win::Control("", C::kAuxView, graph2d::kClassId, 0, 384, 7, 63, 151)),
        })
        .Register(C::IDD);
}

// The cast is unchecked, so the id must belong to a trackbar; a missing control gives null, which
// callers test.
CSliderCtrl* Slider(CWnd& page, int id) { return static_cast<CSliderCtrl*>(page.GetDlgItem(id)); }

// A popup menu below the centre of a button: the chosen command, 0 for none.
UINT MenuBelow(CWnd& page, int buttonId, const std::vector<std::pair<UINT, std::string>>& items,
               bool separatorAfterLast) {
    CMenu menu;
    menu.CreatePopupMenu();
    for (std::size_t i = 0; i < items.size(); ++i) {
        menu.AppendMenu(MF_STRING, items[i].first, items[i].second.c_str());
        // Separators stand between the entries, and after the last one only on request: four
        // entries without the flag get three, six with it get six.
        if (i + 1 < items.size() || separatorAfterLast) menu.AppendMenu(MF_SEPARATOR);
    }
    // If the button is missing, the rectangle stays zero and the menu opens at the corner of the
    // screen.
    CRect r(0, 0, 0, 0);
    if (CWnd* button = page.GetDlgItem(buttonId)) button->GetWindowRect(&r);
    // TPM_RETURNCMD makes the call return the chosen id instead of sending it as WM_COMMAND, so
    // the small menu numbers never reach OnCommand.
    return static_cast<UINT>(
        menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD, r.CenterPoint().x, r.bottom, &page));
}

void Enable(CWnd& page, int id, BOOL on) {
    if (CWnd* c = page.GetDlgItem(id)) c->EnableWindow(on);
}

}  // namespace

IMPLEMENT_DYNAMIC(CRovaPreviewDlg2D, CDlgBase)

CRovaPreviewDlg2D::CRovaPreviewDlg2D() : CDlgBase(IDD) {
    RegisterTemplate();
    m_coordDlg.m_pOwner = this;
}

CRovaPreviewDlg2D::~CRovaPreviewDlg2D() = default;

// The cast gives null for a data object of another type as well as for null, so the handlers test
// m_pData before they use it to draw.
void CRovaPreviewDlg2D::AttachData(CBaseData* data) { m_pData = dynamic_cast<CRovaData*>(data); }

void CRovaPreviewDlg2D::DoDataExchange(CDataExchange* dx) {
    CDlgBase::DoDataExchange(dx);
    DDX_Text(dx, kCatchEdit, m_dCatchRadius);
    DDX_Text(dx, kGridXEdit, m_dGridX);
    DDX_Text(dx, kGridYEdit, m_dGridY);
    DDX_Control(dx, kView, m_view);
    DDX_Control(dx, kAuxView, m_viewAux);
}

BOOL CRovaPreviewDlg2D::OnInitDialog() {
    CDlgBase::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_rova", "CRovaPreviewDlg2D", m_hWnd);
    // Set after the base class call, so it is the UpdateData(FALSE) at the end that brings these
    // values into the edit fields.
    m_dCatchRadius = m_dGridX = m_dGridY = kStartSpacing;
    for (int id : {kGridXSlider, kGridYSlider, kCatchSlider})
        if (CSliderCtrl* s = Slider(*this, id)) {
            s->SetRange(0, kSliderMax);
            s->SetPos(static_cast<int>(kStartSpacing));
        }
    CQuorvis2D::EventMap events;
    // The handlers capture this page, so the event map must not be used after the page is gone.
    // Event 5 is answered with FALSE and does nothing here.
    events.onEvent1 = [this](double x, double y) { return OnGraphClick(x, y); };
    events.onEvent2 = [this](double dx, double dy) { return OnGraphMove(dx, dy); };
    events.onEvent3 = [this](LONG tag, double x, double y, BOOL a, BOOL b) { return OnGraphPick(tag, x, y, a, b); };
    events.onEvent4 = [this] { return OnGraphRelease(); };
    events.onEvent5 = [](double, double) { return FALSE; };
    events.onEvent6 = [this](LONG tag, double x, double y) { return OnGraphHover(tag, x, y); };
    m_view.SetEventMap(std::move(events));
    m_view.SetCoordinateSystem(0, 0, 1, 0, 0, -1);
    m_view.SetViewWindow(-1, 20, 20, -1);
    m_view.SetMouseNavigation(1);
    m_view.SetHoverInfo(0, 500);
    m_viewAux.SetViewFlag(0);
    UpdateData(FALSE);
    return TRUE;
}

void CRovaPreviewDlg2D::OnSize(UINT type, int cx, int cy) {
    CDlgBase::OnSize(type, cx, cy);
    // A size message can arrive before the view has its window; there is nothing to lay out then.
    if (!m_view.m_hWnd) return;
    // An empty resizer marks the first usable size message: the controls are registered once, and
    // later messages only move them.
    if (m_resizer.GetCount() == 0) {
        m_resizer.Add(m_view.m_hWnd, 0, 0, 100, 100, 2, 2, -2, -2);
        m_viewAux.ShowWindow(SW_HIDE);
        if (CWnd* c = GetDlgItem(kSettings)) m_resizer.Add(c->m_hWnd, 90, 95, 100, 100, 0, 0, 0, 0);
        // Counts on consecutive ids for the buttons, labels, edits and sliders. Each snap column
        // lies 15 further right: for i = 1 the label spans 45 to 53, the edit 54 to 59 and the
        // slider below them 45 to 59.
        for (int i = 0; i < 3; ++i) {
            if (CWnd* c = GetDlgItem(kInput + i)) m_resizer.Add(c->m_hWnd, i * 10, 95, i * 10 + 9, 100, 0, 0, 0, 0);
            if (CWnd* c = GetDlgItem(kGridXLabel + i))
                m_resizer.Add(c->m_hWnd, 30 + 15 * i, 91, 38 + 15 * i, 94, 0, 0, 0, 0);
            if (CWnd* c = GetDlgItem(kGridXEdit + i))
                m_resizer.Add(c->m_hWnd, 39 + 15 * i, 90, 44 + 15 * i, 94, 0, 0, 0, 0);
            if (CWnd* c = GetDlgItem(kGridXSlider + i))
                m_resizer.Add(c->m_hWnd, 30 + 15 * i, 96, 44 + 15 * i, 100, 0, 0, 0, -1);
        }
    }
    CRect client;
    GetClientRect(&client);
    m_resizer.Resize(client);
    // The resizer has just moved the windows, so each view is told its new place. GetWindowRect
    // gives screen coordinates, which must be converted to those of this page first.
    for (CQuorvis2D* view : {&m_view, &m_viewAux}) {
        CRect r;
        view->GetWindowRect(&r);
        ScreenToClient(&r);
        view->SetWindowRect(static_cast<short>(r.left), static_cast<short>(r.top), static_cast<short>(r.Width()),
                            static_cast<short>(r.Height()));
    }
}

BOOL CRovaPreviewDlg2D::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const WORD code = HIWORD(wParam);
    if (code == BN_CLICKED) {
        switch (id) {
            case kInput: OnInput(); return TRUE;
            case kModify: OnModify(); return TRUE;
            case kDelete: OnDelete(); return TRUE;
            case kSettings: OnSettings(); return TRUE;
            default: break;
        }
    }
    // The three snap fields share one handler, because it reads all of them at once.
    if (code == EN_KILLFOCUS && (id == kCatchEdit || id == kGridXEdit || id == kGridYEdit)) {
        OnSnapEditKillFocus();
        return TRUE;
    }
    return CDlgBase::OnCommand(wParam, lParam);
}

BOOL CRovaPreviewDlg2D::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
    // A trackbar sends this when the mouse lets go of it, so the sketch is redrawn once per drag
    // and not at every step of the thumb.
    if (hdr && hdr->code == NM_RELEASEDCAPTURE) {
        switch (hdr->idFrom) {
            case kGridXSlider: OnGridXSlider(); *result = 0; return TRUE;
            case kGridYSlider: OnGridYSlider(); *result = 0; return TRUE;
            case kCatchSlider: OnCatchRadiusSlider(); *result = 0; return TRUE;
            default: break;
        }
    }
    return CDlgBase::OnNotify(wParam, lParam, result);
}

void CRovaPreviewDlg2D::SetEditState(int state) {
    m_nEditState = state;
    // A coordinate dialog still open belongs to the previous state, so any change of state closes
    // it.
    if (m_coordDlg.m_hWnd) m_coordDlg.DestroyWindow();
}

void CRovaPreviewDlg2D::OnCoordinateSet(double, double, int, int) {}

void CRovaPreviewDlg2D::OpenSettingsPage(int page) {
    ShowRtfTip("\\..\\rtftip\\rova_Einstellungen.rtf");
    CRovaEinstellungen sheet(T("Einstellungen"), nullptr, static_cast<UINT>(page));
    // The data must be attached before DoModal, which runs until the sheet is closed.
    AttachSettingsData(sheet, m_pData);
    if (sheet.DoModal() == IDOK && m_pData) {
        m_pData->Draw2D(0);
        m_pData->Draw3D(0);
    }
}

void CRovaPreviewDlg2D::OnSettings() { OpenSettingsPage(0); }

BOOL CRovaPreviewDlg2D::OnGraphClick(double, double) {
    // The click has gone to the view; an open coordinate dialog gets the focus back so that typing
    // can go on there.
    if (m_coordDlg.m_hWnd) m_coordDlg.SetFocus();
    return TRUE;
}

BOOL CRovaPreviewDlg2D::OnGraphMove(double, double) {
    if (m_pData) m_pData->ReservedHook1(m_nMouseHook);
    return TRUE;
}

BOOL CRovaPreviewDlg2D::OnGraphRelease() {
    if (m_pData) m_pData->ReservedHook2(m_nMouseHook);
    return TRUE;
}

BOOL CRovaPreviewDlg2D::OnGraphHover(long tag, double x, double y) {
    if (m_pData) m_pData->OnGraphHover(tag, x, y);
    return TRUE;
}

namespace {

// The edge reinforcement as the position stores it, byte for byte.
std::vector<unsigned char> RandBytes(const CRovaData& d) {
    // Puts the entries one after another, entry i at i * kBytes, so that two snapshots can be
    // compared as a whole. An added or removed entry shows as a different length, a changed one as
    // different bytes.
    std::vector<unsigned char> bytes(d.rec.ein.m_Rand.size() * CRovaData::QData::S_Rand::kBytes);
    for (std::size_t i = 0; i < d.rec.ein.m_Rand.size(); ++i)
        d.rec.ein.m_Rand[i].ToBytes(bytes.data() + i * CRovaData::QData::S_Rand::kBytes);
    return bytes;
}

}  // namespace

BOOL CRovaPreviewDlg2D::OnGraphPick(long tag, double, double, BOOL, BOOL) {
    CRovaDlgKantenBew dlg;
    m_nMouseHook = 0;
    // Edge i of the sketch is tagged 2i - 1; untagged objects give even tags.
    if (m_nEditState == kEdgePicking && tag % 2 == 1 && m_pData) {
        // Integer division turns the tag into an index from zero: tag 1 gives 0, and tag 5, the
        // third edge, gives 2.
        const int edge = static_cast<int>(tag / 2);
        if (!m_pData->rec.ein.m_Liniendaten.empty() && edge < static_cast<int>(m_pData->rec.ein.m_Liniendaten.size())) {
            dlg.m_pData = m_pData;
            dlg.m_nKante = edge;
            // Taken before the dialog opens, since the dialog works on the data object itself and
            // its return value is not consulted.
            const std::vector<unsigned char> before = RandBytes(*m_pData);
            dlg.DoModal();
            // Bars added, changed or deleted are the person's change of the
            // input: what the host says of the last calculation is stale.
            if (RandBytes(*m_pData) != before) win::input::PersonChangedInput(m_hWnd);
            // The interaction mode is cleared before the redraw, so both sketches are drawn
            // without it, whether or not anything changed.
            m_pData->rec.view.m_nInteraktion = 0;
            m_pData->Draw2D(0);
            m_pData->Draw3D(0);
        } else {
            AfxMessageBox(T("Bitte zuerst Geometrie vollständig eingeben!"), MB_OK);
        }
    }
    // This state lasts for a single pick, even one that hits no edge; kEdgePicking stays on, so
    // several edges can be picked in turn.
    if (m_nEditState == kClearedByPick) m_nEditState = kNone;
    return TRUE;
}

void CRovaPreviewDlg2D::OnInput() {}

void CRovaPreviewDlg2D::SelectSystemTab() {
    if (m_pData && m_pData->m_pMainDlg) m_pData->m_pMainDlg->SetCurSel(kSystemTab);
}

void CRovaPreviewDlg2D::OnModify() {
    ShowRtfTip("\\..\\rtftip\\rova_AendernDlg2D.rtf");
    // The menu is offered only when no other editing is under way; the tip appears in either case.
    if (m_nEditState != kNone) return;
    SelectSystemTab();
    const UINT choice = MenuBelow(*this, kModify,
                                  {{1, T("Punkt verschieben")},
                                   {2, T("Linie verschieben")},
                                   {3, T("Linie teilen")},
                                   {4, T("Bereichsparameter")}},
                                  false);
    // The menu numbers are the mode numbers themselves, so 2 is stored as 2. A dismissed menu
    // returns 0 and leaves the current mode alone.
    if (choice >= 1 && choice <= kModifyModes) {
        if (m_pData) m_pData->rec.view.m_nInteraktion = static_cast<int>(choice);
        m_view.SetMouseNavigation(1);
    }
}

void CRovaPreviewDlg2D::OnDelete() {
    SelectSystemTab();
    ShowRtfTip("\\..\\rtftip\\rova_LoeschenDlg2D.rtf");
    // The button has two roles. While a selection is running it reads "fertig", and a press ends
    // the selection: marks and the point matcher are reset, mouse navigation and the other buttons
    // come back, and the function returns before the menu.
    if (m_nEditState == kSelection) {
        if (m_pData) m_pData->CountLoadCases();
        m_selection.clear();
        if (m_pData) m_pData->rec.view.m_nInteraktion = 0;
        m_nEditState = kNone;
        m_view.SetPickMode(0);
        m_pointMatch.Reset();
        m_view.SetCaption("", 9, 15);
        m_view.ResetPickPoint(0, 0, 0);
        m_view.ResetPickRect(0, 0, 0, 0, 0, 0);
        m_view.Refresh();
        m_view.SetMouseNavigation(1);
        Enable(*this, kInput, TRUE);
        Enable(*this, kModify, TRUE);
        Enable(*this, kDelete, TRUE);
        SetDlgItemText(kDelete, T("löschen"));
        if (m_pData) {
            m_pData->Draw2D(0);
            m_pData->Draw3D(0);
        }
        return;
    }
    const UINT choice = MenuBelow(*this, kModify,
                                  {{kSelectionChoice, T("Auswahl")},
                                   {1, T("Einzelnen Punkt")},
                                   {2, T("Einzelne Linie")},
                                   {3, T("Einzelnen Bereich")},
                                   {4, T("Einzelnes Auflager")},
                                   {5, T("Einzelne Last")}},
                                  true);
    if (choice == kSelectionChoice) {
        m_nEditState = kSelection;
        // Mouse navigation stays off for as long as the selection runs; the branch above turns it
        // on again.
        m_view.SetMouseNavigation(0);
        m_view.SetSelectionMode(1);
        m_view.SetPickMode(1);
        m_pointMatch.Reset();
        // Brings the current contents of the edit fields into the members before the matcher is
        // set from them.
        UpdateData(TRUE);
        // The fields are in centimetres and the matcher gets a hundredth of them, so 50 becomes
        // 0.5.
        m_pointMatch.SetGrid(m_dGridX / 100);
        m_pointMatch.SetCatchRadius(m_dCatchRadius / 100);
        Enable(*this, kInput, FALSE);
        Enable(*this, kModify, FALSE);
        SetDlgItemText(kDelete, T("fertig"));
    }
    // Stores 11 to 16 for the choices 1 to 6, the selection included; 0 from a dismissed menu
    // changes nothing.
    if (choice >= 1 && choice <= static_cast<UINT>(kSelectionChoice) && m_pData)
        m_pData->rec.view.m_nInteraktion = static_cast<int>(choice) + kDeleteModeBase;
}

void CRovaPreviewDlg2D::OnSnapEditKillFocus() {
    UpdateData(TRUE);
    // Outside an editing state the values are only read into the members; starting a selection
    // hands them to the matcher.
    if (m_nEditState == kNone) return;
    m_pointMatch.SetGrid(m_dGridX / 100);
    m_pointMatch.SetCatchRadius(m_dCatchRadius / 100);
}

void CRovaPreviewDlg2D::SnapSlider(int id, double& value) {
    CSliderCtrl* slider = Slider(*this, id);
    if (!slider) return;
    // Integer division rounds down to a multiple of the step: 47 becomes 45, while 100 stays 100.
    // The thumb is then moved to the rounded position.
    const int pos = slider->GetPos() / kSliderStep * kSliderStep;
    slider->SetPos(pos);
    // The reference is to a member that DoDataExchange ties to an edit field, so it must be set
    // before UpdateData(FALSE) writes the fields.
    value = pos;
    UpdateData(FALSE);
    if (m_pData) m_pData->Draw2D(0);
}

void CRovaPreviewDlg2D::OnGridXSlider() { SnapSlider(kGridXSlider, m_dGridX); }
void CRovaPreviewDlg2D::OnGridYSlider() { SnapSlider(kGridYSlider, m_dGridY); }
void CRovaPreviewDlg2D::OnCatchRadiusSlider() { SnapSlider(kCatchSlider, m_dCatchRadius); }
