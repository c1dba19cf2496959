#include "CEditFrame.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>
#include <vector>

#include "Commands.h"
#include "HostText.h"
#include "Installation.h"
#include "Positions.h"
#include "basedata/CBaseData.h"
#include "draw/CDC.h"
#include "frame/CProgInfo.h"
#include "frame/CRegSettings.h"
#include "frame/CalcOutcome.h"
#include "frame/ReportDraft.h"
#include "frame/ResultDocuments.h"
#include "system/CCurrentDirGuard.h"
#include "system/Folders.h"
#include "win/CPaintDC.h"
#include "win/CTabCtrl.h"
#include "win/InputChange.h"
#include "win/commctrl.h"
#include "win/msgbox.h"
#include "winsys/paths.h"

extern char** environ;

namespace host {

namespace {

namespace fs = std::filesystem;

// The file a module names as a page's help tip: a file of this machine as
// it stands; otherwise (a path relative to the program's folder in the
// Windows manner, "\\..\\rtftip\\rova_SystemDlg.rtf", or a bare name,
// "StovLaufDlg.rtf") the file of that name in the installation's folder
// "rtftip", whatever the case of its letters.
std::string helpTipPath(const std::string& named) {
    const std::string native = win::ToNativePath(named);
    std::error_code ec;
    if (fs::is_regular_file(native, ec)) return native;
    const std::size_t slash = named.find_last_of("\\/");
    const std::string name = slash == std::string::npos ? named : named.substr(slash + 1);
    if (name.empty()) return native;
    const fs::path folder = fs::path(win::ToNativePath(GetProgramRootFolder())) / "rtftip";
    auto lower = [](std::string t) {
        std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return t;
    };
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && lower(it->path().filename().string()) == lower(name)) return it->path().string();
    return native;
}

// The frame whose tip area shows the module's help tips: the one open.
CEditFrame* g_open = nullptr;

// Sizes in pixels.
constexpr int kGap = 4;
constexpr int kButtonWidth = 92, kButtonHeight = 24;
constexpr int kStrip = kButtonHeight + 2 * kGap;
constexpr int kTipHeight = 96, kMinTipHeight = 48;
constexpr int kMinPreviewWidth = 240;

struct StripButton {
    UINT id;
    const char* text;  // German, translated
};
const StripButton kStripButtons[] = {{CEditFrame::kSave, Deferred("&Speichern")},
                                     {CEditFrame::kCalculate, Deferred("&Berechnen")},
                                     {CEditFrame::kPreview, Deferred("&Vorschau")},
                                     {CEditFrame::kClose, Deferred("S&chließen")}};

// How often a desktop opener that still runs after the wait is asked whether
// it has ended (so that it leaves no zombie behind).
constexpr UINT_PTR kViewerTimer = 1;
constexpr UINT kViewerPoll_ms = 200;
// How long the desktop's opener takes to say whether a program takes the
// report: xdg-open that finds none ends with its error within a few
// seconds; one still at work then runs the program it found.
constexpr auto kViewerWait = std::chrono::seconds(10);

// The program of the name in a folder of PATH; empty when none is there.
std::string programOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    std::size_t start = 0;
    while (start <= folders.size()) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::string folder = folders.substr(start, end - start);
        if (!folder.empty()) {
            const std::string candidate = folder + "/" + name;
            if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        start = end + 1;
    }
    return {};
}

