#pragma once
// The rich-edit control: a child window holding a document of paragraphs
// and character runs, tables and pictures, that the user types into and
// selects in, and that is read and changed by messages: RTF and plain text
// streamed in and out (the whole or the selection), the selection replaced,
// character and paragraph formats read and set with masks (a member whose
// value differs across the selection has its mask bit cleared), undo and
// redo, cut, copy and paste through the clipboard, the text limit, the line
// width of a target device, the event mask with selection-change notices,
// the formatting rectangle, the zoom, an object callback that decides what
// pasted data it takes, and a text object model. Positions count characters;
// a paragraph mark is one, and the final one is always there.
//
// It draws its runs (face, size, colour, weight and slant, sub- and
// superscript, Symbol-font characters, paragraph alignment, indents,
// numbering and tab stops, table cells, pictures as framed boxes), the
// selection and the caret, at its zoom, on a background colour of its own.
#include <string>

#include "richedit/RichEditOle.h"
#include "richedit/RtfReader.h"
#include "richedit/richedit.h"
#include "win/CWnd.h"

constexpr UINT EM_SETBKGNDCOLOR = WM_USER + 67;
constexpr UINT EM_STREAMIN = WM_USER + 73;
constexpr const char* MSFTEDIT_CLASS = "RICHEDIT50W";

// Stream formats (EM_STREAMIN's wParam).
constexpr UINT SF_TEXT = 0x0001;
constexpr UINT SF_RTF = 0x0002;
constexpr UINT SFF_SELECTION = 0x8000;  // in: replaces the selection; out: only the selection

// The callback hands out up to `bytes` bytes into the buffer and reports how
// many through `done` (0: the end); a result other than 0 is an error.
using EDITSTREAMCALLBACK = DWORD(CALLBACK*)(DWORD_PTR cookie, BYTE* buffer, LONG bytes, LONG* done);
struct EDITSTREAM {
    DWORD_PTR dwCookie = 0;
    DWORD dwError = 0;
    EDITSTREAMCALLBACK pfnCallback = nullptr;
};

// Registers the control's window class (MSFTEDIT_CLASS), as loading the
// rich-edit library does; TRUE when it is there afterwards.
RICHEDIT_API BOOL AfxInitRichEdit();

class RICHEDIT_API CRichEditCtrl : public CWnd {
    DECLARE_DYNAMIC(CRichEditCtrl)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // EM_STREAMIN: the number of bytes read; the text is kept as read so far
    // when the callback fails (its code lands in dwError).
    long StreamIn(int format, EDITSTREAM& stream);
    // EM_STREAMOUT: the number of bytes written; stops when the callback fails.
    long StreamOut(int format, EDITSTREAM& stream);
    void GetSel(CHARRANGE& range) const;
    void GetSel(long& start, long& end) const;
    void SetSel(CHARRANGE& range);
    void SetSel(long start, long end);  // (0, -1): everything
    void ReplaceSel(const char* text, BOOL canUndo = FALSE);
    std::string GetSelText() const;
    DWORD GetSelectionCharFormat(CHARFORMAT2& format) const;
    DWORD GetDefaultCharFormat(CHARFORMAT2& format) const;
    BOOL SetSelectionCharFormat(CHARFORMAT2& format);
    BOOL SetDefaultCharFormat(CHARFORMAT2& format);
    DWORD GetParaFormat(PARAFORMAT2& format) const;
    BOOL SetParaFormat(PARAFORMAT2& format);
    BOOL CanUndo() const;
    BOOL Undo();
    BOOL CanRedo() const;
    BOOL Redo();
    void EmptyUndoBuffer();
    void Cut();
    void Copy();
    void Paste();
    void Clear();
    void LimitText(long chars = 0);  // 0: the largest limit
    long GetLimitText() const;
    BOOL SetTargetDevice(HDC dc, long lineWidth_twips);
    DWORD SetEventMask(DWORD mask);
    DWORD GetEventMask() const;
    void GetRect(RECT* rect) const;
    void SetRect(const RECT* rect);
    BOOL SetOLECallback(IRichEditOleCallback* callback);
    // The control's object interface with a reference (Release it); null when none.
    IRichEditOle* GetIRichEditOle() const;
    // EM_SETBKGNDCOLOR: the system's window colour when systemColour is set;
    // returns the colour before.
    COLORREF SetBackgroundColor(BOOL systemColour, COLORREF colour);
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    long GetTextLength() const;
};

namespace richedit {
// What a rich-edit window holds (the viewer and the tests read it); null
// for a window that is no rich-edit control.
RICHEDIT_API const Document* DocumentOf(HWND control);
// The RTF text last streamed in (empty after plain text).
RICHEDIT_API const std::string* RtfOf(HWND control);
// The background colour the control paints.
RICHEDIT_API COLORREF BackgroundOf(HWND control);
// The zoom the control draws at (1 without zoom).
RICHEDIT_API double ZoomOf(HWND control);
// The line width lines wrap at, in twips (0: the window's width, -1: none).
RICHEDIT_API long LineWidthOf(HWND control);
}  // namespace richedit
