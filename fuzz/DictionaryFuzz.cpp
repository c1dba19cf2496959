// Fuzzes the reader of translation dictionaries ("<root>/lingora/<language>.txt")
// and the safe formatter that fills the translated messages. Every line's
// German text is looked up; a cut translation is a prefix of the whole one
// that never ends inside a UTF-8 character; a translation used as a message
// format never reads more than the arguments given.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "lingora/lingora.h"
#include "system/FormatText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginInput();
    static const std::string root = fuzz::WorkFolder() + "/dictionary";
    ::setenv("KOSTRA_ROOT", root.c_str(), 1);
    const std::string text(reinterpret_cast<const char*>(data), size);
    fuzz::WriteFile("dictionary/lingora/fz.txt", text);
    lingora::SetLanguage("fz");

    std::istringstream lines(text);
    std::string line;
    int looked = 0;
    while (std::getline(lines, line) && looked++ < 64) {
        std::vector<std::string> f;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            f.push_back(line.substr(start, tab - start));
        f.push_back(line.substr(start));
        while (f.size() < 4) f.emplace_back();
        const std::string whole = LINGORA_Translate(f[0], f[1], f[2], f[3]);
        for (int n : {0, 1, 2, 3, 7, 40}) {
            const std::string cut = LINGORA_TranslateN(f[0], f[1], f[2], f[3], n);
            FUZZ_CHECK(cut.size() <= static_cast<std::size_t>(n) && whole.compare(0, cut.size(), cut) == 0);
            FUZZ_CHECK(cut.empty() || cut.size() == whole.size() ||
                       (static_cast<unsigned char>(whole[cut.size()]) & 0xC0) != 0x80);
        }
        FormatTextV(whole, "Beton", 30, 1.5);
        FormatTextV(whole);
    }
    // A text the dictionary does not hold comes back as it is.
    if (text.find("kein Eintrag") == std::string::npos)
        FUZZ_CHECK(LINGORA_Translate("QVI Eingabe", "fuzz", "fuzz", "\x01 kein Eintrag \x02") == "\x01 kein Eintrag \x02");
    lingora::SetLanguage("de");
    return 0;
}
