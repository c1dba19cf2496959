// The rich-edit control as an editor: streaming out and in again, the
// selection, formats with their masks, undo, the clipboard with the object
// callback, zoom, events and the text object model.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "PictureFolder.h"
#include "draw/Pictures.h"
#include "richedit/CRichEditCtrl.h"
#include "richedit/DocumentEdit.h"
#include "richedit/RtfWriter.h"
#include "win/Clipboard.h"
#include "win/Ole.h"
#include "win/Input.h"
#include "win/Screen.h"

namespace {

// The cookie is a pair of the text and the read position, so the position survives from call to
// call. A call hands out the smaller of the bytes asked for and the bytes left; at the end that is
// 0 with a result of 0, which ends the stream without an error.
DWORD CALLBACK ReadFrom(DWORD_PTR cookie, BYTE* buffer, LONG bytes, LONG* done) {
    auto* source = reinterpret_cast<std::pair<std::string, std::size_t>*>(cookie);
    const auto n = static_cast<LONG>(std::min<std::size_t>(static_cast<std::size_t>(bytes), source->first.size() - source->second));
    std::memcpy(buffer, source->first.data() + source->second, static_cast<std::size_t>(n));
    source->second += static_cast<std::size_t>(n);
    *done = n;
    return 0;
}

// The cookie is the std::string that collects the output. It appends because a document may arrive
// in several calls, and reports the full count as taken so that the control goes on.
DWORD CALLBACK WriteTo(DWORD_PTR cookie, BYTE* buffer, LONG bytes, LONG* done) {
    reinterpret_cast<std::string*>(cookie)->append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(bytes));
    *done = bytes;
    return 0;
}

// A formula line (formula colour), a Symbol letter and an unused colour.
const std::string kFormulas =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\ftech\\fcharset2 Symbol;}}"
    "{\\colortbl ;\\red7\\green13\\blue255;\\red255\\green0\\blue0;}\\viewkind4\\uc1\\pard\\f0\\fs20 Breite "
    "\\cf1 b = 0,30 m\\cf0\\par Dicke \\f1 d\\f0  = 12 \\'b0\\par}";
// Two rows of a table as the editor writes new ones.
const std::string kTable =
    "{\\rtf1\\ansi\\ansicpg1252{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}{\\fonttbl{\\f0\\fswiss"
    "\\fprq2\\fcharset0 Times New Roman;}{\\f1\\fswiss\\fcharset0 Arial;}}{\\*\\generator Msftedit 5.41.15.1503;}"
    "\\viewkind4\\uc1\\f1\\fs20\\trowd\\trgaph28\\trpaddl28\\trpaddr28\\trpaddfl3\\trpaddfr3\\cellx1000\\cellx3000"
    "\\pard\\intbl a\\cell b\\cell\\row\\trowd\\trgaph28\\trpaddl28\\trpaddr28\\trpaddfl3\\trpaddfr3\\cellx1000"
    "\\cellx3000\\pard\\intbl c\\cell\\cf2 d\\cell\\row\\par}";
// Hidden text between visible words, a paragraph that looks like a C comment, and braces that
// limit \v to one group: all of it has to come through as document text.
const std::string kHidden =
    "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 visible {\\v hidden} text\\par /* von Hand */\\par}";
// The hex digits are looked up literally in the output, so a change here needs the same change in
// WritesTheDialectTheEditorReads. The two sentences around them also fix the 24 positions expected
// in PositionsCountParagraphMarksAndObjects.
const std::string kPicture =
    "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 Bild: {\\pict\\wmetafile8\\picwgoal600\\pichgoal300 "
    "0100090000035e00}, Objekt: {\\object\\objemb{\\*\\objclass Paint.Picture}\\objw600\\objh300{\\*\\objdata "
    "0105000002}{\\result{\\pict\\wmetafile8 0102}}} Ende\\par}";

// Gives a test an empty multi-line editor in a visible parent and passes strings in and out
// through the stream callbacks. In() and Out() keep their buffers on the stack, which works
// because the callbacks run before StreamIn and StreamOut return. The tests share no state:
// windows and the simulated screen are set up anew for each of them.
class RichEditEditing : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        parent.CreateWnd(nullptr, 0, CRect(0, 0, 500, 400), "", WS_VISIBLE);
        ASSERT_TRUE(rich.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_WANTRETURN, CRect(0, 0, 480, 380), &parent, 7));
    }
    // Takes the child down before its parent, and resets the simulated windows when both are gone.
    void TearDown() override {
        rich.DestroyWindow();
        parent.DestroyWindow();
        win::test::Reset();
    }
    // Without the selection flag the text replaces the whole document, and the undo history goes
    // with it; with the flag it replaces the selected range, or goes in at the caret when nothing
    // is selected.
    void In(const std::string& rtf, bool selection = false) {
        std::pair<std::string, std::size_t> source{rtf, 0};
        EDITSTREAM es;
        es.dwCookie = reinterpret_cast<DWORD_PTR>(&source);
        es.pfnCallback = &ReadFrom;
        rich.StreamIn(SF_RTF | (selection ? SFF_SELECTION : 0), es);
    }
    std::string Out(bool selection = false, int format = SF_RTF) {
        std::string out;
        EDITSTREAM es;
        es.dwCookie = reinterpret_cast<DWORD_PTR>(&out);
        es.pfnCallback = &WriteTo;
        rich.StreamOut(format | (selection ? SFF_SELECTION : 0), es);
        return out;
    }
    std::string Text() { return rich.GetWindowText(); }
    // Selects everything and answers the end of that selection, so the count includes the last
    // paragraph mark: 33 for kFormulas. The selection made before the call is lost; callers set
    // their own afterwards.
    long Length() {
        rich.SetSel(0, -1);
        long start = 0, end = 0;
        rich.GetSel(start, end);
        return end;
    }

    CWnd parent;
    CRichEditCtrl rich;
};

}  // namespace

