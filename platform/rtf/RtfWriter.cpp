#include "rtf/RtfWriter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>

#include "draw/WrittenPictures.h"
#include "rtf/RtfMerge.h"
#include "rtf/RtfPicture.h"
#include "rtf/RtfText.h"

namespace rtf {
namespace {

// A4 with 2.5 cm side margins leaves the 16 cm that full-width report tables add up to.
constexpr const char* kPageSetup =
    "\\paperw11906\\paperh16838\\margl1417\\margr1417\\margt1417\\margb1134\\deftab709\\widowctrl\n";
constexpr int kTextWidth = 9072;  // twips between the margins

bool ReadFile(const std::string& path, std::vector<unsigned char>& bytes) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    // A file of a known size in one read; anything else as it comes.
    const std::streamoff size = in.tellg();
    if (size >= 0 && in.seekg(0)) {
        bytes.resize(static_cast<std::size_t>(size));
        in.read(reinterpret_cast<char*>(bytes.data()), size);
        if (in.gcount() == size && in.peek() == std::ifstream::traits_type::eof()) return true;
        in.clear();
        in.seekg(0);
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The group of the picture under the path: one this process has written
// and that is still there as written comes without reading the file back
// (a BMP as its pixels), any other is read.
std::string PictureOfFile(const std::string& path, double width_cm, double height_cm) {
    if (std::optional<draw::WrittenPicture> kept = draw::TakeWrittenPicture(path)) {
        if (!kept->pixels.empty())
            return PixelPictureGroup(kept->width, kept->height, kept->pixels, kept->pixelsPerMetre, width_cm, height_cm);
        return PictureGroup(kept->bytes, width_cm, height_cm);
    }
    std::vector<unsigned char> bytes;
    if (!ReadFile(path, bytes)) return {};
    return PictureGroup(bytes, width_cm, height_cm);
}

// The paragraph of 1 point that stands between a picture and a paragraph
// kept with the next.
constexpr const char* kSpacerAfterPicture = "\\pard\\plain\\s0\\fs2\\par\n";

// Whether a body text asks to be kept with the next paragraph.
bool KeptWithNext(std::string_view text) {
    const std::size_t at = text.find("\\keepn");
    return at != std::string_view::npos && (at + 7 == text.size() || !std::isalpha(static_cast<unsigned char>(text[at + 7])));
}

// A table keeps at most this many texts before it on its page, each at
// most this long (bytes of report text: about a line).
constexpr std::size_t kLeadInParagraphs = 4;
constexpr std::size_t kLeadInLength = 160;

// A tab goes to the next tab stop, which may lie right where the text before
// it ends ("71.4 kN" and "Druckstrebe" would run together): a tab after a
// character other than a blank or a tab keeps a blank before it.
std::string SpacedTabs(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\t' && i > 0 && text[i - 1] != ' ' && text[i - 1] != '\t') out += ' ';
        out += text[i];
    }
    return out;
}

// Paragraph style of a level: headings ranked by the absolute value.
int StyleOfLevel(int level) {
    const int rank = std::abs(level);
    return rank >= 1 && rank <= 4 ? rank : 0;
}

}  // namespace

RtfWriter::~RtfWriter() { Close(); }

bool RtfWriter::Open(const std::string& path, std::string_view headerBlock, int startPage,
                     const std::vector<std::string>& customerLines) {
    Close();
    m_file = std::make_unique<draw::FileAnew>(path);
    if (!m_file->IsOpen()) {
        m_file.reset();
        return false;
    }
    m_header = RtfHeader();
    m_body.clear();
    m_startPage = std::max(startPage, 1);
    m_nologo = false;
    m_entries.clear();
    m_customerLines = customerLines;
    m_tableOpen = false;
    m_table = Table();
    m_rawDepth = 0;
    m_pictureEnd = std::string::npos;
    m_leadIns.clear();
    // Entries separated by zero bytes, up to an empty entry or the end.
    while (!headerBlock.empty()) {
        const std::size_t end = std::min(headerBlock.find('\0'), headerBlock.size());
        const std::string_view entry = headerBlock.substr(0, end);
        if (entry.empty()) break;
        if (entry == "nologo") {
            m_nologo = true;
        } else if (const std::size_t eq = entry.find('='); eq != std::string_view::npos) {
            m_entries.emplace_back(entry.substr(0, eq), entry.substr(eq + 1));
        }
        headerBlock.remove_prefix(std::min(end + 1, headerBlock.size()));
    }
    return true;
}

bool RtfWriter::Close() {
    if (!m_file) return false;
    if (m_tableOpen) EndTable();
    m_body.append(static_cast<std::size_t>(m_rawDepth), '}');
    m_rawDepth = 0;
    m_pictureEnd = std::string::npos;
    std::string document = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\\deflang1031\n";
    document += m_header.Write();
    document += kPageSetup;
    document += "\\sectd\\pgnstarts" + std::to_string(m_startPage) + "\\pgnrestart\\headery709\\footery567\n";
    document += PageFrame();
    document += m_body;
    document += "}\n";
    const bool written = m_file->Commit(document);
    m_file.reset();
    m_body.clear();
    return written;
}

std::string RtfWriter::PageFrame() const {
    const auto value = [&](std::string_view key) {
        for (const auto& [k, v] : m_entries)
            if (k == key) return BalancedText(EncodeText(v));
        return std::string();
    };
    const std::string paragraphStart = "\\pard\\plain\\s0\\f0";
    std::vector<std::string> lines;  // paragraph contents
    if (!m_nologo) {
        std::string letterhead;
        for (const std::string& line : m_customerLines) {
            if (line.empty()) continue;
            if (!letterhead.empty()) letterhead += "\\line ";
            letterhead += BalancedText(EncodeText(line));
        }
        if (!letterhead.empty()) lines.push_back("\\qr\\fs16 " + letterhead);
    }
    const std::string name = value("Name"), title = value("Titel"), version = value("Version");
    if (!name.empty() || !title.empty() || !version.empty())
        lines.push_back("\\fs18\\tqc\\tx4536\\tqr\\tx" + std::to_string(kTextWidth) + " {\\b " + name + "}\\tab " + title +
                        "\\tab " + version);
    const std::string project = value("@A"), position = value("@P");
    if (!project.empty() && !position.empty())
        lines.push_back("\\fs18\\tqr\\tx" + std::to_string(kTextWidth) + " Projekt: " + project + "\\tab Position: " +
                        position);
    else if (!project.empty())
        lines.push_back("\\fs18 Projekt: " + project);
    else if (!position.empty())
        lines.push_back("\\fs18 Position: " + position);
    for (const char* key : {"@x", "@u", "@v", "@w", "@T"})
        if (std::string text = value(key); !text.empty()) lines.push_back("\\fs18 " + text);
    if (lines.empty()) return {};

    std::string frame = "{\\header\n";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        frame += paragraphStart;
        if (i + 1 == lines.size()) frame += "\\brdrb\\brdrs\\brdrw5\\brsp40";
        frame += lines[i] + "\\par\n";
    }
    frame += "}\n{\\footer\n" + paragraphStart + "\\qc\\fs16 Seite {\\field{\\*\\fldinst PAGE }{\\fldrslt " +
             std::to_string(m_startPage) + "}}\\par\n}\n";
    return frame;
}

