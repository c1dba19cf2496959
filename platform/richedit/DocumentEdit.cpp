/*
 * Edits and queries a Document by character positions, where a character is one UTF-8 sequence and
 * each paragraph's mark counts as one more. PlaceOf turns a position into a paragraph and an
 * offset, and SplitAt then cuts runs so that edits and format changes work on whole runs; Tidy
 * joins the pieces again afterwards. Insert first maps the fragment's font numbers and colour
 * indices to the document's tables through JoinTables, and InsertText builds a fragment and hands
 * it to Insert. The document must hold at least one paragraph, and Erase and Insert keep its final
 * mark in place.
 */
#include "richedit/DocumentEdit.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace richedit {

namespace {

// UTF-8 continuation bytes have the top bits 10; a byte with other top bits starts a character, so
// counting these counts characters.
bool IsLead(unsigned char c) { return (c & 0xC0) != 0x80; }

// Splits the paragraph's runs so that a run boundary lies at offset; returns
// the index of the run that starts there (runs.size() at the end).
std::size_t SplitAt(Paragraph& p, long offset) {
    // An offset on an existing boundary splits nothing. With runs "abc" and "de", offset 4 cuts
    // the second into "d" and "e" and returns 2. A later split at the same or a larger offset
    // leaves an earlier result valid, so callers split at the start first and at the end second.
    long at = 0;
    for (std::size_t i = 0; i < p.runs.size(); ++i) {
        const long n = CharCount(p.runs[i].text);
        if (offset == at) return i;
        if (offset < at + n) {
            // The tail starts as a full copy, so both halves carry the same format.
            Run tail = p.runs[i];
            const std::size_t cut = ByteOffset(p.runs[i].text, offset - at);
            tail.text = p.runs[i].text.substr(cut);
            p.runs[i].text.resize(cut);
            p.runs.insert(p.runs.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(tail));
            return i + 1;
        }
        at += n;
    }
    return p.runs.size();
}

// Joins neighbouring runs of one format and drops empty ones.
void Tidy(Paragraph& p) {
    std::vector<Run> out;
    for (Run& r : p.runs) {
        if (r.text.empty()) continue;
        // Runs that hold an object stay apart even when their formats are equal, as joined text
        // could belong to one object only.
        if (!out.empty() && r.object.empty() && out.back().object.empty() && out.back().format == r.format)
            out.back().text += r.text;
        else
            out.push_back(std::move(r));
    }
    p.runs = std::move(out);
}

// The fragment's font numbers and colour indices as the document's.
void JoinTables(Document& doc, Document& fragment) {
    // Both maps go from the fragment's number to the document's, so each font or colour is looked
    // up, and if need be added, once however many runs use it.
    std::map<int, int> fonts;
    std::map<int, int> colours;
    for (Paragraph& p : fragment.paragraphs)
        for (Run& r : p.runs) {
            CharFormat& f = r.format;
            if (!fonts.count(f.font)) {
                const FontEntry* e = fragment.Font(f.font);
                // A font the fragment's table lacks keeps its number if the document knows it, and
                // otherwise becomes the default font.
                fonts[f.font] = e ? FontNumber(doc, e->face, e->charset) : (doc.Font(f.font) ? f.font : doc.defaultFont);
            }
            for (int* index : {&f.colour, &f.background, &f.highlight}) {
                // Zero and negative indices name no entry to look up and stay as they are.
                if (*index <= 0) continue;
                if (!colours.count(*index)) {
                    // An index behind the table's end, or an automatic entry, becomes 0 and adds
                    // no colour to the document.
                    const bool known = *index < static_cast<int>(fragment.colours.size()) &&
                                       !fragment.colours[static_cast<std::size_t>(*index)].automatic;
                    colours[*index] = known ? ColourIndex(doc, fragment.colours[static_cast<std::size_t>(*index)].colour) : 0;
                }
                *index = colours[*index];
            }
            f.font = fonts[f.font];
        }
}

}  // namespace

long CharCount(std::string_view utf8) {
    long n = 0;
    for (unsigned char c : utf8) n += IsLead(c) ? 1 : 0;
    return n;
}

