// The editor window of the calculation document: streams through RTF
// buffers, formats, keys, zoom, the new document, find and replace, the
// object callback and the tables.
#include "ui/editor/COleRichEditCtrl.h"

#include <gtest/gtest.h>

#include <cstring>

#include "ScopedEnv.h"
#include "TempDir.h"
#include "richedit/DocumentEdit.h"
#include "ui/editor/CRtfTableRow.h"
#include "win/Clipboard.h"
#include "win/Input.h"
#include "win/msgbox.h"

namespace {

// The outer group is left open on purpose: a body and a closing brace have to follow. Font 0 is
// Arial, font 1 Symbol, colour 1 is 7, 13, 255, and fs20 means 20 half points, that is 10 pt or
// 200 twips. Several tests rely on these values.
const std::string kHeader = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\ftech"
                            "\\fcharset2 Symbol;}}{\\colortbl ;\\red7\\green13\\blue255;}\\viewkind4\\uc1\\pard\\f0\\fs20 ";

// The parent of the control: it keeps the wheel messages it gets.
class Parent : public CWnd {
public:
    std::vector<WPARAM> wheels;
    // The message is noted and then still passed on, so the recording does not change how the
    // window reacts.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_MOUSEWHEEL) wheels.push_back(wParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Gives each test a visible editor inside a recording parent. Load and Out run through the same
// RTF buffers as the control's streaming, so most tests put RTF in, act on the editor and compare
// the text or RTF that comes out.
class OleRichEdit : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        // The log and the scripted answers are shared by all tests, so they are cleared here.
        // Otherwise an answer left over from one test could be used up by the next.
        win::test::ResetMessageBoxes();
        parent.CreateWnd(nullptr, 0, CRect(0, 0, 600, 400), "", WS_VISIBLE);
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_WANTRETURN, CRect(0, 0, 580, 380), &parent, 4677));
    }
    void TearDown() override {
        // The child window goes before its parent, while the C++ objects of both are still alive.
        edit.DestroyWindow();
        parent.DestroyWindow();
        win::test::Reset();
    }
    // Replaces the whole document. The bodies end in a paragraph mark which does not show up in
    // the window text: a body of abc and \par reads back as abc.
    void Load(const std::string& body) {
        CRtfBuffer rtf;
        rtf.SetText(kHeader + body + "}");
        edit.StreamInRtf(rtf, FALSE);
    }
    // Writes the document or, with TRUE, the selection. The result must be one single block,
    // because StreamInRtf accepts only a buffer of that kind as a document.
    std::string Out(BOOL selection = FALSE) {
        CRtfBuffer rtf;
        edit.StreamOutRtf(rtf, selection);
        EXPECT_EQ(rtf.GetBlockCount(), 1);
        return rtf.GetText();
    }
    std::string Text() { return edit.GetWindowText(); }
    std::vector<std::string> Boxes() {
        std::vector<std::string> texts;
        for (const ShownMessageBox& b : win::test::MessageBoxLog()) texts.push_back(b.text);
        return texts;
    }

    // The parent is declared first and is therefore destroyed last, after the editor that refers
    // to it.
    Parent parent;
    COleRichEditCtrl edit;
};

}  // namespace

TEST_F(OleRichEdit, TheCallbackIsRegisteredWhenTheWindowIsMade) {
    EXPECT_NE(edit.callback, nullptr);
    EXPECT_TRUE(edit.callbackSet);
    // the control holds a reference, and so does the object
    EXPECT_EQ(edit.callback->refCount, 2);
    IStorage* first = nullptr;
    IStorage* second = nullptr;
    ASSERT_EQ(edit.callback->GetNewStorage(&first), S_OK);
    ASSERT_EQ(edit.callback->GetNewStorage(&second), S_OK);
    // Each request makes a new child storage under the same root, numbered from 1. Distinct names
    // matter because two objects in one storage would overwrite each other.
    EXPECT_EQ(edit.callback->rootStorage->ChildNames(), (std::vector<std::wstring>{L"REOLEStorage1", L"REOLEStorage2"}));
    // By the COM rules the caller owns the reference it was given, so both storages are released
    // here.
    first->Release();
    second->Release();
}