void RtfWriter::RawText(std::string_view rtf) {
    if (!m_file) return;
    std::size_t k = 0;
    while (k < rtf.size() && std::isspace(static_cast<unsigned char>(rtf[k]))) ++k;
    if (rtf.substr(k, 5) == "{\\rtf") {
        Merge(rtf);
        return;
    }
    m_body += DropUnopenedCloses(EncodeText(rtf), m_rawDepth);
    m_leadIns.clear();
}

void RtfWriter::Paragraph(int level, std::string_view text) {
    if (!m_file) return;
    FinishRow();
    const int style = StyleOfLevel(level);
    // Writer carries a paragraph kept with the next one (a heading, or one
    // that says \keepn) over to the next page with it, except straight after
    // a picture: a blank line of the smallest size between them lets it.
    if (m_body.size() == m_pictureEnd && (style != 0 || KeptWithNext(text))) m_body += kSpacerAfterPicture;
    // Short body texts may lead into a table; a heading or a longer text ends the lead-in.
    if (style == 0 && text.size() <= kLeadInLength)
        m_leadIns.push_back(m_body.size());
    else
        m_leadIns.clear();
    m_body += "\\pard\\plain" + RtfHeader::StyleWords(style) + " " + BalancedText(EncodeText(SpacedTabs(text))) +
              "\\par\n";
}