// Byte index of character n, which is the size of the text when n is at or behind its end. In
// "aäb" character 2 starts at byte 3, as "ä" takes two bytes.
std::size_t ByteOffset(std::string_view utf8, long n) {
    if (n <= 0) return 0;
    long seen = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i)
        if (IsLead(static_cast<unsigned char>(utf8[i])) && seen++ == n) return i;
    return utf8.size();
}

// Leaves out the paragraph mark; callers that need it add 1.
long ParagraphLength(const Paragraph& p) {
    long n = 0;
    for (const Run& r : p.runs) n += CharCount(r.text);
    return n;
}

// The last paragraph's mark counts too, whatever finalMark says: "ab" and "c" give 3 + 2 = 5.
long Length(const Document& doc) {
    long n = 0;
    for (const Paragraph& p : doc.paragraphs) n += ParagraphLength(p) + 1;
    return n;
}

// An index behind the last paragraph gives the length of the whole document.
long ParagraphStart(const Document& doc, std::size_t paragraph) {
    long n = 0;
    for (std::size_t i = 0; i < paragraph && i < doc.paragraphs.size(); ++i) n += ParagraphLength(doc.paragraphs[i]) + 1;
    return n;
}

Place PlaceOf(const Document& doc, long position) {
    position = std::max(0L, position);
    long at = 0;
    for (std::size_t i = 0; i < doc.paragraphs.size(); ++i) {
        const long n = ParagraphLength(doc.paragraphs[i]);
        // The position right before a mark still belongs to that paragraph, the one behind it to
        // the next: with "ab" and "c", 2 is offset 2 of the first and 3 is offset 0 of the second.
        if (position <= at + n) return {i, position - at};
        at += n + 1;
    }
    // Positions behind the final mark land at the end of the last paragraph, so a caller that must
    // tell the two apart has to compare positions itself, as Slice does.
    const std::size_t last = doc.paragraphs.size() - 1;
    return {last, ParagraphLength(doc.paragraphs[last])};
}

// Takes the ends in either order. An end at the start of a paragraph includes that paragraph: 0 to
// 3 over "ab" and "c" gives both.
std::pair<std::size_t, std::size_t> ParagraphRange(const Document& doc, long start, long end) {
    const Place a = PlaceOf(doc, std::min(start, end));
    const Place b = PlaceOf(doc, std::max(start, end));
    return {a.paragraph, b.paragraph};
}

// Paragraph marks come out as a carriage return and cell marks as tabs: 1 to 4 over "ab" and "c"
// gives "b\rc". The ends are not swapped, so a start behind the end gives an empty text.
std::string RangeText(const Document& doc, long start, long end) {
    std::string out;
    long at = 0;
    for (const Paragraph& p : doc.paragraphs) {
        for (const Run& r : p.runs) {
            const long n = CharCount(r.text);
            const long from = std::max(start, at), to = std::min(end, at + n);
            if (from < to) {
                std::string t = r.text.substr(ByteOffset(r.text, from - at), ByteOffset(r.text, to - at) - ByteOffset(r.text, from - at));
                std::replace(t.begin(), t.end(), kCellMark, '\t');
                out += t;
            }
            at += n;
        }
        // Here at stands on the paragraph's mark, which is in the range only if the end lies
        // behind it.
        if (at >= start && at < end) out += '\r';
        ++at;
    }
    return out;
}

