/*
 * Builds the preview window with its 2D, 3D and output tabs and keeps the data object's links to
 * it in step with its lifetime. The constant tables describe the tabs and control ids to the kit's
 * base class, which gets the pages through CreatePages and PageOf. OnPagesShown records the last
 * 2D or 3D tab, and RestoreLastViewPage uses that record to leave the output tab. When the preview
 * goes, ForgetLinks clears the pointers that the data object holds to it and its views.
 */
#include "rova/CRovaPreviewDlg.h"

#include <cstdint>
#include <vector>

#include "win/DialogBuilder.h"

namespace {

// The 2D view, the 3D view and the output document on its own background,
// focused.
const PreviewTab kTabs[] = {
    {ModulePreviewDialog::kTab2D, "2D - Ansicht", nullptr, PreviewTab::kNothing},
    {ModulePreviewDialog::kTab3D, "3D - Ansicht", nullptr, PreviewTab::kNothing},
    {ModulePreviewDialog::kTabOutput, "Vorschau Ausgabe", nullptr,
     PreviewTab::kLoadsDocument | PreviewTab::kFocusesDocument},
};

using C = CRovaPreviewDlg;

const PreviewShape kShape = {C::IDD, C::kTab, C::kFrame, C::kEditOutput, C::kPrintOutput, "kostra_i_rova",
                             "CRovaPreviewDlg", kTabs, std::nullopt, -1, true, true};

void RegisterTemplate() {
    // Each constructor comes through here; the lookup makes sure that the template is registered
    // just once.
    if (win::FindDialogTemplate(C::IDD)) return;
    win::DialogBuilder::Page(553, 229)
        .Style(WS_CHILD | DS_SETFONT)
        .Controls({
            win::PushButton("bearbeiten", C::kEditOutput, 250, 1, 85, 14),
            win::Control("Tab1", C::kTab, WC_TABCONTROL, WS_TABSTOP, 5, 0, 355, 165),
            win::LText("", C::kFrame, 5, 15, 266, 180),
            win::PushButton("drucken", C::kPrintOutput, 340, 1, 75, 14),
        })
        .Register(C::IDD);
}

// The output buttons' pictures (16 x 16): a pencil over a sheet for
// "bearbeiten", a printer for "drucken". '.' is the button's face.
constexpr const char* kPencil[16] = {
    "................", "...........##...", "..........#oo#..", ".........#oo#...",
    "....WWWW#yy#W...", "....W..#yy#.W...", "....W.#yy#..W...", "....W#yy#...W...",
    "....#yy#....W...", "....#y#.....W...", "....##.......W..", "....W---------W.",
    "....W---------W.", "....W.........W.", "....WWWWWWWWWWW.", "................",
};
constexpr const char* kPrinter[16] = {
    "................", "....WWWWWWWW....", "....W......W....", "....W-----.W....",
    "....W......W....", "..############..", ".#gggggggggggg#.", ".#gggggggggggg#.",
    ".#gggggggggbbg#.", ".#gggggggggggg#.", ".##WWWWWWWWWW##.", "...W--------W...",
    "...W........W...", "...W------..W...", "...WWWWWWWWWW...", "................",
};

// Turns 16 strings of 16 characters into pixels, row by row from the top, so the pixel at x = 5, y
// = 2 has index 2 * 16 + 5 = 37. The array bound in the parameter is not enforced by the language,
// so a picture must really have 16 full rows. Characters without a case give the button face.
win::BitmapResource Pictogram(const char* const rows[16]) {
    win::BitmapResource b;
    b.width = b.height = 16;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            std::uint32_t c = 0xD4D0C8;  // the button face
            switch (rows[y][x]) {
                case '#': c = 0x202020; break;
                case 'W': c = 0x606060; break;
                case '-': c = 0x4060A0; break;
                case 'o': c = 0xC04040; break;
                case 'y': c = 0xE0B030; break;
                case 'g': c = 0xB0B0B0; break;
                case 'b': c = 0x30A030; break;
                default: break;
            }
            b.pixels.push_back(c);
        }
    return b;
}

void RegisterBitmaps() {
    static bool done = false;
    if (done) return;
    done = true;
    win::RegisterBitmapResource(AfxGetResourceHandle(), kPreviewEditBitmap, Pictogram(kPencil));
    win::RegisterBitmapResource(AfxGetResourceHandle(), kPreviewPrintBitmap, Pictogram(kPrinter));
}

}  // namespace

