/*
 * Looks up user-interface texts in one dictionary shared by the whole process. Loading fills it
 * from a tab-separated file, either through SetLanguage or, if that has not been called, on the
 * first lookup from the environment. Every translation, including the cutting and the window
 * variant, goes through the same search from the exact key to the most general one and falls back
 * to the text it was given.
 */
#include "lingora/lingora.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <tuple>

#include "winsys/paths.h"
#include "winsys/windowtexts.h"

namespace {

using Key = std::tuple<std::string, std::string, std::string, std::string>;

struct Dictionary {
    std::optional<std::string> language;  // unset until first use
    std::map<Key, std::string> entries;
};

Dictionary& dictionary() {
    static Dictionary d;
    return d;
}

// A backslash makes the next character literal unless that is n or t; a lone backslash at the very
// end is kept.
std::string unescape(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            const char c = s[++i];
            out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
        } else {
            out += s[i];
        }
    }
    return out;
}

void load(Dictionary& d, const std::string& language) {
    // Set before the file is opened, so a missing file counts as loaded with no entries and
    // current() does not try it again.
    d.language = language;
    d.entries.clear();
    if (language.empty() || language == "de") return;
    std::ifstream in(win::JoinPath(win::JoinPath(win::InstallationRoot(), "lingora"), language + ".txt"));
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::string f[5];
        std::size_t pos = 0;
        int n = 0;
        // Four fields end at a tab and the fifth takes the rest of the line, further tabs
        // included. Fewer than four tabs leave n below 5 and the line is dropped.
        for (; n < 5 && pos <= line.size(); ++n) {
            std::size_t cut = n < 4 ? line.find('\t', pos) : line.size();
            if (cut == std::string::npos) break;
            f[n] = line.substr(pos, cut - pos);
            pos = cut + 1;
        }
        // For a key that occurs twice, the later line wins.
        if (n == 5) d.entries[{f[0], f[1], f[2], unescape(f[3])}] = unescape(f[4]);
    }
}

Dictionary& current() {
    Dictionary& d = dictionary();
    if (!d.language) {
        const char* env = std::getenv("KOSTRA_LANGUAGE");
        load(d, env ? env : "de");
    }
    return d;
}

}  // namespace

std::string LINGORA_Translate(std::string_view section, std::string_view module, std::string_view context,
                              std::string_view text) {
    const Dictionary& d = current();
    if (d.entries.empty()) return std::string(text);
    const std::string s(section), m(module), c(context), t(text);
    for (const Key& k : {Key{s, m, c, t}, Key{s, m, "*", t}, Key{s, "*", "*", t}, Key{"*", "*", "*", t}}) {
        auto it = d.entries.find(k);
        if (it != d.entries.end()) return it->second;
    }
    return t;
}

std::string LINGORA_TranslateN(std::string_view section, std::string_view module, std::string_view context,
                               std::string_view text, int size) {
    std::string out = LINGORA_Translate(section, module, context, text);
    // Negative sizes count by their magnitude: -10 allows 10 bytes.
    const std::size_t limit = static_cast<std::size_t>(size < 0 ? -static_cast<long>(size) : size);
    if (out.size() > limit) {
        // Steps back over UTF-8 continuation bytes: "Schub ü" has 8 bytes, so a limit of 7 lands
        // inside the "ü" and the cut moves to 6.
        std::size_t cut = limit;
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
        out.resize(cut);
    }
    return out;
}

void LINGORA_HWNDTranslate(std::string_view section, std::string_view module, std::string_view context,
                           HWND window) {
    // The window layer walks the windows (winsys/windowtexts.h).
    win::RewriteWindowTexts(window, [&](const std::string& text) {
        return LINGORA_Translate(section, module, context, text);
    });
}

namespace lingora {
void SetLanguage(std::string_view language) { load(dictionary(), std::string(language)); }
std::string Language() { return *current().language; }
}  // namespace lingora
