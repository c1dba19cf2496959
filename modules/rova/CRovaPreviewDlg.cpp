#include "rova/CRovaPreviewDlg.h"

#include <cstdint>
#include <vector>

#include "frame/ResultDocuments.h"
#include "lingora/lingora.h"
#include "rova/CRovaData.h"

namespace {

std::string T(std::string_view german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_rova", "CRovaPreviewDlg", german);
}

using C = CRovaPreviewDlg;

void RegisterTemplate() {
    if (win::FindDialogTemplate(C::IDD)) return;
    win::DialogTemplate t;
    t.style = WS_CHILD | DS_SETFONT;
    t.fontFace = "MS Sans Serif";
    t.fontPointSize = 8;
    t.cx = 553;
    t.cy = 229;
    t.items = {
        win::PushButton("bearbeiten", C::kEditOutput, 250, 1, 85, 14),
        win::Control("Tab1", C::kTab, WC_TABCONTROL, WS_TABSTOP, 5, 0, 355, 165),
        win::LText("", C::kFrame, 5, 15, 266, 180),
        win::PushButton("drucken", C::kPrintOutput, 340, 1, 75, 14),
    };
    win::RegisterDialogTemplate(AfxGetResourceHandle(), C::IDD, std::move(t));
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
    win::RegisterBitmapResource(AfxGetResourceHandle(), C::kEditBitmap, Pictogram(kPencil));
    win::RegisterBitmapResource(AfxGetResourceHandle(), C::kPrintBitmap, Pictogram(kPrinter));
}

}  // namespace

IMPLEMENT_DYNAMIC(CRovaPreviewDlg, CDlgBase)

CRovaPreviewDlg::CRovaPreviewDlg(CWnd* parent) : CDlgBase(IDD, parent) {
    RegisterTemplate();
    RegisterBitmaps();
}

CRovaPreviewDlg::~CRovaPreviewDlg() { ForgetLinks(); }

void CRovaPreviewDlg::ForgetLinks() {
    if (!m_pData || m_pData->m_pPreviewDlg != this) return;
    m_pData->m_pPreviewDlg = nullptr;
    m_pData->m_pGraph2D = nullptr;
    m_pData->m_pGraph2DAux = nullptr;
    m_pData->m_pGraph3D = nullptr;
    m_pData->m_pGraph3DAux = nullptr;
}

void CRovaPreviewDlg::AttachData(CBaseData* data) {
    m_pData = dynamic_cast<CRovaData*>(data);
    m_page2D.AttachData(data);
    m_page3D.AttachData(data);
    m_pageRTF.m_pData = m_pData;
}

void CRovaPreviewDlg::DoDataExchange(CDataExchange* dx) {
    CDlgBase::DoDataExchange(dx);
    DDX_Control(dx, kPrintOutput, m_btnPrint);
    DDX_Control(dx, kEditOutput, m_btnEdit);
    DDX_Control(dx, kTab, m_tab);
}

