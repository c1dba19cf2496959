/*
 * Drives a Windows rich edit control by messages, stream callbacks and the text object model, so
 * that a document can be loaded, saved, formatted, searched and its tables rewritten. RTF travels
 * through a CRtfBuffer: the stream-out appends chunks and joins them into one block, and the
 * stream-in accepts just such a one-block buffer, otherwise loading the template. Table edits take
 * the selection out as RTF, change the string and stream it back. Format setters fill a structure
 * whose mask names what may change, send it and return the focus to the control. An OLE callback,
 * installed at window creation, decides which data may enter and supplies storage.
 */
#include "ui/editor/COleRichEditCtrl.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "draw/CDC.h"
#include "lingora/lingora.h"
#include "system/Folders.h"
#include "ui/editor/CRtfTableRow.h"
#include "win/msgbox.h"
#include "winsys/paths.h"

namespace {

constexpr WPARAM kSelectionFormat = SCF_SELECTION;

// The map is built on first use, so a registration that runs during the static initialisation of
// another module still finds it constructed.
std::map<std::pair<UINT, std::string>, std::string>& RtfResources() {
    static std::map<std::pair<UINT, std::string>, std::string> resources;
    return resources;
}

// Stream-in callback: hands the control the next piece of block 0 on each call. Returning 0 with
// *done at 0 tells the control that the stream has ended; a nonzero return would mean an error.
DWORD CALLBACK ReadBuffer(DWORD_PTR cookie, BYTE* buffer, LONG bytes, LONG* done) {
    auto* rtf = reinterpret_cast<CRtfBuffer*>(cookie);
    *done = 0;
    const int size = rtf->GetBlockSize(0);
    // A length of 0 asks for the current read position without consuming anything; its distance
    // from the block's start is what has been delivered so far. With a block of 10000 bytes and
    // 4096 already read, at is 4096 and at most 5904 bytes are left.
    const char* start = rtf->ReadAt(0, 0);
    if (!start) return 0;
    const int at = static_cast<int>(start - rtf->GetBlock(0));
    const int n = std::min<int>(bytes, size - at);
    if (n <= 0) return 0;
    // This second ReadAt is the one that has to move the read position on by n; otherwise the
    // control would be given the same bytes again and again.
    std::memcpy(buffer, rtf->ReadAt(0, n), static_cast<std::size_t>(n));
    *done = n;
    return 0;
}

// Stream-out callback: takes each chunk whole and reports all of it as written, since a smaller
// count would make the control stop. The chunks may lie in separate blocks until StreamOutRtf
// joins them.
DWORD CALLBACK AppendToBuffer(DWORD_PTR cookie, BYTE* buffer, LONG bytes, LONG* done) {
    reinterpret_cast<CRtfBuffer*>(cookie)->AppendBlock(reinterpret_cast<const char*>(buffer), bytes);
    *done = bytes;
    return 0;
}

// Stream-in callback for a plain string. The cookie pairs the text with the offset already
// delivered; the offset never passes the text's size, so the last call yields n = 0 and ends the
// stream.
DWORD CALLBACK ReadString(DWORD_PTR cookie, BYTE* buffer, LONG bytes, LONG* done) {
    auto* source = reinterpret_cast<std::pair<const std::string*, std::size_t>*>(cookie);
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(bytes), source->first->size() - source->second);
    std::memcpy(buffer, source->first->data() + source->second, n);
    source->second += n;
    *done = static_cast<LONG>(n);
    return 0;
}

// The text object model's document of a control; null without one.
ITextDocument* TextDocumentOf(const CRichEditCtrl& control) {
    // The document handed back carries its own reference, which the caller must release; the OLE
    // interface is needed just for the query and is released here.
    IRichEditOle* ole = control.GetIRichEditOle();
    if (!ole) return nullptr;
    ITextDocument* doc = nullptr;
    if (ole->QueryInterface(IID_ITextDocument, reinterpret_cast<void**>(&doc)) != S_OK) doc = nullptr;
    ole->Release();
    return doc;
}

}  // namespace

std::string TranslateEditorText(const char* context, const char* text) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_uVEX", context, text);
}

// --- the callback ---------------------------------------------------------------------------------

COleRichEditCtrl::IExRichEditOleCallback::IExRichEditOleCallback() {
    // On failure the pointer stays null, and GetNewStorage answers every request with E_FAIL.
    if (FAILED(StgCreateDocfile(L"", STGM_TRANSACTED | STGM_CREATE | STGM_SHARE_EXCLUSIVE | STGM_READWRITE, 0,
                                &rootStorage)))
        rootStorage = nullptr;
}

