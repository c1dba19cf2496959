/*
 * Shows a document in a rich edit control that fills the window, and keeps its own copy of the
 * content, so loading, saving and reading the plain text also work without the control. Setting
 * the text or loading a file fills m_isPlain, m_plain and m_rtf together, and ShowDocument then
 * streams the matching string into the control. For RTF m_plain is empty; for plain text m_rtf
 * holds a generated version, which is used when saving as RTF. A document loaded before the
 * control exists appears once OnCreate has made it.
 */
#include "ui/CRichTextViewer.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "calcdoc/RtfPlainText.h"
#include "richedit/RtfReader.h"
#include "winsys/paths.h"

IMPLEMENT_DYNAMIC(CRichTextViewer, CWnd)

namespace {

// What the stream-in reads: the kept bytes, handed out in the pieces the control asks for.
struct Source {
    const std::string* bytes;
    std::size_t at = 0;
};

DWORD CALLBACK HandOut(DWORD_PTR cookie, BYTE* buffer, LONG bytes, LONG* done) {
    auto* source = reinterpret_cast<Source*>(cookie);
    const std::size_t left = source->bytes->size() - source->at;
    // A negative request counts as 0; cast directly it would turn into a huge size. With 10000
    // bytes and requests of 4096, the calls deliver 4096, 4096, 1808 and then 0, which ends the
    // stream.
    const std::size_t n = std::min(left, static_cast<std::size_t>(std::max<LONG>(bytes, 0)));
    std::copy_n(source->bytes->data() + source->at, n, buffer);
    source->at += n;
    *done = static_cast<LONG>(n);
    // Zero means no error; the end of the data is told through the count alone.
    return 0;
}

// A plain text as an RTF document: one paragraph per line.
std::string PlainToRtf(const std::string& text) {
    std::string rtf = "{\\rtf1\\ansi ";
    std::size_t start = 0;
    for (;;) {
        // Each round takes one line. "a\r\nb" finds its break at 1, goes on at 3 and gives
        // "{\rtf1\ansi a\par b}".
        const std::size_t end = text.find_first_of("\r\n", start);
        rtf += RtfEscapeText(std::string_view(text).substr(start, end == std::string::npos ? std::string::npos : end - start), false);
        if (end == std::string::npos) break;
        rtf += "\\par ";
        // The pair "\r\n" is one break; stepping over a single character would add an empty
        // paragraph.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return rtf + "}";
}

// Searching backwards from position 0 tests the start of the text only.
bool IsRtf(const std::string& text) { return text.rfind("{\\rtf", 0) == 0; }

}  // namespace

BOOL CRichTextViewer::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(nullptr, "", style | WS_CHILD | WS_CLIPCHILDREN, rect, parent, id);
}

int CRichTextViewer::OnCreate(LPCREATESTRUCT createStruct) {
    if (CWnd::OnCreate(createStruct) == -1) return -1;
    CRect client;
    GetClientRect(&client);
    // The report scrolls: a vertical scroll bar, the wheel and the keys move it.
    if (!m_rich.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE, client, this, kInnerId))
        return -1;
    // Catches up on a colour that was set before the control existed.
    if (m_ownBackColour) m_rich.SetBackgroundColor(FALSE, m_backColour);
    ShowDocument();
    return 0;
}

void CRichTextViewer::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    // A size message can arrive before the inner control has been created.
    if (m_rich.m_hWnd) m_rich.MoveWindow(0, 0, cx, cy);
}

BOOL CRichTextViewer::OnEraseBkgnd(CDC*) { return TRUE; }  // the control covers the client area

LRESULT CRichTextViewer::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The text property is the control's text (the box's own name is set before the control exists).
    if (m_rich.m_hWnd) {
        switch (message) {
            case WM_SETTEXT: {
                // A null pointer counts as an empty text.
                const std::string text = lParam ? reinterpret_cast<const char*>(lParam) : "";
                m_isPlain = !IsRtf(text);
                m_plain = m_isPlain ? text : std::string();
                m_rtf = m_isPlain ? PlainToRtf(text) : text;
                ShowDocument();
                // The message ends here, so the window's own caption keeps its value.
                return TRUE;
            }
            case WM_GETTEXT:
            case WM_GETTEXTLENGTH: return ::SendMessage(m_rich.m_hWnd, message, wParam, lParam);
            default: break;
        }
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CRichTextViewer::ShowDocument() {
    if (!m_rich.m_hWnd) return;
    // A local object is enough, because the control makes all its callbacks before StreamIn
    // returns.
    Source source{m_isPlain ? &m_plain : &m_rtf};
    EDITSTREAM stream;
    stream.dwCookie = reinterpret_cast<DWORD_PTR>(&source);
    stream.pfnCallback = &HandOut;
    m_rich.StreamIn(m_isPlain ? SF_TEXT : SF_RTF, stream);
}

BOOL CRichTextViewer::LoadFile(const std::string& path, short fileType) {
    std::ifstream in(win::ToNativePath(path), std::ios::binary);
    if (!in) return FALSE;
    std::ostringstream os;
    os << in.rdbuf();
    // An empty file is no failure: it sets a fail state on os, not on the input, and loads as an
    // empty document.
    if (in.bad()) return FALSE;
    // The caller's type decides, not the content as with WM_SETTEXT.
    m_isPlain = fileType == kFileTypeText;
    m_plain = m_isPlain ? os.str() : std::string();
    m_rtf = m_isPlain ? PlainToRtf(m_plain) : os.str();
    ShowDocument();
    return TRUE;
}

BOOL CRichTextViewer::SaveFile(const std::string& path, short fileType) const {
    std::ofstream out(win::ToNativePath(path), std::ios::binary | std::ios::trunc);
    if (!out) return FALSE;
    // Every type other than RTF is written as plain text.
    const std::string content = fileType == kFileTypeRtf ? m_rtf : GetPlainText();
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Closing first writes out what is still buffered, so the check below also sees an error at
    // that point.
    out.close();
    return out.good() ? TRUE : FALSE;
}

void CRichTextViewer::SetLongProperty(int dispatchId, long value) { m_properties[dispatchId] = value; }

long CRichTextViewer::GetLongProperty(int dispatchId) const {
    const auto it = m_properties.find(dispatchId);
    return it == m_properties.end() ? 0 : it->second;
}

void CRichTextViewer::SetBackColor(COLORREF colour) {
    // A flag of its own is needed because 0 is a valid colour, black, and cannot stand for "none
    // set".
    m_ownBackColour = true;
    m_backColour = colour;
    if (m_rich.m_hWnd) m_rich.SetBackgroundColor(FALSE, colour);
}

void CRichTextViewer::Refresh() {
    if (m_hWnd) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

std::string CRichTextViewer::GetPlainText() const {
    if (m_isPlain) return richedit::PlainDocument(m_plain).PlainText();
    richedit::Document document;
    // Works from the kept RTF, so no control is needed.
    richedit::ReadRtf(m_rtf, document);
    return document.PlainText();
}

void LoadRichTextFile(CRichTextViewer* viewer, const std::string& path) {
    if (!viewer) return;
    viewer->LoadFile(path, CRichTextViewer::kFileTypeRtf);
    viewer->Refresh();
    viewer->SetLongProperty(CRichTextViewer::kDispSelLength, 0);
    viewer->SetLongProperty(CRichTextViewer::kDispSelStart, 0);
}

void SaveRichTextFile(CRichTextViewer* viewer, const std::string& path) {
    if (viewer) viewer->SaveFile(path, CRichTextViewer::kFileTypeRtf);
}
