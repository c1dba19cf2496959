/*
 * Turns values into report text with RTF control words and sends paragraphs, tables and headers to
 * the CRtfOutput object passed in. The number formats build on one printf-style helper, and the
 * comparison text takes its sign from CompareChar. The document openers differ only in the header
 * block they assemble, a run of entries each closed by a zero byte with one more zero byte closing
 * the block; they then share one path through openWithHeader to KernelRtfOpen. RtfForceTable
 * writes its cells in sequence without naming columns, so the cells of a row must match the widths
 * given to BeginTable.
 */
#include "kernel/KernelRtf.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "lingora/lingora.h"
#include "system/CallerMessages.h"
#include "system/FormatText.h"

namespace {

std::string T(std::string_view german) {
    return LINGORA_Translate("QVI Ausgabe", "ZUK_LIBRARIESo", "Stahl-RTF_funktionen", german);
}

std::string fixed(int decimals, double value) {
    // The largest double has 309 digits before the point, so 400 bytes leave room for the sign,
    // the point and the usual decimals; snprintf cuts anything longer.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals < 0 ? 0 : decimals, value);
    return buffer;
}

// Column letters of a running number: 0 A, 25 Z, 26 AA, ...
std::string letters(int index) {
    std::string text;
    // The minus 1 is needed because the letters have no zero: 27 gives 'B', then 27 / 26 - 1 = 0
    // gives 'A' in front, so "AB". After 25 the next index is -1 and the loop ends; a negative
    // index gives an empty text.
    for (int i = index; i >= 0; i = i / 26 - 1) text.insert(text.begin(), static_cast<char>('A' + i % 26));
    return text;
}

std::string headerEntry(std::string_view key, std::string_view value) {
    std::string entry(key);
    entry += value;
    // Appends a real zero byte that the string's length counts, so entries can follow one another
    // in one block. Passing the block on as a plain C string would lose all but the first entry.
    entry += '\0';
    return entry;
}

int openWithHeader(std::string_view pathWithoutExtension, int n, int mid, const std::string& header,
                   CRtfOutput& out) {
    const std::string path = std::string(pathWithoutExtension) + ".rtf";
    // KernelRtfOpen reports success as non-zero; here the sense turns round, 0 for success and 1
    // for failure.
    if (KernelRtfOpen(out, path, n, mid, header)) return 0;
    out.Message(T("W Bitte erst Word Schließen!"));
    return 1;
}

// Project and position of the header: the library's settings, else taken from the path.
std::string projectAndPosition(std::string_view path, CRtfOutput& out, bool noLogo) {
    std::string project, position;
    // A setting counts only when the library reports a positive result and the text is not empty.
    // For the path "C:\P1\Pos3" the fallback gives the project "P1" and the position "Pos3"; a
    // path without separators leaves both empty.
    if (out.Setting("Projekt", project, 200) <= 0 || project.empty()) PathComponent(path, project, 1);
    if (out.Setting("Position", position, 200) <= 0 || position.empty()) PathComponent(path, position, 0);
    std::string header = headerEntry("@A=", project) + headerEntry("@P=", position);
    if (noLogo) header += headerEntry("nologo", "");
    return header + '\0';
}

}  // namespace

int KernelRtfOpen(CRtfOutput& out, std::string_view path, int n, int mid, std::string_view headerBlock) {
    // An n of -2000 gives flag 1 and page 1, -5 gives flag 0 and page 1, 7 gives flag 0 and page
    // 7.
    const int flag = n < -1000 ? 1 : 0;
    const int page = n >= 0 ? n : 1;
    return out.Open(path, flag, mid, page, headerBlock);
}

void RtfEmptyLines(int n, CRtfOutput& out) {
    for (int i = 0; i < n; ++i) out.Paragraph(0, " ");
}

char CompareChar(double a, double b) {
    if (std::fabs(a - b) < 1e-5) return '=';
    return a < b ? '<' : '>';
}

