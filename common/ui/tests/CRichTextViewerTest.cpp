// The viewer box of the output page: an RTF file loaded through the rich-edit
// control shows its formatting and is saved again byte for byte; the box's
// text property, properties, background and repaint.
#include "ui/CRichTextViewer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

#include "Expectations.h"
#include "TempDir.h"
#include "frame/ResultDocuments.h"
#include "richedit/RtfReader.h"
#include "win/Screen.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

namespace {

// A small report: a centred bold title in red, a paragraph with a Symbol
// letter, a subscript and a Windows-1252 character; line breaks between
// the control words, as word processors write them.
const std::string kReport =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\ftech\\fcharset2 Symbol;}}\r\n"
    "{\\colortbl;\\red255\\green0\\blue0;}\r\n"
    "\\pard\\qc\\f0\\fs24{\\b\\cf1 Bewehrung}\\par\r\n"
    "\\pard\\fs20 {\\f1 a} A\\sub s\\nosupersub  = 3,14 cm\\'b2\\par}";

std::vector<draw::Text> Texts(HWND h) {
    std::vector<draw::Text> texts;
    const draw::Recording picture = win::WindowPicture(h);
    for (const auto& item : picture.Items())
        if (const auto* t = std::get_if<draw::Text>(&item)) texts.push_back(*t);
    return texts;
}

const draw::Text* Find(const std::vector<draw::Text>& texts, const std::string& text) {
    const auto it = std::find_if(texts.begin(), texts.end(), [&](const draw::Text& t) { return t.text == text; });
    return it == texts.end() ? nullptr : &*it;
}

class CRichTextViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 420, 320), "Vorschau", WS_VISIBLE));
    }
    void TearDown() override {
        host.DestroyWindow();
        win::test::Reset();
    }
    CWnd host;
    TempDir dir;
};

}  // namespace

// Loaded and saved again the file is unchanged; the control holds the
// document with its formatting and draws it; the selection properties are
// reset and the box with its control is repainted.
TEST_F(CRichTextViewerTest, LoadedAndSavedAgainTheFileIsUnchanged) {
    const std::string in = dir.write("Pos 1.rtf", kReport);
    CRichTextViewer box;
    ASSERT_TRUE(box.Create(WS_VISIBLE | WS_BORDER, CRect(10, 10, 410, 310), &host, 22050));
    const HWND inner = box.GetRichEditCtrl().m_hWnd;
    ASSERT_NE(inner, nullptr);
    ASSERT_EQ(::GetParent(inner), box.m_hWnd);
    box.SetLongProperty(CRichTextViewer::kDispSelStart, 17);
    box.SetLongProperty(CRichTextViewer::kDispSelLength, 4);
    box.UpdateWindow();
    win::test::ClearPaintLogs();
    LoadRichTextFile(&box, in);
    EXPECT_EQ(box.GetLongProperty(CRichTextViewer::kDispSelStart), 0);
    EXPECT_EQ(box.GetLongProperty(CRichTextViewer::kDispSelLength), 0);
    const auto& paints = win::test::Paints();
    EXPECT_TRUE(std::any_of(paints.begin(), paints.end(), [&](const auto& p) { return p.hwnd == inner; }));

    // the document as the control holds it
    EXPECT_EQ(*richedit::RtfOf(inner), kReport);
    const richedit::Document* doc = richedit::DocumentOf(inner);
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->paragraphs.size(), 2u);  // the last mark ends the document
    EXPECT_EQ(doc->paragraphs[0].alignment, richedit::kAlignCenter);
    ASSERT_FALSE(doc->paragraphs[0].runs.empty());
    const richedit::Run& title = doc->paragraphs[0].runs.front();
    EXPECT_EQ(title.text, "Bewehrung");
    EXPECT_TRUE(title.format.bold);
    EXPECT_EQ(doc->Colour(title.format.colour, 0), RGB(255, 0, 0));
    EXPECT_EQ(doc->paragraphs[1].alignment, richedit::kAlignLeft);
    EXPECT_EQ(box.GetWindowText(), "Bewehrung\r\nα As = 3,14 cm²");
    EXPECT_EQ(box.GetPlainText(), box.GetWindowText());

    // what the screen shows: the title bold and red, the Greek letter in Symbol, the subscript lowered
    const auto texts = Texts(box.m_hWnd);
    const draw::Text* shownTitle = Find(texts, "Bewehrung");
    ASSERT_NE(shownTitle, nullptr);
    EXPECT_EQ(shownTitle->font.weight, FW_BOLD);
    EXPECT_EQ(shownTitle->colour, RGB(255, 0, 0));
    EXPECT_EQ(shownTitle->font.face, "Arial");
    const draw::Text* alpha = Find(texts, "α");
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->font.face, "Symbol");
    const draw::Text* a = Find(texts, "A");
    const draw::Text* s = Find(texts, "s");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(s, nullptr);
    EXPECT_GT(s->at.y, a->at.y);
    EXPECT_GT(alpha->at.y, shownTitle->at.y);  // the second paragraph below the first

    const std::string out = dir.file("Kopie.rtf");
    SaveRichTextFile(&box, out);
    EXPECT_EQ(ReadFileBytes(out), kReport);
    // A file that cannot be read leaves the document.
    EXPECT_FALSE(box.LoadFile(dir.file("fehlt.rtf")));
    EXPECT_EQ(box.GetRtf(), kReport);
    EXPECT_EQ(*richedit::RtfOf(inner), kReport);
}

