// The pixels of PNG pictures and device-independent bitmaps, for documents
// that embed them (a report in the rich-edit control).
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "draw/EmfReader.h"

namespace draw {
namespace {

using Bytes = std::vector<unsigned char>;

std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

std::uint32_t LittleEndian32(const unsigned char* p) {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}

// Pixels much larger than any page would be (100 megapixels) are no picture of ours.
constexpr std::uint64_t kMostPixels = 100'000'000;

void Fill(Recording& out, int width, int height, std::vector<std::uint32_t> pixels) {
    Bitmap b;
    b.dest = {0.0, 0.0, double(width), double(height)};
    b.width = width;
    b.height = height;
    b.pixels = std::move(pixels);
    out.Clear();
    out.SetSize(width, height);
    out.Draw(b);
}

int Paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

}  // namespace

bool ReadPngPixels(const Bytes& bytes, Recording& out) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) return false;
    std::uint32_t width = 0, height = 0;
    int channels = 0, depth = 8;
    bool indexed = false;
    std::vector<std::uint32_t> palette;  // colour type 3: the colours the indices name
    Bytes packed;
    bool header = false;
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const std::uint32_t length = BigEndian32(&bytes[at]);
        if (length > bytes.size() - at - 12) return false;
        const unsigned char* type = &bytes[at + 4];
        const unsigned char* data = &bytes[at + 8];
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (length < 13) return false;
            width = BigEndian32(data);
            height = BigEndian32(data + 4);
            depth = data[8];
            const int colour = data[9], interlace = data[12];
            indexed = colour == 3;
            channels = colour == 0 ? 1 : colour == 4 ? 2 : colour == 2 ? 3 : colour == 6 ? 4 : indexed ? 1 : 0;
            const bool depthFits = indexed ? depth == 1 || depth == 2 || depth == 4 || depth == 8 : depth == 8;
            if (!depthFits || channels == 0 || interlace != 0 || data[10] != 0 || data[11] != 0) return false;
            header = true;
        } else if (std::memcmp(type, "PLTE", 4) == 0) {
            if (length % 3 != 0 || length > 3 * 256) return false;
            palette.clear();
            for (std::uint32_t i = 0; i < length; i += 3)
                palette.push_back((std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8) | data[i + 2]);
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            packed.insert(packed.end(), data, data + length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        }
        at += 12 + length;
    }
    if (!header || width == 0 || height == 0 || std::uint64_t{width} * height > kMostPixels) return false;
    if (indexed && palette.empty()) return false;
    // Bytes a row; pixels of fewer than 8 bits share bytes, the leftmost in the high bits.
    const std::size_t stride = (std::size_t{width} * channels * depth + 7) / 8;
    Bytes raw((stride + 1) * height);
    uLongf size = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &size, packed.data(), static_cast<uLong>(packed.size())) != Z_OK || size != raw.size())
        return false;
    std::vector<std::uint32_t> pixels;
    pixels.reserve(std::size_t{width} * height);
    Bytes previous(stride, 0), row(stride);
    for (std::uint32_t y = 0; y < height; ++y) {
        const unsigned char* line = &raw[y * (stride + 1)];
        const int filter = line[0];
        for (std::size_t i = 0; i < stride; ++i) {
            const int a = i >= std::size_t(channels) ? row[i - channels] : 0, b = previous[i],
                      c = i >= std::size_t(channels) ? previous[i - channels] : 0;
            int v = line[1 + i];
            switch (filter) {
                case 0: break;
                case 1: v += a; break;
                case 2: v += b; break;
                case 3: v += (a + b) / 2; break;
                case 4: v += Paeth(a, b, c); break;
                default: return false;
            }
            row[i] = static_cast<unsigned char>(v);
        }
        if (indexed) {
            for (std::uint32_t x = 0; x < width; ++x) {
                const std::size_t bit = std::size_t{x} * depth;
                const unsigned index = (row[bit / 8] >> (8 - depth - bit % 8)) & ((1u << depth) - 1);
                if (index >= palette.size()) return false;
                pixels.push_back(palette[index]);
            }
            previous = row;
            continue;
        }
        for (std::uint32_t x = 0; x < width; ++x) {
            const unsigned char* p = &row[std::size_t{x} * channels];
            int r = p[0], g = p[0], bl = p[0], alpha = 255;
            if (channels >= 3) g = p[1], bl = p[2];
            if (channels == 2) alpha = p[1];
            if (channels == 4) alpha = p[3];
            // Laid on white, as a page shows a picture with transparent parts.
            auto over = [alpha](int v) { return (v * alpha + 255 * (255 - alpha) + 127) / 255; };
            pixels.push_back((std::uint32_t(over(r)) << 16) | (std::uint32_t(over(g)) << 8) | std::uint32_t(over(bl)));
        }
        previous = row;
    }
    Fill(out, static_cast<int>(width), static_cast<int>(height), std::move(pixels));
    return true;
}

bool ReadDibPixels(const Bytes& bytes, Recording& out) {
    if (bytes.size() < 40) return false;
    const std::uint32_t headerSize = LittleEndian32(&bytes[0]);
    const std::int32_t width = static_cast<std::int32_t>(LittleEndian32(&bytes[4]));
    const std::int32_t rawHeight = static_cast<std::int32_t>(LittleEndian32(&bytes[8]));
    const int bits = bytes[14] | (bytes[15] << 8);
    const std::uint32_t compression = LittleEndian32(&bytes[16]);
    if (headerSize < 40 || headerSize > bytes.size() || width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN)
        return false;
    if ((bits != 24 && bits != 32) || (compression != 0 && compression != 3)) return false;
    const bool topDown = rawHeight < 0;
    const std::int64_t height = topDown ? -std::int64_t{rawHeight} : rawHeight;
    if (std::uint64_t(width) * std::uint64_t(height) > kMostPixels) return false;
    // Bit fields of 32-bit pixels stand after the header (three masks).
    const std::size_t start = headerSize + (compression == 3 && headerSize == 40 ? 12 : 0);
    const std::size_t bytesPerPixel = bits / 8, row = (std::size_t(width) * bytesPerPixel + 3) & ~std::size_t{3};
    if (start > bytes.size() || (bytes.size() - start) / row < std::size_t(height)) return false;
    std::vector<std::uint32_t> pixels;
    pixels.reserve(std::size_t(width) * std::size_t(height));
    for (std::int64_t y = 0; y < height; ++y) {
        const std::size_t line = start + row * std::size_t(topDown ? y : height - 1 - y);
        for (std::int32_t x = 0; x < width; ++x) {
            const unsigned char* p = &bytes[line + std::size_t(x) * bytesPerPixel];
            pixels.push_back((std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0]);
        }
    }
    Fill(out, width, static_cast<int>(height), std::move(pixels));
    return true;
}

}  // namespace draw