// Compares the second output with the first and not with the sample, since the writer normalises
// what it reads: it drops unused colours, names its own generator and puts CR LF behind \par. From
// the first output on, nothing may change any more.
TEST_F(RichEditEditing, StreamingOutWhatWasStreamedInIsStableTheSecondTime) {
    for (const std::string* sample : {&kFormulas, &kTable, &kHidden, &kPicture}) {
        SCOPED_TRACE(*sample);
        In(*sample);
        const std::string first = Out();
        In(first);
        const std::string second = Out();
        EXPECT_EQ(second, first);
        EXPECT_NE(first.find("\\viewkind4\\uc1"), std::string::npos);
        EXPECT_NE(first.find("{\\*\\generator "), std::string::npos);
        EXPECT_NE(first.find("\\par\r\n"), std::string::npos);
        EXPECT_EQ(first.substr(0, 6), "{\\rtf1");
    }
}

TEST_F(RichEditEditing, WritesTheDialectTheEditorReads) {
    In(kFormulas);
    const std::string out = Out();
    // only the formula colour is used: the red entry is not written
    EXPECT_NE(out.find("{\\colortbl ;\\red7\\green13\\blue255;}"), std::string::npos) << out;
    // In the sample \cf0 stands before \par, in the output behind it: a format change is written
    // when the next character needs it, and the paragraph mark does not ask for one.
    EXPECT_NE(out.find("\\cf1 b = 0,30 m\\par\r\n\\cf0 Dicke "), std::string::npos) << out;
    EXPECT_NE(out.find("{\\f1\\ftech\\fcharset2 Symbol;}"), std::string::npos) << out;
    EXPECT_NE(out.find("\\f1 d\\f0  = 12 \\'b0\\par\r\n"), std::string::npos) << out;
    // The answer is UTF-8: the letter d in the Symbol font becomes a Greek delta (CE B4) and byte
    // B0 of Windows-1252 the degree sign (C2 B0). The last \par ends its paragraph without adding
    // a line break to the text.
    EXPECT_EQ(Text(), "Breite b = 0,30 m\r\nDicke \xCE\xB4 = 12 \xC2\xB0");

    In(kTable);
    const std::string table = Out();
    EXPECT_NE(table.find("\\trowd\\trgaph28\\trpaddl28\\trpaddr28\\trpaddfl3\\trpaddfr3\\cellx1000\\cellx3000\\pard\\intbl"),
              std::string::npos)
        << table;
    EXPECT_NE(table.find("a\\cell b\\cell \\row\r\n"), std::string::npos) << table;
    // The sample writes d with \cf2. Its first colour, black, is not used by the text, so the blue
    // one moves up to number 1 in the written table.
    EXPECT_NE(table.find("\\cf1 d\\cell \\row\r\n"), std::string::npos) << table;

    In(kPicture);
    const std::string picture = Out();
    EXPECT_NE(picture.find("{\\pict\\wmetafile8\\picwgoal600\\pichgoal300 0100090000035e00}"), std::string::npos);
    // an embedded object goes out as it came in, with its data and its picture
    EXPECT_NE(picture.find("{\\object\\objemb{\\*\\objclass Paint.Picture}\\objw600\\objh300{\\*\\objdata 0105000002}"
                           "{\\result{\\pict\\wmetafile8 0102}}}"),
              std::string::npos);
}

TEST_F(RichEditEditing, PositionsCountParagraphMarksAndObjects) {
    struct Case {
        const std::string* rtf;
        long all;  // select everything: 0 to this
    };
    const std::string empty = "{\\rtf1 }";
    const std::string one = "{\\rtf1 x\\par}";
    // Worked out for kFormulas: 7 for "Breite ", 10 for "b = 0,30 m" and a mark make 18; 14
    // characters and a mark in the second line make 33. In kPicture the picture and the object
    // count one each: 6 + 1 + 10 + 1 + 5 and the mark are 24. kTable has 5 a row (two letters, two
    // cell ends, the row's end) and the last paragraph's mark. Even an empty document has its one
    // mark.
    const Case cases[] = {{&empty, 1}, {&one, 2}, {&kFormulas, 33}, {&kPicture, 24}, {&kTable, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.rtf);
        In(*c.rtf);
        // An end of -1 stands for the end of the document, the final paragraph mark included.
        rich.SetSel(0, -1);
        long start = -1, end = -1;
        rich.GetSel(start, end);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, c.all);
    }
    // an empty selection stays empty
    rich.SetSel(3, 3);
    long start = -1, end = -1;
    rich.GetSel(start, end);
    EXPECT_EQ(start, 3);
    EXPECT_EQ(end, 3);
}