// The text property: a plain text is shown as plain paragraphs and saved as
// the RTF of its lines; an RTF text is shown formatted; a plain text file
// loads as text. A document loaded before the box has a window is shown
// when it gets one, on the background colour set before.
TEST_F(CRichTextViewerTest, TextPropertyPlainFilesAndLoadingBeforeTheWindow) {
    CRichTextViewer box;
    EXPECT_TRUE(box.LoadFile(dir.write("a.rtf", kReport)));
    box.SetBackColor(RGB(255, 255, 192));
    ASSERT_TRUE(box.Create(WS_VISIBLE, CRect(0, 0, 400, 300), &host, 3502));
    const HWND inner = box.GetRichEditCtrl().m_hWnd;
    EXPECT_EQ(*richedit::RtfOf(inner), kReport);
    EXPECT_EQ(richedit::BackgroundOf(inner), RGB(255, 255, 192));
    EXPECT_NE(Find(Texts(box.m_hWnd), "Bewehrung"), nullptr);

    box.SetWindowText("\n\nAusgabedatei nicht vorhanden!");
    EXPECT_EQ(box.GetWindowText(), "\r\n\r\nAusgabedatei nicht vorhanden!");
    EXPECT_EQ(richedit::DocumentOf(inner)->paragraphs.size(), 3u);
    EXPECT_NE(Find(Texts(box.m_hWnd), "Ausgabedatei"), nullptr);
    const std::string saved = dir.file("b.rtf");
    ASSERT_TRUE(box.SaveFile(saved));
    richedit::Document reread;
    EXPECT_TRUE(richedit::ReadRtf(ReadFileBytes(saved), reread));
    EXPECT_EQ(reread.PlainText(), "\r\n\r\nAusgabedatei nicht vorhanden!");

    box.SetWindowText("{\\rtf1 {\\b fett} {\\i kursiv}}");
    EXPECT_EQ(box.GetWindowText(), "fett kursiv");
    EXPECT_EQ(Find(Texts(box.m_hWnd), "fett")->font.weight, FW_BOLD);

    const std::string text = "Zeile 1\r\nZeile {2} \\ Ende";
    ASSERT_TRUE(box.LoadFile(dir.write("c.txt", text), CRichTextViewer::kFileTypeText));
    EXPECT_EQ(box.GetWindowText(), text);
    ASSERT_TRUE(box.SaveFile(dir.file("c2.txt"), CRichTextViewer::kFileTypeText));
    EXPECT_EQ(ReadFileBytes(dir.file("c2.txt")), text);
    ASSERT_TRUE(box.SaveFile(dir.file("c.rtf")));
    EXPECT_TRUE(richedit::ReadRtf(ReadFileBytes(dir.file("c.rtf")), reread));
    EXPECT_EQ(reread.PlainText(), text);
    EXPECT_FALSE(box.SaveFile(dir.file("kein Ordner/x.rtf")));
}
