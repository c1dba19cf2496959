#pragma once
// The edit control: one line or several, real editing (characters, Backspace
// and Delete, the caret keys with Shift and Ctrl, selection by mouse and
// keys, undo, the clipboard), a text limit, read-only, numbers only, upper
// or lower case, password; EN_CHANGE, EN_UPDATE, EN_SETFOCUS, EN_KILLFOCUS and
// EN_MAXTEXT to the parent. Positions are byte offsets into the UTF-8 text,
// always at a character's start. A multi-line edit shows a tab character as
// the room up to the next tab stop (every 32 dialog template units unless set).
#include <string>

#include "win/CWnd.h"

class WIN_API CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void GetSel(int& start, int& end) const;
    DWORD GetSel() const;
    // start -1: nothing selected; end -1: to the end of the text.
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void SetSel(DWORD selection, BOOL noScroll = FALSE) {
        SetSel(static_cast<short>(LOWORD(selection)), static_cast<short>(HIWORD(selection)), noScroll);
    }
    void ReplaceSel(const char* text, BOOL canUndo = FALSE);
    void LimitText(int count = 0);
    void SetLimitText(UINT count) { LimitText(static_cast<int>(count)); }
    UINT GetLimitText() const;
    BOOL GetModify() const;
    void SetModify(BOOL modified = TRUE);
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    BOOL Undo();
    BOOL CanUndo() const;
    void EmptyUndoBuffer();
    void Copy() { SendMessage(WM_COPY); }
    void Cut() { SendMessage(WM_CUT); }
    void Paste() { SendMessage(WM_PASTE); }
    void Clear() { SendMessage(WM_CLEAR); }
    int GetLineCount() const;
    int LineIndex(int line = -1) const;
    int LineLength(int charIndex = -1) const;
    int LineFromChar(int charIndex = -1) const;
    std::string GetLine(int line) const;
    int GetLine(int line, char* buffer, int size) const;
    // Tab stops in dialog template units, mapped as the dialog holding the
    // edit maps them: none given, every 32; one, every so many; more, at
    // those places, then every 32 beyond the last.
    BOOL SetTabStops();
    BOOL SetTabStops(const int& eachStop);
    BOOL SetTabStops(int count, const int* stops);
    CPoint PosFromChar(UINT charIndex) const;
    int CharFromPos(CPoint point) const;
};