// Protected, so the object cannot be deleted from outside or put on the stack; it ends through
// Release.
COleRichEditCtrl::IExRichEditOleCallback::~IExRichEditOleCallback() {
    if (rootStorage) rootStorage->Release();
}

HRESULT COleRichEditCtrl::IExRichEditOleCallback::QueryInterface(REFIID iid, void** object) {
    if (!object) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IRichEditOleCallback) {
        *object = this;
        // By the COM rule an interface handed out is already counted, so the receiver owes one
        // Release.
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

// The count starts at 0, not 1: whoever creates the object must call AddRef for its own reference,
// as PreSubclassWindow does.
ULONG COleRichEditCtrl::IExRichEditOleCallback::AddRef() { return static_cast<ULONG>(++refCount); }

ULONG COleRichEditCtrl::IExRichEditOleCallback::Release() {
    // The result is kept in a local because the member no longer exists once the object has
    // deleted itself.
    const int left = --refCount;
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
}

HRESULT COleRichEditCtrl::IExRichEditOleCallback::GetNewStorage(IStorage** storage) {
    if (!storage) return E_POINTER;
    *storage = nullptr;
    if (!rootStorage) return E_FAIL;
    // Counted up even if the creation below fails, so a name is not used twice within one
    // callback: the first object gets REOLEStorage1, the next REOLEStorage2.
    ++storageCount;
    const std::wstring name = L"REOLEStorage" + std::to_wstring(storageCount);
    return rootStorage->CreateStorage(name, STGM_TRANSACTED | STGM_CREATE | STGM_SHARE_EXCLUSIVE | STGM_READWRITE, 0, 0,
                                      storage);
}

HRESULT COleRichEditCtrl::IExRichEditOleCallback::GetInPlaceContext(void**, void**, void*) { return S_OK; }
HRESULT COleRichEditCtrl::IExRichEditOleCallback::ShowContainerUI(BOOL) { return S_OK; }

// A missing class id is refused just like a foreign one.
HRESULT COleRichEditCtrl::IExRichEditOleCallback::QueryInsertObject(CLSID* clsid, IStorage*, LONG) {
    // a pasted or dropped object could be activated: only pictures come in
    return clsid && *clsid == CLSID_StaticPicture ? S_OK : E_FAIL;
}

HRESULT COleRichEditCtrl::IExRichEditOleCallback::DeleteObject(void*) { return S_OK; }

HRESULT COleRichEditCtrl::IExRichEditOleCallback::QueryAcceptData(COleDataObject*, CLIPFORMAT* format, DWORD, BOOL,
                                                                  HGLOBAL) {
    // The decision rests on the clipboard format alone. Whether the control is merely asking or
    // really pasting makes no difference, so both get the same answer.
    if (!format) return E_FAIL;
    const CLIPFORMAT f = *format;
    const bool text = f == CF_TEXT || f == CF_UNICODETEXT || f == RichTextFormat();
    const bool picture = f == CF_DIB || f == CF_BITMAP || f == CF_ENHMETAFILE || f == CF_METAFILEPICT;
    return text || picture ? S_OK : E_FAIL;
}

HRESULT COleRichEditCtrl::IExRichEditOleCallback::ContextSensitiveHelp(BOOL) { return S_OK; }
// E_NOTIMPL leaves it to the control to build the clipboard data for a copy or cut itself.
HRESULT COleRichEditCtrl::IExRichEditOleCallback::GetClipboardData(CHARRANGE*, DWORD, void**) { return E_NOTIMPL; }
HRESULT COleRichEditCtrl::IExRichEditOleCallback::GetDragDropEffect(BOOL, DWORD, DWORD*) { return S_OK; }
HRESULT COleRichEditCtrl::IExRichEditOleCallback::GetContextMenu(WORD, void*, CHARRANGE*, HMENU*) { return S_OK; }

// --- creation and window behaviour ------------------------------------------------------------------

COleRichEditCtrl::COleRichEditCtrl() = default;

COleRichEditCtrl::~COleRichEditCtrl() {
    // the window holds the callback's reference; our own goes here
    if (callback) callback->Release();
}

BOOL COleRichEditCtrl::PreCreateWindow(CREATESTRUCT& cs) {
    AfxInitRichEdit();
    // Must be set before the base call and the creation that follows, since the class of a window
    // cannot be exchanged afterwards.
    cs.lpszClass = MSFTEDIT_CLASS;
    return CRichEditCtrl::PreCreateWindow(cs);
}

// Runs both when the window is created and when an existing one is attached. In the first case it
// comes before WM_CREATE has been handled and the control may not accept the callback yet;
// callbackSet keeps the outcome, and OnCreate tries again. For an attached window no OnCreate
// follows, so this is the one attempt.
void COleRichEditCtrl::PreSubclassWindow() {
    CRichEditCtrl::PreSubclassWindow();
    if (!callback) {
        callback = new IExRichEditOleCallback;
        // This is our own reference, given back in the destructor. The control takes a further one
        // when it accepts the callback, so neither side can delete the object under the other.
        callback->AddRef();
    }
    callbackSet = static_cast<BOOL>(::SendMessage(m_hWnd, EM_SETOLECALLBACK, 0, reinterpret_cast<LPARAM>(callback)));
}

int COleRichEditCtrl::OnCreate(LPCREATESTRUCT createStruct) {
    // -1 makes Windows abandon the creation, so the callback is not tried on a window that is
    // about to go.
    if (CRichEditCtrl::OnCreate(createStruct) == -1) return -1;
    if (!callbackSet && callback)
        callbackSet = static_cast<BOOL>(SendMessage(EM_SETOLECALLBACK, 0, reinterpret_cast<LPARAM>(callback)));
    return 0;
}

BOOL COleRichEditCtrl::OnMouseWheel(UINT flags, short delta, CPoint screenPoint) {
    const BOOL handled = CRichEditCtrl::OnMouseWheel(flags, delta, screenPoint);
    // Sent after the base class has zoomed, so a parent that calls GetZoomPercent on this message
    // already gets the new value. The message carries the key flags but neither the wheel distance
    // nor the position.
    if ((flags & MK_CONTROL) && GetParent()) GetParent()->SendMessage(WM_MOUSEWHEEL, flags, 0);
    return handled;
}

BOOL COleRichEditCtrl::PreTranslateMessage(MSG* msg) {
    // The key press is consumed here, before a surrounding dialog could use it to move the focus
    // and before a WM_CHAR is made from it. Modifier keys are not looked at, so Shift+Tab takes
    // the same path.
    if (msg->hwnd == m_hWnd && msg->message == WM_KEYDOWN && msg->wParam == VK_TAB) {
        SETTEXTEX st;
        st.flags = ST_KEEPUNDO | ST_SELECTION;
        st.codepage = CP_UNICODE;
        SendMessage(EM_SETTEXTEX, reinterpret_cast<WPARAM>(&st), reinterpret_cast<LPARAM>("\t"));
        return TRUE;
    }
    // Ctrl with a letter arrives as WM_CHAR holding the letter's place in the alphabet: F is 6, K
    // is 11 and U is 21. They switch bold, italic and underline.
    if (msg->hwnd == m_hWnd && msg->message == WM_CHAR && (msg->wParam == 6 || msg->wParam == 11 || msg->wParam == 21)) {
        const DWORD effect = msg->wParam == 6 ? CFE_BOLD : msg->wParam == 11 ? CFE_ITALIC : CFE_UNDERLINE;
        CHARFORMAT2 cf;
        SendMessage(EM_GETCHARFORMAT, kSelectionFormat, reinterpret_cast<LPARAM>(&cf));
        const bool on = (cf.dwEffects & effect) != 0;
        CHARFORMAT2 set;
        // For these three the CFE_ effect bit and the CFM_ mask bit have the same value, so one
        // constant serves as both. With just this bit in the mask, the other attributes of the
        // selection stay as they are.
        set.dwMask = effect;
        set.dwEffects = on ? 0 : effect;
        SendMessage(EM_SETCHARFORMAT, kSelectionFormat, reinterpret_cast<LPARAM>(&set));
        SetFocus();
        return TRUE;
    }
    return CRichEditCtrl::PreTranslateMessage(msg);
}

// Empty hook for derived classes. StreamInRtf and RewriteSelection call it once the control holds
// the new content; StreamInResource does not.
void COleRichEditCtrl::OnStreamInDone() {}

// --- RTF streams -----------------------------------------------------------------------------------------

void COleRichEditCtrl::StreamInRtf(CRtfBuffer& rtf, BOOL bSelection) {
    // NewDocument itself comes back here with a buffer filled by SetText. That buffer must
    // therefore hold exactly one block, or the two methods would call each other without end.
    if (rtf.GetBlockCount() != 1) {
        NewDocument();
        return;
    }
    // ReadBuffer goes on from the buffer's own read position, so a buffer that has been read
    // before would deliver just its rest, or nothing, without this rewind.
    rtf.SetReadPosition(0, 0);
    EDITSTREAM es;
    es.dwCookie = reinterpret_cast<DWORD_PTR>(&rtf);
    es.pfnCallback = &ReadBuffer;
    // Without SFF_SELECTION the control replaces the whole document, wherever the selection is.
    StreamIn(SF_RTF | (bSelection ? SFF_SELECTION : 0), es);
    OnStreamInDone();
}

void COleRichEditCtrl::StreamOutRtf(CRtfBuffer& rtf, BOOL bSelection) {
    // The callback only appends, so earlier content would otherwise stand in front of the new RTF.
    rtf.RemoveAll();
    EDITSTREAM es;
    es.dwCookie = reinterpret_cast<DWORD_PTR>(&rtf);
    es.pfnCallback = &AppendToBuffer;
    StreamOut(SF_RTF | (bSelection ? SFF_SELECTION : 0), es);
    rtf.AppendBlock("", 1);  // the block is NUL-terminated RTF, as every document in a buffer
    // Comes after the terminator so that it ends up in the same block. ReadBuffer looks at block 0
    // alone and StreamInRtf refuses several blocks, so an unjoined buffer could not be loaded
    // again.
    rtf.Join();
}

long COleRichEditCtrl::StreamInResource(UINT id, const char* type) {
    // A null type is turned into the same key here as in RegisterRtfResource, so both reach the
    // same entry.
    const auto it = RtfResources().find({id, type ? type : ""});
    if (it == RtfResources().end()) return 0;
    std::pair<const std::string*, std::size_t> source{&it->second, 0};
    EDITSTREAM es;
    // The cookie points to a local, which is enough because StreamIn returns only after the
    // callback has been served to the end.
    es.dwCookie = reinterpret_cast<DWORD_PTR>(&source);
    es.pfnCallback = &ReadString;
    return StreamIn(SF_RTF, es);
}

void COleRichEditCtrl::RegisterRtfResource(UINT id, const char* type, std::string rtf) {
    // A second registration under the same id and type replaces the first.
    RtfResources()[{id, type ? type : ""}] = std::move(rtf);
}

// --- selection -----------------------------------------------------------------------------------------------

BOOL COleRichEditCtrl::GetSelection(long& start, long& end) const {
    // Both values are written in either case; without a selection they are equal and give the
    // caret position.
    GetSel(start, end);
    return start != end ? TRUE : FALSE;
}

void COleRichEditCtrl::SetSelection(long start, long end) { SetSel(start, end); }

void COleRichEditCtrl::ReplaceSelection(const std::string& text) {
    SETTEXTEX st;
    // ST_SELECTION limits the change to the selection, where the message would otherwise replace
    // the whole text; ST_KEEPUNDO preserves the undo history.
    st.flags = ST_KEEPUNDO | ST_SELECTION;
    // Code page 0 is the system's ANSI code page. A text that begins like an RTF document is
    // parsed as RTF instead of being inserted literally. It is passed as a C string, so it ends at
    // the first NUL.
    st.codepage = 0;
    SendMessage(EM_SETTEXTEX, reinterpret_cast<WPARAM>(&st), reinterpret_cast<LPARAM>(text.c_str()));
}

void COleRichEditCtrl::Redo() { SendMessage(EM_REDO); }

// --- character formats ----------------------------------------------------------------------------------------

void COleRichEditCtrl::GetCharFormat(DWORD& mask, DWORD& effects, COLORREF& colour, COLORREF& backColour,
                                     std::string& face, LONG& height_twips, BOOL bDefault) {
    CHARFORMAT2 cf;
    SendMessage(EM_GETCHARFORMAT, bDefault ? SCF_DEFAULT : SCF_SELECTION, reinterpret_cast<LPARAM>(&cf));
    // For a selection the control clears the mask bit of an attribute that is not uniform, for
    // example the size when 10 and 12 point text are both marked. The matching output then keeps
    // the caller's value, so callers must initialise it or test the mask. The effects are handed
    // over unfiltered and need the same test.
    mask = cf.dwMask;
    effects = cf.dwEffects;
    if (mask & CFM_COLOR) colour = cf.crTextColor;
    if (mask & CFM_BACKCOLOR) backColour = cf.crBackColor;
    if (mask & CFM_FACE) face = cf.szFaceName;
    if (mask & CFM_SIZE) height_twips = cf.yHeight;
}

namespace {
// Shared end of the character format setters. The extra flags count for the selection only and are
// dropped for the default format. The focus returns to the control so that typing can go on after
// a click elsewhere.
void SetFormat(COleRichEditCtrl& control, CHARFORMAT2& cf, BOOL bDefault, WPARAM extra = 0) {
    control.SendMessage(EM_SETCHARFORMAT, bDefault ? SCF_DEFAULT : (SCF_SELECTION | extra), reinterpret_cast<LPARAM>(&cf));
    control.SetFocus();
}
}  // namespace

// A bit in mask but not in effects is switched off, and a bit outside mask is left alone: with
// bold and italic in mask and bold in effects, the text becomes bold and loses its italics, while
// underlining stays.
void COleRichEditCtrl::SetEffects(DWORD mask, DWORD effects, BOOL bDefault) {
    CHARFORMAT2 cf;
    cf.dwMask = mask;
    cf.dwEffects = effects;
    SetFormat(*this, cf, bDefault);
}

void COleRichEditCtrl::SetFaceName(const std::string& name, BOOL bDefault) {
    CHARFORMAT2 cf;
    cf.dwMask = CFM_FACE;
    // The structure's name field holds 32 characters including the terminator, hence the cut at
    // 31.
    std::snprintf(cf.szFaceName, sizeof cf.szFaceName, "%.31s", name.c_str());
    SetFormat(*this, cf, bDefault);
}

void COleRichEditCtrl::SetHeight(LONG height_twips, BOOL bDefault) {
    CHARFORMAT2 cf;
    cf.dwMask = CFM_SIZE;
    // Twips are twentieths of a point, so 12 points are 240.
    cf.yHeight = height_twips;
    SetFormat(*this, cf, bDefault, SCF_USEUIRULES);
}

void COleRichEditCtrl::SetTextColor(COLORREF colour, BOOL bDefault) {
    CHARFORMAT2 cf;
    // CFM_COLOR also governs the automatic-colour effect, under which the control would ignore
    // crTextColor; adding CFE_AUTOCOLOR here would make the colour passed in meaningless.
    cf.dwMask = CFM_COLOR;
    cf.crTextColor = colour;
    SetFormat(*this, cf, bDefault);
}

void COleRichEditCtrl::SetBackColor(COLORREF colour, BOOL bDefault) {
    CHARFORMAT2 cf;
    cf.dwMask = CFM_BACKCOLOR;
    cf.crBackColor = colour;
    SetFormat(*this, cf, bDefault);
}

// --- paragraph formats ------------------------------------------------------------------------------------------

void COleRichEditCtrl::GetParaFormat(DWORD& mask, WORD& alignment, short& tabCount, LONG tabs[MAX_TAB_STOPS],
                                     WORD& numbering, WORD& numberingStyle, WORD& numberingTab, LONG& startIndent,
                                     LONG& offset, LONG& rightIndent, LONG& spaceBefore, BYTE& lineSpacingRule,
                                     LONG& lineSpacing, LONG& spaceAfter, short& style) {
    PARAFORMAT2 pf;
    SendMessage(EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&pf));
    // Unlike in GetCharFormat, every value below is copied whatever the mask says. A field whose
    // bit is clear differs between the selected paragraphs and must not be taken as valid for all
    // of them.
    mask = pf.dwMask;
    alignment = pf.wAlignment;
    tabCount = pf.cTabCount;
    // The caller's array must have room for MAX_TAB_STOPS entries; only the first tabCount of them
    // are meaningful.
    for (int i = 0; i < MAX_TAB_STOPS; ++i) tabs[i] = pf.rgxTabs[i];
    numbering = pf.wNumbering;
    numberingStyle = pf.wNumberingStyle;
    numberingTab = pf.wNumberingTab;
    startIndent = pf.dxStartIndent;
    offset = pf.dxOffset;
    rightIndent = pf.dxRightIndent;
    spaceBefore = pf.dySpaceBefore;
    lineSpacingRule = pf.bLineSpacingRule;
    lineSpacing = pf.dyLineSpacing;
    spaceAfter = pf.dySpaceAfter;
    style = pf.sStyle;
}

