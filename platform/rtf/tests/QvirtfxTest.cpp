#include "rtf/qvirtfx.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "TempDir.h"
#include "draw/EmfReader.h"
#include "draw/Pictures.h"
#include "registry/registry.h"
#include "win/msgbox.h"

#include <zlib.h>

extern char** environ;

using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

namespace {

// Every test writes into a folder and a registry of its own.
class Qvirtfx : public ::testing::Test {
protected:
    void SetUp() override {
        m_oldSettings = std::getenv("KOSTRA_SETTINGS") ? std::getenv("KOSTRA_SETTINGS") : "";
        setenv("KOSTRA_SETTINGS", m_dir.file("settings").c_str(), 1);
        registry::test::Reload();
        QVIRTFX_Reset();
    }
    void TearDown() override {
        QVIRTFX_Reset();
        setenv("KOSTRA_SETTINGS", m_oldSettings.c_str(), 1);
        registry::test::Reload();
    }

    // Opens a document without a page frame.
    std::string OpenPlain(const std::string& name = "out.rtf") {
        const std::string path = m_dir.file(name);
        EXPECT_EQ(QVIRTFX_Open(path, 0, 1, 0, "nologo"), 1);
        return path;
    }
    // Closes the document and gives its text after the page setup, where the
    // body begins.
    std::string CloseAndReadBody(const std::string& path) {
        EXPECT_EQ(QVIRTFX_Close(0), 1);
        const std::string text = ReadFileBytes(path);
        const std::size_t at = text.find("\\pgnrestart");
        return at == std::string::npos ? text : text.substr(at);
    }

    TempDir m_dir;
    std::string m_oldSettings;
};

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// True when the text is exactly one RTF group with balanced braces (escaped
// braces and the bytes of \bin excluded) and nothing but white space after it.
bool IsOneRtfGroup(const std::string& text) {
    if (text.rfind("{\\rtf1", 0) != 0) return false;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') {
            // \binN takes the next N bytes as data, braces included, as a reader does.
            if (text.compare(i + 1, 3, "bin") == 0) {
                std::size_t j = i + 4;
                long n = 0;
                while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) n = n * 10 + (text[j++] - '0');
                if (j < text.size() && text[j] == ' ') ++j;
                i = j + static_cast<std::size_t>(n) - 1;
                continue;
            }
            ++i;
            continue;
        }
        if (c == '{') ++depth;
        if (c == '}' && --depth == 0) return text.find_first_not_of(" \r\n", i + 1) == std::string::npos;
        if (depth < 0) return false;
    }
    return false;
}

void PutU32(std::vector<unsigned char>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void PutU16(std::vector<unsigned char>& b, std::uint16_t v) {
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
}

// An enhanced metafile of 4 cm by 3 cm (frame in 0.01 mm) on a reference
// device of 3.2 pixels per mm: a rectangle round the picture and an ellipse.
std::vector<unsigned char> MakeEmf() {
    std::vector<unsigned char> records;
    const auto shape = [&](std::uint32_t type, int l, int t, int r, int b) {
        PutU32(records, type);
        PutU32(records, 24);
        for (int v : {l, t, r, b}) PutU32(records, static_cast<std::uint32_t>(v));
    };
    shape(43, 0, 0, 127, 95);   // EMR_RECTANGLE
    shape(42, 16, 16, 111, 79); // EMR_ELLIPSE
    for (std::uint32_t v : {14u, 20u, 0u, 16u, 20u}) PutU32(records, v);  // EMR_EOF

    std::vector<unsigned char> b;
    PutU32(b, 1);    // EMR_HEADER
    PutU32(b, 108);  // its size
    for (int v : {0, 0, 127, 95}) PutU32(b, static_cast<std::uint32_t>(v));      // bounds, pixels
    for (int v : {0, 0, 4000, 3000}) PutU32(b, static_cast<std::uint32_t>(v));   // frame, 0.01 mm
    PutU32(b, 0x464D4520);  // " EMF"
    PutU32(b, 0x10000);
    PutU32(b, static_cast<std::uint32_t>(108 + records.size()));
    PutU32(b, 4);  // records
    PutU16(b, 1);  // handles
    PutU16(b, 0);
    for (std::uint32_t v : {0u, 0u, 0u, 1024u, 768u, 320u, 240u, 0u, 0u, 0u, 320000u, 240000u}) PutU32(b, v);
    b.insert(b.end(), records.begin(), records.end());
    return b;
}

// A 24-bit BMP of w by h pixels at 3780 pixels per metre (96 dpi): left half
// red, right half blue.
std::vector<unsigned char> MakeBmp(int w, int h) {
    const int rowBytes = (w * 3 + 3) / 4 * 4;
    std::vector<unsigned char> b = {'B', 'M'};
    PutU32(b, static_cast<std::uint32_t>(54 + rowBytes * h));
    PutU32(b, 0);
    PutU32(b, 54);
    for (std::uint32_t v : {40u, static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h)}) PutU32(b, v);
    PutU16(b, 1);
    PutU16(b, 24);
    for (std::uint32_t v : {0u, static_cast<std::uint32_t>(rowBytes * h), 3780u, 3780u, 0u, 0u}) PutU32(b, v);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool left = x < w / 2;
            b.insert(b.end(), {static_cast<unsigned char>(left ? 0 : 255), 0, static_cast<unsigned char>(left ? 255 : 0)});
        }
        b.resize(b.size() + static_cast<std::size_t>(rowBytes - w * 3), 0);
    }
    return b;
}

std::string WriteBytes(const TempDir& dir, const std::string& name, const std::vector<unsigned char>& bytes) {
    return dir.write(name, std::string(bytes.begin(), bytes.end()));
}

std::string HeaderBlock(std::initializer_list<std::string> entries) {
    std::string block;
    for (const std::string& e : entries) block += e + '\0';
    return block + '\0';
}

}  // namespace

// Callers bind by ordinal; each ordinal gives the function of its role with its own type.
static_assert(std::is_same_v<decltype(QVIRTFX_GetProc<7>()), void (*)(int, std::string_view)>);
static_assert(std::is_same_v<decltype(QVIRTFX_GetProc<11>()), void (*)(int, const double*)>);
static_assert(std::is_same_v<decltype(QVIRTFX_GetProc<16>()), void (*)(std::string_view, float)>);
static_assert(std::is_same_v<decltype(QVIRTFX_GetProc<23>()), int (*)(std::string_view, char*, int)>);

