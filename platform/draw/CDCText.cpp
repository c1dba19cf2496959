/*
 * Draws and measures text in the units of the device context. The drawing calls turn a position
 * into device space, fill a draw::Text from the current state and emit it; DrawText first lays its
 * input out into lines and hands each piece between tabs to DrawTextLine. The layout measures
 * through GetTextExtent and GetTextMetrics, which divide device sizes by the scale, so widths
 * compare directly with the caller's rectangle. Where a rectangle clips the text, the clip in
 * force is read first, a narrower one is emitted, and the first is emitted again after the text.
 */
#include <algorithm>
#include <cmath>

#include "draw/CDC.h"
#include "draw/DeviceState.h"
#include "draw/Fonts.h"

namespace {

// Tab stops of DrawText with DT_EXPANDTABS: every eight average characters.
constexpr int kCharactersPerTab = 8;
constexpr const char* kEllipsis = "...";

// Starts with one empty line, so the result is never empty: "a\r\nb\n" gives "a", "b" and "". A
// '\r' is dropped wherever it stands.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else if (c != '\r')
            lines.back() += c;
    }
    return lines;
}

}  // namespace

// Takes the point as the top left corner whatever alignment the context has, because DrawText has
// already worked out the aligned position.
void CDC::DrawTextLine(double x, double y, const std::string& text) {
    if (text.empty()) return;
    draw::Text t;
    t.at = ToDevice(x, y);
    t.text = text;
    t.font = DeviceFont();
    // The escapement counts tenths of a degree: 900 gives 90.0.
    t.angle = S().font.lfEscapement / 10.0;
    t.align = TA_LEFT | TA_TOP;
    t.colour = S().textColour & 0xFFFFFF;
    t.opaque = S().bkMode == OPAQUE;
    t.background = S().bkColour & 0xFFFFFF;
    Emit(t);
}

BOOL CDC::TextOut(int x, int y, std::string_view text) {
    draw::Text t;
    t.at = ToDevice(x, y);
    t.text = std::string(text);
    t.font = DeviceFont();
    t.angle = S().font.lfEscapement / 10.0;
    t.align = S().align & (TA_CENTER | TA_BASELINE);
    t.colour = S().textColour & 0xFFFFFF;
    t.opaque = S().bkMode == OPAQUE;
    t.background = S().bkColour & 0xFFFFFF;
    Emit(t);
    return TRUE;
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, const RECT* rect, std::string_view text, const int*) {
    const std::optional<draw::Region> clip = EffectiveClip();
    if (rect && (options & ETO_OPAQUE))
        FillDeviceBox(DeviceBox(rect->left, rect->top, rect->right, rect->bottom), S().bkColour);
    // Tested only after the fill, so an empty string with ETO_OPAQUE still paints the rectangle.
    if (text.empty()) return TRUE;
    const bool clipped = rect && (options & ETO_CLIPPED);
    if (clipped) {
        const draw::Region box(DeviceBox(rect->left, rect->top, rect->right, rect->bottom));
        // Without a clip in force the box alone becomes the clip; otherwise text must stay inside
        // both.
        EmitClip(clip ? clip->Combine(box, RGN_AND) : box);
    }
    draw::Text t;
    t.at = ToDevice(x, y);
    t.text = std::string(text);
    t.font = DeviceFont();
    t.angle = S().font.lfEscapement / 10.0;
    t.align = S().align & (TA_CENTER | TA_BASELINE);
    t.colour = S().textColour & 0xFFFFFF;
    // With ETO_OPAQUE the rectangle already carries the background.
    t.opaque = S().bkMode == OPAQUE && !(rect && (options & ETO_OPAQUE));
    t.background = S().bkColour & 0xFFFFFF;
    Emit(t);
    if (clipped) EmitClip(clip);
    return TRUE;
}

