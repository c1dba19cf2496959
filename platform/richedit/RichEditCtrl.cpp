// The rich-edit control's window procedure: stream-in, plain text, the
// background colour, the font for plain text, and the drawing of the runs.
#include <algorithm>
#include <cstring>
#include <map>

#include "draw/CDC.h"
#include "richedit/CRichEditCtrl.h"
#include "win/commctrl.h"

using namespace richedit;

namespace {

struct ControlState {
    Document document = PlainDocument("");
    std::string rtf;
    bool systemBackground = true;
    COLORREF background = 0;
    LOGFONT font{};  // the font of plain text (WM_SETFONT); none: "Tahoma" at 8 points
    HFONT fontHandle = nullptr;
};

std::map<HWND, ControlState>& States() {
    static std::map<HWND, ControlState> states;
    return states;
}

ControlState* Find(HWND h) {
    const auto it = States().find(h);
    return it == States().end() ? nullptr : &it->second;
}

ControlState& StateOf(HWND h) { return States()[h]; }

COLORREF Background(const ControlState& s) { return s.systemBackground ? ::GetSysColor(COLOR_WINDOW) : s.background; }

// Twips to pixels at 96 pixels per inch.
int TwipsToPixels(int twips) { return twips * 96 / 1440; }

// One measured piece of a line: a word with its spaces, a tab or a break.
struct Piece {
    std::string text;
    const CharFormat* format = nullptr;
    int width = 0;
    int ascent = 0;
    int descent = 0;
    int shift = 0;  // baseline offset, down positive
    bool tab = false;
    bool lineBreak = false;
};

class Painter {
public:
    Painter(CDC& dc, const ControlState& state, DWORD style) : m_dc(dc), m_state(state), m_style(style) {}

    void Paint(const CRect& client) {
        m_dc.FillSolidRect(&client, Background(m_state));
        m_dc.SetBkMode(TRANSPARENT);
        m_dc.SetTextAlign(TA_LEFT | TA_BASELINE);
        const CRect area(client.left + 1, client.top + 1, client.right - 1, client.bottom);
        int y = area.top;
        const Document& doc = m_state.document;
        for (const Paragraph& p : doc.paragraphs) {
            if (y >= area.bottom) break;
            y = PaintParagraph(p, area, y);
        }
    }

private:
    // Face and size of a format: the run's font table entry, else the control's font.
    void MakeFont(const CharFormat& f, CFont& font) const {
        const Document& doc = m_state.document;
        LOGFONT lf = m_state.font;
        if (const FontEntry* entry = doc.Font(f.font)) {
            std::memset(lf.lfFaceName, 0, sizeof lf.lfFaceName);
            std::strncpy(lf.lfFaceName, entry->face.c_str(), sizeof lf.lfFaceName - 1);
            lf.lfCharSet = static_cast<BYTE>(entry->charset);
        }
        if (!lf.lfFaceName[0]) std::strncpy(lf.lfFaceName, "Tahoma", sizeof lf.lfFaceName - 1);
        if (!m_plain || lf.lfHeight == 0) lf.lfHeight = -((f.halfPoints * m_dc.GetDeviceCaps(LOGPIXELSY) + 72) / 144);
        if (!m_plain) {
            lf.lfWeight = f.bold ? FW_BOLD : FW_NORMAL;
            lf.lfItalic = f.italic ? 1 : 0;
            lf.lfUnderline = f.underline ? 1 : 0;
            lf.lfStrikeOut = f.strike ? 1 : 0;
        }
        font.CreateFontIndirect(&lf);
    }

    void Measure(Piece& piece) {
        CFont font;
        MakeFont(*piece.format, font);
        CFont* old = m_dc.SelectObject(&font);
        TEXTMETRIC tm;
        m_dc.GetTextMetrics(&tm);
        piece.ascent = tm.tmAscent;
        piece.descent = tm.tmDescent;
        if (piece.format->script == Script::Super) piece.shift = -tm.tmAscent / 3;
        if (piece.format->script == Script::Sub) piece.shift = tm.tmAscent / 4;
        if (!piece.tab && !piece.lineBreak) piece.width = m_dc.GetTextExtent(piece.text).cx;
        m_dc.SelectObject(old);
    }

