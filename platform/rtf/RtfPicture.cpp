#include "rtf/RtfPicture.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

#include "rtf/Deflate.h"
#include "rtf/RtfText.h"

namespace rtf {
namespace {

using Bytes = std::vector<unsigned char>;

std::uint32_t U16le(const Bytes& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
std::uint32_t U32le(const Bytes& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::int32_t I32le(const Bytes& b, std::size_t at) { return static_cast<std::int32_t>(U32le(b, at)); }
std::uint32_t U16be(const Bytes& b, std::size_t at) { return (b[at] << 8) | b[at + 1]; }
std::uint32_t U32be(const Bytes& b, std::size_t at) {
    return (static_cast<std::uint32_t>(b[at]) << 24) | (static_cast<std::uint32_t>(b[at + 1]) << 16) |
           (static_cast<std::uint32_t>(b[at + 2]) << 8) | static_cast<std::uint32_t>(b[at + 3]);
}

constexpr double kCmPerPixel = 2.54 / 96.0;  // pictures without a resolution count 96 pixels per inch

// What the group needs: the blip kind, \picw and \pich in the kind's units,
// the picture's own size, and the bytes to embed.
struct Picture {
    const char* kind = nullptr;
    long picw = 0, pich = 0;
    double width_cm = 0, height_cm = 0;
    std::size_t from = 0;  // embedded bytes: data[from, end) or, when set, packed
    Bytes packed;
};

// Enhanced metafile: header record with the signature " EMF"; its frame is in
// 0.01 mm.
bool ReadEmf(const Bytes& b, Picture& p) {
    if (b.size() < 88 || U32le(b, 0) != 1 || U32le(b, 40) != 0x464D4520) return false;
    long w = static_cast<long>(I32le(b, 32)) - I32le(b, 24);
    long h = static_cast<long>(I32le(b, 36)) - I32le(b, 28);
    if (w > 0 && h > 0) {
        p.width_cm = w / 1000.0;
        p.height_cm = h / 1000.0;
    } else {
        const long bw = static_cast<long>(I32le(b, 16)) - I32le(b, 8) + 1;
        const long bh = static_cast<long>(I32le(b, 20)) - I32le(b, 12) + 1;
        p.width_cm = bw > 0 ? bw * kCmPerPixel : 10.0;
        p.height_cm = bh > 0 ? bh * kCmPerPixel : 10.0;
        w = std::lround(p.width_cm * 1000.0);
        h = std::lround(p.height_cm * 1000.0);
    }
    p.kind = "emfblip";
    p.picw = w;
    p.pich = h;
    return true;
}

bool ReadPng(const Bytes& b, Picture& p) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (b.size() < 24 || !std::equal(kSignature, kSignature + 8, b.begin())) return false;
    p.kind = "pngblip";
    p.picw = U32be(b, 16);
    p.pich = U32be(b, 20);
    p.width_cm = p.picw * kCmPerPixel;
    p.height_cm = p.pich * kCmPerPixel;
    return p.picw > 0 && p.pich > 0;
}

bool ReadJpeg(const Bytes& b, Picture& p) {
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return false;
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF) return false;
        const unsigned marker = b[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // markers without length
            at += 2;
            continue;
        }
        const std::size_t length = U16be(b, at + 2);
        // Start of frame: every SOFn except the DHT, JPG and DAC markers.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            if (at + 9 > b.size()) return false;
            p.kind = "jpegblip";
            p.pich = U16be(b, at + 5);
            p.picw = U16be(b, at + 7);
            p.width_cm = p.picw * kCmPerPixel;
            p.height_cm = p.pich * kCmPerPixel;
            return p.picw > 0 && p.pich > 0;
        }
        at += 2 + length;
    }
    return false;
}

bool BmpToPng(const Bytes& b, Bytes& png);

