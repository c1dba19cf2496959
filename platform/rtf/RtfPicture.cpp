#include "rtf/RtfPicture.h"

#include <spng.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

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

// zlib's level for the pictures' rows: its default. The stairs' 3D sketch
// packs 5 % larger than at the best level in a fifth of its time.
constexpr int kCompressionLevel = 6;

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

// Packs rows of one index byte a pixel into `bits` bits a pixel, the
// leftmost pixel in the high bits, in place; the size of the packed rows.
std::size_t PackIndices(unsigned char* raw, std::size_t width, std::size_t height, int bits) {
    const std::size_t packedRow = (width * static_cast<std::size_t>(bits) + 7) / 8;
    const int perByte = 8 / bits;
    for (std::size_t y = 0; y < height; ++y) {
        const unsigned char* from = raw + y * width;
        unsigned char* to = raw + y * packedRow;
        for (std::size_t x = 0; x < width; x += static_cast<std::size_t>(perByte)) {
            unsigned value = 0;
            for (int i = 0; i < perByte; ++i) {
                value <<= bits;
                if (x + static_cast<std::size_t>(i) < width) value |= from[x + static_cast<std::size_t>(i)];
            }
            *to++ = static_cast<unsigned char>(value);
        }
    }
    return packedRow * height;
}

// libspng's encoder, freed with its scope.
struct Encoder {
    spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
    ~Encoder() { spng_ctx_free(ctx); }
};

// A PNG of the pixels of rows: row(y, out) writes row y's 3 x width bytes,
// 8-bit RGB (top first), false when it cannot be read. A picture of at most
// 256 colours (line drawings, bitmaps with a colour table) is written with
// a palette, its indices at 1, 2, 4 or 8 bits a pixel, as few as its colours
// need: a third or less of the RGB rows to pack; the pixels it shows are the
// same. A picture of more colours (antialiased sketches) stays 8-bit RGB.
// libspng writes the file, the rows unfiltered: on sketches, with their flat
// areas and antialiased edges, the rows repeat the patterns of the rows above
// them a few pixels aside, which deflate finds and the filters' differences
// hide (the stairs' 3D sketch: a third more bytes with libspng's choice of
// filter per row).
template <class RowReader>
bool RowsToPng(std::int64_t width, std::int64_t height, const RowReader& row, Bytes& png) {
    const std::size_t w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
    const std::size_t rowBytes = 3 * w;
    Bytes rgbRows(rowBytes * h);
    std::unique_ptr<unsigned char[]> indexRows(new unsigned char[w * h]);
    const auto palette = std::make_unique<Palette>();
    for (std::size_t y = 0; y < h; ++y) {
        unsigned char* rgb = rgbRows.data() + y * rowBytes;
        if (!row(static_cast<std::int64_t>(y), rgb)) return false;
        if (!indexRows) continue;
        unsigned char* line = indexRows.get() + y * w;
        if (y > 0 && std::memcmp(rgb, rgb - rowBytes, rowBytes) == 0) {
            std::memcpy(line, line - w, w);
            continue;
        }
        for (std::size_t x = 0; x < w; ++x, rgb += 3) {
            const int index = palette->IndexOf((std::uint32_t{rgb[0]} << 16) | (std::uint32_t{rgb[1]} << 8) | rgb[2]);
            if (index < 0) {  // more than 256 colours: RGB
                indexRows.reset();
                break;
            }
            line[x] = static_cast<unsigned char>(index);
        }
    }

    Encoder encoder;
    if (!encoder.ctx) return false;
    spng_ihdr ihdr{};
    ihdr.width = static_cast<std::uint32_t>(width);
    ihdr.height = static_cast<std::uint32_t>(height);
    const unsigned char* image = rgbRows.data();
    std::size_t imageSize = rgbRows.size();
    spng_plte plte{};
    if (indexRows) {
        const std::size_t colours = palette->Colours().size();
        const int depth = colours <= 2 ? 1 : colours <= 4 ? 2 : colours <= 16 ? 4 : 8;
        ihdr.bit_depth = static_cast<std::uint8_t>(depth);
        ihdr.color_type = SPNG_COLOR_TYPE_INDEXED;
        imageSize = depth == 8 ? w * h : PackIndices(indexRows.get(), w, h, depth);
        image = indexRows.get();
        plte.n_entries = static_cast<std::uint32_t>(colours);
        for (std::size_t i = 0; i < colours; ++i) {
            const std::uint32_t c = palette->Colours()[i];
            plte.entries[i].red = static_cast<std::uint8_t>(c >> 16);
            plte.entries[i].green = static_cast<std::uint8_t>(c >> 8);
            plte.entries[i].blue = static_cast<std::uint8_t>(c);
        }
    } else {
        ihdr.bit_depth = 8;
        ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
    }
    if (spng_set_ihdr(encoder.ctx, &ihdr) != 0) return false;
    if (indexRows && spng_set_plte(encoder.ctx, &plte) != 0) return false;
    spng_set_option(encoder.ctx, SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_option(encoder.ctx, SPNG_FILTER_CHOICE, SPNG_DISABLE_FILTERING);
    spng_set_option(encoder.ctx, SPNG_IMG_COMPRESSION_LEVEL, kCompressionLevel);
    if (spng_encode_image(encoder.ctx, image, imageSize, SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE) != 0) return false;
    std::size_t size = 0;
    int error = 0;
    unsigned char* bytes = static_cast<unsigned char*>(spng_get_png_buffer(encoder.ctx, &size, &error));
    if (!bytes || error != 0) {
        std::free(bytes);
        return false;
    }
    png.assign(bytes, bytes + size);
    std::free(bytes);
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
        AppendHexLines(out, p.packed.data(), p.packed.size());
    else
        AppendHexLines(out, data, size);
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