// A small report written through the ordinals as the callers bind them; the
// golden file is the expected output (regenerate with KOSTRA_UPDATE_GOLDEN=1
// after a deliberate change and look at it in a word processor).
TEST_F(Qvirtfx, WritesGoldenReport) {
    char customer[] = "Ingenieurbüro Muster, Hauptstraße 1";
    ASSERT_EQ(QVIRTFX_GetProc<23>()("sets/Customer0", customer, 0), 1);

    const std::string path = m_dir.file("Pos1.rtf");
    QVIRTFX_GetProc<22>()();
    QVIRTFX_GetProc<26>()(path);
    const std::string header =
        HeaderBlock({"Name=QV-Rova", "Titel=Stahlbeton-Bemessung", "Version=V 1.20", "@T=Decke über EG"});
    ASSERT_EQ(QVIRTFX_GetProc<1>()("", 0, 0, 3, header), 1);
    QVIRTFX_GetProc<7>()(2, "Eingabedaten (Nachweise nach DIN 1045-1:2008)");
    QVIRTFX_GetProc<7>()(0, "Beton C30/37:\t{\\f2 e}{\\sub c2} = 2.0 \\'89, f{\\sub ck} = 30 MN/m²");
    QVIRTFX_GetProc<7>()(3, "Querschnitt in cm");
    QVIRTFX_GetProc<7>()(4, "numerische Ergebnisse");
    QVIRTFX_GetProc<7>()(-2, "Variablen");
    const double widths[] = {1.6, 4.4, 10.0};
    QVIRTFX_GetProc<11>()(3, widths);
    QVIRTFX_GetProc<12>()(1);
    QVIRTFX_GetProc<18>()("\\qc Nr.");
    QVIRTFX_GetProc<18>()("\\qc Größe");
    QVIRTFX_GetProc<18>()("\\qc Wert");
    QVIRTFX_GetProc<12>()(0);
    QVIRTFX_GetProc<15>()("\\qc @0", 1);
    QVIRTFX_GetProc<18>()("\\ql A{\\sub s}");
    QVIRTFX_GetProc<17>()("@2", 12.5678);
    QVIRTFX_GetProc<15>()("\\qc @0", 2);
    QVIRTFX_GetProc<18>()("\\ql \\cf06 \\b Ø 12");
    QVIRTFX_GetProc<16>()("\\qc @1", 0.3f);
    QVIRTFX_GetProc<14>()();
    QVIRTFX_GetProc<3>()("{\\page}");
    ASSERT_EQ(QVIRTFX_GetProc<2>()(0), 1);

    std::string text = ReadFileBytes(path);
    const std::string golden = std::string(KOSTRA_TEST_DATA) + "/report.golden.rtf";
    if (std::getenv("KOSTRA_UPDATE_GOLDEN")) std::ofstream(golden, std::ios::binary) << text;
    std::string expected = ReadFileBytes(golden);
    // Normalised: the golden file may have been checked out with CR LF.
    for (std::string* s : {&text, &expected})
        for (std::size_t at = s->find("\r\n"); at != std::string::npos; at = s->find("\r\n", at)) s->erase(at, 1);
    EXPECT_TRUE(IsOneRtfGroup(text));
    EXPECT_EQ(text, expected);
}