TEST_F(OleRichEdit, TheCallbackTakesTextRtfAndStaticPicturesOnly) {
    struct Case {
        CLIPFORMAT format;
        HRESULT expected;
    };
    const Case cases[] = {{CF_TEXT, S_OK},       {RichTextFormat(), S_OK},        {CF_DIB, S_OK},
                          {CF_BITMAP, S_OK},     {CF_ENHMETAFILE, S_OK},          {EmbedSourceFormat(), E_FAIL},
                          {EmbeddedObjectFormat(), E_FAIL}, {RegisterClipboardFormat("Link Source"), E_FAIL}};
    for (const Case& c : cases) {
        // The callback takes a pointer to the format and may write to it, so it gets a copy and
        // the table stays constant.
        CLIPFORMAT f = c.format;
        EXPECT_EQ(edit.callback->QueryAcceptData(nullptr, &f, RECO_PASTE, TRUE, nullptr), c.expected) << c.format;
        EXPECT_EQ(edit.callback->QueryAcceptData(nullptr, &f, RECO_DROP, TRUE, nullptr), c.expected) << c.format;
    }
    CLSID picture = CLSID_StaticPicture;
    // Stands for any class other than the static picture; the digits have no meaning of their own.
    CLSID other{0x12345678, 1, 2, {1, 2, 3, 4, 5, 6, 7, 8}};
    EXPECT_EQ(edit.callback->QueryInsertObject(&picture, nullptr, 0), S_OK);
    EXPECT_EQ(edit.callback->QueryInsertObject(&other, nullptr, 0), E_FAIL);
    // With E_NOTIMPL the control builds its own clipboard data, so copying still works without
    // code in the callback.
    EXPECT_EQ(edit.callback->GetClipboardData(nullptr, RECO_COPY, nullptr), E_NOTIMPL);
}

TEST_F(OleRichEdit, APastedObjectIsRefusedAndItsTextComesInstead) {
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    // The block must be moveable and, after SetClipboardData, belongs to the system, so it is not
    // freed here. One extra byte carries the terminating zero that CF_TEXT needs.
    auto put = [](UINT format, const std::string& bytes) {
        const HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size() + 1);
        std::memcpy(::GlobalLock(block), bytes.c_str(), bytes.size() + 1);
        ::GlobalUnlock(block);
        ::SetClipboardData(format, block);
    };
    // The object is put on the clipboard before the text, so it is the preferred format. Plain
    // text can arrive only because the callback refuses the object first.
    put(EmbedSourceFormat(), "ein Objekt, das sich starten liesse");
    put(CF_TEXT, "nur Text");
    ::CloseClipboard();
    Load("\\par");
    edit.Paste();
    EXPECT_EQ(Text(), "nur Text");
    IRichEditOle* ole = edit.GetIRichEditOle();
    EXPECT_EQ(ole->GetObjectCount(), 0);
    // GetIRichEditOle hands out a counted reference, so every call has to be matched by a Release.
    ole->Release();
}

// Pasting objects is refused, but a document may already contain them. They must survive loading
// and saving byte for byte, since the editor would otherwise destroy data in older documents.
TEST_F(OleRichEdit, StoredObjectsAreKeptAndWrittenBackUnchanged) {
    const std::string object =
        "{\\object\\objemb{\\*\\objclass Excel.Sheet.8}\\objw2000\\objh900{\\*\\objdata 01050000020000000b000000}"
        "{\\result{\\pict\\wmetafile8\\picw2000\\pich900 010009000003}}}";
    Load("Tabelle: " + object + "\\par Bild {\\pict\\dibitmap0\\picwgoal300\\pichgoal200 28000000}\\par");
    const std::string out = Out();
    EXPECT_NE(out.find(object), std::string::npos);
    EXPECT_NE(out.find("{\\pict\\dibitmap0\\picwgoal300\\pichgoal200 28000000}"), std::string::npos);
    IRichEditOle* ole = edit.GetIRichEditOle();
    // The embedded object and the picture each count as one object.
    EXPECT_EQ(ole->GetObjectCount(), 2);
    ole->Release();
}