std::string FormatComparison(double a, double b, int decimalsA, int decimalsB, int lowerBound) {
    const char c = CompareChar(a, b);
    // Values equal within CompareChar's tolerance pass in both directions. With two decimals and
    // no lower bound, 1.02 against 1.0 gives "\b\cf06 1.02 > 1.00"; the blank before the first
    // number also ends the control word.
    const bool failed = (c == '>' && lowerBound == 0) || (c == '<' && lowerBound != 0);
    const int bDecimals = decimalsB > 0 && std::fabs(b) < 0.001 ? 0 : decimalsB;
    std::string text = failed ? "\\b\\cf06" : "";
    text += " " + fixed(decimalsA, a) + " " + c + " " + fixed(bDecimals, b);
    return text;
}

int AutoNumberDecimals(double width_cm, double value) {
    const double magnitude = std::fabs(value);
    if (magnitude < 1e-5) return 0;
    int decimals;
    if (magnitude < 1.0) {
        // A width of 2.5 and a value of 0.5 give 12 - 2 = 10 decimals.
        decimals = static_cast<int>(std::trunc(width_cm / 0.2)) - 2;
    } else {
        int digits = 0;
        // Counts the digits before the point and stops at six. For 123.4 in a width of 2.5 it
        // finds 3, which leaves trunc(1.9 / 0.2 - 2) = 7 decimals; from 100000 on the width no
        // longer matters and 2 is taken.
        for (double limit = 1.0; digits < 6 && magnitude >= limit; limit *= 10.0) ++digits;
        decimals = digits >= 6 ? 2 : static_cast<int>(std::trunc((width_cm - 0.2 * digits) / 0.2 - 2));
    }
    // The minus sign takes one character, so -123.4 gets 6 decimals where 123.4 gets 7. A count
    // that falls below zero becomes 1, while an exact 0 stays 0.
    if (value < 0) --decimals;
    return decimals < 0 ? 1 : decimals;
}

void RtfAutoNumberCell(double width_cm, double value, CRtfOutput& out) {
    out.NumberCell("\\@" + std::to_string(AutoNumberDecimals(width_cm, value)), value);
}

std::string FormatMarkedNumber(int decimals, int marked, double value) {
    return (marked > 0 ? "\\b\\c " : "") + fixed(decimals, value);
}

std::string FormatIntWidth(int value, int width) {
    char buffer[64];
    // The width is held between 0 and 40 so that the text fits the buffer; a number longer than
    // the width is written in full.
    std::snprintf(buffer, sizeof buffer, "%*d", width < 0 ? 0 : (width > 40 ? 40 : width), value);
    return buffer;
}

std::string FormatNumberLimited(double value, int decimals) {
    return fixed(value >= 100000.0 ? 0 : decimals, value);
}

std::string FormatNumberLimited(float value, int decimals) {
    return FormatNumberLimited(static_cast<double>(value), decimals);
}

int RtfForceTable(const std::vector<RtfForceCase>& cases, const bool shown[6], bool kNcm, CRtfOutput& out) {
    static const char* const kSymbols[6] = {"\\qc N", "\\qc V\\sub y", "\\qc V\\sub z",
                                            "\\qc M\\sub T", "\\qc M\\sub y", "\\qc M\\sub z"};
    int count = 0;
    for (int i = 0; i < 6; ++i) count += shown[i] ? 1 : 0;
    // All six forces at 2.5 would need 15 beside the name column; the narrower 2.0 keeps them to
    // 12, below the 12.5 of five columns.
    const double width = count == 6 ? 2.0 : 2.5;
    std::vector<double> widths{4.0};
    widths.insert(widths.end(), static_cast<std::size_t>(count), width);

    out.Paragraph(4, T("Schnittgrößen "));
    out.BeginTable(static_cast<int>(widths.size()), widths.data());
    // The cells up to HeaderRows(0) form two rows, symbols and units. The blank cell under the
    // load case title keeps the units beneath their symbols.
    out.HeaderRows(1);
    out.TextCell(T("Lastfall"));
    for (int i = 0; i < 6; ++i)
        if (shown[i]) out.TextCell(T(kSymbols[i]));
    out.TextCell(" ");
    for (int i = 0; i < 6; ++i)
        if (shown[i]) out.TextCell(i < 3 ? "\\qc kN" : (kNcm ? "\\qc kNcm" : "\\qc kNm"));
    out.HeaderRows(0);
    for (std::size_t c = 0; c < cases.size(); ++c) {
        out.TextCell(FormatTextV("%d: %-20.20s", static_cast<int>(c + 1), cases[c].name.substr(0, 20)));
        for (int i = 0; i < 6; ++i) {
            if (!shown[i]) continue;
            // Indices 3 to 5 are the moments, and only they are scaled: 1.5 kNm is written as 150
            // kNcm.
            const double value = i >= 3 && kNcm ? cases[c].forces[i] * 100.0 : cases[c].forces[i];
            out.NumberCell("@1", value);
        }
    }
    return out.EndTable() ? 0 : -1;
}

