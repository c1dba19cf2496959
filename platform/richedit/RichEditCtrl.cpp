// The rich-edit control's window procedure: the document and its
// selection, the messages that read and change them, undo, the clipboard,
// the events it tells its parent, and the text object model.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>

#include "draw/CDC.h"
#include "richedit/CRichEditCtrl.h"
#include "richedit/DocumentEdit.h"
#include "richedit/RichEditLayout.h"
#include "richedit/RtfWriter.h"
#include "win/CMenu.h"
#include "win/Clipboard.h"
#include "win/commctrl.h"

using namespace richedit;

namespace {

// PushUndo drops the oldest snapshot above this count. Each entry is a full copy of the document,
// so the number limits memory as well as steps. UndoStep moves entries between the two lists
// without trimming; since PushUndo empties redo, both lists together stay within it.
constexpr std::size_t kUndoDepth = 100;
// The limit a new control starts with, and the one EM_EXLIMITTEXT with 0 goes back to.
constexpr long kDefaultLimit = 32767;
// One below the largest signed 32-bit number. EM_LIMITTEXT with 0 sets it, and
// CRichEditCtrl::LimitText sends it for 0 because EM_EXLIMITTEXT reads 0 as the default limit.
constexpr long kLargestLimit = 0x7FFFFFFE;

// Declared ahead because ControlState holds a pointer to it, while the class itself needs Find and
// the helpers below.
class RichOle;

// What one undo or redo step brings back: the whole document and both ends of the selection.
// Scroll place, zoom, typing format and default format are not part of it.
struct Snapshot {
    Document document;
    long anchor = 0, caret = 0;
};

// Everything the control knows about one window, kept in States() from WM_CREATE to WM_NCDESTROY.
// The code relies on the document having at least one paragraph: Length - 1 is taken as the last
// caret position, in front of the final mark, and paragraphs are indexed without testing for an
// empty list.
struct ControlState {
    Document document = PlainDocument("");
    // The RTF source last loaded by WM_SETTEXT or a full EM_STREAMIN; a plain load or a stream
    // into the selection empties it. Typing and format changes leave it as it was, so the current
    // content has to be taken from the document.
    std::string rtf;
    bool systemBackground = true;
    COLORREF background = 0;
    LOGFONT font{};  // the font of plain text (WM_SETFONT); none: "Tahoma" at 8 points
    HFONT fontHandle = nullptr;
    // The anchor is the end of the selection that stays put, the caret the end that moves. The
    // anchor may lie behind the caret, so code that needs an ordered range goes through SelStart
    // and SelEnd.
    long anchor = 0, caret = 0;
    // The format used when the document has no text to take one from; SCF_DEFAULT and SCF_ALL
    // change it.
    CharFormat defaults;
    // Valid only while typingSet is true: a format chosen with nothing selected, waiting for the
    // next text. Moving the selection or replacing text drops it.
    CharFormat typing;
    bool typingSet = false;
    std::vector<Snapshot> undo, redo;
    // Compared in TypeText with the characters in front of the final paragraph mark.
    long limit = kDefaultLimit;
    long lineWidth = 0;  // twips; 0 the window's width, -1 no wrapping
    DWORD eventMask = 0;
    // While false, FormatRect ignores rect and uses a small fixed margin.
    bool rectSet = false;
    RECT rect{};  // the formatting rectangle's distances to the client edges
    // Numerator and denominator of the zoom; 0 and 0 stand for no zoom, which Zoom reads as 1.0.
    int zoomNum = 0, zoomDen = 0;
    // The control owns one reference, taken in EM_SETOLECALLBACK and given back when the callback
    // is replaced or the window goes.
    IRichEditOleCallback* callback = nullptr;
    // Made at the first EM_GETOLEINTERFACE. The control holds one reference of its own; callers
    // can hold more and so keep the object alive after the window, which is why WM_NCDESTROY
    // detaches it.
    RichOle* ole = nullptr;
    // True between the left button going down and coming up; mouse moves extend the selection only
    // in that time.
    bool mouseSelecting = false;
    // Empty when OLE was not started at WM_CREATE; then the control takes no drops.
    std::shared_ptr<COleDropTarget> dropTarget;  // data dropped on the control
    int scrollY = 0;  // pixels of the document above the formatting rectangle's top
    int scrollX = 0;  // pixels of the document left of the formatting rectangle's left edge
    // The last values handed to SetScrollInfo. They are compared before each update, so repeated
    // paints do not set an unchanged bar again.
    SCROLLINFO shownScroll{};   // what the vertical scroll bar shows
    SCROLLINFO shownScrollX{};  // what the horizontal one shows
};

// A map keeps its elements where they are when others are added or erased. The window procedure
// holds references to a ControlState while it sends messages to the parent, and these would break
// in a container that moves its elements.
std::map<HWND, ControlState>& States() {
    static std::map<HWND, ControlState> states;
    return states;
}

// Null for a window without state, before WM_CREATE or after WM_NCDESTROY. The text object model
// classes keep the window handle and call this in each method that needs the state, so they fail
// once the window is gone instead of using a stale pointer.
ControlState* Find(HWND h) {
    const auto it = States().find(h);
    return it == States().end() ? nullptr : &it->second;
}


// The system colour is asked for at each call, so a change of the system's colours shows at the
// next paint.
COLORREF Background(const ControlState& s) { return s.systemBackground ? ::GetSysColor(COLOR_WINDOW) : s.background; }

// Start and end form a half-open range: 3 and 5 cover characters 3 and 4, and equal values mean a
// bare caret.
long SelStart(const ControlState& s) { return std::min(s.anchor, s.caret); }
long SelEnd(const ControlState& s) { return std::max(s.anchor, s.caret); }

// Both numbers must be positive; otherwise the answer is 1.0, which also avoids a division by the
// initial 0.
double Zoom(const ControlState& s) {
    return s.zoomNum > 0 && s.zoomDen > 0 ? static_cast<double>(s.zoomNum) / s.zoomDen : 1.0;
}

// The formatting rectangle keeps its distances to the client edges when the
// control is sized.
RECT FormatRect(HWND h, const ControlState& s) {
    RECT r;
    ::GetClientRect(h, &r);
    // The stored numbers are distances, not coordinates: with a right distance of 10 the edge lies
    // at 390 in a client 400 wide, and at 490 after it grows to 500.
    if (s.rectSet) return RECT{r.left + s.rect.left, r.top + s.rect.top, r.right - s.rect.right, r.bottom - s.rect.bottom};
    // Without a rectangle of the caller's, one pixel is left free at the left, top and right, none
    // at the bottom.
    return RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom};
}

// Tells the parent about the selection when it asked with ENM_SELCHANGE. SendMessage returns only
// after the parent has handled it, and the parent may send messages back to the control meanwhile,
// so callers finish their own changes of the state first.
void Notify(HWND h, ControlState& s) {
    if (!(s.eventMask & ENM_SELCHANGE)) return;
    const HWND parent = ::GetParent(h);
    if (!parent) return;
    SELCHANGE sc;
    sc.nmhdr.hwndFrom = h;
    sc.nmhdr.idFrom = static_cast<UINT_PTR>(::GetDlgCtrlID(h));
    sc.nmhdr.code = EN_SELCHANGE;
    sc.chrg.cpMin = SelStart(s);
    sc.chrg.cpMax = SelEnd(s);
    // The kind of selection: 4 to 4 is SEL_EMPTY, 4 to 5 is SEL_TEXT, and 4 to 6 has SEL_MULTICHAR
    // added.
    sc.seltyp = sc.chrg.cpMin == sc.chrg.cpMax ? SEL_EMPTY : SEL_TEXT;
    if (sc.chrg.cpMax - sc.chrg.cpMin > 1) sc.seltyp |= SEL_MULTICHAR;
    ::SendMessage(parent, WM_NOTIFY, sc.nmhdr.idFrom, reinterpret_cast<LPARAM>(&sc));
}