// The first output may differ from the sample, as the control writes its own header and order.
// From then on the form must be stable: loading that output and writing it again gives the same
// string, so repeated saving does not alter a document.
TEST_F(OleRichEdit, StreamingTheOutputInAgainGivesTheSameBytes) {
    std::string table;
    BuildTableRtf(2, 3, {1000, 2000, 500}, {"a", "", "\\cf2 b = 2\\cf0", "d"}, table);
    const std::string samples[] = {
        kHeader + "Breite \\cf1 b = 0,30 m\\cf0\\par Last \\cf1 q = 2*b\\cf0  = 0,60 kN/m\\par}",
        table,
        kHeader + "\\f1 abgdD\\f0  und \\f1\\'c6\\f0  12\\par}",
        kHeader + "sichtbar {\\v verborgen} /* im Bericht verborgen */\\par}",
        kHeader + "Bild {\\pict\\pngblip\\picwgoal600\\pichgoal400 89504e470d0a}\\par}",
    };
    for (const std::string& sample : samples) {
        SCOPED_TRACE(sample);
        CRtfBuffer rtf;
        rtf.SetText(sample);
        edit.StreamInRtf(rtf, FALSE);
        const std::string first = Out();
        rtf.SetText(first);
        edit.StreamInRtf(rtf, FALSE);
        EXPECT_EQ(Out(), first);
    }
}

TEST_F(OleRichEdit, TheSelectionStreamsOutAndIn) {
    Load("eins zwei drei\\par");
    // Positions count characters from 0 and the end is exclusive: zwei covers 5 to 8, hence 5 and
    // 9.
    edit.SetSelection(5, 9);
    const std::string part = Out(TRUE);
    EXPECT_NE(part.find("zwei"), std::string::npos);
    EXPECT_EQ(part.find("eins"), std::string::npos);
    CRtfBuffer rtf;
    rtf.SetText("{\\rtf1 {\\b 2}}");
    // With TRUE only the selection is replaced. It is still in place after the streaming out, so
    // zwei becomes 2 and the words around it stay.
    edit.StreamInRtf(rtf, TRUE);
    EXPECT_EQ(Text(), "eins 2 drei");
    // a buffer of more than one block is no document: a new one is made
    CRtfBuffer two;
    two.AppendBlock("{\\rtf1 a", 8);
    // The length 2 includes the terminating zero, while the 8 of the first block is the bare text.
    // Joined, the blocks would be valid RTF, so the refusal is due to the number of blocks alone.
    two.AppendBlock("}", 2);
    edit.StreamInRtf(two, FALSE);
    EXPECT_EQ(Text(), "");
}

TEST_F(OleRichEdit, AnEmptySelectionIsReportedWithStartAtEnd) {
    Load("abc\\par");
    edit.SetSelection(2, 2);
    long start = -1, end = -1;
    // FALSE means that nothing is selected, not that the call failed: both positions are still
    // delivered and give the caret.
    EXPECT_FALSE(edit.GetSelection(start, end));
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 2);
    edit.SetSelection(1, 3);
    EXPECT_TRUE(edit.GetSelection(start, end));
    EXPECT_EQ(end, 3);
}

