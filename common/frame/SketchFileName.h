#pragma once
// The member name inside the file name of a sketch picture: the module that
// writes the picture beside the position and the calculation routine that
// looks it up in the report make the name with this one function, so that a
// name such as "../EG" or "a/b" can neither leave the position's folder nor
// meet another member's file.
#include <set>
#include <string>
#include <vector>

// Letters (ASCII and the Latin letters of U+00C0 to U+024F), digits, "-" and
// "_" are kept; every other character (one UTF-8 sequence, or one byte that
// begins none) becomes "_". An empty name stays empty.
inline std::string SketchFileNamePart(const std::string& name) {
    std::string out;
    for (std::size_t i = 0; i < name.size();) {
        const auto c = static_cast<unsigned char>(name[i]);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_') {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // A two-byte sequence U+0080 to U+07FF; longer ones are never letters here.
        if (c >= 0xC2 && c <= 0xDF && i + 1 < name.size() && (static_cast<unsigned char>(name[i + 1]) & 0xC0) == 0x80) {
            const unsigned code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(name[i + 1]) & 0x3Fu);
            const bool letter = code >= 0xC0 && code <= 0x24F && code != 0xD7 && code != 0xF7;
            out += letter ? name.substr(i, 2) : std::string("_");
            i += 2;
            continue;
        }
        std::size_t length = 1;
        if (c >= 0xE0 && c <= 0xEF) length = 3;
        else if (c >= 0xF0 && c <= 0xF4) length = 4;
        for (std::size_t k = 1; k < length; ++k)
            if (i + k >= name.size() || (static_cast<unsigned char>(name[i + k]) & 0xC0) != 0x80) {
                length = k;
                break;
            }
        out += '_';
        i += length;
    }
    return out;
}

// The name parts of the members of one kind, in their order: each member's
// SketchFileNamePart; where it would name the file of an earlier member
// ("Lauf 1", "Lauf_1" and "Lauf/1" all make "Lauf_1"; letters compared
// without their case, as a file system may), a running number "_2", "_3", ...
// is appended until the file is its own.
inline std::vector<std::string> SketchFileNameParts(const std::vector<std::string>& names) {
    auto key = [](std::string s) {
        for (char& c : s)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return s;
    };
    std::vector<std::string> parts;
    std::set<std::string> taken;
    for (const std::string& name : names) {
        const std::string base = SketchFileNamePart(name);
        std::string part = base;
        for (int n = 2; taken.count(key(part)) > 0; ++n) part = base + "_" + std::to_string(n);
        taken.insert(key(part));
        parts.push_back(part);
    }
    return parts;
}