// After the document changed: the window text follows, the view is redrawn.
void Changed(HWND h, ControlState& s) {
    // The text goes straight to DefWindowProc. Sending WM_SETTEXT to the window would enter
    // RichEditProc again, which would load the text as a new document and lose formats, undo and
    // selection. WM_GETTEXT and WM_GETTEXTLENGTH are then answered from this copy.
    const std::string text = s.document.PlainText();
    ::DefWindowProc(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    const long length = Length(s.document);
    // The document may have become shorter, so both ends are brought back within it. The parent is
    // not told here; callers that moved the selection call Notify after this.
    s.anchor = std::clamp(s.anchor, 0L, length);
    s.caret = std::clamp(s.caret, 0L, length);
    ::InvalidateRect(h, nullptr, TRUE);
}

// The common way to move the selection: it clamps both ends, forgets the typing format, redraws
// and tells the parent. The order of anchor and caret is kept, so a selection made backwards stays
// backwards.
void Select(HWND h, ControlState& s, long anchor, long caret) {
    const long length = Length(s.document);
    // a selection reaching the end takes the final mark only when it starts before it
    s.anchor = std::clamp(anchor, 0L, length);
    s.caret = std::clamp(caret, 0L, length);
    // A bare caret cannot stand behind the final mark. With the text "abc" the length is 4:
    // selecting 4 to 4 gives 3 to 3, while 0 to 4 keeps the mark in the selection.
    if (s.anchor == s.caret && s.caret == length) s.anchor = s.caret = length - 1;
    // A format chosen for the old caret place does not follow the caret to the new one.
    s.typingSet = false;
    ::InvalidateRect(h, nullptr, TRUE);
    Notify(h, s);
}

// Has to be called before the document or selection changes, since it stores them as they are now.
// A new edit also empties redo, whose snapshots belong to the states that were undone.
void PushUndo(ControlState& s) {
    s.undo.push_back({s.document, s.anchor, s.caret});
    // The oldest step sits at the front and goes first; the newest is at the back, where UndoStep
    // takes it.
    if (s.undo.size() > kUndoDepth) s.undo.erase(s.undo.begin());
    s.redo.clear();
}

// The format new text takes: the typing format set for the caret, else that
// of the first character of the selection, or of the character before the caret.
CharFormat TypingFormat(const ControlState& s) {
    // A format set for the caret wins over the surrounding text, otherwise choosing bold with
    // nothing selected would have no effect on the next character typed.
    if (s.typingSet) return s.typing;
    // FormatAt looks at the character in front of a position, hence the + 1: for a selection from
    // 5 to 8 it is asked at 6 and answers with the format of character 5.
    if (SelStart(s) < SelEnd(s)) return FormatAt(s.document, SelStart(s) + 1, s.defaults);
    return FormatAt(s.document, s.caret, s.defaults);
}

// Declared ahead for Reformat; the body is with the other format conversions below.
void ApplyCharFormat(Document& doc, const CHARFORMAT2& cf, CharFormat& f);

// Charset 2 is SYMBOL_CHARSET. A font number without an entry in the table counts as an ordinary
// font.
bool IsSymbol(const Document& doc, int font) {
    const FontEntry* e = doc.Font(font);
    return e && e->charset == 2;
}

// A run's new format; its text follows a change into or out of a Symbol font.
void Reformat(Document& doc, const CHARFORMAT2& cf, Run& run) {
    // Has to be read before ApplyCharFormat, which may change the run's font.
    const bool wasSymbol = IsSymbol(doc, run.format.font);
    ApplyCharFormat(doc, cf, run.format);
    const bool isSymbol = IsSymbol(doc, run.format.font);
    // Text is converted only when the run crosses between an ordinary and a Symbol font;
    // converting it again within the same kind would change characters already in the right form.
    // The run of an object holds a mark rather than text and keeps it.
    if (!run.object.empty() || wasSymbol == isSymbol) return;
    run.text = isSymbol ? ToSymbolFont(run.text) : FromSymbolFont(run.text);
}

// Replaces the selection by a document; the caret goes behind it.
void ReplaceSelection(HWND h, ControlState& s, Document fragment, bool undoable) {
    // The snapshot comes first, while the text and selection to be brought back are still there.
    if (undoable) PushUndo(s);
    // The start and the test for the final mark below are taken before Erase, because both depend
    // on the old selection and the old length.
    const long start = SelStart(s);
    // a selection with the final mark, replaced by text with a mark of its own, keeps one mark
    const bool ownMark = SelEnd(s) >= Length(s.document) && fragment.finalMark;
    Erase(s.document, start, SelEnd(s));
    // The start is still right after Erase, as only text from there on was removed. Insert takes
    // over the fragment and answers with the new caret place.
    const long end = Insert(s.document, start, std::move(fragment));
    // Erase leaves the final mark standing, so a fragment with its own mark ends in one empty
    // paragraph too many. Replacing all of "ab" and its mark by "xy" and a mark gives "xy", mark,
    // mark; the last paragraph is dropped and "xy" with one mark remains.
    if (ownMark && s.document.paragraphs.size() > 1 && s.document.paragraphs.back().runs.empty())
        s.document.paragraphs.pop_back();
    // Set before Changed, which clamps both to the length after the paragraph above may have been
    // dropped.
    s.anchor = s.caret = end;
    s.typingSet = false;
    Changed(h, s);
    Notify(h, s);
}

// Text that begins with the RTF header is read as RTF and brings its own formats; anything else
// goes in as plain text in the typing format. With an empty text this is also how the control
// deletes a selection.
void ReplaceSelectionText(HWND h, ControlState& s, std::string_view text, bool undoable) {
    if (text.substr(0, 5) == "{\\rtf") {
        Document fragment;
        ReadRtf(text, fragment);
        ReplaceSelection(h, s, std::move(fragment), undoable);
        return;
    }
    // Has to be read before Erase: the format often comes from the selected text itself, which is
    // gone afterwards.
    const CharFormat format = TypingFormat(s);
    if (undoable) PushUndo(s);
    const long start = SelStart(s);
    Erase(s.document, start, SelEnd(s));
    const long end = InsertText(s.document, start, text, format);
    s.anchor = s.caret = end;
    s.typingSet = false;
    Changed(h, s);
    Notify(h, s);
}

// --- character and paragraph formats -------------------------------------------------

constexpr DWORD kAllCharBits = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_HIDDEN | CFM_SUBSCRIPT |
                               CFM_FACE | CFM_SIZE | CFM_COLOR | CFM_BACKCOLOR | CFM_CHARSET | CFM_OFFSET |
                               CFM_PROTECTED | CFM_ANIMATION;

// Fills in the effects and values but leaves dwMask to the caller, which knows which of them hold
// for the whole range.
void ToCharFormat2(const Document& doc, const CharFormat& f, CHARFORMAT2& cf) {
    cf.dwEffects = 0;
    if (f.bold) cf.dwEffects |= CFE_BOLD;
    if (f.italic) cf.dwEffects |= CFE_ITALIC;
    if (f.underline) cf.dwEffects |= CFE_UNDERLINE;
    if (f.strike) cf.dwEffects |= CFE_STRIKEOUT;
    if (f.hidden) cf.dwEffects |= CFE_HIDDEN;
    if (f.script == Script::Sub) cf.dwEffects |= CFE_SUBSCRIPT;
    if (f.script == Script::Super) cf.dwEffects |= CFE_SUPERSCRIPT;
    // From half points to twips, at 10 each: 24 half points (12 points) become 240.
    cf.yHeight = f.halfPoints * 10;
    // Index 0 and below stand for the automatic colour. The flag says so, and the colour field
    // still gets a usable value: black for text, white for the background.
    if (f.colour <= 0) cf.dwEffects |= CFE_AUTOCOLOR;
    cf.crTextColor = doc.Colour(f.colour, 0);
    if (f.background <= 0) cf.dwEffects |= CFE_AUTOBACKCOLOR;
    cf.crBackColor = doc.Colour(f.background, 0xFFFFFF);
    const FontEntry* e = doc.Font(f.font);
    // The name is cleared first and at most LF_FACESIZE - 1 bytes are copied, so a long face name
    // is cut but still ends in a zero.
    std::memset(cf.szFaceName, 0, sizeof cf.szFaceName);
    std::strncpy(cf.szFaceName, e ? e->face.c_str() : "Arial", LF_FACESIZE - 1);
    cf.bCharSet = static_cast<BYTE>(e ? e->charset : 0);
    cf.wWeight = f.bold ? 700 : 400;
}

// The mask bits on which the two formats agree.
DWORD Agreement(const Document& doc, const CharFormat& a, const CharFormat& b) {
    // Starts with every bit and takes away those on which a and b differ, so equal formats keep
    // the full mask.
    DWORD mask = kAllCharBits;
    if (a.bold != b.bold) mask &= ~CFM_BOLD;
    if (a.italic != b.italic) mask &= ~CFM_ITALIC;
    if (a.underline != b.underline) mask &= ~CFM_UNDERLINE;
    if (a.strike != b.strike) mask &= ~CFM_STRIKEOUT;
    if (a.hidden != b.hidden) mask &= ~CFM_HIDDEN;
    // CFM_SUBSCRIPT covers both the subscript and the superscript bit, so one difference in the
    // script makes both undecided, and the offset with them.
    if (a.script != b.script) mask &= ~(CFM_SUBSCRIPT | CFM_OFFSET);
    if (a.halfPoints != b.halfPoints) mask &= ~CFM_SIZE;
    // Colours are compared by value rather than by index, so two table entries with the same
    // colour agree. The fallback 0xFFFFFFFF lies outside the 24-bit colours and cannot be mistaken
    // for one of them.
    if (doc.Colour(a.colour, 0xFFFFFFFF) != doc.Colour(b.colour, 0xFFFFFFFF)) mask &= ~CFM_COLOR;
    if (doc.Colour(a.background, 0xFFFFFFFF) != doc.Colour(b.background, 0xFFFFFFFF)) mask &= ~CFM_BACKCOLOR;
    const FontEntry* fa = doc.Font(a.font);
    const FontEntry* fb = doc.Font(b.font);
    // Fonts are compared by face, not by number, so two entries with the same face agree. Face and
    // charset share one answer.
    if ((fa ? fa->face : "") != (fb ? fb->face : "")) mask &= ~(CFM_FACE | CFM_CHARSET);
    return mask;
}

// Gives the format of the selection or the default one. The values come from the first run; the
// mask keeps the bits all runs share. If a bold run is followed by one that is not bold, cf still
// shows bold, but CFM_BOLD is missing from the mask, so callers must look at the mask first.
DWORD GetCharFormat(const ControlState& s, bool selection, CHARFORMAT2& cf) {
    CharFormat first = selection ? TypingFormat(s) : s.defaults;
    DWORD mask = kAllCharBits;
    if (selection && SelStart(s) < SelEnd(s)) {
        const Document part = Slice(s.document, SelStart(s), SelEnd(s));
        bool any = false;
        for (const Paragraph& p : part.paragraphs)
            for (const Run& r : p.runs) {
                // Comparing each run with the first is enough: if all equal the first, they equal
                // each other. A selection without runs, such as the mark of an empty paragraph,
                // keeps the typing format and the full mask.
                if (!any) first = r.format;
                else mask &= Agreement(s.document, first, r.format);
                any = true;
            }
    }
    ToCharFormat2(s.document, first, cf);
    cf.dwMask = mask;
    return mask;
}

// Changes the fields named in the mask and leaves the others alone. New faces and colours are
// entered in the tables of doc, so f must be a format whose numbers belong to that document.
void ApplyCharFormat(Document& doc, const CHARFORMAT2& cf, CharFormat& f) {
    const DWORD m = cf.dwMask, e = cf.dwEffects;
    if (m & CFM_BOLD) f.bold = (e & CFE_BOLD) != 0;
    if (m & CFM_ITALIC) f.italic = (e & CFE_ITALIC) != 0;
    if (m & CFM_UNDERLINE) f.underline = (e & CFE_UNDERLINE) != 0;
    if (m & CFM_STRIKEOUT) f.strike = (e & CFE_STRIKEOUT) != 0;
    if (m & CFM_HIDDEN) f.hidden = (e & CFE_HIDDEN) != 0;
    // With both script bits in the mask the script is set outright, and subscript wins if both
    // effects are given.
    if ((m & CFM_SUBSCRIPT) == CFM_SUBSCRIPT) {
        f.script = (e & CFE_SUBSCRIPT) ? Script::Sub : (e & CFE_SUPERSCRIPT) ? Script::Super : Script::Normal;
    } else if (m & CFE_SUPERSCRIPT) {
        // With the superscript bit alone, switching it off ends a superscript but leaves a
        // subscript as it is.
        if (e & CFE_SUPERSCRIPT) f.script = Script::Super;
        else if (f.script == Script::Super) f.script = Script::Normal;
    } else if (m & CFE_SUBSCRIPT) {
        // The same for the subscript bit alone: switching it off does not touch a superscript.
        if (e & CFE_SUBSCRIPT) f.script = Script::Sub;
        else if (f.script == Script::Sub) f.script = Script::Normal;
    }
    // From twips to half points: 240 gives 24. A height of 1 to 9 would give 0 and is raised to 1;
    // zero and negative heights are ignored.
    if ((m & CFM_SIZE) && cf.yHeight > 0) f.halfPoints = std::max(1, static_cast<int>(cf.yHeight / 10));
    if (m & CFM_COLOR) f.colour = (e & CFE_AUTOCOLOR) ? 0 : ColourIndex(doc, cf.crTextColor);
    if (m & CFM_BACKCOLOR) f.background = (e & CFE_AUTOBACKCOLOR) ? 0 : ColourIndex(doc, cf.crBackColor);
    if ((m & CFM_FACE) && cf.szFaceName[0]) {
        // strnlen stops at the end of the array, so a name that fills it without a closing zero is
        // read no further.
        std::string face(cf.szFaceName, strnlen(cf.szFaceName, LF_FACESIZE));
        // When the caller names no charset, the face "Symbol" gets charset 2, which makes Reformat
        // convert the text; other faces get 0.
        const int charset = (m & CFM_CHARSET) ? cf.bCharSet : face == "Symbol" ? 2 : 0;
        f.font = FontNumber(doc, face, charset);
    }
}

// Three cases, tested in this order: the selection (SCF_WORD is treated the same way), the whole
// text, and otherwise the default format. Selection therefore wins if several flags are given.
BOOL SetCharFormat(HWND h, ControlState& s, WPARAM which, const CHARFORMAT2& cf) {
    if (which & (SCF_SELECTION | SCF_WORD)) {
        if (SelStart(s) == SelEnd(s)) {
            // With nothing selected no text changes, so there is no undo step and no redraw. The
            // change goes on top of the typing format, so bold followed by italic gives both.
            CharFormat f = TypingFormat(s);
            ApplyCharFormat(s.document, cf, f);
            s.typing = f;
            s.typingSet = true;
            return TRUE;
        }
        PushUndo(s);
        Document& doc = s.document;
        // Reformat may add a face or colour to the document's tables while ChangeFormat goes
        // through its runs, which is why doc is captured by reference.
        ChangeFormat(doc, SelStart(s), SelEnd(s), [&](Run& r) { Reformat(doc, cf, r); });
        Changed(h, s);
        return TRUE;
    }
    if (which & SCF_ALL) {
        PushUndo(s);
        Document& doc = s.document;
        ChangeFormat(doc, 0, Length(doc), [&](Run& r) { Reformat(doc, cf, r); });
        // The default format follows, so that text typed after everything has been deleted looks
        // like the rest did.
        ApplyCharFormat(doc, cf, s.defaults);
        Changed(h, s);
        return TRUE;
    }
    // The text keeps its formats and no undo step is made, because snapshots do not hold the
    // default format.
    ApplyCharFormat(s.document, cf, s.defaults);
    ::InvalidateRect(h, nullptr, TRUE);
    return TRUE;
}

void ToParaFormat2(const Paragraph& p, PARAFORMAT2& pf) {
    pf.wAlignment = static_cast<WORD>(p.alignment);
    // The document stores the indent of the later lines and the first line's distance from it;
    // PARAFORMAT2 wants the first line's indent and the later lines' distance from that. Left 720
    // with first -360, a hanging indent, becomes start 360 and offset 360.
    pf.dxStartIndent = p.leftIndent + p.firstIndent;
    pf.dxOffset = -p.firstIndent;
    pf.dxRightIndent = p.rightIndent;
    // Stops beyond MAX_TAB_STOPS are left out, as rgxTabs has no room for them.
    pf.cTabCount = static_cast<short>(std::min<std::size_t>(p.tabStops.size(), MAX_TAB_STOPS));
    for (int i = 0; i < pf.cTabCount; ++i) pf.rgxTabs[i] = p.tabStops[static_cast<std::size_t>(i)];
    pf.wNumbering = static_cast<WORD>(p.numbering);
    pf.wNumberingStyle = static_cast<WORD>(p.numberingStyle);
    pf.wNumberingTab = static_cast<WORD>(p.numberingTab);
    pf.wNumberingStart = static_cast<WORD>(p.numberingStart);
    pf.dySpaceBefore = p.spaceBefore;
    pf.dySpaceAfter = p.spaceAfter;
    pf.bLineSpacingRule = static_cast<BYTE>(p.lineRule);
    pf.dyLineSpacing = p.lineSpacing;
    pf.sStyle = static_cast<short>(p.style);
    pf.wEffects = p.row ? PFE_TABLE : 0;
}

// The bits GetParaFormat starts from. PFM_TABLE is for reading: ApplyParaFormat does not look at
// it, so a paragraph cannot be put into a table this way.
constexpr DWORD kAllParaBits = PFM_STARTINDENT | PFM_RIGHTINDENT | PFM_OFFSET | PFM_ALIGNMENT | PFM_TABSTOPS |
                               PFM_NUMBERING | PFM_SPACEBEFORE | PFM_SPACEAFTER | PFM_LINESPACING | PFM_STYLE |
                               PFM_NUMBERINGSTYLE | PFM_NUMBERINGTAB | PFM_NUMBERINGSTART | PFM_TABLE;

// Works as GetCharFormat does: the first paragraph gives the values, and a bit stays in the mask
// only if all paragraphs touched by the selection agree with it. A bare caret gives its own
// paragraph and the full mask.
DWORD GetParaFormat(const ControlState& s, PARAFORMAT2& pf) {
    const auto [first, last] = ParagraphRange(s.document, SelStart(s), SelEnd(s));
    const Paragraph& p0 = s.document.paragraphs[first];
    DWORD mask = kAllParaBits;
    for (std::size_t i = first + 1; i <= last; ++i) {
        const Paragraph& p = s.document.paragraphs[i];
        // The first line's indent is compared because that is what is reported. Left 720 with
        // first 0 and left 1080 with first -360 both start at 720; they agree here and differ in
        // the offset below.
        if (p.leftIndent + p.firstIndent != p0.leftIndent + p0.firstIndent) mask &= ~PFM_STARTINDENT;
        if (p.firstIndent != p0.firstIndent) mask &= ~PFM_OFFSET;
        if (p.rightIndent != p0.rightIndent) mask &= ~PFM_RIGHTINDENT;
        if (p.alignment != p0.alignment) mask &= ~PFM_ALIGNMENT;
        if (p.tabStops != p0.tabStops) mask &= ~PFM_TABSTOPS;
        if (p.numbering != p0.numbering) mask &= ~PFM_NUMBERING;
        if (p.numberingStyle != p0.numberingStyle) mask &= ~PFM_NUMBERINGSTYLE;
        if (p.numberingTab != p0.numberingTab) mask &= ~PFM_NUMBERINGTAB;
        if (p.numberingStart != p0.numberingStart) mask &= ~PFM_NUMBERINGSTART;
        if (p.spaceBefore != p0.spaceBefore) mask &= ~PFM_SPACEBEFORE;
        if (p.spaceAfter != p0.spaceAfter) mask &= ~PFM_SPACEAFTER;
        // Rule and amount share one bit, since the amount has no meaning without its rule.
        if (p.lineRule != p0.lineRule || p.lineSpacing != p0.lineSpacing) mask &= ~PFM_LINESPACING;
        if (p.style != p0.style) mask &= ~PFM_STYLE;
        if (static_cast<bool>(p.row) != static_cast<bool>(p0.row)) mask &= ~PFM_TABLE;
    }
    ToParaFormat2(p0, pf);
    pf.dwMask = mask;
    return mask;
}

void ApplyParaFormat(const PARAFORMAT2& pf, Paragraph& p) {
    const DWORD m = pf.dwMask;
    // The stored indents are turned into start and offset, changed by the mask, and turned back.
    // With left 720 and first -360, a new start of 1000 gives left 1360 and first -360: the whole
    // paragraph moves and keeps its hanging indent.
    int start = p.leftIndent + p.firstIndent;
    int offset = -p.firstIndent;
    if (m & PFM_STARTINDENT) start = pf.dxStartIndent;
    // PFM_OFFSETINDENT moves the indent by an amount instead of setting it, so paragraphs with
    // different indents keep their differences.
    if (m & PFM_OFFSETINDENT) start += pf.dxStartIndent;
    if (m & PFM_OFFSET) offset = pf.dxOffset;
    p.firstIndent = -offset;
    p.leftIndent = start + offset;
    if (m & PFM_RIGHTINDENT) p.rightIndent = pf.dxRightIndent;
    // An alignment outside PFA_LEFT to PFA_JUSTIFY is ignored and the old one stays.
    if ((m & PFM_ALIGNMENT) && pf.wAlignment >= PFA_LEFT && pf.wAlignment <= PFA_JUSTIFY) p.alignment = pf.wAlignment;
    if (m & PFM_TABSTOPS) {
        p.tabStops.clear();
        // The count comes from the caller and is kept between 0 and the size of rgxTabs; a count
        // of 0 removes all stops.
        for (int i = 0; i < std::clamp<int>(pf.cTabCount, 0, MAX_TAB_STOPS); ++i) p.tabStops.push_back(pf.rgxTabs[i]);
    }
    // Kinds of numbering above 6 are taken as none.
    if (m & PFM_NUMBERING) p.numbering = pf.wNumbering <= 6 ? pf.wNumbering : 0;
    if (m & PFM_NUMBERINGSTYLE) p.numberingStyle = pf.wNumberingStyle;
    if (m & PFM_NUMBERINGTAB) p.numberingTab = pf.wNumberingTab;
    if (m & PFM_NUMBERINGSTART) p.numberingStart = pf.wNumberingStart;
    if (m & PFM_SPACEBEFORE) p.spaceBefore = pf.dySpaceBefore;
    if (m & PFM_SPACEAFTER) p.spaceAfter = pf.dySpaceAfter;
    if (m & PFM_LINESPACING) {
        // An unknown rule becomes single spacing, so the document holds only rules up to
        // kSpacingMultiple from here.
        p.lineRule = pf.bLineSpacingRule <= kSpacingMultiple ? pf.bLineSpacingRule : kSpacingSingle;
        p.lineSpacing = pf.dyLineSpacing;
    }
    // Only -1 to -10 are accepted, the range TomPara::SetStyle checks too; any other value leaves
    // the style unchanged.
    if ((m & PFM_STYLE) && pf.sStyle <= -1 && pf.sStyle >= -10) p.style = pf.sStyle;
}

// Works on whole paragraphs, even if the selection covers part of one or is a bare caret. Both
// ends of the range are included. The selection does not move, so the parent is not told.
BOOL SetParaFormat(HWND h, ControlState& s, const PARAFORMAT2& pf) {
    PushUndo(s);
    const auto [first, last] = ParagraphRange(s.document, SelStart(s), SelEnd(s));
    for (std::size_t i = first; i <= last; ++i) ApplyParaFormat(pf, s.document.paragraphs[i]);
    Changed(h, s);
    return TRUE;
}

// --- streams -------------------------------------------------------------------------------

LRESULT StreamIn(HWND h, ControlState& s, WPARAM format, EDITSTREAM* stream) {
    // The whole stream is collected before the document is touched, because the format of the text
    // can be read only in one piece and the callback may deliver it cut anywhere.
    if (!stream || !stream->pfnCallback) return 0;
    std::string text;
    std::vector<BYTE> buffer(4096);
    for (;;) {
        LONG done = 0;
        const DWORD error = stream->pfnCallback(stream->dwCookie, buffer.data(), static_cast<LONG>(buffer.size()), &done);
        // The callback reports a failure by a value other than 0. It is passed on in dwError, and
        // what arrived before it is still loaded.
        if (error != 0) {
            stream->dwError = error;
            break;
        }
        if (done <= 0) break;
        // The count comes from the callback, so it is held to the size of the buffer it was given.
        text.append(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(std::min<LONG>(done, 4096)));
    }
    Document doc;
    if (format & SF_RTF) ReadRtf(text, doc);
    else doc = PlainDocument(text);
    // Streaming into the selection of an empty document is treated as a full load, without an undo
    // step and with the RTF source kept.
    if ((format & SFF_SELECTION) && !s.document.IsEmpty()) {
        if (!(format & SF_RTF)) {
            // Plain text takes the format at the caret. The font and colour numbers in that format
            // refer to this document's tables, so the tables are copied along; otherwise Insert
            // would match them against the wrong entries.
            const CharFormat f = TypingFormat(s);
            for (Paragraph& p : doc.paragraphs)
                for (Run& r : p.runs) r.format = f;
            doc.fonts = s.document.fonts;
            doc.colours = s.document.colours;
        }
        ReplaceSelection(h, s, std::move(doc), true);
        // The stored source no longer describes the mixed content.
        s.rtf.clear();
        return static_cast<LRESULT>(text.size());
    }
    s.document = std::move(doc);
    s.document.finalMark = false;
    s.rtf = (format & SF_RTF) ? text : std::string();
    // A full load cannot be undone: the snapshots belong to the former text.
    s.undo.clear();
    s.redo.clear();
    s.anchor = s.caret = 0;
    s.typingSet = false;
    Changed(h, s);
    Notify(h, s);
    return static_cast<LRESULT>(text.size());
}

// Writes the selection or the whole text, as RTF or as plain text, and returns the number of bytes
// the callback took, which is smaller than the text if it stopped early.
LRESULT StreamOut(const ControlState& s, WPARAM format, EDITSTREAM* stream) {
    if (!stream || !stream->pfnCallback) return 0;
    const bool selection = (format & SFF_SELECTION) != 0;
    std::string text;
    if (format & SF_RTF) {
        // The mark is set on a copy, so that writing leaves the document unchanged.
        Document whole = s.document;
        whole.finalMark = true;  // the whole text ends in the final mark
        text = WriteRtf(selection ? Slice(s.document, SelStart(s), SelEnd(s)) : whole);
    } else {
        // The - 1 leaves out the final paragraph mark, so plain text does not gain an empty line
        // each time it is written and read again.
        text = selection ? RangeText(s.document, SelStart(s), SelEnd(s)) : RangeText(s.document, 0, Length(s.document) - 1);
        std::string crlf;
        // A paragraph mark is one character inside the control but a carriage return and line feed
        // in plain text outside.
        for (char c : text) crlf += c == '\r' ? std::string("\r\n") : std::string(1, c);
        text = crlf;
    }
    std::size_t at = 0;
    // Goes on by what the callback took, not by what was offered. With 5000 bytes the first offer
    // is 4096; if 1000 are taken, the next offer starts at 1000 and holds the remaining 4000.
    while (at < text.size()) {
        const LONG n = static_cast<LONG>(std::min<std::size_t>(4096, text.size() - at));
        std::vector<BYTE> chunk(text.begin() + static_cast<std::ptrdiff_t>(at), text.begin() + static_cast<std::ptrdiff_t>(at) + n);
        LONG done = 0;
        const DWORD error = stream->pfnCallback(stream->dwCookie, chunk.data(), n, &done);
        if (error != 0) {
            stream->dwError = error;
            break;
        }
        // A callback that takes nothing ends the writing; otherwise the same bytes would be
        // offered forever.
        if (done <= 0) break;
        at += static_cast<std::size_t>(done);
    }
    return static_cast<LRESULT>(at);
}

// --- the clipboard ---------------------------------------------------------------------------

std::string Hex(const char* bytes, std::size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < n; ++i) {
        // Made unsigned first: a byte from 0x80 up could be negative as a char, and the shift
        // would give an index outside the digits. 0xA7 gives "a7".
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// Copies a memory block with any zeros in it; a null block gives an empty string. GlobalSize may
// be larger than what was asked for at allocation, so text can have bytes behind its end. The
// block still belongs to the caller.
std::string BlockBytes(HGLOBAL block) {
    if (!block) return {};
    const char* p = static_cast<const char*>(::GlobalLock(block));
    std::string bytes(p ? p : "", p ? ::GlobalSize(block) : 0);
    ::GlobalUnlock(block);
    return bytes;
}

// Wraps a picture or object as a document ReplaceSelection can insert: one paragraph with one run,
// whose text is the object mark and whose object is the RTF group. The tables are copied because
// the typing format's numbers refer to them.
Document ObjectDocument(const ControlState& s, std::string group) {
    Document d;
    d.fonts = s.document.fonts;
    d.colours = s.document.colours;
    d.paragraphs.emplace_back();
    d.paragraphs[0].runs.push_back({kObjectMark, TypingFormat(s), std::move(group)});
    return d;
}

// Takes data in the first format the callback accepts; false when none.
bool Take(HWND h, ControlState& s, COleDataObject& data, DWORD reco) {
    // The order is the order of preference: formatted text and objects before pictures, plain text
    // last, since it loses the most. Acceptable has the same list, and the two must be changed
    // together, or a drag would promise what a drop refuses.
    const CLIPFORMAT formats[] = {RichTextFormat(), EmbedSourceFormat(), EmbeddedObjectFormat(), CF_ENHMETAFILE,
                                  CF_DIB, CF_BITMAP, CF_TEXT};
    for (CLIPFORMAT offered : formats) {
        if (!data.IsDataAvailable(offered)) continue;
        CLIPFORMAT use = offered;
        // The callback may refuse the format or put another one into use, so the new one is looked
        // for again below. TRUE tells it that the data is really going in; Acceptable passes FALSE
        // because it only asks.
        if (s.callback && s.callback->QueryAcceptData(&data, &use, reco, TRUE, nullptr) != S_OK) continue;
        if (!data.IsDataAvailable(use)) continue;
        const HGLOBAL block = data.GetGlobalData(use);
        std::string bytes = BlockBytes(block);
        ::GlobalFree(block);
        // Text ends at its first zero, and what follows is padding of the block. Pictures and
        // objects contain zeros as data and are kept whole.
        if (const std::size_t nul = bytes.find('\0'); nul != std::string::npos && (use == CF_TEXT || use == RichTextFormat()))
            bytes.resize(nul);
        if (use == RichTextFormat()) {
            // Rich text without the header is wrapped in one, since ReplaceSelectionText
            // recognises RTF by its first five characters and would otherwise insert the control
            // words as text.
            ReplaceSelectionText(h, s, bytes.substr(0, 5) == "{\\rtf" ? bytes : "{\\rtf1 " + bytes + "}", true);
        } else if (use == CF_TEXT) {
            // The reverse case: plain text that happens to begin like RTF gets a space in front,
            // so that it goes in as the characters it shows and is not read as RTF.
            ReplaceSelectionText(h, s, bytes.substr(0, 5) == "{\\rtf" ? " " + bytes : bytes, true);
        } else if (use == CF_DIB || use == CF_BITMAP) {
            // Pictures are kept as the hexadecimal form RTF uses, two digits for each byte, so the
            // document stores them in the same way as pictures read from RTF text.
            ReplaceSelection(h, s, ObjectDocument(s, "{\\pict\\dibitmap0 " + Hex(bytes.data(), bytes.size()) + "}"), true);
        } else if (use == CF_ENHMETAFILE) {
            ReplaceSelection(h, s, ObjectDocument(s, "{\\pict\\emfblip " + Hex(bytes.data(), bytes.size()) + "}"), true);
        } else {
            // an object: the owner gives it a storage and says whether it may come in
            // an object needs the owner's storage: without a callback it stays out
            IStorage* storage = nullptr;
            if (!s.callback || FAILED(s.callback->GetNewStorage(&storage))) continue;
            CLSID clsid;
            const HRESULT ok = s.callback->QueryInsertObject(&clsid, storage, SelStart(s));
            // The storage serves the question to the owner. The object's bytes go into the
            // document as hexadecimal text, so the reference is given back whatever the answer
            // was.
            if (storage) storage->Release();
            // A refused object does not end the search; the next format, perhaps a picture of the
            // same thing, is tried.
            if (ok != S_OK) continue;
            ReplaceSelection(h, s, ObjectDocument(s, "{\\object\\objemb{\\*\\objdata " + Hex(bytes.data(), bytes.size()) + "}}"), true);
        }
        return true;
    }
    return false;
}

// Puts the selection on the clipboard as RTF and as plain text. It returns false for a bare caret
// or when the clipboard cannot be opened; the cut commands delete the text only after true.
bool CopySelection(HWND h, const ControlState& s) {
    if (SelStart(s) == SelEnd(s)) return false;
    if (!::OpenClipboard(h)) return false;
    ::EmptyClipboard();
    // The clipboard wants movable blocks and owns a block once SetClipboardData has taken it, so
    // it is not freed here. One byte more than the text is copied for the closing zero.
    auto put = [](UINT format, const std::string& bytes) {
        const HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size() + 1);
        if (!block) return;
        char* p = static_cast<char*>(::GlobalLock(block));
        std::memcpy(p, bytes.c_str(), bytes.size() + 1);
        ::GlobalUnlock(block);
        ::SetClipboardData(format, block);
    };
    put(RichTextFormat(), WriteRtf(Slice(s.document, SelStart(s), SelEnd(s))));
    std::string text;
    for (char c : RangeText(s.document, SelStart(s), SelEnd(s))) text += c == '\r' ? std::string("\r\n") : std::string(1, c);
    put(CF_TEXT, text);
    ::CloseClipboard();
    return true;
}

// The test for a read-only control sits here, so that both Ctrl+V and WM_PASTE pass through it.
bool Paste(HWND h, ControlState& s) {
    if (::GetWindowLongPtr(h, GWL_STYLE) & ES_READONLY) return false;
    COleDataObject data;
    if (!data.AttachClipboard()) return false;
    return Take(h, s, data, RECO_PASTE);
}

// Whether data offers a format the control takes (and the callback lets in).
bool Acceptable(const ControlState& s, COleDataObject& data, DWORD reco) {
    // The same formats in the same order as in Take. Without a callback the first one offered is
    // enough; with one, FALSE in the question says that nothing is inserted yet.
    const CLIPFORMAT formats[] = {RichTextFormat(), EmbedSourceFormat(), EmbeddedObjectFormat(), CF_ENHMETAFILE,
                                  CF_DIB, CF_BITMAP, CF_TEXT};
    for (CLIPFORMAT offered : formats) {
        if (!data.IsDataAvailable(offered)) continue;
        CLIPFORMAT use = offered;
        if (!s.callback || s.callback->QueryAcceptData(&data, &use, reco, FALSE, nullptr) == S_OK) return true;
    }
    return false;
}

// Declared ahead for DropTarget, which turns the drop point into a text position.
long HitTest(HWND h, const ControlState& s, POINT p);
void Select(HWND h, ControlState& s, long anchor, long caret);

// Drops go in at the point they are dropped on, in a format the control
// takes; the data is always copied.
class DropTarget : public COleDropTarget {
public:
    DROPEFFECT OnDragEnter(CWnd* wnd, COleDataObject* data, DWORD keyState, CPoint point) override {
        return OnDragOver(wnd, data, keyState, point);
    }
    DROPEFFECT OnDragOver(CWnd* wnd, COleDataObject* data, DWORD, CPoint) override {
        const ControlState* s = Find(wnd->m_hWnd);
        // Asked again at each move, so a control made read-only or destroyed during the drag stops
        // accepting.
        if (!s || !data || (::GetWindowLongPtr(wnd->m_hWnd, GWL_STYLE) & ES_READONLY)) return DROPEFFECT_NONE;
        return Acceptable(*s, *data, RECO_DROP) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    }
    BOOL OnDrop(CWnd* wnd, COleDataObject* data, DROPEFFECT, CPoint point) override {
        ControlState* s = Find(wnd->m_hWnd);
        if (!s || !data || (::GetWindowLongPtr(wnd->m_hWnd, GWL_STYLE) & ES_READONLY)) return FALSE;
        const long at = HitTest(wnd->m_hWnd, *s, point);
        // The caret is placed first because Take replaces the selection. With a bare caret at the
        // drop point nothing is deleted, even if text was selected before.
        Select(wnd->m_hWnd, *s, at, at);
        return Take(wnd->m_hWnd, *s, *data, RECO_DROP) ? TRUE : FALSE;
    }
};

// --- undo ------------------------------------------------------------------------------------

bool UndoStep(HWND h, ControlState& s, std::vector<Snapshot>& from, std::vector<Snapshot>& to) {
    // Serves undo and redo alike; the caller swaps the two lists. With A and B in undo and C as
    // the present state, an undo leaves A there, shows B and puts C into redo, from where a redo
    // brings it back.
    if (from.empty()) return false;
    to.push_back({s.document, s.anchor, s.caret});
    // Moved out of the list before the entry is removed, since the reference from back() ends with
    // pop_back.
    Snapshot back = std::move(from.back());
    from.pop_back();
    s.document = std::move(back.document);
    // Restored before Changed, which clamps the selection to the length of the document just
    // brought back.
    s.anchor = back.anchor;
    s.caret = back.caret;
    s.typingSet = false;
    Changed(h, s);
    Notify(h, s);
    return true;
}

// --- the text object model -------------------------------------------------------------------

std::u32string Characters(const Document& doc) {
    // Gives one element for each character and one "\r" for each paragraph mark, the final one
    // included, so an index in the result is a document position. "ab" and "c" as two paragraphs
    // give five elements, with the "c" at index 3. Search depends on this.
    std::u32string out;
    for (const Paragraph& p : doc.paragraphs) {
        for (const Run& r : p.runs)
            for (std::size_t i = 0; i < r.text.size();) {
                const unsigned char c = static_cast<unsigned char>(r.text[i]);
                const int n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
                char32_t cp = n == 1 ? c : c & (0x3F >> n);
                // Stops at the end of the run if the last sequence is cut short, instead of
                // reading past it.
                for (int k = 1; k < n && i + static_cast<std::size_t>(k) < r.text.size(); ++k)
                    cp = (cp << 6) | (static_cast<unsigned char>(r.text[i + static_cast<std::size_t>(k)]) & 0x3F);
                out += cp;
                i += static_cast<std::size_t>(n);
            }
        out += U'\r';
    }
    return out;
}

// Lower case for A to Z and for the capitals 0xC0 to 0xDE, whose small letters lie 32 higher: 0xC4
// becomes 0xE4. 0xD7 is the multiplication sign and is left out. Other characters come back
// unchanged, so for them a search ignoring case still compares exactly.
char32_t Fold(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    return c;
}

// Capitals are found by Fold changing them. Everything from 0xDF up counts as part of a word
// without further distinction; the underscore does not.
bool IsWordChar(char32_t c) { return (c >= U'0' && c <= U'9') || Fold(c) != c || (c >= U'a' && c <= U'z') || c >= 0xDF; }

// Sends the search text through the same steps as the document, so that the elements compare
// directly. The last element is the mark of the final paragraph, which was not in the text and is
// removed.
std::u32string Decode(const std::string& text) {
    Document d = PlainDocument(text);
    std::u32string s = Characters(d);
    s.pop_back();
    return s;
}

// The start of the first match at or behind from (forward), or of the last
// one ending at or before from (backward); -1 when none.
long Search(const std::u32string& hay, const std::u32string& needle, long from, bool forward, long flags) {
    // An empty needle finds nothing. A needle longer than the text is turned away here, which also
    // keeps the unsigned subtraction below from wrapping round.
    if (needle.empty() || needle.size() > hay.size()) return -1;
    const bool matchCase = (flags & tomMatchCase) != 0;
    auto matches = [&](long at) {
        for (std::size_t k = 0; k < needle.size(); ++k) {
            char32_t a = hay[static_cast<std::size_t>(at) + k], b = needle[k];
            if (!matchCase) a = Fold(a), b = Fold(b);
            if (a != b) return false;
        }
        // Looks at the characters just outside the match; the start and end of the text count as
        // word borders.
        if (flags & tomMatchWord) {
            const long end = at + static_cast<long>(needle.size());
            if (at > 0 && IsWordChar(hay[static_cast<std::size_t>(at - 1)])) return false;
            if (end < static_cast<long>(hay.size()) && IsWordChar(hay[static_cast<std::size_t>(end)])) return false;
        }
        return true;
    };
    const long last = static_cast<long>(hay.size() - needle.size());
    if (forward) {
        for (long at = std::max(0L, from); at <= last; ++at)
            if (matches(at)) return at;
    } else {
        // The match has to end at or before from: with from 10 and a needle of 3 the first place
        // tried is 7. A negative start means the loop does not run and -1 is returned.
        for (long at = std::min(last, from - static_cast<long>(needle.size())); at >= 0; --at)
            if (matches(at)) return at;
    }
    return -1;
}

// Reference counting for the text object model classes. An object is made with one reference,
// which belongs to whoever asked for it, and the last Release deletes it, so these objects must be
// made with new.
template <class Interface>
class Counted : public Interface {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        if (iid == IID_IUnknown) {
            *object = this;
            this->AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override {
        // Kept in a local because the member cannot be read after the delete.
        const ULONG left = --m_refs;
        if (left == 0) delete this;
        return left;
    }

protected:
    ULONG m_refs = 1;
};

// The font of a fixed range. It borrows the control's own format functions, which work on the
// selection, by writing the range into anchor and caret and putting the old values back. The
// fields are written directly, so the parent gets no message and the typing format survives a
// read. The range is not moved when the text changes.
class TomFont : public Counted<ITextFont> {
public:
    TomFont(HWND h, long start, long end) : m_h(h), m_start(start), m_end(end) {}
    HRESULT GetBold(long* value) override { return Get(CFM_BOLD, value); }
    HRESULT SetBold(long value) override { return Set(CFM_BOLD, value); }
    HRESULT GetItalic(long* value) override { return Get(CFM_ITALIC, value); }
    HRESULT SetItalic(long value) override { return Set(CFM_ITALIC, value); }

private:
    HRESULT Get(DWORD bit, long* value) {
        ControlState* s = Find(m_h);
        if (!s || !value) return E_FAIL;
        const long a = s->anchor, c = s->caret;
        s->anchor = m_start, s->caret = m_end;
        CHARFORMAT2 cf;
        // Read while the range stands in for the selection. A range whose runs disagree lacks the
        // bit in the mask and gives tomUndefined.
        const DWORD mask = GetCharFormat(*s, true, cf);
        s->anchor = a, s->caret = c;
        *value = !(mask & bit) ? tomUndefined : (cf.dwEffects & bit) ? tomTrue : tomFalse;
        return S_OK;
    }
    HRESULT Set(DWORD bit, long value) {
        ControlState* s = Find(m_h);
        if (!s) return E_FAIL;
        long now = 0;
        // A toggle goes by the present value; a mixed range reads as tomUndefined, which is not
        // tomTrue, so the whole range is switched on.
        if (value == tomToggle) Get(bit, &now);
        CHARFORMAT2 cf;
        cf.dwMask = bit;
        cf.dwEffects = (value == tomTrue || (value == tomToggle && now != tomTrue)) ? bit : 0;
        const long a = s->anchor, c = s->caret;
        s->anchor = m_start, s->caret = m_end;
        // The undo step is taken inside while the range is in place, so undoing this change also
        // selects the range. For an empty range the call sets the typing format instead.
        SetCharFormat(m_h, *s, SCF_SELECTION, cf);
        s->anchor = a, s->caret = c;
        return S_OK;
    }
    HWND m_h;
    long m_start, m_end;
};

// The paragraph format of a fixed range. The getters answer for the paragraph holding the start;
// the setters change each paragraph the range touches, through SetParaFormat.
class TomPara : public Counted<ITextPara> {
public:
    TomPara(HWND h, long start, long end) : m_h(h), m_start(start), m_end(end) {}
    HRESULT GetStyle(long* style) override {
        ControlState* s = Find(m_h);
        if (!s || !style) return E_FAIL;
        *style = s->document.paragraphs[PlaceOf(s->document, m_start).paragraph].style;
        return S_OK;
    }
    HRESULT SetStyle(long style) override {
        // Refused with an error here, because ApplyParaFormat would pass over such a style
        // silently. The comparison on the long also comes before the cast to short.
        if (style > -1 || style < -10) return E_INVALIDARG;
        PARAFORMAT2 pf;
        pf.dwMask = PFM_STYLE;
        pf.sStyle = static_cast<short>(style);
        return Set(pf);
    }
    HRESULT GetAlignment(long* alignment) override {
        ControlState* s = Find(m_h);
        if (!s || !alignment) return E_FAIL;
        *alignment = s->document.paragraphs[PlaceOf(s->document, m_start).paragraph].alignment - 1;
        return S_OK;
    }
    HRESULT SetAlignment(long alignment) override {
        PARAFORMAT2 pf;
        pf.dwMask = PFM_ALIGNMENT;
        pf.wAlignment = static_cast<WORD>(alignment + 1);
        return Set(pf);
    }

private:
    HRESULT Set(const PARAFORMAT2& pf) {
        ControlState* s = Find(m_h);
        if (!s) return E_FAIL;
        const long a = s->anchor, c = s->caret;
        // SetParaFormat goes by the selection, so the range takes its place for the call and the
        // old one is put back afterwards.
        s->anchor = m_start, s->caret = m_end;
        SetParaFormat(m_h, *s, pf);
        s->anchor = a, s->caret = c;
        return S_OK;
    }
    HWND m_h;
    long m_start, m_end;
};

// A movable range over the control's text, kept as two positions with the start not behind the
// end. It can be searched, widened and turned into the selection; edits elsewhere do not shift it,
// but RangeText and the like are asked with the positions as they are.
class TomRange : public Counted<ITextRange> {
public:
    TomRange(HWND h, long start, long end) : m_h(h), m_start(std::min(start, end)), m_end(std::max(start, end)) {}
    HRESULT GetStart(long* cp) override { return cp ? (*cp = m_start, S_OK) : E_POINTER; }
    HRESULT GetEnd(long* cp) override { return cp ? (*cp = m_end, S_OK) : E_POINTER; }
    HRESULT SetRange(long active, long other) override {
        const ControlState* s = Find(m_h);
        if (!s) return E_FAIL;
        const long length = Length(s->document);
        // The two ends may come in either order; they are sorted and kept within the present
        // length.
        m_start = std::clamp(std::min(active, other), 0L, length);
        m_end = std::clamp(std::max(active, other), 0L, length);
        return S_OK;
    }
    HRESULT GetText(std::string* text) override {
        const ControlState* s = Find(m_h);
        if (!s || !text) return E_FAIL;
        *text = RangeText(s->document, m_start, m_end);
        return S_OK;
    }
    HRESULT FindText(const std::string& text, long count, long flags, long* length) override {
        // Set at once, so every way out without a match leaves 0 there.
        if (length) *length = 0;
        const ControlState* s = Find(m_h);
        if (!s) return E_FAIL;
        const std::u32string hay = Characters(s->document);
        const std::u32string needle = Decode(text);
        // The sign gives the direction: forward searches from the end of the range, backward from
        // its start, so repeated calls go from match to match instead of finding the same one.
        const bool forward = count >= 0;
        const long at = Search(hay, needle, forward ? m_end : m_start, forward, flags);
        const long n = static_cast<long>(needle.size());
        if (at < 0) return S_FALSE;
        // A forward count limits how far the match may reach. With a range ending at 4 and a count
        // of 10, a match of 6 characters at 9 would end at 15, behind 14, and is refused. The
        // range is unchanged then.
        if (forward && count != tomForward && at + n > m_end + count) return S_FALSE;
        m_start = at;
        m_end = at + n;
        if (length) *length = n;
        return S_OK;
    }
    // Widens the range to whole paragraphs or to the whole text; tomCharacter changes nothing.
    // delta gets the number of characters gained.
    HRESULT Expand(long unit, long* delta) override {
        const ControlState* s = Find(m_h);
        if (!s) return E_FAIL;
        const long before = m_end - m_start;
        if (unit == tomStory) {
            m_start = 0;
            m_end = Length(s->document);
        } else if (unit == tomParagraph) {
            const auto [first, last] = ParagraphRange(s->document, m_start, m_end);
            // A range ending at the start of a paragraph contains none of its characters, so that
            // paragraph is not taken in. With "ab" and "cd" as paragraphs, 0 to 3 covers "ab" and
            // its mark and stays 0 to 3 instead of growing to 6.
            const std::size_t lastPara = (m_end > m_start && PlaceOf(s->document, m_end).offset == 0 && last > first) ? last - 1 : last;
            m_start = ParagraphStart(s->document, first);
            // The + 1 takes in the paragraph mark.
            m_end = ParagraphStart(s->document, lastPara) + ParagraphLength(s->document.paragraphs[lastPara]) + 1;
        } else if (unit != tomCharacter) {
            return E_INVALIDARG;
        }
        if (delta) *delta = m_end - m_start - before;
        return S_OK;
    }
    HRESULT Select() override {
        ControlState* s = Find(m_h);
        if (!s) return E_FAIL;
        Select(m_h, *s, m_start, m_end);
        return S_OK;
    }
    HRESULT GetFont(ITextFont** font) override {
        // The new object copies the two positions and carries one reference for the caller; moving
        // this range later does not move it.
        if (!font) return E_POINTER;
        *font = new TomFont(m_h, m_start, m_end);
        return S_OK;
    }
    HRESULT GetPara(ITextPara** para) override {
        if (!para) return E_POINTER;
        *para = new TomPara(m_h, m_start, m_end);
        return S_OK;
    }

private:
    // Inside the class the name Select finds the member without arguments and hides the function
    // outside, so this overload passes the call on.
    static void Select(HWND h, ControlState& s, long a, long c) { ::Select(h, s, a, c); }
    HWND m_h;
    long m_start, m_end;
};

// The object behind EM_GETOLEINTERFACE, with two interfaces and one reference count. The control
// keeps a reference while its window lives, and callers may hold theirs longer.
class RichOle : public IRichEditOle, public ITextDocument {
public:
    explicit RichOle(HWND h) : m_h(h) {}
    HRESULT QueryInterface(REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        // Both bases contain an IUnknown, so the casts choose one. COM identity asks for the same
        // pointer at each query for IUnknown, which is the IRichEditOle side here.
        if (iid == IID_IUnknown || iid == IID_IRichEditOle) *object = static_cast<IRichEditOle*>(this);
        else if (iid == IID_ITextDocument) *object = static_cast<ITextDocument*>(this);
        else return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override {
        const ULONG left = --m_refs;
        if (left == 0) delete this;
        return left;
    }
    LONG GetObjectCount() override {
        const ControlState* s = Find(m_h);
        if (!s) return 0;
        LONG n = 0;
        // Each object is a run of its own with its RTF group in object, so counting those runs
        // counts the objects.
        for (const Paragraph& p : s->document.paragraphs)
            for (const Run& r : p.runs) n += r.object.empty() ? 0 : 1;
        return n;
    }
    HRESULT GetSelection(ITextRange** range) override {
        const ControlState* s = Find(m_h);
        if (!s || !range) return E_FAIL;
        *range = new TomRange(m_h, SelStart(*s), SelEnd(*s));
        return S_OK;
    }
    HRESULT Range(long cp1, long cp2, ITextRange** range) override {
        const ControlState* s = Find(m_h);
        if (!s || !range) return E_FAIL;
        const long length = Length(s->document);
        *range = new TomRange(m_h, std::clamp(cp1, 0L, length), std::clamp(cp2, 0L, length));
        return S_OK;
    }
    // Called when the window is destroyed. Without it a caller still holding the object could
    // reach a later window that was given the same handle; with a null handle Find gives nothing
    // and the methods fail.
    void Detach() { m_h = nullptr; }

private:
    HWND m_h;
    ULONG m_refs = 1;
};

// --- keys and the mouse --------------------------------------------------------------------------

bool Ctrl() { return ::GetKeyState(VK_CONTROL) < 0; }
// A negative result has the high bit set, which means the key is down. GetKeyState answers for the
// time of the message being handled, not for the moment of the call.
bool Shift() { return ::GetKeyState(VK_SHIFT) < 0; }

bool ReadOnly(HWND h) { return (::GetWindowLongPtr(h, GWL_STYLE) & ES_READONLY) != 0; }

// The parent sees a key or mouse message first when the event mask asks for it.
bool Filtered(HWND h, const ControlState& s, UINT message, WPARAM wParam, LPARAM lParam) {
    // The key range runs from WM_KEYDOWN to WM_SYSCHAR, so typed characters can be held back as
    // well as keys.
    const bool key = message >= WM_KEYDOWN && message <= WM_SYSCHAR;
    const bool mouse = message >= WM_MOUSEFIRST && message <= WM_MOUSELAST;
    if (!((key && (s.eventMask & ENM_KEYEVENTS)) || (mouse && (s.eventMask & ENM_MOUSEEVENTS)))) return false;
    const HWND parent = ::GetParent(h);
    if (!parent) return false;
    MSGFILTER mf;
    mf.nmhdr.hwndFrom = h;
    mf.nmhdr.idFrom = static_cast<UINT_PTR>(::GetDlgCtrlID(h));
    mf.nmhdr.code = EN_MSGFILTER;
    mf.msg = message;
    mf.wParam = wParam;
    mf.lParam = lParam;
    // An answer other than 0 means the parent has dealt with the message; RichEditProc then
    // returns 0 without acting on it.
    return ::SendMessage(parent, WM_NOTIFY, mf.nmhdr.idFrom, reinterpret_cast<LPARAM>(&mf)) != 0;
}

void TypeText(HWND h, ControlState& s, const std::string& text) {
    if (ReadOnly(h)) return;
    // The length the text will have before the new characters: without the final mark and without
    // the selection that is being replaced. With a limit of 10, ten characters and two of them
    // selected, one more is let in, since 8 + 1 is within 10.
    const long length = Length(s.document) - 1 - (SelEnd(s) - SelStart(s));
    if (length + CharCount(text) > s.limit) {
        return;
    }
    ReplaceSelectionText(h, s, text, true);
}

// With extend the anchor stays and the selection grows or shrinks; without it both ends go to the
// new place.
void MoveCaret(HWND h, ControlState& s, long to, bool extend) {
    Select(h, s, extend ? s.anchor : to, to);
}

// Ctrl with a command letter is dealt with first. Other keys held with Ctrl fall through to the
// second switch, where Home and End test for Ctrl themselves.
LRESULT KeyDown(HWND h, ControlState& s, UINT key) {
    const long length = Length(s.document);
    const bool extend = Shift();
    if (Ctrl()) {
        switch (key) {
            case 'A': Select(h, s, 0, length); return 0;
            case 'C': CopySelection(h, s); return 0;
            case 'X':
                // The copy comes first, and the text is deleted only if it succeeded, so a
                // clipboard held by another program does not cost the user the text.
                if (!ReadOnly(h) && CopySelection(h, s)) ReplaceSelectionText(h, s, "", true);
                return 0;
            case 'V': Paste(h, s); return 0;
            case 'Z': UndoStep(h, s, s.undo, s.redo); return 0;
            case 'Y': UndoStep(h, s, s.redo, s.undo); return 0;
            default: break;
        }
    }
    const Place place = PlaceOf(s.document, s.caret);
    const long paraStart = ParagraphStart(s.document, place.paragraph);
    switch (key) {
        // Without Shift a selection collapses to the side the arrow points to, and the caret does
        // not go a further step.
        case VK_LEFT: MoveCaret(h, s, !extend && SelStart(s) != SelEnd(s) ? SelStart(s) : std::max(0L, s.caret - 1), extend); return 0;
        // length - 1 is the place in front of the final mark, the last one a bare caret can have.
        case VK_RIGHT: MoveCaret(h, s, !extend && SelStart(s) != SelEnd(s) ? SelEnd(s) : std::min(length - 1, s.caret + 1), extend); return 0;
        case VK_HOME: MoveCaret(h, s, Ctrl() ? 0 : paraStart, extend); return 0;
        case VK_END:
            MoveCaret(h, s, Ctrl() ? length - 1 : paraStart + ParagraphLength(s.document.paragraphs[place.paragraph]), extend);
            return 0;
        // Up and Down go by paragraphs rather than wrapped lines. The column is kept in characters
        // and cut to the length of the target: from offset 12 into a paragraph of 5 characters the
        // caret goes to 5.
        case VK_UP:
            if (place.paragraph > 0) {
                const long start = ParagraphStart(s.document, place.paragraph - 1);
                MoveCaret(h, s, start + std::min(place.offset, ParagraphLength(s.document.paragraphs[place.paragraph - 1])), extend);
            }
            return 0;
        case VK_DOWN:
            if (place.paragraph + 1 < s.document.paragraphs.size()) {
                const long start = ParagraphStart(s.document, place.paragraph + 1);
                MoveCaret(h, s, start + std::min(place.offset, ParagraphLength(s.document.paragraphs[place.paragraph + 1])), extend);
            }
            return 0;
        case VK_DELETE:
            if (ReadOnly(h)) return 0;
            if (SelStart(s) == SelEnd(s)) {
                // Only the final mark follows, and that cannot be deleted.
                if (s.caret >= length - 1) return 0;
                // The next character is selected, so that the replacement below deletes either it
                // or the user's selection in the same way.
                s.anchor = s.caret + 1;
            }
            ReplaceSelectionText(h, s, "", true);
            return 0;
        default: return 0;
    }
}

void Char(HWND h, ControlState& s, UINT code) {
    // Backspace arrives here as character 8, while Delete arrives as a key in KeyDown. It selects
    // the character in front of the caret and replaces the selection by nothing; at position 0
    // there is none.
    if (code == 8) {
        if (ReadOnly(h)) return;
        if (SelStart(s) == SelEnd(s)) {
            if (s.caret == 0) return;
            s.anchor = s.caret - 1;
        }
        ReplaceSelectionText(h, s, "", true);
        return;
    }
    if (code == '\r' || code == '\n') {
        // A single-line control ignores Return. TypeText gets "\r", which InsertText takes as the
        // end of a paragraph.
        if (::GetWindowLongPtr(h, GWL_STYLE) & ES_MULTILINE) TypeText(h, s, "\r");
        return;
    }
    if (code == '\t') {
        TypeText(h, s, "\t");
        return;
    }
    if (code < 32 || code == 127) return;  // control keys (Ctrl with a letter) type nothing
    std::string utf8;
    // Writes the code as UTF-8, which the document's text uses: 0xE9 becomes the bytes C3 A9, and
    // 0x20AC becomes E2 82 AC.
    if (code < 0x80) {
        utf8 = static_cast<char>(code);
    } else if (code < 0x800) {
        utf8 += static_cast<char>(0xC0 | (code >> 6));
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        utf8 += static_cast<char>(0xE0 | (code >> 12));
        utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
    }
    TypeText(h, s, utf8);
}

// Gathers what the layout needs. Painting, hit testing and the scroll limits all start from here,
// so a click lands on the character that was drawn there. The result points to the control's
// document and is meant for use at once, before the document changes.
LayoutContext LayoutFor(HWND h, const ControlState& s) {
    LayoutContext c;
    c.document = &s.document;
    c.area = FormatRect(h, s);
    c.zoom = Zoom(s);
    c.lineWidth_twips = s.lineWidth;
    c.multiline = (::GetWindowLongPtr(h, GWL_STYLE) & ES_MULTILINE) != 0;
    // The font from WM_SETFONT applies only to plain text: no RTF source, a font really given, and
    // no font table in the document. Once a format change has entered a face in the table, the
    // fonts of the runs count.
    c.plainFont = s.rtf.empty() && s.font.lfHeight != 0 && s.document.fonts.empty();
    c.font = s.font;
    c.selStart = SelStart(s);
    c.selEnd = SelEnd(s);
    c.scrollY = s.scrollY;
    c.scrollX = s.scrollX;
    return c;
}

// The height of one line of the default text (pixels at the zoom): the step of the arrows and the wheel.
int LineStep(const ControlState& s) { return std::max(1, static_cast<int>(std::lround(16.0 * Zoom(s)))); }

// How far the document can be scrolled: its height beyond the formatting rectangle's (pixels).
int ScrollLimit(HWND h, const ControlState& s) {
    // The device context is needed for measuring text and is given back on the way out; if no CDC
    // can be had, the limit is 0. A document 900 pixels high in a rectangle of 300 gives 600, and
    // one that fits gives 0.
    const HDC hdc = ::GetDC(h);
    int limit = 0;
    if (CDC* dc = CDC::FromHandle(hdc)) {
        const LayoutContext c = LayoutFor(h, s);
        limit = std::max(0, ContentHeight(*dc, c) - static_cast<int>(c.area.bottom - c.area.top));
    }
    ::ReleaseDC(h, hdc);
    return limit;
}

// The vertical scroll bar of a control that has one shows the document's
// height, the rectangle's and the place; it is set only when that changes.
void ShowScrollPlace(HWND h, ControlState& s, int limit) {
    // SetScrollInfo could show a bar on a window made without one, so the style is tested first.
    if (!(::GetWindowLongPtr(h, GWL_STYLE) & WS_VSCROLL)) return;
    const RECT area = FormatRect(h, s);
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = 0;
    si.nPage = static_cast<UINT>(std::max(0L, static_cast<long>(area.bottom - area.top)));
    // Windows lets the thumb go as far as nMax - nPage + 1. With a limit of 600 and a page of 300,
    // nMax is 899 and the last place is exactly 600.
    si.nMax = limit + static_cast<int>(si.nPage) - 1;
    si.nPos = s.scrollY;
    if (si.nMax == s.shownScroll.nMax && si.nPage == s.shownScroll.nPage && si.nPos == s.shownScroll.nPos) return;
    s.shownScroll = si;
    ::SetScrollInfo(h, SB_VERT, &si, TRUE);
}

// How far the document can be scrolled sideways: its width beyond the
// formatting rectangle's (pixels): a table or picture wider than the window.
int ScrollLimitX(HWND h, const ControlState& s) {
    // Measured like the height in ScrollLimit, with the same answer of 0 when the content fits or
    // no CDC is to be had.
    const HDC hdc = ::GetDC(h);
    int limit = 0;
    if (CDC* dc = CDC::FromHandle(hdc)) {
        const LayoutContext c = LayoutFor(h, s);
        limit = std::max(0, ContentWidth(*dc, c) - static_cast<int>(c.area.right - c.area.left));
    }
    ::ReleaseDC(h, hdc);
    return limit;
}

// The horizontal scroll bar, as the vertical one: set only when it changes.
void ShowScrollPlaceX(HWND h, ControlState& s, int limit) {
    if (!(::GetWindowLongPtr(h, GWL_STYLE) & WS_HSCROLL)) return;
    const RECT area = FormatRect(h, s);
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = 0;
    si.nPage = static_cast<UINT>(std::max(0L, static_cast<long>(area.right - area.left)));
    // As in the vertical bar, chosen so that the thumb's last place equals the limit.
    si.nMax = limit + static_cast<int>(si.nPage) - 1;
    si.nPos = s.scrollX;
    if (si.nMax == s.shownScrollX.nMax && si.nPage == s.shownScrollX.nPage && si.nPos == s.shownScrollX.nPos) return;
    s.shownScrollX = si;
    ::SetScrollInfo(h, SB_HORZ, &si, TRUE);
}

// Scrolls the document sideways to a place (pixels from its left edge), kept within its width.
void ScrollToX(HWND h, ControlState& s, int x) {
    // Measured anew at each call, since edits, zoom and the window's size all change it.
    const int limit = ScrollLimitX(h, s);
    x = std::clamp(x, 0, limit);
    if (x != s.scrollX) {
        s.scrollX = x;
        ::InvalidateRect(h, nullptr, TRUE);
    }
    // Called even when the place stayed the same, because the limit may have changed; an unchanged
    // bar is left alone there.
    ShowScrollPlaceX(h, s, limit);
}

// Scrolls the document to a place (pixels from its top), kept within its height.
void ScrollTo(HWND h, ControlState& s, int y) {
    // Callers may pass any place, negative ones and ones far beyond the end too; the clamp here is
    // what keeps scrollY between 0 and the limit.
    const int limit = ScrollLimit(h, s);
    y = std::clamp(y, 0, limit);
    if (y != s.scrollY) {
        s.scrollY = y;
        ::InvalidateRect(h, nullptr, TRUE);
    }
    ShowScrollPlace(h, s, limit);
}

// The place a scroll-bar request (SB_...) moves to.
int ScrollRequest(HWND h, const ControlState& s, int code, int thumb) {
    const RECT area = FormatRect(h, s);
    // A page is one line less than the rectangle, so one line stays in view as a guide: 300 pixels
    // with a step of 16 scroll by 284. The max keeps a very low window moving by at least a pixel.
    const int page = std::max(1, static_cast<int>(area.bottom - area.top) - LineStep(s));
    switch (code) {
        case SB_LINEUP: return s.scrollY - LineStep(s);
        case SB_LINEDOWN: return s.scrollY + LineStep(s);
        case SB_PAGEUP: return s.scrollY - page;
        case SB_PAGEDOWN: return s.scrollY + page;
        case SB_TOP: return 0;
        // A number far beyond a real document's height; ScrollTo brings it back to the limit, so
        // the height need not be measured here.
        case SB_BOTTOM: return 1 << 28;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: return thumb;
        default: return s.scrollY;
    }
}

long HitTest(HWND h, const ControlState& s, POINT p) {
    const HDC hdc = ::GetDC(h);
    // The answer if there is no CDC to measure with: the last place a caret can have.
    long at = Length(s.document) - 1;
    if (CDC* dc = CDC::FromHandle(hdc)) at = PositionAt(*dc, LayoutFor(h, s), p);
    ::ReleaseDC(h, hdc);
    return at;
}

// The window procedure. Creation and destruction come first, because they make and erase the
// state; then the parent may hold back keys and mouse messages; the second switch does the rest.
// Messages it does not know go to DefWindowProc.
LRESULT RichEditProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    ControlState* found = Find(h);
    // Windows sends some messages before WM_CREATE and others after the state was erased; they get
    // the default treatment.
    if (!found && message != WM_CREATE && message != WM_NCCREATE) return ::DefWindowProc(h, message, wParam, lParam);
    switch (message) {
        case WM_CREATE: {
            // Assigned afresh, so the window starts with default values whatever the map held for
            // this handle.
            ControlState& s = States()[h] = ControlState{};
            // Registering a drop target needs OLE to be running; the control works without it, but
            // takes no drops.
            if (win::OleStarted()) {
                s.dropTarget = std::make_shared<DropTarget>();
                s.dropTarget->Register(CWnd::FromHandle(h));
            }
            return ::DefWindowProc(h, message, wParam, lParam);
        }
        case WM_NCDESTROY: {
            // References held by the state are given back before it is erased. After the erase s
            // refers to nothing, so only DefWindowProc is called from there.
            ControlState& s = *found;
            if (s.callback) s.callback->Release();
            if (s.dropTarget) s.dropTarget->Revoke();
            if (s.ole) {
                s.ole->Detach();
                s.ole->Release();
            }
            States().erase(h);
            return ::DefWindowProc(h, message, wParam, lParam);
        }
        default: break;
    }
    if (!found) return ::DefWindowProc(h, message, wParam, lParam);
    ControlState& s = *found;
    // Comes before the second switch, so the parent sees a key before it changes the text.
    if (Filtered(h, s, message, wParam, lParam)) return 0;
    switch (message) {
        case WM_SETTEXT: {
            const char* text = reinterpret_cast<const char*>(lParam);
            const std::string_view t = text ? text : "";
            Document doc;
            // The five characters of the RTF header decide how the text is read, as in
            // ReplaceSelectionText. The source is kept for RtfOf.
            if (t.substr(0, 5) == "{\\rtf") {
                ReadRtf(t, doc);
                s.rtf = std::string(t);
            } else {
                doc = PlainDocument(t);
                s.rtf.clear();
            }
            s.document = std::move(doc);
            s.document.finalMark = false;
            // Setting the text cannot be undone, and older snapshots would bring back a document
            // the caller has replaced.
            s.undo.clear();
            s.redo.clear();
            s.anchor = s.caret = 0;
            Changed(h, s);
            return TRUE;
        }
        case EM_STREAMIN: return StreamIn(h, s, wParam, reinterpret_cast<EDITSTREAM*>(lParam));
        case EM_STREAMOUT: return StreamOut(s, wParam, reinterpret_cast<EDITSTREAM*>(lParam));
        case EM_EXGETSEL:
        case EM_GETSEL: {
            if (message == EM_EXGETSEL) {
                if (auto* r = reinterpret_cast<CHARRANGE*>(lParam)) *r = CHARRANGE{static_cast<LONG>(SelStart(s)), static_cast<LONG>(SelEnd(s))};
                return 0;
            }
            if (auto* a = reinterpret_cast<DWORD*>(wParam)) *a = static_cast<DWORD>(SelStart(s));
            if (auto* b = reinterpret_cast<DWORD*>(lParam)) *b = static_cast<DWORD>(SelEnd(s));
            // The result has 16 bits for each end, so positions above 65535 are complete only in
            // the two values written through the pointers.
            return MAKELONG(static_cast<WORD>(SelStart(s)), static_cast<WORD>(SelEnd(s)));
        }
        case EM_EXSETSEL:
        case EM_SETSEL: {
            long a = 0, b = 0;
            if (message == EM_EXSETSEL) {
                const auto* r = reinterpret_cast<const CHARRANGE*>(lParam);
                if (!r) return SelEnd(s);
                a = r->cpMin, b = r->cpMax;
            } else {
                // Goes through 32 bits, so that a -1 passed as 0xFFFFFFFF in a 64-bit parameter is
                // read as -1.
                a = static_cast<long>(static_cast<std::int32_t>(wParam)), b = static_cast<long>(static_cast<std::int32_t>(lParam));
            }
            const long length = Length(s.document);
            // Negative numbers have meanings of their own: 0 and -1 select everything with the
            // final mark, a start of -1 drops the selection and leaves the caret where it is, and
            // another negative end stands for the end of the text.
            if (a == 0 && b == -1) Select(h, s, 0, length);
            else if (a == -1) Select(h, s, s.caret, s.caret);
            else Select(h, s, a, b < 0 ? length : b);
            return SelEnd(s);
        }
        case EM_REPLACESEL: {
            if (ReadOnly(h)) return 0;
            const char* text = reinterpret_cast<const char*>(lParam);
            ReplaceSelectionText(h, s, text ? text : "", wParam != 0);
            return 0;
        }
        case EM_SETTEXTEX: {
            const auto* st = reinterpret_cast<const SETTEXTEX*>(wParam);
            const char* text = reinterpret_cast<const char*>(lParam);
            const std::string_view t = text ? text : "";
            const bool keepUndo = st && (st->flags & ST_KEEPUNDO);
            if (!st || !(st->flags & ST_SELECTION)) {
                if (keepUndo) PushUndo(s);
                else s.undo.clear(), s.redo.clear();
                // Without ST_SELECTION the whole text is meant, so all of it is selected for the
                // replacement below. The parent hears of the selection only when the work is done.
                s.anchor = 0;
                s.caret = Length(s.document);
            }
            ReplaceSelectionText(h, s, t, keepUndo);
            if (!st || !(st->flags & ST_SELECTION)) {
                if (!keepUndo) s.undo.clear();
                Select(h, s, 0, 0);
            }
            return 1;
        }
        case EM_GETSELTEXT: {
            const std::string text = RangeText(s.document, SelStart(s), SelEnd(s));
            // The caller's buffer must hold the text in UTF-8 and a closing zero, up to four bytes
            // for a character. The returned count leaves the zero out.
            if (char* out = reinterpret_cast<char*>(lParam)) std::memcpy(out, text.c_str(), text.size() + 1);
            return static_cast<LRESULT>(text.size());
        }
        case EM_GETTEXTRANGE: {
            auto* tr = reinterpret_cast<TEXTRANGE*>(lParam);
            if (!tr || !tr->lpstrText) return 0;
            // A negative end stands for the end of the text. The same demand on the caller's
            // buffer holds as for EM_GETSELTEXT.
            const std::string text = RangeText(s.document, tr->chrg.cpMin, tr->chrg.cpMax < 0 ? Length(s.document) : tr->chrg.cpMax);
            std::memcpy(tr->lpstrText, text.c_str(), text.size() + 1);
            return static_cast<LRESULT>(text.size());
        }
        case EM_GETCHARFORMAT: {
            auto* cf = reinterpret_cast<CHARFORMAT2*>(lParam);
            if (!cf) return 0;
            return GetCharFormat(s, (wParam & SCF_SELECTION) != 0, *cf);
        }
        case EM_SETCHARFORMAT: {
            const auto* cf = reinterpret_cast<const CHARFORMAT2*>(lParam);
            return cf ? SetCharFormat(h, s, wParam, *cf) : FALSE;
        }
        case EM_GETPARAFORMAT: {
            auto* pf = reinterpret_cast<PARAFORMAT2*>(lParam);
            return pf ? GetParaFormat(s, *pf) : 0;
        }
        case EM_SETPARAFORMAT: {
            const auto* pf = reinterpret_cast<const PARAFORMAT2*>(lParam);
            return pf ? SetParaFormat(h, s, *pf) : FALSE;
        }
        case EM_CANUNDO: return s.undo.empty() ? FALSE : TRUE;
        case EM_CANREDO: return s.redo.empty() ? FALSE : TRUE;
        case WM_UNDO:
        case EM_UNDO: return UndoStep(h, s, s.undo, s.redo) ? TRUE : FALSE;
        case EM_REDO: return UndoStep(h, s, s.redo, s.undo) ? TRUE : FALSE;
        case EM_EMPTYUNDOBUFFER: s.undo.clear(); s.redo.clear(); return 0;
        case WM_COPY: CopySelection(h, s); return 0;
        case WM_CUT:
            if (!ReadOnly(h) && CopySelection(h, s)) ReplaceSelectionText(h, s, "", true);
            return 0;
        case WM_CLEAR:
            if (!ReadOnly(h)) ReplaceSelectionText(h, s, "", true);
            return 0;
        case WM_PASTE: Paste(h, s); return 0;
        case EM_CANPASTE: {
            COleDataObject data;
            if (!data.AttachClipboard()) return FALSE;
            return data.IsDataAvailable(CF_TEXT) || data.IsDataAvailable(RichTextFormat()) ? TRUE : FALSE;
        }
        // The two messages read 0 differently: here it means the largest limit, in EM_EXLIMITTEXT
        // the default one.
        case EM_LIMITTEXT: s.limit = wParam ? static_cast<long>(wParam) : kLargestLimit; return 0;
        case EM_EXLIMITTEXT: s.limit = lParam ? static_cast<long>(lParam) : kDefaultLimit; return 0;
        case EM_GETLIMITTEXT: return s.limit;
        case EM_SETTARGETDEVICE:
            // With a device, lParam is the line width in twips. Without one, 1 switches wrapping
            // off (-1) and anything else wraps at the window's width (0).
            s.lineWidth = wParam ? static_cast<long>(lParam) : (lParam == 1 ? -1 : 0);
            ::InvalidateRect(h, nullptr, TRUE);
            return TRUE;
        case EM_SETEVENTMASK: {
            // The old mask is returned, so a caller can silence the control for a while and put
            // the mask back.
            const DWORD before = s.eventMask;
            s.eventMask = static_cast<DWORD>(lParam);
            return before;
        }
        case EM_GETEVENTMASK: return s.eventMask;
        case EM_GETRECT: {
            if (auto* r = reinterpret_cast<RECT*>(lParam)) *r = FormatRect(h, s);
            return 0;
        }
        case EM_SETRECT: {
            const auto* r = reinterpret_cast<const RECT*>(lParam);
            // A null rectangle goes back to the default margin.
            s.rectSet = r != nullptr;
            if (r) {
                RECT client;
                ::GetClientRect(h, &client);
                // Turned into distances so the rectangle follows the window's size: in a client of
                // 400 by 300, a rectangle from 10, 10 to 390, 290 is stored as 10 on each side.
                s.rect = RECT{r->left - client.left, r->top - client.top, client.right - r->right, client.bottom - r->bottom};
            }
            ::InvalidateRect(h, nullptr, TRUE);
            return 0;
        }
        case EM_GETZOOM: {
            if (auto* n = reinterpret_cast<int*>(wParam)) *n = s.zoomNum;
            if (auto* d = reinterpret_cast<int*>(lParam)) *d = s.zoomDen;
            return TRUE;
        }
        case EM_SETZOOM: {
            const int n = static_cast<int>(wParam), d = static_cast<int>(lParam);
            // 0 and 0 switch the zoom off. Other pairs must both be positive and within the bounds
            // below, tested by multiplying so that nothing is lost to integer division; 1 to 65 is
            // refused and the old zoom stays.
            if (n == 0 && d == 0) {
                s.zoomNum = s.zoomDen = 0;
            } else {
                // between 1/64 and 64
                if (n <= 0 || d <= 0 || n * 64 < d || n > d * 64) return FALSE;
                s.zoomNum = n, s.zoomDen = d;
            }
            ::InvalidateRect(h, nullptr, TRUE);
            return TRUE;
        }
        case EM_SETOLECALLBACK: {
            auto* callback = reinterpret_cast<IRichEditOleCallback*>(lParam);
            // The new reference is taken before the old one is given back. If the same callback is
            // set twice, the other order could release its last reference.
            if (callback) callback->AddRef();
            if (s.callback) s.callback->Release();
            s.callback = callback;
            return TRUE;
        }
        case EM_GETOLEINTERFACE: {
            auto** out = reinterpret_cast<IRichEditOle**>(lParam);
            if (!out) return FALSE;
            // The object starts with the control's own reference; AddRef then adds one for the
            // caller, who has to release it.
            if (!s.ole) s.ole = new RichOle(h);
            s.ole->AddRef();
            *out = s.ole;
            return TRUE;
        }
        case EM_SETBKGNDCOLOR: {
            // Taken before the change: the caller gets the colour that was in effect, the system's
            // if that was in use.
            const COLORREF before = Background(s);
            s.systemBackground = wParam != 0;
            s.background = static_cast<COLORREF>(lParam);
            ::InvalidateRect(h, nullptr, TRUE);
            return static_cast<LRESULT>(before);
        }
        case EM_SETREADONLY: {
            // The window style is the one place where read-only is kept; ReadOnly, Paste and the
            // drop target all read it from there.
            const auto style = ::GetWindowLongPtr(h, GWL_STYLE);
            ::SetWindowLongPtr(h, GWL_STYLE, wParam ? (style | ES_READONLY) : (style & ~static_cast<std::int64_t>(ES_READONLY)));
            return TRUE;
        }
        case WM_SETFONT: {
            LOGFONT lf{};
            // GetObject returns the number of bytes it filled in; anything but a whole LOGFONT,
            // for instance for a null handle, leaves the former font in place. The handle is kept
            // for WM_GETFONT, while the layout uses the copied LOGFONT.
            if (::GetObject(reinterpret_cast<HGDIOBJ>(wParam), sizeof lf, &lf) == sizeof lf) {
                s.font = lf;
                s.fontHandle = reinterpret_cast<HFONT>(wParam);
            }
            if (lParam) ::InvalidateRect(h, nullptr, TRUE);
            return 0;
        }
        case WM_GETFONT: return reinterpret_cast<LRESULT>(s.fontHandle);
        case WM_GETDLGCODE: {
            LRESULT code = DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
            const auto style = ::GetWindowLongPtr(h, GWL_STYLE);
            // In a dialog Return normally presses the default button. Asking for the message
            // itself brings it to the control, and only multiline controls with ES_WANTRETURN do
            // so.
            if ((style & ES_MULTILINE) && (style & ES_WANTRETURN)) code |= DLGC_WANTMESSAGE;
            return code;
        }
        case WM_KEYDOWN:
            // Page keys turn the pages of a long document.
            if (wParam == VK_NEXT || wParam == VK_PRIOR) {
                ScrollTo(h, s, ScrollRequest(h, s, wParam == VK_NEXT ? SB_PAGEDOWN : SB_PAGEUP, 0));
                return 0;
            }
            return KeyDown(h, s, static_cast<UINT>(wParam));
        case WM_CHAR:
        case WM_IME_CHAR: Char(h, s, static_cast<UINT>(wParam)); return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS: ::InvalidateRect(h, nullptr, TRUE); return 0;
        case WM_LBUTTONDOWN: {
            ::SetFocus(h);
            // The coordinates are signed 16-bit numbers. The casts keep them negative when the
            // mouse is left of or above the window, which happens during a captured drag.
            const POINT p{static_cast<short>(lParam & 0xFFFF), static_cast<short>((lParam >> 16) & 0xFFFF)};
            const long at = HitTest(h, s, p);
            // With Shift the old anchor stays and the selection reaches to the click.
            Select(h, s, (wParam & MK_SHIFT) ? s.anchor : at, at);
            s.mouseSelecting = true;
            ::SetCapture(h);
            return 0;
        }
        case WM_MOUSEMOVE: {
            if (!s.mouseSelecting) return 0;
            const POINT p{static_cast<short>(lParam & 0xFFFF), static_cast<short>((lParam >> 16) & 0xFFFF)};
            const long at = HitTest(h, s, p);
            // Only a new position is selected, since each Select redraws the control and tells the
            // parent.
            if (at != s.caret) Select(h, s, s.anchor, at);
            return 0;
        }
        case WM_LBUTTONUP:
            if (s.mouseSelecting) ::ReleaseCapture();
            s.mouseSelecting = false;
            return 0;
        case WM_CONTEXTMENU: {
            HMENU menu = nullptr;
            CHARRANGE range{static_cast<LONG>(SelStart(s)), static_cast<LONG>(SelEnd(s))};
            // The owner builds the menu and gets the selection to fit it to. The control shows it,
            // receives its commands as its window and destroys it afterwards. Without a menu
            // DefWindowProc passes the message on to the parent.
            if (s.callback) s.callback->GetContextMenu(range.cpMin == range.cpMax ? SEL_EMPTY : SEL_TEXT, nullptr, &range, &menu);
            if (menu) {
                POINT p{static_cast<short>(lParam & 0xFFFF), static_cast<short>((lParam >> 16) & 0xFFFF)};
                ::TrackPopupMenu(menu, 0, p.x, p.y, 0, h, nullptr);
                ::DestroyMenu(menu);
                return 0;
            }
            return ::DefWindowProc(h, message, wParam, lParam);
        }
        case WM_VSCROLL:
            ScrollTo(h, s, ScrollRequest(h, s, LOWORD(wParam), static_cast<short>(HIWORD(wParam))));
            return 0;
        case WM_HSCROLL: {
            const RECT area = FormatRect(h, s);
            // A page sideways also leaves one step of overlap; the places worked out below are
            // clamped by ScrollToX.
            const int page = std::max(1, static_cast<int>(area.right - area.left) - LineStep(s));
            int x = s.scrollX;
            switch (LOWORD(wParam)) {
                case SB_LINELEFT: x -= LineStep(s); break;
                case SB_LINERIGHT: x += LineStep(s); break;
                case SB_PAGELEFT: x -= page; break;
                case SB_PAGERIGHT: x += page; break;
                case SB_LEFT: x = 0; break;
                case SB_RIGHT: x = 1 << 28; break;
                case SB_THUMBTRACK:
                case SB_THUMBPOSITION: x = static_cast<short>(HIWORD(wParam)); break;
                default: break;
            }
            ScrollToX(h, s, x);
            return 0;
        }
        case EM_SCROLL: {
            const int before = s.scrollY;
            // The present place is passed as the thumb, so a thumb code changes nothing here. A
            // move of 48 pixels at a step of 16 is reported as 3 lines, and one cut short at the
            // end of the text as what was really scrolled.
            ScrollTo(h, s, ScrollRequest(h, s, static_cast<int>(wParam), s.scrollY));
            const int step = LineStep(s);
            // The lines scrolled in the low word (negative upwards), TRUE in the high one.
            return static_cast<LRESULT>((static_cast<DWORD>(TRUE) << 16) |
                                        static_cast<WORD>(static_cast<short>((s.scrollY - before) / step)));
        }
        case EM_LINESCROLL:
            // A negative count scrolls up; ScrollTo holds the result within the text.
            ScrollTo(h, s, s.scrollY + static_cast<int>(lParam) * LineStep(s));
            return TRUE;
        case EM_GETFIRSTVISIBLELINE: return s.scrollY / LineStep(s);
        case WM_MOUSEWHEEL: {
            // With Ctrl the wheel changes the zoom, further below; without it the wheel scrolls.
            if (!(LOWORD(wParam) & MK_CONTROL)) {
                // Lines by the system's setting, three by default; a page where it says so.
                UINT lines = 3;
                ::SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
                // A positive turn is away from the user and scrolls up, hence the minus below:
                // -120 with three lines of 16 pixels adds 48 to the place.
                const int notches = static_cast<short>(HIWORD(wParam)) / WHEEL_DELTA;
                const RECT area = FormatRect(h, s);
                const int step = lines == WHEEL_PAGESCROLL ? static_cast<int>(area.bottom - area.top)
                                                           : static_cast<int>(lines) * LineStep(s);
                // Shift turns the wheel sideways, as the frame's scrolled part takes it.
                const bool sideways = (LOWORD(wParam) & MK_SHIFT) != 0;
                // Remembered to see whether the wheel moved anything; the clamp in ScrollTo and
                // ScrollToX leaves the place as it is at either end.
                const int before = sideways ? s.scrollX : s.scrollY;
                if (sideways)
                    ScrollToX(h, s, s.scrollX - notches * static_cast<int>(lines == WHEEL_PAGESCROLL ? 1 : lines) *
                                                    LineStep(s));
                else
                    ScrollTo(h, s, s.scrollY - notches * step);
                // A wheel turned at either end goes on to the parent, as the window layer passes it.
                if ((sideways ? s.scrollX : s.scrollY) == before && notches != 0)
                    return ::DefWindowProc(h, message, wParam, lParam);
                return 0;
            }
            const int notches = static_cast<short>(HIWORD(wParam)) / 120;
            // The present zoom as a rounded percentage, so that steps of 10 start from it: 3 to 2
            // gives 150, and one notch up 160. The result stays between 10 and 500 and is stored
            // over 100.
            int percent = s.zoomNum > 0 && s.zoomDen > 0 ? (s.zoomNum * 100 + s.zoomDen / 2) / s.zoomDen : 100;
            percent = std::clamp(percent + 10 * notches, 10, 500);
            s.zoomNum = percent;
            s.zoomDen = 100;
            ::InvalidateRect(h, nullptr, TRUE);
            return 0;
        }
        case WM_ERASEBKGND: return 1;  // the paint fills the background
        case WM_PAINT: {
            PAINTSTRUCT ps;
            const HDC hdc = ::BeginPaint(h, &ps);
            if (CDC* dc = CDC::FromHandle(hdc)) {
                CRect client;
                ::GetClientRect(h, &client);
                // Fills the whole client area, not just the formatting rectangle, since
                // WM_ERASEBKGND leaves the old pixels standing.
                dc->FillSolidRect(&client, Background(s));
                // A document that changed or a window that was sized keeps its place within reach.
                const RECT area = FormatRect(h, s);
                LayoutContext c = LayoutFor(h, s);
                const int limit = std::max(0, ContentHeight(*dc, c) - static_cast<int>(area.bottom - area.top));
                // The context was filled in before the limit was known, so the place is put right
                // in both; otherwise this paint would still show the old one.
                if (s.scrollY > limit) s.scrollY = limit, c.scrollY = limit;
                ShowScrollPlace(h, s, limit);
                const int limitX = std::max(0, ContentWidth(*dc, c) - static_cast<int>(area.right - area.left));
                if (s.scrollX > limitX) s.scrollX = limitX, c.scrollX = limitX;
                ShowScrollPlaceX(h, s, limitX);
                // The caret is drawn only with the focus and without a selection; -1 stands for
                // none.
                c.caret = ::GetFocus() == h && SelStart(s) == SelEnd(s) ? s.caret : -1;
                Paint(*dc, c, client);
            }
            ::EndPaint(h, &ps);
            return 0;
        }
        default: return ::DefWindowProc(h, message, wParam, lParam);
    }
}

}  // namespace

// Registers the window class and may be called any number of times: if the class is already known,
// it returns TRUE at once. CS_GLOBALCLASS lets every module of the process create the control by
// its class name, as dialog templates do.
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
    // The class has to be registered before a window of it can be created.
    if (!AfxInitRichEdit()) return FALSE;
    return CWnd::Create(MSFTEDIT_CLASS, nullptr, style, rect, parent, id);
}

