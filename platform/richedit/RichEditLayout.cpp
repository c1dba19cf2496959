/*
 * Turns a rich text document into measured boxes on a device context, then uses them to paint, to
 * report content size and to find the character under a point. Each public function constructs a
 * fresh Layout and calls Build before reading its boxes, frames and labels, so nothing is kept
 * between calls. Build walks the paragraphs downwards, with Flow breaking runs into lines and Row
 * laying out table cells through Flow. Character positions run through the whole document and tie
 * boxes to the selection, the caret and stored objects. Positions on screen already include
 * scrolling.
 */
#include "richedit/RichEditLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <list>
#include <map>

#include "draw/CGdiObject.h"
#include "richedit/RichEditPictures.h"
#include "richedit/DocumentEdit.h"
#include "win/CWnd.h"

namespace richedit {

namespace {

// A COLORREF keeps blue in its high byte and red in its low one, so 0xD77800 is red 0, green 120,
// blue 215.
constexpr COLORREF kSelection = 0xD77800;     // the system's highlight
constexpr COLORREF kSelectionText = 0xFFFFFF;
constexpr COLORREF kGrid = 0xC0C0C0;          // table cell frames
constexpr COLORREF kObjectFrame = 0x808080;
constexpr COLORREF kObjectFill = 0xF0F0F0;

// Break ends a line inside a paragraph. The two marks have no width, but they give the caret a
// place after the last character and an empty paragraph a line height.
enum class Kind { Text, Tab, Break, Object, CellMark, ParagraphMark };

// One measured piece of a line: a word with its spaces, a tab, a line
// break, a picture, a cell mark or a paragraph mark.
struct Box {
    Kind kind = Kind::Text;
    long pos = 0;     // first character
    // Counted in characters, not bytes, so byte offsets into text have to go through ByteOffset.
    // Zero means that Pieces has nothing pending to flush.
    long chars = 0;
    std::string text;
    // Borrowed, never owned: it points into a run of the document, into a run held by m_cells, or
    // at a static plain format. The document must therefore stay unchanged while the layout is in
    // use.
    const CharFormat* format = nullptr;
    int x = 0, width = 0;
    // shift moves the text against the baseline: negative raises superscript, positive lowers
    // subscript.
    int ascent = 0, descent = 0, shift = 0;
    int top = 0, height = 0, baseline = 0;  // set when the line is placed
};

// The border of one table cell. Cells of a row share their top and bottom, whatever the height of
// their own text.
struct Frame {
    CRect rect;
};

class Layout {
public:
    // Keeps references to both arguments, so the context must outlive the layout. That is why
    // ContentHeight and ContentWidth hold their altered copies in named locals.
    Layout(CDC& dc, const LayoutContext& c) : m_dc(dc), m_c(c) {}

    void Build() {
        const Document& doc = *m_c.document;
        int y = m_c.area.top - m_c.scrollY;
        long pos = 0;
        const int left = m_c.area.left - m_c.scrollX;
        int right = m_c.area.right - m_c.scrollX;
        // A positive line width replaces the width of the area, so text can wrap beyond or short
        // of the visible edge.
        if (m_c.lineWidth_twips > 0) right = left + Px(m_c.lineWidth_twips);
        // A negative width means no wrapping: the edge is put out of reach. Flow recognises so
        // distant an edge and drops centring and right alignment, which would push the text out of
        // sight.
        if (m_c.lineWidth_twips < 0) right = 1 << 28;
        std::vector<int> numbers(doc.paragraphs.size(), 0);
        for (std::size_t i = 0; i < doc.paragraphs.size(); ++i) {
            const Paragraph& p = doc.paragraphs[i];
            // Counting goes on only if the paragraph directly before has the same numbering kind;
            // otherwise it restarts. With numberingStart 3 the first gets 2 + 1 = 3 and the next
            // 4, and a plain paragraph between them starts the count again.
            if (p.numbering > 1) numbers[i] = (i > 0 && doc.paragraphs[i - 1].numbering == p.numbering ? numbers[i - 1] : p.numberingStart - 1) + 1;
            y += Px(p.spaceBefore);
            if (p.row) y = Row(p, pos, left, y);
            else y = Flow(p, p.runs, pos, left, right, y, Label(p, numbers[i]), true);
            y += Px(p.spaceAfter);
            // The extra one is the paragraph mark, which takes a position of its own. Selection,
            // caret and hit testing all depend on this count agreeing with the positions given out
            // by Pieces.
            pos += ParagraphLength(p) + 1;
        }
    }