BOOL CRovaPreviewDlg::OnInitDialog() {
    CDlgBase::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_rova", "CRovaPreviewDlg", m_hWnd);
    if (LoadBitmapResource(&m_editBitmap, kEditBitmap)) m_btnEdit.SetBitmap(m_editBitmap);
    if (LoadBitmapResource(&m_printBitmap, kPrintBitmap)) m_btnPrint.SetBitmap(m_printBitmap);
    // The buttons sit in the tab row: above the tab control, which would cover them.
    for (CWnd* button : {static_cast<CWnd*>(&m_btnPrint), static_cast<CWnd*>(&m_btnEdit)})
        ::SetWindowPos(button->m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (CWnd* frame = GetDlgItem(kFrame)) frame->ShowWindow(SW_HIDE);
    m_page2D.Create(CRovaPreviewDlg2D::IDD, &m_tab);
    m_page3D.Create(CRovaPreviewDlg3D::IDD, &m_tab);
    m_pageRTF.Create(CRovaPreviewDlgRTF::IDD, &m_tab);
    m_tab.InsertItem(kTab2D, T("2D - Ansicht").c_str());
    m_tab.InsertItem(kTab3D, T("3D - Ansicht").c_str());
    m_tab.InsertItem(kTabOutput, T("Vorschau Ausgabe").c_str());
    m_tab.SetCurSel(kTab2D);
    ShowCurrentPage();
    LayoutPages();
    m_page2D.SetFocus();
    return TRUE;
}

void CRovaPreviewDlg::ShowCurrentPage() {
    const int t = m_tab.m_hWnd ? m_tab.GetCurSel() : -1;
    const auto show = [](CWnd& w, bool on) {
        if (w.m_hWnd) w.ShowWindow(on ? SW_SHOW : SW_HIDE);
    };
    const bool output = t == kTabOutput;
    show(m_page2D, t == kTab2D);
    show(m_page3D, t == kTab3D);
    show(m_pageRTF, output);
    show(m_btnEdit, output);
    show(m_btnPrint, output);
    CRichTextViewer& box = m_pageRTF.m_viewer;
    show(box, output);
    show(box.GetRichEditCtrl(), output);
    if (box.m_hWnd) box.EnableWindow(output);
    if (box.GetRichEditCtrl().m_hWnd) box.GetRichEditCtrl().EnableWindow(output);
    const auto exchange = [](CDialog& page, BOOL save) {
        if (page.m_hWnd) page.UpdateData(save);
    };
    if (t == kTab2D) {
        exchange(m_page3D, TRUE);
        exchange(m_page2D, FALSE);
        m_nLastViewPage = kTab2D;
    } else if (t == kTab3D) {
        exchange(m_page2D, TRUE);
        exchange(m_page3D, FALSE);
        m_nLastViewPage = kTab3D;
    } else if (output) {
        exchange(m_page2D, TRUE);
        exchange(m_page3D, TRUE);
        if (m_pData) m_pData->ShowOutput(&box);
        if (box.m_hWnd) box.SetFocus();
    }
}

void CRovaPreviewDlg::RestoreLastViewPage() {
    if (!m_tab.m_hWnd || m_tab.GetCurSel() != kTabOutput || m_nLastViewPage < 0) return;
    m_tab.SetCurSel(m_nLastViewPage);
    ShowCurrentPage();
}

void CRovaPreviewDlg::LayoutPages() {
    if (!m_tab.m_hWnd) return;
    CWnd* frame = GetDlgItem(kFrame);
    if (!frame) return;
    if (m_resizer.GetCount() == 0) {
        CRect tab, place;
        GetChildRect(m_hWnd, m_tab.m_hWnd, &tab);
        GetChildRect(m_hWnd, frame->m_hWnd, &place);
        const int a = tab.left, b = place.top, c = tab.top;
        m_resizer.Add(m_tab.m_hWnd, 0, 0, 100, 100, a, a, -a, -a);
        m_resizer.Add(frame->m_hWnd, 0, 0, 100, 100, 2 * a, b + a - c, -2 * a, -2 * a);
    }
    CRect client;
    GetClientRect(&client);
    m_resizer.Resize(client);
    // The pages are children of the tab control: the frame's place in it.
    CRect place;
    GetChildRect(m_tab.m_hWnd, frame->m_hWnd, &place);
    for (CWnd* page : {static_cast<CWnd*>(&m_page2D), static_cast<CWnd*>(&m_page3D), static_cast<CWnd*>(&m_pageRTF)})
        if (page->m_hWnd)
            page->SetWindowPos(nullptr, place.left, place.top, place.Width(), place.Height(),
                               SWP_NOZORDER | SWP_NOACTIVATE);
}

void CRovaPreviewDlg::OnSize(UINT type, int cx, int cy) {
    CDlgBase::OnSize(type, cx, cy);
    LayoutPages();
}

void CRovaPreviewDlg::OnDestroy() {
    ForgetLinks();
    CDlgBase::OnDestroy();
}

BOOL CRovaPreviewDlg::DestroyWindow() {
    if (m_page2D.m_hWnd) m_page2D.DestroyWindow();
    if (m_page3D.m_hWnd) m_page3D.DestroyWindow();
    return CDlgBase::DestroyWindow();
}

BOOL CRovaPreviewDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        if (LOWORD(wParam) == kEditOutput) {
            OnEditOutput();
            return TRUE;
        }
        if (LOWORD(wParam) == kPrintOutput) {
            OnPrintOutput();
            return TRUE;
        }
    }
    return CDlgBase::OnCommand(wParam, lParam);
}

BOOL CRovaPreviewDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
    if (hdr && hdr->idFrom == kTab && hdr->code == TCN_SELCHANGE) {
        OnTabSelChange();
        *result = 0;
        return TRUE;
    }
    return CDlgBase::OnNotify(wParam, lParam, result);
}

void CRovaPreviewDlg::OnTabSelChange() { ShowCurrentPage(); }

void CRovaPreviewDlg::OnEditOutput() {
    if (m_pData) OpenResultDocument(m_pData->GetOutputFileName());
}

void CRovaPreviewDlg::OnPrintOutput() {
    if (m_pData) PrintDocument(m_pData->GetOutputFileName().c_str());
}