void RtfWriter::Picture(const std::string& path, bool centred, double width_cm, double height_cm) {
    if (!m_file) return;
    const std::string group = PictureOfFile(path, width_cm, height_cm);
    if (group.empty()) return;
    FinishRow();
    m_body += "\\pard\\plain" + RtfHeader::StyleWords(0) + (centred ? "\\qc " : "\\ql ") + group + "\\par\n";
    m_pictureEnd = m_body.size();
    m_leadIns.clear();
}

bool RtfWriter::InsertFile(const std::string& path) {
    if (!m_file) return false;
    std::vector<unsigned char> bytes;
    if (!ReadFile(path, bytes)) return false;
    Merge(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return true;
}

void RtfWriter::Merge(std::string_view document) {
    FinishRow();
    m_body += MergeRtfBody(document, m_header);
    m_leadIns.clear();
}

void RtfWriter::BeginTable(int columns, const double* widths_cm) {
    if (!m_file) return;
    if (m_tableOpen) EndTable();
    m_table = Table();
    // The texts that lead into the table stay on its page: kept with the next.
    const std::size_t kept = std::min(m_leadIns.size(), kLeadInParagraphs);
    for (std::size_t i = m_leadIns.size(); i-- > m_leadIns.size() - kept;)
        m_body.insert(m_leadIns[i] + std::string_view("\\pard\\plain").size(), "\\keepn");
    m_leadIns.clear();
    // A table without columns could never end a row: it gets one of full width.
    const int count = columns > 0 && widths_cm ? columns : 1;
    double edge_cm = 0.0;
    for (int i = 0; i < count; ++i) {
        const double w = columns > 0 && widths_cm ? widths_cm[i] : 16.0;
        edge_cm += std::isfinite(w) ? std::clamp(w, 0.1, 100.0) : 0.1;
        // Edges from the summed widths, so rounding does not drift along a wide table.
        m_table.rightEdges.push_back(CmToTwips(edge_cm));
    }
    m_tableOpen = true;
}

void RtfWriter::HeaderRows(bool on) {
    if (m_tableOpen) m_table.headerRows = on;
}

void RtfWriter::Cell(const std::string& content, const char* alignment) {
    if (!m_file) return;
    if (!m_tableOpen) BeginTable(0, nullptr);
    Table& t = m_table;
    if (t.cell == 0) {
        if (!t.started) t.ruled = t.headerRows;  // a table that starts with header rows is a ruled grid
        t.started = true;
        m_body += "\\trowd\\trgaph57\\trleft0";
        if (t.headerRows) m_body += "\\trhdr";
        for (int edge : t.rightEdges) {
            if (t.ruled)
                m_body += "\\clbrdrt\\brdrs\\brdrw5\\clbrdrl\\brdrs\\brdrw5\\clbrdrb\\brdrs\\brdrw5\\clbrdrr\\brdrs\\brdrw5";
            if (t.ruled && t.headerRows) m_body += "\\clcbpat" + std::to_string(RtfHeader::kHeaderShading);
            m_body += "\\cellx" + std::to_string(edge);
        }
        m_body += "\n";
    }
    m_body += "\\pard\\plain\\intbl" + RtfHeader::StyleWords(0) + alignment;
    if (t.headerRows) m_body += "\\b";
    m_body += " " + content + "\\cell\n";
    if (++t.cell == static_cast<int>(t.rightEdges.size())) {
        m_body += "\\row\n";
        t.cell = 0;
    }
}

void RtfWriter::TextCell(std::string_view text) { Cell(BalancedText(EncodeText(text)), "\\ql"); }

void RtfWriter::NumberCell(std::string_view format, double value, int defaultDecimals) {
    const CellFormat f = ParseCellFormat(format, defaultDecimals);
    Cell(BalancedText(f.prefix) + FormatNumber(value, f.decimals), "\\qr");
}

void RtfWriter::PictureCell(const std::string& path, bool centred, double width_cm, double height_cm) {
    if (!m_file) return;
    Cell(PictureOfFile(path, width_cm, height_cm), centred ? "\\qc" : "\\ql");
}

void RtfWriter::FinishRow() {
    if (!m_tableOpen) return;
    while (m_table.cell != 0) Cell(std::string(), "\\ql");
}

void RtfWriter::EndTable() {
    if (!m_tableOpen) return;
    FinishRow();
    m_tableOpen = false;
    m_table = Table();
    // What follows stands outside the table, raw text included.
    m_body += "\\pard\\plain" + RtfHeader::StyleWords(0) + "\n";
    m_leadIns.clear();
}

}  // namespace rtf