// Cell edges are the summed widths in twips (1 cm = 1440 / 2.54 twips), so
// rounding does not drift; the widths are those of the callers' tables.
TEST_F(Qvirtfx, PlacesCellEdgesFromColumnWidths) {
    struct Case {
        std::vector<double> widths_cm;
        std::vector<std::string> edges;
    };
    const Case cases[] = {
        {{6.0, 10.0}, {"\\cellx3402", "\\cellx9071"}},                      // 3401.6, 9070.9
        {{11.1, 2.9, 2.0}, {"\\cellx6293", "\\cellx7937", "\\cellx9071"}},  // 6292.9, 7937.0
        {{1.6, 2.4, 2.4, 2.4, 2.4, 2.4, 2.4},
         {"\\cellx907", "\\cellx2268", "\\cellx3628", "\\cellx4989", "\\cellx6350", "\\cellx7710", "\\cellx9071"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widths_cm.size());
        const std::string path = OpenPlain();
        QVIRTFX_BeginTable(static_cast<int>(c.widths_cm.size()), c.widths_cm.data());
        QVIRTFX_HeaderRows(0);
        for (std::size_t i = 0; i < c.widths_cm.size(); ++i) QVIRTFX_TextCell("x");
        QVIRTFX_EndTable();
        const std::string body = CloseAndReadBody(path);
        std::size_t at = 0;
        for (const std::string& edge : c.edges) {
            at = body.find(edge, at);
            ASSERT_NE(at, std::string::npos) << edge;
        }
        EXPECT_EQ(Count(body, "\\cellx"), c.edges.size());
    }
}

// No call ends a row: a row is complete after as many cells as columns; the
// table's end fills a row left incomplete, and a paragraph between rows
// completes the row first so that it stands outside the table.
TEST_F(Qvirtfx, EndsRowsByCellCount) {
    const std::string path = OpenPlain();
    const double widths[] = {6.0, 10.0};
    QVIRTFX_BeginTable(2, widths);
    QVIRTFX_HeaderRows(1);
    QVIRTFX_TextCell("\\qc Größe");
    QVIRTFX_TextCell("\\qc Wert");
    QVIRTFX_HeaderRows(0);
    for (const char* cell : {"a", "1", "b", "2", "c"}) QVIRTFX_TextCell(cell);
    QVIRTFX_Paragraph(0, "danach");
    QVIRTFX_TextCell("d");
    QVIRTFX_EndTable();
    const std::string body = CloseAndReadBody(path);

    EXPECT_EQ(Count(body, "\\row"), 5u);   // header, a|1, b|2, c|(empty), d|(empty)
    EXPECT_EQ(Count(body, "\\cell\n"), 10u);
    EXPECT_EQ(Count(body, "\\trhdr"), 1u);  // only the header row repeats on a new page
    EXPECT_NE(body.find("\\ql\\b \\qc Gr\\'f6\\'dfe\\cell"), std::string::npos);  // header cells bold, "\qc " centres
    // "c" and its empty partner form one row that ends before the paragraph
    const std::size_t c = body.find(" c\\cell"), row = body.find("\\row", c), par = body.find("danach");
    EXPECT_LT(c, row);
    EXPECT_LT(row, par);
    // Ruled, because the table began with header rows.
    EXPECT_NE(body.find("\\clbrdrt"), std::string::npos);
}

TEST_F(Qvirtfx, FormatsNumberCells) {
    struct Case {
        int kind;  // 15 int, 16 float, 17 double
        const char* format;
        double value;
        const char* cell;  // alignment, then what follows the delimiter
    };
    const Case cases[] = {
        {15, "@0", 42, "\\qr 42"},
        {15, "\\qc @0", 7, "\\qr \\qc 7"},
        {15, "\\b @0", -3, "\\qr \\b -3"},
        {17, "@1", 3.14159, "\\qr 3.1"},
        {17, "@2", 1234.5678, "\\qr 1234.57"},
        {17, "\\qc @1", 12.26, "\\qr \\qc 12.3"},
        {17, "@2", -0.001, "\\qr 0.00"},       // no "-0.00"
        {17, "\\@3", 0.5, "\\qr 0.500"},       // the automatic-decimals form
        {17, "\\qc@1", 4.0, "\\qr \\qc 4.0"},  // the control word gets its delimiter
        {16, "@2", 0.1, "\\qr 0.10"},
        {16, "@0", 2.4, "\\qr 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const std::string path = OpenPlain();
        const double width[] = {16.0};
        QVIRTFX_BeginTable(1, width);
        if (c.kind == 15) QVIRTFX_IntCell(c.format, static_cast<int>(c.value));
        if (c.kind == 16) QVIRTFX_FloatCell(c.format, static_cast<float>(c.value));
        if (c.kind == 17) QVIRTFX_NumberCell(c.format, c.value);
        QVIRTFX_EndTable();
        EXPECT_NE(CloseAndReadBody(path).find(std::string(c.cell) + "\\cell"), std::string::npos);
    }
}

// The variable table relies on colour 2 being pure blue and colour 1 the
// normal text colour; report texts select red with "\cf06" and the symbol font
// with "\f2".
TEST_F(Qvirtfx, KeepsTheColoursAndFontsReportTextsUse) {
    const std::string path = OpenPlain();
    ASSERT_EQ(QVIRTFX_Close(0), 1);
    const std::string text = ReadFileBytes(path);
    EXPECT_NE(text.find("{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red0\\green255\\blue255;"
                        "\\red0\\green255\\blue0;\\red255\\green0\\blue255;\\red255\\green0\\blue0;"),
              std::string::npos);
    EXPECT_NE(text.find("{\\f2\\ftech\\fcharset2 Symbol;}"), std::string::npos);
    // "nologo" alone: no page header or footer, as the variable table wants it
    EXPECT_EQ(text.find("{\\header"), std::string::npos);
    EXPECT_TRUE(IsOneRtfGroup(text));
}

TEST_F(Qvirtfx, EscapesUnicodeText) {
    struct Case {
        const char* utf8;
        const char* rtf;
    };
    const Case cases[] = {
        {"Maße ä ö ü Ä Ö Ü", "Ma\\'dfe \\'e4 \\'f6 \\'fc \\'c4 \\'d6 \\'dc"},
        {"Ø 12, 30°, m²", "\\'d8 12, 30\\'b0, m\\'b2"},
        // Windows-1252's characters at 0x80 to 0x9F: Unicode, which every reader shows.
        {"1 € – „x“ ‰", "1 \\u8364? \\u8211? \\u8222?x\\u8220? \\u8240?"},
        {"ε σ ≤ Δ", "\\u949? \\u963? \\u8804? \\u916?"},  // outside the code page
        {"\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?"},        // U+1F600 as a surrogate pair
        {"a\tb", "a \\tab b"},  // a tab keeps a blank after the word before it
        {"Stra\xDF" "e", "Stra\\'dfe"},  // not UTF-8: taken as a Windows-1252 byte
        {"{\\f2 Þ} \\b fett", "{\\f2 \\'de} \\b fett"},  // markup passes unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rtf);
        const std::string path = OpenPlain();
        QVIRTFX_Paragraph(0, c.utf8);
        EXPECT_NE(CloseAndReadBody(path).find(std::string("\\fs20 ") + c.rtf + "\\par"), std::string::npos);
    }
}

// An inserted RTF file brings its own tables: its body must refer to this
// document's numbers for the same fonts and colours, new ones are added, and
// what belongs to the whole inserted document stays out.
TEST_F(Qvirtfx, MergesAnInsertedRtfFile) {
    const std::string path = OpenPlain();
    QVIRTFX_Paragraph(0, "davor");
    ASSERT_EQ(QVIRTFX_InsertRtfFile(std::string(KOSTRA_TEST_DATA) + "/inserted.rtf", "", 10, 0), 1);
    QVIRTFX_Paragraph(0, "danach");
    ASSERT_EQ(QVIRTFX_Close(0), 1);
    const std::string text = ReadFileBytes(path);

    EXPECT_TRUE(IsOneRtfGroup(text));
    EXPECT_EQ(Count(text, "{\\rtf"), 1u);
    // Courier New is this document's font 3; Wingdings is new; the default font
    // of the insert (Times New Roman) is font 1 here.
    EXPECT_NE(text.find("{\\f4\\fnil\\fcharset2 Wingdings;}"), std::string::npos);
    EXPECT_NE(text.find("\\f3 \\cf6 Rote Schreibmaschine"), std::string::npos);
    EXPECT_NE(text.find("{\\f4 J}"), std::string::npos);
    EXPECT_NE(text.find("{\\pard\\plain\\s0\\f0\\fs20\\f1\n"), std::string::npos);
    // Red is colour 6 here; the colour without a counterpart is added as 18.
    EXPECT_NE(text.find("\\red10\\green20\\blue30;}"), std::string::npos);
    EXPECT_NE(text.find("\\cf18 Farbe ohne"), std::string::npos);
    // Styles by name: "heading 1" kept, the unknown "Zitat" dropped.
    EXPECT_NE(text.find("\\s1 \\b \\fs32 Eingef\\'fcgte"), std::string::npos);
    EXPECT_EQ(text.find("\\s7"), std::string::npos);
    // Page layout, header, information and the section break of the insert are gone.
    EXPECT_EQ(Count(text, "\\paperw"), 1u);
    EXPECT_EQ(Count(text, "\\pgnstarts"), 1u);
    EXPECT_EQ(text.find("Kopfzeile"), std::string::npos);
    EXPECT_EQ(text.find("Jemand"), std::string::npos);
    EXPECT_EQ(text.find("\\sect "), std::string::npos);
    // Its last paragraph ends before the next one of the report.
    EXPECT_LT(text.find("Letzter Absatz ohne Absatzende\\par}"), text.find("danach"));

    // A missing file inserts nothing.
    OpenPlain("second.rtf");
    EXPECT_EQ(QVIRTFX_InsertRtfFile(m_dir.file("missing.rtf"), "", 10, 0), 0);
}

// Raw text passes unchanged; groups it leaves open are closed at the end, a
// closing brace it did not open is dropped, and a whole RTF document is
// merged, so the result stays one document.
TEST_F(Qvirtfx, KeepsRawTextInsideTheDocument) {
    const std::string path = OpenPlain();
    QVIRTFX_RawText("{\\page}");
    QVIRTFX_RawText("}");
    QVIRTFX_RawText("{\\b fett ");
    QVIRTFX_RawText("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard Ganzes Dokument\\par}");
    ASSERT_EQ(QVIRTFX_Close(0), 1);
    const std::string text = ReadFileBytes(path);
    EXPECT_TRUE(IsOneRtfGroup(text));
    EXPECT_NE(text.find("{\\page}{\\b fett "), std::string::npos);
    EXPECT_NE(text.find("Ganzes Dokument\\par"), std::string::npos);
    EXPECT_EQ(Count(text, "{\\rtf"), 1u);
}

// Whatever a caller or an inserted file brings, the written file stays one
// balanced RTF group: cut-off files, surplus closing braces, escapes cut short
// at the end of a text (which would swallow the next brace).
TEST_F(Qvirtfx, StaysOneDocumentWithBrokenInput) {
    const char* inputs[] = {
        "{\\rtf1{\\fonttbl{\\f0 Arial;}",         // ends inside the font table
        "{\\rtf1 Text}}} mehr}",                   // closes beyond its end
        "{\\rtf1{\\b abc\\",                        // a lone backslash at the end
        "{\\rtf1 abc\\'e",                          // a hex escape cut short
        "{\\rtf1{\\colortbl\\red300\\green-5;}\\cf1 x}",
        "Zeile 1\r\nZeile {2}\\",                   // not RTF: plain text
        "{\\b offen",
        "zu}}",
        "{\\rtf1 a\\bin240 {}}",                  // binary data that ends before its announced count
    };
    for (const char* input : inputs) {
        SCOPED_TRACE(input);
        const std::string file = m_dir.write("in.rtf", input);
        const std::string path = OpenPlain();
        QVIRTFX_InsertRtfFile(file, "", 10, 0);
        QVIRTFX_RawText(input);
        QVIRTFX_Paragraph(0, input);
        const double width[] = {16.0};
        QVIRTFX_BeginTable(1, width);
        QVIRTFX_TextCell(input);
        QVIRTFX_NumberCell(input, 1.0);
        QVIRTFX_EndTable();
        ASSERT_EQ(QVIRTFX_Close(0), 1);
        EXPECT_TRUE(IsOneRtfGroup(ReadFileBytes(path)));
    }
    // Plain text keeps its braces and backslashes as characters.
    const std::string path = OpenPlain();
    QVIRTFX_InsertRtfFile(m_dir.write("plain.txt", "Zeile {2}\\"), "", 10, 0);
    EXPECT_NE(CloseAndReadBody(path).find("Zeile \\{2\\}\\\\\\par"), std::string::npos);
}

TEST_F(Qvirtfx, EmbedsPictures) {
    const std::string emf = WriteBytes(m_dir, "HHHH.EMF", MakeEmf());
    const std::string bmp = WriteBytes(m_dir, "bild.bmp", MakeBmp(20, 10));
    struct Case {
        std::string file;
        double width_cm, height_cm;
        const char* expected;
    };
    const Case cases[] = {
        // 6 cm = 3402 twips; the frame of 40.00 by 30.00 mm gives \picw and \pich in 0.01 mm
        {emf, 6.0, 6.0, "{\\pict\\emfblip\\picw4000\\pich3000\\picwgoal3402\\pichgoal3402\n01000000"},
        // height 0: from the aspect ratio 3/4, 4.5 cm = 2551 twips
        {emf, 6.0, 0.0, "\\picwgoal3402\\pichgoal2551"},
        // no size: the picture's own 4 cm by 3 cm
        {emf, 0.0, 0.0, "\\picwgoal2268\\pichgoal1701"},
        // a BMP becomes a PNG of its pixels (the PNG signature first), at its own 96 dpi
        {bmp, 0.0, 0.0, "{\\pict\\pngblip\\picw20\\pich10\\picwgoal300\\pichgoal150\n89504e470d0a1a0a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        const std::string path = OpenPlain();
        QVIRTFX_Picture(c.file, 1, c.width_cm, c.height_cm);
        const std::string body = CloseAndReadBody(path);
        EXPECT_NE(body.find(c.expected), std::string::npos);
        EXPECT_NE(body.find("\\qc {\\pict"), std::string::npos);
    }

    // The whole file travels with the document.
    const std::string path = OpenPlain();
    QVIRTFX_Picture(emf, 0, 0.0, 0.0);
    const std::string body = CloseAndReadBody(path);
    EXPECT_NE(body.find("0e00000014000000000000001000000014000000}"), std::string::npos);
}

// The pixels of the PNG embedded in an RTF body: the hex after "\\pngblip",
// its IDAT data inflated and its rows' filters undone, a zero byte and three
// bytes per pixel a row (the indices of a picture with a palette looked up in
// its PLTE chunk). Read by zlib alone, apart from the library that wrote it.
std::vector<unsigned char> PngPixels(const std::string& body, int& width, int& height, int* colourType = nullptr,
                                     int* depth = nullptr) {
    std::vector<unsigned char> png;
    std::size_t at = body.find('\n', body.find("\\pngblip"));
    for (; at < body.size() && body[at] != '}'; ++at) {
        if (!std::isxdigit(static_cast<unsigned char>(body[at]))) continue;
        png.push_back(static_cast<unsigned char>(std::stoi(body.substr(at, 2), nullptr, 16)));
        ++at;
    }
    auto u32 = [&png](std::size_t i) {
        return (std::uint32_t{png[i]} << 24) | (std::uint32_t{png[i + 1]} << 16) | (std::uint32_t{png[i + 2]} << 8) |
               png[i + 3];
    };
    std::vector<unsigned char> idat, plte;
    int bits = 8;
    bool type3 = false;
    width = height = 0;
    for (std::size_t i = 8; i + 12 <= png.size();) {
        const std::uint32_t length = u32(i);
        const std::string type(png.begin() + static_cast<long>(i) + 4, png.begin() + static_cast<long>(i) + 8);
        if (type == "IHDR") {
            width = static_cast<int>(u32(i + 8));
            height = static_cast<int>(u32(i + 12));
            bits = png[i + 16];
            type3 = png[i + 17] == 3;
            if (colourType) *colourType = png[i + 17];
            if (depth) *depth = bits;
        }
        if (type == "PLTE") plte.assign(png.begin() + static_cast<long>(i) + 8, png.begin() + static_cast<long>(i + 8 + length));
        if (type == "IDAT") idat.insert(idat.end(), png.begin() + static_cast<long>(i) + 8,
                                        png.begin() + static_cast<long>(i + 8 + length));
        i += 12 + length;
    }
    const std::size_t w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
    const std::size_t stride = type3 ? (w * static_cast<std::size_t>(bits) + 7) / 8 : 3 * w;
    std::vector<unsigned char> raw(h * (1 + stride));
    uLongf size = static_cast<uLongf>(raw.size());
    if (raw.empty() || uncompress(raw.data(), &size, idat.data(), static_cast<uLong>(idat.size())) != Z_OK ||
        size != raw.size())
        return {};
    // Bytes before the one a filter refers to: a whole pixel, at least one byte.
    const std::size_t pixelBytes = type3 ? 1 : 3;
    std::vector<unsigned char> rows;
    std::vector<unsigned char> above(stride, 0), line(stride);
    for (std::size_t y = 0; y < h; ++y) {
        const unsigned char* packed = &raw[y * (1 + stride)];
        for (std::size_t i = 0; i < stride; ++i) {
            const int a = i >= pixelBytes ? line[i - pixelBytes] : 0, b = above[i],
                      c = i >= pixelBytes ? above[i - pixelBytes] : 0;
            int predicted = 0;
            switch (packed[0]) {
                case 0: break;
                case 1: predicted = a; break;
                case 2: predicted = b; break;
                case 3: predicted = (a + b) / 2; break;
                case 4: {
                    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                    predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
                    break;
                }
                default: return {};
            }
            line[i] = static_cast<unsigned char>(packed[1 + i] + predicted);
        }
        above = line;
        rows.push_back(0);
        if (!type3) {
            rows.insert(rows.end(), line.begin(), line.end());
            continue;
        }
        for (std::size_t x = 0; x < w; ++x) {
            const std::size_t bit = x * static_cast<std::size_t>(bits);
            const std::size_t index = (line[bit / 8] >> (8 - bits - static_cast<int>(bit % 8))) & ((1u << bits) - 1);
            if (3 * index + 2 >= plte.size()) return {};
            rows.insert(rows.end(), plte.begin() + static_cast<long>(3 * index), plte.begin() + static_cast<long>(3 * index + 3));
        }
    }
    return rows;
}

// An uncompressed BMP is embedded as a PNG of the same pixels: a 24-bit one
// stored bottom-up and an 8-bit one with a colour table stored top-down.
TEST_F(Qvirtfx, EmbedsBitmapsAsPngOfTheirPixels) {
    auto header = [](int w, int h, int bits, std::uint32_t colours) {
        const int rowBytes = (w * bits + 31) / 32 * 4;
        const std::uint32_t offset = 54 + 4 * colours;
        std::vector<unsigned char> b = {'B', 'M'};
        PutU32(b, offset + static_cast<std::uint32_t>(rowBytes * std::abs(h)));
        PutU32(b, 0);
        PutU32(b, offset);
        for (std::uint32_t v : {40u, static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h)}) PutU32(b, v);
        PutU16(b, 1);
        PutU16(b, static_cast<std::uint16_t>(bits));
        for (std::uint32_t v : {0u, static_cast<std::uint32_t>(rowBytes * std::abs(h)), 3780u, 3780u, colours, 0u})
            PutU32(b, v);
        return b;
    };
    // 2 x 2, 24 bits, bottom-up: the first stored row is the lower one.
    std::vector<unsigned char> rgb = header(2, 2, 24, 0);
    rgb.insert(rgb.end(), {0, 0, 255, 0, 255, 0, 0, 0});            // lower row: red, green (BGR), padding
    rgb.insert(rgb.end(), {255, 0, 0, 255, 255, 255, 0, 0});        // upper row: blue, white
    // 3 x 2, 8 bits with three colours, top-down (negative height).
    std::vector<unsigned char> indexed = header(3, -2, 8, 3);
    indexed.insert(indexed.end(), {0, 0, 0, 0, 0, 128, 255, 0, 200, 100, 50, 0});  // black, orange, (50,100,200)
    indexed.insert(indexed.end(), {1, 2, 0, 0, 2, 2, 1, 0});
    // 9 x 2, 1 bit (black and white), bottom-up: a row's ninth pixel in a byte of its own.
    std::vector<unsigned char> mono = header(9, 2, 1, 2);
    mono.insert(mono.end(), {0, 0, 0, 0, 255, 255, 255, 0});
    mono.insert(mono.end(), {0b01111111, 0b10000000, 0, 0});  // lower row: black, then white
    mono.insert(mono.end(), {0b10110000, 0b10000000, 0, 0});  // upper row: w b w w b b b b w
    struct Case {
        std::vector<unsigned char> bytes;
        int width, height;
        std::vector<unsigned char> rows;
        int colourType, depth;  // four colours or fewer: a palette at 2 bits a pixel, two at 1 bit
    };
    const Case cases[] = {
        {rgb, 2, 2, {0, 0, 0, 255, 255, 255, 255, 0, 255, 0, 0, 0, 255, 0}, 3, 2},
        {indexed, 3, 2, {0, 255, 128, 0, 50, 100, 200, 0, 0, 0, 0, 50, 100, 200, 50, 100, 200, 255, 128, 0}, 3, 2},
        {mono, 9, 2,
         {0, 255, 255, 255, 0,   0,   0,   255, 255, 255, 255, 255, 255, 0,   0,   0,   0,   0,   0,   0,
          0, 0,   0,   0,   0,   255, 255, 255, 0,   0,   0,   0,   255, 255, 255, 255, 255, 255, 255, 255,
          255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255},
         3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const std::string file = WriteBytes(m_dir, "bild.bmp", c.bytes);
        const std::string path = OpenPlain();
        QVIRTFX_Picture(file, 1, 0.0, 0.0);
        const std::string body = CloseAndReadBody(path);
        EXPECT_EQ(body.find("dibitmap"), std::string::npos);
        int width = 0, height = 0, colourType = 0, depth = 0;
        EXPECT_EQ(PngPixels(body, width, height, &colourType, &depth), c.rows);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(colourType, c.colourType);
        EXPECT_EQ(depth, c.depth);
    }
    // A run-length encoded bitmap stays a bitmap.
    std::vector<unsigned char> rle = header(2, 2, 8, 2);
    rle[30] = 1;  // BI_RLE8
    rle.insert(rle.end(), {0, 0, 0, 0, 255, 255, 255, 0, 2, 1, 0, 0, 2, 0, 0, 1});
    const std::string path = OpenPlain();
    QVIRTFX_Picture(WriteBytes(m_dir, "rle.bmp", rle), 1, 0.0, 0.0);
    EXPECT_NE(CloseAndReadBody(path).find("\\dibitmap0"), std::string::npos);
}

// The bytes of the first picture group of a kind in an RTF body: its hex
// after the group's control words.
std::vector<unsigned char> PictureBytes(const std::string& body, const std::string& kind) {
    std::vector<unsigned char> bytes;
    const std::size_t group = body.find("\\" + kind);
    if (group == std::string::npos) return bytes;
    for (std::size_t at = body.find('\n', group); at < body.size() && body[at] != '}'; ++at) {
        if (!std::isxdigit(static_cast<unsigned char>(body[at]))) continue;
        bytes.push_back(static_cast<unsigned char>(std::stoi(body.substr(at, 2), nullptr, 16)));
        ++at;
    }
    return bytes;
}

// The pixels of a picture: decoded from a PNG, or from a BMP file (without
// its file header).
std::vector<std::uint32_t> PixelsOf(const std::vector<unsigned char>& bytes, bool png) {
    draw::Recording r;
    const bool read = png ? draw::ReadPngPixels(bytes, r)
                          : bytes.size() > 14 && draw::ReadDibPixels({bytes.begin() + 14, bytes.end()}, r);
    if (!read || r.Items().size() != 1) return {};
    const auto* bitmap = std::get_if<draw::Bitmap>(&r.Items()[0]);
    return bitmap ? bitmap->pixels : std::vector<std::uint32_t>{};
}

// A picture of at most 256 colours goes in with a palette, its indices at
// as few bits as its colours need (2 colours: 1 bit, 4: 2 bits, 16: 4 bits,
// 256: 8 bits); one of more colours as 8-bit RGB. Either way the PNG shows
// the picture's own pixels, read by this test's inflater and by the reader
// the report view uses. Each picture: n pixels a row in n colours, the
// second row the same (a row that repeats the one above), the third reversed.
TEST_F(Qvirtfx, WritesAPaletteWhereThePictureHasAtMost256Colours) {
    const struct {
        int colours;
        int colourType, depth;
    } cases[] = {{1, 3, 1}, {2, 3, 1}, {3, 3, 2}, {4, 3, 2}, {5, 3, 4}, {16, 3, 4},
                 {17, 3, 8}, {256, 3, 8}, {257, 2, 8}, {700, 2, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colours);
        draw::Bitmap bitmap;
        bitmap.width = c.colours;
        bitmap.height = 3;
        bitmap.dest = {0.0, 0.0, double(c.colours), 3.0};
        auto colour = [](int k) { return static_cast<std::uint32_t>(((k % 256) << 16) | ((k / 256) << 8) | 0x63); };
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < c.colours; ++x) bitmap.pixels.push_back(colour(y < 2 ? x : c.colours - 1 - x));
        draw::Recording picture;
        picture.SetSize(c.colours, 3);
        picture.Draw(bitmap);
        const std::string file = m_dir.file("farben.bmp");
        ASSERT_TRUE(draw::WriteBmp(picture, file));
        const std::string path = OpenPlain();
        QVIRTFX_Picture(file, 1, 0.0, 0.0);
        const std::string body = CloseAndReadBody(path);

        int width = 0, height = 0, colourType = 0, depth = 0;
        const std::vector<unsigned char> rows = PngPixels(body, width, height, &colourType, &depth);
        EXPECT_EQ(colourType, c.colourType);
        EXPECT_EQ(depth, c.depth);
        ASSERT_EQ(width, c.colours);
        ASSERT_EQ(height, 3);
        const std::size_t rowBytes = 1 + 3 * static_cast<std::size_t>(c.colours);
        ASSERT_EQ(rows.size(), 3 * rowBytes);
        for (int y = 0; y < 3; ++y) {
            const unsigned char* row = &rows[static_cast<std::size_t>(y) * rowBytes];
            for (int x = 0; x < c.colours; ++x) {
                const std::uint32_t want = bitmap.pixels[static_cast<std::size_t>(y * c.colours + x)];
                const std::uint32_t got =
                    (std::uint32_t{row[1 + 3 * x]} << 16) | (std::uint32_t{row[2 + 3 * x]} << 8) | row[3 + 3 * x];
                ASSERT_EQ(got, want) << "pixel " << x << " of row " << y;
            }
        }
        EXPECT_EQ(PixelsOf(PictureBytes(body, "pngblip"), true), bitmap.pixels);
    }
}

// A row of indices repeats the one above only where the whole row of pixels
// does: a second row that begins as the first (white, white) and goes on
// in another colour keeps its own colour. Compared only in its first third,
// it read white-white-red x 4, the first row again.
TEST_F(Qvirtfx, APaletteRowRepeatsTheOneAboveOnlyWhenItIsTheSameWhole) {
    constexpr std::uint32_t W = 0xFFFFFF, R = 0xFF0000, B = 0x0000FF;
    draw::Bitmap bitmap;
    bitmap.width = 6;
    bitmap.height = 2;
    bitmap.dest = {0.0, 0.0, 6.0, 2.0};
    bitmap.pixels = {W, W, R, R, R, R,  //
                     W, W, B, B, B, B};
    draw::Recording picture;
    picture.SetSize(6, 2);
    picture.Draw(bitmap);
    const std::string file = m_dir.file("zeilen.bmp");
    ASSERT_TRUE(draw::WriteBmp(picture, file));
    const std::string path = OpenPlain();
    QVIRTFX_Picture(file, 1, 0.0, 0.0);
    const std::string body = CloseAndReadBody(path);
    int width = 0, height = 0, colourType = 0, depth = 0;
    const std::vector<unsigned char> rows = PngPixels(body, width, height, &colourType, &depth);
    EXPECT_EQ(colourType, 3);  // three colours: a palette at 2 bits a pixel
    EXPECT_EQ(depth, 2);
    // Each row: its filter byte (0), then R, G, B of each pixel.
    const std::vector<unsigned char> expected = {
        0, 255, 255, 255, 255, 255, 255, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0,
        0, 255, 255, 255, 255, 255, 255, 0,   0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255};
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(PixelsOf(PictureBytes(body, "pngblip"), true), bitmap.pixels);
}

// A picture this process has just written goes into the report from what
// it wrote: the same group as a copy of the file gives, whose pixels are the
// file's. A file that has changed since it was written goes in
// as it is now, and one that is gone writes nothing.
TEST_F(Qvirtfx, APictureWrittenHereGoesInAsTheFileHoldsIt) {
    // 30 x 20 pixels: ten rows alike, then rows that each differ.
    draw::Bitmap bitmap;
    bitmap.width = 30;
    bitmap.height = 20;
    bitmap.dest = {0.0, 0.0, 30.0, 20.0};
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            bitmap.pixels.push_back(y < 10 ? (x < 15 ? 0xFF0000u : 0x0000FFu) : static_cast<std::uint32_t>(0x010203 * (x + y)));
    draw::Recording picture;
    picture.SetSize(30, 20);
    picture.Draw(bitmap);

    const std::string written = m_dir.file("skizze3D.bmp");
    ASSERT_TRUE(draw::WriteBmp(picture, written));
    const std::string copied = m_dir.file("kopie.bmp");
    std::filesystem::copy_file(written, copied);
    std::string path = OpenPlain();
    QVIRTFX_Picture(written, 1, 8.0, 0.0);
    const std::string fromWriting = CloseAndReadBody(path);
    path = OpenPlain();
    QVIRTFX_Picture(copied, 1, 8.0, 0.0);
    const std::string fromFile = CloseAndReadBody(path);
    EXPECT_EQ(fromWriting, fromFile);
    const std::string file = ReadFileBytes(written);
    const std::vector<std::uint32_t> pixels = PixelsOf({file.begin(), file.end()}, false);
    ASSERT_EQ(pixels.size(), 600u);
    EXPECT_EQ(PixelsOf(PictureBytes(fromWriting, "pngblip"), true), pixels);

    // Written, then overwritten in place (the same file, longer now) by
    // another program: the file's pixels now.
    ASSERT_TRUE(draw::WriteBmp(picture, written));
    {
        const std::vector<unsigned char> other = MakeBmp(31, 20);
        std::ofstream out(written, std::ios::binary | std::ios::in);
        out.write(reinterpret_cast<const char*>(other.data()), static_cast<std::streamsize>(other.size()));
    }
    path = OpenPlain();
    QVIRTFX_Picture(written, 1, 8.0, 0.0);
    const std::vector<std::uint32_t> now = PixelsOf(PictureBytes(CloseAndReadBody(path), "pngblip"), true);
    EXPECT_EQ(now, PixelsOf(MakeBmp(31, 20), false));
    EXPECT_NE(now, pixels);

    // A metafile written, then replaced by another one: the other one's bytes.
    const std::string metafile = m_dir.file("skizze2D.emf");
    ASSERT_TRUE(draw::WriteEmf(picture, metafile));
    WriteBytes(m_dir, "skizze2D.emf", MakeEmf());
    path = OpenPlain();
    QVIRTFX_Picture(metafile, 1, 8.0, 0.0);
    EXPECT_EQ(PictureBytes(CloseAndReadBody(path), "emfblip"), MakeEmf());

    // Written and then removed: no picture.
    ASSERT_TRUE(draw::WriteBmp(picture, written));
    std::filesystem::remove(written);
    path = OpenPlain();
    QVIRTFX_Picture(written, 1, 8.0, 0.0);
    EXPECT_EQ(CloseAndReadBody(path).find("\\pict"), std::string::npos);
}

// A picture in a table cell (ordinal 19) embeds an enhanced metafile as the
// picture ordinal does: the same group, at 6 x 6 cm, inside the row's cell,
// centred for flag 1.
TEST_F(Qvirtfx, PictureCellEmbedsTheMetafileAsThePictureDoes) {
    const std::string emf = WriteBytes(m_dir, "HHHH.EMF", MakeEmf());
    std::string alone = CloseAndReadBody([&] {
        const std::string path = OpenPlain("alone.rtf");
        QVIRTFX_Picture(emf, 1, 6.0, 6.0);
        return path;
    }());
    const std::size_t from = alone.find("{\\pict");
    ASSERT_NE(from, std::string::npos);
    const std::string group = alone.substr(from, alone.find('}', from) + 1 - from);
    EXPECT_EQ(group.rfind("{\\pict\\emfblip\\picw4000\\pich3000\\picwgoal3402\\pichgoal3402\n", 0), 0u);

    const std::string path = OpenPlain("cell.rtf");
    const double widths[] = {10.0, 6.0};
    QVIRTFX_BeginTable(2, widths);
    QVIRTFX_HeaderRows(0);
    QVIRTFX_TextCell("Eingabe");
    QVIRTFX_PictureCell(emf, 1, 6.0, 6.0);
    QVIRTFX_EndTable();
    const std::string body = CloseAndReadBody(path);
    EXPECT_NE(body.find("\\intbl\\s0\\f0\\fs20\\qc " + group + "\\cell\n\\row"), std::string::npos) << body;
}

// A missing picture must not break the document: a free picture writes
// nothing, a picture cell stays an (empty) cell so the rows keep their count.
TEST_F(Qvirtfx, SkipsMissingPictures) {
    const std::string path = OpenPlain();
    QVIRTFX_Picture(m_dir.file("fehlt.emf"), 1, 6.0, 6.0);
    m_dir.write("kein_bild.emf", "just text");
    QVIRTFX_Picture(m_dir.file("kein_bild.emf"), 1, 6.0, 6.0);
    const double widths[] = {10.0, 6.0};
    QVIRTFX_BeginTable(2, widths);
    QVIRTFX_HeaderRows(0);
    QVIRTFX_TextCell("Eingabe");
    QVIRTFX_PictureCell(m_dir.file("fehlt.emf"), 1, 6.0, 6.0);
    QVIRTFX_TextCell("zweite Zeile");
    QVIRTFX_EndTable();
    ASSERT_EQ(QVIRTFX_Close(0), 1);
    const std::string text = ReadFileBytes(path);
    EXPECT_TRUE(IsOneRtfGroup(text));
    EXPECT_EQ(text.find("\\pict"), std::string::npos);
    EXPECT_EQ(Count(text, "\\row"), 2u);
    EXPECT_NE(text.find("\\qc \\cell\n\\row"), std::string::npos);
}

// Where the output goes: the name of ordinal 26 serves the next open with an
// empty name; a file that cannot be created is reported by the open; calls
// without an open document write nothing.
TEST_F(Qvirtfx, OpensTheNamedFile) {
    QVIRTFX_Paragraph(0, "ohne Dokument");
    EXPECT_EQ(QVIRTFX_Close(0), 0);
    EXPECT_EQ(QVIRTFX_Open("", 0, 0, 1, "nologo"), 0);  // no name given anywhere
    EXPECT_EQ(QVIRTFX_Open(m_dir.file("no/such/folder/x.rtf"), 0, 0, 1, "nologo"), 0);

    QVIRTFX_SetOutputFile(m_dir.file("P1.rtf"));
    ASSERT_EQ(QVIRTFX_Open("", 0, 1, 1, "nologo"), 1);
    QVIRTFX_Paragraph(0, "erstes");
    // A second open completes the first document before it begins the next.
    ASSERT_EQ(QVIRTFX_Open(m_dir.file("P2.rtf"), 0, 1, 1, "nologo"), 1);
    QVIRTFX_Paragraph(0, "zweites");
    QVIRTFX_Reset();  // closes what is open
    const std::string first = ReadFileBytes(m_dir.file("P1.rtf")), second = ReadFileBytes(m_dir.file("P2.rtf"));
    EXPECT_TRUE(IsOneRtfGroup(first));
    EXPECT_TRUE(IsOneRtfGroup(second));
    EXPECT_NE(first.find("erstes"), std::string::npos);
    EXPECT_NE(second.find("zweites"), std::string::npos);
    EXPECT_EQ(first.find("ohne Dokument"), std::string::npos);
    // The name was used once.
    EXPECT_EQ(QVIRTFX_Open("", 0, 0, 1, "nologo"), 0);
}

// The header block's entries make the page header; page numbers start at the
// given page.
TEST_F(Qvirtfx, WritesThePageFrameFromTheHeaderBlock) {
    const std::string path = m_dir.file("k.rtf");
    ASSERT_EQ(QVIRTFX_Open(path, 0, 0, 7,
                           HeaderBlock({"@A=Brücke", "@P=Pos 12", "@x=Widerlager A", "nologo", "Unbekannt=weg"})),
              1);
    ASSERT_EQ(QVIRTFX_Close(0), 1);
    const std::string text = ReadFileBytes(path);
    EXPECT_NE(text.find("\\pgnstarts7\\pgnrestart"), std::string::npos);
    EXPECT_NE(text.find("Projekt: Br\\'fccke\\tab Position: Pos 12\\par"), std::string::npos);
    EXPECT_NE(text.find("\\fs18 Widerlager A\\par"), std::string::npos);
    EXPECT_NE(text.find("{\\field{\\*\\fldinst PAGE }{\\fldrslt 7}}"), std::string::npos);
    EXPECT_EQ(text.find("weg"), std::string::npos);

    // A position without a project, or a project without a position, names
    // only what there is.
    struct Fall {
        const char* eintrag;
        const char* zeile;
    };
    for (const Fall& f : {Fall{"@P=Pos 12 – Unterzug", "\\fs18 Position: Pos 12 \\u8211? Unterzug\\par"},
                          Fall{"@A=Halle", "\\fs18 Projekt: Halle\\par"}}) {
        ASSERT_EQ(QVIRTFX_Open(path, 0, 0, 1, HeaderBlock({f.eintrag, "nologo"})), 1);
        ASSERT_EQ(QVIRTFX_Close(0), 1);
        const std::string allein = ReadFileBytes(path);
        EXPECT_NE(allein.find(f.zeile), std::string::npos) << allein;
        EXPECT_EQ(allein.find("\\tab Position"), std::string::npos);
    }
}

// Ordinal 23: a value written with "sets/" is read back with "gets/"; a read
// without a stored value leaves the caller's preset; the buffer's size bounds
// the copy.
TEST_F(Qvirtfx, KeepsOutputSettings) {
    char buffer[256] = "preset";
    EXPECT_EQ(QVIRTFX_Setting("gets/Lister", buffer, 255), 0);
    EXPECT_STREQ(buffer, "preset");

    char value[] = "C:\\Programme\\Viewer\\view.exe";
    EXPECT_EQ(QVIRTFX_Setting("sets/Lister", value, 0), 1);
    EXPECT_EQ(QVIRTFX_Setting("gets/Lister", buffer, 255), 1);
    EXPECT_STREQ(buffer, value);
    EXPECT_EQ(QVIRTFX_Setting("gets/lister", buffer, 255), 1);  // names compare without regard to case

    // Kept in the registry, so other processes and libraries see it.
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "software\\QVI\\QVIRTFX", 0, KEY_READ, &key), 0);
    char stored[256] = {};
    DWORD size = sizeof stored;
    EXPECT_EQ(RegQueryValueExA(key, "Lister", nullptr, nullptr, reinterpret_cast<BYTE*>(stored), &size), 0);
    EXPECT_STREQ(stored, value);
    RegCloseKey(key);

    char umlauts[] = "Grüße";  // "ü" is two bytes: a 4-byte buffer holds "Gr" and the zero
    EXPECT_EQ(QVIRTFX_Setting("sets/Customer1", umlauts, 0), 1);
    char small[4] = "xxx";
    EXPECT_EQ(QVIRTFX_Setting("gets/Customer1", small, 4), 1);
    EXPECT_STREQ(small, "Gr");

    // The plain name "vorlage" always names the report template.
    EXPECT_EQ(QVIRTFX_Setting("vorlage", buffer, 260), 1);
    EXPECT_NE(std::string(buffer).find("Standard Vorlage.rtf"), std::string::npos);
    char vorlage[] = "D:\\Vorlagen\\Firma.rtf";
    EXPECT_EQ(QVIRTFX_Setting("sets/Vorlage", vorlage, 0), 1);
    EXPECT_EQ(QVIRTFX_Setting("vorlage", buffer, 260), 1);
    EXPECT_STREQ(buffer, vorlage);

    // Callers check the library version by the number after its first character.
    EXPECT_EQ(QVIRTFX_Setting("QV-Version/qvirtfx", buffer, 256), 1);
    EXPECT_GT(std::atoi(buffer + 1), 1);
    EXPECT_EQ(QVIRTFX_Setting("Projekt", buffer, 256), 0);
}