// The room a window's controls take, from its top-left corner to the
// bottom-right corner of the farthest window below it. Hidden pages count:
// every tab's page is to fit.
void extendBy(HWND window, const CRect& outer, CSize& extent) {
    for (HWND h = ::GetWindow(window, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        CRect r;
        ::GetWindowRect(h, &r);
        extent.cx = std::max<LONG>(extent.cx, r.right - outer.left);
        extent.cy = std::max<LONG>(extent.cy, r.bottom - outer.top);
        extendBy(h, outer, extent);
    }
}
CSize extentOf(CWnd* window) {
    CRect outer;
    window->GetWindowRect(&outer);
    CSize extent = outer.Size();
    extendBy(window->m_hWnd, outer, extent);
    return extent;
}

// The module's tab control: the first below its main dialog.
CTabCtrl* tabsOf(CWnd* dialog) {
    if (!dialog || !dialog->m_hWnd) return nullptr;
    for (HWND h = ::GetWindow(dialog->m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
        if (auto* tabs = dynamic_cast<CTabCtrl*>(CWnd::FromHandle(h))) return tabs;
    return nullptr;
}

// The width a window needs to show every tab of its tab control (the right
// end of the last tab, in the window's client coordinates, and a margin);
// 0 without one.
int tabStripWidth(CWnd* window) {
    CTabCtrl* const tabs = tabsOf(window);
    if (!tabs || tabs->GetItemCount() <= 0) return 0;
    RECT last{};
    if (!tabs->GetItemRect(tabs->GetItemCount() - 1, &last)) return 0;
    POINT end{last.right, last.top};
    ::MapWindowPoints(tabs->m_hWnd, window->m_hWnd, &end, 1);
    return end.x + 8;
}

// A tab selected as a click selects it: the control and then its parent,
// which shows the tab's page, are told.
void selectTab(CTabCtrl& tabs, int tab) {
    tabs.SetCurSel(tab);
    NMHDR change{tabs.m_hWnd, static_cast<UINT_PTR>(tabs.GetDlgCtrlID()), TCN_SELCHANGE};
    tabs.GetParent()->SendMessage(WM_NOTIFY, static_cast<WPARAM>(change.idFrom), reinterpret_cast<LPARAM>(&change));
}

CWnd* windowOf(std::int64_t address) { return reinterpret_cast<CWnd*>(static_cast<std::uintptr_t>(address)); }

QVDOMHANDLE resultOf(QVDOMHANDLE root) {
    const QVDOMHANDLE result = QVDOM_FindFirstChild(root, "result");
    return result ? result : QVDOM_FindFirstChild(root, "results");
}

std::array<unsigned char, 16> digestOf(QVDOMHANDLE element) {
    std::array<unsigned char, 16> d{};
    if (element) QVDOM_GetFingerPrint(element, d.data());
    return d;
}

DWORD CALLBACK fromString(DWORD_PTR cookie, BYTE* buffer, LONG bytes, LONG* done) {
    auto* in = reinterpret_cast<std::istringstream*>(cookie);
    in->read(reinterpret_cast<char*>(buffer), bytes);
    *done = static_cast<LONG>(in->gcount());
    return 0;
}

}  // namespace

// --- the part the dialog is seen in -----------------------------------------------------------------

void CDialogViewport::Hold(CWnd* content, CSize need) {
    m_content = content;
    m_need = need;
    Place();
}

void CDialogViewport::Place() {
    if (!m_hWnd || !m_content || m_placing) return;
    m_placing = true;
    // The bars where the dialog does not fit; one bar takes room from the
    // other direction, so the question is asked twice.
    bool across = false, down = false;
    CRect c;
    for (int pass = 0; pass < 2; ++pass) {
        ShowScrollBar(SB_HORZ, across ? TRUE : FALSE);
        ShowScrollBar(SB_VERT, down ? TRUE : FALSE);
        GetClientRect(&c);
        across = m_need.cx > c.Width();
        down = m_need.cy > c.Height();
    }
    ShowScrollBar(SB_HORZ, across ? TRUE : FALSE);
    ShowScrollBar(SB_VERT, down ? TRUE : FALSE);
    GetClientRect(&c);
    const int width = std::max<int>(m_need.cx, c.Width()), height = std::max<int>(m_need.cy, c.Height());
    m_x = std::clamp(m_x, 0, width - static_cast<int>(c.Width()));
    m_y = std::clamp(m_y, 0, height - static_cast<int>(c.Height()));
    for (const auto& [bar, size, page, at] : {std::tuple{SB_HORZ, width, static_cast<int>(c.Width()), m_x},
                                             std::tuple{SB_VERT, height, static_cast<int>(c.Height()), m_y}}) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = 0;
        info.nMax = size - 1;
        info.nPage = static_cast<UINT>(page);
        info.nPos = at;
        SetScrollInfo(bar, &info, TRUE);
    }
    m_content->MoveWindow(-m_x, -m_y, width, height, TRUE);
    m_placing = false;
}

int CDialogViewport::Scroll(int bar, UINT code, UINT pos, int now, int page, int most) {
    constexpr int kLine = 24;
    switch (code) {
        case SB_LINEUP: now -= kLine; break;
        case SB_LINEDOWN: now += kLine; break;
        case SB_PAGEUP: now -= page; break;
        case SB_PAGEDOWN: now += page; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: now = static_cast<int>(pos); break;
        case SB_TOP: now = 0; break;
        case SB_BOTTOM: now = most; break;
        default: break;
    }
    (void)bar;
    return std::clamp(now, 0, std::max(0, most));
}

void CDialogViewport::OnHScroll(UINT code, UINT pos, CScrollBar*) {
    CRect c;
    GetClientRect(&c);
    m_x = Scroll(SB_HORZ, code, pos, m_x, c.Width(), static_cast<int>(m_need.cx - c.Width()));
    Place();
}

void CDialogViewport::OnVScroll(UINT code, UINT pos, CScrollBar*) {
    CRect c;
    GetClientRect(&c);
    m_y = Scroll(SB_VERT, code, pos, m_y, c.Height(), static_cast<int>(m_need.cy - c.Height()));
    Place();
}

BOOL CDialogViewport::OnMouseWheel(UINT flags, short delta, CPoint) {
    // The wheel scrolls down and up, with Shift across.
    const bool acrossOnly = (flags & MK_SHIFT) != 0;
    const UINT code = delta > 0 ? SB_LINEUP : SB_LINEDOWN;
    if (acrossOnly)
        OnHScroll(code, 0, nullptr);
    else
        OnVScroll(code, 0, nullptr);
    return TRUE;
}

void CDialogViewport::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    Place();
}