TEST_F(OleRichEdit, CharacterFormatsAreSetAndReadWithTheirMasks) {
    Load("abcdef\\par");
    struct Step {
        long a, b;
        std::function<void()> set;
    };
    edit.SetSelection(0, 3);
    // The mask names what is to be changed and the effects give the new state. Italic is in the
    // mask but not in the effects, so it is switched off while bold is switched on.
    edit.SetEffects(CFM_BOLD | CFM_ITALIC, CFE_BOLD, FALSE);
    edit.SetSelection(1, 2);
    edit.SetTextColor(RGB(7, 13, 255), FALSE);
    edit.SetBackColor(RGB(255, 255, 0), FALSE);
    edit.SetSelection(3, 6);
    edit.SetFaceName("Courier New", FALSE);
    // Heights are in twips, 20 to a point, so 240 is 12 pt against the 10 pt of the header.
    edit.SetHeight(240, FALSE);
    struct Case {
        long a, b;
        DWORD bits;      // asked about
        DWORD agreed;    // of those, set in the mask
    };
    // A mask bit stays set only where the whole range agrees. The range 0 to 4 takes in character
    // 3, which is not bold and has another font and size, so all three bits are cleared. In 0 to 2
    // the colours differ but both characters are bold.
    const Case cases[] = {
        {0, 3, CFM_BOLD | CFM_ITALIC | CFM_FACE | CFM_SIZE, CFM_BOLD | CFM_ITALIC | CFM_FACE | CFM_SIZE},
        {0, 4, CFM_BOLD | CFM_FACE | CFM_SIZE, 0},
        {1, 2, CFM_COLOR | CFM_BACKCOLOR, CFM_COLOR | CFM_BACKCOLOR},
        {0, 2, CFM_COLOR | CFM_BACKCOLOR | CFM_BOLD, CFM_BOLD},
        {3, 6, CFM_FACE | CFM_SIZE | CFM_BOLD, CFM_FACE | CFM_SIZE | CFM_BOLD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ".." << c.b);
        edit.SetSelection(c.a, c.b);
        DWORD mask = 0, effects = 0;
        COLORREF colour = 1, back = 1;
        // Start values that no format would deliver make it visible whether GetCharFormat wrote to
        // the variable.
        std::string face = "unchanged";
        LONG height = -1;
        edit.GetCharFormat(mask, effects, colour, back, face, height, FALSE);
        EXPECT_EQ(mask & c.bits, c.agreed);
        // what the mask does not cover is not delivered
        if (!(mask & CFM_FACE)) {
            EXPECT_EQ(face, "unchanged");
        }
        if (!(mask & CFM_SIZE)) {
            EXPECT_EQ(height, -1);
        }
    }
    edit.SetSelection(1, 2);
    DWORD mask = 0, effects = 0;
    COLORREF colour = 0, back = 0;
    std::string face;
    LONG height = 0;
    edit.GetCharFormat(mask, effects, colour, back, face, height, FALSE);
    EXPECT_EQ(colour, RGB(7, 13, 255));
    EXPECT_EQ(back, RGB(255, 255, 0));
    EXPECT_EQ(effects & (CFE_BOLD | CFE_ITALIC), CFE_BOLD);
    edit.SetSelection(4, 5);
    edit.GetCharFormat(mask, effects, colour, back, face, height, FALSE);
    EXPECT_EQ(face, "Courier New");
    EXPECT_EQ(height, 240);
    EXPECT_EQ(::GetFocus(), edit.m_hWnd);  // every setter gives the focus back
}

TEST_F(OleRichEdit, ParagraphFormatsAndStyles) {
    Load("Titel\\par Text\\par");
    edit.SetSelection(0, 0);
    // The caret alone is enough: the style applies to the whole paragraph. To do so the selection
    // is moved for a time, which is why it is read back below.
    edit.SetParagraphStyle(2);
    DWORD mask = 0;
    WORD alignment = 0, numbering = 0, numberingStyle = 0, numberingTab = 0;
    short tabCount = 0, style = 0;
    LONG tabs[MAX_TAB_STOPS];
    LONG start = 0, offset = 0, right = 0, before = 0, spacing = 0, after = 0;
    BYTE rule = 0;
    // Reads into the shared variables above, so each check after a call to it refers to the
    // selection at that moment.
    auto read = [&] {
        edit.GetParaFormat(mask, alignment, tabCount, tabs, numbering, numberingStyle, numberingTab, start, offset, right,
                           before, rule, spacing, after, style);
    };
    read();
    EXPECT_EQ(style, -2);  // heading 1
    long a = -1, b = -1;
    edit.GetSelection(a, b);
    EXPECT_EQ(a, 0);  // the old selection is back
    EXPECT_EQ(b, 0);
    edit.SetSelection(0, 5);
    DWORD cmask = 0, effects = 0;
    COLORREF c1 = 0, c2 = 0;
    std::string face;
    LONG height = 0;
    edit.GetCharFormat(cmask, effects, c1, c2, face, height, FALSE);
    // A heading style also sets character formats. Going back to style 1 below must remove the
    // bold again and not only change the style number.
    EXPECT_TRUE(effects & CFE_BOLD);
    edit.SetSelection(1, 1);
    edit.SetParagraphStyle(1);
    read();
    EXPECT_EQ(style, -1);
    edit.SetSelection(0, 5);
    edit.GetCharFormat(cmask, effects, c1, c2, face, height, FALSE);
    EXPECT_FALSE(effects & CFE_BOLD);

    // Titel and its paragraph mark take positions 0 to 5, so 7 lies inside the second paragraph
    // and the first keeps its formats.
    edit.SetSelection(7, 7);
    edit.SetAlignment(PFA_JUSTIFY);
    // Twips again: 567 are one centimetre and 227 about four millimetres.
    edit.SetIndents(567, 227);
    edit.SetNumbering(PFN_BULLET, PFNS_PERIOD, 227);
    edit.SetLineSpacing(1);
    LONG stops[MAX_TAB_STOPS] = {1134, 2268};
    edit.SetTabs(2, stops);
    read();
    EXPECT_EQ(alignment, PFA_JUSTIFY);
    EXPECT_EQ(start, 567);
    EXPECT_EQ(offset, 227);
    EXPECT_EQ(numbering, PFN_BULLET);
    EXPECT_EQ(numberingTab, 227);
    EXPECT_EQ(rule, 1);
    EXPECT_EQ(spacing, 30);  // (rule + 2) * 10
    EXPECT_EQ(tabCount, 2);
    EXPECT_EQ(tabs[1], 2268);
    // across both paragraphs the values differ: their bits are cleared
    edit.SetSelection(0, 8);
    read();
    EXPECT_FALSE(mask & PFM_ALIGNMENT);
    EXPECT_FALSE(mask & PFM_NUMBERING);
    // The right indent was not set in either paragraph, so both agree and its bit remains. This
    // shows that only differing values are cleared, not the whole mask.
    EXPECT_TRUE(mask & PFM_RIGHTINDENT);
}