TEST_F(Qvirtfx, ShowsMessagesToTheUser) {
    win::test::ResetMessageBoxes();
    QVIRTFX_Message("W Bitte erst Word Schließen!");
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::test::MessageBoxLog()[0].text, "W Bitte erst Word Schließen!");
}

namespace {

// Runs a program with an argument vector (no shell); its exit code, -1 when it
// could not be started or did not end within the time.
int RunProgram(const std::vector<std::string>& args, int timeoutSeconds) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    for (int waited = 0; waited < timeoutSeconds * 10; ++waited) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

std::string FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    for (std::size_t start = 0; start <= dirs.size();) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        const std::string candidate = dirs.substr(start, end - start) + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return {};
}

}  // namespace

// The pictures of a PDF as pdfimages writes them (PPM, 8-bit RGB) in a
// folder: each picture's pixels (0x00RRGGBB, rows from the top).
std::vector<std::vector<std::uint32_t>> PdfPictures(const std::string& pdf, const std::string& folder,
                                                    std::vector<std::pair<int, int>>& sizes) {
    std::vector<std::vector<std::uint32_t>> pictures;
    const std::string pdfimages = FindOnPath("pdfimages");
    if (pdfimages.empty() || RunProgram({pdfimages, pdf, folder + "/bild"}, 60) != 0) return pictures;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".ppm") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::string magic;
        int width = 0, height = 0, most = 0;
        in >> magic >> width >> height >> most;
        in.get();
        if (magic != "P6" || most != 255 || width <= 0 || height <= 0) continue;
        std::vector<unsigned char> rgb(3 * static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        in.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
        std::vector<std::uint32_t> pixels;
        for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
            pixels.push_back((std::uint32_t{rgb[i]} << 16) | (std::uint32_t{rgb[i + 1]} << 8) | rgb[i + 2]);
        pictures.push_back(std::move(pixels));
        sizes.emplace_back(width, height);
    }
    return pictures;
}