IMPLEMENT_DYNAMIC(CRovaPreviewDlg, CDlgBase)

CRovaPreviewDlg::CRovaPreviewDlg(CWnd* parent) : CPreviewTabsDlg(kShape, parent) {
    RegisterTemplate();
    RegisterBitmaps();
}

CRovaPreviewDlg::~CRovaPreviewDlg() { ForgetLinks(); }

void CRovaPreviewDlg::ForgetLinks() {
    // If the data object already points to another preview, its links belong to that one and must
    // stay.
    if (!m_pData || m_pData->m_pPreviewDlg != this) return;
    m_pData->m_pPreviewDlg = nullptr;
    m_pData->m_pGraph2D = nullptr;
    m_pData->m_pGraph2DAux = nullptr;
    m_pData->m_pGraph3D = nullptr;
    m_pData->m_pGraph3DAux = nullptr;
}

void CRovaPreviewDlg::AttachData(CBaseData* data) {
    CPreviewTabsDlg::AttachData(data);
    // Copied after the base class has run, so the output page follows m_pData, also when null
    // detaches it.
    m_pageRTF.m_pData = m_pData;
}

void CRovaPreviewDlg::CreatePages() {
    m_page2D.Create(CRovaPreviewDlg2D::IDD, &m_tab);
    m_page3D.Create(CRovaPreviewDlg3D::IDD, &m_tab);
    m_pageRTF.Create(CRovaPreviewDlgRTF::IDD, &m_tab);
}

CWnd* CRovaPreviewDlg::PageOf(ModulePreviewDialog::Tab kind) {
    switch (kind) {
        case ModulePreviewDialog::kTab2D: return &m_page2D;
        case ModulePreviewDialog::kTab3D: return &m_page3D;
        case ModulePreviewDialog::kTabOutput: return &m_pageRTF;
        default: return nullptr;
    }
}

void CRovaPreviewDlg::OnPagesShown(int tab) {
    const bool output = tab == kTabOutput;
    CRichTextViewer& box = m_pageRTF.m_viewer;
    // The viewer and the text control inside it are separate windows, so both are switched; either
    // may not have been created yet. Disabling them keeps the hidden text from taking keyboard
    // input.
    for (CWnd* w : {static_cast<CWnd*>(&box), static_cast<CWnd*>(&box.GetRichEditCtrl())})
        if (w->m_hWnd) {
            w->ShowWindow(output ? SW_SHOW : SW_HIDE);
            w->EnableWindow(output ? TRUE : FALSE);
        }
    // The output tab is not recorded: after 3D and then output the value is still 1, the tab to
    // return to.
    if (tab == kTab2D || tab == kTab3D) m_nLastViewPage = tab;
}

void CRovaPreviewDlg::RestoreLastViewPage() {
    // Acts only while the output tab is selected and a 2D or 3D tab was shown before; -1 means
    // there was none.
    if (!m_tab.m_hWnd || m_tab.GetCurSel() != kTabOutput || m_nLastViewPage < 0) return;
    m_tab.SetCurSel(m_nLastViewPage);
    ShowCurrentPage();
}

void CRovaPreviewDlg::ForgetData(const CBaseData* data) {
    // The going of a data object that this preview does not use leaves it attached to its own.
    if (data && m_pData == data) AttachData(nullptr);
}

void CRovaPreviewDlg::SetSketchEditState(int state) { m_page2D.SetEditState(state); }

void CRovaPreviewDlg::ShowPlanForPicking() {
    if (!GetSafeHwnd()) return;
    m_page2D.ShowWindow(SW_SHOW);
    m_page3D.ShowWindow(SW_HIDE);
    m_tab.SetCurSel(kTab2D);
}

void CRovaPreviewDlg::ShowPlan() {
    m_tab.SetCurSel(kTab2D);
    ShowCurrentPage();
}

BOOL CRovaPreviewDlg::DestroyWindow() {
    // The handle checks allow for pages that were never created or are already destroyed.
    if (m_page2D.m_hWnd) m_page2D.DestroyWindow();
    if (m_page3D.m_hWnd) m_page3D.DestroyWindow();
    return CPreviewTabsDlg::DestroyWindow();
}