// The callback runs during this call, and the text is loaded when it returns. The result is the
// number of bytes read; an error of the callback is left in stream.dwError.
long CRichEditCtrl::StreamIn(int format, EDITSTREAM& stream) {
    return static_cast<long>(SendMessage(EM_STREAMIN, static_cast<WPARAM>(format), reinterpret_cast<LPARAM>(&stream)));
}

// Returns the number of bytes the callback accepted; its error, if there was one, is in
// stream.dwError.
long CRichEditCtrl::StreamOut(int format, EDITSTREAM& stream) {
    return static_cast<long>(SendMessage(EM_STREAMOUT, static_cast<WPARAM>(format), reinterpret_cast<LPARAM>(&stream)));
}

void CRichEditCtrl::GetSel(CHARRANGE& range) const {
    ::SendMessage(m_hWnd, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

void CRichEditCtrl::GetSel(long& start, long& end) const {
    CHARRANGE r;
    GetSel(r);
    start = r.cpMin;
    end = r.cpMax;
}

void CRichEditCtrl::SetSel(CHARRANGE& range) { SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range)); }

// Negative numbers work as in EM_EXSETSEL: 0 and -1 select the whole text.
void CRichEditCtrl::SetSel(long start, long end) {
    CHARRANGE r{static_cast<LONG>(start), static_cast<LONG>(end)};
    SetSel(r);
}

