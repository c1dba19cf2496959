// The variable table as RTF: the report form stored with a calculation and
// the page form the calculation-document editor takes over.
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "calcdoc/CuVEXSubData.h"
#include "exchange/CVarDef.h"
#include "rtf/qvirtfx.h"
#include "system/ScratchFolder.h"
#include "winsys/paths.h"

namespace {

// Column widths in cm: named rows, imported values.
const double kNamedWidths[2] = {6.0, 10.0};
// Both pairs add up to 16 cm, so the two kinds of table line up on the page. Imported rows get the
// wide column first because it holds the printed path.
const double kImportedWidths[2] = {10.0, 6.0};

// printf into a string of any length; the formats are this file's own.
__attribute__((format(printf, 1, 2))) std::string format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    // The first vsnprintf uses up args, so the second pass needs its own copy, taken beforehand.
    va_list again;
    va_copy(again, args);
    // With no buffer, vsnprintf only returns the length needed, without the terminator. An error
    // or an empty result leaves out empty.
    const int n = std::vsnprintf(nullptr, 0, fmt, args);
    va_end(args);
    std::string out;
    if (n > 0) {
        // One extra byte makes room for the terminating zero, which is cut off again afterwards.
        // For "2.50", n is 4, the buffer has 5 bytes and the string ends with 4.
        out.resize(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(out.data(), out.size(), fmt, again);
        out.resize(static_cast<std::size_t>(n));
    }
    va_end(again);
    return out;
}

// "\ql " and the text, then the entry's format in front.
std::string firstCell(const std::string& text, const CVarDef::CVarDefEntry& e) {
    std::string cell = format("\\ql %s", text.c_str());
    CVarDef::ApplyFormat(cell, e.format, e.textHeight);
    return cell;
}

// The paragraph counterpart of firstCell: the text gets the entry's format but no "\ql ".
std::string formatted(const std::string& text, const CVarDef::CVarDefEntry& e) {
    std::string out = text;
    CVarDef::ApplyFormat(out, e.format, e.textHeight);
    return out;
}

// An imported value's path as printed: "P1 - Lasten - Auflager A".
std::string printedPath(const std::string& path) {
    // The replacement also matters for the output, since a raw backslash would start an RTF
    // control word.
    std::string out;
    for (char c : path) {
        if (c == '\\')
            out += " - ";
        else
            out += c;
    }
    return out;
}

void beginTable(const double widths[2]) {
    QVIRTFX_BeginTable(2, widths);
    QVIRTFX_HeaderRows(0);
}

// The extension a temporary picture file keeps: letters and digits only.
std::string safeExtension(const std::string& fileName) {
    // The last dot counts: "plan.alt.png" gives ".png", while "foto" and "foto." give an empty
    // string. As the result becomes part of a file path, a single character other than a letter or
    // digit discards the whole extension.
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string::npos || dot + 1 == fileName.size()) return {};
    const std::string ext = fileName.substr(dot + 1);
    // The unsigned type is needed because isalnum is undefined for negative values, which plain
    // char can yield for umlauts.
    for (unsigned char c : ext)
        if (!std::isalnum(c)) return {};
    return "." + ext;
}

// Inserts the bytes as a picture through a file of a fixed name in a private
// folder, which goes again at once.
void insertPicture(const std::vector<unsigned char>& bytes, const std::string& extension, double width_cm,
                   double height_cm) {
    // The folder object must outlive the picture call, since the file lies in it until then.
    // Without a valid folder the picture is left out.
    const ScratchFolder folder;
    if (!folder.IsValid()) return;
    const std::string file = folder.File("temp" + extension);
    {
        // The inner block closes the stream and so flushes the bytes before QVIRTFX_Picture is
        // given the file.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) return;
    }
    QVIRTFX_Picture(file, 0, width_cm, height_cm);
}

bool endsWithNoCase(const std::string& s, const std::string& tail) {
    if (s.size() < tail.size()) return false;
    for (std::size_t i = 0; i < tail.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - tail.size() + i])) !=
            std::tolower(static_cast<unsigned char>(tail[i])))
            return false;
    return true;
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text cannot cause an endless loop.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

// Each word is put in front of what is already there, so later table rows end up further left.
// "Last" with bold, italic and text height 10 becomes "\fs20 \i \b Last". A height of 0 leaves the
// size alone. The font size call needs the leading "::" because the parameter format hides the
// function of that name.
void CVarDef::ApplyFormat(std::string& text, int format, int textHeight) {
    static const struct {
        int bit;
        const char* word;
    } kWords[] = {{kBold, "\\b "},     {kItalic, "\\i "}, {kUnderlined, "\\ul "},
                  {kCentred, "\\qc "}, {kRight, "\\qr "}, {kJustified, "\\qj "}};
    for (const auto& w : kWords)
        if (format & w.bit) text = w.word + text;
    // RTF counts font sizes in half-points.
    if (textHeight != 0) text = ::format("\\fs%ld %s", 2L * textHeight, text.c_str());
}