// BMP file: as PNG where its pixels can be read (BmpToPng), otherwise the
// bitmap without its file header, packed (header, colour table,
// bits) as \dibitmap expects it even when the file leaves a gap before the bits.
bool ReadBmp(const Bytes& b, Picture& p) {
    if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') return false;
    const std::size_t offBits = U32le(b, 10);
    const std::size_t headerSize = U32le(b, 14);
    if (headerSize < 12 || 14 + headerSize > b.size()) return false;
    long width = 0, height = 0;
    unsigned bitCount = 0, compression = 0, coloursUsed = 0;
    double xPerMetre = 0, yPerMetre = 0;
    if (headerSize == 12) {
        width = U16le(b, 18);
        height = U16le(b, 20);
        bitCount = U16le(b, 24);
    } else {
        if (headerSize < 40) return false;
        width = I32le(b, 18);
        height = std::labs(I32le(b, 22));  // negative: rows stored top-down
        bitCount = U16le(b, 28);
        compression = U32le(b, 30);
        xPerMetre = I32le(b, 38);
        yPerMetre = I32le(b, 42);
        coloursUsed = U32le(b, 46);
    }
    if (width <= 0 || height <= 0) return false;
    Bytes png;
    if (headerSize >= 40 && BmpToPng(b, png)) {
        p.kind = "pngblip";
        p.picw = width;
        p.pich = height;
        p.packed = std::move(png);
        p.width_cm = xPerMetre > 0 ? width * 100.0 / xPerMetre : width * kCmPerPixel;
        p.height_cm = yPerMetre > 0 ? height * 100.0 / yPerMetre : height * kCmPerPixel;
        return true;
    }
    std::size_t colours = coloursUsed ? coloursUsed : (bitCount <= 8 ? (1u << bitCount) : 0);
    std::size_t tableBytes = colours * (headerSize == 12 ? 3 : 4);
    if (headerSize == 40 && compression == 3) tableBytes += 12;  // BI_BITFIELDS masks
    if (headerSize == 40 && compression == 6) tableBytes += 16;  // BI_ALPHABITFIELDS masks
    const std::size_t tableEnd = 14 + headerSize + tableBytes;
    if (tableEnd > b.size()) return false;
    const std::size_t bits = offBits >= tableEnd && offBits < b.size() ? offBits : tableEnd;
    if (bits != tableEnd) {
        p.packed.assign(b.begin() + 14, b.begin() + static_cast<long>(tableEnd));
        p.packed.insert(p.packed.end(), b.begin() + static_cast<long>(bits), b.end());
    }
    p.from = 14;
    p.kind = "dibitmap0";
    p.picw = width;
    p.pich = height;
    p.width_cm = xPerMetre > 0 ? width * 100.0 / xPerMetre : width * kCmPerPixel;
    p.height_cm = yPerMetre > 0 ? height * 100.0 / yPerMetre : height * kCmPerPixel;
    return true;
}

// Appends a PNG chunk: length, type, data and the CRC of type and data.
void PngChunk(Bytes& png, const char* type, const unsigned char* data, std::size_t size) {
    auto u32 = [&png](std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<unsigned char>(v >> shift));
    };
    u32(static_cast<std::uint32_t>(size));
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data, data + size);
    u32(static_cast<std::uint32_t>(crc32(0L, png.data() + start, static_cast<uInt>(png.size() - start))));
}

// The colours of a picture while they are at most 256: each colour's index
// in the palette (in the order they first appear), found in a small open
// hash table; the pixel before is remembered, as most pixels repeat it.
class Palette {
public:
    Palette() {
        std::fill(m_keys, m_keys + kSlots, kEmpty);
        m_colours.reserve(256);
    }

    // The index of a colour (0x00RRGGBB), -1 once the picture has more than 256.
    int IndexOf(std::uint32_t rgb) {
        if (rgb == m_last) return m_lastIndex;
        std::uint32_t slot = (rgb * 0x9E3779B1u) >> (32 - kBits);
        while (m_keys[slot] != kEmpty && m_keys[slot] != rgb) slot = (slot + 1) & (kSlots - 1);
        if (m_keys[slot] == kEmpty) {
            if (m_colours.size() == 256) return -1;
            m_keys[slot] = rgb;
            m_indices[slot] = static_cast<unsigned char>(m_colours.size());
            m_colours.push_back(rgb);
        }
        m_last = rgb;
        m_lastIndex = m_indices[slot];
        return m_lastIndex;
    }
    const std::vector<std::uint32_t>& Colours() const { return m_colours; }

private:
    static constexpr int kBits = 10;  // 1024 slots: at most a quarter taken
    static constexpr std::uint32_t kSlots = 1u << kBits;
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;  // no colour of 24 bits
    std::uint32_t m_keys[kSlots];
    unsigned char m_indices[kSlots];
    std::vector<std::uint32_t> m_colours;
    std::uint32_t m_last = kEmpty;
    int m_lastIndex = 0;
};