namespace {
// The control applies just the fields named in dwMask, so each setter fills the mask together with
// its values. Without a selection the paragraph holding the caret is changed.
void SetPara(COleRichEditCtrl& control, PARAFORMAT2& pf) {
    control.SendMessage(EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&pf));
    control.SetFocus();
}
}  // namespace

void COleRichEditCtrl::SetAlignment(WORD alignment) {
    PARAFORMAT2 pf;
    pf.dwMask = PFM_ALIGNMENT;
    pf.wAlignment = alignment;
    SetPara(*this, pf);
}

void COleRichEditCtrl::SetIndents(LONG startIndent, LONG offset) {
    PARAFORMAT2 pf;
    pf.dwMask = PFM_STARTINDENT | PFM_OFFSET;
    pf.dxStartIndent = startIndent;
    // The offset applies to the second and later lines and is relative to the first: a start
    // indent of 300 with an offset of 200 puts the first line at 300 and the others at 500 twips.
    pf.dxOffset = offset;
    SetPara(*this, pf);
}

void COleRichEditCtrl::SetNumbering(WORD numbering, WORD style, WORD tab) {
    PARAFORMAT2 pf;
    pf.dwMask = PFM_NUMBERING | PFM_NUMBERINGSTYLE | PFM_NUMBERINGTAB | PFM_NUMBERINGSTART;
    pf.wNumbering = numbering;
    pf.wNumberingStyle = style;
    pf.wNumberingTab = tab;
    // Named in the mask as well, so each call makes the numbering begin at 1 again.
    pf.wNumberingStart = 1;
    SetPara(*this, pf);
}