TEST_F(OleRichEdit, TabTypesATabAndKeepsTheFocus) {
    CWnd other;
    // A second tab stop gives the focus somewhere to go. Without it the focus check would pass
    // even if Tab were handled as dialog navigation.
    other.Create("Edit", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 390, 100, 400), &parent, 5);
    Load("ab\\par");
    edit.SetFocus();
    edit.SetSelection(1, 1);
    win::test::Key(VK_TAB);
    EXPECT_EQ(Text(), "a\tb");
    EXPECT_EQ(::GetFocus(), edit.m_hWnd);
    EXPECT_TRUE(edit.CanUndo());
}

TEST_F(OleRichEdit, CtrlFKAndUToggleTheEffectsOfTheSelection) {
    struct Case {
        UINT key;
        DWORD effect;
    };
    const Case cases[] = {{'F', CFE_BOLD}, {'K', CFE_ITALIC}, {'U', CFE_UNDERLINE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<char>(c.key));
        Load("Text\\par");
        edit.SetFocus();
        edit.SetSelection(0, 4);
        DWORD mask = 0, effects = 0;
        COLORREF c1 = 0, c2 = 0;
        std::string face;
        LONG height = 0;
        win::test::Key(c.key, MK_CONTROL);
        edit.GetCharFormat(mask, effects, c1, c2, face, height, FALSE);
        EXPECT_EQ(effects & c.effect, c.effect);
        // The second press has to read the present state and reverse it; a handler that only set
        // the effect would fail here.
        win::test::Key(c.key, MK_CONTROL);
        edit.GetCharFormat(mask, effects, c1, c2, face, height, FALSE);
        EXPECT_EQ(effects & c.effect, 0u);
        EXPECT_EQ(Text(), "Text");  // nothing typed
    }
}

TEST_F(OleRichEdit, CtrlAndTheWheelZoomAndReachTheParent) {
    EXPECT_EQ(edit.GetZoomPercent(), 100);  // the control reports no zoom: 0/0
    edit.SetZoomPercent(150);
    EXPECT_EQ(edit.GetZoomPercent(), 150);
    // 120 is one notch of the wheel.
    win::test::Wheel(edit.m_hWnd, 120);
    EXPECT_EQ(edit.GetZoomPercent(), 150);  // without Ctrl nothing zooms
    // The parent may or may not see a plain wheel turn; what matters is that no such message
    // claims the Ctrl key.
    EXPECT_TRUE(parent.wheels.empty() || !(LOWORD(parent.wheels.back()) & MK_CONTROL));
    // The key is held down as real input and the queue is emptied before the wheel turns, so that
    // the wheel message is made while Ctrl counts as pressed. The release is pumped as well, so
    // the key does not stay down.
    win::input::Key(VK_CONTROL, true);
    win::PumpMessages();
    win::test::Wheel(edit.m_hWnd, 120);
    win::input::Key(VK_CONTROL, false);
    win::PumpMessages();
    // One notch adds 10 percentage points to the 150 set before.
    EXPECT_EQ(edit.GetZoomPercent(), 160);
    ASSERT_FALSE(parent.wheels.empty());
    EXPECT_TRUE(LOWORD(parent.wheels.back()) & MK_CONTROL);
}

