/*
 * Turns the host's German texts into the chosen language and prints its lines, results on standard
 * output and complaints on standard error.
 */
#include "HostText.h"

#include <cstdio>

#include "Commands.h"
#include "lingora/lingora.h"

namespace host {

std::string Text(const char* german) { return LINGORA_Translate("QVI Eingabe", "kostra_i_host", "Host", german); }

void Say(const std::string& line) { std::printf("%s\n", line.c_str()); }

void Complain(const std::string& line) {
    // Standard output may be buffered; flushing first keeps lines said earlier ahead of this one.
    std::fflush(stdout);
    std::fprintf(stderr, "kostra: %s\n", line.c_str());
}

void PrintMessageBox(const ShownMessageBox& box) {
    std::fflush(stdout);
    std::fprintf(stderr, "kostra: [%s] %s\n", box.caption.c_str(), box.text.c_str());
}

std::size_t DisplayWidth(const std::string& utf8) {
    std::size_t n = 0;
    // UTF-8 continuation bytes (10xxxxxx) are not counted, so "ö" is two bytes but width 1.
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

std::string PadRight(const std::string& utf8, std::size_t width) {
    const std::size_t w = DisplayWidth(utf8);
    return w >= width ? utf8 : utf8 + std::string(width - w, ' ');
}

}  // namespace host