void CRichEditCtrl::ReplaceSel(const char* text, BOOL canUndo) {
    SendMessage(EM_REPLACESEL, static_cast<WPARAM>(canUndo), reinterpret_cast<LPARAM>(text));
}

std::string CRichEditCtrl::GetSelText() const {
    CHARRANGE r;
    GetSel(r);
    // Room for four bytes a character, the most UTF-8 needs, and a closing zero: 5 characters get
    // 21 bytes. The message writes without knowing the size, so the room has to suffice
    // beforehand; the string is cut to the real length afterwards.
    std::string text(static_cast<std::size_t>(std::max(0L, static_cast<long>(r.cpMax - r.cpMin))) * 4 + 1, '\0');
    const auto n = ::SendMessage(m_hWnd, EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(n));
    return text;
}

// The returned mask says which fields of format hold for the whole selection; the others show the
// first run's values.
DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMAT2& format) const {
    return static_cast<DWORD>(::SendMessage(m_hWnd, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format)));
}

DWORD CRichEditCtrl::GetDefaultCharFormat(CHARFORMAT2& format) const {
    return static_cast<DWORD>(::SendMessage(m_hWnd, EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format)));
}

BOOL CRichEditCtrl::SetSelectionCharFormat(CHARFORMAT2& format) {
    return static_cast<BOOL>(SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format)));
}

