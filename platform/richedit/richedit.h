#pragma once
// The messages, notifications and records of the rich-edit control: the
// selection as a character range, character formats (CHARFORMAT2) and
// paragraph formats (PARAFORMAT2) with the masks that say which members
// count, text set with or without undo, zoom, events and the target device.
#include "win/commctrl.h"
#include "win/winuser.h"

// The edit control's scrolling messages (EM_LINESCROLL, EM_GETFIRSTVISIBLELINE
// with the edit control's), as the rich-edit control answers them.
constexpr UINT EM_SCROLL = 0x00B5;              // wParam: SB_LINEUP, SB_LINEDOWN, SB_PAGEUP or SB_PAGEDOWN
constexpr UINT EM_GETRECT = 0x00B2;
constexpr UINT EM_SETRECT = 0x00B3;
constexpr UINT EM_CANPASTE = WM_USER + 50;
constexpr UINT EM_EXGETSEL = WM_USER + 52;
constexpr UINT EM_EXLIMITTEXT = WM_USER + 53;
constexpr UINT EM_EXSETSEL = WM_USER + 55;
constexpr UINT EM_GETCHARFORMAT = WM_USER + 58;
constexpr UINT EM_GETEVENTMASK = WM_USER + 59;
constexpr UINT EM_GETOLEINTERFACE = WM_USER + 60;
constexpr UINT EM_GETPARAFORMAT = WM_USER + 61;
constexpr UINT EM_GETSELTEXT = WM_USER + 62;
constexpr UINT EM_SETCHARFORMAT = WM_USER + 68;
constexpr UINT EM_SETEVENTMASK = WM_USER + 69;
constexpr UINT EM_SETOLECALLBACK = WM_USER + 70;
constexpr UINT EM_SETPARAFORMAT = WM_USER + 71;
constexpr UINT EM_SETTARGETDEVICE = WM_USER + 72;
constexpr UINT EM_STREAMOUT = WM_USER + 74;
constexpr UINT EM_GETTEXTRANGE = WM_USER + 75;
constexpr UINT EM_REDO = WM_USER + 84;
constexpr UINT EM_CANREDO = WM_USER + 85;
constexpr UINT EM_SETTEXTEX = WM_USER + 97;
constexpr UINT EM_GETZOOM = WM_USER + 224;
constexpr UINT EM_SETZOOM = WM_USER + 225;

// Notifications (WM_NOTIFY from the control to its parent).
constexpr UINT EN_MSGFILTER = 0x0700;
constexpr UINT EN_SELCHANGE = 0x0702;

// Event mask.
constexpr DWORD ENM_NONE = 0;
constexpr DWORD ENM_CHANGE = 0x00000001;
constexpr DWORD ENM_KEYEVENTS = 0x00010000;
constexpr DWORD ENM_MOUSEEVENTS = 0x00020000;
constexpr DWORD ENM_SELCHANGE = 0x00080000;

struct CHARRANGE {
    LONG cpMin = 0;
    LONG cpMax = 0;
};

// Selection types of a selection-change notice.
constexpr WORD SEL_EMPTY = 0x0000;
constexpr WORD SEL_TEXT = 0x0001;
constexpr WORD SEL_OBJECT = 0x0002;
constexpr WORD SEL_MULTICHAR = 0x0004;

struct SELCHANGE {
    NMHDR nmhdr;
    CHARRANGE chrg;
    WORD seltyp = 0;
};