Document Slice(const Document& doc, long start, long end) {
    Document out;
    out.defaultFont = doc.defaultFont;
    out.defaultTab = doc.defaultTab;
    out.codePage = doc.codePage;
    // The tables are copied whole, so the runs' font numbers and colour indices stay valid in the
    // slice.
    out.fonts = doc.fonts;
    out.colours = doc.colours;
    const long length = Length(doc);
    start = std::clamp(start, 0L, length);
    end = std::clamp(end, start, length);
    const Place a = PlaceOf(doc, start);
    const Place b = PlaceOf(doc, end);
    const long bStart = ParagraphStart(doc, b.paragraph);
    // a range reaching behind the final mark ends at it
    const bool pastLastMark = end > bStart + ParagraphLength(doc.paragraphs[b.paragraph]);
    for (std::size_t i = a.paragraph; i <= b.paragraph; ++i) {
        // Works on a copy, as the splits below must not touch the source document.
        Paragraph p = doc.paragraphs[i];
        const long n = ParagraphLength(p);
        const long from = i == a.paragraph ? a.offset : 0;
        const long to = i == b.paragraph ? std::min(b.offset, n) : n;
        const std::size_t first = SplitAt(p, from);
        const std::size_t last = SplitAt(p, to - 0);
        (void)first;
        std::vector<Run> runs;
        long at = 0;
        for (Run& r : p.runs) {
            const long rn = CharCount(r.text);
            // After the two splits no run crosses an end of the range, so testing for whole runs
            // loses no text.
            if (at >= from && at + rn <= to) runs.push_back(r);
            at += rn;
        }
        (void)last;
        p.runs = std::move(runs);
        out.paragraphs.push_back(std::move(p));
    }
    // finalMark tells Insert whether the slice's last paragraph brings its mark along or is only a
    // piece of text.
    out.finalMark = pastLastMark;
    if (!pastLastMark && b.offset == 0 && b.paragraph > a.paragraph) {
        // the range ends right behind a paragraph mark
        out.paragraphs.pop_back();
        // For 0 to 3 over "ab" and "c" the end is offset 0 of "c"; its empty piece goes, and "ab"
        // with its mark remains.
        out.finalMark = true;
    }
    if (out.paragraphs.empty()) out.paragraphs.emplace_back();
    return out;
}

void Erase(Document& doc, long start, long end) {
    const long last = Length(doc) - 1;  // the final mark stays
    start = std::clamp(start, 0L, last);
    end = std::clamp(end, start, last);
    if (start == end) return;
    const Place a = PlaceOf(doc, start);
    const Place b = PlaceOf(doc, end);
    Paragraph& pa = doc.paragraphs[a.paragraph];
    if (a.paragraph == b.paragraph) {
        const std::size_t i = SplitAt(pa, a.offset);
        const std::size_t j = SplitAt(pa, b.offset);
        pa.runs.erase(pa.runs.begin() + static_cast<std::ptrdiff_t>(i), pa.runs.begin() + static_cast<std::ptrdiff_t>(j));
        Tidy(pa);
        return;
    }
    // the merged paragraph keeps the mark, and so the properties, of the last one
    Paragraph merged = doc.paragraphs[b.paragraph];
    // Erasing 1 to 4 from "ab" and "cd" leaves "d" here, and the "a" of the first paragraph goes
    // in front of it: "ad".
    const std::size_t j = SplitAt(merged, b.offset);
    merged.runs.erase(merged.runs.begin(), merged.runs.begin() + static_cast<std::ptrdiff_t>(j));
    Paragraph head = pa;
    head.runs.resize(SplitAt(head, a.offset));
    merged.runs.insert(merged.runs.begin(), head.runs.begin(), head.runs.end());
    Tidy(merged);
    // This ends the validity of pa, which refers into the vector; what is needed of it was copied
    // to head before.
    doc.paragraphs.erase(doc.paragraphs.begin() + static_cast<std::ptrdiff_t>(a.paragraph),
                         doc.paragraphs.begin() + static_cast<std::ptrdiff_t>(b.paragraph) + 1);
    doc.paragraphs.insert(doc.paragraphs.begin() + static_cast<std::ptrdiff_t>(a.paragraph), std::move(merged));
}