// Changes the format for text that has none to follow; the existing text keeps its own.
BOOL CRichEditCtrl::SetDefaultCharFormat(CHARFORMAT2& format) {
    return static_cast<BOOL>(SendMessage(EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format)));
}

DWORD CRichEditCtrl::GetParaFormat(PARAFORMAT2& format) const {
    return static_cast<DWORD>(::SendMessage(m_hWnd, EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format)));
}

BOOL CRichEditCtrl::SetParaFormat(PARAFORMAT2& format) {
    return static_cast<BOOL>(SendMessage(EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format)));
}

BOOL CRichEditCtrl::CanUndo() const { return static_cast<BOOL>(::SendMessage(m_hWnd, EM_CANUNDO, 0, 0)); }
BOOL CRichEditCtrl::Undo() { return static_cast<BOOL>(SendMessage(EM_UNDO)); }
BOOL CRichEditCtrl::CanRedo() const { return static_cast<BOOL>(::SendMessage(m_hWnd, EM_CANREDO, 0, 0)); }
BOOL CRichEditCtrl::Redo() { return static_cast<BOOL>(SendMessage(EM_REDO)); }
void CRichEditCtrl::EmptyUndoBuffer() { SendMessage(EM_EMPTYUNDOBUFFER); }
void CRichEditCtrl::Cut() { SendMessage(WM_CUT); }
void CRichEditCtrl::Copy() { SendMessage(WM_COPY); }
void CRichEditCtrl::Paste() { SendMessage(WM_PASTE); }
void CRichEditCtrl::Clear() { SendMessage(WM_CLEAR); }
// The message takes 0 as the default limit, so a caller's 0, meaning no limit, is sent as the
// largest number.
void CRichEditCtrl::LimitText(long chars) { SendMessage(EM_EXLIMITTEXT, 0, chars ? chars : kLargestLimit); }
long CRichEditCtrl::GetLimitText() const { return static_cast<long>(::SendMessage(m_hWnd, EM_GETLIMITTEXT, 0, 0)); }