TEST_F(RichEditEditing, TheSelectionStreamsOutAndIsReplacedByWhatStreamsIn) {
    In(kFormulas);
    rich.SetSel(7, 17);  // "b = 0,30 m", in the formula colour
    const std::string part = Out(true);
    EXPECT_NE(part.find("\\cf1 b = 0,30 m"), std::string::npos) << part;
    EXPECT_EQ(part.find("Breite"), std::string::npos);
    EXPECT_EQ(Out(true, SF_TEXT), "b = 0,30 m");
    rich.SetSel(0, 6);
    In("{\\rtf1{\\colortbl ;\\red0\\green128\\blue0;}\\cf1 Hoehe}", true);
    // "Breite" (0 to 6) is gone and the space behind it stays, so the five letters of "Hoehe" are
    // followed directly by " b = 0".
    EXPECT_EQ(Text().substr(0, 11), "Hoehe b = 0");
    long start = 0, end = 0;
    rich.GetSel(start, end);
    EXPECT_EQ(start, 5);  // behind what came in
    // the colours of the piece join the document's table
    EXPECT_NE(Out().find("\\red0\\green128\\blue0;"), std::string::npos);
    // plain text and RTF replace the selection alike
    rich.SetSel(0, 5);
    rich.ReplaceSel("B", TRUE);
    rich.SetSel(1, 1);
    // A replacement that starts with "{\rtf" is read as RTF, not put in literally. The caret
    // stands behind the B, so the two pieces join to "Breit" ahead of the old space.
    rich.ReplaceSel("{\\rtf1 {\\b reit}}", TRUE);
    EXPECT_EQ(Text().substr(0, 6), "Breit ");
}

// Builds one line with overlapping formats and then asks about ranges of it. A bit in the mask of
// an answer means that the whole range agrees on that property, not that the property is on: 3 to
// 6 agrees on bold because none of its characters is bold, while 2 to 5 mixes a bold c with plain
// letters and leaves the bit out.
TEST_F(RichEditEditing, CharacterFormatsAreReadAndSetWithMasks) {
    In("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 abcdef\\par}");
    // Formats the characters from a to b. The mask decides what counts, so the colour, height and
    // face left at their defaults change nothing unless their bit is set. A face has to fit
    // szFaceName with its closing zero.
    auto set = [&](long a, long b, DWORD mask, DWORD effects, COLORREF colour = 0, const char* face = nullptr,
                   LONG height = 0) {
        rich.SetSel(a, b);
        CHARFORMAT2 cf;
        cf.dwMask = mask;
        cf.dwEffects = effects;
        cf.crTextColor = colour;
        cf.yHeight = height;
        if (face) std::strcpy(cf.szFaceName, face);
        rich.SetSelectionCharFormat(cf);
    };
    set(0, 3, CFM_BOLD, CFE_BOLD);
    set(1, 2, CFM_COLOR, 0, RGB(7, 13, 255));
    set(4, 6, CFM_FACE | CFM_SIZE, 0, 0, "Symbol", 240);
    set(5, 6, CFM_SUPERSCRIPT, CFE_SUPERSCRIPT);
    struct Case {
        long a, b;
        DWORD bit;      // the mask bit asked about
        bool agreed;    // the bit is set in the answer
        DWORD effect;   // the effect bit expected when agreed
    };
    const Case cases[] = {
        {0, 3, CFM_BOLD, true, CFE_BOLD},     {2, 5, CFM_BOLD, false, 0},   {3, 6, CFM_BOLD, true, 0},
        {1, 2, CFM_COLOR, true, 0},           {0, 2, CFM_COLOR, false, 0},  {4, 6, CFM_FACE, true, 0},
        {3, 5, CFM_FACE, false, 0},           {3, 5, CFM_SIZE, false, 0},   {5, 6, CFM_SUPERSCRIPT, true, CFE_SUPERSCRIPT},
        {4, 6, CFM_SUPERSCRIPT, false, 0},    {0, 6, CFM_ITALIC, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ".." << c.b << " bit " << std::hex << c.bit);
        rich.SetSel(c.a, c.b);
        CHARFORMAT2 cf;
        const DWORD mask = rich.GetSelectionCharFormat(cf);
        // Compares with the whole bit pattern and not with 0, because CFM_SUPERSCRIPT is two bits
        // (0x00030000) and an answer with just one of them must not count as agreement.
        EXPECT_EQ((mask & c.bit) == c.bit, c.agreed);
        if (c.agreed) {
            // CFE_AUTOCOLOR is the same bit as CFM_COLOR and is masked out, so the colour rows
            // compare 0 with 0 here. Whether the automatic colour is really off is checked
            // separately below.
            EXPECT_EQ(cf.dwEffects & c.bit & ~CFE_AUTOCOLOR, c.effect);
        }
    }
    rich.SetSel(1, 2);
    CHARFORMAT2 cf;
    rich.GetSelectionCharFormat(cf);
    EXPECT_EQ(cf.crTextColor, RGB(7, 13, 255));
    // Setting a colour without CFE_AUTOCOLOR in the effects has to switch the automatic colour
    // off, or crTextColor would not count.
    EXPECT_EQ(cf.dwEffects & CFE_AUTOCOLOR, 0u);
    rich.SetSel(4, 5);
    rich.GetSelectionCharFormat(cf);
    EXPECT_STREQ(cf.szFaceName, "Symbol");
    EXPECT_EQ(cf.yHeight, 240);
    // The test set the face but no character set (CFM_CHARSET was not in the mask); the Symbol
    // set, 2, has to come with the font's name.
    EXPECT_EQ(cf.bCharSet, 2);
}