BOOL CDialogViewport::OnEraseBkgnd(CDC* dc) {
    CRect box;
    dc->GetClipBox(&box);
    dc->FillSolidRect(&box, ::GetSysColor(COLOR_3DFACE));
    return TRUE;
}

// --- the frame --------------------------------------------------------------------------------------------

CEditFrame::CEditFrame() = default;

CEditFrame::~CEditFrame() {
    DestroyModuleWindows();
    if (m_info) m_info->warnNotImplemented = true;
    if (m_hWnd) DestroyWindow();
    if (m_doc) QVDOM_CloseDoc(m_doc);
    if (g_open == this) {
        g_open = nullptr;
        win::input::SetInputChangeListener(nullptr);
    }
    m_projectFolder.reset();  // the current directory as it was before
    if (m_editLock >= 0) ::close(m_editLock);  // another window may now edit the position
}

void CEditFrame::ShowRtfTip(const char* file) {
    if (g_open && file) g_open->ShowTip(file);
}

BOOL CEditFrame::Open(const Position& position) {
    // Absolute: the current directory becomes the position's folder below.
    std::error_code absent;
    const fs::path whole = fs::absolute(win::ToNativePath(position.path), absent);
    m_path = absent ? position.path : whole.string();
    m_info = position.info;
    m_doc = position.doc;
    {
        m_projectFolder = std::make_unique<CCurrentDirGuard>();
        std::error_code ec;
        fs::current_path(fs::path(win::ToNativePath(QVDOM_GetCompleteFileName(m_doc))).parent_path(), ec);
    }
    m_readOnlyReason = position.readOnlyReason;
    m_editLock = position.editLock;
    const std::string name = fs::path(win::ToNativePath(m_path)).filename().string();
    std::string title = name + " - " + Key(*m_info) + " " + m_info->progName;
    if (ReadOnly()) title += " " + Text("(schreibgeschützt)");
    if (!CreateEx(0, nullptr, title.c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CRect(0, 0, 640, 480), nullptr, 0)) {
        Complain(Text("das Fenster lässt sich nicht anlegen"));
        return FALSE;
    }
    g_open = this;
    // A value the person changes anywhere in the module's windows makes what
    // the line says of the last calculation stale.
    win::input::SetInputChangeListener([](HWND) {
        if (g_open) g_open->InputChanged();
    });
    NONCLIENTMETRICS metrics;
    ::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    m_font.CreateFontIndirect(&metrics.lfMessageFont);
    int x = kGap;
    for (const StripButton& b : kStripButtons) {
        const HWND button = ::CreateWindowEx(0, "Button", Text(b.text).c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                                             x, kGap, kButtonWidth, kButtonHeight, m_hWnd, b.id, nullptr, nullptr);
        ::SendMessage(button, WM_SETFONT, reinterpret_cast<WPARAM>(static_cast<HFONT>(m_font)), FALSE);
        x += kButtonWidth + kGap;
    }
    // The frame's line, right of the buttons: two rows of text, whatever it
    // says; a longer outcome wraps and scrolls within them, so the module's
    // windows never move under the pointer when the line changes.
    const HWND line = ::CreateWindowEx(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY,
                                       x + kGap, kGap, 100, kButtonHeight, m_hWnd, kStatusLine, nullptr, nullptr);
    ::SendMessage(line, WM_SETFONT, reinterpret_cast<WPARAM>(static_cast<HFONT>(m_font)), FALSE);
    {
        CClientDC dc(CWnd::FromHandle(line));
        CFont* old = dc.SelectObject(&m_font);
        CRect row(0, 0, 1000, 0);
        dc.DrawText("Ag", &row, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
        dc.SelectObject(old);
        // The edit's margins above and below its text (2 pixels each).
        m_strip = std::max(kStrip, 2 * static_cast<int>(row.Height()) + 4 + 2 * kGap);
    }
    AfxInitRichEdit();
    m_tip.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY, CRect(0, 0, 10, 10), this,
                 kTipArea);

    // The module's main dialog in the frame, with the position, and its preview beside it.
    m_viewport.CreateWnd(this, 0, CRect(0, m_strip, 10, m_strip + 10), "",
                         WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_HSCROLL | WS_VSCROLL);
    m_viewport.ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    // A command the module does not handle is said on the line and printed,
    // never in a box across the person's work.
    m_info->warnNotImplemented = false;
    m_info->RegisterShowRtfTip(&CEditFrame::ShowRtfTip);
    if (!m_info->lastUnknownCommand.empty())
        Say(Format("das Modul %s kennt den Befehl %s nicht: es zeigt keine Hilfetexte", m_info->DLLName,
                   m_info->lastUnknownCommand));
    m_dialog = windowOf(m_info->CreateInputDlg(this));
    if (!m_dialog || !::IsWindow(m_dialog->m_hWnd)) {
        Complain(Format("das Modul %s hat keinen Dialog angelegt", m_info->DLLName));
        m_dialog = nullptr;
        return FALSE;
    }
    Embed(m_dialog, &m_viewport);
    CRect r;
    if (!m_info->SetData(m_dialog, m_doc)) {
        Complain(Format("das Modul %s hat die Position nicht angenommen", m_info->DLLName));
        return FALSE;
    }
    // The dialog's size as the module made it, widened to what its pages hold.
    m_dialogSize = extentOf(m_dialog) + CSize(kGap, kGap);
    if (std::getenv("KOSTRA_DEBUG_LAYOUT")) {
        m_dialog->GetWindowRect(&r);
        std::fprintf(stderr, "dialog %ldx%ld needs %ldx%ld\n", (long)r.Width(), (long)r.Height(), (long)m_dialogSize.cx, (long)m_dialogSize.cy);
    }
    BOOL previewFlag = TRUE;
    m_preview = windowOf(m_info->CreatePreviewDlg(this, m_dialog, previewFlag));
    if (m_preview && ::IsWindow(m_preview->m_hWnd)) {
        Embed(m_preview, this);
        m_preview->GetWindowRect(&r);
        m_previewSize = r.Size();
        m_previewShown = true;
    } else {
        m_preview = nullptr;
    }
    if (CWnd* b = GetDlgItem(kPreview)) b->EnableWindow(m_preview ? TRUE : FALSE);

    CRect work;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    // The frame takes the work area, however little the module's windows
    // need: the results, the preview and the report grow into the room
    // rather than staying small on a large screen; where they need more, the
    // dialog's part scrolls.
    MoveWindow(work.left, work.top, work.Width(), work.Height(), TRUE);
    Layout();
    // The position as the dialog gives it back is what later changes are
    // measured against. A module's first writing into a document that lacks
    // some of its elements puts them in its own order, so the second one is
    // taken, once that order has settled.
    m_info->GetData(m_dialog, m_doc);
    Remember();
    // Why nothing typed here can be saved, said from the start; so is a
    // report that a run which ended before it saved the position left.
    const std::string foreign = AfterRunsThatDied(m_doc);
    if (ReadOnly())
        Tell(m_readOnlyReason + "; " + Text("sie wird nur zum Lesen geöffnet"), false);
    else if (!foreign.empty())
        Tell(foreign + "; " + Text("Berechnen schreibt es neu"));
    ShowWindow(SW_SHOW);
    if (CWnd* first = m_dialog->GetNextDlgTabItem(nullptr)) first->SetFocus();
    return TRUE;
}

