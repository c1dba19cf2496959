/*
 * Turns table rows into RTF and RTF back into rows by searching for control words, without a full
 * RTF parser. BuildTableRtf writes a whole new document from sizes, widths and texts.
 * ParseTableRows walks existing text from front to back, and each row it yields carries its
 * properties, boundaries, cell texts and the offsets it was found at. ToRtf writes such a row out
 * again, relying on the parser having kept the properties and cell texts as raw RTF.
 */
#include "ui/editor/CRtfTableRow.h"

#include <cctype>
#include <cstdlib>

namespace {

constexpr const char* kTableHeader =
    "{\\rtf1\\ansi\\ansicpg1252{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}"
    "{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Times New Roman;}{\\f1\\fswiss\\fcharset0 Arial;}}"
    "{\\*\\generator Msftedit 5.41.15.1503;}\\viewkind4\\uc1\\f1\\fs20";

// The next "\cell" that is not "\cellx".
std::size_t findCell(const std::string& text, std::size_t from) {
    // "\cell" is also the beginning of "\cellx", so the character behind the five matched ones
    // decides; a "\cell" at the very end of the text counts.
    for (std::size_t p = text.find("\\cell", from); p != std::string::npos; p = text.find("\\cell", p + 1))
        if (p + 5 >= text.size() || text[p + 5] != 'x') return p;
    return std::string::npos;
}

void removeAll(std::string& text, const std::string& what) {
    // The search resumes at the place of the erasure, so a match formed by the text closing up
    // there is found too. An empty what would never end the loop.
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p)) text.erase(p, what.size());
}

}  // namespace

BOOL COleRichEditCtrl::CRtfTableRow::ToRtf(std::string& out) const {
    // rowDef follows "\trowd" without a separator, so it has to begin with whatever ends that
    // control word, as the text cut out by ParseTableRows does.
    out = "\\trowd" + rowDef;
    for (int right : cellRight) out += "\\cellx" + std::to_string(right);
    out += "\\pard\\intbl";
    for (const std::string& text : cellTexts) out += text + "\\cell";
    out += "\\row";
    return TRUE;
}

void BuildTableRtf(int rows, int cols, const std::vector<int>& colWidths_twips, const std::vector<std::string>& cellTexts,
                   std::string& out) {
    out = kTableHeader;
    std::size_t cell = 0;
    for (int r = 0; r < rows; ++r) {
        out += "\\trowd\\trgaph28\\trpaddl28\\trpaddr28\\trpaddfl3\\trpaddfr3";
        if (cols <= 0) {
            out += "\\pard\\intbl";
        } else {
            long right = 0;
            for (int c = 0; c < cols; ++c) {
                // Boundaries are running sums: widths 1000 and 500 give "\cellx1000" and
                // "\cellx1500". A column without a width repeats the boundary before it.
                if (static_cast<std::size_t>(c) < colWidths_twips.size()) right += colWidths_twips[static_cast<std::size_t>(c)];
                out += "\\cellx" + std::to_string(right);
            }
            out += "\\pard\\intbl";
            // The text index runs on across rows: with three columns the second row begins at
            // cellTexts[3].
            for (int c = 0; c < cols; ++c, ++cell) {
                if (cell < cellTexts.size() && !cellTexts[cell].empty())
                    out += " " + cellTexts[cell] + "\\cell";
                else
                    out += "\\cell";
            }
        }
        out += "\\row";
    }
    out += "\\par}";
}

int ParseTableRows(const std::string& rtf, std::vector<COleRichEditCtrl::CRtfTableRow>& rows) {
    rows.clear();
    if (rtf.find("\\nestcell") != std::string::npos) return -1;
    std::size_t p = 0;
    for (;;) {
        const std::size_t trowd = rtf.find("\\trowd", p);
        if (trowd == std::string::npos) break;
        COleRichEditCtrl::CRtfTableRow row;
        row.start = static_cast<int>(trowd);
        p = trowd;
        const std::size_t firstCellx = rtf.find("\\cellx", p);
        if (firstCellx == std::string::npos) break;
        row.rowDef = rtf.substr(trowd + 6, firstCellx - (trowd + 6));

        const std::size_t intbl = rtf.find("\\intbl", p);
        if (intbl == std::string::npos) break;
        // Stops at "\intbl" so that boundaries of later rows are not taken. Afterwards p stands
        // behind the last digits, where the first cell's text begins.
        for (std::size_t x = rtf.find("\\cellx", p); x != std::string::npos && x < intbl; x = rtf.find("\\cellx", p)) {
            std::size_t d = x + 6;
            const std::size_t digits = d;
            while (d < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[d]))) ++d;
            row.cellRight.push_back(std::atoi(rtf.substr(digits, d - digits).c_str()));
            ++row.cellCount;
            p = d;
        }

        bool complete = true;
        while (row.cellTexts.size() < row.cellRight.size()) {
            const std::size_t cellStart = p;
            // Counts the "\cell" still awaited. A "\cellx" ahead of the next "\cell" asks for one
            // more: in "a\cellx500 b\cell c\cell" the count goes 1, 2, 1, 0, and the cell ends at
            // the second "\cell".
            int open = 1;
            std::size_t q = p;
            std::size_t cell = std::string::npos;
            for (;;) {
                cell = findCell(rtf, q);
                if (cell == std::string::npos) break;
                const std::size_t cellx = rtf.find("\\cellx", q);
                if (cellx != std::string::npos && cellx < cell) {
                    ++open;
                    q = cellx + 6;
                    continue;
                }
                if (--open == 0) break;
                q = cell + 5;
            }
            if (cell == std::string::npos) {
                complete = false;
                break;
            }
            std::string text = rtf.substr(cellStart, cell - cellStart);
            // The first cell's stretch still contains the row's "\pard\intbl"; ToRtf writes it
            // again itself.
            removeAll(text, "\\pard\\intbl");
            row.cellTexts.push_back(text);
            p = cell + 5;
        }
        // A row cut short is dropped, while the rows finished before it stay in the result.
        if (!complete) break;

        const std::size_t rowEnd = rtf.find("\\row", p);
        if (rowEnd == std::string::npos) break;
        row.end = static_cast<int>(rowEnd + 4);
        rows.push_back(row);
        p = rowEnd + 4;
    }
    return static_cast<int>(rows.size());
}