    std::vector<Box> boxes;
    std::vector<Frame> frames;
    std::vector<std::pair<Box, std::string>> labels;  // numbering, drawn before the first line

    // A twip is 1/1440 inch, taken here at 96 pixels to the inch: at zoom 1, 1440 twips give 96
    // pixels and 120 give 8.
    int Px(long twips) const { return static_cast<int>(std::lround(twips * 96.0 / 1440.0 * m_c.zoom)); }

    // Starts from the context's font and overrides it with the format. Measuring and drawing both
    // come through here, so widths match what is painted; a change made for one alone would shift
    // the caret and line breaks.
    void MakeFont(const CharFormat& f, CFont& font) const {
        const Document& doc = *m_c.document;
        LOGFONT lf = m_c.font;
        if (const FontEntry* entry = doc.Font(f.font)) {
            std::memset(lf.lfFaceName, 0, sizeof lf.lfFaceName);
            // The cleared buffer and the limit of one less than its size keep the terminating zero
            // when a face name is too long.
            std::strncpy(lf.lfFaceName, entry->face.c_str(), sizeof lf.lfFaceName - 1);
            lf.lfCharSet = static_cast<BYTE>(entry->charset);
        }
        if (!lf.lfFaceName[0]) std::strncpy(lf.lfFaceName, "Tahoma", sizeof lf.lfFaceName - 1);
        // In plain mode the context's font keeps its own height, scaled by the zoom, and its own
        // weight and style. Otherwise the size comes from half-points: 24 at 96 dpi and zoom 1 is
        // 24 * 96 / 144 = 16, negated because GDI reads a negative height as character height
        // without internal leading.
        if (!m_c.plainFont || lf.lfHeight == 0)
            lf.lfHeight = -static_cast<LONG>(std::lround(f.halfPoints * m_dc.GetDeviceCaps(LOGPIXELSY) / 144.0 * m_c.zoom));
        else
            lf.lfHeight = static_cast<LONG>(std::lround(lf.lfHeight * m_c.zoom));
        if (!m_c.plainFont) {
            lf.lfWeight = f.bold ? FW_BOLD : FW_NORMAL;
            lf.lfItalic = f.italic ? 1 : 0;
            lf.lfUnderline = f.underline ? 1 : 0;
            lf.lfStrikeOut = f.strike ? 1 : 0;
        }
        font.CreateFontIndirect(&lf);
    }

    // Counts trailing spaces as well. The old font is selected back before the local one is
    // destroyed, since GDI must not delete a font still selected into a device context.
    int Extent(const CharFormat& f, std::string_view text) const {
        CFont font;
        MakeFont(f, font);
        CFont* old = m_dc.SelectObject(&font);
        const int w = m_dc.GetTextExtent(text).cx;
        m_dc.SelectObject(old);
        return w;
    }

private:
    // Returns an empty string for an unnumbered paragraph, which tells Flow to reserve no room.
    // Kinds without a case of their own use decimal digits, and an unmatched style adds a closing
    // bracket, so 4 becomes "4)".
    std::string Label(const Paragraph& p, int number) const {
        if (p.numbering == 0) return {};
        if (p.numbering == 1) return "\xE2\x80\xA2";  // bullet
        std::string n;
        switch (p.numbering) {
            case 3: n = std::string(1, static_cast<char>('a' + (number - 1) % 26)); break;
            case 4: n = std::string(1, static_cast<char>('A' + (number - 1) % 26)); break;
            case 5:
            case 6: {
                static const char* roman[] = {"i", "ii", "iii", "iv", "v", "vi", "vii", "viii", "ix", "x"};
                n = roman[(number - 1) % 10];
                if (p.numbering == 6) for (char& c : n) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                break;
            }
            default: n = std::to_string(number);
        }
        if (p.numberingStyle == 0x100) return "(" + n + ")";
        if (p.numberingStyle == 0x200) return n + ".";
        if (p.numberingStyle == 0x300) return n;
        return n + ")";
    }

