// The rich-text cell: markup conversion, the RTF document, and the rich
// control over the cell.
#include "grid/CQVIGridCellRich.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "grid/CGridCtrl.h"
#include "win/commctrl.h"

// Shows a cell's marked-up text through a read-only rich edit control laid over the cell. DrawCell
// makes the control anew at each drawing and calls ShowRichText, which turns the markup into RTF
// words, wraps them in a full document and streams that into the control. The font and colour
// numbers written by ConvertMarkup are positions in the tables that MakeRtfDocument builds, so the
// two must change together. Mouse presses on the control are sent to its parent, in the parent's
// coordinates.
IMPLEMENT_DYNAMIC(CQVIRichEditCtrl, CRichEditCtrl)
IMPLEMENT_DYNCREATE(CQVIGridCellRich, CGridCell)

namespace {

// Replaces every occurrence, going on after each replacement. With
// guardDigit, a digit right after the replacement (which ends in a size
// word) is kept apart from it by the delimiting space: "\super 2" must not
// become "\fs202", a size of 101 points.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to, bool guardDigit = false) {
    for (std::size_t at = text.find(from); at != std::string::npos;) {
        text.replace(at, from.size(), to);
        // The search resumes behind the inserted text. "\super " is replaced by a text that
        // contains it, so searching from the same place would never end.
        std::size_t next = at + to.size();
        if (guardDigit && next < text.size() && std::isdigit(static_cast<unsigned char>(text[next]))) {
            text.insert(next, " ");
            ++next;
        }
        at = text.find(from, next);
    }
}

// The parent's client point of a point of the control.
LPARAM ParentPoint(CWnd& control, CPoint point) {
    CWnd* parent = control.GetParent();
    if (parent) control.MapWindowPoints(parent, &point, 1);
    return MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
}

// Hands out the not yet delivered part of the document, at most what is asked for.
struct Delivery {
    // Only pointed to, so the document must outlive the streaming.
    const std::string* text;
    std::size_t at = 0;
};

// The control calls this repeatedly until it delivers 0 bytes. With a buffer of 4096, a document
// of 5000 bytes goes out as 4096, 904 and 0. Returning 0 means no error.
DWORD CALLBACK Deliver(DWORD_PTR cookie, BYTE* buffer, LONG bytes, LONG* done) {
    auto* d = reinterpret_cast<Delivery*>(cookie);
    const std::size_t rest = d->text->size() - d->at;
    const std::size_t n = std::min(rest, static_cast<std::size_t>(std::max<LONG>(bytes, 0)));
    std::memcpy(buffer, d->text->data() + d->at, n);
    d->at += n;
    *done = static_cast<LONG>(n);
    return 0;
}

std::string Channels(COLORREF colour) {
    return "\\red" + std::to_string(GetRValue(colour)) + "\\green" + std::to_string(GetGValue(colour)) + "\\blue" +
           std::to_string(GetBValue(colour));
}

}  // namespace

void CQVIRichEditCtrl::OnLButtonDown(UINT flags, CPoint point) {
    // The base class is not called, so the press neither places a caret nor selects text in the
    // control.
    if (CWnd* parent = GetParent()) parent->SendMessage(WM_LBUTTONDOWN, flags, ParentPoint(*this, point));
}

void CQVIRichEditCtrl::OnLButtonDblClk(UINT flags, CPoint point) {
    if (CWnd* parent = GetParent()) parent->SendMessage(WM_LBUTTONDBLCLK, flags, ParentPoint(*this, point));
}

CQVIGridCellRich::CQVIGridCellRich() {
    // The rich edit window class must be registered before DrawCell can create the control.
    AfxInitRichEdit();
    m_editor = nullptr;
    m_windowCreated = 0;
}

CQVIGridCellRich::~CQVIGridCellRich() {
    if (m_editor) {
        m_editor->DestroyWindow();  // an editor deletes itself when its window goes
        m_editor = nullptr;
    }
    if (m_rich.m_hWnd) m_rich.DestroyWindow();
}

std::string CQVIGridCellRich::ConvertMarkup(const std::string& text) {
    // The order matters, as later steps work on the output of earlier ones. "x\super 2\super0 y"
    // first becomes "x\super \fs20 2\super0 y"; then "\super0" turns into "\nosupersub", which
    // gains "\fs0", and "\fs0 " ends as "\fs16 ". The result is "x\super \fs20 2\nosupersub\fs16
    // y".
    static const char* const kSteps[25][2] = {
        {"\\super ", "\\super \\fs20"}, {"\\sub ", "\\sub \\fs20"},     {"\\sub0", "\\nosupersub"},
        {"\\super0", "\\nosupersub"},   {"\\nosupersub", "\\nosupersub\\fs0"},
        {"\\default ", "\\f0 "},        {"\\default0", "\\f0"},          {"\\defaultfont ", "\\f0 "},
        {"\\defaultfont0", "\\f0"},     {"\\arial ", "\\f1 "},           {"\\arial0", "\\f0"},
        {"\\symbol ", "\\f2 "},         {"\\symbol0", "\\f0"},           {"\\times ", "\\f3 "},
        {"\\times0", "\\f0"},           {"\\greek ", "\\f2 "},           {"\\greek0", "\\f0"},
        {"\\fs0 ", "\\fs16 "},          {"\\defaultsize ", "\\fs16 "},   {"\\cfdefault", "\\cf1"},
        {"\\cfblack", "\\cf3"},         {"\\cfwhite", "\\cf4"},          {"\\cfred", "\\cf5"},
        {"\\cfgreen", "\\cf6"},         {"\\cfblue", "\\cf7"},
    };
    std::string converted = text;
    // Steps 0, 1 and 4 are the ones whose replacement ends in the digits of a size word.
    for (std::size_t i = 0; i < 25; ++i) ReplaceAll(converted, kSteps[i][0], kSteps[i][1], i == 0 || i == 1 || i == 4);
    return converted;
}