// A format set on an empty selection has no character to go to, so the control keeps it for the
// next one typed at that place. The p then stands between a and b: 1 to 2 is the new letter with
// the typing format, 2 to 3 is the b, which must keep its own.
TEST_F(RichEditEditing, TheTypingFormatOfAnEmptySelectionFormatsTheNextCharacter) {
    In("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ab\\par}");
    rich.SetFocus();
    rich.SetSel(1, 1);
    CHARFORMAT2 cf;
    cf.dwMask = CFM_FACE | CFM_SIZE;
    std::strcpy(cf.szFaceName, "Symbol");
    cf.yHeight = 280;
    rich.SetSelectionCharFormat(cf);
    ::SendMessage(rich, WM_CHAR, 'p', 0);
    rich.SetSel(1, 2);
    rich.GetSelectionCharFormat(cf);
    EXPECT_STREQ(cf.szFaceName, "Symbol");
    EXPECT_EQ(cf.yHeight, 280);
    rich.SetSel(2, 3);
    rich.GetSelectionCharFormat(cf);
    EXPECT_STREQ(cf.szFaceName, "Arial");
    // \fs counts half points and yHeight twips: \fs20 is 10 points, which is 200 twips. The 280
    // set above are 14 points.
    EXPECT_EQ(cf.yHeight, 200);
}

// Formats the first of three paragraphs through a mere caret in it, which is enough because
// paragraph properties belong to the whole paragraph. Then it asks which properties ranges agree
// on, and sends the result through the writer and the reader.
TEST_F(RichEditEditing, ParagraphFormatsAreReadAndSetWithMasks) {
    In("{\\rtf1 eins\\par zwei\\par drei\\par}");
    rich.SetSel(0, 0);
    PARAFORMAT2 pf;
    pf.dwMask = PFM_ALIGNMENT | PFM_STARTINDENT | PFM_OFFSET | PFM_LINESPACING | PFM_NUMBERING | PFM_NUMBERINGSTYLE |
                PFM_NUMBERINGTAB | PFM_NUMBERINGSTART | PFM_STYLE;
    pf.wAlignment = PFA_CENTER;
    pf.dxStartIndent = 567;
    pf.dxOffset = 227;
    pf.bLineSpacingRule = 1;
    pf.dyLineSpacing = 30;
    pf.wNumbering = PFN_ARABIC;
    pf.wNumberingStyle = PFNS_PERIOD;
    pf.wNumberingTab = 567;
    pf.wNumberingStart = 1;
    pf.sStyle = -3;
    rich.SetParaFormat(pf);
    struct Case {
        long a, b;
        DWORD bit;
        bool agreed;
    };
    // With their marks the paragraphs cover 0 to 5, 5 to 10 and 10 to 15. Ranges inside one
    // paragraph agree; those from the first into the second do not, as just the first was changed.
    // 5 to 12 covers two untouched paragraphs and agrees, and so does 0 to 14 on tab stops, which
    // none of them has.
    const Case cases[] = {{0, 2, PFM_ALIGNMENT, true}, {0, 7, PFM_ALIGNMENT, false}, {6, 7, PFM_ALIGNMENT, true},
                          {2, 9, PFM_STARTINDENT, false}, {5, 12, PFM_STARTINDENT, true}, {0, 9, PFM_NUMBERING, false},
                          {0, 9, PFM_STYLE, false}, {0, 14, PFM_TABSTOPS, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ".." << c.b << " bit " << std::hex << c.bit);
        rich.SetSel(c.a, c.b);
        PARAFORMAT2 got;
        EXPECT_EQ((rich.GetParaFormat(got) & c.bit) == c.bit, c.agreed);
    }
    rich.SetSel(1, 1);
    PARAFORMAT2 got;
    rich.GetParaFormat(got);
    EXPECT_EQ(got.wAlignment, PFA_CENTER);
    EXPECT_EQ(got.dxStartIndent, 567);
    EXPECT_EQ(got.dxOffset, 227);
    EXPECT_EQ(got.bLineSpacingRule, 1);
    EXPECT_EQ(got.dyLineSpacing, 30);
    EXPECT_EQ(got.wNumbering, PFN_ARABIC);
    EXPECT_EQ(got.wNumberingStyle, PFNS_PERIOD);
    EXPECT_EQ(got.sStyle, -3);
    // and they survive the way out and in
    In(Out());
    // Streaming in replaced the whole document, so the caret has to be put back into the first
    // paragraph before its format is asked for.
    rich.SetSel(1, 1);
    rich.GetParaFormat(got);
    EXPECT_EQ(got.wAlignment, PFA_CENTER);
    EXPECT_EQ(got.dxStartIndent, 567);
    EXPECT_EQ(got.dxOffset, 227);
    EXPECT_EQ(got.dyLineSpacing, 30);
    EXPECT_EQ(got.wNumbering, PFN_ARABIC);
    EXPECT_EQ(got.wNumberingStyle, PFNS_PERIOD);
    EXPECT_EQ(got.wNumberingTab, 567);
    EXPECT_EQ(got.sStyle, -3);
}