// A key or mouse message the control passes by its parent first (ENM_KEYEVENTS,
// ENM_MOUSEEVENTS); a result other than 0 keeps it from the control.
struct MSGFILTER {
    NMHDR nmhdr;
    UINT msg = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// Character format masks and effects.
constexpr DWORD CFM_BOLD = 0x00000001;
constexpr DWORD CFM_ITALIC = 0x00000002;
constexpr DWORD CFM_UNDERLINE = 0x00000004;
constexpr DWORD CFM_STRIKEOUT = 0x00000008;
constexpr DWORD CFM_PROTECTED = 0x00000010;
constexpr DWORD CFM_HIDDEN = 0x00000100;
constexpr DWORD CFM_SUBSCRIPT = 0x00030000;
constexpr DWORD CFM_SUPERSCRIPT = CFM_SUBSCRIPT;
constexpr DWORD CFM_ANIMATION = 0x00040000;
constexpr DWORD CFM_BACKCOLOR = 0x04000000;
constexpr DWORD CFM_CHARSET = 0x08000000;
constexpr DWORD CFM_OFFSET = 0x10000000;
constexpr DWORD CFM_FACE = 0x20000000;
constexpr DWORD CFM_COLOR = 0x40000000;
constexpr DWORD CFM_SIZE = 0x80000000;
constexpr DWORD CFE_BOLD = CFM_BOLD;
constexpr DWORD CFE_ITALIC = CFM_ITALIC;
constexpr DWORD CFE_UNDERLINE = CFM_UNDERLINE;
constexpr DWORD CFE_STRIKEOUT = CFM_STRIKEOUT;
constexpr DWORD CFE_HIDDEN = CFM_HIDDEN;
constexpr DWORD CFE_SUBSCRIPT = 0x00010000;
constexpr DWORD CFE_SUPERSCRIPT = 0x00020000;
constexpr DWORD CFE_AUTOBACKCOLOR = CFM_BACKCOLOR;
constexpr DWORD CFE_AUTOCOLOR = CFM_COLOR;

// Which format EM_SETCHARFORMAT and EM_GETCHARFORMAT address.
constexpr WPARAM SCF_DEFAULT = 0x0000;
constexpr WPARAM SCF_SELECTION = 0x0001;
constexpr WPARAM SCF_WORD = 0x0002;
constexpr WPARAM SCF_ALL = 0x0004;
constexpr WPARAM SCF_USEUIRULES = 0x0008;


struct CHARFORMAT2 {
    UINT cbSize = sizeof(CHARFORMAT2);
    DWORD dwMask = 0;
    DWORD dwEffects = 0;
    LONG yHeight = 0;   // twips
    LONG yOffset = 0;
    COLORREF crTextColor = 0;
    BYTE bCharSet = 0;
    BYTE bPitchAndFamily = 0;
    char szFaceName[LF_FACESIZE] = {};
    WORD wWeight = 0;
    short sSpacing = 0;
    COLORREF crBackColor = 0;
    DWORD lcid = 0;
    DWORD dwReserved = 0;
    short sStyle = 0;
    WORD wKerning = 0;
    BYTE bUnderlineType = 0;
    BYTE bAnimation = 0;
    BYTE bRevAuthor = 0;
};
using CHARFORMAT = CHARFORMAT2;

// Paragraph format masks and values.
constexpr DWORD PFM_STARTINDENT = 0x00000001;
constexpr DWORD PFM_RIGHTINDENT = 0x00000002;
constexpr DWORD PFM_OFFSET = 0x00000004;
constexpr DWORD PFM_ALIGNMENT = 0x00000008;
constexpr DWORD PFM_TABSTOPS = 0x00000010;
constexpr DWORD PFM_NUMBERING = 0x00000020;
constexpr DWORD PFM_SPACEBEFORE = 0x00000040;
constexpr DWORD PFM_SPACEAFTER = 0x00000080;
constexpr DWORD PFM_LINESPACING = 0x00000100;
constexpr DWORD PFM_STYLE = 0x00000400;
constexpr DWORD PFM_NUMBERINGSTYLE = 0x00002000;
constexpr DWORD PFM_NUMBERINGTAB = 0x00004000;
constexpr DWORD PFM_NUMBERINGSTART = 0x00008000;
constexpr DWORD PFM_TABLE = 0x40000000;
constexpr DWORD PFM_OFFSETINDENT = 0x80000000;
constexpr WORD PFA_LEFT = 1;
constexpr WORD PFA_RIGHT = 2;
constexpr WORD PFA_CENTER = 3;
constexpr WORD PFA_JUSTIFY = 4;
constexpr WORD PFN_BULLET = 1;
constexpr WORD PFN_ARABIC = 2;
constexpr WORD PFN_LCLETTER = 3;
constexpr WORD PFN_UCLETTER = 4;
constexpr WORD PFN_LCROMAN = 5;
constexpr WORD PFN_UCROMAN = 6;
constexpr WORD PFNS_PAREN = 0x0000;
constexpr WORD PFNS_PARENS = 0x0100;
constexpr WORD PFNS_PERIOD = 0x0200;
constexpr WORD PFNS_PLAIN = 0x0300;
constexpr WORD PFE_TABLE = 0x4000;
constexpr int MAX_TAB_STOPS = 32;

struct PARAFORMAT2 {
    UINT cbSize = sizeof(PARAFORMAT2);
    DWORD dwMask = 0;
    WORD wNumbering = 0;
    WORD wEffects = 0;
    LONG dxStartIndent = 0;  // twips: the first line's indent from the left
    LONG dxRightIndent = 0;
    LONG dxOffset = 0;       // the following lines' indent relative to the first line
    WORD wAlignment = 0;
    short cTabCount = 0;
    LONG rgxTabs[MAX_TAB_STOPS] = {};
    LONG dySpaceBefore = 0;
    LONG dySpaceAfter = 0;
    LONG dyLineSpacing = 0;
    short sStyle = 0;
    BYTE bLineSpacingRule = 0;
    BYTE bOutlineLevel = 0;
    WORD wShadingWeight = 0;
    WORD wShadingStyle = 0;
    WORD wNumberingStart = 0;
    WORD wNumberingStyle = 0;
    WORD wNumberingTab = 0;
    WORD wBorderSpace = 0;
    WORD wBorderWidth = 0;
    WORD wBorders = 0;
};
using PARAFORMAT = PARAFORMAT2;

// EM_SETTEXTEX: the text replaces everything or the selection, keeping the
// undo history or not. The text is UTF-8 whatever the code page; one that
// starts with "{\rtf" is read as RTF.
constexpr DWORD ST_DEFAULT = 0;
constexpr DWORD ST_KEEPUNDO = 1;
constexpr DWORD ST_SELECTION = 2;
struct SETTEXTEX {
    DWORD flags = ST_DEFAULT;
    UINT codepage = 0;
};
constexpr UINT CP_UNICODE = 1200;

// EM_GETTEXTRANGE: the text of the range into a buffer of the caller's.
struct TEXTRANGE {
    CHARRANGE chrg;
    char* lpstrText = nullptr;
};