std::string CQVIGridCellRich::MakeRtfDocument(const std::string& converted) const {
    std::string face;
    if (CGridCtrl* grid = GetGrid())
        if (CFont* font = grid->GetFont()) {
            LOGFONT lf{};
            if (font->GetLogFont(&lf)) face = lf.lfFaceName;
        }
    if (face.empty()) face = "Tahoma";
    const COLORREF text = m_textColour == CLR_DEFAULT ? RGB(0, 0, 0) : m_textColour;
    // A value with its high byte set, such as CLR_DEFAULT, is no plain RGB colour and gives white.
    const COLORREF back = (m_backColour & 0xFF000000) ? RGB(255, 255, 255) : m_backColour;
    const UINT format = GetFormat();
    // Right alignment wins if both flags are set; with neither, the text goes left.
    const char* alignment = (format & DT_RIGHT) ? "\\qr" : (format & DT_CENTER) ? "\\qc" : "\\ql";
    std::string rtf =
        "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\froman\\fcharset0\\fprq2{\\*\\panose 02020603050405020304}";
    rtf += face;
    rtf +=
        ";}{\\f1\\fswiss\\fcharset0\\fprq2{\\*\\panose 020b0604020202020204}Arial;}{\\f2\\froman\\fcharset2\\fprq2{\\*"
        "\\panose 05050102010706020507}Symbol;}{\\f3\\fswiss\\fcharset0\\fprq2{\\*\\panose 020b0604020202020204}Times "
        "New Roman;}}{\\colortbl;";
    // The table opens with an empty entry 0, so the text colour is 1 and the background 2. Black,
    // white, red, green and blue follow as 3 to 7, the numbers ConvertMarkup uses for the \cf
    // words.
    rtf += Channels(text);
    rtf += ";" + Channels(back);
    rtf +=
        ";\\red0\\green0\\blue0;\\red255\\green255\\blue255;\\red255\\green0\\blue0;\\red0\\green255\\blue0;\\red0"
        "\\green0\\blue255;}\\deflang1033\\pard\\tx360\\tx720\\tx1080\\tx1440\\tx1800\\tx2160\\tx2520\\tx2880\\tx3240"
        "\\tx3600\\tx3960\\tx4320\\tx4680\\tx5040\\tx5400\\tx5760\\tx6120\\tx6480\\plain\\f0\\fs16\\cf1\\cb2";
    rtf += alignment;
    // The space ends the alignment word; without it a text "12" would be read as part of it, as in
    // "\ql12".
    rtf += " ";
    rtf += converted;
    rtf += "\\par }";
    return rtf;
}

void CQVIGridCellRich::ShowRichText(const std::string& text) {
    // Converted into a temporary: the cell keeps its markup, so drawing it
    // again does not grow the size words.
    const std::string document = MakeRtfDocument(ConvertMarkup(text));
    if (!m_rich.m_hWnd) return;
    // SFF_SELECTION replaces only the selection, so the old content is emptied first.
    m_rich.SetWindowText("");
    Delivery delivery{&document};
    EDITSTREAM stream;
    stream.dwCookie = reinterpret_cast<DWORD_PTR>(&delivery);
    stream.pfnCallback = &Deliver;
    m_rich.StreamIn(SF_RTF | SFF_SELECTION, stream);
    // Same rule as in MakeRtfDocument, so that the area around the text matches the background
    // behind it.
    const COLORREF back = (m_backColour & 0xFF000000) ? RGB(255, 255, 255) : m_backColour;
    m_rich.SetBackgroundColor(FALSE, back);
}

BOOL CQVIGridCellRich::DrawCell(CDC* dc, int row, int column, CRect rect, BOOL erase) {
    const BOOL drawn = CGridCell::DrawCell(dc, row, column, rect, erase);
    rect.left += 2;
    rect.top += 2;
    m_editing = TRUE;  // no in-place editor opens on this cell
    // The old window has to go first, because m_rich can hold only one; making it again also
    // places it at the cell's present position.
    if (m_rich.m_hWnd) m_rich.DestroyWindow();
    CGridCtrl* grid = GetGrid();
    if (!grid || !grid->m_hWnd || !m_rich.Create(WS_CHILD | WS_VISIBLE | ES_RIGHT, rect, grid, 0xFFFF)) {
        m_windowCreated = 0;
        return FALSE;
    }
    m_windowCreated = 1;
    m_rich.SetFont(grid->GetFont());
    m_rich.SetReadOnly(TRUE);
    ShowRichText(GetText());
    m_rich.UpdateWindow();
    m_rich.Invalidate(TRUE);
    return drawn;
}