// Typed text and the backspace are separate steps of the history. The first Undo brings back the
// deleted d, the second takes away the typing of that d and nothing before it. A line feed typed
// starts a new paragraph, which the text shows as CR LF.
TEST_F(RichEditEditing, TypingIsUndoneAndRedone) {
    rich.SetFocus();
    win::test::Type("ab\ncd");
    EXPECT_EQ(Text(), "ab\r\ncd");
    win::test::Key(VK_BACK);
    EXPECT_EQ(Text(), "ab\r\nc");
    EXPECT_TRUE(rich.CanUndo());
    EXPECT_TRUE(rich.Undo());
    EXPECT_EQ(Text(), "ab\r\ncd");
    EXPECT_TRUE(rich.Undo());
    EXPECT_EQ(Text(), "ab\r\nc");
    EXPECT_TRUE(rich.CanRedo());
    EXPECT_TRUE(rich.Redo());
    EXPECT_EQ(Text(), "ab\r\ncd");
    // The keys work on the same history as Undo() and Redo(): from "cd" one step back to "c" and
    // one forward again.
    win::test::Key('Z', MK_CONTROL);
    EXPECT_EQ(Text(), "ab\r\nc");
    win::test::Key('Y', MK_CONTROL);
    EXPECT_EQ(Text(), "ab\r\ncd");
    // a whole new document forgets the history
    In("{\\rtf1 neu}");
    EXPECT_FALSE(rich.CanUndo());
}

TEST_F(RichEditEditing, TheTextLimitRefusesTyping) {
    rich.SetFocus();
    rich.LimitText(3);
    win::test::Type("abcd");
    EXPECT_EQ(Text(), "abc");
    // A limit of 0 does not forbid typing; it puts back a large default.
    rich.LimitText(0);
    EXPECT_GT(rich.GetLimitText(), 1000000);
}

TEST_F(RichEditEditing, CutCopyAndPasteGoThroughTheClipboard) {
    In(kFormulas);
    rich.SetSel(7, 17);
    rich.Copy();
    std::string text;
    ASSERT_TRUE(win::GetClipboardText(text));
    EXPECT_EQ(text, "b = 0,30 m");
    rich.SetSel(0, 6);
    rich.Cut();
    EXPECT_EQ(Text().substr(0, 3), " b ");
    rich.SetSel(0, 0);
    // Cut replaced what Copy had put on the clipboard, so this pastes "Breite" in front of the
    // space that was left behind, and the line reads as before.
    rich.Paste();
    EXPECT_EQ(Text().substr(0, 9), "Breite b ");
    // what is pasted keeps its format: the formula colour came with the RTF
    In(kFormulas);
    rich.SetSel(7, 17);
    rich.Copy();
    rich.SetSel(0, 0);
    rich.Paste();
    // The paste went in at position 0, so the first character is now the pasted b and no longer
    // the B of "Breite".
    rich.SetSel(0, 1);
    CHARFORMAT2 cf;
    rich.GetSelectionCharFormat(cf);
    EXPECT_EQ(cf.crTextColor, RGB(7, 13, 255));
}

namespace {

// A callback that takes only the formats it is given.
class Picky : public IRichEditOleCallback {
public:
    std::vector<CLIPFORMAT> accepted;
    // Keeps the formats in the order of the questions, accepted or not, so that a test can tell
    // what was tried first.
    std::vector<CLIPFORMAT> asked;
    int insertQueries = 0;
    HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG AddRef() override { return ++refs; }
    // Counts but never deletes: the tests keep the object on the stack. The count starts at 1 for
    // the test's own reference, so a control that holds the callback makes it 2.
    ULONG Release() override { return --refs; }
    HRESULT GetNewStorage(IStorage** storage) override { return StgCreateDocfile(L"", STGM_CREATE, 0, storage); }
    HRESULT GetInPlaceContext(void**, void**, void*) override { return S_OK; }
    HRESULT ShowContainerUI(BOOL) override { return S_OK; }
    // Refuses the object and counts the question. With this a test can tell a format turned down
    // early, in QueryAcceptData, from an object turned down at the last step.
    HRESULT QueryInsertObject(CLSID*, IStorage*, LONG) override {
        ++insertQueries;
        return E_FAIL;
    }
    HRESULT DeleteObject(void*) override { return S_OK; }
    HRESULT QueryAcceptData(COleDataObject*, CLIPFORMAT* format, DWORD, BOOL, HGLOBAL) override {
        asked.push_back(*format);
        return std::find(accepted.begin(), accepted.end(), *format) != accepted.end() ? S_OK : E_FAIL;
    }
    HRESULT ContextSensitiveHelp(BOOL) override { return S_OK; }
    HRESULT GetClipboardData(CHARRANGE*, DWORD, void**) override { return E_NOTIMPL; }
    HRESULT GetDragDropEffect(BOOL, DWORD, DWORD*) override { return S_OK; }
    HRESULT GetContextMenu(WORD, void*, CHARRANGE*, HMENU*) override { return S_OK; }
    ULONG refs = 1;
};

// Adds a format to what is already on the clipboard; the caller empties it first if it wants a
// fresh one. The block has room for the closing zero that text formats need, and it is not freed
// here because the clipboard owns it once SetClipboardData has taken it. ASSERT_TRUE leaves this
// function only, not the calling test.
void PutOnClipboard(UINT format, const std::string& bytes) {
    ASSERT_TRUE(::OpenClipboard(nullptr));
    const HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size() + 1);
    std::memcpy(::GlobalLock(block), bytes.c_str(), bytes.size() + 1);
    ::GlobalUnlock(block);
    ::SetClipboardData(format, block);
    ::CloseClipboard();
}

}  // namespace