void CEditFrame::Embed(CWnd* window, CWnd* parent) {
    // A module's dialog lives as a control parent inside the frame, whatever
    // its template made of it (a pop-up owned by the frame becomes its child).
    const bool child = (window->GetStyle() & WS_CHILD) && window->GetParent() == parent;
    window->ModifyStyle(WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | DS_MODALFRAME, WS_CHILD);
    window->ModifyStyleEx(WS_EX_DLGMODALFRAME | WS_EX_CLIENTEDGE, WS_EX_CONTROLPARENT);
    if (!child) window->SetParent(parent);
    window->ShowWindow(SW_SHOW);
}

void CEditFrame::Layout() {
    if (!m_hWnd) return;
    CRect client;
    GetClientRect(&client);
    // The tip area yields height down to a few lines where the screen is low.
    const int strip = m_strip;
    const int tipHeight =
        std::clamp(static_cast<int>(client.Height()) - strip - static_cast<int>(m_dialogSize.cy) -
                       ::GetSystemMetrics(SM_CYHSCROLL),
                   kMinTipHeight, kTipHeight);
    const int bodyTop = strip, bodyBottom = std::max(bodyTop, static_cast<int>(client.bottom) - tipHeight);
    // The dialog keeps the room its pages need; the preview takes what is
    // left, at least a narrow strip and at most its own width or half the
    // frame, whichever is more.
    int previewWidth = 0;
    if (m_preview && m_previewShown) {
        const int width = client.Width();
        const int most = std::max<int>(m_previewSize.cx, width / 2);
        // Never narrower than its tabs: a tab beyond the window could not be
        // reached (the dialog's part scrolls instead).
        const int least = std::min(std::max(kMinPreviewWidth, tabStripWidth(m_preview)), most);
        previewWidth = std::clamp(width - static_cast<int>(m_dialogSize.cx), least, most);
    }
    if (m_viewport.m_hWnd) {
        m_viewport.MoveWindow(0, bodyTop, std::max(0, static_cast<int>(client.Width()) - previewWidth),
                              bodyBottom - bodyTop, TRUE);
        if (m_dialog) m_viewport.Hold(m_dialog, m_dialogSize);
    }
    if (m_preview) {
        m_preview->ShowWindow(m_previewShown ? SW_SHOW : SW_HIDE);
        if (m_previewShown) m_preview->MoveWindow(client.right - previewWidth, bodyTop, previewWidth, bodyBottom - bodyTop, TRUE);
    }
    if (CWnd* line = GetDlgItem(kStatusLine)) {
        const int left = static_cast<int>(std::size(kStripButtons)) * (kButtonWidth + kGap) + 2 * kGap;
        line->MoveWindow(left, kGap, std::max(0, static_cast<int>(client.Width()) - left - kGap), strip - 2 * kGap,
                         TRUE);
    }
    if (m_tip.m_hWnd)
        m_tip.MoveWindow(kGap, bodyBottom + kGap, std::max(0, static_cast<int>(client.Width()) - 2 * kGap),
                         std::max(0, static_cast<int>(client.bottom) - bodyBottom - 2 * kGap), TRUE);
}