SectionTitleTexts SectionTitles(int code) {
    // These defaults stay for any code no branch below matches, and codes 1 to 3 add only the item
    // to them.
    SectionTitleTexts t{T("V.A. Überbau"), T("Haupttragwerk"), ""};
    if (code >= 1 && code <= 3) {
        static const char* const kItems[3] = {"Querschnitte", "Querprofile", "Vorspannung"};
        t.item = T(kItems[code - 1]);
    } else if (code == 100) {
        t.section = T("Quertragwerk");
    } else if (code == 200 || code == 201) {
        t.chapter = T("V.C. Widerlager");
        // Code 200 is abutment A and 201 is B; the supports and pile caps count the same way from
        // 300 and 400, so 326 becomes "AA".
        t.section = FormatTextV(T("Widerlager %s"), letters(code - 200));
    } else if (code >= 300 && code <= 398) {
        t.chapter = T("V.D. Mittelstützen");
        t.section = FormatTextV(T("Stütze %s"), letters(code - 300));
    } else if (code >= 400 && code <= 498) {
        t.chapter = T("Pfahlgründungen");
        t.section = FormatTextV(T("Pfahlkopfplatte %s"), letters(code - 400));
    }
    for (std::string* text : {&t.chapter, &t.section, &t.item})
        if (text->empty()) *text = " ";
    return t;
}

int PathComponent(std::string_view path, std::string& out, int folder) {
    out.clear();
    const std::size_t last = path.find_last_of("\\/");
    if (last == std::string_view::npos) return 0;
    if (folder == 0) {
        out = path.substr(last + 1);
        return 1;
    }
    // With the only separator at the start there is nothing before it, and last - 1 would wrap
    // round to a search of the whole path.
    if (last == 0) return 0;
    const std::size_t before = path.find_last_of("\\/", last - 1);
    if (before == std::string_view::npos) return 0;
    out = path.substr(before + 1, last - before - 1);
    return 1;
}

int RtfOpenDocument(std::string_view pathWithoutExtension, int n, int mid, CRtfOutput& out) {
    return openWithHeader(pathWithoutExtension, n, mid, projectAndPosition(pathWithoutExtension, out, false), out);
}

int RtfOpenDocumentNoLogo(std::string_view pathWithoutExtension, int n, int mid, CRtfOutput& out) {
    return openWithHeader(pathWithoutExtension, n, mid, projectAndPosition(pathWithoutExtension, out, true), out);
}

int RtfOpenDocumentWithSection(std::string_view pathWithoutExtension, int n, int mid, std::string_view position,
                               std::string_view project, std::string_view extra, int structureCode,
                               CRtfOutput& out) {
    // Unlike the other two openers, this one reads neither the settings nor the path for project
    // and position: an empty argument goes into the header as an empty entry.
    const SectionTitleTexts titles = SectionTitles(structureCode);
    std::string header = headerEntry("@P=", position) + headerEntry("@A=", project) + headerEntry("@x=", extra) +
                         headerEntry("nologo", "") + headerEntry("@u=", titles.chapter) +
                         headerEntry("@v=", titles.section) + headerEntry("@w=", titles.item);
    header += '\0';
    return openWithHeader(pathWithoutExtension, n, mid, header, out);
}

int CheckRtfLibraryVersion(CRtfOutput& out) {
    std::string version;
    // The size check comes before the step past the first character. "V2.3" reads as 2 and passes,
    // "V1.9" reads as 1 and is refused.
    if (out.Setting("QV-Version/qvirtfx", version, 256) > 0 && version.size() > 1 &&
        std::atoi(version.c_str() + 1) > 1)
        return 1;
    TellCaller(T("QVIRTFX.DLL nicht korrekt"));
    return 0;
}