    // Words with their trailing spaces, tabs and line breaks, each measured.
    std::vector<Piece> Pieces(const Paragraph& p) {
        std::vector<Piece> pieces;
        for (const Run& run : p.runs) {
            std::string word;
            auto flush = [&] {
                if (word.empty()) return;
                Piece piece;
                piece.text = std::move(word);
                piece.format = &run.format;
                Measure(piece);
                pieces.push_back(std::move(piece));
                word.clear();
            };
            for (std::size_t i = 0; i < run.text.size(); ++i) {
                const char c = run.text[i];
                if (c == '\t' || c == '\v') {
                    flush();
                    Piece piece;
                    piece.format = &run.format;
                    piece.tab = c == '\t';
                    piece.lineBreak = c == '\v';
                    Measure(piece);
                    pieces.push_back(std::move(piece));
                    continue;
                }
                word += c;
                if (c == ' ' && (i + 1 == run.text.size() || run.text[i + 1] != ' ')) flush();
            }
            flush();
        }
        return pieces;
    }

    int NextTab(const Paragraph& p, int x) const {
        for (int stop : p.tabStops)
            if (TwipsToPixels(stop) > x) return TwipsToPixels(stop);
        const int step = std::max(1, TwipsToPixels(m_state.document.defaultTab));
        return (x / step + 1) * step;
    }

    int PaintParagraph(const Paragraph& p, const CRect& area, int y) {
        std::vector<Piece> pieces = Pieces(p);
        const bool wrap = (m_style & ES_MULTILINE) != 0;
        const int width = area.Width() - TwipsToPixels(p.leftIndent + p.rightIndent);
        // lines: [first, last) of the pieces
        std::size_t first = 0;
        do {
            std::size_t last = first;
            int x = TwipsToPixels(p.firstIndent * (first == 0));
            int ascent = 0, descent = 0;
            while (last < pieces.size()) {
                Piece& piece = pieces[last];
                if (piece.lineBreak) {
                    ascent = std::max(ascent, piece.ascent);
                    descent = std::max(descent, piece.descent);
                    ++last;
                    break;
                }
                const int w = piece.tab ? NextTab(p, x) - x : piece.width;
                if (wrap && last > first && x + w > width) break;
                if (piece.tab) piece.width = w;
                x += w;
                ascent = std::max(ascent, piece.ascent - piece.shift);
                descent = std::max(descent, piece.descent + piece.shift);
                ++last;
            }
            if (last == first && pieces.empty()) {
                // an empty paragraph is one line of its mark's size
                CharFormat f;
                Piece mark;
                mark.format = &f;
                Measure(mark);
                ascent = mark.ascent;
                descent = mark.descent;
            }
            int lineWidth = 0;
            for (std::size_t i = first; i < last; ++i) lineWidth += pieces[i].width;
            // trailing spaces do not count for the alignment
            if (last > first) {
                const std::string& t = pieces[last - 1].text;
                const std::size_t end = t.find_last_not_of(' ');
                if (!pieces[last - 1].tab && end != t.size() - 1 && !t.empty()) {
                    CFont font;
                    MakeFont(*pieces[last - 1].format, font);
                    CFont* old = m_dc.SelectObject(&font);
                    lineWidth -= pieces[last - 1].width -
                                 (end == std::string::npos ? 0 : m_dc.GetTextExtent(t.substr(0, end + 1)).cx);
                    m_dc.SelectObject(old);
                }
            }
            int left = area.left + TwipsToPixels(p.leftIndent) + TwipsToPixels(p.firstIndent * (first == 0));
            if (p.alignment == kAlignCenter) left = area.left + (area.Width() - lineWidth) / 2;
            if (p.alignment == kAlignRight) left = area.right - TwipsToPixels(p.rightIndent) - lineWidth;
            const int baseline = y + ascent;
            int xAt = left;
            for (std::size_t i = first; i < last; ++i) {
                const Piece& piece = pieces[i];
                if (!piece.tab && !piece.lineBreak) DrawPiece(piece, xAt, baseline);
                xAt += piece.width;
            }
            y += ascent + descent;
            first = last;
        } while (first < pieces.size() && y < area.bottom);
        return y;
    }