// A word processor opens what the library writes: LibreOffice converts a
// report with every kind of content to PDF. Its raster pictures come out
// with their own pixels: one of two colours (a PNG with a palette of 1 bit a
// pixel) and one of 300 colours (8-bit RGB).
TEST_F(Qvirtfx, ConvertsToPdfWithLibreOffice) {
    std::string office = FindOnPath("soffice");
    if (office.empty()) office = FindOnPath("libreoffice");
    if (office.empty()) GTEST_SKIP() << "LibreOffice is not installed";

    const std::string emf = WriteBytes(m_dir, "Bild.emf", MakeEmf());
    const std::string bmp = WriteBytes(m_dir, "bild.bmp", MakeBmp(40, 20));
    draw::Bitmap shades;  // 30 x 10, each pixel a colour of its own
    shades.width = 30;
    shades.height = 10;
    shades.dest = {0.0, 0.0, 30.0, 10.0};
    for (std::uint32_t i = 0; i < 300; ++i) shades.pixels.push_back((i << 8) | 0x33);
    draw::Recording shaded;
    shaded.SetSize(30, 10);
    shaded.Draw(shades);
    const std::string shadedBmp = m_dir.file("schattiert.bmp");
    ASSERT_TRUE(draw::WriteBmp(shaded, shadedBmp));
    const std::string path = m_dir.file("Bericht.rtf");
    ASSERT_EQ(QVIRTFX_Open(path, 0, 0, 1, HeaderBlock({"Name=QV-Lito", "Titel=Weisse Wanne", "Version=V 1.00"})), 1);
    QVIRTFX_Paragraph(-2, "Systembeschreibung");
    QVIRTFX_Paragraph(0, "Ø 12, {\\f2 e}{\\sub s} = 2.5 \\'89, ε ≤ 0.2 mm, A{\\sub s} = 3.2 cm²");
    const double widths[] = {6.0, 10.0};
    QVIRTFX_BeginTable(2, widths);
    QVIRTFX_HeaderRows(1);
    QVIRTFX_TextCell("\\qc Größe");
    QVIRTFX_TextCell("\\qc Wert");
    QVIRTFX_HeaderRows(0);
    QVIRTFX_TextCell("Dicke");
    QVIRTFX_NumberCell("@2", 0.3);
    QVIRTFX_TextCell("Bild");
    QVIRTFX_PictureCell(bmp, 1, 2.0, 0.0);
    QVIRTFX_EndTable();
    QVIRTFX_Picture(emf, 0, 8.0, 0.0);
    QVIRTFX_Picture(shadedBmp, 0, 6.0, 0.0);
    QVIRTFX_InsertRtfFile(std::string(KOSTRA_TEST_DATA) + "/inserted.rtf", "", 10, 0);
    ASSERT_EQ(QVIRTFX_Close(0), 1);
    const std::string body = ReadFileBytes(path);
    EXPECT_NE(body.find("\\pngblip\\picw40\\pich20"), std::string::npos);
    EXPECT_NE(body.find("\\pngblip\\picw30\\pich10"), std::string::npos);

    const std::string profile = "file://" + m_dir.file("office-profile");
    ASSERT_EQ(RunProgram({office, "-env:UserInstallation=" + profile, "--headless", "--convert-to", "pdf",
                          "--outdir", m_dir.path(), path},
                         180),
              0);
    const std::string pdf = ReadFileBytes(m_dir.file("Bericht.pdf"));
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);

    if (FindOnPath("pdfimages").empty()) return;
    const std::string folder = m_dir.file("bilder");
    std::filesystem::create_directory(folder);
    std::vector<std::pair<int, int>> sizes;
    const std::vector<std::vector<std::uint32_t>> pictures = PdfPictures(m_dir.file("Bericht.pdf"), folder, sizes);
    const std::string bmpBytes = ReadFileBytes(bmp);
    const std::vector<std::uint32_t> twoColours = PixelsOf({bmpBytes.begin(), bmpBytes.end()}, false);
    ASSERT_EQ(twoColours.size(), 800u);
    bool sawTwoColours = false, sawShades = false;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (sizes[i] == std::make_pair(40, 20)) sawTwoColours = pictures[i] == twoColours;
        if (sizes[i] == std::make_pair(30, 10)) sawShades = pictures[i] == shades.pixels;
    }
    EXPECT_TRUE(sawTwoColours);
    EXPECT_TRUE(sawShades);
}