    // Needs kind, text and format set beforehand, and for an object also its entry in m_objects.
    // Tabs get no width here, because theirs depends on where they fall in the line.
    void Measure(Box& b) const {
        CFont font;
        MakeFont(*b.format, font);
        CFont* old = m_dc.SelectObject(&font);
        TEXTMETRIC tm;
        m_dc.GetTextMetrics(&tm);
        b.ascent = tm.tmAscent;
        b.descent = tm.tmDescent;
        // With an ascent of 12, superscript moves up by 8 and subscript down by 4.
        if (b.format->script == Script::Super) b.shift = -tm.tmAscent * 2 / 3;
        if (b.format->script == Script::Sub) b.shift = tm.tmAscent / 3;
        // Hidden text keeps its box and its positions but takes no width.
        if (b.kind == Kind::Text && !b.format->hidden) b.width = m_dc.GetTextExtent(b.text).cx;
        m_dc.SelectObject(old);
        if (b.kind == Kind::Object) {
            // Used for each side on which the object's group names no goal size.
            int w = 32, hgt = 32;
            const std::string& group = ObjectGroup(b);
            auto number = [&](const char* word, int& out) {
                // Reads the digits straight after the control word as twips: \picwgoal1440 gives
                // 96 pixels at zoom 1. At least one pixel is kept, so a zero size still leaves a
                // box.
                const std::size_t at = group.find(word);
                if (at != std::string::npos) out = std::max(1, Px(std::atol(group.c_str() + at + std::strlen(word))));
            };
            number("\\picwgoal", w);
            number("\\pichgoal", hgt);
            b.width = w;
            // The whole height counts as ascent, which makes the object stand on the baseline and
            // raises the line to fit it.
            b.ascent = hgt;
            b.descent = 0;
        }
    }

    const std::string& ObjectGroup(const Box& b) const { return m_objects.at(b.pos); }

    // The pieces of runs that start at pos, split at word ends and at the selection's ends.
    std::vector<Box> Pieces(const std::vector<Run>& runs, long pos) {
        std::vector<Box> out;
        for (const Run& run : runs) {
            Box box;
            box.format = &run.format;
            // Measures and stores the pending box, then starts a new one with the same format.
            // Does nothing while no character is pending, so it can be called at any boundary.
            auto flush = [&] {
                if (box.chars == 0) return;
                Measure(box);
                out.push_back(box);
                box = Box{};
                box.format = &run.format;
            };
            if (!run.object.empty()) {
                box.kind = Kind::Object;
                box.pos = pos;
                box.chars = 1;
                // Must be stored before flush, because Measure looks the object up by its
                // position.
                m_objects[pos] = run.object;
                flush();
                ++pos;
                continue;
            }
            for (std::size_t i = 0; i < run.text.size();) {
                const unsigned char c = static_cast<unsigned char>(run.text[i]);
                // Length of the UTF-8 sequence, read from its lead byte. The whole sequence is one
                // character and advances pos by one.
                const std::size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
                // Cutting here leaves each box wholly inside or outside the selection, so Paint
                // can decide by the first position alone.
                if (pos == m_c.selStart || pos == m_c.selEnd) flush();
                if (c == '\t' || c == '\v' || c == static_cast<unsigned char>(kCellMark)) {
                    flush();
                    box.kind = c == '\t' ? Kind::Tab : c == '\v' ? Kind::Break : Kind::CellMark;
                    box.pos = pos;
                    box.chars = 1;
                    flush();
                } else {
                    if (box.chars == 0) box.pos = pos;
                    box.text.append(run.text, i, n);
                    ++box.chars;
                    const bool nextIsSpace = i + n < run.text.size() && run.text[i + n] == ' ';
                    // Cuts after the last space of a group, so spaces stay with the word before
                    // them: "ab  cd" becomes "ab  " and "cd".
                    if (c == ' ' && !nextIsSpace) flush();
                }
                i += n;
                ++pos;
            }
            // A box has a single format, so none may reach into the next run.
            flush();
        }
        return out;
    }