// Packs rows of one index byte a pixel (each after its filter byte) into
// `bits` bits a pixel, the leftmost pixel in the high bits, in place; the
// size of the packed rows.
std::size_t PackIndices(unsigned char* raw, std::size_t width, std::size_t height, int bits) {
    const std::size_t packedRow = (width * static_cast<std::size_t>(bits) + 7) / 8;
    const int perByte = 8 / bits;
    for (std::size_t y = 0; y < height; ++y) {
        const unsigned char* from = raw + y * (1 + width);
        unsigned char* to = raw + y * (1 + packedRow);
        const unsigned char filter = from[0];
        to[0] = filter;
        ++from;
        ++to;
        for (std::size_t x = 0; x < width; x += static_cast<std::size_t>(perByte)) {
            unsigned value = 0;
            for (int i = 0; i < perByte; ++i) {
                value <<= bits;
                if (x + static_cast<std::size_t>(i) < width) value |= from[x + static_cast<std::size_t>(i)];
            }
            *to++ = static_cast<unsigned char>(value);
        }
    }
    return (1 + packedRow) * height;
}

// A PNG of the pixels of rows: row(y, out) writes row y's 3 x width bytes,
// 8-bit RGB (top first), false when it cannot be read. A picture of at most
// 256 colours (line drawings, bitmaps with a colour table) is written with
// a palette, its indices at 1, 2, 4 or 8 bits a pixel, as few as its colours
// need: a third or less of the RGB rows to pack, so deflate is both faster
// and tighter; the pixels it shows are the same. A picture of more colours
// (antialiased sketches) stays 8-bit RGB.
// A row that repeats the row above is filtered Up (all zeros); every other
// row stays unfiltered: on sketches, with their flat areas and antialiased
// edges, the unfiltered rows repeat the patterns of the rows above them a
// few pixels aside, which deflate finds and the Sub, Up and Paeth
// differences hide (a fifth to a third more bytes at any level).
template <class RowReader>
bool RowsToPng(std::int64_t width, std::int64_t height, const RowReader& row, Bytes& png) {
    const std::size_t w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
    const std::size_t rowBytes = 3 * w;
    const std::size_t rgbSize = (1 + rowBytes) * h;
    const std::unique_ptr<unsigned char[]> rgbRows(new unsigned char[rgbSize]);
    std::unique_ptr<unsigned char[]> indexRows(new unsigned char[(1 + w) * h]);
    const auto palette = std::make_unique<Palette>();
    Bytes previous(rowBytes), current(rowBytes);
    unsigned char* at = rgbRows.get();
    for (std::size_t y = 0; y < h; ++y, at += 1 + rowBytes) {
        if (!row(static_cast<std::int64_t>(y), current.data())) return false;
        const bool repeats = y > 0 && current == previous;
        at[0] = repeats ? 2 : 0;  // Up or None
        if (repeats)
            std::memset(at + 1, 0, rowBytes);
        else
            std::memcpy(at + 1, current.data(), rowBytes);
        if (indexRows) {
            unsigned char* line = indexRows.get() + y * (1 + w);
            line[0] = at[0];
            if (repeats) {
                std::memset(line + 1, 0, w);
            } else {
                const unsigned char* rgb = current.data();
                for (std::size_t x = 0; x < w; ++x, rgb += 3) {
                    const int index =
                        palette->IndexOf((std::uint32_t{rgb[0]} << 16) | (std::uint32_t{rgb[1]} << 8) | rgb[2]);
                    if (index < 0) {  // more than 256 colours: RGB
                        indexRows.reset();
                        break;
                    }
                    line[1 + x] = static_cast<unsigned char>(index);
                }
            }
        }
        if (!repeats) previous.swap(current);
    }

    const unsigned char* rows = rgbRows.get();
    std::size_t rawSize = rgbSize;
    int depth = 8;
    const std::size_t colours = palette->Colours().size();
    if (indexRows) {
        depth = colours <= 2 ? 1 : colours <= 4 ? 2 : colours <= 16 ? 4 : 8;
        rawSize = depth == 8 ? (1 + w) * h : PackIndices(indexRows.get(), w, h, depth);
        rows = indexRows.get();
    }

    const std::size_t rowLength = h ? rawSize / h : 0;  // with its filter byte
    const std::vector<unsigned char> packed = ZlibPack(rows, rawSize, rowLength, indexRows ? 1 : 3);

    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    png.clear();
    png.reserve(8 + 25 + (indexRows ? 12 + 3 * colours : 0) + 12 + packed.size() + 12);
    png.assign(kSignature, kSignature + 8);
    unsigned char ihdr[13];
    for (int i = 0; i < 4; ++i) {
        ihdr[i] = static_cast<unsigned char>(static_cast<std::uint32_t>(width) >> (24 - 8 * i));
        ihdr[4 + i] = static_cast<unsigned char>(static_cast<std::uint32_t>(height) >> (24 - 8 * i));
    }
    ihdr[8] = static_cast<unsigned char>(depth);
    ihdr[9] = indexRows ? 3 : 2;  // palette or RGB
    ihdr[10] = ihdr[11] = ihdr[12] = 0;  // deflate, adaptive filters, no interlace
    PngChunk(png, "IHDR", ihdr, sizeof ihdr);
    if (indexRows) {
        unsigned char plte[3 * 256];
        for (std::size_t i = 0; i < colours; ++i) {
            const std::uint32_t c = palette->Colours()[i];
            plte[3 * i] = static_cast<unsigned char>(c >> 16);
            plte[3 * i + 1] = static_cast<unsigned char>(c >> 8);
            plte[3 * i + 2] = static_cast<unsigned char>(c);
        }
        PngChunk(png, "PLTE", plte, 3 * colours);
    }
    PngChunk(png, "IDAT", packed.data(), packed.size());
    PngChunk(png, "IEND", nullptr, 0);
    return true;
}