// A tab after a word keeps a blank before it, so that the next tab stop
// never joins the words on either side ("71.4 kNDruckstrebe").
TEST_F(Qvirtfx, KeepsABlankBetweenAWordAndItsTab) {
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"V{\\sub Rd,c}  = 71.4 kN\tDruckstrebe", "= 71.4 kN \\tab Druckstrebe"},
        {"Stegbreite\t\t\tb{\\sub w}", "Stegbreite \\tab \\tab \\tab b{\\sub w}"},
        {"z = 58.73 cm \tb{\\sub 0}", "z = 58.73 cm \\tab b{\\sub 0}"},
        {"\tA{\\sub s}", " \\tab A{\\sub s}\\par"},
        {"N{\\sub Ed}\t= 0", "N{\\sub Ed} \\tab = 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string path = OpenPlain();
        QVIRTFX_Paragraph(0, c.text);
        EXPECT_NE(CloseAndReadBody(path).find(c.written), std::string::npos);
    }
}

// A heading, or a text kept with the next one, that follows a picture gets a
// paragraph of 1 point before it; elsewhere, and before a text that is not
// kept, nothing is added.
TEST_F(Qvirtfx, SetsAKeptParagraphApartFromAPictureBeforeIt) {
    const std::string emf = WriteBytes(m_dir, "bild.emf", MakeEmf());
    const std::string spacer = "\\pard\\plain\\s0\\fs2\\par\n";
    const struct {
        bool picture;
        int level;
        const char* text;
        bool spaced;
    } cases[] = {
        {true, -3, "Belastungsdaten", true},
        {true, 2, "Ergebnisse", true},
        {true, 0, "\\keepn \\b numerische Ergebnisse", true},
        {true, 0, "Skizze: Draufsicht", false},
        {true, 0, "\\keepnext ist kein Steuerwort dieser Art", false},
        {false, -3, "Belastungsdaten", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string path = OpenPlain();
        QVIRTFX_Paragraph(0, "davor");
        if (c.picture) QVIRTFX_Picture(emf, 0, 8.0, 0.0);
        QVIRTFX_Paragraph(c.level, c.text);
        const std::string body = CloseAndReadBody(path);
        EXPECT_EQ(Count(body, spacer), c.spaced ? 1u : 0u);
    }
}

// The short texts that lead into a table (up to four, after a heading or a
// longer text) are kept with it, so that no caption stays behind at the
// foot of a page; other texts are not.
TEST_F(Qvirtfx, KeepsTheTextsThatLeadIntoATableWithIt) {
    const std::string longText(200, 'x');
    const struct {
        const char* what;
        std::vector<std::string> before;  // "#" a heading, else a body text
        std::vector<bool> kept;           // per text before the table
    } cases[] = {
        {"a caption", {"Anzahl der erforderlichen Einzelanker"}, {true}},
        {"a heading, index lines and a blank",
         {"#Schubbemessung", "Index u = Bewehrungsrichtung u", "Index v = Bewehrungsrichtung v", " "},
         {true, true, true, true}},
        {"five lines: the last four", {"a", "b", "c", "d", "e"}, {false, true, true, true, true}},
        {"a long text ends the lead-in", {"a", longText, "b"}, {false, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = OpenPlain();
        for (const std::string& t : c.before)
            QVIRTFX_Paragraph(t[0] == '#' ? -3 : 0, t[0] == '#' ? t.substr(1) : t);
        const double widths[] = {4.0};
        QVIRTFX_BeginTable(1, widths);
        QVIRTFX_TextCell("Zelle");
        QVIRTFX_EndTable();
        QVIRTFX_Paragraph(0, "danach");
        const std::string body = CloseAndReadBody(path);
        for (std::size_t i = 0; i < c.before.size(); ++i) {
            const std::string& t = c.before[i];
            if (t[0] == '#') continue;  // a heading is kept by its style
            SCOPED_TRACE(t.substr(0, 20));
            const std::size_t at = body.find(" " + t + "\\par");
            ASSERT_NE(at, std::string::npos);
            const std::string start = body.substr(body.rfind("\\pard", at), 20);
            EXPECT_EQ(start.rfind("\\pard\\plain\\keepn\\s0", 0) == 0, c.kept[i]) << start;
        }
        EXPECT_NE(body.find("\\pard\\plain\\s0\\f0\\fs20 danach"), std::string::npos);
    }
}

TEST_F(Qvirtfx, RecordsEveryCallByOrdinalBesideTheDocument) {
    qvirtfx::test::ResetCallLog();
    const std::string path = OpenPlain();  // not recorded: recording is off
    qvirtfx::test::RecordCalls(true);
    const double widths[2] = {6.0, 10.5};
    QVIRTFX_BeginTable(2, widths);
    QVIRTFX_HeaderRows(0);
    QVIRTFX_TextCell("\\ql a");
    QVIRTFX_NumberCell("@2", 1.5);
    QVIRTFX_EndTable();
    QVIRTFX_Paragraph(-2, "Titel");
    QVIRTFX_RawText("{\\page}");
    const std::string body = CloseAndReadBody(path);
    QVIRTFX_Open(m_dir.file("b.rtf"), 0, 1, 0, std::string_view("Name=X\0nologo", 13));
    QVIRTFX_Close(0);
    qvirtfx::test::RecordCalls(false);
    QVIRTFX_Paragraph(0, "nicht mehr");
    EXPECT_EQ(qvirtfx::test::CallLog(),
              (std::vector<std::string>{"11(2, {6, 10.5})", "12(0)", "18(\"\\ql a\")", "17(\"@2\", 1.5)", "14()",
                                        "7(-2, \"Titel\")", "3(\"{\\page}\")", "2(0)",
                                        "1(\"" + m_dir.file("b.rtf") + "\", 0, 1, 0, \"Name=X\\0nologo\")", "2(0)"}));
    EXPECT_NE(body.find("Titel"), std::string::npos);  // the document is written all the same
    qvirtfx::test::ResetCallLog();
    EXPECT_TRUE(qvirtfx::test::CallLog().empty());
}