    // Takes the first stop beyond x, which relies on the stops being in ascending order. After the
    // last one, default stops follow at even steps: with x0 0, step 48 and x 100 the result is
    // (100 / 48 + 1) * 48 = 144.
    int NextTab(const Paragraph& p, int x0, int x) const {
        for (int stop : p.tabStops)
            if (x0 + Px(stop) > x) return x0 + Px(stop);
        // At least one pixel, or a zero default tab would divide by zero.
        const int step = std::max(1, Px(m_c.document->defaultTab));
        return x0 + ((x - x0) / step + 1) * step;
    }

    // Lays the runs out between left and right from y; returns the y below.
    int Flow(const Paragraph& p, const std::vector<Run>& runs, long pos, int left, int right, int y,
             const std::string& label, bool withMark) {
        std::vector<Box> pieces = Pieces(runs, pos);
        Box mark;
        mark.kind = withMark ? Kind::ParagraphMark : Kind::CellMark;
        mark.pos = pos + [&] {
            long n = 0;
            for (const Run& r : runs) n += CharCount(r.text);
            return n;
        }();
        mark.chars = 1;
        // Stands in for the format when there are no runs at all. It is static because the boxes
        // keep its address after this call returns.
        static const CharFormat plain;
        mark.format = pieces.empty() ? (runs.empty() ? &plain : &runs.back().format) : pieces.back().format;
        Measure(mark);
        mark.width = 0;
        // The mark goes in even when there are no runs, so the loop below yields at least one
        // line.
        pieces.push_back(mark);

        // The first indent is added to the left one, so a negative value hangs: at zoom 1, 720 and
        // -360 twips start the first line at 24 pixels and the others at 48.
        const int firstX = left + Px(p.leftIndent + p.firstIndent);
        const int restX = left + Px(p.leftIndent);
        const int lineRight = right - Px(p.rightIndent);
        std::size_t first = 0;
        bool firstLine = true;
        while (first < pieces.size()) {
            int x0 = firstLine ? firstX : restX;
            if (firstLine && !label.empty()) {
                Box lb;
                lb.format = pieces.front().format;
                lb.x = x0;
                // The 120 twips keep a gap between label and text.
                const int w = Extent(*lb.format, label) + Px(120);
                lb.width = w;
                labels.push_back({lb, label});
                // Text starts at numberingTab unless the label needs more: a label of 28 pixels
                // against a tab of 24 moves it by 28.
                x0 += std::max(w, Px(p.numberingTab));
            }
            int x = x0;
            std::size_t last = first;
            int ascent = 0, descent = 0;
            while (last < pieces.size()) {
                Box& b = pieces[last];
                // Known only now that x is, and measured from the indent of the following lines,
                // so stops line up throughout the paragraph.
                if (b.kind == Kind::Tab) b.width = NextTab(p, restX, x) - x;
                // A line takes at least one piece, so one wider than the line cannot stall the
                // loop. The paragraph mark never wraps, as that would add an empty line.
                if (m_c.multiline && last > first && x + b.width > lineRight && b.kind != Kind::ParagraphMark) break;
                b.x = x;
                x += b.width;
                // A raised piece needs more room above and a lowered one more below: ascent 12
                // with shift -8 asks for 20 above the baseline.
                ascent = std::max(ascent, b.ascent - b.shift);
                descent = std::max(descent, b.descent + b.shift);
                ++last;
                if (b.kind == Kind::Break) break;
            }
            // trailing spaces do not count for the alignment
            int used = x - x0;
            // The piece before the mark is at last - 2. Its full width is taken off and the width
            // up to its last non-space put back, so a piece of spaces alone counts for nothing.
            if (last > first && pieces[last - 1].kind == Kind::ParagraphMark && last - 1 > first) {
                const Box& t = pieces[last - 2];
                if (t.kind == Kind::Text) {
                    const std::size_t end = t.text.find_last_not_of(' ');
                    used -= t.width - (end == std::string::npos ? 0 : Extent(*t.format, std::string_view(t.text).substr(0, end + 1)));
                }
            }
            int offset = 0;
            if (p.alignment == kAlignCenter) offset = (lineRight - x0 - used) / 2;
            if (p.alignment == kAlignRight) offset = lineRight - x0 - used;
            // A line too long for its space starts at the left rather than running out on that
            // side.
            if (offset < 0 || lineRight > (1 << 27)) offset = 0;
            int height = ascent + descent;
            if (p.lineRule == kSpacingOneAndHalf) height = height * 3 / 2;
            if (p.lineRule == kSpacingDouble) height *= 2;
            if (p.lineRule == kSpacingAtLeast) height = std::max(height, Px(p.lineSpacing));
            if (p.lineRule == kSpacingExactly) height = Px(p.lineSpacing);
            // lineSpacing is in twentieths of a line here: 30 gives one and a half times the
            // height.
            if (p.lineRule == kSpacingMultiple) height = height * p.lineSpacing / 20;
            for (std::size_t i = first; i < last; ++i) {
                Box b = pieces[i];
                b.x += offset;
                b.top = y;
                b.height = height;
                // Measured from the top of the line whatever the line rule, so added spacing falls
                // below the text.
                b.baseline = y + ascent;
                boxes.push_back(b);
            }
            // The label was stored before its line was measured; only now is the baseline it
            // shares with the text known.
            if (firstLine && !labels.empty() && !label.empty()) labels.back().first.baseline = y + ascent;
            y += height;
            first = last;
            firstLine = false;
        }
        return y;
    }