// Offers the same paste as RTF, plain text and an embedded object, and lets the callback's answers
// choose. A format refused by QueryAcceptData makes the control try another one; an object needs
// QueryInsertObject's consent as well.
TEST_F(RichEditEditing, TheCallbackDecidesWhichFormatAPasteTakes) {
    Picky picky;
    rich.SetOLECallback(&picky);
    EXPECT_EQ(picky.refs, 2u);  // the control holds it
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    ::CloseClipboard();
    PutOnClipboard(RichTextFormat(), "{\\rtf1 {\\b fett}}");
    PutOnClipboard(CF_TEXT, "schlicht");
    PutOnClipboard(EmbedSourceFormat(), "OLE-Objekt");

    // refused RTF: the plain text comes in
    picky.accepted = {CF_TEXT};
    rich.Paste();
    EXPECT_EQ(Text(), "schlicht");
    EXPECT_EQ(picky.asked.front(), RichTextFormat());
    EXPECT_EQ(picky.insertQueries, 0);  // the object was refused before anything was built

    // an accepted object format still needs the owner's yes to come in
    rich.SetSel(0, -1);
    picky.accepted = {EmbedSourceFormat()};
    rich.Paste();
    EXPECT_EQ(picky.insertQueries, 1);
    // The whole text was selected when the paste was refused, so this also shows that the
    // selection is not deleted before something is there to replace it.
    EXPECT_EQ(Text(), "schlicht");
    // The callback is a local of this test while the control lives until TearDown, so the control
    // has to give up its pointer before the test ends.
    rich.SetOLECallback(nullptr);
    EXPECT_EQ(picky.refs, 1u);
}

TEST_F(RichEditEditing, ZoomIsARatioBetweenOneSixtyFourthAndSixtyFour) {
    // Starting at -1 shows that the control really writes its zeros, which mean that no zoom is
    // set.
    int num = -1, den = -1;
    ::SendMessage(rich, EM_GETZOOM, reinterpret_cast<WPARAM>(&num), reinterpret_cast<LPARAM>(&den));
    EXPECT_EQ(num, 0);
    EXPECT_EQ(den, 0);
    struct Case {
        int num, den;
        BOOL accepted;
    };
    // Both limits, 1/64 and 64/1, are still allowed, and 1/65 lies just below the lower one. 0/5
    // is no usable ratio, but 0/0 is accepted and turns the zoom off.
    const Case cases[] = {{150, 100, TRUE}, {1, 64, TRUE}, {64, 1, TRUE}, {1, 65, FALSE}, {0, 5, FALSE}, {0, 0, TRUE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.num << "/" << c.den);
        EXPECT_EQ(::SendMessage(rich, EM_SETZOOM, static_cast<WPARAM>(c.num), c.den), c.accepted);
    }
    ::SendMessage(rich, EM_SETZOOM, 150, 100);
    EXPECT_DOUBLE_EQ(richedit::ZoomOf(rich), 1.5);
    // Ctrl and the wheel: ten percent a notch
    ::SendMessage(rich, WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, 240), 0);
    ::SendMessage(rich, EM_GETZOOM, reinterpret_cast<WPARAM>(&num), reinterpret_cast<LPARAM>(&den));
    // The wheel distance of 240 is two notches of 120, so 150 percent becomes 170. The ratio is
    // compared as a percentage because the control may answer with another denominator.
    EXPECT_EQ(num * 100 / den, 170);
}

TEST_F(RichEditEditing, ZoomScalesTheDrawing) {
    In("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Text\\par}");
    // Answers the font size of the first text drawn, or 0 when nothing was drawn. It has to be
    // called once before the zoom is set, to have the normal size to compare with.
    auto size = [&] {
        const draw::Recording picture = win::WindowPicture(rich);
        for (const auto& item : picture.Items())
            if (const auto* t = std::get_if<draw::Text>(&item)) return t->font.size;
        return 0.0;
    };
    const double normal = size();
    ::SendMessage(rich, EM_SETZOOM, 2, 1);
    EXPECT_NEAR(size(), 2 * normal, 1.0);
    // for review: formulas, a Symbol letter, a table and a picture at 150 %
    In(kFormulas);
    // Length() selects everything, but its calls are done before SetSel runs, so what remains is a
    // caret just ahead of the last paragraph mark. The table goes in there, and the picture behind
    // it, since streaming in leaves the caret after what came in.
    rich.SetSel(Length() - 1, Length() - 1);
    In(kTable, true);
    In(kPicture, true);
    ::SendMessage(rich, EM_SETZOOM, 3, 2);
    draw::WritePng(win::WindowPicture(rich), kostra::testing::PicturePath("zoomed_document.png"));
}