void COleRichEditCtrl::SetLineSpacing(BYTE rule) {
    PARAFORMAT2 pf;
    pf.dwMask = PFM_LINESPACING;
    pf.bLineSpacingRule = rule;
    // Gives 20, 30 and 40 for the rules 0, 1 and 2, which is single, one and a half and double
    // spacing in twentieths of a line. For these three rules the control goes by the rule itself
    // and ignores the value.
    pf.dyLineSpacing = (rule + 2) * 10;
    SetPara(*this, pf);
}

void COleRichEditCtrl::SetTabs(short count, const LONG tabs[MAX_TAB_STOPS]) {
    PARAFORMAT2 pf;
    pf.dwMask = PFM_TABSTOPS;
    pf.cTabCount = count;
    // Reads all MAX_TAB_STOPS entries, so the caller's array must have that length even when count
    // is smaller.
    for (int i = 0; i < MAX_TAB_STOPS; ++i) pf.rgxTabs[i] = tabs[i];
    SetPara(*this, pf);
}

// Works through the text object model. A step that fails is skipped, yet each interface obtained
// is released and the focus is set in the end.
void COleRichEditCtrl::SetParagraphStyle(int n) {
    ITextDocument* doc = TextDocumentOf(*this);
    if (doc) {
        long start = 0, end = 0;
        // Kept because the range is widened and selected below; the user's selection is put back
        // at the end.
        GetSel(start, end);
        ITextRange* range = nullptr;
        if (doc->GetSelection(&range) == S_OK) {
            ITextPara* para = nullptr;
            if (range->GetPara(&para) == S_OK) {
                // The built-in styles have negative numbers: -1 is normal, -2 heading 1, -3
                // heading 2. So n = 3 gives heading 2.
                para->SetStyle(-n);
                para->Release();
            }
            // Widened to whole paragraphs so that the bold setting reaches the full heading and
            // not just the marked characters.
            range->Expand(tomParagraph, nullptr);
            range->Select();
            ITextFont* font = nullptr;
            if (range->GetFont(&font) == S_OK) {
                // With n = 1 bold is taken off again, which also removes bold that was set by hand
                // in these paragraphs.
                font->SetBold(n > 1 ? tomTrue : tomFalse);
                font->Release();
            }
            range->Release();
        }
        SetSel(start, end);
        doc->Release();
    }
    SetFocus();
}