    int Row(const Paragraph& p, long pos, int left, int y) {
        // the cells' runs, split at the cell marks; they live as long as the layout's boxes
        std::vector<std::vector<Run>>& cells = m_cells.emplace_back(1);
        for (const Run& r : p.runs) {
            if (!r.object.empty()) {
                cells.back().push_back(r);
                continue;
            }
            std::size_t from = 0;
            // Runs one step past the end so that the text after the last mark is stored too. Text
            // ending in a cell mark leaves one more, empty cell, which stands for the end of the
            // row.
            for (std::size_t i = 0; i <= r.text.size(); ++i) {
                if (i == r.text.size() || r.text[i] == kCellMark) {
                    if (i > from) cells.back().push_back({r.text.substr(from, i - from), r.format, {}});
                    if (i < r.text.size()) cells.emplace_back();
                    from = i + 1;
                }
            }
        }
        const int x0 = left + Px(p.leftIndent);
        int bottom = y;
        int cellLeft = x0;
        long at = pos;
        Paragraph inner = p;
        // The row's left indent is already in x0; left in place, it would be added again inside
        // each cell. Alignment, tabs and line spacing still apply.
        inner.leftIndent = inner.firstIndent = inner.rightIndent = 0;
        inner.numbering = 0;
        std::vector<CRect> rects;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const bool last = i + 1 == cells.size();
            // Cell edges are offsets from the row's start, not widths. A cell without a given edge
            // is made an inch wide.
            const int cellRight = i < p.row->cellRight.size() ? x0 + Px(p.row->cellRight[i]) : cellLeft + Px(1440);
            const int inset = Px(28);
            // This last empty piece gets a mark for caret and selection, but no frame.
            if (last && cells[i].empty() && i >= p.row->cellRight.size()) {
                // the row's end: its mark stands behind the last cell
                Box mark;
                mark.kind = Kind::ParagraphMark;
                mark.pos = at;
                mark.chars = 1;
                static const CharFormat plain;
                mark.format = &plain;
                Measure(mark);
                mark.width = 0;
                mark.x = cellLeft + 2;
                mark.top = y;
                mark.height = mark.ascent + mark.descent;
                mark.baseline = y + mark.ascent;
                boxes.push_back(mark);
                break;
            }
            const int below = Flow(inner, cells[i], at, cellLeft + inset, cellRight - inset, y + 1, {}, false);
            bottom = std::max(bottom, below + 1);
            // The bottom stays open until all cells are laid out, since the tallest one sets it
            // for the row.
            rects.emplace_back(cellLeft, y, cellRight, 0);
            for (const Run& r : cells[i]) at += CharCount(r.text);
            ++at;  // the cell mark
            cellLeft = cellRight;
        }
        for (CRect r : rects) {
            r.bottom = bottom;
            frames.push_back({r});
        }
        return bottom;
    }

