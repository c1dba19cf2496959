#pragma once
// UTF-8 as the files of the system hold text: one character read strictly
// (no overlong form, no surrogate, nothing beyond U+10FFFF), and whether a
// whole text is UTF-8. Readers and writers that must never pass on bytes
// that are no UTF-8 share these.
#include <cstddef>
#include <string_view>

namespace win {

// The character at i, with i moved behind it; false (i unmoved) when the
// bytes there are no well-formed UTF-8 character.
inline bool NextUtf8(std::string_view s, std::size_t& i, char32_t& c) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t more = 0;
    if (b < 0x80) {
        c = b;
    } else if (b >= 0xC2 && b <= 0xDF) {
        c = b & 0x1F, more = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
        c = b & 0x0F, more = 2;
    } else if (b >= 0xF0 && b <= 0xF4) {
        c = b & 0x07, more = 3;
    } else {
        return false;
    }
    if (i + more >= s.size() && more > 0) return false;
    for (std::size_t k = 1; k <= more; ++k) {
        const auto n = static_cast<unsigned char>(s[i + k]);
        if ((n & 0xC0) != 0x80) return false;
        c = c << 6 | (n & 0x3F);
    }
    if ((more == 2 && c < 0x800) || (more == 3 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c <= 0xDFFF))
        return false;
    i += more + 1;
    return true;
}

inline bool IsUtf8(std::string_view s) {
    char32_t c;
    for (std::size_t i = 0; i < s.size();)
        if (!NextUtf8(s, i, c)) return false;
    return true;
}

}  // namespace win