    void DrawPiece(const Piece& piece, int x, int baseline) {
        const Document& doc = m_state.document;
        const CharFormat& f = *piece.format;
        if (f.highlight > 0) {
            const CRect box(x, baseline + piece.shift - piece.ascent, x + piece.width,
                            baseline + piece.shift + piece.descent);
            m_dc.FillSolidRect(&box, doc.Colour(f.highlight, Background(m_state)));
        }
        CFont font;
        MakeFont(f, font);
        CFont* old = m_dc.SelectObject(&font);
        m_dc.SetTextColor(doc.Colour(f.colour, ::GetSysColor(COLOR_WINDOWTEXT)));
        std::string text = piece.text;
        while (!text.empty() && text.back() == ' ') text.pop_back();
        if (!text.empty()) m_dc.TextOut(x, baseline + piece.shift, text);
        m_dc.SelectObject(old);
    }

public:
    bool m_plain = false;  // plain text: the control's font as it is

private:
    CDC& m_dc;
    const ControlState& m_state;
    DWORD m_style;
};

void SetDocument(HWND h, Document document, std::string rtf) {
    ControlState& s = StateOf(h);
    s.document = std::move(document);
    s.rtf = std::move(rtf);
    const std::string text = s.document.PlainText();
    ::DefWindowProc(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    ::InvalidateRect(h, nullptr, TRUE);
}

// Inserts a document at the start of the kept one (where the caret stays).
Document Inserted(Document streamed, const Document& kept) {
    if (kept.IsEmpty()) return streamed;
    Document joined = std::move(streamed);
    Paragraph& seam = joined.paragraphs.back();
    const Paragraph& firstKept = kept.paragraphs.front();
    seam.runs.insert(seam.runs.end(), firstKept.runs.begin(), firstKept.runs.end());
    joined.paragraphs.insert(joined.paragraphs.end(), kept.paragraphs.begin() + 1, kept.paragraphs.end());
    return joined;
}

LRESULT StreamIn(HWND h, WPARAM format, EDITSTREAM* stream) {
    if (!stream || !stream->pfnCallback) return 0;
    std::string text;
    std::vector<BYTE> buffer(4096);
    for (;;) {
        LONG done = 0;
        const DWORD error = stream->pfnCallback(stream->dwCookie, buffer.data(), static_cast<LONG>(buffer.size()), &done);
        if (error != 0) {
            stream->dwError = error;
            break;
        }
        if (done <= 0) break;
        text.append(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(std::min<LONG>(done, 4096)));
    }
    Document doc;
    std::string rtf;
    if (format & SF_RTF) {
        ReadRtf(text, doc);
        rtf = text;
    } else {
        doc = PlainDocument(text);
    }
    if (format & SFF_SELECTION) doc = Inserted(std::move(doc), StateOf(h).document);
    SetDocument(h, std::move(doc), (format & SFF_SELECTION) && !StateOf(h).document.IsEmpty() ? "" : rtf);
    return static_cast<LRESULT>(text.size());
}

LRESULT RichEditProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: States()[h] = ControlState{}; return ::DefWindowProc(h, message, wParam, lParam);
        case WM_NCDESTROY: States().erase(h); return ::DefWindowProc(h, message, wParam, lParam);
        case WM_SETTEXT: {
            const char* text = reinterpret_cast<const char*>(lParam);
            const std::string_view t = text ? text : "";
            Document doc;
            if (t.substr(0, 5) == "{\\rtf") {
                ReadRtf(t, doc);
                SetDocument(h, std::move(doc), std::string(t));
            } else {
                SetDocument(h, PlainDocument(t), "");
            }
            return TRUE;
        }
        case EM_STREAMIN: return StreamIn(h, wParam, reinterpret_cast<EDITSTREAM*>(lParam));
        case EM_SETBKGNDCOLOR: {
            ControlState& s = StateOf(h);
            const COLORREF before = Background(s);
            s.systemBackground = wParam != 0;
            s.background = static_cast<COLORREF>(lParam);
            ::InvalidateRect(h, nullptr, TRUE);
            return static_cast<LRESULT>(before);
        }
        case EM_SETREADONLY: {
            const auto style = ::GetWindowLongPtr(h, GWL_STYLE);
            ::SetWindowLongPtr(h, GWL_STYLE, wParam ? (style | ES_READONLY) : (style & ~static_cast<std::int64_t>(ES_READONLY)));
            return TRUE;
        }
        case WM_SETFONT: {
            ControlState& s = StateOf(h);
            LOGFONT lf{};
            if (::GetObject(reinterpret_cast<HGDIOBJ>(wParam), sizeof lf, &lf) == sizeof lf) {
                s.font = lf;
                s.fontHandle = reinterpret_cast<HFONT>(wParam);
            }
            if (lParam) ::InvalidateRect(h, nullptr, TRUE);
            return 0;
        }
        case WM_GETFONT: return reinterpret_cast<LRESULT>(StateOf(h).fontHandle);
        case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_WANTARROWS;
        case WM_ERASEBKGND: return 1;  // the paint fills the background
        case WM_PAINT: {
            PAINTSTRUCT ps;
            const HDC hdc = ::BeginPaint(h, &ps);
            if (CDC* dc = CDC::FromHandle(hdc)) {
                CRect client;
                ::GetClientRect(h, &client);
                const ControlState& s = StateOf(h);
                Painter painter(*dc, s, static_cast<DWORD>(::GetWindowLongPtr(h, GWL_STYLE)));
                painter.m_plain = s.rtf.empty() && s.font.lfHeight != 0;
                painter.Paint(client);
            }
            ::EndPaint(h, &ps);
            return 0;
        }
        default: return ::DefWindowProc(h, message, wParam, lParam);
    }
}

}  // namespace