// Works in stages: prefixes, line breaking, ellipsis, measuring, drawing. The result is the height
// of the text in logical units, and 0 without a rectangle.
int CDC::DrawText(std::string_view input, RECT* rect, UINT format) {
    if (!rect) return 0;
    // "&x" shows x (its underline is left out), "&&" shows "&".
    std::string text;
    for (std::size_t i = 0; i < input.size(); ++i) {
        if (!(format & DT_NOPREFIX) && input[i] == '&') {
            // A single '&' is dropped even at the very end: "a&&b&c" becomes "a&bc".
            if (i + 1 < input.size() && input[i + 1] == '&') text += '&', ++i;
            continue;
        }
        text += input[i];
    }
    TEXTMETRIC tm;
    GetTextMetrics(&tm);
    const LONG lineHeight = tm.tmHeight + ((format & DT_EXTERNALLEADING) ? tm.tmExternalLeading : 0);
    // At least 1, since tab positions are divided by it.
    const LONG tab = std::max<LONG>(1, kCharactersPerTab * tm.tmAveCharWidth);
    const bool expandTabs = (format & DT_EXPANDTABS) != 0;
    // Width of a line; tabs jump to the next stop, or count for nothing without DT_EXPANDTABS.
    auto width = [&](const std::string& line) {
        LONG x = 0;
        std::string piece;
        for (char c : line) {
            if (c != '\t') {
                piece += c;
                continue;
            }
            x += GetTextExtent(piece).cx;
            piece.clear();
            // With stops every 56 units, x = 60 gives (60 / 56 + 1) * 56 = 112. A text that ends
            // exactly on a stop moves on to the next one.
            if (expandTabs) x = (x / tab + 1) * tab;
        }
        return x + GetTextExtent(piece).cx;
    };
    const LONG boxWidth = rect->right - rect->left;

    std::vector<std::string> lines;
    // Line breaks are removed without a space in their place, so "a\nb" becomes "ab", and
    // DT_WORDBREAK has no effect here.
    if (format & DT_SINGLELINE) {
        std::string one;
        for (char c : text)
            if (c != '\r' && c != '\n') one += c;
        lines.push_back(one);
    } else {
        for (const std::string& paragraph : SplitLines(text)) {
            if (!(format & DT_WORDBREAK) || width(paragraph) <= boxWidth) {
                lines.push_back(paragraph);
                continue;
            }
            // Greedy breaking between words; a word wider than the box keeps a line of its own.
            std::string line, word;
            // Adds the pending word to the line, or starts a new line with it when both together
            // are too wide. Empty words are ignored, so a run of spaces shrinks to one in a
            // paragraph that is broken up.
            auto flushWord = [&] {
                if (word.empty()) return;
                const std::string joined = line.empty() ? word : line + " " + word;
                if (!line.empty() && width(joined) > boxWidth) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = joined;
                }
                word.clear();
            };
            for (char c : paragraph) {
                if (c == ' ')
                    flushWord();
                else
                    word += c;
            }
            // The last word has no space after it to trigger the flush.
            flushWord();
            lines.push_back(line);
        }
    }
    // All three flags cut at the end of the line. Whole code points are removed, so no UTF-8
    // sequence is split; if not even one fits, only the ellipsis remains.
    if (format & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS | DT_PATH_ELLIPSIS)) {
        for (std::string& line : lines) {
            if (width(line) <= boxWidth) continue;
            std::vector<char32_t> chars = draw::DecodeUtf8(line);
            while (!chars.empty() && width(draw::EncodeUtf8(chars) + kEllipsis) > boxWidth) chars.pop_back();
            line = draw::EncodeUtf8(chars) + kEllipsis;
        }
    }

    LONG widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, width(line));
    const LONG total = lineHeight * static_cast<LONG>(lines.size());
    // Measuring only: the left and top edges stay, and nothing is emitted.
    if (format & DT_CALCRECT) {
        rect->right = rect->left + widest;
        rect->bottom = rect->top + total;
        return total;
    }

    LONG y = rect->top;
    // Vertical placement applies to a single line only: a line of 20 in a box of 50 starts 15
    // below the top with DT_VCENTER and 30 below it with DT_BOTTOM.
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER)
            y = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
        else if (format & DT_BOTTOM)
            y = rect->bottom - lineHeight;
    }
    const std::optional<draw::Region> clip = EffectiveClip();
    const bool clipped = !(format & DT_NOCLIP);
    if (clipped) {
        const draw::Region box(DeviceBox(rect->left, rect->top, rect->right, rect->bottom));
        EmitClip(clip ? clip->Combine(box, RGN_AND) : box);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const LONG w = width(line);
        LONG x = rect->left;
        if (format & DT_RIGHT)
            x = rect->right - w;
        else if (format & DT_CENTER)
            x = rect->left + (boxWidth - w) / 2;
        const LONG top = y + lineHeight * static_cast<LONG>(i);
        // Each piece between tabs at its stop.
        LONG px = x;
        std::string piece;
        for (char c : line) {
            if (c != '\t') {
                piece += c;
                continue;
            }
            DrawTextLine(px, top, piece);
            px += GetTextExtent(piece).cx;
            piece.clear();
            // Stops count from the line's own start, as width() counts from 0, so a centred or
            // right-aligned line takes up the width measured for it.
            if (expandTabs) px = x + ((px - x) / tab + 1) * tab;
        }
        DrawTextLine(px, top, piece);
    }
    if (clipped) EmitClip(clip);
    // Includes the gap above the text: 15 + 20 = 35 for the centred line in a box of 50.
    if (format & DT_SINGLELINE && (format & (DT_VCENTER | DT_BOTTOM))) return y - rect->top + total;
    return total;
}

// The absolute scale keeps sizes positive when an axis is flipped. The height depends on the font
// alone, so an empty text has one too.
CSize CDC::GetTextExtent(std::string_view text) const {
    const draw::Font font = DeviceFont();
    const double w = draw::TextWidth(font, text) / std::fabs(ScaleX());
    const double h = draw::MetricsOf(font).CellHeight() * font.size / std::fabs(ScaleY());
    return CSize(static_cast<LONG>(std::lround(w)), static_cast<LONG>(std::lround(h)));
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* tm) const {
    if (!tm) return FALSE;
    const draw::Font font = DeviceFont();
    const draw::FontMetrics& m = draw::MetricsOf(font);
    const double sy = std::fabs(ScaleY()), sx = std::fabs(ScaleX());
    tm->tmAscent = static_cast<LONG>(std::lround(m.ascent * font.size / sy));
    tm->tmDescent = static_cast<LONG>(std::lround(m.descent * font.size / sy));
    // Sum of the rounded parts, so that ascent and descent add up exactly: 10.4 and 2.4 give 10 +
    // 2 = 12, not 13.
    tm->tmHeight = tm->tmAscent + tm->tmDescent;
    // What the cell height has beyond the font size, and 0 when the cell is the smaller one.
    tm->tmInternalLeading = std::max<LONG>(0, tm->tmHeight - static_cast<LONG>(std::lround(font.size / sy)));
    tm->tmExternalLeading = 0;
    tm->tmAveCharWidth = static_cast<LONG>(std::lround(m.averageCharWidth * font.size / sx));
    tm->tmMaxCharWidth = static_cast<LONG>(std::lround(m.maxCharWidth * font.size / sx));
    tm->tmWeight = font.weight;
    return TRUE;
}