// The pixels of an uncompressed BMP (1, 4, 8, 24 or 32 bits per pixel, or
// 32 bits with the usual bit fields) as a PNG (RowsToPng): word processors
// show PNG where many ignore device-independent bitmaps. False for other
// BMP kinds, which stay bitmaps.
bool BmpToPng(const Bytes& b, Bytes& png) {
    const std::size_t headerSize = U32le(b, 14);
    if (headerSize < 40 || 14 + 40 > b.size()) return false;
    const std::int32_t width = I32le(b, 18), rawHeight = I32le(b, 22);
    const unsigned bitCount = U16le(b, 28), compression = U32le(b, 30);
    const bool topDown = rawHeight < 0;
    const std::int64_t height = topDown ? -static_cast<std::int64_t>(rawHeight) : rawHeight;
    const bool fields = compression == 3 && bitCount == 32;
    if (width <= 0 || height <= 0 || (compression != 0 && !fields)) return false;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32) return false;
    // Sketches are a few hundred pixels wide; a header promising more than
    // 64 million pixels is no picture of ours.
    if (static_cast<std::int64_t>(width) * height > (std::int64_t{1} << 26)) return false;
    std::uint32_t masks[3] = {0x00FF0000, 0x0000FF00, 0x000000FF};
    std::size_t table = 14 + headerSize;
    if (fields) {
        if (headerSize == 40) {
            if (table + 12 > b.size()) return false;
            for (int i = 0; i < 3; ++i) masks[i] = U32le(b, table + 4 * static_cast<std::size_t>(i));
            table += 12;
        } else {
            for (int i = 0; i < 3; ++i) masks[i] = U32le(b, 54 + 4 * static_cast<std::size_t>(i));
        }
        if (masks[0] != 0x00FF0000 || masks[1] != 0x0000FF00 || masks[2] != 0x000000FF) return false;
    }
    const std::uint32_t coloursUsed = U32le(b, 46);
    const std::size_t colours = bitCount <= 8 ? (coloursUsed ? coloursUsed : (1u << bitCount)) : 0;
    if (colours > 256 || table + 4 * colours > b.size()) return false;
    const std::size_t offBits = U32le(b, 10);
    const std::size_t stride = (static_cast<std::size_t>(width) * bitCount + 31) / 32 * 4;
    if (offBits < table || offBits > b.size() || stride * static_cast<std::size_t>(height) > b.size() - offBits)
        return false;
    return RowsToPng(width, height, [&](std::int64_t y, unsigned char* out) {
        const std::size_t row = offBits + stride * static_cast<std::size_t>(topDown ? y : height - 1 - y);
        for (std::int32_t x = 0; x < width; ++x, out += 3) {
            std::size_t pixel = 0;
            if (bitCount <= 8) {
                const std::size_t bit = static_cast<std::size_t>(x) * bitCount;
                const unsigned value = (b[row + bit / 8] >> (8 - bitCount - bit % 8)) & ((1u << bitCount) - 1);
                if (value >= colours) return false;
                pixel = table + 4 * value;
            } else {
                pixel = row + static_cast<std::size_t>(x) * (bitCount / 8);
            }
            out[0] = b[pixel + 2];
            out[1] = b[pixel + 1];
            out[2] = b[pixel];
        }
        return true;
    }, png);
}