    CDC& m_dc;
    const LayoutContext& m_c;
    std::map<long, std::string> m_objects;
    // A list never moves its elements when it grows, so format pointers into earlier rows stay
    // valid as more rows are added.
    std::list<std::vector<std::vector<Run>>> m_cells;

public:
    const std::string& Object(long pos) const { return m_objects.at(pos); }
};

// Expects the baseline alignment set by Paint, as y is the baseline plus the script shift.
void DrawText(CDC& dc, Layout& layout, const Box& b, std::string_view text, COLORREF colour, int x) {
    CFont font;
    layout.MakeFont(*b.format, font);
    CFont* old = dc.SelectObject(&font);
    dc.SetTextColor(colour);
    std::string t(text);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    if (!t.empty()) dc.TextOut(x, b.baseline + b.shift, t);
    dc.SelectObject(old);
}

}  // namespace

void Paint(CDC& dc, const LayoutContext& c, const CRect& client) {
    Layout layout(dc, c);
    layout.Build();
    // Text is drawn without a background of its own, so the selection and highlight fills beneath
    // it stay visible.
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(TA_LEFT | TA_BASELINE);
    const Document& doc = *c.document;
    for (const Frame& f : layout.frames) {
        CPen pen(PS_SOLID, 1, kGrid);
        CPen* old = dc.SelectObject(&pen);
        dc.MoveTo(f.rect.left, f.rect.top);
        dc.LineTo(f.rect.right, f.rect.top);
        dc.LineTo(f.rect.right, f.rect.bottom);
        dc.LineTo(f.rect.left, f.rect.bottom);
        dc.LineTo(f.rect.left, f.rect.top);
        dc.SelectObject(old);
    }
    for (const auto& [box, text] : layout.labels)
        DrawText(dc, layout, box, text, doc.Colour(box.format->colour, ::GetSysColor(COLOR_WINDOWTEXT)), box.x);
    for (const Box& b : layout.boxes) {
        if (b.top >= client.bottom) break;
        // Exact line spacing can make a line lower than its text, so the larger of the two decides
        // whether anything still shows.
        if (b.top + std::max(b.height, b.ascent + b.descent) < client.top) continue;
        const bool selected = b.pos >= c.selStart && b.pos < c.selEnd;
        if (selected) {
            // Marks have no width, so a selected one is shown as a strip of 100 twips, about 7
            // pixels at zoom 1. This makes a selected empty paragraph visible.
            const int w = b.kind == Kind::ParagraphMark || b.kind == Kind::CellMark ? layout.Px(100) : b.width;
            const CRect box(b.x, b.top, b.x + std::max(1, w), b.top + b.height);
            dc.FillSolidRect(&box, kSelection);
        } else if (b.format->highlight > 0 || b.format->background > 0) {
            // Highlight wins over background; zero in both means no fill.
            const int index = b.format->highlight > 0 ? b.format->highlight : b.format->background;
            const CRect box(b.x, b.top, b.x + b.width, b.top + b.height);
            if (b.kind == Kind::Text) dc.FillSolidRect(&box, doc.Colour(index, 0xFFFFFF));
        }
        if (b.kind == Kind::Text && !b.format->hidden) {
            const COLORREF colour = selected ? kSelectionText : doc.Colour(b.format->colour, ::GetSysColor(COLOR_WINDOWTEXT));
            DrawText(dc, layout, b, b.text, colour, b.x);
        }
        if (b.kind == Kind::Object) {
            const CRect box(b.x, b.baseline - b.ascent, b.x + b.width, b.baseline);
            // A picture is drawn at its place; an object the control cannot show is a framed box.
            if (const draw::Recording* picture = PictureOfGroup(layout.Object(b.pos))) {
                dc.PlayPicture(*picture, &box);
                continue;
            }
            dc.FillSolidRect(&box, kObjectFill);
            CPen pen(PS_SOLID, 1, kObjectFrame);
            CPen* old = dc.SelectObject(&pen);
            dc.MoveTo(box.left, box.top);
            // One pixel is taken off because the right and bottom edges of a rectangle lie outside
            // its fill.
            dc.LineTo(box.right - 1, box.top);
            dc.LineTo(box.right - 1, box.bottom - 1);
            dc.LineTo(box.left, box.bottom - 1);
            dc.LineTo(box.left, box.top);
            dc.LineTo(box.right - 1, box.bottom - 1);
            dc.SelectObject(old);
        }
    }
    if (c.caret >= 0) {
        for (const Box& b : layout.boxes) {
            // Takes the box that starts at the caret rather than the one ending there, so at a
            // wrap the caret shows at the start of the lower line. After the last character it
            // finds the mark.
            if (c.caret < b.pos || c.caret >= b.pos + std::max(1L, b.chars)) continue;
            int x = b.x;
            if (b.kind == Kind::Text && c.caret > b.pos)
                x += layout.Extent(*b.format, std::string_view(b.text).substr(0, ByteOffset(b.text, c.caret - b.pos)));
            dc.FillSolidRect(x, b.top, 1, b.height, 0);
            break;
        }
    }
}