// --- zoom -----------------------------------------------------------------------------------------------------------

int COleRichEditCtrl::GetZoomPercent() {
    int numerator = 0, denominator = 0;
    SendMessage(EM_GETZOOM, reinterpret_cast<WPARAM>(&numerator), reinterpret_cast<LPARAM>(&denominator));
    if (numerator == 0 || denominator == 0) return 100;  // no zoom is 100 percent
    // Adding 0.5 before the cut rounds to the nearest percent: 2/3 gives 66.67 + 0.5 and thus 67.
    return static_cast<int>(static_cast<double>(numerator) / denominator * 100 + 0.5);
}

// Sent as the ratio percent to 100, which GetZoomPercent turns back into the same number.
void COleRichEditCtrl::SetZoomPercent(int percent) { SendMessage(EM_SETZOOM, static_cast<WPARAM>(percent), 100); }

// --- new document ------------------------------------------------------------------------------------------------

void COleRichEditCtrl::NewDocument() {
    // Raises the limit on the text length, which in a rich edit control is 32767 characters by
    // default.
    SendMessage(EM_EXLIMITTEXT, 0, 0x7FFFFFFE);
    CDC* dc = GetDC();
    // The last argument is the line width in twips of 1/1440 inch: 9086 is about 6.3 inches or 16
    // cm. Lines then break at this width instead of at the window's edge.
    SendMessage(EM_SETTARGETDEVICE, reinterpret_cast<WPARAM>(dc ? dc->GetSafeHdc() : reinterpret_cast<HDC>(1)), 9086);
    ReleaseDC(dc);
    // Replaces the whole event mask, so notifications not named here, such as EN_CHANGE, are
    // switched off.
    SendMessage(EM_SETEVENTMASK, 0, ENM_KEYEVENTS | ENM_SELCHANGE);
    RECT r;
    GetRect(&r);
    // Only the left and top edges of the text area move; right and bottom stay as the control
    // reported them.
    r.left = 20;
    r.top = 5;
    SetRect(&r);

    const std::string path = GetCommonDataFolder() + "\\Vorlagen\\Freie Textvorlage.rtf";
    std::ifstream in(win::ToNativePath(path), std::ios::binary);
    // The settings above are already in force when the template cannot be opened; the text, the
    // default formats and the paragraph style below are then left untouched.
    if (!in) {
        AfxReportFileError(ENOENT, path);
        return;  // the control keeps its content
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    CRtfBuffer rtf;
    rtf.SetText(bytes.str());
    SetSel(0, -1);
    StreamInRtf(rtf, FALSE);
    SetSel(0, 0);

    SetEffects(CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFE_SUPERSCRIPT | CFM_ANIMATION, 0, TRUE);
    SetFaceName("Arial", TRUE);
    SetHeight(200, TRUE);
    // The caret stands at the very start by now, so this makes the first paragraph normal and not
    // bold.
    SetParagraphStyle(1);
}

// --- find and replace ----------------------------------------------------------------------------------------------

BOOL COleRichEditCtrl::Find(const std::string& text, BOOL bSilent, BOOL bMatchCase, BOOL bWholeWord, BOOL bDown) {
    const long flags = (bMatchCase ? tomMatchCase : 0) | (bWholeWord ? tomMatchWord : 0);
    ITextDocument* doc = TextDocumentOf(*this);
    if (!doc) return FALSE;
    BOOL found = FALSE;
    ITextRange* range = nullptr;
    // The search starts from the current selection and a match becomes the new selection, so
    // repeated calls walk from match to match.
    if (doc->GetSelection(&range) == S_OK) {
        long length = 0;
        if (range->FindText(text, bDown ? tomForward : tomBackward, flags, &length) == S_OK) {
            range->Select();
            found = TRUE;
        }
        range->Release();
    }
    doc->Release();
    if (!found && !bSilent)
        ::MessageBox(m_hWnd, TranslateEditorText("OleRichEditCtrl", "Suchtext nicht gefunden!"), kEditorCaption,
                     MB_OK | MB_ICONINFORMATION);
    SetFocus();
    return found;
}

void COleRichEditCtrl::Replace(const std::string& findText, const std::string& replacement, BOOL bConfirm, BOOL bAll,
                               BOOL bMatchCase, BOOL bWholeWord, BOOL bDown) {
    const long flags = (bMatchCase ? tomMatchCase : 0) | (bWholeWord ? tomMatchWord : 0);
    ITextDocument* doc = TextDocumentOf(*this);
    if (!doc) return;
    // Ends when nothing more is found, when the user cancels, or after one match if bAll is not
    // set.
    for (;;) {
        ITextRange* range = nullptr;
        if (doc->GetSelection(&range) != S_OK) break;
        long length = 0;
        const bool found = range->FindText(findText, bDown ? tomForward : tomBackward, flags, &length) == S_OK;
        if (!found) {
            range->Release();
            // Stays quiet only when everything is replaced without asking, where running out of
            // matches is the normal end.
            if (bConfirm || !bAll)
                ::MessageBox(m_hWnd, TranslateEditorText("OleRichEditCtrl", "Suchtext nicht gefunden!"), kEditorCaption,
                             MB_OK | MB_ICONINFORMATION);
            break;
        }
        range->Select();
        long matchStart = 0;
        // Read before the replacement, and still right after it, since the text in front of the
        // match does not change.
        range->GetStart(&matchStart);
        range->Release();
        if (bConfirm) {
            const int answer = ::MessageBox(m_hWnd, TranslateEditorText("OleRichEditCtrl", "Diesen Text ersetzen?"),
                                            kEditorCaption, MB_YESNOCANCEL | MB_ICONQUESTION);
            if (answer == IDCANCEL) break;
            if (answer == IDNO) {
                if (!bAll) break;
                // The refused match is still selected, so the next search goes on beyond it.
                continue;
            }
        }
        // Downwards the loop relies on the caret standing behind the inserted text. Otherwise
        // replacing "a" by "aa" would find its own result over and over.
        ReplaceSelection(replacement);
        // upwards the next search starts before the replaced text, never inside it
        if (!bDown) SetSelection(matchStart, matchStart);
        if (!bAll) break;
    }
    doc->Release();
    SetFocus();
}

// --- tables ---------------------------------------------------------------------------------------------------------

void COleRichEditCtrl::InsertTable(int rows, int cols, const std::vector<int>& colWidths_twips,
                                   const std::vector<std::string>& cellTexts) {
    std::string rtf;
    BuildTableRtf(rows, cols, colWidths_twips, cellTexts, rtf);
    SETTEXTEX st;
    st.flags = ST_KEEPUNDO | ST_SELECTION;
    st.codepage = CP_UNICODE;
    SendMessage(EM_SETTEXTEX, reinterpret_cast<WPARAM>(&st), reinterpret_cast<LPARAM>(rtf.c_str()));
}

// Takes the selection out, lets edit change the string and streams it back, even if edit changed
// nothing. It streams in directly and not through StreamInRtf, so it has no path that loads the
// template. The cursor position afterwards is the caller's concern.
void COleRichEditCtrl::RewriteSelection(const std::function<void(std::string&)>& edit) {
    CRtfBuffer rtf;
    StreamOutRtf(rtf, TRUE);
    std::string text = rtf.GetText();
    edit(text);
    rtf.SetText(text);
    rtf.SetReadPosition(0, 0);
    EDITSTREAM es;
    es.dwCookie = reinterpret_cast<DWORD_PTR>(&rtf);
    es.pfnCallback = &ReadBuffer;
    StreamIn(SF_RTF | SFF_SELECTION, es);
    OnStreamInDone();
    SetFocus();
}

void COleRichEditCtrl::SetTableCellWidths(const std::vector<int>& oldRight_twips, const std::vector<int>& newRight_twips) {
    long start = 0, end = 0;
    GetSel(start, end);
    RewriteSelection([&](std::string& text) {
        // one pass: a boundary moved onto another's old value is not moved again
        std::string out;
        std::size_t p = 0;
        // p marks the first character not yet copied to out, x the next "cellx" and d the end of
        // its digits; everything between matches is copied unchanged.
        for (std::size_t x = text.find("cellx"); x != std::string::npos; x = text.find("cellx", p)) {
            std::size_t d = x + 5;
            while (d < text.size() && std::isdigit(static_cast<unsigned char>(text[d]))) ++d;
            out.append(text, p, x + 5 - p);
            // The number is compared as a whole, so an old boundary of 100 does not touch
            // cellx1000.
            const std::string digits = text.substr(x + 5, d - x - 5);
            std::string written = digits;
            // With old {1000, 2000} and new {2000, 3000}, cellx1000 becomes cellx2000 and
            // cellx2000 becomes cellx3000. The first equal old value wins, surplus entries of the
            // longer list are ignored, and an unknown boundary is written back as it was.
            for (std::size_t i = 0; i < oldRight_twips.size() && i < newRight_twips.size() && !digits.empty(); ++i)
                if (digits == std::to_string(oldRight_twips[i])) {
                    written = std::to_string(newRight_twips[i]);
                    break;
                }
            out += written;
            p = d;
        }
        out.append(text, p, std::string::npos);
        text = std::move(out);
    });
    // The saved positions still fit because only widths changed, not the number of characters.
    SetSel(start, end);
}

void COleRichEditCtrl::NormalizeTables() {
    RewriteSelection([](std::string& text) {
        std::vector<CRtfTableRow> rows;
        // Without a table row the string stays as it is, though RewriteSelection still streams it
        // back.
        if (ParseTableRows(text, rows) <= 0) return;
        // Goes from the last row to the first, because start and end are offsets into the
        // unchanged text. If a row at 10 to 50 grew by 5 first, the next one, parsed at 50, would
        // really begin at 55. This needs rows in ascending order that do not overlap.
        for (std::size_t i = rows.size(); i-- > 0;) {
            std::string row;
            rows[i].ToRtf(row);
            text.replace(static_cast<std::size_t>(rows[i].start), static_cast<std::size_t>(rows[i].end - rows[i].start), row);
        }
    });
}