void CEditFrame::ShowTip(const std::string& file) {
    // An entry that names no tip (a result of the tree without one) leaves
    // the tip shown as it is.
    if (file.empty()) return;
    m_tipFile = file;
    std::ifstream in(helpTipPath(file), std::ios::binary);
    std::string rtf;
    if (in) {
        std::ostringstream all;
        all << in.rdbuf();
        rtf = all.str();
    }
    const bool isRtf = rtf.rfind("{\\rtf", 0) == 0;
    std::istringstream source(isRtf ? rtf : Format("Kein Hilfetext: %s", file));
    EDITSTREAM stream;
    stream.dwCookie = reinterpret_cast<DWORD_PTR>(&source);
    stream.pfnCallback = &fromString;
    m_tip.StreamIn(isRtf ? SF_RTF : SF_TEXT, stream);
    m_tip.Invalidate();
}

std::array<unsigned char, 16> CEditFrame::CurrentDigest() {
    if (m_dialog) m_info->GetData(m_dialog, m_doc);
    // What the person can change: the position without what a calculation
    // leaves (results, exported values, the report's pictures, the
    // fingerprints, the header's count of the checks that do not hold). A
    // calculation made by looking at the results is no change to ask about;
    // the next look calculates it again.
    const QVDOMHANDLE copy = QVDOM_CreateDoc("");
    const QVDOMHANDLE root = QVDOM_GetRootElement(copy);
    QVDOM_CloneElementTree(QVDOM_GetRootElement(m_doc), root);
    for (const char* derived : {"result", "results", "exports", "rtfFiles"}) QVDOM_DeleteAllElements(root, derived);
    if (const QVDOMHANDLE info = QVDOM_FindFirstChild(root, "info"))
        for (const char* derived : {"input_fingerprint", "output_fingerprint", "errors"}) QVDOM_DeleteAttr(info, derived);
    const auto digest = digestOf(root);
    QVDOM_CloseDoc(copy);
    return digest;
}