int ContentHeight(CDC& dc, const LayoutContext& c) {
    LayoutContext top = c;
    // Without scrolling, box tops count from the top of the area, and the height does not change
    // as the user scrolls.
    top.scrollY = 0;
    Layout layout(dc, top);
    layout.Build();
    int bottom = c.area.top;
    for (const Box& b : layout.boxes) bottom = std::max(bottom, b.top + std::max(b.height, b.ascent + b.descent));
    for (const Frame& f : layout.frames) bottom = std::max(bottom, static_cast<int>(f.rect.bottom));
    return bottom - c.area.top;
}

int ContentWidth(CDC& dc, const LayoutContext& c) {
    LayoutContext unscrolled = c;
    unscrolled.scrollX = 0;
    unscrolled.scrollY = 0;
    Layout layout(dc, unscrolled);
    layout.Build();
    int right = c.area.left;
    for (const Box& b : layout.boxes) right = std::max(right, b.x + b.width);
    // The frame's right line is drawn on the pixel at rect.right, hence the extra one.
    for (const Frame& f : layout.frames) right = std::max(right, static_cast<int>(f.rect.right) + 1);
    for (const auto& [box, text] : layout.labels) right = std::max(right, box.x + box.width);
    return right - c.area.left;
}

long PositionAt(CDC& dc, const LayoutContext& c, POINT point) {
    Layout layout(dc, c);
    layout.Build();
    const Box* best = nullptr;
    long bestDistance = 1L << 40;
    for (const Box& b : layout.boxes) {
        // Both distances are zero inside a box. The heavy weight on dy makes the line count first:
        // a box 500 pixels aside on the same line beats one a single pixel above or below.
        const long dy = point.y < b.top ? b.top - point.y : point.y >= b.top + b.height ? point.y - (b.top + b.height) + 1 : 0;
        const long dx = point.x < b.x ? b.x - point.x : point.x >= b.x + b.width ? point.x - (b.x + b.width) + 1 : 0;
        const long d = dy * 100000 + dx;
        if (d < bestDistance) {
            bestDistance = d;
            best = &b;
        }
    }
    if (!best) return 0;
    // Only an object has a position behind it to offer, for points past its middle. Tabs, breaks
    // and marks give their own, which keeps a click beyond the line's end before the mark.
    if (best->kind != Kind::Text) return best->pos + (point.x > best->x + best->width / 2 && best->kind == Kind::Object ? 1 : 0);
    long at = best->pos;
    for (long i = 1; i <= best->chars; ++i) {
        const int w = layout.Extent(*best->format, std::string_view(best->text).substr(0, ByteOffset(best->text, i)));
        const int prev = layout.Extent(*best->format, std::string_view(best->text).substr(0, ByteOffset(best->text, i - 1)));
        // Compares with the middle of each character. With two characters 10 pixels wide, an
        // offset of 14 passes the middle at 5 but not the one at 15, so the result lies between
        // them.
        if (point.x < best->x + (prev + w) / 2) break;
        at = best->pos + i;
    }
    return at;
}

}  // namespace richedit