TEST_F(OleRichEdit, ANewDocumentComesFromTheTemplate) {
    Load("alter Text\\par");
    edit.NewDocument();
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(richedit::LineWidthOf(edit), 9086);
    EXPECT_EQ(edit.GetEventMask(), ENM_KEYEVENTS | ENM_SELCHANGE);
    // A rich edit control takes only about 32,000 characters by default, so the limit has to be
    // raised for long documents.
    EXPECT_GT(edit.GetLimitText(), 1000000);
    RECT r;
    edit.GetRect(&r);
    EXPECT_EQ(r.left, 20);
    EXPECT_EQ(r.top, 5);
    DWORD mask = 0, effects = 0;
    COLORREF c1 = 0, c2 = 0;
    std::string face;
    LONG height = 0;
    // TRUE asks for the default format, which applies to text typed later, instead of that of the
    // selection. The character typed below confirms that it is really used.
    edit.GetCharFormat(mask, effects, c1, c2, face, height, TRUE);
    EXPECT_EQ(face, "Arial");
    EXPECT_EQ(height, 200);
    EXPECT_EQ(effects & (CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_SUPERSCRIPT), 0u);
    win::test::Type("x");
    edit.SetSelection(0, 1);
    edit.GetCharFormat(mask, effects, c1, c2, face, height, FALSE);
    EXPECT_EQ(face, "Arial");
    EXPECT_EQ(height, 200);
}

TEST_F(OleRichEdit, AMissingTemplateIsReportedAndTheTextStays) {
    kostra::testing::TempDir empty;
    // Points the program's root at an empty folder, so the template cannot be found.
    kostra::testing::ScopedEnv root("KOSTRA_ROOT", empty.path().c_str());
    Load("bleibt\\par");
    edit.NewDocument();
    // The old text may be given up only once the template has been found. Clearing the editor
    // first would lose the user's document on this path.
    EXPECT_EQ(Text(), "bleibt");
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_NE(win::test::MessageBoxLog()[0].text.find("Freie Textvorlage.rtf"), std::string::npos);
}

TEST_F(OleRichEdit, FindSearchesForwardInAnyCaseFromTheSelection) {
    Load("Stuetze S1, stuetze S2\\par");
    edit.SetSelection(0, 0);
    EXPECT_TRUE(edit.Find("STUETZE", FALSE));
    long a = 0, b = 0;
    edit.GetSelection(a, b);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 7);
    // The search goes on behind the present selection, so the same word now finds the second
    // place, 12, and not the first again. It does not start over at the top: the third search
    // fails.
    EXPECT_TRUE(edit.Find("stuetze", FALSE));
    edit.GetSelection(a, b);
    EXPECT_EQ(a, 12);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(edit.Find("stuetze", TRUE));  // silent
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(edit.Find("stuetze", FALSE));
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Suchtext nicht gefunden!"});
    EXPECT_EQ(win::test::MessageBoxLog()[0].caption, "QV-uVEX");
    EXPECT_EQ(win::test::MessageBoxLog()[0].type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
}