bool CEditFrame::HasChanges() { return CurrentDigest() != m_saved; }

std::string CEditFrame::StatusLine() const {
    const CWnd* line = GetDlgItem(kStatusLine);
    return line ? line->GetWindowText() : std::string();
}

void CEditFrame::Tell(const std::string& text, bool print) {
    if (print) Say(text);
    // The line shows the first line of it.
    if (CWnd* line = GetDlgItem(kStatusLine)) {
        line->SetWindowText(text.substr(0, text.find('\n')));
        line->Invalidate();
    }
}

void CEditFrame::InputChanged() {
    // The outcome (calculated, stopped or refused) was that of the input as
    // it stood; once the person changes it, the line no longer says it.
    if (!m_outcomeOnLine) return;
    m_outcomeOnLine = false;
    m_outcome.clear();
    Tell("", false);
}

void CEditFrame::Message(const std::string& text, UINT type) {
    ::MessageBox(m_hWnd, text, fs::path(win::ToNativePath(m_path)).filename().string(), type);
}

bool CEditFrame::TakeInput() {
    if (!m_dialog) return true;
    const std::int64_t taken = m_info->GetData(m_dialog, m_doc);
    return taken != 0 || m_info->lastUnknownCommand == "GetData";
}

bool CEditFrame::Save() {
    if (m_dialog) {
        if (!TakeInput()) {
            Tell(Format("%s: die Eingabe wurde abgelehnt; die Datei bleibt unverändert", m_path));
            return false;
        }
        // A module that does not give the position back would have the file
        // lose what the person typed: nothing is saved, and the line says why.
        if (m_info->lastUnknownCommand == "GetData") {
            Tell(Format("das Modul %s kennt den Befehl GetData nicht; die Datei bleibt unverändert", m_info->DLLName));
            return false;
        }
    }
    return SaveDocument();
}