// With a null device a width of 1 switches wrapping off and 0 wraps at the window.
BOOL CRichEditCtrl::SetTargetDevice(HDC dc, long lineWidth_twips) {
    return static_cast<BOOL>(SendMessage(EM_SETTARGETDEVICE, reinterpret_cast<WPARAM>(dc), lineWidth_twips));
}

DWORD CRichEditCtrl::SetEventMask(DWORD mask) { return static_cast<DWORD>(SendMessage(EM_SETEVENTMASK, 0, mask)); }
DWORD CRichEditCtrl::GetEventMask() const { return static_cast<DWORD>(::SendMessage(m_hWnd, EM_GETEVENTMASK, 0, 0)); }
void CRichEditCtrl::GetRect(RECT* rect) const { ::SendMessage(m_hWnd, EM_GETRECT, 0, reinterpret_cast<LPARAM>(rect)); }
void CRichEditCtrl::SetRect(const RECT* rect) { SendMessage(EM_SETRECT, 0, reinterpret_cast<LPARAM>(rect)); }

BOOL CRichEditCtrl::SetOLECallback(IRichEditOleCallback* callback) {
    return static_cast<BOOL>(SendMessage(EM_SETOLECALLBACK, 0, reinterpret_cast<LPARAM>(callback)));
}