// The search ignores case, as A finds a. Yes replaces and goes on, No skips the place, and Cancel
// stops at once without the closing message. When confirming all, that message follows once the
// search runs out.
TEST_F(OleRichEdit, ReplaceAsksAndFollowsTheAnswers) {
    struct Case {
        const char* name;
        BOOL confirm, all;
        std::vector<int> answers;
        const char* result;
        std::vector<std::string> boxes;
    };
    const std::string ask = "Diesen Text ersetzen?", none = "Suchtext nicht gefunden!";
    const Case cases[] = {
        {"all without asking: no message at the end", FALSE, TRUE, {}, "b-b-b", {}},
        {"one without asking", FALSE, FALSE, {}, "b-a-a", {}},
        {"all, Yes, No, Yes", TRUE, TRUE, {IDYES, IDNO, IDYES}, "b-a-b", {ask, ask, ask, none}},
        {"all, Yes then Cancel", TRUE, TRUE, {IDYES, IDCANCEL}, "b-a-a", {ask, ask}},
        {"one, No", TRUE, FALSE, {IDNO}, "a-a-a", {ask}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        win::test::ResetMessageBoxes();
        Load("a-a-a\\par");
        edit.SetSelection(0, 0);
        // Replace asks its questions before it returns, so the answers have to be queued
        // beforehand, in the order of the questions.
        for (int answer : c.answers) win::test::ScriptMessageBoxAnswer(answer);
        edit.Replace("A", "b", c.confirm, c.all);
        EXPECT_EQ(Text(), c.result);
        EXPECT_EQ(Boxes(), c.boxes);
    }
    // nothing to replace at all: the message unless all without asking
    win::test::ResetMessageBoxes();
    Load("xyz\\par");
    edit.Replace("a", "b", FALSE, FALSE);
    EXPECT_EQ(Boxes(), std::vector<std::string>{none});
}

TEST_F(OleRichEdit, TablesAreInsertedWidenedAndNormalized) {
    Load("Vorher\\par Nachher\\par");
    // Vorher and its paragraph mark take positions 0 to 6, so the table goes in at the start of
    // the second paragraph.
    edit.SetSelection(7, 7);
    // the page's defaults: 7 columns, 2 rows
    const std::vector<int> widths = {2835, 850, 283, 2948, 397, 964, 737};
    // Widths go in, but RTF stores the right edge of each cell as a running sum: 2835, then 2835 +
    // 850 = 3685, up to 9014. Cells without a text are written empty.
    edit.InsertTable(2, 7, widths, {"Bezeichnung", "", "", "Wert"});
    std::string out = Out();
    EXPECT_NE(out.find("\\cellx2835\\cellx3685\\cellx3968\\cellx6916\\cellx7313\\cellx8277\\cellx9014\\pard\\intbl"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("Bezeichnung\\cell \\cell \\cell Wert\\cell"), std::string::npos) << out;
    EXPECT_TRUE(edit.CanUndo());
    std::vector<COleRichEditCtrl::CRtfTableRow> rows;
    EXPECT_EQ(ParseTableRows(out, rows), 2);

    // the first column one centimetre wider: 2835 becomes 3402, 3685 becomes 4252, ...
    edit.SetSelection(0, -1);
    long a = 0, b = 0;
    edit.GetSelection(a, b);
    std::vector<int> oldRight, newRight;
    int sumOld = 0, sumNew = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        sumOld += widths[i];
        // Only the first width grows by 567, but every edge to its right moves along, so the last
        // goes from 9014 to 9581.
        sumNew += widths[i] + (i == 0 ? 567 : 0);
        oldRight.push_back(sumOld);
        newRight.push_back(sumNew);
    }
    // Takes right edges, not widths: each old edge is replaced by the new one at the same index.
    edit.SetTableCellWidths(oldRight, newRight);
    long a2 = 0, b2 = 0;
    edit.GetSelection(a2, b2);
    EXPECT_EQ(a2, a);
    EXPECT_EQ(b2, b);
    out = Out();
    EXPECT_NE(out.find("\\cellx3402\\cellx4252\\cellx4535\\cellx7483\\cellx7880\\cellx8844\\cellx9581"), std::string::npos)
        << out;
    EXPECT_EQ(out.find("cellx2835"), std::string::npos);

    // normalizing writes every row from its record: the text stays
    const std::string before = Text();
    edit.SetSelection(0, -1);
    edit.NormalizeTables();
    EXPECT_EQ(Text(), before);
    EXPECT_EQ(ParseTableRows(Out(), rows), 2);
}

TEST_F(OleRichEdit, WidthsMovedOntoAnotherOldBoundaryAreMovedOnce) {
    std::string table;
    BuildTableRtf(1, 2, {1000, 1000}, {}, table);
    CRtfBuffer rtf;
    rtf.SetText(table);
    edit.StreamInRtf(rtf, FALSE);
    edit.SetSelection(0, -1);
    // the first boundary moves onto the second's old place, the second on
    edit.SetTableCellWidths({1000, 2000}, {2000, 3000});
    const std::string out = Out();
    EXPECT_NE(out.find("\\cellx2000\\cellx3000"), std::string::npos) << out;
}

TEST_F(OleRichEdit, RtfResourcesStreamIntoTheWholeDocument) {
    COleRichEditCtrl::RegisterRtfResource(7001, "RTF", "{\\rtf1 aus der Bibliothek\\par}");
    Load("weg\\par");
    // A positive result means that the resource was found and read. An id that was not registered
    // gives 0.
    EXPECT_GT(edit.StreamInResource(7001, "RTF"), 0);
    EXPECT_EQ(Text(), "aus der Bibliothek");
    EXPECT_EQ(edit.StreamInResource(7002, "RTF"), 0);
}