// Returns the position behind what was inserted. The fragment comes by value because its font and
// colour numbers are rewritten for this document.
long Insert(Document& doc, long at, Document fragment) {
    at = std::clamp(at, 0L, Length(doc) - 1);
    JoinTables(doc, fragment);
    if (fragment.paragraphs.empty()) return at;
    // Without finalMark the last paragraph's mark is not inserted. Putting "x" and "y" into "abcd"
    // at 2 adds 4 - 1 = 3 characters, gives "abx" and "ycd", and returns 5.
    const long inserted = Length(fragment) - (fragment.finalMark ? 0 : 1);
    const Place place = PlaceOf(doc, at);
    Paragraph target = doc.paragraphs[place.paragraph];
    const std::size_t cut = SplitAt(target, place.offset);
    // The tail keeps the properties of the paragraph typed into, so the text behind the insertion
    // does not change its paragraph format.
    Paragraph tail = target;
    tail.runs.erase(tail.runs.begin(), tail.runs.begin() + static_cast<std::ptrdiff_t>(cut));
    target.runs.resize(cut);

    std::vector<Paragraph> result;
    long extraMarks = 0;
    std::vector<Paragraph>& f = fragment.paragraphs;
    if (f.size() == 1 && !fragment.finalMark) {
        target.runs.insert(target.runs.end(), f[0].runs.begin(), f[0].runs.end());
        target.runs.insert(target.runs.end(), tail.runs.begin(), tail.runs.end());
        Tidy(target);
        result.push_back(std::move(target));
    } else {
        // the first inserted mark ends the paragraph typed into, with its
        // properties; a table row starts a paragraph of its own
        Paragraph first = f[0];
        if (first.row && !target.runs.empty()) {
            Tidy(target);
            result.push_back(target);
            // This mark is not part of the fragment's length, and without it the returned position
            // would be one short.
            ++extraMarks;
        } else {
            first.runs.insert(first.runs.begin(), target.runs.begin(), target.runs.end());
        }
        Tidy(first);
        result.push_back(std::move(first));
        for (std::size_t i = 1; i + 1 < f.size(); ++i) result.push_back(f[i]);
        if (fragment.finalMark) {
            if (f.size() > 1) result.push_back(f.back());
            Tidy(tail);
            result.push_back(std::move(tail));
        } else {
            // The fragment's last piece has no mark of its own and so takes on the properties of
            // the paragraph it runs into.
            Paragraph last = tail;
            last.runs.insert(last.runs.begin(), f.back().runs.begin(), f.back().runs.end());
            Tidy(last);
            result.push_back(std::move(last));
        }
    }
    doc.paragraphs.erase(doc.paragraphs.begin() + static_cast<std::ptrdiff_t>(place.paragraph));
    doc.paragraphs.insert(doc.paragraphs.begin() + static_cast<std::ptrdiff_t>(place.paragraph), result.begin(), result.end());
    return at + inserted + extraMarks;
}

long InsertText(Document& doc, long at, std::string_view text, const CharFormat& format) {
    Document fragment = PlainDocument(text);
    // The numbers in format refer to the document's tables. Insert looks them up in the
    // fragment's, so these must be the same.
    fragment.fonts = doc.fonts;
    fragment.colours = doc.colours;
    const Paragraph props = doc.paragraphs[PlaceOf(doc, at).paragraph];
    for (Paragraph& p : fragment.paragraphs) {
        // The runs are taken out first, since assigning props replaces the whole paragraph, runs
        // included.
        std::vector<Run> runs = std::move(p.runs);
        p = props;
        p.runs = std::move(runs);
        const FontEntry* font = doc.Font(format.font);
        for (Run& r : p.runs) {
            r.format = format;
            // Charset 2 is SYMBOL_CHARSET; text in such a font is stored as the characters the
            // font shows.
            if (font && font->charset == 2) r.text = ToSymbolFont(r.text);
        }
    }
    // a text ending in a line end ends in a paragraph mark
    if (fragment.paragraphs.size() > 1 && fragment.paragraphs.back().runs.empty()) {
        fragment.paragraphs.pop_back();
        // The count stays the same: "a" and an empty paragraph without a final mark are 3 - 1 = 2
        // characters, "a" with its mark is 2 as well.
        fragment.finalMark = true;
    }
    return Insert(doc, at, std::move(fragment));
}

// Calls change on whole runs inside the range only: 1 to 2 of "abc" is split into three runs and
// changes "b". An empty paragraph has no run, so nothing is called for it.
void ChangeFormat(Document& doc, long start, long end, const std::function<void(Run&)>& change) {
    if (start >= end) return;
    const Place a = PlaceOf(doc, start);
    const Place b = PlaceOf(doc, end);
    for (std::size_t i = a.paragraph; i <= b.paragraph && i < doc.paragraphs.size(); ++i) {
        Paragraph& p = doc.paragraphs[i];
        const long n = ParagraphLength(p);
        const long from = i == a.paragraph ? a.offset : 0;
        const long to = i == b.paragraph ? b.offset : n;
        const std::size_t first = SplitAt(p, from);
        const std::size_t last = SplitAt(p, to);
        for (std::size_t r = first; r < last; ++r) change(p.runs[r]);
        // Pieces whose formats are equal after the change join again, so repeated changes do not
        // leave the text in ever smaller runs.
        Tidy(p);
    }
}