TEST_F(RichEditEditing, SelectionChangesAreToldWhenTheEventMaskAsksForThem) {
    struct Listener : CWnd {
        std::vector<CHARRANGE> seen;
        BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT*) override {
            const auto* n = reinterpret_cast<const NMHDR*>(lParam);
            // NMHDR is the first member of SELCHANGE, so the same pointer may be read as the
            // larger record once the code says which notice it is. The range is copied, as the
            // record belongs to the sender.
            if (n->code == EN_SELCHANGE) seen.push_back(reinterpret_cast<const SELCHANGE*>(lParam)->chrg);
            return TRUE;
        }
    } listener;
    listener.CreateWnd(nullptr, 0, CRect(0, 0, 300, 200), "", WS_VISIBLE);
    CRichEditCtrl child;
    child.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(0, 0, 200, 100), &listener, 9);
    child.SetWindowText("abc");
    child.SetSel(1, 2);
    EXPECT_TRUE(listener.seen.empty());
    EXPECT_EQ(child.SetEventMask(ENM_SELCHANGE | ENM_KEYEVENTS), 0u);
    // The range is the one already selected, and still one notice is expected: setting a selection
    // is told even when it does not move. The earlier calls went untold because the event mask was
    // 0.
    child.SetSel(1, 2);
    ASSERT_EQ(listener.seen.size(), 1u);
    EXPECT_EQ(listener.seen[0].cpMin, 1);
    EXPECT_EQ(listener.seen[0].cpMax, 2);
    child.DestroyWindow();
    listener.DestroyWindow();
}

TEST_F(RichEditEditing, TheTargetDeviceFixesTheLineWidth) {
    In("{\\rtf1 " + std::string(60, 'x') + " " + std::string(60, 'y') + "\\par}");
    // Counts the lines as the different heights at which text is drawn, so several pieces of text
    // side by side count once.
    auto lines = [&] {
        std::vector<double> ys;
        const draw::Recording picture = win::WindowPicture(rich);
        for (const auto& item : picture.Items())
            if (const auto* t = std::get_if<draw::Text>(&item))
                if (std::find(ys.begin(), ys.end(), t->at.y) == ys.end()) ys.push_back(t->at.y);
        return ys.size();
    };
    EXPECT_EQ(lines(), 2u);  // the window is too narrow for both words
    // The handle stands for no real device; what matters is the width. 30000 twips are 30000 x 96
    // / 1440 = 2000 pixels, far beyond the window's 480, so the lines follow the target device and
    // no longer the window.
    rich.SetTargetDevice(reinterpret_cast<HDC>(1), 30000);
    EXPECT_EQ(lines(), 1u);  // 30000 twips are wide enough
    EXPECT_EQ(richedit::LineWidthOf(rich), 30000);
    RECT r{20, 5, 400, 300};
    rich.SetRect(&r);
    RECT got;
    rich.GetRect(&got);
    EXPECT_EQ(got.left, 20);
    EXPECT_EQ(got.top, 5);
}

TEST_F(RichEditEditing, TheTextObjectModelFindsWidensStylesAndSelects) {
    In("{\\rtf1 Erste Zeile\\par Zweite ZEILE mit Zeilen\\par}");
    IRichEditOle* ole = rich.GetIRichEditOle();
    ASSERT_NE(ole, nullptr);
    ITextDocument* doc = nullptr;
    ASSERT_EQ(ole->QueryInterface(IID_ITextDocument, reinterpret_cast<void**>(&doc)), S_OK);
    rich.SetSel(12, 12);  // the start of the second line
    ITextRange* range = nullptr;
    ASSERT_EQ(doc->GetSelection(&range), S_OK);
    long length = 0;
    // forward, any case, parts of words, from the selection on
    EXPECT_EQ(range->FindText("zeile", tomForward, 0, &length), S_OK);
    long start = 0, end = 0;
    range->GetStart(&start);
    range->GetEnd(&end);
    EXPECT_EQ(start, 19);
    EXPECT_EQ(end, 24);
    EXPECT_EQ(length, 5);
    // The range now is the match itself, 19 to 24, and the next search goes on behind it. That way
    // repeated calls walk through the text, here to 29, without finding the same place again.
    EXPECT_EQ(range->FindText("zeile", tomForward, 0, &length), S_OK);
    range->GetStart(&start);
    EXPECT_EQ(start, 29);  // in "Zeilen"
    EXPECT_EQ(range->FindText("zeile", tomForward, 0, &length), S_FALSE);
    EXPECT_EQ(length, 0);
    // The first paragraph does hold "Zeile" as a whole word, but it lies before the range: a
    // forward search does not start over at the top.
    EXPECT_EQ(range->FindText("Zeile", tomForward, tomMatchCase | tomMatchWord, &length), S_FALSE);

    range->SetRange(14, 15);
    // The second paragraph starts at 12 behind "Erste Zeile" and its mark; its 23 characters and
    // its own mark end at 36. Expanding takes the mark in.
    EXPECT_EQ(range->Expand(tomParagraph, nullptr), S_OK);
    range->GetStart(&start);
    range->GetEnd(&end);
    EXPECT_EQ(start, 12);
    EXPECT_EQ(end, 36);
    ITextPara* para = nullptr;
    range->GetPara(&para);
    EXPECT_EQ(para->SetStyle(tomStyleHeading1), S_OK);
    ITextFont* font = nullptr;
    range->GetFont(&font);
    font->SetBold(tomTrue);
    // Until here the range was independent of what the user sees selected; this makes it the
    // control's selection, which GetSel and GetParaFormat then read.
    range->Select();
    long bold = 0;
    font->GetBold(&bold);
    EXPECT_EQ(bold, tomTrue);
    rich.GetSel(start, end);
    EXPECT_EQ(start, 12);
    EXPECT_EQ(end, 36);
    PARAFORMAT2 pf;
    rich.GetParaFormat(pf);
    EXPECT_EQ(pf.sStyle, tomStyleHeading1);
    font->Release();
    para->Release();
    range->Release();
    doc->Release();
    ole->Release();
}