void AppendHex(std::string& out, const unsigned char* data, std::size_t size) {
    static const char* kHex = "0123456789abcdef";
    std::size_t at = out.size();
    out.resize(at + 2 * size + (size + 63) / 64);
    for (std::size_t i = 0; i < size; ++i) {
        if (i % 64 == 0) out[at++] = '\n';
        out[at++] = kHex[data[i] >> 4];
        out[at++] = kHex[data[i] & 15];
    }
}

// The group of a picture read from its bytes (data, size) or, when set, packed.
std::string Group(const Picture& p, const unsigned char* data, std::size_t size, double width_cm, double height_cm) {
    if (!(width_cm > 0) && !(height_cm > 0)) {
        width_cm = p.width_cm;
        height_cm = p.height_cm;
    } else if (!(height_cm > 0)) {
        height_cm = width_cm * p.height_cm / p.width_cm;
    } else if (!(width_cm > 0)) {
        width_cm = height_cm * p.width_cm / p.height_cm;
    }
    // Nothing is larger than a few pages; a wild size must not overflow the twips.
    width_cm = std::min(width_cm, 1000.0);
    height_cm = std::min(height_cm, 1000.0);
    std::string out = std::string("{\\pict\\") + p.kind + "\\picw" + std::to_string(p.picw) + "\\pich" +
                      std::to_string(p.pich) + "\\picwgoal" + std::to_string(CmToTwips(width_cm)) + "\\pichgoal" +
                      std::to_string(CmToTwips(height_cm));
    if (!p.packed.empty())
        AppendHex(out, p.packed.data(), p.packed.size());
    else
        AppendHex(out, data, size);
    out += "}";
    return out;
}

}  // namespace

std::string PictureGroup(const Bytes& bytes, double width_cm, double height_cm) {
    Picture p;
    if (!ReadEmf(bytes, p) && !ReadPng(bytes, p) && !ReadJpeg(bytes, p) && !ReadBmp(bytes, p)) return {};
    return Group(p, bytes.data() + p.from, bytes.size() - p.from, width_cm, height_cm);
}

std::string PixelPictureGroup(int width, int height, const std::vector<std::uint32_t>& pixels,
                              std::uint32_t pixelsPerMetre, double width_cm, double height_cm) {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return {};
    if (static_cast<std::int64_t>(width) * height > (std::int64_t{1} << 26)) return {};
    Picture p;
    if (!RowsToPng(width, height, [&](std::int64_t y, unsigned char* out) {
            const std::uint32_t* row = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
            for (int x = 0; x < width; ++x, out += 3) {
                out[0] = static_cast<unsigned char>(row[x] >> 16);
                out[1] = static_cast<unsigned char>(row[x] >> 8);
                out[2] = static_cast<unsigned char>(row[x]);
            }
            return true;
        }, p.packed))
        return {};
    p.kind = "pngblip";
    p.picw = width;
    p.pich = height;
    p.width_cm = pixelsPerMetre > 0 ? width * 100.0 / pixelsPerMetre : width * kCmPerPixel;
    p.height_cm = pixelsPerMetre > 0 ? height * 100.0 / pixelsPerMetre : height * kCmPerPixel;
    return Group(p, nullptr, 0, width_cm, height_cm);
}

}  // namespace rtf