// The QVIRTFX calls take no document handle, so the writers rely on the document opened here and
// must run between Open and Close.
void CVarDef::WriteRtf(const std::string& fileName, BOOL pageForm) {
    QVIRTFX_Open(fileName, 0, 1, 0, "nologo");
    if (pageForm)
        writePage();
    else
        writeReport();
    QVIRTFX_Close(0);
}

// Walks the rows once and keeps track of the open table. At most one of the two flags is set at a
// time. Variable, formula, imported value, variable gives three tables: one with two rows, then
// two with one row each.
void CVarDef::writeReport() {
    bool namedOpen = false;
    bool importedOpen = false;
    auto closeAny = [&] {
        if (namedOpen || importedOpen) QVIRTFX_EndTable();
        namedOpen = importedOpen = false;
    };
    for (const Slot& s : m_entries) {
        const CVarDefEntry& e = *s.entry;
        const int t = e.type;
        // Consecutive rows of one group share a table.
        if (t == kVariable || t == kFormula || t == kTableSum) {
            // The other group's table has to be closed before a new one begins, because the two
            // groups have different column widths.
            if (importedOpen) QVIRTFX_EndTable();
            importedOpen = false;
            if (!namedOpen) beginTable(kNamedWidths);
            namedOpen = true;
        } else if (t == kImpVal) {
            if (namedOpen) QVIRTFX_EndTable();
            namedOpen = false;
            if (!importedOpen) beginTable(kImportedWidths);
            importedOpen = true;
        }
        switch (t) {
            case kHeader:
                // Paragraphs and pictures end the running table first, so that they do not land
                // inside it.
                closeAny();
                QVIRTFX_Paragraph(-2, formatted(static_cast<const CVarDefHeader&>(e).title, e));
                break;
            case kText:
                closeAny();
                QVIRTFX_Paragraph(0, formatted(static_cast<const CVarDefText&>(e).text, e));
                break;
            case kVariable: {
                const auto& v = static_cast<const CVarDefVariable&>(e);
                QVIRTFX_TextCell(firstCell(v.desc, e));
                const double value = v.val.GetValue();
                // A plain number is printed once, as in "h = 2.50 m". Otherwise the entered text
                // stands between name and result: "h = 2*1.25 = 2.50 m" for two digits.
                if (v.val.m_plain)
                    QVIRTFX_TextCell(format("\\ql %s = %.*lf %s", v.varName.c_str(), e.digits, value, v.unit.c_str()));
                else
                    QVIRTFX_TextCell(format("\\ql %s = %s = %.*lf %s", v.varName.c_str(), v.val.GetText(), e.digits,
                                            value, v.unit.c_str()));
                break;
            }
            case kFormula: {
                const auto& f = static_cast<const CVarDefFormula&>(e);
                QVIRTFX_TextCell(firstCell(f.desc, e));
                const double value = f.val.GetValue();
                const std::string result = format("%.*lf %s", e.digits, value, f.unit.c_str());
                // A formula has no name, so its own text takes the left side of the equation.
                QVIRTFX_TextCell(format("\\ql %s = %s", f.val.GetText(), result.c_str()));
                break;
            }
            case kImpVal: {
                const CImportData::ImpVal& iv = static_cast<const CVarDefImpVal&>(e).impVal;
                QVIRTFX_TextCell(firstCell(printedPath(iv.varPath), e));
                QVIRTFX_TextCell(format("\\ql %s = %.*lf %s", iv.varName.c_str(), e.digits, iv.value, iv.unit.c_str()));
                break;
            }
            case kTableSum: {
                const auto& ts = static_cast<const CVarDefTableSum&>(e);
                QVIRTFX_TextCell(firstCell(ts.desc, e));
                QVIRTFX_TextCell(format("\\ql %s = %.*lf %s", ts.varName.c_str(), e.digits, ts.val, ts.unit.c_str()));
                break;
            }
            case kPicture: {
                const auto& p = static_cast<const CVarDefPicture&>(e);
                // The test for empty bytes comes before closeAny, so a picture row without content
                // does not split the table around it.
                if (p.fileBuffer.empty()) break;
                closeAny();
                insertPicture(p.fileBuffer, safeExtension(p.fileName), p.dWidth, p.dHeight);
                break;
            }
            case kSkizze: {
                const auto& k = static_cast<const CVarDefSkizze&>(e);
                if (k.fileBuffer.empty()) break;
                closeAny();
                // The stored size in centimetres is used for both pictures and sketches; the bytes
                // are not examined for it.
                insertPicture(k.fileBuffer, ".emf", k.dWidth, k.dHeight);
                break;
            }
            default: break;
        }
    }
    QVIRTFX_EndTable();
    if (bPageBreak) QVIRTFX_RawText("{\\page}");
}

