// Fuzzes the RTF merger with the bytes of a file inserted into a report (a
// help tip, the variable table, a calculation document). Whatever the file
// holds, the report stays one RTF document: its groups are balanced, and it
// can itself be inserted into another report.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "rtf/qvirtfx.h"

namespace {

// True when the text is one group "{\rtf...}" with every group closed and
// nothing after it but line ends. Control words, their parameters, escaped
// symbols and the bytes of \binN are skipped.
bool oneDocument(const std::string& rtf) {
    if (rtf.rfind("{\\rtf", 0) != 0) return false;
    long depth = 0;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '\\') {
            if (i + 1 >= rtf.size()) return false;
            if (rtf[i + 1] == '\'') {
                i += 3;  // \'hh: the two characters are the byte's hex digits
                continue;
            }
            if (!std::isalpha(static_cast<unsigned char>(rtf[i + 1]))) {
                ++i;  // \{, \}, \\ and the other control symbols
                continue;
            }
            std::size_t j = i + 1;
            while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
            const std::string word = rtf.substr(i + 1, j - i - 1);
            std::size_t k = j;
            if (k < rtf.size() && rtf[k] == '-') ++k;
            while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k]))) ++k;
            const long parameter = k > j ? std::strtol(rtf.substr(j, k - j).c_str(), nullptr, 10) : 0;
            if (k < rtf.size() && rtf[k] == ' ') ++k;
            if (word == "bin" && parameter > 0) k += static_cast<std::size_t>(parameter);
            i = k - 1;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}') {
            if (--depth < 0) return false;
            if (depth == 0) return rtf.find_first_not_of("\r\n", i + 1) == std::string::npos;
        }
    }
    return false;
}

const char kHeader[] = "Name=FUZZ\0Titel=Eingefuegt\0nologo\0";

std::string report(const std::string& inserted, const std::string& out) {
    QVIRTFX_Open(out, 0, 0, 1, std::string_view(kHeader, sizeof kHeader));
    QVIRTFX_Paragraph(1, "Vorher");
    QVIRTFX_InsertRtfFile(inserted, "", 10, 0);
    QVIRTFX_Paragraph(0, "Nachher");
    FUZZ_CHECK(QVIRTFX_Close(0) == 1);
    return fuzz::ReadFile(out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginInput();
    const std::string in = fuzz::WriteFile("rtf/tip.rtf", std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string first = report(in, fuzz::WorkFolder() + "/rtf/bericht.rtf");
    FUZZ_CHECK(oneDocument(first));
    const std::string second = report(fuzz::WorkFolder() + "/rtf/bericht.rtf", fuzz::WorkFolder() + "/rtf/zwei.rtf");
    FUZZ_CHECK(oneDocument(second));
    return 0;
}