TEST_F(RichEditEditing, StorageIsMadeInMemoryAndFreedWithItsLastReference) {
    // Counts relative to what is alive already, so storages left by other tests do not disturb the
    // result.
    const int before = richedit::test::StorageCount();
    IStorage* root = nullptr;
    ASSERT_EQ(StgCreateDocfile(L"", STGM_TRANSACTED | STGM_CREATE | STGM_SHARE_EXCLUSIVE | STGM_READWRITE, 0, &root), S_OK);
    IStorage* child = nullptr;
    ASSERT_EQ(root->CreateStorage(L"REOLEStorage1", STGM_CREATE, 0, 0, &child), S_OK);
    EXPECT_EQ(root->ChildNames(), std::vector<std::wstring>{L"REOLEStorage1"});
    child->Release();
    // The child still counts after its own Release because the root holds it as well; releasing
    // the root frees both.
    EXPECT_EQ(richedit::test::StorageCount(), before + 2);
    root->Release();
    EXPECT_EQ(richedit::test::StorageCount(), before);
    richedit::test::FailNextStorage();
    EXPECT_EQ(StgCreateDocfile(L"", STGM_CREATE, 0, &root), STG_E_ACCESSDENIED);
    // The variable still held the address of the freed root, so null shows that the failed call
    // cleared it.
    EXPECT_EQ(root, nullptr);
}

TEST_F(RichEditEditing, AClickPutsTheCaretAndShiftClickSelects) {
    In("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 abcdefghij\\par}");
    win::test::Click(rich, CPoint(2, 5));
    long start = -1, end = -1;
    rich.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 0);
    // The point lies to the right of the text but inside the window, so the selection runs to the
    // end of the line: 10, behind the j and ahead of the paragraph mark at 10. The start stays
    // where the plain click put it.
    win::test::Click(rich, CPoint(400, 5), MK_SHIFT);
    rich.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 10);
    EXPECT_EQ(::GetFocus(), rich.m_hWnd);
}

TEST_F(RichEditEditing, DropsGoInWhereTheyFallInAFormatTheCallbackLetsIn) {
    using Step = win::test::DragStep;
    // Has to come before Create, since a control registers for drops when it is made; the
    // fixture's own control was made earlier, hence a second one here.
    ASSERT_TRUE(AfxOleInit());
    CRichEditCtrl target;  // made with OLE running: it takes drops
    ASSERT_TRUE(target.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(0, 0, 300, 100), &parent, 8));
    target.SetWindowText("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 abcdef\\par}");
    Picky picky;
    picky.accepted = {CF_TEXT};
    target.SetOLECallback(&picky);

    std::unique_ptr<COleDataSource> text(win::NewTextSource("X"));
    // The steps are laid down first and played when DoDragDrop runs, so each drag below needs its
    // own script before the call.
    win::test::ScriptDrag({{Step::Over, target.m_hWnd, {1, 5}, 0}, {Step::Drop, nullptr, {}, 0}});
    EXPECT_EQ(text->DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE), DROPEFFECT_COPY);
    EXPECT_EQ(target.GetWindowText(), "Xabcdef");  // at the start, where it fell

    // an object alone is refused, even by a callback that lets its format in
    picky.accepted = {CF_TEXT, EmbedSourceFormat()};
    COleDataSource object;
    const HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, 4);
    // The data source takes the block over, so the test does not free it.
    object.CacheGlobalData(EmbedSourceFormat(), block);
    win::test::ScriptDrag({{Step::Over, target.m_hWnd, {1, 5}, 0}, {Step::Drop, nullptr, {}, 0}});
    object.DoDragDrop(DROPEFFECT_COPY);
    // The count shows how far the object came: its format was let in, and then the callback was
    // asked once about the object and said no.
    EXPECT_EQ(picky.insertQueries, 1);
    EXPECT_EQ(target.GetWindowText(), "Xabcdef");
    target.SetOLECallback(nullptr);
    target.DestroyWindow();
    win::test::ResetOle();
}