// Since each table is closed within its own case, no state is carried from row to row and the
// paragraphs need no closeAny.
void CVarDef::writePage() {
    // Every named row is a table of its own, its formula part in colour 2.
    for (const Slot& s : m_entries) {
        const CVarDefEntry& e = *s.entry;
        switch (e.type) {
            case kVariable: {
                const auto& v = static_cast<const CVarDefVariable&>(e);
                beginTable(kNamedWidths);
                QVIRTFX_TextCell(firstCell(v.desc, e));
                const double value = v.val.GetValue();
                // Colour 2 covers name, text and value, and "\cf1" switches back before the unit.
                // Of the two spaces after "\cf1", the first ends the control word and only the
                // second is printed.
                if (v.val.m_plain)
                    QVIRTFX_TextCell(
                        format("\\ql\\cf2 %s = %.*lf\\cf1  %s", v.varName.c_str(), e.digits, value, v.unit.c_str()));
                else
                    QVIRTFX_TextCell(format("\\ql\\cf2 %s = %s = %.*lf\\cf1  %s", v.varName.c_str(), v.val.GetText(),
                                            e.digits, value, v.unit.c_str()));
                QVIRTFX_EndTable();
                break;
            }
            case kHeader: QVIRTFX_Paragraph(-2, formatted(static_cast<const CVarDefHeader&>(e).title, e)); break;
            case kText: QVIRTFX_Paragraph(0, formatted(static_cast<const CVarDefText&>(e).text, e)); break;
            case kFormula: {
                const auto& f = static_cast<const CVarDefFormula&>(e);
                beginTable(kNamedWidths);
                QVIRTFX_TextCell(firstCell(f.desc, e));
                const double value = f.val.GetValue();
                const std::string result = format("%.*lf\\cf1  %s", e.digits, value, f.unit.c_str());
                QVIRTFX_TextCell(format("\\ql\\cf2 %s = %s", f.val.GetText(), result.c_str()));
                QVIRTFX_EndTable();
                break;
            }
            case kImpVal: {
                const CImportData::ImpVal& iv = static_cast<const CVarDefImpVal&>(e).impVal;
                beginTable(kImportedWidths);
                QVIRTFX_TextCell(firstCell(printedPath(iv.varPath), e));
                // Imported values are printed with "==" here, while the report form uses a single
                // "=".
                QVIRTFX_TextCell(
                    format("\\ql\\cf2 %s == %.*lf\\cf1  %s", iv.varName.c_str(), e.digits, iv.value, iv.unit.c_str()));
                QVIRTFX_EndTable();
                break;
            }
            case kTableSum: {
                const auto& ts = static_cast<const CVarDefTableSum&>(e);
                beginTable(kNamedWidths);
                QVIRTFX_TextCell(firstCell(ts.desc, e));
                QVIRTFX_TextCell(
                    format("\\ql\\cf2 %s = %.*lf\\cf1  %s", ts.varName.c_str(), e.digits, ts.val, ts.unit.c_str()));
                QVIRTFX_EndTable();
                break;
            }
            default: break;  // pictures and sketches stay in the report
        }
    }
}

// Takes the table into the editor by way of a file: writes the page form, reads it back as one
// string, adapts the colour table and replaces the document's text. The file is removed at the
// end.
void CVarDef::CopyToRichText(CuVEXSubData& document) {
    // Next to the position file, as the report's table file; a position
    // without a file uses a private folder.
    const std::string position = m_positionDoc ? QVDOM_GetCompleteFileName(*m_positionDoc) : std::string();
    const ScratchFolder scratch;
    std::string file;
    // Cutting three characters keeps the dot: "Haus.qvx" gives "Haus.tmp.rtf", in upper or lower
    // case. Another name is extended instead, so "Haus.dat" gives "Haus.dat.tmp.rtf".
    if (!position.empty())
        file = endsWithNoCase(position, ".qvx") ? position.substr(0, position.size() - 3) + "tmp.rtf"
                                                 : position + ".tmp.rtf";
    else
        file = scratch.File("vardef.tmp.rtf");
    // With no path to write to, the method leaves before touching the document, which then keeps
    // its previous text.
    if (file.empty()) return;

    WriteRtf(file, TRUE);
    document.m_rtf.RemoveAll();
    // The standard streams and std::remove need the native form of the path, while WriteRtf is
    // given the program's own form.
    const std::string native = win::ToNativePath(file);
    std::string text;
    {
        // Binary mode keeps the bytes as they were written, and the block closes the file before
        // it is removed.
        std::ifstream in(native, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Colour 2 of the file, pure blue, becomes the editor's formula colour.
    replaceAll(text, "\\red0\\green0\\blue255", "\\red7\\green13\\blue255");
    document.m_rtf.SetText(text);
    document.m_bIsEmpty = 0;
    document.m_bRepaste = true;
    std::remove(native.c_str());
}
