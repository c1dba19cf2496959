#pragma once
// The rich-edit control: a child window that takes an RTF document (or
// plain text), keeps it, answers its plain text and draws its runs: face,
// size, colour, weight and slant, sub- and superscript, Symbol-font
// characters, paragraph alignment and tab stops, on a background colour of
// its own. Lines break between words when the control is multi-line.
//
// Not built yet (the calculation-document editor grows the control): typing
// and the selection, character and paragraph formats set by messages, undo,
// find, zoom and streaming out; the control shows what it was given and
// nothing changes it but a new stream or text.
#include <string>

#include "richedit/RtfReader.h"
#include "win/CWnd.h"

constexpr UINT EM_SETBKGNDCOLOR = WM_USER + 67;
constexpr UINT EM_STREAMIN = WM_USER + 73;
constexpr const char* MSFTEDIT_CLASS = "RICHEDIT50W";

// Stream formats (EM_STREAMIN's wParam).
constexpr UINT SF_TEXT = 0x0001;
constexpr UINT SF_RTF = 0x0002;
constexpr UINT SFF_SELECTION = 0x8000;  // replaces the selection (all text, as nothing selects)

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
}  // namespace richedit