// The pointer comes with a reference the caller has to release. It stays null if the window has no
// state.
IRichEditOle* CRichEditCtrl::GetIRichEditOle() const {
    IRichEditOle* ole = nullptr;
    ::SendMessage(m_hWnd, EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&ole));
    return ole;
}

COLORREF CRichEditCtrl::SetBackgroundColor(BOOL systemColour, COLORREF colour) {
    return static_cast<COLORREF>(SendMessage(EM_SETBKGNDCOLOR, static_cast<WPARAM>(systemColour), static_cast<LPARAM>(colour)));
}

BOOL CRichEditCtrl::SetReadOnly(BOOL readOnly) {
    return static_cast<BOOL>(SendMessage(EM_SETREADONLY, static_cast<WPARAM>(readOnly), 0));
}

// Answered by DefWindowProc from the window text that Changed keeps up to date, so this is the
// length of that text and not a position in the document, where characters and marks are counted.
long CRichEditCtrl::GetTextLength() const {
    return static_cast<long>(::SendMessage(m_hWnd, WM_GETTEXTLENGTH, 0, 0));
}

namespace richedit {

// Gives access to the control's own document, not a copy. The pointer is good until the window is
// destroyed, and what it shows changes with each edit; another kind of window gives null.
const Document* DocumentOf(HWND control) {
    const ControlState* s = Find(control);
    return s ? &s->document : nullptr;
}

// The source as it was loaded, which is empty for plain text; null if the window is not one of
// these controls.
const std::string* RtfOf(HWND control) {
    const ControlState* s = Find(control);
    return s ? &s->rtf : nullptr;
}

// This and the two below answer for a window without state with what a new control would have: the
// system's window colour, a zoom of 1.0 and wrapping at the window's width.
COLORREF BackgroundOf(HWND control) {
    const ControlState* s = Find(control);
    return s ? Background(*s) : ::GetSysColor(COLOR_WINDOW);
}

double ZoomOf(HWND control) {
    const ControlState* s = Find(control);
    return s ? Zoom(*s) : 1.0;
}

long LineWidthOf(HWND control) {
    const ControlState* s = Find(control);
    return s ? s->lineWidth : 0;
}

}  // namespace richedit
