#pragma once
// Calculation-document pages for the tests, written as the rich-edit control
// writes them: a header with fonts (Arial 0, Symbol 1) and colours (black 1,
// the formula colour 2), one line per "\par" with CR LF.
#include <string>
#include <vector>

namespace kostra::testing {

inline const std::string kPageHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
    "{\\f1\\froman\\fcharset2 Symbol;}}\r\n{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\r\n"
    "{\\*\\generator Msftedit 5.41.15.1503;}\\viewkind4\\uc1\\pard\\lang1031\\f0\\fs20 ";

// A line starting with "#" is ordinary text (without the "#"); any other is a
// formula line in colour 2.
inline std::string CalcPage(const std::vector<std::string>& lines) {
    std::string rtf = kPageHeader;
    for (const std::string& line : lines) {
        if (!line.empty() && line[0] == '#')
            rtf += line.substr(1) + "\\par\r\n";
        else
            rtf += "\\cf2 " + line + "\\cf1\\par\r\n";
    }
    return rtf + "}\r\n";
}

}  // namespace kostra::testing