BOOL AfxInitRichEdit() {
    WNDCLASS wc;
    if (::GetClassInfo(nullptr, MSFTEDIT_CLASS, &wc)) return TRUE;
    wc = WNDCLASS{};
    wc.style = CS_DBLCLKS | CS_GLOBALCLASS;
    wc.lpfnWndProc = &RichEditProc;
    wc.hCursor = ::LoadCursor(nullptr, IDC_IBEAM);
    wc.lpszClassName = MSFTEDIT_CLASS;
    return ::RegisterClass(&wc);
}

IMPLEMENT_DYNAMIC(CRichEditCtrl, CWnd)

BOOL CRichEditCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    if (!AfxInitRichEdit()) return FALSE;
    return CWnd::Create(MSFTEDIT_CLASS, nullptr, style, rect, parent, id);
}

long CRichEditCtrl::StreamIn(int format, EDITSTREAM& stream) {
    return static_cast<long>(SendMessage(EM_STREAMIN, static_cast<WPARAM>(format), reinterpret_cast<LPARAM>(&stream)));
}

COLORREF CRichEditCtrl::SetBackgroundColor(BOOL systemColour, COLORREF colour) {
    return static_cast<COLORREF>(SendMessage(EM_SETBKGNDCOLOR, static_cast<WPARAM>(systemColour), static_cast<LPARAM>(colour)));
}

BOOL CRichEditCtrl::SetReadOnly(BOOL readOnly) {
    return static_cast<BOOL>(SendMessage(EM_SETREADONLY, static_cast<WPARAM>(readOnly), 0));
}

long CRichEditCtrl::GetTextLength() const {
    return static_cast<long>(::SendMessage(m_hWnd, WM_GETTEXTLENGTH, 0, 0));
}

namespace richedit {

const Document* DocumentOf(HWND control) {
    const ControlState* s = Find(control);
    return s ? &s->document : nullptr;
}

const std::string* RtfOf(HWND control) {
    const ControlState* s = Find(control);
    return s ? &s->rtf : nullptr;
}

COLORREF BackgroundOf(HWND control) {
    const ControlState* s = Find(control);
    return s ? Background(*s) : ::GetSysColor(COLOR_WINDOW);
}

}  // namespace richedit