namespace {

// Code point and length of the UTF-8 character at i.
std::uint32_t CodePoint(std::string_view s, std::size_t i, std::size_t& n) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    std::uint32_t cp = n == 1 ? c : c & (0x3F >> n);
    // A character cut off at the end of the text is read from the bytes there are; n keeps the
    // full length, which ends the callers' loops.
    for (std::size_t k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return cp;
}

}  // namespace

std::string ToSymbolFont(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t n = 1;
        const std::uint32_t cp = CodePoint(utf8, i, n);
        // Control characters such as a tab, and 0x7F, are copied unchanged.
        if (cp >= 0x20 && cp < 0x100 && cp != 0x7F) out += SymbolCharacter(static_cast<unsigned char>(cp));
        else out.append(utf8.substr(i, n));
        i += n;
    }
    return out;
}

std::string FromSymbolFont(std::string_view utf8) {
    static const std::map<std::string, std::string> bytes = [] {
        std::map<std::string, std::string> m;
        // Counts down so that, where several bytes show the same character, the lowest one is
        // written last and wins.
        for (int b = 0xFF; b >= 0x20; --b) {
            std::string plain;
            // Bytes from 0x80 up become two UTF-8 bytes: 0xE4 gives C3 A4.
            if (b < 0x80) plain = std::string(1, static_cast<char>(b));
            else plain = {static_cast<char>(0xC0 | (b >> 6)), static_cast<char>(0x80 | (b & 0x3F))};
            m[SymbolCharacter(static_cast<unsigned char>(b))] = plain;
        }
        return m;
    }();
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t n = 1;
        // Called for the length n alone.
        CodePoint(utf8, i, n);
        const std::string one(utf8.substr(i, n));
        const auto it = bytes.find(one);
        // Characters that are not in the table stay as they are.
        out += it == bytes.end() ? one : it->second;
        i += n;
    }
    return out;
}

// The format typing at a position would continue, taken from the character before it. Between a
// bold "ab" and a plain "cd", position 2 gives bold; at the start of a paragraph its first run
// decides.
CharFormat FormatAt(const Document& doc, long position, const CharFormat& fallback) {
    const Place place = PlaceOf(doc, position);
    const Paragraph& p = doc.paragraphs[place.paragraph];
    long at = 0;
    const Run* before = nullptr;
    for (const Run& r : p.runs) {
        const long n = CharCount(r.text);
        if (at < place.offset) before = &r;
        at += n;
    }
    if (before) return before->format;
    if (!p.runs.empty()) return p.runs.front().format;
    // An empty paragraph takes the format of the nearest text above it, and the fallback only when
    // there is none.
    for (std::size_t i = place.paragraph; i-- > 0;)
        if (!doc.paragraphs[i].runs.empty()) return doc.paragraphs[i].runs.back().format;
    return fallback;
}

// Matches by face name alone; charset counts only for an entry that is added.
int FontNumber(Document& doc, const std::string& face, int charset) {
    for (const FontEntry& e : doc.fonts)
        if (e.face == face) return e.number;
    int next = 0;
    // Font numbers need not match table positions, so a new one is the highest plus 1: 0 and 7
    // give 8, an empty table gives 0.
    for (const FontEntry& e : doc.fonts) next = std::max(next, e.number + 1);
    FontEntry e;
    e.number = next;
    e.face = face;
    e.charset = charset;
    e.family = "nil";
    doc.fonts.push_back(e);
    return next;
}

int ColourIndex(Document& doc, COLORREF colour) {
    // Index 0 is left out of the search and stands for no particular colour, so a table needs an
    // entry there before the first real one, which gets index 1.
    if (doc.colours.empty()) doc.colours.push_back(ColourEntry{});
    for (std::size_t i = 1; i < doc.colours.size(); ++i)
        if (!doc.colours[i].automatic && doc.colours[i].colour == colour) return static_cast<int>(i);
    doc.colours.push_back(ColourEntry{false, colour});
    return static_cast<int>(doc.colours.size() - 1);
}

}  // namespace richedit