bool CEditFrame::SaveDocument() {
    if (ReadOnly()) {
        Message(m_readOnlyReason + "; " + Text("die Datei bleibt unverändert"), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // A position saved without a calculation carries the fingerprint that
    // asks for one: 16 zero bytes, where it has none yet.
    if (const QVDOMHANDLE info = QVDOM_FindFirstChild(QVDOM_GetRootElement(m_doc), "info");
        info && QVDOM_GetBinDataLength(info, "input_fingerprint") != 16) {
        const unsigned char zeros[16] = {};
        QVDOM_SetBinData(info, "input_fingerprint", sizeof zeros, zeros);
    }
    if (!QVDOM_SaveDoc(m_doc)) {
        Message(WhyNotSaved(m_path), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    Remember();
    Tell(Format("%s: gespeichert", m_path));
    m_outcomeOnLine = false;
    return true;
}

void CEditFrame::Calculate() {
    if (ReadOnly()) {
        Message(m_readOnlyReason + "; " + Text("die Position wird nicht gerechnet"), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // A field the module refuses (its box has named it) leaves everything as it is.
    if (!TakeInput()) {
        Tell(Format("%s wurde nicht gerechnet: die Eingabe wurde abgelehnt; die Datei bleibt unverändert", m_path));
        m_outcomeOnLine = true;
        return;
    }
    // The report as it is: a calculation that cannot be saved puts it back,
    // so that no report of input the file does not hold is left.
    const ReportSnapshot reportBefore(GetOutputDocumentName(QVDOM_GetCompleteFileName(m_doc)));
    CalcOutcome outcome = CalcOutcome::Failed;
    // The boxes the module shows while it calculates are counted: where it
    // has told the user why it did not calculate, the frame does not ask him
    // to read it a second time.
    std::size_t moduleBoxes = 0;
    {
        // The positions of a project find one another in the current directory.
        const CCurrentDirGuard guard;
        std::error_code ec;
        fs::current_path(fs::path(win::ToNativePath(QVDOM_GetCompleteFileName(m_doc))).parent_path(), ec);
        win::SetMessageBoxSink([&moduleBoxes](const ShownMessageBox& box) {
            PrintMessageBox(box);
            ++moduleBoxes;
        });
        m_calculating = true;
        m_modalOverFrame = 0;
        outcome = OutcomeOfSilentCalcAnswer(m_info->SilentCalc(m_doc));
        m_calculating = false;
        win::SetMessageBoxSink(PrintMessageBox);
    }
    if (!m_hWnd) return;
    // The line says what the module's frame decided.
    const QVDOMHANDLE root = QVDOM_GetRootElement(m_doc);
    const QVDOMHANDLE result = resultOf(root);
    const std::string message = result ? QVDOM_GetString(result, "message") : std::string();
    // Why nothing was calculated: in a box, or on the line after the module's
    // own box or list of what it refuses (said once).
    auto notCalculated = [&](const std::string& text) {
        Tell(text);
        if (moduleBoxes == 0 && m_modalOverFrame == 0) Message(text, MB_OK | MB_ICONEXCLAMATION);
    };
    // The tab the person is on: the dialog is given the calculated position
    // afresh and shown on it again.
    CTabCtrl* const tabs = tabsOf(m_dialog);
    const int tab = tabs ? tabs->GetCurSel() : -1;
    bool calculated = true;
    m_outcome.clear();
    switch (outcome) {
        case CalcOutcome::UpToDate:
        case CalcOutcome::Calculated: {
            // The verdict as calc says it: the line names every check that
            // does not hold, and a box (printed as every box is) lists them,
            // one a line.
            const CalcVerdict verdict = VerdictOf(m_path, outcome, root, false);
            Tell(m_outcome = verdict.Line(), false);
            if (verdict.unsatisfied.empty())
                Say(verdict.Text());
            else
                Message(verdict.Text(), MB_OK | MB_ICONEXCLAMATION);
            break;
        }
        case CalcOutcome::Stopped:
            // The module's own words on why it stopped.
            calculated = false;
            // The module's words of several lines read as one on the line.
            {
                std::string words = message;
                std::replace(words.begin(), words.end(), '\n', ' ');
                notCalculated(Format("%s: abgebrochen", m_path) + (words.empty() ? "" : " - " + words) + "\n" +
                              Text("Die Datei bleibt unverändert."));
            }
            break;
        case CalcOutcome::Refused:
        case CalcOutcome::Failed:
            calculated = false;
            notCalculated(Format("%s wurde nicht gerechnet; die Datei bleibt unverändert", m_path));
            break;
    }
    m_outcomeOnLine = true;
    if (!calculated) return;
    // A calculated position is saved with its results, as the host saves it:
    // the document as the calculation left it (the dialog still holds the
    // results it had before), then handed to the dialog.
    if (!SaveDocument()) {
        reportBefore.Restore();
        return;
    }
    Tell(m_outcome, false);  // the save's line gives way to the outcome again
    m_outcomeOnLine = true;
    if (m_dialog) {
        // A module reads a document only when it is another one than it has;
        // the saved position is opened afresh and handed over, so the dialog
        // takes the results (and a later save keeps them).
        const QVDOMHANDLE fresh = QVDOM_OpenDoc(QVDOM_GetCompleteFileName(m_doc));
        if (fresh) {
            m_info->SetData(m_dialog, fresh);
            QVDOM_CloseDoc(m_doc);
            m_doc = fresh;
        } else {
            m_info->SetData(m_dialog, m_doc);
        }
        if (tabs && tab >= 0 && tabs->GetCurSel() != tab) selectTab(*tabs, tab);
    }
    Remember();
    const std::string report = GetOutputDocumentName(QVDOM_GetCompleteFileName(m_doc));
    if (fs::exists(win::ToNativePath(report))) {
        Say(Format("Ausgabe: %s", report));
        OpenReport(report);
    }
}

void CEditFrame::OpenReport(const std::string& report) {
    // The line says where the report is, under the outcome, at once; the
    // viewer is started without waiting for it.
    ReportOnLine(report, "");
    int format = 0;
    g_RegSettings.GetRegInt("", "formatOutput", format, 0);
    if (format != 0 || !g_RegSettings.Lister.empty()) {
        OpenResultDocument(report);
        return;
    }
    if (m_viewer > 0) return;  // one desktop opener at a time
    const std::string native = win::ToNativePath(report);
    const std::string opener = programOnPath("xdg-open");
    pid_t pid = -1;
    if (!opener.empty()) {
        char* const argv[] = {const_cast<char*>(opener.c_str()), const_cast<char*>(native.c_str()), nullptr};
        if (::posix_spawn(&pid, opener.c_str(), nullptr, nullptr, argv, environ) != 0) pid = -1;
    }
    if (pid <= 0) {
        NoViewer(report);
        return;
    }
    m_viewer = pid;
    m_viewerFile = report;
    m_viewerStarted = std::chrono::steady_clock::now();
    // The frame takes clicks and keys as ever: the opener's answer comes
    // after it, once it has decided, on the line.
    SetTimer(kViewerTimer, kViewerPoll_ms);
}

void CEditFrame::ReportOnLine(const std::string& report, const std::string& failure) {
    const std::string where = Format("Ausgabe: %s", report) + (failure.empty() ? "" : " - " + failure);
    CWnd* line = GetDlgItem(kStatusLine);
    if (!line) return;
    // Under the outcome while the line still shows it; else alone.
    line->SetWindowText(m_outcomeOnLine && !m_outcome.empty() ? m_outcome + "\r\n" + where : where);
    line->Invalidate();
}

void CEditFrame::NoViewer(const std::string& report) {
    Say(Format("Ausgabe %s: kein Programm öffnet sie", report));
    // Told on the line, never in a box: it comes seconds after the click,
    // over whatever the person does by then.
    ReportOnLine(report, Text("kein Programm öffnet sie (weder die Einstellung \"Lister\" noch xdg-open nennt eines)"));
}

void CEditFrame::OnTimer(UINT_PTR id) {
    if (id != kViewerTimer) {
        CWnd::OnTimer(id);
        return;
    }
    if (m_viewer <= 0) {
        KillTimer(kViewerTimer);
        return;
    }
    int status = 0;
    const pid_t done = ::waitpid(m_viewer, &status, WNOHANG);
    if (done == 0) return;  // still at work: the viewer it found runs, or it is still looking
    KillTimer(kViewerTimer);
    m_viewer = 0;
    if (done > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    // xdg-open that finds no program for the file ends with an error (3 or 4)
    // within a few seconds. One that ran longer had found its program, whose
    // error is printed.
    if (std::chrono::steady_clock::now() - m_viewerStarted <= kViewerWait)
        NoViewer(m_viewerFile);
    else
        Say(Format("Ausgabe %s: das Programm, das sie öffnen sollte, endete mit einem Fehler", m_viewerFile));
}

void CEditFrame::TogglePreview() {
    if (!m_preview) return;
    m_previewShown = !m_previewShown;
    Layout();
}

bool CEditFrame::Close() {
    // A field the module refuses keeps the frame open, the field in front.
    if (!TakeInput()) return false;
    if (HasChanges()) {
        const int answer = ::MessageBox(m_hWnd, Text("Änderungen speichern?"),
                                        fs::path(win::ToNativePath(m_path)).filename().string(),
                                        MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL) return false;
        if (answer == IDYES && !Save()) return false;
    }
    DestroyModuleWindows();
    DestroyWindow();
    return true;
}

void CEditFrame::DestroyModuleWindows() {
    // The module made them with new; the host destroys and deletes them.
    for (CWnd** w : {&m_preview, &m_dialog}) {
        if (!*w) continue;
        if ((*w)->m_hWnd) (*w)->DestroyWindow();
        delete *w;
        *w = nullptr;
    }
}

int CEditFrame::Run() {
    m_modalLoop = true;
    RunModalLoop();
    m_modalLoop = false;
    return kDone;
}

BOOL CEditFrame::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
        case kSave: Save(); return TRUE;
        case kCalculate: Calculate(); return TRUE;
        case kPreview: TogglePreview(); return TRUE;
        case kClose: Close(); return TRUE;
        // Enter and Escape in the module's dialog come to the frame: they close nothing.
        case IDOK:
        case IDCANCEL: return TRUE;
        default: return CWnd::OnCommand(wParam, lParam);
    }
}

void CEditFrame::OnClose() { Close(); }

void CEditFrame::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    Layout();
}

BOOL CEditFrame::OnEraseBkgnd(CDC* dc) {
    CRect box;
    dc->GetClipBox(&box);
    dc->FillSolidRect(&box, ::GetSysColor(COLOR_3DFACE));
    return TRUE;
}

void CEditFrame::OnEnable(BOOL enable) {
    CWnd::OnEnable(enable);
    // A modal window of the module's takes the frame's clicks while it is up.
    if (!enable && m_calculating) ++m_modalOverFrame;
}

BOOL CEditFrame::PreTranslateMessage(MSG* msg) {
    if (CWnd::PreTranslateMessage(msg)) return TRUE;
    // Tab and the mnemonics lead through the tool strip as through a dialog.
    if (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST) return ::IsDialogMessage(m_hWnd, msg);
    return FALSE;
}

}  // namespace host
